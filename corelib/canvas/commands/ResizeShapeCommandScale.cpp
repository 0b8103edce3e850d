/*
 * Scales an item from one handle with the opposite point fixed, and undoes it with the reciprocal
 * factors. Successive resizes of the same item by the same handle can merge into one command,
 * which also notes the handle reached when a negative factor flips the shape.
 */
#include "canvas/commands/ResizeShapeCommandScale.h"

#include "canvas/commands/CommandSupport.h"

namespace {
QString scaleText(double value)
{
    // 1.5 becomes 1.50, padded on the left to eight characters.
    return QStringLiteral("%1").arg(value, 8, 'f', 2);
}
} // namespace

ResizeShapeCommandScale::ResizeShapeCommandScale(QGraphicsItem *item, int handle, const QPointF &scale)
    : m_item(item), m_handle(handle), m_sx(scale.x()), m_sy(scale.y())
{
}

void ResizeShapeCommandScale::apply(int handle, double sx, double sy)
{
    CanvasItemCast::visit(m_item, [handle, sx, sy](auto *shape) {
        shape->stretch(handle, sx, sy, shape->opposite(handle));
        shape->stretched = false;
        shape->updateCoordinate(false);
    });
    if (CanvasItemCast::isGroup(m_item))
        CommandSupport::refreshGroup(qobject_cast<DrawScene *>(m_item->scene()), m_item);
}

void ResizeShapeCommandScale::redo()
{
    // QUndoStack calls redo on push; while m_firstRedo is set, that call only updates the text.
    // undo clears the flag.
    if (!m_firstRedo && !refused())
        apply(m_handle, m_sx, m_sy);
    setText(QStringLiteral("Redo Resize %1,%2 ,handle:%3").arg(scaleText(m_sx), scaleText(m_sy)).arg(m_handle));
}

void ResizeShapeCommandScale::undo()
{
    // After a flip the handle lies on another side, so the reverse stretch starts there; zero
    // means no flip.
    const int h = m_flippedHandle != 0 ? m_flippedHandle : m_handle;
    if (!refused())
        apply(h, 1 / m_sx, 1 / m_sy);
    m_firstRedo = false;
    setText(QStringLiteral("Undo Resize %1,%2 ,handle:%3")
                .arg(scaleText(refused() ? 0 : 1 / m_sx), scaleText(refused() ? 0 : 1 / m_sy))
                .arg(h));
}

// Gives the handle that takes over when a factor is negative, or 0 if none does. From handle 1,
// factors (-1, 1) lead to 3, (1, -1) to 7 and (-1, -1) to 5. Handles 2 and 6 respond only to sy, 4
// and 9 only to sx.
int ResizeShapeCommandScale::flippedHandleFor(int handle, double sx, double sy)
{
    if (sx >= 0 && sy >= 0)
        return 0;
    const bool both = sx < 0 && sy < 0;
    const bool yOnly = sx > 0 && sy < 0;
    switch (handle) {
    case 1: return both ? 5 : yOnly ? 7 : 3;
    case 3: return both ? 7 : yOnly ? 5 : 1;
    case 5: return both ? 1 : yOnly ? 3 : 7;
    case 7: return both ? 3 : yOnly ? 1 : 5;
    case 2: return sy < 0 ? 6 : 0;
    case 6: return sy < 0 ? 2 : 0;
    case 4: return sx < 0 ? 9 : 0;
    case 9: return sx < 0 ? 4 : 0;
    default: return 0;
    }
}

bool ResizeShapeCommandScale::mergeWith(const QUndoCommand *other)
{
    if (other->id() != Id)
        return false;
    const auto *resize = static_cast<const ResizeShapeCommandScale *>(other);
    if (resize->m_item != m_item || resize->m_handle != m_handle || resize->refused())
        return false;
    m_flippedHandle = flippedHandleFor(resize->m_handle, resize->m_sx, resize->m_sy);
    m_handle = resize->m_handle;
    // The newer factors replace the old ones: 1.2 followed by 1.5 leaves 1.5, not 1.8. Both must
    // therefore be measured from the same starting size, or undo would miss it.
    m_sx = resize->m_sx;
    m_sy = resize->m_sy;
    setText(QStringLiteral(" mergeWith Resize %1,%2,%3,%4")
                .arg(scaleText(m_sx), scaleText(m_sy))
                .arg(m_handle)
                .arg(m_flippedHandle));
    return true;
}
