/*
 * Drives vision-guided marking, placing copies of the canvas objects on the parts the camera
 * finds. Learning stores each object's place relative to the template; match results then produce
 * posed copies, which are checked, generated and sent, and "$SM" starts the laser once the data
 * has gone out. In batch mode the device's "Finish" moves the conveyor, and its "IRQ:1" starts the
 * next positioning, closing the loop. dynamic_Symbol is set while such a run is on, and a hidden
 * tip dialog counts as the operator's stop. endRun() is the common way out. Objects must be
 * learned or read from a template file before results can be used.
 */
#include "MatchManage.h"

#include "AppMessageBox.h"
#include "CommonPropertyBar/JobChecks.h"
#include "Device/ComNetwork.h"
#include "Device/DeviceState.h"
#include "Device/RegisteredComponents.h"
#include "GeneralWidget/MarkTipDialog.h"
#include "GeneralWidget/Prompt.h"
#include "ObjectParamsSection.h"
#include "ObjectRegistry.h"
#include "SystemSwitches.h"
#include "facade/Quarvel.h"

#include <QDebug>
#include <QGraphicsItem>
#include <QLocale>

#include <cmath>
#include <limits>
#include <utility>

namespace {
// File packet type of mark data, as the link reports it sent.
const int markDataSent = 2;
// The conveyor motor's axis number and mode in "$RS=".
const int conveyorAxis = 3;
const int conveyorMode = 0;
} // namespace

// Looks up its partners by name, once, so they have to be registered before this object is
// created. A lookup may give null, which is why their uses are guarded.
MatchManage::MatchManage(QWidget *parent)
    : QWidget(parent)
{
    // The widget shows nothing itself; it serves as parent for the prompts.
    hide();
    m_quarvel = qobject_cast<Quarvel *>(ObjectRegistry::findObject(QStringLiteral("Quarvel")));
    m_camera = qobject_cast<MainWindow *>(ObjectRegistry::findObject(QStringLiteral("MainWindow")));
    m_link = qobject_cast<ComNetwork *>(ObjectRegistry::findObject(QStringLiteral("ComNetwork")));
    m_tip = qobject_cast<MarkTipDialog *>(ObjectRegistry::findObject(QStringLiteral("MarkTipDialog")));

    // The tip's wording hangs on this object's own signals, so a method that emits one of them
    // changes the text as well.
    connect(this, &MatchManage::pipeLineMoved, this, [this] { setTipText(tr("流水线移动中...")); });
    connect(this, &MatchManage::positioningStarted, this, [this] { setTipText(tr("视觉定位中...")); });
    connect(this, &MatchManage::markingStarted, this, [this] { setTipText(tr("激光标刻中...")); });

    if (m_camera) {
        connect(m_camera, &MainWindow::SendMatchResult, this, &MatchManage::onProcessBatchMarking);
        connect(m_camera, &MainWindow::SendModelPos, this, &MatchManage::onReceiveModelPos);
        connect(m_camera, &MainWindow::SendSaveModelSignal, this, &MatchManage::onReceiveSaveModelFile);
        connect(m_camera, &MainWindow::SendReadModelSignal, this, &MatchManage::onReceiveReadModelFile);
        connect(m_camera, &MainWindow::SendOpenMotorSignal, this, &MatchManage::onStartMotorMovement);
        // Signal to signal: the camera's own start of a positioning updates the tip through
        // positioningStarted.
        connect(m_camera, &MainWindow::SendVisionStartSignal, this, &MatchManage::positioningStarted);
        connect(m_camera, &MainWindow::SendFlipLight, this, &MatchManage::onFlipLight);
        connect(m_camera, &MainWindow::SendEnableLight, this, &MatchManage::onEnableLight);
        connect(m_camera, &MainWindow::SendOpenLight, this, &MatchManage::onOpenLight);
        connect(m_camera, &MainWindow::SendFocusSignal, this, &MatchManage::onFocus);
    }
    if (m_tip)
        connect(m_tip, &MarkTipDialog::confirmBtnClicked, this, &MatchManage::onReceiveStopDynamicMark);
    if (m_link) {
        connect(m_link, &ComNetwork::sendFinish, this, &MatchManage::onSendFinished);
        connect(m_link, &ComNetwork::readTelnet, this, &MatchManage::onDeviceReply);
    }
    if (m_quarvel) {
        // Once generation has succeeded, a later failure belongs to someone else's request and
        // must not end this run.
        connect(m_quarvel, &Quarvel::genMDataFinish, this, [this] { m_dataAsked = false; });
        connect(m_quarvel, &Quarvel::genMDataFailed, this, &MatchManage::onGenerationFailed);
    }
}

