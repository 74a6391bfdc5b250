// The program icon, decoded once from the artwork and shared by every window.
#include "windows/art.h"

#include <QPixmap>

const QIcon &programIcon()
{
    // Its format named: from a bare file name Qt would try each image plugin on the file.
    static const QIcon icon(QPixmap(QStringLiteral(":/art/icone.png"), "PNG"));
    return icon;
}
