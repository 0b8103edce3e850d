/*
 * Holds the coefficient lists of the two output axes and evaluates the basis they belong to. A
 * caller takes terms, termsDx or termsDy at a point and passes the result to sum with one list and
 * termCount(order). The three tables must keep the same term order, since a coefficient is matched
 * to its term by index alone.
 */
#include "correction/PolynomialModel.h"

#include <algorithm>

PolynomialModel::PolynomialModel()
    : coeffs_x(9, 0.0)
    , coeffs_y(9, 0.0)
{
}

void PolynomialModel::setOrder(int newOrder)
{
    order = newOrder;
    const int count = termCount(newOrder);
    if (count == 0)
        return;
    coeffs_x.resize(count, 0.0);
    coeffs_y.resize(count, 0.0);
}

void PolynomialModel::setCoefficients(const std::vector<double> &x, const std::vector<double> &y)
{
    coeffs_x = x;
    coeffs_y = y;
    order = (x.size() == 16 && y.size() == 16) ? 3 : 2;
    const std::size_t count = static_cast<std::size_t>(termCount(order));
    if (x.size() < count || y.size() < count)
        return;
    // y follows directly after the x entries in use: from index 9 for order 2, from 16 for order
    // 3.
    std::copy_n(x.begin(), count, block.begin());
    std::copy_n(y.begin(), count, block.begin() + count);
}

int PolynomialModel::termCount(int order)
{
    if (order == 2)
        return 9;
    if (order == 3)
        return 16;
    return 0;
}

PolynomialModel::Terms PolynomialModel::terms(double x, double y)
{
    const double x2 = x * x, y2 = y * y, x3 = x2 * x, y3 = y2 * y;
    return {1.0, x, y, x * y, x2, y2, x2 * y, x * y2, x2 * y2,
            x3, y3, x3 * y, x * y3, x3 * y2, x2 * y3, x3 * y3};
}

PolynomialModel::Terms PolynomialModel::termsDx(double x, double y)
{
    const double x2 = x * x, y2 = y * y, y3 = y2 * y;
    // Entry i is the x derivative of entry i of terms: x²y² at index 8 becomes 2xy², which is 36
    // at (2, 3).
    return {0.0, 1.0, 0.0, y, 2 * x, 0.0, 2 * x * y, y2, 2 * x * y2,
            3 * x2, 0.0, 3 * x2 * y, y3, 3 * x2 * y2, 2 * x * y3, 3 * x2 * y3};
}

PolynomialModel::Terms PolynomialModel::termsDy(double x, double y)
{
    const double x2 = x * x, y2 = y * y, x3 = x2 * x;
    return {0.0, 0.0, 1.0, x, 0.0, 2 * y, x2, 2 * x * y, 2 * x2 * y,
            0.0, 3 * y2, x3, 3 * x * y2, 2 * x3 * y, 3 * x2 * y2, 3 * x3 * y2};
}

double PolynomialModel::sum(const std::vector<double> &coefficients, const Terms &terms, int count)
{
    // Nothing is bounds-checked: count may exceed neither the coefficient list nor MaxTerms.
    double value = 0.0;
    for (int i = 0; i < count; ++i)
        value += coefficients[i] * terms[i];
    return value;
}
