#pragma once

#include <QImage>
#include <QVector2D>
#include <QVector4D>

// Nearest-texel lookups with repeating texture coordinates; row 0 is the
// image's first scan line (the importer already flips V).
namespace TextureSampler {
// The texel's colour with alpha 1; white for an empty image.
QVector4D sample(const QImage &image, const QVector2D &uv);
// Adds the texel weighted by its own alpha to colour, clamped to 0..1,
// alpha 1; an empty image leaves the colour as it is.
QVector4D sampleAlphaWeighted(const QImage &image, const QVector2D &uv, const QVector4D &colour);
} // namespace TextureSampler
