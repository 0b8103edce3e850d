#pragma once

#include "ObjectRegistry.h"
#include "matcher/RegisteredMatcher.h"
#include "worker/MatchThread.h"

#include <QSemaphore>
#include <QThread>

#include <opencv2/imgproc.hpp>

#include <atomic>
#include <functional>

#include "ConveyorParts.h"

// Parts for the worker to find: a textured square and frames holding copies
// of it on a dark ground.
namespace parts {
inline cv::Mat templ()
{
    return conveyorPart();
}

inline cv::Mat frameWith(const std::vector<cv::Point> &centres, cv::Size size = cv::Size(640, 480))
{
    cv::Mat gray(size, CV_8UC1, cv::Scalar(20));
    const cv::Mat part = templ();
    for (const cv::Point &centre : centres)
        part.copyTo(gray(cv::Rect(centre.x - part.cols / 2, centre.y - part.rows / 2, part.cols, part.rows)));
    cv::Mat frame;
    cv::cvtColor(gray, frame, cv::COLOR_GRAY2BGR);
    return frame;
}

inline template_matching::MatcherConfig config()
{
    template_matching::MatcherConfig config;
    config.maxCount = 20;
    config.minScore = 0.85;
    config.iouThreshold = 0.2;
    config.angleRange = 180.0;
    config.minArea = 256.0;
    return config;
}
} // namespace parts

// Receives the worker's signals on the test's thread, so spies on it count
// what the window would see.
class WorkerRelay : public QObject
{
    Q_OBJECT
signals:
    void result(std::vector<template_matching::MatchResult> matches);
    void startUp();
    void picture(cv::Mat picture);
};

// A worker on its own thread over a taught pyramid matcher. Every frame
// that passes the settling gate goes through `correction` (identity unless a
// test replaces it) and is counted there.
struct WorkerRig
{
    RegisteredMatcher matcher {parts::config()};
    QThread thread;
    MatchThread *worker = nullptr;
    WorkerRelay relay;
    std::atomic_int corrections {0};
    std::function<void()> duringCorrection;
    // Copy each frame into the worker's buffer, as an uncalibrated camera
    // does, instead of passing it through.
    bool copyFrame = false;

    WorkerRig()
    {
        ObjectRegistry::registerObject(&matcher, QStringLiteral("template_matching"));
        matcher.matcher.setTemplate(parts::templ());
        worker = new MatchThread();
        worker->setFrameCorrection([this](const cv::Mat &frame, cv::Mat &corrected) {
            ++corrections;
            if (duringCorrection)
                duringCorrection();
            if (copyFrame)
                frame.copyTo(corrected);
            else
                corrected = frame;
        });
        worker->setPixelScale(10.0);
        worker->moveToThread(&thread);
        QObject::connect(worker, &MatchThread::sendResult, &relay, &WorkerRelay::result);
        QObject::connect(worker, &MatchThread::sendStartUpPipeline, &relay, &WorkerRelay::startUp);
        QObject::connect(worker, &MatchThread::showMatchMat, &relay, &WorkerRelay::picture);
        thread.start();
    }
    ~WorkerRig()
    {
        thread.quit();
        thread.wait();
        delete worker;
    }

    // A run the way the window starts it, with the motor just stopped.
    void startIdle()
    {
        worker->resetRuntimeState();
        worker->startPipeline();
        worker->updatePipelineStatus(2);
    }
    void feed(const cv::Mat &frame, int count = 1)
    {
        for (int i = 0; i < count; ++i)
            QMetaObject::invokeMethod(worker, "Match", Qt::QueuedConnection, Q_ARG(cv::Mat, frame));
    }
    // Returns once the worker has handled everything fed so far.
    void drain()
    {
        QMetaObject::invokeMethod(worker, [] {}, Qt::BlockingQueuedConnection);
    }
};
