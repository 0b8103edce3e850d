#include "ControllerSession.h"

#include "ComNetwork.h"
#include "ConfigSettings.h"
#include "ControllerReplies.h"
#include "DeviceInfo/CameraParamMapping.h"
#include "DeviceState.h"
#include "JobDataShaper.h"
#include "MarkingFlags.h"
#include "ObjectRegistry.h"
#include "RegisteredComponents.h"
#include "SystemSwitches.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLocale>
#include <QTcpSocket>
#include <QTimer>

#include <utility>

namespace {
const char *const TipDialog = "MarkTipDialog";

enum RequestKind : int32_t { NoRequest = 0, PreviewRequest = 1, MarkRequest = 2 };

// The texts belong to the connection panel's catalogue, where operators
// have always seen them.
struct SessionTexts
{
    Q_DECLARE_TR_FUNCTIONS(ConnectDevicesWidget)
};

QString fullPrecision(const QVariant &value)
{
    return QString::number(value.toString().trimmed().toDouble(), 'g', 17);
}

// A "VK-A" board serves one machine key at a time; a newer key takes over
// from the one still waiting for its data.
void lockForKey(int32_t kind, const char *takeOverLog, const char *lockedLog)
{
    if (ControllerSession::interruptLocked)
        qInfo() << takeOverLog;
    ControllerSession::interruptLocked = true;
    ControllerSession::pendingRequest = kind;
    qInfo() << lockedLog;
}
} // namespace

ControllerSession::ControllerSession(QObject *parent)
    : QObject(parent)
{
    m_settings = qobject_cast<ConfigSettings *>(ObjectRegistry::findObject(QStringLiteral("ConfigSettings")));
    m_link = qobject_cast<ComNetwork *>(ObjectRegistry::findObject(QStringLiteral("ComNetwork")));

    initSettings();
    initTimers();

    if (m_link) {
        connect(m_link, &ComNetwork::readTelnet, this, &ControllerSession::handleReply);
        // The controller exchange begins with the device information.
        connect(m_link->getTelnetSocket(), &QTcpSocket::connected, this, &ControllerSession::startExchange);
        connect(m_link, &ComNetwork::tcpError, this, &ControllerSession::onTcpError);
        connect(m_link, &ComNetwork::SPortError, this, &ControllerSession::onSerialPortError);
        connect(m_link, &ComNetwork::sendOpenFail, this, &ControllerSession::onOpenFail);
        connect(m_link, &ComNetwork::transferAborted, this, &ControllerSession::onTransferAborted);
        connect(m_link, &ComNetwork::sendFinish, this, [this](int type) {
            // Only mark data the controller took in full make a job whose
            // end advances the variable texts.
            if (m_sending == Sending::Mark
                && (type == int(MarkDataA) || type == int(MarkDataB)))
                m_itemsRefreshed = false;
            m_sending = Sending::Nothing;
        });

        // The parameters are read on every connection, and waited for no
        // longer than the link's settings allow.
        m_exchangeTimer = new QTimer(this);
        m_exchangeTimer->setObjectName(QStringLiteral("exchangeTimer"));
        m_exchangeTimer->setSingleShot(true);
        m_exchangeTimer->setInterval(m_link->settings().parameterTimeoutMs);
        connect(m_exchangeTimer, &QTimer::timeout, this, &ControllerSession::onExchangeTimeout);
        LinkState &state = m_link->linkState();
        m_linkPhase = state.phase();
        m_shownLinkText = state.statusText();
        connect(&state, &LinkState::changed, this, &ControllerSession::onLinkStateChanged);
        state.setExchangeRequired(true);
    }
    if (Quarvel *quarvel = RegisteredComponents::facade()) {
        connect(quarvel, &Quarvel::genPDataFinish, this,
                [this, quarvel] { onPreviewDataReady(quarvel->gePreviewData()); });
        connect(quarvel, &Quarvel::genMDataFinish, this, [this, quarvel] { onMarkDataReady(quarvel->getMarkData()); });
        // A run that failed or was cancelled delivers nothing; the request it
        // answered stops waiting and the operator sees why.
        connect(quarvel, &Quarvel::genPDataFailed, this, [this, quarvel](const QString &reason) {
            onPreviewDataFailed(reason, quarvel->lastGenerationCancelled());
        });
        connect(quarvel, &Quarvel::genMDataFailed, this, [this, quarvel](const QString &reason) {
            onMarkDataFailed(reason, quarvel->lastGenerationCancelled());
        });
    }
}

