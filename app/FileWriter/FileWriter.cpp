#include "FileWriter.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QVariant>

#include <cerrno>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// Hands writes on to the save file whole: QSaveFile takes a large write
// straight to the disk and reports the bytes that fitted, with no error set,
// and its commit() would then rename a cut-off file into place. The errno of
// the first failing write is kept, as the later calls overwrite it.
class FileWriterDevice : public QIODevice
{
public:
    explicit FileWriterDevice(QSaveFile &file)
        : m_file(file)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    qint64 written() const { return m_written; }
    bool failed() const { return m_failed; }
    int error() const { return m_error; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        if (m_failed)
            return -1;
        for (qint64 done = 0; done < size;) {
            errno = 0;
            const qint64 step = m_file.write(data + done, size - done);
            if (step <= 0) {
                m_failed = true;
                m_error = errno;
                return -1;
            }
            done += step;
        }
        m_written += size;
        return size;
    }

private:
    QSaveFile &m_file;
    qint64 m_written = 0;
    bool m_failed = false;
    int m_error = 0;
};

bool fileWriterIsWritable(const QString &path)
{
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

bool fileWriterDiskIsReadOnly(const QString &folder)
{
    struct statvfs info;
    return ::statvfs(QFile::encodeName(folder).constData(), &info) == 0 && (info.f_flag & ST_RDONLY);
}

// What stopped a write: the errno the system gave where it names the cause,
// else what the disk, the folder and the old file show now.
FileWriter::Result fileWriterDiagnose(const QString &path, int error, qint64 needed, const QString &systemText)
{
    using Cause = FileWriter::Cause;
    const QFileInfo target(path);
    const QString folder = target.absolutePath();
    const QString shownFolder = QDir::toNativeSeparators(folder);
    if (!QFileInfo(folder).isDir())
        return {path, Cause::MissingFolder, shownFolder};
    switch (error) {
    case ENOSPC:
    case EDQUOT: return {path, Cause::DiskFull};
    case EROFS: return {path, Cause::ReadOnlyDisk};
    default: break;
    }
    if (fileWriterDiskIsReadOnly(folder))
        return {path, Cause::ReadOnlyDisk};
    // An immutable file refuses the rename even to the administrator.
    if (target.exists() && !fileWriterIsWritable(path))
        return {path, Cause::ReadOnlyFile};
    if (!fileWriterIsWritable(folder))
        return {path, Cause::NoPermission, shownFolder};
    if (error == EACCES || error == EPERM)
        return {path, Cause::ReadOnlyFile};
    const QStorageInfo disk(folder);
    if (disk.isValid() && disk.bytesAvailable() < needed + 4096)
        return {path, Cause::DiskFull};
    return {path, Cause::Other, systemText.isEmpty() ? QString::fromLocal8Bit(strerror(error)) : systemText};
}

// The fault a test asked for at path, 0 for none.
int fileWriterFault(const QString &path)
{
    const QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return 0;
    const QVariant fault = app->property(FileWriter::faultProperty);
    if (!fault.isValid() || fault.toInt() == 0)
        return 0;
    const QString file = app->property(FileWriter::faultFileProperty).toString();
    return file.isEmpty() || QDir::cleanPath(path).endsWith(file) ? fault.toInt() : 0;
}

} // namespace

FileWriter::Result::Result(const QString &path, Cause cause, const QString &detail)
    : m_path(path)
    , m_cause(cause)
    , m_detail(detail)
{
}

FileWriter::Result FileWriter::Result::missingSource(const QString &source)
{
    return {QString(), Cause::MissingSource, QDir::toNativeSeparators(source)};
}

FileWriter::Result FileWriter::Result::refused(const QString &reason)
{
    return {QString(), Cause::Refused, reason};
}

QString FileWriter::Result::reason() const
{
    switch (m_cause) {
    case Cause::None: return {};
    case Cause::DiskFull: return tr("磁盘空间已满");
    case Cause::ReadOnlyDisk: return tr("磁盘为只读");
    case Cause::ReadOnlyFile: return tr("文件为只读或已被锁定");
    case Cause::NoPermission: return tr("没有写入文件夹 %1 的权限").arg(m_detail);
    case Cause::MissingFolder: return tr("文件夹 %1 不存在").arg(m_detail);
    case Cause::MissingSource: return tr("源文件 %1 不存在或无法读取").arg(m_detail);
    case Cause::NothingWritten: return tr("没有可写入的内容");
    case Cause::Interrupted: return tr("写入在完成前被中断");
    case Cause::Incomplete: return tr("写入的文件不完整");
    case Cause::Refused: return m_detail;
    case Cause::Other: return tr("写入失败（%1）").arg(m_detail);
    }
    return {};
}

QString FileWriter::Result::message() const
{
    if (ok())
        return {};
    return tr("无法保存文件 %1：%2").arg(QDir::toNativeSeparators(m_path), reason());
}

