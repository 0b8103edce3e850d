#pragma once

#include "markdata/MarkWord.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// Checks a job passes before anything is sent: a lens mapping that would
// put every point on the field centre, coordinates the point words cannot
// hold, and objects reaching beyond the field. No widget; the marking
// panel turns the answers into messages.
namespace JobPreflight {

// Laser source the pointer preview maps every shape through.
constexpr int PreviewSource = 3;

// The scale pair of a lens ("$HW05" 1: second) and laser source
// (1, 0, any other): {"$CF07", "$CF08"} for source 1 on the first lens.
QStringList lensScaleKeys(int hw05, int source);
// The scale pairs among those of the sources that are missing, zero,
// non-finite or too small to tell points apart, as "$CF07/$CF08", once
// each, in the order of the sources.
QStringList missingLensScales(const QVariantMap &params, const QList<int> &sources);
// No laser type ("$LATY") reported.
bool laserTypeMissing(const QVariantMap &params);

// A scale pair a job needs that the controller did not report, with what
// the operator needs to find it: the lens and the tab of the correction
// window that shows it (0 the first source's, 1 the second source's, 2 the
// guide light's), and which data of the job map through it.
struct MissingScales
{
    QString keys; // "$CF11/$CF12"
    int lens = 0; // 0 the first lens, 1 the second
    int tab = 0;
    bool preview = false; // the pointer traces the outline through it
    bool mark = false;    // a shape's laser source marks through it
};
// The pairs that preview data (when `preview`) and the mark data of shapes
// on `markSources` need and that are missing as missingLensScales says,
// once each, the preview's first.
QList<MissingScales> missingScaleSets(const QVariantMap &params, const QList<int> &markSources, bool preview);

// A point word holds each coordinate in 23 bits, two's complement.
constexpr double WordCoordinateMin = MarkWord::CoordinateMin;
constexpr double WordCoordinateMax = MarkWord::CoordinateMax;
// The galvo field in units.
constexpr double FieldMax = 65535.0;

struct FieldReach
{
    QList<int> unencodable; // indexes of extents the words cannot hold
    int beyond = 0;         // extents reaching past the field's edge
    double excessMm = 0.0;  // the farthest any reaches past it
};
// Extents in galvo units as the facade reports them; fieldWidth in mm.
FieldReach fieldReach(const QList<QRectF> &extents, double fieldWidth);

} // namespace JobPreflight
