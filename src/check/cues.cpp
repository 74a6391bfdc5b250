// The ways a right answer may give itself away besides its size: position, length, a
// powers-of-ten family, a word of the question repeated.
#include "check/cues.h"

#include "check/valuerank.h"
#include "content/catalogue.h"
#include "content/questionfile.h"
#include "content/textfile.h"

#include <QRegularExpression>
#include <QSet>

#include <cmath>

namespace {

// A zero whole gives "-" instead of a division by zero, so a count with no question behind it
// still prints. The share is rounded to a whole number: 5 out of 12 prints "42 %".
QString percent(double part, double whole)
{
    return whole > 0 ? QString::number(100.0 * part / whole, 'f', 0) + QStringLiteral(" %") : QStringLiteral("-");
}

// The one choice strictly longer (or shorter) than every other, 0 based; -1 when none.
int strictlyExtreme(const QStringList &choices, bool longest)
{
    // A tie leaves no extreme: lengths 6, 6 and 4 have no longest choice, but the third is the
    // shortest. With two choices or more at most one index can pass, so found is never
    // overwritten. A lone choice would pass unopposed; CueCount::add returns before calling with
    // fewer than two.
    int found = -1;
    for (int k = 0; k < choices.size(); ++k) {
        bool strictly = true;
        for (int j = 0; j < choices.size() && strictly; ++j) {
            if (j != k)
                strictly = longest ? choices[k].size() > choices[j].size() : choices[k].size() < choices[j].size();
        }
        if (strictly)
            found = k;
    }
    return found;
}

// The words of a text that can give an answer away: four letters or more, in lower case.
QSet<QString> words(const QString &text)
{
    // Static, so that the pattern is compiled once and not for each choice of each question.
    static const QRegularExpression word(QStringLiteral("[[:alpha:]]{4,}"));
    QSet<QString> found;
    for (auto it = word.globalMatch(text.toLower()); it.hasNext();)
        found.insert(it.next().captured());
    return found;
}

} // namespace

// The characters of all the choices are pooled, not judged choice by choice. A tie counts as
// numeric: "10 cm" has two letters and two digits. An empty list is numeric too.
bool isVerbal(const QStringList &choices)
{
    int letters = 0;
    int others = 0;
    for (const QString &c : choices) {
        for (const QChar ch : c) {
            if (ch.isLetter())
                ++letters;
            else if (!ch.isSpace())
                ++others;
        }
    }
    return letters > others;
}

QList<int> powersOfTenFamily(const QStringList &choices)
{
    // A value's digits: its mantissa between 1 and 10, to four significant figures.
    QList<std::optional<qint64>> digits;
    for (const QString &c : choices) {
        const std::optional<ChoiceValue> v = choiceValue(c);
        // Zero has no logarithm. It gets an empty entry, as an unreadable choice does, so that an
        // index in digits stays the index of the choice.
        if (!v || v->value == 0) {
            digits << std::nullopt;
            continue;
        }
        const double a = std::fabs(v->value);
        // 0,624 is divided by 0.1 and 62,4 by 10; both come to 6.24, stored as 6240. Rounding to a
        // whole number lets the equality test below ignore floating-point noise. The sign was
        // dropped above, so -6,24 gives the same digits.
        digits << std::llround(a / std::pow(10.0, std::floor(std::log10(a))) * 1000);
    }
    for (int k = 0; k < digits.size(); ++k) {
        if (!digits[k])
            continue;
        // Gathers the choices with the digits of choice k, itself included. The first group of
        // three or more is returned, and among four choices there can be no second one.
        QList<int> family;
        for (int j = 0; j < digits.size(); ++j) {
            if (digits[j] == digits[k])
                family << j;
        }
        if (family.size() >= 3) {
            // Each index here has a readable value, since an empty entry never equals digits[k],
            // so the dereferences hold. CueCount::add relies on this order to find the middle
            // value at index 1.
            std::sort(family.begin(), family.end(), [&](int a, int b) {
                return std::fabs(choiceValue(choices[a])->value) < std::fabs(choiceValue(choices[b])->value);
            });
            return family;
        }
    }
    return {};
}

void CueCount::add(const ShownQuestion &q)
{
    // The table of positions has rows 0 to 4, and its indexing is not checked: a question must
    // show four choices at most, with right no greater than their number.
    const int n = int(q.choices.size());
    if (n < 3)
        ++fewerThanThree;
    // Without a right choice on screen, or with nothing to compare it to, no cue can be measured.
    // The count of short questions comes before this return and so includes such questions.
    if (q.right < 1 || n < 2)
        return;
    positions[std::size_t(n)][std::size_t(q.right)] += 1;
    const int side = isVerbal(q.choices) ? 1 : 0;
    for (const bool isLongest : {true, false}) {
        const int k = strictlyExtreme(q.choices, isLongest);
        if (k < 0)
            continue;
        // Chance is summed question by question because the number of choices varies: four choices
        // add 0.25, two add 0.5. The index k counts from 0 and q.right from 1, hence the k + 1.
        Extreme &e = isLongest ? longest[side] : shortest[side];
        ++e.questions;
        e.right += k + 1 == q.right;
        e.chance += 1.0 / n;
    }
    const QList<int> family = powersOfTenFamily(q.choices);
    // Exactly three out of four, so that one choice stands outside. The fixed 25 % and 33 %
    // printed by describeCues hold only under this condition.
    if (family.size() == 3 && n == 4) {
        ++families;
        if (!family.contains(q.right - 1)) {
            ++oddRight;
        } else {
            ++familyRight;
            middleRight += family[1] == q.right - 1;
        }
    }
    // Joined with a space, so that the last word of a line does not merge with the first word of
    // the next.
    const QSet<QString> stem = words(q.text.join(u' '));
    int echoing = -1;
    int count = 0;
    for (int k = 0; k < n; ++k) {
        if (words(q.choices[k]).intersects(stem)) {
            echoing = k;
            ++count;
        }
    }
    // When several choices repeat a word of the text, none stands out and the question is not
    // counted. echoing holds the last match, which is the only one when count is 1.
    if (count == 1) {
        ++echoes;
        echoRight += echoing + 1 == q.right;
        echoChance += 1.0 / n;
    }
}

