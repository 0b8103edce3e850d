#include "TolvicWidget.h"
#include "ui_TolvicWidget.h"

#include "AppMessageBox.h"
#include "CommonPropertyBar/JobChecks.h"
#include "CommonPropertyBar/MarkSettingsWidget.h"
#include "CommonPropertyBar/ObjListWidget.h"
#include "Device/ComNetwork.h"
#include "Device/ConfigSettings.h"
#include "CorrectionCoefficients.h"
#include "Device/ConnectDevicesWidget.h"
#include "Device/DeviceState.h"
#include "Device/LinkSettings.h"
#include "Device/PluseFrequencyMap.h"
#include "Device/PowerMapping.h"
#include "Device/RegisteredComponents.h"
#include "DeviceInfo/AreaMirrorCorrect.h"
#include "DeviceInfo/CameraParamQueue.h"
#include "DeviceInfo/DeviceInformationWidget.h"
#include "MatchManage.h"
#include "DeviceInfo/LaserSources.h"
#include "DeviceInfo/PortWidget.h"
#include "DropRules.h"
#include "GeneralWidget/GeneralTitleWidget.h"
#include "GeneralWidget/VerticalScrollArea.h"
#include "GeneralWidget/MarkTipDialog.h"
#include "NumberField.h"
#include "GeneralWidget/Prompt.h"
#include "GeneralWidget/MaterialDepot/MaterialDepotWidget.h"
#include "GeneralWidget/PanelShadow.h"
#include "GeneralWidget/ResLibrary/ImgRCLibrary.h"
#include "GeneralWidget/VxProcessBar.h"
#include "GeneralWidget/ZoomInAndOutWidget.h"
#include "LaserTool/MaterialTest/MaterialMatrixProcessWidget.h"
#include "facade/Quarvel.h"
#include "LogHandlerPrivate.h"
#include "MarkColours/MarkColoursWidget.h"
#include "ObjectRegistry.h"
#include "PrivateProertyBar/ObjPrivatePropertyBar.h"
#include "ProjectOpening.h"
#include "RecentProjects.h"
#include "ScreenFit.h"
#include "WindowFit.h"
#include "SelectionActionStates.h"
#include "SidePanelGeometry.h"
#include "StyleSheets.h"
#include "SystemSwitches.h"
#include "TerminationSignals.h"
#include "TestPatterns.h"
#include "UnsavedProject.h"
#include "TopCommonWindows/DrawToolBar.h"
#include "TopCommonWindows/HelpWidget.h"
#include "TopCommonWindows/ObjectPropertyWidget.h"
#include "TopCommonWindows/ShortcutToolbar.h"
#include "TopCommonWindows/SystemSettingWidget.h"
#include "stl3D/PageWindow.h"
#include "stl3D/Relief3D.h"
#include "TopCommonWindows/TopPropertyBar.h"
#include "stl3D/stl3DModelWidget.h"

#include <QSlider>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QDebug>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMetaMethod>
#include <QPointer>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

namespace {
// A process-wide flag: only the first show of the process settles the layout.
bool firstShowPending = true;
} // namespace

TolvicWidget::TolvicWidget(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::TolvicWidget)
{
    // Without a system frame the title bar carries the window buttons.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->setupUi(this);
    // The window is built from the outside in, each part made in its place:
    // a widget moved, or given a sheet, after its children were made has
    // every one of them styled again, which made up most of the time the
    // window took to build. So the window's sheet and the bars' come first,
    // while the window holds nothing but its empty bars.
    ui->menubar->setProperty("theme", QStringLiteral("white"));
    applyStyleSheet();
    ui->toolBar->setStyleSheet(StyleSheets::load(QStringLiteral("MainToolBar")));
    const QString propertyBarStyle = StyleSheets::load(QStringLiteral("PropertyToolBar"));
    ui->topToolBar->setStyleSheet(propertyBarStyle);
    ui->topToolBar_2->setStyleSheet(propertyBarStyle);
    m_centralWidget = new QWidget(this);
    m_centerSplitter = new QSplitter(Qt::Horizontal, m_centralWidget);
    m_centerSplitter->setChildrenCollapsible(false);
    m_centerSplitter->setHandleWidth(1);
    m_centerSplitter->setStyleSheet(StyleSheets::load(QStringLiteral("CenterSplitter")));
    // The form is laid out for a full-HD screen; on a smaller one the window
    // starts within the screen's free area, maximised or not.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(ScreenFit::fitted(geometry(), screen->availableGeometry()));
    // So do the windows and dialogs it opens.
    qApp->installEventFilter(new WindowFit(this));
    qRegisterMetaType<QList<QPointF>>("QList<QPointF>");

    // The facade takes the window only as the owner of its scene.
    m_quarvel = std::make_unique<Quarvel>(this);
    ObjectRegistry::registerObject(m_quarvel.get(), QStringLiteral("Quarvel"));

    m_view = m_quarvel->CreateGraphicsView();
    ObjectRegistry::registerObject(m_view, QStringLiteral("QGraphicsView"));
    // Drops and middle-button pans land on the viewport, not on the view.
    m_view->installEventFilter(this);
    m_view->viewport()->installEventFilter(this);
    m_view->setAcceptDrops(true);
    m_view->viewport()->setAcceptDrops(true);
    m_view->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    m_undoStack = std::make_unique<QUndoStack>();
    m_quarvel->setUndoStack(m_undoStack.get());
    ObjectRegistry::registerObject(m_undoStack.get(), QStringLiteral("QUndoStack"));

    {
        // The link's endpoints live in the system settings, which are
        // registered only later in the order; read them privately here.
        ConfigSettings linkSource(systemSettingsPath());
        m_comNetwork = std::make_unique<ComNetwork>(LinkSettings::fromSettings(linkSource));
    }
    ObjectRegistry::registerObject(m_comNetwork.get(), QStringLiteral("ComNetwork"));
    // A command the gate refused is told where the operator is working.
    // Queued: the sender finishes its own step before the box opens.
    connect(
        m_comNetwork.get(), &ComNetwork::commandRefused, this,
        [this](const QString &reason) {
            QWidget *over = QApplication::activeWindow() ? QApplication::activeWindow() : this;
            Prompt::message(over, QMessageBox::Warning, tr("提示"), reason, QMessageBox::Ok);
        },
        Qt::QueuedConnection);

    m_markTipDialog = std::make_unique<MarkTipDialog>(this, true, tr("流水线移动..."));
    ObjectRegistry::registerObject(m_markTipDialog.get(), QStringLiteral("MarkTipDialog"));
    m_cameraWindow = std::make_unique<MainWindow>(this);
    ObjectRegistry::registerObject(m_cameraWindow.get(), QStringLiteral("MainWindow"));

    loadSystemSwitches();

    // Each component looks up only names registered before it.
    m_connectPanel = std::make_unique<ConnectDevicesWidget>(this);
    ObjectRegistry::registerObject(m_connectPanel.get(), QStringLiteral("ConnectDevicesWidget"));
    m_matchManage = new MatchManage(this);
    m_pulseFrequencyMap = std::make_unique<PluseFrequencyMap>(this);
    ObjectRegistry::registerObject(m_pulseFrequencyMap.get(), QStringLiteral("PluseFrequencyMap"));
    m_objList = new ObjListWidget(this);
    ObjectRegistry::registerObject(m_objList, QStringLiteral("ObjListWidget"));
    // The panel registers its layer window "MaterialParWidget" first.
    m_markSettings = new MarkSettingsWidget(this);
    ObjectRegistry::registerObject(m_markSettings, QStringLiteral("MarkSettingsWidget"));
    m_systemSettings = std::make_unique<SystemSettingWidget>(this);
    ObjectRegistry::registerObject(m_systemSettings.get(), QStringLiteral("SystemSettingWidget"));
    m_powerMapping = std::make_unique<PowerMapping>(this);
    ObjectRegistry::registerObject(m_powerMapping.get(), QStringLiteral("PowerMapping"));
    m_stl3DModel = std::make_unique<stl3DModelWidget>(this);
    ObjectRegistry::registerObject(m_stl3DModel.get(), QStringLiteral("Stl3dModel"));
    m_relief3D = std::make_unique<Relief3D>(this);
    ObjectRegistry::registerObject(m_relief3D.get(), QStringLiteral("Relief3D"));
    m_materialDepot = std::make_unique<MaterialDepotWidget>(this);
    ObjectRegistry::registerObject(m_materialDepot.get(), QStringLiteral("MaterialDepotWidget"));
    m_markColours = std::make_unique<MarkColoursWidget>(this);
    ObjectRegistry::registerObject(m_markColours.get(), QStringLiteral("MarkColoursWidget"));

    buildWorkPanel();

    m_shortcutToolbar = new ShortcutToolbar;
    ui->toolBar->addWidget(m_shortcutToolbar);
    m_objectPropertyBar = new ObjectPropertyWidget;
    ui->topToolBar->addWidget(m_objectPropertyBar);
    // Registers "FillWidget".
    m_topPropertyBar = new TopPropertyBar;
    ui->topToolBar_2->addWidget(m_topPropertyBar);
    ui->toolBar->setMovable(false);
    ui->topToolBar->setMovable(false);
    ui->topToolBar_2->setMovable(false);

    buildStatusBar();

    m_drawToolBar = new DrawToolBar(this);
    addToolBarBreak(Qt::LeftToolBarArea);

    buildPrivatePanel();
    // The canvas left of the work panel; moved there only now, as the
    // object bar in it takes its measures while the canvas stands alone.
    m_centerSplitter->insertWidget(0, m_view);

    wireFormActions();

    m_exitAction = new QAction(tr("退出"), this);
    connect(m_exitAction, &QAction::triggered, this, &QWidget::close);
    for (int i = 0; i < RecentProjects::maxCount; ++i) {
        auto *action = new QAction(this);
        action->setVisible(false);
        connect(action, &QAction::triggered, this, &TolvicWidget::onRecentProjectTriggered);
        m_recentActions.append(action);
    }
    setupRecentFileMenu();
    setWindowFilePath(QString());

    m_zoomWidget = new ZoomInAndOutWidget(m_view, this);
    m_zoomWidget->setWindowFlags(m_zoomWidget->windowFlags() | Qt::WindowStaysOnTopHint);
    // Changing the flags takes the widget off the window until shown again.
    m_zoomWidget->show();
    placeZoomWidget();
    buildResLibrary();
    installWheelGuard(m_markSettings);

    buildCentralLayout();
    ui->actionCorrectingDeviations->setVisible(false);

    connect(m_quarvel.get(), &Quarvel::itemSelected, this, &TolvicWidget::onItemSelected);
    // The menu's object commands start as over any empty canvas: off.
    updateSelectionActions();

    for (QAction *action : {ui->actionNetworkCommunication, ui->actionSerialCommunication,
                            ui->actionSprayCodeParameter, ui->actionAdvancedSettings, ui->actionPowerMapping,
                            ui->actionCO2Preionization, ui->actionYAGPWMReversed, ui->actionPinConfiguration})
        action->setVisible(false);

    connect(m_systemSettings.get(), &SystemSettingWidget::sendGridGuideSignal, this,
            &TolvicWidget::onUpdateStatusBar);
    connect(m_systemSettings.get(), &SystemSettingWidget::sendUpdateSignal, this, &TolvicWidget::onUpdateBtn);
    // The connection panel's feature bits and laser sources reach the bar.
    connect(m_connectPanel.get(), &ConnectDevicesWidget::sendUpdateDrawToolBar, m_drawToolBar,
            &DrawToolBar::DetermineIsHave3DMark);
    connect(m_connectPanel.get(), &ConnectDevicesWidget::sendUpdateDrawToolBar, m_drawToolBar,
            &DrawToolBar::DetermineIsHaveColours);
    connect(m_connectPanel.get(), &ConnectDevicesWidget::sendUpdateDrawToolBar, m_drawToolBar,
            &DrawToolBar::DetermineIsHaveDelay);
    connect(m_connectPanel.get(), &ConnectDevicesWidget::sendSource, m_drawToolBar, &DrawToolBar::updateSourceLight);
    connect(m_drawToolBar, &DrawToolBar::open3DMarkWidget, this, &TolvicWidget::receiveOpen3DMarkWidget);
    connect(m_stl3DModel.get(), &stl3DModelWidget::SendResetTimeSignal, m_connectPanel.get(),
            &ConnectDevicesWidget::onResetTimingTime);
    connect(m_stl3DModel.get(), &stl3DModelWidget::SendStopTimeSignal, m_connectPanel.get(),
            &ConnectDevicesWidget::onMarkingEnded);
    wireObjectList();
    wireResLibrary();
    wireMarkSettings();
    connect(m_connectPanel.get(), &ConnectDevicesWidget::updateCameraParams, m_cameraWindow.get(),
            &MainWindow::updateCameraParams);
    // The controller's next reply after the first focusing move runs the
    // second shot.
    connect(m_connectPanel.get(), &ConnectDevicesWidget::sendupdatethcikness, m_topPropertyBar,
            &TopPropertyBar::SecondaryAutofocus);
    connect(m_cameraWindow.get(), &MainWindow::SendResultImg, this, &TolvicWidget::onReceiveResultImg);
    connect(m_relief3D.get(), &Relief3D::SendResetTimeSignal, m_connectPanel.get(),
            &ConnectDevicesWidget::onResetTimingTime);
    connect(m_relief3D.get(), &Relief3D::SendStopTimeSignal, m_connectPanel.get(),
            &ConnectDevicesWidget::onMarkingEnded);
    connect(m_relief3D.get(), &Relief3D::sendMDataTip, m_markSettings, &MarkSettingsWidget::showMarkTipDialog);
    wireBatchMarking();

    // Undo and Redo run through the bar (wireFormActions), which has the
    // object list rebuild its rows after the stack acted.
    connect(m_undoStack.get(), &QUndoStack::canUndoChanged, ui->UndoAction, &QAction::setEnabled);
    connect(m_undoStack.get(), &QUndoStack::canRedoChanged, ui->redoAction, &QAction::setEnabled);

    wireCameraWindow();

    m_centralWidget->setAcceptDrops(true);
    setAcceptDrops(true);
    qInfo() << "InitCenterWidget: 主窗口 acceptDrops = " << acceptDrops();

    qApp->installEventFilter(this);
}

