/*
 * Declares a graphics view that keeps the picture, the regions drawn on it and the state that
 * links one mouse event to the next. The scene owns the regions and handles, and the pointers here
 * only refer to them, so they must be reset whenever items are deleted. Pictures and crops are
 * handed out as copies.
 */
#pragma once

#include "roi/RoiInfo.h"

#include <QGraphicsView>

#include <opencv2/core.hpp>

class HandleItem;
class QAbstractGraphicsShapeItem;
class QGraphicsPixmapItem;

// The image view on which the operator marks the template region: drawn with
// the left button (rectangle, circle or ellipse), moved by dragging, resized
// by eight handles, ellipses scaled with the wheel, panned with the middle
// button. Scene units are image pixels.
class ROIGraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    // 0 to 2 equal the types roiInfo reports for a rectangle, circle and ellipse; setRoi ignores a
    // type of 4.
    enum DrawMode { Rectangle = 0, Circle = 1, Ellipse = 2, Edit = 4 };

    explicit ROIGraphicsView(QWidget *parent = nullptr);
    ~ROIGraphicsView() override;

    void setImage(const cv::Mat &newImage);
    cv::Mat currentImage() const { return image.clone(); }
    void setDrawMode(int mode);
    int currentDrawMode() const { return drawMode; }
    void clearRois();
    void setRoi(const RoiInfo &info);
    RoiInfo roiInfo() const;
    QPointF roiCenter() const;
    cv::Mat roiImage() const;
    cv::Mat roiMask() const;
    int grayAt(const QPointF &scenePoint) const;
    void setRoisVisible(bool visible);
    double handleHalfSide() const { return handleSize; }

signals:
    void templateChanged();
    void mouseMoved(QPointF scenePos, int grayValue);

public slots:
    void onSelectionChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    QList<QGraphicsItem *> candidates() const;
    bool isRegion(const QGraphicsItem *item) const;
    bool cropOf(QGraphicsItem **region, QRect *area) const;
    void clearHandles();
    void updateHandles();
    void removeRegions();
    QRectF outline(const QGraphicsItem *item) const;

    // In scene units; the start value holds until the first setImage.
    double handleSize = 3.0;
    // Set while exactly one region is selected, and cleared together with the handles.
    QGraphicsItem *selectedItem = nullptr;
    QList<HandleItem *> handles;
    // 0 to 7 while that handle is dragged, otherwise -1.
    int activeHandle = -1;
    QRectF resizeStartRect;
    QPointF resizePressPos;
    // Inside this class the name hides QGraphicsView::scene().
    QGraphicsScene *scene = nullptr;
    QGraphicsPixmapItem *pixmapItem = nullptr;
    cv::Mat image;
    int drawMode = Edit;
    bool drawing = false;
    QPointF drawStartPos;
    // Set from the press to the release of a drawing.
    QAbstractGraphicsShapeItem *drawingItem = nullptr;
    bool pressedOnItem = false;
    bool dragMoved = false;
    QPointF dragPressPos;
    QPoint panLastPos;
    bool panning = false;
};
