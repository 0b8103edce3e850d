/*
 * Leads the operator through camera calibration, field-area correction and nine-circle galvo
 * correction on the pages of one stacked widget. Frames arrive in updateFrame on the
 * user-interface thread; while capturing, a pool thread looks for the board, collects views and,
 * once there are enough, calibrates and saves. Results come back through queued signals and calls,
 * and finishDetection makes the page change. Both threads use the capturer and the corner members,
 * so settleDetection has to run before the capture list is changed. A task number and a generation
 * number tell a current success from one the operator has already left behind.
 */
#include "wizard/CameraMirrorCorrection.h"

#include "ConfigSettings.h"
#include "ObjectRegistry.h"
#include "calibration/CalibrationImageCapturer.h"
#include "calibration/NinePointsCorrection.h"
#include "calibration/SymmetricCircleCalibrator.h"
#include "camera/VideoThread.h"
#include "correctionwindow/ImageViewer.h"
#include "correctionwindow/VisualCorrection.h"
#include "settings/VisionSettings.h"
#include "widgets/CameraFieldRules.h"
#include "widgets/MessageDialog.h"
#include "widgets/USBCameraWidget.h"
#include "widgets/VisionPrompt.h"
#include "wizard/BoardCornerOrder.h"
#include "wizard/CalibrationReport.h"
#include "wizard/CameraMirrorCorrectionForm.h"
#include "wizard/CaptureGuide.h"
#include "wizard/CharucoBoardDetector.h"
#include "wizard/WizardFieldRules.h"

#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QFutureWatcher>
#include <QStyle>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

namespace {

// The values are indices into the form's stacked widget, so their order has to match the order of
// its pages.
enum Page { ChoicePage = 0, CapturePage, CirclesPage, FinishPage, FieldAreaPage, GalvoPage };

// The same group and key serve reading in storedExposure and writing in the slider handler;
// changing them in one place alone would lose the saved exposure.
const QString SystemGroup = QStringLiteral("System");
const QString ExposureKey = QStringLiteral("CameraExposure");

// The white background is tied to the object name, so child widgets do not take it over; the other
// rules reach all children of the wizard.
const char *StyleSheet = R"(
QWidget#CameraMirrorCorrection { background-color: white; }
QWidget { font-size: 13px; }
QPushButton { background-color: rgb(30, 120, 220); color: white; border: none; border-radius: 4px;
              padding: 6px 14px; }
QPushButton:disabled { background-color: rgb(170, 190, 215); }
QPushButton:pressed { background-color: rgb(20, 90, 170); }
QLineEdit { min-height: 22px; }
)";

} // namespace

