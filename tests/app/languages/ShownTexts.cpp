#include "ShownTexts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QToolButton>

namespace {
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
            for (int i = 0; i < stack->count(); ++i) {
                stack->setCurrentIndex(i);
                widget(stack->widget(i));
            }
            stack->setCurrentIndex(current);
            return;
        }
        for (QObject *child : w->children()) {
            auto *c = qobject_cast<QWidget *>(child);
            if (c && !c->isWindow())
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

bool ShownTexts::hasHan(const QString &text)
{
    for (const QChar c : text) {
        if (c.script() == QChar::Script_Han)
            return true;
    }
    return false;
}
