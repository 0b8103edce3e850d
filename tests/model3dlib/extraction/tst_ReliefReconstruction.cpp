/*
 * Checks how a colour image and a depth image become a layered point relief, at three depths. Some
 * tests call the raster step through points() and compare its points with values worked out here.
 * Others run the whole task with a Recorder, whose callbacks keep the progress, layers, gaps and
 * previews for checking after the call returns. The last one goes through the pipeline object and
 * its signals. They share the global algoStopRequested flag, which is cleared around each test
 * because a set flag cancels a directly called task.
 */
#include "algo/AlgoStop.h"
#include "relief/ReliefRaster.h"
#include "relief/ReliefReconstructPipeline.h"
#include "relief/ReliefReconstructTask.h"
#include "slicing/LayerSlicing.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include "TestWait.h"

#include <opencv2/imgcodecs.hpp>

#include <cmath>
#include <limits>
#include <memory>
#include <set>

#include "SignalLog.h"
#include "TestRegistry.h"

namespace {
// Encodes through a temporary vector. The QByteArray constructor that takes a pointer and a length
// makes its own copy, so the result stays valid after the vector is gone.
QByteArray png(const cv::Mat &image)
{
    std::vector<unsigned char> bytes;
    cv::imencode(".png", image, bytes);
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
}

// A side × side colour image of one BGRA value and a one-channel depth image
// of one raw value. At width 1 and resolution side the raster is the image
// itself, so each pixel is one raster point.
ReliefReconstructParams uniformPair(int side, const cv::Scalar &bgra, double depth,
                                    int depthType = CV_8UC1)
{
    // With side 16 the width of 1 and resolution of 16 give 16 columns at a pitch of 1/16. That
    // pitch is an exact binary fraction, which lets the tests compare coordinates without a
    // tolerance. One layer is set, so a test that needs a second one must raise layerCount itself.
    ReliefReconstructParams params;
    params.colorImage = png(cv::Mat(side, side, CV_8UC4, bgra));
    params.depthImage = png(cv::Mat(side, side, depthType, cv::Scalar(depth)));
    params.reliefWidth = 1.0f;
    params.reliefHeight = 1.0f;
    params.resolution = float(side);
    params.layerCount = 1;
    return params;
}

// Runs only the raster step, without slicing or callbacks. A failure is just printed, so a caller
// notices it through the number of points it gets back.
std::vector<ReliefPoint> points(const ReliefReconstructParams &params)
{
    std::vector<ReliefPoint> result;
    QString error;
    if (!reliefPointsFromImages(params, result, error))
        qWarning() << error;
    return result;
}

// The 8 × 8 Bayer index of a pixel, its columns shifted by four in every
// other band of eight rows.
int bayerIndex(int row, int column)
{
    static const int bayer[8][8] = {
        {0, 32, 8, 40, 2, 34, 10, 42},  {48, 16, 56, 24, 50, 18, 58, 26},
        {12, 44, 4, 36, 14, 46, 6, 38}, {60, 28, 52, 20, 62, 30, 54, 22},
        {3, 35, 11, 43, 1, 33, 9, 41},  {51, 19, 59, 27, 49, 17, 57, 25},
        {15, 47, 7, 39, 13, 45, 5, 37}, {63, 31, 55, 23, 61, 29, 53, 21},
    };
    // The band shift makes the pattern repeat every 16 rows instead of every 8. For row 8, column
    // 4 the band is odd, so the column becomes (4 + 4) % 8 = 0 and the index is 0, the same as for
    // row 0, column 0.
    return bayer[row % 8][(column + 4 * ((row / 8) % 2)) % 8];
}

// Keeps what a run reports, in the order it arrives. Entry i of stages belongs to entry i of
// percents, since one callback fills both.
struct Recorder
{
    QList<int> percents;
    QStringList stages;
    QList<PlaneLayers> results;
    QList<QList<float>> spaces;
    QList<QList<QList<Vertex>>> previews;

