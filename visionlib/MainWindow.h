#pragma once

#include "TindaraGlobal.h"
#include "VisionMetaTypes.h"
#include "matcher/Pattern_Matching/MatchResult.h"
#include "matcher/Pattern_Matching/MatcherConfig.h"
#include "roi/RoiInfo.h"
#include "teaching/MatchParams.h"

#include <QImage>
#include <QList>
#include <QMainWindow>
#include <QMetaType>
#include <QPainterPath>
#include <QPointF>
#include <QSize>
#include <QString>

#include <opencv2/core/mat.hpp>

#include <functional>
#include <limits>
#include <memory>
#include <vector>

class CameraMirrorCorrection;
class ConfigParameter;
class ConfigSettings;
class EdgeFeatureMatcher;
class MatchThread;
class QThread;
class GeneralTitleWidget;
class MirrorParamWidget;
class NinePointsCorrection;
class QLabel;
class USBCameraWidget;
class VideoThread;

class RegisteredMatcher;
struct TemplateModel;
namespace TemplateModelFile {
struct ReadProblem;
}
struct FrameMatch;

template <typename T> class QFutureWatcher;

namespace Ui {
class MainWindow;
}

// One found part as the program receives it: degrees, and millimetres from
// the field centre.
struct TINDARA_EXPORT MatchResult
{
    double angle = 0.0;
    double center_x = 0.0;
    double center_y = 0.0;
};

// The conveyor state the program hands to UpdatePipeline.
enum PipelineStatus : qint32 {
    MotorAvailable = 0,
    MotorMoving = 1,
    MotorIdle = 2,
    MotorSuspended = 3,
    MotorPaused = 4,
    MotorDisconnected = 5,
};

Q_DECLARE_METATYPE(MatchResult)
Q_DECLARE_METATYPE(PipelineStatus)

// The camera window, the library's one export. It builds and wires every
// other part of the library (camera thread and panel, calibration wizard,
// mirror panel, matchers), registers them by name in the library's registry
// in the order their constructors look each other up, and turns the
// signals of its inner windows into its own for the program.
//
// Release: what the window creates without a parent (camera panel,
// nine-point correction, pattern matcher, settings objects, the matching
// worker and its thread) is deleted by its destructor: the worker's run is
// stopped and its thread quit and waited for first, then the camera thread
// stops, so the window can be built again in the same process.
class TINDARA_EXPORT MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    void InitThread();
    void initMatcher();
    void initWidget();
    void InitConfigSetting();
    void InitStatusBar();
    void InitTitleBar();
    // The laser sources of the program's job; the library does not use them.
    void InitSource(QList<int> sources);

    Q_INVOKABLE void OpenCamera();
    Q_INVOKABLE void CloseCamera();
    void ResetCamera();
    // The corrected current frame; a null image before the first frame.
    Q_INVOKABLE QImage ReturnOneImg();
    // The undistorted, view-transformed current frame, not cropped.
    Q_INVOKABLE QImage ReturnOneFullImg();
    Q_INVOKABLE void setTargetUniqueId(QString id);

    cv::Mat currentImage() const;
    void setCurrentImage(const cv::Mat &image);

    // Camera running and a frame present.
    bool SetTemplateMat();
    // Arms a match on the next camera frames until an answer comes back,
    // and tells the worker the conveyor's state.
    void UpdatePipeline(PipelineStatus status);
    Q_INVOKABLE void SetMotorStep(double step);
    // True: parts travel towards smaller image x.
    void SetpipelineMoveSymbol(bool forward);
    // Starts the conveyor run: camera, worker and its thread. False (and
    // windowHidden) when the camera, the template or the scale is missing.
    bool startMarkingProcess();
    void stopMotor();
    // One match on a fresh camera frame; answers with SendMatchResult (or a
    // message), windowHidden and SendResultMat.
    void BulkPadding();
    // The centre of the editor's region in mm from the field centre, angle 0.
    MatchResult GetModelPos();
    MatchThread *matchWorker() const { return m_worker; }

    // Raw matches to millimetres from the field centre, into process_result
    // and the log view.
    void ProcessPoints(std::vector<template_matching::MatchResult> matches);
    void showImageOnLabel(const cv::Mat &image, QLabel *label);

    Q_INVOKABLE void SetFieldMirrorSize(int size);
    Q_INVOKABLE void SetLightStatus(bool enable, bool open);
    void SetPhysicalLength(double length);
    // Swap XY, mirror X, mirror Y, as the mirror panel takes them.
    Q_INVOKABLE void setMirrorParams(bool xy, bool x, bool y);
    Q_INVOKABLE void setXYScale(double x, double y);
    // Shifts the camera view by (dx, dy) millimetres.
    void applyViewOffset(double dx, double dy, double pixelsPerMm);
    Q_INVOKABLE void OpenCorrectionWidget();
    Q_INVOKABLE void OpenMirrorCorrectionWidget();

    // What the correction side holds now: the field size and the physical
    // length between marked circles (mm), and the camera's exposure.
    double fieldMirrorSize() const;
    double physicalLength() const;
    double cameraExposure() const;

    // Teaching state shared by the template pages.
    bool templateTrained = false;
    cv::Mat templateMask;
    cv::Mat templatePreview;
    QString loadedModelPath;
    int MatchNumber = 20;
    double MatchScore = 0.85;
    double IOUThreshold = 0.2;
    int ThresholdValue = 128;
    double maxDefectRatio = 0.05;
    bool GraySymbol = true;
    int Channel = 0;
    int MatchMethod = 0;
    QString channelName;

