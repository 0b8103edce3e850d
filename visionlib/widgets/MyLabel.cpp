/*
 * Shows a picture scaled to the label, lets the operator draw a region on it and crops that
 * region. sourceImage stays unmarked and feeds the gray readout, while workImage collects the
 * outlines of finished regions. updateImageGeometry sets scale and imageRect, on which
 * toImagePoint and the mouse handlers rely. A left press creates the shape, moves reshape it on a
 * throwaway copy, and the release crops, previews and then draws it for good. Drawing has to be
 * enabled before the press, and ends with the release.
 */
#include "widgets/MyLabel.h"

#include "roi/shapes/CircleShape.h"
#include "roi/shapes/EllipseShape.h"
#include "roi/shapes/FreehandShape.h"
#include "roi/shapes/RectangleShape.h"
#include "roi/shapes/RotatedRectangleShape.h"

#include <QDebug>
#include <QEvent>
#include <QMouseEvent>
#include <QPixmap>

#include <opencv2/imgproc.hpp>

#include <cmath>
#include <iostream>

namespace {
// A QImage over the picture's own rows, valid while the picture lives.
QImage wrapped(const cv::Mat &image, cv::Mat &rgb)
{
    // The returned image borrows its pixels: from rgb for three channels, from the picture itself
    // for one. The caller's rgb must therefore outlive it. The step is passed along because rows
    // may be longer in memory than the columns need.
    if (image.channels() == 3) {
        cv::cvtColor(image, rgb, cv::COLOR_BGR2RGB);
        return QImage(rgb.data, rgb.cols, rgb.rows, static_cast<qsizetype>(rgb.step), QImage::Format_RGB888);
    }
    return QImage(image.data, image.cols, image.rows, static_cast<qsizetype>(image.step), QImage::Format_Grayscale8);
}

bool isShowable(const cv::Mat &image)
{
    return !image.empty() && image.depth() == CV_8U && (image.channels() == 1 || image.channels() == 3);
}

cv::Point rounded(const QPointF &p)
{
    // Rounds to the nearest pixel, halves away from zero: 2.5 becomes 3.
    return cv::Point(int(std::lround(p.x())), int(std::lround(p.y())));
}
} // namespace

MyLabel::MyLabel(QWidget *parent)
    : QLabel(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    // The label filters its own events to see HoverLeave, which Qt sends because WA_Hover is set.
    installEventFilter(this);
}

MyLabel::~MyLabel() = default;

void MyLabel::setSourceImage(const cv::Mat &image)
{
    // Only pictures the label can show and read a gray value from.
    sourceImage = isShowable(image) ? image.clone() : cv::Mat();
    // Regions of the previous picture must not be cropped from this one.
    freshCopyPending = true;
    // An empty workImage makes the next region start from a clone of the new source.
    workImage.release();
    currentShape.reset();
    imageRect = QRectF();
    scale = 1.0f;
    if (sourceImage.empty()) {
        clear();
        return;
    }
    updateImageGeometry();
}

void MyLabel::setCompanionLabels(QLabel *preview, QLabel *coordinates, QLabel *gray)
{
    // Each of the three may be null; the code that writes to them checks first.
    previewLabel = preview;
    coordLabel = coordinates;
    grayLabel = gray;
}

void MyLabel::updateImageGeometry()
{
    // A label without width or height would put a zero into the scale; the next resize computes it
    // instead.
    if (sourceImage.empty() || size().isEmpty())
        return;
    const double W = width();
    const double H = height();
    const double R = sourceImage.rows;
    const double C = sourceImage.cols;
    double shownWidth = 0;
    double shownHeight = 0;
    // Example: 1000 rows by 500 columns in a label 400 wide and 500 high gives max(1000/500,
    // 500/400) = 2, so the picture is shown 250 wide and 500 high.
    if (R > C) {
        // Portrait: image pixels per widget pixel.
        scale = float(std::max(R / H, C / W));
        shownWidth = std::lround(C / scale);
        shownHeight = std::lround(R / scale);
    } else {
        // Landscape: widget pixels per image pixel.
        scale = float(std::min(W / C, H / R));
        // Square pictures come here too. Example: 1000 columns by 500 rows in a 500 by 500 label
        // gives min(0.5, 1) = 0.5, shown 500 by 250 with its top at 125.
        shownWidth = std::lround(C * scale);
        shownHeight = std::lround(R * scale);
    }
    // Where the label's alignment (left, vertically centred) puts the pixmap.
    imageRect = QRectF(0, int(H - shownHeight) / 2, shownWidth, shownHeight);
    showImage(sourceImage, false);
}

