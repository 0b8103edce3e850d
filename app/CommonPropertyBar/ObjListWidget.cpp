/*
 * Keeps a list of rows in step with the objects on the canvas. A row carries its object's pointer,
 * shape id and light, and the row order is the order in which objects are handed out for marking
 * and saving. The command slots compare the rows with what the facade holds, take away rows whose
 * objects are gone and add rows for new ones. Members of a temporary group keep rows of their own,
 * so many methods first ask isTemporaryGroup. LastObjList carries the order over an undo or redo,
 * and layer files supply the parameters of combined and split shapes.
 */
#include "CommonPropertyBar/ObjListWidget.h"

#include "CommonPropertyBar/CustomListWidget.h"
#include "CommonPropertyBar/LayerFileParams.h"
#include "CommonPropertyBar/LayerFiles.h"
#include "CommonPropertyBar/MaterialParWidget.h"
#include "CommonPropertyBar/ObjListLights.h"
#include "Device/ComNetwork.h"
#include "Device/DeviceState.h"
#include "Device/PluseFrequencyMap.h"
#include "DocumentDirectory.h"
#include "GeneralWidget/Prompt.h"
#include "LastObjList.h"
#include "MarkingFlags.h"
#include "ObjectRegistry.h"
#include "ProjectSaving.h"
#include "facade/Quarvel.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The 256 table rows carry the layer indices 2 to 257 (row + 2), so 258 lies one past the last
// row. With it SetSelectedObjParams gets an empty layer name and leaves the object as it is.
constexpr int noLayer = 258; // the layer index of "no layer": its name is empty
} // namespace

ObjListWidget::ObjListWidget(QWidget *parent)
    : QWidget(parent)
{
    // The facade is looked up once and kept, so it has to be in the registry before this widget is
    // built; otherwise itemSelected is not connected and the list does not follow the canvas
    // selection.
    m_facade = ObjectRegistry::find<Quarvel>(QStringLiteral("Quarvel"));
    setObjectName(QStringLiteral("ObjListWidget"));
    setWindowTitle(QStringLiteral("Form"));
    resize(542, 373);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setStyleSheet(QStringLiteral("QGroupBox{background-color: rgb(255,255,255); border: none; border-radius: 3px;"
                                 " margin: 10px 10px 10px 10px;}"));

    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);
    auto *box = new QGroupBox(this);
    box->setObjectName(QStringLiteral("groupBox"));
    grid->addWidget(box, 0, 0);
    auto *column = new QVBoxLayout(box);
    column->setObjectName(QStringLiteral("verticalLayout"));
    auto *title = new QLabel(tr("对象列表"), box);
    title->setObjectName(QStringLiteral("label"));
    title->setStyleSheet(QStringLiteral("font-weight: bold;"));
    column->addWidget(title, 1);
    m_list = new CustomListWidget(box);
    m_list->setObjectName(QStringLiteral("listWidget"));
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setTabKeyNavigation(false);
    m_list->setAlternatingRowColors(false);
    m_list->setWrapping(false);
    m_list->setSelectionRectVisible(false);
    column->addWidget(m_list, 20);

    m_list->setDragEnabled(true);
    m_list->setAcceptDrops(true);
    m_list->setDropIndicatorShown(true);
    m_list->setDragDropMode(QAbstractItemView::InternalMove);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setStyleSheet(
        QStringLiteral("QListWidget::item:selected{   background-color: rgb(21,140,197);   color:white;}"));

    if (m_facade)
        connect(m_facade, &Quarvel::itemSelected, this, &ObjListWidget::onItemSelected);
}

// --- Rows -------------------------------------------------------------------

QListWidgetItem *ObjListWidget::makeRow(QGraphicsItem *item, int shapeId, int light) const
{
    // The row is made without a list as parent, so it belongs to the caller until addItem or
    // insertItem hands it over.
    auto *row = new QListWidgetItem;
    row->setSizeHint(QSize(100, 28));
    row->setData(CustomListWidget::ItemRole, QVariant::fromValue(item));
    row->setData(CustomListWidget::ShapeIdRole, shapeId);
    row->setData(CustomListWidget::LightRole, light);
    return row;
}

// Searches by object pointer from the top. Null means that the object has no row, which
// onDisGroupObj and onDisCombineObj take as the sign of a newly freed object.
QListWidgetItem *ObjListWidget::rowOf(QGraphicsItem *item) const
{
    for (int r = 0; r < m_list->count(); ++r) {
        if (CustomListWidget::itemOf(m_list->item(r)) == item)
            return m_list->item(r);
    }
    return nullptr;
}

int ObjListWidget::ownLight(QGraphicsItem *item)
{
    return m_facade->getBaseParam(item).BLUE_LIGHT;
}

QList<int> ObjListWidget::leafLights(QGraphicsItem *group)
{
    QList<int> lights;
    for (QGraphicsItem *leaf : m_facade->getGroupSingleItems(group))
        lights.append(ownLight(leaf));
    return lights;
}

