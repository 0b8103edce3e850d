/*
 * Shows and edits the Z axis parameters on top of AxisPage, and adds four switches kept as single
 * bits in shared words, plus a position field fed by the controller's reports. Homing and laser
 * ranging are held opposite: a click on either commits both words and then signals the change. The
 * position comes in over the telnet link: the page sends a "?" line when it opens or on the
 * refresh button, and onReceived picks the height out of the reply.
 */
#include "ZAxisWidget.h"

#include "Device/ComNetwork.h"
#include "DeviceInfo/AxisPageRules.h"
#include "DeviceInfo/DeviceParamFields.h"
#include "ObjectRegistry.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Homing and its reverse are bits 0 and 1 of M220; laser ranging is bit 1 of FUN1.
const QString homingCode = QStringLiteral("M220");
const QString functionCode = QStringLiteral("FUN1");

// The object name is required because the click handlers are connected by it.
QCheckBox *checkBox(const QString &objectName, const QString &text)
{
    auto *box = new QCheckBox(text);
    box->setObjectName(objectName);
    return box;
}

} // namespace

ZAxisWidget::ZAxisWidget(QWidget *parent)
    : AxisPage(tr("Z轴"), QStringLiteral("M208"), 0, parent)
{
    buildForm();
    finishSetup({QStringLiteral("M207"), QStringLiteral("M225")});
    showSwitches();
    // Needs the named widgets from buildForm; run earlier, it would find none of them and the
    // clicks would go nowhere.
    QMetaObject::connectSlotsByName(this);

    // Connected before the status request goes out, so its reply cannot be missed. With no link
    // object registered, the page still opens but receives no positions.
    if (auto *link = qobject_cast<ComNetwork *>(ObjectRegistry::findObject(QStringLiteral("ComNetwork")))) {
        connect(link, &ComNetwork::readTelnet, this, &ZAxisWidget::onReceived);
        if (link->isTelnetConnected())
            DeviceParamFields::sendLine(QByteArrayLiteral("?\n"));
    }
    resize(700, 660);
}

void ZAxisWidget::buildForm()
{
    setObjectName(QStringLiteral("ZAxisWidget"));
    // The parameters on the left, the homing group on the right.
    m_standby = checkBox(QStringLiteral("StandbyEnable_M208"), tr("待机使能"));
    // Direction is bit 0 of M208. The standby box handed in here shares the row and uses bit 1 of
    // the same word.
    addDirectionBox(0, QStringLiteral("direction_M208"), 0, tr("运行方向"), tr("反转"), m_standby);

    addFields({{"leads_M201", QT_TRANSLATE_NOOP("AxisPage", "导程"), "mm", 0},
               {"minCoordinate_M210", QT_TRANSLATE_NOOP("AxisPage", "最小坐标"), "mm", 0, false},
               {"maxCoordinate_M211", QT_TRANSLATE_NOOP("AxisPage", "最大坐标"), "mm", 0, false},
               {"startSpeed_M212", QT_TRANSLATE_NOOP("AxisPage", "启动速度"), "mm/s", 0, false},
               {"acceleration_M213", QT_TRANSLATE_NOOP("AxisPage", "加速度"), "mm/s²", 0},
               {"reductionRatio_M209", QT_TRANSLATE_NOOP("AxisPage", "减速比"), "", 0},
               {"autoSpeed_M204", QT_TRANSLATE_NOOP("AxisPage", "自动调节位置速度"), "mm/s", 0},
               {"manualSpeed_M205", QT_TRANSLATE_NOOP("AxisPage", "手动调节位置速度"), "mm/s", 0}});
    // This row is put together by hand because it has a refresh button beside the edit. The edit's
    // name ends in M206, the code onReceived uses to find it.
    auto *position = new QWidget;
    auto *positionRow = new QHBoxLayout(position);
    positionRow->setContentsMargins(0, 0, 0, 0);
    auto *height = new QLineEdit;
    height->setObjectName(QStringLiteral("coordinate_M206"));
    auto *refresh = new QPushButton(tr("刷新"));
    refresh->setObjectName(QStringLiteral("refreshBtn"));
    refresh->setStyleSheet(QStringLiteral("padding-left:10px;padding-right:10px;"));
    positionRow->addWidget(height, 1);
    positionRow->addWidget(refresh);
    addRow(0, height->objectName(), tr("位置"), position, QStringLiteral("mm"));
    addFields({{"positionOffset_M227", QT_TRANSLATE_NOOP("AxisPage", "位置偏移"), "mm", 0},
               {"pulses_M207", QT_TRANSLATE_NOOP("AxisPage", "每转脉冲数"), "", 0},
               {"RunCurrent_M225", QT_TRANSLATE_NOOP("AxisPage", "运行电流"), "%", 0}});

    // The homing group sits in the grid's right-hand columns.
    m_homing = checkBox(QStringLiteral("return0_M220"), tr("回零使能"));
    // Unlike its neighbours, this name carries no parameter code: the state lives in FUN1, which
    // showSwitches and the click handlers address directly.
    m_ranging = checkBox(QStringLiteral("returnZMeasure"), tr("激光测距"));
    // Homing reverse is set by the installer only: kept, but not offered.
    m_homingReverse = checkBox(QStringLiteral("return1_M220"), tr("回零反转"));
    m_homingReverse->setEnabled(false);
    m_homingReverse->hide();
    auto *switches = new QWidget;
    auto *switchRow = new QHBoxLayout(switches);
    switchRow->setContentsMargins(0, 0, 0, 0);
    switchRow->addWidget(m_homing);
    switchRow->addWidget(m_ranging);
    switchRow->addWidget(m_homingReverse);
    switchRow->addStretch(1);
    addRow(1, QStringLiteral("homingSwitches"), QString(), switches);
    addFields({{"return0Speed_M203", QT_TRANSLATE_NOOP("AxisPage", "回零速度"), "mm/s", 1},
               {"return0StartSpeed_M222", QT_TRANSLATE_NOOP("AxisPage", "回零启动速度"), "mm/s", 1, false},
               {"return0Acceleration_M223", QT_TRANSLATE_NOOP("AxisPage", "回零加速度"), "mm/s²", 1},
               {"return0Timeout_M224", QT_TRANSLATE_NOOP("AxisPage", "回零超时"), "s", 1},
               {"origin_M202", QT_TRANSLATE_NOOP("AxisPage", "次原点（零点偏移）"), "mm", 1}});
    pageLayout()->addStretch(1);
}

