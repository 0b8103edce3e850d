#pragma once

#include "QuarvelGlobal.h"

#include <QRectF>
#include <QStringView>
#include <QTransform>

// How a view box fits its viewport: stretched to it ("none"), or scaled
// alike in both directions to fit inside it ("meet") or cover it
// ("slice"), then aligned at its start, middle or end in each direction.
class QUARVEL_EXPORT SvgAspectRatio
{
public:
    enum class Align { Min, Mid, Max };

    // xMidYMid meet, what a document without the attribute gets.
    SvgAspectRatio() = default;
    SvgAspectRatio(bool none, Align x, Align y, bool slice)
        : m_none(none)
        , m_x(x)
        , m_y(y)
        , m_slice(slice)
    {
    }

    // The value of a preserveAspectRatio attribute; text that is none gives
    // the default, as an attribute in error does.
    static SvgAspectRatio parse(QStringView text);

    // Maps the view box's coordinates onto the viewport. The view box must
    // be of positive width and height.
    QTransform viewBoxTransform(const QRectF &viewBox, const QRectF &viewport) const;

    bool none() const { return m_none; }
    Align x() const { return m_x; }
    Align y() const { return m_y; }
    bool slice() const { return m_slice; }

private:
    bool m_none = false;
    Align m_x = Align::Mid;
    Align m_y = Align::Mid;
    bool m_slice = false;
};
