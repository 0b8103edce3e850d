#include "TolvicWidget.h"
#include "ui_TolvicWidget.h"

#include "Device/ComNetwork.h"
#include "Device/ConfigSettings.h"
#include "Device/LinkSettings.h"
#include "DropRules.h"
#include "facade/Quarvel.h"
#include "LogHandlerPrivate.h"
#include "ObjectRegistry.h"
#include "RecentProjects.h"
#include "SelectionActionStates.h"
#include "SystemSwitches.h"

#include <QSlider>
#include <QApplication>
#include <QComboBox>
#include <QDebug>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QUndoStack>
#include <QVBoxLayout>

// Components that other parts of the program still have to deliver, in the
// order the constructor builds them; each is added at its place below (the
// "Still to come" notes) and wired there:
//   - MarkTipDialog ["MarkTipDialog"]
//   - the camera window MainWindow of Tindara ["MainWindow"]
//   - ConnectDevicesWidget ["ConnectDevicesWidget"] (registers "QTimer")
//   - MatchManage (not registered)
//   - PluseFrequencyMap ["PluseFrequencyMap"] (registers its own
//     "ConfigSettings")
//   - ObjListWidget ["ObjListWidget"]
//   - MarkSettingsWidget ["MarkSettingsWidget"] (registers
//     "MaterialParWidget")
//   - SystemSettingWidget ["SystemSettingWidget"]
//   - PowerMapping ["PowerMapping"]
//   - stl3DModelWidget ["Stl3dModel"]
//   - Relief3D ["Relief3D"]
//   - MaterialDepotWidget ["MaterialDepotWidget"]
//   - MarkColoursWidget ["MarkColoursWidget"]
//   - ShortcutToolbar, ObjectPropertyWidget, TopPropertyBar (registers
//     "FillWidget")
//   - DrawToolBar
//   - ObjPrivatePropertyBar with its drag handle ["m_dragHandle"]
//   - ZoomInAndOutWidget (placed by SidePanelGeometry::zoomWidgetPosition)
//   - ImgRCLibrary with its resize strip (widths: SidePanelGeometry)
//   - GeneralTitleWidget (the frameless window's title bar)
//   - the main window's signal sendBatchMarkingResult (MatchResult)
//   - the facade's project operations (open, save, new) and editing exports
//     (copy, paste, group, delete, ...), reached through the tool bars
//   - the private property bar's part of the selection handler, the side
//     panels, test patterns and correction coefficients

namespace {
// A process-wide flag: only the first show of the process settles the layout.
bool firstShowPending = true;

const char *const pauseResumeStyle =
    "QPushButton#PauseBtn{border: 0px solid gray;border-radius: 3px 3px 3px3px;background-color: "
    "#158cc5;color: #ffffff;}QPushButton#PauseBtn:hover{border: 0px solid gray;border-radius: 3px 3px "
    "3px3px;background-color:#02b5ec;color: #ffffff;}QPushButton#PauseBtn:pressed{border: 0px solid "
    "gray;border-radius: 3px 3px 3px3px;background-color: #106c96;color: #ffffff;}";
const char *const pausePauseStyle =
    "QPushButton#PauseBtn{background-color: #ffffff;color: black;border: 1px solid #158cc5;border-radius: "
    "3px 3px 3px 3px;border-color: #158cc5;}QPushButton#PauseBtn:hover{border: 0px solid "
    "gray;border-radius: 3px 3px 3px3px;background-color: #158cc5;color: "
    "#ffffff;}QPushButton#PauseBtn:pressed{border: 0px solid gray;border-radius: 3px 3px "
    "3px3px;background-color: #106c96;color: #ffffff;}";

const char *const tabStyle =
    "QTabWidget{margin-right: 6px; margin-left: 6px; margin-bottom: 6px; border: none;}"
    "QTabBar::tab{background: #f0f0f0; color: #333333; padding: 8px 20px; margin-right: 2px;"
    " border: 1px solid #e0e0e0;}"
    "QTabBar::tab:selected{background: #ffffff; color: #158cc5; font-weight: bold;}"
    "QTabBar::tab:!selected:hover{background: #e0e0e0;}"
    "QTabBar::tab:first{border-bottom-left-radius: 8px;}"
    "QTabBar::tab:last{border-bottom-right-radius: 8px; margin-right: 0px;}"
    "QTabWidget::pane{border: none; border-top: 1px solid #e0e0e0;}";

const char *const yesButtonStyle =
    "QPushButton {background-color: #158cc5;color: white;border-radius: 4px;}QPushButton:hover{background-color: "
    "#02b5ec;}";
const char *const noButtonStyle =
    "QPushButton {background-color: #f0f0f0;color: #333333;border: 1px solid #d0d0d0;border-radius: "
    "4px;}QPushButton:hover{background-color: #e0e0e0;}";
} // namespace

