/*
 * Runs the whole main window, TolvicWidget, against settings files in a test folder. A case that
 * depends on stored state writes the files first, builds its window and then reads the files back.
 * Cases listed in sharesTheWindow borrow one window from sharedWindow; init ends it before other
 * cases, and cleanup ends it after a failure and deletes the configuration folder after every
 * case. Answers to message boxes are set up before the action that opens them, through BoxAnswerer
 * or Prompt::Answers, because a modal box would otherwise hold up the run.
 */
#include "BoxAnswerer.h"
#include "LogCapture.h"

#include "Device/ConfigSettings.h"
#include "Device/ConnectDevicesWidget.h"
#include "GeneralWidget/MarkTipDialog.h"
#include "GeneralWidget/Prompt.h"
#include "GeneralWidget/MaterialDepot/MaterialDepotWidget.h"
#include "ObjectRegistry.h"
#include "SystemSwitches.h"
#include "TolvicWidget.h"
#include "stl3D/stl3DModelWidget.h"
#include "facade/Quarvel.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSplitter>
#include <QStatusBar>
#include <QStandardItemModel>
#include <QTabWidget>
#include "TestWait.h"
#include <QToolBar>
#include <QWheelEvent>

#include <memory>

#include "TestRegistry.h"

namespace {
// The program's own menu bar: the camera window, a window of its own among
// the main window's children, has one of the same name.
QMenuBar *programMenuBar(QWidget &window)
{
    // findChildren also descends into child widgets that are windows of their own. window() gives
    // the nearest window around a bar, which tells the two apart.
    for (QMenuBar *bar : window.findChildren<QMenuBar *>(QStringLiteral("menubar"))) {
        if (bar->window() == &window)
            return bar;
    }
    return nullptr;
}
} // namespace

// The whole main window offscreen, over the test-mode data folder.
class TestMainWindow : public QObject
{
    Q_OBJECT
private:
    static QString settingsPath() { return TolvicWidget::systemSettingsPath(); }

    static void resetFiles()
    {
        // The folder goes too, not just its files, so a case that writes there directly may have
        // to create it again.
        QDir(TolvicWidget::markConfigFolder()).removeRecursively();
    }

    static QStringList visibleTexts(QMenu *menu)
    {
        // Hidden actions and separators are left out, so positions in the result count visible
        // entries and not the menu's actions.
        QStringList texts;
        for (QAction *action : menu->actions()) {
            if (action->isVisible() && !action->isSeparator())
                texts << action->text();
        }
        return texts;
    }

    // Cases that only read the window as it is built, or put back what they
    // change, share one window across a run of such cases, as building it
    // took most of each; any other case ends it first, as those look up the
    // window's registered parts or build theirs from stored settings.
    std::unique_ptr<TolvicWidget> m_shared;

    static bool sharesTheWindow()
    {
        // The names must match the slots exactly. A case that calls sharedWindow without being
        // listed still works, as init has dropped the window and a new one is built. A listed case
        // must leave the window as it found it.
        static const QByteArrayList sharing{"visibleMenuActions", "functionKeysClickWorkButtons",
                                            "pauseButtonMirrorsTheMarkingPanel", "everyStyleSheetIsLoaded",
                                            "projectThatFailsToOpenStaysOutOfTheList", "dragEnter"};
        return sharing.contains(QByteArray(QTest::currentTestFunction()));
    }
    TolvicWidget &sharedWindow()
    {
        // Built on first use, so a run of other cases never pays for it.
        if (!m_shared)
            m_shared = std::make_unique<TolvicWidget>();
        return *m_shared;
    }

    static QStringList statusTexts(TolvicWidget &window)
    {
        QStringList texts;
        for (QLabel *label : window.statusBar()->findChildren<QLabel *>())
            texts << label->text();
        return texts;
    }

private slots:
    void initTestCase()
    {
        // Test mode must be on before the first reset, since resetFiles deletes the whole
        // configuration folder.
        QStandardPaths::setTestModeEnabled(true);
        resetFiles();
    }

    void init()
    {
        // Runs before each data row as well, and the rows of a listed case keep the same window.
        if (!sharesTheWindow())
            m_shared.reset();
    }
    void cleanup()
    {
        // A failed case may have left the window as no new one is.
        if (QTest::currentTestFailed())
            m_shared.reset();
        // Comes after the window's end, so that files written while it goes are deleted too.
        resetFiles();
    }
    // Ends the window while the application still exists, as widgets must not outlive it. Without
    // this the last shared window would stay until the test object goes.
    void cleanupTestCase() { m_shared.reset(); }

