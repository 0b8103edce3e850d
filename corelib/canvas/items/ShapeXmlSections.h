#pragma once

#include <QCoreApplication>
#include <QList>
#include <QPolygonF>
#include <QString>

#include "canvas/items/ItemXml.h"

class GraphicsItem;
class QXmlStreamReader;
class QXmlStreamWriter;

// The child sections every marking shape's project element shares:
// "property" (placement flags and layer), "array" with its "array_offset"
// table, and "fill" (the three fill settings, numbered, and the item's own
// fill record without a number). Each reader starts on its section's start
// tag and leaves the stream on that section's end tag.
class ShapeXmlSections
{
    Q_DECLARE_TR_FUNCTIONS(ShapeXmlSections)
public:
    // form: the numbers of "property"; withNetCount adds "m_netCounts", which
    // only shapes with variable text write (it is never read back).
    static void writeProperty(QXmlStreamWriter *xml, const GraphicsItem &item,
                              ItemXml::NumberForm form = ItemXml::NumberForm::SixDigits, bool withNetCount = false);
    // marginForm: the two margins; the offsets always have 6 digits.
    static void writeArray(QXmlStreamWriter *xml, const GraphicsItem &item,
                           ItemXml::NumberForm marginForm = ItemXml::NumberForm::SixDigits);
    static void writeFill(QXmlStreamWriter *xml, const GraphicsItem &item);

    // Reads the section the stream stands on when it is one of the three;
    // false, with nothing read, for any other element.
    static bool readCommonSection(QXmlStreamReader *xml, GraphicsItem &item);
    static void readProperty(QXmlStreamReader *xml, GraphicsItem &item);
    // A grid beyond the cell limit is refused and read as one cell.
    static void readArray(QXmlStreamReader *xml, GraphicsItem &item);
    static void readFill(QXmlStreamReader *xml, GraphicsItem &item);

    // A polygon list: an element of the given name with "len", holding one
    // "data<i>" child per polygon with its "len" and points "x<j>", "y<j>".
    static void writePolygons(QXmlStreamWriter *xml, const QString &name, const QList<QPolygonF> &polygons);
    // The polygons of such an element, the reader on its start; children past
    // its "len" or out of order are skipped.
    static QList<QPolygonF> readPolygons(QXmlStreamReader *xml);
};
