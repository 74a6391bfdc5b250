// Start-up of the program (ORVANE): title, the four windows in their order, the event loop.
#pragma once

#include "kit/windowrules.h"
#include "state/state.h"
#include "windows/intro.h"
#include "windows/menu.h"
#include "windows/mere.h"
#include "windows/unit3.h"

#include <QPointer>
#include <QString>

#include <memory>

// The whole program: its state, its window rules and its four windows. The quiz and welcome
// windows are created and shown in that order; the menu and goodbye windows, hidden at start, are
// built after the welcome window's first frame, or when first wanted if that is sooner.
// Needs a QApplication; tests make one of these afresh for each case.
class Orvane
{
  public:
    // With the corrigé offered at each test's result, or not (the default).
    explicit Orvane(bool corrige = false);
    ~Orvane();

    ProgramState state;
    WindowRules rules;
    // What the windows hand over to: filled in here, so that no lower floor names a window.
    HandOvers windows;
    TForm2 Form2;
    TAboutBox AboutBox;
    // The menu window (form1) and the goodbye window (AboutBox1), built when first asked for.
    Tform1 &menu();
    TAboutBox1 &goodbye();

  private:
    QPointer<QObject> m_afterWelcomeFrame; // until it has run
    std::unique_ptr<Tform1> m_form1;
    std::unique_ptr<TAboutBox1> m_AboutBox1;
};

// What the command line and the settings ask of the program.
struct Options {
    bool corrige = false; // --corrige, or corrige=true in orvane.conf
    bool help = false;    // --help: the usage, without a display
    bool version = false; // --version: the version, without a display
    QString unknown;      // the first argument that is none of these
};
// Reads the program's own arguments (those the toolkit took are gone by then).
Options parseArguments(const QStringList &arguments);

int runOrvane(int argc, char **argv);
