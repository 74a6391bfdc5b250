// Pictures of the Physique questions: mechanical and electrical oscillators, light, energy
// levels of atoms, the laser.
#include "artgen.h"

#include <QColor>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Draws one picture per question, each QUESTION_PICTURE body placing its shapes on the painter p
// in fixed pixel coordinates, with y growing downwards. The helpers in the unnamed namespace
// supply the repeated parts: supports, springs, dimensions, graphs, photons and energy levels. A
// graph picture first builds a GraphFrame, hands it to the helpers, and places its own ticks and
// numbers through g.at(). Order matters because later strokes cover earlier ones. The painter is
// the only shared state: helpers that change pen or brush restore them, while axes and diagram
// leave their font set for the caller.
constexpr double pi = 3.14159265358979323846;

// Short strokes along a support line, on the side given by (dx, dy).
void hatching(QPainter &p, QPointF a, QPointF b, qreal dx, qreal dy, qreal pas = 7)
{
    // The support line takes the caller's pen, so its thickness is chosen outside; only the
    // strokes are forced to 1 px black.
    p.drawLine(a, b);
    // a and b must differ: with a zero length, s / longueur below becomes 0 / 0 and the stroke has
    // no valid position.
    const qreal longueur = std::hypot(b.x() - a.x(), b.y() - a.y());
    p.save();
    p.setPen(QPen(Qt::black, 1));
    // One stroke every pas pixels from a, the last at or before b: a 90 px support with the
    // default 7 gets 13 strokes, at 0, 7, ... 84.
    for (qreal s = 0; s <= longueur; s += pas) {
        const QPointF m = a + (b - a) * (s / longueur);
        p.drawLine(m, m + QPointF(dx, dy));
    }
    p.restore();
}

// A spring drawn as a zigzag between a and b, with short straight ends.
void spring(QPainter &p, QPointF a, QPointF b, int spires = 8, qreal largeur = 8)
{
    const QPointF d = b - a;
    // l is a divisor, so the ends must differ. They must also be more than 2 * bout = 16 px apart,
    // or the zigzag would run backwards between its straight ends.
    const qreal l = std::hypot(d.x(), d.y());
    const QPointF u = d / l;
    // Unit normal to the spring, u turned by a quarter turn, so the same code serves the
    // horizontal spring of 1510 and the vertical ones of 1530.
    const QPointF n(-u.y(), u.x());
    const qreal bout = 8;
    QPolygonF poly;
    poly << a << a + u * bout;
    const int pointes = 2 * spires;
    // Each turn gives two peaks on opposite sides, placed at the middle of equal slices. For l =
    // 95 and 7 turns, 14 slices share 79 px, so peaks are about 5.6 px apart; largeur is the
    // offset to one side, half the full width.
    for (int i = 0; i < pointes; ++i) {
        const qreal s = bout + (l - 2 * bout) * (i + 0.5) / pointes;
        poly << a + u * s + n * (i % 2 == 0 ? largeur : -largeur);
    }
    poly << b - u * bout << b;
    p.drawPolyline(poly);
}

// A double-headed dimension arrow with a label at the given point.
void labelledDimension(QPainter &p, QPointF a, QPointF b, const QString &label, QPointF ou)
{
    // Both arrows start from the middle, which puts one head on each end. The pen is restored
    // before the label, so the text keeps the caller's pen and font.
    p.save();
    p.setPen(QPen(Qt::black, 1));
    artgen::arrow(p, (a + b) / 2, a, 5);
    artgen::arrow(p, (a + b) / 2, b, 5);
    p.restore();
    artgen::centredText(p, ou, label);
}

// A label with a small arrow over it, as for a vector.
void vectorArrow(QPainter &p, QPointF centre, const QString &nom)
{
    // The arrow is at fixed offsets, 9 px above the centre and 9 px long, so it suits a name of
    // one letter in a small font.
    artgen::centredText(p, centre, nom);
    p.save();
    p.setPen(QPen(Qt::black, 1));
    artgen::arrow(p, centre + QPointF(-4, -9), centre + QPointF(5, -9), 3);
    p.restore();
}

using artgen::GraphFrame;

// Axes with arrows through the origin of the frame (y = 0 line for the abscissa).
// With nomEnBas the abscissa name goes under the frame, out of the way of a curve around y = 0.
void axes(QPainter &p, const GraphFrame &g, const QString &nomX, const QString &nomY, double yAxeX = 0,
          bool nomEnBas = false)
{
    // The vertical axis stands at the left edge x0 and the horizontal one at ordinate yAxeX, which
    // may lie in mid-frame when the curve changes sign. Both arrows run 8 px past the frame to
    // keep their heads clear of the curve.
    const QPointF o = g.at(g.x0, yAxeX);
    artgen::arrow(p, {o.x(), g.area.bottom() + 2}, {o.x(), g.area.top() - 8}, 6);
    artgen::arrow(p, o, {g.area.right() + 8, o.y()}, 6);
    // This font is not restored: text drawn after this call uses it until the caller sets another.
    p.setFont(artgen::pictureFont(11));
    p.drawText(QRectF(o.x() + 4, g.area.top() - 16, 80, 14), Qt::AlignLeft | Qt::AlignVCenter, nomY);
    if (nomEnBas)
        p.drawText(QRectF(g.area.right() - 60, g.area.bottom() + 5, 75, 14), Qt::AlignRight | Qt::AlignVCenter, nomX);
    else
        p.drawText(QRectF(g.area.right() - 60, o.y() + 3, 70, 14), Qt::AlignRight | Qt::AlignVCenter, nomX);
}

