/*
 * Checks the pure calculation behind the bars and dialogs with plain values, so no window is
 * needed. PositionRules turns typed text into moves and sizes, TopBarRules decides button states,
 * outline layers and style, FillRules converts between stored fills and what the dialog shows, and
 * ArrayOffsets edits the per-cell offset tables. Most cases are table driven: a _data slot lists
 * inputs with expected results and the slot of the same name runs once per row. Lengths in a
 * stored fill are scene units at 50 to the millimetre, while the dialog texts are millimetres.
 */
#include "TopCommonWindows/ArrayOffsets.h"
#include "TopCommonWindows/FillRules.h"
#include "TopCommonWindows/PositionRules.h"
#include "TopCommonWindows/TopBarRules.h"

#include "canvas/items/ItemRecords.h"

#include "TestWait.h"

#include "TestRegistry.h"

#include <cmath>

// The widget-free rules behind the position bar, the second tool bar and
// the fill and array dialogs.
class TestBarRules : public QObject
{
    Q_OBJECT
private slots:
    // Anchors are numbered 1 to 9 row by row from the top left, with y growing downwards. For the
    // 10 x 4 object the corners lie at half the size, so anchor 1 is (-5, -2) and anchor 9 is (5,
    // 2).
    void anchorOffsets_data()
    {
        QTest::addColumn<int>("anchor");
        QTest::addColumn<QPointF>("offset");
        // A 10 x 4 object.
        QTest::newRow("1 top left") << 1 << QPointF(-5, -2);
        QTest::newRow("3 top right") << 3 << QPointF(5, -2);
        QTest::newRow("5 centre") << 5 << QPointF(0, 0);
        QTest::newRow("8 bottom middle") << 8 << QPointF(0, 2);
        QTest::newRow("9 bottom right") << 9 << QPointF(5, 2);
        // Numbers outside 1 to 9 fall back to the centre offset instead of failing.
        QTest::newRow("0 outside") << 0 << QPointF(0, 0);
        QTest::newRow("10 outside") << 10 << QPointF(0, 0);
    }
    void anchorOffsets()
    {
        QFETCH(int, anchor);
        QFETCH(QPointF, offset);
        QCOMPARE(PositionRules::anchorOffset(anchor, 10, 4), offset);
        const auto map = PositionRules::anchorOffsetMap(10, 4);
        // The map holds the nine real anchors and nothing more. For 0 and 10 the lookup finds no
        // key and gives a default QPointF, which is (0, 0) and so matches what anchorOffset
        // returns.
        QCOMPARE(map.size(), 9);
        QCOMPARE(map.value(anchor), offset);
    }

