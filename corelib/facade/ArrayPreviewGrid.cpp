/*
 * Draws and hit-tests a whole grid of equal cells as one graphics item. layOut fixes the grid's
 * size and clears the selection, then setOffsets computes the positions and place derives the
 * rectangle round them, on which boundingRect, cellAt and cellsIn depend. Positions and selection
 * flags are parallel lists sharing one column-first index, so their sizes must change together.
 * Painting walks that index upwards, while cellAt walks it downwards to find the cell on top.
 */
#include "facade/ArrayPreviewGrid.h"

#include "facade/ArrayPreviewCellLook.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace {
// The selection frame lies 10 units round a cell.
constexpr double FrameMargin = 11.0;
} // namespace

ArrayPreviewGrid::ArrayPreviewGrid(std::shared_ptr<ArrayPreviewCellLook> look)
    : m_look(std::move(look))
{
    // The painter is told what is exposed, so cells out of view cost a
    // comparison each.
    setFlag(ItemUsesExtendedStyleOption, true);
}

void ArrayPreviewGrid::setLook(std::shared_ptr<ArrayPreviewCellLook> look)
{
    // Must run before m_cellsRect changes, so that the scene still knows the item's old bounds; a
    // new look can have other bounds.
    prepareGeometryChange();
    m_look = std::move(look);
    place();
    update();
}

void ArrayPreviewGrid::layOut(const QPointF &origin, int columns, int rows, double columnDistance, double rowDistance,
                              const Table &xOffsets, const Table &yOffsets)
{
    prepareGeometryChange();
    m_origin = origin;
    m_columns = std::max(0, columns);
    m_rows = std::max(0, rows);
    m_columnDistance = columnDistance;
    m_rowDistance = rowDistance;
    // Both lists get their full size before setOffsets runs, because it writes m_positions by
    // index. Negative counts were raised to 0 above and give an empty grid.
    m_selected.fill(false, m_columns * m_rows);
    m_selectedCount = 0;
    m_positions.resize(m_columns * m_rows);
    setOffsets(xOffsets, yOffsets);
}

void ArrayPreviewGrid::setOffsets(const Table &xOffsets, const Table &yOffsets)
{
    prepareGeometryChange();
    for (int c = 0; c < m_columns; ++c) {
        // value() gives an empty list or 0 for a missing entry, so short tables mean no offset.
        // With origin x 100, distance 20 and offset 1.5, column 2 lies at 141.5.
        const QList<double> x = xOffsets.value(c);
        const QList<double> y = yOffsets.value(c);
        for (int r = 0; r < m_rows; ++r) {
            m_positions[index(c, r)] =
                m_origin + QPointF(m_columnDistance * c + x.value(r), m_rowDistance * r + y.value(r));
        }
    }
    place();
    update();
}

// The cells share the same bounds, so the extreme positions widened by those bounds enclose the
// grid without uniting a rectangle per cell. The result is a null rectangle without a look or
// without cells.
void ArrayPreviewGrid::place()
{
    QRectF cells;
    if (m_look && !m_positions.isEmpty()) {
        double left = m_positions.first().x();
        double right = left;
        double top = m_positions.first().y();
        double bottom = top;
        for (const QPointF &p : std::as_const(m_positions)) {
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y());
        }
        const QRectF b = m_look->bounds();
        cells = QRectF(QPointF(left + b.left(), top + b.top()), QPointF(right + b.right(), bottom + b.bottom()));
    }
    m_cellsRect = cells;
}

QPointF ArrayPreviewGrid::cellPos(int column, int row) const
{
    // A cell outside the grid gives (0, 0), which a real cell can also have; only holds() tells
    // the two apart.
    return holds(column, row) ? m_positions.at(index(column, row)) : QPointF();
}

QRectF ArrayPreviewGrid::cellRect(int column, int row) const
{
    if (!holds(column, row) || !m_look)
        return QRectF();
    return m_look->bounds().translated(m_positions.at(index(column, row)));
}

