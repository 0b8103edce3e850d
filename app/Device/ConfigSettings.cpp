/*
 * Keeps setting changes in memory in front of an INI file and writes them together. setValue() and
 * remove() record a change and queue one write for when the event loop runs again. Lookups go
 * through the pending changes, then the pending removals, then a parsed private copy of the file,
 * which reread() renews when the file's stamp differs. sync() hands changes and removals to
 * FileWriter and forgets them after a write that succeeded.
 */
#include "ConfigSettings.h"

#include <QDebug>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {
QString configSettingsPath(const QString &group, const QString &key)
{
    // Group "System" with key "connectMode" gives "System/connectMode"; an empty group gives the
    // bare key, with no leading slash.
    return group.isEmpty() ? key : group + QLatin1Char('/') + key;
}
} // namespace

ConfigSettings::ConfigSettings(const QString &path, QObject *parent)
    : QObject(parent)
    , m_path(path)
    , m_scratch(std::make_unique<QTemporaryDir>())
{
}

ConfigSettings::~ConfigSettings()
{
    // A write still queued is dropped with the object, so pending changes are written here.
    if (!m_changed.isEmpty() || !m_removed.isEmpty())
        sync();
    // The parsed copy goes before its folder.
    m_read.reset();
}

bool ConfigSettings::Stamp::operator==(const Stamp &other) const
{
    return exists == other.exists && device == other.device && inode == other.inode && size == other.size
        && modifiedNs == other.modifiedNs;
}

ConfigSettings::Stamp ConfigSettings::stampOf(const QString &path)
{
    Stamp stamp;
    struct stat info;
    // A failed stat leaves the default stamp, so a file that stays missing compares equal and is
    // not read again.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return stamp;
    stamp.exists = true;
    stamp.device = quint64(info.st_dev);
    stamp.inode = quint64(info.st_ino);
    stamp.size = qint64(info.st_size);
    stamp.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return stamp;
}

void ConfigSettings::reread() const
{
    // Taken before the copy: a write that falls between the two makes the next stamp differ, and
    // the file is read once more.
    const Stamp stamp = stampOf(m_path);
    if (m_read && stamp == m_readStamp)
        return;
    m_readStamp = stamp;
    m_read.reset();
    // Each reading gets a name of its own, which QSettings has not seen.
    const QString copy = m_scratch->filePath(QStringLiteral("read-%1.ini").arg(++m_readCount));
    // The first reading tries to remove "read-0.ini", which was never made; that failure does no
    // harm.
    QFile::remove(m_scratch->filePath(QStringLiteral("read-%1.ini").arg(m_readCount - 1)));
    if (!m_scratch->isValid() || (stamp.exists && !QFile::copy(m_path, copy))) {
        // Without room for the copy the file is read where it is (and never
        // written through this store).
        qWarning().noquote() << "Settings file" << m_path << "read without a private copy";
        m_read = std::make_unique<QSettings>(m_path, QSettings::IniFormat);
        m_read->sync();
        return;
    }
    m_read = std::make_unique<QSettings>(copy, QSettings::IniFormat);
}

QVariant ConfigSettings::value(const QString &group, const QString &key) const
{
    const QString path = configSettingsPath(group, key);
    // Changes are asked before removals, so a key set after its group was removed shows its new
    // value.
    const auto changed = m_changed.constFind(path);
    if (changed != m_changed.constEnd())
        return *changed;
    if (isRemoved(path))
        return {};
    reread();
    return m_read->value(path);
}

void ConfigSettings::setValue(const QString &group, const QString &key, const QVariant &value)
{
    m_changed.insert(configSettingsPath(group, key), value);
    schedule();
}

bool ConfigSettings::contains(const QString &group, const QString &key) const
{
    return containsPath(configSettingsPath(group, key));
}

bool ConfigSettings::containsPath(const QString &path) const
{
    if (m_changed.contains(path))
        return true;
    if (isRemoved(path))
        return false;
    reread();
    return m_read->contains(path);
}

void ConfigSettings::remove(const QString &key)
{
    // A removed group takes the changes made under it along.
    const QString prefix = key + QLatin1Char('/');
    for (auto it = m_changed.begin(); it != m_changed.end();) {
        if (it.key() == key || it.key().startsWith(prefix))
            it = m_changed.erase(it);
        else
            ++it;
    }
    m_removed.append(key);
    schedule();
}

bool ConfigSettings::isRemoved(const QString &path) const
{
    for (const QString &removed : m_removed) {
        // The slash keeps the match to whole names: removing "A" covers "A" and "A/x" but not
        // "AB".
        if (path == removed || path.startsWith(removed + QLatin1Char('/')))
            return true;
    }
    return false;
}

FileWriter::Result ConfigSettings::sync()
{
    if (m_changed.isEmpty() && m_removed.isEmpty())
        return {m_path, FileWriter::Cause::None};
    const FileWriter::Result result = FileWriter::writeSettings(
        m_path,
        [this](QSettings &file) {
            // Removals go first: remove("A") followed by setting "A/x" must leave "A/x" in the
            // file.
            for (const QString &removed : std::as_const(m_removed))
                file.remove(removed);
            for (auto it = m_changed.constBegin(); it != m_changed.constEnd(); ++it)
                file.setValue(it.key(), it.value());
        },
        true);
    if (!result) {
        // Told once until a write succeeds again: a full disk would otherwise
        // speak at every change of a setting.
        if (result.message() != m_lastFailure) {
            m_lastFailure = result.message();
            emit writeFailed(m_lastFailure);
        }
        return result;
    }
    m_lastFailure.clear();
    m_changed.clear();
    m_removed.clear();
    return result;
}

QString ConfigSettings::fileName() const
{
    return m_path;
}

void ConfigSettings::schedule()
{
    // Many changes in one turn of the event loop share one write.
    if (m_scheduled)
        return;
    m_scheduled = true;
    QMetaObject::invokeMethod(this, &ConfigSettings::writeLater, Qt::QueuedConnection);
}

void ConfigSettings::writeLater()
{
    // Cleared before sync(), so a slot of writeFailed that changes a setting can queue another
    // write.
    m_scheduled = false;
    sync();
}
