// A chapter made of a teacher's questions, laid out as the program reads it, and written whole.
#pragma once

#include "notation.h"
#include "source.h"

#include "check/contentcheck.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

namespace importer {

// A picture file named by the teacher's file, read beside it; throws Refusal when it cannot be.
using PictureFiles = std::function<QByteArray(const QString &src)>;

// What the import makes of a file: the files of the chapter under the content folder
// ("data/1000.sci" to their bytes), the files of an earlier import of it that must go, and
// what it found (errors refuse the whole chapter).
struct Chapter {
    QMap<QString, QByteArray> files;
    QStringList stale;
    QList<Finding> findings;                             // in the teacher's file, then in the files written
    QStringList leftOut;                                 // the usable questions past the first ten
    QList<std::pair<Replacement, QStringList>> replaced; // each with the numbers (1 to 10) of its questions
    int pictures = 0;
    int solutions = 0;
    bool refused() const;
};

// The chapter of test code `test` from the first ten questions of the source, each right
// answer where the program's own key puts it, checked with the checker's rules. `input` names
// the teacher's file in the findings.
Chapter makeChapter(qint16 test, const Source &source, const QString &input, const PictureFiles &pictures);

// Writes the chapter into the content folder: every file beside its place first, then each
// renamed into it, the question file last; then the stale files removed. Returns why it could
// not, or an empty text.
QString writeChapter(const QString &folder, const Chapter &chapter);

} // namespace importer
