// Pictures of the chimie questions: stereochemistry, kinetics, acids and bases.
#include "artgen.h"

#include <QColor>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <functional>

namespace {

// A chemical formula centred on a point, digits written as subscripts (H3C, CH3COOH).
void formula(QPainter &p, QPointF centre, const QString &s, int px = 13)
{
    const QFont normal = artgen::pictureFont(px);
    // Integer arithmetic gives the subscript size: px 13 yields 10, 14 yields 11 and 11 yields 9.
    const QFont indice = artgen::pictureFont(px * 3 / 4 + 1);
    const QFontMetricsF mn(normal), mi(indice);
    // The width is summed before drawing, each character measured in the font it is later drawn
    // with, so that half of it can be taken off the centre to find the left end.
    qreal largeur = 0;
    for (const QChar c : s)
        largeur += c.isDigit() ? mi.horizontalAdvance(c) : mn.horizontalAdvance(c);
    qreal x = centre.x() - largeur / 2;
    // drawText takes a baseline, not a middle. With an ascent of 12 and a descent of 3 the
    // baseline goes 4.5 px below the centre, and the text then spans 7.5 px above and below it.
    const qreal base = centre.y() + (mn.ascent() - mn.descent()) / 2;
    p.save();
    for (const QChar c : s) {
        if (c.isDigit()) {
            p.setFont(indice);
            // Only digits are lowered and shrunk, by 4.2 px at size 14. Signs and letters stay on
            // the baseline, so the minus of an ion is not raised.
            p.drawText(QPointF(x, base + px * 0.3), QString(c));
            x += mi.horizontalAdvance(c);
        } else {
            p.setFont(normal);
            p.drawText(QPointF(x, base), QString(c));
            x += mn.horizontalAdvance(c);
        }
    }
    p.restore();
}

// Text whose left end (not its centre) sits at a point, vertically centred on it.
void textLeft(QPainter &p, QPointF gauche, const QString &s)
{
    // The 400 x 100 box only serves alignment: its left edge is the anchor and its middle height
    // is the anchor's y. Font and colour are those the caller has set.
    p.drawText(QRectF(gauche.x(), gauche.y() - 50, 400, 100), Qt::AlignLeft | Qt::AlignVCenter, s);
}

// The mirror of textLeft: the box ends at the anchor, so numbers of different widths line up on
// their last character.
void textRight(QPainter &p, QPointF droite, const QString &s)
{
    p.drawText(QRectF(droite.x() - 400, droite.y() - 50, 400, 100), Qt::AlignRight | Qt::AlignVCenter, s);
}

using artgen::GraphFrame;

// Light grid, axes with arrows, graduations labelled every `etiquette` steps.
void drawGraph(QPainter &p, const GraphFrame &r, double pasX, double pasY, int etiqX, int etiqY,
           const QString &nomX, const QString &nomY, bool grille = true)
{
    p.save();
    p.setFont(artgen::pictureFont(11));
    // Rounding matters here: a quotient such as 9.9999 would lose its last graduation if
    // truncated. The range should be a whole multiple of the step, as 30 / 2.5 = 12.
    const int nx = int(std::lround((r.x1 - r.x0) / pasX));
    const int ny = int(std::lround((r.y1 - r.y0) / pasY));
    if (grille) {
        p.setPen(QPen(QColor(205, 205, 205), 1));
        for (int i = 1; i <= nx; ++i)
            p.drawLine(r.at(r.x0 + i * pasX, r.y0), r.at(r.x0 + i * pasX, r.y1));
        for (int j = 1; j <= ny; ++j)
            p.drawLine(r.at(r.x0, r.y0 + j * pasY), r.at(r.x1, r.y0 + j * pasY));
    }
    p.setPen(QPen(Qt::black, 1.3));
    // Both axes run 10 px past the frame, so the area must leave a margin inside the picture. A
    // frame ending at x = 202 has its arrow tip at 212, within a width of 217.
    artgen::arrow(p, r.at(r.x0, r.y0), r.at(r.x1, r.y0) + QPointF(10, 0), 6);
    artgen::arrow(p, r.at(r.x0, r.y0), r.at(r.x0, r.y1) - QPointF(0, 10), 6);
    for (int i = 0; i <= nx; ++i) {
        const QPointF a = r.at(r.x0 + i * pasX, r.y0);
        p.drawLine(a, a + QPointF(0, 3));
        // The label interval must not be zero, since it is a divisor. An interval larger than the
        // number of steps leaves 0 as the only label on this axis. The decimal point becomes a
        // comma, as in French.
        if (i % etiqX == 0)
            artgen::centredText(p, a + QPointF(0, 10), QString::number(r.x0 + i * pasX, 'g', 4).replace('.', ','));
    }
    for (int j = 0; j <= ny; ++j) {
        const QPointF a = r.at(r.x0, r.y0 + j * pasY);
        p.drawLine(a, a - QPointF(3, 0));
        // The origin is skipped here because the x axis already labels it.
        if (j % etiqY == 0 && j > 0)
            textRight(p, a - QPointF(5, 0), QString::number(r.y0 + j * pasY, 'g', 4).replace('.', ','));
    }
    textRight(p, r.at(r.x1, r.y0) + QPointF(12, 22), nomX);
    textLeft(p, r.at(r.x0, r.y1) + QPointF(6, -8), nomY);
    p.restore();
}

// The curve y = f(x) over [a, b] in the frame, with the current pen.
void curve(QPainter &p, const GraphFrame &r, const std::function<double(double)> &f, double a, double b)
{
    QPainterPath path;
    // 200 segments give 201 samples, both ends included, so f must be finite at a and at b as
    // well.
    const int n = 200;
    for (int i = 0; i <= n; ++i) {
        const double x = a + (b - a) * i / n;
        const QPointF q = r.at(x, f(x));
        if (i == 0)
            path.moveTo(q);
        else
            path.lineTo(q);
    }
    p.save();
    // With a brush set, drawPath would also fill the area between the curve and the straight line
    // joining its ends.
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
}

// Plain bond between two atom labels, shortened so that it does not run into them.
void bond(QPainter &p, QPointF a, QPointF b, qreal retraitA, qreal retraitB, qreal decalage = 0)
{
    // The two points must differ, as the direction is found by dividing by their distance. The
    // normal n is the direction turned a quarter, so for a bond going right a positive decalage
    // moves the line down the screen.
    const QPointF d = b - a;
    const qreal l = std::hypot(d.x(), d.y());
    const QPointF u = d / l;
    const QPointF n(-u.y(), u.x());
    p.drawLine(a + u * retraitA + n * decalage, b - u * retraitB + n * decalage);
}

// Cram wedge (bond towards the reader) from a to b.
void solidWedge(QPainter &p, QPointF a, QPointF b, qreal retraitB)
{
    const QPointF d = b - a;
    const qreal l = std::hypot(d.x(), d.y());
    const QPointF u = d / l;
    const QPointF n(-u.y(), u.x());
    // Only the wide end is pulled back. The point starts exactly at a, so callers move a clear of
    // the atom's letter themselves. The base is 10 px wide, 5 on each side.
    const QPointF bout = b - u * retraitB;
    p.save();
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({a, bout + n * 5, bout - n * 5}));
    p.restore();
}

