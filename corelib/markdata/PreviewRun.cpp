/*
 * Builds the word list of a pointer preview. generate() loads the device settings into the members
 * and the generator, then hands the items to outline() or frame(), which map scene points to galvo
 * points and append to m_words. m_last is the last point written and m_visited the last one looked
 * at; both carry over from polygon to polygon and end up in the words of closing(). The settings
 * must be in place before the first point is mapped, since map() reads mode, rotary axis and field
 * width from the generator at each call.
 */
#include "PreviewRun.h"

#include "AssemblyLineSettings.h"
#include "DataGeneration.h"
#include "GalvoMapping.h"
#include "GenerationEnvironment.h"
#include "MarkArrayCopies.h"
#include "MarkDataHeader.h"
#include "MarkWord.h"

#include <QCoreApplication>
#include <QDebug>

#include <cmath>

namespace {
constexpr int TextId = 9;
constexpr int QrCodeId = 10;
constexpr int BarcodeId = 11;
constexpr int ImageId = 12;
constexpr int DelayId = 15;
constexpr int Laps = 10;
constexpr double Unbounded = 262140.0; // four fields either way

bool isPointerRotaryMode(int mode)
{
    return mode >= 1 && mode <= 3;
}

// An empty polygon stays empty, and one that already ends on its first point gets no second copy
// of it.
QPolygonF closed(QPolygonF p)
{
    if (!p.isEmpty() && p.first() != p.last())
        p << p.first();
    return p;
}

QPolygonF rectPolygon(const QRectF &r)
{
    return QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft(), r.topLeft()});
}

quint64 truncOperand(double v)
{
    // Written as a negated test so that NaN gives 0 as well as negative values.
    if (!(v > 0.0))
        return 0;
    // A double beyond the range of quint64 has no defined conversion, so values from 1.8e19, a
    // little below 2^64, become all ones.
    return v >= 1.8e19 ? ~quint64(0) : quint64(v);
}
} // namespace

PreviewRun::PreviewRun(DataGeneration &gen, QJsonArray *segments)
    : m_gen(gen)
    , m_segments(segments)
{
}

int PreviewRun::channelFor(int frty)
{
    // The lowest set bit decides: type 3 gives channel 3 through bit 0, and type 6 gives channel 2
    // through bit 1.
    if (frty & 1)
        return 3;
    if (frty & 2)
        return 2;
    if (frty & 4)
        return 3;
    return 0;
}

double PreviewRun::powerValueFor(int frty, double freqKHz, double powerPercent)
{
    if (frty & 1)
        return 10.0;
    if (!(frty & 6))
        return 0.0;
    int d = 0;
    int h = 0;
    DataGeneration::periodDivider(freqKHz, d, h);
    // The divider h goes above bit 9 and the share of d into the low ten bits. With d = 500, h = 2
    // and 30 percent this is 2048 | 150 = 2198.
    return double((qint64(h) << 10) | qint64(std::trunc(d * powerPercent / 100.0)));
}

quint64 PreviewRun::pointerSpeedOperand(double speed, int workArea)
{
    if (workArea <= 0)
        return 0;
    // 52428 stands for the reference scale times the galvo range.
    return truncOperand(1048576.0 * 10.0 * (52428.0 / workArea / 1e6 * double(float(speed))));
}

// Returns indices into units, in the order to trace them; the units themselves stay where they
// are.
QList<int> PreviewRun::unitOrder(const QList<QList<QPolygonF>> &units, int order)
{
    const int n = int(units.size());
    QList<int> pos(n);
    for (int i = 0; i < n; ++i)
        pos[i] = i;
    if (order != 1 && order != 2)
        return pos;
    QList<double> keys;
    keys.reserve(n);
    for (const QList<QPolygonF> &unit : units) {
        // The start value lies far outside usual coordinates, so a unit without points sorts to
        // the end in either order.
        double key = order == 1 ? 9900000.0 : -9900000.0;
        for (const QPolygonF &poly : unit)
            for (const QPointF &p : poly)
                key = order == 1 ? qMin(key, p.x()) : qMax(key, p.x());
        keys << key;
    }
    for (int k = 0; k + 1 < n; ++k) {
        for (int m = k + 1; m < n; ++m) {
            // Swapping distant entries does not keep equal keys in their order: keys 5, 5, 1 in
            // order 1 give the positions 2, 1, 0.
            if (order == 1 ? keys[m] < keys[k] : keys[m] > keys[k]) {
                std::swap(keys[k], keys[m]);
                std::swap(pos[k], pos[m]);
            }
        }
    }
    return pos;
}

