/*
 * Builds the surroundings that variable-text tests need around a facade: fonts, folders, a view
 * and the registry entry, and gives them short helpers. A test makes one Canvas, adds an item,
 * which also selects it, and reads or replaces that item's record through parts() and setParts().
 * The free functions below build serial, date and file records with plain values. The registry
 * keeps the first living object under a name, so only one Canvas should live at a time.
 */
#pragma once

#include "ObjectRegistry.h"
#include "canvas/items/ItemRecords.h"
#include "codes/CodeParams.h"
#include "facade/Quarvel.h"
#include "text/TextParam.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainterPath>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

// A facade registered as the program registers it, with a TrueType font
// and the font lists the codes need, a temporary "MarkConfig" folder for
// the date-name tables, and real text, 2D-code and barcode items.
namespace VarTextFixture {

using Parts = QList<QMap<int, QString>>;

struct Canvas
{
    // The steps depend on each other: the folders must exist before the font is copied, as
    // QFile::copy creates none, and the font must be in place before its path is given to the
    // facade.
    Canvas()
    {
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
        QDir(dir.path()).mkpath(QStringLiteral("fonts/ttffont"));
        QDir(dir.path()).mkpath(QStringLiteral("MarkConfig"));
        QFile::copy(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"), ttf());
        facade = std::make_unique<Quarvel>(&host);
        view.reset(facade->CreateGraphicsView());
        facade->setFontsRootPath(dir.filePath(QStringLiteral("fonts")));
        ObjectRegistry::registerObject(facade.get(), QStringLiteral("Quarvel"));
        facade->setTTFFonts({ttf()});
        facade->setSHXSmallFonts({QStringLiteral("romans.shx")});
        facade->setSHXBigFonts({QStringLiteral("gbcbig.shx")});
    }
    // The facade goes before the view. Left to the member order, the view, declared last, would be
    // destroyed first. The font root is cleared while the temporary folder it names still exists.
    ~Canvas()
    {
        facade->setFontsRootPath(QString());
        facade.reset();
        view.reset();
    }

    QString ttf() const { return dir.filePath(QStringLiteral("fonts/ttffont/DejaVuSans.ttf")); }
    QString mappingFile() const { return dir.filePath(QStringLiteral("MarkConfig/DataConfig.ini")); }
    QString file(const QString &name) const { return dir.filePath(name); }

    // shapeId: TextShapeId, QRCodeShapeId or BarcodeShapeId. The new item
    // is the only selected one.
    QGraphicsItem *add(int shapeId, const QString &text = QStringLiteral("HELLO"))
    {
        // The spy has to be listening before the add call, because the new item is known only from
        // the itemAdded signal.
        QSignalSpy added(facade.get(), &Quarvel::itemAdded);
        if (shapeId == TextShapeId)
            facade->addTextToScene(text);
        else if (shapeId == QRCodeShapeId)
            facade->addQRToScene(text);
        else
            facade->addBCToScene(text);
        // No item, or more than one, is reported as null, so a test should check the result before
        // using it.
        if (added.count() != 1)
            return nullptr;
        QGraphicsItem *item = added.first().first().value<QGraphicsItem *>();
        select(item);
        return item;
    }

    // A path shape: selected, it is no text or code.
    QGraphicsItem *addPath()
    {
        QPainterPath square;
        square.addRect(QRectF(-500, -500, 1000, 1000));
        QGraphicsItem *item = facade->addScenePathItem(square, false);
        // An item that already belongs to a scene must not be added again; one that has none is
        // put in here so that it can be selected.
        if (item && !item->scene())
            view->scene()->addItem(item);
        select(item);
        return item;
    }

    // Null just clears the selection, which makes failed adds harmless here.
    void select(QGraphicsItem *item)
    {
        view->scene()->clearSelection();
        if (item)
            item->setSelected(true);
    }

    // The item's own variable-text record.
    s_varTextData &parts(QGraphicsItem *item, int shapeId)
    {
        // The result is a reference into the item's parameters, so writing to it changes the
        // record in place. Any id other than text or QR is taken as a barcode.
        if (shapeId == TextShapeId)
            return facade->getTextParam(item)->varTextData;
        if (shapeId == QRCodeShapeId)
            return facade->getQRParam(item)->varText;
        return facade->getBCParam(item)->varText;
    }

    // Writing through the reference alone calls nothing in the facade, so the same parameters are
    // then handed back through the setter of their kind.
    void setParts(QGraphicsItem *item, int shapeId, const s_varTextData &data)
    {
        parts(item, shapeId) = data;
        if (shapeId == TextShapeId)
            facade->setTextParam(item, facade->getTextParam(item));
        else if (shapeId == QRCodeShapeId)
            facade->setQRParam(item, facade->getQRParam(item));
        else
            facade->setBCParam(item, facade->getBCParam(item));
    }

    QTemporaryDir dir;
    QObject host;
    std::unique_ptr<Quarvel> facade;
    std::unique_ptr<QGraphicsView> view;
};

// With four digits in base 10, serial(43) stands for the text 0043. Members not set here keep the
// defaults of the struct.
inline s_serialText serial(int current)
{
    s_serialText s;
    s.current = current;
    s.end = 9999;
    s.bits = 4;
    s.system = 10;
    // Printed once per number, from the first print, as the editor starts.
    s.time = 1;
    s.cur_time = 1;
    return s;
}

inline s_datetime date(const QString &format)
{
    s_datetime d;
    d.format = format;
    return d;
}

inline s_fileRead file(const QString &path)
{
    s_fileRead f;
    f.filePath = path;
    return f;
}

// True only if all bytes were taken. WriteOnly truncates, so writing to the same path again
// replaces the old content.
inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

} // namespace VarTextFixture
