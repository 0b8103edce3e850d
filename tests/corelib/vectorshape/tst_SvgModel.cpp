#include "canvas/items/GraphicsPLTShape.h"
#include "imported/PathRecordingDevice.h"
#include "imported/SVGModel.h"
#include "GenerationFeedback.h"

#include <QPainter>

#include <QLineF>
#include <QRegularExpression>

#include "TestWait.h"
#include <cmath>

#include "TestRegistry.h"
#include "VectorShapeFixtures.h"

namespace {

QByteArray svg(const QByteArray &body, const QByteArray &outer = "width=\"200\" height=\"200\" viewBox=\"0 0 200 200\"")
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + outer + ">" + body + "</svg>";
}

bool near(const QPointF &a, const QPointF &b)
{
    return qAbs(a.x() - b.x()) < 1e-3 && qAbs(a.y() - b.y()) < 1e-3;
}

bool near(const QRectF &a, const QRectF &b)
{
    return near(a.topLeft(), b.topLeft()) && near(a.bottomRight(), b.bottomRight());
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
    // A nested svg element is a viewport of its own: placed at its x and y
    // (lengths of the viewport around it), sized by its width and height
    // (the whole of that viewport when missing), after its own transform;
    // its view box fits that viewport as its preserveAspectRatio says.
    void nestedSvgIsPlacedAsItsViewport_data()
    {
        QTest::addColumn<QByteArray>("nested"); // opening tag, around the path M0 0 L100 100
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::newRow("stretched, in pixels")
            << QByteArray("<svg x=\"3\" width=\"50px\" height=\"25\" viewBox=\"0 0 100 100\" "
                          "preserveAspectRatio=\"none\">")
            << QPointF(3, 0) << QPointF(53, 25);
        // meet: scale 0.25, centred in the 50 wide viewport.
        QTest::newRow("aligned alike by default")
            << QByteArray("<svg x=\"3\" width=\"50\" height=\"25\" viewBox=\"0 0 100 100\">") << QPointF(15.5, 0)
            << QPointF(40.5, 25);
        QTest::newRow("millimetres") << QByteArray("<svg width=\"10mm\" height=\"50\" viewBox=\"0 0 100 100\" "
                                                   "preserveAspectRatio=\"none\">")
                                     << QPointF(0, 0) << QPointF(37.7953, 50);
        QTest::newRow("percentages of the outer viewport")
            << QByteArray("<svg x=\"10%\" y=\"5%\" width=\"50%\" height=\"25%\" viewBox=\"0 0 100 100\" "
                          "preserveAspectRatio=\"none\">")
            << QPointF(20, 10) << QPointF(120, 60);
        QTest::newRow("no view box: moved only")
            << QByteArray("<svg x=\"3\" y=\"4\" width=\"10\" height=\"50\">") << QPointF(3, 4) << QPointF(103, 104);
        QTest::newRow("view box of no width: moved only")
            << QByteArray("<svg x=\"3\" width=\"10\" height=\"50\" viewBox=\"0 0 0 100\">") << QPointF(3, 0)
            << QPointF(103, 100);
        QTest::newRow("no size: the outer viewport's")
            << QByteArray("<svg viewBox=\"0 0 50 50\">") << QPointF(0, 0) << QPointF(400, 400);
        // The own transform applies to the viewport, outside its scale.
        QTest::newRow("transform of its own")
            << QByteArray("<svg x=\"5\" width=\"50\" height=\"50\" viewBox=\"0 0 100 100\" "
                          "transform=\"translate(10 20) scale(2)\">")
            << QPointF(20, 20) << QPointF(120, 120);
    }
    void nestedSvgIsPlacedAsItsViewport()
    {
        QFETCH(QByteArray, nested);
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        const QList<QPolygonF> polygons = polygonsOf(svg(nested + "<path d=\"M0 0 L100 100\"/></svg>"));
        QCOMPARE(polygons.size(), 1);
        QVERIFY2(near(polygons.constFirst().constFirst(), from) && near(polygons.constFirst().constLast(), to),
                 qPrintable(QStringLiteral("%1,%2 to %3,%4")
                                .arg(polygons.constFirst().constFirst().x())
                                .arg(polygons.constFirst().constFirst().y())
                                .arg(polygons.constFirst().constLast().x())
                                .arg(polygons.constFirst().constLast().y())));
    }

    // A nested viewport of no size shows nothing.
    void nestedSvgOfNoSizeShowsNothing()
    {
        const QList<QPolygonF> polygons =
            polygonsOf(svg("<svg width=\"0\" height=\"50\"><path d=\"M0 0 L100 100\"/></svg><path d=\"M0 0 L5 0\"/>"));
        QCOMPARE(polygons.size(), 1);
        QCOMPARE(polygons.constFirst().constLast(), QPointF(5, 0));
    }

    // The outer element's viewport of 200 x 100 over a view box of 100 x
    // 100, filled by a rectangle as large as the view box: meet scales by
    // 1 and aligns in x, slice scales by 2 and aligns in y, none stretches.
    void outerViewBoxFitsAsPreserveAspectRatioSays_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QRectF>("drawn");
        const QList<QPair<QByteArray, double>> meetX{{"xMin", 0}, {"xMid", 50}, {"xMax", 100}};
        const QList<QPair<QByteArray, double>> sliceY{{"YMin", 0}, {"YMid", -50}, {"YMax", -100}};
        for (const auto &x : meetX) {
            for (const QByteArray y : {"YMin", "YMid", "YMax"}) {
                QTest::addRow("%s meet", (x.first + y).constData())
                    << x.first + y + " meet" << QRectF(x.second, 0, 100, 100);
            }
        }
        for (const QByteArray x : {"xMin", "xMid", "xMax"}) {
            for (const auto &y : sliceY) {
                QTest::addRow("%s slice", (x + y.first).constData())
                    << x + y.first + " slice" << QRectF(0, y.second, 200, 200);
            }
        }
        QTest::newRow("none") << QByteArray("none") << QRectF(0, 0, 200, 100);
        QTest::newRow("none slice") << QByteArray("none slice") << QRectF(0, 0, 200, 100);
        QTest::newRow("missing: xMidYMid meet") << QByteArray() << QRectF(50, 0, 100, 100);
        QTest::newRow("in error: xMidYMid meet") << QByteArray("xmidymid") << QRectF(50, 0, 100, 100);
        QTest::newRow("after defer") << QByteArray("defer xMaxYMin") << QRectF(100, 0, 100, 100);
    }
    void outerViewBoxFitsAsPreserveAspectRatioSays()
    {
        QFETCH(QByteArray, value);
        QFETCH(QRectF, drawn);
        const QByteArray outer = "width=\"200\" height=\"100\" viewBox=\"-50 -50 100 100\""
            + (value.isNull() ? QByteArray() : " preserveAspectRatio=\"" + value + '"');
        const QList<QPolygonF> polygons =
            polygonsOf(svg("<rect x=\"-50\" y=\"-50\" width=\"100\" height=\"100\"/>", outer));
        QCOMPARE(polygons.size(), 1);
        const QRectF bounds = polygons.constFirst().boundingRect();
        QVERIFY2(near(bounds.topLeft(), drawn.topLeft()) && near(bounds.bottomRight(), drawn.bottomRight()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(bounds.x())
                                .arg(bounds.y())
                                .arg(bounds.width())
                                .arg(bounds.height())));
    }

    // The outer element's size: one side missing follows the view box's
    // proportions, both missing or in percent give the view box's size.
    void outerSizeWhereItIsMissing_data()
    {
        QTest::addColumn<QByteArray>("outer");
        QTest::addColumn<QSizeF>("drawn"); // of the view box
        QTest::newRow("width only") << QByteArray("width=\"200\" viewBox=\"0 0 100 50\"") << QSizeF(200, 100);
        QTest::newRow("height only") << QByteArray("height=\"25\" viewBox=\"0 0 100 50\"") << QSizeF(50, 25);
        QTest::newRow("neither") << QByteArray("viewBox=\"0 0 100 50\"") << QSizeF(100, 50);
        QTest::newRow("in percent") << QByteArray("width=\"100%\" height=\"100%\" viewBox=\"0 0 100 50\"")
                                    << QSizeF(100, 50);
        QTest::newRow("in em") << QByteArray("width=\"10em\" height=\"5em\" viewBox=\"0 0 100 50\"") << QSizeF(160, 80);
    }
    void outerSizeWhereItIsMissing()
    {
        QFETCH(QByteArray, outer);
        QFETCH(QSizeF, drawn);
        const QList<QPolygonF> polygons = polygonsOf(svg("<rect width=\"100\" height=\"50\"/>", outer));
        QCOMPARE(polygons.size(), 1);
        const QRectF bounds = polygons.constFirst().boundingRect();
        QVERIFY2(near(bounds.topLeft(), QPointF(0, 0))
                     && near(bounds.bottomRight(), QPointF(drawn.width(), drawn.height())),
                 qPrintable(QStringLiteral("%1x%2").arg(bounds.width()).arg(bounds.height())));
    }

    // Lengths of shapes in user units where they stand, and the shapes of
    // no size left out rather than drawn as a line or a point.
    void shapeLengths_data()
    {
        QTest::addColumn<QByteArray>("shape");
        QTest::addColumn<QRectF>("drawn"); // empty: nothing drawn
        QTest::newRow("millimetres") << QByteArray("<rect x=\"5mm\" width=\"44mm\" height=\"10\"/>")
                                     << QRectF(18.8976, 0, 166.2992, 10);
        QTest::newRow("inch, centimetre")
            << QByteArray("<rect width=\"1in\" height=\"2.54cm\"/>") << QRectF(0, 0, 96, 96);
        QTest::newRow("point, pica") << QByteArray("<rect width=\"72pt\" height=\"6pc\"/>") << QRectF(0, 0, 96, 96);
        QTest::newRow("quarter millimetre, upper case")
            << QByteArray("<rect width=\"101.6Q\" height=\"25.4MM\"/>") << QRectF(0, 0, 96, 96);
        QTest::newRow("em and ex of 16") << QByteArray("<rect width=\"2em\" height=\"3ex\"/>") << QRectF(0, 0, 32, 24);
        QTest::newRow("font size of a group")
            << QByteArray("<g font-size=\"20\"><rect width=\"2em\" height=\"1ex\"/></g>") << QRectF(0, 0, 40, 10);
        QTest::newRow("font size in a style, in percent of the parent's")
            << QByteArray("<g style=\"fill:red; font-size: 10px\"><rect width=\"3em\" height=\"2em\" "
                          "font-size=\"150%\"/></g>")
            << QRectF(0, 0, 45, 30);
        QTest::newRow("font size as a keyword")
            << QByteArray("<rect width=\"1em\" height=\"1em\" font-size=\"x-large\"/>") << QRectF(0, 0, 24, 24);
        // Of the 200 x 200 view box: its diagonal over the root of two is 200.
        QTest::newRow("percentages of a circle")
            << QByteArray("<circle cx=\"50%\" cy=\"25%\" r=\"10%\"/>") << QRectF(80, 30, 40, 40);
        QTest::newRow("percentages of a line")
            << QByteArray("<line x1=\"10%\" y1=\"20%\" x2=\"90%\" y2=\"20%\" stroke=\"black\"/>")
            << QRectF(20, 40, 160, 0);
        QTest::newRow("percentages of a use") << QByteArray(
            "<defs><rect id=\"r\" width=\"10\" height=\"10\"/></defs><use href=\"#r\" x=\"50%\" y=\"1em\"/>")
                                              << QRectF(100, 16, 10, 10);
        QTest::newRow("ellipse without ry")
            << QByteArray("<ellipse cx=\"50\" cy=\"50\" rx=\"20\"/>") << QRectF(30, 30, 40, 40);
        QTest::newRow("ellipse with a negative ry")
            << QByteArray("<ellipse cx=\"50\" cy=\"50\" rx=\"20\" ry=\"-5\"/>") << QRectF(30, 30, 40, 40);
        QTest::newRow("ellipse without radii") << QByteArray("<ellipse cx=\"50\" cy=\"50\"/>") << QRectF();
        QTest::newRow("ellipse of rx 0") << QByteArray("<ellipse cx=\"50\" cy=\"50\" rx=\"0\" ry=\"5\"/>") << QRectF();
        QTest::newRow("circle of radius 0") << QByteArray("<circle cx=\"50\" cy=\"50\" r=\"0\"/>") << QRectF();
        QTest::newRow("rect without height") << QByteArray("<rect width=\"50\"/>") << QRectF();
        QTest::newRow("rect of negative width") << QByteArray("<rect width=\"-50\" height=\"5\"/>") << QRectF();
        QTest::newRow("rect of a length in error") << QByteArray("<rect width=\"5furlong\" height=\"5\"/>") << QRectF();
    }
    void shapeLengths()
    {
        QFETCH(QByteArray, shape);
        QFETCH(QRectF, drawn);
        const QList<QPolygonF> polygons = polygonsOf(svg(shape));
        QCOMPARE(polygons.size(), drawn.isNull() ? 0 : 1);
        if (drawn.isNull())
            return;
        const QRectF bounds = polygons.constFirst().boundingRect();
        QVERIFY2(near(bounds.topLeft(), drawn.topLeft()) && near(bounds.bottomRight(), drawn.bottomRight()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(bounds.x())
                                .arg(bounds.y())
                                .arg(bounds.width())
                                .arg(bounds.height())));
    }

    // Corner radii: a missing or negative one is the other, both are at
    // most half the side; the outline's length shows the corners.
    void rectCorners_data()
    {
        QTest::addColumn<QByteArray>("radii");
        QTest::addColumn<double>("rx");
        QTest::addColumn<double>("ry");
        QTest::newRow("none") << QByteArray() << 0.0 << 0.0;
        QTest::newRow("rx only") << QByteArray("rx=\"10\"") << 10.0 << 10.0;
        QTest::newRow("negative rx") << QByteArray("rx=\"-20\" ry=\"20\"") << 20.0 << 20.0;
        QTest::newRow("both negative") << QByteArray("rx=\"-2\" ry=\"-2\"") << 0.0 << 0.0;
        QTest::newRow("beyond half the sides") << QByteArray("rx=\"80\" ry=\"40\"") << 50.0 << 30.0;
        QTest::newRow("rx 0: square") << QByteArray("rx=\"0\" ry=\"10\"") << 0.0 << 0.0;
        QTest::newRow("in percent") << QByteArray("rx=\"5%\"") << 10.0 << 10.0;
    }
    void rectCorners()
    {
        QFETCH(QByteArray, radii);
        QFETCH(double, rx);
        QFETCH(double, ry);
        const QList<QPolygonF> polygons = polygonsOf(svg("<rect width=\"100\" height=\"60\" " + radii + "/>"));
        QCOMPARE(polygons.size(), 1);
        const QPolygonF outline = polygons.constFirst();
        double length = 0;
        for (qsizetype i = 1; i < outline.size(); ++i)
            length += QLineF(outline.at(i - 1), outline.at(i)).length();
        // Four quarter ellipses of half-axes rx and ry (Ramanujan's perimeter).
        const double ellipse = rx > 0 ? M_PI * (3 * (rx + ry) - std::sqrt((3 * rx + ry) * (rx + 3 * ry))) : 0;
        const double meant = 2 * (100 + 60) - 4 * (rx + ry) + ellipse;
        QVERIFY2(qAbs(length - meant) < 0.005 * meant,
                 qPrintable(QStringLiteral("%1, meant %2").arg(length).arg(meant)));
        QVERIFY(near(outline.boundingRect(), QRectF(0, 0, 100, 60)));
    }

    // A link in href wins over one in xlink:href; attributes and elements
    // of other vocabularies neither clash with the document's own nor draw.
    void linksAndOtherVocabularies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QList<QRectF>>("drawn");
        const QByteArray rects =
            "<rect id=\"a\" width=\"10\" height=\"10\"/><rect id=\"b\" y=\"50\" width=\"5\" height=\"5\"/>";
        QTest::newRow("href and xlink:href alike") << rects + "<use href=\"#a\" xlink:href=\"#a\" x=\"20\"/>"
                                                   << QList<QRectF>{{0, 0, 10, 10}, {0, 50, 5, 5}, {20, 0, 10, 10}};
        QTest::newRow("href before xlink:href") << rects + "<use xlink:href=\"#b\" href=\"#a\" x=\"20\"/>"
                                                << QList<QRectF>{{0, 0, 10, 10}, {0, 50, 5, 5}, {20, 0, 10, 10}};
        QTest::newRow("xlink:href alone") << rects + "<use xlink:href=\"#b\" x=\"20\"/>"
                                          << QList<QRectF>{{0, 0, 10, 10}, {0, 50, 5, 5}, {20, 50, 5, 5}};
        QTest::newRow("an editor's attribute of a shape's name")
            << QByteArray("<circle xmlns:e=\"urn:editor\" e:cx=\"70\" cx=\"10\" cy=\"10\" r=\"5\"/>")
            << QList<QRectF>{{5, 5, 10, 10}};
        QTest::newRow("an editor's element of a shape's name")
            << QByteArray("<e:rect xmlns:e=\"urn:editor\" width=\"9\" height=\"9\"/><rect width=\"4\" height=\"4\"/>")
            << QList<QRectF>{{0, 0, 4, 4}};
    }
    void linksAndOtherVocabularies()
    {
        QFETCH(QByteArray, body);
        QFETCH(QList<QRectF>, drawn);
        const QList<QPolygonF> polygons = polygonsOf(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"200\" "
            "height=\"200\">"
            + body + "</svg>");
        QCOMPARE(polygons.size(), drawn.size());
        for (qsizetype i = 0; i < drawn.size(); ++i)
            QVERIFY2(near(polygons.at(i).boundingRect(), drawn.at(i)), qPrintable(QString::number(i)));
    }

    // A use of a symbol draws its content as a nested svg element would be
    // drawn in the use's place: moved by the use's x and y after its own
    // transform, in a viewport of the use's width and height (else the
    // symbol's, else the whole viewport around it) that the symbol's view
    // box fits as its preserveAspectRatio says. The symbol itself draws
    // nothing where it stands.
    void symbolsAreDrawnWhereUsesPlaceThem_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QList<QRectF>>("drawn");
        const QByteArray square = "<symbol id=\"s\" viewBox=\"0 0 10 10\"><rect width=\"10\" height=\"10\"/></symbol>";
        QTest::newRow("no view box: moved only") << QByteArray(
            "<symbol id=\"s\"><rect width=\"10\" height=\"10\"/></symbol><use href=\"#s\" x=\"20\" y=\"30\" "
            "width=\"5\" height=\"5\"/>") << QList<QRectF>{{20, 30, 10, 10}};
        // meet: scale 2, the smaller of 4 and 2, centred in the 40 wide viewport.
        QTest::newRow("view box aligned alike by default")
            << square + "<use href=\"#s\" x=\"10\" y=\"10\" width=\"40\" height=\"20\"/>"
            << QList<QRectF>{{20, 10, 20, 20}};
        QTest::newRow("view box stretched")
            << QByteArray("<symbol id=\"s\" viewBox=\"0 0 10 10\" preserveAspectRatio=\"none\"><rect width=\"10\" "
                          "height=\"10\"/></symbol><use href=\"#s\" x=\"10\" y=\"10\" width=\"40\" height=\"20\"/>")
            << QList<QRectF>{{10, 10, 40, 20}};
        // slice: scale 4, the larger of 2 and 4, aligned at the right end.
        QTest::newRow("view box sliced at its end")
            << QByteArray("<symbol id=\"s\" viewBox=\"0 0 20 10\" preserveAspectRatio=\"xMaxYMax slice\"><rect "
                          "width=\"20\" height=\"10\"/></symbol><use href=\"#s\" x=\"50\" width=\"40\" height=\"40\"/>")
            << QList<QRectF>{{10, 0, 80, 40}};
        QTest::newRow("no size: the whole viewport")
            << square + "<use href=\"#s\" x=\"10\"/>" << QList<QRectF>{{10, 0, 200, 200}};
        QTest::newRow("size in percent of the viewport")
            << square + "<use href=\"#s\" width=\"50%\" height=\"25%\"/>" << QList<QRectF>{{25, 0, 50, 50}};
        QTest::newRow("size of the symbol's own, the use's first")
            << QByteArray("<symbol id=\"s\" viewBox=\"0 0 10 10\" width=\"30\" height=\"30\"><rect width=\"10\" "
                          "height=\"10\"/></symbol><use href=\"#s\"/><use href=\"#s\" y=\"100\" width=\"60\" "
                          "height=\"60\"/>")
            << QList<QRectF>{{0, 0, 30, 30}, {0, 100, 60, 60}};
        // translate(10 20) scale(2), then moved by 5: at 10 + 2 x 5.
        QTest::newRow("the use's transform before its place")
            << QByteArray("<symbol id=\"s\"><rect width=\"10\" height=\"10\"/></symbol><use href=\"#s\" x=\"5\" "
                          "transform=\"translate(10 20) scale(2)\"/>")
            << QList<QRectF>{{20, 20, 20, 20}};
        QTest::newRow("used before it is defined")
            << QByteArray("<use href=\"#s\" x=\"5\"/><defs><symbol id=\"s\"><rect width=\"10\" height=\"10\"/></symbol>"
                          "</defs>")
            << QList<QRectF>{{5, 0, 10, 10}};
        // b is drawn at scale 0.2; within it a at scale 5, moved by 50.
        QTest::newRow("a symbol within a symbol") << QByteArray(square).replace("\"s\"", "\"a\"")
                + "<symbol id=\"b\" viewBox=\"0 0 100 100\"><use href=\"#a\" x=\"50\" width=\"50\" height=\"50\"/>"
                  "</symbol><use href=\"#b\" width=\"20\" height=\"20\"/>"
                                                  << QList<QRectF>{{10, 0, 10, 10}};
        QTest::newRow("lengths of the symbol's view box and the use's font size")
            << QByteArray("<symbol id=\"s\" viewBox=\"0 0 40 20\"><rect width=\"50%\" height=\"1em\"/></symbol>"
                          "<use href=\"#s\" width=\"40\" height=\"20\" font-size=\"10\"/>")
            << QList<QRectF>{{0, 0, 20, 10}};
        QTest::newRow("a use of no width draws nothing")
            << square + "<use href=\"#s\" width=\"0\"/><use href=\"#s\" width=\"10\" height=\"10\" y=\"50\"/>"
            << QList<QRectF>{{0, 50, 10, 10}};
        // The element alone, moved by the use: no viewport of the symbol's.
        QTest::newRow("an element within a symbol") << square
                + "<symbol id=\"t\" viewBox=\"0 0 1 1\"><rect id=\"r\" x=\"1\" width=\"10\" height=\"10\"/></symbol>"
                  "<use href=\"#r\" x=\"20\"/>" << QList<QRectF>{{21, 0, 10, 10}};
        QTest::newRow("used twice, a use of a use")
            << square + "<use id=\"u\" href=\"#s\" width=\"10\" height=\"10\"/><use href=\"#u\" x=\"100\"/>"
            << QList<QRectF>{{0, 0, 10, 10}, {100, 0, 10, 10}};
    }
    void symbolsAreDrawnWhereUsesPlaceThem()
    {
        QFETCH(QByteArray, body);
        QFETCH(QList<QRectF>, drawn);
        SVGModel model;
        QVERIFY(model.loadData(svg(body)));
        QCOMPARE(model.leftOut().unreadTotal(), 0);
        const QList<QPolygonF> polygons = model.getPolygons();
        QCOMPARE(polygons.size(), drawn.size());
        for (qsizetype i = 0; i < drawn.size(); ++i) {
            const QRectF bounds = polygons.at(i).boundingRect();
            QVERIFY2(near(bounds, drawn.at(i)),
                     qPrintable(QStringLiteral("%1: %2,%3 %4x%5")
                                    .arg(i)
                                    .arg(bounds.x())
                                    .arg(bounds.y())
                                    .arg(bounds.width())
                                    .arg(bounds.height())));
        }
    }

    // A use that cannot draw what it refers to is named as not read, once
    // per use drawn; what can be drawn still is.
    void usesThatCannotBeDrawnAreCounted_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("outlines");
        QTest::addColumn<int>("references");
        QTest::addColumn<int>("texts");
        QTest::addColumn<int>("images");
        const QByteArray rect = "<rect width=\"10\" height=\"10\"/>";
        QTest::newRow("an id the document lacks") << rect + "<use href=\"#none\"/>" << 1 << 1 << 0 << 0;
        QTest::newRow("another file's content") << rect + "<use href=\"parts.svg#a\"/>" << 1 << 1 << 0 << 0;
        QTest::newRow("no link: nothing to draw") << rect + "<use x=\"5\"/>" << 1 << 0 << 0 << 0;
        QTest::newRow("in a definition, drawn nowhere")
            << rect + "<defs><use href=\"#none\"/></defs>" << 1 << 0 << 0 << 0;
        QTest::newRow("a group holding the use")
            << "<g id=\"g\">" + rect + "<use href=\"#g\" x=\"20\"/></g>" << 1 << 1 << 0 << 0;
        QTest::newRow("a symbol within itself")
            << "<symbol id=\"s\">" + rect + "<use href=\"#s\" x=\"20\"/></symbol><use href=\"#s\"/>" << 1 << 1 << 0
            << 0;
        QTest::newRow("an element within a symbol holding the use")
            << "<symbol id=\"s\"><g id=\"g\">" + rect + "<use href=\"#g\" x=\"20\"/></g></symbol><use href=\"#g\"/>"
            << 1 << 1 << 0 << 0;
        // a draws b, whose use of a would start again.
        QTest::newRow("two symbols within each other")
            << "<symbol id=\"a\">" + rect + "<use href=\"#b\" x=\"20\"/></symbol><symbol id=\"b\">" + rect
                + "<use href=\"#a\" y=\"20\"/></symbol><use href=\"#a\"/>"
            << 2 << 1 << 0 << 0;
        QTest::newRow("texts and pictures of a symbol, per use") << "<symbol id=\"s\">" + rect
                + "<text>a</text><image width=\"5\" height=\"5\"/></symbol>"
                  "<use href=\"#s\"/><use href=\"#s\" x=\"50\"/><symbol><text>never drawn</text></symbol>"
                                                                 << 2 << 0 << 2 << 2;
        QTest::newRow("texts and pictures used from definitions") << rect
                + "<defs><text id=\"t\">a</text><g id=\"g\"><image width=\"5\" "
                  "height=\"5\"/><defs><text>b</text></defs>"
                  "</g><image id=\"i\" width=\"5\" height=\"5\"/></defs><use href=\"#t\"/><use href=\"#g\"/>"
                  "<use href=\"#i\"/>" << 1 << 0 << 1 << 2;
        // Ten uses of the symbol below at every level: a million squares.
        QByteArray chain = "<symbol id=\"s0\">" + rect + "</symbol>";
        for (int level = 1; level <= 6; ++level) {
            chain += "<symbol id=\"s" + QByteArray::number(level) + "\">";
            for (int k = 0; k < 10; ++k)
                chain += "<use href=\"#s" + QByteArray::number(level - 1) + "\"/>";
            chain += "</symbol>";
        }
        QTest::newRow("copies past the bound")
            << chain + "<use href=\"#s6\"/><use href=\"#s2\"/>" + rect << 101 << 1 << 0 << 0;
        QByteArray deep = "<symbol id=\"s0\">" + rect + "</symbol>";
        for (int level = 1; level <= 300; ++level)
            deep += "<symbol id=\"s" + QByteArray::number(level) + "\"><use href=\"#s" + QByteArray::number(level - 1)
                + "\"/></symbol>";
        QTest::newRow("nested past the bound")
            << deep + "<use href=\"#s300\"/><use href=\"#s50\"/>" << 1 << 1 << 0 << 0;
    }
    void usesThatCannotBeDrawnAreCounted()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, outlines);
        QFETCH(int, references);
        QFETCH(int, texts);
        QFETCH(int, images);
        SVGModel model;
        QVERIFY(model.loadData(svg(body)));
        QVERIFY(model.lastError().isEmpty());
        QCOMPARE(model.getPolygons().size(), outlines);
        QCOMPARE(model.leftOut().unread.at(ImportLeftOut::Reference), references);
        QCOMPARE(model.leftOut().unread.at(ImportLeftOut::Text), texts);
        QCOMPARE(model.leftOut().unread.at(ImportLeftOut::Image), images);
    }

    // Texts and pictures give no outline: they are counted as left out,
    // those in definitions only drawn through a use not.
    void textsAndPicturesAreCounted()
    {
        SVGModel model;
        QVERIFY(model.loadData(
            svg("<text>a</text><g><text>b<tspan>c</tspan></text><image width=\"5\" height=\"5\"/></g>"
                "<defs><text id=\"t\">d</text><image id=\"i\"/></defs><rect width=\"5\" height=\"5\"/>")));
        QCOMPARE(model.getPolygons().size(), 1);
        QCOMPARE(model.leftOut().unread.at(ImportLeftOut::Text), 2);
        QCOMPARE(model.leftOut().unread.at(ImportLeftOut::Image), 1);
        QCOMPARE(model.leftOut().unreadTotal(), 3);
        QVERIFY(model.loadData(svg("<rect width=\"5\" height=\"5\"/>")));
        QCOMPARE(model.leftOut().unreadTotal(), 0);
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
