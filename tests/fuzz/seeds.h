// The fuzzers' seed inputs and the picture tests' cases: bitmaps of every variant and their
// edge cases, each with the picture it must decode to, and a few question files.
#pragma once

#include "bitmapwriter.h"

#include <QImage>
#include <QString>

#include <bit>
#include <cmath>
#include <functional>
#include <utility>

namespace seeds {

struct Picture {
    QString name;
    QByteArray bytes;
    QImage expected; // null: the file must be refused
};

inline QList<QRgb> table(int colours)
{
    QList<QRgb> t;
    for (int i = 0; i < colours; ++i)
        t.append(qRgb(i * 37 % 256, i * 91 % 256, (i * 13 + 40) % 256));
    return t;
}

// A width x height grid of values (x + 2y) * step % modulo, rows from the top.
inline QList<QList<quint32>> grid(int width, int height, quint32 modulo, quint32 step = 1)
{
    QList<QList<quint32>> g(height, QList<quint32>(width));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            g[y][x] = quint32(quint64(x + 2 * y) * step % modulo);
    }
    return g;
}

// The picture of a grid, each value turned into its colour.
inline QImage image(const QList<QList<quint32>> &values, const std::function<QRgb(quint32)> &colour)
{
    QImage out(int(values[0].size()), int(values.size()), QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x)
            out.setPixel(x, y, colour(values[y][x]));
    }
    return out;
}

// The colour of a pixel value through red, green and blue bit masks, each scaled to 0-255.
inline QRgb masked(quint32 v, const QList<quint32> &masks)
{
    int c[3];
    for (int i = 0; i < 3; ++i) {
        const int shift = std::countr_zero(masks[i]);
        c[i] = int(std::lround(double((v & masks[i]) >> shift) * 255.0 / double(masks[i] >> shift)));
    }
    return qRgb(c[0], c[1], c[2]);
}

