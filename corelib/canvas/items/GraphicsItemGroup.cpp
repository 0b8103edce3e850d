#include "canvas/items/GraphicsItemGroup.h"

#include "canvas/items/CanvasItemCast.h"
#include "canvas/items/ItemXml.h"
#include "canvas/scene/DrawOrder.h"
#include "canvas/items/PainterStateKeeper.h"
#include "canvas/scene/SceneNeighbourIndex.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QXmlStreamWriter>

#include <algorithm>
#include <utility>

GraphicsItemGroup::GraphicsItemGroup(QGraphicsItem *parent) : QObject(nullptr), AbstractShapeType<QGraphicsItemGroup>(parent)
{
    brush = QBrush(QColor(32, 32, 32, 255));
    pen = QPen(Qt::NoPen);
    setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
    setAcceptHoverEvents(true);
}

GraphicsItemGroup::~GraphicsItemGroup()
{
    SceneNeighbourIndex::noteDestroyed(this);
}

void GraphicsItemGroup::makeHandles()
{
    for (int code = SizeHandleRect::LeftTop; code <= SizeHandleRect::Left; ++code) {
        auto *handle = new SizeHandleRect(this, code, 0);
        // A group is never rotated with the mouse.
        if (code == SizeHandleRect::Rotate)
            handle->lockHidden();
        m_handles.append(handle);
    }
}

void GraphicsItemGroup::recreateHandles()
{
    if (!handlesMade())
        return;
    // The old handles may already have been taken out of the group, so they
    // are deleted rather than left behind as stray scene items.
    const QList<SizeHandleRect *> old = m_handles;
    m_handles.clear();
    qDeleteAll(old);
    makeHandles();
}

bool GraphicsItemGroup::isHandle(const QGraphicsItem *item) const
{
    for (const SizeHandleRect *handle : m_handles) {
        if (handle == item)
            return true;
    }
    return false;
}

QList<QGraphicsItem *> GraphicsItemGroup::members() const
{
    QList<QGraphicsItem *> result;
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *child : children) {
        if (CanvasItemCast::isShapeOrGroup(child))
            result.append(child);
    }
    return result;
}

QGraphicsItem *GraphicsItemGroup::commonAncestor(const QList<QGraphicsItem *> &items)
{
    if (items.size() < 2)
        return nullptr;
    QList<QGraphicsItem *> chain;
    for (QGraphicsItem *p = items.first()->parentItem(); p; p = p->parentItem())
        chain.append(p);
    if (chain.isEmpty())
        return nullptr;
    QGraphicsItem *ancestor = nullptr;
    for (int i = 1; i < items.size(); ++i) {
        ancestor = nullptr;
        for (QGraphicsItem *p = items.at(i); p; p = p->parentItem()) {
            if (chain.contains(p)) {
                ancestor = p;
                break;
            }
        }
        if (!ancestor)
            return nullptr;
    }
    return ancestor;
}

QList<QGraphicsItem *> GraphicsItemGroup::inMarkingOrder(const QList<QGraphicsItem *> &items)
{
    // Areas taken once: a nested group's rectangle walks its members.
    struct Sized
    {
        QGraphicsItem *item;
        double area;
    };
    QList<Sized> images;
    QList<Sized> others;
    for (QGraphicsItem *item : items) {
        const bool image = CanvasItemCast::isShape(item) && static_cast<GraphicsItem *>(item)->shapeId == ImageShapeId;
        const QRectF r = item->boundingRect();
        (image ? images : others).append({item, r.width() * r.height()});
    }
    const auto largerFirst = [](const Sized &a, const Sized &b) { return a.area > b.area; };
    std::stable_sort(images.begin(), images.end(), largerFirst);
    std::stable_sort(others.begin(), others.end(), largerFirst);
    QList<QGraphicsItem *> ordered;
    ordered.reserve(items.size());
    for (const Sized &s : std::as_const(images))
        ordered.append(s.item);
    for (const Sized &s : std::as_const(others))
        ordered.append(s.item);
    return ordered;
}

