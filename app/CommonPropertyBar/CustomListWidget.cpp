/*
 * Keeps a list of object rows in step with the canvas selection behind the facade and lets the
 * user reorder, delete and rename them. A press records the selected rows in m_dragItems, a move
 * past the drag distance starts a drag with them, and a release or drop settles the selection or
 * the new order. Several selected rows are grouped on the canvas, so that group is dissolved
 * before the selection changes and built again afterwards. Rows are coloured by hand, apart from
 * the list's own selection state, and both have to be changed together.
 */
#include "CommonPropertyBar/CustomListWidget.h"

#include "CommonPropertyBar/DelaySelectionRule.h"
#include "CommonPropertyBar/LeftClickMenu.h"
#include "CommonPropertyBar/ListItemDelegate.h"
#include "CommonPropertyBar/ObjListOrder.h"
#include "Device/ComNetwork.h"
#include "GeneralWidget/GeneralSettingWidget.h"
#include "LastObjList.h"
#include "ObjectRegistry.h"
#include "facade/Quarvel.h"

#include <QDebug>
#include <QDrag>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace {
const QColor selectedBackground(21, 140, 197);
constexpr int edgeBand = 10; // px from the top or bottom edge that scroll a drag

// Blocks the facade's itemSelected while alive.
class FacadeBlocker
{
public:
    // Accepts a null facade and then does nothing. While it lives it silences all signals of the
    // facade, not just one.
    explicit FacadeBlocker(Quarvel *facade) : m_facade(facade)
    {
        // The earlier state is kept and put back at the end, so a blocker inside another does not
        // unblock the facade too soon.
        if (m_facade)
            m_previous = m_facade->blockSignals(true);
    }
    ~FacadeBlocker()
    {
        if (m_facade)
            m_facade->blockSignals(m_previous);
    }

private:
    Quarvel *m_facade;
    bool m_previous = false;
};
} // namespace

CustomListWidget::CustomListWidget(QWidget *parent)
    : QListWidget(parent)
{
    // Looked up once and possibly null: the list then still works on its rows, and the canvas
    // steps are skipped.
    m_facade = ObjectRegistry::find<Quarvel>(QStringLiteral("Quarvel"));
    m_autoScrollTimer = new QTimer(this);
    m_autoScrollTimer->setInterval(100);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDragEnabled(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(true);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    // The list filters its own events, so Ctrl+A reaches selectAllObjects() before the base class
    // handles the key.
    installEventFilter(this);
    setItemDelegate(new ListItemDelegate(this));
    connect(m_autoScrollTimer, &QTimer::timeout, this, &CustomListWidget::onAutoScrollTimeout);
    // Remembered rows must never outlive their row: whoever removes rows
    // (the panel's rebuilds, deletions) makes the list forget them.
    connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &, int first, int last) { forgetRows(first, last); });
    // clear() resets the model without announcing removed rows, so it needs this second hook. For
    // an empty list the range is 0 to -1 and the loop does nothing.
    connect(model(), &QAbstractItemModel::modelAboutToBeReset, this,
            [this] { forgetRows(0, count() - 1); });
}

// The list's model outlives this part of the object and resets while the
// base class goes; by then the remembered rows are gone already.
CustomListWidget::~CustomListWidget()
{
    disconnect(model(), nullptr, this, nullptr);
}

// Null for a null row and for a row that carries no object. The row stores a plain pointer, so
// deleting a row leaves the object alone.
QGraphicsItem *CustomListWidget::itemOf(const QListWidgetItem *row)
{
    if (!row)
        return nullptr;
    const QVariant data = row->data(ItemRole);
    return data.isValid() ? data.value<QGraphicsItem *>() : nullptr;
}

// Colours are stored on the row and do not follow isSelected(); code that selects or deselects a
// row has to call this or setUnselectedStyle() as well.
void CustomListWidget::setSelectedStyle(QListWidgetItem *row)
{
    row->setBackground(selectedBackground);
    row->setForeground(Qt::white);
}

void CustomListWidget::setUnselectedStyle(QListWidgetItem *row)
{
    row->setBackground(Qt::white);
    row->setForeground(Qt::black);
}

