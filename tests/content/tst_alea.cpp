// Tests of the default picture draw: always 0 to 3, all four reached, fixed by the clock.
#include "content/alea.h"

#include <QTest>

class TestAlea : public QObject
{
    Q_OBJECT
  private slots:
    void rangeAndSpread()
    {
        int counts[4] = {};
        // One draw for each hundredth of a second over ten minutes of the day.
        for (int cs = 0; cs < 60000; ++cs) {
            const int d = drawFromClock(QTime(14, 0).addMSecs(cs * 10));
            QVERIFY(d >= 0 && d <= 3);
            ++counts[d];
        }
        for (int c : counts)
            QVERIFY2(c > 14000 && c < 16000, qPrintable(QString::number(c)));
    }

    void sameClockSameDraw()
    {
        const QTime t(9, 41, 7, 230);
        QCOMPARE(drawFromClock(t), drawFromClock(t));
        // Milliseconds within one hundredth do not change the seed.
        QCOMPARE(drawFromClock(t), drawFromClock(t.addMSecs(9)));
    }
};

QTEST_APPLESS_MAIN(TestAlea)
#include "tst_alea.moc"
