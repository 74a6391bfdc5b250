// Reading a GIFT file by GIFT's own rules, as Moodle's import documents them.
#include "gift.h"

#include "richtext.h"

#include <QRegularExpression>

namespace importer {

namespace {

// A character of a question with whether a backslash made it plain text.
struct Char {
    QChar c;
    // Set for a character that a backslash turned into text: is() never matches it, so it cannot
    // open, close or separate anything.
    bool escaped = false;
    // The line of the teacher's file, for the messages of a Refusal.
    int line = 0;
};
using Chars = QList<Char>;

bool is(const Char &ch, QChar c)
{
    return !ch.escaped && ch.c == c;
}

Chars unescape(const QString &text, int firstLine)
{
    Chars out;
    int line = firstLine;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A backslash that is last in the text, or stands before a character not handled here,
        // stays in the text as it is.
        if (c == u'\\' && i + 1 < text.size()) {
            const QChar next = text[i + 1];
            if (QStringLiteral("~=#{}:\\").contains(next)) {
                out.append({next, true, line});
                ++i;
                continue;
            }
            if (next == u'n') {
                // Being marked as escaped, this line break survives trimmed(). It does not advance
                // the line number, since the file's own line goes on.
                out.append({u'\n', true, line});
                ++i;
                continue;
            }
        }
        out.append({c, false, line});
        if (c == u'\n')
            ++line;
    }
    return out;
}

// Takes the characters from "from" up to but not including "to"; a negative "to", or one past the
// end, means the end. The escape marks are lost here, so the search for GIFT's signs has to come
// first.
QString toText(const Chars &chars, qsizetype from = 0, qsizetype to = -1)
{
    QString s;
    if (to < 0 || to > chars.size())
        to = chars.size();
    for (qsizetype i = from; i < to; ++i)
        s += chars[i].c;
    return s;
}

// Where the unescaped character c (or the two-character mark) is first, from a position.
qsizetype find(const Chars &chars, const QString &mark, qsizetype from = 0)
{
    for (qsizetype i = from; i + mark.size() <= chars.size(); ++i) {
        bool all = true;
        for (qsizetype k = 0; k < mark.size() && all; ++k)
            all = is(chars[i + k], mark[k]);
        if (all)
            return i;
    }
    return -1;
}

Chars slice(const Chars &chars, qsizetype from, qsizetype to)
{
    return chars.mid(from, to - from);
}

Chars trimmed(Chars chars)
{
    // Only spaces that were not escaped are removed, so a break written as \n at either end is
    // kept.
    while (!chars.isEmpty() && !chars.first().escaped && chars.first().c.isSpace())
        chars.removeFirst();
    while (!chars.isEmpty() && !chars.last().escaped && chars.last().c.isSpace())
        chars.removeLast();
    return chars;
}

// A GIFT text read question by question, each apart from the next by a blank line.
class GiftReader
{
  public:
    Source read(const QByteArray &bytes)
    {
        const QString text = decodeTeacherText(bytes);
        // "\r\n" has to come first in the pattern: taken as two breaks, it would put an empty line
        // after each line and split every question apart.
        const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
        QString block;
        int first = 0;
        // The loop runs one step past the last line with an empty one, which closes a question
        // that ends with the file.
        for (int n = 0; n <= lines.size(); ++n) {
            const QString line = n < lines.size() ? lines[n] : QString();
            // A comment line is passed over without closing the block, so it can stand inside a
            // question.
            if (line.trimmed().startsWith(QLatin1String("//")))
                continue;
            if (line.trimmed().isEmpty()) {
                if (!block.trimmed().isEmpty())
                    question(block, first);
                block.clear();
                continue;
            }
            if (block.isEmpty())
                first = n + 1;
            else
                block += u'\n';
            block += line;
        }
        return m_source;
    }

