/*
 * Computes a perspective correction that maps a photographed grid of marks onto an evenly spaced
 * one, and keeps it with a crop region and scales. The three calibrations share a path: marks are
 * put in row order, checked and paired by index with an ideal grid, then correctWith computes the
 * matrix, warps the picture and moves the points. Results gather in a local Outcome until commit
 * copies them into the members and shared scale variables and saves, so a run failing earlier
 * keeps the former correction. The input picture and detection results are replaced before that.
 * Stored values are read back at construction.
 */
#include "calibration/NinePointsCorrection.h"

#include "ConfigSettings.h"
#include "ObjectRegistry.h"
#include "settings/VisionSettings.h"
#include "settings/VisionValues.h"
#include "widgets/VisionPrompt.h"

#include <QDebug>
#include <QLocale>

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <numeric>
#include <sstream>

namespace {
const QString &group()
{
    return VisionSettings::correctionGroup;
}

// Sorts by y, cuts into rows of n and sorts each row by x. Stable, so equal
// coordinates keep their given order.
template <typename T, typename X, typename Y> void sortRows(std::vector<T> &items, int n, X x, Y y)
{
    // Rows are told apart by y alone, so each mark of a row must have a smaller y than those of
    // the next. For an even square grid tilted by t this holds while tan t < 1 / (n - 1): about 26
    // degrees for n = 3 and 14 for n = 5.
    std::stable_sort(items.begin(), items.end(), [&](const T &a, const T &b) { return y(a) < y(b); });
    // A rest shorter than n would stay in y order. The three sorting methods check for the full
    // count before they come here.
    for (size_t row = 0; row + n <= items.size(); row += n)
        std::stable_sort(items.begin() + row, items.begin() + row + n,
                         [&](const T &a, const T &b) { return x(a) < x(b); });
}

std::vector<cv::Point2f> toCv(const QList<QPointF> &points)
{
    std::vector<cv::Point2f> result;
    result.reserve(points.size());
    for (const QPointF &p : points)
        result.emplace_back(static_cast<float>(p.x()), static_cast<float>(p.y()));
    return result;
}

// One NaN or infinite coordinate would spread through the mean in normalizePoints to the other
// points of the fit, so the calibrations that take their points from a caller test for it before
// fitting.
bool allFinite(const std::vector<cv::Point2f> &points)
{
    return std::all_of(points.begin(), points.end(),
                       [](const cv::Point2f &p) { return std::isfinite(p.x) && std::isfinite(p.y); });
}

// The 3 x 3 grid of spacing p whose fifth point sits on centre.
std::vector<cv::Point2f> nineGridAround(double p, cv::Point2f centre)
{
    // Row by row from the left, the order sortRows gives the measured marks, because
    // findHomography pairs the two lists by index. With p = 300 and centre (1000, 800) the first
    // point is (700, 500) and the last (1300, 1100).
    std::vector<cv::Point2f> grid;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            grid.emplace_back(static_cast<float>(centre.x + (col - 1) * p),
                              static_cast<float>(centre.y + (row - 1) * p));
    return grid;
}

// The homography measured -> ideal computed on normalised points, so that
// pixel coordinates in the thousands do not spoil its conditioning.
cv::Mat normalisedHomography(const std::vector<cv::Point2f> &measured, const std::vector<cv::Point2f> &ideal,
                             int method)
{
    cv::Mat tMeasured, tIdeal;
    const auto a = NinePointsCorrection::normalizePoints(measured, tMeasured);
    const auto b = NinePointsCorrection::normalizePoints(ideal, tIdeal);
    const cv::Mat h = cv::findHomography(a, b, method, 3.0, cv::noArray(), 2000, 0.995);
    // No fit was found. The empty matrix goes back as it is, and finiteMatrix in correctWith turns
    // it into a failed calibration.
    if (h.empty())
        return h;
    // h relates normalised points only. Read from the right, a measured pixel is normalised,
    // mapped by h and brought back to ideal pixels, so the order of the three factors matters.
    return tIdeal.inv() * h * tMeasured;
}

// A text value that holds commas and was written without quotes reads back
// as a list; join it again.
QString textOf(const QVariant &value)
{
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

// The shortest decimal text that reads back as the same double.
QString shortest(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// Both tests are needed: an empty matrix means that no fit was found, and checkRange rejects NaN
// and infinite entries before the matrix is used on a picture.
bool finiteMatrix(const cv::Mat &m)
{
    return !m.empty() && cv::checkRange(m);
}

// Computes the correction, warps the picture to its own size with it
// (bilinear, black border) and moves the points along. False, with the
// reason logged, when no usable matrix comes out or OpenCV refuses.
bool correctWith(const std::function<cv::Mat()> &compute, const cv::Mat &image, const std::vector<cv::Point2f> &points,
                 cv::Mat &matrix, cv::Mat &warped, std::vector<cv::Point2f> &moved)
{
    // OpenCV reports bad input, such as an empty picture, by throwing; here that becomes a plain
    // false. The outputs may be partly written by then, so the callers pass locals and Outcome
    // fields, not members.
    try {
        matrix = compute();
        if (!finiteMatrix(matrix)) {
            qWarning() << "单应性矩阵计算失败";
            return false;
        }
        // Without WARP_INVERSE_MAP the matrix is read as source to output, the same direction
        // perspectiveTransform uses, so picture and points stay in step.
        cv::warpPerspective(image, warped, matrix, image.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar());
        cv::perspectiveTransform(points, moved, matrix);
    } catch (const cv::Exception &error) {
        std::cerr << "透视变换失败: " << error.what() << std::endl;
        return false;
    }
    return moved.size() == points.size();
}

QString pointsText(const std::vector<cv::Point2f> &points)
{
    QString text;
    for (const cv::Point2f &p : points)
        text += QStringLiteral("(%1, %2) ").arg(p.x).arg(p.y);
    return text;
}

// Widens the square to whole pixels: boundingRect floors the corners and counts both end pixels.
// Centre (500, 500) with half = 100 runs from 400 to 600 and gives a side of 201, not 200.
cv::Rect2d boundingSquare(cv::Point2f centre, double half)
{
    const std::vector<cv::Point2f> corners = {
        {static_cast<float>(centre.x - half), static_cast<float>(centre.y - half)},
        {static_cast<float>(centre.x + half), static_cast<float>(centre.y - half)},
        {static_cast<float>(centre.x + half), static_cast<float>(centre.y + half)},
        {static_cast<float>(centre.x - half), static_cast<float>(centre.y + half)}};
    return cv::Rect2d(cv::boundingRect(corners));
}
} // namespace

// Loading here lets a new object start with the stored correction. A false result is not an error
// at this point; it means that there is no complete correction yet.
NinePointsCorrection::NinePointsCorrection()
    : settings(ObjectRegistry::find<ConfigSettings>(QStringLiteral("ConfigSettings")))
{
    loadCalibration();
}

// Can return null, so callers must test the result. A failed lookup is tried again on the next
// call, which allows this object to exist before the settings are registered.
ConfigSettings *NinePointsCorrection::store()
{
    // The window that registered the settings may have been rebuilt since.
    if (!settings)
        settings = ObjectRegistry::find<ConfigSettings>(QStringLiteral("ConfigSettings"));
    if (!settings)
        qWarning() << "未找到ConfigSettings，矫正参数无法读写";
    return settings;
}

cv::Rect2d NinePointsCorrection::getRoiRect() const
{
    // A region without a positive width and height counts as none and is reported as all zeros,
    // whatever its position.
    if (m_roiRect.width <= 0 || m_roiRect.height <= 0)
        return cv::Rect2d(0, 0, 0, 0);
    return m_roiRect;
}

// Copying a cv::Mat shares its data, so without the clone a caller could alter the stored
// correction through the returned matrix.
cv::Mat NinePointsCorrection::getRotationMatrix() const
{
    return rotationMatrix.clone();
}

// ---- Grid order -----------------------------------------------------------

QList<QPointF> NinePointsCorrection::sortGrid3x3(const QList<QPointF> &points)
{
    // A wrong count gives an empty list here, whereas sortGridNxN and sortCircles3x3 leave their
    // argument as it was.
    if (points.size() != 9) {
        qWarning() << "错误: 需要9个点进行3x3网格排序，实际得到" << points.size() << "个点";
        return {};
    }
    std::vector<QPointF> sorted(points.begin(), points.end());
    sortRows(
        sorted, 3, [](const QPointF &p) { return p.x(); }, [](const QPointF &p) { return p.y(); });
    qDebug() << "排序后的3x3网格:";
    for (int row = 0; row < 3; ++row) {
        QString text;
        for (int col = 0; col < 3; ++col) {
            const QPointF &p = sorted[row * 3 + col];
            text += QStringLiteral("(%1, %2) ").arg(p.x()).arg(p.y());
        }
        qDebug().noquote() << "行" << QString::number(row + 1) + QLatin1Char(':') << text;
    }
    return QList<QPointF>(sorted.begin(), sorted.end());
}

// Sorts in place and has no return value: on a wrong count the list stays unsorted and only the
// log tells, so a caller must check the count itself, as calibrateFromBoard does.
void NinePointsCorrection::sortGridNxN(QList<QPointF> &points, int n)
{
    if (n <= 0 || points.size() != n * n) {
        qWarning().noquote() << QStringLiteral("Error: Expected exactly %1 points for %2x%2 grid, got %3")
                                    .arg(n * n)
                                    .arg(n)
                                    .arg(points.size());
        return;
    }
    std::vector<QPointF> sorted(points.begin(), points.end());
    sortRows(
        sorted, n, [](const QPointF &p) { return p.x(); }, [](const QPointF &p) { return p.y(); });
    points = QList<QPointF>(sorted.begin(), sorted.end());
    qDebug().noquote() << QStringLiteral("Sorted %1x%1 grid:").arg(n);
    for (int row = 0; row < n; ++row) {
        QString text;
        for (int col = 0; col < n; ++col)
            text += QStringLiteral("(%1,%2) ").arg(points[row * n + col].x()).arg(points[row * n + col].y());
        qDebug().noquote() << text;
    }
}

// After this, index row * 3 + col addresses a mark: 0 is the top left, 4 the middle and 8 the
// bottom right. The calibrations rely on these positions. With any count but nine the order is
// left alone.
void NinePointsCorrection::sortCircles3x3(std::vector<GridCircle> &circles)
{
    if (circles.size() != 9) {
        std::cerr << "Error: Expected exactly 9 circles for 3x3 grid, got " << circles.size() << std::endl;
        return;
    }
    sortRows(
        circles, 3, [](const GridCircle &c) { return c.x; }, [](const GridCircle &c) { return c.y; });
    std::cout << "Sorted 3x3 grid:" << std::endl;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col)
            std::cout << "(" << circles[row * 3 + col].x << "," << circles[row * 3 + col].y << ") ";
        std::cout << std::endl;
    }
}