// selectedItems() promises no order, while the moves need the topmost row first and the lowest
// last.
QList<QListWidgetItem *> CustomListWidget::selectedRowsSorted() const
{
    QList<QListWidgetItem *> rows = selectedItems();
    std::sort(rows.begin(), rows.end(),
              [this](QListWidgetItem *a, QListWidgetItem *b) { return row(a) < row(b); });
    return rows;
}

void CustomListWidget::forgetRows(int first, int last)
{
    // moveRowsTo() takes rows out and puts the same pointers back, so they must stay remembered
    // during a move.
    if (m_movingRows)
        return;
    for (int r = first; r <= last; ++r) {
        // Runs before the removal, so item() still finds the row that is about to go.
        QListWidgetItem *gone = item(r);
        m_dragItems.removeAll(gone);
        if (m_renameItem == gone)
            m_renameItem = nullptr;
    }
}

// Emits the facade's own signal, so whoever listens to the facade hears of a change made in the
// list. Under a FacadeBlocker it stays silent.
void CustomListWidget::emitItemSelected()
{
    if (m_facade)
        emit m_facade->itemSelected();
}

bool CustomListWidget::isDelay(QGraphicsItem *item) const
{
    return item && m_facade && m_facade->getItemPropety(item).id == DelayShapeId;
}

// A temporary group is one with keep unset. The optional first receives a selected object or null;
// the map is ordered by pointer, so with several objects it is not the topmost one.
bool CustomListWidget::firstSelectedIsTemporaryGroup(QGraphicsItem **first) const
{
    if (first)
        *first = nullptr;
    if (!m_facade)
        return false;
    const QMap<QGraphicsItem *, s_itemPropety> selected = m_facade->selectedItems();
    if (selected.isEmpty())
        return false;
    if (first)
        *first = selected.firstKey();
    return selected.first().id == GroupShapeId && !selected.first().keep;
}

void CustomListWidget::selectItemAndObject(QListWidgetItem *row)
{
    row->setSelected(true);
    setSelectedStyle(row);
    if (QGraphicsItem *object = itemOf(row); object && m_facade)
        m_facade->setSelected(object, true);
}

void CustomListWidget::deselectAllItems()
{
    const QList<QListWidgetItem *> selected = selectedItems();
    // More than one selected row means their objects sit in a group, which has to go before they
    // can be deselected one by one.
    if (selected.size() > 1 && m_facade)
        m_facade->selectedUnGroup();
    for (QListWidgetItem *row : selected) {
        row->setSelected(false);
        setUnselectedStyle(row);
        if (m_facade)
            m_facade->setSelected(itemOf(row), false);
    }
}

// Works from m_dragItems rather than selectedItems(), because mouseReleaseEvent() has already
// cleared the list's selection while the old rows still have their colour. For the same reason the
// caller says whether a group must be dissolved: it counted the rows earlier.
void CustomListWidget::replaceSelectionWith(QListWidgetItem *row, bool ungroupFirst)
{
    {
        // The blocker covers the clearing alone. It ends before the new row is selected, so the
        // facade can signal that step but not the empty selection in between.
        FacadeBlocker blocked(m_facade);
        if (ungroupFirst && m_facade)
            m_facade->selectedUnGroup();
        for (QListWidgetItem *old : std::as_const(m_dragItems)) {
            old->setSelected(false);
            setUnselectedStyle(old);
            if (m_facade)
                m_facade->setSelected(itemOf(old), false);
        }
    }
    selectItemAndObject(row);
    // A drag that starts now moves this row alone.
    m_dragItems = {row};
}