MatchManage::~MatchManage()
{
    dropCopies();
}

// --- Small helpers ----------------------------------------------------------------

bool MatchManage::planeMode()
{
    return SystemSwitches::mode == QString::fromUtf8(SystemSwitches::planarMarkingMode);
}

bool MatchManage::batchMode()
{
    return SystemSwitches::isBatchMarking();
}

// A missing link object counts as disconnected.
bool MatchManage::linkUp() const
{
    return m_link && m_link->isTelnetConnected();
}

// Callers supply the closing newline themselves. A null log text sends without logging, and
// without a link object nothing is sent.
void MatchManage::sendCommand(const QString &command, const char *log)
{
    if (log)
        qInfo().noquote() << log << command;
    if (m_link)
        m_link->sendTelnet(command.toLatin1());
}

void MatchManage::setTipText(const QString &text)
{
    if (m_tip)
        m_tip->setTipText(text);
}

// A missing dialog counts as hidden, so a run without one ends at the next check instead of going
// on with no way to stop it.
bool MatchManage::tipHidden() const
{
    return !m_tip || m_tip->isHidden();
}

void MatchManage::showLinkLost()
{
    setTipText(m_link && m_link->getConnectType() == 1 ? tr("USB连接已经断开") : tr("网络已断开"));
}

// Changes one entry of the shared table and then hands the whole table to the registered
// components.
void MatchManage::storeDevValue(const QString &key, const QVariant &value)
{
    CommonApi::GlobaDevParam.insert(key, value);
    RegisteredComponents::pushDevParams(CommonApi::GlobaDevParam);
}

// The copies in m_copyList belong to this object. The list is emptied right after the deletion so
// that a second call, as from endRun() followed by the destructor, doesn't delete them twice.
void MatchManage::dropCopies()
{
    // Generation took its own copy of each item at the request.
    qDeleteAll(m_copyList);
    m_copyList.clear();
}

// Ends a batch run. The flag falls first, so a "Finish" or "IRQ:1" still on its way no longer
// moves the conveyor or starts a positioning.
void MatchManage::endRun()
{
    dynamic_Symbol = false;
    if (m_camera)
        m_camera->stopMotor();
    dropCopies();
    onResetBluePos();
}

// --- Learning and the template file -----------------------------------------------

void MatchManage::learn(const MatchResult &model, bool withLog)
{
    // Cleared before the canvas is looked up: without one the list stays empty, and genWorkData()
    // then refuses to generate. The records follow the canvas order, which onProcessBatchMarking()
    // relies on to pair them with objects.
    ItemParams.clear();
    if (!m_quarvel)
        return;
    for (const auto &entry : m_quarvel->allGraphicsItems()) {
        const s_itemPropety &record = entry.first();
        const QPointF b = record.pos;
        const ItemParam param = ItemParam::learn(model.center_x, model.center_y, b.x(), b.y(), record.angle);
        ItemParams.append(param);
        if (withLog) {
            // Alpha is held in radians and logged in both units; 1.5708 appears as about 90
            // degrees.
            qInfo() << "对象坐标B0:" << b << "模版坐标A0:" << QPointF(model.center_x, model.center_y)
                    << "对象的角度：" << record.angle << "距离L:" << param.L << "角度(弧度):" << param.Alpha
                    << "角度(度):" << param.Alpha * 180 / M_PI;
        }
    }
}

void MatchManage::onReceiveModelPos(MatchResult Model)
{
    m_modelPos = Model;
    learn(Model, true);
}

