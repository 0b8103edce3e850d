#include "imported/SVGModel.h"

#include "imported/PathRecordingDevice.h"
#include "GenerationFeedback.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>

namespace {

// Qt Svg draws groups recursively: deeper documents would run out of stack.
constexpr int maxDepth = 256;
constexpr float thinningDistance = 0.01f;
constexpr int samplesPerSegment = 31;

bool isSvg(QStringView name)
{
    return name.compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0;
}

QStringList viewBoxNumbers(QStringView text)
{
    return text.toString().split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
}

// The scale a nested svg element gets: its width and height over its view
// box; a size in any unit other than pixels reads as 0.
QString nestedScale(const QXmlStreamAttributes &attributes)
{
    const QString viewBox = attributes.value(QStringLiteral("viewBox")).toString();
    const QString width = attributes.value(QStringLiteral("width")).toString().remove(QStringLiteral("px"));
    const QString height = attributes.value(QStringLiteral("height")).toString().remove(QStringLiteral("px"));
    double sx = 1;
    double sy = 1;
    const QStringList box = viewBoxNumbers(viewBox);
    if (!viewBox.isEmpty() && !width.isEmpty() && !height.isEmpty() && box.size() >= 4) {
        const double boxWidth = box.at(2).toDouble();
        const double boxHeight = box.at(3).toDouble();
        if (boxWidth > 0 && boxHeight > 0) {
            sx = width.trimmed().toDouble() / boxWidth;
            sy = height.trimmed().toDouble() / boxHeight;
        }
    }
    return QStringLiteral("scale(%1,%2)").arg(QString::number(sx, 'g', 6), QString::number(sy, 'g', 6));
}

// A length of the outer svg element in pixels at 96 per inch; 0 when it is
// missing or relative.
double pixels(QStringView text)
{
    static const QRegularExpression length(QStringLiteral("^\\s*([-+0-9.eE]+)\\s*([a-z%]*)\\s*$"));
    const QRegularExpressionMatch m = length.match(text);
    if (!m.hasMatch())
        return 0;
    bool ok = false;
    const double value = m.captured(1).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return 0;
    const QString unit = m.captured(2);
    if (unit.isEmpty() || unit == QLatin1String("px"))
        return value;
    if (unit == QLatin1String("pt"))
        return value * 96 / 72;
    if (unit == QLatin1String("pc"))
        return value * 16;
    if (unit == QLatin1String("in"))
        return value * 96;
    if (unit == QLatin1String("mm"))
        return value * 96 / 25.4;
    if (unit == QLatin1String("cm"))
        return value * 96 / 2.54;
    return 0;
}

// Where Qt Svg has to paint the document so that its user units come out
// in pixels at 96 per inch: Qt Svg takes physical units at 90 per inch, so
// its own idea of the document size is not used when the outer element
// has a view box. Without one, user units are pixels as they stand.
QRectF targetRect(const QString &document, const QSvgRenderer &renderer)
{
    QXmlStreamReader xml(document);
    while (xml.readNextStartElement()) {
        if (!isSvg(xml.name()))
            break;
        const QXmlStreamAttributes a = xml.attributes();
        const QStringList box = viewBoxNumbers(a.value(QStringLiteral("viewBox")));
        if (box.size() < 4)
            break;
        const QRectF viewBox = renderer.viewBoxF();
        double width = pixels(a.value(QStringLiteral("width")));
        double height = pixels(a.value(QStringLiteral("height")));
        if (width <= 0)
            width = viewBox.width();
        if (height <= 0)
            height = viewBox.height();
        return QRectF(0, 0, width, height);
    }
    return renderer.viewBoxF();
}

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

// The document copied with nested svg elements turned into scaled groups;
// withoutText also leaves out text, which Qt Svg would paint as glyph
// outlines but which is no drawing to mark. error, when given, says why the
// copy stopped short of the document's end. feedback is polled per token
// and hears the progress up to 20 percent; cancelled, the copy is empty.
// elements, when given, counts the elements copied.
QString copyDocument(const QString &document, bool withoutText, QString *error = nullptr,
                     GenerationFeedback *feedback = nullptr, qsizetype *elements = nullptr)
{
    QXmlStreamReader reader(document);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    bool seenSvg = false;
    int depth = 0;
    int textDepth = 0; // depth of the text element being left out, if any
    qint64 tokens = 0;
    while (!reader.atEnd()) {
        if (feedback && ++tokens % FeedbackPollInterval == 0) {
            if (feedback->stopped())
                return {};
            feedback->setProgress(int(20 * reader.characterOffset() / qMax<qsizetype>(1, document.size())));
        }
        reader.readNext();
        if (reader.hasError())
            break;
        switch (reader.tokenType()) {
        case QXmlStreamReader::StartElement: {
            if (++depth > maxDepth) {
                reader.raiseError(QStringLiteral("elements nested deeper than %1").arg(maxDepth));
                if (error)
                    *error = SVGModel::tr("元素嵌套超过 %1 层").arg(maxDepth);
                break;
            }
            if (textDepth > 0)
                break;
            if (withoutText && reader.name().compare(QLatin1String("text"), Qt::CaseInsensitive) == 0) {
                textDepth = depth;
                break;
            }
            const QXmlStreamAttributes attributes = reader.attributes();
            if (isSvg(reader.name()) && seenSvg) {
                writer.writeStartElement(QStringLiteral("g"));
                writer.writeAttribute(QStringLiteral("transform"), nestedScale(attributes));
                for (const QXmlStreamAttribute &a : attributes) {
                    const QStringView name = a.name();
                    if (name != QLatin1String("viewBox") && name != QLatin1String("width") && name != QLatin1String("height"))
                        writer.writeAttribute(name.toString(), a.value().toString());
                }
                break;
            }
            seenSvg = seenSvg || isSvg(reader.name());
            if (elements)
                ++*elements;
            writer.writeStartElement(reader.name().toString());
            for (const QXmlStreamAttribute &a : attributes)
                writer.writeAttribute(a.name().toString(), a.value().toString());
            break;
        }
        case QXmlStreamReader::EndElement:
            if (textDepth == 0)
                writer.writeEndElement();
            else if (textDepth == depth)
                textDepth = 0;
            --depth;
            break;
        case QXmlStreamReader::Characters:
            if (textDepth == 0)
                writer.writeCharacters(reader.text().toString());
            break;
        default:
            break;
        }
    }
    if (reader.hasError()) {
        qWarning().noquote() << "flattenNestedSVGs XML error:" << reader.errorString();
        if (error && error->isEmpty())
            *error = reader.error() == QXmlStreamReader::PrematureEndOfDocumentError
                ? SVGModel::tr("文件不完整（第 %1 行后中断）").arg(reader.lineNumber())
                : SVGModel::tr("第 %1 行有 XML 错误").arg(reader.lineNumber());
    } else if (error && !seenSvg) {
        *error = SVGModel::tr("不是 SVG 图形文件");
    }
    // Closing what is open lets the parser use everything read before an error.
    writer.writeEndDocument();
    return QString::fromUtf8(buffer.data());
}

} // namespace

SVGModel::SVGModel(QObject *parent) : QObject(parent) {}

bool SVGModel::loadFile(const QString &filePath, GenerationFeedback *feedback)
{
    m_paths.clear();
    m_error.clear();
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
    // Qt Svg's own parsing cannot be stopped, nor its painting, which
    // the recording device only makes cheap once cancelled: a cancel is
    // heard within the copy of the document, after the parsing, within and
    // after the painting, and within the sampling.
    const auto stage = [feedback](int percent) {
        if (feedback)
            feedback->setProgress(percent);
        return !stopRequested(feedback);
    };
    qsizetype elements = 0;
    const QString document = copyDocument(QString::fromUtf8(data), true, &m_error, feedback, &elements);
    if (!stage(20))
        return false;
    QSvgRenderer renderer;
    if (!renderer.load(document.toUtf8())) {
        if (m_error.isEmpty())
            m_error = tr("不是 SVG 图形文件");
        return false;
    }
    if (!stage(40))
        return false;
    // Qt Svg paints most shapes twice, their fill and their stroke.
    PathRecordingDevice device(feedback, 2 * elements);
    QPainter painter(&device);
    renderer.render(&painter, targetRect(document, renderer));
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
    return copyDocument(document, false);
}
