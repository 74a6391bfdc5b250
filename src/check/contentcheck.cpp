// The content checker: what would go wrong on screen with the content files, by file and line.
#include "check/contentcheck.h"

#include "check/picturerefusal.h"
#include "content/answerkey.h"
#include "content/bitmapfile.h"
#include "content/catalogue.h"
#include "content/contentfiles.h"
#include "content/loadfailure.h"
#include "content/questionfile.h"
#include "content/solutionfile.h"
#include "content/textfile.h"
#include "kit/fit.h"
#include "kit/picture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <utility>

namespace {

// Findings are made with the program's line numbers, counted from 0.
Finding atLine(const QString &file, int programLine, const QString &message, bool warning = false)
{
    // The last field, the content folder, stays empty here. The single-file checks know only a
    // file name, and checkContent fills the folder in through its add step.
    return {file, programLine + 1, message, warning, {}};
}

Finding wholeFile(const QString &file, const QString &message, bool warning = false)
{
    return {file, 0, message, warning, {}};
}

QString quoted(const QString &text)
{
    return QStringLiteral("« %1 »").arg(text);
}

// A question as the window numbers it (1 to 10), with its code: "question 2 (1110)".
QString questionName(qint16 testCode, int q)
{
    // q counts from 0 while the window counts from 1. With test code 1100, q = 1 gives "question 2
    // (1110)", since question codes go up by ten.
    return QStringLiteral("question %1 (%2)").arg(q + 1).arg(questionCode(testCode, q));
}

// An empty where leaves the message as it is. The descriptions, the closing text and the solutions
// pass one, because they have no question to name.
QString prefixed(const QString &where, const QString &message)
{
    return where.isEmpty() ? message : where + QStringLiteral(" : ") + message;
}

// The first UTF-8 multi-byte sequence in a line's bytes: what a file saved in UTF-8 holds
// for each accented letter. Empty when there is none.
QByteArray firstUtf8Sequence(const QByteArray &b)
{
    // Works on bytes, not on characters: the first byte of a sequence tells how many follow. For
    // "é" the bytes are C3 A9: C3 lies in C2 to DF, so one byte must follow.
    for (qsizetype i = 0; i < b.size(); ++i) {
        const auto lead = quint8(b[i]);
        const int follow = (lead >= 0xC2 && lead <= 0xDF)   ? 1
                           : (lead >= 0xE0 && lead <= 0xEF) ? 2
                           : (lead >= 0xF0 && lead <= 0xF4) ? 3
                                                            : 0;
        // Passes over plain ASCII, bytes that cannot open a sequence, and a sequence that the end
        // of the line cuts short, so b[i + k] below stays within the array.
        if (follow == 0 || i + follow >= b.size())
            continue;
        bool continued = true;
        // Each following byte must have 10 as its top two bits. A9 & C0 is 80, so C3 A9 passes; a
        // real Windows-1252 "é" (E9) followed by plain letters fails here and is not taken for
        // UTF-8.
        for (int k = 1; k <= follow; ++k)
            continued = continued && (quint8(b[i + k]) & 0xC0) == 0x80;
        if (continued)
            return b.mid(i, follow + 1);
    }
    return {};
}

// What the characters of a line would do on screen, if anything: a control character, a byte
// the code page has no character for, or text saved in UTF-8.
std::optional<QString> characterFault(const QString &line)
{
    // Only the first fault of a line is returned, and this loop runs over the whole line before
    // the UTF-8 test. A tab (0x09) counts as a control character too.
    for (const QChar c : line) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7F)
            return QStringLiteral("caractère de contrôle 0x%1 : il ne s'affiche pas comme du texte")
                .arg(u, 2, 16, QLatin1Char('0'));
        // Decoding maps the five bytes Windows-1252 leaves undefined, and only those, here.
        if (u >= 0x80 && u < 0xA0)
            return QStringLiteral("octet 0x%1, qui n'est aucun caractère de la page de code Windows-1252")
                .arg(u, 2, 16, QLatin1Char('0'));
    }
    // The line was decoded as Windows-1252, so it is encoded back to get at the file's bytes. An
    // "é" saved in UTF-8 reaches this point as the two characters "Ã©" and becomes C3 A9 again,
    // which the search recognises.
    const QByteArray utf8 = firstUtf8Sequence(encodeWindows1252(line));
    if (utf8.isEmpty())
        return std::nullopt;
    if (QString::fromUtf8(utf8) == QChar(0xFEFF))
        return QStringLiteral("marque d'en-tête UTF-8, affichée %1 : enregistrer le fichier en Windows-1252 (ANSI)")
            .arg(quoted(decodeWindows1252(utf8)));
    return QStringLiteral("texte enregistré en UTF-8 : %1 s'affiche %2 ; enregistrer le fichier en Windows-1252 (ANSI)")
        .arg(quoted(QString::fromUtf8(utf8)), quoted(decodeWindows1252(utf8)));
}

