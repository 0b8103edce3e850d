/*
 * Sends projects through the view's saveFile and openFile and checks what comes back: the items,
 * the canvas frame, the file path and the project folder. Scenes are compared as text: describeAll
 * turns the items into lines, and PROJECT_COMPARE_TEXT reports the lines that differ. Saved
 * packages are also read back with documentOf or packageEntries, so a mistake shared by saving and
 * opening can still show in the stored document. Documents that need odd or broken content are
 * written by hand and packed with the sandbox. The packages of the different tests share one
 * folder, so a new test needs file names of its own.
 */
#include "../editing/EditingTestSupport.h"
#include "ProjectTestSupport.h"

#include "canvas/items/GraphicsDelayShape.h"
#include "canvas/items/GraphicsItemGroup.h"
#include "canvas/items/GraphicsLineItem.h"
#include "canvas/document/ProjectPackage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "TestWait.h"
#include <QThread>

#include "TestRegistry.h"

namespace {

// A vector shape that names a source file, as imported shapes do.
class SourceShape : public GraphicsPLTShape
{
public:
    explicit SourceShape(const QString &source) : GraphicsPLTShape(QString(), false, QPainterPath()), m_source(source)
    {
    }
    // failedSaveLeavesTheOldPackage returns a missing file's path here, which is what makes its
    // save fail.
    QString filePath() const override { return m_source; }

private:
    QString m_source;
};

// Every stored attribute moved off its default, so a lost one shows.
void setEveryAttribute(GraphicsPLTShape *shape, int seed)
{
    // The seed varies the speed, layer and rotation, so shapes whose attributes were swapped would
    // differ too. Seed 3 gives speed 1503, layer 5 and 33 for the rotation.
    MARK_PARAM p;
    p.SPEED = 1500 + seed;
    p.POWER_MIN = 33.5;
    p.POWER_MAX = 87;
    p.REPEAT = 3;
    p.DDELAY = 140;
    p.DPI = 600;
    p.BLUE_LIGHT = 2;
    p.FREQ = 45.5;
    p.PLUSE = 120;
    p.MSPEED = 12.5;
    shape->setBaseParam(p);
    // The remainder keeps the layer within 2 to 6: seed 5 gives 2 and seed 9 gives 6.
    shape->layerIndex = QString::number(2 + seed % 5);
    shape->print = false;
    shape->interval = true;
    shape->intervalCount = 4;
    shape->setProperty("useLayer", true);
    // Writes by index, so the shape must already hold at least three fills. The values differ from
    // fill to fill, which exposes fills stored in the wrong order. The distances 0.25, 0.5 and
    // 0.75 are exact in a float, so they bring no rounding into the text.
    for (int i = 0; i < 3; ++i) {
        fillParam &f = shape->fillParams[i];
        f.enableFill = i == 0;
        f.enableOutline = i != 2;
        f.type = i;
        f.dist = 0.25f * float(i + 1);
        f.angle = 15.0 * (i + 1);
        f.indent = 0.1 * i;
        f.index = i + 1;
        f.useCustom = i == 1;
        f.enbaleindentOutline = i == 2;
        f.speed = 900 + i;
        f.power = 40 + i;
        f.freq = 50 + i;
        f.pulse = 100 + i;
        f.fillLayer = QString::number(i + 2);
    }
    // Must follow the loop, or it would take the first fill before its values are set.
    shape->fillParam1 = shape->fillParams.at(0);
    shape->arrayCols = 2;
    shape->arrayRows = 2;
    shape->arrayColMargin = 300;
    shape->arrayRowMargin = 250;
    shape->arrayMode = 1;
    shape->rotateTo(30 + seed, 0, 0);
    shape->setHMirror(true, 0, 0);
    // Comes last, so that what it derives rests on the final array counts, margins, rotation and
    // mirroring.
    shape->rebuild();
}

GraphicsPLTShape *vectorShape(int id, const QPainterPath &path, const QPointF &pos, int seed)
{
    // The new shape has no owner yet. Callers pass it to scene.addItem, after which the scene
    // deletes it.
    auto *shape = new GraphicsPLTShape(QString(), true, path);
    shape->shapeId = id;
    shape->setPos(pos);
    // Set before setEveryAttribute, because that function ends with the rebuild.
    if (id == RoundRectShapeId)
        shape->setProperty("round", 0.3);
    setEveryAttribute(shape, seed);
    return shape;
}

QPainterPath rectPath(double w, double h)
{
    // The rectangle is centred on the origin, so the position given to vectorShape is its middle:
    // 1000 by 600 runs from (-500,-300) to (500,300).
    QPainterPath path;
    path.addRect(QRectF(-w / 2, -h / 2, w, h));
    return path;
}

// Kind, id, position and marking bounds of each top-level item, members
// indented under their group.
void describe(QGraphicsItem *item, QStringList &lines, int depth = 0)
{
    // Two spaces for each level, so an item that moved into another group changes its line even
    // when its id and position stay the same.
    const QString indent(depth * 2, QLatin1Char(' '));
    if (CanvasItemCast::isGroup(item)) {
        auto *group = static_cast<GraphicsItemGroup *>(item);
        lines << indent + QStringLiteral("group keep=%1").arg(group->property("keep").toBool());
        for (QGraphicsItem *member : group->members())
            describe(member, lines, depth + 1);
        // The cast below is valid for shapes only, so a group must not reach it.
        return;
    }
    auto *shape = static_cast<GraphicsItem *>(item);
    // Positions and bounds are rounded to whole units, which hides the small differences left by
    // storing numbers as text. Finer losses are left to the comparison of the written documents.
    const QRectF b = sceneBounds(shape);
    lines << indent
            + QStringLiteral("id %1 at (%2,%3) bounds %4,%5 %6x%7")
                  .arg(shape->shapeId)
                  .arg(qRound(shape->scenePos().x()))
                  .arg(qRound(shape->scenePos().y()))
                  .arg(qRound(b.x()))
                  .arg(qRound(b.y()))
                  .arg(qRound(b.width()))
                  .arg(qRound(b.height()));
}

QString describeAll(const QList<QGraphicsItem *> &items)
{
    // Keeps the order of the list, so items that come back in another order give a different text.
    QStringList lines;
    for (QGraphicsItem *item : items)
        describe(item, lines);
    return lines.join(QLatin1Char('\n'));
}

bool allOnThread(QGraphicsItem *item, QThread *thread)
{
    // A plain QGraphicsItem has no thread, so visit hands over the item as its concrete type,
    // whose QObject part does. The walk over childItems then reaches the members of nested groups,
    // and stops descending once a mismatch is found.
    bool ok = true;
    CanvasItemCast::visit(item, [&](auto *shape) { ok = shape->thread() == thread; });
    for (QGraphicsItem *child : item->childItems())
        ok = ok && allOnThread(child, thread);
    return ok;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened and an empty file both give an empty array, so a caller that
// compares contents must first check that it got some.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using ProjectTest::documentHead;
using ProjectTest::rectElement;

} // namespace

// The tests build their own CanvasFixture objects, so scenes do not carry over from one to the
// next. The sandbox folder does, and so does the current project folder, which ProjectPackage
// reports through a static call.
class TestProjectFile : public QObject
{
    Q_OBJECT
private:
    ProjectTest::Sandbox m_box;

private slots:
    void initTestCase()
    {
        // Must run before a project is saved or opened: it redirects the standard locations to
        // test folders, away from the user's own data. Qt Test calls this slot first and skips the
        // tests if it fails.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_box.dir.isValid());
    }

