/*
 * Lets the base class open the list, then moves the list's container to the place popupPosition
 * computes.
 */
#include "UpwardComboBox.h"

#include <QApplication>
#include <QGuiApplication>
#include <QListView>
#include <QScreen>

UpwardComboBox::UpwardComboBox(QWidget *parent)
    : QComboBox(parent)
{
}

QPoint UpwardComboBox::popupPosition(const QRect &boxGlobal, int popupHeight, const QRect &available)
{
    const int x = boxGlobal.left() - 30;
    int y = boxGlobal.top() - popupHeight - 5;
    // With the box top at 900 and a list 200 high, y is 695. With the top at 100 it would be -105,
    // so the list goes below; the + 1 is there because QRect::bottom() is the last row inside the
    // box.
    if (y < available.top())
        y = boxGlobal.bottom() + 1 + 5;
    return QPoint(x, y);
}

void UpwardComboBox::showPopup()
{
    // The opening animation would slide the list down from the box before
    // it is moved; open it without animation.
    const bool animate = QApplication::isEffectEnabled(Qt::UI_AnimateCombo);
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
    QComboBox::showPopup();
    // The effect setting is application-wide, so it is restored at once.
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, animate);

    auto *list = findChild<QListView *>();
    QWidget *container = list ? list->parentWidget() : nullptr;
    if (!container)
        return;
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    QScreen *screen = QGuiApplication::screenAt(topLeft);
    if (!screen)
        return;
    container->move(popupPosition(QRect(topLeft, size()), container->height(), screen->availableGeometry()));
}
