// A chapter made of a teacher's questions: counted, ordered by the program's key, wrapped to the
// quiz window, its pictures drawn for the picture box, checked, then written whole.
#include "chapter.h"

#include "picture.h"

#include "content/answerkey.h"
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
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace importer {

// Builds a chapter's files in memory, then puts them on disk in a separate step. makeChapter runs
// a ChapterMaker, whose steps all add to one Chapter: the first ten questions are laid out one by
// one, the question file and the worked solutions are encoded from them, and the encoded bytes are
// then checked. An error in one question does not stop the others, so the teacher gets them
// together, but it keeps the question file from being made. writeChapter does not consult
// refused(), so its caller has to do that first; a single finding that is not a warning is enough
// to refuse.
bool Chapter::refused() const
{
    return std::any_of(findings.cbegin(), findings.cend(), [](const Finding &f) { return !f.warning; });
}

namespace {

QString quoted(const QString &text)
{
    return QStringLiteral("« %1 »").arg(text);
}

// Lines no wider than width, words kept whole; a word wider than a line is on a line of its
// own and named in tooWide.
QStringList wrap(const QStringList &paragraphs, int width, QString *tooWide)
{
    QStringList lines;
    for (const QString &paragraph : paragraphs) {
        QString line;
        for (const QString &word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + u' ' + word;
            // Greedy filling: if "a b" fits and "a b c" does not, "a b" is stored and "c" begins
            // the next line.
            if (fit::questionLineWidth(longer) <= width) {
                line = longer;
                continue;
            }
            if (!line.isEmpty())
                lines << line;
            line = word;
            // Only the first word that is too wide is reported; a caller that passes nullptr gets
            // such words on their own lines without notice.
            if (fit::questionLineWidth(word) > width && tooWide && tooWide->isEmpty())
                *tooWide = word;
        }
        // This also runs for an empty paragraph, which therefore gives one empty line. question()
        // counts on that when it drops empty lines to gain room.
        lines << line;
    }
    return lines;
}

// Which choice of the teacher's stands at each place (1 to 4): the right one where the key
// says, the others in their order in the places left; -1 for a place left absent.
std::array<int, questionfile::choices> places(int count, int right, int keyPlace)
{
    std::array<int, questionfile::choices> at;
    at.fill(-1);
    // keyPlace counts from 1 to 4, while right is an index from 0 into the teacher's choices.
    at[std::size_t(keyPlace - 1)] = right;
    int next = 0;
    // With count 4, right 2 and keyPlace 1 the result is {2, 0, 1, 3}: next steps over 2 because
    // it is already placed. With count 2, right 0 and keyPlace 4 it is {1, -1, -1, 0}, so the
    // absent places can lie between the two choices.
    for (int k = 0; k < questionfile::choices; ++k) {
        if (k == keyPlace - 1)
            continue;
        if (next == right)
            ++next;
        if (next < count)
            at[std::size_t(k)] = next++;
    }
    return at;
}

// The making of one chapter: its questions one by one, then the checker's rules on its files.
class ChapterMaker
{
  public:
    ChapterMaker(qint16 test, const QString &input, const PictureFiles &pictures)
        : m_test(test), m_input(input), m_pictures(pictures)
    {
    }

    Chapter make(const Source &source)
    {
        for (const QString &w : source.warnings)
            inputFinding(0, w, true);
        for (const Skipped &s : source.skipped)
            inputFinding(
                s.line,
                QStringLiteral("%1 : question de type %2, qu'Orvane ne pose pas : laissée de côté").arg(s.name, s.kind),
                true);
        // The warnings and skipped questions are recorded before this test, so they come with the
        // message and help explain why too few questions are left.
        if (source.questions.size() < questionfile::questions) {
            inputFinding(0, QStringLiteral("%1 question%2 à choix multiple, il en faut dix pour un chapitre")
                                .arg(source.questions.size())
                                .arg(source.questions.size() > 1 ? "s" : ""));
            return m_chapter;
        }
        for (qsizetype i = questionfile::questions; i < source.questions.size(); ++i)
            m_chapter.leftOut
                << QStringLiteral("%1 (ligne %2)").arg(source.questions[i].name).arg(source.questions[i].line);
        QList<questionfile::Question> laidOut;
        std::array<QStringList, solutionfile::questions> solutions;
        // Each call also fills its own entry of solutions through the reference, so both lists
        // stay in question order.
        for (int q = 0; q < questionfile::questions; ++q)
            laidOut << question(q, source.questions[q], solutions[std::size_t(q)]);
        // Laying out needs complete questions, and one with a wrong number of choices comes back
        // with an empty choices list. The chapter returned here may already hold picture files.
        if (m_chapter.refused())
            return m_chapter;

        const QString sci = QStringLiteral("data/%1.sci").arg(m_test);
        m_chapter.files.insert(sci, windows1252(questionfile::layOut(laidOut)));
        const QString cor = QStringLiteral("data/%1.cor").arg(m_test);
        m_chapter.solutions =
            int(std::count_if(solutions.cbegin(), solutions.cend(), [](const QStringList &s) { return !s.isEmpty(); }));
        // Without a single worked solution no .cor file is made, and the one from an earlier
        // import is marked stale, or it would stay beside questions it does not belong to.
        if (m_chapter.solutions > 0)
            m_chapter.files.insert(cor, windows1252(solutionfile::layOut(solutions)));
        else
            m_chapter.stale << cor;
        check();
        return m_chapter;
    }

  private:
    void inputFinding(int line, const QString &message, bool warning = false)
    {
        m_chapter.findings << Finding{m_input, line, message, warning, {}};
    }

    // Rewrites one text and keeps account of what was replaced: each replacement has one entry,
    // with each question number once. The same replacement met twice in question 3 and once in
    // question 5 gives one entry with "3" and "5".
    QString notation(const QString &text, const QString &name)
    {
        QList<Replacement> replaced;
        const QString out = bankNotation(text, replaced);
        for (const Replacement &r : replaced) {
            auto hit = std::find_if(m_chapter.replaced.begin(), m_chapter.replaced.end(),
                                    [&](const auto &entry) { return entry.first == r; });
            if (hit == m_chapter.replaced.end())
                m_chapter.replaced.append({r, {name}});
            else if (!hit->second.contains(name))
                hit->second << name;
        }
        return out;
    }

    QStringList notation(const QStringList &lines, const QString &name)
    {
        QStringList out;
        for (const QString &line : lines)
            out << notation(line, name);
        return out;
    }

    // The last line gets its CR LF as well, since join only puts them between lines.
    static QByteArray windows1252(const QStringList &lines)
    {
        return encodeWindows1252(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    }

    // Lays out question q, counted from 0, and records what is wrong with it instead of stopping.
    // The result is complete only if no error was recorded, which make() tests after the tenth.
    // solution is an output, filled before the early returns of the picture part.
    questionfile::Question question(int q, const Question &source, QStringList &solution)
    {
        const qint16 code = questionCode(m_test, q);
        const QString name = QStringLiteral("question %1 (%2), %3").arg(q + 1).arg(code).arg(source.name);
        const auto error = [&](const QString &what) { inputFinding(source.line, name + QStringLiteral(" : ") + what); };
        const QString number = QString::number(q + 1);
        for (const QString &note : source.notes)
            inputFinding(source.line, name + QStringLiteral(" : ") + note, true);
        questionfile::Question out;

        // The text, wrapped as the question box wraps it.
        QString tooWide;
        out.text = wrap(notation(source.text, number), fit::questionTextWidth, &tooWide);
        // Paragraphs stand apart where the box has room; where it has none, they run on.
        if (out.text.size() > questionfile::textLines || fit::firstHiddenLine(out.text) >= 0)
            out.text.removeAll(QString());
        // These tests are chained so that the text gets one message at most; a word that is too
        // wide is named before the number of lines is looked at.
        if (QStringList(out.text).join(QString()).trimmed().isEmpty())
            error(QStringLiteral("pas d'énoncé"));
        else if (!tooWide.isEmpty())
            error(QStringLiteral("le mot %1 est plus large qu'une ligne du cadre de la question").arg(quoted(tooWide)));
        else if (out.text.size() > questionfile::textLines || fit::firstHiddenLine(out.text) >= 0)
            error(QStringLiteral("l'énoncé prend %1 lignes dans le cadre de la question, qui en montre %2 : le "
                                 "raccourcir")
                      .arg(out.text.size())
                      .arg(std::min<int>(questionfile::textLines, fit::firstHiddenLine(out.text) < 0
                                                                      ? questionfile::textLines
                                                                      : fit::firstHiddenLine(out.text))));

        // The choices, the right one where the program's key expects it.
        const int count = int(source.choices.size());
        // Unlike those on the text, these tests are independent: a question with one choice and no
        // right answer gets both messages.
        if (count < 2)
            error(QStringLiteral("%1 choix, il en faut au moins deux").arg(count));
        if (count > questionfile::choices)
            error(QStringLiteral("%1 choix, Orvane en montre au plus quatre").arg(count));
        if (source.right.isEmpty())
            error(QStringLiteral("aucune bonne réponse"));
        if (source.right.size() > 1)
            error(QStringLiteral("%1 bonnes réponses, Orvane n'en compte qu'une").arg(source.right.size()));
        // The fallback to 1 keeps keyPlace within the range places() can index when the key has no
        // entry for this code.
        const int keyPlace = rightChoice(code).value_or(1);
        if (count >= 2 && count <= questionfile::choices && source.right.size() == 1) {
            const auto at = places(count, source.right.first(), keyPlace);
            // All four places are filled before one is measured, because the room of places 1 and
            // 2 depends on whether places 3 and 4 are absent.
            for (int k = 1; k <= questionfile::choices; ++k) {
                const int i = at[std::size_t(k - 1)];
                // A button takes a lone "&" as the mark of a shortcut, so "A & B" is stored as "A
                // && B" to be shown as written.
                out.choices << (i < 0 ? questionfile::absentChoice()
                                      : notation(source.choices[i], number).replace(u'&', QLatin1String("&&")));
            }
            for (int k = 1; k <= questionfile::choices; ++k) {
                const QString &choice = out.choices[k - 1];
                if (at[std::size_t(k - 1)] < 0)
                    continue;
                // The messages quote the teacher's own wording, since choice has been through the
                // notation and the doubling of "&".
                const QString which = QStringLiteral("choix %1").arg(quoted(source.choices[at[std::size_t(k - 1)]]));
                if (choice.trimmed().isEmpty()) {
                    error(QStringLiteral("%1 vide").arg(which));
                    continue;
                }
                // Places left absent on purpose were passed over above, so a match here comes from
                // the teacher's own text and would make a real choice vanish.
                if (questionfile::isAbsentChoice(choice)) {
                    error(QStringLiteral("%1 : « jml » marque un choix absent dans les fichiers d'Orvane").arg(which));
                    continue;
                }
                // k counts from 1 and the list from 0, so out.choices[k + 1] is place k + 2: place
                // 1 looks at place 3 (index 2) and place 2 at place 4 (index 3). The test on k
                // also keeps the index inside the list for places 3 and 4.
                const bool coverHidden = k <= 2 && questionfile::isAbsentChoice(out.choices[k + 1]);
                const int room = fit::choiceRoom(k, coverHidden);
                const int width = fit::choiceWidth(choice);
                if (width > room)
                    error(QStringLiteral("%1 : %2 px à la place %3, qui en a %4 : le raccourcir")
                              .arg(which)
                              .arg(width)
                              .arg(k)
                              .arg(room));
            }
        }

        // The worked solution, wrapped to the corrigé's column.
        solution = wrap(notation(source.solution, number), fit::solutionTextWidth, nullptr);
        // A solution made only of blank lines ends up empty here, and make() then does not count
        // it.
        while (!solution.isEmpty() && solution.last().trimmed().isEmpty())
            solution.removeLast();
        for (QString &line : solution) {
            // A line "[3]" would open the block of question 3: written "(3)".
            if (solutionfile::blockNumber(line))
                line.replace(u'[', u'(').replace(u']', u')');
        }

        // The picture and what it shows.
        const QString bmp = QStringLiteral("images/%1.bmp").arg(code);
        const QString txt = QStringLiteral("images/%1.txt").arg(code);
        if (!source.picture) {
            // The question may have had a picture in an earlier import; both of its files must go,
            // or the old picture would stay under this question's code.
            m_chapter.stale << bmp << txt;
            return out;
        }
        const PictureRef &p = *source.picture;
        try {
            // A Refusal thrown in this block leaves files and the picture count untouched, since
            // the bytes are made before insert is called; it becomes an error that names the
            // picture.
            const QByteArray bytes = p.embedded ? p.bytes : m_pictures(p.src);
            m_chapter.files.insert(bmp, pictureBoxBitmap(bytes));
            ++m_chapter.pictures;
        } catch (const Refusal &r) {
            error(QStringLiteral("image %1 : %2").arg(quoted(p.src), r.message));
            return out;
        }
        // simplified() turns line breaks into single spaces, so the description is written as one
        // line.
        const QString alt = notation(p.alt, number).simplified();
        if (alt.isEmpty()) {
            inputFinding(source.line,
                         name + QStringLiteral(" : image %1 sans description (alt) : un élève qui ne voit "
                                               "pas l'image n'entend pas ce qu'elle montre")
                                    .arg(quoted(p.src)),
                         true);
            // A description from an earlier import would otherwise remain under the same code as
            // the new picture.
            m_chapter.stale << txt;
        } else {
            m_chapter.files.insert(txt, encodeWindows1252(alt + QStringLiteral("\r\n")));
        }
        return out;
    }

    // The checker's rules on the files as they will be written.
    void check()
    {
        // The checks take the encoded bytes, not the lines they came from, so they judge the very
        // content that writeChapter puts on disk. The map is sorted by name, so findings on data/
        // come before those on images/.
        for (auto f = m_chapter.files.cbegin(); f != m_chapter.files.cend(); ++f) {
            const QString &file = f.key();
            if (file.endsWith(QLatin1String(".sci")))
                m_chapter.findings << checkQuestionFile(file, f.value(), m_test, rightChoice);
            else if (file.endsWith(QLatin1String(".cor")))
                m_chapter.findings << checkSolutionFile(file, f.value());
            else if (file.endsWith(QLatin1String(".txt")))
                m_chapter.findings << checkDescription(file, f.value());
            else if (file.endsWith(QLatin1String(".bmp")))
                checkPicture(file, f.value());
        }
    }

    // The picture as the picture box reads it: the program's reader, within the box.
    void checkPicture(const QString &file, const QByteArray &bytes)
    {
        // A picture that cannot be decoded becomes a finding, so the remaining files are still
        // checked.
        try {
            const QImage image = decodeBitmap(bytes);
            if (image.width() > fit::pictureBoxWidth || image.height() > fit::pictureBoxHeight)
                m_chapter.findings << Finding{file, 0, QStringLiteral("image plus grande que le cadre"), false, {}};
        } catch (const LoadFailure &failure) {
            m_chapter.findings << Finding{file, 0, failure.message(), false, {}};
        }
    }

    qint16 m_test;
    QString m_input;
    PictureFiles m_pictures;
    // Each step adds to it and none resets it, so one maker serves for one chapter.
    Chapter m_chapter;
};

// Removes the entries of a folder that have this name in another case: the program finds its
// files whatever their case, and must find the new one.
void removeOtherCases(const QString &folder, const QString &name)
{
    for (const QString &entry : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        // An entry with exactly this name is left alone, as the rename that follows replaces it.
        if (entry != name && entry.compare(name, Qt::CaseInsensitive) == 0)
            QFile::remove(folder + u'/' + entry);
    }
}

} // namespace

Chapter makeChapter(qint16 test, const Source &source, const QString &input, const PictureFiles &pictures)
{
    return ChapterMaker(test, input, pictures).make(source);
}

QString writeChapter(const QString &folder, const Chapter &chapter)
{
    const QDir root(folder);
    // mkpath creates missing parents too, so the content folder itself exists before the stage is
    // made inside it.
    for (const QString &sub : {QStringLiteral("data"), QStringLiteral("images")}) {
        if (!root.mkpath(sub))
            return QStringLiteral("impossible de créer le dossier %1").arg(root.filePath(sub));
    }
    // Beside the target, on the same file system, so that each rename is whole.
    QTemporaryDir stage(root.filePath(QStringLiteral(".orvane-import-XXXXXX")));
    if (!stage.isValid())
        return QStringLiteral("impossible d'écrire dans %1 : %2").arg(folder, stage.errorString());
    QStringList order = chapter.files.keys();
    // data/1000.cor, data/1000.sci and a picture become .cor, picture, .sci. A failure on an
    // earlier file then returns with the question file already in the folder untouched.
    std::stable_partition(order.begin(), order.end(),
                          [](const QString &f) { return !f.endsWith(QLatin1String(".sci")); });
    // Every file is written to the stage before the first rename, so a failed write, say on a full
    // disk, returns with the chapter's former files as they were. The stage and what is left in it
    // are removed when the function returns.
    for (const QString &file : order) {
        QDir(stage.path()).mkpath(file.section(u'/', 0, 0));
        QFile f(stage.filePath(file));
        const QByteArray &bytes = chapter.files[file];
        // The flush is tested as well, because write may only have filled the buffer.
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.flush())
            return QStringLiteral("impossible d'écrire %1 : %2").arg(f.fileName(), f.errorString());
        f.close();
    }
    for (const QString &file : order) {
        removeOtherCases(root.filePath(file.section(u'/', 0, 0)), file.section(u'/', 1));
        // QFile::rename refuses a target that exists, whereas on POSIX systems std::rename
        // replaces it in one step, which importing the same chapter again needs.
        if (std::rename(QFile::encodeName(stage.filePath(file)).constData(),
                        QFile::encodeName(root.filePath(file)).constData()) != 0)
            return QStringLiteral("impossible de mettre %1 en place : %2")
                .arg(root.filePath(file), QString::fromLocal8Bit(std::strerror(errno)));
    }
    // Stale files go only once all the new ones are in place, so a failure above removes none of
    // them. Names are compared without regard to case, which catches a file stored as "1000.COR".
    for (const QString &file : chapter.stale) {
        const QString dir = root.filePath(file.section(u'/', 0, 0));
        for (const QString &entry : QDir(dir).entryList(QDir::Files | QDir::Hidden)) {
            if (entry.compare(file.section(u'/', 1), Qt::CaseInsensitive) == 0)
                QFile::remove(dir + u'/' + entry);
        }
    }
    return {};
}

} // namespace importer
