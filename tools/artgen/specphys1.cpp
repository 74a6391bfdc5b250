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
// Voltage arrows (French convention: the arrow points to the first potential).
const QColor kTension(20, 60, 140);

// Optical axis: a thin dash-dot line.
void axis(QPainter &p, qreal x0, qreal x1, qreal y)
{
    p.save();
    p.setPen(QPen(Qt::black, 1, Qt::DashDotLine));
    p.drawLine(QPointF(x0, y), QPointF(x1, y));
    p.restore();
}

// Thin-lens symbol: a vertical segment with outward heads (converging) or inward heads (diverging).
void lens(QPainter &p, qreal x, qreal yHaut, qreal yBas, bool convergente = true)
{
    p.save();
    p.setPen(QPen(QColor(20, 60, 140), 2));
    if (convergente) {
        artgen::arrow(p, {x, (yHaut + yBas) / 2}, {x, yHaut}, 9);
        artgen::arrow(p, {x, (yHaut + yBas) / 2}, {x, yBas}, 9);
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
void axisMark(QPainter &p, qreal x, qreal y, const QString &nom, qreal dy = 12)
{
    p.drawLine(QPointF(x, y - 3), QPointF(x, y + 3));
    artgen::centredText(p, {x, y + dy}, nom);
}

// An object or image arrow standing on the axis.
void objectArrow(QPainter &p, QPointF pied, QPointF tete, bool pointille = false)
{
    p.save();
    QPen pen(QColor(0, 110, 0), 2);
    if (pointille)
        pen.setStyle(Qt::DashLine);
    p.setPen(pen);
    p.setBrush(QColor(0, 110, 0));
    artgen::arrow(p, pied, tete, 8);
    p.restore();
}

// A light ray from a to b with a small head half-way showing the direction of the light.
void ray(QPainter &p, QPointF a, QPointF b, bool fleche = true)
{
    p.save();
    p.setPen(QPen(kRayon, 1.3));
    p.drawLine(a, b);
    if (fleche) {
        const QPointF m = (a + b) / 2;
        const QPointF d = b - a;
        const qreal n = std::hypot(d.x(), d.y());
        const QPointF u = d / n;
        artgen::arrow(p, m - u * 1.0, m + u * 1.0, 7);
    }
    p.restore();
}

// Point of the line through a and b at abscissa x.
QPointF onLine(QPointF a, QPointF b, qreal x)
{
    return {x, a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x())};
}

// A lens profile in cross-section, filled with glass colour.
void profile(QPainter &p, const QPainterPath &path)
{
    p.save();
    p.setBrush(kVerre);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawPath(path);
    p.restore();
}

// An eye in profile: grey outline with the retina on the right.
void eyeOutline(QPainter &p, QRectF r)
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
    p.setFont(artgen::pictureFont(13, true));
    {
        const qreal c = 30;
        QPainterPath a;
        a.moveTo(c - 2, y0);
        a.quadTo(c - 26, ym, c - 2, y1);
        a.lineTo(c + 2, y1);
        a.quadTo(c + 26, ym, c + 2, y0);
        a.closeSubpath();
        profile(p, a);
        artgen::centredText(p, {c, 145}, "a");
    }
    {
        const qreal c = 85;
        QPainterPath b;
        b.moveTo(c - 2, y0);
        b.quadTo(c - 34, ym, c - 2, y1);
        b.lineTo(c + 2, y1);
        b.quadTo(c - 12, ym, c + 2, y0);
        b.closeSubpath();
        profile(p, b);
        artgen::centredText(p, {c - 6, 145}, "b");
    }
    {
        const qreal c = 138;
        QPainterPath cc;
        cc.moveTo(c - 13, y0);
        cc.quadTo(c + 5, ym, c - 13, y1);
        cc.lineTo(c + 13, y1);
        cc.quadTo(c - 5, ym, c + 13, y0);
        cc.closeSubpath();
        profile(p, cc);
        artgen::centredText(p, {c, 145}, "c");
    }
    {
        const qreal c = 190;
        QPainterPath d;
        d.moveTo(c - 11, y0);
        d.lineTo(c - 11, y1);
        d.lineTo(c + 13, y1);
        d.quadTo(c - 9, ym, c + 13, y0);
        d.closeSubpath();
        profile(p, d);
        artgen::centredText(p, {c, 145}, "d");
    }
}

