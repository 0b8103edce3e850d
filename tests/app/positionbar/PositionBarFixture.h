/*
 * Runs the application's main window for GUI tests and gives them short ways to place, select and
 * inspect objects on its canvas. The adding helpers work through the facade and finish by
 * selecting what they placed, so the bars and dialogs have a current object when a case starts to
 * use them. Sizes are taken in millimetres and turned into scene units at 50 to the millimetre.
 * Two free functions deal with files: one clears the settings folder, the other saves pictures of
 * widgets on request.
 */
#pragma once

#include "CommonPropertyBar/ObjListWidget.h"
#include "CommonPropertyBar/CustomListWidget.h"
#include "TolvicWidget.h"
#include "TopCommonWindows/ObjectPropertyWidget.h"
#include "TopCommonWindows/TopPropertyBar.h"
#include "facade/Quarvel.h"

#include <QAction>
#include <QDir>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QLineEdit>
#include <QPainterPath>
#include <QStandardPaths>
#include "TestWait.h"
#include <QUndoStack>

// The real main window, offscreen, with the bars in its tool bars and
// helpers that put objects on its canvas.
struct PositionBarWindow
{
    TolvicWidget window;

    Quarvel *facade() const { return window.quarvel(); }
    ObjectPropertyWidget *positionBar() const { return window.objectPropertyWidget(); }
    TopPropertyBar *topBar() const { return window.topPropertyBar(); }
    ObjListWidget *objList() const { return window.objListWidget(); }
    QUndoStack *undoStack() const { return facade()->getUndoStack(); }

    // Gives null when the bar has no child of this type and object name, so a misspelt name shows
    // up as a null pointer in the case.
    template <typename T = QLineEdit>
    T *field(const char *name) const
    {
        return positionBar()->findChild<T *>(QLatin1String(name));
    }
    QAction *action(const char *name) const { return window.findChild<QAction *>(QLatin1String(name)); }

    // A rectangle of width x height mm centred at (x, y) mm from the work-area
    // centre, announced and selected like a drawn one.
    QGraphicsItem *addRect(double width, double height, double x = 0, double y = 0, int light = 1)
    {
        QPainterPath path;
        // 50 scene units make a millimetre and the shape is centred on its own origin: a width of
        // 10 runs from -250 to 250.
        path.addRect(QRectF(-width * 25, -height * 25, width * 50, height * 50));
        QGraphicsItem *item = facade()->addScenePathItem(path, true);
        if (x != 0 || y != 0)
            item->moveBy(x * 50, y * 50);
        // The record is read, changed in one field and written back whole, which keeps its other
        // fields as the facade gave them.
        MARK_PARAM param = facade()->getBaseParam(item);
        param.BLUE_LIGHT = light;
        facade()->setBaseParam(item, param);
        select(item);
        return item;
    }
    QGraphicsItem *addLine()
    {
        QPainterPath path;
        // A flat line of 500 units, which is 10 mm long and has no height.
        path.moveTo(-250, 0);
        path.lineTo(250, 0);
        QGraphicsItem *item = facade()->addScenePathItem(path, true);
        select(item);
        return item;
    }
    QGraphicsItem *addImage(const QString &folder)
    {
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::black);
        const QString png = folder + QStringLiteral("/photo.png");
        image.save(png);
        facade()->addImgToScene(png);
        return selectOnly(ImageShapeId);
    }
    QGraphicsItem *addQRCode()
    {
        facade()->setTTFFonts({QStringLiteral("arial.ttf")});
        facade()->setSHXSmallFonts({QStringLiteral("romans.shx")});
        facade()->setSHXBigFonts({QStringLiteral("gbcbig.shx")});
        facade()->addQRToScene(QStringLiteral("hello"));
        return selectOnly(QRCodeShapeId);
    }
    void select(QGraphicsItem *item) { facade()->setSelected(item, true); }
    // The one object of that kind, selected and announced: placing tools
    // leave the selection to the canvas.
    QGraphicsItem *selectOnly(int shapeId)
    {
        // The first entry with this id wins, so a case that places two objects of one kind cannot
        // tell which it gets. Null means none was found.
        for (const auto &entry : facade()->allGraphicsItems()) {
            if (entry.first().id == shapeId) {
                select(entry.firstKey());
                return entry.firstKey();
            }
        }
        return nullptr;
    }
    void selectNothing() { facade()->setSelected(nullptr, false); }
    QGraphicsItem *onlySelected() const
    {
        // With several objects selected this gives the first key alone; a case that needs exactly
        // one has to check the count itself.
        const auto selected = facade()->selectedItems();
        return selected.isEmpty() ? nullptr : selected.firstKey();
    }
    s_itemPropety record(QGraphicsItem *item) const { return facade()->getItemPropety(item); }
    int sceneItemCount() const { return window.canvasView()->scene()->items().size(); }
    int rowCount() const { return objList()->listWidget()->count(); }
};

// VELTRANE_GRAB_DIR=<dir> keeps pictures of the bars and dialogs.
inline void keepPicture(QWidget *widget, const QString &name)
{
    const QString dir = qEnvironmentVariable("VELTRANE_GRAB_DIR");
    if (!dir.isEmpty())
        widget->grab().save(dir + QLatin1Char('/') + name);
}

inline void resetPositionBarFiles()
{
    QDir(TolvicWidget::markConfigFolder()).removeRecursively();
}
