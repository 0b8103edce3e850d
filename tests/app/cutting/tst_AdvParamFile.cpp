/*
 * Checks the store for the eleven marking defaults at three levels: raw texts written to an ini
 * file and read back, values read from that file through the fields' number rules, and the
 * numbered map built from such values. A field's position, 0 to 10, ties the levels together,
 * since the same index picks its text, its value and its rule. Cases that need a file make it in
 * their own temporary directory, so they can run in any order. A slot ending in _data supplies the
 * rows for the slot of the same name, and Qt Test calls that slot once per row.
 */
#include "CommonPropertyBar/AdvParamFile.h"
#include "Device/CommandTable.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include "TestWait.h"

#include "TestRegistry.h"

// The defaults file: stored texts come back exactly as written, stored
// values read by the fields' rules, the map of numbered values, and the
// rules of the fields beside the command table's.
class TestAdvParamFile : public QObject
{
    Q_OBJECT

private slots:
    void textsRoundTripUnconverted()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("AdvParam.ini");
        QStringList texts = AdvParamFile::editorInitialTexts();
        // These texts would change if they passed through a number: "12." would come back as "12",
        // and an empty text has no number at all. Equality after reading shows that no conversion
        // takes place.
        texts[0] = "12.";
        texts[2] = "";
        texts[3] = "12.5";
        QVERIFY(AdvParamFile::writeTexts(path, texts));
        QCOMPARE(AdvParamFile::readTexts(path), texts);

        // One group, exactly the eleven keys, in the spelling peers read.
        QSettings settings(path, QSettings::IniFormat);
        QCOMPARE(settings.childGroups(), QStringList{"Parameter"});
        settings.beginGroup("Parameter");
        QStringList keys = settings.childKeys();
        // Both lists are sorted because the set of keys is what counts, not the order in which
        // QSettings returns them.
        keys.sort();
        QStringList expected{"MARK_SPEED", "JumpSpeed", "Power", "frequency", "PulseWidth",
                             "JumpDelay", "HittingTime", "SprayCodeDelay", "CornerLight",
                             "OpenLight", "CloseLight"};
        expected.sort();
        QCOMPARE(keys, expected);
        QCOMPARE(settings.value("MARK_SPEED").toString(), QStringLiteral("12."));