// A group's own record holds a single source number, which cannot tell a mixture. Its shapes are
// therefore asked, and the reported number stands when they do not mix blue and other sources.
int ObjListWidget::openedLight(QGraphicsItem *item)
{
    const int reported = ownLight(item);
    if (m_facade->getItemPropety(item).id == GroupShapeId)
        return ObjListLights::openedGroup(leafLights(item), reported);
    return reported;
}

// A group with keep unset is a passing selection whose members are handled one by one; a group
// with keep set is treated as one object with one row.
bool ObjListWidget::isTemporaryGroup(const s_itemPropety &record) const
{
    return record.id == GroupShapeId && !record.keep;
}

// Gives the objects that may own a row. For a canvas holding A and a temporary group of B and C
// the result is A, B, C. The delete, ungroup and combine slots compare the rows with it to find
// those whose objects are gone.
QList<QGraphicsItem *> ObjListWidget::rowableObjects()
{
    QList<QGraphicsItem *> objects;
    for (const auto &entry : m_facade->allGraphicsItems()) {
        QGraphicsItem *object = entry.firstKey();
        if (isTemporaryGroup(entry.first()))
            objects += m_facade->getGroupItems(object);
        else
            objects.append(object);
    }
    return objects;
}

void ObjListWidget::selectRowStyled(QListWidgetItem *row)
{
    row->setSelected(true);
    CustomListWidget::setSelectedStyle(row);
}

// Appends a row, brings the object's FREQ in line with its pulse width and leaves the new row as
// the only selected one. A caller that adds several rows in turn, as updateObjList does, has to
// set the selection afterwards.
void ObjListWidget::addObjItem(int type, QString /*name*/, int light, QGraphicsItem *item)
{
    QListWidgetItem *row = makeRow(item, type, light);
    m_list->addItem(row);
    MARK_PARAM param = m_facade->getBaseParam(item);
    if (auto *map = ObjectRegistry::find<PluseFrequencyMap>(QStringLiteral("PluseFrequencyMap"))) {
        QString current;
        QString max;
        // Rows are rebuilt after every undo: an object that has the
        // frequency already is left unchanged, and so is the project.
        if (map->getFrequencyByPulseWidth(int(param.PLUSE), current, max) && !current.isEmpty()
            && param.FREQ != current.toDouble()) {
            param.FREQ = current.toDouble();
            m_facade->setBaseParam(item, param);
        }
    }
    m_list->clearSelection();
    row->setSelected(true);
}

void ObjListWidget::InsertTemporaryGroup()
{
    // The members of a temporary group keep their own rows; the group gets none.
    const QMap<QGraphicsItem *, s_itemPropety> selected = m_facade->selectedItems();
    qDebug() << "groupList的大小" << (selected.isEmpty() ? 0 : m_facade->getGroupItems(selected.firstKey()).size());
    qDebug() << "itemMap的大小" << m_facade->allGraphicsItems().size();
}

// --- Selection and light ----------------------------------------------------

void ObjListWidget::selectMemberRows(QGraphicsItem *temporaryGroup)
{
    // The rows are added to the present list selection without clearing it first. updateObjList
    // clears the list itself before it comes here.
    const QList<QGraphicsItem *> memberList = m_facade->getGroupItems(temporaryGroup);
    const QSet<QGraphicsItem *> members(memberList.begin(), memberList.end());
    for (int r = m_list->count() - 1; r >= 0; --r) {
        if (members.contains(CustomListWidget::itemOf(m_list->item(r))))
            m_list->item(r)->setSelected(true);
    }
}

void ObjListWidget::onItemSelected()
{
    const QMap<QGraphicsItem *, s_itemPropety> selected = m_facade->selectedItems();
    if (selected.isEmpty()) {
        m_list->clearSelection();
        return;
    }
    QGraphicsItem *first = selected.firstKey();
    if (isTemporaryGroup(selected.first())) {
        // The member rows have to be selected before the next call: for a temporary group
        // updateScreenSource goes through getLightSource, which reads the light of the first
        // selected row.
        selectMemberRows(first);
        updateScreenSource();
        return;
    }
    updateScreenSource();
    if (QListWidgetItem *row = rowOf(first)) {
        m_list->clearSelection();
        row->setSelected(true);
        // The signal carries the light stored in the row, which can be 2 for a mixed group, while
        // the screen command above was chosen from the object's own source number.
        emit sendSourceLight(row->data(CustomListWidget::LightRole).toInt(), first);
    }
}

void ObjListWidget::sendScreenCommand(const QByteArray &command)
{
    // A command is dropped, not queued, while there is no link or telnet is not connected.
    auto *link = ObjectRegistry::find<ComNetwork>(QStringLiteral("ComNetwork"));
    if (!link || !link->isTelnetConnected() || command.isEmpty())
        return;
    qInfo() << "更新屏幕上的光源显示send cmd : " << command;
    link->sendTelnet(command);
}

