// The layout of a question file: which lines hold each question's text and its choices.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace questionfile {

constexpr int questions = 10;                     // a test's questions, indexed 0 to 9
constexpr int textLines = 10;                     // each shown one for one as a line of the question box
constexpr int choices = 4;                        // choice k, 1 to 4, is a radio button
constexpr int blockLines = 10;                    // a question's block of choice lines, of which lines 1 to 4 are read
constexpr int firstBlock = questions * textLines; // line 100: the ten texts come first

// The first line of question q's text, which is also the offset the test flow keeps
// (`decalage`) for that question.
constexpr int textLine(int q)
{
    return q * textLines;
}

// The line of choice k of the question whose text starts at line `offset`: its block lies 100
// lines further on and the choice is line k of it, so choice 1 of question 0 is line 101.
constexpr int choiceLine(int offset, int k)
{
    return firstBlock + offset + k;
}

// A complete file reaches the last choice of the last question: lines 0 to 194.
constexpr int completeLines = choiceLine(textLine(questions - 1), choices) + 1;

// The flow's offset once the tenth question is on display: no question's offset (they are
// multiples of ten), so the next OK knows there is nothing more to show.
constexpr int tenthShown = textLine(questions - 1) + textLines / 2;

// A choice line of exactly this text marks a choice the question does not have.
inline bool isAbsentChoice(const QString &line)
{
    return line == QLatin1String("jml");
}
inline QString absentChoice()
{
    return QStringLiteral("jml");
}

// One question as its author writes it: up to ten lines of text and up to four choices.
struct Question {
    QStringList text;
    QStringList choices; // a choice not given is written absent
};

// The lines of a question file holding these questions, every block whole (200 lines).
QStringList layOut(const QList<Question> &questions);

} // namespace questionfile
