// A chapter as the program shows it, written as Moodle XML or GIFT for a teacher's question bank.
#include "chapterexport.h"

#include "content/answerkey.h"
#include "content/catalogue.h"
#include "content/contentfiles.h"
#include "content/loadfailure.h"
#include "content/questionfile.h"
#include "content/solutionfile.h"
#include "content/textfile.h"
#include "kit/picture.h"

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>
#include <QXmlStreamWriter>

namespace chapterexport {

namespace {

// "Physique", "Gravitation, Satellites, Chute libre": the menu's names of a test.
std::pair<QString, QString> names(qint16 test)
{
    // Tries each title of each subject until testCode gives the test asked for, so the names
    // follow the catalogue; a test it does not know gets two empty names and no failure.
    for (const Subject &s : subjects()) {
        const QStringList titles = chapterTitles(s.code);
        for (int i = 0; i < titles.size(); ++i) {
            if (testCode(s.code, i) == test)
                return {s.name, titles[i]};
        }
    }
    return {};
}

// A failure of a content file, named: "…/data/1000.sci : Le texte est supérieur à 32 K".
LoadFailure inFile(const ContentPath &path, const QString &message)
{
    return LoadFailure(QStringLiteral("%1 : %2").arg(triedFile(path), message));
}

// A text in HTML as it is: characters escaped, those XML cannot carry replaced by U+FFFD.
QString escaped(const QString &text)
{
    QString clean;
    clean.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Works on single UTF-16 units: surrogates fall in the gap from 0xD800 to 0xDFFF, so a
        // character written as a pair becomes two U+FFFD.
        const bool carried = u == u'\t' || u == u'\n' || u == u'\r' || (u >= 0x20 && u < 0xD800) ||
                             (u >= 0xE000 && u < 0xFFFE);
        clean += carried ? c : QChar(0xFFFD);
    }
    // Escapes the quotation mark as well as the angle brackets and the ampersand, so questionHtml
    // can put the result in an alt attribute.
    return clean.toHtmlEscaped();
}

QString questionName(const Chapter &chapter, int q)
{
    return QStringLiteral("Orvane %1, question %2 (%3)").arg(chapter.test).arg(q + 1).arg(chapter.questions[q].code);
}

// Moodle's category of a chapter, "/" parting its levels ("//" a slash of a name).
QString category(const Chapter &chapter)
{
    // Takes its name by value because replace changes the string in place; a title "A/B" becomes
    // "A//B" and stays one level.
    const auto level = [](QString name) { return name.replace(u'/', QLatin1String("//")); };
    return QStringLiteral("$course$/top/Orvane/%1/%2 %3").arg(level(chapter.subject)).arg(chapter.test).arg(level(chapter.title));
}

// The question's text in HTML, its picture below it at the given address.
QString questionHtml(const Question &question, const QString &source)
{
    QString text = paragraphs(question.text);
    // The caller picks the address: moodleXml names an attached file, gift gives the whole image
    // as a data address. Without a picture, source goes unused.
    if (!question.png.isEmpty())
        text += QStringLiteral("<p><img src=\"%1\" alt=\"%2\" width=\"%3\" height=\"%4\"></p>")
                    .arg(source, escaped(question.description))
                    .arg(question.size.width())
                    .arg(question.size.height());
    return text;
}

// A text in GIFT: its reserved characters escaped as GIFT's rules say, on one line.
QString giftText(QString text)
{
    // Backslashes go first, or those added for the other characters would be doubled in turn; the
    // line break goes last for the same reason. "{x=1}" becomes "\{x\=1\}".
    text.replace(u'\\', QLatin1String("\\\\"));
    for (const QChar c : {u'~', u'=', u'#', u'{', u'}', u':'})
        text.replace(c, QStringLiteral("\\") + c);
    return text.replace(u'\n', QLatin1String("\\n"));
}

} // namespace

