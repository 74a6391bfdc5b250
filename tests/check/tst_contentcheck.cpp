// Tests of the content checker: a clean folder passes, each broken file gives its finding at its
// file and line, a folder over others is read with theirs, and orvane-check reports them with its
// exit status and where each file came from.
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
    // Each pixel is the same colour, so what a test sees in the report depends on the picture's
    // size and bytes, not on what it shows. The BMP is built in memory so that a row can also cut
    // it short.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return buffer.data();
}

// Test 1000, whose key the program fixes, with every question's text and four choices, laid out
// by the file's own numbers: question q's text at lines 10q to 10q + 9, its choice k at line
// 100 + 10q + k, 200 lines in all.
QStringList cleanChapter()
{
    // The 200 strings start empty, and those not filled below stay as blank lines. For q = 2 the
    // text goes to indexes 20 to 22 and the choices to 121 to 124; index 120 stays blank because
    // choices count from 1.
    QStringList lines(200);
    for (int q = 0; q < 10; ++q) {
        for (int i = 0; i < 3; ++i)
            lines[10 * q + i] = QStringLiteral("Question %1, ligne %2").arg(q).arg(i);
        for (int k = 1; k <= 4; ++k)
            lines[100 + 10 * q + k] = QStringLiteral("Réponse %1").arg(k);
    }
    return lines;
}

QByteArray bytesOf(const QStringList &lines)
{
    // The last line gets its CR LF as well, so a list of n strings gives a file of n ended lines:
    // 150 strings are reported as "150 lignes".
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
    // The searched text occurs once in the clean chapter, at its first line. Replacing after the
    // encoding lets a test put in bytes that no QString would encode to, such as 0x81 or a NUL.
    return QByteArray(bytesOf(cleanChapter())).replace("Question 0, ligne 0", firstLine);
}

