/*
 * Runs the vision positioning window: it owns the camera thread, the matching worker, the
 * calibration panels and the template editor, and relays signals between them and the rest of the
 * program. During a run, UpdatePipeline raises matchRequested, camera frames then go to the worker
 * over a queued signal, and the worker's answer lowers the flag again before positions or a
 * conveyor release are sent on. Teaching runs beside this: a frame becomes the source image, the
 * region drawn on it becomes the template, and a change of region or channel marks the template as
 * untrained. Objects find each other through ObjectRegistry, so the order of construction matters,
 * and the destructor takes them down users first. Slow image work goes to the thread pool while a
 * local event loop keeps the window responsive.
 */
#include "MainWindow.h"

#include "ConfigSettings.h"
#include "MainWindowForm.h"
#include "ObjectRegistry.h"
#include "calibration/NinePointsCorrection.h"
#include "camera/VideoThread.h"
#include "correctionwindow/MirrorParamWidget.h"
#include "correctionwindow/VisualCorrection.h"
#include "matcher/Pattern_Matching/MatcherConfig.h"
#include "matcher/RegisteredMatcher.h"
#include "preprocess/MatchChannel.h"
#include "preprocess/TemplateMask.h"
#include "roi/ROIGraphicsView.h"
#include "settings/ConfigParameter.h"
#include "settings/VisionSettings.h"
#include "settings/VisionValues.h"
#include "teaching/MatchFieldRules.h"
#include "teaching/MatchReport.h"
#include "widgets/AdvancedWidget.h"
#include "widgets/CameraFieldRules.h"
#include "widgets/GeneralTitleWidget.h"
#include "widgets/MaskEditorDialog.h"
#include "widgets/USBCameraWidget.h"
#include "widgets/VisionPrompt.h"
#include "wizard/CameraMirrorCorrection.h"
#include "worker/MatchThread.h"
#include "EdgeFeatureMatcher.h"

#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QHideEvent>
#include <QPainter>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>
#include <QVBoxLayout>
#include <QtConcurrent>

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <cmath>

namespace {
// Queued connections and connections made by name need the types by name.
void registerMetaTypes()
{
    qRegisterMetaType<cv::Mat>("cv::Mat");
    qRegisterMetaType<MatchResult>("MatchResult");
    qRegisterMetaType<PipelineStatus>("PipelineStatus");
    qRegisterMetaType<std::vector<MatchResult>>("std::vector<MatchResult>");
    qRegisterMetaType<std::vector<double>>("std::vector<double>");
    qRegisterMetaType<std::vector<template_matching::MatchResult>>("std::vector<template_matching::MatchResult>");
}

// Names a matrix type for the log in onReceiveThreadResult. A type outside the four listed, such
// as CV_32FC1, logs as "unsupported", but the name has no effect on the conversion that follows.
const char *matTypeName(int type)
{
    switch (type) {
    case CV_8UC1:
        return "CV_8UC1";
    case CV_8UC3:
        return "CV_8UC3";
    case CV_8UC4:
        return "CV_8UC4";
    case CV_16UC4:
        return "CV_16UC4";
    default:
        return "unsupported";
    }
}
} // namespace

// The build order is a chain of dependencies. The settings object is registered before the panels
// are made, initWidget creates the camera thread that InitThread looks up in the registry, and
// connectRelays needs the wizard, the mirror panel and the camera panel to exist. Moving one of
// these calls earlier would connect to a null pointer or leave the worker without its frame
// source.
MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
{
    registerMetaTypes();
    ui->setupUi(this);

    QFile style(QStringLiteral(":/qss/qss_sources/MainWindow.qss"));
    if (style.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(style.readAll()));

    // Modality and window flags are settled before the window is first shown. Qt hides a visible
    // window when its flags are changed, and a new modality takes effect only once the window is
    // shown again.
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog);

    m_visionSettingsPath = VisionSettings::visionSettingsPath();
    m_visionSettings = new ConfigSettings(m_visionSettingsPath);
    // Registered under a fixed name because other code, updateCameraParams among it, fetches the
    // settings by that name instead of through a member.
    ObjectRegistry::registerObject(m_visionSettings, QStringLiteral("ConfigSettings"));
    // Every calibration of the library stores its correction here: a write
    // that fails names the file and the cause on screen.
    connect(m_visionSettings, &ConfigSettings::writeFailed, this, [this](const QString &message) {
        VisionPrompt::box(this, QMessageBox::Critical, tr("错误"), message);
    });

    m_mirrorPanel = new MirrorParamWidget(this);
    ObjectRegistry::registerObject(m_mirrorPanel, QStringLiteral("MirrorParamWidget"));

    // The casts give the braced list a single element type, since a list of different widget
    // pointers could not be deduced. The controls are hidden, not removed, so code such as the
    // shape list in initWidget can go on using them.
    for (QWidget *unused : {static_cast<QWidget *>(ui->label_7), static_cast<QWidget *>(ui->comboROIType),
                            static_cast<QWidget *>(ui->clearRoiBtn), static_cast<QWidget *>(ui->groupBox_2),
                            static_cast<QWidget *>(ui->saveSourceAndMode), static_cast<QWidget *>(ui->EdgeMatchBtn),
                            static_cast<QWidget *>(ui->ViewBestEdgePointsBtn)})
        unused->hide();
    initWidget();
    initMatcher();
    InitThread();

    ui->label_matchNum->setToolTip(
        tr("单次识别最大匹配个数阈值，规则：\n- 单张图片触发一次识别流程时，系统最多识别并输出该数量的目标\n- "
           "当识别到的目标数量达到该阈值后，立即停止识别剩余目标（即使图片中还有未识别的目标）\n- 参数范围：1~∞"));
    ui->label_matchScore->setToolTip(tr("最低匹配分数，规则：\n- 识别分数 ≥ 此值 → 判定为有效识别（保留结果）\n- "
                                        "识别分数 ＜ 此值 → 判定为无效识别（过滤/无法识别）\n- 参数范围：0~99"));
    ui->label_OverlapRatio->setToolTip(
        tr("匹配结果重叠比率阈值（IOU阈值），规则：\n- "
           "重叠面积占单个匹配框面积的比例，过滤模板匹配中的重复/重叠匹配结果，避免同一目标被多次识别\n- "
           "参数范围：（0% ~ 100%），推荐取值（1%~20%）"));
    ui->label_DifferenceRatio->setToolTip(
        tr("模板匹配缺陷容忍差异比率，规则：\n- 待检测区域与模板的像素差异面积占比 ≤ 此值 → "
           "即使样品有缺角等小缺陷，仍判定为合格\n- 差异面积占比 ＞ 此值 → 判定为缺陷（不合格），无法通过模板识别筛选\n- "
           "参数范围：（0% ~ 100%），推荐取值（1%~10%）"));

    applyFieldRules();
    showParamValues();

    {
        QSettings system(VisionSettings::systemSettingsPath(), QSettings::IniFormat);
        m_lastSavePath = system.value(QStringLiteral("TemplatePath/LastSavePath"), QString()).toString();
        m_lastReadPath = system.value(QStringLiteral("TemplatePath/LastReadPath"), QString()).toString();
    }

    connectRelays();
    setWindowTitle(tr("视觉定位"));
}

