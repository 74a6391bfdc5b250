// Reading the text content files: Windows-1252 text, CR LF, CR or LF line ends, at most 32758 bytes.
#pragma once

#include "content/contentfiles.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The largest text file the program loads.
constexpr qint64 maxTextBytes = 32758;

// The longest line the program reads from a question file.
constexpr int maxLineLength = 255;

// Windows-1252 to Unicode; the five bytes the code page leaves undefined map to the
// control characters of the same number.
QString decodeWindows1252(const QByteArray &bytes);

// Unicode to Windows-1252; ok turns false when a character has no byte in the code page.
QByteArray encodeWindows1252(const QString &text, bool *ok = nullptr);

// The lines of a text: a NUL ends it, CR LF, CR and LF end a line, each line is cut
// to its first 255 characters. A line end at the very end starts no further line.
QStringList splitLines(const QString &text);

// Line i of loaded lines; a line past the end reads as empty text.
QString lineAt(const QStringList &lines, int i);

// The lines of a question file, numbered as they stand in the file. Content is written with
// every line within the width of the box that numbers them, so file lines and numbered lines are
// the same; a line a few pixels too wide in this program's fonts, which differ in width from the
// ones the content was measured in, is kept as one line rather than moving every later question
// down (orvane-check reports a line too wide for the question box it shows in). Throws
// LoadFailure when the file cannot be opened or is larger than 32758 bytes.
QStringList loadLines(const ContentPath &path);

// The whole of a text file, its lines joined by LF. Same failures as loadLines.
QString loadText(const ContentPath &path);

// A figure's description: a text file read as loadText reads it, its lines run on as one text,
// as a screen reader says it. Same failures as loadLines.
QString loadDescription(const ContentPath &path);
