#include "canvas/items/GraphicsPLTShape.h"
#include "imported/PathRecordingDevice.h"
#include "imported/SVGModel.h"
#include "GenerationFeedback.h"

#include <QPainter>

#include <QRegularExpression>
#include "TestWait.h"

#include "TestRegistry.h"
#include "VectorShapeFixtures.h"

namespace {

QByteArray svg(const QByteArray &body, const QByteArray &outer = "width=\"200\" height=\"200\" viewBox=\"0 0 200 200\"")
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + outer + ">" + body + "</svg>";
}

} // namespace

class TestSvgModel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QList<QPolygonF> polygonsOf(const QByteArray &content)
    {
        SVGModel model;
        const QString path = writeFixture(m_dir, QStringLiteral("drawing.svg"), content);
        if (!model.loadFile(path))
            return {{QPointF(qQNaN(), qQNaN())}};
        return model.getPolygons();
    }

private slots:
    void nestedSvgBecomesScaledGroup_data()
    {
        QTest::addColumn<QString>("nested");
        QTest::addColumn<QString>("transform");
        QTest::newRow("pixels") << "<svg x=\"3\" width=\"50px\" height=\"25\" viewBox=\"0 0 100 100\"/>"
                                << "scale(0.5,0.25)";
        QTest::newRow("other unit reads as 0") << "<svg width=\"10mm\" height=\"50\" viewBox=\"0 0 100 100\"/>"
                                               << "scale(0,0.5)";
        QTest::newRow("no view box") << "<svg width=\"10\" height=\"50\"/>" << "scale(1,1)";
        QTest::newRow("empty view box") << "<svg width=\"10\" height=\"50\" viewBox=\"0 0 0 100\"/>"
                                        << "scale(1,1)";
        QTest::newRow("third significant digits") << "<svg width=\"1\" height=\"2\" viewBox=\"0 0 3 3\"/>"
                                                  << "scale(0.333333,0.666667)";
    }

    void nestedSvgBecomesScaledGroup()
    {
        QFETCH(QString, nested);
        QFETCH(QString, transform);
        const QString flat = flattenNestedSVGs(QStringLiteral("<svg viewBox=\"0 0 9 9\">%1</svg>").arg(nested));
        QVERIFY2(flat.startsWith(QStringLiteral("<svg viewBox=\"0 0 9 9\"><g transform=\"%1\"").arg(transform)),
                 qPrintable(flat));
        QVERIFY2(!flat.contains(QLatin1String("width")), qPrintable(flat));
    }

    void nestedContentAtItsScaleNotShifted()
    {
        const QList<QPolygonF> polygons = polygonsOf(
            svg("<svg x=\"30\" y=\"40\" width=\"50\" height=\"50\" viewBox=\"0 0 100 100\">"
                "<path d=\"M0 0 L100 0\" stroke=\"black\"/></svg>"));
        QCOMPARE(polygons.size(), 1);
        QCOMPARE(polygons.constFirst().constFirst(), QPointF(0, 0));
        QCOMPARE(polygons.constFirst().constLast(), QPointF(50, 0));
    }

    // Qt Svg alone would put 25.4mm at 90 pixels.
    void physicalUnitsAt96PerInch()
    {
        const QList<QPolygonF> polygons = polygonsOf(
            svg("<path d=\"M0 0 L100 0\"/>", "width=\"25.4mm\" height=\"25.4mm\" viewBox=\"0 0 100 100\""));
        QCOMPARE(polygons.size(), 1);
        QCOMPARE(polygons.constFirst().constLast(), QPointF(96, 0));
    }

    void transformsApply()
    {
        const QList<QPolygonF> polygons =
            polygonsOf(svg("<g transform=\"translate(10,20) scale(2)\"><path d=\"M0 0 L5 0\"/></g>"));
        QCOMPARE(polygons.size(), 1);
        QCOMPARE(polygons.constFirst().constFirst(), QPointF(10, 20));
        QCOMPARE(polygons.constFirst().constLast(), QPointF(20, 20));
    }

    void segmentsSampleTo31Points_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::newRow("cubic") << QByteArray("M0 0 C2 0 8 0 10 0");
        QTest::newRow("straight line") << QByteArray("M0 0 L10 0");
    }

    void segmentsSampleTo31Points()
    {
        QFETCH(QByteArray, path);
        const QList<QPolygonF> polygons = polygonsOf(svg("<path d=\"" + path + "\"/>"));
        QCOMPARE(polygons.size(), 1);
        const QPolygonF polygon = polygons.constFirst();
        QCOMPARE(polygon.size(), 31);
        QCOMPARE(polygon.constFirst(), QPointF(0, 0));
        QCOMPARE(polygon.constLast(), QPointF(10, 0));
        if (path.contains('L')) {
            for (qsizetype i = 0; i < polygon.size(); ++i)
                QVERIFY(qAbs(polygon.at(i).x() - i / 3.0) < 1e-4);
        }
    }

    void closedPathEndsOnItsStartOnce()
    {
        const QList<QPolygonF> polygons = polygonsOf(svg("<path d=\"M0 0 L10 0 L10 10 Z\"/>"));
        QCOMPARE(polygons.size(), 1);
        // Three segments of 31 samples, the shared ends kept once.
        QCOMPARE(polygons.constFirst().size(), 3 * 31 - 2);
        QCOMPARE(polygons.constFirst().constLast(), QPointF(0, 0));
    }

    void everyPaintedShapeAndNothingHidden()
    {
        const QList<QPolygonF> polygons =
            polygonsOf(svg("<rect x=\"1\" y=\"1\" width=\"4\" height=\"4\"/>"
                           "<path d=\"M0 0 L9 0\" display=\"none\"/>"
                           "<g visibility=\"hidden\"><path d=\"M0 0 L9 0\"/></g>"
                           "<text x=\"5\" y=\"5\">no outline</text>"
                           "<line x1=\"0\" y1=\"50\" x2=\"10\" y2=\"50\" stroke=\"black\"/>"));
        QCOMPARE(polygons.size(), 2);
        QCOMPARE(polygons.at(0).constFirst(), QPointF(1, 1));
        QCOMPARE(polygons.at(1).constFirst(), QPointF(0, 50));
    }

    // A shape painted with fill and stroke is one outline; distinct elements
    // on the same outline are each kept.
    void sameOutlineOfDistinctElements_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("outlines");
        const QByteArray rect = "<rect x=\"10\" y=\"10\" width=\"80\" height=\"80\"";
        QTest::newRow("filled and stroked once") << rect + " stroke=\"black\"/>" << 1;
        QTest::newRow("two filled") << rect + "/>" + rect + "/>" << 2;
        QTest::newRow("two filled and stroked") << rect + " stroke=\"black\"/>" + rect + " stroke=\"black\"/>" << 2;
        QTest::newRow("two stroked only") << rect + " fill=\"none\" stroke=\"red\"/>" + rect
                                                 + " fill=\"none\" stroke=\"red\"/>"
                                          << 2;
        QTest::newRow("filled, then filled and stroked") << rect + "/>" + rect + " stroke=\"black\"/>" << 2;
        QTest::newRow("three paths, one point apart")
            << QByteArray("<path d=\"M0 0 L9 0\" stroke=\"black\"/><path d=\"M0 0 L9 0\" stroke=\"black\"/>"
                          "<path d=\"M0 1 L9 1\" stroke=\"black\"/>")
            << 3;
        QTest::newRow("nested svg landing on the outer rectangle")
            << rect + " stroke=\"black\"/><svg x=\"10\" y=\"10\" width=\"80\" height=\"80\" viewBox=\"0 0 160 160\">"
                      "<rect width=\"160\" height=\"160\" stroke=\"black\"/></svg>"
                      "<rect x=\"20\" y=\"20\" width=\"10\" height=\"10\"/>"
            << 3;
    }
    void sameOutlineOfDistinctElements()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, outlines);
        QCOMPARE(polygonsOf(svg(body)).size(), outlines);
    }

    void malformedXmlKeepsWhatCameBefore()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^flattenNestedSVGs XML error:")));
        const QList<QPolygonF> polygons = polygonsOf(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"20\">"
            "<path d=\"M0 0 L10 0\"/><path d=\"M0 0 L10 10\"</svg>");
        QCOMPARE(polygons.size(), 1);
        QCOMPARE(polygons.constFirst().constLast(), QPointF(10, 0));
    }

    void deepNestingStopsReading()
    {
        QByteArray deep = QByteArray("<path d=\"M0 0 L10 0\"/>");
        for (int i = 0; i < 100000; ++i)
            deep = deep.prepend("<g>");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^flattenNestedSVGs XML error:.*deeper")));
        polygonsOf(svg("<path d=\"M0 0 L10 0\"/>" + deep));
    }

    void unreadableFileFails()
    {
        SVGModel model;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Failed to open SVG file:")));
        QVERIFY(!model.loadFile(m_dir.filePath(QStringLiteral("missing.svg"))));
        QVERIFY(model.getPolygons().isEmpty());
    }

    // Qt Svg's painting cannot be stopped, but once the operator cancels,
    // the outlines it still paints are no longer kept or mapped.
    void recordingStopsKeepingOnceCancelled()
    {
        GenerationFeedback feedback;
        PathRecordingDevice device(&feedback, 10000);
        QPainter painter(&device);
        painter.setBrush(Qt::black);
        for (int k = 0; k < 10000; ++k) {
            if (k == 3000) {
                QCOMPARE(device.paths().size(), 3000);
                // Reported as it paints, between 40 and 60 percent.
                QVERIFY2(feedback.progress() > 40 && feedback.progress() < 60, qPrintable(QString::number(feedback.progress())));
                feedback.cancel();
            }
            painter.drawRect(QRectF(k % 100, k / 100, 0.5, 0.5));
        }
        painter.end();
        QVERIFY(device.paths().size() < 3000 + FeedbackPollInterval);
    }

    void cancelledSamplingGivesNothing()
    {
        QByteArray body;
        for (int k = 0; k < 3000; ++k)
            body += "<path d=\"M" + QByteArray::number(k % 100) + " 0 c1 1 2 1 3 0\"/>";
        SVGModel model;
        QVERIFY(model.loadData(svg(body)));
        QCOMPARE(model.getPolygons().size(), 3000);
        GenerationFeedback feedback;
        feedback.cancel();
        QVERIFY(model.getPolygons(&feedback).isEmpty());
        // A cancelled load holds nothing and says nothing.
        QVERIFY(!model.loadData(svg(body), &feedback));
        QVERIFY(model.lastError().isEmpty());
        QVERIFY(model.getPolygons().isEmpty());
    }

    void shapeDrawsAt40UnitsPerPixel()
    {
        const QString path = writeFixture(m_dir, QStringLiteral("square.Svg"),
                                          svg("<rect x=\"0\" y=\"0\" width=\"10\" height=\"5\"/>"));
        GraphicsPLTShape shape(path, true, QPainterPath());
        QCOMPARE(shape.svgPath(), path);
        QVERIFY(qAbs(shape.width - 400) < 1e-3);
        QVERIFY(qAbs(shape.height - 200) < 1e-3);
        QVERIFY(shape.sourcePolygons().isEmpty());
        QCOMPARE(shape.polygons().size(), 1);
        // SVG's Y already points down, so the outline is not turned over.
        const QPolygonF outline = fromFirstPoint(shape.polygons().constFirst());
        QVERIFY(fuzzyEqual({outline.at(30), outline.at(60)}, {QPointF(400, 0), QPointF(400, 200)}));
    }

    void drawingBeyondTheCanvasIsRefused()
    {
        const QString path = writeFixture(m_dir, QStringLiteral("far.svg"), svg("<path d=\"M0 0 L1e9 0 L0 1e9\"/>"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("reaches beyond")));
        GraphicsPLTShape shape(path, true, QPainterPath());
        QVERIFY(shape.polygons().isEmpty());
    }

    void unparsableSvgLeavesShapeEmpty()
    {
        const QString path = writeFixture(m_dir, QStringLiteral("broken.svg"), "not an svg");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Failed to load SVG file:")));
        GraphicsPLTShape shape(path, true, QPainterPath());
        QVERIFY(shape.polygons().isEmpty());
        QCOMPARE(shape.svgPath(), path);
    }
};

VELTRANE_TEST(TestSvgModel)
#include "tst_SvgModel.moc"
