#include "BitmapWords.h"

#include "DataGeneration.h"
#include "GenerationEnvironment.h"
#include "MarkDataHeader.h"
#include "MarkWord.h"
#include "ProgressThrottle.h"
#include "ReliefLayers.h"
#include "geometry/EvenOddRow.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <vector>

QPointF BitmapWords::Scan::map(double sceneX, double sceneY) const
{
    GalvoMapping::Options o;
    o.mirrorX = mirrorX;
    o.mirrorY = mirrorY;
    o.keepOrder = keepOrder;
    o.mode = mode;
    o.rotaryAxis = rotaryAxis;
    const QPointF g =
        GalvoMapping::mapUserPoint(GenerationEnvironment::toUserUnit(sceneX), GenerationEnvironment::toUserUnit(sceneY),
                                   galvoRange, fieldWidth, set, o);
    beyondWords = beyondWords || !GalvoMapping::wordsHold(g, o);
    return g;
}

// Run encoding: words only where the power changes. A run is named by the
// truncated percent of the pixel that opened it, so a fractional percent
// never matches and writes at every pixel.
struct BitmapWords::Encoder
{
    const DataGeneration &gen;
    MarkWordBuffer &words;
    QPointF &working;
    double &time;
    int run = 0;
    double runPercent = 0.0; // run as a double, the form pixels compare with
    double runWord = 0.0;
    const double jumpRate = gen.moveRate(gen.jumpSpeed());
    const double markRate = gen.moveRate(gen.markSpeed());

    void open(const Pixel &px)
    {
        run = int(px.percent);
        runPercent = double(run);
        runWord = px.word;
    }

    void jump(const QPointF &g, const Pixel &px, bool truncate)
    {
        words << (truncate ? MarkWord::pointTruncated(MarkWord::Jump, g.x(), g.y())
                           : MarkWord::point(MarkWord::Jump, g.x(), g.y()));
        time += DataGeneration::moveTimeAtRate(working, g, jumpRate) + gen.jumpDelay();
        working = g;
        open(px);
    }

    // The word that ends the current run at g; the pixel opens the next.
    void close(const QPointF &g, const Pixel &px)
    {
        close(g, MarkWord::xField(g.x()) | MarkWord::yField(g.y()), px);
    }

    // The same with g's coordinate fields worked out ahead.
    void close(const QPointF &g, quint64 fields, const Pixel &px)
    {
        if (run != 0) {
            words << MarkWord::withCoordinates(MarkWord::MarkedMove, fields, runWord);
            time += DataGeneration::moveTimeAtRate(working, g, markRate) + gen.cornerDelay();
        } else {
            words << MarkWord::withCoordinates(MarkWord::Jump, fields);
            time += DataGeneration::moveTimeAtRate(working, g, jumpRate) + gen.jumpDelay() + gen.laserOffDelay();
        }
        working = g;
        open(px);
    }

    void markTo(const QPointF &g)
    {
        words << MarkWord::point(MarkWord::MarkedMove, g.x(), g.y(), runWord);
        time += DataGeneration::moveTimeAtRate(working, g, markRate) + gen.laserOffDelay();
        working = g;
    }
};

BitmapWords::BitmapWords(DataGeneration &gen, const MarkItemView &item, MarkWordBuffer &words,
                         QJsonArray &segments, const Scan &scan)
    : m_gen(gen)
    , m_item(item)
    , m_words(words)
    , m_segments(segments)
    , m_scan(scan)
    , m_columns(item.fillAngle == 0.0)
{
}

double BitmapWords::pixelStep(double dpi)
{
    // The picture has 1270 pixels an inch and the galvo's units are finer
    // than a pixel, so lines and dots keep the pitch the resolution asks
    // for: 300 dots per inch mark at 300 (4.23 pixels), not at the 317.5 of
    // four whole pixels.
    if (!(dpi > 0.0))
        return 1.0;
    return qBound(1e-3, 1270.0 / dpi, 1e6);
}

