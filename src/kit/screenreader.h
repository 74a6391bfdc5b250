// What a screen reader is told of the program: the roles of its controls and windows, the
// language they speak, the text boxes it reads line by line, the status line, and the news a
// window tells without moving the focus.
#pragma once

#include <QList>
#include <QString>

class QTextEdit;
class QWidget;

// Gives the program's controls and windows their roles for a screen reader, and French as the
// language of everything they say, whatever the desktop's. Called once, at the set-up of the
// program.
void installAccessibleRoles();

// A text a window says in its own description (a message box's): a screen reader hears it with
// the window and reviews it where it shows, and does not say it once more as a label of its own.
// Called before the text is set, as a screen reader may learn of the control from then on.
void toldWithWindow(QWidget *text);

// A line of a text box as a screen reader reads it: what it says (content/spoken.h), and the
// box's line it says, -1 for a line that does not show.
struct SpokenLine {
    QString said;
    int block = -1;
};

// A place in the spoken lines: a line and a column in it.
struct TextPlace {
    int line = 0;
    int column = 0;
};

// A text box that a screen reader reads line by line (its text interface), in spoken form, with
// the caret in those lines. Every text box of the program (a QTextEdit) is read so: one that does
// not say which lines it reads says each of its lines, with its own caret.
class SpokenText
{
  public:
    virtual ~SpokenText() = default;
    virtual QList<SpokenLine> spokenLines() const = 0;
    virtual TextPlace spokenCaret() const = 0;
    virtual void setSpokenCaret(TextPlace caret) = 0;
};

// Tells a screen reader that the caret of a text box has moved.
void tellCaretMoved(QTextEdit *box);

// Names a panel that holds a group of controls (radio buttons) for a screen reader, which says
// the name, and the name alone, when the focus comes into the group.
void nameGroup(QWidget *panel, const QString &name);

// Makes a panel the window's status bar, for a screen reader only: it is read as the one line
// given, its labels folded into it, and the window's news is told from it.
void setStatusLine(QWidget *panel, const QString &line);

// Tells a screen reader what a window now shows, without moving the keyboard focus: a
// notification of the window's status bar, which a screen reader speaks without naming it and
// shows on a braille display, even while the window is about to become active.
void tellScreenReader(QWidget *window, const QString &news);
