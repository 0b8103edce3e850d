/*
 * Checks how the facade saves, opens, replaces and tracks a project: the tests build small scenes
 * of rectangles, call the facade and compare what the scene, the undo stack and the written
 * document then hold. Helpers reduce a scene or a document to short text, naming shapes by their
 * offset from Centre, so results stay comparable after an open has replaced the item objects. Each
 * test builds its own canvas and shares only a sandbox folder, so a project passes from one canvas
 * to another through a file. Where the history, the file name or the modified mark is judged, a
 * save comes first to set the baseline.
 */
#include "FacadeTestSupport.h"
#include "../project/ProjectTestSupport.h"

#include "canvas/scene/DrawView.h"
#include "canvas/items/GraphicsPLTShape.h"
#include "canvas/document/ProjectPackage.h"
#include "canvas/items/CanvasItemCast.h"
#include "StackingOrder.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "TestWait.h"
#include <QUndoStack>

#include <atomic>

#include "TestRegistry.h"

using FacadeTest::Centre;

namespace {

// A w x h vector rectangle centred on pos, in the scene, with its speed as a tag.
GraphicsPLTShape *addShape(DrawScene *scene, const QPointF &pos, double w, double h, double speed = 1000)
{
    QPainterPath path;
    // The outline is centred on the item's own origin, so setPos below puts the rectangle's
    // centre, not its corner, at pos.
    path.addRect(QRectF(-w / 2, -h / 2, w, h));
    auto *shape = new GraphicsPLTShape(QString(), true, path);
    shape->shapeId = RectShapeId;
    shape->markParam.SPEED = speed;
    shape->setPos(pos);
    // The scene owns the shape from here on; the returned pointer is good only until the scene
    // removes it, as opening a project or starting a new one does.
    scene->addItem(shape);
    return shape;
}

// Counts shapes at any depth: QGraphicsScene::items() lists children along with top-level items,
// so shapes inside a group are counted too.
int shapeCount(DrawScene *scene)
{
    int count = 0;
    const QList<QGraphicsItem *> items = scene->items();
    for (QGraphicsItem *item : items)
        count += ItemSummary::isShape(item) ? 1 : 0;
    return count;
}

// Smallest rectangle holding every pixel that differs from the corner's.
QRect drawnArea(const QImage &image)
{
    // The corner pixel stands for the background, so the drawing must leave the top left corner
    // free and the image must hold at least one pixel.
    const QRgb background = image.pixel(0, 0);
    // Starts as a null rectangle, which united() ignores, so the first differing pixel sets the
    // area. An image of one colour gives the null rectangle back.
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background)
                area = area.united(QRect(x, y, 1, 1));
        }
    }
    return area;
}

// The painted top-level shapes, bottom first, named by their places
// (offsets from the centre).
QString paintedPlaces(DrawScene *scene)
{
    // The offsets come from x() and y(), which are scene coordinates only for an item without a
    // parent. A shape 200 right of Centre and 100 below it becomes "200,100".
    QStringList places;
    const QList<QGraphicsItem *> painted = StackingOrder::painted(scene);
    for (QGraphicsItem *item : painted)
        places << QStringLiteral("%1,%2").arg(item->x() - Centre.x()).arg(item->y() - Centre.y());
    return places.join(u' ');
}

// The "z" written for each shape of a document, by place.
QMap<QString, QString> writtenZ(const QString &document)
{
    QMap<QString, QString> z;
    // Matches only when rotate, x, y and z are the first four attributes, in that order; an
    // element that starts otherwise is passed over. If the writer's attribute order changes, this
    // pattern has to follow.
    static const QRegularExpression shape(QStringLiteral("<\\w+ rotate=\"[^\"]*\" x=\"([^\"]*)\" y=\"([^\"]*)\" z=\"([^\"]*)\""));
    for (auto it = shape.globalMatch(document); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // The key has the same form as in paintedPlaces. Two shapes at one place would share a key
        // and the later would overwrite the earlier, so callers put their shapes at distinct
        // places.
        z.insert(QStringLiteral("%1,%2")
                     .arg(match.captured(1).toDouble() - Centre.x())
                     .arg(match.captured(2).toDouble() - Centre.y()),
                 match.captured(3));
    }
    return z;
}

} // namespace

