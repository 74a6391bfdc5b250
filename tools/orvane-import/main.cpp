// orvane-import: makes chapter CODE of Orvane from a teacher's multiple-choice questions in
// Moodle XML, GIFT or a spreadsheet saved as CSV or TSV, and writes it into a content folder.
// Usage: orvane-import --chapitre CODE FILE DIR. Exit status 0 when the chapter is written,
// 1 when the input is refused (nothing written), 2 on bad usage.
#include "chapter.h"
#include "gift.h"
#include "moodlexml.h"
#include "picture.h"
#include "sheet.h"

#include "content/answerkey.h"
#include "content/catalogue.h"
#include "kit/fit.h"
#include "kit/setup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QStandardPaths>
#include <QTextStream>
#include <QUrl>

namespace {

const char usage[] =
    "usage : orvane-import --chapitre CODE FICHIER DOSSIER | --help | --version\n"
    "Fait le chapitre CODE (1000 à 4900) d'Orvane des questions à choix multiple de FICHIER et l'écrit dans\n"
    "DOSSIER, rangé comme le programme le lit : DOSSIER/data/CODE.sci, DOSSIER/data/CODE.cor (le corrigé\n"
    "rédigé), DOSSIER/images/<code de la question>.bmp et .txt (l'image et sa description).\n"
    "FICHIER est un export Moodle XML (.xml), un fichier GIFT (.gift, .txt) ou un tableur enregistré en\n"
    "CSV ou TSV (.csv, .tsv) dont la première ligne nomme les colonnes question, A, B, C, D, réponse\n"
    "(A à D ou 1 à 4), image, description, corrigé.\n"
    "Les dix premières questions utilisables font le chapitre ; chaque bonne réponse est mise à la place\n"
    "où le corrigé du programme l'attend, les autres choix gardent leur ordre ; deux ou trois choix sont\n"
    "complétés par « jml ». Les textes sont coupés en lignes pour le cadre de la question, les images\n"
    "mises à la taille du cadre de l'image. Pour que le programme lise le chapitre, DOSSIER est\n"
    "~/.local/share/orvane ; sinon, « orvane-check DOSSIER » le vérifie.\n"
    "Code de sortie : 0 si le chapitre est écrit, 1 si le fichier est refusé (rien n'est écrit),\n"
    "2 en cas de mauvais usage.\n";

// The largest teacher's file read: a Moodle export with its pictures in base64.
constexpr qint64 maxInputBytes = 64 * 1024 * 1024;

// French counts 0 as singular, so the plural form starts at 2: "0 image", "1 image", "2 images".
QString plural(int n, const char *one, const char *many)
{
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n > 1 ? many : one));
}

// Whole mebibytes, rounded down: the 64 * 1024 * 1024 of maxInputBytes prints as "64 Mo".
QString megabytes(qint64 bytes)
{
    return QStringLiteral("%1 Mo").arg(bytes / (1024 * 1024));
}

// A file read bounded: never more than limit + 1 bytes, none when it says it is larger.
QByteArray readBounded(const QString &path, qint64 limit, const QString &name)
{
    QFileInfo info(path);
    if (!info.exists())
        throw importer::Refusal{0, QStringLiteral("%1 n'existe pas").arg(name)};
    if (!info.isFile())
        throw importer::Refusal{0, QStringLiteral("%1 n'est pas un fichier").arg(name)};
    if (info.size() > limit)
        throw importer::Refusal{0, QStringLiteral("%1 fait %2 octets, l'import en lit au plus %3")
                                       .arg(name)
                                       .arg(info.size())
                                       .arg(megabytes(limit))};
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw importer::Refusal{0, QStringLiteral("%1 ne peut pas être lu : %2").arg(name, f.errorString())};
    // The size checked above is only a snapshot and the file can grow before it is read. Asking
    // for one byte past the limit tells a file of exactly the limit, which is accepted, from a
    // longer one, without loading the rest.
    const QByteArray bytes = f.read(limit + 1);
    if (bytes.size() > limit)
        throw importer::Refusal{
            0, QStringLiteral("%1 fait plus de %2, l'import n'en lit pas plus").arg(name, megabytes(limit))};
    return bytes;
}

enum class Format { Moodle, Gift, Sheet };

