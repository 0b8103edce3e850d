#pragma once

#include <QSize>
#include <QString>

#include <optional>

struct s_arrayParam;

// Which of the second tool bar's buttons a selection allows, where an
// outline object goes and how the bar is styled, apart from its widgets.
namespace TopBarRules {

struct ButtonStates
{
    bool fill = false;
    bool array = false;
    bool outline = false;
    bool focus = false;
    bool operator==(const ButtonStates &o) const
    {
        return fill == o.fill && array == o.array && outline == o.outline && focus == o.focus;
    }
};

// textType: the text record's type for a text object (0 SHX, 1 TrueType),
// nothing when the object has no text record.
ButtonStates forSelection(bool empty, int shapeId, const s_arrayParam &array, std::optional<int> textType);

// Generated outlines sit on one of two special layers by the laser source
// of the object they were made from: any red source on 258 with source 1,
// the blue source on 259 with source 0.
struct OutlineLayer
{
    int layer = 259;
    int light = 0;
};
OutlineLayer outlineLayerFor(int sourceLight);

// The five numbers of the bar's style sheet for a screen's available size.
struct StyleMetrics
{
    int padding = 0;
    int marginLeft = 0;
    int marginRight = 0;
    int radius = 0;
    int border = 1;
};
StyleMetrics styleMetricsFor(const QSize &available);
QString styleSheet(const StyleMetrics &metrics);

// Icons are drawn for 40 x 24 at scale 1.
QSize iconSizeFor(double factor);

} // namespace TopBarRules
