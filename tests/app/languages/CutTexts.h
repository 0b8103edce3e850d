#pragma once

#include <QStringList>

class QWidget;

// Texts and fields a user cannot read whole on a laid-out window: a button,
// label or tab narrower than its text (the style elides or clips it), a
// widget reaching past the right edge of the widget that holds it (a field
// cut at the window edge, a panel wider than its scroll area), menu titles
// pushed into the menu bar's overflow arrow. Each finding names the widget
// by its object path, its text and the widths involved.
namespace CutTexts {
QStringList find(QWidget *window);
} // namespace CutTexts
