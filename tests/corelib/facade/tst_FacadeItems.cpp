/*
 * Checks the Quarvel facade by calling it on a small canvas and comparing the scene, the signals,
 * the undo stack and the shared tool state afterwards. A typical test builds a FacadeTest::Canvas,
 * puts signal spies on it, calls the facade and then reads back what changed. Table-driven tests
 * take their rows from the function of the same name ending in _data. The current tool id, the
 * tools found by id and several settings are shared by the whole process, so tests reset those
 * they depend on. Spies are created after the setup so that their counts cover just the call under
 * test.
 */
#include "FacadeTestSupport.h"

#include "GenerationFeedback.h"
#include "canvas/commands/SelectionMoveCommand.h"
#include "canvas/document/ProjectPackage.h"
#include "canvas/items/CanvasItemCast.h"
#include "canvas/tools/DXFTool.h"
#include "canvas/tools/DrawTool.h"
#include "canvas/items/GraphicsDelayShape.h"
#include "canvas/items/GraphicsPLTShape.h"
#include "canvas/tools/PolygonTool.h"
#include "facade/FacadeValues.h"

#include <QDir>
#include <QFile>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include "TestWait.h"
#include <QUndoStack>

#include <cmath>

#include "BrokenFiles.h"
#include "TestRegistry.h"

using FacadeTest::Centre;

namespace {

// Collects debug lines while it lives.
class DebugLines
{
public:
    // The handler goes in before the target is set; a message arriving between the two finds a
    // null target and is dropped.
    DebugLines() { m_previous = qInstallMessageHandler(&DebugLines::handler); current() = &m_lines; }
    ~DebugLines()
    {
        // The previous handler is restored before the pointer is cleared, so later messages no
        // longer come here when m_lines is destroyed.
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    const QStringList &lines() const { return m_lines; }

private:
    // A Qt message handler is a plain function with no user data, so the target list is reached
    // through this static slot. It holds one pointer and the destructor empties it, so two
    // collectors must not overlap in time.
    static QStringList *&current()
    {
        static QStringList *lines = nullptr;
        return lines;
    }
    // Keeps the bare text and ignores type and context. Nothing is passed on to the previous
    // handler, so messages caught here are not printed.
    static void handler(QtMsgType, const QMessageLogContext &, const QString &text)
    {
        if (current())
            current()->append(text);
    }
    // What was installed before; it must be put back or the handler would outlive its list.
    QtMessageHandler m_previous;
    QStringList m_lines;
};

// Flattens all polygons of an item into one list in scene coordinates. Mapping through the item
// takes its position and any transform into account, so the results compare directly with points
// such as Centre.
QList<QPointF> scenePoints(GraphicsItem *item)
{
    QList<QPointF> points;
    const QList<QPolygonF> polygons = item->polygons();
    for (const QPolygonF &polygon : polygons) {
        for (const QPointF &p : polygon)
            points << item->mapToScene(p);
    }
    return points;
}

// Accepts a point less than half a scene unit away, which absorbs rounding from the outline and
// the mapping. An empty list gives false.
bool hasPoint(const QList<QPointF> &points, const QPointF &wanted)
{
    for (const QPointF &p : points) {
        if (QLineF(p, wanted).length() < 0.5)
            return true;
    }
    return false;
}

} // namespace

// Qt Test runs the private slots as test functions. A slot ending in _data is not a test itself;
// it fills the table for the slot it is named after, which runs once for each row.
class TestFacadeItems : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function and again before every data row. The tool id is static, so a
    // tool armed by one test would otherwise still be armed in the next.
    void init() { DrawTool::currentShapeId = 0; }

