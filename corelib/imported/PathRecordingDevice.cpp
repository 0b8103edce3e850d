/*
 * Captures vector geometry by posing as a paint target: the device hands the painter its engine,
 * and the engine turns paths and polygons into mapped outlines in m_paths. State changes reach
 * updateState ahead of the drawing they affect, and drawPath relies on the transform and the pen
 * and brush flags kept there. Each outline first passes stopped(), which counts it, reports
 * progress and, after a cancel, makes drawPath discard the rest.
 */
#include "imported/PathRecordingDevice.h"

#include "GenerationFeedback.h"

#include <QPaintEngine>

class PathRecordingEngine : public QPaintEngine
{
public:
    // With AllFeatures the painter passes geometry and transform on as they are instead of
    // emulating what an engine lacks, which is why drawPath does the mapping.
    PathRecordingEngine(GenerationFeedback *feedback, qsizetype expected)
        : QPaintEngine(QPaintEngine::AllFeatures)
        , m_feedback(feedback)
        , m_expected(expected)
    {
    }

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState &state) override
    {
        // Only the changed parts of the state are flagged; the members keep the rest from earlier
        // calls.
        if (state.state() & QPaintEngine::DirtyTransform)
            m_transform = state.transform();
        if (state.state() & QPaintEngine::DirtyPen)
            m_penless = state.pen().style() == Qt::NoPen;
        if (state.state() & QPaintEngine::DirtyBrush)
            m_brushless = state.brush().style() == Qt::NoBrush;
    }

    // Qt Svg paints a shape in two passes, its fill without a pen and then
    // its stroke without a brush: the stroke pass of the outline just filled
    // is the same outline. Another element on the same outline is kept.
    void drawPath(const QPainterPath &path) override
    {
        if (stopped())
            return;
        QPainterPath mapped = m_transform.map(path);
        const bool strokePass = !m_penless && m_brushless;
        const bool secondPass = strokePass && m_lastWasFillPass && !m_paths.isEmpty() && m_paths.constLast() == mapped;
        // Updated after the test, which needs the value of the outline before. For a fill and two
        // strokes of one outline, the first stroke is dropped and resets this, so the second is
        // kept.
        m_lastWasFillPass = m_penless;
        if (!secondPass)
            m_paths.append(std::move(mapped));
    }

    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        if (count <= 0)
            return;
        QPainterPath path;
        path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        if (mode != PolylineMode)
            path.closeSubpath();
        drawPath(path);
    }

    void drawPoints(const QPointF *, int) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}
    void drawTextItem(const QPointF &, const QTextItem &) override {}

    QList<QPainterPath> m_paths;

private:
    bool stopped()
    {
        // The count rises only while there is feedback and no cancel; between polls the last
        // answer stands.
        if (m_stopped || !m_feedback || ++m_drawn % FeedbackPollInterval != 0)
            return m_stopped;
        m_stopped = m_feedback->stopped();
        // With 1000 expected, a poll at 500 gives 40 + 20 * 500 / 1000 = 50; qMin holds it at 60
        // when more arrive.
        if (m_expected > 0)
            m_feedback->setProgress(40 + int(20 * qMin<qint64>(m_drawn, m_expected) / m_expected));
        return m_stopped;
    }

    GenerationFeedback *m_feedback = nullptr;
    qint64 m_expected = 0;
    qint64 m_drawn = 0;
    bool m_stopped = false;
    QTransform m_transform;
    bool m_penless = false;
    bool m_brushless = false;
    bool m_lastWasFillPass = false;
};

PathRecordingDevice::PathRecordingDevice(GenerationFeedback *feedback, qsizetype expected)
    : m_engine(std::make_unique<PathRecordingEngine>(feedback, expected))
{
}

// Defined here because the unique_ptr can delete the engine only where its type is complete.
PathRecordingDevice::~PathRecordingDevice() = default;

QPaintEngine *PathRecordingDevice::paintEngine() const
{
    return m_engine.get();
}

QList<QPainterPath> PathRecordingDevice::paths() const
{
    return m_engine->m_paths;
}

int PathRecordingDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
    case PdmHeight:
        return 1000;
    case PdmWidthMM:
    case PdmHeightMM:
        // 1000 pixels at 96 per inch are 1000 / 96 * 25.4 = 264.6 mm, so size and resolution
        // agree.
        return 265;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDepth:
        return 32;
    case PdmNumColors:
        return 0x7fffffff;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(QPaintDevice::devicePixelRatioFScale());
    }
    return 0;
}
