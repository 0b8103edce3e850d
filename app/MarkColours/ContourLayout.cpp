/*
 * Works out contour geometry in three strands: dropping unsuitable groups from a rotated image,
 * listing groups in reading order, and choosing one label point per path. The first two both
 * reduce a group to the centre of its point box. Label placement sorts its records by box size,
 * picks greedily from a fixed set of candidate points and then nudges the picks apart. No state is
 * kept between calls.
 */
#include "MarkColours/ContourLayout.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace ContourLayout {

// At 90 degrees a 400 x 300 image gives, up to rounding, a 300 x 400 area at (50, -50): the centre
// stays at (200, 150), so the corner can be negative.
QRectF calculateEffectiveArea(double angle, const QSize &size)
{
    const double radians = angle * M_PI / 180.0;
    const double c = std::abs(std::cos(radians));
    const double s = std::abs(std::sin(radians));
    const double w = size.width();
    const double h = size.height();
    const double width = s * h + c * w;
    const double height = s * w + c * h;
    return QRectF((w - width) / 2, (h - height) / 2, width, height);
}

double contourGroupArea(const Group &group)
{
    double total = 0;
    for (const auto &polygon : group) {
        const int n = int(polygon.size());
        if (n < 3)
            continue;
        // Shoelace sum, where the modulo joins the last point to the first. Taking the absolute
        // value per polygon makes its winding direction irrelevant.
        double twice = 0;
        for (int i = 0; i < n; ++i) {
            const QPointF &p = polygon.at(i);
            const QPointF &q = polygon.at((i + 1) % n);
            twice += p.x() * q.y() - q.x() * p.y();
        }
        total += std::abs(twice) / 2;
    }
    return total;
}

QRectF pointBox(const Group &group)
{
    bool any = false;
    double left = 0, top = 0, right = 0, bottom = 0;
    for (const auto &polygon : group) {
        for (const QPointF &p : polygon) {
            // The first point seeds all four edges; starting from the zeros would stretch the box
            // to the origin.
            if (!any) {
                left = right = p.x();
                top = bottom = p.y();
                any = true;
                continue;
            }
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y());
        }
    }
    // A single point (5, 5) gives the box from (5, 5) to (6, 6) with its centre at 5.5. Without
    // points the null rectangle has its centre at (0, 0).
    return any ? QRectF(QPointF(left, top), QPointF(right + 1, bottom + 1)) : QRectF();
}

Groups filterRotatedContours(const Groups &groups, double angle, const QSize &imageSize)
{
    const QRectF area = calculateEffectiveArea(angle, imageSize);
    // The margin comes from the shorter side and applies to all four edges: a 300 x 400 area loses
    // 15 on each side.
    const double margin = 0.05 * std::min(area.width(), area.height());
    const QRectF safe = area.adjusted(margin, margin, -margin, -margin);

    Groups kept;
    for (int i = 0; i < groups.size(); ++i) {
        const Group &group = groups.at(i);
        const QPointF centre = pointBox(group).center();
        bool failed = false;
        // A centre exactly on the border passes. The later tests run even after a failure, so the
        // log gives every reason for a dropped group.
        if (centre.x() < safe.left() || centre.x() > safe.right() || centre.y() < safe.top()
            || centre.y() > safe.bottom()) {
            qDebug() << "旋转图像过滤：轮廓" << i << "靠近有效区域边缘";
            failed = true;
        }
        if (contourGroupArea(group) < 50) {
            qDebug() << "旋转图像过滤：轮廓" << i << "面积过小";
            failed = true;
        }
        // Points count across all polygons of the group, so two triangles make 6 and pass.
        int points = 0;
        for (const auto &polygon : group)
            points += int(polygon.size());
        if (points <= 4) {
            qDebug() << "旋转图像过滤：轮廓" << i << "点数不足";
            failed = true;
        }
        if (!failed)
            kept.append(group);
    }
    return kept;
}

bool readsBefore(const OrderEntry &a, const OrderEntry &b)
{
    // With (x, y) of a = (30, 0), b = (20, 8) and c = (10, 16), b goes before a and c before b,
    // yet a goes before c because their y differ by 16.
    if (std::abs(a.y - b.y) > 10)
        return a.y < b.y;
    return a.x < b.x;
}

void sortReadingOrder(QList<OrderEntry> &entries)
{
    for (int i = 1; i < entries.size(); ++i) {
        const OrderEntry key = entries.at(i);
        int j = i - 1;
        // Moves only past entries that key strictly precedes, so entries that compare equal keep
        // their input order.
        while (j >= 0 && readsBefore(key, entries.at(j))) {
            entries[j + 1] = entries.at(j);
            --j;
        }
        entries[j + 1] = key;
    }
}

QList<int> readingOrder(const Groups &groups)
{
    QList<OrderEntry> entries;
    // Entries carry the index in groups, so skipping an empty group does not shift the numbers of
    // the others.
    for (int i = 0; i < groups.size(); ++i) {
        if (groups.at(i).isEmpty())
            continue;
        const QPointF centre = pointBox(groups.at(i)).center();
        entries.append({i, centre.x(), centre.y()});
    }
    sortReadingOrder(entries);
    QList<int> order;
    for (const OrderEntry &e : entries)
        order.append(e.index);
    return order;
}

