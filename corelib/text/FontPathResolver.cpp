/*
 * Rebuilds a stored font path by cutting it down to its file name and joining that to a folder
 * chosen by the name's suffix. loadedFontPath makes one exception and otherwise hands over to
 * fontPath. Whether the file exists is not checked here.
 */
#include "text/FontPathResolver.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

QString lowerSuffix(const QString &fileName)
{
    // A name without a dot has an empty suffix and so goes to the shxfont folder in fontPath.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot < 0 ? QString() : fileName.mid(dot + 1).toLower();
}

bool isTrueType(const QString &fileName)
{
    return lowerSuffix(fileName).contains(QLatin1String("ttf"));
}

} // namespace

FontPathResolver::FontPathResolver(const QString &fontsRoot, const QString &programDir)
    : m_fontsRoot(fontsRoot),
      m_programDir(programDir.isEmpty() ? QCoreApplication::applicationDirPath() : programDir)
{
}

QString FontPathResolver::fileName(const QString &path)
{
    // With no separator both searches give -1, so the cut falls at 0 and the whole name is kept.
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(cut + 1);
}

QString FontPathResolver::folder(const QString &kind) const
{
    if (!m_fontsRoot.isEmpty())
        return m_fontsRoot + u'/' + kind + u'/';
    return m_programDir + QLatin1String("/fonts/") + kind + u'/';
}

QString FontPathResolver::fontPath(const QString &path) const
{
    const QString name = fileName(path);
    return folder(isTrueType(name) ? QStringLiteral("ttffont") : QStringLiteral("shxfont")) + name;
}

QString FontPathResolver::loadedFontPath(const QString &path) const
{
    const QString name = fileName(path);
    if (m_fontsRoot.isEmpty() && !isTrueType(name)
        && !lowerSuffix(name).contains(QLatin1String("shx")))
        return path;
    return fontPath(path);
}

QString FontPathResolver::bigFontPath(const QString &path) const
{
    return folder(QStringLiteral("shxzhfont")) + fileName(path);
}
