#include "ConnectDevicesWidget.h"
#include "ui_ConnectDevicesWidget.h"

#include "ComNetwork.h"
#include "ConfigSettings.h"
#include "ControllerReplies.h"
#include "DeviceState.h"
#include "JobDataShaper.h"
#include "MarkingFlags.h"
#include "FirmwareFiles.h"
#include "ObjectRegistry.h"
#include "PowerEventMonitor.h"
#include "RegisteredComponents.h"
#include "ScreenScaleManager.h"
#include "SystemSwitches.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QTcpSocket>
#include <QTimer>

namespace {
const char *const TipDialog = "MarkTipDialog";

QString fullPrecision(const QVariant &value)
{
    return QString::number(value.toString().trimmed().toDouble(), 'g', 17);
}
} // namespace

ConnectDevicesWidget::ConnectDevicesWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ConnectDevicesWidget)
{
    qRegisterMetaType<DeviceInfo>("DeviceInfo");
    ui->setupUi(this);
    m_settings = qobject_cast<ConfigSettings *>(ObjectRegistry::findObject(QStringLiteral("ConfigSettings")));
    m_link = qobject_cast<ComNetwork *>(ObjectRegistry::findObject(QStringLiteral("ComNetwork")));

    m_connectTimer = new QTimer(this);
    m_connectTimer->setObjectName(QStringLiteral("connectTimer"));
    m_connectTimer->setInterval(100);

    InitSystemSetting();
    ReadSuccessedIp();
    if (ConnectMode == 1)
        startDiscovery();
    initializeTimer();
    initPowerEventHandling();
    updateStyleSheet();

    connect(m_connectTimer, &QTimer::timeout, this, &ConnectDevicesWidget::checkConnection);
    if (m_link) {
        connect(m_link, &ComNetwork::foundDevices, this, &ConnectDevicesWidget::onFoundDevice);
        connect(m_link, &ComNetwork::readTelnet, this, &ConnectDevicesWidget::handleReply);
        connect(m_link->getDeviceSocket(), &QTcpSocket::connected, this, [this] {
            qInfo() << "注：网络设备连接成功";
            showConnected();
            SaveSuccessedIp();
        });
        // The controller exchange begins with the device information.
        connect(m_link->getTelnetSocket(), &QTcpSocket::connected, this,
                [this] { m_link->sendTelnet(QByteArrayLiteral("$AI\n")); });
        connect(m_link, &ComNetwork::tcpError, this, &ConnectDevicesWidget::onTcpError);
        connect(m_link, &ComNetwork::SPortError, this, &ConnectDevicesWidget::onSerialPortError);
        connect(m_link, &ComNetwork::sendOpenFail, this, &ConnectDevicesWidget::onOpenFail);
    }
    if (Quarvel *quarvel = RegisteredComponents::facade()) {
        connect(quarvel, &Quarvel::genPDataFinish, this,
                [this, quarvel] { onPreviewDataReady(quarvel->gePreviewData()); });
        connect(quarvel, &Quarvel::genMDataFinish, this, [this, quarvel] { onMarkDataReady(quarvel->getMarkData()); });
    }

    ScreenScaleManager::instance()->registerWidget(this);
}

ConnectDevicesWidget::~ConnectDevicesWidget()
{
    ScreenScaleManager::instance()->unregisterWidget(this);
    delete ui;
}

void ConnectDevicesWidget::setLabel(const QString &text)
{
    ui->label->setText(text);
}

bool ConnectDevicesWidget::channelUp() const
{
    return m_link && (m_link->isTelnetConnected() || m_link->isDeviceConnected());
}

// ---------------------------------------------------------------------------
// Settings initialisation

void ConnectDevicesWidget::InitSystemSetting()
{
    if (m_settings && m_settings->containsPath(QStringLiteral("System/GlobalParam"))) {
        m_globalParams = m_settings->value(QStringLiteral("System"), QStringLiteral("GlobalParam")).toMap();
        m_lensSize = m_settings->value(QStringLiteral("System"), QStringLiteral("SceneSize")).toInt();
        ConnectMode = m_settings->value(QStringLiteral("System"), QStringLiteral("connectMode")).toInt();
        qInfo() << "全局参数个数" << m_globalParams.size();
        qInfo() << "上一次连接的激光器场镜大小:" << m_lensSize;
        // Data generation uses the last controller's parameters until one
        // answers.
        if (!m_globalParams.isEmpty())
            RegisteredComponents::pushDevParams(m_globalParams);
        if (Quarvel *quarvel = RegisteredComponents::facade())
            quarvel->setSceneSize(m_lensSize == -1 ? 110 : m_lensSize);
        qInfo() << "设置视图大小" << m_lensSize;
    } else if (m_settings) {
        m_settings->setValue(QStringLiteral("System"), QStringLiteral("GlobalParam"), m_globalParams);
        m_settings->setValue(QStringLiteral("System"), QStringLiteral("SceneSize"), m_lensSize);
        m_settings->setValue(QStringLiteral("System"), QStringLiteral("connectMode"), ConnectMode);
    }
    {
        const QSignalBlocker blocker(ui->ConnectionMethodCB);
        ui->ConnectionMethodCB->setCurrentIndex(ConnectMode);
    }
    ui->pushButton->setVisible(ConnectMode != 0);
}

// ---------------------------------------------------------------------------
// Controller replies