void ObjListWidget::updateScreenSource()
{
    const QMap<QGraphicsItem *, s_itemPropety> selected = m_facade->selectedItems();
    if (selected.isEmpty())
        return;
    // A temporary group takes the light of its first selected row, any other object its own source
    // number. A row light of 2 and the -1 that getLightSource gives without selected rows both end
    // as $DL=0, since screenCommand singles out 0.
    const int light = isTemporaryGroup(selected.first()) ? getLightSource() : ownLight(selected.firstKey());
    sendScreenCommand(ObjListLights::screenCommand(light));
}

// Without a connection getLightSource is still called. That matters beyond the log line, because
// for a temporary group it emits sendSourceLight and so keeps the listeners up to date.
void ObjListWidget::updateSource()
{
    auto *link = ObjectRegistry::find<ComNetwork>(QStringLiteral("ComNetwork"));
    if (link && link->isTelnetConnected())
        updateScreenSource();
    else
        qDebug() << "光源值" << getLightSource();
}

// Not a plain getter: for a temporary group it also emits sendSourceLight with the topmost
// selected row's object. It gives -1 when such a group has no selected row, and the stored
// SourceLineValue for an empty selection or any other object.
int ObjListWidget::getLightSource()
{
    const QMap<QGraphicsItem *, s_itemPropety> selected = m_facade->selectedItems();
    if (selected.isEmpty())
        return SourceLineValue;
    if (isTemporaryGroup(selected.first())) {
        const QList<QListWidgetItem *> rows = m_list->selectedRowsSorted();
        if (rows.isEmpty())
            return -1;
        QGraphicsItem *object = CustomListWidget::itemOf(rows.first());
        const int light = rows.first()->data(CustomListWidget::LightRole).toInt();
        if (object)
            emit sendSourceLight(light, object);
        return light;
    }
    qDebug() << "SourceLineValue" << SourceLineValue;
    return SourceLineValue;
}

// Changes the light kept in the rows; the object's own source number is left alone here.
void ObjListWidget::onSourceLight(int Type)
{
    const QMap<QGraphicsItem *, s_itemPropety> selected = m_facade->selectedItems();
    if (selected.isEmpty())
        return;
    const s_itemPropety &record = selected.first();
    // Stays empty for a permanent group, so the loop below matches no row and the group keeps the
    // light worked out from its shapes.
    QList<QGraphicsItem *> objects;
    if (isTemporaryGroup(record))
        objects = m_facade->getGroupItems(selected.firstKey());
    else if (record.id != GroupShapeId)
        objects = {selected.firstKey()};
    for (int r = 0; r < m_list->count(); ++r) {
        if (objects.contains(CustomListWidget::itemOf(m_list->item(r))))
            m_list->item(r)->setData(CustomListWidget::LightRole, Type);
    }
}

void ObjListWidget::onItemName(QString Name)
{
    const QMap<QGraphicsItem *, s_itemPropety> selected = m_facade->selectedItems();
    if (selected.isEmpty())
        return;
    for (int r = 0; r < m_list->count(); ++r) {
        if (CustomListWidget::itemOf(m_list->item(r)) == selected.firstKey())
            m_list->item(r)->setData(CustomListWidget::NameRole, Name);
    }
}

// --- Order lists ------------------------------------------------------------

void ObjListWidget::appendJobItems(QGraphicsItem *object, QList<QGraphicsItem *> &items)
{
    // A permanent group is marked as its shapes.
    const s_itemPropety record = m_facade->getItemPropety(object);
    if (record.id == GroupShapeId && record.keep)
        items += m_facade->getGroupSingleItems(object);
    else
        items.append(object);
}

// Gives the objects from the top row down, with permanent groups opened. Rows A, a permanent group
// of B and C, and D give A, B, C, D. A row without an object is logged and passed over.
QList<QGraphicsItem *> ObjListWidget::getAllItems()
{
    QList<QGraphicsItem *> items;
    for (int r = 0; r < m_list->count(); ++r) {
        if (QGraphicsItem *object = CustomListWidget::itemOf(m_list->item(r)))
            appendJobItems(object, items);
        else
            qDebug() << "列表项数据不合理";
    }
    return items;
}

QList<QGraphicsItem *> ObjListWidget::getSelectedItem()
{
    QList<QGraphicsItem *> items;
    for (QListWidgetItem *row : m_list->selectedRowsSorted()) {
        if (QGraphicsItem *object = CustomListWidget::itemOf(row))
            appendJobItems(object, items);
    }
    return items;
}

// Takes the topmost selected row. A group is answered with its first shape, so the caller gets a
// single shape or null, the latter also for a group that yields no shapes.
QGraphicsItem *ObjListWidget::getFirstSelectedSingleItem()
{
    const QList<QListWidgetItem *> rows = m_list->selectedRowsSorted();
    if (rows.isEmpty())
        return nullptr;
    QGraphicsItem *object = CustomListWidget::itemOf(rows.first());
    if (object && m_facade->getItemPropety(object).id == GroupShapeId) {
        const QList<QGraphicsItem *> leaves = m_facade->getGroupSingleItems(object);
        return leaves.isEmpty() ? nullptr : leaves.first();
    }
    return object;
}