// Adds at most one finding for a line, however many characters are at fault. n is the program's
// line number, counted from 0, as atLine expects.
void checkCharacters(QList<Finding> &out, const QString &file, int n, const QString &line, const QString &where)
{
    if (const auto fault = characterFault(line))
        out << atLine(file, n, prefixed(where, *fault));
}

// A line of the question box: its characters, its width, and whether centring shows it where meant.
void checkBoxLine(QList<Finding> &out, const QString &file, int n, const QString &line, const QString &where)
{
    checkCharacters(out, file, n, line, where);
    // The width is measured in pixels, and a line exactly as wide as the box still fits. Only a
    // wider one is reported, as an error, because wrapping also pushes the lines below it down.
    const int width = fit::questionLineWidth(line);
    if (width > fit::questionTextWidth)
        out << atLine(file, n,
                      prefixed(where, QStringLiteral("ligne de %1 px, le cadre de la question en a %2 : elle passe "
                                                     "sur deux lignes à l'écran : %3")
                                          .arg(width)
                                          .arg(fit::questionTextWidth)
                                          .arg(quoted(line))));
    // Centring counts the leading spaces in the line's width, so the visible text moves right by
    // half of what they take. A line of spaces alone shows nothing and is left out. This is only a
    // warning, as the text can still be read.
    if (line.startsWith(u' ') && !line.trimmed().isEmpty())
        out << atLine(file, n,
                      prefixed(where, QStringLiteral("la ligne commence par des espaces : centrée, elle s'affiche "
                                                     "décalée vers la droite")),
                      true);
}

// Lines the box leaves out from the first hidden one on; harmless when they are all blank.
void checkBoxHeight(QList<Finding> &out, const QString &file, int first, const QStringList &lines, const QString &where)
{
    // The result is an index into lines, not a line of the file, and a negative one means that
    // everything fits.
    const int hidden = fit::firstHiddenLine(lines);
    if (hidden < 0)
        return;
    for (int i = hidden; i < lines.size(); ++i) {
        if (!lines[i].trimmed().isEmpty()) {
            out << atLine(file, first + i,
                          prefixed(where, QStringLiteral("le texte dépasse le bas du cadre : cette ligne et les "
                                                         "suivantes ne se voient pas")));
            // One finding is enough, as its message already speaks of the lines that follow.
            return;
        }
    }
}

