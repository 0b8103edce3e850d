/*
 * Checks the arithmetic, texts and drawing behind match reports by calling the library functions
 * directly, with no window, camera or running worker. Table-driven tests take pixel positions,
 * scores, picture sizes and part positions row by row and compare the answers with values worked
 * out by hand. The drawing tests paint onto black pictures and compare colour masks, so the
 * colours tell which element was drawn where. Synthetic matches come from one shared helper, and
 * no state passes from one test to the next.
 */
#include "teaching/DrawStyle.h"
#include "teaching/MatchDrawing.h"
#include "teaching/MatchReport.h"
#include "worker/ConveyorDuplicates.h"
#include "worker/MatchThread.h"

#include "TestWait.h"

#include <opencv2/imgproc.hpp>

#include <limits>

#include "TestRegistry.h"

// Qt Test stores table cells by meta-type, so the types used in addColumn and QFETCH are declared
// here. The macro must stand at global scope, ahead of the first use of each type.
Q_DECLARE_METATYPE(std::optional<QPointF>)
Q_DECLARE_METATYPE(DrawStyle)
Q_DECLARE_METATYPE(MatchDrawing::Run)

namespace {
// Builds an upright square match in pixels, with `half` as half its side: partAt(900, 500, 300)
// spans x 600 to 1200 and y 200 to 800. The angle is not set here.
template_matching::MatchResult partAt(double x, double y, double half = 40, double score = 0.9)
{
    template_matching::MatchResult m;
    m.center_x = x;
    m.center_y = y;
    m.lt_x = m.lb_x = x - half;
    m.rt_x = m.rb_x = x + half;
    // Image y grows downwards, so the top corners take the smaller y.
    m.lt_y = m.rt_y = y - half;
    m.lb_y = m.rb_y = y + half;
    m.score = score;
    return m;
}

// A failing QCOMPARE returns from this helper only, so callers use it as their last step.
// Floating-point scales are compared with Qt's relative tolerance, which computed values such as
// 0.8 * 480 / 720 need.
void compareStyles(const DrawStyle &style, const DrawStyle &expected)
{
    QCOMPARE(style.lineThickness, expected.lineThickness);
    QCOMPARE(style.labelScale, expected.labelScale);
    QCOMPARE(style.scoreScale, expected.scoreScale);
    QCOMPARE(style.textThickness, expected.textThickness);
    QCOMPARE(style.centreRadius, expected.centreRadius);
    QCOMPARE(style.pointRadius, expected.pointRadius);
}

// Lower and upper bound are the same colour, so antialiased edge pixels blended with the ground
// stay out of the mask.
cv::Mat pixelsOfColour(const cv::Mat &picture, const cv::Scalar &colour)
{
    cv::Mat mask;
    cv::inRange(picture, colour, colour, mask);
    return mask;
}
} // namespace

class TestMatchReport : public QObject
{
    Q_OBJECT

private slots:
    void convertsPixelsToField_data()
    {
        QTest::addColumn<QPointF>("pixel");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("sceneSize");
        QTest::addColumn<std::optional<QPointF>>("expected");
        // Field position is pixel / scale minus half the field: 1000 / 10 - 55 = 45 and 500 / 10 -
        // 55 = -5.
        QTest::newRow("field 110") << QPointF(1000, 500) << 10.0 << 110 << std::optional(QPointF(45, -5));
        // 111 / 2 is 55 in integers; halving to 55.5 would give (44.5, -5.5) instead.
        QTest::newRow("odd field halves in whole mm") << QPointF(1000, 500) << 10.0 << 111
                                                      << std::optional(QPointF(45, -5));
        QTest::newRow("field 175 halves to 87") << QPointF(0, 870) << 10.0 << 175 << std::optional(QPointF(-87, 0));
        QTest::newRow("uncalibrated camera") << QPointF(1000, 500) << 0.0 << 110 << std::optional<QPointF>();
        QTest::newRow("negative scale") << QPointF(1000, 500) << -2.0 << 110 << std::optional<QPointF>();
        // Comparisons such as `scale <= 0` are false for NaN, so that test alone would let this
        // row through; an empty result is expected.
        QTest::newRow("scale not a number")
            << QPointF(1, 1) << std::numeric_limits<double>::quiet_NaN() << 110 << std::optional<QPointF>();
    }
    void convertsPixelsToField()
    {
        QFETCH(QPointF, pixel);
        QFETCH(double, scale);
        QFETCH(int, sceneSize);
        QFETCH(std::optional<QPointF>, expected);
        const std::optional<QPointF> field = MatchReport::pixelToField(pixel, scale, sceneSize);
        // Comparing presence first ends the test on a mismatch, so the dereference below only
        // happens when both hold a value.
        QCOMPARE(field.has_value(), expected.has_value());
        if (expected)
            QCOMPARE(*field, *expected);
    }