// Lines start from x0 and y0 and follow the given steps, in data units. Call it before the axes
// and the curve so that they cover the dotted lines; both steps must be positive or the loops
// never end.
void grid(QPainter &p, const GraphFrame &g, double pasX, double pasY)
{
    p.save();
    p.setPen(QPen(QColor(200, 200, 200), 1, Qt::DotLine));
    // Repeated addition of a step such as 0.2 gathers rounding errors; the 1e-9 margin keeps the
    // last line, at x1, from being lost when the sum lands just above it.
    for (double x = g.x0; x <= g.x1 + 1e-9; x += pasX)
        p.drawLine(g.at(x, g.y0), g.at(x, g.y1));
    for (double y = g.y0; y <= g.y1 + 1e-9; y += pasY)
        p.drawLine(g.at(g.x0, y), g.at(g.x1, y));
    p.restore();
}

// Samples f at equally spaced abscissas from a to b and joins the points. Nothing here clips to
// the frame, so the caller picks bounds that contain the values.
template <typename F>
void curve(QPainter &p, const GraphFrame &g, double a, double b, F f, QColor couleur)
{
    QPolygonF poly;
    // 400 segments make 401 points, with both a and b included, so f must be finite at the ends
    // too. Over 0 to 1000 Hz this is one point every 2.5 Hz, fine enough for a narrow peak.
    const int n = 400;
    for (int i = 0; i <= n; ++i) {
        const double x = a + (b - a) * i / n;
        poly << g.at(x, f(x));
    }
    p.save();
    p.setPen(QPen(couleur, 2));
    p.drawPolyline(poly);
    p.restore();
}

// Number with a French decimal comma.
QString frenchNumber(double v, int decimales)
{
    // The number is first written with a point whatever the locale, then the point is swapped: 0.4
    // with one decimal gives "0,4".
    return QString::number(v, 'f', decimales).replace('.', ',');
}

// Colour of a visible radiation of wavelength l in nm (approximation by segments).
QColor wavelengthColour(double l)
{
    // Each branch ramps one component while another stays full, and the ramps meet at the limits:
    // at 490 green has just reached 1 and blue starts to fall from 1. For 486, green is 46 / 50 =
    // 0.92 and blue 1.
    double r = 0, v = 0, b = 0;
    if (l < 440) {
        r = (440 - l) / 60;
        b = 1;
    } else if (l < 490) {
        v = (l - 440) / 50;
        b = 1;
    } else if (l < 510) {
        v = 1;
        b = (510 - l) / 20;
    } else if (l < 580) {
        r = (l - 510) / 70;
        v = 1;
    } else if (l < 645) {
        r = 1;
        v = (645 - l) / 65;
    } else {
        r = 1;
    }
    // Dims both ends of the spectrum, from full at 420 and 700 down to 0.3 at 380 and 780.
    double f = 1;
    if (l < 420)
        f = 0.3 + 0.7 * (l - 380) / 40;
    else if (l > 700)
        f = 0.3 + 0.7 * (780 - l) / 80;
    // The clamp keeps a negative value, possible far outside 380 to 780, from reaching pow with a
    // fractional exponent. The exponent 0.8 lifts the middle tones. Example: 410 gives r = 0.5, b
    // = 1, f = 0.825, hence the colour (125, 0, 218).
    auto c = [f](double x) { return int(255 * std::pow(std::clamp(x * f, 0.0, 1.0), 0.8)); };
    return QColor(c(r), c(v), c(b));
}

// A photon: a wavy line from a to b (horizontal) ending with an arrow head.
void photon(QPainter &p, QPointF a, QPointF b, QColor couleur = QColor(200, 0, 0))
{
    QPainterPath path;
    // The wave stops 6 px before b and the head is 7 px long, so they overlap by 1 px and leave no
    // gap. b must lie to the right of a, since the head points right.
    const qreal l = b.x() - a.x() - 6;
    path.moveTo(a);
    // The wave has a period of 8 px and swings 3.5 px each way. From x = 108 to 146 it covers 32
    // px, that is 4 full periods in steps of 0.8 px.
    for (int i = 1; i <= 40; ++i) {
        const qreal x = l * i / 40;
        path.lineTo(a.x() + x, a.y() + 3.5 * std::sin(2 * pi * x / 8));
    }
    p.save();
    p.setPen(QPen(couleur, 1.5));
    // drawPath fills with the current brush, so the brush is removed for the wave and set only for
    // the head.
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setBrush(couleur);
    QPolygonF tete;
    tete << b << QPointF(b.x() - 7, b.y() - 4) << QPointF(b.x() - 7, b.y() + 4);
    p.drawPolygon(tete);
    p.restore();
}

// An energy-level diagram: levels at given heights, values on the left, names on the right.
struct Level {
    // Height in pixels, already converted by the caller, not an energy: this lets a level be
    // placed off scale under an axis break.
    qreal y;
    QString valeur;
    QString nom;
};

// haut and bas are the heights of the top and bottom levels; the energy axis runs a little past
// both, 12 px to the left of x1. A caller that cuts the axis must pass x1 - 12 to axisBreak.
void diagram(QPainter &p, const std::vector<Level> &niveaux, qreal x1, qreal x2, qreal haut, qreal bas)
{
    p.setFont(artgen::pictureFont(11));
    artgen::arrow(p, {x1 - 12, bas + 6}, {x1 - 12, haut - 12}, 6);
    p.drawText(QRectF(x1 - 8, haut - 22, 60, 14), Qt::AlignLeft | Qt::AlignVCenter, "E (eV)");
    for (const Level &n : niveaux) {
        p.drawLine(QPointF(x1, n.y), QPointF(x2, n.y));
        // Right-aligned to end 3 px before the axis, so values of different lengths line up.
        p.drawText(QRectF(0, n.y - 7, x1 - 15, 14), Qt::AlignRight | Qt::AlignVCenter, n.valeur);
        p.drawText(QRectF(x2 + 5, n.y - 7, 80, 14), Qt::AlignLeft | Qt::AlignVCenter, n.nom);
    }
}

