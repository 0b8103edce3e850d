/*
 * Checks the path from a board picture to the points of the field: the detector reports corners
 * with ids, reorder sorts them into rows and renumbers them, levelTopEdge derives a turn from the
 * top row, and fieldPoints applies that turn. The ordering and levelling cases use computed
 * lattices, so the right answer is known exactly; the detector cases use rendered boards. The
 * expected layout throughout is 5 corners across and 8 down, numbered row by row from 0 to 39.
 */
#include "wizard/BoardCornerOrder.h"
#include "wizard/CharucoBoardDetector.h"

#include "TestWait.h"

#include <algorithm>
#include <numeric>
#include <random>

#include "TestRegistry.h"
#include "WizardFrames.h"

using namespace WizardFrames;

// Lets the test table carry corner lists as a column type. The macro specialises a Qt template, so
// it has to stand at global scope, outside the namespace below.
Q_DECLARE_METATYPE(std::vector<cv::Point2f>)

namespace {

// The lattice in a scrambled order with made-up ids, as a detector might
// report it (ids reversed: the board seen upside down).
void scramble(std::vector<cv::Point2f> &points, std::vector<int> &ids, unsigned seed)
{
    std::vector<size_t> order(points.size());
    std::iota(order.begin(), order.end(), 0);
    // A fixed seed gives the same order on each run with the same library, so a failure can be
    // repeated.
    std::shuffle(order.begin(), order.end(), std::mt19937(seed));
    std::vector<cv::Point2f> shuffled;
    ids.clear();
    for (size_t i : order) {
        shuffled.push_back(points[i]);
        // With 40 points, the lattice point at index 0 gets id 39 and the last one gets id 0.
        ids.push_back(int(points.size() - 1 - i));
    }
    points = shuffled;
}

// Largest distance between points at the same index. Surplus points of the longer list are ignored
// and an empty list gives 0, so callers that need equal lengths must compare the sizes first.
float worstDistance(const std::vector<cv::Point2f> &a, const std::vector<cv::Point2f> &b)
{
    float worst = 0;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        worst = std::max(worst, float(cv::norm(a[i] - b[i])));
    return worst;
}

} // namespace

class TestBoardCorners : public QObject
{
    Q_OBJECT

private slots:
    void reorderFollowsTheGeometry_data()
    {
        QTest::addColumn<double>("degrees");
        QTest::addColumn<float>("jitter");
        QTest::newRow("upright") << 0.0 << 0.0f;
        QTest::newRow("upright, sub-pixel noise") << 0.0 << 0.4f;
        QTest::newRow("top edge falling 3 degrees") << 3.0 << 0.0f;
        // A row spans four gaps of 40, or 160 pixels. At 5 degrees its ends differ by about 14
        // pixels in height, still well under the 40 pixels between rows, so the rows remain
        // separable.
        QTest::newRow("top edge rising 5 degrees") << -5.0 << 0.3f;
    }
    void reorderFollowsTheGeometry()
    {
        QFETCH(double, degrees);
        QFETCH(float, jitter);
        const std::vector<cv::Point2f> expected = lattice(5, 8, 40, degrees);
        std::vector<cv::Point2f> corners = expected;
        std::mt19937 noise(7);
        // A jitter of 0 is a valid range here and yields 0, so the noiseless rows go through the
        // same code.
        std::uniform_real_distribution<float> wobble(-jitter, jitter);
        for (cv::Point2f &corner : corners)
            corner += cv::Point2f(wobble(noise), wobble(noise));
        std::vector<int> ids;
        scramble(corners, ids, 11);

        std::vector<cv::Point2f> ordered;
        std::vector<int> newIds;
        BoardCornerOrder::reorder(corners, ids, ordered, newIds, 5, 8);
        QCOMPARE(ordered.size(), expected.size());
        std::vector<int> wanted(40);
        std::iota(wanted.begin(), wanted.end(), 0);
        QCOMPARE(newIds, wanted);
        // Noise moves a corner by at most jitter on each axis, thus at most 1.41 times jitter in
        // distance. The limit of twice the jitter leaves room for that, and the added 0.001 covers
        // float rounding when the jitter is 0.
        QVERIFY2(worstDistance(ordered, expected) <= 2 * jitter + 1e-3f,
                 qPrintable(QString::number(worstDistance(ordered, expected))));
    }

