/*
 * Resamples a height map and its colour image to one raster and turns the bright, opaque pixels
 * into stacked layers of points. heightMapToPoints drives the rest: it sizes the raster, prepares
 * a plain and a half-pixel-shifted set of images, then handles the layers one after another. A
 * layer's heights are quantised against the levels of the layer before it, so the layers cannot
 * run in parallel; only the rows within a layer do. Those rows share read-only data and write to
 * separate lists.
 */
#include "relief/ReliefRaster.h"

#include <QDebug>
#include <QtConcurrent/QtConcurrentMap>

#include <opencv2/imgproc.hpp>

#include <climits>
#include <cmath>
#include <numeric>

namespace {
// The rasters of one point layer; odd layers use the half-pixel-shifted set.
struct LayerRasters
{
    // One-channel floats, still normalised; settings.depth is applied later, when a layer is
    // lifted.
    cv::Mat heights;
    cv::Mat colours;
    // Brightness taken from the resized colours; it decides whether a pixel gets a point, while
    // the colours only supply its bytes and alpha.
    cv::Mat greys;
};

// What the row workers of one layer share. It holds references, so the rasters, levels and
// thresholds must outlive the blocking map that uses them.
struct RowContext
{
    const LayerRasters &rasters;
    const cv::Mat &levels;
    const cv::Mat &thresholds;
    double pitch;
    bool odd;
    // Alpha must be above this, not equal to it: with 5, alpha 5 is dropped and 6 is kept.
    unsigned char alphaThreshold;
};

// Every other band of eight rows shifts the matrix by half its width, so the
// dither pattern does not line up in columns.
void ditherRow(const RowContext &context, int row, std::vector<ReliefPoint> &out)
{
    const int block = (row / 8) % 2;
    const float *thresholdRow = context.thresholds.ptr<float>(row % 8);
    const unsigned char *greys = context.rasters.greys.ptr<unsigned char>(row);
    const cv::Vec4b *colours = context.rasters.colours.ptr<cv::Vec4b>(row);
    const float *levels = context.levels.ptr<float>(row);
    // At a pitch of 0.0125 an odd layer sits 0.00625 further along +x and −z, which puts its
    // points between those of the even layers.
    const double shift = context.odd ? context.pitch * 0.5 : 0.0;
    const int columns = context.rasters.greys.cols;
    for (int column = 0; column < columns; ++column) {
        const float threshold = thresholdRow[(column + 4 * block) % 8];
        const cv::Vec4b &colour = colours[column];
        // Both tests are strict, so grey 0 gives no point even at threshold 0, and grey 255 passes
        // the whole matrix, whose top entry is 251. Grey 128 passes entries 0 to 32 (32 × 3.984375
        // = 127.5), which is 33 of 64 pixels.
        if (!(float(greys[column]) > threshold) || !(colour[3] > context.alphaThreshold))
            continue;
        ReliefPoint point;
        point.x = float(double(column) * context.pitch + shift);
        point.z = float(-double(row) * context.pitch - shift);
        // The height comes from the quantised levels, not from the raster heights.
        point.y = levels[column];
        point.r = colour[0];
        point.g = colour[1];
        point.b = colour[2];
        point.a = colour[3];
        out.push_back(point);
    }
}

LayerRasters shiftedRasters(const LayerRasters &plain)
{
    return LayerRasters{shiftHalfPixel(plain.heights), shiftHalfPixel(plain.colours),
                        shiftHalfPixel(plain.greys)};
}
} // namespace

