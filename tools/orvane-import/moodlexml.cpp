// Reading a Moodle XML quiz export, with Qt's XML stream reader: every element as Moodle writes it.
#include "moodlexml.h"

#include "richtext.h"

#include <QHash>
#include <QUrl>
#include <QXmlStreamReader>

namespace importer {

namespace {

// A text element of Moodle (questiontext, answer, generalfeedback): its format, its text and
// the files embedded beside it.
struct MoodleText {
    TextFormat format = TextFormat::Html;
    QString text;
    // A second file of the same name replaces the first.
    QHash<QString, QByteArray> files; // by name
    // Where the element starts, kept for refusals raised after the reader has moved on.
    int line = 0;
};

TextFormat formatOf(const QStringView name)
{
    if (name == u"moodle_auto_format")
        return TextFormat::Moodle;
    if (name == u"plain_text")
        return TextFormat::Plain;
    if (name == u"markdown")
        return TextFormat::Markdown;
    // Reached for "html", and also for a missing or unknown format attribute.
    return TextFormat::Html;
}

// A Moodle XML document read element by element, its questions gathered.
class MoodleReader
{
  public:
    explicit MoodleReader(const QByteArray &bytes) : m_xml(bytes) {}

    // Checks the root, hands each question element to question(), then runs to the end of the
    // document. readNextStartElement() returns false both at the parent's end tag and on an XML
    // error, so each loop over children is followed by fail(): without it a truncated export would
    // pass for a short one.
    Source read()
    {
        if (!m_xml.readNextStartElement())
            fail();
        if (m_xml.name() != u"quiz")
            throw Refusal{int(m_xml.lineNumber()),
                          QStringLiteral("ce n'est pas un export Moodle : l'élément racine est "
                                         "<%1>, pas <quiz>")
                              .arg(m_xml.name().toString())};
        // Counts every question element, categories and skipped types included, so "question 3" is
        // the third element of the file and not the third multichoice.
        int position = 0;
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == u"question")
                question(++position);
            else
                m_xml.skipCurrentElement();
        }
        fail();
        // The rest of the document, to its end: anything after </quiz> must be well-formed too.
        while (!m_xml.atEnd())
            m_xml.readNext();
        fail();
        return m_source;
    }

  private:
    // A refusal for what the XML reader found wrong, if anything.
    void fail()
    {
        if (m_xml.hasError())
            throw Refusal{
                int(m_xml.lineNumber()),
                QStringLiteral("XML mal formé (colonne %1) : %2").arg(m_xml.columnNumber()).arg(m_xml.errorString())};
    }

    QString elementText()
    {
        // Tags nested in the element do not stop the reading, their text is joined in: "a<b>c</b>"
        // gives "ac".
        const QString t = m_xml.readElementText(QXmlStreamReader::IncludeChildElements);
        fail();
        return t;
    }

