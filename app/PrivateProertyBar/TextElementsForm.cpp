/*
 * Creates the element editor's controls and layouts in code and leaves the ones the editor needs
 * in the pointers of TextElementsForm. setupUi() makes the kind buttons, the shared text line, the
 * page stack and the OK and Cancel buttons, and calls one function for each page that has
 * controls. No signal is connected here, so the owner has to run setupUi() first and connect
 * afterwards; until then the pointers are null. It is meant to run once per form, because
 * contentCB, delimiterCB and offsets are appended to and a second run would double them.
 */
#include "PrivateProertyBar/TextElementsForm.h"

#include "NumberField.h"
#include "PrivateProertyBar/TextElementRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Returns the widget with its own type, so that a control can be created, named and stored in one
// expression. The editor's style sheet selects by these names, as in QPushButton#addBtn, so a
// renamed control loses its look without any error.
template<typename W>
W *named(W *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The rule is fixed at creation, but the editor may replace it later with setRule(), as it does
// for the current number and the file's row and column.
NumberField *elementField(QWidget *parent, const char *name, const NumberRule &rule)
{
    return named(new NumberField(rule, parent), name);
}

QLineEdit *plainEdit(QWidget *parent, const char *name)
{
    return named(new QLineEdit(parent), name);
}

// ElementsTexts of this file belong to the context of the widget that shows them.
struct ElementsTexts
{
    Q_DECLARE_TR_FUNCTIONS(TextElementsWidget)
};

// Takes two grid columns: the label in the given one and the field in the next. The label gets the
// field's parent, so the field must already have been created inside its box. A second pair on the
// same row therefore starts at column + 2.
void addRow(QGridLayout *grid, int row, int column, const QString &label, QWidget *field)
{
    grid->addWidget(new QLabel(label, field->parentWidget()), row, column);
    grid->addWidget(field, row, column + 1);
}

// Builds the serial number page: the number box above and the cutter box below it. The page has no
// parent yet; the stack takes it over when setupUi() adds it, and the boxes belong to the page.
QWidget *serialPage(TextElementsForm &f)
{
    auto *page = named(new QWidget, "page");
    auto *box = named(new QGroupBox(page), "groupBox_8");
    auto *grid = new QGridLayout(box);
    f.MinimumSeqNumLineEdit = elementField(box, "MinimumSeqNumLineEdit", TextElementRules::minimum());
    f.MaximumSeqNumLineEdit = elementField(box, "MaximumSeqNumLineEdit", TextElementRules::maximum());
    // 0 to 9999 is only a starting range, equal to the one resetSerialPage() sets;
    // followSerialRange() replaces it with the minimum and maximum in force.
    f.CurrentSeqNumLineEdit = elementField(box, "CurrentSeqNumLineEdit", TextElementRules::current(0, 9999));
    f.SeqSteplineEdit = elementField(box, "SeqSteplineEdit", TextElementRules::step());
    f.SeqBitlineEdit = elementField(box, "SeqBitlineEdit", TextElementRules::digits());
    f.FillInlineEdit = elementField(box, "FillInlineEdit", TextElementRules::fillDigit());
    f.SeqPrintNumLineEdit = elementField(box, "SeqPrintNumLineEdit", TextElementRules::printsPerNumber());
    f.CurrentSeriNumLineEdit = elementField(box, "CurrentSeriNumLineEdit", TextElementRules::currentPrint());
    // The editor connects the preview and checks the values on OK by going through this list. A
    // number field added to the page but left out of it would neither refresh the preview nor be
    // checked.
    f.serialFields = {f.MinimumSeqNumLineEdit, f.MaximumSeqNumLineEdit, f.CurrentSeqNumLineEdit, f.SeqSteplineEdit,
                      f.SeqBitlineEdit,        f.FillInlineEdit,        f.SeqPrintNumLineEdit,   f.CurrentSeriNumLineEdit};
    f.BaseSystemComboBox = named(new QComboBox(box), "BaseSystemComboBox");
    // The entries must stay plain numbers: getSerialParam() converts the chosen text to the base,
    // and showSerialData() finds a stored base by its text. Entry 0, base 10, is also the fallback
    // for a base that is not listed.
    f.BaseSystemComboBox->addItems({QStringLiteral("10"), QStringLiteral("2"), QStringLiteral("8"), QStringLiteral("16")});
    f.StartTypeResetNumCB = named(new QCheckBox(ElementsTexts::tr("开始打码重置流水号数"), box), "StartTypeResetNumCB");
    addRow(grid, 0, 0, ElementsTexts::tr("最小序号"), f.MinimumSeqNumLineEdit);
    addRow(grid, 0, 2, ElementsTexts::tr("最大序号"), f.MaximumSeqNumLineEdit);
    addRow(grid, 1, 0, ElementsTexts::tr("当前序号"), f.CurrentSeqNumLineEdit);
    addRow(grid, 1, 2, ElementsTexts::tr("序号步进"), f.SeqSteplineEdit);
    addRow(grid, 2, 0, ElementsTexts::tr("序号位数"), f.SeqBitlineEdit);
    // The check box brings its own caption, so it spans both the label and the field column of the
    // right half.
    grid->addWidget(f.StartTypeResetNumCB, 2, 2, 1, 2);
    addRow(grid, 3, 0, ElementsTexts::tr("补位序号"), f.FillInlineEdit);
    addRow(grid, 3, 2, ElementsTexts::tr("序号打印次数"), f.SeqPrintNumLineEdit);
    addRow(grid, 4, 0, ElementsTexts::tr("当前流水号数"), f.CurrentSeriNumLineEdit);
    addRow(grid, 4, 2, ElementsTexts::tr("序号转化为进制"), f.BaseSystemComboBox);
    f.removeZeroCB = named(new QCheckBox(ElementsTexts::tr("将前置0去除(0043->43)"), box), "removeZeroCB");
    f.AutoLoopCB = named(new QCheckBox(ElementsTexts::tr("达到最小或最大后自动循环"), box), "AutoLoopCB");
    f.CuttingKnifeCB = named(
        new QCheckBox(ElementsTexts::tr("开启切刀信号输出(打标完成后将启动输出，信号输出时长和延时输出时间可在IO页面配置)"), box),
        "CuttingKnifeCB");
    grid->addWidget(f.removeZeroCB, 5, 0, 1, 4);
    grid->addWidget(f.AutoLoopCB, 6, 0, 1, 4);
    grid->addWidget(f.CuttingKnifeCB, 7, 0, 1, 4);

    f.groupBox_9 = named(new QGroupBox(page), "groupBox_9");
    auto *cut = new QGridLayout(f.groupBox_9);
    // These are plain edits without a rule. The interval and offset are converted with toInt()
    // when the record is filled, so a text that is no integer counts as 0.
    f.cutIntervalLE = plainEdit(f.groupBox_9, "cutIntervalLE");
    f.cutOffsetLE = plainEdit(f.groupBox_9, "cutOffsetLE");
    f.EndEarlyLineEdit = plainEdit(f.groupBox_9, "EndEarlyLineEdit");
    addRow(cut, 0, 0, ElementsTexts::tr("每隔几个输出一次"), f.cutIntervalLE);
    cut->addWidget(named(new QRadioButton(ElementsTexts::tr("提前输出几个"), f.groupBox_9), "radioButton"), 1, 0);
    auto *later = named(new QRadioButton(ElementsTexts::tr("延后输出几个"), f.groupBox_9), "radioButton_2");
    // Radio buttons with the same parent exclude each other, so this choice is independent of the
    // kind buttons, which sit in another box.
    later->setChecked(true);
    cut->addWidget(later, 1, 1);
    cut->addWidget(f.cutOffsetLE, 1, 2);
    addRow(cut, 2, 0, ElementsTexts::tr("结束系列号提前："), f.EndEarlyLineEdit);
    cut->addWidget(new QLabel(ElementsTexts::tr("比如：隔5提前一个，将在第4,9,14...输出信号；隔5延后 1个，将在第6,11,16...输出信号"),
                              f.groupBox_9),
                   3, 0, 1, 3);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(box);
    layout->addWidget(f.groupBox_9);
    layout->addStretch();
    return page;
}

// Builds the date page: a row of boxes for composing a format on top, and below it the list of
// formats beside the offsets and the custom name settings.
QWidget *datePage(TextElementsForm &f)
{
    auto *page = named(new QWidget, "page_2");
    auto *combos = new QGridLayout;
    // The Add slot passes the shown texts, not the indexes, to ElementTexts::buildCustomFormat(),
    // so this wording is what that function receives. The first entry means no unit, and the slot
    // returns to it after a format was added.
    const QStringList units = {ElementsTexts::tr("无"), ElementsTexts::tr("年"), ElementsTexts::tr("月"), ElementsTexts::tr("日"), ElementsTexts::tr("时"), ElementsTexts::tr("分"), ElementsTexts::tr("秒")};
    // The same holds for the separators: their text is passed on, and entry 0 stands for none.
    const QStringList separators = {ElementsTexts::tr("无"),           QStringLiteral("-"), QStringLiteral("/"),
                                    QStringLiteral("."), QStringLiteral(":"), QStringLiteral(" "),
                                    QStringLiteral(","), QStringLiteral("|"), QStringLiteral("_")};
    // Content boxes take the even columns and separators the odd ones: for k = 2 the content is in
    // column 4 and its separator in column 5. Appending in this order keeps both lists in reading
    // order from left to right, which the Add slot relies on.
    for (int k = 0; k < 6; ++k) {
        auto *content = new QComboBox(page);
        content->setObjectName(QStringLiteral("contentCB%1").arg(k + 1));
        content->addItems(units);
        // Twelve columns share the row: each box keeps the width of its
        // entries, and the dialog grows to hold them.
        content->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        f.contentCB << content;
        combos->addWidget(new QLabel(ElementsTexts::tr("内容"), page), 0, 2 * k);
        combos->addWidget(content, 1, 2 * k);
        // Nothing follows the sixth unit, so there are only five separators, and column 11 stays
        // free for the Add button.
        if (k == 5)
            break;
        auto *separator = new QComboBox(page);
        separator->setObjectName(QStringLiteral("delimiterCB%1").arg(k + 1));
        separator->addItems(separators);
        separator->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        f.delimiterCB << separator;
        combos->addWidget(new QLabel(ElementsTexts::tr("分隔符"), page), 0, 2 * k + 1);
        combos->addWidget(separator, 1, 2 * k + 1);
    }
    f.addBtn = named(new QPushButton(ElementsTexts::tr("添加"), page), "addBtn");
    combos->addWidget(f.addBtn, 1, 11);

    f.deleteBtn = named(new QPushButton(ElementsTexts::tr("删除"), page), "deleteBtn");
    f.listWidget = named(new QListWidget(page), "listWidget");
    // The entries are QDateTime format strings and are used as they stand, both for the preview
    // and in the record. The editor's default format, yyyy/MM/dd, has to be among them for
    // resetDatePage() to select it.
    f.listWidget->addItems({QStringLiteral("yyyy/MM"), QStringLiteral("yyyy/MM/dd"), QStringLiteral("yyyy-MM"),
                            QStringLiteral("yyyy-MM-dd"), QStringLiteral("hh:mm:ss"), QStringLiteral("hh-mm-ss"),
                            QStringLiteral("hh:mm"), QStringLiteral("yyyy-MM-dd hh:mm:ss"),
                            QStringLiteral("yyyy-MM-dd hh-mm-ss"), QStringLiteral("yyyyMMdd")});
    auto *listHead = new QHBoxLayout;
    listHead->addWidget(named(new QLabel(ElementsTexts::tr("现有格式列表"), page), "label_10"));
    listHead->addStretch();
    listHead->addWidget(f.deleteBtn);
    auto *listColumn = new QVBoxLayout;
    listColumn->addLayout(listHead);
    listColumn->addWidget(f.listWidget);

    auto *offsetBox = named(new QGroupBox(page), "groupBox_6");
    auto *offsetGrid = new QGridLayout(offsetBox);
    // Names, labels, rules and the offsets list share one order: year, month, day, hour, minute,
    // second. The editor copies the offsets into its records by index, so a change of order here
    // would put values into the wrong unit.
    const char *const offsetNames[] = {"AnnualOffsetLE", "MoonOffsetLE", "DayOffsetLE",
                                       "HourOffsetLE",   "MinOffsetLE",  "SecondOffsetLE"};
    const QStringList offsetLabels = {ElementsTexts::tr("年-偏移"),  ElementsTexts::tr("月-偏移"),   ElementsTexts::tr("日-偏移"),
                                      ElementsTexts::tr("小时-偏移"), ElementsTexts::tr("分钟-偏移"), ElementsTexts::tr("秒-偏移")};
    for (int k = 0; k < 6; ++k) {
        NumberField *edit = elementField(offsetBox, offsetNames[k], TextElementRules::dateOffset(k));
        f.offsets << edit;
        // Two pairs fill each row: k = 3 gives row 1 with the label in column 2 and the field in
        // column 3.
        addRow(offsetGrid, k / 2, (k % 2) * 2, offsetLabels.at(k), edit);
    }
    auto *customBox = named(new QGroupBox(page), "groupBox_5");
    auto *customRow = new QHBoxLayout(customBox);
    f.CustomMapCheckBox = named(new QCheckBox(ElementsTexts::tr("使用自定义映射表"), customBox), "CustomMapCheckBox");
    f.CustomMapBtn = named(new QPushButton(ElementsTexts::tr("设置自定义对应映射表"), customBox), "CustomMapBtn");
    customRow->addWidget(f.CustomMapCheckBox);
    customRow->addWidget(f.CustomMapBtn);
    // This box has its own parent for its two radio buttons, which makes them a group of their
    // own. The editor hides it.
    f.groupBox_7 = named(new QGroupBox(page), "groupBox_7");
    auto *fixedRow = new QHBoxLayout(f.groupBox_7);
    fixedRow->addWidget(named(new QRadioButton(ElementsTexts::tr("以生产当天日期(可变)"), f.groupBox_7), "productDateRBtn"));
    f.CurrentDateRBtn = named(new QRadioButton(ElementsTexts::tr("以设置当前日期(不变)"), f.groupBox_7), "CurrentDateRBtn");
    f.CurrentDateRBtn->setChecked(true);
    fixedRow->addWidget(f.CurrentDateRBtn);

    auto *rightColumn = new QVBoxLayout;
    rightColumn->addWidget(named(new QLabel(ElementsTexts::tr("偏移"), page), "label_12"));
    rightColumn->addWidget(offsetBox);
    rightColumn->addWidget(named(new QLabel(ElementsTexts::tr("自定义日期"), page), "label_11"));
    rightColumn->addWidget(customBox);
    rightColumn->addWidget(f.groupBox_7);
    rightColumn->addStretch();
    auto *lower = new QHBoxLayout;
    lower->addLayout(listColumn, 1);
    lower->addLayout(rightColumn, 1);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(combos);
    layout->addLayout(lower);
    return page;
}

// Builds the file page: the path with row and column, the repeats, and the content of the chosen
// cell.
QWidget *filePage(TextElementsForm &f)
{
    auto *page = named(new QWidget, "page_4");
    auto *pathBox = named(new QGroupBox(page), "groupBox_4");
    auto *pathGrid = new QGridLayout(pathBox);
    f.fileReadPath = named(new QLineEdit(pathBox), "fileReadPath");
    // The path can only be set by the program, which keeps it in step with the rows that were
    // loaded; a path typed by hand would name a file nobody has read.
    f.fileReadPath->setReadOnly(true);
    f.EnableLoopsCB = named(new QCheckBox(ElementsTexts::tr("启用循环"), pathBox), "EnableLoopsCB");
    f.OpenFileBtn = named(new QPushButton(ElementsTexts::tr("打开文件"), pathBox), "OpenFileBtn");
    // No file is open yet, so the row and column start with the widest rules. The editor narrows
    // them once it knows the data.
    f.CurrentRowLE = elementField(pathBox, "CurrentRowLE", TextElementRules::fileRow());
    f.CurrentColLE = elementField(pathBox, "CurrentColLE", TextElementRules::fileColumn());
    pathGrid->addWidget(named(new QLabel(ElementsTexts::tr("文件路径:"), pathBox), "label_32"), 0, 0);
    pathGrid->addWidget(f.fileReadPath, 0, 1, 1, 2);
    pathGrid->addWidget(f.OpenFileBtn, 0, 3);
    pathGrid->addWidget(f.EnableLoopsCB, 1, 0, 1, 2);
    pathGrid->addWidget(named(new QLabel(ElementsTexts::tr("当前行"), pathBox), "label_22"), 2, 0);
    pathGrid->addWidget(f.CurrentRowLE, 2, 1);
    pathGrid->addWidget(named(new QLabel(ElementsTexts::tr("从第0行开始"), pathBox), "label_23"), 2, 2);
    pathGrid->addWidget(named(new QLabel(ElementsTexts::tr("当前列"), pathBox), "label_24"), 3, 0);
    pathGrid->addWidget(f.CurrentColLE, 3, 1);
    pathGrid->addWidget(named(new QLabel(ElementsTexts::tr("从第0列开始"), pathBox), "label_25"), 3, 2);

    auto *repeatBox = named(new QGroupBox(page), "groupBox_3");
    auto *repeatGrid = new QGridLayout(repeatBox);
    f.RepeatNumLE = elementField(repeatBox, "RepeatNumLE", TextElementRules::repeats());
    f.CurrentRepeatLE = elementField(repeatBox, "CurrentRepeatLE", TextElementRules::currentRepeat());
    f.StartTypeResetCB = named(new QCheckBox(ElementsTexts::tr("开始打码重置"), repeatBox), "StartTypeResetCB");
    addRow(repeatGrid, 0, 0, ElementsTexts::tr("重复次数"), f.RepeatNumLE);
    addRow(repeatGrid, 0, 2, ElementsTexts::tr("当前重复"), f.CurrentRepeatLE);
    repeatGrid->addWidget(f.StartTypeResetCB, 1, 0, 1, 4);

    auto *contentBox = named(new QGroupBox(page), "groupBox_2");
    auto *contentRow = new QHBoxLayout(contentBox);
    // More than a display: on OK the text of this label becomes the text of the part.
    f.FileContentLabel = named(new QLabel(contentBox), "FileContentLabel");
    f.FileContentLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    contentRow->addWidget(named(new QLabel(ElementsTexts::tr("内容："), contentBox), "label_19"));
    contentRow->addWidget(f.FileContentLabel, 1);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(pathBox);
    layout->addWidget(repeatBox);
    layout->addWidget(contentBox);
    layout->addStretch();
    return page;
}

// Builds the network page. The editor hides the button that leads to it, but the page still has to
// be in the stack to keep its index.
QWidget *netPage(TextElementsForm &f)
{
    auto *page = named(new QWidget, "page_3");
    auto *box = named(new QGroupBox(page), "groupBox_10");
    auto *grid = new QGridLayout(box);
    f.NCurrentLineEdit = plainEdit(box, "NCurrentLineEdit");
    f.NIndexLineEdit = plainEdit(box, "NIndexLineEdit");
    addRow(grid, 0, 0, ElementsTexts::tr("目前行"), f.NCurrentLineEdit);
    addRow(grid, 1, 0, ElementsTexts::tr("索引"), f.NIndexLineEdit);
    grid->addWidget(named(new QPushButton(ElementsTexts::tr("打开文件"), box), "pushButton"), 2, 0, 1, 2);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(box);
    layout->addStretch();
    return page;
}

} // namespace

