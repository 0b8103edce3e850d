/*
 * Builds the library's file paths and moves the scale values between a settings object and the
 * library-wide variables. writeScales and readScales must name the same keys in the same group, or
 * a value written by one is lost to the other. initConfigSetting joins them at start-up: refresh,
 * seed if needed, then load. The path functions only compose strings and create nothing on disk.
 */
#include "settings/VisionSettings.h"

#include "ConfigSettings.h"
#include "ObjectRegistry.h"
#include "settings/VisionValues.h"

#include <QDebug>
#include <QStandardPaths>

QString VisionSettings::dataFolder()
{
    // Qt builds this location from the organisation and application names, so these must be set
    // before the first path is asked for, or the files end up in another folder.
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

QString VisionSettings::correctFolder()
{
    return dataFolder() + QStringLiteral("/correct");
}

QString VisionSettings::cameraInfoFolder()
{
    return dataFolder() + QStringLiteral("/USB_camera_info");
}

QString VisionSettings::markConfigFolder()
{
    return dataFolder() + QStringLiteral("/MarkConfig");
}

QString VisionSettings::cameraParamsPath()
{
    return cameraInfoFolder() + QStringLiteral("/camera_params.yml");
}

QString VisionSettings::visionSettingsPath()
{
    return markConfigFolder() + QStringLiteral("/VisionSeting.ini");
}

QString VisionSettings::fieldFilePath()
{
    return markConfigFolder() + QStringLiteral("/fieldFile.ini");
}

QString VisionSettings::systemSettingsPath()
{
    return markConfigFolder() + QStringLiteral("/SystemSeting.ini");
}

void VisionSettings::writeScales(ConfigSettings &settings)
{
    settings.setValue(correctionGroup, QStringLiteral("Redcorrect_scale"), Redcorrect_scale);
    settings.setValue(correctionGroup, QStringLiteral("Redcorrect_scaleY"), Redcorrect_scaleY);
    settings.setValue(correctionGroup, QStringLiteral("Bluecorrect_scale"), Bluecorrect_scale);
    settings.setValue(correctionGroup, QStringLiteral("RedMesure_Scale"), RedMesure_Scale);
    settings.setValue(correctionGroup, QStringLiteral("BlueMesure_Scale"), BlueMesure_Scale);
    settings.setValue(correctionGroup, QStringLiteral("ImageWidth"), ImageWidth);
    settings.setValue(correctionGroup, QStringLiteral("ImageHeight"), ImageHeight);
}

void VisionSettings::readScales(ConfigSettings &settings)
{
    auto number = [&settings](const char *key) {
        return settings.value(correctionGroup, QLatin1String(key)).toDouble();
    };
    Redcorrect_scale = number("Redcorrect_scale");
    Redcorrect_scaleY = number("Redcorrect_scaleY");
    Bluecorrect_scale = number("Bluecorrect_scale");
    RedMesure_Scale = number("RedMesure_Scale");
    BlueMesure_Scale = number("BlueMesure_Scale");
    // The assignment is unconditional: a missing size key replaces the start-up 5000 with 0
    // instead of leaving it.
    ImageWidth = settings.value(correctionGroup, QStringLiteral("ImageWidth")).toInt();
    ImageHeight = settings.value(correctionGroup, QStringLiteral("ImageHeight")).toInt();
}

ConfigSettings *VisionSettings::initConfigSetting()
{
    // The object must be registered under this name before the call; otherwise the variables keep
    // what they held.
    auto *settings = ObjectRegistry::find<ConfigSettings>(QStringLiteral("ConfigSettings"));
    if (!settings) {
        qWarning() << "未找到ConfigSettings，比例参数未加载";
        return nullptr;
    }
    // Another settings object over the same file may have written it since
    // this one last read it.
    settings->sync();
    // This one key stands for the whole set. Once it is present nothing is seeded, so a stored
    // correction is not overwritten by the values in memory.
    if (!settings->contains(correctionGroup, QStringLiteral("Redcorrect_scale"))) {
        writeScales(*settings);
        settings->sync();
    }
    qDebug() << "Redcorrect_scale红光比例x:" << Redcorrect_scale;
    qDebug() << "Redcorrect_scaleY红光比例Y:" << Redcorrect_scaleY;
    readScales(*settings);
    return settings;
}
