#pragma once

#include "text/TextParam.h"

#include <QList>
#include <QString>
#include <QUndoCommand>

class DrawScene;
class GraphicsItem;

// One update of the variable texts on the canvas (after a finished job, or
// asked for from the tool bar): what every text, barcode and 2D code with
// variable text held before and after it. The update itself runs through
// updateShape; undo puts back the joined text, the parts with their serial
// counters, dates and file rows, and the item's serial and data-file flags
// and received texts, so the next job marks the text undone to. Redo puts
// back the updated state rather than updating again, which would step the
// serial numbers and dates a second time.
class VarTextUpdateCommand : public QUndoCommand
{
public:
    explicit VarTextUpdateCommand(DrawScene *scene);

    // Runs the shape's update, keeping its state around it when it has
    // variable text; other shapes are updated alone.
    void updateShape(GraphicsItem *shape);
    // No shape with variable text took part.
    bool isEmpty() const { return m_changes.isEmpty(); }

    void undo() override;
    void redo() override;

private:
    struct State
    {
        QString text;
        s_varTextData parts;
        int serialCounter = 1;
        bool serialFlag = false;
        bool dataFileEnd = false;
        QList<QString> netTexts;
    };
    struct Change
    {
        GraphicsItem *shape = nullptr;
        State before;
        State after;
    };

    static bool take(GraphicsItem *shape, State &state);
    void apply(bool updated);

    DrawScene *m_scene = nullptr;
    QList<Change> m_changes;
    // The first redo comes as the command is pushed, after the update ran.
    bool m_pushed = false;
};
