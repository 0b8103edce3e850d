#pragma once

#include "types/Edge.h"
#include "types/Layer.h"
#include "types/Triangle.h"

#include <QList>
#include <QVector3D>

// The whole input of a contour extraction: the loaded model's lists and
// flags, the slicing frame and the sampling settings.
struct SOLVANE_EXPORT extractionParams
{
    bool isMesh = true;
    bool hasTexture = false;
    QList<Triangle> triangles;
    QList<Edge> edges;
    QList<Layer> meshVertices {Layer()}; // one vertex list per mesh
    QVector3D planeNormal;
    QVector3D axisU;
    QVector3D axisV;
    float uniformScaleFactor = 1.0f;
    float mergeCoefficient = 0.001f;
    float untexturedDensity = 3238.67f;
    qint32 untexturedThickenLayers = 1;
    float texturedDensity = 4488.21f;
    float texturedSparsity = 738.458f;
    qint16 densityThreshold = 19;

    extractionParams();
    extractionParams(const extractionParams &other);
    extractionParams(extractionParams &&other) noexcept;
    extractionParams &operator=(const extractionParams &other);
    extractionParams &operator=(extractionParams &&other) noexcept;
    ~extractionParams();
};