MainWindow::~MainWindow()
{
    // The worker uses the matchers and the camera thread: its run stops and
    // its thread ends before any of them goes.
    releaseWorker();
    // The watcher is cut off from this window first, so that a job ending during the wait cannot
    // call into a half-destroyed object. The wait then blocks until the job no longer uses
    // anything deleted below.
    if (m_bulkWatcher) {
        m_bulkWatcher->disconnect(this);
        m_bulkWatcher->waitForFinished();
    }
    // The wizard's detection tasks and the correction window use the camera
    // thread; they go first, then the thread (which waits for the loop's
    // current pass), and only then what the thread and the panels read.
    delete m_wizard;
    m_wizard = nullptr;
    delete m_videoThread;
    m_videoThread = nullptr;
    delete m_cameraPanel;
    // The worker holds this matcher as a raw pointer, so it may go only now that releaseWorker has
    // deleted the worker.
    m_edgeMatcher.reset();
    delete m_matcher;
    delete m_ninePoints;
    delete m_visionSettings;
    delete ui;
}

void MainWindow::applyFieldRules()
{
    ui->lineEdit_Num->setRule(MatchFieldRules::matchNumber());
    ui->lineEdit_Score->setRule(MatchFieldRules::matchScore());
    ui->lineEdit_iouThreshold->setRule(MatchFieldRules::iouThreshold());
    ui->lineEdit_defectRatio->setRule(MatchFieldRules::defectRatio());
    for (NumberField *field : {ui->lineEdit_Score, ui->lineEdit_iouThreshold, ui->lineEdit_defectRatio})
        field->setTrimZeros(true);
}

// The program keeps score and ratios as fractions, while the fields show percentages: a MatchScore
// of 0.85 appears as 85. The match count is shown as it is.
void MainWindow::showParamValues()
{
    ui->lineEdit_Num->setValue(MatchNumber);
    ui->lineEdit_Score->setValue(MatchScore * 100);
    ui->lineEdit_iouThreshold->setValue(IOUThreshold * 100);
    ui->lineEdit_defectRatio->setValue(maxDefectRatio * 100);
}

// Tells whether the four matching fields hold values a run may use. The pending edit is committed
// first, so the checks see what the operator typed last, and the first field that fails ends the
// check.
bool MainWindow::paramsAccepted()
{
    if (!NumberField::commitPending(this))
        return false;
    for (NumberField *field : {ui->lineEdit_Num, ui->lineEdit_Score, ui->lineEdit_iouThreshold, ui->lineEdit_defectRatio}) {
        if (!field->checkHeld())
            return false;
    }
    return true;
}

void MainWindow::initWidget()
{
    const QString dataFolder = VisionSettings::dataFolder();
    QDir().mkpath(dataFolder);
    const QString calibrationFile = VisionSettings::cameraParamsPath();
    const QFileInfo calibrationInfo(calibrationFile);
    if (!calibrationInfo.dir().exists()) {
        if (QDir().mkpath(calibrationInfo.absolutePath()))
            qDebug() << "已创建目录：" << calibrationInfo.absolutePath();
        else
            qWarning() << "无法创建目录：" << calibrationInfo.absolutePath();
    }
    QDir().mkpath(calibrationInfo.absolutePath());

    InitStatusBar();
    connect(ui->graphicsView, &ROIGraphicsView::mouseMoved, this, &MainWindow::showStatus);
    connect(ui->graphicsView, &ROIGraphicsView::templateChanged, this, &MainWindow::refreshTemplate);

    // Parented to the window, so Qt deletes it with the window and the destructor does not mention
    // it.
    m_configParameter = new ConfigParameter(this);

    m_ninePoints = new NinePointsCorrection();
    ObjectRegistry::registerObject(m_ninePoints, QStringLiteral("NinePointsCorrection"));

    InitConfigSetting();

    // This only builds the camera thread object; the thread itself starts in OpenCamera.
    m_videoThread = new VideoThread(calibrationFile, this);
    ObjectRegistry::registerObject(m_videoThread, QStringLiteral("VideoThread"));
    connect(m_videoThread, &VideoThread::cameraStatusChanged, this, &MainWindow::onCameraStatusChanged);
    // An exposure from the device page that the camera's driver cannot take
    // is not set; the operator is told, with the driver's range. So is the
    // one the camera opens with, whichever page opened it: nobody asked for
    // it just now, and it would otherwise go unseen.
    connect(m_videoThread, &VideoThread::exposureOutOfRange, this,
            [this](double log2Seconds, double units, bool atStart) {
                // A refusal that does not answer the latest request is dropped. If the operator
                // asks for -5 and then -6, a late refusal of -5 no longer equals m_exposureAsked
                // and stays silent. The exposure the camera opens with skips this test, because no
                // request was recorded for it.
                if (!atStart && log2Seconds != m_exposureAsked)
                    return;
                if (!atStart)
                    m_exposureAsked = std::numeric_limits<double>::quiet_NaN();
                CameraControl control;
                // The message quotes the driver's range, so when the range cannot be read no
                // message is shown.
                if (m_videoThread->cameraControl(cv::CAP_PROP_EXPOSURE, control))
                    VisionPrompt::message(this, CameraFieldRules::exposureRefusal(log2Seconds, units, control));
            });
    // A stored exposure that is none of the camera's steps (a file edited by
    // hand or from another version) is never set; named whenever the camera
    // opens with it, the file left as it is.
    connect(m_videoThread, &VideoThread::exposureStepRefused, this, [this](const QString &value, bool stored) {
        VisionPrompt::message(this, CameraFieldRules::exposureStepRefusal(value, stored));
    });

    m_cameraPanel = new USBCameraWidget(calibrationFile);
    m_wizard = new CameraMirrorCorrection(calibrationFile, this);

    ui->comboROIType->clear();
    ui->comboROIType->addItem(QIcon(), tr("矩形"), 0);
    ui->comboROIType->addItem(QIcon(), tr("圆形"), 1);
    ui->comboROIType->addItem(QIcon(), tr("椭圆"), 2);
    ui->comboROIType->setCurrentIndex(0);
    // Set by hand because the connection below is made after the list is filled, so the initial
    // selection does not reach the lambda. From then on the shape number is taken from the item's
    // data, not from its position in the list.
    m_roiShape = 0;
    connect(ui->comboROIType, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_roiShape = ui->comboROIType->itemData(index, Qt::UserRole).toInt(); });
    connect(ui->clearRoiBtn, &QPushButton::clicked, ui->graphicsView, &ROIGraphicsView::clearRois);
}