ControllerSession::~ControllerSession()
{
    if (m_link) {
        disconnect(&m_link->linkState(), nullptr, this, nullptr);
        m_link->linkState().setExchangeRequired(false);
    }
}

void ControllerSession::startExchange()
{
    if (m_link)
        m_link->sendTelnet(QByteArrayLiteral("$AI\n"));
}

void ControllerSession::setScreenQueries(std::function<int()> connectionMethod, std::function<bool()> shown)
{
    m_connectionMethod = std::move(connectionMethod);
    m_shown = std::move(shown);
}

int ControllerSession::connectionMethod() const
{
    return m_connectionMethod ? m_connectionMethod() : ConnectMode;
}

bool ControllerSession::channelUp() const
{
    return m_link && (m_link->isTelnetConnected() || m_link->isDeviceConnected());
}

void ControllerSession::initSettings()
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
}

// ---------------------------------------------------------------------------
// Controller replies

void ControllerSession::handleReply(QString reply)
{
    qDebug() << "connect打印收到的telnet recv : " << reply;
    // The parameters may come in several reads; they count only whole,
    // ended by the controller's "ok".
    bool dumpAnswer = false;
    if (m_awaitingDump) {
        m_dumpText += reply;
        if (!ControllerReplies::isDumpEnded(m_dumpText))
            return;
        reply = std::exchange(m_dumpText, QString());
        m_awaitingDump = false;
        m_exchangeTimer->stop();
        dumpAnswer = true;
    }
    if (reply.size() < 5)
        return;
    // A job's end stops its clock whoever sent the job: a 3D page holds its
    // flag until the board's first line after the data, and that line may
    // be the "Finish" itself (a "VK-A" board starts on its own, a short job
    // ends before anything else is said). Stopped only below, the clock of
    // such a run would count on for good.
    const bool finished = reply.contains(QLatin1String("Finish"));
    if (finished && !SystemSwitches::isBatchMarking()) {
        if (m_markTimer->isActive()) {
            qInfo() << "收到readTelnet信号，且回复带有Finish,停止计时器计时";
            m_markTimer->stop();
        }
        m_tipCloseTimer->start(1000);
    }
    if (MarkingFlags::any3DActive()) {
        qInfo() << "3D内雕或3D浮雕正在发送数据，禁止定时器触发，当前不会根据激光器状态关闭激光器";
        return;
    }
    if (channelUp())
        processTelnetString(reply);

    // The controller closes a reply with "ok". A read may end before it
    // (a serial line delivers in pieces): the reply is then whole as read,
    // and its "ok" comes on its own.
    QString body = reply.endsWith(QLatin1String("\nok\r\n")) ? reply.chopped(5) : reply;
    // An "ok" alone closes an earlier reply. One still waiting on the line
    // when a link opens (a serial line keeps what nobody read) must not
    // hide the reply behind it.
    static const QLatin1String strayOk("ok\r\n");
    while (body.size() > strayOk.size() && body.startsWith(strayOk))
        body.remove(0, strayOk.size());

    if (finished && !m_itemsRefreshed) {
        // Variable texts and serial numbers advance once per finished
        // job, however often the controller repeats "Finish". A job
        // ended while the switch was off has had its chance: a later
        // preview's "Finish" must not advance for it.
        if (SystemSwitches::autoUpdate) {
            if (Quarvel *quarvel = RegisteredComponents::facade())
                quarvel->updateAllItems();
        }
        m_itemsRefreshed = true;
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
        // Every reply comes here, and each write puts the whole file in
        // place and syncs it: written only when the stored size differs.
        if (m_settings && m_settings->value(QStringLiteral("System"), QStringLiteral("SceneSize")).toInt() != m_lensSize)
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
        // A new connection: its missing login key is told once more.
        m_loginKeyMissingTold = false;
        if (m_link) {
            // Settings written from now on reach the controller after it has
            // answered with its parameters.
            m_link->takeWrittenSettings();
            m_link->sendTelnet(QByteArrayLiteral("$$A\n"));
            m_awaitingDump = true;
            m_dumpText.clear();
            if (m_exchangeTimer)
                m_exchangeTimer->start();
        }
        return;
    }

    // Every reply that is no device information renews the login. The line
    // carries the controller's key: it is never logged.
    if (Quarvel *quarvel = RegisteredComponents::facade()) {
        const QByteArray login = quarvel->grblLogin(ConnectedDevice.ID);
        if (!login.isEmpty() && m_link) {
            m_link->sendTelnet(login);
        } else if (login.isEmpty() && !ConnectedDevice.ID.isEmpty() && !m_loginKeyMissingTold) {
            // Connected, but the controller never hears a login: the site's
            // key is missing, and the operator must know why it refuses.
            // Told after this reply's own lines ("USB连接成功"), which would
            // cover it.
            m_loginKeyMissingTold = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // It says connected: only a connected link may have it
                    // said, and a failure named on the line stays there.
                    if (m_link && !m_link->linkState().jobsAllowed()) {
                        m_loginKeyMissingTold = false;
                        return;
                    }
                    emit statusMessage(SessionTexts::tr("已连接，但未设置本站的登录密钥（LoginKey），未向控制器登录"));
                },
                Qt::QueuedConnection);
        }
    }

    QMap<QString, QString> codes = ControllerReplies::collectCodes(body);
    const qsizetype count = codes.size();
    const bool incremental = count < 10 || ControllerReplies::isIncrementalDump(codes, body);
    if (dumpAnswer && incremental && m_link) {
        // Asked for all of them, the controller ended after a few: nothing
        // of it is taken for the controller's parameters.
        const QString refusal = ControllerReplies::lastErrorLine(reply);
        m_link->linkState().parametersFailed(refusal.isEmpty() ? SessionTexts::tr("只收到%1项参数").arg(count)
                                                               : SessionTexts::tr("控制器答复“%1”").arg(refusal));
        return;
    }
    if (count < 10)
        return;
    ControllerReplies::dropOutOfRange(codes);
    if (dumpAnswer && m_link)
        ControllerReplies::keepWrittenSettings(codes, m_link->takeWrittenSettings());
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

