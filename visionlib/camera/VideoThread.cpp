/*
 * Runs one capture session per thread start: run() turns the wanted camera id into an index, opens
 * the device, reads the control ranges, sets the exposure and stays in streamLoop() until a stop,
 * a quit or a run of failed reads. The capture object is local to run(), so other threads leave
 * requests in members (stop flag, exposure, queued control sets), each under its lock, and the
 * loop picks them up between reads. Frames and outcomes go out as signals. The correction
 * functions work on pictures handed in, using the calibrator, matrix and region that
 * reloadCalibration() loads.
 */
#include "camera/VideoThread.h"

#include "ConfigSettings.h"
#include "ObjectRegistry.h"
#include "calibration/NinePointsCorrection.h"
#include "calibration/SymmetricCircleCalibrator.h"
#include "camera/OpenCvCapture.h"
#include "settings/VisionSettings.h"

#include <QDebug>
#include <QFileInfo>
#include <QMutexLocker>

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <cmath>
#include <limits>

namespace {
const QString SystemGroup = QStringLiteral("System");
const QString ExposureKey = QStringLiteral("CameraExposure");
const QString CameraIdKey = QStringLiteral("CameraUniqueID");
constexpr int MaxEmptyReads = 10;
constexpr int OpenRetries = 2;
// V4L2's exposure_auto menu: 1 is manual exposure.
constexpr double V4l2ManualExposure = 1;
} // namespace

VideoThread::VideoThread(QString calibrationFile, QObject *parent)
    : QThread(parent)
    , m_calibrator(std::make_shared<SymmetricCircleCalibrator>(8, 8, 25.0f))
    , m_calibrationFile(std::move(calibrationFile))
    , m_enumerate([] { return enumAllCameras(); })
    , m_makeCapture([] { return std::make_unique<OpenCvCapture>(); })
{
    // Queued connections can carry a cv::Mat argument to another thread only once the type is
    // registered.
    qRegisterMetaType<cv::Mat>("cv::Mat");
    ConfigSettings system(VisionSettings::systemSettingsPath());
    if (!system.contains(SystemGroup, ExposureKey))
        system.setValue(SystemGroup, ExposureKey, -3);
    // Read as the camera's steps only: a value outside them (or no number)
    // is never set, and named each time the camera opens with it. The file
    // keeps it until the operator chooses another.
    const QString stored = system.value(SystemGroup, ExposureKey).toString().trimmed();
    // "-3" is taken; "-3.5" fails toInt(), and "-20" parses but lies below the shortest step of
    // -13, so both end in the refusal branch.
    bool whole = false;
    const int step = stored.toInt(&whole);
    if (whole && exposureStep(step)) {
        m_exposure = step;
    } else {
        // NaN marks a refused stored value: exposureStep() rejects it, so applyExposure() sets
        // nothing and reports the text kept here instead.
        m_exposure = std::numeric_limits<double>::quiet_NaN();
        m_refusedStoredExposure = stored;
    }
    qDebug() << "上一次设置的曝光值" << stored;
    reloadCalibration();
    m_targetUniqueId = system.value(SystemGroup, CameraIdKey).toString();
    qDebug() << "[VideoThread] 目标相机唯一ID：" << m_targetUniqueId;
    qDebug() << "相机采流线程当前索引：" << m_cameraIndex;
}

VideoThread::~VideoThread()
{
    m_quitting = true;
    requestStop();
    // run() uses this object's members, so they must outlive it. There is no timeout: with no
    // camera left, the wait includes the one-second pause at the end of run().
    wait();
}

void VideoThread::setCameraSource(Enumerate enumerate, MakeCapture makeCapture)
{
    m_enumerate = std::move(enumerate);
    m_makeCapture = std::move(makeCapture);
}

// Two to the given power is the time in seconds, and 1e4 units make a second: -3 gives 0.125 s or
// 1250 units, -1 gives 5000. At -13 the result is 1.22, rounded to 1, the lowest value returned.
double VideoThread::v4l2Exposure(double log2Seconds)
{
    return std::max(1.0, std::round(1e4 * std::exp2(log2Seconds)));
}

