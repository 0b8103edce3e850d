// The engraving page's runs: extraction, slice item, generation, transfer,
// the board's start, the frame preview, stop and the Z moves.

#include "stl3D/stl3DModelWidget.h"

#include "CommonPropertyBar/JobChecks.h"
#include "Device/ComNetwork.h"
#include "Device/DeviceState.h"
#include "Device/FileTransfer.h"
#include "GeneralWidget/LaserProgressDialog.h"
#include "GeneralWidget/MarkTipDialog.h"
#include "MarkingFlags.h"
#include "ObjectRegistry.h"
#include "SystemSwitches.h"
#include "facade/Quarvel.h"
#include "GeneralWidget/Prompt.h"
#include "stl3D/EngraveExtraction.h"
#include "stl3D/EngraveRunChecks.h"
#include "stl3D/LinkReconnectWait.h"
#include "stl3D/MarkTipSteps.h"
#include "stl3D/Quick3DOperationBar.h"
#include "stl3D/SliceMotion.h"
#include "stl3D/StaticBoardRequest.h"
#include "stl3D/Stl3DModelForm.h"
#include "stl3D/TruncateToInt.h"
#include "stl3D/ViewPlane.h"
#include "stl3D/ZAxisCommand.h"
#include "NumberField.h"
#include "stl3D/ZMotorParams.h"
#include "window/Domain.h"

#include <QComboBox>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QGraphicsItem>
#include <QLabel>
#include <QLineEdit>
#include <QPainterPath>
#include <QSpinBox>
#include <QVector3D>

#include <utility>

namespace {

// Scene units per millimetre.
constexpr double SceneUnitsPerMm = 50.0;
// Ends whatever the board runs, on every family.
constexpr char StopByte = 0x18;

MarkTipDialog *markTip()
{
    return ObjectRegistry::find<MarkTipDialog>(QStringLiteral("MarkTipDialog"));
}

int pointCount(const QList<QList<QPointF>> &layer)
{
    int count = 0;
    for (const QList<QPointF> &group : layer)
        count += int(group.size());
    return count;
}

} // namespace

void stl3DModelWidget::initRuns()
{
    // The extraction's result crosses from its worker thread.
    qRegisterMetaType<QList<QList<QList<QPointF>>>>("QList<QList<QList<QPointF>>>");
    qRegisterMetaType<QList<float>>("QList<float>");

    m_reconnectWait = new LinkReconnectWait(this);
    connect(m_reconnectWait, &LinkReconnectWait::linkUp, this, &stl3DModelWidget::onLinkBackUp);
    connect(m_reconnectWait, &LinkReconnectWait::gaveUp, this, &stl3DModelWidget::onReconnectGaveUp);

    connect(m_domain, &Domain::sendAllContours, this, &stl3DModelWidget::onAllContours);
    connect(m_domain, &Domain::sendAlgoProgress, this, &stl3DModelWidget::showProgress);
    connect(m_progressDialog, &LaserProgressDialog::cancelRequested, this, &stl3DModelWidget::onRunCancelled);

    if (m_laserLib) {
        connect(m_laserLib, &Quarvel::genMDataProgress, this, [this](int percent) {
            if (MarkingFlags::engraving3DActive)
                showProgress(percent);
        });
        connect(m_laserLib, &Quarvel::genMDataFinish, this, &stl3DModelWidget::onMarkDataReady);
        connect(m_laserLib, &Quarvel::genMDataFailed, this, &stl3DModelWidget::onGenerationFailed);
        connect(m_laserLib, &Quarvel::genPDataFailed, this, &stl3DModelWidget::onGenerationFailed);
        // Preview data go out through the connection panel; the page only
        // lets go of the items they were made from.
        connect(m_laserLib, &Quarvel::genPDataFinish, this, &stl3DModelWidget::generationEnded);
    }
    if (m_comNetwork) {
        connect(m_comNetwork, &ComNetwork::updateProgress, this, [this](int percent) {
            if (MarkingFlags::engraving3DActive)
                showProgress(percent);
        });
        connect(m_comNetwork, &ComNetwork::sendFinish, this, &stl3DModelWidget::onTransferFinished);
        connect(m_comNetwork, &ComNetwork::readTelnet, this, &stl3DModelWidget::onControllerReply);
        connect(m_comNetwork, &ComNetwork::transferAborted, this, &stl3DModelWidget::onTransferAborted);
        connect(m_comNetwork, &ComNetwork::tcpError, this, &stl3DModelWidget::onLinkLost);
        connect(m_comNetwork, &ComNetwork::SPortError, this, &stl3DModelWidget::onLinkLost);
    }
    if (MarkTipDialog *tip = markTip()) {
        connect(tip, &MarkTipDialog::confirmBtnClicked, this, [this] {
            const bool ours = MarkingFlags::engraving3DActive;
            MarkingFlags::engraving3DActive = false;
            if (ours)
                releaseRunMemory();
        });
        connect(tip, &MarkTipDialog::markSignal, this, &stl3DModelWidget::onTipMark);
    }
}

