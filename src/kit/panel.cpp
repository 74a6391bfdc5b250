// A panel: a raised or lowered frame with a centred caption, holding other controls.
#include "kit/panel.h"

#include <QPainter>

// The setters store the caption and frame settings and ask for a repaint; painting then works
// inwards, each step handing the next its rectangle, with the caption centred in the last.
Panel::Panel(QWidget *parent) : QFrame(parent)
{
    // Qt fills the background before paintEvent, which draws only frame and caption.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, sys::buttonFace);
    setPalette(pal);
}

void Panel::setCaption(const QString &caption)
{
    m_caption = caption;
    setAccessibleName(caption);
    update();
}

void Panel::setBevels(Bevel outer, Bevel inner, int bevelWidth, int gap, bool borderLine)
{
    m_outer = outer;
    m_inner = inner;
    m_bevelWidth = bevelWidth;
    m_gap = gap;
    m_borderLine = borderLine;
    update();
}

void Panel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QRect r = rect();
    if (m_borderLine) {
        p.setPen(sys::windowFrame);
        // An outline reaches one pixel past its rectangle's size: a 100 x 40 panel passes 99 x 39.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    r = drawBevel(p, r, m_outer, m_bevelWidth);
    // Taken off even without an inner bevel.
    r.adjust(m_gap, m_gap, -m_gap, -m_gap);
    r = drawBevel(p, r, m_inner, m_bevelWidth);
    if (!m_caption.isEmpty()) {
        p.setPen(palette().color(QPalette::WindowText));
        p.setFont(font());
        p.drawText(r, Qt::AlignCenter | Qt::TextShowMnemonic, m_caption);
    }
}
