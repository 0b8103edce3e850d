/*
 * Checks the calibration that turns nine marks or a 5 x 5 board into a correction matrix, a region
 * and millimetre scales. Marks are computed on an ideal grid, sometimes tilted by a known matrix,
 * and the correction has to bring them back to a square grid. Results land in three places: the
 * correction object, library-wide scale variables and the settings file, so cases look at all
 * three where it matters. init() therefore resets that shared state before a case runs. Failed
 * calibrations are compared with a snapshot taken just before.
 */
#include "ConfigSettings.h"
#include "ObjectRegistry.h"
#include "calibration/NinePointsCorrection.h"
#include "settings/VisionSettings.h"
#include "settings/VisionValues.h"
#include "widgets/VisionPrompt.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QRandomGenerator>
#include <QSettings>
#include "TestWait.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <memory>

#include "CircleSheets.h"
#include "TestRegistry.h"
#include "VisionTestFolder.h"

namespace {
// Returns the points row by row from the top left, the order the sorting functions are expected to
// restore.
QList<QPointF> gridPoints(QPointF centre, double spacing, int n)
{
    QList<QPointF> points;
    // Half the grid's width, which puts the middle on centre: three points 100 apart get the
    // offsets -100, 0 and 100.
    const double start = (n - 1) * spacing / 2;
    for (int row = 0; row < n; ++row)
        for (int col = 0; col < n; ++col)
            points << centre + QPointF(col * spacing - start, row * spacing - start);
    return points;
}

// The fixed seed gives the same order on each run, so a failing order can be repeated.
QList<QPointF> shuffled(QList<QPointF> points, int seed)
{
    // Swaps from the end towards the front. bounded(i + 1) yields 0 to i, so a point may also stay
    // where it is.
    QRandomGenerator random(seed);
    for (int i = points.size() - 1; i > 0; --i)
        points.swapItemsAt(i, random.bounded(i + 1));
    return points;
}

// Narrows to float, the type cv::perspectiveTransform is given here; comparisons after it need a
// tolerance for that.
std::vector<cv::Point2f> toCv(const QList<QPointF> &points)
{
    std::vector<cv::Point2f> result;
    for (const QPointF &p : points)
        result.emplace_back(float(p.x()), float(p.y()));
    return result;
}

// Applies the full perspective mapping, including the division by the third coordinate.
std::vector<cv::Point2f> project(const cv::Mat &h, const QList<QPointF> &points)
{
    std::vector<cv::Point2f> out;
    cv::perspectiveTransform(toCv(points), out, h);
    return out;
}

QList<QPointF> toQt(const std::vector<cv::Point2f> &points)
{
    QList<QPointF> result;
    for (const cv::Point2f &p : points)
        result << QPointF(p.x, p.y);
    return result;
}

// A mild camera tilt: a few degrees of rotation, shear and perspective.
cv::Mat cameraTilt()
{
    // The point (600, 500) becomes (637, 496) with divisor 1.002, which is about (635.7, 495.0).
    // The divisor changes over the picture, so no rotation or scaling alone could undo the tilt.
    return (cv::Mat_<double>(3, 3) << 0.97, 0.05, 30, -0.04, 1.02, 10, 1e-5, -0.8e-5, 1);
}

// Everything a calibration may change, to compare before and after.
struct Snapshot
{
    // Filled by position in of() and compared by count in operator==, so another scale has to be
    // added in all three places.
    double scales[5];
    int sizes[2];
    QString matrix;
    QString roi;
    double physicalLength, pixelLength;
    QByteArray file;

    // The matrix and the region are kept as text, which copies them: a cv::Mat member would share
    // its pixels with the correction and change along with it.
    static Snapshot of(const NinePointsCorrection &correction)
    {
        QFile file(VisionSettings::visionSettingsPath());
        file.open(QIODevice::ReadOnly);
        // The values follow the order in which the members are declared; swapping two of the same
        // type would compile unnoticed.
        return {{Redcorrect_scale, Redcorrect_scaleY, Bluecorrect_scale, RedMesure_Scale, BlueMesure_Scale},
                {ImageWidth, ImageHeight},
                NinePointsCorrection::matToString(correction.rotationMatrix),
                NinePointsCorrection::rectToString(correction.m_roiRect),
                correction.physicalLength,
                correction.pixelLength,
                file.readAll()};
    }
    // Compares doubles exactly on purpose: after a failed run nothing may have been recomputed,
    // not even to nearly the same value.
    bool operator==(const Snapshot &o) const
    {
        return std::equal(scales, scales + 5, o.scales) && sizes[0] == o.sizes[0] && sizes[1] == o.sizes[1]
            && matrix == o.matrix && roi == o.roi && physicalLength == o.physicalLength && pixelLength == o.pixelLength
            && file == o.file;
    }
};

bool relativelyClose(double a, double b)
{
    // The tolerance scales with the larger value: about 3.3e-7 for 0.33. It shrinks to nothing at
    // 0, so comparisons with 0 use QCOMPARE.
    return std::abs(a - b) <= 1e-6 * std::max(std::abs(a), std::abs(b));
}
} // namespace