GraphicsItemGroup *GraphicsItemGroup::groupItems(const QList<QGraphicsItem *> &items)
{
    auto *group = new GraphicsItemGroup(commonAncestor(items));
    group->addMembers(items);
    return group;
}

void GraphicsItemGroup::removeMembers(const QList<QGraphicsItem *> &items)
{
    // Qt's removeFromGroup recomputes the rectangle over all remaining
    // children after every removal, which makes dissolving a large selection
    // group take seconds. This does the same re-parenting (the item keeps its
    // scene geometry and goes to the group's parent) without that step; the
    // group's own rectangle is the members' union anyway.
    QGraphicsItem *newParent = parentItem();
    m_bulkChange = true;
    prepareGeometryChange();
    for (QGraphicsItem *item : items) {
        if (item->parentItem() != this)
            continue;
        QTransform itemTransform = newParent ? item->itemTransform(newParent) : item->sceneTransform();
        const QPointF oldPos = item->mapToItem(newParent, QPointF(0, 0));
        item->setParentItem(newParent);
        item->setPos(oldPos);
        if (!item->pos().isNull())
            itemTransform *= QTransform::fromTranslate(-item->x(), -item->y());
        // The item's own rotation and scale about its origin apply on top of
        // its transform again, so take them out of the combined one.
        const QPointF origin = item->transformOriginPoint();
        itemTransform.translate(origin.x(), origin.y());
        itemTransform.rotate(-item->rotation());
        itemTransform.scale(1 / item->scale(), 1 / item->scale());
        itemTransform.translate(-origin.x(), -origin.y());
        item->setTransform(itemTransform);
    }
    m_bulkChange = false;
}

void GraphicsItemGroup::addMembers(const QList<QGraphicsItem *> &items, bool skipGrouped)
{
    m_bulkChange = true;
    for (QGraphicsItem *item : items) {
        if (!skipGrouped) {
            addToGroup(item);
            continue;
        }
        item->setSelected(false);
        if (!CanvasItemCast::isGroup(item->parentItem()))
            addToGroup(item);
    }
    m_bulkChange = false;
}

void GraphicsItemGroup::addMemberRects(const QGraphicsItem *group, QPainterPath &path, bool nestedAsStored) const
{
    const QList<QGraphicsItem *> children = group->childItems();
    for (QGraphicsItem *child : children) {
        if (CanvasItemCast::isGroup(child)) {
            // The stored rectangle is the union of the same member
            // rectangles, unless the nested group was mid-stretch when it
            // stored it; an empty one adds nothing, as no members would.
            const auto *nested = static_cast<const GraphicsItemGroup *>(child);
            if (nestedAsStored && !nested->stretched)
                path.addRect(nested->localRect);
            else
                addMemberRects(child, path, nestedAsStored);
        } else if (CanvasItemCast::isShape(child)) {
            const auto *shape = static_cast<const GraphicsItem *>(child);
            if (!stretched) {
                QRectF r(0, 0, shape->width, shape->height);
                r.moveCenter(shape->pos());
                path.addRect(r);
            } else {
                // Mid-stretch the members' sizes are not committed yet; their
                // stretched outlines are.
                QRectF r = shape->displayPath.boundingRect();
                r.moveCenter(shape->mapToScene(shape->localRect.center()));
                path.addRect(r);
            }
        }
    }
}

QRectF GraphicsItemGroup::boundingRect() const
{
    if (m_bulkChange)
        return localRect;
    QPainterPath path;
    addMemberRects(this, path);
    return path.boundingRect();
}

void GraphicsItemGroup::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    const PainterStateKeeper keeper(painter);
    Q_UNUSED(option)
    Q_UNUSED(widget)
    if (!isSelected())
        return;
    QPen frame(QColor(Qt::blue), 0, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
    painter->setPen(frame);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(boundingRect());
}

