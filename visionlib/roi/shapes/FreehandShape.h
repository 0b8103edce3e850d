#pragma once

#include "roi/shapes/ROIDrawer.h"

#include <vector>

// A line through the points the drag passed; the label appends them. It
// marks an area but crops nothing.
class FreehandShape : public ROIDrawer
{
public:
    explicit FreehandShape(const cv::Point &start)
        : points{cv::Point2f(float(start.x), float(start.y))}
    {
    }

    void addPoint(const cv::Point2f &p) { points.push_back(p); }
    void draw(cv::Mat &image) override;
    void move(const cv::Point &delta) override;
    void update(const cv::Point &) override {}
    bool contains(const cv::Point &p) override;
    cv::Rect boundingRect() override { return cv::Rect(0, 0, 0, 0); }

    // The line from the last point back to the first, drawn when finished.
    void drawClosing(cv::Mat &image);

    std::vector<cv::Point2f> points;
};
