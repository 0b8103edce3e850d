#pragma once

#include <QString>

#include <cmath>
#include <limits>
#include <optional>

// A typed number as the int the engraving controls work in: truncated toward
// zero and held at the ends of int (converting a larger double is undefined).
inline int truncateToInt(double value)
{
    const double t = std::trunc(value);
    if (t >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (t <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(t);
}

// The text as a finite number; nothing for other text ("abc", "inf", "").
inline std::optional<double> finiteNumber(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}
