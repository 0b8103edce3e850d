/*
 * Each part of a variable text is a map whose first key is its kind and whose first value is its
 * current text; its settings sit in a separate list for that kind. The evaluating methods walk the
 * parts, compute new texts, store them back and join them, so a later call can renew some parts
 * and reuse the rest. Serial and file steps also write their position into the record, so calling
 * twice steps twice, while date and period texts follow from the clock and the settings. Flags and
 * counters go to the item when there is one.
 */
#include "text/VarTextEvaluator.h"

#include "canvas/items/GraphicsItem.h"
#include "text/DateText.h"

#include <QStringList>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

// The function-local static is built on first use, so the clock can be set or read even while
// other static objects are being initialised.
VarTextEvaluator::Clock &processClock()
{
    static VarTextEvaluator::Clock clock;
    return clock;
}

QString twoSpaces()
{
    return QStringLiteral("  ");
}

// A time that does not parse sorts before every other.
int periodStart(const QString &time)
{
    const QTime t = QTime::fromString(time, QStringLiteral("hh:mm:ss"));
    return t.isValid() ? t.msecsSinceStartOfDay() : -1;
}

// With cutInterval 10, a cutOffset of -2 hits at cur_time 8, 18 and 28. A cutOffset of 3 hits at
// 13 and 23 but not at 3, because an offset of 0 or more waits for one full interval. A cutOffset
// of -10 or lower has no cut point.
bool isCutPoint(const s_serialText &s)
{
    // An interval below 1 (a part created without its record holds 0) has
    // no cut point rather than a division by zero.
    if (!s.bcut || s.cutInterval < 1 || qint64(s.cutOffset) + s.cutInterval <= 0)
        return false;
    const int r = s.cur_time % s.cutInterval;
    if (s.cutOffset < 0)
        return r == s.cutInterval + s.cutOffset;
    return r == s.cutOffset && s.cur_time >= s.cutInterval;
}

// The sign of bits picks the side and its size the width: 42 with bits 5 and pre_c 0 gives
// "00042", with bits -5 and pre_c -16 it gives "42" and three spaces. Longer numbers are not
// shortened, and remove skips the padding.
QString serialText(qint64 value, const s_serialText &s)
{
    // Qt writes numbers in bases 2 to 36 only; any other base of a damaged
    // project would never end the conversion.
    const int base = s.system >= 2 && s.system <= 36 ? s.system : 10;
    const QString digits = QString::number(value, base).toUpper();
    if (s.remove)
        return digits;
    // Widened before std::abs, since the absolute value of INT_MIN does not fit an int.
    const qsizetype width = qsizetype(std::min<qint64>(std::abs(qint64(s.bits)), VarTextEvaluator::MaxFieldWidth));
    // pre_c counts from the character "0", code 48. The second modulo brings negative sums into 0
    // to 255: -50 gives -2, then 254.
    const QChar fill(ushort(((48 + qint64(s.pre_c)) % 256 + 256) % 256));
    return s.bits >= 0 ? digits.rightJustified(width, fill) : digits.leftJustified(width, fill);
}

} // namespace

VarTextEvaluator::Rules VarTextEvaluator::barcodeRules()
{
    Rules rules;
    rules.periods = false;
    rules.splitSheetRows = true;
    rules.trackSerialCounter = true;
    return rules;
}

VarTextEvaluator::Rules VarTextEvaluator::qrCodeRules()
{
    // Built on the barcode rules, so a change there reaches the 2D codes too.
    Rules rules = barcodeRules();
    rules.padWeek = false;
    return rules;
}

VarTextEvaluator::VarTextEvaluator(Rules rules, GraphicsItem *item, Clock clock)
    : m_rules(rules)
    , m_item(item)
    , m_clock(std::move(clock))
{
}

void VarTextEvaluator::setClock(Clock clock)
{
    processClock() = std::move(clock);
}

QDateTime VarTextEvaluator::now() const
{
    if (m_clock)
        return m_clock();
    if (processClock())
        return processClock()();
    return QDateTime::currentDateTime();
}

QString VarTextEvaluator::join(const s_varTextData &data)
{
    QString text;
    for (const QMap<int, QString> &part : data.textList) {
        for (const QString &value : part)
            text += value;
    }
    return text;
}

