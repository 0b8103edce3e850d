#pragma once

#include "QuarvelGlobal.h"

#include <QList>
#include <QPointF>
#include <QUndoCommand>

class DrawScene;
class DrawView;
class GraphicsItemGroup;
class QGraphicsItem;

// Puts copies of the clipboard items beside them (to the right by their
// combined width plus 20). The copies are made once; undo and redo take the
// same copies out and put them back. A reference group (the selection's
// temporary group) is dissolved while the copies are on the canvas. The
// command deletes the copies if it goes while undone (done, those taken
// out outside the history), and the dissolved reference group if it goes
// while done.
class PasteCommand : public QUndoCommand
{
public:
    PasteCommand(DrawScene *scene, DrawView *view, QGraphicsItem *referenceItem,
                 const QList<QGraphicsItem *> &clipboardItems);
    ~PasteCommand() override;
    void undo() override;
    void redo() override;

    QList<QGraphicsItem *> copies() const { return m_copies; }
    QPointF offset() const { return m_offset; }

private:
    DrawScene *m_scene;
    DrawView *m_view;
    QList<QGraphicsItem *> m_copies;
    QPointF m_offset;
    bool m_firstRedo = true;
    bool m_done = false;
    GraphicsItemGroup *m_referenceGroup = nullptr;
    QList<QGraphicsItem *> m_referenceMembers;
    QList<QGraphicsItem *> m_clipboardItems;
};
