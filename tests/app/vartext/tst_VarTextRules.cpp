/*
 * Checks the rules for texts composed of parts: moving, deleting, appending and previewing parts,
 * formatting serial numbers, building and shifting dates, and replacing date units by names from
 * an ini file. The part tests build their data with make() from short strings, call
 * VarTextComposition and mostly compare summary() of the result, so one string shows both the
 * parts and their element maps. The rule behind them is that a serial, date or file element is
 * keyed by the row of its part, so both must change together. The mapping table tests start in a
 * temporary directory, either without an ini file or with one they wrote.
 */
#include "PrivateProertyBar/DateMappingTables.h"
#include "PrivateProertyBar/ElementTexts.h"
#include "PrivateProertyBar/VarTextComposition.h"

#include <QSettings>
#include <QTemporaryDir>
#include "TestWait.h"

#include "TestRegistry.h"

namespace {

// Parts as "kind:value"; elements as "key:tag" where the tag is a serial's
// current number, a date's format, a file's path or a random code.
s_varTextData make(const QStringList &parts, const QStringList &serials = {}, const QStringList &dates = {},
                   const QStringList &files = {}, const QStringList &rands = {})
{
    // Only the fields named by the tags are set. Nothing checks that an element's key points at a
    // part of the matching kind, so each caller has to keep the two lists in line.
    s_varTextData data;
    // Only the first colon separates: "0:a:b" gives kind 0 and the text "a:b".
    for (const QString &p : parts)
        data.textList.append({{p.section(QLatin1Char(':'), 0, 0).toInt(), p.section(QLatin1Char(':'), 1)}});
    // toInt() gives 0 for text that is not a number, so a mistyped key ends up as row 0 without
    // any message.
    auto key = [](const QString &e) { return e.section(QLatin1Char(':'), 0, 0).toInt(); };
    auto tag = [](const QString &e) { return e.section(QLatin1Char(':'), 1); };
    for (const QString &e : serials) {
        s_serialText s;
        s.current = tag(e).toInt();
        data.serialList.insert(key(e), s);
    }
    for (const QString &e : dates) {
        s_datetime d;
        d.format = tag(e);
        data.dateList.insert(key(e), d);
    }
    for (const QString &e : files) {
        s_fileRead f;
        f.filePath = tag(e);
        data.fileread.insert(key(e), f);
    }
    for (const QString &e : rands)
        data.randList.insert(key(e), tag(e));
    return data;
}

// "parts[..] serial{..} date{..} file{..} rand{..}" for readable failures.
QString summary(const s_varTextData &data)
{
    QStringList parts;
    // A part without entries is printed with an empty text, because first() needs at least one
    // entry.
    for (const auto &p : data.textList)
        parts << QStringLiteral("%1:%2").arg(VarTextComposition::kindOf(p)).arg(p.isEmpty() ? QString() : p.first());
    auto list = [](const QStringList &entries) { return entries.join(QLatin1Char(' ')); };
    QStringList serials, dates, files, rands;
    // The expected strings list entries by ascending key, as in "serial{0:2 1:1}".
    for (auto it = data.serialList.cbegin(); it != data.serialList.cend(); ++it)
        serials << QStringLiteral("%1:%2").arg(it.key()).arg(it->current);
    for (auto it = data.dateList.cbegin(); it != data.dateList.cend(); ++it)
        dates << QStringLiteral("%1:%2").arg(it.key()).arg(it->format);
    for (auto it = data.fileread.cbegin(); it != data.fileread.cend(); ++it)
        files << QStringLiteral("%1:%2").arg(it.key()).arg(it->filePath);
    for (auto it = data.randList.cbegin(); it != data.randList.cend(); ++it)
        rands << QStringLiteral("%1:%2").arg(it.key()).arg(*it);
    // One arg() call with all five strings fills the markers in a single pass, so a part text such
    // as "%2" is not taken for a marker.
    return QStringLiteral("parts[%1] serial{%2} date{%3} file{%4} rand{%5}")
        .arg(list(parts), list(serials), list(dates), list(files), list(rands));
}

} // namespace

