/*
 * Drives the main window and its embedded canvas through Qt Test and judges the outcome from
 * grabbed pixels, status bar text, action states and recorded prompts. Cases that look at pixels
 * or send mouse input build a shown window of their own, while the project and drop cases need
 * only an unshown one. Shapes go in through the window's facade, so the window has to react to
 * facade changes as well as to its own actions. The mode and display switches and the settings
 * folder are shared by all cases, so the per-row hooks put them back. A canvas expected to change
 * later is polled, whereas selection text and action states are read straight after the call and
 * must already be up to date.
 */
#include "GeneralWidget/Prompt.h"
#include "LogCapture.h"
#include "SystemSwitches.h"
#include "TolvicWidget.h"

#include "facade/Quarvel.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include "TestWait.h"

#include <functional>
#include <memory>

#include "TestRegistry.h"

// The main window with the library's canvas in it, offscreen.
class TestMainWindowCanvas : public QObject
{
    Q_OBJECT
private:
    static constexpr double canvasCentre = 25000; // scene units

    // Removes the whole folder with its contents, so it may run only after initTestCase has
    // switched the standard paths to test mode.
    static void resetFiles() { QDir(TolvicWidget::markConfigFolder()).removeRecursively(); }

    struct ShownWindow
    {
        // The window is built first as a member, then given a fixed size, which leaves the
        // viewport larger than the 200 by 200 pixel crop taken from its middle.
        ShownWindow()
        {
            window.resize(1600, 900);
            window.show();
        }
        // Returns the result instead of checking it, because QVERIFY leaves only the function it
        // stands in; each case must do the check itself to stop there.
        bool exposed() { return QTest::qWaitForWindowExposed(&window); }
        QGraphicsView *view() const { return window.canvasView(); }
        // The middle of the canvas as the user sees it.
        QImage centre(int half = 100) const
        {
            // Grabbing the viewport rather than the view keeps scroll bars and frame out of the
            // picture, so its middle is the middle of the visible canvas.
            const QImage shot = view()->viewport()->grab().toImage();
            const QPoint mid = shot.rect().center();
            // The crop has sides of 2 * half: the default 100 gives 200 by 200 pixels, and 10
            // gives 20 by 20, or 400 pixels. An area reaching beyond the grab would be filled with
            // zero pixels and counted as not white.
            return shot.copy(mid.x() - half, mid.y() - half, 2 * half, 2 * half);
        }
        TolvicWidget window;
    };

    static int countPixels(const QImage &image, const std::function<bool(QColor)> &match)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                n += match(image.pixelColor(x, y)) ? 1 : 0;
        }
        return n;
    }
    static int nonWhite(const QImage &image)
    {
        // Only exact white passes, so even a faint antialiased edge counts as something drawn.
        return countPixels(image, [](QColor c) { return c != QColor(Qt::white); });
    }

    // The selection rows share one window, as building it took most of each
    // row; each starts on a new project. No other case runs beside it: the
    // registry hands out the first living window's parts.
    std::unique_ptr<TolvicWidget> m_selectionWindow;

    static QString selectionText(TolvicWidget &window)
    {
        // The selection label is the status bar's only ordinary field.
        const QList<QLabel *> labels = window.statusBar()->findChildren<QLabel *>();
        // Without a label the empty string makes the caller's comparison fail, where first() on an
        // empty list would be invalid.
        return labels.isEmpty() ? QString() : labels.first()->text();
    }

    // A 20 mm square made through the facade, as the drawing tools make one.
    static QGraphicsItem *addRectangle(Quarvel *facade, const QPointF &offset)
    {
        QPainterPath path;
        // The offset moves the square's centre. With (2000, 0) it spans x from 1500 to 2500, clear
        // of the one at the origin, which ends at 500.
        path.addRect(QRectF(QPointF(-500, -500) + offset, QSizeF(1000, 1000)));
        return facade->addScenePathItem(path, true);
    }

