/*
 * Shows the controller's Wi-Fi mode and sends the commands that change it. The constructor looks
 * up the link once and sets the switch from the connected device's information. Flipping the
 * switch sends a mode command and then asks for fresh device information; the connect button
 * checks the name and password and sends them in one line. Both handlers test the link again at
 * each use and report through refuse when nothing is sent.
 */
#include "WifiConfig.h"
#include "ui_WifiConfig.h"

#include "ComNetwork.h"
#include "DeviceState.h"
#include "GeneralWidget/Prompt.h"
#include "ObjectRegistry.h"

#include <QDebug>
#include <QMessageBox>

WifiConfig::WifiConfig(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::WifiConfig)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setStyleSheet(QStringLiteral(
        "QWidget#widget_center{background-color:white;border-radius:8px;}"
        "QPushButton{background-color:#158cc5;color:white;border:none;border-radius:4px;}"
        "QPushButton:hover{background-color:#02b5ec;}QPushButton:pressed{background-color:#106c96;}"
        "QPushButton:disabled{background-color:#E0E0E0;color:#9E9E9E;}"
        "QLineEdit{border:1px solid #C0C0C0;border-radius:5px;}"
        "QLineEdit:disabled{background-color:#F5F5F5;color:#A0A0A0;}"
        "QCheckBox::indicator{width:40px;height:20px;}"
        "QCheckBox::indicator:unchecked{image:url(:/image/switch_off.png);}"
        "QCheckBox::indicator:checked{image:url(:/image/switch_on.png);}"));

    m_link = qobject_cast<ComNetwork *>(ObjectRegistry::findObject(QStringLiteral("ComNetwork")));
    const dev_info device = ConnectedDevice;
    // Keeps setChecked below from emitting stateChanged, whose handler would send a mode command
    // merely because the dialog was opened.
    const QSignalBlocker blocker(ui->checkBox_HotspotMode);
    if (m_link && m_link->isTelnetConnected()) {
        if (device.WiFiMode == QLatin1String("AP")) {
            ui->checkBox_HotspotMode->setChecked(true);
            setFieldsEnabled(false);
        } else if (device.WiFiMode == QLatin1String("STA")) {
            ui->checkBox_HotspotMode->setChecked(false);
            setFieldsEnabled(true);
        }
    }
}

WifiConfig::~WifiConfig()
{
    delete ui;
}

void WifiConfig::setFieldsEnabled(bool on)
{
    ui->lineEdit_wifiSSID->setEnabled(on);
    ui->lineEdit_wifiPassword->setEnabled(on);
    ui->connetBtn->setEnabled(on);
}

// An empty text passes, which suits an open network's password; the connect handler therefore
// tests for an empty SSID separately.
bool WifiConfig::isSafeField(const QString &text)
{
    for (const QChar c : text) {
        if (c == QLatin1Char(':') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

bool WifiConfig::linkUp() const
{
    return m_link && m_link->isTelnetConnected();
}

void WifiConfig::refuse(const QStringList &reasons)
{
    qWarning().noquote() << "WiFi配置未发送：" << reasons.join(QLatin1Char(' '));
    Prompt::message(this, QMessageBox::Warning, tr("提示"),
                    reasons.join(QLatin1Char('\n')) + QLatin1Char('\n') + tr("WiFi配置未发送"), QMessageBox::Ok);
}

void WifiConfig::on_checkBox_HotspotMode_stateChanged(int state)
{
    const bool hotspot = state == Qt::Checked;
    if (!linkUp()) {
        // The switch shows the controller's mode: it stays where it was.
        {
            // Without the blocker, putting the switch back would enter this handler again and
            // refuse a second time.
            const QSignalBlocker blocker(ui->checkBox_HotspotMode);
            ui->checkBox_HotspotMode->setChecked(!hotspot);
        }
        refuse({tr("未连接控制器，请先连接设备")});
        return;
    }
    // The name, password and connect button only matter when joining a network, so hotspot mode
    // disables them.
    setFieldsEnabled(!hotspot);
    m_link->sendTelnet(hotspot ? QByteArrayLiteral("$WA\n") : QByteArrayLiteral("$WC\n"));
    // The device information carries the mode the controller now runs.
    m_link->sendTelnet(QByteArrayLiteral("$AI\n"));
}

void WifiConfig::on_connetBtn_clicked()
{
    const QString ssid = ui->lineEdit_wifiSSID->text();
    const QString password = ui->lineEdit_wifiPassword->text();
    // Every reason at once, so one box tells the operator all there is to
    // mend. An empty password stays allowed: open networks have none.
    QStringList reasons;
    if (!linkUp())
        reasons << tr("未连接控制器，请先连接设备");
    if (ssid.isEmpty())
        reasons << tr("SSID不能为空");
    if (!isSafeField(ssid) || !isSafeField(password))
        reasons << tr("SSID和密码不能包含“:”或控制字符");
    if (!reasons.isEmpty()) {
        refuse(reasons);
        return;
    }
    // Both texts go into one arg call, which fills the markers in a single pass: an SSID
    // containing "%2" is kept as typed. With chained calls the password would be inserted there as
    // well.
    const QString command = QStringLiteral("$WC=%1:%2\n").arg(ssid, password);
    // The password never reaches the log.
    qInfo() << "发送WiFi配置命令：" << QStringLiteral("$WC=%1:******").arg(ssid);
    // Sent as UTF-8, so names with non-Latin characters keep their text.
    m_link->sendTelnet(command.toUtf8());
}
