// The relief page's marking run: mark, frame preview, stop, focus and the
// lift moves, with the handlers of the generation and the device link.
#include "stl3D/Relief3D.h"

#include "CommonPropertyBar/JobChecks.h"
#include "CommonPropertyBar/MarkRoadRules.h"
#include "Device/ComNetwork.h"
#include "Device/ConnectDevicesWidget.h"
#include "Device/DeviceState.h"
#include "Device/FileTransfer.h"
#include "GeneralWidget/LaserProgressDialog.h"
#include "GeneralWidget/MarkTipDialog.h"
#include "GeneralWidget/Prompt.h"
#include "MarkingFlags.h"
#include "ObjectRegistry.h"
#include "SystemSwitches.h"
#include "facade/Quarvel.h"
#include "stl3D/LaserParamRanges.h"
#include "stl3D/Quick3DOperationBar.h"
#include "stl3D/Relief3DForm.h"
#include "stl3D/ReliefFieldRules.h"
#include "stl3D/ReliefLaserRules.h"
#include "stl3D/ReliefLayerChecks.h"
#include "stl3D/ReliefRunRules.h"
#include "stl3D/ReliefScaleRules.h"
#include "stl3D/TruncateToInt.h"
#include "stl3D/ZAxisCommand.h"
#include "NumberField.h"
#include "window/Domain.h"

#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QLabel>
#include <QLineEdit>
#include <QPainterPath>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStandardPaths>
#include <QTimer>

#include <utility>

namespace {

// Image items of the core library carry this shape id.
constexpr int kImageShape = 12;
// Pending requests of the connection panel.
constexpr int32_t kPreviewRequest = 1;
constexpr int32_t kMarkRequest = 2;

s_genDataParam reliefGenParam()
{
    s_genDataParam param;
    param.mode = 0;
    param.diam = SystemSwitches::diameter;
    param.cycle = 1;
    return param;
}

MarkTipDialog *tipDialog()
{
    return qobject_cast<MarkTipDialog *>(ObjectRegistry::findObject(QStringLiteral("MarkTipDialog")));
}

void registerRequest(int32_t kind, const char *log)
{
    if (ObjectRegistry::findObject(QStringLiteral("ConnectDevicesWidget"))) {
        ConnectDevicesWidget::pendingRequest = kind;
        qDebug() << log;
    }
}

void showTip(MarkTipDialog *tip)
{
    tip->show();
    tip->raise();
    tip->activateWindow();
}

} // namespace

QString Relief3D::snapshotPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/temp/TEMP.png");
}

void Relief3D::initRun()
{
    comNetwork = qobject_cast<ComNetwork *>(ObjectRegistry::findObject(QStringLiteral("ComNetwork")));
    progressDialog = new LaserProgressDialog(this);
    connect(progressDialog, &LaserProgressDialog::cancelRequested, this, &Relief3D::onProgressCancel);

    if (comNetwork) {
        connect(comNetwork, &ComNetwork::updateProgress, this,
                [this](int pct) { progressDialog->setPercentText(QStringLiteral("%1%").arg(pct)); });
        connect(comNetwork, &ComNetwork::sendFinish, this, &Relief3D::onReliefTransferFinished);
        connect(comNetwork, &ComNetwork::readTelnet, this, &Relief3D::onReliefDeviceReply);
        // Socket errors also come from discovery; the state is looked at
        // once the link has settled.
        for (auto signal : {&ComNetwork::tcpError, &ComNetwork::SPortError})
            connect(comNetwork, signal, this, &Relief3D::onLinkLost, Qt::QueuedConnection);
        connect(comNetwork, &ComNetwork::transferAborted, this, [this](const QString &reason) {
            if (MarkingFlags::relief3DActive)
                endRun(tr("数据发送失败"), reason);
        });
    }
    if (laserLib) {
        connect(laserLib, &Quarvel::genMDataProgress, this, [this](int pct) {
            if (MarkingFlags::relief3DActive)
                progressDialog->setPercentText(QStringLiteral("%1%").arg(pct));
        });
        connect(laserLib, &Quarvel::genMDataFinish, this, &Relief3D::onReliefDataGenerated);
        connect(laserLib, &Quarvel::genMDataFailed, this, &Relief3D::onGenerationFailed);
        connect(laserLib, &Quarvel::genPDataFailed, this, &Relief3D::onGenerationFailed);
        for (auto signal : {&Quarvel::genMDataFinish, &Quarvel::genPDataFinish})
            connect(laserLib, signal, this, &Relief3D::onGenerationSettled);
        for (auto signal : {&Quarvel::genMDataFailed, &Quarvel::genPDataFailed})
            connect(laserLib, signal, this, &Relief3D::onGenerationSettled);
    }
    if (MarkTipDialog *tip = tipDialog()) {
        connect(tip, &MarkTipDialog::confirmBtnClicked, this, &Relief3D::onTipConfirm);
        connect(tip, &MarkTipDialog::markSignal, this, &Relief3D::onTipMark);
    }
}