class TestNinePointsCorrection : public QObject
{
    Q_OBJECT

    std::unique_ptr<ConfigSettings> m_settings;

    // Opens the settings file by itself instead of asking the object under test. A missing key
    // gives an invalid value, which reads as an empty string or 0.
    QVariant stored(const char *key)
    {
        QSettings file(VisionSettings::visionSettingsPath(), QSettings::IniFormat);
        return file.value(QStringLiteral("VisionCorrection/") + QLatin1String(key));
    }

private slots:
    // Qt runs this before each test function, and again for each data row.
    void init()
    {
        startVisionFromScratch();
        // Emptying the data folder removed this one too, so it is made again before the settings
        // object is built.
        QDir().mkpath(VisionSettings::markConfigFolder());
        m_settings = std::make_unique<ConfigSettings>(VisionSettings::visionSettingsPath());
        // Registers a plain pointer while m_settings keeps the ownership, so the object must live
        // until cleanup().
        ObjectRegistry::registerObject(m_settings.get(), QStringLiteral("ConfigSettings"));
    }
    // Ends the settings object before the next init() empties the folder that holds its file.
    void cleanup() { m_settings.reset(); }

    // Building the object is enough to put the empty region into the file, but a stored zero
    // region without a matrix must not count as a calibration.
    void firstStartStoresNoCorrection()
    {
        NinePointsCorrection correction;
        QCOMPARE(stored("rotationMatrix").toString(), QString());
        QCOMPARE(stored("m_roiRect").toString(), QStringLiteral("0,0,0,0"));
        QVERIFY(!correction.loadCalibration());
        QVERIFY(correction.getRotationMatrix().empty());
        QCOMPARE(correction.getRoiRect(), cv::Rect2d(0, 0, 0, 0));
    }

    // An exact grid 100 px apart, picked in any order.
    void calibrateFromPoints_data()
    {
        QTest::addColumn<QList<QPointF>>("points");
        QTest::addColumn<int>("red");
        const QList<QPointF> grid = gridPoints({600, 500}, 100, 3);
        // The rows differ in order and colour alone, so the same expected numbers hold for all
        // four.
        QTest::newRow("grid order, red") << grid << 1;
        QList<QPointF> reversed(grid.rbegin(), grid.rend());
        QTest::newRow("reversed, red") << reversed << 1;
        QTest::newRow("shuffled 1, red") << shuffled(grid, 1) << 1;
        QTest::newRow("shuffled 2, blue") << shuffled(grid, 2) << 0;
    }

