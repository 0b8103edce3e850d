/*
 * Checks the numbers that generation derives from device parameters: speeds, periods, delays,
 * power words, move times and the settings of a run. The pure conversions are called as static
 * functions with their inputs in the row. The others follow one path: fill a device map, hand it
 * to the static environment, then let a generator load it and read the result from its getters.
 * The load must come after the map is set, and the mode must be set before the run settings are
 * loaded.
 */
#include "MarkTestSupport.h"

#include "markdata/AssemblyLineSettings.h"
#include "markdata/CoreSettings.h"
#include "markdata/DataGeneration.h"

#include "TestWait.h"

#include <cmath>

#include "TestRegistry.h"

using PowerMap = QMap<int, double>;
// The alias is needed because the macro takes one argument and the comma in QMap<int, double>
// would split it. The declaration lets the map be used as a test data column.
Q_DECLARE_METATYPE(PowerMap)

class TestGenerationSettings : public QObject
{
    Q_OBJECT
private slots:
    // Sends the writable standard paths to a test location, so settings written there do not
    // replace the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Device parameters and power maps are set through static calls, so the environment is reset
    // before every row.
    void init() { GenerationTestEnvironment::reset(MarkTest::flatDevice()); }
    // Repeats the clearing done at the end of lineSettingsFile, which a failed check there would
    // skip.
    void cleanupTestCase() { MarkTest::writeLineSettings({}); }

    void speedValue_data()
    {
        QTest::addColumn<double>("speed");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("workArea");
        QTest::addColumn<quint64>("expected");
        QTest::newRow("1000 mm/s") << 1000.0 << 1.0 << 100 << quint64(6871842);
        // Speed enters in proportion: 30 / 1000 of the value above is 206155.3, and the fraction
        // is dropped.
        QTest::newRow("flat axis 30 mm/s") << 30.0 << 1.0 << 100 << quint64(206155);
        // Twice the scale over twice the width cancels out, so the value equals that of the first
        // row.
        QTest::newRow("scale 2, 200 mm") << 1000.0 << 2.0 << 200 << quint64(6871842);
        // Narrowed to single precision first: 0.1f is 0.100000001490116.
        QTest::newRow("single precision") << 0.1 << 1.0 << 100 << quint64(687);
        // A width of 0 gives 0 and must not reach a division.
        QTest::newRow("no work area") << 1000.0 << 1.0 << 0 << quint64(0);
    }

    void speedValue()
    {
        QFETCH(double, speed);
        QFETCH(double, scale);
        QFETCH(int, workArea);
        QFETCH(quint64, expected);
        QCOMPARE(DataGeneration::speedValue(speed, scale, workArea), expected);
    }

    void periodAndDelays()
    {
        // The period is counted less one: 100000 / 30 = 3333 whole, minus 1. At 20 kHz it is 5000
        // - 1.
        QCOMPARE(DataGeneration::pulsePeriod(30), quint64(3332));
        QCOMPARE(DataGeneration::pulsePeriod(20), quint64(4999));
        QCOMPARE(DataGeneration::pulsePeriod(0), quint64(99999)); // 0 kHz counts as 1
        // Two counts to the microsecond, fraction dropped: 120.7 * 2 = 241.4 becomes 241.
        QCOMPARE(DataGeneration::itemDelayOperand(120.7), quint64(241));
        // This delay comes in seconds, unlike the one above: 100e-6 s is 100 us, or 200 counts.
        QCOMPARE(DataGeneration::cornerDelayOperand(100e-6), quint32(200));
    }