// ---- Marks ----------------------------------------------------------------

std::vector<GridCircle> NinePointsCorrection::findCircleCenters(const cv::Mat &image, double mergeDistance,
                                                                double minRadius, double minCircularity)
{
    cv::Mat gray;
    // The blur below works in place. A plain assignment would share the pixels, and the caller's
    // picture would be blurred with it, hence the clone.
    if (image.channels() == 3)
        cv::cvtColor(image, gray, cv::COLOR_BGR2GRAY);
    else
        gray = image.clone();
    cv::GaussianBlur(gray, gray, cv::Size(7, 7), 1.0);
    // A pixel turns white when it is at least 2 grey levels darker than the weighted mean of its 7
    // x 7 neighbourhood. The inside of a large, even mark shows no such difference, so the mark
    // appears as a ring along its edge.
    cv::Mat binary;
    // Inverted: the dark marks become white.
    cv::adaptiveThreshold(gray, binary, 255, cv::ADAPTIVE_THRESH_GAUSSIAN_C, cv::THRESH_BINARY_INV, 7, 2.0);
    // Closing bridges gaps in these rings that are narrower than the 19-pixel element; a broken
    // ring would give a long, thin contour that fails the circularity test.
    cv::morphologyEx(binary, binary, cv::MORPH_CLOSE, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(19, 19)));
    std::vector<std::vector<cv::Point>> contours;
    // RETR_LIST returns the borders of holes as well as outer borders, which is why one ring
    // yields two contours.
    cv::findContours(binary, contours, cv::RETR_LIST, cv::CHAIN_APPROX_NONE);

    struct Candidate
    {
        cv::Point2f centre;
        float radius;
    };
    std::vector<Candidate> candidates;
    for (const auto &contour : contours) {
        const double area = cv::contourArea(contour);
        const double perimeter = cv::arcLength(contour, true);
        // The perimeter is a divisor below, so zero must be dropped here. An area of 2000
        // corresponds to a disc of about 25 pixels radius; smaller marks are not found, whatever
        // minRadius says.
        if (perimeter <= 0.0 || area < 2000.0)
            continue;
        // 1 for a perfect circle and less for other shapes. Against a limit of 0.7 a square still
        // passes with 0.785, while a rectangle twice as long as wide fails with 0.698.
        const float circularity = static_cast<float>(4.0 * CV_PI * area / (perimeter * perimeter));
        if (circularity < minCircularity)
            continue;
        Candidate candidate;
        cv::minEnclosingCircle(contour, candidate.centre, candidate.radius);
        if (candidate.radius < minRadius)
            continue;
        candidates.push_back(candidate);
    }

    // A mark's outer and inner edge are two candidates: merge those whose
    // centres lie close to a group's first member.
    std::vector<GridCircle> groups;
    // Marks candidates that already belong to a group, so that each one counts once.
    std::vector<bool> taken(candidates.size(), false);
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (taken[i])
            continue;
        taken[i] = true;
        cv::Point2f sum = candidates[i].centre;
        float radii = candidates[i].radius;
        int count = 1;
        for (size_t j = i + 1; j < candidates.size(); ++j) {
            // The distance is taken to the group's first member, not to its running mean, so
            // groups do not chain. With a limit of 20 and centres at x = 0, 15 and 30, the first
            // two merge and the third starts its own group.
            if (taken[j] || cv::norm(candidates[j].centre - candidates[i].centre) >= mergeDistance)
                continue;
            taken[j] = true;
            sum += candidates[j].centre;
            radii += candidates[j].radius;
            ++count;
        }
        groups.push_back({radii / count, sum.x / count, sum.y / count});
    }
    // Every mark gets the mean radius of all groups, so the radius no longer tells one mark from
    // another. The test avoids dividing by zero when nothing was found.
    if (!groups.empty()) {
        const float meanRadius = std::accumulate(groups.begin(), groups.end(), 0.0f,
                                                 [](float s, const GridCircle &c) { return s + c.radius; })
            / static_cast<float>(groups.size());
        for (GridCircle &circle : groups)
            circle.radius = meanRadius;
    }
    return groups;
}