// Cram hashed wedge (bond away from the reader) from a to b.
void hashedWedge(QPainter &p, QPointF a, QPointF b, qreal retraitB)
{
    const QPointF d = b - a;
    const qreal l = std::hypot(d.x(), d.y()) - retraitB;
    // The unit vector uses the full distance, not the shortened l, otherwise it would be longer
    // than 1 and the strokes would overrun the label.
    const QPointF u = d / std::hypot(d.x(), d.y());
    const QPointF n(-u.y(), u.x());
    // Counting starts at 1 because stroke 0 would have no width. The half-width grows from about
    // 0.7 px to 5 px, and the last stroke falls retraitB short of b.
    for (int i = 1; i <= 7; ++i) {
        const qreal t = l * i / 7.0;
        const qreal demi = 5.0 * i / 7.0;
        p.drawLine(a + u * t + n * demi, a + u * t - n * demi);
    }
}

} // namespace

// (E)-pent-2-ene: the methyl and the ethyl groups on either side of the double bond.
QUESTION_PICTURE(2030, 200, 170)
{
    const QPointF c1(70, 85), c2(130, 85);
    // Screen y grows downwards, so mg is at the upper left and md at the lower right. Keeping
    // these two on opposite sides of the double bond is what makes the drawing the E isomer.
    const QPointF hg(35, 145), md(165, 145), mg(35, 25), hd(165, 25);
    p.setPen(QPen(Qt::black, 1.6));
    // Two parallel strokes 3 px on either side of the axis form the double bond: they run from x =
    // 77 to 123, at y = 82 and 88.
    bond(p, c1, c2, 7, 7, -3);
    bond(p, c1, c2, 7, 7, 3);
    bond(p, c1, mg, 7, 10);
    bond(p, c2, md, 7, 10);
    bond(p, c1, hg, 7, 8);
    bond(p, c2, hd, 7, 8);
    formula(p, c1, "C", 14);
    formula(p, c2, "C", 14);
    // formula centres the whole group, so the long groups are shifted outwards to bring their
    // carbon, last in H3C and first in C2H5, near the end of the bond.
    formula(p, mg + QPointF(-4, -4), "H3C", 14);
    formula(p, md + QPointF(8, 4), "C2H5", 14);
    formula(p, hg + QPointF(0, 4), "H", 14);
    formula(p, hd + QPointF(0, -4), "H", 14);
}

