/*
 * Positions and paints a menu as an arrowed panel beside its anchor and decides when it closes.
 * Showing it moves the window first and then derives the arrow's place from the final position,
 * which painting reads. Input is watched through an event filter on the application: events of the
 * anchor go to the enter, leave and press rules, and other presses are tested against the menu and
 * the excluded widgets. The menus share one slide-out record of guarded pointers, so a destroyed
 * anchor or menu reads as null there.
 */
#include "GeneralWidget/CustMenu.h"

#include <QApplication>
#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

namespace {
// One slide-out state for all menus: the menu left open by moving the
// pointer off its anchor, so that entering an anchor again toggles it.
struct SlideOut
{
    bool active = false;
    QPointer<QWidget> anchor;
    QPointer<CustMenu> menu;
};

SlideOut &slideOut()
{
    static SlideOut state;
    return state;
}

constexpr int cornerRadius = 5;
} // namespace

CustMenu::CustMenu(QWidget *anchor, QWidget *parent, int direction)
    : QMenu(parent)
    , m_anchor(anchor)
    , m_direction(direction)
{
    // Qt::Dialog replaces the popup type of QMenu, so a press elsewhere does not close the menu by
    // itself; eventFilter has to do it.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setMenuMargins(0, 0, 0, 0);
    setStyleSheet(QStringLiteral(
        "QMenu { background: transparent; }"
        "QMenu::item { color: black; padding: 5px 0px; padding-left: 25px; background-color: white;"
        " margin: 2px; height: 15px; }"
        "QMenu::icon { width: 45px; height: 45px; }"
        "QMenu::item:selected { background-color: #f0f0f0; border-radius: 3px; }"));
    if (anchor) {
        anchor->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        m_excluded.append(anchor);
    }
    // The application's filter sees the anchor's events too; a second filter
    // on the anchor would run the enter and leave rules twice per event.
    qApp->installEventFilter(this);
}

CustMenu::~CustMenu()
{
    // A menu that goes away must not stay recorded as the open one.
    if (slideOut().menu == this)
        setSlideOut(false, nullptr, nullptr);
}

bool CustMenu::slideOutActive() { return slideOut().active; }
QWidget *CustMenu::slideOutAnchor() { return slideOut().anchor; }
CustMenu *CustMenu::slideOutMenu() { return slideOut().menu; }

void CustMenu::setSlideOut(bool active, QWidget *anchor, CustMenu *menu)
{
    slideOut().active = active;
    slideOut().anchor = anchor;
    slideOut().menu = menu;
}

void CustMenu::addExcludedWidget(QWidget *widget)
{
    if (!widget || m_excluded.contains(widget))
        return;
    m_excluded.append(widget);
}

// Adds the room the drawn panel takes to the caller's margins: the wider 20 lies on the arrow's
// side, above for direction 0 and left for direction 1. These amounts are fixed and do not follow
// setArrowSize.
void CustMenu::setMenuMargins(int left, int top, int right, int bottom)
{
    m_menuMargins = QMargins(left, top, right, bottom);
    if (m_direction == 0)
        setContentsMargins(left + 10, top + 20, right + 10, bottom + 10);
    else if (m_direction == 1)
        setContentsMargins(left + 20, top + 10, right + 10, bottom + 10);
}

// Takes full effect at the next show, because showEvent computes the arrow's place; a visible menu
// is not repainted here.
void CustMenu::setArrowSize(int width, int height)
{
    m_arrowWidth = width;
    m_arrowHeight = height;
}

// Clears the shared record as well as hiding, since an active record would make the next entry to
// the anchor show the menu again.
void CustMenu::onActionTriggered()
{
    hide();
    setSlideOut(false, nullptr, nullptr);
    qInfo() << "[状态重置] 全局滑出状态已清空";
}

// An anchor at (100, 50) of 40 x 20 and a menu of 120 x 200 give x = 100 + 20 - 60 = 60 and y = 70
// for direction 0. With the anchor at 1900 and an area ending at 1919, x starts as 1860 and is
// pulled back to 1919 - 120 = 1799.
QPoint CustMenu::placement(const QRect &anchorGlobal, const QSize &menu, int direction, const QRect &available)
{
    const QPoint p = anchorGlobal.topLeft();
    const int aw = anchorGlobal.width();
    const int ah = anchorGlobal.height();
    int x = 0;
    int y = 0;
    if (direction == 0) {
        x = p.x() + aw / 2 - menu.width() / 2;
        y = p.y() + ah;
    } else {
        x = p.x() + aw;
        y = p.y() + ah / 2 - menu.height() / 2;
    }
    if (!available.isEmpty()) {
        if (x + menu.width() > available.right())
            x = available.right() - menu.width();
        // Runs after the right-hand limit, so a menu wider than the area keeps its left edge in
        // view.
        if (x < available.left())
            x = available.left();
        // Too low: open above the anchor; the arrow stays on its side.
        if (y + menu.height() > available.bottom())
            y = p.y() - menu.height();
    }
    return QPoint(x, y);
}

