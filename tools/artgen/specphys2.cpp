// Pictures of the Spécialité physique questions: electrical oscillators, radio waves, television,
// the video signal and the general revision (lenses, telescope, operational amplifier).
#include "artgen.h"

#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <functional>
#include <vector>

namespace {

constexpr double pi = 3.14159265358979323846;

const QColor bleu(30, 80, 190);
const QColor rouge(200, 30, 30);
const QColor vert(20, 140, 50);
const QColor grisClair(205, 205, 205);
const QColor gris(110, 110, 110);

// Text whose left end (or right end) sits at a point, vertically centred on it.
void labelLeft(QPainter &p, QPointF a, const QString &s, int px = 12, const QColor &col = Qt::black)
{
    p.save();
    p.setPen(col);
    p.setFont(artgen::pictureFont(px));
    p.drawText(QRectF(a.x(), a.y() - 10, 200, 20), Qt::AlignLeft | Qt::AlignVCenter, s);
    p.restore();
}

void labelRight(QPainter &p, QPointF a, const QString &s, int px = 12, const QColor &col = Qt::black)
{
    p.save();
    p.setPen(col);
    p.setFont(artgen::pictureFont(px));
    p.drawText(QRectF(a.x() - 200, a.y() - 10, 200, 20), Qt::AlignRight | Qt::AlignVCenter, s);
    p.restore();
}

// x and y axes from an origin, with their names.
void axes(QPainter &p, QPointF o, qreal lx, qreal ly, const QString &nx, const QString &ny)
{
    artgen::axisArrows(p, o, lx, ly);
    artgen::label(p, o + QPointF(lx - 4, 12), nx);
    labelLeft(p, o + QPointF(6, -ly + 4), ny);
}

// A curve y = f(x) drawn between two abscissas, in canvas coordinates.
void curve(QPainter &p, qreal x0, qreal x1, const std::function<qreal(qreal)> &f, const QColor &c,
            qreal width = 1.6, qreal step = 0.25)
{
    QPainterPath path;
    path.moveTo(x0, f(x0));
    for (qreal x = x0 + step; x <= x1 + 1e-9; x += step)
        path.lineTo(x, f(x));
    p.save();
    p.setPen(QPen(c, width));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
}

// An oscilloscope screen: nx by ny divisions of d pixels from the top left corner.
void oscilloscopeScreen(QPainter &p, QPointF tl, int nx, int ny, qreal d)
{
    p.save();
    p.setPen(QPen(grisClair, 1));
    for (int i = 1; i < nx; ++i)
        p.drawLine(QPointF(tl.x() + i * d, tl.y()), QPointF(tl.x() + i * d, tl.y() + ny * d));
    for (int j = 1; j < ny; ++j)
        p.drawLine(QPointF(tl.x(), tl.y() + j * d), QPointF(tl.x() + nx * d, tl.y() + j * d));
    p.setPen(QPen(gris, 1));
    const qreal cx = tl.x() + nx * d / 2, cy = tl.y() + ny * d / 2;
    p.drawLine(QPointF(tl.x(), cy), QPointF(tl.x() + nx * d, cy));
    p.drawLine(QPointF(cx, tl.y()), QPointF(cx, tl.y() + ny * d));
    for (int i = 0; i <= nx * 5; ++i)
        p.drawLine(QPointF(tl.x() + i * d / 5, cy - 2), QPointF(tl.x() + i * d / 5, cy + 2));
    for (int j = 0; j <= ny * 5; ++j)
        p.drawLine(QPointF(cx - 2, tl.y() + j * d / 5), QPointF(cx + 2, tl.y() + j * d / 5));
    p.setPen(QPen(Qt::black, 1.5));
    p.drawRect(QRectF(tl, QSizeF(nx * d, ny * d)));
    p.restore();
}

// Circuit symbols. A resistor is a rectangle along the wire from a to b (horizontal or vertical).
void resistor(QPainter &p, QPointF a, QPointF b, qreal len = 30)
{
    const bool vertical = std::abs(b.y() - a.y()) > std::abs(b.x() - a.x());
    const QPointF m = (a + b) / 2;
    QRectF box = vertical ? QRectF(m.x() - 6, m.y() - len / 2, 12, len) : QRectF(m.x() - len / 2, m.y() - 6, len, 12);
    if (vertical) {
        p.drawLine(a, QPointF(a.x(), box.top()));
        p.drawLine(QPointF(a.x(), box.bottom()), b);
    } else {
        p.drawLine(a, QPointF(box.left(), a.y()));
        p.drawLine(QPointF(box.right(), a.y()), b);
    }
    p.save();
    p.setBrush(Qt::white);
    p.drawRect(box);
    p.restore();
}

// A capacitor on a vertical wire from a to b: two plates across the middle.
void verticalCapacitor(QPainter &p, QPointF a, QPointF b, qreal gap = 8, qreal half = 14)
{
    const QPointF m = (a + b) / 2;
    p.drawLine(a, QPointF(a.x(), m.y() - gap / 2));
    p.drawLine(QPointF(a.x(), m.y() + gap / 2), b);
    p.save();
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(QPointF(m.x() - half, m.y() - gap / 2), QPointF(m.x() + half, m.y() - gap / 2));
    p.drawLine(QPointF(m.x() - half, m.y() + gap / 2), QPointF(m.x() + half, m.y() + gap / 2));
    p.restore();
}

// A coil of n turns on a vertical wire (bumps to the right) or a horizontal one (bumps upwards).
void verticalCoil(QPainter &p, QPointF a, qreal len, int n = 4)
{
    const qreal r = len / (2 * n);
    QPainterPath path;
    path.moveTo(a);
    for (int k = 0; k < n; ++k)
        path.arcTo(QRectF(a.x() - r, a.y() + 2 * r * k, 2 * r, 2 * r), 90, -180);
    p.drawPath(path);
}

void horizontalCoil(QPainter &p, QPointF a, qreal len, int n = 4)
{
    const qreal r = len / (2 * n);
    QPainterPath path;
    path.moveTo(a);
    for (int k = 0; k < n; ++k)
        path.arcTo(QRectF(a.x() + 2 * r * k, a.y() - r, 2 * r, 2 * r), 180, -180);
    p.drawPath(path);
}

// A thin lens across the axis at x, from y0 to y1: arrowheads outwards (converging) or inwards.
void lens(QPainter &p, qreal x, qreal y0, qreal y1, bool convergente = true)
{
    p.save();
    p.setPen(QPen(bleu, 2));
    p.drawLine(QPointF(x, y0), QPointF(x, y1));
    const qreal s = convergente ? 1 : -1;
    p.drawLine(QPointF(x, y0), QPointF(x - 6, y0 + 7 * s));
    p.drawLine(QPointF(x, y0), QPointF(x + 6, y0 + 7 * s));
    p.drawLine(QPointF(x, y1), QPointF(x - 6, y1 - 7 * s));
    p.drawLine(QPointF(x, y1), QPointF(x + 6, y1 - 7 * s));
    p.restore();
}

void tick(QPainter &p, QPointF c)
{
    p.drawLine(c + QPointF(0, -4), c + QPointF(0, 4));
}

// A light ray: a segment with a small arrowhead halfway.
void ray(QPainter &p, QPointF a, QPointF b, const QColor &c = rouge)
{
    p.save();
    p.setPen(QPen(c, 1.3));
    p.drawLine(a, b);
    artgen::arrow(p, a, (a + b) / 2 + (b - a) * 0.04, 6);
    p.restore();
}

// One line of the video signal as a list of (duration in µs, level in volts) plateaux,
// drawn from x0 at px pixels per µs, the 0 V level at y0 and vpx pixels per volt.
struct Plateau {
    double duree;
    double niveau;
};

void videoSignal(QPainter &p, qreal x0, qreal y0, qreal px, qreal vpx, const std::vector<Plateau> &paliers,
                 const QColor &c = bleu)
{
    QPainterPath path;
    qreal x = x0;
    path.moveTo(x, y0 - paliers.front().niveau * vpx);
    for (const Plateau &k : paliers) {
        path.lineTo(x, y0 - k.niveau * vpx);
        x += k.duree * px;
        path.lineTo(x, y0 - k.niveau * vpx);
    }
    p.save();
    p.setPen(QPen(c, 1.6));
    p.drawPath(path);
    p.restore();
}

// A whole line of the video signal on the oscilloscope's screen: the axes, the black (0,30 V) and
// white (1,00 V) levels and one line's 64 µs; the line's plateaux, drawn over it, are each
// picture's own.
const qreal lineX0 = 40, lineY0 = 140, linePx = 2.3, lineVpx = 110;

void videoLine(QPainter &p, const std::vector<Plateau> &paliers)
{
    const qreal x0 = lineX0, y0 = lineY0, px = linePx, vpx = lineVpx;
    p.save();
    p.setPen(QPen(Qt::black, 1.2));
    artgen::arrow(p, {x0 - 6, y0}, {212, y0}, 7);
    artgen::arrow(p, {x0 - 6, y0 + 6}, {x0 - 6, 12}, 7);
    p.restore();
    artgen::label(p, {206, y0 + 11}, "t", 12);
    labelLeft(p, {x0, 14}, "u (V)", 12);
    artgen::dashedLine(p, {x0 - 6, y0 - 0.30 * vpx}, {212, y0 - 0.30 * vpx}, gris);
    artgen::dashedLine(p, {x0 - 6, y0 - 1.00 * vpx}, {212, y0 - 1.00 * vpx}, gris);
    labelRight(p, {x0 - 9, y0 - 0.30 * vpx}, "0,30", 11);
    labelRight(p, {x0 - 9, y0 - 1.00 * vpx}, "1,00", 11);
    labelRight(p, {x0 - 9, y0}, "0", 11);
    videoSignal(p, x0 - 4, y0, px, vpx, paliers);
    artgen::dimensionArrow(p, {x0 - 4 + 1.5 * px, 160}, {x0 - 4 + 65.5 * px, 160}, 5);
    artgen::label(p, {x0 - 4 + 33.5 * px, 173}, "une ligne : 64 µs", 11);
}

} // namespace