// Two short oblique strokes across a vertical axis at height y, over a white gap: the axis is
// cut there and the scale is not kept across the cut.
void axisBreak(QPainter &p, qreal x, qreal y)
{
    p.save();
    // Erases a piece of the axis, so the axis must already be drawn and the background must be
    // white. The two strokes then cross the axis 3.5 px above and below y, at the edges of the
    // gap.
    p.fillRect(QRectF(x - 3, y - 4, 6, 8), Qt::white);
    p.setPen(QPen(Qt::black, 1.2));
    p.drawLine(QPointF(x - 6, y - 1), QPointF(x + 6, y - 6));
    p.drawLine(QPointF(x - 6, y + 6), QPointF(x + 6, y + 1));
    p.restore();
}

// Hydrogen levels: 0 to -3,40 eV to scale (40 px per eV), the axis cut under n = 2, n = 1 below.
void hydrogenLevels(QPainter &p, bool transition32)
{
    // Energies are negative, so the minus sign sends lower levels further down: 0 gives 28, -1.51
    // gives 88.4 and -3.40 gives 164. At this scale -13.6 would fall at 572, hence the fixed 212
    // for n = 1.
    auto y = [](double e) { return 28 - 40 * e; };
    const std::vector<Level> niveaux = {
        {y(0), "0", "n = ∞"},          {y(-0.85), "-0,85", "n = 4"}, {y(-1.51), "-1,51", "n = 3"},
        {y(-3.40), "-3,40", "n = 2"}, {212, "-13,6", "n = 1"},
    };
    diagram(p, niveaux, 58, 150, 28, 212);
    // 46 is the axis abscissa, 58 - 12, and 189 lies between n = 2 at 164 and n = 1 at 212. It
    // comes after diagram because it paints over the axis.
    axisBreak(p, 46, 189);
    p.save();
    p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    // Levels n = 5 and n = 6 from -13.6 / n²: -0.544 and about -0.378 eV, at heights 49.8 and
    // 43.1. They are dashed and carry no label, being only 6.7 px apart.
    p.drawLine(QPointF(58, y(-13.6 / 25)), QPointF(150, y(-13.6 / 25)));
    p.drawLine(QPointF(58, y(-13.6 / 36)), QPointF(150, y(-13.6 / 36)));
    p.restore();
    if (transition32) {
        p.save();
        p.setPen(QPen(QColor(200, 0, 0), 2));
        // Goes down from n = 3 to n = 2, an emission; the tip stops 1 px short so that it does not
        // cover the level line.
        artgen::arrow(p, {100, y(-1.51)}, {100, y(-3.40) - 1}, 8);
        p.restore();
        // The photon leaves at mid-height of the transition: (88.4 + 164) / 2 = 126.2.
        const qreal m = (y(-1.51) + y(-3.40)) / 2;
        photon(p, {108, m}, {146, m});
    }
}

} // namespace

// ---- 1500: Oscillateurs mécaniques ----

QUESTION_PICTURE(1500, 200, 215)
{
    const QPointF o(100, 30);
    hatching(p, {55, 30}, {145, 30}, 6, -7);
    p.save();
    p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    p.drawLine(o, o + QPointF(0, 170));
    p.restore();
    // This angle is repeated by hand in the arc below; change both together.
    const double a = 25 * pi / 180;
    const qreal l = 140;
    // The angle is measured from the downward vertical, hence sine for x and cosine for y. With
    // 25° and l = 140 the bob is centred at about (159.2, 156.9).
    const QPointF bille = o + QPointF(l * std::sin(a), l * std::cos(a));
    p.drawLine(o, bille);
    p.save();
    p.setBrush(QColor(160, 160, 160));
    p.drawEllipse(bille, 9, 9);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock: -90 points down
    // along the dashed vertical and +25 sweeps right to the string.
    p.drawArc(QRectF(o.x() - 45, o.y() - 45, 90, 90), -90 * 16, 25 * 16);
    p.restore();
    p.setFont(artgen::pictureFont(12));
    artgen::centredText(p, o + QPointF(-10, 10), "O");
    // On the bisector of the angle, at radius 57, so 12 px outside the arc of radius 45.
    artgen::centredText(p, o + QPointF(57 * std::sin(a / 2), 57 * std::cos(a / 2)), "θ");
    artgen::centredText(p, o + QPointF(0.5 * l * std::sin(a) + 12, 0.5 * l * std::cos(a) - 6), "l");
    artgen::centredText(p, bille + QPointF(20, 4), "m");
    artgen::arrow(p, {170, 60}, {170, 100}, 7);
    vectorArrow(p, {182, 82}, "g");
}

// The horizontal positions depend on each other: the spring ends at 115 on the left face of the
// solid, and the solid is 40 px wide, so its centre and the origin of the axis are both at 135.
// Moving one means moving the others.
QUESTION_PICTURE(1510, 210, 145)
{
    hatching(p, {20, 35}, {20, 100}, -7, 6);
    hatching(p, {20, 100}, {205, 100}, -6, 7);
    spring(p, {20, 78}, {115, 78}, 7, 8);
    p.save();
    p.setBrush(QColor(200, 215, 235));
    p.drawRect(QRectF(115, 56, 40, 44));
    p.restore();
    p.setFont(artgen::pictureFont(12));
    artgen::centredText(p, {135, 78}, "m");
    artgen::centredText(p, {67, 60}, "k");
    // Axis: O at the centre of the solid at equilibrium.
    artgen::arrow(p, {20, 118}, {205, 118}, 7);
    p.drawLine(QPointF(135, 114), QPointF(135, 122));
    p.setFont(artgen::pictureFont(11));
    artgen::centredText(p, {135, 132}, "O");
    artgen::centredText(p, {198, 132}, "x");
}

