// The program's set-up: its title, and the look and resources every window of it shares.
#pragma once

#include <QString>
#include <QTemporaryDir>

// The program title: the error box's caption and the program's name in the task list.
inline QString programTitle()
{
    return QStringLiteral("ORVANE-96");
}

// Sets up what every window of the program shares, once a QApplication exists: the artwork's
// resources, the classic look (Qt's Windows style, the system colours, the system font), the
// program icon and the screen-reader roles of the controls. The program, its tests and the tools
// that draw or measure with its controls call it before making any window.
void setUpProgram();

// What a command-line tool that measures with the program's controls needs before its QApplication:
// no screen (the offscreen platform, unless one is asked for) and, where the session has none, a
// private folder for Qt's runtime files, removed when the tool ends. Made before the QApplication.
class HeadlessTool
{
  public:
    HeadlessTool();

  private:
    QTemporaryDir m_runtime;
};
