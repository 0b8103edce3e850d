#pragma once

#include <QPainterPath>
#include <QString>
#include <QTransform>

class QIODevice;

// A light reader of SVG shapes for library thumbnails of one-colour line
// art: rectangles, polygons, polylines, lines, circles, ellipses and paths,
// through group transforms, in the file's user units. Text, images,
// references, styles and the view box are not read.

// Empty when the file cannot be opened or holds none of those shapes; an
// XML error ends the reading with what was collected so far.
QPainterPath readSvgPath(const QString &filePath);
QPainterPath readSvgPath(QIODevice &device);

// The "d" attribute; arcs become straight lines to their end points. Text
// that is neither a command, a number nor a separator ends the path.
QPainterPath readSvgPathData(const QString &data);

// The "transform" attribute; identity for an empty or unreadable text.
QTransform parseSvgTransform(const QString &text);
