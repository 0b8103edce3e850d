/*
 * Checks what a marking shape gets from its list of fill settings: hatch points, layer entries,
 * kept indent outlines and rings. The tests set fillParams, run generateFill directly or through a
 * bake, and largely compare the outcome with the engine called on its own, so no hatch coordinates
 * are stored here. The later tests make the fill apart from the shape: fillSource captures the
 * input, make computes the fill, on a worker thread in some tests, and useMadeFill offers it to
 * the next generateFill. The work area is a global that one test changes and puts back.
 */
#include "canvas/items/GraphicsBaseShape.h"
#include "GenerationFeedback.h"
#include "WorkArea.h"
#include "canvas/items/GraphicsShapeRectItem.h"
#include "canvas/items/ShapeFill.h"
#include "geometry/FillPolygonDry.h"

#include <QObject>
#include <QRegularExpression>
#include "TestWait.h"

#include "TestRegistry.h"

#include <atomic>
#include <cmath>
#include <memory>
#include <thread>

namespace {

// Repeats the first corner as a fifth point, so the polygon counts as closed. Corners run from
// (x0, y0) along x first.
QPolygonF closedRect(double x0, double y0, double x1, double y1)
{
    return QPolygonF({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}});
}

const QPolygonF Square500 = closedRect(0, 0, 500, 500);

// A marking shape whose marking polygons are given, as a bake leaves them.
class FilledShape : public GraphicsBaseShape
{
public:
    // The base gets an empty rectangle and the polygons are set directly, so generateFill can be
    // tested without a bake. An explicit empty list gives a shape with nothing to fill.
    explicit FilledShape(const QList<QPolygonF> &marking = {Square500})
        : GraphicsBaseShape(nullptr, QRect())
    {
        shapeId = VectorFileShapeId;
        m_polygons = marking;
    }
};

// An enabled setting that hatches with lines. The tests use methods 0 to 4 for hatches;
// ringSetting takes index 5 for rings.
fillParam scanSetting(float distance, double angle = 0.0, int method = 0)
{
    fillParam f;
    f.enableFill = true;
    f.enableOutline = true;
    f.dist = distance;
    f.angle = angle;
    f.index = method;
    return f;
}

fillParam ringSetting(float distance)
{
    fillParam f = scanSetting(distance);
    f.index = 5;
    return f;
}

// With useCustom set, the layer entry gets a key chosen by the setting's position in the list
// instead of the shape's own layer.
fillParam customSetting(float distance)
{
    fillParam f = scanSetting(distance);
    f.useCustom = true;
    return f;
}

// Keeps a usable distance of 50, so that it is the switch alone that stops the fill. Such a
// setting still takes up a position in the list.
fillParam disabledSetting()
{
    fillParam f = scanSetting(50.0f);
    f.enableFill = false;
    return f;
}

// What the engine makes of one setting on its own.
QList<QPointF> engineHatch(const QList<QPolygonF> &polygons, const fillParam &f, int angle)
{
    QList<QPointF> points;
    QList<QPolygonF> outlines;
    FillPolygonDry(f.indent).listScanLineGetPoints(polygons, points, outlines, f.dist, angle, f.index,
                                                   f.enableOutline);
    return points;
}

// Gives failure messages a readable form of the map, such as {40:"4",64:"100011"}. QMap iterates
// by ascending key, so equal maps give equal text.
QString layersText(const QMap<int, QString> &layers)
{
    QStringList parts;
    for (auto it = layers.cbegin(); it != layers.cend(); ++it)
        parts << QStringLiteral("%1:\"%2\"").arg(it.key()).arg(it.value());
    return QLatin1Char('{') + parts.join(QLatin1Char(',')) + QLatin1Char('}');
}

} // namespace

using LayerMap = QMap<int, QString>;
// Lets a fillParam travel in a test data column, as refusedFillIsLeftOut needs. The macro has to
// stand at global scope, outside the unnamed namespace above.
Q_DECLARE_METATYPE(fillParam)