// Object 30 cm before a converging lens of focal length 10 cm (3.5 px per cm).
QUESTION_PICTURE(3010, 217, 170)
{
    const qreal y = 100, xo = 130, s = 3.5;
    axis(p, 5, 212, y);
    lens(p, xo, 25, 165);
    p.setFont(artgen::pictureFont(12));
    axisMark(p, xo - 10 * s, y, "F");
    axisMark(p, xo + 10 * s, y, "F'");
    artgen::centredText(p, {xo + 8, y + 12}, "O");
    const qreal xa = xo - 30 * s;
    objectArrow(p, {xa, y}, {xa, y - 40});
    artgen::centredText(p, {xa - 9, y + 12}, "A");
    artgen::centredText(p, {xa - 9, y - 40}, "B");
    // Scale: 10 cm between O and F'.
    p.save();
    p.setPen(QPen(Qt::black, 1));
    artgen::arrow(p, {xo + 17, y + 30}, {xo, y + 30}, 6);
    artgen::arrow(p, {xo + 18, y + 30}, {xo + 10 * s, y + 30}, 6);
    p.restore();
    p.setFont(artgen::pictureFont(11));
    artgen::centredText(p, {xo + 5 * s, y + 42}, "10 cm");
    p.setFont(artgen::pictureFont(11, false, true));
    artgen::arrow(p, {20, 15}, {70, 15}, 7);
    artgen::centredText(p, {45, 28}, "lumière");
}

// Object between F and O: the ray parallel to the axis and the ray through O diverge after the lens.
QUESTION_PICTURE(3030, 217, 170)
{
    const qreal y = 110, xo = 130, f = 70;
    axis(p, 5, 212, y);
    lens(p, xo, 30, 165);
    p.setFont(artgen::pictureFont(12));
    axisMark(p, xo - f, y, "F");
    axisMark(p, xo + f, y, "F'");
    artgen::centredText(p, {xo + 8, y + 12}, "O");
    const QPointF a(xo - 35, y), b(xo - 35, y - 30);
    objectArrow(p, a, b);
    artgen::centredText(p, {a.x(), y + 12}, "A");
    artgen::centredText(p, {b.x() - 9, b.y() - 4}, "B");
    // Ray parallel to the axis, then through F'.
    const QPointF i(xo, b.y());
    ray(p, b, i);
    ray(p, i, onLine(i, {xo + f, y}, 212));
    // Ray through the optical centre, not deviated.
    ray(p, b, onLine(b, {xo, y}, 212));
}

// A ray parallel to the axis reaches a converging lens: what happens next?
QUESTION_PICTURE(3060, 217, 150)
{
    const qreal y = 95, xo = 110, f = 65;
    axis(p, 5, 212, y);
    lens(p, xo, 20, 140);
    p.setFont(artgen::pictureFont(12));
    axisMark(p, xo - f, y, "F");
    axisMark(p, xo + f, y, "F'");
    artgen::centredText(p, {xo + 8, y + 12}, "O");
    ray(p, {8, y - 45}, {xo, y - 45});
    p.setFont(artgen::pictureFont(20, true));
    p.setPen(kRayon);
    artgen::centredText(p, {xo + 30, y - 50}, "?");
}

// ---- 3100 Oeil et loupe ---------------------------------------------------------------------

