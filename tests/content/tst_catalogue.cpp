// Tests of the catalogue: subjects in menu order, chapter titles as written, test codes.
#include "content/catalogue.h"

#include <QTest>

// Pins the catalogue's data: the four subjects in a fixed order, ten chapter titles for each
// subject code, and the test code worked out from a subject code and a chapter index. The codes
// checked by the first test are the keys the other tests pass to chapterTitles and testCode. No
// test keeps any state, so each can run alone.
class TestCatalogue : public QObject
{
    Q_OBJECT
  private slots:
    void subjectsInMenuOrder()
    {
        const auto &s = subjects();
        const QStringList captions{"Physique", "Chimie", "Spécialité Physique", "Spécialité Chimie"};
        const QStringList names{"Physique", "Chimie", "Spécialité physique", "Spécialité chimie"};
        const QList<qint16> codes{1000, 2000, 3000, 4000};
        // For the last two subjects the caption and the name differ in the capital of the second
        // word, so each is compared with a list of its own.
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(s[std::size_t(i)].caption, captions[i]);
            QCOMPARE(s[std::size_t(i)].name, names[i]);
            QCOMPARE(s[std::size_t(i)].code, codes[i]);
        }
    }

    void tenChaptersEach()
    {
        for (const Subject &s : subjects())
            QCOMPARE(chapterTitles(s.code).size(), 10);
        // A chapter's test code such as 1100 is not a subject code: like 0, it gives an empty
        // list.
        QVERIFY(chapterTitles(0).isEmpty());
        QVERIFY(chapterTitles(1100).isEmpty());
    }

    void titlesAndCodes_data()
    {
        QTest::addColumn<int>("subject");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("code");
        QTest::newRow("first") << 1000 << 0 << "Gravitation, Satellites, Chute libre" << 1000;
        QTest::newRow("magnetic") << 1000 << 1 << "Champ magnétique" << 1100;
        QTest::newRow("no accent") << 1000 << 3 << "Travail, energie, puissance" << 1300;
        QTest::newRow("no apostrophe") << 1000 << 8 << "Niveau d energie des atomes" << 1800;
        QTest::newRow("physics oscillators") << 1000 << 6 << "Oscillateurs électriques" << 1600;
        QTest::newRow("aspirin") << 2000 << 9 << "Aspirine" << 2900;
        QTest::newRow("three n") << 3000 << 6 << "Ondes hertziennnes" << 3600;
        QTest::newRow("speciality oscillators") << 3000 << 5 << "Oscillateurs électriques" << 3500;
        QTest::newRow("Oeil") << 3000 << 1 << "Oeil et loupe" << 3100;
        QTest::newRow("sweeteners") << 4000 << 6 << "Sucres et edulcorants" << 4600;
        QTest::newRow("engineering 1") << 4000 << 7 << "Ecoles ingénieurs 1" << 4700;
        QTest::newRow("last") << 4000 << 9 << "Ecoles ingénieurs 3" << 4900;
    }
    void titlesAndCodes()
    {
        QFETCH(int, subject);
        QFETCH(int, index);
        QFETCH(QString, title);
        QFETCH(int, code);
        QCOMPARE(chapterTitles(qint16(subject)).at(index), title);
        // The test code is the subject code plus 100 for each step of the zero-based index: 3000
        // with index 6 gives 3600.
        QCOMPARE(testCode(qint16(subject), index), qint16(code));
    }
};

QTEST_APPLESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
