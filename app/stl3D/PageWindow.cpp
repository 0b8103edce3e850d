#include "stl3D/PageWindow.h"

#include "GeneralWidget/LaserProgressDialog.h"
#include "stl3D/PageMinimiseWatch.h"

#include <QApplication>
#include <QEvent>
#include <QOpenGLWidget>
#include <QWidget>

namespace {
const QString WindowKindName = QStringLiteral("openGLWindowKind");

// A window opened over the page (a message box, the progress dialog), by
// the parents the windows were made with.
bool openedOverPage(const QWidget *window, const QWidget *page)
{
    for (const QWidget *w = window ? window->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (w == page)
            return true;
    }
    return false;
}

// A modal window over the page that waits in a loop of its own for the
// operator's answer (a message or file box): hidden, it would be answered.
QWidget *questionOverPage(const QWidget *page)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->isModal() && openedOverPage(window, page)
            && !qobject_cast<LaserProgressDialog *>(window))
            return window;
    }
    return nullptr;
}
} // namespace

void PageWindow::manage(QWidget *page)
{
    if (page && !page->findChild<PageWindow *>(QString(), Qt::FindDirectChildrenOnly))
        new PageWindow(page);
}

PageWindow::PageWindow(QWidget *page)
    : QObject(page)
    , m_page(page)
{
    page->installEventFilter(this);
    m_minimiseWatch = std::make_unique<PageMinimiseWatch>(page, [this] { putAway(); });
}

PageWindow::~PageWindow() = default;

void PageWindow::makeWindowForTheView(QWidget *page)
{
    // The page's window is made for the OpenGL view from the start. Made
    // for plain widgets, Qt replaces it by a new one when the view first
    // appears, and the new window is modal in name only: Qt leaves it out
    // of its modal windows, so the main window took clicks and was raised
    // over the page, and it loses its maximised state. A hidden OpenGL
    // widget in the page makes the window the right kind when it is first
    // made. It is added only then: a window made while it is there, the
    // main window too, would compose all its widgets through OpenGL.
    if (page->testAttribute(Qt::WA_WState_Created) || page->findChild<QOpenGLWidget *>(WindowKindName))
        return;
    auto *surface = new QOpenGLWidget(page);
    surface->setObjectName(WindowKindName);
    surface->hide();
}

void PageWindow::open(QWidget *page)
{
    if (!page)
        return;
    auto *keeper = page->findChild<PageWindow *>(QString(), Qt::FindDirectChildrenOnly);
    if (keeper && keeper->m_putAway) {
        keeper->bringBack();
    } else if (!page->isVisible()) {
        makeWindowForTheView(page);
        page->showMaximized();
    } else if (page->isMinimized()) {
        page->setWindowState(keeper ? keeper->m_shownState : page->windowState() & ~Qt::WindowMinimized);
    }
    page->raise();
    page->activateWindow();
}

bool PageWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The main window uncovered: something put it over the page.
    if (watched == m_blocked && event->type() == QEvent::Expose) {
        QMetaObject::invokeMethod(this, &PageWindow::raiseOverBlockedWindow, Qt::QueuedConnection);
        return false;
    }
    if (watched == m_page) {
        if (event->type() == QEvent::WindowStateChange) {
            if (m_page->isVisible() && !m_page->isMinimized())
                m_shownState = m_page->windowState() & ~Qt::WindowActive;
            QMetaObject::invokeMethod(this, &PageWindow::putAwayIfMinimised, Qt::QueuedConnection);
        } else if (event->type() == QEvent::WindowActivate) {
            m_returning = false;
        } else if (event->type() == QEvent::Show) {
            m_putAway = false;
            watchBlockedWindow();
        }
    }
    return false;
}

void PageWindow::putAwayIfMinimised()
{
    if (!m_page->isVisible() || !m_page->isMinimized())
        return;
    if (m_returning) {
        m_page->setWindowState(m_shownState);
        return;
    }
    // A question over the page cannot go away unanswered, nor be left
    // where nobody sees it: the page comes back to it.
    if (QWidget *question = questionOverPage(m_page)) {
        m_page->setWindowState(m_shownState);
        question->raise();
        question->activateWindow();
        return;
    }
    putAway();
}

void PageWindow::putAway()
{
    // Left to putAwayIfMinimised: the page on its way back, or a question
    // over it that brings it back.
    if (!m_page->isVisible() || m_returning || questionOverPage(m_page))
        return;
    // Hidden rather than left iconic: a hidden window blocks nothing, while
    // a shown one stays modal whatever it is told.
    holdBackDialogs(true);
    m_page->hide();
    m_putAway = true;
}

void PageWindow::bringBack()
{
    m_returning = true;
    m_page->setWindowState(m_shownState);
    m_page->show();
    // Over the page again, as the run that goes on shows them.
    holdBackDialogs(false);
}

void PageWindow::holdBackDialogs(bool held)
{
    for (LaserProgressDialog *dialog : m_page->findChildren<LaserProgressDialog *>())
        dialog->setHeldBack(held);
}

void PageWindow::watchBlockedWindow()
{
    QWidget *owner = m_page->parentWidget() ? m_page->parentWidget()->window() : nullptr;
    QWindow *window = owner ? owner->windowHandle() : nullptr;
    if (!window || window == m_blocked)
        return;
    if (m_blocked)
        m_blocked->removeEventFilter(this);
    m_blocked = window;
    window->installEventFilter(this);
}

void PageWindow::raiseOverBlockedWindow()
{
    // Only while the page itself holds the main window: a dialog shown
    // after it (the tip at the end of a run) is in front by right. A main
    // window uncovered as the window manager minimises the page is no call
    // to raise the page again: that would restore it.
    QWidget *modal = QApplication::activeModalWidget();
    if (!m_page->isVisible() || m_page->isMinimized() || !modal
        || (modal != m_page && !openedOverPage(modal, m_page)) || !m_minimiseWatch->pageOnScreen())
        return;
    m_page->raise();
    modal->raise();
    modal->activateWindow();
}