// The longest start of a long sentence that still fits the question box.
QString widestFittingLine()
{
    // Adds one character at a time and stops before the one that would pass the limit. The width
    // is measured at run time rather than written down, so the rows that use it stay at the very
    // edge of the box if the font's measures change.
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

// Wider than the 363 that the findings quote as the room for a line. The rows use it in questions,
// in the closing text and in worked solutions, each expecting a finding that names that width.
const QString wideLine = QStringLiteral("Une ligne beaucoup trop longue pour le cadre de la question, qui déborde");
// Its effect depends on where it stands: as choice 1 it runs under choice 3, as choice 1 beside a
// hidden choice 3 it fits, and as choice 4 its end is cut off.
const QString wideChoice = QStringLiteral("Une réponse longue qui tient sur toute la largeur");

// Worked solutions of test 1000, as a teacher writes them: "[n]" then its lines, for n from 1.
QByteArray solutions(int blocks = 10)
{
    QByteArray bytes;
    for (int n = 1; n <= blocks; ++n)
        bytes += "[" + QByteArray::number(n) + "]\r\nF = m.a = 2,0 N\r\nLa r\xe9ponse " + QByteArray::number(n) + ".\r\n";
    return bytes;
}

// A clean content folder: chapter 1000 with its worked solutions, one picture and its
// description, the closing text and picture, the four defaults.
void writeClean(const QString &folder)
{
    const auto write = [&folder](const QString &file, const QByteArray &bytes) {
        ContentFixture::writeUnder(folder, file, bytes);
    };
    // The rows of brokenFile each change one file of this folder, so it must give no finding at
    // all, not even a warning: a finding here would add to the count expected by every row.
    write(QStringLiteral("data/1000.sci"), bytesOf(cleanChapter()));
    write(QStringLiteral("data/1000.cor"), solutions());
    write(QStringLiteral("data/ftst.sci"), "Le test est fini.\r\n\r\nBon courage !\r\n");
    // Six pictures, the number the reports are compared with. At 100 x 80 they are well inside the
    // picture box of 217 x 241, so none is reported as cut.
    for (const char *name : {"defaut0", "defaut1", "defaut2", "defaut3", "result", "1000"})
        write(QStringLiteral("images/%1.bmp").arg(QLatin1String(name)), bitmap(100, 80));
    write(QStringLiteral("images/1000.txt"), "Sch\xe9ma : un carr\xe9 bleu.\r\n");
}

// The bytes of the seed picture of that name.
QByteArray seedPicture(const QString &name)
{
    // Seeds are found by name. One that is renamed or removed ends the whole run through qFatal,
    // which does not return, instead of letting a test go on with an empty picture.
    for (const seeds::Picture &p : seeds::pictures()) {
        if (p.name == name)
            return p.bytes;
    }
    qFatal("no seed picture %s", qPrintable(name));
}

// What a run of orvane-check gave: its exit status (-1 when it did not end by itself), what it
// wrote on its output and on its error output.
struct Run {
    // A value of -1 cannot be mistaken for the checker's own results, which the tests expect to be
    // 0 (no error), 1 (an error found) or 2 (wrong arguments).
    int status;
    QString out;
    QString err;
};

Run runChecker(const QString &program, const QStringList &arguments)
{
    // The process runs in a copy of the system environment, so what is removed below is missing
    // for the checker only and not for the test program.
    QProcess check;
    // Without a platform named, the checker chooses the offscreen one itself.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    check.setProcessEnvironment(env);
    check.start(program, arguments);
    // False when the checker cannot be started, is still running after 60 seconds, or crashes.
    // Each of these gives the status -1, with whatever output was read.
    const bool ended = check.waitForFinished(60000) && check.exitStatus() == QProcess::NormalExit;
    return {ended ? check.exitCode() : -1, QString::fromUtf8(check.readAllStandardOutput()),
            QString::fromUtf8(check.readAllStandardError())};
}

// A chapter's question file as a teacher writes it, laid out by the file's own numbers: question
// q's text at lines 10q to 10q + 9 (here "<who>, question q"), its choice k at line 100 + 10q + k.
QByteArray chapterOf(const QString &who)
{
    // One line of text and four choices for each question are enough to pass without a finding.
    // The name given in "who" makes the same chapter differ from one folder to another.
    QStringList lines(200);
    for (int q = 0; q < 10; ++q) {
        lines[10 * q] = QStringLiteral("%1, question %2").arg(who).arg(q + 1);
        for (int k = 1; k <= 4; ++k)
            lines[100 + 10 * q + k] = QStringLiteral("Réponse %1").arg(k);
    }
    return bytesOf(lines);
}

// Findings as text lets a failed comparison print the messages themselves, where a bare count
// would not tell which finding was unexpected.
QStringList described(const QList<Finding> &findings)
{
    QStringList out;
    for (const Finding &f : findings)
        out << describe(f);
    return out;
}

} // namespace

