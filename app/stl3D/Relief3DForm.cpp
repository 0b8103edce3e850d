/*
 * Builds the widget tree of the relief page and fills in its texts and starting values. setupUi
 * creates two columns under the given widget: a stack of views on the left and a scrolling panel
 * of project, object and marking controls on the right. The helpers above it give each widget they
 * create its parent and object name, and that name is what the style sheets and Qt's connection by
 * name look for. setupUi calls retranslateUi once the widgets exist, and only then binds the
 * page's on_... slots. retranslateUi writes numbers as well as words, so calling it again also
 * puts most number fields back to their defaults.
 */
#include "stl3D/Relief3DForm.h"

#include "Device/PulseFreqRow.h"
#include "NumberField.h"
#include "stl3D/ReliefFieldRules.h"
#include "stl3D/ZAxisCommand.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGraphicsView>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpacerItem>
#include <QStackedWidget>

namespace {

// Both rules select by object name, so the colours stay on these two widgets and do not spread to
// their children. They stop matching if either name changes in setupUi.
const char *pageStyle = "QWidget#Relief3D { background-color: rgb(255, 255, 255); }\n"
                        "QWidget#scrollAreaWidgetContents_2 { background-color: transparent; }\n";

// Set on the scroll area alone, so these type-wide rules reach the panel's controls but not the
// views on the left. Where several button rules match with equal weight the later one wins: a
// pressed button is also hovered and shows the pressed colour only because that rule comes second.
// Keep the order hover, pressed, disabled.
const char *panelStyle =
    "QScrollArea, QScrollArea > QWidget > QWidget#qt_scrollarea_viewport { background-color: white; }\n"
    "QScrollBar:vertical { background: #f5f5f5; width: 12px; margin: 0px; }\n"
    "QScrollBar::handle:vertical { background: #dedede; min-height: 20px; }\n"
    "QScrollBar::handle:vertical:hover { background: #a0a0a0; }\n"
    "QScrollBar::sub-line:vertical { border: none; background: none; height: 12px;"
    " subcontrol-position: top; }\n"
    "QPushButton { border: none; border-radius: 3px; background-color: #158cc5; color: white; }\n"
    "QPushButton:hover { background-color: #02b5ec; }\n"
    "QPushButton:pressed { background-color: #106c96; }\n"
    // Buttons whose work is not offered yet must not look clickable.
    "QPushButton:disabled { background-color: #c8c8c8; color: #f0f0f0; }\n"
    "QSlider::groove:horizontal { border: 1px solid #999999; height: 8px; background: #fcfcfc;"
    " margin: 2px 0; border-radius: 3px; }\n"
    "QSlider::handle:horizontal { background: white; border: 3px solid #158cc5; width: 8px;"
    " margin: -3px -1px; border-radius: 7px 6px; }\n"
    "QSlider::sub-page:horizontal { background: #158cc5; border-radius: 4px; margin: 2px 0; }\n"
    "QLineEdit { border: 1px solid gray; border-radius: 3px; padding-left: 10px; }\n"
    "QCheckBox::indicator { width: 16px; height: 16px; border: 1px solid gray; border-radius: 2px; }\n"
    "QCheckBox::indicator:checked { background-color: #158cc5; image: url(:/image/Click.png); }\n"
    "QComboBox { border: 1px solid gray; border-radius: 3px; padding-left: 10px; }\n"
    "QComboBox::drop-down { width: 25px; background: white; }\n"
    "QComboBox::down-arrow { image: url(:/image/downArrow.png); width: 18px; height: 20px; }\n"
    "QComboBox QAbstractItemView { min-height: 20px; border: 1px solid rgb(230, 230, 230);"
    " border-radius: 3px; background: white; outline: 0px; }\n"
    "QComboBox QAbstractItemView::item { color: black; height: 15px; width: 100px; font-size: 10pt;"
    " margin-right: 10px; }\n"
    "QComboBox QAbstractItemView::item:selected { background-color: #158cc5; color: white;"
    " border-bottom: 2px solid white; }\n";

// Texts of this file belong to the context of the widget that shows them.
struct Texts
{
    // The macro turns its argument into the context string of a static tr(), so no Relief3D type
    // is needed here. Translations are looked up under exactly this word; with another one the
    // texts would stay in their source language.
    Q_DECLARE_TR_FUNCTIONS(Relief3D)
};

// Creates a widget as a child of `parent`, which then deletes it. With a null parent the caller
// has to hand the widget to an owner later, as setupUi does with the panel. The name is read as
// Latin-1, so keep it to plain ASCII.
template<typename T>
T *named(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// For free text such as file paths. Entries that hold a number are created as NumberField instead.
QLineEdit *field(QWidget *parent, const char *name, int minimumHeight)
{
    auto *edit = named<QLineEdit>(parent, name);
    edit->setMinimumHeight(minimumHeight);
    return edit;
}

// The range has to be set before the value, because a slider clamps its value to the range in
// force and starts with 0 to 99. Setting the speed slider's 1000 first would leave 99, and
// widening the range to 5000 afterwards would not bring it back.
QSlider *slider(QWidget *parent, const char *name, int minimum, int maximum, int value)
{
    auto *s = named<QSlider>(parent, name);
    s->setOrientation(Qt::Horizontal);
    s->setRange(minimum, maximum);
    s->setValue(value);
    return s;
}

} // namespace

// Call it once, on a widget that has no layout yet. What it creates ends up below `top` and is
// deleted with it, so the form's pointers must not be used after `top` is gone. The order at the
// end matters: attach the panel, set texts and values, choose the pages, connect the slots.
void Relief3DForm::setupUi(QWidget *top)
{
    // A name given by the caller is kept. The fallback is the name pageStyle selects, so a page
    // named otherwise does not get the white background from that rule.
    if (top->objectName().isEmpty())
        top->setObjectName(QStringLiteral("Relief3D"));
    top->resize(1244, 804);
    top->setStyleSheet(QLatin1String(pageStyle));
    gridLayout_7 = new QGridLayout(top);
    gridLayout_7->setObjectName(QStringLiteral("gridLayout_7"));

    stackedWidget = named<QStackedWidget>(top, "stackedWidget");
    page = named<QWidget>(stackedWidget, "page");
    auto *gridLayout_3 = new QGridLayout(page);
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    // This layout is left empty here; a view added to it fills page 0 of the stack.
    viewLayout_2 = new QHBoxLayout;
    viewLayout_2->setObjectName(QStringLiteral("viewLayout_2"));
    gridLayout_3->addLayout(viewLayout_2, 0, 0);
    // The order of the addWidget calls gives the page numbers: `page` is 0 and `page_2`, with the
    // graphics view, is 1. The setCurrentIndex call near the end relies on this.
    stackedWidget->addWidget(page);
    page_2 = named<QWidget>(stackedWidget, "page_2");
    auto *gridLayout_6 = new QGridLayout(page_2);
    gridLayout_6->setObjectName(QStringLiteral("gridLayout_6"));
    graphicsView = named<QGraphicsView>(page_2, "graphicsView");
    gridLayout_6->addWidget(graphicsView, 0, 0);
    stackedWidget->addWidget(page_2);
    gridLayout_7->addWidget(stackedWidget, 0, 0);

    scrollArea = named<QScrollArea>(top, "scrollArea");
    // Caps the right column, so that on a wide window the remaining width goes to the views.
    scrollArea->setMaximumWidth(520);
    // Lets the panel follow the scroll area's size. Without it the panel would keep a size of its
    // own and not use the width available.
    scrollArea->setWidgetResizable(true);
    scrollArea->setStyleSheet(QLatin1String(panelStyle));
    // Created without a parent, so nothing owns the panel until scrollArea->setWidget() takes it
    // near the end. An early return added in between would leak it together with its controls.
    scrollAreaWidgetContents_2 = named<QWidget>(nullptr, "scrollAreaWidgetContents_2");
    // Only a starting size, since the resizable scroll area lays the panel out again.
    scrollAreaWidgetContents_2->setGeometry(0, 0, 518, 784);
    QWidget *panel = scrollAreaWidgetContents_2;
    auto *gridLayout_9 = new QGridLayout(panel);
    gridLayout_9->setObjectName(QStringLiteral("gridLayout_9"));

    // Project and source rows.
    auto *gridLayout_2 = new QGridLayout;
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    label_14 = named<QLabel>(panel, "label_14");
    lineEdit_RefileProj = field(panel, "lineEdit_RefileProj", 28);
    openProjBtn = named<QPushButton>(panel, "openProjBtn");
    saveProjBtn = named<QPushButton>(panel, "saveProjBtn");
    SaveAsProjBtn = named<QPushButton>(panel, "SaveAsProjBtn");
    label_36 = named<QLabel>(panel, "label_36");
    lineEdit_ReliefFile_2 = field(panel, "lineEdit_ReliefFile_2", 28);
    openReliefFileBtn_2 = named<QPushButton>(panel, "openReliefFileBtn_2");
    openReliefFileBtn_2->setMinimumSize(41, 28);
    checkBox_textureImage_2 = named<QCheckBox>(panel, "checkBox_textureImage_2");
    checkBox_textureImage_2->setChecked(true);
    lineEdit_textureImage_2 = field(panel, "lineEdit_textureImage_2", 28);
    label_37 = named<QLabel>(panel, "label_37");
    lineEdit_ZaxisHeight_2 = named<NumberField>(panel, "lineEdit_ZaxisHeight_2");
    lineEdit_ZaxisHeight_2->setMinimumHeight(28);
    // This field and lineEdit_ModelSize get their rule while the form is built; the other number
    // fields have none yet when retranslateUi writes their values.
    lineEdit_ZaxisHeight_2->setRule(ZAxisCommand::stepRule({}));
    // Set here and not in retranslateUi, so a typed step survives a change of language, unlike the
    // other number fields.
    lineEdit_ZaxisHeight_2->setValue(1.0);
    lineEdit_ZaxisHeight_2->setTrimZeros(true);
    upwardBtn_2 = named<QPushButton>(panel, "upwardBtn_2");
    upwardBtn_2->setMinimumSize(61, 28);
    downwardBtn_2 = named<QPushButton>(panel, "downwardBtn_2");
    downwardBtn_2->setMinimumSize(61, 28);
    for (QPushButton *b : {openProjBtn, saveProjBtn, SaveAsProjBtn})
        b->setMinimumHeight(28);
    gridLayout_2->addWidget(label_14, 0, 0);
    gridLayout_2->addWidget(lineEdit_RefileProj, 0, 1);
    gridLayout_2->addWidget(openProjBtn, 0, 2);
    gridLayout_2->addWidget(saveProjBtn, 0, 3);
    gridLayout_2->addWidget(SaveAsProjBtn, 0, 4);
    gridLayout_2->addWidget(label_36, 1, 0);
    // Spans columns 1 to 3, which leaves column 4 for the browse button and lines it up with the
    // last button of the row above.
    gridLayout_2->addWidget(lineEdit_ReliefFile_2, 1, 1, 1, 3);
    gridLayout_2->addWidget(openReliefFileBtn_2, 1, 4);
    gridLayout_2->addWidget(checkBox_textureImage_2, 2, 0);
    gridLayout_2->addWidget(lineEdit_textureImage_2, 2, 1, 1, 4);
    gridLayout_2->addWidget(label_37, 3, 0);
    gridLayout_2->addWidget(lineEdit_ZaxisHeight_2, 3, 1, 1, 2);
    gridLayout_2->addWidget(upwardBtn_2, 3, 3);
    gridLayout_2->addWidget(downwardBtn_2, 3, 4);
    // One factor per column, so the array and the loop bound of 5 must change together. The
    // factors add up to 17, and column 1, where the paths are, takes about 10 of 17 parts of the
    // width.
    const int sourceStretch[] = {1, 10, 2, 2, 2};
    for (int c = 0; c < 5; ++c)
        gridLayout_2->setColumnStretch(c, sourceStretch[c]);
    // A layout created without a parent gets its owner here. Its widgets are already children of
    // the panel.
    gridLayout_9->addLayout(gridLayout_2, 0, 0);

    stackedWidget_2 = named<QStackedWidget>(panel, "stackedWidget_2");
    stackedWidget_2->setMinimumHeight(100);
    page_3 = named<QWidget>(stackedWidget_2, "page_3");
    auto *gridLayout_8 = new QGridLayout(page_3);
    gridLayout_8->setObjectName(QStringLiteral("gridLayout_8"));
    // gridLayout_9 already keeps a margin around this page; a second one would indent the groups
    // against the source rows above.
    gridLayout_8->setContentsMargins(0, 0, 0, 0);

    groupBox = named<QGroupBox>(page_3, "groupBox");
    auto *gridLayout_11 = new QGridLayout(groupBox);
    gridLayout_11->setObjectName(QStringLiteral("gridLayout_11"));
    auto *gridLayout_10 = new QGridLayout;
    gridLayout_10->setObjectName(QStringLiteral("gridLayout_10"));
    label_4 = named<QLabel>(groupBox, "label_4");
    comboBox_LayserSource = named<QComboBox>(groupBox, "comboBox_LayserSource");
    label_16 = named<QLabel>(groupBox, "label_16");
    ImgModeComboBox = named<QComboBox>(groupBox, "ImgModeComboBox");
    // A placeholder that retranslateUi names through setItemText(0, ...). That call changes
    // existing items only, so without this line the mode list would stay empty.
    ImgModeComboBox->addItem(QString());
    label_3 = named<QLabel>(groupBox, "label_3");
    comboBox_layeringCount = named<QComboBox>(groupBox, "comboBox_layeringCount");
    label_8 = named<QLabel>(groupBox, "label_8");
    comboBox_fill = named<QComboBox>(groupBox, "comboBox_fill");
    // The position in this list is the row in the grid: the light source is row 0 and the fill is
    // row 3. A new pair needs no other layout code.
    const QList<QPair<QLabel *, QComboBox *>> selections = {{label_4, comboBox_LayserSource},
                                                            {label_16, ImgModeComboBox},
                                                            {label_3, comboBox_layeringCount},
                                                            {label_8, comboBox_fill}};
    for (int row = 0; row < selections.size(); ++row) {
        selections.at(row).second->setMinimumHeight(28);
        gridLayout_10->addWidget(selections.at(row).first, row, 0);
        gridLayout_10->addWidget(selections.at(row).second, row, 1);
    }
    gridLayout_10->setColumnStretch(0, 1);
    gridLayout_10->setColumnStretch(1, 4);
    gridLayout_11->addLayout(gridLayout_10, 1, 0);

    auto *gridLayout = new QGridLayout;
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setHorizontalSpacing(30);
    label_12 = named<QLabel>(groupBox, "label_12");
    lineEdit_width = named<NumberField>(groupBox, "lineEdit_width");
    label_13 = named<QLabel>(groupBox, "label_13");
    lineEdit_height = named<NumberField>(groupBox, "lineEdit_height");
    label_5 = named<QLabel>(groupBox, "label_5");
    lineEdit_StepNumber = named<NumberField>(groupBox, "lineEdit_StepNumber");
    label_6 = named<QLabel>(groupBox, "label_6");
    lineEdit_LaMination_Times = named<NumberField>(groupBox, "lineEdit_LaMination_Times");
    label_7 = named<QLabel>(groupBox, "label_7");
    lineEdit_StepAngle = named<NumberField>(groupBox, "lineEdit_StepAngle");
    for (NumberField *e : {lineEdit_width, lineEdit_height, lineEdit_StepNumber, lineEdit_LaMination_Times,
                         lineEdit_StepAngle})
        e->setMinimumSize(61, 28);
    gridLayout->addWidget(label_12, 0, 0);
    gridLayout->addWidget(lineEdit_width, 0, 1);
    gridLayout->addWidget(label_13, 0, 2);
    gridLayout->addWidget(lineEdit_height, 0, 3);
    gridLayout->addWidget(label_5, 1, 0);
    gridLayout->addWidget(lineEdit_StepNumber, 1, 1);
    gridLayout->addWidget(label_6, 1, 2);
    gridLayout->addWidget(lineEdit_LaMination_Times, 1, 3);
    gridLayout->addWidget(label_7, 2, 0);
    gridLayout->addWidget(lineEdit_StepAngle, 2, 1);
    gridLayout_11->addLayout(gridLayout, 2, 0);
    // Spans both columns because the marking parameters in row 4 split this grid into a label
    // column and a control column.
    gridLayout_8->addWidget(groupBox, 1, 0, 1, 2);

    groupBox_2 = named<QGroupBox>(page_3, "groupBox_2");
    groupBox_2->setMinimumSize(0, 0);
    auto *gridLayout_5 = new QGridLayout(groupBox_2);
    gridLayout_5->setObjectName(QStringLiteral("gridLayout_5"));
    label_9 = named<QLabel>(groupBox_2, "label_9");
    lineEdit_TopBottomMargins = named<NumberField>(groupBox_2, "lineEdit_TopBottomMargins");
    label_10 = named<QLabel>(groupBox_2, "label_10");
    lineEdit_LeftRightMargins = named<NumberField>(groupBox_2, "lineEdit_LeftRightMargins");
    for (NumberField *e : {lineEdit_TopBottomMargins, lineEdit_LeftRightMargins}) {
        e->setMinimumHeight(25);
        e->setMaximumWidth(101);
    }
    gridLayout_5->addWidget(label_9, 0, 0);
    gridLayout_5->addWidget(lineEdit_TopBottomMargins, 0, 1);
    gridLayout_5->addWidget(label_10, 0, 2);
    gridLayout_5->addWidget(lineEdit_LeftRightMargins, 0, 3);
    gridLayout_8->addWidget(groupBox_2, 2, 0, 1, 2);

    auto *horizontalLayout_14 = new QHBoxLayout;
    horizontalLayout_14->setObjectName(QStringLiteral("horizontalLayout_14"));
    label_34 = named<QLabel>(page_3, "label_34");
    line_7 = named<QFrame>(page_3, "line_7");
    line_7->setFrameShape(QFrame::HLine);
    line_7->setFrameShadow(QFrame::Sunken);
    // The stretches 1 and 7 give the caption about an eighth of the width and the line the rest.
    horizontalLayout_14->addWidget(label_34, 1);
    horizontalLayout_14->addWidget(line_7, 7);
    gridLayout_8->addLayout(horizontalLayout_14, 3, 0, 1, 2);

    // Marking parameters: labels in one column, sliders and fields beside.
    auto *gridLayout_15 = new QGridLayout;
    // The labels have a grid of their own beside the one for sliders and fields. The two share no
    // row heights, so they line up only while both hold the same rows.
    gridLayout_15->setObjectName(QStringLiteral("gridLayout_15"));
    auto *gridLayout_12 = new QGridLayout;
    gridLayout_12->setObjectName(QStringLiteral("gridLayout_12"));
    gridLayout_12->setHorizontalSpacing(6);
    gridLayout_12->setColumnStretch(0, 2);
    gridLayout_12->setColumnStretch(1, 1);
    label_55 = named<QLabel>(page_3, "label_55");
    // The starting positions 30, 60, 1000 and 300 for frequency, power, speed and DPI repeat the
    // numbers retranslateUi writes into the fields beside them. No slider is connected to its
    // field here, so change such a default in both places.
    frequency_Slider_2 = slider(page_3, "frequency_Slider_2", 1, 2000, 30);
    lineEdit_frequency_2 = named<NumberField>(page_3, "lineEdit_frequency_2");
    label_53 = named<QLabel>(page_3, "label_53");
    power_Slider_2 = slider(page_3, "power_Slider_2", 0, 100, 60);
    lineEdit_power_2 = named<NumberField>(page_3, "lineEdit_power_2");
    label_54 = named<QLabel>(page_3, "label_54");
    speed_Slider_2 = slider(page_3, "speed_Slider_2", 0, 5000, 1000);
    lineEdit_speed_2 = named<NumberField>(page_3, "lineEdit_speed_2");
    label_11 = named<QLabel>(page_3, "label_11");
    // The upper end is taken from PulseFreqRow, so the slider's range follows when that constant
    // changes.
    pulse_Slider_2 = slider(page_3, "pulse_Slider_2", 0, PulseFreqRow::MaxPulseWidth, 0);
    lineEdit_pulse_2 = named<NumberField>(page_3, "lineEdit_pulse_2");
    label_2 = named<QLabel>(page_3, "label_2");
    DPI_Slider_2 = slider(page_3, "DPI_Slider_2", 0, 1270, 300);
    lineEdit_DPI = named<NumberField>(page_3, "lineEdit_DPI");
    label = named<QLabel>(page_3, "label");
    ModelSize_Slider_2 = slider(page_3, "ModelSize_Slider_2", 0, 100, 1);
    // An arrow key moves this slider by 2 instead of Qt's default of 1.
    ModelSize_Slider_2->setSingleStep(2);
    lineEdit_ModelSize = named<NumberField>(page_3, "lineEdit_ModelSize");
    lineEdit_ModelSize->setRule(ReliefFieldRules::scale(QString()));
    for (QSlider *s : {frequency_Slider_2, power_Slider_2, speed_Slider_2})
        s->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The three lists run in parallel: index 0 is the frequency's label, slider and field, index 5
    // the scale's. The loop counts the labels only, so a shorter slider or field list would be
    // read past its end.
    const QList<QLabel *> labels = {label_55, label_53, label_54, label_11, label_2, label};
    const QList<QSlider *> sliders = {frequency_Slider_2, power_Slider_2, speed_Slider_2,
                                      pulse_Slider_2,     DPI_Slider_2,   ModelSize_Slider_2};
    const QList<NumberField *> fields = {lineEdit_frequency_2, lineEdit_power_2, lineEdit_speed_2,
                                       lineEdit_pulse_2,     lineEdit_DPI,     lineEdit_ModelSize};
    for (int row = 0; row < labels.size(); ++row) {
        fields.at(row)->setMinimumHeight(28);
        fields.at(row)->setMaximumWidth(101);
        gridLayout_15->addWidget(labels.at(row), row, 0);
        gridLayout_12->addWidget(sliders.at(row), row, 0);
        gridLayout_12->addWidget(fields.at(row), row, 1);
    }
    gridLayout_8->addLayout(gridLayout_15, 4, 0);
    gridLayout_8->addLayout(gridLayout_12, 4, 1);

    auto *horizontalLayout_17 = new QHBoxLayout;
    horizontalLayout_17->setObjectName(QStringLiteral("horizontalLayout_17"));
    previewBtn_2 = named<QPushButton>(page_3, "previewBtn_2");
    markBtn_2 = named<QPushButton>(page_3, "markBtn_2");
    stopBtn_2 = named<QPushButton>(page_3, "stopBtn_2");
    focusBtn_2 = named<QPushButton>(page_3, "focusBtn_2");
    for (QPushButton *b : {previewBtn_2, markBtn_2, stopBtn_2, focusBtn_2}) {
        b->setMinimumHeight(25);
        horizontalLayout_17->addWidget(b);
    }
    gridLayout_8->addLayout(horizontalLayout_17, 5, 0, 1, 2);
    // Takes up the spare height below the buttons, so the rows above stay together at the top when
    // the panel is tall.
    gridLayout_8->addItem(new QSpacerItem(378, 51, QSizePolicy::Minimum, QSizePolicy::Expanding), 6, 1);
    stackedWidget_2->addWidget(page_3);
    page_4 = named<QWidget>(stackedWidget_2, "page_4");
    // An empty second page with index 1; the controls are on page 0, which is selected below.
    stackedWidget_2->addWidget(page_4);
    gridLayout_9->addWidget(stackedWidget_2, 2, 0);

    // The scroll area becomes the panel's owner, which also makes the controls descendants of
    // `top`. This must come before connectSlotsByName, which searches only the children of `top`.
    scrollArea->setWidget(panel);
    gridLayout_7->addWidget(scrollArea, 0, 1);

    // Needs all widgets in place, since it uses their pointers unchecked. Running it before the
    // slots are connected keeps these first values from setting off the page's on_... slots.
    retranslateUi(top);
    stackedWidget->setCurrentIndex(1);
    stackedWidget_2->setCurrentIndex(0);
    // Binds slots by their names: on_markBtn_2_clicked() is connected to clicked() of the child
    // named "markBtn_2". Renaming a widget's string or a slot alone breaks the link without a
    // compile error.
    QMetaObject::connectSlotsByName(top);
}

// Safe to repeat only for the texts: the setValue calls put sizes, layering, margins and laser
// values back to the defaults. A caller that wants to keep what is in the fields has to save it
// before and restore it afterwards.
void Relief3DForm::retranslateUi(QWidget *top)
{
    top->setWindowTitle(Texts::tr("Form"));
    label_14->setText(Texts::tr("浮雕工程："));
    openProjBtn->setText(Texts::tr("打开"));
    saveProjBtn->setText(Texts::tr("保存"));
    SaveAsProjBtn->setText(Texts::tr("另存为"));
    label_36->setText(Texts::tr("浮雕文件："));
    // Plain dots, the same in any language, so they bypass the translation.
    openReliefFileBtn_2->setText(QStringLiteral("..."));
    checkBox_textureImage_2->setText(Texts::tr("纹理图像"));
    label_37->setText(Texts::tr("移动z轴(mm)"));
    // Both texts must be set before the loop below measures them. A text 70 pixels wide asks for
    // 70 + 16 = 86; one of 40 would need 56 and gets the minimum of 61.
    upwardBtn_2->setText(Texts::tr("上移"));
    downwardBtn_2->setText(Texts::tr("下移"));
    // The fixed minimum fits the source words only; longer translations
    // ("Move down") need the width of their text and the style's padding.
    for (QPushButton *button : {upwardBtn_2, downwardBtn_2})
        button->setMinimumWidth(qMax(61, button->fontMetrics().horizontalAdvance(button->text()) + 16));
    groupBox->setTitle(Texts::tr("对象属性"));
    label_4->setText(Texts::tr("光源"));
    label_16->setText(Texts::tr("模式"));
    ImgModeComboBox->setItemText(0, Texts::tr("灰度"));
    label_3->setText(Texts::tr("层数"));
    label_8->setText(Texts::tr("填充方式"));
    label_12->setText(Texts::tr("图像宽度(mm)"));
    label_13->setText(Texts::tr("图像高度(mm)"));
    label_5->setText(Texts::tr("步进深度(mm)"));
    lineEdit_StepNumber->setValue(0);
    label_6->setText(Texts::tr("每层雕刻次数"));
    lineEdit_LaMination_Times->setValue(1);
    label_7->setText(Texts::tr("步进填充角度"));
    lineEdit_StepAngle->setValue(0);
    groupBox_2->setTitle(Texts::tr("边框"));
    label_9->setText(Texts::tr("上下边距(mm)"));
    lineEdit_TopBottomMargins->setValue(0);
    label_10->setText(Texts::tr("左右边距(mm)"));
    lineEdit_LeftRightMargins->setValue(0);
    label_34->setText(Texts::tr("标刻参数"));
    label_55->setText(Texts::tr("频率(kHz)"));
    lineEdit_frequency_2->setToolTip(QString());
    lineEdit_frequency_2->setStatusTip(QString());
    lineEdit_frequency_2->setValue(30);
    label_53->setText(Texts::tr("功率(%)"));
    lineEdit_power_2->setValue(60);
    label_54->setText(Texts::tr("速度(mm/s)"));
    lineEdit_speed_2->setValue(1000);
    label_11->setText(Texts::tr("脉宽"));
    lineEdit_pulse_2->setValue(200);
    label_2->setText(Texts::tr("DPI"));
    lineEdit_DPI->setValue(300);
    label->setText(Texts::tr("模型缩放倍数"));
    lineEdit_ModelSize->setValue(1.0);
    previewBtn_2->setText(Texts::tr("预览"));
    markBtn_2->setText(Texts::tr("标刻"));
    stopBtn_2->setText(Texts::tr("停止"));
    focusBtn_2->setText(Texts::tr("对焦"));
}
