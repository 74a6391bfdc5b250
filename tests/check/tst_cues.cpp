// Tests of the answer cues counted for a teacher: powers-of-ten families, the longest and the
// shortest choice, a word of the question repeated by one choice alone.
#include "check/cues.h"

#include <QTest>

class TestCues : public QObject
{
    Q_OBJECT
  private slots:
    void family_data()
    {
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<QList<int>>("family"); // smallest first
        QTest::newRow("three of one family") << QStringList{"6,24 m", "0,624 m", "2,10 m", "62,4 m"} << QList<int>{1, 0, 3};
        QTest::newRow("powers written out") << QStringList{"1,99.10^20 N", "1,99.10^26 N", "7,63.10^28 N", "1,99.10^-3 N"}
                                            << QList<int>{3, 0, 1};
        QTest::newRow("two alike are no family") << QStringList{"6,24 m", "62,4 m", "2,10 m", "3,30 m"} << QList<int>{};
        QTest::newRow("other digits") << QStringList{"6,24 m", "6,25 m", "6,26 m", "6,27 m"} << QList<int>{};
        QTest::newRow("words") << QStringList{"rouge", "vert", "bleu", "jaune"} << QList<int>{};
        QTest::newRow("zero is in no family") << QStringList{"0 V", "0,0 V", "0,00 V", "5 V"} << QList<int>{};
    }
    void family()
    {
        QFETCH(QStringList, choices);
        QFETCH(QList<int>, family);
        QCOMPARE(powersOfTenFamily(choices), family);
    }

    void counts()
    {
        CueCount c;
        // Numeric, the right one strictly the longest and in a family's middle.
        c.add({{"Que vaut x ?"}, {"6,2400 m", "0,624 m", "62,4 m", "2,10 m"}, 1});
        // Numeric, the right one outside the family; strictly the longest too.
        c.add({{"Que vaut y ?"}, {"1,5 s", "15 s", "150 s", "2,7205 s"}, 4});
        // Verbal: only the right one repeats "lumière" from the question.
        c.add({{"La lumière blanche traverse un prisme :"}, {"elle se disperse", "la lumière est déviée", "rien"}, 2});
        // Two choices shown.
        c.add({{"Vrai ou faux ?"}, {"vrai", "faux"}, 1});
        QCOMPARE(c.families, 2);
        QCOMPARE(c.oddRight, 1);
        QCOMPARE(c.familyRight, 1);
        QCOMPARE(c.middleRight, 1);
        QCOMPARE(c.longest[0].questions, 2);
        QCOMPARE(c.longest[0].right, 2);
        QCOMPARE(c.longest[1].questions, 1);
        QCOMPARE(c.longest[1].right, 1);
        QCOMPARE(c.shortest[1].right, 0);
        QCOMPARE(c.echoes, 1);
        QCOMPARE(c.echoRight, 1);
        QCOMPARE(c.fewerThanThree, 1);
        QCOMPARE(c.positions[4][1], 1);
        QCOMPARE(c.positions[4][4], 1);
        QCOMPARE(c.positions[3][2], 1);
        QCOMPARE(c.positions[2][1], 1);
    }
};

QTEST_GUILESS_MAIN(TestCues)
#include "tst_cues.moc"
