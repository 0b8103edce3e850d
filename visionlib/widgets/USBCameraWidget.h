#pragma once

#include <QImage>
#include <QWidget>

#include <opencv2/core/mat.hpp>

class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class VideoThread;

// The USB camera's small settings window: starts the camera thread, shows
// its state and the live picture, saves the current frame as a numbered
// picture, and keeps the vision window's current frame up to date
// (sendImgSignal). The exposure, gain and frame-rate rows only display
// their values; the camera's exposure is set by the wizard and the window.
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
    void on_lineEditExposure_textChanged(const QString &text);
    void on_lineEditGain_textChanged(const QString &text);
    void on_lineEditFrame_textChanged(const QString &text);
    void onChangedExposure();
    void onChangedGain();
    void onChangedFrame();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildForm();
    QSlider *addSliderRow(class QGridLayout *grid, int row, const QString &name, const QString &text, int minimum,
                          int maximum, int position, QLineEdit **edit);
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
    QSlider *SliderExposure = nullptr;
    QSlider *SliderGain = nullptr;
    QSlider *SliderFrame = nullptr;
    QLineEdit *lineEditExposure = nullptr;
    QLineEdit *lineEditGain = nullptr;
    QLineEdit *lineEditFrame = nullptr;
    QLineEdit *lineEdit = nullptr;
};
