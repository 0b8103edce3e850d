/*
 * Keeps the list rows in step with the parts of the selected object. Adding, moving or deleting a
 * part takes a copy of the object's data through SelectedVarText, changes it with
 * VarTextComposition, stores it back and alters the row to match, after which a new preview goes
 * out. The element editor hands over new elements by sendItemName and edited ones by
 * sendChangedItemName. A row is tied to its part by position, which IndexRole repeats, so code
 * that inserts, moves or takes a row must do the same to the part list. A plain text is the
 * exception: one part, no row.
 */
#include "PrivateProertyBar/VariableTextWidget.h"

#include "Device/ConfigSettings.h"
#include "canvas/items/ItemRecords.h"
#include "ObjectRegistry.h"
#include "PrivateProertyBar/SelectedVarText.h"
#include "PrivateProertyBar/TextElementsWidget.h"
#include "PrivateProertyBar/VarTextComposition.h"
#include "TopCommonWindows/ItemArrayDialog.h"
#include "facade/Quarvel.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

VariableTextWidget::VariableTextWidget(QWidget *parent, const QString &mappingFile)
    : QWidget(parent)
{
    m_elementsWidget = new TextElementsWidget(this, mappingFile);
    setObjectName(QStringLiteral("VariableTextWidget"));
    resize(281, 228);
    setWindowTitle(QStringLiteral("Form"));
    setStyleSheet(QStringLiteral(
        "QPushButton{background-color: white; color: black; border: 1px solid #158cc5; border-radius: 3px;}"
        "QPushButton:hover{background-color: #158cc5; color: white; border: none;}"
        "QPushButton:pressed{background-color: #106c96; color: white;}"
        "QPushButton:disabled{color: rgb(160, 160, 160); border-color: rgb(200, 200, 200);}"));

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("listWidget"));
    m_list->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_list->setMaximumWidth(205);

    struct Button
    {
        const char *name;
        QString text;
        void (VariableTextWidget::*slot)();
    };
    // The slots are connected by hand in the loop below. Calling QMetaObject::connectSlotsByName
    // as well would match these object names to the on_..._clicked slots and run each of them
    // twice per click.
    const Button column[] = {
        {"AddBtn", tr("增加"), &VariableTextWidget::on_AddBtn_clicked},
        {"DeleteBtn", tr("删除"), &VariableTextWidget::on_DeleteBtn_clicked},
        {"MoveForwardBtn", tr("前移"), &VariableTextWidget::on_MoveForwardBtn_clicked},
        {"BackBtn", tr("后移"), &VariableTextWidget::on_BackBtn_clicked},
        {"LineWrappingBtn", tr("换行"), &VariableTextWidget::on_LineWrappingBtn_clicked},
        {"ModificationBtn", tr("修改"), &VariableTextWidget::on_ModificationBtn_clicked},
    };
    auto *buttons = new QVBoxLayout;
    buttons->setObjectName(QStringLiteral("verticalLayout"));
    buttons->setSpacing(4);
    buttons->setSizeConstraint(QLayout::SetFixedSize);
    buttons->setContentsMargins(0, 0, 0, 0);
    QList<QPushButton *> columnButtons;
    for (const Button &b : column) {
        auto *button = new QPushButton(b.text, this);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setFixedHeight(25);
        connect(button, &QPushButton::clicked, this, b.slot);
        buttons->addWidget(button);
        columnButtons << button;
    }
    auto *top = new QHBoxLayout;
    top->setObjectName(QStringLiteral("horizontalLayout"));
    top->setSpacing(6);
    top->addWidget(m_list, 4);
    top->addLayout(buttons, 1);

    m_arrayBtn = new QPushButton(tr("阵列"), this);
    m_arrayBtn->setObjectName(QStringLiteral("arrayBtn"));
    m_arrayBtn->setFixedHeight(28);
    connect(m_arrayBtn, &QPushButton::clicked, this, &VariableTextWidget::on_arrayBtn_clicked);
    auto *advanced = new QPushButton(tr("高级"), this);
    advanced->setObjectName(QStringLiteral("AdvancedBtn"));
    advanced->setMinimumHeight(25);
    advanced->setStyleSheet(QStringLiteral("QPushButton{background-color: #158cc5; color: white; border: none;}"
                                           "QPushButton:hover{background-color: #02b5ec;}"
                                           "QPushButton:pressed{background-color: #106c96;}"
                                           "QPushButton:disabled{background-color: rgb(145, 145, 145);}"));
    advanced->setEnabled(false);
    auto *bottom = new QHBoxLayout;
    bottom->setObjectName(QStringLiteral("horizontalLayout_2"));
    bottom->addWidget(m_arrayBtn, 1);
    bottom->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    bottom->addWidget(advanced, 1);
    // Index 1 is the spacer, so the row is shared out 1:2:1 between the array button, the gap and
    // the advanced button.
    bottom->setStretch(1, 2);

    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_2"));
    layout->addLayout(top);
    layout->addLayout(bottom);

    // Without a registered facade the widget is still built, but no selection change reaches it.
    m_facade = ObjectRegistry::find<Quarvel>(QStringLiteral("Quarvel"));
    if (m_facade)
        connect(m_facade, &Quarvel::itemSelected, this, &VariableTextWidget::onItemSelected);
    // Chinese labels are short: the column gets one width.
    if (auto *settings = ObjectRegistry::find<ConfigSettings>(QStringLiteral("ConfigSettings"))) {
        // Text that is no number also converts to 0 and so gets the fixed width.
        if (settings->value(QStringLiteral("System"), QStringLiteral("currentLanguage")).toInt() == 0) {
            for (QPushButton *button : columnButtons)
                button->setFixedWidth(70);
        }
    }
    connect(m_elementsWidget, &TextElementsWidget::sendItemName, this, &VariableTextWidget::InsertElement);
    connect(m_elementsWidget, &TextElementsWidget::sendChangedItemName, this, &VariableTextWidget::onChangedItemName);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &VariableTextWidget::onDoubleClickedItem);
}

