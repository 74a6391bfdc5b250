// libFuzzer target: a picture file's bytes decoded, then drawn by the quiz window's picture box.
// The start of the file that the program reads (as far as its headers say) must decode as the
// whole file does, or be refused with the same fault.
#include "content/bitmapfile.h"
#include "kit/controls.h"
#include "kit/picture.h"

#include <QApplication>

#include <cstdlib>
#include <tuple>

namespace {

PictureBox *box = nullptr;

using Fault = std::tuple<int, qint64, qint64>; // none: fault -1

Fault faultOf(const BitmapRefusal &refusal)
{
    return {int(refusal.fault()), refusal.value(), refusal.other()};
}

Fault decode(const QByteArray &bytes, QImage &picture)
{
    try {
        picture = decodeBitmap(bytes);
    } catch (const BitmapRefusal &refusal) {
        return faultOf(refusal);
    }
    return {-1, 0, 0};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_picture";
    static char *argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    box = new PictureBox(nullptr);
    box->resize(217, 241);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QImage picture;
    const Fault whole = decode(bytes, picture);
    try {
        const qint64 extent = bitmapFileExtent(bytes.left(bitmapHeadBytes));
        QImage start;
        if (decode(bytes.left(extent), start) != whole || start != picture)
            std::abort();
    } catch (const BitmapRefusal &refusal) {
        if (faultOf(refusal) != whole)
            std::abort();
    }
    if (std::get<0>(whole) >= 0)
        return 0;
    box->setPicture(picture);
    QImage screen(box->size(), QImage::Format_RGB32);
    screen.fill(Qt::gray);
    box->render(&screen);
    return 0;
}
