// The program's set-up: its title, and the look and resources every window of it shares.
#include "kit/setup.h"

#include "kit/art.h"
#include "kit/fonts.h"
#include "kit/look.h"
#include "kit/screenreader.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyleFactory>

// The artwork is compiled into the kit; a static library's resources must be registered by hand.
static void initArt()
{
    Q_INIT_RESOURCE(art);
}

namespace {

// The controls of the program answer the left mouse button only, as the Windows controls they
// re-create do: the other buttons neither press, check nor select, give no focus and open no
// menu. Taken from the windows before the toolkit hands a click to a control, since it gives the
// focus on a press whatever the button.
class LeftButtonOnly : public QObject
{
  public:
    using QObject::QObject;
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (!receiver->isWindowType())
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton;
        case QEvent::MouseMove: {
            const Qt::MouseButtons held = static_cast<QMouseEvent *>(event)->buttons();
            return held != Qt::NoButton && !(held & Qt::LeftButton);
        }
        default:
            return false;
        }
    }
};

} // namespace

void setUpProgram()
{
    initArt();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QApplication::setPalette(classicPalette());
    QApplication::setFont(classicFont(Face::System, 13));
    QApplication::setWindowIcon(programIcon());
    installAccessibleRoles();
    static LeftButtonOnly *const leftButtonOnly = [] {
        auto *filter = new LeftButtonOnly(qApp);
        qApp->installEventFilter(filter);
        return filter;
    }();
    Q_UNUSED(leftButtonOnly);
}

HeadlessTool::HeadlessTool()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (m_runtime.isValid() && qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
}
