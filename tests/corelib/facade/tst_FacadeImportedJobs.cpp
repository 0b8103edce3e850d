#include "FacadeTestSupport.h"

#include "canvas/items/GraphicsPLTShape.h"
#include "imported/GraphicsImgShape.h"
#include "markdata/MarkDataHeader.h"
#include "markdata/MarkWord.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUndoStack>

#include <functional>

#include "TestRegistry.h"

// Imported drawings and pictures as the facade turns them into jobs: a
// drawing whose points the controller's words cannot hold is refused
// naming it, never wrapped onto the bed; a picture's vector outline lies
// where and as large as the canvas shows the picture.
namespace ImportedJobs {

using FacadeTest::Centre;

// The flat device: a millimetre is 655.35 galvo units, the canvas centre
// lies at galvo 32767.5, 50 mm from the field's corner.
constexpr double GalvoPerMm = 655.35;

QGraphicsItem *added(Quarvel &facade, const std::function<void()> &place)
{
    QSignalSpy spy(&facade, &Quarvel::itemAdded);
    place();
    return spy.isEmpty() ? nullptr : spy.first().first().value<QGraphicsItem *>();
}

// A rectangle of four lines, w x h mm.
void writeRectangleDrawing(const QString &path, double w, double h)
{
    const QByteArray entities = DxfFixtures::lineText(QPointF(0, 0), QPointF(w, 0))
        + DxfFixtures::lineText(QPointF(w, 0), QPointF(w, h)) + DxfFixtures::lineText(QPointF(w, h), QPointF(0, h))
        + DxfFixtures::lineText(QPointF(0, h), QPointF(0, 0));
    DxfFixtures::writeFile(path, DxfFixtures::document(entities));
}

// The selected object placed as the position bar places it: its centre,
// in mm from the canvas centre.
void placeSelected(Quarvel &facade, const QPointF &at)
{
    facade.setItemXY(at.x(), 0, true, false);
    facade.setItemXY(0, at.y(), false, true);
}

s_genDataParam params(int mode)
{
    s_genDataParam p;
    p.mode = mode;
    p.cycle = 1;
    return p;
}

enum Request { Mark, PreviewOutline, PreviewFrame, ProjectPreview };

// How one request of the facade ended: its data, or the reason it failed.
struct Ending
{
    bool done = false;
    QString reason;
    QByteArray data;
};

Ending generate(Quarvel &facade, Request request, int mode, const QList<QGraphicsItem *> &items)
{
    Ending ending;
    const bool mark = request == Mark;
    QSignalSpy finished(&facade, mark ? &Quarvel::genMDataFinish : &Quarvel::genPDataFinish);
    QSignalSpy failed(&facade, mark ? &Quarvel::genMDataFailed : &Quarvel::genPDataFailed);
    switch (request) {
    case Mark: facade.genMarkData(params(mode), items, true); break;
    case PreviewOutline: facade.genPreviewData(params(mode), items, true); break;
    case PreviewFrame: facade.genPreviewData(params(mode), items, false); break;
    case ProjectPreview: facade.genPreviewProject(params(mode), items, false); break;
    }
    if (!TestWait::until([&] { return !finished.isEmpty() || !failed.isEmpty(); }, 30000))
        return ending;
    ending.done = !finished.isEmpty();
    if (!failed.isEmpty())
        ending.reason = failed.first().first().toString();
    ending.data = mark ? facade.getMarkData() : facade.gePreviewData();
    return ending;
}

// The extent of the marked moves, as the field carries each coordinate:
// signed, or unsigned along the turning axis (y) of a rotary mode.
QRectF movesOf(const QByteArray &data, bool headed, bool unsignedY)
{
    double minX = 1e18, minY = 1e18, maxX = -1e18, maxY = -1e18;
    for (quint64 word : MarkWordDecoder::fromBytes(headed ? data.mid(MarkDataHeader::BlockSize) : data)) {
        if (MarkWord::opcodeOf(word) != MarkWord::MarkedMove)
            continue;
        const double x = MarkWord::xOf(word);
        const double y = unsignedY ? double((word >> MarkWord::YShift) & MarkWord::CoordMask) : MarkWord::yOf(word);
        minX = qMin(minX, x);
        maxX = qMax(maxX, x);
        minY = qMin(minY, y);
        maxY = qMax(maxY, y);
    }
    return QRectF(QPointF(minX, minY), QPointF(maxX, maxY));
}

// A picture of w x h pixels, white, with the rectangles given painted
// black in turn and then the holes white again.
QString writePicture(const QString &dir, const QSize &size, const QList<QRect> &dark, const QList<QRect> &holes)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (const QRect &r : dark)
        painter.fillRect(r, Qt::black);
    for (const QRect &r : holes)
        painter.fillRect(r, Qt::white);
    painter.end();
    const QString path = dir + QStringLiteral("/picture.png");
    image.save(path, "PNG");
    return path;
}

