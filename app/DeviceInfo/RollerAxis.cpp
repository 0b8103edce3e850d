/*
 * Builds the form page for the words M301 to M316 on top of AxisPage, which supplies the row, test
 * and reset builders used here. The constructor creates the rows first, because the later setup
 * calls address them by code, then makes sure M301 has an entry in the shared parameter map, and
 * last decides which rows show. After that the page's own logic is a single hook: a change of
 * orientation is turned into a new scene size, provided the roller mode is in use.
 */
#include "RollerAxis.h"

#include "Device/DeviceState.h"
#include "Device/RegisteredComponents.h"
#include "SystemSwitches.h"

#include <cmath>

RollerAxis::RollerAxis(QWidget *parent)
    : AxisPage(tr("滚轴"), QStringLiteral("M301"), 1, parent)
{
    buildForm();
    // Opening the page records the word, empty when the controller sent
    // none, so an exported map lists it.
    if (!CommonApi::GlobaDevParam.contains(QStringLiteral("$M301")))
        CommonApi::GlobaDevParam.insert(QStringLiteral("$M301"), QString());
    finishSetup({QStringLiteral("M302"), QStringLiteral("M314"), QStringLiteral("M316")});
    // M309 gets an extra step tied to its commit. This needs the M309 row that buildForm has
    // already added.
    afterCommit(QStringLiteral("M309"), &AxisPage::SendMotorMaxSpeedValue);
    // Both tests must agree: a device for which isVkA and isVkB are both true does not get the
    // pulses row.
    setRowVisible(QStringLiteral("M302"), DeviceModel::isVkA() && !DeviceModel::isVkB());
    resize(666, 574);
}

void RollerAxis::buildForm()
{
    setObjectName(QStringLiteral("RollerAxis"));
    addDirectionBox(0, QStringLiteral("direction_M301"), 0, tr("运行方向"), tr("反转"));
    // QT_TRANSLATE_NOOP marks the labels for the translation files under the AxisPage context
    // without translating them here. The number after the unit is the column, 0 or 1.
    addFields({{"pulses_M302", QT_TRANSLATE_NOOP("AxisPage", "每转脉冲数"), "", 0},
               {"leads_M303", QT_TRANSLATE_NOOP("AxisPage", "导程"), "mm", 0},
               {"reductionRatio_M304", QT_TRANSLATE_NOOP("AxisPage", "减速比"), "", 0},
               {"startSpeed_M307", QT_TRANSLATE_NOOP("AxisPage", "电机启动速度"), "mm/s", 0},
               {"galvoAcceleration_M313", QT_TRANSLATE_NOOP("AxisPage", "振镜加速度"), "mm/s²", 0, false},
               {"minCoordinate_M305", QT_TRANSLATE_NOOP("AxisPage", "最小坐标"), "mm", 0, false},
               {"RunCurrent_M314", QT_TRANSLATE_NOOP("AxisPage", "运行电流"), "%", 0}});
    addTowardsBox(1, tr("电机摆向"), {tr("横着放"), tr("竖着放")});
    addFields({{"defaultSpeed_M308", QT_TRANSLATE_NOOP("AxisPage", "电机默认速度"), "mm/s", 1},
               {"maxSpeed_M309", QT_TRANSLATE_NOOP("AxisPage", "电机最大速度"), "mm/s", 1},
               {"acceleration_M310", QT_TRANSLATE_NOOP("AxisPage", "电机加速度"), "mm/s²", 1},
               {"galvoDefaultSpeed_M311", QT_TRANSLATE_NOOP("AxisPage", "振镜默认速度"), "mm/s", 1, false},
               {"galvoMaxSpeed_M312", QT_TRANSLATE_NOOP("AxisPage", "振镜最大速度"), "mm/s", 1, false},
               {"maxCoordinate_M306", QT_TRANSLATE_NOOP("AxisPage", "最大坐标"), "mm", 1, false},
               {"RollerDelay_M316", QT_TRANSLATE_NOOP("AxisPage", "电机运行延时"), "us", 1}});
    addTestBox();
    addResetBar();
}

void RollerAxis::orientationChanged(bool upright)
{
    if (SystemSwitches::mode != QStringLiteral("滚轴标刻"))
        return;
    // The work area's width is the roller's circumference: a diameter of 50 gives 50 × π, about
    // 157.08. The second argument is 1 when upright and 2 otherwise. Without a facade the change
    // is dropped.
    if (Quarvel *quarvel = RegisteredComponents::facade())
        quarvel->setRotateSceneSize(SystemSwitches::Roller_diameter * M_PI, upright ? 1 : 2);
}
