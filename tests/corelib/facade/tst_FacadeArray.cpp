#include "FacadeTestSupport.h"

#include "canvas/scene/DrawView.h"
#include "facade/ItemArrayDialog.h"

#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

#include "TestRegistry.h"

using FacadeTest::Centre;

namespace {

s_arrayParam twoByTwo()
{
    s_arrayParam p;
    p.cols = 2;
    p.rows = 2;
    p.colMargin = 10;
    p.rowMargin = 12;
    p.mode = 1;
    p.xOffsets = {{1, 2}, {3, 4}};
    p.yOffsets = {{-1, -2}, {-3, -4}};
    return p;
}

QPointF cellPos(const QList<QList<QGraphicsItem *>> &cells, int c, int r)
{
    return cells[c][r]->pos();
}

} // namespace

class TestFacadeArray : public QObject
{
    Q_OBJECT
private slots:
    void newShapeReadsOneCell()
    {
        FacadeTest::Canvas c;
        GraphicsItem *shape = c.addRectangle(Centre);
        const s_arrayParam p = c.facade->getItemArrayParam(shape);
        QCOMPARE(p.cols, 1);
        QCOMPARE(p.rows, 1);
        QCOMPARE(p.colMargin, 8.0);
        QCOMPARE(p.rowMargin, 8.0);
        QCOMPARE(p.xOffsets, QList<QList<double>>{{0.0}});
        QCOMPARE(p.yOffsets, QList<QList<double>>{{0.0}});
    }

    void setAndUndo()
    {
        FacadeTest::Canvas c;
        QUndoStack stack;
        c.facade->setUndoStack(&stack);
        GraphicsItem *shape = c.addRectangle(Centre);
        c.facade->setItemArrayParam(shape, twoByTwo());
        QCOMPARE(stack.count(), 1);
        QCOMPARE(stack.text(0), QStringLiteral("设置阵列参数"));
        QCOMPARE(shape->arrayCols, 2);
        QCOMPARE(shape->arrayColMargin, 500.0);
        QCOMPARE(shape->arrayOffsetX[1][0], 150.0);
        const s_arrayParam read = c.facade->getItemArrayParam(shape);
        QCOMPARE(read.xOffsets, twoByTwo().xOffsets);
        QCOMPARE(read.yOffsets, twoByTwo().yOffsets);
        QCOMPARE(read.mode, 1);

        stack.undo();
        const s_arrayParam back = c.facade->getItemArrayParam(shape);
        QCOMPARE(back.cols, 1);
        QCOMPARE(back.rows, 1);
        QCOMPARE(back.colMargin, 8.0);
        QCOMPARE(back.rowMargin, 8.0);
        QCOMPARE(back.mode, 0);
        QCOMPARE(back.xOffsets, QList<QList<double>>{{0.0}});
    }

    void previewCountChangeKeepsOffsets()
    {
        FacadeTest::Canvas c;
        GraphicsItem *shape = c.addRectangle(Centre);
        c.facade->setItemArrayParam(shape, twoByTwo());
        QGraphicsView *view = c.facade->CreateItemArray(shape);
        QVERIFY(view);
        QCOMPARE(c.facade->CreateItemArray(shape), view);
        QList<QList<QGraphicsItem *>> cells = c.facade->getArrayItems(shape);
        QCOMPARE(cells.size(), 2);
        QCOMPARE(cellPos(cells, 1, 1), Centre + QPointF(500 + 200, 600 - 200));

        c.facade->setItemArrayCols(shape, 3);
        cells = c.facade->getArrayItems(shape);
        QCOMPARE(cells.size(), 3);
        for (const auto &column : cells)
            QCOMPARE(column.size(), 2);
        QCOMPARE(cellPos(cells, 0, 1), Centre + QPointF(100, 600 - 100));
        QCOMPARE(cellPos(cells, 1, 0), Centre + QPointF(500 + 150, -150));
        QCOMPARE(cellPos(cells, 2, 1), Centre + QPointF(1000, 600));

        // Counts below one are ignored; the shape itself never changes.
        c.facade->setItemArrayCols(shape, 0);
        QCOMPARE(c.facade->getArrayItems(shape).size(), 3);
        QCOMPARE(shape->arrayCols, 2);
        c.facade->DeleteItemArray(shape);
    }

