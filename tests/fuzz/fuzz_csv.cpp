// libFuzzer target: a CSV file's bytes read as orvane-import reads them, checked against RFC
// 4180's rules worked out another way: records that read are written back quoted and read the
// same, and every question has its right answers among its choices.
#include "richtext.h"
#include "sheet.h"

#include <cstdlib>

namespace {

QString quotedBack(const QList<importer::Record> &records, QChar separator)
{
    QStringList rows;
    for (const importer::Record &r : records) {
        QStringList fields;
        for (const QString &f : r.fields)
            fields << u'"' + QString(f).replace(QLatin1String("\""), QLatin1String("\"\"")) + u'"';
        rows << fields.join(separator);
    }
    return rows.join(QStringLiteral("\r\n"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const int lines = int(bytes.count('\n') + bytes.count('\r')) + 1;
    const QString text = importer::decodeTeacherText(bytes);
    for (QChar separator : {u',', u';', u'\t'}) {
        try {
            const QList<importer::Record> records = importer::csvRecords(text, separator);
            const QList<importer::Record> again = importer::csvRecords(quotedBack(records, separator), separator);
            if (again.size() != records.size())
                std::abort();
            for (qsizetype i = 0; i < records.size(); ++i) {
                // A field's line breaks are read as LF, so a record reads back the same.
                if (again[i].fields != records[i].fields || records[i].line < 1 || records[i].line > lines)
                    std::abort();
            }
        } catch (const importer::Refusal &r) {
            if (r.line < 1 || r.line > lines)
                std::abort();
        }
    }
    try {
        const importer::Source source = importer::readSheet(bytes);
        for (const importer::Question &q : source.questions) {
            if (q.line < 1 || q.line > lines)
                std::abort();
            for (int r : q.right) {
                if (r < 0 || r >= q.choices.size())
                    std::abort();
            }
        }
    } catch (const importer::Refusal &r) {
        if (r.line < 0 || r.line > lines || r.message.isEmpty())
            std::abort();
    }
    return 0;
}
