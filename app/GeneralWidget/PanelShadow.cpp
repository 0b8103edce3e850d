/*
 * Draws a panel's shadow in a separate sibling widget that trails the panel. An event filter on
 * the panel calls follow(), which matches position, stacking and visibility, and paintEvent copies
 * from an image that render() makes anew only when the panel's size changes. The panel is held
 * weakly, and its destruction schedules the shadow's own deletion.
 */
#include "GeneralWidget/PanelShadow.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPaintEvent>
#include <QPainter>

// The panel must not be null, as its parent is read at once. Sharing that parent makes the two
// siblings, which stackUnder requires.
PanelShadow::PanelShadow(QWidget *panel, const QColor &colour, int blurRadius)
    : QWidget(panel->parentWidget())
    , m_panel(panel)
    , m_colour(colour)
    , m_blurRadius(qMax(0, blurRadius))
{
    setObjectName(panel->objectName() + QStringLiteral("Shadow"));
    // The rim reaches over neighbouring widgets, so mouse events have to pass through to them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    panel->installEventFilter(this);
    connect(panel, &QObject::destroyed, this, &QObject::deleteLater);
    follow();
}

QImage PanelShadow::render(const QSize &panelSize, const QColor &colour, int blurRadius)
{
    const int margin = qMax(0, blurRadius);
    // A 100x50 panel with radius 8 gives a 116x66 image with the panel's place starting at (8, 8).
    QImage image(panelSize + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (panelSize.isEmpty())
        return image;
    // Qt's own drop shadow, applied once to an opaque stand-in of the panel,
    // so the shadow looks as the effect on the panel itself would.
    QGraphicsScene scene;
    QGraphicsRectItem *standIn = scene.addRect(QRectF(margin, margin, panelSize.width(), panelSize.height()),
                                               Qt::NoPen, QBrush(Qt::white));
    auto *shadow = new QGraphicsDropShadowEffect;
    shadow->setOffset(0, 0);
    shadow->setColor(colour);
    shadow->setBlurRadius(blurRadius);
    standIn->setGraphicsEffect(shadow);
    const QRectF all(0, 0, image.width(), image.height());
    scene.setSceneRect(all);
    QPainter painter(&image);
    // Source and target are the same rectangle, so one scene unit lands on one pixel.
    scene.render(&painter, all, all);
    // The panel covers its own place; only the rim is the shadow.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillRect(QRect(QPoint(margin, margin), panelSize), Qt::transparent);
    return image;
}

bool PanelShadow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_panel) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ZOrderChange:
        case QEvent::ParentChange:
            follow();
            break;
        default:
            break;
        }
    }
    // The base class lets the event through, so the panel still handles it itself.
    return QWidget::eventFilter(watched, event);
}

void PanelShadow::follow()
{
    // A panel moved to another parent is no longer a sibling; the shadow hides until a later event
    // finds both under the same parent again.
    if (!m_panel || m_panel->parentWidget() != parentWidget()) {
        hide();
        return;
    }
    setGeometry(m_panel->geometry().adjusted(-m_blurRadius, -m_blurRadius, m_blurRadius, m_blurRadius));
    stackUnder(m_panel);
    // isVisibleTo ignores whether the parent itself is shown yet, so the shadow appears together
    // with the parent.
    setVisible(m_panel->isVisibleTo(parentWidget()));
}

void PanelShadow::paintEvent(QPaintEvent *event)
{
    if (!m_panel)
        return;
    const QSize wanted = m_panel->size() + QSize(2 * m_blurRadius, 2 * m_blurRadius);
    // Size alone decides, because colour and radius do not change after construction.
    if (m_cache.size() != wanted)
        m_cache = render(m_panel->size(), m_colour, m_blurRadius);
    QPainter painter(this);
    painter.drawImage(event->rect(), m_cache, event->rect());
}
