/*
 * Checks how canvas items are written to XML and read back, down to the exact text of single
 * attributes. One path, writeGroups and readGroups, carries the marking parameters and transform
 * of a BakedShape on a single element; the other, saveElement and loadElement, carries whole
 * items. For the second path makePrimitive builds an item with values set and a blank one to load
 * into. A canvas element wraps the item's element in most texts, so a reader has to step over it
 * before any attribute is read. Missing or unreadable numbers are expected to become zero, not to
 * keep what the item held.
 */
#include "ItemTestSupport.h"
#include "canvas/items/GraphicsBezier.h"
#include "canvas/items/GraphicsDelayShape.h"
#include "canvas/items/GraphicsLineItem.h"
#include "canvas/items/GraphicsShapeEllipseItem.h"
#include "canvas/items/GraphicsShapeRectItem.h"

#include "TestWait.h"

#include "TestRegistry.h"

namespace {
// Writes the three attribute groups of an item on one element.
QString writeGroups(GraphicsBaseShape &shape)
{
    QString text;
    QXmlStreamWriter writer(&text);
    // The canvas wrapper gives the text the same two levels that readGroups steps through; both
    // groups must be written before the shape element is closed, since they are attributes of it.
    writer.writeStartElement(QStringLiteral("canvas"));
    writer.writeStartElement(QStringLiteral("shape"));
    shape.writeMarkParamXml(&writer);
    shape.writeTransformXml(&writer);
    writer.writeEndElement();
    writer.writeEndElement();
    return text;
}

// Moves the reader onto the second element, the one that carries the attributes, and lets both
// groups read from it without advancing. The first step only enters canvas, so text passed in
// needs exactly one wrapping element.
void readGroups(const QString &text, GraphicsBaseShape &shape)
{
    QXmlStreamReader reader(text);
    reader.readNextStartElement();
    reader.readNextStartElement();
    readMarkParamXml(&shape, &reader);
    shape.readTransformXml(&reader);
}

enum Primitive { PrimRect, PrimRoundRect, PrimEllipse, PrimPolygon, PrimPolyline, PrimBezier, PrimLine, PrimDelay };

// Draws a four-point figure the way the drawing tool would: position first, then points in scene
// coordinates, then endPoint and updateCoordinate. The last point is far from the one before it,
// so endPoint keeps all four. Recentring then moves the position to the middle of the bounds: x
// 1000 to 1300 and y 2000 to 2400 give (1150, 2200).
GraphicsPolygonItem *pointShape(GraphicsPolygonItem *item)
{
    item->setPos(1000, 2000);
    for (const QPointF &p : {QPointF(1000, 2000), QPointF(1300, 2000), QPointF(1300, 2250), QPointF(1100, 2400)})
        item->addPoint(p);
    item->endPoint(QPointF());
    item->updateCoordinate(false);
    return item;
}

// Builds either a source with values set (filled) or a blank target of the same class. The caller
// owns the result. PrimDelay has no case of its own and is handled by the default branch.
QGraphicsItem *makePrimitive(int kind, bool filled)
{
    switch (kind) {
    case PrimRect:
    case PrimRoundRect: {
        auto *item = new GraphicsShapeRectItem(QRect(-300, -100, 600, 200), kind == PrimRoundRect);
        if (filled) {
            // The two ratios differ from each other and from the default of 0.2, so a reader that
            // swapped or skipped them would change the rewritten text.
            item->rxRatio = 0.25;
            item->ryRatio = 0.125;
            item->setPos(400, 500);
            item->setZValue(3);
            item->setRotation(15);
        }
        return item;
    }
    case PrimEllipse: {
        auto *item = new GraphicsShapeEllipseItem(QRect(-300, -100, 600, 200));
        if (filled) {
            item->startAngle = 10;
            item->spanAngle = 100;
            item->setPos(400, 500);
        }
        return item;
    }
    case PrimPolygon: return filled ? pointShape(new GraphicsPolygonItem) : new GraphicsPolygonItem;
    // The blank item gets the opposite curve flag. If loading left that flag alone, the rewritten
    // text would carry the other element name and roundTrip would fail.
    case PrimPolyline: return filled ? pointShape(new GraphicsBezier(false)) : new GraphicsBezier(true);
    case PrimBezier: return filled ? pointShape(new GraphicsBezier(true)) : new GraphicsBezier(false);
    case PrimLine: {
        auto *item = new GraphicsLineItem;
        if (filled) {
            item->addPoint(QPointF(100, 100));
            item->addPoint(QPointF(400, 200));
            item->endPoint(QPointF());
            item->updateCoordinate(true);
        }
        return item;
    }
    default: {
        auto *item = new GraphicsDelayShape(filled ? 500 : 0, filled);
        if (filled) {
            // A new delay writes type 0, m_bInterval 0 and m_iInterval 1, as delayElement shows.
            // Setting other values here makes a property lost in loading visible.
            item->setDelayType(GraphicsDelayShape::ConveyorDelay);
            item->print = false;
            item->interval = true;
            item->intervalCount = 3;
        }
        return item;
    }
    }
}

// The cast is unchecked, so the item must really be a GraphicsItem, as those from makePrimitive
// are.
bool saveAny(QGraphicsItem *item, QString &text)
{
    text = saveElement(static_cast<GraphicsItem *>(item));
    return !text.isEmpty();
}
} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the table for
// its namesake, which then runs once per row.
class TestItemXml : public QObject
{
    Q_OBJECT
private slots:
    void attributeText_data()
    {
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("expected");
        // The outline's transform in full, so that a project opened again
        // marks the very words it marked when saved.
        QTest::newRow("m_m11 of a 30 degree turn, in full") << "m_m11" << "0.8660254037844387";
        // The sine of 30 degrees comes out one bit below 0.5 as a double. Six significant digits
        // would round it to 0.5 and lose that bit.
        QTest::newRow("m_m12 of a 30 degree turn, in full") << "m_m12" << "0.49999999999999994";
        QTest::newRow("m_m33") << "m_m33" << "1";
        // Rounded from the 1234.5678 set in attributeText; FREQ below turns 1234567 into an
        // exponent because seven digits do not fit into six.
        QTest::newRow("speed, 6 significant digits") << "SPEED" << "1234.57";
        QTest::newRow("laser source as integer") << "BLUE_LIGHT" << "2";
        QTest::newRow("delay with a fraction") << "DDELAY" << "0.5";
        // attributeText leaves POWER_MAX alone, so this row also fixes its default at 100.
        QTest::newRow("whole number without point") << "POWER_MAX" << "100";
        QTest::newRow("large value in exponent form") << "FREQ" << "1.23457e+06";
        QTest::newRow("position") << "x" << "12.25";
        QTest::newRow("useLayer") << "useLayer" << "1";
        QTest::newRow("bVarText") << "bVarText" << "0";
    }

