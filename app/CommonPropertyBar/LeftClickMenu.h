#pragma once

#include <QMenu>

// The object list's row menu. It opens on a right-button press; the release
// of that same button must not trigger the entry under the cursor, so only
// left-button releases reach the menu.
class LeftClickMenu : public QMenu
{
    Q_OBJECT

public:
    using QMenu::QMenu;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