// Reduced eye: diaphragm (1), converging lens (2), screen (3).
QUESTION_PICTURE(3100, 217, 170)
{
    const qreal y = 90;
    eyeOutline(p, QRectF(35, 25, 165, 130));
    axis(p, 5, 212, y);
    // (1) diaphragm
    p.save();
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(QPointF(55, 45), QPointF(55, 72));
    p.drawLine(QPointF(55, 108), QPointF(55, 135));
    p.restore();
    // (2) lens
    lens(p, 70, 65, 115);
    // (3) screen
    p.save();
    p.setPen(QPen(Qt::black, 4));
    p.drawLine(QPointF(180, 50), QPointF(180, 130));
    p.restore();
    p.setFont(artgen::pictureFont(13, true));
    artgen::centredText(p, {55, 20}, "(1)");
    artgen::centredText(p, {82, 52}, "(2)");
    artgen::centredText(p, {180, 20}, "(3)");
}

// Eye at rest: parallel rays converge before the retina.
QUESTION_PICTURE(3130, 217, 170)
{
    const qreal y = 90, xl = 70, xr = 180, xf = 150;
    eyeOutline(p, QRectF(45, 25, 155, 130));
    axis(p, 5, 212, y);
    lens(p, xl, 55, 125);
    p.save();
    p.setPen(QPen(Qt::black, 4));
    p.drawLine(QPointF(xr, 50), QPointF(xr, 130));
    p.restore();
    for (qreal h : {-25.0, 0.0, 25.0}) {
        const QPointF i(xl, y + h);
        ray(p, {5, y + h}, i);
        const QPointF fin = onLine(i, {xf, y}, xr);
        ray(p, i, fin, false);
    }
    p.setFont(artgen::pictureFont(11));
    artgen::centredText(p, {xr, 143}, "rétine");
    artgen::centredText(p, {xl, 140}, "cristallin");
}

// Magnifier: object in the object focal plane, rays from B leave parallel towards the eye.
QUESTION_PICTURE(3160, 217, 170)
{
    const qreal y = 90, xo = 95, f = 60;
    axis(p, 5, 212, y);
    lens(p, xo, 25, 155);
    p.setFont(artgen::pictureFont(12));
    axisMark(p, xo - f, y, "F");
    axisMark(p, xo + f, y, "F'");
    artgen::centredText(p, {xo + 8, y + 12}, "O");
    const QPointF a(xo - f, y), b(xo - f, y - 25);
    objectArrow(p, a, b);
    artgen::centredText(p, {a.x() - 10, y - 8}, "A");
    artgen::centredText(p, {b.x() - 10, b.y()}, "B");
    const QPointF i(xo, b.y());
    ray(p, b, i);
    ray(p, i, onLine(i, {xo + f, y}, 190));
    ray(p, b, onLine(b, {xo, y}, 190));
    // The eye, looking to the left: eyeball and pupil.
    p.drawEllipse(QPointF(204, 121), 10, 15);
    p.save();
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(196, 121), 2.5, 5);
    p.restore();
    p.setFont(artgen::pictureFont(11));
    artgen::centredText(p, {xo, 12}, "loupe");
    artgen::centredText(p, {204, 148}, "œil");
}

// ---- 3200 La lunette astronomique -----------------------------------------------------------

// Afocal telescope: an inclined parallel beam leaves the eyepiece parallel, more inclined.
QUESTION_PICTURE(3210, 217, 170)
{
    const qreal y = 85, x1 = 20, x2 = 180, xf = 160;
    axis(p, 5, 212, y);
    lens(p, x1, 35, 135);
    lens(p, x2, 60, 110);
    // The beam meets in the common focal plane, at P, and leaves parallel to the ray P-O2.
    const QPointF pf(xf, y + (xf - x1) * 0.06);
    const qreal pente = (y - pf.y()) / (x2 - xf);
    for (qreal h : {-25.0, 25.0}) {
        const QPointF i1(x1, y + h);
        ray(p, QPointF(5, y + h - 15 * 0.06), i1, false);
        const QPointF i2 = onLine(i1, pf, x2);
        ray(p, i1, i2);
        ray(p, i2, {212, i2.y() + pente * (212 - x2)}, false);
    }
    p.setFont(artgen::pictureFont(11));
    artgen::centredText(p, {x1 + 25, 25}, "objectif L1");
    artgen::centredText(p, {x2 - 8, 45}, "oculaire L2");
    artgen::centredText(p, {x1 + 10, y + 10}, "O1");
    artgen::centredText(p, {x2 + 10, y - 10}, "O2");
}

