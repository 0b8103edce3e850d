/*
 * Checks which of six actions are enabled for a given selection. A table row describes the
 * selection and the expected states as a string of six characters. The test builds the states with
 * forSelection(), applies them to fresh actions with applyTo(), and reads the actions back into a
 * string of the same form.
 */
#include "SelectionActionStates.h"

#include <QAction>
#include "TestWait.h"

#include "TestRegistry.h"

class TestSelectionActionStates : public QObject
{
    Q_OBJECT
private slots:
    void table_data()
    {
        // Columns F A G U C S; '-' keeps the earlier state (both start on).
        QTest::addColumn<bool>("any");
        // Shape 18 is the group case: the member column then decides between the rows, with -1 for
        // no member. The keep flag swaps the third column for the fourth, "001-1-" against
        // "000100".
        QTest::addColumn<int>("shape");
        QTest::addColumn<bool>("keep");
        QTest::addColumn<int>("member");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing selected") << false << 0 << false << -1 << "000000";
        QTest::newRow("image") << true << 12 << false << -1 << "100000";
        QTest::newRow("text") << true << 9 << false << -1 << "110000";
        QTest::newRow("vector file") << true << 14 << false << -1 << "110001";
        QTest::newRow("two plain shapes") << true << 18 << false << 3 << "001-1-";
        QTest::newRow("empty temporary group") << true << 18 << false << -1 << "001-1-";
        QTest::newRow("image first in group") << true << 18 << false << 12 << "001000";
        QTest::newRow("kept group") << true << 18 << true << 3 << "000100";
    }

    void table()
    {
        QFETCH(bool, any);
        QFETCH(int, shape);
        QFETCH(bool, keep);
        QFETCH(int, member);
        QFETCH(QString, expected);
        // Run once with every action on and once with every action off, so a
        // kept state shows as either.
        for (const bool before : {true, false}) {
            QAction actions[6];
            for (QAction &action : actions)
                action.setEnabled(before);
            // The argument order is the column order of the table, so swapping two pointers would
            // shift the expected strings.
            SelectionActionStates::forSelection(any, shape, keep, member)
                .applyTo(&actions[0], &actions[1], &actions[2], &actions[3], &actions[4], &actions[5]);
            QString got;
            for (const QAction &action : actions)
                got += action.isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
            // The dash takes the starting state: "001-1-" becomes "001111" in the first pass and
            // "001010" in the second. The copy is needed because replace() changes the string in
            // place.
            QCOMPARE(got, QString(expected).replace(QLatin1Char('-'), before ? QLatin1Char('1') : QLatin1Char('0')));
        }
    }
};

VELTRANE_TEST(TestSelectionActionStates)
#include "tst_SelectionActionStates.moc"