void stl3DModelWidget::showProgress(int percent)
{
    m_progressDialog->setPercentText(QString::number(percent) + QLatin1Char('%'));
}

s_genDataParam stl3DModelWidget::genParam() const
{
    s_genDataParam param;
    param.mode = 0;
    param.cycle = 1;
    param.diam = SystemSwitches::diameter;
    return param;
}

// --- Requests ---------------------------------------------------------------------------

EngraveRunState stl3DModelWidget::runState() const
{
    EngraveRunState state;
    state.linkUp = m_comNetwork && m_comNetwork->linkState().jobsAllowed();
    if (m_comNetwork && m_comNetwork->linkState().phase() != LinkState::Phase::Idle)
        state.linkRefusal = m_comNetwork->linkState().refusalText();
    state.deviceParams = CommonApi::GlobaDevParam;
    state.modelLoaded = m_modelLoaded;
    return state;
}

// A refused run says why in a box and starts nothing.
bool stl3DModelWidget::refused(const QString &refusal)
{
    if (refusal.isEmpty())
        return false;
    qDebug() << "3D内雕拒绝运行：" << refusal;
    Prompt::message(this, QMessageBox::Warning, tr("提示"), refusal, QMessageBox::Ok);
    return true;
}

bool stl3DModelWidget::valuesInForce()
{
    // The sides are shown from the scale, which is the value a run reads.
    NumberField *const read[] = {ui->doubleSpinBox_ScaleModel, ui->doubleSpinBox_skewX, ui->doubleSpinBox_skewY,
                                 ui->doubleSpinBox_skewZ, ui->doubleSpinBox_refractiveIndex, ui->lineEdit_frequency,
                                 ui->lineEdit_power, ui->lineEdit_dotDelay};
    for (NumberField *field : read) {
        if (!field->checkHeld())
            return false;
    }
    return true;
}

void stl3DModelWidget::on_markBtn_clicked()
{
    // Everything that can stop the run is settled before the extraction,
    // which takes seconds on a large model: what is typed first, so that
    // the run is made from what the page shows.
    if (!NumberField::commitPending(this))
        return;
    if (refused(EngraveRunChecks::forMark(runState()).text) || !valuesInForce())
        return;
    // Checked as Start checks a job, before the extraction too: the model's
    // box in the view plane at the page's scale, centred where the mark
    // puts it.
    const double scale = ui->doubleSpinBox_ScaleModel->value();
    const QSizeF size = ViewPlane::size(m_operationBar->getCurrentDirection(), m_domain->getModelSize(1.0f)) * scale;
    const QPointF centre(ui->doubleSpinBox_skewX->value(), ui->doubleSpinBox_skewY->value());
    const QRectF footprint(centre - QPointF(size.width() / 2, size.height() / 2), size);
    const int source = ui->comboBox_LayserSource->currentData().toInt();
    const JobChecks checks(m_laserLib, this);
    // The frequency the chosen source takes, which may be less than the
    // field's own range.
    if (const std::optional<JobChecks::Limits> limits = checks.frequencyLimits(source, 0)) {
        const double frequency = ui->lineEdit_frequency->value();
        if (frequency < limits->minimum || frequency > limits->maximum) {
            refused(JobChecks::outOfRange(ui->lineEdit_frequency->rule().caption, *limits));
            return;
        }
    }
    if (checks.refusedForModel(footprint, source, true, false))
        return;
    // A run ended by the marking panel's stop or the start key left its
    // buffers; they go before the extraction takes its own.
    releaseRunMemory();
    MarkingFlags::engraving3DActive = true;
    m_runKind = 1;
    m_markCmdSent = false;
    m_reconnectWait->stop();
    ui->label->setText(m_fileLabelText);

    const engraveParams params = EngraveExtraction::request(ui->doubleSpinBox_ScaleModel->value());
    qDebug() << "层间距:" << params.layerSpacing;
    qDebug() << "等比缩放比例:" << params.uniformScaleFactor;
    qDebug() << "抖动系数:" << params.ditherCoefficient;
    qDebug() << "层合并系数:" << params.mergeCoefficient;
    qDebug() << "无纹理模型稠密度（新增）:" << params.untexturedDensity;
    qDebug() << "无纹理模型加厚层数（新增）:" << params.untexturedThickenLayers;
    qDebug() << "有纹理模型稠密度（新增）:" << params.texturedDensity;
    qDebug() << "有纹理模型稀疏度（新增）:" << params.texturedSparsity;
    qDebug() << "params.densityThreshold:" << params.densityThreshold;
    m_domain->engrave(params);

    m_progressDialog->showWithTitle(tr("正在提取轮廓"), true);
}

