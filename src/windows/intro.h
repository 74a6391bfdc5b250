// The welcome window: name, version, purpose and artwork over the empty quiz window; OK opens the menu.
#pragma once

#include "kit/controls.h"
#include "kit/windowrules.h"
#include "state/state.h"
#include "windows/handovers.h"

class TAboutBox : public ProgramWindow
{
    Q_OBJECT
  public:
    TAboutBox(WindowRules &rules, ProgramState &state, const HandOvers &windows);

    // Shown at start, centred on the screen, with the focus on OK.
    void showAtStart();
    bool hasCloseCommand() const override { return false; }
    void OKButtonClick(); // OK: the menu, the quiz window enabled

    Panel *Panel1;           // the raised panel of the texts and the picture
    PictureBox *ProgramIcon; // the picture: a prism splitting light
    Label *ProductName;      // "Orvane", red, in a handwriting face
    Label *Version;          // "Version 1.0"
    Label *Comments;         // the program's purpose
    GlyphButton *OKButton;   // OK

    // The picture of a control's text drawn ahead, by the control's name ("ProductName").
    static QImage textPicture(const char *control);

  private:
    ProgramState &m_state;
    const HandOvers &m_windows;
};
