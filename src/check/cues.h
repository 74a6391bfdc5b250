// The other ways a right answer may give itself away without the physics: by its position, by
// being the longest or shortest choice, by standing out of a powers-of-ten family, by alone
// repeating a word of the question.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

// One question as the pupil sees it: its text lines, the choices shown (absent ones left out)
// and where the right one is among them (1 based; 0 when it is not shown).
struct ShownQuestion {
    QStringList text;
    QStringList choices;
    int right = 0;
};

// Verbal when letters make more than half of the characters of the choices, spaces aside.
bool isVerbal(const QStringList &choices);

// Three choices or more that are one value times powers of ten (0,624 / 6,24 / 62,4): their
// places among the choices (0 based), smallest first; empty when there is no such family.
QList<int> powersOfTenFamily(const QStringList &choices);

// Where the right answer stands out, counted over a set of questions, with what chance would give.
struct CueCount {
    // Strictly longest or shortest choice in characters, numeric and verbal questions apart.
    struct Extreme {
        int questions = 0; // questions with one choice strictly the longest (or shortest)
        int right = 0;     // of which the right choice is that one
        double chance = 0; // expected by chance: the sum of 1 / choices shown
        void add(const Extreme &o)
        {
            questions += o.questions;
            right += o.right;
            chance += o.chance;
        }
    };
    Extreme longest[2], shortest[2]; // [0] numeric, [1] verbal
    int families = 0;                // questions with a powers-of-ten family of exactly three
    int oddRight = 0;                // of which the right choice is the one outside it
    int familyRight = 0;             // the right choice in the family
    int middleRight = 0;             // of which it is the family's middle value
    int echoes = 0;                  // questions where one choice alone repeats a word of the text
    int echoRight = 0;               // of which it is the right choice
    double echoChance = 0;
    std::array<std::array<int, 5>, 5> positions{}; // [choices shown][position of the right one]
    int fewerThanThree = 0;                        // questions showing fewer than three choices

    void add(const ShownQuestion &q);
    void add(const CueCount &other);
};

// The questions of a question file's lines as they are shown, with the right choice of the key.
QList<ShownQuestion> shownQuestions(const QStringList &lines, qint16 testCode,
                                    const std::function<std::optional<int>(qint16)> &key);

// The counts in French, for a teacher, each beside what chance gives.
QString describeCues(const CueCount &count);
