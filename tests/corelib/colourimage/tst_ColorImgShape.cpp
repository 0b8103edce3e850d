/*
 * Writes small pictures to a temporary directory, builds shapes from them, and checks what
 * loading, transforming, tracing, copying and painting leave behind. The loaded image, the working
 * image and the transformed image are compared at each stage, as are the contour groups, which
 * stay in picture pixels while the transform is applied on reading. Tests that set the transform
 * field directly must call rebuild() before they read the cached image or the outline. Painting
 * tests go through paintShape and then look for overlay colour pixel by pixel. The test functions
 * share the directory, so each writes under file names of its own.
 */
#include "ColourImageTestSupport.h"

#include "imported/GraphicsColorImgShape.h"

#include <QRegularExpression>
#include <QStyleOptionGraphicsItem>
#include <QFile>
#include <QTemporaryDir>
#include "TestWait.h"

#include <memory>

#include "TestRegistry.h"

using namespace ColourImageTest;

namespace {

// The shape painted into a picture of its own size: pixel p of the picture
// lands on pixel p of the result at the identity transform.
QImage paintShape(GraphicsColorImgShape &shape)
{
    // The outline is centred on the shape's origin, so its top left corner is negative. For a 640
    // x 480 picture the box starts at (-320, -240), and the translation below by (320, 240) brings
    // that corner to canvas pixel (0, 0).
    const QRectF box = shape.bakedPath.boundingRect();
    QImage canvas(box.size().toSize(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels. White also matches the pictures used by the overlay
    // tests, so coloured pixels can come from the overlay alone.
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.translate(-box.topLeft());
    QStyleOptionGraphicsItem option;
    shape.paint(&painter, &option, nullptr);
    return canvas;
}

} // namespace

// The directory member outlives the single test functions and is removed with the object. A new
// test needs a file name no other test uses, or it may load a picture left by an earlier one.
class tst_ColorImgShape : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // A failure here makes Qt Test skip the test functions, which would otherwise fail one by one
    // on paths that cannot be written.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Each row gives a picture, the format expected after loading and two neighbouring pixels. The
    // two pixels differ in every row, so a result filled with one colour cannot pass.
    void loadingNormalises_data()
    {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<QImage::Format>("format");
        // Pixels (0, 0) and (1, 0) as loaded.
        QTest::addColumn<QColor>("first");
        QTest::addColumn<QColor>("second");

        QImage rgb = whitePicture(640, 480);
        rgb.setPixel(1, 0, qRgb(10, 20, 30));
        QTest::newRow("RGB stays") << rgb << QImage::Format_RGB32 << QColor(Qt::white) << QColor(10, 20, 30);

        // Covers both ends of composition over white. The fully transparent pixel becomes plain
        // white; red at alpha 128 keeps 255 in red, while green and blue become 255 x (255 - 128)
        // / 255 = 127.
        QImage alpha(4, 4, QImage::Format_ARGB32);
        alpha.fill(Qt::transparent);
        alpha.setPixel(1, 0, qRgba(255, 0, 0, 128));
        QTest::newRow("alpha composed over white")
            << alpha << QImage::Format_RGB32 << QColor(Qt::white) << QColor(255, 127, 127);

        // Palette entry 0 is red with alpha 0. Composing it over white would give white, so the
        // expected opaque red shows that the alpha is dropped and the colour kept.
        QImage indexed(4, 4, QImage::Format_Indexed8);
        indexed.setColorTable({qRgba(255, 0, 0, 0), qRgb(0, 0, 255)});
        indexed.fill(0);
        indexed.setPixel(1, 0, 1);
        QTest::newRow("palette to RGB without composition")
            << indexed << QImage::Format_RGB32 << QColor(255, 0, 0) << QColor(0, 0, 255);

        QImage grey(4, 4, QImage::Format_Grayscale8);
        // For an 8 bit format fill() takes the raw byte, while setPixel() takes a colour and
        // stores its grey value. Equal channels of 50 give grey 50, so both pixels have exact
        // expected values.
        grey.fill(200);
        grey.setPixel(1, 0, qRgb(50, 50, 50));
        QTest::newRow("grey stays grey") << grey << QImage::Format_Grayscale8 << QColor(200, 200, 200)
                                         << QColor(50, 50, 50);
    }

    void loadingNormalises()
    {
        QFETCH(QImage, picture);
        QFETCH(QImage::Format, format);
        QFETCH(QColor, first);
        QFETCH(QColor, second);
        // The row's tag becomes the file name, so rows do not overwrite each other's pictures.
        const QString path = writePicture(m_dir.path(), QStringLiteral("%1.png").arg(QTest::currentDataTag()), picture);
        QVERIFY(!path.isEmpty());
        GraphicsColorImgShape shape(path, true);
        const QImage loaded = shape.loadedImage();
        QCOMPARE(loaded.format(), format);
        QCOMPARE(loaded.size(), picture.size());
        QCOMPARE(loaded.pixelColor(0, 0), first);
        // Blending with a partial alpha may round either way, hence a tolerance of 2 per channel
        // for this pixel. The first pixel involves no fraction in any row and is compared exactly.
        const QColor c = loaded.pixelColor(1, 0);
        QVERIFY2(std::abs(c.red() - second.red()) <= 2 && std::abs(c.green() - second.green()) <= 2
                     && std::abs(c.blue() - second.blue()) <= 2,
                 qPrintable(c.name()));
        // Directly after loading, nothing has edited the working image, so it must equal the
        // loaded one in format, size and pixels.
        QCOMPARE(shape.workingImage(), loaded);
        QCOMPARE(shape.filePath(), path);
    }

    // The picture is laid out around the shape's origin: 640 x 480 runs from -320 to 320 across
    // and from -240 to 240 down. Outline, stored size and the single polygon must agree on this.
    void pictureGivesOutlineAndSize()
    {
        const QString path = writePicture(m_dir.path(), QStringLiteral("frame.png"), whitePicture(640, 480));
        GraphicsColorImgShape shape(path, true);
        QCOMPARE(shape.shapeId, int(ColorImageShapeId));
        QCOMPARE(shape.bakedPath.boundingRect(), QRectF(-320, -240, 640, 480));
        QCOMPARE(shape.width, 640.0);
        QCOMPARE(shape.height, 480.0);
        QCOMPARE(shape.polygons().size(), 1);
        QCOMPARE(shape.polygons().constFirst().boundingRect(), QRectF(-320, -240, 640, 480));
        // With the identity transform the image to show has the same pixels as the working image,
        // so no resampling may creep in.
        QCOMPARE(shape.transformedImage(), shape.workingImage());
        // A fresh shape has traced nothing.
        QVERIFY(shape.contoursInScene(false).isEmpty());
    }

    // An empty byte array means that no file is written at all, which is how the first row gets
    // its missing file. The other rows put their bytes on disk.
    void failedLoadLeavesNoPicture_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("missing file") << QByteArray();
        QTest::newRow("not a picture") << QByteArray("certainly not a picture");
        // A PNG header declaring 100000 x 100000 pixels: refused before
        // any pixel memory is taken.
        QTest::newRow("too large") << QByteArray::fromHex("89504e470d0a1a0a0000000d49484452000186a0000186a00806000000"
                                                          "00000000");
    }

