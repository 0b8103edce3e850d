#pragma once

#include "MarkWord.h"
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

    // Whether point words hold g, a point mapped with these options: each
    // coordinate in 23 bits, the one a rotary mode shifts with the room the
    // shift needs.
    static bool wordsHold(const QPointF &g, const Options &o)
    {
        const bool rotary = o.mode >= 1 && o.mode <= 3;
        return MarkWord::holds(g.x(), rotary && o.rotaryAxis == 0)
            && MarkWord::holds(g.y(), rotary && o.rotaryAxis == 1);
    }

    // mapScenePoint for many points of one item: the origin, the scale set,
    // the unit and the rotary shift are read once, the arithmetic per point
    // is the same step for step. Valid while none of them changes.
    //
    // It also keeps whether any point it gave lies where no point word
    // reaches, as its user tells it, so that the run refuses the item rather
    // than let its words wrap it onto another place of the field.
    class SceneMapper
    {
    public:
        SceneMapper(const QPointF &itemPos, double fieldWidth, const Options &options);
        QPointF map(const QPointF &point) const
        {
            const double sx = m_itemPos.x() + point.x();
            const double sy = m_itemPos.y() + point.y();
            const double ux = m_millimetres ? sx / 50.0 : userUnit(sx);
            const double uy = m_millimetres ? sy / 50.0 : userUnit(sy);
            return mapFromOrigin(ux, uy, m_origin, 65535.0, m_fieldWidth, m_set, m_options, m_options.extraShift,
                                 m_rotaryMinX, m_rotaryMinY);
        }
        // wordsHold for the points of this mapping, its bounds worked out
        // once: the contour loop asks it of every point.
        bool holds(const QPointF &g) const
        {
            return g.x() > MarkWord::lowestHeld() && g.x() < m_highestX && g.y() > MarkWord::lowestHeld()
                && g.y() < m_highestY;
        }
        // A point of the item lies beyond the words.
        void noteBeyondWords() const { m_beyondWords = true; }
        // A galvo point made from mapped ones (a ramp of the rotary axis).
        void note(const QPointF &g) const
        {
            if (!holds(g))
                noteBeyondWords();
        }
        bool beyondWords() const { return m_beyondWords; }

    private:
        QPointF m_itemPos;
        double m_fieldWidth;
        Options m_options;
        ScaleSet m_set;
        double m_origin;
        double m_rotaryMinX;
        double m_rotaryMinY;
        bool m_millimetres;
        double m_highestX;
        double m_highestY;
        mutable bool m_beyondWords = false;
    };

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

    // User units onward: the work-area origin subtracted, the scale set,
    // the mirrors, the axis order and the rotary shift applied.
    static QPointF mapFromOrigin(double ux, double uy, double origin, double range, double f, const ScaleSet &s,
                                 const Options &o, double extraShift, double rotaryMinX, double rotaryMinY)
    {
        const double u = ux - origin;
        const double v = uy - origin;
        double gx = ((u - f / 2.0) * s.scaleX + f / 2.0 + s.offsetX * s.scaleX) * range / f;
        double gy = ((v - f / 2.0) * s.scaleY + f / 2.0 + s.offsetY * s.scaleY) * range / f;
        if (o.mirrorX)
            gx = range - gx;
        if (o.mirrorY)
            gy = range - gy;
        gx -= extraShift;
        QPointF r = o.keepOrder ? QPointF(gx, gy) : QPointF(gy, gx);
        if (o.mode >= 1 && o.mode <= 3) {
            // Rotary modes put the job's lowest coordinate at the field
            // centre along the axis the motor moves.
            if (o.rotaryAxis == 0)
                r.rx() += 32767.0 - rotaryMinX;
            else if (o.rotaryAxis == 1)
                r.ry() += 32767.0 - rotaryMinY;
        }
        return r;
    }

private:
    static double userUnit(double sceneUnits);
};