// Newman projection of ethane, staggered conformation.
QUESTION_PICTURE(2060, 200, 200)
{
    const QPointF o(100, 100);
    const qreal r = 38;
    p.setPen(QPen(Qt::black, 1.6));
    p.drawEllipse(o, r, r);
    // Angles are counter-clockwise from the right, hence the minus on the sine: 90 degrees gives
    // (0, -1), which is up on the screen.
    auto dir = [](qreal deg) { return QPointF(std::cos(deg * M_PI / 180), -std::sin(deg * M_PI / 180)); };
    // Front carbon: bonds from the centre.
    for (qreal a : {90.0, 210.0, 330.0}) {
        p.drawLine(o, o + dir(a) * 58);
        formula(p, o + dir(a) * 70, "H", 14);
    }
    // Back carbon: bonds from the circle, turned by 60 degrees.
    for (qreal a : {30.0, 150.0, 270.0}) {
        // Starting at the radius r leaves the inside of the circle free of these bonds, which is
        // what places them behind the front carbon.
        p.drawLine(o + dir(a) * r, o + dir(a) * 72);
        formula(p, o + dir(a) * 84, "H", 14);
    }
    p.save();
    p.setBrush(Qt::black);
    p.drawEllipse(o, 2.5, 2.5);
    p.restore();
}

// Cram perspective of CHFClBr.
QUESTION_PICTURE(2070, 200, 190)
{
    const QPointF c(95, 95);
    const QPointF h(95, 22), cl(30, 140), br(170, 120), f(120, 168);
    p.setPen(QPen(Qt::black, 1.6));
    bond(p, c, h, 8, 9);
    bond(p, c, cl, 8, 12);
    // solidWedge and hashedWedge leave no gap at their starting point, so the offsets added to c
    // keep them off the letter C.
    solidWedge(p, c + QPointF(6, 2), br, 14);
    hashedWedge(p, c + QPointF(2, 7), f, 10);
    formula(p, c, "C", 15);
    formula(p, h, "H", 15);
    formula(p, cl, "Cl", 15);
    formula(p, br, "Br", 15);
    formula(p, f, "F", 15);
}

// Product formed against time for a total reaction: final amount and half-reaction time read off
// the curve.
QUESTION_PICTURE(2110, 217, 200)
{
    const GraphFrame r{QRectF(34, 26, 168, 142), 0, 30, 0, 5};
    drawGraph(p, r, 2.5, 0.5, 2, 2, "t (min)", "n (mmol)");
    p.save();
    p.setPen(QPen(Qt::darkGray, 1.2, Qt::DashLine));
    p.drawLine(r.at(0, 4), r.at(30, 4));
    p.restore();
    p.setPen(QPen(QColor(0, 70, 170), 2));
    // The amount halves its distance to 4 every 5 min: 2 mmol at t = 5, 3 at t = 10 and about 3.94
    // at t = 30, just under the dashed line.
    curve(p, r, [](double t) { return 4.0 * (1 - std::pow(2.0, -t / 5)); }, 0, 30);
}

