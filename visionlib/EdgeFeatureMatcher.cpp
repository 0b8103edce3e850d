/*
 * Finds a taught template in a picture by comparing edge directions, over position and angle.
 * Teaching builds a pyramid of ever smaller images and keeps a thinned set of strong edge points
 * for each level. Matching scans the smallest level completely, follows the surviving poses down
 * to full size, refines them below one pixel, merges neighbours and can finally compare grey
 * values for defects. A new template is built aside and swapped in under a lock, while readers
 * work on a shared snapshot, so a match keeps the template it started with.
 */
#include "EdgeFeatureMatcher.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QImageReader>
#include <QPainter>

#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace {

QImage toGray(const QImage &image)
{
    return image.convertToFormat(QImage::Format_Grayscale8);
}

// Integer halving drops an odd pixel: 101 becomes 50. Template and search picture both go through
// this function, so their levels have the same scale.
QImage halved(const QImage &image)
{
    return image.scaled(image.width() / 2, image.height() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A deep copy, so the picture owns its pixels whatever the QImage does.
cv::Mat toMat(const QImage &gray)
{
    // QImage pads its lines to a multiple of four bytes, so the line length has to be passed: 50
    // pixels take 52 bytes.
    const cv::Mat view(gray.height(), gray.width(), CV_8UC1, const_cast<uchar *>(gray.constBits()),
                       size_t(gray.bytesPerLine()));
    return view.clone();
}

// Holds the sine and cosine of a pose so that they are computed once and not per point. Since y
// runs down, a positive angle turns clockwise on the picture.
struct Turn
{
    float c;
    float s;
    explicit Turn(float degrees)
    {
        const double rad = double(degrees) * M_PI / 180.0;
        c = float(std::cos(rad));
        s = float(std::sin(rad));
    }
};

bool byScoreDescending(const EdgeMatch &a, const EdgeMatch &b)
{
    return a.score > b.score;
}

// Leaves the order alone when nothing has to be cut. The stable sort lets equal scores keep their
// earlier order, so the same poses survive in each run.
void keepBest(std::vector<EdgeMatch> &candidates, size_t count)
{
    if (candidates.size() <= count)
        return;
    std::stable_sort(candidates.begin(), candidates.end(), byScoreDescending);
    candidates.resize(count);
}

} // namespace

int EdgeFeatureMatcher::levelCountFor(int width, int height)
{
    // Each halving quarters the area. A 200 x 200 template goes 40000, 10000, 2500, 625 and gets
    // four levels; a 20 x 20 one would get one and is raised to three. The 64-bit product keeps
    // large sizes from overflowing.
    qint64 area = qint64(std::max(width, 0)) * std::max(height, 0);
    int count = 1;
    while (area > 1024) {
        area /= 4;
        ++count;
    }
    return std::clamp(count, 3, 6);
}

// Applies the 3 x 3 Sobel weights to an 8-bit grey image. The outermost pixels have no full
// neighbourhood and stay 0, so an image under three pixels wide or high has no gradient at all.
GradientLevel EdgeFeatureMatcher::computeGradients(const QImage &gray)
{
    GradientLevel g;
    g.width = gray.width();
    g.height = gray.height();
    const size_t size = size_t(g.width) * size_t(g.height);
    g.gx.assign(size, 0.0f);
    g.gy.assign(size, 0.0f);
    g.magnitude.assign(size, 0.0f);
    for (int y = 1; y + 1 < g.height; ++y) {
        const uchar *up = gray.constScanLine(y - 1);
        const uchar *row = gray.constScanLine(y);
        const uchar *down = gray.constScanLine(y + 1);
        for (int x = 1; x + 1 < g.width; ++x) {
            // Right minus left, so the gradient points towards the brighter side. A vertical step
            // from 0 to 255 gives 4 * 255 = 1020.
            const float gx = float(up[x + 1] + 2 * row[x + 1] + down[x + 1] - up[x - 1] - 2 * row[x - 1] - down[x - 1]);
            const float gy = float(down[x - 1] + 2 * down[x] + down[x + 1] - up[x - 1] - 2 * up[x] - up[x + 1]);
            const size_t i = size_t(y) * size_t(g.width) + size_t(x);
            g.gx[i] = gx;
            g.gy[i] = gy;
            g.magnitude[i] = std::sqrt(gx * gx + gy * gy);
        }
    }
    return g;
}

std::vector<FeaturePoint> EdgeFeatureMatcher::selectFeatures(const GradientLevel &g, float gamma, float cx, float cy,
                                                             int level, float largest)
{
    const int w = g.width;
    const int h = g.height;
    // The radius is 1, or 0 when the short side is under four pixels; with 0 there are no
    // neighbours to weigh and a point blocks only itself.
    const int r = std::min(std::min(w, h) / 4, 1);
    qDebug() << "使用的领域半径：" << r;
    // On level 0 a quarter of the largest magnitude, held between 60 and 120: 800 gives 120, 300
    // gives 75, 100 gives 60. Smaller levels use a fifth, held between 40 and 100.
    const float threshold = level == 0 ? std::max(std::min(0.25f * largest, 120.0f), 60.0f)
                                       : std::max(std::min(0.2f * largest, 100.0f), 40.0f);
    qDebug() << "第" << level << "层 最大幅值:" << largest << "动态阈值:" << threshold;

    // Distance from the centre to the corner; the floor of 1 keeps the division below finite.
    const float farthest = std::max(std::sqrt(cx * cx + cy * cy), 1.0f);
    std::vector<FeatureCandidate> candidates;
    for (int y = r; y < h - r; ++y) {
        for (int x = r; x < w - r; ++x) {
            const float m = g.magnitude[size_t(y) * size_t(w) + size_t(x)];
            if (m < threshold)
                continue;
            // Weak neighbours raise the weight, which favours isolated edges. Nonzero magnitudes
            // are at least 1, because they come from whole-number gradients, so eight neighbours
            // add at most 8. Zero neighbours are skipped, as they would divide by zero.
            float inverseSum = 0;
            for (int dy = -r; dy <= r; ++dy) {
                for (int dx = -r; dx <= r; ++dx) {
                    const float n = g.magnitude[size_t(y + dy) * size_t(w) + size_t(x + dx)];
                    if ((dx || dy) && n > 0)
                        inverseSum += 1.0f / n;
                }
            }
            const float d = std::hypot(x - cx, y - cy);
            // Points far from the centre say more about the angle: the weight grows with distance,
            // by 15 percent at the corner.
            candidates.push_back({x, y, (m + inverseSum) * (1.0f + 0.15f * d / farthest)});
        }
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const FeatureCandidate &a, const FeatureCandidate &b) { return a.weight > b.weight; });

    const int cap = level == 0 ? 1500 : level == 1 ? 800 : 400;
    // Gamma is the share of candidates to drop: with 0.5, 1000 candidates allow 500 points on
    // level 0, while 0 is held to 400 on level 2. It must not exceed 1, since a negative count
    // would turn into a huge size_t.
    const size_t target = size_t(std::min(int((1.0f - gamma) * float(candidates.size())), cap));
    // Marks pixels near a chosen point as taken. Because of this the loop can run out of
    // candidates before it reaches the target, which is only an upper limit.
    std::vector<uchar> occupied(size_t(w) * size_t(h), 0);
    std::vector<FeaturePoint> points;
    for (const FeatureCandidate &c : candidates) {
        if (points.size() >= target)
            break;
        const size_t i = size_t(c.y) * size_t(w) + size_t(c.x);
        if (occupied[i])
            continue;
        FeaturePoint p;
        // Points are stored relative to the centre, so turning them by a pose angle turns the
        // template about its middle.
        p.x = c.x - cx;
        p.y = c.y - cy;
        // The direction is stored with length 1, so the scoring functions need only divide by the
        // length of the picture's gradient to get a cosine.
        const float length = std::sqrt(g.gx[i] * g.gx[i] + g.gy[i] * g.gy[i]);
        p.dx = length > 0 ? g.gx[i] / length : g.gx[i];
        p.dy = length > 0 ? g.gy[i] / length : g.gy[i];
        p.magnitude = g.magnitude[i];
        points.push_back(p);
        // With radius 1 this blocks a 3 x 3 square, so two chosen points differ by at least two
        // pixels in x or in y.
        for (int y = std::max(c.y - r, 0); y <= std::min(c.y + r, h - 1); ++y)
            for (int x = std::max(c.x - r, 0); x <= std::min(c.x + r, w - 1); ++x)
                occupied[size_t(y) * size_t(w) + size_t(x)] = 1;
    }
    qDebug() << "第" << level << "层 最终特征点数:" << points.size() << "(上限" << cap << ")";
    return points;
}

