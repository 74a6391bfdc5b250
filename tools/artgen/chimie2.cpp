// Pictures of the chimie questions: titrations, perfumes and soaps, the history of medicines,
// aspirin.
#include "artgen.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace {

const QColor eau(205, 228, 250);
const QColor verre(90, 90, 90);

// A chemical formula: a digit after a letter or a closing bracket is a subscript, the
// character after '^' is a superscript (charges). Returns the width; `draw` false only measures.
qreal formula(QPainter &p, QPointF baseline, const QString &s, bool draw = true)
{
    const QFont normal = p.font();
    QFont petite = normal;
    petite.setPixelSize(std::max(8, normal.pixelSize() * 3 / 4));
    const QFontMetricsF mn(normal);
    const QFontMetricsF mp(petite);
    qreal x = baseline.x();
    QChar previous;
    for (int i = 0; i < s.size(); ++i) {
        QChar c = s[i];
        if (c == u'^' && i + 1 < s.size()) {
            c = s[++i];
            if (draw) {
                p.setFont(petite);
                p.drawText(QPointF(x, baseline.y() - mn.ascent() * 0.45), QString(c));
            }
            x += mp.horizontalAdvance(c);
        } else if (c.isDigit() && (previous.isLetter() || previous == u')' || previous.isDigit())
                   && !previous.isNull()) {
            if (draw) {
                p.setFont(petite);
                p.drawText(QPointF(x, baseline.y() + mn.ascent() * 0.3), QString(c));
            }
            x += mp.horizontalAdvance(c);
        } else {
            if (draw) {
                p.setFont(normal);
                p.drawText(QPointF(x, baseline.y()), QString(c));
            }
            x += mn.horizontalAdvance(c);
        }
        previous = c;
        p.setFont(normal);
    }
    return x - baseline.x();
}

// An atom or group of a structural formula, centred on c over a white patch, so that bonds
// drawn before it stop at its edge.
void atom(QPainter &p, QPointF c, const QString &s)
{
    const qreal w = formula(p, {0, 0}, s, false);
    const QFontMetricsF m(p.font());
    const qreal h = m.ascent() * 0.8;
    p.fillRect(QRectF(c.x() - w / 2 - 2, c.y() - h / 2 - 3, w + 4, h + 6), Qt::white);
    formula(p, {c.x() - w / 2, c.y() + h / 2}, s);
}

// A double bond between two points: two parallel lines.
void doubleBond(QPainter &p, QPointF a, QPointF b, qreal ecart = 2.5)
{
    const QPointF d = b - a;
    const qreal l = std::hypot(d.x(), d.y());
    const QPointF n(-d.y() / l * ecart, d.x() / l * ecart);
    p.drawLine(a + n, b + n);
    p.drawLine(a - n, b - n);
}

// A benzene ring of radius r, flat top and bottom edges (vertices left and right), with three
// alternate double bonds drawn inside. Returns the six vertices, from the right one clockwise
// on screen.
QList<QPointF> benzeneRing(QPainter &p, QPointF c, qreal r)
{
    QList<QPointF> v;
    for (int k = 0; k < 6; ++k) {
        const qreal a = k * M_PI / 3;
        v << c + QPointF(r * std::cos(a), r * std::sin(a));
    }
    for (int k = 0; k < 6; ++k)
        p.drawLine(v[k], v[(k + 1) % 6]);
    for (int k = 0; k < 6; k += 2) {
        const QPointF a = c + (v[k] - c) * 0.78;
        const QPointF b = c + (v[(k + 1) % 6] - c) * 0.78;
        p.drawLine(a, b);
    }
    return v;
}

// A label with a thin leader line from the text to the point it names.
void leaderLabel(QPainter &p, QPointF texte, QPointF cible, const QString &s)
{
    p.save();
    p.setPen(QPen(Qt::black, 0.8));
    p.drawLine(texte, cible);
    p.restore();
    const QFontMetricsF m(p.font());
    const qreal w = m.horizontalAdvance(s);
    const qreal x = texte.x() < cible.x() ? texte.x() - w - 4 : texte.x() + 4;
    p.drawText(QPointF(x, texte.y() + m.ascent() / 2 - 1), s);
}

// pH of V mL of sodium hydroxide (cb mol/L) poured on va mL of a weak acid (ca, pKa), found by
// bisection on the charge balance.
double titrationPh(double ca, double va, double pka, double cb, double v)
{
    const double ka = std::pow(10.0, -pka);
    const double ct = ca * va / (va + v);
    const double na = cb * v / (va + v);
    double lo = 0, hi = 14;
    for (int i = 0; i < 60; ++i) {
        const double ph = (lo + hi) / 2;
        const double h = std::pow(10.0, -ph);
        const double f = h + na - 1e-14 / h - ct * ka / (ka + h);
        (f > 0 ? lo : hi) = ph;
    }
    return (lo + hi) / 2;
}

