#include "widgets/USBCameraWidget.h"

#include "ObjectRegistry.h"
#include "camera/VideoThread.h"
#include "settings/VisionSettings.h"
#include "widgets/VisionStyles.h"

#include <QDebug>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {
// A slider position is the shown value times 100: text read as a number
// times 100, truncated toward zero (no number gives 0), and back.
int sliderPosition(const QString &text)
{
    return int(text.toDouble() * 100);
}

QString positionText(int position)
{
    return QString::number(position / 100.0, 'f', 2);
}
} // namespace

USBCameraWidget::USBCameraWidget(const QString &settingsFolder, QWidget *parent)
    : QWidget(parent)
    , m_settingsFolder(settingsFolder)
{
    buildForm();
    resize(800, 600);
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setWindowTitle(tr("USB相机"));

    connect(StartGrabBtn, &QPushButton::clicked, this, &USBCameraWidget::onStartGrabCamera);
    connect(StopGrabBtn, &QPushButton::clicked, this, &USBCameraWidget::onStopGrabCamera);
    const struct
    {
        QSlider *slider;
        QLineEdit *edit;
        void (USBCameraWidget::*finished)();
    } rows[] = {{SliderExposure, lineEditExposure, &USBCameraWidget::onChangedExposure},
                {SliderGain, lineEditGain, &USBCameraWidget::onChangedGain},
                {SliderFrame, lineEditFrame, &USBCameraWidget::onChangedFrame}};
    for (const auto &row : rows) {
        QLineEdit *edit = row.edit;
        QSlider *slider = row.slider;
        // The field follows the slider, except while the operator's own text
        // already says that value: rewriting "1" as "1.00" mid-typing would
        // turn the next "." into a second one. Finishing the edit shows the
        // value in the slider's format.
        connect(slider, &QSlider::valueChanged, edit, [edit](int position) {
            if (sliderPosition(edit->text()) != position)
                edit->setText(positionText(position));
        });
        connect(slider, &QSlider::sliderReleased, edit, &QLineEdit::editingFinished);
        connect(edit, &QLineEdit::editingFinished, edit, [edit, slider] { edit->setText(positionText(slider->value())); });
        connect(edit, &QLineEdit::editingFinished, this, row.finished);
    }
    QMetaObject::connectSlotsByName(this);

    m_cameraThread = ObjectRegistry::find<VideoThread>(QStringLiteral("VideoThread"));
    if (m_cameraThread)
        connect(m_cameraThread, &VideoThread::frameSingle, this, &USBCameraWidget::updateFrame);
}

USBCameraWidget::~USBCameraWidget() = default;

QSlider *USBCameraWidget::addSliderRow(QGridLayout *grid, int row, const QString &name, const QString &text,
                                       int minimum, int maximum, int position, QLineEdit **edit)
{
    auto *label = new QLabel(text);
    label->setObjectName(row == 0 ? QStringLiteral("label") : QStringLiteral("label_%1").arg(row + 1));
    auto *slider = new QSlider(Qt::Horizontal);
    slider->setObjectName(QStringLiteral("Slider") + name);
    slider->setMinimumWidth(141);
    slider->setRange(minimum, maximum);
    slider->setValue(position);
    slider->setStyleSheet(VisionStyles::slider());
    *edit = new QLineEdit;
    (*edit)->setObjectName(QStringLiteral("lineEdit") + name);
    (*edit)->setMinimumSize(71, 28);
    (*edit)->setMaximumWidth(71);
    (*edit)->setStyleSheet(VisionStyles::lineEdit());
    (*edit)->setText(positionText(position));
    grid->addWidget(label, row, 0);
    grid->addWidget(slider, row, 1);
    grid->addWidget(*edit, row, 2);
    return slider;
}

