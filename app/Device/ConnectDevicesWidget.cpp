/*
 * Runs the connection panel: it searches for controllers on the network, connects over the serial
 * or the network link, and sends firmware images. The exchange itself is passed to a
 * ControllerSession, whose signals are sent on as the widget's own, while m_link carries the
 * transport. A controller that answers a search is added to both m_deviceList and the drop-down,
 * and Connect takes the address from the chosen entry. Boxes for a lost link or a failed transfer
 * are opened through queued calls, after the signal that caused them has returned.
 */
#include "ConnectDevicesWidget.h"
#include "ui_ConnectDevicesWidget.h"

#include "ComNetwork.h"
#include "ConfigSettings.h"
#include "ControllerReplies.h"
#include "DeviceState.h"
#include "FileWriter.h"
#include "FirmwareFiles.h"
#include "GeneralWidget/Prompt.h"
#include "ObjectRegistry.h"
#include "PowerEventMonitor.h"
#include "ScreenScaleManager.h"

#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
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
#include <QTcpSocket>
#include <QTimer>

ConnectDevicesWidget::ConnectDevicesWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ConnectDevicesWidget)
{
    qRegisterMetaType<DeviceInfo>("DeviceInfo");
    ui->setupUi(this);
    // A failure's whole text, which link and what to do, wraps rather than
    // widening the work panel.
    ui->label->setWordWrap(true);
    // Either lookup can end in null. Code that uses these pointers tests them first or is reached
    // only after such a test.
    m_settings = qobject_cast<ConfigSettings *>(ObjectRegistry::findObject(QStringLiteral("ConfigSettings")));
    m_link = qobject_cast<ComNetwork *>(ObjectRegistry::findObject(QStringLiteral("ComNetwork")));

    // The session restores the stored parameters and the connection mode
    // that the form then shows.
    m_session = new ControllerSession(this);
    connectSession();
    InitSystemSetting();
    ReadSuccessedIp();
    if (ConnectMode == 1)
        startDiscovery();
    initPowerEventHandling();
    updateStyleSheet();

    if (m_link) {
        connect(m_link, &ComNetwork::foundDevices, this, &ConnectDevicesWidget::onFoundDevice);
        // The line says connected only when the link's state does: an open
        // data socket alone is no working controller.
        connect(m_link->getDeviceSocket(), &QTcpSocket::connected, this, [this] {
            qInfo() << "注：网络设备连接成功";
            SaveSuccessedIp();
        });
        // Transfers of other files end here too; reportFirmware() ignores the notice unless a
        // firmware image is pending.
        connect(m_link, &ComNetwork::transferAborted, this,
                [this](const QString &reason) { reportFirmware(false, reason); });
        // The link may already have a state when the panel is built, so the line starts from that
        // state instead of waiting for a change.
        setLabel(m_link->linkState().statusText());
    }

    ScreenScaleManager::instance()->registerWidget(this);
}

ConnectDevicesWidget::~ConnectDevicesWidget()
{
    ScreenScaleManager::instance()->unregisterWidget(this);
    // The session asks the form for the chosen method: it goes first.
    delete m_session;
    delete ui;
}

