// Canvas wiring, scene editing, fonts, date texts, layer colours and the
// item refresh of the facade.
#include "Quarvel.h"

#include "canvas/commands/AddShapeCommand.h"
#include "canvas/items/CanvasItemCast.h"
#include "canvas/scene/CanvasValues.h"
#include "canvas/scene/DrawScene.h"
#include "canvas/scene/DrawSceneModule.h"
#include "canvas/scene/DrawView.h"
#include "canvas/items/GraphicsItem.h"
#include "canvas/items/GraphicsItemGroup.h"
#include "canvas/commands/GroupedRotateCommand.h"
#include "canvas/commands/ResizeShapeCommandScale.h"
#include "canvas/commands/VarTextUpdateCommand.h"
#include "facade/FacadeValues.h"

#include <QDebug>
#include <QGraphicsRectItem>
#include <QUndoStack>

namespace {

// Takes over the command: the caller must not use it afterwards, as the stack may merge or delete
// it, and without a stack it is deleted here. Both branches run redo, so callers must not apply
// the edit themselves.
void push(QUndoStack *stack, QUndoCommand *command)
{
    if (stack) {
        stack->push(command);
    } else {
        // Without a history the edit still happens.
        command->redo();
        delete command;
    }
}

} // namespace

void Quarvel::wireCanvas()
{
    // Publishes this facade's canvas to the shared values before the scene module is asked for.
    // Scene and view must exist by now. Calling this twice for one scene would connect the lambdas
    // twice and record each edit twice.
    canvasScene = m_scene;
    canvasView = m_view;
    canvasUndoStack = m_undoStack;
    DrawSceneModule::instance();
    // The scene module must not reach a canvas that is gone.
    connect(m_scene, &QObject::destroyed, [scene = m_scene] {
        // Clears the shared pointer only if it still names this scene, since another canvas may
        // have been wired since. The captured pointer is compared and not followed. The connection
        // has no receiver, so it works even after the facade has gone.
        if (canvasScene == scene)
            canvasScene = nullptr;
    });
    connect(m_view, &QObject::destroyed, [view = m_view] {
        if (canvasView == view)
            canvasView = nullptr;
    });

    connect(m_scene, &DrawScene::itemAdded, this, [this](QGraphicsItem *item) {
        if (!item)
            return;
        // The command goes on the history before itemAdded is emitted, so a listener that edits
        // the item at once gets a later undo step than the adding itself.
        push(m_undoStack, new AddShapeCommand(item, m_scene));
        emit itemAdded(item);
        restack(item);
    });
    connect(m_scene, &DrawScene::itemMoved, this, [this](QGraphicsItem *item, const QPointF &offset) {
        if (item) {
            // A named item is moved and restacked alone. A null item is the signal's way of saying
            // that the whole selection moved, which is handled below.
            DrawSceneModule::pushMove(item, offset);
            restack(item);
            return;
        }
        // The keys and drags of several items move the whole selection: one
        // user action, one undo step.
        DrawSceneModule::pushSelectionMove(offset, m_scene->isReportingNudge());
    });
    // itemResize is overloaded, so qOverload picks the form with an item, a handle and a scale.
    connect(m_scene, qOverload<QGraphicsItem *, int, const QPointF &>(&DrawScene::itemResize), this,
            [this](QGraphicsItem *item, int handle, const QPointF &scale) {
                if (!item)
                    return;
                push(m_undoStack, new ResizeShapeCommandScale(item, handle, scale));
                restack(item);
            });
    connect(m_scene, &DrawScene::itemRotate, this, [this](QGraphicsItem *item, double angle) {
        if (item)
            push(m_undoStack, new GroupedRotateCommand(m_scene, item, angle));
    });
}

// --- Scene editing -------------------------------------------------------------------

void Quarvel::sceneItemDel()
{
    // The module's instance is asked for before its static functions are used. The editing calls
    // below, down to removeSceneItem, keep the same order.
    DrawSceneModule::instance();
    DrawSceneModule::deleteSelected();
}

