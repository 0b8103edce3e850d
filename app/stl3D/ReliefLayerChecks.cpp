/*
 * Checks whether the lift can carry out a layered engraving and returns a translated refusal, or
 * an empty string when nothing speaks against it. Both refusal functions take the lift's travel
 * and the number of drops from the same helpers, one for numbers already read and one for the
 * texts of the form. Device parameters are read afresh from the map at each call, and a missing
 * travel is replaced by an assumed one that the refusal text then mentions.
 */
#include "stl3D/ReliefLayerChecks.h"

#include "Device/LiftPulses.h"
#include "stl3D/LaserParamRanges.h"
#include "stl3D/ReliefFieldRules.h"
#include "stl3D/TruncateToInt.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {
// A missing entry, blank text or text that is no finite number gives 0 with ok false. Callers that
// need a value above 0 can therefore test the value alone, while travel() needs ok because 0 is a
// valid coordinate.
double reliefLayerParam(const QVariantMap &params, const char *code, bool *ok)
{
    const std::optional<double> value = finiteNumber(params.value(QLatin1String(code)).toString().trimmed());
    *ok = value.has_value();
    return value.value_or(0.0);
}
} // namespace

ReliefLayerChecks::Travel ReliefLayerChecks::travel(const QVariantMap &deviceParams)
{
    bool minimumKnown = false;
    bool maximumKnown = false;
    const double minimum = reliefLayerParam(deviceParams, "$M210", &minimumKnown);
    const double maximum = reliefLayerParam(deviceParams, "$M211", &maximumKnown);
    // Limits of -5 and 45 give 50 mm. Equal or reversed limits count as not reported and fall to
    // the assumed travel.
    if (minimumKnown && maximumKnown && maximum > minimum)
        return {maximum - minimum, true};
    return {};
}

double ReliefLayerChecks::millimetresPerPulse(const QVariantMap &deviceParams)
{
    bool leadKnown = false;
    bool pulsesKnown = false;
    const double lead = reliefLayerParam(deviceParams, "$M201", &leadKnown);
    const double pulses = reliefLayerParam(deviceParams, "$M207", &pulsesKnown);
    // An unknown value was read as 0 and fails here too. A lead of 5 mm over 1000 pulses gives
    // 0.005 mm a pulse.
    if (!(lead > 0) || !(pulses > 0))
        return 0;
    const double perPulse = lead / pulses;
    // A very small divisor can push the quotient to infinity, which is then treated as unknown.
    return std::isfinite(perPulse) ? perPulse : 0;
}

QString ReliefLayerChecks::stepOffPulses(const QString &caption, double step, const QVariantMap &deviceParams)
{
    return LiftPulses::depthOffGrid(ReliefFieldRules::stepDepth(caption, deviceParams), step,
                                    millimetresPerPulse(deviceParams));
}

qint64 ReliefLayerChecks::layerDrops(int layers, int passes)
{
    // Both factors are widened before the product, so large counts cannot overflow an int. Five
    // layers with 3 passes give 4 x 3 = 12 drops; one layer or none gives 0.
    return qint64(std::max(0, layers - 1)) * qint64(std::max(0, passes));
}

namespace {
QString assumedTravel(const ReliefLayerChecks::Travel &lift)
{
    // Appended to the travel refusals so the operator can see that the limit was assumed and not
    // measured.
    return lift.reported ? QString()
                         : ReliefLayerChecks::tr("（控制器未上报Z轴最小、最大坐标 $M210/$M211，按 %1 mm 计）").arg(lift.mm);
}
} // namespace