CameraMirrorCorrection::CameraMirrorCorrection(QString calibFilePath, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::CameraMirrorCorrection)
    , calibFilePath(std::move(calibFilePath))
    , capturer(std::make_shared<CalibrationImageCapturer>(0, 15))
    , calibrator(std::make_shared<SymmetricCircleCalibrator>(8, 8, 25.0f))
{
    // Handlers named on_object_signal are wired here through those names, so renaming a widget or
    // a handler cuts the link without a compile error.
    ui->setupUi(this);
    setStyleSheet(QString::fromLatin1(StyleSheet));
    setWindowFlags(Qt::Dialog);
    setWindowModality(Qt::ApplicationModal);

    const QString infoFolder = VisionSettings::cameraInfoFolder();
    // mkpath also succeeds when the folder already exists; a failure is logged and the wizard
    // still opens.
    if (!QDir().mkpath(infoFolder))
        qWarning() << "目录创建失败：" << infoFolder;

    ui->lineEdit->hide();
    ui->label_7->hide();
    ui->label_8->hide();
    ui->checkBox_Enable->setVisible(true);
    ui->checkBox_Open->hide();

    // The thread object must be registered under this name before the wizard is built, because the
    // connects below rely on the pointer.
    videoThread = ObjectRegistry::find<VideoThread>(QStringLiteral("VideoThread"));
    connect(videoThread, &VideoThread::frameReady, this, &CameraMirrorCorrection::updateFrame);
    // An exposure the camera's driver cannot take is not set; the operator
    // who asked for it is told, with the driver's range.
    connect(videoThread, &VideoThread::exposureOutOfRange, this, [this](double log2Seconds, double units) {
        // A refusal counts only for the value asked last: if the slider went through -7 to -8, a
        // late refusal of -7 is dropped. NaN then silences repeats, because it compares unequal to
        // every number, itself included.
        if (log2Seconds != m_exposureAsked)
            return;
        m_exposureAsked = std::numeric_limits<double>::quiet_NaN();
        CameraControl control;
        if (videoThread->cameraControl(cv::CAP_PROP_EXPOSURE, control))
            VisionPrompt::message(this, CameraFieldRules::exposureRefusal(log2Seconds, units, control));
    });

    applyFieldRules();
    ui->spinBox_power->setValue(90);
    ui->spinBox_speed->setValue(1000);

    // These signals can be emitted from the pool thread. The default connection type then queues
    // them to the wizard's thread, which lets the slots touch widgets; a direct connection would
    // run them on the worker.
    connect(this, &CameraMirrorCorrection::updateTextHint, this, &CameraMirrorCorrection::showCaptureProgress);
    connect(this, &CameraMirrorCorrection::calCorrectionParam, this, &CameraMirrorCorrection::showWaitDialog);
    connect(this, &CameraMirrorCorrection::calCorrectionFinish, this,
            &CameraMirrorCorrection::showCalibrationResult);

    ninePoints = ObjectRegistry::find<NinePointsCorrection>(QStringLiteral("NinePointsCorrection"));
    ui->imageView->hide();
    ui->imageView->setPointMode(0);
    updatePageControls();

    resize(800, 600);
    hintLabel = ui->labelHint;
    setWindowTitle(tr("相机矫正"));

    // The parent pointer makes the wizard the owner, so this window is destroyed with it; the
    // registry entry makes it findable by name.
    visualCorrection = new VisualCorrection(this);
    ObjectRegistry::registerObject(visualCorrection, QStringLiteral("VisualCorrection"));

    const int exposure = storedExposure();
    {
        // The stored value is put in without signals, and the handler that applies and saves an
        // exposure is connected at the very end of the constructor. Filling in the start value
        // therefore neither starts the camera nor rewrites the settings.
        const QSignalBlocker blocker(ui->ExposureSlider);
        ui->ExposureSlider->setValue(exposure);
    }
    connect(ui->ExposureSlider, &QSlider::valueChanged, ui->lineEdit_Exposure, &NumberField::setValue);
    // A stored exposure outside the camera's steps is shown as it is: the
    // slider cannot show it, and the field names it when it is next used.
    ui->lineEdit_Exposure->setValue(exposure);
    ui->PreviousPageBtn->setEnabled(false);

    connectCorrectionWindow();
    // Every slider move applies the exposure; the release does it once more.
    connect(ui->ExposureSlider, &QSlider::valueChanged, this, &CameraMirrorCorrection::on_ExposureSlider_sliderReleased);
}

// A future that was never given a task counts as finished, so a wizard without any detection is
// destroyed without a wait. The wait has to come before the form is deleted.
CameraMirrorCorrection::~CameraMirrorCorrection()
{
    // A detection task uses the wizard's members until it returns.
    m_task.waitForFinished();
    delete ui;
}

// Passes the correction window's signals on as the wizard's own, so an owner needs to listen to
// the wizard alone. Back and close are handled here, since they decide whether the wizard
// reappears or ends too.
void CameraMirrorCorrection::connectCorrectionWindow()
{
    connect(visualCorrection, &VisualCorrection::m_back, this, [this] {
        visualCorrection->close();
        showNormal();
    });
    // closeEvent emits correctionClosed as well, so a listener may hear it twice for one closing
    // and has to cope with that.
    connect(visualCorrection, &VisualCorrection::m_close, this, [this] {
        visualCorrection->close();
        close();
        // Also when the wizard itself was never shown (the correction
        // window opened alone).
        emit correctionClosed();
    });
    connect(visualCorrection, &VisualCorrection::TestRectangle, this, &CameraMirrorCorrection::sendTestRectAngle);
    connect(visualCorrection, &VisualCorrection::TestGrid, this, &CameraMirrorCorrection::TestGrid);
    connect(visualCorrection, &VisualCorrection::StandardRectangle, this,
            &CameraMirrorCorrection::sendStandardRectAngle);
    connect(visualCorrection, &VisualCorrection::calCorrectionParam, this, &CameraMirrorCorrection::sendFinishVisCor);
    connect(visualCorrection, &VisualCorrection::sendDirectionCoefficient, this,
            &CameraMirrorCorrection::sendDirectionCoefficient);
    connect(visualCorrection, &VisualCorrection::sendClearParams, this, &CameraMirrorCorrection::sendClearParams);
    connect(visualCorrection, &VisualCorrection::sendParams, this, &CameraMirrorCorrection::sendParams);
    // A sent ROI leaves through the same signal as a finished correction; listeners cannot tell
    // the two apart by the signal.
    connect(visualCorrection, &VisualCorrection::sendROI, this, &CameraMirrorCorrection::sendFinishSignal);
    connect(visualCorrection, &VisualCorrection::sendFocus, this, &CameraMirrorCorrection::sendFocus);
}