TolvicWidget::TolvicWidget(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::TolvicWidget)
{
    ui->setupUi(this);
    qRegisterMetaType<QList<QPointF>>("QList<QPointF>");

    // The facade takes the window only as the owner of its scene; it has no
    // Qt parent itself and lives until the process ends.
    m_quarvel = new Quarvel(this);
    ObjectRegistry::registerObject(m_quarvel, QStringLiteral("Quarvel"));

    m_view = m_quarvel->CreateGraphicsView();
    ObjectRegistry::registerObject(m_view, QStringLiteral("QGraphicsView"));
    // Drops and middle-button pans land on the viewport, not on the view.
    m_view->installEventFilter(this);
    m_view->viewport()->installEventFilter(this);
    m_view->setAcceptDrops(true);
    m_view->viewport()->setAcceptDrops(true);
    m_view->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    m_undoStack = new QUndoStack; // lives until the process ends
    m_quarvel->setUndoStack(m_undoStack);
    ObjectRegistry::registerObject(m_undoStack, QStringLiteral("QUndoStack"));

    {
        // The link's endpoints live in the system settings, which are
        // registered only later in the order; read them privately here.
        ConfigSettings linkSource(systemSettingsPath());
        m_comNetwork = new ComNetwork(LinkSettings::fromSettings(linkSource)); // lives until the process ends
    }
    ObjectRegistry::registerObject(m_comNetwork, QStringLiteral("ComNetwork"));

    // Still to come: MarkTipDialog ["MarkTipDialog"] with its pause button
    // visible and the tip tr("流水线移动..."); the camera window MainWindow
    // ["MainWindow"].

    loadSystemSwitches();

    // Still to come, in this order, each with this window as parent:
    // ConnectDevicesWidget ["ConnectDevicesWidget"], MatchManage,
    // PluseFrequencyMap ["PluseFrequencyMap"], ObjListWidget
    // ["ObjListWidget"], MarkSettingsWidget ["MarkSettingsWidget"],
    // SystemSettingWidget ["SystemSettingWidget"], PowerMapping
    // ["PowerMapping"], stl3DModelWidget ["Stl3dModel"], Relief3D
    // ["Relief3D"], MaterialDepotWidget ["MaterialDepotWidget"],
    // MarkColoursWidget ["MarkColoursWidget"].

    buildWorkPanel();

    // Still to come: ShortcutToolbar into "toolBar", ObjectPropertyWidget
    // into "topToolBar", TopPropertyBar into "topToolBar_2".
    ui->toolBar->setMovable(false);
    ui->topToolBar->setMovable(false);
    ui->topToolBar_2->setMovable(false);

    buildStatusBar();

    // Still to come: DrawToolBar (this window as parent), before the break.
    addToolBarBreak(Qt::LeftToolBarArea);

    // Still to come: the private property panel: the drag handle
    // ["m_dragHandle"] and ObjPrivatePropertyBar on the canvas view.
    ui->toolBar->setStyleSheet(QStringLiteral(
        "QToolBar {   border-Top: 1px solid rgb(255, 255, 255);   border-bottom: 1px solid rgb(255, 255, 255);}"));
    ui->topToolBar->setStyleSheet(QStringLiteral("QToolBar {   border-bottom: 1px solid rgb(240, 240, 240);}"));
    ui->topToolBar_2->setStyleSheet(QStringLiteral("QToolBar {   border-bottom: 1px solid rgb(240, 240, 240);}"));

    wireFormActions();

    m_exitAction = new QAction(tr("退出"), this);
    connect(m_exitAction, &QAction::triggered, this, &QWidget::close);
    for (int i = 0; i < RecentProjects::maxCount; ++i) {
        auto *action = new QAction(this);
        action->setVisible(false);
        connect(action, SIGNAL(triggered()), this, SLOT(onRecentProjectTriggered()));
        m_recentActions.append(action);
    }
    setupRecentFileMenu();
    setWindowFilePath(QString());

    // Still to come: ZoomInAndOutWidget (stays on top, placed at the view's
    // lower left), ImgRCLibrary and its 5-pixel resize strip on the canvas
    // view, and installWheelGuard on the marking panel.

    buildCentralLayout();
    ui->actionCorrectingDeviations->setVisible(false);

    connect(m_quarvel, &Quarvel::itemSelected, this, &TolvicWidget::onItemSelected);

    applyStyleSheet();

    for (QAction *action : {ui->actionNetworkCommunication, ui->actionSerialCommunication,
                            ui->actionSprayCodeParameter, ui->actionAdvancedSettings, ui->actionPowerMapping,
                            ui->actionCO2Preionization, ui->actionYAGPWMReversed, ui->actionPinConfiguration})
        action->setVisible(false);

    // Still to come: the component wiring between the object list, marking
    // panel, tool bars, property bars, connection panel, system settings,
    // 3D pages, matching page and resource library, and the library's
    // excluded strip.

    connect(ui->redoAction, &QAction::triggered, m_undoStack, &QUndoStack::redo);
    connect(ui->UndoAction, &QAction::triggered, m_undoStack, &QUndoStack::undo);
    connect(m_undoStack, &QUndoStack::canUndoChanged, ui->UndoAction, &QAction::setEnabled);
    connect(m_undoStack, &QUndoStack::canRedoChanged, ui->redoAction, &QAction::setEnabled);

    // Still to come: the camera window's signals: test patterns, correction
    // coefficients, SendResultImg to onReceiveResultImg, SendCorrectImg to
    // onSetBackGoundImg, windowHidden to onCameraWindowHidden.

    m_centralWidget->setAcceptDrops(true);
    setAcceptDrops(true);
    qInfo() << "InitCenterWidget: 主窗口 acceptDrops = " << acceptDrops();

    qApp->installEventFilter(this);
}