QPointF MyLabel::toImagePoint(const QPointF &widgetPoint) const
{
    // The point (-1, -1) stands for outside the picture.
    if (!imageRect.contains(widgetPoint) || sourceImage.empty())
        return QPointF(-1, -1);
    const QPointF inside = widgetPoint - imageRect.topLeft();
    // This test must split the pictures as updateImageGeometry does, since scale has opposite
    // meanings in the two cases. In its landscape example, widget point (100, 175) lies at (100,
    // 50) inside the picture, and dividing by 0.5 gives pixel (200, 100).
    if (sourceImage.cols < sourceImage.rows)
        return inside * scale;
    return inside / scale;
}

void MyLabel::showImage(const cv::Mat &image, bool finished)
{
    // From now on workImage holds a finished region, so later ones add to it instead of starting
    // from the source.
    if (finished)
        freshCopyPending = false;
    if (!isShowable(image))
        return;
    cv::Mat rgb;
    const QPixmap pixmap = QPixmap::fromImage(wrapped(image, rgb));
    setPixmap(pixmap.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void MyLabel::showRoiPreview(const cv::Mat &crop)
{
    if (previewLabel) {
        if (isShowable(crop)) {
            cv::Mat rgb;
            const QPixmap pixmap = QPixmap::fromImage(wrapped(crop, rgb));
            // The smaller ratio fits both sides: a crop 200 wide and 100 high in a 100 by 100
            // preview gives min(1, 0.5) = 0.5, shown 100 by 50.
            const double f = std::min(double(previewLabel->height()) / crop.rows,
                                      double(previewLabel->width()) / crop.cols);
            previewLabel->setPixmap(pixmap.scaled(int(std::lround(crop.cols * f)), int(std::lround(crop.rows * f)),
                                                  Qt::KeepAspectRatio, Qt::SmoothTransformation));
            previewLabel->setAlignment(Qt::AlignCenter);
        } else {
            // Nothing cropped yet: no stale picture from elsewhere.
            previewLabel->clear();
        }
    }
    // Sent even when there is no crop or no preview label.
    emit SendNewModelSignal();
}

void MyLabel::reshape(const QPointF &imagePoint)
{
    // Freehand collects points unrounded; the other shapes take the nearest pixel. currentShape
    // must not be null here, which both callers check.
    if (auto *freehand = dynamic_cast<FreehandShape *>(currentShape.get()))
        freehand->addPoint(cv::Point2f(float(imagePoint.x()), float(imagePoint.y())));
    else
        currentShape->update(rounded(imagePoint));
}

void MyLabel::mousePressEvent(QMouseEvent *event)
{
    const QPointF position = event->position();
    if (event->button() == Qt::LeftButton && drawingEnabled && !sourceImage.empty() && imageRect.contains(position)) {
        const QPointF imagePoint = toImagePoint(position);
        // The start is cut to whole pixels, not rounded: 10.7 becomes 10.
        startPoint = QPoint(int(imagePoint.x()), int(imagePoint.y()));
        const cv::Point start(startPoint.x(), startPoint.y());
        switch (roiType) {
        case Rectangle: currentShape = std::make_unique<RectangleShape>(start); break;
        case RotatedRectangle: currentShape = std::make_unique<RotatedRectangleShape>(start); break;
        case Circle: currentShape = std::make_unique<CircleShape>(start); break;
        case Ellipse: currentShape = std::make_unique<EllipseShape>(start); break;
        case Freehand: currentShape = std::make_unique<FreehandShape>(start); break;
        // Without a shape, the following moves and the release draw nothing.
        default: currentShape.reset(); break;
        }
        qDebug() << "startPoint" << startPoint;
        if (auto *freehand = dynamic_cast<FreehandShape *>(currentShape.get()))
            freehand->addPoint(cv::Point2f(float(imagePoint.x()), float(imagePoint.y())));
    }
    QLabel::mousePressEvent(event);
}

void MyLabel::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF position = event->position();
    // Moves outside the picture are skipped, so the shape keeps the last point inside.
    if ((event->buttons() & Qt::LeftButton) && drawingEnabled && currentShape && imageRect.contains(position)) {
        const QPointF imagePoint = toImagePoint(position);
        qDebug() << "imagePoint X" << imagePoint.x() << "imagePoint Y" << imagePoint.y();
        reshape(imagePoint);
        // Before the first finished region the working image is the source.
        cv::Mat live = (freshCopyPending || workImage.empty() ? sourceImage : workImage).clone();
        // Drawn on a clone, so the outlines of successive moves don't pile up.
        currentShape->draw(live);
        showImage(live, false);
    }
    updateReadout(position);
    QLabel::mouseMoveEvent(event);
}

void MyLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const QPointF position = event->position();
        if (drawingEnabled && currentShape && imageRect.contains(position)) {
            reshape(toImagePoint(position));
            finishRoi();
        }
        // A release outside the picture drops the shape without a crop. Either way drawing is
        // switched off, so the next region must be enabled anew.
        currentShape.reset();
        drawingEnabled = false;
    }
    QLabel::mouseReleaseEvent(event);
}

