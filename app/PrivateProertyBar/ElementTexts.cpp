/*
 * Builds texts and times for the element editor from plain values, without touching a widget or
 * keeping state. buildCustomFormat turns each unit word into its token through dateUnitToFormat;
 * the other functions stand alone.
 */
#include "PrivateProertyBar/ElementTexts.h"

#include "text/VarTextEvaluator.h"

#include <QCoreApplication>

namespace ElementTexts {

QString serialPreview(const s_serialText &serial)
{
    // Bases outside what a number can be written in fall back to decimal.
    const int base = serial.system >= 2 && serial.system <= 36 ? serial.system : 10;
    const QString digits = QString::number(serial.current, base).toUpper();
    if (serial.remove)
        return digits;
    // The fill is counted from the character "0": pre_c 0 gives "0" and 5 gives "5". The second
    // modulo brings a negative remainder back into 0 to 255. In base 16 with bits 4, the value 255
    // becomes "00FF".
    const QChar fill(((48 + serial.pre_c) % 256 + 256) % 256);
    const int width = qBound(0, serial.bits, VarTextEvaluator::MaxFieldWidth);
    return digits.rightJustified(width, fill);
}

QString dateUnitToFormat(const QString &unit)
{
    static const struct
    {
        const char *word;
        const char *token;
    } units[] = {
        {QT_TRANSLATE_NOOP("TextElementsWidget", "年"), "yyyy"}, {QT_TRANSLATE_NOOP("TextElementsWidget", "月"), "MM"},
        {QT_TRANSLATE_NOOP("TextElementsWidget", "日"), "dd"},   {QT_TRANSLATE_NOOP("TextElementsWidget", "时"), "hh"},
        {QT_TRANSLATE_NOOP("TextElementsWidget", "分"), "mm"},   {QT_TRANSLATE_NOOP("TextElementsWidget", "秒"), "ss"},
    };
    for (const auto &u : units) {
        if (unit == QCoreApplication::translate("TextElementsWidget", u.word))
            return QString::fromLatin1(u.token);
    }
    return QString();
}

QString buildCustomFormat(const QStringList &units, const QStringList &separators)
{
    const QString none = QCoreApplication::translate("TextElementsWidget", "无");
    QString format = units.isEmpty() ? QString() : dateUnitToFormat(units.first());
    for (int k = 1; k < units.size(); ++k) {
        if (units.at(k) == none)
            continue;
        // Separator k - 1 stands before unit k. 年, 无, 日 with "-" and "/" give "yyyy/dd", since the
        // skipped unit takes "-" with it.
        const QString separator = separators.value(k - 1, none);
        if (!format.isEmpty() && separator != none)
            format += separator;
        format += dateUnitToFormat(units.at(k));
    }
    return format;
}

// The order changes results: 2023-01-30 plus one month and one day is 28 February, then 1 March;
// adding the day first would end on 28 February.
QDateTime applyOffsets(const QDateTime &time, const DateOffsets &offsets)
{
    // Seconds in 64 bits: a large hour offset must not wrap round.
    return time.addYears(offsets.years)
        .addMonths(offsets.months)
        .addDays(offsets.days)
        .addSecs(qint64(offsets.hours) * 3600 + qint64(offsets.minutes) * 60 + offsets.seconds);
}

} // namespace ElementTexts