void ConnectDevicesWidget::connectSession()
{
    ControllerSession *s = m_session;
    // The session asks the form through these two functions. Once the panel has been shown,
    // isHidden() stays false while only a parent is hidden, so the second answer differs from
    // isVisible(). Both use this object, and the first needs ui to be alive.
    s->setScreenQueries([this] { return ui->ConnectionMethodCB->currentIndex(); }, [this] { return !isHidden(); });
    // From here to sendMPreviewInterrupt, signals are connected to signals: other components
    // connect to the panel and need not know the session.
    connect(s, &ControllerSession::sendSource, this, &ConnectDevicesWidget::sendSource);
    connect(s, &ControllerSession::sendUpdateMarkSettingWidget, this, &ConnectDevicesWidget::sendUpdateMarkSettingWidget);
    connect(s, &ControllerSession::sendUpdateDrawToolBar, this, &ConnectDevicesWidget::sendUpdateDrawToolBar);
    connect(s, &ControllerSession::updateCameraParams, this, &ConnectDevicesWidget::updateCameraParams);
    connect(s, &ControllerSession::updateStepDistance, this, &ConnectDevicesWidget::updateStepDistance);
    connect(s, &ControllerSession::sendeFocusMode, this, &ConnectDevicesWidget::sendeFocusMode);
    connect(s, &ControllerSession::sendupdatethcikness, this, &ConnectDevicesWidget::sendupdatethcikness);
    connect(s, &ControllerSession::updatePortParams, this, &ConnectDevicesWidget::updatePortParams);
    connect(s, &ControllerSession::sendProgressDialogSignal, this, &ConnectDevicesWidget::sendProgressDialogSignal);
    connect(s, &ControllerSession::sendMDataTip, this, &ConnectDevicesWidget::sendMDataTip);
    connect(s, &ControllerSession::sendMPreviewTip, this, &ConnectDevicesWidget::sendMPreviewTip);
    connect(s, &ControllerSession::sendMWorkInterrupt, this, &ConnectDevicesWidget::sendMWorkInterrupt);
    connect(s, &ControllerSession::sendMPreviewInterrupt, this, &ConnectDevicesWidget::sendMPreviewInterrupt);

    connect(s, &ControllerSession::controllerStateText, ui->StatusLabel, &QLabel::setText);
    connect(s, &ControllerSession::statusMessage, this, &ConnectDevicesWidget::setLabel);
    connect(s, &ControllerSession::usbDeviceNamed, this, &ConnectDevicesWidget::onUsbDeviceNamed);
    connect(s, &ControllerSession::linkLostDuringJob, this, &ConnectDevicesWidget::onLinkLostDuringJob);
    connect(s, &ControllerSession::transferFailed, this, &ConnectDevicesWidget::onTransferFailed);
}

void ConnectDevicesWidget::setLabel(const QString &text)
{
    ui->label->setText(text);
    // The strip may be narrower than a failure's whole text.
    ui->label->setToolTip(text);
}

// The queued call holds its own copy of the text, because it runs after the signal's argument may
// be gone. With the panel as its context, the call is dropped if the panel is destroyed first.
void ConnectDevicesWidget::onTransferFailed(const QString &text)
{
    // Told after the link's notice has returned: the transfer that failed
    // is still inside it.
    QMetaObject::invokeMethod(
        this, [this, text] { Prompt::message(this, QMessageBox::Warning, tr("数据发送失败"), text, QMessageBox::Ok); },
        Qt::QueuedConnection);
}

void ConnectDevicesWidget::fitDeviceBox()
{
    // The device names are read whole ("VK-B_123456"): the box grows to
    // its longest entry rather than cut the last letter.
    QComboBox *box = ui->DevicesComboBox;
    // The style sheet's font and padding must be in force before anything is measured.
    box->ensurePolished();
    // The box's own size hint leaves part of the style sheet's padding and
    // drop-down out at some screen scales (a full-HD screen cut the last
    // digit): the room the style gives the text is measured instead.
    QStyleOptionComboBox option;
    option.initFrom(box);
    // The width of 1000 is arbitrary, since only the difference counts: if the style leaves 960
    // pixels for the text, the frame is 40. The height is kept at 1 or more for a box that has no
    // size yet.
    option.rect = QRect(0, 0, 1000, qMax(box->height(), 1));
    const int frame = option.rect.width()
        - box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width();
    // With a longest entry of 90 pixels and a frame of 40, the box needs 90 + 40 + 4 = 134 pixels,
    // or its minimum size hint if that is larger. An empty box leaves this at 0.
    int longest = 0;
    for (int i = 0; i < box->count(); ++i)
        longest = qMax(longest, box->fontMetrics().horizontalAdvance(box->itemText(i)));
    // The label is drawn a pixel in from each side of its field.
    const int needed = qMax(box->minimumSizeHint().width(), longest + frame + 4);
    // Both limits are only raised here, never lowered, so a later list of shorter names does not
    // shrink the box.
    if (box->maximumWidth() < needed)
        box->setMaximumWidth(needed);
    if (box->minimumWidth() < needed)
        box->setMinimumWidth(needed);
}

