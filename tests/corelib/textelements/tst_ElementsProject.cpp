/*
 * Saves texts and codes in a project, opens the file in a second canvas and checks that both
 * scenes hold the same shapes and give the same mark words. One set of three shapes is placed
 * loose and one in a group; the shapes are then collected in a fixed order, because before and
 * after are compared index by index, and turned into lines of text. A second test opens a packed
 * document whose lists claim far more entries than they hold. The fonts root must be set on a
 * facade before shapes are created for it or a project is opened.
 */
#include "TextElementsSupport.h"

#include "../facade/FacadeTestSupport.h"
#include "../project/ProjectTestSupport.h"
#include "../text/TextTestSupport.h"

#include "canvas/items/CanvasItemCast.h"
#include "codes/GraphicsBarcode.h"
#include "codes/GraphicsQRcode.h"
#include "facade/MarkItemAdapter.h"
#include "markdata/DataGeneration.h"
#include "markdata/MarkWordDecoder.h"

#include <QJsonArray>
#include <QStandardPaths>
#include "TestWait.h"

#include <algorithm>

#include "TestRegistry.h"

using namespace TextElementsTest;

namespace {

// Coordinates are written with ten significant digits, so smaller differences don't count. The "|"
// closes each polygon; without it, a point moved from the end of one polygon to the start of the
// next would go unnoticed.
QString pointsText(const QList<QPolygonF> &polygons)
{
    QStringList parts;
    for (const QPolygonF &polygon : polygons) {
        for (const QPointF &p : polygon)
            parts << QStringLiteral("%1,%2").arg(p.x(), 0, 'g', 10).arg(p.y(), 0, 'g', 10);
        parts << QStringLiteral("|");
    }
    return parts.join(QLatin1Char(' '));
}

// What must survive saving and opening, one line per shape: its record,
// placement, outline and hatch.
QString describe(GraphicsItem *item)
{
    QString record;
    // The casts are tried in turn. A shape of another kind keeps an empty record but is still
    // described by its placement, outline and layers.
    if (auto *text = qobject_cast<GraphicsTextItem *>(item)) {
        const s_textParam &p = *text->getTextParam();
        record = QStringLiteral("text %1 %2 %3 %4 %5 parts=%6").arg(p.text, p.fontpath).arg(p.size).arg(p.width)
                     .arg(p.arcenable).arg(p.varTextData.textList.size());
    } else if (auto *bar = qobject_cast<GraphicsBarcode *>(item)) {
        const s_barCodeParam &p = *bar->getBarCodeParam();
        record = QStringLiteral("barcode %1 %2 %3 %4").arg(p.text).arg(p.bartype).arg(p.reverse).arg(p.textParam.enableText);
    } else if (auto *qr = qobject_cast<GraphicsQRcode *>(item)) {
        const qrCodeParam &p = *qr->getQrCodeParam();
        record = QStringLiteral("qrcode %1 %2 %3 %4").arg(p.text).arg(p.type).arg(p.version).arg(p.level);
    }
    QStringList fills;
    for (const fillParam &f : std::as_const(item->fillParams))
        fills << QStringLiteral("%1/%2/%3/%4/%5/%6/%7").arg(f.dist).arg(f.type).arg(f.enableFill).arg(f.enableOutline)
                     .arg(f.index).arg(f.fillLayer).arg(f.useCustom);
    fills << QStringLiteral("summary %1/%2/%3").arg(item->fillParam1.dist).arg(item->fillParam1.enableFill)
                 .arg(item->fillParam1.enableOutline);
    QStringList layers;
    for (auto it = item->subPathLayers().cbegin(); it != item->subPathLayers().cend(); ++it)
        layers << QStringLiteral("%1:%2").arg(it.key()).arg(it.value());
    // Uses the scene position, so a group member is compared by where it ends up and not by its
    // offset in the group. The hatch enters as a count of its entries, not point by point.
    return QStringLiteral("%1 in group %2 at %3,%4 layer %5 speed %6\n outline %7\n hatch %8\n fills %9\n layers %10")
        .arg(record)
        .arg(item->parentItem() != nullptr)
        .arg(item->scenePos().x())
        .arg(item->scenePos().y())
        .arg(item->layerIndex)
        .arg(item->baseParam().SPEED)
        .arg(pointsText(item->polygons()))
        .arg(item->fillPoints.size())
        .arg(fills.join(QLatin1Char(' ')), layers.join(QLatin1Char(' ')));
}

// Every shape of the scene, group members included, in a fixed order.
QList<GraphicsItem *> shapesOf(QGraphicsScene *scene)
{
    QList<GraphicsItem *> shapes;
    // A scene lists group members beside the groups themselves. The isShape check drops the groups
    // and is also what makes the cast below valid.
    for (QGraphicsItem *item : scene->items()) {
        if (CanvasItemCast::isShape(item))
            shapes << static_cast<GraphicsItem *>(item);
    }
    // The scene returns items in stacking order, which may differ after opening. Shapes that share
    // an id are ordered by y, then x; on one row, the text at x comes before the 2D code at x +
    // 3000.
    std::sort(shapes.begin(), shapes.end(), [](GraphicsItem *a, GraphicsItem *b) {
        return std::make_tuple(a->shapeId, a->scenePos().y(), a->scenePos().x())
               < std::make_tuple(b->shapeId, b->scenePos().y(), b->scenePos().x());
    });
    return shapes;
}

// Turns the shapes into readable mark words for comparison. The order of the input carries over to
// the words, so pass a list sorted by shapesOf. The segments are required by the call but not used
// here.
QStringList markWords(const QList<GraphicsItem *> &shapes)
{
    QList<QGraphicsItem *> items(shapes.cbegin(), shapes.cend());
    QList<MarkItemView> views = MarkItemAdapter::views(items);
    DataGeneration generation;
    QJsonArray segments;
    return MarkWordDecoder::describe(generation.genMarkWords(views, segments));
}

// Adds a text at the given point, a barcode 1500 further along y and a 2D code 3000 further along
// x. The scene takes ownership of the three, so the returned pointers are for grouping and not for
// deleting.
QList<QGraphicsItem *> addShapes(FacadeTest::Canvas &canvas, const TextTest::FontsRoot &fonts, const QPointF &at)
{
    s_textParam textParam = TextTest::trueType(fonts.ttf(), QStringLiteral("Lot 7\nAB"), 300);
    // The single fixed part repeats the record's text, so the text and its list of parts agree.
    textParam.varTextData.textList = {{{FixedText, QStringLiteral("Lot 7\nAB")}}};
    auto *text = new GraphicsTextItem(textParam);
    text->setPos(at);
    text->markParam.SPEED = 1500;

    s_barCodeParam barParam;
    barParam.text = QStringLiteral("12345678");
    barParam.bartype = 20;
    auto *bar = new GraphicsBarcode(barParam);
    bar->setPos(at + QPointF(0, 1500));
    bar->layerIndex = QStringLiteral("2");
    bar->rebuild(); // the hatch layers follow the item's layer

    qrCodeParam qrParam;
    qrParam.text = QStringLiteral("Veltrane 42");
    auto *qr = new GraphicsQRcode(qrParam);
    qr->setPos(at + QPointF(3000, 0));
    const QList<QGraphicsItem *> shapes{text, bar, qr};
    for (QGraphicsItem *shape : shapes)
        canvas.scene->addItem(shape);
    return shapes;
}

} // namespace

