/*
 * Builds a main window's controls in code and keeps them as plain pointers on a form object, which
 * the window then uses directly. setupUi creates and styles the controls, arranges them in two
 * columns (picture pages on the left, settings, log and region choice on the right), then calls
 * retranslateUi for the captions and connects the window's slots by name. Qt's parent tree owns
 * the controls, so the form frees nothing and its pointers are valid only while the window lives.
 * retranslateUi uses pointers that setupUi assigns, so it can run only after it.
 */
#include "MainWindowForm.h"

#include "roi/ROIGraphicsView.h"
#include "widgets/MyLabel.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QVBoxLayout>

#include <type_traits>

namespace {
// Gives the form a static tr() with the context "MainWindow", because the form class is no
// QObject. Translation files are searched by this context, so under another name the captions
// would stay untranslated.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};
} // namespace

namespace Ui {

namespace {
// The check mark image comes from the program's resources when it has one;
// the filled indicator shows the state either way.
const char WindowStyle[] = R"(
QMainWindow#MainWindow, QWidget#centralwidget { background: white; }
QCheckBox::indicator { width: 12px; height: 12px; border: 1px solid #888888; background: white; }
QCheckBox::indicator:checked { background: #158cc5; border-color: #158cc5; image: url(:/image/gouxuan.png); }
QCheckBox::indicator:pressed { background: #b0b0b0; }
QComboBox#comboROIType, QComboBox#comboBox_matchingMethod {
    border: 1px solid gray; border-radius: 3px; padding-left: 10px; background: white; }
QComboBox#comboROIType::drop-down, QComboBox#comboBox_matchingMethod::drop-down { width: 25px; border: none; }
QComboBox#comboROIType::down-arrow, QComboBox#comboBox_matchingMethod::down-arrow {
    image: url(:/image/icon_sources/downArrow.png); width: 18px; height: 20px; }
)";

// Without a selector the rule covers the widget and its children as well.
const char PictureStyle[] = "background-color: rgb(95, 95, 95);";
const char EditStyle[] = "QLineEdit { border: 1px solid gray; border-radius: 3px; padding-left: 10px; }";
// The hover image is swapped by the style sheet alone, so no event handling is needed for it.
const char TipStyle[] = "QLabel { image: url(:/image/icon_sources/tip1.png); background-position: center; "
                        "background-repeat: no-repeat; }"
                        "QLabel:hover { image: url(:/image/icon_sources/tip2.png); }";
// Repeats the indicator rules of WindowStyle. A widget's own sheet wins over its ancestors', so a
// change made only in WindowStyle does not reach the check boxes that carry this one.
const char CheckStyle[] = "QCheckBox::indicator { width: 12px; height: 12px; border: 1px solid #888888; background: white; }"
                          "QCheckBox::indicator:checked { background: #158cc5; border-color: #158cc5; image: url(:/image/gouxuan.png); }"
                          "QCheckBox::indicator:pressed { background: #b0b0b0; }";
const char PrimaryStyle[] = "QPushButton { border: none; border-radius: 3px; color: white; background: #158cc5; "
                            "min-height: 26px; padding: 0 8px; }"
                            "QPushButton:hover { background: #02b5ec; }"
                            "QPushButton:pressed { background: #106c96; }"
                            "QPushButton:disabled { background: #9cc6db; color: #eef4f8; }";
const char SecondaryStyle[] = "QPushButton { color: black; background: white; border: 1px solid #158cc5; "
                              "border-radius: 3px; min-height: 26px; padding: 0 8px; }"
                              "QPushButton:hover { color: white; background: #158cc5; }"
                              "QPushButton:pressed { color: white; background: #106c96; }"
                              "QPushButton:disabled { color: #a0a0a0; border-color: #c8d8e2; }";

// Returns the widget it was given, with its own type, so creating, naming and styling fit in one
// assignment. Name and style are read as Latin-1, so they must stay plain ASCII. Without a style
// the widget takes its look from the window's sheet.
template <typename T> T *named(T *widget, const char *name, const char *style = nullptr)
{
    widget->setObjectName(QLatin1String(name));
    // Decided at compile time because QAction also comes through here and has no setStyleSheet; an
    // ordinary if would not compile for it.
    if constexpr (std::is_base_of_v<QWidget, T>) {
        if (style)
            widget->setStyleSheet(QLatin1String(style));
    }
    return widget;
}

// The label has no text or pixmap, only a style sheet image, so the fixed size is what gives the
// icon its room.
QLabel *tipLabel(QWidget *parent, const char *name)
{
    auto *label = named(new QLabel(parent), name, TipStyle);
    label->setFixedSize(18, 18);
    return label;
}

// Sets only name, look and size. The narrow maximum leaves the width of the row to the caption
// beside the field.
NumberField *paramEdit(QWidget *parent, const char *name)
{
    auto *edit = named(new NumberField(parent), name, EditStyle);
    edit->setMaximumWidth(60);
    edit->setMinimumHeight(25);
    return edit;
}
} // namespace

// Meant to be called once for a window: a second call would build a second set of controls and
// overwrite the pointers to the first.
void MainWindow::setupUi(QMainWindow *window)
{
    // The window's sheet selects QMainWindow#MainWindow and QWidget#centralwidget, so renaming
    // either object drops its white background.
    window->setObjectName(QStringLiteral("MainWindow"));
    window->resize(1182, 740);
    window->setStyleSheet(QLatin1String(WindowStyle));

    actionCamera = named(new QAction(window), "actionCamera");
    actioncalibration = named(new QAction(window), "actioncalibration");
    actionLoad = named(new QAction(window), "actionLoad");

    centralwidget = named(new QWidget(window), "centralwidget");
    auto *grid = new QGridLayout(centralwidget);

    stackedWidget = named(new QStackedWidget(centralwidget), "stackedWidget");
    // Created without a parent; addWidget on the stack below takes ownership. The same holds for
    // page_2.
    page = named(new QWidget, "page");
    auto *pageLayout = new QVBoxLayout(page);
    label = named(new MyLabel(page), "label", PictureStyle);
    label->setFixedSize(640, 640);
    pageLayout->addWidget(label);
    stackedWidget->addWidget(page);
    page_2 = named(new QWidget, "page_2");
    auto *page2Layout = new QVBoxLayout(page_2);
    // Without margins the view fills its page to the edge.
    page2Layout->setContentsMargins(0, 0, 0, 0);
    graphicsView = named(new ROIGraphicsView(page_2), "graphicsView");
    graphicsView->setMinimumSize(640, 640);
    page2Layout->addWidget(graphicsView);
    stackedWidget->addWidget(page_2);
    // The stack shows the first page added unless told otherwise, so the page with the graphics
    // view has to be chosen explicitly.
    stackedWidget->setCurrentWidget(page_2);
    grid->addWidget(stackedWidget, 0, 0, 2, 1);

    // This layout has no parent until the grid takes it in near the end. Its widgets are therefore
    // created with centralwidget or a group box as parent, so they have an owner from the start.
    auto *right = new QVBoxLayout;
    groupBox = named(new QGroupBox(centralwidget), "groupBox");
    groupBox->setMinimumWidth(230);
    auto *params = new QGridLayout(groupBox);
    label_3 = named(new QLabel(groupBox), "label_3");
    lineEdit_Num = paramEdit(groupBox, "lineEdit_Num");
    label_matchNum = tipLabel(groupBox, "label_matchNum");
    label_4 = named(new QLabel(groupBox), "label_4");
    lineEdit_Score = paramEdit(groupBox, "lineEdit_Score");
    label_matchScore = tipLabel(groupBox, "label_matchScore");
    label_5 = named(new QLabel(groupBox), "label_5");
    lineEdit_iouThreshold = paramEdit(groupBox, "lineEdit_iouThreshold");
    label_OverlapRatio = tipLabel(groupBox, "label_OverlapRatio");
    label_6 = named(new QLabel(groupBox), "label_6");
    lineEdit_defectRatio = paramEdit(groupBox, "lineEdit_defectRatio");
    label_DifferenceRatio = tipLabel(groupBox, "label_DifferenceRatio");
    label_9 = named(new QLabel(groupBox), "label_9");
    comboBox_matchingMethod = named(new QComboBox(groupBox), "comboBox_matchingMethod");
    // Empty entries only reserve the indexes; retranslateUi fills in their texts. Index 0 is NCC
    // and 1 is edge features, the same numbering the matching runs use for MatchMethod.
    comboBox_matchingMethod->addItem(QString());
    comboBox_matchingMethod->addItem(QString());
    checkBox = named(new QCheckBox(groupBox), "checkBox", CheckStyle);
    checkBox->setChecked(true);
    checkBox_AutomaticMasking = named(new QCheckBox(groupBox), "checkBox_AutomaticMasking", CheckStyle);
    AdvancedBtn = named(new QPushButton(groupBox), "AdvancedBtn", PrimaryStyle);
    ManualCorMaskBtn = named(new QPushButton(groupBox), "ManualCorMaskBtn", PrimaryStyle);

    // Ties each caption to its field and tip, so the order of this table is the order of the rows
    // on screen.
    const struct
    {
        QLabel *name;
        QWidget *edit;
        QLabel *tip;
    } rows[] = {{label_3, lineEdit_Num, label_matchNum},
                {label_4, lineEdit_Score, label_matchScore},
                {label_5, lineEdit_iouThreshold, label_OverlapRatio},
                {label_6, lineEdit_defectRatio, label_DifferenceRatio}};
    // Next free grid row, carried on through the rest of the group. The loop leaves it at 4, so
    // the method caption takes row 4, its box row 5, the check boxes row 6 and the Advanced
    // button's row is 7.
    int row = 0;
    for (const auto &r : rows) {
        params->addWidget(r.name, row, 0);
        params->addWidget(r.edit, row, 1);
        params->addWidget(r.tip, row, 2);
        ++row;
    }
    // The method names are long in some languages: the box has the group's
    // whole width, under its caption.
    params->addWidget(label_9, row++, 0, 1, 3);
    params->addWidget(comboBox_matchingMethod, row++, 0, 1, 3);
    // Two controls share a row: the first uses row as it is, the second advances it. Moving the
    // increment to the first would put the pair on different rows.
    params->addWidget(checkBox, row, 0);
    params->addWidget(checkBox_AutomaticMasking, row++, 1, 1, 2);
    params->addWidget(AdvancedBtn, row, 0);
    params->addWidget(ManualCorMaskBtn, row++, 1, 1, 2);

    drawRoi = named(new QPushButton(groupBox), "drawRoi", SecondaryStyle);
    trainModel = named(new QPushButton(groupBox), "trainModel", PrimaryStyle);
    SaveModel = named(new QPushButton(groupBox), "SaveModel", SecondaryStyle);
    ReadModelBtn = named(new QPushButton(groupBox), "ReadModelBtn", PrimaryStyle);
    getImageBtn = named(new QPushButton(groupBox), "getImageBtn", SecondaryStyle);
    Execute = named(new QPushButton(groupBox), "Execute", PrimaryStyle);
    // Three pairs fill rows 8 to 10; the full-width buttons after them take 11 to 13.
    params->addWidget(drawRoi, row, 0);
    params->addWidget(trainModel, row++, 1, 1, 2);
    params->addWidget(SaveModel, row, 0);
    params->addWidget(ReadModelBtn, row++, 1, 1, 2);
    params->addWidget(getImageBtn, row, 0);
    params->addWidget(Execute, row++, 1, 1, 2);
    saveSourceAndMode = named(new QPushButton(groupBox), "saveSourceAndMode", PrimaryStyle);
    EdgeMatchBtn = named(new QPushButton(groupBox), "EdgeMatchBtn", PrimaryStyle);
    ViewBestEdgePointsBtn = named(new QPushButton(groupBox), "ViewBestEdgePointsBtn", PrimaryStyle);
    params->addWidget(saveSourceAndMode, row++, 0, 1, 3);
    params->addWidget(EdgeMatchBtn, row++, 0, 1, 3);
    params->addWidget(ViewBestEdgePointsBtn, row++, 0, 1, 3);
    right->addWidget(groupBox);

    groupBox_2 = named(new QGroupBox(centralwidget), "groupBox_2");
    auto *methodRow = new QHBoxLayout(groupBox_2);
    label_8 = named(new QLabel(groupBox_2), "label_8");
    matchingMethodCB = named(new QComboBox(groupBox_2), "matchingMethodCB");
    // Four placeholders for indexes 0 to 3. retranslateUi sets the texts by index and adds no
    // entries, so this count has to match the texts there.
    for (int i = 0; i < 4; ++i)
        matchingMethodCB->addItem(QString());
    methodRow->addWidget(label_8);
    methodRow->addWidget(matchingMethodCB);
    right->addWidget(groupBox_2);

    ModelLabel = named(new QLabel(centralwidget), "ModelLabel", PictureStyle);
    ModelLabel->setMinimumSize(230, 160);
    ModelLabel->setAlignment(Qt::AlignCenter);
    right->addWidget(ModelLabel);

    auto *logRow = new QHBoxLayout;
    label_2 = named(new QLabel(centralwidget), "label_2");
    pushButton = named(new QPushButton(centralwidget), "pushButton", PrimaryStyle);
    logRow->addWidget(label_2);
    // The stretch takes the free width and pushes the clear button to the right edge.
    logRow->addStretch();
    logRow->addWidget(pushButton);
    right->addLayout(logRow);
    LogTextEdit = named(new QTextEdit(centralwidget), "LogTextEdit");
    LogTextEdit->setReadOnly(true);
    // The log has the only stretch in this column, so it receives the spare height when the window
    // grows.
    right->addWidget(LogTextEdit, 1);

    auto *roiRow = new QHBoxLayout;
    label_7 = named(new QLabel(centralwidget), "label_7");
    // Stays empty here, and retranslateUi gives it no texts either; its entries have to be added
    // by the form's user.
    comboROIType = named(new QComboBox(centralwidget), "comboROIType");
    clearRoiBtn = named(new QPushButton(centralwidget), "clearRoiBtn", PrimaryStyle);
    roiRow->addWidget(label_7);
    roiRow->addWidget(comboROIType, 1);
    roiRow->addWidget(clearRoiBtn);
    right->addLayout(roiRow);

    // The four parameter fields get their rules and values from the window
    // (MainWindow::applyFieldRules): a retranslation must not reset what the
    // operator typed.

    grid->addLayout(right, 0, 1, 2, 1);
    // Extra width goes to the picture column, and the settings column keeps about its natural
    // width.
    grid->setColumnStretch(0, 1);
    window->setCentralWidget(centralwidget);

    menubar = named(new QMenuBar(window), "menubar");
    window->setMenuBar(menubar);
    statusbar = named(new QStatusBar(window), "statusbar");
    window->setStatusBar(statusbar);

    // Has to follow the creation of every control, since it writes through their pointers without
    // checking them.
    retranslateUi(window);
    // Searches the window's children by object name, so it comes after naming and parenting. Being
    // last also means that earlier changes, such as the checked box and the first combo entries,
    // do not call the slots connected here.
    QMetaObject::connectSlotsByName(window);
}

// Can be repeated on a language change. Combo entries are rewritten in place instead of cleared
// and added again, so the current selection survives and no index changes.
void MainWindow::retranslateUi(QMainWindow *window)
{
    window->setWindowTitle(Texts::tr("MainWindow"));
    // The source text is also the lookup key: with no translation loaded it is shown as written,
    // and editing it orphans its existing translations.
    actionCamera->setText(Texts::tr("相机"));
    actioncalibration->setText(Texts::tr("标定"));
    actionLoad->setText(Texts::tr("Load"));
    groupBox->setTitle(Texts::tr("参数设置"));
    label_4->setText(Texts::tr("匹配分数："));
    AdvancedBtn->setText(Texts::tr("高级"));
    checkBox_AutomaticMasking->setText(Texts::tr("自动掩码"));
    label_6->setText(Texts::tr("差异比率:"));
    label_5->setText(Texts::tr("重叠比率："));
    ManualCorMaskBtn->setText(Texts::tr("手动修正掩码"));
    label_3->setText(Texts::tr("匹配个数："));
    label_9->setText(Texts::tr("匹配方法"));
    comboBox_matchingMethod->setItemText(0, Texts::tr("NCC模版匹配"));
    comboBox_matchingMethod->setItemText(1, Texts::tr("边缘特征模版匹配"));
    checkBox->setText(Texts::tr("灰度图"));
    SaveModel->setText(Texts::tr("保存模版"));
    getImageBtn->setText(Texts::tr("取图"));
    ReadModelBtn->setText(Texts::tr("读取模版"));
    Execute->setText(Texts::tr("执行"));
    trainModel->setText(Texts::tr("训练模版"));
    drawRoi->setText(Texts::tr("截取模版"));
    saveSourceAndMode->setText(Texts::tr("保存源图像和模版图像"));
    EdgeMatchBtn->setText(Texts::tr("测试边缘模版匹配算法"));
    ViewBestEdgePointsBtn->setText(Texts::tr("查看最佳边缘点集"));
    groupBox_2->setTitle(QString());
    // The order must stay as it is, because the position of an entry is what code reading the
    // current index sees.
    matchingMethodCB->setItemText(0, Texts::tr("金字塔模板匹配"));
    matchingMethodCB->setItemText(1, Texts::tr("ORB 特征点匹配"));
    matchingMethodCB->setItemText(2, Texts::tr("特征点模式融合匹配"));
    matchingMethodCB->setItemText(3, Texts::tr("轮廓检测"));
    label_8->setText(Texts::tr("匹配方法"));
    label_2->setText(Texts::tr("日志"));
    pushButton->setText(Texts::tr("清空日志"));
    label_7->setText(Texts::tr("截取类型"));
    clearRoiBtn->setText(Texts::tr("清除"));
}

} // namespace Ui
