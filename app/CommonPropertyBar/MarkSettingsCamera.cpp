/*
 * Opens and closes the camera from the marking panel, puts its frames behind the canvas and starts
 * template editing and bulk fill. The camera actions look the camera window up when they run
 * instead of keeping a pointer, so each has to cope with finding none. Refreshing takes two steps:
 * the click sends a command if the link is up and locks the button, and a timer fetches the frame
 * later. EnableFlashBtn() and onCameraConnectedStatus() then set the buttons to match the camera.
 */
#include "CommonPropertyBar/MarkSettingsWidget.h"

#include "DeviceInfo/VisionConfig.h"
#include "GeneralWidget/Prompt.h"
#include "MainWindow.h"
#include "ObjectRegistry.h"
#include "SystemSwitches.h"
#include "facade/Quarvel.h"

#include <QCheckBox>
#include <QDebug>
#include <QImage>
#include <QPushButton>
#include <QTimer>

namespace {
// The guide light needs this long to leave the camera's view before a frame
// is taken.
const int refreshDelayMs = 800;
const int bulkFillDelayMs = 500;
} // namespace

MainWindow *MarkSettingsWidget::cameraWindow() const
{
    return qobject_cast<MainWindow *>(ObjectRegistry::findObject(QStringLiteral("MainWindow")));
}

void MarkSettingsWidget::whitenBackground()
{
    if (!m_quarvel)
        return;
    // The white image replaces the last frame; the crosshair and grid are then set from the stored
    // switches again.
    QImage blank(800, 600, QImage::Format_ARGB32);
    blank.fill(Qt::white);
    m_quarvel->setSceneBackground(blank, 1.0);
    m_quarvel->setCrosshair(SystemSwitches::CrossLine);
    m_quarvel->setGrid(SystemSwitches::Grid);
}

void MarkSettingsWidget::on_openCameraBtn_clicked()
{
    MainWindow *camera = cameraWindow();
    if (!camera)
        return;
    VisionConfig::getPreferredCameraId();
    camera->OpenCamera();
}

void MarkSettingsWidget::on_closeCameraBtn_clicked()
{
    if (MainWindow *camera = cameraWindow())
        camera->CloseCamera();
    if (m_quarvel) {
        m_quarvel->setCrosshair(SystemSwitches::CrossLine);
        m_quarvel->setGrid(SystemSwitches::Grid);
    }
}

void MarkSettingsWidget::on_CaputrueBtn_clicked()
{
    if (!cameraWindow())
        return;
    // openCameraBtn is disabled while the camera runs.
    if (!ui.openCameraBtn->isEnabled() && commandLinkUp()) {
        qInfo().noquote() << "刷新图像，移走蓝光send cmd : " << "$VO=1";
        sendCommand(QStringLiteral("$VO=1\n"));
    }
    // The camera window enables it again (SendEnabledSignal).
    ui.CaputrueBtn->setEnabled(false);
    // With this as the context object, Qt drops the call if the panel is destroyed within the 800
    // ms.
    QTimer::singleShot(refreshDelayMs, this, &MarkSettingsWidget::showCameraFrame);
}

void MarkSettingsWidget::showCameraFrame()
{
    // Looked up again, because the window may have gone during the delay.
    MainWindow *camera = cameraWindow();
    if (!camera)
        return;
    const QImage image = camera->ReturnOneImg();
    if (ui.checkBox_CancelBackgroundImage->isChecked()) {
        whitenBackground();
        return;
    }
    // No frame yet: the canvas keeps what it shows.
    if (!image.isNull() && m_quarvel)
        m_quarvel->setSceneBackground(image, 1.0);
}

void MarkSettingsWidget::on_EditModelBtn_clicked()
{
    MainWindow *camera = cameraWindow();
    if (!camera)
        return;
    if (camera->isMinimized()) {
        camera->showNormal();
        camera->raise();
        camera->activateWindow();
    }
    if (commandLinkUp()) {
        qInfo().noquote() << "设置模版按钮，移走蓝光send cmd : " << "$VO=1";
        sendCommand(QStringLiteral("$VO=1\n"));
    }
    camera->show();
    camera->SetTemplateMat();
}

void MarkSettingsWidget::on_BulkPaddingBtn_clicked()
{
    // Unlike a refresh, a bulk fill stops without the command link, since the command could not be
    // sent first.
    if (!commandLinkUp()) {
        Prompt::message(this, QMessageBox::Information, tr("提示"), tr("激光器未连接，请检查后重试!"),
                        QMessageBox::Ok);
        return;
    }
    qInfo().noquote() << "平面批量填充，移走蓝光send cmd : " << "$VO=1";
    sendCommand(QStringLiteral("$VO=1\n"));
    QTimer::singleShot(bulkFillDelayMs, this, [this] {
        if (MainWindow *camera = cameraWindow())
            camera->BulkPadding();
    });
}

void MarkSettingsWidget::EnableFlashBtn()
{
    ui.CaputrueBtn->setEnabled(true);
}

// on_CaputrueBtn_clicked() reads the open button's state to tell whether the camera runs, so the
// two buttons must stay opposite.
void MarkSettingsWidget::onCameraConnectedStatus(bool available)
{
    ui.openCameraBtn->setEnabled(!available);
    ui.closeCameraBtn->setEnabled(available);
    if (!available)
        whitenBackground();
}
