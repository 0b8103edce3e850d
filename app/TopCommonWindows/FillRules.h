#pragma once

#include "NumberRule.h"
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

// The fill dialog's fields, and what a fill held by a project or a layer
// file must be to be marked as stored: a hatch angle beyond one turn
// repeats one within it, and the hatch engine turns by whole degrees, so a
// fraction would be marked cut off; 0 spacing would hatch forever.
inline constexpr double maximumSpacing = 1000; // mm
// caption: the field's own label where another window shows the value;
// empty: the fill dialog's.
NumberRule spacingRule(const QString &caption = {});
NumberRule angleRule(const QString &caption = {});
NumberRule indentRule(const QString &caption = {});

QString spacingText(float storedDist);
QString indentText(double storedIndent);
QString angleText(double angle);

// The stored spacing, or nothing for a spacing of 0 or less (an empty or
// unreadable text counts as 0) or one no stored number holds.
std::optional<float> storedSpacing(const QString &text);

// Generated outlines sit on layers 258 and 259; a 2D code there marks with
// its own parameters, elsewhere with its layer's.
bool usesLayerParams(int layer);

// What the dialog's controls hold: the two switches, the three edits'
// texts and the fill-mode box's index.
struct FormValues
{
    bool enableFill = true;
    bool enableOutline = false;
    QString spacing;
    QString angle;
    QString indent;
    int index = -1;
};

// The setting OK writes over an object's own setting own: own as the dialog
// shows it (the angle an axis mode forces, the first mode when its own is
// not offered), with the value of every control that no longer holds what
// it was given put in. What the dialog has no control for (type, custom
// values, fill layer) stays as the object has it.
fillParam written(fillParam own, const FormValues &given, const FormValues &now, const QString &markingMode,
                  const QVariantMap &deviceParams, int offeredModes);

} // namespace FillRules
