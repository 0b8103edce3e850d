#include "AmplifyWidget.h"

#include "Device/ConfigSettings.h"
#include "Device/DeviceState.h"
#include "DeviceInfo/AxisPageRules.h"
#include "DeviceInfo/CalMirrorRotia.h"
#include "DeviceInfo/DeviceParamFields.h"
#include "NumberField.h"
#include "MarkingFlags.h"
#include "ObjectRegistry.h"

#include <QComboBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>

#include <cmath>

namespace {

const QString beltKey = QStringLiteral("ConveyorBeltRunningDirection");

ConfigSettings *settings()
{
    return qobject_cast<ConfigSettings *>(ObjectRegistry::findObject(QStringLiteral("ConfigSettings")));
}

QLabel *tipIcon(const QString &tip)
{
    // A round "?" badge: the hint shows on hover.
    auto *icon = new QLabel(QStringLiteral("?"));
    icon->setFixedSize(18, 18);
    icon->setAlignment(Qt::AlignCenter);
    icon->setStyleSheet(QStringLiteral("color:#ffffff;background:#158cc5;border-radius:9px;font-weight:bold;"));
    icon->setToolTip(tip);
    return icon;
}

// The step as the field shows it: three decimals for a number.
QString stepText(const QVariant &stored)
{
    bool ok = false;
    const double value = stored.toString().toDouble(&ok);
    return ok ? QString::number(value, 'f', 3) : stored.toString();
}

// The step the controller holds under the code, in the program's language.
QString heldStepText(const QString &code)
{
    return DeviceParamFields::localText(stepText(CommonApi::GlobaDevParam.value(QLatin1Char('$') + code)));
}

} // namespace

AmplifyWidget::AmplifyWidget(QWidget *parent)
    : AxisPage(tr("扩幅"), QStringLiteral("M501"), 3, parent)
{
    buildForm();
    // The step's own handler runs before the field's commit and sends the
    // value once; the field's commit then finds nothing unsent.
    connect(m_step, &QLineEdit::editingFinished, this, &AmplifyWidget::commitStep);
    finishSetup({QStringLiteral("M502"), QStringLiteral("M514"), QStringLiteral("M515"), QStringLiteral("M516")});
    m_step->setText(heldStepText(stepCode()));
    DeviceParamFields::markSent(m_step);
    // The step shows three decimals: a fourth is refused, not rounded away
    // on screen while another value goes to the controller.
    m_step->setProperty(DeviceParamFields::deviceParamDecimals, 3);
    afterCommit(QStringLiteral("M509"), &AxisPage::SendMotorMaxSpeedValue);

    {
        const QSignalBlocker blocker(m_belt);
        const ConfigSettings *config = settings();
        m_belt->setCurrentIndex(config && config->value(QStringLiteral("System"), beltKey).toBool() ? 1 : 0);
    }
    connect(m_belt, &QComboBox::currentIndexChanged, this, &AmplifyWidget::onBeltDirection);
    QMetaObject::connectSlotsByName(this);
    resize(690, 636);
}

QString AmplifyWidget::stepCode() const
{
    return DeviceStatusMap.value(QStringLiteral("fm")).toInt() != 0 ? QStringLiteral("VC116") : QStringLiteral("VC016");
}

