/*
 * Loads a model file through Assimp and flattens its scene into lists of vertices, indices,
 * triangles, materials, nodes, animations and lights. loadModel clears the old model, imports the
 * file in guarded steps, converts the scene and then rejects a result without vertices or without
 * a usable size. The conversion order matters: materials give the vertex colours, node transforms
 * serve the meshes, meshes fill the bone table that the node list reads, and animation channels
 * are matched to that node list. The meshes share a running vertex total that turns their own
 * indices into model-wide ones. The loaded flag is set last, so a failed load leaves empty lists
 * and an error text.
 */
#include "loader/ModelFileLoader.h"

#include "loader/GltfNodeGraph.h"
#include "loader/MaterialReader.h"
#include "loader/SceneGuard.h"
#include "loader/TextureImages.h"
#include "loader/TextureSampler.h"

#include <assimp/Importer.hpp>
#include <assimp/scene.h>

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QPair>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

namespace {
constexpr double kLoaderPi = 3.14159265358979323846;
constexpr float kLargest = std::numeric_limits<float>::max();

QMatrix4x4 toMatrix(const aiMatrix4x4 &m)
{
    // Both are written row by row.
    return QMatrix4x4(m.a1, m.a2, m.a3, m.a4, m.b1, m.b2, m.b3, m.b4, m.c1, m.c2, m.c3, m.c4, m.d1, m.d2, m.d3,
                      m.d4);
}

QVector3D toVector(const aiVector3D &v)
{
    return {v.x, v.y, v.z};
}

QString toString(const aiString &text)
{
    return QString::fromUtf8(text.C_Str());
}

// The affine part only: no division by w.
QVector3D transformed(const QMatrix4x4 &m, const QVector3D &p)
{
    return {m(0, 0) * p.x() + m(0, 1) * p.y() + m(0, 2) * p.z() + m(0, 3),
            m(1, 0) * p.x() + m(1, 1) * p.y() + m(1, 2) * p.z() + m(1, 3),
            m(2, 0) * p.x() + m(2, 1) * p.y() + m(2, 2) * p.z() + m(2, 3)};
}

float loaderDegrees(float radians)
{
    return static_cast<float>(radians * 180.0f / kLoaderPi);
}

// Relative names are taken from the model's folder, so "wood.png" beside a model in "/models"
// becomes "/models/wood.png". Absolute names pass unchanged, and an empty name stays empty instead
// of turning into the folder itself.
QString resolveTexture(const QString &modelFolder, const QString &name)
{
    if (name.isEmpty())
        return {};
    if (QFileInfo(name).isRelative())
        return modelFolder + QLatin1Char('/') + name;
    return name;
}

// The node pointer belongs to the importer's scene, so a visit list must not outlive that scene.
struct NodeVisit
{
    const aiNode *node;
    int parent; // index in the visit list, -1 for the root
};

// The node tree in pre-order, walked without recursion (the guard has
// already bounded its depth and checked its child lists).
std::vector<NodeVisit> preOrder(const aiNode *root)
{
    // A node gets its index when it is taken off the stack, and its children carry that index as
    // their parent. A parent therefore stands before its children, which convert relies on. A root
    // with children A and B, where A has a child C, gives root, A, C, B with parents -1, 0, 1, 0.
    // The root must not be null.
    std::vector<NodeVisit> visits;
    std::vector<NodeVisit> pending {{root, -1}};
    while (!pending.empty()) {
        const NodeVisit visit = pending.back();
        pending.pop_back();
        const int index = int(visits.size());
        visits.push_back(visit);
        // Pushed from last to first, because the stack hands back the latest entry first; this
        // keeps siblings in file order.
        for (unsigned int i = visit.node->mNumChildren; i > 0; --i)
            pending.push_back({visit.node->mChildren[i - 1], index});
    }
    return visits;
}
} // namespace

