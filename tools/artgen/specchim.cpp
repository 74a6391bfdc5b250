// Pictures of the spécialité chimie questions: glassware, titrations, drinks, aromas,
// organic formulas, sugars and the engineering-school revision tests.
#include "artgen.h"

#include <QColor>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>

#include <cmath>
#include <functional>
#include <vector>

namespace {

// Shared colours: eauClaire fills water and aqueous solutions, gris draws the grids and dashed
// guides, grisClair fills apparatus such as heating mantles and stoppers.
const QColor eauClaire(200, 225, 250);
const QColor gris(120, 120, 120);
const QColor grisClair(225, 225, 225);

using artgen::GraphFrame;

// Axes with arrows, ticks every step (labelled every labelEvery ticks) and axis names.
void axes(QPainter &p, const GraphFrame &r, double xStep, int xLabelEvery, double yStep, int yLabelEvery,
          const QString &xName, const QString &yName, int decimalsX = 0, int decimalsY = 0, bool origine = true)
{
    // The save here and the restore at the end keep the pen and font of the axes from leaking out,
    // so each picture has to set its own pen for what it draws next.
    p.save();
    p.setPen(QPen(Qt::black, 1.2));
    artgen::arrow(p, r.at(r.x0, r.y0), QPointF(r.area.right() + 8, r.area.bottom()), 6);
    artgen::arrow(p, r.at(r.x0, r.y0), QPointF(r.area.left(), r.area.top() - 8), 6);
    p.setFont(artgen::pictureFont(11));
    int i = 0;
    // x is built up by repeated addition, so rounding can push the last value just past x1. The
    // 1e-9 margin keeps that end tick. The step must be positive or the loop does not end, and
    // xLabelEvery must not be 0 because it is a divisor.
    for (double x = r.x0; x <= r.x1 + 1e-9; x += xStep, ++i) {
        const QPointF t = r.at(x, r.y0);
        p.drawLine(t, t + QPointF(0, 3));
        if (i % xLabelEvery == 0 && i > 0)
            artgen::centredText(p, t + QPointF(0, 10), QString::number(x, 'f', decimalsX).replace('.', ','));
    }
    // The y axis follows the same rule, with i counting ticks from y0. For a step of 0.1 and a
    // label every 2 ticks, i = 2, 4, 6 and 8 print 0,2 0,4 0,6 and 0,8. A label interval larger
    // than the number of ticks leaves the axis without numbers, which some pictures use on purpose
    // for a quantity with no scale.
    i = 0;
    for (double y = r.y0; y <= r.y1 + 1e-9; y += yStep, ++i) {
        const QPointF t = r.at(r.x0, y);
        p.drawLine(t, t - QPointF(3, 0));
        if (i % yLabelEvery == 0 && i > 0) {
            const QString s = QString::number(y, 'f', decimalsY).replace('.', ',');
            p.drawText(QRectF(t.x() - 40, t.y() - 8, 35, 16), Qt::AlignRight | Qt::AlignVCenter, s);
        }
    }
    // Both loops skip i = 0, so the corner gets one shared "0" here instead of two overlapping
    // ones. Pass origine = false when either axis does not start at 0, and label the corner in the
    // picture itself.
    if (origine)
        artgen::centredText(p, r.at(r.x0, r.y0) + QPointF(-10, 10), "0");
    p.drawText(QRectF(r.area.right() - 80, r.area.bottom() + 20, 90, 16), Qt::AlignRight, xName);
    p.drawText(QRectF(r.area.left() + 6, r.area.top() - 14, 120, 16), Qt::AlignLeft, yName);
    p.restore();
}

// A dotted guide from a point of the curve down to the x axis and across to the y axis.
void markPoint(QPainter &p, const GraphFrame &r, double x, double y)
{
    // x and y are in graph units and r.at() converts them to picture coordinates. The point is not
    // checked against the curve, so callers pass y computed from the same function they plot.
    p.save();
    p.setPen(QPen(gris, 1, Qt::DashLine));
    p.drawLine(r.at(x, r.y0), r.at(x, y));
    p.drawLine(r.at(r.x0, y), r.at(x, y));
    p.restore();
}

// Draws y = f(x) over [a, b] in the frame.
void curve(QPainter &p, const GraphFrame &r, double a, double b, const std::function<double(double)> &f,
            const QPen &pen = QPen(QColor(20, 60, 170), 2))
{
    // The curve is a polyline of 301 samples, both ends included, so f must be defined at a and at
    // b. A sharp corner stays sharp if it falls on a sample: over 0 to 15 the spacing is 0.05, and
    // 7.7 is sample 154.
    QPainterPath path;
    const int n = 300;
    for (int i = 0; i <= n; ++i) {
        const double x = a + (b - a) * i / n;
        const QPointF pt = r.at(x, f(x));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    p.save();
    p.setPen(pen);
    // The path is open, and a brush left over from the caller would fill the area between the
    // curve and its chord.
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
}

// pH of a titration at 25 °C, from the charge balance solved by bisection on log h.
// The titrated pair is HA/A- (acidPair true: the acid is neutral) or BH+/B (false).
// cPair, vPair: concentration (mol/L) and volume (mL) of the titrated species;
// cBase, cAcid: concentrations of the strong base and strong acid poured, v: volume poured (mL).
double titrationPh(double pKa, bool acidPair, double cPair, double vPair, double cBase, double cAcid, double v)
{
    // Everything is diluted into the total volume, so each concentration is scaled by its own
    // volume over vt. The volumes only appear as ratios, which is why mL can be used with mol/L.
    // vPair + v must be greater than 0.
    const double vt = vPair + v;
    const double cT = cPair * vPair / vt;
    const double na = cBase * v / vt;
    const double cl = cAcid * v / vt;
    const double ka = std::pow(10.0, -pKa);
    // Positive minus negative charge at a trial pH. na stands for the cation of the strong base
    // and cl for the anion of the strong acid. The pair adds its ionised share: BH+ on the
    // positive side when acidPair is false, A- on the negative side when it is true. As pH rises
    // the positive terms fall and the negative ones grow, so there is a single zero.
    auto excess = [&](double ph) {
        const double h = std::pow(10.0, -ph);
        const double pos = h + na + (acidPair ? 0.0 : cT * h / (ka + h));
        const double neg = 1e-14 / h + cl + (acidPair ? cT * ka / (ka + h) : 0.0);
        return pos - neg; // decreases as pH rises
    };
    // Bisection on pH from 0 to 14, and the result cannot leave that range. A positive excess
    // means the trial pH is too low, so lo moves up. Sixty halvings shrink the interval to the
    // limit of a double. Example: 10 mL of acid at 0.1 mol/L, pKa 4.8, with 10 mL of base at 0.1
    // mol/L gives cT = na = 0.05 and a pH of about 8.75.
    double lo = 0.0, hi = 14.0;
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        if (excess(mid) > 0)
            lo = mid;
        else
            hi = mid;
    }
    return (lo + hi) / 2;
}

// Text left-aligned at a point (baseline-free: the point is the left middle of the text).
void textLeft(QPainter &p, QPointF left, const QString &s)
{
    // The box is 18 high and centred on the point, so AlignVCenter puts the middle of the text on
    // left.y(). Its width of 300 is just room for the text.
    p.drawText(QRectF(left.x(), left.y() - 9, 300, 18), Qt::AlignLeft | Qt::AlignVCenter, s);
}

// Text right-aligned at a point (the point is the right middle of the text).
void textRight(QPainter &p, QPointF right, const QString &s)
{
    p.drawText(QRectF(right.x() - 300, right.y() - 9, 300, 18), Qt::AlignRight | Qt::AlignVCenter, s);
}

// A round-bottomed flask: centre of the bulb, radius, neck width and neck height.
QPainterPath flask(QPointF c, qreal r, qreal neck, qreal neckH)
{
    const qreal half = neck / 2;
    // Angle between the vertical and the point where the neck meets the bulb. The neck must not be
    // wider than the bulb, or asin has no value. For r = 26 and neck = 12 it is asin(6/26), about
    // 13.3°.
    const qreal a = std::asin(half / r) * 180 / M_PI; // half-angle of the neck opening
    QPainterPath path;
    path.moveTo(c.x() - half, c.y() - r * std::cos(a * M_PI / 180) - neckH);
    path.lineTo(c.x() - half, c.y() - r * std::cos(a * M_PI / 180));
    // Qt measures arc angles in degrees, counter-clockwise from 3 o'clock. Starting at 90 + a,
    // left of the neck, the sweep goes round the bottom and ends at 90 - a, right of the neck.
    // With a = 13.3° it covers about 333°. The path stays open at the top, so callers close a copy
    // before clipping liquid to it.
    path.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 90 + a, 360 - 2 * a);
    path.lineTo(c.x() + half, c.y() - r * std::cos(a * M_PI / 180) - neckH);
    return path;
}