void dashes(QPainter &p, QPointF a, QPointF b)
{
    p.save();
    p.setPen(QPen(Qt::black, 0.8, Qt::DashLine));
    p.drawLine(a, b);
    p.restore();
}

// A round-bottomed flask: body centred on c, radius r, neck of half-width n up to top.
QPainterPath flask(QPointF c, qreal r, qreal n, qreal top)
{
    const qreal a = std::asin(n / r) * 180 / M_PI;
    QPainterPath path;
    path.moveTo(c.x() - n, top);
    path.lineTo(c.x() - n, c.y() - r * std::cos(a * M_PI / 180));
    path.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 90 + a, 360 - 2 * a);
    path.lineTo(c.x() + n, top);
    return path;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// 2500 Dosages

// pH-metric titration set-up: burette, beaker, pH probe, stirrer.
QUESTION_PICTURE(2500, 210, 236)
{
    p.setFont(artgen::pictureFont(11));
    // Stand.
    p.setPen(QPen(verre, 3));
    p.drawLine(QPointF(175, 20), QPointF(175, 205));
    p.drawLine(QPointF(175, 40), QPointF(128, 40));
    p.setPen(QPen(Qt::black, 1.5));
    // Burette: graduated tube with its tap.
    const qreal bx = 120, bw = 12;
    p.fillRect(QRectF(bx - bw / 2, 35, bw, 85), eau);
    p.drawLine(QPointF(bx - bw / 2, 12), QPointF(bx - bw / 2, 122));
    p.drawLine(QPointF(bx + bw / 2, 12), QPointF(bx + bw / 2, 122));
    p.save();
    p.setPen(QPen(Qt::black, 0.8));
    for (int k = 0; k < 11; ++k) {
        const qreal y = 20 + k * 9.5;
        p.drawLine(QPointF(bx - bw / 2, y), QPointF(bx - bw / 2 + (k % 5 == 0 ? 7 : 4), y));
    }
    p.restore();
    p.drawLine(QPointF(bx - bw / 2, 122), QPointF(bx - 2, 130));
    p.drawLine(QPointF(bx + bw / 2, 122), QPointF(bx + 2, 130));
    p.drawLine(QPointF(bx - 2, 130), QPointF(bx - 2, 146));
    p.drawLine(QPointF(bx + 2, 130), QPointF(bx + 2, 146));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(bx - 9, 132, 18, 5));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(verre, 3));
    p.drawLine(QPointF(bx + bw / 2, 45), QPointF(128, 40));
    p.setPen(QPen(Qt::black, 1.5));
    artgen::centredText(p, {bx - 22, 60}, "(1)");

    // Beaker with its solution.
    const QRectF becher(78, 150, 74, 56);
    p.fillRect(QRectF(becher.left(), 170, becher.width(), becher.bottom() - 170), eau);
    p.drawLine(becher.topLeft(), becher.bottomLeft());
    p.drawLine(becher.bottomLeft(), becher.bottomRight());
    p.drawLine(becher.bottomRight(), becher.topRight());
    // Stirring bar.
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(104, 199, 22, 4), 2, 2);
    p.setBrush(Qt::NoBrush);
    artgen::centredText(p, {138, 187}, "(2)");

    // pH probe and its cable to the meter.
    p.setBrush(Qt::white);
    p.drawRect(QRectF(90, 128, 8, 62));
    p.setBrush(Qt::NoBrush);
    QPainterPath cable;
    cable.moveTo(94, 128);
    cable.cubicTo(94, 100, 60, 110, 40, 130);
    p.drawPath(cable);
    // pH-meter.
    p.setBrush(QColor(235, 235, 235));
    p.drawRect(QRectF(8, 130, 56, 40));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(14, 136, 44, 16));
    p.setBrush(Qt::NoBrush);
    p.setFont(artgen::pictureFont(11, true));
    artgen::centredText(p, {36, 144}, "4,75");
    p.setFont(artgen::pictureFont(11));
    artgen::centredText(p, {36, 180}, "pH-mètre");
    artgen::centredText(p, {70, 105}, "sonde");

    // Magnetic stirrer.
    p.setBrush(QColor(235, 235, 235));
    p.drawRect(QRectF(66, 207, 98, 14));
    p.setBrush(Qt::NoBrush);
    artgen::centredText(p, {115, 229}, "agitateur magnétique");
}

