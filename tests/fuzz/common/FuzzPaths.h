#pragma once

#include <QPainterPath>

#include <cmath>

// A path the canvas can take: every coordinate a finite number.
inline bool finitePath(const QPainterPath &path)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (!std::isfinite(e.x) || !std::isfinite(e.y))
            return false;
    }
    return true;
}