// Learns again from the given pose before writing, so the file gets the canvas as it is now. If
// writing fails, the new records still stay in force in memory.
void MatchManage::onReceiveSaveModelFile(QString FilePath, MatchResult pos)
{
    learn(pos, false);
    if (!ObjectParamsSection::append(FilePath, ItemParams)) {
        Prompt::message(this, QMessageBox::Critical, tr("错误"), tr("无法打开文件进行追加写入!"), QMessageBox::Ok);
        return;
    }
    qInfo() << "模版文件写入成功";
}

void MatchManage::onReceiveReadModelFile(QString FilePath)
{
    // A file that can't be read ends the slot without a message.
    if (!ObjectParamsSection::read(FilePath, ItemParams))
        return;
    for (int i = 0; i < ItemParams.size(); ++i) {
        const ItemParam &p = ItemParams.at(i);
        qInfo() << "Object_" << i << "CenterX=" << p.CenterX << "CenterY=" << p.CenterY << "L=" << p.L
                << "Alpha=" << p.Alpha << "Angle=" << p.Angle;
    }
    qInfo() << "读取模版文件成功";
}

// --- Placement and generation ---------------------------------------------------------

void MatchManage::onProcessBatchMarking(std::vector<MatchResult> process_result)
{
    // Copies of the previous round go first, or they would be generated again together with the
    // new ones.
    dropCopies();
    qInfo() << "定位到的个数：" << process_result.size();
    if (!m_quarvel)
        return;
    if (ItemParams.isEmpty())
        qWarning() << "ItemParams 为空，无法获取参数";
    const auto items = m_quarvel->allGraphicsItems();
    if (items.size() > ItemParams.size() && !ItemParams.isEmpty())
        qWarning() << "画布对象多于模版偏移记录，多出的对象不标刻：" << items.size() << ItemParams.size();
    // Counts placement attempts for the log, including those refused below.
    int number = 0;
    // Copy i takes record i: both follow the canvas order at learning.
    for (int i = 0; i < items.size() && i < ItemParams.size(); ++i) {
        QGraphicsItem *item = items.at(i).firstKey();
        // Each object is copied once per part found: 2 objects with records and 3 parts give up to
        // 6 copies, ordered by object and then by part.
        for (const MatchResult &result : process_result) {
            // This member is how the part's pose reaches onMoveAndRotatedItem(), so it must be set
            // before that call.
            m_matchPose = result;
            m_quarvel->setSelected(item, true);
            QGraphicsItem *copy = m_quarvel->itemCopy(item);
            if (!copy) {
                qWarning() << "对象为空";
                continue;
            }
            m_quarvel->setBaseParam(copy, m_quarvel->getBaseParam(item));
            // A posed copy passes to m_copyList, which frees it later. A refused one is in no list
            // and has to be deleted here.
            if (onMoveAndRotatedItem(copy, ItemParams.at(i), ++number))
                m_copyList.append(copy);
            else
                delete copy;
        }
    }
    qInfo() << "复制对象，并处理对象位置和角度完成";
    // Called even when no copy was made, because the empty list is handled there and a batch run
    // is ended properly.
    genWorkData();
}

bool MatchManage::onMoveAndRotatedItem(QGraphicsItem *copy, const ItemParam &param, int number)
{
    // Combines the learned record with the pose of the part found. No value comes back when the
    // record can't be used, and the caller then drops the copy.
    const std::optional<ItemPose> pose =
        ItemPosing::poseOnPart(param, m_matchPose.center_x, m_matchPose.center_y, m_matchPose.angle);
    if (!pose) {
        // Left at its canvas place it would be marked beside the part.
        qWarning() << "无效间距 L=" << param.L;
        return false;
    }
    m_quarvel->setItemXY(copy, pose->x, pose->y, true, true, pose->angle);
    qInfo().noquote() << QStringLiteral("第 %1 个，位置X：%2 ，位置Y：%3 ， 角度Angle：%4")
                             .arg(number)
                             .arg(pose->x)
                             .arg(pose->y)
                             .arg(pose->angle);
    qInfo() << "计算后的坐标和角度：";
    return true;
}

