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
    Orvane();
    ~Orvane();

    ProgramState state;
    WindowRules rules;
    TForm2 Form2;
    TAboutBox AboutBox;
    Tform1 &form1();
    TAboutBox1 &AboutBox1();

  private:
    QPointer<QObject> m_afterWelcomeFrame; // until it has run
    std::unique_ptr<Tform1> m_form1;
    std::unique_ptr<TAboutBox1> m_AboutBox1;
};

int runOrvane(int argc, char **argv);
