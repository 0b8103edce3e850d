/*
 * Tests a job's parameter map and shape extents before marking and changes neither. The lens
 * number under "$HW05" and a laser source number together select two "$CF" keys, and both scale
 * checks report that pair unless each of its values parses to a usable number. The reach check
 * needs no parameters: an extent is either not encodable, beyond the field or within it. No
 * function keeps state between calls, so their order is free.
 */
#include "CommonPropertyBar/JobPreflight.h"

#include <algorithm>
#include <cmath>

namespace JobPreflight {

namespace {
// Below this a millimetre shrinks to under a thousandth of a galvo unit:
// the job collapses onto a point as surely as with a scale of 0.
constexpr double SmallestScale = 1e-6;

// An absent key gives an empty text, which fails to parse, so missing and malformed values are
// refused alike. The sign does not matter: -0.5 is usable, as a mirrored axis still tells points
// apart.
bool usableScale(const QVariant &value)
{
    bool ok = false;
    const double scale = value.toString().trimmed().toDouble(&ok);
    return ok && std::isfinite(scale) && std::fabs(scale) >= SmallestScale;
}

bool pairUsable(const QVariantMap &params, const QStringList &keys)
{
    return usableScale(params.value(keys.at(0))) && usableScale(params.value(keys.at(1)));
}

int lensOf(const QVariantMap &params)
{
    return params.value(QStringLiteral("$HW05")).toString().trimmed().toInt();
}
} // namespace

QStringList lensScaleKeys(int hw05, int source)
{
    // Source 0 on the second lens gives 27 + 2, so "$CF29" and "$CF30"; source 3 on the first
    // gives 7 + 4, so "$CF11" and "$CF12". A lens number other than 1, including the 0 of an
    // unreadable value, counts as the first lens.
    const int first = (hw05 == 1 ? 27 : 7) + (source == 1 ? 0 : source == 0 ? 2 : 4);
    const auto key = [](int code) { return QStringLiteral("$CF%1").arg(code, 2, 10, QLatin1Char('0')); };
    return {key(first), key(first + 1)};
}

QStringList missingLensScales(const QVariantMap &params, const QList<int> &sources)
{
    const int hw05 = lensOf(params);
    QStringList missing;
    for (int source : sources) {
        const QStringList keys = lensScaleKeys(hw05, source);
        const QString pair = keys.join(QLatin1Char('/'));
        // Sources such as 2 and 3 share one pair, so duplicates are found by the pair's text, not
        // by the source.
        if (!missing.contains(pair) && !pairUsable(params, keys))
            missing.append(pair);
    }
    return missing;
}

QList<MissingScales> missingScaleSets(const QVariantMap &params, const QList<int> &markSources, bool preview)
{
    const int hw05 = lensOf(params);
    QList<MissingScales> missing;
    const auto need = [&](int source, bool forPreview) {
        const QStringList keys = lensScaleKeys(hw05, source);
        if (pairUsable(params, keys))
            return;
        const QString pair = keys.join(QLatin1Char('/'));
        auto known = std::find_if(missing.begin(), missing.end(),
                                  [&pair](const MissingScales &entry) { return entry.keys == pair; });
        if (known == missing.end()) {
            MissingScales entry;
            entry.keys = pair;
            entry.lens = hw05 == 1 ? 1 : 0;
            entry.tab = source == 1 ? 0 : source == 0 ? 1 : 2;
            missing.append(entry);
            // Appending may move the list's storage and invalidate the iterator, so it is taken
            // anew before the flag is set through it.
            known = missing.end() - 1;
        }
        (forPreview ? known->preview : known->mark) = true;
    };
    // Asked first so that its pair leads the list; a mark source using the same pair then only
    // sets the second flag on that entry.
    if (preview)
        need(PreviewSource, true);
    for (int source : markSources)
        need(source, false);
    return missing;
}

bool laserTypeMissing(const QVariantMap &params)
{
    return params.value(QStringLiteral("$LATY")).toString().trimmed().toInt() == 0;
}

FieldReach fieldReach(const QList<QRectF> &extents, double fieldWidth)
{
    FieldReach reach;
    for (qsizetype i = 0; i < extents.size(); ++i) {
        const QRectF &e = extents.at(i);
        const double sides[] = {e.left(), e.top(), e.right(), e.bottom()};
        bool holds = true;
        for (double side : sides)
            holds = holds && std::isfinite(side) && side >= WordCoordinateMin && side <= WordCoordinateMax;
        if (!holds) {
            reach.unencodable.append(int(i));
            continue;
        }
        // The largest overshoot of the four sides, negative while the extent lies wholly inside
        // the field.
        const double excess = std::fmax(std::fmax(-e.left(), -e.top()),
                                         std::fmax(e.right() - FieldMax, e.bottom() - FieldMax));
        // An overshoot of up to one unit is tolerated. Beyond that it is scaled to millimetres:
        // 655.35 units in a 100 mm field are 1 mm.
        if (excess > 1.0) {
            ++reach.beyond;
            reach.excessMm = std::fmax(reach.excessMm, excess * fieldWidth / FieldMax);
        }
    }
    return reach;
}

} // namespace JobPreflight
