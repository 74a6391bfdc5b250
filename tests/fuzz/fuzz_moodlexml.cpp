// libFuzzer target: a Moodle XML file's bytes read as orvane-import reads them: a refusal names
// a line of the file, and every question read has its right answers among its choices and its
// picture from a <file> of the text.
#include "moodlexml.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const int lines = int(bytes.count('\n') + bytes.count('\r')) + 1;
    try {
        const importer::Source source = importer::readMoodleXml(bytes);
        for (const importer::Question &q : source.questions) {
            if (q.line < 1 || q.line > lines)
                std::abort();
            for (int r : q.right) {
                if (r < 0 || r >= q.choices.size())
                    std::abort();
            }
            if (q.picture && !q.picture->embedded)
                std::abort();
        }
    } catch (const importer::Refusal &r) {
        if (r.line < 0 || r.line > lines || r.message.isEmpty())
            std::abort();
    }
    return 0;
}
