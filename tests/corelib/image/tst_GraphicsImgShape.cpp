/*
 * Drives one image item through loading, settings, painting, dithering, cropping and duplicating,
 * and compares the pictures it holds after each step. Nearly every case writes its own small
 * picture into a shared temporary folder, loads it, changes a copy of the item's settings record
 * and hands that copy back. The checks then follow the picture through its stages: raw as read,
 * base after transparency handling, source after border or crop, and display as shown. Crops are
 * written outside that folder, so their paths are collected and the files removed once all cases
 * have run.
 */
#include "ImageTestSupport.h"

#include "canvas/document/ProjectPackage.h"

#include <QImageReader>
#include <QPainter>
#include <QStandardPaths>
#include <QStyleOptionGraphicsItem>
#include "TestWait.h"

#include <set>

#include "TestRegistry.h"

using namespace ImageTest;

namespace {
// What the item paints on white, its box centred in a canvas of its size.
QImage painted(GraphicsImgShape &shape)
{
    // An item's box may start at negative coordinates. Shifting the painter by minus its top-left
    // corner puts that corner on canvas pixel (0, 0), so nothing is cut off.
    const QRectF box = shape.boundingRect();
    QImage canvas(box.size().toSize(), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.translate(-box.topLeft());
    QStyleOptionGraphicsItem option;
    shape.paint(&painter, &option, nullptr);
    painter.end();
    return canvas;
}

// A set drops repeats and order, so a case can ask whether a colour occurs at all without knowing
// where it was painted.
std::set<QRgb> coloursOf(const QImage &image)
{
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

// Crop paths built with this are measured from the picture's top-left corner, while the outline
// the item reports back is centred on the item. A 12 x 10 crop therefore comes back as (-6, -5,
// 12, 10).
QPainterPath rect(double x, double y, double w, double h)
{
    QPainterPath path;
    path.addRect(x, y, w, h);
    return path;
}
} // namespace

class TestGraphicsImgShape : public QObject
{
    Q_OBJECT
private:
    // Holds the fixtures and is deleted with the test object. Each case uses a file name of its
    // own, because write() replaces a file that already exists.
    QTemporaryDir m_dir;
    // Crop results land in the project temp folder and not in m_dir, so they outlive the temporary
    // folder unless their paths are noted here.
    QStringList m_cropFiles;

    // Returns an empty path when the picture can't be written. The format is given apart from the
    // name, which lets a file called .gif hold PNG data.
    QString fixture(const QString &name, const QImage &image = halves(20, 10), const char *format = "png")
    {
        return write(image, m_dir.filePath(name), format);
    }

private slots:
    void initTestCase()
    {
        // Switches the standard locations to their test variants before any shape is loaded,
        // keeping the run away from the user's own folders.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
    }
    void cleanupTestCase()
    {
        // Removing a file that is already gone just returns false, so a path listed twice does no
        // harm.
        for (const QString &file : std::as_const(m_cropFiles))
            QFile::remove(file);
    }

    void loadingResolvesColoursAndTransparency()
    {
        // The fixture is filled with index 1, which its colour table maps to blue. Seeing blue in
        // RGB32 shows that the index was resolved through the table and not taken as a colour
        // value.
        auto indexed = load(indexedPng(m_dir.path()));
        QCOMPARE(indexed->rawImage().format(), QImage::Format_RGB32);
        QCOMPARE(indexed->sourceImage().pixel(0, 0), qRgb(0, 0, 255));
        QCOMPARE(indexed->width, 6.0);
        QCOMPARE(indexed->height, 4.0);

        auto alpha = load(transparentPng(m_dir.path()));
        QCOMPARE(alpha->baseImage().format(), QImage::Format_ARGB32);
        QCOMPARE(qAlpha(alpha->baseImage().pixel(0, 0)), 0);
        s_imageParam param = alpha->imageParam();
        // Switching transparency off rebuilds the base picture on white: the clear column at x = 0
        // turns white, while the opaque green at x = 1 keeps its value.
        param.bKeepTransparency = false;
        alpha->setImageParam(param);
        QCOMPARE(alpha->baseImage().format(), QImage::Format_RGB32);
        QCOMPARE(alpha->baseImage().pixel(0, 0), qRgb(255, 255, 255));
        QCOMPARE(alpha->baseImage().pixel(1, 0), qRgb(0, 128, 0));
        // The raw image keeps what the file holds.
        QCOMPARE(qAlpha(alpha->rawImage().pixel(0, 0)), 0);

        // A file that can't be read leaves a null picture and an empty path, so the path does not
        // repeat the name that was asked for.
        auto missing = load(m_dir.filePath(QStringLiteral("missing.png")));
        QVERIFY(missing->sourceImage().isNull());
        QVERIFY(missing->imagePath().isEmpty());
    }

    void borderFollowsTheTransparencySwitch()
    {
        auto shape = load(fixture(QStringLiteral("border.png")));
        s_imageParam param = shape->imageParam();
        param.BORDER = true;
        // The fraction is dropped, not rounded: 10.9 gives 10 pixels a side, so 20 x 10 grows to
        // 20 + 2 * 10 = 40 by 10 + 2 * 10 = 30.
        param.BORDER_SIZE = 10.9;
        shape->setImageParam(param);
        // Border settings alone wait for the next rebuild.
        QCOMPARE(shape->sourceImage().size(), QSize(20, 10));

        // Flipping the transparency switch is what triggers the rebuild that applies the waiting
        // border settings. The same trick is used again below for the other border type.
        param.bKeepTransparency = false;
        shape->setImageParam(param);
        QCOMPARE(shape->sourceImage().size(), QSize(40, 30)); // 10 pixels each side
        QCOMPARE(shape->sourceImage().pixel(0, 0), qRgb(0, 0, 0));
        QCOMPARE(shape->width, 40.0);
        QCOMPARE(shape->height, 30.0);

        // This border type makes the result square: the longer side, 20, plus 10 at each end gives
        // 40 both ways.
        param.BORER_TYPE = true;
        param.bKeepTransparency = true;
        shape->setImageParam(param);
        QCOMPARE(shape->sourceImage().size(), QSize(40, 40));
        QCOMPARE(shape->width, shape->height);
    }

    void paintingByMode_data()
    {
        // The column "image" says whether the picture appears at all, and "blackAndWhite" whether
        // it is reduced to two colours. The second is ignored when the first is false.
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("image");
        QTest::addColumn<bool>("blackAndWhite");
        QTest::newRow("grey") << 0 << true << false;
        QTest::newRow("Atkinson shows the undithered image") << 1 << true << false;
        QTest::newRow("black and white") << 2 << true << true;
        QTest::newRow("Stucki shows the undithered image") << 4 << true << false;
        QTest::newRow("unknown mode paints nothing") << 7 << false << false;
    }
    void paintingByMode()
    {
        QFETCH(int, mode);
        QFETCH(bool, image);
        QFETCH(bool, blackAndWhite);
        auto shape = load(fixture(QStringLiteral("paint.png")));
        s_imageParam param = shape->imageParam();
        param.imgMode = mode;
        shape->setImageParam(param);
        const std::set<QRgb> colours = coloursOf(painted(*shape));
        if (!image) {
            // The canvas starts out white, so white as the sole colour means that paint() drew
            // nothing.
            QCOMPARE(colours, std::set<QRgb>{qRgb(255, 255, 255)});
        } else if (blackAndWhite) {
            // Black has to be present, otherwise an empty white canvas would pass the loop below.
            QVERIFY(colours.count(qRgb(0, 0, 0)));
            for (QRgb c : colours)
                QVERIFY(c == qRgb(0, 0, 0) || c == qRgb(255, 255, 255));
        } else {
            // Asks for pure red and pure blue but tolerates other colours, such as blends where
            // the halves meet.
            QVERIFY(colours.count(qRgb(255, 0, 0)));
            QVERIFY(colours.count(qRgb(0, 0, 255)));
        }
    }

    // The same grey of 200 is dithered under two laser sources. A pixel above its source's
    // threshold becomes 255 and one below becomes 0, so the two rows must give opposite dots.
    void ditherThresholdFollowsTheLaserSource_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<float>("dot");
        QTest::newRow("red light: 200 is above 128") << 1 << 255.0f;
        QTest::newRow("blue light 0: 200 is below 230") << 0 << 0.0f;
    }
    void ditherThresholdFollowsTheLaserSource()
    {
        QFETCH(int, source);
        QFETCH(float, dot);
        // A single pixel has no neighbours to pass on a dithering error, so its dot depends on the
        // threshold alone.
        QImage grey(1, 1, QImage::Format_RGB32);
        grey.fill(qRgb(200, 200, 200));
        auto shape = load(fixture(QStringLiteral("grey%1.png").arg(source), grey));
        MARK_PARAM mark = shape->baseParam();
        mark.BLUE_LIGHT = source;
        mark.DPI = 1270; // one dot per pixel
        shape->setBaseParam(mark);
        // Processing runs before the dots are read, the same order that the other cases keep. The
        // display picture is compared last, to show that it follows the processed one.
        const QImage processed = shape->processedImage();
        const ImageDotData dots = shape->getCropData();
        QCOMPARE(dots.rows.size(), 1);
        QCOMPARE(dots.rows.first().size(), 1);
        QCOMPARE(dots.rows.first().first().value, dot);
        QCOMPARE(shape->displayImage(), processed);
    }

    // A picture placed five times its pixel size is adjusted and shown from
    // its own pixels, not from a copy blown up to the placed size; a crop
    // still cuts the picture at its placed size.
    void stretchedPictureIsAdjustedAtItsSourceSize()
    {
        auto shape = load(fixture(QStringLiteral("stretched.png"), halves(20, 10)));
        // After these two calls the width is 20 * 5 = 100, and by the same factor the height is
        // 50.
        shape->stretch(5, 5, 5, shape->opposite(5));
        shape->updateCoordinate(true);
        QCOMPARE(shape->width, 100.0);
        s_imageParam p = shape->imageParam();
        p.imgMode = 0;
        p.bReversal = true;
        shape->setImageParam(p);
        const QImage shown = shape->displayImage();
        QVERIFY2(shown.width() <= 20 && shown.height() <= 10,
                 qPrintable(QStringLiteral("%1 x %2").arg(shown.width()).arg(shown.height())));
        // Red and blue inverted, as the canvas paints them at the placed size.
        const QImage canvas = painted(*shape);
        // The negated top-left of the box is where the item's origin falls on the canvas. Going
        // back by half of 100 x 50 gives the picture's own corner, whatever margin the box adds
        // around it.
        const QPointF corner = -shape->boundingRect().topLeft() - QPointF(50, 25);
        // Ten units in lies in the red left half, which inverts to cyan; ninety units in lies in
        // the blue right half, which inverts to yellow.
        QCOMPARE(QColor(canvas.pixel((corner + QPointF(10, 25)).toPoint())), QColor(0, 255, 255));
        QCOMPARE(QColor(canvas.pixel((corner + QPointF(90, 25)).toPoint())), QColor(255, 255, 0));

        bool ok = false;
        // The path is in placed units: 60 of the 100 wide and the full height of 50. Had the crop
        // worked on the 20 x 10 source pixels, 60 x 50 could not come out.
        QVERIFY(shape->cropByPath(rect(0, 0, 60, 50), ok, false));
        QVERIFY(ok);
        m_cropFiles << shape->imagePath();
        QCOMPARE(shape->sourceImage().size(), QSize(60, 50));
    }

    void cropOutsideTheImageChangesNothing()
    {
        auto shape = load(fixture(QStringLiteral("outside.png")));
        // Starts as true so that the check below proves the call itself set it to false.
        bool ok = true;
        // The path spans x from -50 to -30 and so never meets the picture, which starts at 0.
        QVERIFY(!shape->cropByPath(rect(-50, 0, 20, 10), ok, false));
        QVERIFY(!ok);
        // With the last argument false an empty path is refused; with true it is accepted and
        // clears the outline, as restoreWithAnEmptyPath() shows.
        QVERIFY(!shape->cropByPath(QPainterPath(), ok, false));
        QCOMPARE(shape->imagePath(), m_dir.filePath(QStringLiteral("outside.png")));
        QCOMPARE(shape->sourceImage().size(), QSize(20, 10));
        QVERIFY(shape->cropPath().isEmpty());
    }

    void cropSavesANewFile_data()
    {
        // "writtenAs" is the real format of the fixture, "savedAs" is what a reader detects in the
        // crop file, and "savedSuffix" is its name ending. They differ for JPEG, which is detected
        // as "jpeg" but keeps the suffix jpg.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("writtenAs");
        QTest::addColumn<QByteArray>("savedAs");
        QTest::addColumn<QString>("savedSuffix");
        QTest::newRow("JPEG stays JPEG") << "crop.jpg" << QByteArray("jpg") << QByteArray("jpeg") << "jpg";
        QTest::newRow("PNG stays PNG") << "crop.png" << QByteArray("png") << QByteArray("png") << "png";
        // No GIF writer: a GIF's cut is kept as PNG rather than lost.
        QTest::newRow("GIF becomes PNG") << "crop.gif" << QByteArray("png") << QByteArray("png") << "png";
    }
    void cropSavesANewFile()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, writtenAs);
        QFETCH(QByteArray, savedAs);
        QFETCH(QString, savedSuffix);
        auto shape = load(fixture(name, halves(20, 10), writtenAs.constData()));
        // Stops here if the fixture could not be written or read, for instance when the JPEG
        // plugin is absent, before the crop checks give a misleading result.
        QVERIFY(!shape->sourceImage().isNull());
        bool ok = false;
        // The left half and a little of the right, beyond the image's top.
        QVERIFY(shape->cropByPath(rect(0, -5, 12, 20), ok, false));
        QVERIFY(ok);
        const QString saved = shape->imagePath();
        m_cropFiles << saved;
        QVERIFY(QFile::exists(saved));
        QCOMPARE(QFileInfo(saved).suffix(), savedSuffix);
        QCOMPARE(QImageReader(saved).format(), savedAs);
        QCOMPARE(QFileInfo(saved).absolutePath(), QFileInfo(ProjectPackage::tempFolder()).absoluteFilePath());
        // The path runs from y = -5 to 15 but the picture from 0 to 10, so the cut is clipped to
        // 12 x 10.
        QCOMPARE(shape->sourceImage().size(), QSize(12, 10));
        QCOMPARE(shape->width, 12.0);
        QVERIFY(shape->m_transform.isIdentity());
        // The crop outline, centred on the item, within the image.
        QCOMPARE(shape->cropPath().boundingRect(), QRectF(-6, -5, 12, 10));

