/*
 * Checks how the parts of a variable text are stepped and joined, where a step returns the new
 * text and also writes its counters back into the record it was given. Helper functions build the
 * records, _data slots list them beside the expected results, and the slot of the same name runs
 * an evaluator over each row. An evaluator takes a rule set and, optionally, an item that receives
 * flags and counters and a clock of its own. The date name maps and the default clock are shared
 * state, which cleanup() puts back.
 */
#include "canvas/items/GraphicsShapeRectItem.h"
#include "facade/FacadeValues.h"
#include "text/DateText.h"
#include "text/VarTextEvaluator.h"

#include "TestWait.h"

#include "TestRegistry.h"

Q_DECLARE_METATYPE(s_serialText)
Q_DECLARE_METATYPE(s_datetime)
Q_DECLARE_METATYPE(s_fileRead)
Q_DECLARE_METATYPE(VarTextEvaluator::Rules)

namespace {

QDateTime localTime(int y, int m, int d, int h = 12, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min));
}

// Here step comes before current, and time is the number of prints per value. cur_time keeps the
// struct's default, from which the tests count the prints.
s_serialText serial(int start, int end, int step, int current, int time, bool cycle)
{
    s_serialText s;
    s.start = start;
    s.end = end;
    s.step = step;
    s.current = current;
    s.time = time;
    s.cycle = cycle;
    return s;
}

// A serial part fixed at one value, to look at its text alone.
s_serialText fixedValue(int value, int system, int bits, int pre_c, bool remove)
{
    // Start, end and current are equal and the step is 0, so stepSerial() has nowhere to move and
    // only formats the value.
    s_serialText s = serial(value, value, 0, value, 1, false);
    s.system = system;
    s.bits = bits;
    s.pre_c = pre_c;
    s.remove = remove;
    return s;
}

// The index starts at -1, before the first row: a step moves it first and reads afterwards, so the
// first step reads row 0.
s_fileRead textRows(const QStringList &rows, bool cycle = false)
{
    s_fileRead f;
    f.fileType = QStringLiteral("txt");
    f.rows = rows;
    f.current = -1;
    f.cycle = cycle;
    return f;
}

// The outer key of cells is the row and the inner one the column, both from 0. A row may lack the
// chosen column.
s_fileRead sheetColumn(const QMap<int, QMap<int, QString>> &cells, int column, bool cycle = false)
{
    s_fileRead f;
    f.fileType = QStringLiteral("excel");
    f.cells = cells;
    f.colomn = column;
    f.current = -1;
    f.cycle = cycle;
    return f;
}

// Works on a copy, so the record passed in stays unsplit. field counts from 0: with ";" and 1,
// "a;1" gives "1".
s_fileRead split(s_fileRead f, const QString &separator, int field)
{
    f.splitb = true;
    f.splitsp = separator;
    f.splitno = field;
    return f;
}

// bNow stays at its default here, so the evaluator's clock gives the time. special selects the
// format with mapped names that namedDates() tests.
s_datetime dateFormat(const QString &format, bool special = false)
{
    s_datetime d;
    d.format = format;
    d.bSpecial = special;
    return d;
}

const QString Six = QStringLiteral("      ");

} // namespace