// The new template is built in a private object and becomes visible only at the end. A null image
// returns early and keeps the template taught before.
bool EdgeFeatureMatcher::createTemplate(const QImage &image, float gamma)
{
    if (image.isNull()) {
        qWarning() << "[createTemplate] 模板图像为空";
        return false;
    }
    auto made = std::make_shared<Template>();
    QImage level = toGray(image);
    made->center = QPointF(level.width() * 0.5, level.height() * 0.5);
    made->levelCount = levelCountFor(level.width(), level.height());
    qDebug() << "动态计算金字塔层数:" << made->levelCount;
    qDebug() << "=== [createTemplate] 开始 ===";
    qDebug() << "原始模板尺寸:" << level.width() << "x" << level.height();
    qDebug() << "模板中心:" << made->center;
    qDebug() << "金字塔层数:" << made->levelCount;
    qDebug() << "稀疏因子 gamma:" << gamma;

    for (int j = 0; j < made->levelCount; ++j) {
        qDebug() << "\n--- 金字塔第" << j << "层 ---";
        qDebug() << "当前层尺寸:" << level.width() << "x" << level.height();
        const GradientLevel g = computeGradients(level);
        const int nonZero = int(std::count_if(g.magnitude.begin(), g.magnitude.end(), [](float m) { return m > 0; }));
        const float largest = g.magnitude.empty() ? 0.0f : *std::max_element(g.magnitude.begin(), g.magnitude.end());
        qDebug() << "非零梯度点数:" << nonZero << "最大梯度幅值:" << largest;
        std::vector<FeaturePoint> points = selectFeatures(g, gamma, level.width() * 0.5f, level.height() * 0.5f,
                                                          j, largest);
        // A level without points cannot guide the search, so the pyramid ends before it and
        // levelCount is set to the number of levels kept. Level 0 is kept even when empty, so a
        // taught pyramid has at least one level.
        if (points.empty() && j > 0) {
            made->levelCount = j;
            break;
        }
        made->pyramid.push_back({std::move(points), level.width(), level.height()});
        if (j + 1 < made->levelCount) {
            // A tiny template runs out of pixels before it runs out of levels.
            if (level.width() < 2 || level.height() < 2) {
                made->levelCount = j + 1;
                break;
            }
            level = halved(level);
        }
    }

    qDebug() << "\n=== [createTemplate] 完成 ===";
    for (size_t k = 0; k < made->pyramid.size(); ++k)
        qDebug() << "第" << k << "层: 尺寸" << made->pyramid[k].width << "x" << made->pyramid[k].height << "特征点"
                 << made->pyramid[k].points.size() << "个";
    // By now level has been halved in the loop, so the reference holds the last size reached: 25 x
    // 25 for a 200 x 200 template with four levels. passesDefectCheck scales the matched region to
    // this size before comparing.
    made->templateImage = toMat(level);

    // The lock covers only the pointer swap, so matches running in other threads are not held up
    // while the template is being built.
    std::lock_guard<std::mutex> guard(m_lock);
    m_template = std::move(made);
    return true;
}

