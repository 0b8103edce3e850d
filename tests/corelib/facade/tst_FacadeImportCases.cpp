#include "FacadeTestSupport.h"

#include "GenerationFeedback.h"
#include "imported/ImportLeftOut.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <cmath>

#include "TestRegistry.h"

// Drawings imported through the facade as the Image tool imports them (read
// off the user-interface thread, then placed), each a small file whose
// meaning is worked out by hand from its format's rules: the contours'
// boxes relative to one another, their length, and what was not read.
namespace {

// An SVG document; `outer` holds the outer element's attributes.
QByteArray svgFile(const QByteArray &outer, const QByteArray &body)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" " + outer + ">"
        + body + "</svg>";
}

QByteArray dxfPoint(double x, double y)
{
    using DxfFixtures::group;
    return group(0, "POINT") + group(8, "0") + group(10, x) + group(20, y) + group(30, 0.0);
}

// A solid hatch bounded by a square polyline.
QByteArray dxfHatch()
{
    using DxfFixtures::group;
    QByteArray text = group(0, "HATCH") + group(8, "0") + group(10, 0.0) + group(20, 0.0) + group(30, 0.0)
        + group(2, "SOLID") + group(70, "1") + group(71, "0") + group(91, "1") + group(92, "2") + group(72, "0")
        + group(73, "1") + group(93, "4");
    for (const QPointF &p : {QPointF(0, 0), QPointF(10, 0), QPointF(10, 10), QPointF(0, 10)})
        text += group(10, p.x()) + group(20, p.y());
    return text + group(97, "0") + group(75, "0") + group(76, "1") + group(98, "0");
}

double polygonLength(const QPolygonF &polygon)
{
    double length = 0;
    for (qsizetype i = 1; i < polygon.size(); ++i)
        length += std::hypot(polygon.at(i).x() - polygon.at(i - 1).x(), polygon.at(i).y() - polygon.at(i - 1).y());
    return length;
}

// The rectangles moved so that the box around them all starts at the origin:
// the canvas centres an imported drawing, so only how its contours lie to
// one another is the file's.
QList<QRectF> fromTheirCorner(QList<QRectF> rects)
{
    QRectF all;
    for (const QRectF &r : rects)
        all = all.isNull() ? r : all.united(r);
    for (QRectF &r : rects)
        r.translate(-all.topLeft());
    return rects;
}

QRectF boundsOf(const QPolygonF &polygon)
{
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    for (const QPointF &p : polygon) {
        minX = std::min(minX, p.x());
        minY = std::min(minY, p.y());
        maxX = std::max(maxX, p.x());
        maxY = std::max(maxY, p.y());
    }
    return QRectF(QPointF(minX, minY), QPointF(maxX, maxY));
}

// Within 0.1 % of the size or 0.05 mm (2.5 scene units), whichever is more.
bool sameSize(double a, double b, double size)
{
    return std::abs(a - b) <= std::max(0.001 * std::abs(size), 2.5);
}

