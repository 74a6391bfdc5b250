// Tests of the window rules: when activation handlers run, what hide and close do.
#include "kit/fonts.h"
#include "kit/frames.h"
#include "kit/messagebox.h"
#include "kit/windowrules.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace {

class CountingWindow : public ProgramWindow
{
  public:
    explicit CountingWindow(WindowRules &rules) : ProgramWindow(rules) {}
    void activation() override { ++activations; }
    int activations = 0;
    // How many times the toolkit made it the active window.
    int madeActive = 0;

  protected:
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::ActivationChange && isActiveWindow())
            ++madeActive;
        ProgramWindow::changeEvent(event);
    }
};

} // namespace

class TestWindowRules : public QObject
{
    Q_OBJECT
  private slots:
    void activationRunsWhenFocusComesFromAnotherWindow()
    {
        WindowRules rules;
        CountingWindow a(rules), b(rules);
        rules.show(&a);
        QCOMPARE(a.activations, 1); // from none
        rules.show(&a);
        QCOMPARE(a.activations, 1); // already had the focus
        rules.show(&b);
        QCOMPARE(b.activations, 1);
        QCOMPARE(rules.active(), &b);
        rules.hide(&b); // the focus passes to the topmost other visible, enabled window
        QCOMPARE(a.activations, 2);
        QCOMPARE(rules.active(), &a);
        rules.hide(&a);
        QCOMPARE(rules.active(), nullptr);
        rules.show(&a);
        QCOMPARE(a.activations, 3);
    }

    // A window destroyed while the rules live on is forgotten: hiding the one left hands the
    // focus to none, not to the window that is gone.
    void destroyedWindowIsForgotten()
    {
        WindowRules rules;
        CountingWindow a(rules);
        auto b = std::make_unique<CountingWindow>(rules);
        rules.show(b.get());
        rules.show(&a);
        b.reset();
        rules.hide(&a);
        QCOMPARE(rules.active(), nullptr);
        auto c = std::make_unique<CountingWindow>(rules);
        rules.show(c.get());
        c.reset();
        QCOMPARE(rules.active(), nullptr);
    }

    void hidingAnInactiveWindowMovesNoFocus()
    {
        WindowRules rules;
        CountingWindow a(rules), b(rules);
        rules.show(&a);
        rules.show(&b);
        rules.hide(&a);
        rules.hide(&a); // hidden already: nothing
        QCOMPARE(b.activations, 1);
        QCOMPARE(a.activations, 1);
        QCOMPARE(rules.active(), &b);
    }

    // A hidden window lets its native window (and the memory it is drawn in) go once the event
    // that hid it is done, except the main window; shown again, it is whole and takes the focus.
    void hiddenWindowLetsItsNativeWindowGo()
    {
        WindowRules rules;
        CountingWindow main(rules), other(rules);
        setFrame(&other, Frame::Dialog); // a dialog, which belongs to the main window
        rules.setMainWindow(&main);
        rules.show(&main);
        rules.show(&other);
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        rules.hide(&other);
        QVERIFY(other.testAttribute(Qt::WA_WState_Created)); // not inside the event that hid it
        QTRY_VERIFY(!other.testAttribute(Qt::WA_WState_Created));
        QVERIFY(!other.windowHandle());
        rules.show(&other);
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        QVERIFY(other.isVisible());
        QCOMPARE(rules.active(), &other);
        QCOMPARE(other.activations, 2);
        QCOMPARE(other.windowHandle()->transientParent(), main.windowHandle());
        rules.hide(&other);
        rules.show(&other); // shown again before it was let go: it stays
        QTest::qWait(10);
        QVERIFY(other.windowHandle() && other.windowHandle()->isVisible());
        rules.hide(&main);
        QTest::qWait(10);
        QVERIFY(main.testAttribute(Qt::WA_WState_Created));
    }

    void topmostWindowTakesTheFocus()
    {
        WindowRules rules;
        CountingWindow a(rules), b(rules), c(rules);
        rules.show(&b);
        rules.show(&a);
        rules.show(&c);
        rules.hide(&c);
        QCOMPARE(rules.active(), &a);
        QCOMPARE(b.activations, 1);
    }

    void disabledWindowIsNeverActivated()
    {
        WindowRules rules;
        CountingWindow a(rules), b(rules);
        rules.enable(&a, false);
        rules.show(&a);
        QCOMPARE(a.activations, 0);
        rules.show(&b);
        rules.enable(&a, true); // enabling does not activate
        QCOMPARE(a.activations, 0);
        rules.hide(&b);
        QCOMPARE(a.activations, 1);
    }

