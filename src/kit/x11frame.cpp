// The frame an X11 window manager draws around a window, told in the properties the toolkit has
// no word for, and kept as told.
#include "kit/x11frame.h"

#include "kit/setup.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <optional>

namespace {

// The Motif hints: which commands (functions) the frame offers and which parts it draws.
enum : quint32 { MwmHintsFunctions = 1, MwmHintsDecorations = 2 };
enum : quint32 { MwmFuncMove = 4, MwmFuncMinimize = 8, MwmFuncClose = 32 };
enum : quint32 { MwmDecorBorder = 2, MwmDecorTitle = 8, MwmDecorMenu = 16, MwmDecorMinimize = 32 };

xcb_connection_t *connection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    static QHash<QByteArray, xcb_atom_t> known;
    const QByteArray key(name);
    if (const auto it = known.constFind(key); it != known.constEnd())
        return *it;
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, quint16(key.size()), name), nullptr), &std::free);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    known.insert(key, a);
    return a;
}

xcb_window_t root(xcb_connection_t *c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

// The 32-bit values of a window's property, none if it has not been set.
QList<quint32> values(xcb_connection_t *c, xcb_window_t window, xcb_atom_t property)
{
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                               nullptr),
        &std::free);
    QList<quint32> out;
    if (!reply || reply->format != 32)
        return out;
    const auto *v = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
    for (int i = 0; i < xcb_get_property_value_length(reply.get()) / 4; ++i)
        out << v[i];
    return out;
}

// The window manager's name, empty when none runs.
QByteArray windowManager(xcb_connection_t *c)
{
    const QList<quint32> check = values(c, root(c), atom(c, "_NET_SUPPORTING_WM_CHECK"));
    if (check.isEmpty())
        return {};
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            c, xcb_get_property(c, 0, check.first(), atom(c, "_NET_WM_NAME"), atom(c, "UTF8_STRING"), 0, 64), nullptr),
        &std::free);
    if (!reply)
        return QByteArray("?");
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

// A request to the window manager about one of our windows, as a client message to the root.
void ask(xcb_connection_t *c, xcb_window_t window, const char *message, std::initializer_list<quint32> data)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom(c, message);
    int i = 0;
    for (quint32 d : data)
        event.data.data32[i++] = d;
    xcb_send_event(c, 0, root(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
}

// Whether a window has an entry of its own in the task list and the pager: set in the property
// the window manager reads as the window is mapped, and asked of it for a window it manages.
void setListed(xcb_connection_t *c, xcb_window_t window, bool listed)
{
    QList<quint32> state = values(c, window, atom(c, "_NET_WM_STATE"));
    for (const char *skip : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        const xcb_atom_t a = atom(c, skip);
        state.removeAll(a);
        if (!listed)
            state << a;
        ask(c, window, "_NET_WM_STATE", {listed ? 0u : 1u, a, 0, 1 /* an application */});
    }
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
                        quint32(state.size()), state.constData());
}

void setText(xcb_connection_t *c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type, const QByteArray &text)
{
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, property, type, 8, quint32(text.size()), text.constData());
}

// The program is named by its title where a task list or a window switcher names a program rather
// than a window: the name of its icon (the toolkit gives each window the newer property of it, not
// the older one that older task lists read) and the name of the window that leads the program's
// windows as one group. The captions stay each window's own.
void nameProgram(xcb_connection_t *c, xcb_window_t window)
{
    const QByteArray title = programTitle().toUtf8();
    const xcb_atom_t utf8 = atom(c, "UTF8_STRING");
    setText(c, window, XCB_ATOM_WM_ICON_NAME, XCB_ATOM_STRING, programTitle().toLatin1());
    const QList<quint32> leader = values(c, window, atom(c, "WM_CLIENT_LEADER"));
    if (!leader.isEmpty() && leader.first() != window) {
        setText(c, leader.first(), XCB_ATOM_WM_NAME, XCB_ATOM_STRING, programTitle().toLatin1());
        setText(c, leader.first(), atom(c, "_NET_WM_NAME"), utf8, title);
    }
}

struct Told {
    x11frame::Kind kind;
    bool minimise;
    std::function<void(QMargins)> reframed;
};

// The frame extents as margins in the toolkit's pixels; none if the property is not there.
std::optional<QMargins> frameExtents(xcb_connection_t *c, xcb_window_t window, qreal ratio)
{
    const QList<quint32> e = values(c, window, atom(c, "_NET_FRAME_EXTENTS"));
    if (e.size() < 4)
        return std::nullopt;
    return QMargins(qRound(e[0] / ratio), qRound(e[2] / ratio), qRound(e[1] / ratio), qRound(e[3] / ratio));
}

class Keeper;
Keeper &keeper();

// The program's window that had the keyboard focus last.
QPointer<QWindow> &lastFocus()
{
    static QPointer<QWindow> window;
    return window;
}

