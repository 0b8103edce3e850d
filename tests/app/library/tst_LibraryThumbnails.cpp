/*
 * Makes thumbnails from small files in a temporary folder and judges them by size and pixels. A
 * file that yields no drawing must give the same picture as the placeholder for its suffix, while
 * drawings must come out as blue outlines on a transparent ground. The fitting of outlines is
 * tested directly on painter paths, against fixed rectangles and against a second calculation over
 * flattened polygons. For large paths a recording paint device stands in for the pixmap, since the
 * pen and brush used cannot be read from pixels.
 */
#include "GeneralWidget/ResLibrary/ImageLibModel.h"
#include "GeneralWidget/ResLibrary/LibraryThumbnails.h"

#include "LibraryFixtures.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRandomGenerator>
#include "TestWait.h"

#include "TestRegistry.h"

#include <algorithm>
#include <cmath>

namespace {

// Remembers how each path was drawn.
class RecordingEngine : public QPaintEngine
{
public:
    struct Drawn
    {
        QPen pen;
        QBrush brush;
    };
    QList<Drawn> drawn;

    // Every feature, so that paths reach drawPath as they are.
    RecordingEngine()
        : QPaintEngine(AllFeatures)
    {
    }

    // QPainter becomes active only if this returns true; otherwise nothing would reach the drawing
    // functions.
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    // QPainter passes on changes, not the full state, so the last pen and brush are kept between
    // calls. Reading a part whose dirty flag is not set would not be reliable.
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & DirtyPen)
            m_pen = state.pen();
        if (state.state() & DirtyBrush)
            m_brush = state.brush();
    }
    void drawPath(const QPainterPath &) override { drawn.append({m_pen, m_brush}); }
    // Pure virtual in the base class, so it has to exist. Pixmaps leave no entry in the record.
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    // A shape that arrives as a polygon is recorded like a path, so the number of entries covers
    // both routes.
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override { drawn.append({m_pen, m_brush}); }
    Type type() const override { return User; }

private:
    QPen m_pen;
    QBrush m_brush;
};

class RecordingDevice : public QPaintDevice
{
public:
    RecordingEngine engine;
    // The base class declares this const but wants a pointer it can draw through, so the constness
    // of the member is cast away.
    QPaintEngine *paintEngine() const override { return const_cast<RecordingEngine *>(&engine); }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        // QPainter asks the device for its size, resolution and pixel ratio when it starts. The
        // values describe a 50 x 50 device at 96 dpi with a ratio of 1.
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 50;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt expects this ratio as a whole number multiplied by the scale, so a ratio of 1 is
            // the scale itself.
            return 1 * QPaintDevice::devicePixelRatioFScale();
        default:
            return 0;
        }
    }
};

// Brings pictures to one format whose colours are not multiplied by alpha, so that two of them can
// be compared as a whole and single pixels can be read directly.
QImage image(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Pixels close to the outline blue, and pixels of any other clear colour.
struct ColourCount
{
    int blue = 0;
    int other = 0;
};

ColourCount countColours(const QImage &picture)
{
    ColourCount count;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            // Faint edge pixels lose their colour to rounding.
            if (qAlpha(p) < 64)
                continue;
            const QColor c = QColor::fromRgba(p);
            const QColor blue = LibraryThumbnails::outlineColour();
            // Each channel may be off by up to 7, because rounding still shifts the colour of
            // half-transparent edge pixels that pass the alpha limit.
            if (qAbs(c.red() - blue.red()) < 8 && qAbs(c.green() - blue.green()) < 8
                && qAbs(c.blue() - blue.blue()) < 8)
                ++count.blue;
            else
                ++count.other;
        }
    }
    return count;
}

// Black strokes and no fill: once the picture is recoloured, no clear pixel of another colour may
// remain.
const QByteArray blackLines = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
                              "<line x1=\"10\" y1=\"10\" x2=\"90\" y2=\"90\" stroke=\"black\" stroke-width=\"4\"/>"
                              "<rect x=\"10\" y=\"10\" width=\"80\" height=\"80\" fill=\"none\" stroke=\"black\"/></svg>";

} // namespace

