// The welcome window: name, version, purpose and artwork over the empty quiz window; OK opens the menu.
#include "windows/intro.h"

#include "kit/art.h"
#include "kit/dispatch.h"
#include "kit/fonts.h"
#include "kit/frames.h"

TAboutBox::TAboutBox(WindowRules &rules, ProgramState &state, const HandOvers &windows)
    : ProgramWindow(rules), m_state(state), m_windows(windows)
{
    setWindowTitle(QStringLiteral("Bienvenue"));
    setFrame(this, Frame::Bare);
    // Stays above the disabled quiz window, which a window manager would otherwise raise on a click.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setFixedSize(427, 351);

    // One line a control, as in the layout table.
    // clang-format off
    Panel1 = place<Panel>(this, {0, 8, 417, 281});
    ProgramIcon = place<PictureBox>(Panel1, {16, 16, 185, 153});
    ProductName = place<Label>(Panel1, {255, 24, 110, 37}, QStringLiteral("Orvane"), classicFont(Face::Script, 29, Bold));
    Version = place<Label>(Panel1, {312, 72, 66, 16}, QStringLiteral("Version 1.0"), classicFont(Face::Arial, 13, Underline));
    Comments = place<Label>(Panel1, {224, 96, 181, 57}, QStringLiteral("Aide à la révision du cours de sciences physiques TERMINALE S"), classicFont(Face::Arial, 13, Italic));
    OKButton = place<GlyphButton>(this, {175, 298, 77, 27}, QStringLiteral("OK"), classicFont(Face::MSSansSerif, 11, Bold));
    // clang-format on

    Panel1->setBevels(Bevel::Raised, Bevel::Raised, 2, 0, false);
    ProgramIcon->setStretch(true);
    ProgramIcon->setPicture(artImage(QStringLiteral(":/art/accueil.bmp")));
    ProgramIcon->setAccessibleName(QStringLiteral("Illustration : un prisme décompose la lumière"));
    // Said by a screen reader with the window's title.
    setAccessibleDescription(
        QStringLiteral("%1, %2. %3").arg(ProductName->caption(), Version->caption(), Comments->caption()));
    ProductName->setColours(Qt::red);
    ProductName->setWordWrap(false);
    // Refits to its text on one line when the text size scales its font.
    Version->setAutoSize(true);
    OKButton->setGlyph(QStringLiteral(":/art/coche.png"), QStringLiteral(":/art/coche-grise.png"),
                       GlyphButton::Placement::OkKind);
    OKButton->setDefault(true);
    setDefaultButton(OKButton);
    OKButton->setFocus();

    // The texts are shown from pictures the program's build draws with these same controls
    // (tools/welcometext), so that the first frame of the program loads no font: loading the
    // fonts takes longer than all the rest of the start. Without the pictures they are drawn.
    ProductName->setTextPicture(textPicture("ProductName"));
    Version->setTextPicture(textPicture("Version"));
    Comments->setTextPicture(textPicture("Comments"));
    OKButton->setCaptionPicture(textPicture("OKButton"));

    onClick(OKButton, this, &TAboutBox::OKButtonClick);
    scaleToTextHeight(this, systemTextHeight());
}

QImage TAboutBox::textPicture(const char *control)
{
    return artImage(QStringLiteral(":/textes/%1.png").arg(QLatin1StringView(control)));
}

void TAboutBox::showAtStart()
{
    centreOnScreen();
    m_rules.show(this);
}

void TAboutBox::OKButtonClick()
{
    m_rules.show(m_windows.form1());
    m_rules.hide(this);
    m_rules.enable(m_windows.Form2, true);
    m_state.accueilfini = 1;
}
