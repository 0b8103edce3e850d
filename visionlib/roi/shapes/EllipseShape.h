#pragma once

#include "roi/shapes/ROIDrawer.h"

// An ellipse around the press point turned towards the current point; the
// drag sets the first semi-axis to half the distance, the second stays.
class EllipseShape : public ROIDrawer
{
public:
    explicit EllipseShape(const cv::Point &start)
        : center(float(start.x), float(start.y))
    {
    }

    void draw(cv::Mat &image) override;
    void move(const cv::Point &delta) override;
    void update(const cv::Point &p) override;
    bool contains(const cv::Point &p) override;
    cv::Rect boundingRect() override;

    cv::Point2f center;
    float a = 100; // semi-axis along the angle
    float b = 50;
    float angle = 0; // degrees
};
