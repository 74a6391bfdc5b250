// Tests of orvane-import, the command teachers run: files of its own in Moodle XML, GIFT and CSV,
// written by the formats' literal layout, imported into a folder that is then read line by line
// as the program lays a chapter out, and checked with orvane-check; each refusal writes nothing.
#include "kit/picture.h"
#include "notation.h"
#include "richtext.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The program's key of test 1000: the right choice of each question, 1 to 4.
constexpr int key1000[10] = {1, 2, 1, 2, 3, 2, 2, 1, 2, 3};

// How many choices the teacher gives each question, and which one (from 0) is right.
constexpr int choiceCounts[10] = {3, 4, 2, 3, 4, 3, 4, 2, 3, 4};
// Gives the teacher's right place for each question: 1, 2, 1, 1, 1, 0, 3, 0, 0, 2, counted from 0.
// It must stay below the question's choice count, which the modulo sees to. Against key1000, taken
// down by one, it agrees only for questions 4, 8 and 10, so an import that left the choices in the
// teacher's order would fail on the other seven.
int teacherRight(int q)
{
    return (q + 1) % choiceCounts[q];
}

// The choices in the teacher's order, each text unique in the whole chapter so that a misplaced
// one shows up. Question 1 gives "Faux 1a", "Juste 1", "Faux 1c": the letter follows the place, so
// the right choice leaves a gap in the letters.
QStringList teacherChoices(int q)
{
    QStringList choices;
    for (int i = 0; i < choiceCounts[q]; ++i)
        choices << (i == teacherRight(q) ? QStringLiteral("Juste %1").arg(q + 1)
                                         : QStringLiteral("Faux %1%2").arg(q + 1).arg(QChar(u'a' + i)));
    return choices;
}

// What a command left behind. A status of -1 means that it gave no exit code of its own: it did
// not start, crashed or ran out of time. No test expects -1, so each of these fails the caller's
// comparison.
struct Result {
    int status = -1;
    QString out;
};

// Runs a command to its end and gathers what it printed. Standard error is appended after standard
// output, so the text is not in the order of printing, and a test can look for a message without
// caring which stream carried it.
Result run(const QString &program, const QStringList &arguments)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The command must manage without a screen, even when the tests are started from a desktop
    // session or with a platform plugin chosen in the environment.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    p.setProcessEnvironment(env);
    p.start(program, arguments);
    // Two minutes at most. When this returns early, the QProcess destructor kills a command that
    // is still running, so a hung import does not outlive its test.
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
        return {};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError())};
}

// An unreadable or absent file gives the same empty array as an empty one. Callers that must tell
// them apart check for the file itself.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes a fixture, creating the folders above it first, and replaces a file already there. A
// failure aborts the whole test program, since each later check would then blame the import for a
// missing fixture.
void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write the fixture %s", qPrintable(path));
}

// A written text file's lines, decoded from Windows-1252 as read back by a decoder of its own.
QStringList linesOf(const QString &path)
{
    QStringDecoder cp1252("windows-1252");
    // Windows-1252 is not one of the encodings built into QStringDecoder itself, so whether it is
    // found depends on how Qt was built. Without this stop, the checks would compare undecoded
    // text.
    if (!cp1252.isValid())
        qFatal("no Windows-1252 decoder");
    QString text = cp1252.decode(bytesOf(path));
    // Only the last line's own ending is taken off; further blank lines at the end still count,
    // which the count of 200 lines in verifyChapter relies on. An empty or absent file gives one
    // empty line, not an empty list. A lone line feed does not split, so a file written with the
    // wrong line endings fails the comparison.
    if (text.endsWith(QLatin1String("\r\n")))
        text.chop(2);
    return text.split(QStringLiteral("\r\n"));
}

// Encodes an image in memory, so that one fixture can be written as a file beside a GIFT text or
// embedded as base64 in a Moodle export.
QByteArray picture(const QImage &image, const char *format)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    image.save(&b, format);
    return b.data();
}

// 40 x 30: its left half transparent, its right half opaque red.
QByteArray halfTransparentPng()
{
    // The format needs an alpha channel: the left half must really be transparent for the tests to
    // see it come out white.
    QImage image(40, 30, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < 30; ++y) {
        for (int x = 20; x < 40; ++x)
            image.setPixel(x, y, qRgba(255, 0, 0, 255));
    }
    return picture(image, "PNG");
}

// A drawing twice as wide as high: a green square on its right half, nothing on its left.
const QByteArray svgDrawing =
    "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" "
    "height=\"50\"><rect x=\"50\" y=\"0\" width=\"50\" height=\"50\" fill=\"#00ff00\"/></svg>\n";

// A blue photograph larger than the picture box.
QByteArray largeJpeg()
{
    QImage image(600, 300, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 255));
    return picture(image, "JPEG");
}

} // namespace

// Qt Test runs each private slot as a test, and a slot named with _data fills the table whose rows
// the slot of the same name then goes through one at a time. The helpers stand outside the slots
// section so that they are not run as tests. Each test that writes files works in a temporary
// folder of its own, so none depends on another's output.
class TestImport : public QObject
{
    Q_OBJECT
    QString m_share = QStringLiteral(ORVANE_SHARE_DIR "/orvane");