void ConnectDevicesWidget::handleReply(QString reply)
{
    qDebug() << "connect打印收到的telnet recv : " << reply;
    if (reply.size() < 5)
        return;
    if (MarkingFlags::any3DActive()) {
        qInfo() << "3D内雕或3D浮雕正在发送数据，禁止定时器触发，当前不会根据激光器状态关闭激光器";
        return;
    }
    if (channelUp())
        processTelnetString(reply);

    // The last five characters are the controller's closing acknowledgement.
    const QString body = reply.chopped(5);

    if (reply.contains(QLatin1String("Finish"))) {
        if (SystemSwitches::autoUpdate && !m_itemsRefreshed) {
            // Variable texts and serial numbers advance once per finished
            // job, however often the controller repeats "Finish".
            if (Quarvel *quarvel = RegisteredComponents::facade())
                quarvel->updateAllItems();
            m_itemsRefreshed = true;
        }
        if (m_markTimer && m_markTimer->isActive() && !SystemSwitches::isBatchMarking()) {
            qInfo() << "收到readTelnet信号，且回复带有Finish,停止计时器计时";
            m_markTimer->stop();
        }
        if (!SystemSwitches::isBatchMarking())
            m_tipCloseTimer->start(1000);
    }

    emit sendeFocusMode();
    emit sendupdatethcikness();

    const bool secondLens = DeviceStatusMap.value(QStringLiteral("fm")).toInt() != 0;
    const QString lensCode = secondLens ? QStringLiteral("$FM11") : QStringLiteral("$FM01");
    int lens = int(CommonApi::GlobaDevParam.value(lensCode).toString().trimmed().toDouble());
    if (lens == 0)
        lens = 150;
    if (ControllerReplies::isFieldSizeInRange(lens)) {
        m_lensSize = lens;
        if (m_settings)
            m_settings->setValue(QStringLiteral("System"), QStringLiteral("SceneSize"), m_lensSize);
    } else {
        qWarning() << "lens size" << lens << "out of range; kept" << m_lensSize;
    }

    parseDeviceInfo(body);

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body.toUtf8(), &error);
    if (error.error == QJsonParseError::NoError && !document.isNull()) {
        if (!document.isObject())
            return;
        qInfo() << "json数据不为空";
        ConnectedDevice = ControllerReplies::deviceFromJson(document.object());
        qInfo() << "保存全局设备信息";
        if (m_link)
            m_link->sendTelnet(QByteArrayLiteral("$$A\n"));
        return;
    }

    // Every reply that is no device information renews the login. The line
    // carries the controller's key: it is never logged.
    if (Quarvel *quarvel = RegisteredComponents::facade()) {
        const QByteArray login = quarvel->grblLogin(ConnectedDevice.ID);
        if (!login.isEmpty() && m_link)
            m_link->sendTelnet(login);
    }

    QMap<QString, QString> codes = ControllerReplies::collectCodes(body);
    const qsizetype count = codes.size();
    if (count < 10)
        return;
    const bool incremental = ControllerReplies::isIncrementalDump(codes, body);
    ControllerReplies::dropOutOfRange(codes);
    QVariantMap entries;
    for (auto it = codes.cbegin(); it != codes.cend(); ++it)
        entries.insert(it.key(), it.value());

    if (incremental) {
        qInfo() << "检测到增量参数更新 (数量:" << count << ")，合并到全局参数。";
        for (auto it = entries.cbegin(); it != entries.cend(); ++it)
            CommonApi::GlobaDevParam.insert(it.key(), it.value());
        emit updatePortParams();
        return;
    }
    applyFullDump(entries);
}

void ConnectDevicesWidget::applyFullDump(const QVariantMap &entries)
{
    qInfo() << "获取新的设备全局参数";
    CommonApi::GlobaDevParam = entries;
    qInfo() << "打印设别全局参数个数：" << entries.size();
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        qDebug() << "新的设备全局参数it.key键:" << it.key() << ", " << "新的设备全局参数it.value值："
                 << fullPrecision(it.value());

    if (m_link) {
        // "VK-A" boards take their time over frames; a time-out would cut
        // a long file off.
        if (DeviceModel::isVkA()) {
            qInfo() << "静态板卡使用超时";
            m_link->useTimeOut(false);
        } else {
            m_link->useTimeOut(true);
        }
    }

    // The work area follows "$130".
    RegisteredComponents::pushDevParams(entries);

    if (m_settings)
        m_settings->setValue(QStringLiteral("System"), QStringLiteral("GlobalParam"), entries);

    if (m_link) {
        m_link->sendTelnet(QByteArrayLiteral("?\n"));
        m_link->sendTelnet(QByteArrayLiteral("$$H\n"));
    }

    qInfo() << "更新场镜参数";
    DeviceStatusMap.insert(QStringLiteral("fm"), entries.value(QStringLiteral("$HW05")).toString().trimmed().toInt());

    // The field-correction page (AreaMirrorCorrect) re-reads its correction
    // and camera parameters for lens "fm" here once it exists.

    RegisteredComponents::invoke("PowerMapping", "reloadFromDevice");
    qInfo() << "读取脉宽映射表参数";
    RegisteredComponents::invoke("PluseFrequencyMap", "reloadFromDevice");

    if (DeviceModel::isVkB())
        RegisteredComponents::invoke("SystemSettingWidget", "HideMode", Q_ARG(bool, true));
    if (DeviceModel::isVkA())
        RegisteredComponents::invoke("SystemSettingWidget", "HideMode", Q_ARG(bool, false));

    emit sendUpdateDrawToolBar();
    emit sendUpdateMarkSettingWidget();
    emit updateCameraParams();

    updateMarkSourceLight();

    qInfo() << "当前高度:" << CommonApi::GlobaDevParam.value(QStringLiteral("$M206")).toString().trimmed().toDouble();

    const bool secondLens = DeviceStatusMap.value(QStringLiteral("fm")).toInt() != 0;
    const double step = CommonApi::GlobaDevParam.value(secondLens ? QStringLiteral("$VC116") : QStringLiteral("$VC016"))
                            .toString()
                            .trimmed()
                            .toDouble();
    emit updateStepDistance(step);

    if (ui->ConnectionMethodCB->currentIndex() == 0 && m_link && m_link->isDeviceConnected()) {
        setLabel(tr("USB连接成功"));
        ui->DevicesComboBox->clear();
        ui->DevicesComboBox->addItem(QIcon(), ControllerReplies::usbDeviceItemText(ConnectedDevice));
    }
}