// Crops first and draws afterwards, so the new outline is not in its own crop. Outlines of earlier
// regions in workImage are.
void MyLabel::finishRoi()
{
    if (freshCopyPending || workImage.empty())
        workImage = sourceImage.clone();
    const cv::Rect image(0, 0, workImage.cols, workImage.rows);
    const cv::Rect bounds = currentShape->boundingRect();
    // A region with nothing of the image inside crops nothing; the previous
    // crop stays.
    const cv::Rect inside = bounds & image;
    const auto crop = [&](const QPoint &center, const char *report) {
        // The clone is needed because a cv::Mat sub-rectangle shares pixels with workImage, which
        // is drawn on below.
        croppedImage = workImage(inside).clone();
        cropCenter = center;
        std::cout << report << " (" << center.x() << ", " << center.y() << ")" << std::endl;
    };
    switch (roiType) {
    // The centre is that of the part inside the image: a rectangle from x = -10 with width 50 is
    // cut to 0 with width 40, so its centre is at x = 20.
    case Rectangle:
        if (bounds.width >= 1 && bounds.height >= 1 && !inside.empty())
            crop(QPoint(inside.x + inside.width / 2, inside.y + inside.height / 2), "ROI Center Point:");
        break;
    case Circle:
        if (!inside.empty()) {
            // The cast relies on roiType being the same as at the press that created the shape.
            // The centre is the circle's own, even when its bounds are cut at the edge.
            const cv::Point c = static_cast<CircleShape *>(currentShape.get())->center;
            crop(QPoint(c.x, c.y), "Circle ROI Center:");
        }
        break;
    case Ellipse:
        if (!inside.empty()) {
            const cv::Point2f c = static_cast<EllipseShape *>(currentShape.get())->center;
            crop(QPoint(int(c.x), int(c.y)), "Ellipse ROI Center:");
        }
        break;
    default:
        // Rotated rectangles and freehand regions only mark the picture.
        break;
    }
    showRoiPreview(croppedImage);

    currentShape->draw(workImage);
    // The closing line belongs to the finished region; the live drawing during moves leaves it
    // out.
    if (auto *freehand = dynamic_cast<FreehandShape *>(currentShape.get()))
        freehand->drawClosing(workImage);
    showImage(workImage, true);
}

// Callers pass -1 for all three values when the mouse is not over the picture.
void MyLabel::writeReadout(int x, int y, int gray)
{
    if (coordLabel)
        coordLabel->setText(tr("坐标：") + QStringLiteral("%1,%2").arg(x).arg(y));
    if (grayLabel)
        grayLabel->setText(tr("灰度值：%1").arg(gray));
}

void MyLabel::updateReadout(const QPointF &widgetPoint)
{
    if (sourceImage.empty() || !imageRect.contains(widgetPoint)) {
        writeReadout(-1, -1, -1);
        return;
    }
    const QPointF imagePoint = toImagePoint(widgetPoint);
    // QRectF::contains accepts the far edge, where the point can equal the column count: 500 / 0.5
    // = 1000 in a picture of 1000 columns, cut to 999 here.
    const int x = std::clamp(int(imagePoint.x()), 0, sourceImage.cols - 1);
    const int y = std::clamp(int(imagePoint.y()), 0, sourceImage.rows - 1);
    int gray = 0;
    if (sourceImage.channels() == 1) {
        gray = sourceImage.at<uchar>(y, x);
    } else {
        cv::Mat pixel;
        // Converts the one pixel under the mouse with OpenCV's weights: pure red (0, 0, 255) in
        // BGR reads 76.
        cv::cvtColor(sourceImage(cv::Rect(x, y, 1, 1)), pixel, cv::COLOR_BGR2GRAY);
        gray = pixel.at<uchar>(0, 0);
    }
    writeReadout(x, y, gray);
}

void MyLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    // Shows the source again: outlines drawn so far stay only in workImage.
    updateImageGeometry();
}

void MyLabel::wheelEvent(QWheelEvent *event)
{
    // The label neither scrolls nor zooms.
    event->accept();
}

bool MyLabel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::HoverLeave)
        writeReadout(-1, -1, -1);
    // The base filter lets the event go on, so the label still handles the leave itself.
    return QLabel::eventFilter(watched, event);
}