void CustomListWidget::mousePressEvent(QMouseEvent *event)
{
    QListWidgetItem *row = itemAt(event->position().toPoint());
    if (event->button() == Qt::RightButton) {
        if (row) {
            // A right click on a selected row keeps the whole selection, so the menu acts on all
            // of it; on another row it selects that one first.
            if (!row->isSelected()) {
                deselectAllItems();
                selectItemAndObject(row);
            }
            showContextMenu(event);
        } else if (!selectedItems().isEmpty()) {
            showContextMenu(event);
        }
        // exec() in showContextMenu() blocks, so this is sent after the menu has closed.
        emitItemSelected();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        QListWidget::mousePressEvent(event);
        return;
    }

    m_dragStartPos = event->position().toPoint();
    // Taken before the base class handles the press and may change the selection.
    m_dragItems = selectedItems();
    m_isDragging = true;
    m_autoScrollTimer->stop();

    if (event->modifiers() & Qt::ControlModifier) {
        // A Ctrl-click takes effect at the release.
    } else if (row) {
        // A press on a row that is already selected leaves the others selected, so that they can
        // be dragged together. If no drag follows, the release narrows the selection to this row.
        if (!m_dragItems.contains(row))
            replaceSelectionWith(row, selectedItems().size() > 1);
        QListWidget::mousePressEvent(event);
    } else {
        {
            // A press on empty space clears the canvas selection without a signal for each step;
            // the release sends one at the end.
            FacadeBlocker blocked(m_facade);
            QGraphicsItem *first = nullptr;
            const bool temporary = firstSelectedIsTemporaryGroup(&first);
            if (temporary) {
                m_facade->selectedUnGroup();
                for (QListWidgetItem *selected : selectedItems()) {
                    selected->setSelected(false);
                    setUnselectedStyle(selected);
                }
            } else if (first) {
                m_facade->setSelected(first, false);
                for (QListWidgetItem *selected : selectedItems())
                    setUnselectedStyle(selected);
            }
        }
        // With no rows remembered, mouseMoveEvent() starts no drag from empty space.
        m_dragItems.clear();
    }

    if (m_isDragging && !m_dragItems.isEmpty()) {
        QRect united;
        for (QListWidgetItem *dragged : std::as_const(m_dragItems))
            united = united.united(visualItemRect(dragged));
        // The pointer's offset within the rectangle around the dragged rows, so the image does not
        // jump. With its corner at (0, 40) and the pointer at (30, 55) in the viewport, the hot
        // spot is (30, 15).
        m_dragHotSpot = event->globalPosition().toPoint() - viewport()->mapToGlobal(united.topLeft());
    }
}

// Toggles one row and then rebuilds the canvas selection from the rows that remain. With A, B and
// C selected, a Ctrl-click on B dissolves their group, selects A and C again and groups those two
// at the end; with only A and B, A stays alone and no group is made.
void CustomListWidget::ctrlRelease(QListWidgetItem *row)
{
    const bool wasSelected = row->isSelected();
    if (wasSelected) {
        setUnselectedStyle(row);
        row->setSelected(false);
        QGraphicsItem *first = nullptr;
        if (firstSelectedIsTemporaryGroup(&first)) {
            m_facade->selectedUnGroup();
            // The clicked row was deselected above, so this reaches the remaining rows only.
            for (QListWidgetItem *still : selectedItems()) {
                if (QGraphicsItem *object = itemOf(still))
                    object->setSelected(true);
            }
        } else {
            // Without a temporary group there is no set of rows to keep, so the list and the
            // canvas are both emptied.
            clearSelection();
            setCurrentRow(-1);
            if (first)
                m_facade->setSelected(first, false);
        }
    } else {
        row->setSelected(true);
        setSelectedStyle(row);
        if (QGraphicsItem *added = itemOf(row)) {
            QList<DelaySelectionRule::SelectedRow> others;
            for (QListWidgetItem *other : selectedItems()) {
                QGraphicsItem *object = itemOf(other);
                // The clicked row is selected by now and must not be counted among the others.
                if (other != row && object)
                    others.append({this->row(other), isDelay(object)});
            }
            const DelaySelectionRule::Decision decision = DelaySelectionRule::ctrlAdd(isDelay(added), others);
            // A refusal takes back the selection made a few lines above; the object itself has not
            // been selected on the canvas yet.
            if (decision.refuse) {
                row->setSelected(false);
                setUnselectedStyle(row);
                qDebug() << "筛除 delay：选区已有其他对象，拒绝 delay 加入多选";
            } else {
                if (!decision.dropRows.isEmpty()) {
                    FacadeBlocker blocked(m_facade);
                    // Several delays sit in a temporary group; it goes first
                    // so no group of delays lingers without a row.
                    if (firstSelectedIsTemporaryGroup())
                        m_facade->selectedUnGroup();
                    for (int dropped : decision.dropRows) {
                        QListWidgetItem *delayRow = item(dropped);
                        delayRow->setSelected(false);
                        setUnselectedStyle(delayRow);
                        if (QGraphicsItem *delay = itemOf(delayRow))
                            delay->setSelected(false);
                    }
                    qDebug() << "筛除 delay：选区加入非 delay，移除已有的 delay";
                }
                added->setSelected(true);
            }
        }
    }
    if (selectedItems().size() > 1 && m_facade) {
        // The rows still selected are the canvas selection; make sure each
        // object is selected before they are wrapped together.
        for (QListWidgetItem *still : selectedItems()) {
            // An object with a parent already sits inside a group and is not selected on its own.
            if (QGraphicsItem *object = itemOf(still); object && !object->parentItem())
                object->setSelected(true);
        }
        m_facade->sceneItemToGroup(false);
    }
    // Taken again, so that a following drag or release works on the selection as it is now.
    m_dragItems = selectedItems();
}

