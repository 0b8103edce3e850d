/*
 * Turns mouse input into template regions on the picture and hands out a region's rectangle, crop
 * and mask. Move and release events are tested in a fixed order: panning, handle drag, drawing,
 * then Qt's own item dragging. Selecting a single region makes onSelectionChanged put eight
 * handles around it, and updateHandles keeps them on the outline while it changes. The getters
 * share candidates, which prefers the selection over the rest of the scene. Finished mouse edits
 * are announced with templateChanged.
 */
#include "roi/ROIGraphicsView.h"

#include "roi/HandleItem.h"
#include "roi/RoiGeometry.h"

#include <QDebug>
#include <QGraphicsEllipseItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <opencv2/imgproc.hpp>

namespace {
QPen regionPen()
{
    QPen pen(QBrush(Qt::red), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    // A cosmetic pen keeps its width on screen at any zoom.
    pen.setCosmetic(true);
    return pen;
}

// The region's own rectangle, for the two kinds of region item.
QRectF ownRect(const QGraphicsItem *item)
{
    // qgraphicsitem_cast compares type(), which HandleItem overrides, so a handle matches neither
    // cast although it derives from QGraphicsRectItem.
    if (auto *rect = qgraphicsitem_cast<const QGraphicsRectItem *>(item))
        return rect->rect();
    if (auto *ellipse = qgraphicsitem_cast<const QGraphicsEllipseItem *>(item))
        return ellipse->rect();
    return QRectF();
}
} // namespace

ROIGraphicsView::ROIGraphicsView(QWidget *parent)
    : QGraphicsView(parent)
    , scene(new QGraphicsScene(this))
{
    setScene(scene);
    setRenderHint(QPainter::Antialiasing);
    setTransformationAnchor(AnchorUnderMouse);
    setResizeAnchor(AnchorUnderMouse);
    setCursor(Qt::ArrowCursor);
    // Created once and kept in the scene; setImage only swaps its pixmap, and the loops over the
    // scene's items recognise it by this pointer.
    pixmapItem = new QGraphicsPixmapItem;
    scene->addItem(pixmapItem);
    connect(scene, &QGraphicsScene::selectionChanged, this, &ROIGraphicsView::onSelectionChanged);
}

ROIGraphicsView::~ROIGraphicsView()
{
    // The scene is a child and dies in QWidget's destructor, after this
    // class's members are gone. Deleting the selected region there changes
    // the selection, and onSelectionChanged would then walk the destroyed
    // handle list and delete its items again.
    disconnect(scene, nullptr, this, nullptr);
}

void ROIGraphicsView::setImage(const cv::Mat &newImage)
{
    if (newImage.empty())
        return;
    // A deep copy: later crops and gray values read this buffer, so the caller may go on using its
    // own.
    image = newImage.clone();
    handleSize = RoiGeometry::handleHalfSide(image.rows, image.cols);
    // Handles already on screen take the new size at once; without a selected region this does
    // nothing.
    updateHandles();

    // A picture that cannot be shown is still the one cropped from: the old
    // picture must not stay on screen as if it were.
    cv::Mat rgb;
    if (image.depth() == CV_8U && image.channels() == 3)
        cv::cvtColor(image, rgb, cv::COLOR_BGR2RGB);
    else if (image.depth() == CV_8U && image.channels() == 1)
        cv::cvtColor(image, rgb, cv::COLOR_GRAY2RGB);
    if (rgb.empty()) {
        pixmapItem->setPixmap(QPixmap());
        return;
    }
    // The QImage only borrows rgb's rows, with their step because they may be padded.
    const QImage shown(rgb.data, rgb.cols, rgb.rows, static_cast<qsizetype>(rgb.step), QImage::Format_RGB888);
    const QPixmap pixmap = QPixmap::fromImage(shown.copy());
    // With the scene rectangle equal to the pixmap's, scene coordinates are image pixels, which
    // the crops and grayAt depend on.
    scene->setSceneRect(pixmap.rect());
    pixmapItem->setPixmap(pixmap);
    fitInView(scene->sceneRect(), Qt::KeepAspectRatio);
}

void ROIGraphicsView::setDrawMode(int mode)
{
    // A value outside DrawMode is stored too; mousePressEvent then creates no item for it, and the
    // release switches back to Edit.
    drawMode = mode;
    setDragMode(NoDrag);
}

// Handles sit on the region's outline and a handle drag reshapes the outline:
// taking the bounding rectangle (half the pen wider) would grow the region by
// the pen's width on every drag, even one that does not move.
QRectF ROIGraphicsView::outline(const QGraphicsItem *item) const
{
    return item->mapRectToScene(ownRect(item));
}

bool ROIGraphicsView::isRegion(const QGraphicsItem *item) const
{
    return item && item != pixmapItem && item->type() != HandleItem::Type;
}

void ROIGraphicsView::removeRegions()
{
    // The handles go first: clearHandles also resets the handle list and selectedItem, which would
    // otherwise point at items deleted in the loop below.
    clearHandles();
    const QList<QGraphicsItem *> items = scene->items();
    for (QGraphicsItem *item : items) {
        if (item == pixmapItem)
            continue;
        // removeItem gives ownership back, so the delete is needed. Removing a selected region
        // also runs onSelectionChanged; the loop walks a snapshot of the items and is not
        // disturbed by that.
        scene->removeItem(item);
        delete item;
    }
}

void ROIGraphicsView::clearRois()
{
    removeRegions();
    // removeRegions may just have deleted the item being drawn, so the pointer must be reset
    // before the next mouse move uses it.
    drawingItem = nullptr;
    drawing = false;
    emit templateChanged();
}

void ROIGraphicsView::setRoi(const RoiInfo &info)
{
    // Type 4 or a rectangle without area leaves the existing regions untouched.
    if (info.type == 4 || info.rect.width() <= 0 || info.rect.height() <= 0)
        return;
    removeRegions();
    drawingItem = nullptr;
    drawing = false;
    emit templateChanged();

    // The stored rectangle is a bounding rectangle, pen included: the item
    // gets it shrunk by the pen's half width so that roiInfo gives it back.
    const QRectF own = RoiGeometry::restoredOwnRect(info.rect);
    QAbstractGraphicsShapeItem *item = nullptr;
    if (info.type == 0)
        item = new QGraphicsRectItem(0, 0, own.width(), own.height());
    else if (info.type == 1 || info.type == 2)
        item = new QGraphicsEllipseItem(0, 0, own.width(), own.height());
    else
        return;
    item->setPen(regionPen());
    item->setBrush(Qt::NoBrush);
    // The place goes into pos() and the rectangle starts at 0, 0, as after a handle drag. A
    // freshly drawn region keeps its place in the rectangle instead, so code that needs scene
    // coordinates must map them, as outline does.
    item->setPos(own.topLeft());
    item->setFlag(QGraphicsItem::ItemIsMovable);
    item->setFlag(QGraphicsItem::ItemIsSelectable);
    scene->addItem(item);
}

QList<QGraphicsItem *> ROIGraphicsView::candidates() const
{
    // With nothing selected, the items are taken from the top of the stack down, so among regions
    // of equal z-value the one added last comes first.
    QList<QGraphicsItem *> list = scene->selectedItems();
    if (list.isEmpty())
        list = scene->items(Qt::DescendingOrder);
    QList<QGraphicsItem *> regions;
    for (QGraphicsItem *item : std::as_const(list)) {
        if (isRegion(item))
            regions.append(item);
    }
    return regions;
}

RoiInfo ROIGraphicsView::roiInfo() const
{
    RoiInfo info;
    for (QGraphicsItem *item : candidates()) {
        if (qgraphicsitem_cast<QGraphicsRectItem *>(item)) {
            info.type = 0;
        } else if (auto *ellipse = qgraphicsitem_cast<QGraphicsEllipseItem *>(item)) {
            // No circle flag is stored: the current rectangle decides, so an ellipse is reported
            // as type 1 as soon as isCircle accepts its sides.
            info.type = RoiGeometry::isCircle(ellipse->rect()) ? 1 : 2;
        } else {
            continue;
        }
        // Half the pen lies outside the outline on each side: a rectangle 100 wide with the pen of
        // 2 is reported as 102 wide.
        info.rect = item->sceneBoundingRect();
        break;
    }
    return info;
}

QPointF ROIGraphicsView::roiCenter() const
{
    const QList<QGraphicsItem *> list = candidates();
    // (0, 0) is returned without a region, although it is also a valid scene point.
    return list.isEmpty() ? QPointF(0, 0) : list.first()->sceneBoundingRect().center();
}

// Shared by roiImage and roiMask so that both choose the same region and size and the mask fits
// the crop. The outputs are written only when true is returned.
bool ROIGraphicsView::cropOf(QGraphicsItem **region, QRect *area) const
{
    if (image.empty())
        return false;
    for (QGraphicsItem *item : candidates()) {
        const QRect crop = RoiGeometry::cropArea(item->sceneBoundingRect(), image.cols, image.rows);
        // A region whose crop is empty is passed over, and the next candidate gets its turn.
        if (crop.isEmpty())
            continue;
        *region = item;
        *area = crop;
        return true;
    }
    return false;
}

cv::Mat ROIGraphicsView::roiImage() const
{
    QGraphicsItem *region = nullptr;
    QRect area;
    if (!cropOf(&region, &area))
        return cv::Mat();
    // The sub-matrix shares the stored picture's pixels; clone() lets the caller write to the crop
    // without altering the picture.
    return image(cv::Rect(area.x(), area.y(), area.width(), area.height())).clone();
}

cv::Mat ROIGraphicsView::roiMask() const
{
    QGraphicsItem *region = nullptr;
    QRect area;
    if (!cropOf(&region, &area))
        return cv::Mat();
    return RoiGeometry::regionMask(area.size(), qgraphicsitem_cast<QGraphicsEllipseItem *>(region) != nullptr);
}

int ROIGraphicsView::grayAt(const QPointF &scenePoint) const
{
    return RoiGeometry::grayAt(image, scenePoint);
}

void ROIGraphicsView::setRoisVisible(bool visible)
{
    // Clearing the selection deletes the handles through onSelectionChanged before the items are
    // listed. Showing the regions again does not bring the selection back.
    if (!visible)
        scene->clearSelection();
    const QList<QGraphicsItem *> items = scene->items();
    for (QGraphicsItem *item : items) {
        if (item != pixmapItem)
            item->setVisible(visible);
    }
}

void ROIGraphicsView::clearHandles()
{
    for (HandleItem *handle : std::as_const(handles)) {
        scene->removeItem(handle);
        delete handle;
    }
    handles.clear();
    // Only the reference is dropped; the region itself stays in the scene.
    selectedItem = nullptr;
    activeHandle = -1;
}

void ROIGraphicsView::onSelectionChanged()
{
    // Rebuilt from scratch on each change. No selection or several selected items leave the view
    // without handles, because a handle drag reshapes just one region.
    clearHandles();
    const QList<QGraphicsItem *> selected = scene->selectedItems();
    if (selected.size() != 1 || !isRegion(selected.first()))
        return;
    selectedItem = selected.first();
    const auto positions = RoiGeometry::handlePositions(outline(selectedItem));
    for (int i = 0; i < 8; ++i) {
        // The index ties the handle to its entry in positions and later tells RoiGeometry::resized
        // which handle is being dragged.
        auto *handle = new HandleItem(i, handleSize);
        handle->setPos(positions[size_t(i)]);
        scene->addItem(handle);
        handles.append(handle);
    }
}

// Moves the existing handles instead of rebuilding them: going through clearHandles would reset
// activeHandle and end a resize halfway.
void ROIGraphicsView::updateHandles()
{
    if (!selectedItem || handles.isEmpty())
        return;
    const auto positions = RoiGeometry::handlePositions(outline(selectedItem));
    for (HandleItem *handle : std::as_const(handles)) {
        handle->setRect(-handleSize, -handleSize, 2 * handleSize, 2 * handleSize);
        handle->setPos(positions[size_t(handle->index)]);
    }
}

void ROIGraphicsView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton) {
        // Panning is tracked in widget pixels, because scrolling shifts the scene under the mouse.
        panLastPos = event->position().toPoint();
        panning = true;
        setCursor(Qt::ClosedHandCursor);
        event->accept();
        return;
    }
    const QPointF scenePoint = mapToScene(event->position().toPoint());
    if (drawMode == Edit) {
        if (event->button() == Qt::LeftButton) {
            // Handles are tested before Qt sees the press, since passing it on could change the
            // selection and so delete them.
            for (HandleItem *handle : std::as_const(handles)) {
                if (handle->shape().contains(handle->mapFromScene(scenePoint))) {
                    activeHandle = handle->index;
                    resizePressPos = scenePoint;
                    // The start rectangle and press position stay fixed during the drag. Each move
                    // is computed from them, so rounding errors do not add up.
                    resizeStartRect = outline(selectedItem);
                    event->accept();
                    return;
                }
            }
            dragPressPos = scenePoint;
            dragMoved = false;
            QGraphicsItem *top = scene->itemAt(scenePoint, transform());
            // A press on the bare picture leaves this false, and the release then reports no
            // change. The selecting and moving itself is done by QGraphicsView below.
            pressedOnItem = top && top != pixmapItem;
        }
        QGraphicsView::mousePressEvent(event);
        return;
    }
    if (event->button() != Qt::LeftButton) {
        QGraphicsView::mousePressEvent(event);
        return;
    }
    drawStartPos = scenePoint;
    drawing = true;
    QAbstractGraphicsShapeItem *item = nullptr;
    if (drawMode == Rectangle)
        item = new QGraphicsRectItem(QRectF(drawStartPos, QSizeF(0, 0)));
    else if (drawMode == Circle || drawMode == Ellipse)
        item = new QGraphicsEllipseItem(QRectF(drawStartPos, QSizeF(0, 0)));
    if (!item)
        return;
    // The item is not movable or selectable yet; mouseReleaseEvent sets those flags when the
    // drawing ends.
    item->setPen(regionPen());
    drawingItem = item;
    scene->addItem(item);
}

