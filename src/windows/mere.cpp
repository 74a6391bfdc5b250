// The quiz window (main window): header, question box, picture, choices, score, Menu and Quitter.
#include "windows/mere.h"

#include "content/spoken.h"
#include "kit/art.h"
#include "kit/fit.h"
#include "kit/fonts.h"
#include "kit/frames.h"
#include "kit/screenreader.h"

TForm2::TForm2(WindowRules &rules, ProgramState &state, const HandOvers &windows)
    : ProgramWindow(rules), m_state(state), m_windows(windows)
{
    setWindowTitle(QStringLiteral("Orvane 1.0"));
    setFrame(this, Frame::Main);
    resize(650, 471);
}

void TForm2::layOut()
{
    const QFont arial13 = fit::quizFont();
    const QFont arial13Bold = classicFont(Face::Arial, 13, Bold);
    const QFont arial16 = classicFont(Face::Arial, 16);

    // One line a control, as in the layout table.
    // clang-format off
    Bevel1 = place<BevelBox>(this, {400, 96, 233, 257});
    Image1 = place<PictureBox>(this, fit::pictureBox);
    Bevel2 = place<BevelBox>(this, {8, 56, 385, 209});
    Label3 = place<Label>(this, {456, 224, 121, 72}, QStringLiteral("00"), classicFont(Face::Arial, 64));
    Panel3 = place<Panel>(this, {8, 272, 385, 153});
    RadioButton1 = place<RadioButton>(Panel3, fit::choiceBoxes[0], {}, arial13);
    RadioButton2 = place<RadioButton>(Panel3, fit::choiceBoxes[1], {}, arial13);
    RadioButton3 = place<RadioButton>(Panel3, fit::choiceBoxes[2], {}, arial13);
    RadioButton4 = place<RadioButton>(Panel3, fit::choiceBoxes[3], {}, arial13);
    BitBtn4 = place<GlyphButton>(Panel3, {156, 112, 73, 25}, QStringLiteral("OK"), arial13);
    Panel2 = place<Panel>(this, {400, 360, 233, 65});
    BitBtn1 = place<GlyphButton>(Panel2, {16, 11, 89, 41}, QStringLiteral("Menu"), arial13Bold);
    BitBtn3 = place<GlyphButton>(Panel2, {128, 11, 89, 41}, QStringLiteral("Quitter"), arial13Bold);
    panel1 = place<Panel>(this, {8, 8, 625, 41});
    Label1 = place<Label>(panel1, {24, 9, 48, 18}, QStringLiteral("Label1"), arial16);
    Label2 = place<Label>(panel1, {352, 9, 48, 18}, QStringLiteral("Label2"), arial16);
    Label6 = place<Label>(panel1, {261, 10, 28, 18}, {}, arial16);
    Label5 = place<Label>(panel1, {200, 10, 62, 18}, QStringLiteral("Question"), arial16);
    Panel4 = place<Panel>(this, {400, 56, 233, 33});
    Label4 = place<Label>(Panel4, {16, 8, 52, 16}, QStringLiteral("Résultat:"), arial13);
    Label7 = place<Label>(Panel4, {90, 8, 7, 16}, QStringLiteral("0"), arial13);
    Label8 = place<Label>(Panel4, {144, 8, 36, 16}, QStringLiteral("sur 10"), arial13);
    Memo1 = place<Memo>(this, fit::questionBox, {}, arial13);
    // clang-format on

    setUpControls();
    chainTabOrder({BitBtn1, BitBtn3, RadioButton1, RadioButton2, RadioButton3, RadioButton4, BitBtn4, Memo1});
    showTestDisplay(false);
    // Without the corrigé the window is exactly as before: the button is not even made.
    if (m_state.corrige) {
        BitBtn5 = place<GlyphButton>(Panel3, BitBtn4->geometry(), QStringLiteral("&Corrigé"), arial13);
        BitBtn5->setGlyph(QStringLiteral(":/art/corrige.png"), QStringLiteral(":/art/corrige-gris.png"));
        BitBtn5->hide();
        chainTabOrder({BitBtn4, BitBtn5, Memo1});
    }
    // The window covers the screen whatever the text size; its controls scale with it.
    scaleToTextHeight(this, systemTextHeight(), Scaled::ControlsOnly);
}

