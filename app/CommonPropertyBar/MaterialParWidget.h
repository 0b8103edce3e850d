#pragma once

#include "CommonPropertyBar/LayerFiles.h"
#include "IResizable.h"
#include "canvas/items/ItemRecords.h"

#include <QMap>
#include <QSize>
#include <QVariantMap>
#include <QWidget>

class CustomComboBox;
class MaterialDepotWidget;
class QCheckBox;
class QComboBox;
class NumberField;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QTableWidgetItem;

// The layer window: a table of the 256 layers (pens) and an editor of the
// selected layer's marking parameters, kept in one INI file per layer in the
// folder LayerFiles::folder(). The marking panel owns it and reads the same
// files when it marks.
class MaterialParWidget : public QWidget, public IResizable
{
    Q_OBJECT
public:
    // Column 5's item data: the layer's light-source id.
    static constexpr int SourceRole = Qt::UserRole + 3;

    explicit MaterialParWidget(QWidget *parent = nullptr);
    ~MaterialParWidget() override;

    // Rebuilds the table: default rows, then the layer files of the folder;
    // the editor then shows the current row's own values again.
    void InitTablePenName();
    // First row whose name is exactly name; 0 (layer index 2) when none.
    int findLayerRow(const QString &name) const;
    // Name of a layer index (row + 2); empty for rows that do not exist.
    QString layerNameAt(int index) const;
    void updateDeviceModelLayout();
    // Hands the 262 layer colours to the facade.
    void InitIayerColor();
    QList<QColor> layerColors() const;
    void setDefaultParameters();
    void showTip(const QString &text);
    // A material value the layer's own field cannot hold would be cut to
    // the field's range when the layer is shown and saved: the import is
    // refused, naming the field, and nothing is written.
    bool refusedImport(const QVariantMap &params, const QString &material);
    void applyScale(double factor) override;

    QString currentFileName() const { return m_currentFileName; }
    // The current layer as marking takes it: its file, or, for a layer
    // never saved, the defaults the window shows for it.
    LayerParameters currentLayerParameters() const;
    int currentRow() const { return m_currentRow; }
    int currentSource() const { return m_currentSource; }
    // The rows whose edits wait for Save, the shown one included.
    QList<int> editedRows();

signals:
    void sendFileName(QString fileName);
    // Save wrote the edited layers: every object that uses a layer takes its
    // values, and the objects of the rows named here also its fill, which
    // changed while the window was open.
    void layersSaved(QList<int> fillChangedRows);
    void paramsSaved();
    void updateMaterialDepotWidget();
    void sendNewLaserName(QString oldName, QString newName);
    void needRefreshLayerList();
    // Feeds the hidden advanced dialog: eight values, then the layer row.
    void sendParamtoAdvanceWidget(QList<double> list, double row);

public slots:
    void onItemSelectionChanged();
    void getTheItemRowName(QTableWidgetItem *item);
    // False when the layer name cannot name a file; the user was told why.
    bool WriteConfigFile();
    void updateLayerParam(QString FileName);
    void showSelectedLaser(QString LaserName);
    void onSourceComboBoxChanged(int index);
    void onTableCellDoubleClicked(int row, int column);
    // Takes a material-library entry over into the selected layer.
    void onAllocateParams(QVariantMap params, QString sourceMaterialName);