// The logging is for codes only; the list is refilled the same way for every valid target.
void VariableTextWidget::onItemSelected()
{
    const SelectedVarText target(m_facade);
    if (!target.isValid())
        return;
    if (target.shapeId() != TextShapeId) {
        const s_varTextData data = target.data();
        if (target.shapeId() == QRCodeShapeId) {
            qDebug() << "文字构成规则个数：" << data.textList.size() << "序列号规则个数：" << data.serialList.size()
                     << "时间规则个数：" << data.dateList.size();
        }
        for (int key : data.serialList.keys())
            qDebug() << "序列号：" << key;
        for (int key : data.dateList.keys())
            qDebug() << "时间日期：" << key;
    }
    updateList();
}

// The rows go before the target is tested, so a call without a valid target ends with an empty
// list instead of the rows of an earlier object.
void VariableTextWidget::updateList()
{
    m_list->clear();
    const SelectedVarText target(m_facade);
    if (target.isValid())
        fillList(target.data().textList);
}

// Leaving the list empty for a plain text matters beyond the display: addPart passes the row count
// on, and a count of 0 lets the next part take the plain text's place.
void VariableTextWidget::fillList(const QList<QMap<int, QString>> &parts)
{
    // A plain text has no parts to show.
    if (parts.size() == 1 && VarTextComposition::kindOf(parts.first()) == FixedText)
        return;
    for (const QMap<int, QString> &part : parts) {
        const int kind = VarTextComposition::kindOf(part);
        const QString value = part.value(kind);
        addItemToList(VarTextComposition::rowText(kind, value), kind, value);
    }
}

void VariableTextWidget::addItemToList(const QString &text, int kind, const QString &value)
{
    auto *row = new QListWidgetItem(text);
    row->setData(KindRole, kind);
    row->setData(ValueRole, value);
    // The count is read before the row goes in, so it equals the new row's position: with two rows
    // present the third gets 2.
    row->setData(IndexRole, m_list->count());
    m_list->addItem(row);
    // The newest row becomes the current one, so a following move, delete or edit acts on it.
    m_list->setCurrentItem(row);
    m_list->scrollToItem(row);
}