// Creates the registered matcher with its starting limits and keeps a copy of the same
// configuration in m_config. The registry entry lets other code reach the matcher by name, while
// the window remains the owner and deletes it in the destructor.
void MainWindow::initMatcher()
{
    template_matching::MatcherConfig config;
    config.method = 0;
    config.maxCount = 20;
    config.minScore = 0.85;
    config.iouThreshold = 0.2;
    config.angleRange = 180.0;
    config.minArea = 256.0;
    qDebug() << "initiating...";
    m_config = config;
    m_matcher = new RegisteredMatcher(config);
    ObjectRegistry::registerObject(m_matcher, QStringLiteral("template_matching"));
    qDebug() << "initialized.";
}

// Builds the worker and its thread and wires both directions, but does not start the thread;
// startMarkingProcess does that. The worker is configured here by direct calls, which is possible
// before its thread runs. Frames travel to it through a queued signal, and its answers come back
// through m_workerAnswers, which lives on the window's thread.
void MainWindow::InitThread()
{
    m_matchThread = new QThread();
    m_matchThread->setObjectName(QStringLiteral("MatchThread"));
    // Created without a parent, because Qt refuses to move an object that has one to another
    // thread. releaseWorker therefore has to delete it explicitly.
    m_worker = new MatchThread();
    ObjectRegistry::registerObject(m_worker, QStringLiteral("MatchThread"));
    auto *videoThread = ObjectRegistry::find<VideoThread>(QStringLiteral("VideoThread"));
    m_worker->moveToThread(m_matchThread);

    {
        QSettings system(VisionSettings::systemSettingsPath(), QSettings::IniFormat);
        m_worker->setMoveDirection(system.value(QStringLiteral("System/ConveyorBeltRunningDirection"), false).toBool());
    }

    m_edgeMatcher = std::make_unique<EdgeFeatureMatcher>();
    m_worker->setMatchMethod(MatchMethod);
    // The worker gets a plain pointer and the window keeps ownership, so the matcher must outlive
    // the worker.
    m_worker->setEdgeMatcher(m_edgeMatcher.get());
    m_worker->setTemplateSize(m_edgeTemplateSize);
    m_worker->setMatchParams(MatchScore, MatchNumber, IOUThreshold, maxDefectRatio);
    m_worker->setPixelScale(RedMesure_Scale);
    // The worker corrects its frames through this callback, which runs on whichever thread calls
    // it and captures the camera thread object by pointer. That object must therefore stay alive
    // until the worker has stopped.
    if (videoThread)
        m_worker->setFrameCorrection(
            [videoThread](const cv::Mat &frame, cv::Mat &corrected) { videoThread->correctedFrame(frame, corrected); });

    // The worker's answers arrive through their own receiver, so a new or
    // stopped run can drop the stale ones without touching the window's
    // other queued calls (camera frames and status among them).
    m_workerAnswers = new QObject(this);
    connect(m_worker, &MatchThread::sendResult, m_workerAnswers,
            [this](std::vector<template_matching::MatchResult> matches) { onReceiveMatchResult(matches); });
    connect(m_worker, &MatchThread::sendStartUpPipeline, m_workerAnswers, [this] { onReceiveOpenMotor(); });
    connect(m_worker, &MatchThread::showMatchMat, m_workerAnswers,
            [this](cv::Mat picture) { onReceiveThreadResult(picture); });
    // The queued connection makes Match run in the worker's own event loop, even though the signal
    // is emitted elsewhere. A queued cv::Mat argument copies the header and shares the pixels, so
    // the frame itself is not duplicated.
    connect(this, &MainWindow::SendSearchMat, m_worker, &MatchThread::Match, Qt::QueuedConnection);
    if (videoThread)
        connect(videoThread, &VideoThread::frameSingle, this, &MainWindow::passFrameToMatcher);
}

// Stops the run, ends the thread's event loop, and waits before deleting, so no call into the
// worker is still executing when it goes. The null check together with the reset pointers makes a
// second call harmless.
void MainWindow::releaseWorker()
{
    if (!m_worker)
        return;
    m_worker->stopPipeline();
    m_worker->resetRuntimeState();
    m_matchThread->quit();
    // Blocks the window's thread until the match in progress returns. Deleting the worker before
    // this point would pull it from under a running Match.
    m_matchThread->wait();
    // The thread has ended: the worker's queued frames die with it.
    delete m_worker;
    m_worker = nullptr;
    delete m_matchThread;
    m_matchThread = nullptr;
}

void MainWindow::InitConfigSetting()
{
    VisionSettings::initConfigSetting();
}

void MainWindow::InitSource(QList<int> sources)
{
    Q_UNUSED(sources)
}