// Succeeds only with exactly nine marks. detectedCircles and resultImage are replaced before that
// test, so after a failure they show what was found. The marks are still in contour order;
// autoCalibrate sorts them.
bool NinePointsCorrection::detectNinePoints()
{
    if (calibrationImage.empty()) {
        VisionPrompt::message(nullptr, tr("还未加载标定图像"));
        return false;
    }
    detectedCircles = findCircleCenters(calibrationImage, 20.0, 10.0, 0.7);
    qDebug() << "圆的个数" << detectedCircles.size();
    // The dots are drawn in red, which needs three channels, so a grey picture is converted first.
    if (calibrationImage.channels() == 1)
        cv::cvtColor(calibrationImage, resultImage, cv::COLOR_GRAY2BGR);
    else
        resultImage = calibrationImage.clone();
    for (const GridCircle &circle : detectedCircles)
        cv::circle(resultImage, cv::Point(cvRound(circle.x), cvRound(circle.y)), 2, cv::Scalar(0, 0, 255), 10);
    if (detectedCircles.size() == 9)
        return true;
    qWarning().noquote() << QStringLiteral("circles found %1").arg(detectedCircles.size())
                         << "标记结果图保存在resultImage中，不弹出窗口";
    return false;
}

// Circles with a NaN coordinate are left out, so the result can be shorter than the input. The
// calibrations therefore test for nine points again after the conversion. Infinite values pass.
QList<QPointF> NinePointsCorrection::circlesToPoints(const std::vector<GridCircle> &circles)
{
    QList<QPointF> points;
    if (circles.empty()) {
        qWarning() << "转换失败：输入圆集合为空";
        return points;
    }
    for (size_t i = 0; i < circles.size(); ++i) {
        if (std::isnan(circles[i].x) || std::isnan(circles[i].y)) {
            qWarning() << "转换失败：圆" << i << "的坐标包含NaN";
            continue;
        }
        points.append(QPointF(circles[i].x, circles[i].y));
    }
    return points;
}