// Must run before the new row is added, because the row count tells appendPart whether a plain
// text is to be replaced. With the plain text "abc" and no rows, a serial number gets index 0 and
// "abc" goes; with one fixed row shown, it gets index 1 and the fixed part stays. The returned
// index is also the key of the element, which ties the two together for later moves and deletes.
bool VariableTextWidget::addPart(int kind, const QString &value)
{
    const SelectedVarText target(m_facade);
    if (!target.isValid())
        return false;
    s_varTextData data = target.data();
    // The row of this part is appended after it.
    const int index = VarTextComposition::appendPart(data, kind, value, m_list->count());
    if (kind == SerialNumber) {
        s_serialText serial;
        data.serialList.insert(index, m_elementsWidget->getSerialParam(serial));
    } else if (kind == DateTime) {
        s_datetime date;
        data.dateList.insert(index, m_elementsWidget->getDateParam(date));
    } else if (kind == DataFile) {
        s_fileRead file;
        data.fileread.insert(index, m_elementsWidget->getFileParam(file));
    }
    target.store(data);
    return true;
}

void VariableTextWidget::InsertElement(TextSelectMode selectMode, QString itemName)
{
    // A time is stored as a date part; the other kinds have no part this
    // list can make, and a row without its part would pair later rows with
    // the wrong parts.
    int kind = selectMode;
    // The time case is tested first, so it is not subject to the range check on the other kinds.
    if (selectMode == TimePeriod)
        kind = DateTime;
    else if (selectMode < FixedText || selectMode > DataFile)
        return;
    if (!addPart(kind, itemName))
        return;
    // A plain text shows no row, so the part that replaced it comes first.
    const QString label = selectMode == TimePeriod ? tr("时间:") : VarTextComposition::rowLabel(kind);
    // The row keeps the mode it was added with, so a time row carries TimePeriod in KindRole while
    // its part is stored as DateTime. Code that needs the stored kind has to ask the object, as
    // onDoubleClickedItem does.
    addItemToList(label + itemName, selectMode, itemName);
    updatePreview();
}

void VariableTextWidget::on_LineWrappingBtn_clicked()
{
    if (!addPart(FixedText, VarTextComposition::lineFeed()))
        return;
    // The part holds a real line feed, while the row shows "..." in its place, which the preview
    // turns back into a line feed.
    addItemToList(VarTextComposition::rowText(FixedText, VarTextComposition::lineFeed()), FixedText,
                  VarTextComposition::lineFeed());
    updatePreview();
}

// Works on any kind of object, as the position bar's array action does.
void VariableTextWidget::on_arrayBtn_clicked()
{
    ItemArrayDialog::runForSelection(m_facade, this);
}

// Changes only a plain text. An object built from parts is neither altered nor stored, and the
// list needs no update because a plain text has no row.
void VariableTextWidget::setTextParam(const QString &text)
{
    const SelectedVarText target(m_facade);
    if (!target.isValid())
        return;
    s_varTextData data = target.data();
    if (VarTextComposition::replacePlainText(data, text))
        target.store(data);
}

// Built from the row labels, not from the object, so the rows have to be up to date before the
// call. Rows "时间:12:30" and "..." give "12:30" and a line feed, since only the first ':' ends the
// label.
void VariableTextWidget::updatePreview()
{
    if (!SelectedVarText(m_facade).hasSelection())
        return;
    QStringList rows;
    for (int i = 0; i < m_list->count(); ++i)
        rows << m_list->item(i)->text();
    emit addItemNametoTextEdit(VarTextComposition::preview(rows));
}

// Needed after a row is taken or moved: a stale IndexRole would make a double click open the
// editor on another part.
void VariableTextWidget::renumberRows()
{
    for (int i = 0; i < m_list->count(); ++i)
        m_list->item(i)->setData(IndexRole, i);
}

