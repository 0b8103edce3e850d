#include "MopaSource.h"

#include "CommonPropertyBar/MarkParamRules.h"
#include "CommonPropertyBar/MarkSettingsForm.h"
#include "CommonPropertyBar/MarkSettingsWidget.h"
#include "DeviceInfo/LaserSources.h"

#include <QRadioButton>

// The marking panel's pulse width, shown for a MOPA source: the operator
// makes source 0 a MOPA laser on the laser page, then types the width for
// the picked rectangle. With no pulse table held by the controller every
// width of the field's range is one the source takes; the job's pulse word
// carries it in whole nanoseconds.

bool mopaSourceChosen(FieldTableWindow &w)
{
    static bool chosen = false;
    if (chosen)
        return true;
    LaserSources *page = devicePage<LaserSources>(w, "actionLaser");
    if (!page)
        return false;
    auto *mopa = page->findChild<QRadioButton *>(QStringLiteral("source0MOPA"));
    if (!mopa->isChecked())
        QTest::mouseClick(mopa, Qt::LeftButton, {}, QPoint(5, mopa->height() / 2));
    chosen = TestWait::until([&w] { return w.facade()->getLaserSources().contains(2); });
    return chosen;
}

namespace markPanelPulseRows {

const FieldTable::Registration markPanelPulseRows("MarkPanelPulse", [](std::vector<FieldRow> &rows) {
    FieldRow pulse{QStringLiteral("marking panel, MOPA source"), QStringLiteral("pluseLineEdit"), 1,
                   MarkParamRules::maximumPulseWidth, true, 0, QStringLiteral("ns")};
    pulse.inside = 250;
    pulse.open = [](FieldTableWindow &w) -> QLineEdit * {
        if (!mopaSourceChosen(w) || !w.pick(w.outlined))
            return nullptr;
        auto *field = w.road.panel()->findChild<NumberField *>(QStringLiteral("pluseLineEdit"));
        // The row is shown once the panel has read the new source.
        return TestWait::until([field] { return field->isVisible(); }) ? field : nullptr;
    };
    pulse.controllerHolds = [](FieldTableWindow &w, double value, bool) -> QString {
        const ControllerSimulator::DecodedJob job = w.markAndDecode(true);
        if (!job.ok)
            return QStringLiteral("no job arrived");
        const QList<quint64> words = operandsOf(job, QStringLiteral("PULSE"));
        if (words.isEmpty())
            return QStringLiteral("no pulse word");
        for (quint64 word : words) {
            if (double(word) != value)
                return QStringLiteral("pulse word %1 for %2 ns").arg(word).arg(value);
        }
        return {};
    };
    rows.push_back(pulse);
});

} // namespace markPanelPulseRows