        // A second save replaces every value.
        const QStringList other(AdvParamFile::FieldCount, QStringLiteral("7"));
        QVERIFY(AdvParamFile::writeTexts(path, other));
        QCOMPARE(AdvParamFile::readTexts(path), other);
    }

    // A missing file is no error at this level: the result still has one entry for each field, all
    // empty, so a caller can index it.
    void missingFileGivesEmptyTexts()
    {
        QTemporaryDir dir;
        QCOMPARE(AdvParamFile::readTexts(dir.filePath("none.ini")),
                 QStringList(AdvParamFile::FieldCount, QString()));
    }

    // The two sets of starting texts agree except at index 6, the dot delay, which is 100 in the
    // editor and 10 in the dialog.
    void initialTextsDifferOnlyInDotDelay()
    {
        const QStringList editor = AdvParamFile::editorInitialTexts();
        const QStringList dialog = AdvParamFile::dialogInitialTexts();
        QCOMPARE(editor, (QStringList{"1000", "5000", "50", "20", "10", "180", "100", "0", "10", "30", "140"}));
        QCOMPARE(dialog, (QStringList{"1000", "5000", "50", "20", "10", "180", "10", "0", "10", "30", "140"}));
    }

    void markParamsSkipCornerDelay()
    {
        QList<double> values = AdvParamFile::dialogInitialValues();
        values[7] = 25;  // mark delay
        // 999 occurs nowhere else in the list, so it would stand out if the corner delay slipped
        // into the map.
        values[8] = 999; // corner delay: not numbered
        values[10] = 12.5;
        // Leaving out index 8 must not shift the entries behind it: index 9 still gives the
        // laser-on delay its 30 and index 10 the laser-off delay its 12.5, so eleven values make
        // ten entries.
        const QMap<MarkParam, double> map = AdvParamFile::markParams(values);
        const QMap<MarkParam, double> expected{
            {MarkSpeedParam, 1000}, {JumpSpeedParam, 5000}, {PowerParam, 50},
            {FrequencyParam, 20}, {PulseWidthParam, 10}, {JumpDelayParam, 180},
            {DotDelayParam, 10}, {MarkDelayParam, 25}, {LaserOnDelayParam, 30},
            {LaserOffDelayParam, 12.5}};
        QCOMPARE(map, expected);
    }

    // The fields take what the device link's gate lets through for the laser
    // source's parameter of the same name; the mark delay, which has no code,
    // takes the other delays' range.
    void rulesFollowTheCommandTable_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("code");
        // The position in this list is the field index. L105 stands at 5 for the jump delay and
        // again at 7, where the mark delay borrows it.
        const char *const codes[] = {"L100", "L101", "L102", "L103", "L104", "L105",
                                     "L106", "L105", "L108", "L109", "L110"};
        for (int i = 0; i < AdvParamFile::FieldCount; ++i)
            QTest::addRow("%s", AdvParamFile::fields()[i].key) << i << QString::fromLatin1(codes[i]);
    }

    void rulesFollowTheCommandTable()
    {
        QFETCH(int, field);
        QFETCH(QString, code);
        // The expected limits come from the command table at run time, not from numbers written
        // here, so a range changed in the table must reach the field as well or this case fails.
        const NumberRule table = CommandTable::entryOf(code, {}).rule;
        const NumberRule rule = AdvParamFile::rule(field);
        QCOMPARE(rule.low, table.low);
        QCOMPARE(rule.high, table.high);
        QCOMPARE(rule.lowIncluded, table.lowIncluded);
        QCOMPARE(rule.highIncluded, table.highIncluded);
        QCOMPARE(rule.unit, table.unit);
        // Where the table gives a negative count of decimals, the field must allow two; otherwise
        // both counts agree.
        QCOMPARE(rule.decimals, table.decimals < 0 ? 2 : table.decimals);
        // The initial values lie inside.
        QVERIFY(rule.contains(AdvParamFile::editorInitialValues().at(field)));
        QVERIFY(rule.contains(AdvParamFile::dialogInitialValues().at(field)));
    }

    // The texts the fields took before (two decimals, no sign) and a few
    // they took wrongly or refused wrongly.
    void inputRules_data()
    {
        QTest::addColumn<int>("field"); // -1: the pen
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("speed whole") << 0 << "1000" << true;
        QTest::newRow("speed two places") << 0 << "12.55" << true;
        QTest::newRow("speed three places") << 0 << "1.234" << false;
        QTest::newRow("speed zero") << 0 << "0" << false;
        QTest::newRow("speed past the table") << 0 << "10000.01" << false;
        QTest::newRow("speed sign") << 0 << "-1" << false;
        QTest::newRow("exponent") << 0 << "1e3" << false;
        QTest::newRow("grouped") << 1 << "1,000" << false;
        QTest::newRow("power past 100") << 2 << "100.5" << false;
        QTest::newRow("pulse width fraction") << 4 << "10.5" << false;
        // Laser-on and laser-off differ in sign: -20 is accepted at index 9 and refused at index
        // 10.
        QTest::newRow("laser-on ahead of the mirrors") << 9 << "-20" << true;
        QTest::newRow("laser-off negative") << 10 << "-20" << false;
        // The pen is a whole number from 0 to 255 with both ends included, so 256 is the first
        // value refused.
        QTest::newRow("pen zero") << -1 << "0" << true;
        QTest::newRow("pen last row") << -1 << "255" << true;
        QTest::newRow("pen past the rows") << -1 << "256" << false;
        QTest::newRow("pen fraction") << -1 << "1.5" << false;
    }

    void inputRules()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        const NumberRule rule = field < 0 ? AdvParamFile::penRule() : AdvParamFile::rule(field);
        // Reading in the C locale makes '.' the decimal point, whatever language the program is
        // set to.
        QCOMPARE(rule.read(text, QLocale::c()).accepted(), accepted);
    }

    // A stored value its field would refuse is named, none replaced.
    void storedValuesReadByTheRules_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain") << 3 << "25.5" << true;
        QTest::newRow("trailing point") << 0 << "12." << true;
        QTest::newRow("empty") << 3 << "" << false;
        QTest::newRow("out of range") << 2 << "150" << false;
        QTest::newRow("decimal comma") << 0 << "12,5" << false;
        QTest::newRow("letters") << 5 << "abc" << false;
    }

    void storedValuesReadByTheRules()
    {
        QFETCH(int, field);
        QFETCH(QString, stored);
        QFETCH(bool, accepted);
        QTemporaryDir dir;
        const QString path = dir.filePath("AdvParam.ini");
        QStringList texts = AdvParamFile::editorInitialTexts();
        // The other ten fields keep valid starting texts, so a single refusal can come only from
        // the field under test.
        texts[field] = stored;
        QVERIFY(AdvParamFile::writeTexts(path, texts));
        const AdvParamFile::Stored read = AdvParamFile::readValues(path);
        if (accepted) {
            QVERIFY2(read.refused.isEmpty(), qPrintable(read.refused.join('\n')));
            QList<double> want = AdvParamFile::editorInitialValues();
            want[field] = stored.toDouble();
            QCOMPARE(read.values, want);
            return;
        }
        QCOMPARE(read.refused.size(), 1);
        QVERIFY2(read.refused.first().contains(AdvParamFile::rule(field).caption), qPrintable(read.refused.first()));
        QVERIFY2(read.refused.first().contains(stored), qPrintable(read.refused.first()));
    }

    // Where readTexts answers with empty texts, readValues reports one refusal that carries the
    // path and returns no values. Callers must look at refused before they index values.
    void missingFileIsNamed()
    {
        QTemporaryDir dir;
        const AdvParamFile::Stored read = AdvParamFile::readValues(dir.filePath("none.ini"));
        QCOMPARE(read.refused.size(), 1);
        QVERIFY(read.refused.first().contains(dir.filePath("none.ini")));
        QVERIFY(read.values.isEmpty());
    }

    // The file keeps '.' whatever the language, and the shortest digits.
    void plainTextsIgnoreTheLanguage()
    {
        // A default-constructed QLocale copies the current default, which is kept here to be put
        // back.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        const QStringList texts = AdvParamFile::plainTexts({12.5, 1000, 0.25, -20});
        // The old default returns before the comparison because a failing QCOMPARE leaves the slot
        // at once and would leave French set for later cases. Under French rules 12.5 would be
        // written "12,5", which is what this case rules out.
        QLocale::setDefault(before);
        QCOMPARE(texts, (QStringList{"12.5", "1000", "0.25", "-20"}));
    }
};

VELTRANE_TEST(TestAdvParamFile)
#include "tst_AdvParamFile.moc"