void stl3DModelWidget::on_previewBtn_clicked()
{
    if (!NumberField::commitPending(this))
        return;
    if (refused(EngraveRunChecks::forPreview(runState()).text) || !valuesInForce() || !m_laserLib)
        return;
    releaseRunMemory();
    MarkingFlags::engraving3DActive = true;
    m_runKind = 0;
    m_markCmdSent = false;
    m_reconnectWait->stop();
    ui->label->setText(m_fileLabelText);

    // The footprint of the model as the view looks at it, where the
    // translation and the tool bar's moves put it.
    const QVector3D size = m_domain->getModelSize(1.0f);
    const QList<int> offset = m_operationBar->getModelOffset();
    const QVector3D position(float(ui->doubleSpinBox_skewX->value() + offset.value(0)),
                             float(ui->doubleSpinBox_skewY->value() + offset.value(1)),
                             float(ui->doubleSpinBox_skewZ->value() + offset.value(2)));
    const double scale = ui->doubleSpinBox_ScaleModel->value();
    const int axis = m_operationBar->getCurrentDirection();
    const QSizeF extent = ViewPlane::size(axis, size) * (scale * SceneUnitsPerMm);
    const QPointF origin = ViewPlane::origin(axis, position);

    QPainterPath path;
    path.addRect(QRectF(QPointF(0, 0), extent));
    QGraphicsItem *item = m_laserLib->addScenePathItem(path, false);
    if (!item) {
        failRun(tr("数据发送失败"));
        return;
    }
    takeRunItem(item);
    qDebug() << "设置后的对象长：" << extent.width() << " 宽：" << extent.height()
             << "高：" << m_laserLib->get3DModelParam(item).zheight;

    MARK_PARAM param = m_laserLib->getBaseParam(item);
    param.FREQ = ui->lineEdit_frequency->value();
    param.POWER_MIN = ui->lineEdit_power->value();
    param.DDELAY = ui->lineEdit_dotDelay->value();
    item->moveBy(SceneUnitsPerMm * origin.x(), SceneUnitsPerMm * origin.y());
    m_laserLib->setBaseParam(item, param);
    if (JobChecks(m_laserLib, this).refused({item}, false, true)) {
        MarkingFlags::engraving3DActive = false;
        return;
    }

    if (DeviceModel::isVkA()) {
        StaticBoardRequest::announcePreview(m_comNetwork);
        m_laserLib->genPreviewData(genParam(), {item}, false);
        generationRequested();
    } else if (DeviceModel::isVkB()) {
        m_laserLib->genPreviewProject(genParam(), {item}, false);
        generationRequested();
    } else {
        failRun(tr("数据发送失败"));
    }
}

// --- Slice item ---------------------------------------------------------------------------

