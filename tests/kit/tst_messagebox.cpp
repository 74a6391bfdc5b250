// Tests of the real message box: buttons, results, keys, look, and the windows around it.
#include "kit/fonts.h"
#include "kit/messagebox.h"
#include "kit/setup.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Runs `act` on the box once it is open, then returns what the box answered.
int answerWith(MessageButtons buttons, std::function<void(QWidget *box)> act,
               MessageKind kind = MessageKind::Confirmation)
{
    // The zero timer is queued before messageBox blocks and can fire only in the event loop that
    // runs while the box is open, so the active modal widget is then the box.
    QTimer::singleShot(0, [act] {
        QWidget *box = QApplication::activeModalWidget();
        QVERIFY(box);
        // Key shortcuts such as Alt+N are matched only in the active window, so the box is made
        // active here without waiting for a window manager to do it.
        QApplication::setActiveWindow(box);
        act(box);
    });
    // A box the action failed to dismiss closes itself, so the case fails instead of hanging.
    QTimer guard;
    // Closing this way makes messageBox return mrClosed, which differs from the mrYes, mrNo or
    // mrOk that most cases expect.
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget *box = QApplication::activeModalWidget())
            box->close();
    });
    // The guard lives on the stack, so it stops when this function returns and cannot close a box
    // opened by a later case.
    guard.start(3000);
    return messageBox(QStringLiteral("Quitter Orvane?"), kind, buttons);
}

// The buttons from left to right. findChildren gives them in the order of the object tree, which
// need not be their order on screen, so they are sorted by x; callers take first() as the left one
// and last() as the right one.
QList<QPushButton *> buttonsOf(QWidget *box)
{
    QList<QPushButton *> list = box->findChildren<QPushButton *>();
    std::sort(list.begin(), list.end(), [](auto *a, auto *b) { return a->x() < b->x(); });
    return list;
}

// Follows whether a window is blocked by a modal box.
struct BlockWatch : QObject {
    // The watched window must outlive the calls made on it, but not the watch: Qt drops an event
    // filter when the filter object is destroyed.
    explicit BlockWatch(QWidget *w) { w->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::WindowBlocked)
            blocked = true;
        if (e->type() == QEvent::WindowUnblocked)
            blocked = false;
        // False passes the event on, so watching does not change how the window behaves.
        return false;
    }
    // It starts false, so a false value after the box has closed proves something only if it was
    // also seen true while the box was open.
    bool blocked = false;
};

// The widget a key should be sent to. When nothing in the box has the focus, the box itself gets
// the key instead of a null pointer.
QWidget *focusOf(QWidget *box)
{
    return box->focusWidget() ? box->focusWidget() : box;
}

} // namespace

class TestMessageBox : public QObject
{
    Q_OBJECT
  private slots:
    // Runs once, before the first case, so that every box is built with the program's settings in
    // place.
    void initTestCase() { setUpProgram(); }

    void answers_data()
    {
        QTest::addColumn<int>("buttons"); // 0 Yes/No, 1 OK
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("result");
        QTest::newRow("Enter on Oui") << 0 << "enter" << mrYes;
        QTest::newRow("Space on Oui") << 0 << "space" << mrYes;
        // Tab has to carry the focus from Oui to Non, otherwise Enter would give mrYes.
        QTest::newRow("Tab then Enter") << 0 << "tab enter" << mrNo;
        // Esc counts as an answer: mrNo here and mrOk on the box with one button. The close
        // command gives mrClosed on both, so a caller can tell the two apart.
        QTest::newRow("Esc") << 0 << "escape" << mrNo;
        QTest::newRow("click Non") << 0 << "click right" << mrNo;
        QTest::newRow("click Oui") << 0 << "click left" << mrYes;
        QTest::newRow("Alt+N") << 0 << "alt n" << mrNo;
        QTest::newRow("N alone") << 0 << "n" << mrNo;
        QTest::newRow("O alone") << 0 << "o" << mrYes;
        QTest::newRow("OK O alone") << 1 << "o" << mrOk;
        QTest::newRow("close command") << 0 << "close" << mrClosed;
        QTest::newRow("OK Enter") << 1 << "enter" << mrOk;
        QTest::newRow("OK Esc") << 1 << "escape" << mrOk;
        QTest::newRow("OK close command") << 1 << "close" << mrClosed;
    }
    void answers()
    {
        QFETCH(int, buttons);
        QFETCH(QString, action);
        QFETCH(int, result);
        // The action strings are compared whole, so "tab enter" does not also run the "enter"
        // branch. A string that matches no branch does nothing, and the guard in answerWith then
        // closes the box.
        const int got = answerWith(buttons == 0 ? MessageButtons::YesNo : MessageButtons::Ok, [action](QWidget *box) {
            const QList<QPushButton *> b = buttonsOf(box);
            if (action == QLatin1String("enter"))
                QTest::keyClick(focusOf(box), Qt::Key_Return);
            if (action == QLatin1String("space"))
                QTest::keyClick(focusOf(box), Qt::Key_Space);
            if (action == QLatin1String("escape"))
                QTest::keyClick(focusOf(box), Qt::Key_Escape);
            if (action == QLatin1String("tab enter")) {
                QTest::keyClick(focusOf(box), Qt::Key_Tab);
                // focusOf is asked again because Tab has just moved the focus; a widget kept from
                // before would still be Oui.
                QTest::keyClick(focusOf(box), Qt::Key_Return);
            }
            if (action == QLatin1String("click left"))
                QTest::mouseClick(b.first(), Qt::LeftButton);
            if (action == QLatin1String("click right"))
                QTest::mouseClick(b.last(), Qt::LeftButton);
            if (action == QLatin1String("alt n"))
                QTest::keyClick(focusOf(box), Qt::Key_N, Qt::AltModifier);
            if (action == QLatin1String("n"))
                QTest::keyClick(focusOf(box), Qt::Key_N);
            if (action == QLatin1String("o"))
                QTest::keyClick(focusOf(box), Qt::Key_O);
            if (action == QLatin1String("close"))
                box->close();
        });
        QCOMPARE(got, result);
    }

