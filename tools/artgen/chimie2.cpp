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
qreal formule(QPainter &p, QPointF baseline, const QString &s, bool draw = true)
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
void atome(QPainter &p, QPointF c, const QString &s)
{
    const qreal w = formule(p, {0, 0}, s, false);
    const QFontMetricsF m(p.font());
    const qreal h = m.ascent() * 0.8;
    p.fillRect(QRectF(c.x() - w / 2 - 2, c.y() - h / 2 - 3, w + 4, h + 6), Qt::white);
    formule(p, {c.x() - w / 2, c.y() + h / 2}, s);
}

// A double bond between two points: two parallel lines.
void double_liaison(QPainter &p, QPointF a, QPointF b, qreal ecart = 2.5)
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
QList<QPointF> cycle_benzenique(QPainter &p, QPointF c, qreal r)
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
void repere(QPainter &p, QPointF texte, QPointF cible, const QString &s)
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
double phDosage(double ca, double va, double pka, double cb, double v)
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

void tirets(QPainter &p, QPointF a, QPointF b)
{
    p.save();
    p.setPen(QPen(Qt::black, 0.8, Qt::DashLine));
    p.drawLine(a, b);
    p.restore();
}

// A round-bottomed flask: body centred on c, radius r, neck of half-width n up to top.
QPainterPath ballon(QPointF c, qreal r, qreal n, qreal top)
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
    p.setFont(artgen::police(11));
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
    artgen::texte(p, {bx - 22, 60}, "(1)");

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
    artgen::texte(p, {138, 187}, "(2)");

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
    p.setFont(artgen::police(11, true));
    artgen::texte(p, {36, 144}, "4,75");
    p.setFont(artgen::police(11));
    artgen::texte(p, {36, 180}, "pH-mètre");
    artgen::texte(p, {70, 105}, "sonde");

    // Magnetic stirrer.
    p.setBrush(QColor(235, 235, 235));
    p.drawRect(QRectF(66, 207, 98, 14));
    p.setBrush(Qt::NoBrush);
    artgen::texte(p, {115, 229}, "agitateur magnétique");
}

// pH curve of 20,0 mL of ethanoic acid (0,060 mol/L) titrated by 0,100 mol/L sodium hydroxide.
QUESTION_PICTURE(2520, 217, 205)
{
    p.setFont(artgen::police(11));
    const QPointF o(32, 178);
    const qreal sx = 7.0, sy = 11.0;   // pixels per mL, per pH unit
    auto pt = [&](double v, double ph) { return QPointF(o.x() + v * sx, o.y() - ph * sy); };
    artgen::fleche(p, o, {o.x() + 25.5 * sx + 8, o.y()}, 6);
    artgen::fleche(p, o, {o.x(), o.y() - 14 * sy - 14}, 6);
    p.save();
    p.setPen(QPen(Qt::black, 1));
    for (int v = 5; v <= 25; v += 5) {
        p.drawLine(pt(v, 0), pt(v, 0) + QPointF(0, 3));
        artgen::texte(p, pt(v, 0) + QPointF(0, 11), QString::number(v));
    }
    for (int ph = 2; ph <= 14; ph += 2) {
        p.drawLine(pt(0, ph), pt(0, ph) - QPointF(3, 0));
        artgen::texte(p, pt(0, ph) - QPointF(13, 0), QString::number(ph));
    }
    p.restore();
    artgen::texte(p, o + QPointF(-10, 10), "0");
    artgen::texte(p, {o.x() + 18, 10}, "pH");
    artgen::texte(p, {o.x() + 160, o.y() + 22}, "V (mL)");

    QPainterPath courbe;
    for (int i = 0; i <= 500; ++i) {
        const double v = 25.0 * i / 500;
        const QPointF q = pt(v, phDosage(0.060, 20.0, 4.8, 0.100, v));
        if (i == 0)
            courbe.moveTo(q);
        else
            courbe.lineTo(q);
    }
    p.save();
    p.setPen(QPen(QColor(20, 60, 160), 1.8));
    p.drawPath(courbe);
    p.restore();

    const double phE = phDosage(0.060, 20.0, 4.8, 0.100, 12.0);
    tirets(p, pt(0, phE), pt(12, phE));
    tirets(p, pt(12, phE), pt(12, 0));
    p.setBrush(Qt::black);
    p.drawEllipse(pt(12, phE), 2.5, 2.5);
    p.setBrush(Qt::NoBrush);
    p.setFont(artgen::police(12, true));
    artgen::texte(p, pt(12, phE) + QPointF(-9, -7), "E");
}

// Conductimetric titration of hydrochloric acid by sodium hydroxide.
QUESTION_PICTURE(2560, 217, 180)
{
    p.setFont(artgen::police(11));
    const QPointF o(36, 150);
    artgen::fleche(p, o, {205, o.y()}, 6);
    artgen::fleche(p, o, {o.x(), 12}, 6);
    artgen::texte(p, {o.x() + 46, 16}, "σ (mS/m)");
    artgen::texte(p, {190, o.y() - 10}, "V (mL)");
    artgen::texte(p, o + QPointF(-8, 10), "0");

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
    tirets(p, pt(10), {pt(10).x(), o.y()});
    p.save();
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(pt(10).x(), o.y()), QPointF(pt(10).x(), o.y() + 3));
    p.restore();
    artgen::texte(p, {pt(10).x(), o.y() + 12}, "VE");
}

// ---------------------------------------------------------------------------------------------
// 2600 Parfums et savons 1

// 3-methylbutyl ethanoate (banana odour), semi-developed formula.
QUESTION_PICTURE(2600, 217, 120)
{
    p.setFont(artgen::police(12));
    const qreal y = 62;
    const QPointF ch3a(16, y), c(46, y), o(73, y), ch2a(103, y), ch2b(137, y), ch(169, y),
        ch3b(200, y), od(46, y - 32), ch3c(169, y + 32);
    p.drawLine(ch3a, ch3b);
    double_liaison(p, c, od);
    p.drawLine(ch, ch3c);
    atome(p, ch3a, "CH3");
    atome(p, c, "C");
    atome(p, o, "O");
    atome(p, ch2a, "CH2");
    atome(p, ch2b, "CH2");
    atome(p, ch, "CH");
    atome(p, ch3b, "CH3");
    atome(p, od, "O");
    atome(p, ch3c, "CH3");
}

// Heating under reflux: flask on its heater, bulb condenser with its water flow.
QUESTION_PICTURE(2640, 200, 236)
{
    p.setFont(artgen::police(11));
    const QPointF c(70, 168);
    const qreal r = 30;
    // Reaction mixture in the lower part of the flask.
    QPainterPath liquide;
    liquide.addEllipse(c, r, r);
    QPainterPath bas;
    bas.addRect(QRectF(c.x() - r, c.y() + 2, 2 * r, r));
    p.fillPath(liquide.intersected(bas), eau);
    p.drawPath(ballon(c, r, 6, 120));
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
    artgen::fleche(p, {128, 111}, {104, 111}, 6);
    artgen::fleche(p, {104, 33}, {128, 33}, 6);
    p.restore();
    p.drawText(QPointF(132, 115), "entrée");
    p.drawText(QPointF(132, 128), "d'eau");
    p.drawText(QPointF(132, 30), "sortie");
    p.drawText(QPointF(132, 43), "d'eau");
    repere(p, {132, 72}, {82, 72}, "réfrigérant");
    p.drawText(QPointF(136, 88), "à boules");
    repere(p, {132, 165}, {100, 165}, "ballon");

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
    artgen::texte(p, {70, 228}, "chauffe-ballon");
}
