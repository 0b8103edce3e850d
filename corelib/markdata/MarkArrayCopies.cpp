#include "MarkArrayCopies.h"

#include "MarkRun.h"
#include "geometry/ArrayPlacement.h"

namespace MarkArrayCopies {

MarkItemView placed(const MarkItemView &view)
{
    MarkItemView all = view;
    all.arrayCopies.clear();
    if (!pending(view))
        return all;
    const QList<QPointF> &copies = view.arrayCopies;
    const bool reversed = view.arrayReversed;
    if (view.shapeId == MarkRun::TextId && view.textType == 1) {
        // A TrueType text is marked character by character; every copy's
        // characters keep their own layer runs.
        all.charPolygons = ArrayPlacement::polygonGroups(view.charPolygons, copies, reversed);
        all.charFills = ArrayPlacement::pointGroups(view.charFills, copies, reversed);
        all.charMaps = ArrayPlacement::repeated(view.charMaps, copies.size(), reversed);
        return all;
    }
    // A cell without outline or hatch leaves the item's lists as they are.
    const QList<QPolygonF> polygons = ArrayPlacement::polygons(view.polygons, copies, reversed);
    if (!polygons.isEmpty())
        all.polygons = polygons;
    const QList<QPointF> points = ArrayPlacement::points(view.fillPoints, copies);
    if (!points.isEmpty()) {
        all.fillPoints = QPolygonF(points);
        if (!view.subPathLayers.isEmpty())
            all.subPathLayers = ArrayPlacement::layers(view.subPathLayers, view.fillPoints.size(), copies.size());
    }
    return all;
}

qsizetype copyCount(const MarkItemView &view)
{
    return pending(view) ? view.arrayCopies.size() : 1;
}

} // namespace MarkArrayCopies
