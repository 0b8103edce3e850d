#pragma once

#include "QuarvelGlobal.h"

#include <QSizeF>
#include <QStringView>

#include <optional>

// How lengths of an SVG document become user units where they stand:
// absolute units at 96 per inch, em and ex from the font size in force
// (an ex taken as half an em), percentages of the nearest viewport.
class QUARVEL_EXPORT SvgUnits
{
public:
    // What a percentage is a percentage of: the viewport's width, its
    // height, or its diagonal over the square root of two (radii).
    enum class Axis { Horizontal, Vertical, Diagonal };

    // The font size a document starts with, in user units.
    static constexpr double defaultFontSize = 16;

    SvgUnits() = default;
    SvgUnits(const QSizeF &viewport, double fontSize)
        : m_viewport(viewport)
        , m_fontSize(fontSize)
    {
    }

    // The length in user units; nothing for text that is no length (no
    // number, an unknown unit, a number out of range).
    std::optional<double> length(QStringView text, Axis axis) const;
    // The font size that text gives an element whose parent's font size is
    // this one's: percentages and em of the parent's, keywords of CSS's
    // medium; nothing for text that is none.
    std::optional<double> fontSize(QStringView text) const;
    // A plain number, without a unit.
    static std::optional<double> number(QStringView text);

    QSizeF viewport() const { return m_viewport; }
    double fontSize() const { return m_fontSize; }
    SvgUnits withViewport(const QSizeF &viewport) const { return SvgUnits(viewport, m_fontSize); }
    SvgUnits withFontSize(double fontSize) const { return SvgUnits(m_viewport, fontSize); }

private:
    QSizeF m_viewport{300, 150};
    double m_fontSize = defaultFontSize;
};
