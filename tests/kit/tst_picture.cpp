// Tests of picture loading: bitmaps of every variant pixel by pixel, and every kind of bad
// picture and bad file with what it gives.
#include "content/bitmapfile.h"
#include "content/loadfailure.h"
#include "contentfixture.h"
#include "fuzz/seeds.h"
#include "kit/art.h"
#include "kit/controls.h"
#include "kit/picture.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <link.h>
#include <sys/stat.h>

// Most cases draw on seeds::pictures(), where a null expected image marks a picture that must be
// refused: goodPictures takes those with an image, badContent those without, and
// readAsFarAsItsHeadersSay takes them all.
class TestPicture : public QObject
{
    Q_OBJECT
  private slots:
    // The artwork reads without loading any image plugin, and as Qt's own format detection
    // (which loads them all) reads it.
    void artwork()
    {
        // Resources compiled into a static library may not be registered by themselves, so this is
        // done by hand before the folder is listed.
        Q_INIT_RESOURCE(art);
        QStringList paths;
        QList<QImage> pictures;
        for (QDirIterator it(QStringLiteral(":/art")); it.hasNext();) {
            paths << it.next();
            // All the pictures are read before any is compared, because the QImage(path) further
            // down loads the image plugins and the check for them would then prove nothing.
            pictures << artImage(paths.last());
        }
        // Without this an empty listing would pass with nothing compared.
        QVERIFY(!paths.isEmpty());
        const auto isPlugin = [](dl_phdr_info *info, size_t, void *) {
            return int(QByteArray(info->dlpi_name).contains("/imageformats/"));
        };
        // dl_iterate_phdr calls isPlugin for each loaded library and stops at the first result
        // that is not 0, which it returns. A 0 therefore means that no loaded library comes from
        // an imageformats folder.
        QCOMPARE(dl_iterate_phdr(isPlugin, nullptr), 0);
        for (qsizetype i = 0; i < paths.size(); ++i) {
            QVERIFY2(!pictures[i].isNull(), qPrintable(paths[i]));
            QCOMPARE(pictures[i], QImage(paths[i]));
        }
    }

