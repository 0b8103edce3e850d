/*
 * Collects images and corner lists for a calibration up to a fixed target, with one counter
 * serving as both the number taken and the next slot.
 */
#include "calibration/CalibrationImageCapturer.h"

#include <QDebug>

CalibrationImageCapturer::CalibrationImageCapturer(int /*cameraNumber*/, int /*requestedCount*/)
    : m_images(SlotCount)
{
}

bool CalibrationImageCapturer::addImage(const cv::Mat &image)
{
    // The target of 12 lies below the 20 slots, so the index stays in range.
    if (m_captured >= m_target)
        return false;
    m_images[m_captured] = image;
    ++m_captured;
    qDebug() << "成功采集 " << m_captured << " 张标定图像！";
    // The twelfth image is stored, yet gives false: 12 < 12 fails.
    return m_captured < m_target;
}

void CalibrationImageCapturer::addCorners(const std::vector<cv::Point2f> &corners, const std::vector<int> &ids)
{
    m_corners.push_back(corners);
    m_ids.push_back(ids);
}

void CalibrationImageCapturer::stepBack()
{
    if (m_captured > 0)
        --m_captured;
    // The corners of the dropped view must not reach the calibration.
    if (m_corners.size() > size_t(m_captured)) {
        m_corners.resize(size_t(m_captured));
        m_ids.resize(size_t(m_captured));
    }
}

void CalibrationImageCapturer::clear()
{
    m_captured = 0;
    m_corners.clear();
    m_ids.clear();
}
