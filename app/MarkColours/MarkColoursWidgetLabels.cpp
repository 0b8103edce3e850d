// The colour-marking page's contour view: the highlighted contour, focus
// mode, the number labels' modes, colours, sizes and places.

#include "MarkColours/MarkColoursWidget.h"

#include "GeneralWidget/Prompt.h"
#include "MarkColours/ContourAppearance.h"
#include "MarkColours/ContourEditing.h"
#include "MarkColours/ContourLabelRules.h"
#include "MarkColours/CustomTextItem.h"
#include "MarkColours/MarkColoursDialogs.h"
#include "MarkColours/MarkColoursForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QGraphicsPathItem>
#include <QGraphicsView>
#include <QPushButton>

// Bounds-checked access to a contour record: a negative index, one past the end or a deleted
// record gives null. Callers can therefore pass -1 or an index whose contour has since been
// deleted, and need only test the result. The pointer refers to an element inside
// m_contourRecords, so don't keep it across a change to that list.
ContourRecord *MarkColoursWidget::liveRecord(int contourIndex)
{
    if (contourIndex < 0 || contourIndex >= m_contourRecords.size() || m_contourRecords.at(contourIndex).deleted)
        return nullptr;
    return &m_contourRecords[contourIndex];
}

// Moves the highlight to the contour behind a combo box row. The row is not the contour index:
// that index is stored as the row's UserRole data, so row 2 holding 5 highlights contour 5.
void MarkColoursWidget::highlightContour(int row)
{
    const QVariant data = row >= 0 && row < ui->contourComboBox->count()
        ? ui->contourComboBox->itemData(row, Qt::UserRole)
        : QVariant();
    // A row out of range or without data becomes -1, which liveRecord() refuses, so the old
    // highlight then stays untouched.
    const int c = data.isValid() ? data.toInt() : -1;
    ContourRecord *current = c < m_allContourItems.size() ? liveRecord(c) : nullptr;
    if (!current) {
        qDebug() << "当前轮廓索引值无效" << c;
        return;
    }

    // Outside focus mode this method leaves the paths' visibility alone, which is why
    // setFocusMode() has to show them again itself.
    if (m_focusMode) {
        for (int i : ContourEditing::liveContours(m_contourRecords)) {
            const ContourRecord &record = m_contourRecords.at(i);
            if (record.pathItem)
                record.pathItem->setVisible(i == c);
            if (record.labelItem)
                record.labelItem->setVisible(i == c);
        }
    }

    // The old highlight is undressed before the new one is dressed. When the same contour is
    // highlighted again, the plain pen set here is overwritten below; the reverse order would
    // leave it looking unselected.
    if (ContourRecord *previous = liveRecord(m_currentHighlightIndex)) {
        if (previous->pathItem) {
            previous->pathItem->setPen(ContourAppearance::plainPen());
            previous->pathItem->setZValue(ContourAppearance::FormerHighlightZ);
        }
        if (previous->labelItem) {
            previous->labelItem->setDefaultTextColor(m_labelColor);
            previous->labelItem->setZValue(ContourAppearance::LabelZ);
        }
    }
    if (current->pathItem) {
        current->pathItem->setPen(ContourAppearance::outlinePen(m_highlightColor, m_highlightWidth));
        current->pathItem->setZValue(ContourAppearance::HighlightZ);
    }
    if (current->labelItem) {
        current->labelItem->setDefaultTextColor(m_highlightColor);
        current->labelItem->setZValue(ContourAppearance::LabelZ);
    }
    // Stored before the labels are refreshed, since refreshLabelColor() and the colour and width
    // slots use this index to find the highlighted contour.
    m_currentHighlightIndex = c;

    const int currentRow = ui->contourComboBox->currentIndex();
    // This looks at the combo box's current row, not at the row passed in. Without valid data
    // under UserRole + 1 the contour is painted with NoEntry, the same value a contour missing
    // from m_contourColourIndex gets.
    const bool rowHasPath =
        currentRow >= 0 && ui->contourComboBox->itemData(currentRow, Qt::UserRole + 1).isValid();
    paintContour(c, rowHasPath ? m_contourColourIndex.value(c, ContourEditing::NoEntry) : ContourEditing::NoEntry);
    refreshLabelVisibility();
}

void MarkColoursWidget::refreshLabelColor(int contourIndex)
{
    const ContourRecord *record = liveRecord(contourIndex);
    if (!record || !record->pathItem || !record->labelItem)
        return;
    // The highlighted label keeps the highlight colour the operator chose.
    record->labelItem->setDefaultTextColor(contourIndex == m_currentHighlightIndex ? m_highlightColor : m_labelColor);
}

// --- Focus mode ---------------------------------------------------------------------

void MarkColoursWidget::on_checkBox_showOnlySelected_stateChanged(int state)
{
    // A partially checked box counts as off.
    setFocusMode(state == Qt::Checked);
}

void MarkColoursWidget::on_checkBox_showOnlySelected_checkStateChanged(Qt::CheckState state)
{
    setFocusMode(state == Qt::Checked);
}

// Turns the single-contour view on or off. The flag is set first because highlightContour() reads
// it to decide whether to hide the other contours.
void MarkColoursWidget::setFocusMode(bool on)
{
    m_focusMode = on;
    const int row = ui->contourComboBox->currentIndex();
    const QList<int> live = ContourEditing::liveContours(m_contourRecords);
    if (on) {
        if (row >= 0) {
            highlightContour(row);
            return;
        }
        // findData() gives -1 when no row carries the contour, and then the selection stays empty.
        const int first = live.isEmpty() ? -1 : ui->contourComboBox->findData(live.first(), Qt::UserRole);
        // The change of row selects and highlights it.
        if (first >= 0)
            ui->contourComboBox->setCurrentIndex(first);
        return;
    }
    // Only the paths are shown unconditionally. Whether a label returns depends on the label
    // settings, so that is left to refreshLabelVisibility().
    for (int i : live) {
        if (QGraphicsPathItem *path = m_contourRecords.at(i).pathItem)
            path->show();
    }
    refreshLabelVisibility();
    if (row >= 0)
        highlightContour(row);
}