QString rectText(const QRectF &r)
{
    return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestFacadeImportCases : public QObject
{
    Q_OBJECT

private slots:
    void drawingsReadAsTheirFormatMeansThem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        // The contours' boxes in the file's units (SVG pixels, drawing
        // millimetres), worked out from the format; placed where the file
        // puts them, only their places relative to one another count.
        QTest::addColumn<QList<QRectF>>("contours");
        // Their summed length in the file's units; negative: not compared.
        QTest::addColumn<double>("length");
        // Kinds not read, and how many of each.
        QTest::addColumn<QList<int>>("unread"); // pairs: ImportLeftOut::Kind, count
        QTest::addColumn<QString>("refusal");

        const double pi = 3.14159265358979;
        const QByteArray frame = "<rect width=\"300\" height=\"100\" fill=\"none\" stroke=\"black\"/>";

        // 1. The view box fits its viewport as preserveAspectRatio says,
        // xMidYMid meet by default: scaled alike in both directions.
        QTest::newRow("1 default: a circle stays round")
            << "circle.svg"
            << svgFile("width=\"200\" height=\"100\" viewBox=\"0 0 100 100\"", "<circle cx=\"50\" cy=\"50\" r=\"40\"/>")
            << QList<QRectF>{{60, 10, 80, 80}} << 2 * pi * 40 << QList<int>() << QString();
        // An ellipse of half-axes 80 and 40 (Ramanujan's perimeter).
        QTest::newRow("1 none: stretched to the viewport")
            << "stretched.svg"
            << svgFile("width=\"200\" height=\"100\" viewBox=\"0 0 100 100\" preserveAspectRatio=\"none\"",
                       "<circle cx=\"50\" cy=\"50\" r=\"40\"/>")
            << QList<QRectF>{{20, 10, 160, 80}} << pi * (3 * 120 - std::sqrt(280.0 * 200.0)) << QList<int>()
            << QString();
        QTest::newRow("1 slice: scaled to cover the viewport")
            << "covered.svg"
            << svgFile("width=\"200\" height=\"100\" viewBox=\"0 0 100 100\" preserveAspectRatio=\"xMidYMid slice\"",
                       "<circle cx=\"50\" cy=\"50\" r=\"40\"/>")
            << QList<QRectF>{{20, -30, 160, 160}} << 2 * pi * 80 << QList<int>() << QString();
        // Nested, the alignment shows against a frame around the viewport.
        QTest::newRow("1 xMaxYMid meet: aligned at the viewport's end")
            << "aligned.svg"
            << svgFile("width=\"300\" height=\"100\"",
                       frame
                           + "<svg width=\"300\" height=\"100\" viewBox=\"0 0 100 100\" "
                             "preserveAspectRatio=\"xMaxYMid meet\"><circle cx=\"50\" cy=\"50\" r=\"40\"/></svg>")
            << QList<QRectF>{{0, 0, 300, 100}, {210, 10, 80, 80}} << 800 + 2 * pi * 40 << QList<int>() << QString();
        QTest::newRow("1 xMinYMax slice: scaled by 3, aligned at the bottom")
            << "sliced.svg"
            << svgFile("width=\"300\" height=\"100\"",
                       frame
                           + "<svg width=\"300\" height=\"100\" viewBox=\"0 0 100 100\" "
                             "preserveAspectRatio=\"xMinYMax slice\"><rect width=\"100\" height=\"100\"/></svg>")
            << QList<QRectF>{{0, 0, 300, 100}, {0, -200, 300, 300}} << 800.0 + 1200.0 << QList<int>() << QString();

        // 2. Valid documents the old copy of the document broke.
        QTest::newRow("2 nested svg with a transform of its own")
            << "nested.svg"
            << svgFile("width=\"100\" height=\"100\"",
                       "<rect width=\"100\" height=\"100\"/><svg width=\"50\" height=\"50\" viewBox=\"0 0 100 100\" "
                       "transform=\"translate(10 10)\"><rect width=\"100\" height=\"100\"/></svg>")
            << QList<QRectF>{{0, 0, 100, 100}, {10, 10, 50, 50}} << 400.0 + 200.0 << QList<int>() << QString();
        QTest::newRow("2 use with both href and xlink:href")
            << "used.svg"
            << svgFile("width=\"100\" height=\"100\"",
                       "<rect id=\"r\" width=\"10\" height=\"10\"/><use href=\"#r\" xlink:href=\"#r\" x=\"20\"/>")
            << QList<QRectF>{{0, 0, 10, 10}, {20, 0, 10, 10}} << 80.0 << QList<int>() << QString();

        // A symbol drawn where its uses place it, as a nested svg would be:
        // a circle of radius 4 in a 10 x 10 view box, at scale 2 (the
        // smaller of 2 and 4) centred in a 20 x 40 viewport at (10, 10),
        // then at scale 4 in a 40 x 40 one moved by the use's transform.
        QTest::newRow("2 symbol drawn by its uses")
            << "symbol.svg"
            << svgFile("width=\"100\" height=\"100\"",
                       "<rect width=\"100\" height=\"100\" fill=\"none\" stroke=\"black\"/>"
                       "<symbol id=\"c\" viewBox=\"0 0 10 10\"><circle cx=\"5\" cy=\"5\" r=\"4\"/></symbol>"
                       "<use xlink:href=\"#c\" x=\"10\" y=\"10\" width=\"20\" height=\"40\"/>"
                       "<use href=\"#c\" width=\"40\" height=\"40\" transform=\"translate(50 0)\"/>")
            << QList<QRectF>{{0, 0, 100, 100}, {12, 22, 16, 16}, {54, 4, 32, 32}} << 400 + 2 * pi * (8 + 16)
            << QList<int>() << QString();

        // 3. Percentages of the view box: width, height, and for a radius
        // sqrt((200² + 100²) / 2) = 158.114.
        QTest::newRow("3 percentages") << "percent.svg"
                                       << svgFile(
                                              "width=\"200\" height=\"100\" viewBox=\"0 0 200 100\"",
                                              "<rect x=\"10%\" y=\"10%\" width=\"50%\" height=\"50%\"/>"
                                              "<circle cx=\"50%\" cy=\"50%\" r=\"10%\"/>"
                                              "<ellipse cx=\"25%\" cy=\"75%\" rx=\"5%\" ry=\"10%\"/>"
                                              "<line x1=\"0\" y1=\"100%\" x2=\"100%\" y2=\"100%\" stroke=\"black\"/>")
                                       << QList<QRectF>{{20, 10, 100, 50},
                                                        {100 - 15.8114, 50 - 15.8114, 31.6228, 31.6228},
                                                        {40, 65, 20, 20},
                                                        {0, 100, 200, 0}}
                                       << 300 + 2 * pi * 15.8114 + 2 * pi * 10 + 200 << QList<int>() << QString();

        // 4. Units within the drawing: 96 per inch; em and ex of the font
        // size in force, 16 unless set (an ex is half an em).
        QTest::newRow("4 absolute units")
            << "units.svg"
            << svgFile(
                   "width=\"400\" height=\"200\"",
                   "<rect x=\"5mm\" width=\"44mm\" height=\"1in\"/><rect y=\"100\" width=\"72pt\" height=\"2.54cm\"/>")
            << QList<QRectF>{{18.8976, 0, 166.2992, 96}, {0, 100, 96, 96}} << 2 * (166.2992 + 96) + 4 * 96.0
            << QList<int>() << QString();
        QTest::newRow("4 em and ex") << "em.svg"
                                     << svgFile(
                                            "width=\"400\" height=\"200\"",
                                            "<rect width=\"2em\" height=\"3ex\"/>"
                                            "<g font-size=\"20\"><rect x=\"100\" width=\"1em\" height=\"4ex\"/></g>")
                                     << QList<QRectF>{{0, 0, 32, 24}, {100, 0, 20, 40}}
                                     << 2 * (32 + 24) + 2 * (20 + 40.0) << QList<int>() << QString();

        // 5. Radii: an ellipse missing one takes the other; a negative one
        // is in error and the other applies.
        QTest::newRow("5 ellipse without rx")
            << "ellipse.svg" << svgFile("width=\"100\" height=\"100\"", "<ellipse cx=\"50\" cy=\"50\" ry=\"20\"/>")
            << QList<QRectF>{{30, 30, 40, 40}} << 2 * pi * 20 << QList<int>() << QString();
        QTest::newRow("5 rect with a negative rx")
            << "rounded.svg"
            << svgFile("width=\"100\" height=\"100\"", "<rect width=\"100\" height=\"60\" rx=\"-20\" ry=\"20\"/>")
            << QList<QRectF>{{0, 0, 100, 60}} << 2 * (100 + 60) - 8 * 20 + 2 * pi * 20 << QList<int>() << QString();

        // 6. What is not read is named.
        QTest::newRow("6 SVG texts and a picture")
            << "labelled.svg"
            << svgFile("width=\"100\" height=\"100\"",
                       "<rect width=\"10\" height=\"10\"/><text x=\"5\" y=\"5\">A</text>"
                       "<g><text x=\"5\" y=\"50\">B<tspan>C</tspan></text></g>"
                       "<image width=\"10\" height=\"10\" href=\"data:,\"/>"
                       "<defs><text id=\"t\">never drawn</text></defs>")
            << QList<QRectF>{{0, 0, 10, 10}} << 40.0 << QList<int>{ImportLeftOut::Text, 2, ImportLeftOut::Image, 1}
            << QString();
        QTest::newRow("6 SVG uses that cannot be drawn")
            << "linked.svg"
            << svgFile("width=\"100\" height=\"100\"",
                       "<rect width=\"10\" height=\"10\"/><use href=\"#gone\"/><use href=\"parts.svg#a\"/>"
                       "<symbol id=\"s\"><rect y=\"20\" width=\"10\" height=\"10\"/><use href=\"#s\"/></symbol>"
                       "<use href=\"#s\"/>")
            << QList<QRectF>{{0, 0, 10, 10}, {0, 20, 10, 10}} << 80.0 << QList<int>{ImportLeftOut::Reference, 3}
            << QString();
        QTest::newRow("6 SVG of text alone")
            << "words.svg" << svgFile("width=\"100\" height=\"100\"", "<text x=\"5\" y=\"5\">A</text>")
            << QList<QRectF>() << -1.0 << QList<int>{ImportLeftOut::Text, 1}
            << QStringLiteral("文件中没有可添加的图形");
        QTest::newRow("6 drawing with points and a hatch")
            << "marked.dxf"
            << DxfFixtures::document(DxfFixtures::lineText(QPointF(0, 0), QPointF(30, 0)) + dxfPoint(5, 5) + dxfHatch()
                                     + dxfPoint(10, 5))
            << QList<QRectF>{{0, 0, 30, 0}} << 30.0 << QList<int>{ImportLeftOut::Point, 2, ImportLeftOut::Hatch, 1}
            << QString();
        QTest::newRow("6 drawing of points alone")
            << "points.dxf" << DxfFixtures::document(dxfPoint(0, 0) + dxfPoint(5, 5) + dxfPoint(9, 1))
            << QList<QRectF>() << -1.0 << QList<int>{ImportLeftOut::Point, 3}
            << QStringLiteral("图纸中没有可添加的图形");
    }
    void drawingsReadAsTheirFormatMeansThem()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QList<QRectF>, contours);
        QFETCH(double, length);
        QFETCH(QList<int>, unread);
        QFETCH(QString, refusal);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QVERIFY(DxfFixtures::writeFile(path, bytes));

        FacadeTest::Canvas c;
        QSignalSpy added(c.facade.get(), &Quarvel::itemAdded);
        GenerationFeedback feedback;
        const bool drawing = name.endsWith(QLatin1String(".dxf"));
        if (drawing)
            c.facade->addDxfToScene(path, Quarvel::readDxfDrawing(path, &feedback));
        else
            c.facade->addShapeToScene(path, Quarvel::readShapeFile(path, &feedback));
        QCOMPARE(c.facade->importRefusal(), refusal);
        QCOMPARE(added.count(), refusal.isEmpty() ? 1 : 0);

        ImportLeftOut expected;
        for (qsizetype i = 0; i + 1 < unread.size(); i += 2)
            expected.unread.at(size_t(unread.at(i))) = unread.at(i + 1);
        const ImportLeftOut leftOut = c.facade->importLeftOut();
        QCOMPARE(leftOut.unread, expected.unread);
        QCOMPARE(leftOut.total(), 0);
        if (!refusal.isEmpty())
            return;

        // File units to scene units: 40 per SVG pixel, 50 per millimetre.
        const double scale = drawing ? 50 : 40;
        const QList<QPolygonF> polygons = c.facade->getItemPolygons(added.first().first().value<QGraphicsItem *>());
        QCOMPARE(polygons.size(), contours.size());
        QList<QRectF> made;
        double madeLength = 0;
        for (const QPolygonF &polygon : polygons) {
            made << boundsOf(polygon);
            madeLength += polygonLength(polygon);
        }
        made = fromTheirCorner(made);
        contours = fromTheirCorner(contours);
        for (qsizetype i = 0; i < contours.size(); ++i) {
            const QRectF want(contours.at(i).topLeft() * scale, contours.at(i).size() * scale);
            const QRectF got = made.at(i);
            const double size = std::max(want.width(), want.height());
            QVERIFY2(sameSize(got.left(), want.left(), size) && sameSize(got.top(), want.top(), size)
                         && sameSize(got.width(), want.width(), size) && sameSize(got.height(), want.height(), size),
                     qPrintable(QStringLiteral("contour %1: %2, meant %3").arg(i).arg(rectText(got), rectText(want))));
        }
        if (length >= 0)
            QVERIFY2(std::abs(madeLength - length * scale) <= 0.005 * length * scale,
                     qPrintable(QStringLiteral("length %1, meant %2").arg(madeLength).arg(length * scale)));
    }
};

VELTRANE_TEST(TestFacadeImportCases)
#include "tst_FacadeImportCases.moc"