void ConnectDevicesWidget::updateMarkSourceLight()
{
    Quarvel *quarvel = RegisteredComponents::facade();
    if (!quarvel)
        return;
    const QList<int> sources = quarvel->getLaserSources();
    qInfo() << "更新光源设置";
    emit sendSource(sources);
    qInfo() << "收到回复更新光源显示";
}

void ConnectDevicesWidget::parseDeviceInfo(const QString &text)
{
    dev_info device;
    if (!ControllerReplies::extractDeviceInfo(text, device))
        return;
    ConnectedDevice = device;
    qInfo() << "设备信息获取成功";
}

void ConnectDevicesWidget::processTelnetString(const QString &reply)
{
    ControllerReplies::applyStatusLines(reply);
    RegisteredComponents::pushDevParams(CommonApi::GlobaDevParam);

    const QString status = DeviceStatusMap.value(QStringLiteral("status")).toString();
    m_statusCopy.insert(QStringLiteral("status"), status);
    if (channelUp())
        updateStatusLabel();

    if (reply.contains(QLatin1String("IRQ:1")))
        return;

    const bool vkA = DeviceModel::isVkA();
    if (reply.contains(QLatin1String("<IRQ:2>"))) {
        if (status == QLatin1String("Alarm") || status == QLatin1String("Run"))
            return;
        if (vkA) {
            if (interruptLocked)
                qInfo() << "[IRQ:2] 抢占：取消之前的中断处理，转为打标";
            interruptLocked = true;
            pendingRequest = 2;
            qInfo() << "[IRQ:2] 锁定中断处理，等待 genMDataFinish...";
        }
        qInfo() << "中断信号：准备开始加工";
        if (MarkingFlags::batchPreviewActive) {
            MarkingFlags::batchStartRequested = true;
            return;
        }
        if (vkA && m_link) {
            // The board is still running the red-light preview; 0x18 ends it
            // before the mark job arrives.
            m_link->cancelTransfer();
            m_link->sendTelnet(QByteArray(1, '\x18'));
            qInfo() << "停止加工";
            MarkingFlags::engraving3DActive = false;
            MarkingFlags::relief3DActive = false;
        }
        pendingRequest = 2;
        emit sendMWorkInterrupt();
    }

    if (reply.contains(QLatin1String("<IRQ:4>"))) {
        if (status == QLatin1String("Alarm") || status == QLatin1String("Run") || status == QLatin1String("Frame"))
            return;
        if (vkA) {
            if (interruptLocked)
                qInfo() << "[IRQ:4] 抢占：取消之前的中断处理，转为预览";
            interruptLocked = true;
            pendingRequest = 1;
            qInfo() << "[IRQ:4] 锁定中断处理，等待 genPDataFinish...";
        }
        qInfo() << "收到响应中断信号";
        pendingRequest = 1;
        emit sendMPreviewInterrupt();
    }

    if (MarkingFlags::staticPreview || SystemSwitches::continuousMarking) {
        qInfo() << "staticPreview静态预览：" << MarkingFlags::staticPreview;
        qInfo() << "continuousMarking连续标刻：" << SystemSwitches::continuousMarking;
        if ((status == QLatin1String("Alarm") || status == QLatin1String("Idle")) && !isHidden()) {
            qInfo() << "静态板卡：激光器为报警状态，关闭窗口";
            RegisteredComponents::invoke(TipDialog, "CloseDialog");
        } else {
            qInfo() << "静态预览不关闭提示窗口,连续标刻模式不关闭提示窗口";
        }
    } else if (SystemSwitches::isBatchMarking()) {
        if (MarkingFlags::batchPreviewActive) {
            qInfo() << "批量标刻模式下红光预览模式，判断是否关闭提示窗口";
            RegisteredComponents::invoke(TipDialog, "CloseDialog");
        }
    } else {
        qInfo() << "收到板卡回复，判断激光器当前状态是否关闭提示窗口";
        RegisteredComponents::invoke(TipDialog, "CloseDialog");
    }
}

void ConnectDevicesWidget::updateStatusLabel()
{
    const QString text = ControllerReplies::statusText(m_statusCopy.value(QStringLiteral("status")).toString(),
                                                       DeviceStatusMap.value(QStringLiteral("errorCode")).toString());
    if (!text.isNull())
        ui->StatusLabel->setText(text);
}

// ---------------------------------------------------------------------------
// Job data delivery

QByteArray ConnectDevicesWidget::MarkDataByteConcate()
{
    const int copies = SystemSwitches::continuousMarking ? 999 : MarkingFlags::markCount;
    int placed = 0;
    const QByteArray result = JobDataShaper::repeatMarkData(m_markData, copies, &placed);
    qInfo() << "多次打标数据拼接完成：次数=" << placed << "，单次数据大小=" << qMax<qsizetype>(0, m_markData.size() - 8)
            << "，总数据大小=" << result.size();
    return result;
}