        // A second crop in the same second gets a file of its own.
        bool again = false;
        // This path applies to the picture as already cropped, 12 x 10, and takes its left half.
        // The first crop file must survive, since its path may still be needed.
        QVERIFY(shape->cropByPath(rect(0, 0, 6, 10), again, false));
        m_cropFiles << shape->imagePath();
        QVERIFY(shape->imagePath() != saved);
        QVERIFY(QFile::exists(saved));
        QVERIFY(QFile::exists(shape->imagePath()));
    }

    void cropThatCannotBeSavedChangesNothing()
    {
        auto shape = load(fixture(QStringLiteral("unsaved.png")));
        // A project folder that has gone: nothing can be written there.
        auto package = std::make_unique<ProjectPackage>();
        // The shape was loaded beforehand from m_dir, so removing the project folder takes away
        // the place to write to but not the picture itself.
        QVERIFY(!package->documentPath(QStringLiteral("gone.pvkx")).isEmpty());
        QVERIFY(QDir(package->folder()).removeRecursively());
        bool ok = true;
        QVERIFY(!shape->cropByPath(rect(0, 0, 5, 5), ok, false));
        QVERIFY(!ok);
        // Path and picture must both be as before: a failed save may not leave the item showing a
        // cut that has no file behind it.
        QCOMPARE(shape->imagePath(), m_dir.filePath(QStringLiteral("unsaved.png")));
        QCOMPARE(shape->sourceImage().size(), QSize(20, 10));
        package->close();
    }

    void restoreWithAnEmptyPath()
    {
        auto shape = load(fixture(QStringLiteral("restore.png")));
        bool ok = false;
        QVERIFY(shape->cropByPath(rect(2, 2, 8, 6), ok, false));
        m_cropFiles << shape->imagePath();
        QVERIFY(!shape->cropPath().isEmpty());
        // Clears the crop outline but does not bring back the cut-off pixels: the baked outline is
        // still the 8 x 6 rectangle centred on the item.
        QVERIFY(shape->cropByPath(QPainterPath(), ok, true));
        QVERIFY(ok);
        QVERIFY(shape->cropPath().isEmpty());
        QCOMPARE(shape->bakedPath.boundingRect(), QRectF(-4, -3, 8, 6));
    }

    void duplicateCarriesEveryImageAndSetting()
    {
        auto shape = load(fixture(QStringLiteral("duplicate.png")));
        // The settings are changed before the crop and the position after it, so the copy has to
        // carry the results of every stage and not just reload the file.
        s_imageParam param = shape->imageParam();
        param.imgMode = 3;
        param.brightness = 12;
        param.BORDER = true;
        param.BORDER_SIZE = 4;
        param.LAMINATION_TIMES = 5;
        shape->setImageParam(param);
        MARK_PARAM mark = shape->baseParam();
        mark.DPI = 254;
        shape->setBaseParam(mark);
        shape->processedImage();
        bool ok = false;
        QVERIFY(shape->cropByPath(rect(1, 1, 10, 8), ok, false));
        m_cropFiles << shape->imagePath();
        shape->setPos(300, 400);
        shape->layerIndex = QStringLiteral("7");
        shape->refreshDisplayImage(); // as the crop command does; the copy rebuilds its own

        // The caller owns the duplicate, hence the smart pointer. The cast holds because an image
        // item duplicates itself as another image item.
        std::unique_ptr<GraphicsImgShape> copy(static_cast<GraphicsImgShape *>(shape->duplicate()));
        QCOMPARE(copy->imagePath(), shape->imagePath());
        QCOMPARE(copy->rawImage(), shape->rawImage());
        QCOMPARE(copy->baseImage(), shape->baseImage());
        QCOMPARE(copy->sourceImage(), shape->sourceImage());
        QCOMPARE(copy->displayImage(), shape->displayImage());
        QCOMPARE(copy->cropPath(), shape->cropPath());
        // Compares the number of dot rows, not the dots themselves.
        QCOMPARE(copy->getCropData().rows.size(), shape->getCropData().rows.size());
        QCOMPARE(copy->imageParam().brightness, 12);
        QCOMPARE(copy->imageParam().LAMINATION_TIMES, 5);
        QCOMPARE(copy->baseParam().DPI, 254.0);
        QCOMPARE(copy->pos(), QPointF(300, 400));
        QCOMPARE(copy->layerIndex, QStringLiteral("7"));
        QCOMPARE(copy->shapeId, int(ImageShapeId));
        QCOMPARE(copy->bakedPath.boundingRect(), shape->bakedPath.boundingRect());
    }
};

VELTRANE_TEST(TestGraphicsImgShape)
#include "tst_GraphicsImgShape.moc"