QString ReliefLayerChecks::descentRefusal(const Descent &descent, const QVariantMap &deviceParams)
{
    // The lift drops between the layers the job really has, not the count
    // chosen: a picture can pass on one and run into the lift's end on the
    // other.
    const qint64 drops = layerDrops(descent.madeLayers, descent.passes);
    const double depth = descent.step * double(drops);
    const Travel lift = travel(deviceParams);
    // A depth equal to the travel still passes. With a step of 0.5 mm, 51 layers made and 3 passes
    // there are 150 drops, 75 mm in all.
    if (!(descent.step > 0) || depth <= lift.mm)
        return {};
    const QLocale locale;
    const QString made = descent.madeLayers == descent.layers
                             ? QString()
                             : tr("（该图片的灰度范围实际分为 %1 层）").arg(locale.toString(descent.madeLayers));
    // All nine values go in with one call, so a "%1" inside a caption is not taken for a
    // placeholder.
    return tr("%1为 %2、%3为 %4 mm、%5为 %6 时，Z轴共下降 %7 mm（%8 次层间下降），超过Z轴行程 %9 mm")
               .arg(descent.layersCaption, locale.toString(descent.layers), descent.stepCaption,
                    locale.toString(descent.step), descent.passesCaption, locale.toString(descent.passes),
                    locale.toString(depth), locale.toString(drops), locale.toString(lift.mm))
        + made + assumedTravel(lift);
}

QString ReliefLayerChecks::refusal(const Fields &fields, const QVariantMap &deviceParams)
{
    const std::optional<double> step = finiteNumber(fields.step.trimmed());
    const Travel lift = travel(deviceParams);
    const QString assumed = assumedTravel(lift);
    // This holds a single step against the travel; the whole descent has to wait until the passes
    // have been read.
    if (!step || *step < 0 || *step > lift.mm)
        return LaserParamRanges::rangeRefusal(fields.stepCaption, 0, lift.mm) + assumed;

    const std::optional<double> passes = finiteNumber(fields.passes.trimmed());
    // The fraction is dropped before comparing: 100.7 counts as 100 and is accepted, 0.9 counts as
    // 0 and is refused.
    if (!passes || truncateToInt(*passes) < minimumPasses || truncateToInt(*passes) > maximumPasses)
        return LaserParamRanges::refusal(fields.passesCaption, minimumPasses, maximumPasses);

    if (!LaserParamRanges::accepts(fields.angle, 0, maximumStepAngle))
        return LaserParamRanges::rangeRefusal(fields.angleCaption, 0, maximumStepAngle);

    // Without a drop the lift does not move, so its lead and pulses are not needed. Passes and
    // angle apply all the same and were checked before.
    if (*step == 0)
        return {};
    QStringList missing;
    // Both codes are tried before refusing, so the message can list the two together.
    for (const char *code : {"$M201", "$M207"}) {
        bool known = false;
        if (reliefLayerParam(deviceParams, code, &known) <= 0)
            missing << QLatin1String(code);
    }
    if (!missing.isEmpty()) {
        return tr("%1 为 %2，但控制器未上报Z轴导程或每转脉冲数（%3），无法换算为Z轴的移动")
            .arg(fields.stepCaption, QString::number(*step), missing.join(QStringLiteral(", ")));
    }
    // A step held from a project or typed before the lift was known must
    // land on a pulse as a typed one does: the lift would cut another depth.
    const QString offPulses = stepOffPulses(fields.stepCaption, *step, deviceParams);
    if (!offPulses.isEmpty())
        return offPulses;
    // The passes are truncated as in the check above, so the descent is reckoned with the accepted
    // count.
    const qint64 steps = layerDrops(fields.layers, truncateToInt(*passes));
    const double descent = *step * double(steps);
    // A step of 0.5 mm over 101 layers with 3 passes makes 300 drops and 150 mm, too deep for a
    // travel of 100 mm.
    if (descent > lift.mm) {
        return tr("%1 为 %2：%3 次层间下降共 %4 mm，超过Z轴行程 %5 mm")
                   .arg(fields.stepCaption, QString::number(*step), QString::number(steps), QString::number(descent),
                        QString::number(lift.mm))
            + assumed;
    }
    return {};
}
