#pragma once

#include <QStyledItemDelegate>

// Draws the thumbnail without the style's own highlights, then a soft blue
// box for the selection or a grey frame for the row under the mouse.
class ThumbDelegate : public QStyledItemDelegate
{
public:
    explicit ThumbDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // Every cell holds a whole icon slot, also for thumbnails that keep a
    // wide picture's aspect: the view sizes all cells like one of them.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    int hoverRow = -1; // the row under the mouse, or -1
};
