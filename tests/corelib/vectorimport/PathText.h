#pragma once

#include "imported/ImportedPath.h"

#include <QStringList>

#include <cmath>

// Readable forms of imported outlines for comparisons: "F" or "S" (filled or
// stroked), then the elements, e.g. "F M0,0 L100,0 L100,-100 L0,0"; items
// are joined with " | ". Coordinates are rounded to 0.001.
namespace PathText {

inline QString number(double value)
{
    const double rounded = std::round(value * 1000.0) / 1000.0;
    return QString::number(rounded == 0.0 ? 0.0 : rounded, 'g', 12);
}

inline QString point(double x, double y)
{
    return number(x) + QLatin1Char(',') + number(y);
}

inline QString elements(const QPainterPath &path)
{
    QStringList parts;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            parts << QLatin1Char('M') + point(e.x, e.y);
            break;
        case QPainterPath::LineToElement:
            parts << QLatin1Char('L') + point(e.x, e.y);
            break;
        case QPainterPath::CurveToElement:
            parts << QLatin1Char('C') + point(e.x, e.y);
            break;
        case QPainterPath::CurveToDataElement:
            parts << point(e.x, e.y);
            break;
        }
    }
    return parts.join(QLatin1Char(' '));
}

inline QString describe(const ImportedPathList &items)
{
    QStringList parts;
    for (const ImportedPath &item : items)
        parts << QString(item.filled ? QStringLiteral("F ") : QStringLiteral("S ")) + elements(item.path);
    return parts.join(QStringLiteral(" | "));
}

} // namespace PathText