    void powerLookup_data()
    {
        QTest::addColumn<PowerMap>("map");
        QTest::addColumn<int>("percent");
        QTest::addColumn<double>("expected");
        const PowerMap m{{10, 5.0}, {50, 40.0}};
        // Linear between neighbours: 30 is halfway from 10 to 50, so 5 + 35 / 2 = 22.5.
        QTest::newRow("between") << m << 30 << 22.5;
        // Outside the keys the nearest end value holds; the line is not extended.
        QTest::newRow("below smallest") << m << 0 << 5.0;
        QTest::newRow("above largest") << m << 80 << 40.0;
        QTest::newRow("on a key") << m << 50 << 40.0;
        // Without a map the percentage itself is the result.
        QTest::newRow("empty map") << PowerMap() << 37 << 37.0;
        // The two keys around 60 must be used: 10 + 80 * 40 / 80 = 50. Drawn from the first key to
        // the last, the line would give 54.
        QTest::newRow("three keys") << PowerMap{{0, 0.0}, {20, 10.0}, {100, 90.0}} << 60 << 50.0;
    }

    void powerLookup()
    {
        QFETCH(PowerMap, map);
        QFETCH(int, percent);
        QFETCH(double, expected);
        QCOMPARE(DataGeneration::powerLookup(map, percent), expected);
    }

