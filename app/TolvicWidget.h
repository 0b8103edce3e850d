#pragma once

#include "FileWriter.h"
#include "MainWindow.h"
#include "MiddleButtonPan.h"

#include "canvas/items/ItemRecords.h"

#include <QGraphicsItem>
#include <QImage>
#include <QMap>
#include <QMainWindow>
#include <QPainterPath>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

class ComNetwork;
class ConfigSettings;
class ConnectDevicesWidget;
class DrawToolBar;
class GeneralTitleWidget;
class ImgRCLibrary;
class ObjListWidget;
class ObjectPropertyWidget;
class MarkColoursWidget;
class MarkTipDialog;
class MatchManage;
class NumberRule;
class MarkSettingsWidget;
class ObjPrivatePropertyBar;
class PluseFrequencyMap;
class PowerMapping;
class stl3DModelWidget;
class Relief3D;
class MaterialDepotWidget;
class ShortcutToolbar;
class SystemSettingWidget;
class TopPropertyBar;
class ZoomInAndOutWidget;
class QAction;
class QGraphicsView;
class QGridLayout;
class QLabel;
class Quarvel;
class QPushButton;
class QScrollArea;
class QSplitter;
class QTabWidget;
class QUndoStack;

namespace Ui {
class TolvicWidget;
}

// The main window: builds the program's long-lived components in their fixed
// order, registers them by name, lays out menus, tool bars, the canvas and
// the work panel, and keeps the recent-project list and splitter layout.
class TolvicWidget : public QMainWindow
{
    Q_OBJECT
public:
    enum Language { Chinese = 0, English, Portuguese, Spanish, French, Japanese, German, Italian };
    Q_ENUM(Language)

    explicit TolvicWidget(QWidget *parent = nullptr);
    ~TolvicWidget() override;

    // Opens a project named on the command line or by the desktop.
    void DoubleClickedPrj(const QString &path);

    void setCurrentFile(const QString &path);
    QString currentFile() const { return m_currentFile; }
    void updateRecentFileActions();
    static QString elideProjectPath(const QString &path);

    void saveSplitterStates();
    void restoreSplitterStates();
    static QString markConfigFolder();
    static QString systemSettingsPath();
    static QString splitterStatePath();

    void changeLanguage(Language type);
    int currentLanguage() const { return m_currentLanguage; }
    // The confirmation box's name of a language; empty for unknown codes.
    static QString languageName(int type);

    // Makes the main window the event filter of every combo box and slider
    // below the widget, so the mouse wheel never changes them.
    void installWheelGuard(QWidget *widget);

    // The text the marking panel reports for its pause button.
    void setPauseButtonText(const QString &text);

    ComNetwork *comNetwork() const { return m_comNetwork.get(); }
    MainWindow *cameraWindow() const { return m_cameraWindow.get(); }
    MarkTipDialog *markTipDialog() const { return m_markTipDialog.get(); }
    // The work panel's pause button (the tip dialog has one of the same name).
    QPushButton *pauseButton() const { return m_pauseBtn; }
    Quarvel *quarvel() const { return m_quarvel.get(); }
    QGraphicsView *canvasView() const { return m_view; }
    ConnectDevicesWidget *connectPanel() const { return m_connectPanel.get(); }
    MatchManage *matchManage() const { return m_matchManage; }
    SystemSettingWidget *systemSettings() const { return m_systemSettings.get(); }
    MaterialDepotWidget *materialDepot() const { return m_materialDepot.get(); }
    Relief3D *relief3D() const { return m_relief3D.get(); }
    GeneralTitleWidget *titleBar() const { return m_titleBar; }
    ZoomInAndOutWidget *zoomWidget() const { return m_zoomWidget; }
    ImgRCLibrary *resLibrary() const { return m_resLibrary; }
    QWidget *resLibraryStrip() const { return m_resLibraryStrip; }
    bool resLibraryShown() const { return m_resLibraryShown; }
    // Keeps the resource library and its strip as high as the canvas view.
    void fitResLibraryHeight();
    DrawToolBar *drawToolBar() const { return m_drawToolBar; }
    ObjListWidget *objListWidget() const { return m_objList; }
    MarkSettingsWidget *markSettings() const { return m_markSettings; }
    ShortcutToolbar *shortcutToolbar() const { return m_shortcutToolbar; }
    ObjectPropertyWidget *objectPropertyWidget() const { return m_objectPropertyBar; }
    TopPropertyBar *topPropertyBar() const { return m_topPropertyBar; }
    stl3DModelWidget *engravingPage() const { return m_stl3DModel.get(); }
    ObjPrivatePropertyBar *privatePropertyBar() const { return m_privateBar; }
    QWidget *privateBarHandle() const { return m_dragHandle; }
    bool privatePanelShown() const { return m_privatePanelShown; }

