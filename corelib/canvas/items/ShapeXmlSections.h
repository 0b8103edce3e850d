#pragma once

#include <QCoreApplication>

class GraphicsItem;
class QXmlStreamReader;
class QXmlStreamWriter;

// The child sections every marking shape's project element shares:
// "property" (placement flags and layer), "array" with its "array_offset"
// table, and "fill" (the three fill settings). Each reader starts on its
// section's start tag and leaves the stream on that section's end tag.
class ShapeXmlSections
{
    Q_DECLARE_TR_FUNCTIONS(ShapeXmlSections)
public:
    static void writeProperty(QXmlStreamWriter *xml, const GraphicsItem &item);
    static void writeArray(QXmlStreamWriter *xml, const GraphicsItem &item);
    static void writeFill(QXmlStreamWriter *xml, const GraphicsItem &item);

    // Reads the section the stream stands on when it is one of the three;
    // false, with nothing read, for any other element.
    static bool readCommonSection(QXmlStreamReader *xml, GraphicsItem &item);
    static void readProperty(QXmlStreamReader *xml, GraphicsItem &item);
    // A grid beyond the cell limit is refused and read as one cell.
    static void readArray(QXmlStreamReader *xml, GraphicsItem &item);
    static void readFill(QXmlStreamReader *xml, GraphicsItem &item);
};
