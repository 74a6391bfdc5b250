// Tests of the quiz window's layout: every control where the layout puts it, and what the
// pupil sees where controls overlap.
#include "programfixture.h"

#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

class TestMere : public QObject
{
    Q_OBJECT
  private slots:
    void init() { QApplication::setQuitOnLastWindowClosed(false); }

    void layout()
    {
        ProgramFixture f;
        TForm2 &q = f.program->Form2;
        checkLayout({
            {q.Bevel1, &q, {400, 96, 233, 257}},
            {q.Image1, &q, {408, 104, 217, 241}},
            {q.Bevel2, &q, {8, 56, 385, 209}},
            {q.Label3, &q, {456, 224, 121, 72}},
            {q.Panel3, &q, {8, 272, 385, 153}},
            {q.RadioButton1, q.Panel3, {16, 16, 345, 17}},
            {q.RadioButton2, q.Panel3, {16, 64, 345, 17}},
            {q.RadioButton3, q.Panel3, {216, 16, 161, 17}},
            {q.RadioButton4, q.Panel3, {216, 64, 161, 17}},
            {q.BitBtn4, q.Panel3, {156, 112, 73, 25}},
            {q.Panel2, &q, {400, 360, 233, 65}},
            {q.BitBtn1, q.Panel2, {16, 11, 89, 41}},
            {q.BitBtn3, q.Panel2, {128, 11, 89, 41}},
            {q.panel1, &q, {8, 8, 625, 41}},
            {q.Label1, q.panel1, {24, 9, 48, 18}, true},
            {q.Label2, q.panel1, {352, 9, 48, 18}, true},
            {q.Label6, q.panel1, {261, 10, 28, 18}},
            {q.Label5, q.panel1, {200, 10, 62, 18}, true},
            {q.Panel4, &q, {400, 56, 233, 33}},
            {q.Label4, q.Panel4, {16, 8, 52, 16}, true},
            {q.Label7, q.Panel4, {90, 8, 7, 16}, true},
            {q.Label8, q.Panel4, {144, 8, 36, 16}, true},
            {q.Memo1, &q, {16, 64, 369, 193}},
        });
        QCOMPARE(q.windowTitle(), QStringLiteral("Orvane 1.0"));
        QVERIFY(q.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(q.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(q.BitBtn4->caption(), QStringLiteral("OK"));
        QCOMPARE(q.BitBtn1->caption(), QStringLiteral("Menu"));
        QCOMPARE(q.BitBtn3->caption(), QStringLiteral("Quitter"));
        QCOMPARE(q.Label4->caption(), QStringLiteral("Résultat:"));
        QCOMPARE(q.Label8->caption(), QStringLiteral("sur 10"));
        QCOMPARE(q.Label1->font().pixelSize(), 16);
        QCOMPARE(q.Label3->font().pixelSize(), 64);
        QCOMPARE(q.Memo1->font().family(), QStringLiteral("Liberation Sans"));
        QVERIFY(q.BitBtn1->font().bold());
    }

    // For a text height of 20 pixels (120 dots per inch) the controls' places, sizes and fonts
    // scale by 20/16, each edge rounded; the window still covers the screen.
    void layoutScalesWithTheTextHeight()
    {
        ProgramFixture f;
        TForm2 &q = f.program->Form2;
        const QSize screen = q.size();
        scaleToTextHeight(&q, 20, Scaled::ControlsOnly);
        QCOMPARE(q.size(), screen);
        QCOMPARE(q.Panel3->geometry(), QRect(10, 340, 481, 191));
        QCOMPARE(q.RadioButton3->geometry(), QRect(270, 20, 201, 21));
        QCOMPARE(q.Panel2->geometry(), QRect(500, 450, 291, 81));
        QCOMPARE(q.BitBtn1->geometry(), QRect(20, 14, 111, 51));
        QCOMPARE(q.Memo1->geometry(), QRect(20, 80, 461, 241));
        QCOMPARE(q.BitBtn1->font().pixelSize(), 16);
        QVERIFY(q.BitBtn1->font().bold());
        QCOMPARE(q.Label1->font().pixelSize(), 20);
        QCOMPARE(q.Label3->font().pixelSize(), 80);
        QCOMPARE(q.Memo1->font().pixelSize(), 16);
    }

    // The auto-size labels fit their text once the quiz window has its controls, and a caption
    // given while the header is hidden is fitted when the header shows.
    void labelsFitTheirText()
    {
        ProgramFixture f;
        TForm2 &q = f.program->Form2;
        for (Label *l : {q.Label1, q.Label4, q.Label5, q.Label7, q.Label8})
            QVERIFY2(l->width() >= QFontMetrics(l->font()).horizontalAdvance(l->caption()), qPrintable(l->caption()));
        const QString title = QStringLiteral("Un titre de chapitre bien plus long que la place prévue");
        q.Label2->setCaption(title);
        QCOMPARE(q.Label2->width(), 48);
        q.panel1->show();
        QCOMPARE(q.Label2->width(), QFontMetrics(q.Label2->font()).horizontalAdvance(title));
    }

    void atCreation()
    {
        ProgramFixture f;
        TForm2 &q = f.program->Form2;
        QVERIFY(q.isVisible());
        QVERIFY(!q.isEnabled());
        // Maximised: the whole screen at a size that nothing changes.
        const QRect area = q.screen()->availableGeometry();
        QCOMPARE(q.frameGeometry().size(), area.size());
        QCOMPARE(q.minimumSize(), q.maximumSize());
        for (QWidget *w : std::initializer_list<QWidget *>{q.Panel2, q.panel1, q.Panel3, q.Panel4, q.Bevel2, q.Bevel1,
                                                           q.Memo1, q.Image1, q.Label5, q.Label6, q.BitBtn4, q.Label3})
            QVERIFY(!w->isVisible());
        QCOMPARE(q.Label7->caption(), QStringLiteral("0"));
        QCOMPARE(q.Label5->caption(), QStringLiteral("Question"));
        QCOMPARE(q.Memo1->lines(), QStringList(10, QString()));
    }

    // Choice 3 lies over the right part of choice 1: a long choice 1 is cut at 200 pixels
    // while choice 3 is shown, and shows whole once it is hidden.
    void choiceThreeCoversChoiceOne()
    {
        ProgramFixture f;
        f.content.write(QStringLiteral("data/1000.sci"),
                        questionFile(1000, {{1000, {QString(60, u'W'), "b", "", "d"}},
                                            {1010, {QString(60, u'W'), "b", "jml", "d"}}}));
        f.startTest(0, 0);
        TForm2 &q = f.program->Form2;
        auto darkPixelsRightOf200 = [&q] {
            const QImage panel = q.Panel3->grab().toImage();
            int dark = 0;
            for (int x = 216 + 40; x < 216 + 150; ++x)
                for (int y = 16; y < 33; ++y)
                    dark += qGray(panel.pixel(x, y)) < 100;
            return dark;
        };
        QVERIFY(q.RadioButton3->isVisible());
        QCOMPARE(darkPixelsRightOf200(), 0);
        f.answer(0);
        QVERIFY(!q.RadioButton3->isVisible());
        QVERIFY(darkPixelsRightOf200() > 100);
    }

    // A click anywhere in a choice's box checks it: right of a short text, and where a hidden
    // choice lying over it was.
    void clickBesideAChoicesText()
    {
        ProgramFixture f;
        f.content.write(QStringLiteral("data/1000.sci"), questionFile(1000, {{1000, {"a", "b", "jml", "d"}}}));
        f.startTest(0, 0);
        TForm2 &q = f.program->Form2;
        QVERIFY(!q.RadioButton3->isVisible());
        const int y = q.RadioButton1->height() / 2;
        QTest::mouseClick(q.RadioButton2, Qt::LeftButton, {}, QPoint(q.RadioButton2->width() / 2, y));
        QVERIFY(q.RadioButton2->isChecked());
        QTest::mouseClick(q.RadioButton1, Qt::LeftButton, {},
                          QPoint(q.RadioButton3->x() - q.RadioButton1->x() + 20, y));
        QVERIFY(q.RadioButton1->isChecked());
        QVERIFY(!q.RadioButton2->isChecked());
    }

    // The arrows move through the choices in their order, Down or Right to the next and Up or
    // Left to the previous, round from the last to the first, passing a hidden one; the choice
    // reached is checked. The focus starts on choice 1, reached by Tab, none checked.
    void arrowsFollowTheChoicesOrder_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("thirdHidden");
        QTest::addColumn<int>("checked");
        const int down = Qt::Key_Down, up = Qt::Key_Up, right = Qt::Key_Right, left = Qt::Key_Left;
        QTest::newRow("Down") << QList<int>{down} << false << 2;
        QTest::newRow("Right") << QList<int>{right} << false << 2;
        QTest::newRow("Down, Down") << QList<int>{down, down} << false << 3;
        QTest::newRow("Down three times") << QList<int>{down, down, down} << false << 4;
        QTest::newRow("Down past the last") << QList<int>{down, down, down, down} << false << 1;
        QTest::newRow("Up from the first") << QList<int>{up} << false << 4;
        QTest::newRow("Left, Left") << QList<int>{left, left} << false << 3;
        QTest::newRow("Down, Down, choice 3 hidden") << QList<int>{down, down} << true << 4;
        QTest::newRow("Up, choice 3 hidden") << QList<int>{up, up} << true << 2;
    }
    void arrowsFollowTheChoicesOrder()
    {
        QFETCH(QList<int>, keys);
        QFETCH(bool, thirdHidden);
        QFETCH(int, checked);
        ProgramFixture f;
        f.content.write(QStringLiteral("data/1000.sci"),
                        questionFile(1000, {{1000, {"a", "b", thirdHidden ? "jml" : "c", "d"}}}));
        f.startTest(0, 0);
        TForm2 &q = f.program->Form2;
        QApplication::setActiveWindow(&q);
        q.RadioButton1->setFocus(Qt::TabFocusReason);
        for (int key : keys)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        RadioButton *choice[] = {nullptr, q.RadioButton1, q.RadioButton2, q.RadioButton3, q.RadioButton4};
        QCOMPARE(QApplication::focusWidget(), choice[checked]);
        for (int k = 1; k <= 4; ++k)
            QCOMPARE(choice[k]->isChecked(), k == checked);
    }

    // The right and the middle button do nothing on a choice: no check, no focus.
    void otherButtonsOnAChoice_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }
    void otherButtonsOnAChoice()
    {
        QFETCH(Qt::MouseButton, button);
        ProgramFixture f;
        f.content.write(QStringLiteral("data/1000.sci"), questionFile(1000));
        f.startTest(0, 0);
        TForm2 &q = f.program->Form2;
        QApplication::setActiveWindow(&q);
        QWidget *before = QApplication::focusWidget();
        // Through the window, as the pupil's clicks come.
        const QPoint at = q.RadioButton2->mapTo(&q, QPoint(5, q.RadioButton2->height() / 2));
        QTest::mouseClick(q.windowHandle(), button, {}, at);
        QVERIFY(!q.RadioButton2->isChecked());
        QCOMPARE(QApplication::focusWidget(), before);
    }