// Qt Test runs the private slots in order of declaration, and a slot named with _data feeds the
// rows of the test it is named after. No canvas or facade outlives its test.
class TestFacadeProject : public QObject
{
    Q_OBJECT
private:
    // Folder for the project files, shared by the tests of this class. Tests use different file
    // names, while the rows of one test write over the same file.
    ProjectTest::Sandbox m_box;

private slots:
    void initTestCase()
    {
        // Test mode sends QStandardPaths to separate locations, so the run does not touch the
        // user's own settings or data. It has to be set before a test creates a facade.
        QStandardPaths::setTestModeEnabled(true);
        // A failure here makes Qt Test skip the remaining tests, which could not write their files
        // without the folder.
        QVERIFY(m_box.dir.isValid());
    }

    void saveWritesTheItemsInTheGivenOrder()
    {
        FacadeTest::Canvas canvas;
        QGraphicsItem *a = addShape(canvas.scene, Centre, 500, 500, 111);
        QGraphicsItem *b = addShape(canvas.scene, Centre + QPointF(1000, 0), 500, 500, 222);
        const QString file = m_box.path(QStringLiteral("order.pvkx"));
        // The list is the reverse of the order in which the shapes were added, so a save that
        // followed the scene instead would write 111 before 222 and fail below.
        QVERIFY(canvas.facade->saveProject(file, {b, a}));
        const QString document = ProjectTest::documentOf(file);
        const qsizetype first = document.indexOf(QStringLiteral("SPEED=\"222\""));
        const qsizetype second = document.indexOf(QStringLiteral("SPEED=\"111\""));
        // One condition covers a missing tag too: indexOf gives -1 when the text is absent, so
        // first >= 0 fails without 222 and second > first fails without 111.
        QVERIFY2(first >= 0 && second > first, qPrintable(document.left(400)));
        // The canonical path is taken after the save because QFileInfo returns an empty one for a
        // file that does not exist.
        QCOMPARE(canvas.facade->getProjectFile(), QFileInfo(file).canonicalFilePath());
    }

    // Each shape's z is written as it was given, whatever the canvas paints
    // by; a copy gets its own a tenth above its original's.
    void zIsWrittenAsGiven()
    {
        FacadeTest::Canvas canvas;
        addShape(canvas.scene, Centre, 500, 500)->setZValue(1);
        addShape(canvas.scene, Centre + QPointF(100, 0), 500, 500);
        GraphicsShapeRectItem *low = canvas.addRectangle(Centre + QPointF(200, 0));
        low->setZValue(-0.5);
        addShape(canvas.scene, Centre + QPointF(300, 0), 500, 500);
        QGraphicsItem *copy = CanvasItemCast::duplicate(low);
        QVERIFY(copy);
        // Moved off its original so that the copy has a place of its own, "200,100", in both the
        // painted list and the map of written values.
        copy->moveBy(0, 100);
        canvas.scene->addItem(copy);
        // Lowest z first: -0.5, then the copy at -0.4, then the two shapes at 0 in the order they
        // were added, and last the shape at 1, although it was added first.
        QCOMPARE(paintedPlaces(canvas.scene), QStringLiteral("200,0 200,100 100,0 300,0 0,0"));

        const QString file = m_box.path(QStringLiteral("z.pvkx"));
        // With an empty list the save takes the shapes from the scene itself; all five are
        // expected in the document.
        QVERIFY(canvas.facade->saveProject(file, {}));
        const QMap<QString, QString> expected {{QStringLiteral("0,0"), QStringLiteral("1")},
                                               {QStringLiteral("100,0"), QStringLiteral("0")},
                                               {QStringLiteral("200,0"), QStringLiteral("-0.5")},
                                               {QStringLiteral("300,0"), QStringLiteral("0")},
                                               {QStringLiteral("200,100"), QStringLiteral("-0.4")}};
        QCOMPARE(writtenZ(ProjectTest::documentOf(file)), expected);
    }

