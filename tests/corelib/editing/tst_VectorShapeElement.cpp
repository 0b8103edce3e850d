/*
 * Builds GraphicsPLTShape from a path or from canvas text and checks what it holds after a save, a
 * load, a paint or a copy. In a round trip saveElement turns one shape into text and loadElement
 * fills a second, empty shape from it. The fill checks start from hand-written text instead, so
 * that older forms can be fed in. The painting check swaps the shared layerColorList and has to
 * put it back.
 */
#include "../items/ItemTestSupport.h"
#include "EditingTestSupport.h"

#include <QImage>
#include <QPainter>
#include "TestWait.h"

#include "TestRegistry.h"

namespace {

// Two decimals for each coordinate, a space between points and a bar between polygons, so (100, 0)
// becomes (100.00,0.00). The rounding lets two outlines match when saving has shifted a coordinate
// slightly.
QString polygonsText(const QList<QPolygonF> &polygons)
{
    QStringList parts;
    for (const QPolygonF &polygon : polygons) {
        QStringList points;
        for (const QPointF &p : polygon)
            points << QStringLiteral("(%1,%2)").arg(p.x(), 0, 'f', 2).arg(p.y(), 0, 'f', 2);
        parts << points.join(QLatin1Char(' '));
    }
    return parts.join(QStringLiteral(" | "));
}

// A project canvas of one 100 x 100 rectangle whose "fill" section holds
// the given attributes.
QString rectWithFill(const QString &fillAttributes)
{
    return QStringLiteral(
               "<canvas><rect x=\"10\" y=\"20\" m_m11=\"1\" m_m22=\"1\" m_m33=\"1\"><fill %1/>"
               "<param width=\"100\" height=\"100\" svgPath=\"\"><data1 len=\"1\"><data0 len=\"4\" x0=\"0\" "
               "y0=\"0\" x1=\"100\" y1=\"0\" x2=\"100\" y2=\"100\" x3=\"0\" y3=\"100\"/></data1></param></rect>"
               "</canvas>")
        .arg(fillAttributes);
}

} // namespace

class TestVectorShapeElement : public QObject
{
    Q_OBJECT
private slots:
    void givenPathBecomesTheOutline()
    {
        QPainterPath path;
        // The rectangle spans 100 to 400 across and 200 to 300 down, so its centre is (250, 250).
        // Taking that centre away gives the polygon from (-150, -50). The source polygon stays in
        // place with y negated, so 200 to 300 becomes -300 to -200.
        path.addRect(100, 200, 300, 100);
        GraphicsPLTShape shape(QString(), true, path);
        QCOMPARE(shape.shapeId, int(VectorFileShapeId));
        QCOMPARE(shape.width, 300.0);
        QCOMPARE(shape.height, 100.0);
        QCOMPARE(shape.polygons().value(0).boundingRect(), QRectF(-150, -50, 300, 100));
        // Source polygons are kept with y pointing up.
        QCOMPARE(shape.sourcePolygons().value(0).boundingRect(), QRectF(100, -300, 300, 100));

        // Nothing to draw means an empty list, not a list with an empty polygon. Once a file name
        // is given, the path beside it is no fallback, so an unknown suffix leaves no polygons
        // either.
        GraphicsPLTShape empty(QString(), true, QPainterPath());
        QVERIFY(empty.polygons().isEmpty());
        GraphicsPLTShape unknownFile(QStringLiteral("drawing.xyz"), true, path);
        QVERIFY(unknownFile.polygons().isEmpty());
    }

