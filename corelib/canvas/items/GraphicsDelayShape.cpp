/*
 * Keeps a delay as an item without an outline: a number, its kind, and print and interval
 * settings. Saving writes them as attributes of one property element inside delay, and loading
 * looks them up by the same names, so both methods must change together.
 */
#include "canvas/items/GraphicsDelayShape.h"

#include "canvas/items/ItemXml.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

GraphicsDelayShape::GraphicsDelayShape(int delayTime, bool build, QGraphicsItem *parent)
    : GraphicsBaseShape(parent, QRect())
{
    shapeId = DelayShapeId;
    // Without build the delayTime argument is ignored.
    if (build) {
        width = 0;
        height = 0;
        m_delayTime = delayTime;
    }
}

QGraphicsItem *GraphicsDelayShape::duplicate() const
{
    auto *copy = new GraphicsDelayShape(m_delayTime, true, nullptr);
    // The kind travels with the copy: a conveyor delay must not turn into a
    // time delay of the same number.
    copy->m_delayType = m_delayType;
    // The property is looked up by name; if the source has none, the invalid value reads as false
    // and the copy gets an explicit false.
    copy->setProperty("useLayer", property("useLayer").toBool());
    return copy;
}

bool GraphicsDelayShape::saveToXml(QXmlStreamWriter *xml)
{
    xml->writeStartElement(QStringLiteral("delay"));
    xml->writeStartElement(QStringLiteral("property"));
    xml->writeAttribute(QStringLiteral("delayTime"), QStringLiteral("%1").arg(uint(m_delayTime)));
    xml->writeAttribute(QStringLiteral("m_bPrint"), QStringLiteral("%1").arg(print ? 1 : 0));
    xml->writeAttribute(QStringLiteral("m_bInterval"), QStringLiteral("%1").arg(interval ? 1 : 0));
    xml->writeAttribute(QStringLiteral("m_iInterval"), QStringLiteral("%1").arg(intervalCount));
    xml->writeAttribute(QStringLiteral("type"), QStringLiteral("%1").arg(m_delayType));
    xml->writeEndElement();
    xml->writeEndElement();
    return true;
}

bool GraphicsDelayShape::loadFromXml(QXmlStreamReader *xml)
{
    // Ends at the closing tag of the element the reader stands in, so the caller can go on with
    // the next item.
    while (xml->readNextStartElement()) {
        if (xml->name() == QLatin1String("property")) {
            const QXmlStreamAttributes a = xml->attributes();
            m_delayTime = ItemXml::toInt(a, QStringLiteral("delayTime"));
            print = ItemXml::toInt(a, QStringLiteral("m_bPrint")) != 0;
            interval = ItemXml::toInt(a, QStringLiteral("m_bInterval")) != 0;
            intervalCount = ItemXml::toInt(a, QStringLiteral("m_iInterval"));
            m_delayType = ItemXml::toInt(a, QStringLiteral("type"));
        }
        // Moves past the child's end tag, whether it was read or is unknown. Without this, the
        // next readNextStartElement would meet that end tag, return false and stop the loop early.
        xml->skipCurrentElement();
    }
    return true;
}
