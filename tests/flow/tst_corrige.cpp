// Tests of the corrigé offered at the result: the button only with the option on, what its window
// says of each question, and the result left as it was.
#include "programfixture.h"
#include "windows/corrige.h"

#include <QAccessible>
#include <QTest>
#include <QTimer>

// Each test plays a quiz through the fixture, with its own question file and often a .cor file of
// solutions, then looks at BitBtn5 or the window it opens. The question file's texts count from 0
// and the corrigé's headings from 1, so "Question 10" goes with "Q9".
class TestCorrige : public QObject
{
    Q_OBJECT

    // Presses Corrigé, reads the window's text once it is up, and closes it with the key given.
    static QString openCorrige(TForm2 &q, Qt::Key closeWith = Qt::Key_Escape)
    {
        QString text;
        bool seen = false;
        // The window is modal, so mouseClick returns only once it is closed. The reading is queued
        // before the click to run inside the window's own event loop; placed after the click, it
        // would never be reached.
        QTimer::singleShot(0, [&] {
            auto *window = qobject_cast<TCorrige *>(QApplication::activeModalWidget());
            if (!window)
                return;
            seen = true;
            text = window->wholeText();
            QTest::keyClick(window->Texte, closeWith);
        });
        QTest::mouseClick(q.BitBtn5, Qt::LeftButton);
        if (!seen)
            qWarning("no corrigé window came up");
        return text;
    }

  private slots:
    // Qt Test calls this before each test function and data row. Tests here hide and close
    // windows, and closing the last one must not ask the application to quit.
    void init() { QApplication::setQuitOnLastWindowClosed(false); }