// A burette held vertically: top, tube width, tube length; liquid fills from fill (0..1) down.
void burette(QPainter &p, QPointF top, qreal w, qreal len, qreal fill, const QColor &liquid)
{
    const QRectF tube(top.x() - w / 2, top.y(), w, len);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(liquid);
    // fill is the empty fraction measured from the top: 0.25 leaves the upper quarter empty and
    // colours the rest. The liquid is painted before the glass so that the walls and graduations
    // stay visible.
    p.drawRect(QRectF(tube.left(), tube.top() + len * fill, w, len * (1 - fill)));
    p.restore();
    p.drawLine(tube.topLeft(), tube.bottomLeft());
    p.drawLine(tube.topRight(), tube.bottomRight());
    for (int i = 1; i < 10; ++i) {
        const qreal y = tube.top() + len * i / 10;
        p.drawLine(QPointF(tube.left(), y), QPointF(tube.left() + w / 2, y));
    }
    // tap and tip
    const qreal yb = tube.bottom();
    // The tap and tip add 28 below the tube, so the whole burette is len + 28 high. The tap
    // rectangle takes the caller's brush, so set NoBrush first for an unfilled tap.
    p.drawLine(QPointF(tube.left(), yb), QPointF(top.x() - 2, yb + 10));
    p.drawLine(QPointF(tube.right(), yb), QPointF(top.x() + 2, yb + 10));
    p.drawRect(QRectF(top.x() - 8, yb + 10, 16, 5));
    p.drawLine(QPointF(top.x() - 2, yb + 15), QPointF(top.x() - 1, yb + 28));
    p.drawLine(QPointF(top.x() + 2, yb + 15), QPointF(top.x() + 1, yb + 28));
}

// A beaker: bottom-left corner, width, height; liquid up to level (0..1).
void beaker(QPainter &p, QPointF bottomLeft, qreal w, qreal h, qreal level, const QColor &liquid)
{
    const QRectF b(bottomLeft.x(), bottomLeft.y() - h, w, h);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(liquid);
    // level is measured from the bottom, unlike fill in burette(). A level of 0.55 in a beaker 40
    // high gives 22 of liquid.
    p.drawRect(QRectF(b.left(), b.bottom() - h * level, w, h * level));
    p.restore();
    // The outline is open at the top with a small spout at the left. It is drawn with the caller's
    // brush after the liquid, so a solid brush would cover the liquid.
    QPainterPath path;
    path.moveTo(b.left() - 3, b.top());
    path.lineTo(b.left(), b.top() + 3);
    path.lineTo(b.left(), b.bottom());
    path.lineTo(b.right(), b.bottom());
    path.lineTo(b.right(), b.top());
    p.drawPath(path);
}

// A test tube: top centre, width, length; liquid from the given height with a precipitate
// layer at the bottom.
void tube(QPainter &p, QPointF top, qreal w, qreal len, qreal liquidFrom, const QColor &liquid,
          const QColor &precipitate)
{
    QPainterPath shape;
    shape.moveTo(top.x() - w / 2, top.y());
    shape.lineTo(top.x() - w / 2, top.y() + len - w / 2);
    // The arc starts at the left wall (180°) and turns counter-clockwise through the bottom to the
    // right wall, giving a half-circle of diameter w. The straight walls therefore stop w / 2
    // above the bottom.
    shape.arcTo(QRectF(top.x() - w / 2, top.y() + len - w, w, w), 180, 180);
    shape.lineTo(top.x() + w / 2, top.y());
    QPainterPath inside = shape;
    inside.closeSubpath();
    p.save();
    // The liquid and precipitate are plain rectangles wider than the tube, and the clip cuts them
    // to the rounded shape. The clip needs the closed copy, while the open shape is stroked after
    // the restore so that the mouth has no line and the outline is not cut.
    p.setClipPath(inside);
    p.fillRect(QRectF(top.x() - w, top.y() + liquidFrom, 2 * w, len), liquid);
    // The precipitate fills the last 22 units of the tube, painted over the liquid.
    p.fillRect(QRectF(top.x() - w, top.y() + len - 22, 2 * w, 30), precipitate);
    p.setPen(QPen(precipitate.darker(130), 1));
    // The two remainders scatter 12 grains without a random generator, so the picture is the same
    // on each run. For w = 26 the horizontal offsets run 0, 7, 14, 21, 6, 13 and so on. The
    // vertical ones stay within 0 to 8, which roughens the top of the layer. w must be at least 5,
    // otherwise the divisor becomes 0.
    for (int i = 0; i < 12; ++i)
        p.drawEllipse(QPointF(top.x() - w / 2 + 3 + (i * 7) % int(w - 4), top.y() + len - 26 + (i * 5) % 9), 1.2, 1.2);
    p.restore();
    p.drawPath(shape);
}

// A double bond drawn as two parallel lines offset to one side.
void doubleBond(QPainter &p, QPointF a, QPointF b, qreal off = 3.5)
{
    const QPointF d = b - a;
    const qreal len = std::hypot(d.x(), d.y());
    // n is the bond direction turned by a right angle and scaled to off. On screen, where y points
    // down, a positive off puts the second line to the right when going from a to b, and a
    // negative one to the left. a and b must differ, since len is a divisor.
    const QPointF n(-d.y() / len * off, d.x() / len * off);
    p.drawLine(a, b);
    // The second line is shortened by 12 % at each end: a bond of 30 gets a parallel line of 22.8.
    p.drawLine(a + n + d * 0.12, b + n - d * 0.12);
}

// An atom label with a white background so that bonds stop at it.
void atom(QPainter &p, QPointF c, const QString &s)
{
    p.save();
    // The white box is measured with the painter's current font, so set the font before calling.
    // Draw the bonds first as well: the box hides the bond ends beneath it, and a bond drawn later
    // would run through the letter.
    const QFontMetricsF fm(p.font());
    const qreal w = fm.horizontalAdvance(s) + 4;
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(c.x() - w / 2, c.y() - 8, w, 16));
    p.restore();
    artgen::centredText(p, c, s);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// 4000 Verrerie et technique de laboratoire

QUESTION_PICTURE(4000, 160, 236)
{
    // A one-mark volumetric pipette, held vertically.
    const qreal x = 70;
    // The outline goes down the left side, across the tip and up the right side in mirror order. A
    // change to one side needs the same change at x plus the offset on the other. The stem is 6
    // wide, the bulb 28 and the end of the tip 2.
    QPainterPath glass;
    glass.moveTo(x - 3, 8);
    glass.lineTo(x - 3, 78);
    glass.cubicTo(x - 3, 88, x - 14, 90, x - 14, 102);
    glass.lineTo(x - 14, 150);
    glass.cubicTo(x - 14, 162, x - 3, 164, x - 3, 174);
    glass.lineTo(x - 1, 228);
    glass.lineTo(x + 1, 228);
    glass.lineTo(x + 3, 174);
    glass.cubicTo(x + 3, 164, x + 14, 162, x + 14, 150);
    glass.lineTo(x + 14, 102);
    glass.cubicTo(x + 14, 90, x + 3, 88, x + 3, 78);
    glass.lineTo(x + 3, 8);
    // A closed copy serves as the clip for the liquid, while glass itself stays open so that no
    // line is drawn across the mouth.
    QPainterPath liquid = glass;
    liquid.closeSubpath();
    p.save();
    p.setClipPath(liquid);
    // The liquid starts at y = 40, the same height as the mark drawn below. Move the two together,
    // or the pipette no longer looks filled to its mark.
    p.fillRect(QRectF(0, 40, 160, 200), eauClaire);
    p.restore();
    p.drawPath(glass);
    // the single mark, all round the stem
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(QPointF(x - 6, 40), QPointF(x + 6, 40));
    p.setFont(artgen::pictureFont(11));
    artgen::arrow(p, {x + 50, 52}, {x + 8, 41}, 6);
    textLeft(p, {x + 30, 64}, "trait");
    textLeft(p, {x + 30, 78}, "unique");
    p.setFont(artgen::pictureFont(12, true));
    artgen::centredText(p, {x, 126}, "10");
    artgen::centredText(p, {x, 140}, "mL");
    p.setFont(artgen::pictureFont(11));
    textLeft(p, {x + 22, 205}, "pointe");
}

