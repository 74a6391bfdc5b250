// Pictures of the Physique questions: gravitation and falls, magnetic field, electrostatic field,
// work and energy, oscillating systems.
#include "artgen.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace {

constexpr double pi = 3.14159265358979323846;

const QColor bleu(30, 80, 190);
const QColor rouge(200, 30, 30);
const QColor vert(20, 130, 50);
const QColor gris(120, 120, 120);

// An arrow drawn in a colour, the painter's pen left as it was.
void vecteur(QPainter &p, QPointF a, QPointF b, const QColor &c, qreal width = 2)
{
    p.save();
    p.setPen(QPen(c, width));
    artgen::fleche(p, a, b, 9);
    p.restore();
}

void pointille(QPainter &p, QPointF a, QPointF b, const QColor &c = Qt::black)
{
    p.save();
    p.setPen(QPen(c, 1, Qt::DashLine));
    p.drawLine(a, b);
    p.restore();
}

// A double-headed dimension arrow with its label beside it.
void cote(QPainter &p, QPointF a, QPointF b, qreal head = 6)
{
    p.save();
    p.setPen(QPen(Qt::black, 1));
    artgen::fleche(p, a, b, head);
    artgen::fleche(p, b, a, head);
    p.restore();
}

// Text in a colour.
void etiquette(QPainter &p, QPointF c, const QString &s, const QColor &col = Qt::black, int px = 12,
               bool bold = false)
{
    p.save();
    p.setPen(col);
    p.setFont(artgen::police(px, bold));
    artgen::texte(p, c, s);
    p.restore();
}

// A vector name with the little arrow over it.
void nomVecteur(QPainter &p, QPointF c, const QString &s, const QColor &col = Qt::black, int px = 12)
{
    etiquette(p, c, s, col, px);
    p.save();
    p.setPen(QPen(col, 1));
    const qreal half = QFontMetricsF(artgen::police(px)).horizontalAdvance(s) / 2 + 1;
    artgen::fleche(p, c + QPointF(-half, -px * 0.72), c + QPointF(half, -px * 0.72), 4);
    p.restore();
}

// x and y axes from an origin, with names at their ends.
void axes(QPainter &p, QPointF o, qreal lx, qreal ly, const QString &nx, const QString &ny)
{
    p.save();
    p.setPen(QPen(Qt::black, 1.2));
    artgen::fleche(p, o, o + QPointF(lx, 0), 7);
    artgen::fleche(p, o, o - QPointF(0, ly), 7);
    p.restore();
    p.setFont(artgen::police(12));
    artgen::texte(p, o + QPointF(lx - 6, 12), nx);
    p.drawText(QRectF(o.x() + 6, o.y() - ly - 4, 100, 16), Qt::AlignLeft | Qt::AlignVCenter, ny);
}

// Field pointing out of the page (dot in a circle) or into it (cross).
void versNous(QPainter &p, QPointF c, const QColor &col)
{
    p.save();
    p.setPen(QPen(col, 1.2));
    p.drawEllipse(c, 5, 5);
    p.setBrush(col);
    p.drawEllipse(c, 1.6, 1.6);
    p.restore();
}

void versArriere(QPainter &p, QPointF c, const QColor &col)
{
    p.save();
    p.setPen(QPen(col, 1.5));
    p.drawLine(c + QPointF(-4, -4), c + QPointF(4, 4));
    p.drawLine(c + QPointF(-4, 4), c + QPointF(4, -4));
    p.restore();
}