void CustMenu::updatePosition()
{
    if (!m_anchor)
        return;
    const QPoint corner = m_anchor->mapToGlobal(QPoint(0, 0));
    QScreen *screen = QGuiApplication::screenAt(corner);
    const QRect available = screen ? screen->availableGeometry() : QRect();
    move(placement(QRect(corner, m_anchor->size()), size(), m_direction, available));
}

void CustMenu::showEvent(QShowEvent *event)
{
    // The arrow is computed relative to pos(), so the menu has to be moved first.
    updatePosition();
    if (m_anchor) {
        const QPoint menuCorner = pos();
        if (m_direction == 0) {
            const int c = m_anchor->mapToGlobal(QPoint(m_anchor->width() / 2, 0)).x() - m_arrowWidth / 2
                          - menuCorner.x();
            // Keeps the arrow 10 pixels clear of both ends. In a menu 120 wide at 1799, with the
            // anchor centred at 1920, c is 1920 - 2 - 1799 = 119 and becomes 120 - 5 - 10 = 105.
            // The lower limit wins when the menu is too narrow for both.
            m_arrowX = qMax(10, qMin(width() - m_arrowWidth - 10, c));
        } else {
            // No half height is taken off here, because painting treats m_arrowY as the arrow's
            // tip.
            const int c = m_anchor->mapToGlobal(QPoint(m_anchor->width(), m_anchor->height() / 2)).y()
                          - menuCorner.y();
            m_arrowY = qMax(10, qMin(height() - m_arrowHeight - 10, c));
        }
    }
    QMenu::showEvent(event);
}

void CustMenu::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int w = width();
    const int h = height();

    QRect body;
    QPolygon arrow;
    if (m_direction == 0) {
        body = QRect(10, m_arrowHeight, w - 20, h - 10 - m_arrowHeight);
        arrow << QPoint(m_arrowX, m_arrowHeight) << QPoint(m_arrowX + m_arrowWidth / 2, 0)
              << QPoint(m_arrowX + m_arrowWidth, m_arrowHeight);
    } else {
        body = QRect(m_arrowWidth, 10, w - 10 - m_arrowWidth, h - 12);
        arrow << QPoint(0, m_arrowY) << QPoint(m_arrowWidth, m_arrowY - 5) << QPoint(m_arrowWidth, m_arrowY + 5);
    }

    QPainterPath bodyPath;
    if (body.height() >= 1)
        bodyPath.addRoundedRect(body, cornerRadius, cornerRadius);
    QPainterPath shadow = bodyPath;
    shadow.addPolygon(arrow);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 25));
    painter.drawPath(shadow.translated(1, 1));
    const int alphas[] = {13, 11, 9, 7};
    for (int i = 1; i <= 4; ++i) {
        const int k = i + 1;
        // k and l lie i pixels either side of 1: i = 1 gives offsets of 2 and 0, i = 4 gives 5 and
        // -3. The faint copies add up where they overlap, so the shadow fades outwards.
        const int l = 1 - i;
        painter.setBrush(QColor(0, 0, 0, alphas[i - 1]));
        for (const QPoint offset : {QPoint(k, k), QPoint(l, k), QPoint(k, l), QPoint(l, l)})
            painter.drawPath(shadow.translated(offset));
    }

    painter.setBrush(Qt::white);
    if (!bodyPath.isEmpty())
        painter.drawPath(bodyPath);
    painter.drawPolygon(arrow);

    // The outline leaves out the side that carries the arrow, so the arrow
    // reads as part of the panel.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(220, 220, 220), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // Only the two slanted edges are stroked. The tip is point 1 for direction 0 and point 0 for
    // direction 1.
    if (m_direction == 0) {
        painter.drawLine(arrow[0], arrow[1]);
        painter.drawLine(arrow[1], arrow[2]);
    } else {
        painter.drawLine(arrow[0], arrow[1]);
        painter.drawLine(arrow[0], arrow[2]);
    }
    if (!bodyPath.isEmpty()) {
        const QRectF q = bodyPath.boundingRect();
        const double d = cornerRadius; // the arcs sit in 5 x 5 squares
        const double half = cornerRadius / 2.0;
        const QRectF topLeft(q.left(), q.top(), d, d);
        const QRectF topRight(q.right() - d, q.top(), d, d);
        const QRectF bottomLeft(q.left(), q.bottom() - d, d, d);
        const QRectF bottomRight(q.right() - d, q.bottom() - d, d, d);
        // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock, so this is
        // the quarter from 90 to 180 degrees. A 5 x 5 square gives arcs of radius 2.5, which is
        // why the lines stop at half.
        painter.drawArc(topLeft, 90 * 16, 90 * 16);
        painter.drawArc(topRight, 0, 90 * 16);
        if (m_direction == 0) {
            painter.drawLine(QPointF(q.left(), q.top() + half), QPointF(q.left(), q.bottom() - half));
            painter.drawArc(bottomLeft, 180 * 16, 90 * 16);
            painter.drawLine(QPointF(q.left() + half, q.bottom()), QPointF(q.right() - half, q.bottom()));
            painter.drawArc(bottomRight, 270 * 16, 90 * 16);
            painter.drawLine(QPointF(q.right(), q.top() + half), QPointF(q.right(), q.bottom() - half));
        } else {
            painter.drawLine(QPointF(q.left() + half, q.top()), QPointF(q.right() - half, q.top()));
            painter.drawLine(QPointF(q.right(), q.top() + half), QPointF(q.right(), q.bottom() - half));
            painter.drawArc(bottomRight, 270 * 16, 90 * 16);
            painter.drawLine(QPointF(q.left() + half, q.bottom()), QPointF(q.right() - half, q.bottom()));
            painter.drawArc(bottomLeft, 180 * 16, 90 * 16);
        }
    }
    // QMenu::paintEvent opens its own painter on this widget, which Qt does not allow while
    // another is active; it then draws the items over the panel.
    painter.end();

    QMenu::paintEvent(event);
}