    void calibrateFromPoints()
    {
        QFETCH(QList<QPointF>, points);
        QFETCH(int, red);

        NinePointsCorrection correction;
        QVERIFY(correction.calibrateFromPoints(cv::Mat(1000, 1200, CV_8UC3, cv::Scalar(200, 200, 200)), red, points));
        // Field 110 mm: marks 33 mm apart, region side 110 mm in pixels.
        QCOMPARE(correction.physicalLength, 33.0);
        // 33 mm over 100 pixels gives the 0.33 mm per pixel used below.
        QCOMPARE(correction.pixelLength, 100.0);
        // 110 / 0.33 is about 333.33 pixels. Centred on the middle mark at (600, 500), the region
        // starts at about (433.33, 333.33).
        const double side = 110 / 0.33;
        QVERIFY(std::abs(correction.m_roiRect.width - side) < 1e-9);
        QCOMPARE(correction.m_roiRect.width, correction.m_roiRect.height);
        QVERIFY(std::abs(correction.m_roiRect.x - (600 - side / 2)) < 1e-9);
        QVERIFY(std::abs(correction.m_roiRect.y - (500 - side / 2)) < 1e-9);
        // The marks already form a square grid, so the correction has nothing to do and must be
        // the identity.
        QVERIFY(cv::norm(correction.rotationMatrix, cv::Mat::eye(3, 3, CV_64F), cv::NORM_INF) < 1e-6);

        const double mmPerPixel = red ? Redcorrect_scale : Bluecorrect_scale;
        const double pixelsPerMm = red ? RedMesure_Scale : BlueMesure_Scale;
        QVERIFY(relativelyClose(mmPerPixel, 0.33));
        QVERIFY(relativelyClose(pixelsPerMm, 1 / 0.33));
        // The scale of the other colour keeps its start-up value 0: a calibration belongs to one
        // colour.
        QCOMPARE(red ? Bluecorrect_scale : Redcorrect_scale, 0.0);
        if (red)
            QVERIFY(relativelyClose(Redcorrect_scaleY, 0.33));

        // The keys read back within six significant digits.
        QVERIFY(relativelyClose(stored(red ? "Redcorrect_scale" : "Bluecorrect_scale").toDouble(), mmPerPixel));
        QVERIFY(relativelyClose(stored(red ? "RedMesure_Scale" : "BlueMesure_Scale").toDouble(), pixelsPerMm));
        // A second object has nothing in memory, so what it holds came from the file.
        NinePointsCorrection reloaded;
        QVERIFY(reloaded.loadCalibration());
        // Looser than the check on the fresh matrix, because this one has been through text. The
        // region is compared without tolerance although its side is not a round number.
        QVERIFY(cv::norm(reloaded.rotationMatrix, correction.rotationMatrix, cv::NORM_INF) < 1e-5);
        QCOMPARE(reloaded.m_roiRect, correction.m_roiRect);
    }

    // Nine dots photographed under a camera tilt: detected, and the
    // correction lays them on a square grid again.
    void warpedSheetIsCorrected()
    {
        const QList<QPointF> marks = gridPoints({600, 500}, 300, 3);
        std::vector<Dot> dots;
        for (const QPointF &p : marks)
            dots.push_back({cv::Point2f(p.x(), p.y()), 40});
        const cv::Mat flat = drawSheet({1200, 1000}, dots);
        cv::Mat photo;
        // warpPerspective takes the matrix as flat to photo, so project() with the same matrix
        // gives the true mark positions. Replicating the border keeps the uncovered edges light;
        // the default black could appear as extra dark shapes.
        cv::warpPerspective(flat, photo, cameraTilt(), flat.size(), cv::INTER_LINEAR, cv::BORDER_REPLICATE);
        const std::vector<cv::Point2f> truth = project(cameraTilt(), marks);

        NinePointsCorrection correction;
        QVERIFY(correction.autoCalibrate(photo, 1));
        QCOMPARE(correction.detectedCircles.size(), size_t(9));
        // Sorts a copy, so the object's own list keeps its order.
        std::vector<GridCircle> found = correction.detectedCircles;
        NinePointsCorrection::sortCircles3x3(found);
        const cv::Point2f centre(found[4].x, found[4].y);
        // The pixel length is the horizontal distance between the first two marks of the top row
        // as photographed, not the 300 pixels of the flat sheet.
        QVERIFY(std::abs(correction.pixelLength - (found[1].x - found[0].x)) < 1e-4);

        std::vector<cv::Point2f> corrected;
        // Maps the computed positions and not the detected ones, so an error in detection shows
        // here too. Sorting makes index i mean the same mark in both grids.
        cv::perspectiveTransform(toCv(NinePointsCorrection::sortGrid3x3(toQt(truth))), corrected,
                                 correction.rotationMatrix);
        const double p = correction.pixelLength;
        for (int i = 0; i < 9; ++i) {
            // The ideal grid keeps the photographed middle mark in place. Index 5, for example, is
            // column 1 and row 0, one spacing to the right of the centre.
            const cv::Point2f ideal = centre + cv::Point2f(float((i % 3 - 1) * p), float((i / 3 - 1) * p));
            QVERIFY2(cv::norm(corrected[i] - ideal) < 0.5,
                     qPrintable(QStringLiteral("mark %1 off by %2 px").arg(i).arg(cv::norm(corrected[i] - ideal))));
        }
        // The corrected picture is square-pixelled: one scale for both axes.
        QVERIFY(relativelyClose(Redcorrect_scale, 33.0 / p));
        QCOMPARE(Redcorrect_scaleY, Redcorrect_scale);
        QVERIFY(RedMesure_Scale > 0);
    }