    void labelsScores_data()
    {
        QTest::addColumn<double>("score");
        QTest::addColumn<QString>("label");
        // The percentage takes four characters, point included: 100.0 becomes "100.", 5.0 becomes
        // "5.00" and 92.34 becomes "92.3".
        QTest::newRow("full score keeps the point") << 1.0 << "Score: 100.";
        QTest::newRow("small score") << 0.05 << "Score: 5.00";
        QTest::newRow("usual score") << 0.9234 << "Score: 92.3";
    }
    void labelsScores()
    {
        QFETCH(double, score);
        QFETCH(QString, label);
        QCOMPARE(MatchReport::scoreLabel(score), label);
    }

    void writesResultLines()
    {
        // The score is printed as a percentage with three decimals, the angle is rounded to two,
        // and the index is printed as given, from 0.
        QCOMPARE(MatchReport::resultLine(0, QPointF(45, -5), 12.345, 0.87654),
                 QStringLiteral("位置0: (45.00, -5.00), 角度: 12.35°, 分数: 87.654"));
    }

    void growsTheDrawStyleWithThePicture_data()
    {
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::addColumn<DrawStyle>("expected");
        QTest::newRow("1920 × 1080") << 1920 << 1080 << DrawStyle{2, 0.8, 0.4, 3, 3, 2};
        QTest::newRow("4000 × 3000 caps the factor") << 4000 << 3000 << DrawStyle{4, 1.6, 0.8, 5, 6, 3};
        // 480 / 1080 is about 0.44, raised to 0.5: label scale 0.4, centre radius 1.5 rounded to
        // 2. The score scale would be 0.2 and is held at 0.3.
        QTest::newRow("640 × 480") << 640 << 480 << DrawStyle{1, 0.4, 0.3, 1, 2, 1};
        QTest::newRow("tiny picture floors the factor") << 10 << 10 << DrawStyle{1, 0.4, 0.3, 1, 2, 1};
        // s = 1.2: 2.4 → 2, 3.0 → 3, 3.6 → 4, 1.8 → 2.
        QTest::newRow("portrait uses the shorter side") << 1296 << 3000 << DrawStyle{2, 0.96, 0.48, 3, 4, 2};
    }
    void growsTheDrawStyleWithThePicture()
    {
        QFETCH(int, cols);
        QFETCH(int, rows);
        QFETCH(DrawStyle, expected);
        // Rows go first here, as in cv::Mat, although the table lists the width first.
        compareStyles(DrawStyle::forPicture(rows, cols), expected);
    }

    // The worker's picture: 720 rows are the reference and the outline stays
    // odd (s = 2 gives 4, drawn 5).
    void conveyorDrawStyle_data()
    {
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::addColumn<DrawStyle>("expected");
        QTest::newRow("1440 short side") << 1920 << 1440 << DrawStyle{5, 1.6, 0.8, 4, 6, 3};
        // s = 480 / 720, about 0.67, is used as it is, so the label scale is 0.53. The score scale
        // of 0.27 is raised to 0.3, and the outline of 1.33 rounds to 1, already odd.
        QTest::newRow("480 short side") << 640 << 480 << DrawStyle{1, 0.8 * 480 / 720, 0.3, 1, 2, 1};
        QTest::newRow("720 short side") << 1280 << 720 << DrawStyle{3, 0.8, 0.4, 2, 3, 2};
    }
    void conveyorDrawStyle()
    {
        QFETCH(int, cols);
        QFETCH(int, rows);
        QFETCH(DrawStyle, expected);
        compareStyles(DrawStyle::forConveyorPicture(rows, cols), expected);
    }

