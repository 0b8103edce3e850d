/*
 * Follows a DXF drawing from a file on disk through the facade to a canvas shape, a marking job,
 * screen pixels and a saved project. A test writes a small drawing to a temporary folder, places
 * it with addDxfToScene and compares the outcome with geometry worked out at 50 scene units per
 * millimetre. The marking tests wait for the generator, then turn the job's words back into scene
 * coordinates with burns(), which holds only for the flat device they set. The last test starts
 * from a hand-written project document instead, whose drawing cannot be read.
 */
#include "DxfShapeTestSupport.h"

#include "../facade/FacadeTestSupport.h"
#include "../project/ProjectTestSupport.h"

#include "GenerationFeedback.h"
#include "UnitHelpers.h"
#include "canvas/tools/DrawTool.h"
#include "facade/MarkItemAdapter.h"
#include "markdata/MarkDataHeader.h"
#include "markdata/MarkWordDecoder.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUndoStack>
#include "TestWait.h"

#include <QFileInfo>

#include "TestRegistry.h"

using namespace DxfShapeTest;
using FacadeTest::Centre;

namespace {

// Galvo units of the flat device: a 100 mm field (5000 scene units) over
// the 16-bit range, centred on the canvas centre.
constexpr double GalvoPerUnit = 65535.0 / 5000.0;

// One straight move in scene units, with its direction kept. A check that does not care which end
// was marked first has to try both orders.
struct Burn
{
    QPointF from;
    QPointF to;
};

// The marked moves of a job in scene coordinates, each from the point
// before it.
QList<Burn> burns(const QByteArray &job)
{
    // Matches a word's name and an integer coordinate pair. Words without such a pair fail the
    // match and are skipped, so they neither add a burn nor change the point the next one starts
    // from.
    static const QRegularExpression point(QStringLiteral("^(\\w+) (-?\\d+),(-?\\d+)"));
    QList<Burn> list;
    // Starts at the scene origin, so a job whose first coordinate word is a MOVE would yield a
    // burn from (0, 0), far from the canvas centre, and the position checks would reject it.
    QPointF previous;
    // The job begins with a header block that holds no mark words, so it is cut off before
    // decoding.
    const QStringList words = MarkWordDecoder::describe(MarkWordDecoder::fromBytes(job.mid(MarkDataHeader::BlockSize)));
    for (const QString &word : words) {
        const QRegularExpressionMatch m = point.match(word);
        if (!m.hasMatch())
            continue;
        const QPointF galvo(m.captured(2).toDouble(), m.captured(3).toDouble());
        // Galvo 32768 is the canvas centre. For example, an x of 39322 is 6554 steps to the right,
        // and 6554 / 13.107 gives about 500 scene units. Neither axis is mirrored.
        const QPointF p = Centre + (galvo - QPointF(32768, 32768)) / GalvoPerUnit;
        if (m.captured(1) == QLatin1String("MOVE"))
            list.append({previous, p});
        // Updated for words other than MOVE too, since such a word still sets where the next burn
        // begins.
        previous = p;
    }
    return list;
}

// True when p lies within tolerance of one of the four sides, taken over that side's own length
// only. With a rectangle from (0, 0) to (1000, 500), the point (0, 700) has the x of the left side
// but is refused because its y is out of range. The tolerance must be above zero: inX and inY
// compare strictly, so at zero the corners themselves would fail.
bool onBoundary(const QPointF &p, const QRectF &r, double tolerance)
{
    const bool inX = p.x() > r.left() - tolerance && p.x() < r.right() + tolerance;
    const bool inY = p.y() > r.top() - tolerance && p.y() < r.bottom() + tolerance;
    const bool onVertical = std::abs(p.x() - r.left()) <= tolerance || std::abs(p.x() - r.right()) <= tolerance;
    const bool onHorizontal = std::abs(p.y() - r.top()) <= tolerance || std::abs(p.y() - r.bottom()) <= tolerance;
    return (onVertical && inY) || (onHorizontal && inX);
}

// Fill and outline are both on, so a job made with these parameters has to contain the traced
// contour as well as the hatch lines.
fillParam facadeHatch()
{
    fillParam fill;
    fill.enableFill = true;
    fill.enableOutline = true;
    fill.dist = 25.0f;
    return fill;
}

s_genDataParam flatParams()
{
    s_genDataParam p;
    p.mode = 0;
    p.cycle = 1;
    return p;
}

} // namespace

