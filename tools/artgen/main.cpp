// Picture generator: draws every registered picture and writes it as a Windows bitmap.
// Usage: artgen <repository root> [file name prefix]
#include "artgen.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainterPath>
#include <QTextStream>

#include <cmath>
#include <vector>

namespace {

// Keeps a list of pictures and, in main, draws each one that passes the name filter on a fresh
// image and saves it under the given root. registerPicture fills the list and main walks it in
// registration order. Drawing functions receive a painter with a black 1.5 pen and a 12 pixel
// font.
struct Picture {
    const char *folder;
    const char *file;
    int w;
    int h;
    artgen::DrawFn draw;
    int indexedColours;
};

// The list is built on the first call, so registration also works during static initialisation,
// before main runs.
std::vector<Picture> &pictures()
{
    static std::vector<Picture> all;
    return all;
}

} // namespace

namespace artgen {

// Only the pointers are stored, so both strings must live as long as the list. The returned count
// lets a call initialise a variable.
int registerPicture(const char *folder, const char *file, int w, int h, DrawFn draw, int indexedColours)
{
    pictures().push_back({folder, file, w, h, draw, indexedColours});
    return int(pictures().size());
}

QFont pictureFont(int px, bool bold, bool italic)
{
    // Liberation Sans has no subscript or superscript digits and signs (H₃O⁺): DejaVu Sans
    // draws them, named here so that no other installed font can change a picture.
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    f.setPixelSize(px);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

void arrow(QPainter &p, QPointF a, QPointF b, qreal head)
{
    p.drawLine(a, b);
    const qreal angle = std::atan2(b.y() - a.y(), b.x() - a.x());
    // The head's sides lie 0.4 radian off the shaft: for an arrow ending at (10, 0) with head 7,
    // the corners are near (3.55, 2.73) and (3.55, -2.73).
    const QPointF l = b - QPointF(std::cos(angle - 0.4) * head, std::sin(angle - 0.4) * head);
    const QPointF r = b - QPointF(std::cos(angle + 0.4) * head, std::sin(angle + 0.4) * head);
    QPainterPath path;
    path.moveTo(b);
    path.lineTo(l);
    path.lineTo(r);
    path.closeSubpath();
    p.save();
    p.setBrush(p.pen().color());
    p.drawPath(path);
    p.restore();
}

void centredText(QPainter &p, QPointF centre, const QString &s)
{
    const QRectF big(centre.x() - 200, centre.y() - 100, 400, 200);
    p.drawText(big, Qt::AlignCenter, s);
}

} // namespace artgen

int main(int argc, char **argv)
{
    // Qt reads this when the application object is built, so it must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    if (argc < 2) {
        out << "usage: artgen <repository root> [name filter]\n";
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    const QString filter = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    int failures = 0;
    for (const Picture &pic : pictures()) {
        const QString name = QString::fromLatin1(pic.file);
        // An empty filter keeps everything.
        if (!filter.isEmpty() && !name.startsWith(filter))
            continue;
        // A PNG (icon, glyph) starts transparent; a bitmap starts white.
        const bool png = name.endsWith(QLatin1String(".png"));
        QImage image(pic.w, pic.h, png ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        image.fill(png ? Qt::transparent : Qt::white);
        {
            // The inner scope ends the painter before the image is converted and saved.
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            p.setPen(QPen(Qt::black, 1.5));
            p.setFont(artgen::pictureFont(12));
            pic.draw(p);
        }
        if (pic.indexedColours > 0)
            image = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
        root.mkpath(QString::fromLatin1(pic.folder));
        const QString path = root.filePath(QString::fromLatin1(pic.folder) + u'/' + name);
        if (!image.save(path, png ? "PNG" : "BMP")) {
            out << "cannot write " << path << "\n";
            ++failures;
        } else {
            out << "wrote " << path << " (" << pic.w << "x" << pic.h << ")\n";
        }
    }
    return failures == 0 ? 0 : 1;
}
