/*
 * Each function walks the copies in the outer loop and the cell in the inner one, so entry i of
 * copy k lands at k * cell size + i. Callers rely on that shared order: layers() describes the
 * list points() builds, and lists made with the same reversed flag match index by index. Nothing
 * is kept between calls, and an empty cell or no copies gives an empty result.
 */
#include "geometry/ArrayPlacement.h"

#include <algorithm>

namespace ArrayPlacement {

QList<QPolygonF> polygons(const QList<QPolygonF> &cell, const QList<QPointF> &copies, bool reversed)
{
    QList<QPolygonF> all;
    all.reserve(cell.size() * copies.size());
    for (const QPointF &d : copies) {
        // Reversing changes the order of the polygons only; each keeps its own point order. Cell
        // A, B at two offsets gives B, A, B, A.
        for (qsizetype i = 0; i < cell.size(); ++i)
            all.append(cell.at(reversed ? cell.size() - 1 - i : i).translated(d));
    }
    return all;
}

QList<QPointF> points(const QList<QPointF> &cell, const QList<QPointF> &copies)
{
    QList<QPointF> all;
    all.reserve(cell.size() * copies.size());
    for (const QPointF &d : copies) {
        for (const QPointF &p : cell)
            all.append(p + d);
    }
    return all;
}

// cellPoints must be the size of the cell list given to points(), or the keys drift from the
// points they describe. Keys 4 and 10 with 10 points per cell and two copies become 4, 10, 14 and
// 20.
QMap<int, QString> layers(const QMap<int, QString> &cell, qsizetype cellPoints, qsizetype copies)
{
    // Inserted copy by copy, so that a key two copies share ends up with
    // the later copy's layer.
    QMap<int, QString> all;
    for (qsizetype i = 0; i < copies; ++i) {
        for (auto it = cell.cbegin(); it != cell.cend(); ++it)
            all.insert(it.key() + int(i * cellPoints), it.value());
    }
    return all;
}

QList<QList<QPolygonF>> polygonGroups(const QList<QList<QPolygonF>> &cell, const QList<QPointF> &copies, bool reversed)
{
    QList<QList<QPolygonF>> all;
    all.reserve(cell.size() * copies.size());
    for (const QPointF &d : copies) {
        for (qsizetype g = 0; g < cell.size(); ++g) {
            // Only the groups are reversed; the polygons inside a group stay in order.
            const QList<QPolygonF> &source = cell.at(reversed ? cell.size() - 1 - g : g);
            QList<QPolygonF> placed;
            placed.reserve(source.size());
            for (const QPolygonF &polygon : source)
                placed.append(polygon.translated(d));
            // An empty group is appended too, so that group indices still match those of
            // repeated().
            all.append(placed);
        }
    }
    return all;
}

QList<QPolygonF> pointGroups(const QList<QPolygonF> &cell, const QList<QPointF> &copies, bool reversed)
{
    QList<QPolygonF> all;
    all.reserve(cell.size() * copies.size());
    for (const QPointF &d : copies) {
        for (qsizetype g = 0; g < cell.size(); ++g) {
            const QPolygonF &source = cell.at(reversed ? cell.size() - 1 - g : g);
            QPolygonF placed;
            placed.reserve(source.size());
            for (const QPointF &p : source)
                placed.append(p + d);
            all.append(placed);
        }
    }
    return all;
}

QPainterPath boundsPath(const QList<QPolygonF> &cell, const QList<QPointF> &copies)
{
    bool any = false;
    double left = 0, top = 0, right = 0, bottom = 0;
    for (const QPolygonF &polygon : cell) {
        for (const QPointF &p : polygon) {
            // The first point sets the extremes; starting from zero would pull the origin into the
            // bounds.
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
    QPainterPath path;
    if (!any || copies.isEmpty())
        return path;
    // The corners start from the first copy for the same reason. A cell spanning x 0 to 10 with
    // copies at 0 and 30 ends at low 0, high 40.
    QPointF low(left + copies.first().x(), top + copies.first().y());
    QPointF high(right + copies.first().x(), bottom + copies.first().y());
    for (const QPointF &d : copies) {
        low.setX(std::min(low.x(), left + d.x()));
        low.setY(std::min(low.y(), top + d.y()));
        high.setX(std::max(high.x(), right + d.x()));
        high.setY(std::max(high.y(), bottom + d.y()));
    }
    path.addPolygon(QPolygonF({low, high}));
    return path;
}

} // namespace ArrayPlacement
