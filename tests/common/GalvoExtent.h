#pragma once

#include <QRectF>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <optional>

// The box round every point a decoded job moves or jumps to, in galvo units
// (0 … 65535 across the field); none when it reaches no point.
inline std::optional<QRectF> galvoPointExtent(const QStringList &lines)
{
    static const QRegularExpression point(QStringLiteral("^(?:MOVE|JUMP)\\S* (-?\\d+),(-?\\d+)"));
    double minX = 1e18, minY = 1e18, maxX = -1e18, maxY = -1e18;
    for (const QString &line : lines) {
        const QRegularExpressionMatch m = point.match(line);
        if (!m.hasMatch())
            continue;
        minX = std::min(minX, m.captured(1).toDouble());
        maxX = std::max(maxX, m.captured(1).toDouble());
        minY = std::min(minY, m.captured(2).toDouble());
        maxY = std::max(maxY, m.captured(2).toDouble());
    }
    if (maxX < minX)
        return std::nullopt;
    return QRectF(QPointF(minX, minY), QPointF(maxX, maxY));
}

// A galvo coordinate as millimetres from the centre of a field `field` mm wide.
inline double galvoToMm(double galvo, double field)
{
    return (galvo - 32767.5) * field / 65535.0;
}