// Product formed against time and the tangent at the origin.
QUESTION_PICTURE(2160, 217, 200)
{
    const GraphFrame r{QRectF(30, 26, 172, 142), 0, 40, 0, 7};
    drawGraph(p, r, 5, 1, 2, 1, "t (min)", "n (mmol)");
    p.setPen(QPen(QColor(200, 30, 30), 1.5));
    // The slope at the origin of the curve below is 6 / 15 = 0.4, so at t = 17 the tangent reaches
    // 6.8, just inside the frame's top of 7. Changing either constant of the curve means moving
    // this end point.
    p.drawLine(r.at(0, 0), r.at(17, 6.8));
    p.setPen(QPen(QColor(0, 70, 170), 2));
    curve(p, r, [](double t) { return 6.0 * (1 - std::exp(-t / 15)); }, 0, 40);
    p.save();
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    // The dot marks a point of the tangent, since 0.4 x 10 = 4. The curve itself is only at about
    // 2.9 there.
    p.drawEllipse(r.at(10, 4), 2.5, 2.5);
    p.restore();
}

// The same reaction at two temperatures: curves (a) and (b).
QUESTION_PICTURE(2180, 217, 190)
{
    const GraphFrame r{QRectF(24, 26, 178, 130), 0, 40, 0, 6};
    // Intervals of 100 exceed the 8 and 6 steps, so the y axis gets no numbers and the x axis only
    // its 0.
    drawGraph(p, r, 5, 1, 100, 100, "t", "n", false);
    p.setPen(QPen(QColor(200, 30, 30), 2));
    curve(p, r, [](double t) { return 5.0 * (1 - std::exp(-t / 4)); }, 0, 40);
    p.setPen(QPen(QColor(0, 70, 170), 2));
    // Both curves tend to the same final amount, 5, and only the time constant differs: at t = 10
    // the first is at about 4.6 and this one at about 2.7.
    curve(p, r, [](double t) { return 5.0 * (1 - std::exp(-t / 13)); }, 0, 40);
    p.setPen(Qt::black);
    p.setFont(artgen::pictureFont(13, true));
    artgen::centredText(p, r.at(5.5, 5.2) + QPointF(0, -6), "(a)");
    artgen::centredText(p, r.at(17, 3.2) + QPointF(10, 8), "(b)");
}

// pH meter with its combined electrode dipped in a beaker.
QUESTION_PICTURE(2280, 210, 220)
{
    // Meter.
    p.setBrush(QColor(235, 235, 240));
    p.drawRoundedRect(QRectF(10, 20, 95, 80), 6, 6);
    p.setBrush(QColor(200, 225, 200));
    p.drawRect(QRectF(20, 30, 75, 30));
    p.setFont(artgen::pictureFont(20, true));
    artgen::centredText(p, {57, 45}, "4,00");
    p.setFont(artgen::pictureFont(11));
    artgen::centredText(p, {57, 75}, "pH-mètre");
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(37, 88), 5, 5);
    p.drawEllipse(QPointF(77, 88), 5, 5);
    // Cable to the electrode.
    QPainterPath cable;
    cable.moveTo(105, 60);
    // The cable ends at (160, 45), the middle of the electrode's top edge, so the two must be
    // moved together.
    cable.cubicTo(140, 55, 150, 20, 160, 45);
    // The white brush of the buttons is still set and would fill the curve of the cable.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 2));
    p.drawPath(cable);
    // Beaker with solution.
    p.setPen(QPen(Qt::black, 1.5));
    const QRectF becher(115, 115, 85, 90);
    p.setBrush(QColor(205, 225, 250));
    // The liquid is painted without an outline and before the glass and the electrode, which are
    // then drawn over it.
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(becher.left(), 145, becher.width(), becher.bottom() - 145));
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::NoBrush);
    // An open polyline leaves the top of the beaker without a line; its first point, 4 px to the
    // left, makes the lip.
    p.drawPolyline(QPolygonF({becher.topLeft() - QPointF(4, 0), becher.topLeft(), becher.bottomLeft(),
                              becher.bottomRight(), becher.topRight()}));
    // Electrode.
    p.setBrush(QColor(250, 250, 250));
    p.drawRect(QRectF(154, 45, 12, 140));
    p.setBrush(QColor(220, 220, 220));
    p.drawEllipse(QRectF(153, 180, 14, 14));
    p.setFont(artgen::pictureFont(11));
    textRight(p, {150, 132}, "sonde");
    textLeft(p, {30, 185}, "solution");
    p.drawLine(QPointF(78, 185), QPointF(125, 175));
}

