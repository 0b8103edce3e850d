#pragma once

#include "CameraEnumerator.h"
#include "FakeVideoTree.h"
#include "ConfigSettings.h"
#include "ObjectRegistry.h"
#include "calibration/NinePointsCorrection.h"
#include "camera/ICameraCapture.h"
#include "camera/OpenCvCapture.h"
#include "camera/VideoThread.h"
#include "settings/VisionSettings.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSemaphore>
#include <QSet>
#include <QTemporaryDir>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/videoio.hpp>

#include <atomic>
#include <functional>
#include <memory>

#include "../visionbase/VisionTestFolder.h"

// A camera driver's controls with fixed ranges, as V4L2 reports them, in
// its own units: exposure 1 … 10000 (100 µs) holding 156, gain 0 … 100
// holding 32, 5 … 30 frames per second holding 25. A set within range is held as `holds` makes it (as asked
// unless a test says otherwise: a driver that rounds or picks the nearest
// rate); no set outside range ever reaches it unseen (outside counts them).
class FakeCameraDriver
{
public:
    FakeCameraDriver()
    {
        m_controls.insert(cv::CAP_PROP_EXPOSURE, control(1, 10000, 1, 156));
        m_controls.insert(cv::CAP_PROP_GAIN, control(0, 100, 1, 32));
        m_controls.insert(cv::CAP_PROP_FPS, control(5, 30, 1, 25));
    }
    static CameraControl control(double minimum, double maximum, double step, double value)
    {
        CameraControl c;
        c.minimum = minimum;
        c.maximum = maximum;
        c.step = step;
        c.defaultValue = value;
        c.value = value;
        return c;
    }

    // Before the camera opens: a control changed or taken away.
    void setControl(int property, const CameraControl &c)
    {
        QMutexLocker locker(&m_mutex);
        m_controls.insert(property, c);
    }
    void remove(int property)
    {
        QMutexLocker locker(&m_mutex);
        m_controls.remove(property);
    }
    void setHolds(std::function<double(int, double)> holds)
    {
        QMutexLocker locker(&m_mutex);
        m_holds = std::move(holds);
    }
    void setRefuses(bool refuses) { m_refuses = refuses; }

    bool range(int property, CameraControl &c) const
    {
        QMutexLocker locker(&m_mutex);
        const auto found = m_controls.constFind(property);
        if (found == m_controls.constEnd())
            return false;
        const double held = c.value;
        c = *found;
        c.value = held;
        return true;
    }
    double get(int property) const
    {
        QMutexLocker locker(&m_mutex);
        return m_controls.value(property, CameraControl()).value;
    }
    // False for a control the camera lacks and while it refuses.
    bool set(int property, double value)
    {
        QMutexLocker locker(&m_mutex);
        const auto found = m_controls.find(property);
        if (found == m_controls.end())
            return false;
        if (value < found->minimum || value > found->maximum)
            ++outside;
        if (m_refuses)
            return false;
        found->value = m_holds(property, value);
        return true;
    }

    std::atomic_int outside {0};

private:
    mutable QMutex m_mutex;
    QHash<int, CameraControl> m_controls;
    std::function<double(int, double)> m_holds = [](int, double value) { return value; };
    std::atomic_bool m_refuses {false};
};

// What a scripted camera did, in order, shared with the test thread.
struct CaptureLog
{
    QMutex mutex;
    QStringList events;            // "open 3", "set 15 1250", "read", "release"
    QList<cv::Mat> script;         // empty Mat = an empty read
    cv::Mat endless;               // returned once the script is used up (empty: empty reads)
    std::atomic_bool holdOpen {false}; // open() waits for openGate
    QSemaphore openGate;
    std::atomic_bool stallReads {false}; // each read waits for one readPermit
    QSemaphore readPermits;
    std::function<bool(int)> opens = [](int) { return true; };
    FakeCameraDriver driver;

    void add(const QString &event)
    {
        QMutexLocker locker(&mutex);
        events << event;
    }
    QStringList snapshot()
    {
        QMutexLocker locker(&mutex);
        return events;
    }
    int count(const QString &event)
    {
        return snapshot().count(event);
    }
    // Lets a held open and stalled reads go, so a failed case can stop the thread.
    void unblock()
    {
        holdOpen = false;
        stallReads = false;
        openGate.release(1000);
        readPermits.release(1000);
    }
};

// A camera that plays a script: frames, empty reads and stalls.
class ScriptedCapture : public ICameraCapture
{
public:
    explicit ScriptedCapture(std::shared_ptr<CaptureLog> log)
        : m_log(std::move(log))
    {
    }