    // A 5 x 5 board under the same tilt.
    void boardUnderTiltIsCorrected()
    {
        const QList<QPointF> corners = gridPoints({600, 500}, 80, 5);
        const std::vector<cv::Point2f> photographed = project(cameraTilt(), corners);
        NinePointsCorrection correction;
        QVERIFY(correction.calibrateFromBoard(cv::Mat(1000, 1200, CV_8UC1, cv::Scalar(128)), 1,
                                              shuffled(toQt(photographed), 3)));
        std::vector<cv::Point2f> corrected;
        // The sort works in place, so the lambda sorts its own list and hands it back, which lets
        // the result be const.
        const QList<QPointF> sorted = [&] {
            QList<QPointF> list = toQt(photographed);
            NinePointsCorrection::sortGridNxN(list, 5);
            return list;
        }();
        cv::perspectiveTransform(toCv(sorted), corrected, correction.rotationMatrix);
        // In row order, index 4 is the top right corner and 20 the bottom left. Four gaps lie
        // along each side, hence the division.
        const double gx = (corrected[4].x - corrected[0].x) / 4, gy = (corrected[20].y - corrected[0].y) / 4;
        QVERIFY(std::abs(gx - gy) < 0.01);
        for (int i = 0; i < 25; ++i) {
            const cv::Point2f step(float((i % 5) * gx), float((i / 5) * gy));
            QVERIFY(cv::norm(corrected[i] - (corrected[0] + step)) < 0.05);
        }
        // The length covers the whole side of the board: four squares of 25 mm, which is where the
        // 25 in the next check comes from.
        QCOMPARE(correction.physicalLength, 100.0);
        QVERIFY(relativelyClose(Redcorrect_scale, 25.0 / gx));
        QVERIFY(correction.m_roiRect.width > 0);
    }

    void gridSorting_data()
    {
        QTest::addColumn<QList<QPointF>>("points");
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("sorts");
        QTest::newRow("nine points") << shuffled(gridPoints({0, 0}, 10, 3), 4) << 3 << true;
        // Dropping the first point after shuffling removes some mark of the grid, not necessarily
        // a corner.
        QTest::newRow("eight points") << shuffled(gridPoints({0, 0}, 10, 3), 5).mid(1) << 3 << false;
        QTest::newRow("ten points") << (gridPoints({0, 0}, 10, 3) << QPointF(1, 1)) << 3 << false;
        QTest::newRow("twenty-five points") << shuffled(gridPoints({5, 5}, 7, 5), 6) << 5 << true;
    }

    void gridSorting()
    {
        QFETCH(QList<QPointF>, points);
        QFETCH(int, n);
        QFETCH(bool, sorts);

        QList<QPointF> inPlace = points;
        NinePointsCorrection::sortGridNxN(inPlace, n);
        // The sorted grid is rebuilt here from n, not taken from the row. A new row that should
        // sort has to use centre (0, 0) and spacing 10 for n = 3, or centre (5, 5) and spacing 7
        // otherwise.
        const QList<QPointF> expected =
            sorts ? gridPoints(n == 3 ? QPointF(0, 0) : QPointF(5, 5), n == 3 ? 10 : 7, n) : points;
        // With a wrong number of points the in-place sort leaves the list as it was, while
        // sortGrid3x3() answers with an empty list.
        QCOMPARE(inPlace, expected);
        if (n == 3)
            QCOMPARE(NinePointsCorrection::sortGrid3x3(points), sorts ? expected : QList<QPointF>());
    }

    void medianSpacing_data()
    {
        QTest::addColumn<QList<QPointF>>("points");
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("spacing");
        QTest::newRow("regular 3x3") << gridPoints({0, 0}, 12, 3) << 3 << 12.0;
        QList<QPointF> pair = gridPoints({0, 0}, 12, 3);
        // Moves marks 1 and 3 onto the corner. Of the twelve row and column neighbours, two are
        // then 0 apart, six 12, two about 17 and two 24, so the median of the non-zero ones is
        // still 12.
        pair[1] = pair[0];
        pair[3] = pair[0];
        // Neighbours 0-1 and 0-3 coincide; their zero distances do not pull
        // the median down.
        QTest::newRow("coincident neighbours") << pair << 3 << 12.0;
        // With no distance above 0 there is no spacing to report, and -1 says so, as it does for a
        // wrong count.
        QTest::newRow("all coincident") << QList<QPointF>(4, QPointF(3, 3)) << 2 << -1.0;
        QTest::newRow("wrong count") << gridPoints({0, 0}, 12, 3).mid(1) << 3 << -1.0;
    }