void AmplifyWidget::buildForm()
{
    setObjectName(QStringLiteral("AmplifyWidget"));
    // Left column, then right column, top to bottom.
    addDirectionBox(0, QStringLiteral("direction_M501"), 0, tr("运行方向"), tr("反转"));
    addFields({{"pulses_M502", QT_TRANSLATE_NOOP("AxisPage", "每转脉冲数"), "", 0}});
    auto *lead = new QWidget;
    auto *leadRow = new QHBoxLayout(lead);
    leadRow->setContentsMargins(0, 0, 0, 0);
    auto *leadEdit = new QLineEdit;
    leadEdit->setObjectName(QStringLiteral("leads_M503"));
    auto *pitch = new QPushButton(QStringLiteral("<<"));
    pitch->setObjectName(QStringLiteral("PitchCalculationBtn"));
    pitch->setToolTip(tr("导程校正计算"));
    leadRow->addWidget(leadEdit, 1);
    leadRow->addWidget(pitch);
    addRow(0, QStringLiteral("leads_M503"), tr("导程"), lead, QStringLiteral("mm"));
    addFields({{"reductionRatio_M504", QT_TRANSLATE_NOOP("AxisPage", "减速比"), "", 0},
               {"startSpeed_M507", QT_TRANSLATE_NOOP("AxisPage", "电机启动速度"), "mm/s", 0},
               {"galvoAcceleration_M513", QT_TRANSLATE_NOOP("AxisPage", "振镜加速度"), "mm/s²", 0, false}});

    m_step = new QLineEdit;
    m_step->setObjectName(QStringLiteral("StepDistance_") + stepCode());
    auto *step = new QWidget;
    auto *stepRow = new QHBoxLayout(step);
    stepRow->setContentsMargins(0, 0, 0, 0);
    stepRow->addWidget(m_step, 1);
    stepRow->addWidget(tipIcon(tr("视觉批量打标，每次识别定位打标完成后,传输带要移动的距离")));
    addRow(0, m_step->objectName(), tr("步进距离(mm)"), step);

    m_belt = new QComboBox;
    m_belt->setObjectName(QStringLiteral("cboxTowards_2"));
    m_belt->addItems({tr("传输带当前向右走"), tr("传输带当前向左走")});
    auto *belt = new QWidget;
    auto *beltRow = new QHBoxLayout(belt);
    beltRow->setContentsMargins(0, 0, 0, 0);
    beltRow->addWidget(m_belt, 1);
    beltRow->addWidget(tipIcon(tr("1、该参数作用于传输带批量打标防重码功能,不用于改变传输带实际运行方向\n"
                                  "2、需判断传输带当前运动走向，设置好导程参数并选择与传输带当前运动方向一致的选项")));
    addRow(0, QStringLiteral("cboxTowards_2"), tr("防重码"), belt);

    addTowardsBox(1, tr("电机摆向"), {tr("不旋转"), tr("旋转90°")});
    addFields({{"defaultSpeed_M508", QT_TRANSLATE_NOOP("AxisPage", "电机默认速度"), "mm/s", 1},
               {"maxSpeed_M509", QT_TRANSLATE_NOOP("AxisPage", "电机最大速度"), "mm/s", 1},
               {"acceleration_M510", QT_TRANSLATE_NOOP("AxisPage", "电机加速度"), "mm/s²", 1},
               {"galvoDefaultSpeed_M511", QT_TRANSLATE_NOOP("AxisPage", "振镜默认速度"), "mm/s", 1, false},
               {"galvoMaxSpeed_M512", QT_TRANSLATE_NOOP("AxisPage", "振镜最大速度"), "mm/s", 1, false},
               {"minCoordinate_M505", QT_TRANSLATE_NOOP("AxisPage", "最小坐标"), "mm", 1, false},
               {"maxCoordinate_M506", QT_TRANSLATE_NOOP("AxisPage", "最大坐标"), "mm", 1, false},
               {"RunCurrent_M515", QT_TRANSLATE_NOOP("AxisPage", "闲置电流"), "%", 1},
               {"RunCurrent_M514", QT_TRANSLATE_NOOP("AxisPage", "运行电流"), "%", 1},
               {"AmplifyDelay_M516", QT_TRANSLATE_NOOP("AxisPage", "电机运行延时"), "us", 1}});
    addTestBox();
    addResetBar();
}

void AmplifyWidget::commitStep()
{
    // Once per change, like the field's own command.
    if (!DeviceParamFields::isUnsent(m_step))
        return;
    // Read as the field's own commit reads it, in the program's language; a
    // text it refuses is named by that commit.
    const QString plain = DeviceParamFields::plainText(m_step);
    if (plain.isEmpty())
        return;
    const double value = plain.toDouble();
    if (!DeviceParamFields::linkUp()) {
        // Not sent: the field goes back to what the controller holds.
        m_step->setText(heldStepText(stepCode()));
        return;
    }
    qDebug() << "步进距离" << value;
    m_step->setText(DeviceParamFields::localText(QString::number(value, 'f', 3)));
    // The command gate names a value it refuses; the field goes back to what
    // the controller holds and the conveyor keeps the step it had.
    // The plain number read, as shown: six significant digits would send
    // 1234.57 for a step of 1234.568.
    if (!DeviceParamFields::sendSetting(stepCode(), plain)) {
        m_step->setText(heldStepText(stepCode()));
        DeviceParamFields::markSent(m_step);
        return;
    }
    // Sent: the field's own commit, which follows, has nothing left to send.
    DeviceParamFields::markSent(m_step);
    MarkingFlags::ConveyorStepDistance = value;
    emit updateStepDistance(value);
}

void AmplifyWidget::onBeltDirection(int index)
{
    qDebug() << "电机运行方向" << index;
    const bool direction = index != 0;
    emit SendDirection(direction);
    if (ConfigSettings *config = settings()) {
        config->setValue(QStringLiteral("System"), beltKey, direction);
        config->sync();
    }
}

void AmplifyWidget::on_PitchCalculationBtn_clicked()
{
    // Without a parent, as a window of its own; gone once closed.
    // The distance run, as the plain number the dialog reads.
    auto *dialog = new CalMirrorRotia(
        NumberRule::plainNumber(findChild<NumberField *>(QStringLiteral("moveDistanceLD"))->value()));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setTitle(tr("导程校正计算"));
    dialog->show();
    const QPointer<CalMirrorRotia> guard(dialog);
    connect(dialog, &CalMirrorRotia::signalClose, this, [this, guard] {
        if (!guard)
            return;
        QLineEdit *lead = field(QStringLiteral("M503"));
        // Read as the field's rule reads it ("10,0000" in French); a text it
        // refuses is committed as it stands, and its refusal names it.
        const QString plain = DeviceParamFields::plainText(lead);
        if (!plain.isEmpty())
            lead->setText(DeviceParamFields::localText(AxisPageRules::correctedLead(plain, guard->getRatio())));
        guard->close();
        qDebug() << "进行导程矫正计算";
        emit lead->editingFinished();
    });
    // The dialog must not outlive the page it corrects.
    connect(this, &QObject::destroyed, dialog, &QWidget::close);
}
