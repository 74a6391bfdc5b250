// Writes the fuzzers' seed corpus: <folder>/pictures/*.bmp and <folder>/questions/*.sci.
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

// Each character that is not a letter or number becomes a hyphen: "h40 1-bit top-down" gives
// "h40-1-bit-top-down". Names differing only in such characters would share one file, the later
// replacing the earlier.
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
    // Folders that already exist are no failure: a second run overwrites seeds of the same name
    // and leaves other files there.
    if (!out.mkpath(QStringLiteral("pictures")) || !out.mkpath(QStringLiteral("questions")))
        return 1;
    for (const seeds::Picture &p : seeds::pictures()) {
        if (!write(out.filePath(QStringLiteral("pictures/") + fileName(p.name) + QStringLiteral(".bmp")), p.bytes))
            return 1;
    }
    for (const auto &[name, bytes] : seeds::questionFiles()) {
        // These names skip fileName(), so they must already be fit for a path.
        if (!write(out.filePath(QStringLiteral("questions/") + name + QStringLiteral(".sci")), bytes))
            return 1;
    }
    return 0;
}
