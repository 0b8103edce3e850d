#pragma once

#include "CorrectionPolynomial.h"

#include <array>
#include <cstdint>

// The controller's nine-word correction table: each word holds two 16-bit
// fixed-point coefficients, the Y one in the high half.
namespace CorrectionTable {

constexpr int WordCount = 9;

// 16-bit fixed-point form of coefficient * 2^exponent; negative values are
// carried as two's complement.
std::uint16_t packCoefficient(double coefficient, int exponent);

std::array<std::uint32_t, WordCount> packCorrectionTable(const CorrectionModel &model);

} // namespace CorrectionTable