// Each call enumerates afresh, so a retry in openCapture() finds a camera that came back under
// another node number.
int VideoThread::findCameraIndex(const QString &uniqueId)
{
    if (uniqueId.isEmpty())
        return 0;
    // The node number, never the list position: a camera listed second as
    // /dev/video7 opens as index 7.
    const QList<CameraDeviceInfo> cameras = m_enumerate();
    for (const CameraDeviceInfo &camera : cameras) {
        if (camera.uniqueId == uniqueId) {
            qDebug() << "[索引映射] 唯一ID:" << uniqueId << "，排序后固定索引:" << camera.cvIndex;
            return camera.cvIndex;
        }
    }
    qDebug() << "[索引映射] 未找到唯一ID:" << uniqueId;
    return -1;
}

// True means that some camera is listed, not that a switch took place. The frame lock is taken
// here and QMutex is not recursive, so a caller must not hold it.
bool VideoThread::switchToAvailableCamera()
{
    QMutexLocker locker(&m_frameLock);
    const QList<CameraDeviceInfo> cameras = m_enumerate();
    if (cameras.isEmpty()) {
        qDebug() << "[备用切换] 无任何可用相机设备";
        return false;
    }
    for (const CameraDeviceInfo &camera : cameras) {
        if (camera.uniqueId == m_targetUniqueId) {
            qDebug() << "[备用切换] 当前相机仍可用，不切换";
            return true;
        }
    }
    const CameraDeviceInfo &first = cameras.first();
    m_targetUniqueId = first.uniqueId;
    qDebug() << "[备用切换] 当前相机已断开，自动切换到：" << first.name << "，唯一ID：" << first.uniqueId;
    // Stored under the key the constructor reads, so the fallback camera is also the wanted one at
    // the next program start.
    ConfigSettings system(VisionSettings::systemSettingsPath());
    system.setValue(SystemGroup, CameraIdKey, first.uniqueId);
    system.sync();
    return true;
}

QString VideoThread::targetUniqueId()
{
    QMutexLocker locker(&m_frameLock);
    return m_targetUniqueId;
}

void VideoThread::requestStop()
{
    QMutexLocker locker(&m_frameLock);
    m_stopRequested = true;
}

void VideoThread::setTargetUniqueId(const QString &id)
{
    // Whether the thread ran is read before it is asked to stop: read
    // after, a thread that had already wound down looked idle and was
    // started again on the new camera.
    const bool wasRunning = isRunning();
    requestStop();
    {
        // Locked only after requestStop() has returned, because that call takes the same
        // non-recursive lock.
        QMutexLocker locker(&m_frameLock);
        m_targetUniqueId = id;
    }
    qDebug() << "相机当前索引id" << id;
    if (!wasRunning)
        start();
}

// Takes -3.0 but not -3.5 or -14. NaN and infinities fail the finite test, which makes this the
// one gate for every exposure that applyExposure() gets.
bool VideoThread::exposureStep(double log2Seconds)
{
    return std::isfinite(log2Seconds) && log2Seconds == std::trunc(log2Seconds) && log2Seconds >= shortestExposure
        && log2Seconds <= longestExposure;
}

// Only records the wish; the step check comes in applyExposure(). Several calls within one loop
// pass collapse into the last value, unlike setControl(), which queues each one. The value is kept
// and applied again when a camera next opens.
void VideoThread::setExposure(int value)
{
    QMutexLocker locker(&m_exposureLock);
    m_exposureChanged = true;
    m_exposure = value;
    m_refusedStoredExposure.clear();
    qDebug() << "曝光时间：" << value;
}

double VideoThread::exposure()
{
    QMutexLocker locker(&m_exposureLock);
    return m_exposure;
}

std::shared_ptr<ICalibrator> VideoThread::calibrator()
{
    QMutexLocker locker(&m_calibrationLock);
    return m_calibrator;
}

QRectF VideoThread::validRoi()
{
    QMutexLocker locker(&m_calibrationLock);
    return m_validRoi;
}

