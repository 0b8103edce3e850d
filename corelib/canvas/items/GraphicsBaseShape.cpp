/*
 * Turns a shape's outline into what is drawn and marked: the outline is mapped through the shape's
 * transform, recentred on the item's origin, filled, and repeated as an array. Edits pass through
 * the same chain: a stretch or turn first changes only a preview, and updateCoordinate() later
 * folds the stretch into the transform and rebuilds. m_polygons is shared by these steps and
 * changes meaning on the way, from bare outline to outline with fill, so a fill must start from
 * fresh outlines and the array cell must be saved after filling. The rest copies a shape's state,
 * keys its kept picture and stores its marking parameters as XML.
 */
#include "canvas/items/GraphicsBaseShape.h"

#include "GenerationFeedback.h"
#include "canvas/items/ItemPainting.h"
#include "canvas/items/ItemXml.h"
#include "canvas/items/ShapeFill.h"
#include "canvas/scene/CanvasValues.h"
#include "canvas/scene/DrawOrder.h"
#include "geometry/ArrayPlacement.h"
#include "geometry/PathPasses.h"

#include <QDebug>
#include <QPainter>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtMath>

#include <algorithm>
#include <cmath>

GraphicsBaseShape::GraphicsBaseShape(QGraphicsItem *parent, const QRect &rect) : GraphicsRectItem(rect, false, parent)
{
    setFlags(ItemIsMovable | ItemIsSelectable);
    resetArrayOffsets();
}

// Stores the source outline centred on (0, 0), with the corner polygon that later carries its
// scale, turn and shear. The work is done on the by-value argument, so a cancelled pass leaves the
// shape's fields as they were. Nothing is baked here; the marks follow only with bakeTransform().
void GraphicsBaseShape::setPath(QPainterPath path)
{
    const QPointF c = path.boundingRect().center();
    if (!PathPasses::translate(path, -c.x(), -c.y(), m_buildFeedback))
        return;
    const QRectF r = path.boundingRect();
    // A line gets two corners instead of four, so its corner polygon has no height and
    // cornersDegenerate() holds for it.
    if (shapeId == LineShapeId)
        cornerPolygon = QPolygonF({r.topLeft(), r.topRight()});
    else
        cornerPolygon = QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
    mappedCornerPolygon = cornerPolygon;
    outline = path;
    outlineWidth = r.width();
    outlineHeight = r.height();
}

// Rebuilds the baked path, outline polygons, fill and size from the outline and m_transform. It
// starts from the untouched outline each time, so repeated bakes do not add up. The array is not
// rebuilt here: saveCellAndBuildArray() has to follow, or the copies still belong to the old cell.
void GraphicsBaseShape::bakeTransform()
{
    prepareGeometryChange();
    // A cancelled pass leaves the shape unfinished: only a shape being
    // built off the user-interface thread hears one, and it is dropped.
    QPainterPath path;
    QList<QPolygonF> mapped;
    if (!PathPasses::toSubpathPolygons(outline, m_transform, mapped, m_buildFeedback))
        return;
    for (qsizetype i = 0; i < mapped.size(); ++i) {
        if (stopRequestedAt(m_buildFeedback, i))
            return;
        path.addPolygon(mapped.at(i));
    }
    mapped.clear();
    bakedPath = path;
    mappedCornerPolygon = m_transform.map(cornerPolygon);

    // The baked geometry is centred on the item's origin again, which drops any translation the
    // transform held; the item's place is kept by its position alone. The corners move by the same
    // amount to stay on the path.
    const QPointF c = bakedPath.boundingRect().center();
    if (!PathPasses::translate(bakedPath, -c.x(), -c.y(), m_buildFeedback))
        return;
    mappedCornerPolygon.translate(-c.x(), -c.y());
    if (!PathPasses::toSubpathPolygons(bakedPath, QTransform(), m_polygons, m_buildFeedback))
        return;

    // m_polygons holds bare outlines at this point. The sources of the last bake go first, because
    // generateFill() appends to the list.
    restartFillSources();
    generateFill(codeCellPolygonCount());

    localRect = bakedPath.boundingRect();
    // Rounding noise is snapped to exactly 0, as stretchTransform() compares the sides with 0: a
    // height of 3e-6 becomes 0 and is not scaled.
    width = std::abs(localRect.width()) < 1e-5 ? 0.0 : localRect.width();
    height = std::abs(localRect.height()) < 1e-5 ? 0.0 : localRect.height();
    displayPath = bakedPath;
    updateHandles();

    const QTransform &t = m_transform;
    const double coefficients[9] = {t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33()};
    std::copy(std::begin(coefficients), std::end(coefficients), matrix);
}

