#pragma once

#include "LaserTool/MaterialTest/CuttingFillSettings.h"

#include <QDialog>
#include <QVariantMap>

#include <array>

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

    void initControls();
    void updateSourceShow();

signals:
    void materialSourceUpdated();

private slots:
    void on_OKBtn_clicked();
    void on_CancleBtn_clicked();
    void on_comboBox_type_currentIndexChanged(int index);
    void on_comboBox_wordType_currentIndexChanged(int index);
    void on_doubleSpinBox_IncisionOffset_valueChanged(double value);
    void on_doubleSpinBox_wordIncisionOffset_valueChanged(double value);
    void on_doubleSpinBox_EdgeIncisionOffset_valueChanged(double value);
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
        QDoubleSpinBox *frequency = nullptr;
        QDoubleSpinBox *speed = nullptr;
        QDoubleSpinBox *power = nullptr;
        QLabel *pulseLabel = nullptr;
        QDoubleSpinBox *pulse = nullptr;
        QComboBox *mode = nullptr;
        QGroupBox *group = nullptr;
        QStackedWidget *modeStack = nullptr;
        QSpinBox *linePasses = nullptr;
        QDoubleSpinBox *incisionOffset = nullptr;
        QLabel *offsetLabel = nullptr;
        QCheckBox *enableFill = nullptr;
        QCheckBox *outline = nullptr;
        QComboBox *fillType = nullptr;
        QLineEdit *spacing = nullptr;
        QLineEdit *angle = nullptr;
        QLineEdit *indentation = nullptr;
        QComboBox *fillMode = nullptr;
        QSpinBox *fillPasses = nullptr;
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
    static void selectSourceById(QComboBox *combo, int id);

    int editTarget = 0;
    QVariantMap paramMap;
    Quarvel *m_quarvel = nullptr;
    QStackedWidget *m_targets = nullptr;
    std::array<Page, 3> m_pages;
};
