/*
 * Builds the marking panel's widgets and layouts in code and gives the panel its style sheet.
 * Small helpers create a widget with its parent, object name and translated text, and setupUi()
 * places the widgets row by row in a two-column grid. The object names matter beyond this code,
 * since style rules find the buttons by them. No signal is connected and no slider range set here:
 * the panel's Init functions do that through the member pointers, so they have to run after
 * setupUi().
 */
#include "CommonPropertyBar/MarkSettingsForm.h"

#include "NumberField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
// Texts of this file belong to the context of the widget that shows them.
struct Texts
{
    // The macro gives this plain struct a static tr() that looks texts up under
    // MarkSettingsWidget. With another class name here, translations filed under that context
    // would no longer be found.
    Q_DECLARE_TR_FUNCTIONS(MarkSettingsWidget)
};

// T needs a constructor that takes the parent alone. The parent owns the widget and deletes it, so
// callers keep plain pointers.
template <typename T>
T *named(QWidget *parent, const char *name)
{
    auto *widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The text arrives already translated, because callers pass it through Texts::tr(); it is set as
// it comes. The same holds for button(), radio() and check().
QLabel *label(QWidget *parent, const char *name, const QString &source)
{
    auto *widget = named<QLabel>(parent, name);
    widget->setText(source);
    return widget;
}

QPushButton *button(QWidget *parent, const char *name, const QString &source)
{
    auto *widget = named<QPushButton>(parent, name);
    widget->setText(source);
    return widget;
}

QRadioButton *radio(QWidget *parent, const char *name, const QString &source)
{
    auto *widget = named<QRadioButton>(parent, name);
    widget->setText(source);
    widget->setMinimumHeight(25);
    return widget;
}

QCheckBox *check(QWidget *parent, const char *name, const QString &source)
{
    auto *widget = named<QCheckBox>(parent, name);
    widget->setText(source);
    return widget;
}

// The panel's look; filled buttons are blue with white text, outlined ones
// white with a blue border.
const char *panelStyle()
{
    // Buttons are matched by object name, so renaming one in setupUi() without changing it here
    // loses its look. The QLineEdit rule also reaches the NumberField editors, as a type selector
    // matches subclasses. A pressed button is usually hovered too; both rules weigh the same and
    // the later one wins, which is why :pressed follows :hover.
    return R"(
#MarkSettingsWidget { background: transparent; }
QGroupBox#groupBox { background: white; border: none; border-radius: 3px; }
QComboBox, QLineEdit { border: 1px solid gray; border-radius: 3px; padding-left: 10px; background: white; }
QComboBox::drop-down { width: 25px; border: none; }
QComboBox::down-arrow { image: url(:/image/downArrow.png); width: 18px; height: 20px; }
QPushButton#InitThickBtn, QPushButton#BulkPaddingBtn, QPushButton#AdvancedBtn,
QPushButton#openCameraBtn, QPushButton#EditModelBtn, QPushButton#closeCameraBtn {
    background: #158cc5; color: white; border: none; border-radius: 3px; padding: 0 6px; }
QPushButton#InitThickBtn:hover, QPushButton#BulkPaddingBtn:hover, QPushButton#AdvancedBtn:hover,
QPushButton#openCameraBtn:hover, QPushButton#EditModelBtn:hover, QPushButton#closeCameraBtn:hover {
    background: #02b5ec; }
QPushButton#InitThickBtn:pressed, QPushButton#BulkPaddingBtn:pressed, QPushButton#AdvancedBtn:pressed,
QPushButton#openCameraBtn:pressed, QPushButton#EditModelBtn:pressed, QPushButton#closeCameraBtn:pressed {
    background: #106c96; }
QPushButton#openCameraBtn:disabled, QPushButton#EditModelBtn:disabled, QPushButton#closeCameraBtn:disabled {
    background: rgb(145, 145, 145); }
QPushButton#AutoFocusBtn, QPushButton#upBtn, QPushButton#downBtn, QPushButton#CaputrueBtn {
    background: white; color: black; border: 1px solid #158cc5; border-radius: 3px; padding: 0 6px; }
QPushButton#AutoFocusBtn:hover, QPushButton#upBtn:hover, QPushButton#downBtn:hover, QPushButton#CaputrueBtn:hover {
    background: #158cc5; color: white; }
QPushButton#AutoFocusBtn:pressed, QPushButton#upBtn:pressed, QPushButton#downBtn:pressed,
QPushButton#CaputrueBtn:pressed { background: #106c96; color: white; }
QPushButton#CaputrueBtn:disabled { background: rgb(145, 145, 145); color: white; }
QCheckBox { spacing: 10px; }
QCheckBox::indicator:unchecked { width: 15px; height: 15px; border: 1px solid #d0d0d0; border-radius: 2px; background: #f4f4f4; }
QCheckBox::indicator:checked { width: 18px; height: 18px; border-radius: 2px; background: #158cc5; image: url(:/image/Click.png); }
QRadioButton::indicator:unchecked { width: 14px; height: 14px; border: 1px solid #d0d0d0; border-radius: 8px; background: #f4f4f4; }
QRadioButton::indicator:checked { width: 8px; height: 8px; border: 4px solid #158cc5; border-radius: 8px; background: white; }
QComboBox QAbstractScrollArea QScrollBar:vertical { width: 8px; background: #f4f4f4; }
QComboBox QAbstractScrollArea QScrollBar::handle:vertical { background: #d0d0d0; border-radius: 4px; min-height: 20px; }
QComboBox QAbstractScrollArea QScrollBar::sub-line:vertical { image: url(:/image/upArrow_gray.png); }
QComboBox QAbstractScrollArea QScrollBar::add-line:vertical { image: url(:/image/downArrow_gray.png); }
QComboBox QAbstractScrollArea QScrollBar::sub-line:vertical:hover { image: url(:/image/upArrow_black.png); }
QComboBox QAbstractScrollArea QScrollBar::add-line:vertical:hover { image: url(:/image/downArrow_black.png); }
)";
}

// One editor row: caption, slider and line edit.
void editorRow(QGridLayout *grid, int row, QLabel *caption, QSlider *slider, QLineEdit *edit, bool limitWidth)
{
    // A QSlider built from its parent alone is vertical, so it is turned here.
    slider->setOrientation(Qt::Horizontal);
    edit->setFixedHeight(28);
    // 71 is also the width InitDoublePowerSlider() gives the power field, so the limited fields
    // line up with it.
    if (limitWidth)
        edit->setMaximumWidth(71);
    // Made without a parent; addLayout() below hands it to the grid, which then owns it.
    auto *layout = new QHBoxLayout;
    layout->setSpacing(22);
    layout->addWidget(slider);
    layout->addWidget(edit);
    grid->addWidget(caption, row, 0);
    grid->addLayout(layout, row, 1);
}
} // namespace

// Meant to run once on a panel that has no layout yet, since Qt does not replace a layout that is
// already installed. The member pointers are unset until this has run.
void MarkSettingsForm::setupUi(QWidget *panel)
{
    // A name given by the caller is kept. The style sheet's #MarkSettingsWidget rule applies only
    // under that name.
    if (panel->objectName().isEmpty())
        panel->setObjectName(QStringLiteral("MarkSettingsWidget"));
    panel->resize(430, 761);
    panel->setWindowTitle(QStringLiteral("Form"));
    panel->setStyleSheet(QLatin1String(panelStyle()));

    gridLayout = new QGridLayout(panel);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    groupBox = named<QGroupBox>(panel, "groupBox");
    gridLayout->addWidget(groupBox, 0, 0);
    gridLayout_7 = new QGridLayout(groupBox);
    gridLayout_7->setObjectName(QStringLiteral("gridLayout_7"));
    // The widgets below take the group box as parent, not the panel, so they lie inside its white
    // background and are deleted with it.
    QWidget *box = groupBox;

    // Row 0: the title.
    label = ::label(box, "label", Texts::tr("标刻设置"));
    // font() gives read-only access, so a copy is changed and set back; size and family stay as
    // they were.
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setMaximumHeight(20);
    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(label);
    // The expanding spacer takes the spare width and keeps the title at the left.
    titleRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // The last two numbers are the row and column span. Blocks that bring their own inner layout
    // cover both columns, while the editor rows use column 0 for the caption and column 1 for the
    // controls.
    gridLayout_7->addLayout(titleRow, 0, 0, 1, 2);

    // Row 1: mode and layer.
    gridLayout_6 = new QGridLayout;
    gridLayout_6->setObjectName(QStringLiteral("gridLayout_6"));
    // The :: is needed because the member called label hides the helper function of that name
    // inside this class.
    label_2 = ::label(box, "label_2", Texts::tr("标刻模式"));
    comboBox = named<QComboBox>(box, "comboBox");
    // The order fixes the combo box indexes, from 0 for 平面标刻 to 4 for 批量打标; a mode inserted in
    // between shifts those after it.
    for (const QString &mode : {Texts::tr("平面标刻"), Texts::tr("滚轴标刻"), Texts::tr("夹爪标刻"),
                                Texts::tr("扩幅标刻"), Texts::tr("批量打标")})
        comboBox->addItem(mode);
    label_12 = ::label(box, "label_12", Texts::tr("直径："));
    // Takes the diameter. Its limits and its check are set later, in InitControlState().
    lineEdit = named<NumberField>(box, "lineEdit");
    lineEdit->setMinimumSize(50, 25);
    lineEdit->setFixedHeight(25);
    label_3 = ::label(box, "label_3", Texts::tr("图层"));
    comboBox_2 = named<QComboBox>(box, "comboBox_2");
    comboBox_2->addItem(Texts::tr("默认"));
    checkBox_isUseLayers = check(box, "checkBox_isUseLayers", Texts::tr("不使用"));
    AdvancedBtn = button(box, "AdvancedBtn", Texts::tr("设置"));
    // Wide enough for its word in every language, with the style's padding.
    const int advancedWidth = AdvancedBtn->fontMetrics().horizontalAdvance(AdvancedBtn->text()) + 16;
    // A word 40 pixels wide needs 40 + 16 = 56 and widens the button; one of 30 needs 46, and the
    // minimum of 51 holds.
    AdvancedBtn->setMinimumSize(qMax(51, advancedWidth), 28);
    AdvancedBtn->setFixedHeight(28);
    auto *modeRow = new QHBoxLayout;
    // Only the combo box has a stretch factor, so it takes the spare width while the diameter
    // caption and field stay near their own size.
    modeRow->addWidget(comboBox, 1);
    modeRow->addWidget(label_12);
    modeRow->addWidget(lineEdit);
    gridLayout_6->addWidget(label_2, 0, 0);
    gridLayout_6->addLayout(modeRow, 0, 1);
    auto *layerRow = new QHBoxLayout;
    // Spare width is shared 2:1:1 between the layer box, the check box and the button.
    layerRow->addWidget(comboBox_2, 2);
    layerRow->addWidget(checkBox_isUseLayers, 1);
    layerRow->addWidget(AdvancedBtn, 1);
    gridLayout_6->addWidget(label_3, 1, 0);
    gridLayout_6->addLayout(layerRow, 1, 1);
    gridLayout_6->setColumnStretch(1, 3);
    gridLayout_7->addLayout(gridLayout_6, 1, 0, 1, 2);

    // Rows 2 and 3: light source and the print switch.
    auto pairRow = [&](int row, QLabel *caption, QRadioButton *first, QRadioButton *second) {
        // Both rows use the same 1:2:4 stretch, which keeps their radio buttons roughly below each
        // other.
        auto *grid = new QGridLayout;
        grid->addWidget(caption, 0, 0);
        grid->addWidget(first, 0, 1);
        grid->addWidget(second, 0, 2);
        grid->setColumnStretch(0, 1);
        grid->setColumnStretch(1, 2);
        grid->setColumnStretch(2, 4);
        gridLayout_7->addLayout(grid, row, 0, 1, 2);
    };
    label_6 = ::label(box, "label_6", Texts::tr("光源"));
    redLightBtn = radio(box, "redLightBtn", Texts::tr("红光"));
    blueLightBtn = radio(box, "blueLightBtn", Texts::tr("蓝光"));
    pairRow(2, label_6, redLightBtn, blueLightBtn);
    label_5 = ::label(box, "label_5", Texts::tr("是否加工"));
    YesWorkRBtn = radio(box, "YesWorkRBtn", Texts::tr("是"));
    // Checked right after the button is made, when nothing can be connected to it yet, so the
    // starting state runs no handler.
    YesWorkRBtn->setChecked(true);
    NoWorkRBtn = radio(box, "NoWorkRBtn", Texts::tr("否"));
    pairRow(3, label_5, YesWorkRBtn, NoWorkRBtn);

    // Row 4: working height.
    thickNessLabel = ::label(box, "thickNessLabel", Texts::tr("高度："));
    InitThickBtn = button(box, "InitThickBtn", Texts::tr("初始化"));
    InitThickBtn->setMinimumSize(71, 28);
    AutoFocusBtn = button(box, "AutoFocusBtn", Texts::tr("自动对焦"));
    AutoFocusBtn->setMinimumHeight(28);
    thicklessLineEdit = named<NumberField>(box, "thicklessLineEdit");
    thicklessLineEdit->setFixedWidth(81);
    thicklessLineEdit->setMinimumHeight(28);
    upBtn = button(box, "upBtn", Texts::tr("上"));
    upBtn->setMinimumHeight(28);
    downBtn = button(box, "downBtn", Texts::tr("下"));
    downBtn->setMinimumHeight(28);
    auto *heightRow = new QHBoxLayout;
    heightRow->addWidget(InitThickBtn);
    heightRow->addWidget(AutoFocusBtn);
    heightRow->addWidget(thicklessLineEdit);
    heightRow->addWidget(upBtn);
    heightRow->addWidget(downBtn);
    auto *heightGrid = new QGridLayout;
    heightGrid->addWidget(thickNessLabel, 0, 0);
    heightGrid->addLayout(heightRow, 0, 1);
    // Stretch 1 to 7 leaves nearly all spare width to the five height controls.
    heightGrid->setColumnStretch(0, 1);
    heightGrid->setColumnStretch(1, 7);
    gridLayout_7->addLayout(heightGrid, 4, 0, 1, 2);

    line = named<QFrame>(box, "line");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    gridLayout_7->addWidget(line, 5, 0, 1, 2);

    // Rows 6 to 11: the laser-parameter editors.
    label_11 = ::label(box, "label_11", Texts::tr("脉宽"));
    // The sliders keep Qt's default range of 0 to 99 until InitSlider() sets their own. Showing a
    // speed of 1000 before that would leave the slider at 99.
    pluseSlider = named<QSlider>(box, "pluseSlider");
    pluseLineEdit = named<NumberField>(box, "pluseLineEdit");
    editorRow(gridLayout_7, 6, label_11, pluseSlider, pluseLineEdit, true);
    // The caption is more than decoration: InitControlState() passes its text to the field's rule,
    // and refusedForFrequency() names the field by it. The captions of the other editors go to
    // their rules in the same way, so a changed caption changes those names too.
    label_7 = ::label(box, "label_7", Texts::tr("频率(kHz)"));
    frequencySlider = named<QSlider>(box, "frequencySlider");
    frequencyLineEdit = named<NumberField>(box, "frequencyLineEdit");
    editorRow(gridLayout_7, 7, label_7, frequencySlider, frequencyLineEdit, true);
    label_8 = ::label(box, "label_8", Texts::tr("功率%"));
    label_8->setMinimumHeight(30);
    // Left empty on purpose: InitDoublePowerSlider() adds the range slider and then its field, and
    // relies on this layout and on label_8 being there.
    PowerLayout = new QHBoxLayout;
    PowerLayout->setObjectName(QStringLiteral("PowerLayout"));
    PowerLayout->setSpacing(24);
    gridLayout_7->addWidget(label_8, 8, 0);
    gridLayout_7->addLayout(PowerLayout, 8, 1);
    label_9 = ::label(box, "label_9", Texts::tr("速度(mm/s)"));
    SpeedSlider = named<QSlider>(box, "SpeedSlider");
    SpeedEdit = named<NumberField>(box, "SpeedEdit");
    editorRow(gridLayout_7, 9, label_9, SpeedSlider, SpeedEdit, true);
    label_13 = ::label(box, "label_13", Texts::tr("电机速度"));
    MotorSpeedSlider = named<QSlider>(box, "MotorSpeedSlider");
    MotorSpeedLineEdit = named<NumberField>(box, "MotorSpeedLineEdit");
    editorRow(gridLayout_7, 10, label_13, MotorSpeedSlider, MotorSpeedLineEdit, true);
    label_10 = ::label(box, "label_10", Texts::tr("标刻次数"));
    MarkNumberSlider = named<QSlider>(box, "MarkNumberSlider");
    // This slider only follows the field: InitSlider() connects the field's commit but nothing to
    // the slider's valueChanged.
    MarkNumberSlider->setEnabled(false);
    MarkNumberLineEdit = named<NumberField>(box, "MarkNumberLineEdit");
    // The width is left free here, as the count's slider runs up to 1000000, seven digits, where
    // the other editors stay narrow.
    editorRow(gridLayout_7, 11, label_10, MarkNumberSlider, MarkNumberLineEdit, false);

    // Row 13: progress.
    ProgressLabel = ::label(box, "ProgressLabel", Texts::tr("当前进度"));
    progressBar = named<QProgressBar>(box, "progressBar");
    // A new QProgressBar has no value yet; setting 0 makes it start as 0% instead of undefined.
    progressBar->setValue(0);
    auto *progressGrid = new QGridLayout;
    // The pointer is local, so the object name is what identifies this layout once setupUi() has
    // returned.
    progressGrid->setObjectName(QStringLiteral("gridLayout_8"));
    progressGrid->addWidget(ProgressLabel, 0, 0);
    progressGrid->addWidget(progressBar, 0, 1);
    progressGrid->setColumnStretch(0, 1);
    progressGrid->setColumnStretch(1, 5);
    gridLayout_7->addLayout(progressGrid, 13, 0, 1, 2);

    // Row 14: options.
    checkBox = check(box, "checkBox", Texts::tr("选择加工"));
    checkBox_MulMark = check(box, "checkBox_MulMark", Texts::tr("连续加工"));
    // showCameraFrame() reads this box at each refresh: while it is checked, the canvas gets a
    // plain white background instead of the frame.
    checkBox_CancelBackgroundImage = check(box, "checkBox_CancelBackgroundImage", Texts::tr("关闭背景图"));
    outLineCheckBox = check(box, "outLineCheckBox", Texts::tr("指示轮廓"));
    auto *optionGrid = new QGridLayout;
    optionGrid->setObjectName(QStringLiteral("gridLayout_5"));
    optionGrid->addWidget(checkBox, 0, 0);
    optionGrid->addWidget(checkBox_MulMark, 0, 1);
    optionGrid->addWidget(checkBox_CancelBackgroundImage, 0, 2);
    optionGrid->addWidget(outLineCheckBox, 0, 3);
    gridLayout_7->addLayout(optionGrid, 14, 0, 1, 2);

    // Rows 15 and 16: camera and batch controls.
    autoFocusLabel = ::label(box, "autoFocusLabel", Texts::tr("自动对焦："));
    BulkPaddingLabel = ::label(box, "BulkPaddingLabel", Texts::tr("批量填充:"));
    BulkPaddingLabel->setMaximumHeight(28);
    // Starts enabled while closeCameraBtn starts disabled, the state for a camera that is not
    // running. onCameraConnectedStatus() swaps the two, and a refresh takes a disabled open button
    // to mean that the camera runs.
    openCameraBtn = button(box, "openCameraBtn", Texts::tr("打开相机"));
    openCameraBtn->setFixedHeight(31);
    EditModelBtn = button(box, "EditModelBtn", Texts::tr("设置模版"));
    EditModelBtn->setMinimumHeight(31);
    closeCameraBtn = button(box, "closeCameraBtn", Texts::tr("关闭相机"));
    closeCameraBtn->setEnabled(false);
    closeCameraBtn->setFixedHeight(31);
    // A click disables this button until EnableFlashBtn() is called, so refreshes cannot pile up
    // during the delay.
    CaputrueBtn = button(box, "CaputrueBtn", Texts::tr("刷新"));
    CaputrueBtn->setMinimumHeight(31);
    BulkPaddingBtn = button(box, "BulkPaddingBtn", Texts::tr("批量填充"));
    BulkPaddingBtn->setMinimumHeight(31);
    // The left column stacks the two captions above the open button, the right one holds the
    // template and close buttons; the refresh and bulk fill buttons follow in a row of their own.
    auto *left = new QVBoxLayout;
    left->addWidget(autoFocusLabel);
    left->addWidget(BulkPaddingLabel);
    left->addWidget(openCameraBtn);
    auto *right = new QVBoxLayout;
    right->addWidget(EditModelBtn);
    right->addWidget(closeCameraBtn);
    auto *cameraRow = new QHBoxLayout;
    cameraRow->addLayout(left);
    cameraRow->addLayout(right);
    gridLayout_7->addLayout(cameraRow, 15, 0, 1, 2);
    auto *refreshRow = new QHBoxLayout;
    refreshRow->addWidget(CaputrueBtn);
    refreshRow->addWidget(BulkPaddingBtn);
    gridLayout_7->addLayout(refreshRow, 16, 0, 1, 2);
}
