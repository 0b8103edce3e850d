/*
 * Builds the colour-marking page in code: setupUi creates every control as a child of the page,
 * gives it an object name, then arranges the two views and the column of controls in a grid. The
 * object names do double duty, since the style sheet selects buttons by them and the page's slots
 * are connected through them. A renamed control therefore has to be renamed in the style sheet and
 * in the matching slot as well.
 */
#include "MarkColours/MarkColoursForm.h"

#include "GeneralWidget/CustomComboBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGraphicsView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The # selectors match object names, so a button created under another name falls back to the
// default look without any error. The bare class selectors at the end reach every combo box, spin
// box and view inside the page.
const char *pageStyle =
    "QWidget#MarkColoursWidget { background-color: white; }\n"
    "QPushButton#ClearColourBtn, QPushButton#deleteCounterBtn, QPushButton#RecoloringBtn,"
    " QPushButton#btn_ok, QPushButton#SetNumberingColorBtn, QPushButton#btn_highlightColor {"
    " border: 1px solid #158cc5; border-radius: 3px; color: #158cc5; background-color: white;"
    " min-height: 28px; padding: 0 8px; }\n"
    "QPushButton#ClearColourBtn:hover, QPushButton#deleteCounterBtn:hover, QPushButton#RecoloringBtn:hover,"
    " QPushButton#btn_ok:hover, QPushButton#SetNumberingColorBtn:hover, QPushButton#btn_highlightColor:hover {"
    " background-color: #158cc5; color: white; }\n"
    "QPushButton#AdvanceBtn { background-color: #158cc5; color: white; border-radius: 3px; min-height: 28px; }\n"
    "QPushButton#AdvanceBtn:hover { background-color: #02b5ec; }\n"
    "QPushButton#AdvanceBtn:pressed { background-color: #106c96; }\n"
    "QComboBox { border: 1px solid #d0d0d0; border-radius: 3px; min-height: 26px; padding-left: 6px; }\n"
    "QDoubleSpinBox { border: 1px solid #d0d0d0; border-radius: 3px; min-height: 26px; }\n"
    "QGraphicsView { border: 1px solid #d0d0d0; background-color: #f4f4f4; }\n";

// Texts of this file belong to the context of the widget that shows them.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(MarkColoursWidget)
};

// Creates a child of the page, which owns it from then on; the form keeps plain pointers and
// deletes nothing. T needs a constructor that takes the parent alone.
template <typename T>
T *named(QWidget *page, const char *name)
{
    auto *w = new T(page);
    w->setObjectName(QLatin1String(name));
    return w;
}

// A label, button or check box with its object name and translated text.
template <typename T> T *titled(QWidget *page, const char *name, const QString &source)
{
    // The text arrives already translated: the literals stand inside Texts::tr() at the call,
    // where Qt's extraction tool can find them.
    T *w = named<T>(page, name);
    w->setText(source);
    return w;
}

} // namespace

