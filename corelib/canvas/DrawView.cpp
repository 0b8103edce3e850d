/*
 * Shows the scene in a zoomable view framed by two rulers and a corner box. Zooming, scrolling and
 * laying out after a resize all end in updateRulers(), because the rulers' range is computed from
 * the current transform and scroll position. Mouse moves reach the ruler markers and the position
 * signal before the base class handles them.
 */
#include "DrawView.h"

#include "CanvasValues.h"
#include "QtCornerBox.h"
#include "QtRuleBar.h"
#include "UnitHelpers.h"

#include <QCloseEvent>
#include <QDebug>
#include <QFileInfo>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

DrawView::DrawView(QGraphicsScene *scene)
    : QGraphicsView(scene, nullptr),
      m_hRuler(new QtRuleBar(QtRuleBar::Horizontal, this, this)),
      m_vRuler(new QtRuleBar(QtRuleBar::Vertical, this, this)),
      m_corner(new QtCornerBox(this))
{
    setViewport(new QWidget);
    // The position readout and the ruler markers follow the mouse without a
    // button held, whatever the scene's items ask for.
    viewport()->setMouseTracking(true);
    // An accepted close deletes the view, so it must be created with new and its pointer not used
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    Original();
}

double DrawView::fitFactor()
{
    const QSize screen = screenSize();
    // On a 1920 x 1080 screen the smaller side gives 756 - 30 = 726 pixels; 80% of that is 580.8,
    // and over 5000 scene units the factor is about 0.116.
    const double side = std::trunc(std::min(0.7 * screen.width(), 0.7 * screen.height()) - 30);
    return side * 0.8 / workAreaUnits;
}

void DrawView::Original()
{
    resetTransform();
    const double f = fitFactor();
    // Without a screen (or a tiny one) the factor is not positive; the view
    // then stays unscaled rather than mirrored.
    if (f > 0)
        scale(f, f);
    updateRulers();
    verticalScrollBar()->setValue(verticalScrollBar()->maximum() / 2);
    horizontalScrollBar()->setValue(horizontalScrollBar()->maximum() / 2);
}

void DrawView::adjustZoom()
{
    // Multiplies the current zoom by the fit factor; unlike Original(), it does not reset the
    // transform first.
    const double f = fitFactor();
    if (f > 0)
        scale(f, f);
    updateRulers();
}

void DrawView::zoomIn()
{
    scale(1.2, 1.2);
    updateRulers();
}

void DrawView::zoomOut()
{
    scale(1 / 1.2, 1 / 1.2);
    updateRulers();
}

void DrawView::updateRulers()
{
    if (!scene())
        return;
    // The rulers count scene units from the scene rectangle's top-left corner. With that corner at
    // pixel -100, a scale of 0.5 and a width of 830, the horizontal range runs from 100 / 0.5 =
    // 200 to 900 / 0.5 = 1800.
    const QPointF origin = mapFromScene(scene()->sceneRect().topLeft());
    const double s = transform().m11();
    if (s == 0)
        return;
    const double hLower = (0 - origin.x()) / s;
    const double hUpper = (width() - 30 - origin.x()) / s;
    m_hRuler->setRange(hLower, hUpper, hUpper - hLower);
    m_hRuler->update();
    const double vLower = (0 - origin.y()) / s;
    const double vUpper = (height() - 30 - origin.y()) / s;
    m_vRuler->setRange(vLower, vUpper, vUpper - vLower);
    m_vRuler->update();
}

void DrawView::setCurrentProject(const QString &path)
{
    // canonicalFilePath() returns an empty string for a file that does not exist, so the file must
    // be on disk before this call.
    m_filePath = QFileInfo(path).canonicalFilePath();
    m_untitled = false;
    m_modified = false;
    setWindowModified(false);
    // Qt shows the [*] as an asterisk while the window is marked modified and hides it otherwise.
    setWindowTitle(QFileInfo(m_filePath).fileName() + QStringLiteral("[*]"));
}

void DrawView::newFile()
{
    // Shared by all views of the process, so two untitled drawings do not get the same number.
    static int sequence = 1;
    m_untitled = true;
    m_filePath = tr("drawing%1.xml").arg(sequence++);
    setWindowTitle(m_filePath + QStringLiteral("[*]"));
}

void DrawView::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF scenePos = mapToScene(event->position().toPoint());
    m_hRuler->setCursorPos(event->position().toPoint());
    m_vRuler->setCursorPos(event->position().toPoint());
    emit positionChanged(scenePos.x(), scenePos.y());
    QGraphicsView::mouseMoveEvent(event);
}

void DrawView::wheelEvent(QWheelEvent *event)
{
    const QPointF p = event->position();
    const QPoint pixel(static_cast<int>(std::round(p.x())), static_cast<int>(std::round(p.y())));
    const QPointF anchor = mapToScene(pixel);
    const double k = event->angleDelta().y() > 0 ? 1.1 : 0.9;
    // Scale about the scene point under the cursor, so it stays there.
    QTransform about;
    // Each QTransform call acts before the ones made earlier: a point is shifted by -anchor,
    // scaled, then shifted back. With the anchor at 100 and k = 1.1, 100 stays 100 and 200 becomes
    // 210.
    about.translate(anchor.x(), anchor.y());
    about.scale(k, k);
    about.translate(-anchor.x(), -anchor.y());
    setTransform(about * transform());
    // The base view re-centres after a new transform (its anchor), which
    // would drop the translation above: scroll the point back under the cursor.
    const QPoint drift = mapFromScene(anchor) - pixel;
    // If the anchor now lies at pixel 120 and the cursor at 100, scrolling 20 further brings it
    // back.
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + drift.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() + drift.y());
    updateRulers();
}

void DrawView::resizeEvent(QResizeEvent *event)
{
    const QSize size = event->size();
    if (size.width() < 100 || size.height() < 100)
        return;
    translate(event->oldSize().width() - size.width(), 0);
    QGraphicsView::resizeEvent(event);
    // The margins keep the viewport clear of the strip along the top and left where the rulers and
    // corner box sit.
    setViewportMargins(29, 29, 0, 0);
    m_hRuler->setGeometry(30, 0, width() - 31, 30);
    m_vRuler->setGeometry(0, 30, 30, height() - 31);
    m_corner->setGeometry(0, 0, 30, 30);
    updateRulers();
}

void DrawView::scrollContentsBy(int dx, int dy)
{
    // The base class goes first: it refreshes the scroll offset that updateRulers() reads through
    // mapFromScene().
    QGraphicsView::scrollContentsBy(dx, dy);
    updateRulers();
}

void DrawView::showEvent(QShowEvent *event)
{
    Q_UNUSED(event)
    qDebug() << "Width: " << width() << " Height: " << height();
}

void DrawView::closeEvent(QCloseEvent *event)
{
    // Ignoring the event keeps the window open and, with WA_DeleteOnClose set, the view alive.
    if (maybeSave())
        event->accept();
    else
        event->ignore();
}
