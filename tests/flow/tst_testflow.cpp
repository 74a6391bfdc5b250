// Tests of the test flow in the real quiz window: a whole test, scoring, "jml" choices,
// leaving a test, default pictures and every failed load.
#include "content/answerkey.h"
#include "fuzz/bitmapwriter.h"
#include "programfixture.h"

#include <QTest>

namespace {

// What the pupil sees of the quiz window and what the program holds, to compare before and after.
QStringList snapshot(Orvane &p)
{
    const TForm2 &q = p.Form2;
    const ProgramState &s = p.state;
    QStringList out{QString::number(s.matiere),      s.titresujet,
                    QString::number(s.codequestion), QString::number(s.decalage),
                    QString::number(s.numquestion),  QString::number(s.score),
                    QString::number(s.testfini),     s.imagedefaut};
    out << q.Memo1->lines();
    for (const RadioButton *b : {q.RadioButton1, q.RadioButton2, q.RadioButton3, q.RadioButton4})
        out << b->caption() << QString::number(b->isVisible()) << QString::number(b->isChecked());
    for (const Label *l : {q.Label1, q.Label2, q.Label3, q.Label5, q.Label6, q.Label7})
        out << l->caption() << QString::number(l->isVisible());
    out << QString::number(q.BitBtn4->isVisible()) << QString::number(q.Image1->picture().width())
        << QString::number(q.isVisible()) << QString::number(p.menu().isVisible());
    return out;
}

// The captions in button order, so that a question's four choices can be compared in one step.
QStringList choiceCaptions(const TForm2 &q)
{
    return {q.RadioButton1->caption(), q.RadioButton2->caption(), q.RadioButton3->caption(), q.RadioButton4->caption()};
}

} // namespace

class TestTestFlow : public QObject
{
    Q_OBJECT
  private slots:
    // Runs before each test function. Windows are hidden and closed along the way, and Qt must not
    // take the last one closing as a reason to quit.
    void init() { QApplication::setQuitOnLastWindowClosed(false); }

    void wholeTestEveryAnswerRight()
    {
        ProgramFixture f;
        f.content.write(QStringLiteral("data/1000.sci"), questionFile(1000));
        f.startTest(0, 0);
        TForm2 &q = f.program->Form2;
        const ProgramState &s = f.program->state;
        QVERIFY(q.isVisible());
        QVERIFY(!f.program->menu().isVisible());
        QCOMPARE(q.Label1->caption(), QStringLiteral("physique"));
        QCOMPARE(q.Label2->caption(), QStringLiteral("Gravitation, Satellites, Chute libre"));
        for (int n = 1; n <= 10; ++n) {
            QCOMPARE(q.Label6->caption(), QString::number(n));
            QCOMPARE(q.Memo1->lines().first(), QStringLiteral("Q%1 ligne 0").arg(n - 1));
            QCOMPARE(q.Memo1->lines().size(), 10);
            QCOMPARE(q.RadioButton4->caption(), QStringLiteral("Q%1 choix 4").arg(n - 1));
            QCOMPARE(s.decalage, n == 10 ? 95 : 10 * n);
            f.answer(*rightChoice(qint16(1000 + 10 * (n - 1))));
            QCOMPARE(q.Label7->caption(), QString::number(n));
        }
        QCOMPARE(s.score, 10);
        QCOMPARE(q.Label7->caption(), QStringLiteral("10"));
        QVERIFY(q.Label3->isVisible());
        QCOMPARE(q.Label3->caption(), QStringLiteral("10"));
        QCOMPARE(q.Label5->caption(), QStringLiteral("Test terminé"));
        QVERIFY(!q.Label6->isVisible());
        QVERIFY(!q.BitBtn4->isVisible());
        QVERIFY(!q.RadioButton1->isVisible() && !q.RadioButton4->isVisible());
        QCOMPARE(q.Memo1->lines(), (QStringList{"Bravo !", "Fin du test."}));
        QCOMPARE(q.Image1->picture().size(), QSize(50, 40));
        QCOMPARE(s.testfini, 1);
        QCOMPARE(s.codequestion, 1100);
        QVERIFY(f.asked.isEmpty());
    }

