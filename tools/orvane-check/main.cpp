// orvane-check: tells a teacher, file by file and line by line, what would go wrong on screen
// with a folder of content files laid out like the program's (data/, images/), read over the
// program's other content folders, and where each file was found.
// Usage: orvane-check [--rangs] DIR. Exit status 0 when nothing is wrong (warnings aside), 1 on
// an error, 2 on bad usage.
#include "check/contentcheck.h"
#include "content/contentfiles.h"
#include "kit/fit.h"
#include "kit/setup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QMap>
#include <QTextStream>

namespace {

const char usage[] =
    "usage : orvane-check [--rangs] DOSSIER | --help | --version\n"
    "Vérifie les fichiers d'un dossier rangé comme le contenu d'Orvane (DOSSIER/data/1000.sci … 4900.sci,\n"
    "leurs corrigés rédigés DOSSIER/data/1000.cor …, DOSSIER/data/ftst.sci, DOSSIER/images/*.bmp), tels\n"
    "que le programme les lit et les affiche s'il trouve DOSSIER avant ses autres dossiers de contenu :\n"
    "chaque fichier que DOSSIER n'a pas est pris plus bas (~/.local/share/orvane, /usr/local/share/orvane,\n"
    "/usr/share/orvane), et orvane-check dit combien de fichiers viennent de chaque dossier.\n"
    "Chaque problème d'un fichier de DOSSIER est écrit FICHIER:LIGNE: message (lignes comptées à partir\n"
    "de 1) ; ceux des fichiers pris plus bas sont comptés. Seuls les chapitres présents sont vérifiés ;\n"
    "leurs bonnes réponses sont celles du corrigé du programme.\n"
    "Avec --rangs, dit aussi où se place la bonne réponse par la taille parmi les quatre valeurs d'une\n"
    "même grandeur : un élève qui écarte la plus petite et la plus grande ne doit pas y gagner ; et\n"
    "les autres indices : place de la bonne réponse, choix le plus long ou le plus court, famille de\n"
    "puissances de dix, mot de l'énoncé repris par la seule bonne réponse, chacun à côté du hasard.\n"
    "Code de sortie : 0 s'il n'y a pas d'erreur (les avertissements sont écrits), 1 s'il y en a,\n"
    "2 en cas de mauvais usage.\n";

QString plural(int n, const char *one, const char *many)
{
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n > 1 ? many : one));
}

// What a set of files read holds, as a teacher names it: "les questions du chapitre 1500,
// 1 corrigé rédigé, 10 images de questions".
QString contents(const QList<ReadFile> &files)
{
    QStringList chapters;
    QMap<ContentKind, int> count;
    for (const ReadFile &r : files) {
        count[r.kind] += 1;
        if (r.kind == ContentKind::Questions)
            chapters << QString::number(r.test);
    }
    QStringList parts;
    if (chapters.size() == 1)
        parts << QStringLiteral("les questions du chapitre ") + chapters.first();
    else if (chapters.size() > 1 && chapters.size() <= 5)
        parts << QStringLiteral("les questions des chapitres ") + chapters.join(QStringLiteral(", "));
    else if (chapters.size() > 5)
        parts << QStringLiteral("les questions de %1 chapitres").arg(chapters.size());
    const auto some = [&](ContentKind kind, const char *one, const char *many) {
        if (count.value(kind) > 0)
            parts << plural(count.value(kind), one, many);
    };
    some(ContentKind::Solutions, "corrigé rédigé", "corrigés rédigés");
    some(ContentKind::Picture, "image de question", "images de questions");
    some(ContentKind::Description, "description d'image", "descriptions d'images");
    if (count.value(ContentKind::ClosingText) > 0)
        parts << QStringLiteral("le texte de fin");
    if (count.value(ContentKind::ClosingPicture) > 0)
        parts << QStringLiteral("l'image de fin");
    some(ContentKind::DefaultPicture, "image par défaut", "images par défaut");
    return parts.join(QStringLiteral(", "));
}

} // namespace

