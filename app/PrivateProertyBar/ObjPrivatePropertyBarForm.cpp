/*
 * Builds the widget tree of the object property bar: a header with one button above a stack of six
 * pages. Small helpers create each control, name it and give it its minimum height and starting
 * content, and setupUi arranges the results in layouts and keeps the controls in the form's
 * members. Object names carry meaning here, since the style sheet selects widgets by them and the
 * closing connectSlotsByName pairs them with slots of the bar. Qt's parent links own the widgets,
 * so they are deleted together with the bar. The order in which pages join the stack is their
 * index.
 */
#include "PrivateProertyBar/ObjPrivatePropertyBarForm.h"

#include "NumberField.h"
#include "PrivateProertyBar/ImagePageRules.h"
#include "PrivateProertyBar/PropertyBarRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpacerItem>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <optional>

namespace {

// Texts of this file belong to the context of the widget that shows them.
struct Texts
{
    // Gives the struct a static tr() that looks texts up under this context name. With another
    // name here, translations filed under ObjPrivatePropertyBar would no longer be found and the
    // source texts would show.
    Q_DECLARE_TR_FUNCTIONS(ObjPrivatePropertyBar)
};

// Works for any widget type that can be constructed from a parent alone. The parent owns the
// result, so callers need not delete it. The name must be plain Latin-1 text and match the style
// sheet and slot names that refer to it.
template <typename T> T *named(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// A minHeight of 0 means that no minimum is set and the label's own hint decides.
QLabel *caption(QWidget *parent, const char *name, const QString &text, int minHeight = 0)
{
    auto *label = named<QLabel>(parent, name);
    label->setText(text);
    if (minHeight > 0)
        label->setMinimumHeight(minHeight);
    return label;
}

// A plain text field: it applies no number rule, so whatever is typed stays as it is. Fields with
// a range use numberField instead.
QLineEdit *field(QWidget *parent, const char *name, const QString &text = QString(), int minHeight = 25)
{
    auto *edit = named<QLineEdit>(parent, name);
    edit->setText(text);
    edit->setMinimumHeight(minHeight);
    return edit;
}

// A value field: shows the value in the program's language and takes what
// is typed only once it is committed and within the rule.
NumberField *numberField(QWidget *parent, const char *name, const NumberRule &rule,
                         std::optional<double> value = std::nullopt, int minHeight = 25)
{
    // Built directly rather than through named(), because the constructor takes the rule before
    // the parent.
    auto *edit = new NumberField(rule, parent);
    edit->setObjectName(QLatin1String(name));
    edit->setTrimZeros(true);
    // No value and the value 0 are different cases: the offset fields pass 0 and start with it,
    // while the DPI field passes nothing and gets no starting value.
    if (value)
        edit->setValue(*value);
    edit->setMinimumHeight(minHeight);
    return edit;
}

// Without items the box starts empty, as the font combos do until the bar fills them.
QComboBox *combo(QWidget *parent, const char *name, const QStringList &items = {}, int minHeight = 25)
{
    auto *box = named<QComboBox>(parent, name);
    box->addItems(items);
    box->setMinimumHeight(minHeight);
    return box;
}

QCheckBox *switchBox(QWidget *parent, const char *name, const QString &text, int minHeight = 21)
{
    auto *box = named<QCheckBox>(parent, name);
    box->setText(text);
    box->setMinimumHeight(minHeight);
    return box;
}

// Give each separator its own name: BarStyle sets the background by names such as line_4, so a
// line with a new name must be added there to get it.
QFrame *separator(QWidget *parent, const char *name)
{
    auto *frame = named<QFrame>(parent, name);
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

// The fixed vertical policy keeps the title at its own height when the page is taller than its
// content.
QLabel *pageTitle(QWidget *page, const char *name, const QString &text, int minHeight = 25)
{
    QLabel *title = caption(page, name, text, minHeight);
    title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    title->setMargin(0);
    return title;
}

// A caption in column 0 and its field in column 1.
void addRow(QGridLayout *grid, int row, QWidget *caption, QWidget *field)
{
    grid->addWidget(caption, row, 0);
    grid->addWidget(field, row, 1);
}

// Added as the last item of a page, it takes the spare height, so the rows above stay together at
// the top instead of spreading out.
QSpacerItem *fillRest()
{
    return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

// Sheet of the whole bar. Disabled controls (the layer count while layering
// is off) are drawn grey so they read as unavailable. Combo boxes keep a
// narrow inner margin: the bar is narrow, some languages' entries long.
const char BarStyle[] =
    "QWidget#ObjPrivatePropertyBar, QStackedWidget, QWidget#widget, QFrame#line, QFrame#line_2, QFrame#line_3,"
    " QFrame#line_4, QFrame#line_5, QFrame#line_6, QFrame#line_8 { background-color: rgb(255, 255, 255); }"
    "QWidget#page, QWidget#page_2, QWidget#page_3, QWidget#page_4, QWidget#page_5, QWidget#page_7"
    " { background-color: rgb(255, 255, 255); }"
    "QComboBox { border: 1px solid gray; border-radius: 3px; padding-left: 6px; }"
    "QComboBox::drop-down { width: 22px; border: none; background: white; }"
    "QComboBox::down-arrow { image: url(:/image/downArrow.png); width: 18px; height: 20px; }"
    "QComboBox:disabled { color: rgb(160, 160, 160); background: rgb(245, 245, 245); }"
    "QComboBox QAbstractItemView { border: 1px solid rgb(230, 230, 230); border-radius: 3px;"
    " background: white; outline: none; }"
    "QComboBox QAbstractItemView::item { color: black; height: 15px; min-width: 100px; font-size: 10pt;"
    " margin-right: 10px; }"
    "QComboBox QAbstractItemView::item:selected { background: #158cc5; color: #ffffff;"
    " border-bottom: 2px solid white; }"
    "QScrollBar:vertical { background: rgb(250, 250, 250); margin: 8px 0 8px 0; border: none; }"
    "QScrollBar::handle:vertical { background: rgb(220, 220, 220); width: 18px; min-height: 18px; }"
    "QScrollBar::handle:vertical:hover { background: rgb(180, 180, 180); }"
    "QScrollBar::add-line:vertical { background: white; width: 21px; height: 6px; subcontrol-position: bottom; }"
    "QScrollBar::sub-line:vertical { background: white; width: 21px; height: 6px; subcontrol-position: top; }"
    "QScrollBar::up-arrow:vertical { image: url(:/image/upArrow_gray.png); width: 24px; height: 15px; }"
    "QScrollBar::down-arrow:vertical { image: url(:/image/downArrow_gray.png); width: 24px; height: 15px; }"
    "QScrollBar::up-arrow:vertical:hover { image: url(:/image/upArrow_black.png); }"
    "QScrollBar::down-arrow:vertical:hover { image: url(:/image/downArrow_black.png); }"
    "QLineEdit { border: 1px solid gray; border-radius: 3px; padding-left: 10px; background: white; }"
    "QLineEdit:disabled { color: rgb(160, 160, 160); background: rgb(245, 245, 245);"
    " border-color: rgb(200, 200, 200); }"
    "QPushButton { background: white; color: black; border: 1px solid #158cc5; border-radius: 3px; }"
    "QPushButton:hover { border: none; background: #158cc5; color: #ffffff; }"
    "QPushButton:pressed { background: #106c96; color: #ffffff; }"
    "QPushButton:disabled { color: #a0a0a0; border: 1px solid #c8d8e2; background: white; }"
    "QLabel:disabled { color: rgb(160, 160, 160); }"
    "QTextEdit#textEdit, QTextEdit#CodeTextEdit { border: 1px solid gray; border-radius: 3px; }"
    "QTextEdit#CodeTextEdit { margin-left: 8px; }"
    "QTextEdit:disabled { color: rgb(160, 160, 160); background: rgb(245, 245, 245); }"
    "QGroupBox#TextGroupBox { border: 1px solid gray; border-radius: 3px; margin-left: 8px; }"
    "QLineEdit#TLSpinBox { border: 1px solid #C0C0C0; border-radius: 5px; background: transparent; }"
    "QFrame#line_7, QFrame#line_9, QFrame#line_10, QFrame#line_11 { background-color: rgb(255, 255, 255); }";

// Has no selector, so it applies to the button itself. A widget's own sheet wins over one
// inherited from its parent, which keeps the blue border and blue hover background of BarStyle off
// this button.
const char HeaderButtonStyle[] = "border: 0px solid #ffffff; background-color: rgb(255, 255, 255);";
// Repeats the button colours of BarStyle for a button that carries its own sheet. When the colours
// change, change both places.
const char PushButtonStyle[] = "QPushButton { background: white; color: black; border: 1px solid #158cc5;"
                               " border-radius: 3px; }"
                               "QPushButton:hover { border: none; background: #158cc5; color: #ffffff; }"
                               "QPushButton:pressed { background: #106c96; color: #ffffff; }"
                               "QPushButton:disabled { color: #a0a0a0; border: 1px solid #c8d8e2; }";

} // namespace

// Call once, on a bar that has no layout yet. Page members are not numbered by their position:
// page_4 is index 2, page_7 is index 3 and page_3 is index 4, so code that switches pages must go
// by the order of the addWidget calls.
void ObjPrivatePropertyBarForm::setupUi(QWidget *bar)
{
    // BarStyle addresses the bar by this name; under another name it would lose its white
    // background.
    bar->setObjectName(QStringLiteral("ObjPrivatePropertyBar"));
    bar->setWindowTitle(QStringLiteral("Form"));
    bar->resize(268, 1043);
    bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    bar->setMinimumSize(0, 1000);
    bar->setStyleSheet(QLatin1String(BarStyle));
    // A QWidget subclass does not paint a style sheet background by itself; this attribute makes
    // Qt draw it.
    bar->setAttribute(Qt::WA_StyledBackground);

    // Constructed with the bar as parent, this grid becomes the bar's layout. Nested layouts below
    // are created without a parent and get an owner when they are added to another layout.
    gridLayout_7 = new QGridLayout(bar);
    gridLayout_7->setObjectName(QStringLiteral("gridLayout_7"));
    gridLayout_7->setSpacing(0);
    // No size constraint: the window sets the bar's width (dragged and
    // remembered), which a min-and-max constraint would undo.
    gridLayout_7->setContentsMargins(0, 0, 10, 0);

    // Header: the scaling gives it a fixed height of 25 times the factor.
    widget = named<QWidget>(bar, "widget");
    widget->setMinimumHeight(25);
    widget->setAttribute(Qt::WA_StyledBackground);
    gridLayout = new QGridLayout(widget);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(12, 10, 10, 12);
    HideBtn = named<QPushButton>(widget, "HideBtn");
    HideBtn->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    HideBtn->setMinimumHeight(8);
    HideBtn->setIconSize(QSize(12, 12));
    HideBtn->setStyleSheet(QLatin1String(HeaderButtonStyle));
    gridLayout->addWidget(HideBtn, 0, 0);
    // The expanding spacer takes the free width, which holds the button at the left edge.
    gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    gridLayout_7->addWidget(widget, 0, 0);

    stackedWidget = named<QStackedWidget>(bar, "stackedWidget");
    stackedWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    gridLayout_7->addWidget(stackedWidget, 1, 0);

    // Page 0: text.
    page = named<QWidget>(stackedWidget, "page");
    {
        auto *pageLayout = new QGridLayout(page);
        pageLayout->setObjectName(QStringLiteral("gridLayout_6"));
        ObjTypeLabel = pageTitle(page, "ObjTypeLabel", Texts::tr("属性"));
        line_4 = separator(page, "line_4");
        pageLayout->addWidget(ObjTypeLabel, 0, 0);
        pageLayout->addWidget(line_4, 1, 0);

        auto *verticalLayout_4 = new QVBoxLayout;
        verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
        verticalLayout_4->setSpacing(5);
        verticalLayout_4->setSizeConstraint(QLayout::SetMinimumSize);
        auto *verticalLayout_3 = new QVBoxLayout;
        verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
        verticalLayout_3->setSpacing(6);
        verticalLayout_3->setSizeConstraint(QLayout::SetFixedSize);
        verticalLayout_3->setContentsMargins(0, 0, 0, 0);

        gridLayout_2 = new QGridLayout;
        gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
        // Spare width is shared 1 to 2 between captions and fields: of 240 pixels, about 80 go to
        // the captions and 160 to the fields, as long as no minimum width interferes.
        gridLayout_2->setColumnStretch(0, 1);
        gridLayout_2->setColumnStretch(1, 2);

        label = caption(page, "label", Texts::tr("类型"));
        // The row is the font kind itself: row 0 is stored as type 0 and row 1 as type 1, and
        // showTextFonts uses the type as index. Reordering the entries would swap the kinds.
        FontTypeComboBox = combo(page, "FontTypeComboBox", {Texts::tr("单线"), Texts::tr("双线")});
        // Works on a copy of the box's font, so only the point size changes and the family stays.
        QFont nine = FontTypeComboBox->font();
        nine.setPointSize(9);
        FontTypeComboBox->setFont(nine);
        FontTypeComboBox->setIconSize(QSize(16, 16));
        addRow(gridLayout_2, 0, label, FontTypeComboBox);

        label_2 = caption(page, "label_2", Texts::tr("字体"));
        auto *gridLayout_5 = new QGridLayout;
        gridLayout_5->setObjectName(QStringLiteral("gridLayout_5"));
        auto *gridLayout_4 = new QGridLayout;
        gridLayout_4->setObjectName(QStringLiteral("gridLayout_4"));
        // The three font lists share one cell of the outer grid. Hidden widgets take no room in a
        // layout, so the cell shrinks to either the two shx boxes or the single TrueType box,
        // depending on the kind.
        Shx1ComboBox = combo(page, "Shx1ComboBox");
        Shx2ComboBox = combo(page, "Shx2ComboBox");
        FontComboBox = combo(page, "FontComboBox");
        gridLayout_4->addWidget(Shx1ComboBox, 0, 0);
        gridLayout_4->addWidget(Shx2ComboBox, 1, 0);
        gridLayout_4->addWidget(FontComboBox, 2, 0);
        gridLayout_5->addLayout(gridLayout_4, 0, 0);
        gridLayout_2->addWidget(label_2, 1, 0);
        gridLayout_2->addLayout(gridLayout_5, 1, 1);

        line_5 = separator(page, "line_5");
        // Spans one row and both columns, so the line crosses captions and fields alike.
        gridLayout_2->addWidget(line_5, 2, 0, 1, 2);

        label_3 = caption(page, "label_3", Texts::tr("大小"));
        FontSizeComboBox = combo(page, "FontSizeComboBox");
        addRow(gridLayout_2, 3, label_3, FontSizeComboBox);
        label_18 = caption(page, "label_18", Texts::tr("对齐"));
        // The texts are translated, so only the row identifies a choice: 0 is left, 1 is centre, 2
        // is right. Add new entries at the end to keep these numbers.
        AlignmentComboBox = combo(page, "AlignmentComboBox", {Texts::tr("向左对齐"), Texts::tr("居中对齐"), Texts::tr("向右对齐")});
        addRow(gridLayout_2, 4, label_18, AlignmentComboBox);
        label_17 = caption(page, "label_17", Texts::tr("间距"));
        // No starting value is passed: the field has nothing to show until an object's spacing is
        // put into it.
        TextSpacingLineEdit = numberField(page, "TextSpacingLineEdit", PropertyBarRules::textSpacing());
        addRow(gridLayout_2, 5, label_17, TextSpacingLineEdit);
        label_16 = caption(page, "label_16", Texts::tr("行距"));
        TextRowSpacingLineEdit = numberField(page, "TextRowSpacingLineEdit", PropertyBarRules::textRowSpacing());
        addRow(gridLayout_2, 6, label_16, TextRowSpacingLineEdit);
        label_20 = caption(page, "label_20", Texts::tr("样式"));
        // As with the alignment, the row carries the meaning: 0 normal, 1 italic, 2 bold.
        TextStylesComboBox = combo(page, "TextStylesComboBox", {Texts::tr("正常"), Texts::tr("斜体"), Texts::tr("粗体")});
        addRow(gridLayout_2, 7, label_20, TextStylesComboBox);
        line = separator(page, "line");
        gridLayout_2->addWidget(line, 8, 0, 1, 2);
        label_13 = caption(page, "label_13", Texts::tr("等宽"), 21);
        ConstantWidthCheckBox = switchBox(page, "ConstantWidthCheckBox", Texts::tr("禁用"));
        addRow(gridLayout_2, 9, label_13, ConstantWidthCheckBox);
        label_8 = caption(page, "label_8", Texts::tr("弧形文字"), 21);
        CircularTextCheckBox = switchBox(page, "CircularTextCheckBox", Texts::tr("禁用"));
        addRow(gridLayout_2, 10, label_8, CircularTextCheckBox);
        label_41 = caption(page, "label_41", Texts::tr("文字逆向"), 21);
        reverseTextCB = switchBox(page, "reverseTextCB", Texts::tr("禁用"));
        // Row 11 holds no widget. Grid rows only fix the order and an empty one takes no height,
        // so the gap is not visible.
        addRow(gridLayout_2, 12, label_41, reverseTextCB);
        label_24 = caption(page, "label_24", Texts::tr("圆弧半径(mm)"));
        lineEdit_ArcRadius = numberField(page, "lineEdit_ArcRadius", PropertyBarRules::arcRadius());
        addRow(gridLayout_2, 13, label_24, lineEdit_ArcRadius);
        label_29 = caption(page, "label_29", Texts::tr("圆弧版本"), 25);
        CirVersionComboBox = combo(page, "CirVersionComboBox", {QStringLiteral("1")});
        addRow(gridLayout_2, 14, label_29, CirVersionComboBox);
        label_21 = caption(page, "label_21", Texts::tr("起始角度"), 25);
        // Together with the range of 360 below, the starting values describe a full turn beginning
        // at 0.
        StartAngleLineEdit = numberField(page, "StartAngleLineEdit", PropertyBarRules::arcStart(), 0);
        addRow(gridLayout_2, 15, label_21, StartAngleLineEdit);
        label_19 = caption(page, "label_19", Texts::tr("角度范围"), 25);
        AngleRangeLineEdit = numberField(page, "AngleRangeLineEdit", PropertyBarRules::arcRange(), 360);
        addRow(gridLayout_2, 16, label_19, AngleRangeLineEdit);
        line_6 = separator(page, "line_6");
        gridLayout_2->addWidget(line_6, 17, 0, 1, 2);
        verticalLayout_3->addLayout(gridLayout_2);

        label_4 = caption(page, "label_4", Texts::tr("文字内容"), 13);
        label_4->setStyleSheet(QStringLiteral("padding-left:9px;"));
        verticalLayout_3->addWidget(label_4);
        textEdit = named<QTextEdit>(page, "textEdit");
        // Fixed height keeps the editor at its own hint, so the spare height of the page goes to
        // the spacer at the bottom.
        textEdit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        textEdit->setMinimumHeight(91);
        verticalLayout_3->addWidget(textEdit);
        verticalLayout_21 = new QVBoxLayout;
        verticalLayout_21->setObjectName(QStringLiteral("verticalLayout_21"));
        verticalLayout_21->setSpacing(6);
        verticalLayout_21->setContentsMargins(0, 0, 0, 0);
        EnableTextCheckBox = switchBox(page, "EnableTextCheckBox", Texts::tr("使能变量文本"));
        EnableTextCheckBox->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
        EnableTextCheckBox->setStyleSheet(QStringLiteral("padding-left:11px;"));
        verticalLayout_21->addWidget(EnableTextCheckBox);
        verticalLayout_3->addLayout(verticalLayout_21);
        verticalLayout_4->addLayout(verticalLayout_3);
        pageLayout->addLayout(verticalLayout_4, 2, 0);
        // Row 3 is the only part of this page that expands, so a new row belongs before it.
        pageLayout->addItem(fillRest(), 3, 0);
    }
    // The first page added gets index 0. Inserting a page in between shifts the index of each page
    // after it, including the one selected at the end.
    stackedWidget->addWidget(page);

    // Page 1: rounded rectangle.
    page_2 = named<QWidget>(stackedWidget, "page_2");
    {
        auto *pageLayout = new QVBoxLayout(page_2);
        ObjTypeLabel_2 = pageTitle(page_2, "ObjTypeLabel_2", Texts::tr("圆角属性"));
        line_7 = separator(page_2, "line_7");
        pageLayout->addWidget(ObjTypeLabel_2);
        pageLayout->addWidget(line_7);
        auto *row = new QHBoxLayout;
        row->setObjectName(QStringLiteral("horizontalLayout_23"));
        label_5 = caption(page_2, "label_5", Texts::tr("圆角程度"));
        // The corner is drawn from the ratio as typed: no arrows that step
        // it, no range that clamps it.
        TLSpinBox = numberField(page_2, "TLSpinBox", PropertyBarRules::roundRatio(), std::nullopt, 28);
        // Despite its name this is a NumberField, so it has text alignment and a value but no
        // steps.
        TLSpinBox->setAlignment(Qt::AlignCenter);
        label_14 = caption(page_2, "label_14", QStringLiteral("%"));
        row->addWidget(label_5, 1);
        row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        row->addWidget(TLSpinBox, 3);
        row->addWidget(label_14, 1);
        // addItem takes no stretch, so the spacer at position 1 gets it here. The row is then
        // shared 1:1:3:1: of 240 spare pixels the field gets 120 and each other part 40, minimum
        // widths aside. If an item is inserted before the spacer, the position must follow.
        row->setStretch(1, 1);
        pageLayout->addLayout(row);
        pageLayout->addItem(fillRest());
    }
    stackedWidget->addWidget(page_2);

    // Page 2: image.
    page_4 = named<QWidget>(stackedWidget, "page_4");
    {
        auto *pageLayout = new QVBoxLayout(page_4);
        ObjTypeLabel_3 = pageTitle(page_4, "ObjTypeLabel_3", Texts::tr("图片属性"), 28);
        line_8 = separator(page_4, "line_8");
        pageLayout->addWidget(ObjTypeLabel_3);
        pageLayout->addWidget(line_8);

        verticalLayout_23 = new QVBoxLayout;
        verticalLayout_23->setObjectName(QStringLiteral("verticalLayout_23"));
        label_9 = caption(page_4, "label_9", Texts::tr("图像处理"));
        label_9->setStyleSheet(QStringLiteral("padding-left:6px;"));
        checkBox = switchBox(page_4, "checkBox", Texts::tr("图像反色"), 25);
        checkBox->setStyleSheet(QStringLiteral("padding-left:8px;"));
        checkBox_bKeepTransparency = switchBox(page_4, "checkBox_bKeepTransparency", Texts::tr("PNG透明区域不处理"));
        checkBox_bKeepTransparency->setStyleSheet(QStringLiteral("padding-left:8px;"));
        verticalLayout_23->addWidget(label_9);
        verticalLayout_23->addWidget(checkBox);
        verticalLayout_23->addWidget(checkBox_bKeepTransparency);
        pageLayout->addLayout(verticalLayout_23);

        // Slider and field are passed as references to pointers, so the lambda sets the form's
        // members directly. It uses page_4 as parent and therefore needs that page to exist. It
        // places the two side by side but does not connect them, and the slider's range is not set
        // here either.
        auto sliderRow = [this](QGridLayout *grid, int row, QLabel *label, QSlider *&slider, const char *sliderName,
                                NumberField *&edit, const char *editName, const NumberRule &rule) {
            slider = named<QSlider>(page_4, sliderName);
            slider->setOrientation(Qt::Horizontal);
            // Both fields start at 0 and are 23 high rather than the usual 25.
            edit = numberField(page_4, editName, rule, 0, 23);
            edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            auto *line = new QHBoxLayout;
            // Slider and field share the width 5 to 3, so of 160 pixels the slider gets about 100.
            line->addWidget(slider, 5);
            line->addWidget(edit, 3);
            grid->addWidget(label, row, 0);
            grid->addLayout(line, row, 1);
        };
        auto *sliders = new QGridLayout;
        label_40 = caption(page_4, "label_40", Texts::tr("对比度"), 29);
        label_42 = caption(page_4, "label_42", Texts::tr("明亮度"), 29);
        sliderRow(sliders, 0, label_40, alphaSlider, "alphaSlider", alphaLineEdit, "alphaLineEdit",
                  PropertyBarRules::contrast());
        sliderRow(sliders, 1, label_42, deltaSlider, "deltaSlider", deltaLineEdit, "deltaLineEdit",
                  PropertyBarRules::brightness());
        pageLayout->addLayout(sliders);

        auto *modes = new QGridLayout;
        modes->setSpacing(6);
        modes->setColumnStretch(0, 1);
        modes->setColumnStretch(1, 5);
        label_22 = caption(page_4, "label_22", Texts::tr("模式"));
        ImgModeComboBox = combo(page_4, "ImgModeComboBox");
        // The rules return source texts, and translation happens here. The temporary from toUtf8
        // lives until the end of the statement, so the pointer stays valid through tr and addItem.
        // Because tr gets no literal, Qt's lupdate can't collect these texts from this line; a new
        // mode name must reach the translation files another way.
        for (const QString &mode : ImagePageRules::initialImageModeNames())
            ImgModeComboBox->addItem(Texts::tr(mode.toUtf8().constData()));
        label_10 = caption(page_4, "label_10", QStringLiteral("DPI"));
        DPILineEdit = numberField(page_4, "DPILineEdit", PropertyBarRules::dpi());
        addRow(modes, 0, label_22, ImgModeComboBox);
        addRow(modes, 1, label_10, DPILineEdit);
        pageLayout->addLayout(modes);

        line_3 = separator(page_4, "line_3");
        label_53 = caption(page_4, "label_53", Texts::tr("填充"));
        pageLayout->addWidget(line_3);
        pageLayout->addWidget(label_53);
        label_56 = caption(page_4, "label_56", Texts::tr("角度"));
        // Row 0 is the vertical scan and row 1 the horizontal one; the translated text can't serve
        // as a key.
        AngleComboBox = combo(page_4, "AngleComboBox");
        AngleComboBox->addItem(Texts::tr("竖向扫描"));
        AngleComboBox->addItem(Texts::tr("横向扫描"));
        label_57 = caption(page_4, "label_57", Texts::tr("填充方式"));
        // Stays empty here, unlike the angle box above it.
        FillModeComboBox = combo(page_4, "FillModeComboBox");
        // A row each, not a shared column: the short caption "角度" leaves
        // its box the room the scan names need in the longer languages, and
        // the long one keeps its whole width.
        for (auto [label, box] :
             {std::pair<QLabel *, QComboBox *>{label_56, AngleComboBox}, {label_57, FillModeComboBox}}) {
            auto *row = new QHBoxLayout;
            row->addWidget(label);
            // Only the box gets a stretch, so the caption keeps its natural width and the box
            // takes the remainder of the row.
            row->addWidget(box, 1);
            pageLayout->addLayout(row);
        }
        // Makes the box's size hint follow its longest entry whenever the contents change, not
        // just when it is first shown, so a translated entry that is longer gets its width.
        AngleComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);

        line_2 = separator(page_4, "line_2");
        label_52 = caption(page_4, "label_52", Texts::tr("平面浮雕"));
        label_52->setStyleSheet(QStringLiteral("padding-left:0px;"));
        pageLayout->addWidget(line_2);
        pageLayout->addWidget(label_52);
        auto *layering = new QHBoxLayout;
        label_91 = caption(page_4, "label_91", Texts::tr("分层"), 29);
        label_91->setStyleSheet(QStringLiteral("padding-left:6px;"));
        EnableLayeringCheckBox = switchBox(page_4, "EnableLayeringCheckBox", Texts::tr("禁用"));
        layering->addWidget(label_91, 5);
        layering->addWidget(EnableLayeringCheckBox, 2);
        layering->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        // Position 2 is the spacer, which addItem left without a stretch. The row becomes 5:2:4,
        // so 220 spare pixels split into 100 for the caption, 40 for the switch and 80 of empty
        // space.
        layering->setStretch(2, 4);
        pageLayout->addLayout(layering);

        verticalLayout_24 = new QVBoxLayout;
        verticalLayout_24->setObjectName(QStringLiteral("verticalLayout_24"));
        auto *layers = new QGridLayout;
        label_89 = caption(page_4, "label_89", Texts::tr("分层数"));
        // A plain field without a NumberRule. It stands in row 0, and the box with the preset
        // counts stands right below it in row 1 without a caption, so one caption serves both.
        layeringCountLineEdit = field(page_4, "layeringCountLineEdit");
        comboBox_layeringCount = combo(page_4, "comboBox_layeringCount");
        // Each count is half of the one before, so row n holds 256 divided by 2 to the power n:
        // row 2 is 64. The numbers are the same in every language and are not translated.
        for (const char *count : {"256", "128", "64", "32"})
            comboBox_layeringCount->addItem(QLatin1String(count));
        label_11 = caption(page_4, "label_11", Texts::tr("步进深度(mm)"));
        lineEdit_StepNumber = numberField(page_4, "lineEdit_StepNumber", PropertyBarRules::layerStepDepth());
        label_26 = caption(page_4, "label_26", Texts::tr("步进填充角度"));
        // Starts at 30, while the step depth and the number of passes around it are given no
        // starting value.
        lineEdit_StepAngle = numberField(page_4, "lineEdit_StepAngle", PropertyBarRules::layerStepAngle(), 30);
        label_32 = caption(page_4, "label_32", Texts::tr("每层雕刻次数"));
        lineEdit_LaMination_Times = numberField(page_4, "lineEdit_LaMination_Times", PropertyBarRules::passesPerLayer());
        addRow(layers, 0, label_89, layeringCountLineEdit);
        layers->addWidget(comboBox_layeringCount, 1, 1);
        addRow(layers, 2, label_11, lineEdit_StepNumber);
        addRow(layers, 3, label_26, lineEdit_StepAngle);
        addRow(layers, 4, label_32, lineEdit_LaMination_Times);
        verticalLayout_24->addLayout(layers);
        pageLayout->addLayout(verticalLayout_24);
        pushButton = named<QPushButton>(page_4, "pushButton");
        pushButton->setText(Texts::tr("图片转矢量图"));
        pushButton->setMinimumHeight(31);
        // Set on the button itself, so these colours win over those the bar's sheet would give it.
        pushButton->setStyleSheet(QLatin1String(PushButtonStyle));
        pageLayout->addWidget(pushButton);
        pageLayout->addItem(fillRest());
    }
    stackedWidget->addWidget(page_4);

    // Page 3: codes.
    page_7 = named<QWidget>(stackedWidget, "page_7");
    {
        auto *pageLayout = new QVBoxLayout(page_7);
        ObjTypeLabel_4 = pageTitle(page_7, "ObjTypeLabel_4", Texts::tr("属性"));
        line_9 = separator(page_7, "line_9");
        pageLayout->addWidget(ObjTypeLabel_4);
        pageLayout->addWidget(line_9);

        gridLayout_8 = new QGridLayout;
        gridLayout_8->setObjectName(QStringLiteral("gridLayout_8"));
        gridLayout_8->setContentsMargins(6, 0, 0, 0);
        gridLayout_8->setColumnStretch(0, 1);
        gridLayout_8->setColumnStretch(1, 2);
        label_12 = caption(page_7, "label_12", Texts::tr("类型"));
        // The type and version boxes are created without entries; only the level box has a fixed
        // list.
        CodeTypeCB = combo(page_7, "CodeTypeCB");
        VersionLabel = caption(page_7, "VersionLabel", Texts::tr("版本"));
        CodeVersionCB = combo(page_7, "CodeVersionCB");
        LevelLabel = caption(page_7, "LevelLabel", Texts::tr("等级"));
        // These letters name the QR error correction levels from the weakest to the strongest, so
        // rows 0 to 3 run in rising order. They are symbols, not words, and stay untranslated.
        CodeLevelCB = combo(page_7, "CodeLevelCB",
                            {QStringLiteral("L"), QStringLiteral("M"), QStringLiteral("Q"), QStringLiteral("H")});
        addRow(gridLayout_8, 0, label_12, CodeTypeCB);
        addRow(gridLayout_8, 1, VersionLabel, CodeVersionCB);
        addRow(gridLayout_8, 2, LevelLabel, CodeLevelCB);
        pageLayout->addLayout(gridLayout_8);

        // Shared by the switches and the caption outside the grids, so that they line up with each
        // other.
        const QString indent = QStringLiteral("padding-left:7px;");
        ColorReverseCB = switchBox(page_7, "ColorReverseCB", Texts::tr("图像黑白反转"));
        ColorReverseCB->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        ColorReverseCB->setStyleSheet(indent);
        pageLayout->addWidget(ColorReverseCB);

        auto *zones = new QGridLayout;
        zones->setHorizontalSpacing(3);
        zones->setVerticalSpacing(3);
        zones->setContentsMargins(6, 0, 2, 0);
        zones->setColumnStretch(0, 1);
        zones->setColumnStretch(1, 1);
        label_48 = caption(page_7, "label_48", Texts::tr("两端留白(mm)"));
        // A plain field whose 0 is only text: no range is applied to it, unlike the two border
        // fields below, which are NumberFields and start at 1.
        WhitSpaceLE = field(page_7, "WhitSpaceLE", QStringLiteral("0"));
        label_31 = caption(page_7, "label_31", Texts::tr("左右边框(mm)"));
        LeftRightLE = numberField(page_7, "LeftRightLE", PropertyBarRules::leftRightBorder(), 1);
        label_36 = caption(page_7, "label_36", Texts::tr("上下边框(mm)"));
        TopBottomLE = numberField(page_7, "TopBottomLE", PropertyBarRules::topBottomBorder(), 1);
        addRow(zones, 0, label_48, WhitSpaceLE);
        addRow(zones, 1, label_31, LeftRightLE);
        addRow(zones, 2, label_36, TopBottomLE);
        pageLayout->addLayout(zones);

        ShowTextCB = switchBox(page_7, "ShowTextCB", Texts::tr("显示文本"));
        ShowTextCB->setStyleSheet(indent);
        pageLayout->addWidget(ShowTextCB);

        // The text controls are children of this box and not of the page, so hiding or disabling
        // the box acts on all of them at once.
        TextGroupBox = named<QGroupBox>(page_7, "TextGroupBox");
        verticalLayout_20 = new QVBoxLayout(TextGroupBox);
        verticalLayout_20->setObjectName(QStringLiteral("verticalLayout_20"));
        auto *texts = new QGridLayout;
        texts->setSpacing(8);
        texts->setColumnStretch(0, 1);
        texts->setColumnStretch(1, 2);
        label_30 = caption(TextGroupBox, "label_30", Texts::tr("字体类型"));
        // As on the text page, the row is the stored type: 0 for shx, 1 for TrueType.
        // showCodeFonts sets the index straight from the type.
        FontTypeCB = combo(TextGroupBox, "FontTypeCB", {Texts::tr("单线"), Texts::tr("双线")});
        // Created without text and kept low: it only fills the caption column beside the first shx
        // box. showCodeFontKind shows and hides it together with the shx boxes, as it does
        // label_45.
        label_44 = named<QLabel>(TextGroupBox, "label_44");
        label_44->setMaximumHeight(10);
        // The one visible caption for all three font boxes. It isn't among the widgets
        // showCodeFontKind toggles, so it stays whichever kind is shown.
        label_39 = caption(TextGroupBox, "label_39", Texts::tr("字体"));
        label_39->setMaximumHeight(26);
        label_45 = named<QLabel>(TextGroupBox, "label_45");
        label_45->setMaximumHeight(10);
        CodeShx1CB = combo(TextGroupBox, "CodeShx1CB");
        CodeShx2CB = combo(TextGroupBox, "CodeShx2CB");
        CodeTtfCB = combo(TextGroupBox, "CodeTtfCB");
        label_35 = caption(TextGroupBox, "label_35", Texts::tr("字高(mm)"));
        FontHeightLE = numberField(TextGroupBox, "FontHeightLE", PropertyBarRules::codeTextHeight(), 6);
        // Adds a check of its own to the range given by the rule. It is attached after the
        // starting value 6 was set, so that value was entered before the check existed.
        FontHeightLE->setCheck(&PropertyBarRules::heightOffGrid);
        label_37 = caption(TextGroupBox, "label_37", Texts::tr("字宽系数(mm)"));
        // Plain text, so both decimals of 1.00 stay; numberField would switch on the trimming of
        // zeros.
        FontWidthFactorLE = field(TextGroupBox, "FontWidthFactorLE", QStringLiteral("1.00"));
        label_38 = caption(TextGroupBox, "label_38", Texts::tr("间距(mm)"));
        ColSpaceLE = numberField(TextGroupBox, "ColSpaceLE", PropertyBarRules::codeTextSpacing(), 0);
        label_33 = caption(TextGroupBox, "label_33", Texts::tr("X方向偏移"));
        XOffsetLE = numberField(TextGroupBox, "XOffsetLE", PropertyBarRules::codeTextOffsetX(), 0);
        label_34 = caption(TextGroupBox, "label_34", Texts::tr("Y方向偏移"));
        YOffsetLE = numberField(TextGroupBox, "YOffsetLE", PropertyBarRules::codeTextOffsetY(), 0);
        addRow(texts, 0, label_30, FontTypeCB);
        // The shx boxes take rows 1 and 2 and the TrueType box row 3. They are never in the same
        // cell, so switching the kind needs only visibility changes and no new layout.
        addRow(texts, 1, label_44, CodeShx1CB);
        addRow(texts, 2, label_39, CodeShx2CB);
        addRow(texts, 3, label_45, CodeTtfCB);
        addRow(texts, 4, label_35, FontHeightLE);
        addRow(texts, 5, label_37, FontWidthFactorLE);
        addRow(texts, 6, label_38, ColSpaceLE);
        addRow(texts, 7, label_33, XOffsetLE);
        addRow(texts, 8, label_34, YOffsetLE);
        verticalLayout_20->addLayout(texts);
        pageLayout->addWidget(TextGroupBox);

        label_15 = caption(page_7, "label_15", Texts::tr("二维码内容"), 20);
        label_15->setStyleSheet(indent);
        pageLayout->addWidget(label_15);
        CodeTextEdit = named<QTextEdit>(page_7, "CodeTextEdit");
        // Like the editor of the text page, it keeps its hinted height and leaves spare room to
        // the spacer at the end.
        CodeTextEdit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        CodeTextEdit->setMinimumHeight(100);
        pageLayout->addWidget(CodeTextEdit);
        // Hidden until there is something to report, and a hidden label takes no space. Word wrap
        // lets a long message grow downwards instead of forcing the narrow bar wider.
        CodeErrorLabel = named<QLabel>(page_7, "CodeErrorLabel");
        CodeErrorLabel->setWordWrap(true);
        CodeErrorLabel->setStyleSheet(QStringLiteral("color: rgb(200, 30, 30); padding-left:8px;"));
        CodeErrorLabel->hide();
        pageLayout->addWidget(CodeErrorLabel);
        GS1CheckBox = switchBox(page_7, "GS1CheckBox", Texts::tr("GS1编码"));
        GS1CheckBox->setStyleSheet(indent);
        pageLayout->addWidget(GS1CheckBox);
        verticalLayout_7 = new QVBoxLayout;
        verticalLayout_7->setObjectName(QStringLiteral("verticalLayout_7"));
        EnableTextCheckBox2 = switchBox(page_7, "EnableTextCheckBox2", Texts::tr("使能变量文本"));
        EnableTextCheckBox2->setStyleSheet(indent);
        verticalLayout_7->addWidget(EnableTextCheckBox2);
        pageLayout->addLayout(verticalLayout_7);
        pageLayout->addItem(fillRest());
    }
    stackedWidget->addWidget(page_7);

    // Page 4: delay.
    page_3 = named<QWidget>(stackedWidget, "page_3");
    {
        auto *pageLayout = new QVBoxLayout(page_3);
        ObjTypeLabel_6 = pageTitle(page_3, "ObjTypeLabel_6", Texts::tr("属性"));
        line_11 = separator(page_3, "line_11");
        pageLayout->addWidget(ObjTypeLabel_6);
        pageLayout->addWidget(line_11);
        auto *row = new QHBoxLayout;
        row->setObjectName(QStringLiteral("horizontalLayout_4"));
        label_7 = caption(page_3, "label_7", Texts::tr("等待时间"));
        // Starts at 10, with the unit shown by a separate label behind the field, so the field
        // itself holds only the number.
        DelayTimeLineEdit = numberField(page_3, "DelayTimeLineEdit", PropertyBarRules::delay(), 10);
        label_6 = caption(page_3, "label_6", QStringLiteral("ms"));
        row->addWidget(label_7);
        // Takes the free width between caption and field, which moves the field and its unit to
        // the right edge.
        row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        row->addWidget(DelayTimeLineEdit);
        row->addWidget(label_6);
        pageLayout->addLayout(row);
        pageLayout->addItem(fillRest());
    }
    stackedWidget->addWidget(page_3);

    // Page 5: colour image.
    page_5 = named<QWidget>(stackedWidget, "page_5");
    {
        auto *pageLayout = new QVBoxLayout(page_5);
        ObjTypeLabel_5 = pageTitle(page_5, "ObjTypeLabel_5", Texts::tr("属性"));
        line_10 = separator(page_5, "line_10");
        pageLayout->addWidget(ObjTypeLabel_5);
        pageLayout->addWidget(line_10);
        auto *grid = new QGridLayout;
        grid->setObjectName(QStringLiteral("gridLayout_11"));
        label_23 = caption(page_5, "label_23", Texts::tr("颜色合并程度"));
        // Starts at 4. According to the tooltip, contours are merged by colour similarity and a
        // larger value merges more of them.
        lineEdit_ColorBlendingDegree = numberField(page_5, "lineEdit_ColorBlendingDegree", PropertyBarRules::colourBlending(), 4);
        lineEdit_ColorBlendingDegree->setToolTip(Texts::tr("根据颜色相似度合并轮廓,值越大，合并程度越高"));
        configurationBtn = named<QPushButton>(page_5, "configurationBtn");
        configurationBtn->setText(Texts::tr("配置"));
        configurationBtn->setMinimumHeight(31);
        addRow(grid, 0, label_23, lineEdit_ColorBlendingDegree);
        // Occupies the caption column of the button's row, so the button stands under the field
        // and not under the caption.
        grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
        grid->addWidget(configurationBtn, 1, 1);
        // The page's stretching space sits inside the grid as its last row here, instead of
        // following the grid as a separate fillRest item.
        grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);
        pageLayout->addLayout(grid);
    }
    stackedWidget->addWidget(page_5);
    // Opens on index 3, the code page. It has to come after the pages are added, because
    // QStackedWidget has no page 3 to select before that.
    stackedWidget->setCurrentIndex(3);

    // Connects slots of the bar named on_object_signal to the child with that object name, for
    // example on_FontTypeComboBox_currentIndexChanged to the text page's kind box. It must stay
    // last: children created later would not be found, and the entries and starting values set
    // above would otherwise already run those slots on a half-built form. Renaming a control
    // silently breaks its connection, as the names are matched only at run time.
    QMetaObject::connectSlotsByName(bar);
}
