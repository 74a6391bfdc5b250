// Checking a Windows bitmap file's headers against its size before anything decodes it.
#pragma once

#include <QByteArray>

// True when the bytes are a Windows bitmap whose file header, info header, palette and
// pixel data all lie within the file. A truncated file, a pixel offset past the end or a
// file of another format is false. Says nothing of whether the dimensions are reasonable.
bool bitmapAddsUp(const QByteArray &bytes);
