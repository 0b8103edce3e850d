/*
 * Paints a table cell in layers: the item without its selected look, a tint of the palette's
 * highlight colour over it if the row is selected, then the item once more.
 */
#include "CommonPropertyBar/SelectedRowItemDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QTableWidget>

SelectedRowItemDelegate::SelectedRowItemDelegate(QTableWidget *parent)
    : QStyledItemDelegate(parent)
{
}

void SelectedRowItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    QStyleOptionViewItem copy(option);
    initStyleOption(&copy, index);
    const QBrush background = copy.backgroundBrush;
    // Without this the style would paint its own selection; the test below still works because it
    // reads the untouched option.
    copy.state &= ~QStyle::State_Selected;
    QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &copy, painter, nullptr);
    if (option.state & QStyle::State_Selected) {
        QColor highlight = QApplication::palette().color(QPalette::Highlight);
        // 128 of 255 is about half opaque.
        highlight.setAlpha(128);
        painter->fillRect(option.rect, highlight);
    }
    // Drawn again so an opaque cell background covers the highlight and the
    // text stays on top.
    QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &copy, painter, nullptr);
    if (copy.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // The qualified call copies the base part alone, such as rectangle, state and palette.
        focus.QStyleOption::operator=(copy);
        QApplication::style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, nullptr);
    }
    copy.backgroundBrush = background;
}
