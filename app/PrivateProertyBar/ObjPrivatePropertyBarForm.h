/*
 * Gives the property bar named pointers to its layouts and controls, all null until setupUi fills
 * them, so code that reads or connects a control has to run after it. The bar's methods reach the
 * widgets directly through these members: they fill them from the selected object and read them
 * back when a slot runs. The struct holds plain pointers and declares no destructor, so it deletes
 * none of the widgets, and a copy of it would point at the same ones. Renaming a control means
 * changing its object name and its slot together, or the slot is no longer connected.
 */
#pragma once

// Forward declarations are enough for pointer members; a source file that calls into a control
// includes that control's header itself.
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class NumberField;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class QStackedWidget;
class QTextEdit;
class QVBoxLayout;
class QWidget;

// The controls of the object property bar: a header with the collapse
// button over a stack of six pages (text, rounded rectangle, image, codes,
// delay, colour image). Every control carries its object name, so the
// bar's on_<name>_<signal> slots are connected by name once it is built.
struct ObjPrivatePropertyBarForm
{
    // Builds the controls on bar, captions in the current language; sizes
    // are design pixels for 1920 x 1080.
    void setupUi(QWidget *bar);

    QGridLayout *gridLayout_7 = nullptr;
    QWidget *widget = nullptr;
    QGridLayout *gridLayout = nullptr;
    QPushButton *HideBtn = nullptr;
    // The stack index is the page number given in the comments below, not the digit in the
    // member's name: index 2 is page_4, index 3 is page_7 and index 4 is page_3.
    QStackedWidget *stackedWidget = nullptr;

    // Page 0: text.
    QWidget *page = nullptr;
    QLabel *ObjTypeLabel = nullptr;
    QFrame *line_4 = nullptr;
    QGridLayout *gridLayout_2 = nullptr;
    QLabel *label = nullptr;
    QComboBox *FontTypeComboBox = nullptr;
    QLabel *label_2 = nullptr;
    QComboBox *Shx1ComboBox = nullptr;
    QComboBox *Shx2ComboBox = nullptr;
    QComboBox *FontComboBox = nullptr;
    QFrame *line_5 = nullptr;
    QLabel *label_3 = nullptr;
    QComboBox *FontSizeComboBox = nullptr;
    QLabel *label_18 = nullptr;
    QComboBox *AlignmentComboBox = nullptr;
    QLabel *label_17 = nullptr;
    NumberField *TextSpacingLineEdit = nullptr;
    QLabel *label_16 = nullptr;
    NumberField *TextRowSpacingLineEdit = nullptr;
    QLabel *label_20 = nullptr;
    QComboBox *TextStylesComboBox = nullptr;
    QFrame *line = nullptr;
    QLabel *label_13 = nullptr;
    QCheckBox *ConstantWidthCheckBox = nullptr;
    QLabel *label_8 = nullptr;
    QCheckBox *CircularTextCheckBox = nullptr;
    QLabel *label_41 = nullptr;
    QCheckBox *reverseTextCB = nullptr;
    QLabel *label_24 = nullptr;
    NumberField *lineEdit_ArcRadius = nullptr;
    QLabel *label_29 = nullptr;
    QComboBox *CirVersionComboBox = nullptr;
    QLabel *label_21 = nullptr;
    NumberField *StartAngleLineEdit = nullptr;
    QLabel *label_19 = nullptr;
    NumberField *AngleRangeLineEdit = nullptr;
    QFrame *line_6 = nullptr;
    QLabel *label_4 = nullptr;
    QTextEdit *textEdit = nullptr;
    QVBoxLayout *verticalLayout_21 = nullptr;
    QCheckBox *EnableTextCheckBox = nullptr;

    // Page 1: rounded rectangle.
    QWidget *page_2 = nullptr;
    QLabel *ObjTypeLabel_2 = nullptr;
    QFrame *line_7 = nullptr;
    QLabel *label_5 = nullptr;
    NumberField *TLSpinBox = nullptr;
    QLabel *label_14 = nullptr;

