/*
 * Checks how text sent back by a controller is turned into status, parameters and device labels.
 * Most tests are table driven: a data slot supplies reply strings with the expected outcome, and
 * its partner feeds each row to a ControllerReplies function. The status line tests go through
 * global state, setting ConnectedDevice and GlobaDevParam first and then reading DeviceStatusMap
 * and GlobaDevParam back, so they depend on the reset done before each run. The tests for
 * parameter dumps, device info and labels work on local values and return values instead.
 */
#include "Device/ControllerReplies.h"
#include "Device/DeviceState.h"

#include "TestWait.h"

#include "TestRegistry.h"

namespace {
// Builds a dump with distinct codes counting up from $P100, so dump(3, false) gives $P100=0,
// $P101=1 and $P102=2. The $IPF line is one code more, which is why the rows that expect 30 and 60
// codes with it ask for 29 and 59.
QString dump(int codes, bool withIpf)
{
    QString text;
    for (int i = 0; i < codes; ++i)
        text += QStringLiteral("$P%1=%2\r\n").arg(100 + i).arg(i);
    if (withIpf)
        text += QStringLiteral("$IPF=1\r\n");
    return text;
}
} // namespace

// Qt Test pairs a slot with the one of the same name plus "_data" and runs it once per row, so
// renaming one of a pair means renaming the other. Column names must also match the variable names
// used in QFETCH.
class TestControllerReplies : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function and again before every data row. Without it, a
    // thickness or lens stored by one row would still be there when a later row expects the key to
    // be absent.
    void init()
    {
        CommonApi::GlobaDevParam.clear();
        DeviceStatusMap.clear();
        ConnectedDevice = dev_info();
    }

    void statusText_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("text");
        QTest::newRow("Ready") << "Ready" << "" << QStringLiteral("状态：就绪");
        QTest::newRow("Idle") << "Idle" << "" << QStringLiteral("状态：空闲");
        QTest::newRow("Frame") << "Frame" << "" << QStringLiteral("状态：走边框");
        QTest::newRow("Run") << "Run" << "" << QStringLiteral("状态：加工中");
        QTest::newRow("Hold") << "Hold" << "" << QStringLiteral("状态：暂停");
        QTest::newRow("Alarm E12") << "Alarm" << "12" << QStringLiteral("状态：报警（E12）");
        QTest::newRow("Alarm no code") << "Alarm" << "" << QStringLiteral("状态：报警");
        QTest::newRow("Finish") << "Finish" << "" << QStringLiteral("状态：加工完成");
        // Words outside the known set give an empty text rather than the raw word, and matching is
        // case sensitive, so "idle" is as unknown as "Door".
        QTest::newRow("unknown word") << "Door" << "" << QString();
        QTest::newRow("case matters") << "idle" << "" << QString();
    }
    void statusText()
    {
        QFETCH(QString, status);
        QFETCH(QString, error);
        QFETCH(QString, text);
        QCOMPARE(ControllerReplies::statusText(status, error), text);
    }

    void statusLines_data()
    {
        QTest::addColumn<QString>("devModel");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QVariant>("thickness");
        QTest::addColumn<QString>("errorCode");
        QTest::addColumn<QVariant>("field");
        QTest::addColumn<QVariant>("lens");
        // An invalid QVariant stands for "key not stored", since that is what value() returns for
        // a missing key.
        const QVariant none;
        QTest::newRow("idle with lift") << "VK-B" << "<Idle|WPos:1.5,2,3.25>\r\n" << "Idle" << QVariant(3.25) << ""
                                        << none << none;
        // Lines are applied in order and each changes just the fields it carries. Run sets
        // thickness 1, then Hold replaces the status and adds error 7 but has no WPos, so the
        // thickness of 1 stays.
        QTest::newRow("second of several lines") << "VK-B" << "ok\r\n<Run|WPos:0,0,1>\r\n<Hold|Er:7>\r\n" << "Hold"
                                                 << QVariant(1.0) << "7" << none << none;
        // The lift is the third WPos number. When it is missing, not a number, or not finite, no
        // thickness is stored, yet the status word of the same line still counts.
        QTest::newRow("two lift values") << "VK-B" << "<Idle|WPos:1,2>" << "Idle" << none << "" << none << none;
        QTest::newRow("lift not a number") << "VK-B" << "<Idle|WPos:1,2,x>" << "Idle" << none << "" << none << none;
        QTest::newRow("lift nan") << "VK-B" << "<Idle|WPos:0,0,nan>" << "Idle" << none << "" << none << none;
        QTest::newRow("lift infinite") << "VK-B" << "<Idle|WPos:0,0,-inf>" << "Idle" << none << "" << none << none;
        // Without the closing bracket the whole line is ignored, status included, so a reply cut
        // off in transit cannot store half a value.
        QTest::newRow("no closing bracket") << "VK-B" << "<Idle|WPos:1,2,3" << "" << none << "" << none << none;
        // An IRQ notice has the shape of a status line but must not become the status. The prefix
        // is matched in either case, and other fields in the notice, such as Er:3 in the next row,
        // are dropped too.
        QTest::newRow("key notice") << "VK-B" << "<IRQ:2>\r\n" << "" << none << "" << none << none;
        QTest::newRow("key notice lower case") << "VK-B" << "<irq:4|Er:3>" << "" << none << "" << none << none;
        QTest::newRow("error trimmed") << "VK-B" << "<Alarm|Er: 12 >" << "Alarm" << none << "12" << none << none;
        // FM picks the lens: FM:1 copies the size held in $FM11 (200) to $130 and stores 1 in
        // $HW05, while FM:0 does the same with $FM01 (110) and 0.
        QTest::newRow("second lens VK-B") << "VK-B" << "<Idle|FM:1>" << "Idle" << none << "" << QVariant("200")
                                          << QVariant(1);
        QTest::newRow("first lens VK-B") << "VK-B" << "<Idle|FM:0>" << "Idle" << none << "" << QVariant("110")
                                         << QVariant(0);
        QTest::newRow("lens on VK-A ignored") << "VK-A" << "<Idle|FM:1>" << "Idle" << none << "" << none << none;
    }
    void statusLines()
    {
        QFETCH(QString, devModel);
        QFETCH(QString, reply);
        QFETCH(QString, status);
        QFETCH(QVariant, thickness);
        QFETCH(QString, errorCode);
        QFETCH(QVariant, field);
        QFETCH(QVariant, lens);
        ConnectedDevice.DevModel = devModel;
        // Both lens sizes are present for every row, so the VK-A row shows that the model blocks
        // the lens switch, not a missing size.
        CommonApi::GlobaDevParam.insert(QStringLiteral("$FM01"), QStringLiteral("110"));
        CommonApi::GlobaDevParam.insert(QStringLiteral("$FM11"), QStringLiteral("200"));

        ControllerReplies::applyStatusLines(reply);

        QCOMPARE(DeviceStatusMap.value(QStringLiteral("status")).toString(), status);
        QCOMPARE(DeviceStatusMap.value(QStringLiteral("thickness")), thickness);
        // The lift is kept in two places, as the status entry "thickness" and as parameter $M206,
        // and both have to agree.
        QCOMPARE(CommonApi::GlobaDevParam.value(QStringLiteral("$M206")), thickness);
        QCOMPARE(DeviceStatusMap.value(QStringLiteral("errorCode")).toString(), errorCode);
        QCOMPARE(CommonApi::GlobaDevParam.value(QStringLiteral("$130")), field);
        QCOMPARE(CommonApi::GlobaDevParam.value(QStringLiteral("$HW05")), lens);
    }

    // The field size and the lens number change together or not at all. With 99999 stored for the
    // second lens, FM:1 leaves $130 at its earlier 110 and writes no $HW05.
    void lensOutOfRangeIsNotStored()
    {
        ConnectedDevice.DevModel = QStringLiteral("VK-B");
        CommonApi::GlobaDevParam.insert(QStringLiteral("$130"), QStringLiteral("110"));
        CommonApi::GlobaDevParam.insert(QStringLiteral("$FM11"), QStringLiteral("99999"));
        ControllerReplies::applyStatusLines(QStringLiteral("<Idle|FM:1>"));
        QCOMPARE(CommonApi::GlobaDevParam.value(QStringLiteral("$130")).toString(), QStringLiteral("110"));
        QVERIFY(!CommonApi::GlobaDevParam.contains(QStringLiteral("$HW05")));
    }

    void dumpKinds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("incremental");
        // An incremental dump needs the $IPF code and also a small number of codes: 30 with it
        // qualifies, 30 without it or 60 with it does not. The exact limit between 30 and 60 is
        // not fixed by these rows.
        QTest::newRow("30 codes with $IPF") << dump(29, true) << 30 << true;
        QTest::newRow("30 codes without $IPF") << dump(30, false) << 30 << false;
        QTest::newRow("60 codes with $IPF") << dump(59, true) << 60 << false;
        QTest::newRow("9 codes") << dump(9, false) << 9 << false;
        // $P100 is already in the generated dump, so the extra line overwrites its value and the
        // count stays 10.
        QTest::newRow("repeated code counts once") << dump(10, false) + QStringLiteral("$P100=7\r\n") << 10 << false;
        QTest::newRow("two = signs skipped") << dump(10, false) + QStringLiteral("$X=1=2\r\n") << 10 << false;
    }
    void dumpKinds()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        QFETCH(bool, incremental);
        const QMap<QString, QString> codes = ControllerReplies::collectCodes(text);
        QCOMPARE(codes.size(), count);
        QCOMPARE(ControllerReplies::isIncrementalDump(codes, text), incremental);
    }

    // The answer to "$$A" counts once it ended: code lines closed by "ok",
    // or an "error" line; an "ok" before any code answered something else.
    void dumpEnd_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ended");
        QTest::addColumn<QString>("error");
        QTest::newRow("codes closed by ok") << "$130=110\r\n$FM01=110\r\nok\r\n" << true << "";
        QTest::newRow("codes, no ok yet") << "$130=110\r\n$FM01=110\r\n" << false << "";
        QTest::newRow("line cut by the read") << "$130=110\r\n$FM01=1" << false << "";
        QTest::newRow("an earlier command's ok") << "ok\r\n" << false << "";
        QTest::newRow("earlier ok, then the codes") << "ok\r\n$130=110\r\nok\r\n" << true << "";
        QTest::newRow("status line after the ok") << "$130=110\r\nok\r\n<Idle|WPos:0,0,0>\r\n" << true << "";
        // An "ok" counts once its line end has arrived; until then the caller has to keep reading.
        QTest::newRow("ok cut by the read") << "$130=110\r\nok" << false << "";
        QTest::newRow("refused") << "error:9\r\n" << true << "error:9";
        QTest::newRow("codes, then refused") << "$130=110\r\nerror:3\r\n" << true << "error:3";
    }
    void dumpEnd()
    {
        QFETCH(QString, text);
        QFETCH(bool, ended);
        QFETCH(QString, error);
        QCOMPARE(ControllerReplies::isDumpEnded(text), ended);
        QCOMPARE(ControllerReplies::lastErrorLine(text), error);
    }

    // The expected value has no trailing "\r", which would otherwise end up in the stored
    // parameter and spoil later number parsing.
    void laterLineWinsAndLineEndIsDropped()
    {
        const auto codes = ControllerReplies::collectCodes(QStringLiteral("$130=110\r\n$130=70.8\r\n"));
        QCOMPARE(codes.value(QStringLiteral("$130")), QStringLiteral("70.8"));
    }

    void outOfRangeSizes_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("kept");
        QTest::newRow("110") << "110" << true;
        QTest::newRow("70.8") << "70.8" << true;
        // The upper bound is at least 1000, and zero is already out of range.
        QTest::newRow("1000") << "1000" << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("negative") << "-5" << false;
        QTest::newRow("huge") << "1e9" << false;
        QTest::newRow("text") << "abc" << false;
    }
    void outOfRangeSizes()
    {
        QFETCH(QString, value);
        QFETCH(bool, kept);
        for (const char *code : {"$130", "$FM01", "$FM11"}) {
            // $M206 carries the same value as the size code, even "abc", and must survive, because
            // the range check applies to the field size codes alone.
            QMap<QString, QString> codes{{QString::fromLatin1(code), value}, {QStringLiteral("$M206"), value}};
            ControllerReplies::dropOutOfRange(codes);
            QVERIFY2(codes.contains(QString::fromLatin1(code)) == kept, code);
            QVERIFY(codes.contains(QStringLiteral("$M206")));
        }
    }

    // Settings written after the dump was asked for hold over its values;
    // only codes it reports are parameters, and the thickness command is
    // the height the dump calls "$M206".
    void writtenSettingsHoldOverTheDump_data()
    {
        using Codes = QMap<QString, QString>;
        QTest::addColumn<Codes>("written");
        QTest::addColumn<Codes>("kept");
        // Must hold the same entries as the map that the test slot starts from, since the rows
        // where nothing is overridden expect it back unchanged. The name hides the dump() helper
        // within this slot.
        const Codes dump{{"$PM05", "15"}, {"$M206", "3.25"}, {"$L109", "0"}};
        QTest::newRow("nothing written") << Codes{} << dump;
        QTest::newRow("a parameter") << Codes{{"$PM05", "40"}} << Codes{{"$PM05", "40"}, {"$M206", "3.25"}, {"$L109", "0"}};
        // $FS is renamed on the way: its 1.5 replaces the 3.25 under $M206, and no $FS entry is
        // added. $FS2 in the next row is a different code and is left out.
        QTest::newRow("the thickness") << Codes{{"$FS", "1.5"}} << Codes{{"$PM05", "15"}, {"$M206", "1.5"}, {"$L109", "0"}};
        QTest::newRow("a code the dump lacks") << Codes{{"$FS2", "5"}, {"$SM", "1,0"}} << dump;
        QTest::newRow("negative delay") << Codes{{"$L109", "-120.5"}}
                                        << Codes{{"$PM05", "15"}, {"$M206", "3.25"}, {"$L109", "-120.5"}};
    }
    void writtenSettingsHoldOverTheDump()
    {
        using Codes = QMap<QString, QString>;
        // The alias is needed here because the comma in QMap<QString, QString> would split the
        // macro's arguments.
        QFETCH(Codes, written);
        QFETCH(Codes, kept);
        Codes codes{{"$PM05", "15"}, {"$M206", "3.25"}, {"$L109", "0"}};
        ControllerReplies::keepWrittenSettings(codes, written);
        QCOMPARE(codes, kept);
    }

    void deviceInfoInsideText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("sn");
        // The JSON object is cut out of the surrounding text by its braces, so leading and
        // trailing characters do no harm. Braces that are missing, reversed or wrapped around
        // invalid JSON give false, while a valid object without an SN is accepted with an empty
        // one.
        QTest::newRow("surrounded") << R"(xx{"SN":"S1","IP":"10.0.0.2","DevModel":"VK-A"}ok)" << true << "S1";
        QTest::newRow("missing SN still stored") << R"({"IP":"10.0.0.2"})" << true << "";
        QTest::newRow("no closing brace") << R"({"SN":"S1")" << false << "";
        QTest::newRow("brace order") << R"(}{)" << false << "";
        QTest::newRow("not JSON") << "{SN}" << false << "";
        QTest::newRow("array inside") << R"({"a":[1,2]})" << true << "";
    }
    void deviceInfoInsideText()
    {
        QFETCH(QString, text);
        QFETCH(bool, found);
        QFETCH(QString, sn);
        dev_info device;
        QCOMPARE(ControllerReplies::extractDeviceInfo(text, device), found);
        // When nothing was found, the content of device is left unchecked.
        if (found)
            QCOMPARE(device.SN, sn);
    }

    void itemTexts()
    {
        dev_info device;
        device.DevModel = QStringLiteral("Model");
        device.MAC = QStringLiteral("AA:BB:CC:DD:EE:FF");
        // The suffix is the last six characters of the MAC with the colons removed: AABBCCDDEEFF
        // gives DDEEFF. With no MAC the last six of the SN are used, and with neither, six zeros.
        QCOMPARE(ControllerReplies::usbDeviceItemText(device), QStringLiteral("Model_DDEEFF"));
        device.MAC.clear();
        device.SN = QStringLiteral("SN12345678");
        QCOMPARE(ControllerReplies::usbDeviceItemText(device), QStringLiteral("Model_345678"));
        device.SN.clear();
        QCOMPARE(ControllerReplies::usbDeviceItemText(device), QStringLiteral("Model_000000"));
        QCOMPARE(ControllerReplies::discoveryItemText(QStringLiteral("Model"), QStringLiteral("AA:BB:CC:DD:EE:FF")),
                 QStringLiteral("Model_DDEEFF"));
        // A short MAC is used whole, without padding: "A:B" becomes "AB".
        QCOMPARE(ControllerReplies::discoveryItemText(QStringLiteral("M"), QStringLiteral("A:B")), QStringLiteral("M_AB"));
    }

    void modelTests()
    {
        dev_info device;
        device.DevModel = QStringLiteral("VK-A/VK-B");
        // The checks look for the model name inside DevModel, so one string can match both models.
        // Case matters, as the lower case value below matches neither.
        QVERIFY(DeviceModel::isVkA(device) && DeviceModel::isVkB(device));
        device.DevModel = QStringLiteral("vk-a");
        QVERIFY(!DeviceModel::isVkA(device) && !DeviceModel::isVkB(device));
        device.Model = QStringLiteral("VK-A100"); // Model is never consulted
        QVERIFY(!DeviceModel::isVkA(device));
    }
};

// The Q_OBJECT class is defined in a source file, so its moc output has to be included after it,
// or the class would lack its meta-object code.
VELTRANE_TEST(TestControllerReplies)
#include "tst_ControllerReplies.moc"
