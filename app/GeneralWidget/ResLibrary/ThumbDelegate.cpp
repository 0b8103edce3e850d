#include "GeneralWidget/ResLibrary/ThumbDelegate.h"

#include <QPainter>
#include <QPixmap>

ThumbDelegate::ThumbDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QSize ThumbDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QSize slot = option.decorationSize.isValid() ? option.decorationSize : QSize(50, 50);
    // The base hint adds a small frame around the decoration.
    return QStyledItemDelegate::sizeHint(option, index).expandedTo(slot + QSize(6, 2));
}

void ThumbDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize decoration = option.decorationSize;
    if (!decoration.isValid())
        decoration = QSize(50, 50);

    QStyleOptionViewItem plain(option);
    plain.state &= ~(QStyle::State_Selected | QStyle::State_MouseOver);
    // The style puts the picture at the top of its cell; a wide one goes
    // down to the middle of the slot, where the highlights are drawn.
    const int spare = decoration.height() - index.data(Qt::DecorationRole).value<QPixmap>().height();
    if (spare > 0)
        plain.rect.translate(0, spare / 2);
    QStyledItemDelegate::paint(painter, plain, index);
    QRect box(QPoint(), decoration);
    box.moveCenter(option.rect.center());
    box.adjust(-3, -3, 3, 3);

    if (option.state & QStyle::State_Selected) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(21, 140, 197, 45));
        painter->drawRoundedRect(box, 4, 4);
        painter->restore();
    } else if (hoverRow == index.row()) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(QPen(QColor(200, 200, 200), 1, Qt::SolidLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(box);
        painter->restore();
    }
}