void CustomListWidget::mouseReleaseEvent(QMouseEvent *event)
{
    QListWidgetItem *row = itemAt(event->position().toPoint());
    if (event->modifiers() & Qt::ControlModifier) {
        // With no row selected, each row is repainted to remove colours left from an earlier
        // selection.
        if (selectedItems().isEmpty()) {
            for (int r = 0; r < count(); ++r)
                setUnselectedStyle(item(r));
        }
        if (row)
            ctrlRelease(row);
    } else {
        // Counted before clearSelection(), since afterwards nothing tells whether a group has to
        // be dissolved.
        const int selectedBefore = selectedItems().size();
        clearSelection();
        setCurrentRow(-1);
        if (row)
            replaceSelectionWith(row, selectedBefore > 1);
        // Called while m_isDragging may still be set, so a release in the edge band scrolls one
        // more step; the timer stops right after.
        onAutoScrollTimeout();
    }
    m_isDragging = false;
    m_autoScrollTimer->stop();
    // Sent once, after the rows and the canvas agree again.
    emitItemSelected();
}

void CustomListWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    QListWidgetItem *row = itemAt(event->position().toPoint());
    if (!row)
        return;
    // Tells RenameObj() which row was clicked; otherwise it would take the first selected one.
    m_renameItem = row;
    if (!m_facade || m_facade->selectedItems().isEmpty())
        return;
    RenameObj();
    clearSelection();
    setCurrentItem(nullptr);
    setCurrentRow(-1);
    // RenameObj() returns as soon as its dialog is shown. Clearing the current row also cleared
    // the selection, so it is put back from m_dragItems.
    for (QListWidgetItem *dragged : std::as_const(m_dragItems))
        dragged->setSelected(true);
}

bool CustomListWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::MouseButtonDblClick
        && (static_cast<QMouseEvent *>(event)->modifiers() & Qt::ControlModifier)) {
        qDebug() << "[CustomListWidget] Ctrl double-click ignored";
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->modifiers() & Qt::ControlModifier) && key->key() == Qt::Key_A)
            selectAllObjects(); // the list's own handling then selects every row
    }
    return QListWidget::eventFilter(watched, event);
}

void CustomListWidget::selectAllObjects()
{
    // Objects inside a group are set free first, so that the loop below can select each of them
    // directly.
    if (selectedItems().size() > 1 && m_facade)
        m_facade->selectedUnGroup();
    selectAll();
    for (QListWidgetItem *row : selectedItems()) {
        QGraphicsItem *object = itemOf(row);
        if (!object)
            continue;
        // Delays are left out, because the rest is grouped below and a delay may not join other
        // objects.
        if (isDelay(object)) {
            row->setSelected(false);
            setUnselectedStyle(row);
            object->setSelected(false);
        } else {
            object->setSelected(true);
        }
    }
    if (selectedItems().size() > 1 && m_facade)
        m_facade->sceneItemToGroup(false);
    // The smallest selected row number, -1 while there is none; the rows do not have to come in
    // order.
    int top = -1;
    for (QListWidgetItem *row : selectedItems()) {
        setSelectedStyle(row);
        const int r = this->row(row);
        if (top < 0 || r < top)
            top = r;
    }
    auto *link = ObjectRegistry::find<ComNetwork>(QStringLiteral("ComNetwork"));
    if (top >= 0 && link && link->isTelnetConnected()) {
        // A row with 0 or no value sends 1, any other value sends 0. Only the topmost selected row
        // decides.
        const int light = item(top)->data(LightRole).toInt();
        link->sendTelnet(QStringLiteral("$DL=%1\n").arg(light == 0 ? 1 : 0).toUtf8());
    }
}

