/*
 * Transforms, moves or splits a painter path one element at a time, polling the feedback on the
 * way. map() passes pure moves to translate() and leaves empty paths, identity and perspective to
 * Qt; toSubpathPolygons() walks straight-line paths itself and leaves those with a curve to Qt.
 * After false the output must not be used, as it may be half done.
 */
#include "geometry/PathPasses.h"

#include "GenerationFeedback.h"

namespace PathPasses {

bool map(const QPainterPath &path, const QTransform &transform, QPainterPath &out,
         const GenerationFeedback *feedback)
{
    // A perspective maps curves anew, which only Qt's own pass does.
    if (transform.type() == QTransform::TxNone || transform.type() >= QTransform::TxProject
        || path.elementCount() == 0) {
        out = transform.map(path);
        return !stopRequested(feedback);
    }
    if (transform.type() == QTransform::TxTranslate) {
        out = path;
        return translate(out, transform.dx(), transform.dy(), feedback);
    }
    // The copy brings the element types and fill rule along, so the loop has only positions to
    // rewrite. Curve control points count as elements too, and mapping them maps the curve, since
    // the transform is affine here.
    out = path;
    const int count = out.elementCount();
    for (int i = 0; i < count; ++i) {
        if (stopRequestedAt(feedback, i))
            return false;
        const QPainterPath::Element e = out.elementAt(i);
        const QPointF p = transform.map(QPointF(e.x, e.y));
        out.setElementPositionAt(i, p.x(), p.y());
    }
    return true;
}

bool translate(QPainterPath &path, qreal dx, qreal dy, const GenerationFeedback *feedback)
{
    // Qt leaves the path alone for no move at all, -0 coordinates included.
    if (dx == 0 && dy == 0)
        return !stopRequested(feedback);
    const int count = path.elementCount();
    for (int i = 0; i < count; ++i) {
        if (stopRequestedAt(feedback, i))
            return false;
        const QPainterPath::Element e = path.elementAt(i);
        path.setElementPositionAt(i, e.x + dx, e.y + dy);
    }
    return true;
}

bool toSubpathPolygons(const QPainterPath &path, const QTransform &transform, QList<QPolygonF> &out,
                       const GenerationFeedback *feedback)
{
    out.clear();
    if (path.isEmpty())
        return !stopRequested(feedback);
    QPolygonF current;
    const int count = path.elementCount();
    for (int i = 0; i < count; ++i) {
        if (stopRequestedAt(feedback, i))
            return false;
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            // A sub-path with no line after its move holds one point and is dropped: move, move,
            // line gives a single polygon of two points.
            if (current.size() > 1)
                out.append(current);
            current.clear();
            current.reserve(16);
            current.append(transform.map(QPointF(e.x, e.y)));
            break;
        case QPainterPath::LineToElement: current.append(transform.map(QPointF(e.x, e.y))); break;
        // The assignment replaces what was collected so far, so a curve late in the path leaves no
        // sub-path in twice.
        default:
            // Curves are flattened as Qt flattens them, by Qt's own pass.
            out = path.toSubpathPolygons(transform);
            return !stopRequested(feedback);
        }
    }
    // No further move follows the last sub-path, so it is stored here.
    if (current.size() > 1)
        out.append(current);
    return true;
}

} // namespace PathPasses
