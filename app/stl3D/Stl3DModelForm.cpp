/*
 * Builds the 3D engraving page's widget tree in code and fills in its texts. setupUi puts a view
 * area on the left and a scrolled panel on the right, whose stack holds the page of controls and
 * an empty page for the order panel. It then calls retranslateUi, which sets the texts and derives
 * the number fields' rules from them, so the labels and fields must exist by then. Slots are
 * connected by name last. Object names therefore matter beyond this code: the style sheet and the
 * slot lookup both depend on them.
 */
#include "stl3D/Stl3DModelForm.h"

#include "NumberField.h"
#include "stl3D/EngraveFieldRules.h"
#include "stl3D/ZAxisCommand.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpacerItem>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Set on the host and inherited by the widgets inside it. The selectors with # match the object
// names given in setupUi, so a renamed widget loses its rule. The order of the button states
// matters: a pressed button is also hovered, both rules weigh the same and the later one wins, so
// pressed must follow hover.
const char *const modelFormStyle =
    "QScrollArea#scrollArea, QScrollArea::viewport, QWidget#stl3DModelWidget, QStackedWidget#stackedWidget {"
    " background-color: #ffffff; }\n"
    "QWidget#scrollAreaWidgetContents { background-color: transparent; }\n"
    "QScrollBar:vertical { background: #f5f5f5; width: 12px; margin: 0px; }\n"
    "QScrollBar::handle:vertical { background: #dedede; min-height: 20px; }\n"
    "QScrollBar::handle:vertical:hover { background: #a0a0a0; }\n"
    "QScrollBar::sub-line:vertical { border: none; background: none; height: 12px;"
    " subcontrol-position: top; subcontrol-origin: margin; }\n"
    "QPushButton { border: none; border-radius: 3px; background-color: #158cc5; color: #ffffff; }\n"
    "QPushButton:hover { background-color: #02b5ec; }\n"
    "QPushButton:pressed { background-color: #106c96; }\n"
    // Buttons waiting for the marking road must not look clickable.
    "QPushButton:disabled { background-color: #9cc6db; color: #eef4f8; }\n"
    "QSlider::groove:horizontal { border: 1px solid #999999; height: 8px; background: #fcfcfc;"
    " margin: 2px 0; border-radius: 3px; }\n"
    "QSlider::handle:horizontal { background: #ffffff; border: 3px solid #158cc5; width: 8px;"
    " margin: -3px -1; border-radius: 7px  6px; }\n"
    "QSlider::sub-page:horizontal { background: #158cc5; border-radius: 4px; margin: 2px 0; }\n"
    "QLineEdit { border: 1px solid gray; border-radius: 3px; padding-left: 10; }\n"
    "QSpinBox, QDoubleSpinBox { border: 1px solid #c6c6c6; border-radius: 2px; }\n"
    "QSpinBox::up-button, QDoubleSpinBox::up-button { width: 15px; height: 9px; padding-top: 2px; }\n"
    "QSpinBox::up-arrow, QDoubleSpinBox::up-arrow { image: url(:/image/upArrow_gray.png); }\n"
    "QSpinBox::up-arrow:hover, QDoubleSpinBox::up-arrow:hover { image: url(:/image/upArrow_black.png); }\n"
    "QSpinBox::down-button, QDoubleSpinBox::down-button { width: 15px; height: 11px; padding-bottom: 2px; }\n"
    "QSpinBox::down-arrow, QDoubleSpinBox::down-arrow { image: url(:/image/downArrow_gray.png); }\n"
    "QSpinBox::down-arrow:hover, QDoubleSpinBox::down-arrow:hover { image: url(:/image/downArrow_black.png); }\n"
    "QCheckBox::indicator { width: 16px; height: 16px; border: 1px solid gray; border-radius: 2px; }\n"
    "QCheckBox::indicator:checked { background-color: #158cc5; image: url(:/image/Click.png); }\n"
    "QComboBox { border: 1px solid gray; border-radius: 3px; padding-left: 10px; }\n"
    "QComboBox::drop-down { width: 25px; background: #ffffff; border: none; }\n"
    "QComboBox::down-arrow { image: url(:/image/downArrow.png); width: 18px; height: 20px; }\n"
    "QComboBox QAbstractItemView { border: 1px solid rgb(230, 230, 230); border-radius: 3px;"
    " background: #ffffff; outline: none; }\n"
    "QComboBox QAbstractItemView::item { color: #000000; height: 15px; width: 100px; font-size: 10pt;"
    " margin-right: 10px; }\n"
    "QComboBox QAbstractItemView::item:selected { background: #158cc5; color: #ffffff;"
    " border-bottom: 2px solid #ffffff; }\n"
    "QTextEdit { background: #F8F8F8; border: 1px solid #E0E0E0; }\n";