struct ModelFileLoader::Private
{
    bool loaded = false;
    // Describes the model as a whole: a single mesh taken as a point cloud turns it false until
    // the next reset.
    bool meshFlag = true;
    QString lastError;
    QString modelFolder;
    // Owns the scene that the pointer below refers to. Freeing the scene or reading another file
    // ends that pointer's life, while the lists further down hold copies.
    Assimp::Importer importer;
    const aiScene *scene = nullptr;
    QList<QList<Vertex>> meshVertices;
    QList<QList<uint>> meshIndices;
    QList<Edge> edges;
    QList<Triangle> triangles;
    QList<Material> materials;
    QList<Light> lights;
    // Keyed by name and shared by real bones and the pseudo-bones of unskinned meshes. Both draw
    // their ids from boneCount, so ids run from 0 without gaps.
    QMap<QString, BoneNode> boneTable;
    int boneCount = 0;
    QList<BoneNode> nodes;
    QList<Animation> animations;
    // One entry per node in node list order, null where the first animation does not move the
    // node. Empty when the model has no animation.
    QList<AnimationChannel *> nodeChannels;
    // Each node with its transform up to the root, found by name because bones and meshes look
    // their nodes up that way.
    QMap<QString, QPair<const aiNode *, QMatrix4x4>> nodeTransforms;
    // The box starts inside out, so the first point sets both corners at once. Without a point it
    // stays that way.
    QVector3D boxMin {kLargest, kLargest, kLargest};
    QVector3D boxMax {-kLargest, -kLargest, -kLargest};
    TextureImages images;
    qsizetype vertexTotal = 0; // sum of the vertex list sizes so far

    void reset();
    bool fail(const QString &reason);
    // A model the importer read that is still no model to work on.
    bool refuse(const QString &reason);
    bool import(const QString &path);
    void convert();
    void readMaterials();
    void processMesh(const aiMesh &mesh, const aiNode &node);
    void processPointCloud(const aiMesh &mesh);
    void bindBones(const aiMesh &mesh, QList<Vertex> &vertices);
    void bindToNode(const aiMesh &mesh, const aiNode &node, QList<Vertex> &vertices);
    int materialNumber(const aiMesh &mesh) const;
    QVector3D materialDiffuse(int number) const;
    QByteArray embeddedBytes(int number) const;
    void widenBox(const QVector3D &point);
    void readNodes(const std::vector<NodeVisit> &visits);
    void readAnimations();
    void readLights();
};

// Empties what a load produces, including the error text. The folder, the scene pointer and the
// importer are left to the callers, which treat them differently.
void ModelFileLoader::Private::reset()
{
    loaded = false;
    meshFlag = true;
    lastError.clear();
    meshVertices.clear();
    meshIndices.clear();
    edges.clear();
    triangles.clear();
    materials.clear();
    lights.clear();
    boxMin = QVector3D(kLargest, kLargest, kLargest);
    boxMax = QVector3D(-kLargest, -kLargest, -kLargest);
    images.clear();
    nodes.clear();
    boneTable.clear();
    animations.clear();
    nodeChannels.clear();
    nodeTransforms.clear();
    boneCount = 0;
    vertexTotal = 0;
}

// Drops everything read so far and returns false, so a caller can pass the result straight on. The
// reset comes first because it clears the error text that is then set. The scene pointer is
// cleared along with the importer's scene, so it cannot dangle.
bool ModelFileLoader::Private::fail(const QString &reason)
{
    reset();
    scene = nullptr;
    importer.FreeScene();
    lastError = ModelFileLoader::tr("Assimp加载失败: %1").arg(reason);
    qWarning() << "[ModelFileLoader::loadModel]" << lastError;
    return false;
}

// Cleans up just as fail does, but shows the reason as it stands, without the import failure
// prefix, since the importer itself succeeded.
bool ModelFileLoader::Private::refuse(const QString &reason)
{
    reset();
    scene = nullptr;
    importer.FreeScene();
    lastError = reason;
    qWarning() << "[ModelFileLoader::loadModel]" << lastError;
    return false;
}