// The members go in reverse order of their declaration (see the header).
TolvicWidget::~TolvicWidget()
{
    // The undo stack goes first and its clean state with it: the title
    // must not follow while the window is being taken apart.
    m_quarvel->disconnect(this);
}

void TolvicWidget::updateProjectTitle()
{
    setWindowTitle(m_quarvel->projectTitle() + QStringLiteral(" - Veltrane"));
    setWindowModified(m_quarvel->isProjectModified());
    // Frameless, the window shows its title in its own bar.
    if (m_titleBar) {
        QString shown = windowTitle();
        shown.replace(QLatin1String("[*]"), isWindowModified() ? QStringLiteral("*") : QString());
        m_titleBar->showTitle(shown);
    }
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
    m_settings = std::make_unique<ConfigSettings>(systemSettingsPath());
    // Every page writes its settings here; a write that fails is told on
    // screen, once until one succeeds again.
    connect(m_settings.get(), &ConfigSettings::writeFailed, this,
            qOverload<const QString &>(&TolvicWidget::tellWriteFailure));
    ObjectRegistry::registerObject(m_settings.get(), QStringLiteral("ConfigSettings"));
    m_currentLanguage = SystemSwitches::load(*m_settings);
    // The stored grid and auxiliary-line states are applied once the form's
    // actions are wired (end of wireFormActions).
}

