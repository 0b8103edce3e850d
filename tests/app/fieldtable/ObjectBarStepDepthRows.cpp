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

const FieldTable::Registration objectBarStepDepthRows("ObjectBarStepDepth", [](std::vector<FieldRow> &rows) {
    FieldRow depth{QStringLiteral("object bar, layered image"),
                   QStringLiteral("lineEdit_StepNumber"),
                   0,
                   100,
                   true,
                   3,
                   QStringLiteral("mm")};
    depth.reset = [](FieldTableWindow &w) {
        QVERIFY2(reported(w, {{"$M201", "1"}, {"$M207", "8"}}),
                 "the controller's lift parameters never reached the program");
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
        LayerDrops steps;
        if (const QString why = markLayeredPicture(w, steps); !why.isEmpty())
            return why;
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
