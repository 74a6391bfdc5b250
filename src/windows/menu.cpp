// The menu window: the full-screen choice of a subject and a chapter, start of a test, Quitter.
#include "windows/menu.h"

#include "content/catalogue.h"
#include "kit/art.h"
#include "kit/dispatch.h"
#include "kit/fonts.h"
#include "kit/frames.h"
#include "kit/screenreader.h"

// Lets the pupil pick a subject, then one of its chapters, and passes the choice on through the
// shared ProgramState. An activation runs menuact, which blanks the choice; a radio button goes
// through chooseSubject, which refills the list with setItems; selecting a row runs lbclick, which
// records the test code and enables BitBtn1, whose handler shows the quiz window. The constructor
// connects the handlers only after the controls are set up. The state and the hand-overs are held
// by reference, so both must outlive the window.
Tform1::Tform1(WindowRules &rules, ProgramState &state, const HandOvers &windows)
    : ProgramWindow(rules), m_state(state), m_windows(windows)
{
    setWindowTitle(QStringLiteral("Orvane 1.0"));
    resize(624, 452);
    // Covers the whole screen whenever it is shown; the quiz window, shown over it, comes to the
    // front.
    setFrame(this, Frame::Screen);

    const QFont arial13 = classicFont(Face::Arial, 13);
    const QFont arial15 = classicFont(Face::Arial, 15);
    const QFont arial17 = classicFont(Face::Arial, 17);
    const QFont arial17Underlined = classicFont(Face::Arial, 17, Underline);

    // One line a control, as in the layout table.
    // clang-format off
    Bevel1 = place<BevelBox>(this, {8, 53, 617, 39});
    Label2 = place<Label>(this, {31, 62, 571, 24}, QStringLiteral("Choisissez votre matière puis le sujet sur lequel vous voulez vous tester"), arial15);
    Panel1 = place<Panel>(this, {8, 8, 617, 31}, QStringLiteral("Menu Principal"), arial15);
    Panel2 = place<Panel>(this, {8, 106, 617, 47});
    // The order of subjects() ties captions to handlers: the button captioned from subjects()[0]
    // must end in chooseSubject(0), and so on up to 3.
    RadioButton1 = place<RadioButton>(Panel2, {23, 15, 115, 16}, subjects()[0].caption, arial15);
    RadioButton2 = place<RadioButton>(Panel2, {153, 15, 100, 16}, subjects()[1].caption, arial15);
    RadioButton3 = place<RadioButton>(Panel2, {271, 15, 172, 16}, subjects()[2].caption, arial15);
    RadioButton4 = place<RadioButton>(Panel2, {458, 15, 137, 16}, subjects()[3].caption, arial15);
    ListBox1 = place<ListBox>(this, {8, 191, 229, 162}, {}, arial13);
    Panel3 = place<Panel>(this, {243, 160, 382, 249});
    Label3 = place<Label>(Panel3, {69, 8, 231, 19}, QStringLiteral("Vous allez lancer le test suivant:"), arial17);
    Label4 = place<Label>(Panel3, {8, 53, 59, 19}, QStringLiteral("Matière:"), arial17Underlined);
    Label6 = place<Label>(Panel3, {15, 129, 41, 19}, QStringLiteral("Sujet:"), arial17Underlined);
    // A placeholder, like Label7's: menuact blanks both.
    Label5 = place<Label>(Panel3, {84, 53, 48, 19}, QStringLiteral("Label5"), arial17);
    Label7 = place<Label>(Panel3, {84, 129, 48, 19}, QStringLiteral("Label7"), arial17);
    BitBtn1 = place<GlyphButton>(this, {15, 365, 115, 44}, QStringLiteral("Début du test"), arial13);
    BitBtn2 = place<GlyphButton>(this, {137, 365, 92, 44}, QStringLiteral("Quitter"), arial15);
    Panel4 = place<Panel>(this, {8, 160, 225, 25}, QStringLiteral("Sujets"), classicFont(Face::Arial, 13, Underline));
    // clang-format on

    setUpControls();
    chainTabOrder({RadioButton1, RadioButton2, RadioButton3, RadioButton4, ListBox1, BitBtn1, BitBtn2});

    onChecked(RadioButton1, this, &Tform1::RadioButton1Click);
    onChecked(RadioButton2, this, &Tform1::RadioButton2Click);
    onChecked(RadioButton3, this, &Tform1::RadioButton3Click);
    onChecked(RadioButton4, this, &Tform1::RadioButton4Click);
    // Qt also emits this signal when code clears the selection, so the flag keeps a refill by
    // setItems from running lbclick.
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, [this] {
        if (!m_refilling)
            dispatch([this] { lbclick(); });
    });
    onClick(BitBtn1, this, &Tform1::BitBtn1Click);
    onClick(BitBtn2, this, &Tform1::BitBtn2Click);
}

