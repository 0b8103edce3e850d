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

// Labels are marked onto the test piece: one notation whatever the
// operator's locale, with "," grouping thousands.
QString english(double value, int decimals)
{
    return QLocale(QLocale::English).toString(value, 'f', decimals);
}
} // namespace

MatrixPreviewLayout::MatrixPreviewLayout(const MaterialPreviewSettings &settings)
    : m_s(settings)
{
}

double MatrixPreviewLayout::gridWidth() const
{
    return (m_s.columns * m_s.cellWidth + (m_s.columns - 1) * m_s.gap) * unitsPerMm;
}

double MatrixPreviewLayout::gridHeight() const
{
    return (m_s.rows * m_s.cellHeight + (m_s.rows - 1) * m_s.gap) * unitsPerMm;
}

double MatrixPreviewLayout::vStep() const
{
    return m_s.rows > 1 ? (m_s.vMax - m_s.vMin) / (m_s.rows - 1) : 0.0;
}

double MatrixPreviewLayout::hStep() const
{
    return m_s.columns > 1 ? (m_s.hMax - m_s.hMin) / (m_s.columns - 1) : 0.0;
}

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

double MatrixPreviewLayout::cellSpacing(int cell, double base) const
{
    const int columns = qMax(1, m_s.columns);
    if (verticalIsInterval())
        return m_s.vMin + (cell / columns) * vStep();
    if (horizontalIsInterval())
        return m_s.hMin + (cell % columns) * hStep();
    return base;
}

int MatrixPreviewLayout::fontSizeFor(double mm)
{
    const long size = std::lround(32.0 * mm);
    return int(qBound(40L, size, 800L));
}

int MatrixPreviewLayout::labelDecimals(const QString &title)
{
    using namespace MaterialTestParameters;
    const struct
    {
        QString word;
        int decimals;
    } table[] = {{speedName(), 0},    {passesName(), 0},    {powerName(), 1},
                 {intervalName(), 3}, {frequencyName(), 0}, {pulseName(), 0}};
    for (const auto &entry : table) {
        if (title.contains(entry.word))
            return entry.decimals;
    }
    return 1;
}

QString MatrixPreviewLayout::columnLabel(int column) const
{
    return english(m_s.hMin + column * hStep(), labelDecimals(m_s.hTitle));
}

QString MatrixPreviewLayout::rowLabel(int rowFromTop) const
{
    return english(m_s.vMin + (m_s.rows - 1 - rowFromTop) * vStep(), labelDecimals(m_s.vTitle));
}

QStringList MatrixPreviewLayout::parameterLines() const
{
    using namespace MaterialTestParameters;
    const auto onAxis = [this](const QString &word) {
        return m_s.vTitle.contains(word) || m_s.hTitle.contains(word);
    };
    QStringList lines;
    if (!onAxis(passesName()) && m_s.passes > 0)
        lines << QStringLiteral("Passes: %1").arg(m_s.passes);
    if (!onAxis(powerName()))
        lines << QStringLiteral("Power: %1%").arg(QString::number(m_s.power, 'f', 1));
    // The speed fields hold millimetres per second.
    if (!onAxis(speedName()))
        lines << PreviewTexts::tr("Speed: %1 毫米/秒").arg(english(m_s.speed, 0));
    if (!onAxis(frequencyName()))
        lines << PreviewTexts::tr("Frequency: %1 kHz").arg(english(m_s.frequency, 0));
    if (!onAxis(pulseName()))
        lines << PreviewTexts::tr("Pulse: %1 ns").arg(english(m_s.pulse, 0));
    return lines;
}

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
    return m_s.cellWidth > 15 ? 0.8 * cellW() : cellW();
}
