#pragma once

#include "SolvaneGlobal.h"

#include <QVector2D>
#include <QVector3D>
#include <QVector4D>

#include <memory>

// One model vertex. The first ten fields follow the vertex attributes of the
// view's shaders in order and width. Equality and order look at the
// position alone.
struct SOLVANE_EXPORT Vertex
{
    QVector3D position;
    QVector3D normal;
    QVector4D color;
    QVector2D texCoords;
    QVector3D tangent;
    QVector3D bitangent;
    // Unskinned until a producer binds the vertex: no bone, no weight.
    int boneIds[4] = {-1, -1, -1, -1};
    float boneWeights[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    int materialIndex = 0;
    float hasBone = 0.0f; // the shader skins the vertex when above 0.5
    // Attached data; the library itself never sets or reads them.
    std::shared_ptr<void> sharedData1;
    std::shared_ptr<void> sharedData2;

    Vertex();
    Vertex(const Vertex &other);
    Vertex(Vertex &&other) noexcept;
    Vertex &operator=(const Vertex &other);
    Vertex &operator=(Vertex &&other) noexcept;
    ~Vertex();

    // Positions within 84 units in the last place on every axis.
    bool operator==(const Vertex &other) const;
    bool operator!=(const Vertex &other) const;
    // Ordered by x, y, z, skipping axes that compare equal. Because equality
    // ignores the sign this is no strict weak ordering: do not sort by it.
    bool operator<(const Vertex &other) const;
    // Quantises the position at 0.00001; equal vertices may still hash apart.
    uint hash() const;
};

SOLVANE_EXPORT size_t qHash(const Vertex &vertex, size_t seed = 0);