// Every early return reports cameraStatusChanged(false) first. A session that streamed reports it
// at the very end, and a lost camera has already reported it from streamLoop(), so receivers must
// bear the same status twice.
void VideoThread::run()
{
    QString id = targetUniqueId();
    int index = findCameraIndex(id);
    if (index < 0) {
        qDebug() << "[采集线程] 未找到目标相机，尝试切换备用相机";
        if (!switchToAvailableCamera()) {
            qDebug() << "[采集线程] 无任何可用相机设备";
            emit cameraStatusChanged(false);
            return;
        }
        id = targetUniqueId();
        index = findCameraIndex(id);
        if (index < 0) {
            qDebug() << "[采集线程] 备用相机索引查找失败";
            emit cameraStatusChanged(false);
            return;
        }
    }
    // openCapture() takes its first index from this member, so it must be set before the call.
    m_cameraIndex = index;

    std::unique_ptr<ICameraCapture> capture = m_makeCapture();
    const bool opened = openCapture(*capture, id);
    emit cameraStatusChanged(opened);
    if (!opened) {
        qDebug() << "[采集线程] 打开相机失败，唯一ID：" << id;
        capture->release();
        return;
    }
    qDebug() << "[采集线程] 相机打开成功，索引：" << m_cameraIndex;
    // V4L2 answers an impossible size with the nearest format it has.
    capture->set(cv::CAP_PROP_FRAME_WIDTH, 5000.0);
    // The size is asked for before readControls(), because the frame rates a V4L2 camera offers
    // depend on its current format and size.
    capture->set(cv::CAP_PROP_FRAME_HEIGHT, 5000.0);
    // The ranges first: the exposure is checked against them.
    readControls(*capture);
    applyExposure(*capture, exposure(), true);
    {
        // A stop asked for while opening is dropped: this capture runs on
        // until the next request.
        QMutexLocker locker(&m_frameLock);
        m_stopRequested = false;
    }
    streamLoop(*capture);

    capture->release();
    // From here cameraControl() answers false again, and sets still queued for this camera are
    // dropped rather than reaching the next one.
    clearControls();
    {
        QMutexLocker locker(&m_frameLock);
        m_stopRequested = false;
    }
    // The next session starts with raw frames until a page asks for processing again.
    processFrames = false;
    // Runs after a plain stop too. If the wanted camera has gone, another one is chosen for the
    // next start; if none is listed, the last status signal comes a second later.
    if (!switchToAvailableCamera())
        QThread::msleep(1000);
    emit cameraStatusChanged(false);
}

// Makes up to three attempts: the first at the known index, then two retries. It gives up early
// when the id is no longer listed. m_cameraIndex follows each new index, so it names the node that
// was opened.
bool VideoThread::openCapture(ICameraCapture &capture, const QString &id)
{
    int index = m_cameraIndex;
    bool opened = capture.open(index);
    qDebug() << "[采集线程] 尝试打开相机，唯一ID：" << id << "，当前对应索引：" << index;
    for (int retry = 1; !opened && retry <= OpenRetries; ++retry) {
        QThread::msleep(300);
        capture.release();
        index = findCameraIndex(id);
        if (index < 0)
            break;
        m_cameraIndex = index;
        opened = capture.open(index);
        qDebug() << "[采集线程] 第" << retry << "次重试打开，结果：" << opened;
    }
    return opened;
}

// Checks the step, switches to manual mode, converts to driver units and leaves the actual set to
// applyControl(). It calls the device, so it belongs on the capture thread.
void VideoThread::applyExposure(ICameraCapture &capture, double value, bool atStart)
{
    // A value between or beyond the steps would reach the driver as units
    // nobody chose (below the shortest step every value becomes 1 unit):
    // the camera keeps its own exposure, in its own mode.
    if (!exposureStep(value)) {
        QString stored;
        {
            QMutexLocker locker(&m_exposureLock);
            stored = m_refusedStoredExposure;
        }
        // Only the constructor stores NaN, so NaN at the start means the file's text is the thing
        // to report. Any other refused value is reported as its number.
        const bool fromFile = atStart && std::isnan(value);
        qWarning() << "曝光值不是相机的档位，未设置" << (fromFile ? stored : QString::number(value));
        emit exposureStepRefused(fromFile ? stored : QString::number(value), fromFile);
        return;
    }
    // Manual mode comes first: in automatic mode the camera governs the exposure time itself, and
    // an absolute value would not hold.
    if (capture.set(cv::CAP_PROP_AUTO_EXPOSURE, V4l2ManualExposure))
        qDebug() << "设置手动模式成功";
    const double units = v4l2Exposure(value);
    qDebug() << (atStart ? "设置曝光" : "设置手动曝光值") << value << units;
    // This test only adds the signal in exposure terms; applyControl() repeats it and refuses the
    // set. With a driver minimum of 3, step -13 becomes 1 unit and is reported by both. Without a
    // known range the value goes to the driver untested.
    CameraControl control;
    if (cameraControl(cv::CAP_PROP_EXPOSURE, control) && (units < control.minimum || units > control.maximum))
        emit exposureOutOfRange(value, units, atStart);
    applyControl(capture, cv::CAP_PROP_EXPOSURE, units);
}

