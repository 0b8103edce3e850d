/*
 * Checks how a Graphics3DShape is written as a model3D element and read back, on its own, in a
 * document and inside a group. elementOf saves a shape to bytes; readShape goes the other way,
 * wrapping an element in a document and passing it through ProjectReader, so a refusal is reported
 * just as the reader reports it. model3D and contourGroups build elements by hand for input such
 * as reversed indexes or bad numbers, and structureOf reduces what was read to point counts. Each
 * test builds its own shapes and readers, so they can run in any order.
 */
#include "Contour3DTestSupport.h"

#include "../project/ProjectTestSupport.h"

#include "canvas/document/ProjectReader.h"
#include "canvas/items/CanvasItemCast.h"
#include "canvas/items/GraphicsItemGroup.h"

#include "TestWait.h"
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <memory>

#include "TestRegistry.h"

using namespace Contour3DTest;
using ProjectTest::canvasDocument;

namespace {

// Adds no XML declaration around the element, so the bytes can be placed inside another document
// as they are.
QByteArray elementOf(Graphics3DShape &shape)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    shape.saveToXml(&xml);
    return bytes;
}

// The shape of a document holding one model3D element, or null when the
// reader refused it (reason then holds why).
std::unique_ptr<Graphics3DShape> readShape(const QByteArray &element, QString *reason = nullptr)
{
    ProjectReader reader;
    if (!reader.readDocument(canvasDocument(element))) {
        if (reason)
            *reason = reader.errorString();
        return nullptr;
    }
    // takeItems hands the items over, so every way out from here has to delete them or pass them
    // on.
    QList<QGraphicsItem *> items = reader.takeItems();
    if (items.size() != 1 || !CanvasItemCast::isShape(items.first())) {
        qDeleteAll(items);
        return nullptr;
    }
    // QGraphicsItem is not a QObject, so the pointer goes through GraphicsItem before
    // qobject_cast. The isShape check has to come first, as static_cast verifies nothing. A shape
    // of another class gives null here and is deleted; the caller then gets null with reason left
    // untouched.
    auto *shape = qobject_cast<Graphics3DShape *>(static_cast<GraphicsItem *>(items.first()));
    if (!shape)
        delete items.first();
    return std::unique_ptr<Graphics3DShape>(shape);
}

// A model3D element with the given start-tag attributes and children.
QByteArray model3D(const QByteArray &attributes, const QByteArray &children)
{
    // The caller's attributes must not repeat one of the fixed ones, since a start tag with the
    // same attribute twice is not well-formed XML.
    return "<model3D x=\"100\" y=\"200\" SPEED=\"500\" m_m11=\"1\" m_m22=\"1\" m_m33=\"1\" " + attributes + ">"
           + children + "</model3D>";
}

QByteArray contourGroups(const QByteArray &groups)
{
    return "<param width=\"10\" height=\"10\"><contourGroups>" + groups + "</contourGroups></param>";
}

// Points per contour, layer by layer.
using Structure = QList<QList<int>>;

// Empty layers and empty contours keep their place: {{2, 1}, {}} is a layer with contours of two
// and one points followed by a layer without contours, while {{0}} is one layer holding one empty
// contour.
Structure structureOf(const Contours &layers)
{
    Structure result;
    for (const QList<QList<QPointF>> &layer : layers) {
        QList<int> counts;
        for (const QList<QPointF> &contour : layer)
            counts.append(int(contour.size()));
        result.append(counts);
    }
    return result;
}

// Rounds as the stored numbers are rounded, by printing six significant digits and parsing them
// again: 1234.5678 becomes 1234.57 and -98765.4321 becomes -98765.4. The digits are significant
// ones, not decimals, so -0.000123456789 is still -0.000123457 and not zero.
double sixDigits(double value)
{
    return QString::number(value, 'g', 6).toDouble();
}

} // namespace

