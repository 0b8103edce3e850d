#pragma once

#include "GeneralWidget/Prompt.h"
#include "TolvicWidget.h"
#include "TopCommonWindows/ShortcutToolbar.h"
#include "facade/Quarvel.h"

#include <QApplication>
#include <QByteArrayList>
#include <QStringList>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

#include <memory>

// One main window shared by the cases of a test class that do not need a
// new one, as building it takes most of such a case. `Window` is a fixture
// holding the TolvicWidget as `window`, with `facade()`.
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
        Prompt::Answers discard({QVariant::fromValue(QMessageBox::Discard)});
        m_window->window.shortcutToolbar()->button(ShortcutToolbar::New)->click();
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
        QStringList left;
        if (QApplication::activeModalWidget())
            left << QStringLiteral("a box open");
        if (m_window->facade()->isProjectModified() || m_window->window.isWindowModified())
            left << QStringLiteral("changes");
        if (!m_window->facade()->getGraphicsItems().isEmpty())
            left << QStringLiteral("objects");
        if (m_window->facade()->getUndoStack()->canUndo())
            left << QStringLiteral("undo history");
        return left.join(QStringLiteral(", "));
    }

private:
    QByteArrayList m_sharing;
    std::unique_ptr<Window> m_window;
};
