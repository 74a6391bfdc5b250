// Start-up of the program (ORVANE): title, the four windows in their order, the event loop.
#pragma once

#include <QString>

// The program title: the error box's caption and the program's name in the task list.
inline QString programTitle() { return QStringLiteral("ORVANE-96"); }

int runOrvane(int argc, char **argv);