// Unlike getAllItems this leaves a group as one entry, so the result has the same objects as the
// rows, which is the form LastObjList needs.
QList<QGraphicsItem *> ObjListWidget::collectRowItems() const
{
    QList<QGraphicsItem *> items;
    for (int r = 0; r < m_list->count(); ++r) {
        if (QGraphicsItem *object = CustomListWidget::itemOf(m_list->item(r)))
            items.append(object);
    }
    return items;
}

// Gives the objects in the form a project is saved in: row order, with a temporary group standing
// once at the place of its first member's row. Rows A, B, C, D with B and D in temporary group G
// give A, G, C.
QList<QGraphicsItem *> ObjListWidget::getListItmes()
{
    // Members of each top-level temporary group, to find the group a row is in.
    QHash<QGraphicsItem *, QGraphicsItem *> groupOf;
    const auto all = m_facade->allGraphicsItems();
    for (const auto &entry : all) {
        if (isTemporaryGroup(entry.first())) {
            for (QGraphicsItem *member : m_facade->getGroupItems(entry.firstKey()))
                groupOf.insert(member, entry.firstKey());
        }
    }
    QList<QGraphicsItem *> items;
    QSet<QGraphicsItem *> groupsPassed;
    for (int r = 0; r < m_list->count(); ++r) {
        QGraphicsItem *object = CustomListWidget::itemOf(m_list->item(r));
        if (!object)
            continue;
        // QHash::value gives null for an object outside the temporary groups, which leads to the
        // else branch.
        if (QGraphicsItem *group = groupOf.value(object)) {
            if (!groupsPassed.contains(group)) {
                groupsPassed.insert(group);
                items.append(group);
            }
        } else {
            items.append(object);
        }
    }
    qDebug() << "自定义列表个数：" << items.size() << "全部列表" << all.size();
    return items;
}

// --- Projects ---------------------------------------------------------------

void ObjListWidget::onNewProject()
{
    m_list->clear();
}

void ObjListWidget::onOpenProject()
{
    m_list->clear();
    for (const auto &entry : m_facade->allGraphicsItems()) {
        QGraphicsItem *object = entry.firstKey();
        m_list->addItem(makeRow(object, entry.first().id, openedLight(object)));
        m_list->clearSelection();
    }
    // Sets the order that updateObjList starts from at the next undo or redo, replacing the one
    // held before.
    LastObjList::items = collectRowItems();
}

// Rebuilds the rows after an undo or redo. The stored order is first cleared of objects that no
// longer stand at the top level, then new objects are appended, then the rows are made afresh and
// the canvas selection is copied to them. With A, B, C stored, losing B and gaining D gives A, C,
// D.
void ObjListWidget::updateObjList()
{
    const auto all = m_facade->allGraphicsItems();
    qDebug() << "点击撤销、恢复后的列表对象个数" << m_list->count() << "撤销后视图对象个数" << all.size()
             << "LastObjList对象个数" << LastObjList::items.size();
    QSet<QGraphicsItem *> topLevel;
    for (const auto &entry : all) {
        if (!isTemporaryGroup(entry.first()))
            topLevel.insert(entry.firstKey());
    }
    // A reference to the shared list, not a copy: the removals and additions below are what the
    // next undo or redo starts from.
    QList<QGraphicsItem *> &order = LastObjList::items;
    order.erase(std::remove_if(order.begin(), order.end(),
                               [&](QGraphicsItem *item) {
                                   const bool gone = !topLevel.contains(item);
                                   if (gone)
                                       qDebug() << "对象不存在或状态已变(临时群组)，删除该项";
                                   return gone;
                               }),
                order.end());
    // Built after the removal and extended with each addition, so an object enters the order once.
    // Members of a temporary group were dropped above and come back at the end here.
    QSet<QGraphicsItem *> held(order.begin(), order.end());
    for (const auto &entry : all) {
        QGraphicsItem *object = entry.firstKey();
        const QList<QGraphicsItem *> added =
            isTemporaryGroup(entry.first()) ? m_facade->getGroupItems(object) : QList<QGraphicsItem *>{object};
        for (QGraphicsItem *member : added) {
            if (!held.contains(member)) {
                held.insert(member);
                order.append(member);
            }
        }
    }
    // QListWidget deletes its row items here, so a row pointer obtained before this call must not
    // be used after it.
    m_list->clear();
    qDebug() << "此时要插入到列表，项的个数：" << order.size();
    for (QGraphicsItem *object : std::as_const(order))
        addObjItem(m_facade->getItemPropety(object).id, QString(), openedLight(object), object);

    // addObjItem has left the last added row selected, so each branch below clears the list before
    // it takes over the selection of the canvas.
    const QMap<QGraphicsItem *, s_itemPropety> selected = m_facade->selectedItems();
    if (selected.isEmpty()) {
        m_list->clearSelection();
    } else if (isTemporaryGroup(selected.first())) {
        m_list->clearSelection();
        selectMemberRows(selected.firstKey());
    } else {
        m_list->clearSelection();
        if (QListWidgetItem *row = rowOf(selected.firstKey())) {
            row->setSelected(true);
            if (selected.first().id == GroupShapeId)
                emit sendUpdatePosition();
        }
    }
    emit sendEnabelToptoolBtn();
}

