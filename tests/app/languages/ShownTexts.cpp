#include "ShownTexts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QToolButton>

namespace {
// The width a button's text has: the style (and its style sheet's padding)
// takes the rest.
int textRoom(QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox *>(button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QRadioButton *>(button))
        contents = QStyle::SE_RadioButtonContents;
    return button->style()->subElementRect(contents, &option, button).width();
}

class Collector
{
public:
    QList<ShownText> texts;

    void add(const QWidget *widget, const QString &text, const QString &detail = QString())
    {
        QString plain = Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
        plain = plain.trimmed();
        if (plain.isEmpty())
            return;
        const QString path = ShownTexts::objectPath(widget);
        const QString where = detail.isEmpty() ? path : path + QLatin1Char(':') + detail;
        texts.append({where, plain});
    }

    void menu(const QWidget *owner, QMenu *menu, const QString &trail)
    {
        for (QAction *action : menu->actions()) {
            if (!action->isVisible() || action->isSeparator())
                continue;
            const QString here = trail + QLatin1Char('>') + action->text();
            add(owner, action->text(), trail);
            if (action->menu())
                this->menu(owner, action->menu(), here);
        }
    }

    void widget(QWidget *w)
    {
        if (!w->isVisible())
            return;
        record(w);
        // Each page of a stacked widget (tab pages too) is shown in turn,
        // then the page the program chose is restored.
        if (auto *stack = qobject_cast<QStackedWidget *>(w)) {
            const int current = stack->currentIndex();
            const QPointer<QStackedWidget> guarded(stack);
            for (int i = 0; guarded && i < stack->count(); ++i) {
                stack->setCurrentIndex(i);
                if (QWidget *page = stack->widget(i))
                    widget(page);
            }
            if (guarded)
                stack->setCurrentIndex(current);
            return;
        }
        // Turning a page may rebuild or delete widgets further on, so the
        // children are held by guarded pointers.
        QList<QPointer<QWidget>> children;
        for (QObject *child : w->children()) {
            if (auto *c = qobject_cast<QWidget *>(child); c && !c->isWindow())
                children << c;
        }
        for (const QPointer<QWidget> &c : std::as_const(children)) {
            if (c)
                widget(c);
        }
    }

private:
    void record(QWidget *w)
    {
        if (auto *label = qobject_cast<QLabel *>(w)) {
            add(w, label->text());
        } else if (auto *tool = qobject_cast<QToolButton *>(w)) {
            // An icon-only button shows no text.
            if (tool->toolButtonStyle() != Qt::ToolButtonIconOnly || tool->icon().isNull())
                add(w, tool->text());
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            add(w, button->text());
        } else if (auto *group = qobject_cast<QGroupBox *>(w)) {
            add(w, group->title());
        } else if (auto *tabs = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(w, tabs->tabText(i), QString::number(i));
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            // Font names are the fonts' own.
            if (!qobject_cast<QFontComboBox *>(w)) {
                for (int i = 0; i < combo->count(); ++i)
                    add(w, combo->itemText(i), QString::number(i));
            }
        } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            add(w, edit->placeholderText(), QStringLiteral("placeholder"));
        } else if (auto *bar = qobject_cast<QMenuBar *>(w)) {
            for (QAction *action : bar->actions()) {
                if (!action->isVisible())
                    continue;
                add(w, action->text());
                if (action->menu())
                    menu(w, action->menu(), action->text());
            }
        } else if (auto *header = qobject_cast<QHeaderView *>(w)) {
            if (QAbstractItemModel *model = header->model()) {
                const int count = header->orientation() == Qt::Horizontal ? model->columnCount() : model->rowCount();
                for (int i = 0; i < count; ++i) {
                    if (!header->isSectionHidden(i))
                        add(w, model->headerData(i, header->orientation()).toString(), QString::number(i));
                }
            }
        } else if (auto *list = qobject_cast<QListWidget *>(w)) {
            for (int i = 0; i < list->count(); ++i) {
                if (!list->item(i)->isHidden())
                    add(w, list->item(i)->text(), QString::number(i));
            }
        }
    }
};
} // namespace

QString ShownTexts::objectPath(const QWidget *widget)
{
    QStringList names;
    for (const QObject *o = widget; o; o = o->parent()) {
        const QString name = o->objectName();
        names.prepend(name.isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : name);
        if (o->isWidgetType() && static_cast<const QWidget *>(o)->isWindow())
            break;
    }
    return names.join(QLatin1Char('/'));
}

