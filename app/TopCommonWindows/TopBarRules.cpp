/*
 * Turns a selection, a laser source or a screen size into plain values for the second tool bar,
 * without touching a widget or keeping state. TopPropertyBar calls these functions and applies the
 * results; what styleMetricsFor returns is the input of styleSheet.
 */
#include "TopCommonWindows/TopBarRules.h"

#include "canvas/items/ItemRecords.h"

#include <algorithm>
#include <cmath>

namespace TopBarRules {

ButtonStates forSelection(bool empty, int shapeId, const s_arrayParam &array, std::optional<int> textType)
{
    if (empty || shapeId == GroupShapeId)
        return {};
    ButtonStates states{true, true, true, true};
    if (shapeId == ImageShapeId || shapeId == ColorImageShapeId) {
        states.fill = false;
        states.array = false;
    }
    const bool arrayed = array.cols > 1 || array.rows > 1;
    const bool code = shapeId == QRCodeShapeId || shapeId == BarcodeShapeId;
    // A text without a record has no type to compare, so it keeps its outline button; a 1 x 1
    // array counts as not arrayed.
    const bool shxText = shapeId == TextShapeId && textType && *textType == 0;
    states.outline = !(arrayed || code || shxText);
    return states;
}

OutlineLayer outlineLayerFor(int sourceLight)
{
    return sourceLight != 0 ? OutlineLayer{258, 1} : OutlineLayer{259, 0};
}

StyleMetrics styleMetricsFor(const QSize &available)
{
    const double s = std::min(available.width() / 1920.0, available.height() / 1080.0);
    // std::lround takes halves away from zero.
    const auto scaled = [s](double base) { return int(std::lround(base * s)); };
    // An available area of 1920 x 1040 gives s = 0.963, so the margins become 14 and 10. The
    // border is held at 1 because below s = 0.5 it would round to 0.
    return {scaled(6), scaled(15), scaled(10), scaled(3), std::max(1, scaled(1))};
}

QString styleSheet(const StyleMetrics &m)
{
    return QStringLiteral("QToolButton{   padding-left:%1px;   padding-right:%1px;   margin-left: %2px;   "
                          "margin-right:%3px;   border-radius: %4px;   text-align: center;}"
                          "QToolButton:enabled { color: black; }QToolButton:disabled { color: #808080; }"
                          "QToolButton:hover { background-color: #cceefa; }"
                          "QToolButton:pressed { background-color: #bbe8f1; }"
                          "QToolBar{   border-right: %5px solid rgb(240, 240, 240);}")
        .arg(m.padding)
        .arg(m.marginLeft)
        .arg(m.marginRight)
        .arg(m.radius)
        .arg(m.border);
}

QSize iconSizeFor(double factor)
{
    // Truncates instead of rounding: at factor 1.2 the height of 28.8 becomes 28.
    return {int(40 * factor), int(24 * factor)};
}

} // namespace TopBarRules