    bool open(int index) override
    {
        m_log->add(QStringLiteral("open %1").arg(index));
        if (m_log->holdOpen)
            m_log->openGate.acquire();
        m_opened = m_log->opens(index);
        return m_opened;
    }
    bool isOpened() const override { return m_opened; }
    bool read(cv::Mat &frame) override
    {
        m_log->add(QStringLiteral("read"));
        if (m_log->stallReads)
            m_log->readPermits.acquire();
        QMutexLocker locker(&m_log->mutex);
        if (!m_log->script.isEmpty())
            frame = m_log->script.takeFirst();
        else
            frame = m_log->endless;
        return !frame.empty();
    }
    bool set(int property, double value) override
    {
        m_log->add(QStringLiteral("set %1 %2").arg(property).arg(value));
        // Properties without a control here (size, auto exposure) are taken.
        CameraControl ranged;
        if (!m_log->driver.range(property, ranged))
            return true;
        return m_log->driver.set(property, value);
    }
    bool controlRange(int property, CameraControl &control) const override
    {
        return m_log->driver.range(property, control);
    }
    double get(int property) const override { return m_log->driver.get(property); }
    void release() override
    {
        m_opened = false;
        m_log->add(QStringLiteral("release"));
    }

private:
    std::shared_ptr<CaptureLog> m_log;
    bool m_opened = false;
};

inline VideoThread::MakeCapture scripted(const std::shared_ptr<CaptureLog> &log)
{
    return [log] { return std::make_unique<ScriptedCapture>(log); };
}

// Collects the thread's signals on the test's thread (queued delivery, as
// the window and the panel receive them).
class FrameSink : public QObject
{
public:
    explicit FrameSink(VideoThread *thread)
    {
        connect(thread, &VideoThread::frameSingle, this, [this](const cv::Mat &frame) { single << frame; });
        connect(thread, &VideoThread::frameReady, this, [this](const cv::Mat &frame) { ready << frame; });
        connect(thread, &VideoThread::cameraStatusChanged, this, [this](bool available) { status << available; });
    }
    QList<cv::Mat> single;
    QList<cv::Mat> ready;
    QList<bool> status;
};

// A clean data folder with the registry entries the vision window makes
// before its camera thread: the vision settings and the nine-point
// correction.
class CameraEnvironment
{
public:
    CameraEnvironment()
    {
        startVisionFromScratch();
        QDir().mkpath(VisionSettings::markConfigFolder());
        QDir().mkpath(VisionSettings::cameraInfoFolder());
        settings = std::make_unique<ConfigSettings>(VisionSettings::visionSettingsPath());
        ObjectRegistry::registerObject(settings.get(), QStringLiteral("ConfigSettings"));
        correction = std::make_unique<NinePointsCorrection>();
        ObjectRegistry::registerObject(correction.get(), QStringLiteral("NinePointsCorrection"));
    }

    static void storeSystem(const QString &key, const QVariant &value)
    {
        ConfigSettings system(VisionSettings::systemSettingsPath());
        system.setValue(QStringLiteral("System"), key, value);
        system.sync();
    }
    static QVariant storedSystem(const QString &key)
    {
        ConfigSettings system(VisionSettings::systemSettingsPath());
        return system.value(QStringLiteral("System"), key);
    }
    // The nine-point correction's stored matrix ("a,b,c;d,e,f;g,h,i") and region.
    void storeCorrection(const QString &matrix, const QString &roi)
    {
        settings->setValue(VisionSettings::correctionGroup, QStringLiteral("rotationMatrix"), matrix);
        settings->setValue(VisionSettings::correctionGroup, QStringLiteral("m_roiRect"), roi);
        settings->sync();
    }

    std::unique_ptr<ConfigSettings> settings;
    std::unique_ptr<NinePointsCorrection> correction;
};

// Writes frame_000.png ... as a sequence OpenCV's image reader plays back.
inline QString writeImageSequence(const QString &folder, const QList<cv::Mat> &frames)
{
    for (int i = 0; i < frames.size(); ++i)
        cv::imwrite(QStringLiteral("%1/frame_%2.png").arg(folder).arg(i, 3, 10, QLatin1Char('0')).toStdString(),
                    frames.at(i));
    return folder + QStringLiteral("/frame_%03d.png");
}

inline cv::Mat patternFrame(int seed, cv::Size size = cv::Size(64, 48))
{
    cv::Mat frame(size, CV_8UC3);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            frame.at<cv::Vec3b>(y, x) = cv::Vec3b(uchar(x * 4 + seed), uchar(y * 5 + seed * 3), uchar(seed * 40));
    return frame;
}

inline bool samePixels(const cv::Mat &a, const cv::Mat &b)
{
    return a.size() == b.size() && a.type() == b.type() && cv::norm(a, b, cv::NORM_INF) == 0;
}

// One listed camera, stored as the wanted one and played by a script.
struct ScriptedCamera
{
    ScriptedCamera()
        : id(tree.addNode(0, QStringLiteral("Cam"), QStringLiteral("usb-Cam_A-video-index0")))
    {
        CameraEnvironment::storeSystem(QStringLiteral("CameraUniqueID"), id);
    }

    std::unique_ptr<VideoThread> makeThread() const
    {
        auto thread = std::make_unique<VideoThread>(VisionSettings::cameraParamsPath());
        thread->setCameraSource(tree.enumerate(), scripted(log));
        return thread;
    }

    FakeVideoTree tree;
    QString id;
    std::shared_ptr<CaptureLog> log = std::make_shared<CaptureLog>();
};
