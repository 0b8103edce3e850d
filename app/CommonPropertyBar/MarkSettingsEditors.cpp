// The marking panel's parameter editors: each line edit with its slider,
// writing one field of the selected objects' laser parameters.

#include "CommonPropertyBar/MarkSettingsWidget.h"

#include "CommonPropertyBar/JobChecks.h"
#include "CommonPropertyBar/ObjListWidget.h"
#include "CommonPropertyBar/PowerTextRules.h"
#include "Device/ConnectDevicesWidget.h"
#include "Device/DeviceState.h"
#include "Device/PluseFrequencyMap.h"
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
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSlider>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// The number in an editor; false for an empty or unreadable text, which
// writes nothing: a speed, frequency or pulse width of 0 is no setting.
bool numberIn(const QLineEdit *edit, double &value)
{
    bool ok = false;
    value = edit->text().toDouble(&ok);
    return ok && std::isfinite(value);
}

// "30.", "30.0", "30.50": a number whose fraction may still grow.
bool typedFractionUnfinished(const QString &text)
{
    return text.contains(QLatin1Char('.')) && (text.endsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char('0')));
}

// The number as the frequency field writes it back: trailing zeros and a
// bare point dropped ("30.50" shows as 30.5). The field takes two decimals
// at most, so no digit of a typed value is lost, however large it is.
QString editorShortNumber(double value)
{
    QString text = QString::number(value, 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

enum class Echo { None, Value };

// One editor's slider and line edit: a confirmed number moves the slider
// (fraction cut), a released slider confirms the edit, and with Echo::Value
// a moved slider writes its value into the edit.
void coupleEditor(QObject *context, QSlider *slider, QLineEdit *edit, Echo echo)
{
    if (echo == Echo::Value)
        QObject::connect(slider, &QSlider::valueChanged, context,
                         [edit](int value) { edit->setText(QString::number(value)); });
    QObject::connect(edit, &QLineEdit::editingFinished, context, [slider, edit] {
        double value = 0;
        if (numberIn(edit, value))
            slider->setValue(int(value));
    });
    QObject::connect(slider, &QSlider::sliderReleased, context, [edit] { emit edit->editingFinished(); });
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
    ui.pluseSlider->setRange(1, 10000);
    ui.MotorSpeedSlider->setRange(1, 2000);

    // Speed and mark count: every text change counts as confirmed. The
    // frequency edit confirms itself after limiting, the pulse slider after
    // snapping to the table.
    coupleEditor(this, ui.SpeedSlider, ui.SpeedEdit, Echo::Value);
    connect(ui.SpeedEdit, &QLineEdit::textChanged, this, [this] { emit ui.SpeedEdit->editingFinished(); });
    // The frequency slider only shows where the field stands: a typed value
    // beyond the slider's range must not come back from it clamped.
    connect(ui.frequencySlider, &QSlider::valueChanged, this,
            [this](int value) { showCoupledFrequency(QString::number(value)); });
    connect(ui.frequencyLineEdit, &QLineEdit::editingFinished, this, [this] {
        double value = 0;
        if (!numberIn(ui.frequencyLineEdit, value))
            return;
        const QSignalBlocker blocker(ui.frequencySlider);
        ui.frequencySlider->setValue(truncateToInt(value));
    });
    connect(ui.frequencySlider, &QSlider::sliderReleased, this,
            [this] { emit ui.frequencyLineEdit->editingFinished(); });
    connect(ui.frequencyLineEdit, &QLineEdit::textChanged, this, [this](const QString &text) { limitFrequency(text); });
    // Confirmed (Return, leaving the field, the slider let go), the value
    // is tidied: "30.50" reads "30.5".
    connect(ui.frequencyLineEdit, &QLineEdit::editingFinished, this, [this] {
        double value = 0;
        if (m_frequencyTyping || !numberIn(ui.frequencyLineEdit, value))
            return;
        const QString tidy = editorShortNumber(value);
        if (ui.frequencyLineEdit->text() != tidy) {
            const QSignalBlocker blocker(ui.frequencyLineEdit);
            ui.frequencyLineEdit->setText(tidy);
        }
    });
    coupleEditor(this, ui.pluseSlider, ui.pluseLineEdit, Echo::None);
    connect(ui.pluseSlider, &QSlider::valueChanged, this, [this](int value) { snapPulse(value); });
    coupleEditor(this, ui.MarkNumberSlider, ui.MarkNumberLineEdit, Echo::Value);
    connect(ui.MarkNumberLineEdit, &QLineEdit::textChanged, this,
            [this] { emit ui.MarkNumberLineEdit->editingFinished(); });

    // The motor-speed slider counts hundredths of mm/s.
    connect(ui.MotorSpeedSlider, &QSlider::valueChanged, this,
            [this](int value) { ui.MotorSpeedLineEdit->setText(QString::number(value / 100.0, 'f', 2)); });
    connect(ui.MotorSpeedLineEdit, &QLineEdit::editingFinished, this, [this] {
        double value = 0;
        if (!numberIn(ui.MotorSpeedLineEdit, value))
            return;
        const QSignalBlocker blocker(ui.MotorSpeedSlider);
        ui.MotorSpeedSlider->setValue(MarkModeRules::roundHalfAway(value * 100));
    });
    connect(ui.MotorSpeedSlider, &QSlider::sliderReleased, this,
            [this] { emit ui.MotorSpeedLineEdit->editingFinished(); });
}

void MarkSettingsWidget::InitDoublePowerSlider()
{
    m_powerEdit = new QLineEdit(ui.groupBox);
    m_powerEdit->setObjectName(QStringLiteral("powerLineEdit"));
    m_powerEdit->setFixedSize(71, 28);
    m_powerEdit->setStyleSheet(QStringLiteral("QLineEdit {border: 1px solid gray; border-radius: 3px; padding-left: 10px;}"));
    m_powerSlider = new RangeSlider(Qt::Horizontal, RangeSlider::LowerHandle, ui.groupBox, false, m_powerEdit);
    m_powerSlider->setObjectName(QStringLiteral("powerSlider"));
    m_powerSlider->setRange(0, 100);
    m_powerSlider->setTrackHeight(6);
    m_powerSlider->setHandleSize(12);
    ui.PowerLayout->addWidget(m_powerSlider);
    ui.PowerLayout->addWidget(m_powerEdit);

    connect(m_powerEdit, &QLineEdit::textChanged, this, &MarkSettingsWidget::onPowerTextChanged);
    connect(m_powerEdit, &QLineEdit::editingFinished, this, &MarkSettingsWidget::onPowerEditingFinished);
    connect(m_powerSlider, &RangeSlider::lowerValueChanged, this, &MarkSettingsWidget::onPowerLowerChanged);
    connect(m_powerSlider, &RangeSlider::upperValueChanged, this, &MarkSettingsWidget::onPowerUpperChanged);
    connect(m_powerSlider, &RangeSlider::lowerValueReleased, this, &MarkSettingsWidget::onPowerLowerReleased);
}

void MarkSettingsWidget::InitWorkParam()
{
    {
        const QSignalBlocker pulse(ui.pluseLineEdit);
        const QSignalBlocker frequency(ui.frequencyLineEdit);
        const QSignalBlocker speed(ui.SpeedEdit);
        const QSignalBlocker count(ui.MarkNumberLineEdit);
        const QSignalBlocker power(m_powerEdit);
        ui.frequencyLineEdit->setText(QStringLiteral("30"));
        m_powerEdit->setText(QStringLiteral("60"));
        ui.SpeedEdit->setText(QStringLiteral("1000"));
        ui.MarkNumberLineEdit->setText(DeviceModel::isVkA() ? QString::number(MarkingFlags::markCount)
                                                            : QStringLiteral("1"));
        ui.pluseLineEdit->setText(QStringLiteral("200"));
    }
    ui.frequencySlider->setValue(ui.frequencyLineEdit->text().toInt());
    {
        const QSignalBlocker blocker(m_powerSlider);
        // The upper value first: a lower value is kept at or below it.
        m_powerSlider->setUpperValueOnly(100);
        m_powerSlider->setLowerValueOnly(60);
    }
    ui.SpeedSlider->setValue(ui.SpeedEdit->text().toInt());
    ui.pluseSlider->setValue(ui.pluseLineEdit->text().toInt());
    if (DeviceModel::isVkB())
        ui.MarkNumberSlider->setValue(ui.MarkNumberLineEdit->text().toInt());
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

    // Owned by the edits they check, so a new project leaves no stray ones.
    const QRegularExpression whole(QStringLiteral("^[1-9]\\d*$|^0$"));
    const QRegularExpression decimal(QStringLiteral("^(?:[0-9]+(?:\\.[0-9]{1,2})?)$|^(?:\\.[0-9]{1,2})$"));
    const QRegularExpression signedDecimal(
        QStringLiteral("^(?:-?[0-9]+(?:\\.[0-9]{1,2})?)$|^(?:-?\\.[0-9]{1,2})$"));
    auto install = [](QLineEdit *edit, const QRegularExpression &pattern) {
        delete edit->validator();
        edit->setValidator(new QRegularExpressionValidator(pattern, edit));
    };
    // A greyscale image takes a power range, "20-80", typed key by key.
    const QRegularExpression powerRange(
        QStringLiteral("^(?:[0-9]+(?:\\.[0-9]{1,2})?|\\.[0-9]{1,2})?(?:-(?:[0-9]+(?:\\.[0-9]{1,2})?)?)?$"));
    install(ui.MarkNumberLineEdit, whole);
    for (QLineEdit *edit : {ui.pluseLineEdit, ui.frequencyLineEdit, ui.SpeedEdit, ui.lineEdit})
        install(edit, decimal);
    install(m_powerEdit, powerRange);
    install(ui.thicklessLineEdit, signedDecimal);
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

void MarkSettingsWidget::on_SpeedEdit_editingFinished()
{
    double speed = 0;
    if (!numberIn(ui.SpeedEdit, speed))
        return;
    Entry entry;
    if (!firstEntry(entry))
        return;
    qInfo() << "喷码速度值改变" << speed << "对象类型" << entry.record.id;
    writeToSelection([speed](MARK_PARAM &param) { param.SPEED = speed; });
}

// --- Frequency ----------------------------------------------------------------

void MarkSettingsWidget::showCoupledFrequency(const QString &text)
{
    const bool outer = std::exchange(m_frequencyCoupled, true);
    ui.frequencyLineEdit->setText(text);
    m_frequencyCoupled = outer;
}

void MarkSettingsWidget::limitFrequency(const QString &text)
{
    bool ok = false;
    double frequency = text.toDouble(&ok);
    auto rewrite = [this, &text](double value) {
        QString shown = editorShortNumber(value);
        // A value being typed keeps its point and the zeros after it, or no
        // fraction could be typed key by key ("30." read back as "30"); it
        // is tidied when it is confirmed.
        if (!m_frequencyCoupled && value == text.toDouble() && typedFractionUnfinished(text))
            shown = text;
        if (ui.frequencyLineEdit->text() != shown) {
            const QSignalBlocker blocker(ui.frequencyLineEdit);
            ui.frequencyLineEdit->setText(shown);
        }
    };
    if (!ok || !std::isfinite(frequency)) {
        frequency = 0;
    } else if (!mopaCondition(lightSourceOfSelection())) {
        rewrite(frequency);
    } else {
        const int pulse = ui.pluseSlider->value();
        if (pulse == 0)
            return;
        // The slider and a pulse width's own frequency are held to the
        // width's limit. What the operator typed stays as typed: Start
        // refuses it with the range rather than mark a frequency nobody
        // chose.
        if (m_frequencyCoupled) {
            if (const std::optional<int> ceiling = LaserParamRanges::frequencyCeiling(pulseTable(), pulse))
                frequency = std::min(frequency, double(*ceiling));
        }
        rewrite(frequency);
        if (pulse == 1) {
            // At width 1 a typed value reaches the objects once it is
            // confirmed; the slider follows it without echoing.
            const QSignalBlocker blocker(m_frequencyCoupled ? nullptr : ui.frequencySlider);
            ui.frequencySlider->setValue(truncateToInt(frequency));
            return;
        }
    }
    {
        const QSignalBlocker blocker(ui.frequencySlider);
        ui.frequencySlider->setValue(truncateToInt(frequency));
    }
    const bool outer = std::exchange(m_frequencyTyping, true);
    emit ui.frequencyLineEdit->editingFinished();
    m_frequencyTyping = outer;
}

bool MarkSettingsWidget::refusedForFrequency(const QList<QGraphicsItem *> &items)
{
    // The rule is the one every job passes; the panel names the field as it
    // shows it.
    return droppingRequest(JobChecks(m_quarvel, this).refusedForFrequency(items, listNames(items), ui.label_7->text()));
}

void MarkSettingsWidget::on_frequencyLineEdit_editingFinished()
{
    double frequency = 0;
    if (!numberIn(ui.frequencyLineEdit, frequency))
        return;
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
        ui.pluseLineEdit->setText(QString::number(value));
        emit ui.pluseLineEdit->editingFinished();
        return;
    }
    ui.pluseLineEdit->setText(QString::number(closest != 0 ? closest : value));
    if (closest == 0)
        return;
    QString reduced;
    QString maximum;
    const int reducedFrequency = table->getFrequencyByPulseWidth(value, reduced, maximum) ? int(reduced.toDouble()) : 0;
    if (reducedFrequency != 0) {
        qInfo() << "改变脉宽设置最小频率值minFreq：" << reducedFrequency;
        showCoupledFrequency(QString::number(reducedFrequency));
    }
    emit ui.pluseLineEdit->editingFinished();
}

void MarkSettingsWidget::on_pluseLineEdit_editingFinished()
{
    double pulse = 0;
    if (!numberIn(ui.pluseLineEdit, pulse))
        return;
    PluseFrequencyMap *table = pulseTable();
    const int closest = table ? table->findClosestPulseWidth(int(pulse)) : 0;
    auto chosen = [&](int lightSource) {
        if (mopaCondition(lightSource))
            return closest != 0 ? double(closest) : pulse;
        return pulse;
    };
    Entry entry;
    const bool group = firstEntry(entry) && entry.isGroup();
    // Each object snaps by its own laser source.
    writeToSelection([&chosen](MARK_PARAM &param) { param.PLUSE = chosen(param.BLUE_LIGHT); });
    if (!group)
        updateFrequencyRange();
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
    const bool mopa = m_quarvel && m_quarvel->getLaserSources().contains(2);
    if (!mopa) {
        setFrequencySliderRange(2000);
        setPulseSliderRange(1, 10000);
        return;
    }
    Entry entry;
    if (!firstEntry(entry))
        return;
    const MARK_PARAM &param = entry.record.markParam;
    const int pulse = int(param.PLUSE);
    if (param.BLUE_LIGHT == 0 || pulse == 1) {
        setFrequencySliderRange(2000);
        setPulseSliderRange(1, 10000);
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
    int maximum = 10000;
    if (PluseFrequencyMap *table = pulseTable())
        table->getPulseWidthRange(minimum, maximum);
    setPulseSliderRange(minimum, maximum);
}

// --- Mark count -----------------------------------------------------------------

void MarkSettingsWidget::on_MarkNumberLineEdit_editingFinished()
{
    bool ok = false;
    const int count = ui.MarkNumberLineEdit->text().toInt(&ok);
    if (!ok)
        return;
    qInfo() << "打标次数改变MarkCount" << count;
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

void MarkSettingsWidget::onPowerTextChanged(const QString &text)
{
    Entry entry;
    if (!firstEntry(entry))
        return;
    if (twoHandleGreyscale(entry)) {
        qInfo() << "当前是灰度模式，处理Lower-Upper格式";
        const PowerTextRules::RangeText read = PowerTextRules::readRange(
            text, m_powerEdit->cursorPosition(), m_powerSlider->lowerValue(), m_powerSlider->upperValue());
        // Rewriting the text on every key made a range untypable: "20-8"
        // read as 20-20, and the next "0" went after it. The text is tidied
        // when it is confirmed.
        m_powerTyping = true;
        m_powerSlider->setLowerValueOnly(read.lower);
        m_powerSlider->setUpperValueOnly(read.upper);
        m_powerTyping = false;
        qInfo() << "功率范围输入：" << text << "读作" << read.text;
        return;
    }
    bool ok = false;
    const int power = text.toInt(&ok);
    if (!ok) {
        qInfo() << "转换整型失败";
        return;
    }
    m_powerSlider->setLowerValueOnly(power);
    m_powerSlider->setUpperValueOnly(entry.record.id == ImageShapeId ? 100 : int(entry.record.markParam.POWER_MAX));
}

void MarkSettingsWidget::onPowerEditingFinished()
{
    const QString text = m_powerEdit->text();
    qInfo() << "功率编辑栏释放，输入值:" << text << "dashIndex:" << text.indexOf(QLatin1Char('-')) << "功率编辑栏释放";
    const PowerTextRules::Confirmed confirmed = PowerTextRules::confirm(text);
    if (!confirmed.ok && hasSelection()) {
        // A range left half typed shows what the sliders took from it.
        Entry entry;
        if (firstEntry(entry) && twoHandleGreyscale(entry))
            m_powerEdit->setText(
                QStringLiteral("%1-%2").arg(m_powerSlider->lowerValue()).arg(m_powerSlider->upperValue()));
        return;
    }
    if (!confirmed.ok || !hasSelection())
        return;
    if (confirmed.hasUpper)
        qInfo() << "LowerValue最小功率" << confirmed.lower << "UpperValue最大功率" << confirmed.upper;
    const int lowerBefore = m_powerSlider->lowerValue();
    m_powerSlider->setLowerValueOnly(confirmed.lower);
    m_powerSlider->setUpperValueOnly(confirmed.upper);
    // The editors may show a value the objects do not hold yet (start values
    // after a layer reset): a confirmed value reaches them even when the
    // slider already stood there.
    if (m_powerSlider->lowerValue() == lowerBefore)
        onPowerLowerChanged(m_powerSlider->lowerValue());
}

void MarkSettingsWidget::onPowerLowerChanged(int lower)
{
    Entry entry;
    if (!firstEntry(entry))
        return;
    // While the operator types, the text stays as typed.
    if (!m_powerTyping) {
        if (twoHandleGreyscale(entry))
            m_powerEdit->setText(QStringLiteral("%1-%2").arg(lower).arg(m_powerSlider->upperValue()));
        else
            m_powerEdit->setText(QString::number(lower));
    }
    writeToSelection([lower](MARK_PARAM &param) { param.POWER_MIN = lower; });
}

void MarkSettingsWidget::onPowerUpperChanged(int upper)
{
    Entry entry;
    if (!firstEntry(entry))
        return;
    if (!twoHandleGreyscale(entry)) {
        m_powerEdit->setText(QString::number(m_powerSlider->lowerValue()));
        return;
    }
    if (!m_powerTyping)
        m_powerEdit->setText(QStringLiteral("%1-%2").arg(m_powerSlider->lowerValue()).arg(upper));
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
