/*
 * Sorts a model's meshes into draw calls over one joined index buffer, and joins per-mesh lists
 * into flat arrays. build derives each mesh's start from the index counts before it, so the
 * flattening functions have to keep mesh order and leave nothing out. The indices are joined
 * unchanged, so they must already count from the start of the joined vertices.
 */
#include "view/MeshDrawPlan.h"

#include <algorithm>

MeshDrawPlan MeshDrawPlan::build(const QList<QList<Vertex>> &meshVertices,
                                 const QList<QList<uint>> &meshIndices,
                                 const QList<Material> &materials,
                                 const QMatrix4x4 &modelMatrix, const QVector3D &eye)
{
    MeshDrawPlan plan;
    // Counted in indices, not bytes: meshes of 6, 0 and 9 indices start at 0, 6 and 6.
    uint first = 0;
    for (qsizetype mesh = 0; mesh < meshIndices.size(); ++mesh) {
        const uint count = uint(meshIndices[mesh].size());
        // An empty mesh draws nothing but keeps its place in the index buffer.
        if (mesh < meshVertices.size() && !meshVertices[mesh].isEmpty()) {
            // The first vertex stands for the whole mesh: its material picks the list and its
            // position gives the sorting distance.
            const Vertex &lead = meshVertices[mesh].first();
            MeshDraw draw;
            draw.mesh = int(mesh);
            draw.material = lead.materialIndex;
            draw.indexCount = count;
            draw.firstIndex = first;
            // A material index outside the list makes the mesh opaque instead of reading past the
            // end.
            const bool known = draw.material >= 0 && draw.material < materials.size();
            if (known && materials[draw.material].alpha < OpaqueAlpha) {
                // The position is taken through the model matrix first, so that it is measured in
                // the same space as the eye.
                draw.distance = eye.distanceToPoint(modelMatrix.map(lead.position));
                plan.translucent.append(draw);
            } else {
                plan.opaque.append(draw);
            }
        }
        first += count;
    }
    // Nearer surfaces have to blend over those behind them. The stable sort keeps meshes at equal
    // distance in mesh order, so their order does not flicker between frames.
    std::stable_sort(plan.translucent.begin(), plan.translucent.end(),
                     [](const MeshDraw &a, const MeshDraw &b) { return a.distance > b.distance; });
    return plan;
}

QList<QList<uint>> MeshDrawPlan::consecutiveIndices(const QList<QList<Vertex>> &pointLists)
{
    QList<QList<uint>> indexLists;
    indexLists.reserve(pointLists.size());
    // Runs on across the lists: lists of 2 and 3 points get 0, 1 and 2, 3, 4.
    uint next = 0;
    for (const QList<Vertex> &points : pointLists) {
        QList<uint> indices;
        indices.reserve(points.size());
        for (qsizetype i = 0; i < points.size(); ++i)
            indices.append(next++);
        indexLists.append(indices);
    }
    return indexLists;
}

QList<Vertex> MeshDrawPlan::flattenVertices(const QList<QList<Vertex>> &meshVertices)
{
    QList<Vertex> all;
    qsizetype total = 0;
    for (const QList<Vertex> &mesh : meshVertices)
        total += mesh.size();
    // The total is summed beforehand so that the joined list is allocated once.
    all.reserve(total);
    for (const QList<Vertex> &mesh : meshVertices)
        all.append(mesh);
    return all;
}

QList<uint> MeshDrawPlan::flattenIndices(const QList<QList<uint>> &meshIndices)
{
    QList<uint> all;
    for (const QList<uint> &mesh : meshIndices)
        all.append(mesh);
    return all;
}
