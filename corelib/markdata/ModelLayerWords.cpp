#include "ModelLayerWords.h"

#include "DataGeneration.h"
#include "GenerationEnvironment.h"
#include "MarkDataHeader.h"
#include "MarkWord.h"
#include "ProgressThrottle.h"

#include <QCoreApplication>
#include <QDebug>

#include <cmath>
#include <cstdio>

namespace {
quint32 countOf(double v)
{
    if (!(v > 0.0))
        return 0;
    return v >= 2147483647.0 ? 2147483647u : quint32(v);
}

// What the count field of a step word holds; the way back is one word.
constexpr quint64 MaxZTravel = MarkWord::WaitCountMask;
} // namespace

ModelLayerWords::ModelLayerWords(DataGeneration &gen, const MarkItemView &item, MarkWordBuffer &words,
                                 QJsonArray &segments, const Mapping &mapping)
    : m_gen(gen)
    , m_item(item)
    , m_words(words)
    , m_segments(segments)
    , m_mapping(mapping)
{
}

bool ModelLayerWords::layerSteps(const Mark3DData &model, QList<quint32> &steps, quint32 &back, QString *error)
{
    steps.clear();
    back = 0;
    const auto refuse = [&steps, error](const QString &reason) {
        steps.clear();
        if (error)
            *error = reason;
        return false;
    };
    const qsizetype layers = model.slices.size();
    if (layers < 2)
        return true;
    if (model.layerValues.isEmpty()) {
        // Compared before the count is taken: a step beyond the field would
        // be cut to fit it, and the axis then moved less than asked.
        const double pulses = std::trunc(model.stepDeep * model.scale3D * model.refractive);
        const quint32 step = countOf(pulses);
        if (double(layers - 1) * pulses > double(MaxZTravel))
            return refuse(
                QCoreApplication::translate("DataGeneration", "3D对象的Z轴行程（%1 × %2 步）超出了一个步进字的范围")
                    .arg(layers - 1)
                    .arg(pulses, 0, 'f', 0));
        for (qsizetype k = 1; k < layers; ++k)
            steps << step;
        back = quint32(layers - 1) * step;
        return true;
    }
    if (model.layerValues.size() < layers - 1)
        return refuse(QCoreApplication::translate("DataGeneration", "3D对象有 %1 个层间距值，但有 %2 个层间步进")
                          .arg(model.layerValues.size())
                          .arg(layers - 1));
    // Value i is the gap between slices i and i + 1, and the slices are
    // marked from the last to the first: the step before slice j crosses
    // gap j, so the values are read from the last gap back. Read from the
    // front they would put every slice at the depth of its mirror slice.
    // Each step is the rounded depth reached so far less what was already
    // sent: rounding every gap on its own adds its error up over thousands
    // of layers, and the way back would then not bring the axis home.
    double depth = 0.0;
    quint64 sent = 0;
    for (qsizetype k = 1; k < layers; ++k) {
        const qsizetype gap = layers - 1 - k;
        depth += model.layerValues.at(gap);
        const double reached = std::round(depth * model.refractive);
        if (!std::isfinite(reached))
            return refuse(
                QCoreApplication::translate("DataGeneration", "3D对象第 %1 个层间距处的深度不是有限数值").arg(gap + 1));
        if (reached > double(MaxZTravel))
            return refuse(QCoreApplication::translate("DataGeneration", "3D对象的Z轴行程 %1 步超出了一个步进字的范围")
                              .arg(reached, 0, 'g', 15));
        // A gap below 0 cannot move the axis back between layers; the
        // steps after it make up the depth.
        const quint64 target = reached > 0.0 ? quint64(reached) : 0;
        const quint64 step = target > sent ? target - sent : 0;
        steps << quint32(step);
        sent += step;
    }
    back = quint32(sent);
    qDebug("[%s]customAllStepDeep:%f stepDeep:%u", "DataGeneration::gen3DLayerWords", depth, back);
    return true;
}

bool ModelLayerWords::run(QPointF &working, double &estimatedTime)
{
    const Mark3DData &model = m_item.model;
    QList<quint32> steps;
    quint32 back = 0;
    if (!layerSteps(model, steps, back, &m_error)) {
        qWarning("[%s]%s", "DataGeneration::gen3DLayerWords", qPrintable(m_error));
        return false;
    }

    const int hw05 = GenerationEnvironment::devInt(QStringLiteral("$HW05"));
    BitmapWords::Scan scan = m_mapping;
    scan.set = GalvoMapping::scaleSetFor(hw05, m_item.source);
    if (scan.set.scaleX == 0.0)
        scan.set.scaleX = 1.0;
    if (scan.set.scaleY == 0.0)
        scan.set.scaleY = 1.0;
    scan.mode = m_gen.mode();
    scan.rotaryAxis = m_gen.rotaryAxis();
    QJsonObject segment = MarkDataHeader::openSegment(m_words.size(), m_item.repeat);

    const int laserType = GenerationEnvironment::devInt(QStringLiteral("$LATY"));
    const double centre = qBound(0.0, m_item.powerMin, 100.0);
    if (m_item.powerMin < 0.0 || m_item.powerMin > 85.0) {
        const double maximum = qBound(centre, m_item.powerMin + 15.0, 100.0);
        std::printf("[提示] 功率约束已自动校准：中心功率[%g%%]，最大功率[%g%%]！\n", centre, maximum);
        std::fflush(stdout);
    }
    const double dotPower =
        DataGeneration::powerWord(m_item.source, m_item.freq, centre, laserType, m_item.powerWord);

    ProgressThrottle progress([this](int p) { m_gen.reportProgress(p); });
    const qsizetype layers = model.slices.size();
    for (qsizetype k = 0; k < layers; ++k) {
        // The words of a stopped run are dropped whole by the caller.
        if (m_gen.stopped())
            break;
        if (k >= 1)
            m_words << MarkWord::operand(MarkWord::ZStep, (MarkWord::valueField(m_item.powerWord)
                                                           << MarkWord::ValueShift)
                                                              | (steps.at(k - 1) & MarkWord::WaitCountMask));
        for (const QList<QPointF> &contour : model.slices.at(layers - 1 - k)) {
            for (const QPointF &p : contour) {
                const QPointF g = scan.map(p.x() + m_item.pos.x(), p.y() + m_item.pos.y());
                // Dots that land on the same galvo point are burned once.
                if (std::round(g.x()) == std::round(working.x()) && std::round(g.y()) == std::round(working.y()))
                    continue;
                m_words << MarkWord::point(MarkWord::Jump, g.x(), g.y(), dotPower);
                m_words << MarkWord::point(MarkWord::SecondMove, g.x(), g.y(), dotPower);
                estimatedTime +=
                    m_gen.moveTime(working, g, m_gen.jumpSpeed()) + m_gen.jumpDelay() + m_item.ddelay / 1e6;
                working = g;
            }
        }
        progress.report(int(k * 100 / layers));
    }
    if (layers > 1)
        m_words << MarkWord::operand(MarkWord::ZStep, (back & MarkWord::WaitCountMask) | MarkWord::WaitKindBit);
    m_beyondWords = scan.beyondWords;
    estimatedTime += model.extraTime;
    MarkDataHeader::closeSegment(segment, m_words.size(), m_segments);
    return true;
}