void stl3DModelWidget::onAllContours(const QList<QList<QList<QPointF>>> &layers, float stride,
                                     const QList<float> &spaces)
{
    // Layers that arrive after the run ended (stopped, cancelled) start nothing.
    if (!MarkingFlags::engraving3DActive || !m_laserLib) {
        qDebug() << "3D内雕已结束，忽略提取结果";
        return;
    }
    if (!layers.isEmpty()) {
        qDebug() << "一共有" << layers.size() << "层";
        for (qsizetype i = 0; i < layers.size(); ++i)
            qDebug().noquote() << QStringLiteral("第%1层一共有%2个点").arg(i).arg(pointCount(layers.at(i)));
    }

    const ZMotorParams reported = ZMotorParams::fromDeviceParams(CommonApi::GlobaDevParam);
    qDebug() << "生成3D对象，打印当前导程M201:" << reported.lead;
    qDebug() << "生成3D对象，打印当前脉冲数M207:" << reported.pulses;
    m_estimatedTime = 0.0;
    // Checked before the extraction too; the controller may have been
    // changed while it ran.
    if (!reported.reported()) {
        qDebug() << "未连接设备";
        failRun(EngraveRunChecks::forMark(runState()).text);
        return;
    }
    const ZMotorParams motor = reported.withFallbacks();
    qDebug() << "生成3D对象，打印当前启动速度:" << motor.startSpeed;
    qDebug() << "生成3D对象，打印当前加速度" << motor.acceleration;
    qDebug() << "生成3D对象，打印当前减速度" << motor.acceleration;
    qDebug() << "生成3D对象，打印当前自动调节速度：" << motor.maxSpeed;

    const double scale = ui->doubleSpinBox_ScaleModel->value();
    const SlicePlan plan = SliceMotion::plan(motor, stride, spaces, scale);
    qDebug() << "累加总距离：" << plan.totalDistance;
    if (plan.failedMoves > 0)
        qDebug() << "无法计算的移动不计入预估时间，次数:" << plan.failedMoves;
    qDebug() << "上升总时间: " << plan.riseTime;
    qDebug() << "下降总时间: " << plan.fallTime;
    qDebug() << "最终总时间: " << plan.estimatedTime();
    m_estimatedTime = plan.estimatedTime();
    qDebug() << "间距" << stride;
    qDebug() << "a" << motor.distancePerPulse() << "导程" << motor.lead << "脉冲数" << motor.pulses;
    qDebug() << "步进深度:" << plan.stepDepth << "切片间距:" << stride;

    // The Z steps come from the pulse list; the item's own step depth is 1.
    QGraphicsItem *item = m_laserLib->add3DToScene(layers, 1, stride, plan.pulses);
    if (!item) {
        qDebug() << "没有提取到轮廓，无法生成3D对象";
        failRun(tr("没有提取到轮廓"));
        return;
    }
    takeRunItem(item);
    m_engraveItem = item;
    const s_itemPropety shape = m_laserLib->getItemPropety(item);
    qDebug() << "对象生成成功";
    qDebug() << "对象长：" << shape.width << " 宽：" << shape.height
             << "高：" << m_laserLib->get3DModelParam(item).zheight;

    MarkingFlags::engraving3DActive = true;
    setItemParam();
    if (m_runKind != 0) {
        m_progressDialog->showWithTitle(tr("生成激光数据"), false);
        // A "VK-A" board is told before the data are made.
        if (DeviceModel::isVkA())
            StaticBoardRequest::announceMark(m_comNetwork);
        m_laserLib->genMarkData(genParam(), {item}, false);
        generationRequested();
    } else if (DeviceModel::isVkA()) {
        StaticBoardRequest::announcePreview(m_comNetwork);
        m_laserLib->genPreviewData(genParam(), {item}, true);
        generationRequested();
    } else if (DeviceModel::isVkB()) {
        m_laserLib->genPreviewProject(genParam(), {item}, true);
        generationRequested();
    } else {
        failRun(tr("数据发送失败"));
    }
}

