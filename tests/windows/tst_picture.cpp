// Tests of picture loading: bitmaps of each depth and row order, and every kind of bad file.
#include "content/loadfailure.h"
#include "contentfixture.h"
#include "windows/picture.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QTest>
#include <QtEndian>

namespace {

// Overwrites four bytes in place, least significant first whatever the host's byte order. The
// array is not grown, so at + 4 must not pass its size.
void put32(QByteArray &b, int at, quint32 v)
{
    qToLittleEndian<quint32>(v, b.data() + at);
}
void put16(QByteArray &b, int at, quint16 v)
{
    qToLittleEndian<quint16>(v, b.data() + at);
}

// The multipliers are odd, so for i from 0 to 255 each channel takes 256 different values and no
// two palette indexes share a colour: a wrong index shows up as a wrong pixel. Index 1 gives (37,
// 91, 53).
QRgb paletteColour(int i)
{
    return qRgb((i * 37) % 256, (i * 91) % 256, (i * 13 + 40) % 256);
}

// The colour the bitmap written by makeBitmap has at (x, y), y counted from the top.
QRgb expected(int bits, int x, int y)
{
    if (bits == 24)
        return qRgb(x * 20, y * 30, 77);
    return paletteColour((x + 2 * y) % (1 << bits));
}

// A w x h bitmap with a BITMAPINFOHEADER, bottom-up or top-down.
QByteArray makeBitmap(int bits, int w, int h, bool topDown)
{
    const int paletteColours = bits <= 8 ? (1 << bits) : 0;
    // A row is padded to a multiple of four bytes. Seven pixels of 24 bits need 21 bytes and
    // occupy (168 + 31) / 32 * 4 = 24.
    const int rowBytes = ((w * bits + 31) / 32) * 4;
    const int offset = 14 + 40 + 4 * paletteColours;
    // The zero fill also supplies what is not written below: no compression, the row padding and
    // the fourth byte of a palette entry. The OR that packs the pixels relies on it.
    QByteArray b(offset + rowBytes * h, '\0');
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 2, quint32(b.size()));
    put32(b, 10, quint32(offset));
    put32(b, 14, 40);
    put32(b, 18, quint32(w));
    put32(b, 22, quint32(topDown ? -h : h));
    put16(b, 26, 1);
    put16(b, 28, quint16(bits));
    put32(b, 34, quint32(rowBytes * h));
    for (int i = 0; i < paletteColours; ++i) {
        const QRgb c = paletteColour(i);
        b[54 + 4 * i] = char(qBlue(c));
        b[55 + 4 * i] = char(qGreen(c));
        b[56 + 4 * i] = char(qRed(c));
    }
    for (int y = 0; y < h; ++y) {
        // Bottom-up files store the last row first: with h = 5, row 0 goes to file row 4.
        const int fileRow = topDown ? y : h - 1 - y;
        char *row = b.data() + offset + fileRow * rowBytes;
        for (int x = 0; x < w; ++x) {
            if (bits == 24) {
                const QRgb c = expected(24, x, y);
                row[3 * x] = char(qBlue(c));
                row[3 * x + 1] = char(qGreen(c));
                row[3 * x + 2] = char(qRed(c));
            } else {
                const int index = (x + 2 * y) % (1 << bits);
                const int bit = x * bits;
                // The leftmost pixel sits in the highest bits. At 4 bits, x = 0 is shifted by 4
                // and x = 1 by 0, both in byte 0.
                const int shift = 8 - bits - bit % 8;
                row[bit / 8] = char(row[bit / 8] | (index << shift));
            }
        }
    }
    return b;
}

} // namespace