    void medianSpacing()
    {
        QFETCH(QList<QPointF>, points);
        QFETCH(int, n);
        QFETCH(double, spacing);
        QCOMPARE(NinePointsCorrection::medianSpacing(toCv(points), n), spacing);
    }

    void offsetClampsAtTheLeftEdge()
    {
        NinePointsCorrection correction;
        QTest::ignoreMessage(QtWarningMsg, "标定矩阵为空，无法应用偏移");
        correction.applyOffset(1, 1, 4);
        QVERIFY(correction.rotationMatrix.empty());

        correction.rotationMatrix = cv::Mat::eye(3, 3, CV_64F);
        correction.m_roiRect = cv::Rect2d(10, 20, 300, 300);
        // Moves by -5 and 2 steps of 4 pixels, that is -20 and 8. The region goes from x 10 to
        // -10, held at 0, and from y 20 to 28.
        correction.applyOffset(-5, 2, 4);
        QCOMPARE(correction.m_roiRect, cv::Rect2d(0, 28, 300, 300));
        // The matrix shifts opposite to the region and by the full 20, although the region itself
        // could move only 10 before the edge.
        QCOMPARE(correction.rotationMatrix.at<double>(0, 2), 20.0);
        QCOMPARE(correction.rotationMatrix.at<double>(1, 2), -8.0);
        // The offset reaches the file at once, without a separate save.
        QCOMPARE(stored("m_roiRect").toString(), QStringLiteral("0,28,300,300"));
    }

