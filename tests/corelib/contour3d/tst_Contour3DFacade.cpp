/*
 * Drives 3D models through the facade and checks the results from outside: the shape built from
 * millimetre layers, the words of the marking job, the project file and the pixels on the view.
 * Each test builds its own canvas. Marking tests set the device parameters, run one item through
 * markAlone or watch the failure signal, and then read the job bytes, which zStepsOf turns into Z
 * steps. Items from add3DToScene belong to no scene at first: a test either holds them in a smart
 * pointer or hands them to the scene, which then owns them.
 */
#include "Contour3DTestSupport.h"

#include "../facade/FacadeTestSupport.h"
#include "../project/ProjectTestSupport.h"

#include "canvas/items/CanvasItemCast.h"
#include "canvas/tools/Model3DTool.h"
#include "markdata/MarkDataHeader.h"
#include "markdata/MarkWord.h"
#include "markdata/MarkWordDecoder.h"

#include <QGraphicsSceneMouseEvent>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "TestWait.h"

#include "TestRegistry.h"

using namespace Contour3DTest;
using FacadeTest::Centre;

namespace {

// Layer k a square of half side 1 + k mm about (10, 20) mm, in the
// slicer's frame (y up).
Contours squareLayersInMillimetres(int count)
{
    // With three layers the last square has half side 3 and spans (7, 17) to (13, 23) mm. That is
    // 6 mm each way, or 300 scene units at 50 units per millimetre. All squares share one middle,
    // so the count does not shift it.
    Contours layers;
    for (int k = 0; k < count; ++k)
        layers.append({square(QPointF(10, 20), 1 + k)});
    return layers;
}

// Gives the 3D shape behind a scene item, or null for another kind of item. isShape has to come
// first: the static_cast is valid just for a GraphicsItem, and qobject_cast then tells a 3D shape
// from the other shapes.
Graphics3DShape *modelShape(QGraphicsItem *item)
{
    return CanvasItemCast::isShape(item) ? qobject_cast<Graphics3DShape *>(static_cast<GraphicsItem *>(item))
                                         : nullptr;
}

// The Z steps of a job: their counts, and whether each is a step back.
struct ZSteps
{
    // The two lists run in parallel, entry i of both describing the same step in job order.
    QList<quint32> counts;
    QList<bool> back;
};

// Walks the job word by word and keeps those whose opcode is ZStep. The order of the job is
// preserved, so a test can check which gap is crossed first.
ZSteps zStepsOf(const QByteArray &job)
{
    ZSteps steps;
    // The first block of the job is its header. It is cut off before decoding so that header bytes
    // are not read as command words.
    for (quint64 word : MarkWordDecoder::fromBytes(job.mid(MarkDataHeader::BlockSize))) {
        if (MarkWord::opcodeOf(word) != MarkWord::ZStep)
            continue;
        const quint64 operand = MarkWord::operandOf(word);
        // One operand carries two things: the mask takes the count, and the kind bit tested on the
        // next line marks a step back.
        steps.counts << quint32(operand & MarkWord::WaitCountMask);
        steps.back << ((operand & MarkWord::WaitKindBit) != 0);
    }
    return steps;
}

// A mark run of the one unattached item; false when it did not finish.
bool markAlone(FacadeTest::Canvas &c, QGraphicsItem *item)
{
    // The spy must exist before the run starts. Its wait() reports signals that arrive while it
    // spins the event loop, up to 20 seconds here, so this helper relies on the finish being
    // delivered after genMarkData has returned.
    QSignalSpy finished(c.facade.get(), &Quarvel::genMDataFinish);
    c.facade->genMarkData(s_genDataParam(), {item}, true);
    return finished.wait(20000);
}

} // namespace

