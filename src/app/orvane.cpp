// Start-up of the program (ORVANE): title, the four windows in their order, the event loop.
#include "app/orvane.h"

#include "app/windowrules.h"
#include "flow/state.h"
#include "windows/controls.h"
#include "windows/fonts.h"
#include "windows/intro.h"
#include "windows/menu.h"
#include "windows/mere.h"
#include "windows/unit3.h"

#include <QApplication>

int runOrvane(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The program title is not made Qt's display name: Qt would add it to every window caption.
    QApplication::setApplicationName(QStringLiteral("orvane"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/art/icone.png")));
    // Hiding every window does not end the program; only closing the main window does.
    QApplication::setQuitOnLastWindowClosed(false);
    useProgramStyle();

    ProgramState state;
    WindowRules rules;
    QObject::connect(&rules, &WindowRules::endOfProgram, &app, &QCoreApplication::quit, Qt::QueuedConnection);

    TForm2 Form2(rules, state);
    rules.Form2 = &Form2;
    Form2.showAtStart();
    Tform1 form1(rules, state);
    rules.form1 = &form1;
    TAboutBox AboutBox(rules, state);
    rules.AboutBox = &AboutBox;
    AboutBox.showAtStart();
    TAboutBox1 AboutBox1(rules);
    rules.AboutBox1 = &AboutBox1;

    return app.exec();
}