// Called before the constructor fills in power 90 and speed 1000, so the fields already have their
// rules when the start values arrive.
void CameraMirrorCorrection::applyFieldRules()
{
    ui->lineEdit_Exposure->setRule(WizardFieldRules::exposure());
    ui->spinBox_power->setRule(WizardFieldRules::markPower());
    ui->spinBox_speed->setRule(WizardFieldRules::markSpeed());
}

// ---- operations of the vision window

void CameraMirrorCorrection::resetToFirstPage()
{
    // Resets the view alone: the collected views, a running detection and the camera mode stay as
    // they are.
    ui->stackedWidget->setCurrentIndex(ChoicePage);
    hintLabel->clear();
    ui->imageView->hide();
    updatePageControls();
}

void CameraMirrorCorrection::loadCameraExposure()
{
    // Without the blocker, loading the value would run the slider handler, which writes the
    // settings again and starts the camera.
    const QSignalBlocker blocker(ui->ExposureSlider);
    ui->ExposureSlider->setValue(storedExposure());
}

void CameraMirrorCorrection::setLightStatus(bool enable, bool open)
{
    // A box that really changes runs its stateChanged handler, so setting the status from outside
    // also emits sendLightEnable or sendLightOpen; an unchanged box emits nothing.
    ui->checkBox_Enable->setChecked(enable);
    ui->checkBox_Open->setChecked(open);
}

void CameraMirrorCorrection::setFieldMirrorSize(int mm)
{
    ninePoints->setMirrorSize(double(mm));
}

void CameraMirrorCorrection::setPhysicalLength(double mm)
{
    ninePoints->physicalLength = mm;
}

int CameraMirrorCorrection::storedExposure()
{
    // The settings are opened anew on each call, so a value just saved by the slider handler is
    // seen. Text that is not a number becomes 0.
    ConfigSettings system(VisionSettings::systemSettingsPath());
    return system.value(SystemGroup, ExposureKey).toInt();
}

// ---- camera modes

void CameraMirrorCorrection::startCameraThread()
{
    // A running thread is left as it is; a change of mode reaches it through the flags that
    // callers set before this call.
    if (!videoThread->isRunning())
        videoThread->start(QThread::InheritPriority);
}

void CameraMirrorCorrection::singleFrameMode()
{
    // The flags are set before the start, so a thread that was stopped begins in the right mode
    // with its first frame.
    videoThread->processFrames = true;
    videoThread->correctedStream = false;
    videoThread->singleFrameRequested = true;
    startCameraThread();
}

void CameraMirrorCorrection::liveCorrectedMode()
{
    videoThread->processFrames = true;
    // The corrected stream is switched off during the reload and on again after it, so a running
    // thread is not asked for corrected frames while the parameters are being replaced.
    videoThread->correctedStream = false;
    videoThread->reloadCalibration();
    videoThread->correctedStream = true;
    videoThread->singleFrameRequested = false;
    startCameraThread();
}

void CameraMirrorCorrection::stopCamera()
{
    videoThread->singleFrameRequested = false;
    videoThread->correctedStream = false;
    videoThread->requestStop();
}

void CameraMirrorCorrection::closeEvent(QCloseEvent *event)
{
    // The running task is disowned before the camera is stopped. Otherwise a calibration finishing
    // just after the close would enter the live mode in finishDetection and start the camera again
    // behind a closed window.
    forgetRunningTask();
    stopCamera();
    QWidget::closeEvent(event);
    emit correctionClosed();
}

// A task carries the generation it was started with. One started at 3 still reports 3 after this
// call has raised the counter to 4, so finishDetection skips its page change but still shows the
// frame and frees the way for the next detection.
void CameraMirrorCorrection::forgetRunningTask()
{
    capturing = false;
    // Decided here on the user-interface thread, where the success
    // transition runs: whatever the running task reports later is stale.
    ++m_generation;
}

// ---- pages

void CameraMirrorCorrection::showHint(const QString &prefix, const QString &text)
{
    hintLabel->setText(prefix + text);
}

// Has to follow each page change by hand, as nothing here listens to the stacked widget's own
// change signal. The power and speed fields belong to the circles page.
void CameraMirrorCorrection::updatePageControls()
{
    const bool circles = ui->stackedWidget->currentIndex() == CirclesPage;
    for (QWidget *widget : std::initializer_list<QWidget *> {ui->label_10, ui->spinBox_power, ui->label_11,
                                                             ui->label_9, ui->spinBox_speed, ui->label_12})
        widget->setVisible(circles);
}

void CameraMirrorCorrection::on_correctCameraBtn_clicked()
{
    restartCapture();
}

