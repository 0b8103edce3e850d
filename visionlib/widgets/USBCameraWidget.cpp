/*
 * Builds a camera settings window and keeps it in step with a camera thread that it looks up but
 * does not own. Frames enter at updateFrame, are kept as m_lastImage, drawn, and passed on with
 * sendImgSignal. A slider move or a committed text goes through applyRow, which notes the value in
 * m_asked and asks the thread; the answer returns through onControlSet, which shows the held value
 * and reports a refusal only for this window's own request. buildForm must run before the
 * connects, because it creates the widgets and the rows that rowOf finds.
 */
#include "widgets/USBCameraWidget.h"

#include "NumberField.h"
#include "ObjectRegistry.h"
#include "camera/VideoThread.h"
#include "settings/VisionSettings.h"
#include "widgets/CameraFieldRules.h"
#include "widgets/VisionPrompt.h"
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

#include <opencv2/videoio.hpp>

#include <cmath>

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
    for (ControlRow &row : m_rows) {
        const int property = row.property;
        // The field follows the slider; a position the operator lets go of
        // (or steps to with the keys) is set on the camera.
        connect(row.slider, &QSlider::valueChanged, this, [this, property](int position) {
            ControlRow *r = rowOf(property);
            const double value = CameraFieldRules::valueAt(r->control, position);
            r->edit->setValue(value);
            if (!r->slider->isSliderDown())
                applyRow(*r, value);
        });
        // During a mouse drag isSliderDown is true, so valueChanged only updates the text. The
        // value goes to the camera once, here, when the handle is let go; without this a drag
        // would never be applied.
        connect(row.slider, &QSlider::sliderReleased, this, [this, property] {
            ControlRow *r = rowOf(property);
            applyRow(*r, CameraFieldRules::valueAt(r->control, r->slider->value()));
        });
    }
    connect(rowOf(cv::CAP_PROP_EXPOSURE)->edit, &NumberField::valueCommitted, this, &USBCameraWidget::onChangedExposure);
    connect(rowOf(cv::CAP_PROP_GAIN)->edit, &NumberField::valueCommitted, this, &USBCameraWidget::onChangedGain);
    connect(rowOf(cv::CAP_PROP_FPS)->edit, &NumberField::valueCommitted, this, &USBCameraWidget::onChangedFrame);
    // Connects on_GrabImgBtn_clicked by name: a child of this window must carry the object name
    // GrabImgBtn, which buildForm has seen to. Renaming either side loses the connection without a
    // compile error.
    QMetaObject::connectSlotsByName(this);

    // This window neither creates nor deletes the thread, and it may be absent, so the other
    // methods test the pointer before using it.
    m_cameraThread = ObjectRegistry::find<VideoThread>(QStringLiteral("VideoThread"));
    if (m_cameraThread) {
        connect(m_cameraThread, &VideoThread::frameSingle, this, &USBCameraWidget::updateFrame);
        connect(m_cameraThread, &VideoThread::controlsChanged, this, &USBCameraWidget::refreshControls);
        connect(m_cameraThread, &VideoThread::controlSet, this, &USBCameraWidget::onControlSet);
    }
    refreshControls();
}

USBCameraWidget::~USBCameraWidget() = default;

// Creates one control row and records its widgets in m_rows. The caption's object name is label
// for row 0 and label_2 for row 1, so a row 3 would collide with label_4 in buildForm.
void USBCameraWidget::addSliderRow(QGridLayout *grid, int row, const QString &name, const QString &text, int property)
{
    auto *label = new QLabel(text);
    label->setObjectName(row == 0 ? QStringLiteral("label") : QStringLiteral("label_%1").arg(row + 1));
    ControlRow control;
    control.property = property;
    control.slider = new QSlider(Qt::Horizontal);
    control.slider->setObjectName(QStringLiteral("Slider") + name);
    control.slider->setMinimumWidth(141);
    control.slider->setStyleSheet(VisionStyles::slider());
    control.edit = new NumberField;
    control.edit->setObjectName(QStringLiteral("lineEdit") + name);
    control.edit->setMinimumSize(71, 28);
    control.edit->setMaximumWidth(71);
    control.edit->setStyleSheet(VisionStyles::lineEdit());
    control.edit->setTrimZeros(true);
    control.unit = new QLabel(CameraFieldRules::unit(property));
    control.unit->setObjectName(QStringLiteral("unit") + name);
    grid->addWidget(label, row, 0);
    grid->addWidget(control.slider, row, 1);
    grid->addWidget(control.edit, row, 2);
    grid->addWidget(control.unit, row, 3);
    m_rows.append(control);
}

// The pointer leads into m_rows and holds only while the list is unchanged. The constructor and
// the onChanged slots use it without a null test, relying on buildForm to have added the exposure,
// gain and frame-rate rows.
USBCameraWidget::ControlRow *USBCameraWidget::rowOf(int property)
{
    for (ControlRow &row : m_rows)
        if (row.property == property)
            return &row;
    return nullptr;
}

void USBCameraWidget::refreshControls()
{
    for (ControlRow &row : m_rows) {
        CameraControl control;
        row.available = m_cameraThread && m_cameraThread->cameraControl(row.property, control);
        row.slider->setEnabled(row.available);
        row.edit->setEnabled(row.available);
        if (!row.available) {
            row.edit->clearValue();
            row.edit->setPlaceholderText(tr("无相机"));
            row.edit->setToolTip(tr("相机未打开，或不提供此项设置"));
            continue;
        }
        row.control = control;
        const NumberRule rule = CameraFieldRules::rule(row.property, control);
        row.edit->setRule(rule);
        row.edit->setPlaceholderText(QString());
        row.edit->setToolTip(rule.rangeText());
        row.edit->setCheck([rule, control](double value) { return CameraFieldRules::stepRefusal(rule, control, value); });
        {
            // setRange can clamp the slider's value and emit valueChanged, which would send a
            // value to the camera; blocking keeps a mere refresh from changing the device.
            const QSignalBlocker blocker(row.slider);
            row.slider->setRange(0, CameraFieldRules::position(control, control.maximum));
        }
        showHeld(row, control.value);
    }
}