QJsonObject PreviewRun::openSegment(double times) const
{
    return MarkDataHeader::openSegment(m_words, qint64(times));
}

void PreviewRun::closeSegment(QJsonObject &segment)
{
    // Without a segment array there is nothing to close into, so callers can pair openSegment and
    // closeSegment in both forms.
    if (m_segments)
        MarkDataHeader::closeSegment(segment, m_words, *m_segments);
}

// Writes the words in the order the caller lists them, because outline and frame, with and without
// segments, do not share one order. An opcode without a case here is skipped silently.
void PreviewRun::parameterWords(std::initializer_list<int> order)
{
    for (int op : order) {
        switch (op) {
        case MarkWord::OutputChannel:
            m_words << MarkWord::operand(MarkWord::OutputChannel, quint64(m_channel));
            break;
        case MarkWord::LaserSource:
            // The same source number that generate() selects for the galvo mapping; the two must
            // stay equal, or the points would be scaled for another source.
            m_words << MarkWord::operand(MarkWord::LaserSource, 3);
            break;
        case MarkWord::PulsePeriod:
            // Without a pointer frequency there is no period to give.
            if (m_freq != 0.0)
                m_words << MarkWord::operand(MarkWord::PulsePeriod, DataGeneration::pulsePeriod(m_freq));
            break;
        case MarkWord::AxisSpeed:
            // S as the last mark-data run left it: this run's generator
            // is new and never read "$CF07".
            m_words << MarkWord::operand(MarkWord::AxisSpeed,
                                         DataGeneration::speedValue(m_axisSpeed, GenerationEnvironment::lastSpeedScale(),
                                                                    GenerationEnvironment::workAreaSize()));
            break;
        case MarkWord::MarkSpeed:
            m_words << MarkWord::operand(MarkWord::MarkSpeed,
                                         pointerSpeedOperand(m_pointerSpeed, GenerationEnvironment::workAreaSize()));
            break;
        default:
            break;
        }
    }
}

GalvoMapping::Options PreviewRun::mapping() const
{
    GalvoMapping::Options o;
    o.mirrorX = m_mirrorX;
    o.mirrorY = m_mirrorY;
    o.mode = m_gen.mode();
    o.rotaryAxis = m_gen.rotaryAxis();
    return o;
}

QPointF PreviewRun::map(const QPointF &p, const QPointF &itemPos)
{
    const GalvoMapping::Options o = mapping();
    const QPointF g = GalvoMapping::mapScenePoint(p, itemPos, m_gen.fieldWidth(), o);
    // The flag is sticky: a later point that fits does not clear it. Callers reset it before an
    // item and test it after the item's last point.
    m_beyondWords = m_beyondWords || !GalvoMapping::wordsHold(g, o);
    return g;
}

void PreviewRun::refuse(const QString &reason)
{
    qWarning("[%s]%s", "DataGeneration::genPreviewWords", qPrintable(reason));
    m_gen.setError(reason);
    m_words.clear();
}

void PreviewRun::emitPoint(const QPointF &g, int j, double jumpValue)
{
    // j is the index in the polygon, not a count of words written. When point 0 was skipped
    // because the beam already stands there, the polygon goes on with a marked move from that
    // place and needs no jump.
    if (j == 0)
        m_words << MarkWord::point(MarkWord::Jump, g.x(), g.y(), jumpValue);
    else
        m_words << MarkWord::point(MarkWord::MarkedMove, g.x(), g.y(), m_value);
    m_last = g;
}

QList<QPolygonF> PreviewRun::imageOutline(const MarkItemView &item)
{
    const MarkImageData &img = item.image;
    // The crop path still has to go through the image transform and can give several polygons, one
    // for each subpath. The corner polygon is used as it is, apart from being closed.
    if (img.cropPath.elementCount() >= 1)
        return img.transform.map(img.cropPath).toSubpathPolygons();
    return {closed(img.mappedCornerPolygon)};
}

