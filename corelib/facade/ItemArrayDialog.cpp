#include "ItemArrayDialog.h"

#include "canvas/scene/CanvasValues.h"
#include "canvas/scene/DrawScene.h"
#include "canvas/scene/DrawView.h"
#include "canvas/items/GraphicsItem.h"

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

void ItemArrayDialog::rebuild()
{
    if (!m_built)
        return;
    for (const QList<QGraphicsItem *> &column : std::as_const(m_cells)) {
        for (QGraphicsItem *cell : column) {
            m_scene->removeItem(cell);
            delete cell;
        }
    }
    m_cells.clear();
    m_selected.clear();
    if (!m_shape)
        return;
    for (int c = 0; c < m_columns; ++c) {
        QList<QGraphicsItem *> column;
        for (int r = 0; r < m_rows; ++r) {
            QGraphicsItem *copy = m_shape->duplicate();
            if (!copy)
                continue;
            if (copy->type() == GraphicsItem::Type) {
                auto *cell = static_cast<GraphicsItem *>(copy);
                cell->arrayCols = 1;
                cell->arrayRows = 1;
                cell->rebuild();
                cell->setPos(m_shape->pos()
                             + QPointF(m_columnMargin * c + m_xOffsets[c][r], m_rowMargin * r + m_yOffsets[c][r]));
                cell->updateHandles();
            }
            column.append(copy);
        }
        m_cells.append(column);
    }
    for (const QList<QGraphicsItem *> &column : std::as_const(m_cells)) {
        for (QGraphicsItem *cell : column) {
            cell->setFlag(QGraphicsItem::ItemIsSelectable, true);
            cell->setFlag(QGraphicsItem::ItemIsMovable, false);
            m_scene->addItem(cell);
        }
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
    if (n < 1)
        return;
    m_columns = n;
    resizeOffsets(m_columns, m_rows);
    rebuild();
}

void ItemArrayDialog::on_lineEdit_rows_textChanged(const QString &text)
{
    const int n = text.toInt();
    if (n < 1)
        return;
    m_rows = n;
    resizeOffsets(m_columns, m_rows);
    rebuild();
}

void ItemArrayDialog::on_lineEdit_col_margin_textChanged(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        return;
    m_columnMargin = value * 50;
    rebuild();
}

void ItemArrayDialog::on_lineEdit_row_magin_textChanged(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        return;
    m_rowMargin = value * 50;
    rebuild();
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