QVariant GraphicsItemGroup::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == ItemZValueChange)
        return QGraphicsItemGroup::itemChange(change, DrawOrder::zValueChange(this, value));
    SceneNeighbourIndex::noteItemChange(this, change);
    handlesFollowScene(change, value);
    if (change == ItemSelectedHasChanged) {
        // A nested group is edited through its outermost group only.
        if (CanvasItemCast::isGroup(parentItem())) {
            setSelected(false);
            return QVariant(false);
        }
        const bool selected = value.toBool();
        handlesFollowSelection(selected);
        if (selected)
            updateCoordinate(false);
    }
    return QGraphicsItemGroup::itemChange(change, value);
}

void GraphicsItemGroup::control(int handle, const QPointF &scenePos)
{
    Q_UNUSED(scenePos)
    if (handle > SizeHandleRect::Rotate)
        updateHandles();
}

void GraphicsItemGroup::stretch(int handle, double sx, double sy, const QPointF &origin)
{
    stretched = true;
    if (handle == SizeHandleRect::Top || handle == SizeHandleRect::Bottom)
        sx = 1;
    if (handle == SizeHandleRect::Right || handle == SizeHandleRect::Left)
        sy = 1;
    const QList<QGraphicsItem *> children = members();
    for (QGraphicsItem *child : children) {
        const QPointF local = child->mapFromItem(this, origin);
        CanvasItemCast::visit(child, [&](auto *member) {
            member->stretch(handle, sx, sy, local);
            member->stretched = false;
        });
    }
    prepareGeometryChange();
    updateHandles();
}

void GraphicsItemGroup::updateCoordinate(bool force)
{
    const QList<QGraphicsItem *> children = members();
    for (QGraphicsItem *child : children)
        CanvasItemCast::updateCoordinate(child, force);
    updateRect();
}

void GraphicsItemGroup::updateRect()
{
    prepareGeometryChange();
    // Mid-stretch every member's outline counts, mapped afresh.
    QPainterPath path;
    addMemberRects(this, path, !stretched);
    localRect = path.boundingRect();
    // The handles follow the rectangle just found rather than walking the
    // members again.
    const bool bulk = std::exchange(m_bulkChange, true);
    updateHandles();
    m_bulkChange = bulk;
}

QGraphicsItem *GraphicsItemGroup::duplicate() const
{
    QList<QGraphicsItem *> copies;
    const QList<QGraphicsItem *> children = members();
    for (QGraphicsItem *child : children) {
        if (QGraphicsItem *copy = CanvasItemCast::duplicate(child))
            copies.append(copy);
    }
    GraphicsItemGroup *group = groupItems(copies);
    group->setPos(pos());
    group->pen = pen;
    group->brush = brush;
    group->setTransform(transform());
    group->setTransformOriginPoint(transformOriginPoint());
    group->setRotation(rotation());
    group->setScale(scale());
    group->setZValue(DrawOrder::fileZ(this) + 0.1);
    group->updateCoordinate(false);
    group->shapeId = shapeId;
    group->setProperty("keep", property("keep").toBool());
    return group;
}

bool GraphicsItemGroup::loadFromXml(QXmlStreamReader *xml)
{
    // The project reader builds groups from their elements itself.
    Q_UNUSED(xml)
    return true;
}

bool GraphicsItemGroup::saveToXml(QXmlStreamWriter *xml)
{
    // Literal attribute names: a file must not depend on the UI language.
    xml->writeStartElement(QStringLiteral("group"));
    xml->writeAttribute(QStringLiteral("x"), ItemXml::number(pos().x()));
    xml->writeAttribute(QStringLiteral("y"), ItemXml::number(pos().y()));
    xml->writeAttribute(QStringLiteral("rotate"), ItemXml::number(rotation()));
    xml->writeAttribute(QStringLiteral("keep"), ItemXml::integer(property("keep").toBool() ? 1 : 0));
    const QList<QGraphicsItem *> children = members();
    for (QGraphicsItem *child : children)
        CanvasItemCast::visit(child, [xml](auto *member) { member->saveToXml(xml); });
    xml->writeEndElement();
    return true;
}
