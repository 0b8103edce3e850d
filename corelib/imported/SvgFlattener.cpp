#include "imported/SvgFlattener.h"

#include "GenerationFeedback.h"
#include "imported/SVGModel.h"
#include "imported/SvgAspectRatio.h"
#include "imported/SvgUnits.h"

#include <QBuffer>
#include <QDebug>
#include <QList>
#include <QRegularExpression>
#include <QTransform>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using SvgAttributes = QList<QPair<QString, QString>>;

const QLatin1String svgNamespace("http://www.w3.org/2000/svg");
const QLatin1String xlinkNamespace("http://www.w3.org/1999/xlink");

bool svgNamed(QStringView name, const char *what)
{
    return name.compare(QLatin1String(what), Qt::CaseInsensitive) == 0;
}

QString svgNumberText(double value)
{
    return QString::number(value, 'g', 15);
}

QString svgMatrixText(const QTransform &t)
{
    return QStringLiteral("matrix(%1 %2 %3 %4 %5 %6)")
        .arg(svgNumberText(t.m11()), svgNumberText(t.m12()), svgNumberText(t.m21()), svgNumberText(t.m22()),
             svgNumberText(t.dx()), svgNumberText(t.dy()));
}

// A view box of positive width and height; nothing for one in error or of
// no size.
std::optional<QRectF> svgViewBox(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    const QStringList parts = text.trimmed().split(separators, Qt::SkipEmptyParts);
    if (parts.size() != 4)
        return std::nullopt;
    double v[4];
    for (int i = 0; i < 4; ++i) {
        const std::optional<double> n = SvgUnits::number(parts.at(i));
        if (!n)
            return std::nullopt;
        v[i] = *n;
    }
    if (!(v[2] > 0) || !(v[3] > 0))
        return std::nullopt;
    return QRectF(v[0], v[1], v[2], v[3]);
}

// The element's font size: its attribute, or the declaration in its style.
std::optional<double> svgFontSize(const SvgAttributes &attributes, const SvgUnits &parent)
{
    std::optional<double> size;
    for (const auto &a : attributes) {
        if (a.first == QLatin1String("font-size"))
            size = parent.fontSize(a.second);
    }
    for (const auto &a : attributes) {
        if (a.first != QLatin1String("style"))
            continue;
        for (const QString &declaration : a.second.split(QLatin1Char(';'))) {
            const qsizetype colon = declaration.indexOf(QLatin1Char(':'));
            if (colon > 0
                && declaration.left(colon).trimmed().compare(QLatin1String("font-size"), Qt::CaseInsensitive) == 0) {
                if (const std::optional<double> styled = parent.fontSize(declaration.mid(colon + 1)))
                    size = styled;
            }
        }
    }
    return size;
}

QString svgValue(const SvgAttributes &attributes, const char *name)
{
    for (const auto &a : attributes) {
        if (a.first == QLatin1String(name))
            return a.second;
    }
    return {};
}

bool svgHas(const SvgAttributes &attributes, const char *name)
{
    for (const auto &a : attributes) {
        if (a.first == QLatin1String(name))
            return true;
    }
    return false;
}

// The attributes of an svg element that its group's transform takes over.
bool placesViewport(const QString &attribute)
{
    static const QStringList placing{QStringLiteral("width"),    QStringLiteral("height"),
                                     QStringLiteral("viewBox"),  QStringLiteral("preserveAspectRatio"),
                                     QStringLiteral("x"),        QStringLiteral("y"),
                                     QStringLiteral("transform")};
    return placing.contains(attribute);
}

// One written element's place: the units its children use, and how many
// elements it opened (the outer svg opens a group too).
struct SvgFrame
{
    SvgUnits units;
    int opened = 0;
};

class SvgCopier
{
public:
    SvgCopier(const QString &document, bool withoutText, GenerationFeedback *feedback)
        : m_document(document)
        , m_reader(document)
        , m_withoutText(withoutText)
        , m_feedback(feedback)
    {
        m_buffer.open(QIODevice::WriteOnly);
        m_writer.setDevice(&m_buffer);
    }

    SvgFlattener::Copy run();

private:
    void startElement();
    void endElement();
    // The element's attributes of the document's own, by local name, with
    // one link.
    SvgAttributes ownAttributes() const;
    // What the element becomes; false when it is left out with what it holds.
    bool writeElement(const QString &name, SvgAttributes attributes, SvgUnits units);
    void writeOuterSvg(SvgAttributes attributes, SvgUnits &units);
    bool writeNestedSvg(SvgAttributes attributes, SvgUnits &units);
    bool resolveShape(const QString &name, SvgAttributes &attributes, const SvgUnits &units) const;
    void write(const QString &name, const SvgAttributes &attributes);
    void skipElement() { m_skipDepth = m_depth; }
    const SvgUnits &units() const { return m_frames.isEmpty() ? m_rootUnits : m_frames.constLast().units; }

