/*
 * Reads a preserveAspectRatio value into a fitting rule, then turns that rule and two rectangles
 * into a scale and a shift.
 */
#include "imported/SvgAspectRatio.h"

#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace {

std::optional<SvgAspectRatio::Align> alignOf(QStringView text)
{
    if (text == QLatin1String("Min"))
        return SvgAspectRatio::Align::Min;
    if (text == QLatin1String("Mid"))
        return SvgAspectRatio::Align::Mid;
    if (text == QLatin1String("Max"))
        return SvgAspectRatio::Align::Max;
    return std::nullopt;
}

// Room is negative when a slice overflows the viewport; Mid and Max then shift the content back
// towards the start.
double alignedOffset(SvgAspectRatio::Align align, double room)
{
    switch (align) {
    case SvgAspectRatio::Align::Min: return 0;
    case SvgAspectRatio::Align::Mid: return room / 2;
    case SvgAspectRatio::Align::Max: return room;
    }
    return 0;
}

} // namespace

SvgAspectRatio SvgAspectRatio::parse(QStringView text)
{
    // Keywords are case-sensitive; "defer" only concerns images.
    static const QRegularExpression form(
        QStringLiteral("^\\s*(?:defer\\s+)?(?:(none)|x(Min|Mid|Max)Y(Min|Mid|Max))(?:\\s+(meet|slice))?\\s*$"));
    const QRegularExpressionMatch m = form.match(text.toString());
    if (!m.hasMatch())
        return {};
    const bool slice = m.capturedView(4) == QLatin1String("slice");
    if (m.hasCaptured(1) && !m.capturedView(1).isEmpty())
        return SvgAspectRatio(true, Align::Mid, Align::Mid, slice);
    // Both dereferences hold because, without "none", the pattern matches only with Min, Mid or
    // Max in groups 2 and 3.
    return SvgAspectRatio(false, *alignOf(m.capturedView(2)), *alignOf(m.capturedView(3)), slice);
}

QTransform SvgAspectRatio::viewBoxTransform(const QRectF &viewBox, const QRectF &viewport) const
{
    double sx = viewport.width() / viewBox.width();
    double sy = viewport.height() / viewBox.height();
    if (!m_none) {
        // A 100 by 50 box in a 200 by 200 viewport gives 2 and 4: meet takes 2, leaving 100 of
        // height to align; slice takes 4, with a width room of -200.
        sx = sy = m_slice ? std::max(sx, sy) : std::min(sx, sy);
    }
    // Takes off the scaled view box origin, so its corner lands on the viewport's before
    // alignment.
    double tx = viewport.x() - viewBox.x() * sx;
    double ty = viewport.y() - viewBox.y() * sy;
    if (!m_none) {
        tx += alignedOffset(m_x, viewport.width() - viewBox.width() * sx);
        ty += alignedOffset(m_y, viewport.height() - viewBox.height() * sy);
    }
    return QTransform(sx, 0, 0, sy, tx, ty);
}