// --- run state ---------------------------------------------------------------

void Relief3D::beginRun(int kind)
{
    ++m_runSerial;
    stopReconnectWait();
    runKind = kind;
    markCmdSent = false;
    MarkingFlags::relief3DActive = true;
}

void Relief3D::endRun(const QString &failure, const QString &reason)
{
    // A generation the run still waits for is dropped, however the run
    // ends: finished later, its job would reach the connection panel with
    // no 3D flag to hold it back and go to a "VK-B" board, or into the
    // next run.
    if (MarkingFlags::relief3DActive && m_generationsInFlight > 0 && laserLib)
        laserLib->cancelGeneration();
    ++m_runSerial;
    stopReconnectWait();
    markCmdSent = false;
    MarkingFlags::relief3DActive = false;
    // The board's first line after the start ends a run well: the job
    // marks on, and its "Finish" stops the clock.
    if (!failure.isEmpty())
        endMarkingClock();
    if (failure.isEmpty())
        progressDialog->hideAndReset();
    else
        progressDialog->showFailure(failure, reason);
}

void Relief3D::afterStartCommand(const std::function<void()> &step)
{
    const quint64 serial = m_runSerial;
    QTimer::singleShot(300, this, [this, serial, step] {
        if (serial == m_runSerial && MarkingFlags::relief3DActive)
            step();
    });
}

bool Relief3D::checkSourceLoaded()
{
    if (sourceLoaded)
        return true;
    refuseRun(tr("请先加载模型或图像"));
    return false;
}

void Relief3D::refuseRun(const QString &refusal)
{
    qDebug() << "浮雕拒绝运行：" << refusal;
    Prompt::message(this, QMessageBox::Information, tr("提示"), refusal, QMessageBox::Ok);
}

bool Relief3D::checkCommandLink()
{
    if (comNetwork && comNetwork->linkState().jobsAllowed())
        return true;
    // In the connection line's words once a connection was tried.
    const bool tried = comNetwork && comNetwork->linkState().phase() != LinkState::Phase::Idle;
    Prompt::message(this, QMessageBox::Information, tr("提示"),
                    tried ? comNetwork->linkState().refusalText() : tr("请先检查设备连接!"), QMessageBox::Ok);
    return false;
}

void Relief3D::sendCommand(const QByteArray &command)
{
    if (comNetwork)
        comNetwork->sendTelnet(command);
}

// --- items -------------------------------------------------------------------

QGraphicsItem *Relief3D::takeNewReliefItem(const QString &path)
{
    replaceReliefItem(laserLib ? laserLib->add3DRelief(path) : nullptr);
    return reliefItem;
}

QString Relief3D::reliefPictureRefusal() const
{
    const QString reason = laserLib ? laserLib->importRefusal() : QString();
    if (isModel != 0)
        return tr("未能生成模型的浮雕图像：%1").arg(reason);
    return tr("无法读取图片 %1：%2").arg(QFileInfo(reliefFilePath).fileName(), reason);
}

void Relief3D::retireItem(QGraphicsItem *item)
{
    if (item)
        m_retiredItems.insert(item);
    purgeRetiredItems();
}

void Relief3D::purgeRetiredItems()
{
    // A generation reads its items' power while it runs.
    if (m_generationsInFlight > 0)
        return;
    const QSet<QGraphicsItem *> retired = std::exchange(m_retiredItems, {});
    for (QGraphicsItem *item : retired) {
        // The page owns its items until one is put on a canvas.
        if (item != reliefItem && !markItems.contains(item) && !item->scene())
            delete item;
    }
}

void Relief3D::onGenerationSettled()
{
    if (m_generationsInFlight > 0)
        --m_generationsInFlight;
    purgeRetiredItems();
}

// --- marking parameters ------------------------------------------------------

void Relief3D::setLayserSource()
{
    MARK_PARAM record = laserLib->getBaseParam(reliefItem);
    record.BLUE_LIGHT = ui->comboBox_LayserSource->currentData(Qt::UserRole).toInt();
    qDebug() << "光源改变:" << record.BLUE_LIGHT;
    laserLib->setBaseParam(reliefItem, record);
}