// ---------------------------------------------------------------------------
// Settings initialisation

void ConnectDevicesWidget::InitSystemSetting()
{
    {
        // Without the blocker, setting the index would run the change handler, which stores the
        // mode again and may start a search.
        const QSignalBlocker blocker(ui->ConnectionMethodCB);
        ui->ConnectionMethodCB->setCurrentIndex(ConnectMode);
    }
    // The button starts a network search, which has no use in mode 0.
    ui->pushButton->setVisible(ConnectMode != 0);
}

// ---------------------------------------------------------------------------
// The exchange, kept under the names other components call

void ConnectDevicesWidget::handleReply(QString reply)
{
    // This method and the ones down to onOpenFail() hand the call straight to the session. They
    // need m_session, which lives from the constructor until the destructor deletes it ahead of
    // the form.
    m_session->handleReply(reply);
}

void ConnectDevicesWidget::onPreviewDataReady(const QByteArray &data)
{
    m_session->onPreviewDataReady(data);
}

void ConnectDevicesWidget::onMarkDataReady(const QByteArray &data)
{
    m_session->onMarkDataReady(data);
}

void ConnectDevicesWidget::onResetTimingTime()
{
    m_session->onResetTimingTime();
}

void ConnectDevicesWidget::onMarkingEnded()
{
    m_session->onMarkingEnded();
}

void ConnectDevicesWidget::onStatusPoll()
{
    m_session->onStatusPoll();
}

void ConnectDevicesWidget::onMarkTimerTick()
{
    m_session->onMarkTimerTick();
}

void ConnectDevicesWidget::onTipCloseTimeout()
{
    m_session->onTipCloseTimeout();
}

void ConnectDevicesWidget::onPauseTiming(bool paused)
{
    m_session->onPauseTiming(paused);
}

void ConnectDevicesWidget::onConfirmBtnClicked()
{
    m_session->onConfirmBtnClicked();
}

void ConnectDevicesWidget::onTcpError()
{
    m_session->onTcpError();
}

void ConnectDevicesWidget::onSerialPortError()
{
    m_session->onSerialPortError();
}

void ConnectDevicesWidget::onOpenFail()
{
    m_session->onOpenFail();
}

// ---------------------------------------------------------------------------
// Discovery and connecting

void ConnectDevicesWidget::startDiscovery()
{
    // List and box are emptied together before the search, because onFoundDevice() appends to both
    // and Connect checks the box's index against the list's size. Answers arrive one by one
    // through the foundDevices signal.
    m_deviceList.clear();
    ui->DevicesComboBox->clear();
    if (m_link)
        m_link->findDevice();
}

void ConnectDevicesWidget::onFoundDevice(const dev_info &device)
{
    // A controller that answers twice is listed twice, as it answered.
    const QString text = ControllerReplies::discoveryItemText(device.Model, device.MAC);
    // The entry is kept twice: in the list, which SaveSuccessedIp() reads by index, and as the
    // item's data, which Connect reads.
    const DeviceInfo entry{device.Model, device.address, device.MAC};
    m_deviceList.append(entry);
    qInfo() << "设备名" << text << "m_deviceList个数" << m_deviceList.size();
    // The first item added to an empty box becomes the current one; the blocker keeps that from
    // being announced as a choice.
    const QSignalBlocker blocker(ui->DevicesComboBox);
    ui->DevicesComboBox->addItem(QIcon(), text, QVariant::fromValue(entry));
    fitDeviceBox();
}

