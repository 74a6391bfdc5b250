// orvane-check: tells a teacher, file by file and line by line, what would go wrong on screen
// with a folder of content files laid out like the program's (data/, images/).
// Usage: orvane-check DIR. Exit status 0 when all is well, 1 on a finding, 2 on bad usage.
#include "content/contentfiles.h"
#include "check/contentcheck.h"
#include "kit/fonts.h"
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
    "usage : orvane-check DOSSIER\n"
    "Vérifie les fichiers d'un dossier rangé comme le contenu d'Orvane (DOSSIER/data/1000.sci … 4900.sci,\n"
    "DOSSIER/data/ftst.sci, DOSSIER/images/*.bmp), tels que le programme les lit et les affiche.\n"
    "Chaque problème est écrit FICHIER:LIGNE: message (lignes comptées à partir de 1). Seuls les\n"
    "chapitres présents sont vérifiés ; leurs bonnes réponses sont celles du corrigé du programme.\n"
    "Code de sortie : 0 si tout va bien, 1 s'il y a un problème, 2 en cas de mauvais usage.\n";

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
    const QStringList args = app.arguments().mid(1);
    if (args == QStringList{QStringLiteral("--help")} || args == QStringList{QStringLiteral("-h")}) {
        out << usage;
        return 0;
    }
    if (args.size() != 1 || !QFileInfo(args[0]).isDir()) {
        err << usage;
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
    const QString family = QFontInfo(police(Face::Arial, 13)).family();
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
    return report.findings.isEmpty() ? 0 : 1;
}