    void labelsConveyorScores_data()
    {
        QTest::addColumn<double>("score");
        QTest::addColumn<QString>("label");
        // Rounding to two decimals would give 0.88, so this row tells cutting from rounding.
        QTest::newRow("fraction truncated") << 0.87654 << "Score: 0.87";
        QTest::newRow("full score") << 1.0 << "Score: 1.00";
    }
    void labelsConveyorScores()
    {
        QFETCH(double, score);
        QFETCH(QString, label);
        QCOMPARE(MatchReport::fractionScoreLabel(score), label);
    }

    // The index label is the only cyan element: it reads i + 1 in the
    // program's one-shot run and i elsewhere; the red centre dot lies over it.
    void numbersMatchesPerRun_data()
    {
        QTest::addColumn<MatchDrawing::Run>("run");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("centreDot");
        QTest::newRow("operator") << MatchDrawing::Run::Operator << "0" << true;
        QTest::newRow("one-shot") << MatchDrawing::Run::Bulk << "1" << false;
    }
    void numbersMatchesPerRun()
    {
        QFETCH(MatchDrawing::Run, run);
        QFETCH(QString, label);
        QFETCH(bool, centreDot);
        cv::Mat picture(1080, 1920, CV_8UC3, cv::Scalar::all(0));
        // Corners 300 px to each side of the centre keep the outline clear of the index label
        // drawn there.
        const auto match = partAt(900, 500, 300);
        MatchDrawing::draw(picture, {match}, run);

        const DrawStyle style = DrawStyle::forPicture(1080, 1920);
        // The expected picture repeats only the label and, where the run has one, the dot after
        // it. Size, pens and black ground must match the real drawing, or antialiasing would leave
        // different pure cyan pixels.
        cv::Mat expected(picture.size(), CV_8UC3, cv::Scalar::all(0));
        cv::putText(expected, label.toStdString(), cv::Point(900, 500), cv::FONT_HERSHEY_SIMPLEX, style.labelScale,
                    cv::Scalar(255, 255, 0), style.textThickness, cv::LINE_AA);
        if (centreDot)
            cv::circle(expected, cv::Point(900, 500), style.centreRadius, cv::Scalar(0, 0, 255), cv::FILLED);
        const cv::Scalar cyan(255, 255, 0);
        // Comparing the two masks marks each pixel where they differ, so zero means the same digit
        // at the same place, with the dot covering the same part of it.
        QCOMPARE(cv::countNonZero(pixelsOfColour(picture, cyan) != pixelsOfColour(expected, cyan)), 0);
        QCOMPARE(cv::countNonZero(pixelsOfColour(picture, cv::Scalar(0, 0, 255))) > 0, centreDot);
    }

    // New parts green, duplicates blue, in the worker's picture.
    void conveyorPictureColoursDuplicates()
    {
        // The frame has one channel, so the coloured result also shows that the picture is
        // converted before drawing.
        const cv::Mat frame(480, 640, CV_8UC1, cv::Scalar(0));
        const cv::Mat picture =
            MatchDrawing::drawConveyor(frame, {partAt(150, 200), partAt(450, 200)}, std::vector<int>{1});
        QCOMPARE(picture.type(), CV_8UC3);
        // Antialiased pens blend with the black ground: only one channel lit.
        cv::Mat green, blue;
        cv::inRange(picture, cv::Scalar(0, 1, 0), cv::Scalar(0, 255, 0), green);
        cv::inRange(picture, cv::Scalar(1, 0, 0), cv::Scalar(255, 0, 0), blue);
        // The parts span x 110 to 190 and 410 to 490, so each half of the 640 px picture holds one
        // part and must show only that part's colour.
        QVERIFY(cv::countNonZero(green(cv::Rect(0, 0, 320, 480))) > 0);
        QCOMPARE(cv::countNonZero(green(cv::Rect(320, 0, 320, 480))), 0);
        QVERIFY(cv::countNonZero(blue(cv::Rect(320, 0, 320, 480))) > 0);
        QCOMPARE(cv::countNonZero(blue(cv::Rect(0, 0, 320, 480))), 0);
    }