// The returned pointer keeps its template alive even if a new one is taught meanwhile. Callers use
// it without a null check, so m_template must always hold an object.
std::shared_ptr<const EdgeFeatureMatcher::Template> EdgeFeatureMatcher::snapshot() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_template;
}

int EdgeFeatureMatcher::levelCount() const
{
    return snapshot()->levelCount;
}

// Counts the poses the first stage of match would score, without doing the work. Steps and
// rounding repeat the arithmetic there and must change together with it.
qint64 EdgeFeatureMatcher::topLevelPoseCount(int imageWidth, int imageHeight) const
{
    const std::shared_ptr<const Template> taught = snapshot();
    if (taught->pyramid.empty())
        return 0;
    const TemplateLevel &top = taught->pyramid.back();
    int width = imageWidth;
    int height = imageHeight;
    // Example: 1600 x 1200 with four levels shrinks to 200 x 150. A top template of 25 x 25 gives
    // step 3, so 67 x 50 positions; with 181 angles that makes 606350 poses.
    for (size_t j = 1; j < taught->pyramid.size(); ++j) {
        width /= 2;
        height /= 2;
    }
    const int step = std::max(1, std::min(4, std::min(top.width, top.height) / 8));
    const float angleStep = topAngleStep(int(top.points.size()));
    qint64 angles = 0;
    // Both -180 and 180 are counted, as in match, although they are the same direction.
    for (float a = -180; a <= 180; a += angleStep)
        ++angles;
    return angles * ((width + step - 1) / step) * ((height + step - 1) / step);
}

QPointF EdgeFeatureMatcher::center() const
{
    return snapshot()->center;
}

// The path does not choose the picture to search. match only uses it to decide whether the elapsed
// time is logged.
void EdgeFeatureMatcher::setImagePath(const QString &path)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_imagePath = path;
}

// Scores one pose on whole pixels: each template point is turned, moved to (tx, ty), where the
// template's centre lies, and compared with the gradient found there. The result is the sum of the
// good cosines divided by the number of points, so points that miss lower it.
float EdgeFeatureMatcher::coarseScore(const GradientLevel &g, const TemplateLevel &t, float tx, float ty, float angle,
                                      float earlyExit, int level, int topLevel)
{
    const size_t n = t.points.size();
    if (n == 0)
        return 0.0f;
    const bool top = level == topLevel;
    // The smallest level is blurred and sampled coarsely, so it gets looser limits; the levels
    // below it must agree better.
    const float magnitudeLimit = top ? 0.5f : 1.0f;
    const float contributionLimit = top ? 0.3f : 0.5f;
    const float shareLimit = top ? 0.15f : 0.3f;
    const Turn turn(angle);

    // A remaining point can add at most 1. With 100 points and an early exit of 0.6, the loop
    // stops as soon as the sum plus the points left falls below 60. An early exit of 0 never stops
    // it.
    float sum = 0;
    size_t matched = 0;
    for (size_t k = 0; k < n; ++k) {
        const FeaturePoint &p = t.points[k];
        const float px = p.x * turn.c - p.y * turn.s + tx;
        const float py = p.x * turn.s + p.y * turn.c + ty;
        const int x = int(px);
        const int y = int(py);
        if (x >= 0 && x < g.width && y >= 0 && y < g.height) {
            const size_t i = size_t(y) * size_t(g.width) + size_t(x);
            const float gx = g.gx[i];
            const float gy = g.gy[i];
            const float length = std::sqrt(gx * gx + gy * gy);
            if (g.magnitude[i] >= magnitudeLimit && length >= 1e-6f) {
                const float dx = p.dx * turn.c - p.dy * turn.s;
                const float dy = p.dx * turn.s + p.dy * turn.c;
                // Cosine of the angle between the two edge directions. An edge with reversed
                // contrast gives a negative value and does not count.
                const float c = (dx * gx + dy * gy) / length;
                if (c > contributionLimit) {
                    sum += c;
                    ++matched;
                }
            }
        }
        // Even a perfect remainder could no longer reach the early-exit score.
        if (float(n) * earlyExit > float(n - 1 - k) + sum)
            return 0.0f;
    }
    // A few perfect points are not enough: with 100 points, 14 hits score 0 on the top level,
    // where 15 percent are needed, and 30 percent on the others.
    if (float(matched) / float(n) < shareLimit)
        return 0.0f;
    return sum / float(n);
}

