// How much the quiz window shows: the question box, the choices and the picture box.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

namespace fit {

// The places of the quiz window's question box, picture box and choices (in their panel), which
// the window is laid out with and the content is measured against.
constexpr QRect questionBox{16, 64, 369, 193};
constexpr QRect pictureBox{408, 104, 217, 241};
constexpr QRect choiceBoxes[] = {{16, 16, 345, 17}, {16, 64, 345, 17}, {216, 16, 161, 17}, {216, 64, 161, 17}};

// Room for a question line in the question box, inside its border and margins.
constexpr int questionBoxWidth = questionBox.width();
constexpr int questionBoxBorder = 1;
constexpr int questionBoxMargin = 2;
constexpr int questionTextWidth = questionBoxWidth - 2 * (questionBoxBorder + questionBoxMargin);
constexpr int questionBoxHeight = questionBox.height();
// The corrigé shows the question's lines and the worked solution's in one column as wide as a
// line of the question box.
constexpr int solutionTextWidth = questionTextWidth;

// The picture box: a larger picture is cut at its edges.
constexpr int pictureBoxWidth = pictureBox.width();
constexpr int pictureBoxHeight = pictureBox.height();

// Choice 1 and 2 are covered by choice 3 and 4 from where those begin; alone they have their width.
constexpr int choiceCoveredWidth = choiceBoxes[2].left() - choiceBoxes[0].left();
constexpr int choiceFullWidth = choiceBoxes[0].width();
constexpr int choiceRightWidth = choiceBoxes[2].width();

// The quiz window's font: its question box, choices, OK and score line, and the corrigé's text.
QFont quizFont();

// Pixel width of a text in the question box's font.
int questionLineWidth(const QString &line);

// The first of these lines that the question box, wrapping them as it does, shows only in
// part or not at all; -1 when every line shows whole.
int firstHiddenLine(const QStringList &lines);

// Pixel width a choice's text takes with its radio button mark, in the choices' font.
int choiceWidth(const QString &choice);

// The room of choice k (1 to 4); choices 1 and 2 get their whole width when the choice
// lying over them (3 over 1, 4 over 2) is hidden.
int choiceRoom(int k, bool coveringChoiceHidden);

} // namespace fit