// A round body with its name.
void astre(QPainter &p, QPointF c, qreal r, const QColor &fill)
{
    p.save();
    QRadialGradient g(c - QPointF(r / 3, r / 3), r * 1.3);
    g.setColorAt(0, fill.lighter(150));
    g.setColorAt(1, fill);
    p.setBrush(g);
    p.setPen(QPen(fill.darker(140), 1));
    p.drawEllipse(c, r, r);
    p.restore();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Gravitation, satellites, free fall (1000)

QUESTION_PICTURE(1000, 210, 150)
{
    const QPointF terre(55, 75), lune(178, 75);
    astre(p, terre, 36, QColor(60, 120, 200));
    astre(p, lune, 11, QColor(150, 150, 150));
    etiquette(p, terre + QPointF(0, -50), "Terre");
    etiquette(p, lune + QPointF(0, -24), "Lune");
    p.save();
    p.setBrush(Qt::black);
    p.drawEllipse(terre, 2, 2);
    p.drawEllipse(lune, 2, 2);
    p.restore();
    // The two forces: equal, opposite, along the line of the centres.
    vecteur(p, lune, lune - QPointF(48, 0), rouge);
    vecteur(p, terre, terre + QPointF(48, 0), rouge);
    p.setFont(artgen::police(11));
    nomVecteur(p, lune + QPointF(-24, 17), "F T/L", rouge, 11);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawRoundedRect(QRectF(terre.x() + 6, terre.y() + 4, 38, 20), 4, 4);
    p.restore();
    nomVecteur(p, terre + QPointF(25, 17), "F L/T", rouge, 11);
    cote(p, QPointF(terre.x(), 132), QPointF(lune.x(), 132));
    p.save();
    p.setPen(QPen(gris, 1, Qt::DotLine));
    p.drawLine(terre + QPointF(0, 36), QPointF(terre.x(), 138));
    p.drawLine(lune + QPointF(0, 11), QPointF(lune.x(), 138));
    p.restore();
    etiquette(p, QPointF((terre.x() + lune.x()) / 2 + 30, 122), "d");
}

QUESTION_PICTURE(1020, 210, 210)
{
    const QPointF o(100, 110);
    const qreal rT = 48, rO = 82;
    p.save();
    p.setPen(QPen(gris, 1, Qt::DashLine));
    p.drawEllipse(o, rO, rO);
    p.restore();
    astre(p, o, rT, QColor(60, 120, 200));
    etiquette(p, o + QPointF(0, 22), "Terre", Qt::white);
    p.save();
    p.setBrush(Qt::black);
    p.drawEllipse(o, 2, 2);
    p.restore();
    etiquette(p, o + QPointF(-8, 8), "O", Qt::white, 11);
    // Satellite at 45 degrees, with its speed (tangent) and the attraction (towards O).
    const double a = -pi / 4;
    const QPointF s = o + QPointF(rO * std::cos(a), rO * std::sin(a));
    const QPointF u(std::cos(a), std::sin(a));
    const QPointF t(-std::sin(a), std::cos(a));
    // Radius R and altitude h along a radius pointing up-left.
    const double b = -3 * pi / 4;
    const QPointF ub(std::cos(b), std::sin(b));
    p.save();
    p.setPen(QPen(Qt::white, 1));
    artgen::fleche(p, o, o + ub * rT, 5);
    p.restore();
    etiquette(p, o + ub * (rT * 0.55) + QPointF(8, -6), "R", Qt::white, 11);
    cote(p, o + ub * rT, o + ub * rO, 4);
    etiquette(p, o + ub * ((rT + rO) / 2) + QPointF(-10, 8), "h", Qt::black, 12);
    vecteur(p, s, s - t * 46, vert);       // motion counter-clockwise on screen
    vecteur(p, s, s - u * 34, rouge);
    p.save();
    p.setBrush(QColor(230, 180, 40));
    p.drawRect(QRectF(s.x() - 5, s.y() - 5, 10, 10));
    p.restore();
    etiquette(p, s + QPointF(14, 6), "S");
    nomVecteur(p, s - t * 46 + QPointF(-12, 2), "v", vert);
    nomVecteur(p, s - u * 34 + QPointF(10, 14), "F", rouge);
    etiquette(p, QPointF(170, 195), "orbite", gris, 11);
}

QUESTION_PICTURE(1060, 215, 170)
{
    const QPointF o(22, 140);
    axes(p, o, 185, 125, "x", "y");
    etiquette(p, o + QPointF(-9, 10), "O");
    // y = x.tan(a) - g x^2 / (2 v0^2 cos^2 a), drawn at a scale that fits.
    const double alpha = 30 * pi / 180;
    const double range = 165;               // pixels between O and the landing point
    const double k = std::tan(alpha) / range;
    QPainterPath path;
    path.moveTo(o);
    for (int i = 1; i <= 60; ++i) {
        const double x = range * i / 60.0;
        path.lineTo(o + QPointF(x, -(x * std::tan(alpha) - k * x * x)));
    }
    p.save();
    p.setPen(QPen(bleu, 1.5, Qt::DashLine));
    p.drawPath(path);
    p.restore();
    const double xs = range / 2, ys = xs * std::tan(alpha) - k * xs * xs;
    const QPointF s = o + QPointF(xs, -ys);
    p.save();
    p.setBrush(Qt::black);
    p.drawEllipse(s, 2.5, 2.5);
    p.restore();
    etiquette(p, s + QPointF(0, -12), "S");
    pointille(p, s, QPointF(s.x(), o.y()));
    cote(p, QPointF(s.x() + 12, s.y()), QPointF(s.x() + 12, o.y()), 5);
    etiquette(p, QPointF(s.x() + 22, (s.y() + o.y()) / 2), "h");
    pointille(p, QPointF(s.x() - 30, s.y()), QPointF(s.x() + 22, s.y()), gris);
    const QPointF v0 = o + QPointF(std::cos(alpha), -std::sin(alpha)) * 62;
    vecteur(p, o, v0, rouge);
    nomVecteur(p, v0 + QPointF(-6, -12), "v0", rouge);
    p.save();
    p.setPen(QPen(Qt::black, 1));
    p.drawArc(QRectF(o.x() - 34, o.y() - 34, 68, 68), 0, 30 * 16);
    p.restore();
    etiquette(p, o + QPointF(52, -9), "alpha", Qt::black, 11);
}

QUESTION_PICTURE(1090, 215, 170)
{
    const QPointF o(30, 145);
    axes(p, o, 175, 130, "t", "v");
    etiquette(p, o + QPointF(-10, 10), "O");
    const double vl = 95, tau = 32;
    QPainterPath path;
    path.moveTo(o);
    for (int i = 1; i <= 80; ++i) {
        const double t = 165.0 * i / 80;
        path.lineTo(o + QPointF(t, -vl * std::tanh(t / tau)));
    }
    pointille(p, o + QPointF(0, -vl), o + QPointF(168, -vl), rouge);
    p.save();
    p.setPen(QPen(bleu, 2));
    p.drawPath(path);
    p.restore();
    p.save();
    p.setPen(rouge);
    p.setFont(artgen::police(11));
    p.drawText(QRectF(o.x() + 90, o.y() - vl - 18, 80, 14), Qt::AlignLeft, "v limite");
    p.restore();
    etiquette(p, o + QPointF(-15, -vl), "vl", rouge, 11);
}

// ---------------------------------------------------------------------------------------------
// Magnetic field (1100)

QUESTION_PICTURE(1100, 215, 150)
{
    // Turns seen from the side. The current enters by the right-hand lead, so the front
    // strands (solid) carry it downwards and the field inside points to the right.
    const qreal x0 = 40, x1 = 176, yc = 72, r = 30;
    const int turns = 9;
    const qreal step = (x1 - x0) / turns;
    p.save();
    p.setPen(QPen(QColor(170, 110, 40), 1, Qt::DashLine));
    for (int i = 0; i < turns; ++i) {
        const qreal x = x0 + i * step;
        p.drawLine(QPointF(x, yc - r), QPointF(x + step / 2, yc + r));   // back strands
    }
    p.setPen(QPen(QColor(170, 110, 40), 2));
    for (int i = 0; i < turns; ++i) {
        const qreal x = x0 + i * step + step / 2;
        p.drawLine(QPointF(x, yc + r), QPointF(x + step / 2, yc - r));   // front strands
    }
    p.drawLine(QPointF(x0, yc - r), QPointF(x0 - 18, yc - r));
    p.drawLine(QPointF(x0 - 18, yc - r), QPointF(x0 - 18, yc - r - 14));
    p.drawLine(QPointF(x1, yc - r), QPointF(x1 + 16, yc - r));
    p.drawLine(QPointF(x1 + 16, yc - r), QPointF(x1 + 16, yc - r - 14));
    p.restore();
    // The current comes in by the right-hand lead.
    p.save();
    p.setPen(QPen(rouge, 1.5));
    artgen::fleche(p, QPointF(x1 + 26, yc - r - 24), QPointF(x1 + 26, yc - r - 4), 7);
    p.restore();
    etiquette(p, QPointF(x1 + 34, yc - r - 14), "I", rouge);
    vecteur(p, QPointF(x0 + 10, yc), QPointF(x1 - 10, yc), bleu, 2);
    p.fillRect(QRectF((x0 + x1) / 2 - 8, yc - 24, 16, 19), Qt::white);
    nomVecteur(p, QPointF((x0 + x1) / 2, yc - 12), "B", bleu);
    cote(p, QPointF(x0, yc + r + 16), QPointF(x1, yc + r + 16));
    etiquette(p, QPointF((x0 + x1) / 2, yc + r + 28), "L = 40 cm ; N = 500 spires", Qt::black, 11);
}

QUESTION_PICTURE(1110, 215, 110)
{
    const QRectF s(18, 38, 60, 30), n(78, 38, 60, 30);
    p.save();
    p.setBrush(QColor(90, 130, 220));
    p.drawRect(s);
    p.setBrush(QColor(220, 70, 60));
    p.drawRect(n);
    p.restore();
    etiquette(p, s.center(), "S", Qt::white, 16, true);
    etiquette(p, n.center(), "N", Qt::white, 16, true);
    pointille(p, QPointF(10, 53), QPointF(205, 53), gris);
    const QPointF m(180, 53);
    p.save();
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(m + QPointF(-5, -5), m + QPointF(5, 5));
    p.drawLine(m + QPointF(-5, 5), m + QPointF(5, -5));
    p.restore();
    etiquette(p, m + QPointF(0, -16), "M");
    etiquette(p, QPointF(78, 88), "aimant droit", gris, 11);
}

QUESTION_PICTURE(1120, 215, 220)
{
    // Top view: the solenoid's axis runs west-east, the needle sits at its centre.
    const QRectF sol(20, 70, 175, 110);
    p.save();
    p.setPen(QPen(QColor(170, 110, 40), 1.5));
    p.drawLine(sol.topLeft(), sol.topRight());
    p.drawLine(sol.bottomLeft(), sol.bottomRight());
    for (qreal x = sol.left() + 4; x < sol.right(); x += 9) {
        p.drawLine(QPointF(x, sol.top() - 5), QPointF(x, sol.top() + 5));
        p.drawLine(QPointF(x, sol.bottom() - 5), QPointF(x, sol.bottom() + 5));
    }
    p.restore();
    etiquette(p, QPointF(sol.center().x(), sol.bottom() + 18), "solénoïde (vue de dessus)", gris, 11);
    // North arrow.
    vecteur(p, QPointF(20, 50), QPointF(20, 14), Qt::black, 1.5);
    etiquette(p, QPointF(46, 24), "Nord", Qt::black, 11);
    const QPointF o(80, sol.center().y() + 25);
    const qreal unit = 22;   // pixels per 10^-5 T
    const QPointF bh = o + QPointF(0, -2.0 * unit);
    const QPointF bs = o + QPointF(3.5 * unit, 0);
    const QPointF b = o + QPointF(3.5 * unit, -2.0 * unit);
    pointille(p, bh, b, gris);
    pointille(p, bs, b, gris);
    // The needle along the resulting field, north end in red.
    const QPointF dir = (b - o) / std::hypot(b.x() - o.x(), b.y() - o.y());
    const QPointF nrm(-dir.y(), dir.x());
    QPolygonF north, south;
    north << o + nrm * 4 << o + dir * 34 << o - nrm * 4;
    south << o + nrm * 4 << o - dir * 34 << o - nrm * 4;
    p.save();
    p.setPen(QPen(Qt::black, 0.8));
    p.setBrush(QColor(220, 70, 60));
    p.drawPolygon(north);
    p.setBrush(QColor(90, 130, 220));
    p.drawPolygon(south);
    p.restore();
    vecteur(p, o, bh, vert);
    vecteur(p, o, bs, bleu);
    nomVecteur(p, bh + QPointF(-16, 12), "BH", vert, 11);
    nomVecteur(p, bs + QPointF(-2, 14), "Bs", bleu, 11);
    p.save();
    p.setPen(QPen(Qt::black, 1));
    const double ang = std::atan2(-(b.y() - o.y()), b.x() - o.x()) * 180 / pi;   // from east, ccw
    p.drawArc(QRectF(o.x() - 20, o.y() - 20, 40, 40), int(ang * 16), int((90 - ang) * 16));
    p.restore();
    etiquette(p, o + QPointF(30, -30), "alpha", Qt::black, 11);
}

QUESTION_PICTURE(1130, 215, 175)
{
    // Top view of the Laplace rails; B is vertical, upwards (towards the reader).
    const qreal y1 = 50, y2 = 120, xr = 200, xg = 25;
    p.save();
    p.setPen(QPen(gris, 3));
    p.drawLine(QPointF(xg, y1), QPointF(xr, y1));
    p.drawLine(QPointF(xg, y2), QPointF(xr, y2));
    p.restore();
    // Generator between the rails.
    p.drawLine(QPointF(xg, y1), QPointF(xg, 77));
    p.drawLine(QPointF(xg, 93), QPointF(xg, y2));
    p.save();
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(xg - 12, 77), QPointF(xg + 12, 77));
    p.drawLine(QPointF(xg - 6, 93), QPointF(xg + 6, 93));
    p.restore();
    etiquette(p, QPointF(xg + 20, 72), "+", Qt::black, 13);
    etiquette(p, QPointF(xg + 18, 98), "-", Qt::black, 13);
    // The rod.
    const qreal xt = 135;
    p.save();
    p.setPen(QPen(QColor(190, 110, 40), 5));
    p.drawLine(QPointF(xt, y1 - 10), QPointF(xt, y2 + 10));
    p.restore();
    // Current leaves + along the top rail, goes down the rod.
    p.save();
    p.setPen(QPen(rouge, 1.5));
    artgen::fleche(p, QPointF(70, y1 - 9), QPointF(100, y1 - 9), 7);
    artgen::fleche(p, QPointF(xt + 12, 68), QPointF(xt + 12, 102), 7);
    p.restore();
    etiquette(p, QPointF(85, y1 - 20), "I", rouge);
    etiquette(p, QPointF(xt + 20, 85), "I", rouge);
    cote(p, QPointF(xt - 12, y1), QPointF(xt - 12, y2), 5);
    etiquette(p, QPointF(xt - 22, 85), "L");
    for (qreal x = 60; x <= 200; x += 35) {
        versNous(p, QPointF(x, 140), bleu);
        versNous(p, QPointF(x, 25), bleu);
    }
    etiquette(p, QPointF(105, 162), "B vertical, vers le haut (vue de dessus)", bleu, 11);
}

QUESTION_PICTURE(1140, 215, 160)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 6; ++c)
            versArriere(p, QPointF(25 + 33 * c, 22 + 32 * r + (r >= 2 ? 16 : 0)), bleu);
    p.save();
    p.setPen(QPen(QColor(190, 110, 40), 4));
    p.drawLine(QPointF(10, 78), QPointF(205, 78));
    p.restore();
    p.save();
    p.setPen(QPen(rouge, 1.5));
    artgen::fleche(p, QPointF(75, 68), QPointF(130, 68), 8);
    p.restore();
    etiquette(p, QPointF(142, 67), "I", rouge);
    etiquette(p, QPointF(108, 148), "B perpendiculaire au plan, vers l'arrière", bleu, 11);
}