// ---- 3500 Oscillateurs électriques -------------------------------------------------------------

// A charged capacitor, an ideal coil and the switch K, still open.
QUESTION_PICTURE(3500, 210, 170)
{
    const qreal xl = 45, xr = 165, yt = 40, yb = 140;
    verticalCapacitor(p, {xl, yt}, {xl, yb}, 10, 16);
    p.drawLine(QPointF(xr, yt), QPointF(xr, 60));
    verticalCoil(p, {xr, 60}, 60, 4);
    p.drawLine(QPointF(xr, 120), QPointF(xr, yb));
    p.drawLine(QPointF(xl, yb), QPointF(xr, yb));
    // switch K, open
    p.drawLine(QPointF(xl, yt), QPointF(90, yt));
    p.drawLine(QPointF(120, yt), QPointF(xr, yt));
    artgen::terminal(p, {90, yt});
    artgen::terminal(p, {120, yt});
    p.drawLine(QPointF(92, yt - 2), QPointF(118, yt - 14));
    artgen::label(p, {105, 16}, "K", 13, Qt::black, true);
    artgen::label(p, {18, 90}, "C", 13, Qt::black, true);
    artgen::label(p, {190, 90}, "L", 13, Qt::black, true);
    artgen::label(p, {70, 80}, "+q", 12, rouge);
    artgen::label(p, {70, 101}, "-q", 12, bleu);
    p.save();
    p.setPen(QPen(rouge, 1.3));
    artgen::arrow(p, {120, yb}, {90, yb}, 8);
    p.restore();
    artgen::label(p, {105, 155}, "i", 13, rouge, true);
}