void CameraMirrorCorrection::restartCapture()
{
    // The worker adds to the capturer, so it must have ended before the list is cleared below. No
    // new detection can slip in, because updateFrame runs on this same thread.
    settleDetection();
    ui->PreviousPageBtn->setEnabled(false);
    capturing = true;
    singleFrameMode();
    ui->stackedWidget->setCurrentIndex(CapturePage);
    updatePageControls();
    ui->imageView->hide();
    capturer->clear();
    // Emitted after the clear, so showCaptureProgress works from the emptied list and brings back
    // the matching guidance picture.
    emit updateTextHint();
    ui->imageView->clearPoints();
    ui->imageView->show();
    ui->imageView->setPointMode(1);
}

void CameraMirrorCorrection::on_calibrationCameraBtn_clicked()
{
    // One press asks for one frame. With capturing on, updateFrame gives it to a detection, or
    // merely shows it if an earlier detection is still running.
    capturing = true;
    singleFrameMode();
}

void CameraMirrorCorrection::on_PreviousPageBtn_clicked()
{
    // The running detection may itself add a view. With 4 views counted and a fifth on its way,
    // the wait lets the fifth arrive first, and the step back then returns to 4.
    settleDetection();
    capturer->stepBack();
    emit updateTextHint();
}

// Tells the operator itself when there is no camera, so callers simply return on false.
bool CameraMirrorCorrection::cameraPresent()
{
    if (videoThread && !videoThread->listCameras().isEmpty())
        return true;
    VisionPrompt::message(this, tr("未识别到相机设备"));
    return false;
}

bool CameraMirrorCorrection::cameraCalibrated() const
{
    // Asks the file and not the member calibrator, so the answer also covers calibrations of
    // earlier runs. The arguments have to stay equal to those the constructor gives the member.
    SymmetricCircleCalibrator stored(8, 8, 25.0f);
    stored.loadParams(calibFilePath.toStdString());
    return stored.isCalibrated();
}

void CameraMirrorCorrection::on_ManualCorBtn_clicked()
{
    // The nine circles are measured in the camera's picture: without a
    // camera nothing is reset, switched or sent.
    if (!cameraPresent())
        return;
    ninePoints->resetCalibration();
    // A calibration that completes after this point must not pull the operator back to the choice
    // page.
    forgetRunningTask();
    liveCorrectedMode();
    ui->imageView->setPointMode(0);
    ui->stackedWidget->setCurrentIndex(CirclesPage);
    updatePageControls();
    showHint(tr("操作提示："),
             cameraCalibrated() ? tr("标定成功，准备好一张纸，在纸上绘制九个圆")
                                : tr("相机尚未标定；准备好一张纸，在纸上绘制九个圆"));
    // False is sent on entering a correction page; true follows when the field-area correction has
    // succeeded.
    emit sendFinishVisCor(false);
}

void CameraMirrorCorrection::on_CorrectFinishBtn_clicked()
{
    emit sendFinishSignal();
    ui->stackedWidget->setCurrentIndex(ChoicePage);
    updatePageControls();
}

void CameraMirrorCorrection::on_VisualCorBtn_clicked()
{
    // The galvo correction also takes points measured by hand, so the page
    // opens without a camera; only its hint changes.
    ui->stackedWidget->setCurrentIndex(GalvoPage);
    // Unlike the circles and field-area pages, this one resets no correction on entry, so a
    // field-area correction made earlier remains in use.
    updatePageControls();
    QString hint;
    if (!videoThread || videoThread->listCameras().isEmpty())
        hint = tr("未识别到相机设备，振镜校正只能使用手动测量的点");
    else if (cameraCalibrated())
        hint = tr("相机标定成功，接下来进行幅面校正。如果进行过幅面校正，可跳过该步骤");
    else
        hint = tr("相机尚未标定；接下来进行幅面校正。如果进行过幅面校正，可跳过该步骤");
    showHint(tr("提示："), hint);
}

void CameraMirrorCorrection::on_skipCameraBtn_clicked()
{
    // The field area is measured on a picture of the board.
    if (!cameraPresent())
        return;
    ninePoints->resetCalibration();
    forgetRunningTask();
    liveCorrectedMode();
    ui->stackedWidget->setCurrentIndex(FieldAreaPage);
    updatePageControls();
    showHint(tr("操作提示："),
             cameraCalibrated() ? tr("标定成功，再对标定板采集一张图像，进行幅面矫正")
                                : tr("相机尚未标定；对标定板采集一张图像，进行幅面矫正"));
    emit sendFinishVisCor(false);
}

void CameraMirrorCorrection::on_visionCorrectionBtn_clicked()
{
    // Hidden, not closed: closeEvent would stop the camera and announce the end of the correction,
    // while the window opened here may still return to the wizard through its back signal.
    hide();
    visualCorrection->restartCamera();
    visualCorrection->showFieldMirrorSize();
    visualCorrection->setStandaloneMode(false);
    visualCorrection->show();
}