void ControllerSession::applyFullDump(const QVariantMap &entries)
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

    // The vision files follow the controller's camera parameters of the
    // active lens. Only the files are needed, not a page: a page would also
    // send the login line again.
    {
        const int lens = CameraParamMapping::activeLens();
        CameraParamMapping::readCorrectParams(CommonApi::GlobaDevParam, lens, CameraParamMapping::visionFilePath());
        CameraParamMapping::readCameraParams(CommonApi::GlobaDevParam, lens, CameraParamMapping::cameraFilePath());
    }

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

    // Connected only now: the parameters every page works from are read.
    if (m_link) {
        LinkState &state = m_link->linkState();
        if (!state.usb() && state.deviceName().isEmpty())
            state.setDeviceName(ControllerReplies::discoveryItemText(ConnectedDevice.Model, ConnectedDevice.MAC));
        state.parametersRead();
    }
    if (connectionMethod() == 0 && m_link && m_link->isDeviceConnected())
        emit usbDeviceNamed(ControllerReplies::usbDeviceItemText(ConnectedDevice));
}

void ControllerSession::updateMarkSourceLight()
{
    Quarvel *quarvel = RegisteredComponents::facade();
    if (!quarvel)
        return;
    const QList<int> sources = quarvel->getLaserSources();
    qInfo() << "更新光源设置";
    emit sendSource(sources);
    qInfo() << "收到回复更新光源显示";
}

void ControllerSession::parseDeviceInfo(const QString &text)
{
    dev_info device;
    if (!ControllerReplies::extractDeviceInfo(text, device))
        return;
    ConnectedDevice = device;
    qInfo() << "设备信息获取成功";
}