// Works like coarseScore but reads the gradient between pixels, so that shifts of a fraction of a
// pixel change the score. It is stricter as well: half of the points must agree, each with a
// cosine above 0.7, which is about 45 degrees.
float EdgeFeatureMatcher::fineScore(const GradientLevel &g, const TemplateLevel &t, float tx, float ty, float angle)
{
    const size_t n = t.points.size();
    if (n == 0)
        return 0.0f;
    const Turn turn(angle);
    float sum = 0;
    size_t matched = 0;
    for (const FeaturePoint &p : t.points) {
        const float px = p.x * turn.c - p.y * turn.s + tx;
        const float py = p.x * turn.s + p.y * turn.c + ty;
        const float fx0 = std::floor(px);
        const float fy0 = std::floor(py);
        // Compare as floats first: a far-off pose must not overflow an int.
        if (!(fx0 >= 0 && fx0 + 1 < float(g.width) && fy0 >= 0 && fy0 + 1 < float(g.height)))
            continue;
        const int x0 = int(fx0);
        const int y0 = int(fy0);
        const float fx = px - fx0;
        const float fy = py - fy0;
        // Indices of the four surrounding pixels. The test above has made sure that the column to
        // the right and the row below exist.
        const size_t i00 = size_t(y0) * size_t(g.width) + size_t(x0);
        const size_t i10 = i00 + 1;
        const size_t i01 = i00 + size_t(g.width);
        const size_t i11 = i01 + 1;
        // Bilinear weighting: at fx = 0.25 and fy = 0 the value is 0.75 of the left pixel plus
        // 0.25 of the right one.
        const auto lerp = [&](const std::vector<float> &map) {
            return (map[i00] * (1 - fx) + map[i10] * fx) * (1 - fy) + (map[i01] * (1 - fx) + map[i11] * fx) * fy;
        };
        const float m = lerp(g.magnitude);
        const float gx = lerp(g.gx);
        const float gy = lerp(g.gy);
        const float length = std::sqrt(gx * gx + gy * gy);
        if (m < 1.0f || length < 1e-6f)
            continue;
        const float dx = p.dx * turn.c - p.dy * turn.s;
        const float dy = p.dx * turn.s + p.dy * turn.c;
        const float c = (dx * gx + dy * gy) / length;
        if (c > 0.7f) {
            sum += c;
            ++matched;
        }
    }
    if (float(matched) / float(n) < 0.5f)
        return 0.0f;
    return sum / float(n);
}

// A template with few points tolerates a coarser turn: 10 degrees gives 37 angles, 5 gives 73 and
// 2 gives 181. match and topLevelPoseCount share this function so that their counts agree.
float EdgeFeatureMatcher::topAngleStep(int pointCount)
{
    return pointCount < 20 ? 10.0f : pointCount < 60 ? 5.0f : 2.0f;
}

// Scores on reduced levels run less exact, so weaker poses may pass there. The tests run in order
// and the first hit wins: with four levels, level 2 uses 0.5, level 1 uses 0.6 and level 0 the
// full score; with three, level 1 uses 0.5 and level 0 uses 0.6.
float EdgeFeatureMatcher::acceptanceLimit(int level, int levelCount, float minScore)
{
    if (level == levelCount - 2)
        return 0.5f * minScore;
    if (level == levelCount - 3)
        return 0.6f * minScore;
    if (level == 1)
        return 0.7f * minScore;
    return minScore;
}

int EdgeFeatureMatcher::candidateCap(int levelsBelowTop)
{
    // Fewer poses are carried on as the levels grow and each pose costs more. With four levels,
    // level 0 is three below the top and keeps 50.
    static const int caps[] = {200, 150, 100, 50, 25};
    return levelsBelowTop >= 0 && levelsBelowTop < 5 ? caps[levelsBelowTop] : 20;
}

