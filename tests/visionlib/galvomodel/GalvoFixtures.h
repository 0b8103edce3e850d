#pragma once

#include <QMetaType>

#include <opencv2/core/types.hpp>

#include <cmath>
#include <functional>
#include <vector>

using Points = std::vector<cv::Point2f>;
using Distortion = std::function<cv::Point2d(double x, double y)>;

// n × n points over a field of `size`, row after row from -size/2, each row
// from x = -size/2.
inline Points fieldGrid(int n, double size)
{
    Points points;
    for (int row = 0; row < n; ++row)
        for (int col = 0; col < n; ++col)
            points.emplace_back(static_cast<float>(-size / 2 + col * size / (n - 1)),
                                static_cast<float>(-size / 2 + row * size / (n - 1)));
    return points;
}

inline Points distorted(const Points &points, const Distortion &distortion, double scale = 1.0)
{
    Points result;
    for (const cv::Point2f &point : points) {
        const cv::Point2d moved = distortion(point.x * scale, point.y * scale);
        result.emplace_back(static_cast<float>(moved.x / scale), static_cast<float>(moved.y / scale));
    }
    return result;
}

// The basis written as exponents of x and y, apart from the model's own code.
inline double basisTerm(int index, double x, double y)
{
    static const int exponents[16][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 0}, {0, 2}, {2, 1}, {1, 2},
                                         {2, 2}, {3, 0}, {0, 3}, {3, 1}, {1, 3}, {3, 2}, {2, 3}, {3, 3}};
    return std::pow(x, exponents[index][0]) * std::pow(y, exponents[index][1]);
}

inline double polynomial(const std::vector<double> &coefficients, int terms, double x, double y)
{
    double value = 0.0;
    for (int i = 0; i < terms; ++i)
        value += coefficients[i] * basisTerm(i, x, y);
    return value;
}

Q_DECLARE_METATYPE(std::vector<double>)
Q_DECLARE_METATYPE(Points)
