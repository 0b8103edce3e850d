#include "stl3D/LaserParamRanges.h"

#include "stl3D/TruncateToInt.h"

std::optional<int> LaserParamRanges::sliderValueFromText(const QString &text)
{
    const std::optional<double> value = finiteNumber(text);
    if (!value)
        return std::nullopt;
    return truncateToInt(*value);
}

bool LaserParamRanges::accepts(const QString &text, double minimum, double maximum)
{
    const std::optional<double> value = finiteNumber(text.trimmed());
    return value && *value >= minimum && *value <= maximum;
}
