// Pictures of the chimie questions: stereochemistry, kinetics, acids and bases.
#include "artgen.h"
