// Pictures of the Spécialité physique questions: thin lenses, the eye and the magnifier,
// the astronomical telescope, the microscope, and the operational amplifier.
#include "artgen.h"

#include <QColor>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include <cmath>

namespace {

const QColor kRayon(200, 30, 30);
const QColor kVerre(205, 228, 246);
const QColor kGris(150, 150, 150);

// Optical axis: a thin dash-dot line.
void axe(QPainter &p, qreal x0, qreal x1, qreal y)
{
    p.save();
    p.setPen(QPen(Qt::black, 1, Qt::DashDotLine));
    p.drawLine(QPointF(x0, y), QPointF(x1, y));
    p.restore();
}

// Thin-lens symbol: a vertical segment with outward heads (converging) or inward heads (diverging).
void lentille(QPainter &p, qreal x, qreal yHaut, qreal yBas, bool convergente = true)
{
    p.save();
    p.setPen(QPen(QColor(20, 60, 140), 2));
    if (convergente) {
        artgen::fleche(p, {x, (yHaut + yBas) / 2}, {x, yHaut}, 9);
        artgen::fleche(p, {x, (yHaut + yBas) / 2}, {x, yBas}, 9);
    } else {
        p.drawLine(QPointF(x, yHaut), QPointF(x, yBas));
        p.drawLine(QPointF(x - 6, yHaut - 6), QPointF(x, yHaut));
        p.drawLine(QPointF(x + 6, yHaut - 6), QPointF(x, yHaut));
        p.drawLine(QPointF(x - 6, yBas + 6), QPointF(x, yBas));
        p.drawLine(QPointF(x + 6, yBas + 6), QPointF(x, yBas));
    }
    p.restore();
}

// A marked point on the axis: a short tick and its name below (or above when dy < 0).
void repere(QPainter &p, qreal x, qreal y, const QString &nom, qreal dy = 12)
{
    p.drawLine(QPointF(x, y - 3), QPointF(x, y + 3));
    artgen::texte(p, {x, y + dy}, nom);
}

// An object or image arrow standing on the axis.
void objet(QPainter &p, QPointF pied, QPointF tete, bool pointille = false)
{
    p.save();
    QPen pen(QColor(0, 110, 0), 2);
    if (pointille)
        pen.setStyle(Qt::DashLine);
    p.setPen(pen);
    p.setBrush(QColor(0, 110, 0));
    artgen::fleche(p, pied, tete, 8);
    p.restore();
}

// A light ray from a to b with a small head half-way showing the direction of the light.
void rayon(QPainter &p, QPointF a, QPointF b, bool fleche = true)
{
    p.save();
    p.setPen(QPen(kRayon, 1.3));
    p.drawLine(a, b);
    if (fleche) {
        const QPointF m = (a + b) / 2;
        const QPointF d = b - a;
        const qreal n = std::hypot(d.x(), d.y());
        const QPointF u = d / n;
        artgen::fleche(p, m - u * 1.0, m + u * 1.0, 7);
    }
    p.restore();
}

// Point of the line through a and b at abscissa x.
QPointF surDroite(QPointF a, QPointF b, qreal x)
{
    return {x, a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x())};
}

// A lens profile in cross-section, filled with glass colour.
void profil(QPainter &p, const QPainterPath &path)
{
    p.save();
    p.setBrush(kVerre);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawPath(path);
    p.restore();
}

// An eye in profile: grey outline with the retina on the right.
void oeilContour(QPainter &p, QRectF r)
{
    p.save();
    p.setPen(QPen(kGris, 1.5));
    p.drawEllipse(r);
    p.restore();
}

} // namespace

// ---- 3000 Lentilles minces ------------------------------------------------------------------

