#include "WifiConfig.h"
#include "ui_WifiConfig.h"

#include "ComNetwork.h"
#include "DeviceState.h"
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

bool WifiConfig::isSafeField(const QString &text)
{
    for (const QChar c : text) {
        if (c == QLatin1Char(':') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

void WifiConfig::on_checkBox_HotspotMode_stateChanged(int state)
{
    const bool hotspot = state == Qt::Checked;
    setFieldsEnabled(!hotspot);
    if (!m_link || !m_link->isTelnetConnected())
        return;
    m_link->sendTelnet(hotspot ? QByteArrayLiteral("$WA\n") : QByteArrayLiteral("$WC\n"));
    // The device information carries the mode the controller now runs.
    m_link->sendTelnet(QByteArrayLiteral("$AI\n"));
}

void WifiConfig::on_connetBtn_clicked()
{
    const QString ssid = ui->lineEdit_wifiSSID->text();
    const QString password = ui->lineEdit_wifiPassword->text();
    if (!isSafeField(ssid) || !isSafeField(password)) {
        QMessageBox::warning(this, tr("提示"), tr("SSID和密码不能包含“:”或控制字符"));
        return;
    }
    const QString command = QStringLiteral("$WC=%1:%2\n").arg(ssid, password);
    // The password never reaches the log.
    qInfo() << "发送WiFi配置命令：" << QStringLiteral("$WC=%1:******").arg(ssid);
    if (m_link)
        m_link->sendTelnet(command.toUtf8());
}
