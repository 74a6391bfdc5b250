// The window rules every window of the program follows: show, hide, close, enable, and the
// activation rule that runs a window's activation handler when the focus enters it.
#include "kit/windowrules.h"

#include "kit/dispatch.h"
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

namespace {

// Tells the window manager a window's frame each time the window is shown, before it is mapped,
// while a modal box blocks the main window that it may not be minimised, and while the window is
// disabled that it takes no focus; sizes the windows that cover the screen.
class FrameKeeper : public QObject
{
  public:
    FrameKeeper(QWidget *window, Frame frame) : QObject(window), m_window(window), m_frame(frame)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            // The program's showing, not the window manager's giving back a minimised window.
            if (event->spontaneous())
                break;
            x11frame::takesFocus(m_window->windowHandle(), m_window->isEnabled());
            tell();
            if (m_frame == Frame::Main)
                coverScreen(x11frame::extents(m_window->windowHandle()), true);
            else if (m_frame == Frame::Screen)
                cover(m_window->screen()->geometry());
            break;
        case QEvent::EnabledChange:
            if (m_window->testAttribute(Qt::WA_WState_Created))
                x11frame::takesFocus(m_window->windowHandle(), m_window->isEnabled());
            break;
        case QEvent::WindowBlocked:
        case QEvent::WindowUnblocked:
            m_blocked = event->type() == QEvent::WindowBlocked;
            if (m_window->isVisible() && m_frame == Frame::Main)
                tell();
            break;
        default:
            break;
        }
        return false;
    }

  private:
    void tell()
    {
        QWindow *window = m_window->windowHandle();
        if (m_frame == Frame::Main)
            x11frame::describe(window, x11frame::Kind::Main, !m_blocked,
                               [this](QMargins frame) { coverScreen(frame); });
        else
            x11frame::describe(window, m_frame == Frame::Dialog ? x11frame::Kind::Dialog
                                       : m_frame == Frame::Bare ? x11frame::Kind::Bare
                                                                : x11frame::Kind::Screen);
    }

    // The main window: the screen less the task bars, its frame included.
    void coverScreen(QMargins frame, bool mapping = false)
    {
        QRect area = m_window->screen()->availableGeometry().marginsRemoved(frame);
        // A window that comes as large as the screen is, to xfwm4, one asking to be maximised,
        // which it frames without borders where it stands: the window is mapped a pixel short,
        // and takes its whole height once the window manager has framed it.
        if (mapping && x11frame::windowManaged())
            area.setHeight(area.height() - 1);
        cover(area.marginsAdded(frame), area.size());
    }

    // Places the window's frame at `area`'s corner, the window itself at a size nothing changes.
    void cover(const QRect &area, QSize size = {})
    {
        if (!size.isValid())
            size = area.size();
        if (m_window->size() != size || m_window->minimumSize() != size || m_window->maximumSize() != size)
            m_window->setFixedSize(size);
        if (m_window->pos() != area.topLeft())
            m_window->move(area.topLeft());
    }

    QWidget *m_window;
    Frame m_frame;
    bool m_blocked = false;
};

} // namespace

void setFrame(QWidget *window, Frame frame)
{
    // A window manager that reads only the toolkit's hints, and the platforms other than X11,
    // get these.
    const Qt::WindowFlags common =
        Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    switch (frame) {
    case Frame::Main:
        window->setWindowFlags(Qt::Window | common | Qt::WindowMinimizeButtonHint);
        break;
    case Frame::Dialog:
        window->setWindowFlags(Qt::Dialog | common | Qt::MSWindowsFixedSizeDialogHint);
        break;
    case Frame::Screen:
        window->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        break;
    case Frame::Bare:
        window->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        break;
    }
    new FrameKeeper(window, frame);
}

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
    // A window manager may activate a disabled window that is clicked (one behind the window that
    // has the focus): the keyboard goes back to the window that has it by the program's rules.
    // A modal box is the toolkit's to keep active.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !isEnabled() &&
        !QApplication::activeModalWidget()) {
        ProgramWindow *active = m_rules.active();
        if (active && active != this && active->isVisible() && active->isEnabled())
            active->activateWindow();
    }
    if (event->type() == QEvent::WindowStateChange && this == m_rules.mainWindow())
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
}

void WindowRules::hide(ProgramWindow *window)
{
    if (!window->isVisible())
        return;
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

static QPointer<ProgramWindow> &lastWithFocus()
{
    static QPointer<ProgramWindow> window;
    return window;
}

ProgramWindow *WindowRules::windowWithFocus()
{
    return lastWithFocus();
}

void WindowRules::setActive(ProgramWindow *window)
{
    if (window || lastWithFocus() == m_active)
        lastWithFocus() = window;
    m_active = window;
}

void WindowRules::focusEnters(ProgramWindow *window)
{
    if (!window->isEnabled() || window == m_active)
        return;
    setActive(window);
    // With no focused control, the first enabled, visible tab stop takes the focus; of radio
    // buttons, only a checked one is a tab stop.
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
