/*
 * Computes a camera matrix and lens distortion from board views, keeps them as OpenCV storage
 * text, and undistorts frames with them. The calibration routes meet in storeResult, which makes a
 * computed result the current one, while the two load methods take theirs from stored text and
 * check it before use. Undistortion goes through prepareMaps, which builds a pair of remap tables
 * for the frame size and reuses them while m_mapSize matches. Code that replaces the matrices
 * therefore has to zero m_mapSize as well, or frames would go on using tables made from the old
 * values.
 */
#include "calibration/SymmetricCircleCalibrator.h"

#include "calibration/CalibrationStorageText.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <opencv2/aruco.hpp>
#include <opencv2/calib3d.hpp>
#include <opencv2/core/ocl.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <atomic>
#include <cfloat>
#include <stdexcept>

namespace {

// Both the ChArUco board and the grid board of calibrateFromFrames take their markers from this
// one dictionary; they differ only in layout and in the ids they use.
constexpr int BoardDictionary = cv::aruco::DICT_APRILTAG_36h11;

cv::TermCriteria calibrationCriteria()
{
    // The solver stops after 30 iterations or once a step changes less than DBL_EPSILON (about
    // 2.2e-16), whichever comes first.
    return cv::TermCriteria(cv::TermCriteria::COUNT + cv::TermCriteria::EPS, 30, DBL_EPSILON);
}

// OpenCL is switched on once per process, by the first undistortion.
void enableOpenClOnce(bool logState)
{
    static std::atomic_bool done {false};
    // exchange sets the flag and returns its old value in one atomic step, so when several threads
    // arrive together exactly one goes on. The state is logged only if that first call asked for
    // it; later calls return here whatever logState says.
    if (done.exchange(true))
        return;
    cv::ocl::setUseOpenCL(true);
    if (logState)
        qDebug() << "OpenCL状态:" << cv::ocl::haveOpenCL();
}

// A matrix of the calibration file, read only when its stated size is that
// of a calibration: OpenCV allocates rows × cols before it reads the data,
// so a damaged file could ask for any amount of memory. Empty otherwise.
cv::Mat readStoredMatrix(const cv::FileNode &node)
{
    // The longest shape accepted later is a 14-element distortion vector, so 16 leaves room for
    // each valid matrix and caps a stored one at 256 elements.
    constexpr int MaxSide = 16;
    // OpenCV stores a matrix as a map with rows, cols, type and data. A missing key gives an empty
    // node, and so an empty matrix rather than an error.
    if (node.empty() || !node.isMap())
        return {};
    const cv::FileNode rows = node["rows"];
    const cv::FileNode cols = node["cols"];
    if (!rows.isInt() || !cols.isInt())
        return {};
    const int r = int(rows);
    const int c = int(cols);
    if (r < 1 || c < 1 || r > MaxSide || c > MaxSide)
        return {};
    cv::Mat matrix;
    node >> matrix;
    return matrix;
}

// Called from the catch blocks of both undistort methods, which return its false directly. They
// assign their output after remap has succeeded, so the caller's image is still the old one here.
bool remapFailed(const cv::Exception &e)
{
    qDebug() << "去畸变处理错误:" << e.what();
    return false;
}

// The second argument makes checkRange return false instead of throwing. NaN and both infinities
// fall outside the range and fail.
bool allFinite(const cv::Mat &m)
{
    return cv::checkRange(m, true, nullptr, -DBL_MAX, DBL_MAX);
}

// A matrix OpenCV's undistortion accepts, as doubles; empty when not.
cv::Mat usableCameraMatrix(const cv::Mat &m)
{
    // The type is checked before the conversion to double, which makes the at<double> reads below
    // valid for a matrix stored as float too. Elements (0,0) and (1,1) are the focal lengths;
    // undistorting a point divides by them, so zero must not get through.
    if (m.rows != 3 || m.cols != 3 || m.channels() != 1 || (m.depth() != CV_64F && m.depth() != CV_32F))
        return cv::Mat();
    cv::Mat d;
    m.convertTo(d, CV_64F);
    if (!allFinite(d) || d.at<double>(0, 0) <= 0 || d.at<double>(1, 1) <= 0)
        return cv::Mat();
    return d;
}

// Takes a row or a column whose length is one of OpenCV's distortion models, and returns it as
// doubles. The vector test matters beside the count: a 2 x 2 matrix also has 4 elements but is
// refused.
cv::Mat usableDistortion(const cv::Mat &m)
{
    const int n = int(m.total());
    const bool vector = m.rows == 1 || m.cols == 1;
    if (!vector || m.channels() != 1 || (m.depth() != CV_64F && m.depth() != CV_32F)
        || !(n == 4 || n == 5 || n == 8 || n == 12 || n == 14))
        return cv::Mat();
    cv::Mat d;
    m.convertTo(d, CV_64F);
    return allFinite(d) ? d : cv::Mat();
}

} // namespace