void ROIGraphicsView::mouseMoveEvent(QMouseEvent *event)
{
    if (panning) {
        const QPoint now = event->position().toPoint();
        // The picture follows the mouse: moving from x 100 to 110 lowers the scroll value by 10.
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + (panLastPos.x() - now.x()));
        verticalScrollBar()->setValue(verticalScrollBar()->value() + (panLastPos.y() - now.y()));
        panLastPos = now;
        event->accept();
        return;
    }
    const QPointF scenePoint = mapToScene(event->position().toPoint());
    if (activeHandle != -1 && selectedItem) {
        // Decided from the start rectangle, so an ellipse that passes through equal sides during
        // the drag is not held to a circle from then on.
        const bool circle = selectedItem->type() == QGraphicsEllipseItem::Type
                            && RoiGeometry::isCircle(resizeStartRect);
        const QRectF r = RoiGeometry::resized(resizeStartRect, activeHandle, scenePoint - resizePressPos, circle);
        // The position and the rectangle change together: a drawn region still has its offset
        // inside the rectangle, and setting pos() alone would count it twice.
        selectedItem->setPos(r.topLeft());
        if (auto *rect = qgraphicsitem_cast<QGraphicsRectItem *>(selectedItem))
            rect->setRect(0, 0, r.width(), r.height());
        else if (auto *ellipse = qgraphicsitem_cast<QGraphicsEllipseItem *>(selectedItem))
            ellipse->setRect(0, 0, r.width(), r.height());
        updateHandles();
        event->accept();
        return;
    }
    if (drawing && drawingItem) {
        // pos() is still 0, 0 while drawing, so item and scene coordinates agree and r can be set
        // directly.
        const QRectF r = RoiGeometry::spanned(drawStartPos, scenePoint, drawMode == Circle);
        if (auto *rect = qgraphicsitem_cast<QGraphicsRectItem *>(drawingItem))
            rect->setRect(r);
        else if (auto *ellipse = qgraphicsitem_cast<QGraphicsEllipseItem *>(drawingItem))
            ellipse->setRect(r);
        emit mouseMoved(scenePoint, grayAt(scenePoint));
        return;
    }
    if (drawMode == Edit && (event->buttons() & Qt::LeftButton) && pressedOnItem) {
        // Travel is measured as |dx| + |dy|, so a click with a slightly unsteady hand does not
        // count as a move. Once set, dragMoved holds until the next press, even if the mouse
        // returns.
        const QPointF d = scenePoint - dragPressPos;
        if (dragMoved) {
            updateHandles();
        } else if (std::abs(d.x()) + std::abs(d.y()) > RoiGeometry::moveThreshold) {
            dragMoved = true;
            updateHandles();
        }
    }
    emit mouseMoved(scenePoint, grayAt(scenePoint));
    QGraphicsView::mouseMoveEvent(event);
}