namespace {
// One field of the item's marking record.
void writeMarkValue(Quarvel *lib, QGraphicsItem *item, double value, double MARK_PARAM::*field, const char *log)
{
    MARK_PARAM record = lib->getItemPropety(item).markParam;
    record.*field = value;
    qDebug() << log << value;
    lib->setBaseParam(item, record);
}

// The same from a page field: the value in force, which the run checked.
void writeMarkField(Quarvel *lib, QGraphicsItem *item, const NumberField *field, double MARK_PARAM::*member,
                    const char *log)
{
    writeMarkValue(lib, item, field->value(), member, log);
}
} // namespace

std::optional<double> Relief3D::deviceLaserValue(const char *code) const
{
    if (ui->comboBox_LayserSource->currentData(Qt::UserRole).toInt() != 0)
        return std::nullopt;
    const double reported = finiteNumber(CommonApi::GlobaDevParam.value(QLatin1String(code)).toString()).value_or(0.0);
    // As on the marking panel: a controller that does not report the value
    // leaves the page's own, rather than mark at 0.
    if (!MarkRoadRules::deviceValueKnown(reported))
        return std::nullopt;
    return reported;
}

void Relief3D::writeLaserField(NumberField *field, QSlider *slider, double MARK_PARAM::*member, const char *log,
                               const char *deviceCode)
{
    if (const std::optional<double> device = deviceLaserValue(deviceCode)) {
        // The page shows what the job holds; the device's value is not held
        // to the pulse table as a typed one would be.
        const QSignalBlocker quietSlider(slider);
        field->setValue(*device);
        slider->setValue(truncateToInt(*device));
        writeMarkValue(laserLib, reliefItem, *device, member, log);
        return;
    }
    if (ui->comboBox_LayserSource->currentData(Qt::UserRole).toInt() == 0)
        qWarning() << "设备参数" << deviceCode << "无效，使用页面的值：" << field->value();
    writeMarkField(laserLib, reliefItem, field, member, log);
}

bool Relief3D::checkRunValues(bool mark)
{
    // What is still typed is committed first, as for the main window's jobs;
    // a refused text has said why in its own box.
    if (!NumberField::commitPending(this))
        return false;
    QList<NumberField *> held{ui->lineEdit_ModelSize, ui->lineEdit_power_2, ui->lineEdit_speed_2};
    if (!mark || !deviceLaserValue("$L203"))
        held.prepend(ui->lineEdit_frequency_2);
    if (mark) {
        if (laserSources().contains(ReliefLaserRules::mopa) && !deviceLaserValue("$L204"))
            held << ui->lineEdit_pulse_2;
        // The sides follow the scale, which is checked; a typed side was
        // held to the scale's range as it was accepted.
        held << ui->lineEdit_DPI;
        if (isModel)
            held << ui->lineEdit_TopBottomMargins << ui->lineEdit_LeftRightMargins;
        else
            held << ui->lineEdit_StepNumber << ui->lineEdit_LaMination_Times << ui->lineEdit_StepAngle;
    }
    // The travel the controller reports now.
    ui->lineEdit_StepNumber->setRule(ReliefFieldRules::stepDepth(ui->lineEdit_StepNumber->rule().caption,
                                                                 CommonApi::GlobaDevParam));
    for (NumberField *field : std::as_const(held)) {
        if (!field->checkHeld())
            return false;
    }
    const QString refusal = runValueRefusal(mark);
    if (refusal.isEmpty())
        return true;
    refuseRun(refusal);
    return false;
}

