// Pictures of the Physique questions: gravitation and falls, magnetic field, electrostatic field,
// work and energy, oscillating systems.
#include "artgen.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

// Draws the physics question pictures, one QUESTION_PICTURE body for each, in image pixels with y
// growing downwards, so an upward offset is negative. The helpers in the unnamed namespaces add
// colours, vector names, axes, plates and graduations on top of the artgen functions. Later
// strokes cover earlier ones, so the order of calls within a body matters. The bodies rely on the
// painter's initial pen and empty brush, and bracket pen and brush changes with save and restore;
// a font set outside such a bracket stays until the next setFont.
constexpr double pi = 3.14159265358979323846;

const QColor bleu(30, 80, 190);
const QColor rouge(200, 30, 30);
const QColor vert(20, 130, 50);
const QColor gris(120, 120, 120);

// An arrow drawn in a colour, the painter's pen left as it was.
void vectorArrow(QPainter &p, QPointF a, QPointF b, const QColor &c, qreal width = 2)
{
    // The head takes its fill from the pen's colour, so this one pen colours both shaft and head.
    p.save();
    p.setPen(QPen(c, width));
    artgen::arrow(p, a, b, 9);
    p.restore();
}

// A vector name with the little arrow over it.
void vectorName(QPainter &p, QPointF c, const QString &s, const QColor &col = Qt::black, int px = 12)
{
    artgen::label(p, c, s, px, col);
    p.save();
    p.setPen(QPen(col, 1));
    // The text is measured with the same font that label draws it in, then widened by 1 pixel on
    // each side: a name 20 pixels wide gets an arrow 22 pixels long. A different font here would
    // leave the arrow too short or too long.
    const qreal half = QFontMetricsF(artgen::pictureFont(px)).horizontalAdvance(s) / 2 + 1;
    // The height follows the font size: at 12 pixels the arrow runs 8.64 pixels above the centre
    // of the text.
    artgen::arrow(p, c + QPointF(-half, -px * 0.72), c + QPointF(half, -px * 0.72), 4);
    p.restore();
}

// x and y axes from an origin, with names at their ends.
void axes(QPainter &p, QPointF o, qreal lx, qreal ly, const QString &nx, const QString &ny)
{
    artgen::axisArrows(p, o, lx, ly);
    // This font is not restored, so the painter still has the 12 pixel font when axes returns.
    p.setFont(artgen::pictureFont(12));
    artgen::centredText(p, o + QPointF(lx - 6, 12), nx);
    // The y name is left-aligned in a box beside the arrow tip, so a longer name grows to the
    // right, away from the axis.
    p.drawText(QRectF(o.x() + 6, o.y() - ly - 4, 100, 16), Qt::AlignLeft | Qt::AlignVCenter, ny);
}

// Field pointing out of the page (dot in a circle) or into it (cross).
void outOfThePage(QPainter &p, QPointF c, const QColor &col)
{
    p.save();
    p.setPen(QPen(col, 1.2));
    p.drawEllipse(c, 5, 5);
    // The brush is set only after the outer circle is drawn; set earlier, it would fill the circle
    // and hide the dot.
    p.setBrush(col);
    p.drawEllipse(c, 1.6, 1.6);
    p.restore();
}

void intoThePage(QPainter &p, QPointF c, const QColor &col)
{
    p.save();
    p.setPen(QPen(col, 1.5));
    p.drawLine(c + QPointF(-4, -4), c + QPointF(4, 4));
    p.drawLine(c + QPointF(-4, 4), c + QPointF(4, -4));
    p.restore();
}

