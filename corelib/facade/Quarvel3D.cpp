// The facade's 3D-contour exports: the shape the 3D pages build from a
// sliced model, and its parameter record.
#include "Quarvel.h"

#include "WorkArea.h"
#include "canvas/items/CanvasItemCast.h"
#include "canvas/tools/DrawTool.h"
#include "imported/Graphics3DShape.h"

#include <algorithm>
#include <limits>

namespace {
// The slicer works in millimetres whatever unit the user has chosen.
constexpr double SceneUnitsPerMillimetre = 50.0;

Graphics3DShape *modelShapeOf(QGraphicsItem *item)
{
    return CanvasItemCast::isShape(item) ? qobject_cast<Graphics3DShape *>(static_cast<GraphicsItem *>(item))
                                         : nullptr;
}
} // namespace

QGraphicsItem *Quarvel::add3DToScene(QList<QList<QList<QPointF>>> layers, int stepDepth, float sliceSpacing,
                                     QList<double> values)
{
    DrawTool::dropUnfinishedItems();
    if (layers.isEmpty())
        return nullptr;

    // Centred on the middle of all points, so the shape's origin is the
    // model's middle and the work-area centre marks it.
    double left = std::numeric_limits<double>::max();
    double top = left;
    double right = std::numeric_limits<double>::lowest();
    double bottom = right;
    for (const QList<QList<QPointF>> &layer : std::as_const(layers)) {
        for (const QList<QPointF> &contour : layer) {
            for (const QPointF &p : contour) {
                left = std::min(left, p.x());
                right = std::max(right, p.x());
                top = std::min(top, p.y());
                bottom = std::max(bottom, p.y());
            }
        }
    }
    const QPointF centre = left <= right && top <= bottom ? QPointF((left + right) / 2, (top + bottom) / 2) : QPointF();

    // Scene y grows downwards, the slicer's upwards.
    for (QList<QList<QPointF>> &layer : layers) {
        for (QList<QPointF> &contour : layer) {
            for (QPointF &p : contour)
                p = QPointF(SceneUnitsPerMillimetre * (p.x() - centre.x()), -SceneUnitsPerMillimetre * (p.y() - centre.y()));
        }
    }
    auto *shape = new Graphics3DShape(layers, stepDepth, sliceSpacing, true, nullptr, values);
    shape->setPos(sceneRectSize / 2.0, sceneRectSize / 2.0);
    return shape;
}

s_image3DParam Quarvel::get3DModelParam(QGraphicsItem *item)
{
    const Graphics3DShape *shape = modelShapeOf(item);
    return shape ? shape->get3DParam() : s_image3DParam();
}

void Quarvel::set3DModelParam(QGraphicsItem *item, s_image3DParam param)
{
    if (Graphics3DShape *shape = modelShapeOf(item)) {
        shape->set3DParam(param);
        noteEdit();
    }
}
