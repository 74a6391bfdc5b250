// orvane-export: writes chapters of the content the program finds on standard output, as Moodle
// XML or GIFT, for a teacher to put Orvane's questions into Moodle.
// Usage: orvane-export [--dossier DIR] [--format moodle|gift] CODE... Exit status 0 when every
// chapter is written, 1 when one is missing or unreadable (nothing is written then), 2 on bad usage.
#include "chapterexport.h"

#include "content/catalogue.h"
#include "content/contentfiles.h"
#include "content/loadfailure.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {

// Turns the command line into a list of chapter codes, reads each chapter, and sends the export to
// standard output in one piece. Arguments are taken from the front of one list, and a mistake in
// them ends the run before a chapter is read. The folder given with --dossier has to be put on top
// before the first read, since reading is what searches the content folders. Error messages go to
// standard error, so they never mix with an export redirected to a file.
const char usage[] =
    "usage : orvane-export [--dossier DOSSIER] [--format moodle|gift] CODE… | --help | --version\n"
    "Écrit sur la sortie standard les chapitres CODE (1000 … 4900) du contenu que trouve le programme,\n"
    "avec DOSSIER avant ses autres dossiers de contenu s'il est donné : en XML Moodle (par défaut) ou\n"
    "en GIFT, à importer dans la banque de questions de Moodle. Chaque question y a son texte, ses\n"
    "choix, la bonne réponse du programme marquée juste, son image avec sa description et son corrigé\n"
    "rédigé en feedback général.\n"
    "Code de sortie : 0 si tout est écrit, 1 si un chapitre manque ou ne peut pas être lu (rien n'est\n"
    "écrit), 2 en cas de mauvais usage.\n";

// The code is compared with the ten codes of each subject in the catalogue rather than with a
// range, so a number lying between two chapters is turned down too.
bool isTestCode(int code)
{
    for (const Subject &s : subjects()) {
        for (int i = 0; i < 10; ++i) {
            if (testCode(s.code, i) == code)
                return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    QStringList args = app.arguments().mid(1);
    // Help and version count only as the sole argument; among others they reach the loop below,
    // which has no case for them.
    if (args == QStringList{QStringLiteral("--help")} || args == QStringList{QStringLiteral("-h")}) {
        QTextStream(stdout) << usage;
        return 0;
    }
    if (args == QStringList{QStringLiteral("--version")}) {
        QTextStream(stdout) << "orvane-export " << ORVANE_VERSION << "\n";
        return 0;
    }
    QString dir;
    QString format = QStringLiteral("moodle");
    QList<qint16> codes;
    while (!args.isEmpty()) {
        const QString arg = args.takeFirst();
        // An option in last place has no value: testing this first keeps both takeFirst calls
        // below from running on an empty list.
        if ((arg == QLatin1String("--dossier") || arg == QLatin1String("--format")) && args.isEmpty()) {
            err << usage;
            return 2;
        }
        if (arg == QLatin1String("--dossier")) {
            dir = args.takeFirst();
            if (!QFileInfo(dir).isDir()) {
                err << "orvane-export : " << dir
                    << (QFileInfo::exists(dir) ? " n'est pas un dossier\n" : " : ce dossier n'existe pas\n");
                return 2;
            }
        } else if (arg == QLatin1String("--format")) {
            format = args.takeFirst();
            if (format != QLatin1String("moodle") && format != QLatin1String("gift")) {
                err << "orvane-export : format inconnu « " << format << " » : moodle ou gift\n";
                return 2;
            }
        } else {
            bool number = false;
            const int code = arg.toInt(&number);
            if (!number || !isTestCode(code)) {
                err << "orvane-export : « " << arg << " » n'est le code d'aucun chapitre (1000, 1100 … 4900)\n";
                return 2;
            }
            codes << qint16(code);
        }
    }
    if (codes.isEmpty()) {
        err << usage;
        return 2;
    }
    if (!dir.isEmpty())
        putOnTop(QFileInfo(dir).absoluteFilePath());

    // Every chapter is read before anything is written: a chapter that fails writes nothing.
    QList<chapterexport::Chapter> chapters;
    // The loop goes on after a failure, so that one run names each chapter that cannot be read.
    bool failed = false;
    for (const qint16 code : codes) {
        try {
            chapters << chapterexport::read(code);
        } catch (const LoadFailure &failure) {
            err << "orvane-export : chapitre " << code << " : " << failure.message() << "\n";
            failed = true;
        }
    }
    if (failed)
        return 1;
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly))
        return 1;
    const QByteArray written = format == QLatin1String("gift") ? chapterexport::gift(chapters)
                                                               : chapterexport::moodleXml(chapters);
    // Success needs the full count and a flush that works, because bytes accepted into the buffer
    // can still fail to reach their destination, for example on a full disk.
    return out.write(written) == written.size() && out.flush() ? 0 : 1;
}
