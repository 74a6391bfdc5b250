// Tests of reading a chapter's worked solutions: the blocks, what is refused and where, bounds.
#include "content/contentfiles.h"
#include "content/solutionfile.h"
#include "contentfixture.h"

#include <QTest>

// Feeds byte strings to the solution parser and compares what comes back: the lines kept for each
// question, or the refusal with its line number. Qt Test runs a test once for each row of the
// function that shares its name with _data added, so the tables hold the cases and the bodies hold
// the checks. The last two tests go further, one from laid-out blocks to bytes and back, the other
// through files written in a content folder made for the test.
class TestSolutionFile : public QObject
{
    Q_OBJECT
  private slots:
    // The blocks read, as "n: line|line" for each question given.
    void blocks_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("given");
        // The byte \xb2 is ² in Latin-1, so the row also pins the encoding the bytes are read in.
        QTest::newRow("two blocks, CR LF") << QByteArray("[1]\r\nF = ma\r\na = 2 m/s\xb2\r\n[2]\r\nv = 3\r\n")
                                           << QStringList{"1: F = ma|a = 2 m/s²", "2: v = 3"};
        // The expected list is in question order, not file order, because blocks() walks the
        // questions by index.
        QTest::newRow("out of order, LF") << QByteArray("[10]\nfin\n[3]\ntrois\n")
                                          << QStringList{"3: trois", "10: fin"};
        // Blank lines that end a block are dropped, but one that opens it is kept: question 2
        // holds an empty line, then "deux", joined as "|deux".
        QTest::newRow("blank lines before the first block and at a block's end")
            << QByteArray("\r\n  \r\n[1]\r\nun\r\n\r\n\r\n[2]\r\n\r\ndeux\r\n") << QStringList{"1: un", "2: |deux"};
        QTest::newRow("spaces around the number") << QByteArray(" [ 4 ] \r\nquatre") << QStringList{"4: quatre"};
        QTest::newRow("a bracket inside a line is text") << QByteArray("[1]\r\nvoir [2] plus bas\r\n")
                                                         << QStringList{"1: voir [2] plus bas"};
        QTest::newRow("an empty block is given, with no line") << QByteArray("[5]\r\n[6]\r\nsix")
                                                               << QStringList{"5: ", "6: six"};
        QTest::newRow("a long line is kept whole") << QByteArray("[1]\r\n") + QByteArray(300, 'x')
                                                   << QStringList{"1: " + QString(300, u'x')};
        // An empty file is read, not refused; it gives no question.
        QTest::newRow("empty file") << QByteArray() << QStringList{};
    }
    void blocks()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, given);
        const solutionfile::Solutions s = solutionfile::parse(bytes);
        QVERIFY2(s.read(), qPrintable(s.refusal));
        QStringList seen;
        for (int q = 0; q < solutionfile::questions; ++q) {
            // Index q stands for question q + 1. A question not given must have no lines, or text
            // put under the wrong number would go unnoticed.
            if (s.given[std::size_t(q)])
                seen << QStringLiteral("%1: %2").arg(q + 1).arg(s.blocks[std::size_t(q)].join(u'|'));
            else
                QVERIFY(s.blocks[std::size_t(q)].isEmpty());
        }
        QCOMPARE(seen, given);
    }

    // A file refused whole, with the line it stops at and words a teacher understands.
    void refused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("says");
        QTest::newRow("number 0") << QByteArray("[1]\r\na\r\n[0]\r\nb") << 3 << "numérotées de 1 à 10";
        QTest::newRow("number 11") << QByteArray("[11]\r\nb") << 1 << "numérotées de 1 à 10";
        QTest::newRow("a question twice") << QByteArray("[2]\r\na\r\n[3]\r\nb\r\n[2]\r\nc") << 5 << "deux corrigés";
        QTest::newRow("text before the first block") << QByteArray("\r\nIntroduction\r\n[1]\r\na") << 2
                                                     << "avant le premier";
        // The length 8 is needed: without it the QByteArray would end at the NUL and the row would
        // hold a valid file.
        QTest::newRow("NUL byte") << QByteArray("[1]\r\na\0b", 8) << 2 << "pas un texte";
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n") << 2 << "pas un texte";
        QTest::newRow("too large") << QByteArray("[1]\r\n") + QByteArray(solutionfile::maxBytes, 'x') << 0
                                   << "dépasse 32758 octets";
    }
    void refused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, line);
        QFETCH(QString, says);
        const solutionfile::Solutions s = solutionfile::parse(bytes);
        QVERIFY(!s.read());
        QCOMPARE(s.refusedLine, line);
        QVERIFY2(s.refusal.contains(says), qPrintable(s.refusal));
        for (const QStringList &block : s.blocks)
            QVERIFY(block.isEmpty());
    }

    // What bankgen writes is what the corrigé reads back.
    void layOutReadsBack()
    {
        std::array<QStringList, solutionfile::questions> blocks;
        blocks[0] = {"E = h.c / lambda", "E = 3,03.10^-19 J"};
        blocks[9] = {"dernière", "ligne"};
        // The join puts CR LF only between lines, so the last one gets its own here.
        const QByteArray bytes = solutionfile::layOut(blocks).join("\r\n").toLatin1() + "\r\n";
        QCOMPARE(bytes, QByteArray("[1]\r\nE = h.c / lambda\r\nE = 3,03.10^-19 J\r\n[10]\r\nderni\xe8re\r\nligne\r\n"));
        QCOMPARE(solutionfile::parse(bytes).blocks, blocks);
    }

    // Found beside the question file, read bounded, in any case of its name; refused, not thrown.
    void loadFromTheContent()
    {
        ContentFixture content;
        content.write("data/1500.COR", "[1]\r\nun\r\n");
        const solutionfile::Solutions s = solutionfile::load(located(solutionFilePath(1500)));
        QVERIFY2(s.read(), qPrintable(s.refusal));
        QCOMPARE(s.blocks[0], QStringList{"un"});

        // One byte over the bound is enough for a refusal.
        content.write("data/1600.cor", QByteArray(solutionfile::maxBytes + 1, 'x'));
        QVERIFY(!solutionfile::load(located(solutionFilePath(1600))).read());
        const solutionfile::Solutions absent = solutionfile::load(located(solutionFilePath(1700)));
        QVERIFY(!absent.read());
        QVERIFY2(absent.refusal.contains("1700.cor"), qPrintable(absent.refusal));
    }
};

QTEST_GUILESS_MAIN(TestSolutionFile)
#include "tst_solutionfile.moc"