// The fitting rule over flattened subpath polygons.
QRectF flattenedFit(const QPainterPath &path)
{
    QList<QRectF> rects;
    // Curves are turned into short straight pieces here, so the extent comes from points on the
    // curve and not from its control points.
    for (const QPolygonF &polygon : path.toSubpathPolygons()) {
        const QRectF rect = polygon.boundingRect();
        // Single points and subpaths without extent are dropped. A flat line has one side of
        // length 0 and stays.
        if (polygon.size() > 1 && (rect.width() > 0 || rect.height() > 0))
            rects.append(rect);
    }
    // With nothing left the path's own bounds are the answer, and a lone part needs no comparison
    // with others.
    if (rects.size() < 2)
        return rects.isEmpty() ? path.boundingRect() : rects.first();
    // Growth starts from the largest area and depends on the order of the rest. The stable sort
    // keeps parts of equal area in path order, which makes the result repeatable.
    std::stable_sort(rects.begin(), rects.end(),
                     [](const QRectF &a, const QRectF &b) { return a.width() * a.height() > b.width() * b.height(); });
    QRectF united = rects.first();
    for (qsizetype i = 1; i < rects.size(); ++i) {
        // Both the centre and the limit move as parts are joined. A 10 x 10 square accepts centres
        // up to 28.28 away; joined with one 20 to its right it is 30 x 10, and the limit grows to
        // about 63.2.
        if (QLineF(rects.at(i).center(), united.center()).length()
            <= 2 * std::hypot(united.width(), united.height()))
            united |= rects.at(i);
    }
    return united;
}

class TestLibraryThumbnails : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    ImageLibModel m_model;
    const QSize m_size{50, 50};

    QString file(const QString &name, const QByteArray &bytes) { return LibraryFixtures::writeFile(m_dir, name, bytes); }
    // Goes through the same size and format conversion as the thumbnails, so equality means equal
    // pixels.
    QImage placeholder(const QString &suffix) { return image(createPlaceholderThumb(suffix, m_size)); }

