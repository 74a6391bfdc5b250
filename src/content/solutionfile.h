// The worked solutions of a chapter (data/<test code>.cor): Windows-1252 text, one block of lines
// per question, each block opened by a line "[n]" with n the question's number, 1 to 10.
#pragma once

#include "content/contentfiles.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace solutionfile {

constexpr int questions = 10;
// The largest file read: as large as any text file of the content.
constexpr qint64 maxBytes = 32758;

// A block's opening line: "[n]", spaces around allowed; the question's number, or nothing for
// any other line.
std::optional<int> blockNumber(const QString &line);

// What the file gives: each question's lines (empty when the file has no block for it), or why
// the whole file was refused, with the line it stops at (1 for the first line).
struct Solutions {
    std::array<QStringList, questions> blocks;
    std::array<bool, questions> given{};
    QString refusal; // empty when read
    int refusedLine = 0;
    bool read() const { return refusal.isEmpty(); }
};

// Reads the file's bytes. Refused: more than maxBytes, a byte that is no text (a control
// character other than tab, CR and LF), text before the first block, a block numbered outside 1
// to 10 or given twice. A block's empty lines at its end are dropped.
Solutions parse(const QByteArray &bytes);

// The file of a chapter, read bounded; a file that cannot be opened is refused with the reason.
Solutions load(const ContentPath &path);

// The lines of a file holding these blocks (question 1 first); a question without lines is left out.
QStringList layOut(const std::array<QStringList, questions> &blocks);

} // namespace solutionfile
