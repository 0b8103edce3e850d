#pragma once

#include "LaserTool/MaterialTest/MaterialPreviewSettings.h"

#include <QPointF>
#include <QString>
#include <QStringList>

// The widget-free arithmetic of the preview: where cells go, which font
// sizes and label texts the axes get, which constant parameters are listed.
// Scene units: 50 per millimetre, the field centre at (25000, 25000), y down.
class MatrixPreviewLayout
{
public:
    static constexpr double unitsPerMm = 50.0;
    static constexpr double fieldCentre = 25000.0;

    explicit MatrixPreviewLayout(const MaterialPreviewSettings &settings);

    const MaterialPreviewSettings &settings() const { return m_s; }

    double cellW() const { return m_s.cellWidth * unitsPerMm; }
    double cellH() const { return m_s.cellHeight * unitsPerMm; }
    double gapUnits() const { return m_s.gap * unitsPerMm; }
    double gridWidth() const;
    double gridHeight() const;
    double left() const { return fieldCentre - gridWidth() / 2; }
    double top() const { return fieldCentre - gridHeight() / 2; }
    double bottom() const { return top() + gridHeight(); }
    double vStep() const;
    double hStep() const;

    // Centre of cell k before the offset: row k div columns from the bottom.
    QPointF cellCentre(int cell) const;
    // The fill spacing in mm of cell k when an axis varies "间隔", as the
    // cell is marked with it: the vertical axis decides when both do; base
    // when neither does.
    double cellSpacing(int cell, double base) const;
    bool verticalIsInterval() const;
    bool horizontalIsInterval() const;

    // Point sizes: 32 per mm of width (A) or height (B), within 40..800.
    int fontSizeA() const { return fontSizeFor(m_s.cellWidth); }
    int fontSizeB() const { return fontSizeFor(m_s.cellHeight); }
    int fontSizeS() const { return qMin(fontSizeA(), fontSizeB()); }
    static int fontSizeFor(double mm);

    // Column c's label from the left, row i's label from the top: the value
    // the cells of that column or row are marked with.
    QString columnLabel(int column) const;
    QString rowLabel(int rowFromTop) const;
    // The constant parameters the titles do not cover, in their order.
    QStringList parameterLines() const;
    // Gap kept between the row labels and the vertical title.
    double rowTitleMargin(bool columnLabelsMade) const;
    // Gap kept between the column labels and the horizontal title.
    double columnTitleMargin() const;

private:
    MaterialPreviewSettings m_s;
};