void stl3DModelWidget::setItemParam()
{
    QGraphicsItem *item = m_engraveItem;

    MARK_PARAM base = m_laserLib->getBaseParam(item);
    // An entry without data is source 0.
    base.BLUE_LIGHT = ui->comboBox_LayserSource->currentData().toInt();
    qDebug() << "光源改变:" << base.BLUE_LIGHT;
    m_laserLib->setBaseParam(item, base);

    setSize();

    m_laserLib->setItemXY(item, 0, 0, true, true, 0);
    m_laserLib->setItemXY(item, ui->doubleSpinBox_skewX->value(), ui->doubleSpinBox_skewY->value(), true, true, 0);

    // The values in force, checked before the extraction.
    const auto setLaserField = [this, item](const NumberField *field, const char *log, double MARK_PARAM::*member) {
        MARK_PARAM param = m_laserLib->getItemPropety(item).markParam;
        qDebug() << log << field->value();
        param.*member = field->value();
        m_laserLib->setBaseParam(item, param);
    };
    setLaserField(ui->lineEdit_frequency, "频率改变:", &MARK_PARAM::FREQ);
    setLaserField(ui->lineEdit_power, "功率改变:", &MARK_PARAM::POWER_MIN);
    setLaserField(ui->lineEdit_dotDelay, "打点延时改变:", &MARK_PARAM::DDELAY);

    s_image3DParam model = m_laserLib->get3DModelParam(item);
    model.refractive = ui->doubleSpinBox_refractiveIndex->value();
    m_laserLib->set3DModelParam(item, model);

    model = m_laserLib->get3DModelParam(item);
    model.move_time = m_estimatedTime;
    qDebug() << "电机移动距离：" << m_estimatedTime;
    m_laserLib->set3DModelParam(item, model);

    const s_itemPropety shape = m_laserLib->getItemPropety(item);
    model = m_laserLib->get3DModelParam(item);
    qDebug() << "设置后的对象长：" << shape.width << " 宽：" << shape.height << "高：" << model.zheight;
    qDebug() << "设置后的折射率：" << model.refractive << "设置后的预估时间：" << model.move_time;
}

void stl3DModelWidget::setSize()
{
    QGraphicsItem *item = m_engraveItem;
    qDebug() << "上下方向";
    const s_itemPropety shape = m_laserLib->getItemPropety(item);
    const double scale = ui->doubleSpinBox_ScaleModel->value();
    qDebug() << "前itemPropety.width :" << shape.width << "前itemPropety.height :" << shape.height;
    qDebug() << "scale" << scale;
    m_laserLib->setItemWH(item, shape.width * scale, shape.height * scale);
}

void stl3DModelWidget::takeRunItem(QGraphicsItem *item)
{
    m_runItems.append(item);
    if (m_generationsPending == 0)
        dropSupersededItems();
}

void stl3DModelWidget::generationRequested()
{
    ++m_generationsPending;
}

// A request reads its items until it ends (the power words are written
// from them then): superseded items go once none is waiting, and all of them
// once the run is over.
void stl3DModelWidget::generationEnded()
{
    // Another page's or the marking panel's generation.
    if (m_generationsPending == 0)
        return;
    if (--m_generationsPending > 0)
        return;
    if (!MarkingFlags::engraving3DActive) {
        // The facade's data are left for the other receivers of this very
        // signal; the next run or end lets them go.
        releasePageBuffers();
        return;
    }
    dropSupersededItems();
}

void stl3DModelWidget::dropSupersededItems()
{
    while (m_runItems.size() > 1) {
        QGraphicsItem *old = m_runItems.takeFirst();
        if (old == m_engraveItem)
            m_engraveItem = nullptr;
        delete old;
    }
}

void stl3DModelWidget::releasePageBuffers()
{
    m_markData = QByteArray();
    if (m_generationsPending > 0)
        return;
    qDeleteAll(std::exchange(m_runItems, {}));
    m_engraveItem = nullptr;
}

// Every end of a run and every new run come through here. A generation
// the run still waits for is dropped: finished after the run, its job would
// reach the connection panel with no 3D flag to hold it back, and a "VK-B"
// board would be sent a run the operator had cancelled.
void stl3DModelWidget::dropPendingGeneration()
{
    if (m_generationsPending > 0 && m_laserLib)
        m_laserLib->cancelGeneration();
}

// A 3D run's buffers are hundreds of megabytes: the slice item with its
// layers, the mark data here and in the facade. Kept after the run they
// stayed resident while idle, and the next run peaked that much higher.
void stl3DModelWidget::releaseRunMemory()
{
    dropPendingGeneration();
    releasePageBuffers();
    // Also hands the heap freed above back to the system.
    if (m_laserLib)
        m_laserLib->releaseMarkData();
}