// Creates a widget and names it in one step. The parent owns it; where the parent is null, the
// caller must hand the widget to a container, which then takes it over. The name is what the style
// sheet and connectSlotsByName find it by.
template<typename T>
T *modelFormNamed(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// Sets a lower limit only; the layout may still make the widget higher.
template<typename T>
T *tall(QWidget *parent, const char *name, int minimumHeight)
{
    T *w = modelFormNamed<T>(parent, name);
    w->setMinimumHeight(minimumHeight);
    return w;
}

// Makes a spin box ready for use; the order of the setters is part of the result, since each one
// rounds or clamps by what was set before it.
QDoubleSpinBox *doubleBox(QWidget *parent, const char *name, double minimum, double maximum, int decimals,
                          double step, double value)
{
    auto *box = tall<QDoubleSpinBox>(parent, name, 28);
    // Decimals before the range: the range is rounded to the decimals.
    box->setDecimals(decimals);
    // Before the value: a new box allows 0 to 99.99 and would clamp a value outside that.
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    // Rounded to the decimals in force: 0.006 keeps its value with six decimals, but with the
    // default two it would become 0.01.
    box->setValue(value);
    return box;
}

// A value field; the page gives it its rule once the labels are set.
NumberField *valueField(QWidget *parent, const char *name, double value, bool trimZeros = false)
{
    auto *field = tall<NumberField>(parent, name, 28);
    field->setTrimZeros(trimZeros);
    field->setValue(value);
    return field;
}

// A section title with its sunken rule; the rule takes the rest of the row.
QHBoxLayout *header(QWidget *parent, const char *layoutName, QLabel *&title, const char *titleName, QFrame *&rule,
                    const char *ruleName, int titleStretch)
{
    // The row has no parent yet; addLayout in setupUi takes it over. The label and the line belong
    // to the page from the start.
    auto *row = new QHBoxLayout;
    row->setObjectName(QLatin1String(layoutName));
    row->setSpacing(0);
    // Assigned through the reference, so the form's own member points to the label and
    // retranslateUi can set its text.
    title = modelFormNamed<QLabel>(parent, titleName);
    rule = modelFormNamed<QFrame>(parent, ruleName);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    // The stretches share out the spare width. With 1 against 12 the title gets a small part of
    // it; with 0 it keeps the width its text needs and the line takes the rest.
    row->addWidget(title, titleStretch);
    row->addWidget(rule, 12);
    return row;
}

// Returns a grid without a parent, which the caller must place with addLayout to give it an owner.
QGridLayout *gridNamed(const char *name)
{
    auto *grid = new QGridLayout;
    grid->setObjectName(QLatin1String(name));
    return grid;
}

} // namespace