private slots:
    void rasterKeepsItsAspect()
    {
        QImage wide(200, 100, QImage::Format_RGB32);
        wide.fill(Qt::red);
        QVERIFY(wide.save(m_dir.filePath("wide.png")));
        // The scale is set by the longer side, 200 to 50, so 100 becomes 25. The pixmap is not
        // padded to the full 50 x 50.
        QCOMPARE(m_model.createThumbnail(m_dir.filePath("wide.png"), m_size).size(), QSize(50, 25));
    }

    void placeholders_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("text named png") << "text.png" << QByteArray("not an image") << "png";
        // The suffix is compared and shown without regard to case: the expected picture is the one
        // for "png".
        QTest::newRow("capitals") << "TEXT.PNG" << QByteArray("not an image") << "png";
        QTest::newRow("webp that does not load") << "a.webp" << QByteArray("RIFF") << "webp";
        QTest::newRow("plt") << "a.plt" << QByteArray("IN;PU0,0;PD100,100;") << "plt";
        // The content would do as a DXF line, but the suffix decides and .cad gets the
        // placeholder.
        QTest::newRow("cad") << "a.cad" << QByteArray("0\nLINE\n10\n0\n11\n5\n") << "cad";
        // Y stays at 5 throughout, so the path has width but no height. For NC that means the
        // placeholder, unlike a flat DXF, which gives an empty transparent picture.
        QTest::newRow("NC on one horizontal line") << "flat.nc" << QByteArray("G0 X0 Y5\nG1 X10 Y5\nG1 X20\n") << "nc";
        QTest::newRow("NC of one point") << "one.nc" << QByteArray("G0 X1 Y5\n") << "nc";
        QTest::newRow("DXF without entities") << "empty.dxf" << QByteArray("0\nEOF\n") << "dxf";
        QTest::newRow("Illustrator of neither form") << "a.ai" << QByteArray("hello") << "ai";
        // The text gives no outline to draw in blue, so the placeholder takes its place.
        QTest::newRow("black SVG with text only")
            << "text.svg"
            << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><text x=\"0\" "
                          "y=\"8\">A</text></svg>")
            << "svg";
        QTest::newRow("no suffix") << "README" << QByteArray("x") << "";
    }
    void placeholders()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, suffix);
        QCOMPARE(image(m_model.createThumbnail(file(name, content), m_size)), placeholder(suffix));
    }

    void placeholderShowsTheSuffix()
    {
        const QImage png = placeholder("png");
        QVERIFY(png != placeholder("nc"));
        QVERIFY(countColours(png).blue > 0);
        // Without suffix only the box is drawn.
        QCOMPARE(countColours(placeholder("")).blue, 0);
        // The corner lies outside the box and is transparent, while the pixel at the top middle
        // shows the box's own colour, clear of the suffix text.
        QCOMPARE(qAlpha(png.pixel(0, 0)), 0);
        QCOMPARE(png.pixelColor(25, 4), QColor(238, 244, 250));
    }

    void blackSvgIsOutlinedInBlue()
    {
        const ColourCount count = countColours(image(m_model.createThumbnail(file("lines.svg", blackLines), m_size)));
        QVERIFY2(count.blue > 20, qPrintable(QString::number(count.blue)));
        QCOMPARE(count.other, 0);
    }

    void colouredSvgKeepsItsColours()
    {
        const QByteArray red = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
                               "<rect x=\"10\" y=\"10\" width=\"80\" height=\"80\" fill=\"#e02020\"/></svg>";
        const QImage picture = image(m_model.createThumbnail(file("red.svg", red), m_size));
        // The 100 units shrink to 50 pixels, so the rectangle covers 5 to 45 and the middle pixel
        // lies well inside it, untouched by edge smoothing.
        QCOMPARE(QColor(picture.pixel(25, 25)), QColor(0xe0, 0x20, 0x20));
    }

    void flatDrawingsAreTransparent()
    {
        // Both ends have Y = 5, so the drawing has no height to scale by. The result keeps the
        // full size but holds no opaque pixel, and no placeholder replaces it.
        const QString path = file("flat.dxf", "0\nLINE\n10\n0\n20\n5\n11\n30\n21\n5\n");
        const QImage picture = image(m_model.createThumbnail(path, m_size));
        QCOMPARE(picture.size(), m_size);
        QCOMPARE(LibraryFixtures::opaquePixels(picture), 0);
    }

    void outlinesAreFittedWithMargins_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        // The three rows describe the same square of side 10 in different formats. The NC lines
        // leave out the axis that does not change, so the reader has to carry the last X or Y
        // forward.
        QTest::newRow("nc") << "square.nc" << QByteArray("G0 X0 Y0\nG1 X10\nG1 Y10\nG1 X0\nG1 Y0\n");
        QTest::newRow("dxf") << "square.dxf" << QByteArray("0\nLWPOLYLINE\n70\n1\n10\n0\n20\n0\n10\n10\n20\n0\n10\n10\n20\n10\n10\n0\n20\n10\n");
        QTest::newRow("ai") << "square.ai" << QByteArray("%!PS-Adobe\n0 0 m 10 0 l 10 10 l 0 10 l s\n");
    }
    void outlinesAreFittedWithMargins()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        const QImage picture = image(m_model.createThumbnail(file(name, content), m_size));
        const ColourCount count = countColours(picture);
        QVERIFY2(count.blue > 100, qPrintable(QString::number(count.blue)));
        QCOMPARE(count.other, 0);
        // The square's sides run along the margins; the corners stay clear.
        QCOMPARE(qAlpha(picture.pixel(1, 1)), 0);
        // Row 25 crosses the two upright sides, near x = 4 and x = 45. The middle is clear because
        // the square is outlined, not filled.
        QVERIFY(qAlpha(picture.pixel(4, 25)) > 0);
        QVERIFY(qAlpha(picture.pixel(45, 25)) > 0);
        QCOMPARE(qAlpha(picture.pixel(25, 25)), 0);
    }

    void fittingLeavesFarPartsOut_data()
    {
        QTest::addColumn<double>("distance");
        QTest::addColumn<QRectF>("expected");
        // Squares of side 10: the second one counts while its centre lies
        // within twice the first one's diagonal (28.28).
        QTest::newRow("20 apart") << 20.0 << QRectF(0, 0, 30, 10);
        QTest::newRow("30 apart") << 30.0 << QRectF(0, 0, 10, 10);
    }
    void fittingLeavesFarPartsOut()
    {
        QFETCH(double, distance);
        QFETCH(QRectF, expected);
        QPainterPath path;
        path.addRect(0, 0, 10, 10);
        path.addRect(distance, 0, 10, 10);
        QCOMPARE(robustBoundingRect(path), expected);
    }

    void fittingKeepsTheLargePart()
    {
        QPainterPath path;
        // The limit for this square is about 283, twice its diagonal of 141.4. The speck's centre
        // is about 1344 away and is left out; the short line's centre is 5 away, but it lies
        // inside and changes nothing.
        path.addRect(0, 0, 100, 100);
        path.addRect(1000, 1000, 1, 1); // a speck far away
        path.moveTo(50, 50);
        path.lineTo(60, 50); // flat parts count, on the union
        QCOMPARE(robustBoundingRect(path), QRectF(0, 0, 100, 100));
        // A lone flat line keeps its rectangle of height 0, so callers have to cope with an extent
        // of 0 on one side.
        QPainterPath single;
        single.moveTo(0, 0);
        single.lineTo(5, 0);
        QCOMPARE(robustBoundingRect(single), QRectF(0, 0, 5, 0));
    }

    // The fitting reads each subpath's extent from the path's elements;
    // flattening every subpath to a polygon gives the same rectangle.
    void fittingAgreesWithFlattenedSubpaths()
    {
        // The fixed seed gives the same paths in each run, so a failing round can be repeated.
        QRandomGenerator random(49);
        for (int round = 0; round < 20; ++round) {
            QPainterPath path;
            for (int k = 0; k < 12; ++k) {
                // Parts 4 and 9 of a path may land up to x = 8000 while the others stay below 400,
                // so that the rule for leaving out far parts comes into play.
                const QPointF at(random.bounded(400.0) * (k % 5 == 4 ? 20 : 1), random.bounded(400.0));
                switch (random.bounded(4)) {
                case 0:
                    path.addEllipse(at, 1 + random.bounded(30.0), 1 + random.bounded(30.0));
                    break;
                case 1:
                    path.moveTo(at);
                    // Control points may lie outside the curve they shape, so an extent taken from
                    // them alone would be larger than the reference.
                    path.cubicTo(at + QPointF(random.bounded(60.0) - 30, random.bounded(60.0) - 30),
                                 at + QPointF(random.bounded(60.0) - 30, random.bounded(60.0) - 30),
                                 at + QPointF(random.bounded(60.0), 0));
                    break;
                case 2:
                    path.moveTo(at);
                    path.lineTo(at + QPointF(random.bounded(50.0), 0)); // flat
                    break;
                default:
                    path.addRect(QRectF(at, QSizeF(random.bounded(40.0), random.bounded(40.0))));
                }
            }
            const QRectF fitted = robustBoundingRect(path);
            const QRectF reference = flattenedFit(path);
            // Flattening replaces a curve with chords, which can fall slightly short of its true
            // extent. One hundredth of width plus height allows for that.
            const double tolerance = 0.01 * (reference.width() + reference.height());
            QVERIFY2(std::abs(fitted.left() - reference.left()) < tolerance
                         && std::abs(fitted.top() - reference.top()) < tolerance
                         && std::abs(fitted.right() - reference.right()) < tolerance
                         && std::abs(fitted.bottom() - reference.bottom()) < tolerance,
                     qPrintable(QStringLiteral("round %1").arg(round)));
        }
    }

    void largePathsAreDrawnAsHairlines_data()
    {
        QTest::addColumn<int>("elements");
        QTest::addColumn<bool>("hairline");
        QTest::newRow("19999") << 19999 << false;
        QTest::newRow("20000") << 20000 << true;
    }
    void largePathsAreDrawnAsHairlines()
    {
        QFETCH(int, elements);
        QFETCH(bool, hairline);
        QPainterPath path;
        path.moveTo(0, 0);
        // The moveTo is the first element, so starting at 1 makes the total exactly the wanted
        // number. Points run in rows of 100, for example i = 250 gives (50, 2).
        for (int i = 1; i < elements; ++i)
            path.lineTo(i % 100, i / 100);
        QCOMPARE(path.elementCount(), elements);
        RecordingDevice device;
        {
            // The inner block ends the painter before the record is read, and the device outlives
            // it.
            QPainter painter(&device);
            paintPathThumb(painter, path, robustBoundingRect(path), m_size, LibraryThumbnails::outlineColour());
        }
        QCOMPARE(device.engine.drawn.size(), 1);
        const RecordingEngine::Drawn drawn = device.engine.drawn.first();
        // From 20000 elements on the path is drawn with a cosmetic pen of width 0, which stays one
        // pixel wide at any scale.
        if (hairline) {
            QVERIFY(drawn.pen.isCosmetic());
            QCOMPARE(drawn.pen.widthF(), 0.0);
            QCOMPARE(drawn.brush.style(), Qt::NoBrush);
        } else {
            // Below the limit the line arrives as a filled area: there is no pen, and the brush
            // carries the outline colour.
            QCOMPARE(drawn.pen.style(), Qt::NoPen);
            QCOMPARE(drawn.brush.color(), LibraryThumbnails::outlineColour());
        }
    }
};

VELTRANE_TEST(TestLibraryThumbnails)
#include "tst_LibraryThumbnails.moc"
