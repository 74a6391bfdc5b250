// Tests of the menu window: first showing, choosing a subject and a chapter, leaving.
#include "content/catalogue.h"
#include "programfixture.h"

#include <QTest>

#include <functional>

namespace {

// Drives the menu window with simulated clicks and keys, then checks both what its controls show
// and what the program state records. Each test builds its own ProgramFixture, so no choice
// carries over from one to the next. The path tested runs in order: a subject's radio button sets
// matiere and fills the list, then a list row sets codequestion and titresujet and enables
// BitBtn1. The later tests repeat or vary these steps, by mouse and by keyboard, and check what
// must stay and what must be cleared.
QStringList items(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

} // namespace

// QTest runs the private slots as tests. A slot whose name ends in _data is not a test itself: it
// fills the table for its namesake, which then runs once per row.
class TestMenu : public QObject
{
    Q_OBJECT
  private slots:
    // Called before each test and each data row. Without it, a test that hides or closes the last
    // visible window could make Qt ask the application to quit.
    void init() { QApplication::setQuitOnLastWindowClosed(false); }

    void firstShowing()
    {
        ProgramFixture f;
        Tform1 &m = f.openMenu();
        QVERIFY(m.isVisible());
        QCOMPARE(m.frameGeometry(), m.screen()->geometry()); // the whole screen, frameless
        QVERIFY(!f.program->AboutBox.isVisible());
        // The quiz window is created disabled, as atCreation() in tst_mere.cpp checks; it must be
        // enabled by the time the menu shows.
        QVERIFY(f.program->Form2.isEnabled());
        QCOMPARE(f.program->state.accueilfini, 1);
        for (RadioButton *b : {m.RadioButton1, m.RadioButton2, m.RadioButton3, m.RadioButton4})
            QVERIFY(!b->isChecked());
        QCOMPARE(m.ListBox1->count(), 10);
        // Before a subject is chosen the list holds ten blank rows, not zero rows, so its count
        // does not tell whether chapters are loaded.
        QCOMPARE(items(m.ListBox1), QStringList(10, QString()));
        QVERIFY(m.ListBox1->selectedItems().isEmpty());
        QVERIFY(!m.ListBox1->isEnabled());
        QVERIFY(!m.BitBtn1->isEnabled());
        // This asks the window, not the application, which child holds its focus, so the check
        // does not depend on the window being active.
        QCOMPARE(m.focusWidget(), m.BitBtn2);
        QCOMPARE(m.Label5->caption(), QString());
        QCOMPARE(m.ListBox1->height(), 162);
        QCOMPARE(m.Label2->caption(),
                 QStringLiteral("Choisissez votre matière puis le sujet sur lequel vous voulez vous tester"));
        QCOMPARE(m.Panel1->caption(), QStringLiteral("Menu Principal"));
        QCOMPARE(m.Panel4->caption(), QStringLiteral("Sujets"));
        QCOMPARE(m.BitBtn1->caption(), QStringLiteral("Début du test"));
        QCOMPARE(m.RadioButton3->caption(), QStringLiteral("Spécialité Physique"));
    }