inline QList<Picture> pictures()
{
    using namespace bmp;
    QList<Picture> out;
    const int w = 5;
    const int h = 3;
    const QList<quint32> rgb555{0x7c00, 0x03e0, 0x001f};
    const QList<quint32> rgb565{0xf800, 0x07e0, 0x001f};
    const QList<quint32> rgb101010{0x3ff00000, 0x000ffc00, 0x000003ff};
    for (int header : {12, 40, 52, 56, 108, 124}) {
        for (int bits : {1, 4, 8, 16, 24, 32}) {
            if (header == 12 && (bits == 16 || bits == 32))
                continue;
            const QList<QRgb> colours = table(bits <= 8 ? 1 << bits : 0);
            // At 32 bits the top byte is set: it is no alpha, the picture stays opaque.
            const auto values = bits <= 8    ? grid(w, h, quint32(colours.size()))
                                : bits == 16 ? grid(w, h, 0x8000, 0x1234)
                                             : grid(w, h, 0xffffffff, 0x9a5f37c1);
            const auto colour = [&](quint32 v) {
                return bits <= 8 ? colours[v] : bits == 16 ? masked(v, rgb555) : QRgb(0xff000000 | (v & 0xffffff));
            };
            for (bool topDown : {false, true}) {
                if (header == 12 && topDown)
                    continue;
                out.append({QStringLiteral("h%1 %2-bit%3").arg(header).arg(bits).arg(topDown ? " top-down" : ""),
                            file(header, w, topDown ? -h : h, bits, Rgb, colours, rows(bits, values, topDown)),
                            image(values, colour)});
            }
        }
        if (header == 12)
            continue;
        const auto values16 = grid(w, h, 0x10000, 0x0841);
        out.append({QStringLiteral("h%1 16-bit fields 565").arg(header),
                    file(header, w, h, 16, BitFields, {}, rows(16, values16), rgb565),
                    image(values16, [&](quint32 v) { return masked(v, rgb565); })});
        const auto values32 = grid(w, h, 0x40000000, 0x100401 * 97);
        out.append({QStringLiteral("h%1 32-bit fields 10 bits top-down").arg(header),
                    file(header, w, -h, 32, BitFields, {}, rows(32, values32, true), rgb101010),
                    image(values32, [&](quint32 v) { return masked(v, rgb101010); })});
    }
    const auto byTable = [](int colours) { return [t = table(colours)](quint32 v) { return t[v]; }; };

    // Colour tables: shorter than the depth allows, one colour, an index past the table.
    out.append({QStringLiteral("4-bit 5 colours"), file(40, w, h, 4, Rgb, table(5), rows(4, grid(w, h, 5))),
                image(grid(w, h, 5), byTable(5))});
    out.append({QStringLiteral("8-bit 1 colour"), file(40, w, h, 8, Rgb, table(1), rows(8, grid(w, h, 1))),
                image(grid(w, h, 1), byTable(1))});
    out.append(
        {QStringLiteral("8-bit index past the table"), file(40, w, h, 8, Rgb, table(3), rows(8, grid(w, h, 7))), {}});
    out.append(
        {QStringLiteral("1-bit index past the table"), file(40, w, h, 1, Rgb, table(1), rows(1, grid(w, h, 2))), {}});
    // An 8-bit 4 x 2 picture with one colour whose every pixel is 255.
    out.append({QStringLiteral("8-bit every index 255 of 1 colour"),
                QByteArray::fromHex("424d 42000000 00000000 3a000000 28000000 04000000 02000000 0100 0800 00000000 "
                                    "08000000 130b0000 130b0000 01000000 00000000 0000ff00 ffffffffffffffff"),
                {}});

    // Run-length streams, rows from the bottom. Pixels a delta skips or the stream never reaches
    // take the first colour (index 0).
    const auto rle = [&](const char *name, int bits, const char *hex, const QList<QList<quint32>> &top,
                         int colours = 8) {
        out.append({QString::fromLatin1(name),
                    file(40, int(top[0].size()), int(top.size()), bits, bits == 8 ? Rle8 : Rle4, table(colours),
                         QByteArray::fromHex(hex)),
                    colours < 8 ? QImage() : image(top, byTable(8))});
    };
    const char *runs8 = "0302 0003 040506 00 0000 0207 0002 0101 0301 0000 0803 0001";
    const QList<QList<quint32>> runs8Top = {
        {3, 3, 3, 3, 3, 3}, {0, 0, 0, 1, 1, 1}, {7, 7, 0, 0, 0, 0}, {2, 2, 2, 4, 5, 6}};
    rle("RLE8 runs, absolute, line end, delta, end", 8, runs8, runs8Top);
    rle("RLE8 ends inside an absolute run", 8, "0302 0003 04",
        {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {2, 2, 2, 4, 0, 0}});
    rle("RLE8 delta past the picture", 8, "0101 0002 ff7f 0301",
        {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}});
    rle("RLE8 runs past the row's end", 8, "ff02 0000 ff03 0001",
        {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {3, 3, 3, 3, 3, 3}, {2, 2, 2, 2, 2, 2}});
    // A run of one uses the high half of its byte only: the low half may be any value.
    rle("RLE4 runs, absolute, delta, no end", 4, "0312 0003 3450 0000 0005 345670 00 0000 0002 0201 017f",
        {{0, 0, 7, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {3, 4, 5, 6, 7, 0}, {1, 2, 1, 3, 4, 5}});
    rle("RLE4 ends inside an absolute run", 4, "0412 0005 34",
        {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {1, 2, 1, 2, 3, 4}});
    // The stream ends where the header's image size says, or at the end of the file if that
    // comes first.
    const auto sized = [&](const char *name, quint32 imageSize, const QList<QList<quint32>> &top) {
        QByteArray b = file(40, 6, 4, 8, Rle8, table(8), QByteArray::fromHex(runs8));
        put32(b, 34, imageSize);
        out.append({QString::fromLatin1(name), b, image(top, byTable(8))});
    };
    sized("RLE8 read up to its stated size", 2,
          {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {2, 2, 2, 0, 0, 0}});
    sized("RLE8 stated size past the file", 0x7fffffff, runs8Top);
    rle("RLE4 index past the table", 4, "04f2 0001", {{0}}, 3);
    rle("RLE8 index past the table", 8, "0003 010205 00 0001", {{0}}, 3);

    // Headers and data that do not add up.
    QByteArray good = file(40, 20, 10, 24, Rgb, {}, rows(24, grid(20, 10, 0x1000000, 0x10307)));
    const auto changed = [&](const char *name, const QByteArray &base, auto change) {
        QByteArray b = base;
        change(b);
        out.append({QString::fromLatin1(name), b, {}});
    };
    const QByteArray palette8 = file(40, w, h, 8, Rgb, table(16), rows(8, grid(w, h, 16)));
    // With 256 colours any byte is a colour: only the offset itself can tell.
    changed("pixel offset into the table", file(40, w, h, 8, Rgb, table(256), rows(8, grid(w, h, 256))),
            [](QByteArray &b) { put32(b, 10, 14 + 40 + 8); });
    changed("pixel offset past the end", good, [&](QByteArray &b) { put32(b, 10, quint32(good.size() + 100)); });
    changed("truncated pixels", good, [](QByteArray &b) { b.chop(30); });
    changed("truncated header", good, [](QByteArray &b) { b.truncate(30); });
    changed("truncated table", palette8, [](QByteArray &b) { b.truncate(14 + 40 + 20); });
    changed("claims 100000 x 100000", good, [](QByteArray &b) {
        put32(b, 18, 100000);
        put32(b, 22, 100000);
    });
    changed("RLE8 claims 100000 x 100000", file(40, 1, 1, 8, Rle8, table(2), QByteArray::fromHex("0001")),
            [](QByteArray &b) {
                put32(b, 18, 100000);
                put32(b, 22, 100000);
            });
    changed("width 0", good, [](QByteArray &b) { put32(b, 18, 0); });
    changed("3 planes", good, [](QByteArray &b) { put16(b, 26, 3); });
    changed("OS/2 64-byte header", good, [](QByteArray &b) { put32(b, 14, 64); });
    changed("header size 20", good, [](QByteArray &b) { put32(b, 14, 20); });
    changed("top-down RLE8", file(40, 2, 2, 8, Rle8, table(2), QByteArray::fromHex("0001")),
            [](QByteArray &b) { put32(b, 22, quint32(-2)); });
    changed("RLE4 at 8 bits", file(40, 2, 2, 8, Rle4, table(2), QByteArray::fromHex("0001")), [](QByteArray &) {});
    changed("JPEG compression", good, [](QByteArray &b) { put32(b, 30, 4); });
    changed("bit fields at 24 bits", good, [](QByteArray &b) { put32(b, 30, BitFields); });
    changed("2 bits a pixel", palette8, [](QByteArray &b) { put16(b, 28, 2); });
    changed("mask of split bits", file(40, w, h, 16, BitFields, {}, rows(16, grid(w, h, 0x10000)), {0xf00f, 0x0ff0, 0}),
            [](QByteArray &) {});
    changed("PNG named .bmp", QByteArray::fromHex("89504e470d0a1a0a0000000d49484452000000010000000108060000001f15c489"),
            [](QByteArray &) {});
    changed("text", QByteArray("BM not really a bitmap at all, only words"), [](QByteArray &) {});
    return out;
}

inline QList<std::pair<QString, QByteArray>> questionFiles()
{
    QByteArray full;
    for (int i = 0; i < 195; ++i)
        full += (i >= 100 && i % 10 == 4 ? QByteArray("jml") : "Ligne " + QByteArray::number(i) + " \xe9t\xe9 \x80") +
                "\r\n";
    return {
        {QStringLiteral("full"), full},
        {QStringLiteral("line-ends"), QByteArray("a\r\nb\rc\nd\n\re\r\n\r\n")},
        {QStringLiteral("nul"), QByteArray("avant\r\n\0apr\xe8s", 13)},
        {QStringLiteral("long-line"), QByteArray(300, 'x') + "\r\n" + QByteArray(256, 'y')},
        {QStringLiteral("code-page"), QByteArray("\x80\x81\x8d\x8f\x90\x9d\x9f\xa0\xff jml JML jml.")},
    };
}

} // namespace seeds
