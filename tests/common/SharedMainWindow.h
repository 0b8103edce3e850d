#pragma once

#include "GeneralWidget/Prompt.h"
#include "TolvicWidget.h"
#include "TopCommonWindows/ShortcutToolbar.h"
#include "facade/Quarvel.h"

#include <QAbstractButton>
#include <QToolButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QUndoStack>

#include <memory>

// One main window that a test class's cases take in turn, as building it
// takes most of a short case's time. Each case gets it shown, holding a new
// project with no changes, no objects, no undo history and no box open, as a
// new window is. After a case it is put back that way the operator's way
// (New, its changes discarded); a window that does not come back, or that a
// failed case may have left in any state, is replaced.
//
// The program's parts find each other through the registry, which hands out
// the first living window's: a case that builds a window of its own drops the
// shared one first (drop()).
class SharedMainWindow
{
public:
    // Shown: the window is shown at 1600 x 900 before each case, as the
    // operator meets it. Hidden: it stays as built, never shown, for cases
    // that drive its parts directly.
    enum Showing { Shown, Hidden };
    explicit SharedMainWindow(Showing showing = Shown)
        : m_showing(showing)
    {
    }

    TolvicWidget &window()
    {
        if (!m_window) {
            m_window = std::make_unique<TolvicWidget>();
            if (m_showing == Shown)
                m_window->resize(1600, 900);
        }
        // The roads that end the program leave it closed.
        if (m_showing == Shown && !m_window->isVisible())
            m_window->show();
        return *m_window;
    }
    bool isBuilt() const { return bool(m_window); }
    void drop() { m_window.reset(); }

    // What the window holds that a new one does not; empty when clean.
    QString leftovers() const
    {
        if (!m_window)
            return QStringLiteral("no window");
        QStringList left = leftoversOf(*m_window);
        if (m_window->isVisible() != (m_showing == Shown))
            left.prepend(m_showing == Shown ? QStringLiteral("hidden") : QStringLiteral("shown"));
        return left.join(QStringLiteral(", "));
    }

    // What any main window holds that a new one does not.
    static QStringList leftoversOf(TolvicWidget &window)
    {
        QStringList left;
        if (QApplication::activeModalWidget())
            left << QStringLiteral("a box open");
        Quarvel *facade = window.quarvel();
        if (facade->isProjectModified() || window.isWindowModified())
            left << QStringLiteral("changes");
        if (!facade->getGraphicsItems().isEmpty())
            left << QStringLiteral("objects");
        if (facade->getUndoStack()->count() > 0)
            left << QStringLiteral("undo history");
        return left;
    }

    // The operator's New with the open project's changes discarded.
    static void newProjectDiscarding(TolvicWidget &window)
    {
        Prompt::Answers discard({QVariant::fromValue(QMessageBox::Discard)});
        window.shortcutToolbar()->button(ShortcutToolbar::New)->click();
    }

    // After a case: the project it left goes as the operator's New with its
    // changes discarded would take it (the object list lets go of its
    // objects too); a failed case, or a window that is not then as new, hands
    // the next case a new window.
    void restore(bool caseFailed)
    {
        if (!m_window)
            return;
        if (caseFailed) {
            drop();
            return;
        }
        if (m_showing == Shown && !m_window->isVisible())
            m_window->show();
        newProjectDiscarding(*m_window);
        if (!leftovers().isEmpty())
            drop();
    }

private:
    Showing m_showing;
    std::unique_ptr<TolvicWidget> m_window;
};
