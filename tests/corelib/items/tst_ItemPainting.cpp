#include "ItemTestSupport.h"
#include "canvas/scene/CanvasValues.h"
#include "canvas/items/CanvasItemCast.h"
#include "canvas/items/GraphicsBezier.h"
#include "canvas/items/GraphicsDelayShape.h"
#include "canvas/items/GraphicsItemGroup.h"
#include "canvas/items/GraphicsLineItem.h"
#include "canvas/items/GraphicsPLTShape.h"
#include "canvas/items/GraphicsShapeEllipseItem.h"
#include "canvas/items/GraphicsShapeRectItem.h"
#include "canvas/items/ItemPainting.h"
#include "canvas/items/SelectionFrameBatch.h"
#include "imported/GraphicsColorImgShape.h"
#include "imported/GraphicsImgShape.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QStyleOptionGraphicsItem>
#include "TestWait.h"
#include <QWidget>

#include <cmath>
#include <memory>

#include "SameInk.h"
#include "TestRegistry.h"

namespace {

enum Kind { Rect, Ellipse, Polygon, Bezier, Line, Delay, Baked, Group, Image, ColourImage, KindCount };

const char *const kindNames[KindCount] = {"rectangle", "ellipse",  "polygon", "bezier", "line",
                                          "delay",     "baked",    "group",   "image",  "colour image"};

std::unique_ptr<QGraphicsItem> makeItem(int kind)
{
    switch (kind) {
    case Rect: return std::make_unique<GraphicsShapeRectItem>(QRect(-100, -50, 200, 100), true);
    case Ellipse: return std::make_unique<GraphicsShapeEllipseItem>(QRect(-100, -50, 200, 100));
    case Polygon:
    case Bezier:
    case Line: {
        std::unique_ptr<GraphicsPolygonItem> item;
        if (kind == Polygon)
            item = std::make_unique<GraphicsPolygonItem>();
        else if (kind == Bezier)
            item = std::make_unique<GraphicsBezier>(true);
        else
            item = std::make_unique<GraphicsLineItem>();
        for (const QPointF &p : {QPointF(0, 0), QPointF(100, 30), QPointF(200, 0)})
            item->addPoint(p);
        item->endPoint(QPointF());
        item->updateCoordinate(false);
        return item;
    }
    case Delay: return std::make_unique<GraphicsDelayShape>(100, true);
    case Baked: return std::make_unique<BakedShape>(BakedShape::rectPath(300, 100));
    case Group: return std::make_unique<GraphicsItemGroup>();
    case Image: return std::make_unique<GraphicsImgShape>(QString(), false);
    case ColourImage: return std::make_unique<GraphicsColorImgShape>(QString(), false);
    default: return nullptr;
    }
}

struct Frame
{
    QTransform transform;
    QRectF rect;
};

// Selection frames painted either into a batch, which joins them, or edge
// by edge with one painter call each, as they were drawn before batches.
bool paintFrames(QPainter &painter, const QPaintDevice *device, const QList<Frame> &frames, bool joined)
{
    const QPen pen = ItemPainting::selectionFramePen();
    if (!joined) {
        painter.setPen(pen);
        for (const Frame &frame : frames) {
            const QRectF &r = frame.rect;
            const QTransform &t = frame.transform;
            const QPointF corners[4] = {t.map(r.topLeft()), t.map(r.topRight()), t.map(r.bottomRight()),
                                        t.map(r.bottomLeft())};
            for (int i = 0; i < 4; ++i)
                painter.drawLine(QLineF(corners[i], corners[(i + 1) % 4]));
        }
        return true;
    }
    SelectionFrameBatch batch(device);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Frame &frame : frames) {
        painter.setWorldTransform(frame.transform);
        if (!SelectionFrameBatch::collect(&painter, frame.rect))
            return false;
    }
    if (batch.frameCount() != frames.size())
        return false;
    batch.draw(&painter, pen);
    return batch.lineCount() == 0;
}

// The frames painted by a widget placed inside another one, the way the
// canvas's viewport sits in its window: the painter then reaches the
// device at an offset.
class FrameWidget : public QWidget
{
public:
    FrameWidget(const QList<Frame> &frames, bool joined, QWidget *parent)
        : QWidget(parent), m_frames(frames), m_joined(joined)
    {
    }
    bool painted = false;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painted = paintFrames(painter, this, m_frames, m_joined);
    }

