#pragma once

#include <QList>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

class GenerationFeedback;

// Passes over a whole outline, which a drawing of millions of points makes
// long, written out so that they hear a cancel every few thousand
// elements. Each gives what the Qt call it stands for gives, to the bit; a
// cancelled pass returns false and leaves its output unfinished.
namespace PathPasses {

// transform.map(path).
bool map(const QPainterPath &path, const QTransform &transform, QPainterPath &out,
         const GenerationFeedback *feedback);
// path.translate(dx, dy).
bool translate(QPainterPath &path, qreal dx, qreal dy, const GenerationFeedback *feedback);
// path.toSubpathPolygons(transform).
bool toSubpathPolygons(const QPainterPath &path, const QTransform &transform, QList<QPolygonF> &out,
                       const GenerationFeedback *feedback);

} // namespace PathPasses