void ControllerSession::processTelnetString(const QString &reply)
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
        if (vkA)
            lockForKey(MarkRequest, "[IRQ:2] 抢占：取消之前的中断处理，转为打标",
                       "[IRQ:2] 锁定中断处理，等待 genMDataFinish...");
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
        pendingRequest = MarkRequest;
        emit sendMWorkInterrupt();
    }

    if (reply.contains(QLatin1String("<IRQ:4>"))) {
        if (status == QLatin1String("Alarm") || status == QLatin1String("Run") || status == QLatin1String("Frame"))
            return;
        if (vkA)
            lockForKey(PreviewRequest, "[IRQ:4] 抢占：取消之前的中断处理，转为预览",
                       "[IRQ:4] 锁定中断处理，等待 genPDataFinish...");
        qInfo() << "收到响应中断信号";
        pendingRequest = PreviewRequest;
        emit sendMPreviewInterrupt();
    }

    // The state known may still be the one the last job ended on ("Idle"):
    // a reply that reports none, as the "ok"s to a new job's commands, says
    // nothing of the job the tip is for and leaves the tip up.
    if (!ControllerReplies::reportsState(reply))
        return;
    if (MarkingFlags::staticPreview || SystemSwitches::continuousMarking) {
        qInfo() << "staticPreview静态预览：" << MarkingFlags::staticPreview;
        qInfo() << "continuousMarking连续标刻：" << SystemSwitches::continuousMarking;
        const bool shown = !m_shown || m_shown();
        if ((status == QLatin1String("Alarm") || status == QLatin1String("Idle")) && shown) {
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

void ControllerSession::updateStatusLabel()
{
    const QString text = ControllerReplies::statusText(m_statusCopy.value(QStringLiteral("status")).toString(),
                                                       DeviceStatusMap.value(QStringLiteral("errorCode")).toString());
    if (!text.isNull())
        emit controllerStateText(text);
}

// ---------------------------------------------------------------------------
// Job data delivery

QByteArray ControllerSession::MarkDataByteConcate()
{
    const int copies = SystemSwitches::continuousMarking ? 999 : MarkingFlags::markCount;
    int placed = 0;
    const QByteArray result = JobDataShaper::repeatMarkData(m_markData, copies, &placed);
    qInfo() << "多次打标数据拼接完成：次数=" << placed << "，单次数据大小=" << qMax<qsizetype>(0, m_markData.size() - 8)
            << "，总数据大小=" << result.size();
    return result;
}

QByteArray ControllerSession::PreviewDataByteConcate()
{
    return JobDataShaper::lengthenPreview(m_previewData);
}

bool ControllerSession::sendPreview(bool lengthen)
{
    bool ok = false;
    if (DeviceModel::isVkA())
        ok = m_link->sendFile(PreviewDataA, lengthen ? PreviewDataByteConcate() : m_previewData);
    if (DeviceModel::isVkB())
        ok = m_link->sendFile(PreviewDataB, m_previewData);
    noteSending(Sending::Preview, ok);
    return ok;
}

bool ControllerSession::sendMark(bool repeat)
{
    bool ok = false;
    if (DeviceModel::isVkA())
        ok = m_link->sendFile(MarkDataA, repeat ? MarkDataByteConcate() : m_markData);
    if (DeviceModel::isVkB())
        ok = m_link->sendFile(MarkDataB, m_markData);
    noteSending(Sending::Mark, ok);
    return ok;
}

void ControllerSession::noteSending(Sending what, bool accepted)
{
    if (accepted)
        m_sending = what;
}

bool ControllerSession::sendFirmware(const QByteArray &image)
{
    if (!m_link)
        return false;
    if (m_link->sendFile(FirmwareFile, image)) {
        noteSending(Sending::Firmware, true);
        qInfo() << "固件发送成功，大小:" << image.size() << "字节";
        return true;
    }
    onTcpError();
    return false;
}

QString ControllerSession::sendRefusal() const
{
    if (!DeviceModel::isVkA() && !DeviceModel::isVkB())
        return SessionTexts::tr("控制器型号“%1”未知，不知道该用哪种数据格式").arg(ConnectedDevice.DevModel);
    if (!m_link->isDeviceConnected())
        return SessionTexts::tr("%1未打开").arg(m_link->linkState().linkName(LinkState::Link::Data));
    if (m_link->fileTransfer()->isSending())
        return SessionTexts::tr("上一份数据仍在发送");
    return SessionTexts::tr("数据为空");
}

void ControllerSession::reportUnsent(bool mark, const QString &reason)
{
    const QString what = mark ? SessionTexts::tr("打标数据") : SessionTexts::tr("预览数据");
    qWarning().noquote() << what << "未发送：" << reason;
    emit statusMessage(SessionTexts::tr("%1未发送：%2").arg(what, reason));
    emit transferFailed(
        SessionTexts::tr("%1未发送：%2。\n控制器没有收到这份数据，请检查后重新开始。").arg(what, reason));
}

void ControllerSession::onPreviewDataReady(const QByteArray &data)
{
    const bool vkA = DeviceModel::isVkA();
    if (vkA) {
        interruptLocked = false;
        qInfo() << "[genPDataFinish] 红光数据处理完成，解除中断锁定";
        if (pendingRequest != PreviewRequest) {
            qInfo() << "[genPDataFinish] 预览数据生成完成，但最新请求不是预览（可能已被打标/F2抢占），忽略本次数据";
            return;
        }
        pendingRequest = NoRequest;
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
            reportUnsent(false, sendRefusal());
        } else {
            if (vkA)
                emit sendMPreviewTip();
            qInfo() << "发送红光数据二进制包";
        }
    } else if (m_link->isDeviceConnected() || m_link->getConnectType() != 0) {
        if (sendPreview(true))
            qInfo() << "112233发送红光数据二进制包";
        else
            reportUnsent(false, sendRefusal());
    } else {
        startRetry(true);
    }
}

void ControllerSession::onMarkDataReady(const QByteArray &data)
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
        if (pendingRequest != MarkRequest) {
            qInfo() << "[genMDataFinish] 打标数据生成完成，但最新请求不是打标（可能已被预览/F1抢占），忽略本次数据";
            return;
        }
        pendingRequest = NoRequest;
    }
    qInfo() << "connectDevices生成激光数据";
    m_markData = data;
    if (!m_link)
        return;

    if (m_link->getConnectType() == 1) {
        qInfo() << "发送串口数据";
        if (vkA)
            qInfo() << "静态板卡准备发送激光数据" << m_markData.size();
        if (vkB)
            qInfo() << "m_markData大小:" << m_markData.size();
        // Only over USB is a "VK-A" job repeated in one file.
        const bool ok = sendMark(true);
        const char *text = QT_TRANSLATE_NOOP("ConnectDevicesWidget", "发送激光数据");
        if (ok) {
            if (vkA) {
                qInfo() << "静态板卡：数据生成完毕";
                emit sendMDataTip();
            }
            if (vkB)
                qInfo() << "DIY板卡：数据发送成功完毕";
        } else {
            qWarning() << "串口数据发送失败！";
            reportUnsent(true, sendRefusal());
            text = QT_TRANSLATE_NOOP("ConnectDevicesWidget", "数据发送失败");
        }
        emit sendProgressDialogSignal(SessionTexts::tr(text));
        return;
    }

    if (!m_link->isDeviceConnected() && connectionMethod() == 1) {
        startRetry(false);
        return;
    }
    // Over the network a "VK-A" job goes out once, whatever the mark count.
    if (sendMark(false)) {
        emit sendProgressDialogSignal(SessionTexts::tr("发送激光数据"));
    } else {
        reportUnsent(true, sendRefusal());
        emit sendProgressDialogSignal(SessionTexts::tr("数据发送失败"));
    }
}

