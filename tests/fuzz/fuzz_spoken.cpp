// libFuzzer target: a content text's bytes, read as the program reads text files, said as a
// screen reader is given them: every notation sign said in words (a file's path kept as it is),
// a text without a number or a sign left as it is, and what is said bounded by what is written.
#include "content/spoken.h"
#include "content/textfile.h"

#include <QRegularExpression>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    static const QRegularExpression sign(QStringLiteral("[\\^²³½/·×]"));
    static const QRegularExpression numberOrNotation(QStringLiteral("[\\d\\^²³½/·×]|[\\w)\\]²³'][.][\\w(\\[½]"));
    for (const QString &line : splitLines(decodeWindows1252(bytes))) {
        const QString said = spokenForm(line);
        // Only a file's path keeps its signs.
        for (const QString &word : said.split(QRegularExpression(QStringLiteral("\\s+")))) {
            if (word.contains(sign) && !word.startsWith(u'/') && !word.startsWith(QStringLiteral("~/")))
                std::abort();
        }
        if (!line.contains(numberOrNotation) && said != line)
            std::abort();
        // A sign becomes a few words, a unit's symbol its name: never more than that.
        if (said.size() > 32 * line.size() + 64)
            std::abort();
    }
    return 0;
}
