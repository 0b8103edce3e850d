#include "FacadeTestSupport.h"

#include "UnitHelpers.h"
#include "canvas/items/GraphicsItem.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStandardPaths>
#include "TestWait.h"
#include <QUndoStack>

#include <algorithm>

#include "TestRegistry.h"

using FacadeTest::Centre;

namespace {

// A point given in millimetres from the work-area centre, in scene units.
QPointF fromCentreMm(double x, double y)
{
    return Centre + QPointF(toSceneUnit(x), toSceneUnit(y));
}

// The pieces a shape marks, each as its box in the scene: the outlines of
// every array cell, where they are drawn.
QList<QRectF> pieceBoxes(const QGraphicsItem *item)
{
    QList<QRectF> boxes;
    if (!ItemSummary::isShape(item))
        return boxes;
    const auto *shape = static_cast<const GraphicsItem *>(item);
    for (const QPolygonF &polygon : shape->arrayPolygons())
        boxes << shape->mapToScene(polygon).boundingRect();
    return boxes;
}

QList<QRectF> sortedBoxes(QList<QRectF> boxes)
{
    std::sort(boxes.begin(), boxes.end(), [](const QRectF &a, const QRectF &b) {
        return a.left() != b.left() ? a.left() < b.left() : a.top() < b.top();
    });
    return boxes;
}

// Empty when both lists hold the same boxes within 0.01 mm.
QString boxDifference(const QList<QRectF> &before, const QList<QRectF> &after)
{
    if (before.size() != after.size())
        return QStringLiteral("%1 pieces before, %2 after").arg(before.size()).arg(after.size());
    const double tolerance = toSceneUnit(0.01);
    for (qsizetype i = 0; i < before.size(); ++i) {
        const QRectF &a = before.at(i);
        const QRectF &b = after.at(i);
        if (std::abs(a.left() - b.left()) > tolerance || std::abs(a.top() - b.top()) > tolerance
            || std::abs(a.width() - b.width()) > tolerance || std::abs(a.height() - b.height()) > tolerance)
            return QStringLiteral("piece %1 moved by %2, %3 mm")
                .arg(i)
                .arg(toUserUnit(b.center().x() - a.center().x()))
                .arg(toUserUnit(b.center().y() - a.center().y()));
    }
    return {};
}

// The one item the call adds to the scene's top level, or null.
QGraphicsItem *addedBy(FacadeTest::Canvas &c, const std::function<void()> &add)
{
    const QList<QGraphicsItem *> before = c.scene->items();
    add();
    for (QGraphicsItem *item : c.scene->items()) {
        if (!before.contains(item) && !item->parentItem() && (ItemSummary::isShape(item) || ItemSummary::isGroup(item)))
            return item;
    }
    return nullptr;
}

// Where each kind of shape of the scene lies, by the centre of what it
// marks (its outline, or a picture's frame), in millimetres from the
// picture's. One shape of each kind.
QMap<int, QPointF> offsetsFromPicture(DrawScene *scene)
{
    QMap<int, QPointF> centres;
    for (QGraphicsItem *item : scene->items()) {
        if (!ItemSummary::isShape(item))
            continue;
        const auto *shape = static_cast<const GraphicsItem *>(item);
        const QRectF box = shape->mapToScene(shape->bakedPath.boundingRect()).boundingRect();
        centres.insert(shape->shapeId, box.center());
    }
    QMap<int, QPointF> offsets;
    const QPointF picture = centres.value(ImageShapeId);
    for (auto it = centres.cbegin(); it != centres.cend(); ++it) {
        if (it.key() != ImageShapeId)
            offsets.insert(it.key(),
                           QPointF(toUserUnit(it.value().x() - picture.x()), toUserUnit(it.value().y() - picture.y())));
    }
    return offsets;
}

enum class Partner { DrawingAndVectorGroup, Text, Drawing, VectorFile };

} // namespace

