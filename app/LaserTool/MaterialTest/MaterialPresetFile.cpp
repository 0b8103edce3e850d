/*
 * Keeps material test presets as INI files and finds them again by name. A display name becomes a
 * path through fileStem and filePath, while the unaltered name is stored inside the file, where
 * displayName and findByDisplayName read it back. readPage and writePage move the page's values
 * through a QSettings the caller supplies and have to agree on the keys. Nothing is cached, so a
 * lookup lists the folder and opens the files again.
 */
#include "LaserTool/MaterialTest/MaterialPresetFile.h"

#include <QDir>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace {

// QSettings keeps the group-less keys of an INI file under [General], so this key lands in a
// section of its own, [%General]. A DisplayName typed by hand under [General] is not found.
const QString kDisplayNameKey = QStringLiteral("General/DisplayName");

// Text that is no number already converts to 0, but "nan" and "inf" parse as doubles and would
// spread through later arithmetic on the axis.
double finiteOrZero(const QVariant &value)
{
    const double number = value.toDouble();
    return std::isfinite(number) ? number : 0.0;
}

MaterialPresetAxis readAxis(QSettings &settings, const QString &group, const QString &sizeKey,
                            const QString &centerKey)
{
    const QString prefix = group + QLatin1Char('/');
    MaterialPresetAxis axis;
    axis.num = settings.value(prefix + QStringLiteral("Num"), 0).toInt();
    axis.parameterIndex = settings.value(prefix + QStringLiteral("ParameterIndex"), 0).toInt();
    axis.minValue = finiteOrZero(settings.value(prefix + QStringLiteral("MinValue"), 0));
    axis.maxValue = finiteOrZero(settings.value(prefix + QStringLiteral("MaxValue"), 0));
    axis.size = finiteOrZero(settings.value(prefix + sizeKey, 0));
    axis.center = finiteOrZero(settings.value(prefix + centerKey, 0));
    return axis;
}

// Mirrors readAxis: a key renamed in only one of the two reads back as 0. Values are stored
// unscreened, since readAxis does the screening.
void writeAxis(QSettings &settings, const QString &group, const QString &sizeKey, const QString &centerKey,
               const MaterialPresetAxis &axis)
{
    const QString prefix = group + QLatin1Char('/');
    settings.setValue(prefix + QStringLiteral("Num"), axis.num);
    settings.setValue(prefix + QStringLiteral("ParameterIndex"), axis.parameterIndex);
    settings.setValue(prefix + QStringLiteral("MinValue"), axis.minValue);
    settings.setValue(prefix + QStringLiteral("MaxValue"), axis.maxValue);
    settings.setValue(prefix + sizeKey, axis.size);
    settings.setValue(prefix + centerKey, axis.center);
}

} // namespace

QString MaterialPresetFile::folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
        + QStringLiteral("/MaterialPreset");
}