SymmetricCircleCalibrator::SymmetricCircleCalibrator(int squaresX, int squaresY, float squareLength)
{
    // Both checks run before anything else, so a caller either gets an exception or a calibrator
    // that is not yet calibrated.
    if (squaresX < 2 || squaresY < 2)
        throw std::invalid_argument("标定板尺寸至少为2x2！");
    // Written as a negated comparison so that NaN is refused too; squareLength <= 1e-6f would be
    // false for NaN and let it pass.
    if (!(squareLength > 1e-6f))
        throw std::invalid_argument("无效的物理尺寸参数！");
}

// Lengths are in metres. 6 x 9 squares have 5 x 8 = 40 inner corners, with ids 0 to 39, and 27
// markers. Corner ids passed to calibrateFromCorners must follow this numbering, because the
// solver looks up each corner's position on this board by its id.
cv::Ptr<cv::aruco::CharucoBoard> SymmetricCircleCalibrator::charucoBoard()
{
    return cv::aruco::CharucoBoard::create(6, 9, 0.025f, 0.02f, cv::aruco::getPredefinedDictionary(BoardDictionary));
}

// Both ends of the range are included: first 1 and last 3 read calib_001.jpg to calib_003.jpg. A
// file that is missing or unreadable is skipped, so the result can be shorter than the range and a
// position in it does not tell the file number.
std::vector<cv::Mat> SymmetricCircleCalibrator::loadCalibrationImages(const std::string &folder, int first, int last)
{
    std::vector<cv::Mat> images;
    for (int i = first; i <= last; ++i) {
        const std::string path = folder + "/calib_" + cv::format("%03d", i) + ".jpg";
        qDebug() << QString::fromStdString(path);
        cv::Mat image = cv::imread(path, cv::IMREAD_GRAYSCALE);
        if (!image.empty())
            images.push_back(image);
    }
    return images;
}

// Detects markers in each frame, interpolates the board corners between them, and passes the views
// with enough corners to calibrateCharuco. On false the previous calibration is still in place.
bool SymmetricCircleCalibrator::calibrate(const std::vector<cv::Mat> &frames)
{
    if (frames.empty())
        return false;
    const cv::Ptr<cv::aruco::CharucoBoard> board = charucoBoard();
    const cv::Ptr<cv::aruco::DetectorParameters> parameters = cv::aruco::DetectorParameters::create();
    std::vector<std::vector<cv::Point2f>> allCorners;
    std::vector<std::vector<int>> allIds;
    for (const cv::Mat &frame : frames) {
        if (frame.empty())
            continue;
        cv::Mat grey;
        // Single-channel frames, such as those from loadCalibrationImages, are used as they are;
        // the assignment shares their pixels without a copy.
        if (frame.channels() == 3)
            cv::cvtColor(frame, grey, cv::COLOR_BGR2GRAY);
        else
            grey = frame;
        std::vector<std::vector<cv::Point2f>> markerCorners;
        std::vector<int> markerIds;
        cv::aruco::detectMarkers(grey, board->dictionary, markerCorners, markerIds, parameters);
        if (markerIds.empty())
            continue;
        // No camera matrix, no distortion, at least two adjacent markers
        // per corner; markers are not refined.
        std::vector<cv::Point2f> corners;
        std::vector<int> ids;
        cv::aruco::interpolateCornersCharuco(markerCorners, markerIds, grey, board, corners, ids,
                                             cv::noArray(), cv::noArray(), 2);
        // A view needs at least five corners to count. Corners and ids are added together, so
        // entry i of both lists belongs to the same view, as the solver requires.
        if (corners.size() > 4) {
            allCorners.push_back(corners);
            allIds.push_back(ids);
        }
    }
    qDebug() << "cal finish";
    qDebug() << "allCharucoCorners size" << allCorners.size();
    qDebug() << "allCharucoIds size" << allIds.size();
    // This counts usable views, not frames: ten frames of which two show enough corners still end
    // here.
    if (allCorners.size() < 3) {
        qWarning() << "有效数据不足，至少需要3帧，当前只有" << allCorners.size() << "帧";
        return false;
    }
    // The first frame's size stands for all views, even if that frame gave no corners, so the
    // frames have to share one size.
    return calibrateCharuco(allCorners, allIds, frames.front().size());
}

