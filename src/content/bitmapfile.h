// Reading Windows bitmap files: the headers checked and the pixels decoded in one pass.
#pragma once

#include "content/loadfailure.h"

#include <QByteArray>
#include <QList>

// The most bytes a decoded picture may take, at 4 bytes a pixel; a larger one is refused
// before anything is allocated.
constexpr qint64 maxBitmapPixelBytes = 64 * 1024 * 1024;

// How far into a file its pixels may start. Past the headers, bit masks and colour table
// there may be a gap or a colour profile; even a large profile takes a few megabytes.
constexpr qint64 maxBitmapPixelOffset = 16 * 1024 * 1024;

// The first bytes of a file, enough for bitmapFileExtent: the file header and the longest
// info header.
constexpr qint64 bitmapHeadBytes = 14 + 124;

// A decoded picture: its size and one 0xAARRGGBB value a pixel, rows from the top. Every
// pixel is opaque (0xff) unless the file gives each its own alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    QList<quint32> pixels;
    bool alpha = false;
};

// Why the reader refuses a file, with the numbers that tell it (value, other). Some are
// kinds of picture the reader does not read, the others a broken file.
enum class BitmapFault {
    // Kinds it does not read.
    PngFile,     // a PNG, JPEG or GIF file, or anything else, named as a bitmap
    JpegFile,
    GifFile,
    NotBitmap,
    Os2Header,   // OS/2's second header (value: its size)
    Depth,       // bits a pixel (value) other than 1, 4, 8, 16, 24, 32
    JpegInside,  // a JPEG or PNG picture inside a bitmap file
    PngInside,
    Compression, // any other compression (value: its code)
    SplitMask,   // a bit mask (value) whose bits are not one run
    TooLarge,    // width (value) by height (other) over maxBitmapPixelBytes
    // A broken file.
    HeaderSize,       // an info header of a size (value) no bitmap has
    Truncated,        // data up to byte value stated, the file having other bytes
    Planes,           // value planes, not 1
    NoPixels,         // width (value) or height (other) not positive
    CompressionDepth, // a compression (value) that does not go with the bits a pixel (other)
    TopDownRuns,      // a run-length stream for rows from the top
    TableTooLong,     // value colours stated, other at most at that depth
    PixelsInHeaders,  // pixels said to start at byte value, before the headers and table end (other)
    PixelsTooFar,     // pixels said to start at byte value, past maxBitmapPixelOffset
    IndexPastTable,   // a pixel shown in colour value of a table of other colours
};

// A file the reader refuses: the program says "Image bitmap incorrecte", whatever the fault.
class BitmapRefusal : public LoadFailure
{
  public:
    BitmapRefusal(BitmapFault fault, qint64 value, qint64 other)
        : LoadFailure(badBitmap()), m_fault(fault), m_value(value), m_other(other)
    {
    }
    BitmapFault fault() const { return m_fault; }
    qint64 value() const { return m_value; }
    qint64 other() const { return m_other; }

  private:
    BitmapFault m_fault;
    qint64 m_value;
    qint64 m_other;
};

// Decodes a Windows bitmap: a core (12-byte) or info (40, 52, 56, 108 or 124-byte) header;
// 1, 4, 8, 16, 24 or 32 bits a pixel; uncompressed, RLE8, RLE4 or bit fields (with or without
// alpha); rows bottom-up or top-down. Pixels that a run-length stream skips or never reaches
// take the colour table's first colour. At 16 and 32 bits an alpha mask (in a header of 56
// bytes or more, or after a 40-byte one with alpha bit fields) gives each pixel its alpha,
// unless the alpha is 0 everywhere: the picture is then opaque. Throws BitmapRefusal for
// anything else: another format, a header that does not add up, data past the end of the
// file, a pixel shown in a colour past the colour table, a picture over maxBitmapPixelBytes.
Bitmap decodeWindowsBitmap(const QByteArray &bytes);

// How many bytes of a file the decoder reads at most, from the file's first bitmapHeadBytes
// (or all of a shorter file): up to the end of its pixels as the headers place them, at most
// maxBitmapPixelOffset + maxBitmapPixelBytes and a little. Decoding those bytes alone gives
// what decoding the whole file gives. Throws the BitmapRefusal that decoding would when the
// headers already show the file refused.
qint64 bitmapFileExtent(const QByteArray &head);
