// The windows one window of the program hands over to, by the names its handlers give them, and
// the question asked before handing over to the goodbye window.
#pragma once

#include "kit/messagebox.h"

#include <functional>

class ProgramWindow;

// Filled in by the start-up (app/orvane.cpp), the only place that knows every window; those
// hidden at start are built when first asked for.
struct HandOvers {
    ProgramWindow *Form2 = nullptr;             // the quiz window, the main window
    std::function<ProgramWindow *()> form1;     // the menu window
    std::function<ProgramWindow *()> AboutBox1; // the goodbye window
};

// The question either window's Quitter asks before handing over to the goodbye window.
inline bool quitConfirmed()
{
    return messageBox(QStringLiteral("Quitter Orvane?"), MessageKind::Confirmation, MessageButtons::YesNo) == mrYes;
}