    // Opened again, a project is painted in the order it was saved in and
    // writes the same document.
    void paintedOrderSurvivesSaveAndOpen()
    {
        FacadeTest::Canvas canvas;
        for (int i = 0; i < 4; ++i)
            addShape(canvas.scene, Centre + QPointF(100 * (i % 2), 100 * i), 500, 500);
        // Added last but placed between the first two, so an order derived from position rather
        // than from adding would show up as a difference.
        addShape(canvas.scene, Centre + QPointF(50, 50), 300, 300);
        const QString painted = paintedPlaces(canvas.scene);
        QCOMPARE(painted, QStringLiteral("0,0 100,100 0,200 100,300 50,50"));
        const QString file = m_box.path(QStringLiteral("zorder.pvkx"));
        QVERIFY(canvas.facade->saveProject(file, {}));

        FacadeTest::Canvas target;
        QVERIFY(target.facade->openProject(file));
        QCOMPARE(paintedPlaces(target.scene), painted);
        const QString again = m_box.path(QStringLiteral("again.pvkx"));
        QVERIFY(target.facade->saveProject(again, {}));
        // The documents differ in the file name they carry, so the second name is turned back into
        // the first before the texts are compared.
        PROJECT_COMPARE_TEXT(ProjectTest::documentOf(again).replace(QStringLiteral("again"), QStringLiteral("zorder")),
                             ProjectTest::documentOf(file));
    }

    void openReplacesTheSceneAndTheHistory()
    {
        FacadeTest::Canvas canvas;
        QUndoStack stack;
        canvas.facade->setUndoStack(&stack);
        addShape(canvas.scene, Centre, 500, 500);
        addShape(canvas.scene, Centre + QPointF(800, 0), 500, 500);
        const QString file = m_box.path(QStringLiteral("replace.pvkx"));
        QVERIFY(canvas.facade->saveProject(file, {}));
        // Added after the save, so the canvas holds three shapes while the file holds two. It is
        // also selected, which lets the test see that opening drops the selection.
        addShape(canvas.scene, Centre + QPointF(0, 800), 500, 500)->setSelected(true);
        // An empty command does nothing when undone; it is there only to give the history an entry
        // to lose. The stack takes ownership of it.
        stack.push(new QUndoCommand(QStringLiteral("edit")));

        // Attached after the selection above, so the spy counts only what opening emits: exactly
        // one itemSelected.
        QSignalSpy selected(canvas.facade.get(), &Quarvel::itemSelected);
        QVERIFY(canvas.facade->openProject(file));
        QCOMPARE(shapeCount(canvas.scene), 2);
        QCOMPARE(stack.count(), 0);
        QVERIFY(canvas.scene->selectedItems().isEmpty());
        QCOMPARE(selected.count(), 1);
        QCOMPARE(canvas.facade->getProjectFile(), QFileInfo(file).canonicalFilePath());
    }

    // Whatever goes wrong, the canvas, its history and its project stay, and
    // the facade says why.
    void failedOpenKeepsTheProject_data()
    {
        // An empty document stands for a file that is never written; the test picks its path by
        // that.
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no such file") << QByteArray() << QStringLiteral("文件不存在");
        QTest::newRow("not a canvas") << QByteArray("<?xml version=\"1.0\"?><laser/>")
                                      << QStringLiteral("不是工程文档：其中没有画布");
        // The canvas element is valid but neither it nor the rect inside is closed, so reading
        // fails after it has already met an item.
        QTest::newRow("broken document") << QByteArray(
            "<?xml version=\"1.0\"?><canvas width=\"50000\" height=\"50000\"><rect SPEED=\"5\">")
                                         << QStringLiteral("第 1 行：文档不完整，在此提前结束");
        for (const ProjectTest::HostileDocument &hostile : ProjectTest::hostileDocuments())
            QTest::newRow(hostile.name) << hostile.document << hostile.reason;
    }