void ConnectDevicesWidget::on_ConnectionMethodCB_currentIndexChanged(int index)
{
    // Index 1 is the network and index 0 the serial link. The new mode is also what
    // checkAndReconnect() goes by after the display wakes.
    ConnectMode = index;
    if (m_settings)
        m_settings->setValue(QStringLiteral("System"), QStringLiteral("connectMode"), index);
    if (index == 1) {
        // The link counts its types the other way round from the drop-down: the network is index 1
        // here but type 0 there, and the serial link is index 0 here but type 1 there.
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
        // The type is set before the ports are refreshed and the exchange begins, as the link may
        // still be set to the network from an earlier choice.
        m_link->setConnectType(1);
        m_link->updateSerialPorts();
        m_session->startExchange();
    } else if (method == 1) {
        const int i = ui->DevicesComboBox->currentIndex();
        // An empty box gives index -1. The name that onUsbDeviceNamed() puts in the box carries no
        // DeviceInfo, so with an empty list index 0 stops here as well, before an address is read
        // from it.
        if (i < 0 || i >= m_deviceList.size())
            return;
        const DeviceInfo entry = ui->DevicesComboBox->itemData(i).value<DeviceInfo>();
        qInfo() << "正在连接设备：" << entry.model << "IP:" << entry.address.toString();
        connectToDevice(entry.address);
    }
}

void ConnectDevicesWidget::connectToDevice(const QHostAddress &address)
{
    // The line follows the link's state from here: connecting, reading the
    // parameters, connected, or which channel failed.
    m_link->linkState().setDeviceName(ui->DevicesComboBox->currentText());
    // For telnet and then for the data connection, what is left of an earlier connection is taken
    // down before a new one is opened to the address. A second press of Connect therefore starts
    // both afresh.
    m_link->DestroyTelnet();
    m_link->connectTelnet(address);
    m_link->DestroyConnection();
    m_link->connectDevice(address);
}

void ConnectDevicesWidget::showLinkState()
{
    // Puts the link's own wording back on the line after a passing text such as the one shown
    // during a firmware reconnect.
    if (m_link)
        setLabel(m_link->linkState().statusText());
}

// ---------------------------------------------------------------------------
// Link loss

void ConnectDevicesWidget::onUsbDeviceNamed(const QString &itemText)
{
    // The name replaces the whole list. The item has no data attached, so it serves for display
    // and not for a network connect.
    ui->DevicesComboBox->clear();
    ui->DevicesComboBox->addItem(QIcon(), itemText);
    fitDeviceBox();
}

void ConnectDevicesWidget::onLinkLostDuringJob(bool network, const QString &detail)
{
    Q_UNUSED(network)
    // Link notices keep arriving while the box's own event loop runs.
    if (m_lostBoxShown)
        return;
    // Set before the call is queued, not when the box opens, so that a second notice arriving in
    // between is dropped too. showLinkLost() clears it.
    m_lostBoxShown = true;
    // The job may have stopped anywhere: the operator checks the piece.
    const QString text = tr("设备连接已断开，如需停止加工请按急停键") + QLatin1Char('\n')
        + tr("当前任务可能未完成，请检查工件。") + QLatin1Char('\n') + detail;
    // Told once the link's notices have returned: the sockets that report
    // the loss are still inside them.
    QMetaObject::invokeMethod(
        this, [this, text] { showLinkLost(text); }, Qt::QueuedConnection);
}

