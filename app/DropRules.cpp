#include "DropRules.h"

#include <QFileInfo>
#include <QStringList>
#include <QUrl>

bool DropRules::isSupportedFileSuffix(const QString &suffix)
{
    // A DWG drawing is taken as well, though nothing here reads it: the
    // drawing reader then tells the operator why, instead of the drop or the
    // file dialog passing over it in silence.
    static const QStringList suffixes = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                         QStringLiteral("gif"), QStringLiteral("bmp"),  QStringLiteral("webp"),
                                         QStringLiteral("dxf"), QStringLiteral("cad"),  QStringLiteral("dwg"),
                                         QStringLiteral("svg"), QStringLiteral("plt"),  QStringLiteral("ai"),
                                         QStringLiteral("nc")};
    return suffixes.contains(suffix.toLower());
}

bool DropRules::isSupportedFile(const QString &path)
{
    return !path.isEmpty() && isSupportedFileSuffix(QFileInfo(path).suffix());
}

QString DropRules::enterPath(const QUrl &url)
{
    if (url.isLocalFile() || url.scheme() == QLatin1String("file"))
        return url.toLocalFile();
    return QString();
}

QString DropRules::dropPath(const QUrl &url)
{
    QString path;
    if (url.isLocalFile()) {
        path = url.toLocalFile();
    } else if (url.scheme() == QLatin1String("file")) {
        path = url.toLocalFile();
        if (path.isEmpty()) {
            path = url.path(QUrl::FullyDecoded);
            if (path.startsWith(QLatin1Char('/')))
                path.remove(0, 1);
        }
    }
    // Some desktops hand over a URL whose local form is the URL text itself.
    const QString text = url.toString();
    if (path.isEmpty() || path == text) {
        path = text;
        for (const char *prefix : {"file:///", "file://", "file:"}) {
            if (path.startsWith(QLatin1String(prefix))) {
                path.remove(0, int(qstrlen(prefix)));
                break;
            }
        }
    }
    return path;
}