// Overdamped RLC discharge: uC leaves U0 with a horizontal tangent (no current at t = 0),
// then falls to zero without changing sign.
QUESTION_PICTURE(3520, 210, 160)
{
    const QPointF o(28, 125);
    axes(p, o, 172, 110, "t", "uC");
    artgen::label(p, o + QPointF(-10, 8), "O", 12);
    // R = 400 ohms, L = 50 mH, C = 2,0 µF: roots of the characteristic equation, i(0) = 0.
    const double a = 400.0 / (2 * 0.05), w0 = std::sqrt(1.0 / (0.05 * 2e-6));
    const double r1 = -a + std::sqrt(a * a - w0 * w0), r2 = -a - std::sqrt(a * a - w0 * w0);
    const qreal h = 90, msPx = 70; // U0 is 90 px high, 1 ms is 70 px: the rounded start shows
    curve(p, o.x(), o.x() + 160, [&](qreal x) {
        const double t = (x - o.x()) / msPx * 1e-3;
        const double u = (r2 * std::exp(r1 * t) - r1 * std::exp(r2 * t)) / (r2 - r1);
        return o.y() - h * u;
    }, bleu, 1.8);
    // The horizontal tangent at t = 0.
    artgen::dashedLine(p, o + QPointF(0, -h), o + QPointF(45, -h), gris);
    p.save();
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(o + QPointF(-4, -h), o + QPointF(4, -h));
    p.restore();
    labelRight(p, o + QPointF(-6, -h), "U0", 12);
}