// The change is made on a copy first, so a refused move leaves both object and list as they were.
void VariableTextWidget::moveRow(int step)
{
    QListWidgetItem *current = m_list->currentItem();
    if (!current)
        return;
    const int row = m_list->row(current);
    const int target = row + step;
    if (target < 0 || target >= m_list->count())
        return;
    const SelectedVarText selected(m_facade);
    if (!selected.isValid())
        return;
    s_varTextData data = selected.data();
    const bool moved = step < 0 ? VarTextComposition::moveUp(data, row) : VarTextComposition::moveDown(data, row);
    if (!moved)
        return;
    selected.store(data);
    // The row is taken out before it is put back, so target needs no correction in either
    // direction. Moving row 1 down in A, B, C leaves A, C, and inserting at 2 gives A, C, B.
    m_list->insertItem(target, m_list->takeItem(row));
    renumberRows();
    // Taking the row out shifts the current row; setting it again lets repeated clicks carry the
    // same row further.
    m_list->setCurrentRow(target);
    updatePreview();
}

void VariableTextWidget::on_MoveForwardBtn_clicked()
{
    moveRow(-1);
}

void VariableTextWidget::on_BackBtn_clicked()
{
    moveRow(+1);
}

// Row and part go together, and the object is stored once at the end. Deleting the sole row
// empties the part list, which then gets its single-space part; that is a plain text again, so the
// empty list matches it.
void VariableTextWidget::on_DeleteBtn_clicked()
{
    const SelectedVarText target(m_facade);
    if (!target.isValid())
        return;
    s_varTextData data = target.data();
    QListWidgetItem *current = m_list->currentItem();
    bool changed = false;
    if (current) {
        const int row = m_list->row(current);
        qDebug() << "开始更新索引值";
        if (VarTextComposition::removePart(data, row)) {
            // takeItem hands ownership to the caller, so the row has to be deleted here.
            delete m_list->takeItem(row);
            renumberRows();
            changed = true;
        }
        updatePreview();
    }
    // An emptied object keeps a single-space part so its shape has a text.
    changed = VarTextComposition::ensureNotEmpty(data) || changed;
    if (changed)
        target.store(data);
}

// Updates the current row only and stores nothing in the object. IndexRole is left alone because
// the part keeps its place.
void VariableTextWidget::onChangedItemName(int type, QString value, QString name)
{
    QListWidgetItem *current = m_list->currentItem();
    if (!current)
        return;
    current->setData(KindRole, type);
    current->setData(ValueRole, value);
    current->setText(name);
    updatePreview();
}

// show() does nothing for a window that is already visible, so raising and activating bring it to
// the front.
void VariableTextWidget::openEditor()
{
    m_elementsWidget->show();
    m_elementsWidget->raise();
    m_elementsWidget->activateWindow();
}

// Adds nothing itself: the part comes into being when sendItemName reaches InsertElement.
void VariableTextWidget::on_AddBtn_clicked()
{
    m_elementsWidget->resetData();
    openEditor();
}

void VariableTextWidget::onDoubleClickedItem(QListWidgetItem *item)
{
    if (!item)
        return;
    const SelectedVarText target(m_facade);
    if (!target.isValid())
        return;
    // The index picks the part and its element and goes along to the editor. A key without an
    // element yields a default one from value(), so the editor opens even then.
    const int index = item->data(IndexRole).toInt();
    const s_varTextData data = target.data();
    // The object's part decides what is edited; a time row is a date part.
    const int kind = VarTextComposition::kindAt(data, index);
    const QString value = data.textList.value(index).value(kind);
    m_elementsWidget->resetData();
    switch (kind) {
    case FixedText:
        // Line breaks have nothing to edit.
        if (value == VarTextComposition::lineFeed())
            return;
        m_elementsWidget->showTextData(index, value);
        break;
    case SerialNumber:
        m_elementsWidget->showSerialData(index, data.serialList.value(index));
        break;
    case DateTime:
        m_elementsWidget->showData(index, data.dateList.value(index));
        break;
    case DataFile:
        m_elementsWidget->showFileData(index, data.fileread.value(index));
        break;
    default:
        return;
    }
    openEditor();
}

void VariableTextWidget::on_ModificationBtn_clicked()
{
    if (QListWidgetItem *current = m_list->currentItem())
        onDoubleClickedItem(current);
}
