/*
 * Turns paths into marking objects by passing each step to the facade, whose pointer is kept here
 * but not owned. The fill comes last: fillBatch() asks for it once an object is placed, and
 * writeFills() needs the finished batch.
 */
#include "MarkColours/ColourObjectFactory.h"

#include "facade/FillBatch.h"
#include "facade/Quarvel.h"

namespace {
constexpr double SceneUnitsPerMm = 50.0;
}

ColourObjectFactory::ColourObjectFactory(Quarvel *facade)
    : m_facade(facade)
{
}

QGraphicsItem *ColourObjectFactory::makeObject(const QPainterPath &path) const
{
    return m_facade->addScenePathItem(path, false);
}

fillParam ColourObjectFactory::objectFill(fillParam entryFill)
{
    // A distance of 0.04 mm becomes 2 scene units; angle, type and the flags are no lengths and
    // pass unchanged.
    entryFill.dist = float(entryFill.dist * SceneUnitsPerMm);
    entryFill.indent *= SceneUnitsPerMm;
    return entryFill;
}

void ColourObjectFactory::applyMark(QGraphicsItem *object, const MARK_PARAM &mark) const
{
    m_facade->setBaseParam(object, mark);
}

std::shared_ptr<FillBatch> ColourObjectFactory::fillBatch(const PendingFills &pending) const
{
    auto batch = std::make_shared<FillBatch>();
    // One request per object, since each has its own fill; the joined entries form one batch.
    for (const auto &[object, fill] : pending.objects)
        batch->entries += m_facade->fillRequest({object}, fill, 1)->entries;
    return batch;
}

void ColourObjectFactory::writeFills(const PendingFills &pending, const std::shared_ptr<FillBatch> &made) const
{
    for (const auto &[object, fill] : pending.objects)
        m_facade->setFillParam(object, fill, 1, made);
}

void ColourObjectFactory::place(QGraphicsItem *object, QGraphicsItem *imageItem, const QPointF &offsetMm) const
{
    // Both in millimetres: the program always shows lengths in them.
    const QPointF base = m_facade->getItemPropety(imageItem).pos;
    m_facade->setItemXY(object, base.x() + offsetMm.x(), base.y() + offsetMm.y(), true, true, 0.0);
}