    const QString &m_document;
    QXmlStreamReader m_reader;
    QBuffer m_buffer;
    QXmlStreamWriter m_writer;
    bool m_withoutText;
    GenerationFeedback *m_feedback;
    SvgFlattener::Copy m_copy;
    QList<SvgFrame> m_frames;
    SvgUnits m_rootUnits;
    bool m_seenSvg = false;
    QString m_rootNamespace;
    int m_depth = 0;
    int m_skipDepth = 0;       // depth of the element being left out, if any
    int m_unrenderedDepth = 0; // depth of the defs-like element we are in, if any
};

SvgFlattener::Copy SvgCopier::run()
{
    qint64 tokens = 0;
    while (!m_reader.atEnd()) {
        if (m_feedback && ++tokens % FeedbackPollInterval == 0) {
            if (m_feedback->stopped())
                return {};
            m_feedback->setProgress(int(20 * m_reader.characterOffset() / qMax<qsizetype>(1, m_document.size())));
        }
        m_reader.readNext();
        if (m_reader.hasError())
            break;
        switch (m_reader.tokenType()) {
        case QXmlStreamReader::StartElement: startElement(); break;
        case QXmlStreamReader::EndElement: endElement(); break;
        case QXmlStreamReader::Characters:
            if (m_skipDepth == 0)
                m_writer.writeCharacters(m_reader.text().toString());
            break;
        default: break;
        }
    }
    if (m_reader.hasError()) {
        qWarning().noquote() << "flattenNestedSVGs XML error:" << m_reader.errorString();
        if (m_copy.error.isEmpty())
            m_copy.error = m_reader.error() == QXmlStreamReader::PrematureEndOfDocumentError
                ? SVGModel::tr("文件不完整（第 %1 行后中断）").arg(m_reader.lineNumber())
                : SVGModel::tr("第 %1 行有 XML 错误").arg(m_reader.lineNumber());
    } else if (!m_seenSvg) {
        m_copy.error = SVGModel::tr("不是 SVG 图形文件");
    }
    // Closing what is open lets the parser use everything read before an error.
    m_writer.writeEndDocument();
    m_copy.document = QString::fromUtf8(m_buffer.data());
    return m_copy;
}

void SvgCopier::startElement()
{
    if (++m_depth > SvgFlattener::maxDepth) {
        m_reader.raiseError(QStringLiteral("elements nested deeper than %1").arg(SvgFlattener::maxDepth));
        m_copy.error = SVGModel::tr("元素嵌套超过 %1 层").arg(SvgFlattener::maxDepth);
        return;
    }
    if (m_skipDepth > 0)
        return;
    const QString name = m_reader.name().toString();
    const QString space = m_reader.namespaceUri().toString();
    if (m_depth == 1)
        m_rootNamespace = space;
    // Editors keep their own elements beside the drawing; of the same local
    // name as a shape they would be drawn.
    if (!space.isEmpty() && space != m_rootNamespace && space != svgNamespace) {
        skipElement();
        return;
    }
    const bool rendered = m_unrenderedDepth == 0;
    if (svgNamed(name, "text")) {
        m_copy.texts += rendered ? 1 : 0;
        if (m_withoutText) {
            skipElement();
            return;
        }
    }
    // A picture gives no outline to mark.
    if (svgNamed(name, "image")) {
        m_copy.images += rendered ? 1 : 0;
        skipElement();
        return;
    }
    if (rendered
        && (svgNamed(name, "defs") || svgNamed(name, "symbol") || svgNamed(name, "clipPath") || svgNamed(name, "mask")
            || svgNamed(name, "pattern") || svgNamed(name, "marker")))
        m_unrenderedDepth = m_depth;

    const SvgAttributes attributes = ownAttributes();
    SvgUnits here = units();
    if (const std::optional<double> size = svgFontSize(attributes, here))
        here = here.withFontSize(*size);
    if (!writeElement(name, attributes, here)) {
        skipElement();
        if (m_unrenderedDepth == m_depth)
            m_unrenderedDepth = 0;
    }
}

void SvgCopier::endElement()
{
    if (m_skipDepth > 0) {
        if (m_skipDepth == m_depth)
            m_skipDepth = 0;
        --m_depth;
        return;
    }
    if (!m_frames.isEmpty()) {
        for (int i = m_frames.constLast().opened; i > 0; --i)
            m_writer.writeEndElement();
        m_frames.removeLast();
    }
    if (m_unrenderedDepth == m_depth)
        m_unrenderedDepth = 0;
    --m_depth;
}

