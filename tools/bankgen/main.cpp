// Question bank generator: turns the bank's JSON chapters and closing text into the shipped
// text files (Windows-1252, CR LF) and the answer key rows of the chapters the program does not fix,
// checking them with the content checker's rules; with --stats, prints the bank's answer cues.
// Usage: bankgen <repository root> | bankgen --stats <repository root>
#include "check/contentcheck.h"
#include "check/valuerank.h"
#include "content/answerkey.h"
#include "content/catalogue.h"
#include "content/questionfile.h"
#include "content/textfile.h"
#include "kit/fonts.h"
#include "kit/setup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <array>
#include <functional>
#include <map>

namespace {

// A question is verbal when letters make more than half of the characters, spaces aside,
// of its choices taken together; numeric otherwise.
bool isVerbal(const QStringList &choices)
{
    // All choices are counted together, so one long worded choice can outweigh several numbers.
    // Choices "12 km" and "3 km" give 4 letters against 3 digits and count as verbal. A tie, or
    // choices with no characters at all, counts as numeric.
    int letters = 0;
    int others = 0;
    for (const QString &c : choices) {
        for (const QChar ch : c) {
            if (ch.isLetter())
                ++letters;
            else if (!ch.isSpace())
                ++others;
        }
    }
    return letters > others;
}

// One decimal is kept, so 1 out of 3 gives "33.3 %". A zero whole gives "-" instead of a division
// by zero.
QString percent(double part, double whole)
{
    return whole > 0 ? QString::number(100.0 * part / whole, 'f', 1) + " %" : QString("-");
}

// How often the right answer gives itself away, over the shipped question files and the key
// built into this program: by being the longest choice, by its position.
int printStats(const QDir &root, QTextStream &out)
{
    int verbal = 0;
    int rightLongest = 0;
    // Both are sums of one probability per verbal question, divided by the number of verbal
    // questions when printed.
    double chance = 0;
    double naive = 0;
    // Positions of the right answer among the choices shown, by number of choices, over all
    // chapters and over the chapters whose key the bank sets.
    std::map<int, std::array<int, 5>> positions;
    // The arrays are indexed by position counted from 1, so slot 0 stays unused. The map's
    // operator[] creates a missing array filled with zeros, which lets the counts below be
    // incremented without setting them up first.
    std::map<int, std::array<int, 5>> freePositions;
    int questions = 0;
    RankCount ranks;
    QStringList leaning; // chapters whose right values are mostly second or third by size
    for (const Subject &s : subjects()) {
        for (int i = 0; i < 10; ++i) {
            const int test = testCode(s.code, i);
            QFile f(root.filePath("share/orvane/data/" + QString::number(test) + ".sci"));
            // One unreadable chapter ends the run before anything is tallied on paper, because the
            // printed figures claim to cover the whole set.
            if (!f.open(QIODevice::ReadOnly)) {
                out << "cannot read " << f.fileName() << "\n";
                return 1;
            }
            const QStringList lines = splitLines(decodeWindows1252(f.readAll()));
            // The chapter gets its own tally before it is added to the total, since leaning to the
            // middle is judged chapter by chapter.
            RankCount chapterRanks;
            countRanks(chapterRanks, lines, qint16(test), rightChoice);
            ranks.add(chapterRanks);
            if (chapterRanks.leansToTheMiddle())
                leaning << QString("%1 (%2 of %3)").arg(test).arg(chapterRanks.middle()).arg(chapterRanks.questions());
            for (int q = 0; q < questionfile::questions; ++q) {
                // The right choice comes from the key compiled into this program, not from the
                // bank's JSON. It may be missing; comparing an empty optional with k is then false
                // for every k, and rightAt stays 0.
                const std::optional<int> right = rightChoice(questionCode(test, q));
                QStringList shown;
                int rightAt = 0;
                for (int k = 1; k <= questionfile::choices; ++k) {
                    const QString c = lineAt(lines, questionfile::choiceLine(questionfile::textLine(q), k));
                    if (questionfile::isAbsentChoice(c))
                        continue;
                    // Absent choices are left out, so rightAt is the place among those shown. If
                    // choices 1, 3 and 4 are present and 3 is right, rightAt is 2.
                    shown << c;
                    if (right == k)
                        rightAt = int(shown.size());
                }
                // This drops questions with no key, those whose right choice is absent, and those
                // with a single choice, where position and length say nothing.
                if (rightAt == 0 || shown.size() < 2)
                    continue;
                ++questions;
                positions[int(shown.size())][rightAt] += 1;
                if (!isFixedTest(test))
                    freePositions[int(shown.size())][rightAt] += 1;
                if (!isVerbal(shown))
                    continue;
                ++verbal;
                // The strictly longest choice, if there is one, in characters.
                int longest = -1;
                // A choice is kept if it is longer than each of the others, which at most one can
                // be. Lengths 5, 9, 7 give position 2; lengths 5, 9, 9 leave longest at -1, which
                // cannot equal rightAt because that is at least 1 here.
                for (int k = 0; k < shown.size(); ++k) {
                    bool strictly = true;
                    for (int j = 0; j < shown.size(); ++j)
                        strictly = strictly && (j == k || shown[k].size() > shown[j].size());
                    if (strictly)
                        longest = k + 1;
                }
                rightLongest += longest == rightAt;
                // A question with four choices and one clear longest adds 0.25, and one whose
                // longest choices tie adds 0, matching how rightLongest counts ties. The naive sum
                // below adds 0.25 in both cases.
                chance += longest > 0 ? 1.0 / shown.size() : 0.0;
                naive += 1.0 / shown.size();
            }
        }
    }
    out << "Over share/orvane/data (40 chapters) and the answer key built into bankgen: " << questions
        << " questions with a right answer among their choices.\n\n";
    out << "Verbal questions (letters are more than half of the non-space characters of their choices): " << verbal
        << "\n";
    out << "  right answer strictly the longest choice (in characters): " << rightLongest << ", "
        << percent(rightLongest, verbal) << "\n";
    out << "  by chance: " << percent(chance, verbal)
        << " (1 / number of choices where one choice is strictly the longest, 0 where the longest tie; averaged)\n";
    out << "  1 / number of choices, averaged: " << percent(naive, verbal) << "\n\n";
    out << "Position of the right answer among the choices shown\n";
    // The chapter counts in these labels are fixed text, not computed, so they have to follow by
    // hand any change in the set of chapters or in those with a fixed key.
    for (const auto &[label, table] : {std::pair{"all 40 chapters", positions},
                                       std::pair{"the 33 chapters whose key the bank sets", freePositions}}) {
        out << "  " << label << ":\n";
        for (int n : {4, 3, 2}) {
            // A number of choices that no question has gets no line, so total is above zero for
            // each line printed.
            const auto it = table.find(n);
            if (it == table.end())
                continue;
            int total = 0;
            for (int p = 1; p <= n; ++p)
                total += it->second[p];
            out << "    " << n << " choices (" << total << "):";
            for (int p = 1; p <= n; ++p)
                out << "  " << p << ": " << it->second[p] << " (" << percent(it->second[p], total) << ")";
            out << "\n";
        }
    }
    out << "\nRank by size of the right value among four values of one quantity (" << ranks.questions()
        << " questions):\n";
    for (int r = 1; r <= 4; ++r)
        out << "  rank " << r << ": " << ranks.at[r] << " (" << percent(ranks.at[r], ranks.questions()) << ")\n";
    out << "  second or third: " << percent(ranks.middle(), ranks.questions()) << " (chance: 50 %)\n";
    out << "  chapters of four or more such questions with over 70 % second or third: "
        << (leaning.isEmpty() ? QString("none") : leaning.join(", ")) << "\n";
    return 0;
}

// The description of a question's own picture, for a pupil who cannot see it, written beside the
// picture (images/<code>.txt); every picture of the bank has one, and only a picture.
void writeFigure(const QDir &root, qint16 code, const QString &figure,
                 const std::function<void(const QString &)> &problem)
{
    const QString images = root.filePath("share/orvane/images/");
    // The picture's presence on disk decides which rule applies: without one a description is an
    // error, with one it is required.
    const bool picture = QFileInfo::exists(images + QString::number(code) + ".bmp");
    QFile txt(images + QString::number(code) + ".txt");
    if (!picture) {
        if (!figure.isEmpty())
            problem("has a \"figure\" but no picture of its own");
        return;
    }
    if (figure.trimmed().isEmpty()) {
        problem("has a picture of its own but no \"figure\" describing it");
        return;
    }
    bool encodable = true;
    // Line breaks and runs of spaces in the figure collapse to single spaces, so the file holds
    // one line ended by CR LF. Those two bytes count towards the size limit checked below.
    const QByteArray bytes = encodeWindows1252(figure.simplified() + "\r\n", &encodable);
    if (!encodable)
        problem("its \"figure\" has characters that Windows-1252 cannot write");
    else if (bytes.size() > maxTextBytes)
        problem("its \"figure\" is longer than the program reads");
    // The two problems above are reported without holding back the write. A write that stores
    // fewer bytes than given counts as a failure too.
    if (!txt.open(QIODevice::WriteOnly) || txt.write(bytes) != bytes.size())
        problem("cannot write " + txt.fileName());
}

} // namespace

