#pragma once

class GraphicsBaseShape;
class QXmlStreamReader;
class QXmlStreamWriter;

// The sections every shape element of the canvas document carries in the
// same form: "property" (angle, shear, mirrors, print, interval, layer),
// "array" with its "array_offset" cells, and "fill" with the three fill
// settings. Each reader is called on its element's start tag and leaves the
// reader on its end tag.
namespace ItemSections {

void writeProperty(const GraphicsBaseShape &shape, QXmlStreamWriter *xml);
void writeArray(const GraphicsBaseShape &shape, QXmlStreamWriter *xml);
void writeFill(const GraphicsBaseShape &shape, QXmlStreamWriter *xml);

// Reads the current element when it is one of the three sections; false,
// with the reader untouched, for any other element.
bool readSection(GraphicsBaseShape &shape, QXmlStreamReader *xml);

void readProperty(GraphicsBaseShape &shape, QXmlStreamReader *xml);
void readArray(GraphicsBaseShape &shape, QXmlStreamReader *xml);
void readFill(GraphicsBaseShape &shape, QXmlStreamReader *xml);

} // namespace ItemSections