TolvicWidget::~TolvicWidget()
{
    delete ui;
}

QString TolvicWidget::markConfigFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/MarkConfig");
}

QString TolvicWidget::systemSettingsPath()
{
    return markConfigFolder() + QStringLiteral("/") + QStringLiteral("SystemSeting") + QStringLiteral(".ini");
}

QString TolvicWidget::splitterStatePath()
{
    return markConfigFolder() + QStringLiteral("/SplitterState.ini");
}

void TolvicWidget::loadSystemSwitches()
{
    m_settings = new ConfigSettings(systemSettingsPath()); // the program's settings; never deleted
    ObjectRegistry::registerObject(m_settings, QStringLiteral("ConfigSettings"));
    m_currentLanguage = SystemSwitches::load(*m_settings);
    // The stored grid and auxiliary-line states are applied once the form's
    // actions are wired (end of wireFormActions).
}

void TolvicWidget::buildWorkPanel()
{
    m_workPanel = new QWidget(this);

    m_tabWidget = new QTabWidget(this);
    m_tabWidget->setTabPosition(QTabWidget::South);
    m_tabWidget->tabBar()->installEventFilter(this);
    m_tabWidget->setStyleSheet(QLatin1String(tabStyle));
    // Still to come: the tabs tr("标刻设置") (MarkSettingsWidget),
    // tr("对象列表") (ObjListWidget) and tr("材料库") (MaterialDepotWidget).

    m_rightSplitter = new QSplitter(Qt::Vertical, this);
    m_rightSplitter->addWidget(m_tabWidget);
    m_rightSplitter->setStretchFactor(0, 1);
    m_rightSplitter->setStretchFactor(1, 1);
    m_rightSplitter->setHandleWidth(10);
    m_rightSplitter->setSizes({700, 300});
    m_rightSplitter->setStyleSheet(QStringLiteral(
        "QSplitter {    background: transparent;}QSplitter::handle:vertical {    image: url(:/image/drop1.png);    "
        "background-repeat: no-repeat;    background-position: center;}"));

    auto *splitterHolder = new QWidget;
    auto *holderLayout = new QVBoxLayout(splitterHolder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    holderLayout->setSpacing(0);
    holderLayout->addWidget(m_rightSplitter);

    m_workScrollArea = new QScrollArea(m_workPanel);
    m_workScrollArea->setWidgetResizable(true);
    m_workScrollArea->setMinimumWidth(50);
    m_workScrollArea->setWidget(splitterHolder);

    auto makeButton = [this](const char *name, const QString &text) {
        auto *button = new QPushButton(text, m_workPanel);
        button->setObjectName(QLatin1String(name));
        button->setFixedHeight(31);
        return button;
    };
    m_previewBtn = makeButton("PreviewBtn", tr("发送预览数据"));
    m_sendPreviewBtn = makeButton("SendPreviewBtn", tr("预览(F1)"));
    m_startWorkBtn = makeButton("StartWorkBtn", tr("生成加工数据"));
    m_sendLaserDateBtn = makeButton("SendLaserDateBtn", tr("开始加工(F2)"));
    m_pauseBtn = makeButton("PauseBtn", tr("暂停"));
    m_stopBtn = makeButton("StopBtn", tr("停止"));
    // Still to come: the clicks run MarkSettingsWidget's genPreviewData,
    // SendPreviewDate, genWorkData, SendLaserDate, pauseWork and stopWork,
    // and its sendpauseStr reaches setPauseButtonText.

    m_buttonGrid = new QGridLayout;
    m_buttonGrid->addWidget(m_previewBtn, 0, 0);
    m_buttonGrid->addWidget(m_sendPreviewBtn, 0, 1);
    m_buttonGrid->addWidget(m_startWorkBtn, 0, 2);
    m_buttonGrid->addWidget(m_sendLaserDateBtn, 0, 3);
    m_buttonGrid->addWidget(m_pauseBtn, 1, 0, 1, 2);
    m_buttonGrid->addWidget(m_stopBtn, 1, 2, 1, 2);

    auto *panelLayout = new QVBoxLayout(m_workPanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(6);
    panelLayout->addWidget(m_workScrollArea);
    panelLayout->addLayout(m_buttonGrid);

    // Window shortcuts, so they work wherever the focus is and even while the
    // work panel is scrolled out of view.
    auto clickOn = [this](const QKeySequence &key, QPushButton *button) {
        auto *shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
    };
    clickOn(QKeySequence(Qt::Key_F1), m_sendPreviewBtn);
    clickOn(QKeySequence(Qt::Key_F2), m_sendLaserDateBtn);
    clickOn(QKeySequence(Qt::Key_Escape), m_stopBtn);
}

void TolvicWidget::setPauseButtonText(const QString &text)
{
    if (text == QStringLiteral("恢复")) {
        m_pauseBtn->setStyleSheet(QLatin1String(pauseResumeStyle));
        m_pauseBtn->setText(text);
    } else if (text == QStringLiteral("暂停")) {
        m_pauseBtn->setStyleSheet(QLatin1String(pausePauseStyle));
        m_pauseBtn->setText(text);
    }
}

void TolvicWidget::onUpdateBtn(bool symbol)
{
    for (QPushButton *button : {m_previewBtn, m_sendPreviewBtn, m_startWorkBtn, m_sendLaserDateBtn})
        m_buttonGrid->removeWidget(button);
    if (symbol) {
        // Automatic sending generates and sends in one step, so the two
        // generate-only buttons go.
        m_previewBtn->hide();
        m_startWorkBtn->hide();
        m_buttonGrid->addWidget(m_sendPreviewBtn, 0, 0, 1, 2);
        m_buttonGrid->addWidget(m_sendLaserDateBtn, 0, 2, 1, 2);
    } else {
        m_buttonGrid->addWidget(m_previewBtn, 0, 0);
        m_buttonGrid->addWidget(m_sendPreviewBtn, 0, 1);
        m_buttonGrid->addWidget(m_startWorkBtn, 0, 2);
        m_buttonGrid->addWidget(m_sendLaserDateBtn, 0, 3);
        m_previewBtn->show();
        m_startWorkBtn->show();
    }
}

void TolvicWidget::buildStatusBar()
{
    QStatusBar *bar = statusBar();
    m_selectionLabel = new QLabel(tr("没有对象被选取"), bar);
    m_coordinateLabel = new QLabel(tr("坐标"), bar);
    m_gridLabel = new QLabel(tr("网格:关"), bar);
    m_crossLineLabel = new QLabel(tr("辅助线:关"), bar);
    bar->addWidget(m_selectionLabel);
    bar->addPermanentWidget(m_coordinateLabel);
    bar->addPermanentWidget(m_gridLabel);
    bar->addPermanentWidget(m_crossLineLabel);
    setGridStatus(SystemSwitches::Grid);
    setCrossLineStatus(SystemSwitches::CrossLine);
}

void TolvicWidget::setGridStatus(bool on)
{
    m_gridLabel->setText(on ? tr("网格: 开") : tr("网格: 关"));
}

void TolvicWidget::setCrossLineStatus(bool on)
{
    m_crossLineLabel->setText(on ? tr("辅助线: 开") : tr("辅助线: 关"));
}

void TolvicWidget::onItemSelected()
{
    const QMap<QGraphicsItem *, s_itemPropety> selected = m_quarvel->selectedItems();
    if (!selected.isEmpty()) {
        m_selectedShapeId = selected.first().id;
        m_selectionLabel->setText(tr("对象被选取"));
        // Still to come: ObjPrivatePropertyBar::showPageForType for shape ids
        // 4, 9, 10, 11, 12, 15, 19 and 20, anchored at the view's right edge;
        // any other shape id hides the private property panel.
    } else {
        // Still to come: hiding the private property panel.
        m_selectionLabel->setText(tr("没有对象被选取"));
    }
    updateSelectionActions();
}

void TolvicWidget::updateSelectionActions()
{
    const QMap<QGraphicsItem *, s_itemPropety> selected = m_quarvel->selectedItems();
    int shapeId = 0;
    bool keep = false;
    int firstMemberShapeId = -1;
    if (!selected.isEmpty()) {
        shapeId = selected.first().id;
        keep = selected.first().keep;
        // A temporary group holding an image cannot be combined: only the
        // first member decides.
        if (shapeId == SelectionActionStates::groupShape && !keep) {
            const QList<QGraphicsItem *> members = m_quarvel->getGroupItems(selected.firstKey());
            if (!members.isEmpty())
                firstMemberShapeId = m_quarvel->getItemPropety(members.first()).id;
        }
    }
    SelectionActionStates::forSelection(!selected.isEmpty(), shapeId, keep, firstMemberShapeId)
        .applyTo(ui->FillAction, ui->Arrayaction, ui->GroupAction, ui->SeparateGAction, ui->ComposObjAction,
                 ui->SeparateAction);
}

void TolvicWidget::onUpdateStatusBar()
{
    m_gridShown = SystemSwitches::Grid;
    m_crossLineShown = SystemSwitches::CrossLine;
    setGridStatus(m_gridShown);
    setCrossLineStatus(m_crossLineShown);
}

bool TolvicWidget::invertViewSwitch(bool &shown, bool &switchValue, const QString &key)
{
    shown = !shown;
    switchValue = shown;
    m_settings->setValue(QStringLiteral("System"), key, shown);
    m_settings->sync();
    return shown;
}

void TolvicWidget::toggleGrid()
{
    const bool on = invertViewSwitch(m_gridShown, SystemSwitches::Grid, QStringLiteral("Grid"));
    m_quarvel->setGrid(on);
    setGridStatus(on);
}

void TolvicWidget::toggleCrossLine()
{
    const bool on = invertViewSwitch(m_crossLineShown, SystemSwitches::CrossLine, QStringLiteral("CrossLine"));
    m_quarvel->setCrosshair(on);
    setCrossLineStatus(on);
}

void TolvicWidget::wireFormActions()
{
    ui->CopyAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    ui->PasteAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+V")));
    auto *deleteShortcut = new QShortcut(QKeySequence(Qt::Key_Delete), this);
    deleteShortcut->setContext(Qt::WindowShortcut);
    // Still to come: Delete runs ShortcutToolbar::deleteSelected.

    for (QAction *action : {ui->GroupAction, ui->SeparateGAction, ui->ComposObjAction, ui->SeparateAction})
        action->setEnabled(false);
    ui->DisplayRulerAction->setVisible(false);
    ui->actionVectormap->setVisible(false);
    for (QAction *action : {ui->actionSystemSettings, ui->actionDeviceInformation, ui->actionabout})
        action->setMenuRole(QAction::NoRole);

    // Still to come: New, Open, Save, Save As, Copy, Paste, Undo, Redo,
    // Group, Ungroup, Combine and Split through ShortcutToolbar; the twelve
    // drawing actions through DrawToolBar; Array and Fill through
    // TopPropertyBar; updateFirmware through
    // ConnectDevicesWidget::onUpdateFirmWare; System settings through
    // SystemSettingWidget; About through HelpWidget.
    connect(ui->EnlargeAction, &QAction::triggered, m_quarvel, [this] { m_quarvel->sceneZoom(true); });
    connect(ui->DownsizingAction, &QAction::triggered, m_quarvel, [this] { m_quarvel->sceneZoom(false); });
    connect(ui->OriginalSizeAction, &QAction::triggered, m_quarvel, &Quarvel::sceneOriginal);
    connect(ui->DisplayGridAction, &QAction::triggered, this, &TolvicWidget::toggleGrid);
    connect(ui->DisplayAuxiliaryLine, &QAction::triggered, this, &TolvicWidget::toggleCrossLine);

    onUpdateBtn(SystemSwitches::autoSend);
    if (SystemSwitches::Grid)
        ui->DisplayGridAction->trigger();
    if (SystemSwitches::CrossLine)
        ui->DisplayAuxiliaryLine->trigger();
}

void TolvicWidget::setupRecentFileMenu()
{
    m_recentSeparator = ui->file_menu->addSeparator();
    for (QAction *action : std::as_const(m_recentActions))
        ui->file_menu->addAction(action);
    ui->file_menu->addSeparator();
    ui->file_menu->addAction(m_exitAction);
    updateRecentFileActions();
}

void TolvicWidget::updateRecentFileActions()
{
    const QStringList files = RecentProjects::read(*m_settings);
    const int count = qMin(int(files.size()), RecentProjects::maxCount);
    for (int i = 0; i < count; ++i) {
        m_recentActions[i]->setText(tr("&%1 %2").arg(i + 1).arg(elideProjectPath(files[i])));
        m_recentActions[i]->setData(files[i]);
        m_recentActions[i]->setVisible(true);
    }
    for (int i = count; i < RecentProjects::maxCount; ++i)
        m_recentActions[i]->setVisible(false);
    m_recentSeparator->setVisible(count > 0);
}

QString TolvicWidget::elideProjectPath(const QString &path)
{
    return RecentProjects::elideProjectPath(path);
}

void TolvicWidget::setCurrentFile(const QString &path)
{
    m_currentFile = path;
    setWindowFilePath(path);
    RecentProjects::add(*m_settings, path);
    m_settings->sync();
    updateRecentFileActions();
}

void TolvicWidget::onSaveProject(QString fileName)
{
    setCurrentFile(fileName);
}

bool TolvicWidget::openProject(const QString &path)
{
    // Still to come: Quarvel::openProject(path) opens the package and
    // reports success; until the facade offers it nothing can be opened.
    qWarning() << "[TolvicWidget] no project opener yet, cannot open" << path;
    return false;
}

void TolvicWidget::DoubleClickedPrj(const QString &path)
{
    qInfo() << "[TolvicWidget] DoubleClickedPrj:" << path;
    // A project that failed to open must not become the current file or
    // enter the recent list.
    if (openProject(path))
        setCurrentFile(path);
    // Still to come: ObjListWidget::onOpenProject and
    // MarkSettingsWidget::onOpenProject refresh the panels.
}

void TolvicWidget::onRecentProjectTriggered()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    const QString path = action->data().toString();
    qInfo() << "path工程路径:" << path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QMessageBox::warning(this, tr("提示"), tr("无法读取工程"), QMessageBox::Ok);
        return;
    }
    file.close();
    if (path.isEmpty())
        return;
    openProject(path);
    emit openRecentPrjSiganl();
    // Still to come: MarkSettingsWidget::onOpenProject.
}

