// The program's modal message box: a question or a notice, answered by one of its buttons.
#pragma once

#include <QString>

#include <functional>

class QWidget;

enum class MessageKind { Error, Information, Confirmation };
enum class MessageButtons { YesNo, Ok };

// Results, as the program compares them.
constexpr int mrOk = 1;
constexpr int mrClosed = 2; // the box's own Close command or Alt+F4
constexpr int mrYes = 6;
constexpr int mrNo = 7;

// Shows the box and returns the number of the button that dismissed it. The caption is the
// kind's title unless one is given (the error box uses the program title). Every other window
// of the program takes no input while it is open; the focus goes back where it was afterwards.
int messageBox(const QString &text, MessageKind kind, MessageButtons buttons, const QString &caption = {});

// The window the boxes are owned by and stand over, whose focused control gets the focus back
// after: the one the window rules gave the keyboard focus to last. None: the focused window's.
void setMessageOwner(QWidget *window);
QWidget *messageOwner();

// Tests answer the box without showing it: while set, the answerer is asked instead.
using MessageAnswerer =
    std::function<int(const QString &text, MessageKind kind, MessageButtons buttons, const QString &caption)>;
void setMessageAnswerer(MessageAnswerer answerer);

// The title a kind of box carries: "Erreur", "Information", "Confirmation".
QString messageTitle(MessageKind kind);
