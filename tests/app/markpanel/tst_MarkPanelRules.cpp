/*
 * Table-driven Qt Test cases that pin down the marking panel's decision logic: which modes are
 * listed, rotary direction and motor speeds, light source rows and buttons, layer values and fill
 * read from INI files, screen scaling, and the thickness retry. Qt Test runs each private slot by
 * itself, and a slot with a matching _data function runs once per row of that table. Controller
 * parameters are passed in as plain string maps. Layer files are written to a temporary directory
 * that disappears with the test, so the cases share no state and may run in any order.
 */
#include "CommonPropertyBar/LayerEditorValues.h"
#include "CommonPropertyBar/LightSourceRules.h"
#include "CommonPropertyBar/MarkModeRules.h"
#include "CommonPropertyBar/PanelScaling.h"
#include "CommonPropertyBar/ThicknessRetry.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include "TestWait.h"

#include "TestRegistry.h"

using LightSourceRules::Button;

// The marking panel's rules that need no widget.
class TestMarkPanelRules : public QObject
{
    Q_OBJECT
private:
    // Reduces the entries to their names, so that one comparison of string lists checks both which
    // modes are listed and their order.
    static QStringList names(const QList<MarkModeRules::ModeEntry> &modes)
    {
        QStringList list;
        for (const auto &mode : modes)
            list << mode.name;
        return list;
    }

private slots:
    // The parameters are decimal strings read as bit masks. In $FUN2, bit 1 lists the roller, bit
    // 2 the gripper and bit 3 the expand mode, while bit 5 of $FUN0 lists the batch mode. The
    // plane mode is listed whatever the bits say.
    void listedModes_data()
    {
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("no bits: plane only") << QVariantMap{} << QStringList{"平面标刻"};
        QTest::newRow("FUN0 bit 3 is no batch") << QVariantMap{{"$FUN0", "8"}} << QStringList{"平面标刻"};
        QTest::newRow("batch by FUN0 bit 5") << QVariantMap{{"$FUN0", "32"}} << QStringList{"平面标刻", "批量打标"};
        // 10 is 8 + 2, so bits 3 and 1 are set and bit 2, the gripper, is not. The blanks around
        // the number must not stop it from being read.
        QTest::newRow("roller and expand") << QVariantMap{{"$FUN2", " 10 "}}
                                           << QStringList{"平面标刻", "滚轴标刻", "扩幅标刻"};
        QTest::newRow("every mode") << QVariantMap{{"$FUN2", "14"}, {"$FUN0", "32"}}
                                    << QStringList{"平面标刻", "滚轴标刻", "夹爪标刻", "扩幅标刻", "批量打标"};
        QTest::newRow("FUN2 bit 0 lists nothing") << QVariantMap{{"$FUN2", "1"}} << QStringList{"平面标刻"};
        // Text that is no number counts as no bits set, the same result as a missing key.
        QTest::newRow("unreadable") << QVariantMap{{"$FUN2", "x"}} << QStringList{"平面标刻"};
    }
    void listedModes()
    {
        QFETCH(QVariantMap, params);
        QFETCH(QStringList, listed);
        QCOMPARE(names(MarkModeRules::listedModes(MarkModeRules::allModes(), params)), listed);
    }

