#pragma once

#include "canvas/items/AbstractShapeType.h"
#include "canvas/items/ItemRecords.h"
#include "QuarvelGlobal.h"

#include <QGraphicsItemGroup>
#include <QObject>

// Binds shapes and other groups so they are selected, moved, stretched,
// copied and saved together. Its members are its child items except the
// selection handles. The dynamic property "keep" is true for a group the
// user made and false for the temporary group holding a multiple selection.
class GraphicsItemGroup : public QObject, public AbstractShapeType<QGraphicsItemGroup>
{
    Q_OBJECT
public:
    explicit GraphicsItemGroup(QGraphicsItem *parent = nullptr);
    ~GraphicsItemGroup() override;

    enum { Type = GroupItemType };
    int type() const override { return Type; }

    // A new group around the items, under their common ancestor; not added
    // to a scene and not recentred. Items already inside a group stay there.
    static GraphicsItemGroup *groupItems(const QList<QGraphicsItem *> &items);
    // The items as a new group holds them: images first, so they mark (and
    // paint) below everything else, then each kind larger first.
    static QList<QGraphicsItem *> inMarkingOrder(const QList<QGraphicsItem *> &items);
    // The nearest item that is an ancestor of every item, or null (also for
    // fewer than two items).
    static QGraphicsItem *commonAncestor(const QList<QGraphicsItem *> &items);

    // Adds the items in order, keeping their scene positions; with
    // skipGrouped, items whose parent is a group stay where they are. The
    // group is not recentred.
    void addMembers(const QList<QGraphicsItem *> &items, bool skipGrouped = true);
    // Takes the items out of the group, keeping their scene positions.
    void removeMembers(const QList<QGraphicsItem *> &items);
    // Replaces the nine handles if made, e.g. after the group's transform was reset.
    void recreateHandles();
    // Child items that are shapes or groups, in child order.
    QList<QGraphicsItem *> members() const;
    bool isHandle(const QGraphicsItem *item) const;

    QString displayName() const override { return tr("group"); }
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    void control(int handle, const QPointF &scenePos) override;
    void stretch(int handle, double sx, double sy, const QPointF &origin) override;
    // Updates the members, then the group's rectangle and handles.
    void updateCoordinate(bool force = false) override;
    // The rectangle and handles from the members as they stand, taking the
    // rectangles of nested groups as current: for a group just built from
    // members that are up to date, such as one read from a project.
    void updateRect();
    void move(const QPointF &delta) override { Q_UNUSED(delta) }
    QGraphicsItem *duplicate() const override;
    bool loadFromXml(QXmlStreamReader *xml) override;
    bool saveToXml(QXmlStreamWriter *xml) override;

    int shapeId = GroupShapeId;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void makeHandles() override;

private:
    // Set while members are added or removed in bulk: Qt asks for the bounding rectangle
    // on every addition, and the union over all members would make adding n
    // members cost n squared. The stored rectangle stands in meanwhile.
    bool m_bulkChange = false;
    // nestedAsStored: a nested group adds its stored rectangle instead of its
    // members', so updating a tree visits each item once, not once per level.
    void addMemberRects(const QGraphicsItem *group, QPainterPath &path, bool nestedAsStored = false) const;
};
