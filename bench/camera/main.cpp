// Times VideoThread::correctedFrame (undistortion with cached maps, 13 x 13
// blur, bicubic perspective warp, crop) on 2448 x 2048 BGR frames, and the
// same OpenCV calls made directly on the same frames as the baseline.
#include "ConfigSettings.h"
#include "ObjectRegistry.h"
#include "calibration/NinePointsCorrection.h"
#include "camera/VideoThread.h"
#include "settings/VisionSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstdio>

#include "BestOf.h"
#include "PeakMemory.h"

// Writes one calibration and one correction to a temporary folder as files and settings, registers
// the settings and correction objects, and only then builds the thread that is timed. The baseline
// takes the same numbers straight from local matrices, so both sides should do equal work on equal
// frames. One result of each is compared before the timing starts, and the largest pixel
// difference is printed beside the speeds.
int main(int argc, char **argv)
{
    // Everything the bench writes stays in a folder of its own.
    QTemporaryDir home;
    // Set before the first path is asked for, because Qt derives its standard folders from these
    // variables; later, the files would land in the user's own folders.
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    QCoreApplication app(argc, argv);
    QDir().mkpath(VisionSettings::markConfigFolder());
    QDir().mkpath(VisionSettings::cameraInfoFolder());

    const cv::Size size(2448, 2048);
    const cv::Mat camera = (cv::Mat_<double>(3, 3) << 2600, 0, 1224, 0, 2600, 1024, 0, 0, 1);
    const cv::Mat dist = (cv::Mat_<double>(5, 1) << -0.11, 0.04, 0.0005, -0.0003, 0.0);
    {
        // The inner scope closes the storage, which finishes the file before anything reads it.
        cv::FileStorage file(VisionSettings::cameraParamsPath().toStdString(), cv::FileStorage::WRITE);
        file << "camera_matrix" << camera << "dist_coeffs" << dist;
    }
    // The same nine numbers and the same rectangle are stored as text below; change both together,
    // or the two sides compute different pictures.
    const cv::Mat perspective = (cv::Mat_<double>(3, 3) << 1.02, 0.03, -20, -0.02, 1.01, 15, 1e-6, 2e-6, 1);
    const cv::Rect roi(200, 150, 2000, 1700);
    ConfigSettings settings(VisionSettings::visionSettingsPath());
    settings.setValue(VisionSettings::correctionGroup, QStringLiteral("rotationMatrix"),
                      QStringLiteral("1.02,0.03,-20;-0.02,1.01,15;1e-06,2e-06,1"));
    // Order is x, y, width, height. The crop ends at 2200 x 1850, inside the 2448 x 2048 frame, as
    // result(roi) requires.
    settings.setValue(VisionSettings::correctionGroup, QStringLiteral("m_roiRect"), QStringLiteral("200,150,2000,1700"));
    settings.sync();
    ObjectRegistry::registerObject(&settings, QStringLiteral("ConfigSettings"));
    NinePointsCorrection correction;
    ObjectRegistry::registerObject(&correction, QStringLiteral("NinePointsCorrection"));
    VideoThread thread(VisionSettings::cameraParamsPath());

    std::vector<cv::Mat> frames;
    // The fixed seed gives the same frames on every run.
    cv::RNG random(7);
    for (int i = 0; i < 4; ++i) {
        cv::Mat frame(size, CV_8UC3);
        random.fill(frame, cv::RNG::UNIFORM, 0, 256);
        cv::GaussianBlur(frame, frame, cv::Size(9, 9), 3);
        frames.push_back(frame);
    }

    // Baseline maps built once, as the calibrator caches them.
    const cv::Mat newCamera = cv::getOptimalNewCameraMatrix(camera, dist, size, 1.0, size);
    cv::Mat mapX, mapY;
    cv::initUndistortRectifyMap(camera, dist, cv::Mat(), newCamera, size, CV_32FC1, mapX, mapY);
    auto direct = [&](const cv::Mat &frame) {
        cv::Mat undistorted;
        cv::remap(frame, undistorted, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_CONSTANT);
        cv::UMat blurred, warped;
        // The UMat steps may run on an OpenCL device; copyTo below waits for them, so the timing
        // covers finished work.
        cv::GaussianBlur(undistorted.getUMat(cv::ACCESS_READ), blurred, cv::Size(13, 13), 1.5);
        cv::warpPerspective(blurred, warped, perspective, size, cv::INTER_CUBIC, cv::BORDER_CONSTANT);
        cv::Mat result;
        warped.copyTo(result);
        return result(roi).clone();
    };

    // These first calls also keep one-time set-up out of the timed rounds. A difference of -1
    // means the sizes differ, which cv::norm would reject.
    const cv::Mat ours = thread.correctedFrame(frames[0]);
    const cv::Mat theirs = direct(frames[0]);
    const double difference = ours.size() == theirs.size() ? cv::norm(ours, theirs, cv::NORM_INF) : -1;

    // Alternating rounds, best of each: the machine's load falls on both.
    const int runs = 3;
    size_t sink = 0;
    double threadMs = 1e300;
    double directMs = 1e300;
    for (int round = 0; round < 3; ++round) {
        // Each timed pass covers all four frames, so 80 ms becomes 20 ms per frame.
        directMs = std::min(directMs, bestMilliseconds(runs, [&] {
            for (const cv::Mat &frame : frames)
                sink += direct(frame).total();
        }) / frames.size());
        threadMs = std::min(threadMs, bestMilliseconds(runs, [&] {
            for (const cv::Mat &frame : frames)
                sink += thread.correctedFrame(frame).total();
        }) / frames.size());
    }

    std::printf("frames          %zu x %d x %d BGR, best of %d runs\n", frames.size(), size.width, size.height, runs * 3);
    std::printf("correctedFrame  %.2f ms/frame  %.1f frames/s\n", threadMs, 1000 / threadMs);
    std::printf("direct OpenCV   %.2f ms/frame  %.1f frames/s\n", directMs, 1000 / directMs);
    std::printf("ratio           %.2f (goal <= 1.2)\n", threadMs / directMs);
    std::printf("max difference  %.0f (output %d x %d)\n", difference, ours.cols, ours.rows);
    std::printf("peak memory     %.1f MB\n", peakMemoryMB());
    // Using the pixel sum keeps the results needed; it is above zero after normal rounds, giving
    // exit status 0.
    return sink == 0;
}
