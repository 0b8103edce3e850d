#include "FieldTable.h"

#include "CommonPropertyBar/MarkModeRules.h"
#include "CommonPropertyBar/MarkSettingsForm.h"
#include "CommonPropertyBar/MarkSettingsWidget.h"

#include <QComboBox>

// The marking panel's rows of the rotary modes: the axis's motor speed
// (roller marking) and the work piece's diameter (grab marking), each typed
// after the operator chose the mode in the panel's mode list.
namespace markPanelRotaryRows {

using MarkModeRules::Mode;

// The mode chosen in the panel's list as the operator does from the
// keyboard: the list focused with a click, the arrow keys moved to it.
bool chooseMode(FieldTableWindow &w, Mode mode)
{
    QComboBox *modes = w.road.panel()->form().comboBox;
    const int index = modes->findData(int(mode));
    if (index < 0 || !modes->isEnabled())
        return false;
    if (modes->currentIndex() == index)
        return true;
    modes->setFocus(Qt::OtherFocusReason);
    while (modes->currentIndex() != index) {
        const int before = modes->currentIndex();
        QTest::keyClick(modes, index > before ? Qt::Key_Down : Qt::Key_Up);
        if (modes->currentIndex() == before)
            return false;
    }
    return true;
}

// The outlined rectangle picked in the mode; the panel's field.
QLineEdit *fieldInMode(FieldTableWindow &w, Mode mode, const char *name)
{
    if (!chooseMode(w, mode) || !w.pick(w.outlined))
        return nullptr;
    return w.road.panel()->findChild<NumberField *>(QLatin1String(name));
}

// The job of the outlined rectangle in its mode: empty, or what differs.
QString jobInMode(const ControllerSimulator::DecodedJob &job, Mode mode)
{
    if (!job.ok)
        return QStringLiteral("no job arrived");
    const int marked = job.header.value(QStringLiteral("mode")).toInt(-1);
    return marked == int(mode) ? QString() : QStringLiteral("job in mode %1, want %2").arg(marked).arg(int(mode));
}

// The speed word for mm/s, as the controller reads it: galvo units per
// 10 us with 20 fraction bits (scale 1, work area W mm).
quint64 speedWord(double mmPerSecond, int workArea)
{
    return quint64(1048576.0 * 10.0 * (65535.0 / workArea / 1e6 * double(float(mmPerSecond))));
}

QString listed(const QList<quint64> &words)
{
    QStringList seen;
    for (quint64 word : words)
        seen << QString::number(word);
    return seen.join(QLatin1Char(' '));
}

const FieldTable::Registration markPanelRotaryRows("MarkPanelRotary", [](std::vector<FieldRow> &rows) {
    // The roller axis's speed, up to the axis's top speed: the object's
    // header and every contour carry it as the axis's speed word.
    FieldRow motor{QStringLiteral("marking panel, roller marking"), QStringLiteral("MotorSpeedLineEdit"), 0, 20,
                   false, 2, QStringLiteral("mm/s")};
    motor.inside = 7.25;
    motor.open = [](FieldTableWindow &w) { return fieldInMode(w, MarkModeRules::Roller, "MotorSpeedLineEdit"); };
    motor.controllerHolds = [](FieldTableWindow &w, double value, bool) -> QString {
        const ControllerSimulator::DecodedJob job = w.markAndDecode(true);
        const QString mode = jobInMode(job, MarkModeRules::Roller);
        if (!mode.isEmpty())
            return mode;
        const quint64 want = speedWord(value, w.facade()->getSceneSize());
        const QList<quint64> axis = operandsOf(job, QStringLiteral("AXIS_SPEED"));
        if (axis.isEmpty() || axis.count(want) != axis.size())
            return QStringLiteral("axis speed words [%1], want %2 for %3 mm/s").arg(listed(axis)).arg(want).arg(value);
        return {};
    };
    rows.push_back(motor);

    // The grab's diameter: the job's header carries it as the setting holds
    // it, fraction and all.
    FieldRow diameter{QStringLiteral("marking panel, grab marking"), QStringLiteral("lineEdit"), 0,
                      MarkSettingsWidget::maximumDiameter, false, 2, QStringLiteral("mm")};
    diameter.inside = 66.25;
    diameter.open = [](FieldTableWindow &w) { return fieldInMode(w, MarkModeRules::Grab, "lineEdit"); };
    diameter.controllerHolds = [](FieldTableWindow &w, double value, bool) -> QString {
        const ControllerSimulator::DecodedJob job = w.markAndDecode(true);
        const QString mode = jobInMode(job, MarkModeRules::Grab);
        if (!mode.isEmpty())
            return mode;
        const double held = job.header.value(QStringLiteral("diam")).toDouble(-1);
        if (held != value)
            return QStringLiteral("job diameter %1, want %2").arg(held).arg(value);
        return {};
    };
    rows.push_back(diameter);
});

} // namespace markPanelRotaryRows