    // Bit 1 of $M401 (mode 2) or $M301 (mode 1) selects direction 1, and a clear bit gives 2.
    // Modes without a direction give 0. Speed and maximum come from the 408/409, 308/309 or
    // 508/509 pair of the mode, with 10 and 20 standing in for a value that is missing or not
    // positive.
    void rotaryAxes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<int>("direction");
        QTest::addColumn<double>("speed");
        QTest::addColumn<double>("maximum");
        QTest::newRow("grab, M401 bit 1") << 2 << QVariantMap{{"$M401", "2"}, {"$M408", "5"}, {"$M409", "40"}} << 1
                                          << 5.0 << 40.0;
        QTest::newRow("grab, M401 0") << 2 << QVariantMap{{"$M401", "0"}} << 2 << 10.0 << 20.0;
        QTest::newRow("roller, bit 0 only") << 1 << QVariantMap{{"$M301", "1"}, {"$M309", "0"}} << 2 << 10.0 << 20.0;
        // 3 is 2 + 1, so bit 1 is set and the direction is 1. The speed of -1 falls back to 10
        // while the maximum of 7.5 is kept: each value is defaulted by itself, even if the maximum
        // then lies below the speed.
        QTest::newRow("roller, M301 3") << 1 << QVariantMap{{"$M301", "3"}, {"$M308", "-1"}, {"$M309", "7.5"}} << 1
                                        << 10.0 << 7.5;
        QTest::newRow("expand has no direction") << 3 << QVariantMap{{"$M508", "2.5"}, {"$M509", "12"}} << 0 << 2.5
                                                 << 12.0;
        QTest::newRow("plane") << 0 << QVariantMap{{"$M401", "2"}} << 0 << 0.0 << 0.0;
    }
    void rotaryAxes()
    {
        QFETCH(int, mode);
        QFETCH(QVariantMap, params);
        QFETCH(int, direction);
        QFETCH(double, speed);
        QFETCH(double, maximum);
        QCOMPARE(MarkModeRules::rotaryDirection(mode, params), direction);
        const MarkModeRules::MotorSpeeds speeds = MarkModeRules::motorSpeeds(mode, params);
        // A mode without a motor speed must report its result as not valid, so that zeros, as for
        // the plane mode, can be told from real speeds.
        QCOMPARE(speeds.valid, MarkModeRules::hasMotorSpeed(mode));
        QCOMPARE(speeds.speed, speed);
        QCOMPARE(speeds.maximum, maximum);
    }

    // Each row gives the source numbers present and whether the blue button is checked, then the
    // expected visibility of the buttons and of the frequency and pulse rows.
    void lightRows_data()
    {
        QTest::addColumn<QList<int>>("sources");
        QTest::addColumn<bool>("blueChecked");
        QTest::addColumn<int>("red"); // -1 keeps its visibility
        QTest::addColumn<bool>("blue");
        QTest::addColumn<bool>("frequency");
        QTest::addColumn<bool>("pulse");
        QTest::newRow("empty list: the first laser") << QList<int>{} << false << 1 << false << true << false;
        QTest::newRow("unknown sources") << QList<int>{6, 9} << false << 1 << false << true << false;
        QTest::newRow("blue and MOPA") << QList<int>{0, 2} << false << 1 << true << true << true;
        // Same sources as the row above, but with blue checked the frequency and pulse rows both
        // go, because they then follow the blue source and not the MOPA one.
        QTest::newRow("blue and MOPA, blue checked") << QList<int>{0, 2} << true << 1 << true << false << false;
        QTest::newRow("fibre and CO2") << QList<int>{1, 3} << false << 1 << true << true << false;
        // The checked state counts only if a blue source is present: here it is true, yet both
        // rows stay visible.
        QTest::newRow("MOPA alone") << QList<int>{2} << true << 1 << false << true << true;
        // Without a red source the rule makes no statement about the red button, which differs
        // from hiding it.
        QTest::newRow("CO2 alone") << QList<int>{3} << false << -1 << true << false << false;
    }
    void lightRows()
    {
        QFETCH(QList<int>, sources);
        QFETCH(bool, blueChecked);
        QFETCH(int, red);
        QFETCH(bool, blue);
        QFETCH(bool, frequency);
        QFETCH(bool, pulse);
        const LightSourceRules::Rows rows = LightSourceRules::rowsFor(sources, blueChecked);
        // Folds the optional into one int: -1 for no value, otherwise 0 or 1, so the table needs a
        // single column for three outcomes.
        QCOMPARE(rows.redVisible.has_value() ? int(*rows.redVisible) : -1, red);
        QCOMPARE(rows.blueVisible, blue);
        QCOMPARE(rows.frequencyRow, frequency);
        QCOMPARE(rows.pulseRow, pulse);
    }

    void sourceButtons()
    {
        // The position in the list is the source number, so a new source has to be added at its
        // own index. Sources 6, 8 and 9 have no button.
        const QList<Button> expected = {Button::Blue, Button::Red, Button::Red, Button::Blue, Button::Red,
                                        Button::Blue, Button::None, Button::Blue, Button::None, Button::None};
        for (int source = 0; source < expected.size(); ++source) {
            QCOMPARE(LightSourceRules::buttonOf(source), expected.at(source));
            // A button text exists for exactly those sources that have a button; the others give a
            // null pointer, which callers must check before use.
            QCOMPARE(LightSourceRules::buttonText(source) != nullptr, expected.at(source) != Button::None);
        }
        QCOMPARE(LightSourceRules::defaultLayerFor(0), 259);
        QCOMPARE(LightSourceRules::defaultLayerFor(1), 258);
        QCOMPARE(LightSourceRules::defaultLayerFor(2), 258);
    }

    void layerValues()
    {
        QTemporaryDir dir;
        const QString full = dir.filePath("full.ini");
        {
            // The inner scope matters: QSettings writes pending changes when it is destroyed, so
            // the file is complete before it is read back below.
            QSettings file(full, QSettings::IniFormat);
            file.setValue("Parameter/PulseWidth", 120);
            file.setValue("Parameter/Frequence", 45.5);
            file.setValue("Parameter/PowerSpeed", 70);
            file.setValue("Parameter/CodingSpeed", 2500);
            file.setValue("Parameter/NumberMachining", 3);
            file.setValue("Parameter/Source", 2);
        }
        const LayerEditorValues read = LayerEditorValues::read(full);
        QCOMPARE(read.pulse, 120.0);
        QCOMPARE(read.frequency, 45.5);
        QCOMPARE(read.power, 70.0);
        QCOMPARE(read.speed, 2500.0);
        QCOMPARE(read.count, 3.0);
        QCOMPARE(read.source, 2);

        // A count between two whole passes is kept for the job checks to
        // name, not cut to 2.
        const QString half = dir.filePath("half.ini");
        // The temporary QSettings is destroyed at the end of this statement, which writes the file
        // before the next line reads it.
        QSettings(half, QSettings::IniFormat).setValue("Parameter/NumberMachining", 2.5);
        QCOMPARE(LayerEditorValues::read(half).count, 2.5);

        // Missing keys and missing files give the editors' start values.
        const QString sparse = dir.filePath("sparse.ini");
        {
            QSettings file(sparse, QSettings::IniFormat);
            // Text that is no number is treated like a missing key, so the speed is expected to be
            // 1000.
            file.setValue("Parameter/CodingSpeed", "fast");
            file.setValue("Parameter/Type", 1);
        }
        // An empty path has to give the same start values as a file that does not exist. Source -1
        // marks that no source was stored, since 0 is a real source number.
        for (const QString &path : {sparse, dir.filePath("absent.ini"), QString()}) {
            const LayerEditorValues values = LayerEditorValues::read(path);
            QCOMPARE(values.pulse, 200.0);
            QCOMPARE(values.frequency, 30.0);
            QCOMPARE(values.power, 60.0);
            QCOMPARE(values.speed, 1000.0);
            QCOMPARE(values.count, 1.0);
            QCOMPARE(values.source, -1);
        }
    }

    // Type decides whether the other keys count at all. The angle default depends on it too: 90
    // when the fill keys are ignored, but 0 for type 1 with no angle stored.
    void layerFill_data()
    {
        QTest::addColumn<QVariantMap>("keys");
        QTest::addColumn<bool>("fill");
        QTest::addColumn<bool>("outline");
        QTest::addColumn<double>("distance");
        QTest::addColumn<double>("angle");
        QTest::newRow("type 0 ignores fill keys")
            << QVariantMap{{"Type", 0}, {"EnableFill", true}, {"OutLine", false}, {"FillSpace", 0.1}} << false
            << true << 2.0 << 90.0;
        // The stored spacing is converted, not copied: 0.05 in the file becomes a distance of 2.5.
        QTest::newRow("type 1 spacing 0.05 mm") << QVariantMap{{"Type", 1}, {"FillSpace", 0.05}, {"FillAngle", 45}}
                                                << true << true << 2.5 << 45.0;
        QTest::newRow("type 1 without spacing") << QVariantMap{{"Type", 1}} << true << true << 2.0 << 0.0;
        QTest::newRow("no file") << QVariantMap() << false << true << 2.0 << 90.0;
    }
    void layerFill()
    {
        QFETCH(QVariantMap, keys);
        QFETCH(bool, fill);
        QFETCH(bool, outline);
        QFETCH(double, distance);
        QFETCH(double, angle);
        QTemporaryDir dir;
        QString path = dir.filePath("layer.ini");
        // An empty map stands for the missing file: nothing is written and the path points to a
        // name that was never created.
        if (keys.isEmpty()) {
            path = dir.filePath("absent.ini");
        } else {
            QSettings file(path, QSettings::IniFormat);
            for (auto it = keys.cbegin(); it != keys.cend(); ++it)
                file.setValue("Parameter/" + it.key(), it.value());
        }
        const fillParam read = LayerEditorValues::fillOf(path);
        QCOMPARE(read.enableFill, fill);
        QCOMPARE(read.enableOutline, outline);
        // QCOMPARE wants both operands to be of one type, hence the cast to double.
        QCOMPARE(double(read.dist), distance);
        QCOMPARE(read.angle, angle);
        QCOMPARE(read.index, 0);
    }

    // The combo height follows the screen height and the border follows the width, both relative
    // to 1920 x 1080. In each row the handle width plus its two borders makes 14 pixels: 10 + 2 *
    // 2 or 6 + 2 * 4.
    void screenScaling_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("comboHeight");
        QTest::addColumn<int>("border");
        QTest::addColumn<int>("handleWidth");
        QTest::newRow("full HD") << QSize(1920, 1080) << 32 << 2 << 10;
        QTest::newRow("4K") << QSize(3840, 2160) << 64 << 4 << 6;
        QTest::newRow("wide, low") << QSize(3840, 1080) << 32 << 4 << 6;
        // The factor is 1.5, so the height is 32 * 1.5 = 48, while the border of 2 * 1.5 = 3 is
        // raised to the even number 4.
        QTest::newRow("odd border rounds up") << QSize(2880, 1620) << 48 << 4 << 6;
        QTest::newRow("small screen keeps full-HD sizes") << QSize(800, 600) << 32 << 2 << 10;
    }
    void screenScaling()
    {
        QFETCH(QSize, screen);
        QFETCH(int, comboHeight);
        QFETCH(int, border);
        QFETCH(int, handleWidth);
        const PanelScaling scaling = PanelScaling::forScreen(screen);
        QCOMPARE(scaling.comboHeight, comboHeight);
        QCOMPARE(scaling.handleBorder, border);
        QCOMPARE(scaling.handleWidth, handleWidth);
        QVERIFY(scaling.sliderStyle().contains(QStringLiteral("border: %1px solid #158cc5").arg(border)));
        QVERIFY(scaling.sliderStyle().contains(QStringLiteral("width: %1px").arg(handleWidth)));
    }

    // The link answers on the third tick; a second retry never answers.
    void thicknessRetry()
    {
        int asked = 0;
        bool up = false;
        // The lambda holds references to asked and up, so both are declared before the retry and
        // outlive it. Ticks are called by hand, which spares the test any waiting for a timer.
        ThicknessRetry returning(-1.5, [&] { ++asked; return up; });
        QSignalSpy returned(&returning, &ThicknessRetry::linkReturned);
        QSignalSpy gaveUp(&returning, &ThicknessRetry::gaveUp);
        returning.start();
        returning.tick();
        returning.tick();
        up = true;
        returning.tick();
        QCOMPARE(returned.count(), 1);
        // The signal carries the thickness given to the constructor, so the receiver can send it
        // again. The count is checked first because first() needs a non-empty list.
        QCOMPARE(returned.first().first().toDouble(), -1.5);
        QVERIFY(!returning.isRunning());
        returning.tick();
        // Three calls for four ticks: start() does not ask by itself, and a tick after the link
        // has returned no longer asks.
        QCOMPARE(asked, 3);
        QCOMPARE(gaveUp.count(), 0);

        ThicknessRetry dead(2.0, [] { return false; });
        QSignalSpy deadReturned(&dead, &ThicknessRetry::linkReturned);
        QSignalSpy deadGaveUp(&dead, &ThicknessRetry::gaveUp);
        dead.start();
        // Stops one tick short of the limit to fix the boundary: the retry still runs after
        // MaxTicks - 1 failures and gives up on the next one.
        for (int i = 0; i < ThicknessRetry::MaxTicks - 1; ++i)
            dead.tick();
        QVERIFY(dead.isRunning());
        QCOMPARE(deadGaveUp.count(), 0);
        dead.tick();
        QCOMPARE(deadGaveUp.count(), 1);
        QVERIFY(!dead.isRunning());
        // A late tick after giving up must not emit the signal a second time.
        dead.tick();
        QCOMPARE(deadGaveUp.count(), 1);
        QCOMPARE(deadReturned.count(), 0);
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the moc output
// has to be included after it.
VELTRANE_TEST(TestMarkPanelRules)
#include "tst_MarkPanelRules.moc"
