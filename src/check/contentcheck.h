// The content checker: what would go wrong on screen with the content files, by file and line.
#pragma once

#include "check/cues.h"
#include "check/valuerank.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// One thing that would go wrong, told in French to the teacher who wrote the file.
struct Finding {
    QString file; // under its content folder, as found: "data/1100.sci"
    int line = 0; // counted from 1 as an editor does; 0 for the whole file
    QString message;
    bool warning = false; // shown, but spoilt (a picture cut at the box's edges)
    QString folder;       // the content folder the file is in, or is tried in (checkContent)
};

// "data/1100.sci:12: message", or "data/1100.sci: message" for the whole file.
QString describe(const Finding &finding);

// The right choice of a question code, or nothing when there is none.
using AnswerKey = std::function<std::optional<int>(qint16)>;

// A question file's bytes measured against the quiz window: size, line count, characters,
// question lines in the question box, choices in their room, and the key's choice present.
QList<Finding> checkQuestionFile(const QString &file, const QByteArray &bytes, qint16 testCode, const AnswerKey &key);

// A figure description's bytes: size, characters, and some text to say.
QList<Finding> checkDescription(const QString &file, const QByteArray &bytes);

// The closing text's bytes: size, characters, lines in the question box.
QList<Finding> checkClosingText(const QString &file, const QByteArray &bytes);

// A chapter's worked solutions' bytes, as the corrigé reads them: a file the corrigé would refuse
// (size, not text, badly numbered), characters, lines wider than the corrigé's column; a question
// without its block is a warning.
QList<Finding> checkSolutionFile(const QString &file, const QByteArray &bytes);

// The kinds of content file, as a teacher is told what was read where.
enum class ContentKind { Questions, Solutions, Picture, Description, ClosingText, ClosingPicture, DefaultPicture };

// A file the check read: its kind, the chapter it belongs to (0 for the shared files), where it
// was found, and the files of the same name further down that it hides.
struct ReadFile {
    ContentKind kind;
    qint16 test;
    QString folder; // one of the content folders
    QString file;   // under it, as found: "data/1100.sci"
    QStringList hidden;
};

// What a check of the content went through, and what it found.
struct ContentReport {
    QStringList folders; // the content folders looked in, in order
    QList<int> chapters; // the test codes whose question file is there
    int pictures = 0;    // the picture files read
    RankCount ranks;     // the right values' ranks by size, over the chapters' numeric questions
    CueCount cues;       // the other ways the right answers may stand out
    QList<ReadFile> read;
    QList<Finding> findings;
};

// Everything the program would read, each file looked up on its own through the content
// folders: the chapters present with the built-in answer key, their pictures or the defaults,
// the closing text and picture. A chapter's picture, description or worked solutions taken from
// a folder below the one its questions come from is a warning: it may belong to other questions.
ContentReport checkContent();