void MainWindow::connectRelays()
{
    CameraMirrorCorrection *wizard = m_wizard;
    connect(wizard, &CameraMirrorCorrection::sendRNinePointSignal, this, &MainWindow::onRedCorrection);
    connect(wizard, &CameraMirrorCorrection::sendComplateSignal, this, &MainWindow::onCalibrateSuccess);
    connect(wizard, &CameraMirrorCorrection::sendFinishSignal, this, &MainWindow::ReceiveWriteCameraParams);
    connect(wizard, &CameraMirrorCorrection::sendFilpLightValue, this, &MainWindow::ReceiveFlipLightValue);
    // The range is in whole millimetres for the program: truncate towards
    // zero. A range no int can hold would make the conversion undefined.
    connect(wizard, &CameraMirrorCorrection::sendRectSignal, this, [this](int source, double range) {
        // The test is symmetric around zero and also refuses NaN and infinity. A range of 70.9 is
        // sent as 70 and -70.9 as -70, while 3000000000 is logged and dropped.
        if (!std::isfinite(range) || std::abs(range) >= 2147483647.0) {
            qWarning() << "矩形范围无效" << range;
            return;
        }
        emit SendRect(source, int(range));
    });
    connect(wizard, &CameraMirrorCorrection::sendTestRectAngle, this, &MainWindow::SendTestRect);
    connect(wizard, &CameraMirrorCorrection::TestGrid, this, &MainWindow::TestGrid);
    connect(wizard, &CameraMirrorCorrection::sendStandardRectAngle, this, &MainWindow::SendStandardRect);
    connect(wizard, &CameraMirrorCorrection::sendFinishVisCor, this, &MainWindow::sendFinishVisCor);
    connect(wizard, &CameraMirrorCorrection::sendDirectionCoefficient, this, &MainWindow::sendDirectionCoefficient);
    connect(wizard, &CameraMirrorCorrection::sendClearParams, this, &MainWindow::sendClearParams);
    connect(wizard, &CameraMirrorCorrection::sendParams, this, &MainWindow::sendParams);
    connect(wizard, &CameraMirrorCorrection::sendLightEnable, this, &MainWindow::SendEnableLight);
    connect(wizard, &CameraMirrorCorrection::sendLightOpen, this, &MainWindow::SendOpenLight);
    connect(wizard, &CameraMirrorCorrection::sendFocus, this, &MainWindow::SendFocusSignal);
    // The flag is raised by OpenCorrectionWidget and OpenMirrorCorrectionWidget and lowered here,
    // so repeated close signals from the wizard produce a single correctionWindowClosed.
    connect(wizard, &CameraMirrorCorrection::correctionClosed, this, [this] {
        // Once per opening.
        if (!m_correctionOpen)
            return;
        m_correctionOpen = false;
        emit correctionWindowClosed();
    });
    connect(m_mirrorPanel, &MirrorParamWidget::sendMarkTestImg, this, [this](int size) { emit SendTestRect(size, false); });
    connect(m_mirrorPanel, &MirrorParamWidget::sendXY, this, &MainWindow::SendMirrorXY);
    connect(m_mirrorPanel, &MirrorParamWidget::sendX, this, &MainWindow::SendMirrorX);
    connect(m_mirrorPanel, &MirrorParamWidget::sendY, this, &MainWindow::SendMirrorY);

    connect(this, &MainWindow::SendCorrectSuccess, m_cameraPanel, &USBCameraWidget::ReceiveCalibraionSuccess);
    connect(m_cameraPanel, &USBCameraWidget::sendImgSignal, this, &MainWindow::onSendCorrectionImg);
    connect(this, &MainWindow::SendResultMat, this, &MainWindow::onReceiveThreadResult);
}

// ---- relays and worker answers -------------------------------------------

void MainWindow::onRedCorrection(int source, int power, int speed)
{
    Q_UNUSED(source)
    // The nine-point pattern is always marked with the red light.
    emit SendRNinePoints(1, power, speed);
}

void MainWindow::onCalibrateSuccess()
{
    emit SendCorrectSuccess();
}

void MainWindow::ReceiveWriteCameraParams()
{
    emit SendWriteCPSignal();
}

void MainWindow::ReceiveFlipLightValue(int value)
{
    emit SendFlipLight(value);
}

// Passes the camera state on to listeners first. When the camera is lost, the kept frame is then
// dropped and the camera thread asked to stop, so later requests for a picture find an empty frame
// and not a stale one.
void MainWindow::onCameraStatusChanged(bool available)
{
    emit SendCameraConnectedStatus(available);
    if (!available) {
        CloseCamera();
        ResetCamera();
        qDebug() << "[主线程] 收到相机断开信号，已调用 CloseCamera()";
    }
}

// The gate between camera and worker. UpdatePipeline opens it; an answer from the worker or
// stopMotor closes it, so frames arriving between two requests are not queued for matching.
void MainWindow::passFrameToMatcher(const cv::Mat &frame)
{
    if (matchRequested)
        emit SendSearchMat(frame);
}

void MainWindow::UpdatePipeline(PipelineStatus status)
{
    // Opening the gate here is what lets the next camera frames through to the worker; without it
    // the new status would wait for a picture that never comes.
    matchRequested = true;
    if (m_worker)
        m_worker->updatePipelineStatus(status);
}

void MainWindow::SetMotorStep(double step)
{
    if (m_worker)
        m_worker->setMotorStep(step);
}

void MainWindow::SetpipelineMoveSymbol(bool forward)
{
    if (m_worker)
        m_worker->setMoveDirection(forward);
}

namespace {
// Frames and answers queued under the old run must not reach the new one.
void dropQueuedCalls(QObject *worker, QObject *answers)
{
    // Only queued slot calls are removed; other events posted to the two objects stay. This is why
    // the answers have a receiver of their own: clearing the window's queue would also lose camera
    // status and frame calls.
    QCoreApplication::removePostedEvents(worker, QEvent::MetaCall);
    QCoreApplication::removePostedEvents(answers, QEvent::MetaCall);
}
} // namespace

