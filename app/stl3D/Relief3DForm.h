/*
 * Holds the controls of the relief page as plain pointers that start null, so setupUi() has to run
 * before anything reads them. The marking run takes its values from the number fields, their
 * limits largely from the slider ranges, and the names in its refusals from the label texts.
 * Changing a range or a caption therefore also changes what a run accepts or reports.
 */
#pragma once

class QCheckBox;
class QComboBox;
class QFrame;
class QGraphicsView;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class NumberField;
class QPushButton;
class QScrollArea;
class QSlider;
class QStackedWidget;
class QWidget;

// The widgets of the 3D relief page, named as the page's slots expect them
// (slots are connected by name): a stacked view on the left (3D view, image
// view) and a scrolling parameter panel on the right.
struct Relief3DForm
{
    void setupUi(QWidget *page);
    // Re-applies every text, which also puts the value fields back to their
    // starting texts.
    void retranslateUi(QWidget *page);

    QGridLayout *gridLayout_7 = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    // Shares its name with the parameter of both methods, which hides it there; reach it as
    // this->page.
    QWidget *page = nullptr;
    QHBoxLayout *viewLayout_2 = nullptr;
    QWidget *page_2 = nullptr;
    QGraphicsView *graphicsView = nullptr;
    QScrollArea *scrollArea = nullptr;
    QWidget *scrollAreaWidgetContents_2 = nullptr;

    // Project and source rows.
    QLabel *label_14 = nullptr;
    QLineEdit *lineEdit_RefileProj = nullptr;
    QPushButton *openProjBtn = nullptr;
    QPushButton *saveProjBtn = nullptr;
    QPushButton *SaveAsProjBtn = nullptr;
    QLabel *label_36 = nullptr;
    QLineEdit *lineEdit_ReliefFile_2 = nullptr;
    QPushButton *openReliefFileBtn_2 = nullptr;
    QCheckBox *checkBox_textureImage_2 = nullptr;
    QLineEdit *lineEdit_textureImage_2 = nullptr;
    QLabel *label_37 = nullptr;
    // Its rule is set again from the device parameters before each lift move.
    NumberField *lineEdit_ZaxisHeight_2 = nullptr;
    QPushButton *upwardBtn_2 = nullptr;
    QPushButton *downwardBtn_2 = nullptr;

    QStackedWidget *stackedWidget_2 = nullptr;
    QWidget *page_3 = nullptr;
    QWidget *page_4 = nullptr;
    QGroupBox *groupBox = nullptr;
    QLabel *label_4 = nullptr;
    // The run reads the entry's Qt::UserRole number, not its text or index; 0 lets the device's
    // reported frequency and pulse width replace the page's.
    QComboBox *comboBox_LayserSource = nullptr;
    QLabel *label_16 = nullptr;
    // The index itself is stored as the image mode, so the order of entries matters.
    QComboBox *ImgModeComboBox = nullptr;
    QLabel *label_3 = nullptr;
    // The entry's text is parsed as the layer count; text that is no integer gives 0.
    QComboBox *comboBox_layeringCount = nullptr;
    QLabel *label_8 = nullptr;
    QComboBox *comboBox_fill = nullptr;

    QLabel *label_12 = nullptr;
    NumberField *lineEdit_width = nullptr;
    QLabel *label_13 = nullptr;
    NumberField *lineEdit_height = nullptr;
    QLabel *label_5 = nullptr;
    NumberField *lineEdit_StepNumber = nullptr;
    QLabel *label_6 = nullptr;
    NumberField *lineEdit_LaMination_Times = nullptr;
    QLabel *label_7 = nullptr;
    NumberField *lineEdit_StepAngle = nullptr;

    QGroupBox *groupBox_2 = nullptr;
    QLabel *label_9 = nullptr;
    // Applied to both edges of a model's relief: 5 here makes it 10 taller.
    NumberField *lineEdit_TopBottomMargins = nullptr;
    QLabel *label_10 = nullptr;
    NumberField *lineEdit_LeftRightMargins = nullptr;

    QLabel *label_34 = nullptr;
    QFrame *line_7 = nullptr;

    QLabel *label_55 = nullptr;
    QSlider *frequency_Slider_2 = nullptr;
    NumberField *lineEdit_frequency_2 = nullptr;
    QLabel *label_53 = nullptr;
    QSlider *power_Slider_2 = nullptr;
    NumberField *lineEdit_power_2 = nullptr;
    QLabel *label_54 = nullptr;
    // Only the maximum bounds a run; the speed itself must exceed 0.
    QSlider *speed_Slider_2 = nullptr;
    NumberField *lineEdit_speed_2 = nullptr;
    QLabel *label_11 = nullptr;
    QSlider *pulse_Slider_2 = nullptr;
    NumberField *lineEdit_pulse_2 = nullptr;
    QLabel *label_2 = nullptr;
    QSlider *DPI_Slider_2 = nullptr;
    NumberField *lineEdit_DPI = nullptr;
    // Also shows the reconnection messages; its caption returns once the device is connected.
    QLabel *label = nullptr;
    QSlider *ModelSize_Slider_2 = nullptr;
    NumberField *lineEdit_ModelSize = nullptr;

    QPushButton *previewBtn_2 = nullptr;
    QPushButton *markBtn_2 = nullptr;
    QPushButton *stopBtn_2 = nullptr;
    QPushButton *focusBtn_2 = nullptr;
};
