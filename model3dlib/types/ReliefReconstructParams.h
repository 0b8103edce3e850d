/*
 * Carries two byte arrays and the numeric settings of a relief as one value. The numbers have
 * defaults, while both images start empty and have to be filled by the caller.
 */
#pragma once

#include "SolvaneGlobal.h"

#include <QByteArray>

// Input of a relief reconstruction: two encoded images and the relief's size.
struct SOLVANE_EXPORT ReliefReconstructParams
{
    QByteArray colorImage;
    QByteArray depthImage;
    float reliefWidth = 35.0f;
    float reliefHeight = 49.0f;
    float reliefDepth = 5.0f;
    float resolution = 80.0f;
    qint32 layerCount = 2;
    float depthStep = 0.05f;
    qint32 alphaThreshold = 5;

    ReliefReconstructParams();
    ReliefReconstructParams(const ReliefReconstructParams &other);
    // Declaring the copy operations suppresses the implicit moves, so both moves are declared as
    // well.
    ReliefReconstructParams(ReliefReconstructParams &&other) noexcept;
    ReliefReconstructParams &operator=(const ReliefReconstructParams &other);
    ReliefReconstructParams &operator=(ReliefReconstructParams &&other) noexcept;
    ~ReliefReconstructParams();
};
