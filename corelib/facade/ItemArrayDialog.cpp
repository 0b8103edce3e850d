/*
 * Shows a shape's array as a grid of cells and lets the user select and shift them. The
 * constructor copies the shape's counts, margins and offsets, and all later edits change these
 * copies alone. rebuild takes a new single-cell copy of the shape and then calls layOut, while
 * count and margin edits call layOut alone and keep the copy. Mouse events reach pressed, dragged
 * and released through the view's event filter, and the selection is announced once, on release.
 * Both offset tables must cover each column and row of the current counts, since moveSelected
 * indexes them directly.
 */
#include "ItemArrayDialog.h"

#include "canvas/items/GraphicsBaseShape.h"
#include "canvas/items/GraphicsItem.h"
#include "canvas/scene/CanvasValues.h"
#include "canvas/scene/DrawScene.h"
#include "canvas/scene/DrawView.h"
#include "facade/ArrayPreviewCellLook.h"
#include "facade/ArrayPreviewGrid.h"

#include <QApplication>
#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>

ItemArrayDialog::ItemArrayDialog(GraphicsItem *shape, QWidget *parent)
    : QWidget(parent), m_shape(shape), m_scene(new DrawScene(this)), m_view(new DrawView(m_scene))
{
    // Without a shape the defaults stay: one cell, with margins of 400 units.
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
    m_view->viewport()->installEventFilter(this);
    m_grid = new ArrayPreviewGrid(nullptr);
    m_scene->addItem(m_grid);
    m_view->show();

    // rebuild does nothing until this is set, so it has to come after the grid exists and before
    // the call below.
    m_built = true;
    rebuild();
}

ItemArrayDialog::~ItemArrayDialog()
{
    // A view the host took into its layout lives on there, without the
    // scene that goes with this preview.
    if (!m_view)
        return;
    // The view was made without a parent, so having one now means that a host took it over and
    // will delete it. One still without a parent belongs to this object and is deleted here. A
    // view that lives on is detached first, because the scene is a child of this widget and is
    // destroyed after this body.
    m_view->viewport()->removeEventFilter(this);
    if (!m_view->parent())
        delete m_view;
    else
        m_view->setScene(nullptr);
}

QList<QPair<int, int>> ItemArrayDialog::selectedCells() const
{
    return m_grid->selectedCells();
}

// Rebuilds both tables to exactly columns by rows, keeping values whose cell still exists and
// filling the rest with 0. Cells cut off are forgotten: going from 3 columns to 2 and back to 3
// leaves the third column at 0.
void ItemArrayDialog::resizeOffsets(int columns, int rows)
{
    auto resized = [columns, rows](const QList<QList<double>> &old) {
        QList<QList<double>> table;
        table.reserve(columns);
        for (int c = 0; c < columns; ++c) {
            QList<double> column(rows, 0.0);
            for (int r = 0; r < rows; ++r) {
                // The old columns may differ in length, so each one's own size is checked.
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
        // The type is checked before the cast; a copy of another kind is passed on as it came.
        if (copy && copy->type() == GraphicsItem::Type) {
            auto *single = static_cast<GraphicsItem *>(copy.get());
            // Left at the shape's own counts, the copy would draw the whole array again in every
            // cell of the grid.
            single->arrayCols = 1;
            single->arrayRows = 1;
            single->rebuild();
            single->setPos(m_shape->pos());
            single->updateHandles();
        }
        m_look = std::make_shared<ArrayPreviewCellLook>(std::move(copy));
    }
    m_grid->setLook(m_look);
    layOut();
}

void ItemArrayDialog::layOut()
{
    const bool shown = m_shape && gridAllowed(m_columns, m_rows);
    if (m_shape && !shown)
        qWarning() << "Array preview of" << m_columns << "x" << m_rows << "cells not built: more than"
                   << GraphicsBaseShape::maxArrayCells;
    // Without a shape, or with too many cells, the grid is laid out as 0 by 0, so an earlier grid
    // does not stay on show.
    m_grid->layOut(m_shape ? m_shape->pos() : QPointF(), shown ? m_columns : 0, shown ? m_rows : 0, m_columnMargin,
                   m_rowMargin, m_xOffsets, m_yOffsets);
    if (m_view)
        m_view->viewport()->update();
}

bool ItemArrayDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_view || watched != m_view->viewport())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // The second press of a quick pair arrives as a double click, not as a press. Handling both
    // alike lets two fast Ctrl clicks toggle a cell twice.
    case QEvent::MouseButtonDblClick: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        pressed(mouse->position().toPoint(), mouse->modifiers());
        return true;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // A move without a press that began here goes on to the view, so plain hovering is not
        // swallowed.
        if (!m_pressing)
            return false;
        dragged(mouse->position().toPoint());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton || !m_pressing)
            return false;
        released(mouse->position().toPoint());
        return true;
    }
    default:
        return false;
    }
}

