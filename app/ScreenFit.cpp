#include "ScreenFit.h"

#include <QtGlobal>

QRect ScreenFit::fitted(const QRect &wanted, const QRect &available)
{
    if (available.isEmpty())
        return wanted;
    QRect rect(wanted.topLeft(), wanted.size().boundedTo(available.size()));
    rect.moveLeft(qBound(available.left(), rect.left(), available.right() - rect.width() + 1));
    rect.moveTop(qBound(available.top(), rect.top(), available.bottom() - rect.height() + 1));
    return rect;
}

QRect ScreenFit::centredOver(const QSize &frame, const QRect &owner, const QRect &available)
{
    QRect rect(QPoint(0, 0), frame);
    // Half the difference of the sizes: QRect::center() rounds each
    // rectangle on its own and would put an even frame a pixel off.
    rect.moveTopLeft(QPoint(owner.left() + (owner.width() - frame.width()) / 2,
                            owner.top() + (owner.height() - frame.height()) / 2));
    return fitted(rect, available);
}
