// Tests of the welcome and goodbye windows: layout, texts, and how each one is dismissed.
#include "kit/fonts.h"
#include "kit/setup.h"
#include "programfixture.h"

#include <QTest>

// Runs the real program object in a fixture and inspects its welcome and goodbye windows directly:
// geometry, captions, focus and the state kept in the program's rules. Every test builds a
// ProgramFixture of its own, so a window closed or changed in one does not reach the next. Tests
// with a matching _data slot run once per row. Dismissal is checked by its effects, the menu
// opening after the welcome window and an end request after the goodbye window.
class TestAboutBoxes : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase() { setUpProgram(); }
    // Runs before every test and data row. With Qt's default, hiding or closing the last visible
    // window could quit the application in the middle of a test.
    void init() { QApplication::setQuitOnLastWindowClosed(false); }

    void welcomeAtStart()
    {
        ProgramFixture f;
        TAboutBox &w = f.program->AboutBox;
        QVERIFY(w.isVisible());
        QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(w.size(), QSize(427, 351));
        // The window's own focusWidget() is asked, not the application's, so the result does not
        // depend on the desktop having activated the window.
        QCOMPARE(w.focusWidget(), w.OKButton);
        QCOMPARE(f.program->rules.active(), &w);
        QCOMPARE(w.ProductName->caption(), QStringLiteral("Orvane"));
        QCOMPARE(w.Version->caption(), QStringLiteral("Version 1.0"));
        QCOMPARE(w.Comments->caption(),
                 QStringLiteral("Aide à la révision du cours de sciences physiques TERMINALE S"));
        // Each row gives a control, the widget its position is measured in, and its rectangle.
        checkLayout({
            {w.Panel1, &w, {0, 8, 417, 281}},
            {w.ProgramIcon, w.Panel1, {16, 16, 185, 153}},
            {w.ProductName, w.Panel1, {255, 24, 110, 37}},
            {w.Version, w.Panel1, {312, 72, 66, 16}},
            {w.Comments, w.Panel1, {224, 96, 181, 57}},
            {w.OKButton, &w, {175, 298, 77, 27}},
        });
        // The picture keeps its own 180 by 269 pixels although its box is 185 by 153: this checks
        // the image held, not the control's geometry.
        QCOMPARE(w.ProgramIcon->picture().size(), QSize(180, 269));
        // Nothing else takes input: the quiz window is disabled, the menu hidden.
        QVERIFY(!f.program->Form2.isEnabled());
        QVERIFY(!f.program->menu().isVisible());
        w.close(); // no Close command: nothing happens
        QVERIFY(w.isVisible());
        f.program->Form2.close(); // disabled: its Close command does nothing yet
        QVERIFY(!f.program->rules.endRequested());
    }

    // The welcome window shows its texts from pictures the build drew with the same controls: to
    // the pixel, it looks as it does drawn from the texts, in each state it can show them in.
    void welcomeTextsDrawnAhead_data()
    {
        QTest::addColumn<QString>("state");
        for (const char *state : {"at start", "OK held down", "OK without the focus", "window inactive"})
            QTest::newRow(state) << QString::fromLatin1(state);
    }
    // Grabs the window twice in the same state, first with the pictures in place, then with them
    // removed, and compares the two images.
    void welcomeTextsDrawnAhead()
    {
        QFETCH(QString, state);
        ProgramFixture f;
        TAboutBox &w = f.program->AboutBox;
        QList<Label *> labels = {w.ProductName, w.Version, w.Comments};
        // Without pictures at the outset, removing them would change nothing and the comparison
        // would pass without testing anything.
        for (Label *label : labels)
            QVERIFY(!label->textPicture().isNull());
        QVERIFY(!w.OKButton->captionPicture().isNull());
        QVERIFY(w.OKButton->hasFocus());
        // Declared outside the branches so that it stays open, and keeps the welcome window
        // inactive, through both grabs.
        QWidget other;
        if (state == u"OK held down") {
            // setDown changes only the look and emits no clicked signal, so the welcome window
            // stays open to be grabbed.
            w.OKButton->setDown(true);
        } else if (state == u"OK without the focus") {
            w.OKButton->clearFocus();
        } else if (state == u"window inactive") {
            other.show();
            QApplication::setActiveWindow(&other);
            // Activation can arrive late from the window system; grabbing before it would show the
            // active look instead.
            QVERIFY(QTest::qWaitForWindowActive(&other));
        }
        const QImage fromPictures = w.grab().toImage();
        for (Label *label : labels)
            label->setTextPicture(QImage());
        w.OKButton->setCaptionPicture(QImage());
        const QImage fromTexts = w.grab().toImage();
        // Grows into the bounding box of the differing pixels and stays null if there are none.
        // Differences at 10,5 and 12,9 would be reported as 10,5 3×5.
        QRect differing;
        for (int y = 0; y < fromTexts.height(); ++y) {
            for (int x = 0; x < fromTexts.width(); ++x) {
                if (fromPictures.pixel(x, y) != fromTexts.pixel(x, y))
                    differing |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY2(differing.isNull(), qPrintable(QStringLiteral("pixels differ within %1,%2 %3×%4")
                                                    .arg(differing.x())
                                                    .arg(differing.y())
                                                    .arg(differing.width())
                                                    .arg(differing.height())));
        w.OKButton->setDown(false);
    }

    // The quiz window's controls and the menu and goodbye windows, all hidden at start, are built
    // once the welcome window has drawn its first frame; a hand-over that comes sooner builds
    // what it needs.
    void hiddenWindowsBuiltAfterTheFirstFrame_data()
    {
        QTest::addColumn<bool>("okFirst");
        QTest::newRow("after the frame") << false;
        QTest::newRow("OK before the frame") << true;
    }
    void hiddenWindowsBuiltAfterTheFirstFrame()
    {
        QFETCH(bool, okFirst);
        // Counts the menu and goodbye windows in Qt's own list of top-level widgets, hidden ones
        // included.
        const auto built = [] {
            int n = 0;
            for (QWidget *w : QApplication::topLevelWidgets())
                n += qobject_cast<Tform1 *>(w) || qobject_cast<TAboutBox1 *>(w);
            return n;
        };
        ProgramFixture f(ProgramFixture::BeforeFirstFrame);
        QCOMPARE(built(), 0);
        QVERIFY(!f.program->Form2.Memo1);
        QVERIFY(!f.program->Form2.updatesEnabled());
        if (okFirst) {
            QTest::keyClick(f.program->AboutBox.OKButton, Qt::Key_Return);
            // Checked straight after the key, with no wait: the hand-over itself must have built
            // the menu and the quiz controls.
            QVERIFY(f.program->rules.active() == &f.program->menu());
            QVERIFY(f.program->Form2.Memo1);
        }
        // Runs the event loop until both windows exist, since the building left over happens after
        // the key or the constructor has returned.
        QTRY_COMPARE(built(), 2);
        QVERIFY(f.program->Form2.Memo1);
        QVERIFY(f.program->Form2.updatesEnabled());
        QCOMPARE(f.program->menu().windowIconText(), QStringLiteral("ORVANE-96"));
        QCOMPARE(f.program->goodbye().windowIconText(), QStringLiteral("ORVANE-96"));
        // Building the menu must not show it; it is visible only in the row where OK was pressed.
        QCOMPARE(f.program->menu().isVisible(), okFirst);
        QVERIFY(!f.program->goodbye().isVisible());
    }

    void welcomeEnterOpensTheMenu()
    {
        ProgramFixture f;
        QTest::keyClick(f.program->AboutBox.OKButton, Qt::Key_Return);
        QVERIFY(f.program->menu().isVisible());
        QVERIFY(!f.program->AboutBox.isVisible());
        QCOMPARE(f.program->menu().focusWidget(), f.program->menu().BitBtn2);
    }

    void goodbyeWindow()
    {
        ProgramFixture f;
        TAboutBox1 &g = f.program->goodbye();
        QVERIFY(!g.isVisible());
        QCOMPARE(g.windowTitle(), QStringLiteral("Au revoir"));
        QCOMPARE(g.size(), QSize(302, 233));
        checkLayout({
            {g.Panel1, &g, {8, 8, 281, 161}},
            {g.ProgramIcon, g.Panel1, {8, 8, 113, 113}},
            {g.ProductName, g.Panel1, {135, 8, 138, 41}},
            {g.OKButton, &g, {111, 178, 77, 27}},
        });
        QCOMPARE(g.ProductName->caption(), QStringLiteral("Merci d'avoir utilisé ORVANE"));
        QCOMPARE(g.ProgramIcon->picture().size(), QSize(240, 180));
        QVERIFY(!(g.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(g.windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    void goodbyeEndsTheProgram_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("OK") << "click";
        QTest::newRow("Enter") << "enter";
        QTest::newRow("Close command") << "close";
    }
    void goodbyeEndsTheProgram()
    {
        QFETCH(QString, how);
        ProgramFixture f;
        // Must be in place before the click, which goes all the way to the goodbye window before
        // it returns.
        f.answers = {mrYes};
        QTest::mouseClick(f.openMenu().BitBtn2, Qt::LeftButton);
        TAboutBox1 &g = f.program->goodbye();
        QVERIFY(g.isVisible());
        // Showing the window must not request the end yet, so the request found below comes from
        // the dismissal.
        QVERIFY(!f.program->rules.endRequested());
        // Enter is sent to the window, not to its button, so the window has to pass it on or
        // handle it. Unlike on the welcome window, close() takes effect here.
        if (how == QLatin1String("click"))
            QTest::mouseClick(g.OKButton, Qt::LeftButton);
        else if (how == QLatin1String("enter"))
            QTest::keyClick(&g, Qt::Key_Return);
        else
            g.close();
        QVERIFY(f.program->rules.endRequested());
        QVERIFY(!g.isVisible());
    }
};

// Supplies main() with a QApplication, which widgets need. The moc file is included because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestAboutBoxes)
#include "tst_aboutboxes.moc"
