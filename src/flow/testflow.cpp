// The test flow: the quiz window's handlers that start a test, show each question, score the
// answers, show the result and leave the test.
#include "content/answerkey.h"
#include "content/catalogue.h"
#include "content/contentfiles.h"
#include "content/questionfile.h"
#include "content/solutionfile.h"
#include "content/spoken.h"
#include "content/textfile.h"
#include "kit/dispatch.h"
#include "kit/messagebox.h"
#include "kit/picture.h"
#include "windows/corrige.h"
#include "windows/mere.h"

void TForm2::build()
{
    if (Bevel1)
        return;
    layOut();
    onClick(BitBtn4, this, &TForm2::BitBtn4Click);
    onClick(BitBtn1, this, &TForm2::BitBtn1Click);
    onClick(BitBtn3, this, &TForm2::BitBtn3Click);
    if (BitBtn5)
        onClick(BitBtn5, this, &TForm2::BitBtn5Click);
}

void TForm2::activation()
{
    form2act();
}

void TForm2::form2act()
{
    if (m_state.accueilfini == 1)
        showTestDisplay(true);
    Label2->setCaption(m_state.titresujet);
    if (m_state.matiere != 0)
        Label1->setCaption(subjectHeader(m_state.matiere));
    if (m_state.codequestion == 0)
        return;
    alea();
    if (exists(questionFilePath(m_state.codequestion))) {
        // A question file that cannot be read starts no test: back to the menu, nothing scored.
        if (!reported([this] { Memo2 = loadLines(questionFilePath(m_state.codequestion)); })) {
            retourmenu();
            return;
        }
    } else {
        showTestDisplay(false);
        messageBox(QStringLiteral("Fichier absent. Fin du programme"), MessageKind::Error, MessageButtons::Ok);
        m_rules.requestEnd();
        return;
    }
    loadQuestionPicture();
    showQuestionLines(questionfile::textLine(0));
    setChoiceCaptions(questionfile::textLine(0));
    testrdb();
    m_state.decalage += questionfile::textLines;
    m_state.reponses.fill(0);
    m_state.numquestion = 1;
    Label6->setCaption(QString::number(m_state.numquestion));
    annonce();
}

void TForm2::BitBtn4Click()
{
    if (m_state.numquestion >= 1 && m_state.numquestion <= questionfile::questions)
        m_state.reponses[std::size_t(m_state.numquestion - 1)] = qint8(checkedChoice());
    ecritscore();
    // The code moves on before the end is checked: the next question's picture is found by it,
    // and after the tenth it is the test code + 100, which is never scored.
    m_state.codequestion += 10;
    if (m_state.decalage == questionfile::tenthShown) {
        resultat();
        return;
    }
    radioeff();
    m_state.numquestion += 1;
    Label6->setCaption(QString::number(m_state.numquestion));
    alea();
    showQuestionLines(m_state.decalage);
    loadQuestionPicture();
    setChoiceCaptions(m_state.decalage);
    testrdb();
    const int last = questionfile::textLine(questionfile::questions - 1);
    m_state.decalage =
        qint16(m_state.decalage == last ? questionfile::tenthShown : m_state.decalage + questionfile::textLines);
    annonce();
}

void TForm2::resultat()
{
    radioeff();
    for (RadioButton *b : choiceButtons())
        b->hide();
    m_state.testfini = 1;
    Label3->show();
    Label3->setCaption(QString::number(m_state.score));
    // A closing text or picture that fails to load leaves its box empty; the result still shows.
    QStringList closing;
    reported([&closing] { closing = loadText(closingTextPath()).split(u'\n'); });
    // The focus passes from OK, about to go, to the question box before the box's new text, as
    // it passes when OK goes: a screen reader then reads the text as the focus comes to it, the
    // mark first (a line of the box for the screen reader only).
    if (BitBtn4->hasFocus())
        Memo1->setFocus(Qt::TabFocusReason);
    Memo1->setLines(closing);
    Memo1->setUnseenLines({statusLine()}, {});
    showPicture(closingPicturePath());
    BitBtn4->hide();
    Label5->setCaption(QStringLiteral("Test terminé"));
    Label6->hide();
    if (BitBtn5)
        BitBtn5->show();
    annonce();
}

void TForm2::BitBtn1Click()
{
    if (m_state.testfini == 1) {
        m_state.testfini = 0;
        retourmenu();
    } else if (messageBox(QStringLiteral("Confirmez abandon du test en cours"), MessageKind::Information,
                          MessageButtons::YesNo) == mrYes) {
        retourmenu();
    }
}

void TForm2::retourmenu()
{
    m_state.score = 0;
    Label3->hide();
    radioeff();
    Label7->setCaption(QString::number(m_state.score));
    m_state.decalage = 0;
    Label5->setCaption(QStringLiteral("Question"));
    Label6->show();
    if (BitBtn5)
        BitBtn5->hide();
    m_rules.show(m_windows.form1());
    m_rules.hide(this);
}

void TForm2::BitBtn3Click()
{
    if (quitConfirmed()) {
        m_rules.hide(this);
        m_rules.show(m_windows.AboutBox1());
    }
}

