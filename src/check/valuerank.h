// Whether the size of the values gives the answer away: where the right value stands by size among
// a question's four values of one quantity.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// A choice read as a value of a quantity: "0,63 s", "f' = -25 cm", "2,0.10^-2 N", "42 200 km".
struct ChoiceValue {
    double value = 0; // in the unit below, prefixes taken off where all four share a unit
    QString unit;
};
std::optional<ChoiceValue> choiceValue(const QString &choice);

// The rank by size (1 = smallest, 4 = largest) of choice `right` (1 to 4) among four choices that
// are four different values of one quantity; nothing for any other question.
std::optional<int> rankBySize(const QStringList &choices, int right);

// How the right values of a set of questions stand by size.
struct RankCount {
    int at[5] = {}; // at[r]: questions whose right value is of rank r
    int questions() const { return at[1] + at[2] + at[3] + at[4]; }
    int middle() const { return at[2] + at[3]; }
    void add(int rank) { ++at[rank]; }
    void add(const RankCount &other)
    {
        for (int r = 1; r <= 4; ++r)
            at[r] += other.at[r];
    }
    // A chapter of four or more such questions whose right values are over 70 % second or third.
    bool leansToTheMiddle() const { return questions() >= 4 && middle() * 10 > questions() * 7; }
};

// Counts the questions of a question file's lines whose four choices are values of one quantity,
// by the rank of the right value (key: the right choice of a question code).
void countRanks(RankCount &count, const QStringList &lines, qint16 testCode,
                const std::function<std::optional<int>(qint16)> &key);

// The rank table in French, for a teacher: "rang 1 (la plus petite) : 12 (25 %)" … and the share
// of right values second or third by size, which a pupil would keep by dropping the extremes.
QString describeRanks(const RankCount &count);
