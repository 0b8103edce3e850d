#pragma once

#include <array>
#include <vector>

// One axis of the correction model:
// P(x, y) = a0 + a1 x + a2 y + a3 xy + a4 x² + a5 y² + a6 x²y + a7 xy² + a8 x²y²
struct CorrectionPolynomial
{
    static constexpr int TermCount = 9;

    std::array<double, TermCount> a{};

    double value(double x, double y) const;
    double derivativeX(double x, double y) const;
    double derivativeY(double x, double y) const;

    // The terms in coefficient order, the row of every least-squares system.
    static std::array<double, TermCount> designRow(double x, double y);

    // Reads the first nine values with a bounds check; extra values are ignored.
    static CorrectionPolynomial fromList(const std::vector<double> &coefficients);
    std::vector<double> toList() const;
};

// The pair (PX, PY): PX gives x, PY gives y.
struct CorrectionModel
{
    CorrectionPolynomial px;
    CorrectionPolynomial py;
};