namespace {

// Working record for one path. path is the index in the caller's list and survives the sort;
// chosen starts as the best candidate and then moves in the repulsion passes.
struct LabelEntry
{
    int path = 0;
    QRectF box;
    QPointF centre;
    QList<QPointF> candidates;
    QPointF chosen;
};

QList<QPointF> candidatesOf(const QPainterPath &path, const QRectF &box)
{
    const QPointF c = box.center();
    const double hw = box.width() / 2;
    const double hh = box.height() / 2;
    // Negative y is up. The order matters, because the earlier candidate wins an equal score. In a
    // box 100 high the first one lies 32.5 above the centre.
    const QPointF offsets[] = {{0, -0.65 * hh},        {-0.6 * hw, -0.3 * hh}, {0.6 * hw, -0.3 * hh},
                               {-0.65 * hw, 0},        {0.65 * hw, 0},         {0, 0.65 * hh},
                               {0, 0}};
    QList<QPointF> inside;
    for (const QPointF &offset : offsets) {
        if (path.contains(c + offset))
            inside.append(c + offset);
    }
    // A ring may contain none of the points. The centre then stands in, so the list is never
    // empty, which placeLabels needs for first().
    if (inside.isEmpty())
        inside.append(c);
    return inside;
}

double scoreOf(const LabelEntry &entry, const QPointF &p, const QList<QPointF> &taken)
{
    // With no label placed yet the distance is the same for each candidate, and only the
    // adjustments below decide. Later, a point 40 from its nearest label scores 100 above the
    // centre and 10 below it, before the edge penalty.
    double d = 1e9;
    if (!taken.isEmpty()) {
        for (const QPointF &q : taken)
            d = std::min(d, std::hypot(p.x() - q.x(), p.y() - q.y()));
    }
    // Labels sit better above the middle than below it.
    if (p.y() < entry.centre.y())
        d += 60;
    else if (p.y() > entry.centre.y())
        d -= 30;
    const QRectF &b = entry.box;
    const double m = 0.08 * std::min(b.width(), b.height());
    const bool clear = b.left() + m <= p.x() && p.x() <= b.right() - m && b.top() + m <= p.y()
        && p.y() <= b.bottom() - m;
    return clear ? d : d - 15;
}

} // namespace

QList<QPointF> placeLabels(const QList<QPainterPath> &paths)
{
    QList<LabelEntry> entries;
    for (int i = 0; i < paths.size(); ++i) {
        LabelEntry e;
        e.path = i;
        e.box = paths.at(i).boundingRect();
        e.centre = e.box.center();
        // Odd-even filling makes inner outlines count as holes in contains(); it is set on a copy.
        QPainterPath oddEven = paths.at(i);
        oddEven.setFillRule(Qt::OddEvenFill);
        e.candidates = candidatesOf(oddEven, e.box);
        entries.append(e);
    }
    // Larger boxes choose first, and smaller ones then score against the points already taken.
    // Equal areas keep input order.
    std::stable_sort(entries.begin(), entries.end(), [](const LabelEntry &a, const LabelEntry &b) {
        return a.box.width() * a.box.height() > b.box.width() * b.box.height();
    });

    QList<QPointF> taken;
    for (LabelEntry &e : entries) {
        double best = -1e9;
        QPointF chosen = e.candidates.first();
        for (const QPointF &p : e.candidates) {
            const double s = scoreOf(e, p, taken);
            if (s > best) {
                best = s;
                chosen = p;
            }
        }
        e.chosen = chosen;
        taken.append(chosen);
    }

    // Moves take effect at once, so later entries in the same pass react to them. The passes end
    // early once nothing moves.
    for (int pass = 0; pass < 25; ++pass) {
        bool moved = false;
        for (int k = 0; k < entries.size(); ++k) {
            const QPointF p = entries.at(k).chosen;
            QPointF push(0, 0);
            for (int o = 0; o < entries.size(); ++o) {
                if (o == k)
                    continue;
                const QPointF q = entries.at(o).chosen;
                const double f = std::hypot(p.x() - q.x(), p.y() - q.y());
                // The push grows as labels close in: 3 units at distance 50, 12 at distance 25.
                // Points 1 unit or less apart are left out, which keeps the division away from
                // zero.
                if (f > 1 && f < 75)
                    push += (p - q) / f * ((75 - f) / f) * 6;
            }
            if (std::abs(push.x()) + std::abs(push.y()) < 0.5)
                continue;
            QPainterPath path = paths.at(entries.at(k).path);
            path.setFillRule(Qt::OddEvenFill);
            // The full push is tried first, then its horizontal and vertical parts alone, so a
            // label can slide along an edge. If none lands inside the path, the label stays put.
            const QPointF tries[] = {p + push, QPointF(p.x() + push.x(), p.y()), QPointF(p.x(), p.y() + push.y())};
            for (const QPointF &t : tries) {
                if (path.contains(t)) {
                    entries[k].chosen = t;
                    moved = true;
                    break;
                }
            }
        }
        if (!moved)
            break;
    }

    // Writing by path index undoes the sort by size, so result i belongs to paths[i].
    QList<QPointF> points(paths.size());
    for (const LabelEntry &e : entries)
        points[e.path] = e.chosen;
    return points;
}

} // namespace ContourLayout
