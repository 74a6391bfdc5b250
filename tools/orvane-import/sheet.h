// Reading a spreadsheet saved as CSV or TSV: one question a row, under a header naming the columns.
#pragma once

#include "source.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace importer {

// One record of the file: its fields and the line it starts on (from 1).
struct Record {
    QStringList fields;
    int line = 0;
};

// The records of a CSV text by RFC 4180's rules with the given separator: a field in double
// quotes may hold the separator, line breaks and "" for a quote. Throws Refusal for a quote
// that is not closed, a character after a closing quote, a quote inside a field not quoted.
QList<Record> csvRecords(const QString &text, QChar separator);

// The questions of the file: the encoding (UTF-8 with or without its mark, else
// Windows-1252) and the separator (tab, ";" or ",": the one that splits the header into the
// columns) found from the file itself; the header names the columns question, A, B, C, D,
// réponse (A to D or 1 to 4), image, description, corrigé, in any case, accents optional.
// Blank rows are passed over. Throws Refusal: no header naming question, A, B and réponse, a
// bad quote, a row of more fields than the header.
Source readSheet(const QByteArray &bytes);

} // namespace importer
