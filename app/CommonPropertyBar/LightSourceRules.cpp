/*
 * Maps laser source numbers to a button, its text, a default layer and the editor rows to show.
 * buttonOf holds the split into red and blue; rowsFor runs a whole source list through it and lets
 * the blue button's state count only when both colours occur.
 */
#include "CommonPropertyBar/LightSourceRules.h"

#include <QtGlobal>

namespace LightSourceRules {

Button buttonOf(int source)
{
    switch (source) {
    case 1:
    case 2:
    case 4:
        return Button::Red;
    case 0:
    case 3:
    case 5:
    case 7:
        return Button::Blue;
    default:
        return Button::None;
    }
}

const char *buttonText(int source)
{
    switch (source) {
    case 0:
        return QT_TRANSLATE_NOOP("MarkSettingsWidget", "蓝光");
    case 1:
        return QT_TRANSLATE_NOOP("MarkSettingsWidget", "光纤");
    case 2:
        return QT_TRANSLATE_NOOP("MarkSettingsWidget", "MOPA");
    case 3:
        return QT_TRANSLATE_NOOP("MarkSettingsWidget", "CO₂(二氧化碳)");
    case 4:
        return QT_TRANSLATE_NOOP("MarkSettingsWidget", "UV(紫外)");
    case 5:
        return QT_TRANSLATE_NOOP("MarkSettingsWidget", "外部光源");
    case 7:
        return QT_TRANSLATE_NOOP("MarkSettingsWidget", "UV1(紫外)");
    default:
        return nullptr;
    }
}

int defaultLayerFor(int source)
{
    // Only source 0 gets 259; the other blue-button sources 3, 5 and 7 get 258 like the red ones.
    return source == 0 ? BlueDefaultLayer : RedDefaultLayer;
}

bool isDefaultLayer(int layerIndex)
{
    return layerIndex == RedDefaultLayer || layerIndex == BlueDefaultLayer;
}

int screenValue(Button button)
{
    return button == Button::Blue ? 1 : 0;
}

Rows rowsFor(const QList<int> &sources, bool blueChecked)
{
    bool red = false;
    bool blue = false;
    for (int source : sources) {
        red = red || buttonOf(source) == Button::Red;
        blue = blue || buttonOf(source) == Button::Blue;
    }
    Rows rows;
    // Set before the branches because they may clear it: sources {0, 2} show the pulse row until
    // blue is checked, which hides it together with the frequency row.
    rows.pulseRow = sources.contains(2);
    if (red && blue) {
        rows.redVisible = true;
        rows.blueVisible = true;
        if (blueChecked) {
            rows.frequencyRow = false;
            rows.pulseRow = false;
        }
    } else if (!blue) {
        // No second laser: the first is assumed, even on an empty list.
        rows.redVisible = true;
        rows.blueVisible = false;
    } else {
        rows.blueVisible = true;
        rows.frequencyRow = false;
        rows.pulseRow = false;
    }
    return rows;
}

} // namespace LightSourceRules
