/*
 * Works out where the cells of a test matrix go in the preview and which texts stand beside them,
 * without drawing anything. Millimetre sizes become scene units, and the grid is centred on the
 * field. Cells are numbered from the bottom left while y grows downwards, so rows are flipped both
 * for positions and for labels. Labels, constant parameters and spacings from an axis go through
 * MaterialTestParameters and so share its rounding. The settings are copied once and only read
 * afterwards, so the methods can be called in any order.
 */
#include "LaserTool/MaterialTest/MatrixPreviewLayout.h"

#include "LaserTool/MaterialTest/MaterialTestParameters.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace {
// The texts belong to the preview window's catalogue.
struct PreviewTexts
{
    Q_DECLARE_TR_FUNCTIONS(MarerialCutPreviewWindow)
};
} // namespace

MatrixPreviewLayout::MatrixPreviewLayout(const MaterialPreviewSettings &settings)
    : m_s(settings)
{
}

double MatrixPreviewLayout::gridWidth() const
{
    // There is one gap fewer than cells: ten columns of 5 mm with 1.5 mm gaps are 63.5 mm, or 3175
    // units, which puts left() at 23412.5.
    return (m_s.columns * m_s.cellWidth + (m_s.columns - 1) * m_s.gap) * unitsPerMm;
}

double MatrixPreviewLayout::gridHeight() const
{
    return (m_s.rows * m_s.cellHeight + (m_s.rows - 1) * m_s.gap) * unitsPerMm;
}

// Signed, so it is negative when the axis falls, and not rounded as the labels are. A single row
// gives 0 instead of a division by zero.
double MatrixPreviewLayout::vStep() const
{
    return m_s.rows > 1 ? (m_s.vMax - m_s.vMin) / (m_s.rows - 1) : 0.0;
}

double MatrixPreviewLayout::hStep() const
{
    return m_s.columns > 1 ? (m_s.hMax - m_s.hMin) / (m_s.columns - 1) : 0.0;
}

// With the default settings, cell 0 is the bottom row, fromTop 9, so its centre is x = 23412.5 +
// 125 = 23537.5 and y = 23412.5 + 9 * 325 + 125 = 26462.5.
QPointF MatrixPreviewLayout::cellCentre(int cell) const
{
    const int columns = qMax(1, m_s.columns);
    const int fromBottom = cell / columns;
    const int column = cell % columns;
    const int fromTop = m_s.rows - 1 - fromBottom;
    return {left() + column * (cellW() + gapUnits()) + cellW() / 2,
            top() + fromTop * (cellH() + gapUnits()) + cellH() / 2};
}

bool MatrixPreviewLayout::verticalIsInterval() const
{
    return m_s.vTitle.contains(MaterialTestParameters::intervalName());
}

bool MatrixPreviewLayout::horizontalIsInterval() const
{
    return m_s.hTitle.contains(MaterialTestParameters::intervalName());
}

// Splits the cell number into row and column as cellCentre does, so spacing and position belong to
// the same cell. The base is returned unrounded.
double MatrixPreviewLayout::cellSpacing(int cell, double base) const
{
    // The spacing the cell is marked with, as its label reads it.
    const int columns = qMax(1, m_s.columns);
    using MaterialTestParameters::markedAxisValue;
    if (verticalIsInterval())
        return markedAxisValue(m_s.vTitle, m_s.vMin, m_s.vMax, cell / columns, m_s.rows);
    if (horizontalIsInterval())
        return markedAxisValue(m_s.hTitle, m_s.hMin, m_s.hMax, cell % columns, m_s.columns);
    return base;
}

// A 5 mm cell gives 160; 1 mm gives 32 and is raised to 40, and 30 mm gives 960 and is cut to 800.
int MatrixPreviewLayout::fontSizeFor(double mm)
{
    const long size = std::lround(32.0 * mm);
    return int(qBound(40L, size, 800L));
}

QString MatrixPreviewLayout::columnLabel(int column) const
{
    using namespace MaterialTestParameters;
    return axisLabel(m_s.hTitle, m_s.hMin, m_s.hMax, column, m_s.columns);
}

QString MatrixPreviewLayout::rowLabel(int rowFromTop) const
{
    using namespace MaterialTestParameters;
    // Axis steps count from the bottom: with ten rows, the top row is step 9 and reads vMax.
    return axisLabel(m_s.vTitle, m_s.vMin, m_s.vMax, m_s.rows - 1 - rowFromTop, m_s.rows);
}

QStringList MatrixPreviewLayout::parameterLines() const
{
    using namespace MaterialTestParameters;
    // A parameter named in either title changes from cell to cell, so it has no single value to
    // list.
    const auto onAxis = [this](const QString &word) {
        return m_s.vTitle.contains(word) || m_s.hTitle.contains(word);
    };
    QStringList lines;
    if (!onAxis(passesName()) && m_s.passes > 0)
        lines << QStringLiteral("Passes: %1").arg(m_s.passes);
    // Each reads as the value every cell is marked with: an axis of one
    // value.
    const auto shown = [](const QString &name, double value) { return axisLabel(name, value, value, 0, 1); };
    if (!onAxis(powerName()))
        lines << QStringLiteral("Power: %1%").arg(shown(powerName(), m_s.power));
    // The speed fields hold millimetres per second.
    if (!onAxis(speedName()))
        lines << PreviewTexts::tr("Speed: %1 毫米/秒").arg(shown(speedName(), m_s.speed));
    if (!onAxis(frequencyName()))
        lines << PreviewTexts::tr("Frequency: %1 kHz").arg(shown(frequencyName(), m_s.frequency));
    if (!onAxis(pulseName()))
        lines << PreviewTexts::tr("Pulse: %1 ns").arg(shown(pulseName(), m_s.pulse));
    return lines;
}

// The limits are in millimetres, the result in scene units, and the first match wins. For a cell 5
// mm high (250 units), a width of 30 gives 150, and a width of 20 gives 200 with column labels and
// 250 without.
double MatrixPreviewLayout::rowTitleMargin(bool columnLabelsMade) const
{
    const double w = m_s.cellWidth;
    const double h = m_s.cellHeight;
    if (h > 15)
        return 0.8 * cellH();
    if (w >= 25)
        return 0.6 * cellH();
    if (w > 15 && columnLabelsMade)
        return 0.8 * cellH();
    return cellH();
}

double MatrixPreviewLayout::columnTitleMargin() const
{
    // Because of the step at 15 mm, a cell 15 mm wide keeps 750 units and one of 16 mm only 640.
    return m_s.cellWidth > 15 ? 0.8 * cellW() : cellW();
}
