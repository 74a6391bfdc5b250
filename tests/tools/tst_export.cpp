// Tests of orvane-export: a small chapter written as Moodle XML and GIFT and read back by the
// formats' own rules (the right answers, texts, picture, description and worked solution), each
// refused chapter named, and the command over the shipped content.
#include "chapterexport.h"
#include "content/answerkey.h"
#include "content/loadfailure.h"
#include "content/textfile.h"
#include "contentfixture.h"

#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// The key of test 1000, fixed by the program: question q's right choice is key[q].
constexpr int key[] = {1, 2, 1, 2, 3, 2, 2, 1, 2, 3};

// Chapter 1000 as a teacher writes it, by the file's own numbers: question q's text at lines 10q
// to 10q + 9 (two paragraphs), its choice k at line 100 + 10q + k.
QStringList chapterLines()
{
    QStringList lines(200);
    for (int q = 0; q < 10; ++q) {
        lines[10 * q] = QStringLiteral("Question %1, première ligne").arg(q + 1);
        lines[10 * q + 1] = QStringLiteral("avec 10^-3 m & <b> en texte");
        lines[10 * q + 3] = QStringLiteral("Second paragraphe.");
        for (int k = 1; k <= 4; ++k)
            lines[100 + 10 * q + k] = QStringLiteral("Choix %1 de la question %2").arg(k).arg(q + 1);
    }
    lines[102] = QStringLiteral("a = b ~ c # d {e} f:g \\ h"); // question 1's choice 2, a wrong one
    lines[114] = QStringLiteral("jml");                       // question 2 has three choices
    lines[121] = QStringLiteral("R&&D");                      // question 3's choice 1, its right one
    return lines;
}

// The choices a pupil sees of question q of that chapter, as its buttons show them.
QStringList shownChoices(int q)
{
    QStringList out;
    for (int k = 1; k <= 4; ++k)
        out << QStringLiteral("Choix %1 de la question %2").arg(k).arg(q + 1);
    if (q == 0)
        out[1] = QStringLiteral("a = b ~ c # d {e} f:g \\ h");
    if (q == 1)
        out.removeLast();
    if (q == 2)
        out[0] = QStringLiteral("R&D");
    return out;
}

const QString questionText =
    QStringLiteral("Question %1, première ligne\navec 10^-3 m & <b> en texte\n\nSecond paragraphe.");

// A picture of six colours, question 1's, and its description.
QImage picture()
{
    QImage image(3, 2, QImage::Format_RGB32);
    const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255),
                            qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(255, 255, 0)};
    for (int i = 0; i < 6; ++i)
        image.setPixel(i % 3, i / 3, colours[i]);
    return image;
}

