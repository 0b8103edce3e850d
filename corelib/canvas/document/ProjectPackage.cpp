#include "canvas/document/ProjectPackage.h"

#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <limits>

namespace {

const QString packageSuffix = QStringLiteral(".pvkx");
const QString documentSuffix = QStringLiteral(".prj");
// Entries are copied in slices so that large images never sit in memory whole.
constexpr qint64 copyChunk = 1 << 20;

QMutex &currentMutex()
{
    static QMutex mutex;
    return mutex;
}

QString &currentPath()
{
    static QString path;
    return path;
}

// Why an entry name cannot be used as a file of the project folder; empty
// when it can. Only a bare file name keeps an entry inside the folder.
QString refusalReason(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("the name is empty");
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("the name is a folder reference");
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return QStringLiteral("the name contains a folder separator");
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':') && name.at(0).isLetter() && name.at(0).unicode() < 128)
        return QStringLiteral("the name starts with a drive prefix");
    if (name.contains(QChar(0)))
        return QStringLiteral("the name contains a NUL character");
    return {};
}

// Reads an int32 length and checks it against the bytes the package still
// holds, so a lying header never makes us allocate or wait for data that is
// not there.
bool readLength(QDataStream &in, const QIODevice &device, qint32 &length)
{
    in >> length;
    return in.status() == QDataStream::Ok && length >= 0 && length <= device.bytesAvailable();
}

bool sameContent(const QString &a, const QString &b)
{
    QFile first(a);
    QFile second(b);
    if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly) || first.size() != second.size())
        return false;
    while (!first.atEnd()) {
        if (first.read(copyChunk) != second.read(copyChunk))
            return false;
    }
    return true;
}

std::unique_ptr<QTemporaryDir> createProjectFolder()
{
    const QString temp = ProjectPackage::tempFolder();
    if (temp.isEmpty())
        return nullptr;
    auto folder = std::make_unique<QTemporaryDir>(temp + QStringLiteral("/project-XXXXXX"));
    if (!folder->isValid()) {
        qWarning().noquote() << "Cannot create project folder in" << temp << folder->errorString();
        return nullptr;
    }
    return folder;
}

} // namespace

ProjectPackage::ProjectPackage() = default;

ProjectPackage::~ProjectPackage()
{
    close();
}

QString ProjectPackage::tempFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString path = QDir::cleanPath(base + QStringLiteral("/temp"));
    if (base.isEmpty() || !QDir().mkpath(path)) {
        qWarning().noquote() << "Cannot create temporary folder" << path;
        return {};
    }
    return path;
}

QString ProjectPackage::documentName(const QString &packagePath)
{
    QString name = QFileInfo(packagePath).fileName();
    if (name.endsWith(packageSuffix, Qt::CaseInsensitive))
        name.chop(packageSuffix.size());
    return name + documentSuffix;
}

FileWriter::Result ProjectPackage::packFiles(const QStringList &files, const QString &packagePath)
{
    return packFiles(files, packagePath, {});
}

FileWriter::Result ProjectPackage::packFiles(const QStringList &files, const QString &packagePath,
                                             const QStringList &entryNames)
{
    // Written beside the package and renamed over it only when complete, so a
    // failed save never leaves a damaged package behind.
    return FileWriter::write(packagePath, [&](QIODevice &device) -> FileWriter::Result {
        QDataStream out(&device);
        out << qint32(files.size());
        QByteArray buffer;
        for (qsizetype i = 0; i < files.size(); ++i) {
            const QString &path = files.at(i);
            QFile source(path);
            if (!source.open(QIODevice::ReadOnly)) {
                qWarning().noquote() << "Failed to open input file:" << path << source.errorString();
                return FileWriter::Result::missingSource(path);
            }
            const QString fileName = i < entryNames.size() ? entryNames.at(i) : QFileInfo(path).fileName();
            const QString reason = refusalReason(fileName);
            if (!reason.isEmpty()) {
                // The reader would refuse the entry, so the package could never
                // be opened again.
                qWarning().noquote() << "Cannot pack file" << path << "-" << reason;
                return FileWriter::Result::refused(tr("文件名 %1 不能放入工程包").arg(fileName));
            }
            const qint64 size = source.size();
            if (size > std::numeric_limits<qint32>::max()) {
                qWarning().noquote() << "File too large for a project package:" << path << size << "bytes";
                return FileWriter::Result::refused(tr("文件 %1 太大，无法放入工程包").arg(fileName));
            }
            const QByteArray name = fileName.toUtf8();
            out << qint32(name.size());
            out.writeRawData(name.constData(), int(name.size()));
            out << qint32(size);
            // Exactly the announced number of bytes, even if the file changes
            // while it is being read.
            for (qint64 left = size; left > 0;) {
                buffer.resize(int(qMin(left, copyChunk)));
                const qint64 got = source.read(buffer.data(), buffer.size());
                if (got <= 0) {
                    qWarning().noquote() << "Failed to read input file:" << path << source.errorString();
                    return FileWriter::Result::missingSource(path);
                }
                out.writeRawData(buffer.constData(), int(got));
                left -= got;
            }
            // A failed write of the package itself is the writer's to tell.
            if (out.status() != QDataStream::Ok)
                return {};
        }
        return {};
    });
}