bool ModelFileLoader::Private::import(const QString &path)
{
    // STL and OBJ go to their own readers by name; any other file may be
    // glTF, whose node graph is checked before the importer unfolds it.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String("stl") && suffix != QLatin1String("obj")) {
        QFile file(path);
        const bool named = suffix == QLatin1String("gltf") || suffix == QLatin1String("glb");
        if (file.open(QIODevice::ReadOnly)) {
            // Peeking leaves the read position at the start, so readAll below still gets the whole
            // file. Trimming lets a JSON file begin with blanks or line breaks.
            const QByteArray head = file.peek(64).trimmed();
            // The contents count as well as the name, so a glTF file under another suffix is also
            // checked. A file that merely looks like one gets an empty answer and goes on to the
            // importer.
            if (named || head.startsWith("glTF") || head.startsWith('{') || head.startsWith("\xEF\xBB\xBF")) {
                const QString problem = GltfNodeGraph::problem(file.readAll(), named);
                if (!problem.isEmpty())
                    return fail(problem);
            }
        }
    }
    // Read without post-processing first: its steps trust the indices and
    // weights the file declares, which the guard checks in between.
    const aiScene *raw = importer.ReadFile(path.toUtf8().constData(), 0);
    // An incomplete scene or one without a root is refused here, since the tree walk in convert
    // reads the root without a test of its own.
    if (!raw || (raw->mFlags & AI_SCENE_FLAGS_INCOMPLETE) || !raw->mRootNode)
        return fail(QString::fromUtf8(importer.GetErrorString()));
    // The importer owns the scene and lets it be changed before its steps run.
    const QString problem = SceneGuard::checkAndRepair(*const_cast<aiScene *>(raw));
    if (!problem.isEmpty())
        return fail(problem);
    // The steps may replace or reject the scene, so the result is tested again and the raw pointer
    // is not used any more.
    scene = importer.ApplyPostProcessing(kImportFlags);
    if (!scene || (scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE) || !scene->mRootNode)
        return fail(QString::fromUtf8(importer.GetErrorString()));
    return true;
}

// Serves the image decoder with the n-th texture stored in the model, as a copy of its bytes. A
// number out of range, a missing texture or one that cannot be decoded gives an empty array.
QByteArray ModelFileLoader::Private::embeddedBytes(int number) const
{
    if (!scene || number < 0 || unsigned(number) >= scene->mNumTextures || !scene->mTextures
        || !scene->mTextures[number])
        return {};
    const aiTexture &texture = *scene->mTextures[number];
    // Only an encoded file (height 0) can decode; raw texels cannot.
    if (texture.mHeight != 0 || !texture.pcData || texture.mWidth > unsigned(std::numeric_limits<int>::max()))
        return {};
    return QByteArray(reinterpret_cast<const char *>(texture.pcData), int(texture.mWidth));
}

// Keeps the scene's order, so a mesh's material index can be used on this list unchanged. Images
// are decoded after the loop because the decoder takes the complete list.
void ModelFileLoader::Private::readMaterials()
{
    materials.reserve(scene->mNumMaterials);
    for (unsigned int i = 0; i < scene->mNumMaterials; ++i)
        materials.append(MaterialReader::read(*scene->mMaterials[i], scene));
    images.decode(
        materials, [this](const QString &name) { return resolveTexture(modelFolder, name); },
        [this](int number) { return embeddedBytes(number); });
}

// An index outside the scene's materials falls back to 0. In a scene without materials even 0
// names nothing, so users of the number still have to test it, as materialDiffuse does.
int ModelFileLoader::Private::materialNumber(const aiMesh &mesh) const
{
    const int number = static_cast<int>(mesh.mMaterialIndex);
    if (number < 0 || unsigned(number) >= scene->mNumMaterials)
        return 0;
    return number;
}

// Without any scene material the colour comes from a default one.
QVector3D ModelFileLoader::Private::materialDiffuse(int number) const
{
    if (number >= 0 && number < materials.size())
        return materials.at(number).diffuse;
    return Material().diffuse;
}

// The argument order matters: with the box value first, min and max keep it when the point's
// coordinate is not a number. An infinite coordinate does get in and is caught by the size check
// in loadModel.
void ModelFileLoader::Private::widenBox(const QVector3D &point)
{
    boxMin = QVector3D(std::min(boxMin.x(), point.x()), std::min(boxMin.y(), point.y()),
                       std::min(boxMin.z(), point.z()));
    boxMax = QVector3D(std::max(boxMax.x(), point.x()), std::max(boxMax.y(), point.y()),
                       std::max(boxMax.z(), point.z()));
}