SvgAttributes SvgCopier::ownAttributes() const
{
    SvgAttributes own;
    QString href;
    QString xlinkHref;
    for (const QXmlStreamAttribute &a : m_reader.attributes()) {
        const QStringView space = a.namespaceUri();
        const QString name = a.name().toString();
        if (space == xlinkNamespace && name == QLatin1String("href"))
            xlinkHref = a.value().toString();
        else if (!space.isEmpty() && space != svgNamespace)
            continue;
        else if (name == QLatin1String("href"))
            href = a.value().toString();
        else
            own.append({name, a.value().toString()});
    }
    if (!href.isEmpty() || !xlinkHref.isEmpty())
        own.append({QStringLiteral("href"), href.isEmpty() ? xlinkHref : href});
    return own;
}

bool SvgCopier::writeElement(const QString &name, SvgAttributes attributes, SvgUnits units)
{
    if (svgNamed(name, "svg")) {
        if (!m_seenSvg) {
            m_seenSvg = true;
            writeOuterSvg(attributes, units);
            return true;
        }
        return writeNestedSvg(attributes, units);
    }
    if (!resolveShape(name, attributes, units))
        return false;
    write(name, attributes);
    m_frames.append({units, 1});
    return true;
}

void SvgCopier::writeOuterSvg(SvgAttributes attributes, SvgUnits &units)
{
    // A size in percent is one of the page the drawing would be shown on,
    // which a file has not: such a size counts as none.
    const auto size = [&](const char *name, SvgUnits::Axis axis) -> std::optional<double> {
        const QString text = svgValue(attributes, name);
        if (text.contains(QLatin1Char('%')))
            return std::nullopt;
        const std::optional<double> value = units.length(text, axis);
        return value && *value > 0 ? value : std::nullopt;
    };
    std::optional<double> width = size("width", SvgUnits::Axis::Horizontal);
    std::optional<double> height = size("height", SvgUnits::Axis::Vertical);
    const std::optional<QRectF> viewBox = svgViewBox(svgValue(attributes, "viewBox"));
    QTransform placed;
    if (viewBox) {
        // Without a size the view box's proportions give the missing side.
        if (!width && !height) {
            width = viewBox->width();
            height = viewBox->height();
        } else if (!width) {
            width = *height * viewBox->width() / viewBox->height();
        } else if (!height) {
            height = *width * viewBox->height() / viewBox->width();
        }
        placed = SvgAspectRatio::parse(svgValue(attributes, "preserveAspectRatio"))
                     .viewBoxTransform(*viewBox, QRectF(0, 0, *width, *height));
        units = units.withViewport(viewBox->size());
    } else {
        // User units are pixels as they stand; the size only gives
        // percentages their measure, that of an image with none (300 by
        // 150) where it is missing.
        units = units.withViewport(QSizeF(width.value_or(300), height.value_or(150)));
    }
    const QString own = svgValue(attributes, "transform").trimmed();
    write(QStringLiteral("svg"),
          {{QStringLiteral("width"), QStringLiteral("1")},
           {QStringLiteral("height"), QStringLiteral("1")},
           {QStringLiteral("viewBox"), QStringLiteral("0 0 1 1")}});
    for (const auto &a : attributes) {
        if (!placesViewport(a.first))
            m_writer.writeAttribute(a.first, a.second);
    }
    m_writer.writeStartElement(QStringLiteral("g"));
    m_writer.writeAttribute(QStringLiteral("transform"),
                            (own.isEmpty() ? QString() : own + QLatin1Char(' ')) + svgMatrixText(placed));
    m_frames.append({units, 2});
}

bool SvgCopier::writeNestedSvg(SvgAttributes attributes, SvgUnits &units)
{
    const SvgUnits outer = units;
    const double x = outer.length(svgValue(attributes, "x"), SvgUnits::Axis::Horizontal).value_or(0);
    const double y = outer.length(svgValue(attributes, "y"), SvgUnits::Axis::Vertical).value_or(0);
    // A missing or negative size is the whole of the viewport around it.
    const auto size = [&](const char *name, SvgUnits::Axis axis, double whole) {
        const std::optional<double> value = outer.length(svgValue(attributes, name), axis);
        return value && *value >= 0 ? *value : whole;
    };
    const double width = size("width", SvgUnits::Axis::Horizontal, outer.viewport().width());
    const double height = size("height", SvgUnits::Axis::Vertical, outer.viewport().height());
    // A viewport of no size shows nothing.
    if (!(width > 0) || !(height > 0))
        return false;
    const std::optional<QRectF> viewBox = svgViewBox(svgValue(attributes, "viewBox"));
    QTransform placed = QTransform::fromTranslate(x, y);
    if (viewBox) {
        placed = SvgAspectRatio::parse(svgValue(attributes, "preserveAspectRatio"))
                     .viewBoxTransform(*viewBox, QRectF(x, y, width, height));
        units = units.withViewport(viewBox->size());
    } else {
        units = units.withViewport(QSizeF(width, height));
    }
    const QString own = svgValue(attributes, "transform").trimmed();
    write(
        QStringLiteral("g"),
        {{QStringLiteral("transform"), (own.isEmpty() ? QString() : own + QLatin1Char(' ')) + svgMatrixText(placed)}});
    for (const auto &a : attributes) {
        if (!placesViewport(a.first))
            m_writer.writeAttribute(a.first, a.second);
    }
    m_frames.append({units, 1});
    return true;
}