QByteArray ConnectDevicesWidget::PreviewDataByteConcate()
{
    return JobDataShaper::lengthenPreview(m_previewData);
}

bool ConnectDevicesWidget::sendPreview(bool lengthen)
{
    bool ok = false;
    if (DeviceModel::isVkA())
        ok = m_link->sendFile(1, lengthen ? PreviewDataByteConcate() : m_previewData);
    if (DeviceModel::isVkB())
        ok = m_link->sendFile(7, m_previewData);
    return ok;
}

bool ConnectDevicesWidget::sendMark(bool repeat)
{
    bool ok = false;
    if (DeviceModel::isVkA())
        ok = m_link->sendFile(0, repeat ? MarkDataByteConcate() : m_markData);
    if (DeviceModel::isVkB())
        ok = m_link->sendFile(2, m_markData);
    return ok;
}

void ConnectDevicesWidget::onPreviewDataReady(const QByteArray &data)
{
    const bool vkA = DeviceModel::isVkA();
    if (vkA) {
        interruptLocked = false;
        qInfo() << "[genPDataFinish] 红光数据处理完成，解除中断锁定";
        if (pendingRequest != 1) {
            qInfo() << "[genPDataFinish] 预览数据生成完成，但最新请求不是预览（可能已被打标/F2抢占），忽略本次数据";
            return;
        }
        pendingRequest = 0;
    }
    m_previewData = data;
    if (Quarvel *quarvel = RegisteredComponents::facade()) {
        const double estimated = quarvel->getMarkEVTime();
        qInfo() << "获取预估时间：" << estimated;
        RegisteredComponents::invoke(TipDialog, "setEstimatedTime", Q_ARG(double, estimated));
    }
    if (!m_link)
        return;

    if (m_link->getConnectType() == 1) {
        qInfo() << "发送USB数据";
        if (vkA)
            qInfo() << "静态板卡准备发送红光数据";
        if (!sendPreview(true)) {
            qWarning() << "发送数据失败";
            emit m_link->sendOpenFail();
        } else {
            if (vkA)
                emit sendMPreviewTip();
            qInfo() << "发送红光数据二进制包";
        }
    } else if (m_link->isDeviceConnected() || m_link->getConnectType() != 0) {
        if (sendPreview(true))
            qInfo() << "112233发送红光数据二进制包";
        else
            emit m_link->tcpError();
    } else {
        startRetry(true);
    }
}

void ConnectDevicesWidget::onMarkDataReady(const QByteArray &data)
{
    if (MarkingFlags::any3DActive()) {
        qInfo() << "3D内雕与3D浮雕单独处理";
        return;
    }
    const bool vkA = DeviceModel::isVkA();
    const bool vkB = DeviceModel::isVkB();
    if (vkA) {
        interruptLocked = false;
        qInfo() << "[genMDataFinish] 激光数据处理完成，解除中断锁定";
        if (pendingRequest != 2) {
            qInfo() << "[genMDataFinish] 打标数据生成完成，但最新请求不是打标（可能已被预览/F1抢占），忽略本次数据";
            return;
        }
        pendingRequest = 0;
    }
    qInfo() << "connectDevices生成激光数据";
    m_markData = data;
    if (!m_link)
        return;

    if (m_link->getConnectType() == 1) {
        qInfo() << "发送串口数据";
        bool ok = false;
        if (vkA) {
            qInfo() << "静态板卡准备发送激光数据" << m_markData.size();
            m_itemsRefreshed = false;
            ok = m_link->sendFile(0, MarkDataByteConcate());
        }
        if (vkB) {
            qInfo() << "m_markData大小:" << m_markData.size();
            ok = m_link->sendFile(2, m_markData);
        }
        const char *text = "发送激光数据";
        if (ok) {
            if (vkA) {
                qInfo() << "静态板卡：数据生成完毕";
                emit sendMDataTip();
            }
            if (vkB) {
                qInfo() << "DIY板卡：数据发送成功完毕";
                m_itemsRefreshed = false;
            }
        } else {
            qWarning() << "串口数据发送失败！";
            emit m_link->sendOpenFail();
            text = "数据发送失败";
        }
        emit sendProgressDialogSignal(tr(text));
        return;
    }

    if (!m_link->isDeviceConnected() && ui->ConnectionMethodCB->currentIndex() == 1) {
        startRetry(false);
        return;
    }
    // Over the network a "VK-A" job goes out once, whatever the mark count.
    if (sendMark(false)) {
        // A new job: its "Finish" advances variable texts again, as on the
        // USB link and after a reconnect.
        m_itemsRefreshed = false;
        emit sendProgressDialogSignal(tr("发送激光数据"));
    } else {
        emit m_link->tcpError();
        emit sendProgressDialogSignal(tr("数据发送失败"));
    }
}

void ConnectDevicesWidget::startRetry(bool preview)
{
    setLabel(tr("正在连接网络 请稍等..."));
    m_link->reconnectDevice();
    auto *timer = new QTimer(this);
    timer->setInterval(1000);
    connect(timer, &QTimer::timeout, this, [this, timer, preview] {
        if (preview)
            retryPreviewSend(timer);
        else
            retryMarkSend(timer);
    });
    timer->start();
}

void ConnectDevicesWidget::retryPreviewSend(QTimer *timer)
{
    qInfo() << "error错误次数" << m_previewRetries;
    if (m_link->isDeviceConnected()) {
        // Released after this tick has returned: the tick runs inside the timer.
        timer->stop();
        timer->deleteLater();
        m_previewRetries = 0;
        if (sendPreview(true))
            qInfo() << "发送红光数据二进制包";
        else
            emit m_link->tcpError();
        return;
    }
    if (++m_previewRetries >= 4) {
        timer->stop();
        timer->deleteLater();
        m_previewRetries = 0;
        setLabel(tr("网络重连，请重试"));
    }
}

