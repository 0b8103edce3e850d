/*
 * Converts material test presets between their per-preset INI files and one JSON exchange file, an
 * array with one object per preset. On export each preset file is read into an object and the
 * array is written in one go; on import the file is first checked as a whole, then each object
 * gets a free name in the preset folder and is written as its own INI file. One table of member
 * names and settings keys drives both directions for the cutting settings. Only size, JSON form
 * and preset count can reject a file: a missing or mistyped value inside a preset becomes zero,
 * false or its default.
 */
#include "LaserTool/MaterialTest/MaterialPresetExchange.h"

#include "FileImport.h"
#include "LaserTool/MaterialTest/MaterialPresetFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLocale>
#include <QSettings>

#include <cmath>
#include <limits>

namespace {

// Picks the conversion a cutting setting gets in both directions, and with it what a missing or
// mistyped value turns into.
enum class Kind { Integer, Number, Boolean };

// One row of the cutting table: the JSON member, the settings key it stands for and how to
// convert. Export and import walk the same rows, so a new row takes effect in both.
struct Member
{
    const char *member;
    const char *key;
    Kind kind;
    bool defaultTrue = false; // booleans only
};

// The cutting settings in the order of the preset file; the member names
// differ from the keys. The two outline switches are left out on purpose.
const Member kCuttingMembers[] = {
    {"MaterialSource", "CuttingSettings/MaterialSource", Kind::Integer},
    {"Frequence", "CuttingSettings/Frequence", Kind::Number},
    {"Speed", "CuttingSettings/Speed", Kind::Number},
    {"Power", "CuttingSettings/Power", Kind::Number},
    {"Pulse", "CuttingSettings/Pulse", Kind::Number},
    {"Mode", "CuttingSettings/Mode", Kind::Integer},
    {"LinePassTimes", "CuttingSettings/Line/PassTimes", Kind::Integer},
    {"LineIncisionOffset", "CuttingSettings/Line/IncisionOffset", Kind::Number},
    {"EnableFill", "CuttingSettings/EnableFill", Kind::Boolean, true},
    {"FillType", "CuttingSettings/Fill/Type", Kind::Integer},
    {"FillSpace", "CuttingSettings/Fill/Space", Kind::Number},
    {"FillIndentation", "CuttingSettings/Fill/Indentation", Kind::Number},
    {"FillFillMode", "CuttingSettings/Fill/FillMode", Kind::Integer},
    {"FillPassTimes", "CuttingSettings/Fill/PassTimes", Kind::Integer},
    {"WordSource", "CuttingSettings/WordSource", Kind::Integer},
    {"wordFrequence", "CuttingSettings/wordFrequence", Kind::Number},
    {"wordSpeed", "CuttingSettings/wordSpeed", Kind::Number},
    {"wordPower", "CuttingSettings/wordPower", Kind::Number},
    {"wordPulse", "CuttingSettings/wordPulse", Kind::Number},
    {"wordMode", "CuttingSettings/wordMode", Kind::Integer},
    {"wordLinePassTimes", "CuttingSettings/Line/wordPassTimes", Kind::Integer},
    {"wordLineIncisionOffset", "CuttingSettings/Line/wordIncisionOffset", Kind::Number},
    {"WordEnableFill", "CuttingSettings/EnableFill_word", Kind::Boolean, true},
    {"wordFillType", "CuttingSettings/Fill/wordType", Kind::Integer},
    {"wordFillSpace", "CuttingSettings/Fill/wordSpace", Kind::Number},
    {"wordFillIndentation", "CuttingSettings/Fill/wordIndentation", Kind::Number},
    {"wordFillFillMode", "CuttingSettings/Fill/wordFillMode", Kind::Integer},
    {"wordFillPassTimes", "CuttingSettings/Fill/wordPassTimes", Kind::Integer},
    {"EdgeSource", "CuttingSettings/EdgeSource", Kind::Integer},
    {"edgeFrequence", "CuttingSettings/edgeFrequence", Kind::Number},
    {"EdgeSpeed", "CuttingSettings/EdgeSpeed", Kind::Number},
    {"EdgePower", "CuttingSettings/EdgePower", Kind::Number},
    {"edgePulse", "CuttingSettings/edgePulse", Kind::Number},
    {"EdgeMode", "CuttingSettings/EdgeMode", Kind::Integer},
    {"EdgeLinePassTimes", "CuttingSettings/Line/EdgePassTimes", Kind::Integer},
    {"EdgeLineIncisionOffset", "CuttingSettings/Line/EdgeIncisionOffset", Kind::Number},
};

// JSON has no form for infinity or NaN, while text such as "inf" in an INI file does parse to one;
// zero takes its place.
double finiteOrZero(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

// Export side of a table row. An absent key still yields a value, so the exported object carries
// every member of the table.
QJsonValue fromSettings(QSettings &settings, const Member &m)
{
    const QString key = QLatin1String(m.key);
    switch (m.kind) {
    case Kind::Integer:
        return settings.value(key, 0).toInt();
    case Kind::Number:
        return finiteOrZero(settings.value(key, 0).toDouble());
    case Kind::Boolean:
        // An absent switch takes the row's default, so a preset without CuttingSettings/EnableFill
        // is exported with true.
        return settings.value(key, m.defaultTrue).toBool();
    }
    return {};
}

// Gives zero for whatever is not a whole number within int: 3.0 gives 3, while 2.5, 3000000000 and
// the string "3" all give 0.
int integerOf(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    // A fraction or a count beyond int would otherwise be cut or wrap.
    if (!std::isfinite(number) || number != std::trunc(number) || number < std::numeric_limits<int>::min()
        || number > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(number);
}

double numberOf(const QJsonValue &value)
{
    return value.isDouble() ? finiteOrZero(value.toDouble()) : 0.0;
}

// Import side of a table row, the counterpart of fromSettings. A member the object lacks arrives
// here as an undefined value and fails the type tests, so its key is still written, with the
// fallback.
QVariant toSettings(const QJsonObject &object, const Member &m)
{
    const QJsonValue value = object.value(QLatin1String(m.member));
    switch (m.kind) {
    case Kind::Integer:
        return integerOf(value);
    case Kind::Number:
        return numberOf(value);
    case Kind::Boolean:
        // Only a real JSON boolean counts; a 0 or 1 takes the row's default.
        return value.isBool() ? value.toBool() : m.defaultTrue;
    }
    return {};
}

// The two axes share their layout except for two names, which the caller passes: Height and
// YCenter for the vertical axis, Width and XCenter for the horizontal. axisOf must be given the
// same pair to read them back.
QJsonObject axisObject(const MaterialPresetAxis &axis, const char *sizeMember, const char *centerMember)
{
    return QJsonObject{{QStringLiteral("Num"), axis.num},
                       {QStringLiteral("ParameterIndex"), axis.parameterIndex},
                       {QStringLiteral("MinValue"), axis.minValue},
                       {QStringLiteral("MaxValue"), axis.maxValue},
                       {QLatin1String(sizeMember), axis.size},
                       {QLatin1String(centerMember), axis.center}};
}

// A value that is no object converts to an empty one, which leaves all six fields zero.
MaterialPresetAxis axisOf(const QJsonValue &value, const char *sizeMember, const char *centerMember)
{
    const QJsonObject object = value.toObject();
    MaterialPresetAxis axis;
    axis.num = integerOf(object.value(QStringLiteral("Num")));
    axis.parameterIndex = integerOf(object.value(QStringLiteral("ParameterIndex")));
    axis.minValue = numberOf(object.value(QStringLiteral("MinValue")));
    axis.maxValue = numberOf(object.value(QStringLiteral("MaxValue")));
    axis.size = numberOf(object.value(QLatin1String(sizeMember)));
    axis.center = numberOf(object.value(QLatin1String(centerMember)));
    return axis;
}

// Replaces a name that is empty or only spaces with the stem MaterialPresetFile gives for an empty
// name. Other names come back untrimmed, since trimming serves the test alone.
QString usableName(const QString &name)
{
    return name.trimmed().isEmpty() ? MaterialPresetFile::fileStem(QString()) : name;
}

// For the page's text and edge switches: absent or mistyped means false, unlike the table's
// switches, which fall back on their row's default.
bool boolOf(const QJsonValue &value)
{
    return value.isBool() && value.toBool();
}

} // namespace

// An open failure leaves the result's initial status. From there on the status is BadFormat until
// the last check has passed, so each early return reports it.
MaterialPresetExchange::ReadResult MaterialPresetExchange::readFile(const QString &path)
{
    ReadResult result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    result.status = ReadStatus::BadFormat;
    if (file.size() > MaxFileBytes)
        return result;
    // Asks for one byte beyond the limit, so content that is longer than the reported size still
    // shows up as too large; exactly MaxFileBytes passes.
    const QByteArray bytes = file.read(MaxFileBytes + 1);
    if (bytes.size() > MaxFileBytes)
        return result;
    // A member named twice would be read as its last value alone.
    QJsonDocument document;
    // checkJson has to run first because it fills the document the other two tests look at. An
    // empty array passes, and the elements are not examined here.
    if (!FileImport::checkJson(path, bytes, &document) || !document.isArray() || document.array().size() > MaxPresets)
        return result;
    result.status = ReadStatus::Ok;
    result.presets = document.array();
    return result;
}

// The case of an existing suffix is kept: "a.PELK" stays as it is, while "a.json" becomes
// "a.json.pelk".
QString MaterialPresetExchange::withPelkSuffix(const QString &fileName)
{
    if (fileName.endsWith(QStringLiteral(".pelk"), Qt::CaseInsensitive))
        return fileName;
    return fileName + QStringLiteral(".pelk");
}

// Builds one array element from a preset file; writePresetFile reads the same member names back.
// The display name comes from the settings, or from the file name when none is stored.
QJsonObject MaterialPresetExchange::presetObject(const QString &presetPath)
{
    QSettings settings(presetPath, QSettings::IniFormat);
    QString name = settings.value(QStringLiteral("General/DisplayName")).toString();
    if (name.isEmpty())
        name = MaterialPresetFile::baseName(QFileInfo(presetPath).fileName());
    const MaterialPresetPage page = MaterialPresetFile::readPage(settings);
    // QJsonObject keeps its members sorted by name, so the table's order does not show in the
    // exchange file.
    QJsonObject cutting;
    for (const Member &m : kCuttingMembers)
        cutting.insert(QLatin1String(m.member), fromSettings(settings, m));
    return QJsonObject{{QStringLiteral("name"), name},
                       {QStringLiteral("vertical"), axisObject(page.vertical, "Height", "YCenter")},
                       {QStringLiteral("horizontal"), axisObject(page.horizontal, "Width", "XCenter")},
                       {QStringLiteral("enableText"), page.enableText},
                       {QStringLiteral("enableEdge"), page.enableEdge},
                       {QStringLiteral("cutting"), cutting}};
}

// The elements follow the order of presetPaths, and an empty list writes an empty array.
FileWriter::Result MaterialPresetExchange::writeFile(const QString &target, const QStringList &presetPaths)
{
    QJsonArray presets;
    for (const QString &path : presetPaths)
        presets.append(presetObject(path));
    return FileWriter::write(target, QJsonDocument(presets).toJson(QJsonDocument::Indented));
}

// Empty when the element is no object or its name is no string; callers put it through usableName
// before use.
QString MaterialPresetExchange::nameOf(const QJsonValue &element)
{
    return element.toObject().value(QStringLiteral("name")).toString();
}

// The name an element is imported under as long as no preset file has it yet; importTarget applies
// the same substitution.
QString MaterialPresetExchange::importName(const QJsonValue &element)
{
    return usableName(nameOf(element));
}

// With Oak already present and now at March 5, 14:07:09, the preset is named "Oak (Mar 5,
// 14:07:09)".
MaterialPresetExchange::ImportTarget MaterialPresetExchange::importTarget(const QString &folder, const QString &name,
                                                                          const QDateTime &now)
{
    const QString usable = usableName(name);
    ImportTarget target{usable, MaterialPresetFile::filePath(folder, usable)};
    // Tested once: a file under the suffixed name as well is overwritten.
    if (QFileInfo::exists(target.path)) {
        // The English locale keeps the month's short name the same whatever language the system
        // uses.
        target.displayName += QLocale(QLocale::English).toString(now, QStringLiteral(" (MMM d, hh:mm:ss)"));
        // The path is derived again from the longer name, so that file and display name stay a
        // pair.
        target.path = MaterialPresetFile::filePath(folder, target.displayName);
    }
    return target;
}

// Reverses presetObject. The page is gathered before the write, and the display name is passed in
// because importTarget may have changed it from the one in the object.
FileWriter::Result MaterialPresetExchange::writePresetFile(const QString &path, const QString &displayName,
                                                           const QJsonObject &preset)
{
    MaterialPresetPage page;
    page.vertical = axisOf(preset.value(QStringLiteral("vertical")), "Height", "YCenter");
    page.horizontal = axisOf(preset.value(QStringLiteral("horizontal")), "Width", "XCenter");
    page.enableText = boolOf(preset.value(QStringLiteral("enableText")));
    page.enableEdge = boolOf(preset.value(QStringLiteral("enableEdge")));
    const QJsonObject cutting = preset.value(QStringLiteral("cutting")).toObject();
    // The callback holds references to locals and parameters, so it has to run before this
    // function returns.
    return MaterialPresetFile::write(path, [&](QSettings &settings) {
        MaterialPresetFile::writeDisplayName(settings, displayName);
        MaterialPresetFile::writePage(settings, page);
        for (const Member &m : kCuttingMembers)
            settings.setValue(QLatin1String(m.key), toSettings(cutting, m));
    });
}

// Returns the display names actually written, suffix included, in input order. One failed preset
// does not stop the others; its message goes to failures, or is dropped when that is null.
QStringList MaterialPresetExchange::importPresets(const QString &folder, const QList<QJsonObject> &presets,
                                                  const QDateTime &now, QStringList *failures)
{
    QStringList written;
    // Creates missing parent folders too, and an existing folder is no error.
    QDir().mkpath(folder);
    for (const QJsonObject &preset : presets) {
        // Chosen just before each write rather than for the whole batch up front, so a second
        // preset of the same name finds the first one's file and gets the time suffix.
        const ImportTarget target = importTarget(folder, nameOf(preset), now);
        const FileWriter::Result result = writePresetFile(target.path, target.displayName, preset);
        if (result)
            written << target.displayName;
        else if (failures)
            *failures << result.message();
    }
    return written;
}
