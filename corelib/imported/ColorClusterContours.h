#pragma once

#include <QImage>
#include <QList>
#include <QPointF>

#include <functional>

namespace cv {
class Mat;
}

// A region's outline and its holes: the first contour is the outer
// boundary, the rest are holes. Pixel coordinates, origin top-left.
using ContourGroup = QList<QList<QPointF>>;
using ContourGroups = QList<ContourGroup>;

// Splits a picture into regions of similar colour and traces their outlines,
// for marking a colour picture colour by colour. Colours are clustered with
// k-means in L*a*b*, near-white clusters are taken for the background and
// dropped, and each remaining cluster's mask is cleaned before tracing.
// Pure: every call works on its own copies and may run on any thread.
class ColorClusterContours
{
public:
    // Seconds spent in each stage of the last extract() given this record.
    struct StageTimes
    {
        double conversion = 0; // to blue-green-red, border removal, L*a*b*
        double clustering = 0; // k-means
        double tracing = 0;    // white test, clean-up and tracing of every cluster
    };

    // Degrees the picture was turned by; anything but a multiple of 90
    // means it carries a border from the turn, which is cut away first.
    double rotation = 0.0;

    // Asked between the stages and the clusters; once it says true,
    // extract() gives up and returns nothing: clustering a large picture
    // takes seconds, and whoever asked may be closing.
    std::function<bool()> shouldStop;
    // Told the percentage done after each stage and cluster; clustering
    // counts for the first half.
    std::function<void(int)> reportProgress;

    // Groups cluster by cluster, in tracing order within a cluster; empty
    // when the picture cannot be read or clustering fails.
    ContourGroups extract(const QImage &image, int clusterCount = 9, double minArea = 100.0,
                          StageTimes *times = nullptr) const;

    // The largest region not connected to a corner through similar colours,
    // on white; the input unchanged when there is no such region.
    static cv::Mat removeBorder(const cv::Mat &image);

    // The 32-bit RGB picture as an 8-bit blue-green-red matrix (a copy).
    static cv::Mat toBgr(const QImage &image);
};