void USBCameraWidget::buildForm()
{
    labelScreen = new QLabel;
    labelScreen->setObjectName(QStringLiteral("labelScreen"));
    labelScreen->setMinimumSize(500, 439);
    labelScreen->setAlignment(Qt::AlignCenter);
    labelScreen->setStyleSheet(QStringLiteral("QLabel#labelScreen{background-color:#202020;}"));
    labelCurrentStatus = new QLabel(tr("当前状态："));
    labelCurrentStatus->setObjectName(QStringLiteral("labelCurrentStatus"));
    labelCurrentStatus->setMinimumSize(1, 14);
    labelHint = new QLabel(tr("操作提示："));
    labelHint->setObjectName(QStringLiteral("labelHint"));
    labelHint->setMinimumSize(1, 14);

    auto makeButton = [](const QString &name, const QString &text) {
        auto *button = new QPushButton(text);
        button->setObjectName(name);
        button->setFixedWidth(111);
        button->setMinimumHeight(41);
        button->setStyleSheet(VisionStyles::button());
        return button;
    };
    StartGrabBtn = makeButton(QStringLiteral("StartGrabBtn"), tr("开启相机"));
    StopGrabBtn = makeButton(QStringLiteral("StopGrabBtn"), tr("停止相机"));
    GrabImgBtn = makeButton(QStringLiteral("GrabImgBtn"), tr("采集一帧图像"));

    auto *groupBox = new QGroupBox(tr("参数"));
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setMaximumHeight(226);
    auto *grid = new QGridLayout(groupBox);
    grid->setVerticalSpacing(20);
    grid->setHorizontalSpacing(10);
    // A slider position is the shown value times 100.
    SliderExposure = addSliderRow(grid, 0, QStringLiteral("Exposure"), tr("曝光"), -1000, 600, -2, &lineEditExposure);
    SliderGain = addSliderRow(grid, 1, QStringLiteral("Gain"), tr("增益"), 0, 2000, 10, &lineEditGain);
    SliderFrame = addSliderRow(grid, 2, QStringLiteral("Frame"), tr("帧率"), 0, 6000, 30, &lineEditFrame);

    auto *label4 = new QLabel(tr("翻转角度"));
    label4->setObjectName(QStringLiteral("label_4"));
    lineEdit = new QLineEdit;
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    lineEdit->setMaximumWidth(70);
    auto *angleRow = new QHBoxLayout;
    angleRow->addWidget(label4);
    angleRow->addWidget(lineEdit);
    angleRow->addStretch();

    auto *left = new QVBoxLayout;
    left->addWidget(labelScreen, 1);
    left->addWidget(labelCurrentStatus);
    left->addWidget(labelHint);

    auto *right = new QVBoxLayout;
    right->addWidget(StartGrabBtn, 0, Qt::AlignHCenter);
    right->addWidget(StopGrabBtn, 0, Qt::AlignHCenter);
    right->addWidget(GrabImgBtn, 0, Qt::AlignHCenter);
    right->addWidget(groupBox);
    right->addLayout(angleRow);
    right->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // The window is frameless and application-modal: without a button of
    // its own there would be no way to close it.
    auto *closeButton = makeButton(QStringLiteral("closeBtn"), tr("关闭"));
    connect(closeButton, &QPushButton::clicked, this, &USBCameraWidget::onCloseCamera);
    right->addWidget(closeButton, 0, Qt::AlignHCenter);

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right);
    setStyleSheet(QStringLiteral("USBCameraWidget{background-color:white;}"));
    setAttribute(Qt::WA_StyledBackground);
}

QImage USBCameraWidget::matToQImage(const cv::Mat &mat)
{
    if (mat.empty())
        return QImage();
    // Each row read with the picture's own stride, so padded rows convert too.
    const auto *data = mat.data;
    const auto stride = qsizetype(mat.step);
    switch (mat.type()) {
    case CV_8UC1:
        return QImage(data, mat.cols, mat.rows, stride, QImage::Format_Grayscale8).copy();
    case CV_8UC3:
        return QImage(data, mat.cols, mat.rows, stride, QImage::Format_RGB888).rgbSwapped();
    case CV_8UC4:
        return QImage(data, mat.cols, mat.rows, stride, QImage::Format_ARGB32).copy();
    case CV_16UC4:
        return QImage(data, mat.cols, mat.rows, stride, QImage::Format_RGBA64).rgbSwapped();
    default:
        return QImage();
    }
}

