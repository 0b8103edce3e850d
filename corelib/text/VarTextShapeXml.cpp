/*
 * Writes and reads the frame that shapes with variable text share, leaving "param" to the caller.
 * A caller writes the head, then its own "param", then the tail, which closes the element the head
 * opened. Reading takes the attributes first and then the children in whatever order they come,
 * gathering the counts in one state that is copied to the shape at the end.
 */
#include "text/VarTextShapeXml.h"

#include "canvas/items/GraphicsBaseShape.h"
#include "canvas/items/ShapeXmlSections.h"
#include "canvas/scene/DrawOrder.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

void VarTextShapeXml::writeHead(QXmlStreamWriter *xml, const GraphicsBaseShape &shape, const QString &element,
                                ItemXml::NumberForm form)
{
    const auto number = [form](double value) { return ItemXml::number(value, form); };
    const MARK_PARAM &mark = shape.markParam;
    xml->writeStartElement(element);
    xml->writeAttribute(QStringLiteral("rotate"), number(shape.rotation()));
    xml->writeAttribute(QStringLiteral("x"), number(shape.pos().x()));
    xml->writeAttribute(QStringLiteral("y"), number(shape.pos().y()));
    xml->writeAttribute(QStringLiteral("z"), number(DrawOrder::fileZ(&shape)));
    xml->writeAttribute(QStringLiteral("DPI"), number(mark.DPI));
    xml->writeAttribute(QStringLiteral("SPEED"), number(mark.SPEED));
    xml->writeAttribute(QStringLiteral("DDELAY"), number(mark.DDELAY));
    xml->writeAttribute(QStringLiteral("REPEAT"), number(mark.REPEAT));
    xml->writeAttribute(QStringLiteral("POWER_MAX"), number(mark.POWER_MAX));
    xml->writeAttribute(QStringLiteral("POWER_MIN"), number(mark.POWER_MIN));
    xml->writeAttribute(QStringLiteral("FREQ"), number(mark.FREQ));
    // Written as an integer, so form has no effect on it.
    xml->writeAttribute(QStringLiteral("BLUE_LIGHT"), ItemXml::integer(mark.BLUE_LIGHT));
    xml->writeAttribute(QStringLiteral("PLUSE"), number(mark.PLUSE));
    xml->writeAttribute(QStringLiteral("MSPEED"), number(mark.MSPEED));
    // Has to stay ahead of the sections below: QXmlStreamWriter accepts attributes only until the
    // first child is written.
    shape.writeTransformXml(xml);
    ShapeXmlSections::writeProperty(xml, shape, form, true);
    ShapeXmlSections::writeArray(xml, shape, form);
}

void VarTextShapeXml::writeTail(QXmlStreamWriter *xml, const GraphicsBaseShape &shape)
{
    ShapeXmlSections::writeFill(xml, shape);
    xml->writeEndElement();
}

void VarTextShapeXml::readElement(QXmlStreamReader *xml, GraphicsBaseShape &shape, const ParamReader &readParam)
{
    shape.netCount = 0;
    // Both attribute readers run before the loop, because readNextStartElement moves the stream
    // off the start tag that carries the attributes.
    readMarkParamXml(&shape, xml);
    shape.readTransformXml(xml);
    VarTextXml::ReadState state;
    while (xml->readNextStartElement()) {
        // Every reader leaves the stream on its child's end, so nothing in a
        // child can reach past this element.
        if (ShapeXmlSections::readCommonSection(xml, shape))
            continue;
        if (xml->name() == QLatin1String("param"))
            readParam(xml, state);
        else
            xml->skipCurrentElement();
    }
    // "m_netCounts" in "property" is not trusted: the entries are counted.
    shape.netCount = state.netCount;
    // Without a serial entry the shape keeps the counter it had.
    if (state.serialRead)
        shape.serialCounter = state.serialCounter;
}