// Width times resolution gives the columns and the image's aspect ratio gives the rows. An 800 ×
// 600 map at width 35 and resolution 80 becomes 2800 × 2100.
cv::Size reliefRasterSize(const cv::Size &heightMapSize, int width, int resolution)
{
    if (heightMapSize.width < 1 || heightMapSize.height < 1)
        return cv::Size();
    const double columns = double(width) * double(resolution);
    const double rows
        = std::trunc(double(heightMapSize.height) / double(heightMapSize.width) * columns);
    // Both counts are checked as doubles before the conversion, because a value beyond INT_MAX has
    // no defined int result. Rows can truncate to 0 for a very wide, flat image.
    if (!(columns >= 1.0 && rows >= 1.0 && columns <= INT_MAX && rows <= INT_MAX))
        return cv::Size();
    return cv::Size(int(columns), int(rows));
}

float reliefLayerOffset(int resolution)
{
    // At resolution 80 this is 1.7321 / 160 + 0.2, about 0.211.
    return float(std::sqrt(3.0) / (2.0 * double(resolution)) + 0.2);
}

cv::Mat ditherThresholds()
{
    static const unsigned char bayer[8][8] = {
        {0, 32, 8, 40, 2, 34, 10, 42},   {48, 16, 56, 24, 50, 18, 58, 26},
        {12, 44, 4, 36, 14, 46, 6, 38},  {60, 28, 52, 20, 62, 30, 54, 22},
        {3, 35, 11, 43, 1, 33, 9, 41},   {51, 19, 59, 27, 49, 17, 57, 25},
        {15, 47, 7, 39, 13, 45, 5, 37},  {63, 31, 55, 23, 61, 29, 53, 21},
    };
    // convertTo writes into a matrix of its own, so the result does not point at the static table.
    cv::Mat thresholds;
    // 255 / 64 spreads the 64 entries over the grey range.
    cv::Mat(8, 8, CV_8UC1, const_cast<unsigned char *>(&bayer[0][0]))
        .convertTo(thresholds, CV_32F, 3.984375);
    return thresholds;
}

cv::Mat normalizeHeightMap(const cv::Mat &raster)
{
    cv::Mat grey;
    if (raster.channels() > 1)
        cv::cvtColor(raster, grey, cv::COLOR_BGR2GRAY);
    else
        grey = raster.clone();
    if (grey.depth() != CV_32F)
        grey.convertTo(grey, CV_32F);
    double low = 0.0;
    double high = 0.0;
    // minMaxLoc with plain value outputs needs a single channel, which is why colour input is
    // reduced to grey first. With a low of 1000 and a high of 3000, a value of 2000 becomes 0.5.
    cv::minMaxLoc(grey, &low, &high);
    // The small term keeps a constant raster at 0 instead of dividing by 0.
    const double span = high - low + 1e-8;
    cv::Mat normalised(grey.size(), CV_32F);
    for (int row = 0; row < grey.rows; ++row) {
        const float *in = grey.ptr<float>(row);
        float *out = normalised.ptr<float>(row);
        for (int column = 0; column < grey.cols; ++column)
            out[column] = float((double(in[column]) - low) / span);
    }
    return normalised;
}

cv::Mat shiftHalfPixel(const cv::Mat &raster)
{
    // warpAffine reads this matrix as source to destination, so destination (x, y) samples source
    // (x − 0.5, y − 0.5). With linear interpolation that is the mean of four neighbouring pixels.
    const cv::Mat shift = (cv::Mat_<double>(2, 3) << 1.0, 0.0, 0.5, 0.0, 1.0, 0.5);
    cv::Mat shifted;
    cv::warpAffine(raster, shifted, shift, raster.size(), cv::INTER_LINEAR, cv::BORDER_REPLICATE,
                   cv::Scalar());
    return shifted;
}

