/*
 * Rows of controller lines run through CommandGate::refusal as plain text, with a map of device
 * values standing in for what the controller reported, and an empty answer means the line may go
 * out. The captions and limits behind those answers are then compared between CommandTable and
 * DeviceParamRanges, and checked once per language catalogue. Output from the program's own
 * command builders goes through the same call and has to come back without a refusal. The last two
 * tests open a ComNetwork link to a ControllerSimulator on the local host and compare exactly
 * which lines arrived. That simulator is started once and shared, so each of them waits for the
 * connection and clears its records before sending.
 */
#include "CommonPropertyBar/MarkRoadRules.h"
#include "CorrectionCoefficients.h"
#include "Device/ComNetwork.h"
#include "Device/CommandGate.h"
#include "Device/CommandTable.h"
#include "Device/DeviceState.h"
#include "DeviceInfo/AxisPageRules.h"
#include "DeviceInfo/DeviceParamRanges.h"
#include "TopCommonWindows/VisualFocusSteps.h"
#include "facade/Quarvel.h"
#include "stl3D/ZAxisCommand.h"

#include "ControllerSimulator.h"

#include <QSignalSpy>
#include "TestWait.h"
#include <QTranslator>

#include "TestRegistry.h"

// The command gate and its table: what each code takes, what reaches the
// controller (sent exactly, or nothing of the write), and that every command
// the program builds passes.
class TestCommandGate : public QObject
{
    Q_OBJECT
private:
    // Started in initTestCase and kept for the whole run, so lines recorded for one test are still
    // there for the next until clearRecords() is called.
    ControllerSimulator m_simulator;

    // Keys keep their leading "$" and values stay text. A key given twice keeps its last value.
    static QVariantMap params(const QList<QPair<QString, QString>> &entries)
    {
        QVariantMap map;
        for (const auto &entry : entries)
            map.insert(entry.first, entry.second);
        return map;
    }

    // The simulator's network ports; the serial ones lead nowhere.
    LinkSettings simulatorLink() const
    {
        // The ports are asked of the simulator at the time of the call, so this belongs after
        // initTestCase has started it.
        LinkSettings settings;
        settings.telnetPort = m_simulator.telnetPort();
        settings.dataPort = m_simulator.dataPort();
        settings.commandPortName = QStringLiteral("/nonexistent/command");
        settings.dataPortName = QStringLiteral("/nonexistent/data");
        return settings;
    }

private slots:
    // A failure here makes Qt Test skip every test function, since the link tests would have
    // nothing to connect to.
    void initTestCase() { QVERIFY(m_simulator.start()); }
    // Qt Test calls this after each data row as well as after each plain test, so device values
    // left in this global map do not reach the next one.
    void cleanup() { CommonApi::GlobaDevParam.clear(); }

    // One row per thing the controller must not be sent, and beside it the
    // nearest value it takes; "refused" holds words the refusal must name.
    void table_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QVariantMap>("device");
        QTest::addColumn<QString>("refused"); // empty: sent

        // With no device values the gate falls back on its default limits, such as 100 mm for the
        // lift.
        const QVariantMap none;
        // With these two values a lift step or position of 150 passes, which the fallback of 100
        // would refuse.
        const QVariantMap liftReported = params({{"$M210", "0"}, {"$M211", "200"}});
        // Raises the field limit for pattern coordinates: X120 is refused with an empty map and
        // passes with this one.
        const QVariantMap field200 = params({{"$130", "200"}});

