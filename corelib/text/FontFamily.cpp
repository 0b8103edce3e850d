#include "text/FontFamily.h"

#include "text/GlyphOutlineCache.h"

#include <QFontDatabase>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

QString fontFamilyForFile(const QString &fontFile)
{
    // Registering a file again would add a second copy of it to the
    // database, so the answer is kept per path for the whole process.
    static QHash<QString, QString> families;
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    const auto known = families.constFind(fontFile);
    if (known != families.constEnd())
        return known.value();
    const int id = QFontDatabase::addApplicationFont(fontFile);
    // A new file may take over a family name outlines were kept under.
    if (id >= 0)
        GlyphOutlineCache::clear();
    const QStringList found = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    const QString family = found.isEmpty() ? fontFile : found.first();
    families.insert(fontFile, family);
    return family;
}