    // The closing text and pictures the program needs besides a chapter, from the shipped content.
    void completeFolder(const QString &dir)
    {
        // Each file keeps its relative path from the shipped content. This has to be done before
        // verifyChecked, which looks at the folder as a whole; tests that only look at the
        // imported files can do without it.
        for (const char *file : {"data/ftst.sci", "images/result.bmp", "images/defaut0.bmp", "images/defaut1.bmp",
                                 "images/defaut2.bmp", "images/defaut3.bmp"})
            write(dir + u'/' + QLatin1String(file), bytesOf(m_share + u'/' + QLatin1String(file)));
    }

    // The chapter written in dir: each question's right answer at the key's place, the others in
    // the teacher's order, the absent places "jml"; the stems and solutions as expected.
    void verifyChapter(const QString &dir, const QList<QStringList> &stems, const QList<QStringList> &solutions)
    {
        // The text holds 200 lines: ten for each stem, then ten for each question's choices, of
        // which places 1 to 4 are read here. For question 4 (q = 3) the stem is at 30 to 39 and
        // the choices at 131 to 134, its right one at 132 since key1000[3] is 2.
        const QStringList sci = linesOf(dir + QStringLiteral("/data/1000.sci"));
        QCOMPARE(sci.size(), 200);
        for (int q = 0; q < 10; ++q) {
            const QStringList choices = teacherChoices(q);
            QStringList stem = sci.mid(10 * q, 10);
            // Short stems are filled up to ten lines with blank ones. Only those at the end are
            // dropped, so a blank line between two paragraphs still has to match, and an expected
            // stem must not itself end in a blank line.
            while (!stem.isEmpty() && stem.last().isEmpty())
                stem.removeLast();
            QCOMPARE(stem, stems[q]);
            QStringList shown;
            for (int k = 1; k <= 4; ++k)
                shown << sci[100 + 10 * q + k];
            // A failed QCOMPARE returns from this helper only; the test that called it goes on
            // with its next checks, though it is already counted as failed.
            QCOMPARE(shown[key1000[q] - 1], choices[teacherRight(q)]);
            // With the right answer taken out, the rest must be the wrong choices in the teacher's
            // order once the fillers are gone. Question 2 is given as Faux 2a, Faux 2b, Juste 2,
            // Faux 2d and must be written as Faux 2a, Juste 2, Faux 2b, Faux 2d.
            QStringList others = shown;
            others.removeAt(key1000[q] - 1);
            QCOMPARE(others.count(QStringLiteral("jml")), 4 - choices.size());
            others.removeAll(QStringLiteral("jml"));
            QStringList wrong = choices;
            wrong.removeAt(teacherRight(q));
            QCOMPARE(others, wrong);
        }
        const QStringList cor = linesOf(dir + QStringLiteral("/data/1000.cor"));
        // The solutions file has a heading such as [3] before each question's lines, and nothing
        // at all for a question without a solution. At least one solution is needed here, because
        // an absent file reads as one blank line and would not equal an empty list.
        QStringList expected;
        for (int q = 0; q < 10; ++q) {
            if (!solutions[q].isEmpty())
                expected << QStringLiteral("[%1]").arg(q + 1) << solutions[q];
        }
        QCOMPARE(cor, expected);
    }

    // Asks the separate checking command for its opinion of the folder. The exit code alone is not
    // enough: the message must also name chapter 1000, which proves that the imported chapter was
    // among the things looked at.
    void verifyChecked(const QString &dir)
    {
        const Result check = run(QStringLiteral(ORVANE_CHECK), {dir});
        QVERIFY2(check.status == 0, qPrintable(check.out));
        QVERIFY2(check.out.contains(QStringLiteral("(le dossier vérifié) : les questions du chapitre 1000")),
                 qPrintable(check.out));
    }

    // The picture written for a question, as the program's own reader decodes it.
    static QImage written(const QString &dir, int code)
    {
        // Pictures are numbered by question in steps of ten from the chapter's code: 1000 for the
        // first question, 1010 for the second, 1030 for the fourth.
        return decodeBitmap(bytesOf(QStringLiteral("%1/images/%2.bmp").arg(dir).arg(code)));
    }