QUESTION_PICTURE(4020, 180, 230)
{
    // A magnified part of a burette between the 12 and 14 mL marks.
    const qreal left = 70, right = 120;
    const qreal y12 = 40, perMl = 80;
    // The reading shown is 12,6 mL: 40 + 0.6 × 80 = 88. To show another value change the 0.6, and
    // the liquid, the meniscus and its arrow follow.
    const qreal menisque = y12 + 0.6 * perMl;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(eauClaire);
    QPainterPath liq;
    liq.moveTo(left, menisque - 6);
    // The ends lie 6 above menisque and the control point 6 below it. A quadratic curve passes
    // halfway between the control point and the middle of its ends, so its lowest point is exactly
    // at menisque, where the scale is read.
    liq.quadTo((left + right) / 2, menisque + 6, right, menisque - 6);
    liq.lineTo(right, 225);
    liq.lineTo(left, 225);
    liq.closeSubpath();
    p.drawPath(liq);
    p.restore();
    p.setPen(QPen(QColor(20, 60, 170), 1.5));
    // The surface is drawn again as an open path, because the filled shape was painted without a
    // pen and stroking it would also outline the sides and bottom.
    QPainterPath men;
    men.moveTo(left, menisque - 6);
    men.quadTo((left + right) / 2, menisque + 6, right, menisque - 6);
    p.drawPath(men);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(QPointF(left, 5), QPointF(left, 225));
    p.drawLine(QPointF(right, 5), QPointF(right, 225));
    p.setFont(artgen::pictureFont(12, true));
    for (int i = 0; i <= 26; ++i) {
        const qreal y = y12 - 4 * 8 + i * 8; // 11,6 ... 14,2
        if (y < 6 || y > 222)
            continue;
        // i = 0 stands for 11,6 mL, so i + 6 gives the tenths digit: i = 4 gives 0 (12,0), i = 9
        // gives 5 (12,5) and i = 14 gives 0 (13,0). Whole, half and other tenths get graduations
        // of decreasing length.
        const int tenth = (i + 6) % 10; // i = 4 is 12,0
        const bool whole = tenth == 0;
        const bool half = tenth == 5;
        p.drawLine(QPointF(left, y), QPointF(left + (whole ? 26 : half ? 18 : 11), y));
        if (whole) {
            // This is reached for whole graduations only, where i - 4 is a multiple of 10 and the
            // integer division is exact: i = 4, 14 and 24 give 12, 13 and 14.
            const int ml = 12 + (i - 4) / 10;
            textRight(p, {left - 6, y}, QString::number(ml));
        }
    }
    p.setFont(artgen::pictureFont(11));
    textLeft(p, {right + 6, menisque - 14}, "ménisque");
    artgen::arrow(p, {right + 30, menisque - 6}, {(left + right) / 2 + 6, menisque - 1}, 6);
    textRight(p, {left - 6, 216}, "mL");
}

// The parts are stacked on the axis x = 80. The flask's neck is 12 wide and the condenser tube
// ends at c.x() ± 6, so the two join. A change to the neck width needs the same change in the
// condenser lines.
QUESTION_PICTURE(4030, 180, 236)
{
    // Heating under reflux: flask in a heating mantle, bulb condenser above.
    const QPointF c(80, 178);
    // heating mantle
    p.setBrush(grisClair);
    p.drawRect(QRectF(38, 196, 84, 34));
    p.setBrush(Qt::NoBrush);
    QPainterPath fl = flask(c, 26, 12, 18);
    QPainterPath inside = fl;
    inside.closeSubpath();
    p.save();
    // The clip limits the reaction mixture to the bulb; its flat surface is the top of the
    // rectangle, y = 182. Restoring removes the clip before the glass is drawn.
    p.setClipPath(inside);
    p.fillRect(QRectF(40, 182, 80, 40), QColor(250, 220, 170));
    p.restore();
    p.drawPath(fl);
    // pumice stones
    p.setBrush(Qt::gray);
    p.drawEllipse(QPointF(74, 196), 2.5, 2);
    p.drawEllipse(QPointF(86, 197), 2.5, 2);
    // Without this reset the jacket and the inner tube drawn next would be filled with the grey of
    // the pumice stones.
    p.setBrush(Qt::NoBrush);
    // bulb condenser: an outer jacket and an inner tube with bulbs
    const qreal top = 14, bottom = 132;
    p.drawRect(QRectF(c.x() - 14, top + 10, 28, bottom - top - 20));
    QPainterPath inner;
    inner.moveTo(c.x() - 5, top);
    // Left wall of the inner tube: four bulbs, each 20 high and starting 24 apart, at y = 32, 56,
    // 80 and 104. The gap of 4 between them forms the narrow necks.
    for (int i = 0; i < 4; ++i) {
        const qreal y = top + 18 + i * 24;
        inner.lineTo(c.x() - 5, y);
        inner.cubicTo(c.x() - 12, y + 2, c.x() - 12, y + 18, c.x() - 5, y + 20);
    }
    inner.lineTo(c.x() - 6, bottom + 4);
    p.drawPath(inner);
    QTransform mirror;
    // Qt applies the last added operation first, so a point is flipped by the scale and then
    // shifted by 2 * c.x(). The wall at x = 75 lands at 160 - 75 = 85. Swapping the two calls
    // would send it to negative x.
    mirror.translate(2 * c.x(), 0);
    mirror.scale(-1, 1);
    p.drawPath(mirror.map(inner));
    p.drawLine(QPointF(c.x() - 6, bottom + 4), QPointF(c.x() - 6, 140));
    p.drawLine(QPointF(c.x() + 6, bottom + 4), QPointF(c.x() + 6, 140));
    // water in (bottom) and out (top)
    p.drawLine(QPointF(c.x() + 14, bottom - 18), QPointF(c.x() + 28, bottom - 18));
    p.drawLine(QPointF(c.x() + 14, top + 20), QPointF(c.x() + 28, top + 20));
    p.setPen(QPen(QColor(20, 60, 170), 1.5));
    // The lower arrow points towards the jacket and the upper one away from it. Filling from the
    // bottom is what keeps the jacket full of water.
    artgen::arrow(p, {c.x() + 58, bottom - 18}, {c.x() + 30, bottom - 18}, 6);
    artgen::arrow(p, {c.x() + 30, top + 20}, {c.x() + 58, top + 20}, 6);
    p.setPen(QPen(Qt::black, 1.5));
    p.setFont(artgen::pictureFont(11));
    textLeft(p, {c.x() + 38, bottom - 30}, "eau");
    textLeft(p, {c.x() + 38, top + 8}, "eau");
    // number label
    p.setFont(artgen::pictureFont(13, true));
    p.drawEllipse(QPointF(24, 70), 10, 10);
    artgen::centredText(p, {24, 70}, "1");
    p.drawLine(QPointF(34, 70), QPointF(c.x() - 14, 70));
    p.setFont(artgen::pictureFont(11));
    textLeft(p, {2, 168}, "ballon");
    textLeft(p, {126, 218}, "chauffe-");
    textLeft(p, {126, 231}, "ballon");
}

// The funnel is symmetrical about x = 80, traced down the left side and up the right. The
// interface at y = 114 is shared by the end of the upper fill, the start of the lower fill and the
// line drawn between them.
QUESTION_PICTURE(4040, 200, 236)
{
    // A separating funnel after settling: two layers, neither identified.
    const qreal x = 80;
    QPainterPath body;
    body.moveTo(x - 7, 26);
    body.lineTo(x - 7, 36);
    body.cubicTo(x - 60, 50, x - 55, 120, x - 5, 172);
    body.lineTo(x - 4, 180);
    body.lineTo(x + 4, 180);
    body.lineTo(x + 5, 172);
    body.cubicTo(x + 55, 120, x + 60, 50, x + 7, 36);
    body.lineTo(x + 7, 26);
    QPainterPath inside = body;
    inside.closeSubpath();
    p.save();
    p.setClipPath(inside);
    p.fillRect(QRectF(0, 64, 170, 50), QColor(235, 235, 235));
    p.fillRect(QRectF(0, 114, 170, 80), QColor(205, 205, 205));
    p.setPen(QPen(Qt::black, 1.2));
    // These lines span the whole width and rely on the clip to stop at the glass, so they must
    // stay before the restore.
    p.drawLine(QPointF(0, 114), QPointF(170, 114));
    p.drawLine(QPointF(0, 64), QPointF(170, 64));
    p.restore();
    p.drawPath(body);
    // stopper
    p.setBrush(grisClair);
    p.drawRect(QRectF(x - 9, 14, 18, 12));
    // tap and stem
    p.drawRect(QRectF(x - 14, 180, 28, 8));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(x - 3, 188), QPointF(x - 2, 222));
    p.drawLine(QPointF(x + 3, 188), QPointF(x + 2, 222));
    p.setFont(artgen::pictureFont(11));
    textLeft(p, {x + 52, 82}, "phase");
    textLeft(p, {x + 52, 95}, "supérieure");
    textLeft(p, {x + 44, 138}, "phase");
    textLeft(p, {x + 44, 151}, "inférieure");
    textRight(p, {x - 16, 200}, "robinet");
}

