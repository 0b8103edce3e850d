/*
 * Walks a window's widget tree and measures each visible widget as it is currently laid out,
 * writing one line for every place where something does not fit. A single walker object collects
 * the findings: the walk goes parent first, then children, and hands each widget to a check that
 * compares the room it has with what its kind needs. Nothing is resized or laid out here, so the
 * window must be shown and have its final geometry before the call.
 */
#include "CutTexts.h"
#include "ShownTexts.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QGraphicsView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QToolButton>

namespace {
// Views draw their own contents and scroll them; what lies past their edge
// is reached by scrolling, not cut.
bool insideScrollingView(const QWidget *widget)
{
    // Starts at the parent, so a view itself is still measured against its own holder. A plain
    // scroll area does not count here, which keeps a panel too wide for it reportable.
    for (const QWidget *w = widget->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        if (qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QGraphicsView *>(w))
            return true;
    }
    return false;
}

class Finder
{
public:
    QStringList findings;

    void walk(QWidget *w)
    {
        // A hidden widget ends the walk for its whole subtree, so the pages of a stack or tab that
        // are not in front go unmeasured.
        if (!w->isVisible())
            return;
        check(w);
        for (QObject *child : w->children()) {
            auto *c = qobject_cast<QWidget *>(child);
            if (c && !c->isWindow())
                walk(c);
        }
    }

private:
    // Both need and room are pixels: widths, except for a wrapped label, where they are heights.
    void report(const QWidget *w, const QString &text, const QString &what, int need, int room)
    {
        findings << QStringLiteral("%1 \"%2\": %3 (needs %4, has %5)")
                        .arg(ShownTexts::objectPath(w), text, what)
                        .arg(need)
                        .arg(room);
    }

    void check(QWidget *w)
    {
        if (w->parentWidget() && !w->isWindow() && !insideScrollingView(w)) {
            // right() is the last pixel inside the widget. In a holder 200 wide, 199 fits exactly,
            // 200 is tolerated, and 201 is reported as needing 202.
            const int room = w->parentWidget()->width();
            // One pixel of rounding is no cut.
            if (w->geometry().right() > room)
                report(w, QString(), QStringLiteral("reaches past its holder"), w->geometry().right() + 1, room);
        }
        // This chain is separate from the edge test above, so one widget can give two findings.
        if (auto *tool = qobject_cast<QToolButton *>(w)) {
            if (tool->toolButtonStyle() != Qt::ToolButtonIconOnly && !tool->text().isEmpty()
                && tool->width() < tool->sizeHint().width())
                report(w, tool->text(), QStringLiteral("button narrower than its label"), tool->sizeHint().width(),
                       tool->width());
        } else if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)) {
            auto *button = static_cast<QAbstractButton *>(w);
            if (!button->text().isEmpty() && button->width() < button->sizeHint().width())
                report(w, button->text(), QStringLiteral("box narrower than its label"), button->sizeHint().width(),
                       button->width());
        } else if (auto *push = qobject_cast<QPushButton *>(w)) {
            // Push buttons ask for a minimum width of their own; only the
            // text itself must fit.
            const int need = push->fontMetrics().horizontalAdvance(push->text())
                             + (push->icon().isNull() ? 0 : push->iconSize().width() + 4);
            if (!push->text().isEmpty() && push->contentsRect().width() < need)
                report(w, push->text(), QStringLiteral("button narrower than its text"), need,
                       push->contentsRect().width());
        } else if (auto *label = qobject_cast<QLabel *>(w)) {
            // The height is compared only once the width passes: a wrapping label can be wide
            // enough and still lose its last lines.
            if (!label->text().isEmpty() && label->width() < label->minimumSizeHint().width())
                report(w, label->text(), QStringLiteral("label narrower than its text"),
                       label->minimumSizeHint().width(), label->width());
            else if (!label->text().isEmpty() && label->wordWrap()
                     && label->height() < label->heightForWidth(label->width()))
                report(w, label->text(), QStringLiteral("wrapped label lower than its lines"),
                       label->heightForWidth(label->width()), label->height());
        } else if (auto *tabs = qobject_cast<QTabBar *>(w)) {
            checkTabs(tabs);
        } else if (auto *bar = qobject_cast<QMenuBar *>(w)) {
            // Qt's own object name for the overflow button; if no child bears it, the menu bar
            // yields no finding.
            auto *more = bar->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
            if (more && more->isVisible())
                report(w, QString(), QStringLiteral("menu titles moved into the overflow arrow"),
                       bar->sizeHint().width(), bar->width());
        }
    }

    // The bar's size hint holds every tab at its full width; tabs laid out
    // narrower than that are elided. A bar without scroll buttons must also
    // hold all of them.
    void checkTabs(QTabBar *tabs)
    {
        int laidOut = 0;
        int right = 0;
        QStringList texts;
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabVisible(i))
                continue;
            laidOut += tabs->tabRect(i).width();
            // The added 1 turns the last pixel into an edge: a tab at 200, 100 wide, ends at 300.
            right = std::max(right, tabs->tabRect(i).right() + 1);
            texts << tabs->tabText(i);
        }
        const QString text = texts.join(QStringLiteral(" | "));
        const int need = tabs->sizeHint().width();
        // With a hint of 300, tabs totalling 299 pass and 298 are reported.
        if (laidOut < need - 1)
            report(tabs, text, QStringLiteral("tabs narrower than their titles"), need, laidOut);
        else if (!tabs->usesScrollButtons() && right > tabs->width())
            report(tabs, text, QStringLiteral("tabs past the bar's end"), right, tabs->width());
    }
};
} // namespace

QStringList CutTexts::find(QWidget *window)
{
    Finder finder;
    finder.walk(window);
    return finder.findings;
}
