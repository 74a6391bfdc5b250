// The window rules every window of the program follows: show, hide, close, enable, and the
// activation rule that runs a window's activation handler when the focus enters it.
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

class QAbstractButton;

class WindowRules;

// A window of the program: created once, then only shown, hidden, enabled and disabled.
class ProgramWindow : public QWidget
{
    Q_OBJECT
  public:
    explicit ProgramWindow(WindowRules &rules);

    // The activation handler; a window without one does nothing.
    virtual void activation() {}
    // What the frame's Close command (system menu, Alt+F4) does; by default the rules' close.
    virtual void closeCommand();
    // Whether the window's frame has a Close command at all.
    virtual bool hasCloseCommand() const { return true; }
    // Lets the native window and its drawing memory go while the window is hidden; the next
    // showing makes them again.
    void releaseNativeWindow();

  protected:
    // Enter presses this button wherever the focus is in the window.
    void setDefaultButton(QAbstractButton *button) { m_defaultButton = button; }
    void centreOnScreen();
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    WindowRules &m_rules;

  private:
    QAbstractButton *m_defaultButton = nullptr;
};

// The activation rule is the program's own, not the window manager's: it depends only on the
// calls below, so it holds the same with or without a window manager. The handler runs inside
// the call that moved the focus, when the focus enters a window from another of the program's
// windows or from none; message boxes, other programs and minimising do not count.
class WindowRules : public QObject
{
    Q_OBJECT
  public:
    // The main window: closing it ends the program, it keeps its native window while hidden, and
    // the dialogs belong to it, minimised and restored with it.
    void setMainWindow(ProgramWindow *window) { m_main = window; }
    ProgramWindow *mainWindow() const { return m_main; }

    void add(ProgramWindow *window);

    // Visible, to the front, activated (when enabled).
    void show(ProgramWindow *window);
    // Invisible; the activation passes to the topmost other visible, enabled window.
    void hide(ProgramWindow *window);
    // The main window: the program ends once the handler is done. Any other: hide.
    void close(ProgramWindow *window);
    void enable(ProgramWindow *window, bool enabled);

    ProgramWindow *active() const { return m_active; }
    // The main window minimised or restored: the windows that stand by it (dialogs) go and come
    // back with it, whichever of them the window manager minimises along.
    void mainMinimised(bool minimised);
    // The program brought in front of other programs, on the window that has the focus by these
    // rules (or the open message box), restored if it was minimised.
    void bringForward();
    bool endRequested() const { return m_endRequested; }
    // Ends the program when the event loop next takes control.
    void requestEnd();

  signals:
    void endOfProgram();

  private:
    void focusEnters(ProgramWindow *window);
    // The program is one entry of the task list and the window switcher: the main window's while
    // it is shown, else the window in front.
    void tellTaskEntry();
    void setActive(ProgramWindow *window);

    ProgramWindow *m_main = nullptr;
    QList<ProgramWindow *> m_stack; // bottom first
    QList<QPointer<ProgramWindow>> m_hiddenWithMain;
    QHash<ProgramWindow *, QPointer<QWidget>> m_leftOn; // the control each hidden window was left on
    ProgramWindow *m_active = nullptr;
    bool m_endRequested = false;
};
