// Checking a Windows bitmap file's headers against its size before anything decodes it.
#include "content/bitmapfile.h"

#include <QtEndian>

#include <cstdlib>

namespace {

quint32 u32(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}
qint32 s32(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<qint32>(b.constData() + at);
}
quint16 u16(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}

enum Compression : quint32 { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3 };

} // namespace

bool bitmapAddsUp(const QByteArray &bytes)
{
    constexpr qsizetype fileHeader = 14;
    const qint64 size = bytes.size();
    if (size < fileHeader + 12 || bytes[0] != 'B' || bytes[1] != 'M')
        return false;
    const qint64 offBits = u32(bytes, 10);
    const qint64 infoSize = u32(bytes, 14);
    if (infoSize != 12 && infoSize != 40 && infoSize != 52 && infoSize != 56 && infoSize != 64 && infoSize != 108 &&
        infoSize != 124)
        return false;
    if (fileHeader + infoSize > size)
        return false;

    qint64 width = 0;
    qint64 height = 0;
    int planes = 0;
    int bitCount = 0;
    quint32 compression = Rgb;
    qint64 imageSize = 0;
    qint64 coloursUsed = 0;
    qint64 paletteEntry = 4;
    if (infoSize == 12) { // OS/2 core header
        width = u16(bytes, 18);
        height = u16(bytes, 20);
        planes = u16(bytes, 22);
        bitCount = u16(bytes, 24);
        paletteEntry = 3;
    } else {
        width = s32(bytes, 18);
        height = s32(bytes, 22);
        planes = u16(bytes, 26);
        bitCount = u16(bytes, 28);
        compression = u32(bytes, 30);
        imageSize = u32(bytes, 34);
        coloursUsed = u32(bytes, 46);
    }
    if (planes != 1 || width <= 0 || height == 0)
        return false;
    const qint64 rows = std::llabs(height);

    switch (bitCount) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        break;
    default:
        return false;
    }
    qint64 masks = 0;
    switch (compression) {
    case Rgb:
        break;
    case Rle8:
        if (bitCount != 8 || height < 0)
            return false;
        break;
    case Rle4:
        if (bitCount != 4 || height < 0)
            return false;
        break;
    case BitFields:
        if (bitCount != 16 && bitCount != 32)
            return false;
        if (infoSize == 40)
            masks = 12;
        break;
    default:
        return false;
    }

    qint64 paletteColours = 0;
    if (bitCount <= 8)
        paletteColours = coloursUsed != 0 ? coloursUsed : (qint64(1) << bitCount);
    if (paletteColours > 256 && bitCount <= 8)
        return false;
    const qint64 paletteEnd = fileHeader + infoSize + masks + paletteColours * paletteEntry;
    if (paletteEnd > size || offBits < fileHeader + infoSize + masks || offBits >= size)
        return false;

    if (compression == Rle8 || compression == Rle4)
        return imageSize > 0 && offBits + imageSize <= size;
    const qint64 rowBytes = ((width * bitCount + 31) / 32) * 4;
    if (rowBytes > size || rows > size) // keeps the product below from overflowing
        return false;
    return offBits + rowBytes * rows <= size;
}
