#pragma once

#include "SharedMainWindow.h"

#include <QByteArrayList>
#include "TestWait.h"

#include <memory>

// SharedMainWindow's rules for a class whose cases hold their window in a
// fixture of their own: `Window` holds the TolvicWidget as `window`, and the
// class names the cases that take the shared one.
//
// Each sharing case gets the window holding a new project with no changes,
// no objects, no history and no box open, as a new window holds it. After
// each case the project goes the operator's way, New with its changes
// discarded; a window still holding anything then is replaced. The
// program's parts find each other through a registry that hands out the
// first living window's, so a case that builds a window of its own runs
// with the shared one gone.
template <typename Window>
class SharedWindow
{
public:
    // `sharing`: the names of the class's cases that take the shared window.
    explicit SharedWindow(QByteArrayList sharing)
        : m_sharing(std::move(sharing))
    {
    }

    Window &get()
    {
        if (!m_window)
            m_window = std::make_unique<Window>();
        return *m_window;
    }
    // From the class's init(): the shared window goes before a case that
    // builds its own.
    void init()
    {
        if (!m_sharing.contains(QByteArray(QTest::currentTestFunction())))
            m_window.reset();
    }
    // From the class's cleanup().
    void cleanup()
    {
        if (!m_window)
            return;
        if (QTest::currentTestFailed()) {
            m_window.reset();
            return;
        }
        SharedMainWindow::newProjectDiscarding(m_window->window);
        if (!leftovers().isEmpty())
            m_window.reset();
    }
    void reset() { m_window.reset(); }

    // What the shared window holds that a new one does not; empty when
    // clean.
    QString leftovers() const
    {
        if (!m_window)
            return QStringLiteral("no window");
        return SharedMainWindow::leftoversOf(m_window->window).join(QStringLiteral(", "));
    }

private:
    QByteArrayList m_sharing;
    std::unique_ptr<Window> m_window;
};
