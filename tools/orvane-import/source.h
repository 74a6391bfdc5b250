// What a teacher's file gives the importer, whatever its format: its questions in the file's order.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace importer {

// A question's picture: embedded in the file (Moodle XML), or a file named relative to it.
struct PictureRef {
    QString src;      // as the file names it
    QByteArray bytes; // the embedded picture; empty for a file to read beside the input
    bool embedded = false;
    QString alt; // what it shows, told to a pupil who cannot see it
};

// One multiple-choice question, its texts made plain (still in Unicode).
struct Question {
    QString name; // how the file names it: its title, or where it stands
    int line = 0; // where it starts in the file, from 1
    QStringList text;
    QStringList choices;
    QList<int> right; // the choices (from 0) the file marks right
    QStringList solution;
    std::optional<PictureRef> picture;
    QStringList notes; // what was left out of it, told as warnings
};

// A question of a kind Orvane cannot ask, left out with a warning.
struct Skipped {
    QString name;
    int line = 0;
    QString kind;
};

struct Source {
    QList<Question> questions;
    QList<Skipped> skipped;
    QStringList warnings; // about the file as a whole
};

// A file the importer refuses, with the line (from 1; 0 for the whole file) that shows why.
struct Refusal {
    int line = 0;
    QString message;
};

} // namespace importer
