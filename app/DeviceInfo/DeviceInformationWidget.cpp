/*
 * Builds the device configuration dialog, where each row has a button that opens a settings page
 * and the four axis rows also have a check box. A click on a box is committed as one bit of a
 * device parameter, and if it was sent, a signal announces it. Object names hold this together:
 * buildForm() assigns them, while the automatic slot connection and the axis table look them up,
 * so all three must agree. Signals of the opened pages are relayed through this widget or joined
 * to the marking panel.
 */
#include "DeviceInformationWidget.h"

#include "Device/DeviceState.h"
#include "Device/WifiConfig.h"
#include "DeviceInfo/AmplifyWidget.h"
#include "DeviceInfo/DeviceParamFields.h"
#include "DeviceInfo/DevicePageStyle.h"
#include "DeviceInfo/GrabPlateWidget.h"
#include "DeviceInfo/OtherDevInfomation.h"
#include "DeviceInfo/RollerAxis.h"
#include "DeviceInfo/VisionConfig.h"
#include "DeviceInfo/ZAxisWidget.h"
#include "ObjectRegistry.h"

#include <QCheckBox>
#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QMetaMethod>
#include <QPushButton>

// Check box, button, parameter code and bit of each axis. The lookups by these names are used
// without a null check, so each name must also appear in buildForm().
const DeviceInformationWidget::AxisRow DeviceInformationWidget::axisRows[4] = {
    {"cbZAxisSettings", "btnZAxisSettings", "FUN1", 0},
    {"cbRollerSettings", "btnRollerSettings", "FUN2", 1},
    {"cbGrabSettings", "btnGrabSettings", "FUN2", 2},
    {"cbAmplifySettings", "btnAmplifySettings", "FUN2", 3},
};

DeviceInformationWidget::DeviceInformationWidget(QWidget *parent)
    : QWidget(parent)
{
    // Must come first: connectSlotsByName() finds just those children that already exist and have
    // their object names.
    buildForm();
    QMetaObject::connectSlotsByName(this);
    // With Qt::Dialog the widget is a window of its own even when it has a parent.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    // The slots listen to clicked, which setChecked() does not emit, so setting a box from code
    // commits nothing.
    for (const AxisRow &row : axisRows)
        DeviceParamFields::showBit(findChild<QCheckBox *>(QLatin1String(row.box)), QLatin1String(row.code), row.bit);
    // Has to follow the loop above, because it reads the state of the boxes.
    enableAxisButtons();
}

void DeviceInformationWidget::buildForm()
{
    setObjectName(QStringLiteral("DeviceInformationWidget"));
    setWindowTitle(tr("设备配置"));
    resize(636, 505);
    setStyleSheet(QStringLiteral("QWidget{background:#ffffff;font-size:13px;}") + DevicePageStyle::checkBoxes()
                  + DevicePageStyle::pushButtons());
    // Installed on this widget at once, so each widget added below becomes its child; findChild()
    // and the clean-up depend on that.
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(40, 24, 40, 24);
    grid->setVerticalSpacing(14);
    grid->setColumnStretch(1, 1);

    const struct
    {
        QString label;
        const char *box;
        const char *button;
    } rows[] = {
        {tr("Z轴"), "cbZAxisSettings", "btnZAxisSettings"},
        {tr("滚轴"), "cbRollerSettings", "btnRollerSettings"},
        {tr("夹爪"), "cbGrabSettings", "btnGrabSettings"},
        {tr("扩幅"), "cbAmplifySettings", "btnAmplifySettings"},
        {tr("视觉"), nullptr, "btnVisionSettings"},
        {tr("网络"), nullptr, "btnWIFISettings"},
        {tr("其他"), nullptr, "btnDevOtherSettings"},
    };
    int line = 0;
    for (const auto &row : rows) {
        grid->addWidget(new QLabel(row.label), line, 0);
        // The last three rows have no box, and their buttons stay enabled.
        if (row.box) {
            auto *box = new QCheckBox;
            box->setObjectName(QLatin1String(row.box));
            grid->addWidget(box, line, 2);
        }
        auto *button = new QPushButton(tr("设置"));
        button->setObjectName(QLatin1String(row.button));
        button->setMinimumWidth(100);
        grid->addWidget(button, line, 3);
        ++line;
    }
    // After the loop line is 7, the empty row below rows 0 to 6; it takes the spare height and
    // keeps the others together at the top.
    grid->setRowStretch(line, 1);
}

void DeviceInformationWidget::enableAxisButtons()
{
    for (const AxisRow &row : axisRows) {
        findChild<QPushButton *>(QLatin1String(row.button))
            ->setEnabled(findChild<QCheckBox *>(QLatin1String(row.box))->isChecked());
    }
}