// The format of a file: by its name, else by its first character.
Format formatOf(const QString &path, const QByteArray &bytes)
{
    // Lower-cased so that QUIZ.XML counts as .xml. A spreadsheet is recognised by its suffix
    // alone: the look at the content below can only answer Moodle or Gift, so a CSV saved as .txt
    // is read as GIFT.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("xml"))
        return Format::Moodle;
    if (suffix == QLatin1String("csv") || suffix == QLatin1String("tsv"))
        return Format::Sheet;
    if (suffix == QLatin1String("gift"))
        return Format::Gift;
    // A .txt or unknown suffix is settled by the first visible character within 64 bytes. The
    // UTF-8 byte order mark has to go first, because trimmed() strips only white space: a mark, a
    // line break and "<quiz>" still give Moodle.
    QByteArray start = bytes.left(64);
    if (start.startsWith("\xEF\xBB\xBF"))
        start.remove(0, 3);
    return start.trimmed().startsWith('<') ? Format::Moodle : Format::Gift;
}

// A picture the teacher's file names: a file beside it (a relative name, as a Moodle GIFT export
// writes them with @@PLUGINFILE@@/), or data: in base64.
QByteArray pictureFile(const QDir &beside, QString src)
{
    if (src.startsWith(QLatin1String("data:"), Qt::CaseInsensitive)) {
        // The comma parts the header from the data: "data:image/png;base64,QUJD" has the header
        // "data:image/png;base64" and the data "QUJD". No comma, or a header that does not end in
        // ;base64, is refused.
        const qsizetype comma = src.indexOf(u',');
        if (comma < 0 || !src.left(comma).endsWith(QLatin1String(";base64"), Qt::CaseInsensitive))
            throw importer::Refusal{0, QStringLiteral("adresse data: qui n'est pas en base64")};
        // By default Qt skips characters that are not base64 and returns what is left. The abort
        // option makes the result test false instead, so damaged data is refused rather than
        // passed on as a broken picture.
        const auto decoded =
            QByteArray::fromBase64Encoding(src.mid(comma + 1).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            throw importer::Refusal{0, QStringLiteral("adresse data: qui n'est pas du base64")};
        return *decoded;
    }
    if (src.contains(QLatin1String("://")))
        throw importer::Refusal{
            0, QStringLiteral("image en ligne : l'enregistrer à côté du fichier et la nommer par son nom")};
    src.remove(QStringLiteral("@@PLUGINFILE@@/"));
    if (src.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        src = QUrl(src).toLocalFile();
    // A relative name is percent-decoded and looked up beside the teacher's file, so
    // "sch%C3%A9ma.png" opens "schéma.png". An absolute path is used as it stands, without
    // decoding.
    const QString path = QDir::isAbsolutePath(src) ? src : beside.filePath(QUrl::fromPercentEncoding(src.toUtf8()));
    return readBounded(path, importer::maxPictureBytes, QStringLiteral("le fichier %1").arg(QDir::cleanPath(path)));
}

} // namespace

// The arguments are checked first, each failure returning 2 before the input is opened. Then the
// file is read into a Source, makeChapter turns that into a Chapter with its findings, and
// writeChapter comes last, so that a refusal at an earlier step returns 1 with nothing written.
int main(int argc, char **argv)
{
    // Measuring needs the program's fonts and style, not a screen.
    const HeadlessTool headless;
    // The order of these three lines matters: Qt picks its platform plugin while QApplication is
    // constructed, so headless has to exist before it, and the fonts measured further down need
    // the application.
    QApplication app(argc, argv);
    setUpProgram();
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    if (args == QStringList{QStringLiteral("--help")} || args == QStringList{QStringLiteral("-h")}) {
        out << usage;
        return 0;
    }
    if (args == QStringList{QStringLiteral("--version")}) {
        out << "orvane-import " << ORVANE_VERSION << "\n";
        return 0;
    }
    if (args.size() != 4 || args[0] != QLatin1String("--chapitre")) {
        err << usage;
        return 2;
    }
    bool numeric = false;
    const int code = args[1].toInt(&numeric);
    const qint16 test = qint16(code);
    // A chapter is a multiple of 100 whose thousand has titles in the catalogue: 2300 leaves no
    // remainder and looks up 2000, while 2350 fails on the remainder. numeric is tested too
    // because toInt gives 0 for text that is not a number.
    const bool catalogued = numeric && code % 100 == 0 && !chapterTitles(qint16(code - code % 1000)).isEmpty();
    if (!catalogued) {
        err << "orvane-import : " << args[1] << " n'est le code d'aucun chapitre (1000 à 1900, 2000 à 2900, 3000 à "
            << "3900, 4000 à 4900)\n";
        return 2;
    }
    // The right answer of each of the ten questions goes where the program's key expects it, so a
    // chapter with a gap in its key cannot be made. Found here, it costs no reading of the input.
    for (int q = 0; q < 10; ++q) {
        if (!rightChoice(questionCode(test, q))) {
            err << "orvane-import : le corrigé du programme n'a pas de bonne réponse pour la question "
                << questionCode(test, q) << "\n";
            return 2;
        }
    }
    const QString input = args[2];
    const QString dir = args[3];
    // Only something that exists and is not a folder is turned away. A folder that does not exist
    // yet passes and is left to writeChapter.
    if (QFileInfo::exists(dir) && !QFileInfo(dir).isDir()) {
        err << "orvane-import : " << dir << " n'est pas un dossier\n";
        return 2;
    }
    if (!QFileInfo(input).isFile()) {
        err << "orvane-import : " << input
            << (QFileInfo::exists(input) ? " n'est pas un fichier\n" : " n'existe pas\n");
        return 2;
    }
    // QFontInfo tells which font the system really matched, where the QFont would only repeat the
    // one asked for. A substitute changes the measured widths, hence where lines are cut, but it
    // only warns and the import goes on.
    const QString family = QFontInfo(fit::quizFont()).family();
    if (!family.startsWith(QLatin1String("Liberation Sans")))
        err << "orvane-import : attention, la police Liberation Sans manque (" << family
            << " à sa place) : les largeurs mesurées ne sont pas celles du programme\n";

    // Returns the exit status, so that callers can end main with "return refuse(...)". The
    // findings go to standard output, while usage errors and write failures go to standard error.
    const auto refuse = [&](const QList<Finding> &findings) {
        for (const Finding &f : findings)
            out << describe(f) << "\n";
        out << "orvane-import : " << input << " refusé, rien n'est écrit dans " << dir << ".\n";
        return 1;
    };
    importer::Source source;
    // readBounded and the three readers all report through Refusal, which becomes a single finding
    // on the input file. Its line is 0 when it comes from readBounded, where no line is at fault.
    try {
        const QByteArray bytes = readBounded(input, maxInputBytes, QStringLiteral("le fichier"));
        switch (formatOf(input, bytes)) {
        case Format::Moodle:
            source = importer::readMoodleXml(bytes);
            break;
        case Format::Gift:
            source = importer::readGift(bytes);
            break;
        case Format::Sheet:
            source = importer::readSheet(bytes);
            break;
        }
    } catch (const importer::Refusal &r) {
        return refuse({Finding{input, r.line, r.message, false, {}}});
    }

    // Picture names are resolved from the folder of the input file, not from the folder the
    // command is run in. main has no catch around makeChapter, so a Refusal thrown by pictureFile
    // must be dealt with inside that call.
    const QDir beside = QFileInfo(input).absoluteDir();
    const importer::Chapter chapter =
        importer::makeChapter(test, source, input, [&](const QString &src) { return pictureFile(beside, src); });
    QList<Finding> findings = chapter.findings;
    // A finding on anything but the input names a file relative to the chapter folder. With DIR
    // "essai", "data/2300.sci" is shown as "essai/data/2300.sci", a path the teacher can open.
    for (Finding &f : findings) {
        if (f.file != input)
            f.file = QDir::cleanPath(dir + u'/' + f.file);
    }
    if (chapter.refused())
        return refuse(findings);
    // An empty string means success; otherwise it is the message to show.
    if (const QString failure = importer::writeChapter(dir, chapter); !failure.isEmpty()) {
        err << "orvane-import : " << failure << "\n";
        return 1;
    }
    // The chapter was not refused, so these findings are remarks on a chapter that is already
    // written.
    for (const Finding &f : findings)
        out << describe(f) << "\n";
    for (const auto &[r, where] : chapter.replaced)
        out << "orvane-import : « " << r.character << " » écrit « " << r.writtenAs
            << " » (Windows-1252 ne l'a pas) : " << (where.size() > 1 ? "questions " : "question ")
            << where.join(QStringLiteral(", ")) << "\n";
    if (!chapter.leftOut.isEmpty())
        out << "orvane-import : " << plural(int(chapter.leftOut.size()), "question laissée", "questions laissées")
            << " de côté, au-delà des dix premières : " << chapter.leftOut.join(QStringLiteral(", ")) << "\n";
    out << "orvane-import : chapitre " << test << " écrit dans " << dir << " : 10 questions, "
        << plural(chapter.pictures, "image", "images") << ", "
        << plural(chapter.solutions, "corrigé rédigé", "corrigés rédigés") << ".\n";
    // The program reads the user's XDG data home; another folder is a teacher's to try first.
    const QString home =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/orvane");
    // Canonical paths resolve symbolic links and "..", so two spellings of one folder compare
    // equal. A folder that does not exist gives an empty path: when the program's data folder has
    // never been created, the note is printed.
    if (QFileInfo(dir).canonicalFilePath() != QFileInfo(home).canonicalFilePath())
        out << "orvane-import : le programme lit " << home << " ; « orvane-check " << dir
            << " » vérifie ce dossier-ci.\n";
    return 0;
}