// A lightly damped oscillation on an oscilloscope: pseudo-period of 4 divisions.
QUESTION_PICTURE(3530, 210, 176)
{
    const QPointF tl(9, 6);
    const qreal d = 24;
    oscilloscopeScreen(p, tl, 8, 6, d);
    const qreal cy = tl.y() + 3 * d;
    curve(p, tl.x(), tl.x() + 8 * d, [&](qreal x) {
        const double t = (x - tl.x()) / d; // in divisions
        // Damping 1/7 per division, pseudo-period 4 divisions; no current at t = 0, so the
        // trace starts with a horizontal tangent.
        const double lambda = 1.0 / 7.0, w = 2 * pi / 4.0;
        return cy - 2.6 * d * std::exp(-lambda * t) * (std::cos(w * t) + lambda / w * std::sin(w * t));
    }, vert, 1.8);
    artgen::label(p, {105, 164}, "balayage : 0,50 ms/div", 12);
}

// Series RLC loop kept oscillating by a negative-resistance dipole.
QUESTION_PICTURE(3560, 210, 185)
{
    const qreal xl = 30, xr = 172, yt = 45, yb = 135;
    resistor(p, {xl, yt}, {95, yt});
    p.drawLine(QPointF(95, yt), QPointF(110, yt));
    horizontalCoil(p, {110, yt}, 40, 4);
    p.drawLine(QPointF(150, yt), QPointF(xr, yt));
    verticalCapacitor(p, {xr, yt}, {xr, yb}, 10, 16);
    p.drawLine(QPointF(xl, yt), QPointF(xl, yb));
    p.drawLine(QPointF(xl, yb), QPointF(75, yb));
    p.drawLine(QPointF(135, yb), QPointF(xr, yb));
    p.save();
    p.setBrush(QColor(235, 240, 255));
    p.drawRect(QRectF(75, yb - 14, 60, 28));
    p.restore();
    artgen::label(p, {105, yb}, "-R0", 13, Qt::black, true);
    artgen::label(p, {62, 26}, "R", 13, Qt::black, true);
    artgen::label(p, {130, 26}, "L", 13, Qt::black, true);
    artgen::label(p, {200, 90}, "C", 13, Qt::black, true);
    p.save();
    p.setPen(QPen(rouge, 1.3));
    artgen::arrow(p, {xl, 110}, {xl, 80}, 8);
    p.restore();
    artgen::label(p, {xl - 14, 95}, "i", 13, rouge, true);
    artgen::label(p, {105, 168}, "dipôle : u = -R0.i", 12);
}

// ---- 3600 Ondes hertziennnes -------------------------------------------------------------------

// An amplitude-modulated signal: envelope between 1 and 3 divisions.
QUESTION_PICTURE(3610, 200, 200)
{
    const QPointF tl(12, 6);
    const qreal d = 22;
    oscilloscopeScreen(p, tl, 8, 8, d);
    const qreal cy = tl.y() + 4 * d;
    curve(p, tl.x(), tl.x() + 8 * d, [&](qreal x) {
        const double t = (x - tl.x()) / d; // in divisions
        const double env = 2.0 + std::cos(2 * pi * t / 4.0);
        return cy - d * env * std::cos(2 * pi * t / 0.25);
    }, bleu, 1.1, 0.1);
    artgen::label(p, {100, 189}, "1,0 V/div", 12);
}

// The spectrum of the modulated signal: the carrier and two side lines.
QUESTION_PICTURE(3630, 210, 165)
{
    const QPointF o(22, 130);
    axes(p, o, 180, 118, "f", "amplitude");
    const struct {
        qreal x;
        qreal h;
        const char *f;
    } raies[] = {{60, 40, "196"}, {105, 95, "200"}, {150, 40, "204"}};
    p.save();
    p.setPen(QPen(rouge, 3));
    for (const auto &r : raies)
        p.drawLine(QPointF(r.x, o.y()), QPointF(r.x, o.y() - r.h));
    p.restore();
    for (const auto &r : raies)
        artgen::label(p, {r.x, o.y() + 12}, QString::fromUtf8(r.f), 12);
    artgen::label(p, {105, 156}, "fréquences en kHz", 11, gris);
}

