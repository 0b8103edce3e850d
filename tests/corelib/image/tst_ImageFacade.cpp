/*
 * Tests images through the facade that the application calls: placing, settings, previews,
 * marking, cropping with undo, and saving a project. Each case builds its own canvas with a
 * facade, scene and view, puts a generated picture on it and then inspects the item found in the
 * scene. Marking runs in the background and reports by signal, so those cases wait for it and
 * compare its words with words generated directly from the same item. Other cases read pixels from
 * the rendered view, or step a crop back and forth on an undo stack.
 */
#include "ImageTestSupport.h"

#include "../facade/FacadeTestSupport.h"

#include "canvas/items/CanvasItemCast.h"
#include "canvas/items/GraphicsItemGroup.h"
#include "facade/MarkItemAdapter.h"
#include "imported/RasterProcessing.h"
#include "markdata/DataGeneration.h"
#include "markdata/MarkWordDecoder.h"

#include <QJsonArray>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardPaths>
#include "TestWait.h"
#include <QUndoStack>

#include <set>

#include "TestRegistry.h"

using namespace ImageTest;

namespace {
// A scene can also hold items that are not shapes, so isShape() has to pass before the static
// cast. Only then can qobject_cast tell images from other shapes.
QList<GraphicsImgShape *> imagesOf(QGraphicsScene *scene)
{
    QList<GraphicsImgShape *> images;
    const QList<QGraphicsItem *> items = scene->items();
    for (QGraphicsItem *item : items)
        if (CanvasItemCast::isShape(item))
            if (auto *image = qobject_cast<GraphicsImgShape *>(static_cast<GraphicsItem *>(item)))
                images << image;
    return images;
}

// Gives null if nothing was added. The scene lists the topmost item first, but callers place a
// single image, so the first one is theirs.
GraphicsImgShape *placeImage(FacadeTest::Canvas &c, const QString &path)
{
    c.facade->addImgToScene(path);
    const QList<GraphicsImgShape *> images = imagesOf(c.scene);
    return images.isEmpty() ? nullptr : images.first();
}

// Reads the current record, changes one field and writes it all back, so the other settings stay
// as they are.
void setMode(Quarvel &facade, GraphicsImgShape *image, int mode)
{
    s_imageParam param = facade.getImgParam(image);
    param.imgMode = mode;
    facade.setImgParam(image, param);
}

// The words of the image item from the generator run directly on what the
// shape itself computes, without the facade's queue or threads.
QList<quint64> directWords(GraphicsImgShape *image)
{
    // The view may still ask for processing to be done later. Here the result is filled in at
    // once, so the pending flag is cleared and the generator finds the picture ready.
    MarkItemView view = MarkItemAdapter::view(image);
    view.image.processPending = false;
    view.image.processed = image->processedImage();
    // Read after processedImage(), so that the dots belong to the picture just processed.
    const ImageDotData dots = image->getCropData();
    view.image.netDots.clear();
    // Modes 0 and 2 are marked from the picture itself and leave the dot list empty; the other
    // modes hand over one list of dots for each row.
    if (view.image.imgMode != 0 && view.image.imgMode != 2) {
        for (const QList<ImageDot> &row : dots.rows) {
            QList<NetDot> out;
            for (const ImageDot &d : row)
                out.append(NetDot{d.x, d.y, d.value});
            view.image.netDots.append(out);
        }
    }
    DataGeneration gen;
    gen.setFieldSize(100);
    gen.setMode(0);
    // The generator needs somewhere to put its segments, but the comparison uses just the words.
    QJsonArray segments;
    QList<MarkItemView> views{view};
    return gen.genMarkWords(views, segments);
}

QImage grab(FacadeTest::Canvas &c, GraphicsImgShape *image, QRect &box)
{
    // With the view transform reset, one scene unit is one pixel, so a picture 100 units wide
    // should cover about 100 pixels. The size of 400 leaves background around it to check.
    c.view->resize(400, 400);
    c.view->setTransform(QTransform());
    c.view->centerOn(image);
    // The first grab lays the view out; the box is taken from that layout.
    c.view->viewport()->grab();
    // Goes from item to scene to viewport. Each mapping returns a polygon, whose bounds give the
    // pixel box.
    box = c.view->mapFromScene(image->mapToScene(image->bakedPath.boundingRect())).boundingRect();
    return c.view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Leaves room for slight changes from scaling or smoothing while still turning down white, black
// and grey.
bool isRed(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60;
}
} // namespace

class TestImageFacade : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