QString Relief3D::runValueRefusal(bool mark) const
{
    struct Checked
    {
        QString caption;
        const NumberField *field;
        double minimum;
        double maximum;
        bool aboveMinimum = false; // the value must exceed the minimum
        int pulseWidth = 0; // the pulse width whose limit the maximum is, if any
    };
    QList<Checked> checked;
    if (!mark || !deviceLaserValue("$L203")) {
        const QSlider *slider = ui->frequency_Slider_2;
        Checked frequency{ui->label_55->text(), ui->lineEdit_frequency_2, double(slider->minimum()),
                          double(slider->maximum())};
        // A MOPA pulse width allows no more than its table row's maximum,
        // whatever range the slider was last given.
        const std::optional<int> ceiling = frequencyCeiling();
        if (ceiling && *ceiling < frequency.maximum) {
            frequency.maximum = std::max(frequency.minimum, double(*ceiling));
            frequency.pulseWidth = ui->pulse_Slider_2->value();
        }
        checked.append(frequency);
    }
    const auto rangeOf = [](const QSlider *slider) {
        return std::pair<double, double>(slider->minimum(), slider->maximum());
    };
    checked.append({ui->label_53->text(), ui->lineEdit_power_2, rangeOf(ui->power_Slider_2).first,
                    rangeOf(ui->power_Slider_2).second});
    // A speed of 0 never ends a line; the frame preview traces at it too.
    checked.append({ui->label_54->text(), ui->lineEdit_speed_2, 0, rangeOf(ui->speed_Slider_2).second, true});
    if (mark) {
        // Only a MOPA source has a pulse width, and a width of 0 is none.
        if (laserSources().contains(ReliefLaserRules::mopa) && !deviceLaserValue("$L204")) {
            const QSlider *pulse = ui->pulse_Slider_2;
            checked.append({ui->label_11->text(), ui->lineEdit_pulse_2, double(std::max(1, pulse->minimum())),
                            double(pulse->maximum())});
        }
        // A resolution of 0 dots per inch has no pixel to mark.
        checked.append({ui->label_2->text(), ui->lineEdit_DPI, 0, rangeOf(ui->DPI_Slider_2).second, true});
    }
    // The field's own limits; a project or an unfinished edit can still
    // hold a value beyond them.
    checked.append(
        {tr("模型缩放倍数"), ui->lineEdit_ModelSize, ReliefScaleRules::minimumScale, ReliefScaleRules::maximumScale});
    for (const Checked &c : std::as_const(checked)) {
        const QString text = NumberRule::plainNumber(c.field->value());
        if (c.aboveMinimum) {
            if (!LaserParamRanges::acceptsAbove(text, c.minimum, c.maximum))
                return LaserParamRanges::refusalAbove(c.caption, c.minimum, c.maximum);
            continue;
        }
        if (LaserParamRanges::accepts(text, c.minimum, c.maximum))
            continue;
        if (c.pulseWidth != 0)
            return LaserParamRanges::refusal(c.caption, int(c.minimum), int(c.maximum), c.pulseWidth);
        return LaserParamRanges::rangeRefusal(c.caption, c.minimum, c.maximum);
    }
    if (!mark)
        return {};
    ReliefLayerChecks::Fields layering;
    layering.stepCaption = ui->label_5->text();
    layering.step = NumberRule::plainNumber(ui->lineEdit_StepNumber->value());
    layering.passesCaption = ui->label_6->text();
    layering.passes = NumberRule::plainNumber(ui->lineEdit_LaMination_Times->value());
    layering.angleCaption = ui->label_7->text();
    layering.angle = NumberRule::plainNumber(ui->lineEdit_StepAngle->value());
    layering.layers = ui->comboBox_layeringCount->currentText().toInt();
    return ReliefLayerChecks::refusal(layering, CommonApi::GlobaDevParam);
}

void Relief3D::setFrequence()
{
    writeLaserField(ui->lineEdit_frequency_2, ui->frequency_Slider_2, &MARK_PARAM::FREQ, "频率改变:", "$L203");
}

void Relief3D::setPower()
{
    writeMarkField(laserLib, reliefItem, ui->lineEdit_power_2, &MARK_PARAM::POWER_MIN, "功率改变:");
}

void Relief3D::setSpeed()
{
    writeMarkField(laserLib, reliefItem, ui->lineEdit_speed_2, &MARK_PARAM::SPEED, "速度改变:");
}

void Relief3D::setPulse()
{
    writeLaserField(ui->lineEdit_pulse_2, ui->pulse_Slider_2, &MARK_PARAM::PLUSE, "脉宽改变:", "$L204");
}

void Relief3D::setDPI()
{
    writeMarkField(laserLib, reliefItem, ui->lineEdit_DPI, &MARK_PARAM::DPI, "DPI改变:");
}

void Relief3D::setModelSize()
{
    qDebug() << "设置模型大小";
    const s_itemPropety record = laserLib->getItemPropety(reliefItem);
    const std::optional<double> c = ui->lineEdit_ModelSize->value();
    qDebug() << "模版大小比例:" << *c << "原宽：" << record.width << "原高：" << record.height;
    qDebug() << "模版大小比例:" << *c << "后宽：" << record.width * *c << "后高：" << record.height * *c;
    laserLib->setItemWH(reliefItem, record.width * *c, record.height * *c);
}