    void everyPrimitiveSurvivesSaveAndOpen()
    {
        // Saves a scene, checks the stored document, opens it in a second fixture, compares the
        // items, then saves again and compares the two documents. The first comparison covers
        // kind, place and size; the second covers the attributes that describe does not print.
        CanvasFixture source;
        DrawScene &scene = *source.scene;
        // The top-level items in the order they are to be saved, which is also the order expected
        // after opening.
        QList<QGraphicsItem *> order;
        const auto add = [&](QGraphicsItem *item) {
            scene.addItem(item);
            order << item;
        };
        add(vectorShape(RectShapeId, rectPath(1000, 600), {24000, 24000}, 1));
        add(vectorShape(RoundRectShapeId, rectPath(800, 800), {25000, 24000}, 2));
        QPainterPath ellipse;
        ellipse.addEllipse(QPointF(0, 0), 400, 250);
        add(vectorShape(EllipseShapeId, ellipse, {26000, 24000}, 3));
        QPainterPath polygon;
        // The first point is repeated at the end to close the outline.
        polygon.addPolygon(QPolygonF({{0, 0}, {600, 0}, {300, 500}, {0, 0}}));
        add(vectorShape(PolygonShapeId, polygon, {24000, 25000}, 4));
        QPainterPath bezier;
        bezier.moveTo(0, 0);
        bezier.cubicTo(200, -300, 500, 300, 700, 0);
        add(vectorShape(BezierShapeId, bezier, {25000, 25000}, 5));
        QPainterPath polyline;
        polyline.moveTo(0, 0);
        polyline.lineTo(300, 200);
        polyline.lineTo(600, 0);
        add(vectorShape(PolylineShapeId, polyline, {26000, 25000}, 6));
        // As the line tool leaves a finished line.
        auto *line = new GraphicsLineItem;
        line->shapeId = LineShapeId;
        // Joins the scene before it has points, and is put into order by hand once it is finished.
        scene.addItem(line);
        line->addPoint({24000, 26000});
        line->addPoint({24700, 26300});
        line->endPoint({24700, 26300});
        line->updateCoordinate(false);
        order << line;
        auto *delay = new GraphicsDelayShape(2500, true);
        delay->setDelayType(GraphicsDelayShape::ConveyorDelay);
        delay->print = false;
        delay->interval = true;
        delay->intervalCount = 7;
        add(delay);

        // A group of a shape and an inner group of two.
        GraphicsPLTShape *a = vectorShape(RectShapeId, rectPath(300, 300), {27000, 27000}, 7);
        GraphicsPLTShape *b = vectorShape(EllipseShapeId, ellipse, {27600, 27000}, 8);
        GraphicsPLTShape *c = vectorShape(PolygonShapeId, polygon, {28400, 27400}, 9);
        scene.addItem(a);
        scene.addItem(b);
        scene.addItem(c);
        // The inner group has to exist before the outer one can take it as a member. Only the
        // outer group goes into order, since its members are saved as part of it.
        GraphicsItemGroup *inner = scene.createGroup({a, b});
        inner->setProperty("keep", true);
        GraphicsItemGroup *outer = scene.createGroup({inner, c});
        outer->setProperty("keep", true);
        order << outer;

        // These three values are looked for below as planeType, plate and plateDiam of the canvas
        // element.
        source.view->setDataMode(4);
        source.view->setDataCycle(12);
        source.view->setDataDiam(55.5);
        source.view->setSaveItems(order);
        const QString job = m_box.path(QStringLiteral("job.pvkx"));
        QVERIFY(source.view->saveFile(job));
        // canonicalFilePath is empty for a file that does not exist, and it resolves links in the
        // temporary folder's path, so the view must hold the resolved path.
        QCOMPARE(source.view->filePath(), QFileInfo(job).canonicalFilePath());
        const QString written = ProjectTest::documentOf(job);
        QVERIFY(written.startsWith(QString::fromLatin1(documentHead)));
        QVERIFY2(written.contains(QStringLiteral("<canvas width=\"50000\" height=\"50000\" planeType=\"4\" plate=\"12\" "
                                                 "plateDiam=\"55.5\">")),
                 qPrintable(written.left(200)));

        CanvasFixture target;
        // Shrinks the target's scene first, so the 50000 by 50000 checked after opening must come
        // from the file and not from the fixture.
        target.scene->setSceneRect(0, 0, 100, 100);
        QVERIFY(target.view->openFile(job));
        QCOMPARE(target.scene->sceneRect(), QRectF(0, 0, 50000, 50000));
        QCOMPARE(target.view->dataMode(), 4);
        QCOMPARE(target.view->dataCycle(), 12);
        QCOMPARE(target.view->dataDiam(), 55.5);
        QCOMPARE(target.view->filePath(), QFileInfo(job).canonicalFilePath());

        // Items join the scene in file order, so ascending stacking is that order.
        const QList<QGraphicsItem *> loaded = target.topItems();
        PROJECT_COMPARE_TEXT(describeAll(loaded), describeAll(order));
        // A QObject belongs to the thread that created it until it is moved, and its queued events
        // are delivered there, so a loaded item must end up on the thread that uses it.
        for (QGraphicsItem *item : loaded)
            QVERIFY2(allOnThread(item, QThread::currentThread()), "an item stayed with the loading task");

        // Writing the loaded scene gives the same document.
        target.view->setSaveItems(loaded);
        const QString again = m_box.path(QStringLiteral("again.pvkx"));
        QVERIFY(target.view->saveFile(again));
        // Puts the first package's name back before comparing, so a name stored in the document
        // makes no difference. The rest must match within the tolerance of sameLine.
        PROJECT_COMPARE_TEXT(ProjectTest::documentOf(again).replace(QStringLiteral("again"), QStringLiteral("job")),
                             written);
    }