  private:
    // Adds one question or one skipped entry to m_source, or throws a Refusal. Nothing in this
    // class catches that, so one badly formed question ends the whole reading.
    void question(const QString &block, int line)
    {
        if (block.trimmed().startsWith(QLatin1String("$CATEGORY:")))
            return;
        Chars chars = trimmed(unescape(block, line));
        Question q;
        q.line = line;
        // The position also counts questions that are skipped later, so "question 4" is the fourth
        // in the file; a title that is not empty replaces this name.
        q.name = QStringLiteral("question %1").arg(++m_position);
        if (find(chars, QStringLiteral("::")) == 0) {
            // The search starts at 2, past the opening mark, which would otherwise be found again.
            const qsizetype end = find(chars, QStringLiteral("::"), 2);
            if (end < 0)
                throw Refusal{line, QStringLiteral("titre ouvert par « :: » et jamais fermé")};
            const QString title = toText(chars, 2, end).simplified();
            if (!title.isEmpty())
                q.name = QStringLiteral("« %1 »").arg(title);
            chars = trimmed(chars.mid(end + 2));
        }
        TextFormat format = TextFormat::Moodle;
        static const std::pair<const char *, TextFormat> formats[] = {{"[html]", TextFormat::Html},
                                                                      {"[moodle]", TextFormat::Moodle},
                                                                      {"[markdown]", TextFormat::Markdown},
                                                                      {"[plain]", TextFormat::Plain}};
        for (const auto &[mark, f] : formats) {
            // toText stops at the end of a shorter text, so a very short question is compared
            // without reading past it.
            if (toText(chars, 0, qsizetype(qstrlen(mark))).toLower() == QLatin1String(mark)) {
                format = f;
                chars = trimmed(chars.mid(qsizetype(qstrlen(mark))));
                break;
            }
        }
        const qsizetype open = find(chars, QStringLiteral("{"));
        const qsizetype stray = find(chars, QStringLiteral("}"));
        // Covers both a closing brace with no opening one and a closing brace that comes first, as
        // in "a } b {=c ~d}".
        if (stray >= 0 && (open < 0 || stray < open))
            throw Refusal{chars[stray].line,
                          QStringLiteral("%1 : accolade fermante « } » sans accolade ouvrante (écrire \\} pour le "
                                         "caractère)")
                              .arg(q.name)};
        if (open < 0) {
            m_source.skipped << Skipped{q.name, line, QStringLiteral("description (sans réponses)")};
            return;
        }
        const qsizetype close = find(chars, QStringLiteral("}"), open + 1);
        if (close < 0)
            throw Refusal{chars[open].line, QStringLiteral("%1 : accolade ouvrante « { » jamais fermée").arg(q.name)};
        if (const qsizetype again = find(chars, QStringLiteral("{"), open + 1); again >= 0 && again < close)
            throw Refusal{
                chars[again].line,
                QStringLiteral("%1 : accolade « { » dans les réponses (écrire \\{ pour le caractère)").arg(q.name)};
        Chars answers = trimmed(slice(chars, open + 1, close));
        const Chars after = trimmed(chars.mid(close + 1));
        if (find(after, QStringLiteral("{")) >= 0)
            throw Refusal{line, QStringLiteral("%1 : deux blocs de réponses, Orvane n'en pose qu'un").arg(q.name)};
        Chars stem = trimmed(slice(chars, 0, open));
        if (!after.isEmpty()) {
            // A missing word: the blank stands where the answers were.
            stem.append({u' ', false, line});
            // "L'eau bout à {=100 ~90} degrés" gives "L'eau bout à _____ degrés": the stem was
            // trimmed, so one space is added before the blank, and the blank brings its own after
            // it.
            for (QChar c : QStringLiteral("_____ "))
                stem.append({c, true, line});
            stem.append(after);
        }

        // General feedback: from #### to the end of the answers.
        if (const qsizetype general = find(answers, QStringLiteral("####")); general >= 0) {
            q.solution = plainText(toText(answers, general + 4), format).lines;
            answers = trimmed(slice(answers, 0, general));
        }
        const QString kind = kindOf(answers);
        if (!kind.isEmpty()) {
            m_source.skipped << Skipped{q.name, line, kind};
            return;
        }
        const PlainText shown = plainText(toText(stem), format);
        q.text = shown.lines;
        // A question carries one picture, so the others are dropped with a note, which the chapter
        // maker reports as a warning.
        if (!shown.pictures.isEmpty()) {
            q.picture = shown.pictures.first();
            if (shown.pictures.size() > 1)
                q.notes << QStringLiteral("%1 images dans l'énoncé, seule la première est gardée")
                               .arg(shown.pictures.size());
        }
        answersOf(answers, format, q);
        m_source.questions << q;
    }

