/*
 * Maps view codes to axis groups, adds move steps to an offset and finds the move panel's place,
 * without keeping any state.
 */
#include "stl3D/Quick3DViewRules.h"

#include "stl3D/TruncateToInt.h"

int Quick3DViewRules::axisGroup(int viewCode)
{
    if (!isViewCode(viewCode))
        return 0;
    // Whole-number division pairs the codes: 1 and 2 give 1, 3 and 4 give 2, 5 and 6 give 3.
    return (viewCode + 1) / 2;
}

std::optional<int> Quick3DViewRules::addStep(int offset, const QString &stepText)
{
    const std::optional<double> step = finiteNumber(stepText);
    if (!step)
        return std::nullopt;
    return truncateToInt(double(offset) + *step);
}

QPoint Quick3DViewRules::movePanelAnchor(const QPoint &barTopLeft, int barWidth)
{
    return {barTopLeft.x() + barWidth / 2 - 211, barTopLeft.y() + 40};
}