void TolvicWidget::buildWorkPanel()
{
    // Right of the canvas; each part is placed and styled before it is
    // filled (see the constructor).
    m_workPanel = new QWidget;
    m_centerSplitter->addWidget(m_workPanel);
    m_workScrollArea = new VerticalScrollArea(m_workPanel);

    m_rightSplitter = new QSplitter(Qt::Vertical);
    m_rightSplitter->setStyleSheet(StyleSheets::load(QStringLiteral("RightSplitter")));
    // Made where the scroll area puts its contents, and handed to it once
    // filled: the area measures its contents when it takes them.
    auto *splitterHolder = new QWidget(m_workScrollArea->viewport());
    auto *holderLayout = new QVBoxLayout(splitterHolder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    holderLayout->setSpacing(0);
    holderLayout->addWidget(m_rightSplitter);

    m_tabWidget = new QTabWidget;
    m_tabWidget->setTabPosition(QTabWidget::South);
    m_tabWidget->tabBar()->installEventFilter(this);
    m_tabWidget->setStyleSheet(StyleSheets::load(QStringLiteral("WorkTabs")));
    m_rightSplitter->addWidget(m_tabWidget);
    m_tabWidget->addTab(m_markSettings, tr("标刻设置"));
    m_tabWidget->addTab(m_objList, tr("对象列表"));
    m_tabWidget->addTab(m_materialDepot.get(), tr("材料库"));
    m_rightSplitter->setStretchFactor(0, 1);
    m_rightSplitter->setStretchFactor(1, 1);
    m_rightSplitter->setHandleWidth(10);
    m_rightSplitter->setSizes({700, 300});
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
    MarkSettingsWidget *panel = m_markSettings;
    connect(m_previewBtn, &QPushButton::clicked, panel, &MarkSettingsWidget::genPreviewData);
    connect(m_sendPreviewBtn, &QPushButton::clicked, panel, &MarkSettingsWidget::SendPreviewDate);
    connect(m_startWorkBtn, &QPushButton::clicked, panel, &MarkSettingsWidget::genWorkData);
    connect(m_sendLaserDateBtn, &QPushButton::clicked, panel, &MarkSettingsWidget::SendLaserDate);
    connect(m_pauseBtn, &QPushButton::clicked, panel, &MarkSettingsWidget::pauseWork);
    connect(m_stopBtn, &QPushButton::clicked, panel, &MarkSettingsWidget::stopWork);
    connect(panel, &MarkSettingsWidget::sendpauseStr, this, &TolvicWidget::setPauseButtonText);

    m_buttonGrid = new QGridLayout;
    m_buttonGrid->setObjectName(QStringLiteral("workButtonGrid"));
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
    // The panel sends the translated word; the untranslated one is accepted too.
    if (text == QStringLiteral("恢复") || text == tr("恢复")) {
        m_pauseBtn->setStyleSheet(StyleSheets::load(QStringLiteral("PauseBtnResume")));
        m_pauseBtn->setText(text);
    } else if (text == QStringLiteral("暂停") || text == tr("暂停")) {
        m_pauseBtn->setStyleSheet(StyleSheets::load(QStringLiteral("PauseBtnPause")));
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
        static const QList<int> panelShapes{4, 9, 10, 11, 12, 15, 19, 20};
        if (panelShapes.contains(m_selectedShapeId)) {
            // A refused type (a 3D model) leaves the panel as it was.
            if (m_privateBar->showPageForType(m_selectedShapeId) && !m_privatePanelShown) {
                m_privateBar->show();
                m_privateBar->raise();
                m_dragHandle->show();
                m_dragHandle->raise();
                m_dragHandle->setVisible(SystemSwitches::autoPopupPrivateWidget);
                m_privatePanelShown = true;
                anchorPrivatePanel();
            }
        } else {
            hidePrivatePanel();
        }
    } else {
        hidePrivatePanel();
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
    connect(deleteShortcut, &QShortcut::activated, m_shortcutToolbar, &ShortcutToolbar::deleteSelected);

    for (QAction *action : {ui->GroupAction, ui->SeparateGAction, ui->ComposObjAction, ui->SeparateAction})
        action->setEnabled(false);
    ui->DisplayRulerAction->setVisible(false);
    ui->actionVectormap->setVisible(false);
    for (QAction *action : {ui->actionSystemSettings, ui->actionDeviceInformation, ui->actionabout})
        action->setMenuRole(QAction::NoRole);

    // The menu's project and editing actions press the bar's buttons, so
    // each command has one road to the canvas and the object list. A
    // button that is off leaves its action without effect.
    const struct
    {
        QAction *action;
        ShortcutToolbar::Button button;
    } barActions[] = {
        {ui->NewAction, ShortcutToolbar::New},         {ui->OpenAction, ShortcutToolbar::Open},
        {ui->SaveAction, ShortcutToolbar::Save},       {ui->SaveAsAction, ShortcutToolbar::SaveAs},
        {ui->CopyAction, ShortcutToolbar::Copy},       {ui->PasteAction, ShortcutToolbar::Paste},
        {ui->UndoAction, ShortcutToolbar::Undo},       {ui->redoAction, ShortcutToolbar::Redo},
        {ui->GroupAction, ShortcutToolbar::Group},     {ui->SeparateGAction, ShortcutToolbar::Ungroup},
        {ui->ComposObjAction, ShortcutToolbar::Combine}, {ui->SeparateAction, ShortcutToolbar::Separate},
    };
    for (const auto &entry : barActions) {
        QToolButton *button = m_shortcutToolbar->button(entry.button);
        connect(entry.action, &QAction::triggered, button, [button] {
            if (button->isEnabled())
                button->click();
        });
    }
    connect(ui->Arrayaction, &QAction::triggered, m_topPropertyBar, &TopPropertyBar::setArray);
    connect(ui->FillAction, &QAction::triggered, m_topPropertyBar, &TopPropertyBar::setFill);
    const struct
    {
        QAction *action;
        void (DrawToolBar::*slot)();
    } drawingActions[] = {
        {ui->actionline, &DrawToolBar::printLine},
        {ui->actionFoldLine, &DrawToolBar::printfoldLine},
        {ui->actionCurve, &DrawToolBar::printbezierCurve},
        {ui->actionRectAngle, &DrawToolBar::printrectangleAct},
        {ui->actionCircle, &DrawToolBar::printCircle},
        {ui->actionRoundRectangle, &DrawToolBar::printroundRectang},
        {ui->actionPolygon, &DrawToolBar::printPentagon},
        {ui->actionFixText, &DrawToolBar::printText},
        {ui->actionBitmap, &DrawToolBar::printBitmap},
        {ui->actionBarcode, &DrawToolBar::printBarCode},
        {ui->actionTdCode, &DrawToolBar::printTdCode},
    };
    for (const auto &entry : drawingActions)
        connect(entry.action, &QAction::triggered, m_drawToolBar, entry.slot);
    connect(ui->actionSystemSettings, &QAction::triggered, this, &TolvicWidget::showSystemSettings);
    connect(ui->actionabout, &QAction::triggered, this, &TolvicWidget::showAbout);
    connect(ui->updateFirmware, &QAction::triggered, m_connectPanel.get(), &ConnectDevicesWidget::onUpdateFirmWare);
    connect(ui->EnlargeAction, &QAction::triggered, m_quarvel.get(), [this] { m_quarvel->sceneZoom(true); });
    connect(ui->DownsizingAction, &QAction::triggered, m_quarvel.get(), [this] { m_quarvel->sceneZoom(false); });
    connect(ui->OriginalSizeAction, &QAction::triggered, m_quarvel.get(), &Quarvel::sceneOriginal);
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
    // Written at once, over what other programs put in the list meanwhile;
    // a failed write is told by the settings' signal.
    RecentProjects::add(*m_settings, path);
    updateRecentFileActions();
}

void TolvicWidget::onSaveProject(QString fileName)
{
    setCurrentFile(fileName);
}

bool TolvicWidget::openProject(const QString &path)
{
    // A project that failed to open must not become the current file or
    // enter the recent list, nor rebuild the object list and the marking
    // panel: the rows keep the operator's marking order.
    // A file that is not there is refused below without a question: the
    // open project stays either way.
    if (QFileInfo(path).isFile() && !UnsavedProject::settle(this))
        return false;
    if (!ProjectOpening::open(this, quarvel(), path))
        return false;
    if (canvasView())
        canvasView()->viewport()->update();
    setCurrentFile(path);
    return true;
}

void TolvicWidget::DoubleClickedPrj(const QString &path)
{
    qInfo() << "[TolvicWidget] DoubleClickedPrj:" << path;
    if (!openProject(path))
        return;
    m_objList->onOpenProject();
    m_markSettings->onOpenProject();
}

void TolvicWidget::onHidePrivateProperty()
{
    if (!m_quarvel->selectedItems().isEmpty())
        return;
    m_shortcutToolbar->disableGroupButtons();
    m_topPropertyBar->disableObjectButtons();
    m_objectPropertyBar->refreshEditState();
    updateSelectionActions();
    m_markSettings->updateEditableState();
    hidePrivatePanel();
}

void TolvicWidget::wireObjectList()
{
    ObjListWidget *list = m_objList;
    ShortcutToolbar *bar = m_shortcutToolbar;
    connect(this, &TolvicWidget::deleteObjSignal, list, &ObjListWidget::onDeleteObj);
    connect(this, &TolvicWidget::openRecentPrjSiganl, list, &ObjListWidget::onOpenProject);
    connect(this, &TolvicWidget::CutSignal, list, &ObjListWidget::onCutImg);
    connect(bar, &ShortcutToolbar::sendCopyItem, list, &ObjListWidget::onCopyObj);
    connect(bar, &ShortcutToolbar::sendDeleteItem, list, &ObjListWidget::onDeleteObj);
    connect(bar, &ShortcutToolbar::sendnewProject, list, &ObjListWidget::onNewProject);
    connect(bar, &ShortcutToolbar::sendopenProject, list, &ObjListWidget::onOpenProject);
    connect(bar, &ShortcutToolbar::sendsaveProject, list, &ObjListWidget::onSaveProject);
    connect(bar, &ShortcutToolbar::sendfsaveProject, list, &ObjListWidget::onFSaveProject);
    connect(bar, &ShortcutToolbar::sendGroup, list, &ObjListWidget::onGroupObj);
    connect(bar, &ShortcutToolbar::senddipGroup, list, &ObjListWidget::onDisGroupObj);
    connect(bar, &ShortcutToolbar::sendCombine, list, &ObjListWidget::onCombineObj);
    bar->setCombineCheck([list] { return list->combineRefused(); });
    connect(bar, &ShortcutToolbar::sendDisCombine, list, &ObjListWidget::onDisCombineObj);
    connect(bar, &ShortcutToolbar::sendUndoSignal, list, &ObjListWidget::onUndo);
    connect(bar, &ShortcutToolbar::sendRedoSignal, list, &ObjListWidget::onRedo);
    connect(bar, &ShortcutToolbar::pasteSignal, list, &ObjListWidget::onPasteObj);
    connect(bar, &ShortcutToolbar::sendCropImg, list, &ObjListWidget::onCutImg);
    connect(bar, &ShortcutToolbar::sendDeleteUpdateWidget, this, &TolvicWidget::onHidePrivateProperty);
    connect(bar, &ShortcutToolbar::sendoPrjName, this, &TolvicWidget::onSaveProject);
    connect(bar, &ShortcutToolbar::openProjectRequested, m_view, [this] { m_view->viewport()->update(); });
    connect(list, &ObjListWidget::sendDelateAll, this, &TolvicWidget::onHidePrivateProperty);
    connect(list, &ObjListWidget::sendProjectName, this, &TolvicWidget::onSaveProject);
    connect(list, &ObjListWidget::sendEnabelToptoolBtn, bar, &ShortcutToolbar::updateBtnEnabled);
    connect(list, &ObjListWidget::sendEnabelToptoolBtn, this, &TolvicWidget::onHidePrivateProperty);
    // New deletes every object without a selection change of the scene's
    // own: once the list has let go of them, every bar is told that nothing
    // is selected, as a click on the empty canvas tells them.
    connect(bar, &ShortcutToolbar::sendnewProject, this, [this] {
        emit m_quarvel->itemSelected();
        onHidePrivateProperty();
    });
    connect(m_drawToolBar, &DrawToolBar::addObjSignal, list, &ObjListWidget::addObjItem);
    connect(m_drawToolBar, &DrawToolBar::addTemporaray, list, &ObjListWidget::InsertTemporaryGroup);
    connect(list, &ObjListWidget::sendUpdatePosition, m_objectPropertyBar, &ObjectPropertyWidget::updateObjPostion);
    connect(m_topPropertyBar, &TopPropertyBar::sendOutObj, list, &ObjListWidget::onAddOutLineObj);
    connect(m_objectPropertyBar, &ObjectPropertyWidget::changedStrideSignal, m_drawToolBar,
            &DrawToolBar::receivestride);
}

void TolvicWidget::wireMarkSettings()
{
    MarkSettingsWidget *panel = m_markSettings;
    ObjListWidget *list = m_objList;
    connect(list, &ObjListWidget::sendSourceLight, panel, &MarkSettingsWidget::updateSourceDisplay);
    connect(list, &ObjListWidget::sendUpdateMarkWidget, panel, &MarkSettingsWidget::showObjMarkParam);
    connect(m_shortcutToolbar, &ShortcutToolbar::sendnewProject, panel, &MarkSettingsWidget::onNewWidget);
    connect(m_shortcutToolbar, &ShortcutToolbar::sendopenProject, panel, &MarkSettingsWidget::onOpenProject);
    connect(panel, &MarkSettingsWidget::sendSourceLight, list, &ObjListWidget::onSourceLight);
    connect(panel, &MarkSettingsWidget::SendCloseBackgroudImg, this, &TolvicWidget::setCloseBackgroundImg);
    ConnectDevicesWidget *link = m_connectPanel.get();
    connect(link, &ConnectDevicesWidget::sendUpdateMarkSettingWidget, panel, &MarkSettingsWidget::updateWidget);
    connect(link, &ConnectDevicesWidget::sendeFocusMode, panel, &MarkSettingsWidget::updateThicknessMode);
    connect(link, &ConnectDevicesWidget::sendSource, panel, &MarkSettingsWidget::updateSourceLight);
    connect(panel, &MarkSettingsWidget::SendResetTimeSignal, link, &ConnectDevicesWidget::onResetTimingTime);
    connect(link, &ConnectDevicesWidget::sendMDataTip, panel, &MarkSettingsWidget::showMarkTipDialog);
    connect(link, &ConnectDevicesWidget::sendMPreviewTip, panel, &MarkSettingsWidget::showPreviewDialog);
    connect(link, &ConnectDevicesWidget::sendMWorkInterrupt, panel, &MarkSettingsWidget::SendLaserDate);
    connect(link, &ConnectDevicesWidget::sendMPreviewInterrupt, panel, &MarkSettingsWidget::SendPreviewDate);
}

void TolvicWidget::onRecentProjectTriggered()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    const QString path = action->data().toString();
    qInfo() << "path工程路径:" << path;
    if (path.isEmpty() || !openProject(path))
        return;
    emit openRecentPrjSiganl();
    m_markSettings->onOpenProject();
}

void TolvicWidget::buildCentralLayout()
{
    m_titleBar = new GeneralTitleWidget(this);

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
    // The connection panel makes the second row tall; the bar area must not
    // take the menu bar's height for it.
    ui->menubar->setMinimumHeight(ui->menubar->sizeHint().height());
    barLayout->addWidget(ui->menubar);
    barLayout->addWidget(ui->toolBar);
    auto *secondRow = new QHBoxLayout;
    secondRow->addWidget(ui->topToolBar);
    secondRow->addWidget(ui->topToolBar_2);
    secondRow->addWidget(m_connectPanel.get());
    barLayout->addLayout(secondRow);

    // The centre splitter was made first and holds the canvas and the work
    // panel already.
    auto *canvasRow = new QHBoxLayout;
    canvasRow->addWidget(m_drawToolBar);
    canvasRow->addWidget(m_centerSplitter);

    centralLayout->addWidget(m_titleBar, 0);
    centralLayout->addWidget(barArea, 1);
    centralLayout->addLayout(canvasRow, 8);

    for (QWidget *bar : std::initializer_list<QWidget *>{ui->menubar, ui->toolBar, ui->topToolBar, ui->topToolBar_2})
        bar->show();
    m_centralWidget->setObjectName(QStringLiteral("CentralWidget"));
    setCentralWidget(m_centralWidget);
    ui->actionaction_MaterialDepot->setVisible(false);
    // "<project>[*] - Veltrane": the project's file or untitled name, and
    // its modified mark.
    updateProjectTitle();
    connect(m_quarvel.get(), &Quarvel::projectStateChanged, this, &TolvicWidget::updateProjectTitle);
    restoreSplitterStates();
    setWindowIcon(QIcon(QStringLiteral(":/CampanyLogo.ico")));
}

void TolvicWidget::applyStyleSheet()
{
    setStyleSheet(StyleSheets::load(QStringLiteral("MainWidget")));
}

void TolvicWidget::saveSplitterStates()
{
    tellWriteFailure(FileWriter::writeSettings(
        splitterStatePath(),
        [this](QSettings &store) {
            if (m_rightSplitter)
                store.setValue(QStringLiteral("RightSplitter/State"), m_rightSplitter->saveState());
            if (m_centerSplitter)
                store.setValue(QStringLiteral("CenterSplitter/State"), m_centerSplitter->saveState());
        },
        true));
}

void TolvicWidget::tellWriteFailure(const FileWriter::Result &result)
{
    if (!result)
        tellWriteFailure(result.message());
}

void TolvicWidget::tellWriteFailure(const QString &message)
{
    qWarning().noquote() << "[TolvicWidget]" << message;
    Prompt::message(this, QMessageBox::Warning, tr("保存失败"), message, QMessageBox::Ok);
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
    // Exit and the close button both end here; a cancelled question keeps
    // the program, its canvas and its undo history.
    // A termination signal (logout, Ctrl+C) ends the program without a
    // question nobody may be there to answer.
    if (!TerminationSignals::quitRequested()->load() && !UnsavedProject::settle(this)) {
        event->ignore();
        return;
    }
    // Material library entries made with no library linked, or that the
    // linked library could not take, live only in the panel.
    if (!TerminationSignals::quitRequested()->load()) {
        const QWidgetList widgets = QApplication::allWidgets();
        for (QWidget *widget : widgets) {
            auto *panel = qobject_cast<MaterialDepotWidget *>(widget);
            if (panel && !panel->settleUnsaved()) {
                event->ignore();
                return;
            }
        }
    }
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
    fitResLibraryHeight();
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
    if (!AppMessageBox::ask(this, tr("语言切换"),
                            tr("确定要切换到 %1 吗？\n应用将在重启后使用新语言。").arg(languageName(type)),
                            tr("是"), tr("否")))
        return;

    qInfo() << "currentLanguage" << int(type);
    m_settings->setValue(QStringLiteral("System"), QStringLiteral("currentLanguage"), int(type));
    // Not said to be saved unless it was (the failure was told).
    if (!m_settings->sync())
        return;
    m_currentLanguage = type;

    // The new texts have other widths: the next start lays the centre
    // splitter out anew.
    if (QFileInfo::exists(splitterStatePath()))
        tellWriteFailure(FileWriter::writeSettings(
            splitterStatePath(), [](QSettings &store) { store.remove(QStringLiteral("CenterSplitter/State")); }, true));

    AppMessageBox::tell(this, tr("重启应用"), tr("语言设置已保存。请重启应用使更改生效。"), tr("确定"));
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

void TolvicWidget::wireCameraWindow()
{
    MainWindow *camera = m_cameraWindow.get();
    connect(camera, &MainWindow::SendRNinePoints, this, &TolvicWidget::onDrawNineCircles);
    connect(camera, &MainWindow::SendRect, this, &TolvicWidget::onDrawRectangle);
    connect(camera, &MainWindow::SendR81Points, this, &TolvicWidget::onDrawEightyOneCircles);
    connect(camera, &MainWindow::SendText, this, &TolvicWidget::onDrawText);
    connect(camera, &MainWindow::SendCorrectImg, this, &TolvicWidget::onSetBackGoundImg);
    connect(camera, &MainWindow::windowHidden, this, &TolvicWidget::onCameraWindowHidden);
    connect(camera, &MainWindow::correctionWindowClosed, this, &TolvicWidget::onCorrectionWindowClosed);
    connect(camera, &MainWindow::SendTestRect, this, &TolvicWidget::onDrawTestRectangle);
    connect(camera, &MainWindow::TestGrid, this, &TolvicWidget::onDrawTestGrid);
    connect(camera, &MainWindow::SendStandardRect, this, &TolvicWidget::onDrawStandardRectangle);
    connect(camera, &MainWindow::sendFinishVisCor, this, &TolvicWidget::onUpdateVisCorSymbol);
    // The library hands coefficient lists as std::vector, the slots take QVector.
    const auto toVector = [](const std::vector<double> &values) { return QVector<double>(values.begin(), values.end()); };
    connect(camera, &MainWindow::sendDirectionCoefficient, this,
            [this, toVector](std::vector<double> x, std::vector<double> y) { onSaveXYCoefficient(toVector(x), toVector(y)); });
    connect(camera, &MainWindow::sendClearParams, this, &TolvicWidget::onResetXYCoefficient);
    connect(camera, &MainWindow::sendParams, this,
            [this, toVector](std::vector<double> x, std::vector<double> y) { onSetParams(toVector(x), toVector(y)); });
}

// Batch marking and bulk fill: the panel's start and camera buttons, the
// connection panel's device values and the camera window's notices.
void TolvicWidget::wireBatchMarking()
{
    ConnectDevicesWidget *panel = m_connectPanel.get();
    connect(m_markSettings, &MarkSettingsWidget::SendVisionMarkSignal, m_matchManage,
            &MatchManage::onReceiveStartMark);
    connect(panel, &ConnectDevicesWidget::sendSource, m_matchManage, &MatchManage::onReceiveSource);
    connect(panel, &ConnectDevicesWidget::updateStepDistance, m_matchManage, &MatchManage::onReceiveStepDistance);
    connect(panel, &ConnectDevicesWidget::updateDirection, m_matchManage, &MatchManage::onReceiveDirection);
    connect(m_matchManage, &MatchManage::sendRestartTiming, panel, &ConnectDevicesWidget::onResetTimingTime);
    connect(m_cameraWindow.get(), &MainWindow::SendEnabledSignal, m_markSettings, &MarkSettingsWidget::EnableFlashBtn);
    connect(m_cameraWindow.get(), &MainWindow::SendCameraConnectedStatus, m_markSettings,
            &MarkSettingsWidget::onCameraConnectedStatus);
}

void TolvicWidget::onCameraWindowHidden()
{
    if (!m_comNetwork || !m_comNetwork->isTelnetConnected())
        return;
    const QString command = QStringLiteral("$VO=%1\n").arg(0);
    m_comNetwork->sendTelnet(command.toUtf8());
    qInfo() << "设置模版窗口关闭，把蓝光移回中心send cmd : " << command;
}

void TolvicWidget::onCorrectionWindowClosed()
{
    // Opening the correction moved the guide light aside for the camera.
    if (!m_comNetwork || !m_comNetwork->isTelnetConnected())
        return;
    const QString command = QStringLiteral("$VO=%1\n").arg(0);
    m_comNetwork->sendTelnet(command.toUtf8());
    qInfo() << "矫正窗口关闭，把蓝光移回中心send cmd : " << command;
}

void TolvicWidget::receiveOpen3DMarkWidget()
{
    // Shows the page, or raises it if it is open already.
    PageWindow::open(m_stl3DModel.get());
    m_stl3DModel->initLaserSource();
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
    QStringList unsupported;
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
            m_drawToolBar->addFileToScene(path);
        } else {
            qWarning() << "不支持的文件类型:" << path << "后缀:" << suffix;
            unsupported << path;
        }
    }
    // Said once for the whole drop, after the files it could take are placed.
    if (!unsupported.isEmpty())
        m_drawToolBar->refuseUnsupportedFiles(unsupported);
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
    if (m_dragHandle && watched == m_dragHandle && handlePrivateBarHandle(event))
        return true;
    if (m_resLibraryStrip && watched == m_resLibraryStrip && handleResLibraryStrip(event))
        return true;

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

    // The zoom widget also takes its scaled size only after its first show.
    if (type == QEvent::Resize && watched && (watched == m_view || watched == m_zoomWidget)) {
        if (watched == m_view && m_privatePanelShown)
            anchorPrivatePanel();
        placeZoomWidget();
    }

    if (onView && (type == QEvent::MouseButtonPress || type == QEvent::MouseMove
                   || type == QEvent::MouseButtonRelease)) {
        if (m_pan.handle(m_view, event))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Test patterns

namespace {
// One retry counter per G-code pattern, shared by its waiting requests.
int circle81Retries = 0;
int circle9Retries = 0;
int rectangleRetries = 0;
int textRetries = 0;
} // namespace

QString TolvicWidget::gcodeOutputPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/output.txt");
}

void TolvicWidget::runWhenLinked(int &counter, const QString &pattern, const std::function<void()> &draw)
{
    // Over USB the command port carries the program whatever the data link
    // does.
    if (m_comNetwork->getConnectType() == 1 || m_comNetwork->isDeviceConnected()) {
        draw();
        return;
    }
    m_comNetwork->reconnectDevice();
    auto *timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("patternLinkWait"));
    timer->setInterval(1000);
    connect(timer, &QTimer::timeout, this, [this, timer, &counter, pattern, draw] {
        if (m_comNetwork->isDeviceConnected()) {
            counter = 0;
            timer->stop();
            timer->deleteLater();
            draw();
            return;
        }
        if (++counter >= 4) {
            // Still no link: the request is dropped, and the operator who
            // asked for the marks learns why none come.
            counter = 0;
            timer->stop();
            timer->deleteLater();
            qWarning() << "测试图形" << pattern << "：数据连接未恢复，未发送";
            Prompt::message(this, QMessageBox::Warning, tr("测试图形未发送"),
                            tr("“%1”未发送：与设备的数据连接已断开，重新连接 4 秒后仍未恢复。\n"
                               "请检查设备的连接后再试。")
                                .arg(pattern),
                            QMessageBox::Ok);
        }
    });
    timer->start();
}

