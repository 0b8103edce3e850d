/*
 * Checks the colouring rules that can run without a page: the row to select after a deletion, the
 * saved entry list, label size and place, the conversion of a fill to scene units, and the
 * ownership of generated objects. Most tests call one helper with plain values and compare the
 * result, with the rows supplied by the _data slot of the same name. The store test works
 * differently: its items count their own destruction, so the test sees at which call the store
 * frees what.
 */
#include "MarkColours/ColourObjectFactory.h"
#include "MarkColours/ColourObjectStore.h"
#include "MarkColours/ContourEditing.h"
#include "MarkColours/ContourLabelRules.h"

#include <QGraphicsRectItem>
#include "TestWait.h"

#include "TestRegistry.h"

namespace {

// Counts the deletions of its instances in a shared counter.
class CountedItem : public QGraphicsRectItem
{
public:
    // The destructor writes through the pointer, so the counter must outlive every instance.
    explicit CountedItem(int *deleted)
        : m_deleted(deleted)
    {
    }
    ~CountedItem() override { ++*m_deleted; }

private:
    int *m_deleted;
};

// Sets nothing but the deleted flag, so the list only suits rules that do not need a record's path
// or label item.
QList<ContourRecord> records(const QList<bool> &deleted)
{
    QList<ContourRecord> list;
    for (bool d : deleted) {
        ContourRecord r;
        r.deleted = d;
        list << r;
    }
    return list;
}

} // namespace

class tst_ColourGenerationRules : public QObject
{
    Q_OBJECT
private slots:
    void nextRowAfterDeletion_data()
    {
        QTest::addColumn<QList<int>>("rowContours");
        QTest::addColumn<int>("deleted");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("found");
        QTest::newRow("middle row: the next moves up") << QList<int>{0, 2, 3} << 2 << 1 << true;
        QTest::newRow("first of several") << QList<int>{0, 2, 3} << 0 << 0 << true;
        // Contour 7 sits in row 1 and no row follows it, so the selection steps back to row 0.
        QTest::newRow("last of two: the one before") << QList<int>{4, 7} << 7 << 0 << true;
        // A row of -1 has two meanings that only the flag tells apart: found means the list is now
        // empty, not found means the contour had no row.
        QTest::newRow("the only row") << QList<int>{5} << 5 << -1 << true;
        QTest::newRow("not in the list") << QList<int>{0, 1} << 3 << -1 << false;
        QTest::newRow("empty list") << QList<int>{} << 0 << -1 << false;
    }
    void nextRowAfterDeletion()
    {
        QFETCH(QList<int>, rowContours);
        QFETCH(int, deleted);
        QFETCH(int, row);
        QFETCH(bool, found);
        // Starts as the opposite of the expected value, so a call that never writes the flag fails
        // the test.
        bool wasFound = !found;
        QCOMPARE(ContourEditing::nextRowAfterDeletion(rowContours, deleted, &wasFound), row);
        QCOMPARE(wasFound, found);
    }

    void savedListAndLiveContours()
    {
        // Contour 1 deleted, 2 without any entry, 4 past the records.
        const QList<ContourRecord> list = records({false, true, false, false});
        const QMap<int, int> colours{{0, 2}, {1, 3}, {3, 5}, {4, 1}};
        // Contour 0 gives its entry 2; contour 1 gives -2 for deleted although the map still holds
        // 3; contour 2 has no entry and gives -1; contour 3 gives 5. Index 4 has no record, yet
        // its mapped entry 1 is kept.
        QCOMPARE(ContourEditing::savedColourList(5, list, colours), (QList<int>{2, -2, -1, 5, 1}));
        QCOMPARE(ContourEditing::savedColourList(0, list, colours), QList<int>());
        QCOMPARE(ContourEditing::liveContours(list), (QList<int>{0, 2, 3}));
    }

    void labelPointSize_data()
    {
        QTest::addColumn<QRectF>("visible");
        QTest::addColumn<int>("size");
        // The expected sizes fit 3 % of the longer side, rounded and held between 1 and 400: 10000
        // gives 300, 50 gives 1.5 and so 2, and 20000 would give 600 but stops at 400.
        QTest::newRow("10000 x 6000") << QRectF(0, 0, 10000, 6000) << 300;
        QTest::newRow("50 x 20") << QRectF(-10, 5, 50, 20) << 2;
        QTest::newRow("20 x 20: at least 1") << QRectF(0, 0, 20, 20) << 1;
        QTest::newRow("20000 x 100: at most 400") << QRectF(0, 0, 20000, 100) << 400;
        QTest::newRow("a half rounds up") << QRectF(0, 0, 50, 250) << 8; // 7.5
        // Zero lies below the smallest real size of 1, so a caller can tell that there is nothing
        // to apply.
        QTest::newRow("empty: unchanged") << QRectF(0, 0, 0, 600) << 0;
    }
    void labelPointSize()
    {
        QFETCH(QRectF, visible);
        QFETCH(int, size);
        QCOMPARE(ContourLabelRules::pointSize(visible), size);
    }