// Starts a recognition run and returns whether it began. The checks go from the fields to the
// camera scale, the camera and the trained template. Each refusal emits windowHidden and returns
// false, so a caller can listen for the signal or test the result. Only after the last check does
// the worker get its scale and start its pipeline.
bool MainWindow::startMarkingProcess()
{
    // The run sends what it finds to the machine: every parameter it uses
    // is one the fields accept.
    if (!paramsAccepted()) {
        emit windowHidden();
        return false;
    }
    // Written as a negated comparison so that NaN is refused as well as zero and negative values;
    // the second test refuses infinity. A scale missing from the settings typically reads as 0 and
    // ends here.
    if (!(RedMesure_Scale > 0.0) || !std::isfinite(RedMesure_Scale)) {
        VisionPrompt::message(this, tr("幅面矫正参数无效，请先进行幅面矫正！"));
        emit windowHidden();
        return false;
    }
    // Leftovers are removed before the worker's state is reset, so the new run starts neither with
    // old frames nor with old answers.
    dropQueuedCalls(m_worker, m_workerAnswers);
    m_worker->resetRuntimeState();
    m_cameraPanel->startGrabbing();
    // A camera that fails to open leaves its thread within this time.
    QThread::msleep(100);
    if (!m_cameraPanel->isCameraReady()) {
        VisionPrompt::message(this, tr("相机打开失败，请检查相机连接或电源"));
        emit windowHidden();
        return false;
    }
    if (!templateTrained) {
        VisionPrompt::message(this, tr("还未训练模版"));
        emit windowHidden();
        return false;
    }
    qDebug() << "===================视觉识别参数=======================";
    qDebug() << "视觉识别匹配方法：" << (MatchMethod != 0 ? "边缘特征模板匹配" : "NCC模板金字塔模板匹配");
    qDebug() << "识别个数：" << MatchNumber;
    qDebug() << "识别分数：" << MatchScore;
    qDebug() << "重叠比率：" << IOUThreshold;
    qDebug() << "差异比率：" << maxDefectRatio;
    qDebug() << "是否使用灰度图：" << GraySymbol;
    qDebug() << "色彩通道：" << Channel;
    qDebug() << "色彩通道阈值：" << ThresholdValue;
    qDebug() << "===================相机矫正参数=======================";
    qDebug() << "当前场镜大小-SceneSize：" << SceneSize;
    qDebug() << "像素转物理比例x-Redcorrect_scale：" << Redcorrect_scale;
    qDebug() << "像素转物理比例y-Redcorrect_scaleY：" << Redcorrect_scaleY;
    qDebug() << "计算比例-RedMesure_Scale：" << RedMesure_Scale;
    qDebug() << "当前使用的图像分辨率：" << QStringLiteral("%1,%2").arg(ImageWidth).arg(ImageHeight);
    qDebug() << "开启视觉识别子线程";
    m_worker->setPixelScale(RedMesure_Scale);
    m_worker->startPipeline();
    // The thread keeps running after stopMotor, so it is started on the first run and reused by
    // later ones.
    if (!m_matchThread->isRunning())
        m_matchThread->start(QThread::InheritPriority);
    return true;
}

// Ends the run but leaves the worker's thread alive for the next start. Clearing the queues first
// means the worker has at most its current frame to finish.
void MainWindow::stopMotor()
{
    dropQueuedCalls(m_worker, m_workerAnswers);
    m_worker->stopPipeline();
    m_worker->resetRuntimeState();
    // Answers the worker queued before the reset took hold go too.
    dropQueuedCalls(m_worker, m_workerAnswers);
    // Closes the gate in passFrameToMatcher, so camera frames that still arrive are not sent to
    // the stopped worker.
    matchRequested = false;
}

// Receives the worker's matches on the window's thread. Every path answers the machine: with
// positions when there are any, otherwise with the signal that lets the conveyor go on. Leaving a
// path without a signal would leave the machine waiting.
void MainWindow::onReceiveMatchResult(std::vector<template_matching::MatchResult> matchResult)
{
    qDebug() << "从识别子线程接收到匹配坐标角度后，立刻重置标志位，不再去传递视频帧去识别";
    matchRequested = false;
    if (matchResult.empty()) {
        emit SendOpenMotorSignal();
        return;
    }
    ProcessPoints(matchResult);
    // Without a camera scale nothing could be placed: let the conveyor move on.
    if (process_result.empty()) {
        emit SendOpenMotorSignal();
        return;
    }
    emit SendMatchResult(process_result);
}

// Converts pixel matches to field positions, fills process_result and writes one log line per
// match. The result list is cleared first, so the caller can read an empty list as "nothing could
// be placed" and never sees positions of an earlier picture.
void MainWindow::ProcessPoints(std::vector<template_matching::MatchResult> matches)
{
    process_result.clear();
    if (matches.empty()) {
        qDebug() << "未识别到内容";
        return;
    }
    // An uncalibrated camera has no scale; dividing by it would send the
    // laser to infinite positions.
    if (!MatchReport::pixelToField(QPointF(), RedMesure_Scale, SceneSize)) {
        qWarning() << "计算比例无效，未输出识别结果：" << RedMesure_Scale;
        return;
    }
    emit SendVisionStartSignal();
    ui->LogTextEdit->setReadOnly(true);
    for (size_t i = 0; i < matches.size(); ++i) {
        const template_matching::MatchResult &raw = matches[i];
        const QPointF field =
            *MatchReport::pixelToField(QPointF(raw.center_x, raw.center_y), RedMesure_Scale, SceneSize);
        // The order of the fields is angle, x, y. The angle is passed on unchanged; only the
        // centre is converted.
        process_result.push_back(MatchResult {raw.angle, field.x(), field.y()});
        const QString line = MatchReport::resultLine(int(i), field, raw.angle, raw.score);
        ui->LogTextEdit->append(line);
        qDebug() << "识别到的视图坐标" << line;
    }
    ui->LogTextEdit->append(QString());
    qDebug() << "计算比例：" << RedMesure_Scale << "场镜大小：" << SceneSize;
}

// The worker's request to move on without a result: the gate closes before the signal, so no
// further frame is matched while the conveyor runs.
void MainWindow::onReceiveOpenMotor()
{
    matchRequested = false;
    emit SendOpenMotorSignal();
}

void MainWindow::onReceiveThreadResult(cv::Mat resultMat)
{
    qDebug() << matTypeName(resultMat.type());
    // The conversion copies, so the image owns its pixels.
    const QImage image = USBCameraWidget::matToQImage(resultMat);
    qDebug() << "显示匹配结果图";
    emit SendResultImg(image);
}

// ---- camera operations ----------------------------------------------------

void MainWindow::OpenCamera()
{
    if (!m_videoThread || m_videoThread->listCameras().isEmpty()) {
        qWarning() << "未识别到相机设备";
        VisionPrompt::message(this, tr("未识别到相机设备"));
        return;
    }
    if (m_videoThread->isRunning()) {
        if (m_currentFrame.empty())
            VisionPrompt::message(this, tr("正在打开相机，请稍等"));
        else
            emit SendCameraConnectedStatus(true);
        return;
    }
    m_videoThread->start();
}

// Only asks the camera thread to stop and does not wait for it. The kept frame is dropped at once,
// so OpenCamera treats a thread that is still running as having no picture.
void MainWindow::CloseCamera()
{
    m_currentFrame = cv::Mat();
    if (m_videoThread)
        m_videoThread->requestStop();
}