void ControllerSession::onMarkDataFailed(const QString &reason, bool cancelled)
{
    failedRun(MarkRequest,
              cancelled ? SessionTexts::tr("打标数据生成已取消") : SessionTexts::tr("打标数据生成失败：%1").arg(reason),
              cancelled);
}

void ControllerSession::onPreviewDataFailed(const QString &reason, bool cancelled)
{
    failedRun(PreviewRequest,
              cancelled ? SessionTexts::tr("预览数据生成已取消") : SessionTexts::tr("预览数据生成失败：%1").arg(reason),
              cancelled);
}

void ControllerSession::failedRun(int kind, const QString &text, bool cancelled)
{
    if (cancelled)
        qInfo().noquote() << text;
    else
        qWarning().noquote() << text;
    interruptLocked = false;
    // A later request of the other kind is still waiting for its own run.
    if (pendingRequest == kind)
        pendingRequest = NoRequest;
    emit statusMessage(text);
}

void ControllerSession::startRetry(bool preview)
{
    m_link->reconnectDevice();
    emit statusMessage(SessionTexts::tr("正在连接网络 请稍等..."));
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

void ControllerSession::retryPreviewSend(QTimer *timer)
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
            reportUnsent(false, sendRefusal());
        return;
    }
    if (++m_previewRetries >= 4) {
        timer->stop();
        timer->deleteLater();
        m_previewRetries = 0;
        reportUnsent(false, reconnectFailure());
    }
}