// A round body with its name.
void celestialBody(QPainter &p, QPointF c, qreal r, const QColor &fill)
{
    p.save();
    // The highlight sits up and to the left of the centre by a third of the radius. For r = 36
    // that is 12 pixels each way, with a gradient radius of 46.8; points of the disc beyond that
    // radius keep the plain fill colour.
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

QUESTION_PICTURE(1000, 210, 162)
{
    const QPointF terre(55, 75), lune(178, 75);
    celestialBody(p, terre, 36, QColor(60, 120, 200));
    celestialBody(p, lune, 11, QColor(150, 150, 150));
    artgen::label(p, terre + QPointF(0, -50), "Terre");
    artgen::label(p, lune + QPointF(0, -24), "Lune");
    p.save();
    p.setBrush(Qt::black);
    p.drawEllipse(terre, 2, 2);
    p.drawEllipse(lune, 2, 2);
    p.restore();
    // The two forces: equal, opposite, along the line of the centres.
    vectorArrow(p, lune, lune - QPointF(48, 0), rouge);
    // Both arrows are 48 pixels long to show equal forces. This one starts at the Earth's centre
    // and ends at x = 103, clear of the disc, whose edge is at x = 91.
    vectorArrow(p, terre, terre + QPointF(48, 0), rouge);
    p.setFont(artgen::pictureFont(11));
    vectorName(p, lune + QPointF(-24, 17), "F T/L", rouge, 11);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    // Most of the next name falls on the blue disc, so a nearly opaque white panel goes under it
    // first. It has to come after the disc and before the name.
    p.drawRoundedRect(QRectF(terre.x() + 6, terre.y() + 4, 38, 20), 4, 4);
    p.restore();
    vectorName(p, terre + QPointF(25, 17), "F L/T", rouge, 11);
    artgen::dimensionArrow(p, QPointF(terre.x(), 132), QPointF(lune.x(), 132));
    p.save();
    p.setPen(QPen(gris, 1, Qt::DotLine));
    // The dotted lines start at the edge of each body (radius 36, then 11) and end 6 pixels below
    // the dimension arrow at y = 132, tying d to the two centres.
    p.drawLine(terre + QPointF(0, 36), QPointF(terre.x(), 138));
    p.drawLine(lune + QPointF(0, 11), QPointF(lune.x(), 138));
    p.restore();
    artgen::label(p, QPointF((terre.x() + lune.x()) / 2 + 30, 122), "d");
    // d is about 60 Earth radii: the drawing cannot keep the proportions.
    artgen::label(p, QPointF(105, 152), "(échelle non respectée)", 10, gris);
}

QUESTION_PICTURE(1020, 210, 222)
{
    const QPointF o(100, 116);
    // To scale: rO / rT = (6 380 + 800) / 6 380 = 1,125.
    const qreal rT = 80, rO = 90;
    p.save();
    p.setPen(QPen(gris, 1, Qt::DashLine));
    p.drawEllipse(o, rO, rO);
    p.restore();
    celestialBody(p, o, rT, QColor(60, 120, 200));
    artgen::label(p, o + QPointF(0, 22), "Terre", 12, Qt::white);
    p.save();
    p.setBrush(Qt::black);
    p.drawEllipse(o, 2, 2);
    p.restore();
    artgen::label(p, o + QPointF(-8, 8), "O", 11, Qt::white);
    // Satellite at 45 degrees, with its speed (tangent) and the attraction (towards O).
    const double a = -pi / 4;
    // With y downwards, the angle -pi/4 is up and to the right: the satellite lands near (163.6,
    // 52.4).
    const QPointF s = o + QPointF(rO * std::cos(a), rO * std::sin(a));
    // Unit vector from O outwards through the satellite; the attraction is drawn along its
    // opposite.
    const QPointF u(std::cos(a), std::sin(a));
    // Unit tangent, at a right angle to u. It points down and to the right here, which is
    // clockwise on screen, hence the minus sign where the speed is drawn.
    const QPointF t(-std::sin(a), std::cos(a));
    // Radius R and altitude h along a radius pointing up-left.
    const double b = -3 * pi / 4;
    const QPointF ub(std::cos(b), std::sin(b));
    p.save();
    p.setPen(QPen(Qt::white, 1));
    artgen::arrow(p, o, o + ub * rT, 5);
    p.restore();
    artgen::label(p, o + ub * (rT * 0.55) + QPointF(8, -6), "R", 11, Qt::white);
    // The altitude is only 10 pixels long (90 - 80), so the heads are cut to 4 pixels to fit at
    // both ends without overlapping.
    artgen::dimensionArrow(p, o + ub * rT, o + ub * rO, 4);
    artgen::label(p, o + ub * (rO + 10), "h", 12);
    vectorArrow(p, s, s - t * 46, vert);       // motion counter-clockwise on screen
    vectorArrow(p, s, s - u * 28, rouge);
    p.save();
    p.setBrush(QColor(230, 180, 40));
    // The satellite is drawn after the two arrows so that it covers their common starting point.
    p.drawRect(QRectF(s.x() - 5, s.y() - 5, 10, 10));
    p.restore();
    artgen::label(p, s + QPointF(14, 6), "S");
    vectorName(p, s - t * 46 + QPointF(-12, 2), "v", vert);
    vectorName(p, s - u * 28 + QPointF(12, 12), "F", rouge, 12);
    artgen::label(p, QPointF(180, 212), "orbite", 11, gris);
}

QUESTION_PICTURE(1060, 215, 170)
{
    const QPointF o(22, 140);
    axes(p, o, 185, 125, "x", "y");
    artgen::label(p, o + QPointF(-9, 10), "O");
    // y = x.tan(a) - g x^2 / (2 v0^2 cos^2 a), drawn at a scale that fits.
    const double alpha = 30 * pi / 180;
    const double range = 165;               // pixels between O and the landing point
    // Choosing k this way makes the height zero at x = range, so neither g nor v0 has to be given
    // a value. The slope at O remains tan(alpha), which keeps the curve tangent to the speed
    // vector drawn there.
    const double k = std::tan(alpha) / range;
    QPainterPath path;
    path.moveTo(o);
    for (int i = 1; i <= 60; ++i) {
        const double x = range * i / 60.0;
        // The height is negated because y grows downwards. Sixty steps of 2.75 pixels look like a
        // smooth curve.
        path.lineTo(o + QPointF(x, -(x * std::tan(alpha) - k * x * x)));
    }
    p.save();
    p.setPen(QPen(bleu, 1.5, Qt::DashLine));
    p.drawPath(path);
    p.restore();
    // The top of the parabola is halfway along the range: x = 82.5 gives a height of about 47.6 -
    // 23.8 = 23.8 pixels.
    const double xs = range / 2, ys = xs * std::tan(alpha) - k * xs * xs;
    const QPointF s = o + QPointF(xs, -ys);
    p.save();
    p.setBrush(Qt::black);
    p.drawEllipse(s, 2.5, 2.5);
    p.restore();
    artgen::label(p, s + QPointF(0, -12), "S");
    artgen::dashedLine(p, s, QPointF(s.x(), o.y()));
    artgen::dimensionArrow(p, QPointF(s.x() + 12, s.y()), QPointF(s.x() + 12, o.y()), 5);
    artgen::label(p, QPointF(s.x() + 22, (s.y() + o.y()) / 2), "h");
    // This line through S also reaches past the h arrow, 12 pixels to the right, and so marks the
    // level where that arrow starts.
    artgen::dashedLine(p, QPointF(s.x() - 30, s.y()), QPointF(s.x() + 22, s.y()), gris);
    const QPointF v0 = o + QPointF(std::cos(alpha), -std::sin(alpha)) * 62;
    vectorArrow(p, o, v0, rouge);
    vectorName(p, v0 + QPointF(-6, -12), "v0", rouge);
    p.save();
    p.setPen(QPen(Qt::black, 1));
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from the right. The 30 is
    // written out separately from alpha above, so the two must be changed together.
    p.drawArc(QRectF(o.x() - 34, o.y() - 34, 68, 68), 0, 30 * 16);
    p.restore();
    artgen::label(p, o + QPointF(52, -9), "alpha", 11);
}

QUESTION_PICTURE(1090, 215, 170)
{
    const QPointF o(30, 145);
    axes(p, o, 175, 130, "t", "v");
    artgen::label(p, o + QPointF(-10, 10), "O");
    // Both values are in pixels: the height of the limit speed and the time constant of the curve.
    const double vl = 95, tau = 32;
    QPainterPath path;
    path.moveTo(o);
    for (int i = 1; i <= 80; ++i) {
        const double t = 165.0 * i / 80;
        // The hyperbolic tangent is the speed of a fall from rest with drag proportional to the
        // square of the speed. At t = 32 it reaches 0.76 of the limit, about 72 pixels; at t = 165
        // it cannot be told apart from the dashed line.
        path.lineTo(o + QPointF(t, -vl * std::tanh(t / tau)));
    }
    // The limit is drawn before the curve, so the blue stroke stays on top where the two merge.
    artgen::dashedLine(p, o + QPointF(0, -vl), o + QPointF(168, -vl), rouge);
    p.save();
    p.setPen(QPen(bleu, 2));
    p.drawPath(path);
    p.restore();
    p.save();
    p.setPen(rouge);
    p.setFont(artgen::pictureFont(11));
    p.drawText(QRectF(o.x() + 90, o.y() - vl - 18, 80, 14), Qt::AlignLeft, "v limite");
    p.restore();
    artgen::label(p, o + QPointF(-15, -vl), "vl", 11, rouge);
}

// ---------------------------------------------------------------------------------------------
// Magnetic field (1100)

QUESTION_PICTURE(1100, 215, 150)
{
    // Turns seen from the side. The current enters by the right-hand lead, so the front
    // strands (solid) carry it downwards and the field inside points to the right.
    const qreal x0 = 40, x1 = 176, yc = 72, r = 30;
    const int turns = 9;
    // Each turn takes 136 / 9, about 15.1 pixels: one half for the strand behind and the other for
    // the strand in front.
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
        // A front strand starts where the back strand of the same turn ended and stops where the
        // next turn begins. The last one ends at x1 on the top edge, exactly where the right-hand
        // lead is attached, so the wire is continuous.
        p.drawLine(QPointF(x, yc + r), QPointF(x + step / 2, yc - r));   // front strands
    }
    p.drawLine(QPointF(x0, yc - r), QPointF(x0 - 18, yc - r));
    // Each lead runs outwards from the top of the coil and then turns up by 14 pixels.
    p.drawLine(QPointF(x0 - 18, yc - r), QPointF(x0 - 18, yc - r - 14));
    p.drawLine(QPointF(x1, yc - r), QPointF(x1 + 16, yc - r));
    p.drawLine(QPointF(x1 + 16, yc - r), QPointF(x1 + 16, yc - r - 14));
    p.restore();
    // The current comes in by the right-hand lead.
    p.save();
    p.setPen(QPen(rouge, 1.5));
    artgen::arrow(p, QPointF(x1 + 26, yc - r - 24), QPointF(x1 + 26, yc - r - 4), 7);
    p.restore();
    artgen::label(p, QPointF(x1 + 34, yc - r - 14), "I", 12, rouge);
    vectorArrow(p, QPointF(x0 + 10, yc), QPointF(x1 - 10, yc), bleu, 2);
    // Clears the strands behind the name B. The patch covers y = 48 to 67 and so stops short of
    // the field arrow at y = 72; it must be painted after the coil and before the name.
    p.fillRect(QRectF((x0 + x1) / 2 - 8, yc - 24, 16, 19), Qt::white);
    vectorName(p, QPointF((x0 + x1) / 2, yc - 12), "B", bleu);
    artgen::dimensionArrow(p, QPointF(x0, yc + r + 16), QPointF(x1, yc + r + 16));
    artgen::label(p, QPointF((x0 + x1) / 2, yc + r + 28), "L = 40 cm ; N = 500 spires", 11);
}

