#pragma once

#include <QImage>
#include <QPoint>

#include <opencv2/core.hpp>

// The editable state of a hand-corrected template mask, apart from any
// widget: the mask itself, the black-and-white picture shown for it and the
// drag that paints it. A drag paints the rectangle between the press point
// and every position passed, so its painted area is the union of those
// rectangles (the press point does not follow the mouse).
class MaskCanvas
{
public:
    explicit MaskCanvas(const cv::Mat &mask = cv::Mat());

    // Left sets pixels, right clears them; other buttons do nothing.
    void press(Qt::MouseButton button, const QPoint &position);
    // Returns true when something was painted (the view should repaint).
    bool move(const QPoint &position);
    void release(Qt::MouseButton button);

    bool isPainting() const { return m_adding || m_erasing; }
    QSize size() const { return m_maskImage.size(); }
    // A deep copy: the caller may keep it after the canvas is gone.
    cv::Mat resultMask() const { return m_mask.clone(); }
    const QImage &editImage() const { return m_editImage; }

private:
    cv::Mat m_mask;
    QImage m_maskImage;
    QImage m_editImage;
    bool m_adding = false;
    bool m_erasing = false;
    QPoint m_pressPoint;
};
