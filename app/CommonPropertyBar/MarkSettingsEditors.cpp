// The marking panel's parameter editors: each value field with its slider,
// writing one field of the selected objects' laser parameters. A typed value
// reaches the objects once the field accepts it (Return, leaving the field,
// or a job about to be built); a moved slider writes at once. The fields
// refuse what MarkParamRules does not take, on screen, and keep the value in
// force: nothing is clamped or rounded on the way to the objects.

#include "CommonPropertyBar/MarkSettingsWidget.h"

#include "CommonPropertyBar/JobChecks.h"
#include "CommonPropertyBar/MarkParamRules.h"
#include "CommonPropertyBar/ObjListWidget.h"
#include "Device/ConnectDevicesWidget.h"
#include "Device/DeviceState.h"
#include "Device/PluseFrequencyMap.h"
#include "NumberField.h"
#include "GeneralWidget/Prompt.h"
#include "GeneralWidget/RangeSlider.h"
#include "MarkingFlags.h"
#include "facade/Quarvel.h"
#include "stl3D/LaserParamRanges.h"
#include "stl3D/TruncateToInt.h"

#include <QDebug>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// A slider shows where its field stands; set from the program, it must not
// write back into the objects.
void showOnSlider(QSlider *slider, int value)
{
    const QSignalBlocker blocker(slider);
    slider->setValue(value);
}
} // namespace

template <typename Change>
void MarkSettingsWidget::writeToSelection(Change change)
{
    Entry entry;
    if (!firstEntry(entry))
        return;
    if (entry.isGroup()) {
        for (QGraphicsItem *leaf : m_quarvel->getGroupSingleItems(entry.item)) {
            MARK_PARAM param = m_quarvel->getBaseParam(leaf);
            change(param);
            m_quarvel->setBaseParam(leaf, param);
        }
        return;
    }
    MARK_PARAM param = entry.record.markParam;
    change(param);
    m_quarvel->setBaseParam(entry.item, param);
}

// --- Set-up -------------------------------------------------------------------

void MarkSettingsWidget::InitSlider()
{
    ui.frequencySlider->setRange(1, 2000);
    ui.SpeedSlider->setRange(1, 10000);
    ui.MarkNumberSlider->setRange(1, 1000000);
    ui.pluseSlider->setRange(1, int(MarkParamRules::maximumPulseWidth));
    ui.MotorSpeedSlider->setRange(1, 2000);

    // Speed.
    connect(ui.SpeedEdit, &NumberField::valueCommitted, this, &MarkSettingsWidget::onSpeedCommitted);
    connect(ui.SpeedSlider, &QSlider::valueChanged, this, [this](int value) {
        ui.SpeedEdit->setValue(value);
        writeToSelection([value](MARK_PARAM &param) { param.SPEED = value; });
    });

    // Frequency: the slider only shows where the field stands; a typed
    // value beyond the slider's range would come back from it clamped.
    connect(ui.frequencyLineEdit, &NumberField::valueCommitted, this, &MarkSettingsWidget::onFrequencyCommitted);
    connect(ui.frequencySlider, &QSlider::valueChanged, this, [this](int value) { setFrequency(value); });

    // Pulse width: a moved slider snaps to the controller's table.
    connect(ui.pluseLineEdit, &NumberField::valueCommitted, this, &MarkSettingsWidget::onPulseCommitted);
    connect(ui.pluseSlider, &QSlider::valueChanged, this, [this](int value) { snapPulse(value); });

    // Mark count; its slider stays disabled.
    connect(ui.MarkNumberLineEdit, &NumberField::valueCommitted, this, &MarkSettingsWidget::onMarkCountCommitted);

    // The motor-speed slider counts hundredths of mm/s.
    connect(ui.MotorSpeedLineEdit, &NumberField::valueCommitted, this, &MarkSettingsWidget::onMotorSpeedCommitted);
    connect(ui.MotorSpeedSlider, &QSlider::valueChanged, this, [this](int value) {
        ui.MotorSpeedLineEdit->setValue(value / 100.0);
        writeMotorSpeed(value / 100.0);
    });
}

