// Window art and decorative pictures: icon, button glyphs, welcome/goodbye pictures, default and result pictures.
#include "artgen.h"

#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

namespace {

// Turns degrees into the radians that std::cos and std::sin take. QPainter::rotate takes degrees,
// so angles passed to it are left unconverted.
constexpr qreal kPi = 3.14159265358979323846;

// ---------------------------------------------------------------------------------------------
// Pixel maps: one character per pixel, '.' is transparent.

using Palette = std::map<char, QColor>;

// Turns rows of characters into an image, one palette lookup per character. A character with no
// palette entry leaves its pixel transparent, which is how '.' works: it is simply absent from the
// palette, and an unknown letter makes a hole without any error. An empty list gives a null image.
QImage pixelMap(std::initializer_list<const char *> rows, const Palette &palette)
{
    // The width has to be known before the image is allocated, so the rows are walked twice. The
    // longest row sets it; a shorter row leaves the pixels on its right transparent.
    int w = 0;
    for (const char *r : rows)
        w = std::max(w, int(std::strlen(r)));
    QImage img(w, int(rows.size()), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and the loop below writes only those that have a
    // colour, so the clearing can't be skipped.
    img.fill(Qt::transparent);
    int y = 0;
    for (const char *r : rows) {
        for (int x = 0; r[x]; ++x) {
            const auto it = palette.find(r[x]);
            if (it != palette.end())
                img.setPixelColor(x, y, it->second);
        }
        ++y;
    }
    return img;
}

// The disabled look of a glyph: its dark pixels in mid grey over a white copy one pixel
// down and to the right; light pixels disappear, as on a greyed button.
void drawGreyed(QPainter &p, const QImage &glyph)
{
    QImage white(glyph.size(), QImage::Format_ARGB32);
    QImage grey(glyph.size(), QImage::Format_ARGB32);
    // Both layers must start transparent, since pixels that fail the tests below are never
    // written.
    white.fill(Qt::transparent);
    grey.fill(Qt::transparent);
    for (int y = 0; y < glyph.height(); ++y) {
        for (int x = 0; x < glyph.width(); ++x) {
            const QColor c = glyph.pixelColor(x, y);
            // Pixels less than half opaque count as background and appear in neither layer.
            if (c.alpha() < 128)
                continue;
            // Integer brightness from 0 to 255; the weights add up to 100. With the glyph palette,
            // 'n' (128, 64, 0) gives 7616 / 100 = 76 and is kept, while 'm' (192, 128, 64) gives
            // 140 and is dropped. The grey 'd' gives exactly 128 and is still kept, because the
            // test below includes 128.
            const int luma = (c.red() * 30 + c.green() * 59 + c.blue() * 11) / 100;
            if (luma <= 128) {
                // The two layers get the same mask at the same coordinates; the offset comes from
                // where they are drawn.
                white.setPixelColor(x, y, Qt::white);
                grey.setPixelColor(x, y, QColor(128, 128, 128));
            }
        }
    }
    // White goes down first so that grey covers it where the two overlap, leaving white visible
    // only along lower right edges. In the other order the white copy would eat into the grey
    // shape. White pixels pushed past the edge of the canvas are clipped.
    p.drawImage(1, 1, white);
    p.drawImage(0, 0, grey);
}

// The colours shared by the glyphs, built on the first call and returned by reference afterwards.
// Case matters: 'g' is light grey but 'G' dark green, and 'b' is a darker blue than 'B'. A new
// letter here affects every pixel map that already uses it, and '.' must stay out.
const Palette &glyphPalette()
{
    static const Palette pal = {
        {'k', QColor(0, 0, 0)},       {'w', QColor(255, 255, 255)}, {'y', QColor(255, 255, 0)},
        {'o', QColor(255, 160, 0)},   {'g', QColor(192, 192, 192)}, {'d', QColor(128, 128, 128)},
        {'r', QColor(224, 0, 0)},     {'R', QColor(128, 0, 0)},     {'b', QColor(0, 0, 160)},
        {'B', QColor(64, 96, 224)},   {'n', QColor(128, 64, 0)},    {'m', QColor(192, 128, 64)},
        {'G', QColor(0, 96, 0)},      {'v', QColor(0, 176, 0)},     {'l', QColor(128, 255, 128)},
        {'c', QColor(255, 255, 192)},
    };
    return pal;
}

// A lit bulb with orange rays in the corners. Drawn through drawGreyed, the yellow (brightness
// 226), the orange rays (170) and the light grey drop out, so only the black outline and the
// darker grey of the base are left.
QImage bulbGlyph()
{
    return pixelMap({
                        "o.....kkkk.....o",
                        ".o..kkccyykk..o.",
                        "...kcwcyyyyyk...",
                        "..kcwyyyyyyyyk..",
                        "..kcwyyyyyyyyk..",
                        "o.kcyyyyyyyyyk.o",
                        "..kyyyyyyyyyok..",
                        "...kyyyyyyyok...",
                        "....kyyyyyok....",
                        ".o...kyyyok...o.",
                        "o....kggddk....o",
                        ".....kkkkkk.....",
                        ".....kgggdk.....",
                        ".....kkkkkk.....",
                        "......kddk......",
                        ".......kk.......",
                    },
                    glyphPalette());
}

// An open book, its two pages meeting at a double black column. The two empty rows at the top keep
// the grid at 16 x 16 and set the book low in it. The blue cover has brightness 100 and therefore
// survives greying, unlike the white pages.
QImage bookGlyph()
{
    return pixelMap({
                        "................",
                        "................",
                        ".kkkk......kkkk.",
                        "kwwwwkk..kkwwwwk",
                        "kwddwwwkkwwwddwk",
                        "kwwwwwwkkwwwwwwk",
                        "kwdddwwkkwwdddwk",
                        "kwwwwwwkkwwwwwwk",
                        "kwddddwkkwddddwk",
                        "kwwwwwwkkwwwwwwk",
                        "kwdddwwkkwwdddwk",
                        "kwwwwwwkkwwwwwwk",
                        "kkkkwwwkkwwwkkkk",
                        "kBBBkkkkkkkkBBBk",
                        ".kkkBBBBBBBBkkk.",
                        "....kkkkkkkk....",
                    },
                    glyphPalette());
}

// When greyed, the tick (brightness 67), the writing (128) and the outline all end up in the same
// mid grey, and the white of the sheet disappears.
QImage corrigeGlyph()
{
    // A marked sheet: lines of writing and a teacher's red tick.
    return pixelMap({
                        "..kkkkkkkkkk....",
                        "..kwwwwwwwwkk...",
                        "..kwddddwwwkwk..",
                        "..kwwwwwwwwkkkk.",
                        "..kwddddddwwwwk.",
                        "..kwwwwwwwwwwrk.",
                        "..kwdddddwwwrrk.",
                        "..kwwwwwwwwrrwk.",
                        "..kwddddwwrrwwk.",
                        "..kwwrwwwrrwwwk.",
                        "..kwwrrwrrwwwwk.",
                        "..kwwwrrrwwwwwk.",
                        "..kwwwwrwwwwwwk.",
                        "..kwwwwwwwwwwwk.",
                        "..kkkkkkkkkkkkk.",
                        "................",
                    },
                    glyphPalette());
}

// A panelled door on a threshold, with a yellow knob. The light wood 'm' and the knob vanish when
// greyed; the dark mouldings 'n' stay, so the panels remain readable.
QImage doorGlyph()
{
    return pixelMap({
                        "..kkkkkkkkkkkk..",
                        "..kmmmmmmmmmmk..",
                        "..kmnnnnnnnnmk..",
                        "..kmnmmmmmmnmk..",
                        "..kmnmmmmmmnmk..",
                        "..kmnmmmmmmnmk..",
                        "..kmnnnnnnnnmk..",
                        "..kmmmmmmmmykk..",
                        "..kmnnnnnnnkyk..",
                        "..kmnmmmmmnmkk..",
                        "..kmnmmmmmnmmk..",
                        "..kmnmmmmmnmmk..",
                        "..kmnmmmmmnmmk..",
                        "..kmnnnnnnnmmk..",
                        "..kmmmmmmmmmmk..",
                        "kkkkkkkkkkkkkkkk",
                    },
                    glyphPalette());
}

// A tick on an 18 x 18 grid, larger than the 16 x 16 of the other glyphs, so the pictures that use
// it are registered at 18 x 18. The light green edge is on the upper left of the long stroke and
// the dark green one on the lower right, which gives it relief.
QImage checkGlyph()
{
    return pixelMap({
                        "..................",
                        "..................",
                        "..................",
                        "..............kkk.",
                        ".............klvvk",
                        "............klvvGk",
                        "...........klvvGk.",
                        "..........klvvGk..",
                        ".kkk.....klvvGk...",
                        "klvvk...klvvGk....",
                        ".kvvvk.klvvGk.....",
                        "..kvvvklvvGk......",
                        "...kvvvvvGk.......",
                        "....kvvvGk........",
                        ".....kvGk.........",
                        "......kk..........",
                        "..................",
                        "..................",
                    },
                    glyphPalette());
}

// A red disc with a white bar. Greyed, the bar becomes a hole in the grey disc, edged with white
// along its top and left sides, where the shifted white copy of the disc shows through.
QImage noEntryGlyph()
{
    return pixelMap({
                        ".....kkkkkk.....",
                        "...kkrrrrrrkk...",
                        "..krrrrrrrrrrk..",
                        ".krrrrrrrrrrrrk.",
                        ".krrrrrrrrrrrrk.",
                        "krrrrrrrrrrrrrrk",
                        "krrwwwwwwwwwwrrk",
                        "krrwwwwwwwwwwrrk",
                        "krrwwwwwwwwwwrrk",
                        "krrwwwwwwwwwwrrk",
                        "krrrrrrrrrrrrrrk",
                        ".krrrrrrrrrrrrk.",
                        ".krrrrrrrrrrrrk.",
                        "..krrrrrrrrrrk..",
                        "...kkrrrrrrkk...",
                        ".....kkkkkk.....",
                    },
                    glyphPalette());
}

// ---------------------------------------------------------------------------------------------
// Helpers for the larger pictures.

// Keeps the 256 most frequent colours of an antialiased drawing and moves every other pixel to
// the nearest of them, so that the 8-bit bitmap gets an exact palette rather than a colour cube.
void reduceTo256(QImage &img)
{
    // Pixels are read as whole QRgb words here and below, so the image must be in a 32-bit format
    // such as the RGB32 one stretchedScene creates. The alpha byte is forced to opaque in both
    // passes, so that it can't split one colour into two keys.
    QHash<QRgb, int> count;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            ++count[line[x] | 0xff000000u];
    }
    // With 256 colours or fewer nothing needs to move and the pixels stay exactly as drawn. Past
    // this point there are at least 257 entries, so the resize below can only shrink the list.
    if (count.size() <= 256)
        return;
    std::vector<std::pair<int, QRgb>> byFrequency;
    byFrequency.reserve(count.size());
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        byFrequency.emplace_back(it.value(), it.key());
    // Most frequent first, ties settled by the colour value. The tie rule matters because QHash
    // iterates in an order that can change from run to run; without it the colours kept at the
    // cut, and so the generated file, could differ between runs.
    std::sort(byFrequency.begin(), byFrequency.end(),
              [](const auto &a, const auto &b) { return a.first != b.first ? a.first > b.first : a.second < b.second; });
    byFrequency.resize(256);
    // Remembers the answer for each distinct colour, so the search through 256 candidates runs
    // once per colour and not once per pixel. A colour that was kept finds itself at distance 0.
    QHash<QRgb, QRgb> nearest;
    for (int y = 0; y < img.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = line[x] | 0xff000000u;
            auto found = nearest.find(c);
            if (found == nearest.end()) {
                QRgb best = byFrequency.front().second;
                // A negative distance means that no candidate has been measured yet. The
                // comparison below is strict, so between two equally near colours the more
                // frequent one, met first, wins.
                long bestDistance = -1;
                for (const auto &entry : byFrequency) {
                    const QRgb q = entry.second;
                    const long dr = qRed(c) - qRed(q), dg = qGreen(c) - qGreen(q), db = qBlue(c) - qBlue(q);
                    // Squared distance weighted for how strongly the eye reacts to each channel: a
                    // difference of 10 costs 400 in green, 300 in red and 200 in blue. The largest
                    // possible value, 9 x 255 x 255 = 585225, fits easily in a long.
                    const long d = dr * dr * 3 + dg * dg * 4 + db * db * 2;
                    if (bestDistance < 0 || d < bestDistance) {
                        bestDistance = d;
                        best = q;
                    }
                }
                found = nearest.insert(c, best);
            }
            line[x] = found.value();
        }
    }
}

