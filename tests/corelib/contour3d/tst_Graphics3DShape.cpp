/*
 * Tests the 3D shape on its own, without the facade: what a rebuild derives from the layers, how
 * the outline is found, what edits and copies keep, and what is painted. Layers go in as point
 * lists and are read back through pointsOf, so they can be compared exactly. The record set by
 * set3DParam is stored as given until a rebuild recomputes its scale and height from the layers.
 * Painting tests draw on a small white picture with painted and collect the coloured pixels with
 * inked. The layer colours are global state, reset before each test.
 */
#include "Contour3DTestSupport.h"

#include "canvas/scene/CanvasValues.h"
#include "canvas/scene/DrawScene.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include "TestWait.h"

#include "TestRegistry.h"

using namespace Contour3DTest;

namespace {
// Compares with an absolute tolerance because the layer spacing is passed as a float. 0.1f is
// about 0.1000000015 as a double, so three layers give roughly 0.3000000045 rather than 0.3.
bool near(double a, double b)
{
    return std::abs(a - b) < 1e-6;
}

// The shape painted alone, its origin at the middle of a white 200 x 200
// picture, one scene unit per pixel.
QImage painted(Graphics3DShape &shape, bool selected)
{
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(100, 100);
    QStyleOptionGraphicsItem option;
    // Selection is passed through the style option, as a view would do it, so the shape needs
    // neither a scene nor setSelected().
    if (selected)
        option.state |= QStyle::State_Selected;
    shape.paint(&painter, &option, nullptr);
    return image;
}

// Pixels that are not white.
QList<QPoint> inked(const QImage &image)
{
    // Gathers the pixels themselves rather than a count, so a test can check both how many there
    // are and where they lie.
    QList<QPoint> points;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                points.append(QPoint(x, y));
        }
    }
    return points;
}
} // namespace

// init() runs before each test function and each data row, so a test may change the colour list
// without affecting the next.
class TestGraphics3DShape : public QObject
{
    Q_OBJECT
private slots:
    void init() { layerColorList = {QColor(255, 0, 0), QColor(0, 160, 0)}; }

    void rebuildComputesScaleAndHeight()
    {
        // Three layers at a spacing of 0.1 give a height of 3 x 0.1 = 0.3. The height counts
        // layers, not the gaps between them, which would give 0.2.
        Graphics3DShape shape(squareLayers(3), 10, 0.1f, true);
        s_image3DParam param = shape.get3DParam();
        QCOMPARE(param.scale3D, 1.0);
        QVERIFY2(near(param.zheight, 0.3), qPrintable(QString::number(param.zheight)));

        // Whatever the record and the transform held, a rebuild resets both.
        param.scale3D = 4.0;
        param.zheight = 99.0;
        // Puts wrong values in all the places a rebuild has to reset: the record's scale and
        // height, the transform and the matrix. The local record is just a copy, so it must be
        // handed back to take effect.
        shape.set3DParam(param);
        shape.m_transform = QTransform::fromScale(2, 3);
        shape.matrix[0] = 2;
        shape.rebuild();
        QCOMPARE(shape.get3DParam().scale3D, 1.0);
        QVERIFY(near(shape.get3DParam().zheight, 0.3));
        QVERIFY(shape.m_transform.isIdentity());
        QCOMPARE(shape.width, 280.0); // the widest square, 2 x (100 + 40)
    }

    void setThenGetKeepsTheRecord()
    {
        Graphics3DShape shape(squareLayers(2), 1, 0.5f, true);
        // All six fields differ from what the constructor set, and the scale and height do not fit
        // the layers. Getting them back unchanged shows that setting a record recomputes nothing.
        const s_image3DParam set{7, 0.25, 3.5, 12.0, 0.8, 2.5};
        shape.set3DParam(set);
        QCOMPARE(recordText(shape.get3DParam()), recordText(set));

        // Only the scale and the height (2 layers x 0.25) follow the layers.
        shape.rebuild();
        // The height now comes from the record's spacing: 2 x 0.25 = 0.5. The constructor's 0.5
        // would have given 1.0.
        QCOMPARE(recordText(shape.get3DParam()), recordText(s_image3DParam{7, 0.25, 1.0, 0.5, 0.8, 2.5}));
    }

