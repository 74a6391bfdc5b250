// The spoken forms of the formulae: a text with its notations (powers of ten, units, exponents,
// products and quotients) as a teacher says them, for what a screen reader is given.
#pragma once

#include <QString>

// The text with each notation in words: "10^-3" as "10 puissance moins 3", "2,0.10^-3" as
// "2,0 fois 10 puissance moins 3", "mol.L^-1" as "mole par litre", "m.s^-2" and "m/s²" as
// "mètre par seconde carrée", "r²" as "r au carré", "G.M / d²" as "G fois M sur d au carré".
// A run of unit symbols is said as units after a number, after "en" or in parentheses, or when
// it is written with exponents or products; otherwise a quotient of letters is said "sur" (F
// T/L, a force of the Earth on the Moon). Words and numbers without notation are left as they
// are, and so is a file's path ("/usr/share/orvane/data/1000.cor"). The shown text is never
// changed: this is what the screen reader says instead.
QString spokenForm(const QString &text);