void USBCameraWidget::showHeld(ControlRow &row, double value)
{
    row.control.value = value;
    // With signals live, moving the slider would run the valueChanged handler, which rewrites the
    // field with the slider step's value and calls applyRow.
    const QSignalBlocker blocker(row.slider);
    // An infinite or NaN value has no slider position: the field is emptied and the slider stays
    // where it was.
    if (!std::isfinite(value)) {
        row.edit->clearValue();
        return;
    }
    // Text the operator is typing stays until it is committed or refused.
    if (!row.edit->isPending())
        row.edit->setValue(value);
    row.slider->setValue(CameraFieldRules::position(row.control, value));
}

// Slider moves and typed values both end here. One request per property is remembered: asking for
// 20 and then 30 leaves 30 in m_asked, so the answer to 20 no longer counts as awaited.
void USBCameraWidget::applyRow(ControlRow &row, double value)
{
    if (!row.available || !m_cameraThread)
        return;
    // A slider let go where it stood sets nothing.
    if (!m_asked.contains(row.property) && value == row.control.value)
        return;
    // A value equal to the held one is still sent while a request is open: with 10 held and 20
    // asked, a return to 10 must reach the camera, or it would end at 20.
    m_asked.insert(row.property, value);
    m_cameraThread->setControl(row.property, value);
}

void USBCameraWidget::onControlSet(int property, double asked, double held, bool accepted)
{
    ControlRow *row = rowOf(property);
    if (!row || !row->available)
        return;
    // The exact comparison relies on the thread handing back the same double it was given. An
    // answer to another caller's request, or to one replaced since, updates the row but raises no
    // message.
    const auto mine = m_asked.constFind(property);
    const bool askedHere = mine != m_asked.constEnd() && *mine == asked;
    // Removed before the message below, whose modal event loop can deliver further answers to this
    // slot.
    if (askedHere)
        m_asked.erase(mine);
    // Without a finite reading from the driver, the last known value is shown again.
    showHeld(*row, std::isfinite(held) ? held : row->control.value);
    if (!askedHere)
        return;
    const QString refusal = CameraFieldRules::answerRefusal(row->edit->rule(), asked, held, accepted);
    if (!refusal.isEmpty())
        VisionPrompt::message(this, refusal);
}

void USBCameraWidget::buildForm()
{
    labelScreen = new QLabel;
    labelScreen->setObjectName(QStringLiteral("labelScreen"));
    // An explicit minimum overrides the label's own size hint, which follows its pixmap; otherwise
    // a large picture would keep the window from shrinking. The 1-pixel minimum widths below do
    // the same for long status texts.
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
    // Each row in the driver's units; its range comes with the camera.
    m_rows.reserve(3);
    addSliderRow(grid, 0, QStringLiteral("Exposure"), tr("曝光"), cv::CAP_PROP_EXPOSURE);
    addSliderRow(grid, 1, QStringLiteral("Gain"), tr("增益"), cv::CAP_PROP_GAIN);
    addSliderRow(grid, 2, QStringLiteral("Frame"), tr("帧率"), cv::CAP_PROP_FPS);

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

// Each QImage built here first merely points at the Mat's buffer, so each branch ends in a call
// that yields an image with its own pixels. Returning the bare wrapper would leave it dangling
// once the Mat is released.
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
        // The const data pointer selects QImage's read-only constructor, so the image takes its
        // own copy before the channels are swapped. With a writable pointer, rgbSwapped on a
        // temporary could swap inside the Mat itself.
        return QImage(data, mat.cols, mat.rows, stride, QImage::Format_RGB888).rgbSwapped();
    case CV_8UC4:
        // On little-endian machines ARGB32 lies in memory as B, G, R, A, which is already the
        // Mat's order, so no swap is needed.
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
    // QThread reports running as soon as start() has returned, so the flag need not wait for a
    // first frame.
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

// Starts the thread without touching m_running, so the buttons keep showing this window's own
// start and stop state.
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
    // Stored before the signal goes out, so a directly called receiver that reads lastImage() sees
    // the same frame. A Mat type that matToQImage does not handle gives a null image and clears
    // the screen, yet the Mat is still sent on.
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
    // Scales again from the full-size m_lastImage, so repeated resizing does not degrade the
    // picture.
    showPicture();
}

void USBCameraWidget::ReceiveCalibraionSuccess()
{
    if (m_cameraThread)
        m_cameraThread->reloadCalibration();
}

void USBCameraWidget::on_GrabImgBtn_clicked()
{
    // Counts presses, including those without a picture. The number is padded to three digits and
    // may grow beyond them: 7 gives img_007.png, 1000 gives img_1000.png.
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


// Reads the committed value back from the field and takes the same path as a released slider, so
// committing the value already held sends nothing unless a request is open.
void USBCameraWidget::onChangedExposure()
{
    ControlRow *row = rowOf(cv::CAP_PROP_EXPOSURE);
    applyRow(*row, row->edit->value());
}

void USBCameraWidget::onChangedGain()
{
    ControlRow *row = rowOf(cv::CAP_PROP_GAIN);
    applyRow(*row, row->edit->value());
}

void USBCameraWidget::onChangedFrame()
{
    ControlRow *row = rowOf(cv::CAP_PROP_FPS);
    applyRow(*row, row->edit->value());
}