QString VarTextEvaluator::evaluate(s_varTextData &data) const
{
    // A part's record is looked up at the part's own index, so the record lists must stay parallel
    // to textList.
    for (int i = 0; i < data.textList.size(); ++i) {
        QMap<int, QString> &part = data.textList[i];
        if (part.isEmpty())
            continue;
        const int kind = part.firstKey();
        QString text = part.first();
        switch (kind) {
        case SerialNumber:
            text = stepSerial(data.serialList[i]);
            break;
        case DateTime: text = dateText(data.dateList[i]); break;
        case DataFile:
            text = stepDataFile(data.fileread[i], text);
            break;
        case TimePeriod:
            if (m_rules.periods)
                text = periodText(data.periodList[i]);
            break;
        case ScanCode:
            // While the queue is empty the part keeps its stored text.
            if (m_item && !m_item->m_netTexts.isEmpty())
                text = m_item->popNetText();
            break;
        // Custom-file parts land here as well and keep their text; stepCustomFiles moves them.
        default:
            break;
        }
        part[kind] = text;
    }
    return join(data);
}

// Moves no counter, so repeated calls use up no serial numbers or file rows.
QString VarTextEvaluator::refreshDates(s_varTextData &data) const
{
    for (int i = 0; i < data.textList.size(); ++i) {
        QMap<int, QString> &part = data.textList[i];
        if (!part.isEmpty() && part.firstKey() == DateTime)
            part[DateTime] = dateText(data.dateList[i]);
    }
    return join(data);
}

QString VarTextEvaluator::stepCustomFiles(s_varTextData &data) const
{
    for (int i = 0; i < data.textList.size(); ++i) {
        QMap<int, QString> &part = data.textList[i];
        if (!part.isEmpty() && part.firstKey() == CustomFile)
            part[CustomFile] = stepCustomFile(data.customfile[i], part.first());
    }
    return join(data);
}

// Only the print counter goes back. current and the stored part text stay, so the serial number
// itself does not restart.
void VarTextEvaluator::resetSerials(s_varTextData &data, int mode) const
{
    if (mode != 0 && mode != 1)
        return;
    for (int i = 0; i < data.textList.size(); ++i) {
        const QMap<int, QString> &part = data.textList.at(i);
        if (part.isEmpty() || part.firstKey() != SerialNumber)
            continue;
        s_serialText &serial = data.serialList[i];
        if (mode == 1 || serial.bstartReset) {
            serial.cur_time = 1;
            if (m_item && m_rules.trackSerialCounter)
                m_item->serialCounter = 1;
        }
    }
}

QString VarTextEvaluator::stepSerial(s_serialText &s) const
{
    // This default is written back to the record, while serialText replaces other unusable bases
    // for the output only.
    if (s.system == 0)
        s.system = 10;
    // A print count below 1 (a part created without its record holds 0)
    // counts as 1; the stored value stays as read.
    const int every = std::max(1, s.time);
    // Wide enough that a step near the int limits cannot overflow.
    const qint64 next = qint64(s.current) + s.step;
    // The sign of step decides which limit counts. With start 1, end 5 and step 2, a current of 5
    // has 7 as next, so a cycling serial returns to 1 and another stays at 5. A negative step
    // wraps from start to end.
    const bool inRange = s.step >= 0 ? next <= s.end : next >= s.start;
    qint64 value = s.current;
    if (inRange) {
        // cur_time is the count before this call's increment: with time 3 the number advances on
        // the calls that find it at 3, 6 and 9.
        if (s.cur_time % every == 0)
            value = next;
    } else if (s.cycle) {
        value = s.step > 0 ? s.start : s.end;
    }
    // std::clamp would be undefined for a record whose start lies above its end; in this order end
    // wins.
    value = std::min<qint64>(std::max<qint64>(value, s.start), s.end);
    s.current = int(value);

    // Comes before the increment so that isCutPoint sees the same count as the step above. With
    // several serial parts, the last one's result is passed last.
    if (m_item)
        m_item->setSerialFlag(isCutPoint(s));
    // Stops at INT_MAX, as signed overflow is undefined.
    if (s.cur_time < INT_MAX)
        ++s.cur_time;
    if (m_item && m_rules.trackSerialCounter)
        m_item->serialCounter = s.cur_time;
    return serialText(value, s);
}

