#pragma once

#include "SolvaneGlobal.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>

#include <functional>

class QOpenGLFunctions_4_3_Core;

// GL textures of the view, one per texture key for the view's lifetime. A
// key is a file path or "*embedded_<n>", whose image comes from the bytes
// the material carries; the first bytes seen under a key decide its texture.
class SOLVANE_EXPORT TextureCache
{
public:
    using PathResolver = std::function<QString(const QString &)>;

    // gl belongs to the context the textures are made in; it must be current
    // for load() and release().
    TextureCache(QOpenGLFunctions_4_3_Core *gl, PathResolver resolvePath);

    // The texture name for the key, 0 when there is no image; a key that gave
    // none is tried again next time.
    uint load(const QString &key, const QByteArray &embeddedBytes);

    // Deletes every texture made so far.
    void release();

    int size() const { return int(m_textures.size()); }

    // The image a key stands for in RGBA8888, null when it has none.
    static QImage imageFor(const QString &key, const QByteArray &embeddedBytes,
                           const PathResolver &resolvePath);

private:
    QOpenGLFunctions_4_3_Core *m_gl;
    PathResolver m_resolvePath;
    QHash<QString, uint> m_textures;
};
