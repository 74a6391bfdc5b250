// The frame an X11 window manager draws around a window, told in the properties the toolkit has
// no word for, and kept as told.
#pragma once

#include <QMargins>

#include <functional>

class QWindow;

namespace x11frame {

enum class Kind {
    Main,   // title bar, system menu, minimise box; the window is neither moved, resized nor maximised
    Dialog, // title bar and a system menu with Move and Close, no other command
    Screen, // no frame and no command
    Bare,   // no frame and no command, for a window that belongs to the main window
};

// Tells the window manager which buttons and commands the frame of a window has, before the
// window is mapped; again whenever `minimise` changes (false while a modal box is open, or while
// the main window is disabled, when it may not be minimised). From then on, what the window
// manager does against the frame's commands (rolling the window up, maximising it, minimising a
// window that may not be, taking its frame away, sending it to another workspace) is undone at
// once, and the focus given back. Each time the window manager draws another frame around the
// window (xfwm4 draws a window as large as the screen as a maximised one, without borders),
// `reframed` is told the new frame. Nothing off an X11 screen.
void describe(QWindow *window, Kind kind, bool minimise = true, std::function<void(QMargins)> reframed = {});

// Whether a window has the program's entry in the task list, the pager and the window switcher
// (Alt+Tab). Every window but the main one is described without; the program's title names the
// entry wherever a program, not a window, is named (the windows' icon name, their group leader's
// name).
void listed(QWindow *window, bool listed);

// Whether the window manager may give the keyboard focus to the window (ICCCM's input hint): a
// disabled window takes none, so that the window manager's focus does not pass through it.
void takesFocus(QWindow *window, bool takes);

// Whether an X11 window manager frames the windows (and tells each new frame to `reframed`).
bool windowManaged();

// The frame the window manager will draw around a window described but not yet mapped, asked
// of it; none without a window manager; off an X11 screen, the toolkit's own idea of it.
QMargins extents(QWindow *window);

} // namespace x11frame
