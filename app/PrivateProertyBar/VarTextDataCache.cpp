/*
 * Answers from memory while a file's absolute path, size and modification time match the stored
 * entry, and parses the file again otherwise. Existence and suffix are checked first, so a path
 * refused there neither counts as a read nor touches the cache.
 */
#include "PrivateProertyBar/VarTextDataCache.h"

#include "text/VarTextDataFile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
struct DataCacheTexts
{
    Q_DECLARE_TR_FUNCTIONS(VarTextDataCache)
};
} // namespace

bool VarTextDataCache::read(const QString &path, VarTextFileData &data, QString &error)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        error = DataCacheTexts::tr("文件 %1 不存在").arg(path);
        return false;
    }
    const QString suffix = info.suffix().toLower();
    if (suffix != QLatin1String("txt") && suffix != QLatin1String("csv") && suffix != QLatin1String("xlsx")) {
        error = DataCacheTexts::tr("文件 %1 不是文本、CSV 或 XLSX 文件").arg(path);
        return false;
    }
    const QString key = info.absoluteFilePath();
    const qint64 size = info.size();
    const QDateTime modified = info.lastModified();
    const auto cached = m_entries.constFind(key);
    if (cached != m_entries.constEnd() && cached->size == size && cached->modified == modified) {
        data = cached->data;
        return true;
    }

    // Size and time were taken before parsing: if a write during the parse changes either, the
    // next call sees a mismatch and reads again.
    Entry entry;
    entry.size = size;
    entry.modified = modified;
    QString why;
    ++m_fileReads;
    readVarTextDataFile(path, entry.data.rows, entry.data.fileType, entry.data.cells, &why);
    if (!why.isEmpty()) {
        error = DataCacheTexts::tr("无法读取文件 %1：%2").arg(path, why);
        m_entries.remove(key);
        return false;
    }
    m_entries.insert(key, entry);
    data = entry.data;
    return true;
}
