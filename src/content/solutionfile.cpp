// The worked solutions of a chapter: one block of lines per question, opened by "[n]".
#include "content/solutionfile.h"

#include "content/loadfailure.h"
#include "content/textfile.h"

#include <QRegularExpression>

namespace solutionfile {

// Turns the bytes of a solutions file into one list of lines per question, and lays such lists out
// as file lines again. load reads the file and passes its bytes to parse, which checks them,
// decodes them and walks the lines once, with blockNumber telling an opening line from content.
// Each refusal returns a fresh Solutions, so blocks gathered before it are not handed on.
std::optional<int> blockNumber(const QString &line)
{
    // Anchored at both ends, so "[3] suite" is content. Three digits are let through so that
    // "[12]" reaches parse and is refused there as out of range, while "[1000]" is plain text.
    static const QRegularExpression opening(QStringLiteral("^\\s*\\[\\s*(\\d{1,3})\\s*\\]\\s*$"));
    const QRegularExpressionMatch m = opening.match(line);
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1).toInt();
}

namespace {

// Text is what a text editor writes: no control character but tab and the line ends.
int firstControlByte(const QByteArray &bytes)
{
    for (int i = 0; i < bytes.size(); ++i) {
        // Where char is signed, an accented letter's byte such as 0xE9 would be negative and pass
        // for a control character.
        const auto b = static_cast<unsigned char>(bytes[i]);
        if ((b < 0x20 && b != '\t' && b != '\r' && b != '\n') || b == 0x7f)
            return i;
    }
    return -1;
}

Solutions refused(QString why, int line)
{
    Solutions s;
    s.refusal = std::move(why);
    s.refusedLine = line;
    return s;
}

} // namespace

Solutions parse(const QByteArray &bytes)
{
    if (bytes.size() > maxBytes)
        return refused(QStringLiteral("le fichier dépasse %1 octets").arg(maxBytes), 0);
    if (const int at = firstControlByte(bytes); at >= 0)
        return refused(QStringLiteral("ce n'est pas un texte (octet %1 à la position %2)")
                           .arg(static_cast<unsigned char>(bytes[at]))
                           .arg(at),
                       int(bytes.left(at).count('\n')) + 1);
    // Lines as the question files have them, but never cut: a solution's line is shown whole.
    const QStringList lines = decodeWindows1252(bytes).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    Solutions s;
    int current = -1;
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (const std::optional<int> n = blockNumber(line)) {
            if (*n < 1 || *n > questions)
                return refused(QStringLiteral("« %1 » : les questions sont numérotées de 1 à 10").arg(line.trimmed()),
                               i + 1);
            // The flag is tested rather than the block's lines, because a block already opened may
            // still be empty.
            if (s.given[std::size_t(*n - 1)])
                return refused(QStringLiteral("la question %1 a deux corrigés").arg(*n), i + 1);
            current = *n - 1;
            s.given[std::size_t(current)] = true;
            continue;
        }
        // Blank lines before the first block are skipped; other text there is refused.
        if (current < 0) {
            if (!line.trimmed().isEmpty())
                return refused(QStringLiteral("du texte avant le premier numéro de question « [1] »"), i + 1);
            continue;
        }
        s.blocks[std::size_t(current)] << line;
    }
    // This also drops the empty string that split leaves after a final line end; blank lines
    // inside a block stay.
    for (QStringList &block : s.blocks) {
        while (!block.isEmpty() && block.last().trimmed().isEmpty())
            block.removeLast();
    }
    return s;
}

Solutions load(const ContentPath &path)
{
    try {
        return parse(readContentFile(path, maxBytes, QStringLiteral("le fichier dépasse %1 octets").arg(maxBytes)));
    } catch (const LoadFailure &failure) {
        return refused(failure.message(), 0);
    }
}

QStringList layOut(const std::array<QStringList, questions> &blocks)
{
    QStringList lines;
    for (int q = 0; q < questions; ++q) {
        if (blocks[std::size_t(q)].isEmpty())
            continue;
        // Numbers keep their gaps: with only blocks 0 and 2 filled, the openings are "[1]" and
        // "[3]".
        lines << QStringLiteral("[%1]").arg(q + 1) << blocks[std::size_t(q)];
    }
    return lines;
}

} // namespace solutionfile