// Drops the marks of a button caption as Qt shows it: "&Oui" gives "Oui", "R&&D" gives "R&D", and
// a lone "&" at the end disappears.
QString shownChoice(const QString &caption)
{
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        else if (caption[i] == u'&')
            continue;
        shown += caption[i];
    }
    return shown;
}

QString html(const QString &text)
{
    // An exponent is a number with an optional decimal comma, a run of letters, or a group in
    // parentheses without nesting, each with an optional sign. "10^-3" raises -3, "m^2s" raises
    // only the 2, and "e^(a+b)" keeps its parentheses in the raised part.
    static const QRegularExpression exponent(
        QStringLiteral(R"(\^([+-]?(?:[0-9]+(?:,[0-9]+)?|[A-Za-z]+|\([^()^]*\))))"));
    // Escaping comes first; done after, it would turn the sup tags themselves into visible text.
    return escaped(text).replace(exponent, QStringLiteral("<sup>\\1</sup>"));
}

// Blank lines part the paragraphs, however many stand together, and the lines between them are
// parted by line breaks: A, blank, blank, B, C gives a paragraph A and a paragraph of B over C. A
// list with nothing but blank lines gives an empty string.
QString paragraphs(const QStringList &lines)
{
    QString out;
    QStringList paragraph;
    const auto close = [&] {
        if (!paragraph.isEmpty())
            out += QStringLiteral("<p>") + paragraph.join(QStringLiteral("<br>")) + QStringLiteral("</p>");
        paragraph.clear();
    };
    for (const QString &line : lines) {
        if (line.trimmed().isEmpty())
            close();
        else
            paragraph << html(line.trimmed());
    }
    close();
    return out;
}

// Throws LoadFailure with a message that names no file; read adds the name through inFile. One
// unusable question refuses the whole chapter.
Chapter fromLines(qint16 test, const QStringList &lines, const solutionfile::Solutions &worked)
{
    Chapter chapter;
    chapter.test = test;
    std::tie(chapter.subject, chapter.title) = names(test);
    if (lines.size() < questionfile::completeLines)
        throw LoadFailure(QStringLiteral("%1 %2, il en faut au moins %3 : le fichier de questions est incomplet")
                              .arg(lines.size())
                              .arg(lines.size() > 1 ? QStringLiteral("lignes") : QStringLiteral("ligne"))
                              .arg(questionfile::completeLines));
    for (int q = 0; q < questionfile::questions; ++q) {
        Question question;
        question.code = questionCode(test, q);
        const int offset = questionfile::textLine(q);
        for (int i = 0; i < questionfile::textLines; ++i)
            question.text << lineAt(lines, offset + i);
        const std::optional<int> right = rightChoice(question.code);
        for (int k = 1; k <= questionfile::choices; ++k) {
            const QString choice = lineAt(lines, questionfile::choiceLine(offset, k));
            if (questionfile::isAbsentChoice(choice))
                continue;
            // Taken before the choice is appended, the size is the index it will have: with choice
            // 2 absent and choice 3 right, question.right becomes 1. An empty key equals no k and
            // leaves question.right as it was.
            if (right == k)
                question.right = int(question.choices.size());
            question.choices << shownChoice(choice);
        }
        // The order matters: right is dereferenced only once it is known to hold a value, and
        // choices is indexed only once question.right is known not to be negative. An answer made
        // only of spaces counts as empty.
        const QString fault = !right                 ? QStringLiteral("le programme n'a pas de bonne réponse pour elle")
                              : question.right < 0   ? QStringLiteral("la bonne réponse du programme, le choix %1, est "
                                                                      "marquée absente (« jml »)")
                                                         .arg(*right)
                              : question.choices[question.right].trimmed().isEmpty()
                                  ? QStringLiteral("la bonne réponse du programme, le choix %1, est vide").arg(*right)
                                  : QString();
        if (!fault.isEmpty())
            throw LoadFailure(QStringLiteral("question %1 (%2) : %3").arg(q + 1).arg(question.code).arg(fault));
        question.solution = worked.blocks[std::size_t(q)];
        chapter.questions << question;
    }
    return chapter;
}