// Draws `scene` into an offscreen image in a logical box of the size the picture is shown at
// (the program stretches it), reduces it to 256 colours and puts it on the painter.
template <typename Scene>
void stretchedScene(QPainter &p, int w, int h, qreal shownW, qreal shownH, Scene scene)
{
    // A 32-bit format is what reduceTo256 needs, and the white fill replaces the undefined pixels
    // of a new image wherever the scene paints nothing.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        // The inner block ends this painter before the image is read, altered and drawn; a QImage
        // shouldn't be modified directly while a painter is still active on it.
        QPainter q(&img);
        q.setRenderHint(QPainter::Antialiasing);
        q.setRenderHint(QPainter::TextAntialiasing);
        // The two axes scale separately. For a 180 x 269 image shown at 185 x 153 the factors are
        // about 0.97 and 1.76, so a circle in the scene is stored as a tall ellipse and turns
        // round again when the picture is stretched to its display box.
        q.scale(w / shownW, h / shownH);
        scene(q);
    }
    reduceTo256(img);
    p.save();
    // The image already has its final pixel size. Any transform left on p would resample it and
    // could blend new colours into a picture just brought down to 256.
    p.resetTransform();
    p.drawImage(0, 0, img);
    p.restore();
}

// A deterministic scatter of stars.
void stars(QPainter &p, const QRectF &area, int n, unsigned seed, qreal maxRadius = 1.2)
{
    // A linear congruential generator with its own local state: the same seed gives the same sky
    // on every run, which rand() wouldn't promise across platforms. Unsigned overflow wraps by
    // definition, so the multiplication is well defined.
    unsigned s = seed;
    auto next = [&s]() {
        s = s * 1103515245u + 12345u;
        // Takes 15 of the upper bits, because the low bits of such a generator repeat with short
        // periods. The result runs from 0 to 1, both included.
        return ((s >> 16) & 0x7fff) / 32767.0;
    };
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < n; ++i) {
        // Each star draws four numbers in a fixed order: x, y, radius, tint. Adding, removing or
        // reordering a draw changes the whole scatter for every seed.
        const qreal x = area.left() + next() * area.width();
        const qreal y = area.top() + next() * area.height();
        // maxRadius is the span added to a base of 0.4, so the default of 1.2 gives radii from 0.4
        // to 1.6. Only centres are confined to the area; a star near its edge can spill over.
        const qreal r = 0.4 + next() * maxRadius;
        const qreal tint = next();
        // About seven stars in ten are white, the rest pale yellow.
        p.setBrush(tint < 0.7 ? QColor(255, 255, 255, 220) : QColor(255, 240, 170, 230));
        p.drawEllipse(QPointF(x, y), r, r);
    }
    p.restore();
}

// A shaded ball (nucleon, electron, planet).
void ball(QPainter &p, QPointF c, qreal r, const QColor &colour)
{
    // The gradient starts up and to the left of the centre, so all balls look lit from the same
    // side. The far rim is about 1.53 r from that point, beyond the gradient's 1.3 r, and the
    // default pad spread continues the darkest colour there.
    QRadialGradient g(c + QPointF(-r * 0.35, -r * 0.4), r * 1.3);
    g.setColorAt(0, colour.lighter(170));
    g.setColorAt(0.45, colour);
    g.setColorAt(1, colour.darker(160));
    p.save();
    p.setPen(QPen(colour.darker(200), 0.8));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.restore();
}

// The rounded frame shared by the default pictures.
void card(QPainter &p, const QRectF &r, const QBrush &fill, const QColor &border)
{
    p.save();
    // The 2-unit pen straddles the edge, so the border reaches 1 unit outside r; callers leave
    // room for it between r and the edge of the picture.
    p.setPen(QPen(border, 2));
    p.setBrush(fill);
    p.drawRoundedRect(r, 12, 12);
    p.restore();
}

// A single leaf: an almond shape centred on c, pointing along angle (degrees).
void leaf(QPainter &p, QPointF c, qreal angle, qreal length, qreal width, const QColor &colour)
{
    p.save();
    // Translating before rotating makes the leaf turn about its own centre. With y pointing down,
    // a positive angle turns it clockwise on screen.
    p.translate(c);
    p.rotate(angle);
    QPainterPath path;
    path.moveTo(-length / 2, 0);
    // A quadratic curve reaches only half the height of its control point, so each side bulges by
    // width / 2 and the leaf is width across at its middle: a width of 4 gives 4 units, not 8.
    path.quadTo(0, -width, length / 2, 0);
    path.quadTo(0, width, -length / 2, 0);
    p.setPen(QPen(colour.darker(150), 0.8));
    p.setBrush(colour);
    p.drawPath(path);
    p.setPen(QPen(colour.darker(130), 0.6));
    // The midrib stops one unit short of the tip, so its stroke doesn't blunt the point.
    p.drawLine(QPointF(-length / 2, 0), QPointF(length / 2 - 1, 0));
    p.restore();
}

} // namespace

