// Start-up of the program: title, the four windows in their order, the event loop.
#include "app/orvane.h"

#include "windows/fonts.h"

#include <QApplication>
#include <QWidget>

int runOrvane(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("ORVANE-96"));
    useProgramStyle();
    QWidget w;
    w.setWindowTitle(QStringLiteral("Orvane 1.0"));
    w.show();
    return app.exec();
}
