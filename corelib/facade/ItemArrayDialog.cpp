#include "ItemArrayDialog.h"

#include "canvas/items/GraphicsBaseShape.h"
#include "canvas/items/GraphicsItem.h"
#include "canvas/scene/CanvasValues.h"
#include "canvas/scene/DrawScene.h"
#include "canvas/scene/DrawView.h"
#include "facade/ArrayPreviewCell.h"

#include <QDebug>
#include <QPainter>

ItemArrayDialog::ItemArrayDialog(GraphicsItem *shape, QWidget *parent)
    : QWidget(parent), m_shape(shape), m_scene(new DrawScene(this)), m_view(new DrawView(m_scene))
{
    if (m_shape) {
        m_columns = m_shape->arrayCols;
        m_rows = m_shape->arrayRows;
        m_columnMargin = m_shape->arrayColMargin;
        m_rowMargin = m_shape->arrayRowMargin;
        m_mode = m_shape->arrayMode;
        m_xOffsets = m_shape->arrayOffsetX;
        m_yOffsets = m_shape->arrayOffsetY;
    }
    // The shape's tables may be short of its counts; the cells read every
    // [column][row].
    resizeOffsets(m_columns, m_rows);

    m_scene->setSceneRect(0, 0, sceneRectSize, sceneRectSize);
    m_scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    m_scene->setEditable(false);
    m_scene->setBackgroundBrush(QColor(243, 244, 248));
    m_scene->setView(m_view);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setCacheMode(QGraphicsView::CacheBackground);
    m_view->setOptimizationFlag(QGraphicsView::DontSavePainterState);
    m_view->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    m_view->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    connect(m_scene, &DrawScene::mouseRelease, this, &ItemArrayDialog::collectSelection);
    m_view->show();

    m_built = true;
    rebuild();
}

ItemArrayDialog::~ItemArrayDialog()
{
    // A view the host took into its layout lives on there, without the
    // scene that goes with this preview.
    if (!m_view)
        return;
    if (!m_view->parent())
        delete m_view;
    else
        m_view->setScene(nullptr);
}

void ItemArrayDialog::resizeOffsets(int columns, int rows)
{
    auto resized = [columns, rows](const QList<QList<double>> &old) {
        QList<QList<double>> table;
        for (int c = 0; c < columns; ++c) {
            QList<double> column(rows, 0.0);
            for (int r = 0; r < rows; ++r) {
                if (c < old.size() && r < old[c].size())
                    column[r] = old[c][r];
            }
            table.append(column);
        }
        return table;
    };
    m_xOffsets = resized(m_xOffsets);
    m_yOffsets = resized(m_yOffsets);
}

bool ItemArrayDialog::gridAllowed(int columns, int rows)
{
    return GraphicsBaseShape::arrayCellsAllowed(columns, rows);
}

void ItemArrayDialog::rebuild()
{
    if (!m_built)
        return;
    m_look.reset();
    if (m_shape) {
        // One copy of the shape, a single cell at the shape's place, shown
        // by every cell; the shape may have changed since the last rebuild.
        std::unique_ptr<QGraphicsItem> copy(m_shape->duplicate());
        if (copy && copy->type() == GraphicsItem::Type) {
            auto *single = static_cast<GraphicsItem *>(copy.get());
            single->arrayCols = 1;
            single->arrayRows = 1;
            single->rebuild();
            single->setPos(m_shape->pos());
            single->updateHandles();
        }
        m_look = std::make_shared<ArrayPreviewCellLook>(std::move(copy));
        for (const QList<ArrayPreviewCell *> &column : std::as_const(m_pool)) {
            for (ArrayPreviewCell *cell : column)
                cell->setLook(m_look);
        }
    }
    layOut();
}