void Relief3D::setReliefImageParams()
{
    if (laserLib->getItemPropety(reliefItem).id != kImageShape)
        return;
    s_imageParam record = laserLib->getImgParam(reliefItem);
    record.imgMode = ui->ImgModeComboBox->currentIndex();
    record.BLAMINATION = true;
    record.LAMINATION_SIZE = ui->comboBox_layeringCount->currentText().toInt();
    record.STEP_DEEP = ReliefRunRules::stepDepthPulses(NumberRule::plainNumber(ui->lineEdit_StepNumber->value()),
                                                       CommonApi::GlobaDevParam);
    record.STEP_ANGLE = truncateToInt(ui->lineEdit_StepAngle->value());
    record.LAMINATION_TIMES = truncateToInt(ui->lineEdit_LaMination_Times->value());
    laserLib->setImgParam(reliefItem, record);
}

void Relief3D::ensureDirectoryExists(const QString &dir)
{
    if (QDir(dir).exists())
        return;
    if (QDir().mkpath(dir))
        qDebug() << "Created directory:" << dir;
    else
        qDebug() << "Failed to create directory:" << dir;
}

QByteArray Relief3D::MarkDataByteConcate() const
{
    return ReliefRunRules::serialVkAData(markData, true, MarkingFlags::markCount);
}

// --- mark ----------------------------------------------------------------------

void Relief3D::on_markBtn_2_clicked()
{
    if (!checkCommandLink() || !checkSourceLoaded() || !checkRunValues(true) || !laserLib)
        return;
    // A lens mapping that collapses the job is known before anything is
    // rendered or made.
    const JobChecks checks(laserLib, this);
    const int source = ui->comboBox_LayserSource->currentData(Qt::UserRole).toInt();
    if (checks.refusedForLens(QList<int>{source}, false))
        return;
    if (isModel != 0) {
        const std::optional<double> scale = ui->lineEdit_ModelSize->value();
        beginRun(1);
        progressDialog->setCancelVisible(false);
        const QVector3D unit = domain->getModelSize(1.0f);
        qDebug() << "缩放比例：" << *scale << "缩放后的X：" << unit.x() * *scale << "缩放后的Y：" << unit.y() * *scale;
        const QSize pixels = ReliefRunRules::snapshotPixels(unit, *scale, operationBar->getCurrentDirection());
        const double topBottom = ui->lineEdit_TopBottomMargins->value();
        const double leftRight = ui->lineEdit_LeftRightMargins->value();
        // Its size is known before it is rendered: the snapshot with its
        // bands, made into an item at the work-area centre.
        const QSizeF relief(pixels.width() / ReliefRunRules::unitsPerMm + 2 * leftRight,
                            pixels.height() / ReliefRunRules::unitsPerMm + 2 * topBottom);
        if (checks.refusedForModel(QRectF(QPointF(-relief.width() / 2, -relief.height() / 2), relief), source, true,
                                   false)) {
            endRun();
            return;
        }
        const QString path = snapshotPath();
        qDebug() << "QString appDataPath:" << path;
        ensureDirectoryExists(QFileInfo(path).absolutePath());
        // A snapshot that fails must not leave the previous one to be marked.
        QFile::remove(path);
        qDebug() << "图像width:" << pixels.width() << "图像height:" << pixels.height();
        domain->snapShot(path, pixels.width(), pixels.height());
        QString error;
        if (!QFileInfo::exists(path)
            || !ReliefRunRules::addBorderToImage(path, leftRight * ReliefRunRules::unitsPerMm,
                                                 topBottom * ReliefRunRules::unitsPerMm, &error)) {
            // Nothing is marked from a snapshot that was not written whole;
            // the run ends on the progress window with the file and why.
            endRun(tr("无法保存浮雕快照 %1").arg(QDir::toNativeSeparators(path)), error);
            return;
        }
        takeNewReliefItem(path);
    } else {
        if (reliefFilePath.isEmpty()) {
            qDebug() << "请先加载图像";
            refuseRun(tr("请先加载图像"));
            return;
        }
        beginRun(1);
        progressDialog->setCancelVisible(false);
        takeNewReliefItem(reliefFilePath);
    }
    if (!reliefItem) {
        // Nothing was made, nothing sent: the picture to mark is missing.
        endRun(tr("数据生成失败"), reliefPictureRefusal());
        return;
    }
    setLayserSource();
    setFrequence();
    setPower();
    setSpeed();
    setPulse();
    setDPI();
    if (isModel == 0)
        setModelSize();
    setReliefImageParams();
    // An image's size is known now; nothing has been generated or sent yet.
    if (isModel == 0 && checks.refusedForField({reliefItem}, true, false)) {
        endRun();
        return;
    }

    const QList<QGraphicsItem *> items{reliefItem};
    if (DeviceModel::isVkA()) {
        registerRequest(kMarkRequest, "[SendPreviewDate] 设置 pending 状态为 Mark");
        sendCommand(QByteArrayLiteral("$SM=0,0\n"));
        progressDialog->showWithTitle(tr("生成激光数据"), false);
        afterStartCommand([this, items] {
            ++m_generationsInFlight;
            laserLib->genMarkProject(reliefGenParam(), items, false);
        });
    } else if (DeviceModel::isVkB()) {
        progressDialog->showWithTitle(tr("生成激光数据"), false);
        ++m_generationsInFlight;
        laserLib->genMarkData(reliefGenParam(), items, false);
    } else {
        // No family, no packet type: the run ends here rather than wait.
        endRun(tr("数据发送失败"));
    }
}

