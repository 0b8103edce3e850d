/*
 * Checks the relief page's calculations as plain function calls: scale factors and slider
 * positions, sizes, laser lists, lift limits and the project's JSON. Most checks come in pairs: a
 * slot ending in _data fills a table, and Qt Test then runs the slot of the same name once for
 * each row, fetching the columns by name and type. The slots share no members, so rows and slots
 * can be added, dropped or run alone in any order. Many expected values are whole user messages or
 * exact bounds, so a change of wording, rounding or limit in the rules has to be matched here.
 */
#include "stl3D/ReliefFieldRules.h"
#include "stl3D/ReliefLaserRules.h"
#include "stl3D/ReliefLayerChecks.h"
#include "stl3D/ReliefProject.h"
#include "stl3D/ReliefScaleRules.h"
#include "stl3D/ReliefSizing.h"

#include <QJsonDocument>
#include "TestWait.h"

#include "TestRegistry.h"

// Qt's meta-type system has to know the type before a test column can hold it and QFETCH can read
// it back. The macro has to stand at file scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(std::optional<double>)

namespace {

// Text that does not parse, or whose top level is no object, comes back as an empty object and not
// as an error. A typing slip in a row's JSON therefore looks like a project with every value
// missing.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

} // namespace

// The relief page's arithmetic without its widgets.
class TestReliefRules : public QObject
{
    Q_OBJECT

private slots:
    // From 0 upwards a position counts whole factors, the position plus 1; below 0 it counts
    // hundredths off 1, so -50 is 1 - 0.50 = 0.50. Position -100 would be a factor of 0, which is
    // held at 0.01, and 0.01 belongs to position -99: the slider settles one step from where it
    // was put.
    void sliderPositionsShowTheirFactor_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("settles");
        QTest::newRow("0 is 1") << 0 << "1" << 0;
        QTest::newRow("1 is 2") << 1 << "2" << 1;
        QTest::newRow("99 is 100") << 99 << "100" << 99;
        QTest::newRow("-50 is 0.50") << -50 << "0.50" << -50;
        QTest::newRow("-1 is 0.99") << -1 << "0.99" << -1;
        QTest::newRow("-100 is held at 0.01") << -100 << "0.01" << -99;
    }
    // A move shows the factor's text, which the field reads back into the
    // slider position it settles at.
    void sliderPositionsShowTheirFactor()
    {
        QFETCH(int, position);
        QFETCH(QString, text);
        QFETCH(int, settles);
        // The way back starts from the expected text and not from the scale, since the text is
        // what the field holds. What the text rounds away is lost to the slider as well.
        const double scale = ReliefScaleRules::sliderToScale(position);
        QCOMPARE(ReliefScaleRules::scaleText(scale), text);
        QCOMPARE(ReliefScaleRules::editedSliderValue(ReliefScaleRules::clampScale(text.toDouble())), settles);
    }

    // The typed factor is first held within 0.01 to 100, then turned into a position: 1.5 rounds
    // to 2, less 1 is position 1, while 2.49 rounds down to 2 and lands on the same position.
    // Below 1 it is hundredths again: (0.01 - 1) x 100 = -99.
    void typedFactors_data()
    {
        QTest::addColumn<double>("typed");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("slider");
        QTest::newRow("1.5 rounds half up") << 1.5 << 1.5 << 1;
        QTest::newRow("2.49") << 2.49 << 2.49 << 1;
        QTest::newRow("0.005 held at 0.01") << 0.005 << 0.01 << -99;
        QTest::newRow("250 held at 100") << 250.0 << 100.0 << 99;
        QTest::newRow("exactly 1") << 1.0 << 1.0 << 0;
    }
    void typedFactors()
    {
        QFETCH(double, typed);
        QFETCH(double, scale);
        QFETCH(int, slider);
        QCOMPARE(ReliefScaleRules::clampScale(typed), scale);
        // The position is asked for from the expected scale, not from the typed number: 250 has to
        // be clamped to 100 before it can give 99.
        QCOMPARE(ReliefScaleRules::editedSliderValue(scale), slider);
    }

    // Factors the page works out itself take another function, which does its own limiting to
    // -100..99. So 0.001, at -99.9, goes to -100 here, where a typed factor stops at -99. For 2.5
    // the distance from 1 is 1.5, which rounds to 2.
    void computedFactorsOnTheSlider_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("slider");
        QTest::newRow("0.2") << 0.2 << -80;
        QTest::newRow("0.5") << 0.5 << -50;
        QTest::newRow("2.5 away from zero") << 2.5 << 2;
        QTest::newRow("1000 held at 99") << 1000.0 << 99;
        QTest::newRow("0.001 held at -100") << 0.001 << -100;
    }
    void computedFactorsOnTheSlider()
    {
        QFETCH(double, scale);
        QFETCH(int, slider);
        QCOMPARE(ReliefScaleRules::scaleToSliderValue(scale), slider);
    }

    // The factor brings the largest side to 40 mm: 40 / 200 = 0.2. The same limits apply as for a
    // typed factor, so 40 / 0.1 = 400 becomes 100 and 40 / 100000 = 0.0004 becomes 0.01. A size of
    // 0 or NaN gives 1, with no division reaching the result.
    void fitToFortyMillimetres_data()
    {
        QTest::addColumn<double>("largest");
        QTest::addColumn<double>("scale");
        QTest::newRow("200 mm") << 200.0 << 0.2;
        QTest::newRow("tiny held at 100") << 0.1 << 100.0;
        QTest::newRow("huge held at 0.01") << 100000.0 << 0.01;
        QTest::newRow("no extent") << 0.0 << 1.0;
        QTest::newRow("not a size") << qQNaN() << 1.0;
    }
    void fitToFortyMillimetres()
    {
        QFETCH(double, largest);
        QFETCH(double, scale);
        QCOMPARE(ReliefScaleRules::fitScale(largest), scale);
    }

    // One step in from 1.0 gives 1.15. Forty steps overrun the upper bound whether a step
    // multiplies by 1.15 (past 5 at the 12th) or adds 0.15 (at the 27th), so the loops show that
    // the value stays on the bound once it is there.
    void wheelStepsStopAtTheBounds()
    {
        QCOMPARE(ReliefScaleRules::zoomStep(1.0, true, 0.1, 5.0), 1.15);
        double up = 1.0;
        for (int i = 0; i < 40; ++i)
            up = ReliefScaleRules::zoomStep(up, true, 0.1, 5.0);
        QCOMPARE(up, 5.0);
        double down = 1.0;
        for (int i = 0; i < 40; ++i)
            down = ReliefScaleRules::zoomStep(down, false, 0.1, 5.0);
        QCOMPARE(down, 0.1);
    }

    void sourceKinds_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("kind");
        // The kinds travel as int, which test columns and failure messages can hold and print
        // without registering the enum.
        const int model = int(ReliefSizing::SourceKind::Model);
        const int image = int(ReliefSizing::SourceKind::Image);
        const int refused = int(ReliefSizing::SourceKind::Unsupported);
        // The mixed case is deliberate: "Stl" and "JPG" must be recognised like their lower-case
        // forms. A dxf drawing takes the image path, and a file with no suffix is refused like an
        // unknown one.
        QTest::newRow("Stl") << "Stl" << model;
        QTest::newRow("glb") << "glb" << model;
        QTest::newRow("JPG") << "JPG" << image;
        QTest::newRow("dxf") << "dxf" << image;
        QTest::newRow("txt") << "txt" << refused;
        QTest::newRow("none") << "" << refused;
    }
    void sourceKinds()
    {
        QFETCH(QString, suffix);
        QFETCH(int, kind);
        QCOMPARE(int(ReliefSizing::sourceKind(suffix)), kind);
    }

    void crystalFrameAddsEachMarginOnce_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QVector3D>("frame");
        // Model 200 x 100 x 50 at 0.2 (40 x 20 x 10), margins 5 (top/bottom), 3 (left/right).
        QTest::newRow("front/back") << 1 << QVector3D(43, 20, 15);
        // The view decides which axes get a margin: the one across takes the left/right 3, the one
        // upwards the top/bottom 5, and the depth stays as scaled. Seen from the side, Z runs
        // across and Y upwards: 10 + 3 = 13 and 20 + 5 = 25, with X left at 40. A margin counted
        // on both sides would give 16 and 30.
        QTest::newRow("left/right") << 2 << QVector3D(40, 25, 13);
        QTest::newRow("top/bottom") << 3 << QVector3D(43, 25, 10);
    }
    void crystalFrameAddsEachMarginOnce()
    {
        QFETCH(int, direction);
        QFETCH(QVector3D, frame);
        QCOMPARE(ReliefSizing::crystalFrame(QVector3D(200, 100, 50), 0.2, direction, 5, 3), frame);
    }

    // The scale is the typed length over the model side that the view shows as width or height. On
    // the 200 x 100 x 50 model a front height of 25 is measured along Z, 25 / 50 = 0.5, and a
    // width of 30 from the left is 30 / 50 = 0.6. View 0 selects no side and yields 1, whatever
    // was typed.
    void typedSizesScaleTheModel_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("width");
        QTest::addColumn<double>("typed");
        QTest::addColumn<std::optional<double>>("scale");
        QTest::newRow("width front") << 1 << true << 100.0 << std::optional<double>(0.5);
        QTest::newRow("height front is Z") << 1 << false << 25.0 << std::optional<double>(0.5);
        QTest::newRow("width left is Z") << 2 << true << 30.0 << std::optional<double>(0.6);
        QTest::newRow("height top is Y") << 3 << false << 50.0 << std::optional<double>(0.5);
        QTest::newRow("no view") << 0 << true << 30.0 << std::optional<double>(1.0);
        QTest::newRow("flat side") << 2 << true << 30.0 << std::optional<double>();
    }
    void typedSizesScaleTheModel()
    {
        QFETCH(int, direction);
        QFETCH(bool, width);
        QFETCH(double, typed);
        QFETCH(std::optional<double>, scale);
        // The row's name picks the model, so renaming "flat side" breaks that row. With Z at 0 the
        // width seen from the left has no length to divide by, and the answer must be an empty
        // optional, which differs from the 1.0 of "no view".
        const QVector3D model = QString(QTest::currentDataTag()) == QLatin1String("flat side")
            ? QVector3D(200, 100, 0)
            : QVector3D(200, 100, 50);
        QCOMPARE(ReliefSizing::scaleForTypedSize(model, direction, width, typed), scale);
    }

    // A side typed at either end of its field's range gives a scale the
    // scale field takes: the ends are rounded inwards to hundredths.
    void sideRangesStayWithinTheScale_data()
    {
        QTest::addColumn<double>("unitSide");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<bool>("lowIncluded");
        QTest::newRow("3 mm") << 3.0 << 0.03 << 300.0 << true;
        // A hundredth of 33.33 is 0.3333. Rounded to the nearest it would be 0.33, and 0.33 /
        // 33.33 is about 0.0099, a scale below the 0.01 allowed; 0.34 gives about 0.0102.
        QTest::newRow("33.33 mm, low end rounded up") << 33.33 << 0.34 << 3333.0 << true;
        QTest::newRow("0.5 mm, low end rounded up") << 0.5 << 0.01 << 50.0 << true;
        QTest::newRow("123.456 mm, high end rounded down") << 123.456 << 1.24 << 12345.6 << true;
        // With no source there is no side to derive the ends from, so a fixed 10000 closes the
        // range and 0 itself is shut out.
        QTest::newRow("no source: any size above 0") << 0.0 << 0.0 << 10000.0 << false;
    }
    void sideRangesStayWithinTheScale()
    {
        QFETCH(double, unitSide);
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(bool, lowIncluded);
        const NumberRule side = ReliefFieldRules::side(QStringLiteral("图像宽度"), unitSide);
        QCOMPARE(side.low, low);
        QCOMPARE(side.high, high);
        QCOMPARE(side.lowIncluded, lowIncluded);
        QCOMPARE(side.decimals, 2);
        QCOMPARE(side.unit, QStringLiteral("mm"));
        // Dividing both ends back by the side must land within the scale field's own range. The
        // row without a source has no side to divide by. The message prints 17 significant digits,
        // enough to tell apart doubles that differ only in the last bit.
        if (unitSide > 0) {
            const NumberRule scale = ReliefFieldRules::scale(QStringLiteral("模型缩放倍数"));
            QVERIFY2(scale.contains(side.low / unitSide), qPrintable(QString::number(side.low / unitSide, 'g', 17)));
            QVERIFY2(scale.contains(side.high / unitSide), qPrintable(QString::number(side.high / unitSide, 'g', 17)));
        }
    }

    // The unit goes only when something is left to name the field: "(mm)" by itself is kept, as
    // removing it would leave an empty caption. The blank in front of the bracket goes with it.
    void captionsLeaveTheUnit_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption");
        QTest::newRow("brackets") << "图像宽度(mm)" << "图像宽度";
        QTest::newRow("full-width brackets") << "上下边距（mm）" << "上下边距";
        QTest::newRow("translated, a space before") << "Image width (mm)" << "Image width";
        QTest::newRow("no unit") << "DPI" << "DPI";
        QTest::newRow("a unit alone stays") << "(mm)" << "(mm)";
    }
    void captionsLeaveTheUnit()
    {
        QFETCH(QString, label);
        QFETCH(QString, caption);
        QCOMPARE(ReliefFieldRules::captionOf(label), caption);
    }

    // A size has to be more than 0.02. Image sizes are rounded to hundredths before that
    // comparison, so 0.021 passes for a model but becomes 0.02 and is turned down for an image.
    // "inf" needs its own row because Qt's text-to-double conversion accepts it as a number.
    void acceptedSizes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("image");
        QTest::addColumn<std::optional<double>>("size");
        QTest::newRow("30") << "30" << false << std::optional<double>(30);
        QTest::newRow("0.02 ignored") << "0.02" << false << std::optional<double>();
        QTest::newRow("0.021 model") << "0.021" << false << std::optional<double>(0.021);
        QTest::newRow("0.021 image rounds to 0.02") << "0.021" << true << std::optional<double>();
        QTest::newRow("letter") << "a" << false << std::optional<double>();
        QTest::newRow("inf") << "inf" << false << std::optional<double>();
    }
    void acceptedSizes()
    {
        QFETCH(QString, text);
        QFETCH(bool, image);
        QFETCH(std::optional<double>, size);
        QCOMPARE(ReliefSizing::acceptedSize(text, image), size);
    }

    // The list has an order of its own: codes {0, 2} and {2, 0} both show MOPA first. The index
    // counts in that shown list and not in the codes. For {0, 2}, index 0 is MOPA with both
    // controls; looked up in the codes it would be blue, which has neither.
    void laserSourcesAndTheirControls_data()
    {
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("frequency");
        QTest::addColumn<bool>("pulse");
        QTest::newRow("blue and MOPA, MOPA") << QList<int>{0, 2} << QStringList{"MOPA", "蓝光"} << 0 << true << true;
        QTest::newRow("blue and MOPA, blue") << QList<int>{0, 2} << QStringList{"MOPA", "蓝光"} << 1 << false
                                             << false;
        QTest::newRow("MOPA and blue") << QList<int>{2, 0} << QStringList{"MOPA", "蓝光"} << 0 << true << true;
        QTest::newRow("blue only") << QList<int>{0} << QStringList{"蓝光"} << 0 << false << false;
        QTest::newRow("fibre only") << QList<int>{1} << QStringList{"光纤"} << 0 << true << false;
        // An empty code list still offers two sources to choose from, yet neither control is
        // shown, even though a reported fibre source has the frequency one.
        QTest::newRow("none") << QList<int>{} << QStringList{"光纤", "蓝光"} << 0 << false << false;
        // Four codes leave two entries, and the index counts after the unknown ones have been
        // dropped.
        QTest::newRow("unknown codes left out") << QList<int>{6, 4, 8, 7} << QStringList{"UV(紫外)", "UV1(紫外)"}
                                                << 0 << true << false;
    }
    void laserSourcesAndTheirControls()
    {
        QFETCH(QList<int>, codes);
        QFETCH(QStringList, texts);
        QFETCH(int, index);
        QFETCH(bool, frequency);
        QFETCH(bool, pulse);
        QStringList shown;
        for (const LaserSourceEntry &e : ReliefLaserRules::entries(codes))
            shown << e.text;
        QCOMPARE(shown, texts);
        const ReliefLaserRules::Visibility v = ReliefLaserRules::controls(codes, index);
        QCOMPARE(v.frequency, frequency);
        QCOMPARE(v.pulse, pulse);
    }

    // The most a frequency may be: the pulse width's table row, 2000 at
    // width 1; a width without a usable row sets no limit of its own.
    void frequencyCeiling_data()
    {
        QTest::addColumn<int>("pulse");
        QTest::addColumn<std::optional<int>>("row");
        QTest::addColumn<std::optional<int>>("ceiling");
        QTest::newRow("row maximum") << 200 << std::optional<int>(500) << std::optional<int>(500);
        // Width 1 overrides its row: the 500 is passed over for 2000. Width 0 ignores the row too,
        // but ends with no ceiling at all.
        QTest::newRow("pulse 1") << 1 << std::optional<int>(500) << std::optional<int>(2000);
        QTest::newRow("pulse 0") << 0 << std::optional<int>(500) << std::optional<int>();
        QTest::newRow("no row") << 230 << std::optional<int>() << std::optional<int>();
        // A row maximum of 0 means no limit, not a limit of 0, which would rule out every positive
        // frequency.
        QTest::newRow("row maximum 0") << 200 << std::optional<int>(0) << std::optional<int>();
    }
    void frequencyCeiling()
    {
        QFETCH(int, pulse);
        QFETCH(std::optional<int>, row);
        QFETCH(std::optional<int>, ceiling);
        QCOMPARE(ReliefLaserRules::frequencyCeiling(pulse, row), ceiling);
    }

    // The layering a mark asks of the lift: each field within its range,
    // the step within the travel, and the step over every gap between
    // layers, each pass stepping again, no farther than the travel. The
    // travel is the controller's coordinate range, else 100 mm.
    void layeringAgainstTheLift_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("passes");
        QTest::addColumn<QString>("angle");
        QTest::addColumn<int>("layers");
        QTest::addColumn<QVariantMap>("device");
        QTest::addColumn<QString>("refusal"); // empty: accepted
        // 5 mm over 51200 pulses is 5/51200 mm a pulse, so 0.1 mm is exactly 1024 pulses and 1 mm
        // is 10240. Rows using this lift are therefore not refused for a step between pulses.
        const QVariantMap lead{{"$M201", "5"}, {"$M207", "51200"}};
        QVariantMap travel40 = lead;
        // The travel is the maximum less the minimum, 30 - (-10) = 40 mm. With the two swapped the
        // difference is negative, and the range counts as not reported.
        travel40.insert({{"$M210", "-10"}, {"$M211", "30"}});
        QVariantMap upsideDown = lead;
        upsideDown.insert({{"$M210", "30"}, {"$M211", "-10"}});
        // Ends those refusals that quote the assumed 100 mm, so the operator can see where the
        // figure comes from. Refusals over passes or angle do not carry it, though their devices
        // report no range either.
        const QString assumed = QStringLiteral("（控制器未上报Z轴最小、最大坐标 $M210/$M211，按 100 mm 计）");
        // A step of 0 moves nothing, so an empty device report must not stop the mark.
        QTest::newRow("no step needs no lead") << "0"
                                               << "1"
                                               << "0" << 256 << QVariantMap{} << QString();
        // 256 layers have 255 gaps, and each is stepped once per pass: 255 x 2 x 0.1 = 51 mm.
        QTest::newRow("255 steps of 0.1 mm, 2 passes, within 100 mm") << "0.1"
                                                                      << "2"
                                                                      << "0" << 256 << lead << QString();
        // 10 gaps x 4 passes x 1 mm = 40 mm, equal to the travel and still accepted. The angle
        // sits on its upper end, 360, which is allowed as well.
        QTest::newRow("exactly the reported travel") << "1"
                                                     << "4"
                                                     << "360" << 11 << travel40 << QString();
        // One layer has no gap, so even the largest step and the most passes add up to 0 mm.
        QTest::newRow("one layer never steps") << "40"
                                               << "100"
                                               << "0" << 1 << travel40 << QString();
        QTest::newRow("passes as typed lose their fraction") << "0"
                                                             << "2.7"
                                                             << "0" << 32 << lead << QString();
        // 9 gaps x 5 passes = 45 drops of 1 mm, over the 40 mm. The message gives both the number
        // of drops and their sum.
        QTest::newRow("past the reported travel")
            << "1"
            << "5"
            << "0" << 10 << travel40 << QStringLiteral("步进深度(mm) 为 1：45 次层间下降共 45 mm，超过Z轴行程 40 mm");
        QTest::newRow("a maximum below the minimum is no travel")
            << "0.5"
            << "1"
            << "0" << 256 << upsideDown
            << QStringLiteral("步进深度(mm) 为 0.5：255 次层间下降共 127.5 mm，超过Z轴行程 100 mm") + assumed;
        // The single gap would also overrun the travel in total, but the range of the step is
        // judged first and its message is the one shown.
        QTest::newRow("step beyond the travel")
            << "41"
            << "1"
            << "0" << 2 << travel40 << QStringLiteral("步进深度(mm) 应在 0 ~ 40 之间");
        // Text that is no number gets the same range message as a value outside it; there is no
        // separate wording for an empty field.
        QTest::newRow("step no number") << ""
                                        << "1"
                                        << "0" << 2 << lead
                                        << QStringLiteral("步进深度(mm) 应在 0 ~ 100 之间") + assumed;
        QTest::newRow("negative step") << "-1"
                                       << "1"
                                       << "0" << 2 << lead
                                       << QStringLiteral("步进深度(mm) 应在 0 ~ 100 之间") + assumed;
        // The fraction is cut before the range is judged: 0.5 becomes 0 and falls below 1, just as
        // 2.7 above passes as 2.
        QTest::newRow("half a pass is none") << "0"
                                             << "0.5"
                                             << "0" << 2 << lead << QStringLiteral("每层雕刻次数 应在 1 ~ 100 之间");
        QTest::newRow("101 passes") << "0"
                                    << "101"
                                    << "0" << 2 << lead << QStringLiteral("每层雕刻次数 应在 1 ~ 100 之间");
        QTest::newRow("angle past a turn") << "0"
                                           << "1"
                                           << "360.5" << 2 << lead << QStringLiteral("步进填充角度 应在 0 ~ 360 之间");
        // The lift of 1 mm a turn and 8 pulses a turn moves 0.125 mm a pulse:
        // a step held between two pulses would be cut to the nearer one.
        const QVariantMap eighths{{"$M201", "1"}, {"$M207", "8"}};
        // 0.1 / 0.125 = 0.8 pulses, so the neighbours are 0 and 1 pulse. 0 mm is offered too, as a
        // step of 0 is allowed.
        QTest::newRow("a step between two pulses")
            << "0.1"
            << "1"
            << "0" << 2 << eighths
            << QStringLiteral("步进深度 0.1 mm 无法由Z轴走出：每个脉冲 0.125 mm，最接近的深度为 0 mm 和 0.125 mm，"
                              "请输入其中之一。");
        // 3.2 / 0.125 = 25.6 pulses, between 25 (3.125 mm) and 26 (3.25 mm). The descent, 31 x 3.2
        // = 99.2 mm, stays under the assumed 100, which leaves the pulse as the sole ground for
        // refusal.
        QTest::newRow("a step between two pulses, within the travel")
            << "3.2"
            << "1"
            << "0" << 32 << eighths
            << QStringLiteral("步进深度 3.2 mm 无法由Z轴走出：每个脉冲 0.125 mm，最接近的深度为 3.125 mm 和 "
                              "3.25 mm，请输入其中之一。");
        QTest::newRow("a step on a pulse") << "0.375"
                                           << "1"
                                           << "0" << 32 << eighths << QString();
        // A pulse here is a third of a millimetre, which no decimal text states exactly. 0.333 is
        // 0.999 of a pulse and misses it by about 0.0003 mm, less than the last digit typed, so it
        // is accepted.
        QTest::newRow("a step within the field's last digit of a pulse")
            << "0.333"
            << "1"
            << "0" << 32 << QVariantMap{{"$M201", "1"}, {"$M207", "3"}} << QString();
        // A lead of 0 gives no length per pulse to divide by. The step is within its range and
        // reaches this check, which names the missing value instead of two depths.
        QTest::newRow("a lead of 0") << "0.1"
                                     << "1"
                                     << "0" << 2 << QVariantMap{{"$M201", "0"}, {"$M207", "51200"}}
                                     << QStringLiteral(
                                            "步进深度(mm) 为 0.1，但控制器未上报Z轴导程或每转脉冲数（$M201），"
                                            "无法换算为Z轴的移动");
    }
    void layeringAgainstTheLift()
    {
        QFETCH(QString, step);
        QFETCH(QString, passes);
        QFETCH(QString, angle);
        QFETCH(int, layers);
        QFETCH(QVariantMap, device);
        QFETCH(QString, refusal);
        // Step, passes and angle go in as text, the way they are typed, so reading the numbers is
        // tested too. The captions reappear word for word in the refusals.
        ReliefLayerChecks::Fields fields;
        fields.stepCaption = QStringLiteral("步进深度(mm)");
        fields.step = step;
        fields.passesCaption = QStringLiteral("每层雕刻次数");
        fields.passes = passes;
        fields.angleCaption = QStringLiteral("步进填充角度");
        fields.angle = angle;
        fields.layers = layers;
        QCOMPARE(ReliefLayerChecks::refusal(fields, device), refusal);
    }

    // The image page's whole descent counts the layers its picture really
    // makes, which a grey range that does not divide evenly leaves above
    // the count chosen: 10 chosen of 0..255 are 11 layers, 10 drops.
    void descentOverTheLayersMade_data()
    {
        QTest::addColumn<int>("layers");
        QTest::addColumn<int>("made");
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("passes");
        QTest::addColumn<QStringList>("named"); // empty: within the travel
        QTest::newRow("10 layers made of 10: 9 drops, 19.125 mm") << 10 << 10 << 2.125 << 1 << QStringList();
        // 10 drops x 2.125 = 21.25 mm exceeds the 20 mm travel, while the 9 drops of the layers
        // chosen, 19.125 mm, would have passed. The refusal states the layers really made, without
        // which its 10 drops would not fit the 10 layers shown on the page.
        QTest::newRow("10 layers made of 11: 10 drops, 21.25 mm")
            << 10 << 11 << 2.125 << 1
            << QStringList{QStringLiteral("分层数为 10"), QStringLiteral("步进深度为 2.125 mm"),
                           QStringLiteral("Z轴共下降 21.25 mm（10 次层间下降），超过Z轴行程 20 mm"),
                           QStringLiteral("该图片的灰度范围实际分为 11 层")};
        QTest::newRow("32 layers made of 32, 0.75 mm")
            << 32 << 32 << 0.75 << 1
            << QStringList{QStringLiteral("分层数为 32"), QStringLiteral("Z轴共下降 23.25 mm（31 次层间下降）")};
        // Fewer layers than chosen help the descent: 7 gaps x 2 passes x 1.25 = 17.5 mm fits,
        // where 15 gaps would make 37.5 mm. A third pass brings it to 21 drops and 26.25 mm.
        QTest::newRow("16 layers made of 8, twice: 14 drops") << 16 << 8 << 1.25 << 2 << QStringList();
        QTest::newRow("16 layers made of 8, three times: 21 drops")
            << 16 << 8 << 1.25 << 3
            << QStringList{QStringLiteral("每层雕刻次数为 3"), QStringLiteral("（21 次层间下降）"),
                           QStringLiteral("实际分为 8 层")};
        // No layers must count as no drops, not as one less than zero.
        QTest::newRow("a picture of one grey makes no layer") << 16 << 0 << 5.0 << 1 << QStringList();
    }
    void descentOverTheLayersMade()
    {
        QFETCH(int, layers);
        QFETCH(int, made);
        QFETCH(double, step);
        QFETCH(int, passes);
        QFETCH(QStringList, named);
        // The travel is 20 mm and a pulse 0.125 mm. The steps in the table are whole pulses (2.125
        // mm is 17, 0.75 is 6), so the sum of the drops alone decides.
        const QVariantMap lift{{"$M201", "1"}, {"$M207", "8"}, {"$M210", "0"}, {"$M211", "20"}};
        const QString said = ReliefLayerChecks::descentRefusal(
            {QStringLiteral("分层数"), layers, QStringLiteral("步进深度"), step, QStringLiteral("每层雕刻次数"),
             passes, made},
            lift);
        if (named.isEmpty()) {
            QVERIFY2(said.isEmpty(), qPrintable(said));
            return;
        }
        // Only fragments are looked for, so the sentence around them may change while the figures
        // and captions must stay.
        for (const QString &part : named)
            QVERIFY2(said.contains(part), qPrintable(part + QStringLiteral(" not in: ") + said));
        // When the picture makes exactly the layers chosen, the sentence about the real count
        // would only confuse and must be absent.
        if (made == layers)
            QVERIFY2(!said.contains(QStringLiteral("实际分为")), qPrintable(said));
    }

    void parametersRead_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<double>("frequency");
        QTest::addColumn<int>("layers");
        QTest::addColumn<int>("view");
        QTest::addColumn<bool>("size");
        QTest::newRow("empty gives the defaults") << QByteArray("{}") << 30.0 << 256 << 5 << false;
        QTest::newRow("values") << QByteArray(R"({"frequency":45.5,"laminationSize":64,"viewDirection":2,)"
                                              R"("objWidth":10,"objHeight":5})")
                                << 45.5 << 64 << 2 << true;
        // A number in quotes, a layer count with a fraction and a bool for the view each fall back
        // to the default instead of being converted. A width without a height is no size.
        QTest::newRow("wrong types count as missing")
            << QByteArray(R"({"frequency":"45","laminationSize":64.5,"viewDirection":true,"objWidth":10})") << 30.0
            << 256 << 5 << false;
    }
    void parametersRead()
    {
        QFETCH(QByteArray, text);
        QFETCH(double, frequency);
        QFETCH(int, layers);
        QFETCH(int, view);
        QFETCH(bool, size);
        const ReliefProjectParameters p = ReliefProjectParameters::fromJson(json(text.constData()));
        QCOMPARE(p.frequency, frequency);
        QCOMPARE(p.laminationSize, layers);
        QCOMPARE(p.viewDirection, view);
        QCOMPARE(p.objWidth.has_value() && p.objHeight.has_value(), size);
        // The remaining defaults are checked just for the row whose name starts with "empty"; a
        // renamed row would skip them without failing.
        if (QByteArray(QTest::currentDataTag()).startsWith("empty")) {
            QCOMPARE(p.power, 60.0);
            QCOMPARE(p.speed, 1000.0);
            QCOMPARE(p.pulse, 200.0);
            QCOMPARE(p.dpi, 300.0);
            QCOMPARE(p.modelScale, 1.0);
            QCOMPARE(p.laminationTimes, 1);
            QCOMPARE(p.laserSource, 1);
        }
    }

    void projectTextRoundTrips()
    {
        ReliefProjectParameters p;
        p.frequency = 45.5;
        p.modelOffsetY = 20;
        ReliefProject project;
        project.reliefType = 1;
        project.reliefFilePath = QStringLiteral("/models/浮雕.stl");
        // The flag bears on the view direction: passing false, as at the end of this test, leaves
        // that key out of the object.
        project.parameters = p.toJson(true);
        const QByteArray text = project.toJson();
        // Qt's indented form, keys in alphabetical order.
        QVERIFY(text.startsWith("{\n    \"parameters\": {\n"));
        const std::optional<ReliefProject> back = ReliefProject::fromJson(text);
        // Has to come before the lines below, which read through the optional; a failed QVERIFY
        // leaves the slot.
        QVERIFY(back);
        QCOMPARE(back->reliefType, 1);
        QCOMPARE(back->reliefFilePath, project.reliefFilePath);
        QCOMPARE(back->parameters, project.parameters);
        QVERIFY(!ReliefProjectParameters().toJson(false).contains("viewDirection"));
    }

    // Valid JSON is not enough: an array parses but is no object. Each of these must give an empty
    // optional, so that a wrong file is not taken for a project full of defaults.
    void notAProject_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("array") << QByteArray("[1, 2]");
        QTest::newRow("text") << QByteArray("hello");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("cut short") << QByteArray("{\"version\": 1,");
    }
    void notAProject()
    {
        QFETCH(QByteArray, text);
        QVERIFY(!ReliefProject::fromJson(text));
    }

    // The suffix is added, not exchanged: "relief.json" keeps its ending and gains another. One
    // already there is recognised in any case and left as typed, so capitals do not lead to a
    // doubled suffix.
    void suffixRule_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("saved");
        QTest::newRow("bare name") << "/p/relief" << "/p/relief.reliefproj";
        QTest::newRow("capitals") << "/p/relief.RELIEFPROJ" << "/p/relief.RELIEFPROJ";
        QTest::newRow("other suffix") << "/p/relief.json" << "/p/relief.json.reliefproj";
    }
    void suffixRule()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, saved);
        QCOMPARE(ReliefProject::withSuffix(chosen), saved);
    }
};

// The moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file:
// its generated code has to be compiled where the full class is visible.
VELTRANE_TEST(TestReliefRules)
#include "tst_ReliefRules.moc"