private slots:
    void initTestCase()
    {
        // Test mode redirects the writable standard locations, so it has to come before the first
        // path lookup and the removal that follows.
        QStandardPaths::setTestModeEnabled(true);
        resetFiles();
    }

    // Runs before every data row, not just once per function, so the shared window survives from
    // one selection row to the next and is gone before another case builds its own.
    void init()
    {
        // The QByteArray makes this a comparison of text; two plain char pointers would be
        // compared by address.
        if (QByteArray(QTest::currentTestFunction()) != "selectionUpdatesStatusAndActions")
            m_selectionWindow.reset();
    }
    void cleanup()
    {
        // A failed row may leave the window in any state, so it is dropped and the next row builds
        // a new one.
        if (QTest::currentTestFailed())
            m_selectionWindow.reset();
        resetFiles();
        // These switches are static and outlive the window. A case that stops between switching on
        // and off would otherwise pass its setting on to the next.
        SystemSwitches::Grid = false;
        SystemSwitches::CrossLine = false;
        SystemSwitches::mode = QString::fromUtf8(SystemSwitches::planarMarkingMode);
    }

    void canvasSitsLeftOfTheWorkPanel()
    {
        ShownWindow shown;
        QVERIFY(shown.exposed());
        QGraphicsView *view = shown.view();
        QVERIFY(view && view->isVisible());
        // The cast gives null when the view's parent is not a splitter. Index 0 below is the first
        // pane, which a horizontal left-to-right splitter puts on the left.
        auto *splitter = qobject_cast<QSplitter *>(view->parentWidget());
        QVERIFY(splitter);
        QCOMPARE(splitter->indexOf(view), 0);
        QCOMPARE(splitter->count(), 2);
        QCOMPARE(view->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
        QVERIFY(view->acceptDrops());
        QVERIFY(view->viewport()->acceptDrops());

        // The white work area shows in the window as the user meets it.
        const QImage shot = shown.window.grab().toImage();
        // The grab covers the whole window, so the viewport's rectangle is mapped into window
        // coordinates before anything is cut from it.
        const QRect area(view->viewport()->mapTo(&shown.window, QPoint(0, 0)), view->viewport()->size());
        const QPoint mid = area.center();
        const QImage middle = shot.copy(mid.x() - 100, mid.y() - 100, 200, 200);
        QCOMPARE(nonWhite(middle), 0);
        // Around the work area the canvas keeps its grey.
        const QImage canvas = shot.copy(area);
        const int grey = countPixels(canvas, [](QColor c) { return c == QColor(243, 244, 248); });
        QVERIFY2(grey > 0, "no canvas grey around the work area");
    }

    void viewTogglesDrawOnTheCanvas_data()
    {
        QTest::addColumn<QString>("action");
        // The strings are object names, which the test passes to findChild to get the action.
        QTest::newRow("grid") << "DisplayGridAction";
        QTest::newRow("auxiliary line") << "DisplayAuxiliaryLine";
    }

    void viewTogglesDrawOnTheCanvas()
    {
        QFETCH(QString, action);
        ShownWindow shown;
        QVERIFY(shown.exposed());
        // The middle has to be blank at the start, or the pixels counted after the trigger could
        // not be credited to the toggle.
        QCOMPARE(nonWhite(shown.centre()), 0);
        auto *toggle = shown.window.findChild<QAction *>(action);
        toggle->trigger();
        // The repaint may arrive through the event loop, so the count is repeated until it changes
        // or the time runs out.
        QTRY_VERIFY2(nonWhite(shown.centre()) > 0, "nothing drawn after switching on");
        toggle->trigger();
        QTRY_COMPARE(nonWhite(shown.centre()), 0);
    }

    void storedGridIsDrawnFromTheStart()
    {
        {
            // The inner scope matters: QSettings writes out its pending values when destroyed, so
            // the file is complete before the window below is built and reads it.
            QSettings file(TolvicWidget::systemSettingsPath(), QSettings::IniFormat);
            file.setValue("System/redOutline", false);
            file.setValue("System/Grid", true);
        }
        ShownWindow shown;
        QVERIFY(shown.exposed());
        QTRY_VERIFY2(nonWhite(shown.centre()) > 0, "no grid on the canvas");
    }

    void zoomActionsStepTheView()
    {
        ShownWindow shown;
        QVERIFY(shown.exposed());
        QGraphicsView *view = shown.view();
        auto action = [&](const char *name) { return shown.window.findChild<QAction *>(QLatin1String(name)); };
        // The scale at opening is the reference, since it depends on the window size and need not
        // be 1.
        const double fitted = view->transform().m11();
        action("EnlargeAction")->trigger();
        QCOMPARE(view->transform().m11(), fitted * 1.2);
        action("EnlargeAction")->trigger();
        action("DownsizingAction")->trigger();
        // Up twice and down once: f becomes 1.2f, then 1.44f, then 1.2f again. QCOMPARE on doubles
        // allows a tiny relative difference, which absorbs the rounding.
        QCOMPARE(view->transform().m11(), fitted * 1.2);
        action("OriginalSizeAction")->trigger();
        QCOMPARE(view->transform().m11(), fitted);
    }

    void cameraImagesBecomeTheBackground()
    {
        ShownWindow shown;
        QVERIFY(shown.exposed());
        QImage camera(64, 48, QImage::Format_RGB32);
        camera.fill(Qt::blue);
        auto blue = [](QColor c) { return c == QColor(Qt::blue); };

        shown.window.onReceiveResultImg(camera);
        // 400 is the full 20 by 20 crop, so every pixel in it must be blue.
        QTRY_COMPARE(countPixels(shown.centre(10), blue), 400);

        // A correction image outside planar marking leaves it as it is.
        camera.fill(Qt::red);
        SystemSwitches::mode = QStringLiteral("旋转标刻");
        // The image is red by now, so accepting it would show against the blue. QImage copies
        // share data only until one is written, so the refill does not recolour a copy taken
        // earlier.
        shown.window.onSetBackGoundImg(camera);
        // No change is expected, so polling would succeed at once and prove nothing; the fixed
        // wait gives a wrong repaint time to appear.
        QTest::qWait(50);
        QCOMPARE(countPixels(shown.centre(10), blue), 400);

        // With the background closed the camera image never shows: the
        // canvas goes white.
        shown.window.setCloseBackgroundImg(true);
        shown.window.onReceiveResultImg(camera);
        // Waiting for the blue to go shows that the repaint has happened, so a single look for red
        // is enough afterwards.
        QTRY_COMPARE(countPixels(shown.centre(), blue), 0);
        QCOMPARE(countPixels(shown.centre(), [](QColor c) { return c == QColor(Qt::red); }), 0);
    }

    void selectionUpdatesStatusAndActions_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("label");
        // Fill, Array, Group, Ungroup, Combine, Split.
        QTest::addColumn<QString>("enabled");
        // One digit per action in the column's order, 1 for enabled: 110001 means Fill, Array and
        // Split are on and the other three are off.
        QTest::newRow("nothing") << "none" << "没有对象被选取" << "000000";
        // A path item is a vector shape (id 14), which can also be split.
        QTest::newRow("vector shape") << "vector shape" << "对象被选取" << "110001";
        QTest::newRow("kept group") << "kept group" << "对象被选取" << "000100";
        QTest::newRow("two shapes") << "temporary group" << "对象被选取" << "001011";
    }

    void selectionUpdatesStatusAndActions()
    {
        QFETCH(QString, selection);
        QFETCH(QString, label);
        QFETCH(QString, enabled);
        // newProject has to empty the scene of a reused window, which the item count below
        // confirms before new shapes are added.
        if (m_selectionWindow)
            m_selectionWindow->quarvel()->newProject();
        else
            m_selectionWindow = std::make_unique<TolvicWidget>();
        TolvicWidget &window = *m_selectionWindow;
        Quarvel *facade = window.quarvel();
        QCOMPARE(facade->allGraphicsItems().size(), 0);
        QGraphicsItem *a = addRectangle(facade, QPointF(0, 0));
        QGraphicsItem *b = addRectangle(facade, QPointF(2000, 0));
        QVERIFY(a && b);

        // Start from a selection that enables the other actions.
        facade->setSelected(a, true);
        // Confirms the label really changed, so the "none" row has to bring the other text back
        // instead of finding it still there from the start.
        QCOMPARE(selectionText(window), QStringLiteral("对象被选取"));

        if (selection == QLatin1String("none")) {
            facade->setSelected(nullptr, false);
        } else if (selection == QLatin1String("vector shape")) {
            facade->setSelected(b, true);
        } else {
            facade->setSelecteds({a, b}, true);
            // The argument is true only for the "kept group" row; the temporary group of the "two
            // shapes" row takes false. Either way both shapes must end up under one common parent
            // item.
            facade->sceneItemToGroup(selection == QLatin1String("kept group"));
            QGraphicsItem *group = a->parentItem();
            QVERIFY(group && group == b->parentItem());
            // The group itself is selected, not its members, so the expected states are those of a
            // group.
            facade->setSelected(group, true);
        }
        QCOMPARE(selectionText(window), label);
        QString states;
        // The names must stay in the same order as the digits of the enabled column, as the states
        // are joined into one string and compared whole.
        for (const char *name :
             {"FillAction", "Arrayaction", "GroupAction", "SeparateGAction", "ComposObjAction", "SeparateAction"})
            states += window.findChild<QAction *>(QLatin1String(name))->isEnabled() ? '1' : '0';
        QCOMPARE(states, enabled);
    }

    // Every mouse release on the canvas reports the selection as it stands.
    void mouseReleaseOnTheCanvasRefreshesTheStatus()
    {
        ShownWindow shown;
        QVERIFY(shown.exposed());
        QGraphicsView *view = shown.view();
        QGraphicsItem *item = addRectangle(shown.window.quarvel(), QPointF(0, 0));
        QVERIFY(item);
        // A click on empty canvas clears the selection.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(selectionText(shown.window), QStringLiteral("没有对象被选取"));

        // Mouse events go to the viewport, so the scene point is converted to viewport coordinates
        // at the current zoom and scroll position.
        const QPoint onItem = view->mapFromScene(item->sceneBoundingRect().center());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, onItem);
        QCOMPARE(selectionText(shown.window), QStringLiteral("对象被选取"));
    }

    // The command line and desktop file-open events reach DoubleClickedPrj:
    // a saved project comes back onto the canvas and becomes the current
    // file; one that fails to open says why and changes nothing.
    void doubleClickedProjectOpens()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("job.pvkx"));
        TolvicWidget window;
        Quarvel *facade = window.quarvel();
        // The offset puts the path between x 200 and 1200, so a project that came back centred on
        // the origin would fail the bounds comparison.
        QGraphicsItem *item = addRectangle(facade, QPointF(700, 0));
        QVERIFY(item);
        // Copied now because newProject clears the canvas, after which the item pointer must not
        // be used.
        const QRectF bounds = item->sceneBoundingRect();
        QVERIFY(facade->saveProject(path, {item}));
        facade->newProject();
        QCOMPARE(facade->allGraphicsItems().size(), 0);

        window.DoubleClickedPrj(path);
        const auto items = facade->allGraphicsItems();
        QCOMPARE(items.size(), 1);
        // Each entry is a map with the graphics item as its key, hence firstKey.
        QCOMPARE(items.first().firstKey()->sceneBoundingRect(), bounds);
        QCOMPARE(window.windowFilePath(), path);

        // The answer has to be in place before the call that prompts; the same object then holds
        // the request whose text is checked.
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        window.DoubleClickedPrj(dir.filePath(QStringLiteral("missing.pvkx")));
        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(answers.requests().first().text, QStringLiteral("无法打开工程 missing.pvkx：文件不存在"));
        QCOMPARE(facade->allGraphicsItems().size(), 1);
        QCOMPARE(window.windowFilePath(), path);
    }

    // Files dragged onto the canvas get the window's drag and drop rules.
    void dropsOnTheCanvasReachTheWindow()
    {
        TolvicWidget window;
        QWidget *port = window.canvasView()->viewport();
        // The events keep only a pointer to this data, so it has to outlive both of them.
        QMimeData data;
        data.setUrls({QUrl(QStringLiteral("file:///tmp/art.png")), QUrl(QStringLiteral("file:///tmp/job.pvkx"))});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Cleared beforehand so that acceptance can come only from the code handling the event.
        // The same is done for the drop below.
        enter.setAccepted(false);
        QApplication::sendEvent(port, &enter);
        QVERIFY(enter.isAccepted());
        QCOMPARE(enter.dropAction(), Qt::CopyAction);

        LogCapture log;
        // The missing picture and the project are refused on screen.
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok), QVariant::fromValue(QMessageBox::Ok)});
        // The URLs are handled in list order, so the last prompt concerns the project file.
        // Dropping a project is refused, although DoubleClickedPrj opens the same kind of file.
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        drop.setAccepted(false);
        QApplication::sendEvent(port, &drop);
        QVERIFY(drop.isAccepted());
        QVERIFY(log.contains(QStringLiteral("处理文件: \"/tmp/art.png\"")));
        QVERIFY(log.contains(QStringLiteral("不支持的文件类型: \"/tmp/job.pvkx\" 后缀: \"pvkx\"")));
        // last() is invalid on an empty list, so this check has to come first.
        QVERIFY(!answers.requests().isEmpty());
        QCOMPARE(answers.requests().last().text, QStringLiteral("未能添加文件 job.pvkx：不支持的文件类型"));
    }

    // When the selection rows are the last to run, no later init releases their window, so it is
    // destroyed here.
    void cleanupTestCase() { m_selectionWindow.reset(); }

    void middleDragPansTheCanvas()
    {
        ShownWindow shown;
        QVERIFY(shown.exposed());
        QGraphicsView *view = shown.view();
        // Zoomed in, so both scroll bars have room either way.
        for (int i = 0; i < 4; ++i)
            shown.window.quarvel()->sceneZoom(true);
        // Only the differences matter, as the starting values depend on the zoom and the window
        // size.
        const int x0 = view->horizontalScrollBar()->value();
        const int y0 = view->verticalScrollBar()->value();
        QWidget *port = view->viewport();
        const QPoint start(200, 200);
        QTest::mousePress(port, Qt::MiddleButton, Qt::NoModifier, start);
        // A move reports no button of its own; the held middle button goes in the separate buttons
        // argument, which tells a drag from a plain move.
        QMouseEvent move(QEvent::MouseMove, QPointF(start + QPoint(40, -10)), port->mapToGlobal(QPointF(start + QPoint(40, -10))),
                         Qt::NoButton, Qt::MiddleButton, Qt::NoModifier);
        QApplication::sendEvent(port, &move);
        // Released at the point already reached, so the release adds no further distance.
        QTest::mouseRelease(port, Qt::MiddleButton, Qt::NoModifier, start + QPoint(40, -10));
        // The content follows the pointer: 40 pixels to the right lowers the horizontal value by
        // 40, and 10 pixels up raises the vertical one by 10.
        QCOMPARE(view->horizontalScrollBar()->value() - x0, -40);
        QCOMPARE(view->verticalScrollBar()->value() - y0, 10);
    }
};

// With Q_OBJECT used in a .cpp file, the moc output has to be included after the class definition
// it refers to.
VELTRANE_TEST(TestMainWindowCanvas)
#include "tst_MainWindowCanvas.moc"
