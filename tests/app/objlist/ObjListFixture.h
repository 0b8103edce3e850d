#pragma once

#include "CommonPropertyBar/CustomListWidget.h"
#include "CommonPropertyBar/ObjListWidget.h"
#include "TolvicWidget.h"
#include "TopCommonWindows/ShortcutToolbar.h"
#include "facade/Quarvel.h"

#include <QDir>
#include <QGraphicsItem>
#include <QStandardPaths>
#include "TestWait.h"

// The real main window, offscreen, with helpers that put shapes on its
// canvas the way the drawing tools do and read the list's rows back.
struct ObjListWindow
{
    TolvicWidget window;

    Quarvel *facade() const { return window.quarvel(); }
    ObjListWidget *panel() const { return window.objListWidget(); }
    CustomListWidget *list() const { return window.objListWidget()->listWidget(); }
    ShortcutToolbar *bar() const { return window.shortcutToolbar(); }

    // A square at `offset` (scene units) with the given laser source.
    QGraphicsItem *addSquare(double offset, int light = 1)
    {
        QPainterPath path;
        path.addRect(QRectF(offset - 500, -500, 1000, 1000));
        QGraphicsItem *item = facade()->addScenePathItem(path, true);
        setLight(item, light);
        return item;
    }
    void setLight(QGraphicsItem *item, int light)
    {
        MARK_PARAM param = facade()->getBaseParam(item);
        param.BLUE_LIGHT = light;
        facade()->setBaseParam(item, param);
    }
    QGraphicsItem *addDelay()
    {
        const int before = list()->count();
        facade()->addDelayToScene(100);
        return list()->count() > before ? rowItem(list()->count() - 1) : nullptr;
    }

    // Several objects selected together, as a rubber band selects them: the
    // scene wraps them in a temporary group and the facade announces it.
    void selectTogether(const QList<QGraphicsItem *> &items)
    {
        // A selection made earlier lets its members go first.
        facade()->setSelected(nullptr, false);
        for (const auto &entry : facade()->allGraphicsItems()) {
            if (entry.first().id == GroupShapeId && !entry.first().keep)
                entry.firstKey()->setSelected(true);
        }
        facade()->selectedUnGroup();
        facade()->setSelecteds(items, true);
        facade()->sceneItemToGroup(false);
        emit facade()->itemSelected();
    }

    QGraphicsItem *rowItem(int row) const { return CustomListWidget::itemOf(list()->item(row)); }
    QList<QGraphicsItem *> rowItems() const { return panel()->collectRowItems(); }
    QList<int> selectedRows() const
    {
        QList<int> rows;
        for (QListWidgetItem *row : list()->selectedRowsSorted())
            rows << list()->row(row);
        return rows;
    }
    QPoint rowCentre(int row) const { return list()->visualItemRect(list()->item(row)).center(); }
    void click(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, modifiers, rowCentre(row));
    }
    // The objects selected on the canvas, temporary-group members included.
    QList<QGraphicsItem *> canvasSelection() const
    {
        const auto selected = facade()->selectedItems();
        if (selected.isEmpty())
            return {};
        if (selected.first().id == GroupShapeId && !selected.first().keep)
            return facade()->getGroupItems(selected.firstKey());
        return {selected.firstKey()};
    }
    bool temporaryGroupSelected() const
    {
        const auto selected = facade()->selectedItems();
        return !selected.isEmpty() && selected.first().id == GroupShapeId && !selected.first().keep;
    }
    void showAndWait()
    {
        window.resize(1600, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // The rows of every top-level object exactly once, nothing else.
    bool rowsMatchCanvas() const
    {
        QList<QGraphicsItem *> objects;
        for (const auto &entry : facade()->allGraphicsItems()) {
            if (entry.first().id == GroupShapeId && !entry.first().keep)
                objects += facade()->getGroupItems(entry.firstKey());
            else
                objects << entry.firstKey();
        }
        QList<QGraphicsItem *> rows = rowItems();
        std::sort(objects.begin(), objects.end());
        std::sort(rows.begin(), rows.end());
        return rows == objects;
    }
};
