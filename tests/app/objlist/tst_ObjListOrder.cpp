/*
 * Checks the arithmetic that reorders rows, apart from the widget that uses it. One function
 * answers with a permutation of old row numbers, another applies a drop to a remembered list in
 * place, and the tests hold them to the same result. Two small rules feed them: which row a drop
 * aims at and when a mouse move counts as a drag. Targets are counted in the rows as they stood
 * before the move.
 */
#include "CommonPropertyBar/ObjListOrder.h"

#include "TestWait.h"

#include "TestRegistry.h"

using Rows = QList<int>;

class TestObjListOrder : public QObject
{
    Q_OBJECT

private:
    // Every row appears exactly once and the moved rows form one ascending block.
    static void checkWellFormed(const Rows &order, int rowCount, Rows moved)
    {
        // Sorting the result must give 0 to rowCount - 1, which rules out lost and doubled rows at
        // once.
        Rows sorted = order;
        std::sort(sorted.begin(), sorted.end());
        Rows all;
        for (int row = 0; row < rowCount; ++row)
            all.append(row);
        QCOMPARE(sorted, all);

        // The input is brought to the form the function should have used: rows outside the list
        // dropped, the rest ascending, repeats removed. With 6 rows, {3, 0, 3} becomes {0, 3}.
        moved.removeIf([rowCount](int row) { return row < 0 || row >= rowCount; });
        std::sort(moved.begin(), moved.end());
        moved.erase(std::unique(moved.begin(), moved.end()), moved.end());
        if (moved.isEmpty())
            return;
        // The first moved row marks where the block begins; the rows after it must be the
        // remaining moved ones without a gap.
        const int start = int(order.indexOf(moved.first()));
        QCOMPARE(order.mid(start, moved.size()), moved);
    }

private slots:
    void movedOrder_data()
    {
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("after");
        QTest::addColumn<Rows>("expected");

        // The menu entries and a drop, as the list computes their targets.
        QTest::newRow("up: rows 0 and 3") << 6 << Rows{0, 3} << 0 << false << Rows{0, 3, 1, 2, 4, 5};
        // Rows 0, 2, 3 and 5 stay; the block goes in after row 5, the target, and so ends the
        // list.
        QTest::newRow("down: rows 1 and 4") << 6 << Rows{1, 4} << 5 << true << Rows{0, 2, 3, 5, 1, 4};
        QTest::newRow("down: rows 0 and 1") << 6 << Rows{0, 1} << 2 << true << Rows{2, 0, 1, 3, 4, 5};
        QTest::newRow("down or to last: last row stays") << 6 << Rows{5} << 6 << true << Rows{0, 1, 2, 3, 4, 5};
        QTest::newRow("to first: first row stays") << 6 << Rows{0} << 0 << false << Rows{0, 1, 2, 3, 4, 5};
        QTest::newRow("to first: rows 2 and 4") << 6 << Rows{2, 4} << 0 << false << Rows{2, 4, 0, 1, 3, 5};
        QTest::newRow("to last: rows 0 and 2") << 6 << Rows{0, 2} << 6 << true << Rows{1, 3, 4, 5, 0, 2};
        QTest::newRow("drop: rows 1, 2 on row 4") << 6 << Rows{1, 2} << 4 << false << Rows{0, 3, 1, 2, 4, 5};
        QTest::newRow("drop: below the last row") << 6 << Rows{3, 1} << 6 << false << Rows{0, 2, 4, 5, 1, 3};
        // The target may be one of the moved rows. Only 0 and 1 stay before row 3, so the block
        // lands behind them and nothing changes.
        QTest::newRow("drop: on itself") << 6 << Rows{2, 3} << 3 << false << Rows{0, 1, 2, 3, 4, 5};
        // Input the widget could hand over in any order or twice.
        QTest::newRow("unsorted, repeated") << 6 << Rows{3, 0, 3} << 0 << false << Rows{0, 3, 1, 2, 4, 5};
        QTest::newRow("rows outside ignored") << 6 << Rows{7, -1, 2} << 0 << false << Rows{2, 0, 1, 3, 4, 5};
        // A target beyond the list is treated as its end here, whereas reorder() refuses one.
        QTest::newRow("target past the end") << 6 << Rows{0} << 9 << false << Rows{1, 2, 3, 4, 5, 0};
        QTest::newRow("nothing to move") << 3 << Rows{} << 0 << false << Rows{0, 1, 2};
        QTest::newRow("empty list") << 0 << Rows{0} << 0 << true << Rows{};
    }