    void goodPictures_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QImage>("expected");
        for (const seeds::Picture &p : seeds::pictures()) {
            if (!p.expected.isNull())
                QTest::newRow(qPrintable(p.name)) << p.bytes << p.expected;
        }
    }
    void goodPictures()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QImage, expected);
        QImage image;
        try {
            image = decodeBitmap(bytes);
        } catch (const LoadFailure &f) {
            QFAIL(qPrintable(f.message()));
        }
        // The size comes first, since the loops read expected at the coordinates of image.
        QCOMPARE(image.size(), expected.size());
        // pixel() reports alpha 255 for a format without alpha, so an opaque picture in a format
        // with alpha would pass the pixel loop; this tells them apart.
        QCOMPARE(image.hasAlphaChannel(), expected.hasAlphaChannel());
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != expected.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("(%1, %2) is %3, not %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(image.pixel(x, y), 8, 16)
                                         .arg(expected.pixel(x, y), 8, 16)));
            }
        }
    }

    // Each picture as the program reads it, only as far as its headers say: the same picture as
    // from the whole file, or the same fault.
    void readAsFarAsItsHeadersSay_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QImage>("expected");
        QTest::addColumn<int>("fault");
        for (const seeds::Picture &p : seeds::pictures())
            QTest::newRow(qPrintable(p.name)) << p.bytes << p.expected << int(p.fault);
    }
    void readAsFarAsItsHeadersSay()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QImage, expected);
        QFETCH(int, fault);
        ContentFixture content;
        content.write(QStringLiteral("images/defaut1.bmp"), bytes);
        // Gives the fault of a refusal as a number, or -1 when the read succeeds. Only
        // BitmapRefusal is caught, so any other exception is not mistaken for a result.
        const auto faultOf = [](const auto &read) {
            try {
                read();
            } catch (const BitmapRefusal &refusal) {
                return int(refusal.fault());
            }
            return -1;
        };
        QImage whole;
        QImage loaded;
        const int wholeFault = faultOf([&] { whole = decodeBitmap(bytes); });
        const int loadedFault = faultOf([&] { loaded = loadPicture(defaultPicturePath(QStringLiteral("1"))); });
        // The seed's fault counts only when the picture is to be refused; for a good one the
        // expected result is -1, whatever its fault field holds.
        QCOMPARE(wholeFault, expected.isNull() ? fault : -1);
        QCOMPARE(loadedFault, wholeFault);
        // After a refusal neither image was assigned, so two null images are compared here.
        QCOMPARE(loaded, whole);
    }

    // The largest picture within the pixel limit, with a colour profile after its pixels that
    // makes the file larger than its pixels and headers: read up to the end of its pixels.
    void largestPictureWithAProfile()
    {
        const int side = 4096;
        const qint64 profileSize = 3144;
        QByteArray header = bmp::file(124, side, side, 32, bmp::BitFields, {}, {}, {0xff0000, 0xff00, 0xff, 0xff000000});
        const qint64 pixelBytes = qint64(side) * side * 4;
        // Ties the test to the limit: 4096 * 4096 * 4 is 67108864 bytes. If the limit changes,
        // this fails and the side has to be chosen again.
        QCOMPARE(pixelBytes, maxBitmapPixelBytes);
        // The file header gives the length of the whole file, profile included, while the field at
        // 34 counts the pixels alone.
        bmp::put32(header, 2, quint32(header.size() + pixelBytes + profileSize));
        bmp::put32(header, 34, quint32(pixelBytes));
        bmp::put32(header, 14 + 56, 0x4d424544); // the profile is embedded,
        // The profile's offset is counted from the start of the 124-byte header and not from the
        // start of the file, so the 14 bytes of the file header are left out: 124 + 67108864 =
        // 67108988.
        bmp::put32(header, 14 + 112, quint32(124 + pixelBytes)); // after the pixels
        bmp::put32(header, 14 + 116, quint32(profileSize));
        ContentFixture content;
        const QString path = content.write(QStringLiteral("images/defaut1.bmp"), header);
        // Only the headers are written. Growing the file adds zeros for the pixels and the
        // profile, without building 64 MiB in memory.
        QVERIFY(QFile::resize(path, header.size() + pixelBytes + profileSize));
        QImage image;
        try {
            image = loadPicture(defaultPicturePath(QStringLiteral("1")));
        } catch (const LoadFailure &f) {
            QFAIL(qPrintable(f.message()));
        }
        // Its alpha is 0 everywhere: an opaque black picture.
        QCOMPARE(image.size(), QSize(side, side));
        QVERIFY(!image.hasAlphaChannel());
        // The far corner is looked at because it shows that the decoding reached the last column
        // and row.
        QCOMPARE(image.pixel(side - 1, side - 1), qRgb(0, 0, 0));
    }

    // Files as ImageMagick writes them, decoded as ImageMagick reads them back. (At 16 bits it
    // reads a channel of n bits as its value shifted, 0x1f as 0xf8, rather than scaled to 0xff.)
    void imageMagickFiles_data()
    {
        QTest::addColumn<QStringList>("drawing");
        const QStringList disc{"-size", "40x20", "xc:none", "-fill", "red", "-draw", "circle 20,10 26,10"};
        QTest::newRow("transparent background, red disc") << disc;
        QTest::newRow("half-transparent blue") << QStringList{"-size", "9x5", "xc:rgba(0,0,255,0.5)"};
        QTest::newRow("opaque gradient, 24 bits") << QStringList{"-size", "9x5", "gradient:red-blue"};
        QTest::newRow("with a colour profile")
            << disc + QStringList{"-profile", "/usr/share/color/icc/ghostscript/srgb.icc"};
    }
    void imageMagickFiles()
    {
        QFETCH(QStringList, drawing);
        if (QStandardPaths::findExecutable(QStringLiteral("convert")).isEmpty())
            QSKIP("ImageMagick's convert is not installed");
        // The profile's path is the argument after "-profile"; the other drawings have no such
        // argument and give -1.
        const qsizetype profile = drawing.indexOf(QStringLiteral("-profile"));
        if (profile >= 0 && !QFile::exists(drawing[profile + 1]))
            QSKIP("no colour profile to embed");
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("drawing.bmp"));
        QProcess convert;
        // The "BMP:" prefix sets the output format whatever the file's name is.
        convert.start(QStringLiteral("convert"), drawing + QStringList{QStringLiteral("BMP:") + file});
        QVERIFY(convert.waitForFinished(30000) && convert.exitCode() == 0);
        // The second run turns the file back into raw pixels on standard output, four bytes each,
        // with no header. The process object can be started again because the first run has
        // finished.
        convert.start(QStringLiteral("convert"), {file, QStringLiteral("-depth"), QStringLiteral("8"), QStringLiteral("RGBA:-")});
        QVERIFY(convert.waitForFinished(30000) && convert.exitCode() == 0);
        const QByteArray rgba = convert.readAllStandardOutput();
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QImage decoded = decodeBitmap(f.readAll());
        const QImage image = decoded.convertToFormat(QImage::Format_ARGB32);
        // Checked before the loops, which index into rgba without bounds. A 9x5 picture must give
        // 4 * 9 * 5 = 180 bytes.
        QCOMPARE(rgba.size(), 4 * qsizetype(image.width()) * image.height());
        int transparent = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Rows follow one another without padding: in a picture 9 wide, pixel (2, 1)
                // starts at byte 4 * (1 * 9 + 2) = 44.
                const auto *p = reinterpret_cast<const uchar *>(rgba.constData()) + 4 * (y * image.width() + x);
                const QRgb theirs = qRgba(p[0], p[1], p[2], p[3]);
                const QRgb ours = image.pixel(x, y);
                transparent += qAlpha(ours) < 255;
                if (ours != theirs)
                    QFAIL(qPrintable(QStringLiteral("(%1, %2) is %3, not %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(ours, 8, 16)
                                         .arg(theirs, 8, 16)));
            }
        }
        // An alpha channel must be there exactly when some pixel is not opaque. It is asked of
        // decoded, since the ARGB32 copy has an alpha channel in every case.
        QCOMPARE(transparent > 0, decoded.hasAlphaChannel());
    }

    // A picture with alpha is drawn over the picture box's own background, whatever the box
    // showed before.
    void drawnOverTheBoxBackground()
    {
        QWidget window;
        window.resize(217, 241);
        QPalette palette = window.palette();
        const QColor background(10, 200, 30);
        palette.setColor(QPalette::Window, background);
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        auto *box = place<PictureBox>(&window, {0, 0, 217, 241});
        QImage red(217, 241, QImage::Format_RGB32);
        red.fill(Qt::red);
        // The red picture is really painted by the grab that follows; any of it left behind would
        // show through the transparent pixels of the next one.
        box->setPicture(red);
        (void)window.grab();
        seeds::Picture drawing;
        for (const seeds::Picture &p : seeds::pictures()) {
            if (p.name.startsWith(QLatin1String("ImageMagick 32-bit with alpha")))
                drawing = p;
        }
        // When no seed has that name, drawing keeps its null image and the test stops here.
        QVERIFY(!drawing.expected.isNull());
        box->setPicture(decodeBitmap(drawing.bytes));
        const QImage shown = window.grab().toImage();
        // The 5x3 picture is expected in the middle of the box: its top left corner is at (106,
        // 119).
        const QPoint at((217 - 5) / 2, (241 - 3) / 2);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 5; ++x) {
                const QRgb p = drawing.expected.pixel(x, y);
                const double a = qAlpha(p) / 255.0;
                // The usual blend of a colour over a background. A red of 255 with alpha 128 over
                // 10 gives 255 * 0.502 + 10 * 0.498, rounded to 133.
                const QColor want(int(std::lround(qRed(p) * a + background.red() * (1 - a))),
                                  int(std::lround(qGreen(p) * a + background.green() * (1 - a))),
                                  int(std::lround(qBlue(p) * a + background.blue() * (1 - a))));
                const QColor got = shown.pixelColor(at + QPoint(x, y));
                // A difference of 2 per channel is allowed, since painting rounds in its own
                // steps.
                QVERIFY2(std::abs(got.red() - want.red()) <= 2 && std::abs(got.green() - want.green()) <= 2 &&
                             std::abs(got.blue() - want.blue()) <= 2,
                         qPrintable(QStringLiteral("(%1, %2) is %3, not %4").arg(x).arg(y).arg(got.name(), want.name())));
            }
        }
    }

    // What loading defaut1.bmp gives: the failure's message, else the picture's size.
    void badContent_data()
    {
        // Of the entry: "bytes", "sparse" (of that many bytes), "sparse after" (a good picture
        // then nothing up to that many bytes), a link, a FIFO.
        QTest::addColumn<QString>("kind");
        // What it holds depends on the kind: the file's content, the length in decimal digits for
        // the sparse kinds, or the target of a link.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QSize>("size");
        const QString bad = QStringLiteral("Image bitmap incorrecte");
        // ROOT stands for the fixture's folder, which exists only once badContent() runs and is
        // put in there.
        const QString cannotOpen = QStringLiteral("Ne peut ouvrir le fichier ROOT/images/defaut1.bmp");
        for (const seeds::Picture &p : seeds::pictures()) {
            if (p.expected.isNull())
                QTest::newRow(qPrintable(p.name)) << "bytes" << p.bytes << bad << QSize();
        }
        QTest::newRow("a good picture") << "bytes" << seeds::pictures().first().bytes << QString() << QSize(5, 3);
        // An empty file is not a failure: the message stays empty and the image is null.
        QTest::newRow("zero bytes: an empty picture") << "bytes" << QByteArray() << QString() << QSize();
        // The LL is needed because 40 << 30 does not fit in an int. The file begins with "BM" and
        // the rest reads as zeros.
        QTest::newRow("40 GB sparse") << "sparse" << QByteArray::number(40LL << 30) << bad << QSize();
        QTest::newRow("40 GB sparse after a small picture: only the picture is read")
            << "sparse after" << QByteArray::number(40LL << 30) << QString() << QSize(5, 3);
        // "none" matches no branch of badContent(), so no file is made.
        QTest::newRow("missing") << "none" << QByteArray() << cannotOpen << QSize();
        // Opening a FIFO for reading normally waits for a writer, and there is none here, so the
        // loader has to refuse it without blocking.
        QTest::newRow("FIFO") << "fifo" << QByteArray() << cannotOpen << QSize();
        QTest::newRow("link to itself") << "link" << QByteArray("defaut1.bmp") << cannotOpen << QSize();
        // This file can be opened, but reading at address 0 fails because nothing is mapped there.
        QTest::newRow("link to /proc/self/mem: a read error")
            << "link" << QByteArray("/proc/self/mem") << cannotOpen << QSize();
        // /dev/zero never ends, so reading it to the end would never finish.
        QTest::newRow("link to a device") << "link" << QByteArray("/dev/zero") << cannotOpen << QSize();
        QTest::newRow("folder") << "folder" << QByteArray() << cannotOpen << QSize();
    }
    void badContent()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, failure);
        QFETCH(QSize, size);
        ContentFixture content;
        const QString path = content.root() + QStringLiteral("/images/defaut1.bmp");
        if (kind == QLatin1String("bytes"))
            content.write(QStringLiteral("images/defaut1.bmp"), bytes);
        if (kind.startsWith(QLatin1String("sparse"))) {
            content.write(QStringLiteral("images/defaut1.bmp"),
                          kind == QLatin1String("sparse") ? QByteArray("BM") : seeds::pictures().first().bytes);
            QVERIFY(QFile::resize(path, bytes.toLongLong()));
        }
        if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(QString::fromLatin1(bytes), path));
        if (kind == QLatin1String("fifo"))
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(path));

        // Started after the file is made, so that only the loading is timed.
        QElapsedTimer timer;
        timer.start();
        QString message;
        QImage image;
        try {
            image = loadPicture(defaultPicturePath(QStringLiteral("1")));
        } catch (const LoadFailure &f) {
            message = f.message();
        }
        QCOMPARE(message, failure.replace(QStringLiteral("ROOT"), content.root()));
        // A default QSize is (-1, -1) and not valid, while a null image reports (0, 0); the rows
        // without a picture are converted to match.
        QCOMPARE(image.size(), size.isValid() ? size : QSize(0, 0));
        // The time limit catches a loader that reads the 40 GB files through instead of stopping
        // at what the headers announce.
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QStringLiteral("took %1 ms").arg(timer.elapsed())));
    }
};

QTEST_MAIN(TestPicture)
#include "tst_picture.moc"