    void attributeText()
    {
        QFETCH(QString, attribute);
        QFETCH(QString, expected);
        BakedShape shape(BakedShape::rectPath(100, 50));
        shape.m_transform = QTransform().rotate(30);
        shape.bakeTransform();
        MARK_PARAM param;
        param.SPEED = 1234.5678;
        param.BLUE_LIGHT = 2;
        param.DDELAY = 0.5;
        param.FREQ = 1234567;
        shape.setBaseParam(param);
        shape.setPos(12.25, -3);
        shape.setProperty("useLayer", true);
        const QXmlStreamAttributes attributes = firstElementAttributes(writeGroups(shape));
        QCOMPARE(attributes.value(attribute).toString(), expected);
    }

    void markParamsRoundTrip()
    {
        BakedShape shape(BakedShape::rectPath(100, 50));
        // Filled by position, so the order of the members in MARK_PARAM matters: 45 is POWER_MIN,
        // 77 is LASER_POWER, 4 is BLUE_LIGHT. The numbers fit into six significant digits, so
        // rounding in the text cannot change them; 1234.5 needs five.
        const MARK_PARAM written{1234.5, 45, 90, 3, 80, 600, 77, 4, 60, 350, 12.5};
        shape.setBaseParam(written);
        shape.setPos(10, 20);
        shape.m_transform = QTransform().rotate(30);
        shape.bakeTransform();
        shape.setProperty("useLayer", true);
        shape.varText = true;
        BakedShape read(BakedShape::rectPath(10, 10));
        readGroups(writeGroups(shape), read);
        const MARK_PARAM p = read.baseParam();
        QCOMPARE(p.SPEED, 1234.5);
        QCOMPARE(p.POWER_MIN, 45.0);
        QCOMPARE(p.POWER_MAX, 90.0);
        QCOMPARE(p.REPEAT, 3.0);
        QCOMPARE(p.DDELAY, 80.0);
        QCOMPARE(p.DPI, 600.0);
        QCOMPARE(p.LASER_POWER, 50.0); // never stored
        QCOMPARE(p.BLUE_LIGHT, 4);
        QCOMPARE(p.FREQ, 60.0);
        QCOMPARE(p.PLUSE, 350.0);
        QCOMPARE(p.MSPEED, 12.5);
        QCOMPARE(read.pos(), QPointF(10, 20));
        QVERIFY(read.varText);
        QCOMPARE(read.property("useLayer"), QVariant(1));
        // In full: the written transform reads back to the last bit (a
        // fuzzy compare would pass six digits too).
        const QTransform &t = shape.m_transform;
        const QTransform &r = read.m_transform;
        QVERIFY(r.m11() == t.m11() && r.m12() == t.m12() && r.m21() == t.m21() && r.m22() == t.m22());
        QVERIFY(r.dx() == t.dx() && r.dy() == t.dy());
        QVERIFY(t.m12() != 0.5); // not a turn six digits can hold
    }

