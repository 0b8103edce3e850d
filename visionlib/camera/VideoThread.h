#pragma once

#include "CameraEnumerator.h"
#include "TindaraGlobal.h"
#include "camera/ICameraCapture.h"

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QMutex>
#include <QRectF>
#include <QThread>

#include <opencv2/core/mat.hpp>

#include <atomic>
#include <functional>
#include <memory>

class ConfigSettings;
class ICalibrator;
class NinePointsCorrection;

// Owns the USB camera: the capture loop runs on this thread, finds the wanted
// camera by its unique id, reads frames as fast as the camera delivers them
// and hands each one on raw (frameSingle) or, while a correction page asks,
// corrected (frameReady). It reports the camera coming and going, falls
// back to another camera when the wanted one is gone, and applies exposure
// changes between frames.
//
// Locks: the frame lock (stop request, wanted camera, each loop pass, last
// frame) may be held while the exposure, the control or the calibration
// lock is taken, never the other way round. Every use of the calibrator,
// the perspective matrix and the valid region holds the calibration lock,
// so a reload never swaps them under a running correction.
class TINDARA_EXPORT VideoThread : public QThread
{
    Q_OBJECT
public:
    using Enumerate = std::function<QList<CameraDeviceInfo>()>;
    using MakeCapture = std::function<std::unique_ptr<ICameraCapture>()>;

    // The registered "NinePointsCorrection" must exist already.
    explicit VideoThread(QString calibrationFile, QObject *parent = nullptr);
    ~VideoThread() override;

    // Where cameras are listed and how they are opened (V4L2 by default);
    // set before the thread starts.
    void setCameraSource(Enumerate enumerate, MakeCapture makeCapture);
    // The cameras of that source: the one answer to "is there a camera".
    QList<CameraDeviceInfo> listCameras() const { return m_enumerate(); }

    // Capture index of a unique id: 0 for an empty id (no enumeration),
    // the camera's /dev/videoN number, or -1 when it is not listed.
    int findCameraIndex(const QString &uniqueId);
    // When the wanted camera is gone, makes the first listed one wanted
    // and stores its id; false when no camera is listed.
    bool switchToAvailableCamera();

    // Undistorted, view-transformed and cropped to the valid region; a
    // fresh picture. Any thread.
    cv::Mat correctedFrame(const cv::Mat &frame);
    // The same into `corrected`: where the picture is only copied (no lens
    // correction yet) the copy goes into the buffer `corrected` already
    // holds when it fits, so a caller that keeps one spares the allocation.
    // The caller must be its only holder.
    void correctedFrame(const cv::Mat &frame, cv::Mat &corrected);
    // Undistorted and view-transformed, not cropped. Any thread.
    cv::Mat rotatedFrame(const cv::Mat &frame);
    cv::Mat lastRawFrame();
    void reloadCalibration();

    // The loop leaves at the start of its next pass; does not wait.
    void requestStop();
    // Stops a running capture (without restarting it) and wants the camera
    // with this id; starts the thread when it is not running.
    void setTargetUniqueId(const QString &id);
    QString targetUniqueId();
    // The camera's exposure steps, log2 of seconds, whole.
    static constexpr int shortestExposure = -13;
    static constexpr int longestExposure = -1;
    static bool exposureStep(double log2Seconds);
    // Exposure as log2 of seconds (-13 ... -1); applied before the next read.
    void setExposure(int value);
    // NaN while the stored exposure is one the camera does not take and
    // none was asked since.
    double exposure();
    int cameraIndex() const { return m_cameraIndex; }
    std::shared_ptr<ICalibrator> calibrator();
    QRectF validRoi();

    // The controls the camera panel sets (cv::CAP_PROP_EXPOSURE, _GAIN,
    // _FPS): their driver ranges and held values, read when the camera
    // opens and after each set; false while no open camera offers it.
    static QList<int> panelControls();
    bool cameraControl(int property, CameraControl &control);
    // Sets a control between frames to a value within its range; the
    // outcome comes as controlSet. Nothing is set while no camera is open
    // or outside the driver's range.
    void setControl(int property, double value);

    // log2 of seconds to V4L2's absolute exposure in 100 microsecond units.
    static double v4l2Exposure(double log2Seconds);

    // Written by the wizard and the correction windows, read once a pass.
    std::atomic_bool processFrames {false};
    std::atomic_bool singleFrameRequested {false};
    std::atomic_bool correctedStream {false};

signals:
    void frameReady(cv::Mat frame);
    void frameSingle(cv::Mat frame);
    void cameraStatusChanged(bool available);
    // The panel's controls came (a camera opened) or went.
    void controlsChanged();
    // A control was set, or refused (accepted false: outside the driver's
    // range, or the driver said no). held: what the driver reads back, NaN
    // when it cannot say; it may differ from what was asked.
    void controlSet(int property, double asked, double held, bool accepted);
    // The exposure asked by setExposure (log2 of seconds) lies outside the
    // driver's range in its units; nothing was set. atStart: the exposure
    // the camera opened with (the stored one, or the last asked), which
    // nobody asked for just now.
    void exposureOutOfRange(double log2Seconds, double units, bool atStart);
    // The exposure to set is none of the camera's steps; nothing was set,
    // the camera keeps its own. value: as the settings file holds it
    // (stored, named as the camera opens; the file is left as it is) or
    // as it was asked.
    void exposureStepRefused(const QString &value, bool stored);

protected:
    void run() override;

private:
    bool openCapture(ICameraCapture &capture, const QString &id);
    void applyExposure(ICameraCapture &capture, double value, bool atStart);
    void streamLoop(ICameraCapture &capture);
    void readControls(ICameraCapture &capture);
    void clearControls();
    // Sets one control and reports it (controlSet); the value must lie in
    // the range read when the camera opened.
    void applyControl(ICameraCapture &capture, int property, double value);
    // Under the calibration lock. `undistorted`: a buffer the plain copy of
    // an uncorrected frame may reuse.
    cv::Mat undistortAndWarp(const cv::Mat &frame, bool blur, int interpolation, cv::Mat undistorted = cv::Mat());
    cv::Mat cropToValidRoi(const cv::Mat &picture) const;

    QMutex m_frameLock;
    QMutex m_exposureLock;
    QMutex m_calibrationLock;

    cv::Mat m_lastFrame;
    bool m_stopRequested = false;
    // Set by the destructor only: unlike a stop request, the start of the
    // loop does not clear it, so destruction during opening cannot hang.
    std::atomic_bool m_quitting {false};
    QString m_targetUniqueId;

    bool m_exposureChanged = false;
    double m_exposure = -3.0;
    // The text of a stored exposure the camera does not take, until an
    // exposure is asked; empty otherwise.
    QString m_refusedStoredExposure;

    // Under m_controlLock: the open camera's controls, and the sets asked
    // for, applied in order between frames.
    QMutex m_controlLock;
    QHash<int, CameraControl> m_controls;
    QList<QPair<int, double>> m_pendingControls;

    NinePointsCorrection *m_nineCorrection = nullptr;
    ConfigSettings *m_settings = nullptr;
    std::shared_ptr<ICalibrator> m_calibrator;
    cv::Mat m_perspectiveMatrix;
    QRectF m_validRoi;

    QString m_calibrationFile;
    std::atomic_int m_cameraIndex {0};
    int m_emptyFrameCount = 0;

    Enumerate m_enumerate;
    MakeCapture m_makeCapture;
};

#include "VisionMetaTypes.h"