    ReliefReport report()
    {
        // The callbacks capture this recorder by pointer, so it has to stay in place and outlive
        // the run that holds the report. They append without a lock, which suits the tests here
        // that call the task directly and read the lists once it has returned.
        ReliefReport report;
        report.progress = [this](const QString &stage, int percent) {
            stages.append(stage);
            percents.append(percent);
        };
        report.reliefData = [this](const PlaneLayers &layers, float, const QList<float> &gaps) {
            results.append(layers);
            spaces.append(gaps);
        };
        report.processedContours = [this](const QList<QList<Vertex>> &preview) {
            previews.append(preview);
        };
        return report;
    }
};
} // namespace

class TestReliefReconstruction : public QObject
{
    Q_OBJECT

private slots:
    // The flag is global and outlives a test. A failing QVERIFY or QCOMPARE leaves the test
    // function early, so resetting it at the end of a test body would not be enough; Qt Test calls
    // init() and cleanup() around each data row.
    void init() { algoStopRequested.store(false); }
    void cleanup() { algoStopRequested.store(false); }

    // Each row is a uniform 16 × 16 pair, so either all 256 pixels give a point or none does.
    // White passes the whole dither matrix, which leaves depth and alpha as the only reasons for a
    // pixel to drop out.
    void pixelsThatGivePoints_data()
    {
        QTest::addColumn<int>("depthType");
        QTest::addColumn<double>("depth");
        QTest::addColumn<int>("alpha");
        QTest::addColumn<int>("alphaThreshold");
        QTest::addColumn<int>("expected");
        // The depth mask works on the raw value, with the same limit for 8 and 16 bits: 10 is
        // still masked and 11 is the first to be kept. A 16-bit depth is therefore not scaled down
        // to a byte before this comparison.
        QTest::newRow("8-bit depth 10 masks") << int(CV_8UC1) << 10.0 << 255 << 5 << 0;
        QTest::newRow("8-bit depth 11 keeps") << int(CV_8UC1) << 11.0 << 255 << 5 << 256;
        QTest::newRow("16-bit depth 10 masks") << int(CV_16UC1) << 10.0 << 255 << 5 << 0;
        QTest::newRow("16-bit depth 11 keeps") << int(CV_16UC1) << 11.0 << 255 << 5 << 256;
        QTest::newRow("float depth is never masked") << int(CV_32FC1) << 0.0 << 255 << 5 << 256;
        // The comparison with the threshold is strict: an alpha equal to it gives no point.
        QTest::newRow("alpha at the threshold") << int(CV_8UC1) << 200.0 << 5 << 5 << 0;
        QTest::newRow("alpha one above") << int(CV_8UC1) << 200.0 << 6 << 5 << 256;
        // 300 does not fit in a byte and wraps to 300 - 256 = 44, so an alpha of 45 is just above
        // it. Without the wrap no 8-bit alpha could pass and the count would be 0.
        QTest::newRow("threshold read as a byte") << int(CV_8UC1) << 200.0 << 45 << 300 << 256;
    }

    void pixelsThatGivePoints()
    {
        QFETCH(int, depthType);
        QFETCH(double, depth);
        QFETCH(int, alpha);
        QFETCH(int, alphaThreshold);
        QFETCH(int, expected);
        ReliefReconstructParams params = uniformPair(16, cv::Scalar(255, 255, 255, alpha), depth,
                                                     depthType);
        if (depthType == CV_32FC1) {
            // PNG holds no floats; TIFF does.
            std::vector<unsigned char> bytes;
            QVERIFY(cv::imencode(".tiff", cv::Mat(16, 16, CV_32FC1, cv::Scalar(depth)), bytes));
            params.depthImage = QByteArray(reinterpret_cast<const char *>(bytes.data()),
                                           qsizetype(bytes.size()));
        }
        // Set after the images because uniformPair() leaves the threshold at its default.
        params.alphaThreshold = alphaThreshold;
        QCOMPARE(int(points(params).size()), expected);
    }

