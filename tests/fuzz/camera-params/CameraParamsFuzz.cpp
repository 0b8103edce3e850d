// A camera calibration file (OpenCV storage: YAML, XML or JSON) as the camera
// reads it at start and as calibration bytes come back from the controller:
// the first byte picks the road. A calibration taken in must undistort a
// frame without throwing.
#include "calibration/SymmetricCircleCalibrator.h"

#include "FuzzSupport.h"

#include <QFile>

#include <opencv2/core.hpp>

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureFuzzApplication();
    if (size == 0)
        return 0;
    SymmetricCircleCalibrator calibrator(11, 8, 5.0f);
    bool taken = false;
    if (data[0] % 2 == 0) {
        const QString path = fuzzWorkFolder() + QStringLiteral("/camera_params.yml");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data + 1), qint64(size - 1));
        file.close();
        calibrator.loadParams(path.toStdString());
        taken = calibrator.isCalibrated();
    } else {
        taken = calibrator.loadParamsFromBytes(std::vector<uchar>(data + 1, data + size));
    }
    if (!taken)
        return 0;
    const cv::Mat matrix = calibrator.cameraMatrix();
    FUZZ_CHECK(matrix.rows == 3 && matrix.cols == 3);
    FUZZ_CHECK(cv::checkRange(matrix) && cv::checkRange(calibrator.distCoeffs()));
    cv::Mat frame(24, 32, CV_8UC3, cv::Scalar(10, 200, 30));
    cv::Mat output;
    calibrator.undistort(frame, output);
    return 0;
}