    void layout()
    {
        ProgramFixture f;
        // Taken through menu() and not openMenu(), so the window has not been shown yet and the
        // labels still have their layout widths.
        Tform1 &m = f.program->menu();
        // Each rectangle is x, y, width, height within the widget named beside it: RadioButton1 at
        // x 23 in Panel2, itself at x 8, stands 31 pixels from the window's left edge.
        checkLayout({
            {m.Bevel1, &m, {8, 53, 617, 39}},
            {m.Label2, &m, {31, 62, 571, 24}},
            {m.Panel1, &m, {8, 8, 617, 31}},
            {m.Panel2, &m, {8, 106, 617, 47}},
            {m.RadioButton1, m.Panel2, {23, 15, 115, 16}},
            {m.RadioButton2, m.Panel2, {153, 15, 100, 16}},
            {m.RadioButton3, m.Panel2, {271, 15, 172, 16}},
            {m.RadioButton4, m.Panel2, {458, 15, 137, 16}},
            {m.ListBox1, &m, {8, 191, 229, 162}},
            {m.Panel3, &m, {243, 160, 382, 249}},
            {m.Label3, m.Panel3, {69, 8, 231, 19}, true},
            {m.Label4, m.Panel3, {8, 53, 59, 19}, true},
            {m.Label6, m.Panel3, {15, 129, 41, 19}, true},
            {m.Label5, m.Panel3, {84, 53, 48, 19}, true},
            {m.Label7, m.Panel3, {84, 129, 48, 19}, true},
            {m.BitBtn1, &m, {15, 365, 115, 44}},
            {m.BitBtn2, &m, {137, 365, 92, 44}},
            {m.Panel4, &m, {8, 160, 225, 25}},
        });
        QVERIFY(m.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(!m.isVisible());
        QCOMPARE(m.Label3->font().pixelSize(), 17);
        QVERIFY(m.Label4->font().underline());
        QCOMPARE(m.RadioButton1->font().pixelSize(), 15);
    }

    void subjectThenChapter()
    {
        ProgramFixture f;
        Tform1 &m = f.openMenu();
        clickRadio(m.RadioButton2);
        QCOMPARE(f.program->state.matiere, 2000);
        QVERIFY(m.ListBox1->isEnabled());
        QCOMPARE(items(m.ListBox1).last(), QStringLiteral("Aspirine"));
        QCOMPARE(m.Label5->caption(), QStringLiteral("Chimie"));
        // A subject alone is not enough to start a test; the button waits for a chapter.
        QVERIFY(!m.BitBtn1->isEnabled());
        clickItem(m.ListBox1, 9);
        // The code is the subject's thousand plus 100 for each row, counted from 0: 2000 + 100 * 9
        // = 2900. One row up gives 2800.
        QCOMPARE(f.program->state.codequestion, 2900);
        QCOMPARE(f.program->state.titresujet, QStringLiteral("Aspirine"));
        QCOMPARE(m.Label7->caption(), QStringLiteral("Aspirine"));
        QVERIFY(m.BitBtn1->isEnabled());
        // By keyboard too: the selection moves, the chapter follows.
        m.ListBox1->setFocus();
        QTest::keyClick(m.ListBox1, Qt::Key_Up);
        QCOMPARE(f.program->state.codequestion, 2800);
        QCOMPARE(m.Label7->caption(), QStringLiteral("Histoire des médicaments"));
    }

    // Auto-size labels fit their text: those measured at the menu's first showing, and those
    // whose text changes while it shows.
    void labelsFitTheirText()
    {
        ProgramFixture f;
        // Both arguments count from 0: the fourth subject, 4000, and its first chapter.
        Tform1 &m = f.chooseChapter(3, 0);
        for (Label *l : {m.Label3, m.Label4, m.Label5, m.Label6, m.Label7})
            QVERIFY2(l->width() >= QFontMetrics(l->font()).horizontalAdvance(l->caption()), qPrintable(l->caption()));
        // Label7 got its text while the menu was showing, so its width must match exactly; the
        // loop above only requires that no text is cut.
        QCOMPARE(m.Label7->width(), QFontMetrics(m.Label7->font()).horizontalAdvance(m.Label7->caption()));
    }

    void anotherSubjectAfterAChapter()
    {
        ProgramFixture f;
        Tform1 &m = f.chooseChapter(0, 1);
        QCOMPARE(f.program->state.codequestion, 1100);
        clickRadio(m.RadioButton4);
        // For now matiere is 4000 while codequestion is still 1100, so the two disagree. The
        // disabled button keeps a test from being started on that pair.
        QVERIFY(!m.BitBtn1->isEnabled());
        QCOMPARE(m.Label7->caption(), QString());
        QCOMPARE(m.Label5->caption(), QStringLiteral("Spécialité chimie"));
        QVERIFY(m.ListBox1->selectedItems().isEmpty());
        QCOMPARE(items(m.ListBox1), chapterTitles(4000));
        // The earlier choice stays until a chapter of the new subject is chosen.
        QCOMPARE(f.program->state.codequestion, 1100);
        QCOMPARE(f.program->state.matiere, 4000);
        QVERIFY(!m.RadioButton1->isChecked());
    }

    // A chosen chapter stays chosen until another is chosen: the pupil cannot leave the list
    // with no chapter selected while the last one's title is still on show.
    void chapterStaysChosen_data()
    {
        // The column holds the gesture itself, so one test body serves every row. The lambdas are
        // wrapped explicitly because << takes the type of its argument, which must be the column's
        // type.
        QTest::addColumn<std::function<void(QListWidget *)>>("gesture");
        QTest::newRow("click below the last item") << std::function<void(QListWidget *)>([](QListWidget *l) {
            const QRect last = l->visualItemRect(l->item(9));
            // Makes sure that the point 4 pixels below the last item is still inside the list;
            // otherwise the click would not land on its blank part.
            QVERIFY(last.bottom() + 4 < l->viewport()->height());
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, QPoint(last.center().x(), last.bottom() + 4));
        });
        // Row 3 is the one chapterStaysChosen() chooses first. In a single-selection list Qt by
        // default lets Ctrl+click deselect the selected item, which must not happen here.
        QTest::newRow("Ctrl+click on the chosen item") << std::function<void(QListWidget *)>([](QListWidget *l) {
            QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              l->visualItemRect(l->item(3)).center());
        });
        QTest::newRow("Ctrl+Space on the chosen item") << std::function<void(QListWidget *)>([](QListWidget *l) {
            l->setFocus();
            QTest::keyClick(l, Qt::Key_Space, Qt::ControlModifier);
        });
    }
    void chapterStaysChosen()
    {
        QFETCH(std::function<void(QListWidget *)>, gesture);
        ProgramFixture f;
        Tform1 &m = f.chooseChapter(0, 3);
        QCOMPARE(f.program->state.codequestion, 1300);
        gesture(m.ListBox1);
        QCOMPARE(m.ListBox1->selectedItems().size(), 1);
        QVERIFY(m.ListBox1->item(3)->isSelected());
        QCOMPARE(m.Label7->caption(), m.ListBox1->item(3)->text());
        QVERIFY(m.BitBtn1->isEnabled());
        QCOMPARE(f.program->state.codequestion, 1300);
    }

