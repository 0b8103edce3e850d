#include "WindowFit.h"

#include "ScreenFit.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace {
// Set on a window from its Show event to its ShowToParent event while the
// window fit places it: the window came without a place of its own.
const char Following[] = "windowFitFollowing";

QMargins marginsOf(const QWidget *window)
{
    const QRect inner = window->geometry();
    const QRect frame = window->frameGeometry();
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                    frame.bottom() - inner.bottom());
}

bool isFramedNormally(const QWidget *window)
{
    const Qt::WindowType type = window->windowType();
    return (type == Qt::Window || type == Qt::Dialog) && !(window->windowFlags() & Qt::FramelessWindowHint)
        && !(window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

// The frame (title bar, borders) the window has or is about to get. A
// window's own is known only once the window manager framed it; before
// that, the window manager frames it as it framed the program's other
// windows, and with none of them framed the style's title bar and borders
// stand in.
QMargins frameOf(const QWidget *window)
{
    if (window->windowFlags() & Qt::FramelessWindowHint)
        return {};
    const QMargins own = marginsOf(window);
    if (!own.isNull())
        return own;
    for (const QWidget *other : QApplication::topLevelWidgets()) {
        if (other == window || !other->isVisible() || !isFramedNormally(other))
            continue;
        const QMargins margins = marginsOf(other);
        if (!margins.isNull())
            return margins;
    }
    const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    const int border = window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
    return QMargins(border, title + border, border, border);
}

// The window a window opens over: its parent's, while that is on screen.
QWidget *ownerOf(const QWidget *window)
{
    QWidget *parent = window->parentWidget();
    QWidget *owner = parent ? parent->window() : nullptr;
    return owner && owner->isVisible() && !owner->isMinimized() ? owner : nullptr;
}
} // namespace

WindowFit::WindowFit(QObject *parent) : QObject(parent) {}

bool WindowFit::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Resize && type != QEvent::Move && type != QEvent::ShowToParent)
        return false;
    if (!watched->isWidgetType())
        return false;
    auto *window = static_cast<QWidget *>(watched);
    // The window that installs the filter places itself.
    if (!window->isWindow() || window == parent())
        return false;
    if (type == QEvent::Show) {
        window->setProperty(Following, QVariant());
        fitOnShow(window);
        return false;
    }
    if (!window->property(Following).toBool() || m_placing)
        return false;
    switch (type) {
    case QEvent::Resize:
        // Sized as it shows (a message box fits itself to its text only
        // then): centred again for the size it took.
        centreOverOwner(window);
        break;
    case QEvent::Move:
        // It placed itself as it showed: that place is kept.
        window->setProperty(Following, QVariant());
        break;
    default:
        // Shown where it was centred; centred again when shown again,
        // unless the program places it meanwhile.
        window->setProperty(Following, QVariant());
        window->setAttribute(Qt::WA_Moved, false);
        break;
    }
    return false;
}

void WindowFit::fitOnShow(QWidget *window)
{
    const Qt::WindowType type = window->windowType();
    if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen || qobject_cast<QMenu *>(window)
        || window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    QScreen *screen = window->screen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    if (!available.isValid())
        return;
    const QMargins margins = frameOf(window);

    if (window->testAttribute(Qt::WA_Moved)) {
        // Placed by the program: kept there while it fits, frame and all.
        const QRect framed = window->geometry().marginsAdded(margins);
        if (!available.contains(framed))
            window->setGeometry(ScreenFit::fitted(framed, available).marginsRemoved(margins));
        return;
    }

    // Shown without a place of its own: within the screen, and centred over
    // the window it belongs to. A dialog would otherwise take Qt's place
    // for it, from a guess at its frame, and any other window the window
    // manager's.
    const QSize room = available.size().shrunkBy(margins);
    if (window->width() > room.width() || window->height() > room.height())
        window->resize(window->size().boundedTo(room));
    if (!ownerOf(window))
        return;
    centreOverOwner(window);
    window->setProperty(Following, true);
}

void WindowFit::centreOverOwner(QWidget *window)
{
    const QWidget *owner = ownerOf(window);
    QScreen *screen = owner ? owner->screen() : nullptr;
    if (!screen)
        return;
    const QMargins margins = frameOf(window);
    const QRect frame =
        ScreenFit::centredOver(window->size().grownBy(margins), owner->frameGeometry(), screen->availableGeometry());
    const QPoint inner = frame.topLeft() + QPoint(margins.left(), margins.top());
    m_placing = true;
    // move() takes the frame's corner as far as the window knows its frame.
    window->move(inner - (window->geometry().topLeft() - window->pos()));
    m_placing = false;
}