void BitmapWords::samplesOf(int length, double pitch, std::vector<double> &positions, std::vector<int> &pixels)
{
    positions.clear();
    pixels.clear();
    if (length <= 0 || !(pitch > 0.0))
        return;
    // Positions i * pitch on the pixels' span [0, length - 1]; each reads
    // the pixel it falls on, the nearest.
    const double last = double(length - 1);
    const auto count = size_t(std::floor(last / pitch + 1e-9)) + 1;
    positions.reserve(count);
    pixels.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const double at = std::min(double(i) * pitch, last);
        positions.push_back(at);
        pixels.push_back(std::min(length - 1, int(std::lround(at))));
    }
}

QList<BitmapWords::Tile> BitmapWords::tiles(int width, int height, bool partition, double partitionSize)
{
    QList<Tile> list;
    const int t = int(qBound(-2147483647.0, std::trunc(partitionSize), 2147483647.0));
    if (!partition || t < 1 || width <= 0 || height <= 0) {
        if (partition && t < 1)
            qWarning("[%s]tile size %g is below one pixel; the image is one tile", "DataGeneration::genBitmapWords",
                     partitionSize);
        list.append(Tile{QRect(0, 0, width, height), QPoint(0, 0)});
        return list;
    }
    const int tx = qMin(t, width);
    const int ty = qMin(t, height);
    const int cols = (width + tx - 1) / tx;
    const int rows = (height + ty - 1) / ty;
    for (int k = 0; k < cols; ++k) {
        for (int l = 0; l < rows; ++l) {
            int x0 = k * tx, y0 = l * ty;
            int w = qMin(tx, width - x0), h = qMin(ty, height - y0);
            // Neighbouring tiles share one pixel so no seam stays unmarked.
            if (k > 0) {
                --x0;
                ++w;
            }
            if (l > 0) {
                --y0;
                ++h;
            }
            list.append(Tile{QRect(x0, y0, w, h), QPoint(x0 - width / 2 + w / 2, y0 - height / 2 + h / 2)});
        }
    }
    return list;
}

QList<int> BitmapWords::linePositions(int length, int step, bool reversed)
{
    QList<int> positions;
    if (length <= 0 || step < 1)
        return positions;
    positions.reserve((length + step - 1) / step);
    if (!reversed) {
        for (int p = 0; p < length; p += step)
            positions << p;
    } else {
        for (int p = length - 1 - ((length - 1) % step); p >= 0; p -= step)
            positions << p;
    }
    return positions;
}

double BitmapWords::powerWordFor(double p) const
{
    const double onCount = double((qint64(m_exponent) << 10) | qint64(std::trunc(m_divider * p / 100.0)));
    if (m_item.source != 0) {
        if (m_laserType & 3)
            return std::trunc(p * 255.0 / 100.0);
        if (m_laserType & 4)
            return onCount;
        return 0.0;
    }
    return onCount;
}

bool BitmapWords::clipped(const QPointF &pos) const
{
    if (!m_clipSet)
        return false;
    bool inside = false;
    for (const QPolygonF &poly : m_clip)
        if (poly.containsPoint(pos, Qt::OddEvenFill))
            inside = !inside;
    return !inside;
}

bool BitmapWords::transparent(double x, double y) const
{
    if (m_mask.isNull())
        return false;
    const int mx = int(std::round(x * m_maskRatioX));
    const int my = int(std::round(y * m_maskRatioY));
    if (mx < 0 || my < 0 || mx >= m_mask.width() || my >= m_mask.height())
        return false;
    return m_mask.constScanLine(my)[mx] < 128;
}

BitmapWords::Pixel BitmapWords::pixelPower(double p, const QPointF &clipPos, double maskX, double maskY) const
{
    if (p != 0.0 && (clipped(clipPos) || transparent(maskX, maskY)))
        p = 0.0;
    return Pixel{p, powerWordFor(p)};
}

void BitmapWords::buildClip()
{
    m_clip.clear();
    const MarkImageData &img = m_item.image;
    if (!img.cropPath.isEmpty() && img.cropPath.elementCount() > 0) {
        m_clip = img.transform.map(img.cropPath).toFillPolygons();
    } else if (img.mappedCornerPolygon.size() >= 3) {
        QPolygonF corner = img.mappedCornerPolygon;
        if (corner.first() != corner.last())
            corner << corner.first();
        m_clip << corner;
    }
    m_clipSet = !m_clip.isEmpty();
}