    // The corrigé's text is read by a screen reader line by line, the caret in it, formulae in
    // words, in French.
    void readLineByLineInSpokenForm()
    {
        ProgramFixture f(ProgramFixture::Started, true);
        f.content.write(QStringLiteral("data/1000.sci"), questionFile(1000));
        // The byte \xb2 is ² in Windows-1252. The window's own text keeps that sign, as a later
        // test checks; only the accessible text says "au carré".
        f.content.write(QStringLiteral("data/1000.cor"), "[1]\r\nF = G.M.m / d\xb2\r\nF = 2,0.10^20 N\r\n");
        f.startTest(0, 0);
        f.answerAll(1);
        TForm2 &q = f.program->Form2;
        QStringList lines;
        QString afterDown;
        QString attributes;
        QTimer::singleShot(0, [&] {
            auto *window = qobject_cast<TCorrige *>(QApplication::activeModalWidget());
            if (!window)
                return;
            QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(window->Texte)->textInterface();
            if (text) {
                lines = text->text(0, text->characterCount()).split(u'\n');
                int start = 0;
                int end = 0;
                attributes = text->attributes(0, &start, &end);
                QTest::keyClick(window->Texte, Qt::Key_Down);
                // Down has moved the caret from the first line to the second. The line read at the
                // caret comes with its line break, hence the one added to lines.value(1) in the
                // comparison below.
                afterDown = text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end);
            }
            // Sent even when there is no text interface, since the click returns only once the
            // window closes; lines then stays empty and the comparisons fail.
            QTest::keyClick(window->Texte, Qt::Key_Escape);
        });
        QTest::mouseClick(q.BitBtn5, Qt::LeftButton);
        QCOMPARE(lines.value(0), QStringLiteral("Question 1 : Juste"));
        QVERIFY2(lines.contains(QStringLiteral("F = G fois M fois m sur d au carré")), qPrintable(lines.join(u'|')));
        QVERIFY2(lines.contains(QStringLiteral("F = 2,0 fois 10 puissance 20 newton")), qPrintable(lines.join(u'|')));
        QCOMPARE(afterDown, lines.value(1) + u'\n');
        QCOMPARE(attributes, QStringLiteral("language:fr;"));
    }

    void withoutTheOptionNoButton()
    {
        ProgramFixture f;
        f.content.write(QStringLiteral("data/1000.sci"), questionFile(1000));
        // The solutions are there, so only the option can account for the missing button.
        f.content.write(QStringLiteral("data/1000.cor"), "[1]\r\nun\r\n");
        f.startTest(0, 0);
        f.answerAll(1);
        TForm2 &q = f.program->Form2;
        QCOMPARE(q.Label5->caption(), QStringLiteral("Test terminé"));
        // With the option off the button is not even created; with it on, it exists during the
        // test and stays hidden until the result.
        QVERIFY(q.BitBtn5 == nullptr);
        for (const QPushButton *b : q.Panel3->findChildren<QPushButton *>())
            QVERIFY2(!b->isVisible(), qPrintable(b->text()));
    }

    // Test 1000's right choices are 1 2 1 2 3 2 2 1 2 3; the pupil answers right, wrong, none.
    void eachQuestionJudgedWithItsSolution()
    {
        ProgramFixture f(ProgramFixture::Started, true);
        f.content.write(QStringLiteral("data/1000.sci"), questionFile(1000));
        f.content.write(QStringLiteral("data/1000.cor"), "[1]\r\nF = G.M.m / d\xb2\r\nF = 2,0.10^20 N\r\n\r\n[3]\r\ntrois\r\n");
        f.startTest(0, 0);
        TForm2 &q = f.program->Form2;
        QVERIFY(!q.BitBtn5->isVisible());
        // Against the right choices, questions 1 and 4 to 9 match, which makes the score of 7.
        // Question 2 gets 1 for 2, question 3 no choice, and question 10 gets 4 for 3.
        for (int k : {1, 1, 0, 2, 3, 2, 2, 1, 2, 4})
            f.answer(k);
        QCOMPARE(f.program->state.score, 7);
        QVERIFY(q.BitBtn5->isVisible());
        QVERIFY(!q.BitBtn4->isVisible());
        QCOMPARE(q.BitBtn5->geometry(), q.BitBtn4->geometry());

        const QStringList lines = openCorrige(q).split(u'\n');
        // One heading, ten lines of question, two answers, the "Corrigé :" line and two lines of
        // solution make 16.
        const QStringList first = lines.mid(0, 16);
        QCOMPARE(first, (QStringList{"Question 1 : Juste",
                                     "Q0 ligne 0",
                                     "Q0 ligne 1",
                                     "Q0 ligne 2",
                                     "Q0 ligne 3",
                                     "Q0 ligne 4",
                                     "Q0 ligne 5",
                                     "Q0 ligne 6",
                                     "Q0 ligne 7",
                                     "Q0 ligne 8",
                                     "Q0 ligne 9",
                                     "Votre réponse : Q0 choix 1",
                                     "Réponse juste : Q0 choix 1",
                                     "Corrigé :",
                                     "F = G.M.m / d²",
                                     "F = 2,0.10^20 N"}));
        QVERIFY(lines.contains("Question 2 : Faux"));
        QVERIFY(lines.contains("Votre réponse : Q1 choix 1"));
        QVERIFY(lines.contains("Réponse juste : Q1 choix 2"));
        QVERIFY(lines.contains("Question 3 : Sans réponse"));
        QVERIFY(lines.contains("Votre réponse : aucune"));
        QVERIFY(lines.contains("trois"));
        QVERIFY(lines.contains("Question 10 : Faux"));
        QVERIFY(lines.contains("Réponse juste : Q9 choix 3"));
        // Only [1] and [3] have a solution in the file, which leaves eight of the ten questions.
        QCOMPARE(lines.count("Pas de corrigé rédigé pour cette question."), 8);

        // Back to the result as it was, the focus on the button that opened the window.
        QVERIFY(q.Label3->isVisible());
        QCOMPARE(q.Label3->caption(), QStringLiteral("7"));
        QCOMPARE(q.Label5->caption(), QStringLiteral("Test terminé"));
        QCOMPARE(q.Memo1->lines(), (QStringList{"Bravo !", "Fin du test."}));
        // No focus widget at all is accepted too, as happens when none of the program's windows is
        // active.
        QVERIFY(q.BitBtn5->hasFocus() || QApplication::focusWidget() == nullptr);
        QVERIFY(f.asked.isEmpty());

        // Menu at once, and the button goes with the result.
        QTest::mouseClick(q.BitBtn1, Qt::LeftButton);
        QVERIFY(f.asked.isEmpty());
        QVERIFY(!q.BitBtn5->isVisible());
    }

    // An abandoned test leaves nothing behind: the next test's corrigé has only its own answers.
    void abandonedAnswersForgotten()
    {
        ProgramFixture f(ProgramFixture::Started, true);
        f.content.write(QStringLiteral("data/1000.sci"), questionFile(1000));
        f.startTest(0, 0);
        // Choices 1 and 2 are both right for the first two questions, so an answer kept from this
        // test would show up as "Juste" in the next one.
        f.answer(1);
        f.answer(2);
        f.answers << mrYes;
        QTest::mouseClick(f.program->Form2.BitBtn1, Qt::LeftButton);
        f.startTest(0, 0);
        f.answerAll(0);
        const QString text = openCorrige(f.program->Form2, Qt::Key_Return);
        QCOMPARE(text.count("Sans réponse"), 10);
        // The search minds capitals: the "Réponse juste" lines do not match, only a heading that
        // judges a question right would.
        QVERIFY(!text.contains("Juste"));
    }

    // A worked solutions file the corrigé cannot read: it says so, names the file, and still
    // judges every question and gives its right choice.
    void unreadableSolutions_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("why");
        // The number 12 is outside 1 to 10 and stands on the third line, after "[1]" and "a",
        // hence "ligne 3".
        QTest::newRow("badly numbered") << QByteArray("[1]\r\na\r\n[12]\r\nb") << "numérotées de 1 à 10, ligne 3";
        // The literal is split because E is a hexadecimal digit: in one piece, the escape would
        // run on and take it in.
        QTest::newRow("not text") << QByteArray("\x7f" "ELF\x02\x01") << "pas un texte";
        QTest::newRow("too large") << QByteArray(40000, 'x') << "dépasse 32758 octets";
    }
    void unreadableSolutions()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, why);
        ProgramFixture f(ProgramFixture::Started, true);
        f.content.write(QStringLiteral("data/1000.sci"), questionFile(1000));
        const QString file = f.content.write(QStringLiteral("data/1000.cor"), bytes);
        f.startTest(0, 0);
        // Choice 2 is right for question 2 and wrong for question 1, so the checks below see a
        // right answer judged and a right choice given that the pupil did not pick.
        f.answerAll(2);
        const QStringList lines = openCorrige(f.program->Form2).split(u'\n');
        QVERIFY2(lines.first().startsWith("Le corrigé rédigé n'a pas pu être lu : " + file), qPrintable(lines.first()));
        QVERIFY2(lines.first().contains(why), qPrintable(lines.first()));
        // All ten questions go without, even in the badly numbered file, whose [1] is well formed:
        // one bad number rejects the whole file.
        QCOMPARE(lines.count("Pas de corrigé rédigé pour cette question."), 10);
        QVERIFY(lines.contains("Question 2 : Juste"));
        QVERIFY(lines.contains("Réponse juste : Q0 choix 1"));
        // The failure is told inside the corrigé's window, on its first line, and not in a message
        // box.
        QVERIFY(f.asked.isEmpty());
    }
};

QTEST_MAIN(TestCorrige)
#include "tst_corrige.moc"