QList<QList<QPolygonF>> PreviewRun::outlineUnits(const MarkItemView &item) const
{
    QList<QList<QPolygonF>> units;
    // The polygons of one character form one unit, so that sorting by x moves a letter together
    // with its inner contours. For other items each polygon is a unit of its own.
    if (item.shapeId == TextId && item.textType == 1)
        return item.charPolygons;
    QList<QPolygonF> polygons = item.polygons;
    if (item.shapeId == BarcodeId)
        polygons = item.barcodeOutline;
    else if (item.shapeId == ImageId)
        polygons = imageOutline(item);
    units.reserve(polygons.size());
    for (const QPolygonF &p : polygons)
        units << QList<QPolygonF>{p};
    return units;
}

void PreviewRun::outline(const QList<MarkItemView> &items)
{
    for (const MarkItemView &item : items) {
        if (m_gen.stopped())
            return;
        if (!item.canvasItem || !item.print)
            continue;
        // Reset for each item, so that the reason given below names the item whose points do not
        // fit.
        m_beyondWords = false;
        QJsonObject segment = openSegment(1);
        if (m_segments)
            parameterWords({MarkWord::OutputChannel, MarkWord::LaserSource, MarkWord::PulsePeriod,
                            MarkWord::MarkSpeed, MarkWord::AxisSpeed});
        else
            parameterWords({MarkWord::OutputChannel, MarkWord::LaserSource, MarkWord::PulsePeriod,
                            MarkWord::AxisSpeed, MarkWord::MarkSpeed});
        // Only the polygons come from the placed copy; shape id, fill type and position are still
        // read from the item itself.
        const QList<QList<QPolygonF>> units =
            outlineUnits(MarkArrayCopies::pending(item) ? MarkArrayCopies::placed(item) : item);
        const bool textUnits = item.shapeId == TextId && item.textType == 1;
        const QList<int> order = unitOrder(units, m_ltoR);
        for (int p = 1; p <= order.size(); ++p) {
            // The symbol of a 2D code is shown module by module as dots; its
            // human-readable text is traced as an outline.
            const bool moduleDots = !textUnits && item.shapeId == QrCodeId && item.fillType == 0
                && p <= item.symbolPolygonCount;
            for (const QPolygonF &poly : units.at(order.at(p - 1))) {
                for (int j = 0; j < poly.size(); ++j) {
                    const QPointF g = map(poly.at(j), item.pos);
                    // Set before the test for a repeated point, so closing() jumps to the last
                    // point looked at even if that point wrote no word.
                    m_visited = g;
                    if (g == m_last)
                        continue;
                    if (moduleDots) {
                        // One dot stands for the module, at its first point: a jump and a second
                        // move to the same place, after which the rest of the polygon is left. If
                        // that first point was skipped as a repeat, no later point takes its
                        // place.
                        if (j == 0) {
                            m_words << MarkWord::point(MarkWord::Jump, g.x(), g.y());
                            m_words << MarkWord::pointTruncated(MarkWord::SecondMove, g.x(), g.y());
                            m_last = g;
                            break;
                        }
                        continue;
                    }
                    emitPoint(g, j, 1.0);
                }
            }
        }
        if (m_beyondWords) {
            refuse(DataGeneration::beyondWordsReason(item));
            return;
        }
        closeSegment(segment);
    }
}

