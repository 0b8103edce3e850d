#pragma once

#include "NumberField.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;
class QWidget;

// The marking panel's controls: one white group box holding one grid. Every
// control carries its object name, so the panel's on_<name>_<signal> slots
// are connected by name once the form is built. The value fields are
// NumberFields: the panel gives them their rules and values.
struct MarkSettingsForm
{
    QGridLayout *gridLayout = nullptr;
    QGroupBox *groupBox = nullptr;
    QGridLayout *gridLayout_7 = nullptr;

    QLabel *label = nullptr;

    QGridLayout *gridLayout_6 = nullptr;
    QLabel *label_2 = nullptr;
    QComboBox *comboBox = nullptr;
    QLabel *label_12 = nullptr;
    NumberField *lineEdit = nullptr;
    QLabel *label_3 = nullptr;
    QComboBox *comboBox_2 = nullptr;
    QCheckBox *checkBox_isUseLayers = nullptr;
    QPushButton *AdvancedBtn = nullptr;

    QLabel *label_6 = nullptr;
    QRadioButton *redLightBtn = nullptr;
    QRadioButton *blueLightBtn = nullptr;
    QLabel *label_5 = nullptr;
    QRadioButton *YesWorkRBtn = nullptr;
    QRadioButton *NoWorkRBtn = nullptr;

    QLabel *thickNessLabel = nullptr;
    QPushButton *InitThickBtn = nullptr;
    QPushButton *AutoFocusBtn = nullptr;
    NumberField *thicklessLineEdit = nullptr;
    QPushButton *upBtn = nullptr;
    QPushButton *downBtn = nullptr;

    QFrame *line = nullptr;

    QLabel *label_11 = nullptr;
    QSlider *pluseSlider = nullptr;
    NumberField *pluseLineEdit = nullptr;
    QLabel *label_7 = nullptr;
    QSlider *frequencySlider = nullptr;
    NumberField *frequencyLineEdit = nullptr;
    QLabel *label_8 = nullptr;
    QHBoxLayout *PowerLayout = nullptr;
    QLabel *label_9 = nullptr;
    QSlider *SpeedSlider = nullptr;
    NumberField *SpeedEdit = nullptr;
    QLabel *label_13 = nullptr;
    QSlider *MotorSpeedSlider = nullptr;
    NumberField *MotorSpeedLineEdit = nullptr;
    QLabel *label_10 = nullptr;
    QSlider *MarkNumberSlider = nullptr;
    NumberField *MarkNumberLineEdit = nullptr;

    QLabel *ProgressLabel = nullptr;
    QProgressBar *progressBar = nullptr;

    QCheckBox *checkBox = nullptr;
    QCheckBox *checkBox_MulMark = nullptr;
    QCheckBox *checkBox_CancelBackgroundImage = nullptr;
    QCheckBox *outLineCheckBox = nullptr;

    QLabel *autoFocusLabel = nullptr;
    QLabel *BulkPaddingLabel = nullptr;
    QPushButton *openCameraBtn = nullptr;
    QPushButton *EditModelBtn = nullptr;
    QPushButton *closeCameraBtn = nullptr;
    QPushButton *CaputrueBtn = nullptr;
    QPushButton *BulkPaddingBtn = nullptr;

    // Builds every control below panel and sets the texts; the caller
    // connects the slots by name afterwards.
    void setupUi(QWidget *panel);
};