void MainWindow::ResetCamera()
{
    m_currentFrame = cv::Mat();
}

void MainWindow::setTargetUniqueId(QString id)
{
    qDebug() << "相机当前索引id" << id;
    if (m_videoThread)
        m_videoThread->setTargetUniqueId(id);
}

void MainWindow::updateCameraExposure(int value)
{
    qDebug() << "曝光时间：" << value;
    if (m_videoThread) {
        // Recorded before the request is made, because the exposureOutOfRange handler shows a
        // refusal only when its value equals this one.
        m_exposureAsked = value;
        m_videoThread->setExposure(value);
    }
}

// Stores the size for later use and does not touch the camera.
void MainWindow::updateCameraImageSize(int width, int height)
{
    ImageWidth = width;
    ImageHeight = height;
    qDebug() << QStringLiteral("设置图像分辨率：(%1,%2)").arg(width).arg(height);
}

// Takes over a new calibration: the camera thread is asked to stop and reload, then the scales and
// image size are read again from the synchronised settings. The camera is not restarted here. The
// worker gets the new scale at once, so its scale and the one used by ProcessPoints stay the same.
void MainWindow::updateCameraParams()
{
    qDebug() << "更新相机参数";
    if (!m_videoThread)
        return;
    m_videoThread->requestStop();
    m_videoThread->reloadCalibration();
    auto *settings = ObjectRegistry::find<ConfigSettings>(QStringLiteral("ConfigSettings"));
    if (!settings)
        return;
    settings->sync();
    const QString group = VisionSettings::correctionGroup;
    // Text that is not a number converts to 0. For RedMesure_Scale that value blocks
    // startMarkingProcess.
    Redcorrect_scale = settings->value(group, QStringLiteral("Redcorrect_scale")).toDouble();
    Redcorrect_scaleY = settings->value(group, QStringLiteral("Redcorrect_scaleY")).toDouble();
    RedMesure_Scale = settings->value(group, QStringLiteral("RedMesure_Scale")).toDouble();
    if (m_worker)
        m_worker->setPixelScale(RedMesure_Scale);
    ImageWidth = settings->value(group, QStringLiteral("ImageWidth")).toInt();
    ImageHeight = settings->value(group, QStringLiteral("ImageHeight")).toInt();
}

QImage MainWindow::createEmptyImage()
{
    return QImage();
}

// Returns the current frame fully corrected, computed on the calling thread. SendEnabledSignal
// goes out with or without a picture, whereas windowHidden is sent only when there is one. A null
// image means there was no frame.
QImage MainWindow::ReturnOneImg()
{
    if (m_currentFrame.empty() || !m_videoThread) {
        emit SendEnabledSignal();
        return createEmptyImage();
    }
    const QImage image = USBCameraWidget::matToQImage(m_videoThread->correctedFrame(m_currentFrame));
    emit SendEnabledSignal();
    emit windowHidden();
    return image;
}

// Runs the work on the thread pool and waits in a local event loop, so the window keeps painting
// and reacting. Other slots can therefore run before this returns, and members may change
// meanwhile; callers capture what the work needs by value beforehand.
cv::Mat MainWindow::waitForPoolFrame(std::function<cv::Mat()> work)
{
    QFutureWatcher<cv::Mat> watcher;
    QEventLoop loop;
    // Connected before the future is set, so the end of a very short job is not missed. The
    // watcher reports through this thread's event loop, so the signal cannot slip in between the
    // test below and exec.
    connect(&watcher, &QFutureWatcher<cv::Mat>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run(std::move(work)));
    if (!watcher.isFinished())
        loop.exec();
    return watcher.result();
}

// Like ReturnOneImg, but with the frame only rotated by the camera thread object, computed on the
// pool, and without emitting windowHidden.
QImage MainWindow::ReturnOneFullImg()
{
    if (m_currentFrame.empty() || !m_videoThread) {
        emit SendEnabledSignal();
        return createEmptyImage();
    }
    // The current frame may change while the caller waits: work on a copy.
    const cv::Mat frame = m_currentFrame.clone();
    VideoThread *thread = m_videoThread;
    const cv::Mat rotated = waitForPoolFrame([thread, frame] { return thread->rotatedFrame(frame); });
    const QImage image = USBCameraWidget::matToQImage(rotated);
    emit SendEnabledSignal();
    return image;
}

// Returns a matrix header that shares its pixels with the kept frame; a caller that wants to draw
// on it should clone it first.
cv::Mat MainWindow::currentImage() const
{
    return m_currentFrame;
}

void MainWindow::setCurrentImage(const cv::Mat &image)
{
    m_currentFrame = image;
}

void MainWindow::onSendCorrectionImg(cv::Mat img)
{
    m_currentFrame = img;
}

// Makes sure the camera runs and reports whether a frame is at hand. It copies nothing, and false
// may simply mean that the camera has not delivered its first frame.
bool MainWindow::SetTemplateMat()
{
    m_cameraPanel->ensureCameraRunning();
    if (m_currentFrame.empty()) {
        qDebug() << "源图像为空";
        return false;
    }
    return true;
}

// ---- correction and camera windows ---------------------------------------

void MainWindow::OpenCorrectionWidget()
{
    m_correctionOpen = true;
    if (m_wizard->isMinimized()) {
        qDebug() << "最小化";
        m_wizard->showNormal();
    }
    m_wizard->loadCameraExposure();
    m_wizard->show();
    m_wizard->raise();
    m_wizard->activateWindow();
    m_wizard->resetToFirstPage();
}

void MainWindow::on_actioncalibration_triggered()
{
    OpenCorrectionWidget();
}

void MainWindow::on_actionCamera_triggered()
{
    if (m_cameraPanel->isMinimized()) {
        qDebug() << "最小化";
        m_cameraPanel->showNormal();
    }
    m_cameraPanel->show();
    m_cameraPanel->raise();
    m_cameraPanel->activateWindow();
}

// Opens the field correction as a window of its own, outside the wizard's pages. If it is not
// registered nothing opens and the open flag stays as it was, so no closing signal is owed.
void MainWindow::OpenMirrorCorrectionWidget()
{
    auto *correction = ObjectRegistry::find<VisualCorrection>(QStringLiteral("VisualCorrection"));
    if (!correction)
        return;
    m_correctionOpen = true;
    correction->restartCamera();
    correction->showFieldMirrorSize();
    correction->setStandaloneMode(true);
    correction->show();
}