// --- Mark data and transfer --------------------------------------------------------------

void stl3DModelWidget::onMarkDataReady()
{
    generationEnded();
    if (!MarkingFlags::engraving3DActive)
        return;
    qDebug() << "3D内雕生成激光数据";
    m_markData = m_laserLib->getMarkData();
    if (!m_comNetwork) {
        failRun(tr("数据发送失败"));
        return;
    }

    if (m_comNetwork->getConnectType() == 1) {
        qDebug() << "发送串口数据";
        if (sendMarkData()) {
            qDebug() << "3D内雕发送激光数据二进制包";
            m_progressDialog->showWithTitle(tr("发送激光数据"), true);
        } else {
            qDebug() << "串口数据发送失败！";
            failRun(tr("数据发送失败"));
            emit m_comNetwork->sendOpenFail();
        }
        return;
    }
    if (!m_comNetwork->isDeviceConnected() && m_comNetwork->getConnectType() == 0) {
        ui->label->setText(tr("正在连接网络 请稍等..."));
        m_reconnectWait->start(m_comNetwork);
        return;
    }
    if (!m_progressDialog->isOpen()) {
        qDebug() << "3D内雕：已经取消滚动条，禁止发送激光数据";
        MarkingFlags::engraving3DActive = false;
        releasePageBuffers();
        return;
    }
    sendOverNetwork();
}

void stl3DModelWidget::sendOverNetwork()
{
    if (sendMarkData()) {
        m_progressDialog->showWithTitle(tr("发送激光数据"), true);
    } else {
        // The run ends first, so the link's own loss handling finds it over.
        failRun(tr("数据发送失败"));
        emit m_comNetwork->tcpError();
    }
}

bool stl3DModelWidget::sendMarkData()
{
    bool ok = false;
    if (DeviceModel::isVkA())
        ok = m_comNetwork->sendFile(MarkDataA, m_markData);
    if (DeviceModel::isVkB())
        ok = m_comNetwork->sendFile(MarkDataB, m_markData);
    return ok;
}

void stl3DModelWidget::onLinkBackUp()
{
    ui->label->setText(m_fileLabelText);
    if (!MarkingFlags::engraving3DActive)
        return;
    sendOverNetwork();
}

void stl3DModelWidget::onReconnectGaveUp()
{
    failRun(tr("网络重连，请重试"));
    ui->label->setText(tr("网络重连，请重试"));
}

void stl3DModelWidget::onTransferFinished(int type)
{
    if (!MarkingFlags::engraving3DActive)
        return;
    if (type == PreviewDataB) {
        qDebug() << "3D红光数据发送完成";
        if (m_runKind == 0) {
            qDebug() << "3D发送完红光数据后，发送预览指令，开始预览";
            m_comNetwork->sendTelnet(QByteArrayLiteral("$SF\n"));
        }
        return;
    }
    // A "VK-A" board was told to mark before its data; it starts by itself.
    const bool startsItself = type == MarkDataA && DeviceModel::isVkA();
    if ((type != MarkDataB && !startsItself) || m_runKind == 0)
        return;
    qDebug() << "3D内雕数据发送完成";
    m_markCmdSent = true;
    if (!startsItself) {
        qDebug() << "3D内雕发送指令，关闭滚动窗口";
        m_comNetwork->sendTelnet(QByteArrayLiteral("$SM\n"));
    }
    m_progressDialog->hideAndReset();
    startMarkingTip();
}

void stl3DModelWidget::startMarkingTip()
{
    const double estimated = m_laserLib->getMarkEVTime();
    m_markClockRunning = true;
    emit SendResetTimeSignal();
    MarkTipSteps::showMarking(markTip(), tr("正在标刻..."), estimated, !DeviceModel::isVkA());
}

void stl3DModelWidget::onControllerReply(const QString &text)
{
    if (!MarkingFlags::engraving3DActive)
        return;
    if (m_runKind == 0 && text.contains(QLatin1String("Frame"))) {
        qDebug() << "收到激光器回复，回复包含Frame,准备弹出预览显示框";
        MarkTipSteps::showPreview(markTip(), tr("预览中"));
    }
    if (m_markCmdSent) {
        qDebug() << "3D内雕打标指令发送完成";
        m_progressDialog->hideAndReset();
        m_markCmdSent = false;
        MarkingFlags::engraving3DActive = false;
        releaseRunMemory();
    }
}