    void look_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::newRow("error") << int(MessageKind::Error) << "Erreur";
        QTest::newRow("information") << int(MessageKind::Information) << "Information";
        QTest::newRow("confirmation") << int(MessageKind::Confirmation) << "Confirmation";
    }
    void look()
    {
        QFETCH(int, kind);
        QFETCH(QString, title);
        // The answer is ignored, as the checks are made inside the action. A failed check returns
        // from the action before box->close(), and the guard then closes the box.
        answerWith(
            MessageButtons::YesNo,
            [title](QWidget *box) {
                QCOMPARE(box->windowTitle(), title);
                const QList<QPushButton *> b = buttonsOf(box);
                QCOMPARE(b.size(), 2);
                QCOMPARE(b[0]->text(), QStringLiteral("&Oui"));
                QCOMPARE(b[1]->text(), QStringLiteral("&Non"));
                QCOMPARE(b[0]->size(), QSize(77, 27));
                // QRect::right() is x + width - 1, hence the extra 1. With Oui at x 20 and 77
                // wide, right() is 96; Non at 105 gives 105 - 96 - 1 = 8.
                QCOMPARE(b[1]->x() - b[0]->geometry().right() - 1, 8);
                // The left margin plus the right edge of Non equals the box width only when both
                // margins are the same. In a box 200 wide the 162 pixels of buttons leave 19 on
                // each side: 19 + 181 = 200.
                QCOMPARE(b[0]->x() + b[1]->geometry().right() + 1, box->width()); // centred
                // hasFocus() also needs the window to be active; focusWidget() tells which button
                // would get the keys even when it is not.
                QVERIFY(b[0]->hasFocus() || box->focusWidget() == b[0]);
                QCOMPARE(b[0]->font().pixelSize(), 11);
                QVERIFY(b[0]->font().bold());
                QVERIFY(box->width() >= 150 && box->height() >= 55);
                box->close();
            },
            MessageKind(kind));
    }

    void longTextBreaksAtHalfTheScreen()
    {
        const int half = QGuiApplication::primaryScreen()->geometry().width() / 2;
        QTimer::singleShot(0, [half] {
            QWidget *box = QApplication::activeModalWidget();
            QLabel *text = nullptr;
            // A label without text is passed over, so that the one measured is the message.
            for (QLabel *l : box->findChildren<QLabel *>())
                if (!l->text().isEmpty())
                    text = l;
            QVERIFY(text);
            QVERIFY(text->width() <= half);
            // Staying under half the screen is not enough, since the text could be cut off; being
            // taller than two lines shows that it was wrapped.
            QVERIFY(text->height() > text->fontMetrics().height() * 2);
            box->close();
        });
        // Each of the 60 spaces becomes "mot ", which makes 240 characters with a space after
        // every word where the line may break.
        messageBox(QString(60, u' ').replace(QStringLiteral(" "), QStringLiteral("mot ")), MessageKind::Information,
                   MessageButtons::Ok);
    }

    // Every other window takes no input while the box is open; afterwards each is as it was
    // and the focus is back on the control that opened the box.
    void otherWindowsBlockedThenGivenBack()
    {
        QWidget a, b;
        QPushButton *opener = new QPushButton(QStringLiteral("x"), &a);
        a.show();
        b.show();
        opener->setFocus();
        QApplication::setActiveWindow(&a);
        // The watches are installed once both windows are shown and before the box opens, so they
        // see the block and its end.
        BlockWatch watchA(&a), watchB(&b);
        answerWith(MessageButtons::Ok, [&](QWidget *box) {
            // Neither window is passed to messageBox, yet both must be blocked.
            QVERIFY(watchA.blocked && watchB.blocked);
            QCOMPARE(QGuiApplication::modalWindow(), box->windowHandle());
            box->close();
        });
        QVERIFY(!watchA.blocked && !watchB.blocked);
        QVERIFY(a.isEnabled() && b.isEnabled()); // their look is left alone
        // focusWidget() is the control the window remembers, so this holds whether or not the
        // window system has made the window active again.
        QCOMPARE(a.focusWidget(), opener);
    }
};

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
