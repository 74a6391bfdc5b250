// The program's set-up: its title, and the look and resources every window of it shares.
#pragma once

#include <QString>

// The program title: the error box's caption and the program's name in the task list.
inline QString programTitle()
{
    return QStringLiteral("ORVANE-96");
}
