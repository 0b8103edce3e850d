/*
 * Stores each layer as an ini file in the application's local data folder and converts between
 * those files, table rows and full parameter sets. A layer name becomes a path only through
 * pathFor, which answers an empty path for a name that could point outside the folder; read and
 * the write functions take an empty path as no file at all. Scanning picks the few values the
 * table shows, while read loads the whole set. No list of layers is held in memory, so a caller
 * scans again to see changes.
 */
#include "CommonPropertyBar/LayerFiles.h"

#include <cmath>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

// Only composes the path. The folder may not exist yet, which is why both list functions test for
// it.
QString LayerFiles::folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/LayerConfig");
}

// Refuses a bad name instead of repairing it: "a/b" gives an empty path, "Cut" gives "Cut.ini" in
// the folder. Backslash and colon are refused on every platform, so a name is judged the same
// wherever it was made.
QString LayerFiles::pathFor(const QString &layerName)
{
    if (layerName.isEmpty() || layerName == QLatin1String(".") || layerName == QLatin1String("..")
        || layerName.contains(QLatin1Char('/')) || layerName.contains(QLatin1Char('\\'))
        || layerName.contains(QLatin1Char(':')) || layerName.contains(QChar(0)))
        return QString();
    return folder() + QLatin1Char('/') + layerName + QStringLiteral(".ini");
}

// Replaces characters that file names cannot hold on Windows, and control characters, one for one.
// Different names can meet: "a:b" and "a?b" both become "a_b". An empty name, "." and ".." come
// back unchanged and are still refused by pathFor.
QString LayerFiles::cleanName(const QString &name)
{
    QString cleaned = name;
    for (QChar &c : cleaned) {
        if (QStringLiteral("\\/:*?\"<>|").contains(c) || c.unicode() < 0x20)
            c = QLatin1Char('_');
    }
    return cleaned;
}

bool LayerFiles::isPlainIniName(const QString &fileName)
{
    if (!fileName.endsWith(QStringLiteral(".ini"), Qt::CaseInsensitive))
        return false;
    // Cuts the four characters of ".ini" and puts the rest through pathFor, so ".ini" alone, with
    // nothing before the suffix, is not a plain name.
    return !pathFor(fileName.left(fileName.size() - 4)).isEmpty();
}

