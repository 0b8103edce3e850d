#include "canvas/items/ItemPainting.h"

#include "canvas/items/GraphicsItem.h"
#include "canvas/items/SelectionFrameBatch.h"
#include "canvas/scene/CanvasValues.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include <QImage>
#include <QPaintDevice>
#include <QPainter>

#include <cmath>

namespace ItemPainting {

QPainterPath shapeFromPath(const QPainterPath &path, const QPen &pen)
{
    if (path.isEmpty() || pen.style() == Qt::NoPen)
        return path;
    QPainterPathStroker stroker;
    stroker.setCapStyle(pen.capStyle());
    stroker.setJoinStyle(pen.joinStyle());
    stroker.setMiterLimit(pen.miterLimit());
    // A zero width would give an empty stroke.
    stroker.setWidth(pen.widthF() <= 0.0 ? 0.00000001 : pen.widthF());
    QPainterPath widened = stroker.createStroke(path);
    widened.addPath(path);
    return widened;
}

namespace {
QPen cosmeticPen(const QColor &color)
{
    return QPen(QBrush(color), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}
} // namespace

QPen layerPen(int layer)
{
    QColor color(Qt::black);
    if (layer >= 1 && layer <= layerColorList.size())
        color = layerColorList.at(layer - 1);
    // Every item asks for its pen on every frame: a pen kept per layer is
    // shared instead of built, and rebuilt when the layer's colour changes.
    thread_local QList<QPen> pens;
    const qsizetype slot = layer >= 1 && layer <= layerColorList.size() ? layer : 0;
    if (pens.size() <= slot)
        pens.resize(slot + 1, cosmeticPen(Qt::black));
    if (pens.at(slot).color() != color)
        pens[slot] = cosmeticPen(color);
    return pens.at(slot);
}

QPen layerPen(const QString &layerIndex)
{
    bool ok = false;
    const int layer = layerIndex.toInt(&ok, 10);
    return layerPen(ok ? layer : 0);
}

QPen selectionFramePen()
{
    return cosmeticPen(QColor(135, 206, 250)); // lightskyblue
}

void drawSelectionFrame(QPainter *painter, const QRectF &boundingRect)
{
    const QRectF frame = boundingRect.adjusted(-10, -10, 10, 10);
    if (SelectionFrameBatch::collect(painter, frame))
        return;
    painter->setBrush(Qt::NoBrush);
    painter->setPen(selectionFramePen());
    painter->drawRect(frame);
}

namespace {
std::atomic<bool> thinning{true};

// Hatches of fewer lines draw faster than they thin.
constexpr qsizetype ThinnedFromLines = 16;

// The cells of the kept lines' ends, found again by hashing: a hatch of
// millions of lines keeps a few thousand.
class CellSet
{
public:
    // False when the key was there already.
    bool insert(quint64 a, quint64 b)
    {
        if (2 * (m_size + 1) > m_slots.size())
            grow();
        const quint64 mask = quint64(m_slots.size() - 1);
        for (quint64 at = hash(a, b) & mask;; at = (at + 1) & mask) {
            Slot &slot = m_slots[qsizetype(at)];
            if (slot.round != m_round) {
                slot = {a, b, m_round};
                ++m_size;
                return true;
            }
            if (slot.a == a && slot.b == b)
                return false;
        }
    }
    // Forgets every key at once; a large table goes too.
    void clear()
    {
        m_size = 0;
        if (m_slots.size() > LargeTable)
            m_slots = {};
        // Empty slots carry round 0: a count that comes round to it again
        // empties them for real.
        if (++m_round == 0) {
            m_slots.fill(Slot());
            m_round = 1;
        }
    }

private:
    static constexpr qsizetype LargeTable = 1 << 16;
    struct Slot
    {
        quint64 a = 0;
        quint64 b = 0;
        quint32 round = 0;
    };
    static quint64 hash(quint64 a, quint64 b)
    {
        quint64 h = a * 0x9E3779B97F4A7C15ull ^ (b + 0x632BE59BD9B4E019ull) * 0xC2B2AE3D27D4EB4Full;
        return h ^ (h >> 29);
    }
    void grow()
    {
        QList<Slot> old = std::exchange(m_slots, QList<Slot>(std::max<qsizetype>(64, 2 * m_slots.size())));
        const quint32 round = m_round;
        m_round = 1;
        m_size = 0;
        for (const Slot &slot : std::as_const(old)) {
            if (slot.round == round)
                insert(slot.a, slot.b);
        }
    }
    QList<Slot> m_slots;
    qsizetype m_size = 0;
    quint32 m_round = 1;
};

// perCell: one over the cell's side, a power of two, so that the product
// is exact.
quint64 cellOf(const QPointF &p, double perCell)
{
    const auto index = [perCell](double v) {
        const double i = std::floor(v * perCell);
        // A point beyond reach (or no number) shares the edge cell.
        return std::isnan(i) ? 0u : quint32(qint32(std::clamp(i, -2147483648.0, 2147483647.0)));
    };
    return quint64(index(p.x())) << 32 | index(p.y());
}
} // namespace

void setHatchThinning(bool on)
{
    thinning = on;
}

bool hatchThinning()
{
    return thinning;
}

void thinHatch(const QList<QPointF> &points, double cell, const QList<qsizetype> &breaks, QList<QPointF> &kept,
               QList<qsizetype> &at)
{
    // Thousands of shapes thin their hatches in one frame: the lines are
    // gathered in scratch room and the cells' table that stay between
    // calls, and kept gets its room once, rather than growing line by line
    // in memory allocated, and touched, anew for each.
    at.clear();
    thread_local QList<QPointF> scratch;
    thread_local CellSet seen;
    scratch.clear();
    seen.clear();
    const double perCell = 1.0 / cell;
    const qsizetype count = points.size() - points.size() % 2;
    qsizetype next = 0;
    // Most lines fall in the cells of the line just before: those are
    // told apart without the hash.
    bool hasLast = false;
    quint64 lastFrom = 0;
    quint64 lastTo = 0;
    for (qsizetype i = 0; i < count; i += 2) {
        if (next < breaks.size() && breaks.at(next) <= i) {
            while (next < breaks.size() && breaks.at(next) <= i) {
                at.append(scratch.size());
                ++next;
            }
            // Runs of other layers draw in other colours.
            seen.clear();
            hasLast = false;
        }
        const QPointF &a = points.at(i);
        const QPointF &b = points.at(i + 1);
        // A line and its reverse (a serpentine's) draw the same pixels.
        quint64 from = cellOf(a, perCell);
        quint64 to = cellOf(b, perCell);
        if (to < from)
            std::swap(from, to);
        if (hasLast && from == lastFrom && to == lastTo)
            continue;
        hasLast = true;
        lastFrom = from;
        lastTo = to;
        if (seen.insert(from, to))
            scratch << a << b;
    }
    while (next < breaks.size()) {
        at.append(scratch.size());
        ++next;
    }
    kept.resize(scratch.size());
    std::copy(scratch.cbegin(), scratch.cend(), kept.begin());
    constexpr qsizetype LargeScratch = 1 << 20;
    if (scratch.capacity() > LargeScratch)
        scratch = {};
}

const ShownHatch *shownHatch(const QPainter *painter, const QList<QPointF> &points, const QList<qsizetype> &breaks,
                             std::shared_ptr<ShownHatch> &kept)
{
    const QPaintDevice *device = painter->device();
    const qsizetype count = points.size() - points.size() % 2;
    if (!thinning || count / 2 < ThinnedFromLines || !device
        || (device->devType() != QInternal::Widget && device->devType() != QInternal::Image
            && device->devType() != QInternal::Pixmap)) {
        kept.reset();
        return nullptr;
    }
    // The larger of the two axes' scales, so that no line a pixel from the
    // next is left out on a stretched view.
    const QTransform t = painter->combinedTransform();
    const double scale = std::max(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()))
        * device->devicePixelRatioF();
    if (!(scale > 0.0) || !std::isfinite(scale)) {
        kept.reset();
        return nullptr;
    }
    // Cells of a quarter to half a pixel: kept lines then lie at most a
    // pixel apart and ink the area evenly (cells of a pixel left stripes
    // between lines that fell on pixel edges); a power of two lets a zoom
    // keep its thinning.
    const int level = std::clamp(int(std::floor(std::log2(0.5 / scale))), -40, 40);
    const QPointF samples[3] = {points.at(0), points.at(count / 2), points.at(count - 1)};
    if (kept && kept->source == points.constData() && kept->count == count && kept->level == level
        && std::equal(samples, samples + 3, kept->samples) && kept->breaks == breaks)
        return kept->whole ? nullptr : kept.get();
    if (!kept || kept.use_count() > 1)
        kept = std::make_shared<ShownHatch>();
    kept->source = points.constData();
    kept->count = count;
    std::copy(samples, samples + 3, kept->samples);
    kept->breaks = breaks;
    kept->level = level;
    thinHatch(points, std::ldexp(1.0, level), breaks, kept->points, kept->at);
    kept->whole = kept->points.size() == count;
    if (kept->whole) {
        // As many points as the hatch: no room is kept for them.
        kept->points = {};
        kept->at.clear();
    }
    return kept->whole ? nullptr : kept.get();
}

void drawFillLines(QPainter *painter, const GraphicsItem &item)
{
    painter->setPen(layerPen(item.layerIndex));
    bool customLayers = false;
    for (const fillParam &f : std::as_const(item.fillParams))
        customLayers = customLayers || f.useCustom;
    customLayers = customLayers && !item.m_subPathLayers.isEmpty();
    QString currentLayer = item.layerIndex;
    const QList<QPointF> &points = item.fillPoints;
    const qsizetype count = points.size() - points.size() % 2;
    // The layer runs' ends, where a thinned hatch changes colour too.
    QList<qsizetype> breaks;
    if (customLayers) {
        for (auto run = item.m_subPathLayers.cbegin(); run != item.m_subPathLayers.cend(); ++run) {
            const qsizetype end = std::min<qsizetype>(count, run.key() + run.key() % 2);
            if (end > 0 && (breaks.isEmpty() || breaks.last() < end))
                breaks.append(end);
        }
    }
    const ShownHatch *shown = shownHatch(painter, points, breaks, item.m_shownHatch);
    const QPointF *drawn = shown ? shown->points.constData() : points.constData();
    // A run's bounds among the lines drawn.
    const auto place = [&](qsizetype i) -> qsizetype {
        if (!shown || i == 0)
            return i;
        if (i >= count)
            return shown->points.size();
        return shown->at.at(std::lower_bound(breaks.cbegin(), breaks.cend(), i) - breaks.cbegin());
    };
    // The hatch is its point pairs: they go to the painter a run of one
    // layer at a time, which a fine hatch of millions of lines needs (one
    // call per line held the canvas for seconds).
    for (qsizetype i = 0; i < count;) {
        qsizetype end = count;
        if (customLayers) {
            // The run key after a segment names its layer; 100009 to
            // 100011 stand for the custom layers of the three fill
            // settings. The segments before the key share it.
            const auto run = item.m_subPathLayers.upperBound(int(i));
            if (run != item.m_subPathLayers.cend()) {
                end = std::min<qsizetype>(count, run.key() + run.key() % 2);
                QString layer = run.value();
                const int custom = layer.toInt() - 100009;
                if (custom >= 0 && custom < 3 && custom < item.fillParams.size())
                    layer = item.fillParams.at(custom).fillLayer;
                const int number = layer.toInt();
                if (layer != currentLayer && number >= 1 && number <= layerColorList.size()) {
                    painter->setPen(layerPen(number));
                    currentLayer = layer;
                }
            }
        }
        // drawLines takes an int count.
        constexpr qsizetype LinesPerCall = 1 << 20;
        for (qsizetype from = place(i), to = place(end); from < to;) {
            const qsizetype lines = std::min<qsizetype>((to - from) / 2, LinesPerCall);
            if (lines == 0)
                break;
            painter->drawLines(drawn + from, int(lines));
            from += 2 * lines;
        }
        i = end;
    }
}

void drawEditFeedback(QPainter *painter, const GraphicsItem &item, const QPen &pen)
{
    if (item.stretched) {
        painter->setPen(pen);
        painter->drawPath(item.displayPath);
    } else if (item.rotating) {
        painter->setPen(pen);
        painter->drawPath(item.rotationPreview);
    } else if (item.isSelected()) {
        drawSelectionFrame(painter, item.boundingRect());
    }
}

std::optional<QRectF> paintableArea(const QPainter *painter)
{
    const QPaintDevice *device = painter->device();
    if (!device)
        return std::nullopt;
    const int type = device->devType();
    if (type != QInternal::Widget && type != QInternal::Image && type != QInternal::Pixmap)
        return std::nullopt;
    bool invertible = false;
    const QTransform toItem = painter->combinedTransform().inverted(&invertible);
    if (!invertible)
        return std::nullopt;
    return toItem.mapRect(QRectF(-4, -4, device->width() + 8.0, device->height() + 8.0));
}

QRectF cellBounds(const GraphicsItem &item)
{
    bool any = false;
    double left = 0, top = 0, right = 0, bottom = 0;
    const auto take = [&](const QPointF &p) {
        if (!any) {
            left = right = p.x();
            top = bottom = p.y();
            any = true;
            return;
        }
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    };
    for (const QPolygonF &polygon : item.m_polygons) {
        for (const QPointF &p : polygon)
            take(p);
    }
    for (const QPointF &p : item.fillPoints)
        take(p);
    return any ? QRectF(QPointF(left, top), QPointF(right, bottom)) : QRectF();
}

namespace {
// A cell no wider or higher than this on the screen is drawn once into a
// picture for all its copies; a larger one shows few copies at a time.
constexpr double PictureCellPixels = 128.0;
// Below this many copies on show, drawing each costs less than a picture.
constexpr qsizetype PictureCopies = 24;
// Room round the cell's picture for antialiased edges.
constexpr int PictureMargin = 2;
} // namespace

void paintArrayCopies(QPainter *painter, const QList<QPointF> &copies, const QRectF &cell,
                      const std::function<void(QPainter *)> &paintCell)
{
    if (copies.isEmpty()) {
        paintCell(painter);
        return;
    }
    // A copy of thousands mostly lies beyond the view: only those whose cell
    // meets the paintable area are drawn. A cell of no width or height
    // (a line) still meets it.
    const std::optional<QRectF> area = paintableArea(painter);
    const QRectF reach = cell.normalized().adjusted(-1e-6, -1e-6, 1e-6, 1e-6);
    QList<QPointF> shown;
    if (!area) {
        shown = copies;
    } else {
        for (const QPointF &d : copies) {
            if (area->intersects(reach.translated(d)))
                shown.append(d);
        }
    }
    if (shown.isEmpty())
        return;

    const QTransform t = painter->combinedTransform();
    const QRectF device = t.mapRect(cell);
    const bool picture = area && t.type() <= QTransform::TxScale && shown.size() >= PictureCopies
        && device.width() <= PictureCellPixels && device.height() <= PictureCellPixels;
    const QTransform world = painter->worldTransform();
    if (!picture) {
        for (const QPointF &d : std::as_const(shown)) {
            painter->setWorldTransform(QTransform::fromTranslate(d.x(), d.y()) * world);
            paintCell(painter);
        }
        painter->setWorldTransform(world);
        return;
    }

    const qreal ratio = painter->device()->devicePixelRatioF();
    const QPoint origin(int(std::floor(device.left())) - PictureMargin, int(std::floor(device.top())) - PictureMargin);
    const QSize size(int(std::ceil(device.right())) - origin.x() + PictureMargin,
                     int(std::ceil(device.bottom())) - origin.y() + PictureMargin);
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter cellPainter(&image);
        cellPainter.setRenderHints(painter->renderHints());
        cellPainter.setPen(painter->pen());
        cellPainter.setBrush(painter->brush());
        cellPainter.setWorldTransform(t * QTransform::fromTranslate(-origin.x(), -origin.y()));
        paintCell(&cellPainter);
    }
    painter->save();
    painter->resetTransform();
    const QPointF zero = t.map(QPointF(0, 0));
    for (const QPointF &d : std::as_const(shown)) {
        const QPointF shift = t.map(d) - zero;
        painter->drawImage(QPointF(origin.x() + std::round(shift.x()), origin.y() + std::round(shift.y())), image);
    }
    painter->restore();
}

