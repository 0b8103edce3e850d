/*
 * Builds the range, step, decimals and tool tip of three density boxes. Each public function hands
 * its default and tip text to make(), which derives the limits from that one number, so a changed
 * default moves range, step and tip together.
 */
#include "stl3D/DensityBoxSettings.h"

#include <QCoreApplication>

namespace {

DensityBoxSettings make(float defaultValue, const char *tipFormat, int boundDigits, int defaultDigits,
                        bool setsValue)
{
    const double d = defaultValue;
    DensityBoxSettings s;
    // Half to one and a half times the default: 738.458 gives about 369.229 to 1107.687, in steps
    // of about 7.38.
    s.minimum = 0.5 * d;
    s.maximum = 1.5 * d;
    s.singleStep = d / 100.0;
    s.decimals = 2;
    s.toolTip = QCoreApplication::translate("stl3DModelWidget", tipFormat)
                    .arg(QString::number(s.minimum, 'f', boundDigits),
                         QString::number(s.maximum, 'f', boundDigits),
                         QString::number(d, 'f', defaultDigits));
    s.setsValue = setsValue;
    s.value = d;
    return s;
}

} // namespace

DensityBoxSettings DensityBoxSettings::stlDensity()
{
    return make(3238.67f, QT_TRANSLATE_NOOP("stl3DModelWidget", "无纹理模型稠密度\n范围: %1 ~ %2\n默认值: %3"), 4, 6,
                false);
}

DensityBoxSettings DensityBoxSettings::objDensity()
{
    return make(4488.21f, QT_TRANSLATE_NOOP("stl3DModelWidget", "有纹理模型稠密度\n范围: %1 ~ %2\n默认值: %3"), 6, 6,
                true);
}

DensityBoxSettings DensityBoxSettings::objSparse()
{
    return make(738.458f, QT_TRANSLATE_NOOP("stl3DModelWidget", "有纹理模型稀疏度\n范围: %1 ~ %2\n默认值: %3"), 5, 5,
                true);
}