void Stl3DModelForm::setupUi(QWidget *host)
{
    // A name the host already has is kept; the white background chosen by the name
    // stl3DModelWidget then does not apply to it.
    if (host->objectName().isEmpty())
        host->setObjectName(QStringLiteral("stl3DModelWidget"));
    host->resize(1248, 833);
    host->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
    host->setStyleSheet(QLatin1String(modelFormStyle));

    gridLayout_9 = new QGridLayout(host);
    gridLayout_9->setObjectName(QStringLiteral("gridLayout_9"));
    // Stays empty in setupUi: it only reserves column 0, beside the control panel in column 1.
    viewLayout = new QHBoxLayout;
    viewLayout->setObjectName(QStringLiteral("viewLayout"));
    gridLayout_9->addLayout(viewLayout, 0, 0);

    scrollArea = modelFormNamed<QScrollArea>(host, "scrollArea");
    scrollArea->setMinimumSize(0, 0);
    scrollArea->setMaximumWidth(500);
    // The contents follow the width of the scroll area, so the geometry given to them below is
    // only a starting size. The maximum width keeps the panel from taking the view's room when the
    // window grows.
    scrollArea->setWidgetResizable(true);
    // Made without a parent; setWidget at the end of setupUi takes ownership.
    scrollAreaWidgetContents = modelFormNamed<QWidget>(nullptr, "scrollAreaWidgetContents");
    scrollAreaWidgetContents->setGeometry(0, 0, 495, 918);
    gridLayout_5 = new QGridLayout(scrollAreaWidgetContents);
    gridLayout_5->setObjectName(QStringLiteral("gridLayout_5"));
    // Read before they are overwritten, so that the bottom margin stays the style's own. The right
    // margin is 0 because the first page brings 9 pixels of its own there, which keeps its fields
    // clear of the scroll bar.
    const QMargins styleMargins = gridLayout_5->contentsMargins();
    gridLayout_5->setContentsMargins(9, 9, 0, styleMargins.bottom());
    stackedWidget = modelFormNamed<QStackedWidget>(scrollAreaWidgetContents, "stackedWidget");
    gridLayout_5->addWidget(stackedWidget, 1, 0);

    // Also without a parent until the stack takes it over. Its children are created on it right
    // away, so they move along with it.
    page = modelFormNamed<QWidget>(nullptr, "page");
    gridLayout_19 = new QGridLayout(page);
    gridLayout_19->setObjectName(QStringLiteral("gridLayout_19"));
    gridLayout_19->setContentsMargins(0, 0, 9, 0);

    // File, source and Z move.
    gridLayout_4 = gridNamed("gridLayout_4");
    label = modelFormNamed<QLabel>(page, "label");
    label->setMinimumWidth(100);
    gridLayout_4->addWidget(label, 0, 0);
    horizontalLayout_2 = new QHBoxLayout;
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    lineEdit_ReliefFile = tall<QLineEdit>(page, "lineEdit_ReliefFile", 28);
    openReliefFileBtn = modelFormNamed<QPushButton>(page, "openReliefFileBtn");
    openReliefFileBtn->setMinimumSize(41, 28);
    openReliefFileBtn->setMaximumWidth(30);
    horizontalLayout_2->addWidget(lineEdit_ReliefFile);
    horizontalLayout_2->addWidget(openReliefFileBtn);
    // The grid has four columns because the Z move row needs a label, a field and two buttons; the
    // other rows let their control span the last three.
    gridLayout_4->addLayout(horizontalLayout_2, 0, 1, 1, 3);
    label_37 = modelFormNamed<QLabel>(page, "label_37");
    gridLayout_4->addWidget(label_37, 1, 0);
    comboBox_LayserSource = tall<QComboBox>(page, "comboBox_LayserSource", 25);
    gridLayout_4->addWidget(comboBox_LayserSource, 1, 1, 1, 3);
    checkBox_textureImage = modelFormNamed<QCheckBox>(page, "checkBox_textureImage");
    checkBox_textureImage->setChecked(true);
    gridLayout_4->addWidget(checkBox_textureImage, 2, 0);
    lineEdit_textureImage = tall<QLineEdit>(page, "lineEdit_textureImage", 28);
    gridLayout_4->addWidget(lineEdit_textureImage, 2, 1, 1, 3);
    label_2 = modelFormNamed<QLabel>(page, "label_2");
    label_2->setMinimumWidth(100);
    gridLayout_4->addWidget(label_2, 3, 0);
    lineEdit_ZaxisHeight = tall<NumberField>(page, "lineEdit_ZaxisHeight", 28);
    // This field's rule is set here once. retranslateUi does not renew it, unlike the rules of the
    // other number fields.
    lineEdit_ZaxisHeight->setRule(ZAxisCommand::stepRule({}));
    lineEdit_ZaxisHeight->setValue(1.0);
    lineEdit_ZaxisHeight->setTrimZeros(true);
    gridLayout_4->addWidget(lineEdit_ZaxisHeight, 3, 1);
    upwardBtn = modelFormNamed<QPushButton>(page, "upwardBtn");
    upwardBtn->setMinimumSize(61, 28);
    gridLayout_4->addWidget(upwardBtn, 3, 2);
    downwardBtn = modelFormNamed<QPushButton>(page, "downwardBtn");
    downwardBtn->setMinimumSize(61, 28);
    gridLayout_4->addWidget(downwardBtn, 3, 3);
    label_44 = modelFormNamed<QLabel>(page, "label_44");
    gridLayout_4->addWidget(label_44, 4, 0);
    ImgToRefileBtn = tall<QPushButton>(page, "ImgToRefileBtn", 28);
    gridLayout_4->addWidget(ImgToRefileBtn, 4, 1, 1, 3);
    gridLayout_19->addLayout(gridLayout_4, 0, 0, 1, 2);

    checkBox_ReturnOldPos = modelFormNamed<QCheckBox>(page, "checkBox_ReturnOldPos");
    checkBox_ReturnOldPos->setCheckable(true);
    checkBox_ReturnOldPos->setChecked(true);
    gridLayout_19->addWidget(checkBox_ReturnOldPos, 1, 0, 1, 2);

    // Rotation, translation, scale and size.
    gridLayout = gridNamed("gridLayout");
    // Local arrays let one loop build the three axes; the form's members are assigned from them
    // afterwards. The name lists must keep the order X, Y, Z, since the index alone ties a name to
    // its member and its column.
    QDoubleSpinBox *rotation[3] = {};
    NumberField *translation[3] = {};
    NumberField *size[3] = {};
    const char *rotationNames[] = {"doubleSpinBox_spinX", "doubleSpinBox_spinY", "doubleSpinBox_spinZ"};
    const char *translationNames[] = {"doubleSpinBox_skewX", "doubleSpinBox_skewY", "doubleSpinBox_skewZ"};
    const char *sizeNames[] = {"doubleSpinBox_ModelXSize", "doubleSpinBox_ModelYSize", "doubleSpinBox_ModelZSize"};
    label_18 = modelFormNamed<QLabel>(page, "label_18");
    label_19 = modelFormNamed<QLabel>(page, "label_19");
    label_20 = modelFormNamed<QLabel>(page, "label_20");
    label_21 = modelFormNamed<QLabel>(page, "label_21");
    for (int i = 0; i < 3; ++i) {
        // The range allows ten full turns either way, in steps of one degree.
        rotation[i] = doubleBox(page, rotationNames[i], -3600, 3600, 2, 1, 0);
        translation[i] = valueField(page, translationNames[i], 0);
        size[i] = valueField(page, sizeNames[i], 0);
        // Column 0 is left to the row labels, so axis i stands in column i + 1. Row 2 is skipped
        // here and holds the uniform scale.
        gridLayout->addWidget(rotation[i], 0, i + 1);
        gridLayout->addWidget(translation[i], 1, i + 1);
        gridLayout->addWidget(size[i], 3, i + 1);
    }
    // Needed before retranslateUi runs, which reaches the fields through these members and not
    // through the arrays.
    doubleSpinBox_spinX = rotation[0];
    doubleSpinBox_spinY = rotation[1];
    doubleSpinBox_spinZ = rotation[2];
    doubleSpinBox_skewX = translation[0];
    doubleSpinBox_skewY = translation[1];
    doubleSpinBox_skewZ = translation[2];
    doubleSpinBox_ModelXSize = size[0];
    doubleSpinBox_ModelYSize = size[1];
    doubleSpinBox_ModelZSize = size[2];
    // Starts at 1, the unscaled model. Its rule, like those of the translation and size fields,
    // follows in retranslateUi, because it is captioned from the label's text.
    doubleSpinBox_ScaleModel = valueField(page, "doubleSpinBox_ScaleModel", 1.0);
    gridLayout->addWidget(label_18, 0, 0);
    gridLayout->addWidget(label_19, 1, 0);
    gridLayout->addWidget(label_20, 2, 0);
    gridLayout->addWidget(doubleSpinBox_ScaleModel, 2, 1);
    // Fills the two columns beside the scale field, so that the field stays as wide as one axis
    // column.
    gridLayout->addItem(new QSpacerItem(208, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 2, 1, 2);
    gridLayout->addWidget(label_21, 3, 0);
    gridLayout_19->addLayout(gridLayout, 2, 0, 1, 2);

    horizontalLayout_3 = header(page, "horizontalLayout_3", label_12, "label_12", line_4, "line_4", 1);
    gridLayout_19->addLayout(horizontalLayout_3, 3, 0, 1, 2);

    // Point cloud: kept for the form's shape; the page hides it.
    gridLayout_2 = gridNamed("gridLayout_2");
    label_13 = modelFormNamed<QLabel>(page, "label_13");
    // No range is given, so this box and the others made the same way keep Qt's default of 0 to
    // 99.99 with two decimals and start at 0.
    doubleSpinBox_XYSpacing = tall<QDoubleSpinBox>(page, "doubleSpinBox_XYSpacing", 28);
    label_14 = modelFormNamed<QLabel>(page, "label_14");
    doubleSpinBox_XYMaxSpacing = tall<QDoubleSpinBox>(page, "doubleSpinBox_XYMaxSpacing", 28);
    label_15 = modelFormNamed<QLabel>(page, "label_15");
    doubleSpinBox_ZSpacing = tall<QDoubleSpinBox>(page, "doubleSpinBox_ZSpacing", 28);
    label_16 = modelFormNamed<QLabel>(page, "label_16");
    spinBox_plieNumber = tall<QSpinBox>(page, "spinBox_plieNumber", 28);
    label_17 = modelFormNamed<QLabel>(page, "label_17");
    spinBox_markNumber = tall<QSpinBox>(page, "spinBox_markNumber", 28);
    // A new spin box starts at 0, which would mean no marking pass.
    spinBox_markNumber->setValue(1);
    gridLayout_2->addWidget(label_13, 0, 0);
    gridLayout_2->addWidget(doubleSpinBox_XYSpacing, 0, 1);
    gridLayout_2->addWidget(label_14, 0, 2);
    gridLayout_2->addWidget(doubleSpinBox_XYMaxSpacing, 0, 3);
    gridLayout_2->addWidget(label_15, 1, 0);
    gridLayout_2->addWidget(doubleSpinBox_ZSpacing, 1, 1);
    gridLayout_2->addWidget(label_16, 2, 0);
    gridLayout_2->addWidget(spinBox_plieNumber, 2, 1);
    gridLayout_2->addWidget(label_17, 2, 2);
    gridLayout_2->addWidget(spinBox_markNumber, 2, 3);
    gridLayout_19->addLayout(gridLayout_2, 4, 0, 1, 2);

    // Slicing: labels in columns 1 and 4, fields in 2 and 5.
    gridLayout_8 = gridNamed("gridLayout_8");
    gridLayout_8->setSizeConstraint(QLayout::SetMinAndMaxSize);
    label_10 = modelFormNamed<QLabel>(page, "label_10");
    // The step is larger than the minimum: one step down from the starting 0.001 would reach 0 and
    // is held at 0.0001. Four decimals are needed for that minimum to survive rounding.
    doubleSpinBox_stride = doubleBox(page, "doubleSpinBox_stride", 0.0001, 0.1, 4, 0.001, 0.001);
    label_24 = modelFormNamed<QLabel>(page, "label_24");
    doubleSpinBox_ditherCoefficient =
        doubleBox(page, "doubleSpinBox_ditherCoefficient", 0.0001, 5, 4, 0.0001, 0.01);
    label_23 = modelFormNamed<QLabel>(page, "label_23");
    doubleSpinBox_refractiveIndex = valueField(page, "doubleSpinBox_refractiveIndex", 0.65);
    doubleSpinBox_refractiveIndex->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    label_25 = modelFormNamed<QLabel>(page, "label_25");
    doubleSpinBox_mergeCoefficient =
        doubleBox(page, "doubleSpinBox_mergeCoefficient", 0.000001, 5, 6, 0.0001, 0.006);
    label_26 = modelFormNamed<QLabel>(page, "label_26");
    doubleSpinBox_stlDensity = tall<QDoubleSpinBox>(page, "doubleSpinBox_stlDensity", 28);
    label_27 = modelFormNamed<QLabel>(page, "label_27");
    spinBox_stlLayer = tall<QSpinBox>(page, "spinBox_stlLayer", 28);
    spinBox_stlLayer->setRange(1, 3);
    spinBox_stlLayer->setValue(1);
    label_28 = modelFormNamed<QLabel>(page, "label_28");
    doubleSpinBox_objDensity = tall<QDoubleSpinBox>(page, "doubleSpinBox_objDensity", 28);
    label_29 = modelFormNamed<QLabel>(page, "label_29");
    doubleSpinBox_objSparse = tall<QDoubleSpinBox>(page, "doubleSpinBox_objSparse", 28);
    // One entry per grid row, as label, field, label, field. The loop reads cells 0 to 3 without
    // checking, so a new row must have four entries. The common QWidget pointer lets spin boxes
    // and number fields stand in the same table.
    const QList<QList<QWidget *>> slicingRows = {
        {label_10, doubleSpinBox_stride, label_24, doubleSpinBox_ditherCoefficient},
        {label_23, doubleSpinBox_refractiveIndex, label_25, doubleSpinBox_mergeCoefficient},
        {label_26, doubleSpinBox_stlDensity, label_27, spinBox_stlLayer},
        {label_28, doubleSpinBox_objDensity, label_29, doubleSpinBox_objSparse},
    };
    for (int row = 0; row < slicingRows.size(); ++row) {
        const QList<QWidget *> &cells = slicingRows.at(row);
        // Columns 0 and 3 hold no widget.
        gridLayout_8->addWidget(cells[0], row, 1);
        gridLayout_8->addWidget(cells[1], row, 2);
        gridLayout_8->addWidget(cells[2], row, 4);
        gridLayout_8->addWidget(cells[3], row, 5);
    }
    gridLayout_19->addLayout(gridLayout_8, 5, 0, 1, 2);

    horizontalLayout_4 = header(page, "horizontalLayout_4", label_7, "label_7", line_3, "line_3", 1);
    gridLayout_19->addLayout(horizontalLayout_4, 6, 0, 1, 2);

    gridLayout_3 = gridNamed("gridLayout_3");
    label_11 = modelFormNamed<QLabel>(page, "label_11");
    // The three crystal sides share one range, 0 to 500 with three decimals, and start at 0.
    doubleSpinBox_CrystalXSize = doubleBox(page, "doubleSpinBox_CrystalXSize", 0, 500, 3, 1, 0);
    doubleSpinBox_CrystalYSize = doubleBox(page, "doubleSpinBox_CrystalYSize", 0, 500, 3, 1, 0);
    doubleSpinBox_CrystalZSize = doubleBox(page, "doubleSpinBox_CrystalZSize", 0, 500, 3, 1, 0);
    gridLayout_3->addWidget(label_11, 0, 0);
    gridLayout_3->addWidget(doubleSpinBox_CrystalXSize, 0, 1);
    gridLayout_3->addWidget(doubleSpinBox_CrystalYSize, 0, 2);
    gridLayout_3->addWidget(doubleSpinBox_CrystalZSize, 0, 3);
    gridLayout_19->addLayout(gridLayout_3, 7, 0, 1, 2);

    horizontalLayout_5 = header(page, "horizontalLayout_5", label_6, "label_6", line_2, "line_2", 1);
    gridLayout_19->addLayout(horizontalLayout_5, 8, 0, 1, 2);
    checkBox_hideCrystal = modelFormNamed<QCheckBox>(page, "checkBox_hideCrystal");
    gridLayout_19->addWidget(checkBox_hideCrystal, 9, 0);
    horizontalLayout_6 = header(page, "horizontalLayout_6", label_5, "label_5", line, "line", 0);
    gridLayout_19->addLayout(horizontalLayout_6, 10, 0, 1, 2);

    horizontalLayout_7 = new QHBoxLayout;
    horizontalLayout_7->setObjectName(QStringLiteral("horizontalLayout_7"));
    label_3 = modelFormNamed<QLabel>(page, "label_3");
    doubleSpinBox_axisDepth = tall<QDoubleSpinBox>(page, "doubleSpinBox_axisDepth", 28);
    label_4 = modelFormNamed<QLabel>(page, "label_4");
    doubleSpinBox_correctDepth = tall<QDoubleSpinBox>(page, "doubleSpinBox_correctDepth", 28);
    horizontalLayout_7->addWidget(label_3);
    horizontalLayout_7->addWidget(doubleSpinBox_axisDepth);
    horizontalLayout_7->addWidget(label_4);
    horizontalLayout_7->addWidget(doubleSpinBox_correctDepth);
    gridLayout_19->addLayout(horizontalLayout_7, 11, 0, 1, 2);

    // Laser rows: labels on the left, slider and value field on the right.
    gridLayout_6 = gridNamed("gridLayout_6");
    gridLayout_7 = gridNamed("gridLayout_7");
    gridLayout_7->setHorizontalSpacing(6);
    // The members are references to the form's pointers, which are still unassigned when the table
    // is built. The loop below assigns through them; with plain pointers it would fill in copies
    // and leave the form's members unset.
    struct LaserRow
    {
        QLabel *&label;
        const char *labelName;
        QSlider *&slider;
        const char *sliderName;
        // One starting value serves both the slider and its field, so the two agree when the page
        // opens. Nothing in setupUi links them explicitly after that.
        int minimum, maximum, value;
        NumberField *&field;
        const char *fieldName;
    };
    // The order of the entries is the order on the page: frequency, power, dot delay.
    const LaserRow laserRows[] = {
        {label_9, "label_9", frequency_Slider, "frequency_Slider", 1, 2000, 30, lineEdit_frequency,
         "lineEdit_frequency"},
        {label_8, "label_8", power_Slider, "power_Slider", 0, 100, 60, lineEdit_power, "lineEdit_power"},
        {label_22, "label_22", dotDelay_Slider, "dotDelay_Slider", 0, 2000, 120, lineEdit_dotDelay,
         "lineEdit_dotDelay"},
    };
    int row = 0;
    for (const LaserRow &r : laserRows) {
        // The labels go into one grid, the sliders and fields into another. Using the same row
        // number in both is what keeps a label level with its slider.
        r.label = modelFormNamed<QLabel>(page, r.labelName);
        gridLayout_6->addWidget(r.label, row, 0);
        r.slider = modelFormNamed<QSlider>(page, r.sliderName);
        r.slider->setOrientation(Qt::Horizontal);
        r.slider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Must come before the value: a new slider runs from 0 to 99 and would cut the dot delay's
        // 120 down to 99.
        r.slider->setRange(r.minimum, r.maximum);
        r.slider->setValue(r.value);
        gridLayout_7->addWidget(r.slider, row, 0);
        r.field = valueField(page, r.fieldName, r.value, true);
        // The cap leaves the spare width to the slider, whose policy is to expand.
        r.field->setMaximumWidth(101);
        gridLayout_7->addWidget(r.field, row, 1);
        ++row;
    }
    // The two grids share row 12, one per column of the page's grid; this is why the full-width
    // rows above span two columns.
    gridLayout_19->addLayout(gridLayout_6, 12, 0);
    gridLayout_19->addLayout(gridLayout_7, 12, 1);

    horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    previewBtn = tall<QPushButton>(page, "previewBtn", 25);
    markBtn = tall<QPushButton>(page, "markBtn", 25);
    stopBtn = tall<QPushButton>(page, "stopBtn", 25);
    focusBtn = tall<QPushButton>(page, "focusBtn", 25);
    // The buttons appear from left to right in the order of this list.
    for (QPushButton *button : {previewBtn, markBtn, stopBtn, focusBtn})
        horizontalLayout->addWidget(button);
    gridLayout_19->addLayout(horizontalLayout, 13, 0, 1, 2);
    // Takes up the spare height below the buttons, so that the rows above keep together at the top
    // when the panel is higher than its content.
    gridLayout_19->addItem(new QSpacerItem(375, 6, QSizePolicy::Minimum, QSizePolicy::Expanding), 14, 1);

    // The first widget added gets index 0, which is selected at the end; the order panel's page
    // gets index 1.
    stackedWidget->addWidget(page);

    page_2 = modelFormNamed<QWidget>(nullptr, "page_2");
    // Only the layout is made here, without margins, so that whatever is added to it fills the
    // whole page.
    orderPanelLayout = new QVBoxLayout(page_2);
    orderPanelLayout->setObjectName(QStringLiteral("orderPanelLayout"));
    orderPanelLayout->setContentsMargins(0, 0, 0, 0);
    stackedWidget->addWidget(page_2);

    // The contents are handed over once their layout and pages are complete. From here on the
    // scroll area owns them, and through it the host reaches the controls as its descendants.
    scrollArea->setWidget(scrollAreaWidgetContents);
    gridLayout_9->addWidget(scrollArea, 0, 1);

    // Dereferences the labels and fields directly, so it cannot be moved above the code that
    // creates them.
    retranslateUi(host);
    stackedWidget->setCurrentIndex(0);
    // Connects host slots named on_<object name>_<signal> to its descendants. It runs after the
    // pages have joined the host's tree, as it would not find them otherwise, and after the
    // starting values are set, so that those do not trigger such slots. A renamed widget loses its
    // slot without a compile error.
    QMetaObject::connectSlotsByName(host);
}

namespace {
// The form's texts belong to the 3D engraving page's catalogue.
struct ModelFormTexts
{
    // Supplies a static tr() bound to the stl3DModelWidget context without needing a QObject. A
    // text moved to another context would no longer find its translation.
    Q_DECLARE_TR_FUNCTIONS(stl3DModelWidget)
};
} // namespace

// Sets the texts first and the rules after them, because the rules take their captions from the
// labels as just translated. It creates nothing, so it can run again when the language changes.
void Stl3DModelForm::retranslateUi(QWidget *host)
{
    // The source texts are also the lookup keys: rewording one here separates it from its existing
    // translations.
    host->setWindowTitle(ModelFormTexts::tr("Form"));
    label->setText(ModelFormTexts::tr("内雕文件："));
    openReliefFileBtn->setText(ModelFormTexts::tr("..."));
    label_37->setText(ModelFormTexts::tr("光源"));
    checkBox_textureImage->setText(ModelFormTexts::tr("纹理图像"));
    label_2->setText(ModelFormTexts::tr("移动z轴(mm)"));
    upwardBtn->setText(ModelFormTexts::tr("上移"));
    downwardBtn->setText(ModelFormTexts::tr("下移"));
    label_44->setText(ModelFormTexts::tr("图像转换"));
    ImgToRefileBtn->setText(ModelFormTexts::tr("图片转2.5D图"));
    checkBox_ReturnOldPos->setText(ModelFormTexts::tr("标刻完成恢复轴位置"));
    label_18->setText(ModelFormTexts::tr("旋转XYZ(°)"));
    label_19->setText(ModelFormTexts::tr("位移XYZ(mm)"));
    label_20->setText(ModelFormTexts::tr("等比缩放"));
    label_21->setText(ModelFormTexts::tr("模型尺寸(mm)"));
    label_12->setText(ModelFormTexts::tr("点云"));
    label_13->setText(ModelFormTexts::tr("XY间距(mm)"));
    label_14->setText(ModelFormTexts::tr("XY最大间距(mm)"));
    label_15->setText(ModelFormTexts::tr("Z间距(mm)"));
    label_16->setText(ModelFormTexts::tr("层数"));
    label_17->setText(ModelFormTexts::tr("标刻次数"));
    label_10->setText(ModelFormTexts::tr("层间距："));
    // Repeats the range given to the box in setupUi; a change to one needs the other changed too.
    doubleSpinBox_stride->setToolTip(ModelFormTexts::tr("0.1~0.0001"));
    label_24->setText(ModelFormTexts::tr("抖动系数："));
    // The two adjacent literals are joined into a single key, so where the text is split does not
    // matter to the translation.
    doubleSpinBox_ditherCoefficient->setToolTip(
        ModelFormTexts::tr("<html><head/><body><p>0.0001~5，可增强平行于切片面片的，采样效果，仅作用于obj,glb等纹理模型</p></"
                  "body></html>"));
    label_23->setText(ModelFormTexts::tr("折射率："));
    label_25->setText(ModelFormTexts::tr("合层并系数："));
    doubleSpinBox_mergeCoefficient->setToolTip(
        ModelFormTexts::tr("<html><head/><body><p>0.000001~0.01，合并相邻稀疏层减少标刻层数，仅作用于obj,glb等纹理模型</p></"
                  "body></html>"));
    // The same source text as label_28 below: within one context both share a single translation
    // and cannot be worded differently by the translator alone.
    label_26->setText(ModelFormTexts::tr("模型稠密度:"));
    label_27->setText(ModelFormTexts::tr("加厚层数:"));
    label_28->setText(ModelFormTexts::tr("模型稠密度:"));
    label_29->setText(ModelFormTexts::tr("模型稀疏度:"));
    label_7->setText(ModelFormTexts::tr("水晶"));
    label_11->setText(ModelFormTexts::tr("尺寸XYZ(mm)"));
    label_6->setText(ModelFormTexts::tr("显示"));
    checkBox_hideCrystal->setText(ModelFormTexts::tr("隐藏水晶显示"));
    label_5->setText(ModelFormTexts::tr("标刻"));
    label_3->setText(ModelFormTexts::tr("轴深度(mm)"));
    label_4->setText(ModelFormTexts::tr("校正深度(mm)"));
    label_9->setText(ModelFormTexts::tr("频率(kHz)"));
    label_8->setText(ModelFormTexts::tr("功率(%)"));
    label_22->setText(ModelFormTexts::tr("打点延时"));
    previewBtn->setText(ModelFormTexts::tr("预览"));
    markBtn->setText(ModelFormTexts::tr("标刻"));
    stopBtn->setText(ModelFormTexts::tr("停止"));
    focusBtn->setText(ModelFormTexts::tr("对焦"));

    // The fields' captions are their labels. Without a model a side has no
    // length but 0; the page gives each its range when a model is opened.
    NumberField *const translations[] = {doubleSpinBox_skewX, doubleSpinBox_skewY, doubleSpinBox_skewZ};
    NumberField *const sides[] = {doubleSpinBox_ModelXSize, doubleSpinBox_ModelYSize, doubleSpinBox_ModelZSize};
    for (int axis = 0; axis < 3; ++axis) {
        // One label names three axes, so the axis index, 0 to 2 for X to Z, picks the caption each
        // field gets.
        translations[axis]->setRule(EngraveFieldRules::translation(EngraveFieldRules::axisCaption(label_19->text(), axis)));
        // A further call also puts the sides back to a length of 0. With a model open, their
        // ranges have to be given again after it.
        sides[axis]->setRule(EngraveFieldRules::side(EngraveFieldRules::axisCaption(label_21->text(), axis), 0));
    }
    // The remaining fields have a label each. Its text is read back from the widget, so the
    // caption is in the language now shown.
    doubleSpinBox_ScaleModel->setRule(EngraveFieldRules::scale(EngraveFieldRules::captionOf(label_20->text())));
    doubleSpinBox_refractiveIndex->setRule(
        EngraveFieldRules::refractiveIndex(EngraveFieldRules::captionOf(label_23->text())));
    lineEdit_frequency->setRule(EngraveFieldRules::frequency(EngraveFieldRules::captionOf(label_9->text())));
    lineEdit_power->setRule(EngraveFieldRules::power(EngraveFieldRules::captionOf(label_8->text())));
    lineEdit_dotDelay->setRule(EngraveFieldRules::dotDelay(EngraveFieldRules::captionOf(label_22->text())));
}
