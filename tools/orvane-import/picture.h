// A teacher's picture made into the bitmap the quiz window's picture box shows.
#pragma once

#include <QByteArray>
#include <QString>

namespace importer {

// The most bytes of a picture file the importer reads.
constexpr qint64 maxPictureBytes = 32 * 1024 * 1024;

// A PNG, JPEG, GIF, BMP or SVG picture (told by its first bytes, not its name) scaled into the
// picture box keeping its proportions (a smaller bitmap keeps its size; a drawing in SVG fills
// the box), laid over the box's background where it is transparent, and written as a 24-bit
// Windows bitmap that the program's own reader decodes. Throws Refusal (line 0) when the
// picture is of another kind, does not decode, or is over the limits.
QByteArray pictureBoxBitmap(const QByteArray &bytes);

} // namespace importer