// Fill geometry of a marking shape from its fill settings.
class TestShapeFill : public QObject
{
    Q_OBJECT
private slots:
    void noSettingEnabledClearsTheFill()
    {
        FilledShape shape;
        shape.fillParams = {disabledSetting(), disabledSetting(), disabledSetting()};
        // Leftovers of an earlier fill are planted in all three results, so the checks below fail
        // if generateFill merely adds nothing instead of clearing them. The marking polygons must
        // survive.
        shape.fillPoints = {QPointF(1, 1), QPointF(2, 2)};
        shape.m_subPathLayers = {{2, QStringLiteral("1")}};
        shape.indentOutlines = {Square500};
        shape.generateFill();
        QVERIFY(shape.fillPoints.isEmpty());
        QVERIFY(shape.subPathLayers().isEmpty());
        QVERIFY(shape.indentOutlines.isEmpty());
        QCOMPARE(shape.polygons(), QList<QPolygonF>{Square500});
    }

    void settingsAppendInListOrder()
    {
        FilledShape shape;
        shape.setIndexLayer(QStringLiteral("4"));
        shape.fillParams = {scanSetting(50.0f), disabledSetting(), customSetting(70.0f)};
        shape.generateFill();
        const QList<QPointF> first = engineHatch({Square500}, shape.fillParams.at(0), 0);
        const QList<QPointF> third = engineHatch({Square500}, shape.fillParams.at(2), 0);
        QVERIFY(!first.isEmpty() && !third.isEmpty());
        QCOMPARE(shape.fillPoints, first + third);
        // An entry's key is the number of points reached when its setting is done. With 40 points
        // from the first setting and 24 from the third, the keys would be 40 and 64. The disabled
        // setting adds neither points nor an entry, but still counts as a position, so the custom
        // one is third and gets 100011.
        const LayerMap expected{{int(first.size()), QStringLiteral("4")},
                                {int(first.size() + third.size()), QStringLiteral("100011")}};
        QVERIFY2(shape.subPathLayers() == expected, qPrintable(layersText(shape.subPathLayers())));
        QCOMPARE(shape.polygons(), QList<QPolygonF>{Square500});
    }

    void secondFillWithoutPointsTakesOverTheEntry()
    {
        // A line distance of 0 hatches nothing; its entry lands on the key
        // of the fill before it and replaces it.
        FilledShape shape;
        shape.fillParams = {scanSetting(50.0f), customSetting(0.0f), disabledSetting()};
        shape.generateFill();
        const qsizetype n = engineHatch({Square500}, shape.fillParams.at(0), 0).size();
        QVERIFY(n > 0);
        QCOMPARE(shape.fillPoints.size(), n);
        // The custom setting is second in the list, hence 100010. It adds no points, so its key is
        // n again, and a map holds one value per key.
        const LayerMap expected{{int(n), QStringLiteral("100010")}};
        QVERIFY2(shape.subPathLayers() == expected, qPrintable(layersText(shape.subPathLayers())));
    }