// The DXF shape placed through the facade, marked, shown and kept in
// projects.
class TestDxfShapeFacade : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests and switches Qt's standard paths to separate test locations,
    // which keeps the user's own folders out of it.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Runs before each test and each data row. The expected sizes below count on millimetres.
    void init() { setUnitName(QStringLiteral("mm")); }

    void addDxfToScenePlacesOneShape_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("placed");
        QTest::newRow("drawing") << QStringLiteral("part.dxf") << true;
        // The empty name is not used: for this row the test builds the path of missing.dxf and
        // writes no file there.
        QTest::newRow("missing drawing") << QString() << false;
    }
    void addDxfToScenePlacesOneShape()
    {
        QFETCH(QString, name);
        QFETCH(bool, placed);
        QTemporaryDir dir;
        const QString path = dir.filePath(placed ? name : QStringLiteral("missing.dxf"));
        if (placed)
            QVERIFY(DxfFixtures::writeFile(path, rectangle(QRectF(0, 0, 4, 2))));
        FacadeTest::Canvas c;
        QUndoStack stack;
        c.facade->setUndoStack(&stack);
        // Connected before the placement, as a spy counts only what is emitted after it was
        // created.
        QSignalSpy added(c.facade.get(), &Quarvel::itemAdded);
        c.facade->addDxfToScene(path);
        const QList<GraphicsDXFShape *> shapes = dxfShapes(*c.scene);
        // Scene, signal and undo stack have to agree: one entry each for a drawing that was
        // placed, none at all for a file that could not be read.
        QCOMPARE(shapes.size(), placed ? 1 : 0);
        QCOMPARE(added.count(), placed ? 1 : 0);
        QCOMPARE(stack.count(), placed ? 1 : 0);
        if (!placed)
            return;
        GraphicsDXFShape *shape = shapes.first();
        QCOMPARE(added.first().first().value<QGraphicsItem *>(), static_cast<QGraphicsItem *>(shape));
        // The project's own copy of the drawing, taken at import.
        QCOMPARE(QFileInfo(shape->dxfPath).fileName(), QFileInfo(path).fileName());
        // The folder may differ from that of the imported file, so the copy is judged by its name
        // and its length in bytes.
        QCOMPARE(QFileInfo(shape->dxfPath).size(), QFileInfo(path).size());
        // The drawing measures 4 by 2 mm; at 5000 units for 100 mm that is 200 by 100.
        QCOMPARE(QSizeF(shape->width, shape->height), QSizeF(200, 100));
        QVERIFY(shape->isSelected());
        QCOMPARE(shape->sceneBoundingRect().center(), Centre);
        // The stack holds a single command, so one undo has to take the shape off the canvas.
        stack.undo();
        QVERIFY(dxfShapes(*c.scene).isEmpty());
    }

    // A drawing read beforehand (as the import reads it, off the
    // user-interface thread) is placed as the file itself would be; a read
    // the operator cancelled delivers no drawing.
    void drawingReadBeforehandIsPlacedAsTheFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("part.dxf"));
        QVERIFY(DxfFixtures::writeFile(path, rectangle(QRectF(0, 0, 4, 2))));

        // Cancelled before the read begins, so the result does not depend on how far the reader
        // gets before it notices.
        GenerationFeedback cancelled;
        cancelled.cancel();
        const DxfDrawing none = Quarvel::readDxfDrawing(path, &cancelled);
        QVERIFY(none.cancelled);
        QVERIFY(none.outline.isEmpty());

        // The first feedback stays cancelled, so the read that is meant to succeed gets a fresh
        // one.
        GenerationFeedback feedback;
        const DxfDrawing read = Quarvel::readDxfDrawing(path, &feedback);
        QVERIFY(!read.cancelled);
        QVERIFY(read.error.isEmpty());
        QCOMPARE(feedback.progress(), 100);

        // The reference canvas. It has to be filled before the file is rewritten below, while the
        // file still holds the 4 by 2 mm rectangle.
        FacadeTest::Canvas direct;
        direct.facade->addDxfToScene(path);
        // The file changes after the read: the drawing read is placed, not
        // the file read again.
        QVERIFY(DxfFixtures::writeFile(path, rectangle(QRectF(0, 0, 8, 2))));
        FacadeTest::Canvas prepared;
        QSignalSpy added(prepared.facade.get(), &Quarvel::itemAdded);
        prepared.facade->addDxfToScene(path, read);
        QCOMPARE(added.count(), 1);
        const QList<GraphicsDXFShape *> shapes = dxfShapes(*prepared.scene);
        QCOMPARE(shapes.size(), 1);
        QCOMPARE(shapes.first()->dxfPath, path);
        // Had the file been read again, the outline would be 400 units wide instead of 200 and
        // both comparisons would fail.
        QCOMPARE(shapes.first()->polygons(), dxfShapes(*direct.scene).first()->polygons());
        QCOMPARE(shapes.first()->sceneBoundingRect(), dxfShapes(*direct.scene).first()->sceneBoundingRect());
        // Placed once: the next placement reads the file as it is now.
        prepared.facade->addDxfToScene(path);
        QCOMPARE(dxfShapes(*prepared.scene).size(), 2);
        // Adding the sizes avoids relying on the order in which the two shapes are listed: 200 x
        // 100 from the first read and 400 x 100 from the rewritten file make 600 x 200.
        QCOMPARE(QSizeF(dxfShapes(*prepared.scene).first()->width, dxfShapes(*prepared.scene).first()->height)
                     + QSizeF(dxfShapes(*prepared.scene).last()->width, dxfShapes(*prepared.scene).last()->height),
                 QSizeF(200 + 400, 100 + 100));
    }

    // Outline shapes reach the generator through the common view; a hatched
    // rectangle is traced and filled edge to edge.
    void marksTheOutlineAndItsHatch()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("rectangle.dxf"));
        QVERIFY(DxfFixtures::writeFile(path, rectangle(QRectF(0, 0, 20, 10))));
        FacadeTest::Canvas c;
        // burns() converts with the scale and centre of this device, so the job has to be
        // generated for it.
        c.facade->setGlobaDevParam(FacadeTest::flatDevice());
        c.facade->addDxfToScene(path);
        const QList<GraphicsDXFShape *> shapes = dxfShapes(*c.scene);
        QCOMPARE(shapes.size(), 1);
        GraphicsDXFShape *shape = shapes.first();
        c.facade->setFillParams(shape, {facadeHatch()}, true);
        // Each hatch line takes two entries in fillPoints, its two ends. Requiring more than three
        // lines keeps the later count from passing on a shape that was hardly filled.
        const qsizetype hatchLines = shape->fillPoints.size() / 2;
        QVERIFY(hatchLines > 3);
        const MarkItemView view = MarkItemAdapter::view(shape);
        QVERIFY(view.canvasItem);
        QCOMPARE(view.shapeId, int(DxfShapeId));

        QSignalSpy finished(c.facade.get(), &Quarvel::genMDataFinish);
        c.facade->genMarkData(flatParams(), {shape}, true);
        // Runs the event loop until the generator reports its end, for at most 20 seconds; the job
        // is fetched only after that.
        QVERIFY(finished.wait(20000));
        const QList<Burn> marked = burns(c.facade->getMarkData());
        // An empty job has to be refused here, because the loop over the burns would check
        // nothing.
        QVERIFY(!marked.isEmpty());

        // The 20 by 10 mm drawing at 50 units per millimetre, centred on the canvas.
        const QRectF rect(Centre - QPointF(500, 250), QSizeF(1000, 500));
        const double tolerance = 1.0; // a galvo step is 0.08 units
        // Counts burns that are level, 1000 units long and clear of the top and bottom sides. The
        // length may differ by 2 because each end may be off by 1. The outline's own horizontal
        // sides are just as level and long, and only their height keeps them out of the count.
        int across = 0;
        for (const Burn &b : marked) {
            QVERIFY2(onBoundary(b.from, rect, tolerance) && onBoundary(b.to, rect, tolerance),
                     qPrintable(QStringLiteral("burn %1,%2 to %3,%4 off the rectangle")
                                    .arg(b.from.x()).arg(b.from.y()).arg(b.to.x()).arg(b.to.y())));
            // Horizontal hatch: from one side to the other away from the corners.
            if (std::abs(b.from.y() - b.to.y()) <= tolerance && std::abs(std::abs(b.from.x() - b.to.x()) - 1000) <= 2
                && std::abs(b.from.y() - rect.top()) > tolerance && std::abs(b.from.y() - rect.bottom()) > tolerance)
                ++across;
        }
        // A missing or split hatch line lowers the count, and one marked twice raises it.
        QCOMPARE(across, int(hatchLines));
        // Looking at the end of each burn is enough: going round a closed rectangle ends one side
        // at each corner, whatever the starting corner or direction.
        for (const QPointF &corner : {rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()}) {
            const bool traced = std::any_of(marked.cbegin(), marked.cend(), [&](const Burn &b) {
                return QLineF(b.to, corner).length() <= tolerance;
            });
            QVERIFY2(traced, qPrintable(QStringLiteral("corner %1,%2 not traced").arg(corner.x()).arg(corner.y())));
        }
    }

    // A 30 mm line, a circle, and a line from the 30 mm line's end to
    // (1e300, 1e300) mm: only the far line is left out, the count the
    // import's notice shows is that one line, and the job marks the rest.
    void farLineLeavesItsNeighbourInTheJob()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("far.dxf"));
        // Both lines start at (0, 0), so they touch, and leaving out the far one must not take its
        // neighbour along.
        const QByteArray entities = lineText(QPointF(0, 0), QPointF(30, 0)) + circleText(QPointF(50, 0), 5)
            + lineText(QPointF(0, 0), QPointF(1e300, 1e300));
        QVERIFY(DxfFixtures::writeFile(path, DxfFixtures::document(entities)));
        FacadeTest::Canvas c;
        c.facade->setGlobaDevParam(FacadeTest::flatDevice());
        // Must be set up before the placement that logs the warning. Qt Test fails the test if the
        // message never comes, so this also checks the count of one in its text.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("reaches beyond .* 1 outlines left out$")));
        c.facade->addDxfToScene(path);
        const QList<GraphicsDXFShape *> shapes = dxfShapes(*c.scene);
        QCOMPARE(shapes.size(), 1);
        QCOMPARE(c.facade->dxfLeftOut().beyondExtent, 1);
        // 1e300 is still a finite double, so the far line counts as beyond the extent and not as
        // non-finite.
        QCOMPARE(c.facade->dxfLeftOut().nonFinite, 0);
        QCOMPARE(c.facade->dxfLeftOut().total(), 1);

        QSignalSpy finished(c.facade.get(), &Quarvel::genMDataFinish);
        c.facade->genMarkData(flatParams(), {shapes.first()}, true);
        QVERIFY(finished.wait(20000));
        const QList<Burn> marked = burns(c.facade->getMarkData());
        // The drawing spans 0 ... 55 mm about its middle at 27.5 mm.
        const QLineF line(Centre + QPointF(-1375, 0), Centre + QPointF(125, 0));
        // The centre at 50 mm lies 22.5 mm right of the middle, which makes 1125 units. The radius
        // of 5 mm becomes the 250 used below.
        const QPointF circleCentre = Centre + QPointF(1125, 0);
        const double tolerance = 1.0; // a galvo step is 0.08 units
        bool lineMarked = false;
        int onCircle = 0;
        for (const Burn &b : marked) {
            // The line may be marked from either end, but it has to come as one burn of 1500
            // units, since a part of it would match neither order.
            const bool alongLine =
                (QLineF(b.from, line.p1()).length() <= tolerance && QLineF(b.to, line.p2()).length() <= tolerance)
                || (QLineF(b.from, line.p2()).length() <= tolerance && QLineF(b.to, line.p1()).length() <= tolerance);
            lineMarked = lineMarked || alongLine;
            // Only the end of the burn is measured. The ends of the line lie 1000 and 2500 units
            // from this centre, so they cannot pass for points on the circle.
            if (std::abs(QLineF(b.to, circleCentre).length() - 250) <= tolerance)
                ++onCircle;
            else
                QVERIFY2(alongLine,
                         qPrintable(QStringLiteral("burn %1,%2 to %3,%4 is neither line nor circle")
                                        .arg(b.from.x())
                                        .arg(b.from.y())
                                        .arg(b.to.x())
                                        .arg(b.to.y())));
        }
        QVERIFY(lineMarked);
        // The loop alone would accept a job without the circle, or with one made of a few chords.
        QVERIFY(onCircle > 8);
    }

    void canvasShowsTheSquareOutline()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("square.dxf"));
        QVERIFY(DxfFixtures::writeFile(path, rectangle(QRectF(0, 0, 20, 20))));
        FacadeTest::Canvas c;
        c.facade->setLayerColor({QColor(230, 20, 20)});
        c.view->resize(640, 480);
        c.view->show();
        // scale() multiplies the current transform, so without the reset an earlier zoom would
        // change the pixel sizes expected below.
        c.view->resetTransform();
        c.view->scale(0.25, 0.25);
        c.view->centerOn(Centre);
        QVERIFY(QTest::qWaitForWindowExposed(c.view.get()));
        // Taken with the view already in its final position, so that a later difference comes from
        // the placed shape and not from scrolling or zooming.
        const QImage before = c.view->viewport()->grab().toImage();
        c.facade->addDxfToScene(path);
        QCOMPARE(dxfShapes(*c.scene).size(), 1);
        // The handles of the selected shape are not what is looked for.
        c.scene->clearSelection();
        const QImage after = c.view->viewport()->grab().toImage();
        QCOMPARE(after.size(), before.size());

        // The 1000-unit square shows 250 pixels wide about the centre.
        const QRect square = c.view->mapFromScene(QRectF(Centre - QPointF(500, 500), QSizeF(1000, 1000)))
                                 .boundingRect();
        // A pixel counts when it changed and its red exceeds green and blue by at least 60. The
        // full layer colour exceeds them by 210, so over a neutral background a pixel at 30
        // percent strength, with 63, is still found.
        int onOutline = 0;
        for (int y = 0; y < after.height(); ++y) {
            for (int x = 0; x < after.width(); ++x) {
                const QColor a = after.pixelColor(x, y);
                // Antialiased edges show the layer colour at part strength.
                if (a == before.pixelColor(x, y) || a.red() - a.green() < 60 || a.red() - a.blue() < 60)
                    continue;
                // Together the two checks leave a band of three pixels on either side of the
                // outline; a filled square would fail the first.
                QVERIFY2(!square.adjusted(3, 3, -3, -3).contains(x, y),
                         qPrintable(QStringLiteral("layer colour inside the square at %1,%2").arg(x).arg(y)));
                QVERIFY2(square.adjusted(-3, -3, 3, 3).contains(x, y),
                         qPrintable(QStringLiteral("layer colour outside the square at %1,%2").arg(x).arg(y)));
                ++onOutline;
            }
        }
        // Four sides of about 250 pixels.
        QVERIFY2(onOutline > 800, qPrintable(QString::number(onOutline)));
    }

    void projectReopensFromItsOwnFolder()
    {
        QTemporaryDir user;
        const QString userPath = user.filePath(QStringLiteral("part.dxf"));
        QVERIFY(DxfFixtures::writeFile(userPath, triangle()));
        ProjectTest::Sandbox sandbox;
        const QString package = sandbox.path(QStringLiteral("job.pvkx"));
        // Copies kept outside the block, because the shape they are taken from goes away with its
        // canvas.
        QList<QPolygonF> polygons;
        QList<QPointF> fillPoints;
        QTransform transform;
        {
            FacadeTest::Canvas c;
            c.facade->addDxfToScene(userPath);
            QCOMPARE(dxfShapes(*c.scene).size(), 1);
            GraphicsDXFShape *shape = dxfShapes(*c.scene).first();
            shape->rotateTo(30, 0, 0);
            shape->arrayCols = 2;
            shape->arrayRows = 2;
            c.facade->setFillParams(shape, {facadeHatch()}, true);
            // The array fields are plain members set directly, so the shape is rebuilt before the
            // expected geometry is read from it.
            shape->rebuild();
            polygons = shape->arrayPolygons();
            fillPoints = shape->arrayFillPoints();
            transform = shape->m_transform;
            QVERIFY(c.facade->saveProject(package, {shape}));
        }
        // With the user's file gone, the reopened shape can get its outline only from the
        // project's own copy.
        QVERIFY(QFile::remove(userPath));

        FacadeTest::Canvas c;
        QVERIFY2(c.facade->openProject(package), qPrintable(c.facade->projectOpenError()));
        const QList<GraphicsDXFShape *> shapes = dxfShapes(*c.scene);
        QCOMPARE(shapes.size(), 1);
        GraphicsDXFShape *shape = shapes.first();
        QCOMPARE(shape->dxfPath, ProjectPackage::currentFolder() + QStringLiteral("/part.dxf"));
        QVERIFY(shape->readError().isEmpty());
        // The project keeps the transform to six digits.
        QVERIFY(std::abs(shape->m_transform.m11() - transform.m11()) < 1e-5);
        QVERIFY(std::abs(shape->m_transform.m12() - transform.m12()) < 1e-5);
        QCOMPARE(shape->arrayCols, 2);
        QCOMPARE(shape->arrayRows, 2);
        QCOMPARE(shape->arrayFillPoints().size(), fillPoints.size());
        const QList<QPolygonF> reopened = shape->arrayPolygons();
        QCOMPARE(reopened.size(), polygons.size());
        // Sizes are compared before points, so at(j) stays within the reopened polygon. The
        // tolerance of 0.001 leaves room for the rounded transform.
        for (qsizetype i = 0; i < polygons.size(); ++i) {
            QCOMPARE(reopened.at(i).size(), polygons.at(i).size());
            for (qsizetype j = 0; j < polygons.at(i).size(); ++j)
                QVERIFY(DxfFixtures::near(reopened.at(i).at(j), polygons.at(i).at(j), 1e-3));
        }
    }

    void projectWithoutItsDrawingLoadsTheRest_data()
    {
        QTest::addColumn<bool>("grouped");
        QTest::newRow("top level") << false;
        QTest::newRow("inside a group") << true;
    }
    void projectWithoutItsDrawingLoadsTheRest()
    {
        QFETCH(bool, grouped);
        ProjectTest::Sandbox sandbox;
        // The document states a size of 200 by 100, yet 0 by 0 is expected after loading: the
        // stored size is not kept when the drawing is missing.
        const QByteArray dxf = "<dxf x=\"25000\" y=\"25000\" m_m11=\"1\" m_m22=\"1\" m_m33=\"1\">"
                               "<param width=\"200\" height=\"100\" dxfPath=\"/somewhere/part.dxf\"/></dxf>";
        const QByteArray body = grouped ? ProjectTest::nestedGroups(1, ProjectTest::rectElement + dxf)
                                        : ProjectTest::rectElement + dxf;
        const QString package =
            sandbox.packDocument(QStringLiteral("lost.pvkx"), ProjectTest::canvasDocument(body));
        QVERIFY(!package.isEmpty());
        FacadeTest::Canvas c;
        // The unreadable drawing has to be reported as a warning, while opening the project still
        // succeeds.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be read")));
        QVERIFY2(c.facade->openProject(package), qPrintable(c.facade->projectOpenError()));
        const QList<GraphicsDXFShape *> shapes = dxfShapes(*c.scene);
        QCOMPARE(shapes.size(), 1);
        QCOMPARE(QSizeF(shapes.first()->width, shapes.first()->height), QSizeF(0, 0));
        QVERIFY(shapes.first()->m_polygons.isEmpty());
        // QGraphicsScene::items() lists the children of groups too, so the rectangle is found in
        // both rows.
        int others = 0;
        for (QGraphicsItem *item : c.scene->items())
            others += CanvasItemCast::isShape(item) && !dxfShape(item) ? 1 : 0;
        QCOMPARE(others, 1);
    }
};

VELTRANE_TEST(TestDxfShapeFacade)
#include "tst_DxfShapeFacade.moc"
