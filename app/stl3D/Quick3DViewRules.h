#pragma once

#include <QPoint>
#include <QString>

#include <optional>

// The arithmetic of the 3D view tool bar, apart from its buttons.
class Quick3DViewRules
{
public:
    // View direction codes: 1 back, 2 front, 3 left, 4 right, 5 top, 6 bottom.
    static bool isViewCode(int code) { return code >= 1 && code <= 6; }

    // Axis group of a view code: 1 front/back, 2 left/right, 3 top/bottom;
    // 0 for a code that names no view.
    static int axisGroup(int viewCode);

    // The offset after one press of the panel's Move button: the step text as
    // a number added to the offset, the sum truncated toward zero (so a step
    // of 0.5 never moves). Nothing when the text is no finite number.
    static std::optional<int> addStep(int offset, const QString &stepText);

    // Top-left of the move panel: centred on the bar less half the panel's
    // designed reach, 40 pixels below the bar's top.
    static QPoint movePanelAnchor(const QPoint &barTopLeft, int barWidth);
};