QUESTION_PICTURE(4080, 200, 236)
{
    // A developed TLC plate with its dimensions.
    const QRectF plaque(40, 16, 90, 200);
    p.setBrush(QColor(245, 245, 235));
    p.drawRect(plaque);
    p.setBrush(Qt::NoBrush);
    const qreal depot = 196, front = 36;
    // Plate scale: 160 between the deposit line and the solvent front for 8 cm, so 20 per cm. The
    // spot is 3 cm up, at 196 - 60 = 136, which makes Rf = 3,0 / 8,0 = 0,375. The two lengths are
    // also written as text below and do not follow a change made here.
    const qreal perCm = (depot - front) / 8.0;
    const qreal tache = depot - 3.0 * perCm;
    p.setPen(QPen(gris, 1, Qt::DashLine));
    p.drawLine(QPointF(plaque.left(), depot), QPointF(plaque.right(), depot));
    p.setPen(QPen(QColor(20, 60, 170), 1.5, Qt::DashLine));
    p.drawLine(QPointF(plaque.left(), front), QPointF(plaque.right(), front));
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(190, 60, 60));
    p.drawEllipse(QPointF(85, tache), 7, 5);
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(81, depot), QPointF(89, depot));
    // dimensions on the right
    const qreal xc = 148;
    p.setPen(QPen(Qt::black, 1));
    // Each dimension line is two arrows starting from its middle, which gives a head at both ends.
    artgen::arrow(p, {xc, (depot + front) / 2}, {xc, front}, 6);
    artgen::arrow(p, {xc, (depot + front) / 2}, {xc, depot}, 6);
    const qreal xd = 110;
    artgen::arrow(p, {xd, (depot + tache) / 2}, {xd, tache}, 6);
    artgen::arrow(p, {xd, (depot + tache) / 2}, {xd, depot}, 6);
    p.setFont(artgen::pictureFont(11));
    textLeft(p, {xc + 5, 100}, "8,0 cm");
    textRight(p, {xd - 4, (depot + tache) / 2}, "3,0 cm");
    textRight(p, {plaque.left() - 3, front - 6}, "front");
    textRight(p, {plaque.left() - 3, front + 6}, "solvant");
    textRight(p, {plaque.left() - 3, depot - 6}, "ligne");
    textRight(p, {plaque.left() - 3, depot + 6}, "dépôt");
}

// ---------------------------------------------------------------------------------------------
// 4100 Généralités sur les dosages

QUESTION_PICTURE(4110, 217, 236)
{
    // Titration set-up: burette on its stand above a beaker on a magnetic stirrer.
    p.setBrush(grisClair);
    // The brush is switched on for the solid parts and off again before burette() and beaker(),
    // because both draw their glass with the current brush.
    p.drawRect(QRectF(10, 214, 56, 8)); // stand base
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(20, 214), QPointF(20, 8));
    p.drawLine(QPointF(20, 40), QPointF(92, 40)); // clamp
    // The tip ends at 14 + 124 + 28 = 166. The beaker's rim is at 202 - 40 = 162 and its liquid at
    // 180, so the tip reaches just inside the beaker without touching the solution.
    burette(p, {100, 14}, 14, 124, 0.25, QColor(230, 230, 255));
    // stirrer and beaker
    p.setBrush(grisClair);
    p.drawRect(QRectF(70, 204, 80, 18));
    p.setBrush(Qt::NoBrush);
    beaker(p, {78, 202}, 52, 40, 0.55, eauClaire);
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(96, 196, 16, 4), 2, 2); // stirring bar
    p.setBrush(Qt::NoBrush);
    p.setFont(artgen::pictureFont(11));
    textLeft(p, {112, 50}, "soude");
    textLeft(p, {112, 64}, "C2 = 0,100 mol/L");
    textLeft(p, {136, 168}, "HCl");
    textLeft(p, {136, 182}, "V1 = 10,0 mL");
    textLeft(p, {70, 230}, "agitateur magnétique");
}

// 1 mmol/L equals 1 mol/m³, so 12,6 mS.m²/mol gives 12,6 mS/m, that is 0,126 mS/cm. At 6 mmol/L
// the line reaches 0,756, still under the 0,8 top of the graph.
QUESTION_PICTURE(4120, 217, 200)
{
    // Calibration line: conductivity against concentration. Sodium chloride gives
    // (5,0 + 7,6) mS.m²/mol, that is 0,126 mS/cm for each mmol/L.
    const GraphFrame r{QRectF(44, 22, 156, 140), 0, 6, 0, 0.8};
    axes(p, r, 1, 1, 0.1, 2, "C (mmol/L)", "sigma (mS/cm)", 0, 1);
    p.setPen(QPen(gris, 0.5, Qt::DotLine));
    for (double y = 0.1; y <= 0.8 + 1e-9; y += 0.1)
        p.drawLine(r.at(0, y), r.at(6, y));
    for (double x = 1; x <= 6; x += 1)
        p.drawLine(r.at(x, 0), r.at(x, 0.8));
    p.setPen(QPen(QColor(20, 60, 170), 1.8));
    p.drawLine(r.at(0, 0), r.at(6, 0.126 * 6));
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::black);
    // Five standard solutions from 1 to 5 mmol/L, placed exactly on the line. The last one is at
    // 0,63 mS/cm.
    for (int c = 1; c <= 5; ++c)
        p.drawEllipse(r.at(c, 0.126 * c), 2.5, 2.5);
}

QUESTION_PICTURE(4160, 217, 190)
{
    // Conductometric titration of chloride ions by silver nitrate: Cl- replaced by NO3- (nearly
    // flat), then Ag+ and NO3- in excess (rising). 10,0 mL of diluted serum at 1,54.10^-2 mol/L
    // and silver nitrate at 2,0.10^-2 mol/L: VE = 7,7 mL.
    const double ve = 7.7;
    const GraphFrame r{QRectF(40, 24, 160, 130), 0, 15, 0, 10};
    // With a y step of 10 and a label every 100 ticks, the conductivity axis carries no numbers:
    // the values of sigma below set the shape of the curve and are not measurements.
    axes(p, r, 1, 5, 10, 100, "V (mL)", "sigma", 0, 0);
    p.setPen(QPen(gris, 0.5, Qt::DotLine));
    for (double x = 1; x <= 15; x += 1)
        p.drawLine(r.at(x, 0), r.at(x, 10));
    // The second branch starts from the value of the first one at ve, so the two meet without a
    // jump at 5.0 - 0.06 × 7.7 = 4.538. At 15 mL the curve is at about 8.19, within the frame.
    auto sigma = [ve](double v) { return v < ve ? 5.0 - 0.06 * v : 5.0 - 0.06 * ve + 0.5 * (v - ve); };
    curve(p, r, 0, 15, sigma);
    markPoint(p, r, ve, sigma(ve));
    p.setPen(Qt::black);
    p.setFont(artgen::pictureFont(11));
    // An offset of 22 puts this label below the row of axis numbers, which sits at 10.
    artgen::centredText(p, r.at(ve, 0) + QPointF(0, 22), "VE = 7,7 mL");
}

// Equal concentrations and 10 mL of acid put the equivalence at 10 mL. The pH is 4,8, the pKa,
// near 5 mL, and about 8,75 at equivalence.
QUESTION_PICTURE(4170, 217, 210)
{
    // pH-metric titration of 10 mL of ethanoic acid at 0,10 mol/L by sodium hydroxide at 0,10 mol/L.
    const GraphFrame r{QRectF(40, 22, 160, 150), 0, 20, 0, 14};
    axes(p, r, 2, 5, 1, 2, "V (mL)", "pH", 0, 0);
    p.setPen(QPen(gris, 0.5, Qt::DotLine));
    for (double y = 1; y <= 14; y += 1)
        p.drawLine(r.at(0, y), r.at(20, y));
    for (double x = 1; x <= 20; x += 1)
        p.drawLine(r.at(x, 0), r.at(x, 14));
    curve(p, r, 0.05, 20, [](double v) { return titrationPh(4.8, true, 0.1, 10, 0.1, 0, v); });
    // The marked point uses the same arguments as the curve, so its guides end on it. A change to
    // the solution must be made in both calls and in the VE label.
    const double phE = titrationPh(4.8, true, 0.1, 10, 0.1, 0, 10);
    markPoint(p, r, 10, phE);
    p.setPen(Qt::black);
    p.setFont(artgen::pictureFont(11));
    artgen::centredText(p, r.at(10, 0) + QPointF(0, 22), "VE = 10 mL");
}

