// Start-up of the program (ORVANE): title, the four windows in their order, the event loop.
#include "app/orvane.h"

#include "app/onecopy.h"
#include "kit/controls.h"
#include "kit/setup.h"

#include <QApplication>
#include <QSettings>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

// Runs a step once the welcome window has drawn its first frame (or is gone without one), so
// that what that frame does not need does not delay it.
class AfterWelcomeFrame : public QObject
{
  public:
    AfterWelcomeFrame(QWidget *welcome, std::function<void()> step) : QObject(welcome), m_step(std::move(step))
    {
        welcome->installEventFilter(this);
    }

    bool eventFilter(QObject *welcome, QEvent *event) override
    {
        if (event->type() != QEvent::Paint && event->type() != QEvent::Hide)
            return false;
        welcome->removeEventFilter(this);
        if (event->type() == QEvent::Paint) {
            // Queued: the welcome window's frame goes to the screen when its paint returns.
            QTimer::singleShot(0, welcome, m_step);
        } else {
            m_step();
        }
        deleteLater();
        return false;
    }

  private:
    std::function<void()> m_step;
};

// A window hidden at start, built when first wanted.
template <class W, class... Args> W &builtOnce(std::unique_ptr<W> &window, Args &...args)
{
    if (!window)
        window = std::make_unique<W>(args...);
    return *window;
}

} // namespace

Orvane::Orvane(bool corrige) : Form2(rules, state, windows), AboutBox(rules, state, windows)
{
    state.corrige = corrige;
    rules.setMainWindow(&Form2);
    windows.Form2 = &Form2;
    windows.form1 = [this] { return &menu(); };
    windows.AboutBox1 = [this] { return &goodbye(); };
    // Behind the welcome window the quiz window is empty: its first paint, and the memory to draw
    // it in, wait for the welcome window's first frame, and so do its controls and the hidden
    // windows.
    Form2.setUpdatesEnabled(false);
    m_afterWelcomeFrame = new AfterWelcomeFrame(&AboutBox, [this] {
        Form2.build();
        menu();
        goodbye();
        fitLabels(&Form2);
        Form2.setUpdatesEnabled(true);
    });
    // The quiz window (the main window, maximised and disabled), then the welcome window (focus on
    // OK).
    Form2.showAtStart();
    AboutBox.showAtStart();
}

// The welcome window hides as it is destroyed: that is no reason to build the hidden windows.
Orvane::~Orvane()
{
    delete m_afterWelcomeFrame;
}

Tform1 &Orvane::menu()
{
    // The menu leads to the quiz window's controls.
    Form2.build();
    return builtOnce(m_form1, rules, state, windows);
}

TAboutBox1 &Orvane::goodbye()
{
    return builtOnce(m_AboutBox1, rules, windows);
}

// The program places its own windows (centred, full screen) and hands the focus from one to
// the next, which a Wayland compositor does not let a program do: when an X display is there
// too (XWayland), the program uses it, unless the user has chosen a platform.
static void preferX11()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

namespace {

// Qt ends a program that cannot open a display with a fatal message that speaks of reinstalling
// it, and an abort. While the application opens its display Qt's messages are held: on that
// failure the program says in one line that it found no display, and exits 1; otherwise the
// messages go out as they came once the display is open.
class OpeningDisplay
{
  public:
    OpeningDisplay() { s_previous = qInstallMessageHandler(hold); }
    void opened()
    {
        qInstallMessageHandler(s_previous);
        const std::lock_guard lock(s_mutex);
        const auto text = [](const QByteArray &b) { return b.isNull() ? nullptr : b.constData(); };
        for (const Held &m : std::as_const(s_held))
            s_previous(m.type, QMessageLogContext(text(m.file), m.line, text(m.function), text(m.category)), m.message);
        s_held.clear();
    }

  private:
    struct Held {
        QtMsgType type;
        QByteArray file, function, category;
        int line;
        QString message;
    };