// pH curve of 20,0 mL of ethanoic acid (0,060 mol/L) titrated by 0,100 mol/L sodium hydroxide.
QUESTION_PICTURE(2520, 217, 205)
{
    p.setFont(artgen::pictureFont(11));
    const QPointF o(32, 178);
    const qreal sx = 7.0, sy = 11.0;   // pixels per mL, per pH unit
    auto pt = [&](double v, double ph) { return QPointF(o.x() + v * sx, o.y() - ph * sy); };
    artgen::arrow(p, o, {o.x() + 25.5 * sx + 8, o.y()}, 6);
    artgen::arrow(p, o, {o.x(), o.y() - 14 * sy - 14}, 6);
    p.save();
    p.setPen(QPen(Qt::black, 1));
    for (int v = 5; v <= 25; v += 5) {
        p.drawLine(pt(v, 0), pt(v, 0) + QPointF(0, 3));
        artgen::centredText(p, pt(v, 0) + QPointF(0, 11), QString::number(v));
    }
    for (int ph = 2; ph <= 14; ph += 2) {
        p.drawLine(pt(0, ph), pt(0, ph) - QPointF(3, 0));
        artgen::centredText(p, pt(0, ph) - QPointF(13, 0), QString::number(ph));
    }
    p.restore();
    artgen::centredText(p, o + QPointF(-10, 10), "0");
    artgen::centredText(p, {o.x() + 18, 10}, "pH");
    artgen::centredText(p, {o.x() + 160, o.y() + 22}, "V (mL)");

    QPainterPath courbe;
    for (int i = 0; i <= 500; ++i) {
        const double v = 25.0 * i / 500;
        const QPointF q = pt(v, titrationPh(0.060, 20.0, 4.8, 0.100, v));
        if (i == 0)
            courbe.moveTo(q);
        else
            courbe.lineTo(q);
    }
    p.save();
    p.setPen(QPen(QColor(20, 60, 160), 1.8));
    p.drawPath(courbe);
    p.restore();

    const double phE = titrationPh(0.060, 20.0, 4.8, 0.100, 12.0);
    dashes(p, pt(0, phE), pt(12, phE));
    dashes(p, pt(12, phE), pt(12, 0));
    // The two coordinates of E, written beside their dashed lines.
    artgen::centredText(p, pt(12, 0) + QPointF(15, -8), "12,0");
    artgen::centredText(p, pt(0, phE) + QPointF(14, -7), "8,7");
    p.setBrush(Qt::black);
    p.drawEllipse(pt(12, phE), 2.5, 2.5);
    p.setBrush(Qt::NoBrush);
    p.setFont(artgen::pictureFont(12, true));
    artgen::centredText(p, pt(12, phE) + QPointF(-9, -7), "E");
}

// Conductimetric titration of hydrochloric acid by sodium hydroxide.
QUESTION_PICTURE(2560, 217, 180)
{
    p.setFont(artgen::pictureFont(11));
    const QPointF o(36, 150);
    artgen::arrow(p, o, {205, o.y()}, 6);
    artgen::arrow(p, o, {o.x(), 12}, 6);
    artgen::centredText(p, {o.x() + 46, 16}, "σ (mS/m)");
    artgen::centredText(p, {190, o.y() - 10}, "V (mL)");
    artgen::centredText(p, o + QPointF(-8, 10), "0");

    // Conductivity in arbitrary units, dilution neglected: 10 mL of 0,010 mol/L acid,
    // 0,010 mol/L base, VE = 10 mL.
    auto sigma = [](double v) {
        const double na = 0.010 * 10, nb = 0.010 * v;
        const double h = std::max(0.0, na - nb), oh = std::max(0.0, nb - na);
        return 35.0 * h + 5.0 * nb + 7.6 * na + 19.9 * oh;
    };
    const qreal sx = 8.0, sy = 28.0;   // pixels per mL, per unit of sigma
    auto pt = [&](double v) { return QPointF(o.x() + v * sx, o.y() - sigma(v) * sy); };
    p.save();
    p.setPen(QPen(QColor(20, 60, 160), 1.8));
    p.drawLine(pt(0), pt(10));
    p.drawLine(pt(10), pt(20));
    p.restore();
    p.save();
    p.setBrush(Qt::black);
    for (int v = 0; v <= 20; v += 2)
        p.drawEllipse(pt(v), 2, 2);
    p.restore();
    dashes(p, pt(10), {pt(10).x(), o.y()});
    p.save();
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(pt(10).x(), o.y()), QPointF(pt(10).x(), o.y() + 3));
    p.restore();
    artgen::centredText(p, {pt(10).x(), o.y() + 12}, "VE");
}

// ---------------------------------------------------------------------------------------------
// 2600 Parfums et savons 1

// 3-methylbutyl ethanoate (banana odour), semi-developed formula.
QUESTION_PICTURE(2600, 217, 120)
{
    p.setFont(artgen::pictureFont(12));
    const qreal y = 62;
    const QPointF ch3a(16, y), c(46, y), o(73, y), ch2a(103, y), ch2b(137, y), ch(169, y),
        ch3b(200, y), od(46, y - 32), ch3c(169, y + 32);
    p.drawLine(ch3a, ch3b);
    doubleBond(p, c, od);
    p.drawLine(ch, ch3c);
    atom(p, ch3a, "CH3");
    atom(p, c, "C");
    atom(p, o, "O");
    atom(p, ch2a, "CH2");
    atom(p, ch2b, "CH2");
    atom(p, ch, "CH");
    atom(p, ch3b, "CH3");
    atom(p, od, "O");
    atom(p, ch3c, "CH3");
}

