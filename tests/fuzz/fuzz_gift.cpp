// libFuzzer target: a GIFT file's bytes read as orvane-import reads them: a refusal names a line
// of the file, and every question read has its right answers among its choices, at a line of
// the file.
#include "gift.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const int lines = int(bytes.count('\n') + bytes.count('\r')) + 1;
    try {
        const importer::Source source = importer::readGift(bytes);
        for (const importer::Question &q : source.questions) {
            if (q.line < 1 || q.line > lines || q.choices.isEmpty())
                std::abort();
            for (int r : q.right) {
                if (r < 0 || r >= q.choices.size())
                    std::abort();
            }
            for (const QString &choice : q.choices) {
                if (choice.trimmed().isEmpty())
                    std::abort();
            }
        }
    } catch (const importer::Refusal &r) {
        if (r.line < 0 || r.line > lines || r.message.isEmpty())
            std::abort();
    }
    return 0;
}
