// The built-in answer key: the right choice (1 to 4) of each question code.
#include "content/answerkey.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

// One row a test: the right choices of its questions 0 to 9.
struct TestKey {
    qint16 testCode;
    std::array<qint8, 10> choices;
};

// The keys the program holds whatever its content.
constexpr TestKey fixedKeys[] = {
    {1000, {1, 2, 1, 2, 3, 2, 2, 1, 2, 3}}, {1100, {2, 3, 2, 1, 1, 2, 1, 2, 3, 2}},
    {2000, {4, 1, 2, 2, 2, 1, 2, 3, 2, 1}}, {2100, {2, 3, 1, 4, 1, 2, 1, 1, 1, 2}},
    {3000, {1, 1, 2, 1, 2, 4, 1, 2, 4, 4}}, {4000, {1, 2, 3, 3, 2, 1, 4, 2, 3, 2}},
    {4700, {1, 2, 4, 3, 3, 2, 2, 2, 1, 1}},
};

// The other chapters of the shipped question bank, written by the bank generator.
constexpr TestKey bankKeys[] = {
#include "content/bankkeys.inc"
};

const TestKey *keyOf(int test)
{
    for (const std::span<const TestKey> table :
         {std::span<const TestKey>(fixedKeys), std::span<const TestKey>(bankKeys)}) {
        for (const TestKey &k : table) {
            if (k.testCode == test)
                return &k;
        }
    }
    return nullptr;
}

} // namespace

std::optional<int> rightChoice(qint16 questionCode)
{
    const int test = questionCode - questionCode % 100;
    const int question = (questionCode % 100) / 10;
    if (questionCode <= 0 || questionCode % 10 != 0)
        return std::nullopt;
    const TestKey *key = keyOf(test);
    if (!key)
        return std::nullopt;
    return key->choices[std::size_t(question)];
}

bool isFixedTest(qint16 testCode)
{
    return std::any_of(std::begin(fixedKeys), std::end(fixedKeys),
                       [testCode](const TestKey &k) { return k.testCode == testCode; });
}
