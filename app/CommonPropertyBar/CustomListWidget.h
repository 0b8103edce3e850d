#pragma once

#include <QListWidget>
#include <QPoint>

#include <QGraphicsItem>
class QTimer;
class Quarvel;

// The rows of the object list. A click, Ctrl-click, right-click or Ctrl+A in
// the list selects the matching canvas objects through the facade; several
// selected objects are wrapped in a temporary group; a delay object is never
// selected together with other objects. Rows can be moved by the menu or by
// dragging; a drop also reorders the remembered row order (LastObjList).
class CustomListWidget : public QListWidget
{
    Q_OBJECT

public:
    // Row data roles.
    static constexpr int ItemRole = Qt::UserRole;       // QGraphicsItem*
    static constexpr int ShapeIdRole = Qt::UserRole + 1; // int
    static constexpr int NameRole = Qt::UserRole + 2;    // QString
    static constexpr int LightRole = Qt::UserRole + 3;   // 0 blue, 1 red, 2 both

    explicit CustomListWidget(QWidget *parent = nullptr);
    ~CustomListWidget() override;

    static QGraphicsItem *itemOf(const QListWidgetItem *row);
    static void setSelectedStyle(QListWidgetItem *row);
    static void setUnselectedStyle(QListWidgetItem *row);

    // The rows a press or release last handled; never holds a removed row.
    QList<QListWidgetItem *> dragItems() const { return m_dragItems; }
    bool isDragging() const { return m_isDragging; }

    // Selected rows in ascending row order.
    QList<QListWidgetItem *> selectedRowsSorted() const;

    // The drop of the remembered rows at `pos` (viewport coordinates): the
    // rows and LastObjList move alike. False when no rows were remembered.
    bool dropRowsAt(const QPoint &pos);

    // Builds the row menu without running it (the right-button press runs it).
    QMenu *buildContextMenu();

public slots:
    void onAutoScrollTimeout();
    void LockObj();
    void DeleteObj();
    void MoveUpwards();
    void MovetoTheFirstOne();
    void MoveDownwards();
    void MovetoTheLastOne();
    void RenameObj();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isDelay(QGraphicsItem *item) const;
    bool firstSelectedIsTemporaryGroup(QGraphicsItem **first = nullptr) const;
    void selectItemAndObject(QListWidgetItem *row);
    void deselectAllItems();
    void replaceSelectionWith(QListWidgetItem *row, bool ungroupFirst);
    void ctrlRelease(QListWidgetItem *row);
    void selectAllObjects();
    void showContextMenu(QMouseEvent *event);
    void MoveItems(const QList<QListWidgetItem *> &items, int target, bool after);
    void moveRowsTo(const QList<QListWidgetItem *> &sortedItems, int insertionRow);
    void refreshItemWidget(QListWidgetItem *row);
    void reorderLastObjList(QList<int> &rows, int target);
    void forgetRows(int first, int last);
    void emitItemSelected();

    Quarvel *m_facade = nullptr;
    QPoint m_dragStartPos;
    QList<QListWidgetItem *> m_dragItems;
    QPoint m_dragHotSpot;
    bool m_isDragging = false;
    QTimer *m_autoScrollTimer = nullptr;
    QListWidgetItem *m_renameItem = nullptr;
    // Set while the list itself takes rows out to put them back elsewhere.
    bool m_movingRows = false;
};
