// How much the quiz window shows: the question box, the choices and the picture box.
#pragma once

#include <QString>
#include <QStringList>

namespace fit {

// Room for a question line in the question box, inside its border and margins.
constexpr int questionBoxWidth = 369;
constexpr int questionBoxBorder = 1;
constexpr int questionBoxMargin = 2;
constexpr int questionTextWidth = questionBoxWidth - 2 * (questionBoxBorder + questionBoxMargin);
constexpr int questionBoxHeight = 193;

// The picture box: a larger picture is cut at its edges.
constexpr int pictureBoxWidth = 217;
constexpr int pictureBoxHeight = 241;

// Choice 1 and 2 are covered by choice 3 and 4 from 200 pixels on; alone they have 345.
constexpr int choiceCoveredWidth = 200;
constexpr int choiceFullWidth = 345;
constexpr int choiceRightWidth = 161;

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
