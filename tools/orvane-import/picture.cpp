// A teacher's picture made into the bitmap the quiz window's picture box shows.
#include "picture.h"

#include "source.h"

#include "content/bitmapfile.h"
#include "kit/fit.h"
#include "kit/look.h"
#include "kit/picture.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace importer {

namespace {

// The most pixels a picture may have before it is scaled: a photograph from any camera.
constexpr qint64 maxPixels = 100'000'000;

const QSize box{fit::pictureBoxWidth, fit::pictureBoxHeight};

Refusal refused(const QString &why)
{
    return Refusal{0, why};
}

QImage decodeSvg(const QByteArray &bytes)
{
    QSvgRenderer svg(bytes);
    if (!svg.isValid())
        throw refused(QStringLiteral("dessin SVG illisible"));
    QSizeF size = svg.defaultSize();
    if (size.isEmpty())
        size = svg.viewBoxF().size();
    if (size.isEmpty())
        throw refused(QStringLiteral("dessin SVG sans taille (ni width, height ni viewBox)"));
    // A drawing has no pixels of its own: it is drawn as large as the box takes it.
    const QSize drawn = size.scaled(QSizeF(box), Qt::KeepAspectRatio).toSize().expandedTo(QSize(1, 1));
    QImage image(drawn, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    svg.render(&p, QRectF(QPointF(0, 0), QSizeF(drawn)));
    return image;
}

QImage decodeRaster(const QByteArray &bytes, const QByteArray &format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > maxPixels)
        throw refused(
            QStringLiteral("image de %1 × %2 pixels, plus que l'import n'en lit").arg(size.width()).arg(size.height()));
    QImage image = reader.read();
    if (image.isNull())
        throw refused(QStringLiteral("image %1 qui ne se décode pas : %2")
                          .arg(QString::fromLatin1(format).toUpper(), reader.errorString()));
    return image;
}

} // namespace

QByteArray pictureBoxBitmap(const QByteArray &bytes)
{
    if (bytes.size() > maxPictureBytes)
        throw refused(QStringLiteral("image de %1 octets, l'import en lit au plus %2 Mo")
                          .arg(bytes.size())
                          .arg(maxPictureBytes / (1024 * 1024)));
    QImage image;
    const QByteArray head = bytes.left(4096).trimmed();
    if (bytes.startsWith("\x89PNG\r\n\x1a\n")) {
        image = decodeRaster(bytes, "png");
    } else if (bytes.startsWith("\xff\xd8\xff")) {
        image = decodeRaster(bytes, "jpeg");
    } else if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")) {
        image = decodeRaster(bytes, "gif");
    } else if (bytes.startsWith("BM")) {
        // A bitmap is read by the program's own reader, as the picture box will read the result.
        try {
            image = decodeBitmap(bytes);
        } catch (const LoadFailure &) {
            throw refused(QStringLiteral("fichier BMP que le lecteur du programme refuse (abîmé ou d'une variante "
                                         "rare)"));
        }
    } else if (head.startsWith("<") && bytes.left(65536).contains("<svg")) {
        image = decodeSvg(bytes);
    } else {
        throw refused(QStringLiteral("ce n'est ni une image PNG, JPEG, GIF, BMP ni un dessin SVG"));
    }
    if (image.isNull())
        throw refused(QStringLiteral("image vide"));
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.width() > box.width() || image.height() > box.height())
        image = image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Where the picture is transparent, the box's background shows, as it would around it.
    QImage shown(image.size(), QImage::Format_RGB32);
    shown.fill(classicPalette().color(QPalette::Window));
    {
        QPainter p(&shown);
        p.drawImage(0, 0, image);
    }
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    if (!shown.save(&out, "BMP"))
        throw refused(QStringLiteral("l'image n'a pas pu être écrite en BMP"));
    return out.data();
}

} // namespace importer