    // Runs first: the first show of the process stores the default layout.
    void firstShowStoresSplitterLayout()
    {
        TolvicWidget window;
        window.resize(1600, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The file need not exist as soon as the window is exposed, so this keeps processing
        // events and checking for up to three seconds.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(TolvicWidget::splitterStatePath()), 3000);
        QSettings store(TolvicWidget::splitterStatePath(), QSettings::IniFormat);
        QVERIFY(!store.value("RightSplitter/State").toByteArray().isEmpty());
        QVERIFY(!store.value("CenterSplitter/State").toByteArray().isEmpty());

        // Every menu title fits in the bar, none hides behind its overflow
        // arrow.
        auto *overflow = programMenuBar(window)->findChild<QWidget *>(QStringLiteral("qt_menubar_ext_button"));
        // The button may be missing altogether, which is as good as hidden.
        QVERIFY(!overflow || !overflow->isVisible());

        // The window as the user meets it.
        const QPixmap shot = window.grab();
        // grab counts device pixels and size() logical ones, so the two agree at a pixel ratio of
        // 1.
        QCOMPARE(shot.size(), window.size());
        QVERIFY(shot.save(QStringLiteral(TEST_SHOT_DIR "/mainwindow.png")));
        // Menus, tool bars, buttons and status bar draw more than a few colours.
        const QImage image = shot.toImage();
        QSet<QRgb> colours;
        // Looks at every fourth pixel in both directions: 400 by 225 samples for a window of 1600
        // by 900, a sixteenth of the whole.
        for (int y = 0; y < image.height(); y += 4) {
            for (int x = 0; x < image.width(); x += 4)
                colours.insert(image.pixel(x, y));
        }
        // An empty or unpainted window would show a handful of colours at most. The count is
        // printed on failure.
        QVERIFY2(colours.size() > 8, qPrintable(QString::number(colours.size())));
    }

    void registersComponentsInOrder()
    {
        TolvicWidget window;
        const QStringList names = ObjectRegistry::registeredNames();
        // Earlier windows of this process registered the same names first.
        const int start = names.lastIndexOf(QStringLiteral("Quarvel"));
        QVERIFY(start >= 0);
        // Cutting at the last "Quarvel" leaves this window's own registrations. The list keeps
        // repeated names, so ConfigSettings appears twice, and a component built earlier or later
        // fails the comparison.
        QCOMPARE(names.mid(start),
                 (QStringList{"Quarvel", "QGraphicsView", "QUndoStack", "ComNetwork", "MarkTipDialog", "MainWindow",
                              "ConfigSettings",
                              "QTimer",
                              "ConnectDevicesWidget", "ConfigSettings", "PluseFrequencyMap", "ObjListWidget",
                              "MaterialParWidget", "MarkSettingsWidget", "SystemSettingWidget", "PowerMapping",
                              "Stl3dModel", "Relief3D", "MaterialDepotWidget", "MarkColoursWidget", "FillWidget", "m_dragHandle"}));
        // The components of this window answer their names, not those of
        // windows built before it.
        QCOMPARE(ObjectRegistry::findObject(QStringLiteral("ConnectDevicesWidget")), window.connectPanel());
        QCOMPARE(ObjectRegistry::findObject(QStringLiteral("Quarvel")), window.quarvel());
        QCOMPARE(ObjectRegistry::findObject(QStringLiteral("MarkColoursWidget"))->parent(), &window);
        QCOMPARE(ObjectRegistry::findObject(QStringLiteral("MainWindow")), window.cameraWindow());
        QCOMPARE(window.cameraWindow()->parent(), &window);
        auto *tip = ObjectRegistry::find<MarkTipDialog>(QStringLiteral("MarkTipDialog"));
        QCOMPARE(tip, window.markTipDialog());
        QCOMPARE(tip->parent(), &window);
        // The window has not been shown, so isVisible would be false for any of its widgets;
        // isHidden tells whether the button itself was hidden.
        QVERIFY(!tip->pauseButton()->isHidden());
        QCOMPARE(tip->findChild<QLabel *>(QStringLiteral("tipLabel"))->text(), QStringLiteral("流水线移动..."));
        QVERIFY(window.quarvel()->getUndoStack());
        auto *settings = ObjectRegistry::find<ConfigSettings>(QStringLiteral("ConfigSettings"));
        QVERIFY(settings);
        QCOMPARE(QFileInfo(settings->fileName()).fileName(), QStringLiteral("SystemSeting.ini"));
        // Building the window is enough to create the settings file, without any change by the
        // user.
        QVERIFY(QFile::exists(settingsPath()));
    }

    // Each component may use those built before it, so they go in reverse
    // order, and all before the scene, whose items the history may still
    // hold. None is left behind for a later window to find.
    void componentsGoInReverseOrder()
    {
        QStringList gone;
        QStringList registered;
        {
            // The inner scope ends the window before gone is compared, while the lists outside
            // survive to receive the names.
            TolvicWidget window;
            const QStringList names = ObjectRegistry::registeredNames();
            registered = names.mid(names.lastIndexOf(QStringLiteral("Quarvel")));
            // The entries are not in the order expected below, so a correct result cannot come
            // from the order of the connections.
            const QList<QPair<QString, QObject *>> watched = {
                {"Quarvel", window.quarvel()},
                {"QUndoStack", ObjectRegistry::findObject(QStringLiteral("QUndoStack"))},
                {"MainWindow", window.cameraWindow()},
                {"MarkTipDialog", ObjectRegistry::findObject(QStringLiteral("MarkTipDialog"))},
                {"ComNetwork", ObjectRegistry::findObject(QStringLiteral("ComNetwork"))},
                {"ConfigSettings", ObjectRegistry::findObject(QStringLiteral("ConfigSettings"))},
                {"ConnectDevicesWidget", window.connectPanel()},
                {"PluseFrequencyMap", ObjectRegistry::findObject(QStringLiteral("PluseFrequencyMap"))},
                {"PowerMapping", ObjectRegistry::findObject(QStringLiteral("PowerMapping"))},
                {"Stl3dModel", ObjectRegistry::findObject(QStringLiteral("Stl3dModel"))},
                {"Relief3D", ObjectRegistry::findObject(QStringLiteral("Relief3D"))},
                {"MaterialDepotWidget", ObjectRegistry::findObject(QStringLiteral("MaterialDepotWidget"))},
                {"MarkColoursWidget", ObjectRegistry::findObject(QStringLiteral("MarkColoursWidget"))},
                {"scene", window.canvasView()->scene()},
            };
            for (const auto &[name, object] : watched) {
                QVERIFY2(object, qPrintable(name));
                // destroyed is emitted from the QObject destructor, so the names arrive in the
                // order of destruction. The name is copied into the lambda, because watched has
                // gone out of scope with the window's block in mind and a structured binding
                // cannot portably be captured by plain name.
                connect(object, &QObject::destroyed, this, [&gone, name = name] { gone << name; });
            }
        }
        QCOMPARE(gone, (QStringList{"MarkColoursWidget", "MaterialDepotWidget", "Relief3D", "Stl3dModel", "PowerMapping", "PluseFrequencyMap",
                                    "ConnectDevicesWidget", "ConfigSettings", "MainWindow",
                                    "MarkTipDialog", "ComNetwork", "QUndoStack", "Quarvel", "scene"}));
        // Covers the registered names that were not watched as well. A null result also shows that
        // no object of an earlier window answers in place of the one that went.
        for (const QString &name : std::as_const(registered))
            QVERIFY2(!ObjectRegistry::findObject(name), qPrintable(name));
    }

    void visibleMenuActions()
    {
        TolvicWidget &window = sharedWindow();
        QMenuBar *bar = programMenuBar(window);
        QVERIFY(bar);
        QStringList titles;
        for (QAction *action : bar->actions())
            titles << action->text();
        QCOMPARE(titles, (QStringList{"文件", "视图", "编辑", "设置", "工具", "语言", "帮助"}));

        // The program's own menus: the 3D pages embed views with menus of their own.
        auto menu = [&](const char *name) { return bar->findChild<QMenu *>(QLatin1String(name)); };
        // No recent projects are stored, so the exit entry follows "save as" directly; stored ones
        // would appear between the two.
        QCOMPARE(visibleTexts(menu("file_menu")), (QStringList{"新建", "打开", "保存", "另存为", "退出"}));
        QCOMPARE(visibleTexts(menu("menuview")),
                 (QStringList{"放大", "缩小", "原始大小", "显示网格", "显示辅助线"}));
        QCOMPARE(visibleTexts(menu("menuEdit")),
                 (QStringList{"添加对象", "复制", "粘贴", "撤销", "恢复", "群组", "分离群组", "组合对象", "分离对象",
                              "矩阵", "填充"}));
        QCOMPARE(visibleTexts(menu("menuaddObj")),
                 (QStringList{"线", "折线", "曲线", "矩形", "圆", "圆角矩形", "多边形", "固定文本", "位图", "条形码",
                              "二维码"}));
        QCOMPARE(visibleTexts(menu("menuSettings")),
                 (QStringList{"矫正", "激光器", "端口", "系统设置", "升级固件", "设备配置"}));
        QCOMPARE(visibleTexts(menu("menu")), (QStringList{"材料测试", "导出日志"}));
        QCOMPARE(visibleTexts(menu("menu_4")),
                 (QStringList{"中文", "英文", "葡萄牙", "西班牙", "法语", "日语", "德语", "意大利语"}));
        QCOMPARE(visibleTexts(menu("Helpmenu")), QStringList{"关于"});

        auto action = [&](const char *name) { return window.findChild<QAction *>(QLatin1String(name)); };
        // These four must be disabled in a window where nothing has been selected yet.
        for (const char *name : {"GroupAction", "SeparateGAction", "ComposObjAction", "SeparateAction"})
            QVERIFY2(!action(name)->isEnabled(), name);
        QCOMPARE(action("CopyAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
        QCOMPARE(action("PasteAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+V")));
    }

    void functionKeysClickWorkButtons_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("button");
        QTest::newRow("F1 previews") << int(Qt::Key_F1) << "SendPreviewBtn";
        QTest::newRow("F2 starts") << int(Qt::Key_F2) << "SendLaserDateBtn";
        QTest::newRow("Esc stops") << int(Qt::Key_Escape) << "StopBtn";
    }

    void functionKeysClickWorkButtons()
    {
        QFETCH(int, key);
        QFETCH(QString, button);
        TolvicWidget &window = sharedWindow();
        window.show();
        // Keyboard shortcuts work in the active window, so the key press must wait until the
        // window has become active.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Names are appended, not replaced: a second button, or the same one clicked twice, makes
        // the text longer and fails the comparison.
        QString clicked;
        QObject listening; // ends the connections with the case
        // Listens to every push button below the window, including those in its dialogs, to catch
        // a key that reaches the wrong one.
        for (QPushButton *b : window.findChildren<QPushButton *>()) {
            connect(b, &QPushButton::clicked, &listening, [&clicked, b] { clicked += b->objectName(); });
        }
        // click() does nothing on a disabled button, so this separates a disabled button from a
        // key that is not connected.
        QVERIFY(window.findChild<QPushButton *>(button)->isEnabled());
        // Without a controller a preview or start is refused in a message.
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        QTest::keyClick(&window, Qt::Key(key));
        QCOMPARE(clicked, button);
        // Stopping raises no message, whereas the other two keys raise exactly one.
        QCOMPARE(answers.requests().size(), key == Qt::Key_Escape ? 0 : 1);
    }

    void autoSendLaysOutTheButtons()
    {
        TolvicWidget window;
        // The grid belongs to the widget that holds the work buttons, so it is reached through the
        // parent of one of them.
        auto *grid = window.findChild<QPushButton *>(QStringLiteral("SendPreviewBtn"))->parentWidget()
                         ->findChild<QGridLayout *>(QStringLiteral("workButtonGrid"));
        QVERIFY(grid);
        auto span = [&](const char *name) {
            int row, column, rows, columns;
            // The tip dialog, a child of the window too, has a "PauseBtn" of its own.
            auto *button = grid->parentWidget()->findChild<QPushButton *>(QLatin1String(name),
                                                                          Qt::FindDirectChildrenOnly);
            grid->getItemPosition(grid->indexOf(button), &row,
                                  &column, &rows, &columns);
            // Row, column and column span; the row span is read but left out, as getItemPosition
            // fills in all four.
            return QList<int>{row, column, columns};
        };
        // A first start stores autoSend = true.
        QVERIFY(window.findChild<QPushButton *>(QStringLiteral("PreviewBtn"))->isHidden());
        QVERIFY(window.findChild<QPushButton *>(QStringLiteral("StartWorkBtn"))->isHidden());
        // The grid has four columns: with two buttons in the upper row, each takes two of them.
        QCOMPARE(span("SendPreviewBtn"), (QList<int>{0, 0, 2}));
        QCOMPARE(span("SendLaserDateBtn"), (QList<int>{0, 2, 2}));

        // Without automatic sending all four buttons share the upper row, one column each, and
        // pause and stop take two columns each below.
        window.onUpdateBtn(false);
        QVERIFY(!window.findChild<QPushButton *>(QStringLiteral("PreviewBtn"))->isHidden());
        QCOMPARE(span("PreviewBtn"), (QList<int>{0, 0, 1}));
        QCOMPARE(span("SendPreviewBtn"), (QList<int>{0, 1, 1}));
        QCOMPARE(span("StartWorkBtn"), (QList<int>{0, 2, 1}));
        QCOMPARE(span("SendLaserDateBtn"), (QList<int>{0, 3, 1}));
        QCOMPARE(span("PauseBtn"), (QList<int>{1, 0, 2}));
        QCOMPARE(span("StopBtn"), (QList<int>{1, 2, 2}));
    }

    void pauseButtonMirrorsTheMarkingPanel()
    {
        TolvicWidget &window = sharedWindow();
        QPushButton *pause = window.pauseButton();
        QCOMPARE(pause->objectName(), QStringLiteral("PauseBtn"));
        // The text also selects the style sheet, so both are checked after a change.
        window.setPauseButtonText(QStringLiteral("恢复"));
        QCOMPARE(pause->text(), QStringLiteral("恢复"));
        QVERIFY(pause->styleSheet().startsWith("QPushButton#PauseBtn{border: 0px solid gray"));
        // An empty text is ignored: the button keeps its caption instead of going blank.
        window.setPauseButtonText(QString());
        QCOMPARE(pause->text(), QStringLiteral("恢复"));
        // Ends on the pause caption, the state in which the shared window is left for later cases.
        window.setPauseButtonText(QStringLiteral("暂停"));
        QVERIFY(pause->styleSheet().startsWith("QPushButton#PauseBtn{background-color: #ffffff"));
    }

    // The sheets come from resources: a name missing from the resource file
    // would silently leave its widget plain.
    void everyStyleSheetIsLoaded()
    {
        TolvicWidget &window = sharedWindow();
        QVERIFY(window.styleSheet().contains(QStringLiteral("QMenuBar[theme=\"white\"]")));
        QVERIFY(window.findChild<QToolBar *>(QStringLiteral("toolBar"))->styleSheet().contains("border-Top"));
        // The name doubles as the failure message and tells which of the two tool bars lacks its
        // sheet.
        for (const char *name : {"topToolBar", "topToolBar_2"})
            QVERIFY2(window.findChild<QToolBar *>(QLatin1String(name))->styleSheet().contains("border-bottom"), name);
        QVERIFY(window.findChild<QTabWidget *>()->styleSheet().contains(QStringLiteral("QTabBar::tab:selected")));
        QString splitterSheets;
        // The sheets are joined, because it does not matter here which splitter carries which
        // picture.
        for (QSplitter *splitter : window.findChildren<QSplitter *>())
            splitterSheets += splitter->styleSheet();
        QVERIFY(splitterSheets.contains(QStringLiteral(":/image/drop.png")));
        QVERIFY(splitterSheets.contains(QStringLiteral(":/image/drop1.png")));
    }

    void gridToggleIsStored()
    {
        TolvicWidget window;
        // cleanup has deleted the settings, so this is the default state, before anything was
        // stored.
        QVERIFY(statusTexts(window).contains(QStringLiteral("网格: 关")));
        auto *grid = window.findChild<QAction *>(QStringLiteral("DisplayGridAction"));
        // One trigger has to reach four places: the window, the global switch, the settings file
        // and the status bar.
        grid->trigger();
        QVERIFY(window.gridShown());
        QVERIFY(SystemSwitches::Grid);
        // QSettings objects on the same file within one process see each other's changes at once,
        // so no sync is needed before reading.
        QCOMPARE(QSettings(settingsPath(), QSettings::IniFormat).value("System/Grid").toBool(), true);
        QVERIFY(statusTexts(window).contains(QStringLiteral("网格: 开")));
        grid->trigger();
        QCOMPARE(QSettings(settingsPath(), QSettings::IniFormat).value("System/Grid").toBool(), false);
        QVERIFY(statusTexts(window).contains(QStringLiteral("网格: 关")));

        auto *cross = window.findChild<QAction *>(QStringLiteral("DisplayAuxiliaryLine"));
        cross->trigger();
        QCOMPARE(QSettings(settingsPath(), QSettings::IniFormat).value("System/CrossLine").toBool(), true);
        QVERIFY(statusTexts(window).contains(QStringLiteral("辅助线: 开")));

        // The settings page changes the switches and asks for a refresh.
        SystemSwitches::Grid = true;
        SystemSwitches::CrossLine = false;
        // By now the grid is off and the cross line on. Both switches were set to the opposite, so
        // neither check below can pass without the refresh.
        window.onUpdateStatusBar();
        QVERIFY(window.gridShown());
        QVERIFY(!window.crossLineShown());
        QVERIFY(statusTexts(window).contains(QStringLiteral("网格: 开")));
        QVERIFY(statusTexts(window).contains(QStringLiteral("辅助线: 关")));
    }

    void storedGridShowsAtStart()
    {
        {
            // The block ends the QSettings object, which writes the values out before the window
            // is built.
            QSettings file(settingsPath(), QSettings::IniFormat);
            file.setValue("System/redOutline", false);
            file.setValue("System/Grid", true);
        }
        TolvicWidget window;
        QVERIFY(window.gridShown());
        QVERIFY(statusTexts(window).contains(QStringLiteral("网格: 开")));
        // No value for the cross line was stored, so it starts switched off.
        QVERIFY(statusTexts(window).contains(QStringLiteral("辅助线: 关")));
        // Building the window must keep the stored value and not write a default over it.
        QCOMPARE(QSettings(settingsPath(), QSettings::IniFormat).value("System/Grid").toBool(), true);
    }

    void recentMenuShowsSixNumbered()
    {
        QStringList paths;
        // Two paths more than the menu shows, so the cut after six is visible.
        for (int i = 1; i <= 8; ++i)
            paths << QStringLiteral("/jobs/p%1.pvkx").arg(i);
        {
            QSettings file(settingsPath(), QSettings::IniFormat);
            file.setValue("Project/recentFileList", paths);
        }
        TolvicWidget window;
        QStringList texts = visibleTexts(window.findChild<QMenu *>(QStringLiteral("file_menu")));
        // Positions 0 to 3 hold new, open, save and save as, so the recent projects start at 4.
        // The ampersand makes the digit the entry's shortcut key.
        QCOMPARE(texts.mid(4, 6), (QStringList{"&1 /jobs/p1.pvkx", "&2 /jobs/p2.pvkx", "&3 /jobs/p3.pvkx",
                                               "&4 /jobs/p4.pvkx", "&5 /jobs/p5.pvkx", "&6 /jobs/p6.pvkx"}));
        QCOMPARE(texts.last(), QStringLiteral("退出"));

        // A path already in the list moves to the front and is not added twice: p1 and p2 slide
        // from places 1 and 2 to 2 and 3.
        window.setCurrentFile(QStringLiteral("/jobs/p3.pvkx"));
        QCOMPARE(window.windowFilePath(), QStringLiteral("/jobs/p3.pvkx"));
        texts = visibleTexts(window.findChild<QMenu *>(QStringLiteral("file_menu")));
        QCOMPARE(texts.mid(4, 3), (QStringList{"&1 /jobs/p3.pvkx", "&2 /jobs/p1.pvkx", "&3 /jobs/p2.pvkx"}));
    }

    void projectThatFailsToOpenStaysOutOfTheList()
    {
        TolvicWidget &window = sharedWindow();
        // One answer is ready before the call, and the request recorded with it is what the checks
        // below read.
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        window.DoubleClickedPrj(QStringLiteral("/nowhere/missing.pvkx"));
        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(answers.requests().first().text, QStringLiteral("无法打开工程 missing.pvkx：文件不存在"));
        // Relies on the shared window having no project open, so the cases that share it must not
        // set one.
        QVERIFY(window.currentFile().isEmpty());
        QVERIFY(window.windowFilePath().isEmpty());
        // isNull means that the key was never written, which is stricter than an empty list. It
        // holds because cleanup removed the settings after the case before.
        QVERIFY(QSettings(settingsPath(), QSettings::IniFormat).value("Project/recentFileList").isNull());
    }

    void unreadableRecentProjectWarns()
    {
        {
            QSettings file(settingsPath(), QSettings::IniFormat);
            file.setValue("Project/recentFileList", QStringList{"/nowhere/gone.pvkx", "/nowhere/other.pvkx"});
        }
        TolvicWidget window;
        QSignalSpy opened(&window, &TolvicWidget::openRecentPrjSiganl);
        QAction *first = nullptr;
        for (QAction *action : window.findChild<QMenu *>(QStringLiteral("file_menu"))->actions()) {
            // Matched by the path kept in the action's data, since the visible text carries a
            // number in front.
            if (action->data().toString() == QStringLiteral("/nowhere/gone.pvkx"))
                first = action;
        }
        QVERIFY(first);
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        first->trigger();
        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(answers.requests().first().title, QStringLiteral("提示"));
        QCOMPARE(answers.requests().first().text, QStringLiteral("无法打开工程 gone.pvkx：文件不存在"));
        QCOMPARE(opened.count(), 0);
        // Both entries remain: a project that cannot be opened now is not taken off the list.
        QCOMPARE(QSettings(settingsPath(), QSettings::IniFormat).value("Project/recentFileList").toStringList().size(), 2);
    }

    void dropImportsSupportedFilesOnly()
    {
        // Outside a real drag the application delivers no drop, so the
        // handler is called directly.
        struct DropTarget : TolvicWidget
        {
            using TolvicWidget::dropEvent;
        } window;
        QMimeData data;
        data.setUrls({QUrl(QStringLiteral("file:///tmp/art.png")), QUrl(QStringLiteral("file:///tmp/notes.txt"))});
        LogCapture log;
        // The missing picture and the text file are refused on screen.
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok), QVariant::fromValue(QMessageBox::Ok)});
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Cleared first, so that an accepted event afterwards shows that the handler took it.
        drop.setAccepted(false);
        window.dropEvent(&drop);
        QVERIFY(drop.isAccepted());
        // The inner quotation marks belong to the logged text: QDebug puts them around a QString.
        QVERIFY(log.contains(QStringLiteral("处理文件: \"/tmp/art.png\"")));
        QVERIFY(log.contains(QStringLiteral("不支持的文件类型: \"/tmp/notes.txt\" 后缀: \"txt\"")));
        // The refused file must be turned away before the import step, not after an attempt.
        QVERIFY(!log.contains(QStringLiteral("处理文件: \"/tmp/notes.txt\"")));
        QVERIFY(!answers.requests().isEmpty());
        // The text file comes second in the list of URLs, so its refusal is the last request.
        QCOMPARE(answers.requests().last().text, QStringLiteral("未能添加文件 notes.txt：不支持的文件类型"));
    }

    void dragEnter_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("accepted");
        // The suffix is compared without regard to case.
        QTest::newRow("upper-case PNG") << "file:///tmp/A.PNG" << true;
        QTest::newRow("svg") << "file:///tmp/a.svg" << true;
        // Project files are refused as a drop, although the window opens them by other ways such
        // as the recent list.
        QTest::newRow("project") << "file:///tmp/job.pvkx" << false;
        // Taken, so that the window can say why it cannot read it.
        QTest::newRow("dwg") << "file:///tmp/plan.dwg" << true;
        // The suffix alone would pass; the address is refused because it does not name a local
        // file.
        QTest::newRow("remote image") << "https://example.com/a.png" << false;
    }

    void dragEnter()
    {
        QFETCH(QString, url);
        QFETCH(bool, accepted);
        TolvicWidget &window = sharedWindow();
        QMimeData data;
        data.setUrls({QUrl(url)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        enter.setAccepted(false);
        // Sent through the application, so event filters and the normal dispatch take part, unlike
        // the direct call in the drop case.
        QApplication::sendEvent(&window, &enter);
        QCOMPARE(enter.isAccepted(), accepted);
        // The drag offers copy and move; an accepted one must settle on copy, so that the source
        // does not remove its file.
        if (accepted)
            QCOMPARE(enter.dropAction(), Qt::CopyAction);
    }

    // The material library tab opens on the library the history names.
    void materialLibraryTabShowsTheLastLibrary()
    {
        const QString library = TolvicWidget::markConfigFolder() + QStringLiteral("/steel.cot");
        // The folder may be gone after the last cleanup, so it is made before the files are
        // written.
        QDir().mkpath(TolvicWidget::markConfigFolder());
        {
            // The smallest library with something to show: one root entry without children.
            QSettings file(library, QSettings::IniFormat);
            file.setValue("Root/Count", 1);
            file.setValue("Root/Item0/Name", "Steel");
            file.setValue("Root/Item0/Child1Count", 0);
        }
        {
            QSettings history(TolvicWidget::markConfigFolder() + QStringLiteral("/MaterialLibraryHistory.ini"),
                              QSettings::IniFormat);
            history.setValue("Library/Paths", QStringList{library});
            // The selection is stored as the file's base name, in lower case here, and not as the
            // "Steel" of the entry inside it.
            history.setValue("LastState/SelectedLibraryName", "steel");
        }
        TolvicWidget window;
        auto *tabs = window.findChild<QTabWidget *>();
        // Stays -1 when no tab has the title, which the check after the loop reports.
        int tab = -1;
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->tabText(i) == QStringLiteral("材料库"))
                tab = i;
        }
        QVERIFY(tab >= 0);
        auto *panel = qobject_cast<MaterialDepotWidget *>(tabs->widget(tab));
        QVERIFY(panel);
        QCOMPARE(panel, window.materialDepot());
        // The panel must sit inside the tab as a child and not open as a window of its own.
        QVERIFY(!panel->isWindow());
        QCOMPARE(panel->currentLibraryPath(), library);
        // The entry's name can come from nowhere but the file, so the library was read and not
        // merely selected.
        QCOMPARE(panel->treeModel()->item(0)->text(), QStringLiteral("Steel"));
    }

    void wheelNeverChangesComboBoxes()
    {
        // The box has no parent and does not belong to the window, so what is tested reaches
        // across the whole application.
        QComboBox box;
        box.addItems({"a", "b", "c"});
        box.setCurrentIndex(1);
        box.show();
        // A delta of -120 is one notch downwards, which moves a combo box to its next entry.
        auto turn = [&box] {
            QWheelEvent wheel(QPointF(5, 5), box.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(&box, &wheel);
        };
        {
            // The filter is expected to last as long as this window, hence the inner scope.
            TolvicWidget window;
            turn();
            QCOMPARE(box.currentIndex(), 1);
        }
        // Without the main window's filter the same turn does change it.
        turn();
        // Also proves that the event works at all; without this the first check could pass on a
        // turn that no box would react to.
        QCOMPARE(box.currentIndex(), 2);
    }

    void languageChangeAsksAndStores()
    {
        {
            QSettings file(settingsPath(), QSettings::IniFormat);
            file.setValue("System/currentLanguage", 0);
            QSettings split(TolvicWidget::splitterStatePath(), QSettings::IniFormat);
            // A recognisable marker instead of a real layout, so the checks can tell an untouched
            // value from one stored anew.
            split.setValue("CenterSplitter/State", QByteArray("kept"));
            split.setValue("RightSplitter/State", QByteArray("kept"));
        }
        // Reads the file again on each call, so the same lambda serves before and after a change.
        auto stored = [] { return QSettings(settingsPath(), QSettings::IniFormat).value("System/currentLanguage").toInt(); };
        auto centre = [] {
            return QSettings(TolvicWidget::splitterStatePath(), QSettings::IniFormat).value("CenterSplitter/State");
        };
        TolvicWidget window;
        QCOMPARE(window.currentLanguage(), 0);
        auto action = [&](const char *name) { return window.findChild<QAction *>(QLatin1String(name)); };

        {
            // With no answers given, an unexpected box would be cancelled and counted instead of
            // blocking the case.
            BoxAnswerer answerer({});
            action("actionChinese")->trigger();
            // Leaves the answerer's 10 ms timer several turns in which to notice a box that opens
            // late.
            QTest::qWait(50);
            QCOMPARE(answerer.seen(), 0);
        }
        {
            BoxAnswerer answerer({QMessageBox::No});
            // Refusing leaves the stored language and the centre layout as they were.
            action("actionEnglise")->trigger();
            QCOMPARE(answerer.seen(), 1);
            QCOMPARE(stored(), 0);
            QCOMPARE(centre().toByteArray(), QByteArray("kept"));
        }
        {
            // Two boxes follow one another, the question and then the notice, and the answers are
            // used in that order.
            BoxAnswerer answerer({QMessageBox::Yes, QMessageBox::Ok});
            action("actionSpain")->trigger();
            QCOMPARE(answerer.seen(), 2);
            QCOMPARE(answerer.texts().first(),
                     QStringLiteral("确定要切换到 西班牙语 吗？\n应用将在重启后使用新语言。"));
            QCOMPARE(answerer.texts().last(), QStringLiteral("语言设置已保存。请重启应用使更改生效。"));
        }
        // Languages are numbered from 0 in menu order: Chinese 0, English 1, Portuguese 2, Spanish
        // 3.
        QCOMPARE(window.currentLanguage(), 3);
        QCOMPARE(stored(), 3);
        // Accepting the change removes the stored centre layout, not just the marker's content.
        QVERIFY(!centre().isValid());
        {
            // The new language counts as current before any restart, so choosing it again asks
            // nothing.
            BoxAnswerer answerer({});
            action("actionSpain")->trigger();
            QTest::qWait(50);
            QCOMPARE(answerer.seen(), 0);
        }
        // Closing right after the change keeps the centre layout unstored.
        window.close();
        QVERIFY(!centre().isValid());
        // The right layout survives both the language change and the closing.
        QCOMPARE(QSettings(TolvicWidget::splitterStatePath(), QSettings::IniFormat).value("RightSplitter/State").toByteArray(),
                 QByteArray("kept"));
    }

    void closingStoresAnExistingLayout()
    {
        {
            QSettings split(TolvicWidget::splitterStatePath(), QSettings::IniFormat);
            // The key must exist beforehand: after a language change has removed it, closing
            // leaves it unstored. The value is no real splitter state, so it is easy to tell from
            // what closing writes.
            split.setValue("CenterSplitter/State", QByteArray("old"));
        }
        TolvicWidget window;
        window.close();
        const QByteArray state = QSettings(TolvicWidget::splitterStatePath(), QSettings::IniFormat)
                                     .value("CenterSplitter/State")
                                     .toByteArray();
        QVERIFY(state != QByteArray("old"));
        QVERIFY(!state.isEmpty());
    }

    void languageNames()
    {
        // These names go into the question about switching and differ from the menu's labels,
        // which say 英文 and 日语.
        QCOMPARE(TolvicWidget::languageName(1), QStringLiteral("英语"));
        QCOMPARE(TolvicWidget::languageName(5), QStringLiteral("日本語"));
        // The eight languages have numbers 0 to 7, so 8 is the first one out of range and gives an
        // empty name.
        QCOMPARE(TolvicWidget::languageName(8), QString());
    }
};

VELTRANE_TEST(TestMainWindow)
#include "tst_MainWindow.moc"
