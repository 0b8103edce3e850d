#include "CommonPropertyBar/LayerExchange.h"

#include "CommonPropertyBar/LayerFiles.h"
#include "FileImport.h"
#include "FileWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>

#include <cstdio>

namespace {
// Texts of this file belong to the context of the widget that shows them.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(MaterialParWidget)
};

LayerExchange::Result refused(const QString &message)
{
    LayerExchange::Result result;
    result.message = message;
    return result;
}
} // namespace

QString LayerExchange::withJsonSuffix(const QString &fileName)
{
    if (fileName.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive))
        return fileName;
    return fileName + QStringLiteral(".json");
}

QString LayerExchange::backupFolder(const QDateTime &now)
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/LayerConfig_Backup_")
           + now.toString(QStringLiteral("yyyyMMdd_hhmmss"));
}

LayerExchange::Result LayerExchange::exportTo(const QString &target)
{
    const QStringList files = LayerFiles::listIniFiles();
    if (files.isEmpty())
        return refused(Texts::tr("当前没有可导出的图层配置！"));
    QJsonObject root;
    QStringList leftOut;
    for (const QString &fileName : files) {
        QSettings settings(LayerFiles::folder() + QLatin1Char('/') + fileName, QSettings::IniFormat);
        const QStringList keys = settings.allKeys();
        // An import passes over an empty member, so such a file would be
        // lost on the way without anyone being told.
        if (settings.status() != QSettings::NoError || keys.isEmpty()) {
            leftOut << fileName;
            continue;
        }
        QJsonObject values;
        // The file holds text; a value this process wrote may still sit in
        // the settings cache as a number, so it is turned back into text.
        for (const QString &key : keys) {
            const QVariant value = settings.value(key);
            values.insert(key, value.canConvert<QString>() ? QJsonValue(value.toString()) : QJsonValue::fromVariant(value));
        }
        root.insert(fileName, values);
    }
    const QString leftOutLine =
        leftOut.isEmpty() ? QString()
                          : Texts::tr("\n以下文件没有可读取的参数，未导出：%1").arg(leftOut.join(QStringLiteral("、")));
    if (root.isEmpty()) {
        Result result = refused(Texts::tr("当前没有可导出的图层配置！") + leftOutLine);
        result.leftOut = leftOut;
        return result;
    }
    const FileWriter::Result written = FileWriter::write(target, QJsonDocument(root).toJson(QJsonDocument::Indented));
    if (!written)
        return refused(Texts::tr("导出失败：%1").arg(written.message()));

    // Rows of the table that no file names keep the window's defaults.
    QSet<int> saved;
    for (const LayerRow &row : LayerFiles::scan())
        saved.insert(row.serialNumber);
    Result result;
    result.ok = true;
    result.imported = int(root.size());
    result.leftOut = leftOut;
    result.defaultLayers = LayerFiles::RowCount - int(saved.size());
    result.message = Texts::tr("成功导出 %1 个图层配置到：\n%2").arg(root.size()).arg(target);
    if (result.defaultLayers > 0)
        result.message += Texts::tr("\n其余 %1 个图层没有保存过参数（使用默认参数），未导出。").arg(result.defaultLayers);
    result.message += leftOutLine;
    return result;
}

