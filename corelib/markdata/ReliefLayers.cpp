/*
 * Turns a grey picture into marking words, layer by layer. run fills a ReliefTask for each start
 * level and queues it on a private pool, where reliefLayerWords thresholds the grey matrix, traces
 * the dark areas, hatches them and maps the lines to words. The results meet in a ReliefTable with
 * one slot per layer, so their order does not depend on which thread ends first. Once the pool has
 * drained, run joins the slots, returns the Z axis and closes the segment.
 */
#include "ReliefLayers.h"

#include "DataGeneration.h"
#include "geometry/FillPolygonDry.h"
#include "MarkDataHeader.h"
#include "MarkWord.h"
#include "ProgressThrottle.h"
#include "TaskRunnable.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>
#include <QThreadPool>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>

namespace {
const QPointF Centre(32767.0, 32767.0);

quint64 zStep(quint32 count, bool back)
{
    return MarkWord::operand(MarkWord::ZStep, (count & MarkWord::WaitCountMask) | (back ? MarkWord::WaitKindBit : 0));
}
} // namespace

ReliefLayers::ReliefLayers(DataGeneration &gen, const MarkItemView &item, const QImage &grey,
                           const BitmapWords::Scan &scan, int maxGrey, int minGrey)
    : m_gen(gen)
    , m_item(item)
    , m_grey(grey)
    , m_scan(scan)
    , m_maxGrey(maxGrey)
    , m_minGrey(minGrey)
{
}

// Divides the maxGrey + 1 levels by the wanted layers and rounds down: 256 levels in 10 layers
// give 25.6, so 25. More layers than levels give 1, because loops that step by this value must
// advance.
int ReliefLayers::levelInterval(int maxGrey, int layers)
{
    // No layer count wanted: one layer over the whole range.
    if (layers == 0)
        return 256;
    const double interval = double(maxGrey + 1) / layers;
    if (interval <= 1.0)
        return 1;
    return qMin(256, int(interval));
}

// The pitch stays between 1 and 1e6 pixels: 254 dpi gives 5, while 2540 dpi would give 0.5 and is
// raised to 1. Zero, negative and NaN resolutions give 1.
double ReliefLayers::hatchPitch(double dpi)
{
    // The hatch is laid over each layer's outlines, not along the pixel
    // grid, so it keeps the pitch the resolution asks for (the picture has
    // 1270 pixels an inch) rather than a whole number of pixels: 300 dots
    // per inch mark at 300, not at the 317.5 of four pixels.
    if (!(dpi > 0.0))
        return 1.0;
    return qBound(1.0, 1270.0 / dpi, 1e6);
}

QList<int> ReliefLayers::startLevels(int maxGrey, int minGrey, int layers)
{
    QList<int> levels;
    const int interval = levelInterval(maxGrey, layers);
    const int levelCount = maxGrey - minGrey + 1;
    if (levelCount < 2)
        return levels;
    // Level 0 would take in the brightest grey too, so the levels begin at 1. Greys 0 to 255 at an
    // interval of 25 give 1, 26 and so on to 251, 11 layers for 10 wanted.
    for (int s = 1; s < levelCount; s += interval)
        levels << s;
    return levels;
}

int ReliefLayers::layerCount(const QImage &processed, int layers)
{
    const QImage grey = BitmapWords::greyOf(processed);
    if (grey.isNull() || grey.width() == 0 || grey.height() == 0)
        return 0;
    const BitmapWords::GreyRange range = BitmapWords::greyRange(grey);
    return int(startLevels(range.maxGrey, range.minGrey, layers).size());
}