// The objective forms the image A1B1 of the Moon in its image focal plane.
QUESTION_PICTURE(3240, 217, 170)
{
    const qreal y = 70, xo = 60, f = 125, pente = 0.2;
    axis(p, 5, 212, y);
    lens(p, xo, 15, 125);
    p.setFont(artgen::pictureFont(12));
    axisMark(p, xo + f, y, "", -12);
    artgen::centredText(p, {xo + f - 26, y - 12}, "F'1 = A1");
    artgen::centredText(p, {xo + 13, y - 9}, "O1");
    const QPointF b1(xo + f, y + f * pente);
    // Beam from the edge B of the Moon: parallel rays inclined by alpha, meeting at B1.
    for (qreal h : {-40.0, 0.0, 40.0}) {
        const QPointF i(xo, y + h);
        ray(p, {5, y + h - (xo - 5) * pente}, i, h == 0.0);
        ray(p, i, b1, h != 0.0);
    }
    // The image focal plane.
    p.save();
    p.setPen(QPen(kGris, 1, Qt::DashLine));
    p.drawLine(QPointF(xo + f, 30), QPointF(xo + f, 135));
    p.restore();
    objectArrow(p, {xo + f, y}, b1);
    artgen::centredText(p, {b1.x() + 14, b1.y()}, "B1");
    // The angle alpha at O1, between the axis and the ray through O1.
    p.save();
    p.setPen(QPen(Qt::black, 1));
    p.drawArc(QRectF(xo - 45, y - 45, 90, 90), 180 * 16, -int(std::atan(pente) * 180 / M_PI * 16));
    p.restore();
    p.setFont(artgen::pictureFont(13, false, true));
    artgen::centredText(p, {xo - 36, y - 17}, "α");
    p.setFont(artgen::pictureFont(11));
    artgen::centredText(p, {xo, 140}, "objectif");
    artgen::centredText(p, {xo + f - 30, 150}, "plan focal image");
}

// Exit pupil: the edge rays of two beams all pass through the image of the objective rim.
QUESTION_PICTURE(3260, 217, 170)
{
    const qreal y = 80, x1 = 15, x2 = 170, xf = 150, r1 = 45;
    axis(p, 5, 212, y);
    lens(p, x1, y - r1 - 5, y + r1 + 5);
    lens(p, x2, y - 22, y + 22);
    // Conjugate of O1 by L2: 1/O2C = 1/f'2 + 1/O2O1, with O2O1 = x1 - x2 < 0.
    const qreal o2c = 1.0 / (1.0 / (x2 - xf) + 1.0 / (x1 - x2));
    const qreal xc = x2 + o2c;
    const qreal rc = r1 * o2c / (x2 - x1);
    const QColor couleurs[2] = {kRayon, QColor(30, 120, 200)};
    const qreal pentes[2] = {0.0, 0.05};
    for (int k = 0; k < 2; ++k) {
        const QPointF pf(xf, y + (xf - x1) * pentes[k]);
        const qreal sortie = (y - pf.y()) / (x2 - xf);
        for (qreal h : {-r1, r1}) {
            const QPointF i1(x1, y + h);
            const QPointF i2 = onLine(i1, pf, x2);
            QPolygonF trajet;
            trajet << QPointF(5, y + h - 10 * pentes[k]) << i1 << i2
                   << QPointF(212, i2.y() + sortie * (212 - x2));
            p.save();
            p.setPen(QPen(couleurs[k], 1.2));
            p.drawPolyline(trajet);
            p.restore();
        }
    }
    // The exit pupil itself.
    p.save();
    p.setPen(QPen(QColor(0, 110, 0), 3));
    p.drawLine(QPointF(xc, y - rc), QPointF(xc, y + rc));
    p.restore();
    p.setFont(artgen::pictureFont(11));
    artgen::centredText(p, {x1 + 25, 20}, "objectif L1");
    artgen::centredText(p, {x2 - 10, 45}, "oculaire L2");
    artgen::centredText(p, {x2, 145}, "cercle oculaire");
    p.save();
    p.setPen(QPen(Qt::black, 1));
    artgen::arrow(p, {x2 + 6, 136}, {xc - 1, y + rc + 3}, 6);
    p.restore();
}

