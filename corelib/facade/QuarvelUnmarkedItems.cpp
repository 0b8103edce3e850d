// Objects of a job that would mark nothing, checked before it is generated.
#include "Quarvel.h"

#include <QFileInfo>

#include "canvas/items/GraphicsBaseShape.h"
#include "canvas/items/GraphicsItem.h"
#include "facade/ItemSummary.h"
#include "facade/MarkItemAdapter.h"
#include "imported/GraphicsColorImgShape.h"
#include "imported/GraphicsImgShape.h"
#include "markdata/MarkRun.h"

// Judges each entry of the list as a whole, over its shapes. If entry 0 has a printed shape that
// leaves no mark, entry 1 marks and entry 2 has printing off throughout, the result is items {0}
// with marksAnything set.
s_unmarkedItems Quarvel::unmarkedItems(QList<QGraphicsItem *> items) const
{
    s_unmarkedItems found;
    for (qsizetype i = 0; i < items.size(); ++i) {
        bool inJob = false;
        bool marks = false;
        for (QGraphicsItem *shape : ItemSummary::shapesOf(items.at(i))) {
            // The canvas check has to stand left of the cast: the short circuit keeps a foreign
            // item from being read as a GraphicsItem.
            if (!MarkItemAdapter::isCanvasItem(shape) || !static_cast<GraphicsItem *>(shape)->print)
                continue;
            inJob = true;
            // A colour image marks as the colour layers the host makes of
            // it when the job goes out.
            if (static_cast<GraphicsItem *>(shape)->shapeId == ColorImageShapeId
                || MarkRun::mayLeaveMark(MarkItemAdapter::view(shape))) {
                marks = true;
                // One marking shape settles the entry, so the remaining shapes need no look.
                break;
            }
        }
        // An entry with neither flag, because it has no shapes or none of them prints, is not
        // reported.
        if (marks)
            found.marksAnything = true;
        else if (inJob)
            found.items.append(int(i));
    }
    return found;
}

// Gives at most one record per entry, taken from its first printed shape with a non-empty
// fillLeftOut; values of later shapes in the same entry are not collected.
QList<s_leftOutFill> Quarvel::fillsLeftOut(QList<QGraphicsItem *> items) const
{
    QList<s_leftOutFill> found;
    for (qsizetype i = 0; i < items.size(); ++i) {
        for (QGraphicsItem *shape : ItemSummary::shapesOf(items.at(i))) {
            if (!MarkItemAdapter::isCanvasItem(shape) || !static_cast<GraphicsItem *>(shape)->print)
                continue;
            const auto *base = qobject_cast<const GraphicsBaseShape *>(static_cast<GraphicsItem *>(shape));
            if (base && !base->fillLeftOut().isEmpty()) {
                found.append({int(i), base->fillLeftOut()});
                break;
            }
        }
    }
    return found;
}

// Shapes with printing off are kept here, and inJob tells whether a printed one is among them. An
// entry with a.dxf off, a.dxf on and b.png off gives files {a.dxf, b.png} and inJob true.
QList<s_lostSource> Quarvel::lostSources(QList<QGraphicsItem *> items) const
{
    QList<s_lostSource> found;
    for (qsizetype i = 0; i < items.size(); ++i) {
        s_lostSource lost;
        lost.item = int(i);
        for (QGraphicsItem *shape : ItemSummary::shapesOf(items.at(i))) {
            if (!MarkItemAdapter::isCanvasItem(shape))
                continue;
            const auto *base = qobject_cast<const GraphicsBaseShape *>(static_cast<GraphicsItem *>(shape));
            if (!base || base->lostSource().isEmpty())
                continue;
            if (!lost.files.contains(base->lostSource()))
                lost.files.append(base->lostSource());
            // Stands outside the duplicate test, so a printed shape counts even if its file was
            // already listed by an unprinted one.
            lost.inJob = lost.inJob || base->print;
        }
        if (!lost.files.isEmpty())
            found.append(lost);
    }
    return found;
}

namespace {
// A shape made from a file that shows, and would mark, nothing: a picture
// without its image, a drawing or vector file without an outline.
bool holdsNothing(const GraphicsBaseShape &shape)
{
    if (const auto *picture = qobject_cast<const GraphicsImgShape *>(&shape))
        return picture->sourceImage().isNull();
    if (const auto *colours = qobject_cast<const GraphicsColorImgShape *>(&shape))
        return colours->loadedImage().isNull();
    if (shape.shapeId == DxfShapeId || shape.shapeId == VectorFileShapeId)
        return shape.polygons().isEmpty();
    // Other kinds of shape are not judged here, so emptySources does not report them, even if they
    // have no outline.
    return false;
}
} // namespace

QList<s_lostSource> Quarvel::emptySources(QList<QGraphicsItem *> items) const
{
    QList<s_lostSource> found;
    for (qsizetype i = 0; i < items.size(); ++i) {
        s_lostSource empty;
        empty.item = int(i);
        for (QGraphicsItem *shape : ItemSummary::shapesOf(items.at(i))) {
            if (!MarkItemAdapter::isCanvasItem(shape))
                continue;
            const auto *base = qobject_cast<const GraphicsBaseShape *>(static_cast<GraphicsItem *>(shape));
            // A shape with a lost source belongs to lostSources, so no shape is reported by both;
            // one entry can still appear in both through different shapes.
            if (!base || !base->lostSource().isEmpty() || !holdsNothing(*base))
                continue;
            // Only the name without its folder is kept, so a/x.png and b/x.png share one line, as
            // do all shapes without a recorded path.
            QString name = QFileInfo(base->filePath()).fileName();
            if (name.isEmpty())
                name = GraphicsBaseShape::tr("（未记录文件名）");
            if (!empty.files.contains(name))
                empty.files.append(name);
            empty.inJob = empty.inJob || base->print;
        }
        if (!empty.files.isEmpty())
            found.append(empty);
    }
    return found;
}
