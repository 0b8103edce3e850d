/*
 * Puts detected board corners into reading order and levels the board. reorder sorts the corners
 * by height, cuts them into rows, sorts each row by x and numbers the result from 0. levelTopEdge
 * takes ids 0 to 4 as the top edge and derives the rotation that makes it horizontal; fieldPoints
 * applies such a matrix and lists the points of ids 0 to 24. The last two depend on ids that
 * follow the row order reorder gives.
 */
#include "wizard/BoardCornerOrder.h"

#include <QDebug>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <map>

namespace BoardCornerOrder {

namespace {

struct GridRecord
{
    int id;
    float x;
    float y;
};

using Row = std::vector<GridRecord>;

void sortByX(Row &row)
{
    std::stable_sort(row.begin(), row.end(), [](const GridRecord &a, const GridRecord &b) { return a.x < b.x; });
}

// Needs records sorted by y. Heights 10, 10, 10, 50, 50, 50 give gaps 0, 0, 40, 0, 0, so the
// median and the threshold are 0: equal heights join, and the gap of 40 opens a new row.
std::vector<Row> rowsByGaps(const std::vector<GridRecord> &sorted)
{
    float threshold = 10.0f;
    if (sorted.size() >= 2) {
        std::vector<float> gaps;
        for (size_t i = 1; i < sorted.size(); ++i)
            gaps.push_back(std::abs(sorted[i].y - sorted[i - 1].y));
        std::sort(gaps.begin(), gaps.end());
        threshold = 0.7f * gaps[gaps.size() / 2];
    }
    std::vector<Row> rows;
    Row current;
    for (const GridRecord &record : sorted) {
        // Corners at exactly one height share a row even when the median
        // gap, and with it the threshold, is zero.
        const float gap = current.empty() ? 0.0f : std::abs(record.y - current.back().y);
        if (current.empty() || gap < threshold || gap == 0.0f) {
            current.push_back(record);
            continue;
        }
        // Sorted only once the row is complete, because until then current.back() has to be the
        // record with the latest height.
        sortByX(current);
        rows.push_back(current);
        current = {record};
    }
    if (!current.empty()) {
        sortByX(current);
        rows.push_back(current);
    }
    return rows;
}

// Cuts the height range into equal bands; the caller must ensure a positive gridHeight and some
// height difference, or band would be unusable as a divisor. With heights 0 to 100 and 5 rows a
// band is 20: 45 goes to row 2, and 100 gives 5, clamped to row 4. A band without corners stays an
// empty row.
std::vector<Row> rowsByBands(const std::vector<GridRecord> &sorted, int gridHeight)
{
    const float top = sorted.front().y;
    const float band = (sorted.back().y - top) / float(gridHeight);
    std::vector<Row> rows(static_cast<size_t>(gridHeight));
    for (const GridRecord &record : sorted) {
        const int row = std::min(int((record.y - top) / band), gridHeight - 1);
        rows[size_t(row)].push_back(record);
    }
    for (Row &row : rows)
        sortByX(row);
    return rows;
}

} // namespace

void reorder(const std::vector<cv::Point2f> &corners, const std::vector<int> &ids,
             std::vector<cv::Point2f> &cornersOut, std::vector<int> &idsOut, int gridWidth, int gridHeight)
{
    if (corners.empty() || corners.size() != ids.size()) {
        qDebug() << "角点和ID数量不匹配或为空";
        cornersOut = corners;
        idsOut = ids;
        return;
    }
    std::vector<GridRecord> sorted;
    for (size_t i = 0; i < corners.size(); ++i)
        sorted.push_back({ids[i], corners[i].x, corners[i].y});
    std::stable_sort(sorted.begin(), sorted.end(), [](const GridRecord &a, const GridRecord &b) { return a.y < b.y; });

    std::vector<Row> rows = rowsByGaps(sorted);
    if (int(rows.size()) != gridHeight) {
        qDebug() << "警告：检测到的行数(" << rows.size() << ")与期望的网格高度(" << gridHeight << ")不匹配";
        // All corners at one height leave no band to cut: the gap rows stay.
        if (gridHeight > 0 && sorted.back().y > sorted.front().y)
            rows = rowsByBands(sorted, gridHeight);
    }
    // A wrong row length is only logged. New ids are consecutive, so with width 5 and four corners
    // in the first row, the second row starts at id 4.
    for (size_t i = 0; i < rows.size(); ++i) {
        if (int(rows[i].size()) != gridWidth)
            qDebug() << "警告：第" << i << "行的点数(" << rows[i].size() << ")与期望的网格宽度(" << gridWidth
                     << ")不匹配";
    }

    cornersOut.clear();
    idsOut.clear();
    for (const Row &row : rows) {
        for (const GridRecord &record : row) {
            idsOut.push_back(int(cornersOut.size()));
            cornersOut.emplace_back(record.x, record.y);
        }
    }
    qDebug() << "ChArUco角点重新排序完成:";
    qDebug() << "  原始点数:" << corners.size();
    qDebug() << "  排序后点数:" << cornersOut.size();
    qDebug() << "  检测到行数:" << rows.size();
    qDebug() << "  期望网格: " << gridWidth << "x" << gridHeight;
}

EdgeTurn levelTopEdge(const std::vector<cv::Point2f> &corners, const std::vector<int> &ids)
{
    EdgeTurn turn;
    turn.matrix = cv::Mat::eye(2, 3, CV_64F);
    if (corners.empty())
        return turn;
    cv::Point2f sum(0, 0);
    for (const cv::Point2f &corner : corners)
        sum += corner;
    turn.centre = sum * (1.0f / float(corners.size()));

    std::vector<cv::Point2f> edge;
    for (size_t i = 0; i < corners.size() && i < ids.size(); ++i) {
        if (ids[i] >= 0 && ids[i] <= 4)
            edge.push_back(corners[i]);
    }
    std::sort(edge.begin(), edge.end(), [](const cv::Point2f &a, const cv::Point2f &b) { return a.x < b.x; });
    if (edge.size() >= 2) {
        const double dx = edge.back().x - edge.front().x;
        const double dy = edge.back().y - edge.front().y;
        qDebug() << "上边缘方向向量: (" << dx << ", " << dy << ")";
        const double length = std::hypot(dx, dy);
        const double reference = 1000.0;
        if (length > 1e-5) {
            // The angle to the horizontal reference (1000, 0). Rounding can push the quotient just
            // past 1, where acos gives NaN, hence the clamp. For dx 100 and dy 10 the angle is
            // about 5.7 degrees; cross is -10000, so the rotation is +5.7, counter-clockwise in
            // OpenCV's convention.
            const double cosine = std::clamp(dx * reference / (reference * length), -1.0, 1.0);
            turn.angle = std::acos(cosine) * 180.0 / CV_PI;
            const double cross = dx * 0.0 - dy * reference;
            // The edge rising to the right needs a clockwise turn.
            turn.rotation = cross > 0 ? -turn.angle : turn.angle;
            qDebug() << "与水平线的夹角: " << turn.angle << "度";
            qDebug() << "叉积符号: " << (cross > 0 ? "正" : "负");
            qDebug() << "旋转角度: " << turn.rotation << "度";
        }
    }
    // Tilts up to 0.1 degrees keep the identity matrix: dx 1000 and dy 1 give about 0.06, so
    // turned is not set here.
    if (std::abs(turn.angle) > 0.1) {
        qDebug() << "标定板中心点: (" << turn.centre.x << ", " << turn.centre.y << ")";
        turn.matrix = cv::getRotationMatrix2D(turn.centre, turn.rotation, 1.0);
        turn.turned = true;
        qDebug() << "已计算修正矩阵，围绕标定板中心旋转 " << turn.rotation << " 度";
    } else {
        qDebug() << "旋转角度无效或过小，不进行修正";
        turn.rotation = 0.0;
    }
    return turn;
}

QList<QPointF> fieldPoints(const std::vector<cv::Point2f> &corners, const std::vector<int> &ids,
                           const cv::Mat &matrix)
{
    std::vector<cv::Point2f> moved = corners;
    if (!matrix.empty() && matrix.rows == 2 && matrix.cols == 3 && !corners.empty()) {
        cv::transform(corners, moved, matrix);
        qDebug() << "已应用修正矩阵到" << moved.size() << "个角点";
    }
    std::map<int, cv::Point2f> byId;
    for (size_t i = 0; i < moved.size() && i < ids.size(); ++i)
        byId[ids[i]] = moved[i];
    QList<QPointF> points;
    // A missing id is skipped, not filled in, so later points move up; points[i] belongs to id i
    // for certain only when all 25 are present.
    for (int id = 0; id < 25; ++id) {
        const auto found = byId.find(id);
        if (found == byId.end()) {
            qWarning() << "警告：在修正后的角点中未找到ID为" << id << "的角点";
            continue;
        }
        points << QPointF(found->second.x, found->second.y);
    }
    qDebug() << "使用修正后的角点构建的25个点坐标：";
    for (int i = 0; i < points.size(); ++i)
        qDebug() << "点" << i << ": (" << points[i].x() << ", " << points[i].y() << ")";
    return points;
}

} // namespace BoardCornerOrder
