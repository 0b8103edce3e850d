/*
 * Makes the fills of several shapes one after another, giving each a slice of the overall progress
 * sized by its points. The made flag is set only when the loop reaches its end, and madeFillsOf
 * hands out nothing without it, so a cancelled batch leaves no half-applied edit.
 */
#include "facade/FillBatch.h"

#include "GenerationFeedback.h"

void FillBatch::make(GenerationFeedback *feedback)
{
    m_made = false;
    // Progress is counted by polygon points, which a fill's time follows
    // closer than the number of fills: a text's characters are many and
    // small, a drawing one and big.
    qint64 total = 0;
    for (const Entry &entry : std::as_const(entries)) {
        for (const auto &part : entry.parts) {
            for (const QPolygonF &polygon : std::as_const(part->polygons))
                total += polygon.size();
        }
    }
    qint64 done = 0;
    for (const Entry &entry : std::as_const(entries)) {
        for (const auto &part : entry.parts) {
            qint64 points = 0;
            for (const QPolygonF &polygon : std::as_const(part->polygons))
                points += polygon.size();
            const int from = total > 0 ? int(done * 100 / total) : 0;
            // Two parts of 300 and 100 points get the ranges 0 to 75 and 75 to 100. Without points
            // the total is 0, and the division is avoided by giving each part 0 to 100.
            const int to = total > 0 ? int((done + points) * 100 / total) : 100;
            GenerationFeedback partFeedback(feedback, from, to);
            part->make(&partFeedback);
            // Leaves m_made false, even if some parts are already made.
            if (feedback && feedback->isCanceled())
                return;
            done += points;
        }
    }
    m_made = true;
}

QList<std::shared_ptr<const ShapeFill>> FillBatch::madeFillsOf(const QGraphicsItem *item) const
{
    QList<std::shared_ptr<const ShapeFill>> fills;
    if (!m_made)
        return fills;
    for (const Entry &entry : entries) {
        if (entry.item != item)
            continue;
        for (const auto &part : entry.parts) {
            if (part->made)
                fills.append(part);
        }
    }
    return fills;
}

qsizetype FillBatch::partCount() const
{
    qsizetype count = 0;
    for (const Entry &entry : entries)
        count += entry.parts.size();
    return count;
}
