#pragma once

#include "canvas/items/ItemXml.h"
#include "text/VarTextXml.h"

#include <functional>

class GraphicsBaseShape;
class QString;
class QXmlStreamReader;
class QXmlStreamWriter;

// The frame of the project element of a shape with variable text (text,
// barcode, 2D code): the mark and transform attributes, "property" (with
// "m_netCounts"), "array", the shape's own "param", and "fill".
class VarTextShapeXml
{
public:
    // Starts the element and writes everything before "param". form gives
    // the mark attributes, the "property" numbers and the array margins.
    static void writeHead(QXmlStreamWriter *xml, const GraphicsBaseShape &shape, const QString &element,
                          ItemXml::NumberForm form);
    // Writes "fill" and ends the element.
    static void writeTail(QXmlStreamWriter *xml, const GraphicsBaseShape &shape);

    // Reads the element the stream stands on up to its end: the common
    // parts into the shape, "param" through readParam (called on its start
    // tag; it must leave the stream on its end). Children of other names are
    // skipped. Afterwards the shape's network count is the number of network
    // entries read and its serial counter that of the last serial entry.
    using ParamReader = std::function<void(QXmlStreamReader *xml, VarTextXml::ReadState &state)>;
    static void readElement(QXmlStreamReader *xml, GraphicsBaseShape &shape, const ParamReader &readParam);
};
