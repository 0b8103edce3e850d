#pragma once

#include "text/TextParam.h"

#include <QDateTime>
#include <QString>

// Date texts of variable text, shared by the text, barcode and 2D-code
// shapes.

// Week of the year: weeks run Monday to Sunday and the week holding
// 1 January is week 1, so a year has 53 or 54 of them.
int weekOfYear(const QDateTime &time);

// The date part's format read as runs of one repeated character; the runs
// "yyyy", "MM", "ddd", "dd", "hh", "mm" and "ss" take their text from the
// custom name maps (dateTextMaps, keyed by the number without leading
// zeros; an unmapped number gives nothing), "W" and "D" give the week
// (two digits) and the day of the year (three digits), anything else is
// copied.
QString formatDateText(const QDateTime &time, const s_datetime &date);
