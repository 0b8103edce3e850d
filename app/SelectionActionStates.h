#pragma once

class QAction;

// Which editing actions a canvas selection allows: Fill, Array, Group,
// Ungroup, Combine and Split. Shape ids are the items' ShapeId codes.
struct SelectionActionStates
{
    enum State { Off, On, Unchanged };

    State fill = Off;
    State array = Off;
    State group = Off;
    State ungroup = Off;
    State combine = Off;
    State split = Off;

    static constexpr int imageShape = 12;
    static constexpr int vectorFileShape = 14;
    static constexpr int groupShape = 18;

    // firstMemberShapeId: the first member of a group selection, -1 when the
    // group is empty; keep: a kept group rather than the temporary group of a
    // multiple selection.
    static SelectionActionStates forSelection(bool anySelected, int shapeId, bool keep, int firstMemberShapeId);

    void applyTo(QAction *fillAction, QAction *arrayAction, QAction *groupAction, QAction *ungroupAction,
                 QAction *combineAction, QAction *splitAction) const;
};