void TolvicWidget::buildCentralLayout()
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // Still to come: GeneralTitleWidget, the title bar on top.

    m_centralWidget = new QWidget(this);
    auto *centralLayout = new QVBoxLayout(m_centralWidget);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    centralLayout->setSpacing(0);

    auto *barArea = new QWidget(m_centralWidget);
    auto *barLayout = new QVBoxLayout(barArea);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->setSpacing(0);
    // The menu bar and tool bars leave the main window's own layout and sit
    // in the bar area under the title bar.
    layout()->setMenuBar(nullptr);
    for (QToolBar *bar : {ui->toolBar, ui->topToolBar, ui->topToolBar_2})
        removeToolBar(bar);
    // The form fixes the menu bar at 21 pixels, which the CJK fonts here
    // overflow: the titles would all move into the overflow arrow. Let it
    // grow with its font instead.
    ui->menubar->setMaximumHeight(QWIDGETSIZE_MAX);
    barLayout->addWidget(ui->menubar);
    barLayout->addWidget(ui->toolBar);
    auto *secondRow = new QHBoxLayout;
    secondRow->addWidget(ui->topToolBar);
    secondRow->addWidget(ui->topToolBar_2);
    // Still to come: the connection panel at the end of this row.
    barLayout->addLayout(secondRow);

    m_centerSplitter = new QSplitter(Qt::Horizontal, this);
    m_centerSplitter->addWidget(m_view);
    m_centerSplitter->addWidget(m_workPanel);
    m_centerSplitter->setChildrenCollapsible(false);
    m_workPanel->setMinimumWidth(50);
    m_centerSplitter->setHandleWidth(1);
    m_centerSplitter->setStyleSheet(QStringLiteral(
        "QSplitter::handle { background-color: transparent;}QSplitter::handle:horizontal {image: "
        "url(:/image/drop.png);}"));
    auto *canvasRow = new QHBoxLayout;
    // Still to come: the drawing tool bar left of the splitter.
    canvasRow->addWidget(m_centerSplitter);

    centralLayout->addWidget(barArea, 1);
    centralLayout->addLayout(canvasRow, 8);

    for (QWidget *bar : std::initializer_list<QWidget *>{ui->menubar, ui->toolBar, ui->topToolBar, ui->topToolBar_2})
        bar->show();
    m_centralWidget->setObjectName(QStringLiteral("CentralWidget"));
    setCentralWidget(m_centralWidget);
    ui->actionaction_MaterialDepot->setVisible(false);
    setWindowTitle(QStringLiteral("Veltrane"));
    restoreSplitterStates();
    setWindowIcon(QIcon(QStringLiteral(":/CampanyLogo.ico")));
    ui->menubar->setProperty("theme", QStringLiteral("white"));
}

