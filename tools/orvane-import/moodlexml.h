// Reading a Moodle XML quiz export: its single-answer multichoice questions with their pictures.
#pragma once

#include "source.h"

#include <QByteArray>

namespace importer {

// The multichoice questions of a Moodle XML file, in order: the question text, each answer
// (fraction 100 right, any other positive fraction a second right answer), the general
// feedback as the worked solution, the first picture of the text (a base64 <file> named by an
// @@PLUGINFILE@@ src) with its alt. Categories are passed over, other types skipped and named.
// Throws Refusal: XML not well-formed, not a <quiz>, a picture named but not embedded or not
// base64, a fraction that is not a number.
Source readMoodleXml(const QByteArray &bytes);

} // namespace importer