int main(int argc, char **argv)
{
    // Measuring needs the program's fonts and style, not a screen.
    const HeadlessTool headless;
    QApplication app(argc, argv);
    setUpProgram();
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = app.arguments().mid(1);
    const bool ranks = args.removeAll(QStringLiteral("--rangs")) > 0;
    if (args == QStringList{QStringLiteral("--help")} || args == QStringList{QStringLiteral("-h")}) {
        out << usage;
        return 0;
    }
    if (args == QStringList{QStringLiteral("--version")}) {
        out << "orvane-check " << ORVANE_VERSION << "\n";
        return 0;
    }
    if (args.size() != 1) {
        err << usage;
        return 2;
    }
    if (!QFileInfo(args[0]).isDir()) {
        err << "orvane-check : " << args[0]
            << (QFileInfo::exists(args[0]) ? " n'est pas un dossier\n" : " : ce dossier n'existe pas\n");
        return 2;
    }
    const QString dir = args[0];

    // The folder checked is put above the program's content folders: each file is looked up
    // and read by the program's own functions, those the folder lacks further down.
    putOnTop(QFileInfo(dir).absoluteFilePath());
    const QString top = contentFolders().value(0);
    const auto shown = [&](const QString &folder, const QString &file) {
        return QDir::cleanPath((folder == top ? dir : folder) + u'/' + file);
    };
    const QString family = QFontInfo(fit::quizFont()).family();
    if (!family.startsWith(QLatin1String("Liberation Sans")))
        err << "orvane-check : attention, la police Liberation Sans manque (" << family
            << " à sa place) : les largeurs mesurées ne sont pas celles du programme\n";

    const ContentReport report = checkContent();
    // The problems of the folder checked are told one by one, those of the folders below counted.
    int warnings = 0;
    QMap<QString, std::pair<int, int>> below; // errors and warnings by folder
    for (Finding f : report.findings) {
        warnings += f.warning;
        if (f.folder.isEmpty() || f.folder == top) {
            f.file = shown(f.folder, f.file);
            out << describe(f) << "\n";
        } else {
            (f.warning ? below[f.folder].second : below[f.folder].first) += 1;
        }
    }
    const int errors = int(report.findings.size()) - warnings;
    QStringList codes;
    for (int c : report.chapters)
        codes << QString::number(c);
    out << "orvane-check : " << plural(int(report.chapters.size()), "chapitre", "chapitres");
    if (!codes.isEmpty() && codes.size() < 40)
        out << " (" << codes.join(QStringLiteral(", ")) << ")";
    out << " et " << plural(report.pictures, "image", "images") << " lus : ";
    if (report.findings.isEmpty())
        out << "aucun problème.\n";
    else
        out << plural(errors, "erreur", "erreurs") << ", " << plural(warnings, "avertissement", "avertissements")
            << ".\n";
    for (auto b = below.cbegin(); b != below.cend(); ++b)
        out << "orvane-check : dont " << plural(b->first, "erreur", "erreurs") << " et "
            << plural(b->second, "avertissement", "avertissements") << " dans les fichiers pris dans " << b.key()
            << ", que « orvane-check " << b.key() << " » détaille.\n";

    // Where each file was found: the folder checked first, then each folder below it.
    for (const QString &folder : report.folders) {
        QList<ReadFile> files;
        for (const ReadFile &r : report.read) {
            if (r.folder == folder)
                files << r;
        }
        if (files.isEmpty())
            continue;
        out << "orvane-check : " << plural(int(files.size()), "fichier lu", "fichiers lus")
            << (folder == top ? QStringLiteral(" dans %1 (le dossier vérifié)").arg(dir)
                              : QStringLiteral(" plus bas, dans %1").arg(folder))
            << " : " << contents(files) << ".\n";
    }
    QStringList replaced;
    for (const ReadFile &r : report.read) {
        if (r.folder == top && !r.hidden.isEmpty())
            replaced << QStringLiteral("orvane-check : %1 remplace %2.\n").arg(shown(top, r.file), r.hidden.first());
    }
    const int listed = 30;
    for (const QString &line : replaced.mid(0, listed))
        out << line;
    if (replaced.size() > listed)
        out << "orvane-check : et " << plural(int(replaced.size()) - listed, "autre fichier", "autres fichiers")
            << " de " << dir << " en remplacent d'autres, plus bas.\n";
    if (ranks) {
        out << "orvane-check : " << plural(report.ranks.questions(), "question", "questions")
            << " à quatre valeurs d'une même grandeur ; rang de la bonne réponse par la taille :\n"
            << describeRanks(report.ranks) << "\n"
            << "orvane-check : les autres indices de la bonne réponse :\n"
            << describeCues(report.cues) << "\n";
    }
    return errors == 0 ? 0 : 1;
}
