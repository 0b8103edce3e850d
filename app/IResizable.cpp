/*
 * Keeps layouts in proportion: recordBaseSizes notes the design limits and font of each descendant
 * widget in dynamic properties, and applyBaseSizes computes from those notes, not from the current
 * sizes, so repeated rescaling does not add up rounding. Record first, while the widgets still
 * have their design sizes.
 */
#include "IResizable.h"

#include <QDebug>
#include <QWidget>

void IResizable::recordBaseSizes(QWidget *root)
{
    const QList<QWidget *> children = root->findChildren<QWidget *>();
    for (QWidget *w : children) {
        // The four limits are overwritten on a second call, whereas a font size already noted is
        // kept.
        w->setProperty("baseMinHeight", w->minimumHeight());
        w->setProperty("baseMinWidth", w->minimumWidth());
        w->setProperty("baseMaxWidth", w->maximumWidth());
        w->setProperty("baseMaxHeight", w->maximumHeight());
        const QVariant base = w->property("baseFontSize");
        if (base.isValid())
            qDebug() << "baseSize基础大小:" << base.toDouble();
        else if (w->font().pointSizeF() > 0)
            w->setProperty("baseFontSize", w->font().pointSizeF());
    }
}

void IResizable::applyBaseSizes(QWidget *root, double factor)
{
    const QList<QWidget *> children = root->findChildren<QWidget *>();
    for (QWidget *w : children) {
        const QVariant baseFont = w->property("baseFontSize");
        if (w->font().pointSizeF() > 0 && baseFont.isValid()) {
            QFont font = w->font();
            font.setPointSizeF(factor * baseFont.toDouble());
            w->setFont(font);
        }
        const int minH = w->property("baseMinHeight").toInt();
        // int() cuts the fraction: 25 at factor 1.5 becomes 37. A zero, or a missing record, sets
        // no minimum.
        if (minH > 0)
            w->setMinimumHeight(int(minH * factor));
        const int minW = w->property("baseMinWidth").toInt();
        if (minW > 0)
            w->setMinimumWidth(int(minW * factor));
        // Values of 10000 and more stand for "unbounded" and stay as they are.
        const int maxW = w->property("baseMaxWidth").toInt();
        if (maxW >= 1 && maxW <= 9999)
            w->setMaximumWidth(int(maxW * factor));
        const int maxH = w->property("baseMaxHeight").toInt();
        if (maxH >= 1 && maxH <= 9999)
            w->setMaximumHeight(int(maxH * factor));
    }
}