// Both springs hang from the same support with the same number of turns, so the loaded one looks
// stretched: 80 px long when empty, 120 px with the solid.
QUESTION_PICTURE(1530, 200, 215)
{
    hatching(p, {30, 25}, {180, 25}, 6, -7);
    p.setFont(artgen::pictureFont(11));
    // Unloaded spring.
    spring(p, {65, 25}, {65, 105}, 7, 7);
    artgen::centredText(p, {65, 120}, "à vide");
    // Loaded spring with the solid.
    spring(p, {130, 25}, {130, 145}, 7, 7);
    p.save();
    p.setBrush(QColor(200, 215, 235));
    p.drawRect(QRectF(112, 145, 36, 30));
    p.restore();
    p.setFont(artgen::pictureFont(12));
    artgen::centredText(p, {130, 160}, "m");
    artgen::centredText(p, {110, 70}, "k");
    p.save();
    p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    // The dashed lines carry the two end heights, 105 and 145, over to the dimension, whose 40 px
    // are the extension Δl.
    p.drawLine(QPointF(72, 105), QPointF(178, 105));
    p.drawLine(QPointF(140, 145), QPointF(178, 145));
    p.restore();
    labelledDimension(p, {170, 105}, {170, 145}, "Δl", {186, 125});
    p.setFont(artgen::pictureFont(11));
    artgen::centredText(p, {130, 195}, "à l'équilibre");
}

QUESTION_PICTURE(1550, 217, 185)
{
    const GraphFrame g{QRectF(32, 22, 170, 130), 0, 1.8, -5, 5};
    grid(p, g, 0.2, 1);
    axes(p, g, "t (s)", "x (cm)", 0, true);
    // Amplitude 4 cm and period 0.8 s, so a period spans 4 grid squares and the frame holds 2.25
    // periods. The limits of ±5 leave one square above and below the curve.
    curve(p, g, 0, 1.8, [](double t) { return 4 * std::cos(2 * pi * t / 0.8); }, QColor(0, 70, 190));
    p.setFont(artgen::pictureFont(11));
    // Ticks sit on the bottom edge, not on the axis in mid-frame, to keep the numbers off the
    // curve. No number is put at 1.8, where the axis name stands.
    for (double t : {0.4, 0.8, 1.2, 1.6}) {
        const QPointF q = g.at(t, -5);
        p.drawLine(q, q + QPointF(0, 3));
        artgen::centredText(p, q + QPointF(0, 12), frenchNumber(t, 1));
    }
    for (int x : {-4, 4}) {
        const QPointF q = g.at(0, x);
        p.drawLine(q, q - QPointF(3, 0));
        p.drawText(QRectF(0, q.y() - 7, q.x() - 5, 14), Qt::AlignRight | Qt::AlignVCenter, QString::number(x));
    }
    p.drawText(QRectF(0, g.at(0, 0).y() - 7, 27, 14), Qt::AlignRight | Qt::AlignVCenter, "0");
}

QUESTION_PICTURE(1580, 217, 185)
{
    const GraphFrame g{QRectF(28, 24, 175, 128), 0, 4, 0, 5.6};
    const double q = 5, f0 = 1.5;
    // Response relative to its value at zero frequency: it is 1 at f = 0 and equals q = 5 at f =
    // f0.
    auto amplitude = [q, f0](double f) {
        const double r = f / f0;
        return 1 / std::sqrt((1 - r * r) * (1 - r * r) + (r / q) * (r / q));
    };
    // The peak lies slightly below f0: 1.5 * sqrt(1 - 1/50) is about 1.485 Hz, with a height of
    // about 5.03, under the frame limit of 5.6. The formula needs q above 1/√2, otherwise the root
    // is not real.
    const double fMax = f0 * std::sqrt(1 - 1 / (2 * q * q));
    p.save();
    p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    p.drawLine(g.at(fMax, 0), g.at(fMax, amplitude(fMax)));
    p.restore();
    axes(p, g, "f (Hz)", "Xm");
    curve(p, g, 0, 4, amplitude, QColor(0, 70, 190));
    p.setFont(artgen::pictureFont(11));
    // A tick every 0,5 Hz, numbers on the whole hertz.
    for (int k = 1; k <= 7; ++k) {
        const QPointF pt = g.at(k * 0.5, 0);
        // Odd k are the half hertz, with short ticks and no number; even k give whole hertz, so k
        // / 2 is exact. The loop stops at 3.5 because the axis name takes the place of 4.
        p.drawLine(pt, pt + QPointF(0, k % 2 ? 3 : 5));
        if (k % 2 == 0)
            artgen::centredText(p, pt + QPointF(0, 13), QString::number(k / 2));
    }
    artgen::centredText(p, g.at(0, 0) + QPointF(-8, 10), "0");
}

// ---- 1600: Oscillateurs électriques ----