// ---------------------------------------------------------------------------------------------
// 4200 Les ions dans les boissons

QUESTION_PICTURE(4220, 200, 200)
{
    // Three tubes after adding sodium hydroxide: blue, rust and green hydroxide precipitates.
    const QColor eau(235, 242, 250);
    const QColor couleurs[3] = {QColor(70, 130, 220), QColor(185, 95, 35), QColor(90, 140, 80)};
    const char *noms[3] = {"A", "B", "C"};
    p.setFont(artgen::pictureFont(14, true));
    for (int i = 0; i < 3; ++i) {
        const qreal x = 45 + i * 55;
        // The liquid begins 50 below the mouth of each tube, at y = 80, and the tubes end at y =
        // 170, leaving room for the letters at 188.
        tube(p, {x, 30}, 26, 140, 50, eau, couleurs[i]);
        artgen::centredText(p, {x, 188}, noms[i]);
    }
    p.setFont(artgen::pictureFont(11));
    artgen::centredText(p, {100, 12}, "après ajout de soude");
}

QUESTION_PICTURE(4240, 200, 236)
{
    // A mineral water label.
    p.setPen(QPen(QColor(20, 60, 170), 2));
    p.setBrush(QColor(240, 246, 255));
    p.drawRoundedRect(QRectF(8, 8, 184, 220), 10, 10);
    p.setBrush(Qt::NoBrush);
    p.setFont(artgen::pictureFont(14, true));
    artgen::centredText(p, {100, 28}, "Eau minérale");
    p.setFont(artgen::pictureFont(12, true));
    p.setPen(Qt::black);
    artgen::centredText(p, {100, 52}, "Composition (mg/L)");
    p.setPen(QPen(QColor(20, 60, 170), 1));
    p.drawLine(QPointF(20, 64), QPointF(180, 64));
    p.setPen(Qt::black);
    p.setFont(artgen::pictureFont(12));
    // ions and valeurs are parallel arrays. The loop bound of 7 is written by hand, so a new row
    // needs an entry in both arrays and a new bound. Rows are 20 apart, the last at y = 200, just
    // above the dry residue line.
    const char *ions[] = {"Calcium Ca2+", "Magnésium Mg2+", "Sodium Na+", "Hydrogénocarbonate", "Sulfate", "Chlorure Cl-",
                          "Nitrate NO3-"};
    const char *valeurs[] = {"78", "24", "5", "357", "10", "4", "3"};
    for (int i = 0; i < 7; ++i) {
        const qreal y = 80 + i * 20;
        textLeft(p, {20, y}, QString::fromUtf8(ions[i]));
        textRight(p, {180, y}, valeurs[i]);
    }
    p.setFont(artgen::pictureFont(11, false, true));
    artgen::centredText(p, {100, 218}, "Résidu sec à 180 °C : 410 mg/L");
}

QUESTION_PICTURE(4270, 217, 210)
{
    // Conductometric titration of 100,0 mL of a sulfate-rich water by barium chloride at
    // 0,100 mol/L: SO4 2- replaced by 2 Cl- (nearly flat, the dilution lowers it a little), then
    // Ba2+ and Cl- in excess (rising). The two lines meet at VE = 12,0 mL.
    const GraphFrame r{QRectF(40, 22, 160, 150), 0, 20, 0, 5};
    axes(p, r, 1, 5, 0.5, 2, "V (mL)", "sigma (mS/cm)", 0, 0);
    p.setPen(QPen(gris, 0.5, Qt::DotLine));
    for (double y = 0.5; y <= 5 + 1e-9; y += 0.5)
        p.drawLine(r.at(0, y), r.at(20, y));
    for (double x = 1; x <= 20; x += 1)
        p.drawLine(r.at(x, 0), r.at(x, 5));
    // The lines cross where 3.35 - 0.03 v = 0.35 + 0.22 v, that is 3.0 = 0.25 v, so v = 12 and
    // sigma = 2.99. Changing a slope or a constant moves VE.
    auto avant = [](double v) { return 3.35 - 0.03 * v; };
    auto apres = [](double v) { return 3.43 + 0.22 * (v - 14); };
    const QPen trait(QColor(20, 60, 170), 1.5);
    // Each line is extended beyond its own points, to 16 mL and back to 10 mL, so that the
    // crossing can be seen.
    curve(p, r, 0, 16, avant, trait);
    curve(p, r, 10, 20, apres, trait);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::black);
    // There is no measured point at 12 mL: the equivalence is found from the two lines, not read
    // from a dot.
    for (double v : {0.0, 2.0, 4.0, 6.0, 8.0, 10.0})
        p.drawEllipse(r.at(v, avant(v)), 2.5, 2.5);
    for (double v : {14.0, 16.0, 18.0, 20.0})
        p.drawEllipse(r.at(v, apres(v)), 2.5, 2.5);
}

// ---------------------------------------------------------------------------------------------
// 4300 Acidité des boissons

QUESTION_PICTURE(4340, 217, 120)
{
    // Predominance diagram of ethanoic acid / ethanoate.
    const qreal y = 64, left = 12, right = 205;
    p.setPen(QPen(Qt::black, 2));
    artgen::arrow(p, {left, y}, {right, y}, 8);
    p.setPen(QPen(Qt::black, 1.2));
    p.setFont(artgen::pictureFont(11));
    for (int ph = 0; ph <= 13; ph += 2) {
        // pH 0 to 14 is spread over 185, leaving 8 at the right for the arrowhead. The pKa uses
        // the same formula, which puts 4,8 at 12 + 185 × 4.8 / 14, about 75. Both expressions must
        // stay the same or the boundary drifts from the scale.
        const qreal x = left + (right - left - 8) * ph / 14.0;
        p.drawLine(QPointF(x, y - 3), QPointF(x, y + 3));
        artgen::centredText(p, {x, y + 14}, QString::number(ph));
    }
    const qreal xpk = left + (right - left - 8) * 4.8 / 14.0;
    p.setPen(QPen(QColor(190, 40, 40), 2));
    p.drawLine(QPointF(xpk, y - 30), QPointF(xpk, y + 6));
    p.setPen(Qt::black);
    artgen::centredText(p, {xpk, y + 32}, "pKa = 4,8");
    p.setFont(artgen::pictureFont(12, true));
    textRight(p, {xpk - 6, y - 16}, "CH3COOH");
    textLeft(p, {xpk + 16, y - 16}, "CH3COO-");
    p.setFont(artgen::pictureFont(11));
    artgen::centredText(p, {right - 6, y + 32}, "pH");
}

// The acid amounts to 20,0 × 0,080 = 1,6 mmol, so the equivalence is at 16 mL and the pH is close
// to the pKa, 3,9, at 8 mL. Neither point is marked on the picture.
QUESTION_PICTURE(4370, 217, 210)
{
    // 20,0 mL of lactic acid at 0,080 mol/L titrated by sodium hydroxide at 0,100 mol/L.
    const GraphFrame r{QRectF(40, 22, 160, 150), 0, 30, 0, 14};
    axes(p, r, 2, 5, 1, 2, "V (mL)", "pH", 0, 0);
    p.setPen(QPen(gris, 0.5, Qt::DotLine));
    for (double y = 1; y <= 14; y += 1)
        p.drawLine(r.at(0, y), r.at(30, y));
    for (double x = 2; x <= 30; x += 2)
        p.drawLine(r.at(x, 0), r.at(x, 14));
    curve(p, r, 0.05, 30, [](double v) { return titrationPh(3.9, true, 0.08, 20, 0.1, 0, v); });
}

// ---------------------------------------------------------------------------------------------
// 4400 Arômes et colorants

