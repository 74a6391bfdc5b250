// Loading a picture file for a picture box: the bitmap reader's pixels wrapped in an image.
#pragma once

#include "content/contentfiles.h"

#include <QImage>

// The picture of a content file; a zero-byte file is an empty picture. Only as much of the
// file is read as its headers say the picture takes. Throws LoadFailure ("Ne peut ouvrir le
// fichier <path>"), or BitmapRefusal ("Image bitmap incorrecte") with its fault.
QImage loadPicture(const ContentPath &path);

// The same from a file's bytes, for what is already read. A picture with an alpha channel is
// ARGB32 (not premultiplied), any other RGB32.
QImage decodeBitmap(const QByteArray &bytes);