void ConnectDevicesWidget::showLinkLost(const QString &text)
{
    Prompt::message(this, QMessageBox::Warning, tr("提示"), text, QMessageBox::Ok, QMessageBox::Ok,
                    [](QMessageBox &box) {
                        box.setObjectName(QStringLiteral("connectionLostBox"));
                        if (QAbstractButton *ok = box.button(QMessageBox::Ok)) {
                            ok->setText(tr("确定"));
                            ok->setMinimumSize(40, 25);
                            ok->setStyleSheet(QStringLiteral(
                                "QPushButton {background-color: #158cc5;color: white;border-radius: 4px;}"
                                "QPushButton:hover{background-color: #02b5ec;}"));
                        }
                        box.setMinimumSize(300, 100);
                        box.setFont(QFont(QStringLiteral("Microsoft YaHei UI"), 10));
                    });
    // Cleared only after the box is closed; from then on another loss is told again.
    m_lostBoxShown = false;
}

// ---------------------------------------------------------------------------
// Reconnect after the display wakes

void ConnectDevicesWidget::initPowerEventHandling()
{
    // A wake-up is followed by one check five seconds later. The timer is single-shot, so there is
    // no further check until the display turns on again.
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
    // The flag is set while the timer runs, so further wake-ups do not push the check back: with
    // wake-ups at 0 and 3 seconds, the one check comes at 5 seconds.
    if (m_reconnecting)
        return;
    m_reconnecting = true;
    m_wakeTimer->start();
}

void ConnectDevicesWidget::onWakeTimeout()
{
    // Must be cleared first, because checkAndReconnect() returns at once while the flag is set.
    m_reconnecting = false;
    checkAndReconnect();
}

void ConnectDevicesWidget::checkAndReconnect()
{
    if (m_reconnecting || !m_link)
        return;
    // Held during the connect, so that a wake-up reported meanwhile does not start the timer.
    m_reconnecting = true;
    // In mode 0 an open data port is connected anew, and in either mode so is a link that reports
    // itself down. Both go through the Connect button's handler, so its checks apply: in network
    // mode with nothing chosen, nothing happens.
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
    // Gives "MarkConfig/DeviceConnect.ini" under the application's local data folder. Reading and
    // saving both take the path from here, so they cannot drift apart.
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/MarkConfig")
        + QStringLiteral("/") + QStringLiteral("DeviceConnect") + QStringLiteral(".ini");
}

void ConnectDevicesWidget::ReadSuccessedIp()
{
    const QString path = deviceConnectFilePath();
    // A missing file is normal before the first network connection; the remembered address and MAC
    // then stay as they were.
    if (!QFileInfo::exists(path)) {
        qInfo() << "配置文件不存在";
        return;
    }
    const QSettings file(path, QSettings::IniFormat);
    // A missing or unreadable entry gives a null address rather than an error.
    m_lastDeviceIp = QHostAddress(file.value(QStringLiteral("NetWork/Ip")).toString());
    m_lastDeviceMac = file.value(QStringLiteral("NetWork/mac")).toString();
    qInfo() << "读取上一次ip内容：" << m_lastDeviceIp.toString();
    qInfo() << "读取上一次的Mac名称：" << m_lastDeviceMac;
}

void ConnectDevicesWidget::SaveSuccessedIp()
{
    qInfo() << "创建文件";
    const int i = ui->DevicesComboBox->currentIndex();
    // Without a chosen entry that is also in the list there is no address to remember, and the
    // file stays as it is.
    if (i < 0 || i >= m_deviceList.size())
        return;
    const DeviceInfo entry = m_deviceList.at(i);
    // The function given here refers to the local entry, so it must run before this method
    // returns; it cannot be kept for later.
    const FileWriter::Result written = FileWriter::writeSettings(
        deviceConnectFilePath(),
        [&entry](QSettings &file) {
            file.setValue(QStringLiteral("NetWork/Ip"), entry.address.toString());
            file.setValue(QStringLiteral("NetWork/Name"), entry.model);
            file.setValue(QStringLiteral("NetWork/mac"), entry.mac);
        },
        true);
    // The link stands; only the next start would not find this controller
    // first.
    if (!written)
        Prompt::message(this, QMessageBox::Warning, tr("保存失败"), written.message(), QMessageBox::Ok);
}

