#pragma once

#include "loader/IModelFileLoader.h"

#include <QCoreApplication>

// Reads STL, OBJ, glTF/GLB (and the importer's other formats) into flat
// lists. A file that cannot be read, or a scene whose indices or counts do
// not fit its data, fails the load and leaves every list empty.
class ModelFileLoader : public IModelFileLoader
{
    Q_DECLARE_TR_FUNCTIONS(ModelFileLoader)

public:
    // CalcTangentSpace | JoinIdenticalVertices | Triangulate | OptimizeMeshes | FlipUVs
    static constexpr unsigned int kImportFlags = 0x00A0000B;

    ModelFileLoader();
    ~ModelFileLoader() override;
    ModelFileLoader(const ModelFileLoader &) = delete;
    ModelFileLoader &operator=(const ModelFileLoader &) = delete;

    bool loadModel(const QString &filePath) override;
    bool isLoaded() const override;
    QString lastError() const override;
    QString resolveTexturePath(const QString &textureName) const override;
    QList<Triangle> &triangles() override;
    QList<Edge> &edges() override;
    QList<QList<Vertex>> &meshVertices() override;
    QList<QList<uint>> &meshIndices() override;
    QList<Material> &materials() override;
    QList<Light> &lights() override;
    QVector3D boundingBoxMin() const override;
    QVector3D boundingBoxMax() const override;
    bool hasTexture() const override;
    bool isMesh() const override;
    QList<BoneNode> &nodes() override;
    QList<Animation> &animations() override;
    int boneCount() const override;
    void reserved() override;
    QList<AnimationChannel *> &nodeChannels() override;

private:
    struct Private;
    Private *d;
};