cv::Mat stackQuantizedHeights(const cv::Mat &previous, const cv::Mat &heights, double step)
{
    // Comparing whole step counts rather than heights lets the dilation find the highest neighbour
    // in the same unit as the new level.
    cv::Mat previousSteps(previous.size(), CV_32F);
    for (int row = 0; row < previous.rows; ++row) {
        const float *in = previous.ptr<float>(row);
        float *out = previousSteps.ptr<float>(row);
        for (int column = 0; column < previous.cols; ++column)
            out[column] = float(std::floor(double(in[column]) / step));
    }
    cv::Mat highestAround;
    // A 3 × 3 maximum, so a point also clears the diagonal neighbours below it and not just the
    // pixel straight underneath.
    cv::dilate(previousSteps, highestAround,
               cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3)));
    cv::Mat levels(heights.size(), CV_32F);
    for (int row = 0; row < heights.rows; ++row) {
        const float *around = highestAround.ptr<float>(row);
        const float *height = heights.ptr<float>(row);
        float *out = levels.ptr<float>(row);
        for (int column = 0; column < heights.cols; ++column) {
            const double own = std::floor(double(height[column]) / step);
            const double highest = double(around[column]);
            // With a step of 0.05, own 12 over a highest neighbour of 12 is raised to 13, or 0.65.
            // Over a highest neighbour of 9 it stays at 12, or 0.6.
            out[column] = float((highest >= own ? highest + 1.0 : own) * step);
        }
    }
    return levels;
}

std::vector<ReliefPoint> heightMapToPoints(const cv::Mat &heights, const cv::Mat &colours,
                                           const ReliefRasterSettings &settings)
{
    std::vector<ReliefPoint> points;
    const cv::Size size = reliefRasterSize(heights.size(), settings.width, settings.resolution);
    if (size.empty() || settings.layerCount <= 0)
        return points;
    // Taken from the final column count, so the columns together span exactly settings.width.
    const double pitch = double(settings.width) / double(size.width);

    LayerRasters plain;
    // Lanczos weights can be negative, so heights near a steep edge may land slightly outside [0,
    // 1].
    cv::resize(heights, plain.heights, size, 0.0, 0.0, cv::INTER_LANCZOS4);
    cv::resize(colours, plain.colours, size, 0.0, 0.0, cv::INTER_LANCZOS4);
    cv::cvtColor(plain.colours, plain.greys, cv::COLOR_RGBA2GRAY);
    const LayerRasters shifted = shiftedRasters(plain);

    // Far below real heights, so the first layer keeps its own quantised level instead of being
    // pushed up.
    cv::Mat previous(size, CV_32F, cv::Scalar(-9999.0));
    const cv::Mat thresholds = ditherThresholds();
    std::vector<int> rowIndices(size_t(size.height));
    std::iota(rowIndices.begin(), rowIndices.end(), 0);
    double offset = 0.0;
    for (int layer = 0; layer < settings.layerCount; ++layer) {
        const bool odd = layer % 2 == 1;
        const LayerRasters &rasters = odd ? shifted : plain;
        // The layer's offset is added before quantising, so the stacking compares heights that
        // already include it.
        cv::Mat lifted(size, CV_32F);
        for (int row = 0; row < size.height; ++row) {
            const float *in = rasters.heights.ptr<float>(row);
            float *out = lifted.ptr<float>(row);
            for (int column = 0; column < size.width; ++column)
                out[column] = float(double(in[column] * settings.depth) + offset);
        }
        const cv::Mat levels = stackQuantizedHeights(previous, lifted, settings.depthStep);
        previous = levels.clone();

        // Each row fills its own list; joining them in row order keeps the
        // output independent of how the rows were shared out.
        std::vector<std::vector<ReliefPoint>> rows(size_t(size.height));
        const RowContext context{rasters, levels, thresholds, pitch, odd, settings.alphaThreshold};
        // The call returns only when the rows are finished, which keeps the captured references
        // valid and lets the lists be joined without a lock.
        QtConcurrent::blockingMap(rowIndices, [&](int row) {
            ditherRow(context, row, rows[size_t(row)]);
        });
        for (const std::vector<ReliefPoint> &row : rows)
            points.insert(points.end(), row.begin(), row.end());
        qDebug() << "Layer" << layer << "done. Points:" << points.size();
        offset += double(settings.layerOffset);
    }
    return points;
}
