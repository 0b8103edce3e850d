#pragma once

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

// The pieces the resource library draws its thumbnails with.
namespace LibraryThumbnails {

// Outlines and placeholder text in the program's accent blue.
inline QColor outlineColour() { return QColor(21, 140, 197); }
// Drawn outlines keep this far from every edge.
constexpr int margin = 4;
// From this many elements on, a path is drawn as a hairline: stroking it
// first would take far longer than the drawing.
constexpr int hairlineElementCount = 20000;

} // namespace LibraryThumbnails

// The path fitted into a transparent pixmap of the size; transparent for an
// empty path or a flat fitting rectangle.
QPixmap renderPathToThumb(const QPainterPath &path, const QSize &size, const QColor &colour);
// The drawing step of renderPathToThumb on any painter: the path's fitting
// rectangle fit scaled into size less the margins.
void paintPathThumb(QPainter &painter, const QPainterPath &path, const QRectF &fit, const QSize &size,
                    const QColor &colour);
// The rectangle a path is fitted by: small parts far away from the rest are
// left out.
QRectF robustBoundingRect(const QPainterPath &path);
// A rounded box showing the suffix in capitals.
QPixmap createPlaceholderThumb(const QString &suffix, const QSize &size);
// The motion points of an NC file in file order; empty when it cannot be
// opened.
QList<QPointF> readNcPoints(const QString &filePath);
