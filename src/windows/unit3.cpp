// The goodbye window: thanks for using the program; OK, Enter or its Close command ends the program.
#include "windows/unit3.h"

#include "kit/art.h"
#include "kit/dispatch.h"
#include "kit/fonts.h"
#include "kit/frames.h"

// Thanks the pupil and, on OK, closes the quiz window and then itself. The constructor places the
// picture, the text and the default button, and scales them once everything is in place; showEvent
// centres the result each time the window is shown.
TAboutBox1::TAboutBox1(WindowRules &rules, const HandOvers &windows) : ProgramWindow(rules), m_windows(windows)
{
    setWindowTitle(QStringLiteral("Au revoir"));
    setFrame(this, Frame::Dialog);
    setFixedSize(302, 233);

    // One line a control, as in the layout table.
    // clang-format off
    Panel1 = place<Panel>(this, {8, 8, 281, 161});
    ProgramIcon = place<PictureBox>(Panel1, {8, 8, 113, 113});
    ProductName = place<Label>(Panel1, {135, 8, 138, 41}, QStringLiteral("Merci d'avoir utilisé ORVANE"), classicFont(Face::Arial, 13));
    OKButton = place<GlyphButton>(this, {111, 178, 77, 27}, QStringLiteral("OK"), classicFont(Face::Arial, 13, Bold));
    // clang-format on

    Panel1->setBevels(Bevel::Lowered, Bevel::Raised, 1, 0, false);
    ProgramIcon->setStretch(true);
    ProgramIcon->setPicture(artImage(QStringLiteral(":/art/aurevoir.bmp")));
    ProgramIcon->setAccessibleName(QStringLiteral("Illustration : un coucher de soleil sur la mer"));
    OKButton->setGlyph(QStringLiteral(":/art/coche.png"), QStringLiteral(":/art/coche-grise.png"),
                       GlyphButton::Placement::OkKind);
    OKButton->setDefault(true);
    setDefaultButton(OKButton);
    OKButton->setFocus();

    onClick(OKButton, this, &TAboutBox1::OKButtonClick);
    scaleToTextHeight(this, systemTextHeight());
}

void TAboutBox1::showEvent(QShowEvent *event)
{
    // Done before the base class handles the event, and on every show rather than once in the
    // constructor, where the size is still to be scaled.
    centreOnScreen();
    ProgramWindow::showEvent(event);
}

// When the menu's Quitter leads here, BitBtn2Click has already hidden the quiz window.
void TAboutBox1::About1act()
{
    m_rules.hide(m_windows.Form2);
}

void TAboutBox1::OKButtonClick()
{
    // The quiz window was only hidden until now, so it is closed here, before this one.
    m_rules.close(m_windows.Form2);
    m_rules.close(this);
}