// --- Menu and moves ---------------------------------------------------------

QMenu *CustomListWidget::buildContextMenu()
{
    auto *menu = new LeftClickMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The texts are just marked here and translated as each menu is built, so a menu follows the
    // language in use.
    const struct
    {
        const char *text;
        void (CustomListWidget::*slot)();
    } entries[] = {
        {QT_TR_NOOP("删除"), &CustomListWidget::DeleteObj},
        {QT_TR_NOOP("向上移动"), &CustomListWidget::MoveUpwards},
        {QT_TR_NOOP("移动到第一个"), &CustomListWidget::MovetoTheFirstOne},
        {QT_TR_NOOP("向下移动"), &CustomListWidget::MoveDownwards},
        {QT_TR_NOOP("移动到最后一个"), &CustomListWidget::MovetoTheLastOne},
    };
    for (const auto &entry : entries)
        connect(menu->addAction(tr(entry.text)), &QAction::triggered, this, entry.slot);
    // One dialog gives one name, so the entry is left out when several rows are selected.
    if (selectedItems().size() <= 1)
        connect(menu->addAction(tr("重命名")), &QAction::triggered, this, &CustomListWidget::RenameObj);
    menu->setStyleSheet(QStringLiteral(
        "QMenu {    background-color: #ffffff;    border: 1px solid #e0e0e0;}"
        "QMenu::item {    background-color: transparent;    min-height: 32px;    padding: 0px 20px 0px 20px;}"
        "QMenu::item:selected {    background-color:  #158cc5;    color: white;}"));
    return menu;
}

void CustomListWidget::showContextMenu(QMouseEvent *event)
{
    QPointer<QMenu> menu = buildContextMenu();
    menu->exec(event->globalPosition().toPoint());
    // Closing deletes it; one left open by a failed exec goes here.
    if (menu)
        menu->deleteLater();
}

void CustomListWidget::LockObj() {}

void CustomListWidget::DeleteObj()
{
    // The canvas deletes its selection first; the rows left selected afterwards are removed below.
    if (m_facade)
        m_facade->sceneItemDel();
    const QList<QListWidgetItem *> selected = selectedItems();
    // takeItem() hands the row over, so it has to be deleted here. Its number is looked up each
    // time because earlier removals shift the rows, and the removal makes forgetRows() drop it.
    for (QListWidgetItem *row : selected)
        delete takeItem(this->row(row));
    emitItemSelected();
}

void CustomListWidget::MoveUpwards()
{
    const QList<QListWidgetItem *> rows = selectedRowsSorted();
    // With rows 2 and 4 selected the target is row 1; a selection at the top stays at 0. Rows with
    // gaps between them end up as one block.
    if (!rows.isEmpty())
        MoveItems(rows, std::max(0, row(rows.first()) - 1), false);
}

void CustomListWidget::MovetoTheFirstOne()
{
    const QList<QListWidgetItem *> rows = selectedRowsSorted();
    if (!rows.isEmpty())
        MoveItems(rows, 0, false);
}

void CustomListWidget::MoveDownwards()
{
    const QList<QListWidgetItem *> rows = selectedRowsSorted();
    // With rows 1 and 3 selected the target is 4; count() is the limit, one past the last row.
    if (!rows.isEmpty())
        MoveItems(rows, std::min(count(), row(rows.last()) + 1), true);
}

void CustomListWidget::MovetoTheLastOne()
{
    const QList<QListWidgetItem *> rows = selectedRowsSorted();
    if (!rows.isEmpty())
        MoveItems(rows, count(), true);
}

