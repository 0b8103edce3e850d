#pragma once

#include "EdgeFeatureTypes.h"

#include <QImage>
#include <QPointF>
#include <QString>

#include <opencv2/core/mat.hpp>

#include <memory>
#include <mutex>
#include <vector>

// Finds rotated copies of a taught template by the directions of its edges,
// coarse to fine over an image pyramid. The taught template is one immutable
// snapshot that a search takes at its start, so teaching on the window's
// thread never tears a search running on the conveyor worker.
class EdgeFeatureMatcher
{
public:
    // Replaces the template; false (old template kept) for a null image.
    bool createTemplate(const QImage &image, float gamma);
    std::vector<EdgeMatch> match(const QImage &image, float minScore, int matchCount, float iouThreshold,
                                 float maxDefectRatio) const;
    std::vector<QPointF> getTemplatePoints() const;
    void setImagePath(const QString &path);
    QImage drawFeaturePoints(const QImage &picture) const;

    int levelCount() const;
    // Poses the full scan of the coarsest level scores for a search image of
    // this size (the figure the benchmark reports).
    qint64 topLevelPoseCount(int imageWidth, int imageHeight) const;
    QPointF center() const;

    // The steps of the search, open to the tests.
    static int levelCountFor(int width, int height);
    static GradientLevel computeGradients(const QImage &gray);
    static std::vector<FeaturePoint> selectFeatures(const GradientLevel &gradients, float gamma, float cx, float cy,
                                                    int level, float largestMagnitude);
    static float coarseScore(const GradientLevel &g, const TemplateLevel &t, float tx, float ty, float angle,
                             float earlyExit, int level, int topLevel);
    static float fineScore(const GradientLevel &g, const TemplateLevel &t, float tx, float ty, float angle);
    static float topAngleStep(int pointCount);
    static float acceptanceLimit(int level, int levelCount, float minScore);
    static int candidateCap(int levelsBelowTop);
    static void suppressCandidates(std::vector<EdgeMatch> &candidates, float limit, int width, int height);
    static std::vector<EdgeMatch> mergeNearby(const std::vector<EdgeMatch> &sorted, int templWidth,
                                              int templHeight);

private:
    struct Template
    {
        std::vector<TemplateLevel> pyramid;
        int levelCount = 0;
        QPointF center;
        cv::Mat templateImage;   // coarsest level, for the defect check
    };

    std::shared_ptr<const Template> snapshot() const;
    static void refinePose(EdgeMatch &candidate, const GradientLevel &g, const TemplateLevel &t);
    static bool passesDefectCheck(const cv::Mat &searchGray, const cv::Mat &reference, const EdgeMatch &m,
                                  const TemplateLevel &level0, float maxDefectRatio);

    mutable std::mutex m_lock;
    std::shared_ptr<const Template> m_template = std::make_shared<Template>();
    QString m_imagePath;
};