// Heating under reflux: flask on its heater, bulb condenser with its water flow.
QUESTION_PICTURE(2640, 200, 236)
{
    p.setFont(artgen::pictureFont(11));
    const QPointF c(70, 168);
    const qreal r = 30;
    // Reaction mixture in the lower part of the flask.
    QPainterPath liquide;
    liquide.addEllipse(c, r, r);
    QPainterPath bas;
    bas.addRect(QRectF(c.x() - r, c.y() + 2, 2 * r, r));
    p.fillPath(liquide.intersected(bas), eau);
    p.drawPath(flask(c, r, 6, 120));
    // Boiling stones.
    p.setBrush(QColor(120, 120, 120));
    p.drawEllipse(QPointF(62, 190), 2.5, 2);
    p.drawEllipse(QPointF(76, 193), 2.5, 2);
    p.setBrush(Qt::NoBrush);

    // Condenser: jacket with inner bulbs.
    const QRectF gaine(58, 22, 24, 98);
    p.fillRect(gaine.adjusted(1, 1, -1, -1), QColor(225, 240, 255));
    p.drawRoundedRect(gaine, 4, 4);
    for (int k = 0; k < 4; ++k) {
        const qreal y = 36 + k * 22;
        p.drawEllipse(QPointF(70, y), 7, 9);
    }
    p.drawLine(QPointF(67, 8), QPointF(67, 22));
    p.drawLine(QPointF(73, 8), QPointF(73, 22));
    // Water in at the bottom, out at the top.
    p.drawLine(QPointF(82, 108), QPointF(100, 108));
    p.drawLine(QPointF(82, 114), QPointF(100, 114));
    p.drawLine(QPointF(82, 30), QPointF(100, 30));
    p.drawLine(QPointF(82, 36), QPointF(100, 36));
    p.save();
    p.setPen(QPen(QColor(20, 60, 160), 1.5));
    artgen::arrow(p, {128, 111}, {104, 111}, 6);
    artgen::arrow(p, {104, 33}, {128, 33}, 6);
    p.restore();
    p.drawText(QPointF(132, 115), "entrée");
    p.drawText(QPointF(132, 128), "d'eau");
    p.drawText(QPointF(132, 30), "sortie");
    p.drawText(QPointF(132, 43), "d'eau");
    leaderLabel(p, {132, 72}, {82, 72}, "réfrigérant");
    p.drawText(QPointF(136, 88), "à boules");
    leaderLabel(p, {132, 165}, {100, 165}, "ballon");

    // Heater.
    QPainterPath chauffe;
    chauffe.moveTo(30, 178);
    chauffe.lineTo(30, 216);
    chauffe.lineTo(110, 216);
    chauffe.lineTo(110, 178);
    chauffe.lineTo(104, 178);
    chauffe.arcTo(QRectF(c.x() - 34, c.y() - 34, 68, 68), -17, -146);
    chauffe.closeSubpath();
    p.setBrush(QColor(220, 220, 220));
    p.drawPath(chauffe);
    p.setBrush(Qt::NoBrush);
    artgen::centredText(p, {70, 228}, "chauffe-ballon");
}

// ---------------------------------------------------------------------------------------------
// 2700 Parfums et savons 2

// A triglyceride: the glycerol backbone esterified by three fatty acids.
QUESTION_PICTURE(2710, 200, 170)
{
    p.setFont(artgen::pictureFont(12));
    const char *chaines[] = {"R", "R'", "R''"};
    const char *squelette[] = {"CH2", "CH", "CH2"};
    for (int k = 0; k < 3; ++k) {
        const qreal y = 40 + k * 52;
        const QPointF cg(30, y), o(72, y), c(108, y), r(150, y), od(108, y - 24);
        p.drawLine(cg, r);
        doubleBond(p, c, od);
        if (k < 2)
            p.drawLine(cg, {cg.x(), y + 52});
        atom(p, cg, squelette[k]);
        atom(p, o, "O");
        atom(p, c, "C");
        atom(p, od, "O");
        atom(p, r, chaines[k]);
    }
}