// For corners the caller has already detected on charucoBoard(). The images serve only to give the
// frame size, taken from the first one.
bool SymmetricCircleCalibrator::calibrateFromCorners(const std::vector<std::vector<cv::Point2f>> &corners,
                                                     const std::vector<std::vector<int>> &ids,
                                                     const std::vector<cv::Mat> &images)
{
    if (images.empty())
        return false;
    qDebug() << "allCharucoCorners size" << corners.size();
    qDebug() << "allCharucoIds size" << ids.size();
    return calibrateCharuco(corners, ids, images.front().size());
}

bool SymmetricCircleCalibrator::calibrateCharuco(const std::vector<std::vector<cv::Point2f>> &corners,
                                                 const std::vector<std::vector<int>> &ids, cv::Size imageSize)
{
    // With flags 0 the solver makes its own first estimate, so these start values only supply the
    // shape and type. They are locals, which keeps the members untouched if it throws.
    cv::Mat cameraMatrix = cv::Mat::eye(3, 3, CV_64F);
    cv::Mat distCoeffs = cv::Mat::zeros(14, 1, CV_64F);
    double error = 0;
    try {
        error = cv::aruco::calibrateCameraCharuco(corners, ids, charucoBoard(), imageSize, cameraMatrix, distCoeffs,
                                                  cv::noArray(), cv::noArray(), 0, calibrationCriteria());
    } catch (const cv::Exception &e) {
        // Too few or degenerate views: the previous calibration stays.
        qCritical() << "标定失败：" << e.what();
        return false;
    }
    return storeResult(cameraMatrix, distCoeffs, error);
}