void ObjListWidget::onUndo()
{
    updateObjList();
}

void ObjListWidget::onRedo()
{
    updateObjList();
}

// The row order becomes the object order of the saved project through getListItmes.
// sendProjectName goes out only after ProjectSaving::save reports success, so a refused or failed
// save leaves the shown project name alone.
bool ObjListWidget::saveTo(const QString &fileName)
{
    if (!ProjectSaving::save(this, m_facade, fileName, getListItmes()))
        return false;
    emit sendProjectName(fileName);
    return true;
}

bool ObjListWidget::onSaveProject()
{
    const QString fileName = ProjectSaving::chooseFile(this, DocumentDirectory::startFolder());
    if (fileName.isEmpty())
        return false;
    if (!saveTo(fileName))
        return false;
    // The folder is remembered only once the save has succeeded; onFSaveProject, which is handed
    // its file name, does not touch it.
    DocumentDirectory::remember(fileName);
    return true;
}

bool ObjListWidget::onFSaveProject(QString name)
{
    return saveTo(name);
}

// --- Commands ---------------------------------------------------------------

void ObjListWidget::onDeleteObj(QGraphicsItem *item)
{
    // The selection and the objects to delete are noted before sceneItemDel, because afterwards
    // the canvas can no longer name what was removed.
    const QMap<QGraphicsItem *, s_itemPropety> selected = m_facade->selectedItems();
    if (!item || selected.isEmpty())
        return;
    // These members count when a temporary group is selected. Otherwise the objects of the
    // selected rows replace them, and item itself is added in either case.
    QList<QGraphicsItem *> doomed = m_facade->getGroupItems(item);
    if (!isTemporaryGroup(selected.first())) {
        const QList<QListWidgetItem *> rows = m_list->selectedItems();
        if (!rows.isEmpty()) {
            doomed.clear();
            for (QListWidgetItem *row : rows)
                doomed.append(CustomListWidget::itemOf(row));
        }
        // The deleted object itself loses its row even when the list had
        // no row selected for it.
        doomed.append(item);
    }
    m_facade->sceneItemDel();
    // Only rows whose objects really left the canvas go: a row selected in
    // the list for an object that was not deleted stays.
    const QList<QGraphicsItem *> remaining = rowableObjects();
    const QSet<QGraphicsItem *> kept(remaining.begin(), remaining.end());
    // Runs from the bottom up so that taking a row leaves the numbers of the rows still to visit
    // unchanged. takeItem passes ownership of the row to the caller, hence the delete.
    for (int r = m_list->count() - 1; r >= 0; --r) {
        QGraphicsItem *object = CustomListWidget::itemOf(m_list->item(r));
        if (doomed.contains(object) && !kept.contains(object))
            delete m_list->takeItem(r);
    }
    if (m_facade->getGraphicsItems().isEmpty())
        emit sendDelateAll();
}

void ObjListWidget::onCopyObj(int type)
{
    if (type != -1)
        qDebug() << "对象被粘贴";
}

// Expects the canvas to have made the group already and to have it selected. Rows whose objects
// sit directly in a permanent group are taken out, and one row for the new group is put at the end
// of the list.
void ObjListWidget::onGroupObj(QList<QGraphicsItem *> /*groupList*/)
{
    const QMap<QGraphicsItem *, s_itemPropety> selected = m_facade->selectedItems();
    if (selected.isEmpty())
        return;
    QGraphicsItem *group = selected.firstKey();
    QSet<QGraphicsItem *> grouped;
    for (const auto &entry : m_facade->allGraphicsItems()) {
        if (entry.first().id == GroupShapeId && entry.first().keep) {
            for (QGraphicsItem *member : m_facade->getGroupItems(entry.firstKey()))
                grouped.insert(member);
        }
    }
    QList<ObjListLights::TakenRow> taken;
    for (int r = m_list->count() - 1; r >= 0; --r) {
        QGraphicsItem *object = CustomListWidget::itemOf(m_list->item(r));
        if (!grouped.contains(object))
            continue;
        qDebug() << "删除的索引" << r;
        // Both lights are read before the row is deleted. Going from the bottom up makes the
        // topmost row the last entry, the order on which ObjListLights::grouped relies.
        taken.append({ownLight(object), m_list->item(r)->data(CustomListWidget::LightRole).toInt()});
        delete m_list->takeItem(r);
    }
    const int light = ObjListLights::grouped(taken);
    QListWidgetItem *row = makeRow(group, GroupShapeId, light);
    // getLightSource answers with this value while a single object is selected, so it has to
    // follow the light of the new group.
    SourceLineValue = light;
    m_list->addItem(row);
    selectRowStyled(row);
}

