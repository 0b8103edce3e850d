#include "canvas/scene/SelectionHandles.h"

#include "canvas/items/CanvasItemCast.h"

#include <QGraphicsScene>

SelectionHandles::SelectionHandles(QGraphicsScene *scene) : QObject(scene), m_scene(scene)
{
    connect(scene, &QGraphicsScene::selectionChanged, this, &SelectionHandles::schedule);
}

void SelectionHandles::schedule()
{
    // Selecting items one by one reports every single change; one look at
    // the whole selection afterwards is enough.
    if (m_pending)
        return;
    m_pending = true;
    QMetaObject::invokeMethod(this, &SelectionHandles::refresh, Qt::QueuedConnection);
}

void SelectionHandles::refresh()
{
    m_pending = false;
    const QList<QGraphicsItem *> selected = m_scene->selectedItems();
    const bool alone = selected.size() == 1;
    for (QGraphicsItem *item : selected) {
        CanvasItemCast::visit(item, [alone](auto *shape) {
            // Handles never made need no hiding; an item selected alone
            // gets them made now.
            if (!alone && !shape->handlesMade())
                return;
            for (SizeHandleRect *handle : shape->handles())
                handle->setUsable(alone);
        });
    }
}

bool SelectionHandles::decidesFor(const QGraphicsItem *owner)
{
    return owner && decidesFor(owner->scene());
}

bool SelectionHandles::decidesFor(const QGraphicsScene *scene)
{
    // A canvas scene holds one keeper, made with it.
    return scene && scene->findChild<SelectionHandles *>(QString(), Qt::FindDirectChildrenOnly);
}
