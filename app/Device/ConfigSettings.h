#pragma once

#include "FileWriter.h"

#include <QMap>
#include <QObject>
#include <QStringList>
#include <QVariant>

#include <memory>

class QSettings;
class QTemporaryDir;

// One INI settings file, read and written by group and key. Defaults belong
// to the callers. Changes are held here and written through the file writer
// (the whole file, or nothing) at sync() or, at the latest, once control is
// back in the event loop; QSettings itself would put a cut-off file in place
// of the old one on a full disk and call that success. A write that fails
// keeps the changes for the next one and is reported by writeFailed. Reads
// see the file as it is on disk, written by anyone, behind the changes not
// yet written.
class ConfigSettings : public QObject
{
    Q_OBJECT
public:
    explicit ConfigSettings(const QString &path, QObject *parent = nullptr);
    ~ConfigSettings() override;

    QVariant value(const QString &group, const QString &key) const;
    void setValue(const QString &group, const QString &key, const QVariant &value);
    bool contains(const QString &group, const QString &key) const;
    bool containsPath(const QString &path) const;
    void remove(const QString &key);
    // Writes the changes made since the last write that succeeded, over the
    // file as it is now, so keys another program or page wrote meanwhile stay.
    FileWriter::Result sync();
    // Reads the file again if anyone wrote it since it was last read.
    void reread() const;

    QString fileName() const;

signals:
    // A write failed: the message names the file and the reason. Sent once
    // until a write succeeds again.
    void writeFailed(const QString &message);

private:
    // Which file is on disk, and when it was written, to the nanosecond.
    struct Stamp
    {
        bool exists = false;
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = 0;
        qint64 modifiedNs = 0;
        bool operator==(const Stamp &other) const;
    };
    static Stamp stampOf(const QString &path);

    void schedule();
    void writeLater();
    bool isRemoved(const QString &path) const;

    QString m_path;
    QMap<QString, QVariant> m_changed;
    QStringList m_removed;
    bool m_scheduled = false;
    QString m_lastFailure;
    // The file as last read, parsed from a private copy: QSettings keeps
    // what it read of a path for the whole process and would not notice
    // every write of another program.
    std::unique_ptr<QTemporaryDir> m_scratch;
    mutable std::unique_ptr<QSettings> m_read;
    mutable Stamp m_readStamp;
    mutable int m_readCount = 0;
};
