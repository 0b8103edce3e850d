/*
 * Checks that a lens calibration can be worked out from board views, stored, read back and applied
 * to pictures, with no camera involved. A calibrator gets its parameters from calibrate(),
 * loadParams() or loadParamsFromBytes(), and isCalibrated() then tells whether undistort() will
 * give a picture. The reference is one fixed camera, written with OpenCV's own FileStorage and
 * compared after every trip through a file or a byte buffer. The last two cases feed the image
 * capturer, which keeps images and corners in step. The cases share no objects, so they can run
 * alone or in another order.
 */
#include "calibration/CalibrationImageCapturer.h"
#include "calibration/SymmetricCircleCalibrator.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "TestWait.h"

#include <opencv2/aruco/charuco.hpp>
#include <opencv2/calib3d.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <stdexcept>

#include "BoardViews.h"
#include "DiskFaults.h"
#include "TestRegistry.h"

#include <cerrno>

namespace {

using namespace BoardViews;

// An empty matrix leaves its key out of the file instead of being written as an empty node.
void writeParams(const QString &path, const cv::Mat &camera, const cv::Mat &dist)
{
    // The storage closes its file when the function returns, so a caller can load the path
    // straight away.
    cv::FileStorage file(path.toStdString(), cv::FileStorage::WRITE);
    if (!camera.empty())
        file << "camera_matrix" << camera;
    if (!dist.empty())
        file << "dist_coeffs" << dist;
}

// Focal lengths 900 across and 905 down, with the centre at (640, 360), the middle of a 1280 x 720
// picture. The two focal lengths differ on purpose in value, so an exchange of the axes shows up
// in a comparison.
cv::Mat knownCamera()
{
    return (cv::Mat_<double>(3, 3) << 900, 0, 640, 0, 905, 360, 0, 0, 1);
}

// A 5 x 1 column in OpenCV's order k1, k2, p1, p2, k3. No two values are equal, so a coefficient
// in the wrong place is noticed.
cv::Mat knownDistortion()
{
    return (cv::Mat_<double>(5, 1) << -0.12, 0.05, 0.001, -0.002, 0.01);
}

// A calibrator that loaded knownCamera() and knownDistortion() from a file.
SymmetricCircleCalibrator knownCalibrator(const QTemporaryDir &dir)
{
    // The parameters take the way through a file, so a case that starts from this calibrator
    // depends on loadParams() working as well. The file stays in the caller's folder.
    const QString path = dir.filePath(QStringLiteral("known.yml"));
    writeParams(path, knownCamera(), knownDistortion());
    SymmetricCircleCalibrator calibrator(8, 8, 25);
    calibrator.loadParams(path.toStdString());
    return calibrator;
}

} // namespace

// QtTest runs the private slots without parameters as cases; a slot ending in _data supplies the
// rows for the case of the same name. Q_OBJECT in a .cpp file needs the .moc include at the end.
class TestCameraCalibrator : public QObject
{
    Q_OBJECT

private slots:
    // Each row has one bad argument and two good ones, so the message shows which check refused
    // it. Both sides of the board are tried, since a check of one side would let 5 x 1 through.
    void constructorRefusesBadBoards_data()
    {
        QTest::addColumn<int>("across");
        QTest::addColumn<int>("down");
        QTest::addColumn<float>("length");
        QTest::addColumn<QString>("message");
        QTest::newRow("1 x 5 squares") << 1 << 5 << 25.0f << QStringLiteral("标定板尺寸至少为2x2！");
        QTest::newRow("5 x 1 squares") << 5 << 1 << 25.0f << QStringLiteral("标定板尺寸至少为2x2！");
        QTest::newRow("length 0") << 8 << 8 << 0.0f << QStringLiteral("无效的物理尺寸参数！");
        QTest::newRow("negative length") << 8 << 8 << -3.0f << QStringLiteral("无效的物理尺寸参数！");
    }
    void constructorRefusesBadBoards()
    {
        QFETCH(int, across);
        QFETCH(int, down);
        QFETCH(float, length);
        QFETCH(QString, message);
        // The exception type is checked too: an exception that is not a std::invalid_argument
        // passes this handler and is not taken for a refusal.
        try {
            SymmetricCircleCalibrator calibrator(across, down, length);
            QFAIL("no exception");
        } catch (const std::invalid_argument &e) {
            QCOMPARE(QString::fromUtf8(e.what()), message);
        }
    }