void Relief3D::onReliefDataGenerated()
{
    if (!MarkingFlags::relief3DActive || runKind != 1 || !comNetwork)
        return;
    qDebug() << "3d浮雕生成激光数据";
    markData = laserLib->getMarkData();

    if (comNetwork->getConnectType() == 1) {
        qDebug() << "3D浮雕发送串口数据";
        const bool vkA = DeviceModel::isVkA();
        bool ok = false;
        if (vkA)
            ok = comNetwork->sendFile(MarkDataA, SystemSwitches::continuousMarking ? MarkDataByteConcate() : markData);
        else if (DeviceModel::isVkB())
            ok = comNetwork->sendFile(MarkDataB, markData);
        if (!ok) {
            qDebug() << "串口数据发送失败！";
            emit comNetwork->sendOpenFail();
            endRun(tr("数据发送失败"));
            return;
        }
        qDebug() << "3D浮雕发送激光数据二进制包";
        if (vkA) {
            progressDialog->hideAndReset();
            qDebug() << "静态板卡：数据生成完毕";
            emit sendMDataTip();
        } else {
            progressDialog->showWithTitle(tr("发送激光数据"), true);
        }
        return;
    }
    if (!comNetwork->isDeviceConnected() && comNetwork->getConnectType() == 0) {
        startReconnectWait();
        return;
    }
    sendNetworkMarkData();
}

void Relief3D::sendNetworkMarkData()
{
    bool ok = false;
    // Over the network a job goes out once, whatever the mark count.
    if (DeviceModel::isVkB())
        ok = comNetwork->sendFile(MarkDataB, markData);
    else if (DeviceModel::isVkA())
        ok = comNetwork->sendFile(MarkDataA, markData);
    if (!ok) {
        emit comNetwork->tcpError();
        endRun(tr("数据发送失败"));
        return;
    }
    progressDialog->showWithTitle(tr("发送激光数据"), true);
}

void Relief3D::startReconnectWait()
{
    if (m_scaleCaption.isEmpty())
        m_scaleCaption = ui->label->text();
    ui->label->setText(tr("正在连接网络 请稍等..."));
    comNetwork->reconnectDevice();
    reconnectTickCount = 0;
    m_reconnectTimer = new QTimer(this);
    m_reconnectTimer->setInterval(1000);
    connect(m_reconnectTimer, &QTimer::timeout, this, &Relief3D::onReconnectTick);
    m_reconnectTimer->start();
}

void Relief3D::stopReconnectWait()
{
    if (!m_reconnectTimer)
        return;
    m_reconnectTimer->stop();
    m_reconnectTimer->deleteLater();
    m_reconnectTimer = nullptr;
    reconnectTickCount = 0;
}

void Relief3D::onReconnectTick()
{
    if (comNetwork->isDeviceConnected()) {
        stopReconnectWait();
        if (!m_scaleCaption.isEmpty())
            ui->label->setText(std::exchange(m_scaleCaption, QString()));
        sendNetworkMarkData();
        return;
    }
    if (++reconnectTickCount < 4)
        return;
    ui->label->setText(tr("网络重连，请重试"));
    endRun(tr("数据发送失败"), tr("网络重连，请重试"));
}

