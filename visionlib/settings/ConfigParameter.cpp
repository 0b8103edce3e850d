#include "settings/ConfigParameter.h"

#include "ConfigSettings.h"
#include "ObjectRegistry.h"
#include "settings/VisionSettings.h"

#include <QDebug>
#include <QDir>
#include <QFile>

namespace {
void ensureFolder(const QString &path, const char *created, const char *failed)
{
    if (QDir(path).exists())
        return;
    if (QDir(path).mkpath(QStringLiteral(".")))
        qDebug() << created;
    else
        qWarning() << failed << path;
}
} // namespace

ConfigParameter::ConfigParameter(QObject *parent)
    : QObject(parent)
{
    if (!createFolders())
        qWarning() << "写入文件权限不足";
    // A child, so that a vision window built again registers a fresh one
    // instead of leaving this one to answer for a file it no longer follows.
    m_visionSettings = new ConfigSettings(VisionSettings::visionSettingsPath(), this);
    ObjectRegistry::registerObject(m_visionSettings, QStringLiteral("ConfigSettings"));
}

bool ConfigParameter::createFolders()
{
    ensureFolder(VisionSettings::correctFolder(), "矫正参数文件目录创建成功", "矫正参数文件目录创建失败");
    ensureFolder(VisionSettings::cameraInfoFolder(), "创建相机畸变参数目录成功", "创建相机畸变参数目录失败");
    ensureFile(VisionSettings::cameraParamsPath(), "创建标定畸变文件成功", "创建标定畸变文件失败");
    ensureFolder(VisionSettings::markConfigFolder(), "创建相机矫正参数目录成功", "创建相机矫正参数目录失败");
    ensureFile(VisionSettings::visionSettingsPath(), "创建相机矫正参数文件成功", "创建相机矫正参数文件失败");
    ensureFile(VisionSettings::fieldFilePath(), "创建场镜矫正参数文件成功", "创建场镜矫正参数文件失败");
    if (m_configFiles.size() != 3) {
        qWarning() << "文件不足3个";
        return false;
    }
    return true;
}

void ConfigParameter::ensureFile(const QString &path, const char *created, const char *failed)
{
    if (QFile::exists(path)) {
        m_configFiles.append(path);
        return;
    }
    // Append mode: if the file appears between the check and the open, its
    // content is kept.
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        file.close();
        qDebug() << created;
        m_configFiles.append(path);
    } else {
        qWarning() << failed << path;
    }
}