// ---- exposure, fill light, focus, test marks

void CameraMirrorCorrection::on_ExposureSlider_sliderReleased()
{
    const int value = ui->ExposureSlider->value();
    // Noted before the request goes out, so that a refusal can be matched to it even if it comes
    // at once.
    m_exposureAsked = value;
    videoThread->setExposure(value);
    qDebug() << "曝光时间：" << value;
    // Saved before the camera check, so an exposure chosen with no camera attached is kept for the
    // next start.
    ConfigSettings system(VisionSettings::systemSettingsPath());
    system.setValue(SystemGroup, ExposureKey, value);
    system.sync();
    if (videoThread->listCameras().isEmpty()) {
        VisionPrompt::message(this, tr("未识别到相机设备"));
        qDebug() << "未识别到相机设备";
        return;
    }
    startCameraThread();
}

// The slider limits the value to its own range and emits nothing if it ends up unchanged. The
// comparison also stops the slider and the field from setting each other in a circle.
void CameraMirrorCorrection::on_lineEdit_Exposure_valueCommitted(double value)
{
    // The slider's own value change applies the exposure; applying it a
    // second time here would only repeat the no-camera message.
    if (int(value) != ui->ExposureSlider->value())
        ui->ExposureSlider->setValue(int(value));
}

void CameraMirrorCorrection::on_FillLightSlider_sliderReleased()
{
    emit sendFilpLightValue(ui->FillLightSlider->value());
}

void CameraMirrorCorrection::on_checkBox_Enable_stateChanged(int arg1)
{
    emit sendLightEnable(arg1 == Qt::Checked);
}

void CameraMirrorCorrection::on_checkBox_Open_stateChanged(int arg1)
{
    emit sendLightOpen(arg1 == Qt::Checked);
}

void CameraMirrorCorrection::on_FocusBtn_clicked()
{
    emit sendFocus();
}

void CameraMirrorCorrection::on_sendNineCircle_clicked()
{
    // The circles are marked with what the fields show: a typed text is
    // committed first, and a refused one sends nothing.
    if (!NumberField::commitPending(this) || !ui->spinBox_power->checkHeld() || !ui->spinBox_speed->checkHeld())
        return;
    // The casts cut off any fraction, so 90.9 would be sent as 90.
    emit sendRNinePointSignal(1, int(ui->spinBox_power->value()), int(ui->spinBox_speed->value()));
}

void CameraMirrorCorrection::on_grab4Dot_clicked()
{
    // Old points are dropped first, since they were placed on another picture. The clone gives the
    // conversion pixels that are not shared with lastFrame.
    ui->imageView->clearPoints();
    ui->imageView->show();
    ui->imageView->setImage(USBCameraWidget::matToQImage(lastFrame.clone()));
    ui->imageView->fitToView();
}

// ---- camera calibration capture

void CameraMirrorCorrection::updateFrame(const cv::Mat &frame)
{
    if (frame.empty())
        return;
    // One detection at a time: a frame that comes meanwhile is only shown.
    if (!capturing || m_detecting) {
        showFrame(frame);
        return;
    }
    // Set here and cleared in finishDetection, both on the user-interface thread, so two
    // detections cannot overlap.
    m_detecting = true;
    const int task = m_nextTask++;
    const int generation = m_generation;
    auto *watcher = new QFutureWatcher<bool>(this);
    // Copying a cv::Mat shares its pixels. The text the worker draws is therefore visible in this
    // copy, which is shown only after the task has ended.
    const cv::Mat shared = frame;
    // The task number and generation are captured by value as they stand at the start, which is
    // what finishDetection compares with. The connect precedes setFuture, so even a task that ends
    // at once is not missed.
    connect(watcher, &QFutureWatcher<bool>::finished, watcher, [this, watcher, shared, task, generation] {
        finishDetection(task, generation, shared, watcher->result());
        watcher->deleteLater();
    });
    m_task = QtConcurrent::run(QThreadPool::globalInstance(),
                               [this, shared, task] { return detectAndAnnotate(shared, task); });
    watcher->setFuture(m_task);
}

// Blocks the user-interface thread, so the worker may only post queued calls to it; a blocking
// call back would lock both. finishDetection still runs later as an event, and m_detecting stays
// true until then.
void CameraMirrorCorrection::settleDetection()
{
    if (m_detecting)
        m_task.waitForFinished();
}