// --- Label modes and colours -------------------------------------------------------------

void MarkColoursWidget::on_checkBox_showLabel_stateChanged(int state)
{
    // While the current-label box is checked, this box changes neither the records nor the labels.
    if (ui->checkBox_showCurrentLabel->isChecked())
        return;
    const bool shown = state == Qt::Checked;
    for (int i : ContourEditing::liveContours(m_contourRecords)) {
        ContourRecord &record = m_contourRecords[i];
        if (!record.labelItem)
            continue;
        record.labelVisible = shown;
        // Focus mode shows the current label alone; the choice applies
        // when it ends.
        if (!m_focusMode)
            record.labelItem->setVisible(shown);
    }
    ui->SetNumberingColorBtn->setVisible(shown);
}

void MarkColoursWidget::on_checkBox_showCurrentLabel_stateChanged(int state)
{
    // Showing the current label needs a live highlighted contour. If none was chosen yet, or the
    // chosen one was deleted, the row of the first live contour is selected.
    if (state == Qt::Checked && !liveRecord(m_currentHighlightIndex)) {
        const QList<int> live = ContourEditing::liveContours(m_contourRecords);
        const int row = live.isEmpty() ? -1 : ui->contourComboBox->findData(live.first(), Qt::UserRole);
        if (row >= 0)
            ui->contourComboBox->setCurrentIndex(row);
    }
    refreshLabelVisibility();
}

void MarkColoursWidget::on_SetNumberingColorBtn_clicked()
{
    const QColor chosen = Prompt::colour(Qt::white, this, tr("选择笔号颜色"), [this](QColorDialog &dialog) {
        MarkColoursDialogs::dressColourDialog(dialog, tr("确定"), tr("取消"));
    });
    // A cancelled dialog returns an invalid colour, and the old one stays in force.
    if (!chosen.isValid())
        return;
    m_labelColor = chosen;
    for (int i : ContourEditing::liveContours(m_contourRecords)) {
        // The highlighted label is skipped; it takes m_labelColor when highlightContour() moves
        // the highlight away.
        if (i == m_currentHighlightIndex)
            continue;
        if (CustomTextItem *label = m_contourRecords.at(i).labelItem)
            label->setDefaultTextColor(chosen);
    }
    qDebug() << "轮廓编号颜色已设置为:" << chosen.name();
}

void MarkColoursWidget::on_btn_highlightColor_clicked()
{
    const QColor chosen = Prompt::colour(m_highlightColor, this, tr("选择高亮颜色"), [this](QColorDialog &dialog) {
        MarkColoursDialogs::dressColourDialog(dialog, tr("确定"), tr("取消"));
    });
    if (!chosen.isValid())
        return;
    m_highlightColor = chosen;
    // Only the highlighted contour shows this colour, so it alone is repainted. With none live the
    // colour is just kept for the next highlight.
    if (ContourRecord *record = liveRecord(m_currentHighlightIndex)) {
        if (record->pathItem)
            record->pathItem->setPen(ContourAppearance::outlinePen(chosen, m_highlightWidth));
        if (record->labelItem)
            record->labelItem->setDefaultTextColor(chosen);
    }
    qDebug() << "高亮颜色已设置为:" << chosen.name();
}

void MarkColoursWidget::on_doubleSpinBox_highlightWidth_valueChanged(double value)
{
    // Kept even when nothing is highlighted, because highlightContour() builds its pen from it.
    m_highlightWidth = value;
    if (ContourRecord *record = liveRecord(m_currentHighlightIndex)) {
        if (record->pathItem)
            record->pathItem->setPen(ContourAppearance::outlinePen(m_highlightColor, value));
    }
}

// --- Label sizes and places -----------------------------------------------------------

void MarkColoursWidget::updateAllLabelFontSizes()
{
    QGraphicsView *view = ui->selectedGraphicsView;
    // The viewport is mapped to scene coordinates, so the size follows the part of the scene in
    // view and changes with zoom.
    const QRectF visible = view->mapToScene(view->viewport()->rect()).boundingRect();
    const int size = ContourLabelRules::pointSize(visible);
    // QFont accepts only point sizes above zero.
    if (size <= 0)
        return;
    for (int i : ContourEditing::liveContours(m_contourRecords)) {
        if (CustomTextItem *label = m_contourRecords.at(i).labelItem) {
            // Changing a copy of the label's own font keeps its family and style; only the size
            // differs.
            QFont font = label->font();
            font.setPointSize(size);
            label->setFont(font);
        }
    }
    qDebug() << "自适应的字体大小：" << size;
}

void MarkColoursWidget::updateAllLabelPositionsByForce()
{
    if (!ui->selectedGraphicsView->scene())
        return;
    for (int i : ContourEditing::liveContours(m_contourRecords)) {
        const ContourRecord &record = m_contourRecords.at(i);
        if (!record.labelItem || !record.pathItem)
            continue;
        // The place is worked out afresh from the path's centre, the label's present size and its
        // stored offset, so repeated calls don't add up. Since the size counts, a changed font
        // size calls for placing the labels again.
        const QPointF centre = record.pathItem->sceneBoundingRect().center();
        record.labelItem->setPos(
            ContourLabelRules::topLeft(centre, record.labelItem->boundingRect().size(), record.labelOffset));
    }
}