void DeviceInformationWidget::commitAxis(const char *boxName, bool checked)
{
    for (const AxisRow &row : axisRows) {
        // Compares the characters, since equal string literals need not share one address.
        if (qstrcmp(row.box, boxName) != 0)
            continue;
        const bool sent =
            DeviceParamFields::commitBit(findChild<QCheckBox *>(QLatin1String(row.box)), QLatin1String(row.code), row.bit, checked);
        if (qstrcmp(row.box, "cbAmplifySettings") == 0)
            qDebug() << "CommonApi::GlobaDevParam:" << CommonApi::GlobaDevParam;
        // Takes the state from the boxes after the commit and not from the checked argument, so a
        // button matches what its box shows.
        enableAxisButtons();
        // Nothing went out: the modes on offer stay as they are.
        if (sent)
            emit sendupdateMarkModeSignal();
        return;
    }
}

void DeviceInformationWidget::on_cbZAxisSettings_clicked(bool checked) { commitAxis("cbZAxisSettings", checked); }
void DeviceInformationWidget::on_cbRollerSettings_clicked(bool checked) { commitAxis("cbRollerSettings", checked); }
void DeviceInformationWidget::on_cbGrabSettings_clicked(bool checked) { commitAxis("cbGrabSettings", checked); }
void DeviceInformationWidget::on_cbAmplifySettings_clicked(bool checked) { commitAxis("cbAmplifySettings", checked); }

void DeviceInformationWidget::onReceiveStep(double distance)
{
    // Passes the step on unchanged, so a listener needs to know this dialog but not the page
    // behind it.
    emit sendStepDistance(distance);
}

void DeviceInformationWidget::onReceiveDirection(bool symbol)
{
    emit sendDirection(symbol);
}

void DeviceInformationWidget::openPage(QWidget *page)
{
    // Each click creates a new page. Without this attribute, closed pages would pile up as hidden
    // children until the dialog itself is destroyed.
    page->setAttribute(Qt::WA_DeleteOnClose);
    page->show();
}

void DeviceInformationWidget::joinMotorRange(QWidget *page)
{
    // The marking panel is joined only while it is registered.
    QObject *panel = ObjectRegistry::findObject(QStringLiteral("MarkSettingsWidget"));
    if (!panel)
        return;
    // The panel is reached by method name, without its class; an index of -1 means that it has no
    // such method, and no connection is made.
    const int slot = panel->metaObject()->indexOfMethod("onUpdateMotorRange()");
    // The signal belongs to AxisPage, so page must be derived from it. The QWidget parameter does
    // not let the compiler check this, and a wrong type would fail at run time.
    if (slot >= 0)
        connect(page, QMetaMethod::fromSignal(&AxisPage::SendMotorMaxSpeedValue), panel,
                panel->metaObject()->method(slot));
}

void DeviceInformationWidget::on_btnZAxisSettings_clicked()
{
    auto *page = new ZAxisWidget(this);
    // Signal to signal, so no slot is needed in between. This page is not joined to the motor
    // range, unlike the other three axis pages.
    connect(page, &ZAxisWidget::sendAutoFocusSignal, this, &DeviceInformationWidget::sendAutoFocus);
    openPage(page);
}

void DeviceInformationWidget::on_btnRollerSettings_clicked()
{
    auto *page = new RollerAxis(this);
    joinMotorRange(page);
    openPage(page);
}

void DeviceInformationWidget::on_btnGrabSettings_clicked()
{
    auto *page = new GrabPlateWidget(this);
    joinMotorRange(page);
    openPage(page);
}

void DeviceInformationWidget::on_btnAmplifySettings_clicked()
{
    auto *page = new AmplifyWidget(this);
    // Connected before the page is shown, so nothing the user changes there is missed.
    connect(page, &AmplifyWidget::updateStepDistance, this, &DeviceInformationWidget::onReceiveStep);
    connect(page, &AmplifyWidget::SendDirection, this, &DeviceInformationWidget::onReceiveDirection);
    joinMotorRange(page);
    openPage(page);
}

void DeviceInformationWidget::on_btnVisionSettings_clicked()
{
    auto *page = new VisionConfig(this);
    // Relays the exposure value directly as this dialog's own signal.
    connect(page, &VisionConfig::sendCameraExposureValue, this, &DeviceInformationWidget::sendExposureSignal);
    openPage(page);
}

void DeviceInformationWidget::on_btnWIFISettings_clicked()
{
    // Needs no connections: this page reports nothing through the dialog.
    openPage(new WifiConfig(this));
}

void DeviceInformationWidget::on_btnDevOtherSettings_clicked()
{
    openPage(new OtherDevInfomation(this));
}
