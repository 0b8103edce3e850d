#pragma once

#include "roi/shapes/ROIDrawer.h"

// An upright rectangle between the press point and the current point.
class RectangleShape : public ROIDrawer
{
public:
    explicit RectangleShape(const cv::Point &start)
        : p1(start)
        , p2(start)
    {
    }

    void draw(cv::Mat &image) override;
    void move(const cv::Point &delta) override;
    void update(const cv::Point &p) override { p2 = p; }
    bool contains(const cv::Point &p) override;
    cv::Rect boundingRect() override;

    cv::Point p1;
    cv::Point p2;
};
