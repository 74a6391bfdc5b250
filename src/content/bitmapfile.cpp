// Reading Windows bitmap files: the headers checked and the pixels decoded in one pass.
#include "content/bitmapfile.h"

#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace {

[[noreturn]] void refuse(BitmapFault fault, qint64 value = 0, qint64 other = 0)
{
    throw BitmapRefusal(fault, value, other);
}

// The file's bytes, every read checked against its end.
class Bytes
{
  public:
    explicit Bytes(const QByteArray &bytes)
        : m_data(reinterpret_cast<const uchar *>(bytes.constData())), m_size(bytes.size())
    {
    }
    qint64 size() const { return m_size; }
    // The n bytes at at; refuses the file when they are not all in it.
    const uchar *at(qint64 at, qint64 n) const
    {
        if (at < 0 || n < 0 || at > m_size || n > m_size - at)
            refuse(BitmapFault::Truncated, at + n, m_size);
        return m_data + at;
    }
    bool startsWith(const char *signature, qint64 n) const
    {
        return m_size >= n && std::memcmp(m_data, signature, size_t(n)) == 0;
    }
    quint8 u8(qint64 at) const { return *this->at(at, 1); }
    quint16 u16(qint64 at) const { return qFromLittleEndian<quint16>(this->at(at, 2)); }
    quint32 u32(qint64 at) const { return qFromLittleEndian<quint32>(this->at(at, 4)); }
    qint32 s32(qint64 at) const { return qFromLittleEndian<qint32>(this->at(at, 4)); }

  private:
    const uchar *m_data;
    qint64 m_size;
};

enum Compression : quint32 { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3, Jpeg = 4, Png = 5, AlphaBitFields = 6 };

constexpr quint32 opaque = 0xff000000u;

// One channel of a 16 or 32-bit pixel, given by its bit mask.
class Channel
{
  public:
    explicit Channel(quint32 mask) : m_mask(mask)
    {
        if (mask == 0)
            return;
        m_shift = std::countr_zero(mask);
        m_max = mask >> m_shift;
        if ((m_max & (m_max + 1)) != 0) // the mask's bits are not one run
            refuse(BitmapFault::SplitMask, mask);
    }
    bool present() const { return m_max != 0; }
    // The channel of a pixel scaled to 0-255; an empty mask gives 0.
    quint32 of(quint32 pixel) const
    {
        if (m_max == 0)
            return 0;
        return quint32((quint64((pixel & m_mask) >> m_shift) * 255 + m_max / 2) / m_max);
    }

  private:
    quint32 m_mask;
    int m_shift = 0;
    quint32 m_max = 0;
};

struct Header {
    qint64 size = 0; // of the info or core header
    qint64 width = 0;
    qint64 rows = 0;
    bool topDown = false;
    int bits = 0;
    quint32 compression = Rgb;
    qint64 imageSize = 0;
    qint64 coloursUsed = 0;
};

