// Times one cycle of the conveyor worker (MatchThread::Match on an admitted
// frame: correction, match, conversion to records, duplicate removal and the
// annotated picture) on 2448 x 2048 frames holding ten parts, for both
// matching methods, beside VideoThread::correctedFrame and the match alone
// on the same frames. The cycle should cost no more than its parts.
//
// The three are measured alike: one untimed warm-up pass each, then rounds
// in which they run one after the other in alternating order, each over the
// same frames; the figures are the medians over the rounds. Wall time is
// shown beside the CPU time of the whole process (every thread, user and
// system), which a busy machine disturbs less, and the minor page faults
// per frame, which show memory handed back and faulted in again.
//
//   bench_conveyor [rounds] [ncc|edge] [correct|match|cycle]
// limits the run to one method and one part (for perf).
#include "ConfigSettings.h"
#include "EdgeFeatureMatcher.h"
#include "ObjectRegistry.h"
#include "calibration/NinePointsCorrection.h"
#include "camera/VideoThread.h"
#include "matcher/RegisteredMatcher.h"
#include "preprocess/MatchChannel.h"
#include "settings/VisionSettings.h"
#include "worker/FrameMatch.h"
#include "worker/MatchThread.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <opencv2/imgproc.hpp>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>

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

double processCpuSeconds()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

long minorFaults()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Per-frame figures of one part over the rounds.
struct Part
{
    const char *name;
    std::function<void()> pass;   // one pass over all frames
    std::vector<double> wallMs, cpuMs, faults;

    void measure(size_t frames)
    {
        const long faultsBefore = minorFaults();
        const double cpuBefore = processCpuSeconds();
        QElapsedTimer timer;
        timer.start();
        pass();
        wallMs.push_back(timer.nsecsElapsed() * 1e-6 / frames);
        cpuMs.push_back((processCpuSeconds() - cpuBefore) * 1e3 / frames);
        faults.push_back(double(minorFaults() - faultsBefore) / frames);
    }
};
} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false");
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const char *onlyMethod = argc > 2 ? argv[2] : nullptr;
    const char *onlyPart = argc > 3 ? argv[3] : nullptr;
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
    // the previous frame's match.
    std::vector<double> correctionInCycle;
    worker.setFrameCorrection([&](const cv::Mat &frame, cv::Mat &corrected) {
        QElapsedTimer timer;
        timer.start();
        camera.correctedFrame(frame, corrected);
        correctionInCycle.push_back(timer.nsecsElapsed() * 1e-6);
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
    for (int method = 0; method < 2; ++method) {
        const char *methodName = method == 0 ? "ncc" : "edge";
        if (onlyMethod && std::strcmp(onlyMethod, methodName) != 0)
            continue;
        worker.setMatchMethod(method);
        FrameMatch search;
        search.method = method;
        search.ncc = &ncc.matcher;
        search.edge = &edges;
        search.templateSize = partImage.size();
        search.minScore = 0.8;
        size_t found = 0;

        std::vector<Part> parts;
        parts.push_back({"correct", [&] {
                             // Reading the pixels waits for work the correction
                             // may have left queued on the graphics device.
                             for (const cv::Mat &frame : frames)
                                 sink += size_t(cv::sum(camera.correctedFrame(frame))[0]);
                         }, {}, {}, {}});
        parts.push_back({"match", [&] {
                             for (const cv::Mat &frame : corrected) {
                                 // The channel picture the worker makes, made the same way.
                                 const cv::Mat plane = method == 0 ? MatchChannel::toGray(frame) : cv::Mat();
                                 found = search.run(frame, plane)->size();
                             }
                         }, {}, {}, {}});
        parts.push_back({"cycle", [&] {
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
                         }, {}, {}, {}});
        if (onlyPart) {
            parts.erase(std::remove_if(parts.begin(), parts.end(),
                                       [&](const Part &p) { return std::strcmp(p.name, onlyPart) != 0; }),
                        parts.end());
        }

        for (Part &p : parts)
            p.pass();
        correctionInCycle.clear();
        for (int round = 0; round < rounds; ++round) {
            // Alternating order: no part always runs right after another.
            for (size_t i = 0; i < parts.size(); ++i)
                parts[round % 2 ? parts.size() - 1 - i : i].measure(frames.size());
        }

        std::printf("%s\n", method == 0 ? "pyramid NCC" : "edge features");
        std::printf("  %-16s %9s %9s %12s\n", "median per frame", "wall ms", "cpu ms", "page faults");
        for (const Part &p : parts)
            std::printf("  %-16s %9.1f %9.1f %12.0f\n", p.name, median(p.wallMs), median(p.cpuMs), median(p.faults));
        if (!correctionInCycle.empty())
            std::printf("  correction inside the cycle %.1f ms (median)\n", median(correctionInCycle));
        if (parts.size() == 3) {
            const double cycleWall = median(parts[2].wallMs);
            std::printf("  parts found alone %zu, reported by the cycle %zu; %.2f cycles/s\n", found, reported,
                        1000 / cycleWall);
            std::printf("  cycle / parts    %9.2f %9.2f   (goal <= 1.2)\n",
                        cycleWall / (median(parts[0].wallMs) + median(parts[1].wallMs)),
                        median(parts[2].cpuMs) / (median(parts[0].cpuMs) + median(parts[1].cpuMs)));
        }
    }
    std::printf("frames          %zu x 2448 x 2048 BGR, ten parts each, %d rounds\n", frames.size(), rounds);
    std::printf("peak memory     %.1f MB\n", peakMemoryMB());
    // Printed so that the measured work is used.
    std::printf("checksum        %zu\n", sink);
    return 0;
}