// Keeps a pose only if it is far enough from the better ones already kept. The sort has to come
// first, so that the pose which stays never scores less than those it pushes out.
void EdgeFeatureMatcher::suppressCandidates(std::vector<EdgeMatch> &candidates, float limit, int width, int height)
{
    std::stable_sort(candidates.begin(), candidates.end(), byScoreDescending);
    // Distances are measured in tenths of the level; a level under ten
    // pixels still gets a finite scale.
    const float sx = std::max(width / 10.0f, 1e-3f);
    const float sy = std::max(height / 10.0f, 1e-3f);
    std::vector<EdgeMatch> kept;
    for (const EdgeMatch &c : candidates) {
        const bool near = std::any_of(kept.begin(), kept.end(), [&](const EdgeMatch &q) {
            float a = std::fabs(c.angle - q.angle);
            // Angles wrap round: 179 and -179 are 358 apart by subtraction but 2 in truth.
            while (a > 180)
                a = 360 - a;
            // Position and angle add up to one distance. On a 200 x 150 level, 10 pixels in x, 3
            // in y and 6 degrees give 0.5 + 0.2 + 0.2 = 0.9: a duplicate under the limit 1.0 of
            // the top level, but a separate pose under 0.5.
            return std::fabs(c.x - q.x) / sx + std::fabs(c.y - q.y) / sy + a / 30 < limit;
        });
        if (!near)
            kept.push_back(c);
    }
    candidates.swap(kept);
}

// Reduces matches at the same place to one, whatever their angles. The best of a group stays,
// since the input arrives sorted by score.
std::vector<EdgeMatch> EdgeFeatureMatcher::mergeNearby(const std::vector<EdgeMatch> &sorted, int templWidth,
                                                       int templHeight)
{
    // Radius in full-size pixels: a 200 x 200 template gives 80, while 100 x 100 would give 40 and
    // is raised to 50.
    const float radius = std::max(0.4f * float(std::min(templWidth, templHeight)), 50.0f);
    std::vector<EdgeMatch> kept;
    for (const EdgeMatch &c : sorted) {
        auto near = std::find_if(kept.begin(), kept.end(), [&](const EdgeMatch &q) {
            return std::hypot(c.x - q.x, c.y - q.y) < radius;
        });
        if (near == kept.end())
            kept.push_back(c);
        else if (c.score > near->score)
            *near = c;
    }
    return kept;
}

// Climbs to a better pose in up to five rounds by trying neighbours half a pixel and half a degree
// away. The pose comes in with its score from coarseScore, and a fine score has to beat that;
// otherwise pose and score stay as they were.
void EdgeFeatureMatcher::refinePose(EdgeMatch &best, const GradientLevel &g, const TemplateLevel &t)
{
    float stepXY = 0.5f;
    float stepAngle = 0.5f;
    for (int round = 0; round < 5; ++round) {
        bool improved = false;
        // best can change inside these loops. The upper bounds then follow the new pose, while the
        // running values simply continue from where they are.
        for (float y = best.y - stepXY; y <= best.y + stepXY; y += stepXY) {
            for (float x = best.x - stepXY; x <= best.x + stepXY; x += stepXY) {
                for (float a = best.angle - stepAngle; a <= best.angle + stepAngle; a += stepAngle) {
                    const float score = fineScore(g, t, x, y, a);
                    if (score > best.score) {
                        best = {x, y, a, score};
                        improved = true;
                    }
                }
            }
        }
        // Steps shrink only after a round without gain, so a pose that still improves keeps its
        // stride. At the smallest they reach 0.03125 in the fifth round.
        if (!improved) {
            stepXY *= 0.5f;
            stepAngle *= 0.5f;
        }
    }
}