void CameraMirrorCorrection::finishDetection(int task, int generation, cv::Mat frame, bool found)
{
    m_detecting = false;
    // Both tests are needed: the number says that this very task calibrated, the generation that
    // the operator has not left since. Task 7 started at generation 2 changes nothing once the
    // generation is 3.
    if (m_calibratedTask == task && generation == m_generation) {
        m_calibratedTask = -1;
        ninePoints->resetCalibration();
        liveCorrectedMode();
        ui->stackedWidget->setCurrentIndex(ChoicePage);
        showHint(tr("操作提示："), tr("相机标定成功，根据实际需要选择手动矫正或视觉矫正"));
        updatePageControls();
    }
    showFrame(frame);
    emit detectionFinished(found);
}

// Runs on the pool thread. The board is looked for before the text is drawn, because the large
// letters could cover its corners.
bool CameraMirrorCorrection::detectAndAnnotate(cv::Mat frame, int task)
{
    std::vector<cv::Point2f> corners;
    std::vector<int> ids;
    const bool found = detectBoard(frame, corners, ids);
    if (found)
        captureStep(task);
    // Colours are in blue, green, red order, so success is green and failure red.
    cv::putText(frame, found ? "Detected" : "Detection Failed", cv::Point(40, 120), cv::FONT_HERSHEY_SIMPLEX, 8.0,
                found ? cv::Scalar(0, 255, 0) : cv::Scalar(0, 0, 255), 5, cv::LINE_8);
    return found;
}

// Used by the pool task and directly by the field-area button. The members are overwritten even
// when no board is found, so they describe the last attempt and not the last success.
bool CameraMirrorCorrection::detectBoard(const cv::Mat &frame, std::vector<cv::Point2f> &charucoCornersOut,
                                         std::vector<int> &charucoIdsOut)
{
    if (frame.empty())
        return false;
    CharucoBoardDetector::Result result = CharucoBoardDetector::detect(frame);
    // The corners are added here and the picture in captureStep, so for a captured view this call
    // has to come first.
    if (result.found)
        capturer->addCorners(result.charucoCorners, result.charucoIds);
    markerCorners = std::move(result.markerCorners);
    markerIds = std::move(result.markerIds);
    charucoCorners = result.charucoCorners;
    charucoIds = result.charucoIds;
    charucoCornersOut = result.charucoCorners;
    charucoIdsOut = result.charucoIds;
    return result.found;
}

// Runs on the pool thread and therefore reaches widgets through signals and queued calls alone.
void CameraMirrorCorrection::captureStep(int task)
{
    // The operator may have left the capture while the board was being looked for; no picture is
    // added then.
    if (!capturing)
        return;
    const cv::Mat image = videoThread->lastRawFrame();
    const bool more = capturer->addImage(image);
    emit updateTextHint();
    if (more)
        return;
    // Opens the wait dialog on the user-interface thread while the calculation goes on here.
    emit calCorrectionParam();
    // Only the views still counted: a view taken back leaves no trace.
    const size_t count = size_t(capturer->capturedCount());
    auto corners = capturer->corners();
    auto ids = capturer->ids();
    auto images = capturer->images();
    // The minimum makes these calls cut and never grow: 16 entries with a count of 15 become 15,
    // while 14 entries stay 14 and gain no empty view.
    corners.resize(std::min(corners.size(), count));
    ids.resize(std::min(ids.size(), count));
    images.resize(std::min(images.size(), count));
    if (calibrator->calibrateFromCorners(corners, ids, images)) {
        // A calibration that did not reach the disk is no calibration: the
        // camera would start without it next time.
        const FileWriter::Result saved = calibrator->saveParams(calibFilePath.toStdString());
        if (!saved) {
            const QString why = saved.message();
            // Must be queued: calibrationFailed waits for this very task, so calling it directly
            // would make the task wait for itself.
            QMetaObject::invokeMethod(this, [this, why] { calibrationFailed(why); }, Qt::QueuedConnection);
            return;
        }
        QMetaObject::invokeMethod(
            this,
            [this] {
                ui->imageView->hide();
                ui->imageView->setPointMode(0);
            },
            Qt::QueuedConnection);
        // Switched off before the result is reported, so frames arriving from now on are shown and
        // not taken as further views.
        capturing = false;
        // finishDetection reads this after the task has ended, and makes the page change there.
        m_calibratedTask = task;
        qDebug() << "相机标定参数已写入：" << calibFilePath;
        emit calCorrectionFinish();
        return;
    }
    qWarning() << "相机标定失败，请按照标准标定动作重试";
    QMetaObject::invokeMethod(this, [this] { calibrationFailed(QString()); }, Qt::QueuedConnection);
}

