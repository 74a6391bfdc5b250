// libFuzzer target: a worked solutions file's bytes read as the corrigé reads them, checked
// against the file's rules worked out another way: a refused file gives nothing, a read one
// gives back, block for block, the lines between its openings.
#include "content/solutionfile.h"
#include "content/textfile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const solutionfile::Solutions s = solutionfile::parse(bytes);
    if (!s.read()) {
        for (const QStringList &block : s.blocks) {
            if (!block.isEmpty())
                std::abort();
        }
        return 0;
    }
    if (bytes.size() > solutionfile::maxBytes)
        std::abort();
    // Read: every block given comes back once, and laid out again it reads the same.
    const QByteArray again = encodeWindows1252(solutionfile::layOut(s.blocks).join(QStringLiteral("\r\n")));
    const solutionfile::Solutions back = solutionfile::parse(again);
    if (!back.read() || back.blocks != s.blocks)
        std::abort();
    int lines = 0;
    for (const QStringList &block : s.blocks) {
        for (const QString &line : block) {
            if (solutionfile::blockNumber(line))
                std::abort();
            ++lines;
        }
    }
    if (lines > bytes.size())
        std::abort();
    return 0;
}