// ---- 3300 Le microscope ---------------------------------------------------------------------

// Microscope: objective, eyepiece, their foci and the optical interval Delta = F'1F2.
QUESTION_PICTURE(3300, 217, 150)
{
    const qreal y = 70, x1 = 40, f1 = 16, x2 = 178, f2 = 28;
    axis(p, 3, 214, y);
    lens(p, x1, 35, 105);
    lens(p, x2, 25, 115);
    p.setFont(artgen::pictureFont(11));
    axisMark(p, x1 - f1, y, "F1");
    axisMark(p, x1 + f1, y, "F'1");
    axisMark(p, x2 - f2, y, "F2");
    axisMark(p, x2 + f2 > 210 ? 210 : x2 + f2, y, "F'2");
    artgen::centredText(p, {x1 - 9, y - 10}, "O1");
    artgen::centredText(p, {x2 + 10, y - 10}, "O2");
    // Delta between F'1 and F2.
    p.save();
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(x1 + f1, y + 22), QPointF(x1 + f1, y + 40));
    p.drawLine(QPointF(x2 - f2, y + 22), QPointF(x2 - f2, y + 40));
    const qreal m = (x1 + f1 + x2 - f2) / 2;
    artgen::arrow(p, {m, y + 35}, {x1 + f1, y + 35}, 6);
    artgen::arrow(p, {m, y + 35}, {x2 - f2, y + 35}, 6);
    p.restore();
    p.setFont(artgen::pictureFont(13, false, true));
    artgen::centredText(p, {m, y + 24}, "Δ");
    p.setFont(artgen::pictureFont(11));
    artgen::centredText(p, {x1, 20}, "objectif L1");
    artgen::centredText(p, {x2 - 12, 12}, "oculaire L2");
    artgen::centredText(p, {x1, 122}, "(quelques mm)");
    artgen::centredText(p, {x2 - 10, 132}, "(quelques cm)");
}

// An object AB just beyond the objective's object focus F1: the pupil works out its image.
QUESTION_PICTURE(3360, 217, 170)
{
    const qreal y = 70, xo = 95, f = 45;
    axis(p, 3, 214, y);
    lens(p, xo, 10, 130);
    p.setFont(artgen::pictureFont(11));
    axisMark(p, xo - f, y, "F1", 11);
    axisMark(p, xo + f, y, "F'1", -11);
    artgen::centredText(p, {xo + 10, y + 10}, "O1");
    const qreal oa = -62, ab = 22;
    const QPointF a(xo + oa, y), b(xo + oa, y - ab);
    objectArrow(p, a, b);
    artgen::centredText(p, {a.x() - 10, y + 10}, "A");
    artgen::centredText(p, {b.x() - 10, b.y()}, "B");
    // The two rays from B as far as the lens; what comes after is the question.
    ray(p, b, {xo, b.y()});
    ray(p, b, {xo, y});
    p.save();
    p.setFont(artgen::pictureFont(20, true));
    p.setPen(kRayon);
    artgen::centredText(p, {175, y + 35}, "?");
    p.restore();
    artgen::centredText(p, {xo, 150}, "objectif L1");
}

// ---- 3400 Généralités électronique ----------------------------------------------------------