// Qt Test runs each _data slot first to fill the table of the slot it is named after, then calls
// that slot once per row. A slot that is renamed needs its _data slot renamed with it.
class TestVarTextEvaluator : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every row, also after a failed one. Without it the maps from
    // namedDates() or the clock from processClockFixesNow() would carry over into later tests.
    void cleanup()
    {
        dateTextMaps = QList<QMap<QString, QVariant>>(7);
        VarTextEvaluator::setClock({});
    }

    void serialSteps_data()
    {
        QTest::addColumn<s_serialText>("part");
        QTest::addColumn<QStringList>("texts");

        // A step moves the number first and returns its text afterwards: from 1 the first text is
        // 2, and after 3 the next value, 4, passes the end and gives 1.
        QTest::newRow("every print, wraps") << serial(1, 3, 1, 1, 1, true) << QStringList{"2", "3", "1", "2"};
        QTest::newRow("every print, stops at end") << serial(1, 3, 1, 1, 1, false) << QStringList{"2", "3", "3"};
        // The number moves when the print counter before the step is a multiple of the print
        // count: counters 0 and 2 move it to 2 and 3, counter 1 holds it, and at 3 it stays.
        QTest::newRow("two prints, stops") << serial(1, 3, 1, 1, 2, false) << QStringList{"2", "2", "3", "3"};
        // The wrap comes as soon as the next value passes the end, whatever
        // the print counter.
        QTest::newRow("two prints, wraps") << serial(1, 3, 1, 1, 2, true) << QStringList{"2", "2", "3", "1", "2"};
        QTest::newRow("down from start wraps to end") << serial(1, 5, -1, 1, 1, true) << QStringList{"5"};
        QTest::newRow("down to start, restarts at end")
            << serial(1, 3, -1, 3, 1, true) << QStringList{"2", "1", "3", "2"};
        QTest::newRow("down to start, stays") << serial(1, 3, -1, 3, 1, false) << QStringList{"2", "1", "1"};
        // A part created without its record prints each value once.
        QTest::newRow("print count 0 counts as 1") << serial(1, 3, 1, 1, 0, false) << QStringList{"2", "3", "3"};
        QTest::newRow("negative print count") << serial(1, 3, 1, 1, -4, false) << QStringList{"2", "3", "3"};
        // The result is the start itself, 10, and not one step further, 11.
        QTest::newRow("current below start is raised") << serial(10, 20, 1, 2, 1, false) << QStringList{"10"};
        QTest::newRow("step near the int limit does not overflow")
            << serial(0, INT_MAX, INT_MAX, INT_MAX - 1, 1, false) << QStringList{QString::number(INT_MAX - 1)};
        // The editor takes any int as a step: the least one from the top
        // passes the start, and wraps to the end or stays.
        QTest::newRow("least int step stays")
            << serial(0, INT_MAX, INT_MIN, INT_MAX, 1, false) << QStringList{QString::number(INT_MAX)};
        QTest::newRow("least int step wraps to the end")
            << serial(0, INT_MAX, INT_MIN, 5, 1, true) << QStringList{QString::number(INT_MAX)};
        QTest::newRow("down by 7 from the top")
            << serial(0, INT_MAX, -7, INT_MAX, 1, false)
            << QStringList{QString::number(INT_MAX - 7), QString::number(INT_MAX - 14)};
        // A step of 0 is in range and keeps the number.
        QTest::newRow("step 0 keeps the number") << serial(1, 3, 0, 2, 1, true) << QStringList{"2", "2"};

        s_serialText padded = serial(1, 5, 1, 1, 1, false);
        padded.bits = 3;
        QTest::newRow("three digits, stops") << padded << QStringList{"002", "003", "004", "005", "005"};
        padded.cycle = true;
        QTest::newRow("three digits, wraps") << padded << QStringList{"002", "003", "004", "005", "001"};
    }

    void serialSteps()
    {
        QFETCH(s_serialText, part);
        QFETCH(QStringList, texts);
        const VarTextEvaluator evaluator(VarTextEvaluator::textRules());
        QStringList got;
        for (int i = 0; i < texts.size(); ++i)
            got << evaluator.stepSerial(part);
        QCOMPARE(got, texts);
        QCOMPARE(part.cur_time, int(texts.size()));
        QCOMPARE(part.current, texts.last().toInt());
    }

    void serialText_data()
    {
        QTest::addColumn<s_serialText>("part");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("storedSystem");

        QTest::newRow("hex, zero filled") << fixedValue(255, 16, 4, 0, false) << "00FF" << 16;
        QTest::newRow("hex, unfilled") << fixedValue(255, 16, 4, 0, true) << "FF" << 16;
        // A base of 0 is replaced by 10 in the part itself, unlike the damaged bases further down,
        // which are stored back as they came.
        QTest::newRow("base 0 is decimal") << fixedValue(255, 0, 0, 0, false) << "255" << 10;
        QTest::newRow("binary") << fixedValue(5, 2, 6, 0, false) << "000101" << 2;
        // The fill character is pre_c counted from '0', which is 48: 17 gives 65, an 'A', and -16
        // gives 32, a space. For 256 the sum 304 wraps to 48, so the fill is '0' again.
        QTest::newRow("fill character from pre_c") << fixedValue(7, 10, 3, 17, false) << "AA7" << 10;
        QTest::newRow("space fill") << fixedValue(7, 10, 3, -16, false) << "  7" << 10;
        QTest::newRow("fill code wraps at 256") << fixedValue(7, 10, 3, 256, false) << "007" << 10;
        QTest::newRow("negative width aligns left") << fixedValue(42, 10, -4, -16, false) << "42  " << 10;
        QTest::newRow("number wider than the field") << fixedValue(12345, 10, 3, 0, false) << "12345" << 10;
        QTest::newRow("negative value") << fixedValue(-3, 10, 0, 0, false) << "-3" << 10;
        // Bases Qt cannot write fall back to decimal; the stored base stays.
        QTest::newRow("base 1 of a damaged project") << fixedValue(9, 1, 0, 0, false) << "9" << 1;
        QTest::newRow("base 37 of a damaged project") << fixedValue(36, 37, 0, 0, false) << "36" << 37;
        QTest::newRow("negative base") << fixedValue(36, -16, 0, 0, false) << "36" << -16;
    }

    void serialText()
    {
        QFETCH(s_serialText, part);
        QFETCH(QString, text);
        QFETCH(int, storedSystem);
        const VarTextEvaluator evaluator(VarTextEvaluator::textRules());
        QCOMPARE(evaluator.stepSerial(part), text);
        QCOMPARE(part.system, storedSystem);
    }

    void serialFieldWidthIsBounded_data()
    {
        QTest::addColumn<int>("bits");
        QTest::newRow("largest") << INT_MAX;
        QTest::newRow("smallest") << INT_MIN;
    }

    // The width decides how many characters the text takes, so INT_MAX without a bound would ask
    // for some two billion. INT_MIN is a case of its own, since its magnitude does not fit an int.
    // The bound applies to the text alone, and the part keeps its width.
    void serialFieldWidthIsBounded()
    {
        QFETCH(int, bits);
        s_serialText part = fixedValue(1, 10, bits, 0, false);
        const QString text = VarTextEvaluator(VarTextEvaluator::textRules()).stepSerial(part);
        QCOMPARE(text.size(), VarTextEvaluator::MaxFieldWidth);
        QCOMPARE(part.bits, bits);
    }

    void serialCutPoints_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QList<int>>("cutAt"); // print counters before the step

        // Cuts lie at 3k + offset with k from 1: 3, 6, 9 here, then 2, 5, 8 for offset -1 and 4,
        // 7, 10 for offset 1.
        QTest::newRow("every third, not at 0") << 3 << 0 << QList<int>{3, 6, 9};
        QTest::newRow("one before the end") << 3 << -1 << QList<int>{2, 5, 8};
        QTest::newRow("one after the start") << 3 << 1 << QList<int>{4, 7, 10};
        // Interval and offset add up to 0, and then there is no cut at all, although 3k - 3 would
        // give 0, 3, 6 and 9.
        QTest::newRow("offset cancels the interval") << 3 << -3 << QList<int>{};
        QTest::newRow("interval 0") << 0 << 5 << QList<int>{};
        QTest::newRow("negative interval") << -2 << 5 << QList<int>{};
    }

    void serialCutPoints()
    {
        QFETCH(int, interval);
        QFETCH(int, offset);
        QFETCH(QList<int>, cutAt);
        GraphicsShapeRectItem item(QRect(0, 0, 10, 10), false);
        const VarTextEvaluator evaluator(VarTextEvaluator::textRules(), &item);
        s_serialText part = serial(1, 100, 1, 1, 1, false);
        part.bcut = true;
        part.cutInterval = interval;
        part.cutOffset = offset;
        QList<int> got;
        // before mirrors the part's print counter, which starts at 0 and grows by one per step. A
        // serialFlag left standing from an earlier cut would show up as an extra entry, so the
        // check also proves that it is cleared.
        for (int before = 0; before <= 10; ++before) {
            evaluator.stepSerial(part);
            if (item.serialFlag)
                got << before;
        }
        QCOMPARE(got, cutAt);
        QCOMPARE(part.cutInterval, interval);
    }

    void serialMarkCounter_data()
    {
        QTest::addColumn<VarTextEvaluator::Rules>("rules");
        QTest::addColumn<int>("counter");
        QTest::newRow("text keeps the counter") << VarTextEvaluator::textRules() << 1;
        QTest::newRow("barcode follows the part") << VarTextEvaluator::barcodeRules() << 7;
        QTest::newRow("2D code follows the part") << VarTextEvaluator::qrCodeRules() << 7;
    }

    // The part starts at 5 and steps twice, so its own counter ends at 7. Under the barcode and 2D
    // code rules the item's serialCounter takes that value, while under the text rules it still
    // reads 1.
    void serialMarkCounter()
    {
        QFETCH(VarTextEvaluator::Rules, rules);
        QFETCH(int, counter);
        GraphicsShapeRectItem item(QRect(0, 0, 10, 10), false);
        s_serialText part = serial(1, 9, 1, 1, 1, false);
        part.cur_time = 5;
        const VarTextEvaluator evaluator(rules, &item);
        evaluator.stepSerial(part);
        evaluator.stepSerial(part);
        QCOMPARE(item.serialCounter, counter);
    }

    void resetSerials_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("startReset");
        QTest::addColumn<int>("curTime");
        QTest::newRow("mode 1 resets all") << 1 << false << 1;
        QTest::newRow("mode 0 resets the marked") << 0 << true << 1;
        QTest::newRow("mode 0 leaves the others") << 0 << false << 9;
        QTest::newRow("mode 2 changes nothing") << 2 << true << 9;
    }

    void resetSerials()
    {
        QFETCH(int, mode);
        QFETCH(bool, startReset);
        QFETCH(int, curTime);
        s_varTextData data;
        // Records are keyed by the index of their part in textList, so the number at index 1 has
        // its record in serialList[1].
        data.textList = {{{FixedText, "no "}}, {{SerialNumber, "4"}}};
        data.serialList[1] = serial(1, 9, 1, 4, 1, false);
        data.serialList[1].cur_time = 9;
        data.serialList[1].bstartReset = startReset;
        GraphicsShapeRectItem item(QRect(0, 0, 10, 10), false);
        item.serialCounter = 9;
        // A reset puts the print counter back to 1, not 0, and the item's counter with it. The
        // number itself is left at 4, and so is its text, until the next step.
        VarTextEvaluator(VarTextEvaluator::barcodeRules(), &item).resetSerials(data, mode);
        QCOMPARE(data.serialList[1].cur_time, curTime);
        QCOMPARE(item.serialCounter, curTime);
        QCOMPARE(data.serialList[1].current, 4);
        QCOMPARE(VarTextEvaluator::join(data), QStringLiteral("no 4"));
    }

    void dateParts_data()
    {
        QTest::addColumn<VarTextEvaluator::Rules>("rules");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<s_datetime>("part");
        QTest::addColumn<QString>("text");

        const auto text = VarTextEvaluator::textRules();
        const auto qr = VarTextEvaluator::qrCodeRules();
        QTest::newRow("week and day of year") << text << localTime(2024, 1, 2) << dateFormat("yyyy-MM-dd W D")
                                              << "2024-01-02 01 002";
        // 29 January 2024 opens week 5. The plain format replaces each W on its own, while the
        // name format takes the whole run as one token.
        QTest::newRow("two W give the week twice") << text << localTime(2024, 1, 29) << dateFormat("WW") << "0505";
        QTest::newRow("one week in the name format") << text << localTime(2024, 1, 29) << dateFormat("WW", true)
                                                     << "05";
        QTest::newRow("2D code week unpadded") << qr << localTime(2024, 1, 29) << dateFormat("W-D") << "5-029";

        s_datetime month = dateFormat("yyyy-MM-dd");
        month.offsetMon = 1;
        // The target month has no 31st, so the day falls back to its last one: 29 February in
        // 2024, 28 February in 2023.
        QTest::newRow("a month after 31 January, leap year") << text << localTime(2024, 1, 31) << month << "2024-02-29";
        QTest::newRow("a month after 31 January") << text << localTime(2023, 1, 31) << month << "2023-02-28";
        month.offsetMon = -1;
        QTest::newRow("a month before 31 March") << text << localTime(2023, 3, 31) << month << "2023-02-28";
        s_datetime year = dateFormat("yyyy-MM-dd");
        year.offsetYear = 1;
        QTest::newRow("a year after 29 February") << text << localTime(2024, 2, 29) << year << "2025-02-28";
        // Years first, then months: 29 February, then 28 February + 1 month.
        year.offsetMon = 1;
        // The other order would give 29 March 2024 and then 2025-03-29, so the day tells the two
        // apart.
        QTest::newRow("year before month") << text << localTime(2024, 2, 29) << year << "2025-03-28";
        s_datetime clock = dateFormat("yyyy-MM-dd hh:mm:ss");
        // Offsets carry into the next unit: 31 December 23:00 plus a day and two hours is 2
        // January 01:00, less 30 minutes 00:30, plus 5 seconds 00:30:05.
        clock.offsetDay = 1;
        clock.offsetHour = 2;
        clock.offsetMin = -30;
        clock.offsetSec = 5;
        QTest::newRow("days, hours, minutes, seconds") << text << localTime(2024, 12, 31, 23, 0) << clock
                                                       << "2025-01-02 00:30:05";
    }

    void dateParts()
    {
        QFETCH(VarTextEvaluator::Rules, rules);
        QFETCH(QDateTime, now);
        QFETCH(s_datetime, part);
        QFETCH(QString, text);
        const VarTextEvaluator evaluator(rules, nullptr, [now] { return now; });
        QCOMPARE(evaluator.dateText(part), text);
    }

    void fixedBaseTimeIsLocal()
    {
        s_datetime part = dateFormat("yyyy-MM-dd hh:mm");
        // bNow true makes the evaluator use the stored seconds, so the 2030 of its clock must not
        // show in the text. date is not set yet, and its default of 0 is the start of 1970 in UTC.
        part.bNow = true;
        const VarTextEvaluator evaluator(VarTextEvaluator::textRules(), nullptr,
                                         [] { return localTime(2030, 6, 1); });
        // Both sides are written in local time, so the comparison holds in whatever time zone the
        // test runs.
        QCOMPARE(evaluator.dateText(part), QDateTime::fromSecsSinceEpoch(0).toString("yyyy-MM-dd hh:mm"));
        // Read unsigned: the largest stored date lies in 2106.
        part.date = 0xFFFFFFFFu;
        QCOMPARE(evaluator.dateText(part), QDateTime::fromSecsSinceEpoch(0xFFFFFFFFll).toString("yyyy-MM-dd hh:mm"));
    }

    void weeks_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("week");
        // Weeks begin on Monday, and 1 January is in week 1 however short that week is. In 2023 it
        // is a Sunday, so week 2 starts on the 2nd.
        QTest::newRow("1 January, a Sunday") << QDate(2023, 1, 1) << 1;
        QTest::newRow("Monday after a Sunday new year") << QDate(2023, 1, 2) << 2;
        QTest::newRow("8 January 2023") << QDate(2023, 1, 8) << 2;
        QTest::newRow("9 January 2023") << QDate(2023, 1, 9) << 3;
        QTest::newRow("1 January, a Monday") << QDate(2024, 1, 1) << 1;
        QTest::newRow("7 January 2024") << QDate(2024, 1, 7) << 1;
        QTest::newRow("8 January 2024") << QDate(2024, 1, 8) << 2;
        // Week 2 starts on Monday, 2 January, and 364 days or 52 weeks later 31 December, day 366,
        // opens week 54.
        QTest::newRow("leap year from a Sunday ends in week 54") << QDate(2012, 12, 31) << 54;
    }

    void weeks()
    {
        QFETCH(QDate, date);
        QFETCH(int, week);
        QCOMPARE(weekOfYear(QDateTime(date, QTime(23, 59))), week);
    }

    void namedDates_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QString>("text");

        const QDateTime monday = localTime(2024, 1, 29, 9, 5);
        // A number token is replaced by its map entry, and one without an entry leaves no text, so
        // only the colon between hh and mm remains.
        QTest::newRow("unmapped numbers give nothing") << "ddd hh:mm" << monday << "Mon :";
        // The first three d are the weekday, Mon. The fourth is too short to be a token and is
        // copied.
        QTest::newRow("four d are a weekday and a d") << "dddd" << monday << "Mond";
        QTest::newRow("mapped month, unmapped day") << "MM/dd" << monday << "Jan/";
        QTest::newRow("long runs count as the token") << "yyyyy MMM" << monday << "Y24 Jan";
        QTest::newRow("short runs are copied") << "yy M d h m s" << monday << "yy M d h m s";
        QTest::newRow("week and day of year") << "W.D" << monday << "05.029";
        QTest::newRow("Sunday is day 7") << "ddd" << localTime(2024, 1, 28) << "Sun";
        QTest::newRow("empty format") << "" << monday << "";
    }

    void namedDates()
    {
        QFETCH(QString, format);
        QFETCH(QDateTime, time);
        QFETCH(QString, text);
        // Slot 0 holds the years, 1 the months and 3 the weekdays, keyed by the number without
        // zero fill: January is "1", not "01". Tokens of the empty slots vanish from the text.
        dateTextMaps = {{{"2024", "Y24"}}, {{"1", "Jan"}}, {}, {{"1", "Mon"}, {"7", "Sun"}}, {}, {}, {}};
        QCOMPARE(formatDateText(time, dateFormat(format, true)), text);
    }

    void periods_data()
    {
        QTest::addColumn<QStringList>("times");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QTime>("now");
        QTest::addColumn<QString>("text");

        const QStringList times{"08:00:00", "16:00:00"};
        const QStringList reversed{"16:00:00", "08:00:00"};
        // Before the first start of the day the first text holds, not the last one carried over
        // from the evening before.
        QTest::newRow("before the first") << times << QStringList{"A", "B"} << QTime(7, 0) << "A";
        QTest::newRow("between") << times << QStringList{"A", "B"} << QTime(12, 0) << "A";
        QTest::newRow("after the last") << times << QStringList{"A", "B"} << QTime(17, 0) << "B";
        QTest::newRow("reversed, before") << reversed << QStringList{"B", "A"} << QTime(7, 0) << "A";
        QTest::newRow("reversed, between") << reversed << QStringList{"B", "A"} << QTime(12, 0) << "A";
        QTest::newRow("reversed, after") << reversed << QStringList{"B", "A"} << QTime(17, 0) << "B";
        // At 15:00 the latest start already passed is 14:00. It stands last in the list, so the
        // result L depends on the times and not on their order.
        QTest::newRow("three periods, middle")
            << QStringList{"06:00:00", "22:00:00", "14:00:00"} << QStringList{"E", "N", "L"} << QTime(15, 0) << "L";
        QTest::newRow("one period any time") << QStringList{"08:00:00"} << QStringList{"A"} << QTime(3, 0) << "A";
        QTest::newRow("mismatched lists") << times << QStringList{"A"} << QTime(12, 0) << "  ";
        QTest::newRow("no periods") << QStringList{} << QStringList{} << QTime(12, 0) << "  ";
        // "noon" does not parse as a time and sorts ahead of 08:00, so at 7:00 it counts as the
        // first period.
        QTest::newRow("unreadable time sorts first")
            << QStringList{"noon", "08:00:00"} << QStringList{"X", "A"} << QTime(7, 0) << "X";
    }

    void periods()
    {
        QFETCH(QStringList, times);
        QFETCH(QStringList, texts);
        QFETCH(QTime, now);
        QFETCH(QString, text);
        QCOMPARE(VarTextEvaluator::periodText({times, texts}, now), text);
    }

    void dataFiles_data()
    {
        QTest::addColumn<VarTextEvaluator::Rules>("rules");
        QTest::addColumn<s_fileRead>("file");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("ends"); // data-end flag after each step

        const auto text = VarTextEvaluator::textRules();
        const auto code = VarTextEvaluator::barcodeRules();
        // The end flag rises on the step past the last row, not with the last row: A and B leave
        // it down, and each step after them sets it.
        QTest::newRow("rows, then spaces") << text << textRows({"A", "B"}) << QStringList{"A", "B", Six, Six}
                                           << "--EE";
        QTest::newRow("rows, cycle") << text << textRows({"A", "B"}, true) << QStringList{"A", "B", "A"} << "---";
        QTest::newRow("no rows") << text << textRows({}) << QStringList{Six} << "E";
        // Without rows there is nothing to wrap to, so a cycling part gives spaces and raises the
        // flag too.
        QTest::newRow("no rows, cycle") << text << textRows({}, true) << QStringList{Six, Six} << "EE";
        s_fileRead fourth = split(textRows({"a;1", "b;2", "c;3", "d;4", "e"}), ";", 1);
        // The next row read is index 3, "d;4". Row 4 has no field 1, so its text is "error" with
        // the zero-based index, and the step after it still reaches the end.
        fourth.current = 2;
        QTest::newRow("too few fields name the row") << text << fourth << QStringList{"4", "error 4", Six} << "--E";
        QTest::newRow("two fields, third asked")
            << code << split(textRows({"p,q"}), ",", 2) << QStringList{"error 0"} << "-";
        QTest::newRow("empty fields kept") << text << split(textRows({"p,,q"}), ",", 2) << QStringList{"q"} << "-";
        QTest::newRow("case-sensitive separator")
            << text << split(textRows({"aXbxc"}), "x", 1) << QStringList{"c"} << "-";
        QTest::newRow("negative field") << text << split(textRows({"p,q"}), ",", -1) << QStringList{"error 0"} << "-";
        s_fileRead below = textRows({"A", "B"});
        below.current = -7;
        QTest::newRow("index below -1 starts at the first row") << text << below << QStringList{"A"} << "-";
        s_fileRead atLimit = textRows({"A", "B"}, true);
        // Adding 1 to this index would overflow an int, yet the step has to come out at row 0.
        atLimit.current = INT_MAX;
        QTest::newRow("index at the int limit wraps") << text << atLimit << QStringList{"A", "B"} << "--";

        // Row 0 has columns 0 and 1, row 1 only column 0. Column 1 of row 1 therefore reads as
        // empty text, which still counts as a row and not as the end.
        const QMap<int, QMap<int, QString>> cells{{0, {{0, "a"}, {1, "b;c"}}}, {1, {{0, "z"}}}};
        QTest::newRow("sheet column") << text << sheetColumn(cells, 1) << QStringList{"b;c", "", Six} << "--E";
        QTest::newRow("sheet, cycle") << text << sheetColumn(cells, 0, true) << QStringList{"a", "z", "a"} << "---";
        // The text rules ignore the split for sheets. The code rules apply it, and the empty cell
        // of row 1 then has no field 1, which gives "error 1".
        QTest::newRow("text shape keeps sheet rows whole")
            << text << split(sheetColumn(cells, 1, true), ";", 1) << QStringList{"b;c", "", "b;c"} << "---";
        QTest::newRow("code shapes split sheet rows")
            << code << split(sheetColumn(cells, 1, true), ";", 1) << QStringList{"c", "error 1", "c"} << "---";

        s_fileRead other = textRows({"A"});
        // An empty fileType matches neither "txt" nor "excel": the text passed in comes back, and
        // the end flag is not written.
        other.fileType.clear();
        QTest::newRow("unknown kind keeps its text") << text << other << QStringList{"old", "old"} << "xx";
    }

    void dataFiles()
    {
        QFETCH(VarTextEvaluator::Rules, rules);
        QFETCH(s_fileRead, file);
        QFETCH(QStringList, texts);
        QFETCH(QString, ends);
        GraphicsShapeRectItem item(QRect(0, 0, 10, 10), false);
        const VarTextEvaluator evaluator(rules, &item);
        QStringList got;
        QString flags;
        QString previous = QStringLiteral("old");
        for (int i = 0; i < texts.size(); ++i) {
            // Alternating, so that a flag left alone shows as 'x'.
            const bool before = i % 2 == 0;
            item.dataFileEnd = before;
            previous = evaluator.stepDataFile(file, previous);
            got << previous;
            const QChar expected = ends.at(i);
            const bool untouched = item.dataFileEnd == before;
            // An 'x' needs both a row that asks for it and a flag still at its preset value. Two
            // such steps, one preset to true and one to false, rule out a step that writes the
            // same value each time. In the other cases the letter is the flag itself.
            flags += expected == u'x' && untouched ? u'x' : item.dataFileEnd ? u'E' : u'-';
        }
        QCOMPARE(got, texts);
        QCOMPARE(flags, ends);
    }

    void customFiles_data()
    {
        QTest::addColumn<s_fileRead>("file");
        QTest::addColumn<QStringList>("texts");

        QTest::newRow("rows, then spaces") << textRows({"A", "B"}) << QStringList{"A", "B", Six};
        QTest::newRow("rows, cycle") << textRows({"A", "B"}, true) << QStringList{"A", "B", "A"};
        // Unlike a data file, a row with too few fields gives no error text: row "b" keeps the 1
        // of the row before it.
        QTest::newRow("missing field keeps the text")
            << split(textRows({"a,1", "b", "c,3"}), ",", 1) << QStringList{"1", "1", "3"};
        s_fileRead anyKind = textRows({"A"});
        anyKind.fileType = QStringLiteral("excel");
        QTest::newRow("kind is not looked at") << anyKind << QStringList{"A"};
    }

    void customFiles()
    {
        QFETCH(s_fileRead, file);
        QFETCH(QStringList, texts);
        s_varTextData data;
        data.textList = {{{FixedText, "#"}}, {{CustomFile, "start"}}};
        data.customfile[1] = file;
        GraphicsShapeRectItem item(QRect(0, 0, 10, 10), false);
        const VarTextEvaluator evaluator(VarTextEvaluator::textRules(), &item);
        for (const QString &text : texts) {
            // Set before each step and checked after it, because custom files do not write the end
            // flag, not even to clear it as a data file does on an ordinary row.
            item.dataFileEnd = true;
            QCOMPARE(evaluator.stepCustomFiles(data), "#" + text);
            QVERIFY(item.dataFileEnd);
        }
        // evaluate() leaves custom-file parts alone.
        QCOMPARE(evaluator.evaluate(data), "#" + texts.last());
    }

    void scanCodesTakeTheQueue()
    {
        GraphicsShapeRectItem item(QRect(0, 0, 10, 10), false);
        // Each evaluation takes one entry from the front of this queue. The third finds it empty
        // and keeps the last text, "two".
        item.m_netTexts = {"one", "two"};
        s_varTextData data;
        data.textList = {{{ScanCode, "start"}}, {{FixedText, "|"}}};
        const VarTextEvaluator evaluator(VarTextEvaluator::barcodeRules(), &item);
        QStringList got;
        for (int i = 0; i < 3; ++i)
            got << evaluator.evaluate(data);
        QCOMPARE(got, (QStringList{"one|", "two|", "two|"}));
        QVERIFY(item.m_netTexts.isEmpty());
    }

    void joining_data()
    {
        QTest::addColumn<VarTextEvaluator::Rules>("rules");
        QTest::addColumn<QString>("evaluated");
        QTest::addColumn<QString>("datesRefreshed");
        const auto text = VarTextEvaluator::textRules();
        // The rows differ in two places: only the text rules evaluate the time period, and only
        // the 2D code rules leave the week without zero fill.
        QTest::newRow("text") << text << "No.2 05 A/day|R" << "No.2 06 A/day|R";
        QTest::newRow("barcode") << VarTextEvaluator::barcodeRules() << "No.2 05 A/old|R"
                                 << "No.2 06 A/old|R";
        QTest::newRow("2D code") << VarTextEvaluator::qrCodeRules() << "No.2 5 A/old|R" << "No.2 6 A/old|R";
    }

    // Every kind in one list: each part steps by its own rule, the others
    // keep their text, and the join follows the list order.
    void joining()
    {
        QFETCH(VarTextEvaluator::Rules, rules);
        QFETCH(QString, evaluated);
        QFETCH(QString, datesRefreshed);
        s_varTextData data;
        // The parts with records sit at indexes 1, 3, 5 and 7, which are the keys used below. The
        // random code and the custom file have none and keep their text.
        data.textList = {{{FixedText, "No."}}, {{SerialNumber, "1"}}, {{FixedText, " "}}, {{DateTime, "old"}},
                         {{FixedText, " "}},   {{DataFile, "x"}},     {{FixedText, "/"}}, {{TimePeriod, "old"}},
                         {{RandomCode, "|R"}}, {{CustomFile, ""}}};
        data.serialList[1] = serial(1, 9, 1, 1, 1, false);
        data.dateList[3] = dateFormat("W");
        data.fileread[5] = textRows({"A", "B"});
        data.periodList[7] = {{"00:00:00", "23:00:00"}, {"day", "night"}};
        QDateTime now = localTime(2024, 1, 29);
        // The clock captures now by reference, so assigning to now further down moves the time of
        // this same evaluator. It also has to work without an item.
        const VarTextEvaluator evaluator(rules, nullptr, [&now] { return now; });
        QCOMPARE(evaluator.evaluate(data), evaluated);
        now = localTime(2024, 2, 5);
        // The date is worked out again, and 5 February lies in week 6. The serial number stays at
        // 2 and the file at row 0, so a refresh does not use up a print.
        QCOMPARE(evaluator.refreshDates(data), datesRefreshed);
        QCOMPARE(VarTextEvaluator::join(data), datesRefreshed);
        QCOMPARE(data.serialList[1].current, 2);
        QCOMPARE(data.fileread[5].current, 0);
    }

    // A part whose record is missing gets a default one and evaluates
    // without fault.
    void missingRecords()
    {
        s_varTextData data;
        data.textList = {{{SerialNumber, "s"}}, {{DataFile, "f"}}, {{DateTime, "d"}}, {{TimePeriod, "p"}}, {}};
        const QString text = VarTextEvaluator(VarTextEvaluator::textRules()).evaluate(data);
        // The default serial number gives 0 and the file without rows six spaces. The date with
        // its empty format and the entry without a part add nothing, and the missing periods give
        // two spaces.
        QCOMPARE(text, "0" + Six + "  ");
        QCOMPARE(data.serialList.value(0).system, 10);
        QVERIFY(data.fileread.contains(1));
    }

    void processClockFixesNow()
    {
        VarTextEvaluator::setClock([] { return localTime(2024, 1, 2); });
        // Without a clock of its own this evaluator asks the shared one, and it does so at each
        // call: the same object follows the reset to the system time below.
        const VarTextEvaluator evaluator(VarTextEvaluator::textRules());
        QCOMPARE(evaluator.dateText(dateFormat("yyyy-MM-dd")), "2024-01-02");
        VarTextEvaluator::setClock({});
        QCOMPARE(evaluator.now().date(), QDate::currentDate());
    }
};

// The Q_OBJECT class is declared in a .cpp, so the moc include below has to stay, or its
// meta-object code would be missing when linking.
VELTRANE_TEST(TestVarTextEvaluator)
#include "tst_VarTextEvaluator.moc"
