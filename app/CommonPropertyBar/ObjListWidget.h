#pragma once

#include "canvas/items/ItemRecords.h"

#include <QList>
#include <QWidget>

class CustomListWidget;
#include <QGraphicsItem>
class QListWidgetItem;
class Quarvel;

// The object-list panel: one row per top-level canvas object (a shape or a
// permanent group), in the order in which the job is saved and marked. The
// rows follow the canvas: new objects, the selection, project openings,
// undo and redo, and the object commands below.
class ObjListWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ObjListWidget(QWidget *parent = nullptr);

    CustomListWidget *listWidget() const { return m_list; }

    // The job's items in row order, permanent groups replaced by their shapes.
    QList<QGraphicsItem *> getAllItems();
    QList<QGraphicsItem *> getSelectedItem();
    QGraphicsItem *getFirstSelectedSingleItem();
    int getLightSource();
    QList<QGraphicsItem *> collectRowItems() const;
    // The save order: a temporary group stands once for its members' rows.
    QList<QGraphicsItem *> getListItmes();

    void addObjItem(int type, QString name, int light, QGraphicsItem *item);
    void updateSource();
    void updateScreenSource();
    void SetSelectedObjParams(QString layer, QGraphicsItem *item);
    // Combine and split give the new shapes a layer's file (the upper
    // selected row's layer, the split shape's): a file whose fill spacing
    // no fill can take is named on screen, with its value and the range,
    // before anything changes. True when the combine must not happen.
    bool combineRefused();

    int sourceLineValue() const { return SourceLineValue; }

signals:
    void sendDelateAll();
    void sendProjectName(QString fileName);
    void sendSourceLight(int source, QGraphicsItem *item);
    void sendUpdateMarkWidget();
    void sendEnabelToptoolBtn();
    void sendUpdatePosition();

public slots:
    void onDeleteObj(QGraphicsItem *item);
    void onCopyObj(int type);
    void onNewProject();
    void onOpenProject();
    // Both true once the project was written whole; Save As is false too
    // when its file dialog was cancelled.
    bool onSaveProject();
    bool onFSaveProject(QString name);
    void onGroupObj(QList<QGraphicsItem *> groupList);
    void onDisGroupObj(QGraphicsItem *item);
    void onCombineObj(QList<QGraphicsItem *> pltList);
    void onDisCombineObj();
    void onAddOutLineObj();
    void onUndo();
    void onRedo();
    void onSourceLight(int Type);
    void onItemName(QString Name);
    void onPasteObj();
    void onCutImg();
    void InsertTemporaryGroup();
    void onItemSelected();

private:
    QListWidgetItem *makeRow(QGraphicsItem *item, int shapeId, int light) const;
    QListWidgetItem *rowOf(QGraphicsItem *item) const;
    void appendJobItems(QGraphicsItem *object, QList<QGraphicsItem *> &items);
    int ownLight(QGraphicsItem *item);
    int openedLight(QGraphicsItem *item);
    QList<int> leafLights(QGraphicsItem *group);
    bool isTemporaryGroup(const s_itemPropety &record) const;
    // The layer of this index refused for its file's fill spacing, told in
    // a box ending with what was left undone; false when it may be applied.
    bool layerRefused(int layerIndex, const QString &undone);
    // Top-level objects and the members of temporary groups: every object
    // that may hold a row.
    QList<QGraphicsItem *> rowableObjects();
    void selectMemberRows(QGraphicsItem *temporaryGroup);
    void updateObjList();
    void sendScreenCommand(const QByteArray &command);
    bool saveTo(const QString &fileName);
    void selectRowStyled(QListWidgetItem *row);

    CustomListWidget *m_list = nullptr;
    Quarvel *m_facade = nullptr;
    int SourceLineValue = 1;
};