// The tests create a fresh canvas each instead of sharing one, so device parameters, scene
// contents and job bytes do not carry over through it.
class TestContour3DFacade : public QObject
{
    Q_OBJECT
private slots:
    // Sends QStandardPaths to Qt's test locations, so that settings and data written during the
    // tests stay apart from the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void add3DToSceneCentresOnTheWorkArea()
    {
        // The canvas is declared before the item and so destroyed after it. Keep this order in
        // tests that hold an item outside the scene.
        FacadeTest::Canvas c;
        const std::unique_ptr<QGraphicsItem> item(
            c.facade->add3DToScene(squareLayersInMillimetres(3), 10, 0.1f, {2.0, 3.0}));
        Graphics3DShape *shape = modelShape(item.get());
        QVERIFY(shape);
        // Despite the method's name the shape comes back without a scene. It is positioned
        // already, and the caller decides whether to add it.
        QVERIFY(!shape->scene());
        QCOMPARE(shape->pos(), Centre);
        QCOMPARE(shape->get3DParam().step_deep, 10);
        QCOMPARE(shape->getLayerValues(), (QList<double>{2.0, 3.0}));

        // 50 units per millimetre about the middle of all points, y down:
        // the first corner, (9, 19) mm, is 1 mm left of and below the middle.
        const QList<QList<QPolygonF>> slices = shape->getSlices();
        QCOMPARE(slices.size(), 3);
        QCOMPARE(slices.at(0).at(0).first(), QPointF(-50, 50));
        // The opposite corner of the last layer is (13, 23) mm, 3 mm right of and above the
        // middle: 3 x 50 = 150 across, and -150 because y points down in the scene.
        QCOMPARE(slices.at(2).at(0).at(2), QPointF(150, -150));
        QCOMPARE(shape->width, 300.0);
        QCOMPARE(shape->height, 300.0);
        QCOMPARE(shape->sceneBoundingRect().center(), Centre);
    }

    // No layers means a null result, not a shape of zero size, so callers have to test the
    // pointer. The scene must stay empty as well.
    void emptyLayersGiveNoShape()
    {
        FacadeTest::Canvas c;
        QCOMPARE(c.facade->add3DToScene({}, 10, 0.1f, {}), nullptr);
        QVERIFY(c.scene->items().isEmpty());
    }

    void parametersOfOtherItemsAreDefaults()
    {
        FacadeTest::Canvas c;
        GraphicsShapeRectItem *rectangle = c.addRectangle(Centre);
        // Setting a record on an item that is not a 3D model has no effect. The values of 9 differ
        // from each default, so any that leaked through would show in the comparison below.
        c.facade->set3DModelParam(rectangle, s_image3DParam{9, 9.0, 9.0, 9.0, 9.0, 9.0});
        // The rectangle and a null pointer must give the same answer. The casts provide the single
        // element type the braced list needs.
        for (QGraphicsItem *item : {static_cast<QGraphicsItem *>(rectangle), static_cast<QGraphicsItem *>(nullptr)}) {
            QCOMPARE(recordText(c.facade->get3DModelParam(item)),
                     recordText(s_image3DParam{0, 0.0, 1.0, 0.0, 0.65, 0.0}));
        }

        const std::unique_ptr<QGraphicsItem> model(c.facade->add3DToScene(squareLayersInMillimetres(1), 1, 0.5f, {}));
        // A model returns the record exactly as it was set. Comparing the text form makes a
        // mismatch show all fields at once.
        const s_image3DParam set{4, 0.2, 1.0, 0.2, 0.7, 3.0};
        c.facade->set3DModelParam(model.get(), set);
        QCOMPARE(recordText(c.facade->get3DModelParam(model.get())), recordText(set));
    }

