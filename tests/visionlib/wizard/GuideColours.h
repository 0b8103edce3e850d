/*
 * Blends the colour a translucent board takes over its grey background and compares colours
 * channel by channel, so a picture check can allow small differences.
 */
#pragma once

#include <QColor>
#include <QString>

#include <cmath>
#include <cstdlib>

// The board of a guidance picture: blue at alpha 150 over the light grey field.
inline QColor boardOverField()
{
    const QColor field(Qt::lightGray);
    const double alpha = 150 / 255.0;
    // Light grey is 192 in each channel, so the blend comes to (79, 173, 214).
    return QColor(int(std::lround(field.red() * (1 - alpha))), int(std::lround(field.green() * (1 - alpha) + 160 * alpha)),
                  int(std::lround(field.blue() * (1 - alpha) + 230 * alpha)));
}

inline bool nearColour(const QColor &a, const QColor &b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

inline QString describe(const QColor &colour)
{
    return QStringLiteral("(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}