QUESTION_PICTURE(1600, 217, 170)
{
    const qreal haut = 32, bas = 150;
    // Generator E on the left.
    p.drawLine(QPointF(30, haut), QPointF(30, 84));
    p.drawLine(QPointF(30, 94), QPointF(30, bas));
    // The long thin plate is the positive terminal, the short thick one the negative; the wire
    // stops at each plate, leaving the gap from 84 to 94.
    p.drawLine(QPointF(16, 84), QPointF(44, 84));
    p.save();
    p.setPen(QPen(Qt::black, 4));
    p.drawLine(QPointF(23, 94), QPointF(37, 94));
    p.restore();
    p.setFont(artgen::pictureFont(12));
    artgen::centredText(p, {10, 89}, "E");
    p.setFont(artgen::pictureFont(11));
    artgen::centredText(p, {48, 76}, "+");
    // Wires to the switch contacts.
    p.drawLine(QPointF(30, haut), QPointF(85, haut));
    p.drawLine(QPointF(135, haut), QPointF(185, haut));
    // The black fill must end with this block, or the coil path drawn later would be filled as
    // well.
    p.save();
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(85, haut), 2.5, 2.5);
    p.drawEllipse(QPointF(135, haut), 2.5, 2.5);
    p.drawEllipse(QPointF(110, 58), 2.5, 2.5);
    p.restore();
    // Switch blade from the pivot to contact 1.
    p.drawLine(QPointF(110, 58), QPointF(87, 36));
    artgen::centredText(p, {85, 20}, "1");
    artgen::centredText(p, {135, 20}, "2");
    artgen::centredText(p, {124, 60}, "K");
    // Capacitor C under the pivot.
    p.drawLine(QPointF(110, 58), QPointF(110, 86));
    p.drawLine(QPointF(110, 96), QPointF(110, bas));
    p.save();
    p.setPen(QPen(Qt::black, 2.5));
    p.drawLine(QPointF(96, 86), QPointF(124, 86));
    p.drawLine(QPointF(96, 96), QPointF(124, 96));
    p.restore();
    p.setFont(artgen::pictureFont(12));
    artgen::centredText(p, {136, 91}, "C");
    // Coil L on the right.
    p.drawLine(QPointF(185, haut), QPointF(185, 62));
    p.drawLine(QPointF(185, 118), QPointF(185, bas));
    QPainterPath bobine;
    bobine.moveTo(185, 62);
    // Each arc goes clockwise from top to bottom through the right and ends where the next begins.
    // Four arcs of 14 px cover 62 to 118, the exact gap left in the wire.
    for (int i = 0; i < 4; ++i)
        bobine.arcTo(QRectF(178, 62 + 14 * i, 14, 14), 90, -180);
    p.drawPath(bobine);
    artgen::centredText(p, {205, 90}, "L");
    // Bottom wire.
    p.drawLine(QPointF(30, bas), QPointF(185, bas));
}

QUESTION_PICTURE(1630, 217, 185)
{
    const GraphFrame g{QRectF(30, 22, 170, 130), 0, 12, -6, 6};
    grid(p, g, 1, 2);
    axes(p, g, "t (ms)", "uC (V)", 0, true);
    // Damped oscillation of period 4 ms with a decay time of 8 ms: it starts at 5 V, and the next
    // maxima on the same side are near 3.0 V at 4 ms and 1.8 V at 8 ms.
    curve(p, g, 0, 12, [](double t) { return 5 * std::exp(-t / 8) * std::cos(2 * pi * t / 4); },
           QColor(0, 70, 190));
    p.setFont(artgen::pictureFont(11));
    // Stops at 10 because the axis name occupies the corner under 12.
    for (int t = 2; t <= 10; t += 2) {
        const QPointF q = g.at(t, -6);
        p.drawLine(q, q + QPointF(0, 3));
        artgen::centredText(p, q + QPointF(0, 12), QString::number(t));
    }
    artgen::centredText(p, g.at(0, -6) + QPointF(0, 12), "0");
    for (int u : {-4, 0, 4}) {
        const QPointF q = g.at(0, u);
        p.drawText(QRectF(0, q.y() - 7, q.x() - 4, 14), Qt::AlignRight | Qt::AlignVCenter, QString::number(u));
    }
}

QUESTION_PICTURE(1650, 217, 185)
{
    const GraphFrame g{QRectF(34, 24, 168, 128), 0, 1000, 0, 140};
    // SI units: ohms, henries, farads, volts. Resonance is at 1 / (2π√(lc)), about 500 Hz, where
    // the current is 6 / 50 = 0.12 A, the 120 mA mark under the limit of 140.
    const double r = 50, l = 0.10, c = 1.013e-6, u = 6;
    auto intensite = [=](double f) {
        // The curve starts at f = 0, where 1 / (c * w) would divide by zero. Using 1 Hz there
        // gives about 0.04 mA, which looks like zero.
        const double w = 2 * pi * std::max(f, 1.0);
        const double x = l * w - 1 / (c * w);
        // The factor 1000 turns amperes into the milliamperes of the axis.
        return 1000 * u / std::sqrt(r * r + x * x);
    };
    grid(p, g, 250, 20);
    axes(p, g, "f (Hz)", "I (mA)");
    curve(p, g, 0, 1000, intensite, QColor(0, 70, 190));
    p.setFont(artgen::pictureFont(11));
    for (int f : {250, 500, 750}) {
        const QPointF q = g.at(f, 0);
        p.drawLine(q, q + QPointF(0, 4));
        artgen::centredText(p, q + QPointF(0, 13), QString::number(f));
    }
    for (int i : {40, 80, 120}) {
        const QPointF q = g.at(0, i);
        p.drawText(QRectF(0, q.y() - 7, q.x() - 4, 14), Qt::AlignRight | Qt::AlignVCenter, QString::number(i));
    }
    artgen::centredText(p, g.at(0, 0) + QPointF(-8, 10), "0");
}

// ---- 1700: La lumière ----

