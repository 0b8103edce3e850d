#pragma once

#include "DeviceInfo/CameraEnumerator.h"

#include <QStringList>
#include <QWidget>

#include <utility>

class ConfigSettings;
class ImagePreviewWindow;
class QCheckBox;
class QComboBox;
class NumberField;
class NumberRule;
class QPushButton;
class QSlider;
class QTimer;

// The vision configuration page: which camera the camera window opens, its
// exposure and image size, the fill light and a small preview. It follows
// cameras being plugged in and out with a poll every second. The camera
// window ("MainWindow") is reached by name and may be absent.
class VisionConfig : public QWidget
{
    Q_OBJECT
public:
    explicit VisionConfig(QWidget *parent = nullptr, const CameraEnumerationSource &cameras = {});
    ~VisionConfig() override;

    // Stores the Qt Multimedia id of the preferred camera (USB 0483:5750)
    // as "CameraID"; called before the camera is opened.
    static void getPreferredCameraId();
    // The first input that is the preferred camera: a Windows-style id
    // naming "vid_0483" and "pid_5750", or a /dev/videoN whose USB device
    // in sysfs has those ids. inputs: (id, description) pairs.
    static QString preferredCameraId(const QList<std::pair<QString, QString>> &inputs,
                                     const QString &sysfsRoot = QStringLiteral("/sys/class/video4linux"));

    // What the exposure field takes: the camera's whole steps -13 … -1.
    static NumberRule exposureRule();

    QComboBox *cameraCombo() const { return comboBox; }
    ImagePreviewWindow *preview() const { return previewWindow; }

signals:
    void sendCameraExposureValue(int value);

public slots:
    void on_comboBox_currentIndexChanged(int index);
    void on_comboBox_ImageResolution_currentIndexChanged(int index);
    void on_CameraExposureSilder_sliderReleased();
    void on_ImgPreViewBtn_clicked();
    void on_cblighting_clicked(bool checked);
    void on_cblightopen_clicked(bool checked);
    void refreshCameraList();
    // One hot-plug poll: a changed camera set rebuilds the list 800 ms later.
    void pollCameras();

private slots:
    // Connected by name: the camera window's class is not known here.
    void onCameraConnectedStatus(bool opened);

private:
    void on_lineEdit_Exposure_committed(double value);
    void buildForm();
    void applyExposure(int value);
    void onExposureAction(int action);
    void refreshPreview();
    void chooseImageSize();
    void sendLightLevel(int level, const char *how);
    // Opens the camera in the camera window and remembers that this page
    // did, so that closing the page closes only what it opened.
    void openCamera();
    QList<CameraDeviceInfo> sortedCameras() const;
    ConfigSettings *settings() const;

    CameraEnumerationSource m_source;
    bool m_openedCamera = false;

    QComboBox *comboBox = nullptr;
    QComboBox *comboBox_ImageResolution = nullptr;
    QSlider *CameraExposureSilder = nullptr;
    NumberField *lineEdit_Exposure = nullptr;
    QPushButton *ImgPreViewBtn = nullptr;
    QSlider *horizontalSlider = nullptr;
    QCheckBox *cblighting = nullptr;
    QCheckBox *cblightopen = nullptr;
    QWidget *testLightRow[3] = {};

    ImagePreviewWindow *previewWindow = nullptr;
    int savedExposure = 0;
    QTimer *hotplugTimer = nullptr;
    QStringList knownDevicePaths;
    bool lightSliderPressed = false;
};