void ConnectDevicesWidget::retryMarkSend(QTimer *timer)
{
    if (m_link->isDeviceConnected()) {
        timer->stop();
        timer->deleteLater();
        m_markRetries = 0;
        if (DeviceModel::isVkA())
            m_itemsRefreshed = false;
        if (sendMark(false)) {
            emit sendProgressDialogSignal(tr("发送激光数据"));
            m_itemsRefreshed = false;
        } else {
            emit m_link->tcpError();
            emit sendProgressDialogSignal(tr("数据发送失败"));
        }
        return;
    }
    if (++m_markRetries >= 4) {
        timer->stop();
        timer->deleteLater();
        m_markRetries = 0;
        setLabel(tr("网络重连，请重试"));
    }
}

// ---------------------------------------------------------------------------
// Status poll and marking time

void ConnectDevicesWidget::initializeTimer()
{
    m_statusTimer = new QTimer(this);
    m_statusTimer->setObjectName(QStringLiteral("statusTimer"));
    m_statusTimer->setInterval(60000);
    connect(m_statusTimer, &QTimer::timeout, this, &ConnectDevicesWidget::onStatusPoll);

    m_markTimer = new QTimer(this);
    m_markTimer->setObjectName(QStringLiteral("markTimer"));
    m_markTimer->setInterval(100);
    ObjectRegistry::registerObject(m_markTimer, QStringLiteral("QTimer"));
    connect(m_markTimer, &QTimer::timeout, this, &ConnectDevicesWidget::onMarkTimerTick);

    m_tipCloseTimer = new QTimer(this);
    m_tipCloseTimer->setObjectName(QStringLiteral("tipCloseTimer"));
    m_tipCloseTimer->setSingleShot(true);
    connect(m_tipCloseTimer, &QTimer::timeout, this, &ConnectDevicesWidget::onTipCloseTimeout);

    if (QObject *dialog = ObjectRegistry::findObject(QString::fromLatin1(TipDialog))) {
        const QMetaObject *meta = dialog->metaObject();
        if (meta->indexOfSignal("pauseTiming(bool)") >= 0)
            connect(dialog, SIGNAL(pauseTiming(bool)), this, SLOT(onPauseTiming(bool)));
        if (meta->indexOfSignal("confirmBtnClicked()") >= 0)
            connect(dialog, SIGNAL(confirmBtnClicked()), this, SLOT(onConfirmBtnClicked()));
    }

    m_statusTimer->start();
}

void ConnectDevicesWidget::onStatusPoll()
{
    if (!m_link || !m_link->isTelnetConnected())
        return;
    if (MarkingFlags::any3DActive()) {
        qInfo() << "当前是内雕和浮雕模式，禁止定时器定时触发获取当前状态";
        return;
    }
    m_link->sendTelnet(QByteArrayLiteral("?\n"));
    qInfo() << "定时器触发" << QDateTime::currentDateTime();
}

void ConnectDevicesWidget::onMarkTimerTick()
{
    if (m_timingRunning)
        RegisteredComponents::invoke(TipDialog, "setTimingTime",
                                     Q_ARG(double, m_markSeconds + m_markClock.elapsed() / 1000.0));
}

void ConnectDevicesWidget::onResetTimingTime()
{
    m_markSeconds = 0.0;
    m_markClock.invalidate();
    m_timingRunning = false;
    m_markTimer->stop();
    RegisteredComponents::invoke(TipDialog, "setTimingTime", Q_ARG(double, 0.0));
    m_markClock.start();
    m_timingRunning = true;
    m_markTimer->start();
}

void ConnectDevicesWidget::onPauseTiming(bool paused)
{
    if (paused) {
        if (m_markClock.isValid())
            m_markSeconds += m_markClock.elapsed() / 1000.0;
        m_markClock.invalidate();
        m_timingRunning = false;
        m_markTimer->stop();
        qInfo() << "------暂停中------";
        qInfo() << "打印保存累计的时间：" << m_markSeconds;
        return;
    }
    m_markClock.start();
    m_timingRunning = true;
    if (!m_markTimer->isActive()) {
        m_markTimer->start();
        qInfo() << "-----重新打开计时计时器-----";
    } else {
        qInfo() << "-----connect不重复打开定时器-----";
    }
    qInfo() << "------重新恢复------";
}

void ConnectDevicesWidget::onConfirmBtnClicked()
{
    if (m_markTimer->isActive()) {
        m_markTimer->stop();
        qInfo() << "收到停止按钮信号，停止计时器";
    }
}

void ConnectDevicesWidget::onTipCloseTimeout()
{
    QObject *dialog = ObjectRegistry::findObject(QString::fromLatin1(TipDialog));
    if (!dialog)
        return;
    // While the controller traces the outline the job is not over.
    const bool framing = DeviceStatusMap.value(QStringLiteral("status")).toString() == QLatin1String("Frame");
    if (framing && m_link && m_link->isTelnetConnected())
        return;
    qInfo() << "打标完成，1秒后自动关闭标刻提示窗口";
    QMetaObject::invokeMethod(dialog, "close", Qt::DirectConnection);
}

// ---------------------------------------------------------------------------
// Discovery and connecting

void ConnectDevicesWidget::startDiscovery()
{
    m_deviceList.clear();
    ui->DevicesComboBox->clear();
    if (m_link)
        m_link->findDevice();
}