void CameraMirrorCorrection::calibrationFailed(const QString &why)
{
    // Queued calls from one thread arrive in order, so the request to open the dialog came before
    // this call.
    if (waitDialog)
        waitDialog->accept();
    // The failing task is still drawing on its frame; let it end first.
    m_task.waitForFinished();
    // Capture starts again before the message opens, so the capture page is ready behind it. An
    // empty reason means the calculation failed; otherwise the text says why the file was not
    // saved.
    restartCapture();
    VisionPrompt::message(this, why.isEmpty() ? tr("相机矫正失败，请重新矫正")
                                              : tr("相机矫正失败，请重新矫正") + QLatin1Char('\n') + why);
}

void CameraMirrorCorrection::showCaptureProgress()
{
    // The count also picks the guidance picture: with 3 views taken, picture 3 is shown for the
    // next one, and stepping back is possible from the first view on.
    const int count = capturer->capturedCount();
    ui->imageView->setImage(guidanceImage(count));
    showHint(QString(), tr("按预览按钮进行采集图像，当前采集进度: %1 / %2").arg(count).arg(capturer->targetCount()));
    ui->PreviousPageBtn->setEnabled(count > 0);
}

QImage CameraMirrorCorrection::guidanceImage(int index)
{
    return CaptureGuide::picture(index);
}

void CameraMirrorCorrection::showWaitDialog()
{
    if (waitDialog)
        waitDialog->deleteLater();
    waitDialog = new MessageDialog(this, false, tr("正在计算矫正参数，请稍等"));
    VisionPrompt::run(waitDialog);
}

void CameraMirrorCorrection::showCalibrationResult()
{
    if (waitDialog)
        waitDialog->accept();
    VisionPrompt::message(this, tr("相机矫正参数完成"));
    const CalibrationReport report = CalibrationReport::read(calibFilePath);
    switch (report.status) {
    case CalibrationReport::Status::Unreadable:
        qWarning() << "无法打开标定文件" << calibFilePath;
        // Without a readable file there is no number to show, so the closing message is left out.
        return;
    case CalibrationReport::Status::Read:
        qDebug() << "从文件中读取重投影误差:" << report.error << "像素";
        break;
    case CalibrationReport::Status::Missing:
        qWarning() << "标定文件中未找到reprojection_error字段";
        VisionPrompt::message(this, tr("标定文件中未找到reprojection_error字段"));
        break;
    case CalibrationReport::Status::Failed:
        VisionPrompt::message(this, tr("读取标定文件异常"));
        qWarning() << "读取标定文件异常:" << report.failure;
        break;
    }
    // Three decimals: a stored 0.24567 is shown as 0.246.
    VisionPrompt::message(this, tr("当前重投影误差为: %1 像素").arg(report.error, 0, 'f', 3));
}

void CameraMirrorCorrection::showFrame(cv::Mat frame)
{
    // Shares the pixels with the caller's frame; code that wants to change them needs a copy.
    lastFrame = frame;
    if (frame.empty())
        return;
    // The smaller ratio keeps the whole picture inside the label: a 4000 x 2000 frame in an 800 x
    // 600 label gives 0.2 and 0.3, so it is drawn at 800 x 400.
    const double scale = std::min(double(ui->label_4->width()) / frame.cols, double(ui->label_4->height()) / frame.rows);
    const cv::Size size(int(frame.cols * scale), int(frame.rows * scale));
    // A label without any size yet gives a zero edge, which cv::resize would reject with an
    // exception.
    if (size.width <= 0 || size.height <= 0)
        return;
    cv::Mat resized;
    cv::resize(frame, resized, size, 0, 0, cv::INTER_LINEAR);
    // Grey and four-channel frames are turned into RGB as well.
    cv::Mat rgb;
    switch (resized.channels()) {
    case 1:
        cv::cvtColor(resized, rgb, cv::COLOR_GRAY2RGB);
        break;
    case 4:
        cv::cvtColor(resized, rgb, cv::COLOR_BGRA2RGB);
        break;
    default:
        cv::cvtColor(resized, rgb, cv::COLOR_BGR2RGB);
        break;
    }
    // The QImage only borrows the pixels of rgb, and the row step is passed because rows may be
    // padded. The pixmap made from it holds its own copy, so rgb may go at the end of the method.
    const QImage image(rgb.data, rgb.cols, rgb.rows, qsizetype(rgb.step), QImage::Format_RGB888);
    ui->label_4->setPixmap(QPixmap::fromImage(image));
    ui->label_4->setAlignment(Qt::AlignCenter);
}

// ---- field-area correction

void CameraMirrorCorrection::reorderCharucoCorners(const std::vector<cv::Point2f> &corners,
                                                   const std::vector<int> &ids,
                                                   std::vector<cv::Point2f> &cornersOut, std::vector<int> &idsOut,
                                                   int gridWidth, int gridHeight)
{
    BoardCornerOrder::reorder(corners, ids, cornersOut, idsOut, gridWidth, gridHeight);
}