// Each chapter is read, checked and written in turn, then the closing text, then the key rows
// gathered on the way. Problems are printed and counted rather than ending the run, so one run
// reports on all chapters; the count decides the exit status at the end.
int main(int argc, char **argv)
{
    // Qt picks its platform plugin while QApplication is being constructed, so this must come
    // first. It replaces any value set by the caller, and no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpProgram();
    QTextStream out(stdout);
    // QApplication takes argc by reference and removes the options it recognises, so the count
    // tested here is what remains. Testing it first also keeps argv[1] and argv[2] from being read
    // when they are not there.
    if (argc < 2 || (argc < 3 && QByteArray(argv[1]) == "--stats")) {
        out << "usage: bankgen <repository root> | bankgen --stats <repository root>\n";
        return 2;
    }
    // Statistics return here, before any of the code that writes files.
    if (QByteArray(argv[1]) == "--stats")
        return printStats(QDir(QString::fromLocal8Bit(argv[2])), out);
    const QDir root(QString::fromLocal8Bit(argv[1]));
    const QStringList files = QDir(root.filePath("bank")).entryList({"*.json"}, QDir::Files, QDir::Name);
    int problems = 0;
    auto problem = [&](const QString &where, const QString &what) {
        out << where << ": " << what << "\n";
        ++problems;
    };
    // Ordered by test code, so the rows of the key come out in ascending order whatever order the
    // chapters were read in.
    std::map<int, QList<int>> keys;

    for (const QString &name : files) {
        QFile f(root.filePath("bank/" + name));
        if (!f.open(QIODevice::ReadOnly)) {
            problem(name, "cannot read " + f.fileName() + ": " + f.errorString());
            continue;
        }
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &error);
        // The document is null when parsing fails. Valid JSON that is not an object passes here,
        // but then gives an empty object whose test code reads as 0 and is refused below.
        if (doc.isNull()) {
            problem(name, "JSON: " + error.errorString() + " at offset " + QString::number(error.offset));
            continue;
        }
        const QJsonObject chapter = doc.object();
        const int test = chapter.value("test").toInt();
        // The code must be a multiple of 100 from 1000 to 4900 and match the file name, as 2300
        // does for 2300.json. A chapter that fails is skipped entirely, because the output name
        // and the question codes are built from this number.
        if (test < 1000 || test > 4900 || test % 100 != 0 || name != QString::number(test) + ".json") {
            problem(name, "\"test\" must be the test code the file is named after");
            continue;
        }
        const QString title = chapter.value("title").toString();
        // Test 2300 splits into subject 2000 and chapter index 3, counted from 0.
        const QString catalogued = chapterTitles(qint16(test - test % 1000)).value((test % 1000) / 100);
        if (title != catalogued)
            problem(name, QString("\"title\" is \"%1\", but the program's catalogue names the chapter \"%2\"")
                              .arg(title, catalogued));
        const QJsonArray questions = chapter.value("questions").toArray();
        if (questions.size() != questionfile::questions)
            problem(name, QString("has %1 questions, not 10").arg(questions.size()));

        QList<questionfile::Question> written;
        QList<int> answers;
        // Bounded both ways: a short chapter is handled as far as it goes, and questions beyond
        // the expected number are ignored after the count has been reported.
        for (int q = 0; q < questions.size() && q < questionfile::questions; ++q) {
            const QJsonObject question = questions[q].toObject();
            const QString where = QString("%1 question %2 (code %3)").arg(name).arg(q).arg(questionCode(test, q));
            // This hides the output stream of the same name until the end of the loop body.
            // Messages still reach the stream through the problem lambda, which captured it
            // earlier.
            questionfile::Question out;
            const QJsonArray text = question.value("text").toArray();
            if (text.isEmpty() || text.size() > questionfile::textLines)
                problem(where, QString("has %1 text lines, not 1 to 10").arg(text.size()));
            for (const QJsonValue &line : text)
                out.text << line.toString();
            const QJsonArray choices = question.value("choices").toArray();
            if (choices.size() != questionfile::choices)
                problem(where, QString("has %1 choices, not 4").arg(choices.size()));
            for (const QJsonValue &choice : choices)
                out.choices << choice.toString();
            written << out;
            // A missing or non-numeric answer reads as 0 and so falls outside the accepted range.
            const int answer = question.value("answer").toInt();
            if (answer < 1 || answer > questionfile::choices)
                problem(where, QString("answer %1 is not 1 to 4").arg(answer));
            // For a chapter with a fixed key the bank must agree with the program. A question the
            // key does not know also counts as a disagreement and is shown as 0.
            if (isFixedTest(qint16(test)) && rightChoice(questionCode(test, q)) != answer)
                problem(where, QString("answer %1, but the program's key says %2")
                                   .arg(answer)
                                   .arg(rightChoice(questionCode(test, q)).value_or(0)));
            // Added even when out of range, so that an answer's index remains its question's
            // number.
            answers << answer;
            writeFigure(root, questionCode(test, q), question.value("figure").toString(),
                        [&](const QString &what) { problem(where, what); });
        }
        bool encodable = true;
        const QByteArray bytes = encodeWindows1252(questionfile::layOut(written).join("\r\n") + "\r\n", &encodable);
        if (!encodable)
            problem(name, "has characters that Windows-1252 cannot write");
        // The file as the program will show it, with the bank's own answers as its key.
        const AnswerKey key = [&](qint16 code) -> std::optional<int> {
            // Turns a question code back into its index: in test 2300, code 2340 gives 40 / 10 =
            // 4. Questions without a usable answer have no right choice for the checker.
            const int q = (code - test) / 10;
            if (q < answers.size() && answers[q] >= 1 && answers[q] <= 4)
                return answers[q];
            return std::nullopt;
        };
        // The checker sees the very bytes that are written next. Each finding adds to the problem
        // count, whether or not it is marked as a warning.
        for (const Finding &f :
             checkQuestionFile("share/orvane/data/" + QString::number(test) + ".sci", bytes, qint16(test), key))
            problem(name, describe(f));
        QFile sci(root.filePath("share/orvane/data/" + QString::number(test) + ".sci"));
        if (!sci.open(QIODevice::WriteOnly) || sci.write(bytes) != bytes.size())
            problem(name, "cannot write " + sci.fileName());
        // Chapters with a fixed key get no row, nor does a chapter without its full number of
        // answers.
        if (!isFixedTest(qint16(test)) && answers.size() == questionfile::questions)
            keys[test] = answers;
    }

    // The closing text shown at the end of every test.
    QFile closing(root.filePath("bank/ftst.txt"));
    if (!closing.open(QIODevice::ReadOnly)) {
        problem("ftst.txt", "cannot read " + closing.fileName());
    } else {
        // The closing text is split at line feeds and rejoined with CR LF. A final line feed in
        // the source yields an empty last line, so it comes out as a final CR LF and none has to
        // be added, unlike for the chapters.
        const QStringList lines = QString::fromUtf8(closing.readAll()).split(u'\n');
        bool encodable = true;
        const QByteArray bytes = encodeWindows1252(lines.join("\r\n"), &encodable);
        if (!encodable)
            problem("ftst.txt", "has characters that Windows-1252 cannot write");
        for (const Finding &f : checkClosingText("share/orvane/data/ftst.sci", bytes))
            problem("ftst.txt", describe(f));
        QFile sci(root.filePath("share/orvane/data/ftst.sci"));
        if (!sci.open(QIODevice::WriteOnly) || sci.write(bytes) != bytes.size())
            problem("ftst.txt", "cannot write " + sci.fileName());
    }

    QFile inc(root.filePath("src/content/bankkeys.inc"));
    // Opening for writing empties the file, so the rows are rebuilt in full from this run's
    // chapters.
    if (!inc.open(QIODevice::WriteOnly | QIODevice::Text)) {
        problem("bankkeys.inc", "cannot write " + inc.fileName());
    } else {
        QTextStream s(&inc);
        s << "// Written by bankgen from bank/*.json: the right choices of the bank's other chapters.\n";
        for (const auto &[test, answers] : keys) {
            QStringList a;
            for (int v : answers)
                a << QString::number(v);
            // Each row has the form {2300, {1, 4, 2, ...}}, with the answers in question order.
            s << "    {" << test << ", {" << a.join(", ") << "}},\n";
        }
    }
    out << files.size() << " chapters read, " << problems << " problems\n";
    return problems == 0 ? 0 : 1;
}