void ControllerSession::retryMarkSend(QTimer *timer)
{
    if (m_link->isDeviceConnected()) {
        timer->stop();
        timer->deleteLater();
        m_markRetries = 0;
        if (sendMark(false)) {
            emit sendProgressDialogSignal(SessionTexts::tr("发送激光数据"));
        } else {
            reportUnsent(true, sendRefusal());
            emit sendProgressDialogSignal(SessionTexts::tr("数据发送失败"));
        }
        return;
    }
    if (++m_markRetries >= 4) {
        timer->stop();
        timer->deleteLater();
        m_markRetries = 0;
        reportUnsent(true, reconnectFailure());
        emit sendProgressDialogSignal(SessionTexts::tr("数据发送失败"));
    }
}

QString ControllerSession::reconnectFailure() const
{
    // The retries are used up: the data channel stayed shut.
    const LinkState &state = m_link->linkState();
    const QString why =
        state.failedLink() == LinkState::Link::Data ? state.failureReason() : SessionTexts::tr("重连4次均未成功");
    return SessionTexts::tr("%1无法重新连接（%2）").arg(state.linkName(LinkState::Link::Data), why);
}

// ---------------------------------------------------------------------------
// Link state, failed transfers and link loss

void ControllerSession::onLinkStateChanged()
{
    const LinkState &state = m_link->linkState();
    const LinkState::Phase phase = state.phase();
    // The wait covers the device information and the parameters alike.
    if (phase == LinkState::Phase::Reading) {
        if (!m_exchangeTimer->isActive())
            m_exchangeTimer->start();
    } else if (phase != LinkState::Phase::Ready && phase != LinkState::Phase::DataDown) {
        m_exchangeTimer->stop();
        m_awaitingDump = false;
        m_dumpText.clear();
    }
    const bool wasConnected = m_linkPhase == LinkState::Phase::Ready || m_linkPhase == LinkState::Phase::DataDown
        || m_linkPhase == LinkState::Phase::Reading;
    const bool down =
        phase == LinkState::Phase::Idle || phase == LinkState::Phase::Failed || phase == LinkState::Phase::Lost;
    m_linkPhase = phase;
    if (phase == LinkState::Phase::Ready)
        m_lossTold = false;
    // The controller's state line would show the last state it reported,
    // a job's "finished" among them, as if it still held.
    if (wasConnected && down)
        emit controllerStateText(SessionTexts::tr("状态：未知（未连接）"));
    const QString text = state.statusText();
    if (text != m_shownLinkText) {
        m_shownLinkText = text;
        emit statusMessage(text);
    }
    // Not every failed command channel raises a socket error: a connect
    // left unanswered until the wait ran out, or a serial port that would
    // not open again, fails it all the same (after Connect was pressed
    // again during a job, say). The job it carried ends as with a loss.
    if ((phase == LinkState::Phase::Failed || phase == LinkState::Phase::Lost)
        && state.failedLink() == LinkState::Link::Command)
        checkRunningJob(!state.usb());
}

