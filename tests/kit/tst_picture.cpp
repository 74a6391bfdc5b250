// Tests of picture loading: bitmaps of every variant pixel by pixel, and every kind of bad
// picture and bad file with what it gives.
#include "content/bitmapfile.h"
#include "content/loadfailure.h"
#include "contentfixture.h"
#include "fuzz/seeds.h"
#include "kit/art.h"
#include "kit/picture.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>

#include <link.h>
#include <sys/stat.h>

class TestPicture : public QObject
{
    Q_OBJECT
  private slots:
    // The artwork reads without loading any image plugin, and as Qt's own format detection
    // (which loads them all) reads it.
    void artwork()
    {
        Q_INIT_RESOURCE(art);
        QStringList paths;
        QList<QImage> pictures;
        for (QDirIterator it(QStringLiteral(":/art")); it.hasNext();) {
            paths << it.next();
            pictures << artImage(paths.last());
        }
        QVERIFY(!paths.isEmpty());
        const auto isPlugin = [](dl_phdr_info *info, size_t, void *) {
            return int(QByteArray(info->dlpi_name).contains("/imageformats/"));
        };
        QCOMPARE(dl_iterate_phdr(isPlugin, nullptr), 0);
        for (qsizetype i = 0; i < paths.size(); ++i) {
            QVERIFY2(!pictures[i].isNull(), qPrintable(paths[i]));
            QCOMPARE(pictures[i], QImage(paths[i]));
        }
    }

    void goodPictures_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QImage>("expected");
        for (const seeds::Picture &p : seeds::pictures()) {
            if (!p.expected.isNull())
                QTest::newRow(qPrintable(p.name)) << p.bytes << p.expected;
        }
    }
    void goodPictures()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QImage, expected);
        const QImage image = decodeBitmap(bytes);
        QCOMPARE(image.size(), expected.size());
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != expected.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("(%1, %2) is %3, not %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(image.pixel(x, y), 8, 16)
                                         .arg(expected.pixel(x, y), 8, 16)));
            }
        }
    }

    // What loading defaut1.bmp gives: the failure's message, else the picture's size.
    void badContent_data()
    {
        QTest::addColumn<QString>("kind"); // of the entry: "bytes", "sparse" (of that many bytes), a link, a FIFO
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QSize>("size");
        const QString bad = QStringLiteral("Image bitmap incorrecte");
        const QString cannotOpen = QStringLiteral("Ne peut ouvrir le fichier ROOT/images/defaut1.bmp");
        for (const seeds::Picture &p : seeds::pictures()) {
            if (p.expected.isNull())
                QTest::newRow(qPrintable(p.name)) << "bytes" << p.bytes << bad << QSize();
        }
        QTest::newRow("a good picture") << "bytes" << seeds::pictures().first().bytes << QString() << QSize(5, 3);
        QTest::newRow("zero bytes: an empty picture") << "bytes" << QByteArray() << QString() << QSize();
        QTest::newRow("one byte past the largest file")
            << "sparse" << QByteArray::number(maxBitmapFileBytes + 1) << bad << QSize();
        QTest::newRow("40 GB sparse") << "sparse" << QByteArray::number(40LL << 30) << bad << QSize();
        QTest::newRow("missing") << "none" << QByteArray() << cannotOpen << QSize();
        QTest::newRow("FIFO") << "fifo" << QByteArray() << cannotOpen << QSize();
        QTest::newRow("link to itself") << "link" << QByteArray("defaut1.bmp") << cannotOpen << QSize();
        QTest::newRow("link to /proc/self/mem: a read error")
            << "link" << QByteArray("/proc/self/mem") << cannotOpen << QSize();
        QTest::newRow("link to a device") << "link" << QByteArray("/dev/zero") << cannotOpen << QSize();
        QTest::newRow("folder") << "folder" << QByteArray() << cannotOpen << QSize();
    }
    void badContent()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, failure);
        QFETCH(QSize, size);
        ContentFixture content;
        const QString path = content.root() + QStringLiteral("/images/defaut1.bmp");
        if (kind == QLatin1String("bytes"))
            content.write(QStringLiteral("images/defaut1.bmp"), bytes);
        if (kind == QLatin1String("sparse")) {
            content.write(QStringLiteral("images/defaut1.bmp"), "BM");
            QVERIFY(QFile::resize(path, bytes.toLongLong()));
        }
        if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(QString::fromLatin1(bytes), path));
        if (kind == QLatin1String("fifo"))
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(path));

        QElapsedTimer timer;
        timer.start();
        QString message;
        QImage image;
        try {
            image = loadPicture(defaultPicturePath(QStringLiteral("1")));
        } catch (const LoadFailure &f) {
            message = f.message();
        }
        QCOMPARE(message, failure.replace(QStringLiteral("ROOT"), content.root()));
        QCOMPARE(image.size(), size.isValid() ? size : QSize(0, 0));
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QStringLiteral("took %1 ms").arg(timer.elapsed())));
    }
};

QTEST_MAIN(TestPicture)
#include "tst_picture.moc"
