// libFuzzer target: a picture file's bytes decoded, then drawn by the quiz window's picture box.
#include "content/loadfailure.h"
#include "kit/controls.h"
#include "kit/picture.h"

#include <QApplication>

namespace {
PictureBox *box = nullptr;
}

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
    QImage picture;
    try {
        picture = decodeBitmap(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    } catch (const LoadFailure &) {
        return 0;
    }
    box->setPicture(picture);
    QImage screen(box->size(), QImage::Format_RGB32);
    screen.fill(Qt::gray);
    box->render(&screen);
    return 0;
}
