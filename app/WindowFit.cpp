#include "WindowFit.h"

#include "ScreenFit.h"

#include <QEvent>
#include <QScreen>
#include <QStyle>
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
    const QRect inner = window->geometry();
    const QRect frame = window->frameGeometry();
    QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                     frame.bottom() - inner.bottom());
    if (margins.isNull() && !(window->windowFlags() & Qt::FramelessWindowHint)) {
        // Not framed yet: a window fitted without its title bar ends that
        // much taller than the screen once the window manager adds it.
        const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
        const int border = window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
        margins = QMargins(border, title + border, border, border);
    }
    const QRect framed = inner.marginsAdded(margins);
    if (!available.isValid() || available.contains(framed))
        return false;
    window->setGeometry(ScreenFit::fitted(framed, available).marginsRemoved(margins));
    return false;
}
