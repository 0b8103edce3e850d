#pragma once

// A window manager on the test's X server, and what the X server holds
// about the program's windows: their stacking order, the input focus and
// the pixels on the screen. Under a window manager windows are reparented
// into frames, stacked, minimised and focused by it, as an operator meets
// them; a bare Xvfb does none of that. Read through libxcb.

#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QString>
#include "TestWait.h"
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace XServer {

template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

inline xcb_connection_t *connection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

inline xcb_window_t root()
{
    xcb_connection_t *c = connection();
    return c ? xcb_setup_roots_iterator(xcb_get_setup(c)).data->root : 0;
}

inline xcb_atom_t atom(const char *name)
{
    xcb_connection_t *c = connection();
    ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr), &std::free);
    return reply ? reply->atom : XCB_ATOM_NONE;
}

// The window a window manager has announced on the root window, 0 without one.
inline xcb_window_t supportingWindowManager()
{
    xcb_connection_t *c = connection();
    if (!c)
        return 0;
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(c, 0, root(), atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1);
    ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(c, cookie, nullptr), &std::free);
    if (!reply || xcb_get_property_value_length(reply.get()) < int(sizeof(xcb_window_t)))
        return 0;
    // A window manager that ended may leave the property behind, naming a
    // window that is gone.
    const xcb_window_t check = *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
    ReplyPtr<xcb_get_window_attributes_reply_t> alive(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, check), nullptr), &std::free);
    return alive ? check : 0;
}

// The child of the root window that holds the X window: its frame under a
// reparenting window manager, the window itself without one.
inline xcb_window_t topOf(xcb_window_t window)
{
    xcb_connection_t *c = connection();
    if (!c || !window)
        return 0;
    xcb_window_t current = window;
    for (;;) {
        ReplyPtr<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, current), nullptr), &std::free);
        if (!tree)
            return 0;
        if (tree->parent == tree->root || tree->parent == 0)
            return current;
        current = tree->parent;
    }
}

inline xcb_window_t topOf(QWindow *window)
{
    return window ? topOf(xcb_window_t(window->winId())) : 0;
}

// Where the window's frame stands among the root window's children, bottom
// first; -1 when it is none of them.
inline int stackingIndex(QWindow *window)
{
    xcb_connection_t *c = connection();
    const xcb_window_t top = topOf(window);
    if (!c || !top)
        return -1;
    ReplyPtr<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, root()), nullptr), &std::free);
    if (!tree)
        return -1;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        if (children[i] == top)
            return i;
    }
    return -1;
}

inline bool stackedAbove(QWindow *upper, QWindow *lower)
{
    const int up = stackingIndex(upper);
    const int low = stackingIndex(lower);
    return up >= 0 && low >= 0 && up > low;
}

// Whether the X server shows the window at all (minimised windows are unmapped).
inline bool viewable(QWindow *window)
{
    xcb_connection_t *c = connection();
    if (!c || !window)
        return false;
    ReplyPtr<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, xcb_window_t(window->winId())), nullptr),
        &std::free);
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

// Whether the X input focus is in the window (or in a window within it):
// what the keyboard types into, whatever the program believes.
inline bool hasInputFocus(QWindow *window)
{
    xcb_connection_t *c = connection();
    if (!c || !window)
        return false;
    ReplyPtr<xcb_get_input_focus_reply_t> focus(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr),
                                                &std::free);
    // None and PointerRoot are no window.
    if (!focus || focus->focus <= 1)
        return false;
    const xcb_window_t top = topOf(window);
    return top != 0 && topOf(focus->focus) == top;
}