QList<int> VideoThread::panelControls()
{
    return {cv::CAP_PROP_EXPOSURE, cv::CAP_PROP_GAIN, cv::CAP_PROP_FPS};
}

// Hands out a copy, so the caller needs no lock afterwards. When it returns false, `control` is
// left as it was.
bool VideoThread::cameraControl(int property, CameraControl &control)
{
    QMutexLocker locker(&m_controlLock);
    const auto found = m_controls.constFind(property);
    if (found == m_controls.constEnd())
        return false;
    control = *found;
    return true;
}

// The value is not checked here but in applyControl(). Opening and closing a camera both empty the
// queue, so a set asked for with no camera open is lost without a controlSet.
void VideoThread::setControl(int property, double value)
{
    QMutexLocker locker(&m_controlLock);
    m_pendingControls.append({property, value});
}

void VideoThread::readControls(ICameraCapture &capture)
{
    // Filled without the lock and swapped in whole, so a thread calling cameraControl() never
    // waits for the device or sees half a table.
    QHash<int, CameraControl> controls;
    for (int property : panelControls()) {
        CameraControl control;
        if (!capture.controlRange(property, control))
            continue;
        control.value = capture.get(property);
        controls.insert(property, control);
    }
    {
        QMutexLocker locker(&m_controlLock);
        m_controls = controls;
        m_pendingControls.clear();
    }
    // Emitted after the lock is released: a directly connected slot may call cameraControl(),
    // which takes the same lock.
    emit controlsChanged();
}

void VideoThread::clearControls()
{
    {
        QMutexLocker locker(&m_controlLock);
        m_controls.clear();
        m_pendingControls.clear();
    }
    emit controlsChanged();
}

void VideoThread::applyControl(ICameraCapture &capture, int property, double value)
{
    CameraControl control;
    // A control without a known range skips the check. The finite test is needed because NaN
    // compares false with both ends and would pass as in range.
    const bool ranged = cameraControl(property, control);
    // The driver would move a value outside its range to an end of it;
    // such a value is not set at all.
    if (ranged && (!std::isfinite(value) || value < control.minimum || value > control.maximum)) {
        qWarning() << "相机控制值超出驱动范围，未设置" << property << value << control.minimum << control.maximum;
        emit controlSet(property, value, control.value, false);
        return;
    }
    const bool accepted = capture.set(property, value);
    // Read back because a driver may round to its own step: asked for 1250, it may hold 1248. The
    // table then keeps the held value, not the asked one.
    const double held = capture.get(property);
    if (ranged) {
        QMutexLocker locker(&m_controlLock);
        const auto found = m_controls.find(property);
        if (found != m_controls.end())
            found->value = held;
    }
    if (!accepted)
        qWarning() << "相机未接受控制值" << property << value;
    else if (std::isfinite(held) && held != value)
        qWarning() << "相机把控制值" << property << value << "设为" << held;
    emit controlSet(property, value, held, accepted);
}

