/*
 * Builds date texts from a format string by cutting it into runs of one character and replacing
 * the known runs. Names come from the custom maps, while week and day of the year are computed and
 * padded with zeros.
 */
#include "text/DateText.h"

#include "facade/FacadeValues.h"

namespace {

// Positions of the name maps in dateTextMaps.
enum DateMap { YearMap, MonthMap, DayMap, WeekDayMap, HourMap, MinuteMap, SecondMap };

QString mapped(DateMap map, int number)
{
    const QVariant text = dateTextMaps.value(map).value(QString::number(number));
    return text.isValid() ? text.toString() : QString();
}

QString padded(int number, int width)
{
    return QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0'));
}

} // namespace

int weekOfYear(const QDateTime &time)
{
    const QDate date = time.date();
    const QDate first(date.year(), 1, 1);
    const qint64 n = first.daysTo(date);
    // Adds the weekday offset of 1 January to the days passed since then. If that day is a Sunday
    // (7), it gives (0 + 6) / 7 + 1 = 1, and 2 January gives 7 / 7 + 1 = 2.
    return int((n + first.dayOfWeek() - 1) / 7) + 1;
}

QString formatDateText(const QDateTime &time, const s_datetime &date)
{
    const QString &format = date.format;
    const QDate day = time.date();
    const QTime clock = time.time();
    QString out;
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format.at(i);
        qsizetype end = i + 1;
        while (end < format.size() && format.at(end) == c)
            ++end;
        // "dddd" would otherwise read as a day-of-week token alone.
        if (c == u'd' && end - i > 3)
            end = i + 3;
        const QString token = format.mid(i, end - i);
        i = end;

        // A token holds one repeated character, so contains tests for a minimum length: "yyyyy"
        // gives the year once and "yy" is copied. "ddd" must be tested before "dd", which it
        // contains.
        if (token.contains(QLatin1String("yyyy")))
            out += mapped(YearMap, day.year());
        else if (token.contains(QLatin1String("MM")))
            out += mapped(MonthMap, day.month());
        else if (token.contains(QLatin1String("ddd")))
            out += mapped(WeekDayMap, day.dayOfWeek());
        else if (token.contains(QLatin1String("dd")))
            out += mapped(DayMap, day.day());
        else if (token.contains(u'W'))
            out += padded(weekOfYear(time), 2);
        else if (token.contains(u'D'))
            out += padded(day.dayOfYear(), 3);
        else if (token.contains(QLatin1String("hh")))
            out += mapped(HourMap, clock.hour());
        else if (token.contains(QLatin1String("mm")))
            out += mapped(MinuteMap, clock.minute());
        else if (token.contains(QLatin1String("ss")))
            out += mapped(SecondMap, clock.second());
        else
            out += token;
    }
    return out;
}
