// Pictures of the Physique questions: gravitation, magnetism, electrostatics, work and energy,
// oscillating systems.
#include "artgen.h"

#include <QPainterPath>
#include <QPolygonF>
