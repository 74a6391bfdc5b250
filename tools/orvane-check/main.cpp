// orvane-check: tells a teacher, file by file and line by line, what would go wrong on screen
// with a folder of content files laid out like the program's (data/, images/).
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
#include <QTemporaryDir>
#include <QTextStream>

namespace {

const char usage[] =
    "usage : orvane-check [--rangs] DOSSIER | --help | --version\n"
    "Vérifie les fichiers d'un dossier rangé comme le contenu d'Orvane (DOSSIER/data/1000.sci … 4900.sci,\n"
    "leurs corrigés rédigés DOSSIER/data/1000.cor …, DOSSIER/data/ftst.sci, DOSSIER/images/*.bmp), tels\n"
    "que le programme les lit et les affiche.\n"
    "Chaque problème est écrit FICHIER:LIGNE: message (lignes comptées à partir de 1). Seuls les\n"
    "chapitres présents sont vérifiés ; leurs bonnes réponses sont celles du corrigé du programme.\n"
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

} // namespace

int main(int argc, char **argv)
{
    // Measuring needs the program's fonts and style, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A private folder for what is put together to read the folder (and for Qt's runtime files).
    QTemporaryDir home;
    if (home.isValid() && qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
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

    // The program finds its content as the folder "orvane" of XDG_DATA_HOME: there the folder
    // to check is put, so that every file is found and read by the program's own functions.
    if (!home.isValid() || !QFile::link(QFileInfo(dir).absoluteFilePath(), home.path() + QStringLiteral("/orvane"))) {
        err << "orvane-check : impossible de préparer la lecture de " << dir << "\n";
        return 2;
    }
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    if (QFileInfo(contentRoot()).canonicalFilePath() != QFileInfo(dir).canonicalFilePath()) {
        err << "orvane-check : le dossier " << dir << " n'est pas celui que lit le programme\n";
        return 2;
    }
    const QString family = QFontInfo(fit::quizFont()).family();
    if (!family.startsWith(QLatin1String("Liberation Sans")))
        err << "orvane-check : attention, la police Liberation Sans manque (" << family
            << " à sa place) : les largeurs mesurées ne sont pas celles du programme\n";

    const ContentReport report = checkContent();
    int warnings = 0;
    for (Finding f : report.findings) {
        f.file = QDir::cleanPath(dir + u'/' + f.file);
        out << describe(f) << "\n";
        warnings += f.warning;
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
    if (ranks) {
        out << "orvane-check : " << plural(report.ranks.questions(), "question", "questions")
            << " à quatre valeurs d'une même grandeur ; rang de la bonne réponse par la taille :\n"
            << describeRanks(report.ranks) << "\n"
            << "orvane-check : les autres indices de la bonne réponse :\n"
            << describeCues(report.cues) << "\n";
    }
    return errors == 0 ? 0 : 1;
}
