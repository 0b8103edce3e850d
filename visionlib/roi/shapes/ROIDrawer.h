#pragma once

#include <opencv2/core.hpp>

// A region shape drawn on the drawing label, in image pixels. Outlines are
// red (BGR 0, 0, 255), 2 wide, 8-connected.
class ROIDrawer
{
public:
    virtual ~ROIDrawer() = default;

    virtual void draw(cv::Mat &image) = 0;
    virtual void move(const cv::Point &delta) = 0;
    // Reshapes the shape from the current point of the drag.
    virtual void update(const cv::Point &p) = 0;
    virtual bool contains(const cv::Point &p) = 0;
    // The rectangle cropped when the region is finished; empty when the
    // shape crops nothing.
    virtual cv::Rect boundingRect() = 0;

protected:
    static cv::Scalar outlineColour() { return cv::Scalar(0, 0, 255); }
    static constexpr int outlineThickness = 2;
};
