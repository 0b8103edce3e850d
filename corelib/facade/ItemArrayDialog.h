#pragma once

#include <QList>
#include <QPair>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <memory>

class ArrayPreviewCellLook;
class ArrayPreviewGrid;
class DrawScene;
class DrawView;
class GraphicsItem;
class QGraphicsItem;
class QRubberBand;

// Preview of one shape's array: the array's cells in a scene and view of
// their own, which the host embeds in its array dialog. The user clicks
// cells, or drags a band over them; the host moves the selected ones and
// changes counts and margins through the facade. The shape itself is never
// changed here. The whole grid is one item showing one shared copy of the
// shape per cell, its cells known by column and row, so a preview of tens
// of thousands of cells is made, changed and painted at once. Lengths in
// scene units.
class ItemArrayDialog : public QWidget
{
    Q_OBJECT
public:
    explicit ItemArrayDialog(GraphicsItem *shape = nullptr, QWidget *parent = nullptr);
    ~ItemArrayDialog() override;

    DrawView *view() const { return m_view; }
    DrawScene *scene() const { return m_scene; }
    // The grid the preview shows; its counts are those laid out.
    ArrayPreviewGrid *grid() const { return m_grid; }
    QList<QPair<int, int>> selectedCells() const;

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    double columnMargin() const { return m_columnMargin; }
    double rowMargin() const { return m_rowMargin; }
    QList<QList<double>> xOffsets() const { return m_xOffsets; }
    QList<QList<double>> yOffsets() const { return m_yOffsets; }

    // Takes a fresh copy of the shape for the cells and lays them out.
    void rebuild();

public slots:
    void on_lineEdit_cols_textChanged(const QString &text);
    void on_lineEdit_rows_textChanged(const QString &text);
    void on_lineEdit_col_margin_textChanged(const QString &text);
    void on_lineEdit_row_magin_textChanged(const QString &text);
    void on_lineEdit_x_offset_textChanged(const QString &text);
    void on_lineEdit_y_offset_textChanged(const QString &text);

signals:
    void arrayItemSelectd(QList<QPair<int, int>> cells);

protected:
    // The left button selects cells in the view: a click takes the cell
    // under it (Ctrl adds or removes it), a drag takes the cells its band
    // meets. The canvas's own tools never see those presses.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void resizeOffsets(int columns, int rows);
    void moveSelected(const QString &text, bool alongX);
    // Whether a grid of that many columns and rows can be shown.
    static bool gridAllowed(int columns, int rows);
    // Places the cells of the grid as the counts, margins and offsets say,
    // all showing the copy the last rebuild took.
    void layOut();
    void pressed(const QPoint &at, Qt::KeyboardModifiers modifiers);
    void dragged(const QPoint &at);
    void released(const QPoint &at);

    GraphicsItem *m_shape;
    int m_columns = 1;
    int m_rows = 1;
    double m_columnMargin = 400.0;
    double m_rowMargin = 400.0;
    int m_mode = 0;
    QList<QList<double>> m_xOffsets; // [column][row]
    QList<QList<double>> m_yOffsets;
    DrawScene *m_scene;
    // The host may take the view into its dialog and delete it there.
    QPointer<DrawView> m_view;
    ArrayPreviewGrid *m_grid = nullptr;
    std::shared_ptr<ArrayPreviewCellLook> m_look;
    // A drag's band, from where the left button went down.
    QPointer<QRubberBand> m_band;
    QPoint m_pressAt;
    bool m_pressing = false;
    bool m_banding = false;
    QList<QPair<int, int>> m_selectedBefore;
    bool m_adding = false;
    bool m_built = false;
};
