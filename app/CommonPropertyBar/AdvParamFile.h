#pragma once

#include "FileWriter.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <array>

// Numbering of the ten advanced marking parameters that are handed out as a
// map; the corner delay has no number.
enum MarkParam {
    MarkSpeedParam = 0,
    JumpSpeedParam = 1,
    PowerParam = 2,
    FrequencyParam = 3,
    PulseWidthParam = 4,
    JumpDelayParam = 5,
    DotDelayParam = 6,
    MarkDelayParam = 7,
    LaserOnDelayParam = 8,
    LaserOffDelayParam = 9,
};

// The eleven advanced marking parameters kept as personal defaults, and the
// two "AdvParam.ini" files that hold them: the defaults file in
// "LayerConfig" and the seed copy beside it. Values are stored as the field
// texts, never converted, so "" and "12." come back as typed.
namespace AdvParamFile {

struct Field
{
    const char *key;         // under the group "Parameter"
    const char *label;       // translated in the dialog's context
    int markParam;           // -1: not part of the map
    const char *editorText;  // initial text of the defaults editor
    const char *dialogText;  // initial text of the advanced dialog
};

constexpr int FieldCount = 11;

// In layout and file order.
const std::array<Field, FieldCount> &fields();

// A non-negative decimal with at most two decimals; the digits before the
// point may be left out.
QString decimalPattern();
// A non-negative integer without leading zeros.
QString integerPattern();

QString defaultsFolder();   // <AppLocalData>/LayerConfig
QString defaultsFilePath(); // <AppLocalData>/LayerConfig/AdvParam.ini
QString seedFilePath();     // <AppLocalData>/AdvParam.ini

QStringList editorInitialTexts();
QStringList dialogInitialTexts();

// Writes the eleven texts (in field order; missing ones as empty) through the
// file writer; the result says why when the file could not be written.
FileWriter::Result writeTexts(const QString &path, const QStringList &texts);

// The eleven stored texts; an absent key gives an empty text.
QStringList readTexts(const QString &path);

// The ten numbered values from the eleven field texts; a text that is not a
// number counts as 0.
QMap<MarkParam, double> markParamsFromTexts(const QStringList &texts);

} // namespace AdvParamFile
