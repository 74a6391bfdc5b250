// Draws the welcome window's texts ahead, as its own controls draw them with the fonts of this
// machine, into the pictures the program shows them from at start, and their resource list.
// Usage: welcometext <folder>
#include "kit/fonts.h"
#include "kit/setup.h"
#include "windows/intro.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QTextStream>

#include <cstdio>

namespace {

// Says why the texts could not be drawn, so that the build step that runs this says it too.
int failed(const QString &why)
{
    std::fprintf(stderr, "welcometext: %s\n", why.toLocal8Bit().constData());
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: welcometext <folder>\n", stderr);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral(".")))
        return failed(QStringLiteral("cannot make the folder %1").arg(folder.path()));
    setUpProgram();
    WindowRules rules;
    ProgramState state;
    const HandOvers none; // drawn only: OK is never pressed
    TAboutBox window(rules, state, none);
    // Drawn from their texts, whatever this build already holds.
    for (Label *label : {window.ProductName, window.Version, window.Comments})
        label->setTextPicture(QImage());
    window.OKButton->setCaptionPicture(QImage());
    // As the window shows at start: its active colours, OK the default button.
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    QApplication::setActiveWindow(&window);
    window.OKButton->clearFocus(); // its focus frame is drawn over the picture
    const QImage drawn = window.grab().toImage();

    // Each text with the face it is drawn in, from the Debian package the build needs for it:
    // drawn in any other face, the same sources would give other pictures.
    const struct {
        const char *name;
        QWidget *control;
        QRect area;
        const char *face;
        const char *package;
    } texts[] = {
        {"ProductName", window.ProductName, window.ProductName->rect(), "Z003", "fonts-urw-base35"},
        {"Version", window.Version, window.Version->rect(), "Liberation Sans", "fonts-liberation"},
        {"Comments", window.Comments, window.Comments->rect(), "Liberation Sans", "fonts-liberation"},
        {"OKButton", window.OKButton, window.OKButton->captionLine(), "Liberation Sans", "fonts-liberation"},
    };
    for (const auto &text : texts) {
        // The family, without the foundry Qt names when two of them make it ("Z003 [urw]").
        const QString face = QFontInfo(text.control->font()).family().section(QStringLiteral(" ["), 0, 0);
        if (face != QLatin1StringView(text.face))
            return failed(QStringLiteral("the face %1 is missing (Debian package %2): the welcome window's %3 would "
                                         "be drawn in %4")
                              .arg(QLatin1StringView(text.face), QLatin1StringView(text.package),
                                   QLatin1StringView(text.name), face));
    }
    QFile list(folder.filePath(QStringLiteral("textes.qrc")));
    if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return failed(QStringLiteral("cannot write %1: %2").arg(list.fileName(), list.errorString()));
    QTextStream qrc(&list);
    qrc << "<RCC>\n  <qresource prefix=\"/textes\">\n";
    for (const auto &text : texts) {
        const QString file = QStringLiteral("%1.png").arg(QLatin1StringView(text.name));
        const QRect area = text.area.translated(text.control->mapTo(&window, QPoint(0, 0)));
        if (!drawn.copy(area).save(folder.filePath(file), "PNG"))
            return failed(QStringLiteral("cannot write %1").arg(folder.filePath(file)));
        qrc << "    <file>" << file << "</file>\n";
    }
    qrc << "  </qresource>\n</RCC>\n";
    qrc.flush();
    if (qrc.status() != QTextStream::Ok || !list.flush())
        return failed(QStringLiteral("cannot write %1: %2").arg(list.fileName(), list.errorString()));
    return 0;
}
