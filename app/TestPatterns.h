#pragma once

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QVariantMap>

// Geometry and sizes of the test marks that camera calibration and galvo
// correction photograph. Canvas paths are in scene units (50 per mm),
// centred on the origin of the work area.
class TestPatterns
{
public:
    static constexpr int unitsPerMm = 50;

    // Size in mm of the active field lens: "$FM01" for lens 0, "$FM11" for
    // any other "fm", truncated.
    static int activeLensSize(const QVariantMap &devParams, const QVariantMap &status);
    static int circle81Radius(int lensSize);
    // Integer arithmetic: 33 % of 110 mm is 36 mm.
    static int rectangleSide(int percent, int fieldSize);
    // The nine-circle and rectangle programs take the other source's number.
    static int patternMode(int source) { return source == 0 ? 1 : 0; }

    // Square, then n horizontal and n vertical lines (n = 3, 5, 7 for grid
    // types 1, 2, 3); empty for any other type.
    static QList<QPainterPath> testGrid(int size, int gridType);
    // Square, horizontal line, vertical line and the outline of "TEST".
    static QList<QPainterPath> testRectangle(int size, bool symbol);
    // Where the "TEST" outline is moved after it was added, in scene units.
    static QPointF testTextOffset(int size);
};