// The size limit and the NUL that ends the text, common to both kinds of text file.
QStringList textLines(QList<Finding> &out, const QString &file, const QByteArray &bytes, int linesThatCount)
{
    // The finding does not end the check: the lines of a file over the limit are still examined,
    // so its other faults are listed in the same run.
    if (bytes.size() > maxTextBytes)
        out << wholeFile(file, QStringLiteral("%1 octets, plus que les %2 que le programme accepte : il refuse le "
                                              "fichier (« %3 »)")
                                   .arg(bytes.size())
                                   .arg(maxTextBytes)
                                   .arg(textTooLarge()));
    const QString text = decodeWindows1252(bytes);
    const QStringList lines = splitLines(text);
    // The NUL is looked for in the whole decoded text, because the lines alone cannot show that
    // something came after it.
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0) {
        const QString before = text.left(nul);
        // Tells whether the NUL opens a line of its own or stands inside the last line read, which
        // decides the number given to it below.
        const bool atLineStart = before.isEmpty() || before.endsWith(u'\r') || before.endsWith(u'\n');
        const int n = int(lines.size()) - (atLineStart ? 0 : 1);
        // NULs and blanks that merely pad the end of a file lose nothing, so they are not
        // reported. Neither is a NUL at or past linesThatCount, since no line behind it would have
        // been used.
        const QString after = text.mid(nul).remove(QChar(0)).trimmed();
        if (!after.isEmpty() && n < linesThatCount)
            out << atLine(file, n, QStringLiteral("caractère NUL : le programme ne lit rien au-delà"));
    }
    return lines;
}

// The picture of a content file, read as the picture box reads it.
QList<Finding> checkPicture(const QString &file, const ContentPath &path)
{
    QList<Finding> out;
    QImage image;
    // Builds the single finding for a picture that cannot be loaded. Reason and advice are
    // optional: with both empty, the message gives only what the program itself would say.
    const auto refused = [&](const LoadFailure &failure, const QString &reason, const QString &advice) {
        out << wholeFile(
            file, QStringLiteral("image illisible%1 : le programme s'arrête sur %2 et l'affichage reste incomplet%3")
                      .arg(reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(reason),
                           quoted(failure.message()),
                           advice.isEmpty() ? QString() : QStringLiteral(" ; pour qu'elle se lise, ") + advice));
    };
    // A BitmapRefusal is also a LoadFailure, and C++ takes the first handler that matches. The
    // more precise one must stay first, or its reason and advice would be lost.
    try {
        image = loadPicture(path);
    } catch (const BitmapRefusal &refusal) {
        const auto [reason, advice] = refusalReason(refusal);
        refused(refusal, reason, advice);
        return out;
    } catch (const LoadFailure &failure) {
        refused(failure, QString(), QString());
        return out;
    }
    // An empty file loads as a null image without an exception. It has to be tested before the
    // size, and it is only a warning because the program carries on with an empty box.
    if (image.isNull())
        out << wholeFile(file, QStringLiteral("fichier vide : le cadre de l'image reste vide"), true);
    else if (image.width() > fit::pictureBoxWidth || image.height() > fit::pictureBoxHeight)
        out << wholeFile(file,
                         QStringLiteral("image de %1 × %2 pixels, le cadre en montre %3 × %4 : elle est coupée")
                             .arg(image.width())
                             .arg(image.height())
                             .arg(fit::pictureBoxWidth)
                             .arg(fit::pictureBoxHeight),
                         true);
    return out;
}

