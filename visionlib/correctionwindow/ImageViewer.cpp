/*
 * Shows a picture that can be zoomed and dragged, and collects points on it by double-click.
 * Points are kept in picture coordinates and converted with m_scale and m_offsetX/m_offsetY only
 * for drawing, so zooming and panning never alter them. The undo stack holds whole point lists,
 * normally with the current one on top; undo and redo move lists between the two stacks. Wheel,
 * drag and resize all end in clampOffset, which keeps part of the picture reachable.
 */
#include "correctionwindow/ImageViewer.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {
constexpr double ZoomStep = 1.5;
constexpr double MinScale = 0.1;
constexpr double MaxScale = 20.0;
// However far the picture is panned, this much of it stays in the view.
constexpr double KeptStrip = 10.0;
} // namespace

// The number of points a mode collects; 0 means the mode takes no points, which also turns off the
// markers and the text overlay in paintEvent.
int ImageViewer::pointLimit(int mode)
{
    switch (mode) {
    case 0: return 9;
    case 2: return 2;
    case 3: return 25;
    case 4: return 49;
    case 5: return 81;
    default: return 0;
    }
}

ImageViewer::ImageViewer(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void ImageViewer::setImage(const QImage &image)
{
    m_image = image;
    // The points are pixel positions in the previous picture and mean nothing in the new one.
    m_points.clear();
    if (!m_image.isNull())
        fitToView();
    update();
}

void ImageViewer::clearPoints()
{
    m_points.clear();
    m_undoStack.clear();
    m_redoStack.clear();
    update();
}

QSize ImageViewer::scaledSize() const
{
    return QSize(int(std::round(m_image.width() * m_scale)), int(std::round(m_image.height() * m_scale)));
}

void ImageViewer::fitToView()
{
    if (m_image.isNull())
        return;
    // The smaller ratio lets the whole picture fit: 1000 × 500 in a 500 × 500 view gives scale
    // 0.5, a drawn size of 500 × 250 and offsets 0 and 125.
    m_scale = std::min(double(width()) / m_image.width(), double(height()) / m_image.height());
    const QSize scaled = scaledSize();
    m_offsetX = (width() - scaled.width()) * 0.5;
    m_offsetY = (height() - scaled.height()) * 0.5;
    update();
}

void ImageViewer::setPointMode(int mode)
{
    m_pointMode = mode;
    update();
}

QPointF ImageViewer::imageToView(const QPointF &point) const
{
    return QPointF(point.x() * m_scale + m_offsetX, point.y() * m_scale + m_offsetY);
}

QPointF ImageViewer::viewToImage(const QPointF &point) const
{
    return QPointF((point.x() - m_offsetX) / m_scale, (point.y() - m_offsetY) / m_scale);
}

// Tells whether the top of the undo stack is the list on show. undo, redo and pushUndoState depend
// on this to avoid recording a state twice or removing one that is still needed.
bool ImageViewer::currentIsRecorded() const
{
    return !m_undoStack.isEmpty() && m_undoStack.last() == m_points;
}

bool ImageViewer::canUndo() const
{
    // After setImage the current (empty) list may never have been recorded;
    // then the newest recorded state is the one to go back to.
    return m_undoStack.size() >= (currentIsRecorded() ? 2 : 1);
}

void ImageViewer::pushUndoState()
{
    if (currentIsRecorded())
        return;
    m_undoStack.append(m_points);
    // A new state starts a new branch, so the undone lists no longer follow from it.
    m_redoStack.clear();
    emit updateUndoRedoStatus();
}

void ImageViewer::undo()
{
    if (!canUndo())
        return;
    // Saved before m_points is replaced, so redo can bring it back. With the stack at [empty, P1]
    // and P1 on show, P1 goes to the redo stack, is removed here and the empty list becomes
    // current.
    m_redoStack.append(m_points);
    if (currentIsRecorded())
        m_undoStack.removeLast();
    m_points = m_undoStack.last();
    update();
    emit updateUndoRedoStatus();
}

void ImageViewer::redo()
{
    if (m_redoStack.isEmpty())
        return;
    m_points = m_redoStack.takeLast();
    // Puts the restored list back on top of the undo stack, so that the next undo steps back from
    // it.
    if (!currentIsRecorded())
        m_undoStack.append(m_points);
    update();
    emit updateUndoRedoStatus();
}

void ImageViewer::mouseDoubleClickEvent(QMouseEvent *event)
{
    const int limit = pointLimit(m_pointMode);
    if (limit == 0 || m_image.isNull() || m_points.size() >= limit)
        return;
    const QPointF point = viewToImage(QPointF(event->position().toPoint()));
    // The right and bottom edges themselves still belong to the picture.
    if (point.x() < 0 || point.y() < 0 || point.x() > m_image.width() || point.y() > m_image.height())
        return;
    // Records the empty list as a base state; without it the first point would be the only entry
    // and could not be undone.
    if (m_undoStack.isEmpty() && m_points.isEmpty())
        m_undoStack.append(m_points);
    m_points.append(point);
    pushUndoState();
    update();
    if (m_points.size() == 9)
        emit pointsCompleted(m_points);
}

void ImageViewer::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_lastMousePos = event->position().toPoint();
    m_dragging = true;
    setCursor(Qt::ClosedHandCursor);
}