    // The side is part of the file name, so squares of different sizes don't overwrite each other.
    QString redSquare(int side = 100)
    {
        QImage img(side, side, QImage::Format_RGB32);
        img.fill(qRgb(255, 0, 0));
        return write(img, m_dir.filePath(QStringLiteral("red%1.png").arg(side)));
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
    }

    void imageChangeWithTheDefaultRecord()
    {
        FacadeTest::Canvas c;
        QImage picture(30, 20, QImage::Format_RGB32);
        // Red reaches 29 * 8 = 232 and green 19 * 12 = 228, so both stay within a byte and nearly
        // all pixels differ.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 30; ++x)
                picture.setPixel(x, y, qRgb(x * 8, y * 12, 100));
        // A deep copy taken beforehand, so a preview that wrote into the caller's picture would be
        // noticed.
        const QImage before = picture.copy();
        const QImage preview = c.facade->imageChange(picture, s_imageParam(), 0);
        QCOMPARE(picture, before);
        QCOMPARE(preview.format(), QImage::Format_RGB32);
        // The dithering works in place, so it gets a copy. The match shows that the default record
        // means Atkinson dithering at threshold 128.
        QImage expected = picture.copy();
        RasterProcessing::ditherAtkinson(expected, 128);
        QCOMPARE(preview, expected);
        std::set<QRgb> colours;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 30; ++x)
                colours.insert(preview.pixel(x, y));
        // The extra parentheses keep the commas inside the braces from being read as separate
        // macro arguments.
        QCOMPARE(colours, (std::set<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)}));
    }

    void itemExports()
    {
        FacadeTest::Canvas c;
        QVERIFY(!c.facade->add3DRelief(m_dir.filePath(QStringLiteral("missing.png"))));
        // The relief is returned without being added to a scene, so the caller has to delete it.
        std::unique_ptr<QGraphicsItem> relief(c.facade->add3DRelief(redSquare()));
        QVERIFY(relief);
        QVERIFY(!relief->scene());
        QCOMPARE(relief->pos(), FacadeTest::Centre);

        GraphicsImgShape *image = placeImage(c, redSquare());
        QVERIFY(image);
        QCOMPARE(image->sceneBoundingRect().center(), FacadeTest::Centre);
        QCOMPARE(image->width, 100.0);

        const QImage copy = c.facade->getItemImage(image);
        QCOMPARE(copy, image->sourceImage());
        // Equal content at a different address proves a real copy: changing the export can't alter
        // the item. constBits() is used because bits() would detach the data and make this true in
        // any case.
        QVERIFY(copy.constBits() != image->sourceImage().constBits());
        QVERIFY(c.facade->getItemImage(nullptr).isNull());

        // Without an image the call answers with the default settings instead of failing.
        QCOMPARE(c.facade->getImgParam(nullptr).imgMode, 1);
        QCOMPARE(c.facade->getImgParam(nullptr).bKeepTransparency, true);
        s_imageParam param = c.facade->getImgParam(image);
        param.brightness = 40;
        c.facade->setImgParam(image, param);
        QCOMPARE(c.facade->getImgParam(image).brightness, 40);

        // Red at 128 and below is dark: one outline around the square.
        const QPainterPath outline = c.facade->imageToPolygons(image, 128);
        QCOMPARE(outline.toSubpathPolygons().size(), 1);
        // The outline runs through pixel positions 0 to 99, so 100 pixels span 99 units.
        QCOMPARE(outline.boundingRect(), QRectF(0, 0, 99, 99));
        QVERIFY(c.facade->imageToPolygons(nullptr, 128).isEmpty());
    }

    void keepTransparencyReloads()
    {
        FacadeTest::Canvas c;
        GraphicsImgShape *image = placeImage(c, transparentPng(m_dir.path()));
        QVERIFY(image);
        QCOMPARE(image->baseImage().format(), QImage::Format_ARGB32);
        s_imageParam param = c.facade->getImgParam(image);
        // Changing the switch through the facade has to rebuild the base picture, so the clear
        // corner pixel turns white.
        param.bKeepTransparency = false;
        c.facade->setImgParam(image, param);
        QCOMPARE(image->baseImage().pixel(0, 0), qRgb(255, 255, 255));
    }

    void markingMatchesTheGeneratorOnTheProcessedImage_data()
    {
        // Grey is marked from the processed picture and Atkinson from a list of dots, so the two
        // rows take the two branches of directWords().
        QTest::addColumn<int>("mode");
        QTest::newRow("grey") << 0;
        QTest::newRow("Atkinson dots") << 1;
    }
    void markingMatchesTheGeneratorOnTheProcessedImage()
    {
        QFETCH(int, mode);
        FacadeTest::Canvas c;
        QImage ramp(60, 30, QImage::Format_RGB32);
        // The highest values are 59 * 4 = 236 and 29 * 8 = 232, both within a byte, so the ramp
        // never wraps round.
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 60; ++x)
                ramp.setPixel(x, y, qRgb(x * 4, x * 4, y * 8));
        GraphicsImgShape *image = placeImage(c, write(ramp, m_dir.filePath(QStringLiteral("ramp.png"))));
        QVERIFY(image);
        setMode(*c.facade, image, mode);
        MARK_PARAM mark = image->baseParam();
        // Half of the 1270 that gives one dot per pixel, so 30 pixel rows become 15 dot rows.
        mark.DPI = 635;
        image->setBaseParam(mark);

        // The spy is attached before the run starts, so a quick finish is not missed. wait() runs
        // the event loop, which lets results from other threads arrive.
        QSignalSpy finished(c.facade.get(), &Quarvel::genMDataFinish);
        c.facade->genMarkProject(s_genDataParam(), {image}, true);
        QVERIFY(finished.wait(20000));
        const QList<quint64> words = MarkWordDecoder::fromBytes(c.facade->getMarkData());
        // Two empty results would also be equal, so the run has to have produced something first.
        QVERIFY(words.size() > 10);
        // The item shows what the run marked.
        const QImage shownAfter = image->displayImage();
        // directWords() processes the image again, which can refresh what it shows. That is why
        // the shown picture was taken before this call.
        const QList<quint64> expected = directWords(image);
        COMPARE_WORDS(words, MarkWordDecoder::describe(expected));
        QCOMPARE(shownAfter, image->processedImage());
        if (mode == 1)
            QCOMPARE(image->getCropData().rows.size(), 15); // 30 rows at half the resolution
    }

    void anItemDeletedDuringTheRunIsNotWritten()
    {
        FacadeTest::Canvas c;
        GraphicsImgShape *image = placeImage(c, redSquare(200));
        QVERIFY(image);
        QSignalSpy finished(c.facade.get(), &Quarvel::genMDataFinish);
        c.facade->genMarkProject(s_genDataParam(), {image}, true);
        // Deleted right after the start and before the event loop runs again, so the run has to
        // finish without touching the pointer it was given.
        delete image;
        QVERIFY(finished.wait(20000));
        // The output still holds words even though its one item is gone.
        QVERIFY(!c.facade->getMarkData().isEmpty());
    }

    void onScreen_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("grey shows the red") << 0;
        QTest::newRow("black and white") << 2;
    }
    void onScreen()
    {
        QFETCH(int, mode);
        FacadeTest::Canvas c;
        GraphicsImgShape *image = placeImage(c, redSquare());
        QVERIFY(image);
        setMode(*c.facade, image, mode);
        // Selection handles or frames would be drawn over the picture and upset the pixel checks.
        c.scene->clearSelection();
        QRect box;
        const QImage shot = grab(c, image, box);
        // Mapping to whole pixels may shift each edge a little, so 100 may come out as 98 to 102.
        QVERIFY2(box.width() >= 98 && box.width() <= 102, qPrintable(QStringLiteral("%1 %2 %3 %4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
        // Pixels from 2 inside to 3 outside the box are not judged, because smoothing may blend
        // the edge with the background there.
        const QRect inside = box.adjusted(2, 2, -2, -2);
        const QRect around = box.adjusted(-3, -3, 3, 3);
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const QRgb p = shot.pixel(x, y);
                if (inside.contains(x, y)) {
                    if (mode == 0)
                        QVERIFY2(isRed(p), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
                    else
                        QVERIFY(p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255));
                } else if (!around.contains(x, y)) {
                    // Applies in both modes: red beyond the box would mean the picture is drawn
                    // too large or in the wrong place.
                    QVERIFY2(!isRed(p), qPrintable(QStringLiteral("red outside at (%1, %2)").arg(x).arg(y)));
                }
            }
        }
    }

    void cropUndoRedo()
    {
        FacadeTest::Canvas c;
        QUndoStack stack;
        c.facade->setUndoStack(&stack);
        GraphicsImgShape *image = placeImage(c, write(halves(100, 60), m_dir.filePath(QStringLiteral("undo.png"))));
        QVERIFY(image);
        // Drops the step that placing the image may have recorded, so the count below covers the
        // crop alone.
        stack.clear();
        // The picture reaches 50 to each side and 30 up and down from the centre. A square of 40
        // centred 20 to the left covers -40 to 0 and -20 to 20, lies wholly inside and so gives a
        // 40 x 40 cut.
        auto *cutter = c.addRectangle(FacadeTest::Centre + QPointF(-20, 0), 1.0, 40);
        const QString pathBefore = image->imagePath();
        const QPointF posBefore = image->pos();
        const QImage sourceBefore = image->sourceImage();
        GraphicsItemGroup *group = c.scene->createGroup({image, cutter}, true);
        group->setProperty("keep", false);
        group->setSelected(true);

        c.facade->imageCrop(image, cutter);
        // Cutting the picture, taking out the cutter and dissolving the group count as one step,
        // so a single undo reverses all three.
        QCOMPARE(stack.count(), 1);
        QCOMPARE(stack.undoText(), QStringLiteral("Crop Image"));
        QCOMPARE(image->sourceImage().size(), QSize(40, 40));
        QVERIFY(image->imagePath() != pathBefore);
        QVERIFY(QFile::exists(image->imagePath()));
        // Both have left the scene but still exist, held for undo, so the pointers stay good for
        // the checks further down.
        QVERIFY(!cutter->scene());
        QVERIFY(!group->scene());
        QCOMPARE(image->pos(), cutter->pos());
        const QString cropFile = image->imagePath();

        // Undo has to restore the scene as well as the picture: cutter and group return, and both
        // items are children of the group again.
        stack.undo();
        QCOMPARE(image->imagePath(), pathBefore);
        QCOMPARE(image->sourceImage(), sourceBefore);
        QCOMPARE(image->pos(), posBefore);
        QVERIFY(image->m_transform.isIdentity());
        QVERIFY(image->cropPath().isEmpty());
        QCOMPARE(cutter->scene(), c.scene);
        QCOMPARE(group->scene(), c.scene);
        QCOMPARE(cutter->parentItem(), group);
        QCOMPARE(image->parentItem(), group);

        stack.redo();
        QCOMPARE(image->sourceImage().size(), QSize(40, 40));
        QVERIFY(!cutter->scene());
        QVERIFY(!image->cropPath().isEmpty());
        // Redo may have written another file, so the path from the first crop and the current one
        // are both removed. If they are the same, the second call does nothing.
        QFile::remove(cropFile);
        QFile::remove(image->imagePath());
        stack.clear(); // deletes the cutter and the dissolved group it holds
    }

    void aCroppedGifSurvivesSaveAndReopen()
    {
        FacadeTest::Canvas c;
        QUndoStack stack;
        c.facade->setUndoStack(&stack);
        // Qt reads GIF but cannot write it; the fixture is a PNG named .gif,
        // which the loader recognises by its content.
        GraphicsImgShape *image = placeImage(c, write(halves(80, 40), m_dir.filePath(QStringLiteral("pic.gif")), "png"));
        QVERIFY(image);
        // A square of 30 at the centre fits within 80 x 40, so the cut is 30 x 30, the size
        // expected again after reopening.
        auto *cutter = c.addRectangle(FacadeTest::Centre, 1.0, 30);
        c.facade->imageCrop(image, cutter);
        QCOMPARE(QFileInfo(image->imagePath()).suffix(), QStringLiteral("png"));
        const QString project = m_dir.filePath(QStringLiteral("gif.pvkx"));
        QVERIFY(c.facade->saveProject(project, {image}));
        QVERIFY(c.facade->openProject(project));
        // Opening replaces what the scene holds, so the image is looked up afresh; the earlier
        // pointer must not be used from here on.
        const QList<GraphicsImgShape *> images = imagesOf(c.scene);
        QCOMPARE(images.size(), 1);
        QCOMPARE(images.first()->sourceImage().size(), QSize(30, 30));
        QVERIFY(!images.first()->cropPath().isEmpty());
    }
};

VELTRANE_TEST(TestImageFacade)
#include "tst_ImageFacade.moc"
