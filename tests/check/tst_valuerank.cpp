// Tests of where the right value stands by size among a question's four values of one quantity.
#include "check/valuerank.h"

#include <QTest>

// Each row gives four choices as a chapter writes them, with decimal commas, units and powers of
// ten, and the number of the right one from 1; rank() passes them to rankBySize and compares the
// place it returns, 1 being the smallest.
class TestValueRank : public QObject
{
    Q_OBJECT
  private slots:
    // Four choices, the right one, and its rank by size (0: not four values of one quantity).
    void rank_data()
    {
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("rank");
        QTest::newRow("plain values") << QStringList{"0,63 s", "0,10 s", "19,9 s", "1,59 s"} << 1 << 2;
        QTest::newRow("largest") << QStringList{"0,63 s", "0,10 s", "19,9 s", "1,59 s"} << 3 << 4;
        // Compared in one unit: 6.3 µs < 1.0 ms < 63 ms < 6.3 s, so choice 3 is first although its
        // number is not the smallest.
        QTest::newRow("prefixes of one unit") << QStringList{"1,0 ms", "63 ms", "6,3 µs", "6,3 s"} << 3 << 1;
        // The sign counts: -25 is the lowest, below -4.0, -0.25 and +25.
        QTest::newRow("named, signed") << QStringList{"f' = +25 cm", "f' = -25 cm", "f' = -4,0 cm", "f' = -0,25 cm"}
                                       << 2 << 1;
        QTest::newRow("powers of ten") << QStringList{"2,2.10^-15", "4,5.10^14", "1,0", "4,4.10^15"} << 2 << 3;
        QTest::newRow("groups of digits") << QStringList{"42 200 km", "6 380 km", "35 800 km", "3 580 km"} << 3 << 3;
        QTest::newRow("plural unit") << QStringList{"50 dioptries", "0,50 dioptrie", "0,020 dioptrie", "2,0 dioptries"}
                                     << 1 << 4;
        QTest::newRow("two quantities") << QStringList{"3,0.10^3 V/m", "1,0.10^5 V/m", "10 V/m", "1,0.10^5 N"} << 1
                                        << 0;
        QTest::newRow("words") << QStringList{"5,4 N ; répulsive", "0,54 N", "5,4 N", "5,4 mN"} << 2 << 0;
        // 1,0 and 1,00 are the same value, so there is no rank even though the right choice is
        // another one.
        QTest::newRow("two equal values") << QStringList{"1,0 V", "1,00 V", "2,0 V", "3,0 V"} << 3 << 0;
        QTest::newRow("an absent choice") << QStringList{"1,0 V", "2,0 V", "3,0 V", "jml"} << 1 << 0;
        QTest::newRow("a formula") << QStringList{"x'' + (k/m) x = 0", "1 s", "2 s", "3 s"} << 2 << 0;
    }
    void rank()
    {
        QFETCH(QStringList, choices);
        QFETCH(int, right);
        QFETCH(int, rank);
        // No rank becomes 0, which cannot be mistaken for a place since ranks start at 1.
        QCOMPARE(rankBySize(choices, right).value_or(0), rank);
    }
};

QTEST_MAIN(TestValueRank)
#include "tst_valuerank.moc"
