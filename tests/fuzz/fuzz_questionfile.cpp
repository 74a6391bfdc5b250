// libFuzzer target: a question file's bytes split into lines, checked against the file rules
// worked out another way (line ends replaced, then cut at LF).
#include "content/textfile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    if (bytes.size() > maxTextBytes) // refused before it is split
        return 0;
    const QString text = decodeWindows1252(bytes);
    if (text.size() != bytes.size() || encodeWindows1252(text) != bytes)
        std::abort();
    const QStringList lines = splitLines(text);

    QString rest = text.left(text.indexOf(QChar(0)) < 0 ? text.size() : text.indexOf(QChar(0)));
    rest.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList model = rest.split(u'\n');
    if (rest.endsWith(u'\n') || rest.isEmpty())
        model.removeLast();
    if (lines.size() != model.size())
        std::abort();
    for (int i = 0; i < 200; ++i) {
        const QString line = lineAt(lines, i);
        if (line != (i < model.size() ? model[i].left(maxLineLength) : QString()))
            std::abort();
    }
    return 0;
}
