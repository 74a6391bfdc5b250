// Loading a picture file for a picture box: the bitmap reader's pixels wrapped in an image.
#include "windows/picture.h"

#include "content/bitmapfile.h"
#include "content/loadfailure.h"

#include <cstring>

QImage decodeBitmap(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return {};
    const Bitmap bitmap = decodeWindowsBitmap(bytes);
    QImage image(bitmap.width, bitmap.height, QImage::Format_RGB32);
    if (image.isNull()) // out of memory
        throw LoadFailure(QStringLiteral("Image bitmap incorrecte"));
    for (int y = 0; y < bitmap.height; ++y)
        std::memcpy(image.scanLine(y), bitmap.pixels.constData() + qsizetype(y) * bitmap.width, 4 * size_t(bitmap.width));
    return image;
}

QImage loadPicture(const ContentPath &path)
{
    return decodeBitmap(readContentFile(path, maxBitmapFileBytes, QStringLiteral("Image bitmap incorrecte")));
}
