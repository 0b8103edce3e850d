/*
 * Maps a selection to the states of six editing actions and carries them over to the QActions.
 * forSelection() decides without touching an action; applyTo() then does the switching.
 */
#include "SelectionActionStates.h"

#include <QAction>

SelectionActionStates SelectionActionStates::forSelection(bool anySelected, int shapeId, bool keep,
                                                          int firstMemberShapeId)
{
    // Everything starts Off, so each branch names only what differs.
    SelectionActionStates s;
    if (!anySelected)
        return s;
    if (shapeId == imageShape) {
        s.fill = On;
    } else if (shapeId == vectorFileShape) {
        s.fill = On;
        s.array = On;
        s.split = On;
    } else if (shapeId != groupShape) {
        // An id other than the three named ones counts as a plain shape.
        s.fill = On;
        s.array = On;
    } else if (keep) {
        s.ungroup = On;
    } else if (firstMemberShapeId == imageShape) {
        // Only the first member is examined; -1 for an empty group ends in the last branch.
        s.group = On;
    } else {
        // A temporary group of plain shapes: Ungroup and Split keep what the
        // previous selection left.
        s.group = On;
        s.combine = On;
        s.ungroup = Unchanged;
        s.split = Unchanged;
    }
    return s;
}

void SelectionActionStates::applyTo(QAction *fillAction, QAction *arrayAction, QAction *groupAction,
                                    QAction *ungroupAction, QAction *combineAction, QAction *splitAction) const
{
    auto apply = [](QAction *action, State state) {
        // Unchanged leaves the action's enabled state alone.
        if (action && state != Unchanged)
            action->setEnabled(state == On);
    };
    apply(fillAction, fill);
    apply(arrayAction, array);
    apply(groupAction, group);
    apply(ungroupAction, ungroup);
    apply(combineAction, combine);
    apply(splitAction, split);
}
