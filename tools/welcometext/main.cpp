// Draws the welcome window's texts ahead, as its own controls draw them with the fonts of this
// machine, into the pictures the program shows them from at start, and their resource list.
// Usage: welcometext <folder>
#include "kit/fonts.h"
#include "kit/setup.h"
#include "windows/intro.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: welcometext <folder>\n", stderr);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;
    setUpProgram();
    WindowRules rules;
    ProgramState state;
    TAboutBox window(rules, state);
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

    const struct {
        const char *name;
        QWidget *control;
        QRect area;
    } texts[] = {
        {"ProductName", window.ProductName, window.ProductName->rect()},
        {"Version", window.Version, window.Version->rect()},
        {"Comments", window.Comments, window.Comments->rect()},
        {"OKButton", window.OKButton, window.OKButton->captionLine()},
    };
    QFile list(folder.filePath(QStringLiteral("textes.qrc")));
    if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    QTextStream qrc(&list);
    qrc << "<RCC>\n  <qresource prefix=\"/textes\">\n";
    for (const auto &text : texts) {
        const QString file = QStringLiteral("%1.png").arg(QLatin1StringView(text.name));
        const QRect area = text.area.translated(text.control->mapTo(&window, QPoint(0, 0)));
        if (!drawn.copy(area).save(folder.filePath(file), "PNG"))
            return 1;
        qrc << "    <file>" << file << "</file>\n";
    }
    qrc << "  </qresource>\n</RCC>\n";
    return qrc.status() == QTextStream::Ok ? 0 : 1;
}