    void failedOpenKeepsTheProject()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, reason);
        FacadeTest::Canvas canvas;
        QUndoStack stack;
        canvas.facade->setUndoStack(&stack);
        QGraphicsItem *shape = addShape(canvas.scene, Centre, 500, 500);
        const QString kept = m_box.path(QStringLiteral("kept.pvkx"));
        // Saving gives the facade a current file, so the test can tell whether the failed open
        // changed it.
        QVERIFY(canvas.facade->saveProject(kept, {shape}));
        stack.push(new QUndoCommand(QStringLiteral("edit")));

        // missing.pvkx must not be written by any test in this folder, or the first row would find
        // a file to open.
        const QString bad = document.isEmpty() ? m_box.path(QStringLiteral("missing.pvkx"))
                                               : m_box.packDocument(QStringLiteral("bad.pvkx"), document);
        QVERIFY(!canvas.facade->openProject(bad));
        const QString why = canvas.facade->projectOpenError();
        // The row's text need only be part of the message, so the facade may add details around
        // it.
        QVERIFY2(!why.isEmpty() && why.contains(reason), qPrintable(why));
        // Looks for the very same item object, so clearing the scene and building an equal shape
        // would not pass. The count after it shows that no item read from the bad file was left
        // behind.
        QCOMPARE(canvas.scene->items().contains(shape), true);
        QCOMPARE(shapeCount(canvas.scene), 1);
        QCOMPARE(stack.count(), 1);
        QCOMPARE(canvas.facade->getProjectFile(), QFileInfo(kept).canonicalFilePath());
    }

    // A quit asked for while a project opens ends the open at the next item.
    void stoppedOpenKeepsTheProject()
    {
        FacadeTest::Canvas canvas;
        QGraphicsItem *shape = addShape(canvas.scene, Centre, 500, 500);
        const QString kept = m_box.path(QStringLiteral("kept-when-stopped.pvkx"));
        QVERIFY(canvas.facade->saveProject(kept, {shape}));
        const QString other = m_box.path(QStringLiteral("stopped.pvkx"));
        QVERIFY(canvas.facade->saveProject(other, {shape}));
        // Each save makes its file the current one. Saving to the first file again leaves it
        // current, so a stopped open of the other file that changed the name would be noticed.
        QVERIFY(canvas.facade->saveProject(kept, {shape}));

        // Raised before the open starts, so the stop is met on the way through without timing or a
        // second thread.
        std::atomic_bool stop{true};
        canvas.facade->setOpenStopFlag(&stop);
        QVERIFY(!canvas.facade->openProject(other));
        QVERIFY2(canvas.facade->projectOpenError() == QStringLiteral("工程的读取已中止"),
                 qPrintable(canvas.facade->projectOpenError()));
        QVERIFY(canvas.scene->items().contains(shape));
        QCOMPARE(canvas.facade->getProjectFile(), QFileInfo(kept).canonicalFilePath());

        // The same file opens once the flag is lowered, which shows that the flag and not the file
        // stopped the first attempt, and that a success clears the earlier error text.
        stop = false;
        QVERIFY(canvas.facade->openProject(other));
        QVERIFY(canvas.facade->projectOpenError().isEmpty());
        // The facade holds a pointer to a local that is destroyed before the canvas, so it is
        // taken back before the test returns.
        canvas.facade->setOpenStopFlag(nullptr);
    }

    void newProjectEmptiesEverything()
    {
        FacadeTest::Canvas canvas;
        QUndoStack stack;
        canvas.facade->setUndoStack(&stack);
        QList<QGraphicsItem *> three;
        for (int i = 0; i < 3; ++i)
            three << addShape(canvas.scene, Centre + QPointF(600 * i, 0), 500, 500);
        // Grouped so that emptying is tried on nested shapes as well; shapeCount would still find
        // children of a group that stayed behind.
        canvas.scene->createGroup(three)->setProperty("keep", true);
        QVERIFY(canvas.facade->saveProject(m_box.path(QStringLiteral("new.pvkx")), {}));
        stack.push(new QUndoCommand(QStringLiteral("edit")));

        canvas.facade->newProject();
        QCOMPARE(shapeCount(canvas.scene), 0);
        QVERIFY(canvas.facade->getGraphicsItems().isEmpty());
        QCOMPARE(stack.count(), 0);
        QVERIFY(canvas.facade->getProjectFile().isEmpty());
    }

    // The project is modified by every edit since it was last new, opened
    // or saved: an undoable one while the history is away from where it
    // was saved, any other until the next save. A call that changes
    // nothing leaves it as it was.
    void editsMarkTheProject_data()
    {
        // This word picks the branch of the if chain in the test. A new row needs its own branch,
        // since an unmatched word falls through to the generation parameters.
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("modifies");
        QTest::addColumn<bool>("undoable");
        QTest::newRow("size (undoable)") << "size" << true << true;
        QTest::newRow("array parameters (undoable)") << "array" << true << true;
        QTest::newRow("fill") << "fill" << true << false;
        QTest::newRow("marking parameters") << "mark" << true << false;
        QTest::newRow("layer") << "layer" << true << false;
        QTest::newRow("layer parameters in use") << "useLayer" << true << false;
        QTest::newRow("variable text") << "varText" << true << false;
        QTest::newRow("left out of the job") << "print" << true << false;
        QTest::newRow("image adjustment") << "image" << true << false;
        // The marking mode's values follow the machine (the panel hands them
        // over on connecting): no edit of the operator's.
        QTest::newRow("generation parameters") << "data" << false << false;
        QTest::newRow("image adjustment of a rectangle") << "imageOfRectangle" << false << false;
    }

    void editsMarkTheProject()
    {
        QFETCH(QString, edit);
        QFETCH(bool, modifies);
        QFETCH(bool, undoable);
        FacadeTest::Canvas canvas;
        QUndoStack stack;
        canvas.facade->setUndoStack(&stack);
        QGraphicsItem *shape = addShape(canvas.scene, Centre, 500, 500);
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::black);
        const QString picturePath = m_box.path(QStringLiteral("edit.png"));
        QVERIFY(picture.save(picturePath));
        // The returned item is not yet relied on to be in the scene: the test adds it itself,
        // before the save, so that adding it is part of the baseline.
        QGraphicsItem *image = canvas.facade->add3DRelief(picturePath);
        canvas.scene->addItem(image);
        const QString file = m_box.path(QStringLiteral("edits.pvkx"));
        QVERIFY(canvas.facade->saveProject(file, {}));
        QVERIFY(!canvas.facade->isProjectModified());
        // The [*] is Qt's placeholder in window titles, shown as an asterisk while the window is
        // marked modified; the title text itself therefore stays the same.
        QCOMPARE(canvas.facade->projectTitle(), QStringLiteral("edits.pvkx[*]"));
        // Created after the save, so signals the save may send are not taken for the edit's.
        QSignalSpy changed(canvas.facade.get(), &Quarvel::projectStateChanged);

        Quarvel &facade = *canvas.facade;
        if (edit == QLatin1String("size")) {
            facade.setSelected(shape, true);
            facade.setItemWH(shape, 30, 30);
        } else if (edit == QLatin1String("array")) {
            s_arrayParam array;
            array.cols = 3;
            facade.setItemArrayParam(shape, array);
        } else if (edit == QLatin1String("fill")) {
            // Reads the current values and changes one field, so the edit under test is the only
            // difference. The marking, image and generation branches do the same.
            fillParam fill = facade.getItemPropety(shape).fill;
            fill.enableFill = true;
            facade.setFillParam(shape, fill, true, 1);
        } else if (edit == QLatin1String("mark")) {
            MARK_PARAM mark = facade.getBaseParam(shape);
            mark.SPEED = 321;
            facade.setBaseParam(shape, mark);
        } else if (edit == QLatin1String("layer")) {
            facade.setIndexLayer(shape, 3);
        } else if (edit == QLatin1String("useLayer")) {
            facade.setUseLayer(shape, true);
        } else if (edit == QLatin1String("varText")) {
            facade.setVarText(shape, true);
        } else if (edit == QLatin1String("print")) {
            facade.setPrint(shape, false);
        } else if (edit == QLatin1String("image") || edit == QLatin1String("imageOfRectangle")) {
            // Both image rows start from the picture's values and differ only in the target: the
            // picture takes the new brightness, while the rectangle has no use for it and must
            // leave the project unmodified.
            s_imageParam adjusted = facade.getImgParam(image);
            adjusted.brightness = 40;
            facade.setImgParam(edit == QLatin1String("image") ? image : shape, adjusted);
        } else {
            s_genDataParam data = facade.getDataParam();
            data.cycle = 7;
            facade.setDataParam(data);
        }
        QCOMPARE(facade.isProjectModified(), modifies);
        QCOMPARE(canvas.view->isWindowModified(), modifies);
        // At least one signal is expected for a change and none otherwise; the number of signals
        // is left open.
        QCOMPARE(changed.isEmpty(), !modifies);
        // Nothing was pushed before the edit, so canUndo() tells whether the edit itself made a
        // command.
        QCOMPARE(stack.canUndo(), undoable);
        // The save was made before the command, so undoing returns to the saved state and clears
        // the mark, and redoing leaves that state and sets it again.
        if (undoable) {
            stack.undo();
            QVERIFY(!facade.isProjectModified());
            stack.redo();
            QVERIFY(facade.isProjectModified());
        }
        // Saved again, the project is unmodified whatever the edit was.
        QVERIFY(facade.saveProject(file, {}));
        QVERIFY(!facade.isProjectModified());
        QVERIFY(!canvas.view->isWindowModified());
    }

    // New, Open and a save that wrote the file clear the mark; a failed save
    // keeps it and the name. The title names the file, or the untitled name
    // of a new project.
    void saveOpenAndNewClearTheMark()
    {
        FacadeTest::Canvas canvas;
        QUndoStack stack;
        canvas.facade->setUndoStack(&stack);
        Quarvel &facade = *canvas.facade;
        // The captured digits let the end of the test compare this untitled number with the next
        // one.
        static const QRegularExpression untitled(QStringLiteral("^drawing(\\d+)\\.xml\\[\\*\\]$"));
        const QRegularExpressionMatch first = untitled.match(facade.projectTitle());
        QVERIFY2(first.hasMatch(), qPrintable(facade.projectTitle()));
        QVERIFY(!facade.isProjectModified());
        // Untitled, the project has no file: Save asks for one.
        QVERIFY(facade.getProjectFile().isEmpty());

        QGraphicsItem *shape = addShape(canvas.scene, Centre, 500, 500);
        facade.setSelected(shape, true);
        facade.setItemWH(shape, 30, 30);
        QVERIFY(facade.isProjectModified());
        // The folder does not exist, so the file cannot be written. The checks after it show that
        // the failure neither clears the mark nor names the project.
        QVERIFY(!facade.saveProject(m_box.path(QStringLiteral("no-such-folder/lost.pvkx")), {}));
        QVERIFY(facade.isProjectModified());
        QCOMPARE(facade.projectTitle(), first.captured(0));
        QVERIFY(facade.getProjectFile().isEmpty());

        const QString file = m_box.path(QStringLiteral("marked.pvkx"));
        QVERIFY(facade.saveProject(file, {}));
        QVERIFY(!facade.isProjectModified());
        QCOMPARE(facade.projectTitle(), QStringLiteral("marked.pvkx[*]"));
        // Undone past the save, the canvas differs from the file again.
        stack.undo();
        QVERIFY(facade.isProjectModified());
        // The save was made with the resize done, so redoing it brings the history back to the
        // saved position and the mark goes without another save.
        stack.redo();
        QVERIFY(!facade.isProjectModified());

        MARK_PARAM mark = facade.getBaseParam(shape);
        mark.SPEED = 99;
        // This edit makes no undo command, so going back through the history could not clear its
        // mark; opening the file does.
        facade.setBaseParam(shape, mark);
        QVERIFY(facade.isProjectModified());
        QVERIFY(facade.openProject(file));
        QVERIFY(!facade.isProjectModified());
        QCOMPARE(facade.projectTitle(), QStringLiteral("marked.pvkx[*]"));

        // Opening replaced the scene's items, so the earlier shape pointer must not be used any
        // more and the item is fetched anew.
        facade.setIndexLayer(facade.getGraphicsItems().first(), 2);
        QVERIFY(facade.isProjectModified());
        facade.newProject();
        QVERIFY(!facade.isProjectModified());
        const QRegularExpressionMatch next = untitled.match(facade.projectTitle());
        QVERIFY2(next.hasMatch(), qPrintable(facade.projectTitle()));
        // New takes the next number, for example 5 after 4. The failed save, the named save and
        // the open in between use up none.
        QCOMPARE(next.captured(1).toInt(), first.captured(1).toInt() + 1);
        QVERIFY(facade.getProjectFile().isEmpty());
    }

    void thumbnailFramesTheShapes()
    {
        FacadeTest::Canvas canvas;
        QGraphicsItem *shape = addShape(canvas.scene, Centre, 1000, 600);
        // Selected on purpose: making the thumbnail must leave the scene without a selection,
        // which is checked below.
        shape->setSelected(true);
        const QImage image = canvas.facade->getProjectImage();
        QCOMPARE(image.size(), QSize(200, 200));
        QCOMPARE(image.format(), QImage::Format_RGB32);
        QVERIFY(canvas.scene->selectedItems().isEmpty());
        // A square of 1000 + 2 x 200 units about the shape: the shape spans
        // 200/1400 .. 1200/1400 of the width, 400/1400 .. 1000/1400 of the height.
        const QRect drawn = drawnArea(image);
        // The fractions above times 200 pixels: 28.6 and 171.4 across, 57.1 and 142.9 down,
        // rounded. Both corners are inclusive, as in drawnArea, where right() and bottom() name
        // the last drawn pixel.
        const QRect expected(QPoint(29, 57), QPoint(171, 143));
        // Two pixels of slack on each edge leave room for the width of the outline and for
        // rounding.
        QVERIFY2(std::abs(drawn.left() - expected.left()) <= 2 && std::abs(drawn.right() - expected.right()) <= 2
                     && std::abs(drawn.top() - expected.top()) <= 2
                     && std::abs(drawn.bottom() - expected.bottom()) <= 2,
                 qPrintable(QStringLiteral("drawn %1,%2 .. %3,%4")
                                .arg(drawn.left())
                                .arg(drawn.top())
                                .arg(drawn.right())
                                .arg(drawn.bottom())));

        // A facade that was given no view still returns an image of the usual size, so callers
        // need not handle an empty one.
        Quarvel viewless;
        const QImage blank = viewless.getProjectImage();
        QCOMPARE(blank.size(), QSize(200, 200));
    }
};

VELTRANE_TEST(TestFacadeProject)
#include "tst_FacadeProject.moc"
