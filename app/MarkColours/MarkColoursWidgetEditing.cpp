// The colour-marking page's control panel: choosing, clearing and deleting
// contours, the library editor, and the generation of the vector objects
// that are marked in the colour image's place.

#include "MarkColours/MarkColoursWidget.h"

#include "GeneralWidget/Prompt.h"
#include "MarkColours/ColourObjectFactory.h"
#include "MarkColours/ContourEditing.h"
#include "MarkColours/CustomTextItem.h"
#include "MarkColours/MarkColoursAdvanceWidget.h"
#include "MarkColours/MarkColoursDialogs.h"
#include "MarkColours/MarkColoursForm.h"
#include "TopCommonWindows/FillWidget.h"
#include "facade/FillBatch.h"
#include "facade/Quarvel.h"

#include <QComboBox>
#include <QDebug>
#include <QGraphicsPathItem>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

const QPointF MarkColoursWidget::InvalidPosition(-1e9, -1e9);

void MarkColoursWidget::on_ClearColourBtn_clicked()
{
    const int row = ui->contourComboBox->currentIndex();
    const int h = m_currentHighlightIndex;
    if (row < 0 || h < 0 || h >= m_allContourItems.size()) {
        qDebug() << "无选中轮廓，无法清除色号";
        return;
    }
    if (!ui->contourComboBox->itemData(row, Qt::UserRole + 1).isValid()) {
        qDebug() << "当前行没有轮廓路径，未清除色号";
        return;
    }
    m_allContourItems.at(h)->setBrush(Qt::NoBrush);
    m_contourColourIndex.remove(ui->contourComboBox->itemData(row, Qt::UserRole).toInt());
    ui->label_currentColourName->clear();
    qDebug() << "已清除当前轮廓的色号设置";
}

void MarkColoursWidget::on_checkBox_deleteContour_stateChanged(int state)
{
    ui->deleteCounterBtn->setVisible(state == Qt::Checked);
}

void MarkColoursWidget::on_deleteCounterBtn_clicked()
{
    const int h = m_currentHighlightIndex;
    if (h < 0 || h >= m_allContourItems.size())
        return;
    const QMessageBox::StandardButton answer =
        Prompt::message(this, QMessageBox::Question, tr("确认删除"), tr("确定要删除当前选中的轮廓吗？此操作不可撤销。"),
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton, [this](QMessageBox &box) {
                            MarkColoursDialogs::dressQuestion(box, tr("确定"), tr("取消"));
                        });
    if (answer == QMessageBox::Yes)
        deleteContourAtIndex(h);
}

void MarkColoursWidget::deleteContourAtIndex(int contourIndex)
{
    const int i = contourIndex;
    if (i < 0 || i >= m_allContourItems.size()) {
        qWarning() << "删除轮廓失败：索引越界" << i;
        return;
    }
    if (i < m_contourRecords.size()) {
        ContourRecord &record = m_contourRecords[i];
        record.deleted = true;
        // The items stay in the view's scene, hidden, under their index.
        if (record.pathItem)
            record.pathItem->hide();
        if (record.labelItem)
            record.labelItem->hide();
    }
    m_contourColourIndex[i] = ContourEditing::Deleted;

    const QList<int> live = ContourEditing::liveContours(m_contourRecords);
    for (int n = 0; n < live.size(); ++n) {
        if (CustomTextItem *label = m_contourRecords.at(live.at(n)).labelItem)
            label->setPlainText(QString::number(n + 1));
    }
    // A label with a longer number is wider: centre it again.
    updateAllLabelPositionsByForce();

    const int next = findNextValidContourIndex(i);
    updateComboBoxAfterDelete(i);
    if (next >= 0) {
        {
            const QSignalBlocker blocker(ui->contourComboBox);
            ui->contourComboBox->setCurrentIndex(next);
        }
        onContourSelected(next);
        return;
    }
    m_currentHighlightIndex = -1;
    ui->label_currentColourName->clear();
    if (m_focusMode) {
        for (int c : live) {
            ContourRecord &record = m_contourRecords[c];
            if (record.pathItem)
                record.pathItem->hide();
            if (record.labelItem)
                record.labelItem->hide();
        }
    }
}

int MarkColoursWidget::findNextValidContourIndex(int contourIndex) const
{
    QList<int> rowContours;
    for (int row = 0; row < ui->contourComboBox->count(); ++row) {
        const QVariant data = ui->contourComboBox->itemData(row, Qt::UserRole);
        rowContours.append(data.isValid() ? data.toInt() : -1);
    }
    bool found = false;
    const int next = ContourEditing::nextRowAfterDeletion(rowContours, contourIndex, &found);
    if (!found)
        qWarning() << "未找到被删除轮廓在下拉框中的位置" << contourIndex;
    return next;
}

void MarkColoursWidget::updateComboBoxAfterDelete(int unused)
{
    Q_UNUSED(unused); // the list is rebuilt from the records
    const QSignalBlocker blocker(ui->contourComboBox);
    ui->contourComboBox->clear();
    const QList<int> live = ContourEditing::liveContours(m_contourRecords);
    for (int n = 0; n < live.size(); ++n) {
        const int c = live.at(n);
        ui->contourComboBox->addItem(tr("轮廓%1").arg(n + 1));
        const int row = ui->contourComboBox->count() - 1;
        ui->contourComboBox->setItemData(row, c, Qt::UserRole);
        ui->contourComboBox->setItemData(row, QVariant::fromValue(m_contourPaths.value(c)), Qt::UserRole + 1);
    }
}

