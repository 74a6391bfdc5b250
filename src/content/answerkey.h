// The built-in answer key: the right choice (1 to 4) of each question code.
#pragma once

#include <QtGlobal>

#include <optional>

// The right choice of a question code, or nothing when the key has no row for it.
std::optional<int> rightChoice(qint16 questionCode);
