/*
 * Drives the object list, the canvas and the shortcut bar together in a real main window and
 * checks that they stay in step. Shapes are added through the facade, acted on by clicks, keys,
 * actions or buttons, and the result is read from the rows, the canvas selection, the undo history
 * and signals. Tests that take the window as it stands share one; those that save, reopen or need
 * settings read at construction build their own. Dialogs are answered in advance by
 * Prompt::Answers, which must exist before the step that opens them.
 */
#include "ObjListFixture.h"
#include "SharedWindow.h"

#include "CommonPropertyBar/LayerFiles.h"
#include "TopCommonWindows/ObjectPropertyWidget.h"
#include "TopCommonWindows/TopPropertyBar.h"
#include "ControllerSimulator.h"
#include "Device/ComNetwork.h"
#include "GeneralWidget/Prompt.h"
#include "LastObjList.h"
#include "MarkingTranslator.h"
#include "RecentProjects.h"
#include "Device/ConfigSettings.h"
#include "ObjectRegistry.h"

#include <QAction>
#include <QCheckBox>
#include <QMessageBox>
#include <QMenu>
#include <QMimeData>
#include <QDropEvent>
#include <QApplication>
#include <QDataStream>
#include <QGraphicsView>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>

#include <memory>

#include "TestRegistry.h"

// The object list and the shortcut tool bar inside the real main window.
class TestObjListWindow : public QObject
{
    Q_OBJECT
private:
    // Removes the folder with everything in it. init() calls this before each test, so settings
    // and recent projects written by one test do not reach the next.
    static void resetFiles() { QDir(TolvicWidget::markConfigFolder()).removeRecursively(); }

    static QAction *action(TolvicWidget &window, const char *name)
    {
        // Looks the action up by its object name and gives null when no action carries it, so the
        // names passed in must match those set in the window exactly.
        return window.findChild<QAction *>(QLatin1String(name));
    }

    using Entry = QPair<QByteArray, QByteArray>;

    // A project package: an int32 entry count, then each entry's name and
    // data, each after its int32 length, big-endian.
    static QByteArray packageOf(const QList<Entry> &entries)
    {
        QByteArray bytes;
        // QDataStream writes integers big-endian unless told otherwise, and writeRawData() adds no
        // length of its own. One entry named "a" with the data "xy" therefore takes 4 + 4 + 1 + 4
        // + 2 = 15 bytes.
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << qint32(entries.size());
        for (const Entry &entry : entries) {
            out << qint32(entry.first.size());
            out.writeRawData(entry.first.constData(), int(entry.first.size()));
            out << qint32(entry.second.size());
            out.writeRawData(entry.second.constData(), int(entry.second.size()));
        }
        return bytes;
    }

    // A canvas document of the given elements, from line 3 on.
    static QByteArray documentOf(const QByteArray &elements)
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<canvas width=\"50000\" height=\"50000\" planeType=\"0\" plate=\"1\">\n"
            + elements + "\n</canvas>\n";
    }
    // A package of the source files and, last, the canvas document.
    static QByteArray projectOf(const QByteArray &document, const QList<Entry> &sources = {})
    {
        // The entry name is fixed, whatever the package file is called: kept.pvkx, written by the
        // damaged project test, holds a damaged.prj too.
        return packageOf(sources + QList<Entry>{{"damaged.prj", document}});
    }

    // What a refused project must leave as the operator had it: the rows in
    // their marking order, where each object lies and whether it is
    // selected, the view's zoom, the current file and the history.
    static QStringList canvasState(const ObjListWindow &w)
    {
        QStringList state;
        // Walking the rows rather than the scene makes the order part of the state: two objects
        // that swap rows give a different list even if neither has moved.
        for (QGraphicsItem *item : w.rowItems()) {
            const QPointF centre = item->sceneBoundingRect().center();
            state << QStringLiteral("row at %1,%2%3")
                         .arg(centre.x())
                         .arg(centre.y())
                         .arg(item->isSelected() ? QStringLiteral(" selected") : QString());
        }
        // m11 is the horizontal scale of the view's transform and stands for the zoom.
        state << QStringLiteral("zoom %1").arg(w.window.canvasView()->transform().m11());
        state << QStringLiteral("window file %1").arg(w.window.windowFilePath());
        state << QStringLiteral("project %1").arg(w.facade()->getProjectFile());
        state << QStringLiteral("history %1").arg(w.facade()->getUndoStack()->count());
        return state;
    }

    // What the bars above the canvas show: the shortcut row's buttons and
    // menu entries, the object bar's buttons, the Lock box and the Edit
    // menu's object commands, each enabled or not, the box checked or not.
    static QStringList barStates(const ObjListWindow &w)
    {
        QStringList states;
        const auto state = [&states](const QString &name, bool enabled, bool checked = false) {
            states << QStringLiteral("%1 %2%3").arg(name, enabled ? QStringLiteral("on") : QStringLiteral("off"),
                                                    checked ? QStringLiteral(" checked") : QString());
        };
        // The button enumeration is walked by number up to ButtonCount, so a button added to it is
        // covered without a change here.
        for (int b = 0; b < ShortcutToolbar::ButtonCount; ++b)
            state(QStringLiteral("shortcut %1").arg(b), w.bar()->button(ShortcutToolbar::Button(b))->isEnabled());
        for (QAction *a : w.bar()->distributionActions() + w.bar()->mirrorActions())
            state(a->text(), a->isEnabled());
        // These buttons are told apart by their position among the found children. That order
        // holds within one window, which is enough as states are compared only with earlier ones
        // of the same window.
        const QList<QToolButton *> objectButtons = w.window.topPropertyBar()->findChildren<QToolButton *>();
        for (qsizetype i = 0; i < objectButtons.size(); ++i)
            state(QStringLiteral("object bar %1").arg(i), objectButtons.at(i)->isEnabled());
        const auto *lock = w.window.objectPropertyWidget()->findChild<QCheckBox *>(QStringLiteral("LockCheckBox"));
        state(QStringLiteral("lock"), lock->isEnabled(), lock->isChecked());
        // The lookup helper takes a window it may change, hence the cast; nothing is altered
        // through it.
        for (const char *name : {"FillAction", "Arrayaction", "GroupAction", "SeparateGAction", "ComposObjAction",
                                 "SeparateAction"})
            state(QLatin1String(name), action(const_cast<TolvicWidget &>(w.window), name)->isEnabled());
        return states;
    }

    // A layer file whose fill spacing no fill can take, under the name of
    // the layer of this index.
    static QString writeBareLayer(int layerIndex, const QVariant &spacing)
    {
        QDir().mkpath(LayerFiles::folder());
        // The name carries the layer's index less 2: index 5 is written as "3 Default".
        const QString path = LayerFiles::pathFor(QStringLiteral("%1 Default").arg(layerIndex - 2));
        QSettings file(path, QSettings::IniFormat);
        // Type 1 together with EnableFill makes the file ask for a fill, so that its spacing
        // matters. With type 2 the spacing would not be read from the file.
        file.setValue(QStringLiteral("Parameter/Type"), 1);
        file.setValue(QStringLiteral("Parameter/EnableFill"), true);
        file.setValue(QStringLiteral("Parameter/FillSpace"), spacing);
        file.setValue(QStringLiteral("Parameter/CodingSpeed"), 3000);
        // The settings object writes the file when it goes out of scope here, so the caller can
        // read the finished bytes at once.
        return path;
    }

    // The cases that take the window as a new one holds it share one.
    SharedWindow<ObjListWindow> m_shared{{"drawnObjectGetsARowThatUndoAndRedoFollow",
                                          "plainClickKeepsExactlyThatRow",
                                          "delayIsNeverSelectedWithOtherObjects",
                                          "menuMovesAndDropsReorderTheRows",
                                          "renameIsOfferedForOneRowOnly",
                                          "savingPassesTheTemporaryGroupOnce",
                                          "deleteRemovesObjectsAndRows",
                                          "combineTakesTheUpperRowsLight",
                                          "combineAndSplitRefuseALayerWithoutAFillSpacing",
                                          "cropRemovesTheCuttersRow",
                                          "splitPiecesTakeTheRowOfTheVectorShape",
                                          "barStatesFollowTheSelection",
                                          "undoShortcutAndSaveSignals",
                                          "damagedProjectIsRefusedInTheOperatorsLanguage",
                                          "cancelledOpenChangesNothing",
                                          "pasteNeedsACopyAndAStillLivingGroup",
                                          "seededEditsKeepRowsAndCanvasInStep",
                                          "tabShowsTheRows"}};

