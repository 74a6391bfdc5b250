// Writes the fuzzers' seed corpus: <folder>/pictures/*.bmp, <folder>/questions/*.sci,
// <folder>/solutions/*.cor, <folder>/texts/*.txt (texts as a screen reader is given them), the
// teachers' files orvane-import reads: <folder>/moodle/*.xml, <folder>/gift/*.gift and
// <folder>/csv/*.csv, and <folder>/exports/* (a question file, two NUL bytes, its solutions).
#include "seeds.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

// True only when the file opened and took every byte: a failed open short-circuits before the
// write, and a short write or an error result of -1 differs from the size. Empty bytes succeed and
// leave an empty file. WriteOnly truncates, so a seed left by an earlier run is replaced, not
// appended to. No folder is created here, so main has to make them first.
bool write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Takes its own copy of the name and replaces in place, one character for one, so "OS/2 64-byte
// header" becomes "OS-2-64-byte-header"; left alone, the slash would point into a folder "OS" that
// main never makes. Two names that differ only in signs or spaces would give the same file, the
// later overwriting the earlier.
QString fileName(QString name)
{
    for (QChar &c : name) {
        // The test is Unicode's, so accented letters stay as they are.
        if (!c.isLetterOrNumber())
            c = u'-';
    }
    return name;
}

} // namespace