QByteArray bmp(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// The worked solutions of questions 1 and 3.
const QByteArray solutions = "[1]\r\nF = m.a\r\n\r\nDonc 2,0.10^3 N.\r\n[3]\r\nLigne 3\r\n";

void writeChapter(const ContentFixture &content)
{
    content.write(QStringLiteral("data/1000.sci"), encodeWindows1252(chapterLines().join(QStringLiteral("\r\n"))));
    content.write(QStringLiteral("data/1000.cor"), solutions);
    content.write(QStringLiteral("images/1000.bmp"), bmp(picture()));
    content.write(QStringLiteral("images/1000.txt"), "Sch\xe9ma : un carr\xe9 bleu.\r\n");
}

// HTML of the exporter's kind made plain again: paragraphs apart by a blank line, <br> a line end,
// <sup>x</sup> the bank's ^x, entities decoded.
QString plain(QString html)
{
    html.replace(QRegularExpression(QStringLiteral("<sup>(.*?)</sup>")), QStringLiteral("^\\1"));
    html.replace(QStringLiteral("</p><p>"), QStringLiteral("\n\n")).replace(QStringLiteral("<br>"), QStringLiteral("\n"));
    html.remove(QStringLiteral("<p>")).remove(QStringLiteral("</p>"));
    return html.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&#37;"), QStringLiteral("%"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// A question's text and its picture, taken apart: the <img>'s paragraph is the last.
struct Stem {
    QString text; // plain
    QString source;
    QString alt;
};

Stem stemOf(const QString &html)
{
    static const QRegularExpression img(QStringLiteral(R"re(<p><img src="([^"]*)" alt="([^"]*)"[^>]*></p>$)re"));
    const QRegularExpressionMatch m = img.match(html);
    if (!m.hasMatch())
        return {plain(html), {}, {}};
    return {plain(html.left(m.capturedStart())), m.captured(1), plain(m.captured(2))};
}

// One multiple-choice question of a Moodle XML file, as Moodle's import reads it.
struct MoodleQuestion {
    QString name;
    QString text;
    QString fileName, fileEncoding, fileData;
    QString feedback;
    QString single;
    QList<std::pair<QString, QString>> answers; // fraction, text
};

// The multiple-choice questions of a Moodle XML file and its categories; error set when it is not
// well-formed or not a <quiz>.
QList<MoodleQuestion> readMoodle(const QByteArray &xml, QStringList *categories, QString *error)
{
    QList<MoodleQuestion> out;
    QXmlStreamReader r(xml);
    QStringList path;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            path << r.name().toString();
            if (path == QStringList{"quiz", "question"} && r.attributes().value("type") == QLatin1String("multichoice"))
                out.append(MoodleQuestion{});
            if (path == QStringList{"quiz", "question", "questiontext", "file"}) {
                out.last().fileName = r.attributes().value("name").toString();
                out.last().fileEncoding = r.attributes().value("encoding").toString();
            }
            if (path == QStringList{"quiz", "question", "answer"})
                out.last().answers.append({r.attributes().value("fraction").toString(), QString()});
        } else if (r.isEndElement()) {
            path.removeLast();
        } else if (r.isCharacters() && !r.isWhitespace()) {
            const QString t = r.text().toString();
            const QString where = path.mid(2).join(u'/');
            if (where == QLatin1String("category/text"))
                *categories << t;
            else if (where == QLatin1String("name/text"))
                out.last().name += t;
            else if (where == QLatin1String("questiontext/text"))
                out.last().text += t;
            else if (where == QLatin1String("questiontext/file"))
                out.last().fileData += t;
            else if (where == QLatin1String("generalfeedback/text"))
                out.last().feedback += t;
            else if (where == QLatin1String("single"))
                out.last().single = t;
            else if (where == QLatin1String("answer/text"))
                out.last().answers.last().second += t;
        }
    }
    if (r.hasError())
        *error = r.errorString();
    return out;
}

// One question of a GIFT file, read by GIFT's rules: "::name::", the [html] text up to "{", each
// answer "=" (right) or "~", "####" the general feedback, "}"; escapes undone.
struct GiftQuestion {
    QString name;
    QString text;
    QStringList right, wrong;
    QString feedback;
    QStringList rawLines; // the answers' lines as written
};

QString ungift(const QString &s)
{
    QString out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == u'\\' && i + 1 < s.size()) {
            ++i;
            out += s[i] == u'n' ? QChar(u'\n') : s[i];
        } else {
            out += s[i];
        }
    }
    return out;
}

QList<GiftQuestion> readGift(const QString &gift, QStringList *categories)
{
    QList<GiftQuestion> out;
    for (const QString &block : gift.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts)) {
        QStringList lines = block.split(u'\n', Qt::SkipEmptyParts);
        lines.erase(std::remove_if(lines.begin(), lines.end(), [](const QString &l) { return l.startsWith(QLatin1String("//")); }),
                    lines.end());
        if (lines.value(0).startsWith(QLatin1String("$CATEGORY:"))) {
            *categories << lines[0].mid(10).trimmed();
            continue;
        }
        if (lines.size() < 3 || !lines.first().startsWith(QLatin1String("::")) || !lines.first().endsWith(u'{') ||
            lines.last() != QLatin1String("}"))
            return {};
        GiftQuestion q;
        const QString head = lines.first().mid(2).chopped(1);
        const qsizetype end = head.indexOf(QLatin1String("::"));
        q.name = ungift(head.left(end));
        q.text = head.mid(end + 2);
        if (!q.text.startsWith(QLatin1String("[html]")))
            return {};
        q.text = ungift(q.text.mid(6));
        for (const QString &line : lines.mid(1, lines.size() - 2)) {
            q.rawLines << line;
            if (line.startsWith(QLatin1String("####")))
                q.feedback = ungift(line.mid(4));
            else if (line.startsWith(u'='))
                q.right << ungift(line.mid(1));
            else if (line.startsWith(u'~'))
                q.wrong << ungift(line.mid(1));
        }
        out << q;
    }
    return out;
}

