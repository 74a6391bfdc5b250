// The program's fonts: the classic faces mapped onto installed metric-compatible ones.
#include "windows/fonts.h"

#include "windows/controls.h"

#include <QApplication>
#include <QFontInfo>
#include <QStringList>
#include <QStyle>
#include <QStyleFactory>

namespace {

QString scriptFamily()
{
    static const QString family = [] {
        const QStringList wanted = {
            QStringLiteral("Lucida Handwriting"), QStringLiteral("URW Chancery L"), QStringLiteral("Z003"),
            QStringLiteral("TeX Gyre Chorus"),    QStringLiteral("Dancing Script"), QStringLiteral("Comic Neue")};
        for (const QString &f : wanted) {
            // What the font system really gives for the name ("Z003 [urw]" when it has foundries).
            if (QFontInfo(QFont(f)).family().startsWith(f, Qt::CaseInsensitive))
                return f;
        }
        return QStringLiteral("Liberation Serif");
    }();
    return family;
}

} // namespace

// The artwork is compiled into the windows library; a static library's resources must be
// registered by hand.
static void initArt()
{
    Q_INIT_RESOURCE(art);
}

QFont police(Face face, int px, int style)
{
    QFont f(face == Face::Script ? scriptFamily() : QStringLiteral("Liberation Sans"));
    f.setPixelSize(px);
    f.setBold((style & Bold) != 0 || face == Face::System);
    f.setItalic((style & Italic) != 0 || face == Face::Script);
    f.setUnderline((style & Underline) != 0);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

void useProgramStyle()
{
    initArt();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QApplication::setPalette(classicPalette());
    QApplication::setFont(police(Face::System, 13));
}