class TestModel3DElement : public QObject
{
    Q_OBJECT
private slots:
    void roundTripKeepsTheLayers()
    {
        // Covers what a round trip could lose: an empty contour beside a filled one, a layer
        // without contours between two others, and coordinates with more than six digits.
        const Contours layers{{{QPointF(1234.5678, -0.000123456789), QPointF(-98765.4321, 3)}, {}},
                              {},
                              {{QPointF(7, 8)}, {QPointF(1, 2), QPointF(3, 4), QPointF(5, 6)}}};
        Graphics3DShape source(layers, 12, 0.2f, true, nullptr, {3.0, 4.0});
        source.setPos(25000, 24000);
        source.setIndexLayer(QStringLiteral("3"));
        s_image3DParam param = source.get3DParam();
        // Differs from the 0.65 that writtenForm finds on an untouched shape, so getting 0.7 back
        // shows that the value was really read.
        param.refractive = 0.7;
        param.move_time = 4.0;
        source.set3DParam(param);

        const std::unique_ptr<Graphics3DShape> read = readShape(elementOf(source));
        QVERIFY(read);
        Contours expected = layers;
        // The loops take references at each level; with copies, expected would stay unrounded.
        for (auto &layer : expected) {
            for (auto &contour : layer) {
                for (QPointF &p : contour)
                    p = QPointF(sixDigits(p.x()), sixDigits(p.y()));
            }
        }
        QCOMPARE(read->contours(), expected);
        QCOMPARE(pointsOf(read->getSlices()), expected);
        QCOMPARE(read->pos(), QPointF(25000, 24000));
        QCOMPARE(read->indexLayer(), QStringLiteral("3"));
        // The outline comes from the stored points: 1234.57 - -98765.4.
        QCOMPARE(read->width, 99999.97);
        const s_image3DParam back = read->get3DParam();
        QCOMPARE(back.step_deep, 12);
        // 0.2f is not exactly 0.2 once widened to double, so the spacing is compared after the
        // same six-digit rounding.
        QCOMPARE(back.slice_space, sixDigits(param.slice_space));
        QCOMPARE(back.refractive, 0.7);
        // Neither the per-layer values nor the travel time are stored.
        QVERIFY(read->getLayerValues().isEmpty());
        QCOMPARE(back.move_time, 0.0);
    }

    void writtenForm()
    {
        Graphics3DShape shape({{{QPointF(1234.5678, 0), QPointF(-1, 1)}}}, 12, 0.5f, true);
        const QByteArray element = elementOf(shape);
        QXmlStreamReader xml(element);
        QVERIFY(xml.readNextStartElement());
        QCOMPARE(xml.name().toString(), QStringLiteral("model3D"));
        QStringList names;
        for (const QXmlStreamAttribute &a : xml.attributes())
            names << a.name().toString();
        const QStringList expectedNames{
            "rotate", "x", "y", "z", "DPI", "SPEED", "DDELAY", "REPEAT", "POWER_MAX", "POWER_MIN", "FREQ",
            "BLUE_LIGHT", "PLUSE", "MSPEED", "refractive", "scale3D", "slice_space", "step_deep", "zheight",
            "m_m11", "m_m12", "m_m13", "m_m21", "m_m22", "m_m23", "m_m31", "m_m32", "m_m33", "bVarText", "useLayer"};
        // Comparing lists fixes the order as well as the names, so an attribute added or moved in
        // the writer needs the same change here.
        QCOMPARE(names, expectedNames);
        const QXmlStreamAttributes a = xml.attributes();
        QCOMPARE(a.value("refractive").toString(), QStringLiteral("0.65"));
        QCOMPARE(a.value("scale3D").toString(), QStringLiteral("1"));
        QCOMPARE(a.value("step_deep").toString(), QStringLiteral("12"));
        // One layer at a spacing of 0.5 gives a height of 0.5.
        QCOMPARE(a.value("zheight").toString(), QStringLiteral("0.5"));

        QStringList children;
        // readNextStartElement steps into the current element, so each child has to be consumed up
        // to its end tag, by skipCurrentElement or by the inner loop, before the next turn.
        // Otherwise grandchildren would be listed as children and the loop would end at the first
        // nested end tag.
        while (xml.readNextStartElement()) {
            children << xml.name().toString();
            if (xml.name() == QLatin1String("property"))
                QVERIFY(!xml.attributes().hasAttribute(QStringLiteral("m_netCounts")));
            if (xml.name() != QLatin1String("param")) {
                xml.skipCurrentElement();
                continue;
            }
            QStringList inside;
            // Goes token by token through all depths, so nested start tags land in one flat list
            // in document order. The atEnd test stops the loop on a malformed element, where the
            // end tag of param would never arrive.
            while (!xml.atEnd() && !(xml.isEndElement() && xml.name() == QLatin1String("param"))) {
                xml.readNext();
                if (xml.isStartElement()) {
                    QStringList attributes;
                    for (const QXmlStreamAttribute &p : xml.attributes())
                        attributes << p.name().toString() + QLatin1Char('=') + p.value().toString();
                    // The space is added even when there are no attributes, hence the trailing one
                    // in the expected "contourGroups ".
                    inside << xml.name().toString() + QLatin1Char(' ') + attributes.join(QLatin1Char(' '));
                }
            }
            QCOMPARE(inside, (QStringList{"contourGroups ", "contourGroup index=0", "contour index=0",
                                          "point index=0 x=1234.57 y=0", "point index=1 x=-1 y=1"}));
        }
        QCOMPARE(children, (QStringList{"property", "array", "param", "fill"}));
    }

