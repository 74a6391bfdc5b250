// What a screen reader is told of the program: the roles of its controls and windows, and the
// news a window tells without moving the focus.
#pragma once

class QString;
class QWidget;

// Gives the program's controls and windows their roles for a screen reader. Called once, at
// the set-up of the program.
void installAccessibleRoles();

// A text a window says in its own description (a message box's): a screen reader hears it with
// the window and reviews it where it shows, and does not say it once more as a label of its own.
// Called before the text is set, as a screen reader may learn of the control from then on.
void toldWithWindow(QWidget *text);

// Tells a screen reader what a window now shows, without moving the keyboard focus: the news is
// spoken with the control that has the window's focus, at once if the window is active, else
// when the focus enters the window.
void tellScreenReader(QWidget *window, const QString &news);
