#pragma once

#include <QPainterPath>

// The outline of a picture's traced regions on the edges of its pixels.
//
// A contour tracer walks the centres of a region's boundary pixels: outer
// borders one way round, holes the other, a region one pixel thin as a
// contour of one or two points or one that runs there and back. As drawn,
// the region reaches half a pixel further on every side. Moved out by that
// half pixel, the outline lies where the picture shows its edge; outlines
// of one pixel's thickness become the pixels' own rectangles.
namespace PixelOutline {

// contours in pixels (a pixel's centre at whole numbers), one closed
// sub-path each; the result in the same units, one closed sub-path per
// outline and hole (odd-even fill). Empty for no contours.
QPainterPath onPixelEdges(const QPainterPath &contours);

} // namespace PixelOutline
