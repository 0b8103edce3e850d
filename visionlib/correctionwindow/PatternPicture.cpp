#include "correctionwindow/PatternPicture.h"

#include <QLabel>
#include <QLayout>
#include <QPixmap>

namespace {
// Lays out a window that was never shown, nested layouts included: until
// then its widgets keep their initial sizes.
void layOutNow(QWidget *widget)
{
    if (QLayout *layout = widget->layout())
        layout->setGeometry(widget->rect());
    for (QWidget *child : widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            layOutNow(child);
}
} // namespace

void PatternPicture::showOn(QLabel *label)
{
    if (!label->window()->isVisible())
        layOutNow(label->window());
    const QPixmap picture(QStringLiteral(":/image/icon_sources/NinePoints.png"));
    if (picture.isNull())
        return;
    label->setPixmap(picture.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    label->setAlignment(Qt::AlignCenter);
}

QRegularExpression PatternPicture::sizePattern()
{
    return QRegularExpression(QStringLiteral("^[1-9]\\d*$|^0$"));
}
