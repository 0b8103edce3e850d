#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Keeps a 3D page, an application-modal window of its own beside the main
// window, within the operator's reach under a window manager:
// - its native window stays the modal window it was made as (see
//   makeWindowForTheView), and a click on the main window, or a dialog of
//   the main window closing (the tip at the end of a run), brings the page
//   forward rather than leaving it behind a main window that takes no input;
// - minimised, it is put away and blocks nothing: a minimised modal window
//   left the main window frozen with nothing in it to bring the page back.
//   The page's button in the main window (open()) brings it back as it was.
class PageWindow : public QObject
{
    Q_OBJECT

public:
    // Called once by the page's constructor; lives as the page's child.
    static void manage(QWidget *page);
    // What the page's button in the main window does: shows a closed page
    // maximised, brings a put-away one back as it was, and raises and
    // activates the page.
    static void open(QWidget *page);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit PageWindow(QWidget *page);
    static void makeWindowForTheView(QWidget *page);
    void putAwayIfMinimised();
    void bringForward();

    QWidget *m_page;
    // The window the page blocks: its parent's window.
    QPointer<QWidget> m_mainWindow;
    // The page was minimised and put away; it comes back in this state.
    bool m_putAway = false;
    Qt::WindowStates m_stateBeforeMinimised;
};