    static void hold(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtFatalMsg) {
            QStringList given;
            for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
                if (!qEnvironmentVariableIsEmpty(name))
                    given << QStringLiteral("%1=%2").arg(QLatin1StringView(name), qEnvironmentVariable(name));
            }
            const QString why = given.isEmpty() ? QStringLiteral("ni DISPLAY ni WAYLAND_DISPLAY n'est défini")
                                                : given.join(QStringLiteral(", ")) + QStringLiteral(" ne répond pas");
            std::fputs(QStringLiteral("orvane : aucun affichage graphique trouvé (%1)\n").arg(why).toUtf8().constData(),
                       stderr);
            std::_Exit(1);
        }
        const std::lock_guard lock(s_mutex);
        s_held.append({type, context.file, context.function, context.category, context.line, message});
    }

    static inline QtMessageHandler s_previous = nullptr;
    static inline std::mutex s_mutex;
    static inline QList<Held> s_held;
};

} // namespace

// The windows are laid out in pixels, and those that scale with the screen's text size scale by
// the program's own rule (scaleToTextHeight), the menu never: the toolkit's own scaling of every
// window for the screen's dots per inch is turned off, unless the user asks for it, and so is the
// style's (the radio buttons' marks, the frames), which would grow in the menu too.
static void ownScaling()
{
    if (qEnvironmentVariableIsEmpty("QT_ENABLE_HIGHDPI_SCALING") && qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
}

Options parseArguments(const QStringList &arguments)
{
    Options o;
    for (const QString &a : arguments.mid(1)) {
        if (a == QLatin1String("--corrige"))
            o.corrige = true;
        else if (a == QLatin1String("--help") || a == QLatin1String("-h"))
            o.help = true;
        else if (a == QLatin1String("--version"))
            o.version = true;
        else if (o.unknown.isEmpty())
            o.unknown = a;
    }
    return o;
}

namespace {

void print(std::FILE *to, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), to);
}

QString usage()
{
    return QStringLiteral("Usage : orvane [--corrige]\n"
                          "Aide à la révision du cours de sciences physiques TERMINALE S.\n\n"
                          "  --corrige   propose à la fin de chaque test le corrigé : chaque question, juste ou\n"
                          "              fausse, la réponse juste et sa solution rédigée\n"
                          "  --help      affiche cette aide\n"
                          "  --version   affiche la version\n\n"
                          "Le corrigé est aussi proposé avec la ligne corrige=true dans ~/.config/orvane/orvane.conf\n"
                          "ou, pour toute une salle, dans /etc/xdg/orvane/orvane.conf.\n");
}

// The corrigé turned on for a user or a whole machine: orvane.conf in the user's configuration
// folder, else in the system's (/etc/xdg). Read only: the program writes no settings.
bool corrigeInSettings()
{
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("orvane"),
                             QStringLiteral("orvane"));
    return settings.value(QStringLiteral("corrige"), false).toBool();
}

} // namespace

int runOrvane(int argc, char **argv)
{
    // The usage and the version need no display: they are answered before the toolkit opens one.
    QStringList early;
    for (int i = 0; i < argc; ++i)
        early << QString::fromLocal8Bit(argv[i]);
    const Options asked = parseArguments(early);
    if (asked.help) {
        print(stdout, usage());
        return 0;
    }
    if (asked.version) {
        print(stdout, QStringLiteral("orvane %1\n").arg(QStringLiteral(ORVANE_VERSION)));
        return 0;
    }
    preferX11();
    ownScaling();
    OpeningDisplay opening;
    QApplication app(argc, argv);
    opening.opened();
    // The program title is not made Qt's display name: Qt would add it to every window caption.
    QApplication::setApplicationName(QStringLiteral("orvane"));
    // Ties the windows to the desktop entry, for the desktop's icon and name of the program.
    QApplication::setDesktopFileName(QStringLiteral(ORVANE_ID));
    // Hiding every window does not end the program; only closing the main window does.
    QApplication::setQuitOnLastWindowClosed(false);
    const Options options = parseArguments(QCoreApplication::arguments());
    if (!options.unknown.isEmpty()) {
        print(stderr, QStringLiteral("orvane : option inconnue « %1 »\n").arg(options.unknown) + usage());
        return 2;
    }
    // A second start brings the running copy forward, and ends.
    if (!OneCopy::takeName(QStringLiteral(ORVANE_ID)))
        return 0;
    setUpProgram();

    Orvane program(options.corrige || corrigeInSettings());
    new OneCopy(QStringLiteral(ORVANE_ID), program.rules);
    // exit(), not quit(): quit() first asks every window to close, and the program's windows
    // refuse (closing is the program's own rule), so a visible window would veto the end.
    QObject::connect(
        &program.rules, &WindowRules::endOfProgram, &app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    return app.exec();
}