void MarkSettingsWidget::InitDoublePowerSlider()
{
    m_powerEdit = new NumberField(MarkParamRules::power(ui.label_8->text()), ui.groupBox);
    m_powerEdit->setObjectName(QStringLiteral("powerLineEdit"));
    m_powerEdit->setFixedSize(71, 28);
    m_powerEdit->setStyleSheet(QStringLiteral("QLineEdit {border: 1px solid gray; border-radius: 3px; padding-left: 10px;}"));
    // The slider is not bound to the field: the field shows what is in
    // force, the handlers below put the slider's values there.
    m_powerSlider = new RangeSlider(Qt::Horizontal, RangeSlider::LowerHandle, ui.groupBox, false);
    m_powerSlider->setObjectName(QStringLiteral("powerSlider"));
    m_powerSlider->setRange(0, 100);
    m_powerSlider->setTrackHeight(6);
    m_powerSlider->setHandleSize(12);
    ui.PowerLayout->addWidget(m_powerSlider);
    ui.PowerLayout->addWidget(m_powerEdit);

    connect(m_powerEdit, &NumberField::valueCommitted, this, &MarkSettingsWidget::onPowerCommitted);
    connect(m_powerSlider, &RangeSlider::lowerValueChanged, this, &MarkSettingsWidget::onPowerLowerChanged);
    connect(m_powerSlider, &RangeSlider::upperValueChanged, this, &MarkSettingsWidget::onPowerUpperChanged);
    connect(m_powerSlider, &RangeSlider::lowerValueReleased, this, &MarkSettingsWidget::onPowerLowerReleased);
}

void MarkSettingsWidget::InitWorkParam()
{
    ui.frequencyLineEdit->setValue(30);
    m_powerEdit->setPairMode(false);
    m_powerEdit->setValue(60);
    ui.SpeedEdit->setValue(1000);
    ui.MarkNumberLineEdit->setValue(DeviceModel::isVkA() ? MarkingFlags::markCount : 1);
    ui.pluseLineEdit->setValue(200);
    showOnSlider(ui.frequencySlider, 30);
    {
        const QSignalBlocker blocker(m_powerSlider);
        // The upper value first: a lower value is kept at or below it.
        m_powerSlider->setUpperValueOnly(100);
        m_powerSlider->setLowerValueOnly(60);
    }
    showOnSlider(ui.SpeedSlider, 1000);
    showOnSlider(ui.pluseSlider, 200);
    if (DeviceModel::isVkB())
        showOnSlider(ui.MarkNumberSlider, int(ui.MarkNumberLineEdit->value()));
    if (DeviceModel::isVkA())
        qInfo() << "单个对象设置打标总次数：" << MarkingFlags::markCount;
}

void MarkSettingsWidget::InitControlState()
{
    for (QWidget *widget : std::initializer_list<QWidget *>{
             ui.comboBox_2, ui.redLightBtn, ui.blueLightBtn, ui.YesWorkRBtn, ui.NoWorkRBtn, ui.frequencySlider,
             ui.frequencyLineEdit, m_powerSlider, m_powerEdit, ui.SpeedSlider, ui.SpeedEdit, ui.MarkNumberSlider,
             ui.MarkNumberLineEdit, ui.EditModelBtn, ui.pluseSlider, ui.pluseLineEdit, ui.MotorSpeedSlider,
             ui.MotorSpeedLineEdit})
        widget->setEnabled(false);
    ui.label_13->hide();

    // Each field refuses by the rule every job is checked with.
    ui.SpeedEdit->setRule(MarkParamRules::speed(ui.label_9->text()));
    ui.SpeedEdit->setTrimZeros(true);
    ui.frequencyLineEdit->setRule(MarkParamRules::frequency(LaserParamRanges::frequency.minimum,
                                                            LaserParamRanges::frequency.maximum, ui.label_7->text()));
    ui.frequencyLineEdit->setTrimZeros(true);
    ui.pluseLineEdit->setRule(MarkParamRules::pulseWidth(1, int(MarkParamRules::maximumPulseWidth),
                                                         ui.label_11->text()));
    ui.pluseLineEdit->setCheck([this](double pulse) { return pulseRefusal(pulse); });
    ui.MarkNumberLineEdit->setRule(MarkParamRules::markCount(ui.label_10->text()));
    ui.MotorSpeedLineEdit->setRule(MarkParamRules::motorSpeed(ui.MotorSpeedSlider->maximum() / 100.0,
                                                              ui.label_13->text()));
    ui.lineEdit->setRule(NumberRule::aboveLow(ui.label_12->text(), QStringLiteral("mm"), 0, maximumDiameter, 2));
    ui.lineEdit->setTrimZeros(true);
    ui.lineEdit->setCheck([this](double diameter) { return diameterRefusal(diameter); });
    updateThicknessRule();
}