// Uses another board than the other two routes: a plain grid of 6 x 9 markers, 20 mm wide and 10
// mm apart, whose ids start at 42 and so run to 95. Markers with other ids add no points; each
// matching one adds its four corners.
bool SymmetricCircleCalibrator::calibrateFromFrames(
    const std::vector<std::vector<std::vector<cv::Point2f>>> &markerCorners,
    const std::vector<std::vector<int>> &markerIds, const std::vector<cv::Mat> &images)
{
    if (images.empty())
        return false;
    const cv::Ptr<cv::aruco::GridBoard> board = cv::aruco::GridBoard::create(
        6, 9, 0.02f, 0.01f, cv::aruco::getPredefinedDictionary(BoardDictionary), 42);
    const cv::Size imageSize = images.front().size();
    qDebug() << "imageSize w: " << imageSize.width << ", h: " << imageSize.height;
    std::vector<std::vector<cv::Point3f>> objectPoints;
    std::vector<std::vector<cv::Point2f>> imagePoints;
    // Entries beyond the shorter list have no partner and are left out.
    const size_t frames = std::min(markerCorners.size(), markerIds.size());
    for (size_t i = 0; i < frames; ++i) {
        const std::vector<int> &ids = markerIds[i];
        qDebug() << "allCorners[frame] size :" << markerCorners[i].size();
        qDebug() << "allIds[frame] size :" << ids.size();
        // The range is only for the log. The empty test is needed because min_element would return
        // end() there, which must not be dereferenced.
        const int low = ids.empty() ? -1 : *std::min_element(ids.begin(), ids.end());
        const int high = ids.empty() ? -1 : *std::max_element(ids.begin(), ids.end());
        qDebug() << "Frame " << i << " 检测到标记数:" << ids.size() << ", ID范围: " << low << "~" << high;
        std::vector<cv::Point3f> objects;
        std::vector<cv::Point2f> points;
        cv::aruco::getBoardObjectAndImagePoints(board, markerCorners[i], ids, objects, points);
        qDebug() << "Frame " << i << " 有效角点数:" << points.size() << "（符合理论值）";
        qDebug() << "Frame " << i << " 有效角点数:" << objects.size() << "（符合理论值）";
        // Added even when no marker matched, so the count below is of frames, not of frames with
        // points. calibrateCamera throws on an empty view, and the catch turns that into false.
        objectPoints.push_back(objects);
        imagePoints.push_back(points);
    }
    if (imagePoints.size() < 3) {
        qCritical() << "标定失败：有效帧数不足，仅" << imagePoints.size() << "帧";
        return false;
    }
    cv::Mat cameraMatrix = cv::Mat::eye(3, 3, CV_64F);
    cv::Mat distCoeffs = cv::Mat::zeros(5, 1, CV_64F);
    double error = 0;
    try {
        // This overload has to be given places for each view's pose; they are dropped afterwards.
        std::vector<cv::Mat> rvecs, tvecs;
        error = cv::calibrateCamera(objectPoints, imagePoints, imageSize, cameraMatrix, distCoeffs, rvecs, tvecs, 0,
                                    calibrationCriteria());
    } catch (const cv::Exception &e) {
        qCritical() << "标定失败：" << e.what();
        return false;
    }
    return storeResult(cameraMatrix, distCoeffs, error);
}

// Makes a computed result the current calibration. The matrices are cloned so that they share no
// pixels with the caller's, and m_inversePerspective is not touched.
bool SymmetricCircleCalibrator::storeResult(const cv::Mat &cameraMatrix, const cv::Mat &distCoeffs, double error)
{
    if (cameraMatrix.empty() || distCoeffs.empty()) {
        qCritical() << "标定失败：空矩阵";
        return false;
    }
    m_cameraMatrix = cameraMatrix.clone();
    // Calibrating with flags 0 fits the five-coefficient model.
    m_distCoeffs = distCoeffs.rowRange(0, std::min(5, distCoeffs.rows)).clone();
    m_reprojectionError = error;
    m_calibrated = true;
    // updateMaps compares sizes only. Without this, a stream whose frame size stays the same would
    // keep the maps of the previous calibration.
    m_mapSize = cv::Size(0, 0);
    qInfo() << "标定成功！重投影误差:" << error;
    return true;
}

// Keeps one pair of maps. Frames of two sizes in turn would rebuild them on each call, which
// mapBuildCount makes visible.
void SymmetricCircleCalibrator::updateMaps(cv::Size size)
{
    if (size == m_mapSize && !m_mapX.empty())
        return;
    // Alpha 1.0 keeps all source pixels in the picture, so the output can have areas with no
    // source behind them. The border mode of remap fills those.
    m_newCameraMatrix = cv::getOptimalNewCameraMatrix(m_cameraMatrix, m_distCoeffs, size, 1.0, size);
    cv::initUndistortRectifyMap(m_cameraMatrix, m_distCoeffs, cv::Mat(), m_newCameraMatrix, size, CV_32FC1, m_mapX,
                                m_mapY);
    // Recorded after both maps are built, so if OpenCV throws above, the next frame of this size
    // tries again.
    m_mapSize = size;
    ++m_mapBuilds;
}

// Building maps can throw, so both callers run this inside their try block.
bool SymmetricCircleCalibrator::prepareMaps(const cv::Mat &source, bool logOpenCl)
{
    if (!m_calibrated || source.empty())
        return false;
    updateMaps(source.size());
    if (m_mapX.empty() || m_mapY.empty())
        return false;
    enableOpenClOnce(logOpenCl);
    return true;
}