// Loads the four boxes from the stored words. If both homing and ranging are set, homing wins:
// with M220 = 1 and FUN1 = 2, ranging is shown as off.
void ZAxisWidget::showSwitches()
{
    const bool homing = DeviceParamFields::bitSet(homingCode, 0);
    DeviceParamFields::showBit(m_homing, homingCode, 0);
    DeviceParamFields::showBit(m_homingReverse, homingCode, 1);
    DeviceParamFields::showBit(m_standby, wordCode(), 1);
    const QSignalBlocker blocker(m_ranging);
    m_ranging->setChecked(DeviceParamFields::bitSet(functionCode, 1) && !homing);
}

void ZAxisWidget::on_StandbyEnable_M208_clicked(bool checked)
{
    DeviceParamFields::commitBit(m_standby, wordCode(), 1, checked);
}

// Commits homing first, then ranging with the opposite state, and stops at the first commit that
// fails. Switching homing on with FUN1 = 3 sets M220 bit 0 and leaves FUN1 = 1; switching it off
// sets FUN1 back to 3, so turning one off turns the other on.
void ZAxisWidget::on_return0_M220_clicked(bool checked)
{
    // Homing and laser ranging exclude each other; the other bits of both
    // words stay as they are.
    if (!DeviceParamFields::commitBit(m_homing, homingCode, 0, checked))
        return;
    if (!DeviceParamFields::commitBit(m_ranging, functionCode, 1, !checked))
        return;
    // The other box follows once both words are committed. The signal comes last, so its receivers
    // find the new state in place.
    const QSignalBlocker blocker(m_ranging);
    m_ranging->setChecked(!checked);
    emit sendAutoFocusSignal();
}

// The mirror image of the homing handler: ranging is committed first, then homing gets the
// opposite bit.
void ZAxisWidget::on_returnZMeasure_clicked(bool checked)
{
    if (!DeviceParamFields::commitBit(m_ranging, functionCode, 1, checked))
        return;
    if (!DeviceParamFields::commitBit(m_homing, homingCode, 0, !checked))
        return;
    const QSignalBlocker blocker(m_homing);
    m_homing->setChecked(!checked);
    emit sendAutoFocusSignal();
}

void ZAxisWidget::on_refreshBtn_clicked()
{
    // Without a link the click does nothing. The answer does not come back here but arrives later
    // through onReceived.
    if (DeviceParamFields::linkUp())
        DeviceParamFields::sendLine(QByteArrayLiteral("?\n"));
}

void ZAxisWidget::onReceived(const QString &text)
{
    // Runs for all text from the link; whatever holds no height is ignored.
    if (const auto height = AxisPageRules::statusHeight(text)) {
        QLineEdit *edit = field(QStringLiteral("M206"));
        // A position the operator is typing stays as typed: a report that
        // replaced it would be sent in its place on Return.
        if (edit->isModified())
            return;
        const QSignalBlocker blocker(edit);
        // The digits as reported, with the decimal point of the program's
        // language.
        edit->setText(DeviceParamFields::localText(*height));
        // What the controller reports it holds: leaving the field does not
        // send it back.
        DeviceParamFields::markSent(edit);
    }
}