// Returns 2 for a wrong call, 1 at the first folder or file that fails, and 0 once everything is
// written. A failure stops the run and leaves the files already written in place.
int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds <folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // mkpath also makes the missing parents, the output folder included, and succeeds on a folder
    // that already exists, so a run can be repeated. A new kind of seed needs its folder added
    // here.
    if (!out.mkpath(QStringLiteral("pictures")) || !out.mkpath(QStringLiteral("questions")) ||
        !out.mkpath(QStringLiteral("solutions")) || !out.mkpath(QStringLiteral("texts")) ||
        !out.mkpath(QStringLiteral("moodle")) || !out.mkpath(QStringLiteral("gift")) ||
        !out.mkpath(QStringLiteral("csv")) || !out.mkpath(QStringLiteral("exports")))
        return 1;
    // Refused pictures are written as well as good ones: only the name and the bytes are used, not
    // the expected image or fault.
    for (const seeds::Picture &p : seeds::pictures()) {
        if (!write(out.filePath(QStringLiteral("pictures/") + fileName(p.name) + QStringLiteral(".bmp")), p.bytes))
            return 1;
    }
    // These names go into the path unchanged, so they must stay valid file names.
    for (const auto &[name, bytes] : seeds::questionFiles()) {
        if (!write(out.filePath(QStringLiteral("questions/") + name + QStringLiteral(".sci")), bytes))
            return 1;
    }
    // Worked solutions as teachers write them, and each way the corrigé refuses one.
    const std::pair<const char *, QByteArray> solutions[] = {
        {"two-blocks", "[1]\r\nF = m.a\r\nF = 2,0 N\r\n[2]\r\nv = d / t = 3,0 m/s\r\n"},
        {"lf-out-of-order", "\n[10]\nfin\n\n[3]\ntrois\n"},
        {"number-past-ten", "[1]\r\na\r\n[11]\r\nb\r\n"},
        {"twice", "[2]\r\na\r\n[2]\r\nb\r\n"},
        {"text-first", "Corrig\xe9\r\n[1]\r\na\r\n"},
        {"not-text", QByteArray("[1]\r\n\0\x01\x02", 8)},
    };
    // The "not-text" bytes carry an explicit length, five for "[1]" and its line end plus three,
    // because a QByteArray made from a plain literal would stop at the NUL.
    for (const auto &[name, bytes] : solutions) {
        if (!write(out.filePath(QStringLiteral("solutions/") + QLatin1String(name) + QStringLiteral(".cor")), bytes))
            return 1;
    }
    // Texts with the notations the bank writes, as a screen reader is given them.
    const std::pair<const char *, QByteArray> texts[] = {
        {"powers-and-units", "G = 6,67.10^-11 N.m\xb2/kg\xb2 ; g = 9,81 m/s\xb2 ; v = 2,0.10^-3 mol.L^-1.s^-1\r\n"},
        {"formula", "F = G.M.m / (3,84.10^8)\xb2 x 2 ; T\xb2 / r\xb3 = 4.pi\xb2 / (G.M).\r\n"},
        {"derivatives-and-halves", "u = L di/dt ; d\xb2q/dt\xb2 ; \xbd.C.uC\xb2 ; t\xbd ; t1/2\r\n"},
        {"quotient-of-letters", "F T/L, (k/m) x, (en mol/L), (V/m), 10^-pH, 1 kWh, 12 \xb5" "F\r\n"},
    };
    // The bytes are Windows-1252, where \xb2 is the exponent two. The literal is split between
    // \xb5 and F because a hex escape would otherwise take the F as another digit.
    for (const auto &[name, bytes] : texts) {
        if (!write(out.filePath(QStringLiteral("texts/") + QLatin1String(name) + QStringLiteral(".txt")), bytes))
            return 1;
    }
    // A teacher's questions in each format orvane-import reads, and broken ones.
    const std::pair<const char *, QByteArray> teachers[] = {
        {"moodle/multichoice.xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n<question type=\"category\"><category><text>$course$/"
         "Physique</text></category></question>\n<question type=\"multichoice\"><name><text>Ohm</text></name>\n"
         "<questiontext format=\"html\"><text><![CDATA[<p>R = 10 k&Omega;, I = 2.10<sup>-3</sup> A</p><p><img "
         "src=\"@@PLUGINFILE@@/a%20b.gif\" alt=\"un point\"></p>]]></text><file name=\"a b.gif\" path=\"/\" "
         "encoding=\"base64\">R0lGODlhAQABAAAAACwAAAAAAQABAAAC</file></questiontext>\n<generalfeedback "
         "format=\"html\"><text>U = R.I</text></generalfeedback><single>true</single>\n<answer fraction=\"100\" "
         "format=\"html\"><text>20 V</text></answer><answer fraction=\"0\"><text>2 V</text></answer>\n"
         "</question>\n<question type=\"truefalse\"><name><text>VF</text></name></question>\n</quiz>\n"},
        {"moodle/not-well-formed.xml", "<quiz><question type=\"multichoice\"><name><text>a</name></question></quiz>"},
        {"moodle/bad-base64.xml", "<quiz><question type=\"multichoice\"><questiontext><text>&lt;img src=\"x.png\"&gt;"
                                  "</text><file name=\"x.png\" encoding=\"base64\">***</file></questiontext>"
                                  "</question></quiz>"},
        {"gift/multichoice.gift",
         "// un commentaire\n$CATEGORY: $course$/Physique\n\n::Ohm::[html]<p>R \\= 10 k&Omega; \\{ \\} \\~ \\# \\:</p>"
         "<img src=\"a.png\" alt=\"un point\">{\n=20 V#oui\n~2 V#non\n~%50%200 V\n####U = R.I\\nU = 20 V\n}\n\n"
         "::Mot::Le ciel est {=bleu ~vert ~rouge} le jour.\n\n::VF::La Terre est ronde.{T}\n\nQuelle ? {=a -> b =c -> "
         "d}\n"
         "\n[markdown]**Gras** ![un point](a.png) {~x =y}\n"},
        {"gift/unclosed-brace.gift", "::T:: Question {\n=a\n~b\n"},
        {"gift/stray-brace.gift", "Question } {=a ~b}\n"},
        {"csv/semicolon-cp1252.csv",
         "Question;A;B;C;D;R\xe9ponse;Image;Description;Corrig\xe9\r\n\"Deux lignes ; \"\"cit\xe9"
         "es\"\"\r\nsuite\";Un;"
         "Deux;;;B;a.png;Un point;\"U = R.I\r\nU = 20 V\"\r\n"},
        {"csv/comma-bom.csv", "\xef\xbb\xbfquestion,a,b,c,d,reponse\nQ1,x,y,z,w,4\nQ2,x,y,,,\"A,B\"\n"},
        {"csv/tab.tsv", "QUESTION\tA\tB\tR\xc3\x89PONSE\nQ\t1\t2\t1\n"},
        {"csv/bad-quote.csv", "question,A,B,reponse\n\"ouvert,x,y,A\n"},
        {"csv/quote-inside.csv", "question,A,B,reponse\nun \"mot\",x,y,A\n"},
    };
    // These names already hold folder and extension, as the extensions vary even within csv.
    for (const auto &[name, bytes] : teachers) {
        if (!write(out.filePath(QLatin1String(name)), bytes))
            return 1;
    }
    // Chapters to export: the full question file with and without solutions, and one whose texts
    // hold what HTML, XML and GIFT reserve and the bank's exponents.
    QByteArray reserved;
    for (int i = 0; i < 195; ++i)
        reserved += (i < 100 ? QByteArray("10^-3 mol.L^-1 e^(-t/tau) <b>&amp; ]]> \\ ~=#{}: \x01")
                             : QByteArray("%50% ]]> ~=#{}:\\ R&&D &x ") + QByteArray::number(i)) +
                    "\r\n";
    // Relies on the "full" file staying first in the list.
    const QByteArray full = seeds::questionFiles().first().second;
    const std::pair<const char *, QByteArray> exports[] = {
        {"full", full},
        {"full-with-solutions", full + QByteArray("\0\0", 2) + solutions[0].second},
        {"reserved", reserved + QByteArray("\0\0", 2) + "[1]\r\n]]> <p>&\r\n\r\n10^2\r\n"},
    };
    // The two NULs are also given with their length, or the separator would be empty. "full" has
    // none, being questions alone, and solutions[0] is "two-blocks", so reordering that array
    // changes this seed.
    for (const auto &[name, bytes] : exports) {
        if (!write(out.filePath(QStringLiteral("exports/") + QLatin1String(name)), bytes))
            return 1;
    }
    return 0;
}
