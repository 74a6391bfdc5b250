// Loading a picture file for a picture box: the bitmap reader's pixels wrapped in an image.
#pragma once

#include "content/contentfiles.h"

#include <QImage>

// The picture of a content file; a zero-byte file is an empty picture. Throws LoadFailure
// ("Ne peut ouvrir le fichier <path>", "Image bitmap incorrecte"); a file too large for any
// picture the reader allows is refused unread.
QImage loadPicture(const ContentPath &path);

// The same from a file's bytes, for what is already read.
QImage decodeBitmap(const QByteArray &bytes);