void ItemArrayDialog::layOut()
{
    m_cells.clear();
    m_selected.clear();
    m_scene->clearSelection();
    const bool shown = m_shape && gridAllowed(m_columns, m_rows);
    if (m_shape && !shown)
        qWarning() << "Array preview of" << m_columns << "x" << m_rows << "cells not built: more than"
                   << GraphicsBaseShape::maxArrayCells;
    const int columns = shown ? m_columns : 0;
    const int rows = shown ? m_rows : 0;
    // The pool keeps a cell per place ever shown: a count going down and up
    // again hides and shows cells that stay where they were.
    while (m_pool.size() < columns)
        m_pool.append(QList<ArrayPreviewCell *>());
    m_cells.reserve(columns);
    for (int c = 0; c < m_pool.size(); ++c) {
        QList<ArrayPreviewCell *> &column = m_pool[c];
        while (c < columns && column.size() < rows) {
            // Placed before it joins the scene, where every move is noted.
            auto *cell = new ArrayPreviewCell(m_look);
            const int r = int(column.size());
            cell->setPos(m_shape->pos()
                         + QPointF(m_columnMargin * c + m_xOffsets[c][r], m_rowMargin * r + m_yOffsets[c][r]));
            m_scene->addItem(cell);
            column.append(cell);
        }
        QList<QGraphicsItem *> placed;
        placed.reserve(c < columns ? rows : 0);
        for (int r = 0; r < column.size(); ++r) {
            ArrayPreviewCell *cell = column.at(r);
            if (c >= columns || r >= rows) {
                cell->hide();
                continue;
            }
            cell->setPos(m_shape->pos()
                         + QPointF(m_columnMargin * c + m_xOffsets[c][r], m_rowMargin * r + m_yOffsets[c][r]));
            cell->show();
            placed.append(cell);
        }
        if (c < columns)
            m_cells.append(placed);
    }
    if (m_view)
        m_view->viewport()->update();
}

void ItemArrayDialog::collectSelection()
{
    m_selected.clear();
    if (!m_scene->selectedItems().isEmpty()) {
        for (int c = 0; c < m_cells.size(); ++c) {
            for (int r = 0; r < m_cells[c].size(); ++r) {
                if (m_cells[c][r]->isSelected())
                    m_selected.append({c, r});
            }
        }
    }
    emit arrayItemSelectd(m_selected);
}

void ItemArrayDialog::on_lineEdit_cols_textChanged(const QString &text)
{
    const int n = text.toInt();
    if (n < 1 || !gridAllowed(n, m_rows))
        return;
    m_columns = n;
    resizeOffsets(m_columns, m_rows);
    layOut();
}

void ItemArrayDialog::on_lineEdit_rows_textChanged(const QString &text)
{
    const int n = text.toInt();
    if (n < 1 || !gridAllowed(m_columns, n))
        return;
    m_rows = n;
    resizeOffsets(m_columns, m_rows);
    layOut();
}

void ItemArrayDialog::on_lineEdit_col_margin_textChanged(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        return;
    m_columnMargin = value * 50;
    layOut();
}

void ItemArrayDialog::on_lineEdit_row_magin_textChanged(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        return;
    m_rowMargin = value * 50;
    layOut();
}

void ItemArrayDialog::moveSelected(const QString &text, bool alongX)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        return;
    QList<QPair<int, int>> selected;
    for (int c = 0; c < m_cells.size(); ++c) {
        for (int r = 0; r < m_cells[c].size(); ++r) {
            if (m_cells[c][r]->isSelected())
                selected.append({c, r});
        }
    }
    if (selected.isEmpty())
        return;
    const double units = value * 50;
    if (!alongX && selected.size() == 1 && m_yOffsets[selected[0].first][selected[0].second] == units)
        return;
    for (const auto &cell : std::as_const(selected)) {
        double &offset = alongX ? m_xOffsets[cell.first][cell.second] : m_yOffsets[cell.first][cell.second];
        QGraphicsItem *item = m_cells[cell.first][cell.second];
        const double step = units - offset;
        item->moveBy(alongX ? step : 0.0, alongX ? 0.0 : step);
        offset = units;
    }
    if (m_view)
        m_view->viewport()->update();
}

void ItemArrayDialog::on_lineEdit_x_offset_textChanged(const QString &text)
{
    moveSelected(text, true);
}

void ItemArrayDialog::on_lineEdit_y_offset_textChanged(const QString &text)
{
    moveSelected(text, false);
}