QUESTION_PICTURE(4400, 217, 200)
{
    // Hydrodistillation: flask, still head, sloping condenser, conical flask.
    const QPointF c(44, 140);
    p.setBrush(grisClair);
    p.drawRect(QRectF(12, 160, 64, 30));
    p.setBrush(Qt::NoBrush);
    QPainterPath fl = flask(c, 26, 12, 40);
    QPainterPath inside = fl;
    inside.closeSubpath();
    p.save();
    p.setClipPath(inside);
    // The water and the plant material share this clip. The restore after the loop removes the
    // clip and brings back the pen needed for the glass.
    p.fillRect(QRectF(10, 138, 80, 40), eauClaire);
    p.setBrush(QColor(150, 110, 190));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i)
        p.drawEllipse(QPointF(28 + i * 6, 148 + (i % 2) * 6), 3, 3);
    p.restore();
    p.drawPath(fl);
    // still head and thermometer
    const qreal topY = 140 - 26 - 40;
    p.drawLine(QPointF(c.x() - 6, topY), QPointF(c.x() - 6, 40));
    // The right wall stops at 54 while the left one goes up to 40. The gap is where the condenser
    // tube leaves the head.
    p.drawLine(QPointF(c.x() + 6, topY), QPointF(c.x() + 6, 54));
    p.drawLine(QPointF(c.x() - 6, 40), QPointF(c.x() + 6, 40));
    p.setPen(QPen(QColor(190, 40, 40), 2));
    p.drawLine(QPointF(c.x(), 20), QPointF(c.x(), 58));
    p.setPen(QPen(Qt::black, 1.5));
    // sloping condenser from the head
    const QPointF a(c.x() + 6, 47), b(175, 120);
    // d is the unit vector along the condenser and n the one across it, pointing to its lower
    // side. Positions are written as distances along d and n, so moving a or b moves tube, jacket
    // and water arrows together.
    const QPointF d = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
    const QPointF n(-d.y(), d.x());
    p.drawLine(a + n * (-5), b + n * (-5));
    p.drawLine(a + n * 5, b + n * 5);
    const QPointF j0 = a + d * 30, j1 = b - d * 18;
    QPolygonF jacket;
    // The corners go round the jacket in order, along the lower side and back along the upper one.
    // Another order would draw crossed sides.
    jacket << j0 + n * 12 << j1 + n * 12 << j1 - n * 12 << j0 - n * 12;
    p.drawPolygon(jacket);
    p.setPen(QPen(QColor(20, 60, 170), 1.5));
    // Water enters from below at the low end of the jacket and leaves upwards at the high end,
    // against the flow of the vapour.
    artgen::arrow(p, j1 + n * 12 + QPointF(0, 18), j1 + n * 12 + QPointF(0, 2), 5);
    artgen::arrow(p, j0 - n * 12 - QPointF(0, 2), j0 - n * 12 - QPointF(0, 18), 5);
    p.setPen(QPen(Qt::black, 1.5));
    // conical flask under the outlet
    QPainterPath erl;
    erl.moveTo(b.x() - 8, 132);
    erl.lineTo(b.x() - 8, 150);
    erl.lineTo(b.x() - 26, 190);
    erl.lineTo(b.x() + 26, 190);
    erl.lineTo(b.x() + 8, 150);
    erl.lineTo(b.x() + 8, 132);
    QPainterPath erlIn = erl;
    erlIn.closeSubpath();
    p.save();
    p.setClipPath(erlIn);
    p.fillRect(QRectF(b.x() - 30, 176, 60, 20), eauClaire);
    // A thin yellow layer lies directly on the water, from 172 to 176: the organic phase floating
    // on the aqueous one.
    p.fillRect(QRectF(b.x() - 30, 172, 60, 4), QColor(230, 200, 90));
    p.restore();
    p.drawPath(erl);
    p.setFont(artgen::pictureFont(11));
    textLeft(p, {c.x() + 8, 14}, "thermomètre");
    textLeft(p, {132, 36}, "réfrigérant");
    textLeft(p, {132, 50}, "droit");
    textRight(p, {b.x() - 30, 178}, "distillat");
    textLeft(p, {4, 196}, "chauffe-ballon");
}

QUESTION_PICTURE(4430, 217, 120)
{
    // Skeletal formula of 3-methylbutyl ethanoate.
    const qreal dx = 30, yUp = 54, yDown = 76;
    // Zigzag chain: even indices are low corners and odd ones high, 30 apart. Substituents on odd
    // atoms point up and so stay clear of the chain.
    auto pt = [&](int i) { return QPointF(14 + i * dx, i % 2 == 0 ? yDown : yUp); };
    p.setPen(QPen(Qt::black, 1.8));
    // chain: 0 CH3, 1 C=O, 2 O, 3 CH2, 4 CH2, 5 CH, 6 CH3
    for (int i = 0; i < 6; ++i)
        p.drawLine(pt(i), pt(i + 1));
    // The bond runs upwards, so the negative offset puts its second line on the left.
    doubleBond(p, pt(1), pt(1) + QPointF(0, -30), -3.5);
    // branch methyl on carbon 5 (up position: 5 is odd -> up), pointing up
    p.drawLine(pt(5), pt(5) + QPointF(0, -28));
    p.setFont(artgen::pictureFont(14));
    // The labels come after all bonds, so that their white boxes cut the lines at each oxygen.
    atom(p, pt(2), "O");
    atom(p, pt(1) + QPointF(0, -36), "O");
}

QUESTION_PICTURE(4440, 200, 200)
{
    // Colour star: opposite branches are complementary colours.
    const QPointF c(100, 100);
    // The order matters: colour i faces colour i + 3, so red is opposite green, orange opposite
    // blue and yellow opposite violet. noms must keep the same order.
    const QColor couleurs[6] = {QColor(220, 30, 30), QColor(245, 140, 20), QColor(245, 220, 20),
                                QColor(40, 170, 60), QColor(40, 90, 220), QColor(140, 50, 170)};
    const char *noms[6] = {"rouge", "orangé", "jaune", "vert", "bleu", "violet"};
    for (int i = 0; i < 6; ++i) {
        // The first branch points up (-90°), and since y grows downwards the next ones follow
        // clockwise every 60°.
        const double a = (-90 + 60 * i) * M_PI / 180;
        const QPointF tip = c + QPointF(std::cos(a), std::sin(a)) * 66;
        // 0.52 rad is about 30°, half the angle between branches, so neighbouring branches nearly
        // meet at their inner corners.
        const QPointF l = c + QPointF(std::cos(a - 0.52), std::sin(a - 0.52)) * 24;
        const QPointF r = c + QPointF(std::cos(a + 0.52), std::sin(a + 0.52)) * 24;
        QPolygonF branch;
        branch << c << l << tip << r;
        p.setBrush(couleurs[i]);
        p.setPen(QPen(Qt::black, 1));
        p.drawPolygon(branch);
        p.setFont(artgen::pictureFont(12, true));
        p.setPen(Qt::black);
        artgen::centredText(p, c + QPointF(std::cos(a), std::sin(a)) * 84, QString::fromUtf8(noms[i]));
    }
}

QUESTION_PICTURE(4460, 200, 220)
{
    // Thin-layer chromatogram of food colourings: 1 E102, 2 E131, 3 E124, 4 syrup.
    const QRectF plaque(20, 10, 160, 180);
    p.setBrush(QColor(245, 245, 235));
    p.drawRect(plaque);
    p.setBrush(Qt::NoBrush);
    const qreal depot = 170, front = 26;
    p.setPen(QPen(gris, 1, Qt::DashLine));
    p.drawLine(QPointF(plaque.left(), depot), QPointF(plaque.right(), depot));
    p.setPen(QPen(QColor(20, 60, 170), 1, Qt::DashLine));
    p.drawLine(QPointF(plaque.left(), front), QPointF(plaque.right(), front));
    const QColor jaune(235, 200, 30), bleu(40, 90, 220), rouge(210, 40, 40);
    // Heights come from the Rf: 0.30 of the 144 between the lines puts yellow at 126.8, while blue
    // (0.72) is at about 66 and red (0.50) at 98.
    const qreal hJaune = depot - 0.30 * (depot - front);
    const qreal hBleu = depot - 0.72 * (depot - front);
    const qreal hRouge = depot - 0.50 * (depot - front);
    struct Spot { int colonne; qreal y; QColor c; };
    // Lane 3, labelled 4, reuses the heights and colours of lanes 0 and 1. This is what shows that
    // the syrup contains dyes 1 and 2 and not 3, so keep the shared variables.
    const Spot taches[] = {{0, hJaune, jaune}, {1, hBleu, bleu}, {2, hRouge, rouge}, {3, hJaune, jaune}, {3, hBleu, bleu}};
    p.setPen(QPen(Qt::black, 0.8));
    for (const Spot &t : taches) {
        p.setBrush(t.c);
        p.drawEllipse(QPointF(50 + t.colonne * 33, t.y), 7, 5);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 1.5));
    p.setFont(artgen::pictureFont(13, true));
    for (int i = 0; i < 4; ++i) {
        // Same lane positions as the spots above, starting at 50 and 33 apart. A change to one
        // must be made to the other.
        const qreal x = 50 + i * 33;
        p.drawLine(QPointF(x - 3, depot), QPointF(x + 3, depot));
        artgen::centredText(p, {x, 204}, QString::number(i + 1));
    }
}