ReliefLayerResult ReliefLayers::reliefLayerWords(const ReliefTask &t)
{
    ReliefLayerResult result;
    // Undoes the stepping of the start levels: level 51 at an interval of 25 gives (51 - 1) / 25 =
    // 2, the layer's slot in the table.
    const int i = (t.startLevel - 1) / t.interval;
    result.index = i;
    qDebug("[%s]start :%d taskIndex:%d", "DataGeneration::reliefLayerWords", t.startLevel, i);
    const MarkItemView &item = *t.item;
    const DataGeneration &gen = *t.generation;
    const int stepDeep = item.image.stepDeep;
    // The first layer is marked at the starting depth and needs no step. The step comes ahead of
    // the hatch, so a layer cut short by a stop still carries it and the return counted in run
    // stays right.
    if (stepDeep != 0 && i > 0) {
        result.words << MarkWord::point(MarkWord::Jump, Centre.x(), Centre.y());
        result.words << zStep(quint32(stepDeep), true);
    }

    cv::Mat mask;
    // Sets the mask where the grey is at most maxGrey - startLevel: with 255 and level 26, greys
    // up to 229 are marked, so later layers cover only darker pixels.
    cv::threshold(*t.greyMatrix, mask, t.maxGrey - t.startLevel, 255, cv::THRESH_BINARY_INV);
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(mask, contours, cv::RETR_LIST, cv::CHAIN_APPROX_NONE);
    const int halfW = t.greyImage->width() / 2, halfH = t.greyImage->height() / 2;
    QList<QPolygonF> polygons;
    polygons.reserve(qsizetype(contours.size()));
    for (const std::vector<cv::Point> &c : contours) {
        if (c.empty())
            continue;
        QPolygonF poly;
        poly.reserve(qsizetype(c.size()) + 1);
        for (const cv::Point &p : c)
            poly << QPointF(p.x - halfW, p.y - halfH);
        poly << poly.first();
        polygons << poly;
    }

    QList<QPointF> hatch;
    {
        FillPolygonDry engine;
        engine.setFeedback(&gen.feedback());
        engine.scanLineRows(polygons, hatch, float(t.pixelStep), i * item.image.stepAngle, 0, t.bidirectional);
    }

    BitmapWords::Scan scan;
    scan.galvoRange = t.galvoRange;
    scan.fieldWidth = t.fieldWidth;
    scan.keepOrder = t.keepOrder;
    scan.mirrorX = t.mirrorX;
    scan.mirrorY = t.mirrorY;
    scan.set = GalvoMapping::ScaleSet{t.scaleX, t.scaleY, t.offsetX, t.offsetY};
    scan.mode = gen.mode();
    scan.rotaryAxis = gen.rotaryAxis();

    QPointF working = Centre;
    result.words.reserve(result.words.size() + hatch.size());
    for (qsizetype k = 0; k + 1 < hatch.size(); k += 2) {
        if (gen.stopped())
            break;
        const QPointF a = scan.map(hatch[k].x() + item.pos.x(), hatch[k].y() + item.pos.y());
        result.words << MarkWord::point(MarkWord::Jump, a.x(), a.y());
        result.time += gen.moveTime(working, a, gen.jumpSpeed()) + gen.jumpDelay() + gen.laserOnLead();
        working = a;
        const QPointF b = scan.map(hatch[k + 1].x() + item.pos.x(), hatch[k + 1].y() + item.pos.y());
        // A line that maps to a single point keeps its jump but gets no marked move, and the next
        // travel is timed from that point.
        if (qAbs(b.x() - a.x()) <= 1e-12 && qAbs(b.y() - a.y()) <= 1e-12)
            continue;
        result.words << MarkWord::point(MarkWord::MarkedMove, b.x(), b.y(), item.powerWord);
        result.time += gen.moveTime(a, b, gen.markSpeed()) + gen.laserOffDelay();
        working = b;
    }
    result.beyondWords = scan.beyondWords;
    return result;
}

QString ReliefLayers::zTravelRefusal(const MarkItemView &item, int layers)
{
    const int stepDeep = item.image.stepDeep;
    if (stepDeep == 0 || layers < 2)
        return QString();
    // A step word counts in 31 bits: a negative depth or a longer way back
    // would be cut to another count and leave the axis off its start.
    if (stepDeep < 0)
        return DataGeneration::naming(
                   QCoreApplication::translate(
                       "DataGeneration", "位于 X %1 mm、Y %2 mm 的浮雕图片（%3 × %4 mm）的步进深度 %5 步不能为负数"),
                   item)
            .arg(stepDeep);
    // Every pass of each layer but the first steps once: 11 layers, 2 passes and 5 steps need 10 *
    // 2 * 5 = 100 back. Doubles keep the product from wrapping before the comparison.
    const double back = double(layers - 1) * double(qMax(0, item.image.laminationTimes)) * double(stepDeep);
    if (back <= double(MarkWord::WaitCountMask))
        return QString();
    return DataGeneration::naming(
               QCoreApplication::translate(
                   "DataGeneration",
                   "位于 X %1 mm、Y %2 mm 的浮雕图片（%3 × %4 mm）的Z轴行程 %5 步超出了一个步进字的范围"),
               item)
        .arg(back, 0, 'f', 0);
}