// A slot with a partner ending in _data runs once for each row the partner adds. QFETCH finds a
// column by its name, so names and types have to agree in both slots.
class TestVarTextRules : public QObject
{
    Q_OBJECT

private slots:
    void movesAndDeletesCarryElements_data()
    {
        // The kinds used in the rows are 0 fixed text, 1 serial number, 2 date, 3 file and 4
        // random code. The "after" column is the exact output of summary().
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QStringList>("serials");
        QTest::addColumn<QStringList>("dates");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("rands");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("done");
        using L = QStringList;
        // The serial part moves from row 1 to row 0 and its element from key 1 to key 0. Fixed
        // text has no element, so nothing travels the other way.
        QTest::newRow("serial up past fixed") << "up" << 1 << L{"0:A", "1:S"} << L{"1:7"} << L{} << L{} << L{}
                                              << "parts[1:S 0:A] serial{0:7} date{} file{} rand{}" << true;
        // The two elements live in different maps, so each is rekeyed in its own: the date from 0
        // to 1, the file from 1 to 0.
        QTest::newRow("file up past date") << "up" << 1 << L{"2:D", "3:F"} << L{} << L{"0:d"} << L{"1:f"} << L{}
                                           << "parts[3:F 2:D] serial{} date{1:d} file{0:f} rand{}" << true;
        // Both keys are in the same map here, so the values have to be exchanged; writing one over
        // the other first would lose a number.
        QTest::newRow("two serials swap") << "up" << 1 << L{"1:S", "1:T"} << L{"0:1", "1:2"} << L{} << L{} << L{}
                                          << "parts[1:T 1:S] serial{0:2 1:1} date{} file{} rand{}" << true;
        QTest::newRow("serial down past fixed") << "down" << 0 << L{"1:S", "0:A"} << L{"0:7"} << L{} << L{} << L{}
                                                << "parts[0:A 1:S] serial{1:7} date{} file{} rand{}" << true;
        // Random codes are the exception to the row rule: the part goes from row 2 to row 1 while
        // its entry stays under key 2.
        QTest::newRow("random code keeps its key")
            << "up" << 2 << L{"0:A", "0:B", "4:R"} << L{} << L{} << L{} << L{"2:r"}
            << "parts[0:A 4:R 0:B] serial{} date{} file{} rand{2:r}" << true;
        // A move beyond either end returns false and leaves parts and elements untouched.
        QTest::newRow("first row up") << "up" << 0 << L{"1:S", "0:A"} << L{"0:7"} << L{} << L{} << L{}
                                      << "parts[1:S 0:A] serial{0:7} date{} file{} rand{}" << false;
        QTest::newRow("last row down") << "down" << 1 << L{"1:S", "0:A"} << L{"0:7"} << L{} << L{} << L{}
                                       << "parts[1:S 0:A] serial{0:7} date{} file{} rand{}" << false;
        // The deleted part takes its serial element with it, and later keys drop by one, so the
        // date goes from 1 to 0.
        QTest::newRow("delete first of three")
            << "delete" << 0 << L{"1:S", "2:D", "0:T"} << L{"0:7"} << L{"1:d"} << L{} << L{}
            << "parts[2:D 0:T] serial{} date{0:d} file{} rand{}" << true;
        // Only keys above the deleted row shift: the date stays at 0 and the serial goes from 2 to
        // 1.
        QTest::newRow("delete the middle file")
            << "delete" << 1 << L{"2:D", "3:F", "1:S"} << L{"2:7"} << L{"0:d"} << L{"1:f"} << L{}
            << "parts[2:D 1:S] serial{1:7} date{0:d} file{} rand{}" << true;
        // Deleting may leave no parts at all; removePart() puts no substitute in, which is left to
        // ensureNotEmpty().
        QTest::newRow("delete the only part") << "delete" << 0 << L{"1:S"} << L{"0:7"} << L{} << L{} << L{}
                                              << "parts[] serial{} date{} file{} rand{}" << true;
        // With two parts the valid rows are 0 and 1, so row 2 is the first one refused.
        QTest::newRow("delete past the end") << "delete" << 2 << L{"1:S", "0:A"} << L{"0:7"} << L{} << L{} << L{}
                                             << "parts[1:S 0:A] serial{0:7} date{} file{} rand{}" << false;
    }
    void movesAndDeletesCarryElements()
    {
        QFETCH(QString, operation);
        QFETCH(int, row);
        QFETCH(QStringList, parts);
        QFETCH(QStringList, serials);
        QFETCH(QStringList, dates);
        QFETCH(QStringList, files);
        QFETCH(QStringList, rands);
        QFETCH(QString, after);
        QFETCH(bool, done);
        s_varTextData data = make(parts, serials, dates, files, rands);
        bool result = false;
        // Any operation other than "up" and "down" runs removePart(), so a misspelt name in the
        // table would delete a part.
        if (operation == QLatin1String("up"))
            result = VarTextComposition::moveUp(data, row);
        else if (operation == QLatin1String("down"))
            result = VarTextComposition::moveDown(data, row);
        else
            result = VarTextComposition::removePart(data, row);
        QCOMPARE(result, done);
        QCOMPARE(summary(data), after);
    }

