// Tests of reading text content: code page, line ends, NUL, line length, size limit, failures.
#include "content/loadfailure.h"
#include "content/textfile.h"
#include "contentfixture.h"

#include <QTest>

#include <unistd.h>

// Checks how the bytes of a content file become lines: decodeWindows1252 makes text of them,
// splitLines cuts it, lineAt reads one line, and loadLines and loadText do the work from a file,
// throwing LoadFailure when it cannot be opened or is too large. The first tests use bytes in
// memory. The loading tests build a ContentFixture before anything else, since its constructor
// points the content search at a temporary folder.
class TestTextFile : public QObject
{
    Q_OBJECT
  private slots:
    void split_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\nc") << QStringList{"a", "b", "c"};
        QTest::newRow("LF") << QByteArray("a\nb\nc") << QStringList{"a", "b", "c"};
        QTest::newRow("CR") << QByteArray("a\rb\rc") << QStringList{"a", "b", "c"};
        QTest::newRow("mixed") << QByteArray("a\r\nb\rc\nd") << QStringList{"a", "b", "c", "d"};
        // CR LF is a pair in that order alone: here LF ends "a" and CR ends an empty line before
        // "b".
        QTest::newRow("LF CR is two ends") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
        QTest::newRow("blank lines kept") << QByteArray("a\r\n\r\n\r\nb") << QStringList{"a", "", "", "b"};
        // A line end at the very end closes the last line and adds no empty one after it.
        QTest::newRow("final line end") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("empty") << QByteArray() << QStringList{};
        // The length is given because QByteArray would otherwise measure the literal up to its
        // first NUL and lose the bytes this row is about.
        QTest::newRow("NUL ends the text") << QByteArray("a\r\nb\0c\r\nd", 10) << QStringList{"a", "b"};
        QTest::newRow("NUL first") << QByteArray("\0a\r\nb", 5) << QStringList{};
        QTest::newRow("spaces kept") << QByteArray(" jml\r\nJML\r\njml.\r\njml \r\njml")
                                     << QStringList{" jml", "JML", "jml.", "jml ", "jml"};
        // Of 300 characters 255 are kept and the other 45 dropped, not carried to a new line, so
        // "y" stays the second line.
        QTest::newRow("long line cut") << QByteArray(300, 'x') + "\r\ny" << QStringList{QString(255, u'x'), "y"};
    }
    void split()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QCOMPARE(splitLines(decodeWindows1252(bytes)), lines);
    }

    // A line wider than the question box still counts as one line: the lines after it
    // keep their numbers.
    void longLineIsOneLine()
    {
        // 91 characters: too wide for the box, yet well under the 255 at which a line is cut.
        const QByteArray wide = QByteArray("Une ligne beaucoup trop longue pour la boite de la question, ") +
                                "qui continue encore et encore.";
        const QStringList lines = splitLines(decodeWindows1252(wide + "\r\nsuite\r\n"));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[1], QStringLiteral("suite"));
    }

    void lineAtPastTheEnd()
    {
        const QStringList lines{"a", "b"};
        QCOMPARE(lineAt(lines, 1), QStringLiteral("b"));
        QCOMPARE(lineAt(lines, 2), QString());
        QCOMPARE(lineAt(lines, 194), QString());
        QCOMPARE(lineAt({}, 0), QString());
    }

    void codePage_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("unicode");
        // Bytes 0x80 to 0x9F are listed in full because Windows-1252 differs from Latin-1 there.
        // The five without a character (81, 8D, 8F, 90, 9D) keep their own value. The rows after
        // them sample bytes that map to themselves.
        const int table[][2] = {
            {0x80, 0x20AC}, {0x81, 0x0081}, {0x82, 0x201A}, {0x83, 0x0192}, {0x84, 0x201E}, {0x85, 0x2026},
            {0x86, 0x2020}, {0x87, 0x2021}, {0x88, 0x02C6}, {0x89, 0x2030}, {0x8A, 0x0160}, {0x8B, 0x2039},
            {0x8C, 0x0152}, {0x8D, 0x008D}, {0x8E, 0x017D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x91, 0x2018},
            {0x92, 0x2019}, {0x93, 0x201C}, {0x94, 0x201D}, {0x95, 0x2022}, {0x96, 0x2013}, {0x97, 0x2014},
            {0x98, 0x02DC}, {0x99, 0x2122}, {0x9A, 0x0161}, {0x9B, 0x203A}, {0x9C, 0x0153}, {0x9D, 0x009D},
            {0x9E, 0x017E}, {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xB0, 0x00B0}, {0xE9, 0x00E9}, {0xFF, 0x00FF},
            {0x41, 0x0041}, {0x09, 0x0009},
        };
        for (const auto &row : table)
            QTest::addRow("0x%02X", row[0]) << row[0] << row[1];
    }
    void codePage()
    {
        QFETCH(int, byte);
        QFETCH(int, unicode);
        const QString s = decodeWindows1252(QByteArray(1, char(byte)));
        QCOMPARE(s.size(), 1);
        QCOMPARE(int(s[0].unicode()), unicode);
    }

    void codePageRoundTrip()
    {
        QByteArray all;
        // Starts at 1 because a NUL ends the text, as the split rows show; the other 255 bytes
        // must all come back unchanged.
        for (int b = 1; b < 256; ++b)
            all.append(char(b));
        bool ok = false;
        QCOMPARE(encodeWindows1252(decodeWindows1252(all), &ok), all);
        QVERIFY(ok);
        // The code page has no Greek lambda. The flag is true from the call before, so the encoder
        // has to clear it itself.
        encodeWindows1252(QStringLiteral("lambda λ"), &ok);
        QVERIFY(!ok);
    }

    void sizeLimit_data()
    {
        QTest::addColumn<QString>("kind"); // "written", "sparse" (made that size without writing), "proc"
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("loads");
        // 32758 bytes is the largest text that loads; one byte more is refused.
        QTest::newRow("32758") << "written" << qint64(32758) << true;
        QTest::newRow("32759") << "written" << qint64(32759) << false;
        QTest::newRow("40000") << "written" << qint64(40000) << false;
        QTest::newRow("40 GB sparse") << "sparse" << (qint64(40) << 30) << false;
        // Its size says 0: only reading tells it is too large.
        QTest::newRow("link to /proc/self/smaps") << "proc" << qint64(0) << false;
    }
    void sizeLimit()
    {
        QFETCH(QString, kind);
        QFETCH(qint64, size);
        QFETCH(bool, loads);
        ContentFixture content;
        QByteArray bytes;
        // At most 40000 bytes are built in memory, whatever size the row asks for.
        while (bytes.size() < std::min<qint64>(size, 40000))
            bytes.append("ligne de texte\r\n");
        bytes.truncate(std::min<qint64>(size, 40000));
        const QString path = content.root() + QStringLiteral("/data/1100.sci");
        if (kind == QLatin1String("proc")) {
            QFile smaps(QStringLiteral("/proc/self/smaps"));
            // The link is worth testing if the text really is over the limit, and that depends on
            // how many mappings this process has. The size is taken by reading because the file
            // reports 0.
            if (!smaps.open(QIODevice::ReadOnly) || smaps.readAll().size() <= maxTextBytes)
                QSKIP("no /proc/self/smaps over 32758 bytes here");
            QVERIFY(QFile::link(smaps.fileName(), path));
        } else {
            content.write(QStringLiteral("data/1100.sci"), bytes);
            // Changes nothing for the written rows, which already have this size; the sparse row
            // grows from 40000 bytes to 40 GB.
            QVERIFY(QFile::resize(path, size));
        }
        // Both wrong outcomes are caught: a load that should have been refused stops at the first
        // check below, and a refusal that should have loaded stops in the handler.
        try {
            const QStringList lines = loadLines(questionFilePath(1100));
            QVERIFY(loads);
            QCOMPARE(lines.first(), QStringLiteral("ligne de texte"));
            QVERIFY(loadText(questionFilePath(1100)).startsWith(QStringLiteral("ligne de texte\nligne")));
        } catch (const LoadFailure &f) {
            QVERIFY(!loads);
            QCOMPARE(f.message(), QStringLiteral("Le texte est supérieur à 32 K"));
        }
    }

    void loadTextJoinsLines()
    {
        ContentFixture content;
        // Holds the three kinds of line end, each of which comes out as a single \n. The 29 bytes
        // take in the NUL and two letters after it, which must not appear in the text.
        content.write(QStringLiteral("data/ftst.sci"), QByteArray("Bravo !\r\nR\xE9vise bien.\rFin\n\0reste", 29));
        QCOMPARE(loadText(closingTextPath()), QStringLiteral("Bravo !\nRévise bien.\nFin\n"));
    }

    void cannotOpen_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::newRow("missing") << "missing";
        QTest::newRow("folder") << "folder";
        QTest::newRow("no data folder") << "nodata";
    }
    void cannotOpen()
    {
        QFETCH(QString, setup);
        ContentFixture content;
        // A folder bearing the file's name must fail just as a missing file does.
        if (setup == QLatin1String("folder"))
            QDir(content.root()).mkpath(QStringLiteral("data/1100.sci"));
        if (setup == QLatin1String("nodata"))
            QDir(content.root() + QStringLiteral("/data")).removeRecursively();
        try {
            loadLines(questionFilePath(1100));
            QFAIL("loaded what is not a file");
        } catch (const LoadFailure &f) {
            // The path asked for is named in full even where the data folder itself is gone.
            QCOMPARE(f.message(), QStringLiteral("Ne peut ouvrir le fichier %1/data/1100.sci").arg(content.root()));
        }
    }

    void unreadable()
    {
        if (geteuid() == 0)
            QSKIP("root reads any file");
        ContentFixture content;
        const QString path = content.write(QStringLiteral("data/ftst.sci"), "x");
        // With no permission left the file is found but cannot be opened.
        QFile::setPermissions(path, QFileDevice::Permissions());
        QVERIFY_THROWS_EXCEPTION(LoadFailure, loadText(closingTextPath()));
    }
};

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
