// Picture generator: each drawing of the shipped content registers itself here by file name.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace artgen {

using DrawFn = void (*)(QPainter &p);

// folder is relative to the repository: "share/orvane/images" or "art".
int registerPicture(const char *folder, const char *file, int w, int h, DrawFn draw, int indexedColours = 0);

// Liberation Sans at a pixel size, the face the program itself uses.
QFont pictureFont(int px, bool bold = false, bool italic = false);

// A straight arrow from a to b with a filled head of the given length.
void arrow(QPainter &p, QPointF a, QPointF b, qreal head = 8);

// Text centred on a point.
void centredText(QPainter &p, QPointF centre, const QString &s);

// Drawing pieces shared by several files (drawing.cpp). Each leaves the painter's pen, brush
// and font as it found them.

// Text centred on a point, in a pixel size and a colour.
void label(QPainter &p, QPointF c, const QString &s, int px = 12, const QColor &col = Qt::black, bool bold = false);

// A thin dashed line.
void dashedLine(QPainter &p, QPointF a, QPointF b, const QColor &c = Qt::black);

// A double-headed dimension arrow, 1 px black, heads of the given length.
void dimensionArrow(QPainter &p, QPointF a, QPointF b, qreal head = 6);

// The two arrows of x and y axes from an origin, lx to the right and ly upwards.
void axisArrows(QPainter &p, QPointF o, qreal lx, qreal ly);

// Circuit terminal (open circle) and junction (filled dot).
void terminal(QPainter &p, QPointF c);
void junction(QPainter &p, QPointF c);

// A voltage arrow from `from` to `to` in a colour, its name in the same colour at `where`.
void voltageArrow(QPainter &p, QPointF from, QPointF to, const QString &name, QPointF where, const QColor &c);

// A frame for a graph: data (x0..x1, y0..y1) mapped onto the pixel rectangle area.
struct GraphFrame {
    QRectF area;
    double x0, x1, y0, y1;

    QPointF at(double x, double y) const
    {
        return {area.left() + (x - x0) / (x1 - x0) * area.width(),
                area.bottom() - (y - y0) / (y1 - y0) * area.height()};
    }
};

} // namespace artgen

#define ARTGEN_CAT2(a, b) a##b
#define ARTGEN_CAT(a, b) ARTGEN_CAT2(a, b)

// A question picture: share/orvane/images/<code>.bmp, w x h pixels (at most 217 x 241),
// drawn on a white canvas with antialiasing; the body uses the painter `p`.
#define QUESTION_PICTURE(code, w, h)                                                               \
    static void ARTGEN_CAT(draw_, code)(QPainter & p);                                           \
    static const int ARTGEN_CAT(registered_, code) =                                                    \
        artgen::registerPicture("share/orvane/images", #code ".bmp", w, h, &ARTGEN_CAT(draw_, code)); \
    static void ARTGEN_CAT(draw_, code)(QPainter & p)

// Any other picture, written as folder/file: a .bmp starts white, a .png transparent.
#define NAMED_PICTURE(id, folder, file, w, h)                                                      \
    static void ARTGEN_CAT(draw_, id)(QPainter & p);                                             \
    static const int ARTGEN_CAT(registered_, id) =                                                      \
        artgen::registerPicture(folder, file, w, h, &ARTGEN_CAT(draw_, id));                          \
    static void ARTGEN_CAT(draw_, id)(QPainter & p)

// The same, saved as an 8-bit (256-colour) bitmap.
#define NAMED_PICTURE_8BIT(id, folder, file, w, h)                                                 \
    static void ARTGEN_CAT(draw_, id)(QPainter & p);                                             \
    static const int ARTGEN_CAT(registered_, id) =                                                      \
        artgen::registerPicture(folder, file, w, h, &ARTGEN_CAT(draw_, id), 256);                     \
    static void ARTGEN_CAT(draw_, id)(QPainter & p)