void CameraMirrorCorrection::on_PerspectiveTransformationBtn_clicked()
{
    // Takes the raw frame and not lastFrame, which may carry the text drawn by a detection.
    const cv::Mat frame = videoThread->lastRawFrame();
    if (frame.empty()) {
        qDebug() << "当前图像为空";
        return;
    }
    markerCorners.clear();
    charucoCorners.clear();
    std::vector<cv::Point2f> corners;
    std::vector<int> ids;
    try {
        if (!detectBoard(frame, corners, ids)) {
            VisionPrompt::message(this, tr("未检测到角点"));
            return;
        }
    } catch (const cv::Exception &error) {
        qCritical() << "OpenCV exception:" << error.what();
        return;
    }
    qDebug() << "第一次检测 - ArUco标记个数：" << markerIds.size();
    qDebug() << "第一次检测 - Charuco角点个数：" << charucoCorners.size();

    std::vector<cv::Point2f> ordered;
    std::vector<int> orderedIds;
    // With 5 corners to a row, a complete board gets id 5 x row + column: row 2, column 3 becomes
    // 13. Ids 0 to 4 are then the top edge, and 0 to 24 the first five rows.
    reorderCharucoCorners(charucoCorners, charucoIds, ordered, orderedIds, 5, 8);
    // The members take the new numbering before the next two calls, which pick corners by these
    // ids and not by those printed on the board.
    charucoCorners = ordered;
    charucoIds = orderedIds;
    if (!charucoCorners.empty())
        qDebug() << "重新排序后，ID0对应的坐标: (" << charucoCorners[0].x << ", " << charucoCorners[0].y << ")";

    const BoardCornerOrder::EdgeTurn turn = BoardCornerOrder::levelTopEdge(charucoCorners, charucoIds);
    // The matrix is the identity when the edge needs no turn, so no separate case is required.
    const QList<QPointF> points = BoardCornerOrder::fieldPoints(charucoCorners, charucoIds, turn.matrix);
    if (ninePoints->calibrateFromBoard(frame, 1, points)) {
        videoThread->reloadCalibration();
        videoThread->correctedStream = true;
        startCameraThread();
        VisionPrompt::message(this, tr("矫正完成"));
        emit sendFinishSignal();
        emit sendFinishVisCor(true);
        showHint(tr("操作提示："), tr("幅面矫正成功，准备好一张纸，进行振镜矫正"));
        ui->stackedWidget->setCurrentIndex(GalvoPage);
        updatePageControls();
        return;
    }
    correctionFailed();
}

// ---- nine-circle galvo correction

void CameraMirrorCorrection::correctionSucceeded()
{
    // Reloaded before the corrected stream is switched on, so that the stream is not turned on
    // with the old parameters.
    videoThread->reloadCalibration();
    videoThread->correctedStream = true;
    startCameraThread();
    qDebug() << "当前模式" << bool(videoThread->correctedStream);
}

// Leaves the page and the camera mode alone, so the operator can try again at once.
void CameraMirrorCorrection::correctionFailed()
{
    VisionPrompt::message(this, tr("矫正失败，注意光线影响，可重新执行"));
    showHint(tr("注："), tr("矫正失败"));
}

void CameraMirrorCorrection::on_correct9CirrcesBtn_clicked()
{
    const cv::Mat image = lastFrame;
    // These are the points placed in the image view; the automatic correction below works without
    // them.
    const QList<QPointF> points = ui->imageView->getPoints();
    if (!ninePoints->calibrateFromPoints(image, 1, points)) {
        correctionFailed();
        return;
    }
    correctionSucceeded();
    // The corrected picture is put up before the message, so the operator can judge it while
    // confirming.
    ui->imageView->setImage(USBCameraWidget::matToQImage(videoThread->correctedFrame(lastFrameCopy())));
    VisionPrompt::message(this, tr("矫正完成"));
    showHint(tr("注："), tr("矫正完成,注意图像是否正常，可以关闭此页面"));
    ui->stackedWidget->setCurrentIndex(FinishPage);
    updatePageControls();
    emit sendFinishSignal();
}

void CameraMirrorCorrection::on_AutoCorrectionBtn_clicked()
{
    const cv::Mat image = lastFrame;
    // Gets the picture alone and has to find the circles itself. On failure the page stays, which
    // leaves the manual points as another way.
    if (!ninePoints->autoCalibrate(image, 1)) {
        correctionFailed();
        return;
    }
    correctionSucceeded();
    VisionPrompt::message(this, tr("矫正完成"));
    showHint(tr("注："), tr("矫正完成,注意图像是否正常，可以关闭此页面"));
    ui->stackedWidget->setCurrentIndex(FinishPage);
    updatePageControls();
}