// Returns true when the fill failed and has been reported, false when there is nothing to report.
bool GraphicsBaseShape::warnFillLeftOut(int position, const GenerationFeedback &feedback)
{
    if (!feedback.failed())
        return false;
    warnFillLeftOut(position, feedback.errorString());
    return true;
}

// Every reason goes to the log, but m_fillLeftOut keeps only the first one since generateFill()
// last cleared it. The position counts from 0 and is logged from 1.
void GraphicsBaseShape::warnFillLeftOut(int position, const QString &reason)
{
    if (m_fillLeftOut.isEmpty())
        m_fillLeftOut = reason;
    const QPointF at = scenePos();
    qWarning().noquote() << QStringLiteral("Fill %1 of the %2 at (%3, %4) left out: %5")
                                .arg(position + 1)
                                .arg(displayName())
                                .arg(at.x())
                                .arg(at.y())
                                .arg(reason);
}

// Pairs the settings with the newest fill source, the one generateFill() has just appended.
// Without any source the fill has settings but no polygons.
ShapeFill GraphicsBaseShape::fillSource(const QList<fillParam> &settings) const
{
    ShapeFill fill;
    if (!m_fillSources.isEmpty()) {
        fill.polygons = m_fillSources.constLast().first;
        fill.cellPolygons = m_fillSources.constLast().second;
    }
    fill.params = settings;
    fill.areaUnits = workAreaUnits;
    return fill;
}

// One unmade fill for each source of the last build, in build order, all with the given settings.
// Once made, they can come back through useMadeFills(), whose cursor expects that same order.
QList<ShapeFill> GraphicsBaseShape::fillSources(const QList<fillParam> &settings) const
{
    QList<ShapeFill> fills;
    fills.reserve(m_fillSources.size());
    for (const auto &[polygons, cells] : m_fillSources) {
        ShapeFill fill;
        fill.polygons = polygons;
        fill.cellPolygons = cells;
        fill.params = settings;
        fill.areaUnits = workAreaUnits;
        fills.append(std::move(fill));
    }
    return fills;
}

// Replaces the fills made beforehand and starts the search at the first again. They stay in use
// for later builds until replaced, and a fill whose inputs no longer match is passed over.
void GraphicsBaseShape::useMadeFills(QList<std::shared_ptr<const ShapeFill>> fills)
{
    m_madeFills = std::move(fills);
    m_nextMadeFill = 0;
}

// A null fill empties the list, so the next build makes its own.
void GraphicsBaseShape::useMadeFill(std::shared_ptr<const ShapeFill> fill)
{
    useMadeFills(fill ? QList<std::shared_ptr<const ShapeFill>>{std::move(fill)}
                      : QList<std::shared_ptr<const ShapeFill>>());
}

// Finds a ready fill made from exactly these polygons, cell count, settings and area units, or
// returns null. The pointer belongs to m_madeFills and lasts only until that list is replaced.
const ShapeFill *GraphicsBaseShape::madeFillFor(const QList<QPolygonF> &polygons, qsizetype cells)
{
    // A build asks in the order the fills were made; any other match is
    // looked for only when that one does not hold.
    const auto holds = [&](qsizetype i) {
        const ShapeFill *fill = m_madeFills.at(i).get();
        return fill && fill->madeFrom(polygons, cells, fillParams, workAreaUnits);
    };
    qsizetype found = -1;
    if (m_nextMadeFill < m_madeFills.size() && holds(m_nextMadeFill))
        found = m_nextMadeFill;
    for (qsizetype i = 0; found < 0 && i < m_madeFills.size(); ++i) {
        if (holds(i))
            found = i;
    }
    if (found < 0)
        return nullptr;
    // The cursor moves behind the match: after fill 0 the next request tries fill 1 first. After
    // the last one it equals the list's size, which the range check above turns into a search from
    // the start.
    m_nextMadeFill = found + 1;
    return m_madeFills.at(found).get();
}