// --- Light source and the pulse-frequency table -------------------------------

int MarkSettingsWidget::lightSourceOfSelection() const
{
    Entry entry;
    return firstEntry(entry) ? entry.record.markParam.BLUE_LIGHT : 1;
}

bool MarkSettingsWidget::mopaCondition(int lightSource) const
{
    return m_quarvel && m_quarvel->getLaserSources().contains(2) && lightSource != 0;
}

// --- Speed --------------------------------------------------------------------

void MarkSettingsWidget::onSpeedCommitted(double speed)
{
    showOnSlider(ui.SpeedSlider, truncateToInt(speed));
    Entry entry;
    if (!firstEntry(entry))
        return;
    qInfo() << "喷码速度值改变" << speed << "对象类型" << entry.record.id;
    writeToSelection([speed](MARK_PARAM &param) { param.SPEED = speed; });
}

// --- Frequency ----------------------------------------------------------------

void MarkSettingsWidget::setFrequency(double frequency)
{
    ui.frequencyLineEdit->setValue(frequency);
    onFrequencyCommitted(frequency);
}

bool MarkSettingsWidget::refusedForFrequency(const QList<QGraphicsItem *> &items)
{
    // The rule is the one every job passes; the panel names the field as it
    // shows it.
    return droppingRequest(JobChecks(m_quarvel, this).refusedForFrequency(items, listNames(items), ui.label_7->text()));
}

void MarkSettingsWidget::onFrequencyCommitted(double frequency)
{
    showOnSlider(ui.frequencySlider, truncateToInt(frequency));
    Entry entry;
    if (!firstEntry(entry))
        return;
    const bool group = entry.isGroup();
    writeToSelection([frequency, group](MARK_PARAM &param) {
        param.FREQ = frequency;
        if (group)
            qInfo() << "设置频率值：" << frequency;
    });
}

// --- Pulse width --------------------------------------------------------------

void MarkSettingsWidget::snapPulse(int value)
{
    PluseFrequencyMap *table = pulseTable();
    const int closest = table ? table->findClosestPulseWidth(value) : 0;
    if (!mopaCondition(lightSourceOfSelection())) {
        ui.pluseLineEdit->setValue(value);
        writePulse(value);
        return;
    }
    // With an empty table every width of the slider is one the source takes:
    // the object holds what the field shows.
    if (closest == 0) {
        ui.pluseLineEdit->setValue(value);
        writePulse(value);
        return;
    }
    const int chosen = closest;
    ui.pluseLineEdit->setValue(chosen);
    QString reduced;
    QString maximum;
    // The chosen width's own reduced-power frequency.
    const int reducedFrequency = table->getFrequencyByPulseWidth(chosen, reduced, maximum) ? int(reduced.toDouble()) : 0;
    if (reducedFrequency != 0) {
        qInfo() << "改变脉宽设置最小频率值minFreq：" << reducedFrequency;
        setFrequency(reducedFrequency);
    }
    writePulse(chosen);
}

