#include "CommonPropertyBar/DelaySelectionRule.h"

DelaySelectionRule::Decision DelaySelectionRule::ctrlAdd(bool addedIsDelay,
                                                         const QList<SelectedRow> &others)
{
    Decision decision;
    bool otherObjectSelected = false;
    // Every delay goes when an object joins, not only the last one seen, so
    // no delay stays beside the object.
    for (const SelectedRow &other : others) {
        if (other.isDelay)
            decision.dropRows.append(other.row);
        else
            otherObjectSelected = true;
    }
    if (addedIsDelay) {
        // A delay may join a selection that holds nothing but delays.
        decision.refuse = otherObjectSelected;
        decision.dropRows.clear();
    }
    return decision;
}