    void greyAgainstTheDitherMatrix_data()
    {
        QTest::addColumn<int>("grey");
        // A point needs a grey strictly above index × 3.984375. Grey 0 fails even index 0, and
        // grey 128 passes indices 0 to 32, since 32 gives 127.5 and 33 gives about 131.5. The
        // highest index, 63, gives about 251.02, so 252 is the first whole grey to pass
        // everywhere.
        QTest::newRow("grey 0 equals threshold 0") << 0;
        QTest::newRow("grey 1 passes threshold 0 only") << 1;
        QTest::newRow("grey 128") << 128;
        QTest::newRow("grey 252 passes all") << 252;
    }

    void greyAgainstTheDitherMatrix()
    {
        QFETCH(int, grey);
        const std::vector<ReliefPoint> result
            = points(uniformPair(16, cv::Scalar(grey, grey, grey, 255), 100.0));
        // Turns coordinates back into pixels by multiplying with 16, the inverse of the pitch.
        // Rows run towards negative z, hence the sign, and lround absorbs any small float error.
        // Comparing sets checks which pixels are kept, whatever their order.
        std::set<std::pair<int, int>> kept;
        for (const ReliefPoint &point : result)
            kept.insert({int(std::lround(-point.z * 16.0f)), int(std::lround(point.x * 16.0f))});
        std::set<std::pair<int, int>> expected;
        for (int row = 0; row < 16; ++row)
            for (int column = 0; column < 16; ++column)
                if (float(grey) > float(bayerIndex(row, column)) * 3.984375f)
                    expected.insert({row, column});
        QCOMPARE(kept, expected);
        if (grey == 1) {
            // Rows 8 to 15 take the matrix four columns further on.
            QVERIFY(kept.count({0, 0}) && kept.count({0, 8}) && !kept.count({0, 4}));
            QVERIFY(kept.count({8, 4}) && kept.count({8, 12}) && !kept.count({8, 0}));
        }
    }

