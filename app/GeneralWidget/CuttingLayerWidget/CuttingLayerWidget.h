#pragma once

#include <QMap>
#include <QVariant>
#include <QWidget>

#include <functional>

class QComboBox;
class NumberField;
class QGroupBox;
class QModelIndex;
class QPushButton;
class QSettings;
class QTableWidget;

// The marking layers of "LayerConfig/*.ini" as a table, with an editor group
// that writes each change of the selected layer's source, speed, power,
// passes, pulse width and frequency straight into its file, each value
// once its field accepts it. A double click
// opens the cutting settings editor on the file. It never creates a layer
// file; nothing in the program shows the page yet.
class CuttingLayerWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CuttingLayerWidget(QWidget *parent = nullptr);
    ~CuttingLayerWidget() override;

    void loadLayerDataToTable();

    // Table text of a source type id ("红外调Q" for ids the machine lacks).
    static QString sourceTableText(int sourceType);
    // Column 3: speed and power by the English locale, whole numbers.
    static QString speedPowerText(double speed, double power);

public slots:
    void onTableSelectionChanged();
    void onTableDoubleClicked(const QModelIndex &index);
    void onControlValueChanged();
    void on_deleteBtn_clicked();
    void on_copyBtn_clicked();
    void on_pasteBtn_clicked();
    void on_upBtn_clicked();
    void on_downBtn_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Writes a layer file whole with fill's changes; a failure is told on
    // screen (once until a write succeeds again) and returns false.
    bool writeLayerFile(const QString &path, const std::function<void(QSettings &)> &fill);
    void buildForm();
    void initEditors();
    void initTable();
    void applyRowTextColors(int row, bool selected);
    void loadEditorsFromFile(const QString &path);
    // The frequency's range is that of the source at the pulse width.
    void updateFrequencyRule();
    void swapRows(int row, int otherRow);
    int selectedRow() const;
    // File of a listed layer name: the name plus ".ini" in the layer folder;
    // empty for a name that would leave the folder.
    static QString layerFilePath(const QString &name);

    QString currentLayerName;
    QMap<QString, QVariant> copiedParams;
    bool hasCopiedParams = false;

    QTableWidget *m_table = nullptr;
    QGroupBox *m_editorGroup = nullptr;
    QComboBox *m_source = nullptr;
    // Number fields with the parameter editor's rules: a value is written
    // to the file once it is accepted, and one read from a file is shown
    // and written back as it is.
    NumberField *m_speed = nullptr;
    NumberField *m_markTimes = nullptr;
    NumberField *m_power = nullptr;
    NumberField *m_pulse = nullptr;
    NumberField *m_frequence = nullptr;
    QString m_writeFailure;
};