// =============================================================================================
// Window art

namespace {

// The program icon at n x n pixels: a stylised atom whose body is the letter O, in a few flat
// colours, drawn in a square of 32 units whatever the size. Up to 48 pixels each pixel takes the
// colour at its centre and outlines are one pixel wide, so the small icons stay crisp; a larger
// one averages 4 x 4 samples a pixel and its outlines grow with it.
QImage atom(int n)
{
    const QColor black(0, 0, 0), yellow(255, 255, 0), orange(255, 160, 0), white(255, 255, 255);
    const QColor red(255, 0, 0), darkRed(128, 0, 0), blue(0, 0, 192), cyan(0, 255, 255);
    // The largest crisp size is 48; from 49 pixels up, each pixel averages 16 samples.
    const int samples = n > 48 ? 4 : 1;
    // Width of one output pixel in drawing units: 2 at 16 pixels, 1 at 32, 0.125 at 256.
    const qreal pixel = 32.0 / n;
    // The floor of 0.75 units makes outlines grow with large icons: at 64 pixels a line is 1.5
    // pixels wide and at 256 it is 6. Without it, large icons would keep hairline outlines.
    const qreal line = samples == 1 ? pixel : std::max(pixel, 0.75);
    const QPointF c(16, 16);
    auto inEllipse = [](QPointF q, QPointF o, qreal rx, qreal ry) {
        return std::hypot((q.x() - o.x()) / rx, (q.y() - o.y()) / ry) <= 1;
    };
    // A point of a shape is on its outline when a step of one line width leaves the shape.
    auto outline = [&](auto inside, QPointF q) {
        // Only the four axis directions are tested. The outline lies inside the shape, because
        // callers ask about points already known to be in it, so outlining never makes a shape
        // larger.
        for (const QPointF step : {QPointF(line, 0), QPointF(-line, 0), QPointF(0, line), QPointF(0, -line)})
            if (!inside(q + step))
                return true;
        return false;
    };
    // The hole, 4.2 wide by 7.2 high in half axes, is larger than the nucleus of radius 3, so a
    // gap stays between them.
    auto ring = [&](QPointF q) { return inEllipse(q, c, 10.5, 13.5) && !inEllipse(q, c, 4.2, 7.2); };
    auto nucleus = [&](QPointF q) { return inEllipse(q, c, 3, 3); };
    // The orbit, an ellipse tilted by -28 degrees; its front half passes over the ring.
    const qreal tilt = -28 * kPi / 180, orx = 15.2, ory = 5.6;
    // The parameter t goes round the untilted ellipse, then the result is rotated by the tilt. It
    // isn't the angle seen from the centre, except at the ends of the axes.
    auto orbitPoint = [&](qreal t) {
        const qreal u = orx * std::cos(t), v = ory * std::sin(t);
        return c + QPointF(u * std::cos(tilt) - v * std::sin(tilt), u * std::sin(tilt) + v * std::cos(tilt));
    };
    // Distance to the orbit, to first order; front when the nearest part is the front half.
    auto orbitDistance = [&](QPointF q, bool &front) {
        const QPointF d = q - c;
        // The inverse rotation brings the point into the orbit's own axes, u along the long one.
        // As y points down, v > 0 is the lower half, which is treated as the near side.
        const qreal u = d.x() * std::cos(tilt) + d.y() * std::sin(tilt);
        const qreal v = -d.x() * std::sin(tilt) + d.y() * std::cos(tilt);
        front = v > 0;
        // g is 1 on the orbit, less inside and more outside. Dividing |g - 1| by the length of its
        // gradient turns that into units: 1 unit beyond the end of the long axis, u = 16.2 gives g
        // = 1.066 and a distance of 1. The small floor avoids dividing zero by zero at the centre.
        const qreal g = std::max(std::hypot(u / orx, v / ory), 1e-6);
        return std::abs(g - 1) / std::hypot(u / (orx * orx * g), v / (ory * ory * g));
    };
    // Two electrons on the orbit; on the small icons their centres sit on pixel centres.
    std::vector<QPointF> electrons;
    // t = 0.5 puts one electron at the upper right, t = 3.9 the other at the left.
    for (const qreal t : {0.5, 3.9}) {
        QPointF e = orbitPoint(t);
        // Snapping to the middle of a pixel makes the single-sample disc symmetrical. At 32 pixels
        // a unit is one pixel, and the first electron moves from about (29.04, 12.11) to (29.5,
        // 12.5), still inside the square with its radius of 2.3.
        if (samples == 1)
            e = QPointF((std::floor(e.x() / pixel) + 0.5) * pixel, (std::floor(e.y() / pixel) + 0.5) * pixel);
        electrons.push_back(e);
    }
    // The first match decides the colour, so the order of the tests is the stacking order from
    // front to back: electrons, near half of the orbit, nucleus, ring, far half of the orbit. The
    // return type is spelled out because the branches mix QColor and Qt::GlobalColor.
    auto colourAt = [&](QPointF q) -> QColor {
        for (const QPointF &e : electrons) {
            auto disc = [&](QPointF r) { return inEllipse(r, e, 2.3, 2.3); };
            if (disc(q))
                return outline(disc, q) ? black : cyan;
        }
        bool front = false;
        // Half a line width on either side of the curve makes the orbit one full line wide.
        const bool onOrbit = orbitDistance(q, front) <= line / 2;
        if (onOrbit && front)
            return blue;
        if (nucleus(q)) {
            // Below 24 pixels the nucleus is too small for a rim.
            if (n >= 24 && outline(nucleus, q))
                return darkRed;
            return inEllipse(q, c - QPointF(0.5, 0.5), 0.75, 0.75) ? white : red;
        }
        if (ring(q)) {
            if (outline(ring, q))
                return black;
            // A highlight along the upper left of the ring.
            const QPointF d = q - c;
            const qreal angle = std::atan2(d.y(), d.x()) * 180 / kPi;
            // The angle is measured with y pointing down, so -158 to -120 degrees is the upper
            // left. The two ellipses limit the highlight to a strip one unit wide within the ring.
            if (angle > -158 && angle < -120 && inEllipse(q, c, 8.2, 11.0) && !inEllipse(q, c, 7.2, 10.0))
                return white;
            // (0.6, 0.8) has length 1, so the sum is the distance from the centre towards the
            // lower right; beyond 5 units the ring turns orange, as if in shade.
            return (d.x() * 0.6 + d.y() * 0.8) > 5 ? orange : yellow;
        }
        return onOrbit ? blue : Qt::transparent;
    };
    QImage icon(n, n, QImage::Format_ARGB32);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // Colours are summed weighted by alpha and divided by the total alpha at the end.
            // Otherwise transparent samples, which are black underneath, would darken the edges.
            // With 4 of 16 samples yellow and the rest transparent, the pixel is pure yellow with
            // alpha 0.25.
            qreal r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < samples; ++j) {
                for (int i = 0; i < samples; ++i) {
                    const QColor k =
                        colourAt(QPointF((x + (i + 0.5) / samples) * pixel, (y + (j + 0.5) / samples) * pixel));
                    r += k.redF() * k.alphaF();
                    g += k.greenF() * k.alphaF();
                    b += k.blueF() * k.alphaF();
                    a += k.alphaF();
                }
            }
            // A pixel whose samples are all transparent has a = 0 and must skip the division.
            icon.setPixelColor(
                x, y, a > 0 ? QColor::fromRgbF(r / a, g / a, b / a, a / (samples * samples)) : Qt::transparent);
        }
    }
    return icon;
}

// The icon at the sizes desktops ask for; the 32-pixel one is also the windows' own.
void drawIcon(QPainter &p)
{
    // The size comes from the canvas, so one function serves all the registered sizes. It relies
    // on the canvas being square, as each entry of the table below is.
    p.drawImage(0, 0, atom(p.device()->width()));
}

// The variable exists only to run this lambda during static initialisation, which registers the
// icons without a call from elsewhere; its value has no meaning. The order relative to static
// objects in other source files is not defined by the language.
const int enregIcones = [] {
    // To add a size, add a name and a number here; atom computes the drawing for it. The names are
    // string literals, so they stay valid after this local table is gone.
    const std::pair<const char *, int> sizes[] = {{"icone-16.png", 16},   {"icone-22.png", 22},  {"icone-24.png", 24},
                                                  {"icone.png", 32},      {"icone-48.png", 48},  {"icone-64.png", 64},
                                                  {"icone-128.png", 128}, {"icone-256.png", 256}};
    for (const auto &[file, n] : sizes)
        artgen::registerPicture("art", file, n, n, &drawIcon);
    return 0;
}();

} // namespace

