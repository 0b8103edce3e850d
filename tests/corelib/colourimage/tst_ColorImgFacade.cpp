/*
 * Drives colour images through the facade: placing a picture, tracing and querying it, marking,
 * saving and reopening a project, and painting. Each test builds its own canvas and imports the
 * disc written once at the start, a black disc of radius 50 in the middle of 200 by 200 pixels,
 * from which the expected positions are worked out. New shapes are picked up from the facade's
 * itemAdded signal and mark data after its finish signal, so a spy has to be in place before each
 * such call.
 */
#include "../facade/FacadeTestSupport.h"
#include "../project/ProjectTestSupport.h"
#include "ColourImageTestSupport.h"

#include "canvas/items/GraphicsPLTShape.h"
#include "imported/GraphicsColorImgShape.h"
#include "markdata/MarkDataHeader.h"
#include "markdata/MarkWordDecoder.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "TestWait.h"

#include <memory>
#include <QThread>
#include <QTimer>

#include <QFileInfo>

#include "TestRegistry.h"

using namespace ColourImageTest;

namespace {

// Null for a null item, for an item that is no shape and for a shape of another kind. The type
// check comes first because the static cast is valid only for shapes; qobject_cast then sorts out
// the kind.
GraphicsColorImgShape *colourImageOf(QGraphicsItem *item)
{
    if (!item || item->type() != ShapeItemType)
        return nullptr;
    return qobject_cast<GraphicsColorImgShape *>(static_cast<GraphicsItem *>(item));
}

GraphicsColorImgShape *addPicture(FacadeTest::Canvas &c, const QString &path)
{
    QSignalSpy added(c.facade.get(), &Quarvel::itemAdded);
    c.facade->addCImgToScene(path);
    // Exactly one announced item counts as success, so a rejected file and an import that adds
    // several items both give null.
    return added.count() == 1 ? colourImageOf(added.first().first().value<QGraphicsItem *>()) : nullptr;
}

QList<GraphicsColorImgShape *> colourImagesIn(QGraphicsScene *scene)
{
    QList<GraphicsColorImgShape *> found;
    // items() lists children as well, so an image inside a group is found too.
    const QList<QGraphicsItem *> items = scene->items(Qt::AscendingOrder);
    for (QGraphicsItem *item : items) {
        if (GraphicsColorImgShape *shape = colourImageOf(item))
            found << shape;
    }
    return found;
}

// The mark data of one item as readable words, for comparing two items. After a timeout the list
// holds one fixed text instead, so a caller comparing two results must also make sure that real
// words arrived.
QStringList markWords(FacadeTest::Canvas &c, QGraphicsItem *item)
{
    s_genDataParam params;
    params.mode = 0;
    params.cycle = 1;
    QSignalSpy finished(c.facade.get(), &Quarvel::genMDataFinish);
    c.facade->genMarkData(params, {item}, true);
    // wait() needs a signal that comes after it was called, so this relies on the generation
    // finishing through the event loop and not inside genMarkData.
    if (!finished.wait(20000))
        return {QStringLiteral("no mark data")};
    // The header block is cut off; only the words behind it are described.
    return MarkWordDecoder::describe(
        MarkWordDecoder::fromBytes(c.facade->getMarkData().mid(MarkDataHeader::BlockSize)));
}

QRectF pointBounds(const QList<QPointF> &contour)
{
    return QPolygonF(contour).boundingRect();
}

} // namespace

