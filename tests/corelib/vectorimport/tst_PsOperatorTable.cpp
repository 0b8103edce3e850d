/*
 * Tests the table that maps operator names to their operand counts. One slot has two threads ask
 * for the shared table at once, one looks up single names, and one compares a freshly built table
 * with the shared one and counts its groups.
 */
#include "imported/PsOperatorTable.h"

#include "TestWait.h"

#include <future>
#include <thread>

#include "TestRegistry.h"

class TestPsOperatorTable : public QObject
{
    Q_OBJECT
private slots:
    // First, so that the table may still be unbuilt when both threads ask.
    void twoThreadsShareOneTable()
    {
        const PsOperatorTable *seen[2] = {nullptr, nullptr};
        std::promise<void> start;
        // Each thread gets its own copy of the shared future and waits on it, so that both ask at
        // nearly the same moment.
        const std::shared_future<void> go = start.get_future().share();
        auto ask = [&seen, go](int k) {
            go.wait();
            // Each thread writes only its own element, and both are joined before the array is
            // read, so no lock is needed.
            seen[k] = &psOperatorArity();
        };
        std::thread first(ask, 0);
        std::thread second(ask, 1);
        start.set_value();
        first.join();
        second.join();
        QVERIFY(seen[0]);
        QCOMPARE(seen[0], seen[1]);
        QCOMPARE(seen[0], &psOperatorArity());
        QCOMPARE(seen[0]->size(), 199);
    }

    void lookup_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("arity"); // -1: not an operator
        QTest::newRow("moveto") << "moveto" << 2;
        QTest::newRow("curveto") << "curveto" << 6;
        // Zero is a real operand count, so a missing name has to be reported as -1 and not as 0.
        QTest::newRow("closepath") << "closepath" << 0;
        QTest::newRow("ifelse") << "ifelse" << 3;
        QTest::newRow("putinterval") << "putinterval" << 4;
        QTest::newRow("PDF re") << "re" << 4;
        QTest::newRow("PDF cm") << "cm" << 6;
        QTest::newRow("Illustrator V") << "V" << 4;
        QTest::newRow("names are case-sensitive") << "Moveto" << -1;
        QTest::newRow("N is not n") << "N" << -1;
        QTest::newRow("a literal name is no operator") << "/moveto" << -1;
        QTest::newRow("empty") << "" << -1;
    }

    void lookup()
    {
        QFETCH(QString, name);
        QFETCH(int, arity);
        const PsOperatorTable &table = psOperatorArity();
        QCOMPARE(table.value(name, -1), arity);
    }

    // The groups by operand count hold 54, 80, 42, 7, 10 and 6 names; their
    // sum, 199, equals the table's size only when no name occurs twice.
    void groupsHaveTheirSizesAndNoDuplicates()
    {
        const PsOperatorTable table = buildPsOperatorTable();
        QMap<int, int> perArity;
        // Counts names per operand count; operator[] starts a new count at zero.
        for (auto it = table.cbegin(); it != table.cend(); ++it)
            ++perArity[it.value()];
        const QMap<int, int> expected {{0, 54}, {1, 80}, {2, 42}, {3, 7}, {4, 10}, {6, 6}};
        QCOMPARE(perArity, expected);
        QCOMPARE(table.size(), 199);
        QCOMPARE(table, psOperatorArity());
    }
};

VELTRANE_TEST(TestPsOperatorTable)
#include "tst_PsOperatorTable.moc"