QStringList LayerFiles::listFiles()
{
    const QDir dir(folder());
    if (!dir.exists()) {
        qInfo() << "路径不存在或不是一个目录:" << folder();
        return {};
    }
    // Sorted by name so that which of two files with one serial number wins
    // does not depend on the file system.
    // Hidden files too: a cleaned name may start with a dot.
    return dir.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Unlike listFiles, which scan uses, this takes only names ending in ".ini". The filter ignores
// case, so "A.INI" is listed too.
QStringList LayerFiles::listIniFiles()
{
    const QDir dir(folder());
    if (!dir.exists())
        return {};
    return dir.entryList({QStringLiteral("*.ini")}, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QList<LayerRow> LayerFiles::scan()
{
    QList<LayerRow> rows;
    for (const QString &fileName : listFiles()) {
        QSettings file(folder() + QLatin1Char('/') + fileName, QSettings::IniFormat);
        bool ok = false;
        const int serial = file.value(QStringLiteral("Parameter/SerialNumber")).toInt(&ok);
        // A file without a readable serial number is passed over rather than taken for row 0. Two
        // files with the same number both give a row, in name order, and the caller has to settle
        // which one counts.
        if (!ok || serial < 0 || serial >= RowCount)
            continue;
        LayerRow row;
        row.serialNumber = serial;
        const qsizetype dot = fileName.lastIndexOf(QStringLiteral(".ini"));
        row.name = dot >= 0 ? fileName.left(dot) : fileName;
        row.type = file.value(QStringLiteral("Parameter/Type"), 0).toInt();
        row.passes = file.value(QStringLiteral("Parameter/NumberMachining")).toDouble();
        row.power = file.value(QStringLiteral("Parameter/PowerSpeed")).toDouble();
        row.source = file.value(QStringLiteral("Parameter/Source")).toInt();
        const QVariant color = file.value(QStringLiteral("Parameter/Color"));
        // Without a stored colour the row keeps the one it was constructed with.
        if (color.isValid())
            row.color = QColor(color.toString());
        rows.append(row);
    }
    return rows;
}

// Shows the value with leastDecimals places if that text reads back as the same number, otherwise
// with as many digits as it takes. With one place 30 gives "30.0"; with none 2.5 would be rounded,
// so it is shown in full. The table thus never hides a difference by rounding.
QString LayerFiles::tableNumber(double value, int leastDecimals, const QLocale &locale)
{
    if (!std::isfinite(value))
        return QString::number(value);
    // Group separators are left out, so 1000 is not written as "1,000" in an English locale.
    QLocale plain = locale;
    plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
    const QString fixed = plain.toString(value, 'f', leastDecimals);
    bool ok = false;
    if (plain.toDouble(fixed, &ok) == value && ok)
        return fixed;
    return plain.toString(value, 'f', QLocale::FloatingPointShortest);
}

// An empty path returns the parameters as constructed. A path without a file reads like an empty
// file, so each value takes the fallback given below, mostly 0; LayerEditorValues::read puts the
// editors' start values there instead.
LayerParameters LayerFiles::read(const QString &path)
{
    LayerParameters p;
    if (path.isEmpty())
        return p;
    QSettings file(path, QSettings::IniFormat);
    file.beginGroup(QStringLiteral("Parameter"));
    // The fallback serves an absent key only: a stored text that is not a number reads as 0, even
    // for the spacing with its fallback of 0.04.
    auto number = [&file](const char *key, double fallback = 0) {
        return file.value(QLatin1String(key), fallback).toDouble();
    };
    p.serialNumber = file.value(QStringLiteral("SerialNumber")).toInt();
    // As stored, read as a number: a count of 2.5 is named where it is
    // used, and one held as "1e+06" (as a double is written) is not read as 0.
    p.numberMachining = number("NumberMachining");
    p.codingSpeed = number("CodingSpeed");
    p.axisSpeed = number("AxisSpeed");
    p.powerSpeed = number("PowerSpeed");
    p.frequence = number("Frequence");
    // Held as text with six significant digits: 200 becomes "200", 1234567 becomes "1.23457e+06".
    p.pulseWidth = QString::number(number("PulseWidth"), 'g', 6);
    p.lightDelay = number("LightDelay");
    p.closeLight = number("CloseLight");
    p.sprayCodeDelay = number("SprayCodeDelay");
    p.cornerDelay = number("CornerDelay");
    p.source = file.value(QStringLiteral("Source")).toInt();
    p.type = file.value(QStringLiteral("Type"), 0).toInt();
    p.incisionOffset = number("IncisionOffset");
    p.enableFill = file.value(QStringLiteral("EnableFill"), true).toBool();
    p.outLine = file.value(QStringLiteral("OutLine"), false).toBool();
    p.fillType = file.value(QStringLiteral("FillType"), 0).toInt();
    p.fillSpace = number("FillSpace", 0.04);
    p.fillAngle = number("FillAngle");
    p.indentation = number("Indentation");
    p.fillMode = file.value(QStringLiteral("FillMode"), 0).toInt();
    const QVariant color = file.value(QStringLiteral("Color"));
    if (color.isValid())
        p.color = QColor(color.toString());
    return p;
}

// An empty path, as pathFor gives for a refused name, is reported as NothingWritten before any
// file is touched.
FileWriter::Result LayerFiles::write(const QString &path, const LayerParameters &p)
{
    if (path.isEmpty())
        return {path, FileWriter::Cause::NothingWritten};
    // Keys of the file this program does not write stay.
    return FileWriter::writeSettings(
        path,
        [&p](QSettings &file) {
            // Puts each key below under "Parameter/", the place where scan and read look for it.
            file.beginGroup(QStringLiteral("Parameter"));
            file.setValue(QStringLiteral("SerialNumber"), p.serialNumber);
            file.setValue(QStringLiteral("NumberMachining"), p.numberMachining);
            file.setValue(QStringLiteral("CodingSpeed"), p.codingSpeed);
            file.setValue(QStringLiteral("AxisSpeed"), p.axisSpeed);
            file.setValue(QStringLiteral("PowerSpeed"), p.powerSpeed);
            file.setValue(QStringLiteral("Frequence"), p.frequence);
            file.setValue(QStringLiteral("PulseWidth"), p.pulseWidth);
            file.setValue(QStringLiteral("LightDelay"), p.lightDelay);
            file.setValue(QStringLiteral("CloseLight"), p.closeLight);
            file.setValue(QStringLiteral("SprayCodeDelay"), p.sprayCodeDelay);
            file.setValue(QStringLiteral("CornerDelay"), p.cornerDelay);
            // Kept for older readers; the marking panel never reads it.
            file.setValue(QStringLiteral("HitTimeDelay"), 10);
            file.setValue(QStringLiteral("Source"), p.source);
            file.setValue(QStringLiteral("Type"), p.type);
            file.setValue(QStringLiteral("IncisionOffset"), p.incisionOffset);
            file.setValue(QStringLiteral("EnableFill"), p.enableFill);
            file.setValue(QStringLiteral("OutLine"), p.outLine);
            file.setValue(QStringLiteral("FillType"), p.fillType);
            file.setValue(QStringLiteral("FillSpace"), p.fillSpace);
            file.setValue(QStringLiteral("FillAngle"), p.fillAngle);
            file.setValue(QStringLiteral("Indentation"), p.indentation);
            file.setValue(QStringLiteral("FillMode"), p.fillMode);
            file.setValue(QStringLiteral("Color"), colorText(p.color));
            file.endGroup();
        },
        true);
}

// Changes the colour alone, so a recoloured layer needs no full parameter set, and the rest of the
// file is not rewritten from values that may be out of date.
FileWriter::Result LayerFiles::writeColor(const QString &path, const QColor &color)
{
    if (path.isEmpty())
        return {path, FileWriter::Cause::NothingWritten};
    return FileWriter::writeSettings(
        path, [&color](QSettings &file) { file.setValue(QStringLiteral("Parameter/Color"), colorText(color)); }, true);
}

// An id outside 0 to 7, or 6, which has no name, is shown under the name of id 1. The text is
// translated at each call, so it follows a change of language.
QString LayerFiles::sourceName(int id)
{
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("MaterialParWidget", "蓝光"),     QT_TRANSLATE_NOOP("MaterialParWidget", "红外调Q"),
        QT_TRANSLATE_NOOP("MaterialParWidget", "红外MOPA"), QT_TRANSLATE_NOOP("MaterialParWidget", "CO₂(二氧化碳)"),
        QT_TRANSLATE_NOOP("MaterialParWidget", "UV(紫外)"), QT_TRANSLATE_NOOP("MaterialParWidget", "外部光源"),
        nullptr,                                            QT_TRANSLATE_NOOP("MaterialParWidget", "UV1(紫外)")};
    // The range test has to come before the index, or an unknown id from a file would read outside
    // the array.
    const char *name = id >= 0 && id <= 7 && names[id] ? names[id] : names[1];
    return QCoreApplication::translate("MaterialParWidget", name);
}

QColor LayerFiles::textColorFor(const QColor &background)
{
    // Perceived brightness times 1000, as the weights add up to 1000; integers keep it exact. Pure
    // yellow gives 225930 and gets black text, pure blue gives 29070 and gets white.
    const int weight = 299 * background.red() + 587 * background.green() + 114 * background.blue();
    return weight >= 128000 ? QColor(Qt::black) : QColor(Qt::white);
}
