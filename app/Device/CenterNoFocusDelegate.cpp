/*
 * Centring follows the base call, so it overrides an alignment the model supplies.
 */
#include "CenterNoFocusDelegate.h"

void CenterNoFocusDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->displayAlignment = Qt::AlignCenter;
    option->state &= ~QStyle::State_HasFocus;
}