  private slots:
    void gift()
    {
        QTemporaryDir tmp;
        const QString dir = tmp.filePath(QStringLiteral("orvane"));
        completeFolder(dir);
        write(tmp.filePath(QStringLiteral("banque/rond.png")), halfTransparentPng());
        // Question 1: a title, the html format, every escape, a picture beside the file, a comment.
        QString gift = QStringLiteral("// Chapitre de gravitation\n$CATEGORY: $course$/Physique\n\n"
                                      "::Échappements::[html]<p>Masse m \\= 2 kg \\{ a \\} \\~ \\# \\: fin</p>"
                                      "<img src=\"rond.png\" alt=\"Un disque rouge\">{\n");
        // The expected stem keeps the escaped characters without their backslashes, and neither
        // the title, the format mark, the tags nor the picture leaves a trace in it.
        QList<QStringList> stems{{"Masse m = 2 kg { a } ~ # : fin"}};
        QList<QStringList> solutions{{"Le corrigé de la question 1"}};
        // Each choice carries its own feedback after a "#". It has no place in the chapter, so
        // verifyChapter, which expects the bare choices, fails if any of it is kept.
        for (int i = 0; i < choiceCounts[0]; ++i)
            gift += (i == teacherRight(0) ? u'=' : u'~') + teacherChoices(0)[i] + QStringLiteral("#un retour\n");
        // Four "#" open the feedback for the whole question, which becomes its solution.
        gift += QStringLiteral("####Le corrigé de la question 1\n}\n\n");
        // A question of another kind, skipped.
        gift += QStringLiteral("::Vrai ou faux:: La Terre tourne. {TRUE}\n\n");
        // The first question is written above, so these are questions 2 to 10. The doubled
        // backslash puts the two characters \n in the file, GIFT's own mark for a line break, and
        // not a real line end; stem and solution must each come out as two lines.
        for (int q = 1; q < 10; ++q) {
            gift += QStringLiteral("// question %1\n::Q%1::Que vaut la grandeur %1 ?\\nSeconde ligne {\n").arg(q + 1);
            for (int i = 0; i < choiceCounts[q]; ++i)
                gift +=
                    QStringLiteral("  %1%2\n").arg(QChar(i == teacherRight(q) ? u'=' : u'~')).arg(teacherChoices(q)[i]);
            gift += QStringLiteral("  ####Première ligne\\nseconde ligne %1\n}\n\n").arg(q + 1);
            stems << QStringList{QStringLiteral("Que vaut la grandeur %1 ?").arg(q + 1),
                                 QStringLiteral("Seconde ligne")};
            solutions << QStringList{QStringLiteral("Première ligne"), QStringLiteral("seconde ligne %1").arg(q + 1)};
        }
        // An eleventh multiple-choice question is not an error: the first ten make the chapter,
        // and this one is only reported by its title.
        gift += QStringLiteral("::En trop:: Une onzième question {=a ~b}\n");
        write(tmp.filePath(QStringLiteral("banque/chapitre.gift")), gift.toUtf8());

        const Result r = run(QStringLiteral(ORVANE_IMPORT),
                             {"--chapitre", "1000", tmp.filePath(QStringLiteral("banque/chapitre.gift")), dir});
        QVERIFY2(r.status == 0, qPrintable(r.out));
        QVERIFY2(r.out.contains(
                     QStringLiteral("chapitre.gift:11: attention : « Vrai ou faux » : question de type vrai-faux")),
                 qPrintable(r.out));
        QVERIFY2(r.out.contains(QStringLiteral("de côté, au-delà des dix premières : « En trop »")), qPrintable(r.out));
        verifyChapter(dir, stems, solutions);
        // The picture's alternative text goes to a text file named like the picture.
        QCOMPARE(linesOf(dir + QStringLiteral("/images/1000.txt")), QStringList{"Un disque rouge"});
        const QImage image = written(dir, 1000);
        // The picture is smaller than the box and keeps its own size. The two points lie one in
        // each half: the transparent one must have become white, the other must still be red.
        QCOMPARE(image.size(), QSize(40, 30));
        QCOMPARE(QColor(image.pixel(5, 15)), QColor(255, 255, 255));
        QCOMPARE(QColor(image.pixel(35, 15)), QColor(255, 0, 0));
        // Question 2 has no picture, so no file may be written in its name.
        QVERIFY(!QFile::exists(dir + QStringLiteral("/images/1010.bmp")));
        verifyChecked(dir);
    }