QString MarkSettingsWidget::pulseRefusal(double pulse) const
{
    // Under a MOPA source the controller marks only the widths its table
    // holds; another one would be marked at the closest, which nobody chose.
    PluseFrequencyMap *table = pulseTable();
    if (!table || !mopaCondition(lightSourceOfSelection()))
        return {};
    const int closest = table->findClosestPulseWidth(truncateToInt(pulse));
    if (closest == 0 || closest == pulse)
        return {};
    return tr("%1：控制器的脉宽表中没有 %2 ns，最接近的是 %3 ns").arg(ui.label_11->text()).arg(pulse).arg(closest);
}

void MarkSettingsWidget::writePulse(double pulse)
{
    {
        const QSignalBlocker blocker(ui.pluseSlider);
        ui.pluseSlider->setValue(truncateToInt(pulse));
    }
    Entry entry;
    const bool group = firstEntry(entry) && entry.isGroup();
    writeToSelection([pulse](MARK_PARAM &param) { param.PLUSE = pulse; });
    if (!group)
        updateFrequencyRange();
}

void MarkSettingsWidget::onPulseCommitted(double pulse)
{
    writePulse(pulse);
}

void MarkSettingsWidget::setFrequencySliderRange(int maximum)
{
    const QSignalBlocker blocker(ui.frequencySlider);
    ui.frequencySlider->setRange(1, maximum);
}

void MarkSettingsWidget::setPulseSliderRange(int minimum, int maximum)
{
    const QSignalBlocker blocker(ui.pluseSlider);
    ui.pluseSlider->setRange(minimum, maximum);
}

void MarkSettingsWidget::updateFrequencyRange()
{
    // The field takes what a job of the shown object may be marked at.
    Entry entry;
    const QList<int> sources = m_quarvel ? m_quarvel->getLaserSources() : QList<int>();
    const bool shown = firstEntry(entry);
    const int source = shown ? entry.record.markParam.BLUE_LIGHT : 1;
    const int pulseWidth = shown ? truncateToInt(entry.record.markParam.PLUSE) : 0;
    const std::optional<JobChecks::Limits> limits = JobChecks::frequencyLimitsFor(sources, source, pulseWidth);
    const JobChecks::Limits range = limits.value_or(JobChecks::Limits{double(LaserParamRanges::frequency.minimum),
                                                                      double(LaserParamRanges::frequency.maximum), 0});
    ui.frequencyLineEdit->setRange(range.minimum, range.maximum);

    const bool mopa = sources.contains(2);
    if (!mopa) {
        setFrequencySliderRange(2000);
        setPulseSliderRange(1, int(MarkParamRules::maximumPulseWidth));
        return;
    }
    if (!shown)
        return;
    const MARK_PARAM &param = entry.record.markParam;
    const int pulse = int(param.PLUSE);
    if (param.BLUE_LIGHT == 0 || pulse == 1) {
        setFrequencySliderRange(2000);
        setPulseSliderRange(1, int(MarkParamRules::maximumPulseWidth));
        return;
    }
    PluseFrequencyMap *table = pulseTable();
    if (!table || table->findClosestPulseWidth(pulse) == 0)
        return;
    QString reduced;
    QString maximum;
    // A width the table does not hold leaves the frequency range as it is.
    if (table->getFrequencyByPulseWidth(pulse, reduced, maximum))
        setFrequencySliderRange(qMax(1, int(maximum.toDouble())));
    updatePluseRange();
}

void MarkSettingsWidget::updatePluseRange()
{
    int minimum = 1;
    int maximum = int(MarkParamRules::maximumPulseWidth);
    if (PluseFrequencyMap *table = pulseTable())
        table->getPulseWidthRange(minimum, maximum);
    // The table's widths, or with an empty table every width the field
    // takes: a moved slider never writes a width the field refuses.
    setPulseSliderRange(qMax(1, minimum), maximum);
}

