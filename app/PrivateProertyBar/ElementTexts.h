#pragma once

#include "text/TextParam.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// The display texts of the element editor's pages, apart from the widgets.
namespace ElementTexts {

// The serial number's current value as the editor previews it: in its
// base, upper case, padded on the left to bits characters with the fill
// digit unless leading zeros are removed. A longer value is not cut.
QString serialPreview(const s_serialText &serial);

// The format token of a date unit word ("年" -> "yyyy" ... "秒" -> "ss");
// empty for "无" and anything else. The words are compared translated.
QString dateUnitToFormat(const QString &unit);

// A format from six unit words and the five separators between them: a
// unit "无" adds nothing and drops the separator before it, and a
// separator "无" is none.
QString buildCustomFormat(const QStringList &units, const QStringList &separators);

// Offsets added to a date-time in the order year, month, day, hour,
// minute, second (so a month is added before a day).
struct DateOffsets
{
    int years = 0;
    int months = 0;
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};
QDateTime applyOffsets(const QDateTime &time, const DateOffsets &offsets);

} // namespace ElementTexts