namespace {

// Operational amplifier triangle with its inputs at y - 20 (E-) and y + 20 (E+), output at the tip.
// Returns the output point.
QPointF opAmp(QPainter &p, qreal x, qreal y)
{
    QPolygonF t;
    t << QPointF(x, y - 40) << QPointF(x, y + 40) << QPointF(x + 60, y);
    p.save();
    p.setBrush(QColor(250, 246, 225));
    p.drawPolygon(t);
    p.setFont(artgen::pictureFont(14, true));
    artgen::centredText(p, {x + 9, y - 20}, "−");
    artgen::centredText(p, {x + 9, y + 19}, "+");
    p.setFont(artgen::pictureFont(13));
    artgen::centredText(p, {x + 24, y}, "∞");
    p.restore();
    return {x + 60, y};
}

// Horizontal resistor centred on c.
void resistor(QPainter &p, QPointF c, const QString &nom)
{
    p.save();
    p.setBrush(Qt::white);
    p.drawRect(QRectF(c.x() - 15, c.y() - 6, 30, 12));
    p.setFont(artgen::pictureFont(11));
    artgen::centredText(p, {c.x(), c.y() - 14}, nom);
    p.restore();
}

// Horizontal capacitor centred on c (the wire must stop at the plates).
void capacitor(QPainter &p, QPointF c, const QString &nom)
{
    p.save();
    p.setPen(QPen(Qt::black, 2.5));
    p.drawLine(QPointF(c.x() - 4, c.y() - 12), QPointF(c.x() - 4, c.y() + 12));
    p.drawLine(QPointF(c.x() + 4, c.y() - 12), QPointF(c.x() + 4, c.y() + 12));
    p.setFont(artgen::pictureFont(11));
    artgen::centredText(p, {c.x(), c.y() - 20}, nom);
    p.restore();
}

void ground(QPainter &p, QPointF c)
{
    p.drawLine(c, c + QPointF(0, 8));
    p.drawLine(c + QPointF(-9, 8), c + QPointF(9, 8));
    p.drawLine(c + QPointF(-6, 11), c + QPointF(6, 11));
    p.drawLine(c + QPointF(-3, 14), c + QPointF(3, 14));
}

using Component = void (*)(QPainter &p, QPointF c, const QString &nom);

// Inverting amplifier layout: input component between the input terminal and E-,
// feedback component between E- and the output.
void invertingAmplifier(QPainter &p, Component entree, const QString &nomEntree, Component retour,
                      const QString &nomRetour)
{
    const qreal yb = 150;
    const QPointF s = opAmp(p, 100, 90);
    const QPointF n(80, 70);
    // Input branch.
    const qreal xe = 15;
    artgen::terminal(p, {xe, 70});
    const qreal ce = 45;
    const qreal demi = entree == &capacitor ? 4 : 15;
    p.drawLine(QPointF(xe + 3, 70), QPointF(ce - demi, 70));
    p.drawLine(QPointF(ce + demi, 70), QPointF(100, 70));
    entree(p, {ce, 70}, nomEntree);
    // Feedback branch.
    const qreal yr = 28, cr = 130, xs = 185;
    const qreal demiR = retour == &capacitor ? 4 : 15;
    p.drawLine(n, QPointF(n.x(), yr));
    p.drawLine(QPointF(n.x(), yr), QPointF(cr - demiR, yr));
    p.drawLine(QPointF(cr + demiR, yr), QPointF(xs, yr));
    p.drawLine(QPointF(xs, yr), QPointF(xs, s.y()));
    retour(p, {cr, yr}, nomRetour);
    artgen::junction(p, n);
    artgen::junction(p, {xs, s.y()});
    // Output.
    p.drawLine(s, QPointF(200, s.y()));
    artgen::terminal(p, {203, s.y()});
    // E+ to the common rail, rail and ground.
    p.drawLine(QPointF(100, 110), QPointF(90, 110));
    p.drawLine(QPointF(90, 110), QPointF(90, yb));
    artgen::junction(p, {90, yb});
    p.drawLine(QPointF(xe + 3, yb), QPointF(200, yb));
    artgen::terminal(p, {xe, yb});
    artgen::terminal(p, {203, yb});
    ground(p, {130, yb});
    artgen::voltageArrow(p, {xe, yb - 6}, {xe, 76}, "Ue", {xe + 14, 112}, kTension);
    artgen::voltageArrow(p, {203, yb - 6}, {203, s.y() + 6}, "Us", {189, 125}, kTension);
}

} // namespace