void TolvicWidget::onDrawEightyOneCircles()
{
    qInfo() << "打一次81个圆";
    runWhenLinked(circle81Retries, tr("81个圆"), [this] { drawEightyOneCircles(); });
}

void TolvicWidget::onDrawNineCircles(int source, int power, int speed)
{
    runWhenLinked(circle9Retries, tr("9个圆"), [this, source, power, speed] { drawNineCircles(source, power, speed); });
}

void TolvicWidget::onDrawRectangle(int source, int precent)
{
    runWhenLinked(rectangleRetries, tr("矩形"), [this, source, precent] { drawRectangle(source, precent); });
}

void TolvicWidget::onDrawText()
{
    runWhenLinked(textRetries, tr("文字"), [this] {
        if (!patternRefused(0))
            m_comNetwork->sendTelnet(m_quarvel->genGRBLText(0, 100, 50, 1000, 40, 200));
    });
}

bool TolvicWidget::patternRefused(int light)
{
    JobChecks::TestMark mark;
    mark.light = light;
    mark.frequency = 40;
    mark.pulseWidth = 200;
    mark.frequencyCaption = tr("频率(kHz)");
    return JobChecks(m_quarvel.get(), this).refusedForTestMark(mark);
}

void TolvicWidget::drawEightyOneCircles()
{
    if (patternRefused(0))
        return;
    const int size = m_connectPanel->getSceneSize();
    qInfo() << "场镜大小" << size;
    qInfo() << "圆的半径大小" << size / 30.0;
    const QByteArray gcode = m_quarvel->genGRBLCircle81(0, TestPatterns::circle81Radius(size), 50, 1000, 40, 200);
    // Kept for the service engineer; the program goes out even when the
    // copy cannot be written.
    QDir().mkpath(QFileInfo(gcodeOutputPath()).absolutePath());
    if (FileWriter::write(gcodeOutputPath(), gcode))
        qInfo() << "数据已保存为文本";
    m_comNetwork->sendTelnet(gcode);
    qInfo() << "PhysicalLength" << size / 10 * 2;
    m_cameraWindow->SetPhysicalLength(size / 10 * 2);
}

