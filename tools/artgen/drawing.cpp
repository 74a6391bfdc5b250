// Drawing pieces used by pictures of several files: labels, dashed lines, dimension and axis
// arrows, circuit terminals and voltages.
#include "artgen.h"

namespace artgen {

// Small drawing helpers shared by the pictures. Each saves the painter, sets what it needs, draws
// and restores, so the caller gets its pen, brush and font back. Text goes through centredText and
// arrows through arrow, which fills its head with the current pen's colour, so the pen has to be
// set before the call.
void label(QPainter &p, QPointF c, const QString &s, int px, const QColor &col, bool bold)
{
    p.save();
    p.setPen(col);
    p.setFont(pictureFont(px, bold));
    centredText(p, c, s);
    p.restore();
}

void dashedLine(QPainter &p, QPointF a, QPointF b, const QColor &c)
{
    p.save();
    p.setPen(QPen(c, 1, Qt::DashLine));
    p.drawLine(a, b);
    p.restore();
}

void dimensionArrow(QPainter &p, QPointF a, QPointF b, qreal head)
{
    p.save();
    p.setPen(QPen(Qt::black, 1));
    arrow(p, a, b, head);
    arrow(p, b, a, head);
    p.restore();
}

void axisArrows(QPainter &p, QPointF o, qreal lx, qreal ly)
{
    p.save();
    p.setPen(QPen(Qt::black, 1.2));
    arrow(p, o, o + QPointF(lx, 0), 7);
    arrow(p, o, o - QPointF(0, ly), 7);
    p.restore();
}

void terminal(QPainter &p, QPointF c)
{
    p.save();
    p.setBrush(Qt::white);
    // The outline uses the caller's pen; only the fill is fixed here.
    p.drawEllipse(c, 3, 3);
    p.restore();
}

void junction(QPainter &p, QPointF c)
{
    p.save();
    p.setBrush(Qt::black);
    p.drawEllipse(c, 2.5, 2.5);
    p.restore();
}

void voltageArrow(QPainter &p, QPointF from, QPointF to, const QString &name, QPointF where, const QColor &c)
{
    p.save();
    p.setPen(QPen(c, 1.3));
    arrow(p, from, to, 7);
    p.restore();
    label(p, where, name, 12, c);
}

} // namespace artgen
