/*
 * Works out at construction how far each item must travel to line up or to spread evenly, and
 * stores the offsets as moves. Undo and redo only replay those moves, so the geometry is measured
 * once, before anything shifts. Kinds 7 to 10 go to distribute(), and any other kind goes to
 * align().
 */
#include "canvas/commands/AlignItemsCommand.h"

#include "canvas/commands/CommandSupport.h"
#include "canvas/commands/MoveShapeCommand.h"

#include <QObject>

#include <algorithm>

namespace {
// A shape's rectangle is its size about its position; a group's is its
// bounds in the scene.
QRectF itemRect(QGraphicsItem *item)
{
    // The cast is valid only after this check. A shape's position is its centre: at (100, 50) with
    // size 40 x 20 the rectangle starts at (80, 40).
    if (CanvasItemCast::isShape(item)) {
        const auto *shape = static_cast<GraphicsItem *>(item);
        return QRectF(item->pos().x() - shape->width / 2, item->pos().y() - shape->height / 2, shape->width,
                      shape->height);
    }
    return item->mapRectToScene(item->boundingRect());
}
} // namespace

AlignItemsCommand::AlignItemsCommand(const QList<QGraphicsItem *> &items, int kind, const QPointF &centre,
                                     const QRectF &reference, double top, double bottom, double left, double right,
                                     QGraphicsItem *groupItem, QUndoStack *undoStack, DrawScene *scene,
                                     QUndoCommand *parent)
    : QUndoCommand(parent), m_items(items), m_kind(kind), m_centre(centre), m_reference(reference), m_top(top),
      m_bottom(bottom), m_left(left), m_right(right), m_undoStack(undoStack), m_scene(scene), m_groupItem(groupItem)
{
    setText(QObject::tr("Align Items"));
    if (kind >= 7 && kind <= 10)
        distribute();
    else
        align();
}

void AlignItemsCommand::align()
{
    for (QGraphicsItem *item : std::as_const(m_items)) {
        const QRectF r = itemRect(item);
        const QPointF b = r.center();
        // The target starts as the present centre, so an axis the kind does not set keeps its
        // place. For kind 0 with a top of 10, an item 40 high centred at y = 50 gets the target 10
        // + 20 = 30 and the offset -20.
        QPointF t = b;
        switch (m_kind) {
        case 0: t.setY(m_top + r.height() / 2); break;
        case 1: t.setY(m_bottom - r.height() / 2); break;
        case 2: t.setX(m_left + r.width() / 2); break;
        case 3: t.setX(m_right - r.width() / 2); break;
        case 4: t = m_centre; break;
        case 5: t.setY(m_centre.y()); break;
        case 6: t.setX(m_centre.x()); break;
        default: break;
        }
        CommandSupport::appendChildMoves(this, m_moves, item, t - b, false);
    }
}

void AlignItemsCommand::distribute()
{
    const qsizetype n = m_items.size();
    // The two outer items stay put, so with two or fewer there is nothing to move and the command
    // holds no moves.
    if (n <= 2)
        return;
    QList<QPair<QGraphicsItem *, QRectF>> entries;
    for (QGraphicsItem *item : std::as_const(m_items))
        entries.append({item, itemRect(item)});
    const auto key = [this](const QRectF &r) {
        switch (m_kind) {
        case 7: return r.left();
        case 8: return r.top();
        case 9: return r.center().x();
        default: return r.center().y();
        }
    };
    // Stable, so items with equal keys keep the order in which the caller passed them.
    std::stable_sort(entries.begin(), entries.end(),
                     [&key](const auto &a, const auto &b) { return key(a.second) < key(b.second); });
    const QRectF first = entries.constFirst().second;
    const QRectF last = entries.constLast().second;
    if (m_kind == 7 || m_kind == 8) {
        const bool horizontal = m_kind == 7;
        double inner = 0;
        for (qsizetype i = 1; i + 1 < n; ++i)
            inner += horizontal ? entries.at(i).second.width() : entries.at(i).second.height();
        // n items have n - 1 gaps between them. If the first ends at 10, the last starts at 50 and
        // one item 20 wide lies between, the gap is (50 - 10 - 20) / 2 = 10. The gap turns
        // negative when the inner items need more room than there is, and they then overlap by
        // equal amounts.
        const double gap = horizontal ? (last.left() - first.right() - inner) / double(n - 1)
                                      : (last.top() - first.bottom() - inner) / double(n - 1);
        // u is where the next inner item must start: 10 + 10 = 20 in that example, which leaves
        // the item at 20 to 40 and 10 free before the last.
        double u = (horizontal ? first.right() : first.bottom()) + gap;
        for (qsizetype i = 1; i + 1 < n; ++i) {
            const QRectF r = entries.at(i).second;
            const QPointF offset = horizontal ? QPointF(u - r.left(), 0) : QPointF(0, u - r.top());
            CommandSupport::appendChildMoves(this, m_moves, entries.at(i).first, offset, false);
            u += (horizontal ? r.width() : r.height()) + gap;
        }
    } else {
        const bool horizontal = m_kind == 9;
        const double c0 = horizontal ? first.center().x() : first.center().y();
        const double c1 = horizontal ? last.center().x() : last.center().y();
        for (qsizetype i = 1; i + 1 < n; ++i) {
            const QRectF r = entries.at(i).second;
            // Centres are spaced evenly whatever the item sizes. With four items and outer centres
            // at 0 and 90 the step is 30, so the inner ones go to 30 and 60.
            const double target = (c1 - c0) / double(n - 1) * double(i) + c0;
            const QPointF offset = horizontal ? QPointF(target - r.center().x(), 0)
                                              : QPointF(0, target - r.center().y());
            CommandSupport::appendChildMoves(this, m_moves, entries.at(i).first, offset, false);
        }
    }
}

void AlignItemsCommand::redo()
{
    // The flag gives the direction: true replays the moves, false in undo() takes them back.
    CommandSupport::runMoves(m_moves, true, m_scene, m_groupItem);
}

void AlignItemsCommand::undo()
{
    CommandSupport::runMoves(m_moves, false, m_scene, m_groupItem);
}
