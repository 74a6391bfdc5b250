// Start-up of the program (ORVANE): title, the four windows in their order, the event loop.
#include "app/orvane.h"

#include "windows/art.h"
#include "windows/controls.h"
#include "windows/fonts.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QTimer>

#include <fontconfig/fontconfig.h>

#include <latch>
#include <thread>

namespace {

// Holds back the painting of the quiz window until the welcome window has drawn its first frame
// (or is gone without one). Behind the welcome window the quiz window is empty, so its first
// paint, and the memory to draw it in, need not come before the welcome window's.
class PaintAfterWelcome : public QObject
{
  public:
    PaintAfterWelcome(QWidget *welcome, QWidget *quiz) : QObject(welcome), m_quiz(quiz)
    {
        m_quiz->setUpdatesEnabled(false);
        welcome->installEventFilter(this);
    }

    bool eventFilter(QObject *welcome, QEvent *event) override
    {
        if (event->type() != QEvent::Paint && event->type() != QEvent::Hide)
            return false;
        welcome->removeEventFilter(this);
        if (event->type() == QEvent::Paint) {
            // Queued: the welcome window's frame goes to the screen when its paint returns.
            QTimer::singleShot(0, m_quiz, [quiz = m_quiz] { paintAgain(quiz); });
        } else {
            paintAgain(m_quiz);
        }
        deleteLater();
        return false;
    }

  private:
    static void paintAgain(QWidget *quiz)
    {
        fitLabels(quiz);
        quiz->setUpdatesEnabled(true);
    }
    QWidget *m_quiz;
};

} // namespace

// Members are created in declaration order: quiz (the main window, shown maximised and
// disabled), menu (hidden), welcome (shown, focus on OK), goodbye (hidden).
Orvane::Orvane() : Form2(rules, state), form1(rules, state), AboutBox(rules, state), AboutBox1(rules)
{
    rules.Form2 = &Form2;
    rules.form1 = &form1;
    rules.AboutBox = &AboutBox;
    rules.AboutBox1 = &AboutBox1;
    // The program title labels the program's icon when minimised; captions stay each window's own.
    for (QWidget *w : std::initializer_list<QWidget *>{&Form2, &form1, &AboutBox, &AboutBox1})
        w->setWindowIconText(programTitle());
    new PaintAfterWelcome(&AboutBox, &Form2);
    Form2.showAtStart();
    AboutBox.showAtStart();
    // While the display maps the welcome window.
    loadFonts(AboutBox);
}

// The program places its own windows (centred, full screen) and hands the focus from one to
// the next, which a Wayland compositor does not let a program do: when an X display is there
// too (XWayland), the program uses it, unless the user has chosen a platform.
static void preferX11()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

int runOrvane(int argc, char **argv)
{
    preferX11();
    // The fonts are read on a thread of their own while the start-up goes on: the font system's
    // configuration and caches while the application connects to the display, then, once the
    // application exists, the toolkit's list of installed faces. The first text measured waits
    // for them only if they are not done.
    std::latch applicationMade(1);
    std::jthread fonts([&applicationMade] {
        FcInit();
        applicationMade.wait();
        QFontDatabase::families();
    });
    QApplication app(argc, argv);
    applicationMade.count_down();
    // The program title is not made Qt's display name: Qt would add it to every window caption.
    QApplication::setApplicationName(QStringLiteral("orvane"));
    // Ties the windows to the desktop entry, for the desktop's icon and name of the program.
    QApplication::setDesktopFileName(QStringLiteral("fr.orvane.Orvane"));
    // Hiding every window does not end the program; only closing the main window does.
    QApplication::setQuitOnLastWindowClosed(false);
    useProgramStyle();
    QApplication::setWindowIcon(programIcon());

    Orvane program;
    // exit(), not quit(): quit() first asks every window to close, and the program's windows
    // refuse (closing is the program's own rule), so a visible window would veto the end.
    QObject::connect(
        &program.rules, &WindowRules::endOfProgram, &app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    const int code = app.exec();
    fonts.join(); // before the application it uses is gone
    return code;
}
