#pragma once

#include "QuarvelGlobal.h"

#include <QList>
#include <QPointF>
#include <QPolygonF>

// Scene points to galvo units (0..65535 across the field, centre 32767.5).
// The scale and offset set, the current laser source and the rotary minima
// are process-wide: every generator of a run reads the set chosen for the
// item it is writing.
class GalvoMapping
{
public:
    struct ScaleSet
    {
        double scaleX = 1.0;
        double scaleY = 1.0;
        double offsetX = 0.0; // mm
        double offsetY = 0.0; // mm
    };

    struct Options
    {
        bool mirrorX = false;
        bool mirrorY = false;
        bool keepOrder = true;   // false exchanges x and y
        double extraShift = 0.0; // subtracted from x
        int mode = 0;            // rotary modes 1..3 re-centre along the axis
        int rotaryAxis = -1;     // 0 x, 1 y, -1 none
    };

    // Lowest galvo coordinates of a job, gathered by the extent pre-pass.
    struct Extent
    {
        double minX;
        double minY;
        double maxX;
        Extent();
        void add(const QPointF &g);
    };

    static int currentSource();
    static void setCurrentSource(int source);
    static const ScaleSet &currentSet();
    static void setCurrentSet(const ScaleSet &set);
    // "$HW05" = 1 selects the second lens; sources 1, 0 and any other have
    // their own set on each lens.
    static ScaleSet scaleSetFor(int hw05, int source);
    static void selectSet(int hw05, int source);

    static double rotaryMinX();
    static double rotaryMinY();
    static void setRotaryMinima(double minX, double minY);

    // Full mapping from item coordinates (scene units) plus the item position.
    static QPointF mapScenePoint(const QPointF &point, const QPointF &itemPos, double fieldWidth,
                                 const Options &options);
    // Point already in user units, with the current set.
    static QPointF mapUserPoint(double ux, double uy, double range, double fieldWidth, const Options &options);
    // Point in user units with an explicit set and no extra shift (bitmaps).
    static QPointF mapUserPoint(double ux, double uy, double range, double fieldWidth, const ScaleSet &set,
                                const Options &options);

    // Extent pre-pass step for one item: maps every vertex plus the item
    // position (no rotary shift) and widens the extent.
    static void addToExtent(Extent &extent, const QList<QPolygonF> &polygons, const QPointF &itemPos,
                            double fieldWidth, bool mirrorX, bool mirrorY, bool previewRotary = false);
};
