/*
 * Gives each distinct file an entry name that is unique regardless of case, then rewrites the XML
 * of shapes to match. Sources must go through add before writeElement runs, since it knows only
 * the renames recorded so far. The file and entry name lists grow together, so equal indexes
 * belong together.
 */
#include "canvas/document/PackedSources.h"

#include <QBuffer>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// The same file, however a shape spelled its path.
QString fileKey(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    // The canonical path is empty for a file that does not exist, so such files are told apart by
    // absolute path.
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

} // namespace

PackedSources::PackedSources(const QString &reserved)
{
    if (!reserved.isEmpty())
        m_taken.insert(reserved.toLower());
}

QString PackedSources::add(const QString &path)
{
    const QString key = fileKey(path);
    QString entry = m_entryByFile.value(key);
    if (entry.isEmpty()) {
        entry = freeName(QFileInfo(path).fileName());
        m_entryByFile.insert(key, entry);
        m_taken.insert(entry.toLower());
        m_files << path;
        m_entryNames << entry;
    }
    // Checked for known files too: a link with another name can lead to a file already packed, and
    // its path must then name that entry.
    if (entry == QFileInfo(path).fileName())
        return path;
    // Stored paths may use either separator; only the file name is read back.
    const qsizetype cut = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    // Without a separator cut is -1 and the whole path is replaced; "art/logo.svg" becomes
    // "art/logo-1.svg".
    const QString renamedPath = path.left(cut + 1) + entry;
    m_renamed.insert(path, renamedPath);
    return renamedPath;
}

QString PackedSources::freeName(const QString &fileName) const
{
    if (!m_taken.contains(fileName.toLower()))
        return fileName;
    const QFileInfo info(fileName);
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    // The number goes before the last suffix only: "a.tar.gz" is tried as "a.tar-1.gz", then
    // "a.tar-2.gz".
    for (int n = 1;; ++n) {
        const QString candidate = QStringLiteral("%1-%2%3").arg(base).arg(n).arg(suffix);
        if (!m_taken.contains(candidate.toLower()))
            return candidate;
    }
}

void PackedSources::writeElement(QXmlStreamWriter &xml, const std::function<void(QXmlStreamWriter *)> &write) const
{
    if (m_renamed.isEmpty()) {
        write(&xml);
        return;
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter side(&buffer);
    write(&side);
    QXmlStreamReader reader(buffer.data());
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            xml.writeStartElement(reader.qualifiedName().toString());
            for (const QXmlStreamAttribute &a : reader.attributes()) {
                const QString value = a.value().toString();
                // Only a value equal to the whole stored path is replaced; a path inside longer
                // text stays.
                xml.writeAttribute(a.qualifiedName().toString(), m_renamed.value(value, value));
            }
            break;
        case QXmlStreamReader::EndElement:
            xml.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            if (!reader.isWhitespace())
                xml.writeCharacters(reader.text().toString());
            break;
        default:
            break;
        }
    }
}