void TolvicWidget::applyStyleSheet()
{
    QFile file(QStringLiteral(":/image/MainWidget.qss"));
    if (file.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(file.readAll()));
}

void TolvicWidget::saveSplitterStates()
{
    QSettings store(splitterStatePath(), QSettings::IniFormat);
    if (m_rightSplitter)
        store.setValue(QStringLiteral("RightSplitter/State"), m_rightSplitter->saveState());
    if (m_centerSplitter)
        store.setValue(QStringLiteral("CenterSplitter/State"), m_centerSplitter->saveState());
}

void TolvicWidget::restoreSplitterStates()
{
    QSettings store(splitterStatePath(), QSettings::IniFormat);
    if (m_rightSplitter) {
        const QByteArray state = store.value(QStringLiteral("RightSplitter/State")).toByteArray();
        if (!state.isEmpty())
            m_rightSplitter->restoreState(state);
    }
    if (m_centerSplitter) {
        const QByteArray state = store.value(QStringLiteral("CenterSplitter/State")).toByteArray();
        if (!state.isEmpty())
            m_centerSplitter->restoreState(state);
    }
}

void TolvicWidget::closeEvent(QCloseEvent *event)
{
    // Without a stored centre layout (first run or after a language change)
    // the next start lays the splitters out anew, so nothing is stored.
    const QSettings store(splitterStatePath(), QSettings::IniFormat);
    if (m_centerSplitter && !store.value(QStringLiteral("CenterSplitter/State")).toByteArray().isEmpty()) {
        saveSplitterStates();
        qInfo() << "保存分割器状态";
    }
    QMainWindow::closeEvent(event);
}