// Four lens profiles: biconvex, converging meniscus, biconcave, plano-concave.
QUESTION_PICTURE(3000, 217, 160)
{
    const qreal y0 = 25, y1 = 125, ym = 75;
    p.setFont(artgen::police(13, true));
    {
        const qreal c = 30;
        QPainterPath a;
        a.moveTo(c - 2, y0);
        a.quadTo(c - 26, ym, c - 2, y1);
        a.lineTo(c + 2, y1);
        a.quadTo(c + 26, ym, c + 2, y0);
        a.closeSubpath();
        profil(p, a);
        artgen::texte(p, {c, 145}, "a");
    }
    {
        const qreal c = 85;
        QPainterPath b;
        b.moveTo(c - 2, y0);
        b.quadTo(c - 34, ym, c - 2, y1);
        b.lineTo(c + 2, y1);
        b.quadTo(c - 12, ym, c + 2, y0);
        b.closeSubpath();
        profil(p, b);
        artgen::texte(p, {c - 6, 145}, "b");
    }
    {
        const qreal c = 138;
        QPainterPath cc;
        cc.moveTo(c - 13, y0);
        cc.quadTo(c + 5, ym, c - 13, y1);
        cc.lineTo(c + 13, y1);
        cc.quadTo(c - 5, ym, c + 13, y0);
        cc.closeSubpath();
        profil(p, cc);
        artgen::texte(p, {c, 145}, "c");
    }
    {
        const qreal c = 190;
        QPainterPath d;
        d.moveTo(c - 11, y0);
        d.lineTo(c - 11, y1);
        d.lineTo(c + 13, y1);
        d.quadTo(c - 9, ym, c + 13, y0);
        d.closeSubpath();
        profil(p, d);
        artgen::texte(p, {c, 145}, "d");
    }
}

// Object 30 cm before a converging lens of focal length 10 cm (3.5 px per cm).
QUESTION_PICTURE(3010, 217, 170)
{
    const qreal y = 100, xo = 130, s = 3.5;
    axe(p, 5, 212, y);
    lentille(p, xo, 25, 165);
    p.setFont(artgen::police(12));
    repere(p, xo - 10 * s, y, "F");
    repere(p, xo + 10 * s, y, "F'");
    artgen::texte(p, {xo + 8, y + 12}, "O");
    const qreal xa = xo - 30 * s;
    objet(p, {xa, y}, {xa, y - 40});
    artgen::texte(p, {xa - 9, y + 12}, "A");
    artgen::texte(p, {xa - 9, y - 40}, "B");
    // Scale: 10 cm between O and F'.
    p.save();
    p.setPen(QPen(Qt::black, 1));
    artgen::fleche(p, {xo + 17, y + 30}, {xo, y + 30}, 6);
    artgen::fleche(p, {xo + 18, y + 30}, {xo + 10 * s, y + 30}, 6);
    p.restore();
    p.setFont(artgen::police(11));
    artgen::texte(p, {xo + 5 * s, y + 42}, "10 cm");
    p.setFont(artgen::police(11, false, true));
    artgen::fleche(p, {20, 15}, {70, 15}, 7);
    artgen::texte(p, {45, 28}, "lumière");
}

// Object between F and O: the ray parallel to the axis and the ray through O diverge after the lens.
QUESTION_PICTURE(3030, 217, 170)
{
    const qreal y = 110, xo = 130, f = 70;
    axe(p, 5, 212, y);
    lentille(p, xo, 30, 165);
    p.setFont(artgen::police(12));
    repere(p, xo - f, y, "F");
    repere(p, xo + f, y, "F'");
    artgen::texte(p, {xo + 8, y + 12}, "O");
    const QPointF a(xo - 35, y), b(xo - 35, y - 30);
    objet(p, a, b);
    artgen::texte(p, {a.x(), y + 12}, "A");
    artgen::texte(p, {b.x() - 9, b.y() - 4}, "B");
    // Ray parallel to the axis, then through F'.
    const QPointF i(xo, b.y());
    rayon(p, b, i);
    rayon(p, i, surDroite(i, {xo + f, y}, 212));
    // Ray through the optical centre, not deviated.
    rayon(p, b, surDroite(b, {xo, y}, 212));
}

