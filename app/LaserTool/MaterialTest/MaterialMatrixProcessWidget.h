#pragma once

#include "LaserTool/MaterialTest/MarerialCutPreviewWindow.h"
#include "LaserTool/MaterialTest/MaterialPresetFile.h"
#include "LaserTool/MaterialTest/MaterialPreviewSettings.h"
#include "LaserTool/MaterialTest/MaterialTestParameters.h"
#include "canvas/items/ItemRecords.h"
#include "facade/GenDataParam.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class ComNetwork;
class CuttingSettingsWidget;
class LaserProgressDialog;
class NumberField;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGraphicsItem;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTimer;
class Quarvel;

// The material test page: a matrix of test cells whose laser parameters
// change from row to row (vertical axis) and from column to column
// (horizontal axis), with optional labels and border, each group with its
// own parameter set in the cutting settings editor. The page previews the
// matrix, traces its border and marks it: a "VK-A" controller gets a "$"
// command and data the facade generates; a "VK-B" controller's run goes
// through the marking panel, which the page reaches by its two signals.
class MaterialMatrixProcessWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MaterialMatrixProcessWidget(QWidget *parent = nullptr);
    ~MaterialMatrixProcessWidget() override;

    // Rebuilds both parameter lists for the material target's laser source.
    void judgeSourceShowPulse();
    // Applies the combo's parameter (its rule: range, decimals, unit) to its
    // two value fields, with the parameter's reset values when reset is set.
    // Values held outside the new range stay as they are, to be named
    // before a run uses them.
    void updateParamRange(QComboBox *combo, NumberField *minBox, NumberField *maxBox, bool reset);
    // Commits what is typed in the page's fields and checks the values they
    // hold (a preset's, one kept across a source change) against their
    // rules; false after the box that named the field. Border and Start
    // build only from what passed.
    bool formAccepted();
    // Why a power axis cannot be marked as its steps fall (a step between
    // whole percent); empty when it can.
    QString powerStepRefusal() const;
    // Moves the horizontal axis off the vertical axis's parameter.
    void ensureDistinctParameters();
    // Builds the matrix into a new hidden window and takes its items; false
    // when the operator cancelled the hatches, and the last build stays.
    bool buildTestItems();
    // The named parameter's value for one cell as it is marked and its
    // label reads, or the fallback when no axis varies it.
    double getCellParamValue(int cell, const QString &name, double fallback) const;

    // Per-cell setters, run by a start in this order.
    void setLayserSource();
    void setFrequence();
    void setPower();
    void setSpeed();
    void setPluse();
    // False when the operator cancelled the making of the cells' fills.
    bool setFillInterval();
    void setPassTimes();

    QList<QGraphicsItem *> cellItems() const { return m_cellItems; }
    QList<QGraphicsItem *> textItems() const { return m_textItems; }
    QGraphicsItem *borderItem() const { return m_borderItem; }
    MarerialCutPreviewWindow *buildWindow() const { return m_buildWindow; }
    CuttingSettingsWidget *cuttingSettings() const { return m_cuttingSettings; }
    LaserProgressDialog *progressDialog() const { return m_progressDialog; }
    // Texts, cells, then the border: what a run frames or marks.
    QList<QGraphicsItem *> runList() const;
    // A border or start is waiting out its delay before the facade's call.
    bool generationPending() const;
    bool markRunStarted() const { return m_markRunStarted; }

    // The preset row: the empty entry, the built-ins and the user presets
    // of the preset folder, each under its separator.
    void initPresetCombo();
    void loadPresetFiles();
    void applyBuiltInPreset(const QString &name);
    // Writes the page and the cutting settings as a user preset and selects
    // it; a blank name writes nothing.
    void savePreset(const QString &name);
    // After an import from the exchange file at path: remembers its folder
    // and merges names into the user presets (sorted, each once); the
    // current entry stays current and the form keeps its values.
    void mergeImportedPresets(const QString &path, const QStringList &names);

signals:
    void SendMarkSignal(QList<QGraphicsItem *> items);
    void SendFrameSignal(QList<QGraphicsItem *> items);

public slots:
    void onComboVParameterChanged(int index);
    void onComboHParameterChanged(int index);
    void onMaterialSourceUpdated();
    void showProgressTitle(QString title);
    void updateSpinBoxBtnIcon(QSpinBox *spinBox);
    void updateDoubleSpinBoxBtnIcon(QDoubleSpinBox *spinBox);