bool SymmetricCircleCalibrator::undistort(const cv::Mat &source, cv::Mat &output)
{
    try {
        if (!prepareMaps(source, false))
            return false;
        // remap needs its destination apart from its source.
        cv::Mat result;
        cv::remap(source, result, m_mapX, m_mapY, cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar());
        // Assigned only on success, and by sharing result's buffer, so source and output may be
        // the same Mat.
        output = result;
        return true;
    } catch (const cv::Exception &e) {
        return remapFailed(e);
    }
}

// Same maps as undistort, but through UMat, which lets OpenCV run remap on an OpenCL device. Areas
// outside the source repeat the edge pixels here, where undistort leaves them black, so the two
// results differ there.
bool SymmetricCircleCalibrator::undistortFast(const cv::Mat &source, cv::UMat &output)
{
    try {
        if (!prepareMaps(source, true))
            return false;
        cv::UMat result;
        cv::remap(source.getUMat(cv::ACCESS_READ), result, m_mapX.getUMat(cv::ACCESS_READ),
                  m_mapY.getUMat(cv::ACCESS_READ), cv::INTER_LINEAR, cv::BORDER_REPLICATE);
        output = result;
        return true;
    } catch (const cv::Exception &e) {
        return remapFailed(e);
    }
}

// Does not ask for a calibration first: without one the matrices are written with 0 rows, which
// loadParams reads back as not calibrated.
FileWriter::Result SymmetricCircleCalibrator::saveParams(const std::string &path)
{
    const QString qpath = QString::fromStdString(path);
    QDir().mkpath(QFileInfo(qpath).absolutePath());
    std::string text;
    try {
        // Made in memory and written whole: a storage writing to the file
        // itself would leave half a calibration on a full disk.
        cv::FileStorage file(".yml", cv::FileStorage::WRITE | cv::FileStorage::MEMORY);
        file << "camera_matrix" << m_cameraMatrix;
        file << "dist_coeffs" << m_distCoeffs;
        file << "reprojection_error" << m_reprojectionError;
        file << "inversePerspective" << m_inversePerspective;
        // Ends the document and closes the storage; the text is complete only after this call.
        text = file.releaseAndGetString();
    } catch (const cv::Exception &e) {
        qCritical() << "相机参数无法写出：" << qpath << e.what();
        return FileWriter::Result(qpath, FileWriter::Cause::Other, QString::fromUtf8(e.what()));
    }
    const FileWriter::Result written =
        FileWriter::write(qpath, QByteArray(text.data(), qsizetype(text.size())));
    if (!written)
        qCritical() << "无法打开文件进行写入：" << qpath << written.reason();
    return written;
}