void BitmapWords::buildMask()
{
    m_mask = QImage();
    const MarkImageData &img = m_item.image;
    if (!img.keepTransparency || img.source.isNull())
        return;
    const QImage mapped = img.source.transformed(img.transform, Qt::FastTransformation);
    if (!mapped.hasAlphaChannel())
        return;
    m_mask = mapped.convertToFormat(QImage::Format_Alpha8);
    m_maskRatioX = float(m_mask.width()) / float(m_grey.width());
    m_maskRatioY = float(m_mask.height()) / float(m_grey.height());
}

void BitmapWords::greyTile(const Tile &tile, QPointF &working, double &estimatedTime, ProgressThrottle &progress)
{
    const QRect r = tile.rect;
    const double itemX = m_item.pos.x(), itemY = m_item.pos.y();
    // Scene and clip coordinates of pixel (x, y) of this tile.
    const double sx0 = -r.width() / 2 + tile.offset.x(), sy0 = -r.height() / 2 + tile.offset.y();
    // The scan visits samples at the exact pitch, columns x and rows y of a
    // grid: sample x lies at posX[x] pixels from the tile's first column and
    // reads pixel column pixelX[x]; the same down the rows. At a whole pitch
    // every sample is a pixel.
    std::vector<double> posX, posY;
    std::vector<int> pixelX, pixelY;
    samplesOf(r.width(), m_scan.pixelStep, posX, pixelX);
    samplesOf(r.height(), m_scan.pixelStep, posY, pixelY);
    const int w = int(posX.size()), h = int(posY.size());
    // The mapping treats the two axes apart: the galvo coordinate that comes
    // from a pixel's x is the same all down its column, the one from y all
    // along its row. Map each column and each row once, not every word.
    std::vector<double> fromX(static_cast<size_t>(w)), fromY(static_cast<size_t>(h));
    for (int x = 0; x < w; ++x) {
        const QPointF g = m_scan.map(posX[size_t(x)] + sx0 + itemX, sy0 + itemY);
        fromX[size_t(x)] = m_scan.keepOrder ? g.x() : g.y();
    }
    for (int y = 0; y < h; ++y) {
        const QPointF g = m_scan.map(sx0 + itemX, posY[size_t(y)] + sy0 + itemY);
        fromY[size_t(y)] = m_scan.keepOrder ? g.y() : g.x();
    }
    const auto galvo = [&](int x, int y) {
        const double a = fromX[size_t(x)], b = fromY[size_t(y)];
        return m_scan.keepOrder ? QPointF(a, b) : QPointF(b, a);
    };
    // Their word fields too, rounded once per column and row.
    std::vector<quint64> fieldsOfX(static_cast<size_t>(w)), fieldsOfY(static_cast<size_t>(h));
    for (int x = 0; x < w; ++x) {
        const double a = fromX[size_t(x)];
        fieldsOfX[size_t(x)] = m_scan.keepOrder ? MarkWord::xField(a) : MarkWord::yField(a);
    }
    for (int y = 0; y < h; ++y) {
        const double b = fromY[size_t(y)];
        fieldsOfY[size_t(y)] = m_scan.keepOrder ? MarkWord::yField(b) : MarkWord::xField(b);
    }
    const auto fields = [&](int x, int y) { return fieldsOfX[size_t(x)] | fieldsOfY[size_t(y)]; };

    // Pixels of one image row share their clip y: the clip is cut into rows
    // once per tile, and each row into the pixel indices where it enters or
    // leaves the clip, instead of testing every pixel against every edge.
    std::vector<std::vector<int>> clipChanges;
    if (m_clipSet) {
        clipChanges.reserve(size_t(h));
        const auto clipX = [sx0, &posX](int x) { return double(float(posX[size_t(x)] + sx0)); };
        for (int y = 0; y < h; ++y)
            clipChanges.push_back(EvenOddRow(m_clip, double(float(posY[size_t(y)] + sy0))).changes(w, clipX));
    }
    std::vector<const uchar *> greyRows(static_cast<size_t>(h));
    for (int y = 0; y < h; ++y)
        greyRows[size_t(y)] = m_grey.constScanLine(r.y() + pixelY[size_t(y)]) + r.x();
    const int *columnOf = pixelX.data();
    const bool masked = !m_mask.isNull();
    const Pixel zero{0.0, m_zeroPowerWord};
    // A pixel outside the clip or transparent is not marked.
    const auto pixel = [&](int x, int y, bool inside) {
        const uchar v = greyRows[size_t(y)][columnOf[x]];
        const double p = m_percentOfGrey[v];
        if (p != 0.0 && (!inside || (masked && transparent(r.x() + columnOf[x], r.y() + pixelY[size_t(y)]))))
            return zero;
        return Pixel{p, m_wordOfGrey[v]};
    };

    double tileTime = 0.0;
    Encoder enc{m_gen, m_words, working, tileTime};
    const int across = m_columns ? w : h;
    const int along = m_columns ? h : w;
    const int step = 1; // a sample each; the pitch is in the samples
    int lastX = -1, lastY = -1;
    bool first = true;
    bool wrote = false;
    // Words only where the power changes; the first pixel of a line jumps.
    const auto visit = [&](int x, int y, const Pixel &px) {
        if (first) {
            enc.jump(galvo(x, y), px, true);
            first = false;
            wrote = true;
        } else if (px.percent != enc.runPercent) {
            enc.close(galvo(x, y), fields(x, y), px);
            wrote = true;
        } else {
            wrote = false;
        }
        lastX = x;
        lastY = y;
    };
    // The same along row y from a towards bound, inside the clip, with no
    // mask to read and the line's first pixel behind: the loop most pixels
    // go through. Returns the position after the last pixel visited.
    const auto walkInside = [&](int a, int bound, int delta, int y) {
        const uchar *greyRow = greyRows[size_t(y)];
        const quint64 rowFields = fieldsOfY[size_t(y)];
        bool lastWrote = wrote;
        int last = lastX;
        for (; delta > 0 ? a < bound : a >= bound; a += delta) {
            const uchar v = greyRow[columnOf[a]];
            const double p = m_percentOfGrey[v];
            lastWrote = p != enc.runPercent;
            if (lastWrote)
                enc.close(galvo(a, y), fieldsOfX[size_t(a)] | rowFields, Pixel{p, m_wordOfGrey[v]});
            last = a;
        }
        wrote = lastWrote;
        lastX = last;
        return a;
    };
    // Columns cross the clip rows: how many of each row's changes lie at or
    // left of the current column, kept as the columns move right.
    std::vector<size_t> passed(m_columns && m_clipSet ? size_t(h) : 0, 0);
    int lineNumber = 0;
    for (int c = 0; c < across; c += step) {
        if (m_gen.stopped())
            return;
        ++lineNumber;
        const bool backward = m_scan.bidirectional && lineNumber % 2 == 0;
        first = true;
        wrote = false;
        const int start = backward ? along - 1 : 0;
        if (along <= 0) {
            // no pixels on this line
        } else if (m_columns) {
            if (m_clipSet) {
                for (int y = 0; y < h; ++y) {
                    const std::vector<int> &changes = clipChanges[size_t(y)];
                    size_t &k = passed[size_t(y)];
                    while (k < changes.size() && changes[k] <= c)
                        ++k;
                }
            }
            for (int a = start; backward ? a >= 0 : a < along; a += backward ? -step : step)
                visit(c, a, pixel(c, a, !m_clipSet || passed[size_t(a)] % 2 == 1));
        } else {
            // Along a row the clip state holds over spans between changes:
            // a span inside is walked pixel by pixel, one outside marks
            // nothing, so only its first pixel can write and the walk jumps
            // to its last.
            const std::vector<int> *changes = m_clipSet ? &clipChanges[size_t(c)] : nullptr;
            int a = start;
            while (backward ? a >= 0 : a < along) {
                bool inside = true;
                int bound = backward ? 0 : along; // the span: [bound, a] or [a, bound)
                if (changes) {
                    const auto k = size_t(std::upper_bound(changes->begin(), changes->end(), a) - changes->begin());
                    inside = k % 2 == 1;
                    if (backward)
                        bound = k > 0 ? (*changes)[k - 1] : 0;
                    else
                        bound = k < changes->size() ? (*changes)[k] : along;
                }
                if (inside) {
                    if (first || masked) {
                        visit(a, c, pixel(a, c, true));
                        a += backward ? -step : step;
                        if (masked)
                            continue;
                    }
                    a = walkInside(a, bound, backward ? -step : step, c);
                    continue;
                }
                visit(a, c, pixel(a, c, false));
                const int more = (backward ? a - bound : bound - 1 - a) / step;
                if (more > 0) {
                    a += backward ? -more * step : more * step;
                    lastX = a;
                    wrote = false;
                }
                a += backward ? -step : step;
            }
        }
        if (!first && !wrote && enc.run != 0)
            enc.markTo(galvo(lastX, lastY));
        progress.report(int(qint64(c) * 100 / across));
    }
    const QPointF last = lastX >= 0 ? galvo(lastX, lastY) : working;
    m_words << MarkWord::pointTruncated(MarkWord::Jump, last.x(), last.y());
    working = last;
    estimatedTime += tileTime * m_item.repeat;
}