    // A text element: its <text> and <file> children.
    MoodleText text()
    {
        MoodleText t;
        t.line = int(m_xml.lineNumber());
        t.format = formatOf(m_xml.attributes().value(QStringLiteral("format")));
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == u"text") {
                t.text = elementText();
            } else if (m_xml.name() == u"file") {
                const int line = int(m_xml.lineNumber());
                const QString name = m_xml.attributes().value(QStringLiteral("name")).toString();
                const QString encoding = m_xml.attributes().value(QStringLiteral("encoding")).toString();
                const QString data = elementText();
                if (encoding != QLatin1String("base64"))
                    throw Refusal{line, QStringLiteral("fichier « %1 » en codage « %2 », Moodle les écrit en base64")
                                            .arg(name, encoding)};
                // Base64 may be wrapped over several lines, and the strict decoding refuses white
                // space. simplified() turns each run of it into one space, which replace() then
                // removes: "QUJD", a line break and "REVG" become "QUJDREVG".
                const auto decoded = QByteArray::fromBase64Encoding(data.toLatin1().simplified().replace(' ', ""),
                                                                    QByteArray::AbortOnBase64DecodingErrors);
                if (!decoded)
                    throw Refusal{line, QStringLiteral("fichier « %1 » : ce n'est pas du base64").arg(name)};
                t.files.insert(name, *decoded);
            } else {
                // An unknown child must be consumed whole, or the loop would step into its
                // children and take a nested <text> for the element's own.
                m_xml.skipCurrentElement();
                fail();
            }
        }
        fail();
        return t;
    }

    PlainText plain(const MoodleText &t) { return plainText(t.text, t.format); }

    // Gathers the children first and judges them afterwards, because <single> may come after the
    // answers it concerns. The type only decides at the end, so a question that will be skipped is
    // still read to its end tag, and a file in its text that is not base64 still refuses the
    // import.
    void question(int position)
    {
        const int line = int(m_xml.lineNumber());
        const QString type = m_xml.attributes().value(QStringLiteral("type")).toString();
        Question q;
        q.line = line;
        // Names the question in messages until its <name> is read, and for good when that title is
        // empty.
        q.name = QStringLiteral("question %1").arg(position);
        MoodleText stem;
        MoodleText feedback;
        QList<std::pair<double, MoodleText>> answers;
        bool single = true;
        while (m_xml.readNextStartElement()) {
            const QStringView name = m_xml.name();
            if (name == u"name") {
                const QString title = plainText(text().text, TextFormat::Plain).lines.join(u' ').simplified();
                if (!title.isEmpty())
                    q.name = QStringLiteral("« %1 »").arg(title);
            } else if (name == u"questiontext") {
                stem = text();
            } else if (name == u"generalfeedback") {
                feedback = text();
            } else if (name == u"answer" && type == QLatin1String("multichoice")) {
                bool ok = false;
                // The attributes belong to the current tag and must be read before text() moves
                // the reader on. A missing fraction counts as 0, a wrong answer; one that is
                // present but not a number is refused.
                const QString fraction = m_xml.attributes().value(QStringLiteral("fraction")).toString();
                const double f = fraction.isEmpty() ? 0 : fraction.toDouble(&ok);
                if (!fraction.isEmpty() && !ok)
                    throw Refusal{int(m_xml.lineNumber()),
                                  QStringLiteral("%1 : fraction « %2 », pas un nombre").arg(q.name, fraction)};
                answers.append({f, text()});
            } else if (name == u"single") {
                // Anything but "false" means a single answer, as does a missing element. "false"
                // only adds a note below; the question is kept.
                single = elementText().trimmed() != QLatin1String("false");
            } else {
                m_xml.skipCurrentElement();
                fail();
            }
        }
        fail();
        if (type == QLatin1String("category"))
            return;
        if (type != QLatin1String("multichoice")) {
            // Other types are recorded by name and line, while a category has returned just above
            // without a trace.
            m_source.skipped << Skipped{q.name, line, type.isEmpty() ? QStringLiteral("sans type") : type};
            return;
        }
        if (!single)
            q.notes << QStringLiteral("Moodle la dit à plusieurs réponses (single false)");
        const PlainText shown = plain(stem);
        q.text = shown.lines;
        if (!shown.pictures.isEmpty()) {
            PictureRef p = shown.pictures.first();
            q.picture = embedded(p, stem, q.name);
            if (shown.pictures.size() > 1)
                q.notes << QStringLiteral("%1 images dans l'énoncé, seule la première est gardée")
                               .arg(shown.pictures.size());
        }
        for (const auto &[fraction, answer] : answers) {
            const PlainText choice = plain(answer);
            if (!choice.pictures.isEmpty())
                q.notes << QStringLiteral(
                    "une image dans un choix n'est pas gardée (un choix n'est qu'une ligne de texte)");
            // Taken before the choice is appended, the size is that choice's index from 0.
            // Fractions 0, 100, 0 give right = [1]; fractions 50, 50, 0 give [0, 1], two right
            // answers.
            if (fraction > 0)
                q.right << int(q.choices.size());
            q.choices << choice.lines.join(u' ').simplified();
        }
        const PlainText solution = plain(feedback);
        q.solution = solution.lines;
        if (!solution.pictures.isEmpty())
            q.notes << QStringLiteral("une image du corrigé n'est pas gardée");
        m_source.questions << q;
    }

    // The picture an <img> names, found among the files of its text.
    PictureRef embedded(PictureRef p, const MoodleText &t, const QString &question)
    {
        // Traced on "@@PLUGINFILE@@/sch%C3%A9ma.png?time=1": the prefix goes, decoding gives
        // "schéma.png?time=1", the query is cut, and the part after the last slash, "schéma.png",
        // is the key into the files. p.src keeps the written address until the end, so that the
        // refusal can quote it.
        QString name = p.src;
        const QString plugin = QStringLiteral("@@PLUGINFILE@@/");
        if (name.startsWith(plugin))
            name = name.mid(plugin.size());
        name = QUrl::fromPercentEncoding(name.toUtf8());
        const qsizetype query = name.indexOf(u'?');
        if (query >= 0)
            name.truncate(query);
        const QString file = name.section(u'/', -1);
        if (!t.files.contains(file))
            throw Refusal{t.line,
                          QStringLiteral("%1 : l'image « %2 » n'est pas dans le fichier (aucun <file name=\"%3\">)")
                              .arg(question, p.src, file)};
        p.bytes = t.files.value(file);
        p.embedded = true;
        p.src = file;
        return p;
    }

    // One forward-only cursor shared by all the methods. Each must leave it on the end tag of the
    // element it was called for, or its caller's loop loses its place.
    QXmlStreamReader m_xml;
    Source m_source;
};

} // namespace

Source readMoodleXml(const QByteArray &bytes)
{
    return MoodleReader(bytes).read();
}

} // namespace importer
