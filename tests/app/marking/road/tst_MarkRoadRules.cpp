/*
 * Checks the pure decisions of MarkRoadRules by feeding plain values in and comparing what comes
 * back, with no window or controller. Most checks are pairs: Qt Test runs the slot ending in _data
 * first to fill a table, then calls the slot of the same name once for each row, which fetches the
 * columns by name. Column names and types must therefore agree between the two halves. The rows
 * share no state, so they can be added or reordered freely.
 */
#include "CommonPropertyBar/MarkModeRules.h"
#include "CommonPropertyBar/MarkRoadRules.h"

#include "TestWait.h"

#include <limits>

#include "TestRegistry.h"

// The road's decisions without a window: families, command values and what
// a controller reply asks for.
class TestMarkRoadRules : public QObject
{
    Q_OBJECT
private slots:
    // The marker counts inside a longer model name too: "XX-VK-B2" has text on both sides of it
    // and still gives VkB. A model without a marker gives None rather than a default board.
    void family_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("family");
        QTest::newRow("static board") << "VK-A100" << int(MarkRoadRules::Family::VkA);
        QTest::newRow("network board") << "XX-VK-B2" << int(MarkRoadRules::Family::VkB);
        QTest::newRow("case matters") << "vk-a" << int(MarkRoadRules::Family::None);
        QTest::newRow("empty") << "" << int(MarkRoadRules::Family::None);
    }
    void family()
    {
        QFETCH(QString, model);
        QFETCH(int, family);
        QCOMPARE(int(MarkRoadRules::family(model)), family);
    }

    // Where carried is false, word is only a filler, since the check skips it.
    void commandDiameter_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("diameter");
        QTest::addColumn<bool>("carried");
        QTest::addColumn<int>("word");
        QTest::newRow("grab whole") << int(MarkModeRules::Grab) << 14.0 << true << 14;
        // The command holds whole millimetres: a fraction is no command.
        QTest::newRow("grab fraction") << int(MarkModeRules::Grab) << 14.9 << false << 0;
        // Tells refusal apart from both truncating to 65 and rounding to 66.
        QTest::newRow("grab just below whole") << int(MarkModeRules::Grab) << 65.99 << false << 0;
        QTest::newRow("grab negative fraction") << int(MarkModeRules::Grab) << -3.7 << false << 0;
        // Outside Grab the diameter is not looked at, so the fraction that Grab refuses still
        // yields a command, with 0 in its place.
        QTest::newRow("other modes carry 0") << int(MarkModeRules::Expand) << 14.9 << true << 0;
        QTest::newRow("roller carries 0") << int(MarkModeRules::Roller) << 80.5 << true << 0;
        // Converting a NaN to int is undefined in C++, so it has to be turned away before any
        // cast.
        QTest::newRow("not a number") << int(MarkModeRules::Grab) << std::numeric_limits<double>::quiet_NaN() << false
                                      << 0;
        // 1e12 is a whole number but exceeds a 32-bit int's 2147483647, so a test for a fraction
        // alone would let it through.
        QTest::newRow("beyond int") << int(MarkModeRules::Grab) << 1e12 << false << 0;
    }
    void commandDiameter()
    {
        QFETCH(int, mode);
        QFETCH(double, diameter);
        QFETCH(bool, carried);
        QFETCH(int, word);
        const std::optional<int> command = MarkRoadRules::commandDiameter(mode, diameter);
        // Checked before the value is read: a failed QCOMPARE leaves the slot, so an empty
        // optional is never dereferenced.
        QCOMPARE(command.has_value(), carried);
        if (carried)
            QCOMPARE(*command, word);
    }

    // The flag picks the word, $SM for true and $SF for false; mode and diameter follow, and the
    // newline belongs to the command.
    void staticCommands()
    {
        QCOMPARE(MarkRoadRules::staticCommand(true, 2, 14), QByteArray("$SM=2,14\n"));
        QCOMPARE(MarkRoadRules::staticCommand(false, 3, 0), QByteArray("$SF=3,0\n"));
    }

    void replyActions_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("dataType");
        QTest::addColumn<bool>("busy3D");
        QTest::addColumn<bool>("continuousPreview");
        QTest::addColumn<bool>("continuousMarking");
        QTest::addColumn<bool>("batch");
        QTest::addColumn<QList<bool>>("actions"); // ran, preview tip, restart
        QTest::newRow("run") << "<Run|WPos:0,0,0>" << 2 << false << false << false << false
                             << QList<bool>{true, false, false};
        QTest::newRow("stopped, even while a 3D page runs")
            << "WORK_STOPED" << 2 << true << true << false << false << QList<bool>{true, false, false};
        QTest::newRow("frame of a preview") << "<Frame>" << 1 << false << false << false << false
                                            << QList<bool>{false, true, false};
        // Differs from the row above only in dataType, 2 instead of 1, which is what withholds the
        // preview tip.
        QTest::newRow("frame after a mark") << "<Frame>" << 2 << false << false << false << false
                                            << QList<bool>{false, false, false};
        QTest::newRow("finish restarts the preview") << "Finish" << 2 << false << true << false << false
                                                     << QList<bool>{false, false, true};
        QTest::newRow("not with continuous marking") << "Finish" << 2 << false << true << true << false
                                                     << QList<bool>{false, false, false};
        QTest::newRow("not in batch marking") << "Finish" << 2 << false << true << false << true
                                              << QList<bool>{false, false, false};
        QTest::newRow("not without the switch") << "Finish" << 2 << false << false << false << false
                                                << QList<bool>{false, false, false};
        // With dataType 1 and continuous preview on, this reply would otherwise ask for both the
        // tip and the restart; busy3D alone holds them back.
        QTest::newRow("3D page busy") << "<Frame>Finish" << 1 << true << true << false << false
                                      << QList<bool>{false, false, false};
        QTest::newRow("one reply, several actions") << "<Run>\r\n<Frame>\r\nFinish" << 1 << false << true
                                                    << false << false << QList<bool>{true, true, true};
        // The context would allow every action here, so only the lower case can explain three
        // false results.
        QTest::newRow("case-sensitive") << "finish run frame" << 1 << false << true << false << false
                                        << QList<bool>{false, false, false};
    }
    void replyActions()
    {
        QFETCH(QString, reply);
        MarkRoadRules::ReplyContext context;
        QFETCH(int, dataType);
        context.dataType = dataType;
        QFETCH(bool, busy3D);
        QFETCH(bool, continuousPreview);
        QFETCH(bool, continuousMarking);
        QFETCH(bool, batch);
        QFETCH(QList<bool>, actions);
        context.busy3D = busy3D;
        context.continuousPreview = continuousPreview;
        context.continuousMarking = continuousMarking;
        context.batchMode = batch;
        const MarkRoadRules::ReplyActions got = MarkRoadRules::replyActions(reply, context);
        // The extra parentheses keep the preprocessor from splitting the braced list at its commas
        // into further macro arguments.
        QCOMPARE((QList<bool>{got.deviceRan, got.showPreviewTip, got.restartPreview}), actions);
    }

    // One source outside 0 and 3 is enough for false. In {3, 1} the accepted source comes first,
    // so looking at the first entry alone would fail; an empty list gives true.
    void deviceFreqPulse_data()
    {
        QTest::addColumn<QList<int>>("sources");
        QTest::addColumn<bool>("used");
        QTest::newRow("none") << QList<int>{} << true;
        QTest::newRow("CO2 and diode") << QList<int>{0, 3} << true;
        QTest::newRow("fibre") << QList<int>{3, 1} << false;
        QTest::newRow("MOPA") << QList<int>{2} << false;
        QTest::newRow("UV") << QList<int>{4} << false;
    }
    void deviceFreqPulse()
    {
        QFETCH(QList<int>, sources);
        QFETCH(bool, used);
        QCOMPARE(MarkRoadRules::usesDeviceFreqPulse(sources), used);
    }
};

VELTRANE_TEST(TestMarkRoadRules)
#include "tst_MarkRoadRules.moc"