    // Reading overwrites values instead of keeping them: the position (30, 40) becomes (0, 0). The
    // word "fast" is no number, and 99999999999 exceeds the 32-bit limit of 2147483647, so both
    // give 0. The transform ends up with zeros on its diagonal and is not the identity, so an
    // element without transform attributes flattens the shape.
    void missingAttributesReadAsZero()
    {
        BakedShape shape(BakedShape::rectPath(100, 50));
        shape.setPos(30, 40);
        readGroups(QStringLiteral("<canvas><shape SPEED=\"fast\" BLUE_LIGHT=\"99999999999\"/></canvas>"), shape);
        const MARK_PARAM p = shape.baseParam();
        QCOMPARE(p.SPEED, 0.0);
        QCOMPARE(p.REPEAT, 0.0);
        QCOMPARE(p.BLUE_LIGHT, 0);
        QCOMPARE(shape.pos(), QPointF(0, 0));
        QCOMPARE(shape.m_transform.m11(), 0.0);
        QCOMPARE(shape.m_transform.m33(), 0.0);
    }

    void geometryReaderSetsPositionLast()
    {
        GraphicsShapeRectItem item(QRect(-10, -10, 20, 20), false);
        // Here rect is the root element, so a single step reaches it. Size and position differ
        // from the item's 20 by 20 at the origin, so each one checked must come from the text.
        QXmlStreamReader reader(QStringLiteral("<rect rotate=\"30\" z=\"2.5\" width=\"80\" height=\"40\" x=\"7\" y=\"9\"/>"));
        reader.readNextStartElement();
        QVERIFY(item.readGeometryXml(&reader));
        QCOMPARE(item.rotation(), 30.0);
        QCOMPARE(item.zValue(), 2.5);
        QCOMPARE(item.width, 80.0);
        QCOMPARE(item.height, 40.0);
        QCOMPARE(item.pos(), QPointF(7, 9));
    }

