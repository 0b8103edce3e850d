/*
 * Checks the functions behind the axis pages on plain values: mode names to numbers and commands,
 * run commands, field texts, heights from status reports, length ratios and corrected leads.
 * Everything a function needs is passed as an argument, so these tests use neither the fixture nor
 * a link and can run in any order. Functions that may find nothing return an optional, which the
 * tables mark with a null text or a 0.
 */
#include "DeviceInfo/AxisPageRules.h"

#include "TestWait.h"

#include "TestRegistry.h"

// The text rules of the axis pages, without widgets.
class TestAxisPageRules : public QObject
{
    Q_OBJECT
private slots:
    void modeNumbers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("number");
        // The numbers 0 to 4 belong to the stored Chinese names; any other text in the table gives
        // 0, the same as flat marking.
        QTest::newRow("flat") << "平面标刻" << 0;
        QTest::newRow("roller") << "滚轴标刻" << 1;
        QTest::newRow("gripper") << "夹爪标刻" << 2;
        QTest::newRow("extended range") << "扩幅标刻" << 3;
        QTest::newRow("batch") << "批量打标" << 4;
        // A translated name is not a stored mode name.
        QTest::newRow("translated") << "Batch marking" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void modeNumbers()
    {
        QFETCH(QString, name);
        QFETCH(int, number);
        QCOMPARE(AxisPageRules::markModeNumber(name), number);
        // The number from the table is put into the command, so batch gives "$DM=4" followed by a
        // line feed. The line feed is part of what the function returns.
        QCOMPARE(AxisPageRules::modeCommand(number), QStringLiteral("$DM=%1\n").arg(number).toUtf8());
    }

    void runCommands_data()
    {
        QTest::addColumn<int>("axis");
        QTest::addColumn<double>("second");
        QTest::addColumn<double>("distance");
        QTest::addColumn<QByteArray>("command");
        // Whole numbers lose their decimals: 66.0 is written as 66.
        QTest::newRow("whole numbers") << 2 << 66.0 << 10.0 << QByteArray("$RS=2,66,10\n");
        // 12.3456789 is rounded to 12.3457, six digits counted across the decimal point.
        QTest::newRow("six significant digits") << 3 << 0.0 << 12.3456789 << QByteArray("$RS=3,0,12.3457\n");
        QTest::newRow("negative") << 1 << 0.0 << -2.5 << QByteArray("$RS=1,0,-2.5\n");
    }
    void runCommands()
    {
        QFETCH(int, axis);
        QFETCH(double, second);
        QFETCH(double, distance);
        QFETCH(QByteArray, command);
        QCOMPARE(AxisPageRules::runCommand(axis, second, distance), command);
    }

    void fieldTexts_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("asText");
        QTest::addColumn<QString>("shown");
        QTest::newRow("number, four decimals") << QVariant("5") << false << "5.0000";
        QTest::newRow("not a number") << QVariant("abc") << false << "abc";
        // With asText set the number is not reformatted; without it, 25600 would gain four
        // decimals.
        QTest::newRow("shown as stored") << QVariant("25600") << true << "25600";
        // A missing parameter gives an empty text rather than 0.0000.
        QTest::newRow("missing") << QVariant() << false << "";
        QTest::newRow("rounded") << QVariant("1.23456") << false << "1.2346";
    }
    void fieldTexts()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, asText);
        QFETCH(QString, shown);
        QCOMPARE(AxisPageRules::fieldText(stored, asText), shown);
    }

    void statusHeights_data()
    {
        QTest::addColumn<QString>("received");
        QTest::addColumn<QString>("height"); // null: nothing shown
        // The height is the third WPos value, returned as the text received, so 3.500 keeps its
        // zeros. A report counts only when it is complete, with the bar after the values and the
        // line end.
        QTest::newRow("idle report") << "<Idle|WPos:1.000,2.000,3.500|FS:0,0>\r\n" << "3.500";
        QTest::newRow("two values") << "<Idle|WPos:1.000,2.000|FS:0,0>\r\n" << QString();
        QTest::newRow("no line end") << "<Idle|WPos:1.000,2.000,3.500|FS:0,0>" << QString();
        QTest::newRow("no bar") << "<WPos:1,2,3>\r\n" << QString();
        QTest::newRow("the last report wins")
            << "<Run|WPos:0,0,1.2>\r\n<Idle|WPos:0,0,-4.75>\r\n" << "-4.75";
        // The second report has one value and no height, so the 7 of the first one stands.
        QTest::newRow("a later broken report keeps the earlier")
            << "<Idle|WPos:0,0,7>\r\n<Idle|WPos:1>\r\n" << "7";
        QTest::newRow("other text") << "ok\r\n" << QString();
    }
    void statusHeights()
    {
        QFETCH(QString, received);
        QFETCH(QString, height);
        const auto result = AxisPageRules::statusHeight(received);
        // A null QString stands for no result, so the optional has to be empty exactly in those
        // rows.
        QCOMPARE(result.has_value(), !height.isNull());
        if (result)
            QCOMPARE(*result, height);
    }

    void ratios_data()
    {
        QTest::addColumn<QString>("theory");
        QTest::addColumn<QString>("actual");
        QTest::addColumn<double>("ratio"); // 0: none
        // The ratio is theoretical over actual: 80 / 79.5 is about 1.0063, above 1 when the
        // pattern came out too small.
        QTest::newRow("pattern came out small") << "80" << "79.5" << 80 / 79.5;
        // A negative length passes here with its sign; the rule itself sets no lower limit.
        QTest::newRow("negative") << "-80" << "80" << -1.0;
        QTest::newRow("actual empty") << "80" << "" << 0.0;
        QTest::newRow("lone minus") << "80" << "-" << 0.0;
        // A theoretical length of 0 gives no result, which leaves 0 free to mean "none" in the
        // ratio column.
        QTest::newRow("zero theory") << "0" << "5" << 0.0;
        // Qt reads "inf" as a number, so being readable is not enough for a length.
        QTest::newRow("infinite") << "inf" << "5" << 0.0;
    }
    void ratios()
    {
        QFETCH(QString, theory);
        QFETCH(QString, actual);
        QFETCH(double, ratio);
        const auto result = AxisPageRules::lengthRatio(theory, actual);
        QCOMPARE(result.has_value(), ratio != 0.0);
        if (result)
            QCOMPARE(*result, ratio);
    }

    void leadCorrection()
    {
        // Theoretical 10, measured 9.8: the lead shrinks by the same ratio.
        QCOMPARE(AxisPageRules::correctedLead(QStringLiteral("10"), 10 / 9.8), QStringLiteral("9.8"));
        // The new lead is the old one divided by the ratio. A ratio of 1 keeps the value but not
        // its padding: 5.0000 comes back as 5.
        QCOMPARE(AxisPageRules::correctedLead(QStringLiteral("5.0000"), 1.0), QStringLiteral("5"));
        // Six significant digits of the six-decimal value.
        QCOMPARE(AxisPageRules::correctedLead(QStringLiteral("10"), 3.0), QStringLiteral("3.33333"));
    }
};

VELTRANE_TEST(TestAxisPageRules)
#include "tst_AxisPageRules.moc"