double BitmapWords::netDotPercent(float grey, bool asFloat) const
{
    const float g = m_item.image.reversal ? 255.0f - grey : grey;
    const bool dark = asFloat ? g <= 127.0f : int(g) <= 127;
    const double percent = dark ? m_item.powerMin : 0.0;
    return DataGeneration::powerLookup(GenerationEnvironment::powerMapForSource(m_item.source), int(percent));
}

QPointF BitmapWords::netDotPoint(const NetDot &d) const
{
    return QPointF(d.x - m_grey.width() / 2, d.y - m_grey.height() / 2);
}

void BitmapWords::netDotRows(QPointF &working, double &time, ProgressThrottle &progress)
{
    const QList<QList<NetDot>> &rows = m_item.image.netDots;
    Encoder enc{m_gen, m_words, working, time};
    const QPointF itemPos = m_item.pos;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        if (m_gen.stopped())
            return;
        const QList<NetDot> &row = rows[r];
        const bool reversed = m_scan.bidirectional && (r + 1) % 2 == 0;
        bool first = true, wrote = false;
        QPointF last;
        for (qsizetype k = 0; k < row.size(); ++k) {
            const NetDot &d = row[reversed ? row.size() - 1 - k : k];
            const QPointF local = netDotPoint(d);
            const Pixel px = pixelPower(netDotPercent(d.grey, false), QPointF(float(local.x()), float(local.y())),
                                        d.x, d.y);
            const QPointF g = m_scan.map(local.x() + itemPos.x(), local.y() + itemPos.y());
            if (first) {
                enc.jump(g, px, false);
                first = false;
                wrote = true;
            } else if (px.percent != double(enc.run)) {
                enc.close(g, px);
                wrote = true;
            } else {
                wrote = false;
            }
            last = g;
        }
        if (!first && !wrote && enc.run != 0)
            enc.markTo(last);
        progress.report(int(qint64(r) * 100 / rows.size()));
    }
}

