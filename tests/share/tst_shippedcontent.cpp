// Checks the shipped content: the content checker finds nothing in it, and it holds what the
// program is shipped with: every chapter, pictures in each, a closing text.
#include "check/contentcheck.h"
#include "content/answerkey.h"
#include "content/catalogue.h"
#include "content/contentfiles.h"
#include "content/textfile.h"
#include "kit/fonts.h"
#include "kit/setup.h"

#include <QApplication>
#include <QDir>
#include <QTest>

class TestShippedContent : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase()
    {
        setUpProgram();
        qputenv("XDG_DATA_HOME", ORVANE_SHARE_DIR);
        QCOMPARE(contentFolders().value(0), QDir(QStringLiteral(ORVANE_SHARE_DIR "/orvane")).canonicalPath());
    }

    void checkerFindsNothing()
    {
        const ContentReport report = checkContent();
        QStringList findings;
        for (const Finding &f : report.findings)
            findings << describe(f);
        QVERIFY2(findings.isEmpty(), qPrintable(findings.join(u'\n')));
        QCOMPARE(report.chapters.size(), 40);
    }

    // Beyond what shows on screen: the shipped chapters are illustrated.
    void everyChapterHasPictures_data()
    {
        QTest::addColumn<int>("test");
        for (const Subject &s : subjects())
            for (int i = 0; i < 10; ++i)
                QTest::addRow("%d", testCode(s.code, i)) << int(testCode(s.code, i));
    }
    void everyChapterHasPictures()
    {
        QFETCH(int, test);
        int pictures = 0;
        for (int q = 0; q < 10; ++q)
            pictures += exists(questionPicturePath(qint16(test + 10 * q)));
        QVERIFY2(pictures >= 2, qPrintable(QStringLiteral("%1 pictures").arg(pictures)));
    }

    // Dropping the smallest and the largest of four values gains a pupil nothing: over the shipped
    // bank the right value is of each rank by size about as often, and no chapter leans.
    void sizeOfTheValuesGivesNothingAway()
    {
        RankCount all;
        QStringList leaning;
        for (const Subject &s : subjects()) {
            for (int i = 0; i < 10; ++i) {
                const qint16 test = testCode(s.code, i);
                RankCount chapter;
                countRanks(chapter, loadLines(questionFilePath(test)), test, rightChoice);
                all.add(chapter);
                if (chapter.leansToTheMiddle())
                    leaning << QString::number(test);
            }
        }
        QVERIFY(all.questions() > 100);
        for (int r = 1; r <= 4; ++r) {
            const double share = double(all.at[r]) / all.questions();
            QVERIFY2(share >= 0.18 && share <= 0.32, qPrintable(describeRanks(all)));
        }
        QVERIFY2(leaning.isEmpty(), qPrintable(leaning.join(u' ')));
    }

    void closingTextSaysSomething() { QVERIFY(loadText(closingTextPath()).trimmed().size() > 20); }
};

QTEST_MAIN(TestShippedContent)
#include "tst_shippedcontent.moc"