    // The first point layer, computed pixel by pixel from the images alone.
    void firstLayerMatchesADirectLoop()
    {
        // Random colours, alphas and depths from a fixed seed mix the dither, alpha and depth
        // rules in one image, and a failure can be repeated with the same pixels.
        const int side = 16;
        cv::Mat colours(side, side, CV_8UC4);
        cv::Mat depths(side, side, CV_8UC1);
        QRandomGenerator random(2024);
        for (int row = 0; row < side; ++row) {
            for (int column = 0; column < side; ++column) {
                colours.at<cv::Vec4b>(row, column)
                    = cv::Vec4b(uchar(random.bounded(256)), uchar(random.bounded(256)),
                                uchar(random.bounded(256)), uchar(random.bounded(256)));
                depths.at<uchar>(row, column) = uchar(random.bounded(256));
            }
        }
        // Only the size settings of this pair are used; both images are replaced straight away.
        ReliefReconstructParams params = uniformPair(side, cv::Scalar(), 0.0);
        params.colorImage = png(colours);
        params.depthImage = png(depths);
        params.reliefDepth = 3.0f;
        params.depthStep = 0.1f;

        double low = 255.0;
        double high = 0.0;
        // The range is taken over the whole depth image, including pixels that the mask or the
        // dither drops later. Taking it over the kept pixels alone would change the normalised
        // heights.
        cv::minMaxLoc(depths, &low, &high);
        const float pitch = 1.0f / float(side);
        std::vector<ReliefPoint> expected;
        for (int row = 0; row < side; ++row) {
            for (int column = 0; column < side; ++column) {
                const cv::Vec4b bgra = colours.at<cv::Vec4b>(row, column);
                const int raw = depths.at<uchar>(row, column);
                // A raw depth of 10 or less acts by forcing alpha to 0, which then fails the alpha
                // test below. The 5 in that test stands for the threshold that params keeps by
                // default, so the two must agree.
                const unsigned char alpha = raw <= 10 ? 0 : bgra[3];
                // Integer grey conversion with 14 fractional bits. The weights add up to 16384 =
                // 2^14, and adding 8192, half of that, rounds to nearest. White gives 255 × 16384
                // + 8192, which shifts down to 255 exactly. Channel 2 is red because the pixels
                // are stored as BGRA.
                const int grey = (bgra[2] * 4899 + bgra[1] * 9617 + bgra[0] * 1868 + 8192) >> 14;
                if (!(float(grey) > float(bayerIndex(row, column)) * 3.984375f) || alpha <= 5)
                    continue;
                // The tiny addend keeps the division defined when the whole image has one depth.
                // The mix of float and double here and below matters, because the points are
                // compared with == and a different rounding order could change the last bit.
                const float normalised = float((double(raw) - low) / (high - low + 1e-8));
                const float height = float(double(normalised * params.reliefDepth));
                ReliefPoint point;
                point.x = float(double(column) * double(pitch));
                point.z = float(-double(row) * double(pitch));
                // Heights are rounded down to a whole number of depth steps: a height of 0.27 with
                // a step of 0.1 becomes two steps, 0.2.
                point.y = float(std::floor(double(height) / double(params.depthStep))
                                * double(params.depthStep));
                point.r = bgra[2];
                point.g = bgra[1];
                point.b = bgra[0];
                point.a = alpha;
                expected.push_back(point);
            }
        }
        const std::vector<ReliefPoint> actual = points(params);
        // Guards against a comparison that passes because hardly any pixel survived the dither and
        // the masks.
        QVERIFY(expected.size() > 20);
        QCOMPARE(actual.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            const ReliefPoint &a = actual[i];
            const ReliefPoint &e = expected[i];
            QVERIFY2(a.x == e.x && a.y == e.y && a.z == e.z && a.r == e.r && a.g == e.g
                         && a.b == e.b && a.a == e.a,
                     qPrintable(QStringLiteral("point %1: (%2, %3, %4) against (%5, %6, %7)")
                                    .arg(i).arg(a.x).arg(a.y).arg(a.z).arg(e.x).arg(e.y).arg(e.z)));
        }
    }

    void secondLayerIsStaggeredAndAbove()
    {
        ReliefReconstructParams params = uniformPair(16, cv::Scalar(255, 255, 255, 255), 50.0);
        params.layerCount = 2;
        const std::vector<ReliefPoint> result = points(params);
        QCOMPARE(int(result.size()), 2 * 256);
        const float pitch = 1.0f / 16.0f;
        const double step = double(params.depthStep);
        // A uniform depth normalises to 0; the next layer starts its offset
        // up but never less than one step above its neighbours.
        const double offset = std::sqrt(3.0) / (2.0 * 16.0) + 0.2;
        const float secondLevel
            = float(std::max(1.0, std::floor(double(float(offset)) / step)) * step);
        // Points come out layer by layer and in the same pixel order within each layer, so entry
        // 256 + i is the partner of entry i. It sits half a pitch further along x and half a pitch
        // further down the rows, which is towards negative z.
        for (int i = 0; i < 256; ++i) {
            const ReliefPoint &first = result[size_t(i)];
            const ReliefPoint &second = result[size_t(256 + i)];
            QCOMPARE(first.y, 0.0f);
            QCOMPARE(second.y, secondLevel);
            QCOMPARE(second.x, float(double(first.x) + double(pitch) * 0.5));
            QCOMPARE(second.z, float(double(first.z) - double(pitch) * 0.5));
        }
        QVERIFY(secondLevel >= float(step));
    }

