#include "WindowFit.h"

#include "ScreenFit.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

namespace {
QMargins marginsOf(const QWidget *window)
{
    const QRect inner = window->geometry();
    const QRect frame = window->frameGeometry();
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                    frame.bottom() - inner.bottom());
}

// Whether margins read off a window describe a frame round it. While the
// window manager reframes or resizes a window, the window system may report
// its frame's new size at the window's own corner, or a frame of no size:
// margins that no frame has (one side only, more below than above, or
// negative). Such a reading once taken would put every later box off
// centre.
bool isFrame(const QMargins &margins)
{
    return !margins.isNull() && margins.left() >= 0 && margins.bottom() >= 0 && margins.left() == margins.right()
        && margins.top() >= margins.left() && margins.top() >= margins.bottom();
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
// windows, those shown or those seen before, and with none of them framed
// the style's title bar and borders stand in.
QMargins frameOf(const QWidget *window, const QMargins &seen)
{
    if (window->windowFlags() & Qt::FramelessWindowHint)
        return {};
    const QMargins own = marginsOf(window);
    if (isFrame(own))
        return own;
    for (const QWidget *other : QApplication::topLevelWidgets()) {
        if (other == window || !other->isVisible() || !isFramedNormally(other))
            continue;
        const QMargins margins = marginsOf(other);
        if (isFrame(margins))
            return margins;
    }
    if (!seen.isNull())
        return seen;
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
    // Once on the screen a window keeps its place: what resizes it then is
    // the operator or the program, not its showing.
    if (type == QEvent::Expose) {
        if (!m_following.isEmpty() && watched->isWindowType() && static_cast<QWindow *>(watched)->isExposed()) {
            for (auto it = m_following.cbegin(); it != m_following.cend(); ++it) {
                auto *shown = static_cast<QWidget *>(it.key());
                if (shown->windowHandle() != watched)
                    continue;
                // Framed by now: the next window is likely framed alike. The
                // largest frame seen is kept: a window that can be resized
                // gets a grip along its bottom as well.
                const QMargins margins = marginsOf(shown);
                if (isFrame(margins) && isFramedNormally(shown)) {
                    m_seenFrame = QMargins(
                        qMax(m_seenFrame.left(), margins.left()), qMax(m_seenFrame.top(), margins.top()),
                        qMax(m_seenFrame.right(), margins.right()), qMax(m_seenFrame.bottom(), margins.bottom()));
                }
                forget(shown);
                break;
            }
        }
        return false;
    }
    if (type != QEvent::Show && type != QEvent::Resize && type != QEvent::Move && type != QEvent::ShowToParent)
        return false;
    if (!watched->isWidgetType())
        return false;
    auto *window = static_cast<QWidget *>(watched);
    // The window that installs the filter places itself.
    if (!window->isWindow() || window == parent())
        return false;
    if (type == QEvent::Show) {
        forget(window);
        fitOnShow(window);
        return false;
    }
    const auto following = m_following.find(window);
    // The window system's own reports of the window's geometry, stale ones
    // among them, do not place it.
    if (following == m_following.end() || m_placing || event->spontaneous())
        return false;
    switch (type) {
    case QEvent::Resize:
        // Sized as it shows or before it is on the screen (a message box
        // fits itself to its text only as it shows, a form takes the size
        // of its polished widgets a moment later): centred again for the
        // size it took.
        centreOverOwner(window);
        if (following.value())
            window->setAttribute(Qt::WA_Moved, false);
        break;
    case QEvent::Move:
        // It placed itself as it showed: that place is kept.
        forget(window);
        break;
    default:
        // Shown where it was centred; centred again when shown again,
        // unless the program places it meanwhile.
        following.value() = true;
        window->setAttribute(Qt::WA_Moved, false);
        break;
    }
    return false;
}

void WindowFit::forget(QObject *window)
{
    if (m_following.remove(window))
        disconnect(window, &QObject::destroyed, this, &WindowFit::forget);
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
    const QMargins margins = frameOf(window, m_seenFrame);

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
    m_following.insert(window, false);
    connect(window, &QObject::destroyed, this, &WindowFit::forget);
}

void WindowFit::centreOverOwner(QWidget *window)
{
    const QWidget *owner = ownerOf(window);
    QScreen *screen = owner ? owner->screen() : nullptr;
    if (!screen)
        return;
    const QMargins margins = frameOf(window, m_seenFrame);
    const QRect frame =
        ScreenFit::centredOver(window->size().grownBy(margins), owner->frameGeometry(), screen->availableGeometry());
    const QPoint inner = frame.topLeft() + QPoint(margins.left(), margins.top());
    m_placing = true;
    // move() takes the frame's corner as far as the window knows its frame.
    window->move(inner - (window->geometry().topLeft() - window->pos()));
    m_placing = false;
}
