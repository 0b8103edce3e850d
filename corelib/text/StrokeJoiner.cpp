/*
 * Merges strokes by comparing points and adding the rest of one polygon to an end of another.
 * joinCharacterStrokes() walks the list one character's block at a time and calls
 * joinAtSharedEnd() on pairs within the block until no pair joins. The counts must follow the
 * order of the polygons, because each block starts where the previous one ends.
 */
#include "text/StrokeJoiner.h"

#include <algorithm>

namespace StrokeJoiner {

bool joinAtSharedEnd(QPolygonF &a, const QPolygonF &b)
{
    // The first point of b found anywhere in a decides; only a meeting of
    // end points joins, a stroke touching the middle of another stays apart.
    qsizetype inA = -1;
    qsizetype inB = -1;
    for (qsizetype k = 0; k < b.size(); ++k) {
        inA = a.indexOf(b.at(k));
        if (inA >= 0) {
            inB = k;
            break;
        }
    }
    if (inA < 0)
        return false;
    const bool aFirst = inA == 0;
    const bool aLast = inA == a.size() - 1;
    const bool bFirst = inB == 0;
    const bool bLast = inB == b.size() - 1;
    if ((!aFirst && !aLast) || (!bFirst && !bLast))
        return false;

    // b's other points, nearest to the shared point first.
    QList<QPointF> rest;
    if (bLast) {
        for (qsizetype k = b.size() - 2; k >= 0; --k)
            rest.append(b.at(k));
    } else {
        for (qsizetype k = 1; k < b.size(); ++k)
            rest.append(b.at(k));
    }
    const bool atFront = aFirst && a.size() > 1;
    // The shared point is not repeated: P,Q with R,Q becomes P,Q,R, and P,Q with P,R becomes
    // R,P,Q.
    for (const QPointF &p : std::as_const(rest)) {
        if (atFront)
            a.prepend(p);
        else
            a.append(p);
    }
    return true;
}

void joinCharacterStrokes(QList<QPolygonF> &polygons, const QList<int> &strokeCounts)
{
    qsizetype first = 0;
    for (int declared : strokeCounts) {
        if (first >= polygons.size())
            return;
        qsizetype count = std::min<qsizetype>(std::max(declared, 0), polygons.size() - first);
        if (count == 0)
            continue;
        bool joined = true;
        // A merged stroke has a new end that may meet one passed over before, so the search
        // restarts after a join. It ends because each join removes a polygon.
        while (joined) {
            joined = false;
            for (qsizetype i = first; i < first + count && !joined; ++i) {
                for (qsizetype j = i + 1; j < first + count; ++j) {
                    if (joinAtSharedEnd(polygons[i], polygons.at(j))) {
                        polygons.removeAt(j);
                        --count;
                        joined = true;
                        break;
                    }
                }
            }
        }
        // count has shrunk with the joins: 3 strokes joined into 1 move first by 1, to the next
        // character's first stroke.
        first += count;
    }
}

} // namespace StrokeJoiner
