// The program's artwork: its pictures read from the resources, and the program icon.
#include "kit/art.h"

#include <QImageReader>
#include <QPixmap>

QImage artImage(const QString &path)
{
    // Read by the built-in reader of the format the name gives: with detection on, Qt first loads
    // every image plugin to ask whether it reads the file.
    QImageReader reader(path, path.section(u'.', -1).toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

const QIcon &programIcon()
{
    static const QIcon icon(QPixmap::fromImage(artImage(QStringLiteral(":/art/icone.png"))));
    return icon;
}
