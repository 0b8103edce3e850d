#pragma once

#include "roi/shapes/ROIDrawer.h"

#include <opencv2/core/types.hpp>

// A square turned towards the current point, its side the distance from the
// centre; it marks an area but crops nothing.
class RotatedRectangleShape : public ROIDrawer
{
public:
    explicit RotatedRectangleShape(const cv::Point &start)
        : rect(cv::Point2f(float(start.x), float(start.y)), cv::Size2f(100, 50), 0)
    {
    }

    void draw(cv::Mat &image) override;
    void move(const cv::Point &delta) override;
    void update(const cv::Point &p) override;
    bool contains(const cv::Point &p) override;
    cv::Rect boundingRect() override { return cv::Rect(0, 0, 0, 0); }

    cv::RotatedRect rect;
};
