/*
 * Translates an imported material into the program's own one in a single pass: start from
 * defaults, overwrite them with the keys that exist, derive what is still lacking, then fetch the
 * textures. The derivations depend on their order, since roughness may come from shininess,
 * shininess may then come from roughness, and the tint needs the final opacity. The texture reader
 * leaves its outputs alone when a slot is empty, which lets one output pair be offered to a second
 * texture type.
 */
#include "loader/MaterialReader.h"

#include <assimp/material.h>
#include <assimp/scene.h>

#include <QtGlobal>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {
bool readColour(const aiMaterial &source, const char *key, aiColor4D &colour)
{
    return aiGetMaterialColor(&source, key, 0, 0, &colour) == aiReturn_SUCCESS;
}

// Reads into a local, so the caller's default survives a missing key or an empty array.
bool readFloat(const aiMaterial &source, const char *key, float &value)
{
    float read = 0.0f;
    unsigned int count = 1;
    if (aiGetMaterialFloatArray(&source, key, 0, 0, &read, &count) != aiReturn_SUCCESS || count < 1)
        return false;
    value = read;
    return true;
}

QVector3D rgb(const aiColor4D &colour)
{
    return {colour.r, colour.g, colour.b};
}

// The bytes of an embedded texture: the encoded file for a compressed one
// (height 0), four bytes a texel for a raw one. A size the texture cannot
// hold in one byte array is left out.
QByteArray embeddedBytes(const aiTexture &texture)
{
    if (!texture.pcData)
        return {};
    // Widened to 64 bits before multiplying: 32768 by 32768 texels of four bytes are 4294967296
    // bytes, which would wrap to 0 in 32 bits and pass for an empty texture.
    const qint64 size = texture.mHeight == 0
        ? qint64(texture.mWidth)
        : qint64(texture.mWidth) * qint64(texture.mHeight) * 4;
    if (size <= 0 || size > std::numeric_limits<int>::max())
        return {};
    return QByteArray(reinterpret_cast<const char *>(texture.pcData), size);
}

void readTextureSlot(const aiMaterial &source, const aiScene *scene, aiTextureType type,
                     QString &path, QByteArray &data)
{
    if (aiGetMaterialTextureCount(&source, type) == 0)
        return;
    aiString name;
    if (aiGetMaterialTexture(&source, type, 0, &name) != aiReturn_SUCCESS)
        return;
    if (name.length > 0 && name.data[0] == '*') {
        // "*<n>" names the n-th texture inside the model file.
        const long number = std::strtol(name.data + 1, nullptr, 10);
        // The number comes from the model file, so it is held against the texture count before it
        // is used as an index. A bad one leaves path and data as they were.
        if (!scene || number < 0 || !scene->mTextures || number >= long(scene->mNumTextures)
            || !scene->mTextures[number])
            return;
        data = embeddedBytes(*scene->mTextures[number]);
        path = QStringLiteral("*embedded_%1").arg(number);
        return;
    }
    path = QString::fromUtf8(name.C_Str());
}
} // namespace

namespace MaterialReader {

Material read(const aiMaterial &source, const aiScene *scene)
{
    Material material;
    aiString name;
    if (aiGetMaterialString(&source, AI_MATKEY_NAME, &name) == aiReturn_SUCCESS)
        material.name = QString::fromUtf8(name.C_Str());

    QVector3D ambient(0.2f, 0.2f, 0.2f);
    QVector3D specular(0.0f, 0.0f, 0.0f);
    float shininess = 0.0f;
    float opacity = 1.0f;
    aiColor4D diffuse(0.8f, 0.8f, 0.8f, 1.0f);
    float transmission = 0.0f;
    float roughness = 0.5f;
    float metallic = 0.0f;

    aiColor4D colour;
    if (readColour(source, "$clr.ambient", colour))
        ambient = rgb(colour);
    if (readColour(source, "$clr.specular", colour))
        specular = rgb(colour);
    readFloat(source, "$mat.shininess", shininess);
    readFloat(source, "$mat.opacity", opacity);
    // The classic key wins over the base colour. The default is set again when both fail, so
    // nothing depends on what a failed read leaves in the variable.
    if (!readColour(source, "$clr.diffuse", diffuse) && !readColour(source, "$clr.base", diffuse))
        diffuse = aiColor4D(0.8f, 0.8f, 0.8f, 1.0f);
    readFloat(source, "$mat.transmission.factor", transmission);
    // Without a roughness key, a positive shininess is converted on a scale to 100: 36 gives 1 -
    // 0.6 = 0.4, and 100 gives 0.
    if (!readFloat(source, "$mat.roughnessFactor", roughness) && shininess > 0.0f)
        roughness = 1.0f - std::sqrt(shininess / 100.0f);
    readFloat(source, "$mat.metallicFactor", metallic);

    float alpha;
    // Transmission overrides opacity altogether: 0.3 gives alpha 0.7. Otherwise a diffuse alpha
    // below 0.99 competes with the opacity and the smaller one, the more see-through, is taken.
    if (transmission > 0.0f)
        alpha = 1.0f - transmission;
    else if (diffuse.a < 0.99f)
        alpha = std::min(opacity, diffuse.a);
    else
        alpha = opacity;

    // A dark see-through material would vanish in the view: tint it.
    QVector3D diffuseRgb = rgb(diffuse);
    if (alpha < 0.95f && diffuseRgb.length() < 0.1f)
        diffuseRgb = QVector3D(0.1f, 0.1f, 0.15f);

    // Fills in a highlight size from the roughness: a material with neither key has roughness 0.5
    // and gets 64. A given shininess above 0 and up to 1 without a roughness key is kept, because
    // it converts to a roughness of at least 0.9.
    if (shininess <= 1.0f && roughness < 0.8f)
        shininess = std::max((1.0f - roughness) * 128.0f, 10.0f);

    // Glass and metal without a specular colour still need highlights.
    const bool noSpecular = std::fabs(specular.x()) < 0.01f && std::fabs(specular.y()) < 0.01f
        && std::fabs(specular.z()) < 0.01f;
    if ((transmission > 0.0f || metallic > 0.5f) && noSpecular)
        specular = QVector3D(1.0f, 1.0f, 1.0f);

    material.ambient = ambient;
    material.diffuse = diffuseRgb;
    material.specular = specular;
    material.shininess = shininess;
    material.alpha = alpha;

    readTextureSlot(source, scene, aiTextureType_DIFFUSE, material.diffuseTexturePath, material.diffuseTextureData);
    // The base colour texture is a fallback, asked for when the diffuse slot yielded neither a
    // path nor bytes.
    if (material.diffuseTexturePath.isEmpty() && material.diffuseTextureData.isEmpty())
        readTextureSlot(source, scene, aiTextureType_BASE_COLOR, material.diffuseTexturePath,
                        material.diffuseTextureData);
    readTextureSlot(source, scene, aiTextureType_SPECULAR, material.specularTexturePath, material.specularTextureData);
    readTextureSlot(source, scene, aiTextureType_NORMALS, material.normalTexturePath, material.normalTextureData);
    // A height map stands in for the normal map when both are given.
    readTextureSlot(source, scene, aiTextureType_HEIGHT, material.normalTexturePath, material.normalTextureData);
    return material;
}

} // namespace MaterialReader