// Converts one mesh for one node. A mesh that two nodes use is converted twice, with separate
// vertices and indices. Stored positions stay in the mesh's own space and the bone matrices place
// them later; the node transform is applied here just for the bounding box.
void ModelFileLoader::Private::processMesh(const aiMesh &mesh, const aiNode &node)
{
    bool hasTriangle = false;
    for (unsigned int f = 0; f < mesh.mNumFaces && !hasTriangle; ++f)
        hasTriangle = mesh.mFaces[f].mNumIndices >= 3;
    // One point primitive is enough to treat the whole mesh as a point cloud, even if it has
    // triangles too. A mesh made of lines alone also goes this way, since none of its faces has
    // three corners.
    if ((mesh.mPrimitiveTypes & aiPrimitiveType_POINT) || mesh.mNumFaces == 0 || !hasTriangle) {
        meshFlag = false;
        processPointCloud(mesh);
        return;
    }

    const int material = materialNumber(mesh);
    const QImage *diffuseImage = images.diffuseImage(material);
    const QImage *specularImage = images.specularImage(material);
    const QVector3D diffuse = materialDiffuse(material);
    const aiVector3D *uvs = mesh.mTextureCoords[0];
    const aiColor4D *colours = mesh.mColors[0];
    const bool hasTangents = mesh.mTangents && mesh.mBitangents;

    // convert has registered the visited nodes already. Should a name be missing, an identity
    // transform with a null node is entered, which is why bindBones tests the node pointer.
    auto found = nodeTransforms.find(toString(node.mName));
    if (found == nodeTransforms.end())
        found = nodeTransforms.insert(toString(node.mName), qMakePair(nullptr, QMatrix4x4()));
    const QMatrix4x4 global = found->second;

    QList<Vertex> vertices(mesh.mNumVertices);
    for (unsigned int j = 0; j < mesh.mNumVertices; ++j) {
        Vertex &vertex = vertices[j];
        vertex.position = toVector(mesh.mVertices[j]);
        if (mesh.mNormals)
            vertex.normal = toVector(mesh.mNormals[j]).normalized();
        // Must be set before the colour is chosen, because both texture lookups below read these
        // coordinates.
        if (uvs)
            vertex.texCoords = QVector2D(uvs[j].x, uvs[j].y);
        // The first source present wins: vertex colours, then the diffuse image, then the specular
        // image, then the material's plain colour. The plain colour is stored with alpha 0.
        if (colours)
            vertex.color = QVector4D(colours[j].r, colours[j].g, colours[j].b, colours[j].a);
        else if (diffuseImage)
            vertex.color = TextureSampler::sample(*diffuseImage, vertex.texCoords);
        else if (specularImage)
            vertex.color = TextureSampler::sampleAlphaWeighted(*specularImage, vertex.texCoords, QVector4D());
        else
            vertex.color = QVector4D(diffuse, 0.0f);
        if (hasTangents) {
            vertex.tangent = toVector(mesh.mTangents[j]).normalized();
            vertex.bitangent = toVector(mesh.mBitangents[j]).normalized();
        }
        vertex.materialIndex = material;
        widenBox(transformed(global, vertex.position));
    }

    // Binding has to happen while the vertices are still in this local list, which is moved away
    // at the end.
    if (mesh.mNumBones > 0 && mesh.mBones)
        bindBones(mesh, vertices);
    else
        bindToNode(mesh, node, vertices);

    // Only faces of three or more corners make triangles; the index list
    // carries the same three corners, so it stays a list of triangles.
    const uint base = uint(vertexTotal);
    QList<uint> indices;
    // Room for the most this mesh can add; skipped faces leave some of it unused.
    indices.reserve(qsizetype(mesh.mNumFaces) * 3);
    triangles.reserve(triangles.size() + mesh.mNumFaces);
    for (unsigned int f = 0; f < mesh.mNumFaces; ++f) {
        const aiFace &face = mesh.mFaces[f];
        if (face.mNumIndices < 3)
            continue;
        const unsigned int a = face.mIndices[0], b = face.mIndices[1], c = face.mIndices[2];
        // A face with a corner outside the mesh is dropped whole, so index list and triangle list
        // stay in step at three indices per triangle.
        if (a >= mesh.mNumVertices || b >= mesh.mNumVertices || c >= mesh.mNumVertices)
            continue;
        // The base shifts a corner to its place among all vertices of the model: after meshes with
        // 100 vertices in total, corner 5 becomes 105.
        indices << base + a << base + b << base + c;
        Triangle triangle;
        triangle.vertex1 = vertices.at(a).position;
        triangle.vertex2 = vertices.at(b).position;
        triangle.vertex3 = vertices.at(c).position;
        triangle.color1 = vertices.at(a).color;
        triangle.color2 = vertices.at(b).color;
        triangle.color3 = vertices.at(c).color;
        // The face normal comes from the order of the corners, not from the vertex normals. A
        // triangle without area gives a zero vector, as normalizing zero leaves zero.
        triangle.normal = QVector3D::crossProduct(triangle.vertex2 - triangle.vertex1,
                                                  triangle.vertex3 - triangle.vertex1).normalized();
        triangles.append(triangle);
    }
    // Counted before the move below, which empties the local list. The next mesh takes this total
    // as its base.
    vertexTotal += vertices.size();
    meshVertices.append(std::move(vertices));
    meshIndices.append(std::move(indices));
}