// A carboxylate ion of a soap: long hydrocarbon chain (A) and carboxylate head (B).
QUESTION_PICTURE(2730, 217, 150)
{
    p.setFont(artgen::pictureFont(12));
    QPolygonF chaine;
    for (int i = 0; i <= 15; ++i)
        chaine << QPointF(8 + i * 10.5, i % 2 == 0 ? 66 : 54);
    p.drawPolyline(chaine);
    const QPointF c = chaine.last();
    const QPointF od = c + QPointF(14, -24), om = c + QPointF(24, 10);
    doubleBond(p, c, od);
    p.drawLine(c, om);
    atom(p, od, "O");
    atom(p, om + QPointF(4, 0), "O^–");

    // Braces under the two parts.
    p.setFont(artgen::pictureFont(13, true));
    p.setPen(QPen(Qt::black, 1));
    auto accolade = [&](qreal x1, qreal x2, const QString &nom) {
        const qreal y = 88;
        p.drawLine(QPointF(x1, y), QPointF(x2, y));
        p.drawLine(QPointF(x1, y), QPointF(x1, y - 5));
        p.drawLine(QPointF(x2, y), QPointF(x2, y - 5));
        p.drawLine(QPointF((x1 + x2) / 2, y), QPointF((x1 + x2) / 2, y + 5));
        artgen::centredText(p, {(x1 + x2) / 2, y + 16}, nom);
    };
    accolade(6, c.x() - 6, "A");
    accolade(c.x() - 2, 212, "B");
    p.setFont(artgen::pictureFont(11));
    artgen::centredText(p, {76, 132}, "représentation simplifiée :");
    // Simplified drawing: wavy tail, round head.
    QPainterPath queue;
    queue.moveTo(150, 128);
    for (int i = 0; i < 4; ++i)
        queue.quadTo(155 + i * 10, i % 2 ? 134 : 122, 160 + i * 10, 128);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawPath(queue);
    p.setBrush(QColor(230, 60, 60));
    p.drawEllipse(QPointF(196, 128), 6, 6);
    p.setBrush(Qt::NoBrush);
}

// A micelle: carboxylate ions round a grease droplet, heads towards the water.
QUESTION_PICTURE(2740, 200, 200)
{
    const QPointF c(100, 96);
    // Grease droplet.
    QPainterPath goutte;
    goutte.addEllipse(c, 30, 26);
    p.fillPath(goutte, QColor(250, 220, 120));
    for (int k = 0; k < 16; ++k) {
        const qreal a = k * 2 * M_PI / 16;
        const QPointF u(std::cos(a), std::sin(a));
        const QPointF n(-u.y(), u.x());
        // Wavy tail from the head inwards.
        QPainterPath queue;
        const QPointF debut = c + u * 66;
        queue.moveTo(debut);
        for (int i = 1; i <= 4; ++i) {
            const QPointF fin = c + u * (66 - 11 * i);
            const QPointF milieu = c + u * (66 - 11 * i + 5.5) + n * (i % 2 ? 4 : -4);
            queue.quadTo(milieu, fin);
        }
        p.drawPath(queue);
        p.setBrush(QColor(230, 60, 60));
        p.drawEllipse(c + u * 71, 5, 5);
        p.setBrush(Qt::NoBrush);
        p.save();
        p.setPen(QPen(Qt::white, 1.5));
        const QPointF t = c + u * 71;
        p.drawLine(t - QPointF(2.5, 0), t + QPointF(2.5, 0));
        p.restore();
    }
    p.setFont(artgen::pictureFont(11));
    artgen::centredText(p, c, "graisse");
    artgen::centredText(p, {22, 14}, "eau");
    artgen::centredText(p, {178, 186}, "eau");
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(230, 60, 60));
    p.drawEllipse(QPointF(14, 188), 5, 5);
    p.setBrush(Qt::NoBrush);
    artgen::centredText(p, {66, 188}, ": tête -COO–");
}