void Relief3D::onReliefTransferFinished(int type)
{
    qDebug() << "stlRelief" << int(MarkingFlags::relief3DActive);
    if (!MarkingFlags::relief3DActive)
        return;
    switch (type) {
    case PreviewDataA:
        if (!MarkingFlags::staticPreview)
            break;
        sendCommand(QByteArrayLiteral("$SF=0,0\n"));
        // The connection panel sends a "VK-A" board only data it was asked
        // for; each repetition asks again.
        registerRequest(kPreviewRequest, "[SendPreviewDate] 设置 pending 状态为 Preview");
        afterStartCommand([this] {
            ++m_generationsInFlight;
            laserLib->genPreviewData(reliefGenParam(), markItems, false);
        });
        break;
    case PreviewDataB:
        qDebug() << "3d浮雕红光数据发送完成";
        if (runKind == 0) {
            qDebug() << "3d浮雕发送完红光数据后，发送预览指令，开始预览";
            sendCommand(QByteArrayLiteral("$SF\n"));
        }
        break;
    case MarkDataB:
        qDebug() << "3d浮雕打标数据发送完成";
        if (runKind != 0) {
            qDebug() << "3d浮雕发送指令，关闭窗口";
            markCmdSent = true;
            sendCommand(QByteArrayLiteral("$SM\n"));
            showMarkingTip();
        }
        break;
    case MarkDataA:
        // A "VK-A" board starts on its own once the file is in; its first
        // reply then ends the page's run as after "$SM\n".
        if (runKind != 0) {
            markCmdSent = true;
            showMarkingTip();
        }
        break;
    default:
        break;
    }
}

void Relief3D::showMarkingTip()
{
    progressDialog->hideAndReset();
    const double estimated = laserLib->getMarkEVTime();
    MarkTipDialog *tip = tipDialog();
    if (tip) {
        tip->setTipText(tr("正在标刻..."));
        tip->setEstimatedTime(estimated);
    }
    m_markClockRunning = true;
    emit SendResetTimeSignal();
    if (!tip)
        return;
    tip->setMarkBtnVisible(false);
    tip->setEstimatedTimeVisible(true);
    tip->setPauseBtnVisible(!DeviceModel::isVkA());
    tip->setTimingVisible(true);
    showTip(tip);
}

void Relief3D::onReliefDeviceReply(const QString &line)
{
    if (!MarkingFlags::relief3DActive)
        return;
    if (line.contains(QLatin1String("Frame")) && runKind == 0) {
        qDebug() << "收到激光器回复，回复包含Frame,准备弹出预览显示框";
        if (MarkTipDialog *tip = tipDialog()) {
            tip->setTipText(tr("预览中"));
            tip->setMarkBtnVisible(true);
            tip->setEstimatedTimeVisible(false);
            tip->setTimingVisible(false);
            tip->setPauseBtnVisible(false);
            showTip(tip);
        }
    }
    if (markCmdSent) {
        qDebug() << "3D浮雕指令发送完成";
        endRun();
    }
}

// --- frame preview ---------------------------------------------------------------

void Relief3D::on_previewBtn_2_clicked()
{
    if (!checkCommandLink() || !checkSourceLoaded() || !checkRunValues(false) || !laserLib)
        return;
    // The pointer traces the frame through the guide light's scales.
    const JobChecks checks(laserLib, this);
    if (checks.refusedForLens(QList<int>(), true))
        return;
    const std::optional<double> scale = ui->lineEdit_ModelSize->value();
    qDebug() << "缩放比例：" << *scale;
    for (QGraphicsItem *item : std::exchange(markItems, {}))
        retireItem(item);

    if (isModel != 0) {
        beginRun(0);
        const int direction = operationBar->getCurrentDirection();
        const QVector3D unit = domain->getModelSize(1.0f);
        const QRectF frame = ReliefRunRules::previewFrame(
            direction, unit, operationBar->getModelOffset(), *scale,
            ui->lineEdit_TopBottomMargins->value(), ui->lineEdit_LeftRightMargins->value());
        qDebug() << "缩放后长：" << unit.x() * *scale << "缩放后宽：" << "sizeY" << unit.y() * *scale
                 << "缩放后高：" << unit.z() * *scale;
        qDebug() << "设置的长：" << frame.width() << "设置的宽：" << frame.height();
        QPainterPath path;
        path.addRect(frame);
        QGraphicsItem *item = laserLib->addScenePathItem(path, false);
        if (!item) {
            endRun(tr("数据发送失败"));
            return;
        }
        const s_itemPropety shape = laserLib->getItemPropety(item);
        qDebug() << "设置后的对象长：" << shape.width << " 宽：" << shape.height
                 << "高：" << laserLib->get3DModelParam(item).zheight;
        MARK_PARAM record = laserLib->getBaseParam(item);
        // The values the run checked.
        record.FREQ = ui->lineEdit_frequency_2->value();
        record.POWER_MIN = ui->lineEdit_power_2->value();
        record.SPEED = ui->lineEdit_speed_2->value();
        item->moveBy(ReliefRunRules::unitsPerMm * frame.x(), ReliefRunRules::unitsPerMm * frame.y());
        laserLib->setBaseParam(item, record);
        markItems = {item};
    } else {
        if (reliefFilePath.isEmpty()) {
            qDebug() << "请先加载图像";
            refuseRun(tr("请先加载图像"));
            return;
        }
        beginRun(0);
        if (!takeNewReliefItem(reliefFilePath)) {
            endRun(tr("数据生成失败"), reliefPictureRefusal());
            return;
        }
        const s_itemPropety record = laserLib->getItemPropety(reliefItem);
        qDebug() << "模版大小比例:" << *scale << "原宽：" << record.width << "原高：" << record.height;
        qDebug() << "模版大小比例:" << *scale << "后宽：" << record.width * *scale << "后高："
                 << record.height * *scale;
        laserLib->setItemWH(reliefItem, record.width * *scale, record.height * *scale);
        markItems = {reliefItem};
    }

    const QList<QGraphicsItem *> items = markItems;
    if (checks.refusedForField(items, false, true)) {
        endRun();
        return;
    }
    if (DeviceModel::isVkA()) {
        registerRequest(kPreviewRequest, "[SendPreviewDate] 设置 pending 状态为 Preview");
        sendCommand(QByteArrayLiteral("$SF=0,0\n"));
        afterStartCommand([this, items] {
            MarkingFlags::staticPreview = true;
            ++m_generationsInFlight;
            laserLib->genPreviewData(reliefGenParam(), items, false);
        });
    } else if (DeviceModel::isVkB()) {
        ++m_generationsInFlight;
        laserLib->genPreviewProject(reliefGenParam(), items, false);
    } else {
        endRun(tr("数据发送失败"));
    }
}

