// libFuzzer target: a question file's bytes (and, after two NUL bytes, its worked solutions'),
// made a chapter and written as orvane-export writes it, checked against the formats' rules:
// Moodle XML well-formed with ten questions of one right answer each, GIFT with every reserved
// character escaped, no blank line within a question and one "=" answer in each.
#include "chapterexport.h"

#include "content/loadfailure.h"
#include "content/textfile.h"

#include <QXmlStreamReader>

#include <cstdlib>

namespace {

// True when no character GIFT reserves stands unescaped in the text.
bool escaped(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\\')
            ++i;
        else if (QStringView(u"~=#{}:").contains(text[i]) || text[i] == u'\n')
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype split = bytes.indexOf(QByteArray("\0\0", 2));
    const QByteArray questions = split < 0 ? bytes : bytes.left(split);
    if (questions.size() > maxTextBytes) // refused before it is split
        return 0;
    const solutionfile::Solutions worked =
        split < 0 ? solutionfile::Solutions{} : solutionfile::parse(bytes.mid(split + 2));
    chapterexport::Chapter chapter;
    try {
        chapter = chapterexport::fromLines(1000, splitLines(decodeWindows1252(questions)), worked);
    } catch (const LoadFailure &) {
        return 0;
    }
    if (chapter.questions.size() != 10)
        std::abort();

    QXmlStreamReader xml(chapterexport::moodleXml({chapter}));
    int multichoice = 0, right = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("question") &&
            xml.attributes().value("type") == QLatin1String("multichoice"))
            ++multichoice;
        if (xml.isStartElement() && xml.name() == QLatin1String("answer") &&
            xml.attributes().value("fraction") == QLatin1String("100"))
            ++right;
    }
    if (xml.hasError() || multichoice != 10 || right != 10)
        std::abort();

    const QString gift = QString::fromUtf8(chapterexport::gift({chapter}));
    const QStringList blocks = gift.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
    if (blocks.size() != 11) // the category, then the ten questions
        std::abort();
    for (const QString &block : blocks.mid(1)) {
        const QStringList lines = block.split(u'\n');
        if (lines.size() < 3 || !lines.first().startsWith(QLatin1String("::")) || !lines.first().endsWith(u'{') ||
            lines.last() != QLatin1String("}"))
            std::abort();
        const QString head = lines.first().mid(2).chopped(1);
        const qsizetype name = head.indexOf(QLatin1String("::"));
        if (name < 0 || !escaped(QStringView(head).left(name)) || !escaped(QStringView(head).mid(name + 2)))
            std::abort();
        int rights = 0;
        for (const QString &line : lines.mid(1, lines.size() - 2)) {
            const qsizetype mark = line.startsWith(QLatin1String("####")) ? 4 : 1;
            if (mark == 1 && line[0] != u'=' && line[0] != u'~')
                std::abort();
            if (!escaped(QStringView(line).mid(mark)))
                std::abort();
            rights += line[0] == u'=';
        }
        if (rights != 1)
            std::abort();
    }
    return 0;
}