// pH scale at 25 degrees with a few everyday solutions.
QUESTION_PICTURE(2290, 217, 241)
{
    const qreal haut = 18, bas = 222, x = 40;
    // pH 0 is at the bottom and 14 at the top, about 14.6 px per unit: pH 7 falls at y = 120.
    auto y = [&](double ph) { return bas - ph / 14 * (bas - haut); };
    // The gradient runs from bottom to top like the scale, so a stop is a pH divided by 14: 0.25
    // is pH 3.5 and 0.5 is pH 7.
    QLinearGradient g(0, bas, 0, haut);
    g.setColorAt(0.0, QColor(230, 40, 40));
    g.setColorAt(0.25, QColor(245, 150, 40));
    g.setColorAt(0.5, QColor(80, 180, 80));
    g.setColorAt(0.75, QColor(60, 110, 220));
    g.setColorAt(1.0, QColor(110, 50, 160));
    p.setBrush(g);
    p.drawRect(QRectF(x, haut, 14, bas - haut));
    p.setFont(artgen::pictureFont(11));
    for (int ph = 0; ph <= 14; ph += 2) {
        p.drawLine(QPointF(x - 4, y(ph)), QPointF(x, y(ph)));
        textRight(p, {x - 6, y(ph)}, QString::number(ph));
    }
    textRight(p, {x + 14, 9}, "pH");
    struct Example { double ph; const char *nom; };
    const Example exemples[] = {
        {2.5, "jus de citron"}, {6.5, "lait"}, {7.0, "eau pure (neutre)"}, {8.2, "eau de mer"}, {11.5, "eau de Javel"}};
    for (const auto &e : exemples) {
        const qreal yy = y(e.ph);
        // Milk and pure water are only 7.3 px apart, too close for 11 px text. The shifts bring
        // their labels to about 18 px apart. The tests compare with the very literals of the
        // table, so a pH changed there must be changed here too.
        const qreal ytexte = e.ph == 6.5 ? yy + 6 : e.ph == 7.0 ? yy - 5 : e.ph == 8.2 ? yy - 4 : yy;
        p.drawLine(QPointF(x + 14, yy), QPointF(x + 26, yy));
        // The first segment stays at the true pH and this one slants to the shifted label.
        p.drawLine(QPointF(x + 26, yy), QPointF(x + 32, ytexte));
        textLeft(p, {x + 35, ytexte}, QString::fromUtf8(e.nom));
    }
    p.setFont(artgen::pictureFont(11, false, true));
    textLeft(p, {x + 35, y(3.9)}, "acide");
    textLeft(p, {x + 35, y(13.2)}, "basique");
}