// Applies the anchor's rules; true stops the event before the anchor gets it. Enter acts only on
// an active record, so entering the anchor is not what opens the menu the first time.
bool CustMenu::filterAnchorEvent(QEvent *event)
{
    SlideOut &state = slideOut();
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        event->accept();
        return true;
    case QEvent::MouseButtonPress:
        if (isVisible()) {
            // The anchor must not react (reopen, toggle) while its menu is open.
            event->ignore();
            return true;
        }
        return false;
    case QEvent::Enter:
        if (!m_anchor->isEnabled())
            return false;
        if (state.active && state.anchor) {
            if (state.anchor == m_anchor) {
                // Entering the recorded anchor again toggles: a visible menu is hidden but the
                // record stays active, so the next entry shows it.
                if (state.menu && state.menu->isVisible()) {
                    state.menu->hide();
                    setSlideOut(true, m_anchor, this);
                } else {
                    if (state.menu)
                        state.menu->show();
                    state.anchor = m_anchor;
                }
            } else {
                if (state.menu)
                    state.menu->hide();
                setSlideOut(true, m_anchor, this);
            }
        }
        return false;
    case QEvent::Leave:
        if (isVisible() && !state.active)
            setSlideOut(true, m_anchor, this);
        return false;
    default:
        return false;
    }
}

bool CustMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (m_anchor && watched == m_anchor)
        return filterAnchorEvent(event) || QMenu::eventFilter(watched, event);

    if (isVisible() && geometry().contains(QCursor::pos()))
        return QMenu::eventFilter(watched, event);

    // Only the press of the widget that gets it first: the application sees
    // the same press again for every parent it propagates to.
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        const QPoint global = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        bool inside = isVisible() && geometry().contains(global);
        for (const QPointer<QWidget> &widget : std::as_const(m_excluded)) {
            if (inside)
                break;
            if (widget && widget->isVisible() && widget->rect().contains(widget->mapFromGlobal(global)))
                inside = true;
        }
        // An active record counts even with the menu hidden: a press elsewhere then ends the
        // toggling.
        if (!inside && (isVisible() || slideOut().active)) {
            hide();
            setSlideOut(false, nullptr, nullptr);
        }
    }
    return QMenu::eventFilter(watched, event);
}
