#pragma once

#include "QuarvelGlobal.h"

#include <QGraphicsItem>
#include <QList>
#include <QPair>
#include <QPointF>
#include <QRectF>
#include <QVector>

#include <memory>
#include <optional>

class ArrayPreviewCellLook;

// Every cell of one array preview in a single item. Cell (column, row)
// lies at the origin plus the centre distances times its column and row
// plus its own offsets, and shows the look all cells share; which cells
// are selected is kept here by column and row. The scene holds one item
// however many cells the grid has, so a preview of tens of thousands of
// cells is made, laid out and painted in the time of a few.
// Scene units throughout.
class QUARVEL_EXPORT ArrayPreviewGrid : public QGraphicsItem
{
public:
    // Apart from the canvas's shapes and groups.
    enum { Type = UserType + 40 };
    using Cell = QPair<int, int>;       // (column, row)
    using Table = QList<QList<double>>; // [column][row]

    explicit ArrayPreviewGrid(std::shared_ptr<ArrayPreviewCellLook> look);

    int type() const override { return Type; }
    void setLook(std::shared_ptr<ArrayPreviewCellLook> look);

    // Lays out columns × rows cells; the offset tables hold at least that
    // many. The selection goes.
    void layOut(const QPointF &origin, int columns, int rows, double columnDistance, double rowDistance,
                const Table &xOffsets, const Table &yOffsets);
    // Moves the cells to new offsets of the same grid; the selection stays.
    void setOffsets(const Table &xOffsets, const Table &yOffsets);

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    bool holds(int column, int row) const { return column >= 0 && row >= 0 && column < m_columns && row < m_rows; }
    // Where the cell's copy of the shape stands, as the shape's own
    // position on the canvas.
    QPointF cellPos(int column, int row) const;
    // What the cell shows, in the scene.
    QRectF cellRect(int column, int row) const;
    // The cell drawn on top at that point, if any.
    std::optional<Cell> cellAt(const QPointF &scenePoint) const;
    // The cells whose picture meets the area, by column then row.
    QList<Cell> cellsIn(const QRectF &sceneArea) const;
    // The grid's cells that frame it: corners, whatever their offsets.
    QRectF cellsRect() const { return m_cellsRect; }

    bool isCellSelected(int column, int row) const;
    // Cells outside the grid are left out.
    void setSelectedCells(const QList<Cell> &cells);
    void clearSelectedCells();
    // By column then row.
    QList<Cell> selectedCells() const;
    int selectedCount() const { return m_selectedCount; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    int index(int column, int row) const { return column * m_rows + row; }
    void place();

    std::shared_ptr<ArrayPreviewCellLook> m_look;
    int m_columns = 0;
    int m_rows = 0;
    QPointF m_origin;
    double m_columnDistance = 0;
    double m_rowDistance = 0;
    // Each cell's position, [column * rows + row].
    QVector<QPointF> m_positions;
    QVector<bool> m_selected;
    int m_selectedCount = 0;
    QRectF m_cellsRect;
};