// Here target counts rows with the moved ones still in place; insertionRow() converts it for
// moveRowsTo(), which counts without them.
void CustomListWidget::MoveItems(const QList<QListWidgetItem *> &items, int target, bool after)
{
    if (items.isEmpty())
        return;
    QList<int> rows;
    for (QListWidgetItem *moved : items)
        rows.append(row(moved));
    moveRowsTo(items, ObjListOrder::insertionRow(count(), rows, target, after));
}

// Needs the rows in the order they shall have afterwards. Moving B and D of A B C D E to insertion
// row 1 takes out rows 3 and 1, leaves A C E, and inserts B at 1 and D at 2, giving A B D C E.
void CustomListWidget::moveRowsTo(const QList<QListWidgetItem *> &sortedItems, int insertionRow)
{
    m_movingRows = true;
    QList<int> rows;
    for (QListWidgetItem *moved : sortedItems)
        rows.append(row(moved));
    // From the highest number down, so that a removal does not shift the rows still to be taken.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int r : std::as_const(rows))
        takeItem(r);
    // Limited by the count after the removal, so the highest place is directly behind the last
    // remaining row.
    int at = std::clamp(insertionRow, 0, count());
    for (QListWidgetItem *moved : sortedItems) {
        insertItem(at++, moved);
        refreshItemWidget(moved);
    }
    m_movingRows = false;
}

void CustomListWidget::refreshItemWidget(QListWidgetItem *row)
{
    if (QWidget *widget = itemWidget(row))
        widget->deleteLater();
    // The selection belongs to the list, not to the row, so a row that was taken out comes back
    // unselected.
    row->setSelected(true);
    setSelectedStyle(row);
}

void CustomListWidget::RenameObj()
{
    auto *dialog = new GeneralSettingWidget(tr("设置对象名称"), tr("对象名称"), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    const QList<QListWidgetItem *> selected = selectedItems();
    if (selected.isEmpty())
        return;
    // The double-clicked row comes first. It is cleared at once, so a later rename from the menu
    // goes to the selected row.
    QListWidgetItem *target = m_renameItem ? m_renameItem : selected.first();
    m_renameItem = nullptr;
    dialog->setContent(target->data(NameRole).toString());
    // The row may be gone by the time the text arrives: look it up again.
    const QPersistentModelIndex index = indexFromItem(target);
    connect(dialog, &GeneralSettingWidget::sendContent, this, [this, index](const QString &text) {
        if (!index.isValid() || !m_facade || m_facade->selectedItems().isEmpty())
            return;
        if (QListWidgetItem *row = itemFromIndex(index))
            row->setData(NameRole, text);
    });
}

// --- Dragging ---------------------------------------------------------------

void CustomListWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton)
        || !ObjListOrder::dragDistanceReached(m_dragStartPos, event->position().toPoint()) || !m_isDragging)
        return;
    const int y = event->position().toPoint().y();
    const QRect area = rect();
    // In a list 200 px high, y below 10 or above 189 starts the scrolling.
    if (y < area.top() + edgeBand || y > area.bottom() - edgeBand) {
        if (!m_autoScrollTimer->isActive())
            m_autoScrollTimer->start();
    } else {
        m_autoScrollTimer->stop();
    }
    if (m_dragItems.isEmpty())
        return;

    // The rectangle spans the dragged rows and the gaps between them; the gaps stay transparent in
    // the image.
    QRect united;
    for (QListWidgetItem *dragged : std::as_const(m_dragItems))
        united = united.united(visualItemRect(dragged));
    QPixmap image(united.size());
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        for (QListWidgetItem *dragged : std::as_const(m_dragItems)) {
            const QRect r = visualItemRect(dragged);
            // Shifted so that the rectangle's corner is at 0, 0: a row at y 70 in a rectangle
            // starting at 40 is painted at 30.
            painter.drawPixmap(r.translated(-united.topLeft()), viewport()->grab(r));
        }
    }
    auto *mime = new QMimeData;
    // An entry in the item views' own format, which the list accepts as a drag. It is empty
    // because the rows themselves travel in m_dragItems.
    mime->setData(QStringLiteral("application/x-qabstractitemmodeldatalist"), QByteArray());
    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(image);
    drag->setHotSpot(m_dragHotSpot);
    // Blocks until the drop; dropEvent() runs inside this call.
    drag->exec(Qt::MoveAction);
    // A drag that ended anywhere but on this list leaves no drag state behind.
    m_isDragging = false;
    m_autoScrollTimer->stop();
}