    void rasterFollowsWidthAndResolution()
    {
        // 35.9 mm at 80.7 points/mm: 35 whole mm at 80, pitch 0.0125.
        ReliefReconstructParams params;
        // The image is 280 pixels wide and the raster 35 × 80 = 2800 columns, a factor of 10. The
        // single image row therefore becomes 10 raster rows, which explains the point count below.
        params.colorImage = png(cv::Mat(1, 280, CV_8UC3, cv::Scalar(255, 255, 255)));
        params.depthImage = png(cv::Mat(1, 280, CV_8UC1, cv::Scalar(200)));
        params.reliefWidth = 35.9f;
        params.resolution = 80.7f;
        params.layerCount = 1;
        const std::vector<ReliefPoint> result = points(params);
        QCOMPARE(int(result.size()), 2800 * 10);
        // The set merges the 10 rows and sorts the positions, so its size is the number of columns
        // and its first entry is the leftmost one.
        std::set<float> xs;
        for (const ReliefPoint &point : result)
            xs.insert(reliefVertex(point, params).position.x());
        QCOMPARE(int(xs.size()), 2800);
        // The shift is half of the full 35.9 mm, not half of the 35 mm that the columns cover. The
        // columns therefore run from -17.95 to about 17.04.
        QCOMPARE(*xs.begin(), -17.95f);
        QCOMPARE(*std::next(xs.begin()), float(0.0125) - 17.95f);
        QVERIFY(qAbs(*xs.rbegin() - (2799 * 0.0125f - 17.95f)) < 1e-4f);
    }

    void runOfAUniformDepth()
    {
        ReliefReconstructParams params = uniformPair(16, cv::Scalar(255, 255, 255, 255), 50.0);
        params.layerCount = 2;
        Recorder recorder;
        reliefReconstructTask(params, recorder.report());
        // A full run reports 86 and then 100, with the closing stage text on the last report. The
        // result is delivered once, not layer by layer.
        QCOMPARE(recorder.percents, (QList<int>{86, 100}));
        QCOMPARE(recorder.stages.last(), QStringLiteral("生成完毕"));
        QCOMPARE(recorder.results.size(), 1);
        const PlaneLayers &layers = recorder.results.first();
        QCOMPARE(layers.size(), 2);
        QCOMPARE(layers.at(0).first().size(), 256);
        QCOMPARE(layers.at(1).first().size(), 256);
        // Gaps lie between neighbouring layers, so two layers have one gap.
        QCOMPARE(recorder.spaces.first().size(), 1);
        QVERIFY(recorder.spaces.first().first() >= params.depthStep);
        // The preview holds every vertex of the layers, lowest layer first.
        QCOMPARE(recorder.previews.size(), 1);
        const QList<Vertex> preview = recorder.previews.first().first();
        QCOMPARE(preview.size(), 512);
        QCOMPARE(preview.first().position.z(), 0.0f);
        // The second layer starts five whole depth steps up, the level worked out in
        // secondLayerIsStaggeredAndAbove(). The last vertex has it because the preview goes from
        // the lowest layer to the highest.
        QCOMPARE(preview.last().position.z(), params.depthStep * 5.0f);
        // The source image is white, yet the preview vertex is expected to be opaque black, so
        // image colour does not carry over here.
        QCOMPARE(preview.first().color, QVector4D(0, 0, 0, 1));
    }

