#include "facade/GenDataParam.h"
#include "markdata/MarkDataHeader.h"

#include "MarkColours/ColourObjectFactory.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QProgressDialog>
#include <QTimer>
#include <QPushButton>
#include <QUndoStack>

#include "GenerationFixture.h"
#include "GenerationTestEnvironment.h"
#include "PoolHold.h"
#include "TestRegistry.h"
#include "WorkPool.h"

#include <optional>

using namespace GenerationTest;

namespace {

const QPointF Centre(25000, 25000);

// What the marking road does with a job's list before it asks the facade
// for mark data: each colour image, found by its shape id, gives way to the
// objects the page (found by name) generates for it silently.
QList<QGraphicsItem *> markingList(Quarvel *facade, const QList<QGraphicsItem *> &items)
{
    QObject *page = ObjectRegistry::findObject(QStringLiteral("MarkColoursWidget"));
    QList<QGraphicsItem *> list;
    for (QGraphicsItem *item : items) {
        if (facade->getItemPropety(item).id != 20) {
            list << item;
            continue;
        }
        QList<QGraphicsItem *> objects;
        if (!QMetaObject::invokeMethod(page, "setCurrentImageItem", Q_ARG(QGraphicsItem *, item))
            || !QMetaObject::invokeMethod(page, "regenerateContoursSilently", Q_ARG(QGraphicsItem *, item))
            || !QMetaObject::invokeMethod(page, "getColourObjects", Q_RETURN_ARG(QList<QGraphicsItem *>, objects),
                                          Q_ARG(QGraphicsItem *, item)))
            return {};
        list << objects;
    }
    return list;
}

// Every mark-data delivery of the facade, in order.
struct Deliveries
{
    explicit Deliveries(Quarvel *facade)
    {
        QObject::connect(facade, &Quarvel::genMDataFinish, &receiver, [this, facade] { words << facade->getMarkData(); });
        QObject::connect(facade, &Quarvel::genMDataFailed, &receiver, [this](const QString &) { ++failed; });
    }
    bool waitFor(int count) { return TestWait::until([&] { return words.size() + failed >= count; }, 30000); }

    QObject receiver;
    QList<QByteArray> words;
    int failed = 0;
};

// The words of a mark-data delivery, after its header block.
QByteArray wordsOf(const QByteArray &bytes)
{
    return bytes.mid(MarkDataHeader::BlockSize);
}

// The image's saved assignment, as "确定" once stored it.
void assign(Canvas &c, QGraphicsItem *item, const QList<int> &saved)
{
    c.facade->getCIMGContours(item, true);
    c.facade->setCIMGParam(item, saved);
}

// Where an object of a contour must sit: the image's position in the frame
// of the work area plus the contour's offset, in scene units.
QPointF expectedPos(const MarkColoursWidget &page, QGraphicsItem *image, int contour)
{
    return image->pos() + page.contourPositions().value(contour) * 50.0;
}

// The facade reports positions rounded in single precision: a few
// hundred-thousandths of a unit.
bool near(const QPointF &a, const QPointF &b, double tolerance = 1e-3)
{
    return QLineF(a, b).length() <= tolerance;
}

} // namespace