// Runs after the canvas has dissolved a group: rows without a live object go first, then each
// top-level object that has no row yet gets one at the end. Objects that kept their row also keep
// its place and light.
void ObjListWidget::onDisGroupObj(QGraphicsItem * /*item*/)
{
    const QList<QGraphicsItem *> liveList = rowableObjects();
    const QSet<QGraphicsItem *> live(liveList.begin(), liveList.end());
    for (int r = m_list->count() - 1; r >= 0; --r) {
        if (!live.contains(CustomListWidget::itemOf(m_list->item(r)))) {
            qDebug() << "删除的索引" << r;
            delete m_list->takeItem(r);
        }
    }
    for (const auto &entry : m_facade->allGraphicsItems()) {
        QGraphicsItem *object = entry.firstKey();
        if (isTemporaryGroup(entry.first()) || rowOf(object))
            continue;
        int light = 0;
        // A group that was nested in the dissolved one gets its light from its direct members: own
        // lights 0 and 1 give 2, lights 1 and 1 give 1.
        if (entry.first().id == GroupShapeId) {
            QList<int> lights;
            for (QGraphicsItem *member : m_facade->getGroupItems(object))
                lights.append(ownLight(member));
            light = ObjListLights::freedGroup(lights);
        } else {
            light = ownLight(object);
        }
        object->setSelected(true);
        qDebug() << "对象插入的位置：" << m_list->count();
        QListWidgetItem *row = makeRow(object, entry.first().id, light);
        m_list->addItem(row);
        row->setSelected(true);
    }
    m_facade->sceneItemToGroup(false);
    // Comes last because it reads the canvas selection and, for a temporary group, the selected
    // rows, both of which were set above.
    updateSource();
}

// Tells whether the layer file's fill settings rule out using it, and if so shows the reason
// followed by undone, the sentence saying that nothing was changed. A layer without a name or file
// is not refused, in line with SetSelectedObjParams, which leaves an object alone in that case.
bool ObjListWidget::layerRefused(int layerIndex, const QString &undone)
{
    const auto *layers = ObjectRegistry::find<MaterialParWidget>(QStringLiteral("MaterialParWidget"));
    const QString name = layers ? layers->layerNameAt(layerIndex) : QString();
    const QString path = name.isEmpty() ? QString() : LayerFiles::pathFor(name);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    const QString refusal = LayerFileParams::fillRefusal(QSettings(path, QSettings::IniFormat));
    if (refusal.isEmpty())
        return false;
    qWarning().noquote() << "图层文件的填充间距无效：" << refusal;
    Prompt::message(this, QMessageBox::Warning, tr("警告"), refusal + QLatin1Char('\n') + undone, QMessageBox::Ok);
    return true;
}

// Only asks and warns, changing no object. The question belongs before the canvas joins the
// shapes, since onCombineObj works on a shape that is already combined.
bool ObjListWidget::combineRefused()
{
    // The combined shape takes the layer of the upper selected row.
    const QList<QListWidgetItem *> rows = m_list->selectedRowsSorted();
    QGraphicsItem *top = rows.isEmpty() ? nullptr : CustomListWidget::itemOf(rows.first());
    if (!top)
        return false;
    return layerRefused(m_facade->getItemPropety(top).layer.toInt(), tr("未组合，对象未做任何更改。"));
}

// Expects the combined shape to be the selected object. It takes the layer of the topmost selected
// row, the rows of the merged shapes give way to one row at the end, and the light comes from the
// shapes that went in, not from the layer file.
void ObjListWidget::onCombineObj(QList<QGraphicsItem *> /*pltList*/)
{
    // Stands when no row is selected or the top row has no object, so the shape then gets no layer
    // parameters.
    QString layer = QString::number(noLayer);
    const QList<QListWidgetItem *> rows = m_list->selectedRowsSorted();
    if (!rows.isEmpty()) {
        if (QGraphicsItem *top = CustomListWidget::itemOf(rows.first()))
            layer = m_facade->getItemPropety(top).layer;
        qDebug() << "【组合前】第一个选中列表项的图层索引:" << layer;
    }
    const QMap<QGraphicsItem *, s_itemPropety> selected = m_facade->selectedItems();
    if (selected.isEmpty())
        return;
    QGraphicsItem *shape = selected.firstKey();
    const QList<QGraphicsItem *> liveList = rowableObjects();
    const QSet<QGraphicsItem *> live(liveList.begin(), liveList.end());
    QList<ObjListLights::TakenRow> taken;
    for (int r = m_list->count() - 1; r >= 0; --r) {
        QGraphicsItem *object = CustomListWidget::itemOf(m_list->item(r));
        // An object that is still live did not go into the combination, so its row stays.
        if (live.contains(object))
            continue;
        qDebug() << "删除的索引" << r;
        if (object)
            taken.append({ownLight(object), ownLight(object)});
        delete m_list->takeItem(r);
    }
    const int light = ObjListLights::combined(taken);
    m_facade->setIndexLayer(shape, layer.toInt());
    auto *layers = ObjectRegistry::find<MaterialParWidget>(QStringLiteral("MaterialParWidget"));
    SetSelectedObjParams(layers ? layers->layerNameAt(layer.toInt()) : QString(), shape);
    // Read again after the layer file was applied, so that its values are kept and only the light
    // is replaced. Doing this before SetSelectedObjParams would let the file's source overwrite
    // the combined light.
    MARK_PARAM param = m_facade->getBaseParam(shape);
    param.BLUE_LIGHT = light;
    m_facade->setBaseParam(shape, param);
    QListWidgetItem *row = makeRow(shape, m_facade->getItemPropety(shape).id, light);
    m_list->addItem(row);
    selectRowStyled(row);
    emit sendUpdateMarkWidget();
}