// Assimp lists vertices per bone, but the shader wants bones per vertex. The weights are therefore
// regrouped by vertex first, and the second loop picks and scales each vertex's share. Meshes that
// name the same bone share one id, and the offset matrix of the first mesh to name it is kept.
void ModelFileLoader::Private::bindBones(const aiMesh &mesh, QList<Vertex> &vertices)
{
    std::vector<std::vector<std::pair<int, float>>> influences(mesh.mNumVertices);
    for (unsigned int b = 0; b < mesh.mNumBones; ++b) {
        const aiBone *bone = mesh.mBones[b];
        if (!bone)
            continue;
        const QString name = toString(bone->mName);
        auto entry = boneTable.find(name);
        if (entry == boneTable.end()) {
            BoneNode node;
            node.boneId = boneCount++;
            node.offsetMatrix = toMatrix(bone->mOffsetMatrix);
            const auto transform = nodeTransforms.constFind(name);
            // An entry may hold a null node, and a bone may name no node at all; in both cases the
            // transform stays identity.
            if (transform != nodeTransforms.constEnd() && transform->first)
                node.globalTransform = toMatrix(transform->first->mTransformation);
            entry = boneTable.insert(name, node);
        }
        for (unsigned int w = 0; w < bone->mNumWeights; ++w) {
            const aiVertexWeight &weight = bone->mWeights[w];
            // The vertex number is used as an index into the influences, so one past the end would
            // write outside them. The weight is skipped with a warning and the rest of the bone
            // still counts.
            if (weight.mVertexId >= mesh.mNumVertices) {
                qWarning() << "[ModelFileLoader::loadModel] bone" << name << "names vertex" << weight.mVertexId
                           << "of" << mesh.mNumVertices << "; ignored";
                continue;
            }
            influences[weight.mVertexId].emplace_back(entry->boneId, weight.mWeight);
        }
    }
    for (unsigned int j = 0; j < mesh.mNumVertices; ++j) {
        Vertex &vertex = vertices[j];
        vertex.hasBone = 1.0f;
        auto &pairs = influences[j];
        // The shader takes four bones: keep the heaviest.
        std::stable_sort(pairs.begin(), pairs.end(),
                         [](const auto &a, const auto &b) { return a.second > b.second; });
        // The sort is stable, so bones of equal weight keep their order and the same file gives
        // the same four on each load.
        const int count = std::min<int>(int(pairs.size()), 4);
        float sum = 0.0f;
        for (int k = 0; k < count; ++k) {
            vertex.boneIds[k] = pairs[k].first;
            vertex.boneWeights[k] = pairs[k].second;
            sum += pairs[k].second;
        }
        // Scales the kept weights back to a sum of 1. With weights 0.4, 0.2 and four times 0.1,
        // the first four add up to 0.8 and become 0.5, 0.25, 0.125 and 0.125. The threshold avoids
        // dividing by a sum at or near zero, as for a vertex that no bone names.
        if (sum > 0.0001f) {
            for (int k = 0; k < count; ++k)
                vertex.boneWeights[k] /= sum;
        }
    }
}

// An unskinned mesh is bound to a pseudo-bone named after its node, so the
// view places every mesh through the bone matrices.
void ModelFileLoader::Private::bindToNode(const aiMesh &mesh, const aiNode &node, QList<Vertex> &vertices)
{
    const QString name = toString(node.mName);
    auto entry = boneTable.find(name);
    // Meshes of one node share its pseudo-bone, and a name that a real bone already holds is
    // reused with its id. A new entry keeps identity matrices, since the vertices need no offset.
    if (entry == boneTable.end()) {
        BoneNode bone;
        bone.boneId = boneCount++;
        entry = boneTable.insert(name, bone);
    }
    const bool hasTangents = mesh.mTangents && mesh.mBitangents;
    for (Vertex &vertex : vertices) {
        vertex.boneIds[0] = entry->boneId;
        vertex.boneWeights[0] = 1.0f;
        vertex.hasBone = 1.0f;
        // processMesh fills the tangents when the mesh brings both sets. In the other case fixed x
        // and y axes stand in, so each vertex still has two usable directions.
        if (!hasTangents) {
            vertex.tangent = QVector3D(1.0f, 0.0f, 0.0f);
            vertex.bitangent = QVector3D(0.0f, 1.0f, 0.0f);
        }
    }
}