void TForm2::setUpControls()
{
    Label3->setColours(Qt::red);
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label3->setWordWrap(false);
    Label3->hide();
    Panel3->setBevels(Bevel::Raised, Bevel::Lowered);
    BitBtn4->setGlyph(QStringLiteral(":/art/ampoule.png"), QStringLiteral(":/art/ampoule-grise.png"));
    Panel2->setBevels(Bevel::Raised, Bevel::Raised, 1, 0, true);
    BitBtn1->setGlyph(QStringLiteral(":/art/livre.png"), QStringLiteral(":/art/livre-gris.png"));
    BitBtn3->setGlyph(QStringLiteral(":/art/porte.png"), QStringLiteral(":/art/porte-grise.png"));
    panel1->setBevels(Bevel::Raised, Bevel::Raised, 1, 3, true);
    for (Label *l : {Label1, Label2})
        l->setColours(Qt::red);
    for (Label *l : {Label1, Label2, Label5, Label4, Label7, Label8})
        l->setAutoSize(true);
    for (Label *l : {Label6, Label5}) {
        l->setColours(Qt::black, Qt::yellow);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    Panel4->setBevels(Bevel::Raised, Bevel::Raised, 1, 0, true);
    Memo1->setLines(QStringList(questionfile::textLines, QString()));
    // The header and the score line say what they show, each label its part of the line that a
    // screen reader's review reads whole; the large score alone says what it is.
    Label3->setSpokenAs(QStringLiteral("Note finale : %1 sur 10"));
    // The score line is the window's status line for a screen reader: the question and the score.
    setStatusLine(Panel4, statusLine());
}

std::array<RadioButton *, questionfile::choices> TForm2::choiceButtons() const
{
    return {RadioButton1, RadioButton2, RadioButton3, RadioButton4};
}

void TForm2::showAtStart()
{
    setEnabled(false);
    show();
}

void TForm2::showTestDisplay(bool visible)
{
    for (QWidget *w : std::initializer_list<QWidget *>{Panel2, panel1, Panel3, Panel4, Bevel2, Bevel1, Memo1, Image1,
                                                       Label5, Label6, BitBtn4})
        w->setVisible(visible);
}

QString TForm2::statusLine() const
{
    if (m_state.testfini == 1)
        return QStringLiteral("Test terminé — Note finale : %1 sur 10").arg(Label3->caption());
    return QStringLiteral("Question %1 — Résultat : %2 sur 10").arg(Label6->caption(), Label7->caption());
}

void TForm2::annonce()
{
    setStatusLine(Panel4, statusLine());
    if (m_state.testfini == 1) {
        // The question box, which has the focus from OK, says the mark first, then the closing
        // text; news is told only where the focus is elsewhere.
        if (focusWidget() != Memo1)
            tellScreenReader(this, Memo1->spokenText());
        return;
    }
    QStringList news;
    // The header's subject and chapter with the first question, the score with the others.
    if (m_state.numquestion == 1)
        news << Label1->caption() + u'.' << Label2->caption() + u'.';
    else
        news << QStringLiteral("Résultat : %1 sur 10.").arg(Label7->caption());
    QStringList choices;
    for (RadioButton *b : choiceButtons()) {
        if (!b->isHidden())
            choices << spokenForm(b->caption());
    }
    // The question box's spoken text ends on the figure's line, a sentence of its own.
    QString question = Memo1->spokenText();
    if (!question.isEmpty() && !QStringView(u".!?:").contains(question.back()))
        question += u'.';
    news << QStringLiteral("%1 %2.").arg(Label5->caption(), Label6->caption()) << question;
    news << QStringLiteral("Choix : %1.").arg(choices.join(QStringLiteral(" ; ")));
    tellScreenReader(this, news.join(u' '));
}
