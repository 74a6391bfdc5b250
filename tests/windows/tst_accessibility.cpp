// Tests that a screen reader is told what each window shows, and that the keyboard alone
// takes a whole test: Tab, arrows, Space and Enter.
#include "programfixture.h"

#include <QAccessible>
#include <QScrollBar>
#include <QLabel>
#include <QTest>
#include <QTimer>

namespace {

QString spoken(QWidget *w)
{
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

QAccessible::Role role(QWidget *w)
{
    return QAccessible::queryAccessibleInterface(w)->role();
}

QAccessibleTextInterface *textOf(QWidget *w)
{
    return QAccessible::queryAccessibleInterface(w)->textInterface();
}

// The whole text a screen reader reads of a text box, through its text interface.
QString readText(QWidget *w)
{
    QAccessibleTextInterface *t = textOf(w);
    return t ? t->text(0, t->characterCount()) : QStringLiteral("(no text interface)");
}

// The line at the text box's caret, as a screen reader reads it after an arrow key.
QString lineAtCaret(QWidget *w)
{
    QAccessibleTextInterface *t = textOf(w);
    int start = 0;
    int end = 0;
    return t->textAtOffset(t->cursorPosition(), QAccessible::LineBoundary, &start, &end);
}

// The news a window holds for a screen reader: the text of the notification in its status bar
// (the event that makes a screen reader speak it, and when, is checked with a real one, in
// tests/e2e/screenreader.sh).
QString news(QWidget *window)
{
    for (QWidget *w : window->findChildren<QWidget *>()) {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
        if (a && a->role() == QAccessible::Notification && a->childCount() == 1)
            return a->child(0)->text(QAccessible::Name);
    }
    return {};
}

// The ten lines of question q of questionFile(), as one text.
QString questionText(int q)
{
    QStringList lines;
    for (int i = 0; i < 10; ++i)
        lines << QStringLiteral("Q%1 ligne %2").arg(q).arg(i);
    return lines.join(u' ');
}

// A question file by its literal layout: question q's text on lines 10q to 10q + 9, then each
// question's choices from line 100 on, ten lines a question, a blank line before its four choices.
QByteArray literalQuestionFile(const QStringList &firstQuestion)
{
    QStringList lines;
    for (int q = 0; q < 10; ++q) {
        for (int i = 0; i < 10; ++i)
            lines << (q == 0 ? firstQuestion.value(i) : i == 0 ? QStringLiteral("Texte %1").arg(q) : QString());
    }
    for (int q = 0; q < 10; ++q) {
        lines << QString();
        for (int k = 1; k <= 4; ++k)
            lines << QStringLiteral("Choix %1.%2").arg(q).arg(k);
        lines << QString() << QString() << QString() << QString() << QString();
    }
    return lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n";
}

QWidget *focus()
{
    return QApplication::focusWidget();
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *f = focus();
    QVERIFY(f);
    QTest::keyClick(f, key, modifiers);
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT
  private slots:
    void init() { QApplication::setQuitOnLastWindowClosed(false); }

    // Only a window is exposed as one: a panel taken for a window hides its controls from a
    // screen reader, which finds that "window" inactive.
    void containersAreNotWindows()
    {
        ProgramFixture f;
        Orvane &p = *f.program;
        const QList<QPair<QWidget *, QAccessible::Role>> windows{{&p.Form2, QAccessible::Window},
                                                                 {&p.menu(), QAccessible::Window},
                                                                 {&p.AboutBox, QAccessible::Window},
                                                                 {&p.goodbye(), QAccessible::Dialog}};
        for (const auto &[window, expected] : windows) {
            QCOMPARE(role(window), expected);
            for (QWidget *w : window->findChildren<QWidget *>()) {
                const QAccessible::Role r = role(w);
                QVERIFY2(
                    r != QAccessible::Window && r != QAccessible::Dialog && r != QAccessible::Border,
                    qPrintable(QStringLiteral("%1 in %2").arg(w->metaObject()->className(), window->windowTitle())));
            }
        }
        QCOMPARE(role(p.Form2.Panel3), QAccessible::Pane);
        QCOMPARE(role(p.Form2.Bevel2), QAccessible::Client);
        QCOMPARE(role(p.menu().Panel2), QAccessible::Grouping); // the subjects, a group
        QCOMPARE(role(p.Form2.Image1), QAccessible::Client); // no question's picture yet
        QCOMPARE(role(p.AboutBox.ProgramIcon), QAccessible::Graphic);
        QCOMPARE(role(p.Form2.RadioButton1), QAccessible::RadioButton);
    }

    // A question's own picture is named by what its description says, which is also the last line
    // the question box gives a screen reader and is told after the question's text; one without
    // a description is said to be a figure not described; a default picture is decorative,
    // whatever lies beside it.
    void figureIsDescribed_data()
    {
        QTest::addColumn<bool>("ownPicture");
        QTest::addColumn<QString>("descriptionFile");
        QTest::addColumn<QByteArray>("description");
        QTest::addColumn<QString>("figure");
        QTest::newRow("own picture, described")
            << true << "images/1000.txt" << QByteArray("Sch\xe9ma : un ressort\r\nde raideur k = 20 N/m.\r\n")
            << QStringLiteral("Figure : Schéma : un ressort de raideur k = 20 newton par mètre.");
        QTest::newRow("name in capitals") << true << "images/1000.TXT" << QByteArray("Courbe.") << "Figure : Courbe.";
        QTest::newRow("own picture, no description") << true << QString() << QByteArray() << "Figure non décrite";
        QTest::newRow("default picture") << false << "images/1000.txt" << QByteArray("Courbe.") << QString();
    }
    void figureIsDescribed()
    {
        QFETCH(bool, ownPicture);
        QFETCH(QString, descriptionFile);
        QFETCH(QByteArray, description);
        QFETCH(QString, figure);
        ProgramFixture f;
        f.content.write(QStringLiteral("data/1000.sci"), questionFile(1000));
        if (ownPicture)
            f.content.write(QStringLiteral("images/1000.bmp"), bitmapBytes(30, 20, Qt::blue));
        if (!descriptionFile.isEmpty())
            f.content.write(descriptionFile, description);
        f.startTest(0, 0);
        TForm2 &q = f.program->Form2;
        QCOMPARE(role(q.Image1), ownPicture ? QAccessible::Graphic : QAccessible::Client);
        QCOMPARE(spoken(q.Image1), figure);
        const QStringList lines = readText(q.Memo1).split(u'\n');
        QCOMPARE(lines.last(), figure.isEmpty() ? QStringLiteral("Q0 ligne 9") : figure);
        QCOMPARE(lines.size(), figure.isEmpty() ? 10 : 11);
        // The question's text and the figure's line each end as a sentence, a pause before the choices.
        const QString shown = figure.isEmpty() ? QStringLiteral(".") : u' ' + figure + (figure.endsWith(u'.') ? "" : ".");
        QVERIFY2(news(&q).endsWith(QStringLiteral("%1%2 Choix : Q0 choix 1 ; Q0 choix 2 ; Q0 choix 3 ; Q0 choix 4.")
                                       .arg(questionText(0), shown)),
                 qPrintable(news(&q)));
        // The next question, without a picture of its own, is not told the last one's figure.
        f.answer(1);
        QCOMPARE(role(q.Image1), QAccessible::Client);
        QCOMPARE(spoken(q.Image1), QString());
        QCOMPARE(readText(q.Memo1).split(u'\n').last(), QStringLiteral("Q1 ligne 9"));
    }

    // A description too large to read is the error a text file of that size is; the question
    // goes on, its picture shown and not described.
    void unreadableDescriptionIsAnError()
    {
        ProgramFixture f;
        f.content.write(QStringLiteral("data/1000.sci"), questionFile(1000));
        f.content.write(QStringLiteral("images/1000.bmp"), bitmapBytes(30, 20, Qt::blue));
        f.content.write(QStringLiteral("images/1000.txt"), QByteArray(40000, 'a'));
        f.startTest(0, 0);
        TForm2 &q = f.program->Form2;
        QCOMPARE(f.asked.size(), 1);
        QCOMPARE(f.asked[0].text, QStringLiteral("Le texte est supérieur à 32 K."));
        QCOMPARE(q.Image1->picture().width(), 30);
        QCOMPARE(q.RadioButton1->caption(), QStringLiteral("Q0 choix 1"));
        QCOMPARE(spoken(q.Image1), QStringLiteral("Figure non décrite"));
    }

    // The pupil stays on OK: each question is told whole, the first after the test's subject and
    // chapter, the others after the new score. The result is told by the question box, which
    // takes the focus from OK: the mark first, and no news.
    void eachQuestionAndTheResultAreTold()
    {
        ProgramFixture f;
        f.content.write(QStringLiteral("data/1000.sci"), questionFile(1000, {{1010, {"a", "b", "jml", "d"}}}));
        f.startTest(0, 0);
        TForm2 &q = f.program->Form2;
        const QString first =
            QStringLiteral("physique. Gravitation, Satellites, Chute libre. Question 1. %1. Choix : Q0 choix 1 ; "
                           "Q0 choix 2 ; Q0 choix 3 ; Q0 choix 4.")
                .arg(questionText(0));
        QCOMPARE(news(&q), first);
        QApplication::setActiveWindow(&q);
        QVERIFY(q.isActiveWindow());
        f.answer(1); // right
        QCOMPARE(news(&q), QStringLiteral("Résultat : 1 sur 10. Question 2. %1. Choix : a ; b ; d.").arg(questionText(1)));
        f.answer(3); // wrong
        QCOMPARE(news(&q),
                 QStringLiteral("Résultat : 1 sur 10. Question 3. %1. Choix : Q2 choix 1 ; Q2 choix 2 ; Q2 choix 3 ; "
                                "Q2 choix 4.")
                     .arg(questionText(2)));
        for (int n = 3; n <= 9; ++n)
            f.answer(0);
        const QString tenth = news(&q);
        QVERIFY(tenth.contains(QStringLiteral("Question 10.")));
        f.answer(0);
        // The closing text is said once, with the mark before it, by the question box, which has
        // the focus; no news would cut it short.
        QCOMPARE(focus(), q.Memo1);
        QCOMPARE(readText(q.Memo1), QStringLiteral("Test terminé — Note finale : 1 sur 10\nBravo !\nFin du test."));
        QCOMPARE(news(&q), tenth);
    }

    // A message box says its text once, with its title, and reviews it where it shows: the text
    // is not a label of its own that a screen reader would say again.
    void messageBoxSaysItsTextOnce()
    {
        setUpProgram();
        QApplication::setQuitOnLastWindowClosed(false);
        QString description;
        QAccessible::Role textRole = QAccessible::NoRole;
        QString textName;
        QTimer::singleShot(0, [&] {
            QWidget *box = QApplication::activeModalWidget();
            description = QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description);
            for (QLabel *l : box->findChildren<QLabel *>()) {
                if (l->text() == QLatin1String("Confirmez abandon du test en cours")) {
                    textRole = role(l);
                    textName = spoken(l);
                }
            }
            box->close();
        });
        messageBox(QStringLiteral("Confirmez abandon du test en cours"), MessageKind::Information,
                   MessageButtons::YesNo);
        QCOMPARE(description, QStringLiteral("Confirmez abandon du test en cours"));
        QVERIFY(textRole != QAccessible::NoRole);     // the text was found
        QVERIFY(textRole != QAccessible::StaticText); // a label to a screen reader
        QCOMPARE(textName, QStringLiteral("Confirmez abandon du test en cours"));
    }

    // Tab into the chapter list with none chosen: the item the focus is on is said as not chosen;
    // once chosen, by its text alone.
    void focusedChapterIsSaidNotChosen()
    {
        ProgramFixture f;
        Tform1 &m = f.openMenu();
        clickRadio(m.RadioButton1);
        QApplication::setActiveWindow(&m);
        m.RadioButton1->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Tab);
        QCOMPARE(focus(), m.ListBox1);
        QTRY_COMPARE(m.ListBox1->item(0)->data(Qt::AccessibleTextRole).toString(),
                     chapterTitles(1000).at(0) + QStringLiteral(" non sélectionné"));
        press(Qt::Key_Down);
        QVERIFY(m.ListBox1->item(1)->isSelected());
        for (int i = 0; i < 10; ++i)
            QVERIFY(m.ListBox1->item(i)->data(Qt::AccessibleTextRole).isNull());
    }