    void movedOrder()
    {
        QFETCH(int, rowCount);
        QFETCH(Rows, rows);
        QFETCH(int, target);
        QFETCH(bool, after);
        QFETCH(Rows, expected);

        const Rows order = ObjListOrder::movedOrder(rowCount, rows, target, after);
        QCOMPARE(order, expected);
        checkWellFormed(order, rowCount, rows);
    }

    // The remembered order follows a drop exactly as the rows do.
    void reorderFollowsDrop_data()
    {
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<int>("target");

        QTest::newRow("rows 1, 2 on row 4") << Rows{1, 2} << 4;
        QTest::newRow("below the last row") << Rows{3, 1} << 6;
        QTest::newRow("to the top") << Rows{5} << 0;
        // A repeated row moves its entry once and is no reason to refuse the drop.
        QTest::newRow("repeated row") << Rows{1, 1} << 4;
    }

    void reorderFollowsDrop()
    {
        QFETCH(Rows, rows);
        QFETCH(int, target);

        const QStringList original{"a", "b", "c", "d", "e", "f"};
        QStringList remembered = original;
        QVERIFY(ObjListOrder::reorder(remembered, rows, target));

        // The expected list is read through the permutation: entry i of movedOrder() names the old
        // row that now stands at i.
        QStringList viaRows;
        for (int oldRow : ObjListOrder::movedOrder(original.size(), rows, target, false))
            viaRows.append(original.at(oldRow));
        QCOMPARE(remembered, viaRows);
    }

    void reorderRefused_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<int>("target");

        QTest::newRow("empty list") << 0 << Rows{0} << 0;
        QTest::newRow("no rows") << 4 << Rows{} << 1;
        QTest::newRow("negative row") << 4 << Rows{-1, 1} << 0;
        QTest::newRow("row at the size") << 4 << Rows{4} << 0;
        QTest::newRow("negative target") << 4 << Rows{1} << -1;
        // With 4 entries the targets 0 to 4 are valid, 4 meaning behind the last one; 5 is the
        // first refused.
        QTest::newRow("target past the end") << 4 << Rows{1} << 5;
    }

    void reorderRefused()
    {
        QFETCH(int, size);
        QFETCH(Rows, rows);
        QFETCH(int, target);

        QList<int> list;
        for (int i = 0; i < size; ++i)
            list.append(10 * i);
        const QList<int> before = list;
        QVERIFY(!ObjListOrder::reorder(list, rows, target));
        // A refusal must leave the list untouched, not half reordered.
        QCOMPARE(list, before);
    }

    void reorderToTheEnd()
    {
        QList<int> list{0, 1, 2, 3};
        QVERIFY(ObjListOrder::reorder(list, Rows{0}, 4));
        QCOMPARE(list, (QList<int>{1, 2, 3, 0}));
    }

    void dropTargetRow_data()
    {
        QTest::addColumn<int>("rowUnderCursor");
        QTest::addColumn<bool>("aboveCentre");
        QTest::addColumn<int>("expected");

        QTest::newRow("upper half of row 4") << 4 << true << 4;
        // The lower half aims behind the row, hence row + 1; below the last of 6 rows that gives
        // 6, the end.
        QTest::newRow("lower half of row 4") << 4 << false << 5;
        QTest::newRow("lower half of the last row") << 5 << false << 6;
        QTest::newRow("no row under the cursor") << -1 << true << 6;
    }

    void dropTargetRow()
    {
        QFETCH(int, rowUnderCursor);
        QFETCH(bool, aboveCentre);
        QFETCH(int, expected);
        QCOMPARE(ObjListOrder::dropTargetRow(rowUnderCursor, aboveCentre, 6), expected);
    }

    void dragDistance_data()
    {
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<bool>("starts");

        QTest::newRow("4 px across") << QPoint(4, 0) << false;
        QTest::newRow("5 px across") << QPoint(5, 0) << true;
        QTest::newRow("4 px up") << QPoint(0, -4) << false;
        // The distance is the sum of both axes, |3| + |-2| = 5, and a drag starts at 5. The
        // straight line would be only about 3.6.
        QTest::newRow("3 + 2 px diagonally") << QPoint(3, -2) << true;
        QTest::newRow("2 + 2 px diagonally") << QPoint(-2, 2) << false;
    }

    void dragDistance()
    {
        QFETCH(QPoint, offset);
        QFETCH(bool, starts);
        const QPoint start(40, 30);
        QCOMPARE(ObjListOrder::dragDistanceReached(start, start + offset), starts);
    }
};

VELTRANE_TEST(TestObjListOrder)
#include "tst_ObjListOrder.moc"