// Only the question file is required. A missing solution file, picture or description leaves its
// part empty, but one that is there and fails to load stops the export of the chapter, with a
// failure that names the file.
Chapter read(qint16 test)
{
    const ContentPath questions = located(questionFilePath(test));
    if (!exists(questions))
        throw LoadFailure(QStringLiteral("pas de fichier de questions (%1)").arg(triedFile(questions)));
    QStringList lines;
    try {
        lines = loadLines(questions);
    } catch (const LoadFailure &failure) {
        throw inFile(questions, failure.message());
    }
    const ContentPath solutions = located(ofChapter(solutionFilePath(test), test));
    // A refusal comes back inside the result, with its line, and is tested below; the other files
    // report theirs by throwing LoadFailure.
    const solutionfile::Solutions worked = exists(solutions) ? solutionfile::load(solutions) : solutionfile::Solutions{};
    if (!worked.read())
        throw inFile(solutions, QStringLiteral("le corrigé rédigé ne peut pas être lu : %1%2")
                                    .arg(worked.refusal,
                                         worked.refusedLine > 0 ? QStringLiteral(" (ligne %1)").arg(worked.refusedLine)
                                                                : QString()));
    Chapter chapter;
    try {
        chapter = fromLines(test, lines, worked);
    } catch (const LoadFailure &failure) {
        throw inFile(questions, failure.message());
    }
    for (Question &question : chapter.questions) {
        const ContentPath own = located(ofChapter(questionPicturePath(question.code), test));
        if (!exists(own))
            continue;
        QImage picture;
        try {
            picture = loadPicture(own);
        } catch (const LoadFailure &failure) {
            throw inFile(own, failure.message());
        }
        // Leaves png empty, which questionHtml and moodleXml both take to mean no picture, and
        // skips the description too.
        if (picture.isNull())
            continue;
        QBuffer png(&question.png);
        png.open(QIODevice::WriteOnly);
        picture.save(&png, "PNG");
        question.size = picture.size();
        const ContentPath description = located(ofChapter(figureDescriptionPath(question.code), test));
        if (exists(description)) {
            try {
                question.description = loadDescription(description);
            } catch (const LoadFailure &failure) {
                throw inFile(description, failure.message());
            }
        }
    }
    return chapter;
}