void Quarvel::sceneItemToComile()
{
    DrawSceneModule::instance();
    DrawSceneModule::itemToCombile();
}

void Quarvel::sceneItemUnCombile()
{
    DrawSceneModule::instance();
    DrawSceneModule::unCombile();
}

void Quarvel::sceneItemToGroup(bool keep)
{
    // A temporary group is how several objects are selected together: the
    // history records it, but the project is no more changed than by any
    // other selection.
    const bool wasClean = !keep && m_undoStack && m_undoStack->isClean();
    DrawSceneModule::instance();
    DrawSceneModule::groupSelected(keep);
    // The clean mark is moved past the grouping only if the history was clean before it. A project
    // with unsaved edits stays changed, and so does one grouped with keep set, because wasClean is
    // then false.
    if (wasClean && m_undoStack)
        m_undoStack->setClean();
}

void Quarvel::sceneItemUnGroup()
{
    DrawSceneModule::instance();
    DrawSceneModule::unGroup();
}

void Quarvel::selectedUnGroup()
{
    DrawSceneModule::instance();
    DrawSceneModule::unGroupSelected();
}

void Quarvel::setItemAlign(int kind)
{
    DrawSceneModule::instance();
    DrawSceneModule::alignSelected(kind);
}

void Quarvel::setItemCenter()
{
    DrawSceneModule::instance();
    DrawSceneModule::centerSelected();
    // Centring is followed by itemSelected, so listeners can read the new position again.
    emit itemSelected();
}

void Quarvel::setItemRotate(double angle)
{
    DrawSceneModule::instance();
    DrawSceneModule::rotateSelected(angle);
}

void Quarvel::setItemWH(double w, double h)
{
    DrawSceneModule::instance();
    // A null item stands for the whole selection; the overload below names one item instead.
    DrawSceneModule::setSelectedWH(w, h, nullptr);
}

void Quarvel::setItemWH(QGraphicsItem *item, double w, double h)
{
    DrawSceneModule::instance();
    DrawSceneModule::setSelectedWH(w, h, item);
}

void Quarvel::setItemXY(double x, double y, bool useX, bool useY)
{
    DrawSceneModule::instance();
    DrawSceneModule::setSelectedXY(x, y, useX, useY);
}

void Quarvel::setItemXY(QGraphicsItem *item, double x, double y, bool useX, bool useY, double angle)
{
    DrawSceneModule::instance();
    DrawSceneModule::itemLocateXYAngleChanged(item, x, y, useX, useY, angle);
}

void Quarvel::setHMirror(bool on)
{
    DrawSceneModule::instance();
    DrawSceneModule::mirrorH(on);
}

void Quarvel::setVMirror(bool on)
{
    DrawSceneModule::instance();
    DrawSceneModule::mirrorV(on);
}

QGraphicsItem *Quarvel::setItemOffset(QGraphicsItem *item, QGraphicsItem *old, double distance, int a, int b,
                                      double c)
{
    DrawSceneModule::instance();
    if (!CanvasItemCast::isShape(item))
        return nullptr;
    auto *shape = static_cast<GraphicsItem *>(item);
    // A frame without width or height, such as that of a level straight line, is refused. The test
    // comes before the old result is removed, so a refused call leaves that result on the canvas.
    const QRectF frame = shape->cornerPolygon.boundingRect();
    if (frame.width() == 0 || frame.height() == 0)
        return nullptr;
    if (old)
        DrawSceneModule::removeItem(old);
    return DrawSceneModule::itemOffset(shape->bakedPath, shape->pos(), distance, a, old, b, c);
}

QGraphicsItem *Quarvel::itemCopy(QGraphicsItem *item)
{
    DrawSceneModule::instance();
    return DrawSceneModule::itemCopy(item);
}

void Quarvel::itemCopy()
{
    DrawSceneModule::instance();
    DrawSceneModule::copySelected();
}

void Quarvel::itemPaste(QGraphicsItem *item)
{
    DrawSceneModule::instance();
    DrawSceneModule::paste(item);
}

void Quarvel::removeSceneItem(QGraphicsItem *item)
{
    DrawSceneModule::instance();
    DrawSceneModule::removeItem(item);
}

