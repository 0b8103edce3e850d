/*
 * Builds the outline pens from one shared style, so they differ only in colour and width.
 */
#include "MarkColours/ContourAppearance.h"

namespace ContourAppearance {

QPen outlinePen(const QColor &colour, double width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

QPen plainPen()
{
    return outlinePen(Qt::gray, PlainWidth);
}

} // namespace ContourAppearance
