// Windows bitmap files put together from their parts, for the picture tests and the fuzzers' seeds.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QtEndian>

namespace bmp {

enum Compression : quint32 { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3, AlphaBitFields = 6 };

inline void put32(QByteArray &b, qsizetype at, quint32 v)
{
    qToLittleEndian<quint32>(v, b.data() + at);
}
inline void put16(QByteArray &b, qsizetype at, quint16 v)
{
    qToLittleEndian<quint16>(v, b.data() + at);
}

// A bitmap file: file header, a header of headerSize bytes (12 is the core header), the bit
// masks (red, green, blue and alpha, as many as given: after a 40-byte header, inside the
// longer ones as far as they hold them), the colour table, then the pixel data. A table shorter than 2^bits is given as the colours used.
inline QByteArray file(int headerSize, int width, int height, int bits, quint32 compression, const QList<QRgb> &table,
                       const QByteArray &pixels, const QList<quint32> &masks = {})
{
    const bool core = headerSize == 12;
    const int masksAfter = headerSize == 40 && !masks.isEmpty() ? 4 * int(masks.size()) : 0;
    const int entry = core ? 3 : 4;
    const int offset = 14 + headerSize + masksAfter + entry * int(table.size());
    QByteArray b(offset, '\0');
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 2, quint32(offset + pixels.size()));
    put32(b, 10, quint32(offset));
    put32(b, 14, quint32(headerSize));
    if (core) {
        put16(b, 18, quint16(width));
        put16(b, 20, quint16(height));
        put16(b, 22, 1);
        put16(b, 24, quint16(bits));
    } else {
        put32(b, 18, quint32(width));
        put32(b, 22, quint32(height));
        put16(b, 26, 1);
        put16(b, 28, quint16(bits));
        put32(b, 30, compression);
        put32(b, 34, quint32(pixels.size()));
        put32(b, 38, 2835);
        put32(b, 42, 2835);
        if (bits <= 8 && table.size() < (1 << bits))
            put32(b, 46, quint32(table.size()));
        for (int i = 0; i < masks.size() && (headerSize == 40 || 40 + 4 * i < headerSize); ++i)
            put32(b, 54 + 4 * i, masks[i]);
    }
    for (int i = 0; i < table.size(); ++i) {
        const int at = 14 + headerSize + masksAfter + entry * i;
        b[at] = char(qBlue(table[i]));
        b[at + 1] = char(qGreen(table[i]));
        b[at + 2] = char(qRed(table[i]));
    }
    return b + pixels;
}

// Rows of values (indexes, or raw pixels: 16 and 32 bits as they are, 24 bits as 0xRRGGBB),
// given from the top, packed at bits a pixel with each row padded to 32 bits, written
// bottom row first unless topDown.
inline QByteArray rows(int bits, const QList<QList<quint32>> &values, bool topDown = false)
{
    const int width = values.isEmpty() ? 0 : int(values[0].size());
    const int rowBytes = (width * bits + 31) / 32 * 4;
    QByteArray out(rowBytes * values.size(), '\0');
    for (int y = 0; y < values.size(); ++y) {
        char *row = out.data() + rowBytes * (topDown ? y : values.size() - 1 - y);
        for (int x = 0; x < width; ++x) {
            const quint32 v = values[y][x];
            if (bits == 16) {
                qToLittleEndian<quint16>(quint16(v), row + 2 * x);
            } else if (bits == 24) {
                row[3 * x] = char(v & 0xff);
                row[3 * x + 1] = char(v >> 8 & 0xff);
                row[3 * x + 2] = char(v >> 16 & 0xff);
            } else if (bits == 32) {
                qToLittleEndian<quint32>(v, row + 4 * x);
            } else {
                const int bit = x * bits;
                row[bit / 8] = char(row[bit / 8] | v << (8 - bits - bit % 8));
            }
        }
    }
    return out;
}

} // namespace bmp