// The envelope detector: a diode, then R and C in parallel.
QUESTION_PICTURE(3640, 210, 165)
{
    const qreal yt = 45, yb = 130;
    artgen::terminal(p, {22, yt});
    artgen::terminal(p, {22, yb});
    p.drawLine(QPointF(25, yt), QPointF(70, yt));
    // diode pointing right
    QPolygonF tri;
    tri << QPointF(70, yt - 9) << QPointF(70, yt + 9) << QPointF(86, yt);
    p.save();
    p.setBrush(Qt::black);
    p.drawPolygon(tri);
    p.restore();
    p.drawLine(QPointF(87, yt - 9), QPointF(87, yt + 9));
    p.drawLine(QPointF(87, yt), QPointF(175, yt));
    verticalCapacitor(p, {125, yt}, {125, yb}, 8, 14);
    resistor(p, {175, yt}, {175, yb});
    p.drawLine(QPointF(25, yb), QPointF(175, yb));
    artgen::junction(p, {125, yt});
    artgen::junction(p, {125, yb});
    artgen::label(p, {78, 26}, "D", 13, Qt::black, true);
    artgen::label(p, {100, 90}, "C", 13, Qt::black, true);
    artgen::label(p, {195, 88}, "R", 13, Qt::black, true);
    artgen::voltageArrow(p, {12, yb - 4}, {12, yt + 4}, "", {0, 0}, bleu);
    artgen::label(p, {35, 88}, "ue", 12, bleu);
    artgen::voltageArrow(p, {147, yb - 8}, {147, yt + 8}, "uC", {158, 78}, vert);
    artgen::label(p, {105, 152}, "ue : signal modulé", 12);
}

// ---- 3700 Principe de la télévision ------------------------------------------------------------

// A cathode-ray tube: 1 gun, 2 deflection coils, 3 screen.
QUESTION_PICTURE(3740, 217, 165)
{
    QPainterPath tube;
    tube.moveTo(10, 60);
    tube.lineTo(100, 60);
    tube.lineTo(185, 12);
    tube.quadTo(200, 75, 185, 138);
    tube.lineTo(100, 90);
    tube.lineTo(10, 90);
    tube.closeSubpath();
    p.save();
    p.setBrush(QColor(245, 245, 250));
    p.drawPath(tube);
    p.restore();
    // 1: the electron gun (cathode and anodes)
    p.save();
    p.setBrush(QColor(170, 170, 170));
    p.drawRect(QRectF(16, 67, 10, 16));
    p.setBrush(QColor(210, 210, 210));
    p.drawRect(QRectF(32, 66, 10, 18));
    p.drawRect(QRectF(47, 66, 10, 18));
    // 2: the deflection coils around the neck
    p.setBrush(QColor(205, 120, 50));
    p.drawRoundedRect(QRectF(80, 46, 22, 11), 3, 3);
    p.drawRoundedRect(QRectF(80, 93, 22, 11), 3, 3);
    // 3: the screen and its phosphor coat
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(vert, 4));
    QPainterPath ecran;
    ecran.moveTo(185, 14);
    ecran.quadTo(199, 75, 185, 136);
    p.drawPath(ecran);
    // the electron beam, bent after the coils
    p.setPen(QPen(rouge, 1.5, Qt::DashLine));
    QPainterPath faisceau;
    faisceau.moveTo(26, 75);
    faisceau.lineTo(82, 75);
    faisceau.quadTo(100, 75, 120, 64);
    faisceau.lineTo(188, 28);
    p.drawPath(faisceau);
    p.restore();
    // numbered leaders
    p.save();
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(37, 92), QPointF(37, 130));
    p.drawLine(QPointF(91, 106), QPointF(91, 130));
    p.drawLine(QPointF(193, 110), QPointF(200, 130));
    p.restore();
    artgen::label(p, {37, 142}, "1", 13, Qt::black, true);
    artgen::label(p, {91, 142}, "2", 13, Qt::black, true);
    artgen::label(p, {202, 142}, "3", 13, Qt::black, true);
    artgen::label(p, {150, 76}, "électrons", 11, rouge);
}