// Editing operations that make new items from old ones (combining,
// pasting) leave every piece where the operator drew it.
class TestFacadeKeptPlaces : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Two 10 mm squares 40 mm apart; the array of either runs from its
    // first cell to one side.
    void combineKeepsEveryPiece_data()
    {
        QTest::addColumn<int>("leftRows");
        QTest::addColumn<int>("leftCols");
        QTest::addColumn<int>("rightRows");
        QTest::addColumn<double>("spacing"); // mm between rows and between columns
        QTest::newRow("no array") << 1 << 1 << 1 << 12.0;
        QTest::newRow("left arrayed in 2 rows") << 2 << 1 << 1 << 12.0;
        QTest::newRow("left arrayed in 3 columns") << 1 << 3 << 1 << 15.0;
        QTest::newRow("left 2 x 2, right 3 rows") << 2 << 2 << 3 << 12.0;
        QTest::newRow("right arrayed in 2 rows") << 1 << 1 << 2 << 12.0;
    }
    void combineKeepsEveryPiece()
    {
        QFETCH(int, leftRows);
        QFETCH(int, leftCols);
        QFETCH(int, rightRows);
        QFETCH(double, spacing);
        FacadeTest::Canvas c;
        QUndoStack stack;
        c.facade->setUndoStack(&stack);
        // Squares as the rectangle tool leaves them: vector items.
        const auto square = [&c](const QPointF &mm) {
            QPainterPath path;
            path.addRect(QRectF(0, 0, toSceneUnit(10), toSceneUnit(10)));
            QGraphicsItem *item = c.facade->addScenePathItem(path, true);
            item->setPos(fromCentreMm(mm.x(), mm.y()));
            return item;
        };
        QGraphicsItem *left = square({-20, 0});
        QGraphicsItem *right = square({20, 0});
        QVERIFY(c.scene->items().contains(left) && c.scene->items().contains(right));
        const auto arrayOf = [&c, spacing](QGraphicsItem *shape, int rows, int cols) {
            if (rows * cols == 1)
                return;
            s_arrayParam p = c.facade->getItemArrayParam(shape);
            p.rows = rows;
            p.cols = cols;
            p.rowMargin = spacing;
            p.colMargin = spacing;
            p.xOffsets = QList<QList<double>>(cols, QList<double>(rows, 0.0));
            p.yOffsets = p.xOffsets;
            c.facade->setItemArrayParam(shape, p);
        };
        arrayOf(left, leftRows, leftCols);
        arrayOf(right, rightRows, 1);
        const QList<QRectF> before = sortedBoxes(pieceBoxes(left) + pieceBoxes(right));
        QCOMPARE(before.size(), leftRows * leftCols + rightRows);

        c.facade->setSelecteds({left, right}, true);
        c.facade->sceneItemToComile();
        QList<QGraphicsItem *> top;
        for (QGraphicsItem *item : c.scene->items()) {
            if (!item->parentItem() && ItemSummary::isShape(item))
                top << item;
        }
        QCOMPARE(top.size(), 1);
        const QString moved = boxDifference(before, sortedBoxes(pieceBoxes(top.first())));
        QVERIFY2(moved.isEmpty(), qPrintable(moved));

        // Undone, the two shapes are back as they were.
        stack.undo();
        QVERIFY(c.scene->items().contains(left) && c.scene->items().contains(right));
        QVERIFY(!c.scene->items().contains(top.first()));
    }

    // A picture copied with other objects, in one selection, and pasted
    // into a new project keeps its place among them, whatever they are.
    void pasteKeepsEveryOffset_data()
    {
        QTest::addColumn<int>("partner");
        QTest::newRow("picture with a group of a DXF drawing and an SVG file") << int(Partner::DrawingAndVectorGroup);
        QTest::newRow("picture with a text") << int(Partner::Text);
        QTest::newRow("picture with a DXF drawing") << int(Partner::Drawing);
        QTest::newRow("picture with an SVG file") << int(Partner::VectorFile);
    }
    void pasteKeepsEveryOffset()
    {
        QFETCH(int, partner);
        const FacadeTest::Sources sources;
        QVERIFY(sources.ready());
        FacadeTest::Canvas c;
        QUndoStack stack;
        c.facade->setUndoStack(&stack);
        c.facade->setTTFFonts({QStringLiteral("DejaVuSans.ttf")});

        QGraphicsItem *picture = addedBy(c, [&] { c.facade->addImgToScene(sources.picture()); });
        QVERIFY(picture);
        picture->setPos(fromCentreMm(-40, -10));
        QList<QGraphicsItem *> partners;
        const auto place = [&](const std::function<void()> &add, const QPointF &mm) {
            QGraphicsItem *item = addedBy(c, add);
            if (item) {
                item->setPos(fromCentreMm(mm.x(), mm.y()));
                partners << item;
            }
            return item;
        };
        switch (Partner(partner)) {
        case Partner::DrawingAndVectorGroup:
            place([&] { c.facade->addDxfToScene(sources.drawing()); }, {35, 0});
            place([&] { c.facade->addShapeToScene(sources.vectorFile()); }, {40, 35});
            break;
        case Partner::Text: place([&] { c.facade->addTextToScene(QStringLiteral("Lot 7")); }, {35, 0}); break;
        case Partner::Drawing: place([&] { c.facade->addDxfToScene(sources.drawing()); }, {35, 0}); break;
        case Partner::VectorFile: place([&] { c.facade->addShapeToScene(sources.vectorFile()); }, {40, 35}); break;
        }
        QVERIFY(!partners.isEmpty() && !partners.contains(nullptr));
        QList<QGraphicsItem *> copied = {picture};
        if (Partner(partner) == Partner::DrawingAndVectorGroup) {
            // The drawing and the vector file grouped by the operator.
            c.facade->setSelecteds(partners, true);
            c.facade->sceneItemToGroup(true);
            QGraphicsItem *group = nullptr;
            for (QGraphicsItem *item : c.scene->items()) {
                if (!item->parentItem() && ItemSummary::isGroup(item))
                    group = item;
            }
            QVERIFY(group);
            copied << group;
        } else {
            copied << partners;
        }
        const QMap<int, QPointF> before = offsetsFromPicture(c.scene);
        QVERIFY(!before.isEmpty());

        // Both picked as the operator picks them: one selection group.
        c.facade->setSelecteds(copied, true);
        c.facade->sceneItemToGroup(false);
        c.facade->itemCopy();
        c.facade->newProject();
        QVERIFY(offsetsFromPicture(c.scene).isEmpty());
        c.facade->itemPaste(nullptr);

        const QMap<int, QPointF> after = offsetsFromPicture(c.scene);
        QCOMPARE(after.keys(), before.keys());
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            const QPointF d = after.value(it.key()) - it.value();
            QVERIFY2(std::abs(d.x()) < 0.01 && std::abs(d.y()) < 0.01,
                     qPrintable(QStringLiteral("shape %1 from the picture: %2, %3 mm before, %4, %5 mm after")
                                    .arg(it.key())
                                    .arg(it.value().x())
                                    .arg(it.value().y())
                                    .arg(after.value(it.key()).x())
                                    .arg(after.value(it.key()).y())));
        }
        QGuiApplication::clipboard()->clear();
    }
};

VELTRANE_TEST(TestFacadeKeptPlaces)
#include "tst_FacadeKeptPlaces.moc"
