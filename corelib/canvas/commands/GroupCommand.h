#pragma once

#include "QuarvelGlobal.h"

#include <QList>
#include <QUndoCommand>

class DrawScene;
class GraphicsItemGroup;
class QGraphicsItem;

// Makes a group of items (mode 0), dissolves a group (1) or sets a group's
// "keep" flag (2). The group object outlives an undone creation so that the
// redo brings back the same group. The command deletes the group if it
// goes while holding it out of the scene: a creation that made it undone, a
// dissolution done.
class GroupCommand : public QUndoCommand
{
public:
    enum Mode { Create = 0, Dissolve = 1, SetKeep = 2 };

    GroupCommand(DrawScene *scene, bool keep, int mode, GraphicsItemGroup *group, const QList<QGraphicsItem *> &items,
                 QUndoCommand *parent = nullptr);
    ~GroupCommand() override;
    void undo() override;
    void redo() override;

    GraphicsItemGroup *group() const { return m_group; }

private:
    DrawScene *m_scene;
    bool m_keep;
    int m_mode;
    GraphicsItemGroup *m_group;
    QList<QGraphicsItem *> m_items;
    QList<QGraphicsItem *> m_selection;
    bool m_oldKeep = false;
    QList<QGraphicsItem *> m_priorMembers; // of a group that creation adds to
    bool m_done = false;
    bool m_ownsGroup = false; // made by this creation
};
