#pragma once

#include <QRect>

// Where the parts of one object-list row go: type icon, name, light-source
// text and lock icon, left to right. Sizes follow the screen's ratio to a
// 1920 x 1080 design screen, so a 4K screen gets rows twice as high.
struct ListRowLayout
{
    static constexpr int RowWidth = 163;
    static constexpr int RowHeight = 27;
    static constexpr int IconSize = 18;
    static constexpr int Margin = 10;
    static constexpr int FontPointSize = 9;

    int margin = Margin;
    int iconEdge = IconSize;
    int fontPointSize = FontPointSize;
    QRect typeIcon;
    QRect lockIcon;
    QRect lightText;
    QRect name;

    // `lightTextWidth` is the advance of the light-source text in the row font.
    static ListRowLayout compute(const QRect &row, double horizontalScale, double verticalScale,
                                 int lightTextWidth);
    static int rowHeight(double verticalScale);
    // Rounded with halves away from zero.
    static int scaled(int size, double scale);
};