// Pictogram of corrosive products.
QUESTION_PICTURE(2380, 217, 241)
{
    // The orange square of the labels of the time, its letter C below.
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(QColor(247, 148, 29));
    p.drawRect(QRectF(28, 14, 160, 146));
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::black);
    // Two tilted test tubes pouring, the liquid at their mouths.
    auto tube = [&](QPointF bouche, qreal angle) {
        p.save();
        // The mouth is the local origin. Translating before rotating makes the tube turn about its
        // mouth, and the two calls, with opposite angles, mirror each other about x = 108, the
        // middle of the square.
        p.translate(bouche);
        p.rotate(angle);
        p.setBrush(Qt::white);
        QPainterPath t;
        t.moveTo(-7, 0);
        t.lineTo(-7, -38);
        // A negative sweep goes clockwise from the left side over the top to the right side, which
        // rounds the closed end outwards.
        t.arcTo(QRectF(-7, -45, 14, 14), 180, -180);
        t.lineTo(7, 0);
        p.drawPath(t);
        p.setBrush(Qt::black);
        p.drawRect(QRectF(-7, -10, 14, 10));
        p.drawRect(QRectF(-9, -1, 18, 3));
        p.restore();
    };
    tube({78, 62}, -130);
    tube({138, 62}, 130);
    // Drops.
    for (qreal yy : {75.0, 89.0}) {
        p.drawEllipse(QPointF(76, yy), 2.5, 3.5);
        p.drawEllipse(QPointF(140, yy), 2.5, 3.5);
    }
    // Left: a bar eaten away.
    QPainterPath barre;
    barre.moveTo(52, 110);
    barre.lineTo(68, 110);
    barre.lineTo(72, 102);
    barre.lineTo(77, 110);
    barre.lineTo(83, 104);
    barre.lineTo(88, 110);
    barre.lineTo(98, 110);
    barre.lineTo(98, 126);
    barre.lineTo(52, 126);
    barre.closeSubpath();
    p.drawPath(barre);
    // Right: a hand, fingers pointing right, eaten away where the drops fall.
    QPainterPath main;
    // The palm and the fingers overlap between x = 136 and 144. The default odd-even rule would
    // leave holes there; winding fill keeps the hand solid.
    main.setFillRule(Qt::WindingFill);
    main.addRoundedRect(QRectF(116, 110, 28, 16), 4, 4);
    main.addRoundedRect(QRectF(136, 111, 30, 5), 2.5, 2.5);
    main.addRoundedRect(QRectF(136, 117, 32, 4.5), 2.2, 2.2);
    main.addRoundedRect(QRectF(136, 122, 29, 4.5), 2.2, 2.2);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(main.simplified());
    // The thumb is drawn in a frame moved and turned about its base; the restore that follows
    // brings the page coordinates back.
    p.translate(126, 112);
    p.rotate(-35);
    p.drawRoundedRect(QRectF(0, -4, 22, 6), 3, 3);
    p.restore();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The notch is a white triangle laid over the hand, so it has to be drawn after it. Its tip is
    // at x = 140, under the right-hand drops.
    p.drawPolygon(QPolygonF({QPointF(134, 108), QPointF(140, 118), QPointF(146, 108)}));
    p.restore();
    // Ground line.
    p.setPen(QPen(Qt::black, 4));
    p.drawLine(QPointF(50, 136), QPointF(166, 136));
    p.setPen(Qt::black);
    p.setFont(artgen::pictureFont(22, true));
    artgen::centredText(p, {108, 188}, "C");
    p.setFont(artgen::pictureFont(14, true));
    artgen::centredText(p, {108, 222}, "CORROSIF");
}

// pH-metric titration of hydrochloric acid by sodium hydroxide.
QUESTION_PICTURE(2390, 217, 220)
{
    const GraphFrame r{QRectF(30, 22, 170, 162), 0, 20, 0, 14};
    drawGraph(p, r, 1, 1, 5, 2, "Vb (mL)", "pH");
    const double va = 20, ca = 0.05, cb = 0.10;
    auto ph = [=](double vb) {
        const double exces = (ca * va - cb * vb) / (va + vb);   // mol/L of H3O+ left over
        // The positive root of h² - exces·h - 1e-14 = 0, which takes the ionic product of water
        // into account. It stays positive when the base is in excess, so the logarithm is defined
        // throughout: pH 1.3 at 0 mL, 7 at 10 mL and 12.4 at 20 mL.
        const double h = (exces + std::sqrt(exces * exces + 4e-14)) / 2;
        return -std::log10(h);
    };
    p.setPen(QPen(QColor(0, 70, 170), 2));
    QPainterPath path;
    // The step is 0.025 mL, finer than that of curve, because the pH jumps near equivalence: three
    // successive samples give about 4.1, 7 and 9.9.
    for (int i = 0; i <= 800; ++i) {
        const double vb = 20.0 * i / 800;
        const QPointF q = r.at(vb, ph(vb));
        if (i == 0)
            path.moveTo(q);
        else
            path.lineTo(q);
    }
    p.drawPath(path);
}

