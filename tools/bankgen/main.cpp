// Question bank generator: turns the bank's JSON chapters and closing text into the shipped
// text files (Windows-1252, CR LF): question files, worked solutions and figure descriptions, and
// the answer key rows of the chapters the program does not fix, checking them with the content
// checker's rules; with --stats, prints the bank's answer cues, chapter by chapter.
// Usage: bankgen <repository root> | bankgen --stats <repository root>
#include "check/contentcheck.h"
#include "check/cues.h"
#include "check/valuerank.h"
#include "content/answerkey.h"
#include "content/catalogue.h"
#include "content/questionfile.h"
#include "content/solutionfile.h"
#include "content/textfile.h"
#include "kit/fit.h"
#include "kit/setup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <functional>
#include <map>

namespace {

using Problem = std::function<void(const QString &)>;

// A worked solution takes two to eight lines, each as wide as a line of the question box.
constexpr int solutionMinLines = 2;
constexpr int solutionMaxLines = 8;

// One chapter of the bank, as its JSON file gives it.
struct Chapter {
    int test = 0;
    QString title;
    // The lists questions, answers, steps and figures grow together, one entry for each question
    // read, so the same index q serves all four, and solutions as well.
    QList<questionfile::Question> questions;
    QList<int> answers;
    QList<int> steps;
    QStringList figures;
    std::array<QStringList, solutionfile::questions> solutions;
};

// Returns false, so that readBank drops the chapter, when the file cannot be opened, is not JSON
// or has a wrong test code. A wrong number of questions is reported too but returns true, so the
// questions that are there still go through the later checks.
bool readChapter(const QDir &root, const QString &name, Chapter &c, const Problem &problem)
{
    QFile f(root.filePath("bank/" + name));
    if (!f.open(QIODevice::ReadOnly)) {
        problem("cannot read " + f.fileName() + ": " + f.errorString());
        return false;
    }
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &error);
    if (doc.isNull()) {
        problem("JSON: " + error.errorString() + " at offset " + QString::number(error.offset));
        return false;
    }
    const QJsonObject chapter = doc.object();
    c.test = chapter.value("test").toInt();
    // toInt gives 0 for a missing or non-numeric "test", which the lower bound refuses, as it does
    // a file whose top level is an array. The name must match as well: 1500 is accepted from
    // 1500.json only, and 1550 from no file.
    if (c.test < 1000 || c.test > 4900 || c.test % 100 != 0 || name != QString::number(c.test) + ".json") {
        problem("\"test\" must be the test code the file is named after");
        return false;
    }
    c.title = chapter.value("title").toString();
    const QJsonArray questions = chapter.value("questions").toArray();
    // The bound keeps q inside the fixed solutions array, which has no room for extra questions;
    // those are left out here and show up in the count reported after the loop.
    for (int q = 0; q < questions.size() && q < questionfile::questions; ++q) {
        const QJsonObject question = questions[q].toObject();
        questionfile::Question out;
        for (const QJsonValue &line : question.value("text").toArray())
            out.text << line.toString();
        for (const QJsonValue &choice : question.value("choices").toArray())
            out.choices << choice.toString();
        c.questions << out;
        // A missing answer reads as 0: bankKey then gives no right choice for the question and
        // writeChapter reports it.
        c.answers << question.value("answer").toInt();
        c.steps << question.value("steps").toInt(1);
        c.figures << question.value("figure").toString();
        for (const QJsonValue &line : question.value("solution").toArray())
            c.solutions[std::size_t(q)] << line.toString();
    }
    if (questions.size() != questionfile::questions)
        problem(QString("has %1 questions, not 10").arg(questions.size()));
    return true;
}

// The key of a chapter as its bank file sets it.
AnswerKey bankKey(const Chapter &c)
{
    return [c](qint16 code) -> std::optional<int> {
        // Each question's code is 10 above the one before: in chapter 1500, code 1530 gives q = 3.
        // Division rounds towards zero, so 1495 would give 0, and only the code % 10 test refuses
        // it; 1490 gives -1 and fails on q >= 0.
        const int q = (code - c.test) / 10;
        if (code % 10 == 0 && q >= 0 && q < c.answers.size() && c.answers[q] >= 1 && c.answers[q] <= 4)
            return c.answers[q];
        return std::nullopt;
    };
}