// Resolves the lengths of shapes and uses into user units; false for a
// shape of no size, which draws nothing.
bool SvgCopier::resolveShape(const QString &name, SvgAttributes &attributes, const SvgUnits &units) const
{
    const auto length = [&](const char *attribute, SvgUnits::Axis axis) {
        return units.length(svgValue(attributes, attribute), axis);
    };
    const auto set = [&](const char *attribute, std::optional<double> value) {
        attributes.removeIf(
            [attribute](const QPair<QString, QString> &a) { return a.first == QLatin1String(attribute); });
        if (value)
            attributes.append({QLatin1String(attribute), svgNumberText(*value)});
    };
    const auto position = [&](const char *attribute, SvgUnits::Axis axis) {
        if (svgHas(attributes, attribute))
            set(attribute, length(attribute, axis));
    };
    // A negative radius is in error, as is one that is no length: either
    // counts as not given.
    const auto radius = [&](const char *attribute, SvgUnits::Axis axis) -> std::optional<double> {
        const std::optional<double> r = length(attribute, axis);
        return r && *r >= 0 ? r : std::nullopt;
    };
    if (svgNamed(name, "rect")) {
        const std::optional<double> width = length("width", SvgUnits::Axis::Horizontal);
        const std::optional<double> height = length("height", SvgUnits::Axis::Vertical);
        if (!width || !height || !(*width > 0) || !(*height > 0))
            return false;
        std::optional<double> rx = radius("rx", SvgUnits::Axis::Horizontal);
        std::optional<double> ry = radius("ry", SvgUnits::Axis::Vertical);
        // A radius not given is the other one; neither, square corners.
        if (!rx)
            rx = ry;
        if (!ry)
            ry = rx;
        const double cornerX = std::min(rx.value_or(0), *width / 2);
        const double cornerY = std::min(ry.value_or(0), *height / 2);
        const bool rounded = cornerX > 0 && cornerY > 0;
        position("x", SvgUnits::Axis::Horizontal);
        position("y", SvgUnits::Axis::Vertical);
        set("width", width);
        set("height", height);
        set("rx", rounded ? std::optional<double>(cornerX) : std::nullopt);
        set("ry", rounded ? std::optional<double>(cornerY) : std::nullopt);
        return true;
    }
    if (svgNamed(name, "circle")) {
        const std::optional<double> r = length("r", SvgUnits::Axis::Diagonal);
        if (!r || !(*r > 0))
            return false;
        position("cx", SvgUnits::Axis::Horizontal);
        position("cy", SvgUnits::Axis::Vertical);
        set("r", r);
        return true;
    }
    if (svgNamed(name, "ellipse")) {
        std::optional<double> rx = radius("rx", SvgUnits::Axis::Horizontal);
        std::optional<double> ry = radius("ry", SvgUnits::Axis::Vertical);
        if (!rx)
            rx = ry;
        if (!ry)
            ry = rx;
        if (!rx || !(*rx > 0) || !(*ry > 0))
            return false;
        position("cx", SvgUnits::Axis::Horizontal);
        position("cy", SvgUnits::Axis::Vertical);
        set("rx", rx);
        set("ry", ry);
        return true;
    }
    if (svgNamed(name, "line")) {
        position("x1", SvgUnits::Axis::Horizontal);
        position("y1", SvgUnits::Axis::Vertical);
        position("x2", SvgUnits::Axis::Horizontal);
        position("y2", SvgUnits::Axis::Vertical);
        return true;
    }
    if (svgNamed(name, "use")) {
        position("x", SvgUnits::Axis::Horizontal);
        position("y", SvgUnits::Axis::Vertical);
        position("width", SvgUnits::Axis::Horizontal);
        position("height", SvgUnits::Axis::Vertical);
    }
    return true;
}

void SvgCopier::write(const QString &name, const SvgAttributes &attributes)
{
    ++m_copy.elements;
    m_writer.writeStartElement(name);
    for (const auto &a : attributes)
        m_writer.writeAttribute(a.first, a.second);
}

} // namespace

SvgFlattener::Copy SvgFlattener::flatten(const QString &document, bool withoutText, GenerationFeedback *feedback)
{
    return SvgCopier(document, withoutText, feedback).run();
}