void TolvicWidget::drawNineCircles(int source, double power, double speed)
{
    qInfo() << "source" << source;
    if (patternRefused(TestPatterns::patternMode(source)))
        return;
    m_comNetwork->sendTelnet(
        m_quarvel->genGRBLCircle9(TestPatterns::patternMode(source), 10, int(power), int(speed), 40, 200));
    const int field = TestPatterns::activeLensSize(CommonApi::GlobaDevParam, DeviceStatusMap);
    qInfo() << "两个圆心之间的距离" << field - 20;
    m_cameraWindow->SetFieldMirrorSize(field);
    m_cameraWindow->SetPhysicalLength(field - 20);
}

void TolvicWidget::drawRectangle(int source, int percent)
{
    qInfo() << "source" << source;
    const int field = TestPatterns::activeLensSize(CommonApi::GlobaDevParam, DeviceStatusMap);
    const int side = TestPatterns::rectangleSide(percent, field);
    if (patternRefused(TestPatterns::patternMode(source)))
        return;
    m_comNetwork->sendTelnet(m_quarvel->genGRBLRect(TestPatterns::patternMode(source), side, 50, 1000, 40, 200));
    qInfo() << "两个圆心之间的距离" << side;
    m_cameraWindow->SetFieldMirrorSize(field);
    m_cameraWindow->SetPhysicalLength(side);
}

