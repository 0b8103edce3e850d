#include "stl3D/PageWindow.h"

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
} // namespace

void PageWindow::manage(QWidget *page)
{
    if (page && !page->findChild<PageWindow *>(QString(), Qt::FindDirectChildrenOnly))
        new PageWindow(page);
}

PageWindow::PageWindow(QWidget *page)
    : QObject(page)
    , m_page(page)
    , m_mainWindow(page->parentWidget() ? page->parentWidget()->window() : nullptr)
{
    page->installEventFilter(this);
    if (m_mainWindow)
        m_mainWindow->installEventFilter(this);
}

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
        page->setWindowState(keeper->m_stateBeforeMinimised);
        page->show();
    } else if (!page->isVisible()) {
        makeWindowForTheView(page);
        page->showMaximized();
    }
    page->raise();
    page->activateWindow();
}

bool PageWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_page) {
        if (event->type() == QEvent::WindowStateChange)
            QMetaObject::invokeMethod(this, &PageWindow::putAwayIfMinimised, Qt::QueuedConnection);
        else if (event->type() == QEvent::Show)
            m_putAway = false;
        // A window of the main window that blocked the page closed (the tip
        // at the end of a run); the window manager raised the main window
        // with it.
        else if (event->type() == QEvent::WindowUnblocked)
            QMetaObject::invokeMethod(this, &PageWindow::bringForward, Qt::QueuedConnection);
    } else if (watched == m_mainWindow && event->type() == QEvent::WindowActivate) {
        // Qt hands the focus of a blocked window on to the modal one, but a
        // window manager may hold that back as stolen focus: the page is
        // raised as well.
        QMetaObject::invokeMethod(this, &PageWindow::bringForward, Qt::QueuedConnection);
    }
    return false;
}

void PageWindow::bringForward()
{
    if (!m_page->isVisible() || m_page->isMinimized())
        return;
    // Only while the page, or a window opened over it, blocks the main window.
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || (modal != m_page && !openedOverPage(modal, m_page)))
        return;
    m_page->raise();
    modal->raise();
    modal->activateWindow();
}

void PageWindow::putAwayIfMinimised()
{
    if (!m_page->isVisible() || !m_page->isMinimized())
        return;
    // A dialog of the page blocks the main window whatever the page does;
    // the page stays where the window manager can bring it back with it.
    if (openedOverPage(QApplication::activeModalWidget(), m_page))
        return;
    // Hidden rather than left iconic: a hidden window blocks nothing, while
    // a shown one stays modal whatever it is told.
    m_stateBeforeMinimised = m_page->windowState() & ~(Qt::WindowMinimized | Qt::WindowActive);
    m_page->hide();
    m_putAway = true;
}
