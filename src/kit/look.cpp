// The classic look: the system colours, the palette every window uses, and the bevels that
// framed controls draw.
#include "kit/look.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

// Draws one-pixel rings from the outside in, shrinking r after each: a 100 x 30 rectangle with a
// width of 2 comes back as 96 x 26, moved in by 2 on each side. A width of 0 returns r unchanged.
QRect drawBevel(QPainter &p, QRect r, Bevel bevel, int width)
{
    if (bevel == Bevel::None)
        return r;
    const QColor topLeft = bevel == Bevel::Raised ? sys::buttonHighlight : sys::buttonShadow;
    const QColor bottomRight = bevel == Bevel::Raised ? sys::buttonShadow : sys::buttonHighlight;
    for (int i = 0; i < width; ++i) {
        p.setPen(topLeft);
        p.drawLine(r.left(), r.top(), r.right(), r.top());
        p.drawLine(r.left(), r.top(), r.left(), r.bottom());
        // Drawn after the top and left lines, so this colour takes the top right and bottom left
        // corners.
        p.setPen(bottomRight);
        p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        p.drawLine(r.right(), r.top(), r.right(), r.bottom());
        r.adjust(1, 1, -1, -1);
    }
    return r;
}

QPalette classicPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, sys::window);
    p.setColor(QPalette::WindowText, sys::windowText);
    p.setColor(QPalette::Base, sys::window);
    p.setColor(QPalette::Text, sys::windowText);
    p.setColor(QPalette::Button, sys::buttonFace);
    p.setColor(QPalette::ButtonText, sys::windowText);
    p.setColor(QPalette::Light, sys::buttonHighlight);
    p.setColor(QPalette::Midlight, QColor(223, 223, 223));
    p.setColor(QPalette::Mid, sys::buttonShadow);
    p.setColor(QPalette::Dark, sys::buttonShadow);
    p.setColor(QPalette::Shadow, sys::windowFrame);
    p.setColor(QPalette::Highlight, QColor(0, 0, 128));
    p.setColor(QPalette::HighlightedText, Qt::white);
    // Setting a role without a group sets it for every group, so the greyed colours must come
    // after the general ones or they would be overwritten.
    p.setColor(QPalette::Disabled, QPalette::WindowText, sys::buttonShadow);
    p.setColor(QPalette::Disabled, QPalette::Text, sys::buttonShadow);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, sys::buttonShadow);
    return p;
}

bool showsAsDrawnAhead(const QImage &picture, const QWidget *control)
{
    // A disabled control draws its text in grey, which the picture lacks. Caption and font are not
    // compared here; the controls drop their picture when those change.
    return !picture.isNull() && control->isEnabled() && control->devicePixelRatio() == picture.devicePixelRatio();
}