    void failedLoadLeavesNoPicture()
    {
        QFETCH(QByteArray, bytes);
        const QString path = QDir(m_dir.path()).filePath(QStringLiteral("broken-%1.png").arg(QTest::currentDataTag()));
        if (!bytes.isEmpty()) {
            // The file object lives just inside this block. Its destructor flushes and closes the
            // file before the shape below tries to read it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        GraphicsColorImgShape shape(path, true);
        // The path is dropped along with the picture, so an empty filePath() tells a caller that
        // loading failed even though a path was passed in.
        QVERIFY(shape.filePath().isEmpty());
        QVERIFY(shape.loadedImage().isNull());
        QVERIFY(shape.cachedTransformedImage().isNull());
        QVERIFY(shape.polygons().isEmpty());
    }

    // Contours are kept in picture pixels and mapped when read. Scaling by 2 and 3 takes (10, 20)
    // to (20, 60) and (30, 40) to (60, 120), measured from the picture's corner, while the outline
    // stays centred on the origin.
    void groupsFollowTheTransform()
    {
        const QString path = writePicture(m_dir.path(), QStringLiteral("scaled.png"), whitePicture(100, 50));
        GraphicsColorImgShape shape(path, true);
        shape.setContourGroups({{{QPointF(10, 20), QPointF(30, 40)}}});
        shape.m_transform = QTransform::fromScale(2, 3);
        // Assigning the transform field changes nothing else by itself. The rebuild brings the
        // cached image and the outline in line with it: 100 x 50 becomes 200 x 150, from (-100,
        // -75).
        shape.rebuild();
        QCOMPARE(shape.contoursInScene(false), ContourGroups({{{QPointF(20, 60), QPointF(60, 120)}}}));
        // Stored in pixels all the same.
        QCOMPARE(shape.contourGroups(), ContourGroups({{{QPointF(10, 20), QPointF(30, 40)}}}));
        QCOMPARE(shape.cachedTransformedImage().size(), QSize(200, 150));
        QCOMPARE(shape.bakedPath.boundingRect(), QRectF(-100, -75, 200, 150));
    }

    // A transform that would make the shown image gigabytes large shows
    // nothing rather than take the memory.
    void oversizedTransformShowsNothing()
    {
        const QString path = writePicture(m_dir.path(), QStringLiteral("huge.png"), whitePicture(200, 100));
        GraphicsColorImgShape shape(path, true);
        // 200 x 100 pixels scaled by 500 make 100000 x 50000, or 5 thousand million pixels, about
        // 20 GB at four bytes each.
        shape.m_transform = QTransform::fromScale(500, 500);
        // The expectation has to be set before the rebuild that logs the warning. Qt Test also
        // fails the function if the message does not arrive, so the warning itself is part of the
        // check.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("too large to show")));
        shape.rebuild();
        QVERIFY(shape.cachedTransformedImage().isNull());
        // The outline still takes the full scaled size. Only the image is given up, so the item
        // keeps its place and extent.
        QCOMPARE(shape.bakedPath.boundingRect(), QRectF(-50000, -25000, 100000, 50000));
    }

    // Passing true traces the working image afresh and stores the result; passing false reads what
    // is stored. The transform is the identity here, so the returned coordinates and the stored
    // ones are equal.
    void recomputeTracesTheWorkingImage()
    {
        const QString path = writePicture(m_dir.path(), QStringLiteral("disc.png"), discPicture());
        GraphicsColorImgShape shape(path, true);
        const ContourGroups groups = shape.contoursInScene(true);
        QCOMPARE(groups.size(), 1);
        QCOMPARE(shape.contourGroups(), groups);
        // A picture that cannot be traced clears what was there.
        GraphicsColorImgShape empty(QString(), false);
        // Groups are put in first so that an empty result proves they were removed. On a shape
        // that had none, a failed trace that left old contours in place would go unnoticed.
        empty.setContourGroups(groups);
        QTest::ignoreMessage(QtWarningMsg, "Failed to convert QImage to OpenCV Mat");
        QVERIFY(empty.contoursInScene(true).isEmpty());
        QVERIFY(empty.contourGroups().isEmpty());
    }

    // Compares the copy field by field, then changes the copy and reads the source again. The
    // second half would catch two shapes sharing one set of contours or colour numbers.
    void duplicateIsEqualAndIndependent()
    {
        const QString path = writePicture(m_dir.path(), QStringLiteral("dup.png"), discPicture());
        GraphicsColorImgShape shape(path, true);
        shape.setContourGroups({{{QPointF(1, 2), QPointF(3, 4)}}});
        shape.setColorNumbers({3, -1});
        shape.setPos(100, 200);
        // The copy belongs to no scene, so the test owns it and the smart pointer deletes it.
        std::unique_ptr<QGraphicsItem> item(shape.duplicate());
        // QGraphicsItem is not a QObject, so the pointer goes to GraphicsItem first; qobject_cast
        // can then check the real type and gives null if it is another one.
        auto *copy = qobject_cast<GraphicsColorImgShape *>(static_cast<GraphicsItem *>(item.get()));
        QVERIFY(copy);
        QCOMPARE(copy->contourGroups(), shape.contourGroups());
        QCOMPARE(copy->colorNumbers(), shape.colorNumbers());
        QCOMPARE(copy->workingImage(), shape.workingImage());
        QCOMPARE(copy->loadedImage(), shape.loadedImage());
        QCOMPARE(copy->cachedTransformedImage(), shape.cachedTransformedImage());
        QCOMPARE(copy->filePath(), shape.filePath());
        QCOMPARE(copy->pos(), shape.pos());
        QCOMPARE(copy->bakedPath, shape.bakedPath);

        // Both lists get values that differ from the source in length as well as in content, so
        // any sharing shows in the checks that follow.
        copy->setContourGroups({});
        copy->setColorNumbers({7});
        QCOMPARE(shape.contourGroups().size(), 1);
        QCOMPARE(shape.colorNumbers(), QList<int>({3, -1}));
    }

    void overlayHues()
    {
        // Hues advance by 60 degrees and wrap after six groups: index 5 gives 300, and index 6
        // gives 360, which is 0 again. Groups 0 and 6 therefore share a colour.
        const QList<int> hues{0, 60, 120, 180, 240, 300, 0};
        for (int i = 0; i < hues.size(); ++i) {
            const QColor c = GraphicsColorImgShape::groupColour(i);
            QCOMPARE(c.hsvHue(), hues.at(i));
            QCOMPARE(c.hsvSaturation(), 255);
            QCOMPARE(c.value(), 200);
            QCOMPARE(c.alpha(), 255);
        }
    }

    // Where the overlay of group 0 shows: a contour of one point draws only
    // its group's label, above and right of the point.
    void overlayDrawsContoursAndLabels_data()
    {
        QTest::addColumn<QList<QPointF>>("contour");
        QTest::addColumn<bool>("edgeDrawn");
        QTest::newRow("single point: label only") << QList<QPointF>{QPointF(100, 150)} << false;
        // The square spans x 100 to 180 and y 150 to 190 and starts at the same point as the row
        // above. The label area is thus the same in both rows, and the difference between them is
        // the edge.
        QTest::newRow("square: edge and label")
            << QList<QPointF>{QPointF(100, 150), QPointF(180, 150), QPointF(180, 190), QPointF(100, 190)} << true;
    }

    void overlayDrawsContoursAndLabels()
    {
        QFETCH(QList<QPointF>, contour);
        QFETCH(bool, edgeDrawn);
        const QString path = writePicture(m_dir.path(), QStringLiteral("overlay.png"), whitePicture());
        GraphicsColorImgShape shape(path, true);
        shape.setContourGroups({{contour}});
        const QImage painted = paintShape(shape);
        // Red pixels are sorted by the contour's start (100, 150): at or right of 100 and above
        // 150 is label, at or below 150 is edge. Red left of 100 belongs to neither and fails the
        // test with its position.
        int label = 0;
        int edge = 0;
        for (int y = 0; y < painted.height(); ++y) {
            for (int x = 0; x < painted.width(); ++x) {
                if (!isGroupZeroRed(painted.pixelColor(x, y)))
                    continue;
                if (x >= 100 && y < 150)
                    ++label;
                else if (x >= 100 && y >= 150)
                    ++edge;
                else
                    QFAIL(qPrintable(QStringLiteral("overlay at %1,%2").arg(x).arg(y)));
            }
        }
        QVERIFY(label > 0);
        // One comparison serves both rows: the square must show some edge pixels, and the single
        // point must show none.
        QCOMPARE(edge > 0, edgeDrawn);
    }

    // Under a mirror the overlay stays on the picture's own pixels.
    void overlayFollowsAMirror()
    {
        QImage picture = whitePicture();
        const QString path = writePicture(m_dir.path(), QStringLiteral("mirror.png"), picture);
        GraphicsColorImgShape shape(path, true);
        // The contour lies at x 20 to 60, well left of the dividing column 100 used below. If the
        // overlay ignored the mirror, its red would stay on that side.
        shape.setContourGroups({{{QPointF(20, 120), QPointF(60, 120), QPointF(60, 160), QPointF(20, 160)}}});
        shape.m_transform = QTransform::fromScale(-1, 1);
        shape.rebuild();
        const QImage painted = paintShape(shape);
        int left = 0;
        int right = 0;
        // Scans just the contour's own rows, 120 to 160. The label is drawn above its point, so it
        // stays out of the count.
        for (int y = 120; y <= 160; ++y) {
            for (int x = 0; x < painted.width(); ++x) {
                if (isGroupZeroRed(painted.pixelColor(x, y)))
                    ++(x < 100 ? left : right);
            }
        }
        // Both checks are needed: an empty left side alone would also be met by an overlay that
        // was not drawn at all.
        QCOMPARE(left, 0);
        QVERIFY(right > 0);
    }
};

VELTRANE_TEST(tst_ColorImgShape)
#include "tst_ColorImgShape.moc"