void VideoThread::streamLoop(ICameraCapture &capture)
{
    m_emptyFrameCount = 0;
    for (;;) {
        {
            QMutexLocker locker(&m_frameLock);
            if (m_stopRequested || m_quitting)
                break;
        }
        bool changed = false;
        double value = 0;
        {
            QMutexLocker locker(&m_exposureLock);
            // Flag and value are taken in one hold of the lock. A setExposure() arriving while the
            // old value is being applied raises the flag again and is served in the next pass.
            changed = m_exposureChanged;
            value = m_exposure;
            m_exposureChanged = false;
        }
        if (changed)
            applyExposure(capture, value, false);
        QList<QPair<int, double>> controls;
        {
            QMutexLocker locker(&m_controlLock);
            // The swap empties the queue, and the lock is free again before applyControl(), which
            // takes it itself. These sets follow the exposure step, so a queued exposure in driver
            // units wins over it.
            controls.swap(m_pendingControls);
        }
        for (const auto &[property, asked] : controls)
            applyControl(capture, property, asked);

        cv::Mat frame;
        if (!capture.read(frame) || frame.empty()) {
            // Counts failures in a row: nine bad reads and one good frame start again from zero. A
            // failed read goes back to the top, so a stop request is still seen.
            if (++m_emptyFrameCount >= MaxEmptyReads) {
                qDebug() << "[采集线程] 连续读取帧失败，判定相机断开";
                emit cameraStatusChanged(false);
                break;
            }
            continue;
        }
        m_emptyFrameCount = 0;
        // Receivers on other threads never share the capture buffer.
        const cv::Mat copy = frame.clone();
        if (copy.empty())
            continue;

        // Held to the end of the pass, through the emits too. A slot connected directly must
        // therefore not call anything that takes the frame lock, such as lastRawFrame() or
        // requestStop().
        QMutexLocker locker(&m_frameLock);
        if (!processFrames) {
            emit frameSingle(copy);
            continue;
        }
        // The stream wins over a single request, which stays pending until the stream is switched
        // off.
        if (correctedStream) {
            cv::Mat result;
            {
                QMutexLocker calibrationLocker(&m_calibrationLock);
                result = undistortAndWarp(copy, false, cv::INTER_LINEAR);
            }
            // m_lastFrame and the emitted picture share one pixel buffer, so receivers must not
            // draw into it.
            m_lastFrame = result;
            emit frameReady(result);
        } else if (singleFrameRequested) {
            m_lastFrame = copy.clone();
            emit frameReady(copy);
            singleFrameRequested = false;
        }
        QThread::msleep(30);
    }
}

// When the calibrator declines, the frame is copied instead, into the buffer of `undistorted` if
// size and type fit. Without a matrix the result is returned at once, so the blur is skipped as
// well. Warped pictures keep the input size, with black where no source pixel falls.
cv::Mat VideoThread::undistortAndWarp(const cv::Mat &frame, bool blur, int interpolation, cv::Mat undistorted)
{
    if (!m_calibrator->undistort(frame, undistorted))
        frame.copyTo(undistorted);
    if (m_perspectiveMatrix.empty() || undistorted.empty())
        return undistorted;
    // OpenCL-capable pictures: the blur and the warp run on the graphics
    // device when there is one.
    cv::UMat source = undistorted.getUMat(cv::ACCESS_READ);
    cv::UMat warped;
    if (blur) {
        cv::UMat blurred;
        cv::GaussianBlur(source, blurred, cv::Size(13, 13), 1.5);
        cv::warpPerspective(blurred, warped, m_perspectiveMatrix, undistorted.size(), interpolation,
                            cv::BORDER_CONSTANT, cv::Scalar());
    } else {
        cv::warpPerspective(source, warped, m_perspectiveMatrix, undistorted.size(), interpolation,
                            cv::BORDER_CONSTANT, cv::Scalar());
    }
    // The UMat borrows the memory of `undistorted`, so it is let go before that picture goes out
    // of scope.
    source.release();
    cv::Mat result;
    warped.copyTo(result);
    return result;
}

cv::Mat VideoThread::correctedFrame(const cv::Mat &frame)
{
    cv::Mat corrected;
    correctedFrame(frame, corrected);
    return corrected;
}

void VideoThread::correctedFrame(const cv::Mat &frame, cv::Mat &corrected)
{
    QMutexLocker locker(&m_calibrationLock);
    // A warp or a crop yields a new picture, so the caller's buffer survives only when neither
    // takes place.
    corrected = cropToValidRoi(undistortAndWarp(frame, true, cv::INTER_CUBIC, corrected));
}