    // Five pictures go in, but two show a board. The blank ones and the empty Mat are passed over
    // without an exception, and 2 is below the 3 views that are needed.
    void twoUsableViewsAreTooFew()
    {
        const std::vector<cv::Mat> views = twelveViews();
        const cv::Mat blank(ViewSize, CV_8UC3, cv::Scalar::all(255));
        SymmetricCircleCalibrator calibrator(8, 8, 25);
        // ignoreMessage() has to come before the call that logs. A message that never arrives
        // fails the case, so these lines also check the count of 2 in both texts.
        QTest::ignoreMessage(QtDebugMsg, "allCharucoCorners size 2");
        QTest::ignoreMessage(QtWarningMsg, "有效数据不足，至少需要3帧，当前只有 2 帧");
        QVERIFY(!calibrator.calibrate({views[0], blank, views[1], cv::Mat(), blank}));
        QVERIFY(!calibrator.isCalibrated());
    }

    // Views rendered through a known pinhole camera calibrate back to it.
    void renderedViewsGiveTheCameraBack()
    {
        SymmetricCircleCalibrator calibrator(8, 8, 25);
        QVERIFY(calibrator.calibrate(twelveViews()));
        QVERIFY(calibrator.isCalibrated());
        const cv::Mat k = calibrator.cameraMatrix();
        // The shape comes first, because at<double>() below reads fixed places in a 3 x 3 matrix.
        QCOMPARE(k.size(), cv::Size(3, 3));
        QCOMPARE(calibrator.distCoeffs().total(), size_t(5));
        // Focal lengths are judged by ratio, within 1.5 % of the true value, and the centre by
        // distance, within 8 pixels. A failure prints the value that was found.
        QVERIFY2(std::abs(k.at<double>(0, 0) / Fx - 1) < 0.015, qPrintable(QString::number(k.at<double>(0, 0))));
        QVERIFY2(std::abs(k.at<double>(1, 1) / Fy - 1) < 0.015, qPrintable(QString::number(k.at<double>(1, 1))));
        QVERIFY2(std::abs(k.at<double>(0, 2) - Cx) < 8, qPrintable(QString::number(k.at<double>(0, 2))));
        QVERIFY2(std::abs(k.at<double>(1, 2) - Cy) < 8, qPrintable(QString::number(k.at<double>(1, 2))));
        QVERIFY(calibrator.reprojectionError() < 1.0);
    }

    // The parameters travel from the known file to a calibrator, to a YAML file, to a second
    // calibrator, to bytes and to a third. They are compared at two stops with a tolerance of
    // zero, so the text has to carry doubles without loss.
    void savedParametersLoadBack()
    {
        QTemporaryDir dir;
        SymmetricCircleCalibrator calibrator = knownCalibrator(dir);
        QVERIFY(calibrator.isCalibrated());

        // Neither folder exists yet, so saving has to create the whole path.
        const QString saved = dir.filePath(QStringLiteral("missing/folder/camera_params.yml"));
        QVERIFY(calibrator.saveParams(saved.toStdString()));
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.startsWith("%YAML:1.0\n"));
        const QList<QByteArray> keys {"camera_matrix:", "dist_coeffs:", "reprojection_error:", "inversePerspective:"};
        // Starting at -1 lets one comparison check presence and order. A missing key gives
        // indexOf() = -1, which is never greater than previous, and a key that stands before its
        // predecessor fails the same way. The line break in the search keeps a key inside another
        // line from matching.
        qsizetype previous = -1;
        for (const QByteArray &key : keys) {
            const qsizetype at = text.indexOf("\n" + key);
            QVERIFY2(at > previous, key.constData());
            previous = at;
        }

        SymmetricCircleCalibrator reloaded(8, 8, 25);
        reloaded.loadParams(saved.toStdString());
        QVERIFY(reloaded.isCalibrated());
        // NORM_INF is the largest single difference, so 0.0 means that every element is equal.
        QCOMPARE(cv::norm(reloaded.cameraMatrix(), knownCamera(), cv::NORM_INF), 0.0);
        QCOMPARE(cv::norm(reloaded.distCoeffs(), knownDistortion(), cv::NORM_INF), 0.0);

