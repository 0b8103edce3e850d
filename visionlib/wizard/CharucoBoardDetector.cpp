/*
 * Turns a camera frame into marker and board corners: grey picture, contrast levelling, marker
 * search, then the inner corners worked out from the markers found. A frame that shows only part
 * of the board still returns what was seen, with found left false.
 */
#include "wizard/CharucoBoardDetector.h"

#include "calibration/SymmetricCircleCalibrator.h"

#include <QDebug>

#include <opencv2/aruco/charuco.hpp>
#include <opencv2/imgproc.hpp>

namespace {

cv::Ptr<cv::aruco::DetectorParameters> markerParameters()
{
    cv::Ptr<cv::aruco::DetectorParameters> parameters = cv::aruco::DetectorParameters::create();
    // The threshold windows run 3, 7, 11, 15, 19, 23, which makes six passes over the picture; a
    // smaller step would add passes and time.
    parameters->adaptiveThreshWinSizeMin = 3;
    parameters->adaptiveThreshWinSizeMax = 23;
    parameters->adaptiveThreshWinSizeStep = 4;
    parameters->minMarkerPerimeterRate = 0.03;
    parameters->polygonalApproxAccuracyRate = 0.05;
    parameters->minMarkerDistanceRate = 0.02;
    parameters->cornerRefinementMethod = cv::aruco::CORNER_REFINE_SUBPIX;
    parameters->cornerRefinementWinSize = 9;
    parameters->cornerRefinementMaxIterations = 50;
    parameters->aprilTagQuadDecimate = 2.0f;
    parameters->aprilTagQuadSigma = 0.5f;
    return parameters;
}

} // namespace

CharucoBoardDetector::Result CharucoBoardDetector::detect(const cv::Mat &frame)
{
    Result result;
    if (frame.empty())
        return result;
    cv::Mat grey;
    if (frame.channels() == 3)
        cv::cvtColor(frame, grey, cv::COLOR_BGR2GRAY);
    else
        grey = frame.clone();
    cv::Mat enhanced;
    cv::createCLAHE(2.0, cv::Size(8, 8))->apply(grey, enhanced);

    const cv::Ptr<cv::aruco::CharucoBoard> board = SymmetricCircleCalibrator::charucoBoard();
    // Rejected candidates are not kept, so there is nothing to refine from.
    cv::aruco::detectMarkers(enhanced, board->dictionary, result.markerCorners, result.markerIds,
                             markerParameters());
    // interpolateCornersCharuco throws on an empty marker list, so a frame without markers skips
    // it. The 2 at the end asks for both markers beside a corner, which drops corners next to a
    // hidden marker.
    if (!result.markerIds.empty())
        cv::aruco::interpolateCornersCharuco(result.markerCorners, result.markerIds, enhanced, board,
                                             result.charucoCorners, result.charucoIds, cv::noArray(),
                                             cv::noArray(), 2);
    qDebug() << "识别到的角点个数：" << result.charucoCorners.size();
    result.found = int(result.charucoCorners.size()) >= WholeBoardCorners;
    return result;
}