private:
    QList<Frame> m_frames;
    bool m_joined;
};

QImage picture(const QList<Frame> &frames, bool joined, const QPoint &offset, bool &painted)
{
    const QSize size(300, 200);
    if (offset.isNull()) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painted = paintFrames(painter, &image, frames, joined);
        return image;
    }
    QWidget window;
    window.resize(size + QSize(offset.x(), offset.y()));
    auto *inside = new FrameWidget(frames, joined, &window);
    inside->setGeometry(QRect(offset, size));
    QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    window.render(&image);
    painted = inside->painted;
    return image;
}


// Hatches made by hand, in item units: scan lines every `spacing` across
// the shape, two points a line, turned by `angle` degrees about the origin.
enum HatchShape { Square, TwoSquares, Ring, HatchShapeCount };
const char *const hatchShapeNames[HatchShapeCount] = {"square", "two squares on shared lines", "ring"};

QList<QPointF> handHatch(int shape, double spacing, double angle, bool serpentine)
{
    QList<QPointF> points;
    QTransform turn;
    turn.rotate(angle);
    int line = 0;
    for (double y = -50 + spacing / 2; y < 50; y += spacing, ++line) {
        QList<QLineF> pieces;
        switch (shape) {
        case Square: pieces << QLineF(-50, y, 50, y); break;
        case TwoSquares: pieces << QLineF(-90, y, -30, y) << QLineF(30, y, 90, y); break;
        default: {
            const double outer = std::sqrt(50.0 * 50.0 - y * y);
            if (std::abs(y) >= 25) {
                pieces << QLineF(-outer, y, outer, y);
            } else {
                const double inner = std::sqrt(25.0 * 25.0 - y * y);
                pieces << QLineF(-outer, y, -inner, y) << QLineF(inner, y, outer, y);
            }
        }
        }
        for (const QLineF &piece : std::as_const(pieces)) {
            const QLineF drawn = serpentine && line % 2 == 1 ? QLineF(piece.p2(), piece.p1()) : piece;
            points << turn.map(drawn.p1()) << turn.map(drawn.p2());
        }
    }
    return points;
}

enum PaintedKind { PaintedRect, PaintedPolygon, PaintedDrawing, PaintedKindCount };
const char *const paintedKindNames[PaintedKindCount] = {"rectangle", "polygon", "drawing"};

// A shape of each way of painting a hatch, its outline off, its hatch the
// given points.
std::unique_ptr<GraphicsItem> hatchedItem(int kind, const QList<QPointF> &points)
{
    std::unique_ptr<GraphicsItem> item;
    if (kind == PaintedRect) {
        auto rect = std::make_unique<GraphicsShapeRectItem>(QRect(-100, -100, 200, 200), false);
        rect->fillParam1.enableOutline = false;
        item = std::move(rect);
    } else if (kind == PaintedPolygon) {
        item = std::make_unique<GraphicsPolygonItem>();
    } else {
        auto drawing = std::make_unique<GraphicsPLTShape>(QString(), false, QPainterPath());
        drawing->fillParam1.enableOutline = false;
        item = std::move(drawing);
    }
    item->fillPoints = points;
    return item;
}

// The item alone on white at the given zoom, centred in a 240 pixel square.
QImage paintedAt(QGraphicsItem &item, double zoom, bool thinned)
{
    ItemPainting::setHatchThinning(thinned);
    QImage image(240, 240, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(120, 120);
    painter.scale(zoom, zoom);
    QStyleOptionGraphicsItem option;
    item.paint(&painter, &option, nullptr);
    painter.end();
    ItemPainting::setHatchThinning(true);
    return image;
}

} // namespace

class TestItemPainting : public QObject
{
    Q_OBJECT
private slots:
    // Every primitive paints selected, stretched and rotating, whether or not
    // the layer colour list covers its layer.
    void paintsInEveryState_data()
    {
        QTest::addColumn<bool>("withColours");
        QTest::newRow("no layer colours") << false;
        QTest::newRow("layer colours") << true;
    }

