#pragma once

#include "correctionwindow/MirrorParamWidget.h"
#include "correctionwindow/VisualCorrection.h"

#include <opencv2/imgproc.hpp>

#include "../camera/CameraFixtures.h"
#include "GrabChecks.h"
#include "MessageLog.h"

// What the vision window registers before it builds the wizard and the
// correction window: settings and nine-point correction (CameraEnvironment),
// the camera thread and the mirror panel.
struct CorrectionWindowEnvironment : CameraEnvironment
{
    CorrectionWindowEnvironment()
    {
        mirror = std::make_unique<MirrorParamWidget>();
        ObjectRegistry::registerObject(mirror.get(), QStringLiteral("MirrorParamWidget"));
    }
    ~CorrectionWindowEnvironment()
    {
        if (thread) {
            // The thread drops a stop asked for while its camera is still
            // opening (slow on a busy machine): ask until it has ended.
            do
                thread->requestStop();
            while (!thread->wait(100));
        }
    }

    // A listed camera played from a file (an image sequence of the frames).
    VideoThread *fileCamera(const QList<cv::Mat> &frames)
    {
        const QString id = tree.addNode(2, QStringLiteral("USB Camera"), QStringLiteral("usb-Cam_File-video-index0"));
        storeSystem(QStringLiteral("CameraUniqueID"), id);
        const QString source = writeImageSequence(files.path(), frames);
        makeThread([source] { return std::make_unique<OpenCvCapture>(QHash<int, QString>{{2, source}}); });
        return thread.get();
    }
    // A camera that repeats one frame until stopped.
    VideoThread *endlessCamera(const cv::Mat &frame)
    {
        const QString id = tree.addNode(0, QStringLiteral("Cam"), QStringLiteral("usb-Cam_A-video-index0"));
        storeSystem(QStringLiteral("CameraUniqueID"), id);
        log->endless = frame;
        makeThread(scripted(log));
        return thread.get();
    }

    void makeThread(VideoThread::MakeCapture capture)
    {
        thread = std::make_unique<VideoThread>(VisionSettings::cameraParamsPath());
        thread->setCameraSource(tree.enumerate(), std::move(capture));
        ObjectRegistry::registerObject(thread.get(), QStringLiteral("VideoThread"));
    }

    FakeVideoTree tree;
    QTemporaryDir files;
    std::shared_ptr<CaptureLog> log = std::make_shared<CaptureLog>();
    std::unique_ptr<MirrorParamWidget> mirror;
    std::unique_ptr<VideoThread> thread;
};

// Left half red, right half blue (BGR), so a left-right flip shows.
inline cv::Mat halvesFrame(cv::Size size = cv::Size(160, 120))
{
    cv::Mat frame(size, CV_8UC3, cv::Scalar(255, 0, 0));
    frame(cv::Rect(0, 0, size.width / 2, size.height)).setTo(cv::Scalar(0, 0, 255));
    return frame;
}

// The stored camera correction that mirrors a frame of this width left to right.
inline QString flipMatrix(int width)
{
    return QStringLiteral("-1,0,%1;0,1,0;0,0,1").arg(width - 1);
}