FileWriter::Result FileWriter::write(const QString &path, const QByteArray &bytes)
{
    return write(path, [&bytes](QIODevice &out) -> Result {
        if (out.write(bytes) != bytes.size())
            return Result(QString(), Cause::Other);
        return {};
    });
}

FileWriter::Result FileWriter::write(const QString &path, const Producer &produce)
{
    const auto failed = [&path](const Result &result) {
        qWarning().noquote() << "Not written:" << path << "-" << result.reason();
        return result;
    };
    const QFileInfo before(path);
    if (before.isDir())
        return failed({path, Cause::Refused, tr("同名的文件夹已存在")});
    const bool existed = before.exists();
    const qint64 oldSize = existed ? before.size() : -1;
    const QDateTime oldTime = existed ? before.lastModified() : QDateTime();
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return failed(fileWriterDiagnose(path, errno, 0, file.errorString()));

    FileWriterDevice out(file);
    Result produced = produce(out);
    if (out.failed()) {
        file.cancelWriting();
        return failed(fileWriterDiagnose(path, out.error(), out.written(), file.errorString()));
    }
    if (!produced.ok()) {
        file.cancelWriting();
        produced.m_path = path;
        return failed(produced);
    }
    if (out.written() == 0) {
        // A 0-byte file never takes the place of a file that held something.
        file.cancelWriting();
        return failed({path, Cause::NothingWritten});
    }
    errno = 0;
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        const int error = errno;
        file.cancelWriting();
        return failed(fileWriterDiagnose(path, error, out.written(), file.errorString()));
    }
    errno = 0;
    if (::fsync(file.handle()) != 0) {
        const int error = errno;
        file.cancelWriting();
        return failed(fileWriterDiagnose(path, error, out.written(), QString::fromLocal8Bit(strerror(error))));
    }
    const int verdict = fileWriterFault(path);
    if (verdict == stopHere) {
        file.cancelWriting();
        return failed({path, Cause::Interrupted});
    }
    if (verdict != 0) {
        file.cancelWriting();
        return failed(fileWriterDiagnose(path, verdict, out.written(), QString::fromLocal8Bit(strerror(verdict))));
    }
    errno = 0;
    if (!file.commit())
        return failed(fileWriterDiagnose(path, errno, out.written(), file.errorString()));
    // What the rename put in place is what was written, or it is not saved.
    const QFileInfo after(path);
    if (after.size() != out.written())
        return failed({path, Cause::Incomplete});
    // QSettings tells a rewritten file by its size and its time to the
    // millisecond; a rewrite of the same size within that millisecond would
    // go unread, so its time moves on by one.
    if (existed && oldSize == after.size() && oldTime == after.lastModified()) {
        QFile moved(path);
        if (moved.open(QIODevice::ReadWrite))
            moved.setFileTime(oldTime.addMSecs(1), QFileDevice::FileModificationTime);
    }
    return {path, Cause::None};
}

FileWriter::Result FileWriter::copy(const QString &source, const QString &path)
{
    return write(path, [&source](QIODevice &out) -> Result {
        QFile in(source);
        if (!in.open(QIODevice::ReadOnly))
            return Result::missingSource(source);
        QByteArray buffer;
        for (;;) {
            buffer = in.read(1 << 20);
            if (buffer.isEmpty())
                break;
            if (out.write(buffer) != buffer.size())
                return Result(QString(), Cause::Other);
        }
        if (in.error() != QFileDevice::NoError)
            return Result::missingSource(source);
        return {};
    });
}

FileWriter::Result FileWriter::writeSettings(const QString &path, const std::function<void(QSettings &)> &fill,
                                             bool keepExisting)
{
    if (QFileInfo(path).isDir())
        return {path, Cause::Refused, tr("同名的文件夹已存在")};
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return {path, Cause::Other, scratch.errorString()};
    const QString scratchPath = scratch.filePath(QStringLiteral("settings.ini"));
    if (keepExisting && QFileInfo::exists(path)) {
        if (!QFile::copy(path, scratchPath))
            return {path, Cause::MissingSource, QDir::toNativeSeparators(path)};
        // The copy keeps the old file's permissions, and the scratch store
        // is written again.
        QFile::setPermissions(scratchPath, QFile::ReadOwner | QFile::WriteOwner);
    }
    {
        QSettings settings(scratchPath, QSettings::IniFormat);
        fill(settings);
        errno = 0;
        settings.sync();
        if (settings.status() != QSettings::NoError) {
            // The scratch folder's disk is the one that failed.
            Result result = fileWriterDiagnose(scratchPath, errno, 0, QString());
            result.m_path = path;
            return result;
        }
    }
    // A store without keys leaves no file; it is written as one empty line,
    // as the writer takes nothing written for a failure.
    QFile text(scratchPath);
    const QByteArray bytes = text.open(QIODevice::ReadOnly) ? text.readAll() : QByteArray();
    // As QSettings itself does, the folder of a settings file is made.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return write(path, bytes.isEmpty() ? QByteArray("\n") : bytes);
}
