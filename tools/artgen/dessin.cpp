// Drawing pieces used by pictures of several files: labels, dashed lines, dimension and axis
// arrows, circuit terminals and voltages.
#include "artgen.h"

namespace artgen {

// Builds small labelled pieces out of fleche, texte and police. Each function wraps its pen, brush
// or font changes in save and restore, so the caller's painter comes back unchanged. borne and
// noeud set only the brush, so their outline takes the caller's pen.
void etiquette(QPainter &p, QPointF c, const QString &s, int px, const QColor &col, bool bold)
{
    p.save();
    p.setPen(col);
    p.setFont(police(px, bold));
    texte(p, c, s);
    p.restore();
}

void pointille(QPainter &p, QPointF a, QPointF b, const QColor &c)
{
    p.save();
    p.setPen(QPen(c, 1, Qt::DashLine));
    p.drawLine(a, b);
    p.restore();
}

void cote(QPainter &p, QPointF a, QPointF b, qreal head)
{
    p.save();
    p.setPen(QPen(Qt::black, 1));
    fleche(p, a, b, head);
    fleche(p, b, a, head);
    p.restore();
}

void flechesAxes(QPainter &p, QPointF o, qreal lx, qreal ly)
{
    p.save();
    p.setPen(QPen(Qt::black, 1.2));
    fleche(p, o, o + QPointF(lx, 0), 7);
    fleche(p, o, o - QPointF(0, ly), 7);
    p.restore();
}

void borne(QPainter &p, QPointF c)
{
    p.save();
    p.setBrush(Qt::white);
    p.drawEllipse(c, 3, 3);
    p.restore();
}

void noeud(QPainter &p, QPointF c)
{
    p.save();
    p.setBrush(Qt::black);
    p.drawEllipse(c, 2.5, 2.5);
    p.restore();
}

// The name is drawn after the restore because etiquette sets its own pen and font; where is its
// centre, independent of the arrow's position.
void tension(QPainter &p, QPointF from, QPointF to, const QString &nom, QPointF where, const QColor &c)
{
    p.save();
    p.setPen(QPen(c, 1.3));
    fleche(p, from, to, 7);
    p.restore();
    etiquette(p, where, nom, 12, c);
}

} // namespace artgen
