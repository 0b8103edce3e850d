#include "Device/LiftPulses.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

QString LiftPulses::depthOffGrid(const NumberRule &field, double depth, double mmPerPulse)
{
    if (!(mmPerPulse > 0) || !std::isfinite(mmPerPulse) || !std::isfinite(depth))
        return QString();
    const double pulses = depth / mmPerPulse;
    const double below = std::floor(pulses) * mmPerPulse;
    const double above = std::ceil(pulses) * mmPerPulse;
    // Half the last digit the field keeps: a depth reached within it reads
    // the same on screen.
    const double shown = 0.5 * std::pow(10.0, -field.decimals);
    if (std::min(depth - below, above - depth) < shown - 1e-12)
        return QString();
    const auto mm = [](double value) { return QLocale().toString(value, 'g', 6); };
    return tr("步进深度 %1 mm 无法由Z轴走出：每个脉冲 %2 mm，最接近的深度为 %3 mm 和 %4 mm，请输入其中之一。")
        .arg(field.format(depth, true), mm(mmPerPulse), mm(below), mm(above));
}