// The base class is not called, since dropRowsAt() has moved the rows itself. A drop that moved
// nothing is not accepted.
void CustomListWidget::dropEvent(QDropEvent *event)
{
    if (dropRowsAt(event->position().toPoint())) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
}

bool CustomListWidget::dropRowsAt(const QPoint &pos)
{
    m_isDragging = false;
    m_autoScrollTimer->stop();
    QListWidgetItem *under = itemAt(pos);
    // Passes -1 when no row is under the pointer, and whether the pointer is in the row's upper
    // half: for a row from y 40 to 69 the centre is 54, so 50 counts as upper.
    const int target = ObjListOrder::dropTargetRow(under ? row(under) : -1,
                                                   under && pos.y() < visualItemRect(under).center().y(), count());
    QList<int> rows;
    for (QListWidgetItem *dragged : std::as_const(m_dragItems))
        rows.append(row(dragged));
    // Has to come before the rows move, because the numbers and the target describe the order
    // before the drop.
    reorderLastObjList(rows, target);
    if (m_dragItems.isEmpty())
        return false;
    // m_dragItems is in the order of selection; sorting keeps the dragged rows in their order on
    // screen. The numbers are read again because reorderLastObjList() takes its list by a
    // reference it may change.
    QList<QListWidgetItem *> sorted = m_dragItems;
    std::sort(sorted.begin(), sorted.end(),
              [this](QListWidgetItem *a, QListWidgetItem *b) { return row(a) < row(b); });
    QList<int> sortedRows;
    for (QListWidgetItem *dragged : std::as_const(sorted))
        sortedRows.append(row(dragged));
    moveRowsTo(sorted, ObjListOrder::insertionRow(count(), sortedRows, target, false));
    viewport()->update();
    return true;
}

void CustomListWidget::reorderLastObjList(QList<int> &rows, int target)
{
    if (LastObjList::items.isEmpty() || rows.isEmpty()) {
        qDebug() << "对象列表个数" << LastObjList::items.size();
        return;
    }
    // A failure is logged and nothing more; the rows on screen are moved all the same.
    if (!ObjListOrder::reorder(LastObjList::items, rows, target))
        qDebug() << "索引无效";
}

void CustomListWidget::onAutoScrollTimeout()
{
    // Stops itself once the drag is over, in case nobody else has stopped the timer.
    if (!m_isDragging) {
        m_autoScrollTimer->stop();
        qDebug() << "定时器超时，鼠标左键没有按下，滚动退出";
        return;
    }
    // A timer tick carries no mouse position, so the pointer is asked for. It may lie outside the
    // list: a negative y still scrolls up.
    const int y = mapFromGlobal(QCursor::pos()).y();
    const QRect area = rect();
    QScrollBar *bar = verticalScrollBar();
    if (y < area.top() + edgeBand) {
        // The scroll bar holds the value at its minimum, so no test for the first row is needed.
        bar->setValue(bar->value() - 1);
    } else if (y > area.bottom() - edgeBand && count() > 0) {
        // Scrolls down only while part of the last row is hidden, then ends the timer.
        if (visualItemRect(item(count() - 1)).bottom() > area.bottom()) {
            bar->setValue(bar->value() + 1);
        } else {
            m_autoScrollTimer->stop();
            qDebug() << "最后一项已完全可见，停止滚动";
        }
    }
}

void CustomListWidget::wheelEvent(QWheelEvent *event)
{
    if (m_isDragging) {
        // The wheel's angle is used directly as scroll bar units: a usual notch of 120 upwards
        // lowers the value by 120, held within the bar's range.
        verticalScrollBar()->setValue(verticalScrollBar()->value() - event->angleDelta().y());
        event->accept();
        return;
    }
    QListWidget::wheelEvent(event);
}
