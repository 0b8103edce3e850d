#pragma once

#include "canvas/items/ItemRecords.h"

#include <QString>
#include <QVariantMap>

#include <optional>

// The rules of the fill dialog apart from its widgets: which fill modes an
// object is offered, what angle a marking mode forces, and how the edits'
// millimetres become the stored scene units (50 per millimetre).
namespace FillRules {

inline constexpr double sceneUnitsPerMm = 50.0;
inline constexpr int fullModeCount = 5;
inline constexpr int imageModeCount = 2;

// Images in the grey or the first dotted image mode can only be filled one
// way or two ways.
int offeredModeCount(int shapeId, int imageMode);
// The stored mode when it is offered, otherwise the first one.
int shownModeIndex(int stored, int offered);

// The angle the dialog shows: the axis modes force 0 or 90 degrees by the
// orientation bit (value 2) of their axis's first parameter.
double shownAngle(const QString &markingMode, const QVariantMap &deviceParams, double storedAngle);

QString spacingText(float storedDist);
QString indentText(double storedIndent);
QString angleText(double angle);

// The stored spacing, or nothing for a spacing of 0 or less (an empty or
// unreadable text counts as 0).
std::optional<float> storedSpacing(const QString &text);

// Generated outlines sit on layers 258 and 259; a 2D code there marks with
// its own parameters, elsewhere with its layer's.
bool usesLayerParams(int layer);

// A fill setting with the dialog's fixed defaults (fill layer "1", speed
// 1000, power 30, frequency 40, pulse 200, no indent outline, no custom
// values) and the given own values.
struct FormValues
{
    bool enableFill = true;
    bool enableOutline = false;
    int type = 1;
    float dist = 0;
    double angle = 0;
    double indent = 0;
    int index = 0;
};
fillParam build(const FormValues &values);

} // namespace FillRules