// Predominance diagram of the ethanoic acid / ethanoate couple.
QUESTION_PICTURE(2420, 217, 120)
{
    const qreal g = 14, d = 200, y = 80;
    // 186 px cover 14 units, so the boundary at 4.8 falls near x = 78.
    auto x = [&](double ph) { return g + ph / 14 * (d - g); };
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 225, 200));
    // The coloured zones come first, without outlines, so that the axis and the pKa line are drawn
    // over their edges.
    p.drawRect(QRectF(g, y - 34, x(4.8) - g, 34));
    p.setBrush(QColor(205, 225, 250));
    p.drawRect(QRectF(x(4.8), y - 34, d - x(4.8), 34));
    p.setPen(QPen(Qt::black, 1.5));
    artgen::arrow(p, {g, y}, {d + 10, y}, 7);
    p.setFont(artgen::pictureFont(11));
    for (int ph = 0; ph <= 14; ph += 2) {
        p.drawLine(QPointF(x(ph), y), QPointF(x(ph), y + 4));
        artgen::centredText(p, {x(ph), y + 12}, QString::number(ph));
    }
    textRight(p, {d + 14, y + 26}, "pH");
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(x(4.8), y - 40), QPointF(x(4.8), y + 2));
    p.setFont(artgen::pictureFont(12, true));
    artgen::centredText(p, {x(4.8), y - 50}, "pKa = 4,8");
    // Each formula is centred on its zone by averaging the two limits, so it follows if the pKa
    // moves.
    formula(p, {(g + x(4.8)) / 2, y - 17}, "CH3COOH", 11);
    formula(p, {(x(4.8) + d) / 2, y - 17}, "CH3COO-", 11);
}

// Colours of bromothymol blue against pH.
QUESTION_PICTURE(2460, 217, 180)
{
    const qreal g = 14, d = 200, y = 90;
    auto x = [&](double ph) { return g + ph / 14 * (d - g); };
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(245, 225, 40));
    p.drawRect(QRectF(g, y - 30, x(6.0) - g, 30));
    p.setBrush(QColor(70, 170, 80));
    // The limits 6.0 and 7.6 are repeated in the rectangles, the graduations, their shifts and the
    // captions, so a change must reach them all.
    p.drawRect(QRectF(x(6.0), y - 30, x(7.6) - x(6.0), 30));
    p.setBrush(QColor(40, 80, 210));
    p.drawRect(QRectF(x(7.6), y - 30, d - x(7.6), 30));
    p.setPen(QPen(Qt::black, 1.5));
    artgen::arrow(p, {g, y}, {d + 10, y}, 7);
    p.setFont(artgen::pictureFont(11));
    for (double ph : {0.0, 6.0, 7.6, 14.0}) {
        p.drawLine(QPointF(x(ph), y), QPointF(x(ph), y + 4));
        // The green band is only about 21 px wide. Pushing its two numbers apart by 5 and 6 px
        // leaves about 32 px between their centres, while the tick marks stay at the exact pH.
        artgen::centredText(p, {x(ph) + (ph == 6.0 ? -5 : ph == 7.6 ? 6 : 0), y + 12},
                      QString::number(ph, 'f', ph == 0.0 || ph == 14.0 ? 0 : 1).replace('.', ','));
    }
    textRight(p, {d + 14, y + 26}, "pH");
    p.setFont(artgen::pictureFont(12));
    artgen::centredText(p, {(g + x(6.0)) / 2, y - 46}, "jaune");
    artgen::centredText(p, {(x(7.6) + d) / 2, y - 46}, "bleu");
    artgen::centredText(p, {(x(6.0) + x(7.6)) / 2, y - 46}, "vert");
    p.setFont(artgen::pictureFont(11, false, true));
    artgen::centredText(p, {(g + x(6.0)) / 2, y + 36}, "forme acide");
    artgen::centredText(p, {(x(7.6) + d) / 2, y + 36}, "forme basique");
    artgen::centredText(p, {108, y + 62}, "zone de virage : 6,0 à 7,6");
}