    // Each file is read from the first folder that has it: the teacher's chapter 1100 (its
    // question file alone) over a school's closing text and the package's content. The pupil sees
    // the teacher's questions, the package's pictures, the school's closing text, and ten right
    // answers score 10.
    void teacherChapterOverTheSchoolAndThePackage()
    {
        ProgramFixture f;
        const QStringList below = f.content.addFoldersBelow({QStringLiteral("school"), QStringLiteral("package")});
        const QString &school = below[0];
        const QString &package = below[1];
        // The files the fixture wrote for every test become the package's.
        for (const char *file : {"images/defaut0.bmp", "images/defaut1.bmp", "images/defaut2.bmp", "images/defaut3.bmp",
                                 "images/result.bmp", "data/ftst.sci"}) {
            QVERIFY(QDir().mkpath(QFileInfo(package + u'/' + QLatin1String(file)).path()));
            QVERIFY(QFile::rename(f.content.root() + u'/' + QLatin1String(file), package + u'/' + QLatin1String(file)));
        }
        // A question file by its own numbers: question q's text at line 10q, choice k at 100 + 10q + k.
        const auto chapter = [](const QString &who) {
            QStringList lines(200);
            for (int q = 0; q < 10; ++q) {
                lines[10 * q] = QStringLiteral("%1, question %2").arg(who).arg(q + 1);
                for (int k = 1; k <= 4; ++k)
                    lines[100 + 10 * q + k] = QStringLiteral("%1 choix %2").arg(who).arg(k);
            }
            return encodeWindows1252(lines.join(QStringLiteral("\r\n")));
        };
        ContentFixture::writeUnder(package, QStringLiteral("data/1100.sci"), chapter(QStringLiteral("Paquet")));
        ContentFixture::writeUnder(package, QStringLiteral("images/1110.bmp"), bitmapBytes(77, 20, Qt::blue));
        ContentFixture::writeUnder(school, QStringLiteral("data/ftst.sci"), "Fin du test\r\nau lyc\xe9" "e.");
        f.content.write(QStringLiteral("data/1100.sci"), chapter(QStringLiteral("Prof")));

        f.draw = 1;
        f.startTest(0, 1);
        TForm2 &q = f.program->Form2;
        QCOMPARE(q.Memo1->lines().first(), QStringLiteral("Prof, question 1"));
        QCOMPARE(q.RadioButton1->caption(), QStringLiteral("Prof choix 1"));
        QCOMPARE(q.Image1->picture().width(), 11); // the package's defaut1.bmp
        f.answer(*rightChoice(1100));
        QCOMPARE(q.Memo1->lines().first(), QStringLiteral("Prof, question 2"));
        // The package's picture of its own question 2 was drawn for the package's question, not the
        // teacher's: the default picture shows, and nothing is told of a figure.
        QCOMPARE(q.Image1->picture().width(), 11);
        QVERIFY(q.Image1->accessibleName().isEmpty());
        for (int n = 1; n < 10; ++n)
            f.answer(*rightChoice(qint16(1100 + 10 * n)));
        QCOMPARE(q.Label3->caption(), QStringLiteral("10"));
        QCOMPARE(q.Memo1->lines(), (QStringList{"Fin du test", "au lycée."}));
        QCOMPARE(q.Image1->picture().size(), QSize(50, 40)); // the package's result.bmp
        QVERIFY(f.asked.isEmpty());
    }

