/*
 * Supplies the view tests with a model built in memory instead of read from a file. A test fills
 * the public lists, directly or through addBox(), and the overridden accessors hand out references
 * to those same lists, so the view sees them without a copy in between. loadModel() merely reports
 * success. The bounding box is worked out from the current vertices on each call, so it cannot go
 * stale when a mesh is added.
 */
#pragma once

#include "loader/IModelFileLoader.h"

#include <limits>

// A model handed to the view as ready lists, the way a loader holds it after
// a load; the bounding box follows the vertices.
class FixtureLoader : public IModelFileLoader
{
public:
    QList<QList<Vertex>> meshes;
    // Runs parallel to meshes, one index list per mesh, but the numbers count through the vertices
    // of all meshes together.
    QList<QList<uint>> indices;
    QList<Material> materialList = {Material()};
    QList<Light> lightList;
    QList<BoneNode> nodeList;
    QList<Animation> animationList;
    // Raw pointers that this class does not delete; whatever they point to must outlive their use.
    QList<AnimationChannel *> channels;
    int bones = 0;
    bool mesh = true;
    QString textureFolder;

    // An axis-aligned box of four-vertex faces, wound counter-clockwise seen
    // from outside, appended as its own mesh.
    void addBox(const QVector3D &low, const QVector3D &high, const QVector4D &color, int material = 0)
    {
        // Corners 0 to 3 go round the low z side and 4 to 7 round the high z side in the same
        // order, so corner i + 4 lies straight above corner i in z.
        const QVector3D c[8] = {{low.x(), low.y(), low.z()},   {high.x(), low.y(), low.z()},
                                {high.x(), high.y(), low.z()}, {low.x(), high.y(), low.z()},
                                {low.x(), low.y(), high.z()},  {high.x(), low.y(), high.z()},
                                {high.x(), high.y(), high.z()}, {low.x(), high.y(), high.z()}};
        // Corner order fixes the winding: for 4, 5, 6 the edges run along +x and then +y, whose
        // cross product is the listed normal +z.
        const struct { int a, b, c, d; QVector3D normal; } faces[] = {
            {4, 5, 6, 7, {0, 0, 1}},  {1, 0, 3, 2, {0, 0, -1}}, {5, 1, 2, 6, {1, 0, 0}},
            {0, 4, 7, 3, {-1, 0, 0}}, {7, 6, 2, 3, {0, 1, 0}},  {0, 1, 5, 4, {0, -1, 0}}};
        // Indices start after the vertices of earlier meshes: the second box begins at 24, its
        // third face at 32. Adding vertices to an earlier mesh afterwards would shift them out of
        // step.
        uint base = 0;
        for (const QList<Vertex> &m : meshes)
            base += uint(m.size());
        QList<Vertex> vertices;
        QList<uint> list;
        for (const auto &face : faces) {
            const uint first = base + uint(vertices.size());
            for (const int corner : {face.a, face.b, face.c, face.d}) {
                Vertex v;
                v.position = c[corner];
                v.normal = face.normal;
                v.color = color;
                // Up cross normal lies in the face, but vanishes for the top and bottom, whose
                // normals are parallel to up; those take the x axis.
                v.tangent = QVector3D::crossProduct(QVector3D(0, 1, 0), face.normal).length() > 0.5f
                                ? QVector3D::crossProduct(QVector3D(0, 1, 0), face.normal)
                                : QVector3D(1, 0, 0);
                v.materialIndex = material;
                vertices.append(v);
            }
            // Splits the face along the diagonal from its first to its third corner; both
            // triangles keep the winding.
            list << first << first + 1 << first + 2 << first << first + 2 << first + 3;
        }
        meshes.append(vertices);
        indices.append(list);
    }

    bool loadModel(const QString &) override { return true; }
    bool isLoaded() const override { return true; }
    QString lastError() const override { return {}; }
    QString resolveTexturePath(const QString &name) const override
    {
        return textureFolder + QLatin1Char('/') + name;
    }
    QList<Triangle> &triangles() override { return m_triangles; }
    QList<Edge> &edges() override { return m_edges; }
    QList<QList<Vertex>> &meshVertices() override { return meshes; }
    QList<QList<uint>> &meshIndices() override { return indices; }
    QList<Material> &materials() override { return materialList; }
    QList<Light> &lights() override { return lightList; }
    QVector3D boundingBoxMin() const override { return corner(true); }
    QVector3D boundingBoxMax() const override { return corner(false); }
    bool hasTexture() const override { return false; }
    bool isMesh() const override { return mesh; }
    QList<BoneNode> &nodes() override { return nodeList; }
    QList<Animation> &animations() override { return animationList; }
    int boneCount() const override { return bones; }
    void reserved() override {}
    QList<AnimationChannel *> &nodeChannels() override { return channels; }

private:
    QVector3D corner(bool lowest) const
    {
        // Starts at the opposite extreme so that the first vertex replaces it. lowest() is needed
        // because min() is the smallest positive float.
        const float start = lowest ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest();
        QVector3D result(start, start, start);
        bool any = false;
        for (const QList<Vertex> &m : meshes) {
            for (const Vertex &v : m) {
                for (int axis = 0; axis < 3; ++axis)
                    result[axis] = lowest ? std::min(result[axis], v.position[axis])
                                          : std::max(result[axis], v.position[axis]);
                any = true;
            }
        }
        // Without vertices the extremes would leak out as a huge inverted box, so both corners
        // become the origin.
        return any ? result : QVector3D();
    }

    QList<Triangle> m_triangles;
    QList<Edge> m_edges;
};
