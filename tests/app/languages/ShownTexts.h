#pragma once

#include <QList>
#include <QString>

class QWidget;

// The texts a user can read on a window: labels, buttons, group titles, tab
// titles, combo entries, list entries, table headers, placeholders and the
// menus of its menu bar, with the pages of every stacked widget turned to in
// turn. Each text is named by the object path of the widget that shows it.
struct ShownText
{
    QString where;
    QString text;
};

namespace ShownTexts {
QList<ShownText> collect(QWidget *window);

// The one-line texts of the labels, buttons and combo box entries shown in
// widget (and the widgets in it on the same window) that are wider than the
// room they have: the user reads them cut off. The pages of stacked and tab
// widgets are turned to in turn.
QList<ShownText> clipped(QWidget *widget);

// The object names from the window down to widget; a class name stands for
// a missing name.
QString objectPath(const QWidget *widget);

// Whether text holds a Han character, the script of the source texts.
bool hasHan(const QString &text);
} // namespace ShownTexts