void TolvicWidget::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (firstShowPending) {
        firstShowPending = false;
        // Give the maximised layout time to settle before it is measured.
        QTimer::singleShot(200, this, &TolvicWidget::firstShowSettle);
    }
}

void TolvicWidget::firstShowSettle()
{
    // Some window managers lose the drop registration of a frameless window
    // shown maximised; registering again restores it.
    QList<QWidget *> targets = {this, m_centralWidget};
    if (m_view)
        targets << m_view << m_view->viewport();
    for (QWidget *widget : targets) {
        widget->setAcceptDrops(false);
        widget->setAcceptDrops(true);
    }
    const QSettings store(splitterStatePath(), QSettings::IniFormat);
    if (store.value(QStringLiteral("CenterSplitter/State")).toByteArray().isEmpty())
        saveSplitterStates();
    // Still to come: fitResLibraryHeight for the resource library.
}

QString TolvicWidget::languageName(int type)
{
    switch (type) {
    case Chinese: return tr("中文");
    case English: return tr("英语");
    case Portuguese: return tr("葡萄牙语");
    case Spanish: return tr("西班牙语");
    case French: return tr("法语");
    case Japanese: return tr("日本語");
    case German: return tr("德语");
    case Italian: return tr("意大利语");
    }
    return QString();
}