void ConnectDevicesWidget::onFoundDevice(const dev_info &device)
{
    // A controller that answers twice is listed twice, as it answered.
    const QString text = ControllerReplies::discoveryItemText(device.Model, device.MAC);
    const DeviceInfo entry{device.Model, device.address, device.MAC};
    m_deviceList.append(entry);
    qInfo() << "设备名" << text << "m_deviceList个数" << m_deviceList.size();
    const QSignalBlocker blocker(ui->DevicesComboBox);
    ui->DevicesComboBox->addItem(QIcon(), text, QVariant::fromValue(entry));
}

void ConnectDevicesWidget::on_ConnectionMethodCB_currentIndexChanged(int index)
{
    ConnectMode = index;
    if (m_settings)
        m_settings->setValue(QStringLiteral("System"), QStringLiteral("connectMode"), index);
    if (index == 1) {
        if (m_link && ui->ConnectionMethodCB->currentText() == tr("网络"))
            m_link->setConnectType(0);
        startDiscovery();
        ui->pushButton->show();
    } else if (index == 0) {
        // The link type changes only at the next Connect.
        ui->DevicesComboBox->clear();
        ui->pushButton->hide();
    }
}

void ConnectDevicesWidget::on_pushButton_clicked()
{
    if (m_link && ui->ConnectionMethodCB->currentText() == tr("网络"))
        m_link->setConnectType(0);
    startDiscovery();
}

void ConnectDevicesWidget::on_ConnectBtn_clicked()
{
    if (!m_link)
        return;
    const int method = ui->ConnectionMethodCB->currentIndex();
    if (method == 0) {
        m_link->setConnectType(1);
        m_link->updateSerialPorts();
        m_link->sendTelnet(QByteArrayLiteral("$AI\n"));
    } else if (method == 1) {
        const int i = ui->DevicesComboBox->currentIndex();
        if (i < 0 || i >= m_deviceList.size())
            return;
        const DeviceInfo entry = ui->DevicesComboBox->itemData(i).value<DeviceInfo>();
        qInfo() << "正在连接设备：" << entry.model << "IP:" << entry.address.toString();
        connectToDevice(entry.address);
    }
}

void ConnectDevicesWidget::connectToDevice(const QHostAddress &address)
{
    m_link->DestroyTelnet();
    m_link->connectTelnet(address);
    m_link->DestroyConnection();
    m_link->connectDevice(address);
    m_connectAttempts = 0;
    setLabel(tr("正在连接网络，请稍等..."));
    m_connectTimer->start();
}

void ConnectDevicesWidget::checkConnection()
{
    if (m_link && m_link->isDeviceConnected()) {
        m_connectTimer->stop();
        showConnected();
        return;
    }
    if (++m_connectAttempts >= 4) {
        m_connectTimer->stop();
        setLabel(tr("网络重连失败，请重试"));
        qWarning() << "重连失败，已达到最大重试次数";
    }
}

void ConnectDevicesWidget::showConnected()
{
    setLabel(QStringLiteral("%1:%2").arg(tr("设备已连接"), ui->DevicesComboBox->currentText()));
}

// ---------------------------------------------------------------------------
// Link loss

void ConnectDevicesWidget::onTcpError()
{
    if (ui->ConnectionMethodCB->currentIndex() == 1)
        setLabel(tr("网络已断开，请重新连接"));
    checkRunningJob(true);
}

void ConnectDevicesWidget::onSerialPortError()
{
    setLabel(tr("USB连接已断开，请重新连接"));
    checkRunningJob(false);
}

void ConnectDevicesWidget::onOpenFail()
{
    setLabel(tr("USB连接失败"));
}

void ConnectDevicesWidget::checkRunningJob(bool network)
{
    if (DeviceStatusMap.value(QStringLiteral("status")).toString() != QLatin1String("Run"))
        return;
    qWarning() << (network ? "tcp错误发生，当前激光器状态是运行状态，关闭标刻提示框"
                           : "串口发生错误，当前激光器状态是运行状态，关闭标刻提示框");
    RegisteredComponents::invoke(TipDialog, "close");
    // Link notices keep arriving while the box's own event loop runs.
    if (m_lostBoxShown)
        return;
    m_lostBoxShown = true;
    QMessageBox box(this);
    box.setObjectName(QStringLiteral("connectionLostBox"));
    box.setIcon(QMessageBox::Information);
    box.setWindowTitle(tr("提示"));
    box.setText(tr("设备连接已断开，如需停止加工请按急停键"));
    QPushButton *ok = box.addButton(tr("确定"), QMessageBox::AcceptRole);
    ok->setMinimumSize(40, 25);
    ok->setStyleSheet(QStringLiteral("QPushButton {background-color: #158cc5;color: white;border-radius: 4px;}"
                                     "QPushButton:hover{background-color: #02b5ec;}"));
    box.setMinimumSize(300, 100);
    box.setFont(QFont(QStringLiteral("Microsoft YaHei UI"), 10));
    box.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.exec();
    m_lostBoxShown = false;
}

// ---------------------------------------------------------------------------
// Reconnect after the display wakes

void ConnectDevicesWidget::initPowerEventHandling()
{
    m_wakeTimer = new QTimer(this);
    m_wakeTimer->setObjectName(QStringLiteral("wakeTimer"));
    m_wakeTimer->setInterval(5000);
    m_wakeTimer->setSingleShot(true);
    m_wakeTimer->setTimerType(Qt::PreciseTimer);
    connect(m_wakeTimer, &QTimer::timeout, this, &ConnectDevicesWidget::onWakeTimeout);
    connect(PowerEventMonitor::instance(), &PowerEventMonitor::displayTurnedOn, this,
            &ConnectDevicesWidget::onDisplayTurnedOn);
}