// Replaces character by character, so "a:b/c" gives "a-b_c". Different names can share a stem:
// "a:b" and "a-b" both give "a-b".
QString MaterialPresetFile::fileStem(const QString &displayName)
{
    QString stem = displayName;
    for (QChar &c : stem) {
        if (c == QLatin1Char(':'))
            c = QLatin1Char('-');
        else if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    // Runs after the replacements: with no separators left, only a stem that is exactly "." or
    // ".." could still name a directory. An empty name becomes "_".
    if (stem.isEmpty() || stem == QLatin1String(".") || stem == QLatin1String(".."))
        stem.prepend(QLatin1Char('_'));
    return stem;
}

QString MaterialPresetFile::filePath(const QString &folder, const QString &displayName)
{
    return folder + QLatin1Char('/') + fileStem(displayName) + QStringLiteral(".ini");
}

// Not the same as dropping the extension: "Oak 2.5.ini" gives "Oak 2", and a name that starts with
// a dot gives an empty string.
QString MaterialPresetFile::baseName(const QString &fileName)
{
    return fileName.section(QLatin1Char('.'), 0, 0);
}

QString MaterialPresetFile::displayName(const QString &path)
{
    QSettings settings(path, QSettings::IniFormat);
    // An empty stored name would list the preset as the empty entry.
    const QString stored = settings.value(kDisplayNameKey).toString();
    if (!stored.isEmpty())
        return stored;
    // An imported name that clashed carries its time in the file name with
    // '-' for ':'; the list shows it as the import named it.
    static const QRegularExpression clashSuffix(QStringLiteral(" \\(\\w{3} \\d{1,2}, \\d{2}-\\d{2}-\\d{2}\\)$"));
    QString name = baseName(QFileInfo(path).fileName());
    const QRegularExpressionMatch match = clashSuffix.match(name);
    // The pattern is anchored at the end, so only the suffix changes: "A-B" in front keeps its
    // dash while the tail "14-03-22)" becomes "14:03:22)".
    if (match.hasMatch()) {
        const qsizetype start = match.capturedStart();
        name.replace(start, match.capturedLength(), match.captured().replace(QLatin1Char('-'), QLatin1Char(':')));
    }
    return name;
}

QFileInfoList MaterialPresetFile::presetFiles(const QString &folder)
{
    // Hidden files count too: a name beginning with '.' is saved as one.
    return QDir(folder).entryInfoList({QStringLiteral("*.ini")}, QDir::Files | QDir::Hidden, QDir::Name);
}

QFileInfoList MaterialPresetFile::presetFilesByBaseName(const QString &folder)
{
    QFileInfoList files = presetFiles(folder);
    // Base names can be equal, as "A.1.ini" and "A.2.ini" both give "A"; the stable sort leaves
    // such files in the order presetFiles listed them. The comparison is case-sensitive, so "Z"
    // comes before "a".
    std::stable_sort(files.begin(), files.end(), [](const QFileInfo &a, const QFileInfo &b) {
        return baseName(a.fileName()) < baseName(b.fileName());
    });
    return files;
}

QString MaterialPresetFile::findByDisplayName(const QString &folder, const QString &name)
{
    for (const QFileInfo &file : presetFiles(folder)) {
        QSettings settings(file.absoluteFilePath(), QSettings::IniFormat);
        // Without the contains test, a search for an empty name would match a file that has no
        // stored name. Files listed by their base name alone are not found here.
        if (settings.contains(kDisplayNameKey) && settings.value(kDisplayNameKey).toString() == name)
            return file.absoluteFilePath();
    }
    return {};
}

// Keys are relative to the group open in settings, so call it with none open. EnableText and
// EnableEdge sit at the top level, outside both axis groups.
MaterialPresetPage MaterialPresetFile::readPage(QSettings &settings)
{
    MaterialPresetPage page;
    page.vertical = readAxis(settings, QStringLiteral("Vertical"), QStringLiteral("Height"), QStringLiteral("YCenter"));
    page.horizontal =
        readAxis(settings, QStringLiteral("Horizontal"), QStringLiteral("Width"), QStringLiteral("XCenter"));
    page.enableText = settings.value(QStringLiteral("EnableText"), false).toBool();
    page.enableEdge = settings.value(QStringLiteral("EnableEdge"), false).toBool();
    return page;
}

void MaterialPresetFile::writePage(QSettings &settings, const MaterialPresetPage &page)
{
    writeAxis(settings, QStringLiteral("Vertical"), QStringLiteral("Height"), QStringLiteral("YCenter"), page.vertical);
    writeAxis(settings, QStringLiteral("Horizontal"), QStringLiteral("Width"), QStringLiteral("XCenter"),
              page.horizontal);
    settings.setValue(QStringLiteral("EnableText"), page.enableText);
    settings.setValue(QStringLiteral("EnableEdge"), page.enableEdge);
}

void MaterialPresetFile::writeDisplayName(QSettings &settings, const QString &displayName)
{
    settings.setValue(kDisplayNameKey, displayName);
}

// The file starts out fresh, so keys of an earlier preset that should survive have to be set again
// inside fill.
FileWriter::Result MaterialPresetFile::write(const QString &path, const std::function<void(QSettings &)> &fill)
{
    return FileWriter::writeSettings(path, fill);
}