QUESTION_PICTURE(1720, 217, 168)
{
    // Moves the whole picture down 8 px, which makes room for the label centred at y = 5. Every
    // coordinate below is relative to this shift.
    p.translate(0, 8);
    const QColor rouge(220, 0, 0);
    p.save();
    p.setBrush(QColor(90, 90, 90));
    p.drawRect(QRectF(4, 62, 34, 16));
    p.restore();
    p.setFont(artgen::pictureFont(11));
    artgen::centredText(p, {21, 50}, "laser");
    p.save();
    p.setPen(QPen(rouge, 2));
    p.drawLine(QPointF(38, 70), QPointF(70, 70));
    // Diffracted light in the central spot.
    p.setPen(QPen(QColor(230, 120, 120), 1));
    p.setBrush(QColor(255, 215, 215));
    QPolygonF cone;
    // The cone opens from the slit on the beam height 70 and ends 20 px above and below it,
    // matching the central spot. The slit is drawn afterwards and so covers its tip.
    cone << QPointF(72, 70) << QPointF(190, 50) << QPointF(190, 90);
    p.drawPolygon(cone);
    p.restore();
    // Slit: a screen with a narrow opening.
    p.save();
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(QPointF(71, 22), QPointF(71, 67));
    p.drawLine(QPointF(71, 73), QPointF(71, 118));
    p.restore();
    artgen::centredText(p, {71, 12}, "fente");
    // Screen with the spots.
    p.save();
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(192, 15), QPointF(192, 125));
    // Flat caps keep each spot at its true length. The default square caps would lengthen both
    // ends by half the pen width and nearly close the 6 px dark gaps.
    p.setPen(QPen(rouge, 5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(188, 51), QPointF(188, 89));
    p.setPen(QPen(QColor(235, 90, 90), 4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(188, 30), QPointF(188, 45));
    p.drawLine(QPointF(188, 95), QPointF(188, 110));
    p.restore();
    artgen::centredText(p, {192, 5}, "écran");
    labelledDimension(p, {205, 51}, {205, 89}, "L", {212, 101});
    labelledDimension(p, {71, 135}, {192, 135}, "D", {131, 148});
    artgen::centredText(p, {62, 60}, "a");
}

QUESTION_PICTURE(1730, 217, 185)
{
    // L = 2 lambda D / a with lambda = 625 nm, D = 1,60 m: L (mm) = 2 x (1/a in mm^-1).
    const GraphFrame g{QRectF(32, 22, 168, 130), 0, 12, 0, 25};
    grid(p, g, 2, 5);
    // The abscissa name is left empty and written separately, inside the frame above the axis,
    // which frees the space below for numbers up to 12.
    axes(p, g, "", "L (mm)");
    p.drawText(QRectF(g.area.right() - 70, g.area.bottom() - 17, 80, 14), Qt::AlignRight | Qt::AlignVCenter,
               "1/a (mm⁻¹)");
    p.save();
    p.setPen(QPen(QColor(0, 70, 190), 1.5));
    // Slope 2 as derived above: 12 on the abscissa gives 24 mm, just under the limit of 25. The
    // crosses use the same 2 * x, so they fall exactly on the line; 1/a = 5 gives 10 mm.
    p.drawLine(g.at(0, 0), g.at(12, 24));
    p.setPen(QPen(Qt::black, 1.5));
    for (double x : {2.0, 4.0, 5.0, 8.0, 10.0}) {
        const QPointF c = g.at(x, 2 * x);
        p.drawLine(c + QPointF(-3.5, -3.5), c + QPointF(3.5, 3.5));
        p.drawLine(c + QPointF(-3.5, 3.5), c + QPointF(3.5, -3.5));
    }
    p.restore();
    p.setFont(artgen::pictureFont(11));
    for (int x = 2; x <= 12; x += 2) {
        const QPointF q = g.at(x, 0);
        p.drawLine(q, q + QPointF(0, 3));
        artgen::centredText(p, q + QPointF(0, 12), QString::number(x));
    }
    for (int l = 5; l <= 20; l += 5) {
        const QPointF q = g.at(0, l);
        p.drawText(QRectF(0, q.y() - 7, q.x() - 4, 14), Qt::AlignRight | Qt::AlignVCenter, QString::number(l));
    }
    artgen::centredText(p, g.at(0, 0) + QPointF(-8, 10), "0");
}

QUESTION_PICTURE(1740, 217, 173)
{
    p.translate(0, 8);
    const QColor jaune(220, 160, 0);
    // S is level with the middle of the two slits, (56 + 88) / 2 = 72, and so is the central
    // fringe. The rays meet at height 40, which is the fringe k = -2: 72 - 32.
    const QPointF s(14, 72), s1(70, 56), s2(70, 88), m(186, 40);
    p.save();
    p.setPen(QPen(jaune, 1.2));
    p.drawLine(s, s1);
    p.drawLine(s, s2);
    p.drawLine(s1, m);
    p.drawLine(s2, m);
    p.restore();
    p.save();
    p.setBrush(Qt::black);
    p.drawEllipse(s, 2.5, 2.5);
    p.restore();
    // Plate with the two slits.
    p.save();
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(QPointF(70, 15), QPointF(70, 53));
    p.drawLine(QPointF(70, 59), QPointF(70, 85));
    p.drawLine(QPointF(70, 91), QPointF(70, 128));
    p.restore();
    p.setFont(artgen::pictureFont(11));
    artgen::centredText(p, {14, 60}, "S");
    artgen::centredText(p, {84, 48}, "S1");
    artgen::centredText(p, {84, 97}, "S2");
    labelledDimension(p, {58, 56}, {58, 88}, "a", {50, 72});
    // Screen with bright fringes.
    p.save();
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(190, 12), QPointF(190, 132));
    p.setPen(QPen(jaune, 4, Qt::SolidLine, Qt::FlatCap));
    // Seven fringes 16 px apart, each 8 px long, so bright and dark are equal. Flat caps keep it
    // so, and the dimension i from 72 to 88 spans one spacing.
    for (int k = -3; k <= 3; ++k)
        p.drawLine(QPointF(186, 72 + 16 * k - 4), QPointF(186, 72 + 16 * k + 4));
    p.restore();
    artgen::centredText(p, {190, 4}, "écran");
    labelledDimension(p, {204, 72}, {204, 88}, "i", {211, 80});
    labelledDimension(p, {70, 145}, {190, 145}, "D", {130, 157});
}

