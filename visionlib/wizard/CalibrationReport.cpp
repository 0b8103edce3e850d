/*
 * Fetches one number from a calibration file and sorts the outcome into four states; the error
 * stays -1.0 unless a real value was read.
 */
#include "wizard/CalibrationReport.h"

#include <opencv2/core/persistence.hpp>

#include <exception>

CalibrationReport CalibrationReport::read(const QString &path)
{
    CalibrationReport report;
    try {
        cv::FileStorage file(path.toStdString(), cv::FileStorage::READ);
        if (!file.isOpened())
            return report;
        const cv::FileNode node = file["reprojection_error"];
        // An integer node is not real, so a bare 1 counts as Missing.
        if (node.isReal()) {
            report.status = Status::Read;
            report.error = double(node);
        } else {
            report.status = Status::Missing;
        }
    } catch (const std::exception &error) {
        report.status = Status::Failed;
        report.error = -1.0;
        report.failure = QString::fromLocal8Bit(error.what());
    }
    return report;
}