// The sawtooth current of the horizontal deflection coils: its period and its return time.
QUESTION_PICTURE(3750, 210, 175)
{
    const QPointF o(20, 90);
    p.save();
    p.setPen(QPen(Qt::black, 1.2));
    artgen::arrow(p, o, o + QPointF(185, 0), 7);
    artgen::arrow(p, {o.x(), 150}, {o.x(), 15}, 7);
    p.restore();
    artgen::label(p, {201, 80}, "t", 12);
    labelLeft(p, {26, 18}, "i", 13);
    const qreal px = 2.2; // pixels per µs
    const qreal a = 52 * px, r = 12 * px, h = 50;
    QPainterPath dent;
    dent.moveTo(o.x(), o.y() + h);
    dent.lineTo(o.x() + a, o.y() - h);
    dent.lineTo(o.x() + a + r, o.y() + h);
    dent.lineTo(o.x() + a + r + 40, o.y() + h - 2 * h * 40 / a);
    p.save();
    p.setPen(QPen(bleu, 1.8));
    p.drawPath(dent);
    p.restore();
    // The period below the axis; the return, above the trace, is the part the pupil subtracts.
    artgen::dashedLine(p, {o.x() + a, o.y() - h}, {o.x() + a, 22}, gris);
    artgen::dashedLine(p, {o.x() + a + r, o.y() + h}, {o.x() + a + r, 22}, gris);
    artgen::dashedLine(p, {o.x() + a + r, o.y() + h}, {o.x() + a + r, 158}, gris);
    artgen::dimensionArrow(p, {o.x() + a, 27}, {o.x() + a + r, 27}, 5);
    artgen::label(p, {o.x() + a + r / 2, 12}, "retour : 12 µs", 11);
    artgen::dimensionArrow(p, {o.x(), 152}, {o.x() + a + r, 152}, 5);
    artgen::label(p, {o.x() + (a + r) / 2, 165}, "période : 64 µs", 11);
}

// Three beams through one hole of the shadow mask onto three phosphor dots.
QUESTION_PICTURE(3760, 210, 185)
{
    const qreal xm = 130, xe = 190, yc = 95;
    const struct {
        qreal y;
        QColor c;
        const char *nom;
    } canons[] = {{50, QColor(210, 30, 30), "R"}, {95, QColor(20, 150, 40), "V"}, {140, QColor(30, 70, 220), "B"}};
    // mask with one hole
    p.save();
    p.setPen(QPen(gris, 4));
    p.drawLine(QPointF(xm, 30), QPointF(xm, yc - 6));
    p.drawLine(QPointF(xm, yc + 6), QPointF(xm, 160));
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(QPointF(xe, 30), QPointF(xe, 160));
    p.restore();
    for (const auto &g : canons) {
        Q_UNUSED(g.nom);
        const qreal yImpact = yc + (yc - g.y) * (xe - xm) / (xm - 28);
        p.save();
        p.setPen(QPen(g.c, 1.4));
        p.drawLine(QPointF(28, g.y), QPointF(xe - 3, yImpact));
        p.setBrush(g.c);
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(8, g.y - 7, 20, 14));
        p.drawEllipse(QPointF(xe + 6, yImpact), 5, 5);
        p.restore();
    }
    artgen::label(p, {18, 50}, "R", 11, Qt::white, true);
    artgen::label(p, {18, 95}, "V", 11, Qt::white, true);
    artgen::label(p, {18, 140}, "B", 11, Qt::white, true);
    artgen::label(p, {xm, 18}, "masque", 12);
    artgen::label(p, {xe, 18}, "écran", 12);
    artgen::label(p, {40, 172}, "canons", 12);
}

// Two interlaced fields: odd lines first, then even lines.
QUESTION_PICTURE(3790, 210, 215)
{
    const QRectF ecran(15, 10, 180, 140);
    p.save();
    p.setPen(QPen(Qt::black, 2));
    p.drawRoundedRect(ecran, 8, 8);
    p.restore();
    for (int k = 0; k < 12; ++k) {
        const qreal y = ecran.top() + 12 + 10 * k;
        const bool impaire = k % 2 == 0;
        p.save();
        p.setPen(QPen(impaire ? bleu : rouge, 1.6, impaire ? Qt::SolidLine : Qt::DashLine));
        p.drawLine(QPointF(ecran.left() + 18, y), QPointF(ecran.right() - 10, y + 4));
        p.restore();
    }
    artgen::label(p, {ecran.left() + 9, ecran.top() + 12}, "1", 11, bleu);
    artgen::label(p, {ecran.left() + 9, ecran.top() + 22}, "2", 11, rouge);
    artgen::label(p, {ecran.left() + 9, ecran.top() + 32}, "3", 11, bleu);
    artgen::label(p, {ecran.left() + 9, ecran.top() + 42}, "4", 11, rouge);
    p.save();
    p.setPen(QPen(bleu, 1.6));
    p.drawLine(QPointF(20, 170), QPointF(55, 170));
    p.setPen(QPen(rouge, 1.6, Qt::DashLine));
    p.drawLine(QPointF(20, 195), QPointF(55, 195));
    p.restore();
    labelLeft(p, {62, 170}, "trame 1 : lignes impaires", 12, bleu);
    labelLeft(p, {62, 195}, "trame 2 : lignes paires", 12, rouge);
}

// ---- 3800 Le signal vidéo ----------------------------------------------------------------------

