#pragma once

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTextEdit>

#include "NumberField.h"

class MyLabel;
class QMainWindow;
class ROIGraphicsView;

namespace Ui {

// The camera window's controls, built in code in the shape a designer form
// would give them: every control carries its object name, so the window's
// on_<name>_<signal> slots connect by name, and retranslateUi only
// rewrites texts (visibility stays as the window set it).
class MainWindow
{
public:
    QAction *actionCamera;
    QAction *actioncalibration;
    QAction *actionLoad;
    QWidget *centralwidget;
    QStackedWidget *stackedWidget;
    QWidget *page;
    MyLabel *label;
    QWidget *page_2;
    ROIGraphicsView *graphicsView;
    QGroupBox *groupBox;
    QLabel *label_4;
    NumberField *lineEdit_Score;
    QLabel *label_matchScore;
    QPushButton *AdvancedBtn;
    QCheckBox *checkBox_AutomaticMasking;
    QLabel *label_6;
    NumberField *lineEdit_defectRatio;
    QLabel *label_DifferenceRatio;
    QLabel *label_5;
    NumberField *lineEdit_iouThreshold;
    QLabel *label_OverlapRatio;
    QPushButton *ManualCorMaskBtn;
    QLabel *label_3;
    NumberField *lineEdit_Num;
    QLabel *label_matchNum;
    QLabel *label_9;
    QComboBox *comboBox_matchingMethod;
    QCheckBox *checkBox;
    QPushButton *SaveModel;
    QPushButton *getImageBtn;
    QPushButton *ReadModelBtn;
    QPushButton *Execute;
    QPushButton *trainModel;
    QPushButton *drawRoi;
    QPushButton *saveSourceAndMode;
    QPushButton *EdgeMatchBtn;
    QPushButton *ViewBestEdgePointsBtn;
    QGroupBox *groupBox_2;
    QComboBox *matchingMethodCB;
    QLabel *label_8;
    QLabel *ModelLabel;
    QLabel *label_2;
    QPushButton *pushButton;
    QTextEdit *LogTextEdit;
    QLabel *label_7;
    QComboBox *comboROIType;
    QPushButton *clearRoiBtn;
    QMenuBar *menubar;
    QStatusBar *statusbar;

    void setupUi(QMainWindow *window);
    void retranslateUi(QMainWindow *window);
};

} // namespace Ui
