// Tests that a screen reader is told what each window shows, and that the keyboard alone
// takes a whole test: Tab, arrows, Space and Enter.
#include "programfixture.h"

#include <QAccessible>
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

// The latest news a window holds for a screen reader: the name of its notification (the
// event that makes a screen reader speak it is checked with a real one, in tests/e2e).
QString told(QWidget *window)
{
    for (QWidget *w : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (role(w) == QAccessible::Notification)
            return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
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
        QCOMPARE(role(p.menu().Panel2), QAccessible::Pane);
        QCOMPARE(role(p.Form2.Image1), QAccessible::Client); // no question's picture yet
        QCOMPARE(role(p.AboutBox.ProgramIcon), QAccessible::Graphic);
        QCOMPARE(role(p.Form2.RadioButton1), QAccessible::RadioButton);
    }

    // A question's own picture is told as the question's picture, with what its description says
    // after the question's text; a default picture is decorative, whatever lies beside it.
    void figureIsDescribed_data()
    {
        QTest::addColumn<bool>("ownPicture");
        QTest::addColumn<QString>("descriptionFile");
        QTest::addColumn<QByteArray>("description");
        QTest::addColumn<QString>("told");
        QTest::newRow("own picture, described")
            << true << "images/1000.txt" << QByteArray("Sch\xe9ma : un ressort\r\nde raideur k = 20 N/m.\r\n")
            << QStringLiteral("Schéma : un ressort de raideur k = 20 N/m.");
        QTest::newRow("name in capitals") << true << "images/1000.TXT" << QByteArray("Courbe.") << "Courbe.";
        QTest::newRow("own picture, no description") << true << QString() << QByteArray() << QString();
        QTest::newRow("default picture") << false << "images/1000.txt" << QByteArray("Courbe.") << QString();
    }
    void figureIsDescribed()
    {
        QFETCH(bool, ownPicture);
        QFETCH(QString, descriptionFile);
        QFETCH(QByteArray, description);
        QFETCH(QString, told);
        ProgramFixture f;
        f.content.write(QStringLiteral("data/1000.sci"), questionFile(1000));
        if (ownPicture)
            f.content.write(QStringLiteral("images/1000.bmp"), bitmapBytes(30, 20, Qt::blue));
        if (!descriptionFile.isEmpty())
            f.content.write(descriptionFile, description);
        f.startTest(0, 0);
        TForm2 &q = f.program->Form2;
        QCOMPARE(role(q.Image1), ownPicture ? QAccessible::Graphic : QAccessible::Client);
        QCOMPARE(spoken(q.Image1), ownPicture ? QStringLiteral("Image de la question") : QString());
        QCOMPARE(QAccessible::queryAccessibleInterface(q.Image1)->text(QAccessible::Description), told);
        const QString news = QAccessible::queryAccessibleInterface(&q)->text(QAccessible::Description);
        const QString figure = told.isEmpty() ? QString() : QStringLiteral(" Figure : %1").arg(told);
        QVERIFY2(news.endsWith(QStringLiteral("%1%2 Choix : Q0 choix 1 ; Q0 choix 2 ; Q0 choix 3 ; Q0 choix 4.")
                                   .arg(questionText(0), figure)),
                 qPrintable(news));
        // The next question, without a picture of its own, is not told the last one's figure.
        f.answer(1);
        QCOMPARE(role(q.Image1), QAccessible::Client);
        QCOMPARE(QAccessible::queryAccessibleInterface(q.Image1)->text(QAccessible::Description), QString());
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
        QCOMPARE(QAccessible::queryAccessibleInterface(q.Image1)->text(QAccessible::Description), QString());
    }

    // The pupil stays on OK: each question is told whole, the first after the test's subject and
    // chapter, the others after the new score, and the result with the final mark.
    void eachQuestionAndTheResultAreTold()
    {
        ProgramFixture f;
        f.content.write(QStringLiteral("data/1000.sci"), questionFile(1000, {{1010, {"a", "b", "jml", "d"}}}));
        f.startTest(0, 0);
        TForm2 &q = f.program->Form2;
        const QString first =
            QStringLiteral("physique. Gravitation, Satellites, Chute libre. Question 1. %1 Choix : Q0 choix 1 ; "
                           "Q0 choix 2 ; Q0 choix 3 ; Q0 choix 4.")
                .arg(questionText(0));
        // Shown before the window is active: told with the window's title when it becomes active.
        QVERIFY(!q.isActiveWindow());
        QCOMPARE(QAccessible::queryAccessibleInterface(&q)->text(QAccessible::Description), first);
        QApplication::setActiveWindow(&q);
        QVERIFY(q.isActiveWindow());
        press(Qt::Key_Tab);
        QCOMPARE(QAccessible::queryAccessibleInterface(&q)->text(QAccessible::Description), QString());

        f.answer(1); // right
        QCOMPARE(told(&q),
                 QStringLiteral("Résultat : 1 sur 10. Question 2. %1 Choix : a ; b ; d.").arg(questionText(1)));
        f.answer(3); // wrong
        QCOMPARE(told(&q),
                 QStringLiteral("Résultat : 1 sur 10. Question 3. %1 Choix : Q2 choix 1 ; Q2 choix 2 ; Q2 choix 3 ; "
                                "Q2 choix 4.")
                     .arg(questionText(2)));
        for (int n = 3; n <= 10; ++n)
            f.answer(0);
        // The closing text is said once, with the question box, which the focus is on.
        QCOMPARE(told(&q), QStringLiteral("Test terminé. Note finale : 1 sur 10."));
        QCOMPARE(focus(), q.Memo1);
        QCOMPARE(spoken(q.Memo1), QStringLiteral("Bravo ! Fin du test."));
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
        // The question box is read whole, every line in order.
        QCOMPARE(spoken(q.Memo1), questionText(0));
        f.answer(1); // the right choice of question 1000
        QCOMPARE(spoken(q.Label6), QStringLiteral("2"));
        QCOMPARE(spoken(q.Label7), QStringLiteral("1"));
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
