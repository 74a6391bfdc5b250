// The built-in answer key: the right choice (1 to 4) of each question code.
#pragma once

#include <QtGlobal>

#include <optional>

// The right choice of a question code, or nothing when the key has no row for it.
std::optional<int> rightChoice(qint16 questionCode);

// Whether the program holds the key of a test fixed, whatever its content: the shipped bank's
// questions of such a test must keep their right choices where the key has them.
bool isFixedTest(qint16 testCode);
