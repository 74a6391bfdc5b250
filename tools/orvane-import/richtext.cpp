// Rich text made plain: a small HTML reader that keeps what the quiz window can show.
#include "richtext.h"

#include "content/textfile.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

namespace importer {

// The choice goes by evidence: the mark settles it, else the whole text is decoded as UTF-8, and
// an error found on the way sends all the bytes to Windows-1252. The byte E9 followed by a space,
// say, is malformed UTF-8, so it is read as é instead. Pure ASCII gives the same text either way.
QString decodeTeacherText(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return decodeWindows1252(bytes);
}

namespace {

// The named entities a teacher's editor writes: HTML's Latin-1 set, the typography, the Greek
// letters and the mathematical signs.
const QHash<QString, char32_t> &entities()
{
    // Built on the first call and shared afterwards. Keys keep their case, because case tells
    // entities apart: prime and Prime, larr and lArr.
    static const QHash<QString, char32_t> table = [] {
        QHash<QString, char32_t> t{
            {"amp", '&'},      {"lt", '<'},        {"gt", '>'},       {"quot", '"'},     {"apos", '\''},
            {"nbsp", 0xA0},    {"iexcl", 0xA1},    {"cent", 0xA2},    {"pound", 0xA3},   {"curren", 0xA4},
            {"yen", 0xA5},     {"brvbar", 0xA6},   {"sect", 0xA7},    {"uml", 0xA8},     {"copy", 0xA9},
            {"ordf", 0xAA},    {"laquo", 0xAB},    {"not", 0xAC},     {"shy", 0xAD},     {"reg", 0xAE},
            {"macr", 0xAF},    {"deg", 0xB0},      {"plusmn", 0xB1},  {"sup2", 0xB2},    {"sup3", 0xB3},
            {"acute", 0xB4},   {"micro", 0xB5},    {"para", 0xB6},    {"middot", 0xB7},  {"cedil", 0xB8},
            {"sup1", 0xB9},    {"ordm", 0xBA},     {"raquo", 0xBB},   {"frac14", 0xBC},  {"frac12", 0xBD},
            {"frac34", 0xBE},  {"iquest", 0xBF},   {"times", 0xD7},   {"divide", 0xF7},  {"szlig", 0xDF},
            {"euro", 0x20AC},  {"ndash", 0x2013},  {"mdash", 0x2014}, {"lsquo", 0x2018}, {"rsquo", 0x2019},
            {"sbquo", 0x201A}, {"ldquo", 0x201C},  {"rdquo", 0x201D}, {"bdquo", 0x201E}, {"hellip", 0x2026},
            {"bull", 0x2022},  {"permil", 0x2030}, {"prime", 0x2032}, {"Prime", 0x2033}, {"trade", 0x2122},
            {"OElig", 0x152},  {"oelig", 0x153},   {"Scaron", 0x160}, {"scaron", 0x161}, {"Yuml", 0x178},
            {"fnof", 0x192},   {"thinsp", 0x2009}, {"ensp", 0x2002},  {"emsp", 0x2003},  {"zwnj", 0x200C},
            {"zwj", 0x200D},   {"minus", 0x2212},  {"le", 0x2264},    {"ge", 0x2265},    {"ne", 0x2260},
            {"asymp", 0x2248}, {"equiv", 0x2261},  {"infin", 0x221E}, {"radic", 0x221A}, {"sdot", 0x22C5},
            {"larr", 0x2190},  {"rarr", 0x2192},   {"harr", 0x2194},  {"lArr", 0x21D0},  {"rArr", 0x21D2},
            {"hArr", 0x21D4},  {"uarr", 0x2191},   {"darr", 0x2193},  {"sum", 0x2211},   {"prod", 0x220F},
            {"int", 0x222B},   {"part", 0x2202},   {"nabla", 0x2207}, {"prop", 0x221D},  {"isin", 0x2208},
            {"deg", 0xB0},     {"ohm", 0x2126},
        };
        // The Latin-1 letters, named as HTML names them.
        const char *letters[] = {"Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig", "Ccedil",
                                 "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc", "Iuml",
                                 "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",  nullptr,
                                 "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN"};
        // The position in the array is the code: letters[i] is U+00C0 + i, its small form 0x20
        // higher. Eacute is at 9, so it gives U+00C9 and eacute U+00E9. Dropping an entry would
        // shift all that follow; the null holds the place of U+00D7 and U+00F7, the times and
        // divide signs listed above.
        for (int i = 0; i < int(std::size(letters)); ++i) {
            if (!letters[i])
                continue;
            t.insert(QString::fromLatin1(letters[i]), char32_t(0xC0 + i));
            QString lower = QString::fromLatin1(letters[i]);
            // Lowering the first letter is enough for Eacute, but ETH, THORN and AElig hold
            // further capitals, so their small names are written out.
            lower = lower == "ETH" ? "eth" : lower == "THORN" ? "thorn" : lower == "AElig" ? "aelig" : lower;
            lower[0] = lower[0].toLower();
            t.insert(lower, char32_t(0xE0 + i));
        }
        // The array ends at THORN, one short of U+00FF, whose capital lies elsewhere (Yuml,
        // U+0178, in the table above).
        t.insert("yuml", 0xFF);
        const char *greek[] = {"Alpha", "Beta",   "Gamma",   "Delta", "Epsilon", "Zeta",    "Eta",  "Theta", "Iota",
                               "Kappa", "Lambda", "Mu",      "Nu",    "Xi",      "Omicron", "Pi",   "Rho",   nullptr,
                               "Sigma", "Tau",    "Upsilon", "Phi",   "Chi",     "Psi",     "Omega"};
        // The same scheme from U+0391 and U+03B1. The null at 17 keeps Sigma on U+03A3 and sigma
        // on U+03C3: U+03A2 is unassigned, and U+03C2, the final sigma, gets its own name below.
        for (int i = 0; i < int(std::size(greek)); ++i) {
            if (!greek[i])
                continue;
            QString lower = QString::fromLatin1(greek[i]);
            t.insert(lower, char32_t(0x391 + i));
            lower[0] = lower[0].toLower();
            t.insert(lower, char32_t(0x3B1 + i));
        }
        t.insert("sigmaf", 0x3C2);
        return t;
    }();
    return table;
}

// The entity at text[i] ('&'): its characters and its length, or nothing when it is none.
std::optional<std::pair<QString, int>> entityAt(const QString &text, qsizetype i)
{
    // The semicolon is required, so the & of "R&D" or "a & b" is no entity and stays as text.
    static const QRegularExpression entity(
        QStringLiteral("&(#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6}|[A-Za-z][A-Za-z0-9]{1,9});"));
    // Anchored at i: otherwise the search would run ahead to a later entity, and the caller would
    // put it here.
    const QRegularExpressionMatch m =
        entity.match(text, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
    if (!m.hasMatch())
        return std::nullopt;
    const QString name = m.captured(1);
    char32_t code = 0;
    if (name.startsWith(u'#')) {
        bool ok = false;
        code = name.size() > 1 && (name[1] == u'x' || name[1] == u'X') ? name.mid(2).toUInt(&ok, 16)
                                                                       : name.mid(1).toUInt(&ok, 10);
        // A number that is no character (zero, beyond U+10FFFF, half of a surrogate pair) becomes
        // the replacement sign, whereas an unknown name returns nothing and the caller copies it
        // as it stands.
        if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            code = 0xFFFD;
    } else {
        const auto hit = entities().constFind(name);
        if (hit == entities().constEnd())
            return std::nullopt;
        code = *hit;
    }
    // The text may be two UTF-16 units, for a code above U+FFFF; the length counts source
    // characters, & and ; included, so callers advance by it and not by the size of the text.
    return std::pair(QString::fromUcs4(&code, 1), int(m.capturedLength()));
}

// One pass, and what an entity yields is not read again: &amp;lt; gives the text &lt; and goes no
// further.
QString decodeEntities(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            if (const auto e = entityAt(text, i)) {
                out += e->first;
                i += e->second - 1;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// An HTML tag: its name in lower case, whether it closes, and its attributes' raw text.
struct Tag {
    QString name;
    bool closing = false;
    QString attributes;
};

// The decoded value, or an empty string when the attribute is absent. The name must stand at the
// start or after a space, so that src is not found inside data-src.
QString attribute(const QString &attributes, const QString &name)
{
    const QRegularExpression re(QStringLiteral("(?:^|\\s)%1\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))")
                                    .arg(QRegularExpression::escape(name)),
                                QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(attributes);
    if (!m.hasMatch())
        return {};
    // One of the three groups (double quotes, single quotes, none) took part in the match. Its
    // position is tested rather than its text, since alt="" captures an empty string at a real
    // position, while a group left out starts at -1.
    for (int k = 1; k <= 3; ++k) {
        if (m.capturedStart(k) >= 0)
            return decodeEntities(m.captured(k));
    }
    return {};
}

// Opening and closing tags of these names both end the line in HtmlReader::tag(). br is not among
// them, because it ends a line even when that line is empty.
bool startsBlock(const QString &tag)
{
    static const QStringList blocks{"p",   "div", "li", "ul", "ol",      "tr",      "table",
                                    "h1",  "h2",  "h3", "h4", "h5",      "h6",      "blockquote",
                                    "pre", "dd",  "dt", "dl", "section", "article", "center"};
    return blocks.contains(tag);
}

// The blank lines at either end dropped.
QStringList withoutBlankEnds(QStringList lines)
{
    while (!lines.isEmpty() && lines.first().isEmpty())
        lines.removeFirst();
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// An HTML text read from start to end, building the lines it shows.
class HtmlReader
{
  public:
    explicit HtmlReader(bool breaksAreLines) : m_breaksAreLines(breaksAreLines) {}

    // Each branch leaves i on the last character it used, and the loop's ++i moves past it. The
    // members are not reset, so a reader serves for one text, as in plainText().
    PlainText read(const QString &html)
    {
        for (qsizetype i = 0; i < html.size(); ++i) {
            const QChar c = html[i];
            if (c == u'<' && i + 1 < html.size()) {
                const QChar next = html[i + 1];
                if (html.mid(i, 4) == QLatin1String("<!--")) {
                    const qsizetype end = html.indexOf(QLatin1String("-->"), i + 4);
                    // end + 2 is the > of the closing mark. A comment left unclosed hides the rest
                    // of the text.
                    i = end < 0 ? html.size() : end + 2;
                    continue;
                }
                // A < opens a tag only before a letter, /, ! or ?, and only if a > follows, so "x
                // < 3" keeps its sign.
                if (next.isLetter() || next == u'/' || next == u'!' || next == u'?') {
                    const qsizetype end = html.indexOf(u'>', i);
                    if (end > 0) {
                        i = tag(html, i, end);
                        continue;
                    }
                }
            }
            if (c == u'&') {
                if (const auto e = entityAt(html, i)) {
                    text(e->first);
                    i += e->second - 1;
                    continue;
                }
            }
            // This comes before text(), where a line feed would be a mere space. A carriage return
            // just before it leaves a pending space, which endLine() drops.
            if (c == u'\n' && m_breaksAreLines) {
                endLine(true);
                continue;
            }
            text(QString(c));
        }
        // Nothing in the text need close the last line, so it is stored here, along with a sup or
        // sub left open.
        endLine(false);
        m_out.lines = withoutBlankEnds(m_out.lines);
        return m_out;
    }

  private:
    // The tag from html[start] ('<') to html[end] ('>'); returns where reading goes on.
    qsizetype tag(const QString &html, qsizetype start, qsizetype end)
    {
        QString inside = html.mid(start + 1, end - start - 1);
        Tag t;
        if (inside.startsWith(u'/')) {
            t.closing = true;
            inside.remove(0, 1);
        }
        qsizetype n = 0;
        // The name stops at the first character that cannot belong to it, so "br/" gives br. After
        // <! or <? it is empty, matches no case below, and the tag vanishes.
        while (n < inside.size() && (inside[n].isLetterOrNumber() || inside[n] == u'-' || inside[n] == u':'))
            ++n;
        t.name = inside.left(n).toLower();
        t.attributes = inside.mid(n);
        // What stands between these tags is code, not text: reading resumes after the closing tag,
        // or ends with the text if there is none.
        if (!t.closing && (t.name == QLatin1String("script") || t.name == QLatin1String("style"))) {
            const qsizetype close = html.indexOf(QStringLiteral("</%1").arg(t.name), end, Qt::CaseInsensitive);
            if (close < 0)
                return html.size();
            const qsizetype closeEnd = html.indexOf(u'>', close);
            return closeEnd < 0 ? html.size() : closeEnd;
        }
        if (t.name == QLatin1String("br")) {
            endLine(true);
        } else if (t.name == QLatin1String("img") && !t.closing) {
            PictureRef p;
            p.src = attribute(t.attributes, QStringLiteral("src")).trimmed();
            p.alt = attribute(t.attributes, QStringLiteral("alt")).simplified();
            m_out.pictures << p;
        } else if (t.name == QLatin1String("sup") || t.name == QLatin1String("sub")) {
            // The content is held back until the closing tag, because power() needs the whole
            // exponent and the character before it: for 10 with -3 raised, m_line ends in 0 and
            // the script is -3, giving 10^-3. A nested opening is ignored, and the first closing
            // tag of either name ends the script.
            if (t.closing && m_inScript) {
                const QString script = m_script.simplified();
                m_inScript = false;
                m_script.clear();
                if (m_scriptIsSup)
                    append(power(script, m_line.isEmpty() ? QChar() : m_line.back()));
                else
                    append(script);
            } else if (!t.closing && !m_inScript) {
                m_inScript = true;
                m_scriptIsSup = t.name == QLatin1String("sup");
            }
        } else if (startsBlock(t.name)) {
            // The line is stored first because the test below looks at m_out.lines. With
            // paragraphs A and B, the end of the first stores A and sets the flag, then B puts an
            // empty line before itself.
            endLine(false);
            // Paragraphs stand apart, as a page shows them: a blank line before the next text.
            if (t.name == QLatin1String("p") && !m_out.lines.isEmpty())
                m_blankBefore = true;
        }
        return end;
    }

    void text(const QString &s)
    {
        if (m_inScript)
            m_script += s;
        else
            append(s);
    }

    // Characters on the current line, spaces run together (a non-breaking one too).
    void append(const QString &s)
    {
        for (QChar c : s) {
            if (c.isSpace() || c == QChar(0xA0)) {
                // A space is only noted here, and written once a visible character follows, so a
                // line neither starts nor ends with one.
                m_space = !m_line.isEmpty();
                continue;
            }
            // Invisible characters (controls, soft hyphen, zero-width space, byte-order mark) are
            // dropped without splitting the word around them.
            if (c.category() == QChar::Other_Control || c == QChar(0xAD) || c == QChar(0x200B) || c == QChar(0xFEFF))
                continue;
            // The blank line waits for a visible character, so empty paragraphs add none, and it
            // is left out when the last stored line is already empty, after a br for instance.
            if (m_blankBefore && m_line.isEmpty() && !m_out.lines.isEmpty() && !m_out.lines.last().isEmpty())
                m_out.lines << QString();
            m_blankBefore = false;
            if (m_space)
                m_line += u' ';
            m_space = false;
            m_line += c;
        }
    }

    // A line ends: at a line break always, at a block's edge only when it holds text.
    void endLine(bool hard)
    {
        // A script still open at the end of a line is written as it stands, without ^ even for
        // sup, so that it cannot swallow the following lines.
        if (m_inScript) {
            append(m_script);
            m_inScript = false;
            m_script.clear();
        }
        if (hard || !m_line.isEmpty())
            m_out.lines << m_line;
        m_line.clear();
        m_space = false;
    }

    bool m_breaksAreLines;
    PlainText m_out;
    QString m_line;
    // A space read but not yet written to m_line.
    bool m_space = false;
    // A paragraph's edge was passed; the next visible character settles whether a blank line is
    // added.
    bool m_blankBefore = false;
    bool m_inScript = false;
    bool m_scriptIsSup = false;
    QString m_script;
};

// Markdown as a teacher writes it in a quiz: paragraphs, pictures and emphasis, with inline HTML.
QString markdownToHtml(const QString &markdown)
{
    static const QRegularExpression image(
        QStringLiteral("!\\[([^\\]]*)\\]\\(\\s*([^)\\s]+)(?:\\s+\"[^\"]*\")?\\s*\\)"));
    static const QRegularExpression link(QStringLiteral("\\[([^\\]]*)\\]\\([^)]*\\)"));
    // Only doubled marks count, with the same mark at both ends; a single * or _ stays, as in 2*3
    // or v_0.
    static const QRegularExpression emphasis(QStringLiteral("(\\*\\*|__)(.+?)\\1"));
    static const QRegularExpression heading(QStringLiteral("^\\s{0,3}#{1,6}\\s+"));
    // A space must follow the marker, so a line starting with -5 or 3.14 is no list item.
    static const QRegularExpression item(QStringLiteral("^\\s*(?:[-*+]|\\d+[.)])\\s+"));
    QString html;
    for (const QString &paragraph : markdown.split(QRegularExpression(QStringLiteral("\\n\\s*\\n")))) {
        html += QStringLiteral("<p>");
        for (QString line : paragraph.split(u'\n')) {
            const bool hardBreak = line.endsWith(QLatin1String("  "));
            // Asked before the marker is removed below, after which nothing tells an item from
            // ordinary text.
            const bool listItem = item.match(line).hasMatch();
            line.remove(heading).remove(item);
            // Images go before links: the link pattern also fits the bracketed part of an image
            // and would leave only "!" and its alt text.
            line.replace(image, QStringLiteral("<img src=\"\\2\" alt=\"\\1\">"));
            line.replace(link, QStringLiteral("\\1"));
            line.replace(emphasis, QStringLiteral("\\2"));
            // Each item opens with a br, so "- un" and "- deux" come out on separate lines, while
            // an ordinary line end becomes a space and the paragraph flows on.
            html += (listItem ? QStringLiteral("<br>") : QString()) + line +
                    (hardBreak ? QStringLiteral("<br>") : QStringLiteral(" "));
        }
        html += QStringLiteral("</p>");
    }
    return html;
}

} // namespace

// Returns only what is to be added after before, which is null at the start of a line. m with 2
// gives ², but 10 with 2 gives ^2, because a digit rules the raised signs out, and m with -2 gives
// ^-2. A closing bracket counts as a unit here. An empty exponent adds nothing.
QString power(const QString &exponent, QChar before)
{
    const bool afterUnit = !before.isNull() && !before.isDigit() && !before.isSpace() && before != u'^';
    if (afterUnit && exponent == QLatin1String("2"))
        return QStringLiteral("²");
    if (afterUnit && exponent == QLatin1String("3"))
        return QStringLiteral("³");
    if (afterUnit && exponent == QLatin1String("1"))
        return QStringLiteral("¹");
    return exponent.isEmpty() ? QString() : QStringLiteral("^") + exponent;
}

// Three formats go through HtmlReader, Markdown after being turned into HTML. Plain leaves the
// switch and never meets the reader, so < and & stay literal and no picture is found.
PlainText plainText(const QString &text, TextFormat format)
{
    switch (format) {
    case TextFormat::Html:
        return HtmlReader(false).read(text);
    case TextFormat::Moodle:
        return HtmlReader(true).read(text);
    case TextFormat::Markdown:
        return HtmlReader(false).read(markdownToHtml(text));
    case TextFormat::Plain:
        break;
    }
    PlainText out;
    // simplified() trims each line and runs its spaces together; blank lines between others are
    // kept.
    for (const QString &line : QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(u'\n'))
        out.lines << line.simplified();
    out.lines = withoutBlankEnds(out.lines);
    return out;
}

} // namespace importer
