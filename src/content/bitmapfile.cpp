// Reading Windows bitmap files: the headers checked and the pixels decoded in one pass.
#include "content/bitmapfile.h"

#include "content/loadfailure.h"

#include <QtEndian>

#include <algorithm>
#include <bit>

namespace {

[[noreturn]] void refuse()
{
    throw LoadFailure(badBitmap());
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
            refuse();
        return m_data + at;
    }
    quint8 u8(qint64 at) const { return *this->at(at, 1); }
    quint16 u16(qint64 at) const { return qFromLittleEndian<quint16>(this->at(at, 2)); }
    quint32 u32(qint64 at) const { return qFromLittleEndian<quint32>(this->at(at, 4)); }
    qint32 s32(qint64 at) const { return qFromLittleEndian<qint32>(this->at(at, 4)); }

  private:
    const uchar *m_data;
    qint64 m_size;
};

enum Compression : quint32 { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3 };

constexpr quint32 opaque = 0xff000000u;

// One colour channel of a 16 or 32-bit pixel, given by its bit mask.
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
            refuse();
    }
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

Header readHeader(const Bytes &b)
{
    Header h;
    h.size = b.u32(14);
    b.at(14, h.size);
    int planes = 0;
    if (h.size == 12) {
        h.width = b.u16(18);
        h.rows = b.u16(20);
        planes = b.u16(22);
        h.bits = b.u16(24);
        if (h.bits != 1 && h.bits != 4 && h.bits != 8 && h.bits != 24)
            refuse();
    } else if (h.size == 40 || h.size == 52 || h.size == 56 || h.size == 108 || h.size == 124) {
        // 64 is OS/2's second header, whose compression codes mean other things: not a Windows bitmap.
        h.width = b.s32(18);
        const qint64 height = b.s32(22);
        h.topDown = height < 0;
        h.rows = h.topDown ? -height : height;
        planes = b.u16(26);
        h.bits = b.u16(28);
        h.compression = b.u32(30);
        h.imageSize = b.u32(34);
        h.coloursUsed = b.u32(46);
    } else {
        refuse();
    }
    if (planes != 1 || h.width <= 0 || h.rows <= 0)
        refuse();
    switch (h.compression) {
    case Rgb:
        if (h.bits != 1 && h.bits != 4 && h.bits != 8 && h.bits != 16 && h.bits != 24 && h.bits != 32)
            refuse();
        break;
    case Rle8:
    case Rle4:
        if (h.bits != (h.compression == Rle8 ? 8 : 4) || h.topDown)
            refuse();
        break;
    case BitFields:
        if (h.bits != 16 && h.bits != 32)
            refuse();
        break;
    default:
        refuse();
    }
    // Both are at most 2^31, so the product cannot overflow.
    if (h.width * h.rows > maxBitmapPixelBytes / 4)
        refuse();
    return h;
}

// The colour of a palette index. An index past the table names no colour of the file's, so
// the file is refused rather than shown in colours of our choosing.
quint32 colourAt(const QList<quint32> &table, quint32 index)
{
    if (index >= quint32(table.size()))
        refuse();
    return table[index];
}

// Decodes a run-length stream into pixels already filled with the table's first colour. A
// delta or an early end leaves pixels as they are; runs past a row's end are cut there.
void decodeRuns(const Bytes &b, qint64 start, qint64 end, const Header &h, const QList<quint32> &table,
                QList<quint32> &pixels)
{
    const bool rle4 = h.compression == Rle4;
    qint64 x = 0;
    qint64 y = 0; // from the bottom
    // Writes n pixels alternating between two colours, cut at the row's end.
    const auto run = [&](qint64 n, quint32 first, quint32 second) {
        quint32 *row = pixels.data() + (h.rows - 1 - y) * h.width;
        for (qint64 i = 0; i < n && x + i < h.width; ++i)
            row[x + i] = i % 2 == 0 ? first : second;
        x += n;
    };
    qint64 at = start;
    while (end - at >= 2 && y < h.rows) {
        const quint8 count = b.u8(at);
        const quint8 value = b.u8(at + 1);
        at += 2;
        if (count > 0) {
            if (rle4)
                run(count, colourAt(table, value >> 4), count > 1 ? colourAt(table, value & 15) : 0);
            else
                run(count, colourAt(table, value), colourAt(table, value));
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
                const quint32 c = colourAt(table, !rle4 ? byte : i % 2 == 0 ? byte >> 4 : byte & 15);
                run(1, c, c);
            }
            at += bytes + bytes % 2;
        }
        }
    }
}

// Decodes packed rows of 1 to 32 bits a pixel, each row padded to 32 bits.
void decodeRows(const uchar *data, qint64 rowBytes, const Header &h, const QList<quint32> &table,
                const Channel (&rgb)[3], QList<quint32> &pixels)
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
            out[x] = opaque | rgb[0].of(pixel) << 16 | rgb[1].of(pixel) << 8 | rgb[2].of(pixel);
        }
    }
}

} // namespace

Bitmap decodeWindowsBitmap(const QByteArray &bytes)
{
    const Bytes b(bytes);
    if (b.size() < 18 || b.u8(0) != 'B' || b.u8(1) != 'M')
        refuse();
    const qint64 offBits = b.u32(10);
    const Header h = readHeader(b);

    quint32 masks[3] = {0x7c00, 0x03e0, 0x001f};
    if (h.bits == 32) {
        masks[0] = 0xff0000;
        masks[1] = 0xff00;
        masks[2] = 0xff;
    }
    qint64 tableAt = 14 + h.size;
    if (h.compression == BitFields) {
        // After a 40-byte header the masks follow it; the longer headers hold them.
        const qint64 masksAt = h.size == 40 ? tableAt : 14 + 40;
        for (int i = 0; i < 3; ++i)
            masks[i] = b.u32(masksAt + 4 * i);
        if (h.size == 40)
            tableAt += 12;
    }
    const Channel rgb[3] = {Channel(masks[0]), Channel(masks[1]), Channel(masks[2])};

    // Only palette pictures have a colour table; a shorter one is given by the colours used.
    QList<quint32> table;
    if (h.bits <= 8) {
        const qint64 entry = h.size == 12 ? 3 : 4;
        const qint64 colours = h.coloursUsed != 0 ? h.coloursUsed : qint64(1) << h.bits;
        if (colours > qint64(1) << h.bits || offBits < tableAt + colours * entry)
            refuse();
        const uchar *t = b.at(tableAt, colours * entry);
        for (qint64 i = 0; i < colours; ++i, t += entry)
            table.append(opaque | quint32(t[2]) << 16 | quint32(t[1]) << 8 | t[0]);
    } else if (offBits < tableAt) {
        refuse();
    }

    Bitmap bitmap;
    bitmap.width = int(h.width);
    bitmap.height = int(h.rows);
    if (h.compression == Rle8 || h.compression == Rle4) {
        b.at(offBits, 0);
        const qint64 end = h.imageSize != 0 ? std::min(b.size(), offBits + h.imageSize) : b.size();
        bitmap.pixels = QList<quint32>(h.width * h.rows, table[0]);
        decodeRuns(b, offBits, end, h, table, bitmap.pixels);
    } else {
        const qint64 rowBytes = (h.width * h.bits + 31) / 32 * 4;
        const uchar *data = b.at(offBits, rowBytes * h.rows);
        bitmap.pixels = QList<quint32>(h.width * h.rows);
        decodeRows(data, rowBytes, h, table, rgb, bitmap.pixels);
    }
    return bitmap;
}
