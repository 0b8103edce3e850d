#pragma once

#include "camera/CameraControl.h"

#include <QHash>
#include <QImage>
#include <QWidget>

#include <opencv2/core/mat.hpp>

class NumberField;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class VideoThread;

// The USB camera's small settings window: starts the camera thread, shows
// its state and the live picture, saves the current frame as a numbered
// picture, and keeps the vision window's current frame up to date
// (sendImgSignal). The exposure, gain and frame-rate rows set the open
// camera's controls in the driver's own units, within the range the driver
// reports: a typed value outside it is refused naming field and range, and
// a value the driver holds differently from what was asked is named. With
// no camera open, or a control the camera lacks, the row is disabled.
class USBCameraWidget : public QWidget
{
    Q_OBJECT
public:
    explicit USBCameraWidget(const QString &settingsFolder, QWidget *parent = nullptr);
    ~USBCameraWidget() override;

    // 8-bit grey, BGR and BGRA and 16-bit BGRA pictures, as an image that
    // owns its pixels; a null image for any other type.
    static QImage matToQImage(const cv::Mat &mat);

    void startGrabbing();
    QImage ensureCameraRunning();
    bool isCameraReady() const;
    QImage lastImage() const { return m_lastImage; }
    int grabNumber() const { return m_grabNumber; }
    bool isRunning() const { return m_running; }

signals:
    void sendImgSignal(cv::Mat img);

public slots:
    void onStartGrabCamera();
    void onStopGrabCamera();
    void onStartCalibration();
    void onCloseCamera();
    void updateFrame(cv::Mat frame);
    void ReceiveCalibraionSuccess();
    void on_GrabImgBtn_clicked();
    void onChangedExposure();
    void onChangedGain();
    void onChangedFrame();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildForm();
    struct ControlRow
    {
        int property = 0;
        QSlider *slider = nullptr;
        NumberField *edit = nullptr;
        QLabel *unit = nullptr;
        CameraControl control;
        bool available = false;
    };
    void addSliderRow(class QGridLayout *grid, int row, const QString &name, const QString &text, int property);
    ControlRow *rowOf(int property);
    // The rows from the camera thread's controls: ranges, held values, and
    // whether each is there at all.
    void refreshControls();
    void showHeld(ControlRow &row, double value);
    // Asks the camera thread to set the row's control; the answer comes
    // as onControlSet.
    void applyRow(ControlRow &row, double value);
    void onControlSet(int property, double asked, double held, bool accepted);
    void setButtonsFromRunning();
    void showPicture();

    VideoThread *m_cameraThread = nullptr;
    QImage m_lastImage;
    QString m_settingsFolder;
    bool m_running = false;
    int m_grabNumber = 0;

    QLabel *labelScreen = nullptr;
    QLabel *labelCurrentStatus = nullptr;
    QLabel *labelHint = nullptr;
    QPushButton *StartGrabBtn = nullptr;
    QPushButton *StopGrabBtn = nullptr;
    QPushButton *GrabImgBtn = nullptr;
    QList<ControlRow> m_rows;
    // What this panel asked of each control and awaits the answer to.
    QHash<int, double> m_asked;
    QLineEdit *lineEdit = nullptr;
};
