// A chapter as the program shows it, written as Moodle XML or GIFT for a teacher's question bank.
#pragma once

#include "content/solutionfile.h"

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

namespace chapterexport {

// One question as a pupil meets it.
struct Question {
    qint16 code = 0;
    QStringList text;      // its ten lines of the question box
    QStringList choices;   // the choices shown (not "jml"), as their buttons show them, in order
    int right = -1;        // which of them is the program's key's right choice
    QByteArray png;        // its own picture as PNG, empty when it has none
    QSize size;            // the picture's size in pixels
    QString description;   // what the picture shows, told to a pupil who cannot see it
    QStringList solution;  // the lines of its worked solution, empty when there is none
};

// A chapter: its names in the menu and its ten questions.
struct Chapter {
    qint16 test = 0;
    QString subject; // the menu's name of its subject: "Physique"
    QString title;
    QList<Question> questions;
};

// The chapter's questions made from its question file's lines, the key's right choices and its
// worked solutions as read, without pictures. Throws LoadFailure when the file is shorter than a
// whole question file, or, naming the question, when the key gives a question no right choice
// among those shown, or an empty one.
Chapter fromLines(qint16 test, const QStringList &lines, const solutionfile::Solutions &worked);

// The chapter test as the program finds it through its content folders, with each question's own
// picture and description. Throws LoadFailure, its message naming the file, when the question
// file is missing or cannot be read, a picture or the worked solutions are refused, or as
// fromLines throws.
Chapter read(qint16 test);

// A choice as its button shows it: "&&" shows "&", a lone "&" underlines the next letter and is
// not shown.
QString shownChoice(const QString &caption);

// A text of the content in HTML: characters escaped, those XML cannot carry replaced by U+FFFD,
// and the bank's exponents ("10^-3", "mol.L^-1", "10^-pH", "e^(-t/tau)") set as <sup>.
QString html(const QString &text);

// Lines in HTML: each run of lines that are not blank a paragraph, its lines apart by <br>.
QString paragraphs(const QStringList &lines);

// Moodle XML, as Moodle's own import reads it: a <quiz> with a category for each chapter and a
// multiple-choice question of one right answer (fraction 100) for each question, its picture
// embedded as a base64 <file> named in the question text by @@PLUGINFILE@@.
QByteArray moodleXml(const QList<Chapter> &chapters);

// GIFT, as Moodle's own import reads it: a $CATEGORY for each chapter, each question in [html]
// format with "=" before its right choice and "~" before the others, "####" before its worked
// solution, its picture embedded as a data: URL; ~ = # { } : and \ escaped with a backslash.
QByteArray gift(const QList<Chapter> &chapters);

} // namespace chapterexport