void TForm2::BitBtn5Click()
{
    // At the result the code has moved past the tenth question: the test is 100 codes back.
    const qint16 test = qint16(m_state.codequestion - questionfile::questions * 10);
    const ContentPath path = located(ofChapter(solutionFilePath(test), test));
    const solutionfile::Solutions solutions = exists(path) ? solutionfile::load(path) : solutionfile::Solutions{};
    QString note;
    if (!solutions.read())
        note = QStringLiteral("Le corrigé rédigé n'a pas pu être lu : %1 (%2%3).")
                   .arg(triedFile(path), solutions.refusal,
                        solutions.refusedLine > 0 ? QStringLiteral(", ligne %1").arg(solutions.refusedLine) : QString());
    QList<CorrigeBlock> blocks;
    for (int q = 0; q < questionfile::questions; ++q) {
        const int offset = questionfile::textLine(q);
        const int given = m_state.reponses[std::size_t(q)];
        const std::optional<int> right = rightChoice(questionCode(test, q));
        const auto choice = [&](int k) { return lineAt(Memo2, questionfile::choiceLine(offset, k)); };
        CorrigeBlock block;
        block.heading = QStringLiteral("Question %1 : %2")
                            .arg(q + 1)
                            .arg(given == 0                  ? QStringLiteral("Sans réponse")
                                 : right && given == *right ? QStringLiteral("Juste")
                                                            : QStringLiteral("Faux"));
        for (int i = offset; i < offset + questionfile::textLines; ++i) {
            if (!lineAt(Memo2, i).trimmed().isEmpty())
                block.lines << lineAt(Memo2, i);
        }
        block.lines << QStringLiteral("Votre réponse : %1").arg(given == 0 ? QStringLiteral("aucune") : choice(given));
        block.lines << QStringLiteral("Réponse juste : %1").arg(right ? choice(*right) : QStringLiteral("non donnée"));
        const QStringList &worked = solutions.blocks[std::size_t(q)];
        if (worked.isEmpty())
            block.lines << QStringLiteral("Pas de corrigé rédigé pour cette question.");
        else
            block.lines << QStringLiteral("Corrigé :") << worked;
        blocks << block;
    }
    TCorrige window(this);
    window.setContent(note, blocks);
    window.exec();
    BitBtn5->setFocus(Qt::OtherFocusReason);
}

int TForm2::checkedChoice() const
{
    int k = 0;
    for (RadioButton *b : choiceButtons()) {
        ++k;
        if (b->isChecked())
            return k;
    }
    return 0;
}

void TForm2::radioeff()
{
    for (RadioButton *b : choiceButtons())
        b->show();
    for (RadioButton *b : choiceButtons())
        b->clear();
}

void TForm2::testrdb()
{
    for (RadioButton *b : choiceButtons()) {
        if (questionfile::isAbsentChoice(b->caption()))
            b->hide();
    }
}

void TForm2::ecritscore()
{
    switch (rightChoice(m_state.codequestion).value_or(0)) {
    case 1:
        rb1();
        break;
    case 2:
        rb2();
        break;
    case 3:
        rb3();
        break;
    case 4:
        rb4();
        break;
    default:
        break;
    }
}

void TForm2::scoreChoice(RadioButton *choice)
{
    if (choice->isChecked())
        m_state.score += 1;
    Label7->setCaption(QString::number(m_state.score));
}

void TForm2::rb1()
{
    scoreChoice(RadioButton1);
}
void TForm2::rb2()
{
    scoreChoice(RadioButton2);
}
void TForm2::rb3()
{
    scoreChoice(RadioButton3);
}
void TForm2::rb4()
{
    scoreChoice(RadioButton4);
}

void TForm2::alea()
{
    m_state.imagedefaut = QString::number(defaultPictureDraw());
}

void TForm2::showQuestionLines(int first)
{
    QStringList lines;
    for (int i = first; i < first + questionfile::textLines; ++i)
        lines << lineAt(Memo2, i);
    Memo1->setLines(lines);
}

void TForm2::setChoiceCaptions(int offset)
{
    int k = 0;
    for (RadioButton *b : choiceButtons())
        b->setCaption(lineAt(Memo2, questionfile::choiceLine(offset, ++k)));
}

void TForm2::loadQuestionPicture()
{
    const qint16 test = qint16(m_state.codequestion - m_state.codequestion % 100);
    const ContentPath own = located(ofChapter(questionPicturePath(m_state.codequestion), test));
    const bool hasOwn = exists(own);
    showPicture(hasOwn ? own : defaultPicturePath(m_state.imagedefaut));
    // For a pupil who cannot see it: the question's own picture, with what it shows when its
    // description is there, in its name and as the question box's last line; a default picture is
    // decorative and is not announced.
    QString figure;
    const ContentPath description = located(ofChapter(figureDescriptionPath(m_state.codequestion), test));
    if (hasOwn && exists(description))
        reported([&] { figure = loadDescription(description); });
    const QString line = !hasOwn               ? QString()
                         : figure.isEmpty() ? QStringLiteral("Figure non décrite")
                                            : QStringLiteral("Figure : %1").arg(figure);
    Image1->setAccessibleName(spokenForm(line));
    Memo1->setUnseenLines({}, line.isEmpty() ? QStringList() : QStringList{line});
}

void TForm2::showPicture(const ContentPath &path)
{
    // A picture that fails to load leaves the box empty and the operation goes on, so that the
    // text, the choices, the key and the counters always agree.
    QImage picture;
    reported([&] { picture = loadPicture(path); });
    Image1->setPicture(picture);
    Image1->setAccessibleName(QString());
    Image1->setAccessibleDescription(QString());
}
