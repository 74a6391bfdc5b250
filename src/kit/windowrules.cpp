// The window rules every window of the program follows: show, hide, close, enable, and the
// activation rule that runs a window's activation handler when the focus enters it.
#include "kit/windowrules.h"

#include "kit/dispatch.h"
#include "kit/messagebox.h"
#include "kit/setup.h"
#include "kit/x11frame.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

ProgramWindow::ProgramWindow(WindowRules &rules) : QWidget(nullptr), m_rules(rules)
{
    // The program title labels the program's icon when minimised; captions stay each window's own.
    setWindowIconText(programTitle());
    m_rules.add(this);
}

void ProgramWindow::releaseNativeWindow()
{
    destroy();
#ifdef __GLIBC__
    // A drawing memory as large as the screen is more than the allocator gives back by itself.
    malloc_trim(0);
#endif
}

void ProgramWindow::closeCommand()
{
    m_rules.close(this);
}

void ProgramWindow::closeEvent(QCloseEvent *event)
{
    // The window stays as it is; what closing means is the program's own rule. A disabled
    // window takes no command.
    event->ignore();
    if (hasCloseCommand() && isEnabled())
        dispatch([this] { closeCommand(); });
}

void ProgramWindow::showEvent(QShowEvent *event)
{
    // The dialogs belong to the main window, so that window managers minimise, restore and raise
    // them with it: the program is one icon. Set on each showing, before the window is mapped: a
    // hidden window gets its native window only when first shown.
    ProgramWindow *main = m_rules.mainWindow();
    if (main && main != this && windowType() == Qt::Dialog)
        windowHandle()->setTransientParent(main->windowHandle());
    QWidget::showEvent(event);
}

void ProgramWindow::centreOnScreen()
{
    move(QGuiApplication::primaryScreen()->geometry().center() - rect().center());
}

void ProgramWindow::keyPressEvent(QKeyEvent *event)
{
    if (m_defaultButton && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        m_defaultButton->click();
    else
        QWidget::keyPressEvent(event);
}

void ProgramWindow::changeEvent(QEvent *event)
{
    // A window manager may activate a window the program has not given the focus to: a disabled
    // one that is clicked (behind the window that has the focus), or the main window chosen in the
    // window switcher (Alt+Tab) or the task list, the program's one entry there, while the menu
    // covers it. The keyboard goes back to the window that has it by the program's rules, in
    // front, as a Windows program switched to comes back on its active window. A modal box is
    // the toolkit's to keep active.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible() &&
        !QApplication::activeModalWidget()) {
        ProgramWindow *active = m_rules.active();
        if (active && active != this && active->isVisible() && active->isEnabled()) {
            active->raise();
            active->activateWindow();
        }
    }
    // A main window that may not be minimised (disabled, or under a modal box) is given back by
    // the window manager at once (kit/x11frame): the windows that stand by it stay.
    if (event->type() == QEvent::WindowStateChange && this == m_rules.mainWindow() &&
        !(isMinimized() && (!isEnabled() || QApplication::activeModalWidget())))
        m_rules.mainMinimised(isMinimized());
    QWidget::changeEvent(event);
}

void WindowRules::add(ProgramWindow *window)
{
    m_stack.append(window);
    // A window destroyed before the rules (a test's, or the program's at its end) is forgotten,
    // so that no later hand-over reaches it.
    connect(window, &QObject::destroyed, this, [this, window] {
        m_stack.removeOne(window);
        m_leftOn.remove(window);
        if (m_active == window)
            m_active = nullptr;
        if (m_main == window)
            m_main = nullptr;
    });
}

void WindowRules::show(ProgramWindow *window)
{
    if (!window->isVisible())
        window->show();
    m_stack.removeOne(window);
    m_stack.append(window);
    window->raise();
    window->activateWindow();
    focusEnters(window);
    tellTaskEntry();
}