void TolvicWidget::onDrawStandardRectangle(QPainterPath path)
{
    sendPatternJob(addPatternItems({path}), 60);
}

void TolvicWidget::onDrawTestGrid(int size, int gridType)
{
    const QList<QPainterPath> paths = TestPatterns::testGrid(size, gridType);
    if (!paths.isEmpty())
        sendPatternJob(addPatternItems(paths), 90);
}

void TolvicWidget::onDrawTestRectangle(int size, bool symbol)
{
    QList<QPainterPath> paths = TestPatterns::testRectangle(size, symbol);
    const QPainterPath text = paths.takeLast();
    QList<QGraphicsItem *> items = addPatternItems(paths);
    // The outline of "TEST" comes out in font pixels; it is placed beside
    // the square and grown so that the camera can read it.
    if (QGraphicsItem *item = addPatternItem(text, TestPatterns::testTextOffset(size))) {
        const s_itemPropety record = m_quarvel->getItemPropety(item);
        m_quarvel->setItemWH(item, 50 * record.width, 50 * record.height);
        items << item;
    }
    sendPatternJob(items, 90);
}

QGraphicsItem *TolvicWidget::addPatternItem(const QPainterPath &path, const QPointF &offset)
{
    // Added through the canvas so that the scene owns the marks and they
    // stay for the operator; none of them is left selected.
    QGraphicsItem *item = m_quarvel->addScenePathItem(path, true);
    if (item) {
        item->setSelected(false);
        item->moveBy(offset.x(), offset.y());
    }
    return item;
}

QList<QGraphicsItem *> TolvicWidget::addPatternItems(const QList<QPainterPath> &paths)
{
    QList<QGraphicsItem *> items;
    for (const QPainterPath &path : paths) {
        // The canvas centres every new item on the work area; moved back
        // by the path's own centre, the lines of a grid keep their spacing.
        if (QGraphicsItem *item = addPatternItem(path, path.boundingRect().center()))
            items << item;
    }
    return items;
}

void TolvicWidget::sendPatternJob(const QList<QGraphicsItem *> &items, int minPower)
{
    qInfo() << "test pattern:" << items.size() << "items, minimum power" << minPower;
    // Without items the facade would take the whole canvas; a start command
    // without data would run an empty job.
    if (items.isEmpty()) {
        qWarning() << "test pattern: no canvas items, nothing generated or sent";
        return;
    }
    MARK_PARAM markParam = m_quarvel->getBaseParam(items.first());
    markParam.SPEED = 1000;
    markParam.POWER_MIN = minPower;
    markParam.DDELAY = 120;
    markParam.FREQ = 30;
    for (QGraphicsItem *item : items)
        m_quarvel->setBaseParam(item, markParam);

    // Checked as Start checks a job; the marks stay on the canvas either way.
    const JobChecks checks(m_quarvel.get(), this);
    if (checks.refusedWithoutLink(m_comNetwork.get(), true) || checks.refused(items, true, false))
        return;

    s_genDataParam param;
    param.mode = 0;
    param.diam = SystemSwitches::diameter;
    param.cycle = 1;
    if (DeviceModel::isVkA()) {
        m_comNetwork->sendTelnet(QStringLiteral("$SM=%1,%2\n").arg(0).arg(0).toUtf8());
        // The board needs the start command before the job arrives.
        QTimer::singleShot(300, this, [this, param, items] {
            // The operator may have deleted marks meanwhile; only those
            // still on the canvas are generated (compared, not touched).
            QSet<QGraphicsItem *> onCanvas;
            for (const auto &entry : m_quarvel->allGraphicsItems())
                onCanvas.unite(QSet<QGraphicsItem *>(entry.keyBegin(), entry.keyEnd()));
            QList<QGraphicsItem *> live;
            for (QGraphicsItem *item : items) {
                if (onCanvas.contains(item))
                    live << item;
            }
            if (live.isEmpty())
                return;
            // Like every mark request: the panel delivers only the data of
            // the latest request.
            ConnectDevicesWidget::pendingRequest = 2;
            m_markSettings->expectPatternRun();
            m_quarvel->genMarkProject(param, live, false);
        });
    }
    if (DeviceModel::isVkB()) {
        ConnectDevicesWidget::pendingRequest = 2;
        m_markSettings->expectPatternRun();
        m_quarvel->genMarkData(param, items, false);
    }
}

// ---------------------------------------------------------------------------
// Field correction coefficients

bool TolvicWidget::secondLensActive() const
{
    return DeviceStatusMap.value(QStringLiteral("fm")).toInt() != 0;
}

void TolvicWidget::sendCoefficientBatch(const QStringList &lines)
{
    for (const QString &line : lines) {
        qInfo() << "发送的指令cmd：" << line;
        m_comNetwork->sendTelnet(line.toUtf8());
        const QStringList parts = QString(line).remove(QLatin1Char('\n')).split(QLatin1Char('='));
        if (parts.size() != 2)
            continue;
        CommonApi::GlobaDevParam.insert(parts.at(0), parts.at(1));
        m_quarvel->setGlobaDevParam(CommonApi::GlobaDevParam);
    }
}

void TolvicWidget::onResetXYCoefficient()
{
    if (!m_comNetwork->isTelnetConnected())
        return;
    const bool second = secondLensActive();
    qInfo() << (second ? "准备重置场镜2参数" : "准备重置场镜1参数");
    sendCoefficientBatch(CorrectionCoefficients::resetLines(second));
}

void TolvicWidget::onSaveXYCoefficient(QVector<double> cB_x, QVector<double> cB_y)
{
    if (!m_comNetwork->isTelnetConnected())
        return;
    sendCoefficientBatch(CorrectionCoefficients::saveLines(secondLensActive(), cB_x, cB_y));
}

void TolvicWidget::onSetParams(QVector<double> B_x, QVector<double> B_y)
{
    if (!m_comNetwork->isTelnetConnected())
        return;
    const bool second = secondLensActive();
    const QStringList lines = CorrectionCoefficients::paramLines(second, B_x, B_y);
    if (!second) {
        for (const QString &line : lines)
            qInfo() << "cmd：" << line;
    }
    sendCoefficientBatch(lines);
}

void TolvicWidget::onUpdateVisCorSymbol(bool visCor)
{
    if (!m_comNetwork->isTelnetConnected()) {
        AppMessageBox::information(this, tr("提示"), tr("激光器未连接，请检查后重试!"));
        return;
    }
    const QString code = QStringLiteral("$CF00");
    const int current = int(CommonApi::GlobaDevParam.value(code).toString().trimmed().toDouble());
    const bool second = secondLensActive();
    qInfo() << (second ? "当前是场镜2" : "当前是场镜1");
    const int value = CorrectionCoefficients::visCorValue(current, second, visCor);
    qInfo() << "保存前XY交换：" << CommonApi::GlobaDevParam.value(code).toString();
    m_comNetwork->sendTelnet(QStringLiteral("%1=%2\n").arg(code).arg(value).toUtf8());
    qInfo() << "list_map.first()：" << code;
    qInfo() << "list_map.last():" << value;
    CommonApi::GlobaDevParam.insert(code, QString::number(value));
    m_quarvel->setGlobaDevParam(CommonApi::GlobaDevParam);
    emit updateVisCorSymbol();
    qInfo() << "保存后XY交换：" << CommonApi::GlobaDevParam.value(code).toString();
}

QString TolvicWidget::visionSettingsPath()
{
    return markConfigFolder() + QStringLiteral("/VisionSeting.ini");
}

double TolvicWidget::redCorrectScale()
{
    const ConfigSettings vision(visionSettingsPath());
    return vision.value(QStringLiteral("VisionCorrection"), QStringLiteral("Redcorrect_scale")).toDouble();
}

NumberRule TolvicWidget::correctionOffsetRule(const QString &caption, int unitIndex)
{
    return NumberRule::closed(caption, unitIndex == 0 ? QStringLiteral("mm") : QStringLiteral("px"), -9999, 9999, 3);
}

QPointF TolvicWidget::correctionOffset(double dx, double dy, int unitIndex, double scale)
{
    if (unitIndex == 0)
        return QPointF(dx * scale * TestPatterns::unitsPerMm, dy * scale * TestPatterns::unitsPerMm);
    return QPointF(dx, dy);
}

void TolvicWidget::on_actionLaser_triggered()
{
    auto *page = new LaserSources(this);
    page->setAttribute(Qt::WA_DeleteOnClose);
    // The marking panel re-reads its sources after a type change; it runs
    // its own widget update. Joined only while the panel exists.
    if (QObject *panel = ObjectRegistry::findObject(QStringLiteral("MarkSettingsWidget"))) {
        const int slot = panel->metaObject()->indexOfMethod("updateLaserSource()");
        if (slot >= 0) {
            connect(page, QMetaMethod::fromSignal(&LaserSources::sendUpdateSourceLight), panel,
                    panel->metaObject()->method(slot), Qt::UniqueConnection);
        }
    }
    // Opens centred over the window, as every page does.
    page->show();
}

