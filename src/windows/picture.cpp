// Loading a picture file for a picture box: Windows bitmaps only, checked before decoding.
#include "windows/picture.h"

#include "content/bitmapfile.h"
#include "content/loadfailure.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

QImage decodeBitmap(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return {};
    // Qt's reader takes a truncated bitmap or a pixel offset past the end without a word,
    // so the headers are checked against the size first.
    if (!bitmapAddsUp(bytes))
        throw LoadFailure(QStringLiteral("Image bitmap incorrecte"));
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "bmp");
    reader.setAllocationLimit(pictureAllocationLimitMB);
    QImage image = reader.read();
    if (image.isNull())
        throw LoadFailure(QStringLiteral("Image bitmap incorrecte"));
    return image;
}

QImage loadPicture(const ContentPath &path)
{
    QFile f;
    openForReading(path, f);
    return decodeBitmap(f.readAll());
}
