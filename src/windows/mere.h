// The quiz window (main window): header, question box, picture, choices, score, Menu and Quitter.
// Its handlers are the test flow, written in flow/testflow.cpp.
#pragma once

#include "content/alea.h"
#include "content/contentfiles.h"
#include "content/questionfile.h"
#include "kit/controls.h"
#include "kit/windowrules.h"
#include "state/state.h"
#include "windows/handovers.h"

#include <QStringList>

#include <array>

class TForm2 : public ProgramWindow
{
    Q_OBJECT
  public:
    TForm2(WindowRules &rules, ProgramState &state, const HandOvers &windows);

    // Opens maximised, disabled until the welcome window is acknowledged.
    void showAtStart();
    // Builds the controls, once, and binds them to the handlers. All of them are hidden at start,
    // so the program builds them after the welcome window's first frame, or sooner if the menu is
    // wanted first. Written with the handlers (flow/testflow.cpp): this floor knows no handler.
    void build();

    // Handlers (test flow).
    void activation() override;
    void form2act();     // activation: starts the test the menu chose, showing question 1
    void BitBtn4Click(); // OK: scores the question on display, shows the next or the result
    void BitBtn1Click(); // Menu: back to the menu, asking first if the test is not finished
    void BitBtn3Click(); // Quitter: asks, then the goodbye window
    void BitBtn5Click(); // Corrigé: the corrigé window over the result, back to the result after
    void resultat();     // shows the result: the large score, the closing text and picture
    void retourmenu();   // resets the window for the next test and hands over to the menu
    void radioeff();     // shows the four choices and unchecks them
    void testrdb();      // hides the choices whose caption is "jml" (absent)
    void ecritscore();   // scores the question on display against the key's right choice
    void rb1();          // a point if choice 1 is checked (ecritscore, when it is the right one)
    void rb2();          // the same for choice 2
    void rb3();          // the same for choice 3
    void rb4();          // the same for choice 4
    void alea();         // draws the default picture for the question about to show
    // Tells a screen reader what the window now shows: the question on display (after an
    // answer, the new score first), or the result.
    void annonce();

    // The draw of the default picture; tests put a fixed one here.
    Draw defaultPictureDraw = drawNow;

    // Controls, in the order of the layout.
    BevelBox *Bevel1 = nullptr;          // the picture's frame
    PictureBox *Image1 = nullptr;        // the question's picture; on the result, the closing picture
    BevelBox *Bevel2 = nullptr;          // the question box's frame
    Label *Label3 = nullptr;             // the final score, large, over the closing picture
    Panel *Panel3 = nullptr;             // the choices and OK
    RadioButton *RadioButton1 = nullptr; // choice 1
    RadioButton *RadioButton2 = nullptr; // choice 2
    RadioButton *RadioButton3 = nullptr; // choice 3, over the right of choice 1
    RadioButton *RadioButton4 = nullptr; // choice 4, over the right of choice 2
    GlyphButton *BitBtn4 = nullptr;      // OK
    GlyphButton *BitBtn5 = nullptr;      // Corrigé, at the result in OK's place; made only with the corrigé on
    Panel *Panel2 = nullptr;             // Menu and Quitter
    GlyphButton *BitBtn1 = nullptr;      // Menu
    GlyphButton *BitBtn3 = nullptr;      // Quitter
    Panel *panel1 = nullptr;             // the header bar
    Label *Label1 = nullptr;             // the subject header
    Label *Label2 = nullptr;             // the chapter title
    Label *Label6 = nullptr;             // the number of the question on display
    Label *Label5 = nullptr;             // the status: "Question", or "Test terminé" on the result
    Panel *Panel4 = nullptr;             // the score line
    Label *Label4 = nullptr;             // "Résultat:"
    Label *Label7 = nullptr;             // the running score
    Label *Label8 = nullptr;             // "sur 10"
    Memo *Memo1 = nullptr;               // the question box; on the result, the closing text
    // The loaded question file, never shown: kept until another file is loaded.
    QStringList Memo2;

    // The four choices in order: choice k (1 to 4) is choiceButtons()[k - 1].
    std::array<RadioButton *, questionfile::choices> choiceButtons() const;

  private:
    // The controls as the layout places them, hidden.
    void layOut();
    // The settings beyond place, caption and font, in the layout's order.
    void setUpControls();
    void showTestDisplay(bool visible);
    // What the status line says: the question on display and the score, or the final mark.
    QString statusLine() const;
    void showQuestionLines(int first);
    // The captions of the four choices of the question whose text starts at line `offset`.
    void setChoiceCaptions(int offset);
    void loadQuestionPicture();
    void showPicture(const ContentPath &path);
    void scoreChoice(RadioButton *choice);
    // The choice checked now (1 to 4), 0 for none.
    int checkedChoice() const;

    ProgramState &m_state;
    const HandOvers &m_windows;
};