// Takes the copies through three gates before asking for data: there must be copies, JobChecks
// must accept them, and in batch mode the tip must still be showing. A refusal in batch mode goes
// through endRun(), so neither the camera's motor nor the pointer is left as the run had them.
void MatchManage::genWorkData()
{
    s_genDataParam param;
    param.mode = batchMode() ? 4 : 0;
    param.diam = SystemSwitches::diameter;
    param.cycle = 1;

    if (m_copyList.isEmpty()) {
        // The facade would generate the whole canvas at its canvas place.
        qWarning() << "没有可标刻的副本：缺少模版偏移参数";
        // A batch run reports in the tip dialog; plane mode uses a message box instead.
        if (batchMode()) {
            endRun();
            setTipText(tr("缺少模版偏移参数，请重新设置模版"));
        } else {
            Prompt::message(this, QMessageBox::Information, tr("提示"), tr("缺少模版偏移参数，请重新设置模版"),
                            QMessageBox::Ok);
        }
        return;
    }
    // The copies are a job like Start's, checked as it checks one: codes,
    // fonts, something to mark, the lens, the field.
    if (JobChecks(m_quarvel, this).refused(m_copyList, true, false)) {
        if (batchMode())
            endRun();
        return;
    }

    if (planeMode()) {
        // Set before generation, because onSendFinished() sends the start command in plane mode
        // only while this is set.
        m_bulkFillPending = true;
    } else if (batchMode()) {
        dynamic_Symbol = true;
        // The operator may have closed the tip while the camera was still matching.
        if (tipHidden()) {
            qInfo() << "Dialog 被隐藏，不能重新生成激光数据,同时将指引光移动回中心";
            endRun();
            return;
        }
    }
    qInfo() << "开始生成批量打标加工数据";
    // Marks the coming result as an answer to this request. It is set before the call so that even
    // an immediate failure is recognised.
    m_dataAsked = true;
    m_quarvel->genMarkData(param, m_copyList, false);
}

void MatchManage::onGenerationFailed(const QString &reason)
{
    // Reads and clears the mark in one step. Failures of generations requested elsewhere find it
    // false and are ignored.
    if (!std::exchange(m_dataAsked, false))
        return;
    qWarning().noquote() << "批量打标数据生成失败：" << reason;
    m_bulkFillPending = false;
    // Only a batch run has something to wind down; in plane mode the failure is logged and the
    // pending start is withdrawn above.
    if (batchMode() && dynamic_Symbol) {
        endRun();
        setTipText(tr("打标数据生成失败：%1").arg(reason));
    }
}

// --- Link notices -----------------------------------------------------------------------

void MatchManage::onSendFinished(int type)
{
    if (planeMode()) {
        if (type != markDataSent || !m_bulkFillPending)
            return;
        qInfo() << "平面批量填充,发送打标指令";
        // Whatever autoSend says: the marking road starts only the runs it
        // generated itself, so nobody else would start these copies.
        sendCommand(QStringLiteral("$SM\n"));
        return;
    }
    // Data that finishes sending after endRun() finds the flag cleared and does not start the
    // laser.
    if (batchMode() && dynamic_Symbol) {
        // The pointer goes back to the centre before marking starts.
        onResetBluePos();
        emit markingStarted();
        qInfo() << "数据发送完毕，发送标刻指令SM";
        sendCommand(QStringLiteral("$SM\n"));
    }
}

