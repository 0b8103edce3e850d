/*
 * Stateless helpers that recognise an image by its leading bytes, format a log line as HTML, and
 * build and write the path for a file the server named.
 */
#include "stl3D/ReliefOrderRules.h"

#include <QFile>

namespace ReliefOrderRules {

// A head shorter than a signature cannot match it, so empty input gives false.
bool isImageHeader(const QByteArray &head)
{
    static const QByteArray signatures[] = {
        QByteArray::fromHex("89504E470D0A1A0A"), // PNG
        QByteArray::fromHex("FFD8FF"),           // JPEG
        QByteArrayLiteral("GIF8"),
        QByteArrayLiteral("BM"),
    };
    for (const QByteArray &signature : signatures) {
        if (head.startsWith(signature))
            return true;
    }
    return false;
}

bool isImageFile(const QString &path)
{
    // Eight bytes cover the longest signature, PNG's; a file that cannot be opened counts as no
    // image.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return isImageHeader(file.read(8));
}

QString logLineHtml(const QDateTime &at, const QString &text, bool isError)
{
    // Escaping comes before the wrapping tags are added, so a "<" in the text shows literally
    // while the tags still work.
    const QString line =
        (at.toString(QStringLiteral("[yyyy-MM-dd hh:mm:ss]")) + QLatin1Char(' ') + text).toHtmlEscaped();
    // The span keeps a plain line recognised as rich text, so its escapes
    // are read back as the characters they stand for.
    return isError ? QStringLiteral("<font color='red'>%1</font>").arg(line)
                   : QStringLiteral("<span>%1</span>").arg(line);
}

QString proposedSavePath(const QString &folder, const QString &serverFileName)
{
    QString name = serverFileName;
    // Backslashes become slashes first so one split handles both: "a\b/c.stl" gives "c.stl".
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.section(QLatin1Char('/'), -1);
    // A bare dot name would point at a directory; cleared, it leaves just the folder and a
    // trailing slash.
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        name.clear();
    return folder + QLatin1Char('/') + name;
}

FileWriter::Result saveBytes(const QString &path, const QByteArray &bytes)
{
    return FileWriter::write(path, bytes);
}

} // namespace ReliefOrderRules