// Where a rectangle of the picture's file (pixels, origin at its first
// pixel's corner) lies on the canvas: each corner placed between the
// corners of the picture as the canvas shows it, independent of how the
// program composes its transforms. Millimetres from the canvas centre.
QRectF shownRect(const GraphicsImgShape &picture, const QRectF &filePixels)
{
    const QPolygonF corners = picture.mappedCornerPolygon; // TL, TR, BR, BL of the shown picture
    const QSize source = picture.sourceImage().size();
    const QSize file = picture.rawImage().size();
    const QPointF border((source.width() - file.width()) / 2, (source.height() - file.height()) / 2);
    const auto at = [&](const QPointF &p) {
        const double u = (p.x() + border.x()) / source.width();
        const double v = (p.y() + border.y()) / source.height();
        const QPointF local = corners.at(0) + (corners.at(1) - corners.at(0)) * u + (corners.at(3) - corners.at(0)) * v;
        return (picture.mapToScene(local) - Centre) / 50.0;
    };
    const QPolygonF mapped({at(filePixels.topLeft()), at(filePixels.topRight()), at(filePixels.bottomRight()),
                            at(filePixels.bottomLeft())});
    return mapped.boundingRect();
}

// The object's extent as its record shows it (centre and size, mm).
QRectF recordRect(const s_itemPropety &record)
{
    return QRectF(record.pos.x() - record.width / 2, record.pos.y() - record.height / 2, record.width, record.height);
}

// Empty when `got` matches `expected` (mm): sizes within 0.1 % or 0.05 mm,
// the centre within 0.05 mm; else both.
QString mismatch(const QString &what, const QRectF &got, const QRectF &expected)
{
    const auto near = [](double a, double b) { return qAbs(a - b) <= qMax(0.05, 0.001 * qAbs(b)); };
    if (near(got.width(), expected.width()) && near(got.height(), expected.height())
        && qAbs(got.center().x() - expected.center().x()) <= 0.05
        && qAbs(got.center().y() - expected.center().y()) <= 0.05)
        return QString();
    const auto text = [](const QRectF &r) {
        return QStringLiteral("%1 x %2 at (%3, %4)")
            .arg(r.width(), 0, 'f', 3)
            .arg(r.height(), 0, 'f', 3)
            .arg(r.center().x(), 0, 'f', 3)
            .arg(r.center().y(), 0, 'f', 3);
    };
    return QStringLiteral("%1: %2, expected %3").arg(what, text(got), text(expected));
}

// A picture's placing on the canvas, done as the bars do it.
struct Placing
{
    QSizeF size;     // mm
    QPointF at;      // mm
    double turn = 0; // degrees
    bool mirrored = false;
    double border = 0; // pixels of the picture's border
};

} // namespace ImportedJobs

using namespace ImportedJobs;
Q_DECLARE_METATYPE(ImportedJobs::Request)
Q_DECLARE_METATYPE(ImportedJobs::Placing)

