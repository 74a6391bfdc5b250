// The program's set-up: its title, and the look and resources every window of it shares.
#include "kit/setup.h"

#include "kit/art.h"
#include "kit/fonts.h"
#include "kit/look.h"
#include "kit/screenreader.h"

#include <QApplication>
#include <QStyleFactory>

// The artwork is compiled into the kit; a static library's resources must be registered by hand.
static void initArt()
{
    Q_INIT_RESOURCE(art);
}

void setUpProgram()
{
    initArt();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QApplication::setPalette(classicPalette());
    QApplication::setFont(police(Face::System, 13));
    QApplication::setWindowIcon(programIcon());
    installAccessibleRoles();
}