// The content path a file of the data or images folder would be read as, when it has the
// name of one.
std::optional<ContentPath> readAs(const QString &folder, const QString &name, const QSet<int> &tests)
{
    // Splits at the last dot: "1110.bmp" gives "1110" and "bmp".
    const QString base = name.section(u'.', 0, -2);
    const QString extension = name.section(u'.', -1);
    bool numeric = false;
    const int code = base.toInt(&numeric);
    // Accepts a number only in the spelling QString::number would give. "01110" also converts to
    // 1110, but it is a different file name, so it must not pass for that question's picture.
    const bool canonical = numeric && QString::number(code) == base;
    // Extensions and fixed names are compared without regard to case. A match here only says which
    // path the name could stand for; checkContent then asks findAll whether this very file is the
    // one found.
    if (folder == QLatin1String("data") && extension.compare(QLatin1String("sci"), Qt::CaseInsensitive) == 0) {
        if (base.compare(QLatin1String("ftst"), Qt::CaseInsensitive) == 0)
            return closingTextPath();
        // Looking the code up in tests comes before the cast to qint16, so a large number in a
        // file name is turned away instead of being cut down to some other code.
        if (canonical && tests.contains(code))
            return questionFilePath(qint16(code));
    }
    if (folder == QLatin1String("data") && extension.compare(QLatin1String("cor"), Qt::CaseInsensitive) == 0 &&
        canonical && tests.contains(code))
        return solutionFilePath(qint16(code));
    if (folder == QLatin1String("images") && extension.compare(QLatin1String("bmp"), Qt::CaseInsensitive) == 0) {
        if (base.compare(QLatin1String("result"), Qt::CaseInsensitive) == 0)
            return closingPicturePath();
        for (const QString &d : {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}) {
            if (base.compare(QLatin1String("defaut") + d, Qt::CaseInsensitive) == 0)
                return defaultPicturePath(d);
        }
        // A question's code is its test's code plus a multiple of ten. For 1110, 1110 % 10 is 0
        // and 1110 - 10 gives 1100, which must be a known test; 1115 fails the first condition.
        if (canonical && code % 10 == 0 && tests.contains(code - code % 100))
            return questionPicturePath(qint16(code));
    }
    if (folder == QLatin1String("images") && extension.compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0 &&
        canonical && code % 10 == 0 && tests.contains(code - code % 100))
        return figureDescriptionPath(qint16(code));
    // No value means that no name of the program's matches, and checkContent reports the file as
    // one that is not read.
    return std::nullopt;
}

} // namespace

// Gives one line of text in the form "data/1100.sci:12: message", with "attention : " before the
// message of a warning. The folder is not printed, so a caller with several content folders has to
// show it itself.
QString describe(const Finding &finding)
{
    const QString where = finding.line > 0 ? QStringLiteral("%1:%2").arg(finding.file).arg(finding.line) : finding.file;
    return QStringLiteral("%1: %2%3")
        .arg(where, finding.warning ? QStringLiteral("attention : ") : QString(), finding.message);
}