// Qt Test runs initTestCase once, then init before each test function and again before each of its
// data rows. A function named with _data fills the table for the test of the same name, whose body
// then runs once for each row.
class TestContentCheck : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase()
    {
        // Comes before any test or table, because widestFittingLine measures text while the rows
        // of brokenFile_data are being built.
        setUpProgram();
        // QFile::copy does not create folders, so bin must exist before the checker is copied into
        // it.
        QVERIFY(QDir(m_installed.path()).mkpath(QStringLiteral("bin")));
        // The checker is run from a copy so that the package folder it finds beside itself,
        // ../share/orvane, is one the tests control and not that of the build or of the machine.
        QVERIFY(QFile::copy(QStringLiteral(ORVANE_CHECK), checker()));
    }
    // The installed checker's package content is what a test writes there, if anything.
    void init() { QVERIFY(QDir(packageFolder()).removeRecursively()); }

    void cleanFolderPasses()
    {
        // checkContent takes no folder: it reads the one the fixture has set up, so the fixture
        // must be made first and live until the check is done.
        ContentFixture content;
        writeClean(content.root());
        const ContentReport report = checkContent();
        QCOMPARE(described(report.findings), QStringList());
        QCOMPARE(report.chapters, QList<int>{1000});
        // The picture of question 1, the closing picture and the four defaults: 1 + 1 + 4.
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

        // In the rows below, a null QByteArray() removes the file, while QByteArray("") leaves it
        // there with no bytes. The line is 0 for a finding about the file as a whole, and count 0
        // means that the changed folder must still pass.
        const QString chapter = QStringLiteral("data/1000.sci");
        QTest::newRow("line too wide") << chapter << chapterWith({{3, wideLine}}) << chapter << 4 << "en a 363" << false
                                       << 1;
        // The edge of the row above: one more character of the sentence would no longer fit, and
        // this line gives nothing.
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
        // Four findings for the wide lines and a fifth for index 8. "fin" is short and stands
        // within its question's ten lines, but the extra rows made by the wrapped lines above push
        // it out of the box.
        QTest::newRow("question pushed below the box by wrapped lines")
            << chapter << chapterWith({{0, wideLine}, {1, wideLine}, {2, wideLine}, {3, wideLine}, {8, "fin"}})
            << chapter << 9 << "dépasse le bas du cadre" << false << 5;
        // The same four wide lines with nothing after them. Blank lines that fall below the box
        // hide nothing from the pupil, so only the four width findings remain.
        QTest::newRow("wrapped lines push only blank lines out")
            << chapter << chapterWith({{0, wideLine}, {1, wideLine}, {2, wideLine}, {3, wideLine}}) << chapter << 1
            << "en a 363" << false << 4;
        QTest::newRow("choice 1 under choice 3")
            << chapter << chapterWith({{101, wideChoice}}) << chapter << 102 << "cachée par le choix 3" << false << 1;
        // A choice holding "jml" is not shown, so nothing covers the end of choice 1, and the text
        // reported in the row above passes here.
        QTest::newRow("choice 1 alone above a hidden choice 3")
            << chapter << chapterWith({{101, wideChoice}, {103, "jml"}}) << QString() << 0 << QString() << false << 0;
        QTest::newRow("choice 4 too wide")
            << chapter << chapterWith({{114, wideChoice}}) << chapter << 115 << "la fin est coupée" << false << 1;
        QTest::newRow("empty choice") << chapter << chapterWith({{102, ""}}) << chapter << 103 << "vide" << false << 1;
        // The finding must mention "&&", the doubled form by which Qt shows one ampersand in a
        // button's text instead of taking it as the mark of a shortcut.
        QTest::newRow("ampersand in a choice")
            << chapter << chapterWith({{102, "Réponse A & B"}}) << chapter << 103 << "&&" << false << 1;
        QTest::newRow("question without text")
            << chapter << chapterWith({{20, ""}, {21, ""}, {22, " "}}) << chapter << 21 << "pas de texte" << false << 1;
        QTest::newRow("key on a jml choice") << chapter << chapterWith({{111, "jml"}, {112, "jml"}}) << chapter << 113
                                             << "le corrigé donne le choix 2" << false << 1;
        QTest::newRow("leading spaces") << chapter << chapterWith({{1, "   décalée"}}) << chapter << 2
                                        << "commence par des espaces" << true << 1;
        // The added lines alone pass the limit: 400 lines of 80 characters and a CR LF make 400 x
        // 82 = 32800 bytes, against 32758. They are also wide, yet the one finding expected is
        // about the file's size.
        QTest::newRow("file too long") << chapter << bytesOf(cleanChapter() + QStringList(400, QString(80, u'x')))
                                       << chapter << 0 << "32758" << false << 1;
        // Cut after index 149, the file loses the choices of its last five questions. The shortage
        // is told once for the file, not once for each missing choice.
        QTest::newRow("too few lines") << chapter << bytesOf(cleanChapter().mid(0, 150)) << chapter << 0 << "150 lignes"
                                       << false << 1;
        QTest::newRow("tab") << chapter << chapterWithBytes("a\tb") << chapter << 1 << "0x09" << false << 1;
        // The byte 0x81 has no character in Windows-1252. The literal is in two pieces because "b"
        // is a hexadecimal digit and would otherwise be read as part of the escape; the next row
        // splits before "e" for the same reason.
        QTest::newRow("byte outside the code page") << chapter
                                                    << chapterWithBytes("a\x81"
                                                                        "b")
                                                    << chapter << 1 << "0x81" << false << 1;
        // UTF-8 writes "é" as the two bytes C3 A9, which Windows-1252 shows as "Ã" and "©". The
        // finding must quote both forms.
        QTest::newRow("saved in UTF-8") << chapter
                                        << chapterWithBytes("lign\xC3\xA9"
                                                            "e")
                                        << chapter << 1 << "« é » s'affiche « Ã© »" << false << 1;
        // The length 3 is given because a QByteArray made from a plain literal would end at the
        // NUL. Two findings are expected here, and the row describes the one about the NUL itself.
        QTest::newRow("NUL cuts the file")
            << chapter << chapterWithBytes(QByteArray("a\0b", 3)) << chapter << 1 << "NUL" << false << 2;
        QTest::newRow("closing text too wide")
            << "data/ftst.sci" << bytesOf({wideLine}) << "data/ftst.sci" << 1 << "en a 363" << false << 1;
        QTest::newRow("no closing text") << "data/ftst.sci" << QByteArray() << "data/ftst.sci" << 0 << "absent" << false
                                         << 1;
        QTest::newRow("no closing picture")
            << "images/result.bmp" << QByteArray() << "images/result.bmp" << 0 << "absent" << false << 1;
        // ROOT stands for the fixture's folder, which is not known while the table is built; the
        // test puts the path in before it compares.
        QTest::newRow("a default missing") << "images/defaut2.bmp" << QByteArray() << "images/defaut2.bmp" << 0
                                           << "Ne peut ouvrir le fichier ROOT/images/defaut2.bmp" << false << 1;
        // Begins with "BM", the signature of a BMP file, so looking at the first two bytes is not
        // enough to refuse it.
        QTest::newRow("not a bitmap") << "images/1000.bmp" << QByteArray("BMnot a bitmap at all") << "images/1000.bmp"
                                      << 0 << "Image bitmap incorrecte" << false << 1;
        // The first 1000 bytes cannot hold the 8000 pixels of a 100 x 80 picture, so the headers
        // are whole and the pixel data is cut.
        QTest::newRow("truncated bitmap") << "images/1000.bmp" << bitmap(100, 80).left(1000) << "images/1000.bmp" << 0
                                          << "Image bitmap incorrecte" << false << 1;
        QTest::newRow("broken default") << "images/defaut0.bmp" << QByteArray("GIF89a") << "images/defaut0.bmp" << 0
                                        << "Image bitmap incorrecte" << false << 1;
        // One pixel wider than the box, which shows 217 x 241. The picture still loads with its
        // edge cut, so this is a warning and not an error.
        QTest::newRow("picture larger than the box")
            << "images/1000.bmp" << bitmap(218, 100) << "images/1000.bmp" << 0 << "coupée" << true << 1;
        QTest::newRow("empty picture file")
            << "images/1000.bmp" << QByteArray("") << "images/1000.bmp" << 0 << "vide" << true << 1;
        // The only finding is about the missing description, which shows that the picture was
        // matched to its question in spite of its capitals.
        QTest::newRow("picture name in capitals is read")
            << "images/1010.BMP" << bitmap(50, 50) << "images/1010.BMP" << 0 << "pas de description" << true << 1;
        // The bytes are those of a good BMP; the .jpg in the name is what keeps the program from
        // reading it.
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
        // Worked solutions are optional, so a chapter without them only gives a warning, where a
        // missing closing text or picture is an error.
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
        writeClean(content.root());
        // isNull and not isEmpty: an empty but non-null array is a file to be written with no
        // bytes, as in the row "empty picture file".
        if (bytes.isNull())
            QVERIFY(QFile::remove(content.root() + u'/' + path));
        else
            content.write(path, bytes);

        const QList<Finding> findings = checkContent().findings;
        const QStringList all = described(findings);
        // The exact number is checked, so a fault that is reported twice, or that brings in a
        // second finding, fails the row too.
        QVERIFY2(findings.size() == count, qPrintable(all.join(u'\n')));
        if (count == 0)
            return;
        bool found = false;
        // Each finding must be about the expected file, but only one has to match the line, the
        // words and the kind. Rows that expect several findings therefore describe one of them.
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
        // Saving as a 24-bit BMP helps only when the picture itself is good but of a kind the
        // program does not read. The rows for damaged files expect no advice.
        const QString save = QStringLiteral("pour qu'elle se lise, ouvrez-la dans un logiciel de dessin et "
                                            "enregistrez-la en BMP 24 bits");
        QTest::newRow("PNG named .bmp") << "PNG named .bmp" << "c'est une image PNG, pas un fichier BMP" << save;
        QTest::newRow("2 bits a pixel") << "2 bits a pixel" << "BMP de 2 bits par pixel" << save;
        QTest::newRow("64 bits a pixel") << "64 bits a pixel" << "BMP de 64 bits par pixel" << save;
        QTest::newRow("JPEG inside") << "JPEG compression" << "contient une image JPEG" << save;
        QTest::newRow("OS/2 header") << "OS/2 64-byte header" << "OS/2 à en-tête de 64 octets" << save;
        // This advice differs from the others: saving in another format would not be enough, the
        // picture must also be made smaller.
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
        writeClean(content.root());
        content.write(QStringLiteral("images/1000.bmp"), seedPicture(seed));
        const QList<Finding> findings = checkContent().findings;
        // QCOMPARE leaves the test when it fails, so the accesses to findings[0] below are reached
        // only when there is one.
        QCOMPARE(findings.size(), 1);
        const QString message = findings[0].message;
        QCOMPARE(findings[0].file, QStringLiteral("images/1000.bmp"));
        QVERIFY2(message.startsWith(QStringLiteral("image illisible (")), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("le programme s'arrête sur « Image bitmap incorrecte »")),
                 qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
        // An empty advice makes this true whatever the message is. The next check covers that
        // case: without advice the message must not contain "enregistrez-la", and with advice it
        // must.
        QCOMPARE(message.endsWith(advice), true);
        QVERIFY2(advice.isEmpty() == !message.contains(QStringLiteral("enregistrez-la")), qPrintable(message));
    }

    // Only the chapters present are read; an empty folder is a finding of its own.
    void noChapter()
    {
        ContentFixture content;
        writeClean(content.root());
        QVERIFY(QFile::remove(content.root() + QStringLiteral("/data/1000.sci")));
        const QList<Finding> findings = checkContent().findings;
        // The solutions, picture and description of chapter 1000 are still in the folder, but they
        // add nothing: the missing questions are told once, on the data folder.
        QCOMPARE(findings.size(), 1);
        QCOMPARE(findings[0].file, QStringLiteral("data"));
    }

    // A teacher's folder with one chapter over a school's and the package's folders: that chapter
    // comes from the teacher's, the closing text from the school's, the rest from the package's;
    // the package's pictures of its own chapter 1100 are not read with the teacher's questions,
    // which show the default pictures, as the program shows them.
    void teacherChapterOverTheFoldersBelow()
    {
        ContentFixture teacher;
        // The names are given from the nearest folder to the farthest, the order in which a file
        // is looked for after the teacher's own folder. The references below point into this list,
        // so it must stay alive.
        const QStringList below = teacher.addFoldersBelow({QStringLiteral("school"), QStringLiteral("package")});
        const QString &school = below[0];
        const QString &package = below[1];
        writeClean(package);
        ContentFixture::writeUnder(package, QStringLiteral("data/1100.sci"), chapterOf(QStringLiteral("Paquet")));
        ContentFixture::writeUnder(package, QStringLiteral("images/1110.bmp"), bitmap(100, 80));
        ContentFixture::writeUnder(package, QStringLiteral("images/1110.txt"), "Un carr\xe9.\r\n");
        ContentFixture::writeUnder(school, QStringLiteral("data/ftst.sci"), "Fin du test au lyc\xe9" "e.\r\n");
        teacher.write(QStringLiteral("data/1100.sci"), chapterOf(QStringLiteral("Prof")));
        // Without this file the chapter would give the warning about missing worked solutions, and
        // the report could not be compared with an empty list.
        teacher.write(QStringLiteral("data/1100.cor"), solutions());

        const ContentReport report = checkContent();
        QCOMPARE(report.folders, (QStringList{teacher.root(), school, package}));
        QCOMPARE(report.chapters, (QList<int>{1000, 1100}));
        QStringList read;
        // One string for each file read: its name, which of the three folders gave it and, after
        // "over", the files of the same name it hides further down.
        for (const ReadFile &r : report.read)
            read << QStringLiteral("%1 from %2%3")
                        .arg(r.file, r.folder == teacher.root() ? QStringLiteral("teacher")
                                     : r.folder == school       ? QStringLiteral("school")
                                                                : QStringLiteral("package"),
                             r.hidden.isEmpty() ? QString() : QStringLiteral(" over ") + r.hidden.join(u' '));
        // The order is part of the check: each chapter with its questions, solutions, pictures and
        // descriptions, then the closing text and picture, then the defaults. Neither 1110.bmp nor
        // 1110.txt appears, because the questions of 1100 come from another folder than those two
        // files.
        QCOMPARE(read, (QStringList{
                           "data/1000.sci from package",
                           "data/1000.cor from package",
                           "images/1000.bmp from package",
                           "images/1000.txt from package",
                           QStringLiteral("data/1100.sci from teacher over %1/data/1100.sci").arg(package),
                           "data/1100.cor from teacher",
                           QStringLiteral("data/ftst.sci from school over %1/data/ftst.sci").arg(package),
                           "images/result.bmp from package",
                           "images/defaut0.bmp from package",
                           "images/defaut1.bmp from package",
                           "images/defaut2.bmp from package",
                           "images/defaut3.bmp from package",
                       }));
        QCOMPARE(described(report.findings), QStringList());
        for (const Finding &f : report.findings)
            QCOMPARE(f.folder, teacher.root());
    }

    // orvane-check DIR reads DIR over the folders the program looks in after it (here a school's
    // and the package's, beside the installed checker): it tells the problems of DIR's files one
    // by one, counts those of the files below, and says what was read where and what DIR replaces.
    void commandLineOverTheFoldersBelow_data()
    {
        QTest::addColumn<bool>("errorBelow"); // a line too wide in the package's chapter 1000
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("summary");
        QTest::newRow("clean") << false << 0 << "orvane-check : 2 chapitres (1000, 1100) et 6 images lus : aucun problème.";
        // The error is in the package's chapter 1000 and not in the folder being checked, yet it
        // still gives the status 1. The output only counts it and names the command that tells it
        // in full.
        QTest::newRow("an error below")
            << true << 1
            << "orvane-check : 2 chapitres (1000, 1100) et 6 images lus : 1 erreur, 0 avertissement.\n"
               "orvane-check : dont 1 erreur et 0 avertissement dans les fichiers pris dans PACKAGE, que « "
               "orvane-check PACKAGE » détaille.";
    }
    void commandLineOverTheFoldersBelow()
    {
        QFETCH(bool, errorBelow);
        QFETCH(int, status);
        QFETCH(QString, summary);
        ContentFixture home; // the user's own folder, empty
        const QString school = home.addFoldersBelow({QStringLiteral("school")}).first();
        QTemporaryDir teacher;
        // The path is compared as text with what the checker prints, so links in the temporary
        // folder's path are resolved first.
        const QString package = QFileInfo(m_installed.path()).canonicalFilePath() + QStringLiteral("/share/orvane");
        writeClean(package);
        ContentFixture::writeUnder(package, QStringLiteral("data/1100.sci"), chapterOf(QStringLiteral("Paquet")));
        // The package has solutions for 1100 too, so the teacher's file replaces one and the
        // output must end with two "remplace" lines, one for each file of the chapter.
        ContentFixture::writeUnder(package, QStringLiteral("data/1100.cor"), solutions());
        if (errorBelow)
            ContentFixture::writeUnder(package, QStringLiteral("data/1000.sci"), chapterWith({{3, wideLine}}));
        ContentFixture::writeUnder(school, QStringLiteral("data/ftst.sci"), "Fin du test au lyc\xe9" "e.\r\n");
        ContentFixture::writeUnder(teacher.path(), QStringLiteral("data/1100.sci"), chapterOf(QStringLiteral("Prof")));
        ContentFixture::writeUnder(teacher.path(), QStringLiteral("data/1100.cor"), solutions());

        const Run run = runChecker(checker(), {teacher.path()});
        QCOMPARE(run.status, status);
        const QString dir = teacher.path();
        // The counts follow from the files written above: 2 from the teacher, 1 from the school,
        // and 9 from the package, which are the questions, solutions, picture and description of
        // 1000, the closing picture and four defaults. Giving the three paths to one arg call
        // keeps a "%" in a path from being taken as a place to fill.
        QCOMPARE(run.out, summary.replace(QStringLiteral("PACKAGE"), package) + u'\n' +
                              QStringLiteral("orvane-check : 2 fichiers lus dans %1 (le dossier vérifié) : les questions "
                                             "du chapitre 1100, 1 corrigé rédigé.\n"
                                             "orvane-check : 1 fichier lu plus bas, dans %2 : le texte de fin.\n"
                                             "orvane-check : 9 fichiers lus plus bas, dans %3 : les questions du "
                                             "chapitre 1000, 1 corrigé rédigé, 1 image de question, 1 description "
                                             "d'image, l'image de fin, 4 images par défaut.\n"
                                             "orvane-check : %1/data/1100.sci remplace %3/data/1100.sci.\n"
                                             "orvane-check : %1/data/1100.cor remplace %3/data/1100.cor.\n")
                                  .arg(dir, school, package));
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
        // Warnings alone leave the status at 0, so a script that runs the checker stops only on
        // errors.
        QTest::newRow("warning only") << root << "warning" << none << 0
                                      << "ROOT/images/1000.bmp: attention : pas de description"
                                      << "0 erreur, 1 avertissement.";
        // The expected first line ends with a line break, so the message must stop exactly there
        // and not merely begin this way.
        QTest::newRow("refused picture")
            << root << QString() << seedPicture(QStringLiteral("2 bits a pixel")) << 1
            << "ROOT/images/1000.bmp: image illisible (BMP de 2 bits par pixel, le programme ne lit que ceux de 1, 4, "
               "8, 16, 24 et 32 bits) : le programme s'arrête sur « Image bitmap incorrecte » et l'affichage reste "
               "incomplet ; pour qu'elle se lise, ouvrez-la dans un logiciel de dessin et enregistrez-la en BMP 24 bits\n"
            << "1 erreur, 0 avertissement.";
        QTest::newRow("ranks") << QStringList{QStringLiteral("--rangs"), QStringLiteral("ROOT")} << QString() << none
                               << 0 << "orvane-check : 1 chapitre (1000)"
                               << "rang 1 (la plus petite)";
        // The counts come from the program's fixed key for test 1000: 3 + 5 + 2 = 10 questions, so
        // the right answer is never choice 4 there.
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
        writeClean(content.root());
        if (broken == QLatin1String("error"))
            content.write(QStringLiteral("data/1000.sci"), chapterWith({{3, wideLine}}));
        if (broken == QLatin1String("warning"))
            QVERIFY(QFile::remove(content.root() + QStringLiteral("/images/1000.txt")));
        if (!picture.isEmpty())
            content.write(QStringLiteral("images/1000.bmp"), picture);
        // Done here and not in the table, because the fixture's folder only exists once the test
        // body runs.
        arguments.replaceInStrings(QStringLiteral("ROOT"), content.root());

        const Run run = runChecker(checker(), arguments);
        QCOMPARE(run.status, status);
        const QString &out = run.out;
        // Wrong arguments must leave the standard output empty, so that a script reading the
        // report never takes a usage message for one. Only the first line of the error output is
        // compared.
        if (status == 2) {
            QVERIFY(out.isEmpty());
            QCOMPARE(run.err.section(u'\n', 0, 0), QString(firstLine).replace(QStringLiteral("ROOT"), content.root()));
            return;
        }
        // The start and one later part are compared, not the whole text, since the lines after the
        // summary vary with the row. An empty alsoSays is found in any output and so checks
        // nothing.
        QVERIFY2(out.startsWith(QString(firstLine).replace(QStringLiteral("ROOT"), content.root())), qPrintable(out));
        QVERIFY2(out.contains(alsoSays), qPrintable(out));
        QVERIFY(out.endsWith(u'\n'));
    }

  private:
    // orvane-check as installed: bin/orvane-check, its package's content folder ../share/orvane,
    // which only a test that means it fills.
    QTemporaryDir m_installed;
    QString checker() const { return m_installed.path() + QStringLiteral("/bin/orvane-check"); }
    // Emptied by init before each test and each row, so the files one row writes here cannot
    // change what the checker reads in the next.
    QString packageFolder() const { return m_installed.path() + QStringLiteral("/share/orvane"); }
};

// Makes the application object before the tests run, which measuring text needs. The include after
// it brings in moc's output, required here because the Q_OBJECT class is declared in a .cpp file
// and not in a header.
QTEST_MAIN(TestContentCheck)
#include "tst_contentcheck.moc"