    void readingFollowsTheDocument_data()
    {
        QTest::addColumn<QByteArray>("element");
        QTest::addColumn<Structure>("structure");
        QTest::addColumn<double>("scale3D");
        QTest::addColumn<double>("zheight");

        // The index values 5, 3 and 9 have no effect, and missing ones are accepted. Two layers at
        // a spacing of 0.5 give the height 1.0; the empty one counts.
        QTest::newRow("index attributes reversed or missing")
            << model3D("slice_space=\"0.5\"",
                       contourGroups("<contourGroup index=\"5\"><contour index=\"3\"><point index=\"9\" x=\"1\" y=\"1\"/>"
                                     "<point x=\"2\" y=\"2\"/></contour><contour><point index=\"0\" x=\"3\" y=\"3\"/>"
                                     "</contour></contourGroup><contourGroup index=\"0\"/>"))
            << Structure{{2, 1}, {}} << 1.0 << 1.0;
        // Three layers at 0.25 give 0.75, so neither 7 nor 99 survives. Layers without points
        // count towards the height here too.
        QTest::newRow("file's scale and height recomputed")
            << model3D("slice_space=\"0.25\" scale3D=\"7\" zheight=\"99\"",
                       contourGroups("<contourGroup><contour><point x=\"0\" y=\"0\"/></contour></contourGroup>"
                                     "<contourGroup/><contourGroup><contour/></contourGroup>"))
            << Structure{{1}, {}, {0}} << 1.0 << 0.75;
        // The recomputing depends on param being there; without it 7 and 99 stay as the file gave
        // them.
        QTest::newRow("no param: no layers, the file's values kept")
            << model3D("slice_space=\"0.25\" scale3D=\"7\" zheight=\"99\"", "<property m_indexlayer=\"2\"/>")
            << Structure{} << 7.0 << 99.0;
        // A contourGroups outside param adds no layer, and the unparsable x does no harm because
        // it sits on a note and not on a point.
        QTest::newRow("foreign elements skipped at every level")
            << model3D("slice_space=\"1\"",
                       "<extra><contourGroups/></extra>"
                       + contourGroups("<note/><contourGroup><note/><contour><note x=\"bad\"/>"
                                       "<point x=\"1\" y=\"2\"/></contour></contourGroup>")
                       + "<extra/>")
            << Structure{{1}} << 1.0 << 1.0;
    }
    void readingFollowsTheDocument()
    {
        QFETCH(QByteArray, element);
        QFETCH(Structure, structure);
        QFETCH(double, scale3D);
        QFETCH(double, zheight);
        const std::unique_ptr<Graphics3DShape> shape = readShape(element);
        QVERIFY(shape);
        QCOMPARE(structureOf(shape->contours()), structure);
        // The slices have to mirror the contours in their empty places too, not just in the
        // points.
        QCOMPARE(structureOf(pointsOf(shape->getSlices())), structure);
        QCOMPARE(shape->get3DParam().scale3D, scale3D);
        QCOMPARE(shape->get3DParam().zheight, zheight);
    }

    // The point with index 1 comes before the one with index 0 and stays first; sorting by index
    // would give (7, 8) and then (5, 6).
    void documentOrderDecides()
    {
        const std::unique_ptr<Graphics3DShape> shape = readShape(model3D(
            "", contourGroups("<contourGroup index=\"1\"><contour index=\"1\"><point index=\"1\" x=\"5\" y=\"6\"/>"
                              "<point index=\"0\" x=\"7\" y=\"8\"/></contour></contourGroup>")));
        QVERIFY(shape);
        QCOMPARE(shape->contours(), (Contours{{{QPointF(5, 6), QPointF(7, 8)}}}));
    }