    void paintsInEveryState()
    {
        QFETCH(bool, withColours);
        const QList<QColor> saved = layerColorList;
        layerColorList = withColours ? QList<QColor>{Qt::black, Qt::blue, Qt::red} : QList<QColor>{};

        QGraphicsScene scene(0, 0, 2000, 2000);
        auto *rect = new GraphicsShapeRectItem(QRect(-100, -50, 200, 100), true);
        rect->fillPoints = {QPointF(-90, -40), QPointF(90, -40), QPointF(90, -30), QPointF(-90, -30)};
        rect->fillParam1.index = 2;
        auto *ellipse = new GraphicsShapeEllipseItem(QRect(-100, -50, 200, 100));
        ellipse->startAngle = 0;
        ellipse->spanAngle = 90;
        auto *polygon = new GraphicsPolygonItem;
        auto *bezier = new GraphicsBezier(true);
        auto *line = new GraphicsLineItem;
        for (GraphicsPolygonItem *item : {polygon, static_cast<GraphicsPolygonItem *>(bezier),
                                          static_cast<GraphicsPolygonItem *>(line)}) {
            for (const QPointF &p : {QPointF(0, 0), QPointF(100, 30), QPointF(200, 0), QPointF(300, 60)})
                item->addPoint(p);
            item->endPoint(QPointF());
            item->updateCoordinate(false);
        }
        auto *delay = new GraphicsDelayShape(100, true);
        auto *baked = new BakedShape(BakedShape::rectPath(300, 100));
        baked->layerIndex = QStringLiteral("9");
        const QList<GraphicsItem *> items{rect, ellipse, polygon, bezier, line, delay, baked};
        for (GraphicsItem *item : items) {
            scene.addItem(item);
            item->setPos(1000, 1000);
            item->setSelected(true);
        }

        QImage image(400, 400, QImage::Format_ARGB32);
        for (int state = 0; state < 3; ++state) {
            for (GraphicsItem *item : items) {
                item->stretched = state == 1;
                item->rotating = state == 2;
                item->rotationPreview = item->bakedPath;
            }
            image.fill(Qt::white);
            QPainter painter(&image);
            scene.render(&painter);
        }
        int inked = 0;
        for (int y = 150; y < 250; ++y) {
            for (int x = 150; x < 250; ++x)
                inked += image.pixelColor(x, y) != QColor(Qt::white) ? 1 : 0;
        }
        QVERIFY(inked > 0);
        layerColorList = saved;
    }

