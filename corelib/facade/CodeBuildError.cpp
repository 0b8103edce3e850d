/*
 * Finds out whether an item is a 2D code or a barcode and hands back that shape's own error text.
 */
#include "facade/CodeBuildError.h"

#include "canvas/items/CanvasItemCast.h"
#include "codes/GraphicsBarcode.h"
#include "codes/GraphicsQRcode.h"

QString codeBuildError(QGraphicsItem *item)
{
    if (!CanvasItemCast::isShape(item))
        return QString();
    // The cast relies on the isShape check above.
    auto *shape = static_cast<GraphicsItem *>(item);
    if (auto *code = qobject_cast<GraphicsQRcode *>(shape))
        return code->errorString();
    if (auto *barcode = qobject_cast<GraphicsBarcode *>(shape))
        return barcode->errorString();
    return QString();
}
