// Why the bitmap reader refuses a picture, as the content checker tells a teacher.
#include "check/picturerefusal.h"

#include "kit/fit.h"

#include <QLocale>

#include <algorithm>
#include <iterator>

namespace {

// What a teacher can do about it.
enum class Advice {
    Save,   // a kind of picture the program does not read: save it as a bitmap it reads
    Reduce, // too large: make it smaller, then save it so
    None,   // a broken file
};

// How the refusal's value is written.
enum class Value { Number, Compression, Mask };

// The reader's own limit a reason names.
enum class Limit { None, Pixels, PixelOffset };

// One fault: its reason, in which %1 is the refusal's value, %2 its other number and %3 the
// reader's limit.
struct Reason {
    BitmapFault fault;
    Advice advice;
    // A plain char pointer keeps the table constexpr; refusalReason turns it into a QString.
    const char *text; // UTF-8
    // These defaults let most rows stop after the text. A row whose text uses %3 must name its
    // limit, or the marker is replaced by nothing.
    Value value = Value::Number;
    Limit limit = Limit::None;
};

// refusalReason takes the first row with the refusal's fault, so each fault needs one row and the
// order is free. What %1 and %2 stand for depends on the fault: width and height for TooLarge, the
// end of the data and the file's size for Truncated. The markers may come in either order in a
// text, as they do in that row.
constexpr Reason reasons[] = {
    {BitmapFault::PngFile, Advice::Save, "c'est une image PNG, pas un fichier BMP"},
    {BitmapFault::JpegFile, Advice::Save, "c'est une image JPEG, pas un fichier BMP"},
    {BitmapFault::GifFile, Advice::Save, "c'est une image GIF, pas un fichier BMP"},
    {BitmapFault::NotBitmap, Advice::Save, "ce n'est pas un fichier BMP, il ne commence pas par « BM »"},
    {BitmapFault::Os2Header, Advice::Save, "BMP d'OS/2 à en-tête de %1 octets, que le programme ne lit pas"},
    {BitmapFault::Depth, Advice::Save,
     "BMP de %1 bits par pixel, le programme ne lit que ceux de 1, 4, 8, 16, 24 et 32 bits"},
    {BitmapFault::JpegInside, Advice::Save, "BMP qui contient une image JPEG, que le programme ne lit pas"},
    {BitmapFault::PngInside, Advice::Save, "BMP qui contient une image PNG, que le programme ne lit pas"},
    {BitmapFault::Compression, Advice::Save, "BMP compressé en mode %1, que le programme ne lit pas",
     Value::Compression},
    {BitmapFault::SplitMask, Advice::Save, "masque de couleur 0x%1 aux bits dispersés, que le programme ne lit pas",
     Value::Mask},
    {BitmapFault::TooLarge, Advice::Reduce, "image de %1 × %2 pixels, le programme en lit au plus %3", Value::Number,
     Limit::Pixels},
    {BitmapFault::HeaderSize, Advice::None, "fichier abîmé, son en-tête de %1 octets n'est celui d'aucun BMP"},
    {BitmapFault::Truncated, Advice::None,
     "fichier tronqué ou abîmé, il a %2 octets et ses en-têtes placent des données jusqu'à l'octet %1"},
    {BitmapFault::Planes, Advice::None, "fichier abîmé, son en-tête annonce %1 plans de couleur, un BMP en a 1"},
    {BitmapFault::NoPixels, Advice::None, "fichier abîmé, son en-tête annonce une image de %1 × %2 pixels"},
    {BitmapFault::CompressionDepth, Advice::None, "fichier abîmé, la compression %1 ne va pas avec %2 bits par pixel",
     Value::Compression},
    {BitmapFault::TopDownRuns, Advice::None,
     "fichier abîmé, compressé en RLE il range ses lignes de haut en bas, ce que le format ne permet pas"},
    {BitmapFault::TableTooLong, Advice::None,
     "fichier abîmé, son en-tête annonce %1 couleurs, %2 au plus à cette profondeur"},
    {BitmapFault::PixelsInHeaders, Advice::None,
     "fichier abîmé, ses pixels commenceraient à l'octet %1, dans les en-têtes ou la table des couleurs, qui vont "
     "jusqu'à l'octet %2"},
    {BitmapFault::PixelsTooFar, Advice::None,
     "fichier abîmé, ses pixels commenceraient à l'octet %1, au-delà des %3 premiers octets où le programme les "
     "cherche",
     Value::Number, Limit::PixelOffset},
    {BitmapFault::IndexPastTable, Advice::None,
     "fichier abîmé, un pixel affiché prend la couleur n° %1 et la table des couleurs n'en a que %2"},
};

// The codes are those of the compression field of a BMP header. A code without a name here is
// shown by its number, so 9 gives "n° 9".
QString compressionName(qint64 code)
{
    switch (code) {
    case 1:
        return QStringLiteral("RLE8");
    case 2:
        return QStringLiteral("RLE4");
    case 3:
        return QStringLiteral("par masques");
    case 6:
        return QStringLiteral("par masques avec alpha");
    default:
        return QStringLiteral("n° %1").arg(code);
    }
}

QString written(qint64 value, Value as)
{
    switch (as) {
    case Value::Compression:
        return compressionName(value);
    case Value::Mask:
        // Eight hexadecimal digits padded with zeros, the full width of a 32-bit mask: 0xF81F is
        // written "0000f81f". The "0x" is already in the row's text.
        return QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0'));
    case Value::Number:
        break;
    }
    return QString::number(value);
}

QString written(Limit limit)
{
    switch (limit) {
    case Limit::Pixels:
        // The reader's limit is in bytes and the message speaks of pixels, so it is divided by
        // four bytes a pixel. The French locale groups the digits, which makes a large count
        // readable.
        return QLocale(QLocale::French).toString(maxBitmapPixelBytes / 4);
    case Limit::PixelOffset:
        // Without grouping, like the offset in %1 that stands in the same sentence.
        return QString::number(maxBitmapPixelOffset);
    case Limit::None:
        break;
    }
    return {};
}

// Advice::None gives an empty string, which tells the caller that saving the picture again is not
// suggested.
QString advice(Advice advice)
{
    switch (advice) {
    case Advice::Save:
        return QStringLiteral("ouvrez-la dans un logiciel de dessin et enregistrez-la en BMP 24 bits");
    case Advice::Reduce:
        // The size comes from the constants of the picture box, so the advice follows if the box
        // changes.
        return QStringLiteral("réduisez-la (le cadre en montre %1 × %2) et enregistrez-la en BMP 24 bits")
            .arg(fit::pictureBoxWidth)
            .arg(fit::pictureBoxHeight);
    case Advice::None:
        break;
    }
    return {};
}

} // namespace

// The row found decides everything: the sentence, how its value is written, which limit it quotes
// and the advice returned beside it. A text without one of the markers is left as it is by that
// replacement, so rows need not use all three.
std::pair<QString, QString> refusalReason(const BitmapRefusal &refusal)
{
    const auto *row = std::find_if(std::begin(reasons), std::end(reasons),
                                   [&](const Reason &r) { return r.fault == refusal.fault(); });
    // A fault without a row gives two empty strings, so a fault added to BitmapFault needs a row
    // in the table to be explained.
    if (row == std::end(reasons))
        return {};
    // One placeholder after another: no number written holds one.
    const QString text = QString::fromUtf8(row->text)
                             .replace(QLatin1String("%1"), written(refusal.value(), row->value))
                             .replace(QLatin1String("%2"), QString::number(refusal.other()))
                             .replace(QLatin1String("%3"), written(row->limit));
    return {text, advice(row->advice)};
}