// Advances the batch cycle on the device's replies. "Finish" and "IRQ:1" are tested separately, so
// one text holding both is handled for both.
void MatchManage::onDeviceReply(const QString &text)
{
    if (text.contains(QLatin1String("Finish"))) {
        m_bulkFillPending = false;
        // A finished job that is not part of a batch run leaves the conveyor standing.
        if (dynamic_Symbol) {
            if (tipHidden()) {
                qInfo() << "Dialog 被隐藏，不能重新开启电机，退出";
                endRun();
                return;
            }
            onStartMotorMovement();
        }
    }
    // "IRQ:1" reports that the conveyor motor has stopped.
    if (!batchMode() || !text.contains(QLatin1String("IRQ:1")))
        return;
    // A stop left over from an earlier movement must not start a positioning when no run is on.
    if (!dynamic_Symbol) {
        qInfo() << "[IRQ:1] dynamic_Symbol 为 false，忽略旧电机停止信号";
        return;
    }
    if (tipHidden()) {
        qInfo() << "dynamic_Symbol:" << dynamic_Symbol << "Dialog 被隐藏";
        endRun();
        return;
    }
    if (!linkUp())
        return;
    sendCommand(QStringLiteral("$VO=1\n"), "把蓝光移到左上角send cmd : ");
    // Tells the camera that the conveyor stands still, before the tip announces the positioning.
    if (m_camera)
        m_camera->UpdatePipeline(MotorIdle);
    emit positioningStarted();
}

// --- The batch run -------------------------------------------------------------------------

void MatchManage::onReceiveStartMark()
{
    // Checked before the camera's run starts: without the controller nothing
    // may be left running, and a later "Finish" must not move the conveyor.
    if (!m_link || !m_link->linkState().jobsAllowed()) {
        dynamic_Symbol = false;
        // In the connection line's words once a connection was tried.
        const bool tried = m_link && m_link->linkState().phase() != LinkState::Phase::Idle;
        Prompt::message(this, QMessageBox::Information, tr("提示"),
                        tried ? m_link->linkState().refusalText() : tr("激光器未连接，请检查后重试!"), QMessageBox::Ok);
        return;
    }
    // A missing camera and a camera run that fails to start are treated alike. The flag is
    // cleared, so later device replies can't carry the cycle on.
    if (!m_camera || !m_camera->startMarkingProcess()) {
        dynamic_Symbol = false;
        if (linkUp()) {
            qInfo() << "打开相机失败或没有训练模板";
            sendCommand(QStringLiteral("$VO=0\n"), "把蓝光移回中心send cmd: ");
        }
        qInfo() << "没有训练模版或打开相机失败，关闭提示窗口";
        if (m_tip) {
            m_tip->CloseDialog();
            // Nothing runs: the tip must not stay up whatever the status.
            m_tip->close();
        }
        return;
    }
    // Set only after the camera has started; from here on "Finish" and "IRQ:1" drive the cycle.
    dynamic_Symbol = true;
    qInfo() << "开始批量打标，把蓝光移到左上角";
    sendCommand(QStringLiteral("$VO=1\n"), "把蓝光移到左上角send cmd : ");
    if (!linkUp()) {
        qInfo() << "批量打标模式-开始加工（入口）：设备连接已经断开";
        showLinkLost();
    }
    emit positioningStarted();
    emit sendRestartTiming();
    // The first round begins with the conveyor at rest, so positioning starts without a movement
    // before it.
    m_camera->UpdatePipeline(MotorIdle);
    if (m_tip) {
        m_tip->setMarkBtnVisible(false);
        m_tip->setEstimatedTimeVisible(true);
        m_tip->setTimingVisible(true);
        m_tip->setPauseBtnVisible(true);
        m_tip->show();
        m_tip->raise();
        m_tip->activateWindow();
        qInfo() << "批量打标模式-开始加工：弹出提示窗口";
    }
}

// Moves the conveyor on by one step. It runs on the camera's request and after each "Finish" of a
// batch run.
void MatchManage::onStartMotorMovement()
{
    qInfo() << "更新提示界面内容：流水线移动...";
    emit pipeLineMoved();
    if (linkUp()) {
        qInfo() << "更新视觉子线程电机状态机：RUNING";
        // The camera is told of the movement before the command goes out, so its state is already
        // right when the stop notice arrives.
        if (m_camera)
            m_camera->UpdatePipeline(MotorMoving);
        // The shortest form writes just the digits needed to read the same number back: a step of
        // 50.0 gives "$RS=3,0,50" and 12.5 gives "$RS=3,0,12.5".
        const QString command = QStringLiteral("$RS=%1,%2,%3\n")
                                    .arg(conveyorAxis)
                                    .arg(conveyorMode)
                                    .arg(QString::number(m_stepDistance, 'g', QLocale::FloatingPointShortest));
        sendCommand(command, " 发送启动电机指令send cmd :");
    } else {
        qInfo() << "设备连接已经断开：启动电机失败";
        showLinkLost();
    }
    emit sendRestartTiming();
}

