// The quiz window (main window): header, question box, picture, choices, score, Menu and Quitter.
// Its handlers are the test flow, written in flow/testflow.cpp.
#pragma once

#include "kit/windowrules.h"
#include "content/alea.h"
#include "content/contentfiles.h"
#include "state/state.h"
#include "kit/controls.h"

#include <QStringList>

class TForm2 : public ProgramWindow
{
    Q_OBJECT
  public:
    TForm2(WindowRules &rules, ProgramState &state);

    // Opens maximised, disabled until the welcome window is acknowledged.
    void showAtStart();
    // Builds the controls, once. All of them are hidden at start, so the program builds them
    // after the welcome window's first frame, or sooner if the menu is wanted first.
    void build();

    // Handlers (test flow).
    void activation() override { form2act(); }
    void form2act();
    void BitBtn4Click();
    void BitBtn1Click();
    void BitBtn3Click();
    void resultat();
    void retourmenu();
    void radioeff();
    void testrdb();
    void ecritscore();
    void rb1();
    void rb2();
    void rb3();
    void rb4();
    void alea();
    // Tells a screen reader what the window now shows: the question on display (after an
    // answer, the new score first), or the result.
    void annonce();

    // The draw of the default picture; tests put a fixed one here.
    Draw tirage = drawNow;

    // Controls, in the order of the layout.
    BevelBox *Bevel1 = nullptr;
    PictureBox *Image1 = nullptr;
    BevelBox *Bevel2 = nullptr;
    Label *Label3 = nullptr;
    Panel *Panel3 = nullptr;
    RadioButton *RadioButton1 = nullptr;
    RadioButton *RadioButton2 = nullptr;
    RadioButton *RadioButton3 = nullptr;
    RadioButton *RadioButton4 = nullptr;
    GlyphButton *BitBtn4 = nullptr;
    Panel *Panel2 = nullptr;
    GlyphButton *BitBtn1 = nullptr;
    GlyphButton *BitBtn3 = nullptr;
    Panel *panel1 = nullptr;
    Label *Label1 = nullptr;
    Label *Label2 = nullptr;
    Label *Label6 = nullptr;
    Label *Label5 = nullptr;
    Panel *Panel4 = nullptr;
    Label *Label4 = nullptr;
    Label *Label7 = nullptr;
    Label *Label8 = nullptr;
    Memo *Memo1 = nullptr;
    // The loaded question file, never shown: kept until another file is loaded.
    QStringList Memo2;

  private:
    void showTestDisplay(bool visible);
    void showQuestionLines(int first);
    // The captions of the four choices of the question whose text starts at line `offset`.
    void setChoiceCaptions(int offset);
    void loadQuestionPicture();
    void showPicture(const ContentPath &path);
    void scoreChoice(RadioButton *choice);

    ProgramState &st;
};
