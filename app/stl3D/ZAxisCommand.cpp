#include "stl3D/ZAxisCommand.h"

#include "stl3D/TruncateToInt.h"

std::optional<QByteArray> ZAxisCommand::move(const QString &fieldText, bool upward)
{
    const std::optional<double> distance = finiteNumber(fieldText);
    if (!distance)
        return std::nullopt;
    const double signedDistance = upward ? *distance : -*distance;
    return QStringLiteral("$FS2=%1\r\n").arg(signedDistance).toLatin1();
}