// Creates all controls as descendants of the editor, then lays them out. The layout set on the
// editor last takes in the nested ones.
void TextElementsForm::setupUi(QWidget *editor)
{
    editor->setObjectName(QStringLiteral("TextElementsWidget"));
    editor->resize(869, 578);

    groupBox = named(new QGroupBox(ElementsTexts::tr("类型"), editor), "groupBox");
    auto *kinds = new QVBoxLayout(groupBox);
    FixTextRBtn = named(new QRadioButton(ElementsTexts::tr("固定文本"), groupBox), "FixTextRBtn");
    SerialNumberRBtn = named(new QRadioButton(ElementsTexts::tr("序列号"), groupBox), "SerialNumberRBtn");
    DateRBtn = named(new QRadioButton(ElementsTexts::tr("日期时间"), groupBox), "DateRBtn");
    FileRBtn = named(new QRadioButton(ElementsTexts::tr("文件"), groupBox), "FileRBtn");
    NetRBtn = named(new QRadioButton(ElementsTexts::tr("网络通讯"), groupBox), "NetRBtn");
    // The box is the common parent of the five buttons, so checking one clears the others. Code
    // elsewhere can therefore find the kind by asking each button in turn.
    for (QRadioButton *b : {FixTextRBtn, SerialNumberRBtn, DateRBtn, FileRBtn, NetRBtn})
        kinds->addWidget(b);
    kinds->addStretch();
    FixTextRBtn->setChecked(true);

    // One line serves all kinds: it is typed in for fixed text and shows a preview or a path for
    // the others, where the editor disables it.
    TextLineEdit = named(new QLineEdit(QStringLiteral("Hello"), editor), "TextLineEdit");
    stackedWidget = named(new QStackedWidget(editor), "stackedWidget");
    // The order of these calls gives each page its index and must match the Page enum. The object
    // names do not follow it: page_5 is index 2 and page_3 is index 4.
    stackedWidget->addWidget(datePage(*this));
    stackedWidget->addWidget(filePage(*this));
    // Fixed text needs no controls beyond the shared line, so an empty page holds its place.
    stackedWidget->addWidget(named(new QWidget, "page_5"));
    stackedWidget->addWidget(serialPage(*this));
    stackedWidget->addWidget(netPage(*this));
    // A stack shows its first page by default, which is the date page; this makes it agree with
    // the checked fixed text button.
    stackedWidget->setCurrentIndex(FixedPage);

    OKBtn = named(new QPushButton(ElementsTexts::tr("确定(O)"), editor), "OKBtn");
    CancelBtn = named(new QPushButton(ElementsTexts::tr("取消(C)"), editor), "CancelBtn");
    // A minimum rather than a fixed size lets a longer translated caption widen the button.
    for (QPushButton *b : {OKBtn, CancelBtn})
        b->setMinimumSize(121, 41);

    auto *textRow = new QHBoxLayout;
    textRow->addWidget(named(new QLabel(ElementsTexts::tr("文本"), editor), "label"));
    textRow->addWidget(TextLineEdit, 1);
    auto *right = new QVBoxLayout;
    right->addLayout(textRow);
    right->addWidget(stackedWidget, 1);
    auto *body = new QHBoxLayout;
    body->addWidget(groupBox);
    // The stretch gives spare width to the text line and pages, while the kinds box keeps its
    // natural width.
    body->addLayout(right, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    auto *layout = new QVBoxLayout(editor);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
}