    void moodle()
    {
        QTemporaryDir tmp;
        const QString dir = tmp.filePath(QStringLiteral("orvane"));
        completeFolder(dir);
        // Moodle writes a category as a question of its own kind. It holds no question, and must
        // not be counted among the ten.
        QString xml =
            QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n"
                           "<question type=\"category\">\n<category><text>$course$/Physique</text></category>\n"
                           "</question>\n");
        QList<QStringList> stems;
        QList<QStringList> solutions;
        const QString png = QString::fromLatin1(halfTransparentPng().toBase64());
        const QString svg = QString::fromLatin1(svgDrawing.toBase64());
        for (int q = 0; q < 10; ++q) {
            // The text goes into a CDATA section, so the XML reader leaves names such as &Eacute;
            // alone and the HTML reader has to decode them. XML itself defines only five such
            // names and would refuse this one.
            QString text = QStringLiteral("<p>Question %1 : &Eacute;nergie E<sub>c</sub> = 10<sup>-3</sup> J,</p>"
                                          "<p>surface 2 m<sup>2</sup>&nbsp;; R = 10 k&Omega;&hellip;</p>")
                               .arg(q + 1);
            QString files;
            if (q == 0) {
                // The link is percent-encoded while the embedded file bears its plain name:
                // "rond%20rouge.png" has to be matched with "rond rouge.png". The &amp; in the
                // alternative text must be decoded too.
                text += QStringLiteral("<p><img src=\"@@PLUGINFILE@@/rond%20rouge.png\" alt=\"Un disque &amp; son "
                                       "ombre\" width=\"40\"></p>");
                files =
                    QStringLiteral("<file name=\"rond rouge.png\" path=\"/\" encoding=\"base64\">%1</file>").arg(png);
            }
            if (q == 1) {
                text += QStringLiteral("<img src=\"@@PLUGINFILE@@/carre.svg\" alt=\"Un carré vert\">");
                files = QStringLiteral("<file name=\"carre.svg\" path=\"/\" encoding=\"base64\">%1</file>").arg(svg);
            }
            // Two paragraphs, a blank line apart as a page shows them.
            stems << QStringList{QStringLiteral("Question %1 : Énergie Ec = 10^-3 J,").arg(q + 1), QString(),
                                 QStringLiteral("surface 2 m² ; R = 10 kilohms…")};
            // The feedback is escaped instead of wrapped in CDATA, the other way to carry HTML in
            // XML, so it is decoded twice: &amp;frac12; becomes &frac12; as XML, then ½ as HTML.
            // The question number is filled in before the text, and the text and files together in
            // one pass, so the %20 inside the text is not taken for a place to fill.
            xml += QStringLiteral("<question type=\"multichoice\">\n<name><text>Q%1</text></name>\n"
                                  "<questiontext format=\"html\"><text><![CDATA[%2]]></text>%3</questiontext>\n"
                                  "<generalfeedback format=\"html\"><text>&lt;p&gt;E&lt;sub&gt;c&lt;/sub&gt; = "
                                  "&amp;frac12;.m.v&lt;sup&gt;2&lt;/sup&gt;&lt;/p&gt;</text></generalfeedback>\n"
                                  "<single>true</single>\n")
                       .arg(q + 1)
                       .arg(text, files);
            // The right choice is told by its fraction of 100, the others having 0. The feedback
            // of each answer must not reach the chapter.
            for (int i = 0; i < choiceCounts[q]; ++i)
                xml += QStringLiteral("<answer fraction=\"%1\" format=\"html\"><text>%2</text><feedback "
                                      "format=\"html\"><text>Retour</text></feedback></answer>\n")
                           .arg(i == teacherRight(q) ? "100" : "0", teacherChoices(q)[i]);
            xml += QStringLiteral("</question>\n");
            solutions << QStringList{QStringLiteral("Ec = ½.m.v²")};
            // A short-answer question is put between the fifth and the sixth. If it took a place,
            // each question after it would be compared with the wrong stem.
            if (q == 4)
                xml += QStringLiteral("<question type=\"shortanswer\">\n<name><text>Courte</text></name>\n"
                                      "<questiontext format=\"html\"><text>Un mot ?</text></questiontext>\n"
                                      "<answer fraction=\"100\"><text>mot</text></answer>\n</question>\n");
        }
        xml += QStringLiteral("</quiz>\n");
        write(tmp.filePath(QStringLiteral("export.xml")), xml.toUtf8());