QList<Chapter> readBank(const QDir &root, const std::function<void(const QString &, const QString &)> &problem)
{
    QList<Chapter> bank;
    // Accepted names are all four-digit codes, so sorting by name also puts the chapters in order
    // of code.
    for (const QString &name : QDir(root.filePath("bank")).entryList({"*.json"}, QDir::Files, QDir::Name)) {
        Chapter c;
        if (readChapter(root, name, c, [&](const QString &what) { problem(name, what); }))
            bank << c;
    }
    return bank;
}

// How the right answers sit, chapter by chapter and over the bank, with the bank's own key.
int printStats(const QDir &root, QTextStream &out)
{
    int failures = 0;
    // Only problems in reading count as failures here: the figures are still printed for the
    // chapters that could be read, and the exit status becomes 1.
    const QList<Chapter> bank = readBank(root, [&](const QString &where, const QString &what) {
        out << where << ": " << what << "\n";
        ++failures;
    });
    CueCount cues;
    RankCount ranks;
    int multiStep = 0;
    QStringList leaning; // chapters whose right values are mostly second or third by size
    for (const Chapter &c : bank) {
        const QStringList lines = questionfile::layOut(c.questions);
        const AnswerKey key = bankKey(c);
        CueCount chapterCues;
        for (const ShownQuestion &q : shownQuestions(lines, qint16(c.test), key))
            chapterCues.add(q);
        RankCount chapterRanks;
        countRanks(chapterRanks, lines, qint16(c.test), key);
        const int chapterSteps = int(std::count_if(c.steps.cbegin(), c.steps.cend(), [](int s) { return s >= 2; }));
        out << c.test << " " << c.title << ": " << chapterSteps << " questions of two steps or more\n"
            << describeRanks(chapterRanks) << "\n"
            << describeCues(chapterCues) << "\n\n";
        if (chapterRanks.leansToTheMiddle())
            leaning << QString("%1 (%2 of %3)").arg(c.test).arg(chapterRanks.middle()).arg(chapterRanks.questions());
        cues.add(chapterCues);
        ranks.add(chapterRanks);
        multiStep += chapterSteps;
    }
    out << "The whole bank (" << bank.size() << " chapters): " << multiStep << " questions of two steps or more\n"
        << describeRanks(ranks) << "\n"
        << describeCues(cues) << "\n"
        << "  chapters of four or more values questions with over 70 % second or third: "
        << (leaning.isEmpty() ? QString("none") : leaning.join(", ")) << "\n";
    return failures == 0 ? 0 : 1;
}

// Writes a generated file, saying so when it cannot.
void writeFile(const QString &path, const QByteArray &bytes, const Problem &problem)
{
    QFile f(path);
    // Opening truncates a file already there. write returns -1 on failure, so the comparison with
    // the size catches an error as well as a short write.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        problem("cannot write " + path);
}

// The description of a question's own picture, for a pupil who cannot see it, written beside the
// picture (images/<code>.txt); every picture of the bank has one, and only a picture.
void writeFigure(const QDir &root, qint16 code, const QString &figure, const Problem &problem)
{
    const QString images = root.filePath("share/orvane/images/");
    // Looks for the picture in the output tree: the pictures must be in place before this runs,
    // since they decide whether a description is required or refused.
    const bool picture = QFileInfo::exists(images + QString::number(code) + ".bmp");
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
    // simplified turns line breaks and runs of spaces into single spaces, so the description is
    // always one line ended by CR LF.
    const QByteArray bytes = encodeWindows1252(figure.simplified() + "\r\n", &encodable);
    if (!encodable)
        problem("its \"figure\" has characters that Windows-1252 cannot write");
    else if (bytes.size() > maxTextBytes)
        problem("its \"figure\" is longer than the program reads");
    writeFile(images + QString::number(code) + ".txt", bytes, problem);
}

