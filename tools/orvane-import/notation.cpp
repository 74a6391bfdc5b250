// Characters Windows-1252 cannot hold, written as the question bank writes them.
#include "notation.h"

#include "content/textfile.h"

#include <QHash>

namespace importer {

namespace {

bool inCodePage(QChar c)
{
    bool ok = true;
    // Only the flag matters here; the encoded byte is dropped.
    encodeWindows1252(QString(c), &ok);
    return ok;
}

const QHash<char16_t, QString> &spelled()
{
    // Built once, at the first call. The values go to the output without another look at the code
    // page, so each must itself be writable in Windows-1252, as "µ", "°C" and "différent de" are.
    static const QHash<char16_t, QString> table{
        {0x3B1, "alpha"},    {0x3B2, "beta"},       {0x3B3, "gamma"},
        {0x3B4, "delta"},    {0x3B5, "epsilon"},    {0x3B6, "zeta"},
        {0x3B7, "eta"},      {0x3B8, "theta"},      {0x3B9, "iota"},
        {0x3BA, "kappa"},    {0x3BB, "lambda"},     {0x3BC, "µ"},
        {0x3BD, "nu"},       {0x3BE, "xi"},         {0x3BF, "o"},
        {0x3C0, "pi"},       {0x3C1, "rho"},        {0x3C2, "sigma"},
        {0x3C3, "sigma"},    {0x3C4, "tau"},        {0x3C5, "upsilon"},
        {0x3C6, "phi"},      {0x3D5, "phi"},        {0x3C7, "chi"},
        {0x3C8, "psi"},      {0x3C9, "omega"},      {0x393, "Gamma"},
        {0x394, "Delta"},    {0x2206, "Delta"},     {0x398, "Theta"},
        {0x39B, "Lambda"},   {0x39E, "Xi"},         {0x3A0, "Pi"},
        {0x3A3, "Sigma"},    {0x3A6, "Phi"},        {0x3A8, "Psi"},
        {0x2264, "<="},      {0x2265, ">="},        {0x2260, "différent de"},
        {0x2248, "environ"}, {0x2243, "environ"},   {0x221E, "infini"},
        {0x2192, "->"},      {0x2190, "<-"},        {0x2194, "<->"},
        {0x21D2, "=>"},      {0x21D0, "<="},        {0x21D4, "<=>"},
        {0x21CC, "<=>"},     {0x2212, "-"},         {0x2010, "-"},
        {0x2011, "-"},       {0x2012, "-"},         {0x2015, "-"},
        {0x22C5, "."},       {0x2219, "."},         {0x2032, "'"},
        {0x2033, "\""},      {0x2261, "="},         {0x221D, "proportionnel à"},
        {0x2211, "somme"},   {0x222B, "intégrale"}, {0x2202, "d"},
        {0x2207, "nabla"},   {0x2208, "dans"},      {0x2113, "l"},
        {0x2103, "°C"},      {0x2009, " "},         {0x202F, " "},
        {0x2002, " "},       {0x2003, " "},         {0x2007, " "},
        {0x2044, "/"},       {0x2215, "/"},         {0x2217, "*"},
        {0x2218, "o"},       {0x2191, "^"},         {0x2193, "v"},
    };
    return table;
}

// The superscripts Unicode has, and the plain character each stands for.
QChar superscript(QChar c)
{
    // The two strings are read in parallel: "⁻" stands at index 11 of raised and gives plain[11],
    // "-". A character added to one needs its partner at the same place in the other. A null QChar
    // means the character is not a superscript.
    static const QString raised = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹⁺⁻⁼⁽⁾ⁿ");
    static const QString plain = QStringLiteral("0123456789+-=()n");
    const qsizetype at = raised.indexOf(c);
    return at < 0 ? QChar() : plain[at];
}

QChar subscript(QChar c)
{
    // Paired by index like the superscripts, so both strings must keep the same length and order.
    static const QString lowered = QStringLiteral("₀₁₂₃₄₅₆₇₈₉₊₋₌₍₎");
    static const QString plain = QStringLiteral("0123456789+-=()");
    const qsizetype at = lowered.indexOf(c);
    return at < 0 ? QChar() : plain[at];
}

void note(QList<Replacement> &replaced, const QString &character, const QString &writtenAs)
{
    // Each pair is listed once, however often the character occurs.
    const Replacement r{character, writtenAs};
    if (!replaced.contains(r))
        replaced << r;
}

} // namespace

// Walks the text once and gives each character to the first rule that takes it, so the order of
// the tests counts. A rule may read ahead and move i, or take back the end of out when earlier
// characters turn out to belong with the present one. What changes is added to replaced, which the
// caller can report.
QString bankNotation(const QString &text, QList<Replacement> &replaced)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() || c.isLowSurrogate()) {
            // A character beyond U+FFFF takes two UTF-16 units, and both must be passed together
            // to give one "?" instead of two. A high surrogate ending the text counts alone.
            const qsizetype length = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            note(replaced, text.mid(i, length), QStringLiteral("?"));
            out += u'?';
            i += length - 1;
            continue;
        }
        // This comes before the superscript rule, so "m²" stays as it is: ¹ ² ³ are in the code
        // page and never start a run themselves.
        if (inCodePage(c)) {
            out += c;
            continue;
        }
        // A run of raised characters is one power; ² ³ ¹ of the code page are part of it.
        if (!superscript(c).isNull()) {
            // In "10⁻²" the run starts at "⁻", takes in "²" and is written "^-2", giving "10^-2".
            qsizetype end = i;
            QString exponent;
            while (end < text.size() &&
                   (!superscript(text[end]).isNull() || QStringLiteral("¹²³").contains(text[end]))) {
                const QChar r = superscript(text[end]);
                exponent += r.isNull() ? QString::number(QStringLiteral("¹²³").indexOf(text[end]) + 1) : QString(r);
                ++end;
            }
            // Raised characters of the code page just before the run belong to it too.
            qsizetype start = i;
            // In "10²⁴" the "²" was already copied when "⁴" starts the run. It is taken back from
            // out and put in front of the exponent, giving "10^24" where "10²^4" would otherwise
            // stand.
            while (start > 0 && QStringLiteral("¹²³").contains(text[start - 1]) && out.endsWith(text[start - 1])) {
                --start;
                out.chop(1);
                exponent.prepend(QString::number(QStringLiteral("¹²³").indexOf(text[start]) + 1));
            }
            const QString written = QStringLiteral("^") + exponent;
            note(replaced, text.mid(start, end - start), written);
            out += written;
            // On the last character of the run, since the loop adds one.
            i = end - 1;
            continue;
        }
        if (!subscript(c).isNull()) {
            // Written with no mark, one character at a time: "H₂O" becomes "H2O".
            out += subscript(c);
            note(replaced, QString(c), QString(subscript(c)));
            continue;
        }
        // Omega is the ohm in a physics text: kΩ and MΩ as the bank writes them.
        if (c == QChar(0x3A9) || c == QChar(0x2126)) {
            QString written = QStringLiteral("ohms");
            // The k counts as a prefix only when no letter stands before it, so the end of a word
            // is left alone. "10kΩ" loses its k, then gets a space because out ends with a digit:
            // "10 kilohms".
            if (out.endsWith(u'k') && (out.size() == 1 || !out[out.size() - 2].isLetter())) {
                out.chop(1);
                written = QStringLiteral("kilohms");
                note(replaced, QStringLiteral("k") + c, written);
            } else if (out.endsWith(u'M') && (out.size() == 1 || !out[out.size() - 2].isLetter())) {
                out.chop(1);
                written = QStringLiteral("mégohms");
                note(replaced, QStringLiteral("M") + c, written);
            } else {
                note(replaced, QString(c), written);
            }
            if (!out.isEmpty() && out.back().isDigit())
                out += u' ';
            out += written;
            continue;
        }
        if (c == QChar(0x221A)) {
            // √2 as racine(2), √(LC) as racine(LC).
            qsizetype end = i + 1;
            while (end < text.size() && (text[end].isLetterOrNumber() || text[end] == u',' || text[end] == u'.'))
                ++end;
            // Letters, digits, commas and points make the radicand: "√2,5" gives "racine(2,5)". In
            // "√(LC)" the bracket stops it at once, so only "racine" is written and "(LC)" is
            // copied by the next turns. The radicand goes through bankNotation itself, so "√π"
            // gives "racine(pi)"; it cannot contain another √, so this goes one level deep.
            const QString radicand = text.mid(i + 1, end - i - 1);
            const QString written = radicand.isEmpty()
                                        ? QStringLiteral("racine")
                                        : QStringLiteral("racine(%1)").arg(bankNotation(radicand, replaced));
            note(replaced, QString(c), QStringLiteral("racine"));
            out += written;
            i = end - 1;
            continue;
        }
        if (const auto hit = spelled().constFind(c.unicode()); hit != spelled().constEnd()) {
            QString written = *hit;
            // A letter's name stands apart from a letter just before or after it.
            if (written.front().isLetter() && written.size() > 1) {
                // "2πr" becomes "2pi r": no space after the digit, one before the letter. In "αβ"
                // the space added after "alpha" is already there when "beta" looks back, so there
                // is never a double one. One-letter values such as "µ" get none, which keeps "µm"
                // whole.
                if (!out.isEmpty() && out.back().isLetter())
                    written.prepend(u' ');
                if (i + 1 < text.size() && text[i + 1].isLetter())
                    written.append(u' ');
            }
            // Recorded without the added spaces, so that one letter makes one entry whatever its
            // neighbours. A value that is itself a space is kept, as trimming would leave nothing
            // to show.
            note(replaced, QString(c), written.trimmed().isEmpty() ? written : written.trimmed());
            out += written;
            continue;
        }
        // Another accented letter: its letter without the accent, when the code page has it.
        const QString decomposed = QString(c).normalized(QString::NormalizationForm_KD);
        // The decomposition splits "ă" into "a" and a combining breve; the mark is dropped and "a"
        // kept. Characters that stand for several letters come apart too: the ligature "ﬁ" gives
        // "fi".
        QString base;
        for (QChar d : decomposed) {
            if (d.category() != QChar::Mark_NonSpacing && inCodePage(d))
                base += d;
        }
        if (!base.isEmpty() && decomposed != QString(c)) {
            note(replaced, QString(c), base);
            out += base;
            continue;
        }
        // Nothing fits: the character is lost, but the "?" is recorded like any other replacement.
        note(replaced, QString(c), QStringLiteral("?"));
        out += u'?';
    }
    return out;
}

} // namespace importer
