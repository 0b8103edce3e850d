#pragma once

#include <QList>

#include <optional>

// Which of the marking panel's two light buttons stands for a laser source,
// and which editor rows a device's source list shows. The red button takes
// the first laser (fibre 1, MOPA 2, UV 4), the blue one the second (blue 0,
// CO2 3, external 5, UV1 7).
namespace LightSourceRules {

enum class Button { None, Red, Blue };

Button buttonOf(int source);
// Untranslated button text of a source; null for a source of no button.
const char *buttonText(int source);

// Default layer indexes of an object's source: 259 for source 0, else 258.
constexpr int RedDefaultLayer = 258;
constexpr int BlueDefaultLayer = 259;
int defaultLayerFor(int source);
bool isDefaultLayer(int layerIndex);

// The value "$DL=" carries for a button: 0 red, 1 blue (the reverse of the
// source values the objects carry).
int screenValue(Button button);

struct Rows
{
    std::optional<bool> redVisible; // unset: keeps its visibility
    bool blueVisible = false;
    bool frequencyRow = true;
    bool pulseRow = false;
};
// The rows for a device's source list; blueChecked is the blue button's
// state, which hides the frequency and pulse rows when both lasers exist.
Rows rowsFor(const QList<int> &sources, bool blueChecked);

} // namespace LightSourceRules