// ---------------------------------------------------------------------------------------------
// 4500 Généralité chimie organique

QUESTION_PICTURE(4500, 200, 140)
{
    // Skeletal formula of 3-methylbutan-2-ol.
    const qreal dx = 36;
    // Point 0 is carbon 1, so pt(1) is carbon 2, a high corner carrying OH, and pt(2) is carbon 3,
    // a low corner carrying the methyl. Each substituent points away from the chain.
    auto pt = [&](int i) { return QPointF(28 + i * dx, i % 2 == 0 ? 80 : 58); };
    p.setPen(QPen(Qt::black, 1.8));
    for (int i = 0; i < 3; ++i)
        p.drawLine(pt(i), pt(i + 1));
    p.drawLine(pt(1), pt(1) + QPointF(0, -30)); // C-O up from carbon 2
    p.drawLine(pt(2), pt(2) + QPointF(0, 30));  // methyl down from carbon 3
    p.setFont(artgen::pictureFont(14));
    atom(p, pt(1) + QPointF(0, -38), "OH");
}

// The bonds are given gaps by hand around each label here, instead of hiding their ends with
// atom(). A larger font would make the letters touch the lines.
QUESTION_PICTURE(4560, 217, 140)
{
    // Semi-developed formula of N-methylethanamide, the characteristic group circled.
    p.setFont(artgen::pictureFont(15));
    const qreal y = 80;
    artgen::centredText(p, {30, y}, "CH3");
    p.drawLine(QPointF(48, y), QPointF(66, y));
    artgen::centredText(p, {76, y}, "C");
    p.drawLine(QPointF(73, y - 10), QPointF(73, y - 30));
    p.drawLine(QPointF(79, y - 10), QPointF(79, y - 30));
    artgen::centredText(p, {76, y - 40}, "O");
    p.drawLine(QPointF(86, y), QPointF(104, y));
    artgen::centredText(p, {118, y}, "NH");
    p.drawLine(QPointF(133, y), QPointF(151, y));
    artgen::centredText(p, {170, y}, "CH3");
    p.setPen(QPen(QColor(190, 40, 40), 1.5, Qt::DashLine));
    // The dashed ellipse spans x from 58 to 142, taking in C, O and NH and leaving out both CH3
    // groups.
    p.drawEllipse(QRectF(58, y - 58, 84, 76));
}

// ---------------------------------------------------------------------------------------------
// 4600 Sucres et edulcorants

QUESTION_PICTURE(4620, 180, 236)
{
    // Open-chain D-glucose in Fischer projection.
    p.setFont(artgen::pictureFont(14));
    const qreal x = 90, y0 = 22, step = 38;
    // C1: aldehyde group
    artgen::centredText(p, {x, y0}, "C");
    p.drawLine(QPointF(x + 8, y0 - 3), QPointF(x + 26, y0 - 3));
    p.drawLine(QPointF(x + 8, y0 + 3), QPointF(x + 26, y0 + 3));
    artgen::centredText(p, {x + 34, y0}, "O");
    p.drawLine(QPointF(x - 8, y0), QPointF(x - 24, y0));
    artgen::centredText(p, {x - 32, y0}, "H");
    // Side of the OH on carbons 2 to 5, top to bottom: right, left, right, right. This pattern
    // defines D-glucose; flipping one entry gives a different sugar.
    const bool droite[4] = {true, false, true, true};
    for (int i = 0; i < 4; ++i) {
        const qreal y = y0 + step * (i + 1);
        // Each turn draws the bond from the carbon above, stopping 9 short of both letters. The
        // bond to the last group is therefore drawn after the loop.
        p.drawLine(QPointF(x, y - step + 9), QPointF(x, y - 9));
        artgen::centredText(p, {x, y}, "C");
        p.drawLine(QPointF(x + 8, y), QPointF(x + 24, y));
        p.drawLine(QPointF(x - 8, y), QPointF(x - 24, y));
        if (droite[i]) {
            artgen::centredText(p, {x + 38, y}, "OH");
            artgen::centredText(p, {x - 32, y}, "H");
        } else {
            artgen::centredText(p, {x + 32, y}, "H");
            artgen::centredText(p, {x - 38, y}, "HO");
        }
    }
    const qreal yb = y0 + step * 5;
    p.drawLine(QPointF(x, yb - step + 9), QPointF(x, yb - 9));
    // Shifted right by 12 so that the C of CH2OH, rather than the middle of the text, sits under
    // the chain.
    artgen::centredText(p, {x + 12, yb}, "CH2OH");
}

QUESTION_PICTURE(4670, 217, 210)
{
    // Calibration curve: density of sucrose solutions against mass concentration.
    const GraphFrame r{QRectF(50, 22, 150, 150), 0, 150, 990, 1060};
    // origine is false because the density axis starts at 990 and not at 0. The corner therefore
    // gets two labels below, "0" for x and "990" for y.
    axes(p, r, 10, 5, 5, 2, "Cm (g/L)", "masse volumique (g/L)", 0, 0, false);
    p.setFont(artgen::pictureFont(11));
    artgen::centredText(p, r.at(0, 990) + QPointF(0, 10), "0");
    textRight(p, r.at(0, 990) + QPointF(-5, 0), "990");
    p.setPen(QPen(gris, 0.5, Qt::DotLine));
    for (double y = 995; y <= 1060; y += 5)
        p.drawLine(r.at(0, y), r.at(150, y));
    for (double x = 10; x <= 150; x += 10)
        p.drawLine(r.at(x, 990), r.at(x, 1060));
    p.setPen(QPen(QColor(20, 60, 170), 1.8));
    // The density at zero concentration is 998, so the line does not start from the corner. It
    // reaches 998 + 0.38 × 150 = 1055 at the right edge. The dots below repeat the same formula.
    p.drawLine(r.at(0, 998), r.at(150, 998 + 0.38 * 150));
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::black);
    for (int c = 0; c <= 150; c += 30)
        p.drawEllipse(r.at(c, 998 + 0.38 * c), 2.5, 2.5);
}

// ---------------------------------------------------------------------------------------------
// 4700 Ecoles ingénieurs 1

QUESTION_PICTURE(4730, 217, 200)
{
    // Daniell cell: zinc and copper half-cells joined by a salt bridge, a resistor outside.
    const QColor zincSol(235, 235, 240), cuivreSol(170, 205, 245);
    // The solutions fill 56 of the 80, so their surface is at y = 122. The bridge legs reach down
    // to 145 and the plates to 166, so both dip into the liquid.
    beaker(p, {14, 178}, 76, 80, 0.7, zincSol);
    beaker(p, {127, 178}, 76, 80, 0.7, cuivreSol);
    // salt bridge: an inverted U
    p.setPen(QPen(Qt::black, 1.5));
    QPainterPath pont;
    pont.moveTo(66, 145);
    pont.lineTo(66, 84);
    pont.lineTo(151, 84);
    pont.lineTo(151, 145);
    // Inner wall of the bridge, 10 inside the outer one. Both paths stay open at the ends and must
    // be drawn before a brush is set, or the space under the U would be filled.
    QPainterPath pontInt;
    pontInt.moveTo(76, 145);
    pontInt.lineTo(76, 94);
    pontInt.lineTo(141, 94);
    pontInt.lineTo(141, 145);
    p.drawPath(pont);
    p.drawPath(pontInt);
    // plates
    p.setBrush(QColor(160, 160, 170));
    p.drawRect(QRectF(30, 70, 10, 96));
    p.setBrush(QColor(200, 110, 60));
    p.drawRect(QRectF(177, 70, 10, 96));
    p.setBrush(Qt::NoBrush);
    // external circuit with a resistor
    p.drawLine(QPointF(35, 70), QPointF(35, 30));
    p.drawLine(QPointF(35, 30), QPointF(88, 30));
    p.drawRect(QRectF(88, 23, 40, 14));
    p.drawLine(QPointF(128, 30), QPointF(182, 30));
    p.drawLine(QPointF(182, 30), QPointF(182, 70));
    p.setFont(artgen::pictureFont(12, true));
    artgen::centredText(p, {108, 14}, "R");
    textLeft(p, {4, 58}, "Zn");
    textRight(p, {213, 58}, "Cu");
    p.setFont(artgen::pictureFont(11));
    artgen::centredText(p, {108, 74}, "pont salin");
    artgen::centredText(p, {52, 190}, "Zn2+ + SO4 2-");
    artgen::centredText(p, {165, 190}, "Cu2+ + SO4 2-");
}

