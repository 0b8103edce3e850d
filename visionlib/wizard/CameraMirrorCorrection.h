#pragma once

#include <QFuture>
#include <QPainterPath>
#include <QPointer>
#include <QWidget>

#include <opencv2/core.hpp>

#include <atomic>
#include <limits>
#include <memory>
#include <vector>

class CalibrationImageCapturer;
class ICalibrator;
class MessageDialog;
class NinePointsCorrection;
class QLabel;
class VideoThread;
class VisualCorrection;

namespace Ui {
class CameraMirrorCorrection;
}

// The calibration wizard: leads the operator from the camera calibration
// (twelve board views) through the field-area correction (one more board
// photograph) to the galvo correction, either in the visual correction
// window or from nine marked circles. It drives the registered camera
// thread and nine-point correction, and talks to the program only through
// its signals, which the vision window relays.
class CameraMirrorCorrection : public QWidget
{
    Q_OBJECT
public:
    explicit CameraMirrorCorrection(QString calibFilePath, QWidget *parent = nullptr);
    ~CameraMirrorCorrection() override;

    void resetToFirstPage();
    // The stored exposure onto the slider only: nothing is applied.
    void loadCameraExposure();
    void setLightStatus(bool enable, bool open);
    void setFieldMirrorSize(int mm);
    void setPhysicalLength(double mm);

    // Renumbers detected corners row by row from the picture (see
    // BoardCornerOrder); called with a 5 x 8 grid.
    static void reorderCharucoCorners(const std::vector<cv::Point2f> &corners, const std::vector<int> &ids,
                                      std::vector<cv::Point2f> &cornersOut, std::vector<int> &idsOut,
                                      int gridWidth, int gridHeight);
    // The picture that shows where to hold the board for image index + 1.
    static QImage guidanceImage(int index);
    cv::Mat lastFrameCopy() const { return lastFrame; }

signals:
    void sendRNinePointSignal(int source, int power, int speed);
    void sendRectSignal(int source, double range);
    void sendComplateSignal();
    void updateTextHint();
    void calCorrectionParam();
    void calCorrectionFinish();
    void sendFinishSignal();
    void sendFilpLightValue(int value);
    void sendLightEnable(bool symbol);
    void sendLightOpen(bool symbol);
    void sendFocus();
    void sendTestRectAngle(int FieldSize, bool symbol);
    void TestGrid(int FieldSize, int type);
    void sendStandardRectAngle(QPainterPath path);
    void sendFinishVisCor(bool visCor);
    // The wizard or its correction window has closed: the guide light,
    // moved aside for the camera, may go back. May come more than once for
    // one closing.
    void correctionClosed();
    void sendClearParams();
    void sendDirectionCoefficient(std::vector<double> cB_x, std::vector<double> cB_y);
    void sendParams(std::vector<double> cB_x, std::vector<double> cB_y);
    // A detection task has ended and its frame is shown.
    void detectionFinished(bool found);

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_calibrationCameraBtn_clicked();
    void on_correctCameraBtn_clicked();
    void on_correct9CirrcesBtn_clicked();
    void on_skipCameraBtn_clicked();
    void on_CorrectFinishBtn_clicked();
    void on_ExposureSlider_sliderReleased();
    void on_FillLightSlider_sliderReleased();
    void on_grab4Dot_clicked();
    void on_sendNineCircle_clicked();
    void on_checkBox_Enable_stateChanged(int arg1);
    void on_checkBox_Open_stateChanged(int arg1);
    void on_FocusBtn_clicked();
    void on_AutoCorrectionBtn_clicked();
    void on_visionCorrectionBtn_clicked();
    void on_PerspectiveTransformationBtn_clicked();
    void on_ManualCorBtn_clicked();
    void on_VisualCorBtn_clicked();
    void on_PreviousPageBtn_clicked();
    void on_lineEdit_Exposure_valueCommitted(double value);

    void updateFrame(const cv::Mat &frame);
    void showCaptureProgress();
    void showWaitDialog();
    void showCalibrationResult();

private:
    void showFrame(cv::Mat frame);
    bool detectAndAnnotate(cv::Mat frame, int task);
    bool detectBoard(const cv::Mat &frame, std::vector<cv::Point2f> &charucoCornersOut,
                     std::vector<int> &charucoIdsOut);
    void captureStep(int task);
    void restartCapture();
    // why: the writer's account when the calibration was not stored.
    void calibrationFailed(const QString &why);
    // Waits for a running detection, so the capturer is not touched twice.
    void settleDetection();
    void finishDetection(int task, int generation, cv::Mat frame, bool found);
    void updatePageControls();
    void connectCorrectionWindow();
    // The fields' rules, captions in the current language.
    void applyFieldRules();
    // Camera modes of the capture thread.
    void singleFrameMode();
    void liveCorrectedMode();
    void stopCamera();
    void startCameraThread();
    // Ends every pending success: a task still running may not move pages.
    void forgetRunningTask();
    void showHint(const QString &prefix, const QString &text);
    void correctionSucceeded();
    void correctionFailed();
    static int storedExposure();
    // A camera the system lists; false after telling the operator.
    bool cameraPresent();
    // The calibration file holds a calibration that loads: the camera was
    // calibrated, now or before.
    bool cameraCalibrated() const;

    Ui::CameraMirrorCorrection *ui;
    VideoThread *videoThread = nullptr;
    // The exposure this wizard last asked the camera for (log2 of seconds),
    // until the camera refuses it; NaN when none is outstanding.
    double m_exposureAsked = std::numeric_limits<double>::quiet_NaN();
    QLabel *hintLabel = nullptr;
    cv::Mat lastFrame;
    QString calibFilePath;
    std::atomic_bool capturing {false};
    NinePointsCorrection *ninePoints = nullptr;
    QPointer<MessageDialog> waitDialog;
    std::shared_ptr<CalibrationImageCapturer> capturer;
    std::shared_ptr<ICalibrator> calibrator;
    VisualCorrection *visualCorrection = nullptr;
    std::vector<std::vector<cv::Point2f>> markerCorners;
    std::vector<int> markerIds;
    std::vector<cv::Point2f> charucoCorners;
    std::vector<int> charucoIds;

    // One detection at a time. Each task has a number and the generation it
    // started in; only the task whose capture step calibrated, and only if
    // nothing cancelled its generation since, runs the success transition.
    bool m_detecting = false;
    int m_nextTask = 0;
    int m_generation = 0;
    std::atomic_int m_calibratedTask {-1};
    QFuture<bool> m_task;
};
