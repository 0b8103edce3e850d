/*
 * Drives a shape's array settings through the facade and checks both what the shape stores and
 * what the preview shows. Settings go in with setItemArrayParam in millimetres, and the shape
 * keeps distances and offsets at 50 scene units to the millimetre. CreateItemArray builds a view
 * and its grid from the shape; the single setters and the mouse then work on that grid, until
 * DeleteItemArray ends the preview and the next one reads the shape again.
 */
#include "FacadeTestSupport.h"

#include "canvas/scene/DrawView.h"
#include "facade/ArrayPreviewCellLook.h"
#include "facade/ArrayPreviewGrid.h"
#include "facade/ItemArrayDialog.h"

#include <QGraphicsRectItem>

#include <QSignalSpy>
#include "TestWait.h"
#include <QUndoStack>

#include "TestRegistry.h"

using FacadeTest::Centre;

namespace {

// Offsets are indexed by column, then row. The two distances differ and no two offsets are alike,
// so a swapped axis or a swapped column and row shows up in the positions.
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

using Cells = QList<QPair<int, int>>;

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
        // Counts, distances, mode and offsets go in as a single undo step, so the one undo below
        // puts all of them back.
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
        ArrayPreviewGrid *grid = c.facade->getArrayGrid(shape);
        QVERIFY(grid);
        QCOMPARE(grid->columns(), 2);
        // Column distance 500 plus offset 4 x 50, row distance 600 less 4 x 50. The distance runs
        // from cell to cell and is not a gap between them, so the shape's 1000-unit side does not
        // enter into it.
        QCOMPARE(grid->cellPos(1, 1), Centre + QPointF(500 + 200, 600 - 200));

        c.facade->setItemArrayCols(shape, 3);
        QCOMPARE(grid->columns(), 3);
        QCOMPARE(grid->rows(), 2);
        QCOMPARE(grid->cellPos(0, 1), Centre + QPointF(100, 600 - 100));
        QCOMPARE(grid->cellPos(1, 0), Centre + QPointF(500 + 150, -150));
        // The new third column has no offsets, so its cell lies at the plain distances, 2 x 500
        // and 1 x 600, while the cells that were there keep theirs.
        QCOMPARE(grid->cellPos(2, 1), Centre + QPointF(1000, 600));