std::optional<ArrayPreviewGrid::Cell> ArrayPreviewGrid::cellAt(const QPointF &scenePoint) const
{
    if (!m_look || !m_cellsRect.contains(scenePoint))
        return std::nullopt;
    const QRectF b = m_look->bounds();
    // The last cell painted is the one on top.
    for (int i = int(m_positions.size()) - 1; i >= 0; --i) {
        // Reverses index(): with 3 rows, i = 7 is column 2, row 1. m_rows cannot be 0 here, as the
        // list would be empty.
        if (b.translated(m_positions.at(i)).contains(scenePoint))
            return Cell{i / m_rows, i % m_rows};
    }
    return std::nullopt;
}

QList<ArrayPreviewGrid::Cell> ArrayPreviewGrid::cellsIn(const QRectF &sceneArea) const
{
    QList<Cell> cells;
    if (!m_look || !m_cellsRect.intersects(sceneArea))
        return cells;
    const QRectF b = m_look->bounds();
    for (int i = 0; i < int(m_positions.size()); ++i) {
        if (b.translated(m_positions.at(i)).intersects(sceneArea))
            cells.append({i / m_rows, i % m_rows});
    }
    return cells;
}

bool ArrayPreviewGrid::isCellSelected(int column, int row) const
{
    return holds(column, row) && m_selected.at(index(column, row));
}

void ArrayPreviewGrid::setSelectedCells(const QList<Cell> &cells)
{
    m_selected.fill(false, m_columns * m_rows);
    m_selectedCount = 0;
    for (const Cell &cell : cells) {
        // Skipping cells already marked keeps m_selectedCount right when the list repeats one.
        if (holds(cell.first, cell.second) && !m_selected.at(index(cell.first, cell.second))) {
            m_selected[index(cell.first, cell.second)] = true;
            ++m_selectedCount;
        }
    }
    update();
}

void ArrayPreviewGrid::clearSelectedCells()
{
    setSelectedCells({});
}

QList<ArrayPreviewGrid::Cell> ArrayPreviewGrid::selectedCells() const
{
    QList<Cell> cells;
    if (m_selectedCount == 0)
        return cells;
    cells.reserve(m_selectedCount);
    for (int i = 0; i < int(m_selected.size()); ++i) {
        if (m_selected.at(i))
            cells.append({i / m_rows, i % m_rows});
    }
    return cells;
}

QRectF ArrayPreviewGrid::boundingRect() const
{
    return m_cellsRect.isNull() ? QRectF()
                                : m_cellsRect.adjusted(-FrameMargin, -FrameMargin, FrameMargin, FrameMargin);
}

void ArrayPreviewGrid::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    if (!m_look || m_positions.isEmpty())
        return;
    const QRectF exposed = option ? option->exposedRect : boundingRect();
    // Widened by the same margin as boundingRect, so a cell with only its frame exposed is still
    // painted.
    const QRectF shown = m_look->bounds().adjusted(-FrameMargin, -FrameMargin, FrameMargin, FrameMargin);
    QStyleOptionGraphicsItem plain;
    if (option)
        plain = *option;
    plain.state &= ~QStyle::State_Selected;
    QStyleOptionGraphicsItem selected = plain;
    selected.state |= QStyle::State_Selected;
    const QTransform base = painter->worldTransform();
    for (int i = 0; i < int(m_positions.size()); ++i) {
        const QPointF at = m_positions.at(i);
        if (!shown.translated(at).intersects(exposed))
            continue;
        // Built from base each time so that the shifts do not add up; the cell's shift applies
        // before the view's mapping.
        painter->setWorldTransform(QTransform::fromTranslate(at.x(), at.y()) * base);
        m_look->paint(painter, m_selected.at(i) ? &selected : &plain, widget);
    }
    painter->setWorldTransform(base);
}