// --- Fonts, date texts, layer colours ------------------------------------------------

void Quarvel::setFontsRootPath(QString path)
{
    fontsRootPath = path;
}

void Quarvel::setTTFFonts(QList<QString> fonts)
{
    // Replaces the whole list. While any of the three font lists is empty, addBCToScene places
    // nothing.
    ttfFontList = fonts;
}

void Quarvel::setSHXSmallFonts(QList<QString> fonts)
{
    shxSmallFontList = fonts;
}

void Quarvel::setSHXBigFonts(QList<QString> fonts)
{
    shxBigFontList = fonts;
}

QStringList Quarvel::emptyCodeFontLists() const
{
    // Tests the same three lists as addBCToScene. An empty result means all are filled; if only
    // the big-font list is missing, the result is just "shxzhfont".
    QStringList empty;
    if (ttfFontList.isEmpty())
        empty << QStringLiteral("ttffont");
    if (shxSmallFontList.isEmpty())
        empty << QStringLiteral("shxfont");
    if (shxBigFontList.isEmpty())
        empty << QStringLiteral("shxzhfont");
    return empty;
}

void Quarvel::setDateTimeMaps(QMap<QString, QVariant> years, QMap<QString, QVariant> months,
                              QMap<QString, QVariant> days, QMap<QString, QVariant> weekDays,
                              QMap<QString, QVariant> hours, QMap<QString, QVariant> minutes,
                              QMap<QString, QVariant> seconds)
{
    // The maps are stored by position, from years down to seconds, so the order here must match
    // the order in which they are read.
    dateTextMaps = {years, months, days, weekDays, hours, minutes, seconds};
}

void Quarvel::setLayerColor(QList<QColor> colors)
{
    layerColorList = colors;
}

// --- Item refresh ----------------------------------------------------------------------

void Quarvel::refreshItems(bool timeOnly)
{
    if (!m_scene)
        return;
    // Items and selection are copied before anything changes, because the work on groups below can
    // disturb both. The selection is put back from this copy.
    const QList<QGraphicsItem *> items = m_scene->items(Qt::DescendingOrder);
    const QList<QGraphicsItem *> selected = m_scene->selectedItems();
    QList<GraphicsItemGroup *> groups;
    // A full update is an edit of its own: undo brings back the texts,
    // serial numbers and dates it replaced.
    auto *update = timeOnly ? nullptr : new VarTextUpdateCommand(m_scene);
    for (QGraphicsItem *item : items) {
        // Plain Qt rectangles are not canvas objects and have no text to update.
        if (item->type() == QGraphicsRectItem::Type)
            continue;
        // Grouped shapes take part too: a serial number inside a group must
        // advance like any other.
        if (CanvasItemCast::isShape(item)) {
            auto *shape = static_cast<GraphicsItem *>(item);
            if (timeOnly)
                shape->updateTimeText();
            else
                update->updateShape(shape);
        } else if (CanvasItemCast::isGroup(item)) {
            // Groups wait until every shape has been updated, so each is handled once, with its
            // members in their final state.
            groups.append(static_cast<GraphicsItemGroup *>(item));
        }
    }
    for (GraphicsItemGroup *group : std::as_const(groups))
        m_scene->removeAddItems(group);
    // Starts from an empty selection, then selects again what was selected before, leaving out
    // items no longer in this scene.
    m_scene->clearSelection();
    for (QGraphicsItem *item : selected) {
        if (item->scene() == m_scene)
            item->setSelected(true);
    }
    // The command is pushed only if it holds a change, so a refresh that altered nothing adds no
    // undo step. In a time-only run update is null, and deleting null does nothing.
    if (update && !update->isEmpty())
        push(m_undoStack, update);
    else
        delete update;
    if (m_view)
        m_view->viewport()->update();
}

void Quarvel::updateAllItems()
{
    refreshItems(false);
}

void Quarvel::updateTimeItems()
{
    // Time texts are refreshed without a command, so the passing of time does not fill the undo
    // history.
    refreshItems(true);
}