    // The key is 100009 plus the position counted from 0, for the first three positions. From the
    // fourth on the value is empty, but the entry itself is still made.
    void customLayerKeys_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("key");
        QTest::newRow("first") << 0 << QStringLiteral("100009");
        QTest::newRow("second") << 1 << QStringLiteral("100010");
        QTest::newRow("third") << 2 << QStringLiteral("100011");
        QTest::newRow("fourth has no key") << 3 << QString();
        QTest::newRow("fifth has no key") << 4 << QString();
    }

    void customLayerKeys()
    {
        QFETCH(int, position);
        QFETCH(QString, key);
        FilledShape shape;
        // Fills the places before the tested one with disabled settings, so position alone decides
        // the key. The list ends at the tested setting; for position 4 it has five entries.
        shape.fillParams = QList<fillParam>(position + 1, disabledSetting());
        shape.fillParams[position] = customSetting(50.0f);
        shape.generateFill();
        QVERIFY(!shape.fillPoints.isEmpty());
        const LayerMap expected{{int(shape.fillPoints.size()), key}};
        QVERIFY2(shape.subPathLayers() == expected, qPrintable(layersText(shape.subPathLayers())));
    }

    // Truncation goes toward zero. The row for -45.9 tells it from rounding down, which would give
    // -46, and 45.9 tells it from rounding to the nearest, which would give 46.
    void angleReachesTheEngineTruncated_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<int>("engineAngle");
        QTest::newRow("45.9") << 45.9 << 45;
        QTest::newRow("-45.9") << -45.9 << -45;
        QTest::newRow("89.99") << 89.99 << 89;
    }

    void angleReachesTheEngineTruncated()
    {
        QFETCH(double, angle);
        QFETCH(int, engineAngle);
        FilledShape shape;
        shape.fillParams = {scanSetting(30.0f, angle, 1)};
        shape.generateFill();
        const QList<QPointF> expected = engineHatch({Square500}, shape.fillParams.at(0), engineAngle);
        QVERIFY(!expected.isEmpty());
        QCOMPARE(shape.fillPoints, expected);
        // The next whole angle is a different hatch: the comparison above
        // does tell the angles apart.
        QVERIFY(engineHatch({Square500}, shape.fillParams.at(0), engineAngle + 1) != expected);
    }

    void indentOutlinesKept_data()
    {
        QTest::addColumn<double>("indent");
        QTest::addColumn<bool>("keep");
        QTest::addColumn<QRectF>("bounds"); // of the kept outlines; null: none kept
        QTest::newRow("indent 0 keeps the marking polygons") << 0.0 << true << QRectF(0, 0, 500, 500);
        // The indent comes off both sides: 500 - 2 * 25 = 450.
        QTest::newRow("indent 25 keeps the indented outline") << 25.0 << true << QRectF(25, 25, 450, 450);
        QTest::newRow("switch off") << 25.0 << false << QRectF();
    }

    void indentOutlinesKept()
    {
        QFETCH(double, indent);
        QFETCH(bool, keep);
        QFETCH(QRectF, bounds);
        FilledShape shape;
        fillParam f = scanSetting(50.0f);
        f.indent = indent;
        f.enbaleindentOutline = keep;
        // The same setting stands before and after a disabled one, so the result shows that both
        // enabled settings add their outline and the disabled one adds none.
        shape.fillParams = {f, disabledSetting(), f};
        shape.generateFill();
        if (bounds.isNull()) {
            QVERIFY(shape.indentOutlines.isEmpty());
            return;
        }
        // One entry per setting that keeps them, in order.
        QCOMPARE(shape.indentOutlines.size(), 2);
        for (const QPolygonF &outline : std::as_const(shape.indentOutlines))
            QCOMPARE(outline.boundingRect(), bounds);
        // Without an indent the kept outline is the marking polygon itself, point for point, not
        // just one with the same bounds.
        if (indent == 0.0)
            QCOMPARE(shape.indentOutlines, (QList<QPolygonF>{Square500, Square500}));
        QCOMPARE(shape.polygons(), QList<QPolygonF>{Square500});
    }

    void ringFillReplacesTheOutline()
    {
        FilledShape shape;
        shape.fillParams = {scanSetting(50.0f), ringSetting(50.0f), disabledSetting()};
        shape.generateFill();
        // Offsets 0, 50, 100, 150 and 200; 250 leaves nothing.
        const QList<QPolygonF> rings = shape.polygons();
        // Rings take the place of the marking polygons, so they are read through polygons(). Ring
        // 0 is the square itself, and ring 4 is inset by 200, leaving 100 by 100.
        QCOMPARE(rings.size(), 5);
        for (int k = 0; k < 5; ++k) {
            const double inset = 50.0 * k;
            QVERIFY2(rings.at(k).isClosed(), qPrintable(QStringLiteral("ring %1").arg(k)));
            QCOMPARE(rings.at(k).boundingRect(), QRectF(QPointF(inset, inset), QPointF(500 - inset, 500 - inset)));
        }
        // The hatch of the setting before is dropped, its layer entry stays.
        QVERIFY(shape.fillPoints.isEmpty());
        // The entry keeps the point count of the first hatch as its key, although fillPoints is
        // empty by now. The count therefore has to come from the engine, not from the shape. The
        // value 1 is the layer of a shape that was given none.
        const int hatched = int(engineHatch({Square500}, shape.fillParams.at(0), 0).size());
        const LayerMap expected{{hatched, QStringLiteral("1")}};
        QVERIFY2(shape.subPathLayers() == expected, qPrintable(layersText(shape.subPathLayers())));
    }

    void settingAfterARingFillHatchesTheRings()
    {
        FilledShape shape;
        shape.fillParams = {ringSetting(100.0f), scanSetting(40.0f, 30.0), disabledSetting()};
        shape.generateFill();
        // Rings 100 apart have sides of 500, 300 and 100, and the next would have a negative side.
        // The setting after them is fed all three rings instead of the original square, so the
        // order of the settings matters.
        QCOMPARE(shape.polygons().size(), 3);
        const QList<QPointF> expected = engineHatch(shape.polygons(), shape.fillParams.at(1), 30);
        QVERIFY(!expected.isEmpty());
        QCOMPARE(shape.fillPoints, expected);
    }

    void ringFillWithoutDistanceMakesNoRings_data()
    {
        QTest::addColumn<float>("distance");
        QTest::newRow("0") << 0.0f;
        QTest::newRow("negative") << -50.0f;
        // Every comparison with NaN is false, so a test for a distance of 0 or less would not
        // catch this row, while a test for more than 0 turns all three rows away.
        QTest::newRow("NaN") << float(NAN);
    }

    void ringFillWithoutDistanceMakesNoRings()
    {
        QFETCH(float, distance);
        FilledShape shape;
        shape.fillParams = {scanSetting(50.0f), ringSetting(distance), disabledSetting()};
        shape.generateFill();
        // A ring setting that yields no rings must not act as one that does: the marking polygon
        // stays, and so does the hatch made before it.
        QCOMPARE(shape.polygons(), QList<QPolygonF>{Square500});
        QCOMPARE(shape.fillPoints, engineHatch({Square500}, shape.fillParams.at(0), 0));
    }

    void ringFillOfAShapeWithoutPolygons()
    {
        // The empty list has to be passed, since the default argument would give the shape a
        // square. The ring fill then starts from no outline and must end with none.
        FilledShape shape(QList<QPolygonF>{});
        shape.fillParams = {ringSetting(50.0f)};
        shape.generateFill();
        QVERIFY(shape.polygons().isEmpty());
        QVERIFY(shape.fillPoints.isEmpty());
    }

    void bakeOfARectangleFillsIt()
    {
        GraphicsShapeRectItem rect(QRect(-250, -250, 500, 500), false);
        rect.fillParams = {scanSetting(50.0f), disabledSetting(), disabledSetting()};
        // The bake runs the fill itself, so fillParams have to be set before it. The expected
        // hatch is made from the polygons the bake leaves behind.
        rect.bakeTransform();
        const QList<QPointF> expected = engineHatch(rect.polygons(), rect.fillParams.at(0), 0);
        QVERIFY(!expected.isEmpty());
        QCOMPARE(rect.fillPoints, expected);
        QCOMPARE(rect.subPathLayers().size(), 1);
    }

    // A setting whose fill is refused (too many lines, outline beyond the
    // clipping range) is left out with a warning naming the item; the
    // other settings fill as usual.
    void refusedFillIsLeftOut_data()
    {
        QTest::addColumn<QList<QPolygonF>>("marking");
        QTest::addColumn<fillParam>("refused");
        QTest::addColumn<QString>("reason");
        // 500 / 5e-8 gives the 10^10 lines of the row's name. The reason is a fragment of the
        // warning, matched literally after escaping.
        QTest::newRow("10^10 lines") << QList<QPolygonF>{Square500} << scanSetting(5e-8f)
                                     << QStringLiteral("超过了每个对象允许的");
        fillParam indented = scanSetting(50.0f);
        indented.indent = 1.0;
        const QPolygonF far = closedRect(0, 0, 1e17, 1e17);
        QTest::newRow("indent beyond the clipping range")
            << QList<QPolygonF>{far} << indented << QStringLiteral("裁剪库");
        QTest::newRow("rings beyond the clipping range")
            << QList<QPolygonF>{closedRect(0, 0, 1e19, 1e19)} << ringSetting(1e15f) << QStringLiteral("裁剪库");
    }
    void refusedFillIsLeftOut()
    {
        QFETCH(QList<QPolygonF>, marking);
        QFETCH(fillParam, refused);
        QFETCH(QString, reason);
        FilledShape shape(marking);
        shape.setIndexLayer(QStringLiteral("4"));
        // The refused setting comes first, so the one after it proves that the run goes on. Its
        // distance of 1e16 keeps the number of lines small even on the far square, whose side is
        // 1e17.
        shape.fillParams = {refused, scanSetting(1e16f)};
        // The test fails if this warning does not arrive. The number in it counts settings from 1,
        // so the first is Fill 1.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Fill 1 of the rectangle at \\(0, 0\\) left out: .*")
                                                + QRegularExpression::escape(reason)));
        shape.generateFill();
        // One line across the square; none within the crossing bound of the far one.
        const QList<QPointF> second = engineHatch(marking, shape.fillParams.at(1), 0);
        QCOMPARE(shape.fillPoints, second);
        // The key counts the points of the second setting alone, so the refused one has left
        // nothing behind. The marking polygons are unchanged too, even where the refused setting
        // was a ring fill.
        QCOMPARE(shape.subPathLayers(), (LayerMap{{int(second.size()), QStringLiteral("4")}}));
        QCOMPARE(shape.polygons(), marking);
    }

    // A fill made apart (on a worker thread) is taken by the next
    // generateFill only where the shape is fed exactly what the fill was
    // made from; anything changed since, and the shape makes its own.
    void madeFillTakenOnlyWhereItsSourceHolds_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("taken");
        QTest::newRow("nothing changed") << QString() << true;
        // The layer is not part of what the fill was made from, so a new layer leaves the made
        // fill usable.
        QTest::newRow("layer changed") << QStringLiteral("layer") << true;
        QTest::newRow("one coordinate moved") << QStringLiteral("outline") << false;
        QTest::newRow("spacing changed") << QStringLiteral("setting") << false;
        QTest::newRow("bars and modules counted") << QStringLiteral("cells") << false;
        QTest::newRow("work area changed") << QStringLiteral("area") << false;
        QTest::newRow("cancelled, not made") << QStringLiteral("unmade") << false;
    }
    void madeFillTakenOnlyWhereItsSourceHolds()
    {
        QFETCH(QString, change);
        QFETCH(bool, taken);
        const QList<QPolygonF> marking{Square500, closedRect(100, 100, 200, 200)};
        FilledShape shape(marking);
        shape.fillParams = {scanSetting(80.0f)};
        shape.generateFill();

        const QList<fillParam> settings{scanSetting(30.0f, 20.0, 1)};
        // The source is captured with the new settings while the shape still holds the old ones,
        // as when a fill is prepared ahead of a change.
        auto made = std::make_shared<ShapeFill>(shape.fillSource(settings));
        made->make();
        QVERIFY(made->made);
        // A mark no fill of the engine makes: seen only if the fill is taken.
        const QPointF planted(-7.25, 3.5);
        made->fillPoints.append(planted);
        if (change == QLatin1String("unmade"))
            made->made = false;

        QList<QPolygonF> fed = marking;
        qsizetype cells = 0;
        shape.fillParams = settings;
        if (change == QLatin1String("layer"))
            shape.setIndexLayer(QStringLiteral("7"));
        else if (change == QLatin1String("outline"))
            fed[1][2].rx() += 1e-9;
        else if (change == QLatin1String("setting"))
            shape.fillParams[0].dist = 31.0f;
        else if (change == QLatin1String("cells"))
            cells = 1;
        const int units = workAreaUnits;
        if (change == QLatin1String("area"))
            workAreaUnits = units + 50;
        shape.useMadeFill(made);
        // Stands for the bake feeding the shape its polygons. Polygons, settings and offered fill
        // all have to be in place before generateFill, which is where the offer is taken or passed
        // over.
        shape.m_polygons = fed;
        shape.generateFill(cells);
        // Put back before the first check, because a failing QCOMPARE returns from the function
        // and would leave the changed global to later tests.
        workAreaUnits = units;
        shape.useMadeFill(nullptr);

        QCOMPARE(shape.fillPoints.contains(planted), taken);
        FilledShape own(fed);
        own.setIndexLayer(shape.indexLayer());
        own.fillParams = shape.fillParams;
        own.generateFill(cells);
        QVERIFY(!own.fillPoints.isEmpty());
        // The planted point was appended last, so leaving off the last point gives the fill as it
        // was made. Where the offer was passed over, the whole list must match.
        if (taken)
            QCOMPARE(shape.fillPoints.first(shape.fillPoints.size() - 1), own.fillPoints);
        else
            QCOMPARE(shape.fillPoints, own.fillPoints);
        // The layer keys follow the shape's layer at the time, made apart or not.
        QCOMPARE(shape.subPathLayers().values(), own.subPathLayers().values());
    }

    // A fill made apart gives what generateFill gives, settings and all,
    // whatever thread made it.
    void fillMadeApartIsTheShapesOwn_data()
    {
        QTest::addColumn<QList<fillParam>>("settings");
        QTest::addColumn<qsizetype>("cells");
        fillParam indented = scanSetting(25.0f, 33.0, 4);
        indented.indent = 12;
        indented.enbaleindentOutline = true;
        QTest::newRow("five methods")
            << QList<fillParam>{scanSetting(20.0f, 0, 0), scanSetting(22.0f, 15, 1), scanSetting(24.0f, 30, 2),
                                scanSetting(26.0f, 60, 3), scanSetting(28.0f, 80, 4)}
            << qsizetype(0);
        QTest::newRow("indent outline, custom") << QList<fillParam>{indented, customSetting(40.0f)} << qsizetype(0);
        QTest::newRow("rings, then a hatch") << QList<fillParam>{ringSetting(30.0f), scanSetting(15.0f, 45, 1)}
                                             << qsizetype(0);
        // A spacing of 0 hatches nothing and 5e-8 is refused, so this row also compares the report
        // of what was left out.
        QTest::newRow("a spacing of 0, refused lines")
            << QList<fillParam>{scanSetting(0.0f), scanSetting(5e-8f), scanSetting(30.0f)} << qsizetype(0);
        QTest::newRow("bars and modules") << QList<fillParam>{scanSetting(18.0f, 90, 1)} << qsizetype(2);
    }
    void fillMadeApartIsTheShapesOwn()
    {
        QFETCH(QList<fillParam>, settings);
        QFETCH(qsizetype, cells);
        const QList<QPolygonF> marking{closedRect(0, 0, 60, 400), closedRect(100, 0, 160, 400), Square500,
                                       closedRect(200, 200, 300, 320)};
        FilledShape own(marking);
        own.setIndexLayer(QStringLiteral("3"));
        own.fillParams = settings;
        own.generateFill(cells);

        FilledShape shape(marking);
        shape.setIndexLayer(QStringLiteral("3"));
        // The fill source is requested with the settings alone, so the count of cells reaches the
        // shape through this earlier run.
        shape.generateFill(cells);
        auto made = std::make_shared<ShapeFill>(shape.fillSource(settings));
        GenerationFeedback feedback;
        std::thread worker([made, &feedback] { made->make(&feedback); });
        // The join comes before anything of the made fill is read, and before feedback, which the
        // worker holds by reference, goes out of scope.
        worker.join();
        QVERIFY(made->made);
        shape.fillParams = settings;
        // A generateFill may put rings in place of the polygons, so the marking is fed anew for
        // the run that is offered the made fill.
        shape.m_polygons = marking;
        shape.useMadeFill(made);
        shape.generateFill(cells);
        QCOMPARE(shape.polygons(), own.polygons());
        QCOMPARE(shape.fillPoints, own.fillPoints);
        QVERIFY2(shape.subPathLayers() == own.subPathLayers(), qPrintable(layersText(shape.subPathLayers())));
        QCOMPARE(shape.indentOutlines, own.indentOutlines);
        QCOMPARE(shape.fillLeftOut(), own.fillLeftOut());
    }

    // The operator's cancel is heard within a setting, not only between
    // settings: a fill of a million lines stops, made nothing.
    void cancelStopsAFillWithinASetting()
    {
        QList<QPolygonF> marking;
        // Each rectangle is 50000 high, and at a spacing of 0.05 that is 50000 / 0.05 = 1,000,000
        // lines. All of it is one setting, so a cancel heard only between settings would come too
        // late.
        for (int i = 0; i < 20; ++i)
            marking << closedRect(i * 600.0, 0, i * 600.0 + 500, 50000);
        FilledShape shape(marking);
        shape.generateFill();
        auto made = std::make_shared<ShapeFill>(shape.fillSource({scanSetting(0.05f, 0, 1)}));
        GenerationFeedback feedback;
        std::atomic<bool> ended{false};
        std::thread worker([made, &feedback, &ended] {
            made->make(&feedback);
            ended = true;
        });
        // Waits until the work has visibly begun, so the cancel meets a running fill. The ended
        // flag keeps the wait from hanging on a fill that finished first.
        QTRY_VERIFY_WITH_TIMEOUT(feedback.progress() > 0 || ended, 60000);
        // Noted before the cancel, because afterwards a fill that finished by itself could not be
        // told from one that was stopped.
        const bool endedEarly = ended;
        feedback.cancel();
        QTRY_VERIFY_WITH_TIMEOUT(ended, 20000);
        worker.join();
        // These checks follow the join, since a failing one returns at once and destroying a
        // thread that was not joined ends the program.
        QVERIFY(!endedEarly);
        QVERIFY(!made->made);
        QVERIFY(feedback.progress() < 100);
    }
};

VELTRANE_TEST(TestShapeFill)
#include "tst_ShapeFill.moc"