QUESTION_PICTURE(1110, 215, 110)
{
    // The two halves share the edge x = 78 and have their middle at y = 53, the height used for
    // the axis and for M.
    const QRectF s(18, 38, 60, 30), n(78, 38, 60, 30);
    p.save();
    p.setBrush(QColor(90, 130, 220));
    p.drawRect(s);
    p.setBrush(QColor(220, 70, 60));
    p.drawRect(n);
    p.restore();
    artgen::label(p, s.center(), "S", 16, Qt::white, true);
    artgen::label(p, n.center(), "N", 16, Qt::white, true);
    // The axis is drawn after the magnet, so it runs visibly across both poles and on to M.
    artgen::dashedLine(p, QPointF(10, 53), QPointF(205, 53), gris);
    const QPointF m(180, 53);
    p.save();
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(m + QPointF(-5, -5), m + QPointF(5, 5));
    p.drawLine(m + QPointF(-5, 5), m + QPointF(5, -5));
    p.restore();
    artgen::label(p, m + QPointF(0, -16), "M");
    artgen::label(p, QPointF(78, 88), "aimant droit", 11, gris);
}

QUESTION_PICTURE(1120, 215, 220)
{
    // Top view: the solenoid's axis runs west-east, the needle sits at its centre.
    const QRectF sol(20, 70, 175, 110);
    p.save();
    p.setPen(QPen(QColor(170, 110, 40), 1.5));
    p.drawLine(sol.topLeft(), sol.topRight());
    p.drawLine(sol.bottomLeft(), sol.bottomRight());
    // Strokes for the turns on both edges, from x = 24 to 186. The strict comparison leaves out x
    // = 195, which would fall on the right-hand corner.
    for (qreal x = sol.left() + 4; x < sol.right(); x += 9) {
        p.drawLine(QPointF(x, sol.top() - 5), QPointF(x, sol.top() + 5));
        p.drawLine(QPointF(x, sol.bottom() - 5), QPointF(x, sol.bottom() + 5));
    }
    p.restore();
    artgen::label(p, QPointF(sol.center().x(), sol.bottom() + 18), "solénoïde (vue de dessus)", 11, gris);
    // North arrow.
    vectorArrow(p, QPointF(20, 50), QPointF(20, 14), Qt::black, 1.5);
    artgen::label(p, QPointF(46, 24), "Nord", 11);
    // The point is moved left of and below the middle of the coil so that the vectors, up to 77
    // pixels long, and their names fit inside.
    const QPointF o(80, sol.center().y() + 25);
    const qreal unit = 22;   // pixels per 10^-5 T
    // North is up, so the component along it is subtracted from y: 2.0 units give 44 pixels. The
    // other component, 3.5 units to the east, gives 77 pixels.
    const QPointF bh = o + QPointF(0, -2.0 * unit);
    const QPointF bs = o + QPointF(3.5 * unit, 0);
    // The sum of the two vectors; the dashed lines close the rectangle at this corner.
    const QPointF b = o + QPointF(3.5 * unit, -2.0 * unit);
    artgen::dashedLine(p, bh, b, gris);
    artgen::dashedLine(p, bs, b, gris);
    // The needle along the resulting field, north end in red.
    const QPointF dir = (b - o) / std::hypot(b.x() - o.x(), b.y() - o.y());
    const QPointF nrm(-dir.y(), dir.x());
    QPolygonF north, south;
    // Each half is a triangle 34 pixels long on a common base 8 pixels wide across o, so the two
    // colours meet exactly at the pivot.
    north << o + nrm * 4 << o + dir * 34 << o - nrm * 4;
    south << o + nrm * 4 << o - dir * 34 << o - nrm * 4;
    p.save();
    p.setPen(QPen(Qt::black, 0.8));
    p.setBrush(QColor(220, 70, 60));
    p.drawPolygon(north);
    p.setBrush(QColor(90, 130, 220));
    p.drawPolygon(south);
    p.restore();
    // The component arrows come after the needle so that it does not hide their starting points.
    vectorArrow(p, o, bh, vert);
    vectorArrow(p, o, bs, bleu);
    vectorName(p, bh + QPointF(-16, 12), "BH", vert, 11);
    vectorName(p, bs + QPointF(-2, 14), "Bs", bleu, 11);
    p.save();
    p.setPen(QPen(Qt::black, 1));
    // The y difference is negated to turn screen coordinates into the usual counter-clockwise
    // angle: atan2(44, 77) is about 29.7 degrees.
    const double ang = std::atan2(-(b.y() - o.y()), b.x() - o.x()) * 180 / pi;   // from east, ccw
    // The arc starts at the resulting field and sweeps the remaining 60.3 degrees up to north, so
    // alpha is measured between the horizontal component and the needle. In sixteenths of a
    // degree, the start is 475 and the span 964.
    p.drawArc(QRectF(o.x() - 20, o.y() - 20, 40, 40), int(ang * 16), int((90 - ang) * 16));
    p.restore();
    artgen::label(p, o + QPointF(30, -30), "alpha", 11);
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
    // In the usual symbol the longer stroke is the positive pole, so the + has to stay on this
    // upper plate, which is wired to the top rail.
    p.drawLine(QPointF(xg - 12, 77), QPointF(xg + 12, 77));
    p.drawLine(QPointF(xg - 6, 93), QPointF(xg + 6, 93));
    p.restore();
    artgen::label(p, QPointF(xg + 20, 72), "+", 13);
    artgen::label(p, QPointF(xg + 18, 98), "-", 13);
    // The rod.
    const qreal xt = 135;
    p.save();
    p.setPen(QPen(QColor(190, 110, 40), 5));
    // The rod extends 10 pixels past each rail to show that it rests on them.
    p.drawLine(QPointF(xt, y1 - 10), QPointF(xt, y2 + 10));
    p.restore();
    // Current leaves + along the top rail, goes down the rod.
    p.save();
    p.setPen(QPen(rouge, 1.5));
    artgen::arrow(p, QPointF(70, y1 - 9), QPointF(100, y1 - 9), 7);
    // The current's direction follows from the polarity: out of the + pole, right along the top
    // rail, then down the rod. Swapping the poles would mean reversing both arrows.
    artgen::arrow(p, QPointF(xt + 12, 68), QPointF(xt + 12, 102), 7);
    p.restore();
    artgen::label(p, QPointF(85, y1 - 20), "I", 12, rouge);
    artgen::label(p, QPointF(xt + 20, 85), "I", 12, rouge);
    artgen::dimensionArrow(p, QPointF(xt - 12, y1), QPointF(xt - 12, y2), 5);
    artgen::label(p, QPointF(xt - 22, 85), "L");
    // Five field symbols in each row, at x = 60 to 200. The rows stay outside the rails, clear of
    // the rod, which ends at y = 40 and y = 130.
    for (qreal x = 60; x <= 200; x += 35) {
        outOfThePage(p, QPointF(x, 140), bleu);
        outOfThePage(p, QPointF(x, 25), bleu);
    }
    artgen::label(p, QPointF(105, 162), "B vertical, vers le haut (vue de dessus)", 11, bleu);
}