// Hydrodistillation: flask with water and flowers, straight condenser, distillate collected.
QUESTION_PICTURE(2770, 217, 210)
{
    p.setFont(artgen::pictureFont(11));
    const QPointF c(44, 136);
    const qreal r = 28;
    QPainterPath liquide;
    liquide.addEllipse(c, r, r);
    QPainterPath bas;
    bas.addRect(QRectF(c.x() - r, c.y() - 8, 2 * r, r + 10));
    p.fillPath(liquide.intersected(bas), eau);
    // Flowers in the water.
    p.save();
    p.setPen(QPen(QColor(120, 70, 170), 1.2));
    p.setBrush(QColor(170, 120, 220));
    for (const QPointF f : {QPointF(34, 140), QPointF(50, 148), QPointF(44, 132), QPointF(58, 136),
                            QPointF(30, 154)})
        p.drawEllipse(f, 3, 2);
    p.restore();
    p.drawPath(flask(c, r, 5, 62));
    // Still head: up from the neck, then across to the condenser.
    p.drawLine(QPointF(39, 62), QPointF(39, 44));
    p.drawLine(QPointF(49, 62), QPointF(49, 52));
    p.drawLine(QPointF(39, 44), QPointF(72, 44));
    p.drawLine(QPointF(49, 52), QPointF(72, 52));

    // Straight condenser, sloping down to the right.
    const qreal angle = 24;
    p.save();
    p.translate(72, 48);
    p.rotate(angle);
    p.fillRect(QRectF(10, -10, 90, 20), QColor(225, 240, 255));
    p.drawRect(QRectF(10, -10, 90, 20));
    p.drawLine(QPointF(0, -3), QPointF(112, -3));
    p.drawLine(QPointF(0, 3), QPointF(112, 3));
    // Water in near the lower end, out near the upper end.
    p.drawLine(QPointF(88, 10), QPointF(88, 20));
    p.drawLine(QPointF(94, 10), QPointF(94, 20));
    p.drawLine(QPointF(16, -10), QPointF(16, -20));
    p.drawLine(QPointF(22, -10), QPointF(22, -20));
    p.setPen(QPen(QColor(20, 60, 160), 1.5));
    artgen::arrow(p, {91, 36}, {91, 23}, 5);
    artgen::arrow(p, {19, -22}, {19, -36}, 5);
    p.restore();
    const QPointF bout = QPointF(72, 48) + QPointF(112 * std::cos(angle * M_PI / 180),
                                                  112 * std::sin(angle * M_PI / 180));
    p.drawText(QPointF(138, 56), "réfrigérant");
    p.drawText(QPointF(134, 134), "eau");
    p.drawText(QPointF(80, 18), "eau");

    // Collecting flask: water with a thin oily layer on top.
    const QPointF e(bout.x(), 190);
    p.save();
    p.setBrush(eau);
    p.setPen(QPen(QColor(20, 60, 160), 1));
    p.drawEllipse(QPointF(bout.x(), 104), 1.5, 2.5);
    p.drawEllipse(QPointF(bout.x(), 116), 1.5, 2.5);
    p.restore();
    QPolygonF erlen;
    erlen << QPointF(e.x() - 5, 130) << QPointF(e.x() - 5, 150) << QPointF(e.x() - 24, 190)
          << QPointF(e.x() + 24, 190) << QPointF(e.x() + 5, 150) << QPointF(e.x() + 5, 130);
    QPainterPath interieur;
    interieur.addPolygon(erlen);
    QPainterPath niveau;
    niveau.addRect(QRectF(e.x() - 30, 166, 60, 30));
    p.fillPath(interieur.intersected(niveau), eau);
    QPainterPath huile;
    huile.addRect(QRectF(e.x() - 30, 162, 60, 4));
    p.fillPath(interieur.intersected(huile), QColor(250, 220, 120));
    p.drawPolyline(erlen);
    p.drawLine(QPointF(e.x() - 24, 190), QPointF(e.x() + 24, 190));
    p.drawText(QPointF(e.x() - 60, 205), "distillat");

    // Heater.
    p.setBrush(QColor(220, 220, 220));
    p.drawRect(QRectF(8, 168, 72, 22));
    p.setBrush(Qt::NoBrush);
    artgen::centredText(p, {44, 200}, "chauffage");
    leaderLabel(p, {88, 146}, {66, 146}, "eau + lavande");
}

// Separating funnel after decantation: phases A (top) and B (bottom).
QUESTION_PICTURE(2790, 160, 230)
{
    p.setFont(artgen::pictureFont(11));
    const qreal cx = 70;
    QPainterPath poire;
    poire.moveTo(cx - 6, 20);
    poire.lineTo(cx - 6, 34);
    poire.cubicTo(cx - 40, 60, cx - 46, 120, cx - 5, 160);
    poire.lineTo(cx + 5, 160);
    poire.cubicTo(cx + 46, 120, cx + 40, 60, cx + 6, 34);
    poire.lineTo(cx + 6, 20);
    QPainterPath inside = poire;
    inside.closeSubpath();
    QPainterPath haut, basse;
    haut.addRect(QRectF(cx - 50, 64, 100, 36));
    basse.addRect(QRectF(cx - 50, 100, 100, 62));
    // Two plain greys: the colours must not tell which phase is the water.
    p.fillPath(inside.intersected(haut), QColor(238, 238, 238));
    p.fillPath(inside.intersected(basse), QColor(212, 212, 212));
    p.drawPath(poire);
    p.save();
    p.setPen(QPen(Qt::black, 0.8));
    p.drawLine(QPointF(cx - 33, 100), QPointF(cx + 33, 100));
    p.restore();
    // Stopper.
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(cx - 8, 10, 16, 12));
    // Tap and stem.
    p.drawRect(QRectF(cx - 12, 168, 24, 7));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(cx - 3, 160), QPointF(cx - 3, 205));
    p.drawLine(QPointF(cx + 3, 160), QPointF(cx + 3, 205));
    // Ring of the stand.
    p.setPen(QPen(verre, 3));
    p.drawEllipse(QPointF(cx, 150), 24, 4);
    p.drawLine(QPointF(cx + 24, 150), QPointF(150, 150));
    p.setPen(QPen(Qt::black, 1.5));

    p.setFont(artgen::pictureFont(13, true));
    leaderLabel(p, {124, 82}, {cx + 24, 82}, "A");
    leaderLabel(p, {124, 124}, {cx + 30, 124}, "B");
    p.setFont(artgen::pictureFont(11));
    artgen::centredText(p, {cx, 220}, "ampoule à décanter");
}

// ---------------------------------------------------------------------------------------------
// 2800 Histoire des médicaments

