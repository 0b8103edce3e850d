#include "imported/SvgFlattener.h"

#include "GenerationFeedback.h"
#include "imported/SVGModel.h"
#include "imported/SvgAspectRatio.h"
#include "imported/SvgReferences.h"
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

const QLatin1String svgNamespace("http://www.w3.org/2000/svg");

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

// Where a viewport puts the content of an svg element or a symbol of these
// attributes: its view box fitted as preserveAspectRatio says, or without
// one moved to the viewport's corner. units take the measure of
// percentages within.
QTransform placeViewport(const SvgAttributes &attributes, const QRectF &viewport, SvgUnits &units)
{
    const std::optional<QRectF> viewBox = svgViewBox(svgValue(attributes, "viewBox"));
    if (!viewBox) {
        units = units.withViewport(viewport.size());
        return QTransform::fromTranslate(viewport.x(), viewport.y());
    }
    units = units.withViewport(viewBox->size());
    return SvgAspectRatio::parse(svgValue(attributes, "preserveAspectRatio")).viewBoxTransform(*viewBox, viewport);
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

// One written element's place: the units its children use, how many
// elements it opened (the outer svg and a symbol drawn open a group too),
// and its id, which a use within it cannot draw.
struct SvgFrame
{
    SvgUnits units;
    int opened = 0;
    QString id;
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
    void startElement(const QString &name, const QString &space, const SvgAttributes &attributes);
    void endElement();
    void characters(const QString &text);
    // What the element becomes; false when it is left out with what it holds.
    bool writeElement(const QString &name, SvgAttributes attributes, SvgUnits units);
    void writeOuterSvg(SvgAttributes attributes, SvgUnits &units);
    bool writeNestedSvg(SvgAttributes attributes, SvgUnits &units);
    // A use Qt Svg cannot draw as the format means it, drawn here; true
    // when the use is done with, drawn or named as not read.
    bool takeUse(const SvgAttributes &attributes, const SvgUnits &units, bool rendered);
    // Draws a symbol, or an element within one, where the use places it;
    // false when it cannot be drawn there: it holds the use, or its copy
    // would nest too deep or copy too much.
    bool drawContent(int index, const SvgAttributes &use, const SvgUnits &units);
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
    SvgReferences m_references;
    QList<SvgFrame> m_frames;
    SvgUnits m_rootUnits;
    bool m_seenSvg = false;
    QString m_rootNamespace;
    int m_depth = 0;
    int m_skipDepth = 0;       // depth of the element being left out, if any
    int m_unrenderedDepth = 0; // depth of the defs-like element we are in, if any
    QList<int> m_drawing;      // what is being copied, outermost first
    qsizetype m_copied = 0;    // elements written for uses of symbols
};

SvgFlattener::Copy SvgCopier::run()
{
    // Only a document with uses or symbols needs to be read twice.
    if ((m_document.contains(QLatin1String("use"), Qt::CaseInsensitive)
         || m_document.contains(QLatin1String("symbol"), Qt::CaseInsensitive))
        && !m_references.collect(m_document, SvgFlattener::maxDepth, m_feedback))
        return {};
    qint64 tokens = 0;
    while (!m_reader.atEnd()) {
        if (m_feedback && ++tokens % FeedbackPollInterval == 0) {
            if (m_feedback->stopped())
                return {};
            m_feedback->setProgress(10 + int(10 * m_reader.characterOffset() / qMax<qsizetype>(1, m_document.size())));
        }
        m_reader.readNext();
        if (m_reader.hasError())
            break;
        switch (m_reader.tokenType()) {
        case QXmlStreamReader::StartElement:
            startElement(m_reader.name().toString(), m_reader.namespaceUri().toString(),
                         SvgReferences::ownAttributes(m_reader.attributes()));
            break;
        case QXmlStreamReader::EndElement: endElement(); break;
        case QXmlStreamReader::Characters: characters(m_reader.text().toString()); break;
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

void SvgCopier::startElement(const QString &name, const QString &space, const SvgAttributes &attributes)
{
    if (++m_depth > SvgFlattener::maxDepth) {
        m_reader.raiseError(QStringLiteral("elements nested deeper than %1").arg(SvgFlattener::maxDepth));
        m_copy.error = SVGModel::tr("元素嵌套超过 %1 层").arg(SvgFlattener::maxDepth);
        return;
    }
    if (m_skipDepth > 0)
        return;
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
    // Qt Svg would draw a symbol's content where it stands; uses draw it
    // where they place it.
    if (svgNamed(name, "symbol")) {
        skipElement();
        return;
    }
    if (rendered
        && (svgNamed(name, "defs") || svgNamed(name, "clipPath") || svgNamed(name, "mask") || svgNamed(name, "pattern")
            || svgNamed(name, "marker")))
        m_unrenderedDepth = m_depth;

    SvgUnits here = units();
    if (const std::optional<double> size = svgFontSize(attributes, here))
        here = here.withFontSize(*size);
    // The use's children only describe it.
    if (svgNamed(name, "use") && takeUse(attributes, here, rendered)) {
        skipElement();
        return;
    }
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

void SvgCopier::characters(const QString &text)
{
    if (m_skipDepth == 0)
        m_writer.writeCharacters(text);
}

bool SvgCopier::takeUse(const SvgAttributes &attributes, const SvgUnits &units, bool rendered)
{
    const QString link = svgValue(attributes, "href");
    // Without a link a use draws nothing, by its format and Qt Svg alike.
    if (link.isEmpty())
        return true;
    const SvgReferences::Target *target = m_references.target(link);
    const QString id = link.trimmed().mid(1);
    const bool loop = target
        && std::any_of(m_frames.cbegin(), m_frames.cend(), [&id](const SvgFrame &frame) { return frame.id == id; });
    // Another file's content, an element the document lacks, or one
    // holding the use itself: what it stands for is not drawn.
    if (!target || loop) {
        m_copy.references += rendered ? 1 : 0;
        return true;
    }
    if (target->content >= 0) {
        if (!drawContent(target->content, attributes, units))
            m_copy.references += rendered ? 1 : 0;
        return true;
    }
    if (rendered) {
        m_copy.texts += target->texts;
        m_copy.images += target->images;
    }
    // Pictures and texts left out leave nothing to refer to; another
    // vocabulary's element draws nothing.
    return target->kind == SvgReferences::Kind::Image || target->kind == SvgReferences::Kind::Foreign
        || (target->kind == SvgReferences::Kind::Text && m_withoutText);
}

bool SvgCopier::drawContent(int index, const SvgAttributes &use, const SvgUnits &units)
{
    const SvgReferences::Content &content = m_references.content(index);
    if (content.end < 0 || m_drawing.contains(index))
        return false;
    const SvgReferences::Cost cost = m_references.cost(index);
    if (m_depth + cost.depth > SvgFlattener::maxDepth || m_copied + cost.elements > SvgFlattener::maxCopiedElements)
        return false;

    const auto length = [&units](const SvgAttributes &attributes, const char *name, SvgUnits::Axis axis) {
        return units.length(svgValue(attributes, name), axis);
    };
    SvgUnits inside = units;
    QTransform placed;
    if (content.symbol) {
        // A symbol is drawn as an svg element would be in the use's place,
        // sized by the use's width and height, else the symbol's own, else
        // the whole of the viewport around it.
        const auto size = [&](const char *name, SvgUnits::Axis axis, double whole) {
            for (const SvgAttributes *attributes : {&use, &content.attributes}) {
                const std::optional<double> value = length(*attributes, name, axis);
                if (value && *value >= 0)
                    return *value;
            }
            return whole;
        };
        const double width = size("width", SvgUnits::Axis::Horizontal, units.viewport().width());
        const double height = size("height", SvgUnits::Axis::Vertical, units.viewport().height());
        // A viewport of no size shows nothing, as the format means it.
        if (!(width > 0) || !(height > 0))
            return true;
        const QRectF viewport(length(content.attributes, "x", SvgUnits::Axis::Horizontal).value_or(0),
                              length(content.attributes, "y", SvgUnits::Axis::Vertical).value_or(0), width, height);
        placed = placeViewport(content.attributes, viewport, inside);
        if (const std::optional<double> fontSize = svgFontSize(content.attributes, units))
            inside = inside.withFontSize(*fontSize);
    }

    // The use's group: its own transform, then its place; what it sets of
    // style is inherited by what it draws.
    const QString own = svgValue(use, "transform").trimmed();
    const QTransform moved = QTransform::fromTranslate(length(use, "x", SvgUnits::Axis::Horizontal).value_or(0),
                                                       length(use, "y", SvgUnits::Axis::Vertical).value_or(0));
    SvgAttributes outer{
        {QStringLiteral("transform"), (own.isEmpty() ? QString() : own + QLatin1Char(' ')) + svgMatrixText(moved)}};
    for (const auto &a : use) {
        if (!placesViewport(a.first) && a.first != QLatin1String("href"))
            outer.append(a);
    }
    write(QStringLiteral("g"), outer);
    m_drawing.append(index);
    // A symbol's content within a group of the symbol's own, a level the
    // copy's cost counts.
    const int groups = content.symbol ? 2 : 1;
    if (content.symbol) {
        SvgAttributes inner{{QStringLiteral("transform"), svgMatrixText(placed)}};
        for (const auto &a : content.attributes) {
            if (!placesViewport(a.first) && a.first != QLatin1String("id"))
                inner.append(a);
        }
        write(QStringLiteral("g"), inner);
        ++m_depth;
    }
    m_frames.append({inside, groups, svgValue(use, "id")});
    const QList<SvgReferences::Token> &tokens = m_references.tokens();
    for (qsizetype i = content.begin; i < content.end && !m_reader.hasError(); ++i) {
        const SvgReferences::Token &token = tokens.at(i);
        switch (token.type) {
        case SvgReferences::Token::Start: startElement(token.name, token.space, token.attributes); break;
        case SvgReferences::Token::End: endElement(); break;
        case SvgReferences::Token::Characters: characters(token.text); break;
        }
    }
    m_depth -= groups - 1;
    m_drawing.removeLast();
    if (!m_reader.hasError()) {
        for (int i = 0; i < groups; ++i)
            m_writer.writeEndElement();
        m_frames.removeLast();
    }
    return true;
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
    m_frames.append({units, 1, svgValue(attributes, "id")});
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
    m_frames.append({units, 2, svgValue(attributes, "id")});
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
    const QTransform placed = placeViewport(attributes, QRectF(x, y, width, height), units);
    const QString own = svgValue(attributes, "transform").trimmed();
    write(
        QStringLiteral("g"),
        {{QStringLiteral("transform"), (own.isEmpty() ? QString() : own + QLatin1Char(' ')) + svgMatrixText(placed)}});
    for (const auto &a : attributes) {
        if (!placesViewport(a.first) && !(a.first == QLatin1String("id") && !m_drawing.isEmpty()))
            m_writer.writeAttribute(a.first, a.second);
    }
    m_frames.append({units, 1, svgValue(attributes, "id")});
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
    // Every copy would repeat the ids of what it holds, which uses draw
    // from the symbol anyway.
    const bool copy = !m_drawing.isEmpty();
    m_copied += copy ? 1 : 0;
    for (const auto &a : attributes) {
        if (!(copy && a.first == QLatin1String("id")))
            m_writer.writeAttribute(a.first, a.second);
    }
}

} // namespace

SvgFlattener::Copy SvgFlattener::flatten(const QString &document, bool withoutText, GenerationFeedback *feedback)
{
    return SvgCopier(document, withoutText, feedback).run();
}
