#include "canvas/items/GraphicsBaseShape.h"
#include "canvas/items/GraphicsShapeRectItem.h"
#include "geometry/FillPolygonDry.h"

#include <QObject>
#include <QRegularExpression>
#include <QTest>

#include "TestRegistry.h"

#include <cmath>

namespace {

QPolygonF closedRect(double x0, double y0, double x1, double y1)
{
    return QPolygonF({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}});
}

const QPolygonF Square500 = closedRect(0, 0, 500, 500);

// A marking shape whose marking polygons are given, as a bake leaves them.
class FilledShape : public GraphicsBaseShape
{
public:
    explicit FilledShape(const QList<QPolygonF> &marking = {Square500})
        : GraphicsBaseShape(nullptr, QRect())
    {
        shapeId = VectorFileShapeId;
        m_polygons = marking;
    }
};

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

fillParam customSetting(float distance)
{
    fillParam f = scanSetting(distance);
    f.useCustom = true;
    return f;
}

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

QString layersText(const QMap<int, QString> &layers)
{
    QStringList parts;
    for (auto it = layers.cbegin(); it != layers.cend(); ++it)
        parts << QStringLiteral("%1:\"%2\"").arg(it.key()).arg(it.value());
    return QLatin1Char('{') + parts.join(QLatin1Char(',')) + QLatin1Char('}');
}

} // namespace

using LayerMap = QMap<int, QString>;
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
        const LayerMap expected{{int(n), QStringLiteral("100010")}};
        QVERIFY2(shape.subPathLayers() == expected, qPrintable(layersText(shape.subPathLayers())));
    }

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
        shape.fillParams = QList<fillParam>(position + 1, disabledSetting());
        shape.fillParams[position] = customSetting(50.0f);
        shape.generateFill();
        QVERIFY(!shape.fillPoints.isEmpty());
        const LayerMap expected{{int(shape.fillPoints.size()), key}};
        QVERIFY2(shape.subPathLayers() == expected, qPrintable(layersText(shape.subPathLayers())));
    }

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
        QCOMPARE(rings.size(), 5);
        for (int k = 0; k < 5; ++k) {
            const double inset = 50.0 * k;
            QVERIFY2(rings.at(k).isClosed(), qPrintable(QStringLiteral("ring %1").arg(k)));
            QCOMPARE(rings.at(k).boundingRect(), QRectF(QPointF(inset, inset), QPointF(500 - inset, 500 - inset)));
        }
        // The hatch of the setting before is dropped, its layer entry stays.
        QVERIFY(shape.fillPoints.isEmpty());
        const int hatched = int(engineHatch({Square500}, shape.fillParams.at(0), 0).size());
        const LayerMap expected{{hatched, QStringLiteral("1")}};
        QVERIFY2(shape.subPathLayers() == expected, qPrintable(layersText(shape.subPathLayers())));
    }

    void settingAfterARingFillHatchesTheRings()
    {
        FilledShape shape;
        shape.fillParams = {ringSetting(100.0f), scanSetting(40.0f, 30.0), disabledSetting()};
        shape.generateFill();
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
        QTest::newRow("NaN") << float(NAN);
    }

    void ringFillWithoutDistanceMakesNoRings()
    {
        QFETCH(float, distance);
        FilledShape shape;
        shape.fillParams = {scanSetting(50.0f), ringSetting(distance), disabledSetting()};
        shape.generateFill();
        QCOMPARE(shape.polygons(), QList<QPolygonF>{Square500});
        QCOMPARE(shape.fillPoints, engineHatch({Square500}, shape.fillParams.at(0), 0));
    }

    void ringFillOfAShapeWithoutPolygons()
    {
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
        shape.fillParams = {refused, scanSetting(1e16f)};
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Fill 1 of the rectangle at \\(0, 0\\) left out: .*")
                                                + QRegularExpression::escape(reason)));
        shape.generateFill();
        // One line across the square; none within the crossing bound of the far one.
        const QList<QPointF> second = engineHatch(marking, shape.fillParams.at(1), 0);
        QCOMPARE(shape.fillPoints, second);
        QCOMPARE(shape.subPathLayers(), (LayerMap{{int(second.size()), QStringLiteral("4")}}));
        QCOMPARE(shape.polygons(), marking);
    }
};

VELTRANE_TEST(TestShapeFill)
#include "tst_ShapeFill.moc"