    // The keys and buttons of a Windows list box, from a subject just chosen (no chapter current):
    // End and Page Down go to the last chapter, Down to the first; the right and middle buttons
    // choose nothing.
    void listKeysAndButtons_data()
    {
        QTest::addColumn<std::function<void(QListWidget *)>>("gesture");
        QTest::addColumn<int>("chosen");
        using Gesture = std::function<void(QListWidget *)>;
        // The key is captured by value because the gesture runs later, after this function has
        // returned.
        const auto key = [](Qt::Key k) { return Gesture([k](QListWidget *l) { QTest::keyClick(l, k); }); };
        // Through the window, as the pupil's clicks come.
        const auto button = [](Qt::MouseButton b) {
            return Gesture([b](QListWidget *l) {
                // visualItemRect() answers in viewport coordinates, while the click below goes to
                // the native window and needs window coordinates. Qt then finds the widget under
                // the point by itself.
                const QPoint at = l->viewport()->mapTo(l->window(), l->visualItemRect(l->item(4)).center());
                QTest::mouseClick(l->window()->windowHandle(), b, {}, at);
            });
        };
        QTest::newRow("End") << key(Qt::Key_End) << 9;
        // One page is enough to reach row 9, since all ten rows fit in the list.
        QTest::newRow("Page Down") << key(Qt::Key_PageDown) << 9;
        QTest::newRow("Down") << key(Qt::Key_Down) << 0;
        // A chosen value of -1 means that no row may be selected.
        QTest::newRow("right button") << button(Qt::RightButton) << -1;
        QTest::newRow("middle button") << button(Qt::MiddleButton) << -1;
    }
    void listKeysAndButtons()
    {
        QFETCH(std::function<void(QListWidget *)>, gesture);
        QFETCH(int, chosen);
        ProgramFixture f;
        Tform1 &m = f.openMenu();
        clickRadio(m.RadioButton2);
        // QApplication::focusWidget() is null while no window of the application is active, and
        // the focus comparison below would then prove nothing.
        QApplication::setActiveWindow(&m);
        QWidget *focus = QApplication::focusWidget();
        gesture(m.ListBox1);
        if (chosen < 0)
            QCOMPARE(QApplication::focusWidget(), focus); // the other buttons give no focus
        if (chosen < 0) {
            QVERIFY(m.ListBox1->selectedItems().isEmpty());
            QCOMPARE(m.Label7->caption(), QString());
            QVERIFY(!m.BitBtn1->isEnabled());
            QCOMPARE(f.program->state.codequestion, 0);
            // Nor is the item made current: the next Down starts from the first item.
            QTest::keyClick(m.ListBox1, Qt::Key_Down);
            QVERIFY(m.ListBox1->item(0)->isSelected());
        } else {
            QCOMPARE(m.ListBox1->selectedItems().size(), 1);
            QVERIFY(m.ListBox1->item(chosen)->isSelected());
            QCOMPARE(m.Label7->caption(), chapterTitles(2000).at(chosen));
            // For End this is 2000 + 100 * 9 = 2900, for Down 2000 + 100 * 0 = 2000.
            QCOMPARE(f.program->state.codequestion, 2000 + 100 * chosen);
        }
    }