    // The canvas background for a camera result image: white while the
    // marking panel has closed the background.
    static QImage backgroundImageFor(const QImage &img, bool closeBackground);
    // Correction images show only in planar marking; the mode is compared
    // with its stored, untranslated name.
    static bool acceptsCorrectionImage(const QImage &img, const QString &mode);
    void setCloseBackgroundImg(bool closed) { m_closeBackgroundImg = closed; }

    bool gridShown() const { return m_gridShown; }
    bool crossLineShown() const { return m_crossLineShown; }

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void updateObjSizePosSignal(QMap<QGraphicsItem *, s_itemPropety> items);
    void deleteObjSignal(QGraphicsItem *item);
    void openRecentPrjSiganl();
    void sendBatchMarkingResult(std::vector<MatchResult> result);
    void CutSignal();
    void updateVisCorSymbol();

public slots:
    void onUpdateStatusBar();
    // After a deletion, a new project or a list rebuild: with nothing left
    // selected the selection-dependent controls go off.
    void onHidePrivateProperty();
    void onSaveProject(QString fileName);
    void onUpdateBtn(bool symbol);
    // The resource library over the canvas' left edge; the zoom widget
    // makes way while it shows.
    void showResLibraryWidget();
    void hideResLibraryWidget();
    // A busy spinner centred on the screen that holds the window's centre;
    // whoever waits closes it, and it goes when closed.
    void onShowVxProcess();
    void onSetBackGoundImg(QImage img);
    void onReceiveResultImg(QImage img);
    // The camera window was hidden: the guide light goes back to the centre.
    void onCameraWindowHidden();
    void onCorrectionWindowClosed();
    // The drawing tool bar's 3D button: the engraving page maximised, with
    // the sources of the device connected now.
    void receiveOpen3DMarkWidget();

    // Test patterns the camera window asks for: G-code programs sent as
    // command text, or canvas objects sent by the marking road.
    void onDrawNineCircles(int source, int power, int speed);
    void onDrawEightyOneCircles();
    void onDrawRectangle(int source, int precent);
    void onDrawTestRectangle(int size, bool symbol);
    void onDrawTestGrid(int size, int gridType);
    void onDrawStandardRectangle(QPainterPath path);
    void onDrawText();