void Tform1::setUpControls()
{
    Label2->setColours(Qt::black, Qt::red);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Panel1->setBevels(Bevel::Raised, Bevel::Raised, 1, 4, true);
    Panel2->setBevels(Bevel::Raised, Bevel::Lowered);
    ListBox1->setFrameStyle(QFrame::Box | QFrame::Plain);
    ListBox1->setLineWidth(1);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setSortingEnabled(false);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox1->setAccessibleName(QStringLiteral("Sujets"));
    // The subjects are one group, said by its name when the focus comes into it.
    nameGroup(Panel2, QStringLiteral("Matière"));
    // Said by a screen reader with the window's title.
    setAccessibleDescription(Label2->caption());
    // The rows are made once, then only retitled, shown or hidden. setItems and lbclick use
    // item(i) for each i below chaptersPerSubject, so none of them may be removed.
    for (int i = 0; i < chaptersPerSubject; ++i) {
        ListBox1->addItem(QString());
        ListBox1->item(i)->setHidden(true);
    }
    ListBox1->setEnabled(false);
    Panel3->setBevels(Bevel::Raised, Bevel::None);
    for (Label *l : {Label3, Label4, Label6, Label5, Label7})
        l->setAutoSize(true);
    for (Label *l : {Label5, Label7})
        l->setColours(Qt::red);
    BitBtn1->setGlyph(QStringLiteral(":/art/livre.png"), QStringLiteral(":/art/livre-gris.png"));
    BitBtn1->setEnabled(false);
    BitBtn2->setGlyph(QStringLiteral(":/art/porte.png"), QStringLiteral(":/art/porte-grise.png"));
    Panel4->setBevels(Bevel::Raised, Bevel::Lowered);
}

// A matiere of 0 means that no subject is chosen, and lbclick tests for it. The blank titles hide
// every row. describeTest comes last because it reads the state of BitBtn1.
void Tform1::menuact()
{
    m_state.matiere = 0;
    m_state.codequestion = 0;
    setItems(QStringList(chaptersPerSubject, QString()));
    for (RadioButton *b : {RadioButton1, RadioButton2, RadioButton3, RadioButton4})
        b->clear();
    Label5->setCaption(QString());
    Label7->setCaption(QString());
    BitBtn1->setEnabled(false);
    describeTest();
}

// The index must be a valid position in subjects(). Until a row is selected, codequestion still
// holds the earlier test's code, so the start button is greyed here and only lbclick enables it
// again.
void Tform1::chooseSubject(int index)
{
    const Subject &subject = subjects()[std::size_t(index)];
    m_state.matiere = subject.code;
    BitBtn1->setEnabled(false);
    ListBox1->setEnabled(true);
    Label5->setCaption(subject.name);
    Label7->setCaption(QString());
    setItems(chapterTitles(subject.code));
    describeTest();
}

void Tform1::describeTest()
{
    // The five captions are filled in by a single arg call, so a percent sign in a title is not
    // taken for a placeholder. While the button is disabled the description is empty, so callers
    // must set its state first.
    BitBtn1->setAccessibleDescription(
        BitBtn1->isEnabled()
            ? QStringLiteral("%1 %2 %3. %4 %5.")
                  .arg(Label3->caption(), Label4->caption(), Label5->caption(), Label6->caption(), Label7->caption())
            : QString());
}

void Tform1::RadioButton1Click()
{
    chooseSubject(0);
}
void Tform1::RadioButton2Click()
{
    chooseSubject(1);
}
void Tform1::RadioButton3Click()
{
    chooseSubject(2);
}
void Tform1::RadioButton4Click()
{
    chooseSubject(3);
}

void Tform1::setItems(const QStringList &texts)
{
    // Set before the selection is touched: clearSelection would otherwise reach lbclick through
    // the signal.
    m_refilling = true;
    // An item without a chapter shows nothing: a screen reader is not told of it.
    for (int i = 0; i < chaptersPerSubject; ++i) {
        // QStringList::value gives an empty string past the end, so a short list is fine: with 7
        // titles, rows 0 to 6 show and the rest are hidden.
        ListBox1->item(i)->setText(texts.value(i));
        ListBox1->item(i)->setHidden(texts.value(i).isEmpty());
    }
    ListBox1->clearSelection();
    // Clearing the selection leaves the current row in place, so it is dropped too; NoUpdate does
    // this without selecting anything.
    ListBox1->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
    m_refilling = false;
}

// The button is greyed first, so an empty selection leaves it that way. With single selection, at
// most one row passes the test in the loop.
void Tform1::lbclick()
{
    BitBtn1->setEnabled(false);
    for (int i = 0; i < chaptersPerSubject; ++i) {
        QListWidgetItem *item = ListBox1->item(i);
        if (item->isSelected()) {
            if (m_state.matiere != 0)
                BitBtn1->setEnabled(true);
            Label7->setCaption(item->text());
            m_state.titresujet = item->text();
            // The row number is the chapter's index within the subject, so setItems must keep the
            // titles in the order that testCode expects.
            m_state.codequestion = testCode(m_state.matiere, i);
        }
    }
    describeTest();
}

void Tform1::BitBtn1Click()
{
    // The list stays disabled until chooseSubject enables it again, so the next visit has to begin
    // with a subject.
    ListBox1->setEnabled(false);
    m_rules.show(m_windows.Form2);
    // A test that could not start has handed the pupil back to the menu already.
    if (m_rules.active() != this)
        m_rules.close(this);
}

// Answering no changes nothing. AboutBox1 is a function, called only after a yes, so the goodbye
// window need not exist before then.
void Tform1::BitBtn2Click()
{
    if (quitConfirmed()) {
        m_rules.hide(m_windows.Form2);
        m_rules.hide(this);
        m_rules.show(m_windows.AboutBox1());
    }
}
