/*
 * Gathers the pointers to the page's layouts and controls in one plain struct, so code holding it
 * can reach a control directly instead of searching the widget tree. The pointers start out null
 * and can be used only once the widgets have been built. With no destructor, the struct deletes
 * nothing, and a pointer kept here dangles once its widget is destroyed. A copy of the struct
 * points at the same widgets.
 */
#pragma once

// Pointers need no more than these declarations; code that calls into a control must include that
// class's own header.
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class NumberField;
class QPushButton;
class QScrollArea;
class QSlider;
class QSpinBox;
class QStackedWidget;
class QVBoxLayout;
class QWidget;

// The widgets of the 3D engraving page, named as the page's slots expect
// them (slots are connected by name): an empty box for the 3D view on the
// left, and a scrolling column of settings on the right whose stacked widget
// holds the engraving page and an empty page for the relief-order panel.
struct Stl3DModelForm
{
    // The parameter has the same name as the member page: inside the function, plain page means
    // the widget passed in, and the engraving page is reached as this->page.
    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);

    QGridLayout *gridLayout_9 = nullptr;
    QHBoxLayout *viewLayout = nullptr;
    QScrollArea *scrollArea = nullptr;
    QWidget *scrollAreaWidgetContents = nullptr;
    QGridLayout *gridLayout_5 = nullptr;
    QStackedWidget *stackedWidget = nullptr;

    // Engraving page.
    QWidget *page = nullptr;
    QGridLayout *gridLayout_19 = nullptr;
    QGridLayout *gridLayout_4 = nullptr;
    QLabel *label = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QLineEdit *lineEdit_ReliefFile = nullptr;
    // Qt's connection by name matches a widget's objectName, not the member name, so a rename has
    // to cover member, object name and slot together; a slot left behind still compiles but is
    // never called.
    QPushButton *openReliefFileBtn = nullptr;
    QLabel *label_37 = nullptr;
    QComboBox *comboBox_LayserSource = nullptr;
    QCheckBox *checkBox_textureImage = nullptr;
    QLineEdit *lineEdit_textureImage = nullptr;
    QLabel *label_2 = nullptr;
    // The prefix is no guide to the class: NumberField occurs under both lineEdit_ and
    // doubleSpinBox_ names, so check the declared type before connecting or reading a value.
    NumberField *lineEdit_ZaxisHeight = nullptr;
    QPushButton *upwardBtn = nullptr;
    QPushButton *downwardBtn = nullptr;
    QLabel *label_44 = nullptr;
    QPushButton *ImgToRefileBtn = nullptr;
    QCheckBox *checkBox_ReturnOldPos = nullptr;

    QGridLayout *gridLayout = nullptr;
    QLabel *label_18 = nullptr;
    QDoubleSpinBox *doubleSpinBox_spinX = nullptr;
    QDoubleSpinBox *doubleSpinBox_spinY = nullptr;
    QDoubleSpinBox *doubleSpinBox_spinZ = nullptr;
    QLabel *label_19 = nullptr;
    NumberField *doubleSpinBox_skewX = nullptr;
    NumberField *doubleSpinBox_skewY = nullptr;
    NumberField *doubleSpinBox_skewZ = nullptr;
    QLabel *label_20 = nullptr;
    NumberField *doubleSpinBox_ScaleModel = nullptr;
    QLabel *label_21 = nullptr;
    NumberField *doubleSpinBox_ModelXSize = nullptr;
    NumberField *doubleSpinBox_ModelYSize = nullptr;
    NumberField *doubleSpinBox_ModelZSize = nullptr;

    QHBoxLayout *horizontalLayout_3 = nullptr;
    QLabel *label_12 = nullptr;
    // The numbers of the line frames run against those of the layouts: line_4 is declared with
    // horizontalLayout_3, line_3 with horizontalLayout_4, line_2 with horizontalLayout_5 and line
    // with horizontalLayout_6.
    QFrame *line_4 = nullptr;
    QGridLayout *gridLayout_2 = nullptr;
    QLabel *label_13 = nullptr;
    QDoubleSpinBox *doubleSpinBox_XYSpacing = nullptr;
    QLabel *label_14 = nullptr;
    QDoubleSpinBox *doubleSpinBox_XYMaxSpacing = nullptr;
    QLabel *label_15 = nullptr;
    QDoubleSpinBox *doubleSpinBox_ZSpacing = nullptr;
    QLabel *label_16 = nullptr;
    // QSpinBox works in int, unlike the double boxes above, so code copied from those must change
    // its value type.
    QSpinBox *spinBox_plieNumber = nullptr;
    QLabel *label_17 = nullptr;
    QSpinBox *spinBox_markNumber = nullptr;

    QGridLayout *gridLayout_8 = nullptr;
    QLabel *label_10 = nullptr;
    QDoubleSpinBox *doubleSpinBox_stride = nullptr;
    QLabel *label_24 = nullptr;
    QDoubleSpinBox *doubleSpinBox_ditherCoefficient = nullptr;
    QLabel *label_23 = nullptr;
    NumberField *doubleSpinBox_refractiveIndex = nullptr;
    QLabel *label_25 = nullptr;
    QDoubleSpinBox *doubleSpinBox_mergeCoefficient = nullptr;
    QLabel *label_26 = nullptr;
    QDoubleSpinBox *doubleSpinBox_stlDensity = nullptr;
    QLabel *label_27 = nullptr;
    QSpinBox *spinBox_stlLayer = nullptr;
    QLabel *label_28 = nullptr;
    QDoubleSpinBox *doubleSpinBox_objDensity = nullptr;
    QLabel *label_29 = nullptr;
    QDoubleSpinBox *doubleSpinBox_objSparse = nullptr;

    QHBoxLayout *horizontalLayout_4 = nullptr;
    QLabel *label_7 = nullptr;
    QFrame *line_3 = nullptr;
    QGridLayout *gridLayout_3 = nullptr;
    QLabel *label_11 = nullptr;
    QDoubleSpinBox *doubleSpinBox_CrystalXSize = nullptr;
    QDoubleSpinBox *doubleSpinBox_CrystalYSize = nullptr;
    QDoubleSpinBox *doubleSpinBox_CrystalZSize = nullptr;
    QHBoxLayout *horizontalLayout_5 = nullptr;
    QLabel *label_6 = nullptr;
    QFrame *line_2 = nullptr;
    QCheckBox *checkBox_hideCrystal = nullptr;
    QHBoxLayout *horizontalLayout_6 = nullptr;
    QLabel *label_5 = nullptr;
    QFrame *line = nullptr;

    QHBoxLayout *horizontalLayout_7 = nullptr;
    QLabel *label_3 = nullptr;
    QDoubleSpinBox *doubleSpinBox_axisDepth = nullptr;
    QLabel *label_4 = nullptr;
    QDoubleSpinBox *doubleSpinBox_correctDepth = nullptr;

    QGridLayout *gridLayout_6 = nullptr;
    QLabel *label_9 = nullptr;
    QLabel *label_8 = nullptr;
    QLabel *label_22 = nullptr;
    QGridLayout *gridLayout_7 = nullptr;
    // Slider and field come in pairs that share a suffix. QSlider holds only an int, so a value
    // such as 2.7 can't be carried over to it unchanged.
    QSlider *frequency_Slider = nullptr;
    NumberField *lineEdit_frequency = nullptr;
    QSlider *power_Slider = nullptr;
    NumberField *lineEdit_power = nullptr;
    QSlider *dotDelay_Slider = nullptr;
    NumberField *lineEdit_dotDelay = nullptr;

    QHBoxLayout *horizontalLayout = nullptr;
    QPushButton *previewBtn = nullptr;
    QPushButton *markBtn = nullptr;
    QPushButton *stopBtn = nullptr;
    QPushButton *focusBtn = nullptr;

    // Relief-order page: an empty box the order panel is put into.
    QWidget *page_2 = nullptr;
    // A widget added to this layout becomes a child of page_2 and is then destroyed with it.
    QVBoxLayout *orderPanelLayout = nullptr;
};