QList<ShownText> ShownTexts::collect(QWidget *window)
{
    Collector collector;
    collector.add(window, window->windowTitle(), QStringLiteral("title"));
    collector.widget(window);
    return collector.texts;
}

namespace {
// The width a combo box draws its current entry in.
int entryRoom(QComboBox *combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    return combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
}

// The nearest stacked widget above w, below root.
QStackedWidget *stackAbove(QWidget *w, QWidget *root)
{
    for (QWidget *p = w->parentWidget(); p && p != root; p = p->parentWidget()) {
        if (auto *stack = qobject_cast<QStackedWidget *>(p))
            return stack;
    }
    return nullptr;
}

// A page turned to is laid out by posted requests, a layout inside another
// one request at a time.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}
} // namespace

namespace {
QList<ShownText> clippedAsShown(QWidget *widget)
{
    QList<ShownText> out;
    const auto check = [&](QWidget *shown, const QString &text, int room) {
        if (!shown->isVisible() || shown->window() != widget->window() || text.isEmpty()
            || text.contains(QLatin1Char('\n')) || Qt::mightBeRichText(text))
            return;
        // The advance counts the spacing after the last letter too; a text
        // over by less than that still reads whole.
        constexpr int Spacing = 2;
        const int needed = shown->fontMetrics().horizontalAdvance(text);
        if (needed > room + Spacing)
            out.append({ShownTexts::objectPath(shown) + QStringLiteral(" (%1 of %2 px)").arg(needed).arg(room), text});
    };
    for (QLabel *label : widget->findChildren<QLabel *>()) {
        if (!label->wordWrap())
            check(label, label->text(), label->contentsRect().width());
    }
    for (QAbstractButton *button : widget->findChildren<QAbstractButton *>()) {
        // Tool buttons and buttons with icons lay out icon and text their
        // own way.
        if (!qobject_cast<QToolButton *>(button) && button->icon().isNull())
            check(button, button->text(), textRoom(button));
    }
    // Every entry of a combo box is shown in it once chosen. Entries typed
    // into an editable box and font names are the user's, not the program's.
    static const QRegularExpression fontFile(QStringLiteral("\\.(ttf|ttc|otf|shx)$"),
                                             QRegularExpression::CaseInsensitiveOption);
    for (QComboBox *combo : widget->findChildren<QComboBox *>()) {
        if (combo->isEditable() || qobject_cast<QFontComboBox *>(combo))
            continue;
        const int room = entryRoom(combo);
        for (int i = 0; i < combo->count(); ++i) {
            if (fontFile.match(combo->itemText(i)).hasMatch())
                continue;
            const int icon = combo->itemIcon(i).isNull() ? 0 : combo->iconSize().width() + 4;
            check(combo, combo->itemText(i), room - icon);
        }
    }
    return out;
}

// The pages a stacked widget (a tab widget's too) keeps hidden are read
// turned to, as the user sees them; then the chosen page comes back.
void turnPages(QWidget *root, QList<ShownText> &out)
{
    QList<QPointer<QStackedWidget>> stacks;
    for (QStackedWidget *stack : root->findChildren<QStackedWidget *>()) {
        if (stack->isVisible() && stack->window() == root->window() && !stackAbove(stack, root))
            stacks << stack;
    }
    for (const QPointer<QStackedWidget> &stack : std::as_const(stacks)) {
        if (!stack)
            continue;
        const int current = stack->currentIndex();
        for (int i = 0; stack && i < stack->count(); ++i) {
            stack->setCurrentIndex(i);
            settle();
            QWidget *page = stack ? stack->widget(i) : nullptr;
            if (!page)
                continue;
            if (i != current)
                out += clippedAsShown(page);
            turnPages(page, out);
        }
        if (stack) {
            stack->setCurrentIndex(current);
            settle();
        }
    }
}
} // namespace

QList<ShownText> ShownTexts::clipped(QWidget *widget)
{
    QList<ShownText> out = clippedAsShown(widget);
    turnPages(widget, out);
    return out;
}

bool ShownTexts::hasHan(const QString &text)
{
    for (const QChar c : text) {
        if (c.script() == QChar::Script_Han)
            return true;
    }
    return false;
}
