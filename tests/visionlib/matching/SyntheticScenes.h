#pragma once

#include <QImage>
#include <QMetaType>

#include <opencv2/imgproc.hpp>

#include <cmath>

// Textured templates and noisy frames holding rotated copies of them, drawn
// here so every scene is known exactly.
namespace scenes {

// Random bright blobs and bars on a mid-dark ground: enough texture for
// correlation and strong edges for the edge matcher, at any pyramid level.
inline cv::Mat texturedTemplate(const cv::Size &size, uint64 seed)
{
    cv::RNG rng(seed);
    cv::Mat t(size, CV_8UC1, cv::Scalar(70));
    const int small = std::min(size.width, size.height);
    for (int i = 0; i < 10; ++i) {
        const cv::Point centre(rng.uniform(0, size.width), rng.uniform(0, size.height));
        cv::circle(t, centre, rng.uniform(small / 10 + 2, small / 4 + 3), cv::Scalar(rng.uniform(150, 250)),
                   cv::FILLED, cv::LINE_AA);
    }
    for (int i = 0; i < 4; ++i) {
        const cv::Point a(rng.uniform(0, size.width), rng.uniform(0, size.height));
        const cv::Point b(rng.uniform(0, size.width), rng.uniform(0, size.height));
        cv::line(t, a, b, cv::Scalar(rng.uniform(0, 40)), rng.uniform(2, 5), cv::LINE_AA);
    }
    return t;
}

// Corners of a w x h template turned by `angle` degrees (counter-clockwise
// as displayed) about its middle, placed with the middle at `centre`.
inline cv::Mat placement(const cv::Size &templ, const cv::Point2f &centre, double angle)
{
    const cv::Point2f middle(templ.width / 2.0f, templ.height / 2.0f);
    cv::Mat m = cv::getRotationMatrix2D(middle, angle, 1.0);
    m.at<double>(0, 2) += centre.x - middle.x;
    m.at<double>(1, 2) += centre.y - middle.y;
    return m;
}

inline void pasteRotated(cv::Mat &scene, const cv::Mat &templ, const cv::Point2f &centre, double angle)
{
    const cv::Mat m = placement(templ.size(), centre, angle);
    cv::Mat warped, mask;
    cv::warpAffine(templ, warped, m, scene.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar(0));
    cv::warpAffine(cv::Mat(templ.size(), CV_8UC1, cv::Scalar(255)), mask, m, scene.size(), cv::INTER_NEAREST,
                   cv::BORDER_CONSTANT, cv::Scalar(0));
    warped.copyTo(scene, mask);
}

inline void addNoise(cv::Mat &scene, double sigma, uint64 seed)
{
    cv::RNG rng(seed);
    cv::Mat noise(scene.size(), CV_16SC1);
    rng.fill(noise, cv::RNG::NORMAL, 0, sigma);
    cv::Mat sum;
    cv::add(scene, noise, sum, cv::noArray(), CV_16S);
    sum.convertTo(scene, CV_8U);
}

struct Copy
{
    cv::Point2f centre;
    double angle;   // degrees, counter-clockwise as displayed
};

inline cv::Mat frame(const cv::Size &size, const cv::Mat &templ, const std::vector<Copy> &copies, uint64 seed)
{
    cv::Mat scene(size, CV_8UC1, cv::Scalar(30));
    for (const Copy &c : copies)
        pasteRotated(scene, templ, c.centre, c.angle);
    addNoise(scene, 4.0, seed);
    return scene;
}

inline QImage toQImage(const cv::Mat &gray)
{
    QImage image(gray.cols, gray.rows, QImage::Format_Grayscale8);
    for (int y = 0; y < gray.rows; ++y)
        std::copy(gray.ptr<uchar>(y), gray.ptr<uchar>(y) + gray.cols, image.scanLine(y));
    return image;
}

// Difference of two angles in degrees, folded into [0, 180].
inline double angleDistance(double a, double b)
{
    double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180 ? 360 - d : d;
}

} // namespace scenes

Q_DECLARE_METATYPE(cv::Mat)
Q_DECLARE_METATYPE(cv::Size)
Q_DECLARE_METATYPE(cv::Point2f)

Q_DECLARE_METATYPE(std::vector<scenes::Copy>)
