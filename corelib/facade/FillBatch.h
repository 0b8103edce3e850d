#pragma once

#include "QuarvelGlobal.h"
#include "canvas/items/ShapeFill.h"

#include <QList>

#include <memory>

class GenerationFeedback;
class QGraphicsItem;

// The fills of one fill edit over one or more shapes, made together on a
// worker thread: each shape has the fills its build makes, in order (one
// for most shapes, one per character of a text, the bars and the figures
// of a code). The items are only names here: the worker touches nothing
// but the fills.
struct QUARVEL_EXPORT FillBatch
{
    struct Entry
    {
        QGraphicsItem *item = nullptr;
        QList<std::shared_ptr<ShapeFill>> parts;
    };
    QList<Entry> entries;

    // Makes every fill, progress running over all of them; a cancel of
    // feedback stops within the fill being made. Any thread.
    void make(GenerationFeedback *feedback);
    // Whether make ran to its end.
    bool made() const { return m_made; }
    // The made fills of item, for GraphicsBaseShape::useMadeFills; none
    // where the batch was not made or does not hold the item.
    QList<std::shared_ptr<const ShapeFill>> madeFillsOf(const QGraphicsItem *item) const;
    // How many fills the batch holds.
    qsizetype partCount() const;

private:
    bool m_made = false;
};