    // Nothing to cut into bands when every corner lies at one height: the
    // rows found by the gaps stay, left to right.
    void oneHeightKeepsTheGapRows()
    {
        // Fewer corners than the 5 by 8 layout, given out of order, with ids that must not survive
        // the sorting.
        const std::vector<cv::Point2f> corners {{50, 10}, {10, 10}, {30, 10}};
        std::vector<cv::Point2f> ordered;
        std::vector<int> ids;
        BoardCornerOrder::reorder(corners, {4, 5, 6}, ordered, ids, 5, 8);
        QCOMPARE(ordered, (std::vector<cv::Point2f> {{10, 10}, {30, 10}, {50, 10}}));
        QCOMPARE(ids, (std::vector<int> {0, 1, 2}));
    }

    void unusableInputIsCopied_data()
    {
        QTest::addColumn<std::vector<cv::Point2f>>("corners");
        QTest::addColumn<std::vector<int>>("ids");
        QTest::newRow("empty") << std::vector<cv::Point2f> {} << std::vector<int> {};
        QTest::newRow("more ids than corners") << std::vector<cv::Point2f> {{3, 4}} << std::vector<int> {7, 8};
    }
    void unusableInputIsCopied()
    {
        QFETCH(std::vector<cv::Point2f>, corners);
        QFETCH(std::vector<int>, ids);
        // The outputs start with stale entries, so the case also shows that they are replaced
        // rather than appended to, even when the input is empty.
        std::vector<cv::Point2f> ordered {{1, 1}};
        std::vector<int> newIds {99};
        // An announced message that never comes fails the test, so this also demands that the
        // refusal is logged.
        QTest::ignoreMessage(QtDebugMsg, "角点和ID数量不匹配或为空");
        BoardCornerOrder::reorder(corners, ids, ordered, newIds, 5, 8);
        QCOMPARE(ordered, corners);
        QCOMPARE(newIds, ids);
    }

    // The turn is chosen from the top edge; applying it must leave that
    // edge level, whichever way it leaned.
    void topEdgeIsLevelled_data()
    {
        QTest::addColumn<double>("degrees");
        QTest::addColumn<bool>("turned");
        QTest::addColumn<double>("rotation");
        QTest::newRow("level") << 0.0 << false << 0.0;
        QTest::newRow("0.05 degrees: left alone") << 0.05 << false << 0.0;
        // The angle is judged by its size, not its sign: both small rows stay unturned, and both 4
        // degree rows are turned.
        QTest::newRow("-0.09 degrees: left alone") << -0.09 << false << 0.0;
        QTest::newRow("falling to the right (dy > 0)") << 4.0 << true << 4.0;
        QTest::newRow("rising to the right (dy < 0)") << -4.0 << true << -4.0;
        QTest::newRow("steep") << 30.0 << true << 30.0;
    }
    void topEdgeIsLevelled()
    {
        QFETCH(double, degrees);
        QFETCH(bool, turned);
        QFETCH(double, rotation);
        const std::vector<cv::Point2f> corners = lattice(5, 8, 40, degrees);
        std::vector<int> ids(corners.size());
        std::iota(ids.begin(), ids.end(), 0);
        const BoardCornerOrder::EdgeTurn turn = BoardCornerOrder::levelTopEdge(corners, ids);
        QCOMPARE(turn.turned, turned);
        QVERIFY2(std::abs(turn.rotation - rotation) < 1e-3, qPrintable(QString::number(turn.rotation)));
        // OpenCV sizes are width by height, so this is a matrix of 2 rows and 3 columns. It is
        // required for an unturned edge too, because fieldPoints is given the matrix in either
        // case.
        QCOMPARE(turn.matrix.size(), cv::Size(3, 2));

        const QList<QPointF> points = BoardCornerOrder::fieldPoints(corners, ids, turn.matrix);
        // 25 points are ids 0 to 24, the upper five rows of five.
        QCOMPARE(points.size(), 25);
        if (!turned) {
            QCOMPARE(points.first(), QPointF(corners[0].x, corners[0].y));
            return;
        }
        for (int column = 1; column < 5; ++column)
            QVERIFY2(std::abs(points[column].y() - points[0].y()) < 1e-2, qPrintable(QString::number(column)));
        // Turned about the centre: the middle corner of row 2 stays put.
        QVERIFY(std::abs(points[12].x() - turn.centre.x) < 30);
    }

    void shortEdgeIsNotTurned()
    {
        const std::vector<cv::Point2f> corners = lattice(5, 8, 40, 10);
        // Id 30 lies outside the top row, whose ids are 0 to 4. With a single top corner left
        // there is no edge to measure, although the lattice itself is turned by 10 degrees.
        std::vector<int> ids(corners.size(), 30);
        ids[2] = 2; // one top-edge corner only
        QTest::ignoreMessage(QtDebugMsg, "旋转角度无效或过小，不进行修正");
        QVERIFY(!BoardCornerOrder::levelTopEdge(corners, ids).turned);
    }

