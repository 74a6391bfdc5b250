// The spoken forms of the formulae: one table of units and one reading of the notations.
#include "content/spoken.h"

#include <QRegularExpression>
#include <QStringList>

#include <optional>

namespace {

// The units the notations are written with, and how a teacher says each: its name, and whether
// "carré" agrees with it as a feminine noun ("seconde carrée"). A prefix makes the others:
// "mmol" is "millimole", "kHz" "kilohertz".
struct Unit {
    QStringView symbol;
    QStringView name;
    bool feminine = false;
};

constexpr Unit baseUnits[] = {
    {u"m", u"mètre"},      {u"s", u"seconde", true}, {u"min", u"minute", true}, {u"h", u"heure", true},
    {u"g", u"gramme"},     {u"mol", u"mole", true},  {u"L", u"litre"},          {u"N", u"newton"},
    {u"J", u"joule"},      {u"W", u"watt"},          {u"Wh", u"wattheure"},     {u"V", u"volt"},
    {u"A", u"ampère"},     {u"C", u"coulomb"},       {u"F", u"farad"},          {u"H", u"henry"},
    {u"Ω", u"ohm"},        {u"S", u"siemens"},       {u"T", u"tesla"},          {u"Hz", u"hertz"},
    {u"Pa", u"pascal"},    {u"K", u"kelvin"},        {u"eV", u"électronvolt"},  {u"rad", u"radian"},
    {u"tr", u"tour"},      {u"div", u"division", true},
};

constexpr Unit prefixes[] = {
    {u"p", u"pico"}, {u"n", u"nano"}, {u"µ", u"micro"}, {u"m", u"milli"},
    {u"c", u"centi"}, {u"k", u"kilo"}, {u"M", u"méga"},
};

// A unit as it is said.
struct Said {
    QString name;
    bool feminine = false;
};

// The unit a symbol stands for, with its prefix if it has one; nothing for another word.
std::optional<Said> unitFor(QStringView symbol)
{
    if (symbol == u"pH") // an acidity, not a picohenry
        return std::nullopt;
    for (const Unit &b : baseUnits) {
        if (b.symbol == symbol)
            return Said{b.name.toString(), b.feminine};
    }
    for (const Unit &p : prefixes) {
        if (!symbol.startsWith(p.symbol))
            continue;
        for (const Unit &b : baseUnits) {
            if (symbol.sliced(p.symbol.size()) == b.symbol)
                return Said{p.name.toString() + b.name.toString(), b.feminine};
        }
    }
    return std::nullopt;
}

// Whole words a reading of their signs would say wrongly.
struct Word {
    QStringView written;
    QStringView said;
};
constexpr Word words[] = {
    {u"t1/2", u"t un demi"},      // a half-life
    {u"acide/base", u"acide-base"}, // a couple, not a quotient
};

// One factor of a unit notation: a symbol and its power ("s^-2" is s to the power -2).
struct Factor {
    Said unit;
    int power;
};

const QRegularExpression &factorPattern()
{
    static const QRegularExpression p(QStringLiteral("^([A-Za-zµΩ]+)(?:\\^(-?\\d+)|(²)|(³))?$"));
    return p;
}

// The factors of a run of unit symbols ("N.m²/kg²"), the divided ones with their power negated;
// empty when any symbol is not a unit.
QList<Factor> unitFactors(const QString &run)
{
    QList<Factor> factors;
    const QStringList quotient = run.split(u'/');
    for (int q = 0; q < quotient.size(); ++q) {
        for (const QString &part : quotient[q].split(u'.')) {
            const QRegularExpressionMatch m = factorPattern().match(part);
            const std::optional<Said> unit = m.hasMatch() ? unitFor(m.capturedView(1)) : std::nullopt;
            if (!unit)
                return {};
            int power = !m.captured(2).isEmpty() ? m.captured(2).toInt() : !m.captured(3).isEmpty() ? 2
                                                                        : !m.captured(4).isEmpty() ? 3
                                                                                                   : 1;
            factors.append({*unit, q > 0 ? -power : power});
        }
    }
    return factors;
}

// A unit with its power, its sign dropped: "seconde carrée", "mètre cube".
QString unitWithPower(const Said &unit, int power)
{
    QString said = unit.name;
    if (power == 2)
        said += unit.feminine ? QStringLiteral(" carrée") : QStringLiteral(" carré");
    else if (power == 3)
        said += QStringLiteral(" cube");
    else if (power != 1)
        said += QStringLiteral(" puissance %1").arg(power);
    return said;
}

// "mol.L^-1.s^-1" as "mole par litre par seconde".
QString saidUnits(const QList<Factor> &factors)
{
    QStringList said;
    for (const Factor &f : factors) {
        if (f.power > 0)
            said << unitWithPower(f.unit, f.power);
    }
    for (const Factor &f : factors) {
        if (f.power < 0)
            said << QStringLiteral("par ") + unitWithPower(f.unit, -f.power);
    }
    return said.join(u' ');
}

bool hasPower(const QString &run)
{
    return run.contains(u'^') || run.contains(u'²') || run.contains(u'³');
}

// A number as the text writes one: "9,80", "-3,0", "6,0.10^-3", "10^6".
bool isNumber(const QString &word)
{
    static const QRegularExpression p(QStringLiteral("^[-+]?(?:\\d+(?:,\\d+)?(?:\\.10\\^-?\\d+)?|10\\^-?\\w+)$"));
    return p.match(word).hasMatch();
}

// Whether a word holds a notation: a power, a superscript, a half, a product or quotient sign
// between two signs (a sentence's final full stop, "J.-C.", an ellipsis or a number such as
// "1.2", a choice's number, is none).
bool hasNotation(const QString &word)
{
    static const QRegularExpression p(QStringLiteral("[\\^²³½/·×]|[\\w)\\]²³'](?<!\\d(?=\\.\\d))[.][\\w(\\[½]"));
    return p.match(word).hasMatch();
}

// A formula said sign by sign: powers of ten, exponents, products and quotients in words.
QString saidFormula(QString f)
{
    static const QRegularExpression derivative(QStringLiteral("^d(²?)([\\w\\[\\]]+)/d(\\w+?)(²?)$"));
    if (const QRegularExpressionMatch m = derivative.match(f); m.hasMatch()) {
        const auto two = [](QStringView s) { return s.isEmpty() ? QString() : QStringLiteral(" deux"); };
        return QStringLiteral("d%1 %2 sur d %3%4").arg(two(m.capturedView(1)), m.captured(2), m.captured(3),
                                                      two(m.capturedView(4)));
    }
    static const QRegularExpression timesTen(QStringLiteral("(\\d[\\d,]*)\\.10\\^"));
    static const QRegularExpression power(QStringLiteral("\\^(-?)([A-Za-z0-9]+)"));
    static const QRegularExpression product(QStringLiteral("(?<=[\\w)\\]²³'½])(?<!\\d(?=\\.\\d))[.·](?=[\\w(\\[½])"));
    static const QRegularExpression tenTo(QStringLiteral("(?<![\\w,])10\\^(-?)([A-Za-z0-9]+)"));
    static const QRegularExpression squared(QStringLiteral("\\^2(?![0-9])"));
    static const QRegularExpression cubed(QStringLiteral("\\^3(?![0-9])"));
    f.replace(timesTen, QStringLiteral("\\1 fois 10^"));
    f.replace(product, QStringLiteral(" fois "));
    // A power of ten is said "puissance"; another thing squared or cubed, "au carré", "au cube".
    f.replace(tenTo, QStringLiteral("10 puissance \\1\\2 "));
    f.replace(squared, QStringLiteral(" au carré "));
    f.replace(cubed, QStringLiteral(" au cube "));
    f.replace(power, QStringLiteral(" puissance \\1\\2 "));
    f.replace(QStringLiteral("puissance -"), QStringLiteral("puissance moins "));
    f.replace(u'^', QStringLiteral(" puissance "));
    f.replace(u'²', QStringLiteral(" au carré "));
    f.replace(u'³', QStringLiteral(" au cube "));
    f.replace(u'½', QStringLiteral(" un demi "));
    f.replace(u'×', QStringLiteral(" fois "));
    f.replace(u'·', QStringLiteral(" fois "));
    f.replace(u'/', QStringLiteral(" sur "));
    return f.simplified().replace(QStringLiteral(" )"), QStringLiteral(")")).replace(QStringLiteral("( "),
                                                                                     QStringLiteral("("));
}

// A word stripped of the brackets and exponent around a number: "(3,84.10^8)²" is a number.
QString bareNumber(QString word)
{
    while (!word.isEmpty() && QStringView(u"(").contains(word.front()))
        word.remove(0, 1);
    while (!word.isEmpty() && QStringView(u")²³,;.").contains(word.back()))
        word.chop(1);
    return word;
}

int count(const QString &s, QChar c)
{
    return int(s.count(c));
}

// The word stripped of what stands around a notation: a closing bracket or an opening one that
// the word does not match, a sentence's stop; lead and trail take them.
QString core(const QString &word, QString &lead, QString &trail)
{
    QString c = word;
    while (!c.isEmpty()) {
        const QChar last = c.back();
        const bool unmatched = (last == u')' && count(c, u')') > count(c, u'(')) ||
                               (last == u']' && count(c, u']') > count(c, u'['));
        if (!(QStringView(u".,;:!?»").contains(last) || unmatched))
            break;
        trail.prepend(last);
        c.chop(1);
    }
    while (!c.isEmpty()) {
        const QChar first = c.front();
        const bool unmatched = (first == u'(' && count(c, u'(') > count(c, u')')) ||
                               (first == u'[' && count(c, u'[') > count(c, u']')) || first == u'«';
        if (!unmatched)
            break;
        lead.append(first);
        c.remove(0, 1);
    }
    return c;
}

// One word of the text, with the word before it; alone when it is the whole text (a choice that
// names a unit).
QString spokenWord(const QString &word, const QString &before, bool alone)
{
    if (word == u"/")
        return QStringLiteral("sur");
    if (word == u"×" || word == u"·")
        return QStringLiteral("fois");
    // A file's path, which the corrigé names when it cannot read a file, is said as it is written.
    if (word.size() > 1 && (word.startsWith(u'/') || word.startsWith(QStringLiteral("~/"))))
        return word;
    QString lead;
    QString trail;
    const QString notation = core(word, lead, trail);
    // A number just before, not one that ends a clause ("en position 1, K la relie").
    QString bare = before;
    while (!bare.isEmpty() && (bare.front() == u'(' || bare.front() == u'['))
        bare.remove(0, 1);
    const bool afterNumber = isNumber(bare);
    if (!hasNotation(notation)) {
        // A unit's symbol after a number is said by its name: "30 g" as "30 gramme".
        const std::optional<Said> unit = afterNumber ? unitFor(notation) : std::nullopt;
        return unit ? lead + unit->name + trail : word;
    }
    for (const Word &w : words) {
        if (notation == w.written)
            return lead + w.said.toString() + trail;
    }
    // A unit in parentheses, "(V/m)", is a unit whatever stands before it.
    const bool enclosed = notation.startsWith(u'(') && notation.endsWith(u')') && count(notation, u'(') == 1;
    const QString run = enclosed ? notation.mid(1, notation.size() - 2) : notation;
    const QList<Factor> factors = unitFactors(run);
    const bool quantity = alone || enclosed || lead.contains(u'(') || afterNumber || bare == u"en";
    if (!factors.isEmpty() && (quantity || (factors.size() > 1 && hasPower(run)))) {
        const QString said = saidUnits(factors);
        return lead + (enclosed ? QStringLiteral("(%1)").arg(said) : said) + trail;
    }
    return lead + saidFormula(notation) + trail;
}

} // namespace

QString spokenForm(const QString &text)
{
    // Words are kept with the spaces between them; "x" between two numbers is a product.
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    QStringList out;
    const QStringList parts = text.split(spaces);
    QStringList seps;
    for (QRegularExpressionMatchIterator it = spaces.globalMatch(text); it.hasNext();)
        seps << it.next().captured();
    for (int i = 0; i < parts.size(); ++i) {
        const QString &word = parts[i];
        const QString before = i > 0 ? parts[i - 1] : QString();
        const QString after = i + 1 < parts.size() ? parts[i + 1] : QString();
        if (word == u"x" && isNumber(bareNumber(before)) && isNumber(bareNumber(after)))
            out << QStringLiteral("fois");
        else
            out << spokenWord(word, before, parts.size() == 1);
        if (i < seps.size())
            out << seps[i];
    }
    return out.join(QString());
}
