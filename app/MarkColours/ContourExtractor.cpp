#include "MarkColours/ContourExtractor.h"

#include "facade/Quarvel.h"

ContourExtractor::ContourExtractor(Quarvel *facade)
    : m_facade(facade)
{
}

void ContourExtractor::extractContours(QGraphicsItem *item, double angle)
{
    Q_UNUSED(angle);
    emit contoursReady(fetchContours(item));
}

ColourGrouping::Groups ContourExtractor::fetchContours(QGraphicsItem *item)
{
    if (!m_facade || !item)
        return {};
    const bool recompute = m_facade->getCIMGParam(item).isEmpty();
    return m_facade->getCIMGContours(item, recompute);
}