void WindowRules::hide(ProgramWindow *window)
{
    if (!window->isVisible())
        return;
    m_leftOn.insert(window, window->focusWidget());
    window->hide();
    // A hidden window keeps what it is drawn in, a full screen's worth for one that covers the
    // screen: it is let go once the event that hid the window is done. Not the main window's,
    // which the others are tied to.
    if (window != m_main) {
        QTimer::singleShot(0, window, [window] {
            if (window->isHidden())
                window->releaseNativeWindow();
        });
    }
    tellTaskEntry();
    if (window != m_active)
        return;
    for (auto it = m_stack.crbegin(); it != m_stack.crend(); ++it) {
        ProgramWindow *other = *it;
        if (other != window && other->isVisible() && other->isEnabled()) {
            other->activateWindow();
            focusEnters(other);
            return;
        }
    }
    setActive(nullptr);
}

void WindowRules::tellTaskEntry()
{
    // The main window while it is shown; else the window in front, the menu or the goodbye window.
    ProgramWindow *entry = m_main && m_main->isVisible() ? m_main : nullptr;
    for (auto it = m_stack.crbegin(); !entry && it != m_stack.crend(); ++it) {
        if ((*it)->isVisible())
            entry = *it;
    }
    for (ProgramWindow *window : std::as_const(m_stack)) {
        if (window != m_main && window->isVisible() && window->windowHandle())
            x11frame::listed(window->windowHandle(), window == entry);
    }
}

void WindowRules::mainMinimised(bool minimised)
{
    if (minimised) {
        for (ProgramWindow *window : std::as_const(m_stack)) {
            if (window != m_main && window->windowType() == Qt::Dialog && window->isVisible()) {
                m_hiddenWithMain.append(window);
                window->hide();
            }
        }
        return;
    }
    const QList<QPointer<ProgramWindow>> back = std::exchange(m_hiddenWithMain, {});
    for (ProgramWindow *window : back) {
        if (!window)
            continue;
        // Shown as it was, not as the window manager had minimised it along with the main window.
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->show();
        window->raise();
        if (window == m_active)
            window->activateWindow();
    }
}

void WindowRules::bringForward()
{
    if (m_main && m_main->isVisible() && m_main->isMinimized())
        m_main->setWindowState(m_main->windowState() & ~Qt::WindowMinimized);
    QWidget *front = QApplication::activeModalWidget();
    if (!front)
        front = m_active;
    if (front && front->isVisible()) {
        front->raise();
        front->activateWindow();
    }
}

void WindowRules::close(ProgramWindow *window)
{
    if (window == m_main)
        requestEnd();
    else
        hide(window);
}

void WindowRules::enable(ProgramWindow *window, bool enabled)
{
    window->setEnabled(enabled);
}

void WindowRules::requestEnd()
{
    if (m_endRequested)
        return;
    m_endRequested = true;
    emit endOfProgram();
}

void WindowRules::setActive(ProgramWindow *window)
{
    // The message boxes stand over the window the focus went to last by these rules, whatever the
    // window manager has done yet; rules that lose their active window leave another's alone.
    if (window || messageOwner() == m_active)
        setMessageOwner(window);
    m_active = window;
}

void WindowRules::focusEnters(ProgramWindow *window)
{
    if (!window->isEnabled() || window == m_active)
        return;
    setActive(window);
    // With no focused control, the first enabled, visible tab stop takes the focus; of radio
    // buttons, only a checked one is a tab stop.
    // A window comes back with the focus on the control it was left on: the toolkit moves a hidden
    // window's focus on when the window manager activates it late (after a message box that
    // closed just before the window was hidden), which a pupil never sees.
    const QPointer<QWidget> left = m_leftOn.take(window);
    if (left && left != window->focusWidget() && left->isVisible() && left->isEnabled() &&
        left->focusPolicy() != Qt::NoFocus)
        left->setFocus(Qt::OtherFocusReason);
    QWidget *focus = window->focusWidget();
    if (!focus || !focus->isVisible() || !focus->isEnabled() || focus->focusPolicy() == Qt::NoFocus) {
        for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
            const auto *radio = qobject_cast<QRadioButton *>(w);
            if (radio && !radio->isChecked())
                continue;
            if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
                w->setFocus(Qt::TabFocusReason);
                break;
            }
        }
    }
    dispatch([window] { window->activation(); });
}