// A ray parallel to the axis reaches a converging lens: what happens next?
QUESTION_PICTURE(3060, 217, 150)
{
    const qreal y = 95, xo = 110, f = 65;
    axe(p, 5, 212, y);
    lentille(p, xo, 20, 140);
    p.setFont(artgen::police(12));
    repere(p, xo - f, y, "F");
    repere(p, xo + f, y, "F'");
    artgen::texte(p, {xo + 8, y + 12}, "O");
    rayon(p, {8, y - 45}, {xo, y - 45});
    p.setFont(artgen::police(20, true));
    p.setPen(kRayon);
    artgen::texte(p, {xo + 30, y - 50}, "?");
}

// ---- 3100 Oeil et loupe ---------------------------------------------------------------------

// Reduced eye: diaphragm (1), converging lens (2), screen (3).
QUESTION_PICTURE(3100, 217, 170)
{
    const qreal y = 90;
    oeilContour(p, QRectF(35, 25, 165, 130));
    axe(p, 5, 212, y);
    // (1) diaphragm
    p.save();
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(QPointF(55, 45), QPointF(55, 72));
    p.drawLine(QPointF(55, 108), QPointF(55, 135));
    p.restore();
    // (2) lens
    lentille(p, 70, 65, 115);
    // (3) screen
    p.save();
    p.setPen(QPen(Qt::black, 4));
    p.drawLine(QPointF(180, 50), QPointF(180, 130));
    p.restore();
    p.setFont(artgen::police(13, true));
    artgen::texte(p, {55, 20}, "(1)");
    artgen::texte(p, {82, 52}, "(2)");
    artgen::texte(p, {180, 20}, "(3)");
}

// Eye at rest: parallel rays converge before the retina.
QUESTION_PICTURE(3130, 217, 170)
{
    const qreal y = 90, xl = 70, xr = 180, xf = 150;
    oeilContour(p, QRectF(45, 25, 155, 130));
    axe(p, 5, 212, y);
    lentille(p, xl, 55, 125);
    p.save();
    p.setPen(QPen(Qt::black, 4));
    p.drawLine(QPointF(xr, 50), QPointF(xr, 130));
    p.restore();
    for (qreal h : {-25.0, 0.0, 25.0}) {
        const QPointF i(xl, y + h);
        rayon(p, {5, y + h}, i);
        const QPointF fin = surDroite(i, {xf, y}, xr);
        rayon(p, i, fin, false);
    }
    p.setFont(artgen::police(11));
    artgen::texte(p, {xr, 143}, "rétine");
    artgen::texte(p, {xl, 140}, "cristallin");
}

// Magnifier: object in the object focal plane, rays from B leave parallel towards the eye.
QUESTION_PICTURE(3160, 217, 170)
{
    const qreal y = 90, xo = 95, f = 60;
    axe(p, 5, 212, y);
    lentille(p, xo, 25, 155);
    p.setFont(artgen::police(12));
    repere(p, xo - f, y, "F");
    repere(p, xo + f, y, "F'");
    artgen::texte(p, {xo + 8, y + 12}, "O");
    const QPointF a(xo - f, y), b(xo - f, y - 25);
    objet(p, a, b);
    artgen::texte(p, {a.x() - 10, y - 8}, "A");
    artgen::texte(p, {b.x() - 10, b.y()}, "B");
    const QPointF i(xo, b.y());
    rayon(p, b, i);
    rayon(p, i, surDroite(i, {xo + f, y}, 190));
    rayon(p, b, surDroite(b, {xo, y}, 190));
    // The eye, looking to the left: eyeball and pupil.
    p.drawEllipse(QPointF(204, 121), 10, 15);
    p.save();
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(196, 121), 2.5, 5);
    p.restore();
    p.setFont(artgen::police(11));
    artgen::texte(p, {xo, 12}, "loupe");
    artgen::texte(p, {204, 148}, "œil");
}
