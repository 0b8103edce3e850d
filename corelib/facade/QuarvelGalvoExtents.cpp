// Where items would land on the galvo field, asked before a job is made so
// that the host can refuse or warn before anything reaches the controller.
#include "Quarvel.h"

#include "UnitHelpers.h"
#include "canvas/items/GraphicsItem.h"
#include "facade/ItemSummary.h"
#include "markdata/GalvoMapping.h"
#include "markdata/GenerationEnvironment.h"

#include <QGraphicsItem>

#include <cmath>
#include <limits>

namespace {
// The pointer's laser source: preview data map every shape through it.
constexpr int GalvoExtentsPreviewSource = 3;
// Delay shapes hold no points.
constexpr int GalvoExtentsDelayId = 15;

// The run mirrors as bits 0 and 1 of "$3" say.
GalvoMapping::Options runMirrors()
{
    const int mirrors = GenerationEnvironment::devInt(QStringLiteral("$3"));
    GalvoMapping::Options options;
    options.mirrorX = mirrors & 1;
    options.mirrorY = mirrors & 2;
    return options;
}

QRectF galvoBoxOf(const QRectF &sceneBox, double fieldWidth, const GalvoMapping::ScaleSet &set,
                  const GalvoMapping::Options &options)
{
    double minX = std::numeric_limits<double>::infinity();
    double minY = minX;
    double maxX = -minX;
    double maxY = -minX;
    bool finite = true;
    for (const QPointF &corner : {sceneBox.topLeft(), sceneBox.topRight(), sceneBox.bottomLeft(),
                                  sceneBox.bottomRight()}) {
        const QPointF g = GalvoMapping::mapUserPoint(GenerationEnvironment::toUserUnit(corner.x()),
                                                     GenerationEnvironment::toUserUnit(corner.y()), 65535.0,
                                                     fieldWidth, set, options);
        finite = finite && std::isfinite(g.x()) && std::isfinite(g.y());
        minX = std::fmin(minX, g.x());
        minY = std::fmin(minY, g.y());
        maxX = std::fmax(maxX, g.x());
        maxY = std::fmax(maxY, g.y());
    }
    if (!finite) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        return QRectF(QPointF(nan, nan), QPointF(nan, nan));
    }
    return QRectF(QPointF(minX, minY), QPointF(maxX, maxY));
}

// Where a shape's marks land on the scene: its outline, and the lines it
// marks beyond it (a barcode's readable text lies under the bars, outside
// the outline the item is sized by).
QRectF markedSceneBox(QGraphicsItem *shape, const GraphicsItem &object)
{
    const QRectF outline = shape->sceneBoundingRect();
    double minX = std::numeric_limits<double>::infinity();
    double minY = minX;
    double maxX = -minX;
    double maxY = -minX;
    for (const QPolygonF &polygon : object.polygons()) {
        for (const QPointF &point : polygon) {
            minX = std::fmin(minX, point.x());
            minY = std::fmin(minY, point.y());
            maxX = std::fmax(maxX, point.x());
            maxY = std::fmax(maxY, point.y());
        }
    }
    if (!(minX <= maxX && minY <= maxY))
        return outline;
    const QRectF marked = shape->mapRectToScene(QRectF(QPointF(minX, minY), QPointF(maxX, maxY)));
    return QRectF(QPointF(std::fmin(outline.left(), marked.left()), std::fmin(outline.top(), marked.top())),
                  QPointF(std::fmax(outline.right(), marked.right()), std::fmax(outline.bottom(), marked.bottom())));
}
} // namespace

double Quarvel::galvoFieldWidth() const
{
    const int field = int(GenerationEnvironment::devDouble(QStringLiteral("$130")));
    return field == 0 ? 110.0 : double(field);
}

QList<QRectF> Quarvel::galvoExtents(QList<QGraphicsItem *> items, bool preview) const
{
    const double fieldWidth = galvoFieldWidth();
    const int hw05 = GenerationEnvironment::devInt(QStringLiteral("$HW05"));
    const GalvoMapping::Options options = runMirrors();
    QList<QRectF> extents;
    extents.reserve(items.size());
    for (QGraphicsItem *item : std::as_const(items)) {
        QRectF united;
        bool any = false;
        bool finite = true;
        for (QGraphicsItem *shape : ItemSummary::shapesOf(item)) {
            auto *object = static_cast<GraphicsItem *>(shape);
            if (!object->print || object->shapeId == GalvoExtentsDelayId)
                continue;
            const int source = preview ? GalvoExtentsPreviewSource : object->baseParam().BLUE_LIGHT;
            const QRectF box =
                galvoBoxOf(markedSceneBox(shape, *object), fieldWidth, GalvoMapping::scaleSetFor(hw05, source), options);
            finite = finite && std::isfinite(box.left());
            united = any ? united.united(box) : box;
            any = true;
        }
        if (!finite) {
            const double nan = std::numeric_limits<double>::quiet_NaN();
            united = QRectF(QPointF(nan, nan), QPointF(nan, nan));
        }
        extents.append(united);
    }
    return extents;
}

QRectF Quarvel::galvoBox(QRectF fromCentre, int source) const
{
    // Items are placed about the integer half of the scene's side.
    const double centre = double(GenerationEnvironment::sceneRectSize() / 2);
    const QRectF scene(QPointF(toSceneUnit(fromCentre.left()) + centre, toSceneUnit(fromCentre.top()) + centre),
                       QPointF(toSceneUnit(fromCentre.right()) + centre, toSceneUnit(fromCentre.bottom()) + centre));
    const int hw05 = GenerationEnvironment::devInt(QStringLiteral("$HW05"));
    return galvoBoxOf(scene, galvoFieldWidth(), GalvoMapping::scaleSetFor(hw05, source), runMirrors());
}