// One full line of the composite video signal, with its levels.
QUESTION_PICTURE(3800, 217, 185)
{
    videoLine(p, {{1.5, 0.3}, {4.7, 0.0}, {5.8, 0.3}, {8, 0.55}, {6, 0.85}, {7, 0.42}, {5, 1.0},
                  {9, 0.68}, {6, 0.36}, {11, 0.78}, {1.5, 0.3}, {4.7, 0.0}, {2.5, 0.3}});
    // The line's start and end, down to its length.
    for (const qreal t : {65.5, 1.5})
        artgen::dashedLine(p, {lineX0 - 4 + t * linePx, lineY0}, {lineX0 - 4 + t * linePx, 165}, gris);
}

// The line synchronisation pulse, enlarged.
QUESTION_PICTURE(3810, 210, 170)
{
    const qreal x0 = 45, y0 = 125, px = 11, vpx = 100;
    p.save();
    p.setPen(QPen(Qt::black, 1.2));
    artgen::arrow(p, {x0 - 10, y0}, {205, y0}, 7);
    artgen::arrow(p, {x0 - 10, y0 + 6}, {x0 - 10, 10}, 7);
    p.restore();
    artgen::label(p, {199, y0 + 11}, "t", 12);
    labelLeft(p, {x0 - 4, 12}, "u (V)", 12);
    artgen::dashedLine(p, {x0 - 10, y0 - 0.30 * vpx}, {205, y0 - 0.30 * vpx}, gris);
    labelRight(p, {x0 - 13, y0 - 0.30 * vpx}, "0,30", 11);
    labelRight(p, {x0 - 13, y0}, "0", 11);
    videoSignal(p, x0 - 8, y0, px, vpx, {{1.2, 0.72}, {1.5, 0.3}, {4.7, 0.0}, {5.8, 0.3}, {0.6, 0.9}});
    const qreal xs = x0 - 8 + 2.7 * px, xe = xs + 4.7 * px;
    artgen::dashedLine(p, {xs, y0}, {xs, 150}, gris);
    artgen::dashedLine(p, {xe, y0}, {xe, 150}, gris);
    artgen::dimensionArrow(p, {xs, 145}, {xe, 145}, 5);
    artgen::label(p, {(xs + xe) / 2, 158}, "4,7 µs", 12);
    artgen::label(p, {(xs + xe) / 2, y0 - 14}, "top", 12, rouge);
    artgen::label(p, {70, 38}, "fin de ligne", 11, gris);
    artgen::label(p, {154, 40}, "ligne", 11, gris);
    artgen::label(p, {154, 53}, "suivante", 11, gris);
}

// A staircase line: bands from white on the left to black on the right.
QUESTION_PICTURE(3840, 217, 185)
{
    videoLine(p, {{1.5, 0.3}, {4.7, 0.0}, {5.8, 0.3}, {13, 1.0}, {13, 0.77}, {13, 0.53}, {13, 0.3},
                  {1.5, 0.3}, {4.7, 0.0}, {2.5, 0.3}});
}

// ---- 3900 Révision générale --------------------------------------------------------------------

// Projection: a converging lens forms on a screen, 90 cm from the object, an inverted image twice
// as large (2 px per cm); the foci are left out, they are what the question asks.
QUESTION_PICTURE(3900, 217, 170)
{
    const qreal ya = 80, s = 2, xa = 14;
    const qreal xo = xa + 30 * s, xe = xa + 90 * s;
    p.save();
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(4, ya), QPointF(213, ya));
    p.restore();
    lens(p, xo, 20, 140);
    artgen::label(p, {xo + 10, ya + 12}, "O", 12);
    artgen::label(p, {xo + 12, 24}, "L", 12, bleu, true);
    // The screen.
    p.save();
    p.setPen(QPen(gris, 4));
    p.drawLine(QPointF(xe, 20), QPointF(xe, 140));
    p.restore();
    artgen::label(p, {xe - 4, 12}, "écran", 11);
    // Object AB and image A'B' (gamma = -2), and the ray from B through O.
    const QPointF b(xa, ya - 20), b2(xe, ya + 40);
    ray(p, b, b2);
    p.save();
    p.setPen(QPen(vert, 2));
    artgen::arrow(p, {xa, ya}, b, 8);
    artgen::arrow(p, {xe - 5, ya}, b2 - QPointF(5, 0), 8);
    p.restore();
    artgen::label(p, {xa, ya + 12}, "A", 12);
    artgen::label(p, {xa + 10, ya - 22}, "B", 12);
    artgen::label(p, {xe - 14, ya - 10}, "A'", 12);
    artgen::label(p, {xe - 16, b2.y()}, "B'", 12);
    artgen::dashedLine(p, {xa, ya}, {xa, 158}, gris);
    artgen::dashedLine(p, {xe, 140}, {xe, 158}, gris);
    artgen::dimensionArrow(p, {xa, 152}, {xe, 152}, 5);
    artgen::label(p, {(xa + xe) / 2, 162}, "D = 90 cm", 11);
}