signals:
    void SendRNinePoints(int source, int power, int speed);
    void SendRect(int source, int value);
    void SendTestRect(int size, bool symbol);
    void TestGrid(int FieldSize, int type);
    void SendStandardRect(QPainterPath path);
    void sendFinishVisCor(bool visCor);
    void sendDirectionCoefficient(std::vector<double> cB_x, std::vector<double> cB_y);
    void sendClearParams();
    void sendParams(std::vector<double> cB_x, std::vector<double> cB_y);
    void SendText();
    void SendR81Points();
    void SendCorrectImg(QImage img);
    void SendCorrectSuccess();
    void SendSearchMat(cv::Mat mat);
    void SendMatchResultMat(cv::Mat mat);
    void SendMatchResult(std::vector<MatchResult> process_result);
    void SendModelPos(MatchResult ModelPos);
    void SendWriteCPSignal();
    void SendOpenMotorSignal();
    void SendVisionStartSignal();
    void SendResultImg(QImage img);
    void SendFlipLight(int value);
    void SendEnableLight(bool symbol);
    void SendOpenLight(bool symbol);
    void SendFocusSignal();
    void windowHidden();
    // The correction wizard or the visual correction window has closed.
    void correctionWindowClosed();
    void SendSaveModelSignal(QString FilePath, MatchResult ModelPos);
    void SendReadModelSignal(QString FilePath);
    void SendEnabledSignal();
    void SendResultMat(cv::Mat mat);
    void SendOpenSuccessSignal();
    void SendCameraConnectedStatus(bool available);
    void SendMirrorXY(bool Checked);
    void SendMirrorX(bool Checked);
    void SendMirrorY(bool Checked);

public slots:
    void onRedCorrection(int source, int power, int speed);
    void onSendCorrectionImg(cv::Mat img);
    void onCalibrateSuccess();
    void onReceiveThreadResult(cv::Mat resultMat);
    void onReceiveMatchResult(std::vector<template_matching::MatchResult> matchResult);
    void onReceiveOpenMotor();
    void ReceiveWriteCameraParams();
    void ReceiveFlipLightValue(int value);
    void updateCameraParams();
    void updateCameraExposure(int value);
    void updateCameraImageSize(int width, int height);