std::vector<GridCircle> NinePointsCorrection::pointsToCircles(const QList<QPointF> &points, float radius)
{
    std::vector<GridCircle> circles;
    circles.reserve(points.size());
    for (const QPointF &p : points)
        circles.push_back({radius, static_cast<float>(p.x()), static_cast<float>(p.y())});
    return circles;
}

// ---- Geometry helpers -----------------------------------------------------

double NinePointsCorrection::medianSpacing(const std::vector<cv::Point2f> &points, int n)
{
    // Expects the points in row order, since neighbours are found by index. Returns -1 for a wrong
    // count or when no two neighbours are apart, so callers must test for a positive result.
    if (n <= 0 || points.size() != static_cast<size_t>(n) * n)
        return -1.0;
    std::vector<double> distances;
    auto add = [&distances](const cv::Point2f &a, const cv::Point2f &b) {
        const double d = cv::norm(a - b);
        if (d > 0.001) // coincident points say nothing about the spacing
            distances.push_back(d);
    };
    for (int row = 0; row < n; ++row)
        for (int col = 0; col < n; ++col) {
            if (col + 1 < n)
                add(points[row * n + col], points[row * n + col + 1]);
            if (row + 1 < n)
                add(points[row * n + col], points[(row + 1) * n + col]);
        }
    if (distances.empty())
        return -1.0;
    std::sort(distances.begin(), distances.end());
    // Horizontal and vertical neighbours are pooled: 40 distances for n = 5, of which index 20 is
    // taken, the upper of the two middle ones. A few misplaced points hardly move the median,
    // while they would shift a mean.
    return distances[distances.size() / 2];
}

std::vector<cv::Point2f> NinePointsCorrection::idealGrid(int n, double spacing, cv::Point2f centre)
{
    std::vector<cv::Point2f> grid;
    // Half the grid's width, so that it lies evenly around centre. With n = 5 and spacing 100 the
    // offsets run from -200 to 200. The points come row by row, to pair by index with sorted
    // marks.
    const double start = (n - 1) * spacing * 0.5;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            grid.emplace_back(static_cast<float>(centre.x - start + j * spacing),
                              static_cast<float>(centre.y - start + i * spacing));
    return grid;
}

// Shifts each axis to mean 0 and scales it to standard deviation 1, and returns the matching
// matrix in T. The x values 100, 200 and 300 have mean 200 and deviation 81.6 and become about
// -1.22, 0 and 1.22.
std::vector<cv::Point2f> NinePointsCorrection::normalizePoints(const std::vector<cv::Point2f> &points, cv::Mat &T)
{
    double mx = 0, my = 0;
    for (const cv::Point2f &p : points) {
        mx += p.x;
        my += p.y;
    }
    // With no points the divisor is 1, so T comes out as the identity and the result is empty.
    const double count = points.empty() ? 1.0 : static_cast<double>(points.size());
    mx /= count;
    my /= count;
    double sx = 0, sy = 0;
    for (const cv::Point2f &p : points) {
        sx += (p.x - mx) * (p.x - mx);
        sy += (p.y - my) * (p.y - my);
    }
    sx = std::sqrt(sx / count);
    sy = std::sqrt(sy / count);
    // Points that share a coordinate have no spread on that axis; a scale of 1 avoids the division
    // by zero and keeps T invertible.
    if (sx < 1e-8)
        sx = 1.0;
    if (sy < 1e-8)
        sy = 1.0;
    T = (cv::Mat_<double>(3, 3) << 1 / sx, 0, -mx / sx, 0, 1 / sy, -my / sy, 0, 0, 1);
    std::vector<cv::Point2f> result;
    result.reserve(points.size());
    for (const cv::Point2f &p : points)
        result.emplace_back(static_cast<float>((p.x - mx) / sx), static_cast<float>((p.y - my) / sy));
    return result;
}