    // Field correction coefficients from the camera window's correction.
    void onUpdateVisCorSymbol(bool visCor);
    void onSaveXYCoefficient(QVector<double> cB_x, QVector<double> cB_y);
    void onResetXYCoefficient();
    void onSetParams(QVector<double> B_x, QVector<double> B_y);

public:
    // "Redcorrect_scale" of "VisionSeting.ini": camera pixels per scene unit
    // of the red-light correction.
    static QString visionSettingsPath();
    static double redCorrectScale();
    // What the correction offset dialog's X and Y fields take, in the unit
    // chosen (0 mm, 1 px).
    static NumberRule correctionOffsetRule(const QString &caption, int unitIndex);
    // The offset dialog's values in camera pixels; millimetres (unit 0) are
    // scaled by scale * 50.
    static QPointF correctionOffset(double dx, double dy, int unitIndex, double scale);
    // Where the 81-circle program is also kept as text.
    static QString gcodeOutputPath();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void onRecentProjectTriggered();
    void on_actionChinese_triggered();
    void on_actionEnglise_triggered();
    void on_actionPortugal_triggered();
    void on_actionSpain_triggered();
    void on_actionFrench_triggered();
    void on_actionJapanese_triggered();
    void on_actionGerman_triggered();
    void on_actionItalian_triggered();
    void on_actionExport_logs_triggered();
    void on_actionCorrectingDeviations_triggered();
    void on_actioncorrection_triggered();
    void on_actionLaser_triggered();
    void on_actionport_triggered();
    void on_actionDeviceInformation_triggered();
    // "材料测试": the material test page.
    void on_MaterialTestingAction_triggered();
    // Hands a camera exposure from the device configuration to the camera
    // window, while it is registered.
    void onCameraExposure(int value);

private:
    void loadSystemSwitches();
    // A file write that failed, on screen with its file and reason.
    void tellWriteFailure(const FileWriter::Result &result);
    void tellWriteFailure(const QString &message);
    void buildWorkPanel();
    void wireObjectList();
    void wireCameraWindow();
    void wireBatchMarking();
    void wireMarkSettings();
    void buildStatusBar();
    void wireFormActions();
    void setupRecentFileMenu();
    void buildCentralLayout();
    void applyStyleSheet();
    void firstShowSettle();
    void buildResLibrary();
    void wireResLibrary();
    // The strip beside the library resizes it; true when the event was used.
    bool handleResLibraryStrip(QEvent *event);
    // The object property bar over the view's right edge and its handle.
    void buildPrivatePanel();
    void anchorPrivatePanel();
    void hidePrivatePanel();
    // The handle left of the bar resizes it; true when the event was used.
    bool handlePrivateBarHandle(QEvent *event);

    // Inverts a view flag, its process-wide switch and its stored key.
    bool invertViewSwitch(bool &shown, bool &switchValue, const QString &key);
    void toggleGrid();
    void toggleCrossLine();
    // The zoom widget near the lower left; again whenever the view resizes.
    void placeZoomWidget();
    // "actionSystemSettings": the rows for the connected model, then shown.
    void showSystemSettings();
    // "actionabout": a new about window each time.
    void showAbout();
    void setGridStatus(bool on);
    void setCrossLineStatus(bool on);

    // Opens the project and makes it the current file, once unsaved changes
    // of the open one are settled; a refused one is said on screen and
    // changes nothing.
    bool openProject(const QString &path);
    // The window title names the project and marks it while modified.
    void updateProjectTitle();

    // Runs the drawing now when the link is up, otherwise reconnects and
    // retries once a second, four times, with the pattern's counter; a
    // request still without a link then says so, naming the pattern.
    void runWhenLinked(int &counter, const QString &pattern, const std::function<void()> &draw);
    // The job checks of a G-code test mark made with the light (0 the first
    // source, 1 the second) at 40 kHz and 200 ns. The camera window's own
    // fields bound the power and speed it asks for.
    bool patternRefused(int light);
    void drawEightyOneCircles();
    void drawNineCircles(int source, double power, double speed);
    void drawRectangle(int source, int percent);
    QGraphicsItem *addPatternItem(const QPainterPath &path, const QPointF &offset);
    QList<QGraphicsItem *> addPatternItems(const QList<QPainterPath> &paths);
    void sendPatternJob(const QList<QGraphicsItem *> &items, int minPower);
    void sendCoefficientBatch(const QStringList &lines);
    bool secondLensActive() const;

    // Follows the canvas selection: status text and the editing actions.
    void onItemSelected();
    void updateSelectionActions();