// Salicylic acid: benzene ring with a carboxyl group and, beside it, a hydroxyl group.
QUESTION_PICTURE(2810, 190, 170)
{
    p.setFont(artgen::pictureFont(13));
    const QPointF c(70, 110);
    const auto v = benzeneRing(p, c, 28);
    const QPointF carbone = v[5] + QPointF(14, -24);
    const QPointF od = carbone + QPointF(-14, -24), oh = carbone + QPointF(30, 0);
    p.drawLine(v[5], carbone);
    doubleBond(p, carbone, od);
    p.drawLine(carbone, oh);
    const QPointF phenol = v[0] + QPointF(30, 0);
    p.drawLine(v[0], phenol);
    atom(p, carbone, "C");
    atom(p, od, "O");
    atom(p, oh + QPointF(4, 0), "OH");
    atom(p, phenol + QPointF(4, 0), "OH");
}

// A Petri dish: bacterial colonies everywhere but round the mould.
QUESTION_PICTURE(2830, 217, 210)
{
    const QPointF c(108, 102);
    const qreal r = 78;
    p.setBrush(QColor(250, 240, 200));
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r - 4, r - 4);
    const QPointF moisissure(88, 88);
    // Colonies spread by a small congruential generator, so that the picture is reproducible.
    quint32 graine = 12345;
    auto hasard = [&graine]() {
        graine = graine * 1103515245u + 12345u;
        return double((graine >> 8) & 0xffff) / 65535.0;
    };
    p.setPen(QPen(QColor(150, 120, 60), 0.8));
    p.setBrush(QColor(235, 225, 245));
    for (int k = 0; k < 1100; ++k) {
        const QPointF q(c.x() - r + 2 * r * hasard(), c.y() - r + 2 * r * hasard());
        const QPointF d = q - c, m = q - moisissure;
        if (std::hypot(d.x(), d.y()) > r - 10 || std::hypot(m.x(), m.y()) < 36)
            continue;
        p.drawEllipse(q, 2.6, 2.6);
    }
    // The mould: a fluffy green patch.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 150, 90));
    for (int k = 0; k < 10; ++k) {
        const qreal a = k * 2 * M_PI / 10;
        p.drawEllipse(moisissure + QPointF(9 * std::cos(a), 9 * std::sin(a)), 7, 7);
    }
    p.drawEllipse(moisissure, 10, 10);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::NoBrush);

    p.setFont(artgen::pictureFont(11));
    leaderLabel(p, {62, 196}, moisissure + QPointF(-8, 14), "moisissure");
    leaderLabel(p, {156, 190}, {156, 150}, "colonies de");
    p.drawText(QPointF(160, 203), "bactéries");
    leaderLabel(p, {112, 10}, moisissure + QPointF(-20, -20), "zone sans bactéries");
}

// Paracetamol: hydroxyl group and amide group on a benzene ring.
QUESTION_PICTURE(2870, 217, 150)
{
    p.setFont(artgen::pictureFont(13));
    const QPointF c(70, 80);
    const auto v = benzeneRing(p, c, 26);
    const QPointF ho = v[3] - QPointF(28, 0);
    const QPointF nh = v[0] + QPointF(28, 0);
    const QPointF carbone = nh + QPointF(30, 0), od = carbone + QPointF(0, 30),
                  ch3 = carbone + QPointF(32, 0);
    p.drawLine(v[3], ho);
    p.drawLine(v[0], ch3);
    doubleBond(p, carbone, od);
    atom(p, ho - QPointF(4, 0), "HO");
    atom(p, nh, "NH");
    atom(p, carbone, "C");
    atom(p, od, "O");
    atom(p, ch3 + QPointF(4, 0), "CH3");
}

// ---------------------------------------------------------------------------------------------
// 2900 Aspirine

// Acetylsalicylic acid: carboxyl group and, beside it, the ester group of the acetyl.
QUESTION_PICTURE(2900, 217, 170)
{
    p.setFont(artgen::pictureFont(13));
    const QPointF c(60, 110);
    const auto v = benzeneRing(p, c, 28);
    const QPointF carbone = v[5] + QPointF(14, -24);
    const QPointF od = carbone + QPointF(-14, -24), oh = carbone + QPointF(30, 0);
    p.drawLine(v[5], carbone);
    doubleBond(p, carbone, od);
    p.drawLine(carbone, oh);
    const QPointF o = v[0] + QPointF(26, 0), c2 = o + QPointF(28, 0), od2 = c2 + QPointF(0, 30),
                  ch3 = c2 + QPointF(32, 0);
    p.drawLine(v[0], ch3);
    doubleBond(p, c2, od2);
    atom(p, carbone, "C");
    atom(p, od, "O");
    atom(p, oh + QPointF(4, 0), "OH");
    atom(p, o, "O");
    atom(p, c2, "C");
    atom(p, od2, "O");
    atom(p, ch3 + QPointF(4, 0), "CH3");
}