    // Another program taking the focus and giving it back, or minimising and restoring,
    // runs no activation handler: only the program's own hand-overs count.
    void otherProgramsAndMinimisingRunNothing()
    {
        WindowRules rules;
        CountingWindow a(rules);
        rules.show(&a);
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(&a);
        a.showMinimized();
        a.showNormal();
        QApplication::setActiveWindow(&a);
        QCOMPARE(a.activations, 1);
        QCOMPARE(rules.active(), &a);
    }

    // Minimising the main window takes the dialogs standing by it along (a window manager may
    // leave them on the screen), not the other windows; restoring brings them back as they were
    // and runs no activation handler.
    void dialogsGoAndComeBackWithTheMainWindow()
    {
        WindowRules rules;
        CountingWindow main(rules), other(rules), dialog(rules);
        rules.setMainWindow(&main);
        dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        rules.show(&main);
        rules.show(&other);
        rules.show(&dialog);
        main.showMinimized();
        QVERIFY(dialog.isHidden());
        QVERIFY(other.isVisible());
        dialog.showMinimized(); // as a window manager minimising it along, before the main window is restored
        main.showNormal();
        QVERIFY(dialog.isVisible());
        QVERIFY(!dialog.isMinimized());
        QCOMPARE(rules.active(), &dialog);
        QCOMPARE(dialog.activations, 1);
        // Minimised and restored again: only the dialogs shown at the time come back.
        rules.hide(&dialog);
        main.showMinimized();
        main.showNormal();
        QVERIFY(dialog.isHidden());
    }

    // A window manager may activate a disabled window that is clicked, as the quiz window behind
    // the welcome window, or an enabled one its window switcher (Alt+Tab) lands on, as the quiz
    // window behind the menu: the keyboard goes back to the window that had it by the rules, and
    // no activation handler runs. The program's own hand-over still activates it.
    void disabledWindowGivesActivationBack()
    {
        WindowRules rules;
        CountingWindow behind(rules), front(rules);
        rules.enable(&behind, false);
        rules.show(&behind);
        rules.show(&front);
        QTRY_COMPARE(QApplication::activeWindow(), &front);
        const int before = behind.madeActive;
        behind.activateWindow(); // as the window manager does
        QTRY_VERIFY(behind.madeActive > before);
        QTRY_COMPARE(QApplication::activeWindow(), &front);
        QCOMPARE(front.activations, 1);
        QCOMPARE(behind.activations, 0);
        QCOMPARE(rules.active(), &front);
        // Enabled, the same.
        rules.enable(&behind, true);
        const int again = behind.madeActive;
        behind.activateWindow();
        QTRY_VERIFY(behind.madeActive > again);
        QTRY_COMPARE(QApplication::activeWindow(), &front);
        QCOMPARE(behind.activations, 0);
        QCOMPARE(rules.active(), &front);
        // Shown by the program, it keeps the activation, and its handler runs.
        rules.show(&behind);
        QTest::qWait(20);
        QCOMPARE(QApplication::activeWindow(), &behind);
        QCOMPARE(behind.activations, 1);
    }

    void messageBoxRunsNoActivation()
    {
        WindowRules rules;
        CountingWindow a(rules);
        rules.show(&a);
        setMessageAnswerer({});
        QTimer::singleShot(0, [] {
            if (QWidget *box = QApplication::activeModalWidget())
                QTest::keyClick(box, Qt::Key_Escape);
        });
        QCOMPARE(messageBox(QStringLiteral("?"), MessageKind::Confirmation, MessageButtons::YesNo), mrNo);
        QCOMPARE(a.activations, 1);
        QCOMPARE(rules.active(), &a);
        QVERIFY(a.isEnabled());
    }

    void closeMainWindowEndsTheProgramAndOthersHide()
    {
        WindowRules rules;
        CountingWindow main(rules), other(rules);
        rules.setMainWindow(&main);
        bool ended = false;
        connect(&rules, &WindowRules::endOfProgram, this, [&] { ended = true; });
        rules.show(&main);
        rules.show(&other);
        rules.close(&other);
        QVERIFY(!other.isVisible());
        QVERIFY(!ended);
        main.close(); // the frame's Close command
        QVERIFY(ended);
        QVERIFY(rules.endRequested());
        QVERIFY(main.isVisible()); // stays shown until the event loop takes the request
    }
};

QTEST_MAIN(TestWindowRules)
#include "tst_windowrules.moc"
