/*
 * Maps points to galvo coordinates: scene units become user units, and mapFromOrigin() gets them
 * with the work-area origin, a scale set and the rotary minima. The set and the minima live in one
 * process-wide State, so selectSet() or setCurrentSet() and setRotaryMinima() have to run before
 * the mapping that relies on them. A SceneMapper takes them up when it is built, while
 * mapUserPoint() and addToExtent() look at the state on every call.
 */
#include "GalvoMapping.h"

#include "GenerationEnvironment.h"

#include <limits>

namespace {
struct State
{
    int source = 1;
    GalvoMapping::ScaleSet set;
    double rotaryMinX = 0.0;
    double rotaryMinY = 0.0;
};

State &state()
{
    static State s;
    return s;
}

double workAreaOrigin()
{
    // Integer halving of the margin between scene rectangle and work area.
    const int e = GenerationEnvironment::sceneRectSize();
    // The factor 50 brings the work area to scene units, of which 50 make one millimetre.
    const int a = 50 * GenerationEnvironment::workAreaSize();
    // An odd margin loses its half unit: 5501 less 5000 leaves 501, halved to 250, or 5 mm.
    return GenerationEnvironment::toUserUnit(double((e - a) / 2));
}

QPointF mapInWorkArea(double ux, double uy, double range, double f, const GalvoMapping::ScaleSet &s,
                      const GalvoMapping::Options &o, double extraShift)
{
    // The rotary minima come from the shared state even when the caller supplies its own scale
    // set.
    return GalvoMapping::mapFromOrigin(ux, uy, workAreaOrigin(), range, f, s, o, extraShift, state().rotaryMinX,
                                       state().rotaryMinY);
}
} // namespace

// Starts inside out so that the first point replaces all three bounds. lowest() is needed for the
// maximum, as min() is the smallest positive double. Without points these extreme values remain.
GalvoMapping::Extent::Extent()
    : minX(std::numeric_limits<double>::max())
    , minY(std::numeric_limits<double>::max())
    , maxX(std::numeric_limits<double>::lowest())
{
}

void GalvoMapping::Extent::add(const QPointF &g)
{
    minX = qMin(minX, g.x());
    minY = qMin(minY, g.y());
    maxX = qMax(maxX, g.x());
}

int GalvoMapping::currentSource()
{
    return state().source;
}

void GalvoMapping::setCurrentSource(int source)
{
    state().source = source;
}

const GalvoMapping::ScaleSet &GalvoMapping::currentSet()
{
    return state().set;
}

void GalvoMapping::setCurrentSet(const ScaleSet &set)
{
    state().set = set;
}

// Each source owns a pair of neighbouring parameters, X then Y, and hw05 == 1 moves to another
// block. With hw05 = 1 and source 0 the keys are $CF29, $CF30, $OF22 and $OF23; with any other
// hw05 and source 1 they are $CF07, $CF08, $OF00 and $OF01. Sources other than 0 and 1 share the
// third pair.
GalvoMapping::ScaleSet GalvoMapping::scaleSetFor(int hw05, int source)
{
    const int cf = (hw05 == 1 ? 27 : 7) + (source == 1 ? 0 : source == 0 ? 2 : 4);
    const int of = (hw05 == 1 ? 20 : 0) + (source == 1 ? 0 : source == 0 ? 2 : 4);
    const auto key = [](const char *prefix, int n) {
        return QLatin1String(prefix) + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    };
    ScaleSet s;
    s.scaleX = GenerationEnvironment::devDouble(key("$CF", cf));
    s.scaleY = GenerationEnvironment::devDouble(key("$CF", cf + 1));
    s.offsetX = GenerationEnvironment::devDouble(key("$OF", of));
    s.offsetY = GenerationEnvironment::devDouble(key("$OF", of + 1));
    return s;
}

void GalvoMapping::selectSet(int hw05, int source)
{
    // Replaces only the set; the value behind currentSource() stays and must be set separately.
    state().set = scaleSetFor(hw05, source);
}

double GalvoMapping::rotaryMinX()
{
    return state().rotaryMinX;
}

double GalvoMapping::rotaryMinY()
{
    return state().rotaryMinY;
}

void GalvoMapping::setRotaryMinima(double minX, double minY)
{
    state().rotaryMinX = minX;
    state().rotaryMinY = minY;
}

GalvoMapping::SceneMapper::SceneMapper(const QPointF &itemPos, double fieldWidth, const Options &options)
    : m_itemPos(itemPos)
    , m_fieldWidth(fieldWidth)
    , m_options(options)
    , m_set(state().set)
    , m_origin(workAreaOrigin())
    , m_rotaryMinX(state().rotaryMinX)
    , m_rotaryMinY(state().rotaryMinY)
    // Millimetres convert by one division, spelled out in map(); asking the
    // conversion itself keeps the unit's rule in one place.
    , m_millimetres(GenerationEnvironment::toUserUnit(50.0) == 1.0)
{
    // Only modes 1 to 3 have a rotary axis, and at most one of the two axes gets the rotary limit.
    const bool rotary = options.mode >= 1 && options.mode <= 3;
    m_highestX = MarkWord::highestHeld(rotary && options.rotaryAxis == 0);
    m_highestY = MarkWord::highestHeld(rotary && options.rotaryAxis == 1);
}

double GalvoMapping::userUnit(double sceneUnits)
{
    return GenerationEnvironment::toUserUnit(sceneUnits);
}

QPointF GalvoMapping::mapScenePoint(const QPointF &point, const QPointF &itemPos, double fieldWidth,
                                    const Options &options)
{
    // Builds a mapper for this one point; for many points of an item a single SceneMapper gives
    // the same results with less work.
    return SceneMapper(itemPos, fieldWidth, options).map(point);
}

QPointF GalvoMapping::mapUserPoint(double ux, double uy, double range, double fieldWidth, const Options &options)
{
    return mapInWorkArea(ux, uy, range, fieldWidth, state().set, options, options.extraShift);
}

QPointF GalvoMapping::mapUserPoint(double ux, double uy, double range, double fieldWidth, const ScaleSet &set,
                                   const Options &options)
{
    // Passes 0 as the shift where the overload above passes options.extraShift.
    return mapInWorkArea(ux, uy, range, fieldWidth, set, options, 0.0);
}

void GalvoMapping::addToExtent(Extent &extent, const QList<QPolygonF> &polygons, const QPointF &itemPos,
                               double fieldWidth, bool mirrorX, bool mirrorY, bool previewRotary)
{
    // Apart from the two mirror flags the options keep their defaults. The extent is not reset, so
    // several items can be gathered in one.
    Options o;
    o.mirrorX = mirrorX;
    o.mirrorY = mirrorY;
    const ScaleSet &s = state().set;
    for (const QPolygonF &poly : polygons) {
        for (const QPointF &p : poly) {
            double ux = GenerationEnvironment::toUserUnit(itemPos.x() + p.x());
            double uy = GenerationEnvironment::toUserUnit(itemPos.y() + p.y());
            // For the rotary preview the scaled offset is taken off before mapping: an offset of 2
            // with scale 1.5 moves the point by -3.
            if (previewRotary) {
                ux -= s.offsetX * s.scaleX;
                uy -= s.offsetY * s.scaleY;
            }
            extent.add(mapInWorkArea(ux, uy, 65535.0, fieldWidth, s, o, 0.0));
        }
    }
}
