#pragma once

#include "FileWriter.h"

#include <QColor>
#include <QLocale>
#include <QList>
#include <QString>
#include <QStringList>

// Everything one layer file holds, group "Parameter". A missing key reads as
// the value given here.
struct LayerParameters
{
    int serialNumber = 0;
    double numberMachining = 0;
    double codingSpeed = 0;
    double axisSpeed = 0;
    double powerSpeed = 0;
    double frequence = 0;
    QString pulseWidth = QStringLiteral("0");
    double lightDelay = 0;
    double closeLight = 0;
    double sprayCodeDelay = 0;
    double cornerDelay = 0;
    int source = 0;
    int type = 0;
    double incisionOffset = 0;
    bool enableFill = true;
    bool outLine = false;
    int fillType = 0;
    double fillSpace = 0.04;
    double fillAngle = 0;
    double indentation = 0;
    int fillMode = 0;
    QColor color; // invalid when the file names none
};

inline bool operator==(const LayerParameters &a, const LayerParameters &b)
{
    return a.serialNumber == b.serialNumber && a.numberMachining == b.numberMachining && a.codingSpeed == b.codingSpeed
        && a.axisSpeed == b.axisSpeed && a.powerSpeed == b.powerSpeed && a.frequence == b.frequence
        && a.pulseWidth == b.pulseWidth && a.lightDelay == b.lightDelay && a.closeLight == b.closeLight
        && a.sprayCodeDelay == b.sprayCodeDelay && a.cornerDelay == b.cornerDelay && a.source == b.source
        && a.type == b.type && a.incisionOffset == b.incisionOffset && a.enableFill == b.enableFill
        && a.outLine == b.outLine && a.fillType == b.fillType && a.fillSpace == b.fillSpace
        && a.fillAngle == b.fillAngle && a.indentation == b.indentation && a.fillMode == b.fillMode
        && a.color == b.color;
}
inline bool operator!=(const LayerParameters &a, const LayerParameters &b)
{
    return !(a == b);
}

// What the table shows of one layer file.
struct LayerRow
{
    int serialNumber = 0;
    QString name;
    int type = 0;
    // As the file holds them: a power of 12.5 or a pass count of 2.5 is
    // shown as such (and refused by the job checks), never as 0.
    double passes = 0;
    double power = 0;
    int source = 0;
    QColor color;
};

// The layer folder and its INI files: one file per layer, read by the
// marking panel and the object list as well as by the layer window.
class LayerFiles
{
public:
    static constexpr int RowCount = 256;

    // AppLocalData + "/LayerConfig".
    static QString folder();
    // The file of a layer name, or an empty text for a name that would leave
    // the folder (empty, ".", "..", a separator or a drive prefix).
    static QString pathFor(const QString &layerName);
    // A name typed or handed over becomes a file name: the characters that
    // file systems refuse become "_".
    static QString cleanName(const QString &name);
    // A member of an exchange file that may become a file of the folder.
    static bool isPlainIniName(const QString &fileName);

    // Every file of the folder, by name; empty when the folder is missing.
    static QStringList listFiles();
    static QStringList listIniFiles();
    // The rows the folder's files name, in listing order (a later file of the
    // same serial number wins its row). Files without a serial number in
    // 0..255 name no row: "AdvParam.ini" shares the folder.
    static QList<LayerRow> scan();

    static LayerParameters read(const QString &path);
    // A number as the layer table shows it, in the locale of the program's
    // language: `leastDecimals` digits after the separator, more where the
    // value holds more (12.345 is not shown as 12.35).
    static QString tableNumber(double value, int leastDecimals, const QLocale &locale = QLocale());
    // Writes every key in the order the readers know them; false when the
    // file could not be written.
    static FileWriter::Result write(const QString &path, const LayerParameters &parameters);
    static FileWriter::Result writeColor(const QString &path, const QColor &color);

    static QString colorText(const QColor &color) { return color.name(QColor::HexArgb); }
    // Name of a light-source id as the table shows it.
    static QString sourceName(int id);
    // 299 R + 587 G + 114 B from 128000 up reads better in black.
    static QColor textColorFor(const QColor &background);
};
