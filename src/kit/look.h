// The classic look: the system colours, the palette every window uses, and the bevels that
// framed controls draw.
#pragma once

#include <QColor>
#include <QPalette>
#include <QRect>

class QImage;
class QPainter;
class QWidget;

// The system colours of the classic look.
namespace sys {
inline const QColor window{255, 255, 255};
inline const QColor windowText{0, 0, 0};
inline const QColor buttonFace{192, 192, 192};
inline const QColor buttonShadow{128, 128, 128};
inline const QColor buttonHighlight{255, 255, 255};
inline const QColor windowFrame{0, 0, 0};
} // namespace sys

enum class Bevel { None, Raised, Lowered };

// Draws a bevel of the given width inside r; returns the rectangle left inside it.
QRect drawBevel(QPainter &p, QRect r, Bevel bevel, int width);

// The Windows-style palette the program uses everywhere.
QPalette classicPalette();

// Whether a picture drawn ahead shows what the control would draw: only in the normal colours and
// at the scale it was drawn at.
bool showsAsDrawnAhead(const QImage &picture, const QWidget *control);