// Turns each vertex into one drawn point. No triangles are added and no bone is bound, and the
// index list simply counts through the vertices.
void ModelFileLoader::Private::processPointCloud(const aiMesh &mesh)
{
    const int material = materialNumber(mesh);
    const QImage *diffuseImage = images.diffuseImage(material);
    const QImage *specularImage = images.specularImage(material);
    const QVector3D diffuse = materialDiffuse(material);
    const aiVector3D *uvs = mesh.mTextureCoords[0];
    const aiColor4D *colours = mesh.mColors[0];
    const uint base = uint(vertexTotal);

    QList<Vertex> vertices(mesh.mNumVertices);
    QList<uint> indices(mesh.mNumVertices);
    for (unsigned int i = 0; i < mesh.mNumVertices; ++i) {
        Vertex &vertex = vertices[i];
        vertex.position = toVector(mesh.mVertices[i]);
        // A cloud without normals faces along z, which gives the lighting a direction of unit
        // length.
        vertex.normal = mesh.mNormals ? toVector(mesh.mNormals[i]).normalized() : QVector3D(0.0f, 0.0f, 1.0f);
        if (colours)
            vertex.color = QVector4D(colours[i].r, colours[i].g, colours[i].b, colours[i].a);
        else if (uvs && diffuseImage && specularImage)
            vertex.color = TextureSampler::sample(*diffuseImage, QVector2D(uvs[i].x, uvs[i].y));
        else
            vertex.color = QVector4D(diffuse, 0.0f);
        vertex.materialIndex = material;
        // Point clouds are drawn where they are stored: no node transform.
        widenBox(vertex.position);
        // Shifted by the vertices of earlier meshes, just as triangle corners are, because clouds
        // and meshes share one numbering.
        indices[i] = base + i;
    }
    vertexTotal += vertices.size();
    meshVertices.append(std::move(vertices));
    meshIndices.append(std::move(indices));
}

// Copies the visits one to one, so the parent indices stay valid in this list. It has to run after
// the meshes, which fill the bone table. A node whose name is in the table takes over that bone's
// id and matrices; the others keep id -1.
void ModelFileLoader::Private::readNodes(const std::vector<NodeVisit> &visits)
{
    nodes.reserve(qsizetype(visits.size()));
    for (const NodeVisit &visit : visits) {
        BoneNode node;
        node.name = toString(visit.node->mName);
        node.parentIndex = visit.parent;
        node.localTransform = toMatrix(visit.node->mTransformation);
        const auto bone = boneTable.constFind(node.name);
        if (bone != boneTable.constEnd()) {
            node.boneId = bone->boneId;
            node.offsetMatrix = bone->offsetMatrix;
            node.globalTransform = bone->globalTransform;
        }
        nodes.append(node);
    }
}

