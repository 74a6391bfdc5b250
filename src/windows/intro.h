// The welcome window: name, version, purpose and artwork over the empty quiz window; OK opens the menu.
#pragma once

#include "kit/windowrules.h"
#include "state/state.h"
#include "kit/controls.h"

class TAboutBox : public ProgramWindow
{
    Q_OBJECT
  public:
    TAboutBox(WindowRules &rules, ProgramState &state);

    // Shown at start, centred on the screen, with the focus on OK.
    void showAtStart();
    bool hasCloseCommand() const override { return false; }
    void OKButtonClick();

    Panel *Panel1;
    PictureBox *ProgramIcon;
    Label *ProductName;
    Label *Version;
    Label *Comments;
    GlyphButton *OKButton;

    // The picture of a control's text drawn ahead, by the control's name ("ProductName").
    static QImage textPicture(const char *control);

  private:
    ProgramState &st;
};
