// What a screen reader is told of the program: the roles of its controls and windows, and the
// news a window tells without moving the focus.
#pragma once

class QString;
class QWidget;

// Gives the program's controls and windows their roles for a screen reader. Called once, at
// the set-up of the program.
void installAccessibleRoles();

// Tells a screen reader what a window now shows, without moving the keyboard focus: the news is
// spoken with the control that has the window's focus, at once if the window is active, else
// when the focus enters the window.
void tellScreenReader(QWidget *window, const QString &news);