    // The preview lays out any count both ways: cells of a smaller grid
    // leave the table and the view, and come back in place; a grid past
    // the copy limit leaves the preview as it was.
    void previewFollowsCountsBothWays()
    {
        FacadeTest::Canvas c;
        GraphicsItem *shape = c.addRectangle(Centre);
        c.facade->setItemArrayParam(shape, twoByTwo());
        QGraphicsView *view = c.facade->CreateItemArray(shape);
        QVERIFY(view);
        const auto shown = [view] {
            int n = 0;
            for (QGraphicsItem *item : view->scene()->items())
                n += item->isVisible() ? 1 : 0;
            return n;
        };
        c.facade->setItemArrayCols(shape, 5);
        c.facade->setItemArrayRows(shape, 4);
        QList<QList<QGraphicsItem *>> cells = c.facade->getArrayItems(shape);
        QCOMPARE(cells.size(), 5);
        QCOMPARE(cells.last().size(), 4);
        QCOMPARE(shown(), 20);
        cells[4][3]->setSelected(true);

        c.facade->setItemArrayRows(shape, 1);
        c.facade->setItemArrayCols(shape, 1);
        cells = c.facade->getArrayItems(shape);
        QCOMPARE(cells.size(), 1);
        QCOMPARE(cells.first().size(), 1);
        QCOMPARE(shown(), 1);
        QVERIFY(view->scene()->selectedItems().isEmpty());

        c.facade->setItemArrayCols(shape, 3);
        cells = c.facade->getArrayItems(shape);
        QCOMPARE(shown(), 3);
        QCOMPARE(cellPos(cells, 2, 0), Centre + QPointF(2 * 500, 0));
        QVERIFY(!cells[2][0]->isSelected());

        c.facade->setItemArrayRows(shape, 1000);
        c.facade->setItemArrayCols(shape, 1001);
        cells = c.facade->getArrayItems(shape);
        QCOMPARE(cells.size(), 3);
        QCOMPARE(cells.first().size(), 1000);
        c.facade->DeleteItemArray(shape);
    }

    void cellSelectionAndOffsets()
    {
        FacadeTest::Canvas c;
        GraphicsItem *shape = c.addRectangle(Centre);
        s_arrayParam p = twoByTwo();
        p.xOffsets = {{0, 0}, {0, 0}};
        p.yOffsets = {{0, 0}, {0, 0}};
        c.facade->setItemArrayParam(shape, p);
        QGraphicsView *view = c.facade->CreateItemArray(shape);
        QSignalSpy reported(c.facade.get(), &Quarvel::arrayItemSelectd);
        const QList<QList<QGraphicsItem *>> cells = c.facade->getArrayItems(shape);
        cells[1][0]->setSelected(true);
        emit static_cast<DrawScene *>(view->scene())->mouseRelease();
        const QList<QPair<int, int>> expected{{1, 0}};
        QCOMPARE(c.facade->getArraySubIndx(shape), expected);
        QCOMPARE(reported.count(), 1);
        using Cells = QList<QPair<int, int>>;
        QCOMPARE(reported.first().first().value<Cells>(), expected);

        const QPointF before = cells[1][0]->pos();
        const QPointF other = cells[0][0]->pos();
        c.facade->setItemArrayCMOffset(shape, 12.3456789);
        QCOMPARE(cells[1][0]->pos().x(), before.x() + 12.3457 * 50);
        QCOMPARE(cells[0][0]->pos(), other);
        c.facade->setItemArrayRMOffset(shape, 2);
        QCOMPARE(cells[1][0]->pos().y(), before.y() + 100);

        c.facade->setItemArrayColMagin(shape, 12.3456789);
        const QList<QList<QGraphicsItem *>> rebuilt = c.facade->getArrayItems(shape);
        QCOMPARE(rebuilt[1][0]->pos().x() - rebuilt[0][0]->pos().x(), 12.3457 * 50 + 12.3457 * 50);
        c.facade->DeleteItemArray(shape);
    }

    void deleteThenCreateReadsShapeAnew()
    {
        FacadeTest::Canvas c;
        GraphicsItem *shape = c.addRectangle(Centre);
        QGraphicsView *first = c.facade->CreateItemArray(shape);
        QCOMPARE(c.facade->getArrayItems(shape).size(), 1);
        c.facade->DeleteItemArray(shape);
        c.facade->setItemArrayParam(shape, twoByTwo());
        QGraphicsView *second = c.facade->CreateItemArray(shape);
        QVERIFY(second != first);
        QCOMPARE(c.facade->getArrayItems(shape).size(), 2);
    }
};

VELTRANE_TEST(TestFacadeArray)
#include "tst_FacadeArray.moc"