// The size is kept in two places that must agree: the wizard calibrates with it, and ProcessPoints
// uses SceneSize to turn pixels into field positions.
void MainWindow::SetFieldMirrorSize(int size)
{
    m_wizard->setFieldMirrorSize(size);
    SceneSize = size;
}

void MainWindow::SetLightStatus(bool enable, bool open)
{
    m_wizard->setLightStatus(enable, open);
}

void MainWindow::SetPhysicalLength(double length)
{
    m_wizard->setPhysicalLength(length);
}

double MainWindow::fieldMirrorSize() const
{
    return m_ninePoints->mirrorSize;
}

double MainWindow::physicalLength() const
{
    return m_ninePoints->physicalLength;
}

double MainWindow::cameraExposure() const
{
    return m_videoThread->exposure();
}

void MainWindow::setMirrorParams(bool xy, bool x, bool y)
{
    m_mirrorPanel->setMirrorParams(xy, x, y);
}

void MainWindow::setXYScale(double x, double y)
{
    if (auto *correction = ObjectRegistry::find<VisualCorrection>(QStringLiteral("VisualCorrection")))
        correction->setXYScale(x, y);
}

// The order matters: the offset is applied to the correction first, then the camera thread reloads
// its calibration, and after that a single frame is requested. The write signal goes out even when
// no camera thread is registered.
void MainWindow::applyViewOffset(double dx, double dy, double pixelsPerMm)
{
    m_ninePoints->applyOffset(dx, dy, pixelsPerMm);
    if (auto *thread = ObjectRegistry::find<VideoThread>(QStringLiteral("VideoThread"))) {
        thread->reloadCalibration();
        thread->singleFrameRequested = true;
    }
    emit SendWriteCPSignal();
}

// ---- form, status bar, title bar ----------------------------------------

void MainWindow::InitStatusBar()
{
    auto *bar = new QStatusBar(this);
    setStatusBar(bar);
    m_coordinateLabel = new QLabel(tr("坐标:"), this);
    m_coordinateLabel->setObjectName(QStringLiteral("coordinateLabel"));
    m_grayLabel = new QLabel(tr("灰度值:"), this);
    m_grayLabel->setObjectName(QStringLiteral("grayLabel"));
    m_sizeLabel = new QLabel(tr("Source Image Size"), this);
    m_sizeLabel->setObjectName(QStringLiteral("sourceSizeLabel"));
    // Permanent widgets sit at the right end of the bar and are not covered by temporary messages;
    // the size label, added normally, sits at the left.
    bar->addPermanentWidget(m_coordinateLabel);
    bar->addPermanentWidget(m_grayLabel);
    bar->addWidget(m_sizeLabel);
    m_coordinateLabel->setText(tr("坐标：-1,-1"));
    m_grayLabel->setText(tr("灰度值：-"));
}

// Called for mouse moves over the picture. A negative gray value means there is no pixel to report
// and resets both labels. Positions are cut to whole pixels, so 12.8 shows as 12.
void MainWindow::showStatus(QPointF scenePos, int grayValue)
{
    if (grayValue < 0) {
        m_coordinateLabel->setText(tr("坐标：-1,-1"));
        m_grayLabel->setText(tr("灰度值：-"));
        return;
    }
    m_coordinateLabel->setText(tr("坐标：%1,%2").arg(int(scenePos.x())).arg(int(scenePos.y())));
    m_grayLabel->setText(tr("灰度值：%1").arg(grayValue));
}

// Replaces the system frame with a drawn title bar by stacking title, menu and old content in one
// container. Changing the flags hides a visible window, so it has to be shown again afterwards.
void MainWindow::InitTitleBar()
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    m_titleBar = new GeneralTitleWidget(this);
    m_titleContainer = new QWidget(this);
    auto *layout = new QVBoxLayout(m_titleContainer);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    installEventFilter(m_titleBar);
    m_titleBar->hideIcon();
    layout->addWidget(m_titleBar);
    layout->addWidget(menuBar());
    // The old content moves into the container before the container becomes the central widget,
    // because QMainWindow disposes of a central widget that gets replaced.
    layout->addWidget(ui->centralwidget);
    setCentralWidget(m_titleContainer);
    setWindowTitle(tr("视觉定位"));
}

void MainWindow::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    QPen pen(Qt::gray, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    // A one-pixel outline is drawn from 0 to the given width inclusive. In a window 800 wide, the
    // full rectangle would put its right edge at x = 800, just outside; shrinking by one puts it
    // at 799.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Texts only: the controls hidden at construction stay hidden.
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        applyFieldRules();
        setWindowTitle(tr("视觉定位"));
    }
}

void MainWindow::hideEvent(QHideEvent *event)
{
    QMainWindow::hideEvent(event);
    // The refused starts in startMarkingProcess and a successful ReturnOneImg send the same
    // signal, so a listener cannot take it as proof that the window has just been hidden.
    emit windowHidden();
}

