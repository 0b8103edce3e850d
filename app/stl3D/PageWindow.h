#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

#include <memory>

class PageMinimiseWatch;
class QWidget;

// Keeps a 3D page, an application-modal window of its own beside the main
// window, within the operator's reach under a window manager:
// - its native window stays the modal window it was made as (see
//   makeWindowForTheView), so Qt hands a click on the main window, or the
//   focus a closing dialog of the main window leaves (the tip at the end of
//   a run), on to the page: it comes forward rather than staying behind a
//   main window that takes no input;
// - while it blocks the main window it stays above it: the window manager
//   may refuse the activation Qt asks for when the main window is brought
//   forward (it has just focused the main window at the operator's
//   request), and the page was left behind the window it blocks. The main
//   window shown over the page raises the page again;
// - minimised, it is put away and blocks nothing, idle or running: Qt
//   hands nothing on to a modal window that is not on the screen, so a
//   minimised page, or its progress dialog, left the main window frozen
//   with nothing in it to bring the page back. On an X desktop the page
//   is put away as the window manager's first word of the minimising is
//   read (PageMinimiseWatch), before Qt hands it the focus again. A run
//   goes on while the
//   page is away; its progress dialog is held back with it. The page's
//   button in the main window (open()) brings it back as it was.
class PageWindow : public QObject
{
    Q_OBJECT

public:
    // Called once by the page's constructor; lives as the page's child.
    static void manage(QWidget *page);
    // What the page's button in the main window does: shows a closed page
    // maximised, brings a put-away or minimised one back as it was, and
    // raises and activates the page.
    static void open(QWidget *page);
    ~PageWindow() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit PageWindow(QWidget *page);
    static void makeWindowForTheView(QWidget *page);
    void putAwayIfMinimised();
    void putAway();
    void bringBack();
    void holdBackDialogs(bool held);
    void watchBlockedWindow();
    void raiseOverBlockedWindow();

    QWidget *m_page;
    std::unique_ptr<PageMinimiseWatch> m_minimiseWatch;
    // The native window of the main window, watched while the page shows.
    QPointer<QWindow> m_blocked;
    // The page was minimised and put away.
    bool m_putAway = false;
    // Brought back and not yet active: a minimised state the window manager
    // reports now is the one the page was put away in, read back as it
    // maps the page again, not the operator's.
    bool m_returning = false;
    // The state the page was last seen in on the screen; it comes back in it.
    Qt::WindowStates m_shownState = Qt::WindowMaximized;
};