void ControllerSession::onExchangeTimeout()
{
    if (!m_link)
        return;
    const int ms = m_exchangeTimer->interval();
    const QString seconds = QLocale().toString(ms / 1000.0, 'f', ms % 1000 == 0 ? 0 : 1);
    QString reason;
    if (m_awaitingDump) {
        const qsizetype received = ControllerReplies::collectCodes(m_dumpText).size();
        reason = SessionTexts::tr("%1秒内未收完（已收到%2项）").arg(seconds).arg(received);
    } else {
        reason = SessionTexts::tr("控制器%1秒内未应答").arg(seconds);
    }
    qWarning().noquote() << "控制器参数读取超时：" << reason;
    m_awaitingDump = false;
    m_dumpText.clear();
    if (m_link->linkState().phase() == LinkState::Phase::Reading)
        m_link->linkState().parametersFailed(reason);
}

QString ControllerSession::transferFailureText(const QString &reason, int ackTimeoutMs)
{
    if (reason == TransferAbort::SendTimeout) {
        const QString seconds = QLocale().toString(ackTimeoutMs / 1000.0, 'f', ackTimeoutMs % 1000 == 0 ? 0 : 1);
        return SessionTexts::tr("控制器%1秒内未确认数据（已重发3次）").arg(seconds);
    }
    if (reason == TransferAbort::ReadTimeout)
        return SessionTexts::tr("控制器长时间无应答");
    if (reason == TransferAbort::ConnectionClosed)
        return SessionTexts::tr("数据连接在发送中断开");
    return SessionTexts::tr("控制器拒绝了数据（%1）").arg(reason);
}

void ControllerSession::onTransferAborted(const QString &reason)
{
    // A file the controller tried to send was refused; ours goes on.
    if (!m_link || m_link->fileTransfer()->isSending())
        return;
    const Sending what = std::exchange(m_sending, Sending::Nothing);
    // The 3D pages and the firmware update tell their own; a job lost with
    // the link was told already, the transfer with it.
    if (what == Sending::Nothing || what == Sending::Firmware || MarkingFlags::any3DActive() || m_lossTold)
        return;
    const QString failure = transferFailureText(reason, m_link->fileTransfer()->ackTimeout());
    const QString kind = what == Sending::Mark ? SessionTexts::tr("打标数据") : SessionTexts::tr("预览数据");
    qWarning().noquote() << kind << "发送失败：" << failure;
    emit statusMessage(SessionTexts::tr("%1发送失败：%2").arg(kind, failure));
    emit sendProgressDialogSignal(SessionTexts::tr("数据发送失败"));
    emit transferFailed(
        SessionTexts::tr("%1发送失败：%2。\n数据未完整送达控制器，任务不会开始。请检查后重新开始，将重新发送完整数据。")
            .arg(kind, failure));
}

void ControllerSession::onTcpError()
{
    m_loginKeyMissingTold = false;
    checkRunningJob(true);
}

void ControllerSession::onSerialPortError()
{
    m_loginKeyMissingTold = false;
    checkRunningJob(false);
}

void ControllerSession::onOpenFail()
{
    // The link's own account names the port that failed; a send refused on
    // an open link has only the general one.
    const LinkState::Phase phase = m_link ? m_link->linkState().phase() : LinkState::Phase::Idle;
    if (phase == LinkState::Phase::Failed || phase == LinkState::Phase::Lost)
        emit statusMessage(m_link->linkState().statusText());
    else
        emit statusMessage(SessionTexts::tr("USB连接失败"));
}

bool ControllerSession::jobUnderWay() const
{
    const QString status = DeviceStatusMap.value(QStringLiteral("status")).toString();
    if (status == QLatin1String("Run") || status == QLatin1String("Hold") || status == QLatin1String("Frame"))
        return true;
    // The controller may not have reported a run yet: a file on its way, the
    // marking clock counting or the tip dialog up say a job is.
    if (m_link && m_link->fileTransfer()->isSending())
        return true;
    if (m_markTimer->isActive())
        return true;
    const QObject *tip = ObjectRegistry::findObject(QString::fromLatin1(TipDialog));
    return tip && tip->property("visible").toBool();
}

