// Reading the text content files: Windows-1252 text, CR LF, CR or LF line ends, at most 32758 bytes.
#include "content/textfile.h"

#include "content/loadfailure.h"

#include <algorithm>

namespace {

// 0x80 to 0x9F; the rest of the code page is ISO 8859-1.
constexpr char16_t high[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QByteArray readTextFile(const ContentPath &path)
{
    // The limit counts raw bytes, before decoding, and a larger file is refused whole rather than
    // cut.
    return readContentFile(path, maxTextBytes, textTooLarge());
}

} // namespace

QString decodeWindows1252(const QByteArray &bytes)
{
    // Each byte becomes exactly one UTF-16 unit, so the loop fills the whole uninitialised buffer.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char c : bytes) {
        // Where char is signed, a byte such as 0xE9 is negative; the cast makes the range test and
        // table index work.
        const auto b = static_cast<unsigned char>(c);
        *out++ = (b >= 0x80 && b < 0xA0) ? QChar(high[b - 0x80]) : QChar(b);
    }
    return text;
}

QByteArray encodeWindows1252(const QString &text, bool *ok)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    bool all = true;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // U+0080 to U+009F are left to the table search, which finds U+0081 at index 1 but not
        // U+0080.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            bytes.append(char(u));
            continue;
        }
        const auto *hit = std::find(std::begin(high), std::end(high), u);
        if (hit != std::end(high)) {
            // The index in the table gives the byte back: U+2019 is at index 18, so it becomes
            // 0x92.
            bytes.append(char(0x80 + (hit - std::begin(high))));
        } else {
            // A character outside the BMP is two surrogates here and leaves two question marks.
            bytes.append('?');
            all = false;
        }
    }
    if (ok)
        *ok = all;
    return bytes;
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    const qsizetype end = text.indexOf(QChar(0)) < 0 ? text.size() : text.indexOf(QChar(0));
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < end) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start).left(maxLineLength));
            // Steps over the LF of a CR LF pair, which would otherwise add an empty line and shift
            // the numbering of all later ones.
            if (c == u'\r' && i + 1 < end && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
        ++i;
    }
    // Keeps a last line that has no line end: "a\nb" gives two lines, "a\n" just one.
    if (start < end)
        lines.append(text.mid(start, end - start).left(maxLineLength));
    return lines;
}

QString lineAt(const QStringList &lines, int i)
{
    return (i >= 0 && i < lines.size()) ? lines[i] : QString();
}

QStringList loadLines(const ContentPath &path)
{
    return splitLines(decodeWindows1252(readTextFile(path)));
}

QString loadText(const ContentPath &path)
{
    QString text = decodeWindows1252(readTextFile(path));
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    // The pairs must go first; replacing lone CRs before them would turn each CR LF into two line
    // ends.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

QString loadDescription(const ContentPath &path)
{
    return loadText(path).simplified();
}
