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