LayerExchange::Result LayerExchange::importFrom(const QString &source, const QDateTime &now)
{
    const QString shown = QLatin1Char('\n') + QDir::toNativeSeparators(source);
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return refused(Texts::tr("导入失败：无法打开文件！") + shown);
    if (in.size() > MaxFileBytes)
        return refused(Texts::tr("导入失败：文件格式错误或已损坏！") + shown);
    QJsonDocument document;
    const FileImport::Result parsed = FileImport::checkJson(source, in.read(MaxFileBytes), &document);
    if (!parsed)
        return refused(Texts::tr("导入失败：文件格式错误或已损坏！") + shown + QLatin1Char('\n') + parsed.reason());
    if (!document.isObject() || document.object().size() > MaxMembers)
        return refused(Texts::tr("导入失败：文件格式错误或已损坏！") + shown);
    const QJsonObject root = document.object();
    if (root.isEmpty())
        return refused(Texts::tr("导入失败：配置文件为空！") + shown);
    // The whole file is checked before any layer file changes: a member
    // that cannot become a layer file makes the file no exchange file.
    for (auto it = root.begin(); it != root.end(); ++it) {
        // Member names become file names: only a plain name of the folder.
        bool valid = LayerFiles::isPlainIniName(it.key()) && it.value().isObject() && !it.value().toObject().isEmpty();
        const QJsonObject keys = it.value().toObject();
        for (auto key = keys.begin(); valid && key != keys.end(); ++key)
            valid = !key.key().isEmpty() && !key.value().isObject() && !key.value().isArray() && !key.value().isNull();
        if (!valid)
            return refused(Texts::tr("导入失败：文件格式错误或已损坏！") + shown
                           + Texts::tr("\n图层配置 %1 无效，未导入任何图层。").arg(it.key()));
    }

    const QString folder = LayerFiles::folder();
    QDir().mkpath(folder);
    const QStringList existing = LayerFiles::listIniFiles();
    if (!existing.isEmpty()) {
        const QString backup = backupFolder(now);
        QDir().mkpath(backup);
        // A second import in the same second keeps the first backup's files.
        // Without its backup the old configuration is not replaced.
        for (const QString &fileName : existing) {
            const QString copy = backup + QLatin1Char('/') + fileName;
            if (QFileInfo::exists(copy))
                continue;
            const FileWriter::Result kept = FileWriter::copy(folder + QLatin1Char('/') + fileName, copy);
            if (!kept)
                return refused(Texts::tr("导入失败：%1").arg(kept.message()));
        }
    }

    // Every layer file is written whole beside its target first; only when
    // all are written do they take the old files' places, so a failure
    // leaves every layer as it was.
    QStringList staged;
    const auto dropStaged = [&staged] {
        for (const QString &path : std::as_const(staged))
            QFile::remove(path);
    };
    for (auto it = root.begin(); it != root.end(); ++it) {
        const QString target = folder + QLatin1Char('/') + it.key();
        if (QFileInfo(target).isDir()) {
            dropStaged();
            return refused(
                Texts::tr("导入失败：%1")
                    .arg(
                        FileWriter::Result(target, FileWriter::Cause::Other, Texts::tr("同名文件夹已存在")).message()));
        }
        const QString staging = target + QStringLiteral(".importing");
        const QJsonObject keys = it.value().toObject();
        const FileWriter::Result written = FileWriter::writeSettings(staging, [&keys](QSettings &settings) {
            for (auto key = keys.begin(); key != keys.end(); ++key)
                settings.setValue(key.key(), key.value().toVariant());
        });
        if (!written) {
            dropStaged();
            return refused(
                Texts::tr("导入失败：%1").arg(FileWriter::Result(target, written.cause(), written.detail()).message()));
        }
        staged << staging;
    }

    Result result;
    result.ok = true;
    for (const QString &staging : std::as_const(staged)) {
        const QString target = staging.chopped(int(qstrlen(".importing")));
        const bool existed = QFile::exists(target);
        // One rename puts the new file in the old one's place.
        if (::rename(QFile::encodeName(staging).constData(), QFile::encodeName(target).constData()) != 0) {
            QFile::remove(staging);
            ++result.failed;
            continue;
        }
        if (existed)
            ++result.overwritten;
        ++result.imported;
    }

    result.message = Texts::tr("成功导入 %1 个图层配置，界面已刷新！").arg(result.imported);
    if (result.overwritten > 0)
        result.message += Texts::tr("\n其中覆盖本地同名图层 %1 个，旧配置已自动备份到 LayerConfig_Backup_xxx 目录。")
                              .arg(result.overwritten);
    if (result.failed > 0)
        result.message += Texts::tr("\n%1 个图层配置无法写入，原文件保持不变。").arg(result.failed);
    return result;
}