// Merging is plain addition because only counts and sums of chances are kept; the percentages are
// worked out in describeCues. A new field must be added here as well, or it is lost when counts
// are merged.
void CueCount::add(const CueCount &o)
{
    for (int s = 0; s < 2; ++s) {
        longest[s].add(o.longest[s]);
        shortest[s].add(o.shortest[s]);
    }
    families += o.families;
    oddRight += o.oddRight;
    familyRight += o.familyRight;
    middleRight += o.middleRight;
    echoes += o.echoes;
    echoRight += o.echoRight;
    echoChance += o.echoChance;
    for (std::size_t n = 0; n < positions.size(); ++n) {
        for (std::size_t p = 0; p < positions[n].size(); ++p)
            positions[n][p] += o.positions[n][p];
    }
    fewerThanThree += o.fewerThanThree;
}

QList<ShownQuestion> shownQuestions(const QStringList &lines, qint16 testCode,
                                    const std::function<std::optional<int>(qint16)> &key)
{
    QList<ShownQuestion> shown;
    for (int q = 0; q < questionfile::questions; ++q) {
        const int offset = questionfile::textLine(q);
        ShownQuestion s;
        for (int i = offset; i < offset + questionfile::textLines; ++i)
            s.text << lineAt(lines, i);
        const std::optional<int> right = key(questionCode(testCode, q));
        for (int k = 1; k <= questionfile::choices; ++k) {
            const QString c = lineAt(lines, questionfile::choiceLine(offset, k));
            // Skipping an absent choice renumbers those after it: if choice 2 is absent and the
            // key says 3, right becomes 2. When the key gives nothing, or names an absent choice,
            // right stays 0.
            if (questionfile::isAbsentChoice(c))
                continue;
            s.choices << c;
            if (right == k)
                s.right = int(s.choices.size());
        }
        shown << s;
    }
    return shown;
}

QString describeCues(const CueCount &c)
{
    QStringList out;
    // In the order of the index of longest and shortest: 0 numeric, 1 verbal.
    const char *sides[] = {"numériques", "en mots"};
    for (int s = 0; s < 2; ++s) {
        for (const bool isLongest : {true, false}) {
            // Dividing the summed chances by the questions gives their mean: eight questions of
            // four choices and four of three expect 3.33 out of 12, so 28 %.
            const CueCount::Extreme &e = isLongest ? c.longest[s] : c.shortest[s];
            out << QStringLiteral("  réponse juste strictement la plus %1 des choix, questions %2 : %3 sur %4 (%5), "
                                  "le hasard en donne %6")
                       .arg(isLongest ? QStringLiteral("longue") : QStringLiteral("courte"),
                            QString::fromUtf8(sides[s]))
                       .arg(e.right)
                       .arg(e.questions)
                       .arg(percent(e.right, e.questions), percent(e.chance, e.questions));
        }
    }
    // The two shares have different bases: the outsider is measured against all the families, the
    // middle value only against those that hold the right answer.
    out << QStringLiteral("  familles de puissances de dix (trois choix aux mêmes chiffres) : %1 ; la réponse "
                          "juste est le choix hors de la famille dans %2 (%3), le hasard en donne 25 % ; "
                          "la valeur du milieu de la famille dans %4 sur %5 (%6), le hasard en donne 33 %")
               .arg(c.families)
               .arg(c.oddRight)
               .arg(percent(c.oddRight, c.families))
               .arg(c.middleRight)
               .arg(c.familyRight)
               .arg(percent(c.middleRight, c.familyRight));
    out << QStringLiteral("  un seul choix reprend un mot du texte : %1 questions ; c'est la réponse juste dans "
                          "%2 (%3), le hasard en donne %4")
               .arg(c.echoes)
               .arg(c.echoRight)
               .arg(percent(c.echoRight, c.echoes), percent(c.echoChance, c.echoes));
    // Stops at 2 because CueCount::add records no position for fewer choices. A number of choices
    // that no question has gets no line.
    for (int n = 4; n >= 2; --n) {
        int total = 0;
        for (int p = 1; p <= n; ++p)
            total += c.positions[std::size_t(n)][std::size_t(p)];
        if (total == 0)
            continue;
        QStringList at;
        for (int p = 1; p <= n; ++p)
            at << QStringLiteral("%1 : %2 (%3)")
                      .arg(p)
                      .arg(c.positions[std::size_t(n)][std::size_t(p)])
                      .arg(percent(c.positions[std::size_t(n)][std::size_t(p)], total));
        out << QStringLiteral("  place de la réponse juste, questions à %1 choix (%2) : %3")
                   .arg(n)
                   .arg(total)
                   .arg(at.join(QStringLiteral(", ")));
    }
    out << QStringLiteral("  questions de moins de trois choix : %1").arg(c.fewerThanThree);
    return out.join(u'\n');
}
