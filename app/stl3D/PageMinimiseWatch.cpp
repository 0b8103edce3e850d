/*
 * Listens to raw X11 events through a native event filter and calls m_minimised when the page, or
 * a window over it, turns iconic. The constructor fetches the WM_STATE atom and installs the
 * filter only if there is an xcb connection; without one m_connection stays null. For each event
 * the filter runs its local tests first and asks the server, through iconic, last.
 */
#include "stl3D/PageMinimiseWatch.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
// xcb allocates replies with malloc and leaves them to the caller, so they are released with free,
// not delete.
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// ICCCM: the state a window manager keeps in WM_STATE for a minimised window.
constexpr quint32 IconicState = 3;

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    // The 0 asks for the atom to be created if it does not exist yet, so XCB_ATOM_NONE means the
    // request failed.
    ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : XCB_ATOM_NONE;
}
} // namespace

PageMinimiseWatch::PageMinimiseWatch(QWidget *page, std::function<void()> minimised)
    : m_page(page)
    , m_minimised(std::move(minimised))
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    m_connection = x11->connection();
    m_wmState = internAtom(static_cast<xcb_connection_t *>(m_connection), "WM_STATE");
    QCoreApplication::instance()->installNativeEventFilter(this);
}

PageMinimiseWatch::~PageMinimiseWatch()
{
    // m_connection is set only where the filter was installed, and the application object may be
    // gone before the page.
    if (m_connection && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool PageMinimiseWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t" || !m_wmState)
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit marks an event that a client sent itself; without it the event type remains.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto *property = reinterpret_cast<const xcb_property_notify_event_t *>(event);
    // The event says that the property changed but not to what, so iconic has to read the value.
    if (property->atom == m_wmState && property->state == XCB_PROPERTY_NEW_VALUE && watches(property->window)
        && iconic(property->window))
        m_minimised();
    // Qt reads the event as ever.
    return false;
}

bool PageMinimiseWatch::watches(unsigned window) const
{
    if (!m_page->isVisible())
        return false;
    // The page, or a window opened over it: the window manager minimises
    // them together, in an order of its own.
    for (const QWidget *widget : QApplication::topLevelWidgets()) {
        // internalWinId, unlike winId, does not create a native window for a widget that has none.
        if (widget->internalWinId() != WId(window))
            continue;
        for (const QWidget *w = widget; w; w = w->parentWidget()) {
            if (w == m_page)
                return true;
        }
        return false;
    }
    return false;
}

bool PageMinimiseWatch::iconic(unsigned window) const
{
    auto *connection = static_cast<xcb_connection_t *>(m_connection);
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, window, m_wmState, XCB_ATOM_ANY, 0, 2);
    ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    // A window without the property answers with format 0 and counts as not minimised.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < int(sizeof(quint32)))
        return false;
    return *static_cast<const quint32 *>(xcb_get_property_value(reply.get())) == IconicState;
}

bool PageMinimiseWatch::pageOnScreen() const
{
    if (!m_connection)
        return true;
    const WId window = m_page->internalWinId();
    if (!window)
        return false;
    auto *connection = static_cast<xcb_connection_t *>(m_connection);
    ReplyPtr<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, xcb_window_t(window)),
                                        nullptr),
        &std::free);
    // Viewable means that the window and all its ancestors are mapped, so a page whose frame is
    // unmapped counts as off the screen.
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}