    void copiedPackageOpensUnderItsOwnName()
    {
        CanvasFixture source;
        addRect(*source.scene, {25000, 25000}, 500, 500);
        const QString job = m_box.path(QStringLiteral("copy-job.pvkx"));
        QVERIFY(source.view->saveFile(job));
        // The entry carries the name the package was saved under, and a plain copy of the file
        // does not change it.
        QCOMPARE(ProjectTest::packageEntries(job).constLast().first, QStringLiteral("copy-job.prj"));
        const QString other = m_box.path(QStringLiteral("other.pvkx"));
        // QFile::copy does not overwrite, so a file left at this path would make the copy fail.
        QFile::remove(other);
        QVERIFY(QFile::copy(job, other));

        CanvasFixture target;
        QVERIFY(target.view->openFile(other));
        QCOMPARE(target.topItems().size(), 1);
        // The unpacked document is named after the package that was opened, other.prj, although
        // the entry inside is still called copy-job.prj.
        QVERIFY(QFileInfo::exists(ProjectPackage::sourcePath(QStringLiteral("other.prj"))));
        QCOMPARE(target.view->filePath(), QFileInfo(other).canonicalFilePath());
    }

    void unknownElementsAndEmptyGroupsAreSkipped()
    {
        // Unknown parts stand between two good rectangles, so the read has to go on after them. A
        // third rectangle lies inside the unknown element and must be skipped with it.
        const QString package = m_box.packDocument(
            QStringLiteral("unknown.pvkx"),
            documentHead + "<canvas width=\"50000\" height=\"50000\" planeType=\"0\" plate=\"1\" plateDiam=\"10\">"
                + rectElement + "<unknown a=\"1\">" + rectElement + "</unknown>"
                + "<textframe x=\"1\"><property/></textframe>" + "<group keep=\"1\"><foo/></group>" + rectElement
                + "</canvas>");
        CanvasFixture view;
        QVERIFY(view.view->openFile(package));
        const QList<QGraphicsItem *> items = view.topItems();
        // Three would mean that the rectangle inside the unknown element was read; more could also
        // mean that the empty group was kept.
        QCOMPARE(items.size(), 2);
        for (QGraphicsItem *item : items)
            QCOMPARE(static_cast<GraphicsItem *>(item)->shapeId, int(RectShapeId));
    }

