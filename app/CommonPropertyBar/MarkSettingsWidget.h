#pragma once

#include "CommonPropertyBar/MarkModeRules.h"
#include "CommonPropertyBar/MarkSettingsForm.h"
#include "canvas/items/ItemRecords.h"
#include "facade/GenDataParam.h"
#include "imported/ImageParam.h"

#include <QList>
#include <QPointer>
#include <functional>
#include <memory>
#include <QWidget>

class ComNetwork;
class ConfigSettings;
class LaserProgressDialog;
class MainWindow;
class MaterialParWidget;
class NumberField;
class ObjListWidget;
class PluseFrequencyMap;
class QButtonGroup;
class QGraphicsItem;
struct FillBatch;
class QLineEdit;
class QTimer;
class Quarvel;
class RangeSlider;
class ThicknessRetry;

// The marking panel: the machine controls (mode, rotary diameter and motor
// speed, Z row, light source, option boxes), the editors of the selected
// objects' laser parameters, the layer selector and the display of a
// selected object's parameters. Edits go straight into the objects' records
// through the facade; there is no apply button.
class MarkSettingsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MarkSettingsWidget(QWidget *parent = nullptr);
    ~MarkSettingsWidget() override;

    const MarkSettingsForm &form() const { return ui; }
    RangeSlider *powerSlider() const { return m_powerSlider; }
    NumberField *powerEdit() const { return m_powerEdit; }
    MaterialParWidget *materialParWidget() const { return m_materialPar; }
    bool isAutoFocusEnabled() const { return autoFocusEnabled; }
    double heightValue() const { return m_heightValue; }
    ThicknessRetry *thicknessRetry() const { return m_thicknessRetry; }

    // Set-up steps, run by the constructor.
    void InitSlider();
    void InitDoublePowerSlider();
    void InitWorkParam();
    void InitControlState();
    void InitComboBox();
    void InitRollerLineEdit();
    // Combo heights, pop-up lists and slider handles for a screen's
    // available size (the primary screen's at construction).
    void applyScreenScale(const QSize &available);

    void ReadConfigFile(const QString &layerName);
    void updateMotorSpeedRange();
    void updateEditableState();
    void refreshUseLayersState();
    void setLaserSourceNames(const QList<int> &sources);
    void updateCameraButtons();
    void updateFrequencyRange();

signals:
    void sendSourceLight(int type);
    void SendCloseBackgroudImg(bool symbol);
    void SendHideImgFrame();
    void SendUpdateImgModeCb();
    void sendFileName(QString FileName);
    void updateMarkParWidget(QString name);
    void SendParamsSaved();
    // The marking road.
    void sendpauseStr(QString text);
    void SendVisionMarkSignal();
    void SendResetTimeSignal();

public slots:
    // The marking road: from the canvas to a job on the controller.
    void genPreviewData();
    void genWorkData();
    void pauseWork();
    void stopWork();
    void SendPreviewDate();
    void SendLaserDate();
    void MarkCircle(QGraphicsItem *item);
    void showMarkTipDialog();
    void showPreviewDialog();
    void onMaterialMark(QList<QGraphicsItem *> itemList);
    void onMaterialFrame(QList<QGraphicsItem *> itemList);

    // Modes and machine controls.
    void on_comboBox_currentIndexChanged(int index);
    void updateMarkMode();
    void updateWidget();
    void updateLaserSource();
    void updateSourceLight(QList<int> list);
    void updateSourceDisplay(int source, QGraphicsItem *item);
    void updateThicknessMode();
    void updateAutoFocus();
    void updateControlDisplay();
    void DetermineIsSingleBlueLight();
    void SingleBlueLight();
    void on_redLightBtn_clicked();
    void on_blueLightBtn_clicked();
    void onMotorSpeedCommitted(double speed);
    void onThicknessCommitted(double value);
    void on_InitThickBtn_clicked();
    void on_upBtn_clicked();
    void on_downBtn_clicked();
    void on_AutoFocusBtn_clicked();
    void on_outLineCheckBox_stateChanged(int state);
    void on_checkBox_MulMark_stateChanged(int state);
    void on_checkBox_stateChanged(int state);
    void on_checkBox_CancelBackgroundImage_stateChanged(int state);

    // The camera buttons (MarkSettingsCamera.cpp).
    void on_openCameraBtn_clicked();
    void on_closeCameraBtn_clicked();
    void on_CaputrueBtn_clicked();
    void on_EditModelBtn_clicked();
    void on_BulkPaddingBtn_clicked();
    void EnableFlashBtn();
    void onCameraConnectedStatus(bool available);

    // Parameter editors: each runs once its field accepted a typed value.
    void onSpeedCommitted(double speed);
    void onFrequencyCommitted(double frequency);
    void onPulseCommitted(double pulse);
    void onMarkCountCommitted(double count);
    void updatePluseRange();

    // Layers.
    void on_comboBox_2_currentTextChanged(const QString &name);
    void on_checkBox_isUseLayers_stateChanged(int state);
    void on_AdvancedBtn_clicked();
    void refreshLayerComboBox();
    void updateLayerList(QString fileName);
    // The layer window saved: every object with "Use" ticked takes its
    // layer's marking values, and the fill of a row named here (LayerUsers).
    void applyLayersToUsers(QList<int> fillChangedRows);
    void updateLayerName(QString oldName, QString newName);
    void updateLayerCurrentItem(QString fileName);

    // Showing the selection.
    void showObjMarkParam();
    void refreshUIForItem(QGraphicsItem *item);
    void updatePowerSlider(bool flag);

    // Projects and other pages.
    void onOpenProject();
    void onNewWidget();
    void onUpdateMotorRange();