void ROIGraphicsView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton && panning) {
        panning = false;
        setCursor(Qt::ArrowCursor);
        event->accept();
        return;
    }
    if (activeHandle != -1) {
        activeHandle = -1;
        // The moves of a resize send no templateChanged; listeners hear of it once, here.
        emit templateChanged();
        event->accept();
        return;
    }
    if (drawing) {
        drawing = false;
        if (drawingItem) {
            drawingItem->setFlag(QGraphicsItem::ItemIsMovable);
            drawingItem->setFlag(QGraphicsItem::ItemIsSelectable);
            drawingItem->setBrush(Qt::transparent);
            drawingItem = nullptr;
        }
        emit templateChanged();
        // Each choice of a drawing mode serves for one region; the next press selects or drags
        // again.
        setDrawMode(Edit);
        return;
    }
    if (drawMode == Edit && event->button() == Qt::LeftButton && pressedOnItem) {
        if (dragMoved) {
            // During the drag the handles were placed before QGraphicsView moved the item for the
            // same event, so they are set once more at its final place.
            updateHandles();
            emit templateChanged();
        }
        pressedOnItem = false;
    }
    QGraphicsView::mouseReleaseEvent(event);
}

void ROIGraphicsView::wheelEvent(QWheelEvent *event)
{
    // In a drawing mode, or with nothing selected, the wheel keeps QGraphicsView's default
    // behaviour.
    if (drawMode != Edit) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    const QList<QGraphicsItem *> selected = scene->selectedItems();
    if (selected.isEmpty()) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    for (QGraphicsItem *item : selected) {
        auto *ellipse = qgraphicsitem_cast<QGraphicsEllipseItem *>(item);
        if (!ellipse)
            continue;
        ellipse->setRect(RoiGeometry::wheelScaled(ellipse->rect(), event->angleDelta().y()));
        qDebug() << "滚轮缩放";
        emit templateChanged();
    }
    // Handles left where they were would no longer sit on the outline.
    updateHandles();
    // Accepted even when only rectangles are selected, so the wheel does not scroll the view while
    // a region is selected.
    event->accept();
}