bool ProjectPackage::refuse(const QString &reason)
{
    m_error = reason;
    return false;
}

bool ProjectPackage::unpackFiles(const QString &packagePath)
{
    m_error.clear();
    if (!QFileInfo::exists(packagePath))
        return refuse(tr("文件不存在"));
    // Any file holding a package is opened, whatever its name: a project
    // once saved under another extension stays the operator's work.
    QFile package(packagePath);
    if (!package.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "Cannot open package" << packagePath << package.errorString();
        return refuse(tr("文件无法读取"));
    }
    QDataStream in(&package);
    qint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok) {
        qWarning().noquote() << "Failed to read file count" << packagePath;
        return refuse(tr("工程包已损坏：开头不完整"));
    }
    // Each entry takes at least its two lengths. A file whose first entry
    // cannot be read and whose count is far beyond what it could hold is no
    // package at all (those are the first bytes of a text or a picture),
    // rather than a damaged one.
    const bool noPackage = quint32(count) >= (1u << 16) && quint32(count) > quint64(package.bytesAvailable()) / 8;
    std::unique_ptr<QTemporaryDir> folder = createProjectFolder();
    if (!folder)
        return refuse(tr("无法创建工程的临时文件夹"));

    // Whatever name the document was packed under, it is read back under the
    // name of the package as it is now.
    const QString documentFile = documentName(packagePath);
    QByteArray buffer;
    // The count is unsigned on disk; a huge one simply runs into the end.
    for (quint32 i = 0; i < quint32(count); ++i) {
        // Entries are counted from 1 for the operator.
        const auto damaged = [this, i, noPackage] {
            if (i == 0 && noPackage)
                return refuse(tr("不是工程包"));
            return refuse(tr("工程包已损坏：第 %1 项不完整").arg(qulonglong(i) + 1));
        };
        qint32 nameLength = 0;
        if (!readLength(in, package, nameLength)) {
            qWarning().noquote() << "Failed to read file name data" << packagePath << "entry" << i;
            return damaged();
        }
        QByteArray nameBytes(nameLength, Qt::Uninitialized);
        if (in.readRawData(nameBytes.data(), nameLength) != nameLength) {
            qWarning().noquote() << "Failed to read file name data" << packagePath << "entry" << i;
            return damaged();
        }
        QString name = QString::fromUtf8(nameBytes);
        const QString reason = refusalReason(name);
        if (!reason.isEmpty()) {
            // Control bytes are escaped so the log shows what the package holds.
            const QString shown = QString::fromLatin1(nameBytes.toPercentEncoding("/\\: "));
            qWarning().noquote() << QStringLiteral("Refused package entry %1 \"%2\" of %3: %4")
                                        .arg(i)
                                        .arg(shown, packagePath, reason);
            if (i == 0 && noPackage)
                return refuse(tr("不是工程包"));
            return refuse(tr("工程包第 %1 项的文件名不可用").arg(qulonglong(i) + 1));
        }
        if (name.toLower().endsWith(documentSuffix))
            name = documentFile;

        qint32 dataLength = 0;
        if (!readLength(in, package, dataLength)) {
            qWarning().noquote() << "Failed to read file data" << packagePath << "entry" << i;
            return damaged();
        }
        // A name packed twice (two shapes of one source) holds the same
        // bytes twice; other bytes under a name already unpacked would
        // silently take the first file's place.
        const QString unpacked = folder->filePath(name);
        const bool repeated = QFileInfo::exists(unpacked);
        const QString target = repeated ? unpacked + QStringLiteral(".repeated") : unpacked;
        const auto unwritable = [this, &name] { return refuse(tr("无法写入临时文件 %1").arg(name)); };
        QFile output(target);
        if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            qWarning().noquote() << "Failed to open output file:" << target << output.errorString();
            return unwritable();
        }
        for (qint64 left = dataLength; left > 0;) {
            buffer.resize(int(qMin(left, copyChunk)));
            if (in.readRawData(buffer.data(), int(buffer.size())) != buffer.size()) {
                qWarning().noquote() << "Failed to read file data" << packagePath << "entry" << i;
                return damaged();
            }
            if (output.write(buffer) != buffer.size()) {
                qWarning().noquote() << "Failed to write output file:" << target << output.errorString();
                return unwritable();
            }
            left -= buffer.size();
        }
        if (!output.flush()) {
            qWarning().noquote() << "Failed to write output file:" << target << output.errorString();
            return unwritable();
        }
        output.close();
        if (repeated) {
            const bool same = sameContent(unpacked, target);
            QFile::remove(target);
            if (!same) {
                qWarning().noquote() << "Package" << packagePath << "entry" << i << "repeats" << name
                                     << "with other content";
                return refuse(tr("工程包第 %1 项与前面的同名项内容不同").arg(qulonglong(i) + 1));
            }
        }
    }
    adopt(std::move(folder));
    return true;
}

