#pragma once

#include "TopCommonWindows/ArrayOffsets.h"

#include <QDialog>
#include <QList>
#include <QPair>

#include <optional>

class ArrayPreviewGrid;
class ComNetwork;
class TypingPause;
class QGraphicsItem;
class QGraphicsView;
class NumberField;
class QPushButton;
class QScrollArea;
class Quarvel;

// The array dialog: columns, rows, centre distances and per-cell offsets of
// one object's array. It embeds the array preview the core library keeps
// for the object, in which the operator selects cells, and edits the
// object's array settings through the facade; Save writes them as one undo
// step. Every value is a NumberField; committed counts and distances reach
// the preview at a pause in typing, so the fields take every key at once
// however large the array. Lengths in the facade's user unit (millimetres).
class ItemArrayDialog : public QDialog
{
    Q_OBJECT
public:
    ItemArrayDialog(QGraphicsItem *item, QGraphicsView *preview, QWidget *parent = nullptr);

    // Runs the dialog modally for the first selected object, any kind; on
    // OK the object's fill is written again so its array is rebuilt. The
    // preview goes in either case. Nothing happens without a selection.
    static void runForSelection(Quarvel *facade, QWidget *parent);

    static constexpr int maximumCount = 9999;
    // Distances and offsets, mm either way.
    static constexpr double maximumDistance = 10000;

    ArrayOffsets::Table xOffsets() const { return xoffset_v; }
    ArrayOffsets::Table yOffsets() const { return yoffset_v; }
    // Hands the preview the counts and distances committed since the last
    // pause, now.
    void flushTyping();
    // The pause after which the preview follows the fields: counts are
    // committed one after the other, and each intermediate grid of tens of
    // thousands of cells would cost the keys after it their answer.
    static constexpr int CountPauseMs = 300;

public slots:
    void updateWidget();
    void on_SaveBtn_clicked();
    void ArrayItemClicked(QList<QPair<int, int>> list);
    void on_RLGuideBtn_clicked();
    void on_stopBtn_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void showCells();
    void buildForm();
    void editOffset(bool alongX, double value);
    // Why an offset typed into `field` has no cell to go to (a single cell,
    // or none of the grid's picked in the preview); empty when it has.
    QString offsetRefusal(const NumberField *field) const;
    void countChanged(bool columns, int value);
    // What the fields committed reaches the preview: counts, then distances.
    void applyTyping();
    void showOffsets(const QPointF &offsets);

    QGraphicsItem *m_item;
    Quarvel *m_facade = nullptr;
    ComNetwork *m_link = nullptr;
    ArrayOffsets::Table xoffset_v;
    ArrayOffsets::Table yoffset_v;
    // The preview's cells, by column and row.
    ArrayPreviewGrid *m_grid = nullptr;
    QList<ArrayOffsets::Cell> m_selectedCells;
    TypingPause *m_typingPause = nullptr;
    bool m_columnsTyped = false;
    bool m_rowsTyped = false;
    std::optional<double> m_columnDistanceTyped;
    std::optional<double> m_rowDistanceTyped;

    QGraphicsView *m_preview = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    NumberField *m_columns = nullptr;
    NumberField *m_rows = nullptr;
    NumberField *m_columnDistance = nullptr;
    NumberField *m_rowDistance = nullptr;
    NumberField *m_offsetX = nullptr;
    NumberField *m_offsetY = nullptr;
};
