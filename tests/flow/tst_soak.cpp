// Soak test: a thousand whole tests in one process, taken as a pupil takes them, must not make
// the program grow: resident memory at the end stays within a small margin of what it was after
// the first ten tests.
#include "content/answerkey.h"
#include "programfixture.h"

#include <QFile>
#include <QTest>

#include <cstdio>

namespace {

// Resident memory of this process, in kilobytes.
qint64 residentKB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLongLong() * 4;
}

#ifdef __SANITIZE_ADDRESS__
// AddressSanitizer's allocator keeps freed blocks and their shadow memory in caches of its own,
// which resident memory counts; leaks there are LeakSanitizer's to find.
constexpr qint64 growthLimitKB = 8 * 1024;
#else
constexpr qint64 growthLimitKB = 2 * 1024;
#endif

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT
  private slots:
    void thousandTests()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        ProgramFixture f;
        f.content.write(QStringLiteral("data/1000.sci"), questionFile(1000));
        for (int n = 0; n < 10; n += 2)
            f.content.write(QStringLiteral("images/10%10.bmp").arg(n), bitmapBytes(200, 200, Qt::blue));
        TForm2 &q = f.program->Form2;
        qint64 afterTen = 0;
        for (int t = 1; t <= 1000; ++t) {
            f.draw = t % 4;
            f.startTest(0, 0);
            // The event loop runs between the pupil's clicks, as in the program.
            QCoreApplication::processEvents();
            for (int n = 0; n < 10; ++n) {
                f.answer(*rightChoice(qint16(1000 + 10 * n)));
                QCoreApplication::processEvents();
            }
            QCOMPARE(q.Label3->caption(), QStringLiteral("10"));
            QTest::mouseClick(q.BitBtn1, Qt::LeftButton);
            QCoreApplication::processEvents();
            QVERIFY(f.program->menu().isVisible());
            if (t == 10)
                afterTen = residentKB();
        }
        const qint64 atEnd = residentKB();
        std::printf("resident memory after 10 tests: %lld kB, after 1000: %lld kB\n", afterTen, atEnd);
        QVERIFY(afterTen > 0);
        QVERIFY2(atEnd - afterTen < growthLimitKB, "the program grew by more than the limit over 990 tests");
        QVERIFY(f.asked.isEmpty());
    }
};

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
