#pragma once

#include <QList>
#include <QMargins>
#include <QMenu>
#include <QPointer>

// A menu drawn as a white rounded panel with a soft shadow and an arrow that
// points at the widget that opened it (the anchor): below the anchor with the
// arrow on top (direction 0) or right of it with the arrow on the left
// (direction 1). It is a frameless window, not a popup, so it never grabs the
// mouse: it closes on a press outside itself, its anchor and the excluded
// widgets, and when one of its actions is triggered.
class CustMenu : public QMenu
{
    Q_OBJECT
public:
    explicit CustMenu(QWidget *anchor, QWidget *parent = nullptr, int direction = 0);
    ~CustMenu() override;

    void addExcludedWidget(QWidget *widget);
    void setMenuMargins(int left, int top, int right, int bottom);
    void setArrowSize(int width, int height);

    int arrowX() const { return m_arrowX; }
    int arrowY() const { return m_arrowY; }

    // Where the menu goes for an anchor at the global rectangle, clamped to
    // the available area when one is given (an empty rectangle: no screen).
    static QPoint placement(const QRect &anchorGlobal, const QSize &menu, int direction, const QRect &available);

    // The slide-out state shared by every menu of the process.
    static bool slideOutActive();
    static QWidget *slideOutAnchor();
    static CustMenu *slideOutMenu();

public slots:
    void onActionTriggered();

signals:
    void onClick();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updatePosition();
    bool filterAnchorEvent(QEvent *event);
    static void setSlideOut(bool active, QWidget *anchor, CustMenu *menu);

    QPointer<QWidget> m_anchor;
    int m_direction = 0;
    int m_arrowX = 0;
    int m_arrowY = 0;
    int m_arrowWidth = 5;
    int m_arrowHeight = 10;
    QMargins m_menuMargins;
    QList<QPointer<QWidget>> m_excluded;
};
