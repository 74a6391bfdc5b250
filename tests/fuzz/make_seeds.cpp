// Writes the fuzzers' seed corpus: <folder>/pictures/*.bmp, <folder>/questions/*.sci and
// <folder>/solutions/*.cor.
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
        !out.mkpath(QStringLiteral("solutions")))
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
    return 0;
}