    // Ownership: the window owns the components below. They are declared in
    // the order the constructor builds and registers them, each able to look
    // up those before it, and so go in reverse order: none outlives what it
    // found, and none outlives the window, so a window built again in the
    // same process registers and finds its own. The widgets among them also
    // sit in the window's layouts or have it as parent; deleted first, they
    // simply leave it. Everything else the window builds (panels, buttons,
    // labels, actions, the canvas view and the scene) belongs to it as Qt
    // parent and goes after these.
    std::unique_ptr<Ui::TolvicWidget> ui;
    std::unique_ptr<Quarvel> m_quarvel; // no Qt parent: it only hosts its scene on the window
    QGraphicsView *m_view = nullptr; // made by the facade; a child of the centre splitter
    // Goes before the facade and while its commands' items are still in the
    // scene: the commands delete only the items they hold out of it.
    std::unique_ptr<QUndoStack> m_undoStack;
    std::unique_ptr<ComNetwork> m_comNetwork;
    // Finds the link when built and talks to it until it goes.
    std::unique_ptr<MarkTipDialog> m_markTipDialog;
    // Goes before the link: its camera thread stops while the link still exists.
    std::unique_ptr<MainWindow> m_cameraWindow;
    std::unique_ptr<ConfigSettings> m_settings;
    std::unique_ptr<ConnectDevicesWidget> m_connectPanel;
    // Child of the window, not registered: nobody looks it up.
    MatchManage *m_matchManage = nullptr;
    std::unique_ptr<PluseFrequencyMap> m_pulseFrequencyMap;
    std::unique_ptr<SystemSettingWidget> m_systemSettings;
    std::unique_ptr<PowerMapping> m_powerMapping;
    std::unique_ptr<stl3DModelWidget> m_stl3DModel; // a window of its own, with this one as parent
    std::unique_ptr<Relief3D> m_relief3D;
    // Embedded as the work panel's tab "材料库".
    std::unique_ptr<MaterialDepotWidget> m_materialDepot;
    std::unique_ptr<MarkColoursWidget> m_markColours;

    GeneralTitleWidget *m_titleBar = nullptr;
    ZoomInAndOutWidget *m_zoomWidget = nullptr;
    ImgRCLibrary *m_resLibrary = nullptr; // child of the canvas view
    QWidget *m_resLibraryStrip = nullptr; // its 5-pixel resize strip, beside it
    QWidget *m_dragHandle = nullptr; // child of the canvas view, left of the bar
    ObjPrivatePropertyBar *m_privateBar = nullptr; // child of the canvas view
    DrawToolBar *m_drawToolBar = nullptr; // child of the window
    ObjListWidget *m_objList = nullptr; // in the work panel's tabs
    MarkSettingsWidget *m_markSettings = nullptr; // in the work panel's tabs
    ShortcutToolbar *m_shortcutToolbar = nullptr; // in the form's "toolBar"
    ObjectPropertyWidget *m_objectPropertyBar = nullptr; // in the form's "topToolBar"
    TopPropertyBar *m_topPropertyBar = nullptr; // in the form's "topToolBar_2"
    QWidget *m_workPanel = nullptr;
    QScrollArea *m_workScrollArea = nullptr;
    QGridLayout *m_buttonGrid = nullptr;
    QSplitter *m_rightSplitter = nullptr;
    QTabWidget *m_tabWidget = nullptr;
    QPushButton *m_previewBtn = nullptr;
    QPushButton *m_sendPreviewBtn = nullptr;
    QPushButton *m_startWorkBtn = nullptr;
    QPushButton *m_sendLaserDateBtn = nullptr;
    QPushButton *m_pauseBtn = nullptr;
    QPushButton *m_stopBtn = nullptr;

    QLabel *m_selectionLabel = nullptr;
    QLabel *m_coordinateLabel = nullptr;
    QLabel *m_gridLabel = nullptr;
    QLabel *m_crossLineLabel = nullptr;

    QAction *m_exitAction = nullptr;
    QVector<QAction *> m_recentActions;
    QAction *m_recentSeparator = nullptr;

    QWidget *m_centralWidget = nullptr;
    QSplitter *m_centerSplitter = nullptr;

    QString m_currentFile;
    int m_currentLanguage = 0;
    int m_selectedShapeId = 0;
    bool m_privatePanelShown = false;
    bool m_privateBarDragging = false;
    int m_privateBarStartX = 0;
    int m_privateBarStartWidth = 0;
    bool m_resLibraryShown = false;
    bool m_resLibraryResizing = false;
    int m_resLibraryStartX = 0;
    int m_resLibraryStartWidth = 0;
    bool m_gridShown = false;
    bool m_crossLineShown = false;
    bool m_closeBackgroundImg = false;

    MiddleButtonPan m_pan;
};