class tst_ColorImgFacade : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Path of the shared source picture; the tests import it but do not write to it.
    QString m_disc;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        m_disc = writePicture(m_dir.path(), QStringLiteral("disc.png"), discPicture());
        QVERIFY(!m_disc.isEmpty());
    }

    void placesThePicture()
    {
        FacadeTest::Canvas c;
        GraphicsColorImgShape *shape = addPicture(c, m_disc);
        QVERIFY(shape);
        QCOMPARE(shape->scene(), c.scene);
        QCOMPARE(shape->pos(), FacadeTest::Centre);
        // The project's own copy of the picture, taken at import.
        QCOMPARE(QFileInfo(shape->filePath()).fileName(), QFileInfo(m_disc).fileName());
        // Name and size are compared and not the whole path, because the copy lies in another
        // folder.
        QCOMPARE(QFileInfo(shape->filePath()).size(), QFileInfo(m_disc).size());
        QCOMPARE(shape->width, 200.0);
        // A file that is no picture places nothing.
        const QString text = QDir(m_dir.path()).filePath(QStringLiteral("notes.png"));
        // The name ends in .png, so the refusal has to come from the content.
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
        file.close();
        QVERIFY(!addPicture(c, text));
    }

    void parametersAndPicture()
    {
        FacadeTest::Canvas c;
        GraphicsColorImgShape *shape = addPicture(c, m_disc);
        QVERIFY(shape);
        c.facade->setCIMGParam(shape, {3, 5});
        QCOMPARE(c.facade->getCIMGParam(shape), QList<int>({3, 5}));

        // The flag asks for a fresh trace; with false, as below, the stored groups are returned.
        const ContourGroups groups = c.facade->getCIMGContours(shape, true);
        QCOMPARE(groups.size(), 1);
        // An empty list keeps the groups: the page's next query traces anew.
        c.facade->setCIMGParam(shape, {});
        QVERIFY(c.facade->getCIMGParam(shape).isEmpty());
        QCOMPARE(c.facade->getCIMGContours(shape, false), groups);

        shape->m_transform.rotate(90);
        shape->rebuild();
        const QImage turned = c.facade->getCQImage(shape);
        // The expected image is built from the shape's working picture, which pins down the smooth
        // transformation mode as well as the angle.
        QCOMPARE(turned, shape->workingImage().transformed(shape->m_transform, Qt::SmoothTransformation));

        // Any other item answers with empty defaults.
        QGraphicsItem *rect = c.addRectangle(FacadeTest::Centre);
        c.facade->setCIMGParam(rect, {1});
        QVERIFY(c.facade->getCIMGParam(rect).isEmpty());
        QVERIFY(c.facade->getCQImage(rect).isNull());
        QVERIFY(c.facade->getCIMGContours(rect, true).isEmpty());
    }

    // The colour-marking page asks from its worker while the canvas paints.
    // Every change of the shape off its own thread is logged, so the log
    // tells whether the refresh, the store and the repaint ran on the
    // interface thread.
    void workerQueryChangesTheShapeOnTheInterfaceThread()
    {
        FacadeTest::Canvas c;
        GraphicsColorImgShape *shape = addPicture(c, m_disc);
        QVERIFY(shape);
        shape->m_transform = QTransform::fromScale(2, 2);
        shape->rebuild();
        // Doubled, the picture measures 400 by 400 and fits into this window once centred, so the
        // repaints below really draw the shape while it changes.
        c.view->resize(500, 500);
        c.view->show();
        c.view->resetTransform();
        c.view->centerOn(shape);
        QVERIFY(QTest::qWaitForWindowExposed(c.view.get()));

        // Turns the logged warning into a test failure; it has to be set before the worker starts
        // or an early one would slip through.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("off the thread")));
        QTimer repaint;
        int paints = 0;
        connect(&repaint, &QTimer::timeout, this, [&] {
            c.view->viewport()->repaint();
            ++paints;
        });
        // An interval of 0 fires whenever the event loop has nothing else to do, so painting
        // overlaps the worker's queries as often as possible.
        repaint.start(0);
        ContourGroups result;
        QList<int> numbers;
        QImage turned;
        // The lambda writes to locals of this function by reference. They are read only after the
        // thread has finished, so they need no lock.
        std::unique_ptr<QThread> worker(QThread::create([&] {
            result = c.facade->getCIMGContours(shape, true);
            c.facade->setCIMGParam(shape, {1, 2});
            numbers = c.facade->getCIMGParam(shape);
            turned = c.facade->getCQImage(shape);
        }));
        QSignalSpy done(worker.get(), &QThread::finished);
        worker->start();
        // Waiting in the event loop keeps the repaint timer and any call passed to this thread
        // running; a blocking wait on the thread would hold up both.
        QVERIFY(done.wait(60000));
        repaint.stop();
        // Without a single paint during the run the test would prove nothing.
        QVERIFY(paints > 0);

        QCOMPARE(result.size(), 1);
        QCOMPARE(result, shape->contoursInScene(false));
        QCOMPARE(shape->contourGroups().size(), 1);
        QCOMPARE(numbers, QList<int>({1, 2}));
        QCOMPARE(turned.size(), QSize(400, 400));
        // The disc spans 50 to 150 in the picture and 100 to 300 once doubled. The tolerance of 6
        // is three picture pixels at that scale.
        const QRectF outer = pointBounds(result.constFirst().constFirst());
        QVERIFY2(std::abs(outer.left() - 100) <= 6 && std::abs(outer.right() - 300) <= 6
                     && std::abs(outer.top() - 100) <= 6 && std::abs(outer.bottom() - 300) <= 6,
                 qPrintable(QStringLiteral("%1 %2 %3 %4").arg(outer.left()).arg(outer.top()).arg(outer.right()).arg(outer.bottom())));
    }

    // Marked as its picture's rectangle: the same words as a plain outline
    // of that rectangle at the same place.
    void marksAsThePictureRectangle()
    {
        FacadeTest::Canvas c;
        c.facade->setGlobaDevParam(FacadeTest::flatDevice());
        GraphicsColorImgShape *shape = addPicture(c, m_disc);
        QVERIFY(shape);
        shape->fillParam1.enableOutline = true;
        const QStringList imageWords = markWords(c, shape);

        QPainterPath rect;
        // The picture is 200 by 200 and centred on its item's origin, so the outline has to start
        // at -100.
        rect.addRect(-100, -100, 200, 200);
        auto *outline = new GraphicsPLTShape(QString(), true, rect);
        // Sharing the fill parameters, with the outline switched on above, leaves the path as the
        // only thing that could make the words differ.
        outline->fillParam1 = shape->fillParam1;
        outline->fillParams = shape->fillParams;
        outline->rebuild();
        outline->setPos(shape->pos());
        c.scene->addItem(outline);
        // removeItem hands ownership to the caller, which is why the shape goes back into the
        // scene after the second run and is freed with it.
        c.scene->removeItem(shape);
        const QStringList rectWords = markWords(c, outline);
        c.scene->addItem(shape);

        QVERIFY(!imageWords.isEmpty());
        // Two timeouts would give equal lists. The timeout text has no comma, so this check keeps
        // them from passing as a match.
        QVERIFY(imageWords.join(QLatin1Char('\n')).contains(QLatin1Char(',')));
        QVERIFY2(imageWords == rectWords, qPrintable(MarkWordDecoder::diff(rectWords, imageWords)));
    }

    void projectRoundTrip()
    {
        FacadeTest::Canvas c;
        GraphicsColorImgShape *shape = addPicture(c, m_disc);
        QVERIFY(shape);
        // Traces once so that there are contour groups to save.
        c.facade->getCIMGContours(shape, true);
        c.facade->setCIMGParam(shape, {2, -1});
        // Groups and picture are copied now, because after the project is opened below only the
        // newly read shape is left in the scene.
        const ContourGroups groups = shape->contourGroups();
        const QImage picture = shape->loadedImage();
        const QString file = m_dir.filePath(QStringLiteral("colour.pvkx"));
        QVERIFY(c.facade->saveProject(file, {shape}));

        QVERIFY(c.facade->openProject(file));
        const QList<GraphicsColorImgShape *> read = colourImagesIn(c.scene);
        QCOMPARE(read.size(), 1);
        GraphicsColorImgShape *back = read.constFirst();
        QCOMPARE(back->contourGroups(), groups);
        QCOMPARE(back->colorNumbers(), QList<int>({2, -1}));
        QCOMPARE(back->loadedImage(), picture);
        QCOMPARE(QFileInfo(back->filePath()).fileName(), QStringLiteral("disc.png"));
        // The picture now comes from the project and not from the file it was first imported from.
        QVERIFY(back->filePath() != m_disc);
        // A QObject belongs to the thread that created it, so a shape read elsewhere would have to
        // be moved here before the scene can use it.
        QCOMPARE(back->thread(), QThread::currentThread());
    }

    // A bad value inside a colour image ends the read; the open project
    // stays as it was.
    void badElementKeepsTheOpenProject()
    {
        FacadeTest::Canvas c;
        GraphicsColorImgShape *shape = addPicture(c, m_disc);
        QVERIFY(shape);
        const QString kept = m_dir.filePath(QStringLiteral("kept.pvkx"));
        QVERIFY(c.facade->saveProject(kept, {shape}));
        // The tags are all properly nested, so the y value "no" is what ends the read and not a
        // broken document.
        const QByteArray document =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE Laser>\n<canvas width=\"50000\" height=\"50000\">"
            "<group><ColorImg><param imgPath=\"a.png\"><contourGroups><contourGroup><contour>"
            "<point x=\"1\" y=\"no\"/></contour></contourGroup></contourGroups></param></ColorImg></group></canvas>";
        const QString bad = ProjectTest::packDocument(m_dir.path(), QStringLiteral("bad.pvkx"), document);
        QVERIFY(!c.facade->openProject(bad));
        QVERIFY2(c.facade->projectOpenError().contains(QStringLiteral("点坐标解析错误")),
                 qPrintable(c.facade->projectOpenError()));
        // Pointers are compared: the very same object has to be in the scene, not an equal one
        // read again.
        QCOMPARE(colourImagesIn(c.scene), QList<GraphicsColorImgShape *>({shape}));
    }

    void canvasShowsPictureAndOverlay()
    {
        FacadeTest::Canvas c;
        c.view->resize(480, 480);
        c.view->show();
        // Without scaling one scene unit is one pixel, which lets the radius of 50 be checked
        // directly in the grabbed image.
        c.view->resetTransform();
        c.view->centerOn(FacadeTest::Centre);
        QVERIFY(QTest::qWaitForWindowExposed(c.view.get()));
        // Taken before the picture is added, so that a pixel comparison later singles out what the
        // shape itself draws.
        const QImage before = c.view->viewport()->grab().toImage();
        GraphicsColorImgShape *shape = addPicture(c, m_disc);
        QVERIFY(shape);
        // Selection marks would change pixels too and could lie outside the picture's box, so the
        // shape is deselected before the grab.
        shape->setSelected(false);
        c.facade->getCIMGContours(shape, true);
        const QImage grabbed = c.view->viewport()->grab().toImage();
        QCOMPARE(grabbed.size(), before.size());

        const QRect box = c.view->mapFromScene(shape->mapToScene(shape->bakedPath.boundingRect())).boundingRect();
        const QPoint centre = c.view->mapFromScene(shape->scenePos());
        int black = 0;
        int red = 0;
        for (int y = 0; y < grabbed.height(); ++y) {
            for (int x = 0; x < grabbed.width(); ++x) {
                const QColor colour = grabbed.pixelColor(x, y);
                if (colour == before.pixelColor(x, y))
                    continue;
                // The box is widened by one pixel on each side to allow for rounding to whole
                // pixels.
                QVERIFY2(box.adjusted(-1, -1, 1, 1).contains(x, y),
                         qPrintable(QStringLiteral("change at %1,%2 outside the picture").arg(x).arg(y)));
                if (colour == QColor(Qt::black))
                    ++black;
                if (isGroupZeroRed(colour) && box.contains(x, y)) {
                    // Distance from the disc's centre; a pixel of the outline should lie close to
                    // 50. Rows more than 45 above the centre are exempt because the label there is
                    // red as well.
                    const double r = QLineF(QPointF(centre), QPointF(x, y)).length();
                    // Along the edge, apart from the label above the outline.
                    if (y > centre.y() - 45)
                        QVERIFY2(std::abs(r - 50) <= 3,
                                 qPrintable(QStringLiteral("overlay at %1,%2, %3 from the centre").arg(x).arg(y).arg(r)));
                    ++red;
                }
            }
        }
        // The disc fills about pi * 50^2 pixels; the overlay runs round it.
        QVERIFY2(black > 7000, qPrintable(QString::number(black)));
        // The area is about 7854 pixels, so 7000 leaves room for what the overlay covers; the
        // circumference is about 314, so 250 asks for most of the round.
        QVERIFY2(red > 250, qPrintable(QString::number(red)));
    }
};

VELTRANE_TEST(tst_ColorImgFacade)
#include "tst_ColorImgFacade.moc"