        std::vector<uchar> bytes;
        reloaded.saveParamsToBytes(bytes);
        SymmetricCircleCalibrator fromBytes(8, 8, 25);
        QVERIFY(fromBytes.loadParamsFromBytes(bytes));
        QCOMPARE(cv::norm(fromBytes.cameraMatrix(), knownCamera(), cv::NORM_INF), 0.0);
        // Empty input is refused even by a calibrator that already holds parameters.
        QVERIFY(!fromBytes.loadParamsFromBytes({}));
    }

    // A calibration that does not reach the disk says why, and the one
    // stored before stays as it was.
    void failedSaveKeepsTheStoredCalibration()
    {
        QTemporaryDir dir;
        SymmetricCircleCalibrator calibrator = knownCalibrator(dir);
        const QString saved = dir.filePath(QStringLiteral("camera_params.yml"));
        QFile stored(saved);
        QVERIFY(stored.open(QIODevice::WriteOnly));
        // The content need not be a usable calibration: what counts is that these bytes are still
        // there after the failed save.
        stored.write("%YAML:1.0\nearlier: 1\n");
        stored.close();
        const QByteArray before = DiskFaults::readAll(saved);
        // Declared outside the block, so the result can be examined after the fault object is
        // gone.
        FileWriter::Result result;
        {
            // The fault lives for this one save and ends with the block, before the stored file is
            // read again.
            DiskFaults::WriterFault full(ENOSPC, QStringLiteral("camera_params.yml"));
            result = calibrator.saveParams(saved.toStdString());
        }
        QVERIFY(!result);
        // The system's ENOSPC has to come through as a named cause, not just as a failure.
        QCOMPARE(result.cause(), FileWriter::Cause::DiskFull);
        QCOMPARE(DiskFaults::readAll(saved), before);
    }

    // Only parameters OpenCV's undistortion accepts make a calibration; a
    // damaged file must not throw later on the capture thread.
    void parameterFilesThatLoad_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("calibrated");
        const QByteArray head = "%YAML:1.0\n---\n";
        // Rows and columns are stated separately from the data, so a row can claim a size that its
        // data does not have.
        auto matrix = [](const char *key, int rows, int cols, const char *data) {
            return QByteArray(key) + ": !!opencv-matrix\n   rows: " + QByteArray::number(rows) + "\n   cols: "
                + QByteArray::number(cols) + "\n   dt: d\n   data: [ " + data + " ]\n";
        };
        const QByteArray camera = matrix("camera_matrix", 3, 3, "900., 0., 640., 0., 905., 360., 0., 0., 1.");
        const QByteArray dist = matrix("dist_coeffs", 5, 1, "-0.1, 0.05, 0., 0., 0.");
        // This pair loads, and the rows below mostly change one thing about it. Five coefficients
        // are accepted as a column or as a row, three are not.
        QTest::newRow("column of five") << head + camera + dist << true;
        QTest::newRow("row of five") << head + camera + matrix("dist_coeffs", 1, 5, "-0.1, 0.05, 0., 0., 0.") << true;
        QTest::newRow("empty file") << QByteArray() << false;
        QTest::newRow("no camera_matrix") << head + dist << false;
        QTest::newRow("2 x 3 camera matrix") << head + matrix("camera_matrix", 2, 3, "900., 0., 640., 0., 905., 360.") + dist
                                             << false;
        QTest::newRow("three coefficients") << head + camera + matrix("dist_coeffs", 3, 1, "0.1, 0., 0.") << false;
        QTest::newRow("no coefficients") << head + camera << false;
        // .nan is a valid number in YAML, so the file parses and the refusal has to come from
        // looking at the value.
        QTest::newRow("not a number") << head + matrix("camera_matrix", 3, 3, ".nan, 0., 640., 0., 905., 360., 0., 0., 1.") + dist
                                      << false;
        QTest::newRow("not YAML") << QByteArray("camera_matrix: [[[ {") << false;
        // OpenCV's YAML parser dereferenced a null node on this one.
        QTest::newRow("damaged tag") << QByteArray("%YAML:1.0\ncamera_matrix: !!ix\n   rows: 3\n   :ocsl 3\n   dt: d\n"
                                                   "   data: [ .nan, 0 ]\n")
                                     << false;
        // OpenCV allocates the stated size before it reads the data.
        QTest::newRow("stated size of 80 GB") << head + matrix("camera_matrix", 100000, 100000, "1.") + dist << false;
        // The parameters are the good pair again; what follows them, with 300 x 1024 = 307200
        // blanks, is what gets the file refused.
        QTest::newRow("larger than any calibration")
            << head + camera + dist + "padding: 0.\n" + QByteArray(300 * 1024, ' ') << false;
        // The test writes this under a .yml name as well, so the format has to be recognised from
        // the content.
        QTest::newRow("XML as OpenCV writes it")
            << QByteArray("<?xml version=\"1.0\"?>\n<opencv_storage>\n<camera_matrix type_id=\"opencv-matrix\">\n"
                          "  <rows>3</rows>\n  <cols>3</cols>\n  <dt>d</dt>\n  <data>\n"
                          "    900. 0. 640. 0. 905.\n    360. 0. 0. 1.</data></camera_matrix>\n"
                          "<dist_coeffs type_id=\"opencv-matrix\">\n  <rows>1</rows>\n  <cols>5</cols>\n"
                          "  <dt>d</dt>\n  <data>\n    -1.0e-01 5.0e-02 0. 0. 0.</data></dist_coeffs>\n"
                          "<reprojection_error>2.5e-01</reprojection_error>\n</opencv_storage>\n")
            << true;
    }
    void parameterFilesThatLoad()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, calibrated);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("camera_params.yml"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();

        SymmetricCircleCalibrator calibrator(8, 8, 25);
        // Loading reports nothing here; a damaged file shows in isCalibrated(), and an exception
        // would fail the row.
        calibrator.loadParams(path.toStdString());
        QCOMPARE(calibrator.isCalibrated(), calibrated);
        const cv::Mat frame(48, 64, CV_8UC3, cv::Scalar(10, 20, 30));
        cv::Mat output;
        // undistort() has to agree with isCalibrated(), and when it returns false the output stays
        // empty, so a caller can go by either.
        QCOMPARE(calibrator.undistort(frame, output), calibrated);
        QCOMPARE(output.empty(), !calibrated);
    }

    void mapsAreBuiltOncePerFrameSize()
    {
        QTemporaryDir dir;
        SymmetricCircleCalibrator calibrator = knownCalibrator(dir);

        // builds is the running total, not the count for one step. The second 1920 x 1080 frame
        // leaves it at 2, while going back to 1280 x 720 makes it 3: the maps of one size are
        // kept, and changing size costs a rebuild each time.
        const struct
        {
            cv::Size size;
            int builds;
        } steps[] = {{{1280, 720}, 1}, {{1920, 1080}, 2}, {{1920, 1080}, 2}, {{1280, 720}, 3}};
        for (const auto &step : steps) {
            cv::Mat output;
            QVERIFY(calibrator.undistort(cv::Mat(step.size, CV_8UC3, cv::Scalar::all(128)), output));
            QCOMPARE(output.size(), step.size);
            QCOMPARE(calibrator.mapBuildCount(), step.builds);
        }
        // A refused frame must not touch the caller's output, so the 7 written here has to survive
        // the call.
        cv::Mat untouched(2, 2, CV_8UC1, cv::Scalar(7));
        QVERIFY(!calibrator.undistort(cv::Mat(), untouched));
        QCOMPARE(untouched.at<uchar>(1, 1), uchar(7));

        // The undistortion agrees with OpenCV's own for the same parameters.
        const cv::Mat frame = boardView(0, 0, 0, 0, 0, 0.42)(cv::Rect(0, 0, 1024, 720));
        cv::Mat mine, theirs;
        QVERIFY(calibrator.undistort(frame, mine));
        // Alpha 1.0 keeps all source pixels in view. cv::undistort() needs this same matrix, since
        // with another one the two pictures would differ in scale.
        const cv::Mat newCamera = cv::getOptimalNewCameraMatrix(knownCamera(), knownDistortion(), frame.size(), 1.0);
        cv::undistort(frame, theirs, knownCamera(), knownDistortion(), newCamera);
        // total() counts pixels, not channels, so the limit of 2.0 is the mean difference per
        // pixel with its channels added up.
        QVERIFY(cv::norm(mine, theirs, cv::NORM_L1) / frame.total() < 2.0);
    }

    void calibrationImagesLoadWithGapsSkipped()
    {
        QTemporaryDir dir;
        const cv::Mat colour(30, 40, CV_8UC3, cv::Scalar(0, 128, 255));
        cv::imwrite(dir.filePath(QStringLiteral("calib_001.jpg")).toStdString(), colour);
        cv::imwrite(dir.filePath(QStringLiteral("calib_003.jpg")).toStdString(), colour);
        cv::imwrite(dir.filePath(QStringLiteral("calib_004.jpg")).toStdString(), colour);
        SymmetricCircleCalibrator calibrator(8, 8, 25);
        // Numbers 1 to 3 are asked for, both ends included: 002 is missing and skipped, 004 lies
        // outside, and two images remain.
        const std::vector<cv::Mat> images = calibrator.loadCalibrationImages(dir.path().toStdString(), 1, 3);
        QCOMPARE(images.size(), size_t(2));
        for (const cv::Mat &image : images) {
            // The files are in colour but come back grey. Mat takes 30 rows and 40 columns, which
            // cv::Size gives as 40 x 30.
            QCOMPARE(image.type(), CV_8UC1);
            QCOMPARE(image.size(), cv::Size(40, 30));
        }
    }

    // addImage() answers whether more images are wanted, not whether this one was kept. It is true
    // for images 1 to 11 and false for the twelfth, which is stored, as well as for the
    // thirteenth, which is not.
    void capturerStopsAtTwelve()
    {
        CalibrationImageCapturer capturer(0, 15);
        QCOMPARE(capturer.targetCount(), 12);
        for (int i = 1; i <= 11; ++i)
            QVERIFY(capturer.addImage(cv::Mat(2, 2, CV_8UC1, cv::Scalar(i))));
        QVERIFY(!capturer.addImage(cv::Mat(2, 2, CV_8UC1, cv::Scalar(12))));
        QCOMPARE(capturer.capturedCount(), 12);
        QVERIFY(!capturer.addImage(cv::Mat(2, 2, CV_8UC1, cv::Scalar(13))));
        QCOMPARE(capturer.capturedCount(), 12);
        const std::vector<cv::Mat> images = capturer.images();
        // The list has 20 places however few are filled, so a user of images() has to pass over
        // the empty ones from index 12 on.
        QCOMPARE(images.size(), size_t(20));
        QCOMPARE(images[11].at<uchar>(0, 0), uchar(12));
        QVERIFY(images[12].empty());

        // Stepping back frees index 11, and the next image goes there: 14 replaces 12.
        capturer.stepBack();
        QCOMPARE(capturer.capturedCount(), 11);
        QVERIFY(!capturer.addImage(cv::Mat(2, 2, CV_8UC1, cv::Scalar(14)))); // the twelfth again
        QCOMPARE(capturer.images()[11].at<uchar>(0, 0), uchar(14));
        // One set of corners goes in first, so that finding none after clear() proves something.
        capturer.addCorners({{1, 2}}, {5});
        capturer.clear();
        QCOMPARE(capturer.capturedCount(), 0);
        QVERIFY(capturer.corners().empty());
    }

    // A view taken back and retaken: the calibration sees the new corners
    // in its place, not both.
    void steppingBackDropsTheViewsCorners()
    {
        CalibrationImageCapturer capturer(0, 15);
        // Corners are added before their image, the order in which one view is recorded.
        for (int i = 0; i < 3; ++i) {
            capturer.addCorners({{float(i), 0}}, {i});
            capturer.addImage(cv::Mat(2, 2, CV_8UC1, cv::Scalar(i)));
        }
        // The ids go from {0}, {1}, {2} to {0}, {1}, and the retaken view then makes them {0},
        // {1}, {9}. Without dropping the corners too, there would be four sets for three images.
        capturer.stepBack();
        capturer.addCorners({{9, 9}}, {9});
        capturer.addImage(cv::Mat(2, 2, CV_8UC1, cv::Scalar(9)));
        QCOMPARE(capturer.capturedCount(), 3);
        QCOMPARE(capturer.ids(), (std::vector<std::vector<int>> {{0}, {1}, {9}}));
        QCOMPARE(capturer.corners().size(), size_t(3));
    }
};

VELTRANE_TEST(TestCameraCalibrator)
#include "tst_CameraCalibrator.moc"
