// Times one cycle of the conveyor worker (MatchThread::Match on an admitted
// frame: correction, match, conversion to records, duplicate removal and the
// annotated picture) on 2448 x 2048 frames holding ten parts, for both
// matching methods, beside VideoThread::correctedFrame and the match alone
// on the same frames. The cycle should cost no more than its parts.
#include "ConfigSettings.h"
#include "EdgeFeatureMatcher.h"
#include "ObjectRegistry.h"
#include "calibration/NinePointsCorrection.h"
#include "camera/VideoThread.h"
#include "matcher/RegisteredMatcher.h"
#include "settings/VisionSettings.h"
#include "worker/FrameMatch.h"
#include "worker/MatchThread.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstdio>

#include "BestOf.h"
#include "ConveyorParts.h"
#include "PeakMemory.h"

namespace {
// Ten parts in two rows on a dark, slightly noisy belt.
cv::Mat frameWithParts(const cv::Mat &part, int seed)
{
    cv::Mat gray(2048, 2448, CV_8UC1);
    cv::RNG random(seed);
    random.fill(gray, cv::RNG::NORMAL, 25, 4);
    for (int i = 0; i < 10; ++i) {
        const cv::Point origin(250 + (i % 5) * 420 + seed * 7, 600 + (i / 5) * 700);
        part.copyTo(gray(cv::Rect(origin, part.size())));
    }
    cv::Mat frame;
    cv::cvtColor(gray, frame, cv::COLOR_GRAY2BGR);
    return frame;
}

struct Figures
{
    double correctMs = 1e300;
    double matchMs = 1e300;
    double cycleMs = 1e300;
    size_t found = 0;
};
} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false");
    QCoreApplication app(argc, argv);
    QDir().mkpath(VisionSettings::markConfigFolder());
    QDir().mkpath(VisionSettings::cameraInfoFolder());

    ConfigSettings settings(VisionSettings::visionSettingsPath());
    ObjectRegistry::registerObject(&settings, QStringLiteral("ConfigSettings"));
    NinePointsCorrection correction;
    ObjectRegistry::registerObject(&correction, QStringLiteral("NinePointsCorrection"));
    VideoThread camera(VisionSettings::cameraParamsPath());

    template_matching::MatcherConfig config;
    config.maxCount = 20;
    config.minScore = 0.8;
    config.iouThreshold = 0.2;
    config.angleRange = 180.0;
    config.minArea = 256.0;
    RegisteredMatcher ncc(config);
    ObjectRegistry::registerObject(&ncc, QStringLiteral("template_matching"));
    const cv::Mat part = conveyorPart(2);
    ncc.matcher.setTemplate(part);
    EdgeFeatureMatcher edges;
    const QImage partImage = MatchThread::matToQImage(part);
    edges.createTemplate(partImage, 0.4f);

    std::vector<cv::Mat> frames;
    for (int i = 0; i < 3; ++i)
        frames.push_back(frameWithParts(part, i));

    MatchThread worker;
    // The correction is also timed where the worker calls it, right after
    // the previous frame's match: it does not run as fast there as in a
    // loop of its own.
    double correctionTotal = 0;
    int corrections = 0;
    worker.setFrameCorrection([&](const cv::Mat &frame) {
        QElapsedTimer timer;
        timer.start();
        cv::Mat result = camera.correctedFrame(frame);
        correctionTotal += timer.nsecsElapsed() * 1e-6;
        ++corrections;
        return result;
    });
    worker.setPixelScale(10.0);
    // Parts move a whole belt length per step: every cycle reports all ten.
    worker.setMotorStep(1000.0);
    worker.setEdgeMatcher(&edges);
    worker.setTemplateSize(partImage.size());
    worker.setMatchParams(0.8, 20, 0.2, 0.05);
    worker.markTemplateTrained();
    size_t reported = 0;
    QObject::connect(&worker, &MatchThread::sendResult, &worker,
                     [&](std::vector<template_matching::MatchResult> r) { reported = r.size(); });

    std::vector<cv::Mat> corrected;
    for (const cv::Mat &frame : frames)
        corrected.push_back(camera.correctedFrame(frame));

    size_t sink = 0;
    const int runs = 2;
    for (int method = 0; method < 2; ++method) {
        worker.setMatchMethod(method);
        FrameMatch search;
        search.method = method;
        search.ncc = &ncc.matcher;
        search.edge = &edges;
        search.templateSize = partImage.size();
        search.minScore = 0.8;
        Figures figures;
        for (int round = 0; round < 2; ++round) {
            figures.correctMs = std::min(figures.correctMs, bestMilliseconds(runs, [&] {
                // Reading the pixels waits for work the correction may have
                // left queued on the graphics device.
                for (const cv::Mat &frame : frames)
                    sink += size_t(cv::sum(camera.correctedFrame(frame))[0]);
            }) / frames.size());
            figures.matchMs = std::min(figures.matchMs, bestMilliseconds(runs, [&] {
                for (const cv::Mat &frame : corrected) {
                    cv::Mat plane;
                    if (method == 0)
                        cv::cvtColor(frame, plane, cv::COLOR_BGR2GRAY);
                    figures.found = search.run(frame, plane)->size();
                }
            }) / frames.size());
            figures.cycleMs = std::min(figures.cycleMs, bestMilliseconds(runs, [&] {
                for (const cv::Mat &frame : frames) {
                    // The settling gate lets the eleventh frame through.
                    worker.resetRuntimeState();
                    worker.startPipeline();
                    worker.updatePipelineStatus(2);
                    for (int settle = 0; settle < 10; ++settle)
                        worker.Match(frame);
                    worker.Match(frame);
                    sink += reported;
                }
            }) / frames.size());
        }
        std::printf("%s\n", method == 0 ? "pyramid NCC" : "edge features");
        std::printf("  correctedFrame  %8.1f ms/frame\n", figures.correctMs);
        std::printf("  match alone     %8.1f ms/frame  (%zu parts found)\n", figures.matchMs, figures.found);
        std::printf("  worker cycle    %8.1f ms/frame  %.2f cycles/s  (%zu parts reported)\n", figures.cycleMs,
                    1000 / figures.cycleMs, reported);
        std::printf("  correction in the cycle %6.1f ms/frame\n", correctionTotal / corrections);
        correctionTotal = 0;
        corrections = 0;
        std::printf("  cycle / parts   %8.2f (goal <= 1.2)\n", figures.cycleMs / (figures.correctMs + figures.matchMs));
    }
    std::printf("frames          %zu x 2448 x 2048 BGR, ten parts each, best of %d runs\n", frames.size(), runs * 2);
    std::printf("peak memory     %.1f MB\n", peakMemoryMB());
    return sink == 0;
}