void ImageViewer::mouseMoveEvent(QMouseEvent *event)
{
    // Mouse tracking is on, so moves arrive with no button held; only a left-button drag may pan.
    if (!m_dragging)
        return;
    const QPoint position = event->position().toPoint();
    const QPoint delta = position - m_lastMousePos;
    m_offsetX += delta.x();
    m_offsetY += delta.y();
    // Each move adds only the step since the last one, so the reference position has to advance
    // every time.
    m_lastMousePos = position;
    clampOffset();
    update();
}

void ImageViewer::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = false;
    setCursor(Qt::ArrowCursor);
}

void ImageViewer::wheelEvent(QWheelEvent *event)
{
    if (m_image.isNull())
        return;
    const QPointF cursor(event->position().toPoint());
    // The picture point under the cursor is taken at the old scale and the offsets are then solved
    // to put it back there. With the cursor at 100, offset 20 and scale 2 the anchor is 40; at
    // scale 3 the offset becomes 100 − 120 = −20.
    const QPointF anchor = viewToImage(cursor);
    if (event->angleDelta().y() > 0)
        m_scale *= ZoomStep;
    else
        m_scale /= ZoomStep;
    m_scale = std::clamp(m_scale, MinScale, MaxScale);
    m_offsetX = cursor.x() - anchor.x() * m_scale;
    m_offsetY = cursor.y() - anchor.y() * m_scale;
    clampOffset();
    update();
}

void ImageViewer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The scale stays as it is; only the offsets are pulled in, since a smaller view could
    // otherwise leave the picture outside it.
    clampOffset();
}

void ImageViewer::clampOffset()
{
    if (m_image.isNull())
        return;
    // The limits depend on the drawn size, so this has to run after a scale change. A picture
    // drawn 800 wide in a view 500 wide may have an x offset from −790 to 490.
    const QSize scaled = scaledSize();
    m_offsetX = std::min(m_offsetX, width() - KeptStrip);
    m_offsetY = std::min(m_offsetY, height() - KeptStrip);
    // Panned left or up, the picture's last columns and rows stay in view.
    m_offsetX = std::max(m_offsetX, KeptStrip - scaled.width());
    m_offsetY = std::max(m_offsetY, KeptStrip - scaled.height());
}

void ImageViewer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(rect(), Qt::white);
    if (m_image.isNull()) {
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("No image loaded"));
        return;
    }
    painter.drawImage(QRectF(QPointF(m_offsetX, m_offsetY), QSizeF(scaledSize())), m_image);

    painter.setPen(QPen(Qt::red, 2, Qt::SolidLine));
    QFont font = painter.font();
    font.setPointSize(10);
    painter.setFont(font);
    const int limit = pointLimit(m_pointMode);
    if (limit == 0)
        return;
    for (int i = 0; i < m_points.size(); ++i) {
        const QPointF &point = m_points.at(i);
        // The marker follows the zoomed picture, while its radius and label offset stay fixed in
        // view pixels; the label shows picture coordinates.
        const QPointF view = imageToView(point);
        painter.setBrush(Qt::red);
        painter.drawEllipse(view, 6, 6);
        painter.setPen(QPen(Qt::yellow, 1));
        painter.drawText(view + QPointF(10, -10),
                         QStringLiteral("P%1 (%2, %3)").arg(i + 1).arg(point.x(), 0, 'f', 1).arg(point.y(), 0, 'f', 1));
    }
    painter.setPen(Qt::green);
    painter.drawText(QPointF(10, 20), QStringLiteral("Zoom: %1x").arg(m_scale, 0, 'f', 1));
    painter.drawText(QPointF(10, 40), QStringLiteral("Points: %1/%2").arg(m_points.size()).arg(limit));
    if (m_points.size() == limit)
        painter.drawText(QPointF(10, 60), QStringLiteral("Selection complete!"));
}