QUESTION_PICTURE(4750, 217, 200)
{
    // Amount of iodine formed against time (2,00 mmol at the end); the final value is left
    // for the pupil to work out from the data.
    const GraphFrame r{QRectF(40, 24, 160, 140), 0, 30, 0, 2.5};
    axes(p, r, 2, 5, 0.25, 2, "t (min)", "n(I2) (mmol)", 0, 1);
    p.setPen(QPen(gris, 0.5, Qt::DotLine));
    for (double y = 0.25; y <= 2.5; y += 0.25)
        p.drawLine(r.at(0, y), r.at(30, y));
    for (double x = 2; x <= 30; x += 2)
        p.drawLine(r.at(x, 0), r.at(x, 2.5));
    // First-order growth towards 2,00 mmol with a half-life of 4 min: 1,0 mmol at 4 min, 1,5 at 8
    // min and about 1,99 at 30 min.
    curve(p, r, 0, 30, [](double t) { return 2.0 * (1 - std::exp(-t * std::log(2.0) / 4.0)); });
}

// ---------------------------------------------------------------------------------------------
// 4800 Ecoles ingénieurs 2

QUESTION_PICTURE(4820, 217, 210)
{
    // 20,0 mL of ammonia at 0,050 mol/L titrated by hydrochloric acid at 0,10 mol/L.
    const GraphFrame r{QRectF(40, 22, 160, 150), 0, 20, 0, 14};
    axes(p, r, 1, 5, 1, 2, "V (mL)", "pH", 0, 0);
    p.setPen(QPen(gris, 0.5, Qt::DotLine));
    for (double y = 1; y <= 14; y += 1)
        p.drawLine(r.at(0, y), r.at(20, y));
    for (double x = 1; x <= 20; x += 1)
        p.drawLine(r.at(x, 0), r.at(x, 14));
    // acidPair is false and the base concentration is 0, because here the base is titrated by a
    // strong acid. 1,0 mmol of ammonia puts the equivalence at 10 mL, with a pH of about 5,3. The
    // pH is close to 9,2 at 5 mL.
    curve(p, r, 0.02, 20, [](double v) { return titrationPh(9.2, false, 0.05, 20, 0, 0.1, v); });
}

QUESTION_PICTURE(4880, 217, 200)
{
    // Absorption spectrum of potassium permanganate.
    const GraphFrame r{QRectF(36, 24, 164, 136), 350, 750, 0, 1.0};
    // Ticks are counted from 350, so automatic labels every second tick would fall on 450, 550 and
    // so on. Numbering is switched off with the interval of 100, and the round hundreds are
    // written by hand below.
    axes(p, r, 50, 100, 0.1, 5, "lambda (nm)", "A", 0, 1, false);
    // Three bell curves centred on 528, 570 and 490 nm over a baseline of 0.04. Each falls to
    // about 37 % of its height at the distance given by its divisor. Their sum peaks near 528 nm
    // at about 0.90, so it stays below the top of the frame.
    auto a = [](double l) {
        return 0.85 * std::exp(-std::pow((l - 528) / 30.0, 2)) + 0.32 * std::exp(-std::pow((l - 570) / 16.0, 2)) +
               0.25 * std::exp(-std::pow((l - 490) / 20.0, 2)) + 0.04;
    };
    p.setPen(QPen(gris, 0.5, Qt::DotLine));
    for (double x = 400; x <= 750; x += 50)
        p.drawLine(r.at(x, 0), r.at(x, 1.0));
    curve(p, r, 350, 750, a);
    p.setPen(Qt::black);
    p.setFont(artgen::pictureFont(11));
    artgen::centredText(p, r.at(400, 0) + QPointF(0, 10), "400");
    artgen::centredText(p, r.at(500, 0) + QPointF(0, 10), "500");
    artgen::centredText(p, r.at(600, 0) + QPointF(0, 10), "600");
    artgen::centredText(p, r.at(700, 0) + QPointF(0, 10), "700");
    textRight(p, r.at(350, 0) + QPointF(-5, 0), "0");
}

// ---------------------------------------------------------------------------------------------
// 4900 Ecoles ingénieurs 3

QUESTION_PICTURE(4920, 217, 210)
{
    // Distribution diagram of methanoic acid / methanoate, pKa 3,8.
    const GraphFrame r{QRectF(40, 24, 160, 140), 0, 8, 0, 100};
    axes(p, r, 0.5, 2, 10, 2, "pH", "%", 0, 0);
    p.setPen(QPen(gris, 0.5, Qt::DotLine));
    for (double y = 10; y <= 100; y += 10)
        p.drawLine(r.at(0, y), r.at(8, y));
    for (double x = 0.5; x <= 8; x += 0.5)
        p.drawLine(r.at(x, 0), r.at(x, 100));
    // Percentages from the ratio 10^(pH - pKa). The two curves add up to 100 and cross at 50 %
    // when pH = 3,8. At pH 2,8 the acid is at about 91 %. The pKa is written in both formulas and
    // must be changed in both.
    curve(p, r, 0, 8, [](double ph) { return 100 / (1 + std::pow(10, ph - 3.8)); });
    curve(p, r, 0, 8, [](double ph) { return 100 / (1 + std::pow(10, 3.8 - ph)); },
           QPen(QColor(190, 40, 40), 2));
    p.setFont(artgen::pictureFont(12, true));
    // The label colours repeat those of the curves: blue is the default pen of curve(), red the
    // one passed for the basic form.
    p.setPen(QColor(20, 60, 170));
    artgen::centredText(p, r.at(1.4, 88), "HCOOH");
    p.setPen(QColor(190, 40, 40));
    artgen::centredText(p, r.at(6.6, 88), "HCOO-");
}

QUESTION_PICTURE(4950, 217, 200)
{
    // Concentration of the iodine formed against time with the tangent at the origin.
    const GraphFrame r{QRectF(40, 24, 160, 136), 0, 30, 0, 16};
    axes(p, r, 2, 5, 2, 2, "t (min)", "[I2] (mmol/L)", 0, 0);
    p.setPen(QPen(gris, 0.5, Qt::DotLine));
    for (double y = 2; y <= 16; y += 2)
        p.drawLine(r.at(0, y), r.at(30, y));
    for (double x = 2; x <= 30; x += 2)
        p.drawLine(r.at(x, 0), r.at(x, 16));
    curve(p, r, 0, 30, [](double t) { return 12 * (1 - std::exp(-t / 6)); });
    p.setPen(QPen(QColor(190, 40, 40), 1.5));
    // The slope of the curve at t = 0 is 12 / 6 = 2 mmol/L per minute, so the tangent passes
    // through (8, 16). It meets the final value of 12 at t = 6 min. Changing 12 or 6 in the curve
    // requires a new end point here.
    p.drawLine(r.at(0, 0), r.at(8, 16));
}

QUESTION_PICTURE(4990, 217, 200)
{
    // Derivative dpH/dV of the titration of 20,0 mL of benzoic acid at 0,014 mol/L
    // by sodium hydroxide at 0,020 mol/L (equivalence at 14 mL).
    const GraphFrame r{QRectF(36, 24, 166, 136), 0, 25, 0, 1.05};
    axes(p, r, 1, 5, 2, 100, "V (mL)", "dpH/dV", 0, 0);
    auto ph = [](double v) { return titrationPh(4.2, true, 0.014, 20, 0.02, 0, v); };
    // Slope taken between 0.3 mL before and 0.3 mL after v, divided by the 0.6 between them. At v
    // = 0.1 this asks for the pH at -0.2 mL, which the formula still handles because the total
    // volume stays positive.
    auto derivee = [&](double v) { return (ph(v + 0.3) - ph(v - 0.3)) / 0.6; };
    double max = 0, vmax = 0;
    // Finds the highest slope and its volume to within 0.01 mL. It must run before the curve is
    // drawn, since max is the divisor that brings the peak to 1, just under the 1.05 top of the
    // frame.
    for (double v = 0.1; v <= 25; v += 0.01) {
        const double d = derivee(v);
        if (d > max) {
            max = d;
            vmax = v;
        }
    }
    curve(p, r, 0.1, 25, [&](double v) { return derivee(v) / max; });
    p.setPen(QPen(gris, 1, Qt::DashLine));
    // The dashed line stands at the volume found by the search, not at a typed 14, so it stays
    // under the peak if the concentrations change.
    p.drawLine(r.at(vmax, 0), r.at(vmax, 1));
}
