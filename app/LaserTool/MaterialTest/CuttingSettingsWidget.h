#pragma once

#include "LaserTool/MaterialTest/CuttingFillSettings.h"

#include <QDialog>
#include <QVariantMap>

#include <array>

class NumberField;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSettings;
class QSpinBox;
class QStackedWidget;
class Quarvel;

// The modal "切割设置编辑器": laser parameters of three edit targets, each on
// its own page. Target 0 is the material (the only one used outside material
// tests), 1 the labels of a test grid, 2 its frame (line mode only).
// The callers run it with exec(); the key-set members fill it from stored
// data and read it back.
class CuttingSettingsWidget : public QDialog
{
    Q_OBJECT
public:
    enum Target { MaterialTarget = 0, TextTarget = 1, EdgeTarget = 2 };

    explicit CuttingSettingsWidget(QWidget *parent = nullptr);
    ~CuttingSettingsWidget() override;

    void setEditTarget(int target);
    int editTargetIndex() const { return editTarget; }

    bool isFillMode(int target) const;
    CuttingFillSettings getFillSettings(int target) const;
    double getSpeed(int target) const;
    double getPower(int target) const;
    double getFrequency(int target) const;
    double getPulse(int target) const;
    double getIncisionOffset(int target) const;
    double getFillSpace(int target) const;
    int getPassTimes(int target) const;
    int getSourceType(int target) const;
    int getLightChannel(int target) const;

    // Light-source number of the marking parameters for a source type id.
    static int lightChannelOf(int sourceType);
    // Item text of a source type id; empty for ids the editor does not offer.
    static QString sourceText(int sourceType);

    void applyFillPreset(int fillType, double spacing, double indentation, int fillMode, int passes);
    void applyLinePreset(int passes, double incisionOffset);

    // Key set A: material-test preset files, group "CuttingSettings".
    void loadFromSettings(QSettings &settings);
    void saveToSettings(QSettings &settings);
    // Key set B: the snapshot taken before a run and restored on cancel.
    void saveToParamMap();
    void loadFromParamMap();
    // Key set C: a material-library entry's data map (material target).
    QVariantMap saveToVariantMap();
    void loadFromVariantMap(const QVariantMap &map);
    // Key set D: a layer file's group "Parameter", begun by the caller.
    void loadFromLayerSettings(QSettings &settings);
    void saveToLayerSettings(QSettings &settings);

    // The values of the targets a run uses, held from a preset, a library
    // or a layer file, checked against their fields' rules: false after a
    // box naming the field and the value. Nothing is changed to fit.
    bool valuesAccepted(const QList<int> &targets);
    // A value a field holds (not typed) in the field's range; false after
    // a box naming the field and the value.
    static bool heldAccepted(NumberField *field);

    void initControls();
    void updateSourceShow();

signals:
    void materialSourceUpdated();

private slots:
    void on_OKBtn_clicked();
    void on_CancleBtn_clicked();
    void on_comboBox_type_currentIndexChanged(int index);
    void on_comboBox_wordType_currentIndexChanged(int index);
    void on_comboBox_MaterialSource_currentIndexChanged(int index);
    void on_comboBox_WordSource_currentIndexChanged(int index);
    void on_comboBox_EdgeSource_currentIndexChanged(int index);

private:
    // The controls of one target's page.
    struct Page
    {
        QWidget *page = nullptr;
        QComboBox *source = nullptr;
        QLabel *frequencyLabel = nullptr;
        NumberField *frequency = nullptr;
        NumberField *speed = nullptr;
        NumberField *power = nullptr;
        QLabel *pulseLabel = nullptr;
        NumberField *pulse = nullptr;
        QComboBox *mode = nullptr;
        QGroupBox *group = nullptr;
        QStackedWidget *modeStack = nullptr;
        NumberField *linePasses = nullptr;
        NumberField *incisionOffset = nullptr;
        QLabel *offsetLabel = nullptr;
        QCheckBox *enableFill = nullptr;
        QCheckBox *outline = nullptr;
        QComboBox *fillType = nullptr;
        NumberField *spacing = nullptr;
        NumberField *angle = nullptr;
        NumberField *indentation = nullptr;
        QComboBox *fillMode = nullptr;
        NumberField *fillPasses = nullptr;
    };

    // What a cut or engrave preset puts into the material and text targets.
    struct PresetRows
    {
        bool fillMode;
        int linePasses;
        double incisionOffset;
        int fillType;
        double spacing;
        double indentation;
        int fillPattern;
        int passes;
    };

    void applyPreset(const PresetRows &rows);
    void buildForm();
    Page buildPage(int target);
    const Page *pageOf(int target) const;
    void fillSources(const QList<int> &sources);
    void setNumberBoxes(Page &page);
    void showOffsetDirection(int target, double value);
    // The offset captions of every target after values were set from stored data.
    void showOffsetDirections();
    // The frequency fields' range follows their source and pulse width.
    void updateFrequencyRules();
    // The fields of one target an entry, a preset or a run marks with.
    QList<NumberField *> usedFields(int target) const;
    static void selectSourceById(QComboBox *combo, int id);

    int editTarget = 0;
    QVariantMap paramMap;
    Quarvel *m_quarvel = nullptr;
    QStackedWidget *m_targets = nullptr;
    std::array<Page, 3> m_pages;
};