void ReliefLayers::run(MarkWordBuffer &words, QJsonArray &segments, double &estimatedTime,
                       ProgressThrottle &progress)
{
    const MarkImageData &img = m_item.image;
    const int interval = levelInterval(m_maxGrey, img.laminationSize);
    const int levelCount = m_maxGrey - m_minGrey + 1;
    const int layers = levelCount >= 2 ? (levelCount - 2) / interval + 1 : 0;
    const QString refusal = zTravelRefusal(m_item, layers);
    if (!refusal.isEmpty()) {
        qWarning("[%s]%s", "DataGeneration::genBitmapWords", qPrintable(refusal));
        m_gen.setError(refusal);
        return;
    }

    QThreadPool pool;
    // A layer count of 0 would leave the pool without a thread to run on.
    pool.setMaxThreadCount(qMax(1, qMin(2 * QThread::idealThreadCount(), img.laminationSize)));

    QJsonObject segment = MarkDataHeader::openSegment(words.size(), m_item.repeat);

    ReliefTable table;
    qDebug("[%s]miInterval : %d nLayer : %d", "DataGeneration::genBitmapWords", interval, levelCount);

    // Wraps the image's pixels without copying, so m_grey must stay unchanged until the pool is
    // done. The row stride is passed because QImage may pad its rows. The layers only read this
    // matrix and write to their own masks.
    const cv::Mat matrix(m_grey.height(), m_grey.width(), CV_8UC1, const_cast<uchar *>(m_grey.constBits()),
                         size_t(m_grey.bytesPerLine()));
    ReliefTask task;
    task.interval = interval;
    task.maxGrey = m_maxGrey;
    task.pixelStep = hatchPitch(m_item.dpi);
    task.bidirectional = m_scan.bidirectional ? 1 : 0;
    task.galvoRange = m_scan.galvoRange;
    task.fieldWidth = m_scan.fieldWidth;
    task.keepOrder = m_scan.keepOrder;
    task.mirrorX = m_scan.mirrorX;
    task.mirrorY = m_scan.mirrorY;
    task.scaleX = m_scan.set.scaleX;
    task.scaleY = m_scan.set.scaleY;
    task.offsetX = m_scan.set.offsetX;
    task.offsetY = m_scan.set.offsetY;
    task.greyMatrix = &matrix;
    task.greyImage = &m_grey;
    task.item = &m_item;
    task.generation = &m_gen;

    int started = 0;
    if (levelCount >= 2) {
        for (int s = 1; s < levelCount; s += interval) {
            if (m_gen.stopped())
                break;
            task.startLevel = s;
            // The runnable keeps its own copy of the task, so the next start level does not alter
            // queued layers.
            pool.start(new TaskRunnable(task, &ReliefLayers::reliefLayerWords, &table));
            ++started;
            // At most four layers (each with its own mask) in memory at once.
            if (started % 4 == 0) {
                pool.waitForDone();
                progress.report(int(std::trunc(s * 100 * 0.00390625)));
            }
        }
    }
    // The workers hold pointers to the table and the matrix in this stack frame, so the pool must
    // drain, even after a stop, before the results are read.
    pool.waitForDone();
    m_beyondWords = table.beyondWords;

    const int times = qMax(0, img.laminationTimes);
    const qsizetype before = words.size();
    // Slots are walked in layer order, and unused ones are empty. Each layer goes out the given
    // number of times in a row, its leading Z step included.
    for (const QList<quint64> &layer : table.layers)
        for (int r = 0; r < times; ++r)
            words << layer;
    qDebug("[%s]finish dataResults %lld", "DataGeneration::genBitmapWords", qint64(words.size() - before));
    words << MarkWord::point(MarkWord::Jump, Centre.x(), Centre.y());
    // One word undoes all the layers' steps. started counts the layers really queued, also after a
    // stop, and zTravelRefusal has already kept the product within range.
    if (img.stepDeep != 0 && started > 1)
        words << zStep(quint32(started - 1) * quint32(times) * quint32(img.stepDeep), false);
    estimatedTime += times * table.time * m_item.repeat;
    progress.finish();

    MarkDataHeader::closeSegment(segment, words.size(), segments);
}