private slots:
    void on_actionCamera_triggered();
    void on_drawRoi_clicked();
    void on_SaveModel_clicked();
    void on_trainModel_clicked();
    void on_Execute_clicked();
    void on_actioncalibration_triggered();
    void on_pushButton_clicked();
    void on_getImageBtn_clicked();
    void on_ReadModelBtn_clicked();
    void on_AdvancedBtn_clicked();
    void on_checkBox_stateChanged(int state);
    void on_lineEdit_Num_valueCommitted(double value);
    void on_lineEdit_Score_valueCommitted(double value);
    void on_lineEdit_defectRatio_valueCommitted(double value);
    void on_lineEdit_iouThreshold_valueCommitted(double value);
    void on_saveSourceAndMode_clicked();
    void on_matchingMethodCB_currentIndexChanged(int index);
    void on_checkBox_AutomaticMasking_stateChanged(int state);
    void on_ManualCorMaskBtn_clicked();
    void on_EdgeMatchBtn_clicked();
    void on_ViewBestEdgePointsBtn_clicked();
    void on_comboBox_matchingMethod_currentIndexChanged(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // A correction window was opened and has not yet been reported closed.
    bool m_correctionOpen = false;
    QImage createEmptyImage();
    cv::Mat GetCorresChannelMat(cv::Mat image);
    cv::Mat adaptiveMaskFromGray(const cv::Mat &gray);
    cv::Mat autoMask(const cv::Mat &templ);
    void updateAutoMaskPreview();

    void connectRelays();
    void onCameraStatusChanged(bool available);
    void showStatus(QPointF scenePos, int grayValue);
    void refreshTemplate();
    void passFrameToMatcher(const cv::Mat &frame);
    void onPreprocessResult(bool symbol, int channel, int thresholdValue, const cv::Mat &keptFrame);
    // The parameter fields' rules (captions in the current language) and
    // the values in force shown in them.
    void applyFieldRules();
    void showParamValues();
    // Commits what is typed in the parameter fields and checks the values
    // in force (a model file's too); false after a message naming the field.
    bool paramsAccepted();
    // The parameters as the model file and the worker take them.
    MatchParams currentParams() const;
    void passParamsToMatchers();
    void showMaskControls(int method);
    cv::Mat chooseTrainingMask(const cv::Mat &crop, const cv::Mat &fallback) const;
    // Teaches the NCC matcher on the crop; negative when it refuses.
    int trainNcc(const cv::Mat &crop, const cv::Mat &mask);
    // The search the window's settings describe, for any thread.
    FrameMatch frameMatch() const;
    void testRunNcc(const QString &sourcePath, const QString &templatePath);
    void testRunEdges(const QString &sourcePath, const QString &templatePath);
    void showTestRun(const cv::Mat &drawing, const std::vector<template_matching::MatchResult> &found,
                     const QString &title, const QString &nothing);
    void appendPixelLines(const std::vector<template_matching::MatchResult> &matches);
    void applyLoadedModel(const QString &path, const TemplateModel &model);
    // Why a model file was refused, in the operator's words.
    static QString modelFileReason(const TemplateModelFile::ReadProblem &problem);
    void finishBulkPadding(cv::Mat drawing, std::vector<template_matching::MatchResult> matches);
    void rememberPath(const char *key, const QString &path);
    void releaseWorker();
    // Runs work on the global pool while a local event loop keeps the
    // interface alive, and hands back its result.
    cv::Mat waitForPoolFrame(std::function<cv::Mat()> work);

    Ui::MainWindow *ui;
    QString m_visionSettingsPath;
    ConfigSettings *m_visionSettings = nullptr;
    GeneralTitleWidget *m_titleBar = nullptr;
    QWidget *m_titleContainer = nullptr;
    CameraMirrorCorrection *m_wizard = nullptr;
    ConfigParameter *m_configParameter = nullptr;
    QLabel *m_coordinateLabel = nullptr;
    QLabel *m_grayLabel = nullptr;
    QLabel *m_sizeLabel = nullptr;
    USBCameraWidget *m_cameraPanel = nullptr;
    NinePointsCorrection *m_ninePoints = nullptr;
    VideoThread *m_videoThread = nullptr;
    // The exposure the device page last asked for (log2 of seconds) until
    // the camera refuses it; NaN when none is outstanding.
    double m_exposureAsked = std::numeric_limits<double>::quiet_NaN();
    MirrorParamWidget *m_mirrorPanel = nullptr;
    RegisteredMatcher *m_matcher = nullptr;

    QThread *m_matchThread = nullptr;
    MatchThread *m_worker = nullptr;
    QObject *m_workerAnswers = nullptr;
    std::unique_ptr<EdgeFeatureMatcher> m_edgeMatcher;
    QFutureWatcher<std::vector<template_matching::MatchResult>> *m_bulkWatcher = nullptr;
    template_matching::MatcherConfig m_config;
    cv::Mat trainingSnapshot;
    RoiInfo trainingRoi;
    QSize m_edgeTemplateSize {-1, -1};

    std::vector<MatchResult> process_result;
    bool matchRequested = false;
    bool m_autoMasking = false;
    int m_roiShape = 0;
    cv::Mat m_currentFrame;
    cv::Mat m_sourceImage;
    QString m_lastSavePath;
    QString m_lastReadPath;
};
