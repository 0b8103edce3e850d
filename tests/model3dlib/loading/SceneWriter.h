#pragma once

#include <assimp/Exporter.hpp>
#include <assimp/scene.h>

#include <QString>
#include <QVector3D>

#include <memory>
#include <vector>

// Builds small scenes in memory and writes them as model files, for the
// cases the checked-in fixtures do not cover (skins, lights, shared meshes).
namespace SceneWriter {

inline aiMesh *triangleMesh(const std::vector<QVector3D> &positions, unsigned int material = 0)
{
    auto *mesh = new aiMesh;
    mesh->mPrimitiveTypes = aiPrimitiveType_TRIANGLE;
    mesh->mMaterialIndex = material;
    mesh->mNumVertices = unsigned(positions.size());
    mesh->mVertices = new aiVector3D[positions.size()];
    for (size_t i = 0; i < positions.size(); ++i)
        mesh->mVertices[i] = aiVector3D(positions[i].x(), positions[i].y(), positions[i].z());
    mesh->mNumFaces = unsigned(positions.size() / 3);
    mesh->mFaces = new aiFace[mesh->mNumFaces];
    for (unsigned int f = 0; f < mesh->mNumFaces; ++f) {
        mesh->mFaces[f].mNumIndices = 3;
        mesh->mFaces[f].mIndices = new unsigned int[3] {3 * f, 3 * f + 1, 3 * f + 2};
    }
    return mesh;
}

inline aiMesh *pointMesh(const std::vector<QVector3D> &positions)
{
    aiMesh *mesh = triangleMesh(positions);
    delete[] mesh->mFaces;
    mesh->mPrimitiveTypes = aiPrimitiveType_POINT;
    mesh->mNumFaces = mesh->mNumVertices;
    mesh->mFaces = new aiFace[mesh->mNumFaces];
    for (unsigned int f = 0; f < mesh->mNumFaces; ++f) {
        mesh->mFaces[f].mNumIndices = 1;
        mesh->mFaces[f].mIndices = new unsigned int[1] {f};
    }
    return mesh;
}

// A triangle whose corners are distinct in every coordinate, so joining
// identical vertices keeps all three.
inline std::vector<QVector3D> triangleAt(float x, float y = 0.0f, float z = 0.0f)
{
    return {{x, y, z}, {x + 1.0f, y, z + 0.5f}, {x, y + 1.0f, z + 0.25f}};
}

inline aiNode *node(const char *name, std::vector<unsigned int> meshes = {})
{
    auto *result = new aiNode(name);
    result->mNumMeshes = unsigned(meshes.size());
    if (!meshes.empty()) {
        result->mMeshes = new unsigned int[meshes.size()];
        std::copy(meshes.begin(), meshes.end(), result->mMeshes);
    }
    return result;
}

inline void addChildren(aiNode *parent, std::vector<aiNode *> children)
{
    parent->mNumChildren = unsigned(children.size());
    parent->mChildren = new aiNode *[children.size()];
    for (size_t i = 0; i < children.size(); ++i) {
        children[i]->mParent = parent;
        parent->mChildren[i] = children[i];
    }
}

inline aiBone *bone(const char *name, std::vector<aiVertexWeight> weights)
{
    auto *result = new aiBone;
    result->mName = aiString(name);
    result->mNumWeights = unsigned(weights.size());
    result->mWeights = new aiVertexWeight[weights.size()];
    std::copy(weights.begin(), weights.end(), result->mWeights);
    return result;
}

// A scene of the given meshes and root node, with one plain material.
inline std::unique_ptr<aiScene> scene(std::vector<aiMesh *> meshes, aiNode *root)
{
    auto result = std::make_unique<aiScene>();
    result->mRootNode = root;
    result->mNumMeshes = unsigned(meshes.size());
    result->mMeshes = new aiMesh *[meshes.size()];
    std::copy(meshes.begin(), meshes.end(), result->mMeshes);
    result->mNumMaterials = 1;
    result->mMaterials = new aiMaterial *[1] {new aiMaterial};
    return result;
}

// Writes the scene in the importer's own binary format; true on success.
inline bool write(const aiScene &scene, const QString &path)
{
    Assimp::Exporter exporter;
    return exporter.Export(&scene, "assbin", path.toUtf8().constData()) == aiReturn_SUCCESS;
}

} // namespace SceneWriter
