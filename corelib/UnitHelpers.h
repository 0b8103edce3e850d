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
void setUnitName(const QString &name);
QString unitName();

// The user's unit to scene units (50 per millimetre) and back.
double toSceneUnit(double userUnits);
double toUserUnit(double sceneUnits);

// Size of the primary screen's geometry (not its available area); an empty
// size without a screen.
QSize screenSize();
// Replaces the screen query, for tests; an empty function restores it.
void setScreenSizeProvider(std::function<QSize()> provider);

// x then y, and y then x; strict, plain double comparisons.
bool pointLessByX(const QPointF &a, const QPointF &b);
bool pointLessByY(const QPointF &a, const QPointF &b);
