#pragma once

#include <QRect>

// Places a top-level window within a screen's free area.
namespace ScreenFit {
// wanted shrunk to at most the size of available and moved, as little as
// it takes, to lie inside it.
QRect fitted(const QRect &wanted, const QRect &available);

// A frame of the given size centred over owner (the frame of the window it
// belongs to), then fitted into available.
QRect centredOver(const QSize &frame, const QRect &owner, const QRect &available);
} // namespace ScreenFit
