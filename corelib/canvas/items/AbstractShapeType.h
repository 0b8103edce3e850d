#pragma once

#include "canvas/items/SizeHandleRect.h"
#include "canvas/scene/SceneNeighbourIndex.h"
#include "canvas/scene/SelectionHandles.h"

#include <QBrush>
#include <QGraphicsItem>
#include <QList>
#include <QPen>
#include <QRectF>
#include <QString>

class QXmlStreamReader;
class QXmlStreamWriter;

// The shape interface every canvas item offers, over its Qt item base
// (QGraphicsItem for shapes, QGraphicsItemGroup for groups). The scene, the
// tools, the undo commands and the project file call these operations
// without knowing the kind of item.
template <typename BaseType>
class AbstractShapeType : public BaseType
{
public:
    explicit AbstractShapeType(QGraphicsItem *parent = nullptr) : BaseType(parent) {}
    ~AbstractShapeType() override
    {
        // Shown handles go with the item's children; hidden ones are not
        // children (see SizeHandleRect).
        for (SizeHandleRect *handle : std::as_const(m_handles)) {
            if (handle->parentItem() != this)
                delete handle;
        }
    }

    virtual QString displayName() const { return QStringLiteral("AbstractType"); }
    virtual void control(int handle, const QPointF &scenePos)
    {
        Q_UNUSED(handle)
        Q_UNUSED(scenePos)
    }
    virtual void stretch(int handle, double sx, double sy, const QPointF &origin)
    {
        Q_UNUSED(handle)
        Q_UNUSED(sx)
        Q_UNUSED(sy)
        Q_UNUSED(origin)
    }
    virtual QRectF rect() const { return localRect; }
    virtual void updateCoordinate(bool force = false) { Q_UNUSED(force) }
    virtual void move(const QPointF &delta) { Q_UNUSED(delta) }
    // A new item owned by the caller and in no scene, or null.
    virtual QGraphicsItem *duplicate() const { return nullptr; }
    virtual int handleCount() const { return int(handles().size()); }
    virtual bool loadFromXml(QXmlStreamReader *xml)
    {
        Q_UNUSED(xml)
        return true;
    }
    virtual bool saveToXml(QXmlStreamWriter *xml)
    {
        Q_UNUSED(xml)
        return true;
    }
    // Code of the visible handle under the scene point, 0 for none. Later
    // handles win, so a vertex handle beats a corner handle on the same spot.
    virtual int collidesWithHandle(const QPointF &scenePos) const
    {
        for (auto it = m_handles.crbegin(); it != m_handles.crend(); ++it) {
            SizeHandleRect *handle = *it;
            if (handle->isVisible() && handle->boundingRect().contains(handle->mapFromScene(scenePos)))
                return handle->dir();
        }
        return 0;
    }
    virtual QString filePath() const { return QString(); }
    virtual void updateVarText() {}
    virtual void buildVarText() {}
    virtual void rebuild() {}
    virtual void rebuildArray() {}
    virtual void updateTimeText() {}
    virtual void updateCustomText() {}
    virtual void advanceSerials(int mode) { Q_UNUSED(mode) }
    virtual QPointF handlePos(int code) const
    {
        const QList<SizeHandleRect *> &all = handles();
        for (auto it = all.crbegin(); it != all.crend(); ++it) {
            if ((*it)->dir() == code)
                return (*it)->pos();
        }
        return QPointF();
    }
    virtual QPointF opposite(int code) const
    {
        switch (code) {
        case 1: return handlePos(5);
        case 2: return handlePos(6);
        case 3: return handlePos(7);
        case 4: return handlePos(9);
        case 5: return handlePos(1);
        case 6: return handlePos(2);
        case 7: return handlePos(3);
        case 9: return handlePos(4);
        case -1: return (handlePos(4) + handlePos(9)) / 2.0;
        default: return QPointF();
        }
    }
    // Places the side and corner handles on the bounding rectangle; the
    // rotation handle keeps its place (the marking shapes put it). Every
    // change of the bounding rectangle ends here, so the canvas learns of it
    // here too.
    virtual void updateHandles()
    {
        SceneNeighbourIndex::noteGeometryChange(this);
        const QRectF r = this->boundingRect();
        for (SizeHandleRect *handle : std::as_const(m_handles)) {
            switch (handle->dir()) {
            case 1: handle->setPos(r.x(), r.y()); break;
            case 2: handle->setPos(r.x() + r.width() / 2, r.y()); break;
            case 3: handle->setPos(r.x() + r.width(), r.y()); break;
            case 4: handle->setPos(r.x() + r.width(), r.y() + r.height() / 2); break;
            case 5: handle->setPos(r.x() + r.width(), r.y() + r.height()); break;
            case 6: handle->setPos(r.x() + r.width() / 2, r.y() + r.height()); break;
            case 7: handle->setPos(r.x(), r.y() + r.height()); break;
            case 9: handle->setPos(r.x(), r.y() + r.height() / 2); break;
            default: break;
            }
            handle->update();
        }
    }