// --- ends of a run -----------------------------------------------------------------

void Relief3D::endMarkingClock()
{
    if (std::exchange(m_markClockRunning, false))
        emit SendStopTimeSignal();
}

void Relief3D::on_stopBtn_2_clicked()
{
    if (!comNetwork)
        return;
    endMarkingClock();
    comNetwork->cancelTransfer();
    sendCommand(QByteArray(1, '\x18'));
    // A "VK-A" frame preview repeats after every transfer while this is set;
    // the stop has to end the repetition too.
    if (MarkingFlags::relief3DActive && runKind == 0)
        MarkingFlags::staticPreview = false;
    endRun();
}

void Relief3D::onProgressCancel()
{
    endMarkingClock();
    if (comNetwork) {
        comNetwork->cancelTransfer();
        sendCommand(QByteArray(1, '\x18'));
    }
    markData.clear();
    endRun();
}

void Relief3D::onTipConfirm()
{
    if (MarkingFlags::relief3DActive)
        endRun();
}

void Relief3D::onTipMark()
{
    if (!MarkingFlags::relief3DActive)
        return;
    if (DeviceModel::isVkA() && comNetwork) {
        comNetwork->cancelTransfer();
        sendCommand(QByteArray(1, '\x18'));
        endRun();
    }
    on_markBtn_2_clicked();
}

void Relief3D::onGenerationFailed(const QString &reason)
{
    // Nothing was sent: the data were never made. A cancelled generation
    // has ended the run before, and says nothing here.
    if (!MarkingFlags::relief3DActive)
        return;
    qDebug() << "3D浮雕数据生成失败：" << reason;
    endRun(tr("数据生成失败"), reason);
}

void Relief3D::onLinkLost()
{
    // A reconnection wait counts its own failures.
    if (!MarkingFlags::relief3DActive || m_reconnectTimer || !comNetwork)
        return;
    const bool network = comNetwork->getConnectType() == 0;
    const bool down = !comNetwork->isTelnetConnected() || (network && !comNetwork->isDeviceConnected());
    if (down)
        endRun(tr("数据发送失败"));
}

// --- focus and lift --------------------------------------------------------------

void Relief3D::on_focusBtn_2_clicked()
{
    sendCommand(QByteArrayLiteral("$FA\n"));
}

void Relief3D::sendAxisCommand(bool upward)
{
    // A step past the lift's travel, or no number, is refused by the field.
    NumberField *step = ui->lineEdit_ZaxisHeight_2;
    step->setRule(ZAxisCommand::stepRule(CommonApi::GlobaDevParam));
    if (!step->commit() || !step->checkHeld())
        return;
    sendCommand(ZAxisCommand::move(step->value(), upward));
}

void Relief3D::on_upwardBtn_2_clicked()
{
    sendAxisCommand(true);
}

void Relief3D::on_downwardBtn_2_clicked()
{
    sendAxisCommand(false);
}
