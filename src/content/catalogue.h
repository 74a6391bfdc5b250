// The built-in catalogue: the four subjects and the ten chapter titles of each.
#pragma once

#include <QString>
#include <QStringList>

#include <array>

struct Subject {
    QString caption; // the menu's radio button caption
    QString name;    // shown by the menu once the subject is chosen
    QString header;  // the quiz window's header during a test of the subject: a table of its own
    qint16 code;     // 1000, 2000, 3000, 4000
};

// Each subject's chapters, indexed 0 to 9: the menu lists them all.
constexpr int chaptersPerSubject = 10;

// The subjects in the order of the menu's radio buttons.
const std::array<Subject, 4> &subjects();

// The ten chapter titles of a subject code, in chapter order; empty for an unknown code.
QStringList chapterTitles(qint16 subjectCode);

// Test code of a chapter: subject code + 100 x chapter index.
qint16 testCode(qint16 subjectCode, int chapterIndex);

// Question code of question q (0 to 9) of a test: test code + 10 x q. The answer key and the
// question pictures are keyed by it.
qint16 questionCode(qint16 testCode, int q);

// The quiz window's subject header for a subject code; empty for 0 (header unchanged).
QString subjectHeader(qint16 subjectCode);
