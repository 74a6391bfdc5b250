// The window frames: the toolkit's flags of each kind, and what the window manager is told at each showing.
#include "kit/frames.h"

#include "kit/x11frame.h"

#include <QEvent>
#include <QScreen>
#include <QWindow>

namespace {

// Tells the window manager a window's frame each time the window is shown, before it is mapped;
// while a modal box blocks the main window, or the main window is disabled (under the welcome
// window), that it may not be minimised, as a disabled window takes no command of its frame; while
// the window is disabled that it takes no focus; sizes the windows that cover the screen.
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
            if (m_window->isVisible() && m_frame == Frame::Main)
                tell();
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
            x11frame::describe(window, x11frame::Kind::Main, !m_blocked && m_window->isEnabled(),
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
