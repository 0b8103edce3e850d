#pragma once

#include "TindaraGlobal.h"
#include "VisionMetaTypes.h"
#include "EdgeFeatureTypes.h"
#include "matcher/Pattern_Matching/MatchResult.h"

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QSize>

#include <opencv2/core/mat.hpp>

#include <functional>
#include <vector>

class EdgeFeatureMatcher;

namespace template_matching {
class Matcher;
}

// Finds taught parts in live camera frames while the conveyor runs. It lives
// on a thread of its own; frames arrive as queued calls of Match. Once the
// motor reports idle, ten frames are let through to settle the picture and
// the eleventh is corrected, matched, cleared of the parts already reported
// one conveyor step earlier, drawn (showMatchMat) and reported (sendResult);
// with no part in sight it asks for the next move (sendStartUpPipeline).
//
// Every setter and reset may be called from any thread: the fields sit under
// one lock, a frame works on a copy of the settings taken at its start, and
// the previous parts are compared and replaced under the lock, so a reset
// never empties a list being walked. A reset bumps the generation; a frame
// that sees it change (after correction, matching or de-duplication) is
// discarded without a signal.
class TINDARA_EXPORT MatchThread : public QObject
{
    Q_OBJECT
public:
    // The frame's lens and perspective correction (the camera thread's),
    // written into `corrected`: the worker's kept buffer, of the last
    // frame's size, which a plain copy should reuse (copyTo) rather than
    // replace. The correction may also replace it, or make it share the
    // frame when there is nothing to correct.
    using Correction = std::function<void(const cv::Mat &frame, cv::Mat &corrected)>;

    // Tolerance of the duplicate test, mm.
    static constexpr double POSITION_ERROR_MARGIN = 7.0;

    // Looks up the pyramid matcher registered as "template_matching"; call
    // on the thread that owns the registry.
    explicit MatchThread(QObject *parent = nullptr);

    void setFrameCorrection(Correction correction);
    // Pixels per millimetre of the corrected frame.
    void setPixelScale(double pixelsPerMm);
    void setMotorStep(double mm);
    void setMoveDirection(bool left);
    void updatePipelineStatus(int status);
    void startPipeline();
    void stopPipeline();
    void resetRuntimeState();
    void setMatchMethod(int method);
    void setEdgeMatcher(EdgeFeatureMatcher *matcher);
    void setTemplateSize(QSize size);
    void setMatchParams(double minScore, int matchCount, double iouThreshold, double maxDefectRatio);
    void setGraySymbol(bool gray);
    void setColorChannel(int channel);
    void setThresholdValue(int value);
    void markTemplateTrained();
    void clearTemplateTrained();

    int pipelineStatus() const;
    bool isRunning() const;
    std::vector<template_matching::MatchResult> previousResults() const;
    std::vector<int> duplicateIndices() const;

    // One channel gray to RGB, three BGR to RGB (RGB888), four BGRA to RGBA
    // (RGBA8888); a null image for anything else. Owns its pixels.
    static QImage matToQImage(const cv::Mat &mat);
    // Edge matches to the pyramid matcher's records, with the template's size.
    static std::vector<template_matching::MatchResult> toMatchResults(const std::vector<EdgeMatch> &matches,
                                                                      QSize templateSize);

signals:
    void showMatchMat(cv::Mat resultMat);
    void sendResult(std::vector<template_matching::MatchResult> matchresult);
    void sendStartUpPipeline();

public slots:
    void Match(cv::Mat search);

private:
    struct Settings
    {
        bool templateTrained = false;
        bool graySymbol = true;
        bool moveLeft = false;
        int channelIndex = -1;
        double thresholdValue = 0;
        double motorStep = 0;
        double pixelScale = 0;
        int matchMethod = 0;
        EdgeFeatureMatcher *edgeMatcher = nullptr;
        QSize templateSize {-1, -1};
        double minScore = 0.85;
        int matchCount = 20;
        double iouThreshold = 0.2;
        double maxDefectRatio = 0.05;
    };

    // The settling gate, under the lock; true when this frame is processed.
    bool admitFrame();
    bool generationChanged(int generation) const;
    std::vector<template_matching::MatchResult> findParts(const cv::Mat &frame, const Settings &settings);
    cv::Mat toMatchChannel(const cv::Mat &frame, const Settings &settings);
    // The annotated picture, drawn on the corrected frame when no one else
    // holds it, else on a colour copy.
    cv::Mat drawPicture(const cv::Mat &frame, const std::vector<template_matching::MatchResult> &found,
                        const std::vector<int> &duplicates, const Settings &settings);

    // Recursive: a slot connected directly to the worker's signals may call
    // its setters while a frame still holds the lock.
    mutable QRecursiveMutex m_lock;
    Settings m_settings;
    Correction m_correction;
    bool m_running = false;
    int m_pipelineStatus = 5;   // MotorDisconnected
    int m_frameCounter = 0;
    std::vector<template_matching::MatchResult> m_previousResults;
    std::vector<template_matching::MatchResult> m_currentResults;
    std::vector<int> m_duplicateIndices;
    int m_generation = 0;
    template_matching::Matcher *m_nccMatcher = nullptr;

    // Buffers kept from frame to frame, used by Match alone (the worker's
    // thread): fresh large blocks cost a page fault per page on every frame.
    // One still held elsewhere (a picture the window has not shown yet, a
    // frame the correction passed through) is let go, never overwritten.
    cv::Mat m_corrected;
    cv::Mat m_plane;
    cv::Mat m_picture;
};
