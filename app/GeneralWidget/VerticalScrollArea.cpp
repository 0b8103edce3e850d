#include "GeneralWidget/VerticalScrollArea.h"

#include <QEvent>
#include <QScrollBar>

VerticalScrollArea::VerticalScrollArea(QWidget *parent)
    : QScrollArea(parent)
{
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

int VerticalScrollArea::contentsWidth(int widgetWidth) const
{
    // Room for the vertical bar is kept even while it is hidden: the width
    // would otherwise change as the contents grow taller than the view.
    return widgetWidth + frameWidth() * 2 + verticalScrollBar()->sizeHint().width();
}

QSize VerticalScrollArea::minimumSizeHint() const
{
    QSize hint = QScrollArea::minimumSizeHint();
    if (widget())
        hint.setWidth(std::max(hint.width(), contentsWidth(widget()->minimumSizeHint().width())));
    return hint;
}

QSize VerticalScrollArea::sizeHint() const
{
    QSize hint = QScrollArea::sizeHint();
    if (widget())
        hint.setWidth(std::max(hint.width(), contentsWidth(widget()->minimumSizeHint().width())));
    return hint;
}

bool VerticalScrollArea::eventFilter(QObject *watched, QEvent *event)
{
    // The contents' needs changed (new texts, a page shown): ask again.
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}
