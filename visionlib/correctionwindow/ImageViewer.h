#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QWidget>

// A still picture on which the operator double-clicks the centres of marked
// circles: 9, 25, 49 or 81 points for a correction grid, two for an image
// rotation. Drag with the left button to pan, turn the wheel to zoom about
// the cursor. Every point handed out is in image pixels, whatever the zoom.
// The picked points keep an undo and redo history.
class ImageViewer : public QWidget
{
    Q_OBJECT
public:
    // m_pointMode: 0 (9 points), 1 (no picking), 2 (2), 3 (25), 4 (49), 5 (81).
    static int pointLimit(int mode);

    explicit ImageViewer(QWidget *parent = nullptr);

    // Points go, the history stays (an undo brings back the last image's).
    void setImage(const QImage &image);
    void clearPoints();
    void fitToView();
    QList<QPointF> getPoints() const { return m_points; }
    void setPointMode(int mode);
    int pointMode() const { return m_pointMode; }
    bool canUndo() const;
    bool canRedo() const { return !m_redoStack.isEmpty(); }

    double scale() const { return m_scale; }
    QPointF offset() const { return QPointF(m_offsetX, m_offsetY); }
    QPointF imageToView(const QPointF &point) const;
    QPointF viewToImage(const QPointF &point) const;

public slots:
    void undo();
    void redo();

signals:
    void pointsCompleted(QList<QPointF> points);
    void updateUndoRedoStatus();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The current list is the newest recorded state.
    bool currentIsRecorded() const;
    void pushUndoState();
    void clampOffset();
    QSize scaledSize() const;

    QList<QList<QPointF>> m_undoStack;
    QList<QList<QPointF>> m_redoStack;
    QImage m_image;
    QList<QPointF> m_points;
    double m_scale = 1.0;
    double m_offsetX = 0.0;
    double m_offsetY = 0.0;
    QPoint m_lastMousePos;
    bool m_dragging = false;
    int m_pointMode = 1;
};