// An afocal astronomical telescope: F'1 and F2 together.
QUESTION_PICTURE(3930, 217, 185)
{
    const qreal ya = 90, x1 = 30, f1 = 120, f2 = 30;
    const qreal xf = x1 + f1, x2 = xf + f2;
    p.save();
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(2, ya), QPointF(215, ya));
    p.restore();
    lens(p, x1, 20, 160);
    lens(p, x2, 62, 118);
    tick(p, {xf, ya});
    const qreal slope = 0.1;
    const QPointF image(xf, ya + f1 * slope);
    const qreal out = (ya - image.y()) / f2; // slope of the emerging beam
    for (qreal y1 : {60.0, 90.0, 120.0}) {
        const QPointF entree(x1, y1);
        ray(p, entree - QPointF(28, 28 * slope), entree);
        const QPointF sur2(x2, y1 + (image.y() - y1) * (x2 - x1) / f1);
        p.save();
        p.setPen(QPen(rouge, 1.3));
        p.drawLine(entree, sur2);
        p.restore();
        ray(p, sur2, sur2 + QPointF(215 - x2, out * (215 - x2)));
    }
    artgen::label(p, {x1 + 22, 172}, "L1 : objectif", 11, bleu);
    artgen::label(p, {x2 - 8, 135}, "L2 : oculaire", 11, bleu);
    artgen::label(p, {xf - 10, ya - 12}, "F'1 = F2", 11);
}

// The inverting amplifier.
QUESTION_PICTURE(3950, 217, 185)
{
    const qreal ym = 80, yp = 115, yo = 97.5, yg = 160;
    const qreal xin = 24, xn = 80, xa = 100, xs = 155, xout = 195;
    // operational amplifier
    QPolygonF ao;
    ao << QPointF(xa, ym - 18) << QPointF(xa, yp + 18) << QPointF(xs, yo);
    p.save();
    p.setBrush(QColor(240, 244, 255));
    p.drawPolygon(ao);
    p.restore();
    artgen::label(p, {xa + 9, ym}, "-", 16, Qt::black, true);
    artgen::label(p, {xa + 9, yp}, "+", 14, Qt::black, true);
    // R1 and the inverting input
    artgen::terminal(p, {xin, ym});
    resistor(p, {xin + 3, ym}, {xn, ym});
    p.drawLine(QPointF(xn, ym), QPointF(xa, ym));
    artgen::junction(p, {xn, ym});
    // R2 from the output back to the inverting input
    p.drawLine(QPointF(xn, ym), QPointF(xn, 40));
    resistor(p, {xn, 40}, {175, 40});
    p.drawLine(QPointF(175, 40), QPointF(175, yo));
    p.drawLine(QPointF(xs, yo), QPointF(xout - 3, yo));
    artgen::junction(p, {175, yo});
    artgen::terminal(p, {xout, yo});
    // non-inverting input to ground
    p.drawLine(QPointF(xa, yp), QPointF(88, yp));
    p.drawLine(QPointF(88, yp), QPointF(88, yg));
    artgen::terminal(p, {xin, yg});
    artgen::terminal(p, {xout, yg});
    p.drawLine(QPointF(xin + 3, yg), QPointF(xout - 3, yg));
    artgen::junction(p, {88, yg});
    p.drawLine(QPointF(88, yg), QPointF(88, yg + 8));
    p.drawLine(QPointF(80, yg + 8), QPointF(96, yg + 8));
    p.drawLine(QPointF(83, yg + 12), QPointF(93, yg + 12));
    p.drawLine(QPointF(86, yg + 16), QPointF(90, yg + 16));
    artgen::label(p, {(xin + xn) / 2, ym - 16}, "R1", 12, Qt::black, true);
    artgen::label(p, {127, 24}, "R2", 12, Qt::black, true);
    artgen::voltageArrow(p, {12, yg - 4}, {12, ym + 4}, "ue", {34, 122}, bleu);
    artgen::voltageArrow(p, {207, yg - 4}, {207, yo + 4}, "us", {188, 130}, bleu);
}
