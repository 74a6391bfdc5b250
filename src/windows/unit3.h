// The goodbye window: thanks for using the program; OK, Enter or its Close command ends the program.
#pragma once

#include "kit/windowrules.h"
#include "kit/controls.h"

class TAboutBox1 : public ProgramWindow
{
    Q_OBJECT
  public:
    explicit TAboutBox1(WindowRules &rules);

    void activation() override { About1act(); }
    void closeCommand() override { OKButtonClick(); }
    void About1act();
    void OKButtonClick();

    Panel *Panel1;
    PictureBox *ProgramIcon;
    Label *ProductName;
    GlyphButton *OKButton;

  protected:
    void showEvent(QShowEvent *event) override;
};