    void missingIdsShortenThePointList()
    {
        std::vector<cv::Point2f> corners = lattice(5, 8, 40, 0);
        std::vector<int> ids(corners.size());
        std::iota(ids.begin(), ids.end(), 0);
        // Both replaced ids are within 0 to 24, so each costs one point and one warning: 25 - 2 =
        // 23.
        ids[7] = 70;
        ids[24] = 71;
        QTest::ignoreMessage(QtWarningMsg, "警告：在修正后的角点中未找到ID为 7 的角点");
        QTest::ignoreMessage(QtWarningMsg, "警告：在修正后的角点中未找到ID为 24 的角点");
        const QList<QPointF> points = BoardCornerOrder::fieldPoints(corners, ids, cv::Mat::eye(2, 3, CV_64F));
        QCOMPARE(points.size(), 23);
        // The list closes up over a gap: index 7 now holds the corner with id 8. After a missing
        // id, an index no longer equals its id.
        QCOMPARE(points[7], QPointF(corners[8].x, corners[8].y));
    }

    void detectorCountsTheWholeBoard_data()
    {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<int>("corners");
        QTest::addColumn<bool>("found");
        // A board of 6 by 9 squares has 5 by 8 inner corners, thus 40. The corner square touches
        // one of them, so covering it leaves 39, and that already counts as not found.
        QTest::newRow("whole board") << "board" << 40 << true;
        QTest::newRow("one corner square covered") << "covered" << 39 << false;
        QTest::newRow("grey frame") << "grey" << 40 << true;
        QTest::newRow("blank") << "blank" << 0 << false;
        QTest::newRow("empty") << "empty" << 0 << false;
    }
    void detectorCountsTheWholeBoard()
    {
        QFETCH(QString, frame);
        QFETCH(int, corners);
        QFETCH(bool, found);
        // The "empty" row matches none of the branches below and keeps this image without pixels.
        cv::Mat image;
        if (frame == QLatin1String("board"))
            image = flatBoard(0);
        else if (frame == QLatin1String("covered"))
            image = flatBoard(0, boardWithSquareCovered(5, 0));
        else if (frame == QLatin1String("grey"))
            cv::cvtColor(flatBoard(0), image, cv::COLOR_BGR2GRAY);
        else if (frame == QLatin1String("blank"))
            image = cv::Mat(BoardViews::ViewSize, CV_8UC3, cv::Scalar::all(255));
        // A plain cv::Mat copy would share its pixels with image and change along with it; the
        // clone gives the later comparison something independent.
        const cv::Mat before = image.clone();
        const CharucoBoardDetector::Result result = CharucoBoardDetector::detect(image);
        QCOMPARE(int(result.charucoCorners.size()), corners);
        QCOMPARE(result.charucoIds.size(), result.charucoCorners.size());
        QCOMPARE(result.found, found);
        // Detection works on its own copy; the caller's frame is shown later.
        QVERIFY(image.empty() || cv::norm(image, before, cv::NORM_INF) == 0);
    }

    // Upside down, the board reports its ids in reverse, yet the
    // renumbered corners lie where the upright board's do.
    void upsideDownBoardGivesTheSameLayout()
    {
        const CharucoBoardDetector::Result upright = CharucoBoardDetector::detect(flatBoard(0));
        const CharucoBoardDetector::Result turned = CharucoBoardDetector::detect(flatBoard(180));
        QVERIFY(upright.found && turned.found);
        std::vector<cv::Point2f> a, b;
        std::vector<int> idsA, idsB;
        BoardCornerOrder::reorder(upright.charucoCorners, upright.charucoIds, a, idsA, 5, 8);
        BoardCornerOrder::reorder(turned.charucoCorners, turned.charucoIds, b, idsB, 5, 8);
        QCOMPARE(idsA, idsB);
        QVERIFY2(worstDistance(a, b) < 3, qPrintable(QString::number(worstDistance(a, b))));
        // The detector's own id 0 lies at the other end of the board.
        const auto firstOf = [](const CharucoBoardDetector::Result &result) {
            // Id 0 has to be in the list, or the index would lie one past its end. The check that
            // both boards were found comes first for that reason.
            const auto at = std::find(result.charucoIds.begin(), result.charucoIds.end(), 0);
            return result.charucoCorners[size_t(at - result.charucoIds.begin())];
        };
        // Shows that the raw reports really differ, so the agreement above is the work of reorder.
        QVERIFY(cv::norm(firstOf(upright) - firstOf(turned)) > 200);
    }
};

VELTRANE_TEST(TestBoardCorners)
#include "tst_BoardCorners.moc"