void TolvicWidget::changeLanguage(Language type)
{
    if (type == m_currentLanguage)
        return;
    const QFont boxFont(QStringLiteral("Microsoft YaHei UI"), 10);

    QMessageBox question(QMessageBox::Question, tr("语言切换"),
                         tr("确定要切换到 %1 吗？\n应用将在重启后使用新语言。").arg(languageName(type)),
                         QMessageBox::Yes | QMessageBox::No, this);
    question.setMinimumSize(300, 100);
    question.setFont(boxFont);
    QAbstractButton *yes = question.button(QMessageBox::Yes);
    yes->setText(tr("是"));
    yes->setMinimumSize(40, 25);
    yes->setStyleSheet(QLatin1String(yesButtonStyle));
    QAbstractButton *no = question.button(QMessageBox::No);
    no->setText(tr("否"));
    no->setMinimumSize(40, 25);
    no->setStyleSheet(QLatin1String(noButtonStyle));
    if (question.exec() != QMessageBox::Yes)
        return;

    m_currentLanguage = type;
    qInfo() << "currentLanguage" << int(type);
    m_settings->setValue(QStringLiteral("System"), QStringLiteral("currentLanguage"), int(type));
    m_settings->sync();

    // The new texts have other widths: the next start lays the centre
    // splitter out anew.
    {
        QSettings store(splitterStatePath(), QSettings::IniFormat);
        store.remove(QStringLiteral("CenterSplitter/State"));
        store.sync();
    }

    QMessageBox info(QMessageBox::Information, tr("重启应用"), tr("语言设置已保存。请重启应用使更改生效。"),
                     QMessageBox::Ok, this);
    QAbstractButton *ok = info.button(QMessageBox::Ok);
    ok->setText(tr("确定"));
    ok->setMinimumSize(40, 25);
    ok->setStyleSheet(QLatin1String(yesButtonStyle));
    info.setMinimumSize(300, 100);
    info.setFont(boxFont);
    info.exec();
}

void TolvicWidget::on_actionChinese_triggered() { changeLanguage(Chinese); }
void TolvicWidget::on_actionEnglise_triggered() { changeLanguage(English); }
void TolvicWidget::on_actionPortugal_triggered() { changeLanguage(Portuguese); }
void TolvicWidget::on_actionSpain_triggered() { changeLanguage(Spanish); }
void TolvicWidget::on_actionFrench_triggered() { changeLanguage(French); }
void TolvicWidget::on_actionJapanese_triggered() { changeLanguage(Japanese); }
void TolvicWidget::on_actionGerman_triggered() { changeLanguage(German); }
void TolvicWidget::on_actionItalian_triggered() { changeLanguage(Italian); }

QImage TolvicWidget::backgroundImageFor(const QImage &img, bool closeBackground)
{
    if (!closeBackground)
        return img;
    QImage blank(800, 600, QImage::Format_ARGB32);
    blank.fill(Qt::white);
    return blank;
}