    // Question 1's choices are lines 111 to 114 and its text lines 10 to 19; question 9 of
    // test 4700 takes lines 90-99 and 191-194 and picture 4790.bmp.
    void linesAndPicturesOfEachQuestion()
    {
        ProgramFixture f;
        f.content.write(QStringLiteral("data/4700.sci"), questionFile(4700));
        f.content.write(QStringLiteral("images/4790.bmp"), bitmapBytes(77, 20, Qt::blue));
        // Subject index 3 is code 4000 and chapter index 7 adds 700, which gives test 4700.
        f.startTest(3, 7);
        TForm2 &q = f.program->Form2;
        // Nine presses without a choice lead from the first question to the tenth.
        for (int n = 1; n < 10; ++n)
            f.answer(0);
        QCOMPARE(q.Label6->caption(), QStringLiteral("10"));
        QCOMPARE(q.Memo1->lines().at(9), QStringLiteral("Q9 ligne 9"));
        QCOMPARE(choiceCaptions(q), (QStringList{"Q9 choix 1", "Q9 choix 2", "Q9 choix 3", "Q9 choix 4"}));
        // The width of 77 identifies the picture written above as the one shown.
        QCOMPARE(q.Image1->picture().width(), 77);
        // The tenth question is still waiting for its answer, so the code is 4700 plus 90 and has
        // not yet moved on to 4800.
        QCOMPARE(f.program->state.codequestion, 4790);
    }

    // A question picture drawn on a transparent background shows the window's background
    // around the drawing, as the drawing program showed it.
    void pictureOnATransparentBackground()
    {
        ProgramFixture f;
        f.content.write(QStringLiteral("data/1000.sci"), questionFile(1000));
        // Ten rows of twenty pixels, all with alpha 0; the one opaque pixel is set at row 5,
        // column 10.
        QList<QList<quint32>> drawing(10, QList<quint32>(20, 0x00000000));
        drawing[0][0] = 0x00123456; // no alpha, whatever the colour
        drawing[5][10] = 0xffff0000;
        // The fourth mask is the alpha mask. Without it the top byte of a pixel would carry no
        // meaning and the empty pixels could not count as transparent.
        f.content.write(QStringLiteral("images/1000.bmp"),
                        bmp::file(124, 20, 10, 32, bmp::BitFields, {}, bmp::rows(32, drawing),
                                  {0xff0000, 0xff00, 0xff, 0xff000000}));
        f.startTest(0, 0);
        TForm2 &q = f.program->Form2;
        // Grabs the area from the window and not from the picture, so the pixels compared are
        // those left after the picture is drawn over the background.
        const QImage shown = q.grab(q.Image1->geometry()).toImage();
        // The picture sits in the middle of its box: half of the width and height left over gives
        // its top left pixel.
        const QPoint corner((q.Image1->width() - 20) / 2, (q.Image1->height() - 10) / 2);
        const QColor background = q.palette().color(QPalette::Window);
        QCOMPARE(shown.pixelColor(corner), background);
        // (19, 9) is the opposite corner of the 20 by 10 picture, and (10, 5) below is its one
        // opaque pixel.
        QCOMPARE(shown.pixelColor(corner + QPoint(19, 9)), background);
        QCOMPARE(shown.pixelColor(corner + QPoint(10, 5)), QColor(Qt::red));
    }

    void noChoiceScoresNothingAndAdvances()
    {
        ProgramFixture f;
        f.content.write(QStringLiteral("data/1100.sci"), questionFile(1100));
        f.startTest(0, 1);
        TForm2 &q = f.program->Form2;
        // 0 presses the button with no choice made: question 1100 is passed over and 1110 comes
        // next.
        f.answer(0);
        QCOMPARE(q.Label6->caption(), QStringLiteral("2"));
        QCOMPARE(f.program->state.score, 0);
        // 1110's right choice is 3; choice 1 earns nothing, and the score display is rewritten.
        q.Label7->setCaption(QStringLiteral("x"));
        f.answer(1);
        QCOMPARE(f.program->state.score, 0);
        QCOMPARE(q.Label7->caption(), QStringLiteral("0"));
        // 1120: right choice 2.
        f.answer(2);
        QCOMPARE(f.program->state.score, 1);
        // The choice just made is cleared when the next question appears, so it cannot be counted
        // a second time by a press alone.
        QVERIFY(!q.RadioButton2->isChecked());
    }