    void labelCentredOnItsContourPlusOffset_data()
    {
        QTest::addColumn<QPointF>("offset");
        QTest::newRow("no offset") << QPointF(0, 0);
        QTest::newRow("up and left") << QPointF(-12.5, -30);
    }
    void labelCentredOnItsContourPlusOffset()
    {
        QFETCH(QPointF, offset);
        const QPointF centre(140, 40);
        const QSizeF size(26, 18);
        const QPointF topLeft = ContourLabelRules::topLeft(centre, size, offset);
        // With no offset the 26 x 18 label starts at (127, 31), which puts its centre back on
        // (140, 40).
        QCOMPARE(QRectF(topLeft, size).center(), centre + offset);
    }

    void entryFillArrivesInSceneUnits_data()
    {
        QTest::addColumn<float>("distMm");
        QTest::addColumn<double>("indentMm");
        QTest::addColumn<float>("dist");
        QTest::addColumn<double>("indent");
        // One millimetre is 50 scene units: 0.05 becomes 2.5 and 0.1 becomes 5.
        QTest::newRow("0.05 and 0.1 mm") << 0.05f << 0.1 << 2.5f << 5.0;
        QTest::newRow("0.04 mm, no indent") << 0.04f << 0.0 << 2.0f << 0.0;
        QTest::newRow("1 mm, negative indent") << 1.0f << -0.2 << 50.0f << -10.0;
    }
    void entryFillArrivesInSceneUnits()
    {
        QFETCH(float, distMm);
        QFETCH(double, indentMm);
        QFETCH(float, dist);
        QFETCH(double, indent);
        fillParam entry;
        entry.enableFill = true;
        entry.dist = distMm;
        entry.indent = indentMm;
        entry.angle = 33;
        entry.index = 4;
        entry.fillLayer = QStringLiteral("7");
        const fillParam object = ColourObjectFactory::objectFill(entry);
        // The distance is a float and the indent a double, hence the looser tolerance here.
        QVERIFY2(qAbs(object.dist - dist) < 1e-5f, qPrintable(QString::number(object.dist)));
        QVERIFY(qAbs(object.indent - indent) < 1e-9);
        // Everything else as the entry has it.
        QVERIFY(object.enableFill);
        QCOMPARE(object.angle, 33.0);
        QCOMPARE(object.index, 4);
        QCOMPARE(object.fillLayer, QStringLiteral("7"));
    }

    // Each image item's set lives until that item is generated again or the
    // store goes; other items' sets are left alone.
    void storeFreesOnlyTheReplacedSet()
    {
        // Declared before the store, so it is still alive when the store's destructor deletes the
        // last items.
        int deleted = 0;
        QGraphicsRectItem imageA;
        QGraphicsRectItem imageB;
        const auto set = [&deleted](int n) {
            QList<QGraphicsItem *> items;
            for (int i = 0; i < n; ++i)
                items << new CountedItem(&deleted);
            return items;
        };
        {
            ColourObjectStore store;
            const QList<QGraphicsItem *> a1 = set(3);
            // From here on the store owns the items; the test never deletes them itself.
            store.replace(&imageA, a1);
            store.replace(&imageB, set(2));
            QCOMPARE(store.objectCount(), 5);
            QCOMPARE(deleted, 0);

            // Frees the three items of the first set, leaving one for imageA and two for imageB.
            store.replace(&imageA, set(1));
            QCOMPARE(deleted, 3);
            QCOMPARE(store.objectsOf(&imageB).size(), 2);

            // The same set again stays alive.
            const QList<QGraphicsItem *> again = store.objectsOf(&imageA);
            // Old and new set hold the same pointers here; freeing the old one blindly would leave
            // the store with dangling pointers.
            store.replace(&imageA, again);
            QCOMPARE(deleted, 3);

            store.dispose(&imageB);
            QCOMPARE(deleted, 5);
            QCOMPARE(store.objectCount(), 1);
            // A second disposal finds nothing left to free, so the count stays at 5.
            store.dispose(&imageB);
            QCOMPARE(deleted, 5);
        }
        // Leaving the block destroys the store and with it imageA's last item: 3 + 2 + 1 = 6.
        QCOMPARE(deleted, 6);
    }
};

VELTRANE_TEST(tst_ColourGenerationRules)
#include "tst_ColourGenerationRules.moc"