// The picture a base64 text holds, as PNG.
QImage decoded(const QString &base64)
{
    return QImage::fromData(QByteArray::fromBase64(base64.toLatin1()), "PNG").convertToFormat(QImage::Format_RGB32);
}

// What a run of orvane-export gave.
struct Run {
    int status;
    QByteArray out;
    QString err;
};

Run runExport(const QStringList &arguments, const QString &home)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), home);
    env.insert(QStringLiteral("XDG_DATA_DIRS"), home + QStringLiteral("/none"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(ORVANE_EXPORT), arguments);
    const bool ended = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit;
    return {ended ? p.exitCode() : -1, p.readAllStandardOutput(), QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

class TestExport : public QObject
{
    Q_OBJECT
  private slots:
    // Moodle XML, read as Moodle reads it: a category for the chapter, ten single-answer questions,
    // each with its two paragraphs, its shown choices with the key's one at fraction 100 and the
    // others at 0, question 1's picture embedded and named in its text with its description as
    // alt, and the worked solutions as general feedback.
    void moodle()
    {
        ContentFixture content;
        writeChapter(content);
        QStringList categories;
        QString error;
        const QByteArray xml = chapterexport::moodleXml({chapterexport::read(1000)});
        const QList<MoodleQuestion> questions = readMoodle(xml, &categories, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>"));
        QCOMPARE(categories, QStringList{"$course$/top/Orvane/Physique/1000 Gravitation, Satellites, Chute libre"});
        QCOMPARE(questions.size(), 10);
        for (int q = 0; q < 10; ++q) {
            const MoodleQuestion &m = questions[q];
            QCOMPARE(m.name, QStringLiteral("Orvane 1000, question %1 (%2)").arg(q + 1).arg(1000 + 10 * q));
            QCOMPARE(m.single, QStringLiteral("true"));
            const Stem stem = stemOf(m.text);
            QCOMPARE(stem.text, questionText.arg(q + 1));
            QVERIFY2(m.text.contains(QLatin1String("10<sup>-3</sup> m &amp; &lt;b&gt;")), qPrintable(m.text));
            QStringList right, all;
            for (const auto &[fraction, text] : m.answers) {
                all << plain(text);
                if (fraction == QLatin1String("100"))
                    right << plain(text);
                else
                    QCOMPARE(fraction, QStringLiteral("0"));
            }
            QCOMPARE(all, shownChoices(q));
            const QString keyChoice = chapterLines()[100 + 10 * q + key[q]].replace(QStringLiteral("&&"), QStringLiteral("&"));
            QCOMPARE(right, QStringList{keyChoice});
            QCOMPARE(*rightChoice(qint16(1000 + 10 * q)), key[q]);
            if (q == 0) {
                QCOMPARE(stem.source, QStringLiteral("@@PLUGINFILE@@/1000.png"));
                QCOMPARE(stem.alt, QStringLiteral("Schéma : un carré bleu."));
                QCOMPARE(m.fileName, QStringLiteral("1000.png"));
                QCOMPARE(m.fileEncoding, QStringLiteral("base64"));
                QCOMPARE(decoded(m.fileData), picture());
            } else {
                QVERIFY(stem.source.isEmpty() && m.fileName.isEmpty());
            }
            const QString feedback = q == 0 ? QStringLiteral("F = m.a\n\nDonc 2,0.10^3 N.")
                                     : q == 2 ? QStringLiteral("Ligne 3")
                                              : QString();
            QCOMPARE(plain(m.feedback), feedback);
        }
    }

    // GIFT, read by GIFT's rules: the same questions, "=" before the key's choice alone, the
    // picture as a data: URL, the solution after "####", and ~ = # { } : \ escaped.
    void gift()
    {
        ContentFixture content;
        writeChapter(content);
        QStringList categories;
        const QString text = QString::fromUtf8(chapterexport::gift({chapterexport::read(1000)}));
        const QList<GiftQuestion> questions = readGift(text, &categories);
        QCOMPARE(categories, QStringList{"$course$/top/Orvane/Physique/1000 Gravitation, Satellites, Chute libre"});
        QCOMPARE(questions.size(), 10);
        for (int q = 0; q < 10; ++q) {
            const GiftQuestion &g = questions[q];
            QCOMPARE(g.name, QStringLiteral("Orvane 1000, question %1 (%2)").arg(q + 1).arg(1000 + 10 * q));
            const Stem stem = stemOf(g.text);
            QCOMPARE(stem.text, questionText.arg(q + 1));
            QStringList right, wrong;
            for (const QString &a : g.right)
                right << plain(a);
            for (const QString &a : g.wrong)
                wrong << plain(a);
            QStringList choices = shownChoices(q);
            const QString keyChoice = choices.takeAt(key[q] - 1);
            QCOMPARE(right, QStringList{keyChoice});
            QCOMPARE(wrong, choices);
            if (q == 0) {
                QVERIFY(stem.source.startsWith(QLatin1String("data:image/png;base64,")));
                QCOMPARE(decoded(stem.source.mid(22)), picture());
                QCOMPARE(stem.alt, QStringLiteral("Schéma : un carré bleu."));
                // Each reserved character of the choice escaped, as it is written.
                QCOMPARE(g.rawLines[1], QStringLiteral("~a \\= b \\~ c \\# d \\{e\\} f\\:g \\\\ h"));
            }
            QCOMPARE(plain(g.feedback), q == 0   ? QStringLiteral("F = m.a\n\nDonc 2,0.10^3 N.")
                                        : q == 2 ? QStringLiteral("Ligne 3")
                                                 : QString());
        }
    }

    // A chapter the exporter cannot give as the program would show it is refused, naming the file
    // and, where it is one, the question or the line.
    void refused_data()
    {
        QTest::addColumn<QString>("file"); // written over the chapter, or removed when bytes is null
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const auto withLine = [](int n, const QString &text) {
            QStringList lines = chapterLines();
            lines[n] = text;
            return encodeWindows1252(lines.join(QStringLiteral("\r\n")));
        };
        QTest::newRow("no question file") << "data/1000.sci" << QByteArray()
                                          << "pas de fichier de questions (ROOT/data/1000.sci)";
        QTest::newRow("too large") << "data/1000.sci" << QByteArray(40000, 'x')
                                   << "ROOT/data/1000.sci : Le texte est supérieur à 32 K";
        QTest::newRow("short") << "data/1000.sci" << QByteArray("Une ligne\r\n")
                               << "ROOT/data/1000.sci : 1 ligne, il en faut au moins 195 : le fichier de questions "
                                  "est incomplet";
        QTest::newRow("right choice marked absent")
            << "data/1000.sci" << withLine(111 + 1, QStringLiteral("jml"))
            << "ROOT/data/1000.sci : question 2 (1010) : la bonne réponse du programme, le choix 2, est marquée "
               "absente (« jml »)";
        QTest::newRow("right choice empty") << "data/1000.sci" << withLine(101, QString())
                                            << "ROOT/data/1000.sci : question 1 (1000) : la bonne réponse du "
                                               "programme, le choix 1, est vide";
        QTest::newRow("picture refused") << "images/1000.bmp" << QByteArray("\x89PNG\r\n\x1a\nnot really")
                                         << "ROOT/images/1000.bmp : Image bitmap incorrecte";
        QTest::newRow("worked solutions refused")
            << "data/1000.cor" << QByteArray("Texte\r\n[1]\r\nF = m.a\r\n")
            << "ROOT/data/1000.cor : le corrigé rédigé ne peut pas être lu : ";
    }
    void refused()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        ContentFixture content;
        writeChapter(content);
        if (bytes.isNull())
            QVERIFY(QFile::remove(content.root() + u'/' + file));
        else
            content.write(file, bytes);
        try {
            chapterexport::read(1000);
            QFAIL("read");
        } catch (const LoadFailure &failure) {
            QVERIFY2(failure.message().startsWith(message.replace(QStringLiteral("ROOT"), content.root())),
                     qPrintable(failure.message()));
        }
    }

    // The command: its usage, what it refuses, and a chapter that cannot be read writing nothing
    // at all, the others neither.
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("says"); // the first line of its output, or of its errors when not 0
        const QString usage = QStringLiteral("usage : orvane-export [--dossier DOSSIER] [--format moodle|gift] CODE… | "
                                             "--help | --version");
        QTest::newRow("version") << QStringList{"--version"} << 0 << "orvane-export 1.0";
        QTest::newRow("help") << QStringList{"--help"} << 0 << usage;
        QTest::newRow("no chapter") << QStringList() << 2 << usage;
        QTest::newRow("no folder after --dossier") << QStringList{"1000", "--dossier"} << 2 << usage;
        QTest::newRow("unknown chapter") << QStringList{"1050"} << 2
                                         << "orvane-export : « 1050 » n'est le code d'aucun chapitre (1000, 1100 … 4900)";
        QTest::newRow("unknown format") << QStringList{"--format", "csv", "1000"} << 2
                                        << "orvane-export : format inconnu « csv » : moodle ou gift";
        QTest::newRow("no such folder") << QStringList{"--dossier", "ROOT/absent", "1000"} << 2
                                        << "orvane-export : ROOT/absent : ce dossier n'existe pas";
        QTest::newRow("a chapter that cannot be read")
            << QStringList{"--dossier", "ROOT", "1100", "1000"} << 1
            << "orvane-export : chapitre 1000 : ROOT/data/1000.sci : 1 ligne, il en faut au moins 195 : le fichier de "
               "questions est incomplet";
    }
    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, says);
        ContentFixture home;
        QTemporaryDir teacher;
        ContentFixture::writeUnder(teacher.path(), QStringLiteral("data/1000.sci"), "Une ligne\r\n");
        arguments.replaceInStrings(QStringLiteral("ROOT"), teacher.path());
        const Run run = runExport(arguments, QFileInfo(home.root()).path());
        QCOMPARE(run.status, status);
        const QString said = status == 0 ? QString::fromUtf8(run.out) : run.err;
        QCOMPARE(said.section(u'\n', 0, 0), says.replace(QStringLiteral("ROOT"), teacher.path()));
        if (status != 0)
            QVERIFY(run.out.isEmpty());
    }

    // Over the shipped content, found beside the installed program: chapter 1000 in Moodle XML,
    // each right answer the choice the key gives, as the shipped question file has it.
    void shippedChapter()
    {
        ContentFixture home;
        const Run run = runExport({QStringLiteral("1000")}, QFileInfo(home.root()).path());
        QCOMPARE(run.status, 0);
        QStringList categories;
        QString error;
        const QList<MoodleQuestion> questions = readMoodle(run.out, &categories, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(questions.size(), 10);
        QFile shipped(QStringLiteral(ORVANE_SHARE_DIR "/orvane/data/1000.sci"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        const QStringList lines = decodeWindows1252(shipped.readAll()).split(QStringLiteral("\r\n"));
        for (int q = 0; q < 10; ++q) {
            QStringList right;
            for (const auto &[fraction, text] : questions[q].answers) {
                if (fraction == QLatin1String("100"))
                    right << plain(text);
            }
            QCOMPARE(right, QStringList{lines.value(100 + 10 * q + key[q]).trimmed()});
        }
    }
};

QTEST_GUILESS_MAIN(TestExport)
#include "tst_export.moc"
