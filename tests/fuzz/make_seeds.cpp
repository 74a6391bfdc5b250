// Writes the fuzzers' seed corpus: <folder>/pictures/*.bmp, <folder>/questions/*.sci,
// <folder>/solutions/*.cor and <folder>/exports/* (a question file, two NUL bytes, its solutions).
#include "seeds.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

bool write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QString fileName(QString name)
{
    for (QChar &c : name) {
        if (!c.isLetterOrNumber())
            c = u'-';
    }
    return name;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds <folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("pictures")) || !out.mkpath(QStringLiteral("questions")) ||
        !out.mkpath(QStringLiteral("solutions")) || !out.mkpath(QStringLiteral("exports")))
        return 1;
    for (const seeds::Picture &p : seeds::pictures()) {
        if (!write(out.filePath(QStringLiteral("pictures/") + fileName(p.name) + QStringLiteral(".bmp")), p.bytes))
            return 1;
    }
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
    for (const auto &[name, bytes] : solutions) {
        if (!write(out.filePath(QStringLiteral("solutions/") + QLatin1String(name) + QStringLiteral(".cor")), bytes))
            return 1;
    }
    // Chapters to export: the full question file with and without solutions, and one whose texts
    // hold what HTML, XML and GIFT reserve and the bank's exponents.
    QByteArray reserved;
    for (int i = 0; i < 195; ++i)
        reserved += (i < 100 ? QByteArray("10^-3 mol.L^-1 e^(-t/tau) <b>&amp; ]]> \\ ~=#{}: \x01")
                             : QByteArray("%50% ]]> ~=#{}:\\ R&&D &x ") + QByteArray::number(i)) +
                    "\r\n";
    const QByteArray full = seeds::questionFiles().first().second;
    const std::pair<const char *, QByteArray> exports[] = {
        {"full", full},
        {"full-with-solutions", full + QByteArray("\0\0", 2) + solutions[0].second},
        {"reserved", reserved + QByteArray("\0\0", 2) + "[1]\r\n]]> <p>&\r\n\r\n10^2\r\n"},
    };
    for (const auto &[name, bytes] : exports) {
        if (!write(out.filePath(QStringLiteral("exports/") + QLatin1String(name)), bytes))
            return 1;
    }
    return 0;
}
