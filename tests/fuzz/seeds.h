// The fuzzers' seed inputs and the picture tests' cases: bitmaps of every variant and their
// edge cases, each with the picture it must decode to, and a few question files.
#pragma once

#include "bitmapwriter.h"
#include "content/bitmapfile.h"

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
    QImage expected;                           // null: the file must be refused
    BitmapFault fault = BitmapFault::NotBitmap; // why, when refused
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

// The picture of a grid, each value turned into its colour; with an alpha channel or opaque.
inline QImage image(const QList<QList<quint32>> &values, const std::function<QRgb(quint32)> &colour,
                    QImage::Format format = QImage::Format_RGB32)
{
    QImage out(int(values[0].size()), int(values.size()), format);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x)
            out.setPixel(x, y, colour(values[y][x]));
    }
    return out;
}

// The colour of a pixel value through red, green, blue and (when given) alpha bit masks, each
// scaled to 0-255; opaque without an alpha mask.
inline QRgb masked(quint32 v, const QList<quint32> &masks)
{
    int c[4] = {0, 0, 0, 255};
    for (int i = 0; i < masks.size(); ++i) {
        const int shift = std::countr_zero(masks[i]);
        c[i] = int(std::lround(double((v & masks[i]) >> shift) * 255.0 / double(masks[i] >> shift)));
    }
    return qRgba(c[0], c[1], c[2], c[3]);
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
    const auto refused = [&](const QString &name, const QByteArray &bytes, BitmapFault fault) {
        out.append({name, bytes, {}, fault});
    };
    refused(QStringLiteral("8-bit index past the table"), file(40, w, h, 8, Rgb, table(3), rows(8, grid(w, h, 7))),
            BitmapFault::IndexPastTable);
    refused(QStringLiteral("1-bit index past the table"), file(40, w, h, 1, Rgb, table(1), rows(1, grid(w, h, 2))),
            BitmapFault::IndexPastTable);
    // An 8-bit 4 x 2 picture with one colour whose every pixel is 255.
    refused(QStringLiteral("8-bit every index 255 of 1 colour"),
            QByteArray::fromHex("424d 42000000 00000000 3a000000 28000000 04000000 02000000 0100 0800 00000000 "
                                "08000000 130b0000 130b0000 01000000 00000000 0000ff00 ffffffffffffffff"),
            BitmapFault::IndexPastTable);

    // Alpha, as the drawing programs write a drawing on a transparent background: at 16 and 32
    // bits, an alpha mask in a header of 56 bytes or more, or alpha bit fields after a 40-byte one.
    const QList<quint32> argb8888{0x00ff0000, 0x0000ff00, 0x000000ff, 0xff000000};
    const QList<quint32> argb1555{0x7c00, 0x03e0, 0x001f, 0x8000};
    const QList<QList<quint32>> drawing = {{0x00123456, 0x80ff0000, 0xffff0000, 0x80ff0000, 0x00000000},
                                           {0x00000000, 0xffff0000, 0x40ff0000, 0xffff0000, 0x00abcdef},
                                           {0x00000000, 0x80ff0000, 0xffff0000, 0x80ff0000, 0x01000000}};
    const QList<QList<quint32>> drawing16 = {{0x0000, 0xfc00, 0xfc00, 0x7c1f, 0x001f},
                                             {0x0000, 0xfc00, 0x83e0, 0xfc00, 0x7fff},
                                             {0x8000, 0xfc00, 0xfc00, 0xfc00, 0x0000}};
    const auto alpha = [&](const char *name, int header, int bits, quint32 compression, const QList<QList<quint32>> &v,
                           const QList<quint32> &masks, bool topDown = false) {
        out.append({QString::fromLatin1(name),
                    file(header, w, topDown ? -h : h, bits, compression, {}, rows(bits, v, topDown), masks),
                    image(v, [&](quint32 p) { return masked(p, masks); }, QImage::Format_ARGB32)});
    };
    alpha("ImageMagick 32-bit with alpha: v5 header, bit fields", 124, 32, BitFields, drawing, argb8888);
    alpha("GIMP A8R8G8B8 without colour space: 56-byte header", 56, 32, BitFields, drawing, argb8888);
    alpha("v4 header, alpha mask, top-down", 108, 32, BitFields, drawing, argb8888, true);
    alpha("alpha bit fields after a 40-byte header", 40, 32, AlphaBitFields, drawing, argb8888);
    alpha("v4 header, no compression, its alpha mask", 108, 32, Rgb, drawing, argb8888);
    alpha("GIMP A1R5G5B5: v5 header, 16-bit fields", 124, 16, BitFields, drawing16, argb1555);
    // An alpha mask whose alpha is 0 in every pixel: a channel never filled in, the picture opaque.
    const auto unfilled = grid(w, h, 0x1000000, 0x10307);
    out.append({QStringLiteral("alpha mask, alpha 0 everywhere: opaque"),
                file(124, w, h, 32, BitFields, {}, rows(32, unfilled), argb8888),
                image(unfilled, [](quint32 v) { return QRgb(0xff000000 | v); })});
    // Pillow's RGBA: a 40-byte header without compression holds no alpha mask.
    out.append({QStringLiteral("Pillow RGBA: 40-byte header, no alpha mask: opaque"),
                file(40, w, h, 32, Rgb, {}, rows(32, drawing)),
                image(drawing, [](quint32 v) { return QRgb(0xff000000 | v); })});
    // At 24 bits no bits are left for alpha: the header's mask means nothing.
    const auto values24 = grid(w, h, 0x1000000, 0x10307);
    out.append({QStringLiteral("alpha mask at 24 bits: opaque"),
                file(124, w, h, 24, Rgb, {}, rows(24, values24), argb8888),
                image(values24, [](quint32 v) { return QRgb(0xff000000 | v); })});
    // A 52-byte header holds the red, green and blue masks only.
    out.append({QStringLiteral("52-byte header: no alpha mask"),
                file(52, w, h, 32, BitFields, {}, rows(32, drawing), argb8888),
                image(drawing, [](quint32 v) { return QRgb(0xff000000 | v); })});
    QByteArray split = file(124, w, h, 32, BitFields, {}, rows(32, drawing), argb8888);
    put32(split, 14 + 52, 0xf0000001);
    refused(QStringLiteral("alpha mask of split bits"), split, BitmapFault::SplitMask);
    refused(QStringLiteral("alpha bit fields at 24 bits"), file(40, w, h, 24, AlphaBitFields, {}, rows(24, values24)),
            BitmapFault::CompressionDepth);

    // Run-length streams, rows from the bottom. Pixels a delta skips or the stream never reaches
    // take the first colour (index 0).
    const auto rle = [&](const char *name, int bits, const char *hex, const QList<QList<quint32>> &top,
                         int colours = 8) {
        const QByteArray bytes = file(40, int(top[0].size()), int(top.size()), bits, bits == 8 ? Rle8 : Rle4,
                                      table(colours), QByteArray::fromHex(hex));
        if (colours < 8)
            refused(QString::fromLatin1(name), bytes, BitmapFault::IndexPastTable);
        else
            out.append({QString::fromLatin1(name), bytes, image(top, byTable(8))});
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
    rle("RLE8 index past the table", 8, "0003 010205 00 0001", {{0, 0, 0}}, 3);
    // Pixels past a row's end are never shown: their colour is not looked up, so a colour
    // the table lacks there does no harm.
    const auto unseen = [&](const char *name, int bits, const char *hex, const QList<quint32> &row) {
        out.append({QString::fromLatin1(name),
                    file(40, int(row.size()), 1, bits, bits == 8 ? Rle8 : Rle4, table(2), QByteArray::fromHex(hex)),
                    image({row}, byTable(2))});
    };
    unseen("RLE8 2 x 1, a run past the row's end in no colour of the table", 8, "0201 0107 0001", {1, 1});
    unseen("RLE8 absolute run cut at the row's end, in no colour past it", 8, "0003 010009 00 0001", {1, 0});
    unseen("RLE4 run of two cut after the first, its second in no colour", 4, "021f 0001", {1});

    // Headers and data that do not add up.
    QByteArray good = file(40, 20, 10, 24, Rgb, {}, rows(24, grid(20, 10, 0x1000000, 0x10307)));
    const auto changed = [&](const char *name, const QByteArray &base, BitmapFault fault, auto change) {
        QByteArray b = base;
        change(b);
        refused(QString::fromLatin1(name), b, fault);
    };
    const auto same = [](QByteArray &) {};
    const QByteArray palette8 = file(40, w, h, 8, Rgb, table(16), rows(8, grid(w, h, 16)));
    // With 256 colours any byte is a colour: only the offset itself can tell.
    changed("pixel offset into the table", file(40, w, h, 8, Rgb, table(256), rows(8, grid(w, h, 256))),
            BitmapFault::PixelsInHeaders, [](QByteArray &b) { put32(b, 10, 14 + 40 + 8); });
    changed("pixel offset past the end", good, BitmapFault::Truncated,
            [&](QByteArray &b) { put32(b, 10, quint32(good.size() + 100)); });
    changed("pixel offset past what the reader reads", good, BitmapFault::PixelsTooFar,
            [](QByteArray &b) { put32(b, 10, quint32(maxBitmapPixelOffset + 1)); });
    changed("truncated pixels", good, BitmapFault::Truncated, [](QByteArray &b) { b.chop(30); });
    changed("truncated header", good, BitmapFault::Truncated, [](QByteArray &b) { b.truncate(30); });
    changed("truncated file header", good, BitmapFault::Truncated, [](QByteArray &b) { b.truncate(8); });
    changed("truncated table", palette8, BitmapFault::Truncated, [](QByteArray &b) { b.truncate(14 + 40 + 20); });
    changed("claims 100000 x 100000", good, BitmapFault::TooLarge, [](QByteArray &b) {
        put32(b, 18, 100000);
        put32(b, 22, 100000);
    });
    changed("RLE8 claims 100000 x 100000", file(40, 1, 1, 8, Rle8, table(2), QByteArray::fromHex("0001")),
            BitmapFault::TooLarge, [](QByteArray &b) {
                put32(b, 18, 100000);
                put32(b, 22, 100000);
            });
    changed("width 0", good, BitmapFault::NoPixels, [](QByteArray &b) { put32(b, 18, 0); });
    changed("3 planes", good, BitmapFault::Planes, [](QByteArray &b) { put16(b, 26, 3); });
    changed("OS/2 64-byte header", good, BitmapFault::Os2Header, [](QByteArray &b) { put32(b, 14, 64); });
    changed("OS/2 16-byte header", good, BitmapFault::Os2Header, [](QByteArray &b) { put32(b, 14, 16); });
    changed("header size 200", good, BitmapFault::HeaderSize, [](QByteArray &b) { put32(b, 14, 200); });
    changed("top-down RLE8", file(40, 2, 2, 8, Rle8, table(2), QByteArray::fromHex("0001")), BitmapFault::TopDownRuns,
            [](QByteArray &b) { put32(b, 22, quint32(-2)); });
    changed("RLE4 at 8 bits", file(40, 2, 2, 8, Rle4, table(2), QByteArray::fromHex("0001")),
            BitmapFault::CompressionDepth, same);
    changed("JPEG compression", good, BitmapFault::JpegInside, [](QByteArray &b) { put32(b, 30, 4); });
    changed("PNG compression", good, BitmapFault::PngInside, [](QByteArray &b) { put32(b, 30, 5); });
    changed("CMYK compression", good, BitmapFault::Compression, [](QByteArray &b) { put32(b, 30, 11); });
    changed("bit fields at 24 bits", good, BitmapFault::CompressionDepth, [](QByteArray &b) { put32(b, 30, BitFields); });
    changed("2 bits a pixel", palette8, BitmapFault::Depth, [](QByteArray &b) { put16(b, 28, 2); });
    changed("64 bits a pixel", good, BitmapFault::Depth, [](QByteArray &b) { put16(b, 28, 64); });
    changed("colours used past the depth", palette8, BitmapFault::TableTooLong, [](QByteArray &b) { put32(b, 46, 300); });
    changed("mask of split bits", file(40, w, h, 16, BitFields, {}, rows(16, grid(w, h, 0x10000)), {0xf00f, 0x0ff0, 0}),
            BitmapFault::SplitMask, same);
    changed("PNG named .bmp", QByteArray::fromHex("89504e470d0a1a0a0000000d49484452000000010000000108060000001f15c489"),
            BitmapFault::PngFile, same);
    changed("JPEG named .bmp", QByteArray::fromHex("ffd8ffe000104a46494600010100000100010000"), BitmapFault::JpegFile,
            same);
    changed("GIF named .bmp", QByteArray("GIF89a\x01\x00\x01\x00\x00\x00\x00"), BitmapFault::GifFile, same);
    changed("text", QByteArray("BM not really a bitmap at all, only words"), BitmapFault::HeaderSize, same);
    changed("words without BM", QByteArray("not a bitmap"), BitmapFault::NotBitmap, same);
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
