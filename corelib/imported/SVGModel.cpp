#include "imported/SVGModel.h"

#include "GenerationFeedback.h"
#include "imported/PathRecordingDevice.h"
#include "imported/SvgFlattener.h"

#include <QDebug>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace {

constexpr float thinningDistance = 0.01f;
constexpr int samplesPerSegment = 31;

// The cubic control points of one sub-path: start, then three per segment.
QList<QPointF> cubicPoints(const QPainterPath &path, int &element)
{
    QList<QPointF> points{path.elementAt(element)};
    for (++element; element < path.elementCount(); ++element) {
        const QPainterPath::Element e = path.elementAt(element);
        if (e.isMoveTo())
            break;
        if (e.isLineTo()) {
            const QPointF a = points.constLast();
            const QPointF b(e.x, e.y);
            points << a + (b - a) / 3 << a + (b - a) * 2 / 3 << b;
        } else if (e.isCurveTo() && element + 2 < path.elementCount()) {
            points << QPointF(e.x, e.y) << QPointF(path.elementAt(element + 1)) << QPointF(path.elementAt(element + 2));
            element += 2;
        }
    }
    return points;
}

float distance(const QPointF &a, const QPointF &b)
{
    const float dx = float(a.x() - b.x());
    const float dy = float(a.y() - b.y());
    return std::sqrt(dx * dx + dy * dy);
}

// Samples every cubic at 31 points in single precision and keeps a sample
// only when it lies more than 0.01 from the last one kept.
QPolygonF sampled(const QList<QPointF> &control, bool closed)
{
    QPolygonF kept;
    auto keep = [&kept](const QPointF &p) {
        if (kept.isEmpty() || distance(p, kept.constLast()) > thinningDistance)
            kept << p;
    };
    for (qsizetype k = 0; 3 * k + 3 < control.size(); ++k) {
        const QPointF *p = control.constData() + 3 * k;
        for (int j = 0; j < samplesPerSegment; ++j) {
            const float t = float(j) / float(samplesPerSegment - 1);
            const float u = 1 - t;
            const float b0 = u * u * u, b1 = 3 * u * u * t, b2 = 3 * u * t * t, b3 = t * t * t;
            keep(QPointF(b0 * float(p[0].x()) + b1 * float(p[1].x()) + b2 * float(p[2].x()) + b3 * float(p[3].x()),
                         b0 * float(p[0].y()) + b1 * float(p[1].y()) + b2 * float(p[2].y()) + b3 * float(p[3].y())));
        }
    }
    if (closed && !kept.isEmpty() && distance(kept.constLast(), kept.constFirst()) > thinningDistance)
        kept << kept.constFirst();
    return kept;
}

bool isFinite(const QPolygonF &polygon)
{
    return std::all_of(polygon.cbegin(), polygon.cend(),
                       [](const QPointF &p) { return std::isfinite(p.x()) && std::isfinite(p.y()); });
}

} // namespace

SVGModel::SVGModel(QObject *parent) : QObject(parent) {}

bool SVGModel::loadFile(const QString &filePath, GenerationFeedback *feedback)
{
    m_paths.clear();
    m_error.clear();
    m_leftOut = ImportLeftOut();
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning().noquote() << "Failed to open SVG file:" << filePath;
        m_error = tr("无法读取该文件");
        return false;
    }
    if (file.size() > maxFileBytes) {
        qWarning().noquote() << "Failed to load SVG file:" << filePath << "- larger than" << maxFileBytes << "bytes";
        m_error = tr("文件大于 %1 MiB").arg(maxFileBytes / (1024 * 1024));
        return false;
    }
    if (!loadData(file.readAll(), feedback)) {
        if (!stopRequested(feedback))
            qWarning().noquote() << "Failed to load SVG file:" << filePath;
        return false;
    }
    return true;
}

bool SVGModel::loadData(const QByteArray &data, GenerationFeedback *feedback)
{
    m_paths.clear();
    m_error.clear();
    m_leftOut = ImportLeftOut();
    // Qt Svg's own parsing cannot be stopped, nor its painting, which
    // the recording device only makes cheap once cancelled: a cancel is
    // heard within the copy of the document, after the parsing, within and
    // after the painting, and within the sampling.
    const auto stage = [feedback](int percent) {
        if (feedback)
            feedback->setProgress(percent);
        return !stopRequested(feedback);
    };
    const SvgFlattener::Copy copy = SvgFlattener::flatten(QString::fromUtf8(data), true, feedback);
    if (!stage(20))
        return false;
    m_error = copy.error;
    m_leftOut = ImportLeftOut();
    m_leftOut.unread[ImportLeftOut::Text] = copy.texts;
    m_leftOut.unread[ImportLeftOut::Image] = copy.images;
    m_leftOut.unread[ImportLeftOut::Reference] = copy.references;
    QSvgRenderer renderer;
    if (!renderer.load(copy.document.toUtf8())) {
        if (m_error.isEmpty())
            m_error = tr("不是 SVG 图形文件");
        return false;
    }
    if (!stage(40))
        return false;
    // Qt Svg paints most shapes twice, their fill and their stroke.
    PathRecordingDevice device(feedback, 2 * copy.elements);
    QPainter painter(&device);
    // The copy's outer element is a box of one unit around content already
    // placed in the document's user units: drawn onto one unit, at scale 1.
    renderer.render(&painter, QRectF(0, 0, 1, 1));
    painter.end();
    if (!stage(60))
        return false;
    m_paths = device.paths();
    return true;
}

QList<QPolygonF> SVGModel::getPolygons(GenerationFeedback *feedback) const
{
    QList<QPolygonF> polygons;
    qsizetype points = 0;
    qint64 sampledPaths = 0;
    for (const QPainterPath &path : m_paths) {
        for (int element = 0; element < path.elementCount();) {
            if (feedback && ++sampledPaths % FeedbackPollInterval == 0 && feedback->stopped())
                return {};
            const QList<QPointF> control = cubicPoints(path, element);
            // A path without one whole cubic segment draws nothing.
            if (control.size() < 4)
                continue;
            const bool closed = control.constFirst() == control.constLast();
            const QPolygonF polygon = sampled(control, closed);
            if (polygon.isEmpty() || !isFinite(polygon))
                continue;
            points += polygon.size();
            if (points > maxPoints) {
                qWarning().noquote() << "SVG outline cut short at" << maxPoints << "points";
                return polygons;
            }
            polygons << polygon;
        }
    }
    return polygons;
}

QString flattenNestedSVGs(const QString &document)
{
    return SvgFlattener::flatten(document, false).document;
}