bool TolvicWidget::acceptsCorrectionImage(const QImage &img, const QString &mode)
{
    return !img.isNull() && mode == QString::fromUtf8(SystemSwitches::planarMarkingMode);
}

void TolvicWidget::onReceiveResultImg(QImage img)
{
    m_quarvel->setSceneBackground(backgroundImageFor(img, m_closeBackgroundImg), 1.0);
    if (m_closeBackgroundImg) {
        m_quarvel->setCrosshair(SystemSwitches::CrossLine);
        m_quarvel->setGrid(SystemSwitches::Grid);
    }
}

void TolvicWidget::onSetBackGoundImg(QImage img)
{
    if (!acceptsCorrectionImage(img, SystemSwitches::mode))
        return;
    onReceiveResultImg(img);
}

void TolvicWidget::onCameraWindowHidden()
{
    if (!m_comNetwork || !m_comNetwork->isTelnetConnected())
        return;
    const QString command = QStringLiteral("$VO=%1\n").arg(0);
    m_comNetwork->sendTelnet(command.toUtf8());
    qInfo() << "设置模版窗口关闭，把蓝光移回中心send cmd : " << command;
}

void TolvicWidget::on_actionExport_logs_triggered()
{
    LogHandlerPrivate::exportTodayLog(this);
}

void TolvicWidget::dragEnterEvent(QDragEnterEvent *event)
{
    const QMimeData *data = event->mimeData();
    qInfo() << ">>>>>>>>>> dragEnterEvent 进入！";
    qInfo() << "  hasUrls:" << data->hasUrls();
    qInfo() << "  可用MIME类型:" << data->formats();
    if (!data->hasUrls()) {
        event->ignore();
        return;
    }
    for (const QUrl &url : data->urls()) {
        if (DropRules::isSupportedFile(DropRules::enterPath(url))) {
            event->setDropAction(Qt::CopyAction);
            event->accept();
            return;
        }
    }
    event->ignore();
}

void TolvicWidget::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasUrls()) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void TolvicWidget::dropEvent(QDropEvent *event)
{
    qInfo() << "文件被放下";
    if (!event->mimeData()->hasUrls()) {
        event->ignore();
        return;
    }
    for (const QUrl &url : event->mimeData()->urls()) {
        const QString path = DropRules::dropPath(url);
        if (path.isEmpty()) {
            qWarning() << "无法解析文件路径, URL:" << url.toString();
            continue;
        }
        const QString suffix = QFileInfo(path).suffix().toLower();
        if (DropRules::isSupportedFileSuffix(suffix)) {
            qInfo() << "处理图片文件:" << path;
            qInfo() << "处理文件:" << path;
            // Still to come: DrawToolBar::addFileToScene(path) imports it.
        } else {
            qWarning() << "不支持的文件类型:" << path << "后缀:" << suffix;
        }
    }
    event->acceptProposedAction();
}

void TolvicWidget::installWheelGuard(QWidget *widget)
{
    if (!widget)
        return;
    for (QComboBox *box : widget->findChildren<QComboBox *>())
        box->installEventFilter(this);
    for (QSlider *slider : widget->findChildren<QSlider *>())
        slider->installEventFilter(this);
}

bool TolvicWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Runs for every event of the application: compare cheaply first.
    const QEvent::Type type = event->type();
    // Still to come: the drag handles of the private property bar and of the
    // resource library resize their panels (mouse press, move, release).

    const bool onView = m_view && (watched == m_view || watched == m_view->viewport());
    if (onView) {
        switch (type) {
        case QEvent::DragEnter: {
            auto *drag = static_cast<QDragEnterEvent *>(event);
            dragEnterEvent(drag);
            return drag->isAccepted();
        }
        case QEvent::DragMove: {
            auto *drag = static_cast<QDragMoveEvent *>(event);
            if (drag->mimeData()->hasUrls()) {
                drag->setDropAction(Qt::CopyAction);
                drag->accept();
                return true;
            }
            drag->ignore();
            return false;
        }
        case QEvent::Drop: {
            auto *drop = static_cast<QDropEvent *>(event);
            dropEvent(drop);
            return drop->isAccepted();
        }
        default:
            break;
        }
    }

    // Sliders only, not every QAbstractSlider: scroll areas hand their wheel
    // events to their scroll bars through this filter.
    if (type == QEvent::Wheel
        && (qobject_cast<QTabBar *>(watched) || qobject_cast<QComboBox *>(watched)
            || qobject_cast<QSlider *>(watched))) {
        return true;
    }

    // Still to come: a resize of the view re-anchors the private property bar
    // and places the zoom widget again.

    if (onView && (type == QEvent::MouseButtonPress || type == QEvent::MouseMove
                   || type == QEvent::MouseButtonRelease)) {
        if (m_pan.handle(m_view, event))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}