QString VarTextEvaluator::dateText(const s_datetime &d) const
{
    // bNow set takes the stored seconds in date; clear takes the clock.
    QDateTime time = d.bNow ? QDateTime::fromSecsSinceEpoch(qint64(d.date)) : now();
    // Qt keeps the day of the month where it exists and takes the month's
    // last day otherwise.
    if (d.offsetYear != 0)
        time = time.addYears(d.offsetYear);
    if (d.offsetMon != 0)
        time = time.addMonths(d.offsetMon);
    // Days follow months because of the cut to the month's end: in a common year, 30 January plus
    // one month and one day is 28 February, then 1 March. Days first would end on 28 February.
    if (d.offsetDay != 0)
        time = time.addDays(d.offsetDay);
    if (d.offsetHour != 0)
        time = time.addSecs(qint64(d.offsetHour) * 3600);
    if (d.offsetMin != 0)
        time = time.addSecs(qint64(d.offsetMin) * 60);
    if (d.offsetSec != 0)
        time = time.addSecs(d.offsetSec);

    if (d.bSpecial)
        return formatDateText(time, d);
    // W and D are replaced before toString, which passes digits through; afterwards the D of a
    // month name such as Dec would be hit as well. Week 7 becomes "07", or "7" without padWeek,
    // and 1 February gives "032" for D.
    QString format = d.format;
    if (format.contains(u'W')) {
        const int week = weekOfYear(time);
        format.replace(u'W', m_rules.padWeek ? QStringLiteral("%1").arg(week, 2, 10, QLatin1Char('0'))
                                             : QString::number(week));
    }
    if (format.contains(u'D'))
        format.replace(u'D', QStringLiteral("%1").arg(time.date().dayOfYear(), 3, 10, QLatin1Char('0')));
    return time.toString(format);
}

QString VarTextEvaluator::stepDataFile(s_fileRead &file, const QString &previous) const
{
    if (file.fileType == QLatin1String("txt"))
        return stepRows(file, previous, FileKind::Text);
    if (file.fileType == QLatin1String("excel"))
        return stepRows(file, previous, FileKind::Sheet);
    return previous;
}

QString VarTextEvaluator::stepCustomFile(s_fileRead &file, const QString &previous) const
{
    return stepRows(file, previous, FileKind::Custom);
}

// current is the index of the row given last, -1 before the first, so a step looks at the one
// after it. With three rows and current 2, cycle returns to row 0; otherwise blanks are shown and
// current moves on to 3.
QString VarTextEvaluator::stepRows(s_fileRead &file, const QString &previous, FileKind kind) const
{
    const bool sheet = kind == FileKind::Sheet;
    const bool custom = kind == FileKind::Custom;
    const qint64 count = sheet ? file.cells.size() : file.rows.size();
    if (file.current < -1)
        file.current = -1;
    qint64 k = qint64(file.current) + 1;
    if (k >= count) {
        if (!file.cycle || count == 0) {
            file.current = file.cycle ? 0 : int(std::min<qint64>(k, INT_MAX));
            // Custom-file parts leave the item's data-end flag as it is.
            if (!custom)
                setDataEnd(true);
            return noMoreRows();
        }
        k = 0;
    }
    file.current = int(k);
    const QString row = sheet ? file.cells.value(int(k)).value(file.colomn) : file.rows.at(k);
    if (!custom)
        setDataEnd(false);
    // The text shape takes spreadsheet rows whole, however they were reached.
    if (!file.splitb || (sheet && !m_rules.splitSheetRows))
        return row;
    // With separator ";" and splitno 1, "a;b;c" gives "b". A splitno outside the fields keeps a
    // custom part's text; other kinds show "error" and the row index, counted from 0.
    const QStringList fields = row.split(file.splitsp);
    if (file.splitno >= 0 && file.splitno < fields.size())
        return fields.at(file.splitno);
    return custom ? previous : QStringLiteral("error %1").arg(k);
}

void VarTextEvaluator::setDataEnd(bool on) const
{
    if (m_item)
        m_item->setDataFileEnd(on);
}

// For 08:00:00 A, 12:00:00 B and 18:00:00 C, 07:00 gives A, 12:00 sharp still A, a second later B,
// and 18:00 onwards C. An empty table, or times and texts of unequal number, gives two spaces.
QString VarTextEvaluator::periodText(const s_periodText &table, const QTime &now)
{
    if (table.times.size() != table.texts.size() || table.times.isEmpty())
        return twoSpaces();
    QList<QPair<int, QString>> periods;
    for (qsizetype i = 0; i < table.times.size(); ++i)
        periods.append({periodStart(table.times.at(i)), table.texts.at(i)});
    // The table may come in any order; a stable sort keeps entries with equal times as listed.
    std::stable_sort(periods.begin(), periods.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    if (periods.size() == 1)
        return periods.first().second;
    const int at = now.msecsSinceStartOfDay();
    if (at <= periods.first().first)
        return periods.first().second;
    if (at >= periods.last().first)
        return periods.last().second;
    for (qsizetype j = 0; j + 1 < periods.size(); ++j) {
        if (periods.at(j).first <= at && at <= periods.at(j + 1).first)
            return periods.at(j).second;
    }
    return twoSpaces();
}
