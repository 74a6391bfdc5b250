// Characters Windows-1252 cannot hold, written as the question bank writes them.
#pragma once

#include <QList>
#include <QString>

namespace importer {

// One character replaced, and what stands in its place.
struct Replacement {
    QString character;
    QString writtenAs;
    bool operator==(const Replacement &) const = default;
};

// The text with every character the code page lacks written the bank's way: Greek letters by
// their names (alpha, lambda; µ for mu, "ohms" for omega after a number, kΩ as kilohms),
// √ as racine, powers and indices as ^-3 and plain digits, arrows and comparisons in ASCII,
// other accented letters without their accent; anything else as "?". Each replacement made is
// added to replaced, once.
QString bankNotation(const QString &text, QList<Replacement> &replaced);

} // namespace importer
