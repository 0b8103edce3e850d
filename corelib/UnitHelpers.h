#pragma once

#include "QuarvelGlobal.h"

#include <QPointF>
#include <QSize>
#include <QString>

#include <functional>

// Small shared functions of the library: unit conversions, the screen size
// and the two point orderings used when sorting hatch and array points.

// The unit lengths are shown in: "mm" (at load) or, for any other name,
// inches. Process-wide; set before the canvas and the generators use it.
QUARVEL_EXPORT void setUnitName(const QString &name);
QUARVEL_EXPORT QString unitName();

// The user's unit to scene units (50 per millimetre) and back.
QUARVEL_EXPORT double toSceneUnit(double userUnits);
QUARVEL_EXPORT double toUserUnit(double sceneUnits);

// Size of the primary screen's geometry (not its available area); an empty
// size without a screen.
QUARVEL_EXPORT QSize screenSize();
// Replaces the screen query, for tests; an empty function restores it.
QUARVEL_EXPORT void setScreenSizeProvider(std::function<QSize()> provider);

// x then y, and y then x; strict, plain double comparisons.
QUARVEL_EXPORT bool pointLessByX(const QPointF &a, const QPointF &b);
QUARVEL_EXPORT bool pointLessByY(const QPointF &a, const QPointF &b);