    // The run slices bare positions and builds each vertex once; it must
    // give exactly what slicing a stack of the raster's vertices gives.
    void runMatchesSlicingTheVertexStack()
    {
        // Builds a dome over the image centre that falls to 0 at an ellipse with half axes of 20
        // columns and 28 rows. Outside it the raw depth is 5, which is masked; at the centre it is
        // 60005, which still fits in 16 bits. This gives many heights together with a masked
        // border.
        cv::Mat colour(56, 40, CV_8UC3);
        cv::Mat depth(56, 40, CV_16UC1);
        for (int row = 0; row < colour.rows; ++row) {
            for (int column = 0; column < colour.cols; ++column) {
                const double dx = (column - 20) / 20.0;
                const double dy = (row - 28) / 28.0;
                const double dome = std::max(0.0, 1.0 - dx * dx - dy * dy);
                const auto grey = uchar(30 + 220 * dome);
                colour.at<cv::Vec3b>(row, column) = cv::Vec3b(grey, uchar(row * 4), grey);
                depth.at<unsigned short>(row, column) = (unsigned short)(5 + 60000 * dome);
            }
        }
        ReliefReconstructParams params;
        params.colorImage = png(colour);
        params.depthImage = png(depth);
        params.reliefWidth = 4.0f;
        params.reliefHeight = 5.6f;
        params.resolution = 12.0f;
        params.layerCount = 3;
        Recorder recorder;
        reliefReconstructTask(params, recorder.report());
        QCOMPARE(recorder.results.size(), 1);

        // The reference path starts from the same raster points but turns them all into vertices
        // first and puts them into a stack of one layer with one group.
        QList<Vertex> vertices;
        for (const ReliefPoint &point : points(params))
            vertices.append(reliefVertex(point, params));
        LayerStack layers{LayerGroups{vertices}};
        QList<float> gaps;
        // Slicing replaces that single layer with the sliced ones in place and fills gaps, so it
        // has to come before the projection and the flattening that read the stack.
        QVERIFY(sliceIntoQuantizedLayers(layers, QVector3D(0, 0, 1), gaps, QVector3D(1, 0, 0),
                                         QVector3D(0, 1, 0), params.depthStep));
        QVERIFY(layers.size() > 10);
        QCOMPARE(recorder.results.first(),
                 projectLayersToPlane(layers, QVector3D(1, 0, 0), QVector3D(0, 1, 0)));
        QCOMPARE(recorder.spaces.first(), gaps);
        const QList<Vertex> expected = flattenLayers(layers).points;
        const QList<Vertex> preview = recorder.previews.first().first();
        QCOMPARE(preview.size(), expected.size());
        for (qsizetype i = 0; i < preview.size(); ++i) {
            QCOMPARE(preview[i].position, expected[i].position);
            QCOMPARE(preview[i].color, expected[i].color);
        }
    }

    void noLayersStillCloses()
    {
        ReliefReconstructParams params = uniformPair(16, cv::Scalar(255, 255, 255, 255), 50.0);
        // Zero layers is valid input, unlike the cases in unusableInputEndsSilently(). The run
        // still reports 86 and 100 and calls each result callback once with empty content, so a
        // receiver sees it finish.
        params.layerCount = 0;
        Recorder recorder;
        reliefReconstructTask(params, recorder.report());
        QCOMPARE(recorder.percents, (QList<int>{86, 100}));
        QCOMPARE(recorder.results, (QList<PlaneLayers>{PlaneLayers()}));
        QCOMPARE(recorder.spaces, (QList<QList<float>>{{}}));
        QCOMPARE(recorder.previews, (QList<QList<QList<Vertex>>>{{{}}}));
    }

    void stopBeforeTheResult()
    {
        // The task does not clear the flag itself. It still reports 86, then notices the stop and
        // ends with 0 and the cancelled text, without delivering layers or a preview.
        algoStopRequested.store(true);
        Recorder recorder;
        reliefReconstructTask(uniformPair(16, cv::Scalar(255, 255, 255, 255), 50.0),
                              recorder.report());
        QCOMPARE(recorder.percents, (QList<int>{86, 0}));
        QCOMPARE(recorder.stages.last(), QStringLiteral("任务已取消"));
        QVERIFY(recorder.results.isEmpty());
        QVERIFY(recorder.previews.isEmpty());
    }

