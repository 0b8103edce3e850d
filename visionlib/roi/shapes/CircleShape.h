#pragma once

#include "roi/shapes/ROIDrawer.h"

// A circle around the press point reaching to the current point.
class CircleShape : public ROIDrawer
{
public:
    explicit CircleShape(const cv::Point &start)
        : center(start)
    {
    }

    void draw(cv::Mat &image) override;
    void move(const cv::Point &delta) override { center += delta; }
    void update(const cv::Point &p) override;
    bool contains(const cv::Point &p) override;
    cv::Rect boundingRect() override;

    cv::Point center;
    int radius = 30;
};