    // The table's count and power cells follow the editor's values.
    void showPassesAndPowerCells();
    void on_comboBox_type_currentIndexChanged(int index);
    void onIncisionOffsetCommitted(double value);
    void on_GeneralBtn_clicked();
    void on_MaterialNameLineEdit_editingFinished();
    void on_MaterialNameBtn_clicked();
    void on_SaveBtn_clicked();
    void on_ImportLayerParametersBtn_clicked();
    void on_ExportLayerParametersBtn_clicked();
    // Opens the own material library window beside this one.
    void on_ImportMParamsBtn_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildForm();
    void setUpTable();
    QWidget *buildGeneralPage();
    QWidget *buildLinePage();
    QWidget *buildFillPage();
    QGridLayout *buildButtons();
    void fillDefaultRows();
    void scanLayerFolder();
    // Makes row the edited layer and shows its file's values, or the
    // defaults of a layer never saved, with the edits of the row that wait
    // for Save over them.
    void showLayerRow(int row);
    // The edits of the row the editor shows join those waiting for Save (or
    // leave them, when the row is back at its stored values).
    void keepEditsOfShownRow();
    // The cells of the rows whose edits wait for Save show the edits.
    void showPendingCells();
    // A row's mode, passes, power, light source and colour cells.
    void showRowCells(int row, int type, double passes, double power, int source, const QColor &color);
    // Writes every edited layer, the shown one first; false, the window
    // left on the layer and the field that refused, when one could not be.
    bool writeEditedLayers();
    // Save: the layers written and announced; false when one was refused.
    bool saveAndAnnounce();
    // The fill each row's file gives, for the rows that have a file.
    QMap<int, fillParam> layerFills() const;
    void setCell(int row, int column, const QString &text);
    void setRowColor(int row, const QColor &color);
    QColor rowColor(int row) const;
    // The row's colour as its file holds it, or the table's default.
    QColor storedRowColor(int row) const;
    QString rowName(int row) const;
    void selectSource(int id);
    void showParameters(const LayerParameters &parameters);
    LayerParameters editedParameters() const;
    void showSerialNumber(int number);
    void showNameAgain(const QString &name);
    void pairFillChecks(QCheckBox *clicked, QCheckBox *other);
    QLineEdit *makeReadOnlyEdit(QComboBox *combo);
    // The values the window shows, which WriteConfigFile checks.
    QList<NumberField *> valueFields() const;
    void closeMaterialDepot();

    QTableWidget *m_table = nullptr;
    QStackedWidget *m_stack = nullptr;
    // The layer's number, shown and never typed: the program sets it from
    // the row or the file, and the file takes it back from here.
    QLineEdit *m_serialEdit = nullptr;
    int m_serialNumber = 0;
    QLabel *m_passesLabel = nullptr;
    NumberField *m_passes = nullptr;
    NumberField *m_speed = nullptr;
    NumberField *m_axisSpeed = nullptr;
    NumberField *m_power = nullptr;
    NumberField *m_frequency = nullptr;
    NumberField *m_pulseWidth = nullptr;
    NumberField *m_lightDelay = nullptr;
    NumberField *m_closeLight = nullptr;
    NumberField *m_sprayDelay = nullptr;
    NumberField *m_cornerDelay = nullptr;
    QComboBox *m_source = nullptr;
    QComboBox *m_type = nullptr;
    NumberField *m_incision = nullptr;
    QLabel *m_incisionLabel = nullptr;
    QCheckBox *m_enableFill = nullptr;
    QCheckBox *m_outLine = nullptr;
    QComboBox *m_fillType = nullptr;
    NumberField *m_fillSpace = nullptr;
    NumberField *m_fillAngle = nullptr;
    NumberField *m_indentation = nullptr;
    QComboBox *m_fillMode = nullptr;
    QLineEdit *m_nameEdit = nullptr;
    CustomComboBox *m_colorCombo = nullptr;
    QPushButton *m_generalBtn = nullptr;
    MaterialDepotWidget *m_materialDepot = nullptr;

    QString m_currentFileName;
    int m_currentRow = 0;
    // The row whose values the editor holds (-1: none), and those values as
    // the editor showed them when it took the row up.
    int m_editorRow = -1;
    LayerParameters m_shownBaseline;
    // Edits of rows left for another, kept until Save writes them.
    QMap<int, LayerParameters> m_pendingRows;
    // Each layer's fill when the window was shown: Save hands the layers
    // whose fill changed to their objects.
    QMap<int, fillParam> m_fillsAtShow;
    int m_currentSource = 1;
    // Set once construction has filled every control: the editor can show a
    // layer from then on.
    bool m_formReady = false;
    QSize m_baseSize;
    bool m_scaled = false;
};