    // The item's selection handles, made on first use: most items of a large
    // job are never selected alone, and nine handles weigh as much as the
    // item itself. Made for a selected item, they follow its selection.
    const QList<SizeHandleRect *> &handles() const
    {
        if (!m_handlesMade) {
            auto *self = const_cast<AbstractShapeType *>(this);
            self->m_handlesMade = true;
            self->makeHandles();
            self->updateHandles();
            if (this->isSelected()) {
                for (SizeHandleRect *handle : std::as_const(m_handles))
                    handle->followSelection(true);
            }
        }
        return m_handles;
    }
    bool handlesMade() const { return m_handlesMade; }

    QBrush brush = QBrush(QColor(32, 32, 32));
    QPen pen = QPen(Qt::NoPen);
    QRectF localRect;
    double propertyWidth = 0;
    double propertyHeight = 0;
    // Set by every stretch until the select tool ends the resize; the
    // stretched outline is drawn in magenta meanwhile.
    bool stretched = false;

protected:
    // Makes the item's handles into m_handles; called once, on first use.
    virtual void makeHandles() {}

    // What a change of the item's selection does to its handles. Handles
    // not yet made are made only where they show at once: on a selected
    // item in a scene other than a canvas. A canvas's SelectionHandles makes
    // them for an item it finds selected alone; an item in no scene gets
    // them when it joins one (handlesFollowScene()).
    void handlesFollowSelection(bool selected)
    {
        if (selected && !m_handlesMade && this->scene() && !SelectionHandles::decidesFor(this->scene())) {
            handles(); // made for a selected item, they follow it already
            return;
        }
        for (SizeHandleRect *handle : std::as_const(m_handles))
            handle->followSelection(selected);
    }
    // What the item's move to another scene does: before it (ItemSceneChange)
    // made handles of a selected item bound for a canvas wait for its
    // SelectionHandles; after it, a selected item in any other scene shows
    // its handles.
    void handlesFollowScene(QGraphicsItem::GraphicsItemChange change, const QVariant &value)
    {
        if (change == QGraphicsItem::ItemSceneChange) {
            for (SizeHandleRect *handle : std::as_const(m_handles))
                handle->followScene(value.value<QGraphicsScene *>());
        } else if (change == QGraphicsItem::ItemSceneHasChanged && !m_handlesMade && this->isSelected()
                   && this->scene() && !SelectionHandles::decidesFor(this->scene())) {
            handles();
        }
    }

    // The handles made so far, none before first use: the paths every item
    // takes (adds, moves, selection changes) use these, so as not to make them.
    QList<SizeHandleRect *> m_handles;

private:
    friend class SceneNeighbourIndex;

    bool m_handlesMade = false;
    // The canvas index's record of the item, kept here so that the index
    // finds it without a lookup.
    SceneIndexEntry m_indexEntry;
};