    void swapRefusesRowsOutOfRange()
    {
        s_varTextData data = make({"1:S", "0:A"}, {"0:7"});
        const QString before = summary(data);
        // Each argument is tried once out of range, one just past the end and one just before the
        // start.
        QVERIFY(!VarTextComposition::swapParts(data, 0, 2));
        QVERIFY(!VarTextComposition::swapParts(data, -1, 0));
        QCOMPARE(summary(data), before);
    }

    void appendReplacesOnlyAPlainText_data()
    {
        QTest::addColumn<QStringList>("parts");
        // The parts alone cannot tell a plain text from a first fixed part, as both are a single
        // part of kind 0. The number of rows shown decides: 0 means a plain text to be replaced, 1
        // means a part that has to stay.
        QTest::addColumn<int>("rowsShown");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("index");
        QTest::newRow("plain text") << QStringList{"0:HELLO"} << 0 << "parts[1:0000] serial{} date{} file{} rand{}"
                                    << 0;
        QTest::newRow("one line break") << QStringList{"0:\n"} << 0 << "parts[1:0000] serial{} date{} file{} rand{}"
                                        << 0;
        // "SN-" was the first part added and shows as a row: the serial
        // number follows it.
        QTest::newRow("fixed part just added")
            << QStringList{"0:SN-"} << 1 << "parts[0:SN- 1:0000] serial{} date{} file{} rand{}" << 1;
        QTest::newRow("line break just added")
            << QStringList{"0:\n"} << 1 << "parts[0:\n 1:0000] serial{} date{} file{} rand{}" << 1;
        QTest::newRow("one serial part") << QStringList{"1:0001"} << 1
                                         << "parts[1:0001 1:0000] serial{} date{} file{} rand{}" << 1;
        QTest::newRow("two parts") << QStringList{"0:A", "0:B"} << 2
                                   << "parts[0:A 0:B 1:0000] serial{} date{} file{} rand{}" << 2;
        // There is nothing to replace, so the new part simply becomes row 0.
        QTest::newRow("empty") << QStringList{} << 0 << "parts[1:0000] serial{} date{} file{} rand{}" << 0;
    }
    void appendReplacesOnlyAPlainText()
    {
        QFETCH(QStringList, parts);
        QFETCH(int, rowsShown);
        QFETCH(QString, after);
        QFETCH(int, index);
        s_varTextData data = make(parts);
        // The return value is the row of the new part: 0 after a replacement, otherwise the former
        // number of parts. The serial map stays empty, so the element for the new row has to be
        // added separately.
        QCOMPARE(VarTextComposition::appendPart(data, SerialNumber, QStringLiteral("0000"), rowsShown), index);
        QCOMPARE(summary(data), after);
    }

    void plainTextTakesTheEditedText()
    {
        s_varTextData plain = make({"0:HELLO"});
        QVERIFY(VarTextComposition::replacePlainText(plain, QStringLiteral("ABC")));
        QCOMPARE(summary(plain), QStringLiteral("parts[0:ABC] serial{} date{} file{} rand{}"));
        s_varTextData three = make({"0:A", "1:S", "0:B"}, {"1:3"});
        const QString before = summary(three);
        // Three parts offer no single text to overwrite, so the call returns false and changes
        // neither the parts nor the serial.
        QVERIFY(!VarTextComposition::replacePlainText(three, QStringLiteral("ABC")));
        QCOMPARE(summary(three), before);

        s_varTextData empty;
        // True means that a part was added, a fixed text of one space. The second call finds that
        // part and returns false.
        QVERIFY(VarTextComposition::ensureNotEmpty(empty));
        QCOMPARE(summary(empty), QStringLiteral("parts[0: ] serial{} date{} file{} rand{}"));
        QVERIFY(!VarTextComposition::ensureNotEmpty(empty));
    }

