// The program's fonts: the classic faces mapped onto installed metric-compatible ones.
#include "kit/fonts.h"

#include "kit/controls.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QStringList>
#include <QStyle>
#include <QStyleFactory>

namespace {

// The handwriting faces in order of preference, then the italic serif. The font database takes
// the first installed one, without asking the font system to match names that are not there.
const QStringList &scriptFamilies()
{
    static const QStringList families = {
        QStringLiteral("Lucida Handwriting"), QStringLiteral("URW Chancery L"), QStringLiteral("Z003"),
        QStringLiteral("TeX Gyre Chorus"),    QStringLiteral("Dancing Script"), QStringLiteral("Comic Neue"),
        QStringLiteral("Liberation Serif")};
    return families;
}

} // namespace

QFont classicFont(Face face, int px, int style)
{
    QFont f(QStringLiteral("Liberation Sans"));
    if (face == Face::Script) {
        f.setFamilies(scriptFamilies());
        // Z003, the face the build draws the script texts in, runs narrower than Lucida
        // Handwriting: at the same height its "Orvane" inks 73 pixels of the 110 its label is
        // laid out for. Widened, it fills them.
        f.setStretch(scriptStretch);
    }
    f.setPixelSize(px);
    f.setBold((style & Bold) != 0 || face == Face::System);
    f.setItalic((style & Italic) != 0 || face == Face::Script);
    f.setUnderline((style & Underline) != 0);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

int emboldening(const QFont &font)
{
    if (!font.bold())
        return 0;
    static QHash<QString, bool> faceHasBold;
    const QString family = QFontInfo(font).family();
    auto known = faceHasBold.constFind(family);
    if (known == faceHasBold.constEnd()) {
        bool bold = false;
        for (const QString &style : QFontDatabase::styles(family))
            bold = bold || QFontDatabase::weight(family, style) >= QFont::DemiBold;
        known = faceHasBold.insert(family, bold);
    }
    return *known ? 0 : std::max(1, font.pixelSize() / 24);
}