// The ideal operational amplifier: inputs, output, input currents and epsilon.
QUESTION_PICTURE(3400, 217, 160)
{
    const QPointF s = opAmp(p, 80, 80);
    p.drawLine(QPointF(15, 60), QPointF(80, 60));
    p.drawLine(QPointF(15, 100), QPointF(80, 100));
    p.drawLine(s, QPointF(200, 80));
    artgen::terminal(p, {12, 60});
    artgen::terminal(p, {12, 100});
    artgen::terminal(p, {203, 80});
    p.setFont(artgen::pictureFont(12, true));
    artgen::centredText(p, {12, 46}, "E−");
    artgen::centredText(p, {12, 116}, "E+");
    artgen::centredText(p, {203, 66}, "S");
    // Input currents.
    p.save();
    p.setPen(QPen(kRayon, 1.5));
    artgen::arrow(p, {45, 60}, {62, 60}, 8);
    artgen::arrow(p, {45, 100}, {62, 100}, 8);
    p.setFont(artgen::pictureFont(12));
    artgen::centredText(p, {55, 48}, "i−");
    artgen::centredText(p, {55, 112}, "i+");
    p.restore();
    artgen::voltageArrow(p, {30, 66}, {30, 94}, "ε", {22, 80}, kTension);
    p.setFont(artgen::pictureFont(11));
    artgen::centredText(p, {110, 140}, "AO idéal");
}

// Inverting amplifier.
QUESTION_PICTURE(3420, 217, 170)
{
    invertingAmplifier(p, &resistor, "R1", &resistor, "R2");
}

// Inverting summing amplifier.
QUESTION_PICTURE(3460, 217, 200)
{
    const qreal yb = 180;
    const QPointF s = opAmp(p, 110, 110);
    const QPointF n(95, 90);
    // Inputs U1 (via R1) and U2 (via R2), potentials taken from the ground.
    artgen::terminal(p, {30, 90});
    p.drawLine(QPointF(33, 90), QPointF(40, 90));
    resistor(p, {55, 90}, "R1");
    p.drawLine(QPointF(70, 90), QPointF(110, 90));
    artgen::terminal(p, {30, 50});
    p.drawLine(QPointF(33, 50), QPointF(40, 50));
    resistor(p, {55, 50}, "R2");
    p.drawLine(QPointF(70, 50), QPointF(n.x(), 50));
    artgen::junction(p, {n.x(), 50});
    artgen::junction(p, n);
    // Feedback resistor R.
    p.drawLine(n, QPointF(n.x(), 20));
    p.drawLine(QPointF(n.x(), 20), QPointF(125, 20));
    resistor(p, {140, 20}, "R");
    p.drawLine(QPointF(155, 20), QPointF(195, 20));
    p.drawLine(QPointF(195, 20), QPointF(195, s.y()));
    artgen::junction(p, {195, s.y()});
    p.drawLine(s, QPointF(200, s.y()));
    artgen::terminal(p, {203, s.y()});
    // E+ to ground.
    p.drawLine(QPointF(110, 130), QPointF(100, 130));
    p.drawLine(QPointF(100, 130), QPointF(100, yb - 14));
    ground(p, {100, yb - 14});
    p.setFont(artgen::pictureFont(12, true));
    artgen::centredText(p, {12, 50}, "U2");
    artgen::centredText(p, {12, 90}, "U1");
    artgen::centredText(p, {203, s.y() + 16}, "Us");
    p.setFont(artgen::pictureFont(11));
    artgen::centredText(p, {50, 160}, "U1, U2, Us :");
    artgen::centredText(p, {50, 174}, "par rapport");
    artgen::centredText(p, {50, 188}, "à la masse");
}

// Differentiator: capacitor at the input, resistor in the feedback.
QUESTION_PICTURE(3480, 217, 170)
{
    invertingAmplifier(p, &capacitor, "C", &resistor, "R");
}
