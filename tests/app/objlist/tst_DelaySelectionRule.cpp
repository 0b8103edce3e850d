/*
 * Checks, one table row at a time, what a Ctrl-click may do when delays and other objects would
 * meet in one selection. Each data row gives the kind of the clicked row and the rows already
 * selected; the slot hands both to the rule and compares the two parts of its decision. Refusing
 * and dropping are alternatives: no case expects both.
 */
#include "CommonPropertyBar/DelaySelectionRule.h"

#include "TestWait.h"

#include "TestRegistry.h"

using Others = QList<DelaySelectionRule::SelectedRow>;
using Rows = QList<int>;

class TestDelaySelectionRule : public QObject
{
    Q_OBJECT

private slots:
    void ctrlAdd_data()
    {
        QTest::addColumn<bool>("addedIsDelay");
        QTest::addColumn<Others>("others");
        QTest::addColumn<bool>("refuse");
        QTest::addColumn<Rows>("dropRows");

        QTest::newRow("delay beside a text is refused")
            << true << Others{{2, false}} << true << Rows{};
        QTest::newRow("text beside a delay drops the delay")
            << false << Others{{4, true}} << false << Rows{4};
        QTest::newRow("delay alone is taken") << true << Others{} << false << Rows{};
        QTest::newRow("delay beside a delay is taken")
            << true << Others{{1, true}} << false << Rows{};
        QTest::newRow("delay beside a delay and a shape is refused")
            << true << Others{{1, true}, {3, false}} << true << Rows{};
        QTest::newRow("shape drops every delay")
            << false << Others{{0, true}, {5, true}} << false << Rows{0, 5};
        QTest::newRow("shapes only") << false << Others{{0, false}, {1, false}} << false << Rows{};
    }

    void ctrlAdd()
    {
        QFETCH(bool, addedIsDelay);
        QFETCH(Others, others);
        QFETCH(bool, refuse);
        QFETCH(Rows, dropRows);

        // The rule takes plain row numbers and flags, so these cases need no list widget and no
        // window.
        const DelaySelectionRule::Decision decision =
            DelaySelectionRule::ctrlAdd(addedIsDelay, others);
        QCOMPARE(decision.refuse, refuse);
        QCOMPARE(decision.dropRows, dropRows);
    }
};

VELTRANE_TEST(TestDelaySelectionRule)
#include "tst_DelaySelectionRule.moc"