    void unparsablePointEndsTheRead_data()
    {
        QTest::addColumn<QByteArray>("point");
        QTest::newRow("letters in x") << QByteArray("<point x=\"abc\" y=\"1\"/>");
        QTest::newRow("y missing") << QByteArray("<point x=\"1\"/>");
        QTest::newRow("x empty") << QByteArray("<point x=\"\" y=\"1\"/>");
        QTest::newRow("not a number") << QByteArray("<point x=\"nan\" y=\"1\"/>");
        QTest::newRow("infinite") << QByteArray("<point x=\"1\" y=\"-inf\"/>");
    }
    void unparsablePointEndsTheRead()
    {
        QFETCH(QByteArray, point);
        const QByteArray element = model3D(
            "", contourGroups("<contourGroup><contour><point x=\"0\" y=\"0\"/>" + point + "</contour></contourGroup>"));

        // The element alone: false, with the reader's error raised.
        QXmlStreamReader xml(element);
        // loadFromXml expects the reader to stand on the model3D start tag already, so this step
        // has to come before it.
        QVERIFY(xml.readNextStartElement());
        Graphics3DShape shape({}, 0, 0.0f, false);
        QVERIFY(!shape.loadFromXml(&xml));
        QCOMPARE(xml.errorString(), QStringLiteral("点坐标解析错误"));

        // In a document, after a good item: the whole read fails.
        ProjectReader reader;
        QVERIFY(!reader.readDocument(canvasDocument(ProjectTest::rectElement + element)));
        QVERIFY2(reader.errorString().contains(QStringLiteral("点坐标解析错误")), qPrintable(reader.errorString()));
        // The rectangle ahead of the bad element was fine, yet it is not handed out either: a
        // failed read leaves nothing to take.
        QVERIFY(reader.takeItems().isEmpty());
    }

    // 5e12 parses and is finite, so this limit is separate from the parse errors tested above. The
    // reason has to quote the attribute as the file spells it.
    void pointBeyondTheCanvasIsRefused()
    {
        QString reason;
        const std::unique_ptr<Graphics3DShape> shape =
            readShape(model3D("", contourGroups("<contourGroup><contour><point x=\"5e12\" y=\"1\"/></contour>"
                                                "</contourGroup>")),
                      &reason);
        QVERIFY(!shape);
        QVERIFY2(reason.contains(QStringLiteral("x=\"5e12\"")), qPrintable(reason));
    }

    void readInsideAGroup()
    {
        const QByteArray element =
            model3D("", contourGroups("<contourGroup><contour><point x=\"-10\" y=\"0\"/><point x=\"10\" y=\"0\"/>"
                                      "</contour></contourGroup>"));
        ProjectReader reader;
        QVERIFY2(reader.readDocument(canvasDocument("<group keep=\"1\">" + element + ProjectTest::rectElement
                                                    + "</group>")),
                 qPrintable(reader.errorString()));
        const QList<QGraphicsItem *> items = reader.takeItems();
        QCOMPARE(items.size(), 1);
        // A failing check returns from the function at once, so the group needs an owner from here
        // on.
        std::unique_ptr<QGraphicsItem> owner(items.first());
        QVERIFY(CanvasItemCast::isGroup(items.first()));
        const QList<QGraphicsItem *> members = static_cast<GraphicsItemGroup *>(items.first())->members();
        QCOMPARE(members.size(), 2);
        int models = 0;
        for (QGraphicsItem *member : members) {
            // The rectangle comes through here as well; qobject_cast gives null for it and it is
            // skipped. Counting the models afterwards keeps the test from passing with none found,
            // and no order of members is assumed.
            auto *shape = qobject_cast<Graphics3DShape *>(static_cast<GraphicsItem *>(member));
            if (!shape)
                continue;
            ++models;
            QCOMPARE(shape->contours(), (Contours{{{QPointF(-10, 0), QPointF(10, 0)}}}));
        }
        QCOMPARE(models, 1);
    }
};

// The Q_OBJECT class is defined in a .cpp file, so the moc output has to be included after it for
// the test to link.
VELTRANE_TEST(TestModel3DElement)
#include "tst_Model3DElement.moc"