void TolvicWidget::on_actionport_triggered()
{
    auto *page = new PortWidget(this);
    connect(m_connectPanel.get(), &ConnectDevicesWidget::updatePortParams, page, &PortWidget::updateShow,
            Qt::UniqueConnection);
    page->show();
}

void TolvicWidget::on_MaterialTestingAction_triggered()
{
    // A new page per use; it goes when closed.
    auto *page = new MaterialMatrixProcessWidget(this);
    page->setAttribute(Qt::WA_DeleteOnClose);
    connect(page, &MaterialMatrixProcessWidget::SendMarkSignal, m_markSettings, &MarkSettingsWidget::onMaterialMark);
    connect(page, &MaterialMatrixProcessWidget::SendFrameSignal, m_markSettings, &MarkSettingsWidget::onMaterialFrame);
    // The panel outlives the page: titles arriving after it closed are dropped.
    const QPointer<MaterialMatrixProcessWidget> guarded(page);
    connect(m_connectPanel.get(), &ConnectDevicesWidget::sendProgressDialogSignal, page, [guarded](QString title) {
        if (guarded)
            guarded->showProgressTitle(title);
    });
    page->show();
}

void TolvicWidget::on_actionDeviceInformation_triggered()
{
    // A fresh window per use, reading the map anew; closing only hides it.
    auto *window = new DeviceInformationWidget(this);
    // The marking panel rebuilds its modes and focus controls; joined only
    // while the panel exists.
    if (QObject *panel = ObjectRegistry::findObject(QStringLiteral("MarkSettingsWidget"))) {
        const struct
        {
            QMetaMethod signal;
            const char *slot;
        } joins[] = {
            {QMetaMethod::fromSignal(&DeviceInformationWidget::sendAutoFocus), "updateAutoFocus()"},
            {QMetaMethod::fromSignal(&DeviceInformationWidget::sendupdateMarkModeSignal), "updateMarkMode()"},
        };
        for (const auto &join : joins) {
            const int slot = panel->metaObject()->indexOfMethod(join.slot);
            if (slot >= 0)
                connect(window, join.signal, panel, panel->metaObject()->method(slot));
        }
    }
    connect(window, &DeviceInformationWidget::sendExposureSignal, this, &TolvicWidget::onCameraExposure);
    connect(window, &DeviceInformationWidget::sendStepDistance, m_matchManage, &MatchManage::onReceiveStepDistance);
    connect(window, &DeviceInformationWidget::sendDirection, m_matchManage, &MatchManage::onReceiveDirection);
    window->show();
}

void TolvicWidget::onCameraExposure(int value)
{
    RegisteredComponents::invoke("MainWindow", "updateCameraExposure", Q_ARG(int, value));
}

void TolvicWidget::on_actionCorrectingDeviations_triggered()
{
    QDialog dialog(this);
    dialog.setWindowTitle(tr("矫正偏移设置"));
    dialog.setFixedSize(300, 170);
    auto *layout = new QVBoxLayout(&dialog);
    auto *grid = new QGridLayout;
    auto *xEdit = new NumberField(correctionOffsetRule(tr("X 方向偏移"), 0), &dialog);
    auto *yEdit = new NumberField(correctionOffsetRule(tr("Y 方向偏移"), 0), &dialog);
    xEdit->setObjectName(QStringLiteral("xOffsetEdit"));
    yEdit->setObjectName(QStringLiteral("yOffsetEdit"));
    for (NumberField *edit : {xEdit, yEdit})
        edit->setValue(0);
    auto *unit = new QComboBox(&dialog);
    unit->setObjectName(QStringLiteral("offsetUnitBox"));
    unit->addItems({tr("毫米 (mm)"), tr("像素 (px)")});
    // A refusal names the unit chosen.
    connect(unit, &QComboBox::currentIndexChanged, &dialog, [xEdit, yEdit](int index) {
        xEdit->setRule(correctionOffsetRule(xEdit->rule().caption, index));
        yEdit->setRule(correctionOffsetRule(yEdit->rule().caption, index));
    });
    grid->addWidget(new QLabel(tr("X 方向偏移:"), &dialog), 0, 0);
    grid->addWidget(xEdit, 0, 1);
    grid->addWidget(new QLabel(tr("Y 方向偏移:"), &dialog), 1, 0);
    grid->addWidget(yEdit, 1, 1);
    grid->addWidget(new QLabel(tr("单位:"), &dialog), 2, 0);
    grid->addWidget(unit, 2, 1);
    layout->addLayout(grid);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *apply = new QPushButton(tr("应用"), &dialog);
    auto *cancel = new QPushButton(tr("取消"), &dialog);
    buttons->addWidget(apply);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    const double scale = redCorrectScale();
    qInfo() << "redcorrect_scale:" << scale;
    // A hidden page for the active lens: the camera window's "write the
    // camera parameters" signal, emitted when the offset is applied, reaches
    // it and the adjusted parameters go to the controller.
    auto *page = new AreaMirrorCorrect(DeviceStatusMap.value(QStringLiteral("fm")).toInt());

    connect(apply, &QPushButton::clicked, &dialog, [&] {
        // Typed offsets are read in the program's language; a refused one
        // keeps the dialog open and moves nothing.
        if (!NumberField::commitPending(&dialog))
            return;
        const QPointF offset = correctionOffset(xEdit->value(), yEdit->value(), unit->currentIndex(), scale);
        qInfo() << "dx:" << offset.x();
        qInfo() << "dy:" << offset.y();
        m_cameraWindow->applyViewOffset(offset.x(), offset.y(), scale);
        dialog.accept();
    });
    connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    dialog.exec();

    disconnect(page, nullptr, nullptr, nullptr);
    CameraParamQueue::instance().removePage(page);
    page->close();
    // The queue may still be answering the write the offset started.
    QTimer::singleShot(2000, page, &QObject::deleteLater);
}

void TolvicWidget::on_actioncorrection_triggered()
{
    const int lens = DeviceStatusMap.value(QStringLiteral("fm")).toInt();
    qInfo() << "打开时候的场镜索引：" << lens;
    auto *page = new AreaMirrorCorrect(lens, this);
    page->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_connectPanel.get(), &ConnectDevicesWidget::updateMirrorCorrectWidget, page,
            &AreaMirrorCorrect::updateCorrectShow, Qt::UniqueConnection);
    // The marking panel runs the circle as a preview job; joined only while
    // the panel exists.
    QObject *panel = ObjectRegistry::findObject(QStringLiteral("MarkSettingsWidget"));
    const int markCircle = panel ? panel->metaObject()->indexOfSlot("MarkCircle(QGraphicsItem*)") : -1;
    if (markCircle >= 0) {
        connect(page, QMetaMethod::fromSignal(&AreaMirrorCorrect::sendConsecutiveMarkCircle), panel,
                panel->metaObject()->method(markCircle), Qt::UniqueConnection);
    } else {
        qInfo() << "标刻设置窗口不存在，连续打圆不连接";
    }
    connect(page, &AreaMirrorCorrect::resetCorXYCoefficient, this, &TolvicWidget::onResetXYCoefficient,
            Qt::UniqueConnection);
    connect(this, &TolvicWidget::updateVisCorSymbol, page, &AreaMirrorCorrect::judgeIsVisCorMirror,
            Qt::UniqueConnection);
    // Its connections end with it. Disconnecting by hand here ran when the
    // page went down with the main window, whose panel was already gone.
    connect(page, &QObject::destroyed, this, [] { qInfo() << "矫正窗口销毁，已断开所有信号槽连接"; });
    page->show();
}

// ---------------------------------------------------------------------------
// Small windows and floating widgets

void TolvicWidget::placeZoomWidget()
{
    if (!m_zoomWidget || !m_view)
        return;
    m_zoomWidget->move(SidePanelGeometry::zoomWidgetPosition(size(), m_zoomWidget->size()));
    m_zoomWidget->raise();
}

void TolvicWidget::showSystemSettings()
{
    // Both tests are made: a model text may name both families.
    if (DeviceModel::isVkA())
        m_systemSettings->HideMode(false);
    if (DeviceModel::isVkB())
        m_systemSettings->HideMode(true);
    m_systemSettings->show();
    m_systemSettings->raise();
    m_systemSettings->activateWindow();
}

void TolvicWidget::showAbout()
{
    // A new window each time shows the link as it is now; it goes when
    // closed, so repeated use does not pile up hidden windows.
    auto *about = new HelpWidget(this);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->show();
}

void TolvicWidget::onShowVxProcess()
{
    auto *spinner = new VxProcessBar(this);
    spinner->setAttribute(Qt::WA_DeleteOnClose);
    spinner->adjustSize();
    QScreen *screen = QGuiApplication::screenAt(mapToGlobal(rect().center()));
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        QRect frame = spinner->geometry();
        frame.moveCenter(screen->geometry().center());
        spinner->move(frame.topLeft());
    }
    spinner->show();
}

// ---------------------------------------------------------------------------
// Resource library