public:
    LaserProgressDialog *progressDialog() const { return m_progressDialog; }
    int dataType() const { return m_dataType; }
    // A test pattern of the camera window is about to go out as mark data:
    // when its transfer ends, a "VK-B" controller gets its start command
    // and the marking dialog opens, on either family.
    void expectPatternRun();

    // The largest rotary diameter the diameter field takes, mm.
    static constexpr double maximumDiameter = 1000;

    // Colour images replaced by their colour-layer objects, in list order.
    QList<QGraphicsItem *> dealColorImg(const QList<QGraphicsItem *> &list);
    // After dealColorImg: true, and the panel's line says so, when the
    // operator cancelled a colour image's regeneration.
    bool coloursCancelled();
    // The device's frequency and pulse width for sources that take them.
    void applyDeviceFreqPulse(const QList<QGraphicsItem *> &items, double frequency, double pulseWidth);

private:
    // The road (MarkSettingsWidgetRoad.cpp).
    void initRoad();
    s_genDataParam roadParam() const;
    int roadCommandDiameter() const;
    bool startWorkGeneration();
    bool startPreviewGeneration();
    bool generateWork(const s_genDataParam &param, const QList<QGraphicsItem *> &items);
    bool generatePreview(const s_genDataParam &param, const QList<QGraphicsItem *> &items);
    QList<QGraphicsItem *> chosenObjects() const;
    bool anyToMark(const QList<QGraphicsItem *> &items) const;
    // "第n个对象" by each item's row in the object list.
    QStringList listNames(const QList<QGraphicsItem *> &items) const;
    // Refusals that speak before anything is sent (JobChecks says them):
    // no command link; codes that cannot be built, texts holding characters
    // their font lacks, fills left out for their size, a mark job that
    // leaves nothing on the workpiece, a lens mapping that collapses the job
    // onto the field centre, coordinates the words cannot hold. Objects
    // beyond the field are the operator's choice. markData and previewData
    // say which data the request will make. Each refusal also drops the
    // request the connection panel waits for.
    bool droppingRequest(bool refused);
    bool refusedForCodes(const QList<QGraphicsItem *> &items);
    bool refusedForFonts(const QList<QGraphicsItem *> &items);
    bool refusedForFills(const QList<QGraphicsItem *> &items);
    bool refusedForNothingToMark(const QList<QGraphicsItem *> &items);
    bool refusedWithoutLink(bool mark);
    // askReach: false leaves the field's Yes/No question out, for a check
    // repeated after the operator answered it.
    bool refusedForJob(const QList<QGraphicsItem *> &items, bool markData, bool previewData, bool askReach = true);
    bool refusedForLens(const QList<QGraphicsItem *> &items, bool markData, bool previewData);
    // A grab diameter the static board's command cannot carry as shown:
    // the refusal naming the field, empty when it can.
    QString diameterRefusal(double diameter) const;
    bool refusedForDiameter();
    bool refusedForField(const QList<QGraphicsItem *> &items, bool markData, bool previewData);
    // A frequency beyond what an object's MOPA pulse width allows, or beyond
    // the field's 1 ~ 2000 kHz on another first-laser source, typed or
    // held: refused with the frequency field's caption and the range, never
    // marked at another value (MarkSettingsEditors.cpp).
    bool refusedForFrequency(const QList<QGraphicsItem *> &items);
    // "选择加工" is on and no object is selected: the run would send its
    // start and no data.
    bool refusedForEmptySelection();
    bool roadBusy(const char *request) const;
    // A fill edit left a fill of an object out: one box after the edit names
    // the objects and why, since the canvas alone shows no more than a
    // missing hatch.
    void noteFillLeftOut(QGraphicsItem *item, const QString &reason);
    void showFillsLeftOut();
    void afterShot(const std::function<void()> &step);
    void dropPendingRun();
    void setPendingRequest(int kind, const char *log);
    void sendStopByte();
    void PopupMarkTipWidget();
    void showPreviewTip();
    void onTipMark();
    void onSendFinished(int type);
    void onDeviceReply(const QString &text);
    void onGenerationProgress(int percent);
    void onSendProgress(int percent);
    // A file of the road that did not arrive whole: the bar and the run
    // start again from nothing; the connection panel tells why.
    void onTransferAborted(const QString &reason);
    void resetSendBar();
    void onGenerationFinished();

    // The selection's first entry: the selected shape, or a permanent or
    // temporary group.
    struct Entry
    {
        QGraphicsItem *item = nullptr;
        s_itemPropety record;
        bool isGroup() const { return record.id == GroupShapeId; }
        bool isTemporaryGroup() const { return isGroup() && !record.keep; }
    };
    bool firstEntry(Entry &entry) const;
    bool hasSelection() const;
    ObjListWidget *objList() const;
    PluseFrequencyMap *pulseTable() const;
    bool commandLinkUp() const;
    bool dataLinkUp() const;
    void sendCommand(const QString &command);
    void storeSystemValue(const QString &key, const QVariant &value);

    // Modes.
    int currentModeNumber() const;
    void setModeRows(int mode);
    void setRotaryScene(int mode);
    void onDiameterCommitted(double diameter);
    void lightSourceClicked(int source, int displayValue);
    void setPrintOnSelection(bool on);
    void sendThickness(double value, bool storePosition);
    void showThicknessText(double value);

    // Editors.
    template <typename Change>
    void writeToSelection(Change change);
    bool mopaCondition(int lightSource) const;
    int lightSourceOfSelection() const;
    // The frequency slider and the pulse width's table put a frequency into
    // the field and the selection through here.
    void setFrequency(double frequency);
    // The frequency slider's range; the slider only follows the field, so a
    // narrower range never comes back into it.
    void setFrequencySliderRange(int maximum);
    // The pulse slider's range. A range that no longer holds the shown
    // width clamps the slider silently: a clamp is no choice of the
    // operator's, and snapping to it would rewrite the shown object.
    void setPulseSliderRange(int minimum, int maximum);
    void snapPulse(int value);
    void writePulse(double pulse);
    // Why a typed width cannot be marked: under a MOPA source one the
    // controller's table lacks. Empty to accept.
    QString pulseRefusal(double pulse) const;
    void writeMotorSpeed(double speed);
    void onPowerCommitted(double lower);
    void showPowerOnSlider(int lower, int upper);
    // The Z row's field takes a thickness or step within the lift's travel.
    void updateThicknessRule();
    void onPowerLowerChanged(int lower);
    void onPowerUpperChanged(int upper);
    void onPowerLowerReleased(int lower);
    bool twoHandleGreyscale(const Entry &entry) const;
    void setEditorsEnabled(bool enabled);

    // Layers.
    void fillEditorsFromLayer(const QString &layerName);
    MARK_PARAM withEditorValues(MARK_PARAM param, const char *countLog) const;
    // The values the editors show (a layer just read, the start values)
    // written into one shape, as the operator sees them.
    void applyShownValues(QGraphicsItem *item, const char *countLog);
    // made: the fills FillWidget::makeFill made for it, if any.
    void applyFillAndReload(QGraphicsItem *item, const fillParam &fill,
                            const std::shared_ptr<FillBatch> &made = nullptr);
    void setUseLayersBox(bool checked);
    void clickSourceButton(int source);
    void reloadFillWindow();
    QString layerNameOf(const s_itemPropety &record) const;
    void setLayerComboText(const QString &layerName);

    // Camera buttons.
    MainWindow *cameraWindow() const;
    void whitenBackground();
    void showCameraFrame();

    // Display.
    void showRecord(const s_itemPropety &record, const s_imageParam &image, bool motorRounded);
    void showPower(int shapeId, double pmin, double pmax, const s_imageParam &image);
    void onSelectionChanged();

    MarkSettingsForm ui;
    Quarvel *m_quarvel = nullptr;
    QPointer<ConfigSettings> m_settings;
    QPointer<ComNetwork> m_link;
    MaterialParWidget *m_materialPar = nullptr;
    RangeSlider *m_powerSlider = nullptr;
    NumberField *m_powerEdit = nullptr;
    QButtonGroup *m_lightGroup = nullptr;
    QButtonGroup *m_printGroup = nullptr;
    ThicknessRetry *m_thicknessRetry = nullptr;

    // The road's state.
    int m_dataType = -1;
    s_genDataParam m_savedGenParam{0, 10.0, 1};
    QList<QGraphicsItem *> m_savedItems;
    bool m_circlePreview = false;
    bool m_deviceRan = false;
    bool m_suppressMarkTip = false;
    LaserProgressDialog *m_progressDialog = nullptr;
    // A "VK-B" mark waits for its preview pass to go out, then for its mark
    // pass; a stop clears both so nothing follows it.
    bool m_markPassPending = false;
    bool m_markCommandPending = false;
    // A test pattern's mark data are on their way (expectPatternRun).
    bool m_patternRunPending = false;
    // The 300 ms shots of "VK-A" starts still to run.
    QList<QPointer<QTimer>> m_pendingShots;
    // Objects whose fill an edit left out, not yet told; each once.
    QList<QPair<QGraphicsItem *, QString>> m_fillsLeftOut;
    // Colour-image expansion waits in a local event loop meanwhile.
    bool m_expandingColours = false;
    bool m_coloursCancelled = false;

    QList<MarkModeRules::ModeEntry> m_allModes;
    bool m_selectivedFlag = false;
    bool autoFocusEnabled = false;
    double m_heightValue = 10.0;
    bool m_redSourceAvailable = true;
    bool m_blueSourceAvailable = true;
};