    // A contour needs at least two points to count as a line; single dots and empty contours add
    // nothing to the outline.
    void outlineBoundsTheLines_data()
    {
        QTest::addColumn<Contours>("layers");
        QTest::addColumn<QRectF>("outline");
        // Runs from (-50, -20) to (30, 40), so it is 80 wide and 60 high. Its middle is off the
        // origin, which makes the recentring to (-40, -30) visible.
        const QList<QPointF> line{QPointF(-50, -20), QPointF(30, 40)};
        QTest::newRow("a far dot does not widen it")
            << Contours{{line, {QPointF(900, 900)}}} << QRectF(-40, -30, 80, 60);
        // The second line widens the bounds to x -50 to 100 and y -100 to 40, that is 150 x 140.
        // Centred, that begins at (-75, -70); the empty layer in between changes nothing.
        QTest::newRow("lines of every layer count")
            << Contours{{line}, {}, {{QPointF(0, 0), QPointF(100, -100)}}} << QRectF(-75, -70, 150, 140);
        QTest::newRow("only dots: zero size at the origin")
            << Contours{{{QPointF(300, 300)}}, {{QPointF(-500, 20)}, {}}} << QRectF();
    }
    void outlineBoundsTheLines()
    {
        QFETCH(Contours, layers);
        QFETCH(QRectF, outline);
        Graphics3DShape shape(layers, 0, 0.1f, true);
        // The outline is recentred on the origin; the dots stay where they are.
        QCOMPARE(shape.bakedPath.boundingRect(), outline);
        QCOMPARE(shape.width, outline.width());
        QCOMPARE(shape.height, outline.height());
        // Reading the layers back unchanged shows that recentring touches the outline alone. A
        // shift of the dots by the same amount would move the marked model.
        QCOMPARE(pointsOf(shape.getSlices()), layers);
    }

    void emptyLayersStayAndCount()
    {
        // One empty layer in the middle and one empty contour in front of a real one. Both keep
        // their places, so indices into the slices still match the input.
        const Contours layers{{square(QPointF(0, 0), 10)}, {}, {{}, square(QPointF(0, 0), 10)}};
        Graphics3DShape shape(layers, 0, 0.5f, true);
        const QList<QList<QPolygonF>> slices = shape.getSlices();
        QCOMPARE(slices.size(), 3);
        QVERIFY(slices.at(1).isEmpty());
        QCOMPARE(slices.at(2).size(), 2);
        QVERIFY(slices.at(2).at(0).isEmpty());
        // All three layers count towards the height, the empty one included: 3 x 0.5 = 1.5.
        QCOMPARE(shape.get3DParam().zheight, 1.5);
    }

    void emptyBuildIsZeroSizeAndDrawsNothing()
    {
        // A per-layer value is passed although there are no layers, so the build must not assume
        // that the two lists have matching lengths.
        Graphics3DShape shape({}, 5, 0.2f, true, nullptr, {1.0});
        QCOMPARE(shape.width, 0.0);
        QCOMPARE(shape.height, 0.0);
        QCOMPARE(shape.get3DParam().zheight, 0.0);
        QCOMPARE(shape.get3DParam().step_deep, 5);
        QVERIFY(shape.getSlices().isEmpty());
        QVERIFY(inked(painted(shape, false)).isEmpty());
    }

