// The quiz window (main window): header, question box, picture, choices, score, Menu and Quitter.
// Its handlers are the test flow, written in flow/testflow.cpp.
#pragma once

#include "app/windowrules.h"
#include "content/alea.h"
#include "content/contentfiles.h"
#include "flow/state.h"
#include "windows/controls.h"

#include <QStringList>

class TForm2 : public ProgramWindow
{
    Q_OBJECT
  public:
    TForm2(WindowRules &rules, ProgramState &state);

    // Opens maximised, disabled until the welcome window is acknowledged.
    void showAtStart();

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
    BevelBox *Bevel1;
    PictureBox *Image1;
    BevelBox *Bevel2;
    Label *Label3;
    Panel *Panel3;
    RadioButton *RadioButton1;
    RadioButton *RadioButton2;
    RadioButton *RadioButton3;
    RadioButton *RadioButton4;
    GlyphButton *BitBtn4;
    Panel *Panel2;
    GlyphButton *BitBtn1;
    GlyphButton *BitBtn3;
    Panel *panel1;
    Label *Label1;
    Label *Label2;
    Label *Label6;
    Label *Label5;
    Panel *Panel4;
    Label *Label4;
    Label *Label7;
    Label *Label8;
    Memo *Memo1;
    // The loaded question file, never shown: kept until another file is loaded.
    QStringList Memo2;

  private:
    void showTestDisplay(bool visible);
    void showQuestionLines(int first);
    void setChoiceCaptions(int first);
    void loadQuestionPicture();
    void showPicture(const ContentPath &path);
    void scoreChoice(RadioButton *choice);

    ProgramState &st;
};