QUESTION_PICTURE(1750, 217, 175)
{
    const QPointF sommet(110, 22), gauche(48, 142), droite(172, 142);
    // Points are taken as fractions of the prism sides, so they stay on the glass if the corners
    // move.
    const QPointF entree = sommet + (gauche - sommet) * 0.5;
    const QPointF sortie = sommet + (droite - sommet) * 0.52;
    p.save();
    p.setBrush(QColor(215, 235, 245));
    p.drawPolygon(QPolygonF() << sommet << gauche << droite);
    p.restore();
    p.save();
    p.setPen(QPen(QColor(110, 110, 110), 2.5));
    p.drawLine(QPointF(2, 104), entree);
    p.setPen(QPen(QColor(150, 150, 150), 2));
    p.drawLine(entree, sortie);
    p.restore();
    const double ondes[] = {700, 620, 580, 530, 470, 420};
    for (int i = 0; i < 6; ++i) {
        p.save();
        p.setPen(QPen(wavelengthColour(ondes[i]), 2));
        // Wavelengths run from 700 down to 420 while the arrival point moves down 8 px each time:
        // red is deviated least and violet most, towards the base of the prism.
        p.drawLine(sortie, QPointF(204, 96 + 8 * i));
        p.restore();
    }
    p.save();
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(206, 84), QPointF(206, 150));
    p.restore();
    p.setFont(artgen::pictureFont(11));
    p.drawText(QRectF(4, 62, 70, 28), Qt::AlignLeft | Qt::AlignVCenter, "lumière\nblanche");
    artgen::centredText(p, {110, 125}, "prisme");
    artgen::centredText(p, {192, 162}, "écran");
}

// ---- 1800: Niveau d energie des atomes ----

QUESTION_PICTURE(1800, 217, 225)
{
    hydrogenLevels(p, false);
}

QUESTION_PICTURE(1810, 217, 225)
{
    hydrogenLevels(p, true);
}

QUESTION_PICTURE(1850, 217, 165)
{
    const QRectF bandeA(12, 24, 196, 34), bandeB(12, 86, 196, 34);
    // Shared by both bands, the ticks and the lines, so each dark line of B falls right under the
    // bright line of A. 400 maps to 12 and 750 to 208, or 0.56 px per nm; both bands need the same
    // left edge and width.
    auto x = [&](double l) { return bandeA.left() + (l - 400) / 350 * bandeA.width(); };
    const double raies[] = {410, 434, 486, 656};
    p.setFont(artgen::pictureFont(12, true));
    p.drawText(QRectF(12, 6, 30, 16), Qt::AlignLeft | Qt::AlignVCenter, "A");
    p.drawText(QRectF(12, 68, 30, 16), Qt::AlignLeft | Qt::AlignVCenter, "B");
    p.fillRect(bandeA, Qt::black);
    for (double l : raies)
        p.fillRect(QRectF(x(l) - 1.5, bandeA.top(), 3, bandeA.height()), wavelengthColour(l));
    // The continuous spectrum is painted in columns 1 px wide, each coloured for the wavelength at
    // its middle: column 0 takes about 400.9 nm. The dark lines must come after it or they would
    // be covered.
    for (int i = 0; i < int(bandeB.width()); ++i)
        p.fillRect(QRectF(bandeB.left() + i, bandeB.top(), 1, bandeB.height()),
                   wavelengthColour(400 + 350.0 * (i + 0.5) / bandeB.width()));
    for (double l : raies)
        p.fillRect(QRectF(x(l) - 1.5, bandeB.top(), 3, bandeB.height()), Qt::black);
    p.setFont(artgen::pictureFont(11));
    for (int l : {400, 500, 600, 700}) {
        p.drawLine(QPointF(x(l), bandeB.bottom() + 1), QPointF(x(l), bandeB.bottom() + 5));
        artgen::centredText(p, {x(l), bandeB.bottom() + 14}, QString::number(l));
    }
    artgen::centredText(p, {190, bandeB.bottom() + 30}, "λ (nm)");
}

QUESTION_PICTURE(1890, 217, 225)
{
    // 0 to -5,55 eV to scale (26 px per eV), the axis cut under -5,55 eV, the ground state below.
    auto y = [](double e) { return 28 - 26 * e; };
    const std::vector<Level> niveaux = {
        {y(0), "0", ""},          {y(-1.57), "-1,57", ""}, {y(-2.72), "-2,72", ""}, {y(-3.74), "-3,74", ""},
        {y(-4.99), "-4,99", ""}, {y(-5.55), "-5,55", ""}, {212, "-10,44", "fondamental"},
    };
    // The levels go from 28 down to about 172 for -5.55 eV. At the same scale -10.44 eV would be
    // near 299, so the ground state is fixed at 212 and the break is set between them.
    diagram(p, niveaux, 58, 140, 28, 212);
    axisBreak(p, 46, 193);
}

// ---- 1900: Le laser ----