// Must run once on a page without a layout, before any member of the form is used, as they are all
// null until then. The page gets its own object name first because the style sheet's background
// rule selects it by that name.
void MarkColoursForm::setupUi(QWidget *page)
{
    page->setObjectName(QStringLiteral("MarkColoursWidget"));
    page->setWindowTitle(QStringLiteral("Form"));
    page->resize(1280, 720);
    page->setStyleSheet(QLatin1String(pageStyle));

    originalGraphicsView = named<QGraphicsView>(page, "originalGraphicsView");
    selectedGraphicsView = named<QGraphicsView>(page, "selectedGraphicsView");

    label = titled<QLabel>(page, "label", Texts::tr("轮廓号："));
    contourComboBox = named<QComboBox>(page, "contourComboBox");
    label_3 = titled<QLabel>(page, "label_3", Texts::tr("当前色组名："));
    label_currentColourName = named<QLabel>(page, "label_currentColourName");
    checkBox_setColorNumber = titled<QCheckBox>(page, "checkBox_setColorNumber", Texts::tr("设置色号"));
    label_6 = titled<QLabel>(page, "label_6", Texts::tr("色组号："));
    label_6->setFont(QFont(QStringLiteral("Microsoft YaHei UI")));
    widget_colourNum = named<CustomComboBox>(page, "widget_colourNum");
    comboBox_colourNum = named<QComboBox>(page, "comboBox_colourNum");
    // This caption ends in an ASCII colon while label_6 has a full-width one, so the two are
    // separate source strings and each needs its own translation.
    label_2 = titled<QLabel>(page, "label_2", Texts::tr("色组号:"));
    label_5 = titled<QLabel>(page, "label_5", Texts::tr("色组名："));
    label_colorName = named<QLabel>(page, "label_colorName");
    ClearColourBtn = titled<QPushButton>(page, "ClearColourBtn", Texts::tr("清除当前色号"));
    checkBox_deleteContour = titled<QCheckBox>(page, "checkBox_deleteContour", Texts::tr("删除轮廓"));
    deleteCounterBtn = titled<QPushButton>(page, "deleteCounterBtn", Texts::tr("删除轮廓"));
    RecoloringBtn = titled<QPushButton>(page, "RecoloringBtn", Texts::tr("重新自动配色"));
    AdvanceBtn = titled<QPushButton>(page, "AdvanceBtn", Texts::tr("高级"));
    checkBox_showLabel = titled<QCheckBox>(page, "checkBox_showLabel", Texts::tr("显示所有轮廓号"));
    checkBox_showCurrentLabel = titled<QCheckBox>(page, "checkBox_showCurrentLabel", Texts::tr("只显示选中轮廓号"));
    SetNumberingColorBtn = titled<QPushButton>(page, "SetNumberingColorBtn", Texts::tr("设置编号颜色"));
    checkBox_showOnlySelected = titled<QCheckBox>(page, "checkBox_showOnlySelected", Texts::tr("专注模式"));
    label_4 = titled<QLabel>(page, "label_4", Texts::tr("设置高亮轮廓粗细"));
    doubleSpinBox_highlightWidth = named<QDoubleSpinBox>(page, "doubleSpinBox_highlightWidth");
    // One decimal and a lower bound of 1.0 are set before the value, so 5.5 is stored as it
    // stands; a value below the minimum would be raised to it.
    doubleSpinBox_highlightWidth->setDecimals(1);
    doubleSpinBox_highlightWidth->setMinimum(1.0);
    doubleSpinBox_highlightWidth->setValue(5.5);
    btn_highlightColor = titled<QPushButton>(page, "btn_highlightColor", Texts::tr("设置高亮轮廓颜色"));
    btn_ok = titled<QPushButton>(page, "btn_ok", Texts::tr("确定"));

    // Puts a caption and its field on one line. The stretch of 1 gives the field the spare width
    // and leaves the caption at its natural size. The line has no parent until addLayout() hands
    // it to the column.
    const auto row = [](QWidget *caption, QWidget *field) {
        auto *line = new QHBoxLayout;
        line->addWidget(caption);
        line->addWidget(field, 1);
        return line;
    };
    auto *controls = new QVBoxLayout;
    controls->addLayout(row(label, contourComboBox));
    controls->addLayout(row(label_3, label_currentColourName));
    controls->addWidget(checkBox_setColorNumber);
    controls->addLayout(row(label_6, widget_colourNum));
    controls->addLayout(row(label_2, comboBox_colourNum));
    controls->addLayout(row(label_5, label_colorName));
    controls->addWidget(ClearColourBtn);
    controls->addWidget(checkBox_deleteContour);
    controls->addWidget(deleteCounterBtn);
    controls->addWidget(RecoloringBtn);
    controls->addWidget(AdvanceBtn);
    controls->addSpacing(12);
    controls->addWidget(checkBox_showLabel);
    controls->addWidget(checkBox_showCurrentLabel);
    controls->addWidget(SetNumberingColorBtn);
    controls->addWidget(checkBox_showOnlySelected);
    controls->addLayout(row(label_4, doubleSpinBox_highlightWidth));
    controls->addWidget(btn_highlightColor);
    // Takes up the free height, which keeps btn_ok at the bottom of the column however tall the
    // window is.
    controls->addStretch();
    controls->addWidget(btn_ok);

    auto *grid = new QGridLayout(page);
    grid->addWidget(originalGraphicsView, 0, 0);
    grid->addWidget(selectedGraphicsView, 0, 1);
    grid->addLayout(controls, 0, 2);
    // The columns share the width 5:5:2. At 1280 pixels that is roughly 533, 533 and 213, before
    // margins, spacing and minimum widths are taken into account.
    grid->setColumnStretch(0, 5);
    grid->setColumnStretch(1, 5);
    grid->setColumnStretch(2, 2);
}
