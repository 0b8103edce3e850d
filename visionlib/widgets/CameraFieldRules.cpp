#include "widgets/CameraFieldRules.h"

#include "camera/VideoThread.h"

#include <opencv2/videoio.hpp>

#include <cmath>

namespace {
// A value the driver reads back, with every digit it has (a frame rate
// may come back as 7.5 from a field of whole numbers).
QString driverValue(double value, const QLocale &locale)
{
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(value, 'f', QLocale::FloatingPointShortest);
}
} // namespace

QString CameraFieldRules::caption(int property)
{
    switch (property) {
    case cv::CAP_PROP_EXPOSURE: return tr("曝光");
    case cv::CAP_PROP_GAIN: return tr("增益");
    case cv::CAP_PROP_FPS: return tr("帧率");
    default: return QString();
    }
}

QString CameraFieldRules::unit(int property)
{
    // V4L2's absolute exposure counts 100 µs; gain has no unit of its own.
    switch (property) {
    case cv::CAP_PROP_EXPOSURE: return QStringLiteral("×100 µs");
    case cv::CAP_PROP_FPS: return QStringLiteral("fps");
    default: return QString();
    }
}

NumberRule CameraFieldRules::rule(int property, const CameraControl &control)
{
    // A frame rate may come back as 7.5 from the driver's intervals; the
    // field shows it as such. The step check keeps typed rates whole.
    const bool whole = property != cv::CAP_PROP_FPS && control.step == std::trunc(control.step);
    const int decimals = whole ? 0 : 2;
    return NumberRule::closed(caption(property), unit(property), control.minimum, control.maximum, decimals);
}

QString CameraFieldRules::stepRefusal(const NumberRule &rule, const CameraControl &control, double value,
                                      const QLocale &locale)
{
    if (control.step <= 0)
        return {};
    const double steps = (value - control.minimum) / control.step;
    if (std::abs(steps - std::round(steps)) < 1e-6)
        return {};
    return tr("%1：“%2”不在相机的步长上：从 %3 起每 %4 一档（允许范围 %5）")
        .arg(rule.caption, driverValue(value, locale), driverValue(control.minimum, locale),
             driverValue(control.step, locale), rule.rangeText(locale));
}

QString CameraFieldRules::answerRefusal(const NumberRule &rule, double asked, double held, bool accepted,
                                        const QLocale &locale)
{
    const QString askedText = driverValue(asked, locale);
    if (!accepted)
        return tr("%1：相机没有接受“%2”，设置未改变").arg(rule.caption, askedText);
    if (!std::isfinite(held))
        return tr("%1：相机接受了“%2”，但无法读回它采用的值").arg(rule.caption, askedText);
    if (std::abs(held - asked) <= 1e-9 * std::max(1.0, std::abs(asked)))
        return {};
    return tr("%1：相机没有采用“%2”，而是设为“%3”").arg(rule.caption, askedText, driverValue(held, locale));
}

QString CameraFieldRules::exposureRefusal(double log2Seconds, double units, const CameraControl &control,
                                          const QLocale &locale)
{
    return tr("曝光：%1 对应 %2 ×100 µs，超出相机的范围 %3，相机的曝光未改变")
        .arg(driverValue(log2Seconds, locale), driverValue(units, locale),
             rule(cv::CAP_PROP_EXPOSURE, control).rangeText(locale));
}

QString CameraFieldRules::exposureStepRefusal(const QString &value, bool stored, const QLocale &locale)
{
    const NumberRule steps =
        NumberRule::closed(tr("曝光"), QString(), VideoThread::shortestExposure, VideoThread::longestExposure, 0);
    // The file and the link hold plain numbers, whatever the operator's
    // language.
    QString refusal = steps.refusal(steps.read(value, QLocale::c()), locale);
    if (refusal.isEmpty())
        refusal = tr("%1：“%2”不是相机的曝光档位（允许范围 %3）").arg(steps.caption, value, steps.rangeText(locale));
    return stored ? tr("设置中保存的相机曝光无效。%1。相机的曝光未改变，请在设备设置中重新选择曝光。").arg(refusal)
                  : tr("%1，相机的曝光未改变").arg(refusal);
}

int CameraFieldRules::position(const CameraControl &control, double value)
{
    if (control.step <= 0 || !std::isfinite(value))
        return 0;
    return int(std::lround((value - control.minimum) / control.step));
}

double CameraFieldRules::valueAt(const CameraControl &control, int position)
{
    return control.minimum + position * control.step;
}