// Shows a gray or BGR matrix scaled to the label with its proportions kept. Empty input or another
// channel count leaves the label as it was.
void MainWindow::showImageOnLabel(const cv::Mat &image, QLabel *label)
{
    if (image.empty() || !label)
        return;
    cv::Mat rgb;
    if (image.channels() == 3)
        cv::cvtColor(image, rgb, cv::COLOR_BGR2RGB);
    else if (image.channels() == 1)
        cv::cvtColor(image, rgb, cv::COLOR_GRAY2RGB);
    else
        return;
    // The image only wraps the matrix's memory and needs its row step, since rows may be padded
    // beyond three bytes per pixel. The copy below gives the picture its own pixels before the
    // local matrix is released.
    const QImage picture(rgb.data, rgb.cols, rgb.rows, qsizetype(rgb.step), QImage::Format_RGB888);
    label->setPixmap(QPixmap::fromImage(picture.copy())
                         .scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// ---- template region, masks and channel ----------------------------------

void MainWindow::refreshTemplate()
{
    const cv::Mat roi = ui->graphicsView->roiImage();
    if (roi.empty())
        return;
    showImageOnLabel(roi, ui->ModelLabel);
    if (m_autoMasking)
        updateAutoMaskPreview();
    templateTrained = false;
    loadedModelPath.clear();
}

// Reduces a picture to the single plane chosen by the gray switch or the colour channel. With no
// valid choice the operator is told and the picture comes back unreduced, so a caller cannot rely
// on getting one channel.
cv::Mat MainWindow::GetCorresChannelMat(cv::Mat image)
{
    std::optional<cv::Mat> plane = MatchChannel::reduce(image, GraySymbol, Channel);
    if (!plane) {
        VisionPrompt::message(this, tr("请选择一个通道"));
        return image;
    }
    return *plane;
}

cv::Mat MainWindow::adaptiveMaskFromGray(const cv::Mat &gray)
{
    return TemplateMask::adaptiveMaskFromGray(gray);
}

cv::Mat MainWindow::autoMask(const cv::Mat &templ)
{
    return TemplateMask::autoMask(templ);
}

// Builds the mask from the current region and shows it in place of the cut-out. The unmasked
// region is kept in templatePreview, so switching automatic masking off can bring the picture back
// without cutting it again.
void MainWindow::updateAutoMaskPreview()
{
    const cv::Mat roi = ui->graphicsView->roiImage();
    if (roi.empty())
        return;
    templatePreview = roi.clone();
    templateMask = TemplateMask::closeForTraining(autoMask(roi));
    showImageOnLabel(templateMask, ui->ModelLabel);
    qDebug() << "生成最新的掩码";
}

void MainWindow::on_checkBox_AutomaticMasking_stateChanged(int state)
{
    // A partially checked box counts as off. Switching off changes only what is shown;
    // templateMask keeps the last mask, so it can still be opened in the mask editor.
    m_autoMasking = state == Qt::Checked;
    if (m_autoMasking)
        updateAutoMaskPreview();
    else if (!templatePreview.empty())
        showImageOnLabel(templatePreview, ui->ModelLabel);
}

// Opens the channel and threshold dialog on a copy of the source image. The corrected camera frame
// is computed beforehand and captured by the result handler, so the view returns to the frame from
// the moment of opening, whatever the camera has delivered since.
void MainWindow::on_AdvancedBtn_clicked()
{
    if (m_sourceImage.empty()) {
        VisionPrompt::box(this, QMessageBox::Warning, tr("提示"), tr("还未截取模版图像!"));
        return;
    }
    const cv::Mat source = m_sourceImage.clone();
    VideoThread *thread = m_videoThread;
    // Copying the header keeps the pixels alive through the matrix's reference count, even if
    // m_currentFrame is replaced while the pool works.
    const cv::Mat current = m_currentFrame;
    const cv::Mat corrected = waitForPoolFrame(
        [thread, current] { return current.empty() ? cv::Mat() : thread->correctedFrame(current); });
    if (corrected.empty())
        return;

    auto *dialog = new AdvancedWidget(this, source, Channel, ThresholdValue);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &AdvancedWidget::ReturnShowMat, this, [this](cv::Mat shown) {
        // The view is given three channels. The conversion changes the type, so OpenCV allocates
        // new memory for the result and the dialog's own matrix is not altered.
        if (shown.channels() == 1)
            cv::cvtColor(shown, shown, cv::COLOR_GRAY2BGR);
        ui->graphicsView->setImage(shown);
    });
    connect(dialog, &AdvancedWidget::ReturnResult, this,
            [this, corrected](bool symbol, int channel, int thresholdValue) {
                onPreprocessResult(symbol, channel, thresholdValue, corrected);
            });
    // Called after both connections are made, so that a preview it sends already reaches the view.
    dialog->updatePreview();
    dialog->show();
}

// Takes the dialog's answer. When symbol is set, the chosen channel and threshold replace gray
// matching, here and in the worker, and both sides forget the training, since a template taught on
// another plane no longer fits. In either case the view gets the camera frame back and the
// template picture is renewed from it.
void MainWindow::onPreprocessResult(bool symbol, int channel, int thresholdValue, const cv::Mat &keptFrame)
{
    if (symbol) {
        templateTrained = false;
        GraySymbol = false;
        Channel = channel;
        ThresholdValue = thresholdValue;
        ui->checkBox->setChecked(false);
        if (m_worker) {
            m_worker->setGraySymbol(false);
            m_worker->setColorChannel(channel);
            m_worker->setThresholdValue(thresholdValue);
            m_worker->clearTemplateTrained();
        }
        qDebug() << "确定";
    }
    // The previews replaced the editor's picture; the camera frame returns.
    ui->graphicsView->setImage(keptFrame);
    const cv::Mat roi = ui->graphicsView->roiImage();
    if (!roi.empty()) {
        showImageOnLabel(roi, ui->ModelLabel);
        if (m_autoMasking)
            updateAutoMaskPreview();
        // Putting the frame back changes the pixels under the region, so an existing region counts
        // as untrained even when the dialog brought no new settings.
        templateTrained = false;
        loadedModelPath.clear();
    }
}

// Lets the operator correct the automatic mask by hand. The edited mask is taken over only when
// the editor is accepted; otherwise the previous one stays. Without a mask there is nothing to
// edit, and the operator is told to generate one first.
void MainWindow::on_ManualCorMaskBtn_clicked()
{
    if (templateMask.empty()) {
        VisionPrompt::message(this, tr("请先点击自动生成掩码"));
        return;
    }
    MaskEditorDialog editor(templateMask, this);
    if (VisionPrompt::run(&editor) == QDialog::Accepted) {
        templateMask = editor.resultMask();
        showImageOnLabel(templateMask, ui->ModelLabel);
    }
}

// ---- source image and log -------------------------------------------------

void MainWindow::on_getImageBtn_clicked()
{
    OpenCamera();
    if (m_currentFrame.empty()) {
        qDebug() << "当前图像为空";
        return;
    }
    VideoThread *thread = m_videoThread;
    const cv::Mat current = m_currentFrame;
    const cv::Mat corrected = waitForPoolFrame([thread, current] { return thread->correctedFrame(current); });
    // The clone gives the source image pixels of its own, so later work on camera frames cannot
    // change the picture being taught.
    m_sourceImage = corrected.clone();
    ui->graphicsView->setImage(m_sourceImage);
    ui->graphicsView->setRoisVisible(true);
    if (!m_sourceImage.empty())
        m_sizeLabel->setText(tr("Source Image Size：%1 x %2").arg(m_sourceImage.cols).arg(m_sourceImage.rows));
}

// Clears the match log that ProcessPoints appends to; the results already sent are not affected.
void MainWindow::on_pushButton_clicked()
{
    ui->LogTextEdit->clear();
}
