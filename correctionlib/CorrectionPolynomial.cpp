/*
 * Evaluates a nine-term polynomial and its exact partial derivatives, and converts its
 * coefficients to and from flat lists. designRow() fixes the term order; value() follows it by
 * index, but both derivatives spell the indices out, so reordering terms means changing them too.
 */
#include "CorrectionPolynomial.h"

double CorrectionPolynomial::value(double x, double y) const
{
    const std::array<double, TermCount> row = designRow(x, y);
    double sum = 0.0;
    for (int i = 0; i < TermCount; ++i)
        sum += a[i] * row[i];
    return sum;
}

double CorrectionPolynomial::derivativeX(double x, double y) const
{
    // Terms without x (a0, a2, a5) drop out; a6 x²y, for example, becomes 2 a6 xy.
    return a[1] + a[3] * y + 2.0 * a[4] * x + 2.0 * a[6] * x * y + a[7] * y * y
           + 2.0 * a[8] * x * y * y;
}

double CorrectionPolynomial::derivativeY(double x, double y) const
{
    return a[2] + a[3] * x + 2.0 * a[5] * y + a[6] * x * x + 2.0 * a[7] * x * y
           + 2.0 * a[8] * x * x * y;
}

std::array<double, CorrectionPolynomial::TermCount> CorrectionPolynomial::designRow(double x, double y)
{
    return {1.0, x, y, x * y, x * x, y * y, x * x * y, x * y * y, x * x * y * y};
}

CorrectionPolynomial CorrectionPolynomial::fromList(const std::vector<double> &coefficients)
{
    CorrectionPolynomial polynomial;
    // at() throws std::out_of_range when the list has fewer than nine values.
    for (int i = 0; i < TermCount; ++i)
        polynomial.a[i] = coefficients.at(i);
    return polynomial;
}

std::vector<double> CorrectionPolynomial::toList() const
{
    return std::vector<double>(a.begin(), a.end());
}