    // A click anywhere in a subject's box checks it, also right of its text.
    void clickBesideTheSubjectsText()
    {
        ProgramFixture f;
        Tform1 &m = f.openMenu();
        // With the layout's box of 115 by 16 pixels this is the point (112, 8).
        const QPoint beside(m.RadioButton1->width() - 3, m.RadioButton1->height() / 2);
        // Guards the test itself: if a wider font brought the text near the point, the click would
        // no longer be beside it.
        QVERIFY(beside.x() > QFontMetrics(m.RadioButton1->font()).horizontalAdvance(m.RadioButton1->caption()) + 24);
        QTest::mouseClick(m.RadioButton1, Qt::LeftButton, {}, beside);
        QVERIFY(m.RadioButton1->isChecked());
        QCOMPARE(f.program->state.matiere, 1000);
    }

    // An arrow key checks the subject it moves to, also when none was checked yet, and that
    // subject's choice runs.
    void arrowKeyChoosesTheSubject()
    {
        ProgramFixture f;
        Tform1 &m = f.openMenu();
        QApplication::setActiveWindow(&m);
        m.RadioButton1->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), m.RadioButton1);
        QTest::keyClick(m.RadioButton1, Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), m.RadioButton2);
        QVERIFY(m.RadioButton2->isChecked());
        QVERIFY(!m.RadioButton1->isChecked());
        QCOMPARE(f.program->state.matiere, 2000);
        QCOMPARE(m.Label5->caption(), QStringLiteral("Chimie"));
        QTest::keyClick(m.RadioButton2, Qt::Key_Left);
        QVERIFY(m.RadioButton1->isChecked());
        QCOMPARE(f.program->state.matiere, 1000);
    }

    // Clicking the subject already chosen, or pressing Space on it, changes nothing: the chapter
    // chosen stays.
    void chosenSubjectAgainKeepsTheChapter()
    {
        ProgramFixture f;
        Tform1 &m = f.chooseChapter(1, 9);
        // If the subject's choice ran again here it would clear the chapter, as
        // anotherSubjectAfterAChapter() shows for a change of subject.
        clickRadio(m.RadioButton2);
        m.RadioButton2->setFocus();
        QTest::keyClick(m.RadioButton2, Qt::Key_Space);
        QVERIFY(m.RadioButton2->isChecked());
        QVERIFY(m.ListBox1->item(9)->isSelected());
        QCOMPARE(m.Label7->caption(), QStringLiteral("Aspirine"));
        QVERIFY(m.BitBtn1->isEnabled());
        QCOMPARE(f.program->state.codequestion, 2900);
    }

    void nothingStaysAfterATest()
    {
        ProgramFixture f;
        // Subject 2 and row 6, counted from 0, give 3000 + 100 * 6 = 3600, which names the
        // question file. It has to be in place before startTest().
        f.content.write(QStringLiteral("data/3600.sci"), questionFile(3600));
        f.startTest(2, 6);
        QCOMPARE(f.program->Form2.Label2->caption(), QStringLiteral("Ondes hertziennnes"));
        QVERIFY(!f.program->menu().ListBox1->isEnabled());
        f.answerAll(0);
        // On the quiz window BitBtn1 is the Menu button, not the menu's start button of the same
        // name.
        QTest::mouseClick(f.program->Form2.BitBtn1, Qt::LeftButton);
        Tform1 &m = f.program->menu();
        QVERIFY(m.isVisible());
        for (RadioButton *b : {m.RadioButton1, m.RadioButton2, m.RadioButton3, m.RadioButton4})
            QVERIFY(!b->isChecked());
        QCOMPARE(items(m.ListBox1), QStringList(10, QString()));
        QVERIFY(m.ListBox1->selectedItems().isEmpty());
        QVERIFY(!m.ListBox1->isEnabled());
        QVERIFY(!m.BitBtn1->isEnabled());
        QCOMPARE(m.Label5->caption(), QString());
        QCOMPARE(m.Label7->caption(), QString());
        QCOMPARE(f.program->state.matiere, 0);
        // Back to 0, the value for no chapter chosen. As the title below outlives the test, a
        // filled titresujet does not mean that a chapter is chosen.
        QCOMPARE(f.program->state.codequestion, 0);
        QCOMPARE(f.program->state.titresujet, QStringLiteral("Ondes hertziennnes")); // never cleared
    }

    // Quitter asks; No leaves the menu as it was, Yes hands over to the goodbye window.
    void quitter_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("no") << mrNo;
        QTest::newRow("yes") << mrYes;
    }
    void quitter()
    {
        QFETCH(int, answer);
        ProgramFixture f;
        Tform1 &m = f.chooseChapter(2, 2);
        // Set before the click, because the question is asked and answered inside mouseClick();
        // when that returns, asked already holds it.
        f.answers = {answer};
        QTest::mouseClick(m.BitBtn2, Qt::LeftButton);
        QCOMPARE(f.asked.size(), 1);
        QCOMPARE(f.asked[0].text, QStringLiteral("Quitter Orvane?"));
        if (answer == mrYes) {
            QVERIFY(!m.isVisible());
            QVERIFY(!f.program->Form2.isVisible());
            QVERIFY(f.program->goodbye().isVisible());
            QCOMPARE(f.program->rules.active(), &f.program->goodbye());
            // The checks after this block belong to No, where the menu must keep subject, row and
            // code 3000 + 100 * 2 = 3200.
            return;
        }
        QVERIFY(m.RadioButton3->isChecked());
        // Qt keeps the current row and the selected row apart, so both are checked.
        QCOMPARE(m.ListBox1->currentRow(), 2);
        QVERIFY(m.ListBox1->item(2)->isSelected());
        QCOMPARE(m.Label7->caption(), QStringLiteral("La lunette astronomique"));
        QVERIFY(m.BitBtn1->isEnabled());
        QCOMPARE(f.program->state.codequestion, 3200);
        QVERIFY(m.isVisible());
    }
};

// Supplies main() with the QApplication that widgets need. The moc file follows because the
// Q_OBJECT class is defined in this source file and its generated code needs the full class.
QTEST_MAIN(TestMenu)
#include "tst_menu.moc"