// --- Generation -------------------------------------------------------------------

void MarkColoursWidget::on_btn_ok_clicked()
{
    const std::optional<QList<int>> saved = generateObjects();
    // Cancelled while the fills were made: the page stays open on the
    // image's earlier objects and assignment.
    if (!saved)
        return;
    if (!saved->isEmpty() && m_currentImageItem)
        facade()->setCIMGParam(m_currentImageItem, *saved);
    if (m_isExtracting) {
        // The objects of the contours at hand are made all the same.
        showStillExtracting();
        return;
    }
    releaseContourThread();
    close();
}

bool MarkColoursWidget::updateNewOutLineItem()
{
    // The fills are made behind their progress box; a cancel there leaves
    // the earlier objects and stops the job that asked for these.
    return generateObjects().has_value();
}

std::optional<QList<int>> MarkColoursWidget::generateObjects()
{
    const QList<int> saved =
        ContourEditing::savedColourList(int(m_contourPaths.size()), m_contourRecords, m_contourColourIndex);
    if (!m_currentImageItem) {
        // The listing names the latest generation only.
        m_colourObjects.clear();
        return saved;
    }

    // The new set is made without its fills first; the fills, the long
    // part, are made off the user-interface thread behind one progress
    // box. Only then does the previous set go: a cancel leaves it in place.
    const ColourObjectFactory factory(facade());
    QList<QGraphicsItem *> objects;
    ColourObjectFactory::PendingFills pending;
    for (int i = 0; i < m_contourPaths.size(); ++i) {
        if (i < m_contourRecords.size() && m_contourRecords.at(i).deleted)
            continue;
        if (!m_contourPositions.contains(i)) {
            // Placed nowhere it would be marked far outside the field.
            qWarning() << "轮廓" << i << "没有位置，不生成对象";
            continue;
        }
        QGraphicsItem *object = factory.makeObject(m_contourPaths.at(i));
        if (!object)
            continue;
        objects.append(object);
        applyColourParamToObject(object, saved.at(i), &pending);
        setColourObjPos(object, i);
    }
    // Asked once every object is placed: a fill is made of the outline
    // where the object stands.
    const std::shared_ptr<FillBatch> batch = factory.fillBatch(pending);
    if (!FillWidget::makeFill(boxParent(), batch)) {
        qDeleteAll(objects);
        return std::nullopt;
    }
    factory.writeFills(pending, batch);

    m_colourObjects.clear();
    m_ownedObjects.replace(m_currentImageItem, objects);
    if (!objects.isEmpty())
        m_colourObjects.insert(m_currentImageItem, objects);
    qDebug() << "生成彩图对象" << objects.size() << "个";
    return saved;
}

bool MarkColoursWidget::applyColourParamToObject(QGraphicsItem *object, int entryKey,
                                                 ColourObjectFactory::PendingFills *pending)
{
    MARK_PARAM mark;
    fillParam entryFill;
    if (!object || entryKey == ContourEditing::NoEntry || !getParamByIndex(entryKey, mark, entryFill))
        return false;
    const ColourObjectFactory factory(facade());
    const fillParam fill = ColourObjectFactory::objectFill(entryFill);
    qDebug().nospace() << "色号 " << entryKey << ": 速度 " << mark.SPEED << " 功率 " << mark.POWER_MIN << " 次数 "
                       << mark.REPEAT << " 频率 " << mark.FREQ << " 脉宽 " << mark.PLUSE << " 光源 " << mark.BLUE_LIGHT
                       << " 填充 " << entryFill.enableFill << " 间距 " << entryFill.dist << "mm 角度 "
                       << entryFill.angle << " 缩进 " << entryFill.indent << "mm 方式 " << entryFill.index;
    if (pending) {
        factory.applyMark(object, mark);
        pending->objects.append({object, fill});
        return true;
    }
    const ColourObjectFactory::PendingFills own{{{object, fill}}};
    const std::shared_ptr<FillBatch> batch = factory.fillBatch(own);
    if (!FillWidget::makeFill(boxParent(), batch))
        return false;
    factory.applyMark(object, mark);
    factory.writeFills(own, batch);
    return true;
}

QPointF MarkColoursWidget::ngetContourPosition(int contourIndex) const
{
    const auto it = m_contourPositions.constFind(contourIndex);
    if (it == m_contourPositions.cend()) {
        qWarning() << "返回无效点或者是无效对象" << contourIndex;
        return InvalidPosition;
    }
    return *it;
}

void MarkColoursWidget::setColourObjPos(QGraphicsItem *object, int contourIndex)
{
    if (!object || !m_currentImageItem)
        return;
    const QPointF offset = ngetContourPosition(contourIndex);
    if (offset == InvalidPosition)
        return;
    ColourObjectFactory(facade()).place(object, m_currentImageItem, offset);
}

void MarkColoursWidget::on_AdvanceBtn_clicked()
{
    MarkColoursAdvanceWidget *editor = MarkColoursAdvanceWidget::openFor(this);
    // One editor per click: without this every closed one would stay.
    editor->setAttribute(Qt::WA_DeleteOnClose);
    // The editor writes the file this page reads: reload it after.
    connect(editor, &MarkColoursAdvanceWidget::updateColorsCombobox, this, [this] {
        loadParamByIndex(colourListPath(), false);
        qDebug() << "结束更新色号多选框";
    });
}
