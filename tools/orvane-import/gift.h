// Reading a GIFT file (Moodle's text format for questions): its multiple-choice questions.
#pragma once

#include "source.h"

#include <QByteArray>

namespace importer {

// The multiple-choice questions of a GIFT file (UTF-8, or Windows-1252 when it is not UTF-8),
// read by GIFT's rules: questions apart by blank lines, // comment lines, ::title::, a
// [html] [moodle] [markdown] or [plain] format (moodle when none), {=right ~wrong} with
// %weight% and #feedback, #### general feedback (the worked solution), the escapes \~ \= \#
// \{ \} \: \\ and \n, text after the braces (a missing word). A picture is an <img src> of the
// text, named relative to the file. $CATEGORY: lines are passed over, other kinds of question
// (true-false, short answer, numerical, matching, essay, description) skipped and named.
// Throws Refusal: a brace or a title not closed, a brace in the answers or closing none, two
// answer blocks, text before the first answer, an answer without text.
Source readGift(const QByteArray &bytes);

} // namespace importer
