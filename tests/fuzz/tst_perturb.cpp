// Decodes each seed picture, and each file of the folder ORVANE_CORPUS when it is set, twice with
// the heap filled differently (glibc's M_PERTURB): a pixel never written would differ.
#include "content/loadfailure.h"
#include "seeds.h"
#include "kit/picture.h"

#include <QDir>
#include <QTest>

#include <malloc.h>

namespace {

// The picture of the bytes decoded with freshly allocated memory filled by fill; a null
// image when they are refused.
QImage decodeWithHeap(const QByteArray &bytes, int fill)
{
    mallopt(M_PERTURB, fill);
    QImage image;
    try {
        image = decodeBitmap(bytes);
    } catch (const LoadFailure &) {
    }
    mallopt(M_PERTURB, 0);
    return image;
}

} // namespace

class TestPerturb : public QObject
{
    Q_OBJECT
  private slots:
    void sameWhateverTheHeapHeld_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        for (const seeds::Picture &p : seeds::pictures())
            QTest::newRow(qPrintable(p.name)) << p.bytes;
        const QString corpus = qEnvironmentVariable("ORVANE_CORPUS");
        if (corpus.isEmpty())
            return;
        QDir dir(corpus);
        for (const QString &name : dir.entryList(QDir::Files)) {
            QFile f(dir.filePath(name));
            if (f.open(QIODevice::ReadOnly))
                QTest::newRow(qPrintable(name)) << f.readAll();
        }
    }
    void sameWhateverTheHeapHeld()
    {
        QFETCH(QByteArray, bytes);
        const QImage first = decodeWithHeap(bytes, 0x55).convertToFormat(QImage::Format_ARGB32);
        const QImage second = decodeWithHeap(bytes, 0xaa).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(first.isNull(), second.isNull());
        QCOMPARE(first.size(), second.size());
        for (int y = 0; y < first.height(); ++y)
            QVERIFY2(std::memcmp(first.constScanLine(y), second.constScanLine(y), 4 * size_t(first.width())) == 0,
                     qPrintable(QStringLiteral("row %1 differs").arg(y)));
    }
};

QTEST_GUILESS_MAIN(TestPerturb)
#include "tst_perturb.moc"
