#pragma once

#include "FakeVideoTree.h"
#include "MainWindow.h"
#include "camera/OpenCvCapture.h"
#include "camera/VideoThread.h"

#include <QDir>
#include <QMutex>
#include <QMutexLocker>
#include <QSemaphore>
#include <QTemporaryDir>
#include "TestWait.h"

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include <atomic>
#include <memory>

// The image file the camera plays, changed by the test as the scene
// changes. The camera reads one frame per frame the window has taken, so it
// never floods the event queue; flood() lets every read through for
// stopping.
struct FrameFeed
{
    QMutex mutex;
    QString sequence;
    int generation = 0;
    QSemaphore permits {1};
    std::atomic_bool flooding {false};

    void play(const QString &file)
    {
        QMutexLocker lock(&mutex);
        sequence = file;
        ++generation;
    }
    void flood()
    {
        flooding = true;
        permits.release(100000);
    }
};

// The camera window's file source, reopened on the file the feed names
// whenever it changes, and from its start when a one-image file ends.
class FeedCamera : public ICameraCapture
{
public:
    explicit FeedCamera(std::shared_ptr<FrameFeed> feed)
        : m_feed(std::move(feed))
    {
    }
    bool open(int index) override
    {
        m_index = index;
        return reopen();
    }
    bool isOpened() const override { return m_capture && m_capture->isOpened(); }
    bool read(cv::Mat &frame) override
    {
        if (!m_feed->flooding)
            m_feed->permits.acquire();
        bool changed = false;
        {
            QMutexLocker lock(&m_feed->mutex);
            changed = m_feed->generation != m_generation;
        }
        if ((changed && !reopen()) || !m_capture)
            return false;
        if (m_capture->read(frame))
            return true;
        return reopen() && m_capture->read(frame);
    }
    bool set(int property, double value) override { return m_capture && m_capture->set(property, value); }
    void release() override
    {
        if (m_capture)
            m_capture->release();
    }

private:
    bool reopen()
    {
        QString file;
        {
            QMutexLocker lock(&m_feed->mutex);
            file = m_feed->sequence;
            m_generation = m_feed->generation;
        }
        m_capture = std::make_unique<OpenCvCapture>(QHash<int, QString> {{m_index, file}});
        return m_capture->open(m_index);
    }

    std::shared_ptr<FrameFeed> m_feed;
    std::unique_ptr<OpenCvCapture> m_capture;
    int m_index = -1;
    int m_generation = -1;
};

// A camera of the fake video tree whose frames are image files written by
// the test. The stored camera id must name it before the main window reads
// its settings; attach() then gives the camera window this source.
class FileCamera
{
public:
    static constexpr int index = 2;

    // The id the system settings name the camera by.
    QString id()
    {
        if (m_id.isEmpty())
            m_id = m_tree.addNode(index, QStringLiteral("USB Camera"), QStringLiteral("usb-Cam_File-video-index0"));
        return m_id;
    }

    bool attach(MainWindow *camera)
    {
        m_camera = camera;
        auto *thread = camera->findChild<VideoThread *>();
        if (!thread)
            return false;
        id();
        const std::shared_ptr<FrameFeed> feed = m_feed;
        thread->setCameraSource(m_tree.enumerate(), [feed] { return std::make_unique<FeedCamera>(feed); });
        QObject::connect(thread, &VideoThread::frameSingle, camera, [feed] {
            if (!feed->flooding)
                feed->permits.release();
        });
        return true;
    }
    // Lets the camera's thread run freely so that it can stop.
    void release() { m_feed->flood(); }

    void play(const cv::Mat &frame) { m_feed->play(write(frame)); }
    // Waits until the camera window holds the frame.
    bool holds(const cv::Mat &frame) const
    {
        return TestWait::until(
            [this, frame] {
                const cv::Mat current = m_camera->currentImage();
                return current.size() == frame.size() && current.type() == frame.type()
                       && cv::norm(current, frame, cv::NORM_INF) == 0;
            },
            10000);
    }
    bool show(const cv::Mat &frame)
    {
        play(frame);
        return holds(frame);
    }

private:
    QString write(const cv::Mat &frame)
    {
        const QString folder = QStringLiteral("%1/%2").arg(m_files.path()).arg(m_written++);
        QDir().mkpath(folder);
        cv::imwrite((folder + QStringLiteral("/frame_000.png")).toStdString(), frame);
        return folder + QStringLiteral("/frame_%03d.png");
    }

    FakeVideoTree m_tree;
    QString m_id;
    QTemporaryDir m_files;
    int m_written = 0;
    std::shared_ptr<FrameFeed> m_feed = std::make_shared<FrameFeed>();
    MainWindow *m_camera = nullptr;
};