    // A calibration that fails leaves the file and the correction in memory
    // exactly as they were.
    void failedCalibrationChangesNothing_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QList<QPointF>>("points");
        const QList<QPointF> grid = gridPoints({600, 500}, 100, 3);
        QList<QPointF> line;
        // All points lie on one diagonal, so the count is right but no plane mapping can be
        // derived from them.
        for (int i = 0; i < 9; ++i)
            line << QPointF(100 + 40 * i, 100 + 40 * i);
        QList<QPointF> boardLine;
        for (int i = 0; i < 25; ++i)
            boardLine << QPointF(100 + 20 * i, 100 + 20 * i);
        QTest::newRow("eight points") << "points" << grid.mid(1);
        QTest::newRow("nine points on a line") << "points" << line;
        QTest::newRow("nine coincident points") << "points" << QList<QPointF>(9, QPointF(5, 5));
        QTest::newRow("board of 24 points") << "board" << gridPoints({600, 500}, 50, 5).mid(1);
        QTest::newRow("board on a line") << "board" << boardLine;
        QTest::newRow("no marks to detect") << "auto" << QList<QPointF>();
        // The points are good here; the method text makes the case set the field size to 0, so
        // that no usable millimetre length is left.
        QTest::newRow("field size 0") << "points, field 0" << grid;
    }

    void failedCalibrationChangesNothing()
    {
        QFETCH(QString, method);
        QFETCH(QList<QPointF>, points);

        NinePointsCorrection correction;
        const cv::Mat picture(1000, 1200, CV_8UC3, cv::Scalar(200, 200, 200));
        // Begins from a successful calibration with another centre and spacing, so there is a
        // matrix, a region and a file to lose.
        QVERIFY(correction.calibrateFromPoints(picture, 1, gridPoints({500, 450}, 90, 3)));
        Bluecorrect_scale = 0.5; // a scale no calibration here computes
        const Snapshot before = Snapshot::of(correction);

        bool result = true;
        if (method == "points, field 0") {
            // Set after the snapshot, so storing the new field size in the settings file would
            // also count as a change.
            correction.setMirrorSize(0);
            result = correction.calibrateFromPoints(picture, 1, points);
        } else if (method == "points")
            result = correction.calibrateFromPoints(picture, 1, points);
        else if (method == "board")
            result = correction.calibrateFromBoard(picture, 1, points);
        else
            result = correction.autoCalibrate(picture, 1);
        QVERIFY(!result);
        QVERIFY(Snapshot::of(correction) == before);
    }

    void storedMatrixTexts_data()
    {
        QTest::addColumn<QString>("matrix");
        QTest::addColumn<bool>("loads");
        // Rows are separated by semicolons and values by commas. Texts that load are compared with
        // matToString() afterwards, so they must be spelt as it prints them, such as 1.5e-05.
        QTest::newRow("three rows of three") << "1,0,2.5;0,1,-3;0,0,1" << true;
        QTest::newRow("scientific values") << "1.00002,1.5e-05,-12.3;0,0.99,4;1e-06,0,1" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("ragged row") << "1,0,0;0,1;0,0,1" << false;
        QTest::newRow("long row") << "1,0,0;0,1,0,7;0,0,1" << false;
        QTest::newRow("two rows") << "1,0,0;0,1,0" << false;
        QTest::newRow("four rows") << "1,0,0;0,1,0;0,0,1;0,0,0" << false;
        // "nan" and "inf" can pass as numbers when converted, so the loader has to check that the
        // values are finite as well.
        QTest::newRow("nan") << "nan,0,0;0,1,0;0,0,1" << false;
        QTest::newRow("infinity") << "1,0,0;0,inf,0;0,0,1" << false;
        QTest::newRow("words") << "a,b,c;d,e,f;g,h,i" << false;
    }

    void storedMatrixTexts()
    {
        QFETCH(QString, matrix);
        QFETCH(bool, loads);
        {
            // The block ends the QSettings object, which writes its changes to disk, before the
            // correction is built and reads them.
            QSettings file(VisionSettings::visionSettingsPath(), QSettings::IniFormat);
            file.setValue("VisionCorrection/rotationMatrix", matrix);
            file.setValue("VisionCorrection/m_roiRect", "10,20,300,300");
        }
        NinePointsCorrection correction;
        QCOMPARE(correction.loadCalibration(), loads);
        QCOMPARE(correction.rotationMatrix.empty(), !loads);
        if (loads)
            QCOMPARE(NinePointsCorrection::matToString(correction.rotationMatrix), matrix);
        // The region loads even where the matrix is refused, so a valid region alone does not mean
        // there is a calibration.
        QCOMPARE(correction.getRoiRect(), cv::Rect2d(10, 20, 300, 300));
    }

    void detectionWithoutPictureTellsTheOperator()
    {
        QStringList told;
        // Answers the prompt in place of an operator and records its text; without it a modal
        // dialog would wait for input. The object must stay alive during the call.
        VisionPrompt::Answers answers([&](QDialog *dialog) {
            told << dialog->findChild<QLabel *>(QStringLiteral("tipLabel"))->text();
            return 0;
        });
        NinePointsCorrection correction;
        QVERIFY(!correction.autoCalibrate(cv::Mat(), 1));
        // Comparing the whole list also makes sure that the prompt came exactly once.
        QCOMPARE(told, QStringList{QStringLiteral("还未加载标定图像")});
    }

    void resetForgetsTheCorrectionOnly()
    {
        NinePointsCorrection correction;
        QVERIFY(correction.calibrateFromPoints(cv::Mat(1000, 1200, CV_8UC3), 1, gridPoints({600, 500}, 100, 3)));
        // Kept to show that the reset spares this scale, in memory and in the file, while the
        // matrix, the region and RedMesure_Scale are cleared in both.
        const double scale = Redcorrect_scale;
        correction.resetCalibration();
        QVERIFY(correction.getRotationMatrix().empty());
        QCOMPARE(RedMesure_Scale, 0.0);
        QCOMPARE(Redcorrect_scale, scale);
        QCOMPARE(stored("rotationMatrix").toString(), QString());
        QCOMPARE(stored("m_roiRect").toString(), QStringLiteral("0,0,0,0"));
        QCOMPARE(stored("RedMesure_Scale").toDouble(), 0.0);
        QVERIFY(relativelyClose(stored("Redcorrect_scale").toDouble(), scale));
        // The cleared file must look like a first start: loading finds no calibration.
        QVERIFY(!correction.loadCalibration());
    }
};

VELTRANE_TEST(TestNinePointsCorrection)
#include "tst_NinePointsCorrection.moc"