    void markingStepsBetweenLayers_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QList<quint32>>("counts");
        // Three layers have two gaps. Each step is 10 x 0.65 = 6.5, cut to 6, and the return is 6
        // + 6 = 12. Cutting the sum of 13 instead would leave the axis one count away from its
        // start.
        QTest::newRow("step depth 10 x 0.65, truncated") << QList<double>{} << QList<quint32>{6, 6, 12};
        // The last slice is marked first: the gap 3 is crossed first.
        QTest::newRow("per-layer values 2 and 3 x 0.65: depths 1.95 and 3.25 rounded, back by their sum")
            << QList<double>{2.0, 3.0} << QList<quint32>{2, 1, 3};
    }
    void markingStepsBetweenLayers()
    {
        QFETCH(QList<double>, values);
        QFETCH(QList<quint32>, counts);
        FacadeTest::Canvas c;
        c.facade->setGlobaDevParam(FacadeTest::flatDevice());
        const std::unique_ptr<QGraphicsItem> item(
            c.facade->add3DToScene(squareLayersInMillimetres(3), 10, 0.1f, values));
        QVERIFY(markAlone(c, item.get()));
        const ZSteps steps = zStepsOf(c.facade->getMarkData());
        QCOMPARE(steps.counts, counts);
        // Two steps forward and one back, the step back last. Its count equals the sum of the
        // other two, so the axis ends where it started.
        QCOMPARE(steps.back, (QList<bool>{false, false, true}));
    }

    // A dot that is not a number would be marked at the galvo origin.
    void dotThatIsNotANumberFailsTheRun()
    {
        FacadeTest::Canvas c;
        c.facade->setGlobaDevParam(FacadeTest::flatDevice());
        Contours layers = squareLayersInMillimetres(2);
        // Spoils a single coordinate: layer 1, first contour, third corner. One bad dot among ten
        // has to be enough to stop the run.
        layers[1][0][2] = QPointF(qQNaN(), 20);
        const std::unique_ptr<QGraphicsItem> item(c.facade->add3DToScene(layers, 10, 0.1f, {}));
        // Both outcomes are watched from before the start. Waiting for the failure alone would not
        // show a run that reported failure and finish together.
        QSignalSpy failed(c.facade.get(), &Quarvel::genMDataFailed);
        QSignalSpy finished(c.facade.get(), &Quarvel::genMDataFinish);
        c.facade->genMarkData(s_genDataParam(), {item.get()}, true);
        QVERIFY(failed.wait(20000));
        QVERIFY2(failed.first().first().toString().contains(QStringLiteral("的坐标不是有限数值")),
                 qPrintable(failed.first().first().toString()));
        QCOMPARE(finished.count(), 0);
        // A failed run must leave no job bytes, since a partly written job could otherwise be
        // picked up as a complete one.
        QVERIFY(c.facade->getMarkData().isEmpty());
    }

    // Marks the same item twice and compares the estimates. The difference has to be the whole
    // 2.5, which shows that the time is added once per run although the job holds three Z steps.
    void travelTimeJoinsTheEstimate()
    {
        FacadeTest::Canvas c;
        c.facade->setGlobaDevParam(FacadeTest::flatDevice());
        const std::unique_ptr<QGraphicsItem> item(c.facade->add3DToScene(squareLayersInMillimetres(3), 10, 0.1f, {}));
        QVERIFY(markAlone(c, item.get()));
        const double without = c.facade->getMarkEVTime();
        QVERIFY(without > 0);

        // The current record is read, changed in one field and written back, so nothing but the
        // travel time differs between the two runs.
        s_image3DParam param = c.facade->get3DModelParam(item.get());
        param.move_time = 2.5;
        c.facade->set3DModelParam(item.get(), param);
        QVERIFY(markAlone(c, item.get()));
        QVERIFY2(std::abs(c.facade->getMarkEVTime() - without - 2.5) < 1e-9,
                 qPrintable(QStringLiteral("%1 then %2").arg(without).arg(c.facade->getMarkEVTime())));
    }

    // Saves a model that has per-layer values and opens it again. Contours, position, step depth
    // and height come back, while the per-layer list comes back empty.
    void perLayerValuesStayOutOfTheProject()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("model.pvkx"));
        const Contours layers = squareLayersInMillimetres(3);
        Contours saved;
        {
            // The inner block destroys the first canvas before the file is opened, so what is
            // checked later can come from the file alone.
            FacadeTest::Canvas c;
            QGraphicsItem *item = c.facade->add3DToScene(layers, 10, 0.5f, {2.0, 3.0});
            c.scene->addItem(item);
            // Taken from the built shape rather than from the input: the input is in millimetres
            // with y up, while the file holds what the shape holds. The copy is needed because the
            // shape dies with its canvas.
            saved = modelShape(item)->contours();
            QVERIFY(c.facade->saveProject(path, {item}));
        }
        FacadeTest::Canvas c;
        QVERIFY2(c.facade->openProject(path), qPrintable(c.facade->projectOpenError()));
        QList<Graphics3DShape *> shapes;
        // The scene may hold other items too, so the list is filtered down to 3D shapes before
        // they are counted.
        for (QGraphicsItem *item : c.scene->items()) {
            if (Graphics3DShape *shape = modelShape(item))
                shapes << shape;
        }
        QCOMPARE(shapes.size(), 1);
        QCOMPARE(shapes.first()->contours(), saved);
        QCOMPARE(shapes.first()->pos(), Centre);
        QVERIFY(shapes.first()->getLayerValues().isEmpty());
        QCOMPARE(shapes.first()->get3DParam().step_deep, 10);
        // The height follows from the layers: 3 x 0.5 = 1.5.
        QCOMPARE(shapes.first()->get3DParam().zheight, 1.5);
    }

    // Opening a damaged file must be all or nothing: after the failure the earlier item is still
    // in the scene and the earlier file is still the current project.
    void unreadablePointKeepsTheOpenProject()
    {
        ProjectTest::Sandbox sandbox;
        FacadeTest::Canvas c;
        QGraphicsItem *item = c.facade->add3DToScene(squareLayersInMillimetres(2), 10, 0.5f, {});
        c.scene->addItem(item);
        const QString kept = sandbox.path(QStringLiteral("kept.pvkx"));
        // Saving makes this file the current project, which gives the last check a known value to
        // compare with.
        QVERIFY(c.facade->saveProject(kept, {item}));

        // The document is built to fail late, at a single point: x is a number and y is the word
        // "one". The reader has to get through the model and its contour groups before it meets
        // the error.
        const QString bad = sandbox.packDocument(
            QStringLiteral("bad.pvkx"),
            ProjectTest::canvasDocument("<model3D x=\"25000\" y=\"25000\"><param><contourGroups><contourGroup>"
                                        "<contour><point x=\"1\" y=\"one\"/></contour></contourGroup>"
                                        "</contourGroups></param></model3D>"));
        QVERIFY(!bad.isEmpty());
        QVERIFY(!c.facade->openProject(bad));
        QVERIFY2(c.facade->projectOpenError().contains(QStringLiteral("点坐标解析错误")),
                 qPrintable(c.facade->projectOpenError()));
        QCOMPARE(c.scene->items().contains(item), true);
        // The facade reports the canonical path, so the expected path is resolved in the same way;
        // a temporary directory reached through a symbolic link would otherwise differ.
        QCOMPARE(c.facade->getProjectFile(), QFileInfo(kept).canonicalFilePath());
    }

    // The canvas shows the dots the tool placed, in the layer colour, and
    // changes nothing else inside the shape's box.
    void placedShapeShowsItsDots()
    {
        FacadeTest::Canvas c;
        c.facade->setLayerColor({QColor(255, 0, 0)});
        c.view->resize(700, 600);
        c.view->show();
        QVERIFY(QTest::qWaitForWindowExposed(c.view.get()));
        // At a scale of 0.25 the dots' extent of 800 x 600 units covers 200 x 150 pixels, which
        // fits inside the 700 x 600 view around its centre.
        c.view->resetTransform();
        c.view->scale(0.25, 0.25);
        c.view->centerOn(Centre);
        // The reference picture is taken after the view has its final scale and position. A later
        // change to either would make background pixels count as changed.
        const QImage before = c.view->viewport()->grab().toImage();

        const QList<QPointF> dots{QPointF(-400, -300), QPointF(400, 300), QPointF(400, -300), QPointF(-400, 300),
                                  QPointF(0, 0),       QPointF(-200, 100)};
        auto *tool = dynamic_cast<Model3DTool *>(DrawTool::findTool(Model3DShapeId));
        QVERIFY(tool);
        // Spreads the six dots over two contours in one layer, an empty layer and single-dot
        // contours, so a dot lost at any of these boundaries is noticed below.
        tool->layers = {{{dots.at(0), dots.at(1)}}, {{dots.at(2), dots.at(3)}, {dots.at(4)}}, {}, {{dots.at(5)}}};
        tool->stepCount = 1;
        tool->layerSpacing = 0.1f;
        // The current shape id is static state, set before the press so that it agrees with the
        // tool being driven.
        DrawTool::currentShapeId = Model3DShapeId;
        QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMousePress);
        event.setButton(Qt::LeftButton);
        event.setButtons(Qt::LeftButton);
        event.setScenePos(Centre);
        // The press and the release together place the model. The event object is reused, with its
        // held buttons cleared before the release as in a real click.
        tool->mousePressEvent(&event, c.scene);
        event.setButtons(Qt::NoButton);
        tool->mouseReleaseEvent(&event, c.scene);
        // The tool comes from a static lookup and outlives this test, so its layers are emptied to
        // keep later tests from placing them.
        tool->layers.clear();
        QCOMPARE(c.scene->items().size() > 0, true);
        // Unselected, so no handle or frame hides a dot.
        c.scene->clearSelection();
        const QImage after = c.view->viewport()->grab().toImage();
        QCOMPARE(after.size(), before.size());

        QList<QPoint> pixels;
        for (const QPointF &dot : dots)
            pixels << c.view->mapFromScene(Centre + dot);
        // Dots 0 and 1 are opposite corners of the dots' extent, so the box between them encloses
        // all six. One more pixel on each side allows for dots drawn beyond their exact position.
        const QRect box = QRect(pixels.at(0), pixels.at(1)).normalized().adjusted(-1, -1, 1, 1);
        // A pixel counts as belonging to a dot when it is at most 2 pixels away in each direction,
        // which leaves room for rounding and for the dot's own size.
        const auto nearADot = [&pixels](const QPoint &p) {
            return std::any_of(pixels.cbegin(), pixels.cend(),
                               [&p](const QPoint &d) { return std::abs(d.x() - p.x()) <= 2 && std::abs(d.y() - p.y()) <= 2; });
        };
        // One counter per dot. A single total could be reached by some dots while others were
        // missing.
        QList<int> reddened(pixels.size(), 0);
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const QColor was = before.pixelColor(x, y);
                const QColor now = after.pixelColor(x, y);
                if (was == now)
                    continue;
                // Any change away from the dots fails at once, which would catch lines drawn
                // between dots or a frame left around the shape.
                QVERIFY2(nearADot(QPoint(x, y)), qPrintable(QStringLiteral("pixel %1,%2 changed").arg(x).arg(y)));
                for (qsizetype i = 0; i < pixels.size(); ++i) {
                    const QPoint d = pixels.at(i);
                    // Red has to lead both other channels by more than 60. Pure red passes, while
                    // a faint tint such as (255, 210, 210) does not.
                    if (std::abs(d.x() - x) <= 2 && std::abs(d.y() - y) <= 2 && now.red() > now.green() + 60
                        && now.red() > now.blue() + 60)
                        ++reddened[i];
                }
            }
        }
        for (qsizetype i = 0; i < pixels.size(); ++i)
            QVERIFY2(reddened.at(i) > 0, qPrintable(QStringLiteral("no dot at %1,%2").arg(pixels.at(i).x()).arg(pixels.at(i).y())));
    }
};

VELTRANE_TEST(TestContour3DFacade)
#include "tst_Contour3DFacade.moc"