void TolvicWidget::buildResLibrary()
{
    m_resLibrary = new ImgRCLibrary(m_view);
    m_resLibraryStrip = new QWidget(m_view);
    m_resLibraryStrip->setFixedWidth(5);
    m_resLibraryStrip->setFixedHeight(qMax(1, m_view->height()));
    m_resLibraryStrip->setCursor(Qt::SizeHorCursor);
    m_resLibraryStrip->setStyleSheet(QStringLiteral("background: rgb(240,240,240);"));
    m_resLibraryStrip->setAttribute(Qt::WA_StyledBackground);
    m_resLibraryStrip->installEventFilter(this);
    m_resLibrary->hide();
    m_resLibraryStrip->hide();
    m_resLibraryShown = false;
    m_resLibrary->move(width() + 100, -10);
    m_resLibraryStrip->move(0, 0);
}

void TolvicWidget::wireResLibrary()
{
    connect(m_drawToolBar, &DrawToolBar::showResLibrary, this, [this] {
        if (m_resLibraryShown) {
            // Back as the library goes, as on every other way of hiding it.
            hideResLibraryWidget();
            return;
        }
        qInfo() << "显示素材库";
        showResLibraryWidget();
    });
    connect(m_drawToolBar, &DrawToolBar::hideResLibrary, this, &TolvicWidget::hideResLibraryWidget);
    connect(m_resLibrary, &ImgRCLibrary::clickedOutside, this, [this] {
        if (m_resLibraryShown)
            hideResLibraryWidget();
    });
    // The library's files are imported and refused as the picture dialog's.
    connect(m_resLibrary, &ImgRCLibrary::fileChosen, m_drawToolBar,
            [this](const QString &path) { m_drawToolBar->addFileToScene(path, false); });
    m_resLibrary->setExcludedWidgets({m_resLibraryStrip});
}

void TolvicWidget::fitResLibraryHeight()
{
    if (!m_resLibrary || !m_view || m_view->height() < 1)
        return;
    m_resLibrary->setFixedHeight(m_view->height());
    m_resLibraryStrip->setFixedHeight(m_view->height());
    if (m_resLibraryShown) {
        m_resLibrary->move(0, SidePanelGeometry::anchorTop);
        m_resLibraryStrip->move(m_resLibrary->width(), SidePanelGeometry::anchorTop);
    }
}

void TolvicWidget::showResLibraryWidget()
{
    if (!m_resLibrary)
        return;
    fitResLibraryHeight();
    m_resLibrary->move(0, SidePanelGeometry::anchorTop);
    m_resLibraryStrip->move(m_resLibrary->width(), SidePanelGeometry::anchorTop);
    qInfo() << "移动素材库窗口";
    m_resLibrary->show();
    m_resLibrary->raise();
    m_resLibraryStrip->show();
    m_resLibraryStrip->raise();
    m_resLibraryShown = true;
    if (m_zoomWidget)
        m_zoomWidget->hide();
}

void TolvicWidget::hideResLibraryWidget()
{
    if (!m_resLibrary)
        return;
    m_resLibrary->hide();
    m_resLibraryStrip->hide();
    m_resLibraryShown = false;
    if (m_zoomWidget) {
        m_zoomWidget->show();
        m_zoomWidget->raise();
    }
}

bool TolvicWidget::handleResLibraryStrip(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        m_resLibraryResizing = true;
        m_resLibraryStartX = int(mouse->globalPosition().x());
        m_resLibraryStartWidth = m_resLibrary->width();
        return true;
    }
    case QEvent::MouseMove: {
        if (!m_resLibraryResizing)
            return false;
        const int globalX = int(static_cast<QMouseEvent *>(event)->globalPosition().x());
        const int w = SidePanelGeometry::libraryWidth(m_resLibraryStartWidth, m_resLibraryStartX, globalX,
                                                      m_view->width());
        m_resLibrary->setFixedWidth(w);
        m_resLibrary->move(0, m_resLibrary->y());
        m_resLibraryStrip->move(w, m_resLibraryStrip->y());
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (!m_resLibraryResizing || static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return false;
        m_resLibraryResizing = false;
        qInfo() << "素材库窗口宽度:" << m_resLibrary->width();
        return true;
    default:
        return false;
    }
}

void TolvicWidget::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (m_privatePanelShown) {
        anchorPrivatePanel();
    } else if (m_privateBar) {
        m_privateBar->move(m_view->width() + 30, 3);
        m_dragHandle->move(m_view->width() + 30, 3);
    }
    fitResLibraryHeight();
}

// ---------------------------------------------------------------------------
// Object property bar

void TolvicWidget::buildPrivatePanel()
{
    // Registered first: the bar looks its handle up while it is built.
    m_dragHandle = new QWidget(m_view);
    m_dragHandle->setObjectName(QStringLiteral("m_dragHandle"));
    ObjectRegistry::registerObject(m_dragHandle, QStringLiteral("m_dragHandle"));
    m_privateBar = new ObjPrivatePropertyBar(m_view);
    m_privateBar->move(width() + 300, -10);
    m_privateBar->hide();
    new PanelShadow(m_privateBar, QColor(38, 78, 119, 127), 80);
    m_dragHandle->setFixedWidth(5);
    m_dragHandle->setFixedHeight(qMax(1, m_privateBar->height()));
    m_dragHandle->setCursor(Qt::SizeHorCursor);
    m_dragHandle->setStyleSheet(QStringLiteral("background: rgb(240,240,240);"));
    m_dragHandle->setAttribute(Qt::WA_StyledBackground);
    m_dragHandle->installEventFilter(this);
    m_dragHandle->hide();

    connect(m_shortcutToolbar, &ShortcutToolbar::sendVariableList, m_privateBar,
            &ObjPrivatePropertyBar::onManuaUpdateList);
    connect(m_privateBar, &ObjPrivatePropertyBar::sendModeChanged, m_markSettings,
            &MarkSettingsWidget::updatePowerSlider);
    connect(m_markSettings, &MarkSettingsWidget::SendHideImgFrame, m_privateBar,
            &ObjPrivatePropertyBar::onHideImgFrame);
}

void TolvicWidget::anchorPrivatePanel()
{
    if (!m_privateBar || !m_view)
        return;
    const int x = SidePanelGeometry::propertyBarX(m_view->width(), m_privateBar->width());
    m_privateBar->move(x, SidePanelGeometry::anchorTop);
    m_dragHandle->setFixedHeight(qMax(1, m_privateBar->height()));
    m_dragHandle->move(x - m_dragHandle->width(), SidePanelGeometry::anchorTop);
}

void TolvicWidget::hidePrivatePanel()
{
    if (!m_privatePanelShown)
        return;
    m_privatePanelShown = false;
    m_privateBar->hide();
    m_dragHandle->hide();
}

bool TolvicWidget::handlePrivateBarHandle(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        m_privateBarDragging = true;
        m_privateBarStartX = int(mouse->globalPosition().x());
        m_privateBarStartWidth = m_privateBar->width();
        return true;
    }
    case QEvent::MouseMove: {
        if (!m_privateBarDragging)
            return false;
        const int globalX = int(static_cast<QMouseEvent *>(event)->globalPosition().x());
        const int w = SidePanelGeometry::propertyBarWidth(m_privateBarStartWidth, m_privateBarStartX, globalX,
                                                          m_view->width());
        m_privateBar->setFixedWidth(w);
        const int x = SidePanelGeometry::propertyBarX(m_view->width(), w);
        m_privateBar->move(x, m_privateBar->y());
        m_dragHandle->move(x - m_dragHandle->width(), m_dragHandle->y());
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (!m_privateBarDragging || static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return false;
        m_privateBarDragging = false;
        m_privateBar->updateObjPrivateBarWidth(m_privateBar->width());
        qInfo() << "privateProBar宽度:" << m_privateBar->width();
        return true;
    default:
        return false;
    }
}

void TolvicWidget::paintEvent(QPaintEvent *event)
{
    QMainWindow::paintEvent(event);
    if (!m_privateBar)
        return;
    double k = 1.0;
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QSize available = screen->availableGeometry().size();
        k = qMin(available.width() / 1920.0, available.height() / 1080.0);
    }
    const int remembered = m_privateBar->expandedWidth();
    if (remembered > 0 && !m_privateBarDragging)
        m_privateBar->setFixedWidth(remembered);
    // The design minimum, or what the bar's pages need where that is more:
    // the longer words of some languages and the larger fonts of a large
    // screen. It must not undo a width the user dragged below it.
    int minimumWidth = qMax(int(268 * k), m_privateBar->minimumSizeHint().width());
    if (remembered > 0)
        minimumWidth = qMin(minimumWidth, remembered);
    if (m_privateBarDragging)
        minimumWidth = qMin(minimumWidth, m_privateBar->width());
    m_privateBar->setMinimumSize(minimumWidth, int(1043 * k));
    if (m_privatePanelShown)
        anchorPrivatePanel();
    if (m_resLibraryShown) {
        m_resLibrary->move(0, m_resLibrary->y());
        m_resLibraryStrip->move(m_resLibrary->width(), m_resLibrary->y());
    }
}
