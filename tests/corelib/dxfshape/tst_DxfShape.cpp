/*
 * Checks a DXF shape from reading a drawing to painting it. Drawings are written to a temporary
 * folder and read by the GraphicsDXFShape constructor, which yields an outline, a baked copy
 * centred on the item origin and the cell that arrays repeat. The helpers redo the bake from
 * outline and transform, so that edits can be compared with an independent result. Other cases
 * feed broken, far or overflowing drawings and look at error text, counts and captured output, and
 * the last one counts coloured pixels. After setting array fields the tests call rebuildArray()
 * before they look at the copies.
 */
#include "DxfShapeTestSupport.h"

#include "canvas/items/ItemXml.h"

#include "MarkingTranslator.h"
#include "UnitHelpers.h"
#include "canvas/scene/CanvasValues.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include "TestWait.h"

#include <memory>

#include "TestRegistry.h"

using namespace DxfShapeTest;
using DxfFixtures::group;


namespace {

// Compares within 1e-6, as baked corners come out of floating-point transforms.
bool hasPoint(const QList<QPolygonF> &polygons, const QPointF &p)
{
    for (const QPolygonF &polygon : polygons) {
        for (const QPointF &q : polygon) {
            if (DxfFixtures::near(p, q, 1e-6))
                return true;
        }
    }
    return false;
}

// The outline through the item transform, centred again: what a bake gives.
QList<QPolygonF> bakedOutline(const GraphicsDXFShape &shape)
{
    QPainterPath path;
    for (const QPolygonF &polygon : shape.outline.toSubpathPolygons(shape.m_transform))
        path.addPolygon(polygon);
    // The centre is taken after the transform, because a rotation or shear changes the box;
    // centring first could leave the result off the origin.
    const QPointF c = path.boundingRect().center();
    return path.translated(-c).toSubpathPolygons();
}

// The order of polygons and of points counts, so the same outline started at another corner is
// different. Two empty lists are equal, which lets the check pass for drawings that could not be
// read.
bool samePolygons(const QList<QPolygonF> &a, const QList<QPolygonF> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a.at(i).size() != b.at(i).size())
            return false;
        for (qsizetype j = 0; j < a.at(i).size(); ++j) {
            if (!DxfFixtures::near(a.at(i).at(j), b.at(i).at(j), 1e-6))
                return false;
        }
    }
    return true;
}

// Callers change what they need: the colour test turns the outline off again.
fillParam hatch()
{
    fillParam fill;
    fill.enableFill = true;
    fill.enableOutline = true;
    fill.dist = 10.0f;
    return fill;
}

} // namespace

// The shape as the tool and duplicate make it: reading, mirroring, baking,
// arrays, edits and painting.
class TestDxfShape : public QObject
{
    Q_OBJECT

private slots:
    void init() { setUnitName(QStringLiteral("mm")); }

    // error is a piece of the expected message: empty when the read must succeed, * when some
    // message is enough. Empty bytes mean that no file is written at all.
    void readsTheDrawing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QString>("error");

        // Placed 10 and 20 mm off the origin, yet the size is 4 x 50 by 2 x 50, or 200 x 100: the
        // position does not enter it.
        const QByteArray rect = rectangle(QRectF(10, 20, 4, 2));
        // Two lines of 4 and 2 mm make 300 units of width and no height; a flat drawing is valid
        // all the same.
        const QByteArray onALine = DxfFixtures::document(lineText(QPointF(0, 5), QPointF(4, 5))
                                                         + lineText(QPointF(4, 5), QPointF(6, 5)));
        // Neither entity yields an outline, and the drawing still counts as read: size 0 and no
        // error.
        const QByteArray pointsAndDimensions = DxfFixtures::document(
            group(0, "POINT") + group(8, "0") + group(10, 1.0) + group(20, 2.0) + group(30, 0.0)
            + group(0, "DIMENSION") + group(8, "0") + group(2, "*D1") + group(10, 0.0) + group(20, 0.0)
            + group(30, 0.0) + group(11, 2.0) + group(21, 1.0) + group(31, 0.0) + group(70, "1") + group(1, "")
            + group(13, 0.0) + group(23, 0.0) + group(33, 0.0) + group(14, 4.0) + group(24, 0.0) + group(34, 0.0));

