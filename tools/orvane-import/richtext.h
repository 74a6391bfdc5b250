// Rich text made plain: HTML (and Moodle's and Markdown formats) to the lines Orvane shows.
#pragma once

#include "source.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace importer {

enum class TextFormat {
    Html,     // Moodle's "html"
    Moodle,   // Moodle's auto-format: HTML in which a line break is a line
    Markdown, // paragraphs, ![alt](src) pictures, emphasis dropped, inline HTML
    Plain,    // every character as it stands, a line break a line
};

struct PlainText {
    QStringList lines;
    QList<PictureRef> pictures; // each <img> in order, its src and alt
};

// The lines of a text: paragraphs, <br> and list items start a line; <sub> is written on the
// line (H<sub>2</sub>O: H2O) and <sup> as the bank writes a power (10<sup>-3</sup>: 10^-3;
// m<sup>2</sup>: m²); entities decoded; spaces run together; tags and comments dropped; the
// blank lines at either end dropped.
PlainText plainText(const QString &text, TextFormat format);

// The text of a file whose encoding it does not state: UTF-8 (a byte-order mark dropped), else
// Windows-1252, as a spreadsheet or a text editor saves it.
QString decodeTeacherText(const QByteArray &bytes);

// A power as the bank writes it after the character before it: ² ³ ¹ alone after a letter or a
// unit, else ^ and the exponent.
QString power(const QString &exponent, QChar before);

} // namespace importer
