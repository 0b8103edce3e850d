/*
 * Runs the correction from measured points to controller words and preview rings.
 * CorrectionExecution() scales the points, fits the forward model, inverts it numerically at each
 * grid point and fits a second polynomial to the result. GetCorrectionParam() packs such
 * coefficients, and SimulateRectsData() applies them to test squares. The object keeps no state
 * between calls: coefficients travel through the caller's lists, and they are valid only for
 * coordinates scaled to the correction range.
 */
#include "Trellick.h"

#include "CorrectionFit.h"
#include "CorrectionTable.h"
#include "TestSquares.h"

#include <QDebug>

#include <stdexcept>

namespace {

// Debug lines of this library carry no file or line context.
QDebug debugLine()
{
    return QMessageLogger().debug();
}

void logModelTerms(const CorrectionModel &model)
{
    const auto &x = model.px.a;
    const auto &y = model.py.a;
    debugLine() << "=== X方向多项式参数 ===";
    debugLine() << "a0x:" << x[0] << "a1x:" << x[1] << "a2x:" << x[2];
    debugLine() << "a3x:" << x[3] << "a4x:" << x[4] << "a5x:" << x[5];
    debugLine() << "a6x:" << x[6] << "a7x:" << x[7] << "a8x:" << x[8];
    debugLine() << "=== Y方向多项式参数 ===";
    debugLine() << "a0y:" << y[0] << "a1y:" << y[1] << "a2y:" << y[2];
    debugLine() << "a3y:" << y[3] << "a4y:" << y[4] << "a5y:" << y[5];
    debugLine() << "a6y:" << y[6] << "a7y:" << y[7] << "a8y:" << y[8];
}

void scalePoints(std::vector<cv::Point2f> &points, double scale)
{
    for (cv::Point2f &p : points)
        p = cv::Point2f(static_cast<float>(p.x * scale), static_cast<float>(p.y * scale));
}

} // namespace

Trellick::Trellick() = default;

// The class has no data members, so there is nothing to copy.
Trellick &Trellick::operator=(const Trellick &)
{
    return *this;
}

// Declaring a move assignment also deletes the implicit copy constructor: objects can be assigned,
// but not constructed from one another.
Trellick &Trellick::operator=(Trellick &&) noexcept
{
    return *this;
}

void Trellick::CorrectionExecution(int size, std::vector<cv::Point2f> theoreticalPoints,
                                   std::vector<cv::Point2f> actualPoints,
                                   std::vector<double> &coefX, std::vector<double> &coefY)
{
    // A field size of 0 or less has no scale into the correction range.
    if (size <= 0)
        throw std::invalid_argument(QT_TRANSLATE_NOOP("Trellick", "视场尺寸必须大于0"));
    // Surplus actual points are accepted and ignored, since the fit pairs points by index up to
    // the theoretical count.
    if (actualPoints.size() < theoreticalPoints.size())
        throw std::invalid_argument(QT_TRANSLATE_NOOP("Trellick", "实际点数少于理论点数"));
    // Nine coefficients per axis need nine point pairs; fewer leave the model
    // undetermined and the correction meaningless.
    if (theoreticalPoints.size() < CorrectionPolynomial::TermCount)
        throw std::invalid_argument(QT_TRANSLATE_NOOP("Trellick", "标定点数不能少于9个"));

    // MirrorRange is a double, so this is no integer division. Size 100 gives 600, which sends
    // coordinate 50 to 30000.
    const double scale = CorrectionFit::MirrorRange / size;
    debugLine() << "MIRROR_RANGE / size : " << scale;
    // Both lists are by-value parameters, so the caller's points stay unscaled.
    scalePoints(theoreticalPoints, scale);
    scalePoints(actualPoints, scale);

    const CorrectionModel forward = CorrectionFit::fitForwardModel(theoreticalPoints, actualPoints);
    logModelTerms(forward);

    const std::vector<cv::Point2f> grid = CorrectionFit::makeCorrectionGrid();
    std::vector<cv::Point2f> sources;
    sources.reserve(grid.size());
    // sources must keep the grid's order, because the inverse fit pairs the two lists by index.
    for (const cv::Point2f &target : grid)
        sources.push_back(CorrectionFit::invertForwardModel(forward, target));
    const CorrectionModel inverse = CorrectionFit::fitInverseModel(grid, sources);

    // The outputs are written only after both fits, so refused input leaves the caller's lists
    // untouched.
    coefX = inverse.px.toList();
    coefY = inverse.py.toList();
    debugLine() << "=== X方向多项式参数 ===";
    debugLine() << coefX;
    debugLine() << "=== Y方向多项式参数 ===";
    debugLine() << coefY;
}

void Trellick::GetCorrectionParam(std::vector<double> coefX, std::vector<double> coefY,
                                  std::vector<std::uint32_t> &table)
{
    // Short lists and non-finite coefficients throw before table is assigned, so it then keeps its
    // old contents.
    CorrectionModel model;
    model.px = CorrectionPolynomial::fromList(coefX);
    model.py = CorrectionPolynomial::fromList(coefY);
    const auto words = CorrectionTable::packCorrectionTable(model);
    table.assign(words.begin(), words.end());
}

void Trellick::SimulateRectsData(std::vector<double> coefX, std::vector<double> coefY, float side,
                                 std::vector<std::vector<cv::Point2f>> &squares)
{
    constexpr int RingStep = 10;
    constexpr int LargestRing = 10000;
    constexpr int PointsPerEdge = 40;
    // The preview draws the mapped rings at 50 units per field unit.
    constexpr float PreviewScale = 50.0f;

    // Short coefficient lists are refused before anything is appended.
    CorrectionModel model;
    model.px = CorrectionPolynomial::fromList(coefX);
    model.py = CorrectionPolynomial::fromList(coefY);

    // Back from the correction range to field units, then to preview units.
    const auto toPreview = [side](double value) {
        // With side 100, a value of 60000 becomes 100 field units and then 5000 preview units.
        const float scaled = static_cast<float>(value) * side;
        return static_cast<float>(scaled / CorrectionFit::MirrorRange) * PreviewScale;
    };
    // Rings are collected here first, so an exception part-way adds none to squares.
    std::vector<std::vector<cv::Point2f>> rings;
    // Written as >= so that a NaN side draws nothing.
    for (int a = RingStep; side - static_cast<float>(a) >= 0.0f && a <= LargestRing; a += RingStep) {
        // Ring size in correction units: a = 10 with side 100 gives 6000. The polynomials expect
        // this scale, not field units.
        const double s = a * CorrectionFit::MirrorRange / side;
        std::vector<cv::Point2f> ring = TestSquares::makeSquarePoints(s, PointsPerEdge);
        // Both coordinates are computed from the old p before the assignment replaces it; writing
        // x first would feed a mapped x into the y polynomial.
        for (cv::Point2f &p : ring)
            p = cv::Point2f(toPreview(model.px.value(p.x, p.y)), toPreview(model.py.value(p.x, p.y)));
        rings.push_back(std::move(ring));
    }
    squares.insert(squares.end(), std::make_move_iterator(rings.begin()),
                   std::make_move_iterator(rings.end()));
}