class TestPicture : public QObject
{
    Q_OBJECT
  private slots:
    void validBitmaps_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<bool>("topDown");
        for (int bits : {1, 4, 8, 24}) {
            QTest::addRow("%d-bit bottom-up", bits) << bits << false;
            QTest::addRow("%d-bit top-down", bits) << bits << true;
        }
    }
    void validBitmaps()
    {
        QFETCH(int, bits);
        QFETCH(bool, topDown);
        // Width 7 leaves padding at the end of a row at each of the four depths, so a reader that
        // ignored it would drift from the second row on.
        const QImage image = decodeBitmap(makeBitmap(bits, 7, 5, topDown));
        QCOMPARE(image.size(), QSize(7, 5));
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 7; ++x)
                QCOMPARE(image.pixel(x, y), expected(bits, x, y));
        }
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = makeBitmap(24, 20, 10, false);
        // The good file is 54 + 60 * 10 = 654 bytes; 30 less is half a row missing.
        QTest::newRow("truncated pixels") << good.left(good.size() - 30);
        QTest::newRow("truncated header") << good.left(30);
        QByteArray offset = good;
        put32(offset, 10, quint32(good.size() + 100));
        QTest::newRow("pixel offset past the end") << offset;
        QByteArray palette = makeBitmap(8, 4, 4, false);
        // Only 25 of the 256 palette entries remain, and no pixels.
        palette.truncate(14 + 40 + 100);
        QTest::newRow("truncated palette") << palette;
        QByteArray huge = good;
        put32(huge, 18, 100000);
        put32(huge, 22, 100000);
        QTest::newRow("claims 100000 x 100000") << huge;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImage(10, 10, QImage::Format_RGB32).save(&buffer, "PNG");
        QTest::newRow("PNG") << png;
        // Begins with the right signature, so the refusal has to come from what follows it.
        QTest::newRow("text") << QByteArray("BM not really a bitmap at all, only words");
        QByteArray planes = good;
        put16(planes, 26, 3);
        QTest::newRow("bad planes") << planes;
    }
    void refused()
    {
        QFETCH(QByteArray, bytes);
        try {
            decodeBitmap(bytes);
            QFAIL("decoded a bad bitmap");
        } catch (const LoadFailure &f) {
            QCOMPARE(f.message(), QStringLiteral("Image bitmap incorrecte"));
        }
    }

    // RLE data is short whatever the size it claims: the reader's allocation limit refuses it.
    void hugeCompressedRefused()
    {
        // Headers, a full palette and four bytes of data. At one byte a pixel the claimed size
        // would need 10^10 bytes, but compressed data cannot be refused merely for being shorter
        // than that.
        QByteArray b(14 + 40 + 1024 + 4, '\0');
        b[0] = 'B';
        b[1] = 'M';
        put32(b, 2, quint32(b.size()));
        put32(b, 10, 14 + 40 + 1024);
        put32(b, 14, 40);
        put32(b, 18, 100000);
        put32(b, 22, 100000);
        put16(b, 26, 1);
        put16(b, 28, 8);
        put32(b, 30, 1); // RLE8
        put32(b, 34, 4);
        b[b.size() - 2] = 0; // end of bitmap
        b[b.size() - 1] = 1;
        QVERIFY_THROWS_EXCEPTION(LoadFailure, decodeBitmap(b));
    }

    void files()
    {
        ContentFixture content;
        content.write(QStringLiteral("images/defaut1.bmp"), makeBitmap(8, 3, 3, false));
        // An empty file is expected to give a null image and no exception, unlike the missing
        // defaut2.bmp and the unreadable defaut3.bmp below.
        content.write(QStringLiteral("images/result.bmp"), QByteArray());
        content.write(QStringLiteral("images/defaut3.bmp"), "GIF89a");
        QCOMPARE(loadPicture(defaultPicturePath(QStringLiteral("1"))).size(), QSize(3, 3));
        QVERIFY(loadPicture(closingPicturePath()).isNull());
        try {
            loadPicture(defaultPicturePath(QStringLiteral("2")));
            QFAIL("loaded a missing picture");
        } catch (const LoadFailure &f) {
            QCOMPARE(f.message(), QStringLiteral("Ne peut ouvrir le fichier C:\\orvane\\images\\defaut2.bmp"));
        }
        QVERIFY_THROWS_EXCEPTION(LoadFailure, loadPicture(defaultPicturePath(QStringLiteral("3"))));
    }
};

QTEST_MAIN(TestPicture)
#include "tst_picture.moc"