    void previewJoinsRowTexts_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("preview");
        // Each row is cut after its first colon only, so "日期:12:30" gives "12:30" and the time
        // keeps its own colon.
        QTest::newRow("after the first colon") << QStringList{"SYS:abc", "日期:12:30"} << "abc12:30";
        QTest::newRow("no colon") << QStringList{"whole"} << "whole";
        // rowText() shows a line break as "..." and preview() turns it back into a newline.
        QTest::newRow("line break") << QStringList{VarTextComposition::rowText(0, "\n"), "固定文本:B"} << "\nB";
        // Typed dots give the same row text as a line break, so they come out as a newline too.
        QTest::newRow("typed dots") << QStringList{"固定文本:A", "固定文本:..."} << "A\n";
    }
    void previewJoinsRowTexts()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, preview);
        QCOMPARE(VarTextComposition::preview(rows), preview);
    }

    void rowLabelsByKind()
    {
        QCOMPARE(VarTextComposition::rowText(0, QStringLiteral("\n")), QStringLiteral("固定文本:..."));
        QCOMPARE(VarTextComposition::rowText(2, QStringLiteral("x")), QStringLiteral("日期:x"));
        // Kind 11 still has its own label, while 12 and -1 get the label for unknown kinds, so
        // values beyond either end are accepted.
        QCOMPARE(VarTextComposition::rowLabel(11), QStringLiteral("HTTP变量:"));
        QCOMPARE(VarTextComposition::rowLabel(12), QStringLiteral("未知类型:"));
        QCOMPARE(VarTextComposition::rowLabel(-1), QStringLiteral("未知类型:"));
    }

    void serialPreview_data()
    {
        QTest::addColumn<int>("current");
        // The width is counted in digits of the chosen base, not in binary digits: 43 with width 4
        // gives "0043".
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("fill");
        QTest::addColumn<bool>("remove");
        QTest::addColumn<QString>("preview");
        QTest::newRow("decimal") << 43 << 4 << 10 << 0 << false << "0043";
        QTest::newRow("zeros removed") << 43 << 4 << 10 << 0 << true << "43";
        // Letters are upper case: 255 is FF, padded to "00FF".
        QTest::newRow("hexadecimal") << 255 << 4 << 16 << 0 << false << "00FF";
        QTest::newRow("binary") << 5 << 8 << 2 << 0 << false << "00000101";
        // The fill digit takes the place of the zeros, so two missing digits give "77" before
        // "43".
        QTest::newRow("fill digit 7") << 43 << 4 << 10 << 7 << false << "7743";
        // Removal wins over both width and fill digit, so none of the four missing digits is
        // added.
        QTest::newRow("remove ignores fill") << 43 << 6 << 10 << 7 << true << "43";
        // The width is a minimum; a number with more digits is shown whole.
        QTest::newRow("longer is not cut") << 12345 << 4 << 10 << 0 << false << "12345";
        QTest::newRow("base 0 is decimal") << 12 << 3 << 0 << 0 << false << "012";
        // The width is limited to 255 characters, here 254 zeros and the "1", so a huge setting
        // cannot build a huge string.
        QTest::newRow("huge width bounded") << 1 << 100000 << 10 << 0 << false << QString(254, QLatin1Char('0')) + "1";
    }
    void serialPreview()
    {
        QFETCH(int, current);
        QFETCH(int, bits);
        QFETCH(int, base);
        QFETCH(int, fill);
        QFETCH(bool, remove);
        QFETCH(QString, preview);
        s_serialText serial;
        serial.current = current;
        serial.bits = bits;
        serial.system = base;
        serial.pre_c = fill;
        serial.remove = remove;
        QCOMPARE(ElementTexts::serialPreview(serial), preview);
    }

    void customDateFormats_data()
    {
        // There are six units and five separators, and separator i stands between units i and i +
        // 1. The entry "无" means none in both lists.
        QTest::addColumn<QStringList>("units");
        QTest::addColumn<QStringList>("separators");
        QTest::addColumn<QString>("format");
        QTest::newRow("year-month-day") << QStringList{"年", "月", "日", "无", "无", "无"}
                                        << QStringList{"-", "-", "无", "无", "无"} << "yyyy-MM-dd";
        // The "/" is dropped because the unit after it is none, which leaves year and day side by
        // side.
        QTest::newRow("none drops its separator") << QStringList{"年", "无", "日", "无", "无", "无"}
                                                  << QStringList{"/", "无", "无", "无", "无"} << "yyyydd";
        // The first "-" is dropped because the unit before it is none; the second stands between
        // month and day and stays.
        QTest::newRow("leading none") << QStringList{"无", "月", "日", "无", "无", "无"}
                                      << QStringList{"-", "-", "无", "无", "无"} << "MM-dd";
        QTest::newRow("time") << QStringList{"时", "分", "秒", "无", "无", "无"}
                              << QStringList{":", ":", "无", "无", "无"} << "hh:mm:ss";
        QTest::newRow("all none") << QStringList{"无", "无", "无", "无", "无", "无"}
                                  << QStringList{"-", "-", "-", "-", "-"} << "";
    }
    void customDateFormats()
    {
        QFETCH(QStringList, units);
        QFETCH(QStringList, separators);
        QFETCH(QString, format);
        QCOMPARE(ElementTexts::buildCustomFormat(units, separators), format);
    }

    void offsetsApplyMonthsBeforeDays()
    {
        const QDateTime start(QDate(2023, 1, 30), QTime(7, 8, 9));
        ElementTexts::DateOffsets hours;
        // 25 hours carry into the next day: 30 January 07:08:09 becomes 31 January 08:08:09.
        hours.hours = 25;
        QCOMPARE(ElementTexts::applyOffsets(start, hours), QDateTime(QDate(2023, 1, 31), QTime(8, 8, 9)));
        ElementTexts::DateOffsets monthAndDay;
        monthAndDay.months = 1;
        monthAndDay.days = 1;
        // 30 January + 1 month = 28 February, + 1 day = 1 March.
        QCOMPARE(ElementTexts::applyOffsets(start, monthAndDay), QDateTime(QDate(2023, 3, 1), QTime(7, 8, 9)));
        ElementTexts::DateOffsets large;
        large.hours = 1000000; // 3.6e9 seconds: more than an int holds
        QCOMPARE(ElementTexts::applyOffsets(start, large), start.addSecs(3600000000LL));
    }

    void missingMappingFileGetsDefaults()
    {
        QTemporaryDir dir;
        // The MarkConfig folder does not exist yet, so it has to be created before the edited name
        // can be read back further down.
        const QString path = dir.filePath(QStringLiteral("MarkConfig/DataConfig.ini"));
        DateMappingTables tables;
        tables.load(path);
        const QMap<QString, QVariant> years = tables.table(QStringLiteral("yyyy"));
        // 2000 to 2070 with both ends included makes 71 entries. The keys sort as strings, which
        // matches the order of the years because all have four digits.
        QCOMPARE(years.size(), 71);
        QCOMPARE(years.firstKey(), QStringLiteral("2000"));
        QCOMPARE(years.first().toString(), QStringLiteral("2000"));
        QCOMPARE(years.lastKey(), QStringLiteral("2070"));
        QCOMPARE(years.last().toString(), QStringLiteral("2070"));
        // Keys are plain numbers without a leading zero and values are the text to print, so "3"
        // leads to "03".
        QCOMPARE(tables.table(QStringLiteral("MM")).value(QStringLiteral("3")).toString(), QStringLiteral("03"));
        QCOMPARE(tables.table(QStringLiteral("hh")).size(), 24);
        // Minutes are stored under "min", although formats write them as "mm".
        QCOMPARE(tables.table(QStringLiteral("min")).value(QStringLiteral("0")).toString(), QStringLiteral("00"));
        // Weekdays are numbered so that 7 is Sunday.
        QCOMPARE(tables.table(QStringLiteral("ddd")).value(QStringLiteral("7")).toString(), QStringLiteral("周日"));

        // A name edited is in the file for the next reader; an unknown
        // value adds nothing.
        QVERIFY(tables.setName(QStringLiteral("MM"), QStringLiteral("3"), QStringLiteral("MAR")));
        QVERIFY(!tables.setName(QStringLiteral("MM"), QStringLiteral("13"), QStringLiteral("X")));
        // A second object shares no memory with the first, so "MAR" can only come from the file.
        DateMappingTables again;
        again.load(path);
        QCOMPARE(again.table(QStringLiteral("MM")).value(QStringLiteral("3")).toString(), QStringLiteral("MAR"));
        QVERIFY(!again.table(QStringLiteral("MM")).contains(QStringLiteral("13")));
    }

    void fileWithoutYearTableIsRewritten()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("DataConfig.ini"));
        {
            // The inner scope destroys the QSettings object, which writes its values to the file
            // before load() reads it.
            QSettings file(path, QSettings::IniFormat);
            file.setValue(QStringLiteral("DateTimeMap/MM"), QVariantMap{{QStringLiteral("3"), QStringLiteral("X")}});
        }
        DateMappingTables tables;
        tables.load(path);
        // A file that lacks the year table is not completed but replaced: its own month name "X"
        // is lost and month 3 is "03" again.
        QCOMPARE(tables.table(QStringLiteral("MM")).value(QStringLiteral("3")).toString(), QStringLiteral("03"));
        QCOMPARE(tables.table(QStringLiteral("yyyy")).size(), 71);
    }

    void formatWithMapping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("monthName"); // custom name of month 3, or empty
        QTest::addColumn<QString>("result");
        // Table keys have no leading zeros, so month 03 is looked up as "3" and the zero returns
        // with the table's text.
        QTest::newRow("leading zeros back") << "2024-03-05 07:08:09" << "yyyy/MM/dd hh:mm:ss" << ""
                                            << "2024/03/05 07:08:09";
        QTest::newRow("slashes parsed") << "2024/03/05 07:08:09" << "yyyyMMddhhmmss" << "" << "20240305070809";
        // Digits without separators are not split into year, month and day; the result is 1
        // January 1970, not an empty text.
        QTest::newRow("no separators") << "20240305" << "yyyyMMdd" << "" << "19700101";
        // Without a time the month stays "03" although month 3 is named MAR. The "custom month"
        // row has a full date and time and does print the name.
        QTest::newRow("padded pieces kept") << "2024/03/05" << "yyyy-MM-dd" << "MAR" << "2024-03-05";
        // The first two letters are taken as the day, 05, and the third is copied as it stands, so
        // no weekday name appears.
        QTest::newRow("third d kept") << "2024-03-05 07:08:09" << "ddd" << "" << "05d";
        // The default table starts at 2000, so 1999 has no entry and is printed as the number
        // itself.
        QTest::newRow("year outside the table") << "1999-01-02 03:04:05" << "yyyy" << "" << "1999";
        // The missing seconds are filled in as 00.
        QTest::newRow("time only") << "07:08" << "hh-mm-ss" << "" << "07-08-00";
        QTest::newRow("custom month") << "2024-03-05 07:08:09" << "MM/dd" << "MAR" << "MAR/05";
        // Text put in for one unit must not be searched for units again: the name "dd" stays,
        // where a second pass would give "05/05".
        QTest::newRow("name spelling a token") << "2024-03-05 07:08:09" << "MM/dd" << "dd" << "dd/05";
    }
    void formatWithMapping()
    {
        QFETCH(QString, text);
        QFETCH(QString, format);
        QFETCH(QString, monthName);
        QFETCH(QString, result);
        QTemporaryDir dir;
        DateMappingTables tables;
        // Each row loads from a new directory because setName() writes to the file, and a month
        // name from one row would otherwise reach the next.
        tables.load(dir.filePath(QStringLiteral("DataConfig.ini")));
        if (!monthName.isEmpty())
            QVERIFY(tables.setName(QStringLiteral("MM"), QStringLiteral("3"), monthName));
        QCOMPARE(tables.formatWithMapping(text, format), result);
    }
};

// The Q_OBJECT class is defined in a .cpp file, so moc's output for it has to be included below,
// after the class.
VELTRANE_TEST(TestVarTextRules)

#include "tst_VarTextRules.moc"