class TestFacadeImportedJobs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // A drawing goes out only where every point's word holds it: within
    // the words its moves arrive where the drawing lies, beyond them the
    // request fails naming the drawing and leaves no data to send.
    void drawingsAndTheWords_data()
    {
        QTest::addColumn<QSizeF>("size"); // mm
        QTest::addColumn<QPointF>("at");  // its centre, mm from the canvas centre
        QTest::addColumn<int>("mode");
        QTest::addColumn<Request>("request");
        QTest::addColumn<bool>("refused");
        const QSizeF issue(4000, 16575);
        QTest::newRow("4000 x 16575 mm, mark") << issue << QPointF() << 0 << Mark << true;
        QTest::newRow("4000 x 16575 mm, pointer outline") << issue << QPointF() << 0 << PreviewOutline << true;
        QTest::newRow("4000 x 16575 mm, pointer frame") << issue << QPointF() << 0 << PreviewFrame << true;
        QTest::newRow("4000 x 16575 mm, project preview") << issue << QPointF() << 0 << ProjectPreview << true;
        QTest::newRow("4000 x 12000 mm, mark") << QSizeF(4000, 12000) << QPointF() << 0 << Mark << false;
        QTest::newRow("4000 x 12000 mm, pointer outline")
            << QSizeF(4000, 12000) << QPointF() << 0 << PreviewOutline << false;
        // The words reach 6400.16 mm past the field's corner, 50 mm left of
        // the centre.
        QTest::newRow("reaching 6350 mm right") << QSizeF(10, 10) << QPointF(6345, 0) << 0 << Mark << false;
        QTest::newRow("reaching 6351 mm right") << QSizeF(10, 10) << QPointF(6346, 0) << 0 << Mark << true;
        QTest::newRow("reaching 6450 mm left") << QSizeF(10, 10) << QPointF(-6445, 0) << 0 << Mark << false;
        QTest::newRow("reaching 6451 mm left") << QSizeF(10, 10) << QPointF(-6446, 0) << 0 << Mark << true;
        // A rotary mode starts the job at the centre along its turning axis
        // and carries it unsigned, up to 8388607 units.
        QTest::newRow("rotary, 9000 mm along the turn") << QSizeF(10, 9000) << QPointF() << 1 << Mark << false;
        QTest::newRow("rotary, 14000 mm along the turn") << QSizeF(10, 14000) << QPointF() << 1 << Mark << true;
    }
    void drawingsAndTheWords()
    {
        QFETCH(QSizeF, size);
        QFETCH(QPointF, at);
        QFETCH(int, mode);
        QFETCH(Request, request);
        QFETCH(bool, refused);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("plan.dxf"));
        writeRectangleDrawing(path, size.width(), size.height());
        FacadeTest::Canvas c;
        c.facade->setGlobaDevParam(FacadeTest::flatDevice());
        QGraphicsItem *drawing = added(*c.facade, [&] { c.facade->addDxfToScene(path); });
        QVERIFY2(drawing, qPrintable(c.facade->dxfRefusal()));
        c.facade->setSelected(drawing, true);
        placeSelected(*c.facade, at);
        const s_itemPropety record = c.facade->getItemPropety(drawing);
        QCOMPARE(record.width, size.width());
        QCOMPARE(record.height, size.height());
        QCOMPARE(record.pos, at);

        const Ending ending = generate(*c.facade, request, mode, {drawing});
        if (refused) {
            QVERIFY(!ending.done);
            const QString named =
                QStringLiteral("位于 X %1 mm、Y %2 mm 的对象（%3 × %4 mm）超出了打标数据能表示的坐标范围")
                    .arg(at.x(), 0, 'f', 2)
                    .arg(at.y(), 0, 'f', 2)
                    .arg(size.width(), 0, 'f', 2)
                    .arg(size.height(), 0, 'f', 2);
            QCOMPARE(ending.reason, named);
            QVERIFY(ending.data.isEmpty());
            return;
        }
        QVERIFY2(ending.done, qPrintable(ending.reason));
        // Every corner where the drawing lies, worked out here: x and y at
        // (mm + 50) * 655.35, rounded; along a rotary turn the lowest edge
        // at 32767 and the rest above it.
        const QRectF mm(at.x() - size.width() / 2, at.y() - size.height() / 2, size.width(), size.height());
        const auto galvo = [](double v) { return std::round((v + 50.0) * GalvoPerMm); };
        QRectF expected(QPointF(galvo(mm.left()), galvo(mm.top())), QPointF(galvo(mm.right()), galvo(mm.bottom())));
        if (mode != 0)
            expected = QRectF(expected.left(), 32767, expected.width(), std::round(size.height() * GalvoPerMm));
        const QRectF moves = movesOf(ending.data, request == Mark || request == ProjectPreview, mode != 0);
        QVERIFY2(qAbs(moves.left() - expected.left()) <= 1 && qAbs(moves.right() - expected.right()) <= 1
                     && qAbs(moves.top() - expected.top()) <= 1 && qAbs(moves.bottom() - expected.bottom()) <= 1,
                 qPrintable(QStringLiteral("moves %1,%2 .. %3,%4, drawing %5,%6 .. %7,%8")
                                .arg(moves.left())
                                .arg(moves.top())
                                .arg(moves.right())
                                .arg(moves.bottom())
                                .arg(expected.left())
                                .arg(expected.top())
                                .arg(expected.right())
                                .arg(expected.bottom())));
    }

    // "Image to vector" outlines the dark parts of the picture where the
    // canvas shows them: the picture's size, place, turn, mirror and
    // border, on the edges of its pixels. The outline object shows so, is
    // saved so and is marked so; one undo takes it away.
    void imageToVectorAsShown_data()
    {
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<QRect>("dark"); // pixels, black
        QTest::addColumn<QRect>("hole"); // pixels, white again inside it
        QTest::addColumn<Placing>("placing");
        QTest::addColumn<int>("outlines"); // closed outlines, holes included
        const QSize picture(200, 120);
        const QRect block(40, 12, 140, 72);
        QTest::newRow("40 x 24 mm at (0, 20)") << picture << block << QRect() << Placing{{40, 24}, {0, 20}} << 1;
        QTest::newRow("stretched unevenly") << picture << block << QRect() << Placing{{50, 12}, {-10, 5}} << 1;
        QTest::newRow("turned a quarter") << picture << block << QRect() << Placing{{40, 24}, {5, -8}, 90} << 1;
        QTest::newRow("turned 30 degrees") << picture << block << QRect() << Placing{{40, 24}, {0, 0}, 30} << 1;
        QTest::newRow("mirrored") << picture << block << QRect() << Placing{{40, 24}, {3, 4}, 0, true} << 1;
        QTest::newRow("with a border") << picture << block << QRect() << Placing{{40, 24}, {0, 20}, 0, false, 10} << 1;
        QTest::newRow("a ring") << picture << block << QRect(80, 30, 60, 36) << Placing{{40, 24}, {0, 20}} << 2;
        QTest::newRow("a line one pixel thin")
            << picture << QRect(20, 60, 160, 1) << QRect() << Placing{{40, 24}, {0, 20}} << 1;
    }
    void imageToVectorAsShown()
    {
        QFETCH(QSize, pixels);
        QFETCH(QRect, dark);
        QFETCH(QRect, hole);
        QFETCH(Placing, placing);
        QFETCH(int, outlines);
        QTemporaryDir dir;
        const QString file =
            writePicture(dir.path(), pixels, {dark}, hole.isNull() ? QList<QRect>() : QList<QRect>{hole});
        const QString project = dir.filePath(QStringLiteral("outline.pvkx"));
        QRectF expected;
        QRectF expectedHole;
        {
            FacadeTest::Canvas c;
            QUndoStack history;
            c.facade->setUndoStack(&history);
            c.facade->setGlobaDevParam(FacadeTest::flatDevice());
            auto *picture = static_cast<GraphicsImgShape *>(added(*c.facade, [&] { c.facade->addImgToScene(file); }));
            QVERIFY(picture);
            if (placing.border > 0) {
                s_imageParam param = c.facade->getImgParam(picture);
                param.BORDER = true;
                param.BORDER_SIZE = placing.border;
                c.facade->setImgParam(picture, param);
                picture->rebuildSourceImage();
            }
            c.facade->setSelected(picture, true);
            c.facade->setItemWHLock(picture, false);
            c.facade->setItemWH(picture, placing.size.width(), placing.size.height());
            if (placing.turn != 0)
                c.facade->setItemRotate(placing.turn);
            if (placing.mirrored)
                c.facade->setHMirror(true);
            placeSelected(*c.facade, placing.at);
            const s_itemPropety shown = c.facade->getItemPropety(picture);
            if (placing.turn == 0) {
                QCOMPARE(shown.width, placing.size.width());
                QCOMPARE(shown.height, placing.size.height());
            }
            QCOMPARE(shown.pos, placing.at);
            expected = shownRect(*picture, QRectF(dark));
            if (!hole.isNull())
                expectedHole = shownRect(*picture, QRectF(hole));

            const int steps = history.count();
            QGraphicsItem *outline = c.facade->addImageOutline(picture, 128);
            QVERIFY(outline);
            QCOMPARE(c.facade->selectedItems().keys(), QList<QGraphicsItem *>{outline});
            const QString onCanvas =
                mismatch(QStringLiteral("canvas"), recordRect(c.facade->getItemPropety(outline)), expected);
            QVERIFY2(onCanvas.isEmpty(), qPrintable(onCanvas));
            // Outline and hole as the shape holds them, in the scene.
            const QList<QPolygonF> polygons = static_cast<GraphicsPLTShape *>(outline)->polygons();
            QCOMPARE(polygons.size(), outlines);
            QList<QRectF> rings;
            for (const QPolygonF &p : polygons) {
                const QRectF r = outline->mapToScene(p).boundingRect();
                rings << QRectF((r.topLeft() - Centre) / 50.0, (r.bottomRight() - Centre) / 50.0);
            }
            std::sort(rings.begin(), rings.end(),
                      [](const QRectF &a, const QRectF &b) { return a.width() > b.width(); });
            const QString ring = mismatch(QStringLiteral("outline"), rings.first(), expected);
            QVERIFY2(ring.isEmpty(), qPrintable(ring));
            if (!hole.isNull()) {
                const QString inner = mismatch(QStringLiteral("hole"), rings.last(), expectedHole);
                QVERIFY2(inner.isEmpty(), qPrintable(inner));
            }

            // Marked where it lies.
            const Ending ending = generate(*c.facade, Mark, 0, {outline});
            QVERIFY2(ending.done, qPrintable(ending.reason));
            const QRectF moves = movesOf(ending.data, true, false);
            const auto mm = [](double galvo) { return galvo / GalvoPerMm - 50.0; };
            const QString marked = mismatch(
                QStringLiteral("marked"),
                QRectF(QPointF(mm(moves.left()), mm(moves.top())), QPointF(mm(moves.right()), mm(moves.bottom()))),
                expected);
            QVERIFY2(marked.isEmpty(), qPrintable(marked));

            QVERIFY(c.facade->saveProject(project, c.facade->getGraphicsItems()));
            // One step of the history, which takes it away again.
            QCOMPARE(history.count(), steps + 1);
            history.undo();
            QVERIFY(!c.facade->getGraphicsItems().contains(outline));
        }

        // Opened again, the saved outline shows where it did.
        FacadeTest::Canvas c;
        QVERIFY2(c.facade->openProject(project), qPrintable(c.facade->projectOpenError()));
        QGraphicsItem *reopened = nullptr;
        for (QGraphicsItem *item : c.facade->getGraphicsItems()) {
            if (c.facade->getItemPropety(item).id == VectorFileShapeId)
                reopened = item;
        }
        QVERIFY(reopened);
        const QString saved =
            mismatch(QStringLiteral("saved"), recordRect(c.facade->getItemPropety(reopened)), expected);
        QVERIFY2(saved.isEmpty(), qPrintable(saved));
    }

    // A picture with nothing dark adds nothing.
    void blankPictureAddsNothing()
    {
        QTemporaryDir dir;
        const QString file = writePicture(dir.path(), QSize(40, 30), {}, {});
        FacadeTest::Canvas c;
        QGraphicsItem *picture = added(*c.facade, [&] { c.facade->addImgToScene(file); });
        QVERIFY(picture);
        QSignalSpy told(c.facade.get(), &Quarvel::itemAdded);
        QVERIFY(!c.facade->addImageOutline(picture, 128));
        QCOMPARE(c.facade->getGraphicsItems().size(), 1);
        QVERIFY(told.isEmpty());
        QVERIFY(!c.facade->addImageOutline(nullptr, 128));
    }
};

VELTRANE_TEST(TestFacadeImportedJobs)
#include "tst_FacadeImportedJobs.moc"
