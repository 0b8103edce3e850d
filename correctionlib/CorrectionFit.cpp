#include "CorrectionFit.h"

#include <opencv2/core.hpp>

#include <cmath>

namespace CorrectionFit {

namespace {

// The columns of the design run from 1 up to MirrorRange⁴ ≈ 1.3e19; solved as
// they are, the SVD cut-off drops the small singular values and with them the
// offset and gain terms. Each column is brought to unit length first and the
// solution scaled back, which leaves the least-squares problem unchanged.
CorrectionPolynomial solveLeastSquares(const cv::Mat &design, const cv::Mat &rightHandSide)
{
    cv::Mat scaled = design.clone();
    std::array<double, CorrectionPolynomial::TermCount> columnNorms{};
    for (int c = 0; c < CorrectionPolynomial::TermCount; ++c) {
        const double norm = cv::norm(design.col(c));
        columnNorms[c] = norm > 0.0 ? norm : 1.0;
        scaled.col(c) /= columnNorms[c];
    }
    cv::Mat solution;
    cv::solve(scaled, rightHandSide, solution, cv::DECOMP_SVD);
    CorrectionPolynomial polynomial;
    for (int c = 0; c < CorrectionPolynomial::TermCount; ++c)
        polynomial.a[c] = solution.at<double>(c) / columnNorms[c];
    return polynomial;
}

// Rows from `from`, right-hand sides from `to`; one fit per axis.
CorrectionModel fitModel(const std::vector<cv::Point2f> &from, const std::vector<cv::Point2f> &to)
{
    const int rows = static_cast<int>(from.size());
    cv::Mat design(rows, CorrectionPolynomial::TermCount, CV_64F);
    cv::Mat rightX(rows, 1, CV_64F);
    cv::Mat rightY(rows, 1, CV_64F);
    for (int r = 0; r < rows; ++r) {
        const auto row = CorrectionPolynomial::designRow(from[r].x, from[r].y);
        std::copy(row.begin(), row.end(), design.ptr<double>(r));
        rightX.at<double>(r) = to[r].x;
        rightY.at<double>(r) = to[r].y;
    }
    return {solveLeastSquares(design, rightX), solveLeastSquares(design, rightY)};
}

} // namespace

CorrectionModel fitForwardModel(const std::vector<cv::Point2f> &theoreticalPoints,
                                const std::vector<cv::Point2f> &actualPoints)
{
    return fitModel(theoreticalPoints, actualPoints);
}

std::vector<cv::Point2f> makeCorrectionGrid()
{
    const double step = (MirrorRange + MirrorRange) / (GridSize - 1);
    std::vector<cv::Point2f> grid;
    grid.reserve(GridSize * GridSize);
    for (int i = 0; i < GridSize; ++i) {
        for (int j = 0; j < GridSize; ++j)
            grid.emplace_back(static_cast<float>(i * step - MirrorRange),
                              static_cast<float>(j * step - MirrorRange));
    }
    return grid;
}

cv::Point2f invertForwardModel(const CorrectionModel &forward, const cv::Point2f &target)
{
    constexpr int MaxIterations = 20;
    constexpr double Tolerance = 1e-6;
    constexpr double SingularDeterminant = 1e-12;
    constexpr double FallbackStep = 0.01;

    const double tx = target.x;
    const double ty = target.y;
    double x = tx;
    double y = ty;
    double error = 1e9;
    // The step is taken even in the iteration whose residual is already small
    // enough; the test only stops the next one.
    for (int iteration = 0; error > Tolerance && iteration < MaxIterations; ++iteration) {
        const double rx = forward.px.value(x, y) - tx;
        const double ry = forward.py.value(x, y) - ty;
        error = std::hypot(rx, ry);
        const double pxx = forward.px.derivativeX(x, y);
        const double pxy = forward.px.derivativeY(x, y);
        const double pyx = forward.py.derivativeX(x, y);
        const double pyy = forward.py.derivativeY(x, y);
        const double det = pxx * pyy - pxy * pyx;
        if (std::abs(det) < SingularDeterminant) {
            x -= FallbackStep * rx;
            y -= FallbackStep * ry;
        } else {
            x -= (pyy * rx - pxy * ry) / det;
            y -= (pxx * ry - pyx * rx) / det;
        }
    }
    return {static_cast<float>(x), static_cast<float>(y)};
}

CorrectionModel fitInverseModel(const std::vector<cv::Point2f> &gridPoints,
                                const std::vector<cv::Point2f> &sources)
{
    return fitModel(gridPoints, sources);
}

} // namespace CorrectionFit