    void elementNames_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("element");
        QTest::addColumn<int>("readBack");
        QTest::newRow("rect") << 3 << "rect" << 3;
        QTest::newRow("roundrect") << 4 << "roundrect" << 4;
        QTest::newRow("ellipse") << 5 << "ellipse" << 5;
        QTest::newRow("bezier") << 6 << "bezier" << 6;
        QTest::newRow("polygon") << 7 << "polygon" << 7;
        QTest::newRow("polyline") << 8 << "polyline" << 8;
        // The last two ids share the element name plt, which reads back as 14. A line saved as 2
        // therefore returns as 14, the one row whose id changes.
        QTest::newRow("line") << 2 << "plt" << 14;
        QTest::newRow("path") << 14 << "plt" << 14;
    }

    void elementNames()
    {
        QFETCH(int, id);
        QFETCH(QString, element);
        QFETCH(int, readBack);
        std::unique_ptr<GraphicsPLTShape> shape(makeRect({1234, 567}, 300, 100, id));
        shape->setProperty("round", 0.25);
        shape->layerIndex = QStringLiteral("3");
        shape->markParam.SPEED = 777;
        shape->fillParams[1].enableFill = true;
        shape->fillParams[1].dist = 0.5f;
        const QString text = saveElement(shape.get());
        QVERIFY2(text.contains(QStringLiteral("<%1 ").arg(element)), qPrintable(text.left(80)));

        GraphicsPLTShape read(QString(), false, QPainterPath());
        QVERIFY(loadElement(text, &read));
        QCOMPARE(read.shapeId, readBack);
        QCOMPARE(read.pos(), QPointF(1234, 567));
        QCOMPARE(read.layerIndex, QStringLiteral("3"));
        QCOMPARE(read.markParam.SPEED, 777.0);
        QCOMPARE(read.fillParams.value(1).enableFill, true);
        // The item's own record comes back as it was written.
        QCOMPARE(read.fillParam1.enableFill, shape->fillParam1.enableFill);
        QCOMPARE(read.fillParam1.enableOutline, shape->fillParam1.enableOutline);
        QCOMPARE(polygonsText(read.polygons()), polygonsText(shape->polygons()));
        QCOMPARE(read.property("round").toDouble(), id == 4 ? 0.25 : 0.0);
    }

    void numbersUseSixDigits()
    {
        QPainterPath path;
        path.moveTo(0, 0);
        // Six significant digits, not six decimals: 12345.678 is written as 12345.7, and 1234567
        // would need a seventh digit and so turns to 1.23457e+06. Points are numbered from 0, so
        // these two are x1 and x2.
        path.lineTo(12345.678, 0);
        path.lineTo(1234567, -10);
        GraphicsPLTShape shape(QString(), true, path);
        const QString text = saveElement(&shape);
        QVERIFY(text.contains(QStringLiteral("x1=\"12345.7\"")));
        QVERIFY(text.contains(QStringLiteral("x2=\"1.23457e+06\"")));
        GraphicsPLTShape read(QString(), false, QPainterPath());
        QVERIFY(loadElement(text, &read));
        QCOMPARE(read.sourcePolygons().value(0).value(1).x(), 12345.7);
    }

    void olderSingleFillForm()
    {
        const QString text = QStringLiteral(
            "<canvas><plt x=\"10\" y=\"20\" m_m11=\"1\" m_m22=\"1\" m_m33=\"1\"><fill dist=\"0.2\" angle=\"45\" enableFill=\"1\" index=\"1\"/>"
            "<param width=\"100\" height=\"100\" svgPath=\"\"><data path=\"IN@@SP1\"/>"
            "<data1 len=\"1\"><data0 len=\"4\" x0=\"0\" y0=\"0\" x1=\"100\" y1=\"0\" x2=\"100\" y2=\"100\" "
            "x3=\"0\" y3=\"100\"/></data1></param><unknown/></plt></canvas>");
        GraphicsPLTShape read(QString(), false, QPainterPath());
        QVERIFY(loadElement(text, &read));
        QCOMPARE(read.fillParams.size(), 3);
        QCOMPARE(read.fillParams.at(0).enableFill, true);
        // The one setting is spread over three entries that share its angle, but only the first
        // keeps its hatching on.
        QCOMPARE(read.fillParams.at(0).angle, 45.0);
        QCOMPARE(read.fillParams.at(1).angle, 45.0);
        QCOMPARE(read.fillParams.at(1).enableFill, false);
        QCOMPARE(read.fillParams.at(2).enableFill, false);
        // The path attribute is split at each @ and the empty part between two of them is kept, so
        // IN@@SP1 gives three entries, not two.
        QCOMPARE(read.commandList(), (QStringList{"IN", "", "SP1"}));
        QCOMPARE(read.width, 100.0);
        QCOMPARE(read.layerIndex, QStringLiteral("1"));
    }

    // A file is of the older single-fill form when it holds no second and
    // third setting, not because its first spacing is 0: a first setting
    // of spacing 0 beside two more keeps all three.
    void fillFormFollowsWhatTheFileHolds_data()
    {
        QTest::addColumn<QString>("fill");
        QTest::addColumn<QList<double>>("angles");
        QTest::addColumn<QList<bool>>("hatched");
        QTest::addColumn<QList<double>>("spacings");
        QTest::newRow("first spacing 0 beside two more settings")
            << QStringLiteral(R"(dist0="0" angle0="10" enableFill0="1" dist1="30" angle1="90" enableFill1="1" )"
                              R"(dist2="25" angle2="45" enableFill2="1" dist="0" angle="10" enableFill="1")")
            << QList<double>{10, 90, 45} << QList<bool>{true, true, true} << QList<double>{0, 30, 25};
        // A second setting alone is enough to make this the newer form. What the text leaves out
        // then reads as 0 or off, as the third angle and the second spacing do; nothing is copied
        // over from the first setting.
        QTest::newRow("first spacing 0, the second setting only")
            << QStringLiteral(R"(dist0="0" angle0="10" enableFill0="1" angle1="90" enableFill1="1" )"
                              R"(dist="0" angle="10" enableFill="1")")
            << QList<double>{10, 90, 0} << QList<bool>{true, true, false} << QList<double>{0, 0, 0};
        QTest::newRow("older single-fill form")
            << QStringLiteral(R"(dist="20" angle="45" enableFill="1")") << QList<double>{45, 45, 45}
            << QList<bool>{true, false, false} << QList<double>{20, 20, 20};
        // A numbered setting 0 alone does not make the newer form, so its zeros give way to the
        // unnumbered 20 and 45, which go to all three entries.
        QTest::newRow("older single-fill form with a numbered first setting")
            << QStringLiteral(R"(dist0="0" angle0="0" enableFill0="0" dist="20" angle="45" enableFill="1")")
            << QList<double>{45, 45, 45} << QList<bool>{true, false, false} << QList<double>{20, 20, 20};
    }
    void fillFormFollowsWhatTheFileHolds()
    {
        QFETCH(QString, fill);
        QFETCH(QList<double>, angles);
        QFETCH(QList<bool>, hatched);
        QFETCH(QList<double>, spacings);
        const QString text = rectWithFill(fill);
        GraphicsPLTShape read(QString(), false, QPainterPath());
        QVERIFY(loadElement(text, &read));
        // Saved and read again, it stays as it was read.
        GraphicsPLTShape again(QString(), false, QPainterPath());
        QVERIFY(loadElement(saveElement(&read), &again));
        for (const GraphicsPLTShape *shape : {&read, &again}) {
            QCOMPARE(shape->fillParams.size(), 3);
            for (int i = 0; i < 3; ++i) {
                const fillParam &f = shape->fillParams.at(i);
                // Values are compared exactly. The rows use whole numbers, which pass through
                // six-digit text and float unchanged; a spacing such as 0.2 could differ in its
                // last bits.
                QVERIFY2(f.angle == angles.at(i) && f.enableFill == hatched.at(i) && f.dist == spacings.at(i),
                         qPrintable(QStringLiteral("%1 setting %2: angle %3, hatch %4, spacing %5")
                                        .arg(shape == &read ? "read" : "read again")
                                        .arg(i + 1)
                                        .arg(f.angle)
                                        .arg(f.enableFill)
                                        .arg(f.dist)));
            }
        }
    }

    // The item's own fill record, whose switches decide whether its outline
    // is marked, reads as written: older writers put setting 0 there, a
    // record of fewer settings switches on what any of them had, and without
    // the unnumbered attributes it is setting 0.
    void ownFillRecordReadsAsWritten_data()
    {
        QTest::addColumn<QString>("fill");
        QTest::addColumn<bool>("ownFill");
        QTest::addColumn<bool>("ownOutline");
        QTest::addColumn<bool>("firstOutline");
        // Setting 0 is hatched without an outline, settings 1 and 2 are outlined without hatching.
        // The text ends in a space so that the unnumbered attributes can be joined on directly.
        const QString settings = QStringLiteral(
            R"(dist0="20" enableFill0="1" enableOutline0="0" dist1="20" enableFill1="0" enableOutline1="1" )"
            R"(dist2="20" enableFill2="0" enableOutline2="1" )");
        // The own outline stays off although settings 1 and 2 have theirs on: the unnumbered
        // switch is taken as written and not worked out from the list.
        QTest::newRow("hatch only, the other settings outlined")
            << settings + QStringLiteral(R"(dist="20" enableFill="1" enableOutline="0")") << true << false << false;
        QTest::newRow("outlined by another setting")
            << settings + QStringLiteral(R"(dist="20" enableFill="1" enableOutline="1")") << true << true << false;
        QTest::newRow("no unnumbered attributes") << settings << true << false << false;
        QTest::newRow("older single-fill form")
            << QStringLiteral(R"(dist="20" enableFill="0" enableOutline="1")") << false << true << true;
    }
    void ownFillRecordReadsAsWritten()
    {
        QFETCH(QString, fill);
        QFETCH(bool, ownFill);
        QFETCH(bool, ownOutline);
        QFETCH(bool, firstOutline);
        const QString text = rectWithFill(fill);
        GraphicsPLTShape read(QString(), false, QPainterPath());
        QVERIFY(loadElement(text, &read));
        QCOMPARE(read.fillParam1.enableFill, ownFill);
        QCOMPARE(read.fillParam1.enableOutline, ownOutline);
        QCOMPARE(read.fillParams.value(0).enableOutline, firstOutline);
        QCOMPARE(read.fillParam1.dist, 20.0f);
        // Saved again, it reads the same.
        GraphicsPLTShape again(QString(), false, QPainterPath());
        QVERIFY(loadElement(saveElement(&read), &again));
        QCOMPARE(again.fillParam1.enableFill, ownFill);
        QCOMPARE(again.fillParam1.enableOutline, ownOutline);
        QCOMPARE(again.fillParams.value(0).enableOutline, firstOutline);
    }

    void customFillLayersPaintInTheirColours()
    {
        // The colour list is shared, so the old one is put back before the first comparison. A
        // failed QCOMPARE leaves the function at once, and restoring after it would let the two
        // colours leak into later tests.
        const QList<QColor> saved = layerColorList;
        layerColorList = {Qt::red, Qt::green};
        QPainterPath path;
        path.addRect(0, 0, 100, 100);
        GraphicsPLTShape shape(QString(), true, path);
        shape.fillParam1.enableOutline = false;
        shape.fillParams[0].useCustom = true;
        shape.fillParams[0].fillLayer = QStringLiteral("2");
        // The points go in pairs, giving one line at y -20 and one at y 20. The numbers in the
        // layer list mark where each layer's points end: the first two belong to layer 1, the
        // first colour, and the next two to 100009, which must come out in the second colour.
        shape.fillPoints = {{-40, -20}, {40, -20}, {-40, 20}, {40, 20}};
        shape.m_subPathLayers = {{2, QStringLiteral("1")}, {4, QStringLiteral("100009")}};
        QImage image(100, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // The shift puts the shape's own origin at the middle of the image, so y -20 lands on
        // pixel row 30 and y 20 on row 70, the two rows checked below.
        painter.translate(50, 50);
        shape.paint(&painter, nullptr, nullptr);
        painter.end();
        layerColorList = saved;
        QCOMPARE(image.pixelColor(50, 30), QColor(Qt::red));
        QCOMPARE(image.pixelColor(50, 70), QColor(Qt::green));
    }

    void duplicateKeepsIdRoundAndOutline()
    {
        std::unique_ptr<GraphicsPLTShape> shape(makeRect({500, 600}, 300, 100, RoundRectShapeId));
        shape->setProperty("round", 0.2);
        shape->rotateTo(30, 0, 0);
        std::unique_ptr<QGraphicsItem> copy(shape->duplicate());
        // static_cast makes no check at run time, so this relies on duplicate returning the same
        // type of shape.
        auto *dup = static_cast<GraphicsPLTShape *>(static_cast<GraphicsItem *>(copy.get()));
        QCOMPARE(dup->shapeId, int(RoundRectShapeId));
        QCOMPARE(dup->property("round").toDouble(), 0.2);
        QCOMPARE(dup->pos(), shape->pos());
        QCOMPARE(dup->angle, 30.0);
        QCOMPARE(polygonsText(dup->polygons()), polygonsText(shape->polygons()));
    }
};

VELTRANE_TEST(TestVectorShapeElement)
#include "tst_VectorShapeElement.moc"
