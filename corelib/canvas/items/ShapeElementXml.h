#pragma once

#include <QList>
#include <QPolygonF>
#include <QString>

class GraphicsBaseShape;
class QXmlStreamReader;
class QXmlStreamWriter;

// The "property", "array" and "fill" children that the project elements of
// the marking shapes share. Each reader starts on its element's start and
// leaves the reader on its end, whatever the element holds.
namespace ShapeElementXml {

void writeProperty(const GraphicsBaseShape &shape, QXmlStreamWriter *xml);
void writeArray(const GraphicsBaseShape &shape, QXmlStreamWriter *xml);
void writeFill(const GraphicsBaseShape &shape, QXmlStreamWriter *xml);

void readProperty(GraphicsBaseShape &shape, QXmlStreamReader *xml);
void readArray(GraphicsBaseShape &shape, QXmlStreamReader *xml);
// The older single-fill form (no indexed distance) fills setting 0 and
// copies it, fill switched off, to settings 1 and 2.
void readFill(GraphicsBaseShape &shape, QXmlStreamReader *xml);

// A polygon list: an element of the given name with "len", holding one
// "data<i>" child per polygon with its "len" and points "x<j>", "y<j>".
void writePolygons(QXmlStreamWriter *xml, const QString &name, const QList<QPolygonF> &polygons);
// The polygons of such an element, the reader on its start; children past
// its "len" or out of order are skipped.
QList<QPolygonF> readPolygons(QXmlStreamReader *xml);

} // namespace ShapeElementXml
