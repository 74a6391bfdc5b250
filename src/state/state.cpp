// The program-wide state shared by the windows: chosen subject and chapter, the test in progress.
#include "state/state.h"

QString subjectHeader(qint16 matiere)
{
    switch (matiere) {
    case 1000:
        return QStringLiteral("physique");
    case 2000:
        return QStringLiteral("Chimie");
    case 3000:
        return QStringLiteral("Spécialité physique");
    case 4000:
        return QStringLiteral("Spécialité chimie");
    default:
        return {};
    }
}