// Goes through the questions one at a time: the text in the box, then the choices, then the right
// answer from key. Lines absent from a short file are reported once at the top; most checks below
// compare with count so as not to report them again.
QList<Finding> checkQuestionFile(const QString &file, const QByteArray &bytes, qint16 testCode, const AnswerKey &key)
{
    QList<Finding> out;
    // Only the first completeLines lines matter to the program, so a NUL further down is not
    // reported.
    const QStringList lines = textLines(out, file, bytes, questionfile::completeLines);
    const int count = int(lines.size());
    if (count < questionfile::completeLines)
        out << wholeFile(file, QStringLiteral("%1 %2, il en faut au moins %3 : les lignes %4 à %3 manquent et "
                                              "s'affichent vides")
                                   .arg(count)
                                   .arg(count == 1 ? QStringLiteral("ligne") : QStringLiteral("lignes"))
                                   .arg(questionfile::completeLines)
                                   .arg(count + 1));
    for (int q = 0; q < questionfile::questions; ++q) {
        const QString where = questionName(testCode, q);
        const int offset = questionfile::textLine(q);
        QStringList question;
        bool hasText = false;
        // Collects every line of the question, including those past the end of the file, because
        // checkBoxHeight needs the whole block. Only lines really in the file are checked for
        // characters and width.
        for (int n = offset; n < offset + questionfile::textLines; ++n) {
            const QString line = lineAt(lines, n);
            question << line;
            hasText = hasText || !line.trimmed().isEmpty();
            if (n < count)
                checkBoxLine(out, file, n, line, where);
        }
        if (!hasText && offset < count)
            out << atLine(file, offset, prefixed(where, QStringLiteral("pas de texte")));
        checkBoxHeight(out, file, offset, question, where);

        const int first = questionfile::choiceLine(offset, 1);
        QStringList choices;
        // All the choices are read before any is checked, because the room for choice 1 or 2
        // depends on whether choice 3 or 4 is there. The list counts from 0 and k from 1, so
        // choice k is choices[k - 1].
        for (int k = 1; k <= questionfile::choices; ++k)
            choices << lineAt(lines, questionfile::choiceLine(offset, k));
        int shown = 0;
        for (int k = 1; k <= questionfile::choices; ++k) {
            const int n = questionfile::choiceLine(offset, k);
            const QString &choice = choices[k - 1];
            // A choice marked absent has no button, so it is neither checked nor counted in shown.
            if (n >= count || questionfile::isAbsentChoice(choice))
                continue;
            // Counted before the test for blank text: a blank choice is a fault of its own, but
            // its button is on screen all the same.
            ++shown;
            const QString name = QStringLiteral("%1, choix %2").arg(where).arg(k);
            checkCharacters(out, file, n, choice, name);
            if (choice.trimmed().isEmpty()) {
                out << atLine(file, n, prefixed(name, QStringLiteral("vide : un bouton sans texte")));
                continue;
            }
            // A doubled "&&" is how a button's text shows one "&". With the pairs removed, any "&"
            // left is a single one: "U && I" passes, "U & I" is reported.
            if (QString(choice).remove(QLatin1String("&&")).contains(u'&'))
                out << atLine(file, n,
                              prefixed(name, QStringLiteral("« & » ne s'affiche pas, il souligne la lettre qui le "
                                                            "suit : écrire « && »")));
            // Choice 3 lies over the right of choice 1, choice 4 over choice 2.
            const bool coverHidden = k <= 2 && questionfile::isAbsentChoice(choices[k + 1]);
            // In choices[k + 1] above, k = 1 looks at choice 3 and k = 2 at choice 4. When that
            // neighbour is absent, nothing covers the right of this choice, and fit::choiceRoom is
            // told so.
            const int room = fit::choiceRoom(k, coverHidden);
            const int width = fit::choiceWidth(choice);
            if (width > room)
                out << atLine(
                    file, n,
                    prefixed(name, QStringLiteral("%1 px, sa place en a %2 : %3 : %4")
                                       .arg(width)
                                       .arg(room)
                                       .arg(k <= 2 && !coverHidden
                                                ? QStringLiteral("la fin est cachée par le choix %1").arg(k + 2)
                                                : QStringLiteral("la fin est coupée"))
                                       .arg(quoted(choice))));
        }
        if (first < count && shown < 2)
            out << atLine(file, first, prefixed(where, QStringLiteral("moins de deux choix à l'écran")));

        // The key is asked by question code, not by position in the file. No answer, or one
        // outside 1 to 4, is reported first, which also keeps the index *right - 1 within the list
        // of choices.
        const std::optional<int> right = key(questionCode(testCode, q));
        if (!right || *right < 1 || *right > 4)
            out << atLine(file, offset,
                          prefixed(where, QStringLiteral("le corrigé n'a pas de bonne réponse pour cette question : "
                                                         "elle ne rapporte jamais de point")));
        else if (questionfile::isAbsentChoice(choices[*right - 1]))
            out << atLine(file, questionfile::choiceLine(offset, *right),
                          prefixed(where, QStringLiteral("le corrigé donne le choix %1, marqué absent (« jml ») : "
                                                         "personne ne peut réussir cette question")
                                              .arg(*right)));
    }
    // The findings were made question by question, with those about the key going back to the
    // question's first line. Sorting puts them in file order, and a stable sort keeps those on one
    // line in the order they were made.
    std::stable_sort(out.begin(), out.end(), [](const Finding &a, const Finding &b) { return a.line < b.line; });
    return out;
}

// A description has no fixed number of lines, so a NUL with text after it is reported wherever it
// stands. There is no width or height check, as this text is not measured against the question
// box.
QList<Finding> checkDescription(const QString &file, const QByteArray &bytes)
{
    QList<Finding> out;
    const QStringList lines = textLines(out, file, bytes, std::numeric_limits<int>::max());
    for (int n = 0; n < lines.size(); ++n)
        checkCharacters(out, file, n, lines[n], QString());
    if (lines.join(QString()).trimmed().isEmpty())
        out << wholeFile(file, QStringLiteral("description vide : l'image n'est pas décrite"), true);
    return out;
}