cv::Mat NinePointsCorrection::cropTo(const cv::Mat &image, const cv::Rect2d &roi)
{
    // When there is nothing to cut, the result is the input itself and shares its pixels; a real
    // cut is a separate copy. A region fully outside the picture also returns the whole picture,
    // so the result is not proof that a cut took place.
    if (image.empty() || roi.width <= 0 || roi.height <= 0)
        return image;
    const cv::Rect2d inside = roi & cv::Rect2d(0, 0, image.cols, image.rows);
    const cv::Rect pixels(cvRound(inside.x), cvRound(inside.y), cvRound(inside.width), cvRound(inside.height));
    // Rounding can push the rectangle past the edge again. In a picture 101 wide, a left edge of
    // 1.5 and a width of 99.5 round to 2 and 100 and would end at 102, and cv::Mat throws on such
    // a region.
    const cv::Rect clipped = pixels & cv::Rect(0, 0, image.cols, image.rows);
    if (clipped.empty()) {
        qWarning() << "ROI超出图像范围";
        return image;
    }
    return image(clipped).clone();
}

cv::Mat NinePointsCorrection::cropToRoi(const cv::Mat &image) const
{
    return cropTo(image, m_roiRect);
}

// ---- Calibrations ---------------------------------------------------------

bool NinePointsCorrection::calibrateFromPoints(const cv::Mat &image, int red, const QList<QPointF> &points)
{
    // The picture is kept even when the points are then refused; the correction itself changes
    // only in commit.
    calibrationImage = image.clone();
    if (points.size() != 9)
        return false;
    std::vector<GridCircle> circles = pointsToCircles(points, 1.0f);
    sortCircles3x3(circles);
    const std::vector<cv::Point2f> measured = toCv(circlesToPoints(circles));
    if (measured.size() != 9 || !allFinite(measured)) {
        qWarning() << "标定点坐标无效，标定失败";
        return false;
    }
    qDebug() << "QVector<QPointF>坐标点：";
    for (const cv::Point2f &p : measured)
        qDebug().nospace() << "(" << p.x << ", " << p.y << ")";

    if (!fieldSizeUsable())
        return false;
    const auto &m = measured;
    Outcome outcome;
    // The marks are taken to lie a fifth of the field in from each edge, which leaves two spacings
    // across the rest. For a field of 110 mm: (110 - 44) * 0.5 = 33 mm per spacing.
    outcome.physicalLength = (mirrorSize - 2 * 0.2 * mirrorSize) * 0.5;
    // Each of the three rows spans two spacings, hence the division by 6. Three spans of 600
    // pixels give 1800 / 6 = 300.
    outcome.pixelLength = ((m[2].x - m[0].x) + (m[5].x - m[3].x) + (m[8].x - m[6].x)) / 6.0;
    const double ySpacing = ((m[6].y - m[0].y) + (m[7].y - m[1].y) + (m[8].y - m[2].y)) / 6.0;
    // Written as a negated comparison so that NaN is refused too; a plain <= 0 would let it
    // through to the divisions below.
    if (!(outcome.pixelLength > 0) || !(ySpacing > 0)) {
        qWarning() << "像素间距无效，标定失败" << outcome.pixelLength << ySpacing;
        return false;
    }
    outcome.scaleX = outcome.physicalLength / outcome.pixelLength;
    outcome.scaleY = outcome.physicalLength / ySpacing;
    // The side of the whole field in pixels. With 33 mm over 300 pixels the scale is 0.11 mm per
    // pixel, and 110 / 0.11 = 1000 pixels.
    const double w = mirrorSize / outcome.scaleX;
    qDebug() << "物理长度PhysicalLength：" << outcome.physicalLength << "像素长度PixelLength：" << outcome.pixelLength;
    qDebug() << "Redcorrect_scaleX：" << outcome.scaleX << "Redcorrect_scaleY: " << outcome.scaleY;
    qDebug() << "场镜大小MirrorSize：" << mirrorSize << "ROIWidth：" << w;

    // The ideal grid is laid around the measured middle mark, so the correction aims to leave that
    // mark in place and the region below can be centred on it.
    const cv::Point2f centre = m[4];
    const std::vector<cv::Point2f> ideal = nineGridAround(outcome.pixelLength, centre);
    std::vector<cv::Point2f> corrected;
    if (!correctWith([&] { return normalisedHomography(measured, ideal, cv::USAC_ACCURATE); }, calibrationImage,
                     measured, outcome.matrix, outcome.corrected, corrected))
        return false;
    qDebug().noquote() << "correntedPoints" << pointsText(corrected);

    outcome.roi = cv::Rect2d(centre.x - w / 2, centre.y - w / 2, w, w);
    const cv::Mat cut = cropTo(outcome.corrected, outcome.roi);
    qDebug() << "截取图像宽度:" << cut.cols << "截取图像高度:" << cut.rows;
    // Pixels per millimetre, the inverse of scaleX: 1000 / 110 is about 9.09. The cut above serves
    // only the log.
    outcome.measure = w / mirrorSize;
    qDebug() << "计算换算比例scale" << outcome.measure;
    return commit(outcome, red != 0);
}