// Splits a combined shape and puts the pieces where its row was. Layer, fill and marking
// parameters are noted before the split and handed to the pieces after it.
void ObjListWidget::onDisCombineObj()
{
    const int shapesBefore = m_facade->getGraphicsItems().size();
    const QMap<QGraphicsItem *, s_itemPropety> selected = m_facade->selectedItems();
    // Stays -1 for a shape kind that is not split into pieces or a shape without a row; no row is
    // then removed and the method stops before it adds any.
    int splitRow = -1;
    s_itemPropety record;
    MARK_PARAM param;
    if (!selected.isEmpty()) {
        QGraphicsItem *split = selected.firstKey();
        qDebug() << "pltItem" << split;
        record = selected.first();
        if (!record.useLayer) {
            param = m_facade->getBaseParam(split);
        }
        qDebug() << "原始组合对象的图层索引:" << record.layer;
        // The pieces would take the shape's layer file.
        const bool pieced = record.id == DxfShapeId || record.id == VectorFileShapeId;
        // Asked before sceneItemUnCombile, while a refusal can still leave the shape whole. A
        // shape with parameters of its own needs no layer file and is not checked.
        if (pieced && record.useLayer && layerRefused(record.layer.toInt(), tr("未拆分，对象未做任何更改。")))
            return;
        if (pieced) {
            for (int r = m_list->count() - 1; r >= 0 && splitRow < 0; --r) {
                if (CustomListWidget::itemOf(m_list->item(r)) == split)
                    splitRow = r;
            }
        }
    }
    m_facade->sceneItemUnCombile();
    const auto all = m_facade->allGraphicsItems();
    if (splitRow >= 0 && all.size() != shapesBefore)
        delete m_list->takeItem(splitRow);
    qDebug() << "删除组合列表项之后，列表对象的个数：" << m_list->count();
    // The pieces are recognised as the objects outside temporary groups that have no row yet.
    QList<QGraphicsItem *> subPaths;
    for (const auto &entry : all) {
        if (!isTemporaryGroup(entry.first()) && !rowOf(entry.firstKey()))
            subPaths.append(entry.firstKey());
    }
    m_list->clearSelection();
    auto *layers = ObjectRegistry::find<MaterialParWidget>(QStringLiteral("MaterialParWidget"));
    const int layerIndex = record.layer.toInt();
    const QString layerName = layers ? layers->layerNameAt(layerIndex) : QString();
    if (splitRow < 0 || subPaths.size() <= 1)
        return;
    // The first piece takes the old row's place and the others follow: with the shape in row 2,
    // three pieces land in rows 2, 3 and 4, and the rows below move down.
    int at = splitRow;
    for (QGraphicsItem *subPath : std::as_const(subPaths)) {
        m_facade->setIndexLayer(subPath, layerIndex);
        // Pieces of a shape that used its layer read the layer file again; otherwise they get the
        // marking parameters and fill that the shape itself had.
        if (record.useLayer) {
            SetSelectedObjParams(layerName, subPath);
        } else {
            m_facade->setBaseParam(subPath, param);
            m_facade->setFillParam(subPath, record.fill, true, 1);
        }
        // The light is asked after the parameters were set, so the row shows the source the piece
        // has now.
        QListWidgetItem *row = makeRow(subPath, VectorFileShapeId, ownLight(subPath));
        subPath->setSelected(true);
        m_list->insertItem(at, row);
        qDebug() << "index的位置:" << at;
        row->setSelected(true);
        ++at;
    }
    m_facade->sceneItemToGroup(false);
}