QString ProjectPackage::documentPath(const QString &packagePath)
{
    if (!m_folder) {
        std::unique_ptr<QTemporaryDir> folder = createProjectFolder();
        if (!folder)
            return {};
        adopt(std::move(folder));
    } else if (!QDir().mkpath(m_folder->path())) {
        qWarning().noquote() << "Cannot create project folder" << m_folder->path();
        return {};
    }
    return m_folder->filePath(documentName(packagePath));
}

QString ProjectPackage::folder() const
{
    return m_folder ? m_folder->path() : QString();
}

bool ProjectPackage::ensureFolder()
{
    if (m_folder)
        return true;
    std::unique_ptr<QTemporaryDir> folder = createProjectFolder();
    if (!folder)
        return false;
    adopt(std::move(folder));
    return true;
}

void ProjectPackage::close()
{
    if (!m_folder)
        return;
    {
        QMutexLocker lock(&currentMutex());
        if (currentPath() == m_folder->path())
            currentPath().clear();
    }
    m_folder.reset();
}

void ProjectPackage::makeCurrent() const
{
    QMutexLocker lock(&currentMutex());
    currentPath() = folder();
}

QString ProjectPackage::currentFolder()
{
    QMutexLocker lock(&currentMutex());
    return currentPath();
}

QString ProjectPackage::sourcePath(const QString &fileName)
{
    // Stored paths may come from either kind of system, so both separators
    // end the folder part.
    const qsizetype cut = qMax(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char('\\')));
    const QString name = fileName.mid(cut + 1);
    const QString folder = currentFolder();
    if (folder.isEmpty() || name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return {};
    return folder + QLatin1Char('/') + name;
}

void ProjectPackage::adopt(std::unique_ptr<QTemporaryDir> folder)
{
    {
        QMutexLocker lock(&currentMutex());
        currentPath() = folder->path();
    }
    // The previous folder goes with its QTemporaryDir.
    m_folder = std::move(folder);
}

QString ProjectPackage::keepSource(const QString &path)
{
    const QString folder = currentFolder();
    const QFileInfo source(path);
    // A compiled-in resource stays where it is.
    if (folder.isEmpty() || path.isEmpty() || path.startsWith(QLatin1Char(':')) || !source.isFile())
        return path;
    if (QFileInfo(source.absolutePath()).canonicalFilePath() == QFileInfo(folder).canonicalFilePath())
        return path;
    const QDir dir(folder);
    const QString base = source.completeBaseName();
    const QString suffix = source.suffix().isEmpty() ? QString() : QLatin1Char('.') + source.suffix();
    QString name = source.fileName();
    // Another import may have the name already.
    for (int n = 1; QFileInfo::exists(dir.filePath(name)); ++n)
        name = QStringLiteral("%1-%2%3").arg(base).arg(n).arg(suffix);
    const QString kept = dir.filePath(name);
    if (!QFile::copy(path, kept)) {
        qWarning().noquote() << "Cannot keep a copy of" << path << "in" << folder;
        return path;
    }
    // The copy is the project's own, whatever the original's permissions.
    QFile::setPermissions(kept, QFile::ReadOwner | QFile::WriteOwner);
    return kept;
}