void BitmapWords::netDotColumns(QPointF &working, double &time, ProgressThrottle &progress)
{
    const QList<QList<NetDot>> &rows = m_item.image.netDots;
    Encoder enc{m_gen, m_words, working, time};
    const QPointF itemPos = m_item.pos;
    qsizetype longest = 0;
    for (const QList<NetDot> &row : rows)
        longest = qMax(longest, row.size());
    const qsizetype n = rows.size();
    bool closedLast = false;
    for (qsizetype i = 0; i < longest; ++i) {
        if (m_gen.stopped())
            return;
        const bool reversed = m_scan.bidirectional && (i + 1) % 2 == 0;
        for (qsizetype k = 0; k < n; ++k) {
            const qsizetype r = reversed ? n - 1 - k : k;
            const QList<NetDot> &row = rows[r];
            if (row.size() < i + 1) {
                // The run goes on over a row that has no dot here.
                if (!closedLast && enc.run != 0)
                    enc.markTo(working);
                continue;
            }
            const NetDot &d = row[i];
            const QPointF local = netDotPoint(d);
            const Pixel px = pixelPower(netDotPercent(d.grey, true), QPointF(float(local.x()), float(local.y())),
                                        d.x, d.y);
            const QPointF g = m_scan.map(local.x() + itemPos.x(), local.y() + itemPos.y());
            if (r == 0)
                enc.jump(g, px, false);
            if (px.percent != double(enc.run)) {
                enc.close(g, px);
                closedLast = true;
            } else {
                closedLast = false;
                if (enc.run != 0)
                    enc.markTo(g);
            }
            progress.report(n == 0 ? 100 : int(qint64(i) * 100 / n));
        }
    }
}

