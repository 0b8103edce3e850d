/*
 * Builds the gripper axis page on top of AxisPage and overrides two of its hooks. The constructor
 * lays out the form, then hands over the codes that finishSetup and afterCommit work with. While
 * the gripper mode is in use, an orientation change passes the workpiece circumference and its
 * axis to the canvas facade. The test diameter lives in a field of this page and leaves it through
 * runSecondValue.
 */
#include "GrabPlateWidget.h"

#include "Device/RegisteredComponents.h"
#include "DeviceInfo/AxisPageRules.h"
#include "NumberField.h"
#include "SystemSwitches.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace {
// Compared with SystemSwitches::mode character for character, so it is a plain literal and does
// not go through tr().
const QString gripperMode = QStringLiteral("夹爪标刻");
} // namespace

GrabPlateWidget::GrabPlateWidget(QWidget *parent)
    : AxisPage(tr("夹爪"), QStringLiteral("M401"), 2, parent)
{
    buildForm();
    finishSetup({QStringLiteral("M402"), QStringLiteral("M414"), QStringLiteral("M416")});
    afterCommit(QStringLiteral("M409"), &AxisPage::SendMotorMaxSpeedValue);
    resize(686, 594);
}

void GrabPlateWidget::buildForm()
{
    setObjectName(QStringLiteral("GrabPlateWidget"));
    addDirectionBox(0, QStringLiteral("direction_M401"), 0, tr("运行方向"), tr("反转"));
    // QT_TRANSLATE_NOOP only marks a caption for the translation tools, so these entries still
    // hold the source text. The part of each name after the underscore is the parameter code.
    addFields({{"pulses_M402", QT_TRANSLATE_NOOP("AxisPage", "每转脉冲数"), "", 0},
               {"leads_M403", QT_TRANSLATE_NOOP("AxisPage", "导程"), "mm", 0, false},
               {"reductionRatio_M404", QT_TRANSLATE_NOOP("AxisPage", "减速比"), "", 0},
               {"startSpeed_M407", QT_TRANSLATE_NOOP("AxisPage", "电机启动速度"), "mm/s", 0},
               {"galvoAcceleration_M413", QT_TRANSLATE_NOOP("AxisPage", "振镜加速度"), "mm/s²", 0, false},
               {"minCoordinate_M405", QT_TRANSLATE_NOOP("AxisPage", "最小坐标"), "mm", 0, false},
               {"RunCurrent_M414", QT_TRANSLATE_NOOP("AxisPage", "运行电流"), "%", 0}});
    addTowardsBox(1, tr("电机摆向"), {tr("横着放"), tr("竖着放")});
    addFields({{"defaultSpeed_M408", QT_TRANSLATE_NOOP("AxisPage", "电机默认速度"), "mm/s", 1},
               {"maxSpeed_M409", QT_TRANSLATE_NOOP("AxisPage", "电机最大速度"), "mm/s", 1},
               {"acceleration_M410", QT_TRANSLATE_NOOP("AxisPage", "电机加速度"), "mm/s²", 1},
               {"galvoDefaultSpeed_M411", QT_TRANSLATE_NOOP("AxisPage", "振镜默认速度"), "mm/s", 1, false},
               {"galvoMaxSpeed_M412", QT_TRANSLATE_NOOP("AxisPage", "振镜最大速度"), "mm/s", 1, false},
               {"maxCoordinate_M406", QT_TRANSLATE_NOOP("AxisPage", "最大坐标"), "mm", 1, false},
               {"GrabDelay_M416", QT_TRANSLATE_NOOP("AxisPage", "电机运行延时"), "us", 1}});

    // The test diameter is no parameter: its name carries no code, so it
    // is neither filled from the map nor written to the controller.
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tr("直径")));
    // A workpiece of at most a metre, as the start command carries it.
    m_diameter = new NumberField(NumberRule::aboveLow(tr("直径"), QStringLiteral("mm"), 0, 1000, 3));
    m_diameter->setTrimZeros(true);
    // The start value lies inside the rule's range, above 0 and up to 1000, so a test run has a
    // diameter before anything is typed.
    m_diameter->setValue(66);
    m_diameter->setObjectName(QStringLiteral("diameterLD"));
    m_diameter->setMaximumWidth(160);
    layout->addWidget(m_diameter);
    layout->addWidget(new QLabel(QStringLiteral("mm")));
    layout->addStretch(1);
    addTestBox(row);
    addResetBar();
}

void GrabPlateWidget::orientationChanged(bool upright)
{
    if (SystemSwitches::mode != gripperMode)
        return;
    // Upright the circumference runs along X (1), lying along Y (2).
    const int mode = upright ? 1 : 2;
    qDebug() << "M401:" << int(upright) << "g_direction:" << mode;
    // The circumference comes from SystemSwitches::diameter, not from this page's test field: 66
    // gives about 207.35. Without a facade nothing is resized.
    if (Quarvel *quarvel = RegisteredComponents::facade())
        quarvel->setRotateSceneSize(SystemSwitches::diameter * M_PI, mode);
}

double GrabPlateWidget::runSecondValue() const
{
    return m_diameter->value();
}