void ControllerSession::checkRunningJob(bool network)
{
    if (m_lossTold || !m_link || !jobUnderWay())
        return;
    // A data channel that closed under a file while commands still reach the
    // controller is a failed transfer, told as one. The socket may still
    // read as connected while it reports its loss; the link's state has it.
    const LinkState &state = m_link->linkState();
    const LinkState::Phase phase = state.phase();
    const bool failed = phase == LinkState::Phase::Lost || phase == LinkState::Phase::Failed;
    const bool commandGone = phase == LinkState::Phase::Idle
        || (failed && state.failedLink() != LinkState::Link::Data && state.failedLink() != LinkState::Link::Discovery);
    if (!commandGone)
        return;
    m_lossTold = true;
    qWarning() << (network ? "tcp错误发生，当前激光器状态是运行状态，关闭标刻提示框"
                           : "串口发生错误，当前激光器状态是运行状态，关闭标刻提示框");
    // Frames still due go nowhere; the road learns that its file is gone.
    if (m_link->fileTransfer()->isSending())
        m_link->fileTransfer()->abandon(TransferAbort::ConnectionClosed);
    m_sending = Sending::Nothing;
    // The dialog stops counting a job nobody can follow any more.
    m_markTimer->stop();
    m_timingRunning = false;
    RegisteredComponents::invoke(TipDialog, "close");
    emit controllerStateText(SessionTexts::tr("状态：未知（未连接）"));
    emit linkLostDuringJob(network, m_link->linkState().statusText());
}

// ---------------------------------------------------------------------------
// Status poll and marking time

void ControllerSession::initTimers()
{
    m_statusTimer = new QTimer(this);
    m_statusTimer->setObjectName(QStringLiteral("statusTimer"));
    m_statusTimer->setInterval(60000);
    connect(m_statusTimer, &QTimer::timeout, this, &ControllerSession::onStatusPoll);

    m_markTimer = new QTimer(this);
    m_markTimer->setObjectName(QStringLiteral("markTimer"));
    m_markTimer->setInterval(100);
    ObjectRegistry::registerObject(m_markTimer, QStringLiteral("QTimer"));
    connect(m_markTimer, &QTimer::timeout, this, &ControllerSession::onMarkTimerTick);

    m_tipCloseTimer = new QTimer(this);
    m_tipCloseTimer->setObjectName(QStringLiteral("tipCloseTimer"));
    m_tipCloseTimer->setSingleShot(true);
    connect(m_tipCloseTimer, &QTimer::timeout, this, &ControllerSession::onTipCloseTimeout);

    if (QObject *dialog = ObjectRegistry::findObject(QString::fromLatin1(TipDialog))) {
        const QMetaObject *meta = dialog->metaObject();
        if (meta->indexOfSignal("pauseTiming(bool)") >= 0)
            connect(dialog, SIGNAL(pauseTiming(bool)), this, SLOT(onPauseTiming(bool)));
        if (meta->indexOfSignal("confirmBtnClicked()") >= 0)
            connect(dialog, SIGNAL(confirmBtnClicked()), this, SLOT(onConfirmBtnClicked()));
    }

    m_statusTimer->start();
}

void ControllerSession::onStatusPoll()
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

void ControllerSession::onMarkTimerTick()
{
    if (m_timingRunning)
        RegisteredComponents::invoke(TipDialog, "setTimingTime",
                                     Q_ARG(double, m_markSeconds + m_markClock.elapsed() / 1000.0));
}

void ControllerSession::onResetTimingTime()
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

void ControllerSession::onPauseTiming(bool paused)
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

void ControllerSession::onConfirmBtnClicked()
{
    if (m_markTimer->isActive()) {
        m_markTimer->stop();
        qInfo() << "收到停止按钮信号，停止计时器";
    }
}

void ControllerSession::onMarkingEnded()
{
    if (m_markTimer->isActive()) {
        m_markTimer->stop();
        qInfo() << "3D加工已结束，停止计时器";
    }
}

void ControllerSession::onTipCloseTimeout()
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
