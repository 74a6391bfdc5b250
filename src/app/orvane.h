// Start-up of the program (ORVANE): title, the four windows in their order, the event loop.
#pragma once

#include "app/windowrules.h"
#include "flow/state.h"
#include "windows/intro.h"
#include "windows/menu.h"
#include "windows/mere.h"
#include "windows/unit3.h"

#include <QString>

// The program title: the error box's caption and the program's name in the task list.
inline QString programTitle()
{
    return QStringLiteral("ORVANE-96");
}

// The whole program: its state, its window rules and its four windows, created in their order.
// Needs a QApplication; tests make one of these afresh for each case.
class Orvane
{
  public:
    Orvane();

    ProgramState state;
    WindowRules rules;
    TForm2 Form2;
    Tform1 form1;
    TAboutBox AboutBox;
    TAboutBox1 AboutBox1;
};

int runOrvane(int argc, char **argv);
