#pragma once

#include <QList>

class QGraphicsItem;

// The object-list row order remembered at the last project opening. The
// list is rebuilt from it after every undo and redo; a drop on the list
// reorders it so that a dragged order survives the next rebuild.
namespace LastObjList {
inline QList<QGraphicsItem *> items;
} // namespace LastObjList
