// Whether the size of the values gives the answer away: where the right value stands by size among
// a question's four values of one quantity.
#include "check/valuerank.h"

#include "content/catalogue.h"
#include "content/questionfile.h"
#include "content/textfile.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// The SI prefixes a unit of the bank may carry.
double prefixFactor(QChar c)
{
    // A result of 0 means the letter is no prefix, so callers compare with 0 before they scale by
    // it.
    switch (c.unicode()) {
    case u'p':
        return 1e-12;
    case u'n':
        return 1e-9;
    case 0xB5: // µ
        return 1e-6;
    case u'm':
        return 1e-3;
    case u'c':
        return 1e-2;
    case u'k':
        return 1e3;
    case u'M':
        return 1e6;
    case u'G':
        return 1e9;
    default:
        return 0;
    }
}

QString percent(int part, int whole)
{
    // An empty count shows a dash, which also avoids dividing by zero; 1 of 3 gives "33 %".
    return whole > 0 ? QString::number(100.0 * part / whole, 'f', 0) + QStringLiteral(" %") : QStringLiteral("-");
}

} // namespace

// Reads one choice by a single anchored pattern, so text left over after the unit gives nothing.
// "2,0.10^-2 N" is captured as "2,0", "-2" and "N", and becomes 0.02 with unit "N".
std::optional<ChoiceValue> choiceValue(const QString &choice)
{
    // An optional "name =", a number (decimal comma, groups of three digits, a power of ten
    // written ".10^n"), and a unit of one word without digits.
    static const QRegularExpression form(
        QStringLiteral(R"(^\s*(?:[A-Za-z][\w']*\s*=\s*)?([-+]?\d{1,3}(?: \d{3})+(?:,\d+)?|[-+]?\d+(?:[,.]\d+)?))"
                       R"((?:\s*[.×x]\s*10\^?\(?([-+]?\d+)\)?)?\s*(\S*)\s*$)"));
    const QRegularExpressionMatch m = form.match(choice);
    if (!m.hasMatch())
        return std::nullopt;
    QString unit = m.captured(3);
    // The unit pattern takes any run without spaces, so "3/4" would otherwise pass as 3 with unit
    // "/4".
    if (unit.contains(QRegularExpression(QStringLiteral("\\d"))))
        return std::nullopt;
    bool ok = false;
    double value = QString(m.captured(1)).remove(u' ').replace(u',', u'.').toDouble(&ok);
    if (!ok)
        return std::nullopt;
    if (m.capturedLength(2) > 0)
        value *= std::pow(10.0, m.captured(2).toInt());
    // Units are compared as text in rankBySize, so the plural has to match the singular.
    if (unit == QLatin1String("dioptries") || unit == QLatin1String("ohms"))
        unit.chop(1);
    return ChoiceValue{value, unit};
}

std::optional<int> rankBySize(const QStringList &choices, int right)
{
    // A right choice of 0 is what countRanks passes for a question without a key; it ends here.
    if (choices.size() != 4 || right < 1 || right > 4)
        return std::nullopt;
    QList<ChoiceValue> values;
    for (const QString &c : choices) {
        const std::optional<ChoiceValue> v = choiceValue(c);
        if (!v)
            return std::nullopt;
        values << *v;
    }
    // One quantity: the same unit, or the same unit under SI prefixes ("ms" and "µs").
    const auto sameUnit = [&](const QString &base) {
        return std::all_of(values.cbegin(), values.cend(), [&](const ChoiceValue &v) {
            // With base "s", "ms" passes: one character longer, the same ending, and a known
            // prefix in front.
            return v.unit == base ||
                   (v.unit.size() == base.size() + 1 && v.unit.mid(1) == base && prefixFactor(v.unit[0]) != 0);
        });
    };
    QString base;
    // The whole unit is tried before a prefix is taken off, so four values in "mol" keep "mol"
    // rather than lose their "m". If the first is in "ms" and another in "s", the second try finds
    // "s".
    if (sameUnit(values[0].unit))
        base = values[0].unit;
    else if (values[0].unit.size() > 1 && prefixFactor(values[0].unit[0]) != 0 && sameUnit(values[0].unit.mid(1)))
        base = values[0].unit.mid(1);
    else
        return std::nullopt;
    QList<double> sizes;
    for (const ChoiceValue &v : values)
        sizes << (v.unit == base ? v.value : v.value * prefixFactor(v.unit[0]));
    // Equal sizes would share a rank, so a repeated value rules the question out, even when
    // written under two prefixes.
    if (std::set<double>(sizes.cbegin(), sizes.cend()).size() != 4)
        return std::nullopt;
    const double key = sizes[right - 1];
    // The rank is one more than the number of smaller values: for 0.2, 0.5, 1 and 3 with 1 right,
    // two are smaller and the rank is 3.
    return 1 + int(std::count_if(sizes.cbegin(), sizes.cend(), [key](double s) { return s < key; }));
}

void countRanks(RankCount &count, const QStringList &lines, qint16 testCode,
                const std::function<std::optional<int>(qint16)> &key)
{
    for (int q = 0; q < questionfile::questions; ++q) {
        QStringList choices;
        for (int k = 1; k <= questionfile::choices; ++k)
            choices << lineAt(lines, questionfile::choiceLine(questionfile::textLine(q), k));
        // Questions that rankBySize gives no rank for are left out of the total as well, so shares
        // are of ranked questions only.
        if (const std::optional<int> rank = rankBySize(choices, key(questionCode(testCode, q)).value_or(0)))
            count.add(*rank);
    }
}

QString describeRanks(const RankCount &count)
{
    const int n = count.questions();
    QStringList out;
    // The empty first entry lets a rank from 1 to 4 index its name directly.
    const char *names[] = {nullptr, "la plus petite", "la deuxième", "la troisième", "la plus grande"};
    for (int r = 1; r <= 4; ++r)
        out << QStringLiteral("  rang %1 (%2) : %3 (%4)")
                   .arg(r)
                   .arg(QString::fromUtf8(names[r]))
                   .arg(count.at[r])
                   .arg(percent(count.at[r], n));
    out << QStringLiteral("  deuxième ou troisième par la taille : %1 (%2), le hasard en donne 50 %")
               .arg(count.middle())
               .arg(percent(count.middle(), n));
    return out.join(u'\n');
}
