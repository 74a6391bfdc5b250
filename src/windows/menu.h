// The menu window: the full-screen choice of a subject and a chapter, start of a test, Quitter.
#pragma once

#include "kit/windowrules.h"
#include "state/state.h"
#include "kit/controls.h"

class Tform1 : public ProgramWindow
{
    Q_OBJECT
  public:
    Tform1(WindowRules &rules, ProgramState &state);

    // Handlers.
    void activation() override { menuact(); }
    bool hasCloseCommand() const override { return false; }
    void menuact();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void lbclick();
    void BitBtn1Click();
    void BitBtn2Click();

    // Controls, in the order of the layout.
    BevelBox *Bevel1;
    Label *Label2;
    Panel *Panel1;
    Panel *Panel2;
    RadioButton *RadioButton1;
    RadioButton *RadioButton2;
    RadioButton *RadioButton3;
    RadioButton *RadioButton4;
    ListBox *ListBox1;
    Panel *Panel3;
    Label *Label3;
    Label *Label4;
    Label *Label6;
    Label *Label5;
    Label *Label7;
    GlyphButton *BitBtn1;
    GlyphButton *BitBtn2;
    Panel *Panel4;

  private:
    void chooseSubject(int index);
    // What the panel beside the list says of the test about to start, given to a screen reader
    // with "Début du test", which it reads when the pupil reaches that button.
    void describeTest();
    // Sets the ten items without running lbclick; any selection goes.
    void setItems(const QStringList &texts);

    ProgramState &st;
    bool m_refilling = false;
};