QList<Finding> checkClosingText(const QString &file, const QByteArray &bytes)
{
    QList<Finding> out;
    const QStringList lines = textLines(out, file, bytes, std::numeric_limits<int>::max());
    for (int n = 0; n < lines.size(); ++n)
        checkBoxLine(out, file, n, lines[n], QString());
    checkBoxHeight(out, file, 0, lines, QString());
    return out;
}

// Parses the file first and looks at its lines only if that succeeds: a refused file gives a
// single finding. The refused line is passed on as the parser gives it, without the + 1 of atLine.
QList<Finding> checkSolutionFile(const QString &file, const QByteArray &bytes)
{
    QList<Finding> out;
    const solutionfile::Solutions solutions = solutionfile::parse(bytes);
    if (!solutions.read()) {
        out << Finding{file, solutions.refusedLine,
                       QStringLiteral("le corrigé ne peut pas être lu : %1").arg(solutions.refusal), false, {}};
        return out;
    }
    // "\r\n" comes first in the pattern so that a Windows line end counts once. Were "\r" tried
    // first, each such end would give an extra blank line and the line numbers would drift.
    const QStringList lines = decodeWindows1252(bytes).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (int n = 0; n < lines.size(); ++n) {
        checkCharacters(out, file, n, lines[n], QString());
        const int width = fit::questionLineWidth(lines[n]);
        // Lines that blockNumber recognises are not measured, though their characters are checked.
        // A line too wide is a warning here, while in the question box it is an error.
        if (width > fit::solutionTextWidth && !solutionfile::blockNumber(lines[n]))
            out << atLine(file, n,
                          QStringLiteral("ligne de %1 px, la colonne du corrigé en a %2 : elle passe sur deux "
                                         "lignes à l'écran : %3")
                              .arg(width)
                              .arg(fit::solutionTextWidth)
                              .arg(quoted(lines[n])),
                          true);
    }
    QStringList missing;
    // Gathers the questions without a solution into one warning for the whole file. given counts
    // from 0 and the message from 1.
    for (int q = 0; q < solutionfile::questions; ++q) {
        if (!solutions.given[std::size_t(q)])
            missing << QString::number(q + 1);
    }
    if (!missing.isEmpty())
        out << wholeFile(file,
                         QStringLiteral("pas de corrigé pour %1 %2 : le corrigé n'y donne que la réponse juste")
                             .arg(missing.size() == 1 ? QStringLiteral("la question") : QStringLiteral("les questions"),
                                  missing.join(QStringLiteral(", "))),
                         true);
    return out;
}