// ---------------------------------------------------------------------------
// Scaling

void ConnectDevicesWidget::applyScale(double factor)
{
    const QList<QWidget *> widgets = findChildren<QWidget *>();
    // Sizes are recorded once and every scaling starts from them, so factors do not pile up: a
    // minimum width of 100 scaled by 0.5 and later by 1.5 gives 50 and then 150, not 75. A child
    // added after the first call has no recorded sizes, and the loop below leaves it alone.
    if (!m_baseSizesRecorded) {
        m_baseSizesRecorded = true;
        for (QWidget *w : widgets) {
            w->setProperty("baseMinHeight", w->minimumHeight());
            w->setProperty("baseMinWidth", w->minimumWidth());
            w->setProperty("baseMaxWidth", w->maximumWidth());
            w->setProperty("baseMaxHeight", w->maximumHeight());
            // A font set in pixels reports a negative point size and is not recorded. A base size
            // already present is kept.
            if (w->font().pointSizeF() > 0 && !w->property("baseFontSize").isValid())
                w->setProperty("baseFontSize", w->font().pointSizeF());
        }
    }
    for (QWidget *w : widgets) {
        // The device drop-down keeps its width on small screens: the item
        // texts are fixed-length and would be cut.
        const bool keepWidth = w == ui->DevicesComboBox && factor < 1.0;
        const int minH = w->property("baseMinHeight").toInt();
        // A minimum of 0 means none was set. The product is cut to a whole number: 25 at 0.75
        // gives 18.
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
            // The upper bound leaves out Qt's default maximum of 16777215, which stands for no
            // limit; scaling it down would turn it into a real one.
            if (maxW.toInt() >= 1 && maxW.toInt() <= 9999)
                w->setMaximumWidth(int(maxW.toInt() * factor));
        }
        const QVariant maxH = w->property("baseMaxHeight");
        if (maxH.isValid() && maxH.toInt() >= 1 && maxH.toInt() <= 9999)
            w->setMaximumHeight(int(maxH.toInt() * factor));
    }
    // Comes last, because it sets the line's minimum height and the drop-down sizes from the new
    // style, over the values just scaled.
    updateStyleSheet();
}

void ConnectDevicesWidget::updateStyleSheet()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize size = screen->availableSize();
    // The scale is relative to 1920 x 1080 without the space taken by task bars, and the tighter
    // direction wins: 1366 x 728 gives 0.711 and 0.674, so r is 0.674.
    const double r = qMin(size.width() / 1920.0, size.height() / 1080.0);
    const auto round = [](double v) { return int(std::lround(v)); };
    // At r = 0.674 this gives B = 1, R = 2, P = 4, F = 10, L = 7, D = 17, AW = 12 and AH = 13. B
    // is never below 1, so borders do not vanish, and F never below 10, so text stays readable; at
    // r = 1 F is still 10, because 9 is under that floor.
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
    // F counts as pixels here, with 9 added (19 at the floor), but as points for the label further
    // down.
    sheet += QStringLiteral("QGroupBox{background-color:white;border:0px;font:%1px;}").arg(F + 9);
    sheet += QStringLiteral("QComboBox{border:%1px solid gray;border-radius:%2px;padding-left:%3px;}").arg(B).arg(R).arg(L);
    sheet += QStringLiteral("QComboBox::drop-down{width:%1px;background:white;}").arg(D);
    sheet += QStringLiteral("QComboBox::down-arrow{image:url(:/image/downArrow.png);width:%1px;height:%2px;}")
                 .arg(AW)
                 .arg(AH);
    sheet += QStringLiteral("QLabel#label{font:%1pt;border:0px;color:#158cc5;}").arg(F);
    // The third placeholder stands twice, so one value sets both the left and the right padding.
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
    // Must come before the measuring below: the label's height and the drop-down's width depend on
    // the fonts and padding of the new sheet.
    setStyleSheet(sheet);
    // The line's own font, descenders included ("_", "y"), sets its height.
    ui->label->ensurePolished();
    ui->label->setMinimumHeight(ui->label->fontMetrics().height() + 2);
    fitDeviceBox();

    // A size set on the panel beforehand is kept. An empty one switches off the icon size and the
    // fixed height below.
    if (!property("baseArrowSize").isValid())
        setProperty("baseArrowSize", QSize(18, 20));
    if (QComboBox *combo = findChild<QComboBox *>()) {
        if (!property("baseArrowSize").toSize().isEmpty()) {
            combo->setIconSize(QSize(AW, AH));
            // The scaled height plus the border above and below: 24 + 2 = 26 at r = 1, and 16 + 2
            // = 18 at r = 0.674.
            combo->setFixedHeight(round(24 * r) + 2 * B);
        }
    }
}