        // Counts below one are ignored; the shape itself never changes.
        c.facade->setItemArrayCols(shape, 0);
        QCOMPARE(grid->columns(), 3);
        QCOMPARE(shape->arrayCols, 2);
        c.facade->DeleteItemArray(shape);
    }

    // The preview lays out any count both ways, as one item whatever the
    // count: cells of a smaller grid leave it and come back in place; a
    // grid past the copy limit leaves the preview as it was.
    void previewFollowsCountsBothWays()
    {
        FacadeTest::Canvas c;
        GraphicsItem *shape = c.addRectangle(Centre);
        c.facade->setItemArrayParam(shape, twoByTwo());
        QGraphicsView *view = c.facade->CreateItemArray(shape);
        QVERIFY(view);
        ArrayPreviewGrid *grid = c.facade->getArrayGrid(shape);
        c.facade->setItemArrayCols(shape, 5);
        c.facade->setItemArrayRows(shape, 4);
        QCOMPARE(grid->columns(), 5);
        QCOMPARE(grid->rows(), 4);
        QCOMPARE(view->scene()->items().size(), 1);
        // The far corner cell is selected so that shrinking the grid takes it away; the count of 0
        // below shows that the selection goes with the cell.
        grid->setSelectedCells({{4, 3}});

        c.facade->setItemArrayRows(shape, 1);
        c.facade->setItemArrayCols(shape, 1);
        QCOMPARE(grid->columns(), 1);
        QCOMPARE(grid->rows(), 1);
        QVERIFY(!grid->holds(1, 0));
        QCOMPARE(grid->cellPos(1, 0), QPointF());
        QCOMPARE(grid->selectedCount(), 0);

        c.facade->setItemArrayCols(shape, 3);
        c.facade->setItemArrayRows(shape, 2);
        // Cells that come back start without offsets: cell (1, 1) had 200 and -200 before the
        // shrink and now lies at the plain 500 and 600. The shape's own offsets are not read
        // again.
        QCOMPARE(grid->cellPos(2, 0), Centre + QPointF(2 * 500, 0));
        QCOMPARE(grid->cellPos(1, 1), Centre + QPointF(500, 600));
        QVERIFY(!grid->isCellSelected(2, 0));

        // 3 columns by 1000 rows, 3000 cells, are still laid out. 1001 columns would make 1001000
        // cells and are refused, so the column count stays 3.
        c.facade->setItemArrayRows(shape, 1000);
        c.facade->setItemArrayCols(shape, 1001);
        QCOMPARE(grid->columns(), 3);
        QCOMPARE(grid->rows(), 1000);
        QCOMPARE(view->scene()->items().size(), 1);
        // The grid's frame holds its far corner cell.
        QVERIFY(grid->cellsRect().contains(grid->cellRect(2, 999)));
        c.facade->DeleteItemArray(shape);
    }

    // Cells are found by where they are drawn: a click's point, a band's
    // area; a cell moved by its offsets is found where it went, and one
    // drawn over another is the one found.
    void gridFindsCellsWhereTheyAreDrawn_data()
    {
        QTest::addColumn<QRectF>("area");
        QTest::addColumn<Cells>("expected");
        // Cells are 200 x 100 units at 500-unit steps; cell (1, 0) is
        // moved 100 units right by its offset, cell (2, 1) onto (2, 0).
        QTest::newRow("a point on the first cell") << QRectF(10, 10, 0, 0) << Cells{{0, 0}};
        QTest::newRow("a point on a moved cell") << QRectF(650, 50, 0, 0) << Cells{{1, 0}};
        QTest::newRow("where a moved cell was") << QRectF(520, 50, 0, 0) << Cells{};
        // The offset of -500 lifts cell (2, 1) from y 500 to y 0. A point there finds only the
        // upper of the two cells, while the band over the first row finds both.
        QTest::newRow("a point on two cells") << QRectF(1010, 10, 0, 0) << Cells{{2, 1}};
        QTest::newRow("between cells") << QRectF(300, 300, 0, 0) << Cells{};
        QTest::newRow("a band over the first row") << QRectF(-5, -5, 2000, 50) << Cells{{0, 0}, {1, 0}, {2, 0}, {2, 1}};
        // The band reaches from 450 to 550 across. It clips cell (1, 1), which starts at 500, but
        // misses cell (1, 0), which starts at 600; touching part of a cell is enough.
        QTest::newRow("a band over the second column") << QRectF(450, -5, 100, 900) << Cells{{1, 1}};
        QTest::newRow("a band beside the grid") << QRectF(-900, -900, 100, 100) << Cells{};
    }
    void gridFindsCellsWhereTheyAreDrawn()
    {
        QFETCH(QRectF, area);
        QFETCH(Cells, expected);
        ArrayPreviewGrid grid(std::make_shared<ArrayPreviewCellLook>(
            std::make_unique<QGraphicsRectItem>(0, 0, 200, 100)));
        grid.layOut(QPointF(0, 0), 3, 2, 500, 500, {{0, 0}, {100, 0}, {0, 0}}, {{0, 0}, {0, 0}, {0, -500}});
        // An area without size stands for a click and goes to cellAt, which finds one cell at
        // most. Turning its empty answer into an empty list lets both kinds of row share one
        // expected type.
        if (area.size().isNull()) {
            const std::optional<ArrayPreviewGrid::Cell> found = grid.cellAt(area.topLeft());
            QCOMPARE(found ? Cells{*found} : Cells{}, expected);
        } else {
            QCOMPARE(grid.cellsIn(area), expected);
        }
    }

    void cellSelectionAndOffsets()
    {
        FacadeTest::Canvas c;
        // With sides of 200 the cells stay clear of each other at steps of 500 and 600. The
        // default side of 1000 would make them overlap.
        GraphicsItem *shape = c.addRectangle(Centre, 1.0, 200);
        s_arrayParam p = twoByTwo();
        p.xOffsets = {{0, 0}, {0, 0}};
        p.yOffsets = {{0, 0}, {0, 0}};
        c.facade->setItemArrayParam(shape, p);
        QGraphicsView *view = c.facade->CreateItemArray(shape);
        view->resize(600, 400);
        ArrayPreviewGrid *grid = c.facade->getArrayGrid(shape);
        // The view is sized and fitted before any mouse position is worked out, since mapFromScene
        // depends on both. The margin of 100 units leaves room for the click 50 units beyond the
        // last cell.
        view->fitInView(grid->cellsRect().adjusted(-100, -100, 100, 100), Qt::KeepAspectRatio);
        QSignalSpy reported(c.facade.get(), &Quarvel::arrayItemSelectd);
        // A click on a cell selects it alone; Ctrl adds another and takes
        // it away again; a click beside the cells clears them.
        const auto click = [&](int column, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            const QPoint at = view->mapFromScene(grid->cellRect(column, row).center());
            QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, at);
        };
        click(1, 0);
        const Cells expected{{1, 0}};
        QCOMPARE(c.facade->getArraySubIndx(shape), expected);
        QCOMPARE(reported.count(), 1);
        QCOMPARE(reported.first().first().value<Cells>(), expected);
        click(0, 1, Qt::ControlModifier);
        QCOMPARE(c.facade->getArraySubIndx(shape), (Cells{{0, 1}, {1, 0}}));
        click(0, 1, Qt::ControlModifier);
        QCOMPARE(c.facade->getArraySubIndx(shape), expected);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->mapFromScene(grid->cellsRect().bottomRight() + QPointF(50, 50)));
        QCOMPARE(c.facade->getArraySubIndx(shape), Cells{});
        QCOMPARE(reported.count(), 4);
        // The canvas's own tools never saw those clicks: nothing moved.
        QCOMPARE(grid->pos(), QPointF());
        click(1, 0);

        const QPointF before = grid->cellPos(1, 0);
        const QPointF other = grid->cellPos(0, 0);
        c.facade->setItemArrayCMOffset(shape, 12.3456789);
        // Offsets go to the selected cell only and are rounded to four decimals: 12.3456789
        // becomes 12.3457 mm, or 617.285 units, while cell (0, 0) stays put.
        QCOMPARE(grid->cellPos(1, 0).x(), before.x() + 12.3457 * 50);
        QCOMPARE(grid->cellPos(0, 0), other);
        c.facade->setItemArrayRMOffset(shape, 2);
        QCOMPARE(grid->cellPos(1, 0).y(), before.y() + 100);
        // The offsets stay with the counts and distances that follow.
        c.facade->setItemArrayColMagin(shape, 12.3456789);
        // The new column distance and the offset set earlier add up, 617.285 units each, because
        // cell (0, 0) has no offset of its own.
        QCOMPARE(grid->cellPos(1, 0).x() - grid->cellPos(0, 0).x(), 12.3457 * 50 + 12.3457 * 50);
        c.facade->DeleteItemArray(shape);
    }

    // A band dragged over the cells selects those it meets, and the ones
    // it met before with Ctrl held.
    void bandSelectsTheCellsItMeets()
    {
        FacadeTest::Canvas c;
        GraphicsItem *shape = c.addRectangle(Centre, 1.0, 200);
        s_arrayParam p = twoByTwo();
        p.cols = 4;
        p.rows = 3;
        p.xOffsets = {};
        p.yOffsets = {};
        c.facade->setItemArrayParam(shape, p);
        QGraphicsView *view = c.facade->CreateItemArray(shape);
        view->resize(600, 400);
        ArrayPreviewGrid *grid = c.facade->getArrayGrid(shape);
        view->fitInView(grid->cellsRect().adjusted(-100, -100, 100, 100), Qt::KeepAspectRatio);
        QSignalSpy reported(c.facade.get(), &Quarvel::arrayItemSelectd);
        // mouseMove takes no modifiers, so Ctrl is passed with the press and the release only. The
        // stop halfway makes the band grow in steps, yet a whole drag is expected to send one
        // signal.
        const auto drag = [&](QPair<int, int> from, QPair<int, int> to, Qt::KeyboardModifiers modifiers) {
            const QPoint a = view->mapFromScene(grid->cellRect(from.first, from.second).center());
            const QPoint b = view->mapFromScene(grid->cellRect(to.first, to.second).center());
            QTest::mousePress(view->viewport(), Qt::LeftButton, modifiers, a);
            QTest::mouseMove(view->viewport(), (a + b) / 2);
            QTest::mouseMove(view->viewport(), b);
            QTest::mouseRelease(view->viewport(), Qt::LeftButton, modifiers, b);
        };
        drag({1, 0}, {2, 1}, Qt::NoModifier);
        QCOMPARE(c.facade->getArraySubIndx(shape), (Cells{{1, 0}, {1, 1}, {2, 0}, {2, 1}}));
        QCOMPARE(reported.count(), 1);
        // From a cell to itself the moves never leave the press point, so this comes down to a
        // Ctrl click that adds one cell.
        drag({3, 2}, {3, 2}, Qt::ControlModifier);
        QCOMPARE(c.facade->getArraySubIndx(shape), (Cells{{1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 2}}));
        // Dragged upwards within one column, the band ends above its start and has hardly any
        // width, and must still meet both cells. Without Ctrl it replaces the five cells selected
        // before.
        drag({0, 2}, {0, 1}, Qt::NoModifier);
        QCOMPARE(c.facade->getArraySubIndx(shape), (Cells{{0, 1}, {0, 2}}));
        c.facade->DeleteItemArray(shape);
    }

    void deleteThenCreateReadsShapeAnew()
    {
        FacadeTest::Canvas c;
        GraphicsItem *shape = c.addRectangle(Centre);
        QGraphicsView *first = c.facade->CreateItemArray(shape);
        QCOMPARE(c.facade->getArrayGrid(shape)->columns(), 1);
        // The preview is deleted first because CreateItemArray returns the open view for as long
        // as there is one, and the new settings would not be read.
        c.facade->DeleteItemArray(shape);
        c.facade->setItemArrayParam(shape, twoByTwo());
        QGraphicsView *second = c.facade->CreateItemArray(shape);
        QVERIFY(second != first);
        QCOMPARE(c.facade->getArrayGrid(shape)->columns(), 2);
    }
};

VELTRANE_TEST(TestFacadeArray)
#include "tst_FacadeArray.moc"
