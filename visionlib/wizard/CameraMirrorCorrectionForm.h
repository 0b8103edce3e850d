#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QWidget>

#include "NumberField.h"

class ImageViewer;

namespace Ui {

// The wizard's widgets, built in code in the shape a designer form would
// give them: every control carries its object name, so the wizard's
// on_<name>_<signal> slots connect by name.
class CameraMirrorCorrection
{
public:
    QPushButton *cameraCorrectionBtn;
    QLabel *label;
    QPushButton *redLightBtn;
    QLabel *label_3;
    QPushButton *frameCorrectionBtn;
    QPushButton *FocusBtn;
    QCheckBox *checkBox_Enable;
    QCheckBox *checkBox_Open;
    QLabel *label_5;
    QSlider *ExposureSlider;
    NumberField *lineEdit_Exposure;
    QLabel *label_6;
    QSlider *FillLightSlider;
    QLabel *label_10;
    NumberField *spinBox_power;
    QLabel *label_11;
    QLabel *label_9;
    NumberField *spinBox_speed;
    QLabel *label_12;
    ImageViewer *imageView;
    QLabel *label_4;
    QLabel *labelHint;
    QStackedWidget *stackedWidget;
    // page 0
    QPushButton *correctCameraBtn;
    QPushButton *ManualCorBtn;
    QPushButton *VisualCorBtn;
    // page 1
    QPushButton *PreviousPageBtn;
    QPushButton *calibrationCameraBtn;
    // page 2
    QLabel *label_7;
    QLineEdit *lineEdit;
    QLabel *label_8;
    QPushButton *sendNineCircle;
    QPushButton *grab4Dot;
    QPushButton *correct9CirrcesBtn;
    QPushButton *AutoCorrectionBtn;
    // page 3
    QPushButton *CorrectFinishBtn;
    // page 4
    QPushButton *PerspectiveTransformationBtn;
    // page 5
    QPushButton *visionCorrectionBtn;
    QPushButton *skipCameraBtn;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};

} // namespace Ui
