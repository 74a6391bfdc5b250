// Reading a spreadsheet saved as CSV or TSV, by RFC 4180's quoting rules.
#include "sheet.h"

#include "richtext.h"

#include <QHash>
#include <QRegularExpression>

namespace importer {

// Reads one character at a time, with state telling how the next one counts. An empty text gives
// no record, and an empty line gives a record of one empty field, which readSheet() passes over.
// Quotes that break the rules throw a Refusal with their line.
QList<Record> csvRecords(const QString &text, QChar separator)
{
    QList<Record> records;
    Record record;
    QString field;
    int line = 1;
    record.line = 1;
    // Start: nothing read in this field yet; Plain: inside an unquoted field; Quoted: between
    // quotes; AfterQuote: the closing quote has been read.
    enum { Start, Plain, Quoted, AfterQuote } state = Start;
    int quoteLine = 0;
    const auto endField = [&] {
        record.fields << field;
        field.clear();
        state = Start;
    };
    // line must already count the break just read, since it becomes the first line of the next
    // record. A record that spans several lines through quoted breaks keeps the number of its
    // first.
    const auto endRecord = [&] {
        endField();
        records << record;
        record = Record{};
        record.line = line;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool lineEnd = c == u'\n' || c == u'\r';
        // Between quotes a separator or a line break belongs to the field, so this case comes
        // before the tests for both.
        if (state == Quoted) {
            if (c == u'"') {
                // A doubled quote stands for one: "x""y" gives x"y.
                if (i + 1 < text.size() && text[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    state = AfterQuote;
                }
                continue;
            }
            // CR LF is one break: lineEnd was set from the CR, so stepping onto the LF still adds
            // a single \n and a single line.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            if (lineEnd) {
                field += u'\n';
                ++line;
            } else {
                field += c;
            }
            continue;
        }
        if (c == separator) {
            endField();
            continue;
        }
        if (lineEnd) {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            ++line;
            endRecord();
            continue;
        }
        if (c == u'"') {
            // A quote opens a field only as its very first character; after even a space the state
            // is Plain and the quote is refused.
            if (state == Start) {
                state = Quoted;
                quoteLine = line;
                continue;
            }
            throw Refusal{
                line,
                state == AfterQuote
                    ? QStringLiteral("guillemet au milieu d'un champ entre guillemets (écrire \"\" pour un guillemet)")
                    : QStringLiteral("guillemet dans un champ qui ne commence pas par un guillemet "
                                     "(mettre le champ entre guillemets et écrire \"\")")};
        }
        // Only a separator or a line end, both handled above, may follow the closing quote; a
        // space is refused too.
        if (state == AfterQuote)
            throw Refusal{line, QStringLiteral("texte après le guillemet fermant d'un champ : « %1 »").arg(c)};
        state = Plain;
        field += c;
    }
    // The opening quote's line is reported, as the end of the text may be far below it.
    if (state == Quoted)
        throw Refusal{quoteLine, QStringLiteral("guillemet ouvrant jamais fermé")};
    // Stores a last record that no line break ends. After a final break all three tests are false
    // and no empty record is added. After "a;" the field is empty, but a is already in the record,
    // so a second, empty field is kept.
    if (state != Start || !field.isEmpty() || !record.fields.isEmpty())
        endRecord();
    return records;
}

namespace {

// A column's name as the header may write it: case and accents aside, spaces around dropped.
QString columnKey(const QString &name)
{
    // Decomposing splits é into e and a combining accent, which is then dropped: "Réponse" gives
    // reponse, as columns() spells it.
    QString key;
    for (QChar c : name.trimmed().normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            key += c.toLower();
    }
    return key;
}

const QStringList &columns()
{
    static const QStringList names{"question", "a", "b", "c", "d", "reponse", "image", "description", "corrige"};
    return names;
}

bool isBlank(const Record &r)
{
    for (const QString &f : r.fields) {
        if (!f.trimmed().isEmpty())
            return false;
    }
    return true;
}

} // namespace

Source readSheet(const QByteArray &bytes)
{
    const QString text = decodeTeacherText(bytes);
    // The separator is the one that splits the header line into the columns.
    const QString firstLine = text.trimmed().section(QRegularExpression(QStringLiteral("[\r\n]")), 0, 0);
    std::optional<QChar> separator;
    QHash<QString, int> at;
    // The first candidate that yields question, a, b and reponse wins; the other columns are
    // optional. Split at tabs, "question;A;B;Réponse" is a single field that names no column, so
    // the next candidate is tried.
    for (QChar candidate : {u'\t', u';', u','}) {
        QList<Record> header;
        try {
            header = csvRecords(firstLine, candidate);
        } catch (const Refusal &) {
            // Quotes that break the rules under one separator may be right under another, so a
            // refusal only rules out this candidate.
            continue;
        }
        QHash<QString, int> found;
        for (int i = 0; !header.isEmpty() && i < header.first().fields.size(); ++i) {
            const QString key = columnKey(header.first().fields[i]);
            if (columns().contains(key) && !found.contains(key))
                found.insert(key, i);
        }
        if (found.contains("question") && found.contains("a") && found.contains("b") && found.contains("reponse")) {
            separator = candidate;
            at = found;
            break;
        }
    }
    if (!separator)
        throw Refusal{1, QStringLiteral("pas d'en-tête : la première ligne doit nommer les colonnes question, A, B, "
                                        "C, D, réponse (et image, description, corrigé si besoin), séparées par des "
                                        "tabulations, des « ; » ou des « , »")};
    QList<Record> records = csvRecords(text, *separator);
    // The whole text is read again, untrimmed, so that line numbers match the file; empty lines
    // above the header are therefore back and must go before first() is taken.
    while (!records.isEmpty() && isBlank(records.first()))
        records.removeFirst();
    Source source;
    const Record &header = records.first();
    for (const QString &name : header.fields) {
        if (!columns().contains(columnKey(name)) && !name.trimmed().isEmpty())
            source.warnings << QStringLiteral("colonne « %1 » ignorée").arg(name.trimmed());
    }
    const auto cell = [&](const Record &r, const char *column) {
        // A column missing from the header, or a row too short to reach it, reads as an empty
        // cell.
        const int i = at.value(QLatin1String(column), -1);
        return i >= 0 && i < r.fields.size() ? r.fields[i] : QString();
    };
    for (qsizetype n = 1; n < records.size(); ++n) {
        const Record &r = records[n];
        if (isBlank(r))
            continue;
        // Empty fields past the header are let through, but text there belongs to no column and is
        // refused rather than lost, as when an unquoted separator cuts a cell in two.
        if (r.fields.size() > header.fields.size()) {
            bool extra = false;
            for (qsizetype i = header.fields.size(); i < r.fields.size(); ++i)
                extra = extra || !r.fields[i].trimmed().isEmpty();
            if (extra)
                throw Refusal{r.line, QStringLiteral("%1 champs, l'en-tête nomme %2 colonnes")
                                          .arg(r.fields.size())
                                          .arg(header.fields.size())};
        }
        Question q;
        q.line = r.line;
        q.name = QStringLiteral("ligne %1").arg(r.line);
        q.text = plainText(cell(r, "question"), TextFormat::Plain).lines;
        const QString answer = cell(r, "reponse").trimmed().toUpper();
        QList<int> given;
        // Empty choices are left out, so given keeps the column each kept choice came from. With
        // A, C and D filled, given is 0, 2, 3, and the answer C (column 2) becomes index 1 in
        // q.choices.
        for (const char *column : {"a", "b", "c", "d"}) {
            const QString choice = plainText(cell(r, column), TextFormat::Plain).lines.join(u' ').simplified();
            if (choice.isEmpty())
                continue;
            given << int(column[0] - 'a');
            q.choices << choice;
        }
        // The answer names a column (A to D, or 1 to 4); several are more than one right answer.
        for (const QString &part :
             answer.split(QRegularExpression(QStringLiteral("[\\s,;/+&]+")), Qt::SkipEmptyParts)) {
            // A and 1 give 0, D and 4 give 3. Each part must be one character: "A, C" names two
            // answers, "AC" is refused. An empty cell has no parts and leaves q.right empty.
            const int column = part.size() == 1 && part[0] >= u'A' && part[0] <= u'D'   ? part[0].unicode() - 'A'
                               : part.size() == 1 && part[0] >= u'1' && part[0] <= u'4' ? part[0].unicode() - '1'
                                                                                        : -1;
            if (column < 0)
                throw Refusal{r.line, QStringLiteral("%1 : réponse « %2 », il faut A, B, C ou D (ou 1 à 4)")
                                          .arg(q.name, cell(r, "reponse").trimmed())};
            const int index = int(given.indexOf(column));
            if (index < 0)
                throw Refusal{r.line, QStringLiteral("%1 : la réponse %2 désigne une colonne vide").arg(q.name, part)};
            // "A, 1" names the same choice twice; it is kept once.
            if (!q.right.contains(index))
                q.right << index;
        }
        const QString image = cell(r, "image").trimmed();
        // The description is read only when there is an image to describe.
        if (!image.isEmpty()) {
            PictureRef p;
            p.src = image;
            p.alt = cell(r, "description").simplified();
            q.picture = p;
        }
        q.solution = plainText(cell(r, "corrige"), TextFormat::Plain).lines;
        source.questions << q;
    }
    return source;
}

} // namespace importer
