#include "WindowFit.h"

#include "ScreenFit.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

WindowFit::WindowFit(QObject *parent) : QObject(parent) {}

bool WindowFit::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto *window = static_cast<QWidget *>(watched);
    // The window that installs the filter places itself.
    if (window == parent())
        return false;
    const Qt::WindowType type = window->windowType();
    if (!window->isWindow() || type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen
        || window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return false;
    QScreen *screen = window->screen();
    if (!screen)
        return false;
    // The frame (title bar, borders) must fit too; its size is known once
    // the window has one, and counts as nothing before.
    const QRect available = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    if (!available.isValid() || available.contains(frame))
        return false;
    const QRect inner = window->geometry();
    const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                           frame.bottom() - inner.bottom());
    window->setGeometry(ScreenFit::fitted(frame, available).marginsRemoved(margins));
    return false;
}
