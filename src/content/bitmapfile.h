// Reading Windows bitmap files: the headers checked and the pixels decoded in one pass.
#pragma once

#include <QByteArray>
#include <QList>

// The most bytes a decoded picture may take, at 4 bytes a pixel; a larger one is refused
// before anything is allocated.
constexpr qint64 maxBitmapPixelBytes = 64 * 1024 * 1024;

// The largest file that can hold a picture within that limit: a row of any depth, packed or
// run-length encoded, takes at most 4 bytes a pixel, plus the largest headers, bit masks and
// colour table.
constexpr qint64 maxBitmapFileBytes = maxBitmapPixelBytes + 14 + 124 + 12 + 256 * 4;

// A decoded picture: its size and one opaque 0xffRRGGBB value a pixel, rows from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    QList<quint32> pixels;
};

// Decodes a Windows bitmap: a core (12-byte) or info (40, 52, 56, 108 or 124-byte) header;
// 1, 4, 8, 16, 24 or 32 bits a pixel; uncompressed, RLE8, RLE4 or bit fields; rows bottom-up
// or top-down. Pixels that a run-length stream skips or never reaches take the colour
// table's first colour. Throws LoadFailure("Image bitmap incorrecte") for anything else: another
// format, a header that does not add up, data past the end of the file, a pixel index past
// the colour table, a picture over maxBitmapPixelBytes.
Bitmap decodeWindowsBitmap(const QByteArray &bytes);
