#include "CorrectionTable.h"

#include <QtGlobal>

#include <cmath>
#include <stdexcept>

namespace CorrectionTable {

namespace {

struct WordLayout
{
    int highY; // term of PY in the high half
    int lowX;  // term of PX in the low half
    int exponent;
};

// Word 1 pairs the two gains (X's term in x, Y's term in y) and word 2 the two
// cross terms (X's term in y, Y's term in x), so their Y halves swap terms.
constexpr std::array<WordLayout, WordCount> Layout{{
    {0, 0, 0},
    {2, 1, 10},
    {1, 2, 14},
    {3, 3, 28},
    {4, 4, 28},
    {5, 5, 28},
    {6, 6, 42},
    {7, 7, 42},
    {8, 8, 54},
}};

} // namespace

std::uint16_t packCoefficient(double coefficient, int exponent)
{
    // A NaN or infinite coefficient has no 16-bit form; the controller would
    // take whatever bits a conversion left.
    if (!std::isfinite(coefficient))
        throw std::invalid_argument(QT_TRANSLATE_NOOP("Trellick", "校正系数不是有限数"));
    double value = std::ldexp(coefficient, exponent);
    if (coefficient < 0.0)
        value += 65536.0;
    // Low 16 bits of the truncated value, taken in floating point so values
    // beyond any integer type wrap as well.
    double low = std::fmod(std::trunc(value), 65536.0);
    if (low < 0.0)
        low += 65536.0;
    return static_cast<std::uint16_t>(low);
}

std::array<std::uint32_t, WordCount> packCorrectionTable(const CorrectionModel &model)
{
    std::array<std::uint32_t, WordCount> words{};
    for (int w = 0; w < WordCount; ++w) {
        const WordLayout &layout = Layout[w];
        const std::uint32_t high = packCoefficient(model.py.a[layout.highY], layout.exponent);
        const std::uint32_t low = packCoefficient(model.px.a[layout.lowX], layout.exponent);
        words[w] = (high << 16) | low;
    }
    return words;
}

} // namespace CorrectionTable