// A question's worked solution: two to eight lines, each within the width of a question line.
void checkSolution(const QStringList &solution, const Problem &problem)
{
    // Runs only for a question that has a solution; writeChapter counts the empty ones itself. A
    // wrong number of lines does not stop the width checks below.
    if (solution.size() < solutionMinLines || solution.size() > solutionMaxLines) {
        problem(QString("has %1 lines of \"solution\", not %2 to %3")
                    .arg(solution.size())
                    .arg(solutionMinLines)
                    .arg(solutionMaxLines));
    }
    for (const QString &line : solution) {
        if (fit::questionLineWidth(line) > fit::questionTextWidth)
            problem(QString("its \"solution\" line \"%1\" is %2 pixels wide, over the %3 of a line")
                        .arg(line)
                        .arg(fit::questionLineWidth(line))
                        .arg(fit::questionTextWidth));
        // The solutions of a chapter share one .cor file, where a line that blockNumber recognises
        // starts a question's block; such a line inside a solution would be taken for the start of
        // another block.
        if (solutionfile::blockNumber(line))
            problem(QString("its \"solution\" line \"%1\" reads as the start of a question's block").arg(line));
    }
}

// Writes a chapter's question file, worked solutions and figure descriptions; its key, when
// the program does not fix it, goes into keys.
void writeChapter(const QDir &root, const Chapter &c, std::map<int, QList<int>> &keys,
                  const std::function<void(const QString &, const QString &)> &problem)
{
    const QString name = QString::number(c.test) + ".json";
    // The thousands give the subject and the hundreds the place in its titles: 2300 looks up index
    // 3 of subject 2000. value gives an empty string past the end of the list, so a titled chapter
    // that the catalogue lacks shows up as a mismatch.
    const QString catalogued = chapterTitles(qint16(c.test - c.test % 1000)).value((c.test % 1000) / 100);
    if (c.title != catalogued)
        problem(name, QString("\"title\" is \"%1\", but the program's catalogue names the chapter \"%2\"")
                          .arg(c.title, catalogued));
    int withoutSolution = 0;
    for (int q = 0; q < c.questions.size(); ++q) {
        const QString where = QString("%1 question %2 (code %3)").arg(name).arg(q).arg(questionCode(c.test, q));
        const auto here = [&](const QString &what) { problem(where, what); };
        const questionfile::Question &question = c.questions[q];
        if (question.text.isEmpty() || question.text.size() > questionfile::textLines)
            here(QString("has %1 text lines, not 1 to 10").arg(question.text.size()));
        if (question.choices.size() != questionfile::choices)
            here(QString("has %1 choices, not 4").arg(question.choices.size()));
        const int answer = c.answers[q];
        if (answer < 1 || answer > questionfile::choices)
            here(QString("answer %1 is not 1 to 4").arg(answer));
        // For a test whose key is fixed in the program, the bank may only repeat it. An empty
        // optional differs from any number, so a question the program has no answer for is
        // reported too, with 0 as its key.
        if (isFixedTest(qint16(c.test)) && rightChoice(questionCode(c.test, q)) != answer)
            here(QString("answer %1, but the program's key says %2")
                     .arg(answer)
                     .arg(rightChoice(questionCode(c.test, q)).value_or(0)));
        if (c.solutions[std::size_t(q)].isEmpty())
            ++withoutSolution;
        else
            checkSolution(c.solutions[std::size_t(q)], here);
        // Called even when the figure is empty, because a picture without a description must be
        // found too.
        writeFigure(root, questionCode(c.test, q), c.figures[q], here);
    }
    if (withoutSolution > 0)
        problem(name, QString("%1 questions have no \"solution\"").arg(withoutSolution));

    const QString data = root.filePath("share/orvane/data/");
    bool encodable = true;
    const QByteArray bytes = encodeWindows1252(questionfile::layOut(c.questions).join("\r\n") + "\r\n", &encodable);
    if (!encodable)
        problem(name, "has characters that Windows-1252 cannot write");
    // The file as the program will show it, with the bank's own answers as its key.
    for (const Finding &f : checkQuestionFile("share/orvane/data/" + QString::number(c.test) + ".sci", bytes,
                                              qint16(c.test), bankKey(c)))
        problem(name, describe(f));
    // Written whatever the checks found, so a run with problems still leaves new files behind; the
    // messages and the exit status tell such a run apart.
    writeFile(data + QString::number(c.test) + ".sci", bytes, [&](const QString &what) { problem(name, what); });

    // A chapter with no solution at all, or with no questions, gets no .cor file.
    if (withoutSolution < c.questions.size()) {
        bool solutionsEncodable = true;
        const QByteArray cor =
            encodeWindows1252(solutionfile::layOut(c.solutions).join("\r\n") + "\r\n", &solutionsEncodable);
        if (!solutionsEncodable)
            problem(name, "its solutions have characters that Windows-1252 cannot write");
        for (const Finding &f : checkSolutionFile("share/orvane/data/" + QString::number(c.test) + ".cor", cor))
            problem(name, describe(f));
        writeFile(data + QString::number(c.test) + ".cor", cor, [&](const QString &what) { problem(name, what); });
    }
    // A partial list of answers is kept out, so that a row of bankkeys.inc has one answer for each
    // question.
    if (!isFixedTest(qint16(c.test)) && c.answers.size() == questionfile::questions)
        keys[c.test] = c.answers;
}

} // namespace

