#pragma once

#include "QuarvelGlobal.h"

#include <QObject>

class QGraphicsItem;
class QGraphicsScene;

// Keeps the selection handles of a scene visible only where the select tool
// can use them: on an item selected alone. Among several selected items the
// handles stay hidden, so selecting thousands of items paints no handles.
// The check runs once per turn of the event loop after the selection
// changed, however many items changed with it, and before the view paints
// again.
//
// On a canvas scene a selected item's handles wait for that check: handles
// join and leave the scene, and every leave costs Qt a pass over all items
// of the scene. Shown at once, the handles of every item of a "select all",
// and of every item a job adds and selects one by one, would join the scene
// only to leave it again.
class SelectionHandles : public QObject
{
    Q_OBJECT
public:
    explicit SelectionHandles(QGraphicsScene *scene);

    // Applies the rule to the current selection now.
    void refresh();

    // Whether the handles of the item wait for the check before they show:
    // on a canvas scene; on any other scene they show when selected.
    static bool decidesFor(const QGraphicsItem *owner);
    static bool decidesFor(const QGraphicsScene *scene);

private:
    void schedule();

    QGraphicsScene *m_scene;
    bool m_pending = false;
};