QByteArray moodleXml(const QList<Chapter> &chapters)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("quiz"));
    // Opens an element of a text in a format, with its <text>: the caller closes it.
    const auto text = [&xml](const QString &element, const QString &format, const QString &content) {
        // Leaves the outer element open so that moodleXml can add the picture's file element
        // inside questiontext; each call therefore needs a writeEndElement of its own after it.
        xml.writeStartElement(element);
        if (!format.isEmpty())
            xml.writeAttribute(QStringLiteral("format"), format);
        xml.writeStartElement(QStringLiteral("text"));
        // The content is already HTML; CDATA carries it without escaping its tags a second time.
        if (!content.isEmpty())
            xml.writeCDATA(content);
        xml.writeEndElement();
    };
    for (const Chapter &chapter : chapters) {
        // An entry of type category holds no question: Moodle files the ones after it under that
        // category, so it must come before the chapter's own.
        xml.writeStartElement(QStringLiteral("question"));
        xml.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
        xml.writeStartElement(QStringLiteral("category"));
        xml.writeTextElement(QStringLiteral("text"), category(chapter));
        xml.writeEndElement();
        xml.writeEndElement();
        for (int q = 0; q < chapter.questions.size(); ++q) {
            const Question &question = chapter.questions[q];
            const QString picture = QStringLiteral("%1.png").arg(question.code);
            xml.writeStartElement(QStringLiteral("question"));
            xml.writeAttribute(QStringLiteral("type"), QStringLiteral("multichoice"));
            xml.writeStartElement(QStringLiteral("name"));
            xml.writeTextElement(QStringLiteral("text"), questionName(chapter, q));
            xml.writeEndElement();
            text(QStringLiteral("questiontext"), QStringLiteral("html"),
                 questionHtml(question, QStringLiteral("@@PLUGINFILE@@/") + picture));
            if (!question.png.isEmpty()) {
                xml.writeStartElement(QStringLiteral("file"));
                xml.writeAttribute(QStringLiteral("name"), picture);
                xml.writeAttribute(QStringLiteral("path"), QStringLiteral("/"));
                xml.writeAttribute(QStringLiteral("encoding"), QStringLiteral("base64"));
                xml.writeCharacters(QString::fromLatin1(question.png.toBase64()));
                xml.writeEndElement();
            }
            xml.writeEndElement(); // questiontext
            text(QStringLiteral("generalfeedback"), QStringLiteral("html"), paragraphs(question.solution));
            xml.writeEndElement();
            xml.writeTextElement(QStringLiteral("defaultgrade"), QStringLiteral("1"));
            xml.writeTextElement(QStringLiteral("penalty"), QStringLiteral("0.3333333"));
            xml.writeTextElement(QStringLiteral("hidden"), QStringLiteral("0"));
            xml.writeTextElement(QStringLiteral("single"), QStringLiteral("true"));
            // In the program's order, where the key has the right one.
            xml.writeTextElement(QStringLiteral("shuffleanswers"), QStringLiteral("false"));
            xml.writeTextElement(QStringLiteral("answernumbering"), QStringLiteral("abc"));
            for (int k = 0; k < question.choices.size(); ++k) {
                xml.writeStartElement(QStringLiteral("answer"));
                // question.right is an index into the choices kept, as k is, not the key's number
                // from 1 to 4.
                xml.writeAttribute(QStringLiteral("fraction"), k == question.right ? QStringLiteral("100") : QStringLiteral("0"));
                xml.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
                xml.writeStartElement(QStringLiteral("text"));
                xml.writeCDATA(html(question.choices[k].trimmed()));
                xml.writeEndElement();
                text(QStringLiteral("feedback"), QStringLiteral("html"), QString());
                xml.writeEndElement();
                xml.writeEndElement(); // answer
            }
            xml.writeEndElement(); // question
        }
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

QByteArray gift(const QList<Chapter> &chapters)
{
    QString out;
    for (const Chapter &chapter : chapters) {
        // The category line holds for the questions after it until the next such line. The blank
        // line that ends it is needed because GIFT parts its entries by blank lines.
        out += QStringLiteral("// Orvane, chapitre %1 : %2 (%3)\n$CATEGORY: %4\n\n")
                   .arg(chapter.test)
                   .arg(chapter.title, chapter.subject, category(chapter));
        for (int q = 0; q < chapter.questions.size(); ++q) {
            const Question &question = chapter.questions[q];
            const QString source =
                QStringLiteral("data:image/png;base64,") + QString::fromLatin1(question.png.toBase64());
            // The HTML is built first and escaped for GIFT after, so the "=" of attributes and of
            // base64 padding and the ":" of the data address are escaped too; Moodle takes the
            // backslashes off on import.
            out += QStringLiteral("::%1::[html]%2{\n")
                       .arg(giftText(questionName(chapter, q)), giftText(questionHtml(question, source)));
            for (int k = 0; k < question.choices.size(); ++k) {
                QString choice = html(question.choices[k].trimmed());
                // A wrong choice starting "%50%" would read as a weight.
                if (choice.startsWith(u'%'))
                    choice.replace(0, 1, QStringLiteral("&#37;"));
                // "=" marks the right answer and "~" a wrong one. The mark is added outside
                // giftText, which would otherwise escape it into plain text.
                out += (k == question.right ? u'=' : u'~') + giftText(choice) + u'\n';
            }
            // General feedback comes after the last answer and before the closing brace, where
            // GIFT looks for it.
            if (!question.solution.isEmpty())
                out += QStringLiteral("####") + giftText(paragraphs(question.solution)) + u'\n';
            out += QStringLiteral("}\n\n");
        }
    }
    return out.toUtf8();
}

} // namespace chapterexport