// Cuts the matched region out of the search picture, straightens it to the size of the reference
// and measures how much of it differs. Returns true when the differing share stays within the
// limit.
bool EdgeFeatureMatcher::passesDefectCheck(const cv::Mat &searchGray, const cv::Mat &reference, const EdgeMatch &m,
                                           const TemplateLevel &level0, float maxDefectRatio)
{
    const int W = reference.cols;
    const int H = reference.rows;
    const float hw = level0.width / 2.0f;
    const float hh = level0.height / 2.0f;
    const Turn turn(m.angle);
    // Corners of the full-size template about its centre, starting top left and going round. The
    // target corners must keep this order, or the region would be warped mirrored or twisted.
    const cv::Point2f local[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    cv::Point2f source[4];
    for (int i = 0; i < 4; ++i)
        source[i] = {local[i].x * turn.c - local[i].y * turn.s + m.x, local[i].x * turn.s + local[i].y * turn.c + m.y};
    const cv::Point2f target[4] = {{0, 0}, {float(W - 1), 0}, {float(W - 1), float(H - 1)}, {0, float(H - 1)}};
    cv::Mat X;
    // Parts of the region outside the search picture are filled with black, so a match cut off by
    // the border tends to show up as a difference.
    cv::warpPerspective(searchGray, X, cv::getPerspectiveTransform(source, target), cv::Size(W, H), cv::INTER_LINEAR,
                        cv::BORDER_CONSTANT, cv::Scalar::all(0));
    cv::Mat xf, yf;
    X.convertTo(xf, CV_32F);
    reference.convertTo(yf, CV_32F);

    // The window is a sixth of the short side but at least 11, and made odd so that it has a
    // middle pixel: 25 gives 11, 72 gives 12 and then 13.
    int k = std::max(11, std::min(W, H) / 6);
    if (k % 2 == 0)
        ++k;
    const cv::Size box(k, k);
    // Subtracting the local mean removes slow changes in brightness, so uneven lighting alone
    // hardly counts.
    const auto residual = [&](const cv::Mat &image) {
        cv::Mat blurred;
        cv::blur(image, blurred, box);
        return cv::Mat(image - blurred);
    };
    // Local strength of the residual as a root mean square. The added 1 keeps the division below
    // finite and stops faint noise in flat areas from being blown up.
    const auto spread = [&](const cv::Mat &r) {
        cv::Mat blurred, root;
        cv::blur(r.mul(r), blurred, box);
        cv::sqrt(blurred, root);
        return cv::Mat(root + 1.0f);
    };
    const cv::Mat rx = residual(xf);
    const cv::Mat ry = residual(yf);
    const cv::Mat p = cv::abs(rx - ry);
    cv::Mat u;
    cv::divide(p, (spread(rx) + spread(ry)) * 0.5f, u);

    const auto gradient = [](const cv::Mat &image) {
        cv::Mat dx, dy, magnitude;
        cv::Sobel(image, dx, CV_32F, 1, 0, 3);
        cv::Sobel(image, dy, CV_32F, 0, 1, 3);
        cv::magnitude(dx, dy, magnitude);
        return magnitude;
    };
    cv::Mat e = cv::abs(gradient(yf) - gradient(xf));

    // Scales a map so that its largest value is 1. Nearly empty maps are left alone, as dividing
    // by a tiny number would turn rounding noise into differences.
    const auto normalise = [](cv::Mat &m) {
        double largest = 0;
        cv::minMaxLoc(m, nullptr, &largest);
        if (largest > 1e-6)
            m /= largest;
    };
    normalise(e);
    normalise(u);
    // The weights add up to 1, so the result stays between 0 and 1. Edge 0.5 with texture 0 gives
    // 0.325 and is not counted; with texture 0.1 it gives 0.36 and is.
    const cv::Mat combined = 0.65f * e + 0.35f * u;
    const double ratio = double(cv::countNonZero(combined > 0.35f)) / (double(W) * H);
    // A general brightness difference widens the limit by up to 0.25. Means 51 grey levels apart
    // add 51 / 255 * 0.25 = 0.05, so a limit of 0.10 becomes 0.15.
    const double compensation = std::fabs(cv::mean(X)[0] - cv::mean(reference)[0]) / 255.0 * 0.25;
    const float limit = float(maxDefectRatio + compensation);
    if (ratio <= limit)
        return true;
    qDebug() << "  缺陷过滤: 综合差异占比" << ratio << ">" << limit << "(原始阈值" << maxDefectRatio << "+亮度补偿"
             << compensation << ")";
    return false;
}

std::vector<EdgeMatch> EdgeFeatureMatcher::match(const QImage &image, float minScore, int matchCount,
                                                 float iouThreshold, float maxDefectRatio) const
{
    Q_UNUSED(iouThreshold)
    const std::shared_ptr<const Template> taught = snapshot();
    if (taught->pyramid.empty()) {
        qWarning() << "[match] 错误: 模板金字塔为空!";
        return {};
    }
    if (image.isNull()) {
        qWarning() << "[match] 错误: 搜索图为空!";
        return {};
    }
    QImage level = toGray(image);
    // The full-size copy is kept for the defect check, because level is halved in the loop below.
    const cv::Mat searchGray = toMat(level);
    QElapsedTimer timer;
    timer.start();
    qDebug() << "\n\n=== [match] 开始匹配 ===";
    qDebug() << "搜索图尺寸:" << level.width() << "x" << level.height();
    qDebug() << "最小分数阈值:" << minScore;

    const int L = int(taught->pyramid.size());
    std::vector<GradientLevel> search;
    // search[j] has to be as many halvings down as pyramid[j], so one gradient map is made for
    // each template level.
    for (int j = 0; j < L; ++j) {
        if (level.width() < 1 || level.height() < 1) {
            qWarning() << "[match] 错误: 搜索图太小";
            return {};
        }
        search.push_back(computeGradients(level));
        const GradientLevel &g = search.back();
        const int nonZero = int(std::count_if(g.magnitude.begin(), g.magnitude.end(), [](float m) { return m > 0; }));
        const float largest = *std::max_element(g.magnitude.begin(), g.magnitude.end());
        qDebug() << "搜索图第" << j << "层: 尺寸" << g.width << "x" << g.height << "非零梯度" << nonZero << "最大幅值"
                 << largest;
        if (j + 1 < L)
            level = halved(level);
    }

    std::vector<EdgeMatch> candidates;
    // Runs from the smallest level to full size; each pass reads the poses of the one before from
    // candidates and replaces them at its end.
    for (int i = L - 1; i >= 0; --i) {
        const TemplateLevel &t = taught->pyramid[size_t(i)];
        const GradientLevel &g = search[size_t(i)];
        qDebug() << "\n--- 搜索第" << i << "层 ---";
        qDebug() << "模板特征点数:" << t.points.size();
        qDebug() << "搜索图尺寸:" << g.width << "x" << g.height;
        std::vector<EdgeMatch> accepted;
        if (i == L - 1) {
            const int shortSide = std::min(t.width, t.height);
            // The grid widens with the template: a short side of 15 gives 1, 25 gives 3, and from
            // 32 on it is 4. Gaps left here are covered by the local search on the next level.
            const int step = std::max(1, std::min(4, shortSide / 8));
            const float angleStep = topAngleStep(int(t.points.size()));
            qDebug() << "顶层模式: 全图粗搜索 step=" << step << "angleStep=" << angleStep << "(短边" << shortSide
                     << "特征点" << t.points.size() << ")";
            std::vector<float> angles;
            for (float a = -180; a <= 180; a += angleStep)
                angles.push_back(a);
            // Angles are scanned in parallel, each into its own list; the
            // lists are joined in angle order, so the result does not depend
            // on the number of threads.
            std::vector<std::vector<EdgeMatch>> perAngle(angles.size());
            // Used only for the log. Both lists get their full size beforehand, so the threads
            // write to separate slots and need no lock.
            std::vector<float> bestPerAngle(angles.size(), 0.0f);
            cv::parallel_for_(cv::Range(0, int(angles.size())), [&](const cv::Range &range) {
                for (int k = range.start; k < range.end; ++k) {
                    const float a = angles[size_t(k)];
                    for (int y = 0; y < g.height; y += step) {
                        for (int x = 0; x < g.width; x += step) {
                            // At its last point the early exit tests the finished sum, so for a
                            // positive minScore anything under 0.75 of it comes back as 0 and does
                            // not pass the test below.
                            const float score = coarseScore(g, t, float(x), float(y), a, 0.75f * minScore, i, L - 1);
                            bestPerAngle[size_t(k)] = std::max(bestPerAngle[size_t(k)], score);
                            if (score > 0.6f * minScore)
                                perAngle[size_t(k)].push_back({float(x), float(y), a, score});
                        }
                    }
                }
            });
            const qint64 poses = qint64(angles.size()) * ((g.height + step - 1) / step) * ((g.width + step - 1) / step);
            float best = 0;
            for (size_t k = 0; k < angles.size(); ++k) {
                best = std::max(best, bestPerAngle[k]);
                accepted.insert(accepted.end(), perAngle[k].begin(), perAngle[k].end());
            }
            qDebug() << "顶层搜索统计:";
            qDebug() << "  总位姿数:" << poses;
            qDebug() << "  通过阈值位姿数:" << accepted.size();
            qDebug() << "  最高分:" << best;
            qDebug() << "  阈值:" << 0.8f * minScore;
            suppressCandidates(accepted, 1.0f, g.width, g.height);
            qDebug() << "  筛选后候选数:" << accepted.size();
            if (accepted.size() > 500) {
                keepBest(accepted, 500);
                qDebug() << "  截断后候选数:" << 500;
            }
        } else {
            // Reduced levels try six angles from -5 to 5 degrees and 49 positions, 294 poses per
            // candidate. Level 0 tries -1, 0 and 1 degree with 25 positions, 75 poses, because the
            // pose is already close.
            const float range = i >= 1 ? 5.0f : 1.0f;
            const float angleStep = i >= 1 ? 2.0f : 1.0f;
            const int radius = i >= 1 ? 3 : 2;
            const float limit = acceptanceLimit(i, L, minScore);
            qDebug() << "精细模式: 局部搜索 step=" << 1 << "angleStep=" << angleStep << "searchRange=" << radius
                     << "上层候选数:" << candidates.size();
            // One list per upper candidate, joined in candidate order.
            std::vector<std::vector<EdgeMatch>> perCandidate(candidates.size());
            std::vector<float> bestPerCandidate(candidates.size(), 0.0f);
            std::vector<qint64> searchesPerCandidate(candidates.size(), 0);
            cv::parallel_for_(cv::Range(0, int(candidates.size())), [&](const cv::Range &r) {
                for (int k = r.start; k < r.end; ++k) {
                    const EdgeMatch &c = candidates[size_t(k)];
                    // The next level is twice as large, so a candidate at x = 37 is searched
                    // around 74.
                    const int x0 = int(2 * c.x);
                    const int y0 = int(2 * c.y);
                    for (float a = c.angle - range; a <= c.angle + range; a += angleStep) {
                        for (int dy = -radius; dy <= radius; ++dy) {
                            for (int dx = -radius; dx <= radius; ++dx) {
                                ++searchesPerCandidate[size_t(k)];
                                const int x = x0 + dx;
                                const int y = y0 + dy;
                                if (x < 0 || x >= g.width || y < 0 || y >= g.height)
                                    continue;
                                // The early exit is 0, so the score is complete even for weak
                                // poses and the best score in the log is a real one.
                                const float score = coarseScore(g, t, float(x), float(y), a, 0.0f, i, L - 1);
                                bestPerCandidate[size_t(k)] = std::max(bestPerCandidate[size_t(k)], score);
                                if (score > limit)
                                    perCandidate[size_t(k)].push_back({float(x), float(y), a, score});
                            }
                        }
                    }
                }
            });
            qint64 searches = 0;
            float best = 0;
            for (size_t k = 0; k < candidates.size(); ++k) {
                searches += searchesPerCandidate[k];
                best = std::max(best, bestPerCandidate[k]);
                accepted.insert(accepted.end(), perCandidate[k].begin(), perCandidate[k].end());
            }
            qDebug() << "局部搜索统计:";
            qDebug() << "  总搜索次数:" << searches;
            qDebug() << "  通过阈值次数:" << accepted.size();
            qDebug() << "  最高分:" << best;
            qDebug() << "  阈值:" << minScore;
            // The limit is half that of the top level, so poses that lie closer together can stay
            // apart until full size decides.
            suppressCandidates(accepted, 0.5f, g.width, g.height);
            qDebug() << "  筛选后候选数:" << accepted.size();
        }
        const size_t cap = size_t(candidateCap(L - 1 - i));
        if (accepted.size() > cap) {
            keepBest(accepted, cap);
            qDebug() << "  截断后候选数:" << accepted.size();
        }
        // If nothing was accepted, candidates is now empty; the remaining levels then do no work
        // and the result is empty.
        candidates.swap(accepted);
    }

    if (!candidates.empty()) {
        qDebug() << "开始亚像素精化...";
        // Each thread changes only its own candidates and merely reads the gradients and the
        // template, so no lock is needed.
        cv::parallel_for_(cv::Range(0, int(candidates.size())), [&](const cv::Range &r) {
            for (int k = r.start; k < r.end; ++k)
                refinePose(candidates[size_t(k)], search[0], taught->pyramid[0]);
        });
    }
    std::vector<EdgeMatch> results;
    for (const EdgeMatch &c : candidates) {
        // The level limits may have let poses below minScore through; the full limit applies only
        // now, after refinement had its chance to raise the score.
        if (c.score >= minScore)
            results.push_back(c);
        else
            qDebug() << "  精化后分数不足，丢弃: score=" << c.score << "<" << minScore;
    }
    qDebug() << "\n=== [match] 最终结果 ===";
    qDebug() << "原始结果数:" << results.size();
    std::stable_sort(results.begin(), results.end(), byScoreDescending);
    results = mergeNearby(results, taught->pyramid[0].width, taught->pyramid[0].height);
    // A matchCount of 0 or less means no limit. The cut needs the order by score made above, so
    // that the weakest matches go.
    if (matchCount > 0 && int(results.size()) > matchCount) {
        results.resize(size_t(matchCount));
        qDebug() << "按 matchCount 截断后结果数:" << results.size();
    }
    // The costly picture comparison runs last and only on what is left, so it can leave fewer than
    // matchCount results. A ratio of 0 or less switches it off.
    if (maxDefectRatio > 0 && !taught->templateImage.empty()) {
        results.erase(std::remove_if(results.begin(), results.end(),
                                     [&](const EdgeMatch &m) {
                                         return !passesDefectCheck(searchGray, taught->templateImage, m,
                                                                   taught->pyramid[0], maxDefectRatio);
                                     }),
                      results.end());
    }
    qDebug() << "去重后结果数:" << results.size();
    for (const EdgeMatch &m : results)
        qDebug() << "  结果: x=" << m.x << "y=" << m.y << "angle=" << m.angle << "score=" << m.score;
    // The path is copied under the lock so that the file is probed without holding it.
    QString path;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        path = m_imagePath;
    }
    if (!path.isEmpty() && QImageReader(path).canRead())
        qDebug() << "=== [match] 总耗时:" << timer.elapsed() << "ms ===";
    qDebug() << "=== [match] 结束 ===\n";
    return results;
}