// --- Mark count -----------------------------------------------------------------

void MarkSettingsWidget::onMarkCountCommitted(double typed)
{
    const int count = int(typed);
    qInfo() << "打标次数改变MarkCount" << count;
    showOnSlider(ui.MarkNumberSlider, count);
    Entry entry;
    if (!firstEntry(entry))
        return;
    // A static board repeats the whole job; the objects keep their counts.
    if (DeviceModel::isVkA()) {
        MarkingFlags::markCount = count;
        return;
    }
    if (entry.isGroup()) {
        writeToSelection([count](MARK_PARAM &param) { param.REPEAT = count; });
        return;
    }
    MARK_PARAM param = entry.record.markParam;
    param.REPEAT = count;
    m_quarvel->setBaseParam(entry.item, param);
    m_quarvel->setBaseParam(param);
    qInfo() << "设置打标次数：" << count;
}

// --- Power ------------------------------------------------------------------------

bool MarkSettingsWidget::twoHandleGreyscale(const Entry &entry) const
{
    return m_powerSlider->options() == RangeSlider::DoubleHandles && m_quarvel->getImgParam(entry.item).imgMode == 0;
}

void MarkSettingsWidget::showPowerOnSlider(int lower, int upper)
{
    const QSignalBlocker blocker(m_powerSlider);
    // The upper value first, so that the lower one is not held below it.
    m_powerSlider->setUpperValueOnly(100);
    m_powerSlider->setLowerValueOnly(lower);
    m_powerSlider->setUpperValueOnly(upper);
}

void MarkSettingsWidget::onPowerCommitted(double typed)
{
    Entry entry;
    if (!firstEntry(entry))
        return;
    const int lower = int(typed);
    if (m_powerEdit->isPairMode() && twoHandleGreyscale(entry)) {
        const int upper = int(m_powerEdit->upperValue());
        qInfo() << "LowerValue最小功率" << lower << "UpperValue最大功率" << upper;
        showPowerOnSlider(lower, upper);
        MARK_PARAM param = entry.record.markParam;
        param.POWER_MIN = lower;
        param.POWER_MAX = upper;
        m_quarvel->setBaseParam(entry.item, param);
        return;
    }
    qInfo() << "功率编辑栏确认，输入值:" << lower;
    showPowerOnSlider(lower, m_powerSlider->options() == RangeSlider::DoubleHandles ? m_powerSlider->upperValue() : 100);
    writeToSelection([lower](MARK_PARAM &param) { param.POWER_MIN = lower; });
}

void MarkSettingsWidget::onPowerLowerChanged(int lower)
{
    Entry entry;
    if (!firstEntry(entry))
        return;
    if (twoHandleGreyscale(entry))
        m_powerEdit->setPair(lower, m_powerSlider->upperValue());
    else
        m_powerEdit->setValue(lower);
    writeToSelection([lower](MARK_PARAM &param) { param.POWER_MIN = lower; });
}

void MarkSettingsWidget::onPowerUpperChanged(int upper)
{
    Entry entry;
    if (!firstEntry(entry))
        return;
    if (!twoHandleGreyscale(entry))
        return;
    m_powerEdit->setPair(m_powerSlider->lowerValue(), upper);
    MARK_PARAM param = entry.record.markParam;
    param.POWER_MAX = upper;
    m_quarvel->setBaseParam(entry.item, param);
}

void MarkSettingsWidget::onPowerLowerReleased(int lower)
{
    Entry entry;
    if (!firstEntry(entry))
        return;
    const QList<QGraphicsItem *> targets =
        entry.isGroup() ? m_quarvel->getGroupItems(entry.item) : QList<QGraphicsItem *>{entry.item};
    for (QGraphicsItem *target : targets) {
        MARK_PARAM param = m_quarvel->getBaseParam(target);
        param.POWER_MIN = lower;
        m_quarvel->setBaseParam(target, param);
    }
}