cv::Mat VideoThread::rotatedFrame(const cv::Mat &frame)
{
    QMutexLocker locker(&m_calibrationLock);
    if (m_perspectiveMatrix.empty())
        qDebug() << "旋转矩阵为空";
    // warpPerspective applies an area interpolation as bilinear.
    return undistortAndWarp(frame, true, cv::INTER_LINEAR);
}

// The caller must hold the calibration lock. With no valid region, or one that misses the picture,
// the input itself comes back uncropped, sharing its pixels.
cv::Mat VideoThread::cropToValidRoi(const cv::Mat &picture) const
{
    if (m_validRoi.width() <= 0 || m_validRoi.height() <= 0 || picture.empty())
        return picture;
    const QRectF overlap = m_validRoi.intersected(QRectF(0, 0, picture.cols, picture.rows));
    qDebug() << "输入图像input宽度：" << picture.cols;
    qDebug() << "输入图像input高度：" << picture.rows;
    qDebug() << "打印validROI的范围";
    qDebug() << "截取的图像左上角顶点x：" << overlap.x();
    qDebug() << "截取的图像左上角顶点y：" << overlap.y();
    qDebug() << "ROI宽度：" << overlap.width();
    qDebug() << "ROI高度：" << overlap.height();
    if (overlap.width() * overlap.height() <= 0)
        return picture;
    // In a picture 1920 wide, an overlap from x 100.5 with width 1819.5 rounds to 101 and 1820,
    // ending at 1921; the intersection below cuts the width to 1819.
    cv::Rect rect(int(std::lround(overlap.x())), int(std::lround(overlap.y())), int(std::lround(overlap.width())),
                  int(std::lround(overlap.height())));
    // Rounding may push an edge one pixel past the picture.
    rect &= cv::Rect(0, 0, picture.cols, picture.rows);
    if (rect.area() <= 0)
        return picture;
    // The clone detaches the crop, which would otherwise be a view into the whole picture's
    // buffer.
    return picture(rect).clone();
}

// Gives the picture kept by the last processed pass: corrected in stream mode, uncorrected for a
// single request. Raw preview passes do not update it, and it is empty before the first processed
// one.
cv::Mat VideoThread::lastRawFrame()
{
    QMutexLocker locker(&m_frameLock);
    return m_lastFrame.clone();
}

// Without a registered correction object the earlier matrix and region stay in force; the lens
// parameters are loaded in either case.
void VideoThread::reloadCalibration()
{
    QMutexLocker locker(&m_calibrationLock);
    m_settings = ObjectRegistry::find<ConfigSettings>(QStringLiteral("ConfigSettings"));
    m_nineCorrection = ObjectRegistry::find<NinePointsCorrection>(QStringLiteral("NinePointsCorrection"));
    if (!m_nineCorrection) {
        qDebug() << "cal_obj" << "还没初始化";
    } else {
        m_nineCorrection->loadCalibration();
        const cv::Rect2d roi = m_nineCorrection->getRoiRect();
        m_validRoi = QRectF(roi.x, roi.y, roi.width, roi.height);
        const cv::Mat matrix = m_nineCorrection->getRotationMatrix();
        // Only a 3 x 3 transform can be warped with; anything else would
        // throw on the capture thread.
        const bool usable = matrix.rows == 3 && matrix.cols == 3 && matrix.channels() == 1
            && (matrix.depth() == CV_32F || matrix.depth() == CV_64F);
        if (!matrix.empty() && !usable)
            qWarning() << "旋转矩阵形状无效，不做视角变换" << matrix.rows << matrix.cols;
        // An empty matrix is what undistortAndWarp() takes as "no warp". The clone keeps the
        // correction object's own matrix separate.
        m_perspectiveMatrix = usable ? matrix.clone() : cv::Mat();
    }
    if (!QFileInfo::exists(m_calibrationFile))
        qDebug() << "相机配置文件不存在: " << m_calibrationFile;
    // Exceptions stop here, so a bad parameter file neither aborts the constructor nor leaves a
    // caller of a reload with an exception to handle.
    try {
        m_calibrator->loadParams(QFile::encodeName(m_calibrationFile).toStdString());
    } catch (const cv::Exception &e) {
        qDebug() << "加载相机参数时发生OpenCV异常: " << e.what();
    } catch (...) {
        qDebug() << "加载相机参数时发生未知异常";
    }
}