    // The question box shows only what fits: neither the wheel nor the keys scroll it to the
    // lines below.
    void questionBoxDoesNotScroll()
    {
        ProgramFixture f;
        QStringList closing;
        for (int i = 1; i <= 20; ++i)
            closing << QStringLiteral("Ligne %1").arg(i);
        f.content.write(QStringLiteral("data/ftst.sci"), closing.join(QStringLiteral("\r\n")).toLatin1());
        f.content.write(QStringLiteral("data/1000.sci"), questionFile(1000));
        f.startTest(0, 0);
        for (int n = 0; n < 10; ++n)
            f.answer(1);
        TForm2 &q = f.program->Form2;
        QApplication::setActiveWindow(&q);
        q.Memo1->setFocus(Qt::TabFocusReason);
        QScrollBar *bar = q.Memo1->verticalScrollBar();
        QVERIFY(bar->maximum() > 0); // more lines than it shows
        const QPoint middle = q.Memo1->viewport()->rect().center();
        QWheelEvent wheel(middle, q.Memo1->viewport()->mapToGlobal(middle), {}, {0, -360}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(q.Memo1->viewport(), &wheel);
        QCOMPARE(bar->value(), 0);
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Space})
            QTest::keyClick(q.Memo1, key);
        QCOMPARE(bar->value(), 0);
    }

    // Tab and a click give the question box the focus, and with it the box shows its caret, as a
    // read-only text box of Windows does.
    void questionBoxTakesTheFocus_data()
    {
        QTest::addColumn<bool>("click");
        QTest::newRow("by Tab") << false;
        QTest::newRow("by a click") << true;
    }
    void questionBoxTakesTheFocus()
    {
        QFETCH(bool, click);
        QApplication::setCursorFlashTime(0); // the caret does not blink
        ProgramFixture f;
        f.content.write(QStringLiteral("data/1000.sci"), questionFile(1000));
        f.startTest(0, 0);
        TForm2 &q = f.program->Form2;
        QApplication::setActiveWindow(&q);
        q.BitBtn4->setFocus(Qt::TabFocusReason);
        const QImage without = q.Memo1->grab().toImage();
        if (click)
            QTest::mouseClick(q.Memo1->viewport(), Qt::LeftButton, {}, q.Memo1->viewport()->rect().center());
        else
            q.Memo1->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), q.Memo1);
        QVERIFY(q.Memo1->grab().toImage() != without);
    }

    void largeScoreOverThePicture()
    {
        ProgramFixture f;
        f.content.write(QStringLiteral("data/1000.sci"), questionFile(1000));
        f.startTest(0, 0);
        f.answerAll(1);
        TForm2 &q = f.program->Form2;
        QVERIFY(q.Label3->isVisible());
        // Drawn above the picture box, on no background of its own.
        QVERIFY(q.children().indexOf(q.Label3) > q.children().indexOf(q.Image1));
        QVERIFY(!q.Label3->autoFillBackground());
        const QImage window = q.grab(QRect(456, 224, 121, 72)).toImage();
        int red = 0;
        for (int x = 0; x < window.width(); ++x)
            for (int y = 0; y < window.height(); ++y)
                red += qRed(window.pixel(x, y)) > 200 && qGreen(window.pixel(x, y)) < 80;
        QVERIFY(red > 200);
    }
};

QTEST_MAIN(TestMere)
#include "tst_mere.moc"
