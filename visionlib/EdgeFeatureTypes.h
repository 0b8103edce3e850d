#pragma once

#include <vector>

// Records of the edge-feature matcher. Coordinates are pixels of the pyramid
// level they belong to, y growing downwards.

// A template edge point relative to the template centre, with its unit
// gradient direction and gradient magnitude.
struct FeaturePoint
{
    float x = 0;
    float y = 0;
    float dx = 0;
    float dy = 0;
    float magnitude = 0;
};

// The feature points of one pyramid level and the template's size there.
struct TemplateLevel
{
    std::vector<FeaturePoint> points;
    int width = 0;
    int height = 0;
};

// Gradient maps of one level of an image, row-major.
struct GradientLevel
{
    std::vector<float> gx;
    std::vector<float> gy;
    std::vector<float> magnitude;
    int width = 0;
    int height = 0;
};

// An edge pixel competing to become a feature point.
struct FeatureCandidate
{
    int x = 0;
    int y = 0;
    float weight = 0;
};

// One match, or one candidate pose during the search: the template centre
// in the searched image, its rotation in degrees and a score from 0 to 1.
struct EdgeMatch
{
    float x = 0;
    float y = 0;
    float angle = 0;
    float score = 0;
};