    void unusableInputEndsSilently_data()
    {
        QTest::addColumn<QString>("fault");
        const float nan = std::numeric_limits<float>::quiet_NaN();
        // The step travels as text inside the fault name and is parsed back in the test, including
        // nan and inf.
        for (float step : {0.0f, -0.05f, nan, std::numeric_limits<float>::infinity()})
            QTest::addRow("depth step %g", double(step)) << QStringLiteral("step %1").arg(step);
        QTest::newRow("resolution below 1") << "resolution";
        QTest::newRow("image too wide for one row") << "wide";
        QTest::newRow("grey colour image") << "grey";
        QTest::newRow("16-bit colour image") << "deep";
        QTest::newRow("colour not an image") << "garbage";
        QTest::newRow("no depth image") << "nodepth";
    }

    void unusableInputEndsSilently()
    {
        QFETCH(QString, fault);
        ReliefReconstructParams params = uniformPair(16, cv::Scalar(255, 255, 255, 255), 50.0);
        // The number starts at position 5, right after "step ".
        if (fault.startsWith("step "))
            params.depthStep = fault.mid(5).toFloat();
        else if (fault == "resolution")
            params.resolution = 0.5f;
        else if (fault == "wide") {
            params.colorImage = png(cv::Mat(1, 64, CV_8UC3, cv::Scalar(255, 255, 255)));
            params.depthImage = png(cv::Mat(1, 64, CV_8UC1, cv::Scalar(50)));
            // A raster of 16 columns from an image 64 pixels wide scales by 1/4, so the single
            // image row shrinks to a quarter of a row and no raster row is left.
            params.resolution = 16.0f;
        } else if (fault == "grey")
            params.colorImage = png(cv::Mat(16, 16, CV_8UC1, cv::Scalar(255)));
        else if (fault == "deep")
            params.colorImage = png(cv::Mat(16, 16, CV_16UC3, cv::Scalar(60000, 60000, 60000)));
        else if (fault == "garbage")
            params.colorImage = QByteArray("not an image at all");
        else if (fault == "nodepth")
            params.depthImage.clear();
        // Must be set up before the run. Qt Test also fails the test if no matching warning
        // arrives, so this checks that the user-visible silence still leaves a log entry.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Relief reconstruction: "));
        Recorder recorder;
        reliefReconstructTask(params, recorder.report());
        // Not even the 86 is reported, which separates bad input from a cancelled run.
        QVERIFY(recorder.percents.isEmpty());
        QVERIFY(recorder.results.isEmpty());
        QVERIFY(recorder.previews.isEmpty());
    }

    void pipelineDeliversThroughItsSignals()
    {
        SignalLog log;
        auto pipeline = std::make_shared<ReliefReconstructPipeline>();
        log.listenTo(pipeline.get());
        connect(pipeline.get(), &ReliefReconstructPipeline::sendReliefData, &log,
                &SignalLog::onContours);
        // A stop left over from an earlier run does not end this one.
        algoStopRequested.store(true);
        ReliefReconstructParams params = uniformPair(16, cv::Scalar(255, 255, 255, 255), 50.0);
        // Both runs are started before either is waited for, so they may overlap.
        pipeline->run(params);
        pipeline->run(params);
        // Replacing the window's components drops its owner mid-run.
        pipeline.reset();
        // The pointer reset above was the only owner held here, so the signals of both runs must
        // still arrive without it. The wait is for the closing text of both; what is checked below
        // has to be there by then, as nothing waits for it again.
        QTRY_COMPARE(log.count(QStringLiteral("生成完毕")), 2);
        // The runs' signals may interleave.
        QCOMPARE(log.percents.count(86), 2);
        QCOMPARE(log.percents.count(100), 2);
        QCOMPARE(log.percents.size(), 4);
        QCOMPARE(log.results.size(), 2);
        QCOMPARE(log.strides, (QList<float>{0.0f, 0.0f}));
        QCOMPARE(log.previews.size(), 2);
        QCOMPARE(log.previews.first().first().size(), 256);
    }
};

VELTRANE_TEST(TestReliefReconstruction)
#include "tst_ReliefReconstruction.moc"