void ConnectDevicesWidget::onDisplayTurnedOn()
{
    qInfo() << "显示器打开，准备检查USB连接";
    if (m_reconnecting)
        return;
    m_reconnecting = true;
    m_wakeTimer->start();
}

void ConnectDevicesWidget::onWakeTimeout()
{
    m_reconnecting = false;
    checkAndReconnect();
}

void ConnectDevicesWidget::checkAndReconnect()
{
    if (m_reconnecting || !m_link)
        return;
    m_reconnecting = true;
    if ((ConnectMode == 0 && m_link->isDataPortOpen()) || !m_link->isDeviceConnected()) {
        qInfo() << "息屏自动重连";
        on_ConnectBtn_clicked();
    } else if (ConnectMode == 1 && ui->DevicesComboBox->currentIndex() != 0) {
        qInfo() << "息屏自动重连";
        on_ConnectBtn_clicked();
    }
    m_reconnecting = false;
}

// ---------------------------------------------------------------------------
// Remembered device

QString ConnectDevicesWidget::deviceConnectFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/MarkConfig")
        + QStringLiteral("/") + QStringLiteral("DeviceConnect") + QStringLiteral(".ini");
}

void ConnectDevicesWidget::ReadSuccessedIp()
{
    const QString path = deviceConnectFilePath();
    if (!QFileInfo::exists(path)) {
        qInfo() << "配置文件不存在";
        return;
    }
    const QSettings file(path, QSettings::IniFormat);
    m_lastDeviceIp = QHostAddress(file.value(QStringLiteral("NetWork/Ip")).toString());
    m_lastDeviceMac = file.value(QStringLiteral("NetWork/mac")).toString();
    qInfo() << "读取上一次ip内容：" << m_lastDeviceIp.toString();
    qInfo() << "读取上一次的Mac名称：" << m_lastDeviceMac;
}

void ConnectDevicesWidget::SaveSuccessedIp()
{
    qInfo() << "创建文件";
    const QString path = deviceConnectFilePath();
    if (!QFileInfo::exists(path)) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            qInfo() << "配置文件创建成功";
        else
            qWarning() << " 创建配置文件失败";
    }
    QSettings file(path, QSettings::IniFormat);
    const int i = ui->DevicesComboBox->currentIndex();
    if (i >= 0 && i < m_deviceList.size()) {
        const DeviceInfo &entry = m_deviceList.at(i);
        file.setValue(QStringLiteral("NetWork/Ip"), entry.address.toString());
        file.setValue(QStringLiteral("NetWork/Name"), entry.model);
        file.setValue(QStringLiteral("NetWork/mac"), entry.mac);
    }
    file.sync();
}

// ---------------------------------------------------------------------------
// Scaling

void ConnectDevicesWidget::applyScale(double factor)
{
    const QList<QWidget *> widgets = findChildren<QWidget *>();
    if (!m_baseSizesRecorded) {
        m_baseSizesRecorded = true;
        for (QWidget *w : widgets) {
            w->setProperty("baseMinHeight", w->minimumHeight());
            w->setProperty("baseMinWidth", w->minimumWidth());
            w->setProperty("baseMaxWidth", w->maximumWidth());
            w->setProperty("baseMaxHeight", w->maximumHeight());
            if (w->font().pointSizeF() > 0 && !w->property("baseFontSize").isValid())
                w->setProperty("baseFontSize", w->font().pointSizeF());
        }
    }
    for (QWidget *w : widgets) {
        // The device drop-down keeps its width on small screens: the item
        // texts are fixed-length and would be cut.
        const bool keepWidth = w == ui->DevicesComboBox && factor < 1.0;
        const int minH = w->property("baseMinHeight").toInt();
        if (minH > 0)
            w->setMinimumHeight(int(minH * factor));
        const int minW = w->property("baseMinWidth").toInt();
        if (minW > 0) {
            if (keepWidth)
                continue;
            w->setMinimumWidth(int(minW * factor));
        }
        const QVariant maxW = w->property("baseMaxWidth");
        if (maxW.isValid()) {
            if (keepWidth)
                continue;
            if (maxW.toInt() >= 1 && maxW.toInt() <= 9999)
                w->setMaximumWidth(int(maxW.toInt() * factor));
        }
        const QVariant maxH = w->property("baseMaxHeight");
        if (maxH.isValid() && maxH.toInt() >= 1 && maxH.toInt() <= 9999)
            w->setMaximumHeight(int(maxH.toInt() * factor));
    }
    updateStyleSheet();
}