    void roundTrip_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("element");
        // The kinds are cast to int because QFETCH needs the column's exact type.
        QTest::newRow("rect") << int(PrimRect) << "rect";
        QTest::newRow("roundrect") << int(PrimRoundRect) << "roundrect";
        QTest::newRow("ellipse") << int(PrimEllipse) << "ellipse";
        QTest::newRow("polygon") << int(PrimPolygon) << "polygon";
        QTest::newRow("polyline") << int(PrimPolyline) << "polyline";
        QTest::newRow("bezier") << int(PrimBezier) << "bezier";
        QTest::newRow("line") << int(PrimLine) << "line";
        QTest::newRow("delay") << int(PrimDelay) << "delay";
    }

    // Saves a filled item, loads the text into a blank one and saves that again. Comparing the two
    // texts covers everything the writer puts out without naming each field; the position is
    // compared once more on the items themselves.
    void roundTrip()
    {
        QFETCH(int, kind);
        QFETCH(QString, element);
        std::unique_ptr<QGraphicsItem> source(makePrimitive(kind, true));
        QString written;
        QVERIFY(saveAny(source.get(), written));
        QXmlStreamReader check(written);
        check.readNextStartElement();
        check.readNextStartElement();
        QCOMPARE(check.name().toString(), element);

        // A blank item of the same class (bezier and polyline swapped on
        // purpose: the element name decides) reads it back.
        std::unique_ptr<QGraphicsItem> target(makePrimitive(kind, false));
        QVERIFY(loadElement(written, static_cast<GraphicsItem *>(target.get())));
        QString rewritten;
        QVERIFY(saveAny(target.get(), rewritten));
        QCOMPARE(rewritten, written);
        QCOMPARE(target->pos(), source->pos());
    }

    void delayElement()
    {
        GraphicsDelayShape delay(500, true);
        QCOMPARE(delay.shapeId, int(DelayShapeId));
        QCOMPARE(delay.width, 0.0);
        QVERIFY(delay.outline.isEmpty());
        // The whole string is compared, so the order of the attributes and the separate property
        // child are fixed along with the values.
        QCOMPARE(saveElement(&delay),
                 QStringLiteral("<canvas><delay><property delayTime=\"500\" m_bPrint=\"1\" m_bInterval=\"0\" "
                                "m_iInterval=\"1\" type=\"0\"/></delay></canvas>"));
    }

    void delayReadsBadValuesAsZero()
    {
        GraphicsDelayShape delay(0, false);
        // The reader has to pass over the unknown element to find property. The bad delayTime must
        // not stop the attributes after it from being read, and loading still reports success.
        QVERIFY(loadElement(QStringLiteral("<canvas><delay><other a=\"1\"/><property delayTime=\"abc\" "
                                           "m_iInterval=\"4\" type=\"1\"/></delay></canvas>"),
                            &delay));
        QCOMPARE(delay.delayTime(), 0);
        QVERIFY(!delay.print); // a missing m_bPrint turns printing off
        QCOMPARE(delay.intervalCount, 4);
        QCOMPARE(delay.delayType(), int(GraphicsDelayShape::ConveyorDelay));
    }

    void delayCopyKeepsItsKind()
    {
        GraphicsDelayShape delay(750, true);
        delay.setDelayType(GraphicsDelayShape::ConveyorDelay);
        delay.setProperty("useLayer", true);
        // duplicate() hands the copy to the caller, so the unique_ptr deletes it. Dynamic
        // properties such as useLayer have to come along with the delay's own fields.
        std::unique_ptr<QGraphicsItem> copyItem(delay.duplicate());
        auto *copy = static_cast<GraphicsDelayShape *>(copyItem.get());
        QCOMPARE(copy->delayTime(), 750);
        QCOMPARE(copy->delayType(), int(GraphicsDelayShape::ConveyorDelay));
        QCOMPARE(copy->property("useLayer"), QVariant(true));
        QCOMPARE(copy->shapeId, int(DelayShapeId));
    }
};

// The class uses Q_OBJECT inside a source file, so its generated moc code has to be included after
// the class definition.
VELTRANE_TEST(TestItemXml)
#include "tst_ItemXml.moc"