    // Every edit the canvas offers ends in a rebuild that leaves the layers
    // (and so the outline) at their sliced size.
    void editsLeaveTheLayersAsSliced_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::newRow("stretch committed") << QStringLiteral("stretch");
        QTest::newRow("horizontal mirror") << QStringLiteral("hmirror");
        QTest::newRow("vertical mirror") << QStringLiteral("vmirror");
        QTest::newRow("shear") << QStringLiteral("shear");
        QTest::newRow("turn") << QStringLiteral("rotate");
    }
    void editsLeaveTheLayersAsSliced()
    {
        QFETCH(QString, edit);
        // The outline comes from the line alone and is 200 x 100; the dot in the second layer is
        // there to show that dots are left alone too.
        const Contours layers{{{QPointF(-100, -50), QPointF(100, 50)}}, {{QPointF(10, 20)}}};
        Graphics3DShape shape(layers, 0, 0.1f, true);
        if (edit == QLatin1String("stretch")) {
            // The stretch is given a fixed point at the outline's top left corner and is followed
            // by a second call, the commit. The other edits below need just one call each.
            shape.stretch(SizeHandleRect::RightBottom, 2, 3, QPointF(-100, -50));
            shape.updateCoordinate(false);
        } else if (edit == QLatin1String("hmirror")) {
            shape.setHMirror(true, 0, 0);
        } else if (edit == QLatin1String("vmirror")) {
            shape.setVMirror(true, 0, 0);
        } else if (edit == QLatin1String("shear")) {
            shape.setShear(0.5);
        } else {
            shape.rotateTo(30, 0, 0);
        }
        // The same four checks hold for all five edits: the points are unchanged, the outline has
        // its old size, no transform remains and the scale is 1.
        QCOMPARE(pointsOf(shape.getSlices()), layers);
        QCOMPARE(shape.bakedPath.boundingRect(), QRectF(-100, -50, 200, 100));
        QVERIFY(shape.m_transform.isIdentity());
        QCOMPARE(shape.get3DParam().scale3D, 1.0);
    }

    void rotationHandleIsLockedHidden()
    {
        DrawScene scene;
        // The scene takes ownership of the item, which is why it is created with new and not
        // deleted here.
        auto *shape = new Graphics3DShape(squareLayers(1), 0, 0.1f, true);
        scene.addItem(shape);
        shape->setSelected(true);
        // Lets events queued by the selection be handled before the handles are inspected.
        QCoreApplication::processEvents();
        QCOMPARE(shape->handles().size(), 9);
        // as_const keeps the range loop from detaching the handle list, which Qt shares
        // implicitly.
        for (SizeHandleRect *handle : std::as_const(shape->handles())) {
            const bool rotation = handle->dir() == SizeHandleRect::Rotate;
            // The lock and the visibility are checked separately for every handle: the rotation
            // handle is locked and hidden, the others are neither, even though the shape is
            // selected.
            QCOMPARE(handle->isLockedHidden(), rotation);
            QCOMPARE(handle->isVisible(), !rotation);
        }
    }

    void duplicateCarriesTheModel()
    {
        const Contours layers = squareLayers(3);
        Graphics3DShape source(layers, 4, 0.2f, true, nullptr, {1.5, 2.5});
        source.setPos(1200, -300);
        source.setIndexLayer(QStringLiteral("2"));
        source.markParam.SPEED = 777;
        // A record changed after the build travels as it stands.
        s_image3DParam param = source.get3DParam();
        param.refractive = 0.9;
        param.move_time = 1.25;
        // A rebuild would set the scale back to 1. Finding 2 in the copy therefore shows that the
        // record is carried over as it stands and not recomputed from the layers.
        param.scale3D = 2.0;
        source.set3DParam(param);

        std::unique_ptr<QGraphicsItem> item(source.duplicate());
        // The step through GraphicsItem gives qobject_cast the QObject it needs, as QGraphicsItem
        // alone is not one.
        auto *copy = qobject_cast<Graphics3DShape *>(static_cast<GraphicsItem *>(item.get()));
        QVERIFY(copy);
        QCOMPARE(copy->shapeId, int(Model3DShapeId));
        QCOMPARE(copy->pos(), source.pos());
        QCOMPARE(copy->bakedPath.boundingRect(), source.bakedPath.boundingRect());
        QCOMPARE(copy->width, source.width);
        QCOMPARE(copy->markParam.SPEED, 777.0);
        QCOMPARE(copy->indexLayer(), QStringLiteral("2"));
        // The points are compared through getSlices, so they cover what the copy really built
        // rather than its input.
        QCOMPARE(pointsOf(copy->getSlices()), layers);
        QCOMPARE(copy->getLayerValues(), (QList<double>{1.5, 2.5}));
        QCOMPARE(recordText(copy->get3DParam()), recordText(param));
    }

    // Layer names count from 1: "1" takes the first entry of the two set in init() and "2" the
    // second. Both "0" and "9" fall outside the list and fall back to black.
    void paintDrawsTheDotsInTheLayerColour_data()
    {
        QTest::addColumn<QString>("layer");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("layer 1") << QStringLiteral("1") << QColor(255, 0, 0);
        QTest::newRow("layer 2") << QStringLiteral("2") << QColor(0, 160, 0);
        QTest::newRow("layer beyond the list: black") << QStringLiteral("9") << QColor(Qt::black);
        QTest::newRow("layer 0: black") << QStringLiteral("0") << QColor(Qt::black);
    }
    void paintDrawsTheDotsInTheLayerColour()
    {
        QFETCH(QString, layer);
        QFETCH(QColor, colour);
        const QList<QPointF> dots{QPointF(-60.5, -60.5), QPointF(40.5, -20.5), QPointF(0.5, 70.5)};
        // An empty contour and an empty layer stand among the dots. Neither may leave ink, so the
        // expected number of pixels is exactly the number of dots.
        Graphics3DShape shape({{{dots.at(0)}, {}}, {}, {{dots.at(1)}, {dots.at(2)}}}, 0, 0.1f, true);
        shape.setIndexLayer(layer);
        const QImage image = painted(shape, false);
        const QList<QPoint> ink = inked(image);
        // Each dot, half a unit off the grid, lands on one whole pixel in the
        // layer's colour, and nothing else is drawn.
        QCOMPARE(ink.size(), dots.size());
        for (const QPointF &dot : dots) {
            // Adds the painter's translation and rounds as the drawing does: (-60.5, -60.5)
            // becomes (39.5, 39.5) and lands on pixel (40, 40), while (40.5, -20.5) lands on (141,
            // 80).
            const QPoint pixel(qRound(dot.x() + 100), qRound(dot.y() + 100));
            QVERIFY2(ink.contains(pixel), qPrintable(QStringLiteral("no dot at %1,%2").arg(pixel.x()).arg(pixel.y())));
            QCOMPARE(image.pixelColor(pixel), colour);
        }
    }

    void selectedShapeShowsItsFrame()
    {
        // The outline reaches 30.5 units from the middle, and 10 + 10 more give 50.5. The top edge
        // is then at 100 - 50.5 = 49.5, in pixel row 49, and the right edge at 150.5, in column
        // 150.
        Graphics3DShape shape({{{QPointF(-30.5, -30.5), QPointF(30.5, 30.5)}}}, 0, 0.1f, true);
        const QImage image = painted(shape, true);
        // The frame stands 10 units outside the bounding rectangle, itself
        // 10 units outside the outline: 50.5 units from the middle.
        QCOMPARE(image.pixelColor(100, 49), QColor(QStringLiteral("lightskyblue")));
        QCOMPARE(image.pixelColor(150, 100), QColor(QStringLiteral("lightskyblue")));
        // The same pixel stays white without selection, so the colour found above belongs to the
        // frame and not to the dots.
        QCOMPARE(painted(shape, false).pixelColor(100, 49), QColor(Qt::white));
    }
};

VELTRANE_TEST(TestGraphics3DShape)
#include "tst_Graphics3DShape.moc"
