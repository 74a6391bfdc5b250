// The window frames: the toolkit's flags of each kind, and what the window manager is told at each showing.
#pragma once

#include <QWidget>

// The frames the window manager draws around the program's windows.
enum class Frame {
    // The main window's: title bar, system menu and minimise box, no maximise box; the window
    // covers the screen and is neither moved, resized, maximised nor restored, and it cannot be
    // minimised while a modal box is open or while it is disabled.
    Main,
    // A dialog frame: title bar and a system menu with Move and Close; the window belongs to the
    // main window, which a window manager keeps under it.
    Dialog,
    // None, at the window's own size and place, and no command: the window belongs to the main
    // window, which a window manager keeps under it.
    Bare,
    // None: the window covers the whole screen, as its own and not as the window manager's full
    // screen (which would stay above the main window shown over it).
    Screen,
};
// Every window but the main one is framed without an entry of its own in the task list; the
// window rules give the program's one entry to the window that stands for it (x11frame::listed).
// Gives a window its frame: the toolkit's window flags and, at each showing, what the toolkit
// cannot tell the window manager (see kit/x11frame).
void setFrame(QWidget *window, Frame frame);