    void frameNumbers_data()
    {
        // Width, height and plate count only as plain whole numbers: "5e+06" and "12.5" give 0 and
        // are neither converted nor cut to 12. A plate of -3 and missing attributes give 0 as
        // well, and in each case the project still opens.
        QTest::addColumn<QByteArray>("attributes");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<int>("cycle");
        QTest::newRow("whole") << QByteArray("width=\"50000\" height=\"40000\" plate=\"3\"") << QSizeF(50000, 40000) << 3;
        QTest::newRow("exponent") << QByteArray("width=\"5e+06\" height=\"50000\" plate=\"3\"") << QSizeF(0, 50000) << 3;
        QTest::newRow("fraction") << QByteArray("width=\"50000\" height=\"12.5\" plate=\"3\"") << QSizeF(50000, 0) << 3;
        QTest::newRow("negative plate") << QByteArray("width=\"100\" height=\"100\" plate=\"-3\"") << QSizeF(100, 100) << 0;
        QTest::newRow("missing") << QByteArray() << QSizeF(0, 0) << 0;
    }

    void frameNumbers()
    {
        QFETCH(QByteArray, attributes);
        QFETCH(QSizeF, size);
        QFETCH(int, cycle);
        const QString package =
            m_box.packDocument(QStringLiteral("frame.pvkx"), documentHead + "<canvas " + attributes + "/>");
        CanvasFixture view;
        // Starts from a value no row expects, so a cycle that the open leaves alone is noticed.
        view.view->setDataCycle(99);
        QVERIFY(view.view->openFile(package));
        QCOMPARE(view.scene->sceneRect().size(), size);
        QCOMPARE(view.view->dataCycle(), cycle);
    }

