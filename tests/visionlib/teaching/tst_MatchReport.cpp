#include "teaching/DrawStyle.h"
#include "teaching/MatchReport.h"

#include <QTest>

#include <limits>

#include "TestRegistry.h"

Q_DECLARE_METATYPE(std::optional<QPointF>)
Q_DECLARE_METATYPE(DrawStyle)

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
        QTest::newRow("field 110") << QPointF(1000, 500) << 10.0 << 110 << std::optional(QPointF(45, -5));
        QTest::newRow("odd field halves in whole mm") << QPointF(1000, 500) << 10.0 << 111
                                                      << std::optional(QPointF(45, -5));
        QTest::newRow("field 175 halves to 87") << QPointF(0, 870) << 10.0 << 175 << std::optional(QPointF(-87, 0));
        QTest::newRow("uncalibrated camera") << QPointF(1000, 500) << 0.0 << 110 << std::optional<QPointF>();
        QTest::newRow("negative scale") << QPointF(1000, 500) << -2.0 << 110 << std::optional<QPointF>();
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
        QCOMPARE(field.has_value(), expected.has_value());
        if (expected)
            QCOMPARE(*field, *expected);
    }

    void labelsScores_data()
    {
        QTest::addColumn<double>("score");
        QTest::addColumn<QString>("label");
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
        const DrawStyle style = DrawStyle::forPicture(rows, cols);
        QCOMPARE(style.lineThickness, expected.lineThickness);
        QCOMPARE(style.labelScale, expected.labelScale);
        QCOMPARE(style.scoreScale, expected.scoreScale);
        QCOMPARE(style.textThickness, expected.textThickness);
        QCOMPARE(style.centreRadius, expected.centreRadius);
        QCOMPARE(style.pointRadius, expected.pointRadius);
    }
};

VELTRANE_TEST(TestMatchReport)
#include "tst_MatchReport.moc"
