#pragma once

#include "MainWindow.h"
#include "ObjectRegistry.h"
#include "camera/OpenCvCapture.h"
#include "camera/VideoThread.h"

#include <QApplication>
#include <QSemaphore>
#include <QSignalSpy>
#include "TestWait.h"

#include <atomic>
#include <memory>

#include "../correctionwindow/CorrectionWindowFixtures.h"

// Plays an image sequence again and again, as a camera that keeps streaming.
// It reads one frame per permit, and the window's side hands out a permit
// for each frame it has taken, so the camera never floods the event queue.
// flood() lets every read through (for stopping and destruction).
struct FilePacing
{
    QSemaphore permits {2};
    std::atomic_bool flooding {false};
    std::atomic_bool released {false};
    std::atomic_int reads {0};
    void flood()
    {
        flooding = true;
        permits.release(100000);
    }
};

// Its exposure, gain and frame rate are those of a driver with fixed
// ranges (FakeCameraDriver); the files have none of their own.
class LoopingFileCamera : public ICameraCapture
{
public:
    LoopingFileCamera(const QString &sequence, std::shared_ptr<FilePacing> pacing,
                      std::shared_ptr<FakeCameraDriver> driver)
        : m_capture(QHash<int, QString>{{2, sequence}})
        , m_pacing(std::move(pacing))
        , m_driver(std::move(driver))
    {
    }
    bool open(int index) override
    {
        m_index = index;
        m_pacing->released = false;
        return m_capture.open(index);
    }
    bool isOpened() const override { return m_capture.isOpened(); }
    bool read(cv::Mat &frame) override
    {
        if (!m_pacing->flooding)
            m_pacing->permits.acquire();
        ++m_pacing->reads;
        if (m_capture.read(frame))
            return true;
        m_capture.release();
        m_capture.open(m_index);
        return m_capture.read(frame);
    }
    bool set(int property, double value) override
    {
        CameraControl control;
        if (m_driver->range(property, control))
            return m_driver->set(property, value);
        return m_capture.set(property, value);
    }
    bool controlRange(int property, CameraControl &control) const override
    {
        return m_driver->range(property, control);
    }
    double get(int property) const override { return m_driver->get(property); }
    void release() override
    {
        m_capture.release();
        m_pacing->released = true;
    }

private:
    OpenCvCapture m_capture;
    std::shared_ptr<FilePacing> m_pacing;
    std::shared_ptr<FakeCameraDriver> m_driver;
    int m_index = -1;
};

// A clean data folder, one listed camera played from image files (looping
// or once through), and the window built over them.
struct WindowEnvironment
{
    static constexpr int Timeout = 30000;

    WindowEnvironment() { startVisionFromScratch(); }
    ~WindowEnvironment()
    {
        pacing->flood();
        window.reset();
    }

    // The camera is listed before the window reads its wanted id.
    MainWindow *build(bool withCamera = true)
    {
        if (withCamera) {
            cameraId = tree.addNode(2, QStringLiteral("USB Camera"), QStringLiteral("usb-Cam_File-video-index0"));
            CameraEnvironment::storeSystem(QStringLiteral("CameraUniqueID"), cameraId);
        }
        window = std::make_unique<MainWindow>();
        thread()->setCameraSource(tree.enumerate(), [this]() -> std::unique_ptr<ICameraCapture> {
            // No frames fed: a camera that fails to open, without OpenCV
            // probing its device back ends for an empty file name.
            if (sequence.isEmpty()) {
                auto refusing = std::make_shared<CaptureLog>();
                refusing->opens = [](int) { return false; };
                return std::make_unique<ScriptedCapture>(refusing);
            }
            if (looping)
                return std::make_unique<LoopingFileCamera>(sequence, pacing, driver);
            return std::make_unique<OpenCvCapture>(QHash<int, QString>{{2, sequence}});
        });
        QObject::connect(thread(), &VideoThread::frameSingle, window.get(), [this] {
            if (!pacing->flooding)
                pacing->permits.release();
        });
        return window.get();
    }

    // frames: the sequence; loop = false plays it once, and then the camera
    // is lost after its empty reads.
    void feed(const QList<cv::Mat> &frames, bool loop = true)
    {
        sequence = writeImageSequence(files.path(), frames);
        looping = loop;
    }

    VideoThread *thread() const { return window->findChild<VideoThread *>(); }
    template <typename T = QWidget> T *child(const char *name) const
    {
        T *found = window->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no child %s", name);
        return found;
    }
    bool waitForFrame() const
    {
        return TestWait::until([this] { return !window->currentImage().empty(); }, Timeout);
    }

    FakeVideoTree tree;
    QTemporaryDir files;
    QString cameraId;
    QString sequence;
    bool looping = true;
    std::shared_ptr<FilePacing> pacing = std::make_shared<FilePacing>();
    std::shared_ptr<FakeCameraDriver> driver = std::make_shared<FakeCameraDriver>();
    std::unique_ptr<MainWindow> window;
};

template <typename T> T *topLevel()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<T *>(widget))
            return found;
    }
    return nullptr;
}