QUESTION_PICTURE(1140, 215, 160)
{
    // The two lower rows are shifted by 16 pixels to leave room for the wire: the rows fall at y =
    // 22, 54, 102 and 134, and the wire at y = 78 is midway between the middle two. Without the
    // shift, the third row would be only 8 pixels from it.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 6; ++c)
            intoThePage(p, QPointF(25 + 33 * c, 22 + 32 * r + (r >= 2 ? 16 : 0)), bleu);
    p.save();
    p.setPen(QPen(QColor(190, 110, 40), 4));
    p.drawLine(QPointF(10, 78), QPointF(205, 78));
    p.restore();
    p.save();
    p.setPen(QPen(rouge, 1.5));
    artgen::arrow(p, QPointF(75, 68), QPointF(130, 68), 8);
    p.restore();
    artgen::label(p, QPointF(142, 67), "I", 12, rouge);
    artgen::label(p, QPointF(108, 148), "B perpendiculaire au plan, vers l'arrière", 11, bleu);
}

// ---------------------------------------------------------------------------------------------
// Electrostatic field (1200)

namespace {

// A charged plate seen edge-on, with its sign repeated along it.
void plate(QPainter &p, qreal x0, qreal x1, qreal y, bool positive, qreal signOffset)
{
    p.save();
    // The flat cap makes the plate end exactly at x0 and x1; Qt's default square cap would add 2.5
    // pixels at each end and spoil the dimension drawn against it.
    p.setPen(QPen(QColor(90, 90, 90), 5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(x0, y), QPointF(x1, y));
    p.restore();
    const QColor c = positive ? rouge : bleu;
    // A sign every 18 pixels, stopping before the plate's end: from 25 to 165 this gives seven, at
    // x = 35 to 143. A negative signOffset puts them above the plate.
    for (qreal x = x0 + 10; x < x1 - 4; x += 18)
        artgen::label(p, QPointF(x, y + signOffset), positive ? "+" : "-", 13, c, true);
}

} // namespace

QUESTION_PICTURE(1210, 215, 170)
{
    const qreal x0 = 25, x1 = 165, ya = 40, yb = 125;
    plate(p, x0, x1, ya, true, -12);
    plate(p, x0, x1, yb, false, 13);
    artgen::label(p, QPointF(x1 + 14, ya), "A");
    artgen::label(p, QPointF(x1 + 14, yb), "B");
    // Five parallel arrows with equal spacing and length, as for a uniform field. They run from
    // the positive plate to the negative one and stop 6 pixels short of each.
    for (qreal x = x0 + 16; x < x1 - 6; x += 28)
        vectorArrow(p, QPointF(x, ya + 6), QPointF(x, yb - 6), vert, 1.3);
    // Interrupts the second arrow, at x = 69, to make room for the name E. It must follow the
    // arrows and precede the name.
    p.fillRect(QRectF(x0 + 33, 73, 22, 20), Qt::white);
    vectorName(p, QPointF(x0 + 44, 86), "E", vert);
    artgen::dimensionArrow(p, QPointF(x1 + 30, ya), QPointF(x1 + 30, yb));
    artgen::label(p, QPointF(x1 + 40, (ya + yb) / 2), "d");
    artgen::label(p, QPointF(100, 156), "UAB = 500 V ; d = 2,0 cm", 12);
}

QUESTION_PICTURE(1220, 215, 170)
{
    const qreal x0 = 35, x1 = 175, ya = 40, yb = 125;
    plate(p, x0, x1, ya, true, -12);
    plate(p, x0, x1, yb, false, 13);
    artgen::label(p, QPointF(x1 + 18, ya), "A");
    artgen::label(p, QPointF(x1 + 18, yb), "B");
    // Generator joining the plates on the left.
    p.drawLine(QPointF(x0, ya), QPointF(14, ya));
    // The wire is broken between y = 74 and y = 90, where the two strokes of the generator go.
    p.drawLine(QPointF(14, ya), QPointF(14, 74));
    p.drawLine(QPointF(14, 90), QPointF(14, yb));
    p.drawLine(QPointF(14, yb), QPointF(x0, yb));
    p.save();
    p.setPen(QPen(Qt::black, 2));
    // The long stroke, the positive pole, is on the side wired to plate A, in agreement with the +
    // signs and the caption.
    p.drawLine(QPointF(4, 74), QPointF(24, 74));
    p.drawLine(QPointF(9, 90), QPointF(19, 90));
    p.restore();
    const QPointF e(105, 82);
    p.save();
    p.setBrush(QColor(120, 170, 240));
    p.setPen(QPen(bleu, 1.2));
    p.drawEllipse(e, 8, 8);
    p.restore();
    artgen::label(p, e + QPointF(0, -1), "-", 13, Qt::black, true);
    artgen::label(p, e + QPointF(34, 0), "électron", 11);
    artgen::label(p, QPointF(105, 156), "A relié au pôle +, B au pôle -", 11);
}

QUESTION_PICTURE(1260, 215, 110)
{
    // O is the exact middle: (30 + 185) / 2 = 107.5. It is written as a number, so it has to
    // follow any change to A or B.
    const QPointF a(30, 55), b(185, 55), o(107.5, 55);
    artgen::dashedLine(p, a, b, gris);
    // Both charges are drawn by the same code, so they cannot differ in size, colour or sign.
    for (const QPointF &c : {a, b}) {
        p.save();
        p.setBrush(QColor(240, 150, 140));
        p.setPen(QPen(rouge, 1.2));
        p.drawEllipse(c, 9, 9);
        p.restore();
        artgen::label(p, c + QPointF(0, -1), "+", 13, Qt::black, true);
        artgen::label(p, c + QPointF(0, -22), "+q", 12, rouge);
    }
    artgen::label(p, a + QPointF(0, 24), "A");
    artgen::label(p, b + QPointF(0, 24), "B");
    p.save();
    p.setBrush(Qt::black);
    p.drawEllipse(o, 2.5, 2.5);
    p.restore();
    artgen::label(p, o + QPointF(0, 16), "O");
    // Equal halves.
    p.save();
    p.setPen(QPen(Qt::black, 1.2));
    // The same double stroke at the middle of each half, at x = 68.75 and 146.25, is the usual
    // mark for equal lengths.
    for (qreal x : {(a.x() + o.x()) / 2, (o.x() + b.x()) / 2}) {
        p.drawLine(QPointF(x - 2, 50), QPointF(x - 2, 60));
        p.drawLine(QPointF(x + 2, 50), QPointF(x + 2, 60));
    }
    p.restore();
    artgen::label(p, QPointF(107, 96), "OA = OB", 11);
}

QUESTION_PICTURE(1270, 215, 162)
{
    // To scale: l / d = 6,0 / 2,0 and a deviation of 3,8 mm at the exit.
    const qreal x0 = 55, x1 = 160, yt = 58, yb = 93, yc = 75.5;
    // The 35 pixel gap stands for 20 mm, so 3.8 mm becomes 6.65 pixels.
    const qreal dev = (yb - yt) * 3.8 / 20.0;
    plate(p, x0, x1, yt, true, -12);
    plate(p, x0, x1, yb, false, 13);
    artgen::dashedLine(p, QPointF(8, yc), QPointF(200, yc), gris);
    // Screen of the tube.
    p.save();
    p.setPen(QPen(vert, 3));
    p.drawLine(QPointF(200, 20), QPointF(200, 130));
    p.restore();
    artgen::label(p, QPointF(194, 142), "écran", 11, vert);
    const QPointF o(x0, yc);
    p.save();
    p.setBrush(QColor(120, 170, 240));
    p.setPen(QPen(bleu, 1.2));
    p.drawEllipse(QPointF(22, yc), 5, 5);
    p.restore();
    vectorArrow(p, QPointF(28, yc), QPointF(52, yc), rouge, 1.8);
    vectorName(p, QPointF(38, yc - 12), "v0", rouge, 11);
    artgen::label(p, QPointF(22, yc + 15), "e-", 11, bleu);
    p.save();
    p.setBrush(Qt::black);
    p.drawEllipse(o, 2, 2);
    p.restore();
    artgen::label(p, o + QPointF(-7, 11), "O", 11);
    // The field points down, from + to -. The electron's charge is negative, so its path bends the
    // other way, upwards.
    vectorArrow(p, QPointF(140, yt + 3), QPointF(140, yb - 3), vert, 1.5);
    p.fillRect(QRectF(119, 77, 14, 12), Qt::white);
    vectorName(p, QPointF(126, 85), "E", vert, 11);
    // Trajectory bending towards the + plate, then straight to the screen.
    QPainterPath path(o);
    // A quadratic curve is an arc of parabola. With its control point on the axis, halfway along
    // the plates, it leaves O horizontally and reaches the exit with a slope of 2 * dev / l.
    path.quadTo(QPointF((x0 + x1) / 2, yc), QPointF(x1, yc - dev));
    // Continues along the exit slope for the 40 pixels between the plates and the screen, so there
    // is no kink: 2 * 6.65 * 40 / 105 adds about 5.1 pixels, and the impact is about 11.7 pixels
    // above the axis. The 40 is 200 - x1 and depends on both.
    path.lineTo(QPointF(200, yc - dev - 2 * dev * 40 / (x1 - x0)));
    p.save();
    p.setPen(QPen(bleu, 1.3, Qt::DashLine));
    p.drawPath(path);
    p.restore();
    artgen::dimensionArrow(p, QPointF(x0, yb + 24), QPointF(x1, yb + 24));
    artgen::label(p, QPointF((x0 + x1) / 2, yb + 34), "l", 11);
    artgen::dimensionArrow(p, QPointF(x1 + 14, yt), QPointF(x1 + 14, yb));
    artgen::label(p, QPointF(x1 + 22, yc + 16), "d", 11);
    artgen::label(p, QPointF(107, 151), "plaques Y (déviation verticale)", 11);
}

// ---------------------------------------------------------------------------------------------
// Work, energy, power (1300)

QUESTION_PICTURE(1310, 215, 150)
{
    const qreal ground = 110;
    p.drawLine(QPointF(5, ground), QPointF(210, ground));
    p.save();
    p.setPen(QPen(gris, 1));
    // Slanted strokes below the line show solid ground; the first goes from (8, 111) to (1, 118).
    for (qreal x = 8; x < 210; x += 10)
        p.drawLine(QPointF(x, ground + 1), QPointF(x - 7, ground + 8));
    p.restore();
    // The sled: a seat on two runners turned up at the front.
    p.save();
    p.setBrush(QColor(200, 140, 70));
    p.setPen(QPen(QColor(120, 70, 20), 1.2));
    p.drawRect(QRectF(30, 84, 62, 12));
    p.restore();
    QPainterPath runner;
    runner.moveTo(26, ground - 3);
    runner.lineTo(96, ground - 3);
    // The curve turns the front of the runner up to y = 96, level with the bottom of the seat.
    runner.quadTo(106, ground - 3, 104, ground - 14);
    p.save();
    p.setPen(QPen(QColor(60, 60, 60), 2.5));
    // The runner is an open path and drawPath would fill it with the current brush, so the seat's
    // brush must have been restored before this point.
    p.drawPath(runner);
    p.drawLine(QPointF(40, 96), QPointF(40, ground - 3));
    p.drawLine(QPointF(82, 96), QPointF(82, ground - 3));
    p.restore();
    // The rope at 30 degrees and the force along it.
    const double alpha = 30 * pi / 180;
    const QPointF g(100, 90);
    const QPointF dir(std::cos(alpha), -std::sin(alpha));
    p.save();
    p.setPen(QPen(QColor(150, 110, 60), 1.2));
    // The rope is 112 pixels long and the force 70 in the same direction, so the rope still shows
    // beyond the arrow head.
    p.drawLine(g, g + dir * 112);
    p.restore();
    vectorArrow(p, g, g + dir * 70, rouge, 2.2);
    vectorName(p, g + dir * 70 + QPointF(-4, -14), "F", rouge);
    artgen::dashedLine(p, g, g + QPointF(80, 0), gris);
    p.save();
    p.setPen(QPen(Qt::black, 1));
    // The angle is repeated here as 30 sixteenth-based degrees and must match alpha above.
    p.drawArc(QRectF(g.x() - 40, g.y() - 40, 80, 80), 0, 30 * 16);
    p.restore();
    artgen::label(p, g + QPointF(60, -9), "alpha", 11);
    // Direction of motion.
    vectorArrow(p, QPointF(40, 132), QPointF(120, 132), Qt::black, 1.2);
    artgen::label(p, QPointF(165, 132), "déplacement", 11);
}

QUESTION_PICTURE(1350, 215, 200)
{
    const QPointF pivot(140, 22);
    const qreal len = 125;
    const double theta = 60 * pi / 180;
    p.save();
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(110, pivot.y()), QPointF(170, pivot.y()));
    p.restore();
    p.save();
    p.setPen(QPen(gris, 1));
    // The strokes go up from the line, so it reads as a ceiling that holds the pivot.
    for (qreal x = 112; x < 170; x += 8)
        p.drawLine(QPointF(x, pivot.y()), QPointF(x + 6, pivot.y() - 6));
    p.restore();
    const QPointF bas = pivot + QPointF(0, len);
    // theta is measured from the downward vertical, which is why the sine goes with x and the
    // cosine with y. At 60 degrees the ball is near (31.7, 84.5), half a length below the pivot.
    const QPointF haut = pivot + QPointF(-len * std::sin(theta), len * std::cos(theta));
    artgen::dashedLine(p, pivot, bas + QPointF(0, 14), gris);
    // Path of the ball.
    p.save();
    p.setPen(QPen(bleu, 1, Qt::DotLine));
    const QRectF circle(pivot.x() - len, pivot.y() - len, 2 * len, 2 * len);
    // In Qt -90 degrees is the lowest point of the circle and a negative span turns clockwise, so
    // this arc climbs to the left and ends at the released ball. The 60 must match theta.
    p.drawArc(circle, int(-90 * 16), int(-60 * 16));
    // The positive span continues the path 25 degrees to the right, past the equilibrium position.
    p.drawArc(circle, int(-90 * 16), int(25 * 16));
    p.restore();
    p.drawLine(pivot, haut);
    p.save();
    p.setPen(QPen(gris, 1, Qt::DashLine));
    p.drawLine(pivot, bas);
    p.restore();
    for (const QPointF &c : {haut, bas}) {
        p.save();
        // The ball is strong orange at its start and pale at the equilibrium position, which it
        // only passes through. Both are drawn after the thread and cover its ends.
        p.setBrush(c == haut ? QColor(230, 120, 40) : QColor(240, 200, 170));
        p.setPen(QPen(QColor(150, 70, 20), 1));
        p.drawEllipse(c, 8, 8);
        p.restore();
    }
    p.save();
    p.setPen(QPen(Qt::black, 1));
    // Uses the same angles as the ball's path on a radius of 32 pixels, so it spans exactly from
    // the vertical to the thread.
    p.drawArc(QRectF(pivot.x() - 32, pivot.y() - 32, 64, 64), -90 * 16, -60 * 16);
    p.restore();
    artgen::label(p, pivot + QPointF(-22, 48), "thêta", 11);
    artgen::label(p, (pivot + haut) / 2 + QPointF(-10, -10), "L");
    artgen::label(p, haut + QPointF(-2, -17), "départ", 11);
    artgen::label(p, bas + QPointF(0, 28), "position d'équilibre", 11);
}