    // Page 2: image.
    QWidget *page_4 = nullptr;
    QLabel *ObjTypeLabel_3 = nullptr;
    QFrame *line_8 = nullptr;
    QVBoxLayout *verticalLayout_23 = nullptr;
    QLabel *label_9 = nullptr;
    // Sets bReversal of the selected image.
    QCheckBox *checkBox = nullptr;
    QCheckBox *checkBox_bKeepTransparency = nullptr;
    QLabel *label_40 = nullptr;
    // Contrast, paired with alphaLineEdit, which shows it times 100: a contrast of 1.25 reads 125.
    QSlider *alphaSlider = nullptr;
    NumberField *alphaLineEdit = nullptr;
    QLabel *label_42 = nullptr;
    // Brightness, paired with deltaLineEdit, which shows it shifted by the neutral brightness so
    // that the scale starts at 0.
    QSlider *deltaSlider = nullptr;
    NumberField *deltaLineEdit = nullptr;
    QLabel *label_22 = nullptr;
    // Refilled whenever an image is shown. Outside the rotary modes the entry's index is the
    // stored imgMode, so the order of the names must not change.
    QComboBox *ImgModeComboBox = nullptr;
    QLabel *label_10 = nullptr;
    // Its permitted range is set anew for each picture, from the shorter side and the image mode.
    NumberField *DPILineEdit = nullptr;
    QFrame *line_3 = nullptr;
    QLabel *label_53 = nullptr;
    QLabel *label_56 = nullptr;
    QComboBox *AngleComboBox = nullptr;
    QLabel *label_57 = nullptr;
    // The entry's index is the stored fill index. The number of entries depends on the image mode,
    // so a stored index can lie beyond the end of the list.
    QComboBox *FillModeComboBox = nullptr;
    QFrame *line_2 = nullptr;
    QLabel *label_52 = nullptr;
    QLabel *label_91 = nullptr;
    // Shows or hides the layer count list and the step rows below it.
    QCheckBox *EnableLayeringCheckBox = nullptr;
    QVBoxLayout *verticalLayout_24 = nullptr;
    QLabel *label_89 = nullptr;
    QLineEdit *layeringCountLineEdit = nullptr;
    QComboBox *comboBox_layeringCount = nullptr;
    QLabel *label_11 = nullptr;
    // Typed in millimetres but stored as whole lift pulses in STEP_DEEP.
    NumberField *lineEdit_StepNumber = nullptr;
    QLabel *label_26 = nullptr;
    NumberField *lineEdit_StepAngle = nullptr;
    QLabel *label_32 = nullptr;
    NumberField *lineEdit_LaMination_Times = nullptr;
    QPushButton *pushButton = nullptr;

    // Page 3: 2D codes and barcodes.
    QWidget *page_7 = nullptr;
    QLabel *ObjTypeLabel_4 = nullptr;
    QFrame *line_9 = nullptr;
    QGridLayout *gridLayout_8 = nullptr;
    QLabel *label_12 = nullptr;
    QComboBox *CodeTypeCB = nullptr;
    QLabel *VersionLabel = nullptr;
    QComboBox *CodeVersionCB = nullptr;
    QLabel *LevelLabel = nullptr;
    QComboBox *CodeLevelCB = nullptr;
    QCheckBox *ColorReverseCB = nullptr;
    QLabel *label_48 = nullptr;
    QLineEdit *WhitSpaceLE = nullptr;
    QLabel *label_31 = nullptr;
    NumberField *LeftRightLE = nullptr;
    QLabel *label_36 = nullptr;
    NumberField *TopBottomLE = nullptr;
    QCheckBox *ShowTextCB = nullptr;
    QGroupBox *TextGroupBox = nullptr;
    QVBoxLayout *verticalLayout_20 = nullptr;
    QLabel *label_30 = nullptr;
    QComboBox *FontTypeCB = nullptr;
    QLabel *label_44 = nullptr;
    QLabel *label_39 = nullptr;
    QLabel *label_45 = nullptr;
    QComboBox *CodeShx1CB = nullptr;
    QComboBox *CodeShx2CB = nullptr;
    QComboBox *CodeTtfCB = nullptr;
    QLabel *label_35 = nullptr;
    NumberField *FontHeightLE = nullptr;
    QLabel *label_37 = nullptr;
    QLineEdit *FontWidthFactorLE = nullptr;
    QLabel *label_38 = nullptr;
    NumberField *ColSpaceLE = nullptr;
    QLabel *label_33 = nullptr;
    NumberField *XOffsetLE = nullptr;
    QLabel *label_34 = nullptr;
    NumberField *YOffsetLE = nullptr;
    QLabel *label_15 = nullptr;
    QTextEdit *CodeTextEdit = nullptr;
    // Why the encoder made no symbol of the content; hidden while it did.
    QLabel *CodeErrorLabel = nullptr;
    QCheckBox *GS1CheckBox = nullptr;
    QVBoxLayout *verticalLayout_7 = nullptr;
    QCheckBox *EnableTextCheckBox2 = nullptr;

    // Page 4: delay.
    QWidget *page_3 = nullptr;
    QLabel *ObjTypeLabel_6 = nullptr;
    QFrame *line_11 = nullptr;
    QLabel *label_7 = nullptr;
    NumberField *DelayTimeLineEdit = nullptr;
    QLabel *label_6 = nullptr;

    // Page 5: colour image.
    QWidget *page_5 = nullptr;
    QLabel *ObjTypeLabel_5 = nullptr;
    QFrame *line_10 = nullptr;
    QLabel *label_23 = nullptr;
    // Read when configurationBtn is clicked, which commits the typed text first.
    NumberField *lineEdit_ColorBlendingDegree = nullptr;
    QPushButton *configurationBtn = nullptr;
};