int main(int argc, char **argv)
{
    // The platform is chosen when QApplication is constructed, so this has to come first; the
    // application itself is needed because fit measures text with fonts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpProgram();
    QTextStream out(stdout);
    // The count is tested before argv[1] is read. The comparison goes through QByteArray to
    // compare the characters, where two char pointers would compare addresses.
    if (argc < 2 || (argc < 3 && QByteArray(argv[1]) == "--stats")) {
        out << "usage: bankgen <repository root> | bankgen --stats <repository root>\n";
        return 2;
    }
    if (QByteArray(argv[1]) == "--stats")
        return printStats(QDir(QString::fromLocal8Bit(argv[2])), out);
    const QDir root(QString::fromLocal8Bit(argv[1]));
    int problems = 0;
    const auto problem = [&](const QString &where, const QString &what) {
        out << where << ": " << what << "\n";
        ++problems;
    };
    std::map<int, QList<int>> keys;
    const QList<Chapter> bank = readBank(root, problem);
    for (const Chapter &c : bank)
        writeChapter(root, c, keys, problem);

    // The closing text shown at the end of every test.
    QFile closing(root.filePath("bank/ftst.txt"));
    if (!closing.open(QIODevice::ReadOnly)) {
        problem("ftst.txt", "cannot read " + closing.fileName());
    } else {
        // The text is split at each LF and joined again with CR LF. A final LF gives an empty last
        // piece, so a text of two lines that ends with a line break still ends with one after the
        // join.
        const QStringList lines = QString::fromUtf8(closing.readAll()).split(u'\n');
        bool encodable = true;
        const QByteArray bytes = encodeWindows1252(lines.join("\r\n"), &encodable);
        if (!encodable)
            problem("ftst.txt", "has characters that Windows-1252 cannot write");
        for (const Finding &f : checkClosingText("share/orvane/data/ftst.sci", bytes))
            problem("ftst.txt", describe(f));
        writeFile(root.filePath("share/orvane/data/ftst.sci"), bytes,
                  [&](const QString &what) { problem("ftst.txt", what); });
    }

    QString inc = "// Written by bankgen from bank/*.json: the right choices of the bank's other chapters.\n";
    // std::map goes through the tests in rising order, so the same bank gives the same file. A row
    // for a chapter 3200 starts like {3200, {2, 4, 1.
    for (const auto &[test, answers] : keys) {
        QStringList a;
        for (int v : answers)
            a << QString::number(v);
        inc += QString("    {%1, {%2}},\n").arg(test).arg(a.join(", "));
    }
    writeFile(root.filePath("src/content/bankkeys.inc"), inc.toUtf8(),
              [&](const QString &what) { problem("bankkeys.inc", what); });
    out << bank.size() << " chapters read, " << problems << " problems\n";
    return problems == 0 ? 0 : 1;
}
