/*
 * Checks that the facade, its scene and its view stay in step: a setting goes in through the
 * facade, or a signal or event through the scene, and the result is read back from the other side.
 * Apart from the layer colour test, each test works on a fresh canvas. Layer colours sit in a
 * global list that grows with each facade, so that test counts from the size it finds. Signal
 * spies keep running totals, so the expected counts depend on the order of the steps before them.
 */
#include "FacadeTestSupport.h"

#include <QGraphicsRectItem>
#include <QPointingDevice>
#include <QSignalSpy>
#include "TestWait.h"
#include <QUndoStack>

#include "TestRegistry.h"

using FacadeTest::Centre;

namespace {
// Counts the touch events that reach the view.
class TouchCounter : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::TouchBegin)
            ++count;
        // Returning false lets the event travel on to the view, so counting does not change what
        // is tested.
        return false;
    }
};
} // namespace

class TestFacadeCanvas : public QObject
{
    Q_OBJECT
private slots:
    void layerColours()
    {
        // Facades built earlier in the same process may have added colours already, so positions
        // are taken relative to this size.
        const qsizetype before = layerColorList.size();
        Quarvel first;
        QCOMPARE(layerColorList.size(), before + 268);
        const QList<QColor> listed = {QColor(0, 0, 0),     QColor(0, 0, 255),     QColor(255, 0, 0),
                                      QColor(0, 255, 0),   QColor(208, 208, 0),   QColor(255, 128, 0),
                                      QColor(0, 224, 224), QColor(255, 0, 255)};
        for (int i = 0; i < 268; ++i) {
            // The first eight layers have colours of their own and layers 9 to 268 share one, the
            // same as the eighth.
            const QColor expected = i < 8 ? listed[i] : QColor(255, 0, 255);
            QVERIFY2(layerColorList[before + i] == expected, qPrintable(QStringLiteral("layer %1").arg(i + 1)));
            QCOMPARE(layerColorList[before + i].alpha(), 255);
        }
        // A further facade appends a full set again instead of reusing the first, so the list ends
        // 536 entries longer than it began.
        Quarvel second;
        QCOMPARE(layerColorList.size(), before + 2 * 268);
    }

    void canvas()
    {
        FacadeTest::Canvas c;
        QCOMPARE(c.scene->sceneRect(), QRectF(0, 0, 50000, 50000));
        QCOMPARE(c.scene->itemIndexMethod(), QGraphicsScene::NoIndex);
        QCOMPARE(c.scene->backgroundBrush().color(), QColor(243, 244, 248));
        QCOMPARE(c.scene->view(), c.view.get());
        QCOMPARE(c.scene->parent(), &c.host);
        QVERIFY(c.view->renderHints() & QPainter::Antialiasing);
        QCOMPARE(c.view->viewportUpdateMode(), QGraphicsView::FullViewportUpdate);

        c.facade->setGridSize(0);
        // Sizes 0 and 1 must give the same grid and 2 a different one, which shows that 0 is
        // treated as 1 and that the setting does take effect.
        const QSizeF zeroGrid = c.scene->gridSize();
        c.facade->setGridSize(1);
        QCOMPARE(c.scene->gridSize(), zeroGrid);
        c.facade->setGridSize(2);
        QVERIFY(c.scene->gridSize() != zeroGrid);
    }

    void dataParam()
    {
        FacadeTest::Canvas c;
        s_genDataParam p;
        p.mode = 2;
        // Zeros are replaced on the way in or out: a cycle of 0 reads back as 1 and a diam of 0.0
        // as 14.0. The second round shows that non-zero values come back as given.
        p.cycle = 0;
        p.diam = 0.0;
        c.facade->setDataParam(p);
        s_genDataParam r = c.facade->getDataParam();
        QCOMPARE(r.mode, 2);
        QCOMPARE(r.cycle, 1);
        QCOMPARE(r.diam, 14.0);
        p.cycle = 5;
        p.diam = 20.5;
        c.facade->setDataParam(p);
        r = c.facade->getDataParam();
        QCOMPARE(r.cycle, 5);
        QCOMPARE(r.diam, 20.5);
    }

