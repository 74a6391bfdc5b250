// Question bank generator: turns the bank's JSON chapters and closing text into the shipped
// text files (Windows-1252, CR LF) and the answer key rows of the chapters the program does not fix,
// checking that every line and choice fits what the quiz window shows.
// Usage: bankgen <repository root>
#include "content/answerkey.h"
#include "content/textfile.h"
#include "windows/fit.h"
#include "windows/fonts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <map>

namespace {

// Chapters whose right answers the program fixes; their bank must agree with them.
constexpr int fixedTests[] = {1000, 1100, 2000, 2100, 3000, 4000, 4700};

bool isFixed(int test)
{
    return std::find(std::begin(fixedTests), std::end(fixedTests), test) != std::end(fixedTests);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    useProgramStyle();
    QTextStream out(stdout);
    if (argc < 2) {
        out << "usage: bankgen <repository root>\n";
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    const QStringList files = QDir(root.filePath("bank")).entryList({"*.json"}, QDir::Files, QDir::Name);
    int problems = 0;
    auto problem = [&](const QString &where, const QString &what) {
        out << where << ": " << what << "\n";
        ++problems;
    };
    std::map<int, QList<int>> keys;

    for (const QString &name : files) {
        QFile f(root.filePath("bank/" + name));
        f.open(QIODevice::ReadOnly);
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &error);
        if (doc.isNull()) {
            problem(name, "JSON: " + error.errorString() + " at offset " + QString::number(error.offset));
            continue;
        }
        const QJsonObject chapter = doc.object();
        const int test = chapter.value("test").toInt();
        if (test < 1000 || test > 4900 || test % 100 != 0 || name != QString::number(test) + ".json") {
            problem(name, "\"test\" must be the test code the file is named after");
            continue;
        }
        const QJsonArray questions = chapter.value("questions").toArray();
        if (questions.size() != 10)
            problem(name, QString("has %1 questions, not 10").arg(questions.size()));

        QStringList lines(200);
        QList<int> answers;
        for (int q = 0; q < questions.size() && q < 10; ++q) {
            const QJsonObject question = questions[q].toObject();
            const QString where = QString("%1 question %2 (code %3)").arg(name).arg(q).arg(test + 10 * q);
            const QJsonArray text = question.value("text").toArray();
            if (text.isEmpty() || text.size() > 10)
                problem(where, QString("has %1 text lines, not 1 to 10").arg(text.size()));
            for (int i = 0; i < text.size() && i < 10; ++i) {
                const QString line = text[i].toString();
                const int w = fit::questionLineWidth(line);
                if (w > fit::questionTextWidth)
                    problem(where, QString("text line %1 is %2 px wide, room is %3: \"%4\"")
                                       .arg(i)
                                       .arg(w)
                                       .arg(fit::questionTextWidth)
                                       .arg(line));
                lines[10 * q + i] = line;
            }
            const QJsonArray choices = question.value("choices").toArray();
            if (choices.size() != 4)
                problem(where, QString("has %1 choices, not 4").arg(choices.size()));
            QStringList c;
            for (int k = 0; k < 4; ++k)
                c << (k < choices.size() ? choices[k].toString() : QString("jml"));
            for (int k = 1; k <= 4; ++k) {
                const QString &choice = c[k - 1];
                if (choice == "jml")
                    continue;
                const bool coverHidden = k <= 2 && c[k + 1] == "jml";
                const int w = fit::choiceWidth(choice);
                if (w > fit::choiceRoom(k, coverHidden))
                    problem(where, QString("choice %1 is %2 px wide, room is %3: \"%4\"")
                                       .arg(k)
                                       .arg(w)
                                       .arg(fit::choiceRoom(k, coverHidden))
                                       .arg(choice));
                lines[100 + 10 * q + k] = choice;
            }
            for (int k = 1; k <= 4; ++k)
                lines[100 + 10 * q + k] = c[k - 1];
            const int answer = question.value("answer").toInt();
            if (answer < 1 || answer > 4 || c[answer - 1] == "jml")
                problem(where, QString("answer %1 is not a choice the question has").arg(answer));
            if (isFixed(test) && rightChoice(qint16(test + 10 * q)) != answer)
                problem(where, QString("answer %1, but the program's key says %2")
                                   .arg(answer)
                                   .arg(rightChoice(qint16(test + 10 * q)).value_or(0)));
            answers << answer;
        }
        bool encodable = true;
        const QByteArray bytes = encodeWindows1252(lines.join("\r\n") + "\r\n", &encodable);
        if (!encodable)
            problem(name, "has characters that Windows-1252 cannot write");
        if (bytes.size() > maxTextBytes)
            problem(name, QString("makes %1 bytes, more than %2").arg(bytes.size()).arg(maxTextBytes));
        QFile sci(root.filePath("share/orvane/data/" + QString::number(test) + ".sci"));
        if (!sci.open(QIODevice::WriteOnly) || sci.write(bytes) != bytes.size())
            problem(name, "cannot write " + sci.fileName());
        if (!isFixed(test) && answers.size() == 10)
            keys[test] = answers;
    }

    // The closing text shown at the end of every test.
    QFile closing(root.filePath("bank/ftst.txt"));
    if (!closing.open(QIODevice::ReadOnly)) {
        problem("ftst.txt", "cannot read " + closing.fileName());
    } else {
        const QStringList lines = QString::fromUtf8(closing.readAll()).split(u'\n');
        for (const QString &line : lines) {
            if (fit::questionLineWidth(line) > fit::questionTextWidth)
                problem("ftst.txt", QString("line is %1 px wide, room is %2: \"%3\"")
                                        .arg(fit::questionLineWidth(line))
                                        .arg(fit::questionTextWidth)
                                        .arg(line));
        }
        bool encodable = true;
        const QByteArray bytes = encodeWindows1252(lines.join("\r\n"), &encodable);
        if (!encodable)
            problem("ftst.txt", "has characters that Windows-1252 cannot write");
        QFile sci(root.filePath("share/orvane/data/ftst.sci"));
        if (!sci.open(QIODevice::WriteOnly) || sci.write(bytes) != bytes.size())
            problem("ftst.txt", "cannot write " + sci.fileName());
    }

    QFile inc(root.filePath("src/content/bankkeys.inc"));
    if (!inc.open(QIODevice::WriteOnly | QIODevice::Text)) {
        problem("bankkeys.inc", "cannot write " + inc.fileName());
    } else {
        QTextStream s(&inc);
        s << "// Written by bankgen from bank/*.json: the right choices of the bank's other chapters.\n";
        for (const auto &[test, answers] : keys) {
            QStringList a;
            for (int v : answers)
                a << QString::number(v);
            s << "    {" << test << ", {" << a.join(", ") << "}},\n";
        }
    }
    out << files.size() << " chapters read, " << problems << " problems\n";
    return problems == 0 ? 0 : 1;
}