// Returns once the window manager has dealt with every request this
// program sent it before, false when it did not answer in time. It answers
// a request for the frame extents of a window it does not manage in its
// turn, by setting a property on that window.
inline bool syncWithWindowManager(int timeoutMs = 15000)
{
    xcb_connection_t *c = connection();
    if (!c)
        return false;
    const xcb_window_t probe = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, root(), 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t extents = atom("_NET_FRAME_EXTENTS");
    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = probe;
    message.type = atom("_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(c, 0, root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(c);
    const bool answered = TestWait::until(
        [c, probe, extents] {
            ReplyPtr<xcb_get_property_reply_t> reply(
                xcb_get_property_reply(c, xcb_get_property(c, 0, probe, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr),
                &std::free);
            return reply && xcb_get_property_value_length(reply.get()) > 0;
        },
        timeoutMs);
    xcb_destroy_window(c, probe);
    xcb_flush(c);
    return answered;
}

// What the screen shows in a rectangle of global coordinates.
inline QImage screen(const QRect &rect)
{
    xcb_connection_t *c = connection();
    if (!c || rect.isEmpty())
        return {};
    const xcb_get_image_cookie_t cookie =
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root(), int16_t(rect.x()), int16_t(rect.y()),
                      uint16_t(rect.width()), uint16_t(rect.height()), ~0u);
    ReplyPtr<xcb_get_image_reply_t> reply(xcb_get_image_reply(c, cookie, nullptr), &std::free);
    // A 24-bit screen holds 32-bit pixels, blue first.
    if (!reply || reply->depth != 24 || xcb_get_image_data_length(reply.get()) < rect.width() * rect.height() * 4)
        return {};
    const QImage view(xcb_get_image_data(reply.get()), rect.width(), rect.height(), rect.width() * 4,
                      QImage::Format_RGB32);
    return view.copy();
}

// Asks the window manager to activate the window as a task bar or pager
// does (source 2): it raises the window and gives it the focus, as a click
// on the window does.
inline void activate(QWindow *window)
{
    xcb_connection_t *c = connection();
    if (!c || !window)
        return;
    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window->winId());
    message.type = atom("_NET_ACTIVE_WINDOW");
    message.data.data32[0] = 2;
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(c);
}

// Asks the window manager to minimise the window as its minimise button or
// a task bar does (an ICCCM change to the iconic state): the window manager
// minimises the window's dialogs with it and tells the program afterwards.
inline void minimise(QWindow *window)
{
    xcb_connection_t *c = connection();
    if (!c || !window)
        return;
    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window->winId());
    message.type = atom("WM_CHANGE_STATE");
    message.data.data32[0] = 3; // IconicState
    xcb_send_event(c, 0, root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(c);
}

} // namespace XServer

// Openbox on the test's X server for as long as this lives. Windows shown
// before it starts stay as they are: start it before the windows of a case.
class WindowManager
{
public:
    WindowManager() = default;
    WindowManager(const WindowManager &) = delete;
    WindowManager &operator=(const WindowManager &) = delete;
    ~WindowManager() { stop(); }

    // Empty when the window manager runs; otherwise why it does not.
    QString start()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return QStringLiteral("no X server (platform %1)").arg(QGuiApplication::platformName());
        if (XServer::supportingWindowManager() != 0)
            return QStringLiteral("another window manager runs on this X server");
        const QString program = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (program.isEmpty())
            return QStringLiteral("openbox is not installed (scripts/install-deps.sh installs it)");
        // VELTRANE_WM_LOG=<file> keeps its account of focus and stacking
        // there, to tell why a window was not brought forward; otherwise
        // its notes on menus and themes are no part of a test's output.
        const QString log = qEnvironmentVariable("VELTRANE_WM_LOG");
        QStringList arguments{QStringLiteral("--sm-disable")};
        if (!log.isEmpty())
            arguments << QStringLiteral("--debug-focus");
        m_process.setProgram(program);
        m_process.setArguments(arguments);
        m_process.setStandardOutputFile(log.isEmpty() ? QProcess::nullDevice() : log, QIODevice::Append);
        m_process.setStandardErrorFile(log.isEmpty() ? QProcess::nullDevice() : log, QIODevice::Append);
        m_process.start();
        if (!m_process.waitForStarted(5000))
            return QStringLiteral("openbox did not start: %1").arg(m_process.errorString());
        if (!TestWait::until([] { return XServer::supportingWindowManager() != 0; }, 10000)) {
            stop();
            return QStringLiteral("openbox did not take the X server");
        }
        return {};
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
        // Let the program see its windows handed back to the root window.
        const bool gone = TestWait::until([] { return XServer::supportingWindowManager() == 0; }, 5000);
        Q_UNUSED(gone)
    }

private:
    QProcess m_process;
};
