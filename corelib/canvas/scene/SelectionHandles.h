#pragma once

#include "QuarvelGlobal.h"

#include <QObject>

class QGraphicsScene;

// Keeps the selection handles of a scene visible only where the select tool
// can use them: on an item selected alone. Among several selected items the
// handles stay hidden, so selecting thousands of items paints no handles.
// The check runs once per turn of the event loop after the selection
// changed, however many items changed with it.
class SelectionHandles : public QObject
{
    Q_OBJECT
public:
    explicit SelectionHandles(QGraphicsScene *scene);

    // Applies the rule to the current selection now.
    void refresh();

private:
    void schedule();

    QGraphicsScene *m_scene;
    bool m_pending = false;
};