namespace {
// Pixels a kept picture may hold: a 2048 x 2048 screen's worth.
constexpr qint64 KeptPicturePixels = qint64(2048) * 2048;
} // namespace

void paintKept(QPainter *painter, std::shared_ptr<KeptPicture> &kept, quint64 look, const QRectF &cell,
               qsizetype points, const std::function<void(QPainter *)> &paintCell)
{
    const QPaintDevice *device = painter->device();
    const QTransform t = painter->combinedTransform();
    const bool raster = device
        && (device->devType() == QInternal::Widget || device->devType() == QInternal::Image
            || device->devType() == QInternal::Pixmap);
    const QTransform scale(t.m11(), 0, 0, t.m22(), 0, 0);
    const QRectF scaled = scale.mapRect(cell).adjusted(-PictureMargin, -PictureMargin, PictureMargin, PictureMargin);
    const qreal ratio = device ? device->devicePixelRatioF() : 1.0;
    if (!raster || points < HeavyCellPoints || t.type() > QTransform::TxScale || cell.isNull()
        || scaled.width() * scaled.height() * ratio * ratio > double(KeptPicturePixels)) {
        kept.reset();
        paintCell(painter);
        return;
    }
    if (!kept || kept->look != look || kept->scale != scale || kept->image.devicePixelRatio() != ratio) {
        auto picture = std::make_shared<KeptPicture>();
        picture->origin = QPointF(std::floor(scaled.left()), std::floor(scaled.top()));
        const QSize size(int(std::ceil(scaled.right() - picture->origin.x())),
                         int(std::ceil(scaled.bottom() - picture->origin.y())));
        picture->image = QImage((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        picture->image.setDevicePixelRatio(ratio);
        picture->image.fill(Qt::transparent);
        QPainter cellPainter(&picture->image);
        cellPainter.setRenderHints(painter->renderHints());
        cellPainter.setWorldTransform(scale * QTransform::fromTranslate(-picture->origin.x(), -picture->origin.y()));
        paintCell(&cellPainter);
        cellPainter.end();
        picture->scale = scale;
        picture->look = look;
        kept = std::move(picture);
    }
    const QPointF at = t.map(QPointF(0, 0)) + kept->origin;
    painter->save();
    painter->resetTransform();
    painter->drawImage(QPointF(std::round(at.x()), std::round(at.y())), kept->image);
    painter->restore();
}

} // namespace ItemPainting