void MatchManage::onReceiveStopDynamicMark()
{
    // Outside batch mode the tip's confirm button has no run to stop here.
    if (!batchMode())
        return;
    qInfo() << "批量打标模式，停止加工";
    endRun();
}

void MatchManage::onResetBluePos()
{
    // With the link down nothing is sent, so endRun() can also be used after the connection is
    // lost.
    if (linkUp())
        sendCommand(QStringLiteral("$VO=0\n"), "将蓝光移动回原点,send cmd：");
}

// --- Fill light and focus ------------------------------------------------------------------

void MatchManage::onFlipLight(int value)
{
    sendCommand(QStringLiteral("$LT01=%1\n").arg(value), "设置补光灯亮度send cmd : ");
    // Kept as text, the form in which onEnableLight() reads its own word back.
    storeDevValue(QStringLiteral("$LT01"), QString::number(value));
}

void MatchManage::onEnableLight(bool enable)
{
    // Only bit 0 switches the light, so the other bits of the held word are preserved: 6 becomes 7
    // when enabled and 7 becomes 6 when disabled. A missing or non-numeric value reads as 0.
    int word = CommonApi::GlobaDevParam.value(QStringLiteral("$LT00")).toString().trimmed().toInt();
    word = enable ? (word | 1) : (word & ~1);
    sendCommand(QStringLiteral("$LT00=%1\n").arg(word), "使能补光灯send cmd : ");
    storeDevValue(QStringLiteral("$LT00"), QString::number(word));
}

void MatchManage::onOpenLight(bool open)
{
    sendCommand(QStringLiteral("$VL=%1\n").arg(open ? 1 : 0), "打开补光灯send cmd : ");
    storeDevValue(QStringLiteral("$VL"), QString::number(open ? 1 : 0));
}

void MatchManage::onFocus()
{
    // The camera windows' focus buttons have no other answer than this one.
    if (!linkUp()) {
        Prompt::message(this, QMessageBox::Information, tr("提示"), tr("激光器未连接，请检查后重试!"),
                        QMessageBox::Ok);
        return;
    }
    sendCommand(QStringLiteral("$FA\n"));
    Prompt::message(this, QMessageBox::Information, tr("提示"), tr("已发送自动对焦指令，设备正在对焦"),
                    QMessageBox::Ok);
}

// --- Device values ---------------------------------------------------------------------------

void MatchManage::onReceiveStepDistance(double stepDistance)
{
    // Kept for the next "$RS" command and passed to the camera too, so that both work with the
    // same step. A movement already commanded is not changed.
    m_stepDistance = stepDistance;
    qInfo() << "更新使用的步进距离：" << stepDistance;
    if (m_camera)
        m_camera->SetMotorStep(stepDistance);
}

void MatchManage::onReceiveDirection(bool symbol)
{
    if (m_camera)
        m_camera->SetpipelineMoveSymbol(symbol);
}

void MatchManage::onReceiveSource(QList<int> SourceList)
{
    // The second lens counts as chosen only when "fm" was reported and is not "0": "1" selects
    // "$FM11", while "0" or no entry selects "$FM01".
    const bool secondLens = DeviceStatusMap.value(QStringLiteral("fm")).toString().trimmed() != QLatin1String("0")
        && DeviceStatusMap.contains(QStringLiteral("fm"));
    const QString key = secondLens ? QStringLiteral("$FM11") : QStringLiteral("$FM01");
    const double size = CommonApi::GlobaDevParam.value(key).toString().trimmed().toDouble();
    if (m_camera) {
        // A size the int cannot hold is no lens size.
        if (std::isfinite(size) && std::abs(size) < double(std::numeric_limits<int>::max()))
            m_camera->SetFieldMirrorSize(int(size));
        // The sources are set up even when the lens size was refused; the camera then simply gets
        // no new size.
        m_camera->InitSource(SourceList);
    }
}