// Copies the key frames of the animations and then links the nodes to the channels of the first
// one. The node list must be complete by now, since it sets the size and order of the links.
void ModelFileLoader::Private::readAnimations()
{
    if (!scene->mAnimations)
        return;
    for (unsigned int a = 0; a < scene->mNumAnimations; ++a) {
        const aiAnimation *source = scene->mAnimations[a];
        if (!source)
            continue;
        Animation animation;
        animation.duration = float(source->mDuration);
        animation.ticksPerSecond = float(source->mTicksPerSecond);
        // A null channel array ends the loop before its first round, whatever count the file
        // declares. The three key loops below use the same test.
        for (unsigned int c = 0; source->mChannels && c < source->mNumChannels; ++c) {
            const aiNodeAnim *channel = source->mChannels[c];
            if (!channel)
                continue;
            AnimationChannel converted;
            converted.nodeName = toString(channel->mNodeName);
            for (unsigned int k = 0; channel->mPositionKeys && k < channel->mNumPositionKeys; ++k) {
                const aiVectorKey &key = channel->mPositionKeys[k];
                converted.positionKeys.append({key.mValue.x, key.mValue.y, key.mValue.z, float(key.mTime)});
            }
            for (unsigned int k = 0; channel->mRotationKeys && k < channel->mNumRotationKeys; ++k) {
                const aiQuatKey &key = channel->mRotationKeys[k];
                // The values follow the field order of QuatKey, with w first and the time last.
                converted.rotationKeys.append(
                    {key.mValue.w, key.mValue.x, key.mValue.y, key.mValue.z, float(key.mTime)});
            }
            for (unsigned int k = 0; channel->mScalingKeys && k < channel->mNumScalingKeys; ++k) {
                const aiVectorKey &key = channel->mScalingKeys[k];
                converted.scalingKeys.append({key.mValue.x, key.mValue.y, key.mValue.z, float(key.mTime)});
            }
            animation.channels.append(converted);
        }
        animations.append(animation);
    }
    if (animations.isEmpty())
        return;
    // Pointers into the first animation's channels: the list is complete
    // and no longer grows.
    QList<AnimationChannel> &channels = animations.first().channels;
    // Starts with null for every node, so a node that no channel names is recognised as not
    // animated. Adding or removing channels later would invalidate the pointers set below.
    nodeChannels.fill(nullptr, nodes.size());
    for (qsizetype n = 0; n < nodes.size(); ++n) {
        for (AnimationChannel &channel : channels) {
            if (channel.nodeName == nodes.at(n).name) {
                nodeChannels[n] = &channel;
                // The first channel with the node's name wins; later ones of that name are not
                // linked.
                break;
            }
        }
    }
}

void ModelFileLoader::Private::readLights()
{
    if (!scene->mLights)
        return;
    for (unsigned int i = 0; i < scene->mNumLights; ++i) {
        const aiLight *source = scene->mLights[i];
        if (!source)
            continue;
        Light light;
        switch (source->mType) {
        case aiLightSource_DIRECTIONAL: light.type = 0; break;
        case aiLightSource_POINT: light.type = 1; break;
        case aiLightSource_SPOT: light.type = 2; break;
        // This continue belongs to the for loop, not to the switch, so a light of another type is
        // left out of the list.
        default: continue;
        }
        light.color = QVector3D(source->mColorDiffuse.r, source->mColorDiffuse.g, source->mColorDiffuse.b);
        light.position = toVector(source->mPosition);
        light.direction = toVector(source->mDirection);
        light.constant = source->mAttenuationConstant;
        light.linear = source->mAttenuationLinear;
        light.quadratic = source->mAttenuationQuadratic;
        // Assimp gives cone angles in radians, while the light stores degrees: pi / 6 becomes 30.
        light.cutOff = loaderDegrees(source->mAngleInnerCone);
        light.outerCutOff = loaderDegrees(source->mAngleOuterCone);
        lights.append(light);
    }
}

// Runs the conversion steps in the order their data needs. It expects the scene that import has
// accepted, with a root that is not null.
void ModelFileLoader::Private::convert()
{
    readMaterials();
    const std::vector<NodeVisit> visits = preOrder(scene->mRootNode);

    std::vector<QMatrix4x4> globals(visits.size());
    // One pass is enough, because a parent comes before its children in the visits and its global
    // transform is ready when they ask for it. The root starts from identity. The parent stands on
    // the left, so a point goes through the node's own transform first.
    for (size_t i = 0; i < visits.size(); ++i) {
        const NodeVisit &visit = visits[i];
        const QMatrix4x4 parent = visit.parent < 0 ? QMatrix4x4() : globals[size_t(visit.parent)];
        globals[i] = parent * toMatrix(visit.node->mTransformation);
        nodeTransforms.insert(toString(visit.node->mName), qMakePair(visit.node, globals[i]));
    }

    // A second loop, because a bone may name a node that comes later in the tree: every transform
    // has to be registered before the first mesh is bound.
    for (const NodeVisit &visit : visits) {
        for (unsigned int i = 0; i < visit.node->mNumMeshes; ++i) {
            const aiMesh *mesh = scene->mMeshes[visit.node->mMeshes[i]];
            // A mesh that declares vertices but has no array for them is skipped, as reading it
            // would go through a null pointer. One with zero vertices passes and adds empty lists.
            if (mesh && (mesh->mVertices || mesh->mNumVertices == 0))
                processMesh(*mesh, *visit.node);
        }
    }

    readNodes(visits);
    readAnimations();
    readLights();
}