        const Result r =
            run(QStringLiteral(ORVANE_IMPORT), {"--chapitre", "1000", tmp.filePath(QStringLiteral("export.xml")), dir});
        QVERIFY2(r.status == 0, qPrintable(r.out));
        QVERIFY2(r.out.contains(QStringLiteral("« Courte » : question de type shortanswer")), qPrintable(r.out));
        QVERIFY2(r.out.contains(QStringLiteral("« kΩ » écrit « kilohms »")), qPrintable(r.out));
        verifyChapter(dir, stems, solutions);
        QCOMPARE(linesOf(dir + QStringLiteral("/images/1000.txt")), QStringList{"Un disque & son ombre"});
        QCOMPARE(linesOf(dir + QStringLiteral("/images/1010.txt")), QStringList{"Un carré vert"});
        const QImage round = written(dir, 1000);
        QCOMPARE(round.size(), QSize(40, 30));
        QCOMPARE(QColor(round.pixel(5, 15)), QColor(255, 255, 255));
        QCOMPARE(QColor(round.pixel(35, 15)), QColor(255, 0, 0));
        // The drawing fills the box's width, keeping its proportions, over the box's white.
        const QImage square = written(dir, 1010);
        // A drawing of 100 x 50 is enlarged to the box's width of 217, which makes its height
        // 108.5; the check allows for rounding either way. The points at 20 and 190 fall on either
        // side of the middle, one on the empty half and one on the green square.
        QCOMPARE(square.width(), 217);
        QVERIFY2(qAbs(square.height() - 108) <= 1, qPrintable(QString::number(square.height())));
        QCOMPARE(QColor(square.pixel(20, 50)), QColor(255, 255, 255));
        QCOMPARE(QColor(square.pixel(190, 50)), QColor(0, 255, 0));
        verifyChecked(dir);
    }

    void spreadsheet()
    {
        QTemporaryDir tmp;
        const QString dir = tmp.filePath(QStringLiteral("orvane"));
        completeFolder(dir);
        write(tmp.filePath(QStringLiteral("photo.jpg")), largeJpeg());
        // Windows-1252, ";" apart, a quoted field holding the separator, quotes and a line break.
        QByteArray csv = "Question;A;B;C;D;R\xe9ponse;Image;Description;Corrig\xe9\r\n";
        QList<QStringList> stems;
        QList<QStringList> solutions;
        for (int q = 0; q < 10; ++q) {
            // Inside a quoted field a doubled quote stands for one, the semicolon is plain text
            // and the line break starts a second line of the stem.
            csv += "\"Premi\xe8re ligne ; \"\"cit\xe9\"\" " + QByteArray::number(q + 1) + "\r\nseconde ligne\";";
            const QStringList choices = teacherChoices(q);
            // The four choice columns are there on each row, empty where the question has fewer
            // choices, so that the later columns stay under their headings. Question 3 gives "Faux
            // 3a;Juste 3;;;" and must end up with two "jml".
            for (int i = 0; i < 4; ++i)
                csv += (i < choices.size() ? choices[i].toLatin1() : QByteArray()) + ";";
            // The answer is the letter of its column, so place 3 of question 7 is written D.
            csv += QByteArray(1, char('A' + teacherRight(q))) + ";";
            // Both branches fill exactly two columns, the picture and its description.
            csv += q == 0 ? "photo.jpg;Un ciel bleu;" : ";;";
            csv += "\"Calcul " + QByteArray::number(q + 1) + "\r\nR\xe9sultat\"\r\n";
            stems << QStringList{QStringLiteral("Première ligne ; \"cité\" %1").arg(q + 1),
                                 QStringLiteral("seconde ligne")};
            solutions << QStringList{QStringLiteral("Calcul %1").arg(q + 1), QStringLiteral("Résultat")};
        }
        write(tmp.filePath(QStringLiteral("tableur.csv")), csv);

        const Result r = run(QStringLiteral(ORVANE_IMPORT),
                             {"--chapitre", "1000", tmp.filePath(QStringLiteral("tableur.csv")), dir});
        QVERIFY2(r.status == 0, qPrintable(r.out));
        verifyChapter(dir, stems, solutions);
        QCOMPARE(linesOf(dir + QStringLiteral("/images/1000.txt")), QStringList{"Un ciel bleu"});
        const QImage photo = written(dir, 1000);
        QCOMPARE(photo.width(), 217);
        QVERIFY2(qAbs(photo.height() - 108) <= 1, qPrintable(QString::number(photo.height())));
        // JPEG does not keep colours exactly, so the blue is checked within a margin where the PNG
        // tests compare exact values.
        QVERIFY(qBlue(photo.pixel(100, 50)) > 240 && qRed(photo.pixel(100, 50)) < 15);
        verifyChecked(dir);
    }

    // An import replaces the one before it whole: a picture the new file no longer has goes.
    void importAgain()
    {
        QTemporaryDir tmp;
        const QString dir = tmp.filePath(QStringLiteral("orvane"));
        write(tmp.filePath(QStringLiteral("rond.png")), halfTransparentPng());
        // Writes the same ten questions over the same file each time, the fourth with or without a
        // picture, and imports them into the same folder. The picture stays beside the file
        // throughout, so only the text decides whether it is written. The target folder does not
        // exist before the first call, so the import has to create it.
        const auto gift = [&](bool withPicture) {
            QString text;
            for (int q = 0; q < 10; ++q)
                text += QStringLiteral("Question %1 %2{=oui ~non}\n\n")
                            .arg(q + 1)
                            .arg(withPicture && q == 3 ? QStringLiteral("<img src=\"rond.png\" alt=\"Un rond\">")
                                                       : QString());
            write(tmp.filePath(QStringLiteral("q.gift")), text.toUtf8());
            return run(QStringLiteral(ORVANE_IMPORT),
                       {"--chapitre", "1000", tmp.filePath(QStringLiteral("q.gift")), dir});
        };
        QCOMPARE(gift(true).status, 0);
        QVERIFY(QFile::exists(dir + QStringLiteral("/images/1030.bmp")));
        QVERIFY(QFile::exists(dir + QStringLiteral("/images/1030.txt")));
        QCOMPARE(gift(false).status, 0);
        QVERIFY(!QFile::exists(dir + QStringLiteral("/images/1030.bmp")));
        QVERIFY(!QFile::exists(dir + QStringLiteral("/images/1030.txt")));
        // Nothing is left beside the chapter, and no solutions file where the file gives none.
        QCOMPARE(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{"data", "images"}));
        // The questions have no feedback, so there must be no 1000.cor, not even an empty one.
        QCOMPARE(QDir(dir + QStringLiteral("/data")).entryList(QDir::Files), QStringList{"1000.sci"});
    }

    void refusal_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message"); // what the output holds

        // Ten good GIFT questions, after which a row adds its own.
        QByteArray ten;
        for (int q = 0; q < 10; ++q)
            ten += "Question " + QByteArray::number(q + 1) + " {=oui ~non}\n\n";
        QTest::newRow("XML not well-formed")
            << "bad.xml"
            << QByteArray("<?xml version=\"1.0\"?>\n<quiz>\n<question type=\"multichoice\">\n<name><text>a</name>\n"
                          "</question>\n</quiz>\n")
            << "bad.xml:4: XML mal formé";
        QTest::newRow("XML not a quiz") << "bad.xml" << QByteArray("<?xml version=\"1.0\"?>\n<html></html>\n")
                                        << "bad.xml:2: ce n'est pas un export Moodle";
        // The link points into the export but no file element goes with it. The message names the
        // line of the questiontext element, the third.
        QTest::newRow("XML picture not embedded")
            << "bad.xml"
            << QByteArray(
                   "<quiz>\n<question type=\"multichoice\">\n<questiontext format=\"html\">\n<text><![CDATA[<img "
                   "src=\"@@PLUGINFILE@@/x.png\">]]></text>\n</questiontext>\n</question>\n</quiz>\n")
            << "bad.xml:3: question 1 : l'image « @@PLUGINFILE@@/x.png » n'est pas dans le fichier";
        QTest::newRow("XML picture not base64")
            << "bad.xml"
            << QByteArray(
                   "<quiz>\n<question type=\"multichoice\">\n<questiontext format=\"html\">\n<text>t</text>\n"
                   "<file name=\"x.png\" encoding=\"base64\">*%*</file>\n</questiontext>\n</question>\n</quiz>\n")
            << "bad.xml:5: fichier « x.png » : ce n'est pas du base64";
        QTest::newRow("GIFT brace not closed") << "q.gift" << ten + "::Ouverte:: Que vaut x ?\n{\n=1\n~2\n"
                                               << "q.gift:22: « Ouverte » : accolade ouvrante « { » jamais fermée";
        QTest::newRow("GIFT brace closed without opening") << "q.gift" << ten + "Que vaut x } ? {=1 ~2}\n"
                                                           << "q.gift:21: question 11 : accolade fermante";
        QTest::newRow("GIFT title not closed")
            << "q.gift"
            << "::Titre Que vaut x ? {=1 ~2}\n\n" + ten << "q.gift:1: titre ouvert par « :: » et jamais fermé";
        QTest::newRow("CSV quote not closed")
            << "t.csv" << QByteArray("question;A;B;réponse\nQ1;x;y;A\n\"Q2 ouverte;x;y;A\nQ3;x;y;A\n")
            << "t.csv:3: guillemet ouvrant jamais fermé";
        QTest::newRow("CSV quote in a field")
            << "t.csv" << QByteArray("question,A,B,réponse\nQ1 \"cité\",x,y,A\n") << "t.csv:2: guillemet dans un champ";
        QTest::newRow("CSV text after a quote") << "t.csv" << QByteArray("question,A,B,réponse\n\"Q1\" suite,x,y,A\n")
                                                << "t.csv:2: texte après le guillemet fermant";
        // Without a heading there is no telling which column holds what, so the first row is
        // refused instead of being read as a question.
        QTest::newRow("CSV without a header") << "t.csv" << QByteArray("Q1;x;y;A\n") << "t.csv:1: pas d'en-tête";
        QTest::newRow("CSV answer of no column")
            << "t.csv" << QByteArray("question;A;B;réponse\nQ1;x;y;E\n") << "t.csv:2: ligne 2 : réponse « E »";
        // Cutting before "Question 10" leaves nine good questions, one short of a chapter.
        QTest::newRow("fewer than ten") << "q.gift" << ten.left(ten.indexOf("Question 10"))
                                        << "q.gift: 9 questions à choix multiple, il en faut dix";
        // The message gives both numberings: the question's place in the chapter with its code,
        // and its name or number in the teacher's file.
        QTest::newRow("five choices")
            << "q.gift"
            << "Cinq {=a ~b ~c ~d ~e}\n\n" + ten
            << "q.gift:1: question 1 (1000), question 1 : 5 choix, Orvane en montre au plus quatre";
        QTest::newRow("two right answers")
            << "q.gift" << ten.replace("Question 3 {=oui ~non}", "Question 3 {=oui =si ~non}")
            << "q.gift:5: question 3 (1020), question 3 : 2 bonnes réponses";
        QTest::newRow("no right answer") << "t.csv"
                                         << QByteArray("question;A;B;réponse\n") + QByteArray("Q;x;y;\n").repeated(10)
                                         << "t.csv:2: question 1 (1000), ligne 2 : aucune bonne réponse";
        QTest::newRow("choice too wide")
            << "q.gift"
            << "Large {=une réponse bien trop longue pour sa place sous la question ~b ~c}\n\n" + ten
            << "q.gift:1: question 1 (1000), question 1 : choix « une réponse bien trop longue pour sa place sous la "
               "question » : ";
        // Sixty repetitions of 19 characters, well over a thousand in all, cannot fit the ten
        // lines that a stem has.
        QTest::newRow("text too long") << "q.gift"
                                       << "Longue" + QByteArray(" et encore des mots").repeated(60) + " {=a ~b}\n\n" +
                                              ten
                                       << "q.gift:1: question 1 (1000), question 1 : l'énoncé prend";
        // The rows on pictures depend on the files that refusal() writes: casse.png has a PNG
        // signature followed by rubbish, texte.png is plain text, and absente.png is never made.
        QTest::newRow("picture that does not decode")
            << "q.gift"
            << "Image <img src=\"casse.png\" alt=\"rien\"> {=a ~b}\n\n" + ten
            << "q.gift:1: question 1 (1000), question 1 : image « casse.png » : image PNG qui ne se décode pas";
        QTest::newRow("picture missing")
            << "q.gift"
            << "Image <img src=\"absente.png\"> {=a ~b}\n\n" + ten
            << "q.gift:1: question 1 (1000), question 1 : image « absente.png » : le fichier";
        // The name ends in .png but the bytes are text: the kind must be told from the content,
        // not from the name.
        QTest::newRow("picture of no kind") << "q.gift"
                                            << "Image <img src=\"texte.png\"> {=a ~b}\n\n" + ten
                                            << "ce n'est ni une image PNG, JPEG, GIF, BMP ni un dessin SVG";
        // An empty array is the sign for refusal() to make a file of 2 GB in place of writing
        // bytes. A row that really wants an empty file would need another sign.
        QTest::newRow("file of 2 GB") << "grand.gift" << QByteArray()
                                      << "grand.gift: le fichier fait 2147483648 octets, l'import en lit au plus 64 Mo";
    }

    void refusal()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QTemporaryDir tmp;
        const QString dir = tmp.filePath(QStringLiteral("orvane"));
        // An earlier chapter stays as it was.
        write(dir + QStringLiteral("/data/1000.sci"), "avant\r\n");
        write(tmp.filePath(QStringLiteral("casse.png")), QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(100, 'x'));
        write(tmp.filePath(QStringLiteral("texte.png")), "du texte, pas une image");
        if (bytes.isEmpty()) {
            QFile big(tmp.filePath(file));
            // The file is only given its length, with no data written to it. The size, 2147483648,
            // is one more than a signed 32-bit integer can hold, so the shift has to be done in 64
            // bits.
            QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(qint64(2) << 30));
        } else {
            write(tmp.filePath(file), bytes);
        }
        // The command inherits the current folder, so the file can be given by its bare name and
        // the messages begin with "q.gift:" and not with a temporary path. Pictures named in the
        // questions are found there too.
        QDir::setCurrent(tmp.path());
        const Result r = run(QStringLiteral(ORVANE_IMPORT), {"--chapitre", "1000", file, dir});
        // Status 1 says that the content was refused; a command wrongly called ends with 2, as
        // badUse() checks.
        QCOMPARE(r.status, 1);
        QVERIFY2(r.out.contains(message), qPrintable(r.out));
        QVERIFY2(r.out.contains(QStringLiteral("refusé, rien n'est écrit")), qPrintable(r.out));
        QStringList entries;
        // Hidden entries and subfolders are listed as well, so a temporary file or folder left
        // behind by a refused import is noticed, not just a changed chapter.
        for (QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
             it.hasNext();)
            entries << QDir(dir).relativeFilePath(it.next());
        const QStringList before{"data", "data/1000.sci"};
        QCOMPARE(entries, before);
        QCOMPARE(bytesOf(dir + QStringLiteral("/data/1000.sci")), QByteArray("avant\r\n"));
    }

    void badUse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("nothing") << QStringList{};
        QTest::newRow("no --chapitre") << QStringList{"1000", "q.gift", "out"};
        // 1050 is the code of a question inside chapter 1000, the sixth, and not that of a
        // chapter.
        QTest::newRow("not a chapter's code") << QStringList{"--chapitre", "1050", "q.gift", "out"};
        QTest::newRow("no such subject") << QStringList{"--chapitre", "5000", "q.gift", "out"};
        QTest::newRow("no such file") << QStringList{"--chapitre", "1000", "absent.gift", "out"};
        // The file to import is given again as the target folder: it exists, but cannot be a
        // folder.
        QTest::newRow("folder is a file") << QStringList{"--chapitre", "1000", "q.gift", "q.gift"};
    }

    void badUse()
    {
        QFETCH(QStringList, arguments);
        QTemporaryDir tmp;
        // A single question is too few for a chapter, so reading it would end in a refusal with
        // status 1. Getting 2 shows that the arguments were judged before the content.
        write(tmp.filePath(QStringLiteral("q.gift")), "Q {=a ~b}\n");
        QDir::setCurrent(tmp.path());
        QCOMPARE(run(QStringLiteral(ORVANE_IMPORT), arguments).status, 2);
        QVERIFY(!QFile::exists(tmp.filePath(QStringLiteral("out"))));
    }

    void helpAndVersion()
    {
        const Result help = run(QStringLiteral(ORVANE_IMPORT), {"--help"});
        QCOMPARE(help.status, 0);
        // Standard output comes first in the joined text, so the usage line must be the very first
        // thing printed there, or on standard error if standard output stays empty.
        QVERIFY(help.out.startsWith(QStringLiteral("usage : orvane-import --chapitre CODE FICHIER DOSSIER")));
        const Result version = run(QStringLiteral(ORVANE_IMPORT), {"--version"});
        QCOMPARE(version.status, 0);
        // Only the major number is fixed, so that a smaller change of version does not break the
        // test.
        QVERIFY(version.out.startsWith(QStringLiteral("orvane-import 1.")));
    }

    void plain_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QStringList>("lines");
        // Paragraphs are set apart by a blank line, closed or not, and also after a division. A
        // line break only ends the line, so it takes two in a row to give a blank one, and list
        // items follow each other without any.
        QTest::newRow("paragraphs") << "<p>un</p><p>deux</p>" << QStringList{"un", "", "deux"};
        QTest::newRow("paragraphs without their end") << "<p>un<p>deux" << QStringList{"un", "", "deux"};
        QTest::newRow("a paragraph after a division") << "<div>un</div><p>deux</p>" << QStringList{"un", "", "deux"};
        QTest::newRow("line breaks") << "un<br>deux<br/><br />trois" << QStringList{"un", "deux", "", "trois"};
        QTest::newRow("spaces run together") << "  un \n\t deux  " << QStringList{"un deux"};
        // Decoding is done once: &amp;amp; gives the text &amp; and not a bare ampersand, and the
        // decoded <b> is text, not a tag to drop.
        QTest::newRow("entities") << "&eacute;t&eacute; &lt;b&gt; &amp;amp; &#233;&#xE9; &euro;"
                                  << QStringList{"été <b> &amp; éé €"};
        QTest::newRow("unknown entity kept") << "a &zzz; b" << QStringList{"a &zzz; b"};
        QTest::newRow("power of ten") << "10<sup>-3</sup> J" << QStringList{"10^-3 J"};
        QTest::newRow("square unit") << "m<sup>2</sup> et cm<sup>3</sup>" << QStringList{"m² et cm³"};
        // After a letter, a raised 2 becomes the sign ², as in m²; after a digit it is written ^2,
        // as a power.
        QTest::newRow("square after a digit") << "x = 2<sup>2</sup>" << QStringList{"x = 2^2"};
        QTest::newRow("index") << "H<sub>2</sub>O et E<sub>c</sub>" << QStringList{"H2O et Ec"};
        QTest::newRow("tags dropped") << "<b>gras</b> <span style=\"x\">et</span> <i>italique</i>"
                                      << QStringList{"gras et italique"};
        QTest::newRow("comment and script") << "a<!-- <p>non</p> -->b<script>x()</script>c" << QStringList{"abc"};
        QTest::newRow("a lone less-than") << "a < b et c<d" << QStringList{"a < b et c<d"};
        QTest::newRow("list items") << "<ul><li>un</li><li>deux</li></ul>" << QStringList{"un", "deux"};
        // The first paragraph holds only a no-break space, which counts as blank, so the text
        // starts at "un".
        QTest::newRow("blank ends dropped") << "<p>&nbsp;</p><p>un</p><br>" << QStringList{"un"};
    }

    // Calls the reader directly, without the command, so a failure here points at the conversion
    // of HTML and not at the import around it.
    void plain()
    {
        QFETCH(QString, html);
        QFETCH(QStringList, lines);
        QCOMPARE(importer::plainText(html, importer::TextFormat::Html).lines, lines);
    }

    void notation_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        // These characters all exist in Windows-1252 and must pass untouched; the row is also the
        // one where notation() expects no replacement to be reported.
        QTest::newRow("code page kept") << "é à œ € ² µ × ½"
                                        << "é à œ € ² µ × ½";
        QTest::newRow("ohms") << "R = 47 Ω"
                              << "R = 47 ohms";
        QTest::newRow("ohms next to the number") << "R = 47Ω"
                                                 << "R = 47 ohms";
        QTest::newRow("kilohms") << "R = 10 kΩ"
                                 << "R = 10 kilohms";
        // The name of a letter is set apart from a letter that follows, "Delta t", but not from a
        // sign, "lambda/2". The Greek mu of a unit becomes the micro sign, which the code page
        // has.
        QTest::newRow("Greek letters") << "α = λ/2, Δt et μs"
                                       << "alpha = lambda/2, Delta t et µs";
        QTest::newRow("a letter's name apart") << "sinα"
                                               << "sin alpha";
        // Parentheses are added around a bare number and not doubled where the text already has
        // them.
        QTest::newRow("square root") << "√2 et √(LC)"
                                     << "racine(2) et racine(LC)";
        QTest::newRow("raised minus three") << "10⁻³ m"
                                            << "10^-3 m";
        // The code page has a raised 2 but no raised 4. The run has to be written as a whole, ^24,
        // where keeping the first sign would give a mixture of the two notations.
        QTest::newRow("raised after a square") << "10²⁴ kg"
                                               << "10^24 kg";
        QTest::newRow("lowered digits") << "H₂O"
                                        << "H2O";
        QTest::newRow("comparisons and arrows") << "a ≤ b ≥ c → d"
                                                << "a <= b >= c -> d";
        QTest::newRow("minus sign") << "−5 °C"
                                    << "-5 °C";
        // Only the letter that the code page lacks loses its accent: ř becomes r while á stays.
        QTest::newRow("accent the code page lacks") << "Dvořák"
                                                    << "Dvorák";
        QTest::newRow("nothing like it") << "a ☺ b"
                                         << "a ? b";
    }

    void notation()
    {
        QFETCH(QString, text);
        QFETCH(QString, written);
        QList<importer::Replacement> replaced;
        QCOMPARE(importer::bankNotation(text, replaced), written);
        // A replacement must be reported exactly when the text has changed, since the teacher is
        // told of it, as the moodle() test checks for kilohms.
        QCOMPARE(replaced.isEmpty(), text == written);
    }
};

// The guiless main creates no graphical application, so the tests themselves need no screen;
// QImage works without one.
QTEST_GUILESS_MAIN(TestImport)
#include "tst_import.moc"