private slots:
    // Points QStandardPaths at its test locations before the first test runs, so that folders
    // derived from it are not the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        m_shared.init();
        resetFiles();
        // The remembered order is a static list of bare item pointers that outlives a window. It
        // is emptied on both sides of a test so that no pointer to a deleted object is carried
        // over.
        LastObjList::items.clear();
    }
    void cleanup()
    {
        m_shared.cleanup();
        LastObjList::items.clear();
    }
    // The shared window goes here, after the last test, not in the destructor of this object.
    void cleanupTestCase() { m_shared.reset(); }

    void drawnObjectGetsARowThatUndoAndRedoFollow()
    {
        ObjListWindow &w = m_shared.get();
        QSignalSpy undone(w.bar(), &ShortcutToolbar::sendUndoSignal);
        // Goes through the menu action, not the facade, so the whole way from the drawing tool to
        // the new row is covered.
        action(w.window, "actionRectAngle")->trigger();
        QTRY_COMPARE(w.list()->count(), 1);
        QGraphicsItem *drawn = w.rowItem(0);
        QVERIFY(drawn);
        // The row must carry the same shape id as the object it stands for.
        QCOMPARE(w.list()->item(0)->data(CustomListWidget::ShapeIdRole).toInt(),
                 w.facade()->getItemPropety(drawn).id);

        const int stackIndex = w.facade()->getUndoStack()->index();
        action(w.window, "UndoAction")->trigger();
        // One step: the stack went back once and the list was told once.
        QCOMPARE(w.facade()->getUndoStack()->index(), stackIndex - 1);
        QCOMPARE(undone.count(), 1);
        QCOMPARE(w.list()->count(), 0);
        action(w.window, "redoAction")->trigger();
        QCOMPARE(w.facade()->getUndoStack()->index(), stackIndex);
        // Redo must bring back the very same item, not a copy: the row is compared by pointer.
        QCOMPARE(w.rowItems(), QList<QGraphicsItem *>{drawn});
    }

    void plainClickKeepsExactlyThatRow()
    {
        ObjListWindow &w = m_shared.get();
        w.showAndWait();
        // The squares are 1000 wide and start 2000 apart, so they neither touch nor overlap.
        for (int i = 0; i < 3; ++i)
            w.addSquare(2000 * i);
        w.click(0);
        w.click(1, Qt::ControlModifier);
        w.click(2, Qt::ControlModifier);
        // Ctrl-clicks add rows one by one; on the canvas more than one selected object shows up as
        // a single temporary group with the objects as members.
        QCOMPARE(w.selectedRows(), (QList<int>{0, 1, 2}));
        QVERIFY(w.temporaryGroupSelected());
        QCOMPARE(w.canvasSelection().size(), 3);

        // Row 1 is itself a member of the group. A plain click on it must still dissolve the group
        // and leave this one object selected by itself.
        w.click(1);
        QCOMPARE(w.selectedRows(), QList<int>{1});
        QVERIFY(!w.temporaryGroupSelected());
        QCOMPARE(w.canvasSelection(), QList<QGraphicsItem *>{w.rowItem(1)});
        // The dissolved group left no object of its own behind.
        QVERIFY(w.rowsMatchCanvas());
        QCOMPARE(w.facade()->allGraphicsItems().size(), 3);
    }

    void delayIsNeverSelectedWithOtherObjects()
    {
        ObjListWindow &w = m_shared.get();
        w.showAndWait();
        w.addSquare(0);
        QGraphicsItem *delay = w.addDelay();
        QVERIFY(delay);
        QCOMPARE(w.list()->count(), 2);

        // A delay Ctrl-clicked beside a shape is refused.
        w.click(0);
        w.click(1, Qt::ControlModifier);
        // The refusal has to reach both sides: the clicked row must not stay highlighted, and the
        // canvas must keep the shape.
        QCOMPARE(w.selectedRows(), QList<int>{0});
        QCOMPARE(w.canvasSelection(), QList<QGraphicsItem *>{w.rowItem(0)});

        // A shape Ctrl-clicked beside a delay drops the delay.
        w.click(1);
        QCOMPARE(w.canvasSelection(), QList<QGraphicsItem *>{delay});
        w.click(0, Qt::ControlModifier);
        QCOMPARE(w.selectedRows(), QList<int>{0});
        QCOMPARE(w.canvasSelection(), QList<QGraphicsItem *>{w.rowItem(0)});
        // Beyond the facade's answer, the item's own flag must be clear, or the delay would still
        // be drawn as selected.
        QVERIFY(!delay->isSelected());
    }

    void selectAllLeavesTheDelayOutAndLightsTheGuide()
    {
        ControllerSimulator simulator;
        QVERIFY(simulator.start());
        {
            // The block closes the settings file before the window is built, so the ports are on
            // disk by then. The two serial paths do not exist, so that no real device is opened.
            QSettings file(TolvicWidget::systemSettingsPath(), QSettings::IniFormat);
            file.setValue("Link/TelnetPort", simulator.telnetPort());
            file.setValue("Link/CommandSerialPort", "/nonexistent/command");
            file.setValue("Link/DataSerialPort", "/nonexistent/data");
        }
        ObjListWindow w;
        w.showAndWait();
        for (int i = 0; i < 4; ++i)
            w.addSquare(2000 * i, 1);
        QVERIFY(w.addDelay());
        // The top row is blue.
        w.list()->item(0)->setData(CustomListWidget::LightRole, 0);
        // The spy is set up before the connection is started, as the channel could otherwise open
        // unnoticed.
        QSignalSpy opened(&simulator, &ControllerSimulator::telnetChannelOpened);
        w.window.comNetwork()->connectTelnet(QHostAddress(QHostAddress::LocalHost));
        QVERIFY(opened.wait(5000));
        QTRY_VERIFY(w.window.comNetwork()->isTelnetConnected());
        // Forgets what was sent while connecting; the checks below are about the lines that Ctrl+A
        // causes.
        simulator.clearRecords();

        w.list()->setFocus();
        QTest::keyClick(w.list(), Qt::Key_A, Qt::ControlModifier);
        QVERIFY(w.temporaryGroupSelected());
        // The delay was added last and has row 4, so the first four rows are exactly the squares.
        // Both lists are sorted as the group need not keep the row order.
        QList<QGraphicsItem *> squares = w.rowItems().mid(0, 4);
        QList<QGraphicsItem *> selected = w.canvasSelection();
        std::sort(squares.begin(), squares.end());
        std::sort(selected.begin(), selected.end());
        QCOMPARE(selected, squares);
        // The guide follows the top row's light: its row was set to 0 above, though the squares
        // themselves have 1. Waiting for the wanted line first gives the check for the unwanted
        // one something to stand on.
        QTRY_VERIFY(simulator.commandLines().contains("$DL=1"));
        QVERIFY(!simulator.commandLines().contains("$DL=0"));
        // Closed by hand while the simulator, declared before the window, still exists.
        w.window.comNetwork()->DestroyTelnet();
    }

    void menuMovesAndDropsReorderTheRows()
    {
        ObjListWindow &w = m_shared.get();
        w.showAndWait();
        for (int i = 0; i < 6; ++i)
            w.addSquare(2000 * i);
        const QList<QGraphicsItem *> start = w.rowItems();
        LastObjList::items = start;
        // Turns row numbers of the starting order into items, so each expectation reads like the
        // tables of the order tests.
        const auto order = [&](const QList<int> &rows) {
            QList<QGraphicsItem *> items;
            for (int r : rows)
                items << start.at(r);
            return items;
        };
        const auto selectRows = [&](const QList<int> &rows) {
            w.list()->clearSelection();
            for (int r : rows)
                w.list()->item(r)->setSelected(true);
        };

        // Rows 0 and 3 gather at the place above the upper one. Row 0 has nothing above it, so the
        // block stays at the top and row 3 joins it.
        selectRows({0, 3});
        w.list()->MoveUpwards();
        QCOMPARE(w.rowItems(), order({0, 3, 1, 2, 4, 5}));
        // The selection travels with the objects: old rows 0 and 3 are now 0 and 1.
        QCOMPARE(w.selectedRows(), (QList<int>{0, 1}));
        // Menu moves leave the remembered order alone.
        QCOMPARE(LastObjList::items, start);

        // Empties the list and fills it again with the same items in their starting order. Id,
        // name and light are placeholders, as only the order is compared.
        w.panel()->onNewProject();
        for (QGraphicsItem *item : start)
            w.panel()->addObjItem(GroupShapeId, {}, 1, item);
        // The block goes below the row after the lowest selected one: that is row 5, so rows 1 and
        // 4 end the list.
        selectRows({1, 4});
        w.list()->MoveDownwards();
        QCOMPARE(w.rowItems(), order({0, 2, 3, 5, 1, 4}));

        // Rows 1 and 2 dropped on the upper half of row 4.
        w.panel()->onNewProject();
        for (QGraphicsItem *item : start)
            w.panel()->addObjItem(GroupShapeId, {}, 1, item);
        selectRows({1, 2});
        // The press alone gathers the selected rows for a drag; no mouse move is needed before the
        // drop. Ctrl is held because a plain click would keep just the row under the cursor.
        QTest::mousePress(w.list()->viewport(), Qt::LeftButton, Qt::ControlModifier, w.rowCentre(1));
        QCOMPARE(w.list()->dragItems().size(), 2);
        // Three pixels below the top edge is well within the upper half, so the drop aims before
        // row 4 and not behind it.
        const QPoint upperHalf = w.list()->visualItemRect(w.list()->item(4)).topLeft() + QPoint(5, 3);
        QVERIFY(w.list()->dropRowsAt(upperHalf));
        QList<int> now;
        for (QGraphicsItem *item : w.rowItems())
            now << start.indexOf(item);
        QCOMPARE(now, (QList<int>{0, 3, 1, 2, 4, 5}));
        // A drop rewrites the remembered order along with the rows, unlike the menu moves above.
        QCOMPARE(LastObjList::items, w.rowItems());
        QVERIFY(!w.list()->isDragging());

        // Rows taken away are forgotten, never used by the next drop.
        w.panel()->onNewProject();
        QVERIFY(w.list()->dragItems().isEmpty());
    }

    void renameIsOfferedForOneRowOnly()
    {
        ObjListWindow &w = m_shared.get();
        w.addSquare(0);
        w.addSquare(2000);
        w.list()->clearSelection();
        w.list()->item(0)->setSelected(true);
        // The caller owns the menu that is built, hence the unique_ptr.
        std::unique_ptr<QMenu> one(w.list()->buildContextMenu());
        w.list()->item(1)->setSelected(true);
        std::unique_ptr<QMenu> two(w.list()->buildContextMenu());
        const auto texts = [](QMenu *menu) {
            QStringList list;
            for (QAction *a : menu->actions())
                list << a->text();
            return list;
        };
        const QStringList entries{"删除", "向上移动", "移动到第一个", "向下移动", "移动到最后一个"};
        // Rename comes last and is left out with two rows selected; the other entries and their
        // order stay the same.
        QCOMPARE(texts(one.get()), entries + QStringList{"重命名"});
        QCOMPARE(texts(two.get()), entries);
    }

    void groupLightsAndTheJobOrder()
    {
        QTemporaryDir folder;
        const QString mixedPath = folder.filePath("mixed.pvkx");
        {
            // The first window closes at the end of this block, so the second one is built and
            // opens the project on its own.
            ObjListWindow w;
            QGraphicsItem *blue = w.addSquare(0, 0);
            QGraphicsItem *red = w.addSquare(2000, 1);
            QGraphicsItem *blue2 = w.addSquare(4000, 0);
            QGraphicsItem *blue3 = w.addSquare(6000, 0);
            // Blue with red, grouped with the bar.
            w.selectTogether({blue, red});
            w.bar()->button(ShortcutToolbar::Group)->click();
            QCOMPARE(w.list()->count(), 3);
            // Grouping takes both members' rows away and puts the group's row last: blue2 and
            // blue3 move up to 0 and 1, the group gets row 2. Its light is 2, the value for blue
            // mixed with red.
            QCOMPARE(w.list()->item(2)->data(CustomListWidget::LightRole).toInt(), 2);
            // Blue shapes only: 0 right after grouping.
            w.selectTogether({blue2, blue3});
            w.bar()->button(ShortcutToolbar::Group)->click();
            QCOMPARE(w.list()->count(), 2);
            // The second grouping leaves two rows, the mixed group at 0 and the new one at 1.
            QCOMPARE(w.list()->item(1)->data(CustomListWidget::LightRole).toInt(), 0);
            QCOMPARE(w.panel()->sourceLineValue(), 0);
            // A group made with the bar enables only Ungroup.
            const QList<bool> states{w.bar()->button(ShortcutToolbar::Group)->isEnabled(),
                                     w.bar()->button(ShortcutToolbar::Ungroup)->isEnabled(),
                                     w.bar()->button(ShortcutToolbar::Combine)->isEnabled(),
                                     w.bar()->button(ShortcutToolbar::Separate)->isEnabled()};
            QCOMPARE(states, (QList<bool>{false, true, false, false}));
            // Permanent groups give their shapes to the job.
            const QList<QGraphicsItem *> job = w.panel()->getAllItems();
            QCOMPARE(job.size(), 4);
            // The members of the first group come first in the job; compared as a set, since their
            // order within the group is not what is tested.
            QCOMPARE(QSet<QGraphicsItem *>(job.begin(), job.begin() + 2), (QSet<QGraphicsItem *>{blue, red}));
            // Clears the canvas selection first, so that the groups are saved without being
            // selected.
            w.facade()->setSelected(nullptr, false);
            QVERIFY(w.facade()->saveProject(mixedPath, w.panel()->getListItmes()));
        }
        ObjListWindow w;
        w.window.DoubleClickedPrj(mixedPath);
        QCOMPARE(w.list()->count(), 2);
        QCOMPARE(w.list()->item(0)->data(CustomListWidget::LightRole).toInt(), 2);
        // The blue group that showed 0 after grouping shows 1 after opening, as opening reports 2
        // for a mixture and 1 for the rest.
        QCOMPARE(w.list()->item(1)->data(CustomListWidget::LightRole).toInt(), 1);
        QCOMPARE(LastObjList::items, w.rowItems());
        ConfigSettings settings(TolvicWidget::systemSettingsPath());
        // Opening a project lists it as recent, once.
        QCOMPARE(RecentProjects::read(settings).count(mixedPath), 1);
    }

    void recentProjectFillsTheRowsInSavedOrder()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("recent.pvkx");
        // Centres are compared because the objects of the second window are new ones; pointers
        // from the first would mean nothing there.
        QList<QPointF> savedOrder;
        {
            ObjListWindow w;
            for (int i = 0; i < 3; ++i)
                w.addSquare(2000 * i);
            // The saved order is the row order, not the canvas order.
            w.list()->clearSelection();
            // Moves the square at 4000 to the top, so the rows stand for 4000, 0, 2000. An order
            // taken from the canvas would give 0, 2000, 4000 and be noticed.
            w.list()->item(2)->setSelected(true);
            w.list()->MovetoTheFirstOne();
            for (QGraphicsItem *item : w.rowItems())
                savedOrder << item->sceneBoundingRect().center();
            w.facade()->setSelected(nullptr, false);
            // The path is the prepared answer to the file dialog that Save As opens.
            Prompt::Answers answers({path});
            w.bar()->button(ShortcutToolbar::SaveAs)->click();
            QVERIFY(QFile::exists(path));
        }
        // Built after the saving, so that its recent entries already include the new file. The
        // entry is found by the path that the action keeps as its data.
        ObjListWindow w;
        QAction *recent = nullptr;
        for (QAction *a : w.window.findChildren<QAction *>()) {
            if (a->data().toString() == path)
                recent = a;
        }
        QVERIFY(recent);
        recent->trigger();
        QList<QPointF> opened;
        for (QGraphicsItem *item : w.rowItems())
            opened << item->sceneBoundingRect().center();
        QCOMPARE(opened, savedOrder);
        QCOMPARE(LastObjList::items, w.rowItems());
        QCOMPARE(w.window.windowFilePath(), path);
        ConfigSettings settings(TolvicWidget::systemSettingsPath());
        // The path was saved and then opened, yet it may stand in the recent list only once.
        QCOMPARE(RecentProjects::read(settings).count(path), 1);
    }

    void undoRestoresTheOrderOfTheLastOpening()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("order.pvkx");
        {
            ObjListWindow w;
            for (int i = 0; i < 3; ++i)
                w.addSquare(2000 * i);
            QVERIFY(w.facade()->saveProject(path, w.panel()->getListItmes()));
        }
        ObjListWindow w;
        w.window.DoubleClickedPrj(path);
        const QList<QGraphicsItem *> opened = w.rowItems();
        QCOMPARE(opened.size(), 3);
        // Dragged order is lost at the next rebuild; new objects go last.
        w.list()->item(2)->setSelected(true);
        w.list()->MovetoTheFirstOne();
        QGraphicsItem *later = w.addSquare(9000);
        QGraphicsItem *undone = w.addSquare(12000);
        w.bar()->button(ShortcutToolbar::Undo)->click();
        // Call the opened rows A, B, C. The move makes them C, A, B and two squares follow; undo
        // takes the second one away and rebuilds the rows as A, B, C and the square that is left.
        QCOMPARE(w.rowItems(), opened + QList<QGraphicsItem *>{later});
        QVERIFY(!w.rowItems().contains(undone));
    }

    void savingPassesTheTemporaryGroupOnce()
    {
        ObjListWindow &w = m_shared.get();
        QList<QGraphicsItem *> items;
        for (int i = 0; i < 4; ++i)
            items << w.addSquare(2000 * i);
        w.selectTogether({items[1], items[3]});
        QVERIFY(w.temporaryGroupSelected());
        QGraphicsItem *group = w.facade()->selectedItems().firstKey();
        // The group stands where its first member stood. Its member at row 3 adds nothing more, so
        // the two selected squares are passed once, as part of the group.
        QCOMPARE(w.panel()->getListItmes(), (QList<QGraphicsItem *>{items[0], group, items[2]}));
    }

    void failedSaveChangesNeitherTitleNorFolder()
    {
        ObjListWindow w;
        w.addSquare(0);
        QSignalSpy named(w.panel(), &ObjListWidget::sendProjectName);
        const QString impossible = QStringLiteral("/nonexistent-folder/x/job.pvkx");
        // Two answers, in the order they are asked for: the path for the file dialog, then Ok for
        // the message about the failed save.
        Prompt::Answers answers({impossible, int(QMessageBox::Ok)});
        w.bar()->button(ShortcutToolbar::SaveAs)->click();
        QCOMPARE(answers.requests().size(), 2);
        QCOMPARE(answers.requests().at(1).kind, Prompt::Kind::Message);
        // The name is announced only after a save that worked. The title and the remembered folder
        // must likewise be unchanged.
        QCOMPARE(named.count(), 0);
        QVERIFY(w.window.windowFilePath().isEmpty());
        ConfigSettings settings(TolvicWidget::systemSettingsPath());
        QVERIFY(settings.value("System", "DocumentDirectory").toString() != "/nonexistent-folder/x");

        QTemporaryDir folder;
        Prompt::Answers good({folder.filePath("ok.pvkx")});
        // With no project file yet, Save asks for a path just as Save As does, so one prepared
        // path is enough.
        w.bar()->button(ShortcutToolbar::Save)->click();
        QCOMPARE(named.count(), 1);
        QCOMPARE(w.window.windowFilePath(), folder.filePath("ok.pvkx"));
    }

    void deleteRemovesObjectsAndRows()
    {
        ObjListWindow &w = m_shared.get();
        w.showAndWait();
        QGraphicsItem *a = w.addSquare(0);
        w.addSquare(2000);
        QGraphicsItem *c = w.addSquare(4000);
        QSignalSpy allGone(w.panel(), &ObjListWidget::sendDelateAll);
        w.selectTogether({a, c});
        // The key goes to the window, not the list, and must remove both members of the temporary
        // group, not just one object.
        QTest::keyClick(&w.window, Qt::Key_Delete);
        QCOMPARE(w.list()->count(), 1);
        QVERIFY(w.rowsMatchCanvas());
        // One square is left, so the signal that the list is empty must not come yet.
        QCOMPARE(allGone.count(), 0);

        // The last shape: the list says so and the grouping buttons go off.
        w.click(0);
        w.bar()->button(ShortcutToolbar::Delete)->click();
        QCOMPARE(w.list()->count(), 0);
        QCOMPARE(allGone.count(), 1);
        for (auto b : {ShortcutToolbar::Group, ShortcutToolbar::Ungroup, ShortcutToolbar::Combine,
                       ShortcutToolbar::Separate})
            QVERIFY(!w.bar()->button(b)->isEnabled());
    }

    void combineTakesTheUpperRowsLight()
    {
        ObjListWindow &w = m_shared.get();
        QGraphicsItem *red = w.addSquare(0, 1);
        QGraphicsItem *blue = w.addSquare(2000, 0);
        QGraphicsItem *other = w.addSquare(4000, 1);
        w.list()->clearSelection();
        // Set up after the squares are added, so only what combining sends is counted.
        QSignalSpy shown(w.panel(), &ObjListWidget::sendUpdateMarkWidget);
        w.selectTogether({red, blue});
        QVERIFY(w.bar()->button(ShortcutToolbar::Combine)->isEnabled());
        w.bar()->button(ShortcutToolbar::Combine)->click();
        QCOMPARE(w.list()->count(), 2);
        // Both source rows go and the combined shape is added last, which moves the unselected
        // square from row 2 up to 0.
        QCOMPARE(w.rowItem(0), other);
        QGraphicsItem *combined = w.rowItem(1);
        // The red square had the upper row, so the result is 1. The row and the object's own
        // parameter are both checked, as they are stored separately.
        QCOMPARE(w.list()->item(1)->data(CustomListWidget::LightRole).toInt(), 1);
        QCOMPARE(w.facade()->getBaseParam(combined).BLUE_LIGHT, 1);
        QCOMPARE(shown.count(), 1);
        QVERIFY(w.rowsMatchCanvas());
        // Only Separate is offered for the combined shape.
        QVERIFY(w.bar()->button(ShortcutToolbar::Separate)->isEnabled());
        QVERIFY(!w.bar()->button(ShortcutToolbar::Combine)->isEnabled());
    }

    // Combine and split give the new shapes the layer file of the upper
    // selected row or of the split shape. A file whose fill spacing no fill
    // can take (0 or less, no number) is refused on screen naming the file,
    // the value and the range, and nothing is combined or split. Before,
    // the new shapes kept a spacing of their own with only a log line.
    void combineAndSplitRefuseALayerWithoutAFillSpacing_data()
    {
        QTest::addColumn<bool>("split");
        QTest::addColumn<QVariant>("spacing");
        QTest::addColumn<QString>("shown"); // empty: taken
        // The spacing is a QVariant so that numbers and text reach the file the same way; the
        // third column is the text the message must quote.
        QTest::newRow("combine, 0") << false << QVariant(0) << "0";
        QTest::newRow("combine, -0.04") << false << QVariant(-0.04) << "-0.04";
        QTest::newRow("combine, not a number") << false << QVariant("abc") << "abc";
        QTest::newRow("combine, 0.05: taken") << false << QVariant(0.05) << QString();
        QTest::newRow("split, 0") << true << QVariant(0) << "0";
        QTest::newRow("split, not a number") << true << QVariant("x1") << "x1";
        QTest::newRow("split, 0.05: taken") << true << QVariant(0.05) << QString();
    }
    void combineAndSplitRefuseALayerWithoutAFillSpacing()
    {
        QFETCH(bool, split);
        QFETCH(QVariant, spacing);
        QFETCH(QString, shown);
        constexpr int layer = 5;
        const QString path = writeBareLayer(layer, spacing);
        // Removes the layer file however the test ends: a failed check returns early and would
        // otherwise leave it for later tests.
        const auto removeLayer = qScopeGuard([path] { QFile::remove(path); });
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Kept to show at the end that refusing has not rewritten the file.
        const QByteArray bytes = file.readAll();
        file.close();
        ObjListWindow &w = m_shared.get();
        QList<QGraphicsItem *> chosen;
        if (split) {
            QPainterPath threePaths;
            for (int i = 0; i < 3; ++i)
                threePaths.addRect(QRectF(1500 * i, 0, 1000, 1000));
            // Three separate rectangles in one path make a single vector shape, which Separate can
            // take apart.
            QGraphicsItem *vector = w.facade()->addScenePathItem(threePaths, true);
            w.facade()->setIndexLayer(vector, layer);
            w.facade()->setUseLayer(vector, true);
            chosen << vector;
            w.list()->clearSelection();
            w.list()->item(0)->setSelected(true);
            w.facade()->setSelected(vector, true);
        } else {
            chosen << w.addSquare(0) << w.addSquare(2000);
            // Only the first square, the upper row, is given the layer, since that row decides for
            // the new shape.
            w.facade()->setIndexLayer(chosen.first(), layer);
            w.selectTogether(chosen);
        }
        const ShortcutToolbar::Button button = split ? ShortcutToolbar::Separate : ShortcutToolbar::Combine;
        // The button is on even with the unusable layer: the file is judged on the click, not
        // before.
        QVERIFY(w.bar()->button(button)->isEnabled());
        const int history = w.facade()->getUndoStack()->count();
        // Prepared for the taken cases too, where it must remain unused.
        Prompt::Answers boxes({QVariant::fromValue(QMessageBox::Ok)});
        QTest::mouseClick(w.bar()->button(button), Qt::LeftButton);
        if (shown.isEmpty()) {
            // A usable spacing must work without a word: no box, at least one new history step,
            // and the source shape gone from the rows.
            QCOMPARE(boxes.requests().size(), 0);
            QVERIFY(w.facade()->getUndoStack()->count() > history);
            QVERIFY(!w.rowItems().contains(chosen.first()));
            QVERIFY(w.rowsMatchCanvas());
            return;
        }
        QCOMPARE(boxes.requests().size(), 1);
        QCOMPARE(boxes.requests().first().title, QStringLiteral("警告"));
        // The three texts are filled in by one arg() call, which does not look for place markers
        // in the text it has just put in.
        QCOMPARE(boxes.requests().first().text,
                 QStringLiteral("图层文件“%1”的填充间距“%2”不是大于 0 的数值（允许范围 > 0 … 1000 mm）\n%3")
                     .arg(QDir::toNativeSeparators(path), shown,
                          split ? QStringLiteral("未拆分，对象未做任何更改。") : QStringLiteral("未组合，对象未做任何更改。")));
        // An unchanged history count shows that the refusal comes before the first step, not by
        // undoing one.
        QCOMPARE(w.facade()->getUndoStack()->count(), history);
        QCOMPARE(w.rowItems(), chosen);
        QVERIFY(w.rowsMatchCanvas());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
    }

    // After New the bars show what they show over the empty canvas of a
    // window just opened: no object command on, the Lock box clear and
    // off. Before, the object bar, the Lock box and the shortcut row kept
    // the state of the objects selected before New deleted them.
    void newProjectLeavesTheBarsAsOverAnEmptyCanvas_data()
    {
        // Two ways to start a new project, each with one object and with several, as the bars
        // follow different states for the two selections.
        QTest::addColumn<QString>("road");
        QTest::addColumn<bool>("together"); // three squares, else one
        QTest::newRow("New button, one square") << "New button" << false;
        QTest::newRow("New button, three squares together") << "New button" << true;
        QTest::newRow("File > New, one square") << "File > New" << false;
        QTest::newRow("File > New, three squares together") << "File > New" << true;
    }
    void newProjectLeavesTheBarsAsOverAnEmptyCanvas()
    {
        QFETCH(QString, road);
        QFETCH(bool, together);
        ObjListWindow w;
        w.showAndWait();
        // The reference is taken from this very window before anything is drawn, which is why a
        // fresh one is needed.
        const QStringList empty = barStates(w);
        QGraphicsItem *a = w.addSquare(0);
        QGraphicsItem *b = w.addSquare(2000);
        QGraphicsItem *c = w.addSquare(4000);
        if (together) {
            w.selectTogether({a, b, c});
            // Distribution is on for three shapes together, so this button must go off again.
            QVERIFY(w.bar()->button(ShortcutToolbar::VDistribution)->isEnabled());
        } else {
            w.click(0);
            QCOMPARE(w.canvasSelection(), QList<QGraphicsItem *>{a});
            // A square drawn keeps its ratio: the box shows it locked.
            auto *lock = w.window.objectPropertyWidget()->findChild<QCheckBox *>(QStringLiteral("LockCheckBox"));
            QVERIFY(lock->isEnabled());
            QVERIFY(lock->isChecked());
        }
        // Without a difference here, the comparison at the end would hold even if New did nothing
        // to the bars.
        QVERIFY(barStates(w) != empty);

        // Answers the question New asks with Discard, as the drawn squares are unsaved.
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Discard)});
        if (road == QLatin1String("New button"))
            QTest::mouseClick(w.bar()->button(ShortcutToolbar::New), Qt::LeftButton);
        else
            action(w.window, "NewAction")->trigger();
        QCOMPARE(w.list()->count(), 0);
        QVERIFY(w.facade()->getGraphicsItems().isEmpty());
        // Covers buttons, menu entries, the Lock box and the Edit commands in one comparison.
        QCOMPARE(barStates(w), empty);
    }

    void cropRemovesTheCuttersRow()
    {
        QTemporaryDir folder;
        QImage image(200, 200, QImage::Format_RGB32);
        image.fill(Qt::black);
        const QString png = folder.filePath("photo.png");
        QVERIFY(image.save(png));
        ObjListWindow &w = m_shared.get();
        w.facade()->addImgToScene(png);
        // Waits for the image's row, as it may appear after the call returns.
        QTRY_COMPARE(w.list()->count(), 1);
        QGraphicsItem *photo = w.rowItem(0);
        QCOMPARE(w.facade()->getItemPropety(photo).id, int(ImageShapeId));
        // The drawing tool's rectangle is a polygon, which may cut an image.
        action(w.window, "actionRectAngle")->trigger();
        QTRY_COMPARE(w.list()->count(), 2);
        QGraphicsItem *cutter = w.rowItem(1);
        QGraphicsItem *cutter2 = w.addSquare(3000);
        QCOMPARE(w.list()->count(), 3);
        // Image and two shapes: distribution, not crop.
        w.selectTogether({photo, cutter, cutter2});
        // The two features exclude each other: three selected objects are for distribution, an
        // image with one shape is for cropping.
        QVERIFY(!w.bar()->button(ShortcutToolbar::CropImage)->isEnabled());
        QVERIFY(w.bar()->button(ShortcutToolbar::VDistribution)->isEnabled());
        w.selectTogether({photo, cutter});
        QVERIFY(w.bar()->button(ShortcutToolbar::CropImage)->isEnabled());
        QVERIFY(!w.bar()->button(ShortcutToolbar::VDistribution)->isEnabled());
        w.bar()->button(ShortcutToolbar::CropImage)->click();
        // The cutter is used up by the crop and loses its row, while the image keeps its own.
        QVERIFY(!w.rowItems().contains(cutter));
        QVERIFY(w.rowItems().contains(photo));
    }

    void splitPiecesTakeTheRowOfTheVectorShape()
    {
        ObjListWindow &w = m_shared.get();
        for (int i = 0; i < 4; ++i)
            w.addSquare(3000 * i);
        QPainterPath threePaths;
        for (int i = 0; i < 3; ++i)
            threePaths.addRect(QRectF(20000 + 1500 * i, 0, 1000, 1000));
        QGraphicsItem *vector = w.facade()->addScenePathItem(threePaths, true);
        QCOMPARE(w.facade()->getItemPropety(vector).id, int(VectorFileShapeId));
        w.addSquare(40000);
        // The vector shape goes to row 4 (rows are the job order).
        w.list()->clearSelection();
        w.list()->item(4)->setSelected(true);
        // Four squares fill rows 0 to 3, so the vector shape has row 4 and the last square row 5.
        QCOMPARE(w.rowItem(4), vector);
        // The row was selected in the list; the object has to be selected on the canvas as well,
        // as that is where Separate gets it from.
        w.facade()->setSelected(vector, true);
        QVERIFY(w.bar()->button(ShortcutToolbar::Separate)->isEnabled());
        w.bar()->button(ShortcutToolbar::Separate)->click();
        // Six rows less the vector shape plus its three pieces make 8. The pieces take rows 4 to 6
        // and the last square moves on to row 7.
        QCOMPARE(w.list()->count(), 8);
        QCOMPARE(w.selectedRows(), (QList<int>{4, 5, 6}));
        for (int r = 4; r <= 6; ++r)
            QCOMPARE(w.list()->item(r)->data(CustomListWidget::ShapeIdRole).toInt(), int(VectorFileShapeId));
        QVERIFY(!w.rowItems().contains(vector));
        // The pieces remain selected together, as a temporary group and not a permanent one.
        QVERIFY(w.temporaryGroupSelected());
        QVERIFY(w.rowsMatchCanvas());
    }

    void barStatesFollowTheSelection()
    {
        ObjListWindow &w = m_shared.get();
        ShortcutToolbar *bar = w.bar();
        // These are the states over an empty canvas with no step to redo and nothing selected. The
        // button's text is printed on failure to tell which one it was.
        for (auto b : {ShortcutToolbar::Redo, ShortcutToolbar::CropImage, ShortcutToolbar::VDistribution,
                       ShortcutToolbar::HDistribution, ShortcutToolbar::Group, ShortcutToolbar::Ungroup,
                       ShortcutToolbar::Combine, ShortcutToolbar::Separate})
            QVERIFY2(!bar->button(b)->isEnabled(), qPrintable(bar->button(b)->text()));
        for (QAction *a : bar->distributionActions())
            QVERIFY(!a->isEnabled());

        QGraphicsItem *a = w.addSquare(0);
        QGraphicsItem *b = w.addSquare(2000);
        QGraphicsItem *delay = w.addDelay();
        QVERIFY(delay);
        // One delay among the shapes is enough to turn off the grouping, distribution and crop
        // buttons.
        w.selectTogether({a, b, delay});
        QVERIFY(w.temporaryGroupSelected());
        for (auto off : {ShortcutToolbar::Group, ShortcutToolbar::Combine, ShortcutToolbar::VDistribution,
                         ShortcutToolbar::HDistribution, ShortcutToolbar::CropImage, ShortcutToolbar::Ungroup,
                         ShortcutToolbar::Separate})
            QVERIFY2(!bar->button(off)->isEnabled(), qPrintable(bar->button(off)->text()));

        // The same squares without the delay, which shows that the delay alone had blocked them.
        w.selectTogether({a, b});
        QVERIFY(bar->button(ShortcutToolbar::Group)->isEnabled());
        QVERIFY(bar->button(ShortcutToolbar::Combine)->isEnabled());
    }

    void undoShortcutAndSaveSignals()
    {
        ObjListWindow &w = m_shared.get();
        w.showAndWait();
        QSignalSpy undone(w.bar(), &ShortcutToolbar::sendUndoSignal);
        w.addSquare(0);
        QCOMPARE(w.list()->count(), 1);
        // Shortcuts work in the active window, so it is made active before the key is sent.
        w.window.activateWindow();
        QTest::keyClick(&w.window, Qt::Key_Z, Qt::ControlModifier);
        QTRY_COMPARE(undone.count(), 1);
        QCOMPARE(w.list()->count(), 0);
        QVERIFY(w.facade()->allGraphicsItems().isEmpty());

        // Save has two signals: one for a project without a file, which needs a path, and one
        // carrying the path of the file it already has.
        QSignalSpy saveAs(w.bar(), &ShortcutToolbar::sendsaveProject);
        QSignalSpy save(w.bar(), &ShortcutToolbar::sendfsaveProject);
        {
            Prompt::Answers cancel({QString()});
            w.bar()->button(ShortcutToolbar::Save)->click();
        }
        // The signal is sent although the dialog was cancelled.
        QCOMPARE(saveAs.count(), 1);
        QTemporaryDir folder;
        w.addSquare(0);
        QVERIFY(w.facade()->saveProject(folder.filePath("a.pvkx"), w.panel()->getListItmes()));
        // The second half needs a current project file. If saving through the facade has not set
        // one, opening the saved project does.
        if (w.facade()->getProjectFile().isEmpty())
            QVERIFY(w.facade()->openProject(folder.filePath("a.pvkx")));
        w.bar()->button(ShortcutToolbar::Save)->click();
        QCOMPARE(save.count(), 1);
        QCOMPARE(save.first().first().toString(), w.facade()->getProjectFile());
    }

    // The undo and redo buttons follow the history while the bar lives; a
    // bar closed before the history leaves no handler on it, so that the
    // history's later steps and its end reach no button.
    void undoButtonsEndWithTheBar()
    {
        // Tells how many handlers listen to the history's undo and redo states.
        struct WatchedStack : QUndoStack
        {
            int stateHandlers() const
            {
                // receivers() is protected in QObject, so counting takes a derived class.
                return receivers(SIGNAL(canUndoChanged(bool))) + receivers(SIGNAL(canRedoChanged(bool)));
            }
        };
        auto stack = std::make_unique<WatchedStack>();
        // The bar finds its history by this registered name, so the stack must be registered
        // before the bar is built. The next check makes sure that the lookup gives this stack and
        // no other.
        ObjectRegistry::registerObject(stack.get(), QStringLiteral("QUndoStack"));
        QCOMPARE(ObjectRegistry::find<QUndoStack>(QStringLiteral("QUndoStack")), stack.get());
        // The count before the bar exists is the one that must return once the bar is gone.
        const int before = stack->stateHandlers();
        auto bar = std::make_unique<ShortcutToolbar>();
        QVERIFY(stack->stateHandlers() > before);
        QToolButton *undo = bar->button(ShortcutToolbar::Undo);
        QToolButton *redo = bar->button(ShortcutToolbar::Redo);
        // A plain command does nothing when undone or redone; it is there to move the stack's
        // index.
        stack->push(new QUndoCommand(QStringLiteral("first")));
        QVERIFY(undo->isEnabled());
        QVERIFY(!redo->isEnabled());
        // The click must reach the stack itself: its index goes from 1 to 0, which swaps the two
        // buttons' states.
        QTest::mouseClick(undo, Qt::LeftButton);
        QCOMPARE(stack->index(), 0);
        QVERIFY(!undo->isEnabled());
        QVERIFY(redo->isEnabled());

        bar.reset();
        // The bar dies first here, so its connections must end with it although the stack lives
        // on.
        QCOMPARE(stack->stateHandlers(), before);
        // Each step changes what can be undone or redone, and the end of
        // the history says so once more.
        stack->redo();
        // The index goes from 0 to 1 with the redo, to 2 with this push and back to 1 with the
        // undo.
        stack->push(new QUndoCommand(QStringLiteral("second")));
        stack->undo();
        QCOMPARE(stack->index(), 1);
        stack.reset();
    }

    // A damaged project is refused, wherever it is opened from, in one
    // message made wholly of translated texts that names the file and the
    // reason with its details; the canvas stays as the operator had it.
    void damagedProjectIsRefusedInTheOperatorsLanguage_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QByteArray>("package"); // empty: no file at all
        QTest::addColumn<QString>("reason");
        // Marks a source text the way the installed translator marks what it translates. A part of
        // the message that skips translation lacks its mark and fails the comparison.
        const auto T = [](const char *source) { return MarkingTranslator::marked(QString::fromUtf8(source)); };
        const auto atLine = [&T](int line, const QString &reason) { return T("第 %1 行：%2").arg(line).arg(reason); };
        const auto element = [&T](const char *name, const QString &reason) {
            // The line is always 3, as these elements are written without line breaks and
            // documentOf() starts them there.
            return T("第 %1 行：“%2”元素无法使用：%3").arg(3).arg(QLatin1String(name), reason);
        };
        const QByteArray rect = "<rect m_m11=\"1\" m_m22=\"1\" m_m33=\"1\"><param width=\"100\" height=\"100\">"
                                "<data1 len=\"1\"><data0 len=\"3\" x0=\"0\" y0=\"0\" x1=\"100\" y1=\"0\" "
                                "x2=\"100\" y2=\"100\"/></data1></param></rect>";
        // Changes a copy, so each case differs from the intact rectangle by a single defect.
        const auto rectWith = [&rect](const QByteArray &from, const QByteArray &to) {
            return QByteArray(rect).replace(from, to);
        };
        const QByteArray whole = projectOf(documentOf(rect));
        // A small DXF drawing with one LINE from (0, 0) to (10, 0), valid in itself.
        const QByteArray line =
            "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n10\n21\n0\n0\nENDSEC\n0\nEOF\n";
        const QString open = QStringLiteral("File > Open");

        QTest::newRow("truncated document")
            << open << projectOf(documentOf(rect).chopped(30)) << atLine(3, T("文档不完整，在此提前结束"));
        QTest::newRow("mismatched end tag")
            << open << projectOf(documentOf(rect + "\n</rect>")) << atLine(4, T("文档在第 %1 列格式有误").arg(7));
        QTest::newRow("no canvas") << open << packageOf({{"damaged.prj", "<?xml version=\"1.0\"?><laser/>"}})
                                   << T("不是工程文档：其中没有画布");
        QTest::newRow("coordinate beyond range")
            << open << projectOf(documentOf(rectWith("<rect ", "<rect x=\"1e12\" ")))
            << element("rect", T("%1=\"%2\" 超出坐标范围（最大 %3 个单位）").arg("x", "1e12", "1e+09"));
        // A comma as the decimal separator makes the value unreadable as a number.
        QTest::newRow("point that is not a number")
            << open
            << projectOf(documentOf("<model3D m_m11=\"1\" m_m22=\"1\" m_m33=\"1\"><param width=\"100\" "
                                    "height=\"100\"><contourGroups><contourGroup><contour><point x=\"1,5\" y=\"0\"/>"
                                    "</contour></contourGroup></contourGroups></param></model3D>"))
            << atLine(3, T("点坐标解析错误"));
        // The count is checked against the points present, three, so a huge number must not lead
        // to room being made for it.
        QTest::newRow("point count beyond the points held")
            << open << projectOf(documentOf(rectWith("data0 len=\"3\"", "data0 len=\"2000000000\"")))
            << element("rect", T("“%1”声明了 %2 个点，但最多只含 %3 个").arg("data0").arg(2000000000).arg(3));
        // A point at 100 scaled by 1e12 lies at 1e14, far beyond 1e10. The limit for a plain
        // coordinate, tested above, is lower: 1e9.
        QTest::newRow("outline's transform beyond the limit")
            << open << projectOf(documentOf(rectWith("m_m11=\"1\"", "m_m11=\"1e12\"")))
            << element("rect", T("其变换使轮廓超出 %1 个单位的范围").arg("1e+10"));
        QTest::newRow("drawing's transform beyond the limit")
            << open
            << projectOf(documentOf("<dxf m_m11=\"1e12\" m_m22=\"1\" m_m33=\"1\"><param width=\"10\" "
                                    "height=\"0\" dxfPath=\"line.dxf\"/></dxf>"),
                         {{"line.dxf", line}})
            << element("dxf", T("其变换使图纸超出 %1 个单位的范围").arg("1e+10"));
        // 20000 x 20000 is 400 million cells against a limit of one million.
        QTest::newRow("array beyond the cell limit")
            << open
            << projectOf(documentOf(rectWith("</param>",
                                             "</param><array m_array_cols=\"20000\" "
                                             "m_array_rows=\"20000\"><array_offset/></array>")))
            << element("rect",
                       T("%1 x %2 个单元的阵列超过一个对象最多可有的 %3 个单元").arg(20000).arg(20000).arg(1000000));
        // 65 levels is the first depth over the limit of 64.
        QTest::newRow("groups nested too deep") << open
                                                << projectOf(documentOf(QByteArray("<group keep=\"1\">").repeated(65)
                                                                        + rect + QByteArray("</group>").repeated(65)))
                                                << atLine(3, T("组的嵌套超过 %1 层").arg(64));
        QTest::newRow("package without its canvas document")
            << open << packageOf({{"line.dxf", line}}) << T("工程包中没有画布文档 %1").arg("damaged.prj");
        // Half the package still holds the entry count and the name; the cut falls in the data of
        // entry 1, which the message names.
        QTest::newRow("package cut short")
            << open << whole.chopped(whole.size() / 2) << T("工程包已损坏：第 %1 项不完整").arg(1);
        // The empty package means that no file is written, so the recent entry points to nothing.
        QTest::newRow("recent project that is gone")
            << QStringLiteral("recent list") << QByteArray() << T("文件不存在");
        QTest::newRow("truncated document from the command line")
            << QStringLiteral("command line") << projectOf(documentOf(rect).chopped(30))
            << atLine(3, T("文档不完整，在此提前结束"));
    }

    void damagedProjectIsRefusedInTheOperatorsLanguage()
    {
        QFETCH(QString, road);
        QFETCH(QByteArray, package);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const auto write = [](const QString &path, const QByteArray &bytes) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
        const QString kept = folder.filePath(QStringLiteral("kept.pvkx"));
        QByteArray squares;
        for (const char *x : {"0", "2000", "4000"})
            squares += "<rect x=\"" + QByteArray(x)
                + "\" m_m11=\"1\" m_m22=\"1\" m_m33=\"1\"><param width=\"100\" "
                  "height=\"100\"><data1 len=\"1\"><data0 len=\"4\" x0=\"0\" y0=\"0\" x1=\"100\" y1=\"0\" "
                  "x2=\"100\" y2=\"100\" x3=\"0\" y3=\"100\"/></data1></param></rect>\n";
        // An intact project is opened first, so that a refusal has rows, an order and a title it
        // could spoil.
        QVERIFY(write(kept, projectOf(documentOf(squares))));
        const QString damaged = folder.filePath(QStringLiteral("damaged.pvkx"));
        if (!package.isEmpty())
            QVERIFY(write(damaged, package));
        {
            QSettings settings(TolvicWidget::systemSettingsPath(), QSettings::IniFormat);
            // Set for each road, but only the recent list road uses it.
            settings.setValue("Project/recentFileList", QStringList{damaged});
        }
        // The recent list is read as the window is built.
        std::unique_ptr<ObjListWindow> own;
        if (road == QLatin1String("recent list")) {
            // Drops the shared window first, so that a window built after the settings were
            // written takes its place.
            m_shared.reset();
            own = std::make_unique<ObjListWindow>();
        }
        ObjListWindow &w = own ? *own : m_shared.get();
        w.window.DoubleClickedPrj(kept);
        QCOMPARE(w.list()->count(), 3);
        // The marking order the operator set, which differs from the
        // canvas's own; a selected object and a zoomed view.
        w.list()->item(2)->setSelected(true);
        w.list()->MovetoTheFirstOne();
        // Selection and zoom are changed from their defaults too, since a reset to defaults would
        // otherwise go unseen.
        w.facade()->setSelected(w.rowItem(1), true);
        action(w.window, "EnlargeAction")->trigger();
        const QList<QGraphicsItem *> rows = w.rowItems();
        const QStringList before = canvasState(w);
        QSignalSpy opened(w.bar(), &ShortcutToolbar::sendopenProject);
        QSignalSpy reopened(&w.window, &TolvicWidget::openRecentPrjSiganl);

        // Installed after the window was built and the state recorded, so only texts translated
        // from here on are marked. It has to live until the message has been compared.
        const MarkingTranslator translated;
        QList<QVariant> answers{QVariant::fromValue(QMessageBox::Ok)};
        // File > Open asks for a file before the message appears, so its path goes in front; the
        // other roads ask for no file.
        if (road == QLatin1String("File > Open"))
            answers.prepend(damaged);
        Prompt::Answers prompts(answers);
        if (road == QLatin1String("File > Open")) {
            action(w.window, "OpenAction")->trigger();
        } else if (road == QLatin1String("recent list")) {
            QAction *recent = nullptr;
            for (QAction *a : w.window.findChildren<QAction *>()) {
                // Hidden actions are passed over, as the operator could not choose one.
                if (a->isVisible() && a->data().toString() == damaged)
                    recent = a;
            }
            QVERIFY(recent);
            recent->trigger();
        } else {
            w.window.DoubleClickedPrj(damaged);
        }

        QList<Prompt::Request> messages = prompts.requests();
        // Leaves out the request of the file dialog, so that one message is expected on each road.
        messages.removeIf([](const Prompt::Request &r) { return r.kind != Prompt::Kind::Message; });
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first().title, MarkingTranslator::marked(QStringLiteral("提示")));
        QCOMPARE(messages.first().text,
                 MarkingTranslator::marked(QStringLiteral("无法打开工程 %1：%2"))
                     .arg(QStringLiteral("damaged.pvkx"), reason));
        QCOMPARE(prompts.unanswered(), 0);
        // Compared by pointer: reloading the old project would give equal text in canvasState()
        // but other objects.
        QCOMPARE(w.rowItems(), rows);
        QCOMPARE(canvasState(w), before);
        // Listeners to these two signals must not hear of an opening that failed.
        QCOMPARE(opened.count(), 0);
        QCOMPARE(reopened.count(), 0);
    }

    void cancelledOpenChangesNothing()
    {
        ObjListWindow &w = m_shared.get();
        QGraphicsItem *a = w.addSquare(0);
        // Remembers one square while the canvas will hold two, so a cancelled Open that rebuilt
        // this list would show.
        LastObjList::items = {a};
        QSignalSpy opened(w.bar(), &ShortcutToolbar::sendopenProject);
        w.addSquare(2000);
        {
            // An empty path stands for a file dialog that was cancelled.
            Prompt::Answers cancel({QString()});
            w.bar()->button(ShortcutToolbar::Open)->click();
            QCOMPARE(cancel.requests().size(), 1);
        }
        QCOMPARE(opened.count(), 0);
        QCOMPARE(LastObjList::items, QList<QGraphicsItem *>{a});
        QCOMPARE(w.list()->count(), 2);
    }

    void pasteNeedsACopyAndAStillLivingGroup()
    {
        ObjListWindow &w = m_shared.get();
        QGraphicsItem *a = w.addSquare(0);
        QGraphicsItem *b = w.addSquare(2000);
        QSignalSpy pasted(w.bar(), &ShortcutToolbar::pasteSignal);
        w.facade()->setSelected(a, true);
        // An object is selected but was never copied, so Paste must neither signal nor add a row.
        w.bar()->button(ShortcutToolbar::Paste)->click();
        QCOMPARE(pasted.count(), 0);
        QCOMPARE(w.list()->count(), 2);

        // A copied multi-selection pastes one row per member, all selected.
        w.selectTogether({a, b});
        w.bar()->button(ShortcutToolbar::Copy)->click();
        // What was copied is a temporary group, and it is gone before Paste is pressed. Pasting
        // therefore must not depend on that group still existing.
        w.facade()->setSelected(nullptr, false); // dissolves the copied group
        w.facade()->selectedUnGroup();
        w.bar()->button(ShortcutToolbar::Paste)->click();
        QCOMPARE(pasted.count(), 1);
        QVERIFY(w.rowsMatchCanvas());
    }

    void labelsKeepTenPointsAtHalfScale()
    {
        ObjListWindow w;
        QToolButton *button = w.bar()->button(ShortcutToolbar::New);
        QFont font = button->font();
        font.setPointSize(12);
        button->setFont(font);
        button->setProperty("baseFontSize", 12.0);
        w.bar()->applyScale(0.5);
        // Half of the base size 12 would be 6, so the lower limit of 10 takes over. The icon has
        // no such limit in this case.
        QCOMPARE(button->font().pointSize(), 10);
        QCOMPARE(button->iconSize(), QSize(20, 12));
        w.bar()->applyScale(1.5);
        // Scaling starts from the base size, 12 * 1.5 = 18. Starting from the 10 now in use would
        // give 15, so the steps do not add up.
        QCOMPARE(button->font().pointSize(), 18);
    }

    void seededEditsKeepRowsAndCanvasInStep_data()
    {
        QTest::addColumn<quint32>("seed");
        // Fixed seeds make the same steps come again when a case fails.
        QTest::newRow("seed 1") << 1u;
        QTest::newRow("seed 41") << 41u;
        QTest::newRow("seed 2026") << 2026u;
    }

    void seededEditsKeepRowsAndCanvasInStep()
    {
        QFETCH(quint32, seed);
        ObjListWindow &w = m_shared.get();
        QRandomGenerator random(seed);
        QStringList steps;
        for (int step = 0; step < 40; ++step) {
            // Six equal chances: one each for adding, deleting, grouping and redo, and two for
            // undo.
            const int kind = random.bounded(6);
            const QList<QGraphicsItem *> rows = w.rowItems();
            // Grouping needs two different rows, and a short list would soon run empty, so fewer
            // than two rows force an addition whatever was drawn.
            if (kind == 0 || rows.size() < 2) {
                w.addSquare(2000 * random.bounded(20));
                steps << "add";
            } else if (kind == 1) {
                w.facade()->setSelected(rows.at(random.bounded(rows.size())), true);
                w.bar()->deleteSelected();
                steps << "delete";
            } else if (kind == 2) {
                w.selectTogether({rows.first(), rows.last()});
                w.bar()->button(ShortcutToolbar::Group)->click();
                steps << "group";
            } else if (kind == 3 || kind == 4) {
                w.bar()->button(ShortcutToolbar::Undo)->click();
                steps << "undo";
            } else {
                // Redo is often unavailable, since a new edit ends it; the step is still noted, so
                // the trail has one word per round.
                if (w.bar()->button(ShortcutToolbar::Redo)->isEnabled())
                    w.bar()->button(ShortcutToolbar::Redo)->click();
                steps << "redo";
            }
            // Checked after each step, not just at the end, so the printed trail stops at the step
            // that broke the match.
            QVERIFY2(w.rowsMatchCanvas(), qPrintable(steps.join(' ')));
        }
    }

    void tabShowsTheRows()
    {
        ObjListWindow &w = m_shared.get();
        w.showAndWait();
        w.addSquare(0, 0);
        w.addSquare(2000, 1);
        auto *tabs = w.window.findChild<QTabWidget *>();
        QVERIFY(tabs);
        // indexOf() gives -1 when the panel is not a page of this tab widget, which the next check
        // catches.
        const int index = tabs->indexOf(w.panel());
        QVERIFY(index >= 0);
        QCOMPARE(tabs->tabText(index), QStringLiteral("对象列表"));
        tabs->setCurrentIndex(index);
        QTRY_VERIFY(w.list()->isVisible());
        const QImage shot = w.panel()->grab().toImage();
        // Pictures are saved only if the variable names a folder; the test itself does not depend
        // on them.
        const QByteArray dir = qgetenv("VELTRANE_GRAB_DIR");
        if (!dir.isEmpty()) {
            shot.save(QString::fromLocal8Bit(dir) + "/objlist-tab.png");
            w.window.grab().save(QString::fromLocal8Bit(dir) + "/objlist-window.png");
        }
        // The selected second row is painted in the selection blue.
        const QRect row = w.list()->visualItemRect(w.list()->item(1));
        // The picture is of the panel, so the point is mapped from the viewport to it. Two pixels
        // from the left edge lies in the row's margin, clear of icon and text.
        const QPoint inRow = w.list()->viewport()->mapTo(w.panel(), row.topLeft() + QPoint(2, row.height() / 2));
        QCOMPARE(shot.pixelColor(inRow), QColor(21, 140, 197));
    }
};

VELTRANE_TEST(TestObjListWindow)
#include "tst_ObjListWindow.moc"
