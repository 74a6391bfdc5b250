// What a screen reader is told of the program: the roles of its controls and windows, and the
// news a window tells without moving the focus.
#include "kit/screenreader.h"

#include "kit/memo.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDialog>
#include <QLabel>
#include <QPointer>

namespace {

// A control of a window that is never shown: what a screen reader hears of news while the
// pupil stays where he is. Its role is a notification, and a notification that appears is spoken.
class Notice : public QWidget
{
    Q_OBJECT
  public:
    explicit Notice(QWidget *window) : QWidget(window) { hide(); }
    QString news;
};

// The notice as a screen reader sees it: a notification whose name is the news.
class NoticeAccessible : public QAccessibleWidget
{
  public:
    explicit NoticeAccessible(Notice *notice) : QAccessibleWidget(notice, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<const Notice *>(widget())->news : QString();
    }
};

// The window whose description carries news until the focus first moves in it, and what its
// description was before.
struct NewsCarrier {
    QPointer<QWidget> window;
    QString own;
};

NewsCarrier &newsCarrier()
{
    static NewsCarrier carrier;
    return carrier;
}

void dropNews()
{
    NewsCarrier &c = newsCarrier();
    if (c.window)
        c.window->setAccessibleDescription(c.own);
    c.window = nullptr;
}

// A text the window's description says: not a label (which a screen reader would read again
// with the window), but what it shows, for the review keys.
constexpr char toldWithWindowProperty[] = "orvane-told-with-window";

class ToldWithWindowAccessible : public QAccessibleWidget
{
  public:
    explicit ToldWithWindowAccessible(QLabel *text) : QAccessibleWidget(text, QAccessible::Client) {}
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<const QLabel *>(widget())->text() : QString();
    }
};

// The text box as a screen reader reads it: one static text, every line in order.
class MemoAccessible : public QAccessibleWidget
{
  public:
    explicit MemoAccessible(Memo *memo) : QAccessibleWidget(memo, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const Memo *>(widget())->spokenText();
        return QAccessibleWidget::text(t);
    }
};

// The roles a screen reader is given for our own controls and windows. Left to Qt, a panel (a
// QFrame) would be a "border", which AT-SPI shows with the role of a top-level frame: a screen
// reader then takes the panel for the window of the controls inside it and, finding that
// "window" inactive, says nothing of them. And a window of ours (a plain widget) would be a
// mere filler, with no window role at all.
QAccessibleInterface *accessibleFor(const QString &className, QObject *object)
{
    auto *w = qobject_cast<QWidget *>(object);
    if (!w)
        return nullptr;
    if (className == QLatin1String("Panel"))
        return new QAccessibleWidget(w, QAccessible::Pane);
    if (className == QLatin1String("BevelBox"))
        return new QAccessibleWidget(w, QAccessible::Client); // a filler: a drawn frame, nothing in it
    if (className == QLatin1String("PictureBox"))
        return new QAccessibleWidget(w, QAccessible::Graphic);
    if (className == QLatin1String("Memo"))
        return new MemoAccessible(static_cast<Memo *>(w));
    if (className == QLatin1String("Notice"))
        return new NoticeAccessible(static_cast<Notice *>(w));
    if (className == QLatin1String("QLabel") && w->property(toldWithWindowProperty).toBool())
        return new ToldWithWindowAccessible(static_cast<QLabel *>(w));
    // A window of ours, asked for by its own class: a dialog if it has a dialog frame with a
    // title bar, else a window (a frameless one is a window to the pupil, whatever it is to the
    // window manager). Message boxes (QDialog) keep Qt's own dialog.
    if (w->isWindow() && className == QLatin1String(w->metaObject()->className()) && !qobject_cast<QDialog *>(w)) {
        const bool frameless = w->windowFlags() & Qt::FramelessWindowHint;
        if (w->windowType() == Qt::Dialog && !frameless)
            return new QAccessibleWidget(w, QAccessible::Dialog);
        if (w->windowType() == Qt::Dialog || w->windowType() == Qt::Window)
            return new QAccessibleWidget(w, QAccessible::Window);
    }
    return nullptr;
}

// The toolkit tells a screen reader only that a control is now "showing" when it is shown or
// hidden, though it reports it "visible" at the same time: a screen reader that first looked at a
// control while it was hidden (Orca, started before the program, looks at a window's controls as
// it builds them) keeps it "not visible" ever after, and its review keys find nothing on screen
// in the menu or the quiz window. The "visible" state is told with it, on the toolkit's own
// connection to the accessibility bus, as the toolkit would tell it.
class VisibleStates : public QObject
{
  public:
    using QObject::QObject;
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && object->isWidgetType() &&
            QAccessible::isActive())
            tell(static_cast<QWidget *>(object), event->type() == QEvent::Show);
        return false;
    }

  private:
    static void tell(QWidget *widget, bool visible)
    {
        QDBusConnection bus(QStringLiteral("a11y"));
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        if (!bus.isConnected() || !accessible)
            return;
        QDBusMessage changed = QDBusMessage::createSignal(
            QStringLiteral("/org/a11y/atspi/accessible/%1").arg(QAccessible::uniqueId(accessible)),
            QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("StateChanged"));
        changed << QStringLiteral("visible") << int(visible) << 0 << QVariant::fromValue(QDBusVariant(0))
                << QVariantMap();
        bus.send(changed);
    }
};

} // namespace

void installAccessibleRoles()
{
    QAccessible::installFactory(accessibleFor);
    static VisibleStates *const visibleStates = [] {
        auto *filter = new VisibleStates(qApp);
        qApp->installEventFilter(filter);
        return filter;
    }();
    Q_UNUSED(visibleStates);
}

void toldWithWindow(QWidget *text)
{
    text->setProperty(toldWithWindowProperty, true);
}

void tellScreenReader(QWidget *window, const QString &news)
{
    dropNews();
    if (window->isActiveWindow()) {
        Notice *notice = window->findChild<Notice *>(QString(), Qt::FindDirectChildrenOnly);
        if (!notice)
            notice = new Notice(window);
        notice->news = news;
        QAccessibleEvent appears(notice, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&appears);
        return;
    }
    // A window about to become active: a screen reader says its description with its title, and
    // then the control that takes the focus. The news goes at the first move of the focus in it.
    static const QMetaObject::Connection watch =
        QObject::connect(qApp, &QApplication::focusChanged, [](QWidget *old, QWidget *) {
            if (old && newsCarrier().window && newsCarrier().window->isAncestorOf(old))
                dropNews();
        });
    newsCarrier() = {window, window->accessibleDescription()};
    window->setAccessibleDescription(news);
}

#include "screenreader.moc"