void ItemArrayDialog::pressed(const QPoint &at, Qt::KeyboardModifiers modifiers)
{
    m_pressing = true;
    m_banding = false;
    m_pressAt = at;
    m_adding = modifiers & Qt::ControlModifier;
    // The selection a drag starts from: empty for a plain press, the current one with Ctrl. It is
    // kept apart from what the press itself selects, so a band can be computed afresh at each
    // move.
    m_selectedBefore = m_adding ? m_grid->selectedCells() : QList<QPair<int, int>>();
    const std::optional<ArrayPreviewGrid::Cell> cell = m_grid->cellAt(m_view->mapToScene(at));
    QList<QPair<int, int>> now = m_selectedBefore;
    if (cell) {
        if (m_adding && now.contains(*cell))
            now.removeAll(*cell);
        else
            now.append(*cell);
    }
    m_grid->setSelectedCells(now);
    m_view->viewport()->update();
}

void ItemArrayDialog::dragged(const QPoint &at)
{
    // Until the pointer has gone the platform's drag distance the gesture stays a click. Once
    // banding has begun the test is skipped, so the band can shrink back below that distance.
    if (!m_banding && (at - m_pressAt).manhattanLength() < QApplication::startDragDistance())
        return;
    m_banding = true;
    if (!m_band)
        m_band = new QRubberBand(QRubberBand::Rectangle, m_view->viewport());
    const QRect band = QRect(m_pressAt, at).normalized();
    m_band->setGeometry(band);
    m_band->show();
    // Starting again from the saved selection lets cells drop out when the band shrinks, and
    // undoes the toggle made by the press. A Ctrl drag only adds: a selected cell that the press
    // switched off is selected again.
    QList<QPair<int, int>> now = m_selectedBefore;
    const QList<QPair<int, int>> met = m_grid->cellsIn(m_view->mapToScene(band).boundingRect());
    for (const auto &cell : met) {
        // Keeps a cell from being listed twice. Without Ctrl the starting list is empty, so the
        // search through it is skipped.
        if (!m_adding || !now.contains(cell))
            now.append(cell);
    }
    m_grid->setSelectedCells(now);
    m_view->viewport()->update();
}

void ItemArrayDialog::released(const QPoint &at)
{
    // Takes in the release point, which may lie beyond the last move. For a plain click the
    // selection made in pressed stands.
    if (m_banding)
        dragged(at);
    m_pressing = false;
    m_banding = false;
    if (m_band)
        m_band->hide();
    emit arrayItemSelectd(m_grid->selectedCells());
}

void ItemArrayDialog::on_lineEdit_cols_textChanged(const QString &text)
{
    const int n = text.toInt();
    // toInt gives 0 for empty or unreadable text, so a half-typed count leaves the grid as it was.
    // The size limit is tested before the tables are resized for the new count.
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
    // The text is in millimetres and the scene has 50 units to each, so "2" becomes 100 units.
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
    const QList<QPair<int, int>> selected = m_grid->selectedCells();
    if (selected.isEmpty())
        return;
    const double units = value * 50;
    if (!alongX && selected.size() == 1 && m_yOffsets[selected[0].first][selected[0].second] == units)
        return;
    // The value replaces a cell's offset and is not added to it: typing "2" sets all selected
    // cells to 100 units, whatever they had before.
    for (const auto &cell : selected)
        (alongX ? m_xOffsets : m_yOffsets)[cell.first][cell.second] = units;
    m_grid->setOffsets(m_xOffsets, m_yOffsets);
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
