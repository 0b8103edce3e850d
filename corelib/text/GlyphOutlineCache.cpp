/*
 * Keeps character outlines in one process-wide table, keyed by QFont::key and then by UTF-16 unit.
 * outline looks a glyph up under the mutex, draws it unlocked when it is absent and locks again to
 * store it; clear and size take the same mutex.
 */
#include "text/GlyphOutlineCache.h"

#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {

struct GlyphOutlines
{
    QMutex mutex;
    QHash<QString, QHash<char16_t, QPainterPath>> byFont;
    qsizetype count = 0;
    bool watching = false;
};

GlyphOutlines &glyphOutlines()
{
    static GlyphOutlines outlines;
    return outlines;
}

} // namespace

QPainterPath GlyphOutlineCache::outline(const QFont &font, QChar character)
{
    GlyphOutlines &cache = glyphOutlines();
    const QString key = font.key();
    {
        QMutexLocker lock(&cache.mutex);
        // The connection needs an application object; until one exists the flag stays false and a
        // later call tries again.
        if (!cache.watching && qGuiApp) {
            cache.watching = true;
            QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp, &GlyphOutlineCache::clear);
        }
        const auto glyphs = cache.byFont.constFind(key);
        if (glyphs != cache.byFont.constEnd()) {
            const auto found = glyphs->constFind(character.unicode());
            if (found != glyphs->constEnd())
                return found.value();
        }
    }
    QPainterPath path;
    path.addText(QPointF(0, 0), font, QString(character));
    QMutexLocker lock(&cache.mutex);
    // Emptying comes before the insert: at 50000 the table is dropped and the new outline brings
    // the count to 1.
    if (cache.count >= maxOutlines) {
        cache.byFont.clear();
        cache.count = 0;
    }
    cache.byFont[key].insert(character.unicode(), path);
    ++cache.count;
    return path;
}

void GlyphOutlineCache::clear()
{
    GlyphOutlines &cache = glyphOutlines();
    QMutexLocker lock(&cache.mutex);
    cache.byFont.clear();
    cache.count = 0;
}

qsizetype GlyphOutlineCache::size()
{
    GlyphOutlines &cache = glyphOutlines();
    QMutexLocker lock(&cache.mutex);
    return cache.count;
}