// Returns the level 0 points relative to the template's centre, not to its top left corner; half
// of them may well be negative. Without a template the list is empty.
std::vector<QPointF> EdgeFeatureMatcher::getTemplatePoints() const
{
    const std::shared_ptr<const Template> taught = snapshot();
    if (taught->pyramid.empty()) {
        qWarning() << "[getTemplatePoints] 警告：模板金字塔为空！";
        return {};
    }
    std::vector<QPointF> points;
    for (const FeaturePoint &p : taught->pyramid[0].points)
        points.emplace_back(p.x, p.y);
    qDebug() << "[getTemplatePoints] 返回特征点数量:" << points.size();
    return points;
}

QImage EdgeFeatureMatcher::drawFeaturePoints(const QImage &picture) const
{
    const std::shared_ptr<const Template> taught = snapshot();
    if (taught->pyramid.empty() || picture.isNull())
        return picture;
    // The conversion gives a copy in a format that can show the red marks, even for a grey
    // picture, and leaves the caller's image unchanged.
    QImage canvas = picture.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::red, 2));
    // Adding the centre turns the stored offsets back into template pixels, so the picture should
    // be the taught image at its original size.
    for (const FeaturePoint &p : taught->pyramid[0].points)
        painter.drawEllipse(QPointF(p.x + taught->center.x(), p.y + taught->center.y()), 3.0, 3.0);
    // The painter has to let go of the canvas before the image is handed out.
    painter.end();
    return canvas;
}