bool packedDepth(int bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

Header readHeader(const Bytes &b)
{
    Header h;
    h.size = b.u32(14);
    if (h.size != 12 && h.size != 40 && h.size != 52 && h.size != 56 && h.size != 108 && h.size != 124) {
        // OS/2's second header (16 to 64 bytes) has compression codes that mean other things.
        refuse(h.size >= 16 && h.size <= 64 ? BitmapFault::Os2Header : BitmapFault::HeaderSize, h.size);
    }
    b.at(14, h.size);
    int planes = 0;
    if (h.size == 12) {
        h.width = b.u16(18);
        h.rows = b.u16(20);
        planes = b.u16(22);
        h.bits = b.u16(24);
        if (h.bits != 1 && h.bits != 4 && h.bits != 8 && h.bits != 24)
            refuse(BitmapFault::Depth, h.bits);
    } else {
        h.width = b.s32(18);
        const qint64 height = b.s32(22);
        h.topDown = height < 0;
        h.rows = h.topDown ? -height : height;
        planes = b.u16(26);
        h.bits = b.u16(28);
        h.compression = b.u32(30);
        h.imageSize = b.u32(34);
        h.coloursUsed = b.u32(46);
    }
    if (planes != 1)
        refuse(BitmapFault::Planes, planes);
    if (h.width <= 0 || h.rows <= 0)
        refuse(BitmapFault::NoPixels, h.width, h.rows);
    switch (h.compression) {
    case Rgb:
        if (!packedDepth(h.bits))
            refuse(BitmapFault::Depth, h.bits);
        break;
    case Rle8:
    case Rle4:
        if (h.bits != (h.compression == Rle8 ? 8 : 4))
            refuse(packedDepth(h.bits) ? BitmapFault::CompressionDepth : BitmapFault::Depth,
                   packedDepth(h.bits) ? h.compression : h.bits, h.bits);
        if (h.topDown)
            refuse(BitmapFault::TopDownRuns);
        break;
    case BitFields:
    case AlphaBitFields:
        if (h.bits != 16 && h.bits != 32)
            refuse(packedDepth(h.bits) ? BitmapFault::CompressionDepth : BitmapFault::Depth,
                   packedDepth(h.bits) ? h.compression : h.bits, h.bits);
        break;
    case Jpeg:
        refuse(BitmapFault::JpegInside);
    case Png:
        refuse(BitmapFault::PngInside);
    default:
        refuse(BitmapFault::Compression, h.compression);
    }
    // Both are at most 2^31, so the product cannot overflow.
    if (h.width * h.rows > maxBitmapPixelBytes / 4)
        refuse(BitmapFault::TooLarge, h.width, h.rows);
    return h;
}

// Where the headers place the parts of a file. Read from its first bitmapHeadBytes only, so
// that those alone tell how much of the file is read.
struct Layout {
    Header h;
    qint64 masksAt = 0; // of the red, green and blue bit masks; 0 for the depth's own
    qint64 alphaAt = 0; // of the alpha mask; 0 when there is none
    qint64 tableAt = 0;
    qint64 colours = 0; // in the colour table
    qint64 entry = 4;   // bytes a colour
    qint64 pixelsAt = 0;
    qint64 pixelBytes = 0; // at most, from pixelsAt
};

Layout readLayout(const Bytes &b)
{
    if (b.size() < 2 || b.u8(0) != 'B' || b.u8(1) != 'M') {
        if (b.startsWith("\x89PNG", 4))
            refuse(BitmapFault::PngFile);
        if (b.startsWith("\xff\xd8\xff", 3))
            refuse(BitmapFault::JpegFile);
        if (b.startsWith("GIF8", 4))
            refuse(BitmapFault::GifFile);
        refuse(BitmapFault::NotBitmap);
    }
    Layout l;
    l.pixelsAt = b.u32(10);
    l.h = readHeader(b);
    const Header &h = l.h;

    l.tableAt = 14 + h.size;
    const bool fields = h.compression == BitFields || h.compression == AlphaBitFields;
    if (fields) {
        // After a 40-byte header the masks follow it; the longer headers hold them.
        l.masksAt = h.size == 40 ? l.tableAt : 14 + 40;
        if (h.size == 40)
            l.tableAt += h.compression == AlphaBitFields ? 16 : 12;
    }
    // Headers of 56 bytes and more hold an alpha mask, whatever the compression.
    if (h.bits == 16 || h.bits == 32) {
        if (h.size >= 56)
            l.alphaAt = 14 + 52;
        else if (h.size == 40 && h.compression == AlphaBitFields)
            l.alphaAt = l.masksAt + 12;
    }
    // Only palette pictures have a colour table; a shorter one is given by the colours used.
    if (h.bits <= 8) {
        l.entry = h.size == 12 ? 3 : 4;
        l.colours = h.coloursUsed != 0 ? h.coloursUsed : qint64(1) << h.bits;
        if (l.colours > qint64(1) << h.bits)
            refuse(BitmapFault::TableTooLong, l.colours, qint64(1) << h.bits);
    }
    const qint64 tableEnd = l.tableAt + l.colours * l.entry;
    if (l.pixelsAt < tableEnd)
        refuse(BitmapFault::PixelsInHeaders, l.pixelsAt, tableEnd);
    if (l.pixelsAt > maxBitmapPixelOffset)
        refuse(BitmapFault::PixelsTooFar, l.pixelsAt);

    if (h.compression == Rle8 || h.compression == Rle4) {
        // A stream ends where the header's image size says, or at the end of the file if that comes
        // first, and is read for 4 bytes a pixel at most, its end marker besides: the most any
        // encoder writes (a run of one and a line end for each pixel of a picture one pixel wide).
        const qint64 most = 4 * h.width * h.rows + 2;
        l.pixelBytes = h.imageSize != 0 ? std::min(h.imageSize, most) : most;
    } else {
        l.pixelBytes = (h.width * h.bits + 31) / 32 * 4 * h.rows;
    }
    return l;
}

// The colour of a palette index. An index past the table names no colour of the file's, so
// the file is refused rather than shown in colours of our choosing.
quint32 colourAt(const QList<quint32> &table, quint32 index)
{
    if (index >= quint32(table.size()))
        refuse(BitmapFault::IndexPastTable, index, table.size());
    return table[index];
}

// Decodes a run-length stream into pixels already filled with the table's first colour. A
// delta or an early end leaves pixels as they are; runs past a row's end are cut there. Only
// the pixels shown have their colour looked up: an index past the row's end is never seen.
void decodeRuns(const Bytes &b, qint64 start, qint64 end, const Header &h, const QList<quint32> &table,
                QList<quint32> &pixels)
{
    const bool rle4 = h.compression == Rle4;
    qint64 x = 0;
    qint64 y = 0; // from the bottom
    // Writes n pixels alternating between two colour indexes, cut at the row's end.
    const auto run = [&](qint64 n, quint32 first, quint32 second) {
        quint32 *row = pixels.data() + (h.rows - 1 - y) * h.width;
        for (qint64 i = 0; i < n && x + i < h.width; ++i)
            row[x + i] = colourAt(table, i % 2 == 0 ? first : second);
        x += n;
    };
    qint64 at = start;
    while (end - at >= 2 && y < h.rows) {
        const quint8 count = b.u8(at);
        const quint8 value = b.u8(at + 1);
        at += 2;
        if (count > 0) {
            if (rle4)
                run(count, value >> 4, value & 15);
            else
                run(count, value, value);
            continue;
        }
        switch (value) {
        case 0: // end of line
            x = 0;
            ++y;
            break;
        case 1: // end of bitmap
            return;
        case 2: // delta
            if (end - at < 2)
                return;
            x += b.u8(at);
            y += b.u8(at + 1);
            at += 2;
            break;
        default: { // absolute: value pixels, their bytes padded to a 16-bit boundary
            const qint64 bytes = rle4 ? (value + 1) / 2 : value;
            for (qint64 i = 0; i < value; ++i) {
                const qint64 byteAt = at + (rle4 ? i / 2 : i);
                if (byteAt >= end)
                    return;
                const quint8 byte = b.u8(byteAt);
                const quint32 index = !rle4 ? byte : i % 2 == 0 ? byte >> 4 : byte & 15;
                run(1, index, index);
            }
            at += bytes + bytes % 2;
        }
        }
    }
}

// Decodes packed rows of 1 to 32 bits a pixel, each row padded to 32 bits; at 16 and 32 bits
// through the masks of red, green, blue and alpha.
void decodeRows(const uchar *data, qint64 rowBytes, const Header &h, const QList<quint32> &table,
                const Channel (&argb)[4], QList<quint32> &pixels)
{
    const quint32 mask = (1u << std::min(h.bits, 8)) - 1;
    for (qint64 r = 0; r < h.rows; ++r) {
        const uchar *row = data + r * rowBytes;
        quint32 *out = pixels.data() + (h.topDown ? r : h.rows - 1 - r) * h.width;
        for (qint64 x = 0; x < h.width; ++x) {
            quint32 pixel = 0;
            switch (h.bits) {
            case 24:
                out[x] = opaque | quint32(row[3 * x + 2]) << 16 | quint32(row[3 * x + 1]) << 8 | row[3 * x];
                continue;
            case 16:
                pixel = qFromLittleEndian<quint16>(row + 2 * x);
                break;
            case 32:
                pixel = qFromLittleEndian<quint32>(row + 4 * x);
                break;
            default: {
                const qint64 bit = x * h.bits;
                out[x] = colourAt(table, (row[bit / 8] >> (8 - h.bits - bit % 8)) & mask);
                continue;
            }
            }
            const quint32 alpha = argb[0].present() ? argb[0].of(pixel) << 24 : opaque;
            out[x] = alpha | argb[1].of(pixel) << 16 | argb[2].of(pixel) << 8 | argb[3].of(pixel);
        }
    }
}

} // namespace

