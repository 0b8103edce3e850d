#pragma once

#include "types/Material.h"

#include <QImage>
#include <QList>

#include <functional>

// The decoded diffuse and specular images of a model's materials, which the
// loader samples for vertex colours. Every image is in RGBA8888.
class TextureImages
{
public:
    // Resolves a texture file name against the model's folder.
    using PathResolver = std::function<QString(const QString &)>;
    // The bytes of the n-th texture embedded in the model file, or none.
    using EmbeddedBytes = std::function<QByteArray(int)>;

    void clear();
    // Decodes the textures of all materials. When no material has a diffuse
    // image, every material gets one white texel, so untextured models
    // sample white.
    void decode(const QList<Material> &materials, const PathResolver &resolvePath,
                const EmbeddedBytes &embeddedBytes);

    // Null when the material has no image of that kind.
    const QImage *diffuseImage(int materialIndex) const;
    const QImage *specularImage(int materialIndex) const;

    // An encoded image in any of the formats the image library reads, or a
    // null image.
    static QImage decodeBytes(const QByteArray &bytes, bool tryNamedFormats);

private:
    static const QImage *lookup(const QList<QImage> &images, const QList<int> &index, int materialIndex);
    static int append(QList<QImage> &images, const QImage &image);
    static QImage loadFile(const QString &path);

    QList<QImage> m_diffuseImages;
    QList<QImage> m_specularImages;
    QList<int> m_diffuseImageIndex;
    QList<int> m_specularImageIndex;
};
