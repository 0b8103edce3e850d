/*
 * Describes the advanced marking parameters in one table and moves their values between the
 * fields, the INI files and the numbered map. Values are written as plain text in table order;
 * readValues() takes the texts back and checks each with the rule that rule() builds for that
 * position, and markParams() turns a full list into the map. The table index ties these together:
 * the codes in rule() and the lists the dialogs pass are matched by it, so reordering one means
 * reordering the others.
 */
#include "CommonPropertyBar/AdvParamFile.h"

#include "CommonPropertyBar/LayerFiles.h"
#include "Device/CommandTable.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace AdvParamFile {

// CornerLight has -1 and so stays out of the map. HittingTime is the one row whose two starting
// texts differ: 100 in the editor, 10 in the dialog.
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

// The index must be 0 to FieldCount - 1; it is not checked. The caption is translated on each
// call, so it follows the language in use.
NumberRule rule(int index)
{
    // The laser source's parameter codes in field order; the mark delay has
    // none of its own and takes the jump delay's range, as every delay.
    static const char *const codes[FieldCount] = {"L100", "L101", "L102", "L103", "L104", "L105",
                                                  "L106", "L105", "L108", "L109", "L110"};
    const CommandTable::Entry entry = CommandTable::entryOf(QLatin1String(codes[index]), {});
    NumberRule rule = entry.rule;
    rule.caption = QCoreApplication::translate("AdvParamFile", fields()[index].label);
    // A count the table does set, 0 included, is kept.
    if (rule.decimals < 0)
        rule.decimals = 2;
    return rule;
}

NumberRule penRule()
{
    // Pens are numbered from 0, so the highest is one less than the number of rows.
    return NumberRule::closed(QCoreApplication::translate("AdvParamFile", "当前笔号"), QString(), 0,
                              LayerFiles::RowCount - 1, 0);
}

// Gives the path only and does not create the folder.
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

// The member pointer picks which of the two text columns is collected, so both callers share one
// loop.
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

static QList<double> initialValues(const char *Field::*column)
{
    QList<double> values;
    for (const Field &field : fields())
        values << QByteArray(field.*column).toDouble();
    return values;
}

QList<double> editorInitialValues()
{
    return initialValues(&Field::editorText);
}

QList<double> dialogInitialValues()
{
    return initialValues(&Field::dialogText);
}

// The part before the slash becomes the section [Parameter] in the INI file.
static QString keyOf(const Field &field)
{
    return QStringLiteral("Parameter/") + QLatin1String(field.key);
}

FileWriter::Result writeTexts(const QString &path, const QStringList &texts)
{
    return FileWriter::writeSettings(
        path,
        [&texts](QSettings &settings) {
            // Counts table rows, not texts, so a key is written for each field and surplus texts
            // are ignored.
            for (int i = 0; i < FieldCount; ++i)
                settings.setValue(keyOf(fields()[i]), texts.value(i));
        },
        true);
}

QStringList readTexts(const QString &path)
{
    QSettings settings(path, QSettings::IniFormat);
    QStringList texts;
    // QSettings splits an unquoted 12,5 in the file into a list, whose toString() is empty, so
    // such an entry comes back as an empty text.
    for (const Field &field : fields())
        texts << settings.value(keyOf(field)).toString();
    return texts;
}

QStringList plainTexts(const QList<double> &values)
{
    QStringList texts;
    for (double value : values)
        texts << NumberRule::plainNumber(value);
    return texts;
}

Stored readValues(const QString &path)
{
    Stored stored;
    // Without this test a missing file would look like eleven empty entries and be judged field by
    // field.
    if (!QFile::exists(path)) {
        stored.refused << QCoreApplication::translate("AdvParamFile", "没有保存的默认值：%1").arg(path);
        return stored;
    }
    const QStringList texts = readTexts(path);
    for (int i = 0; i < FieldCount; ++i) {
        const NumberRule fieldRule = rule(i);
        // Written by the dialogs as plain numbers, whatever the language.
        const NumberRule::Reading reading = fieldRule.read(texts.value(i), QLocale::c());
        // A refused field adds nothing, so later values move up: with field 2 refused, values[2]
        // is field 3. The positions match the fields only while refused is empty.
        if (reading.accepted())
            stored.values << reading.value;
        else
            stored.refused << fieldRule.refusal(reading);
    }
    return stored;
}

QMap<MarkParam, double> markParams(const QList<double> &values)
{
    QMap<MarkParam, double> map;
    for (int i = 0; i < FieldCount; ++i) {
        // Field 8 is skipped, so field 9 goes under number 8 and field 10 under number 9.
        const int number = fields()[i].markParam;
        if (number >= 0)
            map.insert(MarkParam(number), values.value(i));
    }
    return map;
}

} // namespace AdvParamFile