void ObjListWidget::onPasteObj()
{
    // The pasted objects are expected to be the selection of the canvas. A single object or
    // permanent group gets one row, a temporary group one row for each member.
    const QMap<QGraphicsItem *, s_itemPropety> selected = m_facade->selectedItems();
    if (selected.isEmpty())
        return;
    QGraphicsItem *first = selected.firstKey();
    const s_itemPropety &record = selected.first();
    if (!isTemporaryGroup(record)) {
        qDebug() << "粘贴非临时群组对象";
        int light = 0;
        if (record.id == GroupShapeId) {
            // The pasted group has no row yet, so a selected row here is one from before the
            // paste, and its light is taken over. Without a selected row getLightSource supplies
            // the light.
            const QList<QListWidgetItem *> rows = m_list->selectedItems();
            if (rows.isEmpty()) {
                qDebug() << "当前复制的内容为空";
                light = getLightSource();
            } else {
                light = rows.first()->data(CustomListWidget::LightRole).toInt();
            }
        } else {
            light = ownLight(first);
        }
        addObjItem(record.id, QString(), light, first);
        return;
    }
    // addObjItem is not used for the members, as it would clear the selection each time; here the
    // rows add up to a selection of the whole pasted group.
    m_list->clearSelection();
    qDebug() << "粘贴临时群组对象";
    const QList<QGraphicsItem *> shapes = m_facade->getGraphicsItems();
    for (QGraphicsItem *member : m_facade->getGroupItems(first)) {
        const s_itemPropety memberRecord = m_facade->getItemPropety(member);
        qDebug() << "粘贴操作：子对象的图层索引" << memberRecord.layer;
        int light = 0;
        if (memberRecord.id == GroupShapeId) {
            light = ObjListLights::pastedGroup(leafLights(member));
        } else if (shapes.contains(member)) {
            light = ownLight(member);
        } else {
            // A member that is neither a group nor among the facade's shapes gets no row.
            continue;
        }
        QListWidgetItem *row = makeRow(member, memberRecord.id, light);
        m_list->addItem(row);
        row->setSelected(true);
        updateSource();
    }
}

// Acts only on a temporary group of exactly two shapes, one an image and the other a closed or
// open outline from the list of kinds below. Which of the two was selected first does not matter.
void ObjListWidget::onCutImg()
{
    const QMap<QGraphicsItem *, s_itemPropety> selected = m_facade->selectedItems();
    if (selected.isEmpty() || !isTemporaryGroup(selected.first()))
        return;
    const QList<QGraphicsItem *> leaves = m_facade->getGroupSingleItems(selected.firstKey());
    if (leaves.size() != 2)
        return;
    QGraphicsItem *image = nullptr;
    QGraphicsItem *cutter = nullptr;
    for (QGraphicsItem *leaf : leaves) {
        const int id = m_facade->getItemPropety(leaf).id;
        if (id == ImageShapeId)
            image = leaf;
        else if (id == RectShapeId || id == RoundRectShapeId || id == EllipseShapeId || id == PolygonShapeId
                 || id == PolylineShapeId)
            cutter = leaf;
    }
    if (!image || !cutter)
        return;
    qDebug() << "裁剪";
    QListWidgetItem *cutterRow = rowOf(cutter);
    m_facade->imageCrop(image, cutter);
    // Deleting a QListWidgetItem also removes it from its list, so takeItem is not needed, and
    // deleting null does nothing when the cutter had no row. The image keeps its row.
    delete cutterRow;
    qDebug() << "裁剪后的图像对象：" << image;
}

void ObjListWidget::onAddOutLineObj()
{
    const QMap<QGraphicsItem *, s_itemPropety> selected = m_facade->selectedItems();
    if (selected.isEmpty())
        return;
    const QList<int> sources = m_facade->getLaserSources();
    qDebug() << "光源个数" << sources.size() << "现有光源" << sources;
    // The codes 1, 2 and 4 are those that layerSourceCommand answers with $DL=0. The row turns red
    // as soon as one of them is fitted, so sources 0 and 1 together give 1, and an empty list
    // gives 0.
    const bool red = sources.contains(1) || sources.contains(2) || sources.contains(4);
    addObjItem(selected.first().id, QString(), red ? 1 : 0, selected.firstKey());
}

// Applies a layer's file to one object: fill, then marking parameters, then the mark that the
// object follows its layer. An empty name, a null object or a layer without a file leaves the
// object unchanged, including its use-layer mark.
void ObjListWidget::SetSelectedObjParams(QString layer, QGraphicsItem *item)
{
    if (layer.isEmpty() || !item)
        return;
    const QString path = LayerFiles::pathFor(layer);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    const QSettings file(path, QSettings::IniFormat);
    // The object's present fill is passed in along with the file, as are its present marking
    // parameters below.
    m_facade->setFillParam(item, LayerFileParams::fill(file, m_facade->getItemPropety(item).fill), true, 1);
    const MARK_PARAM param = LayerFileParams::mark(
        file, m_facade->getBaseParam(item),
        LayerFileParams::repeatRuleFor(DeviceModel::isVkA(), DeviceModel::isVkB()), MarkingFlags::markCount);
    m_facade->setBaseParam(item, param);
    m_facade->setUseLayer(item, true);
    // BLUE_LIGHT holds the laser-source code here, not a row light, so the command comes from
    // layerSourceCommand: code 3 gives $DL=1, where screenCommand would answer $DL=0.
    sendScreenCommand(ObjListLights::layerSourceCommand(param.BLUE_LIGHT));
}