    void powerRule_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<double>("freq");
        QTest::addColumn<double>("power");
        QTest::addColumn<int>("laserType");
        QTest::addColumn<double>("expected");
        // The count 100000 / 20 = 5000 is halved until it fits in ten bits: 2500, 1250, 625. Three
        // halvings give exponent 3, stored above the count. 60 % of 625 is 375, and 375 | 3072 =
        // 3447. Laser type 1 makes no difference for source 0.
        QTest::newRow("source 0, 20 kHz, 60 %") << 0 << 20.0 << 60.0 << 1 << 3447.0;
        // 100000 / 100 = 1000 fits without halving, so the exponent is 0 and the word is 60 % of
        // 1000.
        QTest::newRow("source 0, 100 kHz") << 0 << 100.0 << 60.0 << 0 << 600.0;
        // 100000 needs seven halvings to reach 781, and 60 % of that is 468 after truncation.
        QTest::newRow("source 0, 0 kHz counts as 1") << 0 << 0.0 << 60.0 << 0 << double(468 | (7 << 10));
        // For sources other than 0 this type uses a plain scale of 255: 60 % is 153.
        QTest::newRow("fibre 60 %") << 1 << 20.0 << 60.0 << 1 << 153.0;
        QTest::newRow("MOPA 60 %") << 2 << 20.0 << 60.0 << 2 << 153.0;
        // 33 % of 255 is 84.15. The fraction survives here and is dropped only when the word is
        // packed.
        QTest::newRow("fibre keeps fraction") << 1 << 20.0 << 33.0 << 1 << 84.15;
        QTest::newRow("UV only as source 0") << 1 << 20.0 << 60.0 << 4 << 3447.0;
        // The last argument of powerWord is the previous value, 50, which comes back unchanged
        // when no laser type is known.
        QTest::newRow("no type keeps previous") << 1 << 20.0 << 60.0 << 0 << 50.0;
        // 60.9 is cut to 60 before scaling; kept whole it would give 155.295.
        QTest::newRow("percentage truncated") << 1 << 20.0 << 60.9 << 1 << 153.0;
    }

    void powerRule()
    {
        QFETCH(int, source);
        QFETCH(double, freq);
        QFETCH(double, power);
        QFETCH(int, laserType);
        QFETCH(double, expected);
        QCOMPARE(DataGeneration::powerWord(source, freq, power, laserType, 50.0), expected);
    }

    void powerMapsServeTheirSources()
    {
        // At 30 % the two maps give 22.5 and 100, so a source served by the wrong map shows.
        GenerationEnvironment::setSource1PowerMap({{10, 5.0}, {50, 40.0}});
        GenerationEnvironment::setSource2PowerMap({{0, 100.0}, {100, 100.0}});
        // Map 1 serves sources other than 0: 22.5 % of 255.
        QCOMPARE(DataGeneration::powerWord(3, 20.0, 30.0, 1, 0.0), 57.375);
        // Map 2 serves source 0: 100 % of the 625 count, exponent 3.
        QCOMPARE(DataGeneration::powerWord(0, 20.0, 30.0, 1, 0.0), double(625 | 3072));
    }

    void moveTime_data()
    {
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<double>("speed");
        QTest::addColumn<double>("expected");
        QTest::newRow("same point") << QPointF(100, 100) << QPointF(100, 100) << 1000.0 << 0.0;
        // The points differ by 5 parts in 100 million, which counts as no move, so the fixed cost
        // of a move is not added either.
        QTest::newRow("below single-precision tolerance") << QPointF(100, 100) << QPointF(100.000005, 100) << 1000.0
                                                          << 0.0;
        // 655.35 counts are 1 mm, which takes 1000 us at this speed. A real move costs a further
        // 10.12 us.
        QTest::newRow("1 mm at 1000 mm/s") << QPointF(0, 0) << QPointF(655.35, 0) << 1000.0 << 0.00101012;
        // The distance is measured along the line: 3 mm and 4 mm make 5 mm, or 10000 us at 500
        // mm/s.
        QTest::newRow("diagonal 5 mm at 500 mm/s") << QPointF(0, 0) << QPointF(1966.05, 2621.4) << 500.0
                                                   << (10000.0 + 10.12) / 1e6;
    }

    void moveTime()
    {
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        QFETCH(double, speed);
        QFETCH(double, expected);
        QVERIFY2(qAbs(DataGeneration::moveTime(from, to, speed, 1.0, 100) - expected) < 1e-12,
                 qPrintable(QString::number(DataGeneration::moveTime(from, to, speed, 1.0, 100), 'g', 17)));
    }

    void sourceParams_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<double>("laserOn");
        QTest::addColumn<double>("lead");
        // A negative laser-on delay of 300 us becomes a positive lead in seconds. A positive delay
        // gives no lead.
        QTest::newRow("source 1, early laser") << 1 << -300.0 << 0.0003;
        QTest::newRow("source 1, late laser") << 1 << 300.0 << 0.0;
        QTest::newRow("source 0 uses the second set") << 0 << -100.0 << 0.0001;
        QTest::newRow("source 2 uses the second set") << 2 << -100.0 << 0.0001;
    }

    void sourceParams()
    {
        QFETCH(int, source);
        QFETCH(double, laserOn);
        QFETCH(double, lead);
        auto device = MarkTest::flatDevice();
        // Source 1 reads the $L1 keys and the other sources tested read $L2. Each key gets its own
        // number below, so values read from swapped keys would show.
        const QString p = source == 1 ? QStringLiteral("$L1") : QStringLiteral("$L2");
        device.insert(p + QStringLiteral("01"), 3000.0);
        device.insert(p + QStringLiteral("05"), 250.0);
        device.insert(p + QStringLiteral("08"), 40.0);
        device.insert(p + QStringLiteral("09"), laserOn);
        device.insert(p + QStringLiteral("10"), 60.0);
        GenerationEnvironment::setDeviceParams(device);
        DataGeneration gen;
        gen.applySourceParams(source);
        QCOMPARE(gen.jumpSpeed(), 3000.0);
        // Delays are stored in microseconds and held in seconds, while the speed is taken over
        // unconverted.
        QCOMPARE(gen.jumpDelay(), 250e-6);
        QCOMPARE(gen.cornerDelay(), 40e-6);
        QCOMPARE(gen.laserOnLead(), lead);
        QCOMPARE(gen.laserOffDelay(), 60e-6);
    }

    // A source the controller reports no jump speed for keeps the run's
    // own 1000 mm/s, so a jump costs a finite time and the estimate stays
    // a number.
    void unreportedJumpSpeedKeepsTheEstimateFinite_data()
    {
        QTest::addColumn<QVariant>("reported");
        // An invalid variant stands for a key that is not there at all, which the test keeps apart
        // from a reported 0.
        QTest::newRow("absent") << QVariant();
        QTest::newRow("zero") << QVariant(0.0);
        QTest::newRow("negative") << QVariant(-5.0);
    }

    void unreportedJumpSpeedKeepsTheEstimateFinite()
    {
        QFETCH(QVariant, reported);
        auto device = MarkTest::flatDevice();
        // Source 2 reads the second set, so this is its jump speed key.
        device.remove(QStringLiteral("$L201"));
        if (reported.isValid())
            device.insert(QStringLiteral("$L201"), reported);
        GenerationEnvironment::setDeviceParams(device);
        DataGeneration gen;
        gen.applySourceParams(2);
        QCOMPARE(gen.jumpSpeed(), 1000.0);
        const double t = gen.moveTime(QPointF(0, 0), QPointF(1000, 0), gen.jumpSpeed());
        // A speed of 0 would make the time infinite and a negative one could make it negative, so
        // both conditions are checked.
        QVERIFY(std::isfinite(t) && t > 0.0);
    }

    void runSettings_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QVariantMap>("extra");
        QTest::addColumn<quint32>("settleValue");
        QTest::addColumn<int>("fieldWidth");
        QTest::addColumn<double>("speedScale");
        QTest::addColumn<bool>("mirrorX");
        QTest::addColumn<bool>("mirrorY");
        QTest::newRow("flat defaults") << 0 << QVariantMap{} << quint32(39) << 100 << 1.0 << false << false;
        // A stored 0 counts as missing. The field falls back to 110, not to the 100 given to
        // setFieldSize, and the scale falls back to 1.
        QTest::newRow("missing field and scale")
            << 0 << QVariantMap{{QStringLiteral("$130"), 0}, {QStringLiteral("$CF07"), 0}} << quint32(39) << 110
            << 1.0 << false << false;
        QTest::newRow("field truncated, scale kept")
            << 0 << QVariantMap{{QStringLiteral("$130"), 150.9}, {QStringLiteral("$CF07"), 1.02}} << quint32(39)
            << 150 << 1.02 << false << false;
        // The value 3 sets both low bits, and both axes are mirrored.
        QTest::newRow("mirror bits") << 0 << QVariantMap{{QStringLiteral("$3"), 3}} << quint32(39) << 100 << 1.0
                                     << true << true;
        // Two counts to the microsecond, less one: 50 * 2 - 1 = 99.
        QTest::newRow("roller settle 50 us") << 1 << QVariantMap{{QStringLiteral("$M316"), 50}} << quint32(99) << 100
                                             << 1.0 << false << false;
        // A settle time of 0 must stay 0: the value is unsigned, and taking one off would wrap
        // round to 4294967295.
        QTest::newRow("gripper settle 0") << 2 << QVariantMap{} << quint32(0) << 100 << 1.0 << false << false;
        // 0.4 * 2 - 1 is below zero, so this too must end at 0.
        QTest::newRow("extended settle 0.4 us") << 3 << QVariantMap{{QStringLiteral("$M516"), 0.4}} << quint32(0)
                                                << 100 << 1.0 << false << false;
    }

    void runSettings()
    {
        QFETCH(int, mode);
        QFETCH(QVariantMap, extra);
        QFETCH(quint32, settleValue);
        QFETCH(int, fieldWidth);
        QFETCH(double, speedScale);
        QFETCH(bool, mirrorX);
        QFETCH(bool, mirrorY);
        auto device = MarkTest::flatDevice();
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            device.insert(it.key(), it.value());
        GenerationEnvironment::setDeviceParams(device);
        DataGeneration gen;
        // The mode comes before loadRunSettings because it decides which settle parameter is read.
        gen.setMode(mode);
        gen.setFieldSize(100);
        gen.loadRunSettings();
        QCOMPARE(gen.runSettings().settleValue, settleValue);
        QCOMPARE(gen.fieldWidth(), fieldWidth);
        QCOMPARE(gen.runSettings().speedScale, speedScale);
        QCOMPARE(gen.runSettings().mirrorX, mirrorX);
        QCOMPARE(gen.runSettings().mirrorY, mirrorY);
    }

    void rotaryAxisFromDirectionBits_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<uint>("bits");
        QTest::addColumn<int>("axis");
        // Flat mode gives axis 1 even with bit 1 set. In the other modes the set bit selects axis
        // 0, and bit 0 has no say: 1 gives axis 1 and 3 gives axis 0.
        QTest::newRow("flat") << 0 << 2u << 1;
        QTest::newRow("roller, bit 1 clear") << 1 << 1u << 1;
        QTest::newRow("roller, bit 1 set") << 1 << 2u << 0;
        QTest::newRow("gripper, bit 1 set") << 2 << 3u << 0;
        QTest::newRow("extended, bit 1 clear") << 3 << 0u << 1;
    }

    void rotaryAxisFromDirectionBits()
    {
        QFETCH(int, mode);
        QFETCH(uint, bits);
        QFETCH(int, axis);
        auto device = MarkTest::flatDevice();
        // The three direction keys get the same bits, so a row need not know which one its mode
        // reads.
        for (const char *k : {"$M301", "$M401", "$M501"})
            device.insert(QLatin1String(k), bits);
        GenerationEnvironment::setDeviceParams(device);
        DataGeneration gen;
        gen.setMode(mode);
        QList<MarkItemView> none;
        QJsonArray segments;
        // An empty item list is enough: the axis is worked out by the run itself, not by an item.
        gen.genMarkWords(none, segments);
        QCOMPARE(gen.rotaryAxis(), axis);
    }

    void lineSettingsFile()
    {
        // Starts from cleared settings so that the defaults are seen, not values left by an
        // earlier run.
        MarkTest::writeLineSettings({});
        AssemblyLineSettings d = AssemblyLineSettings::load();
        QCOMPARE(d.ltoR, 0);
        QCOMPARE(d.useEncode, false);
        QCOMPARE(d.encoderDiam, 0.0);

        // The file holds text, so the loader has to turn "true" and "50.5" into a bool and a
        // double.
        MarkTest::writeLineSettings({{QStringLiteral("UseEncode"), QStringLiteral("true")},
                                     {QStringLiteral("unOrderEnable"), QStringLiteral("true")},
                                     {QStringLiteral("EncoderDiam"), QStringLiteral("50.5")},
                                     {QStringLiteral("PulseNumber"), QStringLiteral("1000")},
                                     {QStringLiteral("LineSpeed"), QStringLiteral("600")},
                                     {QStringLiteral("Bearing"), QStringLiteral("true")},
                                     {QStringLiteral("LtoR"), QStringLiteral("2")}});
        const AssemblyLineSettings s = AssemblyLineSettings::load();
        QCOMPARE(s.useEncode, true);
        QCOMPARE(s.unOrderEnable, true);
        QCOMPARE(s.encoderDiam, 50.5);
        QCOMPARE(s.pulseNumber, 1000.0);
        QCOMPARE(s.lineSpeed, 600.0);
        QCOMPARE(s.bearing, true);
        QCOMPARE(s.ltoR, 2);

        const CoreSettings ini(QStringLiteral("asembly_line.ini"));
        QVERIFY(ini.filePath().endsWith(QStringLiteral("/config/asembly_line.ini")));
        // An absent key gives an invalid variant unless the caller passes a default, which lets
        // callers tell it from a stored 0.
        QVERIFY(!ini.value(QStringLiteral("line"), QStringLiteral("missing")).isValid());
        QCOMPARE(ini.value(QStringLiteral("line"), QStringLiteral("missing"), 7).toInt(), 7);
        MarkTest::writeLineSettings({});
    }
};

VELTRANE_TEST(TestGenerationSettings)
#include "tst_GenerationSettings.moc"