Bitmap decodeWindowsBitmap(const QByteArray &bytes)
{
    const Bytes b(bytes);
    const Layout l = readLayout(b);
    const Header &h = l.h;

    quint32 masks[4] = {0, 0x7c00, 0x03e0, 0x001f}; // alpha, red, green, blue
    if (h.bits == 32) {
        masks[1] = 0xff0000;
        masks[2] = 0xff00;
        masks[3] = 0xff;
    }
    if (l.masksAt != 0) {
        for (int i = 0; i < 3; ++i)
            masks[1 + i] = b.u32(l.masksAt + 4 * i);
    }
    if (l.alphaAt != 0)
        masks[0] = b.u32(l.alphaAt);
    const Channel argb[4] = {Channel(masks[0]), Channel(masks[1]), Channel(masks[2]), Channel(masks[3])};

    QList<quint32> table;
    const uchar *t = b.at(l.tableAt, l.colours * l.entry);
    for (qint64 i = 0; i < l.colours; ++i, t += l.entry)
        table.append(opaque | quint32(t[2]) << 16 | quint32(t[1]) << 8 | t[0]);

    Bitmap bitmap;
    bitmap.width = int(h.width);
    bitmap.height = int(h.rows);
    if (h.compression == Rle8 || h.compression == Rle4) {
        b.at(l.pixelsAt, 0);
        const qint64 end = std::min(b.size(), l.pixelsAt + l.pixelBytes);
        bitmap.pixels = QList<quint32>(h.width * h.rows, table[0]);
        decodeRuns(b, l.pixelsAt, end, h, table, bitmap.pixels);
    } else {
        const uchar *data = b.at(l.pixelsAt, l.pixelBytes);
        const qint64 rowBytes = l.pixelBytes / h.rows;
        bitmap.pixels = QList<quint32>(h.width * h.rows);
        decodeRows(data, rowBytes, h, table, argb, bitmap.pixels);
    }
    // A file whose alpha is 0 everywhere has a channel it never filled in: it is an opaque picture.
    if (argb[0].present()) {
        const auto &pixels = std::as_const(bitmap.pixels);
        bitmap.alpha = std::any_of(pixels.begin(), pixels.end(), [](quint32 p) { return p >> 24 != 0; });
        if (!bitmap.alpha) {
            for (quint32 &p : bitmap.pixels)
                p |= opaque;
        }
    }
    return bitmap;
}

qint64 bitmapFileExtent(const QByteArray &head)
{
    const Layout l = readLayout(Bytes(head));
    return l.pixelsAt + l.pixelBytes;
}