    void typedNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("read");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("minus") << "-" << false << 0.0;
        QTest::newRow("point") << "." << false << 0.0;
        QTest::newRow("minus point") << "-." << false << 0.0;
        QTest::newRow("letters") << "abc" << false << 0.0;
        // Qt's own number parsing accepts "inf" and "nan", so the rule has to turn them away
        // itself; otherwise a non-finite coordinate could get through.
        QTest::newRow("infinity") << "inf" << false << 0.0;
        QTest::newRow("not a number") << "nan" << false << 0.0;
        // A number still being typed counts once it has a digit: "12." reads as 12, while a lone
        // point or minus does not read at all.
        QTest::newRow("trailing point") << "12." << true << 12.0;
        QTest::newRow("negative") << "-3.5" << true << -3.5;
    }
    void typedNumbers()
    {
        QFETCH(QString, text);
        QFETCH(bool, read);
        QFETCH(double, value);
        const auto number = PositionRules::readNumber(text);
        QCOMPARE(number.has_value(), read);
        // The optional may be read only when it holds a value, so the refused rows stop at the
        // check before.
        if (read)
            QCOMPARE(*number, value);
    }

    void movesBelowOneHundredthAreRounding()
    {
        // The difference is 0.009 here and 0.011 in the next check, so the limit of 0.01 lies
        // between them.
        QVERIFY(!PositionRules::isMove(5.009, 5.0));
        QVERIFY(PositionRules::isMove(5.011, 5.0));
        // QCOMPARE on doubles is relative, and against 0.0 it passes for zero alone. The rule must
        // therefore give a true zero for -0.004, not merely something small.
        QCOMPARE(PositionRules::shownCoordinate(-0.004), 0.0);
        QCOMPARE(PositionRules::shownCoordinate(0.02), 0.02);
    }

    void sizeChanges_data()
    {
        QTest::addColumn<bool>("height");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("oldWidth");
        QTest::addColumn<double>("oldHeight");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("applied");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("newHeight");
        // The smallest size taken lies above 0.02 and at or below 0.03. In refused rows the last
        // two columns are placeholders that the case does not read.
        QTest::newRow("0.02 ignored") << false << "0.02" << 10.0 << 5.0 << false << false << 0.0 << 0.0;
        // An expected -1 means this side is not to be changed, which is how an unlocked edit
        // reports the side nobody typed.
        QTest::newRow("0.03 applied") << false << "0.03" << 10.0 << 5.0 << false << true << 0.03 << -1.0;
        // With the ratio locked the other side follows by the same factor: 20 / 10 = 2, so the
        // height goes from 5 to 10. The next row runs it the other way, 10 / 5 = 2 and the width
        // from 10 to 20.
        QTest::newRow("locked width") << false << "20" << 10.0 << 5.0 << true << true << 20.0 << 10.0;
        QTest::newRow("locked height") << true << "10" << 10.0 << 5.0 << true << true << 20.0 << 10.0;
        QTest::newRow("free height keeps width") << true << "7.5" << 10.0 << 5.0 << false << true << -1.0 << 7.5;
        // Sizes are kept to two decimals, so 1.239 becomes 1.24.
        QTest::newRow("three decimals round") << false << "1.239" << 10.0 << 5.0 << false << true << 1.24 << -1.0;
        // No factor can be formed from an old size of zero. The edit is refused as a whole, since
        // dividing by it would give an infinite size.
        QTest::newRow("locked from zero width") << false << "20" << 0.0 << 0.0 << true << false << 0.0 << 0.0;
        QTest::newRow("locked from zero height") << true << "20" << 0.0 << 0.0 << true << false << 0.0 << 0.0;
        QTest::newRow("unreadable") << false << "" << 10.0 << 5.0 << false << false << 0.0 << 0.0;
    }
    void sizeChanges()
    {
        QFETCH(bool, height);
        QFETCH(QString, typed);
        QFETCH(double, oldWidth);
        QFETCH(double, oldHeight);
        QFETCH(bool, locked);
        QFETCH(bool, applied);
        QFETCH(double, width);
        QFETCH(double, newHeight);
        const auto change = PositionRules::sizeChange(
            height ? PositionRules::Edited::Height : PositionRules::Edited::Width, typed, oldWidth, oldHeight, locked);
        QCOMPARE(change.has_value(), applied);
        if (!applied)
            return;
        // Checked ahead of the values so that a division gone wrong is reported as such.
        QVERIFY(std::isfinite(change->width) && std::isfinite(change->height));
        // Both sides are compared as float, which ignores differences too small for single
        // precision.
        QCOMPARE(float(change->width), float(width));
        QCOMPARE(float(change->height), float(newHeight));
    }

    void buttonStates_data()
    {
        QTest::addColumn<bool>("empty");
        QTest::addColumn<int>("shapeId");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("textType"); // -1: no text record
        QTest::addColumn<QString>("states"); // fill, array, outline, focus as 0/1
        // The four digits are fill, array, outline and focus in that order. With no selection, or
        // with a group, every button is off.
        QTest::newRow("nothing") << true << 0 << 1 << -1 << "0000";
        QTest::newRow("group") << false << int(GroupShapeId) << 1 << -1 << "0000";
        QTest::newRow("rectangle") << false << int(RectShapeId) << 1 << -1 << "1111";
        // Images keep outline and focus but lose fill and array, the reverse pairing of what a
        // code or an SHX text loses.
        QTest::newRow("image") << false << int(ImageShapeId) << 1 << -1 << "0011";
        QTest::newRow("colour image") << false << int(ColorImageShapeId) << 1 << -1 << "0011";
        // Text depends on its type as well as its shape id: type 0 loses the outline button, type
        // 1 keeps it.
        QTest::newRow("shx text") << false << int(TextShapeId) << 1 << 0 << "1101";
        QTest::newRow("truetype text") << false << int(TextShapeId) << 1 << 1 << "1111";
        QTest::newRow("barcode") << false << int(BarcodeShapeId) << 1 << -1 << "1101";
        QTest::newRow("2d code") << false << int(QRCodeShapeId) << 1 << -1 << "1101";
        // The same rectangle as above, now with three columns. Only the outline button goes off,
        // so an existing array can still be opened and edited.
        QTest::newRow("arrayed") << false << int(RectShapeId) << 3 << -1 << "1101";
    }
    void buttonStates()
    {
        QFETCH(bool, empty);
        QFETCH(int, shapeId);
        QFETCH(int, columns);
        QFETCH(int, textType);
        QFETCH(QString, states);
        s_arrayParam array;
        array.cols = columns;
        // The -1 of the table becomes an empty optional, which is how the rule is told that the
        // selection has no text record.
        const auto s = TopBarRules::forSelection(empty, shapeId, array,
                                                 textType < 0 ? std::nullopt : std::optional<int>(textType));
        const QString got = QString("%1%2%3%4").arg(int(s.fill)).arg(int(s.array)).arg(int(s.outline)).arg(int(s.focus));
        QCOMPARE(got, states);
    }

    void outlineLayers_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("layer");
        QTest::addColumn<int>("light");
        // Source 0 is the one case that leads to layer 259 with light 0. The other sources tried,
        // 1 and 2, both give layer 258 with light 1, so an unexpected source still lands on a
        // valid pair.
        QTest::newRow("blue") << 0 << 259 << 0;
        QTest::newRow("red") << 1 << 258 << 1;
        QTest::newRow("source 2") << 2 << 258 << 1;
    }
    void outlineLayers()
    {
        QFETCH(int, source);
        QFETCH(int, layer);
        QFETCH(int, light);
        const auto target = TopBarRules::outlineLayerFor(source);
        QCOMPARE(target.layer, layer);
        QCOMPARE(target.light, light);
    }

    void barStyleFollowsTheScreen_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QList<int>>("metrics");
        // The list holds padding, left margin, right margin, radius and border, in pixels. This
        // row and the next differ by 40 in height alone, and only the left margin moves, from 14
        // to 15.
        QTest::newRow("1920x1040") << QSize(1920, 1040) << QList<int>{6, 14, 10, 3, 1};
        QTest::newRow("1920x1080") << QSize(1920, 1080) << QList<int>{6, 15, 10, 3, 1};
        // The other metrics shrink with the screen, but the border stays at 1; at 0 the dividing
        // line would vanish.
        QTest::newRow("small keeps a border") << QSize(800, 450) << QList<int>{3, 6, 4, 1, 1};
    }
    void barStyleFollowsTheScreen()
    {
        QFETCH(QSize, available);
        QFETCH(QList<int>, metrics);
        const auto m = TopBarRules::styleMetricsFor(available);
        QCOMPARE((QList<int>{m.padding, m.marginLeft, m.marginRight, m.radius, m.border}), metrics);
        const QString sheet = TopBarRules::styleSheet(m);
        // The numbers must also reach the sheet text. The spacing after the colon differs between
        // these properties and is matched literally, so reformatting the sheet breaks the checks.
        QVERIFY(sheet.contains(QStringLiteral("padding-left:%1px;").arg(metrics[0])));
        QVERIFY(sheet.contains(QStringLiteral("margin-left: %1px;").arg(metrics[1])));
        QVERIFY(sheet.contains(QStringLiteral("border-right: %1px solid").arg(metrics[4])));
    }

    void fillModesOffered_data()
    {
        QTest::addColumn<int>("shapeId");
        QTest::addColumn<int>("imageMode");
        QTest::addColumn<int>("count");
        // Image modes 0 and 1 shorten the list to two fills, while mode 2 offers the full five.
        // The rectangle row uses image mode 1 to show that the switch has no effect on other
        // shapes.
        QTest::newRow("image grey") << int(ImageShapeId) << 0 << 2;
        QTest::newRow("image dotted") << int(ImageShapeId) << 1 << 2;
        QTest::newRow("image black and white") << int(ImageShapeId) << 2 << 5;
        QTest::newRow("rectangle") << int(RectShapeId) << 1 << 5;
    }
    void fillModesOffered()
    {
        QFETCH(int, shapeId);
        QFETCH(int, imageMode);
        QFETCH(int, count);
        QCOMPARE(FillRules::offeredModeCount(shapeId, imageMode), count);
        // A bow-shaped fill stored on the object shows the first mode when
        // the short list is offered.
        QCOMPARE(FillRules::shownModeIndex(2, count), count == 2 ? 0 : 2);
        // An index below zero, as an object without a usable mode might hold, also shows the first
        // entry.
        QCOMPARE(FillRules::shownModeIndex(-1, count), 0);
    }

    void fillAngleByMarkingMode_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("param");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<double>("angle");
        // The forced angle hangs on the second lowest bit of the parameter. 2 is binary 10 and 3
        // is 11, so both give 90; 1 is 01 and gives 0.
        QTest::newRow("roller bit set") << "滚轴标刻" << "$M301" << QVariant(2) << 90.0;
        QTest::newRow("roller bits 3") << "滚轴标刻" << "$M301" << QVariant(3) << 90.0;
        QTest::newRow("roller bit clear") << "滚轴标刻" << "$M301" << QVariant(1) << 0.0;
        // Device parameters may arrive as text. "6" is binary 110, so the bit is set once the text
        // has been converted.
        QTest::newRow("roller as text") << "滚轴标刻" << "$M301" << QVariant(QStringLiteral("6")) << 90.0;
        // A parameter absent from the map counts as a clear bit. The angle is still forced, to 0,
        // and the stored 45 is not used.
        QTest::newRow("roller missing") << "滚轴标刻" << "$M999" << QVariant(2) << 0.0;
        // Each of these modes looks at a parameter of its own, so the row has to pair the mode
        // with the right name to get 90.
        QTest::newRow("gripper") << "夹爪标刻" << "$M401" << QVariant(2) << 90.0;
        QTest::newRow("expanded width") << "扩幅标刻" << "$M501" << QVariant(2) << 90.0;
        // The bit is set here too, yet the stored 45 comes back: modes outside the three above
        // ignore the parameter.
        QTest::newRow("plane keeps stored") << "平面标刻" << "$M301" << QVariant(2) << 45.0;
        QTest::newRow("batch keeps stored") << "批量打标" << "$M301" << QVariant(2) << 45.0;
    }
    void fillAngleByMarkingMode()
    {
        QFETCH(QString, mode);
        QFETCH(QString, param);
        QFETCH(QVariant, value);
        QFETCH(double, angle);
        QCOMPARE(FillRules::shownAngle(mode, QVariantMap{{param, value}}, 45.0), angle);
    }

    void fillUnits()
    {
        // 50 units make a millimetre: 5 / 50 = 0.100 and 10 / 50 = 0.20. Spacing is shown with
        // three decimals, indent with two.
        QCOMPARE(FillRules::spacingText(5), QStringLiteral("0.100"));
        QCOMPARE(FillRules::indentText(10), QStringLiteral("0.20"));
        QCOMPARE(FillRules::angleText(45.5), QStringLiteral("45.5"));
        // The way back multiplies, 0.05 x 50 = 2.5. The fallback of -1 makes a refused text fail
        // the comparison instead of reading an empty optional.
        QCOMPARE(FillRules::storedSpacing(QStringLiteral("0.05")).value_or(-1), 2.5f);
        // Spacing must be above zero and finite. "1e39" is a good double but is beyond the range
        // of the float the spacing is stored in, so it has to be refused as well.
        for (const char *refused : {"0", "", "abc", "-1", "0.000", "inf", "nan", "1e39"})
            QVERIFY2(!FillRules::storedSpacing(QString::fromLatin1(refused)), refused);
        // The two layers that outlineLayerFor hands out keep the object's own parameters, while an
        // ordinary layer such as 3 supplies its own.
        QVERIFY(!FillRules::usesLayerParams(258));
        QVERIFY(!FillRules::usesLayerParams(259));
        QVERIFY(FillRules::usesLayerParams(3));
    }

    // What OK writes: the object's own setting as the dialog shows it, with
    // the controls the operator changed put in and nothing else.
    void fillWrittenByOk_data()
    {
        QTest::addColumn<QString>("changed"); // the control the operator changed
        QTest::addColumn<int>("offered");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("enableFill");
        QTest::addColumn<bool>("enableOutline");
        QTest::addColumn<double>("dist");
        QTest::addColumn<double>("angle");
        QTest::addColumn<double>("indent");
        QTest::addColumn<int>("index");
        const QString plane = QStringLiteral("平面标刻");
        // The object: hatch only, spacing 2.345, angle 33.33333, indent
        // 12.345, mode 4; the edits show 0.047, 33.3333 and 0.25.
        QTest::newRow("nothing") << QString() << 5 << plane << true << false << 2.345 << 33.33333 << 12.345 << 4;
        QTest::newRow("spacing") << "spacing" << 5 << plane << true << false << 10.0 << 33.33333 << 12.345 << 4;
        QTest::newRow("switches") << "switches" << 5 << plane << false << true << 2.345 << 33.33333 << 12.345 << 4;
        QTest::newRow("angle") << "angle" << 5 << plane << true << false << 2.345 << 45.0 << 12.345 << 4;
        QTest::newRow("indent") << "indent" << 5 << plane << true << false << 2.345 << 33.33333 << 25.0 << 4;
        QTest::newRow("mode") << "mode" << 5 << plane << true << false << 2.345 << 33.33333 << 12.345 << 1;
        // Rules that force what the dialog shows hold without a change.
        QTest::newRow("roller forces the angle")
            << QString() << 5 << QStringLiteral("滚轴标刻") << true << false << 2.345 << 90.0 << 12.345 << 4;
        QTest::newRow("mode not offered")
            << QString() << 2 << plane << true << false << 2.345 << 33.33333 << 12.345 << 0;
    }
    void fillWrittenByOk()
    {
        // Here changed names the one control to alter and offered is the length of the mode list;
        // the rest are the expected fields of the written record.
        QFETCH(QString, changed);
        QFETCH(int, offered);
        QFETCH(QString, mode);
        QFETCH(bool, enableFill);
        QFETCH(bool, enableOutline);
        QFETCH(double, dist);
        QFETCH(double, angle);
        QFETCH(double, indent);
        QFETCH(int, index);
        // The device bit is set for every row, but it matters only to the roller row, where it
        // forces 90.
        const QVariantMap device{{QStringLiteral("$M301"), 2}};
        fillParam own;
        own.enableFill = true;
        own.type = 0;
        // Values are chosen so that their shown text loses digits. An indent of 12.345 units is
        // 0.2469 mm and shows as 0.25, which read back would be 12.5; an untouched field must
        // therefore not be taken from its text.
        own.dist = 2.345f;
        own.angle = 33.33333;
        own.indent = 12.345;
        own.index = 4;
        own.useCustom = true;
        own.speed = 1234;
        own.fillLayer = QStringLiteral("3");
        // What the dialog gives its controls for this object.
        const FillRules::FormValues given{own.enableFill,
                                          own.enableOutline,
                                          FillRules::spacingText(own.dist),
                                          FillRules::angleText(FillRules::shownAngle(mode, device, own.angle)),
                                          FillRules::indentText(own.indent),
                                          FillRules::shownModeIndex(own.index, offered)};
        // Starting from a copy means a row without a change compares equal field by field, and
        // that equality is what tells written to keep the object's own values.
        FillRules::FormValues now = given;
        if (changed == QLatin1String("spacing"))
            now.spacing = QStringLiteral("0.2");
        else if (changed == QLatin1String("switches"))
            now.enableFill = false, now.enableOutline = true;
        else if (changed == QLatin1String("angle"))
            now.angle = QStringLiteral("45");
        else if (changed == QLatin1String("indent"))
            now.indent = QStringLiteral("0.5");
        else if (changed == QLatin1String("mode"))
            now.index = 1;

        // Both snapshots go in because the current one alone cannot show whether a text was typed
        // or was merely the rounded display. Spacing typed as 0.2 is stored as 0.2 x 50 = 10,
        // indent 0.5 as 25.
        const fillParam p = FillRules::written(own, given, now, mode, device, offered);
        QCOMPARE(p.enableFill, enableFill);
        QCOMPARE(p.enableOutline, enableOutline);
        // The spacing is stored as float, so the expected double is narrowed first; 2.345 has no
        // exact form in either type.
        QCOMPARE(p.dist, float(dist));
        QCOMPARE(p.angle, angle);
        QCOMPARE(p.indent, indent);
        QCOMPARE(p.index, index);
        // No control of the dialog holds these.
        QCOMPARE(p.type, 0);
        // These fields prove that the result starts from the object's own record and not from a
        // fresh one.
        QVERIFY(p.useCustom);
        QCOMPARE(p.speed, 1234.0);
        QCOMPARE(p.fillLayer, QStringLiteral("3"));
    }

    void arrayTablesKeepTheirCells()
    {
        // The outer list is columns and the inner one rows, so {3.0, 4.0} is the second column.
        ArrayOffsets::Table table{{1.0, 2.0}, {3.0, 4.0}};
        // Growing to four columns of two rows appends zero cells and leaves the old ones where
        // they were.
        ArrayOffsets::resize(table, 4, 2);
        QCOMPARE(table, (ArrayOffsets::Table{{1, 2}, {3, 4}, {0, 0}, {0, 0}}));
        // Shrinking drops columns from the end, and the third row added at the same time starts at
        // zero: {1, 2} becomes {1, 2, 0}.
        ArrayOffsets::resize(table, 1, 3);
        QCOMPARE(table, (ArrayOffsets::Table{{1, 2, 0}}));
    }

    void arrayShownOffsets_data()
    {
        QTest::addColumn<QList<ArrayOffsets::Cell>>("cells");
        QTest::addColumn<QPointF>("shown");
        QTest::newRow("none") << QList<ArrayOffsets::Cell>{} << QPointF(0, 0);
        // Cells are column then row. {0, 1} would give (1, 2), but the later {2, 0} replaces it
        // with (5, -5).
        QTest::newRow("last usable wins") << QList<ArrayOffsets::Cell>{{0, 1}, {2, 0}} << QPointF(5, -5);
        // Columns 7 and -1 do not exist in the three-column tables. They are passed over, so the
        // last cell that does exist still decides.
        QTest::newRow("outside skipped") << QList<ArrayOffsets::Cell>{{2, 0}, {7, 0}, {-1, 0}} << QPointF(5, -5);
        QTest::newRow("only outside") << QList<ArrayOffsets::Cell>{{3, 3}} << QPointF(0, 0);
    }
    void arrayShownOffsets()
    {
        QFETCH(QList<ArrayOffsets::Cell>, cells);
        QFETCH(QPointF, shown);
        // The two tables have the same shape, three columns of two rows, and one cell picks the x
        // and the y together.
        const ArrayOffsets::Table x{{0, 1}, {0, 0}, {5, 0}};
        const ArrayOffsets::Table y{{0, 2}, {0, 0}, {-5, 0}};
        QCOMPARE(ArrayOffsets::shown(x, y, cells), shown);
    }

    void arrayWritesStopAtTheMarker()
    {
        ArrayOffsets::Table table{{0, 0}, {0, 0}};
        // {5, 5} lies outside and is skipped, while {-1, -1} ends the list, so {1, 1} after it is
        // not written. Two cells take the value, and that is the count returned.
        QCOMPARE(ArrayOffsets::write(table, {{0, 1}, {5, 5}, {1, 0}, {-1, -1}, {1, 1}}, -2.5), 2);
        QCOMPARE(table, (ArrayOffsets::Table{{0, -2.5}, {-2.5, 0}}));
    }
};

VELTRANE_TEST(TestBarRules)
#include "tst_BarRules.moc"