// Replaces the outlines in m_polygons with the polygons to mark, and sets the points, layers and
// indent outlines that belong to them. As input and output share m_polygons, the input is saved in
// m_fillSources first; calling this again without restoring the outlines would fill the fill. The
// cell count is held between 0 and the number of polygons.
void GraphicsBaseShape::generateFill(qsizetype cellPolygons)
{
    const qsizetype cells = std::clamp<qsizetype>(cellPolygons, 0, m_polygons.size());
    m_fillSources.append({m_polygons, cells});
    ShapeFill fill;
    // A ready fill is copied, as it is shared and const; only without a match is the fill computed
    // here.
    if (const ShapeFill *made = m_madeFills.isEmpty() ? nullptr : madeFillFor(m_polygons, cells)) {
        fill = *made;
    } else {
        fill = fillSource(fillParams);
        fill.make();
    }
    m_polygons = fill.markPolygons;
    fillPoints = fill.fillPoints;
    m_subPathLayers = fill.subPathLayers(layerIndex);
    indentOutlines = fill.indentOutlines;
    m_fillLeftOut.clear();

    // A spacing of 0 or less (an older layer or project file) makes no line
    // and no ring: the log says why the setting marks nothing.
    const QPointF at = scenePos();
    for (const int position : std::as_const(fill.withoutSpacing))
        qWarning().noquote() << QStringLiteral("Fill %1 of the %2 at (%3, %4) makes no lines: its spacing %5 is "
                                               "not above 0")
                                    .arg(position + 1)
                                    .arg(displayName())
                                    .arg(at.x())
                                    .arg(at.y())
                                    .arg(double(fillParams.value(position).dist));
    for (const auto &[position, reason] : std::as_const(fill.leftOut))
        warnFillLeftOut(position, reason);
}

// Chooses how a shape is renewed after an edit. Texts and codes are generated again by rebuild();
// an image is too, unless the edit was a shear, which goes through the transform like the edit of
// a plain vector shape.
void GraphicsBaseShape::rebuildAfterEdit(bool shear)
{
    const bool fromParameters = shapeId == TextShapeId || shapeId == QRCodeShapeId || shapeId == BarcodeShapeId
                                || shapeId == Text2ShapeId || (!shear && shapeId == ImageShapeId);
    if (fromParameters) {
        rebuild();
    } else {
        bakeTransform();
        rebuildArray();
    }
}