    // A test without key rows scores nothing and never touches the score display.
    void testWithoutKeyRows()
    {
        ProgramFixture f;
        f.content.write(QStringLiteral("data/1000.sci"), questionFile(1000));
        f.startTest(0, 0);
        TForm2 &q = f.program->Form2;
        // Set after the start because starting a test sets the code from the chapter. The presses
        // then go on from 5000 in steps of 10.
        f.program->state.codequestion = 5000; // a code the key has no rows for
        q.Label7->setCaption(QStringLiteral("untouched"));
        f.answerAll(1);
        // A wrong choice on a question that has a key row does rewrite this caption, as the test
        // before shows; here it must keep the text put in by hand.
        QCOMPARE(q.Label7->caption(), QStringLiteral("untouched"));
        QCOMPARE(f.program->state.score, 0);
    }

    void jmlHidesOnlyItsChoice_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("hidden");
        // The match is exact: a space, capitals or a full stop make it an ordinary choice, and an
        // empty line leaves a visible button with no caption.
        QTest::newRow("jml") << "jml" << true;
        QTest::newRow("space before") << " jml" << false;
        QTest::newRow("capitals") << "JML" << false;
        QTest::newRow("full stop") << "jml." << false;
        QTest::newRow("empty") << "" << false;
    }
    void jmlHidesOnlyItsChoice()
    {
        QFETCH(QString, line);
        QFETCH(bool, hidden);
        ProgramFixture f;
        // The line under test is the third choice of the first question and the fourth choice of
        // the second, so that hiding is tried on two different buttons.
        f.content.write(QStringLiteral("data/2000.sci"),
                        questionFile(2000, {{2000, {"a", "b", line, "d"}}, {2010, {"a", "b", "c", line}}}));
        f.startTest(1, 0);
        TForm2 &q = f.program->Form2;
        QCOMPARE(q.RadioButton3->isVisible(), !hidden);
        QVERIFY(q.RadioButton1->isVisible() && q.RadioButton2->isVisible() && q.RadioButton4->isVisible());
        // The second question must bring the third button back while it hides the fourth.
        f.answer(0);
        QCOMPARE(q.RadioButton4->isVisible(), !hidden);
        QVERIFY(q.RadioButton3->isVisible());
        f.answer(0);
        // The third question has ordinary choices, so both buttons are back: hiding lasts for one
        // question.
        QVERIFY(q.RadioButton3->isVisible() && q.RadioButton4->isVisible());
    }

    // A question file of fewer than 195 lines: the missing lines are empty, the test goes on.
    void shortQuestionFile()
    {
        ProgramFixture f;
        f.content.write(QStringLiteral("data/1000.sci"), "Seule ligne\r\n");
        f.startTest(0, 0);
        TForm2 &q = f.program->Form2;
        QCOMPARE(q.Memo1->lines().first(), QStringLiteral("Seule ligne"));
        // Lines past the end of the file read as empty. That is not "jml", so the four buttons
        // stay visible without a caption.
        QCOMPARE(choiceCaptions(q), (QStringList{"", "", "", ""}));
        QVERIFY(q.RadioButton1->isVisible());
        f.answerAll(0);
        QCOMPARE(q.Label5->caption(), QStringLiteral("Test terminé"));
    }

    void menuBeforeTheResultAsks()
    {
        ProgramFixture f;
        f.content.write(QStringLiteral("data/1000.sci"), questionFile(1000));
        f.startTest(0, 0);
        f.answer(1);
        // Leaves a choice made but not yet confirmed, so the snapshot also proves that answering
        // No keeps it.
        QTest::mouseClick(f.program->Form2.RadioButton2, Qt::LeftButton, {}, QPoint(5, 8));
        const QStringList before = snapshot(*f.program);
        // The reply has to be in place before the click, because the box is asked and answered
        // while the click is handled.
        f.answers = {mrNo};
        QTest::mouseClick(f.program->Form2.BitBtn1, Qt::LeftButton);
        QCOMPARE(f.asked.size(), 1);
        QCOMPARE(f.asked[0].text, QStringLiteral("Confirmez abandon du test en cours"));
        QCOMPARE(f.asked[0].kind, MessageKind::Information);
        QCOMPARE(f.asked[0].buttons, MessageButtons::YesNo);
        QCOMPARE(snapshot(*f.program), before);
        // The quiz window must be the active one again, not merely still visible.
        QCOMPARE(f.program->rules.active(), &f.program->Form2);
    }

    void menuAfterTheResultAsksNothing()
    {
        ProgramFixture f;
        f.content.write(QStringLiteral("data/1000.sci"), questionFile(1000));
        f.startTest(0, 0);
        f.answerAll(0);
        QTest::mouseClick(f.program->Form2.BitBtn1, Qt::LeftButton);
        QVERIFY(f.asked.isEmpty());
        QVERIFY(f.program->menu().isVisible());
        QVERIFY(!f.program->Form2.isVisible());
        QCOMPARE(f.program->state.testfini, 0);
        QCOMPARE(f.program->rules.active(), &f.program->menu());
    }

    // The next test opens with the focus where the window's focus rule puts it, on "Menu" (the
    // control that had it when the window was left, its first tab stop too), whether the test
    // before was left on its result or abandoned: Enter then asks to abandon, never to leave.
    void nextTestOpensOnMenu_data()
    {
        QTest::addColumn<bool>("abandoned");
        // The window manager activating the quiz window once it is hidden, as it does when the
        // abandon's box closed just before: the toolkit then moves the hidden window's focus on.
        QTest::addColumn<bool>("lateActivation");
        QTest::newRow("after the result") << false << false;
        QTest::newRow("after an abandon") << true << false;
        QTest::newRow("after an abandon, activated late") << true << true;
    }
    void nextTestOpensOnMenu()
    {
        QFETCH(bool, abandoned);
        QFETCH(bool, lateActivation);
        ProgramFixture f;
        f.content.write(QStringLiteral("data/1000.sci"), questionFile(1000));
        f.startTest(0, 0);
        TForm2 &q = f.program->Form2;
        if (abandoned) {
            f.answer(1);
            f.answers = {mrYes};
        } else {
            f.answerAll(0);
        }
        QTest::mouseClick(q.BitBtn1, Qt::LeftButton);
        QVERIFY(f.program->menu().isVisible());
        if (lateActivation) {
            QApplication::setActiveWindow(&q);
            QApplication::setActiveWindow(&f.program->menu());
        }
        f.startTest(0, 0);
        QCOMPARE(q.Label6->caption(), QStringLiteral("1"));
        QCOMPARE(q.focusWidget(), q.BitBtn1);
        f.asked.clear();
        QTest::keyClick(q.focusWidget(), Qt::Key_Return);
        QCOMPARE(f.asked.size(), 1);
        QCOMPARE(f.asked[0].text, QStringLiteral("Confirmez abandon du test en cours"));
    }

    void abandonThenAnotherTestStartsClean()
    {
        ProgramFixture f;
        f.content.write(QStringLiteral("data/1000.sci"), questionFile(1000));
        f.content.write(QStringLiteral("data/2100.sci"), questionFile(2100));
        f.startTest(0, 0);
        f.answer(1); // right
        f.answer(2); // right
        f.answer(1); // right
        QCOMPARE(f.program->Form2.Label6->caption(), QStringLiteral("4"));
        QTest::mouseClick(f.program->Form2.RadioButton3, Qt::LeftButton, {}, QPoint(5, 8));
        f.answers = {mrYes};
        QTest::mouseClick(f.program->Form2.BitBtn1, Qt::LeftButton);
        const ProgramState &s = f.program->state;
        QCOMPARE(s.score, 0);
        QCOMPARE(s.decalage, 0);
        QCOMPARE(s.matiere, 0);
        QCOMPARE(s.codequestion, 0);
        QVERIFY(f.program->menu().isVisible());

        f.startTest(1, 1);
        TForm2 &q = f.program->Form2;
        QCOMPARE(s.numquestion, 1);
        QCOMPARE(s.score, 0);
        QCOMPARE(s.decalage, 10);
        QCOMPARE(s.codequestion, 2100);
        QCOMPARE(q.Label7->caption(), QStringLiteral("0"));
        QCOMPARE(q.Label6->caption(), QStringLiteral("1"));
        QCOMPARE(q.Label1->caption(), QStringLiteral("Chimie"));
        QCOMPARE(q.Label2->caption(), QStringLiteral("Cinétique"));
        QCOMPARE(q.Memo1->lines().first(), QStringLiteral("Q0 ligne 0"));
        QVERIFY(!q.RadioButton3->isChecked());
        QVERIFY(!q.Label3->isVisible());
    }

    void defaultPictureWhenTheQuestionHasNone()
    {
        ProgramFixture f;
        f.content.write(QStringLiteral("data/1100.sci"), questionFile(1100));
        f.content.write(QStringLiteral("images/1100.bmp"), bitmapBytes(60, 30, Qt::green));
        // The number drawn is the number in the default picture's name: 2 stands for defaut2.bmp.
        f.draw = 2;
        f.startTest(0, 1);
        TForm2 &q = f.program->Form2;
        QCOMPARE(q.Image1->picture().width(), 60); // its own picture
        // The default is drawn even for a question that has its own picture: "2" is recorded while
        // the picture 60 wide is shown.
        QCOMPARE(f.program->state.imagedefaut, QStringLiteral("2"));
        f.draw = 3;
        f.answer(0); // 1110.bmp absent
        // 13 is the width of the default picture numbered 3 in the fixture's content, so the new
        // draw was used and not the earlier one.
        QCOMPARE(q.Image1->picture().width(), 13);
        QCOMPARE(f.program->state.imagedefaut, QStringLiteral("3"));
    }

    // The program ends whatever dismisses the message: OK (or Enter, Esc) or the box's Close.
    void missingQuestionFileEndsTheProgram_data()
    {
        QTest::addColumn<int>("dismissedBy");
        QTest::newRow("OK") << mrOk;
        QTest::newRow("closed") << mrClosed;
    }
    void missingQuestionFileEndsTheProgram()
    {
        QFETCH(int, dismissedBy);
        ProgramFixture f;
        f.answers = {dismissedBy};
        // Asks for test 3600, for which no question file was written.
        f.startTest(2, 6);
        QCOMPARE(f.asked.size(), 1);
        QCOMPARE(f.asked[0].text, QStringLiteral("Fichier absent. Fin du programme"));
        QCOMPARE(f.asked[0].kind, MessageKind::Error);
        QCOMPARE(f.asked[0].buttons, MessageButtons::Ok);
        // The end is requested and not carried out on the spot, which is why the window can still
        // be examined below.
        QVERIFY(f.program->rules.endRequested());
        TForm2 &q = f.program->Form2;
        QVERIFY(!q.Memo1->isVisible() && !q.Panel3->isVisible() && !q.Panel2->isVisible());
        // The text box is filled all the same, with ten empty lines, but it is hidden along with
        // the panels.
        QCOMPARE(q.Memo1->lines(), QStringList(10, QString()));
    }

    // A question file that cannot be loaded starts no test: after the error box the pupil is
    // back at the menu, and nothing of the refused file is shown or scored.
    void questionFileTooLarge()
    {
        ProgramFixture f;
        f.content.write(QStringLiteral("data/1000.sci"), questionFile(1000));
        f.content.write(QStringLiteral("data/1100.sci"), QByteArray(32759, 'x'));
        f.startTest(0, 0);
        f.answerAllRight(1000);
        QTest::mouseClick(f.program->Form2.BitBtn1, Qt::LeftButton);
        f.startTest(0, 1);
        TForm2 &q = f.program->Form2;
        const ProgramState &s = f.program->state;
        QCOMPARE(f.asked.size(), 1);
        QCOMPARE(f.asked[0].text, QStringLiteral("Le texte est supérieur à 32 K."));
        QCOMPARE(f.asked[0].caption, QStringLiteral("ORVANE-96"));
        QCOMPARE(f.asked[0].kind, MessageKind::Error);
        QVERIFY(!q.isVisible());
        QVERIFY(f.program->menu().isVisible());
        QCOMPARE(f.program->rules.active(), &f.program->menu());
        QCOMPARE(s.score, 0);
        QCOMPARE(s.decalage, 0);
        QCOMPARE(s.codequestion, 0); // the menu is reset: a chapter must be chosen again
        QCOMPARE(q.Label7->caption(), QStringLiteral("0"));
        // The next test starts clean.
        f.startTest(0, 0);
        QVERIFY(q.isVisible());
        QCOMPARE(q.Memo1->lines().first(), QStringLiteral("Q0 ligne 0"));
        QCOMPARE(s.decalage, 10);
        QCOMPARE(s.numquestion, 1);
    }

    // A picture that fails to load (missing default, not a bitmap) shows the error box and
    // leaves the picture box empty; the question goes on, so a test answered all right still
    // ends on 10 after ten presses.
    void failedPictureKeepsTheTestInStep_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes"); // empty: the file is removed
        QTest::addColumn<int>("question");     // 1 to 10: where the picture is shown
        QTest::addColumn<QString>("message");
        QTest::newRow("default picture missing at question 1")
            << "images/defaut1.bmp" << QByteArray() << 1
            << "Ne peut ouvrir le fichier ROOT/images/defaut1.bmp.";
        QTest::newRow("default picture not a bitmap at question 2")
            << "images/defaut1.bmp" << QByteArray("GIF89a, not a bitmap") << 2 << "Image bitmap incorrecte.";
        QTest::newRow("own picture not a bitmap at question 2")
            << "images/1010.bmp" << QByteArray("BM but nothing else") << 2 << "Image bitmap incorrecte.";
        QTest::newRow("own picture not a bitmap at question 10")
            << "images/1090.bmp" << QByteArray("BM") << 10 << "Image bitmap incorrecte.";
    }
    void failedPictureKeepsTheTestInStep()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(int, question);
        QFETCH(QString, message);
        ProgramFixture f;
        f.content.write(QStringLiteral("data/1000.sci"), questionFile(1000));
        // Every question has its own picture but the one that shows the failing file.
        for (int n = 1; n <= 10; ++n) {
            // A question's own picture is left out when the failing file is a default one, since
            // the default is shown for want of it. For the other rows a good picture is written
            // here and then overwritten by the bad bytes. The names run from 1000.bmp for n = 1 to
            // 1090.bmp for n = 10.
            if (n != question || !file.contains(QStringLiteral("defaut")))
                f.content.write(QStringLiteral("images/%1.bmp").arg(990 + 10 * n), bitmapBytes(20, 20, Qt::blue));
        }
        // A row with no bytes stands for a missing file, so the default picture the fixture
        // supplied is removed.
        if (bytes.isEmpty())
            QFile::remove(f.content.root() + u'/' + file);
        else
            f.content.write(file, bytes);
        // Draws defaut1.bmp for each question, the default file named in the rows.
        f.draw = 1;
        f.startTest(0, 0);
        TForm2 &q = f.program->Form2;
        const ProgramState &s = f.program->state;
        for (int n = 1; n <= 10; ++n) {
            // The failure is reported once, at the question that shows the file: with question 2
            // the count is 0, then 1 up to the end.
            QCOMPARE(f.asked.size(), n >= question ? 1 : 0);
            QCOMPARE(q.Label6->caption(), QString::number(n));
            QCOMPARE(q.Memo1->lines().first(), QStringLiteral("Q%1 ligne 0").arg(n - 1));
            QCOMPARE(q.RadioButton1->caption(), QStringLiteral("Q%1 choix 1").arg(n - 1));
            QCOMPARE(s.decalage, n == 10 ? 95 : 10 * n);
            // The box is empty at the failing question alone; the question after it loads its
            // picture as usual.
            QCOMPARE(q.Image1->picture().isNull(), n == question);
            f.answer(*rightChoice(qint16(1000 + 10 * (n - 1))));
        }
        QCOMPARE(f.asked.size(), 1);
        // ROOT stands for the fixture's temporary folder, whose path is not known when the rows
        // are set up.
        QCOMPARE(f.asked[0].text, message.replace(QStringLiteral("ROOT"), f.content.root()));
        QCOMPARE(f.asked[0].caption, QStringLiteral("ORVANE-96"));
        QCOMPARE(s.score, 10);
        QCOMPARE(q.Label3->caption(), QStringLiteral("10"));
        QCOMPARE(q.Label5->caption(), QStringLiteral("Test terminé"));
        QVERIFY(!q.BitBtn4->isVisible());
        QCOMPARE(s.codequestion, 1100);
    }

    // A closing text or picture that fails to load leaves its box empty; the result is shown
    // as usual and nothing more can be scored.
    void closingFilesMissing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("closingTextShown");
        // Each row removes one of the two closing files; the other must still load, whichever
        // comes first.
        QTest::newRow("closing text") << "data/ftst.sci"
                                      << "Ne peut ouvrir le fichier ROOT/data/ftst.sci." << false;
        QTest::newRow("closing picture") << "images/result.bmp"
                                         << "Ne peut ouvrir le fichier ROOT/images/result.bmp." << true;
    }
    void closingFilesMissing()
    {
        QFETCH(QString, file);
        QFETCH(QString, message);
        QFETCH(bool, closingTextShown);
        ProgramFixture f;
        f.content.write(QStringLiteral("data/1000.sci"), questionFile(1000));
        // Removed before the start, yet the failure appears only once the tenth answer brings up
        // the result.
        QFile::remove(f.content.root() + u'/' + file);
        f.startTest(0, 0);
        f.answerAllRight(1000);
        TForm2 &q = f.program->Form2;
        QCOMPARE(f.asked.size(), 1);
        QCOMPARE(f.asked[0].text, message.replace(QStringLiteral("ROOT"), f.content.root()));
        QVERIFY(!q.BitBtn4->isVisible());
        QCOMPARE(q.Label5->caption(), QStringLiteral("Test terminé"));
        QVERIFY(!q.Label6->isVisible());
        QVERIFY(q.Label3->isVisible());
        QCOMPARE(q.Label3->caption(), QStringLiteral("10"));
        QCOMPARE(f.program->state.testfini, 1);
        // An emptied text box still reports one line, an empty string, so the list expected has
        // one entry and not none.
        const QStringList closing = closingTextShown ? QStringList{"Bravo !", "Fin du test."} : QStringList{""};
        QCOMPARE(q.Memo1->lines(), closing);
        // The flag serves for both boxes: where the closing text is shown, the picture is the file
        // that was removed, and the other way round.
        QCOMPARE(q.Image1->picture().isNull(), closingTextShown);
    }

    // Quitter asks; No (or the box closed) changes nothing, Yes hands over to the goodbye window.
    void quitter_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("no") << mrNo;
        QTest::newRow("closed") << mrClosed;
        QTest::newRow("yes") << mrYes;
    }
    void quitter()
    {
        QFETCH(int, answer);
        ProgramFixture f;
        f.content.write(QStringLiteral("data/1000.sci"), questionFile(1000));
        f.startTest(0, 0);
        f.answer(1);
        const QStringList before = snapshot(*f.program);
        f.answers = {answer};
        QTest::mouseClick(f.program->Form2.BitBtn3, Qt::LeftButton);
        QCOMPARE(f.asked.size(), 1);
        QCOMPARE(f.asked[0].text, QStringLiteral("Quitter Orvane?"));
        QCOMPARE(f.asked[0].kind, MessageKind::Confirmation);
        QCOMPARE(f.asked[0].buttons, MessageButtons::YesNo);
        QVERIFY(!f.program->rules.endRequested());
        if (answer != mrYes) {
            QCOMPARE(snapshot(*f.program), before);
            QVERIFY(!f.program->goodbye().isVisible());
            return;
        }
        QVERIFY(!f.program->Form2.isVisible());
        QVERIFY(f.program->goodbye().isVisible());
        QCOMPARE(f.program->rules.active(), &f.program->goodbye());
    }

    // The quiz window's own Close command ends the program at once, without a question.
    void closingTheQuizWindowEndsTheProgram()
    {
        ProgramFixture f;
        f.content.write(QStringLiteral("data/1000.sci"), questionFile(1000));
        f.startTest(0, 0);
        f.program->Form2.close();
        QVERIFY(f.program->rules.endRequested());
        QVERIFY(f.asked.isEmpty());
        QVERIFY(f.program->Form2.isVisible());
        QVERIFY(!f.program->goodbye().isVisible());
    }
};

QTEST_MAIN(TestTestFlow)
#include "tst_testflow.moc"