// Takes the chapters first, with their solutions, pictures and descriptions, then the files shared
// by all tests, and last the names in the folders that match nothing. That last step needs the set
// of tests filled by the first, so the order matters.
ContentReport checkContent()
{
    ContentReport report;
    report.folders = contentFolders();
    // With no content folder there is nothing to examine. Returning here also guarantees that
    // report.folders.first() further down has an element.
    if (report.folders.isEmpty()) {
        report.findings << wholeFile(QStringLiteral("orvane"), QStringLiteral("pas de dossier de contenu"));
        return report;
    }
    // A file as found in its content folder, or as the program names it when no folder has it.
    const auto fileName = [](const ContentPath &path) {
        const QString real = resolve(path);
        return real.isEmpty() ? path.folder + u'/' + path.file : QDir(triedFolder(path)).relativeFilePath(real);
    };
    // Findings about a content path, placed in the content folder it is found or tried in.
    const auto add = [&report](const ContentPath &path, QList<Finding> found) {
        // The single-file checks leave the folder empty, so findings about a content path go
        // through here. Those appended to report.findings directly have to set it themselves.
        const QString folder = triedFolder(path);
        for (Finding &f : found)
            f.folder = folder;
        report.findings << found;
    };
    // A file read, with where it was found and what it hides further down.
    const auto record = [&report](ContentKind kind, qint16 test, const ContentPath &path) {
        const QList<FoundFile> all = findAll(path);
        if (all.isEmpty())
            return;
        // The first file found is the one in use. Any others of the same name, in folders further
        // down, are listed as hidden by it.
        ReadFile read{kind, test, all[0].folder, QDir(all[0].folder).relativeFilePath(all[0].file), {}};
        for (qsizetype i = 1; i < all.size(); ++i)
            read.hidden << all[i].file;
        report.read << read;
    };
    // Read bounded like the program's own loads, with room to say more of a file a little over
    // the program's limit than the program would.
    const auto checkText = [&](ContentKind kind, qint16 test, const ContentPath &path, const auto &check) {
        // Recorded before it is read, so a file that then fails to load still appears in the
        // report among those found.
        record(kind, test, path);
        QByteArray bytes;
        try {
            // The bound is 1 << 20, or 1,048,576 bytes. A file between maxTextBytes and this is
            // read and gets its detailed findings; one that cannot be loaded gets a single finding
            // and the check is not called.
            bytes = readContentFile(path, 1 << 20, textTooLarge());
        } catch (const LoadFailure &failure) {
            add(path, {wholeFile(fileName(path), failure.message())});
            return;
        }
        add(path, check(fileName(path), bytes));
    };
    const auto picture = [&](ContentKind kind, qint16 test, const ContentPath &path) {
        record(kind, test, path);
        // Counts every picture looked at, including one that turns out to be unreadable.
        ++report.pictures;
        add(path, checkPicture(fileName(path), path));
    };

    QSet<int> tests;
    QStringList withoutPicture;
    for (const Subject &subject : subjects()) {
        for (int i = 0; i < chaptersPerSubject; ++i) {
            const qint16 test = testCode(subject.code, i);
            // Added before the test for the question file, so the set holds the codes of all
            // possible chapters and not only of those present. readAs relies on it to recognise
            // names.
            tests.insert(test);
            const ContentPath questions = questionFilePath(test);
            // Without its questions a chapter does not exist for the program, so its solutions and
            // pictures are not examined either.
            if (!exists(questions))
                continue;
            report.chapters << test;
            checkText(ContentKind::Questions, test, questions, [&](const QString &file, const QByteArray &bytes) {
                // The same bytes also feed the report's figures on the rank of right answers and
                // on cues. That is done inside the callback, so a file that could not be read adds
                // nothing to them.
                const QStringList lines = splitLines(decodeWindows1252(bytes));
                countRanks(report.ranks, lines, test, rightChoice);
                for (const ShownQuestion &shown : shownQuestions(lines, test, rightChoice))
                    report.cues.add(shown);
                return checkQuestionFile(file, bytes, test, rightChoice);
            });
            // A chapter's own files are read from its questions' folder only, as the program reads them.
            const ContentPath solutions = ofChapter(solutionFilePath(test), test);
            if (exists(solutions)) {
                checkText(ContentKind::Solutions, test, solutions, checkSolutionFile);
            } else {
                // Told with the chapter's questions, wherever they come from.
                add(questions, {wholeFile(fileName(solutions),
                                          QStringLiteral("pas de corrigé rédigé : le corrigé de ce chapitre ne "
                                                         "donne que les réponses justes"),
                                          true)});
            }
            for (int q = 0; q < questionfile::questions; ++q) {
                const qint16 code = questionCode(test, q);
                // ofChapter ties the picture to the folder that supplies the chapter's questions.
                // A picture of the same name in another content folder does not count as this
                // question's own.
                const ContentPath own = ofChapter(questionPicturePath(code), test);
                const ContentPath description = ofChapter(figureDescriptionPath(code), test);
                if (exists(own)) {
                    picture(ContentKind::Picture, test, own);
                    if (exists(description)) {
                        checkText(ContentKind::Description, test, description, checkDescription);
                    } else {
                        add(own, {wholeFile(fileName(own),
                                            QStringLiteral("pas de description (%1) : un élève qui ne voit pas "
                                                           "l'image n'entend pas ce qu'elle montre")
                                                .arg(description.file),
                                            true)});
                    }
                } else {
                    // Kept for the default pictures below: this question will need one of them.
                    withoutPicture << QString::number(code);
                    // A description on its own is worth a warning, since it would describe a
                    // picture that is not shown.
                    if (exists(description))
                        add(description, {wholeFile(fileName(description),
                                                    QStringLiteral("description d'une image absente (%1) : la "
                                                                   "question montre une image par défaut, qui "
                                                                   "n'est pas décrite")
                                                        .arg(own.file),
                                                    true)});
                }
            }
        }
    }
    if (report.chapters.isEmpty())
        report.findings << Finding{QStringLiteral("data"), 0,
                                   QStringLiteral("aucun fichier de chapitre (1000.sci à 4900.sci) : rien à montrer"),
                                   false, report.folders.first()};

    // The files at the end of every test, loaded without a test beforehand.
    const auto missing = [&](const ContentPath &path, const QString &use) {
        // An error and not a warning, because the program stops on the missing file. The path
        // named in the message is the one it would have tried.
        add(path, {wholeFile(fileName(path), QStringLiteral("absent : %1, le programme s'arrête sur « Ne peut "
                                                            "ouvrir le fichier %2 »")
                                                 .arg(use, triedFile(path)))});
    };
    // Test code 0 marks a file that belongs to no chapter.
    if (exists(closingTextPath()))
        checkText(ContentKind::ClosingText, 0, closingTextPath(), checkClosingText);
    else
        missing(closingTextPath(), QStringLiteral("à la fin de chaque test"));
    if (exists(closingPicturePath()))
        picture(ContentKind::ClosingPicture, 0, closingPicturePath());
    else
        missing(closingPicturePath(), QStringLiteral("à la fin de chaque test"));
    // A question without a picture of its own shows one of the four defaults, drawn at random.
    for (const QString &d : {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}) {
        const ContentPath path = defaultPicturePath(d);
        // A default picture that is present is checked in any case, but a missing one matters only
        // if some question lacks its own. The message names at most five such questions, then "…"
        // when there are more.
        if (exists(path))
            picture(ContentKind::DefaultPicture, 0, path);
        else if (!withoutPicture.isEmpty())
            missing(path, QStringLiteral("pour les questions sans image propre (%1%2)")
                              .arg(withoutPicture.mid(0, 5).join(QStringLiteral(", ")),
                                   withoutPicture.size() > 5 ? QStringLiteral("…") : QString()));
    }

    // Files in the content folders under a name the program never asks for, or under one it
    // finds in another case in the same folder; one that a folder above hides is no such file.
    for (const QString &root : report.folders) {
        const QStringList folders = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &folder : folders) {
            for (const QString &kind : {QStringLiteral("data"), QStringLiteral("images")}) {
                // A folder named "Data" is searched like "data", since case is ignored here as
                // well.
                if (folder.compare(kind, Qt::CaseInsensitive) != 0)
                    continue;
                const QString dir = root + u'/' + folder;
                for (const QString &name : QDir(dir).entryList(QDir::Files)) {
                    // Passes kind, the lower-case name, and not the folder's real name, because
                    // readAs compares the folder exactly.
                    const std::optional<ContentPath> as = readAs(kind, name, tests);
                    // findAll lists the matching file of every content folder, so one hidden by a
                    // folder above is still in the list and is not reported as unread.
                    const QList<FoundFile> candidates = as ? findAll(*as) : QList<FoundFile>();
                    // The paths are compared exactly, case included. Of two files in one folder
                    // whose names differ only in case, the one findAll does not return is
                    // reported.
                    const bool lookedAt = std::any_of(candidates.cbegin(), candidates.cend(), [&](const FoundFile &f) {
                        return f.file == dir + u'/' + name;
                    });
                    if (!lookedAt)
                        report.findings << Finding{folder + u'/' + name, 0,
                                                   QStringLiteral("le programme ne lit jamais ce fichier : ce n'est "
                                                                  "le nom d'aucun de ses fichiers"),
                                                   true, root};
                }
            }
        }
    }
    return report;
}