void GraphicsBaseShape::paintPreviews(QPainter *painter) const
{
    if (!stretched && !rotating)
        return;
    // A pen of width 0 is cosmetic in Qt: one pixel wide at any zoom.
    const QPen magenta(QBrush(QColor(255, 0, 255)), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    if (stretched) {
        painter->save();
        painter->setPen(magenta);
        painter->drawPath(displayPath);
        painter->restore();
    }
    if (rotating) {
        painter->save();
        painter->setPen(magenta);
        painter->drawPath(rotationPreview);
        painter->restore();
    }
}

// True when the untransformed corners span no area, as for a line. The comparison is exact and
// looks at cornerPolygon, so stretching or turning the shape does not change the answer.
bool GraphicsBaseShape::cornersDegenerate() const
{
    const QRectF r = cornerPolygon.boundingRect();
    return r.width() == 0 || r.height() == 0;
}

// Turns only the rotation preview while the handle is dragged; the marks and the transform stay as
// they are. Any handle other than Rotate or Left gives the angle 0, which turns the preview back.
void GraphicsBaseShape::control(int handle, const QPointF &scenePos)
{
    rotating = true;
    const QPointF p = mapFromScene(scenePos);
    double a = 0;
    if (handle == SizeHandleRect::Rotate || handle == SizeHandleRect::Left) {
        const QPointF c = localRect.center();
        a = qRadiansToDegrees(std::atan2(p.y() - c.y(), p.x() - c.x()));
    }
    prepareGeometryChange();
    QTransform turn;
    // The preview already carries the turns of earlier calls, so only the difference is applied:
    // with handleAngle at 30 and the pointer at 45 degrees it turns by 15.
    turn.rotate(a - handleAngle);
    rotationPreview = turn.map(rotationPreview);
    // Must be stored before updateHandles(), which places the rotation handle by it.
    handleAngle = a;
    updateHandles();
}

// Shows a resize without touching the marks: only displayPath and localRect change, and
// updateCoordinate() later reads the scale from them. The display is mapped from bakedPath each
// time, so the factors are measured from the start of the resize and are not steps to be
// multiplied up.
void GraphicsBaseShape::stretch(int handle, double sx, double sy, const QPointF &origin)
{
    if (!sideFactors(handle, sx, sy))
        return;
    stretched = true;
    // A line has no height of its own to keep, so it scales evenly too.
    const QTransform t = stretchTransform(sx, sy, origin, (keepRatio || cornersDegenerate()) && handle != -1);
    prepareGeometryChange();
    displayPath = t.map(bakedPath);
    localRect = displayPath.boundingRect();
    updateHandles();
}

// With width 40 and height 20, factors 1.5 and 3 give 60 by 60, or 60 by 30 when y follows x. The
// zero-side cases come first, so for a vertical line sy is kept and yFollowsX has no effect.
QTransform GraphicsBaseShape::stretchTransform(double sx, double sy, const QPointF &origin, bool yFollowsX) const
{
    // A side of zero length cannot be scaled; the other one still can.
    if (width == 0)
        sx = 1;
    else if (height == 0)
        sy = 1;
    else if (yFollowsX)
        sy = sx;
    return scaleAbout(origin, sx, sy);
}

// Makes a finished stretch permanent: its scale goes into the corners, the transform is derived
// from them, and the shape is rebuilt. A shape with a parent is left alone unless forced.
void GraphicsBaseShape::updateCoordinate(bool force)
{
    // Taken before rebuild() replaces the display path, so that setPos() below can put the item
    // where the stretched outline was shown.
    const QPainterPath scenePath = mapToScene(displayPath);
    if (parentItem() && !force)
        return;

    // The scale is the shown size over the baked one: 60 shown for 40 baked gives 1.5. An
    // unstretched shape gives 1 for both sides.
    const QRectF baked = bakedPath.boundingRect();
    const double wl = localRect.width();
    const double hl = localRect.height();
    // A baked side of zero length cannot be scaled; keep it.
    const double fx = (std::abs(wl) <= 0.001 || baked.width() == 0) ? 1.0 : wl / baked.width();
    double fy = (std::abs(hl) <= 0.001 || baked.height() == 0) ? 1.0 : hl / baked.height();

    if (!cornersDegenerate()) {
        mappedCornerPolygon = QTransform::fromScale(fx, fy).map(mappedCornerPolygon);
        mapCornersQuad();
    } else {
        // A line takes one factor for both axes, from whichever side has length: a horizontal line
        // doubled in length has fx 2 and fy 1, so fy becomes 2.
        if (fy == 1)
            fy = fx;
        mappedCornerPolygon = QTransform::fromScale(fy, fy).map(mappedCornerPolygon);
        m_transform = lineTransform(cornerPolygon, mappedCornerPolygon);
    }
    rebuild();
    setPos(scenePath.boundingRect().center());
    updateHandles();
}

// Besides placing the handles, this advances the version that lookKey() hashes, so a geometry
// change that skips this call can leave an outdated picture in use.
void GraphicsBaseShape::updateHandles()
{
    // Every change of the geometry ends here.
    ++m_geometryVersion;
    GraphicsItem::updateHandles();
    QTransform turn;
    turn.rotate(handleAngle);
    // The rotation handle stands 200 units beyond half the width: for a width of 100 it is 250
    // from the origin, at (0, 250) once handleAngle is 90.
    const QPointF rotatePos = turn.map(QPointF(width * 0.5 + 200, 0));
    for (SizeHandleRect *handle : std::as_const(m_handles)) {
        if (handle->dir() == SizeHandleRect::Rotate)
            handle->setPos(rotatePos);
    }
    update();
}

// An array answers with the bounds of its copies, so arrayPath must be current whenever there is
// more than one column or row. Qt wants prepareGeometryChange() called before anything read here
// changes.
QRectF GraphicsBaseShape::boundingRect() const
{
    if (arrayCols > 1 || arrayRows > 1)
        return arrayPath.boundingRect();
    if (shapeId == QRCodeShapeId || shapeId == BarcodeShapeId)
        return bakedPath.boundingRect().adjusted(-10, -10, 10, 10);
    // A line may have no height at all, so it gets a wider margin than other shapes.
    const double m = cornersDegenerate() ? 100 : 10;
    return localRect.adjusted(-m, -m, m, m);
}

// The area that takes clicks. Arrays, codes and lines answer with a padded rectangle, since their
// strokes alone would be hard to hit; other shapes use their mapped corners, so a turned rectangle
// is not hit in the empty corners of its bounds.
QPainterPath GraphicsBaseShape::shape() const
{
    QPainterPath path;
    if (arrayCols > 1 || arrayRows > 1) {
        path.addRect(arrayPath.boundingRect().adjusted(-30, -30, 30, 30));
    } else if (shapeId == LineShapeId) {
        path.addRect(outline.boundingRect().adjusted(-30, -30, 30, 30));
        path.closeSubpath();
    } else if (shapeId == QRCodeShapeId || shapeId == BarcodeShapeId) {
        path.addRect(bakedPath.boundingRect().adjusted(-10, -10, 10, 10));
        path.closeSubpath();
    } else if (!cornersDegenerate()) {
        path.addPolygon(mappedCornerPolygon);
        path.closeSubpath();
    } else {
        path.addRect(bakedPath.boundingRect().adjusted(-100, -100, 100, 100));
        path.closeSubpath();
    }
    if (path.isEmpty() || pen.style() == Qt::NoPen)
        return path;
    const QPainterPath widened = ItemPainting::shapeFromPath(path, pen);
    // Uniting the path with itself keeps the covered area but merges overlapping subpaths into one
    // outline.
    return widened.united(widened);
}

// The cells in marking order, as QPoint(column, row). Two columns of three rows in mode 0 give
// (0,0), (0,1), (0,2), (1,2), (1,1), (1,0); any other mode starts at the last column. The list is
// empty for a grid without cells or with too many.
QList<QPoint> GraphicsBaseShape::arrayCellOrder() const
{
    QList<QPoint> cells;
    if (arrayCols <= 0 || arrayRows <= 0)
        return cells;
    if (!arrayCellsAllowed(arrayCols, arrayRows)) {
        qWarning() << "Array of" << arrayCols << "x" << arrayRows << "cells not built: more than" << maxArrayCells;
        return cells;
    }
    cells.reserve(qsizetype(arrayCols) * arrayRows);
    // Serpentine: every second column runs upward so the galvo never jumps
    // back across the whole array between columns.
    for (int k = 0; k < arrayCols; ++k) {
        const int column = arrayMode == 0 ? k : arrayCols - 1 - k;
        for (int i = 0; i < arrayRows; ++i)
            cells.append(QPoint(column, k % 2 == 0 ? i : arrayRows - 1 - i));
    }
    return cells;
}

// The offset lists are indexed by column, then row. Column 2 with a margin of 50 and an extra
// offset of 3 lies at x = 103.
QPointF GraphicsBaseShape::arrayCellOffset(int column, int row) const
{
    // A grid whose offset lists were not resized yet places the missing
    // cells without an extra offset.
    const auto offset = [column, row](const QList<QList<double>> &offsets) {
        return column < offsets.size() && row < offsets.at(column).size() ? offsets.at(column).at(row) : 0.0;
    };
    return QPointF(column * arrayColMargin + offset(arrayOffsetX), row * arrayRowMargin + offset(arrayOffsetY));
}

// One offset per cell in marking order. The limit is on all points together: 1000 points in 100
// cells count as 100000, multiplied in 64 bits so that a large grid cannot overflow. An empty
// result means that no array is built.
QList<QPointF> GraphicsBaseShape::arrayCopyOffsets(qint64 cellPoints) const
{
    const QList<QPoint> cells = arrayCellOrder();
    if (cellPoints * qint64(cells.size()) > maxArrayPoints) {
        qWarning() << "Array of" << cells.size() << "cells with" << cellPoints << "points each not built: more than"
                   << maxArrayPoints << "points";
        return {};
    }
    QList<QPointF> copies;
    copies.reserve(cells.size());
    for (const QPoint &cell : cells)
        copies.append(arrayCellOffset(cell.x(), cell.y()));
    return copies;
}

// Works from the cell saved by saveCellAndBuildArray(), so building again does not multiply
// earlier copies. The polygons stay those of a single cell; the copies exist only as offsets in
// arrayCopies, with arrayPath as their common bounds.
void GraphicsBaseShape::buildArray()
{
    m_polygons = cellPolygons;
    fillPoints = cellFillPoints;
    m_subPathLayers = cellLayers;
    qint64 cellPoints = fillPoints.size();
    for (const QPolygonF &polygon : std::as_const(m_polygons))
        cellPoints += polygon.size();
    arrayCopies = arrayCopyOffsets(cellPoints);

    // The bounds of every copy's outline; a cell of hatch alone is framed
    // by its points, one of neither by its own outline.
    arrayPath = QPainterPath();
    if (arrayCopies.isEmpty()) {
        arrayPath = bakedPath;
    } else if (!m_polygons.isEmpty()) {
        arrayPath = ArrayPlacement::boundsPath(m_polygons, arrayCopies);
    } else if (fillPoints.isEmpty()) {
        arrayPath = bakedPath;
    } else {
        const QPainterPath points = ArrayPlacement::boundsPath({QPolygonF(fillPoints)}, arrayCopies);
        arrayPath.addRect(points.boundingRect());
    }
}

// Copies field by field, so a new field that affects marks or looks has to be added here as well.
// The item's position, the fill sources and the saved array cell are not included; the next bake
// and saveCellAndBuildArray() make the latter two anew.
void GraphicsBaseShape::copyShapeStateTo(GraphicsBaseShape *copy) const
{
    copy->fillParam1 = fillParam1;
    copy->fillParam2 = fillParam2;
    copy->fillParam3 = fillParam3;
    copy->fillParams = fillParams;
    copy->fillPoints = fillPoints;
    copy->m_subPathLayers = m_subPathLayers;
    copy->m_polygons = m_polygons;
    copy->bakedPath = bakedPath;
    copy->displayPath = displayPath;
    copy->width = width;
    copy->height = height;
    copy->hMirror = hMirror;
    copy->vMirror = vMirror;
    copy->angle = angle;
    copy->shear = shear;
    copy->outline = outline;
    copy->outlineWidth = outlineWidth;
    copy->outlineHeight = outlineHeight;
    copy->cornerPolygon = cornerPolygon;
    copy->mappedCornerPolygon = mappedCornerPolygon;
    copy->localRect = localRect;
    copy->initialRect = initialRect;
    copy->m_transform = m_transform;
    copy->markParam = markParam;
    copy->arrayMode = arrayMode;
    copy->arrayCols = arrayCols;
    copy->arrayRows = arrayRows;
    copy->arrayColMargin = arrayColMargin;
    copy->arrayRowMargin = arrayRowMargin;
    copy->arrayOffsetX = arrayOffsetX;
    copy->arrayOffsetY = arrayOffsetY;
    copy->arrayCopies = arrayCopies;
    copy->arrayPath = arrayPath;
    copy->layerIndex = layerIndex;
    copy->shapeId = shapeId;
    copy->setProperty("useLayer", property("useLayer").toBool());
    // A copy of an empty shape is just as empty.
    copy->m_lostSource = m_lostSource;
}

// A key for the look of the cell: it changes with the geometry version, the layer, the fill
// settings that choose colours, and the layer colours. Anything new that alters the painting must
// be hashed too, or a kept picture outlives the change.
quint64 GraphicsBaseShape::lookKey() const
{
    size_t key = qHashMulti(0, m_geometryVersion, layerIndex, fillParam1.enableOutline, fillGroupSize);
    for (const fillParam &fill : fillParams)
        key = qHashMulti(key, fill.useCustom, fill.fillLayer);
    for (const QColor &colour : std::as_const(layerColorList))
        key = qHashMulti(key, colour.rgba());
    return quint64(key);
}

void GraphicsBaseShape::paintCellKept(QPainter *painter, const QRectF &cell,
                                      const std::function<void(QPainter *)> &paintCell)
{
    qsizetype points = fillPoints.size();
    for (const QPolygonF &polygon : std::as_const(m_polygons))
        points += polygon.size();
    ItemPainting::paintKept(painter, m_keptPicture, lookKey(), cell, points, paintCell);
}

// Remembers the name of a source file that could not be read; an empty m_lostSource means that
// nothing is missing.
void GraphicsBaseShape::noteSourceRead(const QString &path, bool read)
{
    if (read) {
        m_lostSource.clear();
        return;
    }
    // Stored paths may use either separator.
    const qsizetype cut = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    m_lostSource = path.mid(cut + 1);
    // A missing source needs a non-empty text even when the path has no file name, or it would
    // read as present.
    if (m_lostSource.isEmpty())
        m_lostSource = tr("（未记录文件名）");
}

void GraphicsBaseShape::rebuildOutline()
{
    bakeTransform();
    rebuildOutlineArray();
}

// Makes the fill again after a change of settings, without mapping the outline anew. This works
// only when the last build had exactly one fill source; otherwise it returns false with the shape
// unchanged, and the caller needs another way to rebuild.
bool GraphicsBaseShape::rebuildOutlineFill()
{
    if (m_fillSources.size() != 1)
        return false;
    // Bound to a copy, not a reference, because the source list is restarted before the cell count
    // is used.
    const auto [polygons, cells] = m_fillSources.constFirst();
    m_polygons = polygons;
    restartFillSources();
    generateFill(cells);
    rebuildOutlineArray();
    return true;
}

void GraphicsBaseShape::rebuildOutlineArray()
{
    saveCellAndBuildArray();
    updateHandles();
}

// Must run after the fill is made, as it saves the filled cell that buildArray() repeats. A single
// cell has no copies, and the bounds then ignore arrayPath.
void GraphicsBaseShape::saveCellAndBuildArray()
{
    cellPolygons = m_polygons;
    cellFillPoints = fillPoints;
    cellLayers = m_subPathLayers;
    if (arrayCols > 1 || arrayRows > 1)
        buildArray();
    else
        arrayCopies.clear();
}

// PLUSE is written once in either case; pulseFirst only decides whether it comes before FREQ or
// after BLUE_LIGHT. readMarkParamXml() finds attributes by name, so it reads both orders.
void GraphicsBaseShape::writeMarkParamXml(QXmlStreamWriter *xml, bool pulseFirst) const
{
    using ItemXml::number;
    xml->writeAttribute(QStringLiteral("rotate"), number(rotation()));
    xml->writeAttribute(QStringLiteral("x"), number(pos().x()));
    xml->writeAttribute(QStringLiteral("y"), number(pos().y()));
    xml->writeAttribute(QStringLiteral("z"), number(DrawOrder::fileZ(this)));
    xml->writeAttribute(QStringLiteral("DPI"), number(markParam.DPI));
    xml->writeAttribute(QStringLiteral("SPEED"), number(markParam.SPEED));
    xml->writeAttribute(QStringLiteral("DDELAY"), number(markParam.DDELAY));
    xml->writeAttribute(QStringLiteral("REPEAT"), number(markParam.REPEAT));
    xml->writeAttribute(QStringLiteral("POWER_MAX"), number(markParam.POWER_MAX));
    xml->writeAttribute(QStringLiteral("POWER_MIN"), number(markParam.POWER_MIN));
    if (pulseFirst)
        xml->writeAttribute(QStringLiteral("PLUSE"), number(markParam.PLUSE));
    xml->writeAttribute(QStringLiteral("FREQ"), number(markParam.FREQ));
    xml->writeAttribute(QStringLiteral("BLUE_LIGHT"), ItemXml::integer(markParam.BLUE_LIGHT));
    if (!pulseFirst)
        xml->writeAttribute(QStringLiteral("PLUSE"), number(markParam.PLUSE));
    xml->writeAttribute(QStringLiteral("MSPEED"), number(markParam.MSPEED));
}

// Needs the reader to be on the element's start tag, as the attributes belong to the current
// token. The rotate and z that writeMarkParamXml() stores are not read here.
void readMarkParamXml(GraphicsItem *item, QXmlStreamReader *xml)
{
    const QXmlStreamAttributes a = xml->attributes();
    const auto value = [&a](const char *name) { return ItemXml::toDouble(a, QLatin1String(name)); };
    const double x = ItemXml::toCoordinate(a, QStringLiteral("x"));
    const double y = ItemXml::toCoordinate(a, QStringLiteral("y"));
    MARK_PARAM param;
    // The laser power is not among the stored attributes, so each loaded item starts with this
    // fixed value.
    param.LASER_POWER = 50;
    param.DPI = value("DPI");
    param.SPEED = value("SPEED");
    param.DDELAY = value("DDELAY");
    param.REPEAT = value("REPEAT");
    param.POWER_MAX = value("POWER_MAX");
    param.POWER_MIN = value("POWER_MIN");
    param.PLUSE = value("PLUSE");
    param.FREQ = value("FREQ");
    param.BLUE_LIGHT = ItemXml::toInt(a, QStringLiteral("BLUE_LIGHT"));
    param.MSPEED = value("MSPEED");
    item->setBaseParam(param);
    item->setPos(x, y);
}