// The block after the macro is the body that draws on p. The size given must match the glyph's
// character grid, since each character becomes one pixel and nothing here scales.
NAMED_PICTURE(art_ampoule, "art", "ampoule.png", 16, 16)
{
    p.drawImage(0, 0, bulbGlyph());
}

// The greyed twin is computed from the same glyph, so a change to the pixel map reaches both
// states and they stay aligned when swapped on a button.
NAMED_PICTURE(art_ampoule_grise, "art", "ampoule-grise.png", 16, 16)
{
    drawGreyed(p, bulbGlyph());
}

NAMED_PICTURE(art_livre, "art", "livre.png", 16, 16)
{
    p.drawImage(0, 0, bookGlyph());
}

NAMED_PICTURE(art_livre_gris, "art", "livre-gris.png", 16, 16)
{
    drawGreyed(p, bookGlyph());
}

NAMED_PICTURE(art_porte, "art", "porte.png", 16, 16)
{
    p.drawImage(0, 0, doorGlyph());
}

NAMED_PICTURE(art_porte_grise, "art", "porte-grise.png", 16, 16)
{
    drawGreyed(p, doorGlyph());
}

NAMED_PICTURE(art_corrige, "art", "corrige.png", 16, 16)
{
    p.drawImage(0, 0, corrigeGlyph());
}

NAMED_PICTURE(art_corrige_gris, "art", "corrige-gris.png", 16, 16)
{
    drawGreyed(p, corrigeGlyph());
}

// Registered at 18 x 18 to match checkGlyph; at 16 x 16 its last two rows and columns would be cut
// off.
NAMED_PICTURE(art_coche, "art", "coche.png", 18, 18)
{
    p.drawImage(0, 0, checkGlyph());
}

NAMED_PICTURE(art_coche_grise, "art", "coche-grise.png", 18, 18)
{
    drawGreyed(p, checkGlyph());
}

NAMED_PICTURE(art_sens_interdit, "art", "sens-interdit.png", 16, 16)
{
    p.drawImage(0, 0, noEntryGlyph());
}

NAMED_PICTURE(art_sens_interdit_gris, "art", "sens-interdit-gris.png", 16, 16)
{
    drawGreyed(p, noEntryGlyph());
}

// Welcome picture: a prism splitting white light above a pupil's desk with a flask and a
// notebook of formulas. Drawn in the 185 x 153 box it is shown in.
NAMED_PICTURE_8BIT(art_accueil, "art", "accueil.bmp", 180, 269)
{
    // The first two numbers must repeat the size given to the macro, because the finished image is
    // copied pixel for pixel. Everything in the lambda uses the 185 x 153 box and is painted from
    // back to front.
    stretchedScene(p, 180, 269, 185, 153, [](QPainter &q) {
        // Night-blue wall.
        q.fillRect(QRectF(0, 0, 185, 100), QColor(24, 32, 80));
        stars(q, QRectF(0, 0, 185, 40), 18, 7u, 0.8);
        // Beam of white light from the left.
        const QPointF hit(70, 58);
        q.setPen(QPen(QColor(255, 255, 240), 3));
        // At this height the left face of the prism is at x = 68.1, so the beam ends just inside
        // the glass, and the face drawn later covers the join.
        q.drawLine(QPointF(0, 70), hit);
        // Spectrum fanning out of the prism.
        const QColor rainbow[] = {QColor(220, 0, 0),   QColor(255, 128, 0), QColor(255, 230, 0),
                                  QColor(0, 190, 60),  QColor(0, 150, 255), QColor(60, 60, 220),
                                  QColor(140, 40, 200)};
        const QPointF exit(96, 56);
        // Band i spans y = 38 + 8.5 i to 46.5 + 8.5 i at the right edge, so neighbours share an
        // edge and the last stops at 97.5, just above the desk at 100. Red is on top because a
        // prism standing on its base bends it least; at the glass each band is half a unit high.
        for (int i = 0; i < 7; ++i) {
            QPolygonF band;
            band << exit + QPointF(0, -1.5 + i * 0.5) << QPointF(185, 38 + i * 8.5)
                 << QPointF(185, 38 + (i + 1) * 8.5) << exit + QPointF(0, -1 + i * 0.5);
            q.setPen(Qt::NoPen);
            q.setBrush(rainbow[i]);
            q.drawPolygon(band);
        }
        // Inside the glass.
        q.setPen(QPen(QColor(255, 255, 240), 2));
        q.drawLine(hit, exit);
        // The prism.
        QPolygonF prism;
        // Painted over the rays with a translucent fill, so the light inside stays visible through
        // the glass.
        prism << QPointF(82, 22) << QPointF(58, 84) << QPointF(106, 84);
        q.setPen(QPen(QColor(200, 230, 255), 1.5));
        q.setBrush(QColor(150, 200, 240, 110));
        q.drawPolygon(prism);
        q.setPen(QPen(QColor(255, 255, 255, 200), 1));
        q.drawLine(QPointF(80, 28), QPointF(62, 78));

        // Desk.
        q.fillRect(QRectF(0, 100, 185, 53), QColor(150, 90, 40));
        q.fillRect(QRectF(0, 100, 185, 4), QColor(190, 125, 60));
        q.setPen(QPen(QColor(120, 70, 30), 1));
        for (int y = 112; y < 153; y += 9)
            q.drawLine(QPointF(0, y), QPointF(185, y + 2));

        // Notebook with formulas.
        q.save();
        // From here to the restore, coordinates are relative to the notebook's top left corner,
        // and the rules, margin and text tilt with the page.
        q.translate(100, 116);
        q.rotate(-6);
        q.setPen(QPen(QColor(60, 60, 60), 1));
        q.setBrush(QColor(250, 250, 240));
        q.drawRect(QRectF(0, 0, 74, 34));
        q.setPen(QPen(QColor(150, 180, 230), 0.8));
        for (int y = 7; y < 34; y += 7)
            q.drawLine(QPointF(2, y), QPointF(72, y));
        q.setPen(QPen(QColor(200, 60, 60), 0.8));
        q.drawLine(QPointF(9, 0), QPointF(9, 34));
        q.setPen(QColor(20, 30, 120));
        q.setFont(artgen::pictureFont(8, false, true));
        q.drawText(QPointF(12, 11), QStringLiteral("E = h·ν"));
        q.drawText(QPointF(12, 20), QStringLiteral("λ = c / ν"));
        q.drawText(QPointF(12, 29), QStringLiteral("pH = − log [H₃O⁺]"));
        q.restore();

        // Pencil.
        q.save();
        // The local origin is where the wood meets the tip: the body runs back to x = -22 and the
        // tip forward to x = 6.
        q.translate(150, 146);
        q.rotate(-20);
        q.setPen(QPen(QColor(80, 50, 0), 0.8));
        q.setBrush(QColor(250, 200, 40));
        q.drawRect(QRectF(-22, -2, 22, 4));
        q.setBrush(QColor(240, 210, 170));
        QPolygonF tip;
        tip << QPointF(0, -2) << QPointF(6, 0) << QPointF(0, 2);
        q.drawPolygon(tip);
        q.restore();

        // Erlenmeyer flask with a green solution.
        QPainterPath flask;
        // The outline is symmetrical about x = 42: every x on one side is 84 minus its partner, as
        // with 14 and 70. Closing the path draws the straight top of the neck.
        flask.moveTo(34, 84);
        flask.lineTo(34, 100);
        flask.lineTo(14, 136);
        flask.quadTo(12, 141, 18, 141);
        flask.lineTo(66, 141);
        flask.quadTo(72, 141, 70, 136);
        flask.lineTo(50, 100);
        flask.lineTo(50, 84);
        flask.closeSubpath();
        q.setPen(Qt::NoPen);
        q.setBrush(QColor(220, 240, 255, 170));
        q.drawPath(flask);
        q.save();
        // Clipping to the flask lets plain rectangles, much larger than it, take the shape of the
        // glass. The restore has to come before the outline is stroked, or the clip would cut off
        // the outer half of the line.
        q.setClipPath(flask);
        q.fillRect(QRectF(0, 118, 100, 30), QColor(60, 200, 110));
        q.fillRect(QRectF(0, 118, 100, 2), QColor(140, 240, 170));
        q.restore();
        q.setPen(QPen(QColor(40, 70, 110), 1.5));
        q.setBrush(Qt::NoBrush);
        q.drawPath(flask);
        q.drawLine(QPointF(31, 84), QPointF(53, 84));
        q.setPen(QPen(QColor(255, 255, 255, 220), 1.5));
        q.drawLine(QPointF(37, 88), QPointF(37, 100));
        q.drawLine(QPointF(34, 106), QPointF(22, 128));
        q.setPen(QPen(QColor(210, 255, 220), 1));
        q.setBrush(Qt::NoBrush);
        q.drawEllipse(QPointF(40, 130), 2, 2);
        q.drawEllipse(QPointF(48, 124), 1.5, 1.5);
        q.drawEllipse(QPointF(33, 134), 1.5, 1.5);
    });
}

