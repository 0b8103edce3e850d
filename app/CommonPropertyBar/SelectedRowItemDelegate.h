#pragma once

#include <QStyledItemDelegate>

class QTableWidget;

// Shows the selected row as a half-transparent highlight under the cell's
// own background, so a layer's colour cell keeps its colour when selected.
class SelectedRowItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit SelectedRowItemDelegate(QTableWidget *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
