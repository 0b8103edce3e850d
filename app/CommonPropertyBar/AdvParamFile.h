#pragma once

#include "FileWriter.h"
#include "NumberRule.h"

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
// "LayerConfig" and the seed copy beside it. The file keeps plain numbers
// ('.' whatever the language); writeTexts and readTexts move the texts
// unconverted, the dialogs read them through each field's rule.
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

// What the field at `index` takes: the range and unit the command table
// gives the laser source's parameter of the same name, so that the screen
// and the device link's gate agree; at most two decimals where the
// controller takes any, as the dialogs always kept them. The caption is
// the field's label.
NumberRule rule(int index);
// The current pen: a row of the layer table.
NumberRule penRule();

QString defaultsFolder();   // <AppLocalData>/LayerConfig
QString defaultsFilePath(); // <AppLocalData>/LayerConfig/AdvParam.ini
QString seedFilePath();     // <AppLocalData>/AdvParam.ini

QStringList editorInitialTexts();
QStringList dialogInitialTexts();
// The same as numbers.
QList<double> editorInitialValues();
QList<double> dialogInitialValues();

// Writes the eleven texts (in field order; missing ones as empty) through the
// file writer; the result says why when the file could not be written.
FileWriter::Result writeTexts(const QString &path, const QStringList &texts);

// The eleven stored texts; an absent key gives an empty text.
QStringList readTexts(const QString &path);

// The eleven values as the file stores them.
QStringList plainTexts(const QList<double> &values);

// The eleven values of a stored file, each read by its field's rule as the
// file writes it ('.' decimals). A missing key, a text that is no number or
// one outside the field's range is not replaced: `refused` names each, and
// the caller uses none of the values then.
struct Stored
{
    QList<double> values;
    QStringList refused;
};
Stored readValues(const QString &path);

// The ten numbered values of the eleven field values (in field order).
QMap<MarkParam, double> markParams(const QList<double> &values);

} // namespace AdvParamFile
