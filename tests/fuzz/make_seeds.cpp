// Writes the fuzzers' seed corpus: <folder>/pictures/*.bmp, <folder>/questions/*.sci,
// <folder>/solutions/*.cor and <folder>/texts/*.txt.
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
        !out.mkpath(QStringLiteral("solutions")) || !out.mkpath(QStringLiteral("texts")))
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
    // Texts with the notations the bank writes, as a screen reader is given them.
    const std::pair<const char *, QByteArray> texts[] = {
        {"powers-and-units", "G = 6,67.10^-11 N.m\xb2/kg\xb2 ; g = 9,81 m/s\xb2 ; v = 2,0.10^-3 mol.L^-1.s^-1\r\n"},
        {"formula", "F = G.M.m / (3,84.10^8)\xb2 x 2 ; T\xb2 / r\xb3 = 4.pi\xb2 / (G.M).\r\n"},
        {"derivatives-and-halves", "u = L di/dt ; d\xb2q/dt\xb2 ; \xbd.C.uC\xb2 ; t\xbd ; t1/2\r\n"},
        {"quotient-of-letters", "F T/L, (k/m) x, (en mol/L), (V/m), 10^-pH, 1 kWh, 12 \xb5" "F\r\n"},
    };
    for (const auto &[name, bytes] : texts) {
        if (!write(out.filePath(QStringLiteral("texts/") + QLatin1String(name) + QStringLiteral(".txt")), bytes))
            return 1;
    }
    return 0;
}
