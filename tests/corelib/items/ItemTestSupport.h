#pragma once

#include "canvas/items/GraphicsBaseShape.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

// A marking shape with a fixed outline that bakes on rebuild, the way the
// shapes imported from files do.
class BakedShape : public GraphicsBaseShape
{
public:
    explicit BakedShape(const QPainterPath &path, int id = VectorFileShapeId)
        : GraphicsBaseShape(nullptr, QRect(QPoint(-200, -200), QPoint(200, 200)))
    {
        shapeId = id;
        setPath(path);
        bakeTransform();
    }
    void rebuild() override { bakeTransform(); }

    static QPainterPath rectPath(double w, double h)
    {
        QPainterPath path;
        path.addRect(QRectF(-w / 2, -h / 2, w, h));
        return path;
    }
};

// Writes one item element inside a "canvas" element.
template <typename Item>
QString saveElement(Item *item)
{
    QString text;
    QXmlStreamWriter writer(&text);
    writer.writeStartElement(QStringLiteral("canvas"));
    item->saveToXml(&writer);
    writer.writeEndElement();
    return text;
}

// Reads the first element inside "canvas" into the item; true when the
// loader returned true and left the reader on that element's end.
template <typename Item>
bool loadElement(const QString &text, Item *item)
{
    QXmlStreamReader reader(text);
    if (!reader.readNextStartElement() || !reader.readNextStartElement())
        return false;
    const QString name = reader.name().toString();
    const bool ok = item->loadFromXml(&reader);
    return ok && reader.isEndElement() && reader.name() == name;
}

// Attributes of the first element inside "canvas".
inline QXmlStreamAttributes firstElementAttributes(const QString &text)
{
    QXmlStreamReader reader(text);
    reader.readNextStartElement();
    reader.readNextStartElement();
    return reader.attributes();
}

// Attribute helpers for elements written by hand in a test.
inline QString attributesOf(const QXmlStreamAttributes &attributes, const QString &name)
{
    return attributes.value(name).toString();
}