// Goodbye picture: the sun setting behind an observatory, with a farewell. Drawn in the
// 113 x 113 box it is shown in.
NAMED_PICTURE_8BIT(art_aurevoir, "art", "aurevoir.bmp", 240, 180)
{
    // The box is square but the image is 240 x 180, so x is scaled by about 2.12 and y by 1.59;
    // the sun is stored as a wide ellipse and becomes round at display size.
    stretchedScene(p, 240, 180, 113, 113, [](QPainter &q) {
        // Sky in flat bands, from evening blue to orange.
        const QColor bands[] = {QColor(40, 40, 110),  QColor(80, 50, 130),  QColor(140, 60, 140),
                                QColor(200, 80, 120), QColor(240, 120, 90), QColor(255, 170, 80),
                                QColor(255, 210, 110)};
        // Bands are 11.5 units apart but 12 high. The half-unit overlap hides the faint seams that
        // antialiasing would leave between edges that merely touch.
        for (int i = 0; i < 7; ++i)
            q.fillRect(QRectF(0, i * 11.5, 113, 12), bands[i]);
        stars(q, QRectF(0, 0, 113, 18), 10, 21u, 0.5);
        // The sun, cut by thin horizontal stripes as it sinks.
        q.save();
        QPainterPath sky;
        sky.addRect(QRectF(0, 0, 113, 82));
        // Clips at the horizon, y = 82: the sun is centred at 78 with radius 24 and would
        // otherwise reach down to 102, over the sea.
        q.setClipPath(sky);
        q.setPen(Qt::NoPen);
        q.setBrush(QColor(255, 240, 150));
        q.drawEllipse(QPointF(70, 78), 24, 24);
        q.setBrush(QColor(255, 90, 60));
        // The stripes thicken from 0.6 to 2.4 units on the way down, which makes the sun seem to
        // dissolve towards the horizon.
        for (int i = 0; i < 5; ++i)
            q.drawRect(QRectF(40, 66 + i * 3.5, 60, 0.6 + i * 0.45));
        q.restore();
        // Sea with reflections.
        q.fillRect(QRectF(0, 82, 113, 31), QColor(50, 40, 100));
        q.setPen(QPen(QColor(255, 200, 110), 1.2));
        for (int i = 0; i < 5; ++i) {
            // The glints shorten from 36 to 12 units with distance below the horizon and stay
            // centred under the sun at x = 70.
            const qreal half = 18 - i * 3;
            q.drawLine(QPointF(70 - half, 85 + i * 4), QPointF(70 + half, 85 + i * 4));
        }
        // Hill with the observatory.
        QPainterPath hill;
        hill.moveTo(0, 113);
        hill.lineTo(0, 70);
        hill.cubicTo(20, 62, 38, 66, 56, 90);
        hill.lineTo(56, 113);
        hill.closeSubpath();
        q.setPen(Qt::NoPen);
        q.setBrush(QColor(30, 20, 50));
        q.drawPath(hill);
        q.setBrush(QColor(30, 20, 50));
        q.drawRect(QRectF(12, 54, 20, 14));
        // QPainter counts pie and arc angles in sixteenths of a degree, anticlockwise from three
        // o'clock, so this is the upper half of a circle. Its flat side lies at y = 54, exactly on
        // top of the wall drawn just before.
        q.drawPie(QRectF(10, 42, 24, 24), 0, 180 * 16);
        q.setBrush(QColor(255, 210, 110));
        q.drawRect(QRectF(20, 44, 3, 10));
        q.drawRect(QRectF(15, 58, 4, 4));
        q.drawRect(QRectF(25, 58, 4, 4));
        // Telescope poking out of the dome.
        q.setPen(QPen(QColor(30, 20, 50), 3, Qt::SolidLine, Qt::FlatCap));
        q.drawLine(QPointF(24, 48), QPointF(34, 38));
        // Birds.
        q.setPen(QPen(QColor(40, 30, 70), 0.9));
        q.setBrush(Qt::NoBrush);
        for (const QPointF b : {QPointF(52, 30), QPointF(60, 25), QPointF(66, 33)}) {
            QPainterPath bird;
            // Each wing is one curve, and both meet at b, the lowest point between them.
            bird.moveTo(b + QPointF(-3, 0));
            bird.quadTo(b + QPointF(-1.5, -1.8), b);
            bird.quadTo(b + QPointF(1.5, -1.8), b + QPointF(3, 0));
            q.drawPath(bird);
        }
        // Farewell.
        q.setFont(artgen::pictureFont(13, true, true));
        q.setPen(QColor(60, 20, 60));
        // The same words twice: a dark copy one unit right and down, then the light one on top, so
        // the text stays legible over the changing colours of the sky.
        q.drawText(QRectF(1, 4, 113, 20), Qt::AlignCenter, QStringLiteral("À bientôt !"));
        q.setPen(QColor(255, 240, 180));
        q.drawText(QRectF(0, 3, 113, 20), Qt::AlignCenter, QStringLiteral("À bientôt !"));
    });
}

// =============================================================================================
// Default pictures for questions without a diagram

// An atom: nucleus of protons and neutrons, three electron orbits.
NAMED_PICTURE(defaut0, "share/orvane/images", "defaut0.bmp", 200, 220)
{
    QRadialGradient bg(QPointF(100, 110), 120);
    bg.setColorAt(0, QColor(250, 252, 255));
    bg.setColorAt(1, QColor(205, 225, 250));
    card(p, QRectF(3, 3, 194, 214), bg, QColor(110, 150, 210));

    const QPointF c(100, 112);
    const qreal rx = 84, ry = 30;
    const qreal tilts[] = {0, 60, 120};
    // Entry i of the phases places the electron on the orbit with tilt i, so the two arrays must
    // keep the same length and order.
    const qreal phases[] = {0.4, 2.6, 4.4};
    // Orbits.
    for (qreal tilt : tilts) {
        // The painter is rotated for each orbit and restored afterwards, so the tilts don't add
        // up.
        p.save();
        p.translate(c);
        p.rotate(tilt);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(40, 80, 170, 200), 2));
        p.drawEllipse(QPointF(0, 0), rx, ry);
        p.restore();
    }
    // Nucleus: a packed cluster.
    struct Nucleon {
        qreal x, y;
        bool proton;
    };
    // Offsets from the centre c, listed in painting order: later balls overlap earlier ones, which
    // makes the cluster look packed. There are five protons and four neutrons.
    const Nucleon nucleus[] = {
        {-7, -9, true}, {6, -10, false}, {-12, 2, false}, {0, -1, true},   {12, 1, true},
        {-5, 10, true}, {8, 11, false},  {-1, -15, true}, {3, 5, false},
    };
    for (const Nucleon &n : nucleus)
        ball(p, c + QPointF(n.x, n.y), 8, n.proton ? QColor(220, 50, 50) : QColor(120, 130, 160));
    // Electrons.
    for (int i = 0; i < 3; ++i) {
        const qreal t = phases[i];
        const qreal a = tilts[i] * kPi / 180;
        // The position is rotated by hand instead of turning the painter, which would also tilt
        // the ball's highlight and its minus sign. For i = 0 the tilt is 0 and t = 0.4 gives an
        // offset of about (77.4, 11.7).
        const QPointF local(rx * std::cos(t), ry * std::sin(t));
        const QPointF e(local.x() * std::cos(a) - local.y() * std::sin(a),
                        local.x() * std::sin(a) + local.y() * std::cos(a));
        ball(p, c + e, 6, QColor(40, 120, 230));
        p.setPen(Qt::white);
        p.setFont(artgen::pictureFont(8, true));
        artgen::centredText(p, c + e + QPointF(0, 0.5), QStringLiteral("−"));
    }
}