// --- Ends of a run -------------------------------------------------------------------------

void stl3DModelWidget::endMarkingClock()
{
    if (std::exchange(m_markClockRunning, false))
        emit SendStopTimeSignal();
}

void stl3DModelWidget::failRun(const QString &title, const QString &reason)
{
    qDebug() << "3D内雕运行结束：" << title;
    endMarkingClock();
    MarkingFlags::engraving3DActive = false;
    m_markCmdSent = false;
    m_reconnectWait->stop();
    // The percentage of the work before is no part of a failure.
    m_progressDialog->showFailure(title, reason);
    releaseRunMemory();
}

void stl3DModelWidget::onGenerationFailed(const QString &reason)
{
    generationEnded();
    if (!MarkingFlags::engraving3DActive)
        return;
    qDebug() << "3D内雕数据生成失败：" << reason;
    failRun(tr("数据生成失败"), reason);
}

void stl3DModelWidget::onTransferAborted(const QString &reason)
{
    if (!MarkingFlags::engraving3DActive)
        return;
    qDebug() << "3D内雕数据发送中断：" << reason;
    failRun(tr("数据发送失败"), reason);
}

void stl3DModelWidget::onLinkLost()
{
    // A refused reconnect attempt reports an error too; the wait goes on.
    if (!MarkingFlags::engraving3DActive || m_reconnectWait->isWaiting())
        return;
    qDebug() << "3D内雕连接断开，结束运行";
    if (m_progressDialog->isOpen()) {
        failRun(tr("数据发送失败"));
        return;
    }
    endMarkingClock();
    MarkingFlags::engraving3DActive = false;
    m_markCmdSent = false;
    releaseRunMemory();
}

void stl3DModelWidget::onRunCancelled()
{
    endMarkingClock();
    MarkingFlags::engraving3DActive = false;
    m_markCmdSent = false;
    m_reconnectWait->stop();
    ui->label->setText(m_fileLabelText);
    m_domain->stopExecutingAlgo();
    if (m_comNetwork)
        m_comNetwork->cancelTransfer();
    m_progressDialog->hideAndReset();
    releaseRunMemory();
}

void stl3DModelWidget::on_stopBtn_clicked()
{
    if (!m_comNetwork)
        return;
    endMarkingClock();
    MarkingFlags::engraving3DActive = false;
    m_markCmdSent = false;
    m_reconnectWait->stop();
    m_comNetwork->cancelTransfer();
    m_comNetwork->sendTelnet(QByteArray(1, StopByte));
    releaseRunMemory();
}

void stl3DModelWidget::onTipMark()
{
    if (!MarkingFlags::engraving3DActive)
        return;
    // A "VK-A" board still frames the preview; it has to stop before new data.
    if (DeviceModel::isVkA() && m_comNetwork) {
        MarkingFlags::engraving3DActive = false;
        m_comNetwork->cancelTransfer();
        m_comNetwork->sendTelnet(QByteArray(1, StopByte));
    }
    on_markBtn_clicked();
}

// --- Z axis ----------------------------------------------------------------------------------

void stl3DModelWidget::moveZ(bool upward)
{
    // A step the lift cannot make, or no number, is refused by the field.
    NumberField *step = ui->lineEdit_ZaxisHeight;
    step->setRule(ZAxisCommand::stepRule(CommonApi::GlobaDevParam));
    if (!step->commit() || !step->checkHeld())
        return;
    if (m_comNetwork)
        m_comNetwork->sendTelnet(ZAxisCommand::move(step->value(), upward));
}

void stl3DModelWidget::on_upwardBtn_clicked()
{
    moveZ(true);
}

void stl3DModelWidget::on_downwardBtn_clicked()
{
    moveZ(false);
}

void stl3DModelWidget::on_focusBtn_clicked()
{
    if (m_comNetwork)
        m_comNetwork->sendTelnet(QByteArrayLiteral("$FA\n"));
}
