// Loading a picture file for a picture box: the bitmap reader's pixels wrapped in an image.
#include "kit/picture.h"

#include "content/bitmapfile.h"
#include "content/loadfailure.h"

QImage decodeBitmap(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return {};
    const Bitmap bitmap = decodeWindowsBitmap(bytes);
    // The image shares the decoded pixels rather than copying them, and releases them with it.
    auto *pixels = new QList<quint32>(bitmap.pixels);
    return QImage(
        reinterpret_cast<const uchar *>(pixels->constData()), bitmap.width, bitmap.height, 4 * qsizetype(bitmap.width),
        bitmap.alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32,
        [](void *shared) { delete static_cast<QList<quint32> *>(shared); }, pixels);
}

QImage loadPicture(const ContentPath &path)
{
    return decodeBitmap(readContentStart(path, bitmapHeadBytes, [](const QByteArray &head) {
        return head.isEmpty() ? 0 : bitmapFileExtent(head);
    }));
}
