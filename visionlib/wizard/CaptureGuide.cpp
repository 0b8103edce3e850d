/*
 * Draws the guide picture for one view: a square for the camera field and a translucent rectangle
 * for the board, placed and turned as the table says.
 */
#include "wizard/CaptureGuide.h"

#include <QPainter>

#include <array>

namespace {

struct Place
{
    int x;
    int y;
    int angle;
};

// Eight positions around the field, then four tilted ones.
constexpr std::array<Place, 12> Places {{{10, 20, 0},
                                         {10, 60, 0},
                                         {10, 120, 0},
                                         {75, 120, 0},
                                         {140, 120, 0},
                                         {140, 60, 0},
                                         {140, 20, 0},
                                         {75, 20, 0},
                                         {45, 20, 45},
                                         {125, 30, -45},
                                         {35, 100, 45},
                                         {125, 110, -45}}};

} // namespace

CaptureGuide::Placement CaptureGuide::placement(int index)
{
    // An index outside 0 to 11, negative ones too, falls back to the neutral place, so the table
    // is not read past its ends.
    const Place place = index >= 0 && index < int(Places.size()) ? Places[size_t(index)] : Place {0, 0, 0};
    // Index 0 gives (10 + 15, 20 + 40) = (25, 60), and the 50 x 90 board drawn from (-15, -50)
    // then covers x 10 to 60 and y 10 to 100.
    return {QPoint(place.x + 15, place.y + 40), place.angle};
}

QImage CaptureGuide::picture(int index)
{
    QImage image(PictureSize, PictureSize, QImage::Format_ARGB32);
    image.fill(Qt::lightGray);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(20, 20, 160, 160);

    const Placement place = placement(index);
    // The shift and turn are for the board only; restore() undoes them, or the caption would move
    // with it.
    painter.save();
    painter.translate(place.at);
    painter.rotate(place.angle);
    painter.setBrush(QColor(0, 160, 230, 150));
    painter.setPen(QPen(Qt::blue, 2, Qt::SolidLine));
    painter.drawRect(-15, -50, 50, 90);
    painter.restore();

    painter.setPen(Qt::white);
    painter.setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    painter.drawText(10, 190, tr("第%1张").arg(index + 1));
    return image;
}
