// Loading a picture file for a picture box: Windows bitmaps only, checked before decoding.
#pragma once

#include "content/contentfiles.h"

#include <QImage>

// The largest image the reader may allocate, in megabytes.
constexpr int pictureAllocationLimitMB = 64;

// The picture of a content file; a zero-byte file is an empty picture. Throws LoadFailure
// ("Ne peut ouvrir le fichier <path>", "Image bitmap incorrecte").
QImage loadPicture(const ContentPath &path);

// The same from a file's bytes, for what is already read.
QImage decodeBitmap(const QByteArray &bytes);
