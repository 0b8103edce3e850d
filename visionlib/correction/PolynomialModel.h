#pragma once

#include <array>
#include <vector>

// The forward error model of the galvo: where a mark lands (galvo units) for
// the position the galvo was sent to. Order 2 uses the first 9 terms of the
// basis below, order 3 all 16:
//   1, x, y, xy, x², y², x²y, xy², x²y², x³, y³, x³y, xy³, x³y², x²y³, x³y³
// The block mirrors both lists back to back; the parameter file stores its
// entries 0 to 17.
class PolynomialModel
{
public:
    static constexpr int BlockSize = 32;
    static constexpr int MaxTerms = 16;
    using Terms = std::array<double, MaxTerms>;

    PolynomialModel();

    // 2 and 3 resize both lists (kept values stay); other values only set the field.
    void setOrder(int order);
    // Order 3 when both lists hold 16 entries, else 2; the block is refilled
    // only when the lists are long enough for that order.
    void setCoefficients(const std::vector<double> &x, const std::vector<double> &y);

    // 9 for order 2, 16 for order 3, 0 for anything else.
    static int termCount(int order);
    static Terms terms(double x, double y);
    static Terms termsDx(double x, double y);
    static Terms termsDy(double x, double y);
    // Sum of the first `count` coefficients times the terms.
    static double sum(const std::vector<double> &coefficients, const Terms &terms, int count);

    int order = 2;
    std::vector<double> coeffs_x;
    std::vector<double> coeffs_y;
    std::array<double, BlockSize> block{};
};
