#include "CommonPropertyBar/AdvParamFile.h"

#include <QSettings>
#include <QStandardPaths>

namespace AdvParamFile {

const std::array<Field, FieldCount> &fields()
{
    static const std::array<Field, FieldCount> table = {{
        {"MARK_SPEED", QT_TRANSLATE_NOOP("AdvParamFile", "喷码速度(mm/s)"), MarkSpeedParam, "1000", "1000"},
        {"JumpSpeed", QT_TRANSLATE_NOOP("AdvParamFile", "跳转速度(mm/s)"), JumpSpeedParam, "5000", "5000"},
        {"Power", QT_TRANSLATE_NOOP("AdvParamFile", "功率(%)"), PowerParam, "50", "50"},
        {"frequency", QT_TRANSLATE_NOOP("AdvParamFile", "频率(kHz)"), FrequencyParam, "20", "20"},
        {"PulseWidth", QT_TRANSLATE_NOOP("AdvParamFile", "脉宽(ns)"), PulseWidthParam, "10", "10"},
        {"JumpDelay", QT_TRANSLATE_NOOP("AdvParamFile", "跳转延时(μs)"), JumpDelayParam, "180", "180"},
        {"HittingTime", QT_TRANSLATE_NOOP("AdvParamFile", "打点延时(μs)"), DotDelayParam, "100", "10"},
        {"SprayCodeDelay", QT_TRANSLATE_NOOP("AdvParamFile", "喷码延时(μs)"), MarkDelayParam, "0", "0"},
        {"CornerLight", QT_TRANSLATE_NOOP("AdvParamFile", "拐点延时(μs)"), -1, "10", "10"},
        {"OpenLight", QT_TRANSLATE_NOOP("AdvParamFile", "开光延时(μs)"), LaserOnDelayParam, "30", "30"},
        {"CloseLight", QT_TRANSLATE_NOOP("AdvParamFile", "关光延时(μs)"), LaserOffDelayParam, "140", "140"},
    }};
    return table;
}

QString decimalPattern()
{
    return QStringLiteral(R"(^(?:[0-9]+(?:\.[0-9]{1,2})?)$|^(?:\.[0-9]{1,2})$)");
}

QString integerPattern()
{
    return QStringLiteral(R"(^[1-9]\d*$|^0$)");
}

QString defaultsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
           + QStringLiteral("/LayerConfig");
}

QString defaultsFilePath()
{
    return defaultsFolder() + QStringLiteral("/AdvParam.ini");
}

QString seedFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
           + QStringLiteral("/AdvParam.ini");
}

static QStringList initialTexts(const char *Field::*column)
{
    QStringList texts;
    for (const Field &field : fields())
        texts << QString::fromUtf8(field.*column);
    return texts;
}

QStringList editorInitialTexts()
{
    return initialTexts(&Field::editorText);
}

QStringList dialogInitialTexts()
{
    return initialTexts(&Field::dialogText);
}

static QString keyOf(const Field &field)
{
    return QStringLiteral("Parameter/") + QLatin1String(field.key);
}

FileWriter::Result writeTexts(const QString &path, const QStringList &texts)
{
    return FileWriter::writeSettings(
        path,
        [&texts](QSettings &settings) {
            for (int i = 0; i < FieldCount; ++i)
                settings.setValue(keyOf(fields()[i]), texts.value(i));
        },
        true);
}

QStringList readTexts(const QString &path)
{
    QSettings settings(path, QSettings::IniFormat);
    QStringList texts;
    for (const Field &field : fields())
        texts << settings.value(keyOf(field)).toString();
    return texts;
}

QMap<MarkParam, double> markParamsFromTexts(const QStringList &texts)
{
    QMap<MarkParam, double> map;
    for (int i = 0; i < FieldCount; ++i) {
        const int number = fields()[i].markParam;
        if (number >= 0)
            map.insert(MarkParam(number), texts.value(i).toDouble());
    }
    return map;
}

} // namespace AdvParamFile
