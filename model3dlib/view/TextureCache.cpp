/*
 * Creates OpenGL textures on demand and hands out the same name again for a repeated key. load()
 * looks in the hash first, has imageFor() decode the file or the embedded bytes, uploads the
 * pixels and records the name; release() deletes what the hash holds.
 */
#include "view/TextureCache.h"

#include <QDir>
#include <QOpenGLFunctions_4_3_Core>

namespace {
const QString EmbeddedPrefix = QStringLiteral("*embedded_");
}

TextureCache::TextureCache(QOpenGLFunctions_4_3_Core *gl, PathResolver resolvePath)
    : m_gl(gl)
    , m_resolvePath(std::move(resolvePath))
{
}

QImage TextureCache::imageFor(const QString &key, const QByteArray &embeddedBytes,
                              const PathResolver &resolvePath)
{
    QImage image;
    if (key.startsWith(EmbeddedPrefix)) {
        if (!embeddedBytes.isEmpty())
            image.loadFromData(embeddedBytes);
    } else if (!key.isEmpty()) {
        // A relative key goes through the resolver if there is one; otherwise the key is loaded as
        // it stands.
        const QString path = QDir::isAbsolutePath(key) || !resolvePath ? key : resolvePath(key);
        image.load(path);
    }
    if (image.isNull())
        return {};
    // load() uploads as GL_RGBA with unsigned bytes, so the pixels must be in exactly this byte
    // order.
    return image.convertToFormat(QImage::Format_RGBA8888);
}

uint TextureCache::load(const QString &key, const QByteArray &embeddedBytes)
{
    const auto known = m_textures.constFind(key);
    if (known != m_textures.constEnd())
        return *known;

    const QImage image = imageFor(key, embeddedBytes, m_resolvePath);
    if (image.isNull())
        return 0;

    GLuint texture = 0;
    m_gl->glGenTextures(1, &texture);
    if (texture == 0)
        return 0;
    m_gl->glBindTexture(GL_TEXTURE_2D, texture);
    // QImage rows are 4-byte aligned already in RGBA8888; rows go up as
    // stored, the loader flips texture coordinates instead.
    m_gl->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    m_gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width(), image.height(), 0, GL_RGBA,
                       GL_UNSIGNED_BYTE, image.constBits());
    // The minifying filter below reads the mipmap levels; without them the texture would be
    // incomplete.
    m_gl->glGenerateMipmap(GL_TEXTURE_2D);
    m_gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    m_gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    m_gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    m_gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    m_gl->glBindTexture(GL_TEXTURE_2D, 0);
    m_textures.insert(key, texture);
    return texture;
}

void TextureCache::release()
{
    for (const uint texture : std::as_const(m_textures)) {
        const GLuint name = texture;
        m_gl->glDeleteTextures(1, &name);
    }
    // Forgetting the names makes a later load() create a texture anew instead of returning a
    // deleted one.
    m_textures.clear();
}