class tst_ObjectGeneration : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { prepareTestCase(); }
    void init() { writeFilledLibrary(); }

    // Edits on the page, then "确定" with nothing selected on the canvas.
    void okGeneratesOneObjectPerContourLeft()
    {
        OpenPage p(fourSquares());
        QVERIFY(p.open());
        MarkColoursWidget &page = p.page;
        Canvas &c = p.canvas;
        QUndoStack history;
        c.facade->setUndoStack(&history);
        p.item->setPos(Centre + QPointF(625, -362.5));
        c.view->scene()->clearSelection();
        const int canvasItems = int(c.view->scene()->items().size());

        // Contour 0 gets entry 2, 1 is deleted, 2 loses its entry, 3 keeps 5.
        contourList(page)->setCurrentIndex(0);
        emit child<CustomComboBox>(page, "widget_colourNum")->selectionChanged(2);
        contourList(page)->setCurrentIndex(1);
        page.deleteContourAtIndex(1); // as the confirmed button does
        QCOMPARE(page.currentHighlightIndex(), 2);
        child<QPushButton>(page, "ClearColourBtn")->click();
        QCOMPARE(page.contourColourIndex().value(3), 5);

        child<QPushButton>(page, "btn_ok")->click();
        QVERIFY(!page.isVisible());
        QCOMPARE(c.facade->getCIMGParam(p.item), (QList<int>{2, -2, -1, 5}));

        const QList<QGraphicsItem *> objects = page.getColourObjects(p.item);
        QCOMPARE(objects.size(), 3);
        const QList<int> contours{0, 2, 3};
        for (int k = 0; k < 3; ++k) {
            QGraphicsItem *object = objects.at(k);
            QCOMPARE(c.facade->getItemPropety(object).id, 14);
            QVERIFY(!object->scene());
            QVERIFY(!object->isSelected());
            QVERIFY2(near(object->pos(), expectedPos(page, p.item, contours.at(k))), qPrintable(QString::number(k)));
            QCOMPARE(c.facade->getItemPropety(object).angle, 0.0);
            // The object has its contour's size (reported in millimetres).
            const s_itemPropety summary = c.facade->getItemPropety(object);
            const QRectF contourBox = page.contourPaths().at(contours.at(k)).boundingRect();
            QVERIFY2(qAbs(summary.width * 50 - contourBox.width()) < 1e-6
                         && qAbs(summary.height * 50 - contourBox.height()) < 1e-6,
                     qPrintable(QStringLiteral("%1 x %2").arg(summary.width).arg(summary.height)));
        }
        QCOMPARE(history.count(), 0);
        QCOMPARE(c.view->scene()->items().size(), canvasItems);

        // Entry 2's parameters, the fill in scene units with its lines.
        QGraphicsItem *blue = objects.at(0);
        QCOMPARE(c.facade->getBaseParam(blue).SPEED, 102.0);
        const fillParam blueFill = c.facade->getFillParam(blue).value(0);
        QCOMPARE(blueFill.dist, 2.5f);
        QCOMPARE(blueFill.indent, 5.0);
        QCOMPARE(blueFill.angle, 30.0);
        QVERIFY(blueFill.enableFill);
        QVERIFY(!c.facade->getItemFillPoints(blue).isEmpty());
        // Contour 2 without an entry: what a new vector object carries.
        std::unique_ptr<QGraphicsItem> fresh(c.facade->addScenePathItem(page.contourPaths().at(2), false));
        QGraphicsItem *plain = objects.at(1);
        QCOMPARE(c.facade->getBaseParam(plain).SPEED, c.facade->getBaseParam(fresh.get()).SPEED);
        QCOMPARE(c.facade->getFillParam(plain).value(0).dist, c.facade->getFillParam(fresh.get()).value(0).dist);
        QCOMPARE(c.facade->getFillParam(plain).value(0).enableFill,
                 c.facade->getFillParam(fresh.get()).value(0).enableFill);
        QVERIFY(c.facade->getItemFillPoints(plain).isEmpty());
        QCOMPARE(c.facade->getBaseParam(objects.at(2)).SPEED, 105.0);
        QCOMPARE(c.facade->getFillParam(objects.at(2)).value(0).dist, 10.0f);
        c.facade->setUndoStack(nullptr);
    }

    // "确定" on a contour whose entry has a fine fill: the fill is made
    // behind the progress box. Cancel leaves the page open, the image's
    // assignment and objects as they were; run to its end, the object holds
    // the hatch a vector object of the contour makes for itself.
    void fineFillIsMadeBehindTheProgressBox_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<float>("spacing");
        QTest::newRow("Cancel button") << true << 0.000001f;
        QTest::newRow("to its end") << false << 0.02f;
    }
    void fineFillIsMadeBehindTheProgressBox()
    {
        QFETCH(bool, cancel);
        QFETCH(float, spacing);
        fillParam fine = entryFill(0);
        fine.dist = spacing;
        ColourParamList(ColourParamList::defaultPath()).saveFillParam(0, fine);
        // One red square of 260 pixels (scene units).
        OpenPage p(picture({{QRect(20, 20, 260, 260), QColor(220, 0, 0)}}, QSize(300, 300)));
        QVERIFY(p.open());
        MarkColoursWidget &page = p.page;
        Canvas &c = p.canvas;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        contourList(page)->setCurrentIndex(0);
        emit child<CustomComboBox>(page, "widget_colourNum")->selectionChanged(0);
        const QList<int> assignedBefore = c.facade->getCIMGParam(p.item);

        bool shown = false;
        QTimer watch;
        watch.setInterval(10);
        connect(&watch, &QTimer::timeout, this, [&] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QProgressDialog *>(top);
                if (!box || !box->isVisible() || shown)
                    continue;
                shown = true;
                if (cancel)
                    QTest::mouseClick(box->findChild<QPushButton *>(), Qt::LeftButton);
            }
        });
        watch.start();
        QTest::mouseClick(child<QPushButton>(page, "btn_ok"), Qt::LeftButton);
        watch.stop();
        QVERIFY(shown || !cancel);

        if (cancel) {
            QVERIFY(page.isVisible());
            QCOMPARE(c.facade->getCIMGParam(p.item), assignedBefore);
            QVERIFY(page.getColourObjects(p.item).isEmpty());
            QCOMPARE(page.ownedObjectCount(), 0);
            return;
        }
        QVERIFY(!page.isVisible());
        QCOMPARE(c.facade->getCIMGParam(p.item).value(0), 0);
        const QList<QGraphicsItem *> objects = page.getColourObjects(p.item);
        QCOMPARE(objects.size(), 1);
        std::unique_ptr<QGraphicsItem> twin(c.facade->addScenePathItem(page.contourPaths().at(0), false));
        c.facade->setFillParam(twin.get(), ColourObjectFactory::objectFill(fine), true, 1);
        const QList<QPointF> twinPoints = c.facade->getItemFillPoints(twin.get());
        QVERIFY(twinPoints.size() > 100);
        QCOMPARE(c.facade->getItemFillPoints(objects.first()), twinPoints);
        QCOMPARE(c.facade->getFillParam(objects.first()).value(0).dist, fine.dist * 50);
    }

    // The objects sit at the image's position plus their contours' offsets,
    // whatever the canvas has selected.
    void placementIgnoresTheCanvasSelection_data()
    {
        QTest::addColumn<QPointF>("imageOffset");
        QTest::addColumn<QString>("selection");
        QTest::newRow("centre, nothing selected") << QPointF(0, 0) << QStringLiteral("none");
        QTest::newRow("moved, nothing selected") << QPointF(-1500, 820) << QStringLiteral("none");
        QTest::newRow("moved, image selected") << QPointF(-1500, 820) << QStringLiteral("image");
        QTest::newRow("moved, another item selected") << QPointF(2000, 10) << QStringLiteral("other");
    }
    void placementIgnoresTheCanvasSelection()
    {
        QFETCH(QPointF, imageOffset);
        QFETCH(QString, selection);
        Canvas c;
        QGraphicsItem *item = c.addPicture(fourSquares(), QStringLiteral("placed"));
        QGraphicsItem *other = c.addPicture(oneSquare(), QStringLiteral("other"));
        QVERIFY(item && other);
        assign(c, item, {0, 1, 2, 5});
        item->setPos(Centre + imageOffset);
        c.view->scene()->clearSelection();
        if (selection == QLatin1String("image"))
            item->setSelected(true);
        else if (selection == QLatin1String("other"))
            other->setSelected(true);
        MarkColoursWidget page;
        ObjectRegistry::registerObject(&page, QStringLiteral("MarkColoursWidget"));

        const QList<QGraphicsItem *> objects = markingList(c.facade.get(), {item});
        QCOMPARE(objects.size(), 4);
        const QList<int> keys{0, 1, 2, 5};
        for (int i = 0; i < 4; ++i) {
            const QPointF wanted = expectedPos(page, item, i);
            QVERIFY2(near(objects.at(i)->pos(), wanted),
                     qPrintable(QStringLiteral("%1: %2 %3 for %4 %5 image %6 %7")
                                    .arg(i)
                                    .arg(objects.at(i)->x(), 0, 'g', 15)
                                    .arg(objects.at(i)->y(), 0, 'g', 15)
                                    .arg(wanted.x(), 0, 'g', 15)
                                    .arg(wanted.y(), 0, 'g', 15)
                                    .arg(item->x())
                                    .arg(item->y())));
            QCOMPARE(c.facade->getBaseParam(objects.at(i)).SPEED, 100.0 + keys.at(i));
        }
        // The red square: its object covers it where the canvas shows it.
        // The item's box is the 200 x 120 picture's around its centre.
        const QPointF redCentre = item->mapToScene(item->boundingRect().center() + QPointF(40 - 100, 40 - 60));
        QVERIFY2(near(objects.at(0)->sceneBoundingRect().center(), redCentre, 1.5),
                 qPrintable(QStringLiteral("%1 %2").arg(redCentre.x()).arg(redCentre.y())));
        QCOMPARE(item->pos(), Centre + imageOffset);
    }

    // The page owns what it generates: a new generation for an item frees
    // the item's earlier set, made safe by the facade copying items when a
    // request is made.
    void secondRegenerationFreesTheFirstSetAfterItsRequest()
    {
        Canvas c;
        c.facade->setGlobaDevParam(GenerationTestEnvironment::flatDevice());
        QGraphicsItem *item = c.addPicture(fourSquares(), QStringLiteral("twice"));
        QVERIFY(item);
        assign(c, item, {2, -2, 0, 5});
        c.view->scene()->clearSelection();
        MarkColoursWidget page;
        ObjectRegistry::registerObject(&page, QStringLiteral("MarkColoursWidget"));
        Deliveries d(c.facade.get());

        const QList<QGraphicsItem *> first = markingList(c.facade.get(), {item});
        QCOMPARE(first.size(), 3);
        QList<QPointer<QObject>> firstGuards;
        for (QGraphicsItem *object : first)
            firstGuards << guard(object);
        c.facade->genMarkData(s_genDataParam(), first, true);

        const QList<QGraphicsItem *> second = markingList(c.facade.get(), {item});
        QCOMPARE(second.size(), 3);
        for (const QPointer<QObject> &g : std::as_const(firstGuards))
            QVERIFY(g.isNull());
        for (QGraphicsItem *object : second)
            QVERIFY(!guard(object).isNull());
        QCOMPARE(page.ownedObjectCount(), 3);
        c.facade->genMarkData(s_genDataParam(), second, true);

        QVERIFY(d.waitFor(2));
        QCOMPARE(d.failed, 0);
        // Both requests name the same contours with the same parameters.
        QVERIFY(wordsOf(d.words.at(0)).size() > 80);
        QCOMPARE(wordsOf(d.words.at(0)), wordsOf(d.words.at(1)));
    }

    // Two colour images in one job: both sets stay until the request, and
    // the page frees them all when it goes.
    void twoImagesKeepBothSetsUntilTheRequest()
    {
        Canvas c;
        c.facade->setGlobaDevParam(GenerationTestEnvironment::flatDevice());
        QGraphicsItem *a = c.addPicture(fourSquares(), QStringLiteral("a"));
        QGraphicsItem *b = c.addPicture(twoSquares(), QStringLiteral("b"));
        QVERIFY(a && b);
        assign(c, a, {0, 1, 2, 5});
        assign(c, b, {-1, 2});
        b->setPos(Centre + QPointF(0, 1500));
        QPainterPath bar;
        bar.addRect(0, 0, 400, 100);
        QGraphicsItem *vector = c.facade->addScenePathItem(bar, true);
        c.view->scene()->clearSelection();
        Deliveries d(c.facade.get());
        QList<QPointer<QObject>> guards;
        {
            MarkColoursWidget page;
            ObjectRegistry::registerObject(&page, QStringLiteral("MarkColoursWidget"));
            const QList<QGraphicsItem *> list = markingList(c.facade.get(), {a, vector, b});
            QCOMPARE(list.size(), 4 + 1 + 2);
            QCOMPARE(list.at(4), vector);
            for (QGraphicsItem *object : list)
                guards << guard(object);
            for (const QPointer<QObject> &g : std::as_const(guards))
                QVERIFY(!g.isNull());
            QCOMPARE(page.ownedObjectCount(), 6);
            QCOMPARE(c.facade->getBaseParam(list.at(6)).SPEED, 102.0);
            // The listing names the latest generation only.
            QVERIFY(page.getColourObjects(a).isEmpty());
            QCOMPARE(page.getColourObjects(b), list.mid(5));
            c.facade->genMarkData(s_genDataParam(), list, true);
        }
        for (int i = 0; i < guards.size(); ++i)
            QCOMPARE(guards.at(i).isNull(), i != 4);
        QVERIFY(d.waitFor(1));
        QCOMPARE(d.words.size(), 1);
        QVERIFY(wordsOf(d.words.first()).size() > 80);
    }

    // The page's named operation on one object: the entry's marking values
    // and its fill, made behind the fill's progress box off the
    // user-interface thread. Cancelled there, or without an entry, the
    // object is left as it was.
    void oneObjectTakesItsEntry_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("applied");
        QTest::newRow("entry 2, made") << 2 << false << true;
        QTest::newRow("entry 2, cancelled") << 2 << true << false;
        QTest::newRow("no entry") << -1 << false << false;
        QTest::newRow("a key the library lacks") << 99 << false << false;
    }
    void oneObjectTakesItsEntry()
    {
        QFETCH(int, key);
        QFETCH(bool, cancel);
        QFETCH(bool, applied);
        OpenPage p(oneSquare());
        QVERIFY(p.open());
        MarkColoursWidget &page = p.page;
        Canvas &c = p.canvas;
        std::unique_ptr<QGraphicsItem> object(c.facade->addScenePathItem(page.contourPaths().at(0), false));
        QVERIFY(object);
        const MARK_PARAM before = c.facade->getBaseParam(object.get());
        const fillParam fillBefore = c.facade->getFillParam(object.get()).value(0);

        // The fill waits for the pool until its box is seen, so that the box
        // shows however fast the machine makes it.
        const bool entry = key == 2;
        std::optional<PoolHold> hold;
        if (entry) {
            hold.emplace(workPool());
            QVERIFY(hold->holding());
        }
        bool shown = false;
        QTimer watch;
        watch.setInterval(10);
        connect(&watch, &QTimer::timeout, this, [&] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QProgressDialog *>(top);
                if (!box || !box->isVisible() || shown)
                    continue;
                shown = true;
                if (cancel)
                    QTest::mouseClick(box->findChild<QPushButton *>(), Qt::LeftButton);
                hold->release();
            }
        });
        watch.start();
        const bool done = page.applyColourParamToObject(object.get(), key);
        watch.stop();
        QCOMPARE(done, applied);
        QCOMPARE(shown, entry);

        const MARK_PARAM after = c.facade->getBaseParam(object.get());
        const fillParam fill = c.facade->getFillParam(object.get()).value(0);
        if (!applied) {
            QCOMPARE(after.SPEED, before.SPEED);
            QCOMPARE(after.POWER_MIN, before.POWER_MIN);
            QCOMPARE(fill.enableFill, fillBefore.enableFill);
            QCOMPARE(fill.dist, fillBefore.dist);
            QVERIFY(c.facade->getItemFillPoints(object.get()).isEmpty());
            return;
        }
        // Entry 2: its speed, its fill in scene units, with lines.
        QCOMPARE(after.SPEED, 102.0);
        QVERIFY(fill.enableFill);
        QCOMPARE(fill.dist, 2.5f);
        QCOMPARE(fill.indent, 5.0);
        QVERIFY(!c.facade->getItemFillPoints(object.get()).isEmpty());
    }

    void contourWithoutPositionIsNotPlaced()
    {
        Canvas c;
        QGraphicsItem *item = c.addPicture(oneSquare(), QStringLiteral("none"));
        MarkColoursWidget page;
        page.setCurrentImageItem(item);
        QCOMPARE(page.ngetContourPosition(0), MarkColoursWidget::InvalidPosition);
        QPainterPath square;
        square.addRect(0, 0, 10, 10);
        std::unique_ptr<QGraphicsItem> object(c.facade->addScenePathItem(square, false));
        page.setColourObjPos(object.get(), 0);
        QCOMPARE(object->pos(), Centre);
        // Nothing to generate: no objects, no list.
        page.updateNewOutLineItem();
        QVERIFY(page.getColourObjects(item).isEmpty());
        QCOMPARE(page.ownedObjectCount(), 0);
    }
};

VELTRANE_TEST(tst_ObjectGeneration)
#include "tst_ObjectGeneration.moc"