bool NinePointsCorrection::autoCalibrate(const cv::Mat &image, int red)
{
    // detectNinePoints reads its picture from this member, so it must be set before the call.
    calibrationImage = image.clone();
    if (!detectNinePoints())
        return false;
    qDebug().noquote() << "QVector<QPointF>坐标点：" << pointsText(toCv(circlesToPoints(detectedCircles)));
    // Sorted as a copy, so detectedCircles keeps the order of detection.
    std::vector<GridCircle> circles = detectedCircles;
    sortCircles3x3(circles);
    const std::vector<cv::Point2f> measured = toCv(circlesToPoints(circles));
    qDebug().noquote() << "QVector<QPointF>坐标点：" << pointsText(measured);
    if (measured.size() != 9 || !fieldSizeUsable())
        return false;

    Outcome outcome;
    outcome.physicalLength = (mirrorSize - 2 * 0.2 * mirrorSize) * 0.5;
    // The distance between the first two marks of the top row: the ideal
    // grid below is laid out at this spacing.
    outcome.pixelLength = measured[1].x - measured[0].x;
    if (!(outcome.pixelLength > 0)) {
        qWarning() << "像素间距无效，标定失败" << outcome.pixelLength;
        return false;
    }
    // The corrected picture is isotropic, so one scale serves both axes.
    outcome.scaleX = outcome.physicalLength / outcome.pixelLength;
    outcome.scaleY = outcome.scaleX;
    const double w = mirrorSize / outcome.scaleX;
    qDebug() << "物理长度" << outcome.physicalLength << "场镜大小" << mirrorSize << "ROIWidth" << w;
    qDebug() << "PixelLength " << outcome.pixelLength << "Redcorrect_scale " << outcome.scaleX;

    const cv::Point2f centre = measured[4];
    const std::vector<cv::Point2f> ideal = nineGridAround(outcome.pixelLength, centre);
    std::vector<cv::Point2f> corrected;
    const auto direct = [&] {
        // This fit works on raw pixel coordinates, so the threshold of 3.0 means 3 pixels in the
        // corrected picture.
        return cv::findHomography(measured, ideal, cv::USAC_ACCURATE, 3.0, cv::noArray(), 2000, 0.995);
    };
    if (!correctWith(direct, calibrationImage, measured, outcome.matrix, outcome.corrected, corrected))
        return false;
    qDebug().noquote() << "correntedPoints" << pointsText(corrected);

    outcome.roi = boundingSquare(centre, w / 2);
    // Pixels per millimetre again, but taken from the width actually cut, which is in whole
    // pixels.
    outcome.measure = cropTo(outcome.corrected, outcome.roi).cols / mirrorSize;
    qDebug() << "计算换算比例scale" << outcome.measure;
    return commit(outcome, red != 0);
}

bool NinePointsCorrection::calibrateFromBoard(const cv::Mat &image, int red, const QList<QPointF> &points)
{
    if (image.empty() || points.size() != 25)
        return false;
    calibrationImage = image.clone();
    // The sort works in place, so it needs a copy of the caller's list.
    QList<QPointF> sortedPoints = points;
    sortGridNxN(sortedPoints, 5);
    const std::vector<cv::Point2f> measured = toCv(sortedPoints);
    if (!allFinite(measured)) {
        qWarning() << "标定点坐标无效，标定失败";
        return false;
    }
    const double s = medianSpacing(measured, 5);
    if (s <= 0) {
        qWarning() << "无法估计像素间距，标定失败";
        return false;
    }
    // The mean of all 25 points serves as the centre, so one badly placed middle point shifts it
    // by only a twenty-fifth of its error.
    cv::Point2f centre(0, 0);
    for (const cv::Point2f &p : measured)
        centre += p;
    centre *= 1.0f / 25.0f;
    const std::vector<cv::Point2f> ideal = idealGrid(5, s, centre);

    Outcome outcome;
    std::vector<cv::Point2f> c;
    if (!correctWith([&] { return normalisedHomography(measured, ideal, cv::RANSAC); }, calibrationImage, measured,
                     outcome.matrix, outcome.corrected, c))
        return false;
    // Spacing in the corrected picture: the top row and the left column each span four gaps.
    // Corners at x = 300 and 500 give gx = 50.
    const double gx = (c[4].x - c[0].x) * 0.25;
    const double gy = (c[20].y - c[0].y) * 0.25;
    qDebug() << "校正后网格间距 X:" << gx << " Y:" << gy << " 平均:" << medianSpacing(c, 5);
    if (!(gx > 0) || !(gy > 0)) {
        qWarning() << "无法估计像素间距，标定失败";
        return false;
    }

    // The 25 points span four board squares of 25 mm.
    outcome.physicalLength = 100.0;
    // Millimetres per pixel: with gx = 50 the four gaps cover 200 pixels, and 100 / 200 = 0.5.
    outcome.scaleX = 100.0 / (4 * gx);
    outcome.scaleY = 100.0 / (4 * gy);
    qDebug() << "物理长度" << 100 << "场镜大小" << mirrorSize;
    qDebug() << "PixelLength " << 4 * gx << "Redcorrect_scale " << outcome.scaleX << "Redcorrect_scaleY"
             << outcome.scaleY;
    outcome.roi = boundingSquare(centre, mirrorSize / outcome.scaleX * 0.5);

    // How far the corrected points still lie from the ideal grid. The figures are only logged; a
    // large error does not make the calibration fail.
    double sum = 0, worst = 0;
    for (size_t i = 0; i < c.size(); ++i) {
        const double error = cv::norm(c[i] - ideal[i]);
        sum += error;
        worst = std::max(worst, error);
    }
    qDebug() << "透视变换重投影误差 - 平均:" << sum / c.size() << " 像素, 最大:" << worst << " 像素";

    qDebug() << "标定完成 - 比例 X:" << outcome.scaleX << " Y:" << outcome.scaleY
             << " ROI 尺寸:" << mirrorSize / outcome.scaleX << " 像素";
    return commit(outcome, red == 1);
}

