/*
 * Classifies the source by suffix and relates the model's three sides to the relief's width and
 * height. The direction decides which sides count, and reliefArea and crystalFrame must agree on
 * that choice: a change to one case belongs in both.
 */
#include "stl3D/ReliefSizing.h"

#include "stl3D/ModelScaleRules.h"
#include "stl3D/TruncateToInt.h"

#include <QStringList>

#include <cmath>

ReliefSizing::SourceKind ReliefSizing::sourceKind(const QString &suffix)
{
    static const QStringList models = {"stl", "obj", "glb", "ply"};
    static const QStringList images = {"jpg", "jpeg", "png", "bmp", "tiff", "dxf", "cad", "svg", "plt"};
    const QString lower = suffix.toLower();
    if (models.contains(lower))
        return SourceKind::Model;
    if (images.contains(lower))
        return SourceKind::Image;
    return SourceKind::Unsupported;
}

QSizeF ReliefSizing::reliefArea(const QVector3D &size, int direction)
{
    switch (direction) {
    case 1:
        return {size.x(), size.z()};
    case 2:
        return {size.z(), size.y()};
    default:
        return {size.x(), size.y()};
    }
}

// A 20 x 30 x 10 model at scale 2 in direction 1, with topBottom 3 and leftRight 5, gives 45 x 60
// x 23: the depth side, here Y, gets no margin.
QVector3D ReliefSizing::crystalFrame(const QVector3D &unitSize, double scale, int direction, double topBottom,
                                     double leftRight)
{
    const double x = unitSize.x() * scale;
    const double y = unitSize.y() * scale;
    const double z = unitSize.z() * scale;
    switch (direction) {
    case 1:
        return QVector3D(float(x + leftRight), float(y), float(z + topBottom));
    case 2:
        return QVector3D(float(x), float(y + topBottom), float(z + leftRight));
    default:
        return QVector3D(float(x + leftRight), float(y + topBottom), float(z));
    }
}

std::optional<double> ReliefSizing::scaleForTypedSize(const QVector3D &unitSize, int direction, bool width,
                                                      double typed)
{
    // Tested here because reliefArea would treat an unknown direction as the X, Y view and yield a
    // scale for it.
    if (direction < 1 || direction > 3)
        return 1.0;
    const QSizeF area = reliefArea(unitSize, direction);
    return ModelScaleRules::scaleForSize(typed, width ? area.width() : area.height());
}

std::optional<double> ReliefSizing::acceptedSize(const QString &text, bool image)
{
    std::optional<double> value = finiteNumber(text);
    if (!value)
        return std::nullopt;
    // Rounding comes before the limit: 0.024 becomes 0.02 for an image and is refused, while for a
    // model it passes.
    if (image)
        *value = roundToHundredths(*value);
    if (*value <= 0.02)
        return std::nullopt;
    return value;
}

QString ReliefSizing::sizeText(double value)
{
    // Format 'g' drops trailing zeros, so 12.50 shows as "12.5", and turns to an exponent from
    // 1000000 up.
    return QString::number(value, 'g', 6);
}

double ReliefSizing::roundToHundredths(double value)
{
    return std::round(value * 100.0) / 100.0;
}
