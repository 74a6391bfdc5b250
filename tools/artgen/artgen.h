// Picture generator: each drawing of the shipped content registers itself here by file name.
#pragma once

#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QString>

namespace artgen {

using DrawFn = void (*)(QPainter &p);

// folder is relative to the repository: "share/orvane/images" or "art".
int enregistre(const char *folder, const char *file, int w, int h, DrawFn draw, int indexedColours = 0);

// Liberation Sans at a pixel size, the face the program itself uses.
QFont police(int px, bool bold = false, bool italic = false);

// A straight arrow from a to b with a filled head of the given length.
void fleche(QPainter &p, QPointF a, QPointF b, qreal head = 8);

// Text centred on a point.
void texte(QPainter &p, QPointF centre, const QString &s);

} // namespace artgen

#define ARTGEN_CAT2(a, b) a##b
#define ARTGEN_CAT(a, b) ARTGEN_CAT2(a, b)

// A question picture: share/orvane/images/<code>.bmp, w x h pixels (at most 217 x 241),
// drawn on a white canvas with antialiasing; the body uses the painter `p`.
#define QUESTION_PICTURE(code, w, h)                                                               \
    static void ARTGEN_CAT(dessin_, code)(QPainter & p);                                           \
    static const int ARTGEN_CAT(enreg_, code) =                                                    \
        artgen::enregistre("share/orvane/images", #code ".bmp", w, h, &ARTGEN_CAT(dessin_, code)); \
    static void ARTGEN_CAT(dessin_, code)(QPainter & p)

// Any other picture, written as folder/file: a .bmp starts white, a .png transparent.
#define NAMED_PICTURE(id, folder, file, w, h)                                                      \
    static void ARTGEN_CAT(dessin_, id)(QPainter & p);                                             \
    static const int ARTGEN_CAT(enreg_, id) =                                                      \
        artgen::enregistre(folder, file, w, h, &ARTGEN_CAT(dessin_, id));                          \
    static void ARTGEN_CAT(dessin_, id)(QPainter & p)

// The same, saved as an 8-bit (256-colour) bitmap.
#define NAMED_PICTURE_8BIT(id, folder, file, w, h)                                                 \
    static void ARTGEN_CAT(dessin_, id)(QPainter & p);                                             \
    static const int ARTGEN_CAT(enreg_, id) =                                                      \
        artgen::enregistre(folder, file, w, h, &ARTGEN_CAT(dessin_, id), 256);                     \
    static void ARTGEN_CAT(dessin_, id)(QPainter & p)