void PreviewRun::frame(const QList<MarkItemView> &items)
{
    double minX = Unbounded, minY = Unbounded, maxX = -Unbounded, maxY = -Unbounded;
    QList<QPolygonF> imageTrace;
    bool any = false;
    // With segments, all laps lie in this one segment with a repeat count of 100000 and one set of
    // parameter words. Without them, the parameter words are written again for each framed item.
    QJsonObject segment = openSegment(100000);
    if (m_segments)
        parameterWords({MarkWord::OutputChannel, MarkWord::LaserSource, MarkWord::AxisSpeed, MarkWord::PulsePeriod,
                        MarkWord::MarkSpeed});
    for (const MarkItemView &item : items) {
        if (m_gen.stopped())
            return;
        if (!item.canvasItem || !item.print || item.shapeId == DelayId)
            continue;
        any = true;
        m_beyondWords = false;
        if (!m_segments)
            parameterWords({MarkWord::OutputChannel, MarkWord::LaserSource, MarkWord::AxisSpeed,
                            MarkWord::PulsePeriod, MarkWord::MarkSpeed});
        QList<QPolygonF> polygons;
        if (item.isArray) {
            polygons << rectPolygon(item.arrayBounds);
        } else if (item.shapeId == BarcodeId) {
            polygons = item.barcodeOutline;
        } else if (item.shapeId == ImageId) {
            polygons << closed(item.image.mappedCornerPolygon);
        } else {
            const double w = item.width, h = item.height;
            // Centred on the origin, because mapping adds the item position: width 20 and height
            // 10 give corners from -10,-5 to 10,5.
            polygons << rectPolygon(QRectF(-w / 2, -h / 2, w, h));
        }
        // A job of one image is traced along its own outline instead of a rectangle. The size test
        // counts all items passed in, including those that are not printed. The bounds are still
        // collected below, as the arrow of the rotary modes is built from them.
        if (items.size() == 1 && item.shapeId == ImageId && !item.isArray) {
            for (const QPolygonF &poly : imageOutline(item)) {
                QPolygonF mapped;
                for (const QPointF &p : poly)
                    mapped << map(p, item.pos);
                imageTrace << mapped;
            }
        }
        for (const QPolygonF &poly : polygons) {
            for (const QPointF &p : poly) {
                const QPointF g = map(p, item.pos);
                // The bounds are taken after mapping, so tl is the smallest galvo corner even when
                // an axis is mirrored.
                minX = qMin(minX, g.x());
                minY = qMin(minY, g.y());
                maxX = qMax(maxX, g.x());
                maxY = qMax(maxY, g.y());
            }
        }
        if (m_beyondWords) {
            refuse(DataGeneration::beyondWordsReason(item));
            return;
        }
    }
    if (!any) {
        // Nothing to frame: no rectangle at the unbounded start values.
        qWarning("[%s]no printable item to frame", "DataGeneration::genPreviewWords");
        m_words.clear();
        return;
    }

    const QPointF tl(minX, minY), tr(maxX, minY), br(maxX, maxY), bl(minX, maxY);
    QList<QPolygonF> trace;
    if (m_gen.mode() == 0) {
        const QList<QPolygonF> lap = imageTrace.isEmpty() ? QList<QPolygonF>{QPolygonF({tl, tr, br, bl, tl})}
                                                          : imageTrace;
        for (int k = 0; k < Laps; ++k)
            trace += lap;
    } else {
        // An arrow 10 mm long points the way the work turns.
        const double l = 655350.0 / m_gen.fieldWidth();
        // l is 10 mm in galvo units, 65535 of them spanning the field: with a field width of 110,
        // l is about 5957.7 and h about 1787.3.
        const double h = 0.3 * l;
        QPolygonF line{tl};
        QPointF side, m, t, a, b;
        // For axis 0 the arrow leaves the middle of the edge at the smallest x and points to
        // larger x; otherwise it leaves the edge at the smallest y and points to larger y. side is
        // the far end of that edge, the only part of the frame drawn in these modes.
        if (m_gen.rotaryAxis() == 0) {
            side = bl;
            m = (bl + tl) / 2.0;
            t = QPointF(m.x() + l, m.y());
            a = QPointF(t.x() - h, t.y() - h);
            b = QPointF(t.x() - h, t.y() + h);
        } else {
            side = tr;
            m = (tr + tl) / 2.0;
            t = QPointF(m.x(), m.y() + l);
            a = QPointF(t.x() - h, t.y() - h);
            b = QPointF(t.x() + h, t.y() - h);
        }
        // Each lap goes back over its own strokes and ends on tl, where the next one starts, so
        // all ten laps form one line of 91 points without a jump between them.
        for (int k = 0; k < Laps; ++k)
            line << side << m << t << a << t << b << t << m << tl;
        trace << line;
    }

    // The frame lies on the items' own points; the arrow of a rotary mode
    // reaches a little beyond them.
    const GalvoMapping::Options o = mapping();
    for (const QPolygonF &poly : trace) {
        for (const QPointF &g : poly) {
            if (!GalvoMapping::wordsHold(g, o)) {
                refuse(QCoreApplication::translate("DataGeneration", "预览的边框超出了打标数据能表示的坐标范围"));
                return;
            }
        }
    }
    for (const QPolygonF &poly : trace) {
        for (int j = 0; j < poly.size(); ++j) {
            const QPointF &g = poly.at(j);
            m_visited = g;
            if (g == m_last)
                continue;
            emitPoint(g, j, m_value);
        }
        // Written once for each polygon: after every lap of a plain rectangle, but a single time
        // for the arrow line, which holds all its laps.
        if (m_segments && !poly.isEmpty())
            m_words << MarkWord::point(MarkWord::Jump, poly.last().x(), poly.last().y());
    }
    closeSegment(segment);
    closing();
}

