// The program's fonts: the classic faces mapped onto installed metric-compatible ones.
#include "windows/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStyle>
#include <QStyleFactory>
#include <QStringList>

namespace {

QString scriptFamily()
{
    static const QString family = [] {
        const QStringList wanted = {QStringLiteral("Lucida Handwriting"), QStringLiteral("URW Chancery L"),
                                    QStringLiteral("Z003"), QStringLiteral("TeX Gyre Chorus"),
                                    QStringLiteral("Dancing Script"), QStringLiteral("Comic Neue")};
        const QStringList installed = QFontDatabase::families();
        for (const QString &f : wanted) {
            if (installed.contains(f, Qt::CaseInsensitive))
                return f;
        }
        return QStringLiteral("Liberation Serif");
    }();
    return family;
}

} // namespace

QFont police(Face face, int px, int style)
{
    QFont f(face == Face::Script ? scriptFamily() : QStringLiteral("Liberation Sans"));
    f.setPixelSize(px);
    f.setBold((style & Bold) != 0 || face == Face::System);
    f.setItalic((style & Italic) != 0 || (face == Face::Script && f.family() == QStringLiteral("Liberation Serif")));
    f.setUnderline((style & Underline) != 0);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

void useProgramStyle()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setFont(police(Face::System, 13));
}
