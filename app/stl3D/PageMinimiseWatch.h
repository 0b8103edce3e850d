#pragma once

#include <QAbstractNativeEventFilter>

#include <functional>

class QWidget;

// Tells the moment the window manager of an X desktop minimises a page or
// a window over it, while the X server's events are still being read.
// Qt learns of the new state only after it has read the whole batch, and
// in that batch it hands the focus the window manager gives the main
// window on to the modal page it still takes for shown: the window manager
// then restores the page it has just minimised, and the main window stays
// blocked. Acting on the first event of the batch puts the page away before
// Qt reaches the focus. Elsewhere (no X server) it watches nothing.
class PageMinimiseWatch : public QAbstractNativeEventFilter
{
public:
    // minimised runs inside the event reading: it may hide windows, and
    // must not wait for the user.
    PageMinimiseWatch(QWidget *page, std::function<void()> minimised);
    ~PageMinimiseWatch() override;
    PageMinimiseWatch(const PageMinimiseWatch &) = delete;
    PageMinimiseWatch &operator=(const PageMinimiseWatch &) = delete;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

    // Whether the X server shows the page now (always so without one). The
    // window manager takes a page off the screen before it marks it
    // minimised, and the main window it uncovers may be read first.
    bool pageOnScreen() const;

private:
    bool watches(unsigned window) const;
    bool iconic(unsigned window) const;

    QWidget *m_page;
    std::function<void()> m_minimised;
    void *m_connection = nullptr;
    unsigned m_wmState = 0;
};