QImage BitmapWords::greyOf(const QImage &image)
{
    if (image.isNull() || image.format() == QImage::Format_Grayscale8)
        return image;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QImage grey(rgb.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb *in = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        uchar *out = grey.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x)
            out[x] = uchar(qGray(in[x]));
    }
    return grey;
}

BitmapWords::GreyRange BitmapWords::greyRange(const QImage &grey)
{
    GreyRange range;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar *line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            range.maxGrey = qMax(range.maxGrey, int(line[x]));
            range.minGrey = qMin(range.minGrey, int(line[x]));
        }
    }
    return range;
}

void BitmapWords::run(QPointF &working, double &estimatedTime)
{
    const MarkImageData &img = m_item.image;
    m_grey = greyOf(img.processed);
    if (m_grey.isNull() || m_grey.width() == 0 || m_grey.height() == 0) {
        qWarning("[%s]image item without a processed image; nothing written", "DataGeneration::genBitmapWords");
        return;
    }
    const auto emitter = [this](int p) { m_gen.reportProgress(p); };
    ProgressThrottle progress(emitter);
    buildClip();
    buildMask();

    if (img.lamination && img.imgMode == 0) {
        // Distinct grey values bound the relief's levels.
        const GreyRange range = greyRange(m_grey);
        ReliefLayers relief(m_gen, m_item, m_grey, m_scan, range.maxGrey, range.minGrey);
        relief.run(m_words, m_segments, estimatedTime, progress);
        m_reliefBeyondWords = relief.beyondWords();
        return;
    }

    const QList<Tile> tileList = tiles(m_grey.width(), m_grey.height(), img.partition, img.partitionSize);
    DataGeneration::periodDivider(m_item.freq, m_divider, m_exponent);
    m_laserType = GenerationEnvironment::devInt(QStringLiteral("$LATY"));
    const QMap<int, double> &map = GenerationEnvironment::powerMapForSource(m_item.source);
    const bool greyCase = img.imgMode == 0 || img.imgMode == 2;
    for (int v = 0; v < 256; ++v) {
        double percent = 0.0;
        if (img.imgMode == 2)
            percent = v > 128 ? 0.0 : m_item.powerMin;
        else
            percent = m_item.powerMin + (255 - v) * (m_item.powerMax - m_item.powerMin) / 255.0;
        m_percentOfGrey[v] = DataGeneration::powerLookup(map, int(percent));
        m_wordOfGrey[v] = powerWordFor(m_percentOfGrey[v]);
    }
    m_zeroPowerWord = powerWordFor(0.0);

    const bool netDots = img.imgMode == 1 || img.imgMode == 3 || img.imgMode == 4 || img.imgMode == 5;
    if (netDots) {
        qDebug("[%s]Net dot : %d", "DataGeneration::genBitmapWords", int(tileList.size()));
        QJsonObject segment = MarkDataHeader::openSegment(m_words.size(), m_item.repeat);
        double time = 0.0;
        if (m_columns)
            netDotColumns(working, time, progress);
        else
            netDotRows(working, time, progress);
        m_words << MarkWord::pointTruncated(MarkWord::Jump, working.x(), working.y());
        MarkDataHeader::closeSegment(segment, m_words.size(), m_segments);
        estimatedTime += time * m_item.repeat;
    } else {
        qDebug("[%s]listGray size : %d", "DataGeneration::genBitmapWords", int(tileList.size()));
        qDebug("[%s]gray mode", "DataGeneration::genBitmapWords");
        for (const Tile &tile : tileList) {
            if (m_gen.stopped())
                return;
            qDebug("[%s]grayImage width %d grayImage height %d", "DataGeneration::genBitmapWords",
                   tile.rect.width(), tile.rect.height());
            QJsonObject segment = MarkDataHeader::openSegment(m_words.size(), m_item.repeat);
            if (greyCase) {
                greyTile(tile, working, estimatedTime, progress);
            } else {
                // An unknown mode marks nothing but keeps the tile's frame.
                m_words << MarkWord::pointTruncated(MarkWord::Jump, working.x(), working.y());
            }
            MarkDataHeader::closeSegment(segment, m_words.size(), m_segments);
        }
    }
    progress.finish();
}