// ---------------------------------------------------------------------------
// Firmware update

void ConnectDevicesWidget::onUpdateFirmWare()
{
    // Told before a file is picked: there is nothing to send it to.
    if (refuseFirmwareWithoutController())
        return;
    const QString dir = FirmwareFiles::folder();
    const QString prefix = FirmwareFiles::prefixFor(ConnectedDevice);
    const QString preselected = FirmwareFiles::preselect(dir, prefix);
    const QString filter = QStringLiteral("Binary Files (*.zz)");
    QString path;
    // With no file to preselect, the platform's own dialog will do. Otherwise Qt's dialog is used,
    // because a native one does not follow the style sheet.
    if (preselected.isEmpty()) {
        path = QFileDialog::getOpenFileName(this, tr("升级固件"), dir, filter);
    } else {
        QFileDialog dialog(this, tr("升级固件"), dir, filter);
        dialog.setObjectName(QStringLiteral("firmwareDialog"));
        // Set ahead of the other properties, as Qt asks for this option.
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
        // A cancelled dialog leaves the path empty, and the update ends below without a message.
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
    // The whole image is held in memory, so the bytes that are checked are the bytes that are
    // sent, even if the file changes while the question is open.
    const QByteArray bytes = file.readAll();
    file.close();
    // Asked again because the link may have gone while the file dialog was open. Past this point
    // m_link is not null.
    if (refuseFirmwareWithoutController())
        return;

    // A link that is down gets here only if it can be reconnected; the check above turns the other
    // cases away.
    if (!m_link->isDeviceConnected()) {
        // The file is not sent after the reconnect: the operator starts the
        // update again on a link that is known to be up.
        m_link->reconnectDevice();
        setLabel(tr("正在连接网络 请稍等..."));
        // Fires every second until checkFirmwareReconnect() stops and deletes it. Having the panel
        // as parent covers a panel that is closed first.
        auto *timer = new QTimer(this);
        timer->setInterval(1000);
        connect(timer, &QTimer::timeout, this, [this, timer] { checkFirmwareReconnect(timer); });
        timer->start();
        return;
    }

    const QString prefix = FirmwareFiles::prefixFor(ConnectedDevice);
    const QString name = QFileInfo(path).fileName();
    // An empty text means the file is accepted; anything else is the reason shown to the operator.
    // The prefix is looked up anew, so the check is made against the device known at this moment.
    const QString refusal = FirmwareFiles::refusal(path, bytes, prefix);
    if (!refusal.isEmpty()) {
        qWarning() << "固件文件被拒绝:" << name << refusal;
        QMessageBox::warning(this, tr("升级固件"), refusal);
        return;
    }
    const QString question = tr("确认将固件发送到设备？\n文件：%1\n大小：%2 字节\n型号：%3")
                                 .arg(name)
                                 .arg(bytes.size())
                                 .arg(prefix);
    // No is the default button, so a stray Enter does not send the image.
    if (QMessageBox::question(this, tr("升级固件"), question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;

    // Connected once, at the first image sent. Connecting at every update would add another pair
    // of handlers each time, all called for the same result.
    if (!m_firmwareWired) {
        m_firmwareWired = true;
        connect(m_link, &ComNetwork::sendFinish, this, [this](int type) {
            // The signal also reports other kinds of file, which must not count as a delivered
            // image.
            if (type == int(FilePacketType::FirmwareFile))
                reportFirmware(true);
        });
        connect(m_link, &ComNetwork::tcpError, this, [this] { reportFirmware(false); });
    }
    // Set before sending, because a failure may be reported while sendFirmware() is still running.
    // If that has happened, the call to reportFirmware() below finds the flag cleared and shows no
    // second box.
    m_firmwarePending = true;
    if (!m_session->sendFirmware(bytes))
        reportFirmware(false);
}

void ConnectDevicesWidget::reportFirmware(bool delivered, const QString &reason)
{
    // Only the first outcome of an image is told; notices about other files or later errors stop
    // here.
    if (!m_firmwarePending)
        return;
    // A file the controller tried to send was refused; the image goes on.
    if (!delivered && m_link && m_link->fileTransfer()->isSending())
        return;
    // Cleared before a box opens: the box runs its own event loop, in which another notice could
    // arrive and open a second one.
    m_firmwarePending = false;
    if (delivered) {
        qInfo() << "固件传输完成";
        QMessageBox::information(this, tr("升级固件"), tr("固件已发送，设备正在升级，请勿断电"));
    } else {
        qWarning() << "固件传输失败" << reason;
        QString text = tr("固件发送失败，请检查连接后重试");
        // A reason comes only with the link's transferAborted signal, so m_link is there whenever
        // the text is not empty. The acknowledgement timeout is passed along for the wording.
        if (!reason.isEmpty())
            text += QLatin1Char('\n')
                + ControllerSession::transferFailureText(reason, m_link->fileTransfer()->ackTimeout());
        QMessageBox::warning(this, tr("升级固件"), text);
    }
}

void ConnectDevicesWidget::checkFirmwareReconnect(QTimer *timer)
{
    if (m_link->isDeviceConnected()) {
        qInfo() << "设备连接成功";
        m_firmwareChecks = 0;
        // Stopped before the box opens, or the timer would go on firing in the box's event loop
        // and open more boxes. It is deleted later because this code runs inside its own timeout
        // signal.
        timer->stop();
        timer->deleteLater();
        // The line said it was connecting; the image chosen before is not
        // sent on a link that just came back.
        showLinkState();
        Prompt::message(this, QMessageBox::Information, tr("升级固件"),
                        tr("设备已重新连接，固件未发送，请重新升级固件"), QMessageBox::Ok);
        return;
    }
    // The checks come at about 1, 2, 3 and 4 seconds, and the fourth without a link gives up. The
    // count goes back to 0 on success and on giving up, so the next attempt has all four again.
    if (++m_firmwareChecks >= 4) {
        m_firmwareChecks = 0;
        timer->stop();
        timer->deleteLater();
        setLabel(tr("网络重连，请重试"));
        Prompt::message(this, QMessageBox::Warning, tr("升级固件"), tr("无法重新连接设备，固件未发送"),
                        QMessageBox::Ok);
    }
}

bool ConnectDevicesWidget::refuseFirmwareWithoutController()
{
    // A link that is down but can be reconnected passes; sendFirmwareFile() then brings it up. A
    // result of true means that the operator has been told and the caller must stop.
    if (m_link && (m_link->isDeviceConnected() || m_link->canReconnectDevice()))
        return false;
    qWarning() << "升级固件：未连接控制器，固件未发送";
    Prompt::message(this, QMessageBox::Warning, tr("升级固件"), tr("未连接控制器，固件未发送，请先连接设备"),
                    QMessageBox::Ok);
    return true;
}