// Watches the state the window manager gives our windows and undoes what their frames do not
// offer. A window manager may roll up, maximise or minimise whatever the frame says: openbox,
// for one, takes neither the minimise nor the maximise command from the Motif hints, and rolls a
// window up at a turn of the wheel on its title bar; xfwm4 has a roll-up box on every frame.
class Keeper : public QAbstractNativeEventFilter
{
  public:
    QHash<xcb_window_t, Told> windows;

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        const int kind = event->response_type & ~0x80;
        if (kind == XCB_DESTROY_NOTIFY) {
            windows.remove(reinterpret_cast<const xcb_destroy_notify_event_t *>(event)->window);
        } else if (kind == XCB_PROPERTY_NOTIFY) {
            const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(event);
            xcb_connection_t *c = connection();
            const auto told = windows.constFind(change->window);
            if (!c || told == windows.constEnd())
                return false;
            if (change->atom == atom(c, "_NET_WM_STATE"))
                undo(c, change->window, *told);
            else if (change->atom == atom(c, "_NET_WM_DESKTOP"))
                stayOnWorkspace(c, change->window);
            else if (change->atom == atom(c, "_NET_FRAME_EXTENTS") && told->reframed &&
                     change->state == XCB_PROPERTY_NEW_VALUE) {
                if (const auto margins = frameExtents(c, change->window, qGuiApp->devicePixelRatio()))
                    told->reframed(*margins);
            }
        }
        return false;
    }

  private:
    static void undo(xcb_connection_t *c, xcb_window_t window, const Told &told)
    {
        const QList<quint32> state = values(c, window, atom(c, "_NET_WM_STATE"));
        // The main window covers the screen at a fixed size, whether the window manager calls
        // that maximised or not.
        // Openbox's Un/Decorate takes a frame away, and gives it back off the screen.
        QList<const char *> refused = {"_NET_WM_STATE_SHADED", "_NET_WM_STATE_FULLSCREEN", "_OB_WM_STATE_UNDECORATED"};
        if (told.kind != x11frame::Kind::Main)
            refused << "_NET_WM_STATE_MAXIMIZED_VERT"
                    << "_NET_WM_STATE_MAXIMIZED_HORZ";
        for (const char *name : std::as_const(refused)) {
            if (state.contains(atom(c, name)))
                ask(c, window, "_NET_WM_STATE", {0 /* remove */, atom(c, name), 0, 1 /* an application */});
        }
        // Mapping a minimised window brings it back, with the windows that belong to it. A bare
        // window goes with the main window it belongs to, and only with it; window managers
        // minimise the two in either order, so it is looked at again once both have been.
        const bool minimiseRefused = told.kind != x11frame::Kind::Main || !told.minimise;
        if (minimiseRefused && state.contains(atom(c, "_NET_WM_STATE_HIDDEN"))) {
            if (told.kind == x11frame::Kind::Bare) {
                QTimer::singleShot(300, qGuiApp, [window] { mapUnlessOwnerHidden(window); });
            } else {
                mapWhileHidden(window, 5);
                // The bare windows that went with it come back once it is back.
                for (auto it = keeper().windows.cbegin(); it != keeper().windows.cend(); ++it) {
                    if (it->kind != x11frame::Kind::Bare)
                        continue;
                    for (int after : {300, 700})
                        QTimer::singleShot(after, qGuiApp, [bare = it.key()] { mapUnlessOwnerHidden(bare); });
                }
            }
            focusBack(500);
        }
        xcb_flush(c);
    }

    // A window sent to another workspace (the window menu's "Move to Workspace") would take the
    // program's other windows along, and leave the pupil an empty screen: it is brought back to
    // the workspace shown. On every workspace is no move.
    static void stayOnWorkspace(xcb_connection_t *c, xcb_window_t window)
    {
        const QList<quint32> desktop = values(c, window, atom(c, "_NET_WM_DESKTOP"));
        const QList<quint32> shown = values(c, root(c), atom(c, "_NET_CURRENT_DESKTOP"));
        if (desktop.isEmpty() || shown.isEmpty() || desktop.first() == 0xFFFFFFFF || desktop.first() == shown.first())
            return;
        ask(c, window, "_NET_WM_DESKTOP", {shown.first(), 1 /* an application */});
        xcb_flush(c);
        focusBack(100);
    }

    // The window manager took the focus away with a window it sent off: once the window (and those
    // that come back with it) is back, the focus goes back where it was.
    static void focusBack(int after)
    {
        QTimer::singleShot(after, qGuiApp, [] {
            if (lastFocus() && lastFocus()->isVisible())
                lastFocus()->requestActivate();
        });
    }

    // Maps a minimised window again once the window manager has done minimising it (a map asked
    // before it has unmapped the window is lost), and again while it stays minimised.
    static void mapWhileHidden(xcb_window_t window, int tries)
    {
        QTimer::singleShot(100, qGuiApp, [window, tries] {
            xcb_connection_t *c = connection();
            if (!c || !values(c, window, atom(c, "_NET_WM_STATE")).contains(atom(c, "_NET_WM_STATE_HIDDEN")))
                return;
            xcb_map_window(c, window);
            xcb_flush(c);
            if (tries > 1)
                mapWhileHidden(window, tries - 1);
        });
    }

    static void mapUnlessOwnerHidden(xcb_window_t window)
    {
        xcb_connection_t *c = connection();
        if (!c)
            return;
        const xcb_atom_t hidden = atom(c, "_NET_WM_STATE_HIDDEN");
        const QList<quint32> owner = values(c, window, XCB_ATOM_WM_TRANSIENT_FOR);
        if (!owner.isEmpty() && values(c, owner.first(), atom(c, "_NET_WM_STATE")).contains(hidden))
            return;
        if (values(c, window, atom(c, "_NET_WM_STATE")).contains(hidden)) {
            xcb_map_window(c, window);
            xcb_flush(c);
        }
    }
};

