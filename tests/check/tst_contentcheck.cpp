// Tests of the content checker: a clean folder passes, each broken file gives its finding at its
// file and line, and orvane-check reports them with its exit status.
#include "check/contentcheck.h"
#include "content/textfile.h"
#include "contentfixture.h"
#include "fuzz/seeds.h"
#include "kit/fit.h"
#include "kit/fonts.h"
#include "kit/setup.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QTest>

namespace {

QByteArray bitmap(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return buffer.data();
}

// Test 1000, whose key the program fixes, with every question's text and four choices, by the
// file's layout as a teacher reads it: the ten texts of ten lines (three written here), then
// from line 100 a block of ten lines a question, its choices on the block's second to fifth.
QStringList cleanChapter()
{
    QStringList lines;
    for (int q = 0; q < 10; ++q) {
        for (int i = 0; i < 10; ++i)
            lines << (i < 3 ? QStringLiteral("Question %1, ligne %2").arg(q).arg(i) : QString());
    }
    for (int q = 0; q < 10; ++q)
        lines << QString() << "Réponse 1" << "Réponse 2" << "Réponse 3" << "Réponse 4" << QStringList(5, QString());
    return lines;
}

QByteArray bytesOf(const QStringList &lines)
{
    return encodeWindows1252(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// The clean chapter with some of its lines (counted from 0) replaced.
QByteArray chapterWith(const QList<std::pair<int, QString>> &changes)
{
    QStringList lines = cleanChapter();
    for (const auto &[n, text] : changes)
        lines[n] = text;
    return bytesOf(lines);
}

// The clean chapter with the first line's text replaced by raw bytes.
QByteArray chapterWithBytes(const QByteArray &firstLine)
{
    return QByteArray(bytesOf(cleanChapter())).replace("Question 0, ligne 0", firstLine);
}

// The longest start of a long sentence that still fits the question box.
QString widestFittingLine()
{
    const QString sentence = QStringLiteral("La lumière se propage en ligne droite dans un milieu homogène et "
                                            "transparent, à une vitesse qui dépend de ce milieu.");
    QString line;
    for (const QChar c : sentence) {
        if (fit::questionLineWidth(line + c) > fit::questionTextWidth)
            break;
        line += c;
    }
    return line;
}

const QString wideLine = QStringLiteral("Une ligne beaucoup trop longue pour le cadre de la question, qui déborde");
const QString wideChoice = QStringLiteral("Une réponse longue qui tient sur toute la largeur");

// Worked solutions of test 1000, as a teacher writes them: "[n]" then its lines, for n from 1.
QByteArray solutions(int blocks = 10)
{
    QByteArray bytes;
    for (int n = 1; n <= blocks; ++n)
        bytes += "[" + QByteArray::number(n) + "]\r\nF = m.a = 2,0 N\r\nLa r\xe9ponse " + QByteArray::number(n) + ".\r\n";
    return bytes;
}

void writeClean(const ContentFixture &content)
{
    content.write(QStringLiteral("data/1000.sci"), bytesOf(cleanChapter()));
    content.write(QStringLiteral("data/1000.cor"), solutions());
    content.write(QStringLiteral("data/ftst.sci"), "Le test est fini.\r\n\r\nBon courage !\r\n");
    for (const char *name : {"defaut0", "defaut1", "defaut2", "defaut3", "result", "1000"})
        content.write(QStringLiteral("images/%1.bmp").arg(QLatin1String(name)), bitmap(100, 80));
    content.write(QStringLiteral("images/1000.txt"), "Sch\xe9ma : un carr\xe9 bleu.\r\n");
}

// The bytes of the seed picture of that name.
QByteArray seedPicture(const QString &name)
{
    for (const seeds::Picture &p : seeds::pictures()) {
        if (p.name == name)
            return p.bytes;
    }
    qFatal("no seed picture %s", qPrintable(name));
}

QStringList described(const QList<Finding> &findings)
{
    QStringList out;
    for (const Finding &f : findings)
        out << describe(f);
    return out;
}

} // namespace

class TestContentCheck : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase() { setUpProgram(); }

    void cleanFolderPasses()
    {
        ContentFixture content;
        writeClean(content);
        const ContentReport report = checkContent();
        QCOMPARE(described(report.findings), QStringList());
        QCOMPARE(report.chapters, QList<int>{1000});
        QCOMPARE(report.pictures, 6);
    }

    // One file of the clean folder written over (or removed, for a null content), and the
    // finding it must give; with the number of findings in all,
    // none when the folder must still pass.
    void brokenFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("says");
        QTest::addColumn<bool>("warning");
        QTest::addColumn<int>("count");

        const QString chapter = QStringLiteral("data/1000.sci");
        QTest::newRow("line too wide") << chapter << chapterWith({{3, wideLine}}) << chapter << 4 << "en a 363" << false
                                       << 1;
        QTest::newRow("widest line that fits")
            << chapter << chapterWith({{3, widestFittingLine()}}) << QString() << 0 << QString() << false << 0;
        QStringList twelve;
        for (int i = 0; i < 12; ++i)
            twelve << widestFittingLine();
        QTest::newRow("twelve full lines fill the closing box")
            << "data/ftst.sci" << bytesOf(twelve) << QString() << 0 << QString() << false << 0;
        QTest::newRow("thirteenth line below the box")
            << "data/ftst.sci" << bytesOf(twelve + QStringList{QStringLiteral("fin")}) << "data/ftst.sci" << 13
            << "dépasse le bas du cadre" << false << 1;
        QTest::newRow("question pushed below the box by wrapped lines")
            << chapter << chapterWith({{0, wideLine}, {1, wideLine}, {2, wideLine}, {3, wideLine}, {8, "fin"}})
            << chapter << 9 << "dépasse le bas du cadre" << false << 5;
        QTest::newRow("wrapped lines push only blank lines out")
            << chapter << chapterWith({{0, wideLine}, {1, wideLine}, {2, wideLine}, {3, wideLine}}) << chapter << 1
            << "en a 363" << false << 4;
        QTest::newRow("choice 1 under choice 3")
            << chapter << chapterWith({{101, wideChoice}}) << chapter << 102 << "cachée par le choix 3" << false << 1;
        QTest::newRow("choice 1 alone above a hidden choice 3")
            << chapter << chapterWith({{101, wideChoice}, {103, "jml"}}) << QString() << 0 << QString() << false << 0;
        QTest::newRow("choice 4 too wide")
            << chapter << chapterWith({{114, wideChoice}}) << chapter << 115 << "la fin est coupée" << false << 1;
        QTest::newRow("empty choice") << chapter << chapterWith({{102, ""}}) << chapter << 103 << "vide" << false << 1;
        QTest::newRow("ampersand in a choice")
            << chapter << chapterWith({{102, "Réponse A & B"}}) << chapter << 103 << "&&" << false << 1;
        QTest::newRow("question without text")
            << chapter << chapterWith({{20, ""}, {21, ""}, {22, " "}}) << chapter << 21 << "pas de texte" << false << 1;
        QTest::newRow("key on a jml choice") << chapter << chapterWith({{111, "jml"}, {112, "jml"}}) << chapter << 113
                                             << "le corrigé donne le choix 2" << false << 1;
        QTest::newRow("leading spaces") << chapter << chapterWith({{1, "   décalée"}}) << chapter << 2
                                        << "commence par des espaces" << true << 1;
        QTest::newRow("file too long") << chapter << bytesOf(cleanChapter() + QStringList(400, QString(80, u'x')))
                                       << chapter << 0 << "32758" << false << 1;
        QTest::newRow("too few lines") << chapter << bytesOf(cleanChapter().mid(0, 150)) << chapter << 0 << "150 lignes"
                                       << false << 1;
        QTest::newRow("tab") << chapter << chapterWithBytes("a\tb") << chapter << 1 << "0x09" << false << 1;
        QTest::newRow("byte outside the code page") << chapter
                                                    << chapterWithBytes("a\x81"
                                                                        "b")
                                                    << chapter << 1 << "0x81" << false << 1;
        QTest::newRow("saved in UTF-8") << chapter
                                        << chapterWithBytes("lign\xC3\xA9"
                                                            "e")
                                        << chapter << 1 << "« é » s'affiche « Ã© »" << false << 1;
        QTest::newRow("NUL cuts the file")
            << chapter << chapterWithBytes(QByteArray("a\0b", 3)) << chapter << 1 << "NUL" << false << 2;
        QTest::newRow("closing text too wide")
            << "data/ftst.sci" << bytesOf({wideLine}) << "data/ftst.sci" << 1 << "en a 363" << false << 1;
        QTest::newRow("no closing text") << "data/ftst.sci" << QByteArray() << "data/ftst.sci" << 0 << "absent" << false
                                         << 1;
        QTest::newRow("no closing picture")
            << "images/result.bmp" << QByteArray() << "images/result.bmp" << 0 << "absent" << false << 1;
        QTest::newRow("a default missing") << "images/defaut2.bmp" << QByteArray() << "images/defaut2.bmp" << 0
                                           << "Ne peut ouvrir le fichier ROOT/images/defaut2.bmp" << false << 1;
        QTest::newRow("not a bitmap") << "images/1000.bmp" << QByteArray("BMnot a bitmap at all") << "images/1000.bmp"
                                      << 0 << "Image bitmap incorrecte" << false << 1;
        QTest::newRow("truncated bitmap") << "images/1000.bmp" << bitmap(100, 80).left(1000) << "images/1000.bmp" << 0
                                          << "Image bitmap incorrecte" << false << 1;
        QTest::newRow("broken default") << "images/defaut0.bmp" << QByteArray("GIF89a") << "images/defaut0.bmp" << 0
                                        << "Image bitmap incorrecte" << false << 1;
        QTest::newRow("picture larger than the box")
            << "images/1000.bmp" << bitmap(218, 100) << "images/1000.bmp" << 0 << "coupée" << true << 1;
        QTest::newRow("empty picture file")
            << "images/1000.bmp" << QByteArray("") << "images/1000.bmp" << 0 << "vide" << true << 1;
        QTest::newRow("picture name in capitals is read")
            << "images/1010.BMP" << bitmap(50, 50) << "images/1010.BMP" << 0 << "pas de description" << true << 1;
        QTest::newRow("picture the program never asks for")
            << "images/1010.jpg" << bitmap(50, 50) << "images/1010.jpg" << 0 << "ne lit jamais" << true << 1;
        QTest::newRow("picture without its description")
            << "images/1000.txt" << QByteArray() << "images/1000.bmp" << 0 << "pas de description" << true << 1;
        QTest::newRow("description without its picture")
            << "images/1010.txt" << QByteArray("Courbe.") << "images/1010.txt" << 0 << "image absente" << true << 1;
        QTest::newRow("empty description")
            << "images/1000.txt" << QByteArray("\r\n") << "images/1000.txt" << 0 << "vide" << true << 1;
        QTest::newRow("description too large") << "images/1000.txt" << QByteArray(40000, 'a') << "images/1000.txt" << 0
                                               << "plus que les 32758" << false << 1;
        const QString cor = QStringLiteral("data/1000.cor");
        QTest::newRow("no worked solutions") << cor << QByteArray() << cor << 0 << "pas de corrigé rédigé" << true << 1;
        QTest::newRow("solutions numbered past 10")
            << cor << QByteArray("[1]\r\nun\r\n[11]\r\nonze\r\n") << cor << 3 << "numérotées de 1 à 10" << false << 1;
        QTest::newRow("a question's solution twice") << cor << solutions() + "[4]\r\nencore\r\n" << cor << 31
                                                     << "la question 4 a deux corrigés" << false << 1;
        QTest::newRow("text before the first block")
            << cor << "Corrig\xe9 du chapitre\r\n" + solutions() << cor << 1 << "avant le premier" << false << 1;
        QTest::newRow("solutions not text") << cor << QByteArray("[1]\r\n\x01\x02\x03") << cor << 2 << "pas un texte"
                                            << false << 1;
        QTest::newRow("a question without its solution")
            << cor << solutions(9) << cor << 0 << "pas de corrigé pour la question 10" << true << 1;
        QTest::newRow("solution line too wide") << cor << solutions(9) + "[10]\r\n" + wideLine.toLatin1() + "\r\n"
                                                << cor << 29 << "la colonne du corrigé en a 363" << true << 1;
        QTest::newRow("solutions saved in UTF-8")
            << cor << QByteArray("[1]\r\nla vitesse acc\xc3\xa9l\xc3\xa8re\r\n") + solutions().mid(25) << cor << 2
            << "UTF-8" << false << 1;
        QTest::newRow("solutions of no chapter")
            << "data/5000.cor" << solutions() << "data/5000.cor" << 0 << "ne lit jamais" << true << 1;
        QTest::newRow("chapter outside the catalogue")
            << "data/5000.sci" << bytesOf(cleanChapter()) << "data/5000.sci" << 0 << "ne lit jamais" << true << 1;
    }
    void brokenFile()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, file);
        QFETCH(int, line);
        QFETCH(QString, says);
        QFETCH(bool, warning);
        QFETCH(int, count);
        ContentFixture content;
        writeClean(content);
        if (bytes.isNull())
            QVERIFY(QFile::remove(content.root() + u'/' + path));
        else
            content.write(path, bytes);

        const QList<Finding> findings = checkContent().findings;
        const QStringList all = described(findings);
        QVERIFY2(findings.size() == count, qPrintable(all.join(u'\n')));
        if (count == 0)
            return;
        bool found = false;
        for (const Finding &f : findings) {
            QVERIFY2(f.file == file, qPrintable(all.join(u'\n')));
            found = found || (f.line == line && f.message.contains(says.replace(QStringLiteral("ROOT"), content.root())) &&
                              f.warning == warning);
        }
        QVERIFY2(found, qPrintable(all.join(u'\n')));
    }

    // A picture the program refuses: the program's message, why, and how to save it so that
    // it loads when it is a kind of picture the program does not read.
    void refusedPicture_data()
    {
        QTest::addColumn<QString>("seed");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("advice"); // empty: none
        const QString save = QStringLiteral("pour qu'elle se lise, ouvrez-la dans un logiciel de dessin et "
                                            "enregistrez-la en BMP 24 bits");
        QTest::newRow("PNG named .bmp") << "PNG named .bmp" << "c'est une image PNG, pas un fichier BMP" << save;
        QTest::newRow("2 bits a pixel") << "2 bits a pixel" << "BMP de 2 bits par pixel" << save;
        QTest::newRow("64 bits a pixel") << "64 bits a pixel" << "BMP de 64 bits par pixel" << save;
        QTest::newRow("JPEG inside") << "JPEG compression" << "contient une image JPEG" << save;
        QTest::newRow("OS/2 header") << "OS/2 64-byte header" << "OS/2 à en-tête de 64 octets" << save;
        QTest::newRow("too large") << "claims 100000 x 100000" << "100000 × 100000 pixels, le programme en lit au plus"
                                   << "réduisez-la (le cadre en montre 217 × 241) et enregistrez-la en BMP 24 bits";
        QTest::newRow("truncated") << "truncated pixels" << "fichier tronqué ou abîmé, il a 624 octets et ses en-têtes "
                                                            "placent des données jusqu'à l'octet 654"
                                   << QString();
        QTest::newRow("pixels inside the table")
            << "pixel offset into the table" << "ses pixels commenceraient à l'octet 62, dans les en-têtes" << QString();
        QTest::newRow("a colour past the table")
            << "8-bit index past the table" << "la table des couleurs n'en a que 3" << QString();
    }
    void refusedPicture()
    {
        QFETCH(QString, seed);
        QFETCH(QString, reason);
        QFETCH(QString, advice);
        ContentFixture content;
        writeClean(content);
        content.write(QStringLiteral("images/1000.bmp"), seedPicture(seed));
        const QList<Finding> findings = checkContent().findings;
        QCOMPARE(findings.size(), 1);
        const QString message = findings[0].message;
        QCOMPARE(findings[0].file, QStringLiteral("images/1000.bmp"));
        QVERIFY2(message.startsWith(QStringLiteral("image illisible (")), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("le programme s'arrête sur « Image bitmap incorrecte »")),
                 qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
        QCOMPARE(message.endsWith(advice), true);
        QVERIFY2(advice.isEmpty() == !message.contains(QStringLiteral("enregistrez-la")), qPrintable(message));
    }

    // Only the chapters present are read; an empty folder is a finding of its own.
    void noChapter()
    {
        ContentFixture content;
        writeClean(content);
        QVERIFY(QFile::remove(content.root() + QStringLiteral("/data/1000.sci")));
        const QList<Finding> findings = checkContent().findings;
        QCOMPARE(findings.size(), 1);
        QCOMPARE(findings[0].file, QStringLiteral("data"));
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("broken");     // "error", "warning" or nothing
        QTest::addColumn<QByteArray>("picture"); // written as images/1000.bmp when given
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<QString>("alsoSays");
        const QStringList root{QStringLiteral("ROOT")};
        const QByteArray none;
        QTest::newRow("clean folder") << root << QString() << none << 0
                                      << "orvane-check : 1 chapitre (1000) et 6 images lus : aucun problème."
                                      << QString();
        QTest::newRow("error") << root << "error" << none << 1 << "ROOT/data/1000.sci:4: question 1 (1000) : ligne de"
                               << "1 erreur, 0 avertissement.";
        QTest::newRow("warning only") << root << "warning" << none << 0
                                      << "ROOT/images/1000.bmp: attention : pas de description"
                                      << "0 erreur, 1 avertissement.";
        QTest::newRow("refused picture")
            << root << QString() << seedPicture(QStringLiteral("2 bits a pixel")) << 1
            << "ROOT/images/1000.bmp: image illisible (BMP de 2 bits par pixel, le programme ne lit que ceux de 1, 4, "
               "8, 16, 24 et 32 bits) : le programme s'arrête sur « Image bitmap incorrecte » et l'affichage reste "
               "incomplet ; pour qu'elle se lise, ouvrez-la dans un logiciel de dessin et enregistrez-la en BMP 24 bits\n"
            << "1 erreur, 0 avertissement.";
        QTest::newRow("ranks") << QStringList{QStringLiteral("--rangs"), QStringLiteral("ROOT")} << QString() << none
                               << 0 << "orvane-check : 1 chapitre (1000)"
                               << "rang 1 (la plus petite)";
        QTest::newRow("cues") << QStringList{QStringLiteral("--rangs"), QStringLiteral("ROOT")} << QString() << none
                              << 0 << "orvane-check : 1 chapitre (1000)"
                              << "place de la réponse juste, questions à 4 choix (10) : 1 : 3 (30 %), 2 : 5 (50 %), 3 : 2 (20 %)";
        QTest::newRow("version") << QStringList{QStringLiteral("--version")} << QString() << none << 0
                                 << "orvane-check 1.0" << QString();
        // With status 2, the first line of what it says on its error output.
        const QString usage = QStringLiteral("usage : orvane-check [--rangs] DOSSIER | --help | --version");
        QTest::newRow("no folder") << QStringList() << QString() << none << 2 << usage << QString();
        QTest::newRow("two folders") << QStringList{QStringLiteral("ROOT"), QStringLiteral("ROOT")} << QString()
                                     << none << 2 << usage << QString();
        QTest::newRow("not a folder") << QStringList{QStringLiteral("ROOT/data/1000.sci")} << QString() << none << 2
                                      << "orvane-check : ROOT/data/1000.sci n'est pas un dossier" << QString();
        QTest::newRow("no such folder") << QStringList{QStringLiteral("ROOT/absent")} << QString() << none << 2
                                        << "orvane-check : ROOT/absent : ce dossier n'existe pas" << QString();
    }
    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, broken);
        QFETCH(QByteArray, picture);
        QFETCH(int, status);
        QFETCH(QString, firstLine);
        QFETCH(QString, alsoSays);
        ContentFixture content;
        writeClean(content);
        if (broken == QLatin1String("error"))
            content.write(QStringLiteral("data/1000.sci"), chapterWith({{3, wideLine}}));
        if (broken == QLatin1String("warning"))
            QVERIFY(QFile::remove(content.root() + QStringLiteral("/images/1000.txt")));
        if (!picture.isEmpty())
            content.write(QStringLiteral("images/1000.bmp"), picture);
        arguments.replaceInStrings(QStringLiteral("ROOT"), content.root());

        QProcess check;
        // Without a platform named, the checker chooses the offscreen one itself.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        check.setProcessEnvironment(env);
        check.start(QStringLiteral(ORVANE_CHECK), arguments);
        QVERIFY(check.waitForFinished(60000));
        QCOMPARE(check.exitStatus(), QProcess::NormalExit);
        QCOMPARE(check.exitCode(), status);
        const QString out = QString::fromUtf8(check.readAllStandardOutput());
        if (status == 2) {
            QVERIFY(out.isEmpty());
            const QString said = QString::fromUtf8(check.readAllStandardError());
            QCOMPARE(said.section(u'\n', 0, 0), QString(firstLine).replace(QStringLiteral("ROOT"), content.root()));
            return;
        }
        QVERIFY2(out.startsWith(QString(firstLine).replace(QStringLiteral("ROOT"), content.root())), qPrintable(out));
        QVERIFY2(out.contains(alsoSays), qPrintable(out));
        QVERIFY(out.endsWith(u'\n'));
    }
};

QTEST_MAIN(TestContentCheck)
#include "tst_contentcheck.moc"