QUESTION_PICTURE(1900, 217, 240)
{
    p.setFont(artgen::pictureFont(11));
    artgen::centredText(p, {71, 9}, "avant");
    artgen::centredText(p, {151, 9}, "après");
    // Level occupied before and after, photons in and photons out for each process.
    struct Case {
        const char *nom;
        // True puts the black dot on the upper level E2, false on E1; hautApres works the same way
        // for the right-hand drawing.
        bool hautAvant;
        bool hautApres;
        bool entrant;
        // Only 1 and 2 draw photons; another count would show none.
        int sortants;
    };
    // Energy balances in each row. A takes in a photon and the atom goes up; B gives one out as it
    // comes down; C receives one, comes down and gives out two.
    const Case cas[] = {{"A", false, true, true, 0}, {"B", true, false, false, 1}, {"C", true, false, true, 2}};
    for (int k = 0; k < 3; ++k) {
        // Rows are 73 px apart, with the levels 16 and 52 px below the top of the row: 38 and 74
        // for the first, so its photons travel at 56.
        const qreal y0 = 22 + 73 * k;
        const qreal e2 = y0 + 16, e1 = y0 + 52;
        p.setFont(artgen::pictureFont(12, true));
        artgen::centredText(p, {8, y0 + 6}, cas[k].nom);
        p.setFont(artgen::pictureFont(11));
        for (qreal x : {51.0, 131.0}) {
            p.drawLine(QPointF(x, e2), QPointF(x + 40, e2));
            p.drawLine(QPointF(x, e1), QPointF(x + 40, e1));
        }
        p.save();
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(71, cas[k].hautAvant ? e2 : e1), 4, 4);
        p.drawEllipse(QPointF(151, cas[k].hautApres ? e2 : e1), 4, 4);
        p.restore();
        p.save();
        p.setPen(QPen(Qt::gray, 1));
        artgen::arrow(p, {97, (e1 + e2) / 2}, {125, (e1 + e2) / 2}, 6);
        p.restore();
        if (cas[k].entrant)
            photon(p, {14, (e1 + e2) / 2}, {46, (e1 + e2) / 2});
        if (cas[k].sortants == 1)
            photon(p, {176, (e1 + e2) / 2}, {214, (e1 + e2) / 2});
        if (cas[k].sortants == 2) {
            // The two photons are 14 px apart; each reaches at most 4 px from its line, so they do
            // not touch.
            photon(p, {176, (e1 + e2) / 2 - 7}, {214, (e1 + e2) / 2 - 7});
            photon(p, {176, (e1 + e2) / 2 + 7}, {214, (e1 + e2) / 2 + 7});
        }
        if (k == 0) {
            artgen::centredText(p, {187, e2}, "E2");
            artgen::centredText(p, {187, e1}, "E1");
        }
    }
}

QUESTION_PICTURE(1940, 217, 168)
{
    const QColor rouge(210, 0, 0);
    // Active medium.
    p.save();
    p.setBrush(QColor(255, 225, 225));
    p.drawRect(QRectF(50, 52, 110, 46));
    p.restore();
    // Light going back and forth between the mirrors, and the beam that leaves.
    p.save();
    p.setPen(QPen(rouge, 1.5));
    // The two arrows stop 4 px from the mirrors at 24 and 186. The outgoing beam starts just past
    // M2, at the mean height 69.
    artgen::arrow(p, {28, 64}, {182, 64}, 7);
    artgen::arrow(p, {182, 74}, {28, 74}, 7);
    p.setPen(QPen(rouge, 2.5));
    artgen::arrow(p, {188, 69}, {215, 69}, 8);
    p.restore();
    // Mirrors: M1 fully reflecting (hatched), M2 partly transparent (thin and grey).
    p.save();
    p.setPen(QPen(Qt::black, 3));
    // hatching draws its main line with the pen set here, giving a 3 px mirror with thin strokes
    // behind it.
    hatching(p, {24, 36}, {24, 104}, -7, 6);
    p.setPen(QPen(QColor(120, 120, 120), 3, Qt::DashLine));
    p.drawLine(QPointF(186, 36), QPointF(186, 104));
    p.restore();
    p.setFont(artgen::pictureFont(11));
    artgen::centredText(p, {24, 24}, "M1");
    artgen::centredText(p, {186, 24}, "M2");
    artgen::centredText(p, {105, 88}, "milieu actif");
    // Pumping from below.
    p.save();
    p.setPen(QPen(QColor(0, 90, 200), 1.5));
    // The tips stop 4 px under the active medium, whose lower edge is at 98.
    for (qreal x : {75.0, 105.0, 135.0})
        artgen::arrow(p, {x, 124}, {x, 102}, 6);
    p.restore();
    artgen::centredText(p, {105, 138}, "pompage");
    // Distance between the mirrors.
    labelledDimension(p, {24, 152}, {186, 152}, "L", {105, 162});
}

QUESTION_PICTURE(1950, 217, 205)
{
    p.setFont(artgen::pictureFont(11));
    // E2 to scale between E1 = 0 and E3 = 2,25 eV: 1,79 eV.
    const qreal y1 = 172, y2 = 62, y3 = 34;
    for (qreal y : {y1, y2, y3})
        p.drawLine(QPointF(18, y), QPointF(122, y));
    p.drawText(QRectF(127, y3 - 7, 90, 14), Qt::AlignLeft | Qt::AlignVCenter, "E3 = 2,25 eV");
    p.drawText(QRectF(127, y2 - 7, 90, 14), Qt::AlignLeft | Qt::AlignVCenter, "E2");
    p.drawText(QRectF(127, y1 - 7, 90, 14), Qt::AlignLeft | Qt::AlignVCenter, "E1 = 0");
    // Pumping E1 -> E3.
    p.save();
    p.setPen(QPen(QColor(0, 90, 200), 2));
    artgen::arrow(p, {36, y1}, {36, y3 + 1}, 8);
    p.restore();
    artgen::centredText(p, {36, y1 + 16}, "pompage");
    // Fast drop E3 -> E2.
    p.save();
    p.setPen(QPen(Qt::gray, 1.5, Qt::DashLine));
    // Dashed and grey, unlike the laser arrow, because no light is shown for this drop. The three
    // arrows read from left to right as one cycle: up to E3, down to E2, back to E1.
    artgen::arrow(p, {70, y3}, {70, y2 - 1}, 6);
    p.restore();
    // Laser transition E2 -> E1.
    p.save();
    p.setPen(QPen(QColor(210, 0, 0), 2));
    artgen::arrow(p, {104, y2}, {104, y1 - 1}, 8);
    p.restore();
    artgen::centredText(p, {104, y1 + 16}, "laser");
    artgen::centredText(p, {104, y1 + 29}, "694 nm");
}