ModelFileLoader::ModelFileLoader()
    : d(new Private)
{
}

ModelFileLoader::~ModelFileLoader()
{
    // The importer sits inside Private, so this frees the Assimp scene as well.
    delete d;
}

bool ModelFileLoader::loadModel(const QString &filePath)
{
    // The previous model is gone from here on, even if the new file turns out to be unreadable.
    d->reset();
    d->scene = nullptr;
    // Set before the conversion, which resolves relative texture names against this folder.
    d->modelFolder = QFileInfo(filePath).absolutePath();
    try {
        if (!d->import(filePath))
            return false;
        d->convert();
        // An STL of "solid" and "endsolid" alone reads as a mesh without a
        // face; shown at 0 x 0 x 0 it could only be marked at nowhere.
        if (d->vertexTotal == 0)
            return d->fail(tr("文件中没有三角面"));
        // Node transforms can carry finite points past what a float holds,
        // and a model whose every vertex is one point has no size that any
        // scale could make markable.
        const QVector3D extent = d->boxMax - d->boxMin;
        // Also catches corners that are finite themselves: from -3e38 to 3e38 the extent would be
        // 6e38, more than a float holds, and becomes infinite.
        if (!std::isfinite(extent.x()) || !std::isfinite(extent.y()) || !std::isfinite(extent.z()))
            return d->refuse(tr("模型的坐标超出了可以计算的范围"));
        // All three extents must be zero for a refusal, so a flat model of 10 x 10 x 0 is
        // accepted.
        if (extent.x() <= 0.0f && extent.y() <= 0.0f && extent.z() <= 0.0f)
            return d->refuse(tr("模型没有尺寸：所有顶点都在同一点上"));
    } catch (const std::exception &error) {
        // Out of memory on a huge model, or a throw from the importer's steps.
        return d->fail(QString::fromLocal8Bit(error.what()));
    }
    d->loaded = true;
    return true;
}

bool ModelFileLoader::isLoaded() const { return d->loaded; }
QString ModelFileLoader::lastError() const { return d->lastError; }

QString ModelFileLoader::resolveTexturePath(const QString &textureName) const
{
    return resolveTexture(d->modelFolder, textureName);
}

QList<Triangle> &ModelFileLoader::triangles() { return d->triangles; }
QList<Edge> &ModelFileLoader::edges() { return d->edges; }
QList<QList<Vertex>> &ModelFileLoader::meshVertices() { return d->meshVertices; }
QList<QList<uint>> &ModelFileLoader::meshIndices() { return d->meshIndices; }
QList<Material> &ModelFileLoader::materials() { return d->materials; }
QList<Light> &ModelFileLoader::lights() { return d->lights; }
QVector3D ModelFileLoader::boundingBoxMin() const { return d->boxMin; }
QVector3D ModelFileLoader::boundingBoxMax() const { return d->boxMax; }

// With any number of materials other than one, a loaded model answers true without a look at them.
// A single material must have both a path and image bytes, though they may sit in different slots.
bool ModelFileLoader::hasTexture() const
{
    if (!d->loaded)
        return false;
    if (d->materials.size() != 1)
        return true;
    const Material &only = d->materials.first();
    const bool named = !only.diffuseTexturePath.isEmpty() || !only.specularTexturePath.isEmpty()
        || !only.normalTexturePath.isEmpty();
    const bool embedded = !only.diffuseTextureData.isEmpty() || !only.specularTextureData.isEmpty()
        || !only.normalTextureData.isEmpty();
    return named && embedded;
}

bool ModelFileLoader::isMesh() const { return d->meshFlag; }
QList<BoneNode> &ModelFileLoader::nodes() { return d->nodes; }
QList<Animation> &ModelFileLoader::animations() { return d->animations; }
int ModelFileLoader::boneCount() const { return d->boneCount; }
// Does nothing, but the interface declares it pure virtual, so a body is needed for the class to
// be created.
void ModelFileLoader::reserved() {}
QList<AnimationChannel *> &ModelFileLoader::nodeChannels() { return d->nodeChannels; }