    // The operation number selects the facade call in the switch below, and shapeId is the tool id
    // that call must leave current.
    void toolSelectionArmsToolOnly_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("shapeId");
        QTest::newRow("rectangle") << 0 << 3;
        QTest::newRow("rounded rectangle") << 1 << 4;
        QTest::newRow("ellipse") << 2 << 5;
        QTest::newRow("bezier") << 3 << 6;
        QTest::newRow("polyline") << 4 << 8;
    }
    // Choosing a drawing tool changes the current tool id and drops the selection, but it creates
    // no item and pushes no command. The rectangle selected first gives the call something to
    // deselect.
    void toolSelectionArmsToolOnly()
    {
        QFETCH(int, operation);
        QFETCH(int, shapeId);
        FacadeTest::Canvas c;
        QUndoStack stack;
        c.facade->setUndoStack(&stack);
        GraphicsItem *rect = c.addRectangle(Centre);
        rect->setSelected(true);
        QSignalSpy added(c.facade.get(), &Quarvel::itemAdded);
        switch (operation) {
        case 0: c.facade->addRectToScene(); break;
        case 1: c.facade->addRectRoundToScene(); break;
        case 2: c.facade->addEllipseToScene(); break;
        case 3: c.facade->addBezierToScene(true); break;
        default: c.facade->addPLineToScene(true); break;
        }
        QCOMPARE(DrawTool::currentShapeId, shapeId);
        QVERIFY(c.scene->selectedItems().isEmpty());
        QCOMPARE(added.count(), 0);
        QCOMPARE(stack.count(), 0);
        // These two rows passed true to the facade, and the argument must arrive as snapToGrid on
        // the tool. The tool is looked up by id, not through the canvas, so the flag is switched
        // off again to keep it out of later tests.
        if (shapeId == 6 || shapeId == 8) {
            auto *tool = dynamic_cast<PolygonTool *>(DrawTool::findTool(shapeId));
            QVERIFY(tool->snapToGrid);
            tool->snapToGrid = false;
        }
        DrawTool::currentShapeId = 0;
    }

    // Unlike the tool choices above, this call creates the item at once: it is announced, selected
    // and on the undo stack, and the current tool id is 0 afterwards.
    void regularHexagon()
    {
        FacadeTest::Canvas c;
        QUndoStack stack;
        c.facade->setUndoStack(&stack);
        QSignalSpy added(c.facade.get(), &Quarvel::itemAdded);
        QSignalSpy selected(c.facade.get(), &Quarvel::itemSelected);
        c.facade->addPolygonToScene(false, 6);
        QCOMPARE(added.count(), 1);
        QVERIFY(selected.count() >= 1);
        QCOMPARE(stack.count(), 1);
        QCOMPARE(DrawTool::currentShapeId, 0);
        // The first argument of the first emission is the new item, carried as a QGraphicsItem
        // pointer. The cast to GraphicsItem below is made after isShape has confirmed the kind.
        auto *item = added.first().first().value<QGraphicsItem *>();
        QVERIFY(CanvasItemCast::isShape(item));
        auto *shape = static_cast<GraphicsItem *>(item);
        QCOMPARE(shape->shapeId, 7);
        QCOMPARE(shape->scene(), c.scene);
        QVERIFY(shape->isSelected());
        const QList<QPointF> points = scenePoints(shape);
        QVERIFY(!points.isEmpty());
        // Being 800 from the centre proves a common radius but not the orientation, which the next
        // two checks settle. Six corners stand 60 degrees apart, so a corner at 0 degrees has its
        // opposite at 180, giving Centre plus and minus (800, 0).
        for (const QPointF &p : points)
            QVERIFY2(std::abs(QLineF(p, Centre).length() - 800) < 0.5,
                     qPrintable(QStringLiteral("vertex %1,%2").arg(p.x()).arg(p.y())));
        QVERIFY(hasPoint(points, Centre + QPointF(800, 0)));
        QVERIFY(hasPoint(points, Centre - QPointF(800, 0)));

        // Undo takes it out again.
        stack.undo();
        // The pointer is still used after the undo, so the command must take the item out of the
        // scene without deleting it.
        QCOMPARE(shape->scene(), nullptr);
        // Leaves the item in the scene at the end of the test. The stack is declared after the
        // canvas and is therefore destroyed before it.
        stack.redo();
    }

    // A delay is an item like the others, announced through itemAdded, but it sits at (-100000,
    // -100000), far from the work area. Its time is read and changed through the facade.
    void delayPlacedOutsideCanvas()
    {
        FacadeTest::Canvas c;
        QUndoStack stack;
        c.facade->setUndoStack(&stack);
        QSignalSpy added(c.facade.get(), &Quarvel::itemAdded);
        c.facade->addDelayToScene(2000);
        QCOMPARE(added.count(), 1);
        auto *item = added.first().first().value<QGraphicsItem *>();
        // QGraphicsItem is not a QObject, so the pointer is first cast to GraphicsItem, which
        // qobject_cast can then test for the real type.
        auto *delay = qobject_cast<GraphicsDelayShape *>(static_cast<GraphicsItem *>(item));
        QVERIFY(delay);
        QCOMPARE(delay->pos(), QPointF(-100000, -100000));
        QCOMPARE(delay->delayType(), 0);
        // getDelay returns an unsigned value, hence the u on the expected numbers.
        QCOMPARE(c.facade->getDelay(item), 2000u);
        c.facade->setDelay(item, 35);
        QCOMPARE(c.facade->getDelay(item), 35u);
        QCOMPARE(DrawTool::currentShapeId, 0);
        QVERIFY(c.view->isEnabled());
    }

    void lineAndPathItems()
    {
        FacadeTest::Canvas c;
        QSignalSpy added(c.facade.get(), &Quarvel::itemAdded);
        QSignalSpy selected(c.facade.get(), &Quarvel::itemSelected);
        c.facade->addLineToScene();
        QCOMPARE(added.count(), 1);
        QVERIFY(selected.count() >= 1);
        auto *line = added.first().first().value<QGraphicsItem *>();
        QCOMPARE(line->scene(), c.scene);
        QVERIFY(line->isSelected());
        const QList<QPointF> points = scenePoints(static_cast<GraphicsItem *>(line));
        QVERIFY(hasPoint(points, Centre + QPointF(1000, 0)));
        QVERIFY(hasPoint(points, Centre - QPointF(1000, 0)));
        // A line has no area to offset.
        QCOMPARE(c.facade->setItemOffset(line, nullptr, 1.0, 0, 1, 0.0), nullptr);

        // An empty path yields no item even when the caller asks for it to be placed.
        QCOMPARE(c.facade->addScenePathItem(QPainterPath(), true), nullptr);
        QPainterPath square;
        square.addRect(-100, -100, 200, 200);
        // With false the item joins no scene and nobody else deletes it, so the caller takes
        // ownership. It has already been positioned at the centre.
        std::unique_ptr<QGraphicsItem> unattached(c.facade->addScenePathItem(square, false));
        QVERIFY(unattached);
        QCOMPARE(unattached->scene(), nullptr);
        QCOMPARE(unattached->pos(), Centre);
        // Still the one emission from the line: neither the refused path nor the unattached item
        // was announced.
        QCOMPARE(added.count(), 1);
    }

    // A canvas item is placed only while the canvas has a selection; an
    // item in no scene belongs to its caller and is placed regardless. The
    // turn happens in every case.
    void setItemXYPlacesItemsOutsideTheCanvasRegardless_data()
    {
        // The three columns give the state before the call and whether the position may change. Of
        // the four combinations, just the canvas item without a selection stays where it is.
        QTest::addColumn<bool>("onCanvas");
        QTest::addColumn<bool>("somethingSelected");
        QTest::addColumn<bool>("moves");
        QTest::newRow("canvas item, nothing selected") << true << false << false;
        QTest::newRow("canvas item, a selection") << true << true << true;
        QTest::newRow("no scene, nothing selected") << false << false << true;
        QTest::newRow("no scene, a selection") << false << true << true;
    }
    void setItemXYPlacesItemsOutsideTheCanvasRegardless()
    {
        QFETCH(bool, onCanvas);
        QFETCH(bool, somethingSelected);
        QFETCH(bool, moves);
        FacadeTest::Canvas c;
        // Exists to be selected in some rows. The item under test is never selected itself, which
        // shows that any selection on the canvas is enough.
        GraphicsShapeRectItem *other = c.addRectangle(Centre + QPointF(3000, 0));
        QPainterPath square;
        square.addRect(-100, -100, 200, 200);
        std::unique_ptr<QGraphicsItem> owned(c.facade->addScenePathItem(square, false));
        QGraphicsItem *item = owned.get();
        // The scene takes ownership on addItem, so the unique_ptr must let go first or the item
        // would be deleted twice. The raw pointer stays valid either way.
        if (onCanvas)
            c.scene->addItem(owned.release());
        c.scene->clearSelection();
        if (somethingSelected)
            other->setSelected(true);
        QSignalSpy released(c.scene, &DrawScene::mouseRelease);

        // The position is given in other units than the scene's: the expected shift is 50 scene
        // units for each unit passed, so -4.5 gives -225 and 2.0 gives 100, measured from Centre.
        c.facade->setItemXY(item, -4.5, 2.0, true, true, 30.0);
        // Checked without regard to the moves column, because the angle is applied even in the row
        // where the position is not.
        QCOMPARE(static_cast<GraphicsItem *>(item)->angle, 30.0);
        QCOMPARE(item->pos(), moves ? Centre + QPointF(-225, 100) : Centre);
        // Only a change on the canvas is announced.
        QCOMPARE(released.count(), onCanvas && moves ? 1 : 0);
    }

    // An empty name stands for a file that is never written; the path then points to missing.plt,
    // whose suffix would be accepted.
    void vectorFileNeedsExistingFileAndSuffix_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing file") << QString();
        QTest::newRow("other suffix") << QStringLiteral("drawing.txt");
    }
    void vectorFileNeedsExistingFileAndSuffix()
    {
        QFETCH(QString, name);
        FacadeTest::Canvas c;
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("missing.plt"));
        // The file holds plotter commands under a .txt name, so it exists and has content, and the
        // suffix is left as the reason to turn it away.
        if (!name.isEmpty()) {
            path = dir.filePath(name);
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("IN;PU0,0;PD100,0;");
        }
        QSignalSpy added(c.facade.get(), &Quarvel::itemAdded);
        c.facade->addShapeToScene(path);
        QCOMPARE(added.count(), 0);
        QCOMPARE(DrawTool::currentShapeId, 0);
    }

    // A file its reader cannot take whole is refused with the reason, and
    // the canvas keeps what it had: its items and its selection.
    void unreadableFilesAddNothing_data()
    {
        QTest::addColumn<int>("kind"); // 0 picture, 1 colour picture, 2 vector file, 3 drawing
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("refusal");
        // A real PNG of 40 by 30 pixels whose header is changed to claim 60000 by 60000. The
        // refusal must quote the true byte count, so the expected text is built from lying.size().
        const QByteArray lying = BrokenFiles::declaringSize(BrokenFiles::plainPng(QSize(40, 30)), QSize(60000, 60000));
        QTest::newRow("picture of garbage") << 0 << "bad.png" << BrokenFiles::garbage(2000)
                                            << QStringLiteral("不是可以读取的图片文件");
        QTest::newRow("picture with a lying header")
            << 0 << "lying.png" << lying
            << QStringLiteral("图片声明的尺寸 60000 × 60000 像素远大于文件（%1 字节）所能容纳的数据，文件已损坏")
                   .arg(lying.size());
        // Keeps the first 900 bytes, so the header is intact but the pixel data ends early. This
        // row goes through the colour picture import, kind 1.
        QTest::newRow("colour picture cut short") << 1 << "cut.png" << BrokenFiles::noisyPng(QSize(64, 64)).left(900)
                                                  << QStringLiteral("图片文件不完整或已损坏");
        // 300 nested elements exceed the limit of 256 that the refusal names.
        QTest::newRow("SVG nested too deep") << 2 << "deep.svg" << BrokenFiles::nestedSvg(300)
                                             << QStringLiteral("元素嵌套超过 256 层");
        QTest::newRow("SVG cut short") << 2 << "cut.svg" << BrokenFiles::nestedSvg(2).left(90)
                                       << QStringLiteral("文件不完整（第 1 行后中断）");
        // The path is well formed, but its corners lie at 1000000000. The one path is dropped for
        // its range, which leaves nothing to import, and the refusal counts it.
        QTest::newRow("Illustrator file far off")
            << 2 << "far.ai" << BrokenFiles::pdfPage("1000000000 0 m 1000000000 1000000000 l 0 1000000000 l h S")
            << QStringLiteral("文件中的 1 条路径全部含有无效数值、超出坐标范围或没有面积");
        QTest::newRow("Illustrator file of garbage") << 2 << "bad.ai" << BrokenFiles::garbage(3000)
                                                     << QStringLiteral("未能从文件中提取到矢量路径");
        // The radius 1e308 is still a finite double, but twice that exceeds the largest double,
        // about 1.8e308. The outline therefore gets values that are not finite.
        QTest::newRow("drawing of an overflowing circle")
            << 3 << "circle.dxf" << BrokenFiles::dxf(BrokenFiles::dxfCircle("0", "0", "1e308"))
            << QStringLiteral("图纸的 1 个轮廓全部含有无效数值");
        // With an empty name no file is written and the path falls back to absent.png.
        QTest::newRow("missing file") << 0 << QString() << QByteArray() << QStringLiteral("文件不存在");
    }
    void unreadableFilesAddNothing()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, refusal);
        FacadeTest::Canvas c;
        QTemporaryDir dir;
        const QString path = dir.filePath(name.isEmpty() ? QStringLiteral("absent.png") : name);
        // The QFile is local to this block, so it is closed and its bytes are on disk before the
        // import opens the path.
        if (!name.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        QGraphicsItem *kept = c.addRectangle(Centre);
        kept->setSelected(true);
        // Counted after the rectangle is in place, so any item added by the import shows as a
        // difference.
        const qsizetype items = c.scene->items().size();
        QSignalSpy added(c.facade.get(), &Quarvel::itemAdded);
        // Each kind has its own import call, but all of them report through the same
        // importRefusal.
        switch (kind) {
        case 0: c.facade->addImgToScene(path); break;
        case 1: c.facade->addCImgToScene(path); break;
        case 2: c.facade->addShapeToScene(path); break;
        default: c.facade->addDxfToScene(path); break;
        }
        QCOMPARE(c.facade->importRefusal(), refusal);
        QCOMPARE(added.count(), 0);
        QCOMPARE(c.scene->items().size(), items);
        QCOMPARE(c.scene->selectedItems(), QList<QGraphicsItem *>{kept});
        QCOMPARE(DrawTool::currentShapeId, 0);
        if (kind == 2) {
            // Read beforehand, as the import reads off the user-interface
            // thread: the same refusal, and still nothing placed.
            GenerationFeedback feedback;
            const VectorDrawing read = Quarvel::readShapeFile(path, &feedback);
            // A failed read must not look like a cancelled one: cancelled stays false, there is no
            // shape and the reason is in error.
            QVERIFY(!read.cancelled);
            QVERIFY(!read.shape);
            QCOMPARE(read.error, refusal);
            c.facade->addShapeToScene(path, read);
            QCOMPARE(c.facade->importRefusal(), refusal);
            QCOMPARE(added.count(), 0);
            QCOMPARE(c.scene->items().size(), items);
        }
    }

    // A vector file read beforehand (as the import reads it, off the
    // user-interface thread) is placed as the file itself is, and becomes the project's own copy only then: a cancelled read
    // delivers no shape and leaves the project's folder as it was.
    void vectorFileReadBeforehandIsPlacedAsTheFile_data()
    {
        // One small valid drawing for each format the vector import reads here. Two rows share the
        // .ai suffix but hold PostScript and PDF, so the content must decide which reader is used.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("SVG") << QStringLiteral("logo.svg")
                             << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"80\">"
                                           "<rect x=\"10\" y=\"10\" width=\"30\" height=\"20\"/>"
                                           "<path d=\"M50 50 c5 -10 15 10 20 0z\"/></svg>");
        QTest::newRow("HPGL") << QStringLiteral("plot.plt") << QByteArray("IN;PU0,0;PD400,0,400,300,0,300,0,0;PU;");
        QTest::newRow("PostScript") << QStringLiteral("art.ai")
                                    << QByteArray("%!PS-Adobe-3.0\n%%EndSetup\n10 10 m 50 10 l 50 40 l 10 40 l h S\n"
                                                  "60 10 m 70 30 l 80 10 l h f\n%%PageTrailer\n%%EOF\n");
        QTest::newRow("PDF page") << QStringLiteral("page.ai")
                                  << BrokenFiles::pdfPage("10 10 m 50 10 l 50 40 l 10 40 l h S");
    }
    // Places the same file twice, once directly and once from a read made beforehand, and compares
    // the two items. Before that it checks that reading alone, cancelled or complete, writes
    // nothing to the project folder.
    void vectorFileReadBeforehandIsPlacedAsTheFile()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        {
            // The enclosing block closes the file, which flushes its buffer before the first read.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        FacadeTest::Canvas c;
        // The project and its folder must exist before any read, since a copy made too early would
        // show up as a file in it.
        ProjectPackage project;
        QVERIFY(project.ensureFolder());
        const QDir folder(project.folder());

        GenerationFeedback cancelled;
        // Cancelled before the read starts, so the result does not depend on timing.
        cancelled.cancel();
        const VectorDrawing none = Quarvel::readShapeFile(path, &cancelled);
        QVERIFY(none.cancelled);
        QVERIFY(!none.shape);

        GenerationFeedback feedback;
        const VectorDrawing read = Quarvel::readShapeFile(path, &feedback);
        QVERIFY(!read.cancelled);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QVERIFY(read.shape && read.shape->item);
        QCOMPARE(feedback.progress(), 100);
        // Two reads have now run, one cancelled and one complete, and the folder is still empty.
        QCOMPARE(folder.entryList(QDir::Files), QStringList());

        QSignalSpy added(c.facade.get(), &Quarvel::itemAdded);
        c.facade->addShapeToScene(path);
        QCOMPARE(added.count(), 1);
        // Taken after the direct placement, which is when the project makes its copy. The same
        // list after the second placement proves that the copy was reused.
        const QStringList keptOnce = folder.entryList(QDir::Files);
        c.facade->addShapeToScene(path, read);
        QCOMPARE(added.count(), 2);
        // The spy keeps emissions in order, so entry 0 is the direct placement and entry 1 the one
        // from the prepared read.
        auto *direct = dynamic_cast<GraphicsPLTShape *>(added.at(0).at(0).value<QGraphicsItem *>());
        auto *prepared = dynamic_cast<GraphicsPLTShape *>(added.at(1).at(0).value<QGraphicsItem *>());
        QVERIFY(direct && prepared);
        QVERIFY(prepared->hasOutline());
        QCOMPARE(prepared->polygons(), direct->polygons());
        QCOMPARE(prepared->sceneBoundingRect(), direct->sceneBoundingRect());
        QCOMPARE(prepared->sourcePolygons(), direct->sourcePolygons());
        QCOMPARE(prepared->commandList(), direct->commandList());
        // Both name the one copy the project keeps of these bytes.
        QCOMPARE(prepared->svgPath(), direct->svgPath());
        QCOMPARE(folder.entryList(QDir::Files), keptOnce);
        // The prepared item may have been read on another thread, but once placed it must belong
        // to the scene's thread.
        QCOMPARE(prepared->thread(), c.scene->thread());
        // Placed once: the next placement reads the file again.
        c.facade->addShapeToScene(path, read);
        QCOMPARE(added.count(), 3);
        // Passing the same read a second time still gives a full item with equal outlines,
        // although its shape was already handed to the canvas.
        QCOMPARE(dynamic_cast<GraphicsPLTShape *>(added.at(2).at(0).value<QGraphicsItem *>())->polygons(),
                 direct->polygons());
    }

    // The tool's data shows whether the path passed the checks.
    void drawingSuffixTest_data()
    {
        // The rows pin down the rule: case does not matter, and a longer suffix that contains dxf
        // passes, as in part.dxfx. The name dxf without a dot fails, as does the shorter part.dx.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("passes");
        QTest::newRow("capitals") << QStringLiteral("PART.DXF") << true;
        QTest::newRow("dwg") << QStringLiteral("part.dwg") << true;
        QTest::newRow("containing") << QStringLiteral("part.dxfx") << true;
        QTest::newRow("other") << QStringLiteral("part.dx") << false;
        QTest::newRow("dot in folder only") << QStringLiteral("dxf") << false;
    }
    // The file is empty, so no drawing can come of it; the test looks at toolData alone, which
    // holds the path in UTF-8 once the checks are passed.
    void drawingSuffixTest()
    {
        QFETCH(QString, name);
        QFETCH(bool, passes);
        FacadeTest::Canvas c;
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        auto *tool = dynamic_cast<DXFTool *>(DrawTool::findTool(13));
        QVERIFY(tool);
        // The tool is shared, so its data may still hold a path from an earlier test. Without
        // clearing it a rejected path could look accepted.
        tool->toolData.clear();
        c.facade->addDxfToScene(path);
        QCOMPARE(tool->toolData, passes ? path.toUtf8() : QByteArray());
        QCOMPARE(DrawTool::currentShapeId, 0);
        QVERIFY(c.view->isEnabled());
        // Cleared again so that the path of a passing row is gone. The next file has a good suffix
        // but does not exist, and toolData must stay empty.
        tool->toolData.clear();
        c.facade->addDxfToScene(dir.filePath(QStringLiteral("missing.dxf")));
        QVERIFY(tool->toolData.isEmpty());
    }

    // A null item is answered quietly, while an existing item of the wrong kind also writes a
    // debug line.
    void gettersGiveDefaultsForNonShapes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("logs");
        QTest::newRow("null") << 0 << false;
        QTest::newRow("group") << 1 << true;
        QTest::newRow("plain rectangle item") << 2 << true;
    }
    // Calls the getters with null, a group and a plain Qt rectangle. None of these is a shape, and
    // each getter must return its default instead of casting blindly.
    void gettersGiveDefaultsForNonShapes()
    {
        QFETCH(int, kind);
        QFETCH(bool, logs);
        FacadeTest::Canvas c;
        // Lives on the stack and joins no scene, so no scene tries to delete it.
        QGraphicsRectItem plain(0, 0, 10, 10);
        QGraphicsItem *item = nullptr;
        if (kind == 1) {
            GraphicsItem *a = c.addRectangle(Centre);
            GraphicsItem *b = c.addRectangle(Centre + QPointF(2000, 0));
            item = c.scene->createGroup({a, b});
        } else if (kind == 2) {
            item = &plain;
        }
        Quarvel &f = *c.facade;
        MARK_PARAM param;
        {
            // The inner scope limits the collector to this one call. The match is on a whole line,
            // not on part of one.
            DebugLines log;
            param = f.getBaseParam(item);
            QCOMPARE(log.lines().contains(QStringLiteral("getBaseParam error")), logs);
        }
        // Supplies the expected REPEAT, whatever the struct starts with; the other fields are
        // compared with fixed numbers.
        const MARK_PARAM d;
        QCOMPARE(param.SPEED, 1000.0);
        QCOMPARE(param.POWER_MIN, 60.0);
        QCOMPARE(param.POWER_MAX, 100.0);
        QCOMPARE(param.REPEAT, d.REPEAT);
        QCOMPARE(param.DDELAY, 120.0);
        QCOMPARE(param.DPI, 300.0);
        QCOMPARE(param.LASER_POWER, 50.0);
        QCOMPARE(param.BLUE_LIGHT, 1);
        QCOMPARE(param.FREQ, 30.0);
        QCOMPARE(param.PLUSE, 200.0);
        QCOMPARE(param.MSPEED, 20.0);
        QVERIFY(f.getFillParam(item).isEmpty());
        QVERIFY(f.getItemFillPoints(item).isEmpty());
        QVERIFY(f.getItemPolygons(item).isEmpty());
        QVERIFY(f.getTextPosList(item).isEmpty());
        QVERIFY(f.getCIMGParam(item).isEmpty());
        QVERIFY(f.getCQImage(item).isNull());
        QVERIFY(f.getItemImage(item).isNull());
        QCOMPARE(f.getDelay(item), 0u);
        QCOMPARE(f.getHMirror(item), false);
        QCOMPARE(f.getVMirror(item), false);
        QCOMPARE(f.getItemWHLock(item), false);
        QCOMPARE(f.getRectRoundRatio(item), 0.0);
        const s_arrayParam array = f.getItemArrayParam(item);
        QCOMPARE(array.cols, 0);
        QCOMPARE(array.rows, 0);
        QCOMPARE(array.colMargin, 0.0);
        QVERIFY(array.xOffsets.isEmpty());
        QCOMPARE(f.CreateItemArray(item), nullptr);
        QVERIFY(!f.getArrayGrid(item));
        {
            // The setter has no result to check, so its debug line shows how the call was handled.
            // A second collector is possible because the first has already been destroyed.
            DebugLines log;
            f.setBaseParam(item, MARK_PARAM());
            QCOMPARE(log.lines().contains(QStringLiteral("setBaseParam error")), logs);
        }
    }

    // A shape has three fill records. Setting a shorter list fills the answer up to three: the
    // extra entries have fill and outline off and repeat the distance of the one given, here 0.05.
    void fillSettings()
    {
        FacadeTest::Canvas c;
        GraphicsItem *shape = c.addRectangle(Centre);
        // Remembered before anything is set. The shape's own second record must still hold this
        // value later, although the list from getFillParam reports 0.05 in that place.
        const float record2 = shape->fillParam2.dist;
        fillParam single;
        single.enableFill = true;
        single.enableOutline = false;
        single.dist = 0.05f;
        c.facade->setFillParams(shape, {single}, false);
        const QList<fillParam> fills = c.facade->getFillParam(shape);
        QCOMPARE(fills.size(), 3);
        QVERIFY(fills[0].enableFill);
        for (int i = 1; i < 3; ++i) {
            QVERIFY2(!fills[i].enableFill && !fills[i].enableOutline, qPrintable(QString::number(i)));
            QCOMPARE(fills[i].dist, 0.05f);
        }
        QCOMPARE(shape->fillParam1.enableFill, true);
        QCOMPARE(shape->fillParam1.enableOutline, false);

        // Numbers outside 1 to 3 change nothing.
        fillParam other;
        other.dist = 2.0f;
        // 0 and 4 lie just outside both ends of the valid range.
        for (int index : {0, 4})
            c.facade->setFillParam(shape, other, false, index);
        QCOMPARE(c.facade->getFillParam(shape)[0].dist, 0.05f);
        QCOMPARE(shape->fillParam2.dist, record2);
        // Record numbers start at 1 and the returned list at 0, so record 2 is read back as entry
        // 1.
        c.facade->setFillParam(shape, other, false, 2);
        QCOMPARE(shape->fillParam2.dist, 2.0f);
        QCOMPARE(c.facade->getFillParam(shape)[1].dist, 2.0f);

        // The selection form reads the first selected shape.
        shape->setSelected(true);
        QCOMPARE(c.facade->getFillParam().size(), 3);
    }

    // Covers the calls that take an item and the overloads without one, which act on the
    // selection.
    void flagsAndLayer()
    {
        FacadeTest::Canvas c;
        GraphicsItem *shape = c.addRectangle(Centre);
        // The layer is stored as text, and a negative number is kept with its sign.
        c.facade->setIndexLayer(shape, -3);
        QCOMPARE(shape->indexLayer(), QStringLiteral("-3"));
        // Must come before the calls below that name no item, since they reach the shape through
        // the selection.
        shape->setSelected(true);
        c.facade->setIndexLayer(12);
        QCOMPARE(shape->indexLayer(), QStringLiteral("12"));
        c.facade->setPrint(false);
        QCOMPARE(shape->print, false);
        c.facade->setItemWHLock(false);
        QCOMPARE(c.facade->getItemWHLock(shape), false);
        c.facade->setUseLayer(shape, true);
        QCOMPARE(shape->property("useLayer").toBool(), true);
        MARK_PARAM param;
        param.SPEED = 321;
        c.facade->setBaseParam(param);
        QCOMPARE(c.facade->getBaseParam(shape).SPEED, 321.0);
    }

    // Uses setters meant for other kinds of item on a plain rectangle. Outline and ratio are read
    // first, so the test compares with the earlier state and assumes no particular default.
    void wrongKindLeavesItemAlone()
    {
        FacadeTest::Canvas c;
        GraphicsItem *shape = c.addRectangle(Centre);
        const QList<QPolygonF> before = shape->polygons();
        const double ratio = c.facade->getRectRoundRatio(shape);
        c.facade->setDelay(shape, 500);
        QCOMPARE(c.facade->getDelay(shape), 0u);
        // A plain rectangle has no corner ratio: its outline stays.
        c.facade->setRectRoundRatio(shape, 0.3);
        QCOMPARE(shape->polygons(), before);
        QCOMPARE(c.facade->getRectRoundRatio(shape), ratio);
    }

    // A group with a single member has nothing to align it with, so the call must not leave an
    // empty step in the history.
    void singleMemberAlignPushesNothing()
    {
        FacadeTest::Canvas c;
        QUndoStack stack;
        c.facade->setUndoStack(&stack);
        GraphicsItem *a = c.addRectangle(Centre);
        GraphicsItemGroup *group = c.scene->createGroup({a});
        group->setProperty("keep", false);
        group->setSelected(true);
        c.facade->setItemAlign(0);
        QCOMPARE(stack.count(), 0);
    }

    // Centring and deleting go through the undo stack given to the facade, while removeSceneItem
    // bypasses it.
    void sceneEditsGoOnTheHostStack()
    {
        FacadeTest::Canvas c;
        QUndoStack stack;
        c.facade->setUndoStack(&stack);
        GraphicsItem *a = c.addRectangle(Centre + QPointF(1000, 1000));
        a->setSelected(true);
        QSignalSpy selected(c.facade.get(), &Quarvel::itemSelected);
        c.facade->setItemCenter();
        QVERIFY(selected.count() >= 1);
        QCOMPARE(a->pos(), Centre);
        QCOMPARE(stack.count(), 1);
        QCOMPARE(stack.text(0), QStringLiteral("Move Graphics Items"));
        // Deletes the selection. The item must survive with its scene set to null, because the
        // undo puts the same object back.
        c.facade->sceneItemDel();
        QCOMPARE(a->scene(), nullptr);
        stack.undo();
        QCOMPARE(a->scene(), c.scene);

        // Removal outside the history only takes the item out.
        c.facade->removeSceneItem(a);
        QCOMPARE(a->scene(), nullptr);
        // A second removal of an item already out of the scene must do nothing.
        c.facade->removeSceneItem(a);
        // An item in no scene has no owner here; adding it back lets the scene delete it at the
        // end.
        c.scene->addItem(a);
    }

    // A new item goes above a taller one and below one that is shorter or of equal height.
    void addedPathItemIsRestacked_data()
    {
        QTest::addColumn<double>("existingSide");
        QTest::addColumn<double>("newSide");
        QTest::addColumn<bool>("newOnTop");
        QTest::newRow("small on large") << 2000.0 << 500.0 << true;
        QTest::newRow("large on small") << 500.0 << 2000.0 << false;
        QTest::newRow("equal heights: the new one behind") << 1000.0 << 1000.0 << false;
    }

    void addedPathItemIsRestacked()
    {
        QFETCH(double, existingSide);
        QFETCH(double, newSide);
        QFETCH(bool, newOnTop);
        FacadeTest::Canvas c;
        // Squares are used so that one number sets the height. Passing true puts the item in the
        // scene, where the stacking rule applies.
        const auto add = [&c](double side) {
            QPainterPath path;
            path.addRect(QRectF(0, 0, side, side));
            return c.facade->addScenePathItem(path, true);
        };
        // Every item lands on the work-area centre; a large one moved away
        // beside it keeps out of the restacking.
        QGraphicsItem *far = add(4000);
        far->moveBy(4000, 0);
        QGraphicsItem *existing = add(existingSide);
        QGraphicsItem *added = add(newSide);
        QVERIFY(added && existing && far);
        const QList<QGraphicsItem *> atCentre =
            c.scene->items(Centre, Qt::IntersectsItemShape, Qt::DescendingOrder);
        QVERIFY(atCentre.contains(added) && atCentre.contains(existing) && !atCentre.contains(far));
        // Descending order lists the topmost item first, so a smaller index means higher up.
        QCOMPARE(atCentre.indexOf(added) < atCentre.indexOf(existing), newOnTop);
        // The far item, added first, stays the lowest.
        const QList<QGraphicsItem *> all =
            c.scene->items(c.scene->sceneRect(), Qt::IntersectsItemBoundingRect, Qt::DescendingOrder);
        QVERIFY(all.indexOf(far) > all.indexOf(existing));
    }

    // With more than two items the new one must find its place between them, not merely at the top
    // or the bottom.
    void crowdedAddsKeepTheStackingRule_data()
    {
        QTest::addColumn<QList<double>>("sides");
        QTest::addColumn<QString>("bottomToTop");
        // Items named A, B, ... in the order they are added, all on the
        // work-area centre.
        QTest::newRow("equal heights: each new one behind all") << QList<double>{1000, 1000, 1000, 1000}
                                                                  << QStringLiteral("DCBA");
        // B (500) goes above A (2000), giving AB. C (1000) belongs above A and below B, so the
        // result is ACB.
        QTest::newRow("small and large around a middle one") << QList<double>{2000, 500, 1000}
                                                            << QStringLiteral("ACB");
        // B (2000) goes behind A (1000), giving BA. C equals A and goes behind it but stays above
        // B, giving BCA. D does the same below C, giving BDCA.
        QTest::newRow("equal ones around a large one") << QList<double>{1000, 2000, 1000, 1000}
                                                      << QStringLiteral("BDCA");
    }

    void crowdedAddsKeepTheStackingRule()
    {
        QFETCH(QList<double>, sides);
        QFETCH(QString, bottomToTop);
        FacadeTest::Canvas c;
        QHash<QGraphicsItem *, QChar> names;
        for (qsizetype i = 0; i < sides.size(); ++i) {
            QPainterPath path;
            path.addRect(QRectF(0, 0, sides.at(i), sides.at(i)));
            names.insert(c.facade->addScenePathItem(path, true), QChar(char16_t(u'A' + i)));
        }
        QString order;
        // Ascending order lists the lowest item first, so the letters come out from bottom to top,
        // as the table writes them.
        const QList<QGraphicsItem *> atCentre = c.scene->items(Centre, Qt::IntersectsItemShape, Qt::AscendingOrder);
        for (QGraphicsItem *item : atCentre) {
            // Skips anything at the centre that this test did not add.
            if (names.contains(item))
                order += names.value(item);
        }
        QCOMPARE(order, bottomToTop);
    }

    void oneUserActionOnSeveralItemsIsOneUndoStep_data()
    {
        QTest::addColumn<bool>("drag");
        QTest::newRow("drag") << true;
        QTest::newRow("arrow key held") << false;
    }

    // Moves the selection by mouse or by key and expects a single command that undoes and redoes
    // all of it, group members included.
    void oneUserActionOnSeveralItemsIsOneUndoStep()
    {
        QFETCH(bool, drag);
        FacadeTest::Canvas c;
        QUndoStack stack;
        c.facade->setUndoStack(&stack);
        // Two shapes and a kept group of two more, all selected.
        GraphicsItem *a = c.addRectangle(Centre);
        GraphicsItem *b = c.addRectangle(Centre + QPointF(3000, 0));
        GraphicsItem *m1 = c.addRectangle(Centre + QPointF(0, 3000));
        GraphicsItem *m2 = c.addRectangle(Centre + QPointF(3000, 3000));
        GraphicsItemGroup *group = c.scene->createGroup({m1, m2});
        group->setProperty("keep", true);
        // Lists the members and not the group, so the test sees whether each of them really moved.
        // Scene positions are used because a member's own position may be relative to its group.
        const QList<QGraphicsItem *> moved{a, b, m1, m2};
        QList<QPointF> start;
        for (QGraphicsItem *item : moved)
            start << item->scenePos();
        for (QGraphicsItem *item : {static_cast<QGraphicsItem *>(a), static_cast<QGraphicsItem *>(b),
                                    static_cast<QGraphicsItem *>(group)})
            item->setSelected(true);

        QPointF offset;
        if (drag) {
            // The mouse events are handled by the current tool, so the select tool must be active
            // for them to drag.
            DrawTool::currentShapeId = SelectShapeId;
            offset = QPointF(400, -200);
            // Sends a left-button event straight to the scene. On release no button is held any
            // more, so buttons() is empty although button() still names the left one.
            const auto mouse = [&c](QEvent::Type type, const QPointF &pos) {
                QGraphicsSceneMouseEvent event(type);
                event.setScenePos(pos);
                event.setButton(Qt::LeftButton);
                event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
                QCoreApplication::sendEvent(c.scene, &event);
            };
            // The press lands on the first rectangle, which is already selected, so the drag takes
            // the whole selection along. Two moves follow, the first to (200, -100), to show that
            // intermediate steps are not recorded separately.
            mouse(QEvent::GraphicsSceneMousePress, Centre);
            mouse(QEvent::GraphicsSceneMouseMove, Centre + offset / 2);
            mouse(QEvent::GraphicsSceneMouseMove, Centre + offset);
            mouse(QEvent::GraphicsSceneMouseRelease, Centre + offset);
        } else {
            // Auto-repeat: three presses, one release.
            offset = QPointF(3, 0);
            // Each press moves the selection by 1 unit, so three give the offset (3, 0).
            for (int i = 0; i < 3; ++i) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
                QCoreApplication::sendEvent(c.scene, &press);
            }
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
            QCoreApplication::sendEvent(c.scene, &release);
        }
        // Returns an empty string when all items are shifted as expected, otherwise a text naming
        // the first that is not. Comparing with an empty string makes that text appear in the
        // failure message.
        const auto placedAt = [&moved, &start](const QPointF &shift) {
            for (int i = 0; i < moved.size(); ++i) {
                if (moved.at(i)->scenePos() != start.at(i) + shift)
                    return QStringLiteral("item %1 at (%2, %3)")
                        .arg(i)
                        .arg(moved.at(i)->scenePos().x())
                        .arg(moved.at(i)->scenePos().y());
            }
            return QString();
        };
        QCOMPARE(stack.count(), 1);
        QCOMPARE(placedAt(offset), QString());
        stack.undo();
        QCOMPARE(placedAt(QPointF()), QString());
        stack.redo();
        QCOMPARE(placedAt(offset), QString());
        // Undo and redo must not break up the group.
        QCOMPARE(group->members().size(), 2);
    }

    // Both rows change the selection between key press and release, the moment when the move has
    // happened but is not yet recorded.
    void nudgeRecordsTheSelectionOfItsRelease_data()
    {
        QTest::addColumn<bool>("deleteTheItem");
        QTest::newRow("item deselected while the key is down") << false;
        QTest::newRow("item deleted while the key is down") << true;
    }

    // The keys keep the items they moved until the release reports them; a
    // selection changed in between is read again, and a deleted item is
    // never touched.
    void nudgeRecordsTheSelectionOfItsRelease()
    {
        QFETCH(bool, deleteTheItem);
        FacadeTest::Canvas c;
        QUndoStack stack;
        c.facade->setUndoStack(&stack);
        GraphicsItem *a = c.addRectangle(Centre);
        GraphicsItem *b = c.addRectangle(Centre + QPointF(3000, 0));
        GraphicsItem *d = c.addRectangle(Centre + QPointF(0, 3000));
        for (GraphicsItem *item : {a, b, d})
            item->setSelected(true);

        QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QCoreApplication::sendEvent(c.scene, &press);
        // Deleting an item also takes it out of its scene, so afterwards b is a dangling pointer
        // and is not used again in that row.
        if (deleteTheItem)
            delete b;
        else
            b->setSelected(false);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
        QCoreApplication::sendEvent(c.scene, &release);

        QCOMPARE(stack.count(), 1);
        const auto *move = dynamic_cast<const SelectionMoveCommand *>(stack.command(0));
        QVERIFY(move);
        // Three items were moved, but the command holds the two that are still selected at the
        // release.
        QCOMPARE(move->items().size(), 2);
        QVERIFY(move->items().contains(a) && move->items().contains(d));
        QCOMPARE(a->pos(), Centre + QPointF(1, 0));
        stack.undo();
        QCOMPARE(a->pos(), Centre);
        QCOMPARE(d->pos(), Centre + QPointF(0, 3000));
        // The deselected item is not in the command, so undo leaves it where the key put it, at
        // 3000 + 1 = 3001.
        if (!deleteTheItem)
            QCOMPARE(b->pos(), Centre + QPointF(3001, 0));
    }

    // Emits the signals the canvas sends after an edit and checks that each becomes a command on
    // the stack.
    void canvasEditsBecomeUndoable()
    {
        FacadeTest::Canvas c;
        QUndoStack stack;
        c.facade->setUndoStack(&stack);
        // The scene and the stack are also reachable as globals, which must point to this canvas
        // and the stack just set.
        QCOMPARE(canvasScene, c.scene);
        QCOMPARE(canvasUndoStack, &stack);
        GraphicsItem *shape = c.addRectangle(Centre);

        // The select tool has moved the item already when it reports.
        shape->setPos(Centre + QPointF(100, 0));
        // Pushing a command runs its redo at once. The item already stands at 100, so the redo
        // must not shift it again to 200.
        emit c.scene->itemMoved(shape, QPointF(100, 0));
        QCOMPARE(stack.count(), 1);
        QCOMPARE(shape->pos(), Centre + QPointF(100, 0));
        stack.undo();
        QCOMPARE(shape->pos(), Centre);

        // The count stays at 1 because pushing drops the move undone above. The angle was not
        // changed beforehand, so the 90 degrees come from handling the signal.
        emit c.scene->itemRotate(shape, 90.0);
        QCOMPARE(stack.count(), 1);
        QCOMPARE(shape->angle, 90.0);
        stack.undo();
        QCOMPARE(shape->angle, 0.0);

        emit c.scene->itemResize(shape, 5, QPointF(2.0, 2.0));
        QCOMPARE(stack.count(), 1);
    }

    // Both refresh calls must leave the selection exactly as it was, neither clearing it nor
    // adding the group that shares the canvas.
    void refreshKeepsSelection()
    {
        FacadeTest::Canvas c;
        GraphicsItem *a = c.addRectangle(Centre);
        GraphicsItem *b = c.addRectangle(Centre + QPointF(3000, 0));
        GraphicsItem *d = c.addRectangle(Centre + QPointF(6000, 0));
        c.scene->createGroup({b, d});
        a->setSelected(true);
        c.facade->updateAllItems();
        QCOMPARE(c.scene->selectedItems(), QList<QGraphicsItem *>{a});
        c.facade->updateTimeItems();
        QCOMPARE(c.scene->selectedItems(), QList<QGraphicsItem *>{a});
    }

    // Needs no canvas, because these setters write to globals.
    void fontsAndColours()
    {
        Quarvel facade;
        facade.setFontsRootPath(QStringLiteral("/fonts"));
        QCOMPARE(fontsRootPath, QStringLiteral("/fonts"));
        // The colour list is shared with other tests, so it is saved here and put back at the end.
        const QList<QColor> saved = layerColorList;
        facade.setLayerColor({Qt::red});
        QCOMPARE(layerColorList, QList<QColor>{QColor(Qt::red)});
        layerColorList = saved;
    }
};

// The class with Q_OBJECT is defined in a source file, so the output of moc has to be included
// here, after the class.
VELTRANE_TEST(TestFacadeItems)
#include "tst_FacadeItems.moc"
