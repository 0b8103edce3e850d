#pragma once

#include <QLabel>

#include <opencv2/core.hpp>

#include <memory>

class ROIDrawer;

// An image label on which the operator draws one region of interest with the
// left button (rectangle, rotated rectangle, circle, ellipse or freehand).
// Finishing a region crops its bounding rectangle, shows the crop on the
// preview label, emits SendNewModelSignal and burns the outline into the
// working image. Moving over the label writes the image position and gray
// value into the two read-out labels.
class MyLabel : public QLabel
{
    Q_OBJECT
public:
    enum RoiType { Rectangle = 0, RotatedRectangle = 1, Circle = 2, Ellipse = 3, Freehand = 4 };

    explicit MyLabel(QWidget *parent = nullptr);
    ~MyLabel() override;

    // An 8-bit BGR (or gray) picture; it starts a fresh working image.
    void setSourceImage(const cv::Mat &image);
    void setRoiType(int type) { roiType = type; }
    // Drawing is armed for one region: every left release disarms it.
    void setDrawingEnabled(bool enabled) { drawingEnabled = enabled; }
    void setCompanionLabels(QLabel *preview, QLabel *coordinates, QLabel *gray);

    bool isDrawingEnabled() const { return drawingEnabled; }
    bool isDrawingShape() const { return currentShape != nullptr; }
    cv::Mat croppedRegion() const { return croppedImage; }
    QPoint croppedCenter() const { return cropCenter; }
    cv::Mat workingImage() const { return workImage; }
    QRectF shownImageRect() const { return imageRect; }
    float imageScale() const { return scale; }

    // Widget point to image point; (-1, -1) outside the shown image.
    QPointF toImagePoint(const QPointF &widgetPoint) const;

signals:
    void SendNewModelSignal();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateImageGeometry();
    void showImage(const cv::Mat &image, bool finished);
    void showRoiPreview(const cv::Mat &crop);
    void finishRoi();
    void updateReadout(const QPointF &widgetPoint);
    void writeReadout(int x, int y, int gray);
    void reshape(const QPointF &imagePoint);

    cv::Mat sourceImage;
    int roiType = Rectangle;
    cv::Mat workImage;
    QPoint cropCenter;
    cv::Mat croppedImage;
    QPoint startPoint;
    std::unique_ptr<ROIDrawer> currentShape;
    bool drawingEnabled = false;
    bool freshCopyPending = true;
    float scale = 1.0f;
    QLabel *previewLabel = nullptr;
    QLabel *coordLabel = nullptr;
    QLabel *grayLabel = nullptr;
    QRectF imageRect;
};