QUESTION_PICTURE(1380, 215, 180)
{
    const QPointF a(28, 30), b(185, 140);
    p.drawLine(QPointF(5, 158), QPointF(210, 158));
    p.save();
    p.setPen(QPen(gris, 1));
    for (qreal x = 8; x < 210; x += 10)
        p.drawLine(QPointF(x, 159), QPointF(x - 7, 166));
    p.restore();
    p.save();
    p.setPen(QPen(bleu, 2));
    p.drawLine(a, b);
    p.setPen(QPen(rouge, 2));
    QPainterPath c;
    c.moveTo(a);
    // The first control point is straight below A, so path 2 starts vertically. It dips to about y
    // = 144, slightly below B, and then rises to it, staying above the ground at y = 158.
    c.cubicTo(QPointF(28, 150), QPointF(90, 150), b);
    p.drawPath(c);
    p.restore();
    artgen::label(p, QPointF(118, 70), "1", 13, bleu, true);
    artgen::label(p, QPointF(56, 128), "2", 13, rouge, true);
    // The points are drawn last, over the ends of both paths.
    for (const QPointF &pt : {a, b}) {
        p.save();
        p.setBrush(Qt::black);
        p.drawEllipse(pt, 3, 3);
        p.restore();
    }
    artgen::label(p, a + QPointF(-14, -6), "A");
    artgen::label(p, b + QPointF(10, -12), "B");
    artgen::dashedLine(p, a, QPointF(205, a.y()), gris);
    // The height is measured between the levels of A and B, from y = 30 to 140, and is therefore
    // the same for both paths.
    artgen::dimensionArrow(p, QPointF(200, a.y()), QPointF(200, b.y()), 5);
    artgen::label(p, QPointF(192, 85), "h");
}

