// The goodbye window: thanks for using the program; OK, Enter or its Close command ends the program.
#pragma once

#include "kit/controls.h"
#include "kit/windowrules.h"
#include "windows/handovers.h"

class TAboutBox1 : public ProgramWindow
{
    Q_OBJECT
  public:
    TAboutBox1(WindowRules &rules, const HandOvers &windows);

    void activation() override { About1act(); }
    void closeCommand() override { OKButtonClick(); }
    void About1act();     // activation: hides the quiz window
    void OKButtonClick(); // OK: the end of the program

    Panel *Panel1;           // the lowered panel of the text and the picture
    PictureBox *ProgramIcon; // the picture: a sunset over the sea
    Label *ProductName;      // "Merci d'avoir utilisé ORVANE"
    GlyphButton *OKButton;   // OK

  protected:
    void showEvent(QShowEvent *event) override;

  private:
    const HandOvers &m_windows;
};