// Thin-layer chromatogram: deposits A, B, C, solvent front.
QUESTION_PICTURE(2940, 200, 226)
{
    p.setFont(artgen::pictureFont(11));
    const QRectF plaque(12, 14, 110, 196);
    p.fillRect(plaque, QColor(245, 245, 240));
    p.drawRect(plaque);
    const qreal depot = 182, front = 40;
    dashes(p, {plaque.left(), depot}, {plaque.right(), depot});
    dashes(p, {plaque.left(), front}, {plaque.right(), front});
    p.drawText(QPointF(128, front + 4), "front de");
    p.drawText(QPointF(128, front + 17), "l'éluant");
    p.drawText(QPointF(128, depot + 4), "ligne de");
    p.drawText(QPointF(128, depot + 17), "dépôt");
    const qreal xs[] = {36, 67, 98};
    const char *noms[] = {"A", "B", "C"};
    auto tache = [&](qreal x, qreal rf) {
        const qreal y = depot - rf * (depot - front);
        p.save();
        p.setPen(QPen(QColor(60, 60, 120), 1));
        p.setBrush(QColor(120, 120, 200));
        p.drawEllipse(QPointF(x, y), 6, 5);
        p.restore();
    };
    for (int k = 0; k < 3; ++k) {
        p.save();
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(QPointF(xs[k] - 2, depot), QPointF(xs[k] + 2, depot));
        p.restore();
        p.setFont(artgen::pictureFont(12, true));
        artgen::centredText(p, {xs[k], depot + 14}, noms[k]);
    }
    tache(xs[0], 0.75);
    tache(xs[1], 0.52);
    tache(xs[2], 0.75);
    tache(xs[2], 0.52);
}

// Vacuum filtration: Büchner funnel on a side-arm flask linked to the water pump.
QUESTION_PICTURE(2960, 217, 230)
{
    p.setFont(artgen::pictureFont(11));
    // Side-arm flask.
    const qreal cx = 80;
    QPolygonF fiole;
    fiole << QPointF(cx - 10, 110) << QPointF(cx - 10, 140) << QPointF(cx - 48, 212)
          << QPointF(cx + 48, 212) << QPointF(cx + 10, 140) << QPointF(cx + 10, 110);
    QPainterPath interieur;
    interieur.addPolygon(fiole);
    QPainterPath filtrat;
    filtrat.addRect(QRectF(cx - 50, 192, 100, 22));
    p.fillPath(interieur.intersected(filtrat), eau);
    p.drawPolyline(fiole);
    p.drawLine(QPointF(cx - 48, 212), QPointF(cx + 48, 212));
    // Side arm and the tube to the pump.
    p.drawLine(QPointF(cx + 10, 122), QPointF(cx + 30, 116));
    p.drawLine(QPointF(cx + 10, 128), QPointF(cx + 31, 122));
    p.save();
    p.setPen(QPen(QColor(110, 110, 110), 5));
    QPainterPath tuyau;
    tuyau.moveTo(cx + 32, 119);
    tuyau.cubicTo(cx + 60, 112, cx + 70, 150, cx + 110, 150);
    p.drawPath(tuyau);
    p.restore();
    p.drawText(QPointF(140, 168), "vers la");
    p.drawText(QPointF(140, 181), "trompe à eau");

    // Rubber cone and Büchner funnel.
    p.setBrush(QColor(90, 90, 90));
    p.drawPolygon(QPolygonF{QPointF(cx - 13, 98), QPointF(cx + 13, 98), QPointF(cx + 10, 112),
                            QPointF(cx - 10, 112)});
    p.setBrush(Qt::white);
    QPainterPath buchner;
    buchner.moveTo(cx - 42, 30);
    buchner.lineTo(cx - 40, 70);
    buchner.lineTo(cx - 6, 88);
    buchner.lineTo(cx - 5, 126);
    buchner.lineTo(cx + 5, 126);
    buchner.lineTo(cx + 6, 88);
    buchner.lineTo(cx + 40, 70);
    buchner.lineTo(cx + 42, 30);
    p.drawPath(buchner);
    p.setBrush(Qt::NoBrush);
    // Filter paper on the perforated plate, crystals on the paper.
    p.drawLine(QPointF(cx - 40, 64), QPointF(cx + 40, 64));
    p.save();
    p.setPen(QPen(QColor(150, 150, 150), 2));
    p.drawLine(QPointF(cx - 39, 61), QPointF(cx + 39, 61));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    for (int k = 0; k < 12; ++k)
        p.drawRect(QRectF(cx - 36 + k * 6, 52 + (k % 3) * 2, 4, 4));
    p.restore();
    leaderLabel(p, {136, 40}, {cx + 41, 40}, "entonnoir");
    p.drawText(QPointF(140, 57), "Büchner");
    leaderLabel(p, {136, 72}, {cx + 34, 61}, "papier filtre");
    leaderLabel(p, {26, 150}, {cx - 24, 176}, "fiole");
    p.drawText(QPointF(2, 167), "à vide");
    p.drawText(QPointF(cx - 16, 228), "filtrat");
}