bool NinePointsCorrection::fieldSizeUsable() const
{
    // The mark spacing and the region side both follow from the field size.
    if (mirrorSize > 0 && std::isfinite(mirrorSize))
        return true;
    qWarning() << "场镜大小无效，标定失败" << mirrorSize;
    return false;
}

// The step at which a finished calibration takes effect. The members and scales must be set before
// saveCalibration, which receives no arguments and writes what they hold. If saving fails, the
// result is false but the new correction stays in use in memory.
bool NinePointsCorrection::commit(const Outcome &outcome, bool red)
{
    rotationMatrix = outcome.matrix.clone();
    m_roiRect = outcome.roi;
    correctedImage = outcome.corrected;
    physicalLength = outcome.physicalLength;
    // A negative pixel length, a zero scaleY or a zero measure stands for a value the calibration
    // did not determine; the former one is then kept.
    if (outcome.pixelLength >= 0)
        pixelLength = outcome.pixelLength;
    // Red and blue have separate scales, so calibrating one leaves the other's as they were. The
    // matrix and the region are shared, and the latest calibration of either colour replaces them.
    if (red) {
        Redcorrect_scale = outcome.scaleX;
        if (outcome.scaleY != 0)
            Redcorrect_scaleY = outcome.scaleY;
    } else {
        Bluecorrect_scale = outcome.scaleX;
    }
    if (outcome.measure != 0) {
        measureScale = outcome.measure;
        (red ? RedMesure_Scale : BlueMesure_Scale) = outcome.measure;
    }
    // A correction that is not stored is lost with the program, and the
    // controller's copy would be written from the file: not a success.
    return saveCalibration();
}

// ---- Offset, load, save, reset --------------------------------------------

void NinePointsCorrection::applyOffset(double dx, double dy, double k)
{
    if (rotationMatrix.empty()) {
        qWarning() << "标定矩阵为空，无法应用偏移";
        return;
    }
    if (!std::isfinite(dx) || !std::isfinite(dy) || !std::isfinite(k)) {
        qWarning() << "偏移量无效，未应用偏移" << dx << dy << k;
        return;
    }
    // Multiplied from the right, the shift acts on a source pixel before the correction does. With
    // k = 9 pixels per mm, dx = 0.5 moves it by 4.5 pixels. Repeated calls add up, since each one
    // builds on the stored matrix.
    const cv::Mat shift = (cv::Mat_<double>(3, 3) << 1, 0, -k * dx, 0, 1, -k * dy, 0, 0, 1);
    rotationMatrix = rotationMatrix * shift;
    // The region moves by the same amount but keeps its size. Its corner stops at 0: from x = 3, a
    // move of -4.5 gives 0, not -1.5. Without a region there is nothing to move.
    if (m_roiRect.width > 0 && m_roiRect.height > 0) {
        m_roiRect.x = std::max(m_roiRect.x + k * dx, 0.0);
        m_roiRect.y = std::max(m_roiRect.y + k * dy, 0.0);
    }
    saveCalibration();
    qDebug().noquote() << QStringLiteral("已应用偏移: (%1 mm, %2 mm) → (%3 px, %4 px)")
                              .arg(shortest(dx), shortest(dy), shortest(k * dx), shortest(k * dy));
}

QString NinePointsCorrection::matToString(const cv::Mat &matrix)
{
    if (matrix.empty())
        return QString();
    cv::Mat values;
    // at<double> below reads raw memory, so a matrix of another element type must be converted
    // first.
    matrix.convertTo(values, CV_64F);
    // Rows are split by semicolons and values by commas, the form stringToMat expects. Because of
    // the rounding, 1234.5678 is stored as 1234.57, so a reloaded matrix can differ slightly from
    // the computed one.
    std::ostringstream out; // default formatting: six significant digits
    for (int row = 0; row < values.rows; ++row) {
        if (row > 0)
            out << ';';
        for (int col = 0; col < values.cols; ++col) {
            if (col > 0)
                out << ',';
            out << values.at<double>(row, col);
        }
    }
    return QString::fromStdString(out.str());
}