    // A hatch whose lines lie far closer than a pixel is painted from a few
    // of them and looks as every line drawn does, on each way of painting a
    // hatch and for hatches of several pieces per line, turned or
    // serpentine; the hatch itself (what is marked) is left as it was.
    void fineHatchPaintsAsEveryLineDoes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("shape");
        QTest::addColumn<double>("angle");
        QTest::addColumn<bool>("serpentine");
        for (int kind = 0; kind < PaintedKindCount; ++kind) {
            for (int shape = 0; shape < HatchShapeCount; ++shape)
                QTest::addRow("%s, %s", paintedKindNames[kind], hatchShapeNames[shape]) << kind << shape << 0.0 << false;
            QTest::addRow("%s, square turned 30°, serpentine", paintedKindNames[kind])
                << kind << int(Square) << 30.0 << true;
        }
    }
    void fineHatchPaintsAsEveryLineDoes()
    {
        QFETCH(int, kind);
        QFETCH(int, shape);
        QFETCH(double, angle);
        QFETCH(bool, serpentine);
        // 0.05 units apart at a zoom of 1: twenty lines to the pixel.
        const QList<QPointF> hatch = handHatch(shape, 0.05, angle, serpentine);
        const std::unique_ptr<GraphicsItem> item = hatchedItem(kind, hatch);
        const QImage every = paintedAt(*item, 1.0, false);
        QVERIFY(!item->m_shownHatch);
        const QImage thinned = paintedAt(*item, 1.0, true);
        const QString parted = sameInk(thinned, every);
        QVERIFY2(parted.isEmpty(), qPrintable(parted));
        QVERIFY(item->m_shownHatch && !item->m_shownHatch->whole);
        // A kept line or two to the pixel, where twenty lie; a ring's
        // steep sides keep a line for each cell their ends cross.
        QVERIFY2(item->m_shownHatch->points.size() * 4 < hatch.size(),
                 qPrintable(QString::number(item->m_shownHatch->points.size())));
        QCOMPARE(item->fillPoints, hatch);
    }

    // What the screen shows follows the hatch and the zoom: a new hatch, a
    // zoom out and a zoom in to where the lines lie pixels apart each paint
    // as every line does, and at the last every line is drawn.
    void thinnedHatchFollowsEditsAndZoom()
    {
        // The twin draws every line; the item keeps what it showed between
        // the steps.
        const std::unique_ptr<GraphicsItem> item = hatchedItem(PaintedDrawing, {});
        const std::unique_ptr<GraphicsItem> twin = hatchedItem(PaintedDrawing, {});
        const struct
        {
            const char *step;
            QList<QPointF> hatch;
            double zoom;
        } steps[] = {
            {"square", handHatch(Square, 0.05, 0, false), 1.0},
            {"ring in its place", handHatch(Ring, 0.05, 45, false), 1.0},
            {"zoomed out", {}, 0.4},
            {"zoomed in, lines pixels apart", handHatch(Ring, 2.0, 45, false), 1.0},
        };
        for (const auto &step : steps) {
            if (!step.hatch.isEmpty())
                item->fillPoints = twin->fillPoints = step.hatch;
            const QImage thinned = paintedAt(*item, step.zoom, true);
            const QString parted = sameInk(thinned, paintedAt(*twin, step.zoom, false));
            QVERIFY2(parted.isEmpty(), qPrintable(QLatin1String(step.step) + QStringLiteral(": ") + parted));
        }
        QVERIFY(!item->m_shownHatch || item->m_shownHatch->whole);
    }

    // Thinning hides no line of one layer run behind another's (they draw
    // in other colours), places each run's end among the kept lines, and
    // keeps every line where the cells are finer than the lines' spacing.
    void thinHatchKeepsRunsAndSpacedLines_data()
    {
        QTest::addColumn<double>("spacing");
        QTest::addColumn<double>("cell");
        QTest::addColumn<int>("keptPerRun"); // -1: every line
        QTest::newRow("forty lines to the cell") << 0.025 << 1.0 << 0;
        QTest::newRow("lines two cells apart") << 2.0 << 1.0 << -1;
    }
    void thinHatchKeepsRunsAndSpacedLines()
    {
        QFETCH(double, spacing);
        QFETCH(double, cell);
        QFETCH(int, keptPerRun);
        const QList<QPointF> run = handHatch(Square, spacing, 0, false);
        // The same lines again in a second run.
        const QList<QPointF> points = run + run;
        QList<QPointF> kept;
        QList<qsizetype> at;
        ItemPainting::thinHatch(points, cell, {run.size()}, kept, at);
        QCOMPARE(at.size(), 1);
        if (keptPerRun < 0) {
            QCOMPARE(kept, points);
            QCOMPARE(at.first(), run.size());
            return;
        }
        // Each run keeps a line or two of each of its hundred cells' rows.
        const qsizetype first = at.first();
        QVERIFY2(first >= 2 * 100 && first <= 2 * 202, qPrintable(QString::number(first)));
        QCOMPARE(kept.size(), 2 * first);
        QCOMPARE(kept.mid(first), kept.first(first));
    }

    // The canvas view does not save the painter around each item, so what
    // one item sets must not reach the next: every paint() hands back the
    // pen, brush and render hints it found, in every editing state.
    void paintGivesThePainterBack_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("smooth");
        for (int kind = 0; kind < KindCount; ++kind) {
            QTest::addRow("%s, smooth", kindNames[kind]) << kind << true;
            QTest::addRow("%s, sharp", kindNames[kind]) << kind << false;
        }
    }

    void paintGivesThePainterBack()
    {
        QFETCH(int, kind);
        QFETCH(bool, smooth);
        const std::unique_ptr<QGraphicsItem> item = makeItem(kind);
        QVERIFY(item);
        item->setSelected(true);
        QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        const QPen pen(QColor(Qt::red), 3, Qt::DashLine);
        const QBrush brush(Qt::green, Qt::Dense4Pattern);
        const QPainter::RenderHints hints =
            smooth ? QPainter::Antialiasing | QPainter::SmoothPixmapTransform : QPainter::TextAntialiasing;
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform, smooth);
        painter.setRenderHint(QPainter::TextAntialiasing, !smooth);
        QCOMPARE(painter.renderHints(), hints);
        for (int state = 0; state < 4; ++state) {
            if (CanvasItemCast::isShape(item.get())) {
                auto *shape = static_cast<GraphicsItem *>(item.get());
                shape->stretched = state == 2;
                shape->rotating = state == 3;
                shape->rotationPreview = shape->bakedPath;
            }
            painter.setPen(pen);
            painter.setBrush(brush);
            QStyleOptionGraphicsItem option;
            option.state = state == 0 ? QStyle::State_None : QStyle::State_Selected;
            item->paint(&painter, &option, nullptr);
            QCOMPARE(painter.pen(), pen);
            QCOMPARE(painter.brush(), brush);
            QCOMPARE(painter.renderHints(), hints);
        }
    }

    // A batch joins the frame edges that share a row or a column; the
    // picture must be the one its edges give drawn one by one, at any zoom,
    // across the edges of the device and with turned frames among them.
    void joinedFramesGiveTheSamePixels_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<double>("pitch");
        QTest::addColumn<QPointF>("origin");
        QTest::addColumn<int>("randomFrames");
        QTest::addColumn<QPoint>("offset");
        for (const QPoint &offset : {QPoint(), QPoint(30, 17)}) {
            const char *device = offset.isNull() ? "image" : "widget in a window";
            // Frames 120 wide at a pitch of 50 overlap their neighbours' edges.
            QTest::addRow("overlapping grid, %s", device) << 0.1537 << 50.0 << QPointF(3.3, 2.71) << 0 << offset;
            QTest::addRow("overlapping grid, close, %s", device)
                << 1.37 << 50.0 << QPointF(-20.4, -7.9) << 0 << offset;
            // At a pitch of 120 each frame ends where the next one starts.
            QTest::addRow("touching frames, %s", device) << 0.4173 << 120.0 << QPointF(0.49, 0.51) << 0 << offset;
            // Past the left and top edges, between -1 and 0 included.
            QTest::addRow("beyond the edges, %s", device) << 0.2911 << 50.0 << QPointF(-40.37, -0.6) << 0 << offset;
            QTest::addRow("gaps under a pixel, %s", device) << 0.05 << 150.0 << QPointF(1.02, 1.7) << 0 << offset;
            QTest::addRow("random rows, turned and tiny, %s", device)
                << 0.8 << 50.0 << QPointF(0, 0) << 3000 << offset;
        }
    }

    void joinedFramesGiveTheSamePixels()
    {
        QFETCH(double, zoom);
        QFETCH(double, pitch);
        QFETCH(QPointF, origin);
        QFETCH(int, randomFrames);
        QFETCH(QPoint, offset);
        QList<Frame> frames;
        const QRectF cell(-60, -60, 120, 120);
        for (int row = 0; row < 40; ++row) {
            for (int column = 0; column < 60; ++column) {
                QTransform t;
                t.translate(origin.x(), origin.y());
                t.scale(zoom, zoom);
                t.translate(column * pitch, row * pitch);
                frames.append({t, cell});
            }
        }
        // Frames on a few shared rows and columns, of any length down to a
        // fraction of a pixel, some of them turned.
        QRandomGenerator random(24);
        const auto anyOf = [&random](double low, double high) { return low + random.generateDouble() * (high - low); };
        const double rows[] = {-0.3, 10.25, 33.7, 99.5, 150.015625, 199.9};
        for (int i = 0; i < randomFrames; ++i) {
            QTransform t;
            t.translate(anyOf(-50, 350), rows[random.bounded(6)]);
            if (i % 7 == 0)
                t.rotate(anyOf(0, 90));
            const double width = i % 5 == 0 ? anyOf(0, 0.05) : anyOf(0, 120);
            const double height = i % 3 == 0 ? anyOf(0, 0.05) : anyOf(0, 80);
            frames.append({t, QRectF(0, 0, width, height)});
        }

        bool painted = false;
        const QImage oneByOne = picture(frames, false, offset, painted);
        QVERIFY(painted);
        const QImage joined = picture(frames, true, offset, painted);
        QVERIFY2(painted, "the batch did not take every frame");
        const QRgb frameColour = ItemPainting::selectionFramePen().color().rgb();
        int framed = 0;
        for (int y = 0; y < joined.height(); ++y) {
            for (int x = 0; x < joined.width(); ++x) {
                if (joined.pixel(x, y) != oneByOne.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) differs").arg(x).arg(y)));
                framed += oneByOne.pixel(x, y) == frameColour ? 1 : 0;
            }
        }
        // Enough of the picture is frame for the comparison to mean something.
        QVERIFY2(framed > 2000, qPrintable(QString::number(framed)));
    }
};

VELTRANE_TEST(TestItemPainting)
#include "tst_ItemPainting.moc"
