// The menu window: the full-screen choice of a subject and a chapter, start of a test, Quitter.
#pragma once

#include "kit/controls.h"
#include "kit/windowrules.h"
#include "state/state.h"
#include "windows/handovers.h"

class Tform1 : public ProgramWindow
{
    Q_OBJECT
  public:
    Tform1(WindowRules &rules, ProgramState &state, const HandOvers &windows);

    // Handlers.
    void activation() override { menuact(); }
    bool hasCloseCommand() const override { return false; }
    void menuact();           // activation: no subject, no chapter, "Début du test" greyed
    void RadioButton1Click(); // Physique chosen: its chapters listed
    void RadioButton2Click(); // Chimie chosen
    void RadioButton3Click(); // Spécialité Physique chosen
    void RadioButton4Click(); // Spécialité Chimie chosen
    void lbclick();           // a chapter chosen: the test code set, "Début du test" enabled
    void BitBtn1Click();      // "Début du test": the quiz window starts the test
    void BitBtn2Click();      // Quitter: asks, then the goodbye window

    // Controls, in the order of the layout.
    BevelBox *Bevel1;          // the frame of the instruction
    Label *Label2;             // the instruction, on red
    Panel *Panel1;             // "Menu Principal"
    Panel *Panel2;             // the subjects
    RadioButton *RadioButton1; // Physique
    RadioButton *RadioButton2; // Chimie
    RadioButton *RadioButton3; // Spécialité Physique
    RadioButton *RadioButton4; // Spécialité Chimie
    ListBox *ListBox1;         // the chosen subject's ten chapters
    Panel *Panel3;             // the test about to start
    Label *Label3;             // "Vous allez lancer le test suivant:"
    Label *Label4;             // "Matière:"
    Label *Label6;             // "Sujet:"
    Label *Label5;             // the chosen subject's name
    Label *Label7;             // the chosen chapter's title
    GlyphButton *BitBtn1;      // "Début du test"
    GlyphButton *BitBtn2;      // Quitter
    Panel *Panel4;             // "Sujets", the heading of the list

  private:
    // The settings beyond place, caption and font, in the layout's order.
    void setUpControls();
    void chooseSubject(int index);
    // What the panel beside the list says of the test about to start, given to a screen reader
    // with "Début du test", which it reads when the pupil reaches that button.
    void describeTest();
    // Sets the ten items without running lbclick; any selection goes.
    void setItems(const QStringList &texts);

    ProgramState &m_state;
    const HandOvers &m_windows;
    bool m_refilling = false;
};