void PreviewRun::closing()
{
    QJsonObject segment = openSegment(1);
    // Pointer rotary modes end at the fixed centre point, whatever was traced before.
    if (isPointerRotaryMode(m_gen.mode())) {
        m_visited = QPointF(32767.0, 32767.0);
        m_last = m_visited;
    }
    m_words << MarkWord::point(MarkWord::Jump, m_visited.x(), m_visited.y());
    m_words << MarkWord::point(MarkWord::End, m_last.x(), m_last.y());
    closeSegment(segment);
}

QList<quint64> PreviewRun::generate(const QList<MarkItemView> &items, bool frameOnly)
{
    m_words.clear();
    // Halfway between 0 and 65535, taken as the place where the beam starts. A first point exactly
    // there counts as a repeat and writes no word.
    m_last = QPointF(32767.5, 32767.5);
    m_visited = m_last;

    const int bits = GenerationEnvironment::devInt(QStringLiteral("$3"));
    m_mirrorX = bits & 1;
    m_mirrorY = bits & 2;
    const int field = int(GenerationEnvironment::devDouble(QStringLiteral("$130")));
    // The value was cut to an integer, so anything below 1 in size, such as 0.5, also falls back
    // to 110.
    m_gen.setFieldSize(field == 0 ? 110 : field);
    const int frty = GenerationEnvironment::devInt(QStringLiteral("$FRTY"));

    DataGeneration::RunSettings settings = m_gen.runSettings();
    settings.mirrorX = m_mirrorX;
    settings.mirrorY = m_mirrorY;
    settings.hw05 = GenerationEnvironment::devInt(QStringLiteral("$HW05"));
    m_gen.setRunSettings(settings);
    m_gen.computeRotaryExtent(items, true);

    m_ltoR = AssemblyLineSettings::load().ltoR;

    m_freq = GenerationEnvironment::devDouble(QStringLiteral("$L303"));
    if (m_freq == 0.0)
        qWarning("[%s]pointer frequency \"$L303\" is 0; no pulse period written", "DataGeneration::genPreviewWords");
    // Needs m_freq, which must be read first.
    m_value = powerValueFor(frty, m_freq, GenerationEnvironment::devDouble(QStringLiteral("$L302")));
    m_channel = channelFor(frty);
    m_pointerSpeed = GenerationEnvironment::devDouble(QStringLiteral("$L300"));
    GalvoMapping::setCurrentSource(3);
    GalvoMapping::selectSet(settings.hw05, 3);

    const int mode = m_gen.mode();
    if (isPointerRotaryMode(mode)) {
        // Mode 1 reads "$M301" and "$M308", mode 3 "$M501" and "$M508". Bit 1 of the first value
        // selects axis 0; the second is the axis speed.
        const QString p = QStringLiteral("$M%1").arg(mode + 2);
        const uint dir = GenerationEnvironment::devUInt(p + QStringLiteral("01"));
        m_gen.setRotaryAxis((dir & 2u) ? 0 : 1);
        m_axisSpeed = GenerationEnvironment::devDouble(p + QStringLiteral("08"));
    } else {
        m_gen.setRotaryAxis(1);
        m_axisSpeed = 30.0;
    }

    // Outlines exist only in mode 0; any other mode gives the frame even when frameOnly is false.
    // A stopped outline gets no closing words, and frame() calls closing() itself.
    if (!frameOnly && mode == 0) {
        outline(items);
        if (!m_gen.stopped())
            closing();
    } else if (!items.isEmpty()) {
        frame(items);
    }
    return std::move(m_words);
}