    void selectionAndDragMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("property");
        QTest::addColumn<int>("dragMode");
        QTest::newRow("0") << 0 << QStringLiteral("Rubber") << int(QGraphicsView::RubberBandDrag);
        QTest::newRow("1") << 1 << QStringLiteral("Scroll") << int(QGraphicsView::ScrollHandDrag);
        // A value other than 0 and 1 ends in scrolling, just as 1 does.
        QTest::newRow("7") << 7 << QStringLiteral("Scroll") << int(QGraphicsView::ScrollHandDrag);
    }
    void selectionAndDragMode()
    {
        QFETCH(int, mode);
        QFETCH(QString, property);
        QFETCH(int, dragMode);
        FacadeTest::Canvas c;
        GraphicsShapeRectItem *a = c.addRectangle(Centre);
        GraphicsShapeRectItem *b = c.addRectangle(Centre + QPointF(3000, 0));
        // Created after both rectangles are placed, so the counts below cover only the selection
        // calls.
        QSignalSpy selected(c.facade.get(), &Quarvel::itemSelected);

        c.facade->setSelecteds({a, b}, false); // the flag is not used
        QVERIFY(a->isSelected() && b->isSelected());
        c.facade->setSelected(b, true);
        QVERIFY(!a->isSelected() && b->isSelected());
        // A null item with the second argument true clears the selection, and this too is
        // signalled. Each of the three calls counts once, even the first, which selects two items.
        c.facade->setSelected(nullptr, true);
        QVERIFY(c.scene->selectedItems().isEmpty());
        QCOMPARE(selected.count(), 3);

        c.facade->setSelected(a, true);
        c.facade->setViewDragMode(Quarvel::DragMode(mode));
        QVERIFY(c.scene->selectedItems().isEmpty());
        // Selecting `a` again makes the fourth signal, and the mode change, which clears that
        // selection, the fifth.
        QCOMPARE(selected.count(), 5);
        QCOMPARE(c.view->property("DragMode").toString(), property);
        QCOMPARE(int(c.view->dragMode()), dragMode);
    }

    void sceneSignals()
    {
        FacadeTest::Canvas c;
        QSignalSpy selected(c.facade.get(), &Quarvel::itemSelected);
        QSignalSpy held(c.facade.get(), &Quarvel::itemTapAndHold);
        // Emitted straight from the scene, with no mouse or gesture, to test only that the facade
        // passes them on: a mouse release arrives as itemSelected, a tap and hold under its own
        // name.
        emit c.scene->mouseRelease();
        emit c.scene->itemTapAndHold();
        QCOMPARE(selected.count(), 1);
        QCOMPARE(held.count(), 1);

        // Of two overlapping shapes the taller one ends behind the other.
        GraphicsShapeRectItem *small = c.addRectangle(Centre, 1.0, 500);
        GraphicsShapeRectItem *large = c.addRectangle(Centre, 1.0, 1000);
        // items() lists the topmost item first, so the taller shape, added last, starts in front.
        // The resize signal alone must reverse this, as neither shape really changes size.
        QCOMPARE(c.scene->items(Centre).first(), static_cast<QGraphicsItem *>(large));
        emit c.scene->itemResize(small, 0, 1.0, 1.0);
        QVERIFY(c.scene->items(Centre, Qt::IntersectsItemShape).indexOf(small)
                < c.scene->items(Centre, Qt::IntersectsItemShape).indexOf(large));
        // Nothing is checked afterwards; the signal with a null item just has to be handled
        // without a crash.
        emit c.scene->itemResize(nullptr, 0, 1.0, 1.0);
    }

    void touchGoesToTheView()
    {
        FacadeTest::Canvas c;
        TouchCounter counter;
        c.view->setAttribute(Qt::WA_AcceptTouchEvents);
        // The counter watches the view while the event is sent to the scene, so a count of 1 means
        // it was passed on exactly once. sendEvent delivers at once, so the count can be read
        // right after.
        c.view->installEventFilter(&counter);
        QPointingDevice device(QStringLiteral("touch"), 1, QInputDevice::DeviceType::TouchScreen,
                               QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position, 1, 0);
        QTouchEvent touch(QEvent::TouchBegin, &device);
        QCoreApplication::sendEvent(c.scene, &touch);
        QCOMPARE(counter.count, 1);
    }

    void smallOperations()
    {
        FacadeTest::Canvas c;
        QVERIFY(!c.facade->getUndoStack());
        QUndoStack stack;
        c.facade->setUndoStack(&stack);
        QCOMPARE(c.facade->getUndoStack(), &stack);
        // Null and a plain Qt rectangle must both be accepted; the test only has to get past these
        // calls.
        c.facade->genItemByParam(nullptr);
        c.facade->genItemByParam(c.scene->addRect(0, 0, 1, 1));
        c.facade->setMarkData("m");
        c.facade->setPreviewData("p");
        QCOMPARE(c.facade->getMarkData(), QByteArray("m"));
        QCOMPARE(c.facade->gePreviewData(), QByteArray("p"));
        // No job was generated here, and storing mark data by hand must leave the time at zero.
        QCOMPARE(c.facade->getMarkEVTime(), 0.0);
    }
};

VELTRANE_TEST(TestFacadeCanvas)
#include "tst_FacadeCanvas.moc"
