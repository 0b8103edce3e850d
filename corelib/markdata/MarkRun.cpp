/*
 * Turns item views into controller words, the segments that index them and a time estimate:
 * writeItem once per item in marking order, then finish. An item gets a parameter segment and,
 * unless it is an image or a 3D model, a geometry segment for its hatch and outlines. An item that
 * marks no outline can leave its geometry segment open for the next writeItem or finish to close.
 * The pen position, the current layer and the segment time carry over between calls. Errors go to
 * the generator through refuse, which leaves it to the callers to stop.
 */
#include "MarkRun.h"

#include "DataGeneration.h"
#include "GCode.h"
#include "GalvoMapping.h"
#include "GenerationFeedback.h"
#include "MarkArrayCopies.h"
#include "MarkDataHeader.h"
#include "MarkWord.h"

#include <QCoreApplication>
#include <QDebug>

#include <algorithm>
#include <cmath>

namespace {
// Same count as in delayWords: 10 ms at 2000 units per millisecond, less one.
constexpr quint32 TenMillisecondWait = 19999;
const QPointF FieldCentre(32767.5, 32767.5);

bool isRotaryRun(int mode)
{
    return mode >= 1 && mode <= 3;
}

// Equality of hatch end points, relative to their size.
bool samePoint(const QPointF &a, const QPointF &b)
{
    // Near 1000 the tolerance is 1e-9. Against an exact 0 only another 0 matches, since the
    // smaller magnitude is then 0.
    const auto eq = [](double p, double q) { return qAbs(p - q) * 1e12 <= qMin(qAbs(p), qAbs(q)); };
    return eq(a.x(), b.x()) && eq(a.y(), b.y());
}

double conveyorKey(const QList<QPolygonF> &polygons, int order)
{
    // Sentinels: a shape without points sorts last in order 1, first in 2.
    double key = order == 1 ? 9900000.0 : -9900000.0;
    // Order 1 keeps the smallest x and order 2 the largest, so the key is the edge of the shape
    // that leads in that order.
    for (const QPolygonF &poly : polygons)
        for (const QPointF &p : poly)
            key = order == 1 ? qMin(key, p.x()) : qMax(key, p.x());
    return key;
}

// Returns original indices in marking order, ascending keys for order 1 and descending for order
// 2. It is not stable: without narrowing, three equal keys come out as 2, 1, 0. A library sort in
// its place would change the marking order of shapes with equal keys.
QList<int> exchangeSort(QList<double> keys, int order, bool narrow)
{
    const int n = int(keys.size());
    QList<int> pos(n);
    for (int i = 0; i < n; ++i)
        pos[i] = i;
    for (int i = 0; i + 1 < n; ++i) {
        double c = keys[i];
        for (int k = i + 1; k < n; ++k) {
            // Only the later key is rounded to float, while c starts as the full double. Keys that
            // differ by less than float precision can therefore swap or stay, depending on the
            // rounding.
            const double kk = narrow ? double(float(keys[k])) : keys[k];
            if (order == 1 ? c >= kk : kk >= c) {
                std::swap(keys[i], keys[k]);
                std::swap(pos[i], pos[k]);
                c = kk;
            }
        }
    }
    return pos;
}

bool finite(const QPointF &p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

bool allFinite(const QPolygonF &points)
{
    // x - x is 0 for a finite x and NaN otherwise, so the sum stays 0 only
    // when every coordinate is finite: one pass without a branch per point.
    double sum = 0.0;
    for (const QPointF &p : points)
        sum += (p.x() - p.x()) + (p.y() - p.y());
    // NaN compares unequal to 0, so one bad coordinate fails the whole polygon; an empty polygon
    // passes. This relies on IEEE arithmetic, so compiler options that assume finite values would
    // defeat it.
    return sum == 0.0;
}

bool allFinite(const QList<QPolygonF> &polygons)
{
    return std::all_of(polygons.cbegin(), polygons.cend(), [](const QPolygonF &p) { return allFinite(p); });
}

// A point that is not a number maps to the galvo origin and would be
// marked there.
bool finiteGeometry(const MarkItemView &item)
{
    if (!finite(item.pos) || !allFinite(item.polygons) || !allFinite(item.fillPoints)
        || !allFinite(item.charFills))
        return false;
    const auto finiteLayer = [](const QList<QList<QPointF>> &layer) {
        return std::all_of(layer.cbegin(), layer.cend(),
                           [](const QList<QPointF> &dots) { return std::all_of(dots.cbegin(), dots.cend(), finite); });
    };
    if (!std::all_of(item.model.slices.cbegin(), item.model.slices.cend(), finiteLayer))
        return false;
    return std::all_of(item.charPolygons.cbegin(), item.charPolygons.cend(),
                       [](const QList<QPolygonF> &c) { return allFinite(c); });
}

// Hands the joined fill polylines one by one to visit(firstIndex, points,
// count), until visit returns false. A line joined to no other is handed
// straight from the fill points; joined lines are gathered in one buffer
// that clear() empties without freeing, so a long hatch allocates once
// rather than once per line.
template<typename Visit>
void forEachFillPolyline(const QPolygonF &fillPoints, Visit visit)
{
    const QPointF *fill = fillPoints.constData();
    const qsizetype size = fillPoints.size();
    QPolygonF joined;
    qsizetype j = 0;
    // Points are taken in pairs, so an unpaired last point is never visited.
    while (j + 1 < size) {
        // One past the last pair of this polyline: a pair joins when it
        // starts where the one before ends.
        qsizetype end = j + 2;
        // For the pairs A-B, B-C, D-E the first polyline ends at 4 and is handed over as A, B, C
        // with index 0; D-E follows with index 4.
        while (end + 1 < size && samePoint(fill[end], fill[end - 1]))
            end += 2;
        bool goOn;
        if (end == j + 2) {
            goOn = visit(int(j), fill + j, qsizetype(2));
        } else {
            joined.clear();
            joined.append(fill[j]);
            // Steps over the end point of each pair, so a shared joint enters the polyline once.
            for (qsizetype k = j + 1; k < end; k += 2)
                joined.append(fill[k]);
            // The pointer refers to the reused buffer and holds only during the call; a visitor
            // that keeps the points has to copy them.
            goOn = visit(int(j), joined.constData(), joined.size());
        }
        if (!goOn)
            return;
        j = end;
    }
}

QList<int> identity(qsizetype n)
{
    QList<int> pos(n);
    for (int i = 0; i < n; ++i)
        pos[i] = i;
    return pos;
}
} // namespace

MarkRun::MarkRun(DataGeneration &gen, QJsonArray &segments, qsizetype headerSpace)
    : m_gen(gen)
    , m_segments(segments)
    , m_words(headerSpace)
{
}

void MarkRun::reserveFor(const QList<MarkItemView> &items)
{
    // Every point becomes one word; each contour adds a jump and a wait,
    // each item a few parameter words. Rotary ramps may still grow it.
    qsizetype count = 8;
    for (const MarkItemView &item : items) {
        count += 24;
        qsizetype cell = 0;
        for (const QPolygonF &p : item.polygons)
            cell += p.size() + 3;
        cell += item.fillPoints.size() + item.fillPoints.size() / 2;
        for (const QList<QPolygonF> &ch : item.charPolygons)
            for (const QPolygonF &p : ch)
                cell += p.size() + 3;
        for (const QPolygonF &f : item.charFills)
            cell += f.size() + f.size() / 2;
        // The view still holds one cell here: a cell counted at 500 words with 12 copies adds
        // 6000.
        count += cell * MarkArrayCopies::copyCount(item);
    }
    m_words.reserve(count);
}

QJsonObject MarkRun::openSegment(double times) const
{
    return MarkDataHeader::openSegment(m_words.size(), times);
}

void MarkRun::closeSegment(QJsonObject &segment)
{
    MarkDataHeader::closeSegment(segment, m_words.size(), m_segments);
}

bool MarkRun::geometryOpen() const
{
    // The closing methods put an empty object back, so a segment without "start" also counts as
    // closed.
    return m_geometry.contains(QStringLiteral("start")) && !m_geometry.contains(QStringLiteral("len"));
}

void MarkRun::closingJump()
{
    // Goes out before closeSegment takes the word count, so the jump lies inside the segment it
    // ends.
    m_words << MarkWord::point(MarkWord::Jump, m_current.x(), m_current.y());
}

void MarkRun::closeGeometryAtItemStart()
{
    closingJump();
    closeSegment(m_geometry);
    m_geometry = QJsonObject();
    // The open segment belongs to the item before, so its repeat count applies and not that of the
    // item now being written.
    m_gen.m_estimatedTime += m_previousRepeat * m_segmentTime;
    m_segmentTime = 0.0;
}

void MarkRun::closeGeometryAtItemEnd(double repeat)
{
    closingJump();
    closeSegment(m_geometry);
    m_geometry = QJsonObject();
    // The move between the two pen positions and the delays are spent on each repeat. With 2 s of
    // marking, 0.01 s for move and delays together and repeat 3, the estimate grows by 6.03 s.
    m_gen.m_estimatedTime += (m_gen.moveTime(m_current, m_previous, m_gen.m_jumpSpeed) + m_segmentTime
                              + m_gen.m_jumpDelay + m_gen.m_laserOnLead)
        * repeat;
    m_segmentTime = 0.0;
}

void MarkRun::closeGeometryAtRunEnd()
{
    closingJump();
    closeSegment(m_geometry);
    m_geometry = QJsonObject();
    m_gen.m_estimatedTime += m_segmentTime + m_gen.moveTime(m_current, m_previous, m_gen.m_jumpSpeed)
        + m_gen.m_jumpDelay + m_gen.m_laserOnLead;
    m_segmentTime = 0.0;
}

void MarkRun::itemHeaderWords(const MarkItemView &item)
{
    // Source 1 alone gets channel 1; source 0 shares channel 2 with the rest.
    const quint64 channel = item.source == 1 ? 1 : 2;
    m_words << MarkWord::operand(MarkWord::OutputChannel, channel);
    m_words << MarkWord::operand(MarkWord::LaserSource, channel);
    m_words << MarkWord::operand(MarkWord::AxisSpeed,
                                 m_gen.speedValue(isRotaryRun(m_gen.m_mode) ? item.mspeed : 30.0));
    // Source 0 gets no pulse width even when the laser type has this bit. Negative widths are
    // raised to 0 first, because converting a negative double to an unsigned integer is undefined.
    if ((m_gen.m_run.laserType & 2) && item.source != 0) {
        // The MOPA source needs time to take a new pulse width.
        m_words << MarkWord::operand(MarkWord::PulseWidth, quint64(qMax(0.0, std::trunc(item.pulse))));
        m_words << MarkWord::wait(TenMillisecondWait);
    }
}

// Switches the laser to one set of values, either the item's own or those of a fill layer. Power
// gets no word here: applyPowerRule stores it in the item, and the contours written afterwards
// carry it, so this call has to come before them.
void MarkRun::laserWords(MarkItemView &item, double speed, double power, double freq, double pulse)
{
    m_words << MarkWord::operand(MarkWord::PulsePeriod, DataGeneration::pulsePeriod(freq));
    m_words << MarkWord::operand(MarkWord::MarkSpeed, m_gen.speedValue(speed));
    if ((m_gen.m_run.laserType & 2) && item.source != 0) {
        m_words << MarkWord::operand(MarkWord::PulseWidth, quint64(qMax(0.0, std::trunc(pulse))));
        m_words << MarkWord::wait(TenMillisecondWait);
    }
    applyPowerRule(item, power, freq);
}

void MarkRun::applyPowerRule(MarkItemView &item, double power, double freq)
{
    double word = DataGeneration::powerWord(item.source, freq, power, m_gen.m_run.laserType, item.powerWord);
    if (word > double(MarkWord::ValueMask)) {
        // Below about 0.763 kHz the prescaler exponent no longer fits its
        // three bits; warn once here rather than on every point word.
        qWarning("[%s]power word %.0f at %g kHz exceeds 8191, clamped", "DataGeneration::genMarkWords", word, freq);
        word = double(MarkWord::ValueMask);
    }
    // Kept in the item because contour passes it on from there, and the item adapter takes it back
    // after the run.
    item.powerWord = word;
}

// Puts the item's own settings back in force, which is needed after a hatch that switched to a
// fill layer. Recording the layer index lets switchLayer skip a later run on the same layer.
void MarkRun::itemParams(MarkItemView &item)
{
    m_currentLayer = QString::number(item.layerIndex);
    laserWords(item, item.speed, item.powerMin, item.freq, item.pulse);
}

void MarkRun::delayWords(const MarkItemView &item)
{
    // The pen stays where it is; this position is truncated, not rounded.
    m_words << MarkWord::pointTruncated(MarkWord::Jump, m_previous.x(), m_previous.y());
    const AssemblyLineSettings &line = m_gen.m_run.line;
    const double v = item.delayValue;
    quint64 count = 0;
    if (item.delayKind == 0) {
        // The fraction is dropped before multiplying: 2.5 ms gives 4000 units and a count of 3999.
        // A zero or negative delay still writes a wait word, with count 0.
        const qint64 units = qint64(v) * 2000;
        count = units > 0 ? quint64(units - 1) : 0;
        m_segmentTime += v / 1000.0;
        // A longer wait would be cut to its low bits: a short one.
        if (count > MarkWord::WaitCountMask) {
            refuse(QCoreApplication::translate("DataGeneration",
                                               "延时对象的等待时间 %1 ms 超出了一个等待字能表示的范围（最长 %2 ms）")
                       .arg(v, 0, 'f', 0)
                       .arg(double((MarkWord::WaitCountMask + 1) / 2000), 0, 'f', 0));
            return;
        }
    } else if (item.delayKind == 1) {
        // Kept as a double until it is checked, so that a division by zero shows up as infinity or
        // NaN instead of an undefined integer.
        double operand;
        // With bearing set, encoderDiam is used directly as the travel per turn, otherwise as a
        // diameter. At 100 mm per turn and 100 pulses one count is 0.25 mm, so 50 mm gives 200
        // counts. Without an encoder, 100 mm at a line speed of 6000 gives 102400 / 100 = 1024,
        // one second.
        if (line.useEncode) {
            // Encoder counts for the conveyor distance, four per pulse.
            const double c = line.bearing ? line.encoderDiam : M_PI * line.encoderDiam;
            operand = std::trunc(double(float(v)) / (c / std::trunc(4.0 * line.pulseNumber)));
        } else {
            // Travel time of the distance in 1/1024 s.
            operand = std::trunc(double(float(v * 1024.0)) / (line.lineSpeed / 60.0));
        }
        // A line speed or encoder diameter of 0 ends here. The item is then left without its wait,
        // but the run goes on.
        if (!std::isfinite(operand) || operand < 0.0) {
            qWarning("[%s]conveyor delay of %g mm cannot be converted (encoder %g mm, %g pulses, line speed %g); "
                     "no wait written",
                     "DataGeneration::genMarkWords", v, line.encoderDiam, line.pulseNumber, line.lineSpeed);
            return;
        }
        if (operand > double(MarkWord::WaitCountMask)) {
            refuse(
                QCoreApplication::translate("DataGeneration", "延时对象的输送线距离 %1 mm 超出了一个等待字能表示的范围")
                    .arg(QString::number(v, 'g', 15)));
            return;
        }
        count = quint64(operand);
    }
    // The low bit of the kind tells the two waits apart: 0 for a time, 1 for a conveyor distance.
    m_words << MarkWord::wait(quint32(count), item.delayKind & 1);
    // Lets leavesMark accept a job that only waits.
    m_waited = true;
}

// Called before each fill polyline with the index of its first point. Words are written only when
// the layer differs from the current one, so neighbouring lines of one layer share a single set of
// laser words.
void MarkRun::switchLayer(MarkItemView &item, const QMap<int, QString> &layers, int firstIndex)
{
    if (layers.isEmpty())
        return;
    const QString layer = layerForIndex(layers, firstIndex);
    // A null name means that no run covers this index; the settings in force then stay.
    if (layer.isNull() || layer == m_currentLayer)
        return;
    bool ok = false;
    const double number = layer.toDouble(&ok);
    if (ok && number > 100000.0) {
        // Fill layers carry 100009 + the fill setting number.
        m_currentLayer = layer;
        // 100010 gives index 1; anything outside 0 to 2 reads index 0. If fillParams is shorter
        // than the index, value() supplies the MarkLayerParams defaults.
        qint64 n = qint64(number) - 100009;
        if (n < 0 || n >= 3)
            n = 0;
        const MarkLayerParams p = item.fillParams.value(n);
        laserWords(item, p.speed, p.power, p.freq, p.pulse);
    } else {
        itemParams(item);
    }
}

void MarkRun::contour(const MarkItemView &item, const QPointF *points, qsizetype count)
{
    // Built at the first contour of an item and reused for the rest. It captures the item position
    // and the mapping settings, so writeItem drops it before changing them. Its mapper also
    // gathers the out-of-range flag that refuseBeyondWords reads at the end of the item.
    if (!m_contourSetup)
        m_contourSetup.emplace(m_gen.contourSetup(item.pos, m_gen.m_rotaryAxis, m_gen.m_run.settleValue,
                                                  m_gen.m_run.mirrorX, m_gen.m_run.mirrorY));
    // Moves both pen positions on and adds to the segment time, so contours have to be written in
    // the order they are marked.
    m_gen.genContourData(*m_contourSetup, points, count, item.powerWord, m_current, m_previous, m_words,
                         m_segmentTime, m_lastCornerDelay);
}

void MarkRun::contour(const MarkItemView &item, const QPolygonF &polyline)
{
    contour(item, polyline.constData(), polyline.size());
}

void MarkRun::fillPolylines(MarkItemView &item, const QPolygonF &fillPoints, const QMap<int, QString> &layers)
{
    const bool rotary = isRotaryRun(m_gen.m_mode);
    forEachFillPolyline(fillPoints, [&](int firstIndex, const QPointF *points, qsizetype count) {
        // Returning false ends the walk, so a stopped run leaves a long hatch at the next
        // polyline.
        if (m_gen.stopped())
            return false;
        switchLayer(item, layers, firstIndex);
        // Comes after switchLayer, so in a rotary run the item's speed replaces the one the fill
        // layer has just set. Outlines use mspeed instead, which is why the speed is written again
        // for each polyline.
        if (rotary)
            m_words << MarkWord::operand(MarkWord::MarkSpeed, m_gen.speedValue(item.speed));
        contour(item, points, count);
        return true;
    });
}

// Decides for both generalPath and mayLeaveMark, so the forecast and the words agree. A barcode
// with polygons is marked even when its outline is switched off, and codeTextSwitch does the same
// for two of the QR text types.
bool MarkRun::outlineMarked(const MarkItemView &item)
{
    if (item.shapeId == BarcodeId)
        return item.enableOutline || !item.polygons.isEmpty();
    if (item.shapeId == QrCodeId && (item.codeTextType == 0 || item.codeTextType == 2))
        return item.enableOutline || item.codeTextSwitch;
    return item.enableOutline;
}

// Sorts along the conveyor only when ltoR is 1 or 2. Arrays, text on an arc and runs with
// unOrderEnable keep the stored order.
QList<int> MarkRun::outlineOrder(const MarkItemView &item) const
{
    const AssemblyLineSettings &line = m_gen.m_run.line;
    const qsizetype n = item.polygons.size();
    if ((line.ltoR != 1 && line.ltoR != 2) || item.isArray || line.unOrderEnable
        || (item.shapeId == TextId && item.textOnArc))
        return identity(n);
    if (item.shapeId == QrCodeId) {
        QList<int> pos = identity(n);
        // A code symbol is never sorted by coordinate: order 1 keeps its polygons as they are and
        // order 2 marks them last to first.
        if (line.ltoR == 2)
            std::reverse(pos.begin(), pos.end());
        return pos;
    }
    return conveyorOrder(item.polygons, line.ltoR);
}

// Marks the hatch first, then the outlines. False means that no outline was marked; the caller
// then leaves the geometry segment open, and the next item or finish closes it.
bool MarkRun::generalPath(MarkItemView &item)
{
    const QList<int> order = outlineOrder(item);
    fillPolylines(item, item.fillPoints, item.subPathLayers);
    if (!outlineMarked(item))
        return false;
    // The hatch may have ended on a fill layer, whose speed and power would otherwise carry over
    // to the outlines.
    itemParams(item);
    const bool rotary = isRotaryRun(m_gen.m_mode);
    for (int k : order) {
        if (rotary)
            m_words << MarkWord::operand(MarkWord::MarkSpeed, m_gen.speedValue(item.mspeed));
        contour(item, item.polygons.at(k));
    }
    return true;
}

// Finishes one character, hatch and then outline, before the next, where generalPath marks the
// whole hatch first. Sorting moves whole characters and keeps the polygons inside each in their
// stored order.
void MarkRun::characterPath(MarkItemView &item)
{
    const AssemblyLineSettings &line = m_gen.m_run.line;
    const QList<int> order = ((line.ltoR == 1 || line.ltoR == 2) && !item.isArray && !item.textOnArc
                              && !line.unOrderEnable)
        ? conveyorOrderCharacters(item.charPolygons, line.ltoR)
        : identity(item.charPolygons.size());
    const bool rotary = isRotaryRun(m_gen.m_mode);
    for (int c : order) {
        // value() gives an empty hatch or layer map when those lists are shorter than the
        // characters.
        fillPolylines(item, item.charFills.value(c), item.charMaps.value(c));
        if (!item.enableOutline)
            continue;
        itemParams(item);
        if (rotary)
            m_words << MarkWord::operand(MarkWord::MarkSpeed, m_gen.speedValue(item.mspeed));
        for (const QPolygonF &poly : item.charPolygons.at(c))
            contour(item, poly);
    }
}

void MarkRun::refuse(const QString &reason)
{
    m_gen.setError(reason);
    qWarning("[%s]%s", "DataGeneration::genMarkWords", qPrintable(reason));
}

void MarkRun::refuseBeyondWords(const MarkItemView &item)
{
    // Two places can hold the flag: the generator itself, and the mapper of the contour setup,
    // which exists only if a contour was written. Both are reset by the next writeItem, so the
    // check has to run before that.
    if (m_gen.m_beyondWords || (m_contourSetup && m_contourSetup->mapper.beyondWords()))
        refuse(DataGeneration::beyondWordsReason(item));
}

// Writes one item in a fixed order: check the geometry, make the item's settings current, write
// the parameter segment, then the marking words. The scale set and source parameters have to be in
// place before the first contour, because the contour setup is built from them.
void MarkRun::writeItem(MarkItemView &item)
{
    // Checked before any state or word changes. The item number has not been raised yet, so the
    // message adds 1 and the first item is reported as number 1.
    if (!finiteGeometry(item)) {
        refuse(QCoreApplication::translate("DataGeneration", "第%1个对象（形状编号 %2）的坐标不是有限数值")
                   .arg(m_itemNumber + 1)
                   .arg(item.shapeId));
        return;
    }
    ++m_itemNumber;
    // Settings and the scale set change from here on.
    m_contourSetup.reset();
    m_gen.m_beyondWords = false;
    GalvoMapping::setCurrentSource(item.source);
    m_gen.m_markSpeed = item.speed;
    m_gen.m_itemDelay = item.ddelay / 1e6;
    m_gen.applySourceParams(item.source);
    GalvoMapping::selectSet(m_gen.m_run.hw05, item.source);
    GCode::setRotateMode(m_gen.m_mode, 0.0, item.mspeed);

    QJsonObject parameters = openSegment(1);
    itemHeaderWords(item);
    // Works out the power before any contour needs it; no word is written here.
    applyPowerRule(item, item.powerMin, item.freq);
    // A geometry segment left open by a fill-only item ends only here, so the
    // header words above belong to both segments.
    if (geometryOpen())
        closeGeometryAtItemStart();
    // Set only now, because closing the open segment above still needed the repeat count of the
    // item before.
    m_previousRepeat = item.repeat;

    m_words << MarkWord::operand(MarkWord::PulsePeriod, DataGeneration::pulsePeriod(item.freq));
    m_lastCornerDelay = DataGeneration::cornerDelayOperand(m_gen.m_cornerDelay);
    m_words << MarkWord::operand(MarkWord::CornerDelay, m_lastCornerDelay);

    m_words << MarkWord::operand(MarkWord::MarkSpeed, m_gen.speedValue(item.speed));
    m_words << MarkWord::operand(MarkWord::ItemDelay, DataGeneration::itemDelayOperand(item.ddelay));

    if (item.shapeId == Model3DId || item.shapeId == ImageId) {
        if (item.shapeId == ImageId)
            m_words << MarkWord::operand(MarkWord::CornerDelay, m_lastCornerDelay);
        // Closed before the generator runs, so the parameter segment stands ahead of the segments
        // the generator appends itself.
        closeSegment(parameters);
        imageOrModelWords(item);
        refuseBeyondWords(item);
        return;
    }

    closeSegment(parameters);
    m_geometry = openSegment(item.repeat);
    if (item.shapeId == DelayId) {
        delayWords(item);
        // A refused delay returns with its geometry segment still open.
        if (m_gen.stopped())
            return;
    }

    if (item.shapeId == TextId && item.textType == 1) {
        characterPath(item);
        // Character text closes its segment even without an outline, unlike the general path
        // below.
        closeGeometryAtItemEnd(item.repeat);
    } else if (generalPath(item)) {
        closeGeometryAtItemEnd(item.repeat);
    }
    refuseBeyondWords(item);
}

void MarkRun::imageOrModelWords(MarkItemView &item)
{
    // These generators work from a copy of the pen position and do not hand
    // it back.
    QPointF pen = m_previous;
    QPointF current = pen;
    // A hook, when set, replaces the built-in generator for that kind of item.
    const DataGeneration::ItemWordsHook &hook = item.shapeId == ImageId ? m_gen.m_bitmapWords : m_gen.m_layerWords;
    if (!hook) {
        const DataGeneration::RunSettings &r = m_gen.m_run;
        if (item.shapeId == ImageId)
            m_gen.genBitmapWords(current, item, m_words, m_segments, pen, 65535.0, m_gen.fieldWidth(), true,
                                 r.mirrorX, r.mirrorY, m_gen.m_estimatedTime);
        else
            m_gen.gen3DLayerWords(current, item, m_words, m_segments, pen, 65535.0, m_gen.fieldWidth(), true,
                                  r.mirrorX, r.mirrorY, m_gen.m_estimatedTime);
        return;
    }
    // A hook writes a list of its own, counted from zero: its segments move
    // to where its words land in the run.
    const qsizetype base = m_words.size();
    // Segments before this index already count from the start of the run and must not be moved
    // again.
    const qsizetype segmentsBefore = m_segments.size();
    QList<quint64> words;
    hook(m_gen, item, words, m_segments, pen, m_gen.m_estimatedTime);
    m_words << words;
    for (qsizetype i = segmentsBefore; i < m_segments.size(); ++i) {
        QJsonObject segment = m_segments.at(i).toObject();
        // With 500 words already in the run, a segment that starts at byte 80 of the hook's list
        // moves to 4000 + 80 = 4080.
        segment.insert(QStringLiteral("start"), segment.value(QStringLiteral("start")).toInteger() + base * 8);
        m_segments.replace(i, segment);
    }
}

// Called once after the last item. The closing segment is written even for an empty job, and its
// end word lies at the field centre.
void MarkRun::finish()
{
    if (geometryOpen())
        closeGeometryAtRunEnd();
    QJsonObject final = openSegment(1);
    // The jump and its time are left out when the pen already stands at the centre.
    if (qAbs(m_previous.x() - FieldCentre.x()) > 1e-12 || qAbs(m_previous.y() - FieldCentre.y()) > 1e-12) {
        m_words << MarkWord::point(MarkWord::Jump, FieldCentre.x(), FieldCentre.y());
        m_gen.m_estimatedTime += m_segmentTime + m_gen.moveTime(FieldCentre, m_previous, m_gen.m_jumpSpeed)
            + m_gen.m_jumpDelay + m_gen.m_laserOnLead;
        m_previous = FieldCentre;
    }
    m_words << MarkWord::point(MarkWord::End, FieldCentre.x(), FieldCentre.y());
    closeSegment(final);
}

bool MarkRun::leavesMark() const
{
    if (m_waited)
        return true;
    // A job that marks has its first stroke early; only an empty one is
    // read to its end, and it is short.
    for (qsizetype i = 0; i < m_words.written(); ++i) {
        // Jumps, waits and parameter words do not count, so a job that only moves the mirrors
        // reports false.
        const int op = MarkWord::opcodeOf(m_words.at(i));
        if (op == MarkWord::MarkedMove || op == MarkWord::SecondMove)
            return true;
    }
    return false;
}

namespace {
bool anyStroke(const QList<QPolygonF> &polygons)
{
    // A single point has nothing to draw a line to.
    return std::any_of(polygons.cbegin(), polygons.cend(), [](const QPolygonF &p) { return p.size() >= 2; });
}
} // namespace

// A forecast from the view alone, before any word exists. It leans towards true: images, models
// and delays are accepted without a look at their content, while leavesMark gives the answer from
// the written words.
bool MarkRun::mayLeaveMark(const MarkItemView &item)
{
    if (!item.canvasItem || !item.print)
        return false;
    if (item.shapeId == ImageId || item.shapeId == Model3DId || item.shapeId == DelayId)
        return true;
    // As writeItem walks them: fill lines, then the outlines it marks.
    if (item.shapeId == TextId && item.textType == 1) {
        // Goes by the number of characters, as characterPath does, so a fill without a character
        // is not counted.
        for (qsizetype c = 0; c < item.charPolygons.size(); ++c) {
            if (item.charFills.value(c).size() >= 2)
                return true;
        }
        return item.enableOutline && std::any_of(item.charPolygons.cbegin(), item.charPolygons.cend(), anyStroke);
    }
    return item.fillPoints.size() >= 2 || (outlineMarked(item) && anyStroke(item.polygons));
}

QList<MarkRun::FillPolyline> MarkRun::joinFillPolylines(const QPolygonF &fillPoints)
{
    QList<FillPolyline> result;
    forEachFillPolyline(fillPoints, [&](int firstIndex, const QPointF *points, qsizetype count) {
        // Copies the points, because the pointer may refer to the buffer that the next polyline
        // overwrites.
        result.append({firstIndex, QPolygonF(points, points + count)});
        return true;
    });
    return result;
}

QString MarkRun::layerForIndex(const QMap<int, QString> &layers, int index)
{
    // Keys are one past the last fill point of a run.
    const auto it = layers.lowerBound(index + 1);
    // With keys 4 and 10, index 3 finds key 4, index 4 finds key 10, and index 10 lies past the
    // last run and gives a null string.
    return it == layers.cend() ? QString() : it.value();
}

QList<int> MarkRun::conveyorOrder(const QList<QPolygonF> &polygons, int order)
{
    QList<double> keys;
    keys.reserve(polygons.size());
    for (const QPolygonF &poly : polygons)
        keys.append(conveyorKey({poly}, order));
    // Each polygon is sorted on its own key, compared with float rounding; characters are compared
    // in full precision.
    return exchangeSort(keys, order, true);
}

QList<int> MarkRun::conveyorOrderCharacters(const QList<QList<QPolygonF>> &characters, int order)
{
    QList<double> keys;
    keys.reserve(characters.size());
    // One key covers all polygons of a character, so a letter made of several outlines moves as a
    // unit.
    for (const QList<QPolygonF> &ch : characters)
        keys.append(conveyorKey(ch, order));
    return exchangeSort(keys, order, false);
}
