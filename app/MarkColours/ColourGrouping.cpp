/*
 * Finds the main colour of each contour by counting sampled pixels, measures how far that colour
 * lies from the groups built so far, and unites the outlines of contours that land in the same
 * group. mergeContoursByColor() drives this: it extracts a colour, compares it through
 * colourDistance(), then joins a group or opens a new one. Contours are taken in list order and a
 * group's colour moves with each joiner, so another order can give other groups. No state outlives
 * a call.
 */
#include "MarkColours/ColourGrouping.h"

#include <QDebug>
#include <QHash>
#include <QPainter>

#include <cmath>
#include <cstdlib>

namespace ColourGrouping {

namespace {

// Undoes the sRGB gamma of one channel, 0..1 in and 0..100 out, the scale of the white point that
// rgbToLab() divides by.
double linearised(float fraction)
{
    const double c = fraction;
    const double v = c > 0.04045 ? std::pow((c + 0.055) / 1.055, 2.4) : c / 12.92;
    return v * 100.0;
}

double labF(double t)
{
    return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0;
}

// Only the hue is halved; saturation and value keep Qt's 0..255, which the thresholds below count
// in.
struct Hsv
{
    int h = 0; // half-hue
    int s = 0;
    int v = 0;
};

Hsv hsvOf(const QColor &c)
{
    const QColor hsv = c.toHsv();
    return {halfHue(hsv), hsv.saturation(), hsv.value()};
}

bool within(int value, int low, int high)
{
    return value >= low && value <= high;
}

// In half-hue steps. The paler the colour, the less its hue says, so the wider the tolerance. The
// band 45..70 is tested first: hue 50 with saturation 200 gets 12, not 15.
int hueTolerance(const Hsv &a)
{
    if (within(a.h, 45, 70) && a.s > 100)
        return 12;
    if (a.s > 180)
        return 15;
    if (a.s > 120)
        return 20;
    if (a.s > 60)
        return 28;
    return 38;
}

// Later rules replace earlier ones.
double hueFamilyPenalty(int ha, int hb)
{
    // Depends on the direction: ha 145 against hb 0 costs 60, the swapped pair nothing.
    double p = 0;
    if (ha <= 25 && within(hb, 35, 80))
        p = 80;
    if (within(ha, 35, 80) && hb <= 25)
        p = 80;
    if (within(ha, 90, 140) && !within(hb, 90, 140))
        p = 80;
    if (ha >= 140 && hb < 140)
        p = 60;
    return p;
}

double yellowPenalty(const Hsv &a, const Hsv &b)
{
    if (!within(a.h, 45, 70))
        return 0;
    if (a.s > 100 && b.s < 90)
        return 70;
    if (a.s < 90 && b.s > 100)
        return 40;
    return 0;
}

double saturationPenalty(const Hsv &a, const Hsv &b)
{
    const int dS = std::abs(a.s - b.s);
    if (a.s > 180) {
        // With a.s at 220, a b.s of 110 costs 60 and one of 130 costs 40. As saturation ends at
        // 255, a difference above 100 here means that b is the paler one.
        if (dS > 100)
            return 60;
        return b.s < a.s - 80 ? 40 : 0;
    }
    if (a.s > 120)
        return b.s < a.s - 80 ? 40 : 0;
    if (a.s < 80)
        return b.s > a.s + 80 ? 20 : 0;
    return 0;
}

// The contour's points in image pixels; curves become straight lines.
QPainterPath inImagePixels(const QPainterPath &contour, const QTransform &sceneToImage)
{
    QPainterPath path; // odd-even fill: holes are outside
    // A curve's control points are elements too, so they become corners of the outline.
    for (int i = 0; i < contour.elementCount(); ++i) {
        const QPainterPath::Element e = contour.elementAt(i);
        const QPointF p = sceneToImage.map(QPointF(e.x, e.y));
        if (i == 0 || e.isMoveTo())
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    if (!path.isEmpty())
        path.closeSubpath();
    return path;
}

// Takes the bounding box area in pixels, not the contour's own. A box of 250 x 250 gives step 8,
// hence a grid of 32 x 32 points.
int samplingStep(qint64 area)
{
    if (area > 50000)
        return 8;
    if (area > 20000)
        return 6;
    if (area > 10000)
        return 4;
    if (area > 5000)
        return 3;
    if (area > 1000)
        return 2;
    return 1;
}

// members holds indices into the contours passed to mergeContoursByColor(); the outlines are
// fetched again when the group is united.
struct MergeGroup
{
    QColor colour;
    QList<int> members;
};

} // namespace

Lab rgbToLab(const QColor &c)
{
    const double r = linearised(c.redF());
    const double g = linearised(c.greenF());
    const double b = linearised(c.blueF());
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 95.047;
    const double y = (0.2126 * r + 0.7152 * g + 0.0722 * b) / 100.0;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 108.883;
    const double fx = labF(x);
    const double fy = labF(y);
    const double fz = labF(z);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

int halfHue(const QColor &c)
{
    return qMax(c.toHsv().hue(), 0) / 2;
}

int halfHueDifference(int a, int b)
{
    const int d = std::abs(a - b);
    // Goes the short way round: 175 and 5 differ by 170 directly but by 10 across the wrap.
    return qMin(d, 180 - d);
}

double colourDistance(const QColor &a, const QColor &b)
{
    const Hsv ha = hsvOf(a);
    const Hsv hb = hsvOf(b);
    const double dH = halfHueDifference(ha.h, hb.h);
    if (dH > hueTolerance(ha))
        return Unrelated;

    const double ph = hueFamilyPenalty(ha.h, hb.h);
    const double py = yellowPenalty(ha, hb);
    const double ps = saturationPenalty(ha, hb);

    // Hue dominates and brightness hardly counts: outside the band 45..70, a difference of 10
    // weighs 70 in hue, 20 in saturation and 3 in value.
    const double w = within(ha.h, 45, 70) ? 9.0 : 7.0;
    const double dS = std::abs(ha.s - hb.s);
    const double dV = std::abs(ha.v - hb.v);
    const double dHsv = std::sqrt((w * dH) * (w * dH) + (2 * dS) * (2 * dS) + (0.3 * dV) * (0.3 * dV)) / 720 * 100 * 0.85;

    const Lab la = rgbToLab(a);
    const Lab lb = rgbToLab(b);
    const double da = la.a - lb.a;
    const double db = la.b - lb.b;
    // Lightness L is left out, so this term adds only the difference in tint.
    const double dLab = std::sqrt(da * da + db * db) * 0.00390625 * 100 * 0.15;

    // The smallest penalty is 20, so a penalised pair never gets below a threshold of 20 or less.
    return dHsv + dLab + ph + ps + py;
}

QColor extractMainColorFromContour(const QImage &image, const QPainterPath &contour, const QTransform &sceneToImage)
{
    if (image.isNull()) {
        qWarning() << "提取主色失败：原图为空";
        return {};
    }
    const QPainterPath path = inImagePixels(contour, sceneToImage);
    // Clipping to the image keeps each later pixel() call within bounds.
    const QRect r = path.boundingRect().toAlignedRect() & image.rect();
    if (r.isEmpty()) {
        qWarning() << "提取主色失败：轮廓边界无有效像素";
        return {};
    }
    const int step = samplingStep(qint64(r.width()) * r.height());

    // One mask pixel per grid point, filled where the point lies inside the
    // path: the rasteriser fills a pixel whose centre is inside, so the
    // grid point goes to a pixel centre. One fill of the path replaces a
    // point-in-path test per grid point, which walks every edge each time.
    const int columns = (r.right() - r.left()) / step + 1;
    // The grid starts on the first pixel and never passes the last: 10 pixels at step 3 give 9 / 3
    // + 1 = 4 points, at offsets 0, 3, 6 and 9.
    const int rows = (r.bottom() - r.top()) / step + 1;
    QImage mask(columns, rows, QImage::Format_Grayscale8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        // The transforms act on a point in reverse order of these calls. With left 100 and step 4,
        // x = 108 becomes 8, then 2, then 2.5, the centre of mask column 2.
        painter.translate(0.5, 0.5);
        painter.scale(1.0 / step, 1.0 / step);
        painter.translate(-r.left(), -r.top());
        painter.drawPath(path);
    }

    QHash<QRgb, int> counts;
    for (int j = 0; j < rows; ++j) {
        const uchar *inside = mask.constScanLine(j);
        const int y = r.top() + j * step;
        for (int i = 0; i < columns; ++i) {
            if (!inside[i])
                continue;
            const int x = r.left() + i * step;
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) < 10)
                continue;
            // Clearing the low two bits counts near shades together, 100 to 103 all as 100; the
            // fixed alpha does the same for different opacities.
            ++counts[qRgba(qRed(pixel) & ~3, qGreen(pixel) & ~3, qBlue(pixel) & ~3, 255)];
        }
    }
    if (counts.isEmpty()) {
        qWarning() << "提取主色失败：轮廓内无有效像素";
        return {};
    }
    // Equal counts go to the lower value, so the result never depends on the
    // hash table's order.
    QRgb best = 0;
    int bestCount = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > bestCount || (it.value() == bestCount && it.key() < best)) {
            best = it.key();
            bestCount = it.value();
        }
    }
    return QColor::fromRgb(best);
}

