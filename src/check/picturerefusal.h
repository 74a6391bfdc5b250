// Why the bitmap reader refuses a picture, as the content checker tells a teacher.
#pragma once

#include "content/bitmapfile.h"

#include <QString>

#include <utility>

// The reason, with the refusal's numbers, and for a kind of picture the program does not read,
// how to save it so that it loads (empty for a broken file).
std::pair<QString, QString> refusalReason(const BitmapRefusal &refusal);
