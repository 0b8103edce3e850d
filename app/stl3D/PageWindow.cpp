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
{
    page->installEventFilter(this);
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
    }
    return false;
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