// Drops the current calibration before reading, so a failed load leaves none. loadParamsFromBytes
// differs: it keeps the current one on failure.
void SymmetricCircleCalibrator::loadParams(const std::string &path)
{
    reset();
    // reset does not touch the flag or the error, so both are cleared here, and each early return
    // below leaves the calibrator not calibrated.
    m_calibrated = false;
    m_reprojectionError = 0;
    cv::Mat cameraMatrix, distCoeffs, inverse;
    double error = 0;
    QFile source(QString::fromStdString(path));
    if (!source.exists() || !source.open(QIODevice::ReadOnly))
        return;
    // Reads at most one byte past the limit: enough to tell a file that is too long from one of
    // exactly MaxBytes, without taking the whole of a huge file into memory.
    const QByteArray bytes = source.read(qint64(CalibrationStorageText::MaxBytes) + 1);
    const std::string text(bytes.constData(), size_t(bytes.size()));
    if (!CalibrationStorageText::isWellFormed(text)) {
        qWarning() << "相机参数文件格式无效，按未标定处理:" << QString::fromStdString(path);
        return;
    }
    try {
        cv::FileStorage file(text, cv::FileStorage::READ | cv::FileStorage::MEMORY);
        if (!file.isOpened())
            return;
        cameraMatrix = readStoredMatrix(file["camera_matrix"]);
        distCoeffs = readStoredMatrix(file["dist_coeffs"]);
        // Optional: if the value is missing or not a number, error stays 0 and the file still
        // loads.
        if (file["reprojection_error"].isReal() || file["reprojection_error"].isInt())
            file["reprojection_error"] >> error;
        inverse = readStoredMatrix(file["inversePerspective"]);
    } catch (const cv::Exception &e) {
        qWarning() << "相机参数文件无法读取，按未标定处理:" << QString::fromStdString(path) << e.what();
        return;
    }
    if (cameraMatrix.empty())
        return;
    const cv::Mat usableMatrix = usableCameraMatrix(cameraMatrix);
    const cv::Mat usableDist = usableDistortion(distCoeffs);
    if (usableMatrix.empty() || usableDist.empty()) {
        qWarning() << "相机参数形状无效，按未标定处理:" << QString::fromStdString(path) << "camera_matrix"
                   << cameraMatrix.rows << "x" << cameraMatrix.cols << "dist_coeffs" << distCoeffs.rows << "x"
                   << distCoeffs.cols;
        return;
    }
    // Reached only when both matrices passed. reset has already dropped the maps, so the next
    // frame builds new ones.
    m_cameraMatrix = usableMatrix;
    m_distCoeffs = usableDist;
    m_inversePerspective = inverse;
    m_reprojectionError = error;
    m_calibrated = true;
}

// XML in memory, with the file name only selecting the format. The reprojection error is not
// included, and earlier contents of bytes are replaced.
void SymmetricCircleCalibrator::saveParamsToBytes(std::vector<uchar> &bytes)
{
    cv::FileStorage file(".xml", cv::FileStorage::WRITE | cv::FileStorage::MEMORY | cv::FileStorage::FORMAT_XML);
    file << "camera_matrix" << m_cameraMatrix;
    file << "dist_coeffs" << m_distCoeffs;
    file << "inversePerspective" << m_inversePerspective;
    const std::string text = file.releaseAndGetString();
    bytes.assign(text.begin(), text.end());
}

bool SymmetricCircleCalibrator::loadParamsFromBytes(const std::vector<uchar> &bytes)
{
    if (bytes.empty()) {
        qDebug() << "标定参数为空";
        return false;
    }
    const std::string text(bytes.begin(), bytes.end());
    if (!CalibrationStorageText::isWellFormed(text)) {
        qDebug() << "标定参数格式无效";
        return false;
    }
    // Parsed into locals and assigned at the end, so each false return leaves the members as they
    // were.
    cv::Mat cameraMatrix, distCoeffs, inverse;
    try {
        cv::FileStorage file(text, cv::FileStorage::READ | cv::FileStorage::MEMORY);
        cameraMatrix = readStoredMatrix(file["camera_matrix"]);
        distCoeffs = readStoredMatrix(file["dist_coeffs"]);
        inverse = readStoredMatrix(file["inversePerspective"]);
    } catch (const cv::Exception &) {
        qDebug() << "标定参数为空";
        return false;
    }
    const cv::Mat usableMatrix = usableCameraMatrix(cameraMatrix);
    const cv::Mat usableDist = usableDistortion(distCoeffs);
    if (usableMatrix.empty() || usableDist.empty()) {
        qDebug() << "标定参数为空";
        return false;
    }
    m_cameraMatrix = usableMatrix;
    m_distCoeffs = usableDist;
    m_inversePerspective = inverse;
    // Maps built from the previous values would undistort with them.
    m_mapSize = cv::Size(0, 0);
    return true;
}

// Releasing drops only this object's references; a Mat handed out earlier by an accessor keeps its
// data. m_mapBuilds goes on counting.
void SymmetricCircleCalibrator::reset()
{
    m_cameraMatrix.release();
    m_distCoeffs.release();
    m_inversePerspective.release();
    m_mapX.release();
    m_mapY.release();
    m_mapSize = cv::Size(0, 0);
}
