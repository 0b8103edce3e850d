/*
 * Holds a mask that is edited by hand and paints rectangles into it while a mouse button is down.
 * The constructor builds the byte mask and an ARGB picture of it, and move writes both together so
 * that the shown picture and resultMask stay in step. press must come before move, since it sets
 * the flag and the anchor point that move reads.
 */
#include "roi/MaskCanvas.h"

#include <opencv2/imgproc.hpp>

namespace {
QImage wrapMask(const cv::Mat &mask)
{
    if (mask.empty())
        return QImage();
    if (mask.channels() >= 3) {
        cv::Mat rgb;
        cv::cvtColor(mask, rgb, mask.channels() == 4 ? cv::COLOR_BGRA2RGB : cv::COLOR_BGR2RGB);
        // The QImage only borrows the pixels and rgb dies with this block, so copy() makes the
        // result own them. The step is passed because rows may be padded.
        return QImage(rgb.data, rgb.cols, rgb.rows, static_cast<qsizetype>(rgb.step), QImage::Format_RGB888).copy();
    }
    return QImage(mask.data, mask.cols, mask.rows, static_cast<qsizetype>(mask.step), QImage::Format_Grayscale8).copy();
}
} // namespace

MaskCanvas::MaskCanvas(const cv::Mat &mask)
    : m_maskImage(wrapMask(mask))
{
    // The painted values are written as single bytes, so a colour mask is
    // kept as its gray picture; a gray 8-bit mask is kept as it is.
    if (mask.empty())
        m_mask = cv::Mat();
    else if (mask.type() == CV_8UC1)
        m_mask = mask.clone();
    else if (mask.channels() >= 3 && mask.depth() == CV_8U)
        cv::cvtColor(mask, m_mask, mask.channels() == 4 ? cv::COLOR_BGRA2GRAY : cv::COLOR_BGR2GRAY);
    else
        mask.convertTo(m_mask, CV_8U);

    m_editImage = QImage(m_maskImage.size(), QImage::Format_ARGB32);
    m_editImage.fill(QColor(0, 0, 0, 255));
    for (int y = 0; y < m_maskImage.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(m_editImage.scanLine(y));
        for (int x = 0; x < m_maskImage.width(); ++x) {
            // Gray 128 is shown black and 129 white, while m_mask keeps its own value until the
            // pixel is painted over.
            if (qGray(m_maskImage.pixel(x, y)) > 128)
                line[x] = qRgba(255, 255, 255, 255);
        }
    }
}

void MaskCanvas::press(Qt::MouseButton button, const QPoint &position)
{
    if (button == Qt::LeftButton)
        m_adding = true;
    else if (button == Qt::RightButton)
        m_erasing = true;
    else
        return;
    m_pressPoint = position;
    // Paints the pressed pixel at once, so a click without a drag has an effect too.
    move(position);
}

bool MaskCanvas::move(const QPoint &position)
{
    if (!isPainting() || m_mask.empty())
        return false;
    // Spanned from the corners' minimum and maximum: QRect::normalized leaves
    // a one-pixel drag up or left empty.
    const QRect spanned(QPoint(qMin(m_pressPoint.x(), position.x()), qMin(m_pressPoint.y(), position.y())),
                        QPoint(qMax(m_pressPoint.x(), position.x()), qMax(m_pressPoint.y(), position.y())));
    // A drag can leave the picture; the clipping keeps the row and column indices inside both
    // buffers.
    const QRect area = spanned & QRect(QPoint(0, 0), m_maskImage.size());
    if (area.isEmpty())
        return false;
    // Both buttons held paint white.
    const int value = m_adding ? 255 : 0;
    const QRgb colour = qRgba(value, value, value, 255);
    // bottom() and right() are the last pixels inside the rectangle, hence the <=: top 2 with
    // height 3 gives bottom 4.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        uchar *row = m_mask.ptr<uchar>(y);
        auto *line = reinterpret_cast<QRgb *>(m_editImage.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            row[x] = static_cast<uchar>(value);
            line[x] = colour;
        }
    }
    return true;
}

// Each button clears only its own flag. With both held, releasing the left one lets the drag go on
// erasing from the last press point.
void MaskCanvas::release(Qt::MouseButton button)
{
    if (button == Qt::LeftButton)
        m_adding = false;
    else if (button == Qt::RightButton)
        m_erasing = false;
}
