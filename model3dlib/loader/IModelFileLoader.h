#pragma once

#include "loader/BoneNode.h"
#include "loader/ModelAnimation.h"
#include "types/Edge.h"
#include "types/Light.h"
#include "types/Material.h"
#include "types/Triangle.h"
#include "types/Vertex.h"

#include <QList>
#include <QString>
#include <QVector3D>

// A model file read into flat lists. The list accessors hand out the
// loader's own lists; every loadModel replaces all of them.
class IModelFileLoader
{
public:
    virtual ~IModelFileLoader() = default;
    virtual bool loadModel(const QString &filePath) = 0;
    virtual bool isLoaded() const = 0;
    virtual QString lastError() const = 0;
    virtual QString resolveTexturePath(const QString &textureName) const = 0;
    virtual QList<Triangle> &triangles() = 0;
    virtual QList<Edge> &edges() = 0;
    // One vertex list per mesh; index lists hold numbers into the
    // concatenation of all vertex lists.
    virtual QList<QList<Vertex>> &meshVertices() = 0;
    virtual QList<QList<uint>> &meshIndices() = 0;
    virtual QList<Material> &materials() = 0;
    virtual QList<Light> &lights() = 0;
    virtual QVector3D boundingBoxMin() const = 0;
    virtual QVector3D boundingBoxMax() const = 0;
    virtual bool hasTexture() const = 0;
    virtual bool isMesh() const = 0;
    virtual QList<BoneNode> &nodes() = 0;
    virtual QList<Animation> &animations() = 0;
    virtual int boneCount() const = 0;
    virtual void reserved() = 0;
    virtual QList<AnimationChannel *> &nodeChannels() = 0;
};
