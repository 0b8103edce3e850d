#include "ObjectBarLayers.h"
#include "ObjectBarMarks.h"

#include "Device/DeviceState.h"

#include <QRegularExpression>

#include <cmath>

// The object property bar's image page, layered engraving: the depth the
// lift drops between layers, typed in mm and marked in the lift's pulses.
// The controller reports its lift (1 mm a turn, 8 pulses a turn: 0.125 mm
// a pulse) as it reports every parameter; the picture must hold the depth
// typed in pulses, and the job must drop the lift by them before the
// second layer and bring it back by as much at its end. A depth between
// two pulses is refused naming them, never rounded.
namespace {

namespace Marks = ObjectBarMarks;
using namespace ObjectBarLayers;

constexpr double reportedMmPerPulse = 1.0 / 8.0;

// The controller reports its parameters again with the lift's lead and
// pulses a turn, and the program takes them as it takes any dump.
bool liftReported(FieldTableWindow &w)
{
    const auto reported = [] {
        return CommonApi::GlobaDevParam.value(QStringLiteral("$M201")).toString() == QLatin1String("1")
            && CommonApi::GlobaDevParam.value(QStringLiteral("$M207")).toString() == QLatin1String("8");
    };
    if (reported())
        return true;
    const QList<QPair<QString, QString>> saved = simulator().parameters();
    QList<QPair<QString, QString>> now;
    for (auto it = CommonApi::GlobaDevParam.cbegin(); it != CommonApi::GlobaDevParam.cend(); ++it) {
        if (it.key() != QLatin1String("$M201") && it.key() != QLatin1String("$M207"))
            now.append({it.key(), it.value().toString()});
    }
    now.append({QStringLiteral("$M201"), QStringLiteral("1")});
    now.append({QStringLiteral("$M207"), QStringLiteral("8")});
    simulator().setParameters(now);
    simulator().clearRecords();
    simulator().sendParameters();
    const bool taken = TestWait::until(reported, 5000) && w.road.settle();
    simulator().setParameters(saved);
    return taken;
}

struct LayerDrops
{
    QList<quint64> flagged; // "ZSTEP n bit31"
    QList<quint64> plain;   // "ZSTEP n"
};
LayerDrops layerDrops(const ControllerSimulator::DecodedJob &job)
{
    static const QRegularExpression step(QStringLiteral("^ZSTEP (\\d+)( bit31)?"));
    LayerDrops steps;
    for (const QString &line : job.lines) {
        const QRegularExpressionMatch m = step.match(line);
        if (m.hasMatch())
            (m.capturedLength(2) > 0 ? steps.flagged : steps.plain) << m.captured(1).toULongLong();
    }
    return steps;
}

const FieldTable::Registration objectBarStepDepthRows("ObjectBarStepDepth", [](std::vector<FieldRow> &rows) {
    FieldRow depth{QStringLiteral("object bar, layered image"),
                   QStringLiteral("lineEdit_StepNumber"),
                   0,
                   100,
                   true,
                   3,
                   QStringLiteral("mm")};
    depth.reset = [](FieldTableWindow &w) {
        QVERIFY2(liftReported(w), "the controller's lift parameters never reached the program");
        resetLayers(w);
    };
    depth.open = [](FieldTableWindow &w) { return Marks::barField(w, layeredPictureOnce(w), "lineEdit_StepNumber"); };
    // 0.8 pulses, and 242.4.
    depth.alsoRefused = {QStringLiteral("0.1"), QStringLiteral("30.3")};
    depth.controllerHolds = [](FieldTableWindow &w, double value, bool) -> QString {
        const double pulses = value / reportedMmPerPulse;
        const int held = w.facade()->getImgParam(layeredPicture).STEP_DEEP;
        if (held != pulses)
            return QStringLiteral("the picture holds %1 pulses for %2 mm").arg(held).arg(value);
        if (!w.pick(layeredPicture))
            return QStringLiteral("the picture could not be picked");
        const ControllerSimulator::DecodedJob job = w.markAndDecode(true);
        if (!job.ok)
            return QStringLiteral("no job arrived");
        const LayerDrops steps = layerDrops(job);
        if (pulses == 0)
            return steps.flagged.isEmpty() && steps.plain.isEmpty() ? QString()
                                                                    : QStringLiteral("a depth of 0 moved the lift");
        // One drop before the second layer, and the way back at the end.
        const QList<quint64> drop{quint64(pulses)};
        if (steps.flagged != drop || steps.plain != drop)
            return QStringLiteral("lift steps %1 and back %2, want %3 each")
                .arg(steps.flagged.value(0))
                .arg(steps.plain.value(0))
                .arg(pulses);
        return {};
    };
    rows.push_back(depth);
});

} // namespace
