/*
 * Converts between typed text and numbers; each length reader builds on the plainer one, so an
 * empty result passes straight up.
 */
#include "PrivateProertyBar/PropertyBarValues.h"

#include <cmath>
#include <limits>

namespace PropertyBarValues {

std::optional<double> read(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> readMillimetres(const QString &text)
{
    const std::optional<double> mm = read(text);
    if (!mm)
        return std::nullopt;
    const double units = *mm * sceneUnitsPerMm;
    // A finite number can overflow in the multiplication: 1e308 becomes infinity.
    if (!std::isfinite(units))
        return std::nullopt;
    return units;
}

std::optional<int> readWholeSceneUnits(const QString &text)
{
    const std::optional<double> units = readMillimetres(text);
    // Truncating before the comparison lets a fraction past the limit through: 42949672.95 mm is
    // 2147483647.5 units, kept as 2147483647.
    if (!units || std::trunc(*units) > std::numeric_limits<int>::max()
        || std::trunc(*units) < std::numeric_limits<int>::min())
        return std::nullopt;
    return int(std::trunc(*units));
}

QString shown(double value)
{
    return QString::number(value, 'g', 6);
}

QString shownMillimetres(double sceneUnits)
{
    return shown(sceneUnits / sceneUnitsPerMm);
}

} // namespace PropertyBarValues