    // The kind of question of an answer block, when it is not multiple choice.
    static QString kindOf(const Chars &answers)
    {
        // The order of the tests decides: "T#Non" is true-false, "=3 ~4" is multiple choice, and
        // "=3 =trois", which has no "~", is a short answer. An empty result means multiple choice,
        // even when a choice contains "->".
        if (answers.isEmpty())
            return QStringLiteral("composition (essay)");
        if (is(answers.first(), u'#'))
            return QStringLiteral("numérique (numerical)");
        static const QRegularExpression trueFalse(QStringLiteral("^(T|F|TRUE|FALSE)(\\s*#.*)?$"),
                                                  QRegularExpression::CaseInsensitiveOption |
                                                      QRegularExpression::DotMatchesEverythingOption);
        if (trueFalse.match(toText(answers).trimmed()).hasMatch())
            return QStringLiteral("vrai-faux (truefalse)");
        if (find(answers, QStringLiteral("~")) >= 0)
            return {};
        if (find(answers, QStringLiteral("->")) >= 0)
            return QStringLiteral("appariement (matching)");
        return QStringLiteral("réponse courte (shortanswer)");
    }

    static void answersOf(const Chars &answers, TextFormat format, Question &q)
    {
        static const QRegularExpression weight(QStringLiteral("^%(-?[0-9]+(?:[.,][0-9]+)?)%"));
        QList<qsizetype> starts;
        // Only signs that are not escaped start an answer, so "=v \= d/t ~v \= d*t" has two
        // answers, not four.
        for (qsizetype i = 0; i < answers.size(); ++i) {
            if (is(answers[i], u'=') || is(answers[i], u'~'))
                starts << i;
        }
        // answers is already trimmed, so the first sign must be at 0; anything before it belongs
        // to no answer.
        if (starts.isEmpty() || starts.first() != 0)
            throw Refusal{answers.isEmpty() ? q.line : answers.first().line,
                          QStringLiteral("%1 : du texte avant la première réponse (chaque réponse commence par = ou ~)")
                              .arg(q.name)};
        for (int a = 0; a < starts.size(); ++a) {
            const qsizetype from = starts[a];
            const qsizetype to = a + 1 < starts.size() ? starts[a + 1] : answers.size();
            Chars answer = trimmed(slice(answers, from + 1, to));
            // The feedback on a single answer is dropped; the general feedback has already been
            // cut off by the caller.
            const qsizetype feedback = find(answer, QStringLiteral("#"));
            if (feedback >= 0)
                answer = trimmed(slice(answer, 0, feedback));
            QString text = toText(answer);
            bool right = answers[from].c == u'=';
            const QRegularExpressionMatch m = weight.match(text);
            if (m.hasMatch()) {
                right = QString(m.captured(1)).replace(u',', u'.').toDouble() > 0;
                text = text.mid(m.capturedLength()).trimmed();
            }
            const QString choice = plainText(text, format).lines.join(u' ').simplified();
            if (choice.isEmpty())
                throw Refusal{answers[from].line, QStringLiteral("%1 : réponse %2 sans texte").arg(q.name).arg(a + 1)};
            // The size before the choice is added is the index it is about to get, so this has to
            // come before the append.
            if (right)
                q.right << int(q.choices.size());
            q.choices << choice;
        }
    }

    Source m_source;
    int m_position = 0;
};

} // namespace

// Each call uses a new reader, so positions start again from 1 for each file.
Source readGift(const QByteArray &bytes)
{
    return GiftReader().read(bytes);
}

} // namespace importer