    void findsConveyorDuplicates_data()
    {
        QTest::addColumn<QPointF>("previous");
        QTest::addColumn<QPointF>("current");
        QTest::addColumn<double>("stepMm");
        QTest::addColumn<bool>("moveLeft");
        QTest::addColumn<bool>("duplicate");
        // 10 px/mm: the 7 mm margin is 70 px, a 5 mm step 50 px.
        QTest::newRow("exactly the margin") << QPointF(500, 300) << QPointF(570, 300) << 0.0 << false << true;
        QTest::newRow("a little more") << QPointF(500, 300) << QPointF(570.01, 300) << 0.0 << false << false;
        QTest::newRow("left expects x - step") << QPointF(500, 300) << QPointF(450, 300) << 5.0 << true << true;
        QTest::newRow("right expects x + step") << QPointF(500, 300) << QPointF(550, 300) << 5.0 << false << true;
        // 430 is exactly 70 px from the unshifted 500 and 20 px from the leftward 450, so only the
        // expected 550, 120 px away, rules it out.
        QTest::newRow("right does not look left") << QPointF(500, 300) << QPointF(430, 300) << 5.0 << false
                                                  << false;
        // x fits the expected 450 exactly; the y difference of 70.5 px alone exceeds the margin.
        QTest::newRow("y compared unshifted") << QPointF(500, 300) << QPointF(450, 370.5) << 5.0 << true << false;
        QTest::newRow("no step, same place") << QPointF(500, 300) << QPointF(500, 300) << 0.0 << true << true;
    }
    void findsConveyorDuplicates()
    {
        QFETCH(QPointF, previous);
        QFETCH(QPointF, current);
        QFETCH(double, stepMm);
        QFETCH(bool, moveLeft);
        QFETCH(bool, duplicate);
        const double scale = 10.0;
        // Current matches go first and previous ones second. Step and margin are passed in pixels,
        // hence both products with the scale.
        const ConveyorDuplicates result = ConveyorDuplicates::remove(
            {partAt(current.x(), current.y())}, {partAt(previous.x(), previous.y())}, scale * stepMm,
            scale * MatchThread::POSITION_ERROR_MARGIN, moveLeft);
        // Indices count positions in the current list, so its single part is index 0.
        QCOMPARE(result.duplicateIndices, duplicate ? std::vector<int>{0} : std::vector<int>{});
        QCOMPARE(result.kept.size(), duplicate ? size_t(0) : size_t(1));
    }

    // A match near two previous parts counts once; the others stay in order.
    void keepsNewPartsInOrder()
    {
        const ConveyorDuplicates result = ConveyorDuplicates::remove(
            {partAt(100, 100), partAt(500, 300), partAt(900, 100)}, {partAt(500, 300), partAt(510, 300)}, 0, 70,
            false);
        // The middle part lies 0 and 10 px from the two previous ones, both within 70, yet its
        // index must appear once. It refers to the list before removal.
        QCOMPARE(result.duplicateIndices, std::vector<int>{1});
        QCOMPARE(result.kept.size(), size_t(2));
        QCOMPARE(result.kept[0].center_x, 100.0);
        QCOMPARE(result.kept[1].center_x, 900.0);
    }

    // Edge matches become records whose outline runs lt, rt, rb, lb and whose
    // angle has the pyramid matcher's sign.
    void convertsEdgeMatches()
    {
        const auto results = MatchThread::toMatchResults({EdgeMatch{100, 50, 90, 0.75f}}, QSize(40, 20));
        QCOMPARE(results.size(), size_t(1));
        const template_matching::MatchResult &r = results.front();
        QCOMPARE(r.angle, -90.0);
        // 0.75 has an exact binary form, so widening the float score to double changes nothing.
        QCOMPARE(r.score, 0.75);
        QCOMPARE(QPointF(r.center_x, r.center_y), QPointF(100, 50));
        // Turned a quarter: (-20, -10) goes to (+10, -20).
        QVERIFY(qAbs(r.lt_x - 110) < 1e-4 && qAbs(r.lt_y - 30) < 1e-4);
        // The opposite corner (20, 10) turns to (-10, 20), which the centre (100, 50) moves to
        // (90, 70). The tolerance absorbs rounding in the rotation.
        QVERIFY(qAbs(r.rb_x - 90) < 1e-4 && qAbs(r.rb_y - 70) < 1e-4);
    }
};

VELTRANE_TEST(TestMatchReport)
#include "tst_MatchReport.moc"