// Texts and codes saved in a project and opened again.
class TestElementsProject : public QObject
{
    Q_OBJECT
private:
    // One folder serves both tests, which use different file names so that neither overwrites the
    // other's project.
    ProjectTest::Sandbox m_box;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // A failure here makes Qt Test skip the remaining tests, which need the folder.
        QVERIFY(m_box.dir.isValid());
    }

    void shapesSurviveSaveAndOpen()
    {
        const TextTest::FontsRoot fonts;
        QVERIFY(fonts.ready());
        FacadeTest::Canvas canvas;
        // The main window gives every new facade the fonts folder.
        canvas.facade->setFontsRootPath(fonts.dir.path());
        addShapes(canvas, fonts, FacadeTest::Centre + QPointF(-4000, -4000));
        canvas.scene->createGroup(addShapes(canvas, fonts, FacadeTest::Centre + QPointF(0, 2000)));
        const QList<GraphicsItem *> before = shapesOf(canvas.scene);
        // Three loose shapes and three group members. The group itself isn't counted.
        QCOMPARE(before.size(), 6);
        QStringList described;
        for (GraphicsItem *shape : before) {
            // A shape with neither outline nor hatch would compare equal to another empty one, so
            // the later comparison would prove nothing about its geometry.
            QVERIFY2(!shape->polygons().isEmpty() || !shape->fillPoints.isEmpty(), qPrintable(describe(shape)));
            described << describe(shape);
        }
        const QStringList words = markWords(before);

        const QString file = m_box.path(QStringLiteral("codes.pvkx"));
        QVERIFY(canvas.facade->saveProject(file, {}));
        FacadeTest::Canvas reopened;
        // Has to come before opening, as the fonts are looked up while the shapes are read.
        reopened.facade->setFontsRootPath(fonts.dir.path());
        QVERIFY2(reopened.facade->openProject(file), qPrintable(reopened.facade->projectOpenError()));
        const QList<GraphicsItem *> after = shapesOf(reopened.scene);
        QStringList describedAfter;
        for (GraphicsItem *shape : after)
            describedAfter << describe(shape);
        // Equal sizes make the index valid for both lists in the loop below.
        QCOMPARE(describedAfter.size(), described.size());
        for (qsizetype i = 0; i < described.size(); ++i) {
            // The outline lines are long: the lines that differ are named.
            const QStringList a = described.at(i).split(QLatin1Char('\n'));
            const QStringList b = describedAfter.at(i).split(QLatin1Char('\n'));
            // A shape's description may have fewer lines after opening. value() then gives an
            // empty string, so the check fails with a message instead of reading past the end.
            for (qsizetype k = 0; k < a.size(); ++k)
                QVERIFY2(b.value(k) == a.at(k), qPrintable(QStringLiteral("shape %1 line %2:\n%3\n%4").arg(i).arg(k)
                                                              .arg(a.at(k).left(300), b.value(k).left(300))));
        }
        const QString diff = MarkWordDecoder::diff(words, markWords(after), 8);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // A hostile count in a project opens at once with what the file holds.
    void hostileCountOpens()
    {
        const QByteArray text = "<text x=\"25000\" y=\"25000\" m_m11=\"1\" m_m22=\"1\" m_m33=\"1\"><param text=\"A\" "
                                "type=\"2\"><textList len=\"2147483647\" index0=\"0\" value0=\"A\"/>"
                                "<netlist len=\"2147483647\"/></param></text>";
        const QByteArray qr = "<qrcode x=\"25000\" y=\"25000\" m_m11=\"1\" m_m22=\"1\" m_m33=\"1\"><param text=\"B\">"
                              "<serialList len=\"2147483647\" index0=\"0\" cur_time0=\"4\"/></param></qrcode>";
        // The document holds one text at the top level and a 2D code with another text inside two
        // nested groups, which makes the three shapes expected below.
        const QString file =
            m_box.packDocument(QStringLiteral("hostile.pvkx"),
                               ProjectTest::canvasDocument(text + ProjectTest::nestedGroups(2, qr + text)));
        FacadeTest::Canvas canvas;
        QVERIFY2(canvas.facade->openProject(file), qPrintable(canvas.facade->projectOpenError()));
        const QList<GraphicsItem *> shapes = shapesOf(canvas.scene);
        QCOMPARE(shapes.size(), 3);
        for (GraphicsItem *shape : shapes) {
            if (auto *t = qobject_cast<GraphicsTextItem *>(shape)) {
                // One part comes from the single entry present, not from the claimed 2147483647,
                // and the network list without entries counts as 0.
                QCOMPARE(t->getTextParam()->varTextData.textList.size(), 1);
                QCOMPARE(t->netCount, 0);
            } else {
                // The other shape is the 2D code. Its counter comes from "cur_time0", the one
                // serial entry in the file.
                QCOMPARE(shape->serialCounter, 4);
            }
        }
    }
};

VELTRANE_TEST(TestElementsProject)
#include "tst_ElementsProject.moc"