private slots:
    void on_comboBox_preinstall_currentIndexChanged(int index);
    void on_SavePreinstallBtn_clicked();
    void on_DeletePresetBtn_clicked();
    void on_ImportPresetBtn_clicked();
    void on_ExportPresetBtn_clicked();
    void on_EditMaterialSettingBtn_clicked();
    void on_EditorialTextSettingBtn_clicked();
    void on_EditingEdgeSettingBtn_clicked();
    void on_PreviewBtn_clicked();
    void on_CloseBtn_clicked();
    void on_BorderBtn_clicked();
    void on_StartBtn_clicked();
    void on_PauseBtn_clicked();
    void on_StopBtn_clicked();
    // The tip dialog's mark button while a border run is active.
    void onTipMarkSignal();
    void onTipConfirmBtnClicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // The generation call a border or start makes after its delay.
    enum class Generation { None, Preview, Mark };

    void buildForm();
    void initGenDataWidget();
    void connectRun();
    void editTarget(int target);
    // What the preview window lays out, from the form and the editor.
    MaterialPreviewSettings previewSettings() const;
    // Hands the fill groups of the targets in fill mode to a window.
    void handFillSettings(MarerialCutPreviewWindow *window) const;
    MaterialTestParameters::Axes axes() const;
    // The preset entry's user preset applied, or the entry dropped when its
    // file is gone.
    void applyUserPreset(int index, const QString &name);
    MaterialPresetPage presetPage() const;
    int userSeparatorIndex() const;
    // The first entry after the user separator showing name; -1 if none.
    int userEntryIndex(const QString &name) const;
    bool isPresetSeparator(const QString &text) const;
    // False, after the warning, when the link is down or the controller in alarm.
    bool preRunCheck(const QString &title);
    void sendCommand(const QByteArray &bytes);
    void scheduleGeneration(Generation kind);
    void runGeneration();
    // Shows the progress box for a start, unless nothing is under way: no
    // generation waiting and no request made since requestsBefore.
    void showRunProgress(quint64 requestsBefore);
    // Every way out of a run closes the box: refused, failed, sent, closed.
    void endRunProgress();
    void cancelPendingGeneration();
    // Applies one field to every item of the run: cells by their value,
    // texts and border by their target's value.
    void setCellField(double textValue, double edgeValue,
                      const std::function<double(int cell)> &cellValue,
                      const std::function<void(MARK_PARAM &, double)> &write);
    // The same where cells fall back on the material's value of the named
    // parameter and texts and border take their own targets' values.
    void setAxisField(const QString &name, double (CuttingSettingsWidget::*value)(int) const,
                      const std::function<void(MARK_PARAM &, double)> &write);

    Quarvel *m_quarvel = nullptr;
    ComNetwork *m_comNetwork = nullptr;
    CuttingSettingsWidget *m_cuttingSettings = nullptr;
    LaserProgressDialog *m_progressDialog = nullptr;
    QPointer<MarerialCutPreviewWindow> m_buildWindow;
    QList<QGraphicsItem *> m_cellItems;
    QList<QGraphicsItem *> m_textItems;
    QGraphicsItem *m_borderItem = nullptr;
    bool m_markRunStarted = false;

    // The delayed facade call of the latest border or start; a new build or
    // the page's end drops it, so no request names destroyed items.
    QTimer *m_generationTimer = nullptr;
    Generation m_pendingKind = Generation::None;
    QList<QGraphicsItem *> m_pendingItems;
    s_genDataParam m_pendingParam;

    // Form.
    QComboBox *comboBox_preinstall = nullptr;
    QLineEdit *lineEdit_headLine = nullptr;
    NumberField *spinBox_vNum = nullptr;
    NumberField *spinBox_hNum = nullptr;
    QComboBox *comboBox_vParameter = nullptr;
    QComboBox *comboBox_hParameter = nullptr;
    NumberField *doubleSpinBox_vMinValue = nullptr;
    NumberField *doubleSpinBox_vMaxValue = nullptr;
    NumberField *doubleSpinBox_hMinValue = nullptr;
    NumberField *doubleSpinBox_hMaxValue = nullptr;
    NumberField *doubleSpinBox_vHeight = nullptr;
    NumberField *doubleSpinBox_hWidth = nullptr;
    NumberField *doubleSpinBox_vYCenter = nullptr;
    NumberField *doubleSpinBox_hXCenter = nullptr;
    QCheckBox *checkBox_EnableText = nullptr;
    QCheckBox *checkBox_EnableEdge = nullptr;
    QPushButton *m_pauseBtn = nullptr;
    QList<QPushButton *> m_presetButtons;
};
