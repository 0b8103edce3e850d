#include "stl3D/EngraveRunChecks.h"

#include "stl3D/ZMotorParams.h"

#include <QCoreApplication>
#include <QLocale>

namespace {
// The refusals speak in the engraving page's words.
struct EngraveRunTexts
{
    Q_DECLARE_TR_FUNCTIONS(stl3DModelWidget)
};

const char *const EngraveRunLiftCodes[] = {"$M201", "$M207", "$M212", "$M213", "$M204"};

} // namespace

QStringList EngraveRunChecks::missingLiftCodes(const QVariantMap &deviceParams)
{
    QStringList missing;
    for (const char *code : EngraveRunLiftCodes) {
        bool ok = false;
        const double value = deviceParams.value(QLatin1String(code)).toString().toDouble(&ok);
        if (!ok || value == 0.0)
            missing.append(QLatin1String(code));
    }
    return missing;
}

EngraveRunChecks::Refusal EngraveRunChecks::forMark(const EngraveRunState &state)
{
    return check(state, true);
}

EngraveRunChecks::Refusal EngraveRunChecks::forPreview(const EngraveRunState &state)
{
    return check(state, false);
}

EngraveRunChecks::Refusal EngraveRunChecks::check(const EngraveRunState &state, bool needsLift)
{
    if (!state.linkUp)
        return {NoLink, state.linkRefusal.isEmpty() ? EngraveRunTexts::tr("请先检查设备连接!") : state.linkRefusal};
    // The layer steps and the time estimate need the lift's speeds; lead
    // and pulse count have usual values to fall back on, the speeds not.
    if (needsLift && !ZMotorParams::fromDeviceParams(state.deviceParams).reported()) {
        return {NoLiftParams, EngraveRunTexts::tr("控制器未上报Z轴升降参数（%1），无法计算层间移动")
                                  .arg(missingLiftCodes(state.deviceParams).join(QStringLiteral(", ")))};
    }
    if (!state.modelLoaded)
        return {NoModel, EngraveRunTexts::tr("请先加载模型")};
    return {};
}