cv::Mat NinePointsCorrection::stringToMat(const QString &text)
{
    // The text must hold exactly three rows of three finite numbers. Any deviation gives an empty
    // matrix, which the rest of the class treats as no correction, so a half-read matrix is not
    // used.
    const QStringList rows = text.split(QLatin1Char(';'));
    if (rows.size() != 3)
        return cv::Mat();
    cv::Mat matrix(3, 3, CV_64F);
    for (int row = 0; row < 3; ++row) {
        const QStringList values = rows[row].split(QLatin1Char(','));
        if (values.size() != 3)
            return cv::Mat();
        for (int col = 0; col < 3; ++col) {
            bool ok = false;
            const double value = values[col].trimmed().toDouble(&ok);
            if (!ok || !std::isfinite(value))
                return cv::Mat();
            matrix.at<double>(row, col) = value;
        }
    }
    return matrix;
}

QString NinePointsCorrection::rectToString(const cv::Rect2d &rect)
{
    return QStringLiteral("%1,%2,%3,%4")
        .arg(shortest(rect.x), shortest(rect.y), shortest(rect.width), shortest(rect.height));
}

bool NinePointsCorrection::loadCalibration()
{
    ConfigSettings *config = store();
    if (!config)
        return false;
    const QString matrixKey = QStringLiteral("rotationMatrix");
    const QString roiKey = QStringLiteral("m_roiRect");
    config->sync();
    // With no matrix entry, both entries are created from the current members, so the reads below
    // have something to find. An existing matrix entry is not overwritten here.
    if (!config->containsPath(group() + QLatin1Char('/') + matrixKey)) {
        config->setValue(group(), matrixKey, matToString(rotationMatrix));
        config->setValue(group(), roiKey, rectToString(m_roiRect));
        config->sync();
    }
    const QVariant matrixValue = config->value(group(), matrixKey);
    const QVariant roiValue = config->value(group(), roiKey);
    qDebug() << "matStr:" << matToString(rotationMatrix) << "m_roiRect:" << rectToString(m_roiRect);

    if (matrixValue.isValid()) {
        const QString text = textOf(matrixValue);
        // Unreadable text replaces the matrix in use with an empty one, so a damaged entry
        // switches the correction off and does not leave the former one active.
        rotationMatrix = stringToMat(text);
        if (rotationMatrix.empty() && !text.isEmpty())
            qWarning() << "矫正矩阵格式无效，不使用矫正:" << text;
    }
    if (roiValue.isValid()) {
        const QStringList parts = textOf(roiValue).split(QLatin1Char(','));
        // Cleared first, so that text without four finite numbers leaves no region. A part that is
        // not a number reads as 0, and a zero width or height is caught by the test at the end.
        m_roiRect = cv::Rect2d(0, 0, 0, 0);
        if (parts.size() == 4) {
            const cv::Rect2d rect(parts[0].toDouble(), parts[1].toDouble(), parts[2].toDouble(), parts[3].toDouble());
            if (std::isfinite(rect.x) && std::isfinite(rect.y) && std::isfinite(rect.width)
                && std::isfinite(rect.height))
                m_roiRect = rect;
        }
    }
    // Success needs both the matrix and the region. On false, one of them may still have been
    // loaded.
    if (rotationMatrix.empty() || m_roiRect.width <= 0 || m_roiRect.height <= 0) {
        qDebug() << "Hu或者RF_Hu是空的";
        return false;
    }
    return true;
}

// Writes the state as it stands, without checking it. The result is false when there is no
// settings store or when its sync reports failure.
bool NinePointsCorrection::saveCalibration()
{
    const QString matrixText = matToString(rotationMatrix);
    const QString roiText = rectToString(m_roiRect);
    qDebug() << "保存的红光比例" << Redcorrect_scale;
    qDebug() << "保存的矫正比例" << RedMesure_Scale;
    qDebug() << "rotationMatrix:" << matrixText;
    qDebug() << "m_roiRect:" << roiText;
    ConfigSettings *config = store();
    if (!config)
        return false;
    config->setValue(group(), QStringLiteral("rotationMatrix"), matrixText);
    config->setValue(group(), QStringLiteral("m_roiRect"), roiText);
    VisionSettings::writeScales(*config);
    // A failure is told by the settings store's owner (writeFailed).
    return bool(config->sync());
}

// The members and both measuring scales are cleared before the store is looked up, so the reset
// takes effect in this run even without one. The correction scales, such as Redcorrect_scale, keep
// their values.
void NinePointsCorrection::resetCalibration()
{
    rotationMatrix = cv::Mat();
    m_roiRect = cv::Rect2d(0, 0, 0, 0);
    RedMesure_Scale = 0.0;
    BlueMesure_Scale = 0.0;
    ConfigSettings *config = store();
    if (!config)
        return;
    config->setValue(group(), QStringLiteral("rotationMatrix"), QString());
    config->setValue(group(), QStringLiteral("m_roiRect"), rectToString(m_roiRect));
    config->setValue(group(), QStringLiteral("RedMesure_Scale"), 0.0);
    config->setValue(group(), QStringLiteral("BlueMesure_Scale"), 0.0);
    config->sync();
}