    // Every control that shows a text, a state or a picture has something to say.
    void everythingShownIsSpoken()
    {
        ProgramFixture f;
        f.content.write(QStringLiteral("data/1000.sci"), questionFile(1000));
        f.startTest(0, 0);
        QList<QWidget *> windows{&f.program->Form2, &f.program->menu(), &f.program->AboutBox, &f.program->goodbye()};
        for (QWidget *window : windows) {
            for (QWidget *w : window->findChildren<QWidget *>()) {
                const bool shows = qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w) ||
                                   dynamic_cast<PictureBox *>(w) ||
                                   (dynamic_cast<Panel *>(w) && !static_cast<Panel *>(w)->caption().isEmpty());
                // The question here has a default picture, decorative (figureIsDescribed).
                if (!shows || w == f.program->Form2.Image1)
                    continue;
                if (auto *l = qobject_cast<QLabel *>(w); l && l->text().isEmpty() && l->accessibleName().isEmpty())
                    continue; // an empty label shows nothing
                QVERIFY2(
                    !spoken(w).isEmpty(),
                    qPrintable(QStringLiteral("%1 in %2").arg(w->metaObject()->className(), window->windowTitle())));
            }
        }
        TForm2 &q = f.program->Form2;
        // The header and the score line say what they show: a screen reader's review reads each
        // line whole, "Question 1" and "Résultat: 0 sur 10".
        QCOMPARE(spoken(q.Label5), QStringLiteral("Question"));
        QCOMPARE(spoken(q.Label6), QStringLiteral("1"));
        QCOMPARE(spoken(q.Label7), QStringLiteral("0"));
        QCOMPARE(spoken(q.RadioButton2), QStringLiteral("Q0 choix 2"));
        QCOMPARE(spoken(q.BitBtn4), QStringLiteral("OK"));
        QTest::mouseClick(q.RadioButton2, Qt::LeftButton, {}, QPoint(5, 8));
        QVERIFY(QAccessible::queryAccessibleInterface(q.RadioButton2)->state().checked);
        QVERIFY(!QAccessible::queryAccessibleInterface(q.RadioButton1)->state().checked);
        // The question box is read whole, every line in order, each line a line of its own.
        QCOMPARE(readText(q.Memo1), questionText(0).replace(QStringLiteral(" Q0"), QStringLiteral("\nQ0")));
        f.answer(1); // the right choice of question 1000
        QCOMPARE(spoken(q.Label6), QStringLiteral("2"));
        QCOMPARE(spoken(q.Label7), QStringLiteral("1"));
    }

    // The question box gives a screen reader its lines through the text interface, formulae in
    // words, blank lines passed, the figure's line last, and a caret that the keys move as in a
    // read-only Windows text box; what shows stays as it was, the caret drawn at the start.
    void questionBoxReadsLineByLine_data()
    {
        QTest::addColumn<QList<int>>("keys"); // a key, or a key with Ctrl as its negative
        QTest::addColumn<QString>("line");
        const QString first = QStringLiteral("La vitesse v = 10 puissance moins 3 mole par litre par seconde\n");
        const QString second = QStringLiteral("vaut combien ?\n");
        const QString figure = QStringLiteral("Figure : Courbe.");
        QTest::newRow("at the start, the first line") << QList<int>{} << first;
        QTest::newRow("down passes the blank line") << QList<int>{Qt::Key_Down} << second;
        QTest::newRow("down to the figure, which does not show") << QList<int>{Qt::Key_Down, Qt::Key_Down} << figure;
        QTest::newRow("down stays on the last line") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down} << figure;
        QTest::newRow("up again") << QList<int>{Qt::Key_Down, Qt::Key_Up} << first;
        QTest::newRow("page down to the last line") << QList<int>{Qt::Key_PageDown} << figure;
        QTest::newRow("ctrl end then ctrl home") << QList<int>{-Qt::Key_End, -Qt::Key_Home} << first;
        QTest::newRow("end then right, on to the next line") << QList<int>{Qt::Key_End, Qt::Key_Right} << second;
        QTest::newRow("left at a line's start, back to the one before") << QList<int>{Qt::Key_Down, Qt::Key_Left} << first;
    }
    void questionBoxReadsLineByLine()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, line);
        ProgramFixture f;
        f.content.write(QStringLiteral("data/1000.sci"),
                        literalQuestionFile({"La vitesse v = 10^-3 mol.L^-1.s^-1", "", "vaut combien ?"}));
        f.content.write(QStringLiteral("images/1000.bmp"), bitmapBytes(30, 20, Qt::blue));
        f.content.write(QStringLiteral("images/1000.txt"), "Courbe.");
        f.startTest(0, 0);
        TForm2 &q = f.program->Form2;
        QApplication::setActiveWindow(&q);
        q.Memo1->setFocus(Qt::TabFocusReason);
        QCOMPARE(readText(q.Memo1), QStringLiteral("La vitesse v = 10 puissance moins 3 mole par litre par seconde\n"
                                                   "vaut combien ?\nFigure : Courbe."));
        for (int key : keys)
            press(Qt::Key(std::abs(key)), key < 0 ? Qt::ControlModifier : Qt::NoModifier);
        QCOMPARE(lineAtCaret(q.Memo1), line);
        QCOMPARE(q.Memo1->textCursor().position(), 0);
        QCOMPARE(q.Memo1->verticalScrollBar()->value(), 0);
        QCOMPARE(q.Memo1->lines().first(), QStringLiteral("La vitesse v = 10^-3 mol.L^-1.s^-1"));
        // Every line a screen reader reads is French.
        int start = -1;
        int end = -1;
        QCOMPARE(textOf(q.Memo1)->attributes(0, &start, &end), QStringLiteral("language:fr;"));
        QCOMPARE(end, textOf(q.Memo1)->characterCount());
    }

    // The score line is the window's status bar for a screen reader: the question on display and
    // the score, then the final mark, read as one line, its labels not read again.
    void statusLineHoldsTheQuestionAndTheScore()
    {
        ProgramFixture f;
        f.content.write(QStringLiteral("data/1000.sci"), questionFile(1000));
        f.startTest(0, 0);
        TForm2 &q = f.program->Form2;
        QCOMPARE(role(q.Panel4), QAccessible::StatusBar);
        QCOMPARE(spoken(q.Panel4), QStringLiteral("Question 1 — Résultat : 0 sur 10"));
        QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(q.Panel4);
        for (int i = 0; i < bar->childCount(); ++i)
            QCOMPARE(bar->child(i)->role(), QAccessible::Notification);
        f.answer(1); // right
        f.answer(3); // wrong
        QCOMPARE(spoken(q.Panel4), QStringLiteral("Question 3 — Résultat : 1 sur 10"));
        f.answerAllRight(1000); // the eight left, and more OKs than questions are not pressed
        QCOMPARE(q.Label5->caption(), QStringLiteral("Test terminé"));
        QCOMPARE(spoken(q.Panel4), QStringLiteral("Test terminé — Note finale : %1 sur 10").arg(f.program->state.score));
    }

    // The subjects are one group, named; each choice and subject says where it stands among those
    // shown; the chapter list without a subject holds nothing to read, and what is greyed is said
    // to be so.
    void groupsAndWhatIsGreyed()
    {
        ProgramFixture f;
        f.content.write(QStringLiteral("data/1000.sci"), questionFile(1000, {{1000, {"a", "b", "jml", "d"}}}));
        Tform1 &m = f.openMenu();
        QCOMPARE(spoken(m.Panel2), QStringLiteral("Matière"));
        const QList<RadioButton *> subjects{m.RadioButton1, m.RadioButton2, m.RadioButton3, m.RadioButton4};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(QAccessible::queryAccessibleInterface(subjects[i])->text(QAccessible::Description),
                     QStringLiteral("%1 sur 4").arg(i + 1));
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(m.ListBox1);
        QVERIFY(list->state().disabled);
        QVERIFY(QAccessible::queryAccessibleInterface(m.BitBtn1)->state().disabled);
        for (int i = 0; i < list->childCount(); ++i)
            QVERIFY(list->child(i)->state().invisible);
        clickRadio(m.RadioButton1);
        QVERIFY(!list->state().disabled);
        int shown = 0;
        for (int i = 0; i < list->childCount(); ++i)
            shown += list->child(i)->state().invisible ? 0 : 1;
        QCOMPARE(shown, 10);
        clickItem(m.ListBox1, 0);
        QTest::mouseClick(m.BitBtn1, Qt::LeftButton);
        TForm2 &q = f.program->Form2;
        // The choices' panel is no group of its own: nothing is said of it.
        QCOMPARE(spoken(q.Panel3), QString());
        QCOMPARE(QAccessible::queryAccessibleInterface(q.RadioButton4)->text(QAccessible::Description),
                 QStringLiteral("3 sur 3"));
        f.answer(1);
        QCOMPARE(QAccessible::queryAccessibleInterface(q.RadioButton4)->text(QAccessible::Description),
                 QStringLiteral("4 sur 4"));
    }

    // The program speaks French whatever the desktop's language: the locale a screen reader is
    // given for it, and each text it reads.
    void frenchEverywhere()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        setUpProgram();
        QCOMPARE(QLocale().name(), QStringLiteral("fr_FR"));
    }

    void wholeTestByKeyboard()
    {
        ProgramFixture f;
        f.content.write(QStringLiteral("data/2900.sci"), questionFile(2900));
        Orvane &p = *f.program;
        QApplication::setActiveWindow(&p.AboutBox);
        QCOMPARE(focus(), p.AboutBox.OKButton);
        press(Qt::Key_Return);
        QVERIFY(p.menu().isVisible());
        QApplication::setActiveWindow(&p.menu());
        QCOMPARE(focus(), p.menu().BitBtn2);
        press(Qt::Key_Tab); // round to the subjects
        QCOMPARE(focus(), p.menu().RadioButton1);
        press(Qt::Key_Right);
        QCOMPARE(focus(), p.menu().RadioButton2);
        press(Qt::Key_Space);
        QCOMPARE(p.state.matiere, 2000);
        press(Qt::Key_Tab);
        QCOMPARE(focus(), p.menu().ListBox1);
        press(Qt::Key_End);
        QCOMPARE(p.state.codequestion, 2900);
        press(Qt::Key_Tab);
        QCOMPARE(focus(), p.menu().BitBtn1);
        press(Qt::Key_Return);
        QVERIFY(p.Form2.isVisible());
        QApplication::setActiveWindow(&p.Form2);

        TForm2 &q = p.Form2;
        for (int n = 1; n <= 10; ++n) {
            QCOMPARE(q.Label6->caption(), QString::number(n));
            // Tab reaches the choices, the arrows move among them, Space checks one.
            while (focus() != q.RadioButton1)
                press(Qt::Key_Tab);
            press(Qt::Key_Down);
            QCOMPARE(focus(), q.RadioButton2);
            press(Qt::Key_Space);
            QVERIFY(q.RadioButton2->isChecked());
            press(Qt::Key_Tab);
            QCOMPARE(focus(), q.BitBtn4);
            press(Qt::Key_Return);
        }
        QCOMPARE(q.Label5->caption(), QStringLiteral("Test terminé"));
        while (focus() != q.BitBtn1)
            press(Qt::Key_Tab);
        press(Qt::Key_Space);
        QVERIFY(p.menu().isVisible());
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
