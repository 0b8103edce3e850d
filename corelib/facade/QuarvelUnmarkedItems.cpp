// Objects of a job that would mark nothing, checked before it is generated.
#include "Quarvel.h"

#include "canvas/items/GraphicsBaseShape.h"
#include "canvas/items/GraphicsItem.h"
#include "facade/ItemSummary.h"
#include "facade/MarkItemAdapter.h"
#include "markdata/MarkRun.h"

s_unmarkedItems Quarvel::unmarkedItems(QList<QGraphicsItem *> items) const
{
    s_unmarkedItems found;
    for (qsizetype i = 0; i < items.size(); ++i) {
        bool inJob = false;
        bool marks = false;
        for (QGraphicsItem *shape : ItemSummary::shapesOf(items.at(i))) {
            if (!MarkItemAdapter::isCanvasItem(shape) || !static_cast<GraphicsItem *>(shape)->print)
                continue;
            inJob = true;
            // A colour image marks as the colour layers the host makes of
            // it when the job goes out.
            if (static_cast<GraphicsItem *>(shape)->shapeId == ColorImageShapeId
                || MarkRun::mayLeaveMark(MarkItemAdapter::view(shape))) {
                marks = true;
                break;
            }
        }
        if (marks)
            found.marksAnything = true;
        else if (inJob)
            found.items.append(int(i));
    }
    return found;
}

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
            lost.inJob = lost.inJob || base->print;
        }
        if (!lost.files.isEmpty())
            found.append(lost);
    }
    return found;
}