        QTest::newRow("rectangle") << "part.dxf" << rect << QSizeF(200, 100) << QString();
        QTest::newRow("all on one horizontal line") << "line.dxf" << onALine << QSizeF(300, 0) << QString();
        QTest::newRow("only points and dimensions") << "dots.dxf" << pointsAndDimensions << QSizeF(0, 0) << QString();
        QTest::newRow("suffix in capitals") << "part.DXF" << rect << QSizeF(200, 100) << QString();
        QTest::newRow("suffix in mixed case") << "part.Dxf" << rect << QSizeF(200, 100) << QString();
        // The bytes are those of a readable DXF, so the refusal comes from the suffix alone.
        QTest::newRow("DWG in mixed case") << "part.Dwg" << rect << QSizeF(0, 0) << "DWG";
        QTest::newRow("binary DXF") << "binary.dxf" << DxfFixtures::binaryDocument(rect) << QSizeF(200, 100)
                                    << QString();
        QTest::newRow("binary DXF cut off")
            << "binary-cut.dxf" << DxfFixtures::binaryDocument(rect).left(200) << QSizeF(0, 0) << "中途结束";
        QTest::newRow("cut off") << "cut.dxf" << rect.left(rect.size() / 2) << QSizeF(0, 0) << "*";
        QTest::newRow("missing") << "missing.dxf" << QByteArray() << QSizeF(0, 0) << "无法打开";
    }
    void readsTheDrawing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QSizeF, size);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        if (!bytes.isEmpty())
            QVERIFY(DxfFixtures::writeFile(path, bytes));
        if (!error.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be read")));

        // The capture has to start before the constructor, which does the reading and prints the
        // failure line.
        StdoutCapture output;
        const GraphicsDXFShape shape(path, true);
        const QByteArray printed = output.text();

        QCOMPARE(shape.shapeId, int(DxfShapeId));
        QCOMPARE(shape.dxfPath, path);
        QCOMPARE(shape.filePath(), path);
        QCOMPARE(QSizeF(shape.width, shape.height), size);
        if (error.isEmpty()) {
            QVERIFY2(shape.readError().isEmpty(), qPrintable(shape.readError()));
            QVERIFY(!printed.contains("Error reading file"));
        } else {
            QVERIFY(!shape.readError().isEmpty());
            if (error != QLatin1String("*"))
                QVERIFY2(shape.readError().contains(error), qPrintable(shape.readError()));
            QVERIFY2(printed.contains("Error reading file " + path.toUtf8() + '\n'), printed.constData());
            QVERIFY(shape.outline.isEmpty());
        }
        // Centred on the item origin and baked; the single copy is the array
        // source the generator marks.
        if (!shape.m_polygons.isEmpty())
            QVERIFY(DxfFixtures::near(shape.bakedPath.boundingRect().center(), QPointF(), 1e-9));
        QVERIFY(samePolygons(shape.m_polygons, bakedOutline(shape)));
        QVERIFY(samePolygons(shape.cellPolygons, shape.m_polygons));
    }

    // An outline past the canvas extent, or one whose coordinates overflow
    // on the way to scene units, is refused with a warning; the drawing's
    // other outlines stay, and the shape tells how many were left out and
    // why, so the import can say so.
    void outlinesBeyondTheCanvasAreLeftOut_data()
    {
        QTest::addColumn<QByteArray>("entities");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<int>("beyond");
        QTest::addColumn<int>("nonFinite");
        QTest::addColumn<QString>("reason"); // why nothing is left, as the operator reads it
        const QByteArray rect = rectangle(QRectF(10, 20, 4, 2));
        // Cuts the LINE records out of the finished document, from the first one up to the ENDSEC
        // behind them, so that they can be set beside other entities in a new document.
        const QByteArray rectEntities = rect.mid(rect.indexOf("0\nLINE"), rect.lastIndexOf("0\nENDSEC") - rect.indexOf("0\nLINE"));
        // 5e301 scene units: too far for the canvas but still a finite double, unlike 1e308 mm,
        // which becomes 5e309 and passes the limit of about 1.8e308.
        const QByteArray far = lineText(QPointF(0, 0), QPointF(1e300, 0));
        const QByteArray farCircle = group(0, "CIRCLE") + group(8, "0") + group(10, 0.0) + group(20, 0.0)
                                     + group(40, 1e12);
        // 1e308 mm is finite; in scene units (50 per mm) it is not.
        const QByteArray endless = lineText(QPointF(0, 50), QPointF(1e308, 50));
        const QString kept;
        QTest::newRow("a line of 1e300 mm beside a rectangle")
            << rectEntities + far << QSizeF(200, 100) << 1 << 0 << kept;
        QTest::newRow("a circle of radius 1e12 mm beside a rectangle")
            << farCircle + rectEntities << QSizeF(200, 100) << 1 << 0 << kept;
        QTest::newRow("nothing but the far line")
            << far << QSizeF(0, 0) << 1 << 0 << QStringLiteral("图纸的 1 个轮廓全部超出坐标范围");
        QTest::newRow("an overflowing line beside a rectangle")
            << rectEntities + endless << QSizeF(200, 100) << 0 << 1 << kept;
        // The two counts are kept apart: one line of each kind gives 1 and 1.
        QTest::newRow("both beside a rectangle") << rectEntities + endless + far << QSizeF(200, 100) << 1 << 1 << kept;
        QTest::newRow("nothing but the overflowing line")
            << endless << QSizeF(0, 0) << 0 << 1 << QStringLiteral("图纸的 1 个轮廓全部含有无效数值");
        // When both kinds occur and nothing is left, the message names both counts.
        QTest::newRow("nothing but a far line and two overflowing ones")
            << far + endless + lineText(QPointF(0, 80), QPointF(1e308, 80)) << QSizeF(0, 0) << 1 << 2
            << QStringLiteral("图纸的轮廓全部被略去：1 个超出坐标范围，2 个含有无效数值");
        // A 30 mm line shares its end with the far one: only the far one
        // goes, so the drawing still spans the line and the circle.
        const QByteArray lineAndCircle = lineText(QPointF(0, 0), QPointF(30, 0)) + circleText(QPointF(50, 0), 5);
        // The line starts at x = 0 and the circle ends at 50 + 5 = 55 mm, so the width is 55 x 50
        // = 2750; the height is the circle's 10 mm, or 500.
        QTest::newRow("a line sharing its end with a far line, and a circle")
            << lineAndCircle + lineText(QPointF(0, 0), QPointF(1e300, 1e300)) << QSizeF(2750, 500) << 1 << 0 << kept;
        // Two far lines meeting at one point are two outlines left out, not
        // the one they would weld into.
        QTest::newRow("two far lines meeting, beside a rectangle")
            << rectEntities + lineText(QPointF(1e300, 0), QPointF(0, 0)) + lineText(QPointF(0, 0), QPointF(-1e300, 0))
            << QSizeF(200, 100) << 2 << 0 << kept;
        QTest::newRow("a line sharing its end with an overflowing line, and a circle")
            << lineAndCircle + lineText(QPointF(0, 0), QPointF(1e308, 0)) << QSizeF(2750, 500) << 0 << 1 << kept;
    }
    void outlinesBeyondTheCanvasAreLeftOut()
    {
        QFETCH(QByteArray, entities);
        QFETCH(QSizeF, size);
        QFETCH(int, beyond);
        QFETCH(int, nonFinite);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("far.dxf"));
        QVERIFY(DxfFixtures::writeFile(path, DxfFixtures::document(entities)));
        // The path is escaped since a dot or backslash in it would act as part of the pattern. The
        // warning is demanded, not just silenced: Qt Test fails when it does not come.
        if (beyond > 0)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Drawing of %1 reaches beyond .* %2 outlines left out$")
                                                                      .arg(QRegularExpression::escape(path))
                                                                      .arg(beyond)));
        if (nonFinite > 0)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("out of range are left out: %1$").arg(nonFinite)));
        // Declared outside the block below so that the shape outlives the capture and the
        // translator.
        std::unique_ptr<GraphicsDXFShape> read;
        {
            // Only the reading: a failure below must still reach the log.
            StdoutCapture output;
            // The reason is shown to the operator: it comes from the catalogues.
            const MarkingTranslator translated;
            read = std::make_unique<GraphicsDXFShape>(path, true);
        }
        const GraphicsDXFShape &shape = *read;
        QCOMPARE(QSizeF(shape.width, shape.height), size);
        QCOMPARE(shape.leftOut().beyondExtent, beyond);
        QCOMPARE(shape.leftOut().nonFinite, nonFinite);
        // Nothing left is a refusal, not an empty shape.
        QCOMPARE(shape.readError(), reason.isEmpty() ? QString() : MarkingTranslator::marked(reason));
        for (const QPolygonF &polygon : shape.m_polygons)
            QVERIFY(ItemXml::withinExtent(polygon));
        // QSizeF::isEmpty() is true when either side is 0, which fits here because each kept
        // drawing has both a width and a height.
        QCOMPARE(shape.m_polygons.isEmpty(), size.isEmpty());
    }

    // The drawing's y axis points up; the canvas's down.
    void mirroredToYDown()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("triangle.dxf"));
        QVERIFY(DxfFixtures::writeFile(path, triangle()));
        const GraphicsDXFShape shape(path, true);
        // Drawing corners (0, 0), (4, 0), (0, 2) mm about the middle (2, 1) mm.
        QVERIFY(hasPoint(shape.m_polygons, QPointF(-100, 50)));
        // This corner shows the flip: (4, 0) lies at (2, -1) mm from the middle, which is (100,
        // -50) with y up and (100, 50) with y down. The other two would only trade places.
        QVERIFY(hasPoint(shape.m_polygons, QPointF(100, 50)));
        QVERIFY(hasPoint(shape.m_polygons, QPointF(-100, -50)));
        QVERIFY(!hasPoint(shape.m_polygons, QPointF(-100, 150)));
    }

    void duplicateDoesNotReadTheDrawing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("triangle.dxf"));
        QVERIFY(DxfFixtures::writeFile(path, triangle()));
        GraphicsDXFShape shape(path, true);
        shape.setPos(300, 400);
        shape.arrayCols = 2;
        shape.arrayRows = 3;
        shape.layerIndex = QStringLiteral("4");
        shape.print = false;
        shape.interval = true;
        shape.intervalCount = 5;
        shape.dx = 7;
        shape.dy = 8;
        shape.rebuildArray();
        const qsizetype cell = shape.cellPolygons.size();
        // 2 columns by 3 rows make 6 copies of the cell.
        QCOMPARE(shape.arrayPolygons().size(), 6 * cell);
        // A read now would leave the copy empty.
        QVERIFY(QFile::remove(path));

        // The duplicate is in no scene, so the unique_ptr owns and deletes it; copy below is just
        // another view of the same item.
        const std::unique_ptr<QGraphicsItem> item(shape.duplicate());
        GraphicsDXFShape *copy = dxfShape(item.get());
        QVERIFY(copy);
        QVERIFY(copy->readError().isEmpty());
        QCOMPARE(copy->dxfPath, path);
        QCOMPARE(copy->pos(), shape.pos());
        QCOMPARE(copy->layerIndex, QStringLiteral("4"));
        QCOMPARE(copy->arrayPolygons().size(), 6 * cell);
        QVERIFY(samePolygons(copy->arrayPolygons(), shape.arrayPolygons()));
        QVERIFY(samePolygons(copy->cellPolygons, shape.cellPolygons));
        // Print, interval and the last rotation centre start afresh.
        QVERIFY(copy->print);
        QVERIFY(!copy->interval);
        QCOMPARE(copy->intervalCount, 1);
        QCOMPARE(copy->dx, 0.0);
        QCOMPARE(copy->dy, 0.0);
    }

    // edit picks the branch in the switch of the test. Before an edit the corners are (-100, 50),
    // (100, 50) and (-100, -50). Either mirror brings a corner to (100, -50), which was free
    // before, and the quarter turn swaps width and height. A shear of 1 adds y to x: (-100, 50)
    // becomes (-50, 50), and the corners at (150, 50) and (-150, -50) set the width to 300.
    void editsRebakeAndRebuildTheArray_data()
    {
        QTest::addColumn<int>("edit");
        QTest::addColumn<QSizeF>("size");
        // A corner the triangle has only after the edit.
        QTest::addColumn<QPointF>("corner");
        QTest::newRow("horizontal mirror") << 0 << QSizeF(200, 100) << QPointF(100, -50);
        QTest::newRow("vertical mirror") << 1 << QSizeF(200, 100) << QPointF(100, -50);
        QTest::newRow("rotation by 90 degrees") << 2 << QSizeF(100, 200) << QPointF(50, -100);
        QTest::newRow("shear") << 3 << QSizeF(300, 100) << QPointF(-50, 50);
    }
    void editsRebakeAndRebuildTheArray()
    {
        QFETCH(int, edit);
        QFETCH(QSizeF, size);
        QFETCH(QPointF, corner);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("triangle.dxf"));
        QVERIFY(DxfFixtures::writeFile(path, triangle()));
        GraphicsDXFShape shape(path, true);
        // Only the columns are set, so the array holds two cells in one row.
        shape.arrayCols = 2;
        shape.rebuildArray();
        switch (edit) {
        case 0: shape.setHMirror(true, 0, 0); break;
        case 1: shape.setVMirror(true, 0, 0); break;
        case 2: shape.rotateTo(90, 0, 0); break;
        default: shape.setShear(1.0); break;
        }
        // The edits bake and rebuild the array themselves: no rebuild call stands between the edit
        // and this check.
        QVERIFY(samePolygons(shape.cellPolygons, bakedOutline(shape)));
        const QRectF cell = shape.cellPolygons.first().boundingRect();
        QVERIFY2(std::abs(cell.width() - size.width()) < 1e-6 && std::abs(cell.height() - size.height()) < 1e-6,
                 qPrintable(QStringLiteral("%1 x %2").arg(cell.width()).arg(cell.height())));
        QVERIFY(hasPoint(shape.cellPolygons, corner));
        QCOMPARE(shape.arrayPolygons().size(), 2 * shape.cellPolygons.size());
    }

    // Fill runs on a layer of their own only when a fill setting asks for it.
    void fillLinesTakeTheShapeLayerColour_data()
    {
        QTest::addColumn<bool>("custom");
        QTest::newRow("no custom fill") << false;
        QTest::newRow("custom fill on layer 2") << true;
    }
    void fillLinesTakeTheShapeLayerColour()
    {
        QFETCH(bool, custom);
        const QList<QColor> savedColours = layerColorList;
        // The first entry, red, is what the shape's own layer gives; the second, green, belongs to
        // layer 2. The colour of a pixel thus tells which layer the fill took.
        layerColorList = {QColor(255, 0, 0), QColor(0, 255, 0)};
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("square.dxf"));
        QVERIFY(DxfFixtures::writeFile(path, rectangle(QRectF(0, 0, 4, 4))));
        GraphicsDXFShape shape(path, true);
        fillParam fill = hatch();
        // Outline strokes would add red pixels of the shape's layer and spoil the row that wants
        // none.
        fill.enableOutline = false;
        fill.useCustom = custom;
        fill.fillLayer = QStringLiteral("2");
        shape.fillParam1 = fill;
        shape.fillParams = {fill};
        shape.rebuild();
        // Two points are the least a single hatch line needs; without one there would be nothing
        // to paint.
        QVERIFY(shape.fillPoints.size() >= 2);
        // Every hatch line in a run of the first fill setting's layer.
        shape.m_subPathLayers = {{int(shape.fillPoints.size()), QStringLiteral("100009")}};

        // The 4 mm square is 200 units wide, so it fits in 300 pixels when drawn about the middle.
        QImage image(300, 300, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            // The inner block ends the painter before the pixels are read.
            QPainter painter(&image);
            // Lines on pixel centres, so antialiasing keeps their colour.
            painter.translate(150.5, 150.5);
            shape.paint(&painter, nullptr, nullptr);
        }
        layerColorList = savedColours;
        int red = 0;
        int green = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // White has equal channels and counts as neither. A paled red such as (255, 100,
                // 100) differs by 155 and counts, while (255, 200, 200) differs by 55 and does
                // not.
                red += c.red() - c.green() > 100 ? 1 : 0;
                green += c.green() - c.red() > 100 ? 1 : 0;
            }
        }
        QCOMPARE(red > 0, !custom);
        QCOMPARE(green > 0, custom);
    }
};

VELTRANE_TEST(TestDxfShape)
#include "tst_DxfShape.moc"