// The latest joiner weighs as much as all earlier members together: 100 joined by 200 and then by
// 50 goes to 150 and back to 100, while the mean would be about 117.
QColor joinedGroupColour(const QColor &group, const QColor &joining)
{
    // The midpoint with the current group colour, not a running mean.
    return QColor((joining.red() + group.red()) / 2, (joining.green() + group.green()) / 2,
                  (joining.blue() + group.blue()) / 2, 255);
}

// The path keeps its default odd-even fill, so a polygon inside another cuts a hole whichever way
// its points run.
QPainterPath contourGroupPath(const Group &group)
{
    QPainterPath path;
    for (const Polygon &polygon : group) {
        if (polygon.size() < 3)
            continue;
        path.moveTo(polygon.first());
        for (int i = 1; i < polygon.size(); ++i)
            path.lineTo(polygon.at(i));
        path.closeSubpath();
    }
    return path;
}

Groups mergeContoursByColor(const QImage &image, const Groups &contours, double threshold,
                            const QTransform &sceneToImage)
{
    if (contours.isEmpty())
        return {};

    QList<MergeGroup> groups;
    for (int i = 0; i < contours.size(); ++i) {
        const QColor c = extractMainColorFromContour(image, contourGroupPath(contours.at(i)), sceneToImage);
        if (!c.isValid()) {
            // Black serves as an ordinary group colour from here on: a later dark contour can join
            // this group.
            groups.append({QColor(Qt::black), {i}});
            continue;
        }
        int found = -1;
        double nearest = 999999.0;
        for (int g = 0; g < groups.size(); ++g) {
            // The contour's colour must come first, since the first argument sets the tolerance
            // and penalties.
            const double d = colourDistance(c, groups.at(g).colour);
            // Unrelated gets no special case; a threshold of 999 or less is what keeps such pairs
            // apart.
            if (d < threshold && d < nearest) {
                nearest = d;
                found = g;
            }
        }
        if (found < 0) {
            groups.append({c, {i}});
            continue;
        }
        MergeGroup &group = groups[found];
        group.members.append(i);
        group.colour = joinedGroupColour(group.colour, c);
    }
    qDebug() << "颜色聚类完成：原始轮廓" << contours.size() << "个，合并为" << groups.size() << "个颜色组";

    Groups result;
    for (const MergeGroup &group : groups) {
        QPainterPath united;
        for (int member : group.members)
            united = united.united(contourGroupPath(contours.at(member)));
        // Disjoint members stay separate polygons of the one group, while overlapping ones share
        // an outline.
        const QList<QPolygonF> polygons = united.simplified().toSubpathPolygons(QTransform());
        Group merged;
        for (const QPolygonF &polygon : polygons) {
            if (polygon.size() < 3)
                continue;
            Polygon closed(polygon.cbegin(), polygon.cend());
            // Callers get each polygon with its first point repeated at the end.
            if (closed.last() != closed.first())
                closed.append(closed.first());
            merged.append(closed);
        }
        // A group whose members enclose nothing is dropped, so the result may hold fewer groups
        // than the message above counts.
        if (!merged.isEmpty())
            result.append(merged);
    }
    return result;
}

} // namespace ColourGrouping
