/*
 * Turns a model's sides into a refusal text or an empty string, ruling out unusable numbers first,
 * then a zero size, then too long a side.
 */
#include "stl3D/ModelExtentRules.h"

#include "CommonPropertyBar/JobPreflight.h"

#include <algorithm>
#include <cmath>

double ModelExtentRules::markableSideMm(double fieldWidthMm)
{
    // FieldMax word units cover the field width, so this converts the whole word range to
    // millimetres.
    return fieldWidthMm * (JobPreflight::WordCoordinateMax - JobPreflight::WordCoordinateMin)
        / JobPreflight::FieldMax;
}

QString ModelExtentRules::refusal(const QVector3D &unitSize, double smallestScale, double fieldWidthMm)
{
    const double sides[] = {unitSize.x(), unitSize.y(), unitSize.z()};
    for (double side : sides) {
        // Tested before max_element, whose comparisons mean nothing with a NaN among the sides.
        if (!std::isfinite(side) || side < 0)
            return tr("模型的坐标超出了可以计算的范围");
    }
    const double longest = *std::max_element(std::begin(sides), std::end(sides));
    if (longest <= 0)
        return tr("模型没有尺寸：所有顶点都在同一点上");
    if (fieldWidthMm <= 0 || !(smallestScale > 0))
        return QString();
    const double reach = markableSideMm(fieldWidthMm);
    const double smallest = longest * smallestScale;
    if (smallest <= reach)
        return QString();
    return tr("模型最长边 %1 mm，按最小比例 %2 缩放后仍有 %3 mm，超出了打标数据最多能表示的 %4 mm")
        .arg(QString::number(longest, 'g', 6), QString::number(smallestScale, 'g', 6),
             QString::number(smallest, 'g', 6), QString::number(reach, 'f', 0));
}