// Laboratory glassware on a bench: test tube, Erlenmeyer flask, graduated beaker.
NAMED_PICTURE(defaut1, "share/orvane/images", "defaut1.bmp", 200, 220)
{
    QLinearGradient wall(0, 0, 0, 220);
    wall.setColorAt(0, QColor(240, 250, 240));
    wall.setColorAt(1, QColor(210, 235, 215));
    card(p, QRectF(3, 3, 194, 214), wall, QColor(100, 160, 110));

    // Tiles on the wall.
    p.save();
    // The clip keeps the grid off the card's border and stops it at y = 175, just above the bench
    // top at 176.
    p.setClipRect(QRectF(5, 5, 190, 170));
    p.setPen(QPen(QColor(190, 220, 195), 1));
    for (int y = 25; y < 180; y += 25)
        p.drawLine(QPointF(5, y), QPointF(195, y));
    // Odd rows start 20 units further right, half a tile, so the vertical joints alternate like
    // brickwork. The row height of 25 matches the horizontal lines above.
    for (int row = 0; row < 8; ++row)
        for (int x = (row % 2) * 20 + 5; x < 195; x += 40)
            p.drawLine(QPointF(x, row * 25), QPointF(x, row * 25 + 25));
    p.restore();

    // Bench.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 120, 140));
    p.drawRect(QRectF(4, 178, 192, 10));
    p.setBrush(QColor(160, 160, 180));
    p.drawRect(QRectF(4, 176, 192, 3));
    p.setBrush(QColor(90, 90, 110));
    // The rounded corners are wanted only at the bottom, where they follow the card; the plain
    // rectangle drawn next squares off the upper ones.
    p.drawRoundedRect(QRectF(4, 188, 192, 26), 10, 10);
    p.drawRect(QRectF(4, 188, 192, 10));

    const QColor glassLine(40, 70, 110);
    const QColor glassFill(220, 238, 255, 150);
    // This leaves its white pen on the painter, so whatever is drawn after it has to set its own.
    auto shine = [&p](QPointF a, QPointF b) {
        p.setPen(QPen(QColor(255, 255, 255, 230), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a, b);
    };

    // Test tube in a small wooden stand.
    {
        QPainterPath tube;
        tube.moveTo(20, 82);
        tube.lineTo(20, 158);
        // The arc starts at 180 degrees, exactly where the left side ended at (20, 158), and
        // sweeps through the bottom to (34, 158), forming a half-round base without a joint.
        tube.arcTo(QRectF(20, 151, 14, 14), 180, 180);
        tube.lineTo(34, 82);
        tube.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(glassFill);
        p.drawPath(tube);
        p.save();
        p.setClipPath(tube);
        p.fillRect(QRectF(0, 128, 60, 50), QColor(230, 60, 80));
        p.fillRect(QRectF(0, 128, 60, 2), QColor(255, 140, 150));
        p.restore();
        p.setPen(QPen(glassLine, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tube);
        p.drawLine(QPointF(18, 82), QPointF(36, 82));
        shine(QPointF(24, 88), QPointF(24, 150));
        // Stand.
        p.setPen(QPen(QColor(110, 60, 20), 1));
        // Drawn after the tube, so the crossbar at y = 140 passes in front of the glass and seems
        // to hold it.
        p.setBrush(QColor(190, 130, 70));
        p.drawRect(QRectF(12, 140, 30, 6));
        p.drawRect(QRectF(12, 170, 30, 6));
        p.drawRect(QRectF(12, 140, 4, 36));
        p.drawRect(QRectF(38, 140, 4, 36));
    }

    // Erlenmeyer flask with a green solution, bubbling.
    {
        QPainterPath flask;
        flask.moveTo(76, 58);
        flask.lineTo(76, 100);
        flask.lineTo(50, 165);
        flask.quadTo(47, 175, 58, 175);
        flask.lineTo(120, 175);
        flask.quadTo(131, 175, 128, 165);
        flask.lineTo(102, 100);
        flask.lineTo(102, 58);
        flask.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(glassFill);
        p.drawPath(flask);
        p.save();
        // Within this clip go the liquid, its lighter surface line and the bubbles; the glass
        // outline follows after the restore so that it keeps its full width.
        p.setClipPath(flask);
        p.fillRect(QRectF(40, 130, 100, 50), QColor(60, 190, 100));
        p.fillRect(QRectF(40, 130, 100, 3), QColor(150, 235, 170));
        p.setPen(QPen(QColor(200, 255, 215), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(80, 160), 3, 3);
        p.drawEllipse(QPointF(95, 150), 2.5, 2.5);
        p.drawEllipse(QPointF(70, 145), 2, 2);
        p.drawEllipse(QPointF(105, 165), 2, 2);
        p.restore();
        p.setPen(QPen(glassLine, 1.8));
        p.setBrush(Qt::NoBrush);
        p.drawPath(flask);
        p.drawRoundedRect(QRectF(72, 54, 34, 6), 2, 2);
        shine(QPointF(81, 64), QPointF(81, 98));
        shine(QPointF(76, 110), QPointF(60, 152));
        // Vapour rising out of the neck.
        p.setPen(QPen(QColor(150, 190, 170), 1.2));
        p.drawEllipse(QPointF(88, 44), 4, 4);
        p.drawEllipse(QPointF(96, 32), 3, 3);
        p.drawEllipse(QPointF(86, 22), 2.5, 2.5);
        p.drawEllipse(QPointF(94, 13), 1.8, 1.8);
    }

    // Beaker with a blue solution and graduations.
    {
        QPainterPath beaker;
        // The path begins 4 units outside the left wall, which forms the pouring lip; the right
        // side has none.
        beaker.moveTo(136, 96);
        beaker.lineTo(140, 100);
        beaker.lineTo(140, 170);
        beaker.quadTo(140, 175, 145, 175);
        beaker.lineTo(181, 175);
        beaker.quadTo(186, 175, 186, 170);
        beaker.lineTo(186, 98);
        beaker.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(glassFill);
        p.drawPath(beaker);
        p.save();
        p.setClipPath(beaker);
        p.fillRect(QRectF(130, 128, 60, 50), QColor(70, 130, 230));
        p.fillRect(QRectF(130, 128, 60, 2), QColor(160, 200, 255));
        p.restore();
        p.setPen(QPen(glassLine, 1.8));
        p.setBrush(Qt::NoBrush);
        p.drawPath(beaker);
        p.setPen(QPen(glassLine, 1));
        // Six marks 10 units apart, from y = 112 to 162, alternately 4 and 6 units long. They come
        // after the liquid, which would otherwise hide the lower ones.
        for (int i = 0; i < 6; ++i) {
            const qreal y = 112 + i * 10;
            p.drawLine(QPointF(174, y), QPointF(i % 2 ? 180 : 178, y));
        }
        shine(QPointF(146, 106), QPointF(146, 166));
    }
}

// An oscilloscope showing two sinusoidal signals, with a probe lead.
NAMED_PICTURE(defaut2, "share/orvane/images", "defaut2.bmp", 200, 220)
{
    QLinearGradient bg(0, 0, 0, 220);
    bg.setColorAt(0, QColor(248, 244, 255));
    bg.setColorAt(1, QColor(225, 220, 240));
    card(p, QRectF(3, 3, 194, 214), bg, QColor(140, 120, 190));

    // Probe lead behind the instrument.
    p.setPen(QPen(QColor(40, 40, 40), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath lead;
    // The lead begins at y = 160, inside the body that ends at 166. Since the body is painted
    // later, the lead seems to come out from behind it.
    lead.moveTo(148, 160);
    lead.cubicTo(150, 205, 90, 185, 60, 200);
    lead.cubicTo(40, 210, 30, 195, 22, 198);
    p.drawPath(lead);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(210, 40, 40));
    p.drawRoundedRect(QRectF(12, 193, 12, 9), 3, 3);
    p.setPen(QPen(QColor(150, 150, 150), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12, 197.5), QPointF(6, 197.5));

    // Body, bevelled like a button.
    const QRectF body(14, 36, 172, 130);
    p.setPen(QPen(QColor(60, 60, 70), 1.5));
    p.setBrush(QColor(196, 196, 204));
    p.drawRoundedRect(body, 6, 6);
    // White along the top and left and grey along the bottom and right suggest light from the
    // upper left, in line with the shading of ball.
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(QPointF(20, 39), QPointF(180, 39));
    p.drawLine(QPointF(17, 42), QPointF(17, 160));
    p.setPen(QPen(QColor(130, 130, 140), 2));
    p.drawLine(QPointF(20, 163), QPointF(180, 163));
    p.drawLine(QPointF(183, 42), QPointF(183, 160));
    // Feet.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 70, 80));
    p.drawRoundedRect(QRectF(26, 165, 22, 7), 2, 2);
    p.drawRoundedRect(QRectF(152, 165, 22, 7), 2, 2);
    // Handle on top.
    p.setPen(QPen(QColor(80, 80, 90), 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Angles are again in sixteenths of a degree: 30 to 150 degrees, the upper part of the
    // ellipse.
    p.drawArc(QRectF(60, 20, 80, 36), 30 * 16, 120 * 16);

    // Screen.
    const QRectF screen(24, 50, 104, 84);
    p.setPen(QPen(QColor(30, 30, 30), 2));
    p.setBrush(QColor(10, 45, 20));
    p.drawRoundedRect(screen.adjusted(-3, -3, 3, 3), 4, 4);
    p.setPen(QPen(QColor(40, 95, 50), 0.8));
    // Both loops leave out the borders, giving 10 columns of 10.4 units and 8 rows of 10.5. The
    // middle lines are then drawn over in a brighter green as the axes.
    for (int i = 1; i < 10; ++i) {
        const qreal x = screen.left() + i * screen.width() / 10;
        p.drawLine(QPointF(x, screen.top()), QPointF(x, screen.bottom()));
    }
    for (int j = 1; j < 8; ++j) {
        const qreal y = screen.top() + j * screen.height() / 8;
        p.drawLine(QPointF(screen.left(), y), QPointF(screen.right(), y));
    }
    p.setPen(QPen(QColor(70, 140, 80), 1));
    p.drawLine(QPointF(screen.center().x(), screen.top()), QPointF(screen.center().x(), screen.bottom()));
    p.drawLine(QPointF(screen.left(), screen.center().y()), QPointF(screen.right(), screen.center().y()));
    auto trace = [&](qreal amplitude, qreal phase, qreal periods, const QColor &colour) {
        QPainterPath path;
        const int n = 120;
        for (int i = 0; i <= n; ++i) {
            // The 121 points span the screen less a margin of 2 on each side, so the wide glow
            // stroke stays within it.
            const qreal x = screen.left() + 2 + i * (screen.width() - 4) / n;
            // The sine is subtracted because y grows downwards. The amplitude must stay below 42,
            // half the screen's height, because nothing clips the curve; the larger one used is
            // 30.
            const qreal y = screen.center().y() - amplitude * std::sin(2 * kPi * periods * i / n + phase);
            if (i == 0)
                path.moveTo(x, y);
            else
                path.lineTo(x, y);
        }
        QColor glow = colour;
        // The same path is stroked twice, wide and translucent and then thin and bright, which
        // looks like phosphor glow. The thin stroke must come second.
        glow.setAlpha(70);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(glow, 4));
        p.drawPath(path);
        p.setPen(QPen(colour.lighter(130), 1.6));
        p.drawPath(path);
    };
    trace(30, 0, 2, QColor(90, 255, 110));
    // Same period as the first signal but a quarter of a cycle behind it: this curve starts at its
    // lowest point while the other starts at zero.
    trace(16, -kPi / 2, 2, QColor(255, 220, 60));

    // Controls.
    auto knob = [&p](QPointF c, qreal r, qreal angle) {
        ball(p, c, r, QColor(70, 70, 80));
        p.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap));
        // The angle is in radians, anticlockwise from the right, hence the minus on the sine. The
        // mark ends at 0.8 r, inside the rim.
        p.drawLine(c, c + QPointF(std::cos(angle) * r * 0.8, -std::sin(angle) * r * 0.8));
    };
    knob(QPointF(146, 62), 8, 2.2);
    knob(QPointF(170, 62), 8, 0.6);
    knob(QPointF(146, 94), 7, 1.2);
    knob(QPointF(170, 94), 7, 2.6);
    p.setPen(QColor(40, 40, 60));
    p.setFont(artgen::pictureFont(8, true));
    artgen::centredText(p, QPointF(146, 77), QStringLiteral("CH1"));
    artgen::centredText(p, QPointF(170, 77), QStringLiteral("CH2"));
    artgen::centredText(p, QPointF(158, 108), QStringLiteral("V/div   s/div"));
    // Connectors.
    for (qreal x : {146.0, 170.0}) {
        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.setBrush(QColor(220, 200, 120));
        p.drawEllipse(QPointF(x, 146), 6, 6);
        p.setBrush(QColor(40, 40, 40));
        p.drawEllipse(QPointF(x, 146), 2.5, 2.5);
    }
    // Power light and switch.
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(255, 60, 40));
    p.drawEllipse(QPointF(146, 124), 3, 3);
    p.setBrush(QColor(230, 230, 235));
    p.drawRect(QRectF(160, 120, 18, 8));
    // Maker's plate under the screen.
    p.setPen(QColor(70, 70, 90));
    p.setFont(artgen::pictureFont(8, false, true));
    artgen::centredText(p, QPointF(76, 148), QStringLiteral("OSCILLOSCOPE"));
}

// Kepler's second law: a planet on its ellipse, the Sun at a focus, two equal swept areas.
NAMED_PICTURE(defaut3, "share/orvane/images", "defaut3.bmp", 200, 220)
{
    QLinearGradient sky(0, 0, 0, 220);
    sky.setColorAt(0, QColor(14, 20, 56));
    sky.setColorAt(1, QColor(38, 46, 100));
    card(p, QRectF(3, 3, 194, 214), sky, QColor(90, 100, 160));
    p.save();
    QPainterPath inside;
    inside.addRoundedRect(QRectF(5, 5, 190, 210), 11, 11);
    // The clip follows the card's rounded corners two units inside its edge, so stars don't land
    // on the border or outside it.
    p.setClipPath(inside);
    stars(p, QRectF(5, 5, 190, 210), 70, 1234u);
    p.restore();

    const QPointF centre(104, 112);
    const qreal a = 82, b = 62;
    // Distance from centre to focus: sqrt(82 x 82 - 62 x 62) is about 53.7, which puts the Sun at
    // x = 50.3. Deriving it keeps the Sun on a true focus if the axes change.
    const qreal c = std::sqrt(a * a - b * b);
    const QPointF sun(centre.x() - c, centre.y());
    // t is the eccentric anomaly, measured clockwise on screen from the right. The Sun is left of
    // the centre, so the planet is nearest to it at t = pi and farthest at t = 0.
    auto onOrbit = [&](qreal t) { return QPointF(centre.x() + a * std::cos(t), centre.y() + b * std::sin(t)); };

    // Swept areas, equal as Kepler's equation gives for these eccentric anomalies: wide near the
    // Sun, long and thin far away.
    auto sector = [&](qreal t1, qreal t2, const QColor &fill) {
        QPainterPath path;
        path.moveTo(sun);
        // Thirty short chords stand in for the arc; closing the path returns to the Sun and
        // completes the swept area.
        for (int i = 0; i <= 30; ++i)
            path.lineTo(onOrbit(t1 + (t2 - t1) * i / 30));
        path.closeSubpath();
        p.setPen(QPen(fill.lighter(150), 1));
        p.setBrush(fill);
        p.drawPath(path);
    };
    // The swept area is a b (E - e sin E), with E counted from the near end and e = 53.7 / 82 =
    // 0.654. Half of this sector gives 0.86 - 0.654 x 0.758 = 0.364. At the far end the sign
    // flips, and 0.22 + 0.654 x 0.218 = 0.363. Changing a, b or either angle breaks the equality.
    sector(kPi - 0.86, kPi + 0.86, QColor(90, 170, 255, 130));
    sector(-0.22, 0.22, QColor(255, 150, 90, 130));

    // The orbit.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 210, 255), 1.4, Qt::DashLine));
    p.drawEllipse(centre, a, b);

    // Direction of travel.
    p.setPen(QPen(QColor(200, 210, 255), 1.4));
    // From t = 1.25 to 1.45, the direction of increasing t, which is clockwise on screen.
    artgen::arrow(p, onOrbit(1.25), onOrbit(1.45), 7);

    // The Sun with its glow.
    QRadialGradient glow(sun, 20);
    glow.setColorAt(0, QColor(255, 240, 150, 255));
    glow.setColorAt(0.4, QColor(255, 200, 60, 160));
    // Fully transparent at the radius of the ellipse drawn below, so the glow fades into the sky
    // with no visible rim.
    glow.setColorAt(1, QColor(255, 150, 30, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(sun, 20, 20);
    QRadialGradient disc(sun + QPointF(-3, -3), 12);
    disc.setColorAt(0, QColor(255, 255, 210));
    disc.setColorAt(1, QColor(255, 180, 30));
    p.setBrush(disc);
    p.drawEllipse(sun, 10, 10);

    // The planet and its moon.
    const QPointF planet = onOrbit(-1.7);
    ball(p, planet, 8, QColor(40, 130, 210));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 190, 90));
    p.drawEllipse(planet + QPointF(-2, -1), 3, 2);
    p.drawEllipse(planet + QPointF(3, 3), 2, 1.5);
    p.setPen(QPen(QColor(180, 180, 200, 150), 0.8, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(planet, 15, 15);
    // Uses the same radius of 15 as the dotted circle, so the moon sits on its orbit.
    ball(p, planet + QPointF(std::cos(0.7) * 15, std::sin(0.7) * 15), 3, QColor(200, 200, 200));

    // A second planet far away, for scale.
    ball(p, QPointF(170, 34), 5, QColor(210, 150, 80));
    p.setPen(QPen(QColor(230, 200, 150), 1.2));
    p.setBrush(Qt::NoBrush);
    // The flat ellipse is drawn after the ball and left unfilled, so its whole ring shows across
    // the front.
    p.drawEllipse(QPointF(170, 34), 9, 2.5);
}

// =============================================================================================
// The closing picture of a test: a diploma with a laurel wreath around a plain centre, where
// the program writes the score in large red digits (x 48..169, y 120..192).

NAMED_PICTURE(result, "share/orvane/images", "result.bmp", 217, 241)
{
    const QColor gold(176, 128, 48);
    const QColor parchment(255, 248, 222);

    // Sheet with a double border and corner ornaments.
    p.setPen(QPen(gold.darker(130), 1.5));
    p.setBrush(parchment);
    // Coordinates here match the pixels of the 217 x 241 picture, whose vertical axis is x =
    // 108.5; the title, cup, wreath and ribbon are all centred on it.
    p.drawRect(QRectF(6, 6, 205, 229));
    p.setPen(QPen(gold, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(12, 12, 193, 217));
    p.setPen(QPen(gold, 1));
    p.drawRect(QRectF(16, 16, 185, 209));
    // These are the corners of the innermost border: 16 + 185 = 201 and 16 + 209 = 225. They must
    // move with that rectangle.
    for (const QPointF corner : {QPointF(16, 16), QPointF(201, 16), QPointF(16, 225), QPointF(201, 225)}) {
        p.setPen(QPen(gold.darker(120), 1));
        p.setBrush(QColor(230, 190, 90));
        QPolygonF diamond;
        diamond << corner + QPointF(0, -6) << corner + QPointF(6, 0) << corner + QPointF(0, 6)
                << corner + QPointF(-6, 0);
        p.drawPolygon(diamond);
    }

    // Title.
    p.setFont(artgen::pictureFont(20, true));
    p.setPen(QColor(110, 60, 10));
    artgen::centredText(p, QPointF(108.5, 36), QStringLiteral("Résultat"));
    p.setPen(QPen(gold, 1.2));
    p.drawLine(QPointF(50, 52), QPointF(167, 52));
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawEllipse(QPointF(108.5, 52), 2.5, 2.5);

    // A small cup above the score.
    {
        const QColor cupGold(240, 190, 50);
        QPainterPath cup;
        // The cup is symmetrical about x = 108.5; each x on one side is 217 minus its partner, as
        // with 94 and 123.
        cup.moveTo(94, 62);
        cup.lineTo(123, 62);
        cup.cubicTo(123, 80, 116, 88, 108.5, 88);
        cup.cubicTo(101, 88, 94, 80, 94, 62);
        p.setPen(QPen(QColor(150, 100, 20), 1.2));
        p.setBrush(cupGold);
        p.setBrush(Qt::NoBrush);
        // The left handle runs from the top through the left to the bottom, the right one from the
        // bottom through the right to the top.
        p.drawArc(QRectF(86, 64, 12, 14), 90 * 16, 180 * 16);
        p.drawArc(QRectF(119, 64, 12, 14), 270 * 16, 180 * 16);
        p.setBrush(cupGold);
        p.drawPath(cup);
        p.drawRect(QRectF(106, 88, 5, 8));
        p.drawRoundedRect(QRectF(99, 96, 19, 6), 2, 2);
        p.setPen(QPen(QColor(255, 245, 190), 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(99, 66), QPointF(100, 76));
        // A star on the cup.
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            // Ten points 36 degrees apart, alternating between radius 5 and 2.2, give five
            // branches; the start at -90 degrees points the first one straight up.
            const qreal r = i % 2 ? 2.2 : 5;
            const qreal t = -kPi / 2 + i * kPi / 5;
            star << QPointF(108.5 + r * std::cos(t), 72 + r * std::sin(t));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 40, 30));
        p.drawPolygon(star);
    }

    // Laurel wreath: two branches around the score, crossing at the bottom.
    const QPointF wc(108.5, 150);
    const qreal wrx = 84, wry = 68;
    // With y pointing down, t runs clockwise from the right: 90 degrees is the bottom of the
    // wreath at y = 218 and 180 degrees its left end at x = 24.5.
    auto onWreath = [&](qreal t) { return QPointF(wc.x() + wrx * std::cos(t), wc.y() + wry * std::sin(t)); };
    const QColor leafGreen(70, 150, 60);
    const QColor leafDark(40, 110, 40);
    for (int side = 0; side < 2; ++side) {
        // Left branch runs from the bottom (t = 100°) to the upper left (t = 215°); the right one
        // is its mirror image.
        auto point = [&](qreal deg) {
            QPointF q = onWreath(deg * kPi / 180);
            // Reflects the point in the vertical axis: x = 24.5 becomes 217 - 24.5 = 192.5.
            // Everything computed from these points is mirrored too, which is why only the signs
            // below depend on the side.
            if (side == 1)
                q.setX(2 * wc.x() - q.x());
            return q;
        };
        QPainterPath stem;
        // At 96 degrees the stem starts about 8.8 units off the axis; the ribbon's bow, drawn
        // last, covers both starting points.
        stem.moveTo(point(96));
        for (int d = 98; d <= 215; d += 2)
            stem.lineTo(point(d));
        p.setPen(QPen(QColor(100, 80, 30), 1.8));
        p.setBrush(Qt::NoBrush);
        p.drawPath(stem);
        // Eleven positions from 112 to 212 degrees; k alternates the two greens from one to the
        // next.
        for (int d = 112, k = 0; d <= 212; d += 10, ++k) {
            const QPointF at = point(d);
            // The direction of growth is taken from a point 4 degrees further on, which works for
            // both branches without a separate formula.
            const QPointF ahead = point(d + 4);
            qreal angle = std::atan2(ahead.y() - at.y(), ahead.x() - at.x()) * 180 / kPi;
            // Leaves in pairs, one outside and one inside the branch, pointing onwards.
            const qreal spread = side == 0 ? 38 : -38;
            const QPointF dir(std::cos(angle * kPi / 180), std::sin(angle * kPi / 180));
            const QPointF normal(-dir.y(), dir.x());
            // The normal is dir turned a quarter clockwise. Halfway up either branch dir is (0,
            // -1) and the normal (1, 0), pointing right: towards the centre on the left branch,
            // away from it on the right one. Hence the change of sign here and in spread.
            const qreal inward = side == 0 ? 1 : -1;
            const QColor colour = k % 2 ? leafGreen : leafDark;
            leaf(p, at - normal * 5 * inward + dir * 3, angle - spread, 13, 4, colour);
            // The last two positions, 202 and 212 degrees, get no inner leaf, so the branch thins
            // out towards its tip.
            if (d < 200)
                leaf(p, at + normal * 4 * inward + dir * 3, angle + spread, 11, 3.5, colour.lighter(115));
        }
        const QPointF tip = point(218);
        // The end leaf sits 3 degrees past the stem and leans slightly inwards. The two angles are
        // mirror images: 180 - (-80) = 260, the same direction as -100.
        leaf(p, tip, side == 0 ? -80 : -100, 12, 4, leafGreen);
    }

    // Ribbon tying the branches.
    const QPointF knot(108.5, 216);
    p.setPen(QPen(QColor(120, 0, 0), 1));
    p.setBrush(QColor(210, 30, 40));
    QPolygonF tailL, tailR;
    // Each tail is a four-point polygon with its end cut at a slant; the right one only changes
    // the sign of the x offsets. The two loops and the centre are then drawn over the point where
    // they meet.
    tailL << knot << knot + QPointF(-14, 10) << knot + QPointF(-9, 12) << knot + QPointF(-4, 9);
    tailR << knot << knot + QPointF(14, 10) << knot + QPointF(9, 12) << knot + QPointF(4, 9);
    p.drawPolygon(tailL);
    p.drawPolygon(tailR);
    p.drawEllipse(knot + QPointF(-9, -2), 7, 4);
    p.drawEllipse(knot + QPointF(9, -2), 7, 4);
    p.setBrush(QColor(240, 70, 70));
    p.drawEllipse(knot + QPointF(0, -2), 3.5, 3.5);
}