// ---------------------------------------------------------------------------------------------
// Oscillating systems (1400)

namespace {

// Graduation marks and their values under a time axis, with light vertical guides.
void xTicks(QPainter &p, QPointF o, qreal pxPerUnit, const QStringList &labels, qreal guideTop,
                  qreal labelY)
{
    // The font stays at 11 pixels after the call, so callers set their own before writing more
    // text.
    p.setFont(artgen::pictureFont(11));
    for (int i = 0; i < labels.size(); ++i) {
        // The first label belongs to one unit, not to the origin; callers write the 0 themselves.
        const qreal x = o.x() + (i + 1) * pxPerUnit;
        // The guide ends 8 pixels above the labels or at the axis, whichever is lower. With the
        // axis at y = 85 and labels at 157, it runs down to 149 and so also crosses the negative
        // half of the graph.
        artgen::dashedLine(p, QPointF(x, guideTop), QPointF(x, std::max(o.y(), labelY - 8)), QColor(190, 190, 190));
        p.drawLine(QPointF(x, o.y() - 3), QPointF(x, o.y() + 3));
        artgen::centredText(p, QPointF(x, labelY), labels[i]);
    }
}

} // namespace

QUESTION_PICTURE(1400, 215, 170)
{
    // x = Xm.cos(2.pi.t / T) with T = 0,50 s: three periods in 1,5 s.
    const QPointF o(25, 85);
    const qreal pxPerSecond = 110, amp = 52, period = 0.5;
    p.save();
    p.setPen(QPen(Qt::black, 1.2));
    // The vertical axis extends below the origin because x takes negative values; axisArrows only
    // draws away from the origin, so the two axes are drawn separately.
    artgen::arrow(p, QPointF(o.x(), o.y() + 66), QPointF(o.x(), o.y() - 72), 7);
    artgen::arrow(p, o, o + QPointF(185, 0), 7);
    p.restore();
    // One graduation is half a second, or 55 pixels, which is exactly one period: each guide meets
    // the curve at a maximum. The labels are 72 pixels below the axis, clear of the troughs at 52.
    xTicks(p, o, pxPerSecond * 0.5, {"0,5", "1,0", "1,5"}, o.y() - 62, o.y() + 72);
    p.setFont(artgen::pictureFont(12));
    artgen::centredText(p, QPointF(198, o.y() + 13), "t (s)");
    artgen::centredText(p, QPointF(o.x() + 12, 10), "x");
    artgen::centredText(p, QPointF(o.x() - 10, o.y() + 10), "0");
    QPainterPath path;
    for (int i = 0; i <= 200; ++i) {
        const double t = 1.5 * i / 200;
        // Time starts at a maximum, since the cosine of 0 is 1; the minus sign puts positive
        // values above the axis. The 200 steps are 0.825 pixels each.
        const QPointF pt = o + QPointF(t * pxPerSecond, -amp * std::cos(2 * pi * t / period));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    p.save();
    p.setPen(QPen(bleu, 1.8));
    p.drawPath(path);
    p.restore();
}

QUESTION_PICTURE(1410, 215, 170)
{
    const QPointF o(22, 85);
    p.save();
    p.setPen(QPen(Qt::black, 1.2));
    artgen::arrow(p, QPointF(o.x(), o.y() + 66), QPointF(o.x(), o.y() - 72), 7);
    artgen::arrow(p, o, o + QPointF(188, 0), 7);
    p.restore();
    artgen::centredText(p, QPointF(200, o.y() - 12), "t");
    artgen::centredText(p, QPointF(o.x() + 12, 10), "x");
    artgen::centredText(p, QPointF(o.x() - 10, o.y() + 10), "0");
    // These are all in pixels. The 180 pixels plotted hold a little over five oscillations, and
    // the amplitude falls from 60 to about 4.6 by the end.
    const double amp = 60, tau = 70, period = 34;
    QPainterPath path, envelope;
    for (int i = 0; i <= 300; ++i) {
        const double t = 180.0 * i / 300;
        const QPointF pt = o + QPointF(t, -amp * std::exp(-t / tau) * std::cos(2 * pi * t / period));
        // Same decay without the cosine, so the curve touches it after each full period: at t = 34
        // both are about 36.9 pixels above the axis.
        const QPointF en = o + QPointF(t, -amp * std::exp(-t / tau));
        if (i == 0) {
            path.moveTo(pt);
            envelope.moveTo(en);
        } else {
            path.lineTo(pt);
            envelope.lineTo(en);
        }
    }
    p.save();
    p.setPen(QPen(QColor(200, 120, 120), 1, Qt::DashLine));
    // The envelope goes first so that the curve stays on top where they touch.
    p.drawPath(envelope);
    p.setPen(QPen(bleu, 1.8));
    p.drawPath(path);
    p.restore();
}

QUESTION_PICTURE(1460, 215, 190)
{
    // Xm(f) = K / racine((f0² - f²)² + (f.f0/Q)²), f0 = 2,5 Hz, Q = 5, peak near 4 cm.
    const QPointF o(32, 158);
    const qreal pxPerHz = 34, pxPerCm = 30;
    // At f = f0 the root reduces to f0 * f0 / q, so this k makes the value there exactly 4: k = 5
    // and 5 / 1.25 = 4. Changing f0 or q keeps that height.
    const double f0 = 2.5, q = 5, k = 4 * f0 * f0 / q;
    p.save();
    p.setPen(QPen(Qt::black, 1.2));
    artgen::arrow(p, o, o + QPointF(178, 0), 7);
    artgen::arrow(p, o, o - QPointF(0, 145), 7);
    p.restore();
    // The guides rise to 4.3 cm, just above the curve's highest point, about 4.02 cm.
    xTicks(p, o, pxPerHz, {"1", "2", "3", "4", "5"}, o.y() - 4.3 * pxPerCm, o.y() + 12);
    p.setFont(artgen::pictureFont(11));
    for (int i = 1; i <= 4; ++i) {
        const qreal y = o.y() - i * pxPerCm;
        // The horizontal guides stop at 5.2 Hz, the same limit as the curve below.
        artgen::dashedLine(p, QPointF(o.x(), y), QPointF(o.x() + 5.2 * pxPerHz, y), QColor(190, 190, 190));
        p.drawLine(QPointF(o.x() - 3, y), QPointF(o.x() + 3, y));
        artgen::centredText(p, QPointF(o.x() - 10, y), QString::number(i));
    }
    artgen::centredText(p, QPointF(o.x() - 10, o.y() + 10), "0");
    artgen::centredText(p, QPointF(188, o.y() + 26), "f (Hz)");
    p.drawText(QRectF(o.x() + 6, 4, 100, 16), Qt::AlignLeft | Qt::AlignVCenter, "Xm (cm)");
    QPainterPath path;
    for (int i = 0; i <= 250; ++i) {
        const double f = 5.2 * i / 250;
        // The root is never zero here: the first term vanishes only at f0, where the second is
        // 1.25 squared. At f = 0 the value is 5 / 6.25 = 0.8 cm, so the curve starts 24 pixels
        // above the origin.
        const double xm = k / std::sqrt(std::pow(f0 * f0 - f * f, 2) + std::pow(f * f0 / q, 2));
        const QPointF pt = o + QPointF(f * pxPerHz, -xm * pxPerCm);
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    p.save();
    p.setPen(QPen(rouge, 1.8));
    p.drawPath(path);
    p.restore();
}