Keeper &keeper()
{
    static Keeper *k = [] {
        auto *created = new Keeper;
        qGuiApp->installNativeEventFilter(created);
        QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, qGuiApp, [](QWindow *focus) {
            if (focus)
                lastFocus() = focus;
        });
        return created;
    }();
    return *k;
}

} // namespace

namespace x11frame {

void describe(QWindow *window, Kind kind, bool minimise, std::function<void(QMargins)> reframed)
{
    xcb_connection_t *c = connection();
    if (!c)
        return;
    const auto w = xcb_window_t(window->winId());
    quint32 functions = MwmFuncClose;
    quint32 decorations = MwmDecorBorder | MwmDecorTitle | MwmDecorMenu;
    if (kind == Kind::Dialog) {
        functions |= MwmFuncMove;
    } else if (kind == Kind::Bare || kind == Kind::Screen) {
        functions = decorations = 0;
    }
    if (kind == Kind::Main && minimise) {
        functions |= MwmFuncMinimize;
        decorations |= MwmDecorMinimize;
    }
    const quint32 hints[5] = {MwmHintsFunctions | MwmHintsDecorations, functions, decorations, 0, 0};
    const xcb_atom_t motif = atom(c, "_MOTIF_WM_HINTS");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, motif, motif, 32, 5, hints);
    // Openbox draws a minimise and a maximise box on every dialog whatever its hints say, offers
    // both commands in its window menu (Alt+Space) even without a frame, and minimises the whole
    // program from them; a window that stands by its main window as a toolbar does gets neither.
    // The dialog type follows, for any other reader.
    if ((kind == Kind::Dialog || kind == Kind::Bare) && windowManager(c) == "Openbox") {
        const xcb_atom_t types[2] = {atom(c, "_NET_WM_WINDOW_TYPE_TOOLBAR"), atom(c, "_NET_WM_WINDOW_TYPE_DIALOG")};
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 2, types);
    }
    // The program is one entry of the task list: the main window's, until the window rules say
    // otherwise (listed()). The toolkit keeps the states it does not set itself.
    if (kind != Kind::Main)
        setListed(c, w, false);
    nameProgram(c, w);
    keeper().windows.insert(w, {kind, minimise, std::move(reframed)});
    xcb_flush(c);
}

void listed(QWindow *window, bool listed)
{
    xcb_connection_t *c = connection();
    if (!c)
        return;
    setListed(c, xcb_window_t(window->winId()), listed);
    xcb_flush(c);
}

void takesFocus(QWindow *window, bool takes)
{
    xcb_connection_t *c = connection();
    if (!c)
        return;
    const auto w = xcb_window_t(window->winId());
    // WM_HINTS: flags, input, then the fields the toolkit set, which are kept.
    QList<quint32> hints = values(c, w, XCB_ATOM_WM_HINTS);
    if (hints.size() < 9)
        hints.resize(9);
    hints[0] |= 1; // InputHint
    hints[1] = takes ? 1 : 0;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, 9, hints.constData());
    xcb_flush(c);
}

bool windowManaged()
{
    xcb_connection_t *c = connection();
    return c && !windowManager(c).isEmpty();
}

QMargins extents(QWindow *window)
{
    xcb_connection_t *c = connection();
    if (!c)
        return window->frameMargins();
    if (windowManager(c).isEmpty())
        return {};
    const QList<quint32> supported = values(c, root(c), atom(c, "_NET_SUPPORTED"));
    if (!supported.contains(atom(c, "_NET_REQUEST_FRAME_EXTENTS")))
        return {};
    const auto w = xcb_window_t(window->winId());
    // A window already mapped has its frame, which the request is not for.
    Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr), &std::free);
    if (attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED)
        return frameExtents(c, w, window->devicePixelRatio()).value_or(QMargins());
    const xcb_atom_t property = atom(c, "_NET_FRAME_EXTENTS");
    xcb_delete_property(c, w, property);
    ask(c, w, "_NET_REQUEST_FRAME_EXTENTS", {});
    xcb_flush(c);
    // The window manager answers at once.
    QElapsedTimer waited;
    waited.start();
    std::optional<QMargins> margins;
    while (!(margins = frameExtents(c, w, window->devicePixelRatio())) && waited.elapsed() < 250)
        QThread::usleep(500);
    return margins.value_or(QMargins());
}

} // namespace x11frame
