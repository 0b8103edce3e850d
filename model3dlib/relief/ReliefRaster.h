#pragma once

#include "SolvaneGlobal.h"
#include "relief/ReliefPoint.h"

#include <opencv2/core/mat.hpp>

#include <vector>

// The raster steps of a relief: heights from a depth image, points placed by
// ordered dithering of the colour image's brightness, stacked in staggered
// point layers quantised in height.

// How heightMapToPoints lays the raster out and stacks the layers.
struct SOLVANE_EXPORT ReliefRasterSettings
{
    int resolution = 80;     // raster points per millimetre
    int width = 35;          // whole millimetres
    float depth = 5.0f;      // millimetres at normalised height 1
    float layerOffset = 0.0f; // extra height of each further point layer
    int layerCount = 2;
    double depthStep = 0.05;  // height quantisation; positive
    unsigned char alphaThreshold = 5;
};

// The raster a × n a height map of this size resamples to; empty when either
// is below 1 or too large to index.
SOLVANE_EXPORT cv::Size reliefRasterSize(const cv::Size &heightMapSize, int width, int resolution);

// √3 / (2R) + 0.2: how far each further point layer starts above the last.
SOLVANE_EXPORT float reliefLayerOffset(int resolution);

// The 8 × 8 Bayer ordered-dither thresholds, 0 to 251, as 32-bit floats.
SOLVANE_EXPORT cv::Mat ditherThresholds();

// One channel, 32-bit float, scaled to [0, 1]; a constant raster gives 0.
SOLVANE_EXPORT cv::Mat normalizeHeightMap(const cv::Mat &raster);

// The content moved half a pixel right and down, edges replicated.
SOLVANE_EXPORT cv::Mat shiftHalfPixel(const cv::Mat &raster);

// Each pixel's new level: its own height quantised, but at least one step
// above the highest previous level around it.
SOLVANE_EXPORT cv::Mat stackQuantizedHeights(const cv::Mat &previous, const cv::Mat &heights,
                                             double step);

// Points of all layers, layer by layer, row by row, column by column.
// heights: one-channel 32-bit float in [0, 1]; colours: 8-bit RGBA of the
// same size. The raster size must be valid (reliefRasterSize).
SOLVANE_EXPORT std::vector<ReliefPoint> heightMapToPoints(const cv::Mat &heights,
                                                          const cv::Mat &colours,
                                                          const ReliefRasterSettings &settings);