void USBCameraWidget::setButtonsFromRunning()
{
    StartGrabBtn->setEnabled(!m_running);
    StopGrabBtn->setEnabled(m_running);
}

void USBCameraWidget::onStartGrabCamera()
{
    if (m_cameraThread && !m_cameraThread->isRunning()) {
        qDebug() << "启动相机采流子线程";
        m_cameraThread->start();
    }
    m_running = m_cameraThread && m_cameraThread->isRunning();
    labelCurrentStatus->setText(tr("当前状态：") + tr("相机运行中"));
    labelHint->setText(tr("操作提示：") + tr("可以截图，可以停止"));
    setButtonsFromRunning();
}

void USBCameraWidget::onStopGrabCamera()
{
    // Only the panel's display stops; the vision window still needs frames.
    m_running = false;
    labelCurrentStatus->setText(tr("当前状态：") + tr("相机断开"));
    labelHint->setText(tr("操作提示：") + tr("点击相机启动可使相机"));
    StartGrabBtn->setEnabled(true);
    StopGrabBtn->setEnabled(false);
}

void USBCameraWidget::onStartCalibration()
{
    if (m_cameraThread && !m_cameraThread->isRunning())
        m_cameraThread->start();
    setButtonsFromRunning();
}

void USBCameraWidget::onCloseCamera()
{
    close();
}

void USBCameraWidget::startGrabbing()
{
    onStartGrabCamera();
}

QImage USBCameraWidget::ensureCameraRunning()
{
    if (m_cameraThread && !m_cameraThread->isRunning())
        m_cameraThread->start();
    return QImage();
}

bool USBCameraWidget::isCameraReady() const
{
    // The camera thread's own list, so "a camera exists" never disagrees
    // with the list that opens it.
    return m_cameraThread && !m_cameraThread->listCameras().isEmpty() && m_cameraThread->isRunning();
}

void USBCameraWidget::updateFrame(cv::Mat frame)
{
    m_lastImage = matToQImage(frame);
    showPicture();
    emit sendImgSignal(frame);
}

void USBCameraWidget::showPicture()
{
    if (m_lastImage.isNull() || !isVisible()) {
        if (m_lastImage.isNull())
            labelScreen->clear();
        return;
    }
    labelScreen->setPixmap(QPixmap::fromImage(
        m_lastImage.scaled(labelScreen->contentsRect().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void USBCameraWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    showPicture();
}

void USBCameraWidget::ReceiveCalibraionSuccess()
{
    if (m_cameraThread)
        m_cameraThread->reloadCalibration();
}

void USBCameraWidget::on_GrabImgBtn_clicked()
{
    ++m_grabNumber;
    if (m_lastImage.isNull())
        return;
    const QString folder = VisionSettings::dataFolder() + QStringLiteral("/images");
    // A grab the operator asked for is not dropped for a missing folder.
    QDir().mkpath(folder);
    const QString path = QStringLiteral("%1/img_%2.png").arg(folder).arg(m_grabNumber, 3, 10, QLatin1Char('0'));
    if (!m_lastImage.copy().save(path, "PNG"))
        qWarning() << "图像保存失败" << path;
}


void USBCameraWidget::on_lineEditExposure_textChanged(const QString &text)
{
    SliderExposure->setValue(sliderPosition(text));
}

void USBCameraWidget::on_lineEditGain_textChanged(const QString &text)
{
    SliderGain->setValue(sliderPosition(text));
}

void USBCameraWidget::on_lineEditFrame_textChanged(const QString &text)
{
    SliderFrame->setValue(sliderPosition(text));
}

void USBCameraWidget::onChangedExposure() {}
void USBCameraWidget::onChangedGain() {}
void USBCameraWidget::onChangedFrame() {}