    // A document that is not a canvas, or breaks off, changes nothing: the
    // open project, its items and its folder stay.
    void unreadableDocumentKeepsTheOpenProject_data()
    {
        // The last two rows hold a good rectangle before the error, so an item that was already
        // read must not reach the open scene either.
        QTest::addColumn<QByteArray>("document");
        QTest::newRow("other root") << documentHead + "<laser width=\"100\"/>";
        QTest::newRow("not xml") << QByteArray("hello");
        QTest::newRow("broken") << documentHead + "<canvas width=\"100\" height=\"100\">" + rectElement + "<rect";
        QTest::newRow("mismatched") << documentHead + "<canvas width=\"100\" height=\"100\">" + rectElement + "</group>";
    }

    void unreadableDocumentKeepsTheOpenProject()
    {
        QFETCH(QByteArray, document);
        CanvasFixture view;
        addRect(*view.scene, {25000, 25000}, 500, 500);
        const QString good = m_box.path(QStringLiteral("kept.pvkx"));
        QVERIFY(view.view->saveFile(good));
        // Taken after the save, so it is the folder of the project that has to survive the failed
        // open.
        const QString folder = ProjectPackage::currentFolder();
        const QString before = describeAll(view.topItems());

        const QString bad = m_box.packDocument(QStringLiteral("bad.pvkx"), document);
        QVERIFY(!view.view->openFile(bad));
        PROJECT_COMPARE_TEXT(describeAll(view.topItems()), before);
        // The broken documents ask for 100 by 100, so an early change of the frame would show
        // here.
        QCOMPARE(view.scene->sceneRect(), QRectF(0, 0, sceneRectSize, sceneRectSize));
        QCOMPARE(view.view->filePath(), QFileInfo(good).canonicalFilePath());
        QCOMPARE(ProjectPackage::currentFolder(), folder);
        // Checked apart from the name, because the path could stay current while the folder itself
        // was removed.
        QVERIFY(QFileInfo::exists(folder));
    }

    void failedSaveLeavesTheOldPackage()
    {
        CanvasFixture view;
        addRect(*view.scene, {25000, 25000}, 500, 500);
        const QString job = m_box.path(QStringLiteral("kept-on-failure.pvkx"));
        QVERIFY(view.view->saveFile(job));
        const QByteArray old = readFile(job);
        // Two failed reads would compare as equal, so the old package must be known to have
        // content.
        QVERIFY(!old.isEmpty());

        // The second save fails on a source file that is gone.
        view.scene->addItem(new SourceShape(m_box.path(QStringLiteral("missing.png"))));
        // The empty list names no items, so the save has to find the new shape in the scene
        // itself.
        view.view->setSaveItems({});
        QVERIFY(!view.view->saveFile(job));
        QCOMPARE(readFile(job), old);

        // A failed save to another path does not take that path.
        const QString other = m_box.path(QStringLiteral("never-written.pvkx"));
        QVERIFY(!view.view->saveFile(other));
        QVERIFY(!QFileInfo::exists(other));
        // The view must still point at the last package that was written, or a later save could go
        // to the wrong file.
        QCOMPARE(view.view->filePath(), QFileInfo(job).canonicalFilePath());
    }
};

VELTRANE_TEST(TestProjectFile)
#include "tst_ProjectFile.moc"
