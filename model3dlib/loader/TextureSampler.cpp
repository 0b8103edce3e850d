/*
 * Turns a texture coordinate into one texel and reads its bytes as colour. Both public functions
 * deal with an empty image before anything else, since texel needs at least one row and column,
 * and then bring the image to four bytes per pixel, the layout texel counts on.
 */
#include "loader/TextureSampler.h"

#include <algorithm>
#include <cmath>

namespace {
// Column (or row) of the fraction of a repeating coordinate. NaN and
// infinite coordinates land on texel 0 instead of an undefined conversion.
int texelIndex(float coordinate, int size)
{
    // Subtracting the floor also wraps negative values: -0.25 gives 0.75, which is column 3 of 4.
    const float fraction = coordinate - std::floor(coordinate);
    const float scaled = fraction * static_cast<float>(size);
    // Written as a negation so that NaN, for which every comparison is false, ends up here too.
    if (!(scaled >= 0.0f))
        return 0;
    // A tiny negative coordinate can round to a fraction of exactly 1, making scaled equal to
    // size; the outer min pulls it back to the last texel.
    return std::min(static_cast<int>(std::min(scaled, static_cast<float>(size))), size - 1);
}

// The pointer leads into rgba's own pixels, so the image must outlive its use.
const uchar *texel(const QImage &rgba, const QVector2D &uv)
{
    const int x = texelIndex(uv.x(), rgba.width());
    const int y = texelIndex(uv.y(), rgba.height());
    return rgba.constScanLine(y) + x * 4;
}

QImage asRgba(const QImage &image)
{
    return image.format() == QImage::Format_RGBA8888 ? image : image.convertToFormat(QImage::Format_RGBA8888);
}
} // namespace

namespace TextureSampler {

QVector4D sample(const QImage &image, const QVector2D &uv)
{
    if (image.width() <= 0 || image.height() <= 0)
        return {1.0f, 1.0f, 1.0f, 1.0f};
    const QImage rgba = asRgba(image);
    const uchar *bytes = texel(rgba, uv);
    return {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, 1.0f};
}

QVector4D sampleAlphaWeighted(const QImage &image, const QVector2D &uv, const QVector4D &colour)
{
    if (image.width() <= 0 || image.height() <= 0)
        return colour;
    const QImage rgba = asRgba(image);
    const uchar *bytes = texel(rgba, uv);
    const float alpha = bytes[3] / 255.0f;
    const auto add = [alpha](float current, uchar value) {
        return std::clamp(current + value / 255.0f * alpha, 0.0f, 1.0f);
    };
    return {add(colour.x(), bytes[0]), add(colour.y(), bytes[1]), add(colour.z(), bytes[2]), 1.0f};
}

} // namespace TextureSampler