void ConnectDevicesWidget::updateStyleSheet()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize size = screen->availableSize();
    const double r = qMin(size.width() / 1920.0, size.height() / 1080.0);
    const auto round = [](double v) { return int(std::lround(v)); };
    const int B = qMax(1, round(r));
    const int R = round(3 * r);
    const int P = round(6 * r);
    const int F = qMax(10, round(9 * r));
    const int L = round(10 * r);
    const int D = round(25 * r);
    const int AW = round(18 * r);
    const int AH = round(20 * r);
    QString sheet;
    sheet += QStringLiteral("QWidget#ConnectDevicesWidget{border:%1px;}").arg(B);
    sheet += QStringLiteral("QGroupBox{background-color:white;border:0px;font:%1px;}").arg(F + 9);
    sheet += QStringLiteral("QComboBox{border:%1px solid gray;border-radius:%2px;padding-left:%3px;}").arg(B).arg(R).arg(L);
    sheet += QStringLiteral("QComboBox::drop-down{width:%1px;background:white;}").arg(D);
    sheet += QStringLiteral("QComboBox::down-arrow{image:url(:/image/downArrow.png);width:%1px;height:%2px;}")
                 .arg(AW)
                 .arg(AH);
    sheet += QStringLiteral("QLabel#label{font:%1pt;border:0px;color:#158cc5;}").arg(F);
    sheet += QStringLiteral("QPushButton#pushButton{background:white;color:black;border:%1px solid #158cc5;"
                            "border-radius:%2px;padding-left:%3px;padding-right:%3px;}")
                 .arg(B)
                 .arg(R)
                 .arg(P);
    sheet += QStringLiteral("QPushButton#pushButton:hover{border:0px;border-radius:%1px;background:#158cc5;color:white;}")
                 .arg(R);
    sheet += QStringLiteral("QPushButton#pushButton:pressed{border:0px;border-radius:%1px;background:#106c96;color:white;}")
                 .arg(R);
    sheet += QStringLiteral("QPushButton#ConnectBtn{border:0px;border-radius:%1px;background:#158cc5;color:white;"
                            "padding-left:%2px;padding-right:%2px;}")
                 .arg(R)
                 .arg(P);
    sheet += QStringLiteral("QPushButton#ConnectBtn:hover{border:0px;border-radius:%1px;background:#02b5ec;color:white;}")
                 .arg(R);
    sheet += QStringLiteral("QPushButton#ConnectBtn:pressed{border:0px;border-radius:%1px;background:#106c96;color:white;}")
                 .arg(R);
    setStyleSheet(sheet);

    if (!property("baseArrowSize").isValid())
        setProperty("baseArrowSize", QSize(18, 20));
    if (QComboBox *combo = findChild<QComboBox *>()) {
        if (!property("baseArrowSize").toSize().isEmpty()) {
            combo->setIconSize(QSize(AW, AH));
            combo->setFixedHeight(round(24 * r) + 2 * B);
        }
    }
}

// ---------------------------------------------------------------------------
// Firmware update

void ConnectDevicesWidget::onUpdateFirmWare()
{
    const QString dir = FirmwareFiles::folder();
    const QString prefix = FirmwareFiles::prefixFor(ConnectedDevice);
    const QString preselected = FirmwareFiles::preselect(dir, prefix);
    const QString filter = QStringLiteral("Binary Files (*.zz)");
    QString path;
    if (preselected.isEmpty()) {
        path = QFileDialog::getOpenFileName(this, tr("升级固件"), dir, filter);
    } else {
        QFileDialog dialog(this, tr("升级固件"), dir, filter);
        dialog.setObjectName(QStringLiteral("firmwareDialog"));
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.selectFile(preselected);
        dialog.setStyleSheet(QStringLiteral(
            "QFileDialog{background-color:#f5f5f5;}"
            "QTreeView,QListView{background-color:white;alternate-background-color:#f0f0f0;"
            "selection-background-color:#158cc5;selection-color:black;border:1px solid #d0d0d0;outline:0;}"
            "QTreeView::item:hover,QListView::item:hover{background-color:#e5f1fb;}"
            "QPushButton{background-color:#158cc5;color:white;border:none;border-radius:3px;padding:6px 16px;}"
            "QPushButton:hover{background-color:#02b5ec;}QPushButton:pressed{background-color:#106c96;}"
            "QPushButton:disabled{background-color:rgb(145,145,145);}"
            "QLineEdit,QComboBox{border:1px solid #d0d0d0;padding:4px;border-radius:3px;}"));
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            path = dialog.selectedFiles().first();
    }
    if (path.isEmpty())
        return;
    sendFirmwareFile(path);
}

void ConnectDevicesWidget::sendFirmwareFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    file.close();
    if (!m_link)
        return;

    if (!m_link->isDeviceConnected()) {
        // The file is not sent after the reconnect: the operator starts the
        // update again on a link that is known to be up.
        setLabel(tr("正在连接网络 请稍等..."));
        m_link->reconnectDevice();
        auto *timer = new QTimer(this);
        timer->setInterval(1000);
        connect(timer, &QTimer::timeout, this, [this, timer] { checkFirmwareReconnect(timer); });
        timer->start();
        return;
    }

    const QString prefix = FirmwareFiles::prefixFor(ConnectedDevice);
    const QString name = QFileInfo(path).fileName();
    const QString refusal = FirmwareFiles::refusal(path, bytes.size(), prefix);
    if (!refusal.isEmpty()) {
        qWarning() << "固件文件被拒绝:" << name << refusal;
        QMessageBox::warning(this, tr("升级固件"), refusal);
        return;
    }
    const QString question = tr("确认将固件发送到设备？\n文件：%1\n大小：%2 字节\n型号：%3")
                                 .arg(name)
                                 .arg(bytes.size())
                                 .arg(prefix);
    if (QMessageBox::question(this, tr("升级固件"), question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;

    if (m_link->sendFile(5, bytes))
        qInfo() << "固件发送成功，大小:" << bytes.size() << "字节";
    else
        emit m_link->tcpError();
}

void ConnectDevicesWidget::checkFirmwareReconnect(QTimer *timer)
{
    if (m_link->isDeviceConnected()) {
        qInfo() << "设备连接成功";
        m_firmwareChecks = 0;
        timer->stop();
        timer->deleteLater();
        return;
    }
    if (++m_firmwareChecks >= 4) {
        m_firmwareChecks = 0;
        timer->stop();
        timer->deleteLater();
        setLabel(tr("网络重连，请重试"));
    }
}
