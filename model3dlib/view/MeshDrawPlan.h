#pragma once

#include "SolvaneGlobal.h"
#include "types/Material.h"
#include "types/Vertex.h"

#include <QList>
#include <QMatrix4x4>
#include <QVector3D>

// One glDrawElements call on a mesh's range of the shared index buffer.
struct MeshDraw
{
    int mesh = 0;
    int material = 0;
    uint indexCount = 0;
    uint firstIndex = 0;
    float distance = 0.0f; // eye to the mesh's first vertex; translucent draws only
};

// The draw calls of one frame: opaque meshes in mesh order, then translucent
// ones farthest first (each drawn twice by the view: back faces, then front).
struct SOLVANE_EXPORT MeshDrawPlan
{
    // Below this a material is blended; 0.99 still counts as opaque.
    static constexpr float OpaqueAlpha = 0.99f;

    QList<MeshDraw> opaque;
    QList<MeshDraw> translucent;

    static MeshDrawPlan build(const QList<QList<Vertex>> &meshVertices,
                              const QList<QList<uint>> &meshIndices,
                              const QList<Material> &materials,
                              const QMatrix4x4 &modelMatrix, const QVector3D &eye);

    // Index lists numbering each list's points on from the lists before it,
    // so consecutive pairs address the concatenated vertices as segments.
    static QList<QList<uint>> consecutiveIndices(const QList<QList<Vertex>> &pointLists);

    static QList<Vertex> flattenVertices(const QList<QList<Vertex>> &meshVertices);
    static QList<uint> flattenIndices(const QList<QList<uint>> &meshIndices);
};