        // Laser-on delay: an operator's "0x10" came out as "010", which the
        // controller reads as octal 8.
        QTest::newRow("on delay plain") << QByteArray("$L109=10\n") << none << QString();
        QTest::newRow("on delay negative") << QByteArray("$L109=-30\n") << none << QString();
        QTest::newRow("on delay leading zero") << QByteArray("$L109=010\n") << none << QStringLiteral("$L109");
        // The refusal quotes the text as it was typed, so the operator sees "0x10" and not a
        // shortened form of it.
        QTest::newRow("on delay hexadecimal") << QByteArray("$L109=0x10\n") << none << QStringLiteral("0x10");
        // One past the top of the range, 999999, and the refusal has to state that limit.
        QTest::newRow("on delay a second") << QByteArray("$L109=1000000\n") << none << QStringLiteral("999999");
        // Power of a source.
        QTest::newRow("power top") << QByteArray("$L102=100\n") << none << QString();
        QTest::newRow("power fraction") << QByteArray("$L302=50.5\n") << none << QString();
        QTest::newRow("power with a bare point") << QByteArray("$L102=12.\n") << none << QString();
        // A digit is required before the point but not after it: "12." above passes and ".5" does
        // not.
        QTest::newRow("power with a bare leading point") << QByteArray("$L102=.5\n") << none << QStringLiteral(".5");
        QTest::newRow("power over") << QByteArray("$L102=150\n") << none << QStringLiteral("100");
        QTest::newRow("power empty") << QByteArray("$L102=\n") << none << QStringLiteral("$L102");
        QTest::newRow("power text") << QByteArray("$L102=abc\n") << none << QStringLiteral("abc");
        // The written form is judged as well as the value: 1e2 is 100, which is within range, yet
        // it is refused.
        QTest::newRow("power exponent") << QByteArray("$L102=1e2\n") << none << QStringLiteral("1e2");
        QTest::newRow("power plus") << QByteArray("$L102=+50\n") << none << QStringLiteral("+50");
        QTest::newRow("power comma") << QByteArray("$L102=50,5\n") << none << QStringLiteral("50,5");
        // Here the lower end itself is excluded, and the message shows that as "> 0" instead of
        // naming 0 as allowed.
        QTest::newRow("speed 0") << QByteArray("$L100=0\n") << none << QStringLiteral("> 0");
        QTest::newRow("lens scale over") << QByteArray("$CF07=11\n") << none << QStringLiteral("$CF07");
        // Zero stands for a scale that was not set and has to pass.
        QTest::newRow("lens scale unset") << QByteArray("$CF27=0\n") << none << QString();
        // Lift moves: within the travel the controller reports, else 100 mm.
        QTest::newRow("lift step") << QByteArray("$FS2=2\r\n") << none << QString();
        QTest::newRow("lift step down") << QByteArray("$FS2=-0.25\r\n") << none << QString();
        // This is how default formatting prints a double of a billion, so a builder that formats
        // carelessly would produce it.
        QTest::newRow("lift step exponent") << QByteArray("$FS2=1e+09\r\n") << none << QStringLiteral("1e+09");
        QTest::newRow("lift step past travel") << QByteArray("$FS2=500\r\n") << none << QStringLiteral("100");
        // A step is signed, and the refusal names the end that was crossed: -100 here, 100 for the
        // step upwards.
        QTest::newRow("lift step down past travel") << QByteArray("$FS2=-500\r\n") << none << QStringLiteral("-100");
        QTest::newRow("lift step, reported travel") << QByteArray("$FS2=150\r\n") << liftReported << QString();
        // The lift's position, secondary origin and offset lie on its travel.
        QTest::newRow("lift position") << QByteArray("$M206=12.5\n") << none << QString();
        QTest::newRow("lift position past travel") << QByteArray("$M206=1000\n") << none << QStringLiteral("100");
        QTest::newRow("lift position, reported travel") << QByteArray("$M206=150\n") << liftReported << QString();
        QTest::newRow("lift origin below") << QByteArray("$M202=-100.5\n") << none << QStringLiteral("Z轴次原点");
        // The end of the travel is included: -100 passes where -100.5 in the row above is refused.
        QTest::newRow("lift origin at the end") << QByteArray("$M202=-100\n") << none << QString();
        QTest::newRow("lift offset exponent") << QByteArray("$M227=1e9\n") << none << QStringLiteral("1e9");
        QTest::newRow("lift offset empty") << QByteArray("$M227=\n") << none << QStringLiteral("$M227");
        // $FS and $FS2 need separate rules although one code begins with the other: a negative
        // value is refused here and accepted as a lift step.
        QTest::newRow("thickness negative") << QByteArray("$FS=-1\r\n") << none << QStringLiteral("$FS");
        QTest::newRow("thickness") << QByteArray("$FS=3.25\r\n") << none << QString();
        // Commands with a value of their own.
        QTest::newRow("mode") << QByteArray("$DM=4\n") << none << QString();
        QTest::newRow("mode unknown") << QByteArray("$DM=5\n") << none << QStringLiteral("$DM");
        QTest::newRow("start") << QByteArray("$SM=0,0\n") << none << QString();
        QTest::newRow("start grab") << QByteArray("$SF=2,66\n") << none << QString();
        QTest::newRow("start half a mm") << QByteArray("$SM=2,66.5\n") << none << QStringLiteral("66.5");
        // The command takes two values, and the refusal has to say how many were expected.
        QTest::newRow("start one value") << QByteArray("$SM=0\n") << none << QStringLiteral("2");
        // A source's pulse width: whole ns the pulse table's ten bits hold.
        QTest::newRow("pulse width narrowest") << QByteArray("$L104=1\n") << none << QString();
        QTest::newRow("pulse width widest") << QByteArray("$L304=1023\n") << none << QString();
        // Ten bits hold 0 to 1023, so 1024 is the first width that would not fit.
        QTest::newRow("pulse width past ten bits") << QByteArray("$L204=1024\n") << none << QStringLiteral("1023");
        // Zero would fit the ten bits but is still refused, because the range starts at 1.
        QTest::newRow("pulse width 0") << QByteArray("$L204=0\n") << none << QStringLiteral("$L204");
        QTest::newRow("pulse width fraction") << QByteArray("$L104=12.5\n") << none << QStringLiteral("12.5");
        // 4294967296 is 2 to the power of 32, one more than an unsigned 32-bit number holds; cut
        // to 32 bits it would become 0.
        QTest::newRow("pulse table row too wide")
            << QByteArray("$MP01=4294967296\n") << none << QStringLiteral("$MP01");
        QTest::newRow("login") << QByteArray("$LI=QUJDREVGR0hJSktMTU5PUFFSU1RVVldYWVphYmNk\n") << none << QString();
        // "$" is not in the base64 alphabet.
        QTest::newRow("login not base64") << QByteArray("$LI=abc$\n") << none << QStringLiteral("$LI");
        QTest::newRow("wifi") << QByteArray("$WC=home:secret\n") << none << QString();
        // The return falls inside the password and leaves "ret" as its tail. table() looks for
        // that tail in the refusal to show that the password was not quoted.
        QTest::newRow("wifi with a return") << QByteArray("$WC=home:sec\rret\n") << none << QStringLiteral("$WC");
        // Parameters without a row of their own: any plain number.
        QTest::newRow("other parameter") << QByteArray("$P101=5\n") << none << QString();
        QTest::newRow("other parameter text") << QByteArray("$P101=abc\n") << none << QStringLiteral("$P101");
        // Commands without a value, control bytes.
        QTest::newRow("dump") << QByteArray("$$A\n") << none << QString();
        QTest::newRow("status") << QByteArray("?\n") << none << QString();
        // The hold and reset bytes stand alone without a line end, so the gate cannot insist on a
        // newline.
        QTest::newRow("hold") << QByteArray("!") << none << QString();
        QTest::newRow("reset") << QByteArray("\x18") << none << QString();
        QTest::newRow("no command") << QByteArray("hello\n") << none << QStringLiteral("hello");
        // The first line is good by itself; one bad line refuses the whole write, and the message
        // names the bad value.
        QTest::newRow("one bad line of two") << QByteArray("$DM=1\n$DM=9\n") << none << QStringLiteral("9");
        // Test-pattern words.
        QTest::newRow("pattern line") << QByteArray("G1 X55.000Y55.000S500F60000Q40000P200\n") << none << QString();
        // The refusal names the word by its letter, as a pattern word has no "$" code.
        QTest::newRow("pattern frequency 0")
            << QByteArray("G1 X55.000Y55.000S500F60000Q0P200\n") << none << QStringLiteral("Q");
        QTest::newRow("pattern widest pulse")
            << QByteArray("G1 X55.000Y55.000S500F60000Q40000P1023\n") << none << QString();
        // The P word of a move has the same ten-bit limit as the pulse width parameter.
        QTest::newRow("pattern pulse past ten bits")
            << QByteArray("G1 X55.000Y55.000S500F60000Q40000P1024\n") << none << QStringLiteral("1023");
        // The meaning of P depends on the G word before it: 10000 passes as a dwell, though a G1
        // line may carry 1023 at most.
        QTest::newRow("pattern dwell") << QByteArray("G4 P10000\n") << none << QString();
        QTest::newRow("pattern dwell negative") << QByteArray("G4 P-5\n") << none << QStringLiteral("-5");
        QTest::newRow("pattern dwell of no time") << QByteArray("G4 P0\n") << none << QString();
        // The longest dwell is 60000, so this is one past it.
        QTest::newRow("pattern dwell past a minute") << QByteArray("G4 P60001\n") << none << QStringLiteral("60000");
        QTest::newRow("pattern beyond field") << QByteArray("G1 X120.000Y10.000\n") << none << QStringLiteral("120");
        QTest::newRow("pattern in a larger field") << QByteArray("G1 X120.000Y10.000\n") << field200 << QString();
        // Several lines in one write, and several G words on one line, have to be read as a whole
        // block.
        QTest::newRow("pattern head") << QByteArray("M106 S0 L0\nG00 G17 G40 G21 G54\nG90\nM4\nM8\n") << none
                                      << QString();
        QTest::newRow("pattern unknown word") << QByteArray("G1 Z5\n") << none << QStringLiteral("Z");
    }
    void table()
    {
        QFETCH(QByteArray, line);
        QFETCH(QVariantMap, device);
        QFETCH(QString, refused);
        // Pure text in and text out: no link is involved, and the device map is the sole source of
        // reported limits.
        const QString why = CommandGate::refusal(line, device);
        if (refused.isEmpty()) {
            QVERIFY2(why.isEmpty(), qPrintable(why));
            return;
        }
        // Looks for a fragment, so the wording may change as long as the field, value or limit is
        // still named.
        QVERIFY2(why.contains(refused), qPrintable(why));
        // Each refusal must also tell the operator that the command was not sent. The phrase is
        // compared in Chinese, so no translator may be installed while these rows run.
        QVERIFY2(why.contains(QStringLiteral("未发送")), qPrintable(why));
        // A Wi-Fi password is never repeated, refused or not.
        QVERIFY(!why.contains(QStringLiteral("ret")) || !line.startsWith("$WC"));
    }

    // Each code names its field, and the device pages read the same ranges.
    void captionsAndPageRanges_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<bool>("lowExcluded");
        // The digit after L selects the laser in the caption: L100 is laser 1, L209 laser 2 and
        // L304 laser 3.
        QTest::newRow("laser 2 on delay")
            << "L209" << QStringLiteral("激光器2 开光延时") << -999999.0 << 999999.0 << false;
        QTest::newRow("roller run current") << "M314" << QStringLiteral("滚轴 运行电流") << 0.0 << 100.0 << false;
        // The low end of 0 is excluded here, so the lead must be greater than 0.
        QTest::newRow("lift lead") << "M201" << QStringLiteral("Z轴导程") << 0.0 << 1e9 << true;
        QTest::newRow("second lens offset")
            << "OF23" << QStringLiteral("场镜2 偏移 OF23") << -1000.0 << 1000.0 << false;
        // These are the fallback ends of the travel, since the test looks the entry up with an
        // empty device map.
        QTest::newRow("lift position offset") << "M227" << QStringLiteral("Z轴位置偏移") << -100.0 << 100.0 << false;
        QTest::newRow("mark speed") << "L100" << QStringLiteral("激光器1 标刻速度") << 0.0 << 10000.0 << true;
        QTest::newRow("laser 3 pulse width") << "L304" << QStringLiteral("激光器3 脉宽") << 1.0 << 1023.0 << false;
    }
    void captionsAndPageRanges()
    {
        QFETCH(QString, code);
        QFETCH(QString, caption);
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(bool, lowExcluded);
        // Codes are passed here without the "$" that a command line carries.
        const CommandTable::Entry entry = CommandTable::entryOf(code, {});
        QVERIFY(entry.listed);
        QCOMPARE(entry.caption, caption);
        const std::optional<DeviceParamRanges::Range> range = DeviceParamRanges::rangeOf(code);
        // QVERIFY returns from the test on failure, so the optional is not dereferenced below when
        // the code has no range.
        QVERIFY(range);
        QCOMPARE(range->low, low);
        QCOMPARE(range->high, high);
        QCOMPARE(range->lowExcluded, lowExcluded);
        QCOMPARE(entry.rule.low, low);
        QCOMPARE(entry.rule.high, high);
    }

    // A refusal from the link's last check names its field in the
    // operator's language: every kind of row has its caption in every
    // catalogue, where a caption lupdate missed stays Chinese.
    void captionsInEveryLanguage()
    {
        const QStringList codes = {"L102", "L209", "M203", "M314", "M502", "CF27", "OF03", "PM05", "PM25", "MP03", "SIL01"};
        QStringList chinese;
        // Captions are collected before a catalogue is installed, which makes them the
        // untranslated reference for the comparison below.
        for (const QString &code : codes)
            chinese << CommandTable::entryOf(code, {}).caption;
        for (const char *language : {"en", "pt", "es", "fr", "jp", "de", "it"}) {
            QTranslator catalogue;
            QVERIFY2(catalogue.load(QStringLiteral(":/image/Language/Language_%1.qm").arg(QLatin1String(language))),
                     language);
            // entryOf is called again after this, so its caption has to be translated at the time
            // of the call; text stored from the first loop would still be Chinese.
            QCoreApplication::installTranslator(&catalogue);
            for (qsizetype i = 0; i < codes.size(); ++i) {
                const QString caption = CommandTable::entryOf(codes.at(i), {}).caption;
                // An unchanged caption means the translation is missing. A "%1" left in it means
                // the number was not filled into the translated template.
                QVERIFY2(caption != chinese.at(i) && !caption.contains(QLatin1String("%1")),
                         qPrintable(QStringLiteral("%1 %2: %3").arg(QLatin1String(language), codes.at(i), caption)));
            }
            // Qt searches installed translators from the newest to the oldest, so a catalogue left
            // in place could supply a caption that the next language lacks and hide the gap.
            QCoreApplication::removeTranslator(&catalogue);
        }
    }

    // What the program's own builders write passes: a gate that refused
    // them would stop the machine for nothing.
    void builtCommandsPass()
    {
        QVariantMap device = params({{"$130", "110"}});
        Quarvel facade;
        // The facade and the gate get the same map, so the builders lay out their patterns for the
        // field size the gate checks against.
        facade.setGlobaDevParam(device);
        QList<QByteArray> built;
        // Five patterns in each of three modes give 15 commands, each judged as one complete
        // block.
        for (int mode : {0, 1, 2}) {
            built << facade.genGRBLCircle81(mode, 4, 50, 1000, 40, 200)
                  << facade.genGRBLCircle9(mode, 10, 50, 1000, 40, 200)
                  << facade.genGRBLRect(mode, 36, 50, 1000, 40, 200) << facade.genGRBLText(mode, 100, 50, 1000, 40, 200)
                  << facade.genGRBLDot(mode, 0, 50, 1000, 10000, 40, 200);
        }
        for (const QByteArray &command : std::as_const(built)) {
            const QString why = CommandGate::refusal(command, device);
            // The message carries the first 200 bytes of the command, since a whole pattern would
            // swamp the log.
            QVERIFY2(why.isEmpty(), qPrintable(why + QStringLiteral(" in ") + QString::fromUtf8(command.left(200))));
        }
        // A small field puts circle points a rounding error from 0.
        device = params({{"$130", "50"}});
        // The facade has to be told again: a pattern laid out for 110 would be judged against a
        // field of 50.
        facade.setGlobaDevParam(device);
        // Assignment drops the earlier list, which was built for the larger field and must not be
        // checked against this one.
        built = {facade.genGRBLCircle9(1, 10, 50, 1000, 40, 200)};
        built << MarkRoadRules::staticCommand(true, 2, 66) << MarkRoadRules::staticCommand(false, 0, 0)
              << AxisPageRules::modeCommand(3) << AxisPageRules::runCommand(3, 0, 12.5)
              << VisualFocusSteps::heightCommand(23.5) << ZAxisCommand::move(0.25, false);
        // Values as small as -3e-5 and 2e-6 are where default number formatting switches to an
        // exponent, a form the gate refuses in the rows above. These lines show that the builder's
        // own formatting gets through.
        for (const QString &line : CorrectionCoefficients::resetLines(true)
                 + CorrectionCoefficients::paramLines(false, {0.1, 1.002, -3e-5}, {0, 0.998, 2e-6}))
            built << line.toUtf8();
        for (const QByteArray &command : std::as_const(built)) {
            const QString why = CommandGate::refusal(command, device);
            QVERIFY2(why.isEmpty(), qPrintable(why + QStringLiteral(" in ") + QString::fromUtf8(command.left(200))));
        }
    }

    // A pulse width on its way to the controller, as a device page or a test
    // pattern writes it: sent exactly, or nothing of it sent and the refusal
    // names the field and the range.
    void pulseWidthAtTheController_data()
    {
        // Lines are given without a line end so that they can be compared directly with what the
        // simulator lists; the test adds the newline when sending.
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QStringList>("refused"); // words the refusal names; empty: sent as written
        QTest::newRow("narrowest") << QByteArray("$L204=1") << QStringList();
        QTest::newRow("widest") << QByteArray("$L204=1023") << QStringList();
        QTest::newRow("past ten bits") << QByteArray("$L204=1024") << QStringList{QStringLiteral("激光器2 脉宽"), "1023"};
        // The top of the range is named even when the value is too low, so the message has to give
        // the range and not just the end that was crossed.
        QTest::newRow("0") << QByteArray("$L204=0") << QStringList{QStringLiteral("激光器2 脉宽"), "1023"};
        QTest::newRow("empty") << QByteArray("$L204=") << QStringList{QStringLiteral("激光器2 脉宽")};
        QTest::newRow("text") << QByteArray("$L204=abc") << QStringList{QStringLiteral("激光器2 脉宽")};
        QTest::newRow("fraction") << QByteArray("$L204=12.5") << QStringList{QStringLiteral("激光器2 脉宽")};
        QTest::newRow("decimal comma") << QByteArray("$L204=12,5") << QStringList{QStringLiteral("激光器2 脉宽")};
        QTest::newRow("pattern widest") << QByteArray("G1 X55.000Y55.000S500F60000Q40000P1023") << QStringList();
        // The same width in a pattern is reported under the pattern's own caption, not under that
        // of a laser.
        QTest::newRow("pattern past ten bits")
            << QByteArray("G1 X55.000Y55.000S500F60000Q40000P1024") << QStringList{QStringLiteral("测试图形的脉宽（P）"), "1023"};
    }
    void pulseWidthAtTheController()
    {
        QFETCH(QByteArray, line);
        QFETCH(QStringList, refused);
        ComNetwork link(simulatorLink());
        link.connectTelnet(QHostAddress(QHostAddress::LocalHost));
        // Both ends are waited for, because the client may see the connection before the simulator
        // has taken it up.
        QTRY_VERIFY(link.isTelnetConnected() && m_simulator.telnetConnected());
        // Clearing comes after the connection is up and before the first send, so that the exact
        // list comparisons below start from nothing.
        m_simulator.clearRecords();
        // The spy has to exist before the send, as a refusal can be raised while sendTelnet is
        // still running.
        QSignalSpy refusals(&link, &ComNetwork::commandRefused);
        QSignalSpy arrived(&m_simulator, &ControllerSimulator::commandReceived);
        link.sendTelnet(line + '\n');
        // A good line behind it shows the channel carried everything it
        // was given by the time it arrives.
        link.sendTelnet(QByteArrayLiteral("$DM=1\n"));
        QTRY_VERIFY(m_simulator.commandLines().contains(QByteArrayLiteral("$DM=1")));
        if (refused.isEmpty()) {
            QCOMPARE(refusals.count(), 0);
            // Compares the complete list in order, so an altered, repeated or extra line fails as
            // well as a missing one.
            QCOMPARE(m_simulator.commandLines(), (QList<QByteArray>{line, "$DM=1"}));
        } else {
            // One refusal for two writes: the bad line is reported once and the $DM=1 behind it
            // not at all.
            QCOMPARE(refusals.count(), 1);
            const QString why = refusals.first().first().toString();
            for (const QString &word : std::as_const(refused))
                QVERIFY2(why.contains(word), qPrintable(why));
            // Lines on one connection arrive in order, so any part of the refused write would be
            // listed before $DM=1.
            QCOMPARE(m_simulator.commandLines(), QList<QByteArray>{"$DM=1"});
        }
        // Closes the connection before the next row opens its own to the shared simulator.
        link.DestroyTelnet();
    }

    // At the far end: a refused write leaves nothing on the channel and says
    // why once; the next good command goes through unchanged.
    void refusedWriteSendsNothing()
    {
        ComNetwork link(simulatorLink());
        link.connectTelnet(QHostAddress(QHostAddress::LocalHost));
        QTRY_VERIFY(link.isTelnetConnected() && m_simulator.telnetConnected());
        m_simulator.clearRecords();
        QSignalSpy refused(&link, &ComNetwork::commandRefused);
        QSignalSpy arrived(&m_simulator, &ControllerSimulator::commandReceived);
        // The good line comes first on purpose: a gate that sent line by line would let $DM=1 out
        // before it reached the bad value.
        link.sendTelnet(QByteArrayLiteral("$DM=1\n$L109=010\n"));
        // Checked without waiting, so the refusal must be raised inside sendTelnet itself.
        QCOMPARE(refused.count(), 1);
        QVERIFY(refused.first().first().toString().contains(QStringLiteral("$L109")));
        link.sendTelnet(QByteArrayLiteral("$L109=8\n"));
        // Runs the event loop until the simulator reports a command, and fails after five seconds
        // without one.
        QVERIFY(arrived.wait(5000));
        // $DM=1 from the refused write would have arrived ahead of this line, so a list of one
        // entry shows that none of that write was sent.
        QCOMPARE(m_simulator.commandLines(), QList<QByteArray>{"$L109=8"});
        link.DestroyTelnet();
    }
};

// The class has Q_OBJECT in a .cpp file, which is why the moc output is included below it.
VELTRANE_TEST(TestCommandGate)
#include "tst_CommandGate.moc"
